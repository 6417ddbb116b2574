#pragma once
// An in-memory model for the formula tests: a table of named, typed columns and rows, owning
// calculated fields (named by [Name]) and one source table aliased "T" (named by [(T).(Name)]).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FormatSettings.h"
#include "model/Formule.h"
#include "model/FormuleContexte.h"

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

class ColonneMemoire : public FormulaField {
 public:
  ColonneMemoire(TableMemoire& aTable, std::string aNom, TChampType aType, bool aIsSource, bool aIsGroupe = false)
      : FTable(aTable), FNom(std::move(aNom)), FType(aType), FIsSource(aIsSource), FIsGroupe(aIsGroupe) {}

  std::vector<Cellule> lignes;
  bool utilisePrevious = false;
  std::vector<FormulaField*> sourcesUtilisees;  // what a calculated column reports it reads

  std::string GetNom() const override { return FNom; }
  TChampType TypeChampRetour() const override { return FType; }
  bool IsChampSource() const override { return FIsSource; }
  bool GetIsGroupe() const override { return FIsGroupe; }
  FormuleOwner* GetOwnerFormule() override;

  bool GetIsNull(const FormuleNoLigne& aNoLigne) override { return Ligne(aNoLigne.NoLigne()).isNull; }
  bool GetValeurBooleen(const FormuleNoLigne& aNoLigne) override { return Ligne(aNoLigne.NoLigne()).booleen; }
  double GetValeurDateTime(const FormuleNoLigne& aNoLigne) override { return Ligne(aNoLigne.NoLigne()).nombre; }
  double GetValeurNumerique(const FormuleNoLigne& aNoLigne) override { return Ligne(aNoLigne.NoLigne()).nombre; }
  std::string GetValeurTexte(const FormuleNoLigne& aNoLigne) override { return Ligne(aNoLigne.NoLigne()).texte; }
  bool GetIsPrecedentNull(const FormuleNoLigne& aNoLigne) override { return Ligne(aNoLigne.NoLigne() - 1).isNull; }
  bool GetValeurPrecedenteBooleen(const FormuleNoLigne& aNoLigne) override {
    return Ligne(aNoLigne.NoLigne() - 1).booleen;
  }
  double GetValeurPrecedenteDateTime(const FormuleNoLigne& aNoLigne) override {
    return Ligne(aNoLigne.NoLigne() - 1).nombre;
  }
  double GetValeurPrecedenteNumerique(const FormuleNoLigne& aNoLigne) override {
    return Ligne(aNoLigne.NoLigne() - 1).nombre;
  }
  std::string GetValeurPrecedenteTexte(const FormuleNoLigne& aNoLigne) override {
    return Ligne(aNoLigne.NoLigne() - 1).texte;
  }
  bool GetIsUtilisePreviousRecord() override { return utilisePrevious; }
  void RemplirChampSourceUtilise(std::vector<FormulaField*>& aChampList, bool, bool) override;
  void RemplirToutChampUtilise(std::vector<FormulaField*>& aChampList, bool) override;

 private:
  const Cellule& Ligne(int aNoLigne) const {
    static const Cellule nul;
    return aNoLigne >= 0 && static_cast<std::size_t>(aNoLigne) < lignes.size() ? lignes[static_cast<std::size_t>(aNoLigne)]
                                                                                : nul;
  }
  TableMemoire& FTable;
  std::string FNom;
  TChampType FType;
  bool FIsSource;
  bool FIsGroupe;
};

class TableMemoire : public FormuleOwner, public FormulaModel {
 public:
  // avecModele false: a report without model.
  explicit TableMemoire(bool aAvecModele = true) : FAvecModele(aAvecModele) {}

  ColonneMemoire& AjouterChampBI(const std::string& aNom, TChampType aType, bool aIsGroupe = false);
  ColonneMemoire& AjouterColonne(const std::string& aNom, TChampType aType);
  // The calculated field that owns the formulas under test.
  ColonneMemoire& Proprietaire() { return *FProprietaire; }

  std::map<std::string, CorrespondenceTable> tablesCorres;
  std::string nom = "Ventes";
  std::string connexion = "Compta";
  double dateETL = 0;
  double dateETLOK = 0;

  bool IsModele() const override { return FAvecModele; }
  FormulaModel* GetModele() override { return FAvecModele ? this : nullptr; }
  void GetChampBIList(std::vector<FormulaField*>& aList) override;
  std::optional<CorrespondenceTable> GetTableCorres(std::string_view aNom) override;

  std::string GetNom() const override { return nom; }
  std::string NomArbre() const override { return connexion + "/" + nom; }
  double DateDernierETL() const override { return dateETL; }
  double DateDernierETLOK() const override { return dateETLOK; }
  std::string NomConnexion() const override { return connexion; }
  bool GetChampsTable(std::string_view aAlias, std::vector<FormulaField*>& aChamps) override;

 private:
  bool FAvecModele;
  std::vector<std::unique_ptr<ColonneMemoire>> FChampsBI;
  std::vector<std::unique_ptr<ColonneMemoire>> FColonnes;
  std::unique_ptr<ColonneMemoire> FProprietaire =
      std::make_unique<ColonneMemoire>(*this, "Calcul", ftzrNumerique, false);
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
std::string Evaluer(FormulaField* aOwner, const std::string& aFormule, const FormuleNoLigne& aNoLigne);
std::string ResultatEnTexte(TzrFormule& aFormule, const FormuleNoLigne& aNoLigne);
// The parse message, empty when the formula parses.
std::string ErreurParse(FormulaField* aOwner, const std::string& aFormule, bool aIsAutoriserPreviousRecord = true);

}  // namespace vantelo::testing
