#pragma once
// A Data project in a temporary folder with a source connection "Compta" and the warehouse
// connection "Datawarehouse", helpers that add models, and a run controller with a fixed clock,
// fixed regional settings and a fixed machine description for the log records.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/FormatSettings.h"
#include "intake/IntakeWin.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/warehouse/ModeleDW.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo::testing {

// 18/12/2026 at 10:20:00.
inline double DateRun() { return EncodeDateTime({2026, 12, 18, 10, 20, 0, 0}); }

inline FormatSettings FormatRegional(const std::string& aDate = "/", const std::string& aHeure = ":") {
  FormatSettings format;
  format.DateSeparator = aDate;
  format.TimeSeparator = aHeure;
  format.ShortDateFormat = "dd/mm/yyyy";
  format.LongTimeFormat = "hh:nn:ss";
  return format;
}

inline std::string LireOctets(const std::filesystem::path& aFichier) {
  std::ifstream flux(aFichier, std::ios::binary);
  std::ostringstream texte;
  texte << flux.rdbuf();
  return texte.str();
}

class IntakeFixture : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    InstallerServicesModele();
    FormatPrecedent = SetFormatMachine(FormatRegional());
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
    projet->AjouterAdmin();
    projet->SetzrUtilisateur(projet->zrUtilisateurList()->GetItem(0));
    // Saved, so that a reading of the users document keeps the current user.
    EXPECT_TRUE(projet->SauverUtilisateurList());
    compta = AjouterConnexion("Compta");
    dw = AjouterConnexion("Datawarehouse");
    projet->SetzrConnDW(dw);
    run.Horloge = [this] { return maintenant; };
    run.ContexteLog = {"9.0.1", "POSTE1", "jean", "Vantelo Intake"};
  }
  void TearDown() override {
    projet.reset();
    if (FormatPrecedent) SetFormatMachine(*FormatPrecedent);
    ProjetFixture::TearDown();
  }

  TzrConnexion* AjouterConnexion(const std::string& aNom) {
    auto* connexion = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), aNom, "ODBC", "");
    projet->zrConnSourceList().Add(connexion);
    EXPECT_TRUE(connexion->Sauver());
    return connexion;
  }
  static TzrChampBI* Champ(TzrModele* aModele, const std::string& aNom, bool aIsVisible = true) {
    auto* champ = new TzrChampBI(aModele, &aModele->zrChampBIList(), "", ftzrTexte, "", 20, cInterne);
    aModele->zrChampBIList().Add(champ);
    champ->SetNom(aNom);
    champ->SetIsVisible(aIsVisible);
    return champ;
  }
  // A plain model of aConnexion (Compta by default), updated daily, with one visible field.
  TzrModele* Simple(const std::string& aNom, TzrConnexion* aConnexion = nullptr) {
    TzrConnexion* connexion = aConnexion ? aConnexion : compta;
    auto* modele = new TzrModele(connexion, &ModeleListDe(*connexion), aNom);
    ModeleListDe(*connexion).Add(modele);
    Champ(modele, "NOM");
    modele->SetFrequenceMAJ(fQuotidienne);
    modele->ClearIsModified();
    return modele;
  }
  // A warehouse model whose tables stand for the given source models (nullptr: a table whose
  // source is missing, named after aNomManquant).
  TzrModeleDW* EnDW(const std::string& aNom, const std::vector<TzrModele*>& aSources,
                    const std::string& aNomManquant = "Compta/Absent") {
    auto* modele = new TzrModeleDW(dw, &ModeleListDe(*dw), aNom);
    modele->SetNomDossierDW("Ventes");
    ModeleListDe(*dw).Add(modele);
    for (TzrModele* source : aSources) {
      const std::string nom = source ? source->NomArbre() : aNomManquant;
      auto* table = new TzrTableDW(modele, modele->zrTableList(), nullptr, nom,
                                   "T" + std::to_string(modele->zrTableList()->Count()), 0, 0, 8,
                                   source ? &source->zrChampBIList() : nullptr);
      table->SetzrModeleSource(source);
      modele->zrTableList()->Add(table);
    }
    Champ(modele, "TOTAL");
    modele->SetFrequenceMAJ(fQuotidienne);
    modele->ClearIsModified();
    return modele;
  }
  std::filesystem::path Kernfold() const { return projet->GetCheminKernfold(); }
  std::string Lire(const std::string& aNom) const { return LireOctets(Kernfold() / aNom); }
  // A golden file with the project's name in place of its mark.
  std::string Golden(const std::string& aNom) const {
    std::string texte = LireOctets(std::filesystem::path(VANTELO_SOURCE_DIR) / "intake/tests/golden" / aNom);
    const std::string marque = "{PROJET}";
    for (std::size_t p; (p = texte.find(marque)) != std::string::npos;)
      texte.replace(p, marque.size(), projet->NomAvecKernfold());
    return texte;
  }

  std::shared_ptr<const FormatSettings> FormatPrecedent;
  std::unique_ptr<TzrProjetData> projet;
  TzrConnexion* compta = nullptr;
  TzrConnexion* dw = nullptr;
  double maintenant = DateRun();
  TfIntakeWin run;
};

}  // namespace vantelo::testing
