// What a report asks of its project: the user's language and the fields of the allowed model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/objects/ServicesModele.h"
#include "project/DossierDiffuse.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/tests/support/ReportFixture.h"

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

// The same through a real project: its documents written by the project's own writers, read back by
// a full load, and the logged-in user's allowed model, forbidden field and language reaching the
// report through the project's adapter.
namespace vantelo {
namespace {

class ProjetReelReportTest : public testing::ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    InstallerServicesModele();
    const std::string kernfold = KernfoldChargeable("Ventes");
    {
      TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", kernfold);
      auto* compta = new TzrConnexion(&projet, &projet.zrConnSourceList(), "Compta", "ODBC", "");
      projet.zrConnSourceList().Add(compta);
      ASSERT_TRUE(compta->Sauver());
      auto* modele = new TzrModele(compta, &ModeleListDe(*compta), "Ventes");
      ModeleListDe(*compta).Add(modele);
      auto* table = new TzrTable(modele, modele->zrTableList(), "VENTES");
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
      ASSERT_TRUE(modele->SauverDocument());

      auto* anglais = new TzrLangue(&projet, &projet.zrLangueList(), "EN", "English");
      projet.zrLangueList().Add(anglais);
      projet.SauverLangue();
      TzrDossierDiffuse* commercial = nullptr;
      for (const char* nom : {"Commercial", "Finance"}) {
        auto* dossier = new TzrDossierDiffuse(&projet, nom);
        dossier->SetList(projet.zrDossierDiffuseList());
        projet.zrDossierDiffuseList()->Add(dossier);
        if (!commercial) commercial = dossier;
      }
      TzrUtilisateur* admin = projet.AjouterAdmin();
      TzrUtilisateur* paul = projet.CreerUtilisateur(false, "Paul", "", "", impCSV, admin);
      ASSERT_NE(paul, nullptr);
      commercial->AjouterModele(modele, false);
      paul->AutoriserModele(commercial, modele);
      paul->InterdireChamp(champs[2], commercial, modele);
      paul->SetzrLangueParDefaut(anglais);
      ASSERT_TRUE(projet.SauverDossierDiffuseList());
      ASSERT_TRUE(projet.SauverUtilisateurList());
      projet.zrConnSourceList().FermerConnexionList();
    }
    // Loaded as the automation objects do: settings, users by name, the user logged in, then
    // the whole load, for everyone or (Builder) for that user only.
    if (IsUnUtilisateur()) {
      SetProduitType(pBuilder);
      relu = std::make_unique<TzrProjetBuilder>(nullptr, nullptr, nullptr, "Ventes", kernfold);
    } else {
      relu = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", kernfold);
    }
    relu->ChargerPropriete();
    ASSERT_TRUE(relu->ChargerUtilisateurList(true, false));
    relu->SetzrUtilisateur(relu->zrUtilisateurList()->GetByNom("Paul"));
    relu->ChargerTout(nullptr, IsUnUtilisateur(), false, "", false, {}, false);
    modele = dynamic_cast<TzrModele*>(relu->zrConnSourceList().GetModeleByNomArbre("Compta/Ventes"));
    ASSERT_NE(modele, nullptr);
    report = new TzrReport(relu.get());
  }
  void TearDown() override {
    if (report) report->Liberer();
    if (relu) relu->zrConnSourceList().FermerConnexionList();
    relu.reset();
    ProjetFixture::TearDown();
  }
  TzrDossierDiffuse* Dossier(const std::string& aNom) const { return relu->zrDossierDiffuseList()->GetByNom(aNom); }
  // The report's field names after setting its model again, or the error's text.
  std::string Champs(TzrDossierDiffuse* aDossier) {
    report->SetzrModele(nullptr);
    report->zrDossierDiffuse = aDossier;
    try {
      report->SetzrModele(modele);
    } catch (const ExceptionDetail& e) {
      return std::string("refus: ") + e.what();
    }
    std::string noms;
    for (std::size_t i = 0; i < report->zrChampBIList().Count(); ++i) {
      noms += (noms.empty() ? "" : ",") + report->zrChampBIList().GetItem(i)->GetNom();
    }
    return noms;
  }

  virtual bool IsUnUtilisateur() const { return false; }

  std::unique_ptr<TzrProjet> relu;
  TzrModele* modele = nullptr;
  TzrReport* report = nullptr;
};

TEST_F(ProjetReelReportTest, TheLoggedInUsersRightsAndLanguageReachTheReport) {
  IProjetReport* services = ProjetReport(relu.get());
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(ProjetReport(relu.get()), services);  // one adapter, kept with the project
  EXPECT_EQ(services->NomUtilisateur(), "Paul");
  EXPECT_TRUE(services->GetIsLangueActif());
  ASSERT_NE(services->zrLangueList(), nullptr);
  EXPECT_EQ(services->zrLangueList()->Count(), 1u);
  ASSERT_NE(services->zrDossierDiffuseList(), nullptr);
  EXPECT_EQ(services->zrDossierDiffuseList()->Count(), 2u);
  EXPECT_EQ(services->Libelles(), static_cast<const ProjetLibelles*>(relu.get()));
  ASSERT_NE(Dossier("Commercial"), nullptr);
  EXPECT_EQ(services->NomDossier(Dossier("Commercial")), "Commercial");

  // The hidden field and the field forbidden to Paul stay out; other folders, no folder and no
  // logged-in user refuse the model.
  EXPECT_EQ(Champs(Dossier("Commercial")), "CATEGORY");
  const std::string finance = Champs(Dossier("Finance"));
  EXPECT_EQ(finance.rfind("refus: ", 0), 0u) << finance;
  EXPECT_NE(finance.find("Paul"), std::string::npos) << finance;
  EXPECT_NE(finance.find("Finance"), std::string::npos) << finance;
  EXPECT_EQ(Champs(nullptr).rfind("refus: ", 0), 0u);
  TzrUtilisateur* paul = relu->GetzrUtilisateur();
  relu->SetzrUtilisateur(nullptr);
  EXPECT_EQ(Champs(Dossier("Commercial")).rfind("refus: ", 0), 0u);
  EXPECT_EQ(services->GetLangueUtilisateur(), nullptr);
  relu->SetzrUtilisateur(paul);

  // The report follows Paul's language, read back from the users document.
  EXPECT_EQ(Champs(Dossier("Commercial")), "CATEGORY");
  ASSERT_NE(report->GetzrLangue(), nullptr);
  EXPECT_EQ(report->GetzrLangue()->Id(), "EN");
}

// A Builder load for Paul alone: the project keeps Paul by himself, and his allowed model, its
// forbidden field and his language must reach the report as they do after a load of everyone.
class ProjetReelReportUnUtilisateurTest : public ProjetReelReportTest {
 protected:
  bool IsUnUtilisateur() const override { return true; }
};

TEST_F(ProjetReelReportUnUtilisateurTest, TheUserLoadedAloneKeepsHisRightsAndLanguage) {
  ASSERT_EQ(relu->zrUtilisateurList(), nullptr);
  ASSERT_NE(relu->GetzrUtilisateur(), nullptr);
  EXPECT_EQ(relu->GetzrUtilisateur()->GetNom(), "Paul");
  IProjetReport* services = ProjetReport(relu.get());
  ASSERT_NE(services, nullptr);
  ASSERT_NE(Dossier("Commercial"), nullptr);
  // The hidden field and the field forbidden to Paul stay out; the model is not refused.
  EXPECT_EQ(Champs(Dossier("Commercial")), "CATEGORY");
  const auto interdits = services->ChampsInterdits(modele, Dossier("Commercial"));
  ASSERT_TRUE(interdits.has_value());
  ASSERT_EQ(interdits->size(), 1u);
  EXPECT_EQ((*interdits)[0]->GetNom(), "SECRET");
  ASSERT_NE(services->GetLangueUtilisateur(), nullptr);
  EXPECT_EQ(services->GetLangueUtilisateur()->Id(), "EN");
  ASSERT_NE(report->GetzrLangue(), nullptr);
  EXPECT_EQ(report->GetzrLangue()->Id(), "EN");
  // The folder that does not offer the model to him still refuses it.
  const std::string finance = Dossier("Finance") ? Champs(Dossier("Finance")) : std::string("refus: no folder");
  EXPECT_EQ(finance.rfind("refus: ", 0), 0u) << finance;
}

}  // namespace
}  // namespace vantelo
