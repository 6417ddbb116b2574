// The office driver beyond the shared contract: versions, file formats, saving, freezing, range
// operations read back from the office and from the saved .xlsx, bad input and a dead office.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Processus.h"
#include "core/UserInteraction.h"
#include "core/ProjetRegistre.h"
#include "core/Registry.h"
#include "excel/Office.h"
#include "core/tests/support/TestSupport.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "model/objects/Masque.h"
#include "report/definition/FormatCellule.h"

namespace vantelo::testing {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Reads the whole file in binary mode, so signatures and CSV bytes come back unchanged. A file
// that cannot be opened gives an empty string rather than an exception, so a missing file shows up
// as a failed comparison in the caller.
std::string LireFichier(const std::string& aFichier) {
  std::ifstream entree(aFichier, std::ios::binary);
  // The extra parentheses around the first argument keep the compiler from reading this line as a
  // function declaration.
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

// A driver connected to a fresh workbook of sheets "Feuil1" and "Feuil2".
class TableurXLTest : public ::testing::Test {
 protected:
  // The order matters: the tableur and range classes are registered first, then the workbook is
  // created on disk, and the driver connects to it last, because SeConnecter needs a file that
  // exists.
  void SetUp() override {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    FFichier = CreerClasseurXlsx({"Feuil1", "Feuil2"});
    FTableur = std::make_unique<TzrTableurXL>(nullptr);
    FTableur->SeConnecter(false, false, FFichier, 0);
  }
  // A test may already have closed the workbook or killed the office, so a failed disconnection is
  // ignored here. Documents are then closed whatever happened, which keeps one test's workbook out
  // of the next. FTableur is null when SetUp stopped before creating it.
  void TearDown() override {
    if (FTableur) {
      try {
        FTableur->SeDeconnecter();
      } catch (const std::exception&) {
      }
    }
    FermerTousLesDocuments();
  }
  // Rows and columns count from 1, and the size defaults to a single cell. The final true starts a
  // new selection; tests that need several areas call SelectionnerRange again on the result with
  // false.
  std::unique_ptr<TzrRangeXL> Range(int aLigne, int aColonne, int aHauteur = 1, int aLargeur = 1) {
    auto range = std::make_unique<TzrRangeXL>();
    range->SelectionnerRange(FTableur.get(), aLigne, aColonne, aHauteur, aLargeur, true);
    return range;
  }
  // Goes to the office's own sheet rather than through the driver, so results are checked
  // independently. The office counts from 0 and takes the column first: the driver's row 5, column
  // 1 is getCellByPosition(0, 4).
  Reference<css::sheet::XSpreadsheet> Feuille(const std::string& aNom = "Feuil1") { return FeuilleDe(FFichier, aNom); }
  Reference<css::table::XTableRows> Lignes() {
    Reference<css::table::XColumnRowRange> lc(Feuille(), UNO_QUERY_THROW);
    return lc->getRows();
  }
  Reference<css::table::XTableColumns> Colonnes() {
    Reference<css::table::XColumnRowRange> lc(Feuille(), UNO_QUERY_THROW);
    return lc->getColumns();
  }
  // Saves the workbook to a new .xlsx and reads it back outside the office.
  LecteurXlsx Relire() {
    // The counter gives each copy its own name, so a test can call this twice and compare two
    // states without overwriting the first file.
    std::string copie = (DossierTest() / ("relu" + std::to_string(++FCopies) + ".xlsx")).string();
    // Saving in a workbook format also makes the copy the driver's current file, so NomClasseur
    // changes after this call.
    FTableur->SauverClasseur(copie, eTableur);
    return LecteurXlsx(copie);
  }

  std::string FFichier;
  std::unique_ptr<TzrTableurXL> FTableur;
  int FCopies = 0;
};

// ---- The Part tables as data ------------------------------------------------------------------

TEST(TableurXLVersion, ThresholdsFollowTheVersionText) {
  struct Cas {
    const char* version;
    bool v2003, v2007, v2010, v2016, v2002;
  };
  // The "9.0" row shows that versions are compared as numbers: compared as text, "9.0" would rank
  // above "16.0". "11.0" passes the 2003 threshold but not the 2007 one, and "14.0" passes 2010
  // but not 2016.
  const Cas cas[] = {
      {"16.0", true, true, true, true, false},
      {"11.0", true, false, false, false, false},
      {"9.0", false, false, false, false, true},
      {"14.0", true, true, true, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(TzrTableurXL::ClassIsExcel2003OuSuperieur(c.version), c.v2003);
    EXPECT_EQ(TzrTableurXL::ClassIsExcel2007OuSuperieur(c.version), c.v2007);
    EXPECT_EQ(TzrTableurXL::ClassIsExcel2010OuSuperieur(c.version), c.v2010);
    EXPECT_EQ(TzrTableurXL::ClassIsExcel2016OuSuperieur(c.version), c.v2016);
    EXPECT_EQ(TzrTableurXL::ClassIsExcel2002OuInferieur(c.version), c.v2002);
  }
  // A text that is no number: false for the two-character tests, the conversion error for the
  // others.
  for (const char* version : {"", "abc"}) {
    SCOPED_TRACE(version);
    EXPECT_FALSE(TzrTableurXL::ClassIsExcel2007OuSuperieur(version));
    EXPECT_FALSE(TzrTableurXL::ClassIsExcel2016OuSuperieur(version));
    for (auto test : {&TzrTableurXL::ClassIsExcel2003OuSuperieur, &TzrTableurXL::ClassIsExcel2002OuInferieur}) {
      try {
        test(version);
        // Reached when the call returns without throwing. Without it, a missing exception would
        // let the test pass unnoticed. The other try blocks in these tests use the same pattern.
        ADD_FAILURE() << "converted";
      } catch (const ExceptionDetail& e) {
        EXPECT_EQ(e.Message(), Msg(strrs_EntierIncorrect, version));
      }
    }
  }
}

TEST(TableurXLVersion, FileFormatsByKindExtensionAndVersion) {
  struct Cas {
    const char* fichier;
    TFormatExportType format;
    const char* version;
    int numero;
    const char* filtre;
  };
  // For eTableur both the extension and the version count: .xlsx gives 51 under "16.0" but -4143
  // under "11.0". The extension is matched without regard to case, as "Report.XLSM" shows. The
  // .xlsb row has a number, yet SauverClasseur refuses to save in that format.
  const Cas cas[] = {
      {"r.xlsx", eTableur, "16.0", 51, "Calc MS Excel 2007 XML"},
      {"Report.XLSM", eTableur, "14.0", 52, "Calc MS Excel 2007 VBA XML"},
      {"report.xls", eTableur, "14.0", 56, "MS Excel 97"},
      {"report.xlsb", eTableur, "16.0", 50, ""},
      {"report.xlsx", eTableur, "11.0", -4143, "MS Excel 97"},
      {"r.htm", eHTML, "16.0", 44, "HTML (StarCalc)"},
      {"r.csv", eCSV, "16.0", 6, "Text - txt - csv (StarCalc)"},
      {"r.mht", eMHT, "16.0", 45, "HTML (StarCalc)"},
      {"r.pdf", ePDF, "16.0", 57, "calc_pdf_Export"},
      {"r", eSansExtension, "16.0", 0, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    auto format = TzrTableurXL::ClassFormatFichier(c.fichier, c.format, c.version);
    EXPECT_EQ(format.Numero, c.numero);
    EXPECT_EQ(format.Filtre, c.filtre);
  }
}

// ---- Connection, freezing, saving -------------------------------------------------------------

TEST_F(TableurXLTest, TheDriverWritesTheCurrentFileLevel) {
  // This is the file level the driver claims, and the choice of format numbers depends on it. The
  // real office has its own version text, checked below just for being present, so the test does
  // not depend on the installed release.
  EXPECT_EQ(FTableur->xlVersion(), "16.0");
  EXPECT_TRUE(FTableur->xlApplication().is());
  EXPECT_FALSE(OfficeProcess::Instance().VersionOffice().empty());
}

TEST_F(TableurXLTest, FreezingTurnsCalculationOffAndTheFirstStateIsRestored) {
  Reference<css::sheet::XCalculatable> calcul(DocumentOuvert(FFichier), UNO_QUERY_THROW);
  // Freezing must start from automatic calculation; otherwise the restored state checked at the
  // end would prove nothing.
  ASSERT_TRUE(calcul->isAutomaticCalculationEnabled());
  FTableur->Figer();
  EXPECT_TRUE(FTableur->IsFiged());
  EXPECT_FALSE(calcul->isAutomaticCalculationEnabled());
  auto cle = ClassOuvrirRegistreParametre(false, false, HKEY_CURRENT_USER);
  ASSERT_NE(cle, nullptr);
  // The state found before freezing is kept as text in the user's registry parameters, outside the
  // driver object. This is the value recorded while calculation was automatic.
  EXPECT_EQ(cle->ReadString("Calculation"), "-4105");
  // A second freeze keeps the first state.
  FTableur->Figer();
  // The second Figer ran with calculation already off. Had it recorded that state, this value
  // would differ and Defiger would leave the workbook without automatic calculation.
  cle = ClassOuvrirRegistreParametre(false, false, HKEY_CURRENT_USER);
  EXPECT_EQ(cle->ReadString("Calculation"), "-4105");
  FTableur->Defiger();
  EXPECT_FALSE(FTableur->IsFiged());
  EXPECT_TRUE(calcul->isAutomaticCalculationEnabled());
  cle = ClassOuvrirRegistreParametre(false, false, HKEY_CURRENT_USER);
  // Passes whether the whole key has gone or just the value. A value left behind would look like a
  // freeze that is still waiting to be undone.
  EXPECT_FALSE(cle && cle->ValueExists("Calculation"));
}

TEST_F(TableurXLTest, FreezingSwitchesTheOfficesRecoveryCopiesOffAndBack) {
  // Recovery copies are a setting of the office, not of the workbook, so an earlier test could
  // have left them off. The assertion stops here in that case, since the recorded 1 and the final
  // state would then mean nothing.
  ASSERT_TRUE(TzrReportXP::IsAutoRecoverActif());
  FTableur->Figer();
  EXPECT_FALSE(TzrReportXP::IsAutoRecoverActif());
  auto cle = ClassOuvrirRegistreParametre(false, false, HKEY_CURRENT_USER);
  ASSERT_NE(cle, nullptr);
  // The earlier state is recorded as an integer, 1 for on, next to the calculation state and with
  // the same life: written by Figer and removed by Defiger.
  EXPECT_EQ(cle->ReadInteger("AutoRecover"), 1);
  FTableur->Defiger();
  EXPECT_TRUE(TzrReportXP::IsAutoRecoverActif());
  cle = ClassOuvrirRegistreParametre(false, false, HKEY_CURRENT_USER);
  EXPECT_FALSE(cle && cle->ValueExists("AutoRecover"));
}

TEST_F(TableurXLTest, BackupSheetsAreTheHiddenListedZrSheets) {
  auto document = DocumentOuvert(FFichier);
  auto feuilles = document->getSheets();
  struct Cas {
    const char* nom;
    bool visible;
    bool listee;
    bool supprimee;
  };
  // A sheet is deleted when three conditions hold together: a zr_ prefix in either case, hidden,
  // and listed. The last three rows each break one of them: zr_Y is visible, zr_Z is not listed
  // and Autre lacks the prefix.
  const Cas cas[] = {
      {"zr_Feuil1", false, true, true}, {"ZR_X", false, true, true},  {"zr_Y", true, true, false},
      {"zr_Z", false, false, false},    {"Autre", false, true, false},
  };
  std::vector<std::string> liste;
  for (const auto& c : cas) {
    // Position 2 is just after Feuil1 and Feuil2, so each new sheet lands in front of those
    // inserted before it. The checks go by name and do not depend on this order.
    feuilles->insertNewByName(VersOffice(c.nom), 2);
    Reference<css::beans::XPropertySet> p(feuilles->getByName(VersOffice(c.nom)), UNO_QUERY_THROW);
    p->setPropertyValue("IsVisible", css::uno::Any(c.visible));
    if (c.listee) liste.push_back(c.nom);
  }
  DefinirFeuillesSauvegarde(document, liste);
  // The list is kept in the saved file.
  LecteurXlsx xlsx = Relire();
  // The names are joined by "/" in the order given, inside the file's custom properties. zr_Z is
  // absent from the text because it was not listed.
  EXPECT_NE(xlsx.Partie("docProps/custom.xml").find("zr_Feuil1/ZR_X/zr_Y/Autre"), std::string::npos);
  FTableur->SupprimerSheetSauvegarde(nullptr);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(feuilles->hasByName(VersOffice(c.nom)), !c.supprimee);
  }
  // Deleted sheets also leave the list, while the listed sheets that were kept stay in their
  // original order.
  EXPECT_EQ(FeuillesSauvegarde(document), (std::vector<std::string>{"zr_Y", "Autre"}));
}

TEST_F(TableurXLTest, ForcerCalculRecalculatesWhileFrozen) {
  Range(1, 1)->AffecterFormule("2", false);
  Range(1, 2)->AffecterFormule("=A1*10", false);
  // B1 holds 20 at this point. With calculation off, changing A1 to 3 does not refresh B1 by
  // itself, so the 30 expected below has to come from ForcerCalcul.
  FTableur->Figer();
  Range(1, 1)->AffecterFormule("3", false);
  FTableur->ForcerCalcul();
  EXPECT_EQ(Feuille()->getCellByPosition(1, 0)->getValue(), 30);
  FTableur->Defiger();
}

TEST_F(TableurXLTest, SauverClasseurWritesEveryFormatOrSaysWhyNot) {
  Range(1, 1)->AffecterFormule("Région", false);
  Range(2, 1)->AffecterFormule("12.5", false);
  // The test does not create this folder, so the first save must also make the missing directory.
  const auto dossier = DossierTest() / "formats";
  struct Cas {
    const char* nom;
    TFormatExportType format;
    const char* debut;  // the file's first bytes
  };
  // The order counts: c.xls is the last workbook format saved and the exports come after it. That
  // is why NomClasseur is expected to be "c.xls" at the end rather than "g.mht".
  const Cas cas[] = {
      {"a.xlsx", eTableur, "PK"},  {"b.xlsm", eTableur, "PK"},   {"c.xls", eTableur, "\xD0\xCF\x11\xE0"},
      {"d.pdf", ePDF, "%PDF"},     {"e.csv", eCSV, "Région"},    {"f.htm", eHTML, ""},
      {"g.mht", eMHT, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string fichier = (dossier / c.nom).string();
    FTableur->SauverClasseur(fichier, c.format);
    std::string contenu = LireFichier(fichier);
    ASSERT_FALSE(contenu.empty());
    // Compares as many bytes as the expected start holds. These signatures show that the content
    // really has the requested format and not just its extension.
    EXPECT_EQ(contenu.substr(0, std::strlen(c.debut)), c.debut);
  }
  EXPECT_NE(LireFichier((dossier / "e.csv").string()).find("12.5"), std::string::npos);
  std::string mht = LireFichier((dossier / "g.mht").string());
  EXPECT_NE(mht.find("multipart/related"), std::string::npos);
  // The page inside the archive is named after the file, with .html in place of .mht.
  EXPECT_NE(mht.find("Content-Location: g.html"), std::string::npos);
  // The exports leave the workbook what it is; the workbook formats make it that file.
  EXPECT_EQ(FTableur->NomClasseur(), "c.xls");
  // Nothing is written without a format, or in a format the office cannot write.
  for (auto [nom, format] : {std::pair{"h", eSansExtension}, {"i.xlsb", eTableur}}) {
    SCOPED_TRACE(nom);
    std::string fichier = (dossier / nom).string();
    try {
      FTableur->SauverClasseur(fichier, format);
      ADD_FAILURE() << "saved";
    } catch (const ExceptionDetail& e) {
      // The message names the target file and the detail carries the reason, so both parts must be
      // filled in.
      EXPECT_EQ(e.Message(), Msg(strrs_ErrEnregistrementClasseur, fichier));
      EXPECT_FALSE(e.Detail().empty());
    }
    // A refused save must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(fichier));
  }
}

// A save prompt that answers with a chosen file name.
class InvitePrenomme : public HeadlessUserInteraction {
 public:
  explicit InvitePrenomme(std::optional<std::string> aReponse) : FReponse(std::move(aReponse)) {}
  // Keeps the request so that the test can check what the driver asked for, then answers at once
  // without any dialog. An empty optional stands for a prompt the user cancelled.
  std::optional<std::string> EnregistrerFichier(const FileDialogRequest& aDemande) override {
    FDemande = aDemande;
    return FReponse;
  }
  std::optional<std::string> FReponse;
  FileDialogRequest FDemande;
};

TEST_F(TableurXLTest, OuvrirEnregistrerSousSavesUnderTheNameChosen) {
  const std::string choisi = (DossierTest() / "choisi.xlsx").string();
  auto invite = std::make_shared<InvitePrenomme>(choisi);
  // The interaction object is shared by the whole program, so the previous one is kept and put
  // back at the end of the test.
  auto avant = SetUserInteraction(invite);
  FTableur->OuvrirEnregistrerSous();
  // The default extension offered follows the open workbook, which is an .xlsx here.
  EXPECT_EQ(invite->FDemande.extensionDefaut, "xlsx");
  EXPECT_EQ(LireFichier(choisi).substr(0, 2), "PK");
  EXPECT_EQ(FTableur->NomClasseur(), "choisi.xlsx");
  // A prompt left without a name saves nothing.
  invite->FReponse.reset();
  // The file from the first save is removed so that its absence after the second call proves that
  // nothing was written.
  std::filesystem::remove(choisi);
  FTableur->OuvrirEnregistrerSous();
  EXPECT_FALSE(std::filesystem::exists(choisi));
  SetUserInteraction(avant);
}

TEST_F(TableurXLTest, SavingIntoAnUnwritableFolderIsAClearError) {
  const auto dossier = DossierTest() / "lecture-seule";
  std::filesystem::create_directories(dossier);
  // Read and execute allow the folder to be entered and listed, but no file can be created in it.
  std::filesystem::permissions(dossier, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::string fichier = (dossier / "x.xlsx").string();
  // An account such as root can write despite the permissions, and the save would then succeed.
  // The test is skipped in that case instead of failing.
  if (::access(dossier.c_str(), W_OK) == 0) GTEST_SKIP() << "the test runs with rights over every folder";
  EXPECT_THROW(FTableur->SauverClasseur(fichier, eTableur), ExceptionDetail);
  std::filesystem::permissions(dossier, std::filesystem::perms::owner_all);
}

TEST_F(TableurXLTest, FermerFichierSavesAndClosesTheWorkbook) {
  Range(3, 3)->AffecterFormule("gardé", false);
  FTableur->FermerFichier(true, false);
  // The document must be gone from the office; otherwise the second connection could find the text
  // in memory and say nothing about the file on disk.
  EXPECT_FALSE(DocumentOuvert(FFichier).is());
  FTableur = std::make_unique<TzrTableurXL>(nullptr);
  FTableur->SeConnecter(false, false, FFichier, 0);
  EXPECT_EQ(LireCommentaire(Feuille(), 3, 3), "");
  // Row 3, column 3 for the driver is position (2, 2) for the office.
  Reference<css::text::XTextRange> texte(Feuille()->getCellByPosition(2, 2), UNO_QUERY_THROW);
  EXPECT_EQ(DepuisOffice(texte->getString()), "gardé");
}

// ---- Range operations, read back from the document and from the saved file --------------------

TEST_F(TableurXLTest, FormulasAreReadInTheSpreadsheetProgramsSyntaxAndFilledOverTheArea) {
  // Puts 1, 2 and 3 in A1:A3, the values behind the results expected below.
  for (int ligne = 1; ligne <= 3; ++ligne) Range(ligne, 1)->AffecterFormule(std::to_string(ligne), false);
  // The formula is written for B1, the first cell of B1:C3, and shifts with each cell. In C3, one
  // column right and two rows down, A1 becomes B3; in B3 it becomes A3, giving 3*2 = 6.
  Range(1, 2, 3, 2)->AffecterFormule("=IF(A1>1,A1*2,\"petit\")", false);
  Range(5, 1)->AffecterFormule("=SUM(A1:A3,10)", false);
  auto document = DocumentOuvert(FFichier);
  EXPECT_EQ(FormuleExcel(document, Feuille(), 3, 3), "=IF(B3>1,B3*2,\"petit\")");
  EXPECT_EQ(FormuleExcel(document, Feuille(), 5, 1), "=SUM(A1:A3,10)");
  // 1 + 2 + 3 + 10 = 16, which shows that the comma was taken as an argument separator.
  EXPECT_EQ(Feuille()->getCellByPosition(0, 4)->getValue(), 16);
  EXPECT_EQ(Feuille()->getCellByPosition(1, 2)->getValue(), 6);
  // A formula the office refuses is an error naming it, and the cell stays empty.
  for (const char* fausse : {"=1+*2", "=SUM(A1;;)"}) {
    SCOPED_TRACE(fausse);
    try {
      Range(7, 1)->AffecterFormule(fausse, false);
      ADD_FAILURE() << "accepted";
    } catch (const ExceptionDetail& e) {
      EXPECT_NE(e.Message().find(fausse), std::string::npos) << e.Message();
    }
    // Position (0, 6) is A7, the cell just refused. It must hold neither the rejected text nor an
    // error value.
    EXPECT_EQ(Feuille()->getCellByPosition(0, 6)->getType(), css::table::CellContentType_EMPTY);
  }
}

TEST_F(TableurXLTest, FormulasInR1C1AreReadFromEachAreasFirstCellAndFilledOverTheArea) {
  for (int ligne = 1; ligne <= 3; ++ligne) Range(ligne, 1)->AffecterFormule(std::to_string(ligne), false);
  // Relative references, over one area and over a second area added to the same range.
  auto relatif = Range(1, 2, 3, 1);
  // The final false adds E2:E3 to the range that already holds B1:B3. One AffecterFormule call
  // then covers both areas, and RC[-1] is read afresh from the first cell of each: A1 from B1, but
  // D2 from E2.
  relatif->SelectionnerRange(FTableur.get(), 2, 5, 2, 1, false);
  relatif->AffecterFormule("=RC[-1]*10", false);
  // Absolute references, and a mix of both kinds.
  Range(1, 3, 2, 1)->AffecterFormule("=SUM(R1C1:R3C1)", false);
  // From D2, R[-1]C1 is row 1 with column A fixed, and RC[-2] is B2, so the formula reads =$A1+B2,
  // that is 1 + 20 = 21. In D3 it becomes =$A2+B3, 2 + 30 = 32. E2 and E3 then show 210 and 320.
  Range(2, 4, 2, 1)->AffecterFormule("=R[-1]C1+RC[-2]", false);
  auto document = DocumentOuvert(FFichier);
  struct Attendu {
    int Ligne, Colonne;
    const char* Formule;
    double Valeur;
  };
  for (const Attendu& a : {Attendu{1, 2, "=A1*10", 10}, Attendu{3, 2, "=A3*10", 30},
                           Attendu{2, 5, "=D2*10", 210}, Attendu{3, 5, "=D3*10", 320},
                           Attendu{1, 3, "=SUM($A$1:$A$3)", 6}, Attendu{2, 3, "=SUM($A$1:$A$3)", 6},
                           Attendu{2, 4, "=$A1+B2", 21}, Attendu{3, 4, "=$A2+B3", 32}}) {
    SCOPED_TRACE(std::to_string(a.Ligne) + "," + std::to_string(a.Colonne));
    EXPECT_EQ(FormuleExcel(document, Feuille(), a.Ligne, a.Colonne), a.Formule);
    EXPECT_EQ(Feuille()->getCellByPosition(a.Colonne - 1, a.Ligne - 1)->getValue(), a.Valeur);
  }
  // D1 lies just above the area D2:D3. It must stay empty, since the fill starts at the area's own
  // first cell and not at row 1.
  EXPECT_EQ(Feuille()->getCellByPosition(3, 0)->getType(), css::table::CellContentType_EMPTY);
  // A name neither syntax knows stays the A1 reading: the office's unknown-name value, as before.
  Range(6, 1)->AffecterFormule("=inconnu+1", false);
  EXPECT_EQ(Feuille()->getCellByPosition(0, 5)->getError(), 525);
  // A text that is wrong in both syntaxes is still refused.
  EXPECT_THROW(Range(7, 1)->AffecterFormule("=R1C1+*2", false), ExceptionDetail);
}

TEST_F(TableurXLTest, ThousandFormulaCellsAreOneParseAndOneFillPerArea) {
  // The counters are shared between tests, so they are cleared just before the call being
  // measured.
  RemettreCompteursXL();
  Range(1, 1, 1000, 1)->AffecterFormule("=ROW()*2", false);
  EXPECT_EQ(Feuille()->getCellByPosition(0, 999)->getValue(), 2000);
  // Writing cell by cell would take at least 1000 calls. The limit leaves room for a fixed number
  // of calls per area, whatever the number of rows.
  EXPECT_LE(CompteurAppelsXL(RangeCall::AffecterFormule), 12u);
}

TEST_F(TableurXLTest, MergesAndOutlineLevelsSurviveTheSavedFile) {
  Range(2, 2, 2, 3)->Merger(FTableur.get());
  // Rows 2 to 5 get one outline level, and the next call adds a second one to rows 3 and 4. Row 2
  // therefore ends at level 1, row 3 at level 2 and row 6 at 0.
  Range(2, 1, 4, 1)->DrillUp(true);
  Range(3, 1, 2, 1)->DrillUp(true);
  // With false the grouping applies to columns, here 5 and 6. NiveauPlan takes the same flag to
  // choose between rows and columns.
  Range(1, 5, 1, 2)->DrillUp(false);
  LecteurXlsx xlsx = Relire();
  EXPECT_EQ(xlsx.Fusions("Feuil1"), std::vector<std::string>{"B2:D3"});
  EXPECT_EQ(xlsx.NiveauPlan("Feuil1", true, 2), 1);
  EXPECT_EQ(xlsx.NiveauPlan("Feuil1", true, 3), 2);
  EXPECT_EQ(xlsx.NiveauPlan("Feuil1", true, 6), 0);
  EXPECT_EQ(xlsx.NiveauPlan("Feuil1", false, 6), 1);
}

TEST_F(TableurXLTest, FermerDrillClosesLevelByLevelToTheFirst) {
  // Three levels over rows 2-7; closing them leaves the first level's rows shown.
  Range(2, 1, 6, 1)->DrillUp(true);
  Range(3, 1, 4, 1)->DrillUp(true);
  Range(4, 1, 2, 1)->DrillUp(true);
  struct Cas {
    int count;
    std::vector<int> cachees;
  };
  Range(2, 1, 6, 1)->FermerDrill(true, 1);  // below 2: nothing
  for (int ligne = 2; ligne <= 7; ++ligne) {
    Reference<css::beans::XPropertySet> p(Lignes()->getByIndex(ligne - 1), UNO_QUERY_THROW);
    EXPECT_TRUE(p->getPropertyValue("IsVisible").get<bool>()) << ligne;
  }
  // Starting from level 3, rows 4 and 5 are closed, then rows 3 to 6. Rows 2 and 7 belong to the
  // first level alone and stay visible.
  Range(2, 1, 6, 1)->FermerDrill(true, 3);
  // Row 8 lies outside the outline and shows that the closing does not spill past the range.
  const bool attendu[] = {true, false, false, false, false, true, true};  // rows 2..8
  for (int ligne = 2; ligne <= 8; ++ligne) {
    Reference<css::beans::XPropertySet> p(Lignes()->getByIndex(ligne - 1), UNO_QUERY_THROW);
    EXPECT_EQ(p->getPropertyValue("IsVisible").get<bool>(), attendu[ligne - 2]) << ligne;
  }
}

TEST_F(TableurXLTest, BordersKeepAHeavierOuterEdgeWhenAllSixAreSet) {
  // Builds a format that sets the four outer and two inner edges to the same thickness, the case
  // in which the heavier outer edge is kept.
  auto format = [](TEpaisseurBordureType aEpaisseur) {
    auto f = std::make_unique<TzrFormatCellule>();
    f->IsBordureActive = true;
    f->BordureHaut = f->BordureBas = f->BordureGauche = f->BordureDroite = aEpaisseur;
    f->BordureInterneHorizontal = f->BordureInterneVertical = aEpaisseur;
    return f;
  };
  struct Cas {
    TEpaisseurBordureType avant, demande;
    const char* attendu;
  };
  // The expected outer edge is the heavier of the two thicknesses, whichever was applied first:
  // thin then thick gives thick, and so does thick then thin.
  const Cas cas[] = {
      {epbFine, epbEpaisse, "thick"},   {epbEpaisse, epbFine, "thick"},   {epbMoyenne, epbFine, "medium"},
      {epbMoyenne, epbEpaisse, "thick"}, {epbFine, epbMoyenne, "medium"}, {epbEpaisse, epbMoyenne, "thick"},
  };
  int colonne = 1;
  for (const auto& c : cas) {
    auto range = Range(2, colonne, 2, 1);
    range->AffecterFormatALaRange(FTableur.get(), *format(c.avant), false, false, false);
    range->AffecterFormatALaRange(FTableur.get(), *format(c.demande), false, false, false);
    // Steps of two leave an empty column between the ranges, so that neighbouring cases do not
    // share an edge and affect each other's result.
    colonne += 2;
  }
  LecteurXlsx xlsx = Relire();
  colonne = 1;
  for (const auto& c : cas) {
    SCOPED_TRACE(colonne);
    // Each range is two rows high and one column wide. The top and left edges of its upper cell
    // are outer edges, while the top edge of its lower cell is the inner horizontal one.
    auto haut = xlsx.Style("Feuil1", AdresseCellule(2, colonne));
    EXPECT_EQ(haut.Haut, c.attendu);
    EXPECT_EQ(haut.Gauche, c.attendu);
    // The inner edge is always the one asked.
    auto bas = xlsx.Style("Feuil1", AdresseCellule(3, colonne));
    EXPECT_EQ(bas.Haut, c.demande == epbFine ? "thin" : c.demande == epbMoyenne ? "medium" : "thick");
    colonne += 2;
  }
}

TEST_F(TableurXLTest, AFormatOverScatteredRectanglesIsOneCallPerProperty) {
  TzrFormatCellule f;
  f.Police.Style = TzrPolice::fsGras;
  // Green has the same value whether red or blue comes first, so the same number can be compared
  // with the office's colour further down.
  f.CouleurFond = 0x00FF00;  // green
  auto range = std::make_unique<TzrRangeXL>();
  // The first pass starts the selection and the others add to it. The 50 cells lie on odd rows 1
  // to 99 and cycle through columns A to C, so no two of them touch: i = 2 gives row 5, column 3.
  for (int i = 0; i < 50; ++i) range->SelectionnerRange(FTableur.get(), 1 + 2 * i, 1 + i % 3, 1, 1, i == 0);
  RemettreCompteursXL();
  range->AffecterFormatALaRange(FTableur.get(), f, false, false, true);
  // One call per rectangle would already make 50, so the limit shows that the areas are formatted
  // together.
  EXPECT_LE(CompteurAppelsXL(RangeCall::AffecterFormatALaRange), 16u);
  Reference<css::beans::XPropertySet> cellule(Feuille()->getCellByPosition(2, 4), UNO_QUERY_THROW);  // C5: i = 2
  EXPECT_EQ(cellule->getPropertyValue("CellBackColor").get<sal_Int32>(), 0x00FF00);
  LecteurXlsx xlsx = Relire();
  EXPECT_TRUE(xlsx.Style("Feuil1", "C5").Gras);
  // C6 is in an untouched row between two rectangles, so bold there would mean that the format was
  // applied to an enclosing block.
  EXPECT_FALSE(xlsx.Style("Feuil1", "C6").Gras);
}

TEST_F(TableurXLTest, MasksGoInAsTheNativeCode) {
  struct Cas {
    const char* natif;
    const char* local;  // what a French user sees; never written into the cell
  };
  const Cas cas[] = {{"#,##0.00", "# ##0,00"}, {"0.00%", "0,00%"}, {"m/d/yyyy", "jj/mm/aaaa"}, {"@", "@"}};
  int ligne = 1;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.natif);
    TzrMasque masque(c.natif, c.local);
    Range(ligne, 1)->AffecterMasque(FTableur.get(), masque);
    Reference<css::beans::XPropertySet> cellule(Feuille()->getCellByPosition(0, ligne - 1), UNO_QUERY_THROW);
    // The office returns date codes in capitals, hence the separate expectation for the date mask;
    // the other codes come back as given.
    EXPECT_EQ(CodeFormatNombre(DocumentOuvert(FFichier), cellule->getPropertyValue("NumberFormat").get<sal_Int32>()),
              std::string(c.natif) == "m/d/yyyy" ? "M/D/YYYY" : c.natif);
    ++ligne;
  }
  LecteurXlsx xlsx = Relire();
  EXPECT_EQ(xlsx.Style("Feuil1", "A1").FormatNombre, "#,##0.00");
  EXPECT_EQ(xlsx.Style("Feuil1", "A2").FormatNombre, "0.00%");
  // A mask the office refuses leaves the cell's format as it was.
  TzrMasque faux("0.00[", "0.00[");
  // The refusal raises no exception: the call returns and the earlier mask stays in place, which
  // the second saved copy confirms.
  Range(1, 1)->AffecterMasque(FTableur.get(), faux);
  EXPECT_EQ(Relire().Style("Feuil1", "A1").FormatNombre, "#,##0.00");
}

TEST_F(TableurXLTest, LongCommentsWithAccentsRoundTrip) {
  // size() counts bytes and not characters, so accented letters weigh more than one. The text ends
  // a little above 30000 bytes, on a whole line.
  std::string texte;
  while (texte.size() < 30000) texte += "Définition é à ç ü — ligne\n";
  texte.pop_back();  // the office drops a trailing line feed
  auto range = Range(4, 2);
  TzrRangeXL::AjouterCommentaire(*range, texte, false);
  EXPECT_EQ(range->GetCommentaire(), texte);
  auto commentaires = Relire().Commentaires("Feuil1");
  ASSERT_EQ(commentaires.count("B4"), 1u);
  std::string relu = commentaires["B4"];
  // Line ends may be stored with carriage returns in the saved file. They are removed so that the
  // comparison concerns the text itself.
  std::erase(relu, '\r');
  EXPECT_EQ(relu, texte);
}

TEST_F(TableurXLTest, ColumnWidthsAndRowHeightsAreCapped) {
  auto range = Range(1, 1, 2, 3);
  // Sizes are given in points. 52.5 is 10 times 5.25 and passes unchanged, while 300 times 5.25
  // goes over the limit and is brought down to 255 times 5.25.
  range->RedimensionnerColonnes({52.5, 300 * 5.25, 0});
  range->RedimensionnerLignes({30, 400});
  auto largeur = [&](int aColonne) {
    Reference<css::beans::XPropertySet> p(Colonnes()->getByIndex(aColonne - 1), UNO_QUERY_THROW);
    return p->getPropertyValue("Width").get<sal_Int32>();
  };
  auto hauteur = [&](int aLigne) {
    Reference<css::beans::XPropertySet> p(Lignes()->getByIndex(aLigne - 1), UNO_QUERY_THROW);
    return p->getPropertyValue("Height").get<sal_Int32>();
  };
  // The office measures in hundredths of a millimetre, and 72 points make 2540 of them: 52.5
  // points are about 1852. The margin of 2 absorbs rounding.
  EXPECT_NEAR(largeur(1), 10 * 5.25 * 2540 / 72, 2);
  EXPECT_NEAR(largeur(2), 255 * 5.25 * 2540 / 72, 2);
  EXPECT_NEAR(hauteur(1), 30 * 2540 / 72, 2);
  // A height of 400 points is capped at 255, about 8996 hundredths of a millimetre.
  EXPECT_NEAR(hauteur(2), 255 * 2540 / 72, 2);
}

TEST_F(TableurXLTest, AFormattedRangeIsExportedToPdfAndRenderedToPng) {
  TzrFormatCellule titre;
  titre.Police.Style = TzrPolice::fsGras;
  titre.Police.Taille = 14;
  titre.CouleurFond = 0x00CCFF;  // light orange
  titre.IsBordureActive = true;
  titre.BordureHaut = titre.BordureBas = titre.BordureGauche = titre.BordureDroite = epbEpaisse;
  titre.BordureInterneHorizontal = titre.BordureInterneVertical = epbFine;
  Range(2, 2)->AffecterFormule("Ventes par région", false);
  Range(3, 2)->AffecterFormule("Île-de-France", false);
  Range(3, 3)->AffecterFormule("1234.5", false);
  Range(4, 2)->AffecterFormule("Bretagne", false);
  Range(4, 3)->AffecterFormule("=C3*2", false);
  Range(2, 2, 1, 2)->Merger(FTableur.get());
  // Covers B2:C4, the merged title and the two data rows, so both outer and inner borders are
  // drawn.
  Range(2, 2, 3, 2)->AffecterFormatALaRange(FTableur.get(), titre, false, false, true);
  TzrMasque milliers("#,##0.00", "#,##0.00");
  // Applied to C3:C4, where 1234.5 and its double must appear in the PDF as 1,234.50 and 2,469.00.
  Range(3, 3, 2, 1)->AffecterMasque(FTableur.get(), milliers);
  Range(2, 2, 1, 2)->RedimensionnerColonnes({120, 80});

  // These outputs go to the artefacts folder instead of the test folder and are not deleted here,
  // so they can be looked at after the run.
  const std::filesystem::path dossier = VANTELO_DOSSIER_ARTEFACTS;
  std::filesystem::create_directories(dossier);
  const std::string pdf = (dossier / "plage-formatee.pdf").string();
  FTableur->ExcelExportPDFNatif(pdf);
  EXPECT_EQ(LireFichier(pdf).substr(0, 4), "%PDF");
  // The text as a PDF reader finds it, the masked numbers included.
  std::string texte;
  // The final "-" sends the text to standard output, where it is captured in texte. The pdftotext
  // and pdftoppm tools must be installed for this test to pass.
  ASSERT_TRUE(ExecuterCommandeConsole(std::vector<std::string>{"pdftotext", "-layout", pdf, "-"}, texte).IsComplete());
  for (const char* attendu : {"Ventes par région", "Île-de-France", "1,234.50", "2,469.00"}) {
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << " in " << texte;
  }
  std::string sortie;
  // With -singlefile, pdftoppm renders one page and adds no page number to the name, so the result
  // is exactly plage-formatee.png.
  auto rendu = ExecuterCommandeConsole(
      std::vector<std::string>{"pdftoppm", "-png", "-r", "80", "-singlefile", pdf, (dossier / "plage-formatee").string()},
      sortie);
  ASSERT_TRUE(rendu.IsComplete() && rendu.exitCode == 0) << sortie;
  EXPECT_EQ(LireFichier((dossier / "plage-formatee.png").string()).substr(0, 4), "\x89PNG");
}

// ---- Bad input --------------------------------------------------------------------------------

TEST_F(TableurXLTest, MissingAndUnreadableWorkbooksAreClearErrors) {
  FTableur->SeDeconnecter();
  auto autre = std::make_unique<TzrTableurXL>(nullptr);
  std::string absent = (DossierTest() / "absent.xlsx").string();
  try {
    autre->SeConnecter(false, false, absent, 0);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ClasseurIntrouvable, absent));
  }
  std::string illisible = (DossierTest() / "illisible.xlsx").string();
  // The temporary stream is closed at the end of this statement, so the content is on disk before
  // SeConnecter opens the file.
  std::ofstream(illisible) << "ceci n'est pas un classeur\x01\x02";
  EXPECT_THROW(autre->SeConnecter(false, false, illisible, 0), ExceptionDetail);
  // A failed connection must not leave the driver holding an application reference.
  EXPECT_FALSE(autre->xlApplication().is());
}

TEST_F(TableurXLTest, AWorkbookLockedByAnotherOfficeNamesItsHolder) {
  FTableur->SeDeconnecter();
  FermerTousLesDocuments();
  std::string fichier = CreerClasseurXlsx({"Feuil1"}, "verrouille.xlsx");
  // This is the name LibreOffice gives its lock files, next to the workbook, so writing it by hand
  // imitates another office holding the file.
  std::string verrou = (DossierTest() / ".~lock.verrouille.xlsx#").string();
  // The fields are separated by commas. The error message joins the second and third, user and
  // machine, with "@". The last field is the holder's profile folder, which is how a lock left by
  // one of our own offices is told from a foreign one further down.
  std::ofstream(verrou) << ",alice,poste-12,18.12.2026 10:00,file:///home/alice/.config/libreoffice/4;";
  auto autre = std::make_unique<TzrTableurXL>(nullptr);
  try {
    autre->SeConnecter(false, false, fichier, 0);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Message().find("alice@poste-12"), std::string::npos) << e.Message();
  }
  // Read-only opening goes ahead.
  autre->OuvrirLectureSeule(fichier);
  EXPECT_EQ(autre->NomFeuilleActive(), "Feuil1");
  autre->SeDeconnecter();
  FermerTousLesDocuments();
  // The lock of one of our own offices that has ended is stale: removed, and the workbook opens.
  std::ofstream(verrou, std::ios::trunc) << ",moi,ici,18.12.2026 10:00,file:///tmp/vantelo-office-aBcDeF;";
  autre->SeConnecter(false, false, fichier, 0);
  EXPECT_EQ(autre->NomFeuilleActive(), "Feuil1");
  autre->SeDeconnecter();
}

TEST_F(TableurXLTest, AProtectedWorkbookKeepsItsBackupSheetsWithAClearError) {
  auto document = DocumentOuvert(FFichier);
  document->getSheets()->insertNewByName("zr_Feuil1", 2);
  Reference<css::beans::XPropertySet> p(document->getSheets()->getByName("zr_Feuil1"), UNO_QUERY_THROW);
  p->setPropertyValue("IsVisible", css::uno::Any(false));
  // Prefix, hidden state and listing are now all met, so the sheet would be deleted if the
  // workbook were not protected.
  DefinirFeuillesSauvegarde(document, {"zr_Feuil1"});
  Reference<css::util::XProtectable> protection(document, UNO_QUERY_THROW);
  // Protecting the document locks its structure, which prevents sheets from being deleted even
  // though the cells can still be edited.
  protection->protect("secret");
  try {
    FTableur->SupprimerSheetSauvegarde(nullptr);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ErreurClasseurProtege));
  }
  EXPECT_TRUE(document->getSheets()->hasByName("zr_Feuil1"));
  protection->unprotect("secret");
}

TEST_F(TableurXLTest, SavingUnderAFileInPlaceOfAFolderIsAClearError) {
  std::string fichier = (DossierTest() / "pas-un-dossier").string();
  std::ofstream(fichier) << "x";
  // One part of the path is an ordinary file, so the parent folder can be neither used nor
  // created.
  std::string cible = fichier + "/r.xlsx";
  try {
    FTableur->SauverClasseur(cible, eTableur);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ErrEnregistrementClasseur, cible));
  }
}

TEST(TableurXLOffice, NoOfficeOrNoAnswerIsAClearErrorAndLeavesNoProcess) {
  // A running office would be reused and the program path set below would not be tried, so it is
  // stopped first.
  OfficeProcess::Instance().Arreter();
  ::setenv("VANTELO_OFFICE_PROGRAM", "/nonexistent/office/program", 1);
  try {
    OfficeProcess::Instance().Desktop();
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    // The message names the package to install, which helps more than a path that was not found.
    EXPECT_NE(e.Message().find("libreoffice-calc"), std::string::npos) << e.Message();
  }
  ::unsetenv("VANTELO_OFFICE_PROGRAM");
  EXPECT_EQ(OfficeProcess::Instance().Pid(), 0);
  // An office that does not answer within the deadline is stopped and reaped.
  try {
    // One millisecond is far too short for an office to start, so the deadline expires after the
    // process has been launched.
    OfficeProcess::Instance().Desktop(std::chrono::milliseconds(1));
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Detail().find("no answer"), std::string::npos) << e.Detail();
  }
  EXPECT_EQ(OfficeProcess::Instance().Pid(), 0);
  int statut = 0;
  // waitpid returns -1 when there are no children at all. A child still running would give 0, and
  // an ended one not yet collected would give its process id.
  EXPECT_EQ(::waitpid(-1, &statut, WNOHANG), -1);  // no child left, not even a zombie
  // A driver's connection then fails with the connection message.
  ::setenv("VANTELO_OFFICE_PROGRAM", "/nonexistent/office/program", 1);
  TzrTableurXL tableur(nullptr);
  std::string fichier = (DossierTest() / "jamais.xlsx").string();
  // The file must exist, or the connection would fail earlier with the missing workbook message.
  // Its content does not matter, as no office starts to read it.
  std::ofstream(fichier) << "x";
  try {
    tableur.SeConnecter(false, false, fichier, 0);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ImpSeConnecterAXL));
  }
  ::unsetenv("VANTELO_OFFICE_PROGRAM");
  // Shows that earlier failures do not block a later start, and leaves a running office for the
  // tests that follow.
  EXPECT_TRUE(OfficeProcess::Instance().Desktop().is());
}

TEST(TableurXLOffice, BuilderWithoutARunningOfficeConnectsNothing) {
  OfficeProcess::Instance().Arreter();
  // The product type is global to the program, so it is saved here and restored at the end.
  const TProduitType avant = GetProduitType();
  SetProduitType(pBuilder);
  TzrTableurXL tableur(nullptr);
  // With no office running, the builder's connection returns without an exception, without
  // freezing anything and without starting a process, as the next three checks confirm.
  tableur.SeConnecter(true, false, "", 0);
  EXPECT_FALSE(tableur.xlApplication().is());
  EXPECT_FALSE(tableur.IsFiged());
  EXPECT_EQ(OfficeProcess::Instance().Pid(), 0);
  SetProduitType(avant);
}

// ---- A dead office ----------------------------------------------------------------------------

TEST_F(TableurXLTest, AnOfficeKilledMidCallIsReportedAndTheNextConnectionStartsANewOne) {
  pid_t pid = OfficeProcess::Instance().Pid();
  ASSERT_GT(pid, 0);
  auto range = Range(1, 1, 20, 20);
  // These two are read by the main thread while the other one writes them, hence the atomics.
  // message is a plain string and is read after join, when the writer has ended.
  std::atomic<bool> fini{false};
  std::atomic<int> faits{0};
  std::string message;
  std::thread appels([&] {
    try {
      // The count is far more than is needed for the kill to arrive during the loop. If the loop
      // did run to its end, message would stay empty and the check after join would fail.
      for (int i = 0; i < 100000; ++i) {
        range->AffecterFormule("=ROW()+" + std::to_string(i), false);
        ++faits;
      }
    } catch (const ExceptionDetail& e) {
      message = e.Message();
    }
    // Set after an error as well as after a normal end, so the wait below does not run to its
    // timeout when the calls stop early.
    fini = true;
  });
  // Killed once the calls are under way, whenever the loaded machine gets them going (they last
  // far longer than the few calls awaited here).
  EXPECT_TRUE(AttendreQue([&] { return faits >= 3 || fini; })) << "the calls never got under way";
  ::kill(pid, SIGKILL);
  appels.join();
  EXPECT_NE(message.find(kOfficeTermine), std::string::npos) << message;
  EXPECT_FALSE(OfficeProcess::Instance().IsDemarre());
  // The driver's references are stale: a clear error, not a crash.
  try {
    FTableur->ForcerCalcul();
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    // The old driver still holds references into the dead process, so its calls must report the
    // same ended-office message as the interrupted one.
    EXPECT_NE(e.Message().find(kOfficeTermine), std::string::npos) << e.Message();
  }
  // The next connection starts a new office; the dead one's lock on the workbook is stale.
  FTableur = std::make_unique<TzrTableurXL>(nullptr);
  FTableur->SeConnecter(false, false, FFichier, 0);
  // A different process id proves that a new office was started rather than the old one being
  // reported again.
  EXPECT_NE(OfficeProcess::Instance().Pid(), pid);
  // Writing through the new driver checks that the connection really works and was not just
  // opened.
  Range(1, 1)->AffecterFormule("vivant", false);
  EXPECT_EQ(FTableur->NomFeuilleActive(), "Feuil1");
}

}  // namespace
}  // namespace vantelo::testing
