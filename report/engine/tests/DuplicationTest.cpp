// One copy of a model sheet per zone value on the in-memory workbook: the order of the values,
// sheets that exist already, the special values, the copied names, the rebound reports, values
// that clean to one sheet name, names the program refuses, and the deletion of copies whose value
// left the zone, which never touches the user's own sheets.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <tuple>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/tests/support/TestSupport.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/tests/support/ProjetFactice.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/TableurReport.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {
namespace {

class DuplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerClasseurMemoire();
    FRegion = FProjet.Colonne(FProjet.Table("SALES", "S"), "REGION", ftzrTexte, 40, "REGION");
    std::tie(FClasseur, FTableur) =
        OuvrirClasseurMemoire("Dup.xlsx", {"Modele", "Notes", "Ancien", "Fin", "Vieux", "Sud", "Donnees"});
    // Column A: "Nord-Est 2", "<all>", empty; column B: "Sud", two values that clean to one name.
    auto donnees = FClasseur->Sheet("Donnees");
    const char* valeurs[3][2] = {{"Nord-Est 2", "Sud"}, {"<all>", "Est/Ouest"}, {"", "Est?Ouest"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c)
        if (*valeurs[r][c]) donnees->WriteInput(r + 1, c + 1, valeurs[r][c]);
    FClasseur->DefineName("Regions", donnees, {1, 1, 3, 2});
    auto modele = FClasseur->Sheet("Modele");
    FClasseur->DefineName("Ventes", modele, {6, 2, 6, 2});
    FClasseur->DefineName("Seuil", modele, {6, 3, 6, 3});
    FClasseur->DefineName("Ailleurs", FClasseur->Sheet("Notes"), {1, 1, 1, 1});
    FClasseur->SetSheetsPerValue({"Ancien", "Vieux"});
  }
  void TearDown() override {
    FTableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
  }
  // A report on the model sheet at B2 with zone filters on aZones (the first one on each).
  void PoserReport(const std::vector<std::string>& aZones) {
    auto* report = new TzrReport(&FProjet);
    report->SetNom("Ventes");
    report->zrDossierDiffuse = FProjet.dossier;
    report->SetzrModele(FProjet.modele);
    for (const std::string& zone : aZones) {
      auto* filtre = new TzrFiltreReport(report);
      report->GetzrFiltreWhere()->AjouterEnfant(filtre);
      filtre->ChangerChampSansModifierModele(FRegion);
      filtre->SetChoix(cZone);
      filtre->Zone1 = zone;
    }
    FClasseur->Sheet("Modele")->SetComment(2, 2, report->Commentaire(3, 2, 0, 0, "", false, false, true));
    report->Liberer();
  }
  std::vector<std::string> Feuilles() {
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < FClasseur->SheetCount(); ++i) noms.push_back(FClasseur->SheetAt(i)->Name());
    return noms;
  }
  bool Dupliquer(bool aIsSuppr, const std::string& aLimite = {}, bool aIsAMAJ = false) {
    auto* tableur = dynamic_cast<ReportSpreadsheet*>(FTableur.get());
    return tableur->DupliquerFeuille(&FProjet, "Modele", "Regions", aIsAMAJ, aIsSuppr, aLimite, &FTempsRestant,
                                     [this](TzrTableur*, const std::string& aLibelle, int aIndexFeuille, int aCount,
                                            int, int, const std::string& aNom) {
                                       FProgression.push_back(aLibelle + "|" + std::to_string(aIndexFeuille) + "/" +
                                                              std::to_string(aCount) + "|" + aNom);
                                     });
  }
  // The zone filters of the report at B2 of a sheet: "zone" for a zone filter, "=value" for a
  // fixed value.
  std::vector<std::string> Filtres(const std::string& aFeuille) {
    auto* report = new TzrReport(&FProjet);
    report->ChargerViaCommentaire(FTableur.get(), *FClasseur->Sheet(aFeuille)->Cell(2, 2)->Comment, false, true,
                                  nullptr, {}, {});
    std::vector<std::string> filtres;
    std::vector<TzrFiltreGeneral*> tous;
    report->GetzrFiltreWhere()->GetzrFiltreRecursifList(tous, false, false);
    for (TzrFiltreGeneral* general : tous) {
      const auto* f = dynamic_cast<const TzrFiltreReport*>(general);
      if (!f) continue;
      filtres.push_back(f->Choix() == cZone ? f->Zone1 : "=" + (f->Valeur1().Count() == 1 ? f->Valeur1()[0] : f->Valeur1().CommaText()));
    }
    report->Liberer();
    return filtres;
  }

  ScopedScriptedUI ui;
  ProjetFactice FProjet{"Paul"};
  TzrChampBI* FRegion = nullptr;
  std::shared_ptr<MemoryWorkbook> FClasseur;
  std::unique_ptr<TzrTableur> FTableur;
  std::string FTempsRestant;
  std::vector<std::string> FProgression;
};

}  // namespace

TEST_F(DuplicationTest, AModelWithoutAReportOnTheZoneAddsNoSheet) {
  PoserReport({"Ailleurs"});
  EXPECT_FALSE(Dupliquer(true));
  EXPECT_EQ(Feuilles(), (std::vector<std::string>{"Modele", "Notes", "Ancien", "Fin", "Vieux", "Sud", "Donnees"}));
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_NE(ui->dialogues[0].message.find(Msg(strrs_FeuilleADupliquerAAucunReportZone)), std::string::npos);
}

TEST_F(DuplicationTest, OneSheetPerValueColumnByColumnWithNamesAndReportsRebound) {
  PoserReport({"Regions", "Seuil", "Ailleurs"});
  // The journal of this run in a folder of its own.
  TempDir journal;
  const char* avant = std::getenv("VANTELO_JOURNAL_DIR");
  const std::string ancien = avant ? avant : "";
  ::setenv("VANTELO_JOURNAL_DIR", (journal.Path().string() + "/").c_str(), 1);
  const bool isFait = Dupliquer(false);
  if (avant) {
    ::setenv("VANTELO_JOURNAL_DIR", ancien.c_str(), 1);
  } else {
    ::unsetenv("VANTELO_JOURNAL_DIR");
  }
  ASSERT_TRUE(isFait);
  std::ifstream entree(journal.Path() / "Journal.txt");
  const std::string texte((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  // The value that cleans to a sheet name already made is said, with the sheet and its value.
  EXPECT_NE(texte.find("the value \"Est?Ouest\" gives the sheet name \"Est_Ouest\" already made for the value "
                       "\"Est/Ouest\""),
            std::string::npos)
      << texte;
  // Column by column; "Sud" exists and is counted, not rebuilt; the second value that cleans to
  // "Est_Ouest" is skipped.
  EXPECT_EQ(Feuilles(), (std::vector<std::string>{"Modele", "Nord-Est 2", "_all_", "_Empty_", "Est_Ouest", "Notes",
                                                  "Ancien", "Fin", "Vieux", "Sud", "Donnees"}));
  EXPECT_EQ(FProgression.front(), Msg(strrs_DuplicationFeuille) + "|1/6|Nord-Est 2");
  EXPECT_EQ(FProgression.back(), "|0/0|");
  EXPECT_NE(std::find(FProgression.begin(), FProgression.end(), Msg(strrs_DuplicationFeuille) + "|4/6|Sud"),
            FProgression.end());
  EXPECT_NE(std::find(FProgression.begin(), FProgression.end(), Msg(strrs_DuplicationFeuille) + "|6/6|Est?Ouest"),
            FProgression.end());
  EXPECT_EQ(FTempsRestant.rfind(Msg(strrs_TempRestantEstime) + " 00:0", 0), 0u) << FTempsRestant;

  // The model's name on the copy, its value fitted.
  const WorkbookName* ventes = FClasseur->FindName("Ventes_Nord_Est_2");
  ASSERT_NE(ventes, nullptr);
  EXPECT_EQ(ventes->Sheet.lock()->Name(), "Nord-Est 2");
  EXPECT_EQ(AdresseRectangle(ventes->Area), "B6");
  EXPECT_NE(FClasseur->FindName("Seuil_Nord_Est_2"), nullptr);
  // Names the program refuses are said and the copy goes on.
  EXPECT_FALSE(ui->informations.empty());
  EXPECT_NE(ui->informations.front().find(Msg(strrs_NomZoneInterdit, "Ventes_<all>")), std::string::npos)
      << ui->informations.front();

  // The zone filter holds the sheet's value; a zone of the model sheet points to the copy's.
  EXPECT_EQ(Filtres("Nord-Est 2"), (std::vector<std::string>{"=Nord-Est 2", "Seuil_Nord_Est_2", "Ailleurs"}));
  EXPECT_EQ(Filtres("_Empty_"), (std::vector<std::string>{"=<Empty>", "Seuil_<Empty>", "Ailleurs"}));
  EXPECT_EQ(Filtres("Modele"), (std::vector<std::string>{"Regions", "Seuil", "Ailleurs"}));
  EXPECT_FALSE(FClasseur->Sheet("Sud")->Cell(2, 2) && FClasseur->Sheet("Sud")->Cell(2, 2)->Comment);
}

TEST_F(DuplicationTest, ObsoleteDeletionRemovesOnlyCopiesMadeForValuesBeforeTheLimit) {
  PoserReport({"Regions"});
  ASSERT_TRUE(Dupliquer(true, "Fin"));
  // "Ancien" was made for a value no longer in the zone; "Notes" is the user's; "Vieux" lies
  // after the limit.
  EXPECT_EQ(Feuilles(), (std::vector<std::string>{"Modele", "Nord-Est 2", "_all_", "_Empty_", "Est_Ouest", "Notes",
                                                  "Fin", "Vieux", "Sud", "Donnees"}));
  std::vector<std::string> faites = FClasseur->SheetsPerValue();
  std::sort(faites.begin(), faites.end());
  EXPECT_EQ(faites, (std::vector<std::string>{"Est_Ouest", "Nord-Est 2", "Vieux", "_Empty_", "_all_"}));
  // A second run finds every sheet and rebuilds none.
  FClasseur->Sheet("_all_")->WriteInput(1, 1, "gardé");
  ASSERT_TRUE(Dupliquer(true));
  const std::string* garde = std::get_if<std::string>(&FClasseur->Sheet("_all_")->Cell(1, 1)->Value);
  ASSERT_NE(garde, nullptr);
  EXPECT_EQ(*garde, "gardé");
  // Without a limit the copies to the end are candidates: "Vieux" goes, the user's sheets stay.
  EXPECT_EQ(Feuilles(), (std::vector<std::string>{"Modele", "Nord-Est 2", "_all_", "_Empty_", "Est_Ouest", "Notes",
                                                  "Fin", "Sud", "Donnees"}));
}

TEST_F(DuplicationTest, AZoneThatDoesNotExistIsAClearErrorAndTheActiveSheetStays) {
  PoserReport({"Absente"});
  FTableur->SelectionnerFeuille("Notes", false);
  auto* tableur = dynamic_cast<ReportSpreadsheet*>(FTableur.get());
  try {
    tableur->DupliquerFeuille(&FProjet, "Modele", "Absente", false, false, "", nullptr, {});
    ADD_FAILURE() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find("Absente"), std::string::npos) << e.what();
  }
  EXPECT_EQ(FTableur->NomFeuilleActive(), "Notes");
  EXPECT_EQ(Feuilles().size(), 7u);
}

TEST_F(DuplicationTest, AThousandValuesGiveAThousandSheets) {
  auto donnees = FClasseur->Sheet("Donnees");
  for (int r = 1; r <= 1000; ++r) donnees->WriteInput(r, 4, "V" + std::to_string(r));
  FClasseur->DefineName("Regions", donnees, {1, 4, 1000, 4});
  PoserReport({"Regions"});
  ASSERT_TRUE(Dupliquer(false));
  EXPECT_EQ(FClasseur->SheetCount(), 1007u);
  EXPECT_EQ(FClasseur->SheetAt(1)->Name(), "V1");
  EXPECT_EQ(FClasseur->SheetAt(1000)->Name(), "V1000");
  EXPECT_EQ(Filtres("V1000"), (std::vector<std::string>{"=V1000"}));
}

TEST_F(DuplicationTest, ARunThatFailsOnOneCopyGoesOnWithTheOthers) {
  // The demonstration database is not reachable here: every run fails, each copy is still made
  // and rebound, and the run of each is announced.
  PoserReport({"Regions"});
  ASSERT_TRUE(Dupliquer(false, "", true));
  // Each run backs its sheet up first, as every run does; the visible sheets are the copies.
  StringList visibles;
  FTableur->RemplirFeuilleNomList(visibles);
  EXPECT_EQ(visibles.Lignes(), (std::vector<std::string>{"Modele", "Nord-Est 2", "_all_", "_Empty_", "Est_Ouest", "Notes",
                                                         "Ancien", "Fin", "Vieux", "Sud", "Donnees"}));
  const auto maj = std::count_if(FProgression.begin(), FProgression.end(), [](const std::string& p) {
    return p.rfind(Msg(strrs_MAJFeuille) + "|", 0) == 0;
  });
  EXPECT_EQ(maj, 4);
  EXPECT_EQ(Filtres("_all_"), (std::vector<std::string>{"=<all>"}));
}

}  // namespace vantelo::testing
