// Pivot tables of the office driver and slicer names, read back from the office and from the
// saved .xlsx.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <pugixml.hpp>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/sheet/XSheetAnnotations.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/XCell.hpp>

#include "core/Exception.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"
#include "core/tests/support/TestSupport.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "model/objects/ChampBI.h"
#include "report/definition/ChampReport.h"
#include "report/definition/ReportCommentaire.h"

namespace vantelo::testing {
namespace {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Builds a small listing at C5, has the office driver make pivot tables from it, and checks where
// they stand, what they take as source and which names the driver picks for pivots and slicers.
// Results are read from the live workbook through office interfaces, or from a saved copy through
// its pivot XML. Report definitions are imitated by cell comments and slicers by named drawing
// shapes, since the driver looks at both when it chooses a name. Tests that replace process-wide
// state, the user interaction or the journal folder, put it back before their first assertion.
class TCDXLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    FFichier = CreerClasseurXlsx({"Feuil1", "Feuil2"});
    FTableur = std::make_unique<TzrTableurXL>(nullptr);
    FTableur->SeConnecter(false, false, FFichier, 0);
  }
  // The driver can be absent if SetUp stopped early. A failed disconnection is swallowed so that
  // the office's documents are closed in any case and do not leak into the next test.
  void TearDown() override {
    if (FTableur) {
      try {
        FTableur->SeDeconnecter();
      } catch (const std::exception&) {
      }
    }
    FermerTousLesDocuments();
  }
  Reference<css::sheet::XSpreadsheet> Feuille(const std::string& aNom = "Feuil1") {
    return Reference<css::sheet::XSpreadsheet>(FTableur->Workbook()->getSheets()->getByName(VersOffice(aNom)),
                                               UNO_QUERY_THROW);
  }
  // Row and column start at 1, followed by height and width: Range(5, 3, 7, 4) is C5:F11.
  std::unique_ptr<TzrRangeXL> Range(int aLigne, int aColonne, int aHauteur, int aLargeur) {
    auto range = std::make_unique<TzrRangeXL>();
    range->SelectionnerRange(FTableur.get(), aLigne, aColonne, aHauteur, aLargeur, true);
    return range;
  }
  // A listing of aLignes data rows under a header at C5, four columns, named "zrListe".
  std::unique_ptr<TzrRangeXL> Listing(int aLignes) {
    const char* entetes[] = {"Pays", "Ville", "Annee", "CA"};
    // Positions start at 0 with the column first, so (2, 4) is C5 and the headers run to F5.
    for (int c = 0; c < 4; ++c) Feuille()->getCellByPosition(2 + c, 4)->setFormula(VersOffice(entetes[c]));
    for (int r = 1; r <= aLignes; ++r) {
      // Odd rows are France and even rows Espagne, so the country repeats while the towns V1, V2
      // and so on are distinct.
      Feuille()->getCellByPosition(2, 4 + r)->setFormula(VersOffice(r % 2 ? "France" : "Espagne"));
      Feuille()->getCellByPosition(3, 4 + r)->setFormula(VersOffice("V" + std::to_string(r)));
      // The remainder is taken before the sum: rows 1, 2 and 3 give 2021, 2022 and 2020.
      Feuille()->getCellByPosition(4, 4 + r)->setValue(2020 + r % 3);
      Feuille()->getCellByPosition(5, 4 + r)->setValue(100.0 * r);
    }
    // One row more than the data, for the header: 6 data rows give C5:F11. Calling Listing again
    // writes over the same cells and moves the zone to the new extent.
    auto range = Range(5, 3, aLignes + 1, 4);
    FTableur->CreerZone(range.get(), "zrListe");
    return range;
  }
  // Stands in for a report definition, which the driver finds as the text of a cell comment. Row
  // and column start at 1 here and are shifted for the office address.
  void Commenter(const std::string& aFeuille, int aLigne, int aColonne, const std::string& aTexte) {
    Reference<css::sheet::XSheetAnnotationsSupplier> fournisseur(Feuille(aFeuille), UNO_QUERY_THROW);
    css::table::CellAddress a;
    // The address carries its own sheet index, so it is worked out from the sheet that receives
    // the comment.
    a.Sheet = IndexFeuille(Feuille(aFeuille));
    a.Row = aLigne - 1;
    a.Column = aColonne - 1;
    fournisseur->getAnnotations()->insertNew(a, VersOffice(aTexte));
  }
  Reference<css::drawing::XShapes> Formes(const std::string& aFeuille) {
    Reference<css::drawing::XDrawPageSupplier> fournisseur(Feuille(aFeuille), UNO_QUERY_THROW);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return Reference<css::drawing::XShapes>(fournisseur->getDrawPage(), UNO_QUERY_THROW);
#pragma GCC diagnostic pop
  }
  void AjouterForme(const std::string& aFeuille, const std::string& aNom) {
    Reference<css::lang::XMultiServiceFactory> fabrique(FTableur->Workbook(), UNO_QUERY_THROW);
    // Shapes are created by the document's own factory, since they belong to that document's
    // drawing layer.
    Reference<css::drawing::XShape> forme(fabrique->createInstance("com.sun.star.drawing.RectangleShape"),
                                          UNO_QUERY_THROW);
    Formes(aFeuille)->add(forme);
    Reference<css::container::XNamed>(forme, UNO_QUERY_THROW)->setName(VersOffice(aNom));
  }
  // Names in the order of the sheet's draw page, so a comparison with an expected list depends on
  // that order too.
  std::vector<std::string> NomsFormes(const std::string& aFeuille) {
    std::vector<std::string> noms;
    auto formes = Formes(aFeuille);
    for (sal_Int32 i = 0; i < formes->getCount(); ++i) {
      // Comments have an unnamed caption shape.
      std::string nom = DepuisOffice(Reference<css::container::XNamed>(formes->getByIndex(i), UNO_QUERY_THROW)->getName());
      if (!nom.empty()) noms.push_back(nom);
    }
    return noms;
  }
  // Throws with the name when the pivot is missing, so the test fails with a clear message instead
  // of calling a null reference.
  css::table::CellRangeAddress Sortie(const std::string& aNom) {
    auto tcd = FTableur->RetrouverTCD(aNom);
    if (!tcd.is()) throw std::runtime_error("no pivot table " + aNom);
    return tcd->getOutputRange();
  }
  // Numbers the copies so that a second save in the same test does not write over the first. The
  // counter restarts with each test, so a later test reuses the names.
  std::string Sauver() {
    std::string copie = (DossierTest() / ("tcd" + std::to_string(++FCopies) + ".xlsx")).string();
    FTableur->SauverClasseur(copie, eTableur);
    return copie;
  }

  std::string FFichier;
  std::unique_ptr<TzrTableurXL> FTableur;
  int FCopies = 0;
};

TEST_F(TCDXLTest, BesideAFourColumnListingAtC5ThePivotStandsAtH5AndSurvivesTheFile) {
  auto listing = Listing(6);
  FTableur->CreerTCD(listing.get(), true, "zrListe", "zrTCD", nullptr);
  const auto sortie = Sortie("zrTCD");
  EXPECT_EQ(sortie.Sheet, 0);
  // The listing fills C to F, so starting at H leaves G as an empty column between the two; the
  // first row is that of the header.
  EXPECT_EQ(sortie.StartColumn, 7);  // H
  EXPECT_EQ(sortie.StartRow, 4);     // 5

  const std::string copie = Sauver();
  LecteurXlsx xlsx(copie);
  pugi::xml_document tcd, cache;
  tcd.load_string(xlsx.Partie("xl/pivotTables/pivotTable1.xml").c_str());
  cache.load_string(xlsx.Partie("xl/pivotCache/pivotCacheDefinition1.xml").c_str());
  EXPECT_STREQ(tcd.child("pivotTableDefinition").attribute("name").value(), "zrTCD");
  // Only the first two characters are compared: the corner is fixed, while the far end depends on
  // the pivot's layout.
  EXPECT_EQ(std::string(tcd.child("pivotTableDefinition").child("location").attribute("ref").value()).substr(0, 2), "H5");
  auto source = cache.child("pivotCacheDefinition").child("cacheSource").child("worksheetSource");
  // The header in row 5 and six data rows, down to row 11.
  EXPECT_STREQ(source.attribute("ref").value(), "C5:F11");
  EXPECT_STREQ(source.attribute("sheet").value(), "Feuil1");

  // Reopened by the office, the pivot table is still there by its name.
  FTableur->SeDeconnecter();
  FermerTousLesDocuments();
  FTableur = std::make_unique<TzrTableurXL>(nullptr);
  FTableur->SeConnecter(false, false, copie, 0);
  EXPECT_EQ(Sortie("zrTCD").StartColumn, 7);
}

// A blank and a quote force a sheet name to be quoted in a reference, with the inner quote
// doubled. The pivot cache must hold the plain name instead.
TEST_F(TCDXLTest, AListingOnASheetWhoseNameHoldsABlankAndAQuoteIsThePivotsSource) {
  auto listing = Listing(4);
  // Renamed after the zone is made, so the zone has to follow its sheet. From here on Feuille()
  // with its default name would throw.
  Reference<css::container::XNamed>(Feuille(), UNO_QUERY_THROW)->setName(VersOffice("Ventes d'été"));
  FTableur->CreerTCD(listing.get(), true, "zrListe", "zrTCD", nullptr);
  EXPECT_EQ(Sortie("zrTCD").StartColumn, 7);
  LecteurXlsx xlsx(Sauver());
  pugi::xml_document cache;
  cache.load_string(xlsx.Partie("xl/pivotCache/pivotCacheDefinition1.xml").c_str());
  auto source = cache.child("pivotCacheDefinition").child("cacheSource").child("worksheetSource");
  EXPECT_STREQ(source.attribute("ref").value(), "C5:F9");
  EXPECT_STREQ(source.attribute("sheet").value(), "Ventes d'été");
}

TEST_F(TCDXLTest, AnExistingPivotIsRefreshedOverTheZonesNewExtent) {
  auto listing = Listing(3);
  FTableur->CreerTCD(listing.get(), true, "zrListe", "zrTCD", nullptr);
  listing = Listing(8);  // the zone now covers C5:F13
  // The same pivot name a second time means a refresh, not a second table: its source must follow
  // the zone.
  FTableur->CreerTCD(listing.get(), true, "zrListe", "zrTCD", nullptr);
  Reference<css::sheet::XDataPilotDescriptor> descripteur(FTableur->RetrouverTCD("zrTCD"), UNO_QUERY_THROW);
  // Counted from 0: the header in row 5 plus 8 data rows ends at row 13, hence 12. The first
  // listing would have given 7.
  EXPECT_EQ(descripteur->getSourceRange().EndRow, 12);
  EXPECT_EQ(FTableur->Workbook()->getSheets()->getElementNames().getLength(), 2);
}

// False as the second argument asks for a sheet of its own; with no listing beside it the pivot
// starts at B2, which is (1, 1) counted from 0.
TEST_F(TCDXLTest, OnANewSheetThePivotStandsAtB2AndThatSheetBecomesCurrent) {
  auto listing = Listing(4);
  FTableur->CreerTCD(listing.get(), false, "zrListe", "zrTCD", nullptr);
  const auto sortie = Sortie("zrTCD");
  EXPECT_EQ(sortie.StartColumn, 1);
  EXPECT_EQ(sortie.StartRow, 1);
  Reference<css::container::XNamed> nom(FTableur->Worksheet(), UNO_QUERY_THROW);
  EXPECT_EQ(DepuisOffice(nom->getName()), "Feuil3");
  EXPECT_EQ(sortie.Sheet, 0);  // added before the sheet that was current
}

TEST_F(TCDXLTest, NoToTheOverwriteQuestionLeavesTheWorkbookUnchanged) {
  auto listing = Listing(4);
  // H5 is where the pivot would go beside this listing, so the driver has to ask before writing
  // over it.
  Feuille()->getCellByPosition(7, 4)->setFormula("a moi");
  auto script = std::make_shared<ScriptedUserInteraction>();
  script->reponses.push_back({mrNo, false});
  auto avant = SetUserInteraction(script);
  FTableur->CreerTCD(listing.get(), true, "zrListe", "zrTCD", nullptr);
  // Put back before the assertions: a fatal one leaves the test at once, and the script would
  // otherwise answer the questions of later tests.
  SetUserInteraction(avant);
  ASSERT_EQ(script->dialogues.size(), 1u);
  EXPECT_EQ(script->dialogues[0].message, Msg(strrs_AllezEcraserDonneVVContinuez, "Feuil1", "H5"));
  EXPECT_FALSE(FTableur->RetrouverTCD("zrTCD").is());
  // The refusal leaves no pivot behind and the user's text as it was.
  EXPECT_EQ(DepuisOffice(Feuille()->getCellByPosition(7, 4)->getFormula()), "a moi");
}

TEST_F(TCDXLTest, AFailedCreationOnANewSheetRemovesThatSheet) {
  Range(5, 3, 1, 1);
  // No zone is called "absente", so the creation has to fail with the driver's own exception type.
  EXPECT_THROW(FTableur->CreerTCD(Range(5, 3, 1, 4).get(), false, "absente", "zrTCD", nullptr), ExceptionDetail);
  // A pivot over a listing of its header alone.
  Feuille()->getCellByPosition(2, 4)->setFormula("Pays");
  auto vide = Range(5, 3, 1, 1);
  FTableur->CreerZone(vide.get(), "zrVide");
  // A pivot over a header alone may or may not be accepted; the checks apply when it is refused.
  try {
    FTableur->CreerTCD(vide.get(), false, "zrVide", "zrTCD", nullptr);
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Message().find(Msg(strrs_ErrCreationTCD)), std::string::npos) << e.Message();
    // Two sheets means that neither this failure nor the earlier one over the missing zone left
    // its new sheet behind.
    EXPECT_EQ(FTableur->Workbook()->getSheets()->getElementNames().getLength(), 2);
  }
}

// zrTCD belongs to a real pivot and zrTCD2 is reserved by a definition on Feuil2. zrTCD3 appears
// only on the backup sheet, so it is still free and is the expected answer.
TEST_F(TCDXLTest, NamesSkipPivotsAndDefinitionsButNotBackupSheets) {
  auto listing = Listing(3);
  FTableur->CreerTCD(listing.get(), true, "zrListe", "zrTCD", nullptr);
  Commenter("Feuil2", 2, 2, "Vantelo5.9.0.0\nLargeur:3\nHauteur:3\nnomTCD:zrTCD2\n");
  // A definition on a backup sheet reserves nothing.
  auto feuilles = FTableur->Workbook()->getSheets();
  feuilles->insertNewByName("zr_Feuil2", 2);
  Reference<css::beans::XPropertySet>(feuilles->getByName("zr_Feuil2"), UNO_QUERY_THROW)
      ->setPropertyValue("IsVisible", Any(false));
  // Must come before the name is asked for: this is what tells the driver that zr_Feuil2 is a
  // backup, so that its comments are passed over.
  DefinirFeuillesSauvegarde(FTableur->Workbook(), {"zr_Feuil2"});
  Commenter("zr_Feuil2", 2, 2, "Vantelo5.9.0.0\nLargeur:3\nHauteur:3\nnomTCD:zrTCD3\n");
  EXPECT_EQ(FTableur->DefinirNomTCD(listing.get(), true, "zrListe", ""), "zrTCD3");
}

TEST_F(TCDXLTest, SlicerNamesAvoidShapesExactlyAndDeletingTakesTheShape) {
  AjouterForme("Feuil1", "zrSlicerPays");
  AjouterForme("Feuil2", "ZRSLICERPAYS");
  // The exact name is taken by the shape on Feuil1, so the number 2 is added.
  EXPECT_EQ(FTableur->ClassDefinirNomSlicer("Pays"), "zrSlicerPays2");
  // Slicer names of a pivot report's definition are taken too.
  Commenter("Feuil2", 2, 2,
            "Vantelo5.9.0.0\nLargeur:3\nHauteur:3\nHasTCD:-1\nChampListingList:*Nom=Pays,NomSlicer=zrSlicerPays2*\n");
  EXPECT_EQ(FTableur->ClassDefinirNomSlicer("Pays"), "zrSlicerPays3");
  FTableur->ClassEffacerSlicer("zrSlicerPays");
  EXPECT_TRUE(NomsFormes("Feuil1").empty());
  // The capitals survive, so deletion compares names with regard to case.
  EXPECT_EQ(NomsFormes("Feuil2"), (std::vector<std::string>{"ZRSLICERPAYS"}));
  // Deleting a name that no shape carries must pass quietly; an exception here would fail the
  // test.
  FTableur->ClassEffacerSlicer("absent");
}

TEST_F(TCDXLTest, ErasingTakesThePivotOfThatNameOnly) {
  auto listing = Listing(3);
  FTableur->CreerTCD(listing.get(), true, "zrListe", "zrTCD", nullptr);
  // zrTCD2 begins with the name of the existing pivot, so a comparison by prefix would wrongly
  // take zrTCD away.
  FTableur->EffacerTCD("zrTCD2");
  EXPECT_TRUE(FTableur->RetrouverTCD("zrTCD").is());
  FTableur->EffacerTCD("zrTCD");
  EXPECT_FALSE(FTableur->RetrouverTCD("zrTCD").is());
}

TEST_F(TCDXLTest, SlicersAreReportedNotAvailableOncePerDriverInTheJournal) {
  const auto dossier = DossierTest() / "journal";
  std::filesystem::create_directories(dossier);
  const char* avant = std::getenv("VANTELO_JOURNAL_DIR");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv
  // changes the variable.
  const std::string ancien = avant ? avant : "";
  ::setenv("VANTELO_JOURNAL_DIR", (dossier.string() + "/").c_str(), 1);
  TzrChampBIList liste;
  auto champ = std::make_unique<TzrChampReport>(nullptr);
  champ->IsAjouterSlicer = true;
  champ->NomSlicer = "zrSlicerPays";
  liste.Add(champ.get());
  auto listing = Listing(3);
  FTableur->CreerTCD(listing.get(), true, "zrListe", "zrTCD", &liste);
  // The same driver handles the same slicer again; the journal must not gain a second line for it.
  FTableur->CreerTCD(listing.get(), true, "zrListe", "zrTCD", &liste);  // a refresh
  // champ is declared after liste and so is destroyed before it; emptying the list first leaves it
  // no pointer to a field that is gone.
  liste.Clear();
  // A variable that was not set at the start is removed, not set to an empty string, so later
  // tests find the environment as it was.
  if (avant) ::setenv("VANTELO_JOURNAL_DIR", ancien.c_str(), 1);
  else ::unsetenv("VANTELO_JOURNAL_DIR");
  std::ifstream entree(dossier / "Journal.txt");
  const std::string texte((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  const std::string message = Msg(strrs_SegmentIndisponible, "zrSlicerPays");
  const auto premiere = texte.find(message);
  EXPECT_NE(premiere, std::string::npos) << texte;
  // The search starts again one character after the first hit; finding nothing proves a single
  // report for the two creations.
  EXPECT_EQ(texte.find(message, premiere + 1), std::string::npos) << texte;
}

TEST(TCDXLDefinition, SlicerNamesOfADefinition) {
  ListeDelimitee definition = InitialiserListeCommentaire();
  definition.SetTexte(
      "Vantelo5.9.0.0\n~ChampListingList:*Nom=A,NomSlicer=zrSlicerA*\n*Nom=B,NomSlicer=*\n*Nom=C,NomSlicer=x2*~\n");
  // The field with an empty NomSlicer gives no entry, and x2 is kept although it lacks the usual
  // zrSlicer prefix: names are returned as written, in the order of the definition.
  EXPECT_EQ(TzrTableurXL::ClassGetFromCommentaireSlicerList(definition), (std::vector<std::string>{"zrSlicerA", "x2"}));
}

TEST(TableurXLBarreOutil, TheToolbarAddInIsNotAvailableAndSaysWhy) {
  TzrTableurXLClass classe;
  for (auto [operation, appel] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"ClassInstallBarreOutil", [&] { classe.ClassInstallBarreOutil(); }},
           {"ClassUninstallBarreOutil", [&] { classe.ClassUninstallBarreOutil(); }}}) {
    try {
      appel();
      // Reached only when the call did not throw. It does not stop the test, so the second
      // operation is still tried after a failure of the first.
      ADD_FAILURE() << operation;
    } catch (const ExceptionDetail& e) {
      // The message carries the name of the operation, so each entry point has to report itself
      // and not a shared text.
      EXPECT_EQ(e.Message(), Msg(strrs_BarreOutilIndisponible, operation));
    }
  }
}

}  // namespace
}  // namespace vantelo::testing
