// The office driver's workbook operations beyond the shared contract: backups and their list in
// the saved file, the cancel of sheets that share their first 28 characters, sheet-level names,
// the zone list, and the stops of a cancel that cannot go on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <pugixml.hpp>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XNamedRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"

namespace vantelo::testing {
namespace {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Runs the office driver on workbooks created on the spot and checks the result both in the open
// document and in a saved .xlsx read as zip parts. Connecter creates the file and attaches the
// driver. The other helpers find the same document through FFichier and act on it directly through
// UNO, as a user's edits would reach it. Sauver writes a numbered copy and parses its sheets and
// names. Tests that need backups hold a SauvegardesActives for their whole body, because the flag
// it sets is shared by the whole report class.
class SauvegardesActives {
 public:
  // FAvant is initialised before the body runs, so it holds the former flag and not the true set
  // here.
  SauvegardesActives() : FAvant(TzrReport::ClassGetIsSauvegarde()) { TzrReport::ClassSetIsSauvegarde(true); }
  // Restores the flag even when an ASSERT leaves the test early, so the next test does not inherit
  // it.
  ~SauvegardesActives() { TzrReport::ClassSetIsSauvegarde(FAvant); }

 private:
  bool FAvant;
};

class ClasseurXLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Done again for each test, so that none depends on the classes another fixture of the same
    // program registered.
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
  }
  void TearDown() override {
    // Null when a test ended before Connecter had made a driver.
    if (FTableur) {
      // A failing disconnect must neither escape TearDown nor skip the closing of the documents
      // below.
      try {
        FTableur->SeDeconnecter();
      } catch (const std::exception&) {}
    }
    FermerTousLesDocuments();
  }
  // Replaces file and driver together. A test that calls it twice has to disconnect and close the
  // former workbook itself, since TearDown only sees the last driver.
  void Connecter(const std::vector<std::string>& aFeuilles) {
    FFichier = CreerClasseurXlsx(aFeuilles);
    FTableur = std::make_unique<TzrTableurXL>(nullptr);
    FTableur->SeConnecter(false, false, FFichier, 0);
  }
  Reference<css::sheet::XSpreadsheetDocument> Document() { return DocumentOuvert(FFichier); }
  Reference<css::sheet::XSpreadsheet> Feuille(const std::string& aNom) { return FeuilleDe(FFichier, aNom); }
  // Rows and columns count from 1 here, as in the driver, while getCellByPosition takes the column
  // first and counts from 0: row 1, column 2 becomes position (1, 0).
  void Ecrire(const std::string& aFeuille, int aLigne, int aColonne, const std::string& aTexte) {
    Reference<css::text::XTextRange> cellule(Feuille(aFeuille)->getCellByPosition(aColonne - 1, aLigne - 1),
                                             UNO_QUERY_THROW);
    cellule->setString(VersOffice(aTexte));
  }
  std::string Lire(const std::string& aFeuille, int aLigne, int aColonne) {
    Reference<css::text::XTextRange> cellule(Feuille(aFeuille)->getCellByPosition(aColonne - 1, aLigne - 1),
                                             UNO_QUERY_THROW);
    return DepuisOffice(cellule->getString());
  }
  // Returns the sheets in tab order, hidden ones included, so a backup's place shows up in the
  // comparison.
  std::vector<std::string> Ordre() {
    std::vector<std::string> noms;
    const auto liste = Document()->getSheets()->getElementNames();
    for (const auto& n : liste) noms.push_back(DepuisOffice(n));
    return noms;
  }
  // The open document only says shown or not; telling "hidden" from "veryHidden" takes the saved
  // file, through the Etats of Sauver.
  bool IsVisible(const std::string& aFeuille) {
    Reference<css::beans::XPropertySet> p(Feuille(aFeuille), UNO_QUERY_THROW);
    bool visible = true;
    p->getPropertyValue("IsVisible") >>= visible;
    return visible;
  }
  // The document and a sheet both offer a "NamedRanges" property, so the holder passed in decides
  // whether the names are the workbook's or the sheet's own.
  static Reference<css::sheet::XNamedRanges> Noms(const Reference<css::uno::XInterface>& aPorteur) {
    Reference<css::beans::XPropertySet> p(aPorteur, UNO_QUERY_THROW);
    Reference<css::sheet::XNamedRanges> noms(p->getPropertyValue("NamedRanges"), UNO_QUERY_THROW);
    return noms;
  }
  static void AjouterNom(const Reference<css::uno::XInterface>& aPorteur, const std::string& aNom,
                         const std::string& aContenu) {
    // The default address, A1 of the first sheet, is the base for relative references. The
    // contents used here are absolute or constant, so it has no effect on them. The type 0 sets no
    // special flag such as print area or filter.
    Noms(aPorteur)->addNewByName(VersOffice(aNom), VersOffice(aContenu), css::table::CellAddress(), 0);
  }
  // The sheets of a saved file with their state, and its names with what they refer to
  // ("Ventes!Total" for a sheet's own name).
  struct ClasseurSauve {
    std::map<std::string, std::string> Etats;
    std::map<std::string, std::string> Noms;
    std::string Proprietes;
    // Kept with the result so that a test can read further parts of the same copy, for instance
    // its comments.
    LecteurXlsx Lecteur;
  };
  ClasseurSauve Sauver() {
    // The counter goes up before use: the first copy is classeur1.xlsx, and FCopies still gives
    // the name of the latest one afterwards.
    std::string copie = (DossierTest() / ("classeur" + std::to_string(++FCopies) + ".xlsx")).string();
    FTableur->SauverClasseur(copie, eTableur);
    // The reader is built after the save, as it needs the finished file.
    ClasseurSauve sauve{{}, {}, {}, LecteurXlsx(copie)};
    pugi::xml_document classeur;
    classeur.load_string(sauve.Lecteur.Partie("xl/workbook.xml").c_str());
    std::vector<std::string> feuilles;
    for (auto f : classeur.child("workbook").child("sheets").children("sheet")) {
      // File order matters here: a name's localSheetId is an index into this list.
      feuilles.push_back(f.attribute("name").value());
      // The format leaves the state attribute out for a visible sheet.
      sauve.Etats[f.attribute("name").value()] = f.attribute("state") ? f.attribute("state").value() : "visible";
    }
    for (auto n : classeur.child("workbook").child("definedNames").children("definedName")) {
      std::string nom = n.attribute("name").value();
      // With Ventes as first sheet, the name Local with localSheetId 0 becomes "Ventes!Local". The
      // prefix keeps a sheet's name from overwriting a workbook name spelled alike, and at()
      // throws on an index without a sheet.
      if (n.attribute("localSheetId")) nom = feuilles.at(n.attribute("localSheetId").as_uint()) + "!" + nom;
      sauve.Noms[nom] = n.text().get();
    }
    sauve.Proprietes = sauve.Lecteur.Partie("docProps/custom.xml");
    return sauve;
  }

  std::string FFichier;
  std::unique_ptr<TzrTableurXL> FTableur;
  int FCopies = 0;
};

TEST_F(ClasseurXLTest, ABackupIsAHiddenListedCopyWithoutNamesOfItsOwnInTheSavedFile) {
  SauvegardesActives actives;
  Connecter({"Ventes", "Feuil2"});
  Ecrire("Ventes", 1, 1, "avant");
  PoserCommentaire(Feuille("Ventes"), 3, 3, "Note");
  AjouterNom(Document(), "Total", "$Ventes.$B$2");
  // Both names point into the sheet that is copied. A twin owned by the copy would turn up in Noms
  // as an extra key starting with "zr_Ventes!".
  AjouterNom(Feuille("Ventes"), "Local", "$Ventes.$C$3");
  FTableur->SauvegarderFeuille(FTableur->GetFeuille("Ventes").get(), false);
  // The copy stands right behind its source, not at the end of the workbook.
  EXPECT_EQ(Ordre(), (std::vector<std::string>{"Ventes", "zr_Ventes", "Feuil2"}));
  EXPECT_FALSE(IsVisible("zr_Ventes"));
  // Asserted and not just expected, because the next line reads entry 0.
  ASSERT_EQ(EntreesSauvegarde(Document()).size(), 1u);
  EXPECT_EQ(EntreesSauvegarde(Document())[0].Source, "Ventes");

  ClasseurSauve sauve = Sauver();
  EXPECT_EQ(sauve.Etats["zr_Ventes"], "veryHidden");
  EXPECT_EQ(sauve.Etats["Ventes"], "visible");
  EXPECT_NE(sauve.Proprietes.find("zr_Ventes:Ventes"), std::string::npos);
  // The copy brings no twin of the sheet's names.
  EXPECT_EQ(sauve.Noms,
            (std::map<std::string, std::string>{{"Total", "Ventes!$B$2"}, {"Ventes!Local", "Ventes!$C$3"}}));
  EXPECT_EQ(sauve.Lecteur.Commentaires("zr_Ventes").at("C3"), "Note");

  // Reopened, the backup is still known as one.
  const std::string fichier = (DossierTest() / ("classeur" + std::to_string(FCopies) + ".xlsx")).string();
  // Driver and document both go before the reopening, so what follows can only come from the file.
  // FFichier still names the first workbook, hence only the driver is asked from here on.
  FTableur->SeDeconnecter();
  FermerTousLesDocuments();
  FTableur = std::make_unique<TzrTableurXL>(nullptr);
  FTableur->SeConnecter(false, false, fichier, 0);
  StringList noms;
  FTableur->RemplirFeuilleNomList(noms);
  EXPECT_EQ(noms.Lignes(), (std::vector<std::string>{"Ventes", "Feuil2"}));
  StringList zones, types;
  FTableur->RecupererZoneList(zones, types);
  // Only the workbook's name is listed; Local, which belongs to the sheet, is not.
  EXPECT_EQ(zones.Lignes(), (std::vector<std::string>{"Total"}));
}

TEST_F(ClasseurXLTest, SheetsSharingTheirFirst28CharactersCancelToTheirOwnBackup) {
  SauvegardesActives actives;
  // Each name has 30 characters, and "zr_" would make 33, past the 31 a sheet name may have. Cut
  // to 28 characters, both give the backup name "zr_Ventes mensuelles region Nor", which therefore
  // cannot tell which of them was saved.
  const std::string a = "Ventes mensuelles region NordA", b = "Ventes mensuelles region NordB";
  Connecter({a, b});
  Ecrire(a, 1, 1, "a");
  Ecrire(b, 1, 1, "b1");
  FTableur->SauvegarderFeuille(FTableur->GetFeuille(b).get(), false);
  Ecrire(b, 1, 1, "b2");
  // The call receives neither workbook nor sheet. Going by the shortened name could pick a, the
  // first sheet that fits, and lose its contents.
  TzrTableur::ClassAnnuler();
  EXPECT_EQ(Lire(a, 1, 1), "a");
  EXPECT_EQ(Lire(b, 1, 1), "b1");
  // The backup is still there after the cancel, behind the restored sheet.
  EXPECT_EQ(Ordre(), (std::vector<std::string>{a, b, "zr_Ventes mensuelles region Nor"}));
  EXPECT_TRUE(IsVisible(a));
  EXPECT_TRUE(IsVisible(b));
}

TEST_F(ClasseurXLTest, CancelMovesTheSheetsOwnNamesAndRemovesBrokenOnes) {
  SauvegardesActives actives;
  Connecter({"Ventes", "Temp"});
  AjouterNom(Feuille("Ventes"), "Total", "$Ventes.$B$2:$C$4");
  AjouterNom(Document(), "Casse", "$Temp.$A$1");
  // Removing the sheet is what breaks Casse, so the name has to be added while Temp still exists.
  Document()->getSheets()->removeByName("Temp");
  FTableur->SelectionnerFeuille("Ventes", false);
  FTableur->SauvegarderFeuille(FTableur->GetFeuille("Ventes").get(), false);
  TzrTableur::ClassAnnuler();
  ClasseurSauve sauve = Sauver();
  // Comparing the whole map checks three things at once: Casse is gone, Total belongs to Ventes
  // again, and it points there and not to zr_Ventes.
  EXPECT_EQ(sauve.Noms, (std::map<std::string, std::string>{{"Ventes!Total", "Ventes!$B$2:$C$4"}}));
  EXPECT_EQ(sauve.Etats["zr_Ventes"], "veryHidden");
}

TEST_F(ClasseurXLTest, TheZoneListLeavesOutBackupsFiltersAndPrintAreasAndDropsBrokenNames) {
  SauvegardesActives actives;
  Connecter({"Feuil1", "Temp"});
  FTableur->SelectionnerFeuille("Feuil1", false);
  // The backup has to exist before SurSauvegarde can refer to zr_Feuil1.
  FTableur->SauvegarderFeuille(FTableur->GetFeuille("Feuil1").get(), false);
  AjouterNom(Document(), "Ventes", "$Feuil1.$A$1:$A$4");
  AjouterNom(Document(), "_FilterDatabase", "$Feuil1.$A$1:$B$4");
  AjouterNom(Document(), "Print_Area", "$Feuil1.$A$1:$B$4");
  AjouterNom(Document(), "SurSauvegarde", "$zr_Feuil1.$A$1");
  AjouterNom(Document(), "Constante", "42");
  AjouterNom(Document(), "Casse", "$Temp.$A$1");
  AjouterNom(Document(), "Autre", "$Feuil1.$C$1");
  Document()->getSheets()->removeByName("Temp");
  StringList zones, types;
  // This call does more than read: it also deletes the broken name from the workbook. Constante
  // and SurSauvegarde are merely left out of the list and stay defined.
  FTableur->RecupererZoneList(zones, types);
  std::vector<std::string> attendus{"Autre", "Ventes"};
  std::vector<std::string> obtenus = zones.Lignes();
  // Sorted because the order of the list is not what is checked.
  std::sort(obtenus.begin(), obtenus.end());
  EXPECT_EQ(obtenus, attendus);
  auto noms = Noms(Document());
  EXPECT_FALSE(noms->hasByName("Casse"));
  EXPECT_TRUE(noms->hasByName("Constante"));
  EXPECT_TRUE(noms->hasByName("SurSauvegarde"));
}

TEST_F(ClasseurXLTest, ACancelThatCannotFindAVisibleSourceStopsBeforeSwappingIt) {
  SauvegardesActives actives;
  struct Cas {
    const char* nom;
    bool masquer;    // the user hid the source
    bool supprimer;  // the source is gone
  };
  for (const Cas& c : {Cas{"masquée", true, false}, Cas{"supprimée", false, true}}) {
    SCOPED_TRACE(c.nom);
    Connecter({"Feuil1", "Feuil2", "Feuil3"});
    Ecrire("Feuil1", 1, 1, "1a");
    Ecrire("Feuil3", 1, 1, "3a");
    FTableur->SauvegarderFeuille(FTableur->GetFeuille("Feuil1").get(), false);
    // Feuil1 is saved before Feuil3, so its backup is the one that stops the cancel while a
    // perfectly usable one is still waiting.
    FTableur->SauvegarderFeuille(FTableur->GetFeuille("Feuil3").get(), false);
    Ecrire("Feuil1", 1, 1, "1b");
    Ecrire("Feuil3", 1, 1, "3b");
    if (c.masquer) {
      Reference<css::beans::XPropertySet> p(Feuille("Feuil1"), UNO_QUERY_THROW);
      p->setPropertyValue("IsVisible", Any(false));
    }
    if (c.supprimer) Document()->getSheets()->removeByName("Feuil1");
    // Taken after the sheet was hidden or removed, so that a difference could only come from the
    // cancel.
    const auto avant = Ordre();
    TzrTableur::ClassAnnuler();
    // The first backup stops the cancel: neither it nor the later one is swapped.
    EXPECT_EQ(Ordre(), avant);
    EXPECT_FALSE(IsVisible("zr_Feuil1"));
    // Had the cancel gone on to the second backup, this cell would read "3a" again.
    EXPECT_EQ(Lire("Feuil3", 1, 1), "3b");
    // Each case leaves no open workbook to the next. After the last one TearDown disconnects a
    // second time, which its catch allows for.
    FTableur->SeDeconnecter();
    FermerTousLesDocuments();
  }
}

TEST_F(ClasseurXLTest, GetExcelFeuilleFindsASheetRegardlessOfCaseOrFails) {
  Connecter({"Ventes", "Feuil2"});
  EXPECT_EQ(
      DepuisOffice(Reference<css::container::XNamed>(FTableur->GetExcelFeuille("VENTES"), UNO_QUERY_THROW)->getName()),
      "Ventes");
  try {
    FTableur->GetExcelFeuille("Absente");
    // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
    FAIL() << "no such sheet";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_FeuilleInexistante, "Absente"));
  }
  // GetFeuille answers null for the unknown sheet where GetExcelFeuille throws.
  EXPECT_EQ(FTableur->GetFeuille("Absente"), nullptr);
}

TEST_F(ClasseurXLTest, ARangePictureIsAClearErrorHere) {
  Connecter({"Feuil1"});
  auto range = std::make_unique<TzrRangeXL>();
  // Row 1, column 1, two rows and two columns: A1:B2.
  range->SelectionnerRange(FTableur.get(), 1, 1, 2, 2, true);
  try {
    FTableur->ExporterLaRange(range.get());
    FAIL() << "no picture export";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_OperationTableurNonSupportee, "ExporterLaRange", "TzrTableurXL"));
  }
}

}  // namespace
}  // namespace vantelo::testing

namespace vantelo::testing {
namespace {

TEST_F(ClasseurXLTest, NamesOfASheetWithAQuoteAreRepointedWithTheQuoteDoubled) {
  SauvegardesActives actives;
  Connecter({"L'été", "Feuil2"});
  Ecrire("L'été", 2, 2, "10");
  FTableur->SelectionnerFeuille("L'été", false);
  auto cellule = std::make_unique<TzrRangeXL>();
  // The numbers are row, column, height and width: 2, 2, 1, 2 is B2:C2, the area the name has to
  // show at the end.
  cellule->SelectionnerRange(FTableur.get(), 2, 2, 1, 2, true);
  FTableur->CreerZone(cellule.get(), "Total");
  FTableur->SauvegarderFeuille(FTableur->GetFeuille("L'été").get(), false);
  Ecrire("L'été", 2, 2, "20");
  TzrTableur::ClassAnnuler();
  EXPECT_EQ(Lire("L'été", 2, 2), "10");
  ClasseurSauve sauve = Sauver();
  // A sheet name with a quote stands between quotes in a reference, its own quote doubled; left
  // single, it would end the name after the L.
  EXPECT_EQ(sauve.Noms, (std::map<std::string, std::string>{{"Total", "'L''été'!$B$2:$C$2"}}));
}

TEST_F(ClasseurXLTest, TheNativePdfHoldsEverySheet) {
  Connecter({"Feuil1", "Feuil2"});
  Ecrire("Feuil1", 1, 1, "Alpha");
  Ecrire("Feuil2", 1, 1, "Beta");
  const std::string pdf = (DossierTest() / "classeur.pdf").string();
  FTableur->ExcelExportPDFNatif(pdf);
  const std::string texte = (DossierTest() / "classeur.txt").string();
  // Needs the pdftotext program on the machine; without it the status is not 0 and the test stops
  // here. The quotes keep a path with spaces in one piece.
  ASSERT_EQ(std::system(("pdftotext '" + pdf + "' '" + texte + "'").c_str()), 0);
  std::ifstream entree(texte);
  const std::string contenu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  EXPECT_NE(contenu.find("Alpha"), std::string::npos);
  // Each word stands on one sheet only, so finding both shows that both sheets were exported.
  EXPECT_NE(contenu.find("Beta"), std::string::npos);
  // The workbook keeps its own file.
  EXPECT_EQ(FTableur->NomClasseur(), std::filesystem::path(FFichier).filename().string());
}

}  // namespace
}  // namespace vantelo::testing

namespace vantelo::testing {
namespace {

TEST_F(ClasseurXLTest, PrintingOnAPrinterTheOfficeDoesNotKnowIsAClearError) {
  Connecter({"Feuil1"});
  Ecrire("Feuil1", 1, 1, "Alpha");
  try {
    // Counts on the machine having no printer of this name. Falling back on another printer would
    // return normally and reach the FAIL.
    FTableur->Imprimer("Imprimante-essai");
    FAIL() << "printed elsewhere";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ImprimanteIntrouvable, "Imprimante-essai"));
  }
}

}  // namespace
}  // namespace vantelo::testing

namespace vantelo::testing {
namespace {

TEST_F(ClasseurXLTest, CommentLinesTheOfficeWouldCutAreStoredCompressedOrRefused) {
  Connecter({"Feuil1"});
  const std::string longue(20000, 'x');
  // A definition with a line the office would cut keeps every character, compressed.
  const std::string definition = "Vantelo5.9.0.0\nLargeur:1\nNote:" + longue + "\nHauteur:1\n";
  PoserCommentaire(Feuille("Feuil1"), 2, 2, definition);
  const std::string stocke = LireCommentaire(Feuille("Feuil1"), 2, 2);
  // A leading 'c' marks the compressed form; a plain definition starts with "Vantelo".
  EXPECT_EQ(stocke.front(), 'c');
  EXPECT_EQ(DecompresserCommentaireReport(stocke), definition);
  // Lines up to the office's limit stay as they are.
  const std::string courte = "Vantelo5.9.0.0\nNote:" + std::string(16000, 'y') + "\nFin:1";
  PoserCommentaire(Feuille("Feuil1"), 3, 2, courte);
  EXPECT_EQ(LireCommentaire(Feuille("Feuil1"), 3, 2), courte);
  // A plain note cannot be compressed: a clear error, the cell keeps no cut text.
  EXPECT_THROW(PoserCommentaire(Feuille("Feuil1"), 4, 2, longue), ExceptionDetail);
  EXPECT_EQ(LireCommentaire(Feuille("Feuil1"), 4, 2), "");
}

}  // namespace
}  // namespace vantelo::testing
