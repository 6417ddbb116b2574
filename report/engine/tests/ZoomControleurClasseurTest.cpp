// The in-memory workbook rewriting the drill-through configuration in every definition of one
// report: break tables, copies on other sheets, compressed texts, other reports and notes.

#include <gtest/gtest.h>

#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"

namespace vantelo::testing {

namespace {

// Builds the text of a report definition as it is stored in a cell comment: the header, then one
// key per value. The folder is the same for all, so definitions of different reports differ by
// aModele. An empty configuration or extra text leaves its key out altogether, which is not the
// same as an empty value.
std::string Definition(const std::string& aModele, int aLargeur, const std::string& aConfiguration,
                       const std::string& aEnPlus = {}) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.Add(EnTeteCommentaire());
  liste.Ecrire("Dossier", "Commercial");
  liste.Ecrire("Modele", aModele);
  liste.Ecrire("Largeur", std::to_string(aLargeur));
  if (!aEnPlus.empty()) liste.Ecrire("NomGraphe", aEnPlus);
  if (!aConfiguration.empty()) liste.Ecrire("ConfigurationZoom", aConfiguration);
  return liste.Texte();
}

class ConfigurationZoomClasseurTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    InstallerClasseurMemoire();
    FClasseur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Zoom.xlsx", {"Ventes", "Copie"});
    auto ventes = FClasseur->Sheet("Ventes");
    ventes->SetComment(2, 2, Definition("Demo/Ventes", 3, "0_-1_1_CA_D"));
    // The second break table of the same report, compressed.
    ventes->SetComment(12, 2, CompresserCommentaireReport(Definition("Demo/Ventes", 5, "")));
    // Carries the same configuration as the first table but another model, so a rewrite that
    // matched on the configuration would be caught.
    ventes->SetComment(20, 2, Definition("Demo/Stock", 3, "0_-1_1_CA_D"));
    ventes->SetComment(22, 2, std::string("Une note"));
    FClasseur->Sheet("Copie")->SetComment(4, 4, Definition("Demo/Ventes", 3, "0_-1_1_CA_D"));
    FTableur = CreerTableur(nullptr);
    FTableur->SeConnecter(false, false, "Zoom.xlsx", 0);
    // Makes "Ventes" the active sheet, which is what GetFeuilleEC returns in the tests and what
    // the "active sheet only" case is limited to.
    FTableur->SelectionnerFeuille("Ventes", false);
  }
  void TearDown() override {
    FTableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    ProjetFixture::TearDown();
  }
  std::string Commentaire(const std::string& aFeuille, int aLigne, int aColonne) {
    // Both dereferences need a cell that exists and carries a comment, so ask for the positions
    // filled in SetUp.
    return *FClasseur->Sheet(aFeuille)->Cell(aLigne, aColonne)->Comment;
  }
  std::string Configuration(const std::string& aFeuille, int aLigne, int aColonne) {
    // Goes through the decompression for plain and compressed definitions alike; a plain one comes
    // out unchanged.
    return LireConfigurationZoomCommentaire(DecompresserCommentaireReport(Commentaire(aFeuille, aLigne, aColonne)));
  }

  std::shared_ptr<MemoryWorkbook> FClasseur;
  std::unique_ptr<TzrTableur> FTableur;
};

}  // namespace

TEST_F(ConfigurationZoomClasseurTest, EveryDefinitionOfTheReportIsRewritten) {
  struct Cas {
    bool isJusteFeuilleActive;
    std::string configuration;
    std::string copie;  // the configuration of the copy on the other sheet afterwards
  } cas[] = {
      {true, "1_0_0_QUANTITY_D", "0_-1_1_CA_D"},
      {false, "1_0_0_QUANTITY_D", "1_0_0_QUANTITY_D"},
      // An empty configuration removes the key.
      {false, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.configuration + (c.isJusteFeuilleActive ? " feuille" : " classeur"));
    // Rebuilds the workbook so that each row starts from the original comments. The calls stay
    // balanced, because the framework's own SetUp comes before the first TearDown here and its own
    // TearDown follows the last SetUp.
    TearDown();
    SetUp();
    const std::string autre = Commentaire("Ventes", 20, 2);
    auto feuille = FTableur->GetFeuilleEC();
    // The definition passed in serves to recognise the report. Its width of 7 and its "9_0_0_X"
    // match no stored table and must not be copied: the tables of widths 3 and 5 are both
    // rewritten, and the first still reads "3" afterwards.
    FTableur->EcrireConfigurationZoom(c.isJusteFeuilleActive, feuille.get(), c.configuration,
                                      Definition("Demo/Ventes", 7, "9_0_0_X"), false);
    EXPECT_EQ(Configuration("Ventes", 2, 2), c.configuration);
    EXPECT_EQ(Configuration("Ventes", 12, 2), c.configuration);
    EXPECT_EQ(Commentaire("Ventes", 12, 2).front(), 'c') << "a compressed definition stays compressed";
    EXPECT_EQ(Configuration("Copie", 4, 4), c.copie);
    EXPECT_EQ(Commentaire("Ventes", 20, 2), autre);
    EXPECT_EQ(Commentaire("Ventes", 22, 2), "Une note");
    EXPECT_EQ(LireValeurDefinition(Commentaire("Ventes", 2, 2), "Largeur"), "3");
  }
  EXPECT_TRUE(ui->dialogues.empty());
}

TEST_F(ConfigurationZoomClasseurTest, ADefinitionGrowingPastTheLimitIsReportedAndKept) {
  // The padding brings the definition close to the limit, so that the new configuration of 109
  // characters (7 + 100 + 2) takes it over.
  FClasseur->Sheet("Ventes")->SetComment(2, 2, Definition("Demo/Ventes", 3, "", std::string(32700, 'x')));
  const std::string avant = Commentaire("Ventes", 2, 2);
  auto feuille = FTableur->GetFeuilleEC();
  FTableur->EcrireConfigurationZoom(true, feuille.get(), "0_-1_1_" + std::string(100, 'C') + "_D",
                                    Definition("Demo/Ventes", 3, ""), false);
  EXPECT_EQ(Commentaire("Ventes", 2, 2), avant);
  EXPECT_NE(Configuration("Ventes", 12, 2), "") << "the other table is still rewritten";
  // A single message for the one table refused; the table that was rewritten adds none.
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message,
            Msg(strrs_TailleCommentaireTropGrande) + "\r\n" + Msg(strrs_TailleCommentaireConseil));
}

}  // namespace vantelo::testing
