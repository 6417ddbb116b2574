// The bulk refresh on the in-memory workbook over the demonstration database: reports re-read
// from their anchors and run again, sheets named alone, missing sheets, definitions that do not
// load, detail reports refreshed empty, the remaining-time text, and the state left behind.

#include <gtest/gtest.h>

#include <cstdlib>

#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"
#include "project/DossierDiffuse.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/MAJReport.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/ZoomControleur.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {
namespace {

// The project the refreshed reports are read into: the demonstration model in folder "Commercial".
class ProjetMaj : public TestProjet, public IProjetReport {
 public:
  ~ProjetMaj() override { Dossiers.Vider(false); }
  bool GetIsLangueActif() const override { return false; }
  const TzrLangueList* zrLangueList() const override { return nullptr; }
  TzrLangue* GetLangueUtilisateur() const override { return nullptr; }
  std::string NomUtilisateur() const override { return "Paul"; }
  std::optional<std::vector<const TzrChamp*>> ChampsInterdits(const TzrModele*,
                                                              const TzrDossierDiffuse*) const override {
    return std::vector<const TzrChamp*>{};
  }
  std::string NomDossier(const TzrDossierDiffuse* aDossier) const override { return aDossier->GetNom(); }
  const ProjetLibelles* Libelles() const override { return nullptr; }
  const TzrDossierDiffuseList* zrDossierDiffuseList() const override { return &Dossiers; }
  TzrDossierDiffuseList Dossiers;
};

class MAJReportTest : public ReportFixture {
 protected:
  void SetUp() override {
    PreparerDossiersDemonstration(dossier.Path());
    ReportFixture::SetUp();
    connexion->InitialiserDemonstration("Demonstration");
    InstallerClasseurMemoire();
    TzrReport::ClassSetIsSauvegarde(true);
    TzrReport::ClassSetIsAnnuled(false);
    std::tie(classeur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Maj.xlsx", {"Ventes", "Stock", "Vide"});
    commercial = new TzrDossierDiffuse(nullptr, "Commercial");
    commercial->zrModeleList().Add(modele);
    projetMaj.Dossiers.Add(commercial);
    report->zrDossierDiffuse = commercial;
    report->SetEtatType(etListing);
    for (TzrChampBI* champ : {biCategorie, biQuantite}) {
      TzrChampReport* c = Placer(champ, fListing);
      c->SetTri(champ == biCategorie ? tCroissant : tAucun);
      c->SetAgregation(champ == biQuantite ? aSomme : aAucune);
    }
  }
  void TearDown() override {
    tableur.reset();
    connexion->FermerConnexion();
    unsetenv("VANTELO_DATA_DIR");
    MemorySpreadsheetApplication::Instance().Reset();
    TzrReport::ClassSetIsAnnuled(false);
    ReportFixture::TearDown();
  }

  // Runs the fixture's report at a cell of a sheet (a first run).
  void Ecrire(const std::string& aFeuille, const std::string& aCellule) {
    tableur->SelectionnerFeuille(aFeuille, false);
    tableur->SelectionnerCellule(aCellule);
    Executer(*report, *tableur, nullptr, false, false);
    tableur->Defiger();
  }
  std::string Texte(const std::string& aFeuille, int aLigne, int aColonne) {
    const MemoryCell* cellule = classeur->Sheet(aFeuille)->Cell(aLigne, aColonne);
    if (!cellule) return "";
    if (const auto* texte = std::get_if<std::string>(&cellule->Value)) return *texte;
    if (const auto* nombre = std::get_if<double>(&cellule->Value)) return std::to_string(static_cast<long long>(*nombre));
    return "";
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const auto& dialogue : ui->dialogues) messages.push_back(dialogue.message);
    return messages;
  }

  TempDir dossier;
  ScopedScriptedUI ui;
  ScopedProduit produit{pBuilder};
  ProjetMaj projetMaj;
  TzrDossierDiffuse* commercial = nullptr;
  std::shared_ptr<MemoryWorkbook> classeur;
  std::unique_ptr<TzrTableur> tableur;
};

}  // namespace

TEST(TempsRestant, HalfASecondRoundsToTheNearestSecond) {
  constexpr double kSeconde = 1.0 / 86400;
  struct Cas {
    double ecoule;
    int nombre, index;
    std::string texte;
  } cas[] = {
      // After the second of 10 sheets with 20 seconds gone: 20 × 10 / 1.
      {20 * kSeconde, 10, 1, " 00:03:20"},
      {20 * kSeconde, 10, 9, " 00:00:04"},
      {0.6 * kSeconde, 3, 2, " 00:00:01"},
      {0.4 * kSeconde, 3, 2, " 00:00:00"},
      {2 * 3600 * kSeconde, 3, 1, " 06:00:00"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TexteTempsRestant(c.ecoule, c.nombre, c.index), Msg(strrs_TempRestantEstime) + c.texte) << c.texte;
}

TEST_F(MAJReportTest, EntriesRefreshTheirReportsAndReportWhatCannotBeRefreshed) {
  Ecrire("Ventes", "B2");
  Ecrire("Ventes", "F2");
  Ecrire("Stock", "B2");
  // A detail report on Stock, with a drill filter it was left with.
  report->IsDetail = true;
  auto* filtre = new TzrFiltreReport(report);
  filtre->SetzrChamp(biCategorie);
  filtre->Valeur1().Add("Computing");
  report->GetzrFiltreWhere()->AjouterEnfant(filtre);
  Ecrire("Stock", "F2");
  // A note that is no report definition.
  classeur->Sheet("Stock")->SetComment(20, 2, std::string("Une note"));
  ASSERT_NE(Texte("Ventes", 3, 2), "");
  const std::string categorie = Texte("Ventes", 3, 2);
  for (const char* feuille : {"Ventes", "Stock"}) {
    for (int colonne : {2, 6}) classeur->Sheet(feuille)->WriteInput(3, colonne, "périmé");
  }
  ui->dialogues.clear();
  tableur->SelectionnerFeuille("Vide", false);
  tableur->SelectionnerCellule("A1");

  ListeDelimitee liste = InitialiserListeAdresse();
  liste.Add("Ventes");
  liste.Add("Absente");
  // An empty address is skipped, one that is no cell is reported before the sheet's runs.
  liste.Add("Stock|B20,,F2,ZZ0");
  std::vector<std::string> temps;
  ClassMAJReportList(*tableur, &projetMaj, liste, false, [&](const std::string& t) { temps.push_back(t); });

  // A sheet alone: both its reports, in the spreadsheet's order.
  EXPECT_EQ(Texte("Ventes", 3, 2), categorie);
  EXPECT_EQ(Texte("Ventes", 3, 6), categorie);
  // Stock's first report is not in the list; the detail comes back empty.
  EXPECT_EQ(Texte("Stock", 3, 2), "périmé");
  EXPECT_EQ(Texte("Stock", 3, 6), "");
  EXPECT_EQ(LireValeurDefinition(*classeur->Sheet("Stock")->Cell(2, 6)->Comment, "IsDetail"), "-1");
  // The missing sheet and the cell without a report are reported, the rest goes on.
  const std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 3u) << ::testing::PrintToString(messages);
  EXPECT_EQ(messages[0].rfind(Msg(strrs_FeuilleInexistante, "Absente"), 0), 0u) << messages[0];
  EXPECT_EQ(messages[1].rfind(Msg(strrs_ErrMAJReportCelluleFeuille, "ZZ0", "Stock"), 0), 0u) << messages[1];
  EXPECT_EQ(messages[2].rfind(Msg(strrs_ErrMAJReportCelluleFeuille, "B20", "Stock"), 0), 0u) << messages[2];
  EXPECT_EQ(*classeur->Sheet("Stock")->Cell(20, 2)->Comment, "Une note");
  // No estimate after the first entry nor for the missing sheet: only after the third.
  ASSERT_EQ(temps.size(), 1u);
  EXPECT_EQ(temps[0].rfind(Msg(strrs_TempRestantEstime) + " 00:", 0), 0u) << temps[0];
  // The state left behind: the sheet of the start active, frozen, no refresh under way.
  EXPECT_EQ(classeur->ActiveSheet()->Name(), "Vide");
  EXPECT_TRUE(tableur->IsFiged());
  EXPECT_FALSE(TzrReport::ClassGetIsMajEnCours());
  EXPECT_EQ(TzrReport::ClassGetAdresseMajEnCours(), "");
}

TEST_F(MAJReportTest, ACancelStopsTheRemainingEntries) {
  Ecrire("Ventes", "B2");
  Ecrire("Stock", "B2");
  for (const char* feuille : {"Ventes", "Stock"}) classeur->Sheet(feuille)->WriteInput(3, 2, "périmé");
  // The first report fails (its sheet lost its model's folder) and the user answers No.
  commercial->SetNom("Autre");
  ui->reponses.push_back({mrNo, false});
  ClassMAJReportWorksheet(*tableur, &projetMaj, "Ventes");
  ListeDelimitee liste = InitialiserListeAdresse();
  liste.Add("Ventes");
  liste.Add("Stock");
  TzrReport::ClassSetIsAnnuled(false);
  ui->reponses.push_back({mrNo, false});
  ClassMAJReportList(*tableur, &projetMaj, liste, false, {});
  EXPECT_EQ(Texte("Stock", 3, 2), "périmé");
  EXPECT_TRUE(TzrReport::ClassGetIsAnnuled());
  EXPECT_FALSE(TzrReport::ClassGetIsMajEnCours());
  ASSERT_GE(ui->dialogues.size(), 2u);
  EXPECT_EQ(ui->dialogues.back().message.rfind(Msg(strrs_ErrMAJReportCelluleFeuille, "B2", "Ventes"), 0), 0u)
      << ui->dialogues.back().message;
}

// ---- The drill-through from the workbook ------------------------------------------------------

TEST_F(MAJReportTest, ZoomReadsTheReportDrillsIntoTheSelectedRowAndStoresTheWindowsConfiguration) {
  Ecrire("Ventes", "B2");
  const std::string categorie = Texte("Ventes", 3, 2);
  struct Cas {
    std::string cellule;
    bool reussi;
    std::string message;
  } cas[] = {
      {"B3", true, ""},
      // The label row holds no record.
      {"B2", false, Msg(strrs_SelectionInsuffisantePourZoom)},
      // Outside any report: the message, and the caller goes on.
      {"H40", false, Msg(strrs_CelluleActiveHorsReport)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cellule);
    ui->dialogues.clear();
    ui->controleurs.clear();
    tableur->SelectionnerFeuille("Ventes", false);
    tableur->SelectionnerCellule(c.cellule);
    auto* zoom = new TzrReport(&projetMaj);
    EXPECT_EQ(Zoom(*zoom, *tableur, true), c.reussi);
    if (c.reussi) {
      EXPECT_TRUE(ui->dialogues.empty());
      EXPECT_EQ(ui->controleurs, std::vector<std::string>{"TfZoom"});
      // The drill group holds the selected row's category.
      std::vector<TzrFiltreGeneral*> filtres;
      zoom->GetzrFiltreWhere()->GetzrFiltreRecursifList(filtres, true, false);
      ASSERT_EQ(filtres.size(), 1u);
      auto* filtre = static_cast<TzrFiltreReport*>(filtres[0]);
      ASSERT_EQ(filtre->Valeur1().Count(), 1u);
      EXPECT_EQ(filtre->Valeur1()[0], categorie);
      EXPECT_NE(LireConfigurationZoomCommentaire(*classeur->Sheet("Ventes")->Cell(2, 2)->Comment), "");
    } else {
      ASSERT_FALSE(ui->dialogues.empty());
      EXPECT_EQ(ui->dialogues[0].message, c.message);
      EXPECT_TRUE(ui->controleurs.empty());
    }
    zoom->Liberer();
  }
}

TEST_F(MAJReportTest, ExportWritesTheListingAtB2OfANewSheet) {
  report->IsAfficheLibelleListing = false;
  report->IsDistinct = true;
  ExporterZoom(*report, *tableur, false, "Export");
  ASSERT_NE(classeur->Sheet("Export"), nullptr);
  EXPECT_EQ(tableur->NomFeuilleActive(), "Export");
  EXPECT_TRUE(report->IsAfficheLibelleListing);
  EXPECT_FALSE(report->IsDistinct);
  ASSERT_NE(classeur->Sheet("Export")->Cell(2, 2), nullptr);
  EXPECT_TRUE(classeur->Sheet("Export")->Cell(2, 2)->Comment.has_value());
}

TEST_F(MAJReportTest, AMasterRefreshesTheDetailsOfItsDetailSheetsWithTheSelectedRow) {
  classeur->AddSheet("Detail", nullptr);
  classeur->AddSheet("SansReport", nullptr);
  report->IsMaitre = true;
  report->NomFeuilleDetailList.Add("Detail");
  Ecrire("Ventes", "B2");
  report->IsMaitre = false;
  report->NomFeuilleDetailList.Clear();
  report->IsDetail = true;
  Ecrire("Detail", "B2");
  ASSERT_NE(Texte("Detail", 4, 2), "");
  const std::string categorie = Texte("Ventes", 4, 2);

  struct Cas {
    std::vector<std::string> feuilles;
    std::string erreur;
  } cas[] = {
      // A sheet without reports ends the refresh there: the next one is not reached.
      {{"SansReport", "Absente"}, ""},
      {{"Absente"}, Msg(strrs_FeuilleDetailNonRetrouvee, "Absente")},
      {{"Detail"}, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.feuilles.front());
    // The master's definition names its detail sheets.
    ListeDelimitee definition = InitialiserListeCommentaire();
    definition.SetTexte(DecompresserCommentaireReport(*classeur->Sheet("Ventes")->Cell(2, 2)->Comment));
    StringList feuilles;
    for (const std::string& f : c.feuilles) feuilles.Add(f);
    definition.SetValeur("FeuilleDetail", feuilles.CommaText());
    classeur->Sheet("Ventes")->SetComment(2, 2, definition.Texte());
    tableur->SelectionnerFeuille("Ventes", false);
    tableur->SelectionnerCellule("B4");
    auto* maitre = new TzrReport(&projetMaj);
    if (c.erreur.empty()) {
      EXPECT_TRUE(Zoom(*maitre, *tableur, true));
    } else {
      try {
        Zoom(*maitre, *tableur, true);
        ADD_FAILURE() << "no exception";
      } catch (const ExceptionDetail& e) {
        EXPECT_EQ(std::string(e.what()), c.erreur);
      }
    }
    maitre->Liberer();
    tableur->Defiger();
  }
  // The detail shows the selected category only, its definition still a detail's.
  EXPECT_EQ(Texte("Detail", 3, 2), categorie);
  EXPECT_EQ(Texte("Detail", 4, 2), "");
  EXPECT_EQ(ui->controleurs, std::vector<std::string>{}) << "a master shows no zoom window";
}

}  // namespace vantelo::testing
