// What a report asks of its project: the user's language and the fields of the allowed model.
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/tests/ReportFixture.h"

namespace vantelo::testing {
namespace {

class ProjetAvecUtilisateur : public TestProjet, public IProjetReport {
 public:
  bool GetIsLangueActif() const override { return true; }
  const TzrLangueList* zrLangueList() const override { return &Langues; }
  TzrLangue* GetLangueUtilisateur() const override { return LangueUtilisateur; }
  std::string NomUtilisateur() const override { return "Paul"; }
  std::optional<std::vector<const TzrChamp*>> ChampsInterdits(const TzrModele*,
                                                              const TzrDossierDiffuse*) const override {
    if (!IsAutorise) return std::nullopt;
    return Interdits;
  }
  std::string NomDossier(const TzrDossierDiffuse*) const override { return "Ventes"; }
  const ProjetLibelles* Libelles() const override { return nullptr; }

  TzrLangueList Langues;
  TzrLangue* LangueUtilisateur = nullptr;
  bool IsAutorise = true;
  std::vector<const TzrChamp*> Interdits;
};

TEST(ProjetReport, ChampsAutorisesEtLangue) {
  TestUtilisateur paul("Paul");
  ProjetAvecUtilisateur projet;
  projet.Utilisateur = &paul;
  TzrConnexion* connexion = projet.Ajouter("Demonstration", "Firebird");
  auto* modele = new TzrModele(connexion, &connexion->zrModeleList(), "Ventes");
  connexion->zrModeleList().Add(modele);
  auto* table = new TzrTable(modele, modele->zrTableList(), "PRODUCTS");
  table->SetAlias("P");
  modele->zrTableList()->Add(table);
  std::vector<TzrChampBI*> champs;
  for (const char* nom : {"CATEGORY", "PRICE", "SECRET"}) {
    auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, ftzrTexte, 10);
    table->zrChampList().Add(colonne);
    auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
    modele->zrChampBIList().Add(bi);
    champs.push_back(bi);
  }
  champs[1]->SetIsVisible(false);
  projet.Interdits = {champs[2]};
  auto* anglais = new TzrLangue(&projet, &projet.Langues, "EN", "English");
  projet.Langues.Add(anglais);
  projet.LangueUtilisateur = anglais;

  auto* report = new TzrReport(&projet);
  report->SetzrModele(modele);
  // Hidden and forbidden fields stay out of the report.
  ASSERT_EQ(report->zrChampBIList().Count(), 1u);
  EXPECT_EQ(report->zrChampBIList().GetItem(0), champs[0]);
  // The report follows the user's language; a label written goes to that language.
  EXPECT_EQ(report->GetzrLangue(), anglais);
  TzrChampReportList& lignes = report->zrChampLigneList();
  auto* ligne = new TzrChampReport(report, &lignes, champs[0]);
  lignes.Add(ligne);
  ligne->SetLibelle("Category");
  EXPECT_EQ(ligne->GetLibelle(), "Category");
  EXPECT_EQ(ligne->GetNom(), "CATEGORY");
  report->IsLangueUtilisateur = false;
  EXPECT_EQ(report->GetzrLangue(), nullptr);
  EXPECT_EQ(ligne->GetLibelle(), "CATEGORY");

  // A model the user may not use in the report's folder refuses the report.
  projet.IsAutorise = false;
  report->SetzrModele(nullptr);
  try {
    report->SetzrModele(modele);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find("Paul"), std::string::npos) << e.what();
  }
  EXPECT_EQ(report->zrChampBIList().Count(), 0u);
  report->Liberer();
  projet.Langues.Vider(false);
}

}  // namespace
}  // namespace vantelo::testing
