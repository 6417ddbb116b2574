// Sparklines of the office driver and the package pass over its saved .xlsx files: the file's XML
// read with a zip reader and an XML parser, and the file opened again by the office.

#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>

#include <pugixml.hpp>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/ConditionEntryType.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/XCell.hpp>

#include "core/Exception.h"
#include "core/Processus.h"
#include "excel/AlerteXL.h"
#include "excel/Office.h"
#include "excel/PaquetXlsx.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "report/definition/Sparkline.h"

namespace vantelo::testing {
namespace {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Drives sparklines, colour scales, data bars and icon formats through the office driver, then
// checks what the saved sheet XML holds with a separate parser. The fixture opens a fresh
// two-sheet workbook for each of its tests. A typical test fills B2:E4, applies formats through
// ranges, saves under a name of its own and parses that file into groups of sparklines. Reading
// back goes through disconnecting, closing the office's documents and connecting to the saved
// file, in that order; two tests damage the sheet part between closing and reconnecting.
std::string Lire(const std::string& aFichier) {
  std::ifstream entree(aFichier, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

// Replaces one part of a zip file (a test's way to damage a saved file).
void RemplacerPartie(const std::string& aFichier, const std::string& aPartie, const std::string& aContenu) {
  // The archive is edited in place. The helper returns void because the ASSERT macros leave the
  // function with a bare return.
  int erreur = 0;
  zip_t* zip = zip_open(aFichier.c_str(), 0, &erreur);
  ASSERT_NE(zip, nullptr);
  // The final 0 leaves the bytes with the caller: libzip keeps a pointer to aContenu, not a copy,
  // so the string has to stay alive and unchanged until zip_close, which is when the archive is
  // really written.
  zip_source_t* source = zip_source_buffer(zip, aContenu.data(), aContenu.size(), 0);
  // Without ZIP_FL_OVERWRITE libzip refuses a name the archive already holds. Once the add
  // succeeds the archive owns the source, so it is not freed here.
  ASSERT_GE(zip_file_add(zip, aPartie.c_str(), source, ZIP_FL_OVERWRITE), 0);
  ASSERT_EQ(zip_close(zip), 0);
}

// The driver with its row moves within reach.
class TableurSparklines : public TzrTableurXL {
 public:
  using TzrTableurXL::TzrTableurXL;
  using TzrTableurXL::InsererSupprimerLignes;
};

// Holds one driver and one workbook per test. The driver may be replaced in mid-test to reopen a
// file, so helpers go through FTableur at each call instead of keeping a sheet or a workbook.
class SparklineXLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    FFichier = CreerClasseurXlsx({"Feuil1", "Feuil2"});
    Connecter(FFichier);
  }
  // The driver lets go of its workbook before the office closes everything. A test that stopped
  // between Deconnecter and Connecter leaves no driver, which Deconnecter accepts.
  void TearDown() override {
    Deconnecter();
    FermerTousLesDocuments();
  }
  void Connecter(const std::string& aFichier) {
    FTableur = std::make_unique<TableurSparklines>(nullptr);
    FTableur->SeConnecter(false, false, aFichier, 0);
  }
  // Does nothing when no driver is left. A failure to disconnect is swallowed so that the driver
  // is still destroyed and the caller can go on to close the documents.
  void Deconnecter() {
    if (!FTableur) return;
    try {
      FTableur->SeDeconnecter();
    } catch (const std::exception&) {
    }
    FTableur.reset();
  }
  // Looks the sheet up by name at each call, so it follows the driver after a reconnection. An
  // unknown name throws from getByName instead of giving a null reference.
  Reference<css::sheet::XSpreadsheet> Feuille(const std::string& aNom = "Feuil1") {
    return Reference<css::sheet::XSpreadsheet>(FTableur->Workbook()->getSheets()->getByName(VersOffice(aNom)),
                                               UNO_QUERY_THROW);
  }
  // Coordinates start at 1, row first, then height and width: Range(2, 6, 3, 1) is F2:F4. The
  // office's getCellByPosition used elsewhere starts at 0 and takes the column first.
  std::unique_ptr<TzrRangeXL> Range(int aLigne, int aColonne, int aHauteur, int aLargeur) {
    auto range = std::make_unique<TzrRangeXL>();
    range->SelectionnerRange(FTableur.get(), aLigne, aColonne, aHauteur, aLargeur, true);
    return range;
  }
  // Three rows of four values at B2:E4.
  void Donnees() {
    const double valeurs[3][4] = {{1, 3, -2, 5}, {4, 4, 6, 1}, {-1, 2, 3, 8}};
    for (int r = 0; r < 3; ++r) {
      // Column then row, from 0: r = 0 and c = 0 give position (1, 1), which is B2; r = 2 and c =
      // 3 give (4, 3), which is E4.
      for (int c = 0; c < 4; ++c) Feuille()->getCellByPosition(1 + c, 1 + r)->setValue(valeurs[r][c]);
    }
  }
  std::string Sauver(const std::string& aNom) {
    std::string fichier = (DossierTest() / aNom).string();
    FTableur->SauverClasseur(fichier, eTableur);
    return fichier;
  }
  // The sparklines of a sheet in a saved file: each as (source, cell), with their group.
  struct Groupe {
    // A handle into the document held by Relu, not a copy: it is valid only while that Relu lives,
    // so callers keep the result of Relire in a variable before they read attributes.
    pugi::xml_node Noeud;
    std::vector<std::pair<std::string, std::string>> Sparklines;
  };
  struct Relu {
    pugi::xml_document Feuille;
    std::vector<Groupe> Groupes;
    std::string Texte;
  };
  // Parses the sheet part into groups, in file order. pugixml gives null nodes for missing
  // children, so a sheet without an extension list simply yields an empty Groupes.
  std::unique_ptr<Relu> Relire(const std::string& aFichier, const std::string& aFeuille = "Feuil1") {
    auto relu = std::make_unique<Relu>();
    relu->Texte = LecteurXlsx(aFichier).PartieFeuille(aFeuille);
    relu->Feuille.load_string(relu->Texte.c_str());
    for (auto ext : relu->Feuille.child("worksheet").child("extLst").children("ext")) {
      // The extension list can hold other kinds of extension; only the one with this uri is
      // searched for sparkline groups. pugixml knows no namespaces, so the x14 and xm prefixes
      // below are matched as plain text.
      if (std::string(ext.attribute("uri").value()) != "{05C60535-1F16-4fd2-B633-F4F36F0B64E0}") continue;
      for (auto g : ext.child("x14:sparklineGroups").children("x14:sparklineGroup")) {
        Groupe groupe{g, {}};
        for (auto s : g.child("x14:sparklines").children("x14:sparkline")) {
          groupe.Sparklines.emplace_back(s.child_value("xm:f"), s.child_value("xm:sqref"));
        }
        relu->Groupes.push_back(groupe);
      }
    }
    return relu;
  }

  std::string FFichier;
  std::unique_ptr<TableurSparklines> FTableur;
};

// Settings that differ visibly from the defaults. Colours are given with blue in the high byte and
// red in the low one, so 0xC06020 reaches the file as FF2060C0. The low point is flagged visible
// and the last point is not, which the tests see as low="1" and no last attribute.
TzrSparkline Reglages(TSparklineType aType, int aThemeSerie) {
  TzrSparkline r;
  const TSparklineCouleur bas{0x00FF00 /*green*/, 5, 0, true};
  const TSparklineCouleur dernier{0x0000FF /*red*/, 5, 0, false};
  const TSparklineCouleur autre{0x808080, 5, -0.25, false};
  r.Renseigner(0xC06020, aThemeSerie, 0, autre, autre, autre, bas, autre, dernier, aType);
  return r;
}

TEST(SparklineXLCouleurs, ThemeColoursAreThoseOfTheDefaultThemeWithTheirTint) {
  // The office writes no theme part into its .xlsx files: a theme colour is resolved with the
  // default theme of the spreadsheet program's 2007 and 2010 versions (text, background, text 2,
  // background 2, six accents, two link colours).
  LecteurXlsx fichier(CreerClasseurXlsx({"Feuil1"}));
  EXPECT_TRUE(fichier.Partie("xl/theme/theme1.xml").empty());
  const std::uint32_t attendus[] = {0x000000, 0xFFFFFF, 0x1F497D, 0xEEECE1, 0x4F81BD, 0xC0504D,
                                    0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646, 0x0000FF, 0x800080};
  // Theme numbers start at 1, so attendus[4], 0x4F81BD, is theme 5. These values have red in the
  // high byte, the reverse of the colours passed to a TzrSparkline.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(*CouleurTheme(i + 1, 0), attendus[i]) << i + 1;
  // Just outside 1 to 12 on either side there is no colour at all, rather than black.
  EXPECT_FALSE(CouleurTheme(0, 0));
  EXPECT_FALSE(CouleurTheme(13, 0));
  // A tint moves the lightness toward black (below 0) or white (above 0).
  EXPECT_EQ(*CouleurTheme(2, -0.5), 0x808080u);
  // Black has lightness 0; a tint of 0.5 goes half of the way to white, giving 127.5 per channel,
  // rounded to 0x80. White darkened by half lands on the same grey.
  EXPECT_EQ(*CouleurTheme(1, 0.5), 0x808080u);
  // Lightness falls by a quarter, from about 0.525 to 0.394, with hue and saturation kept: the
  // channels become 55, 96 and 146, or 0x376092. Scaling each channel by 0.75 would give 59 for
  // red, not 55.
  EXPECT_EQ(*CouleurTheme(5, -0.249977111117893), 0x376092u);
}

// Follows one set of sparklines through writing, reopening, a row deletion and an erase. The
// source B2:E4 and the target F2:F4 have the same height, so each row gets one sparkline.
TEST_F(SparklineXLTest, SparklinesAreWrittenReadBackAndFollowTheDriver) {
  Donnees();
  // A theme colour 0 is no theme: the explicit colours are written.
  FTableur->AjouterSparkline(Range(2, 2, 3, 4).get(), Range(2, 6, 3, 1).get(), Reglages(slSparklineHistogramme, 0));
  const std::string fichier = Sauver("sparklines.xlsx");
  auto relu = Relire(fichier);
  // Fatal, because the lines below index the first group; the sheet text is printed to show what
  // was written instead.
  ASSERT_EQ(relu->Groupes.size(), 1u) << relu->Texte;
  const auto& groupe = relu->Groupes[0];
  EXPECT_STREQ(groupe.Noeud.attribute("type").value(), "column");
  EXPECT_STREQ(groupe.Noeud.attribute("low").value(), "1");
  // A point that is not shown has no attribute at all; a missing pugixml attribute converts to
  // false.
  EXPECT_FALSE(groupe.Noeud.attribute("last"));
  EXPECT_STREQ(groupe.Noeud.child("x14:colorSeries").attribute("rgb").value(), "FF2060C0");
  EXPECT_STREQ(groupe.Noeud.child("x14:colorLow").attribute("rgb").value(), "FF00FF00");
  // The three cells share a single group and its settings; only the source row changes from one to
  // the next.
  EXPECT_EQ(groupe.Sparklines, (std::vector<std::pair<std::string, std::string>>{
                                   {"Feuil1!B2:E2", "F2"}, {"Feuil1!B3:E3", "F3"}, {"Feuil1!B4:E4", "F4"}}));

  // The office read the file again; opened anew, the sparklines are read back from it.
  Deconnecter();
  FermerTousLesDocuments();
  Connecter(fichier);
  TzrSparkline lu;
  FTableur->ClassLireProprieteSparkline("Feuil1", "F3", lu);
  EXPECT_EQ(lu.TypeSparkline(), slSparklineHistogramme);
  EXPECT_TRUE(lu.LowPointVisible());
  EXPECT_FALSE(lu.LastPointVisible());
  // The value comes back in the driver's byte order, so the FF2060C0 of the file reads as 0xC06020
  // again.
  EXPECT_EQ(lu.SeriesColorColor(), 0xC06020);
  EXPECT_EQ(lu.LowPoint().Color, 0x00FF00);

  // Rows deleted by the driver: the sparkline of the deleted row goes, the next one moves up.
  FTableur->SelectionnerFeuille("Feuil1", false);
  // The count -1 at row 3 deletes one row. F3 disappears with it, and the sparkline of F4 becomes
  // F3 with its source moved from B4:E4 to B3:E3.
  FTableur->InsererSupprimerLignes(true, 3, -1);
  auto apres = Relire(Sauver("sparklines-ligne.xlsx"));
  ASSERT_EQ(apres->Groupes.size(), 1u) << apres->Texte;
  EXPECT_EQ(apres->Groupes[0].Sparklines,
            (std::vector<std::pair<std::string, std::string>>{{"Feuil1!B2:E2", "F2"}, {"Feuil1!B3:E3", "F3"}}));

  // The erase drops them; a sheet without sparklines reads back the defaults.
  FTableur->EffacerSparklines("Feuil1", {2, 6, 3, 6});
  EXPECT_TRUE(Relire(Sauver("sparklines-effacees.xlsx"))->Groupes.empty());
  // lu still holds the column type and colours read from F3 earlier, so the checks below also
  // prove that reading a cell without a sparkline overwrites every setting they look at.
  FTableur->ClassLireProprieteSparkline("Feuil1", "F2", lu);
  EXPECT_EQ(lu.TypeSparkline(), slSparklineLigne);
  EXPECT_EQ(lu.SeriesColorTheme(), 5);
  EXPECT_EQ(lu.Negative().Theme, 6);
  EXPECT_EQ(lu.Markers().Theme, 5);
  EXPECT_NEAR(lu.LastPoint().TintShade, -0.249977111117893, 1e-12);
  EXPECT_FALSE(lu.HighPointVisible());
}

// Since the saved package has no theme part, a theme number is resolved before writing: theme 5
// becomes FF4F81BD and theme 6 becomes FFC0504D.
TEST_F(SparklineXLTest, ThemeColoursAreWrittenAsTheirRgbValues) {
  Donnees();
  TzrSparkline defaut;  // series theme 5, points theme 5 darker, negative theme 6
  FTableur->AjouterSparkline(Range(2, 2, 1, 4).get(), Range(2, 7, 1, 1).get(), defaut);
  auto relu = Relire(Sauver("themes.xlsx"));
  ASSERT_EQ(relu->Groupes.size(), 1u);
  auto g = relu->Groupes[0].Noeud;
  EXPECT_STREQ(g.attribute("type").value(), "line");
  EXPECT_STREQ(g.child("x14:colorSeries").attribute("rgb").value(), "FF4F81BD");
  EXPECT_STREQ(g.child("x14:colorNegative").attribute("rgb").value(), "FFC0504D");
  // The markers use theme 5 too, but with a darkening tint, so their colour has to differ from the
  // plain theme 5 of the series.
  EXPECT_STRNE(g.child("x14:colorMarkers").attribute("rgb").value(), "FF4F81BD");
  EXPECT_EQ(relu->Groupes[0].Sparklines, (std::vector<std::pair<std::string, std::string>>{{"Feuil1!B2:E2", "G2"}}));
}

// One unreadable cell address must not cost the user the rest: after a reopen and a save, both the
// damaged entry and its intact neighbour are still in the file.
TEST_F(SparklineXLTest, ADamagedSparklinePartIsKeptAsItWas) {
  Donnees();
  FTableur->AjouterSparkline(Range(2, 2, 3, 4).get(), Range(2, 6, 3, 1).get(), TzrSparkline());
  const std::string fichier = Sauver("abime.xlsx");
  Deconnecter();
  FermerTousLesDocuments();
  LecteurXlsx lecteur(fichier);
  std::string texte = lecteur.PartieFeuille("Feuil1");
  const auto position = texte.find("<xm:sqref>F3</xm:sqref>");
  ASSERT_NE(position, std::string::npos) << texte;
  // 23 is the length of the whole element: 10 for the opening tag, 2 for F3 and 11 for the closing
  // tag. The XML stays well formed; only the address is meaningless.
  texte.replace(position, 23, "<xm:sqref>XX</xm:sqref>");
  RemplacerPartie(fichier, "xl/worksheets/sheet1.xml", texte);

  Connecter(fichier);
  // An edit in A1, outside the source and the sparkline cells, so the second save has a change to
  // write that does not touch them.
  Feuille()->getCellByPosition(0, 0)->setValue(7);
  auto relu = Relire(Sauver("abime-resauve.xlsx"));
  // Searched in the raw text, so the check needs the element to be kept literally, whatever a
  // parser would make of XX.
  EXPECT_NE(relu->Texte.find("<xm:sqref>XX</xm:sqref>"), std::string::npos) << relu->Texte;
  EXPECT_NE(relu->Texte.find("<xm:sqref>F4</xm:sqref>"), std::string::npos) << relu->Texte;
}

TEST_F(SparklineXLTest, AColourThatIsNoHexadecimalValueReadsAsAbsent) {
  Donnees();
  FTableur->AjouterSparkline(Range(2, 2, 3, 4).get(), Range(2, 6, 3, 1).get(), Reglages(slSparklineHistogramme, 0));
  const std::string fichier = Sauver("couleur-abimee.xlsx");
  Deconnecter();
  FermerTousLesDocuments();
  LecteurXlsx lecteur(fichier);
  std::string texte = lecteur.PartieFeuille("Feuil1");
  const std::string serie = "<x14:colorSeries rgb=\"";
  const auto couleur = texte.find(serie);
  ASSERT_NE(couleur, std::string::npos) << texte;
  // Eight characters replace the eight of the written colour, FF2060C0, leaving the closing quote
  // in place.
  texte.replace(couleur + serie.size(), 8, "FFZZZZZZ");
  RemplacerPartie(fichier, "xl/worksheets/sheet1.xml", texte);
  Connecter(fichier);
  // The rest of the group reads; the damaged colour is black.
  TzrSparkline lu;
  EXPECT_NO_THROW(FTableur->ClassLireProprieteSparkline("Feuil1", "F3", lu));
  // The column type and the green low point can only come from the file, as the default type is a
  // line: the group was really read, not replaced by defaults.
  EXPECT_EQ(lu.TypeSparkline(), slSparklineHistogramme);
  EXPECT_EQ(lu.SeriesColorColor(), 0);
  EXPECT_EQ(lu.LowPoint().Color, 0x00FF00);
}

TEST_F(SparklineXLTest, ColourScalesAndVeryHiddenBackupSheetsGoThroughThePass) {
  Donnees();
  Range(2, 2, 3, 4)->AffecterAlerte2007(FTableur.get(), aNuanceVertRouge, "", "", 0);
  Range(2, 8, 3, 1)->AffecterAlerte2007(FTableur.get(), aNuanceJauneVert, "", "", 0);
  auto feuilles = FTableur->Workbook()->getSheets();
  feuilles->insertNewByName("zr_Feuil1", 2);
  // The office property knows only shown or hidden. Naming the sheet as a backup just below is
  // what makes the saved file say veryHidden.
  Reference<css::beans::XPropertySet>(feuilles->getByName("zr_Feuil1"), UNO_QUERY_THROW)
      ->setPropertyValue("IsVisible", Any(false));
  DefinirFeuillesSauvegarde(FTableur->Workbook(), {"zr_Feuil1"});

  const std::string fichier = Sauver("nuances.xlsx");
  // Counts instead of answering yes or no, so that a scale written twice for the same area is
  // caught. The area must match exactly: a scale split over several areas counts as 0.
  auto compter = [](const Relu& r, const std::string& sqref) {
    int n = 0;
    for (auto cf : r.Feuille.child("worksheet").children("conditionalFormatting")) {
      if (sqref != cf.attribute("sqref").value()) continue;
      for (auto regle : cf.children("cfRule")) n += std::string(regle.attribute("type").value()) == "colorScale";
    }
    return n;
  };
  auto relu = Relire(fichier);
  EXPECT_EQ(compter(*relu, "B2:E4"), 1) << relu->Texte;
  EXPECT_EQ(compter(*relu, "H2:H4"), 1) << relu->Texte;
  // Thresholds and colours pair up by position: the minimum is red, the percentile yellow, the
  // maximum green. The count above has already shown that this area exists, so the loop cannot
  // pass by finding nothing.
  for (auto cf : relu->Feuille.child("worksheet").children("conditionalFormatting")) {
    if (std::string(cf.attribute("sqref").value()) != "B2:E4") continue;
    auto echelle = cf.child("cfRule").child("colorScale");
    std::vector<std::string> types, couleurs;
    for (auto v : echelle.children("cfvo")) types.push_back(v.attribute("type").value());
    for (auto c : echelle.children("color")) couleurs.push_back(c.attribute("rgb").value());
    EXPECT_EQ(types, (std::vector<std::string>{"min", "percentile", "max"}));
    EXPECT_EQ(couleurs, (std::vector<std::string>{"FFF8696B", "FFFFEB84", "FF63BE7B"}));
  }
  pugi::xml_document classeur;
  classeur.load_string(LecteurXlsx(fichier).Partie("xl/workbook.xml").c_str());
  std::string etat;
  for (auto f : classeur.child("workbook").child("sheets").children("sheet")) {
    // If the sheet is missing, etat stays empty and the comparison below fails.
    if (std::string(f.attribute("name").value()) == "zr_Feuil1") etat = f.attribute("state").value();
  }
  EXPECT_EQ(etat, "veryHidden");

  // The office read the scales back with the file: it holds them now, and a second save writes
  // each once.
  bool hasEchelle = false;
  for (const auto& c : conditions::DeCellule(Feuille(), 3, 3)) {
    hasEchelle = hasEchelle || c.Type == css::sheet::ConditionEntryType::COLORSCALE;
  }
  EXPECT_TRUE(hasEchelle);
  auto encore = Relire(Sauver("nuances-2.xlsx"));
  EXPECT_EQ(compter(*encore, "B2:E4"), 1) << encore->Texte;
}

TEST_F(SparklineXLTest, RendersOfRichFormatsAndSparklinesAreKept) {
  Donnees();
  for (int r = 0; r < 3; ++r) {
    // Fills B10:E12 with 1 to 12, row by row: r = 2 and c = 3 give 1 + 8 + 3 = 12. The blocks
    // stand at rows 2, 6 and 10 so that each format can be told apart in the render.
    for (int c = 0; c < 4; ++c) Feuille()->getCellByPosition(1 + c, 9 + r)->setValue(1 + r * 4 + c);
  }
  Range(2, 2, 3, 4)->AffecterAlerte2007(FTableur.get(), aBarreVert, "", "", 0);
  Range(10, 2, 3, 4)->AffecterAlerte2007(FTableur.get(), aIcone7, "", "", 0);
  Range(6, 2, 3, 4)->AffecterFormule("=B2*2", false);
  Range(6, 2, 3, 4)->AffecterAlerte2007(FTableur.get(), aNuanceVertRouge, "", "", 0);
  FTableur->AjouterSparkline(Range(2, 2, 3, 4).get(), Range(2, 6, 3, 1).get(), Reglages(slSparklineHistogramme, 0));
  FTableur->AjouterSparkline(Range(10, 2, 3, 4).get(), Range(10, 6, 3, 1).get(), TzrSparkline());
  Sauver("rendu.xlsx");  // the office reads the file again: the scale and sparklines are drawn

  const std::filesystem::path dossier = VANTELO_DOSSIER_ARTEFACTS;
  std::filesystem::create_directories(dossier);
  const std::string pdf = (dossier / "formats-riches.pdf").string();
  FTableur->ExcelExportPDFNatif(pdf);
  // Only the file signature is checked; the look of the formats is left to whoever opens the
  // artefacts. Lire gives an empty string for a file it cannot open, which fails the comparison
  // without throwing.
  EXPECT_EQ(Lire(pdf).substr(0, 4), "%PDF");
  std::string sortie;
  // With -singlefile, pdftoppm adds .png to the given name without a page number, hence the name
  // passed without its extension and read with it afterwards.
  auto rendu = ExecuterCommandeConsole(
      std::vector<std::string>{"pdftoppm", "-png", "-r", "80", "-singlefile", pdf, (dossier / "formats-riches").string()},
      sortie);
  ASSERT_TRUE(rendu.IsComplete() && rendu.exitCode == 0) << sortie;
  EXPECT_EQ(Lire((dossier / "formats-riches.png").string()).substr(0, 4), "\x89PNG");
}

}  // namespace
}  // namespace vantelo::testing
