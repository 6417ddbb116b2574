#pragma once
// A stand-in project for the programs that run reports outside a real project (benchmarks, fuzz
// targets): one folder "Commercial" holding one model "Ventes" on a connection "Demonstration",
// every user right granted, no version control, no languages. The caller adds the model's tables
// and fields.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "connectivity/Connexion.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "report/definition/ProjetReport.h"

namespace vantelo::testing {

class ProjetFactice : public TzrComponent, public IProjetServices, public IProjetReport {
 public:
  // aCouche: the connection's access layer ("Firebird", "SQLite", ...).
  explicit ProjetFactice(std::string aUtilisateur, const std::string& aCouche = "Firebird")
      : TzrComponent(nullptr), FUtilisateur(std::move(aUtilisateur)) {
    SetNom("Demo");
    connexion = new TzrConnexion(this, &connexions, "Demonstration", aCouche, "");
    connexions.Add(connexion);
    modele = new TzrModele(connexion, &connexion->zrModeleList(), "Ventes");
    connexion->zrModeleList().Add(modele);
    dossier = new TzrDossierDiffuse(this, "Commercial");
    dossier->SetList(&dossiers);
    dossiers.Add(dossier);
    dossier->zrModeleList().Add(modele);
  }

  TzrTable* Table(const std::string& aNom, const std::string& aAlias) {
    auto* table = new TzrTable(modele, modele->zrTableList(), aNom);
    table->SetAlias(aAlias);
    modele->zrTableList()->Add(table);
    return table;
  }
  // A column of aTable and the model field over it, named aNomSQL in queries.
  TzrChampBI* Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType, int aTaille,
                      const std::string& aNomSQL) {
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aTaille);
    aTable->zrChampList().Add(champ);
    auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), champ, nullptr);
    bi->SetNomSQL(aNomSQL);
    modele->zrChampBIList().Add(bi);
    return bi;
  }

  std::string CheminKernfold() const override { return "/nonexistent/"; }
  bool GetIsSVN() const override { return false; }
  bool SVNAdd(const std::string&) override { return false; }
  bool SVNDelete(const std::string&) override { return false; }
  bool IsSupprimerDansCorbeille() const override { return false; }
  bool GetIsUnicodePropriete() override { return true; }
  void EnvoyerMessageServer(const std::string&) override {}
  TzrConnexion* zrConnDW() const override { return nullptr; }
  const IUtilisateur* zrUtilisateur() const override { return nullptr; }
  bool GetIsLangueActif() const override { return false; }
  const TzrLangueList* zrLangueList() const override { return nullptr; }
  TzrLangue* GetLangueUtilisateur() const override { return nullptr; }
  std::string NomUtilisateur() const override { return FUtilisateur; }
  std::optional<std::vector<const TzrChamp*>> ChampsInterdits(const TzrModele*,
                                                              const TzrDossierDiffuse*) const override {
    return std::vector<const TzrChamp*>();
  }
  std::string NomDossier(const TzrDossierDiffuse*) const override { return "Commercial"; }
  const ProjetLibelles* Libelles() const override { return nullptr; }
  const TzrDossierDiffuseList* zrDossierDiffuseList() const override { return &dossiers; }

  TzrConnexionList connexions;
  TzrConnexion* connexion;
  TzrModele* modele;
  TzrDossierDiffuseList dossiers;
  TzrDossierDiffuse* dossier;

 private:
  std::string FUtilisateur;
};

}  // namespace vantelo::testing
