#pragma once
// The owner of the formula tests: a model whose calculated fields (named by [Name]) and source
// columns of the table aliased "T" (named by [(T).(Name)]) answer typed rows held in memory.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connectivity/tests/support/TestProjet.h"
#include "core/FormatSettings.h"
#include "model/formula/Formule.h"
#include "model/formula/FormuleContexte.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo::testing {

// One value of a row: null, or a number (also dates), a text or a boolean.
struct Cellule {
  bool isNull = true;
  double nombre = 0;
  std::string texte;
  bool booleen = false;
};
Cellule Nul();
Cellule Nombre(double aValeur);
Cellule Texte(std::string aValeur);
Cellule Booleen(bool aValeur);

class TableMemoire;

// A calculated field (or, owned by a table, a source column) whose row values come from lignes,
// indexed by the row number.
class ColonneMemoire : public TzrChampBI {
 public:
  ColonneMemoire(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, TChampType aType, bool aIsSource,
                 bool aIsGroupe = false);

  std::vector<Cellule> lignes;
  bool utilisePrevious = false;
  std::vector<TzrChamp*> sourcesUtilisees;  // what a calculated column reports it reads

  bool IsChampSource() const override { return FIsSource; }
  bool GetIsNull(const TzrNoLigne* aNoLigne) override { return Ligne(aNoLigne, 0).isNull; }
  bool GetValeurBooleen(const TzrNoLigne* aNoLigne) override { return Ligne(aNoLigne, 0).booleen; }
  double GetValeurDateTime(const TzrNoLigne* aNoLigne) override { return Ligne(aNoLigne, 0).nombre; }
  double GetValeurNumerique(const TzrNoLigne* aNoLigne) override { return Ligne(aNoLigne, 0).nombre; }
  std::string GetValeurTexte(const TzrNoLigne* aNoLigne) override { return Ligne(aNoLigne, 0).texte; }
  bool GetIsPrecedentNull(const TzrNoLigne* aNoLigne) override { return Ligne(aNoLigne, 1).isNull; }
  bool GetValeurPrecedenteBooleen(const TzrNoLigne* aNoLigne) override { return Ligne(aNoLigne, 1).booleen; }
  double GetValeurPrecedenteDateTime(const TzrNoLigne* aNoLigne) override { return Ligne(aNoLigne, 1).nombre; }
  double GetValeurPrecedenteNumerique(const TzrNoLigne* aNoLigne) override { return Ligne(aNoLigne, 1).nombre; }
  std::string GetValeurPrecedenteTexte(const TzrNoLigne* aNoLigne) override { return Ligne(aNoLigne, 1).texte; }
  bool GetIsUtilisePreviousRecord() const override { return utilisePrevious; }
  void RemplirChampSourceUtilise(TzrChampList& aChampList, bool, bool) const override;
  void RemplirToutChampUtilise(TzrChampList& aChampList, bool) const override;

 private:
  const Cellule& Ligne(const TzrNoLigne* aNoLigne, int aRecul) const {
    static const Cellule nul;
    const int ligne = (aNoLigne ? aNoLigne->NoLigne() : 0) - aRecul;
    return ligne >= 0 && static_cast<std::size_t>(ligne) < lignes.size() ? lignes[static_cast<std::size_t>(ligne)]
                                                                         : nul;
  }
  bool FIsSource;
};

// The owner of the formulas under test: a real model "Ventes" of a connection "Compta" with one
// source table aliased "T", or (aAvecModele false) a report without model.
class TableMemoire {
 public:
  explicit TableMemoire(bool aAvecModele = true);
  ~TableMemoire();
  TableMemoire(const TableMemoire&) = delete;
  TableMemoire& operator=(const TableMemoire&) = delete;

  ColonneMemoire& AjouterChampBI(const std::string& aNom, TChampType aType, bool aIsGroupe = false);
  ColonneMemoire& AjouterColonne(const std::string& aNom, TChampType aType);
  // The calculated field that owns the formulas under test.
  ColonneMemoire& Proprietaire() { return *FProprietaire; }
  TzrOwnerFormule& Owner() { return *FOwner; }
  // The model (nullptr for a report).
  TzrModele* Modele() const { return FModele; }
  void SetNom(const std::string& aNom);
  void SetDatesETL(double aDateETL, double aDateETLOK);

  std::map<std::string, CorrespondenceTable> tablesCorres;

 private:
  TestProjet FProjet;
  std::unique_ptr<TzrOwnerFormule> FRapport;  // owns its fields; the project owns the model
  TzrOwnerFormule* FOwner = nullptr;
  TzrModele* FModele = nullptr;
  TzrTable* FTable = nullptr;
  TzrChampBIList* FChampsBI = nullptr;
  ColonneMemoire* FProprietaire = nullptr;
};

// Installs known machine settings (the defaults of FormatSettings: "." decimal, "," thousands,
// mm/dd/yyyy) and publishes them as the formula settings; restores the previous ones afterwards.
class ReglagesConnus {
 public:
  ReglagesConnus();
  ~ReglagesConnus();

 private:
  std::shared_ptr<const FormatSettings> FPrecedent;
};

// A result written as text: "<null>", a number with the default settings, a text as it is,
// "True"/"False", dates as "yyyy-mm-dd", "hh:nn:ss" or both; "!" + the message on an error
// (parse or evaluation).
std::string Evaluer(TzrChamp* aOwner, const std::string& aFormule, const TzrNoLigne& aNoLigne);
std::string ResultatEnTexte(TzrFormule& aFormule, const TzrNoLigne& aNoLigne);
// The parse message, empty when the formula parses.
std::string ErreurParse(TzrChamp* aOwner, const std::string& aFormule, bool aIsAutoriserPreviousRecord = true);

}  // namespace vantelo::testing
