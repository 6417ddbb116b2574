// Conditional formats of the office driver: classic alerts, the rich kinds and the alert text,
// read back from the office and from the saved .xlsx.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XConditionalFormats.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "core/Exception.h"
#include "core/Messages.h"
#include "excel/AlerteXL.h"
#include "excel/Office.h"
#include "excel/PaquetXlsx.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "project/ProjetEdition.h"
#include "report/definition/FormatCellule.h"

namespace vantelo::testing {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Drives one workbook per test, created on disk with two sheets and connected through FTableur.
// Tests apply alerts through ranges, then check them in two ways: the live conditions of the open
// sheet, or the XML of a copy saved by Relire. The two can differ, since some looks exist only as
// office styles and some only take shape in the export.
class AlerteXLTest : public ::testing::Test {
 protected:
  // Also called directly by the tests that loop over cases, so it must stay callable more than
  // once: it replaces FFichier and FTableur. Those loops close all documents first. FCopies is
  // left alone, so copies saved by successive cases keep different names.
  void SetUp() override {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    FFichier = CreerClasseurXlsx({"Feuil1", "Feuil2"});
    FTableur = std::make_unique<TzrTableurXL>(nullptr);
    FTableur->SeConnecter(false, false, FFichier, 0);
  }
  void TearDown() override {
    // FTableur is still null if SetUp threw before creating it. A failed disconnection is
    // swallowed so that the documents are closed anyway and cannot leak into the next test.
    if (FTableur) {
      try {
        FTableur->SeDeconnecter();
      } catch (const std::exception&) {
      }
    }
    FermerTousLesDocuments();
  }
  // Builds one selection from several areas, each given as top row, left column, bottom row, right
  // column, counted from 1. {2, 2, 5, 2} is B2:B5 and goes to the driver as row 2, column 2,
  // height 4, width 1. Only the first area is passed with true; the following ones are added to
  // it.
  std::unique_ptr<TzrRangeXL> Range(const std::vector<TRectangleCellules>& aZones) {
    auto range = std::make_unique<TzrRangeXL>();
    bool premiere = true;
    for (const auto& z : aZones) {
      range->SelectionnerRange(FTableur.get(), z.LigneHaut, z.ColonneGauche, z.Hauteur(), z.Largeur(), premiere);
      premiere = false;
    }
    return range;
  }
  // The workbook stays the driver's after a save under another name.
  Reference<css::sheet::XSpreadsheet> Feuille() {
    // Looked up again on each call, so it follows FTableur when a test reconnects to another file.
    // UNO_QUERY_THROW turns an unusable result into an exception instead of a null reference.
    return Reference<css::sheet::XSpreadsheet>(FTableur->Workbook()->getSheets()->getByName("Feuil1"), UNO_QUERY_THROW);
  }
  // Takes row then column from 1, while the office wants column then row from 0: Ecrire(5, 2, 25)
  // sets position (1, 4), which is B5.
  void Ecrire(int aLigne, int aColonne, double aValeur) {
    Feuille()->getCellByPosition(aColonne - 1, aLigne - 1)->setValue(aValeur);
  }
  // The conditional formatting of the first sheet of a new .xlsx of the workbook, and its styles.
  struct Relu {
    // Nodes returned by Regles and Dxf are only handles into these documents, so the Relu must
    // outlive them.
    pugi::xml_document Feuille, Styles;
    std::string Texte;
  };
  // Saves the workbook as it stands and parses the sheet and the styles from that copy. Parse
  // results are not tested here; a document that failed to load shows up as a wrong rule count,
  // which is why the assertions print Texte.
  std::unique_ptr<Relu> Relire() {
    // The counter rises before use, so after a call FCopies is the number of the newest copy. A
    // test that reopens the copy rebuilds its path from that.
    std::string copie = (DossierTest() / ("alerte" + std::to_string(++FCopies) + ".xlsx")).string();
    FTableur->SauverClasseur(copie, eTableur);
    LecteurXlsx xlsx(copie);
    auto relu = std::make_unique<Relu>();
    relu->Texte = xlsx.PartieFeuille("Feuil1");
    relu->Feuille.load_string(relu->Texte.c_str());
    relu->Styles.load_string(xlsx.Partie("xl/styles.xml").c_str());
    return relu;
  }
  // Flattens the rules of all blocks in document order. The cell area sits on the parent block, so
  // tests that check areas walk the blocks themselves.
  static std::vector<pugi::xml_node> Regles(const pugi::xml_document& aFeuille) {
    std::vector<pugi::xml_node> regles;
    for (auto cf : aFeuille.child("worksheet").children("conditionalFormatting")) {
      for (auto r : cf.children("cfRule")) regles.push_back(r);
    }
    return regles;
  }
  // dxfId is a position counted from 0 among the dxf elements: with dxfId 1 the loop passes the
  // first and returns the second. A rule without the attribute gives -1, which matches no
  // position, and the null node returned then makes any further child lookup come back empty.
  static pugi::xml_node Dxf(const pugi::xml_document& aStyles, const pugi::xml_node& aRegle) {
    int index = aRegle.attribute("dxfId").as_int(-1);
    int i = 0;
    for (auto dxf : aStyles.child("styleSheet").child("dxfs").children("dxf")) {
      if (i++ == index) return dxf;
    }
    return {};
  }

  std::string FFichier;
  std::unique_ptr<TzrTableurXL> FTableur;
  int FCopies = 0;
};

// Fills only the operator and the bounds; the second bound stays empty for operators that need
// one. Tests set the look, or switch the alert off, on the returned object.
std::unique_ptr<TzrAlerte> Alerte(TOperateurAlerte aOperateur, const std::string& aValeur1,
                                  const std::string& aValeur2 = {}) {
  auto alerte = std::make_unique<TzrAlerte>(nullptr, true);
  alerte->Operateur = aOperateur;
  alerte->Valeur1 = aValeur1;
  alerte->Valeur2 = aValeur2;
  return alerte;
}

// ---- Tables ---------------------------------------------------------------------------------------

TEST(AlerteXLTables, IconSetsMapOneToOneAndBarsAndScalesHaveTheirColours) {
  // The office's icon sets by name: the spreadsheet program's 17 sets in its own numbering.
  const std::vector<std::pair<TAlerte2007Type, sal_Int32>> icones = {
      {aIcone1, 0 /*3 arrows*/},           {aIcone10, 1 /*3 grey arrows*/},    {aIcone2, 2 /*3 flags*/},
      {aIcone11, 3 /*3 traffic lights 1*/}, {aIcone3, 4 /*3 traffic lights 2*/}, {aIcone12, 5 /*3 signs*/},
      {aIcone4, 6 /*3 symbols*/},          {aIcone13, 7 /*3 symbols 2*/},      {aIcone5, 10 /*4 arrows*/},
      {aIcone14, 11 /*4 grey arrows*/},    {aIcone6, 12 /*4 red to black*/},   {aIcone15, 13 /*4 rating*/},
      {aIcone7, 14 /*4 traffic lights*/},  {aIcone16, 15 /*5 arrows*/},        {aIcone8, 16 /*5 grey arrows*/},
      {aIcone17, 17 /*5 ratings*/},        {aIcone9, 18 /*5 quarters*/}};
  // The expected numbers jump from 7 to 10, so a plain running count over the kinds would not
  // pass.
  for (auto [kind, jeu] : icones) EXPECT_EQ(JeuIconesOffice(kind), jeu) << kind;
  // A kind that is no icon set gives -1, because 0 is already a valid set. The colour lookups
  // below signal the same case with an empty result.
  EXPECT_EQ(JeuIconesOffice(aBarreVert), -1);
  EXPECT_EQ(CouleurBarre(aBarreRouge), 0xFF555A);
  EXPECT_EQ(CouleurBarre(aBarreBleuClair), 0x008AEF);
  EXPECT_FALSE(CouleurBarre(aIcone1));
  auto nuance = CouleursNuance(aNuanceRougeBleu);
  ASSERT_TRUE(nuance);
  EXPECT_EQ(nuance->Basse, 0x5A8AC6);
  EXPECT_EQ(nuance->Milieu, 0xFFEB84);
  EXPECT_EQ(nuance->Haute, 0xF8696B);
  // A scale of two colours has no middle one, unlike the red to blue scale above.
  EXPECT_FALSE(CouleursNuance(aNuanceJauneVert)->Milieu);
  EXPECT_FALSE(FormulePeriode(10, "A1"));
  EXPECT_FALSE(FormulePeriode(-1, "A1"));
  // FLOOR drops the time of day, so a cell holding a date with a time still equals TODAY():
  // 45000.75 becomes 45000.
  EXPECT_EQ(*FormulePeriode(1, "B2"), "FLOOR(B2,1)=TODAY()");
}

TEST(AlerteXLTables, OperandsStayOneTextOrOneFormula) {
  // Numbers are trimmed and kept bare, a leading equals sign is removed and the rest taken as a
  // formula, and other text becomes a quoted literal with its inner quotes doubled. An empty
  // operand becomes an empty literal, so the condition still has something to compare with.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"10", "10"}, {" 12.5 ", "12.5"}, {"=B2", "B2"}, {"=\"abc\"", "\"abc\""}, {"abc", "\"abc\""},
      {"a\"b", "\"a\"\"b\""}, {"", "\"\""}};
  for (const auto& [valeur, attendu] : cas) EXPECT_EQ(OperandeCondition(valeur), attendu) << valeur;
}

// ---- Classic alerts ---------------------------------------------------------------------------------

TEST_F(AlerteXLTest, ClassicAlertsBecomeConditionsWithTheirLookAsAStyle) {
  for (int r = 2; r <= 5; ++r) Ecrire(r, 2, r * 5);
  auto grand = Alerte(opaSuperieurA, "10");
  grand->Format().Police.Style = TzrPolice::fsGras;
  grand->Format().Police.Couleur = 0x0000FF;  // red in the report's colour order
  auto entre = Alerte(opaComprisEntre, "=B2", "a\"b");
  // Green reads the same in both colour orders, so only the red font of the first alert proves
  // that the channels are swapped.
  entre->Format().CouleurFond = 0x00FF00;
  // Passed in the third place but switched off: the count of two below shows that it leaves no
  // condition.
  auto inactive = Alerte(opaEgalA, "1");
  inactive->IsActif = false;
  auto range = Range({{2, 2, 5, 2}});
  range->AffecterAlerte(FTableur.get(), grand.get(), entre.get(), inactive.get());

  // Read at B3, not at the top cell, to show that the conditions cover the area.
  auto conditions = conditions::DeCellule(Feuille(), 3, 2);
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(conditions[0].Formule1, "10");

  auto relu = Relire();
  auto regles = Regles(relu->Feuille);
  ASSERT_EQ(regles.size(), 2u) << relu->Texte;
  EXPECT_STREQ(regles[0].attribute("type").value(), "cellIs");
  EXPECT_STREQ(regles[0].attribute("operator").value(), "greaterThan");
  EXPECT_STREQ(regles[0].child_value("formula"), "10");
  EXPECT_STREQ(regles[1].attribute("operator").value(), "between");
  EXPECT_STREQ(regles[1].child("formula").child_value(), "B2");
  EXPECT_STREQ(regles[1].child("formula").next_sibling("formula").child_value(), "\"a\"\"b\"");
  auto dxf = Dxf(relu->Styles, regles[0]);
  EXPECT_TRUE(dxf.child("font").child("b")) << relu->Texte;
  // The file stores alpha first, then red, green, blue: the report's 0x0000FF must come out as
  // FFFF0000.
  EXPECT_STREQ(dxf.child("font").child("color").attribute("rgb").value(), "FFFF0000");
  auto dxf2 = Dxf(relu->Styles, regles[1]);
  EXPECT_STREQ(dxf2.child("fill").child("patternFill").child("bgColor").attribute("rgb").value(), "FF00FF00");

  // Opened again by the office: the conditions are there, and their looks are those of the
  // styles' properties (the office names the styles itself when it reads the file).
  const std::string copie = (DossierTest() / ("alerte" + std::to_string(FCopies) + ".xlsx")).string();
  // The old driver lets go of its workbook before the documents are closed, and a new one then
  // opens the copy. What follows therefore depends on the file alone and not on styles left in
  // memory.
  FTableur->SeDeconnecter();
  FermerTousLesDocuments();
  FTableur = std::make_unique<TzrTableurXL>(nullptr);
  FTableur->SeConnecter(false, false, copie, 0);
  Reference<css::beans::XPropertySet> format(
      Reference<css::sheet::XConditionalFormats>(
          Reference<css::beans::XPropertySet>(Feuille(), UNO_QUERY_THROW)->getPropertyValue("ConditionalFormats"),
          UNO_QUERY_THROW)
          ->getConditionalFormats()[0],
      UNO_QUERY_THROW);
  // A conditional format is also an indexed container of its entries, one for each condition.
  Reference<css::container::XIndexAccess> entrees(format, UNO_QUERY_THROW);
  ASSERT_EQ(entrees->getCount(), 2);
  rtl::OUString nomStyle;
  // The style name has to be taken from the entry, since the names given before saving may not
  // survive the reading.
  Reference<css::beans::XPropertySet>(entrees->getByIndex(0), UNO_QUERY_THROW)->getPropertyValue("StyleName") >>= nomStyle;
  Reference<css::style::XStyleFamiliesSupplier> familles(FTableur->Workbook(), UNO_QUERY_THROW);
  Reference<css::container::XNameAccess> styles(familles->getStyleFamilies()->getByName("CellStyles"), UNO_QUERY_THROW);
  Reference<css::beans::XPropertySet> style(styles->getByName(nomStyle), UNO_QUERY_THROW);
  // An extraction of the wrong type leaves its target unchanged, so these zeros make the checks
  // fail instead of reading garbage.
  float poids = 0;
  sal_Int32 couleur = 0;
  style->getPropertyValue("CharWeight") >>= poids;
  style->getPropertyValue("CharColor") >>= couleur;
  // Normal weight is 100 and bold 150, so anything above 100 counts as bold.
  EXPECT_GT(poids, 100.0f);
  EXPECT_EQ(couleur, 0xFF0000);
}

// A null first alert means adding to what is there, whereas a first alert clears the range
// beforehand. The second alert's look must then land on the second condition, not on the one
// already present.
TEST_F(AlerteXLTest, OnlyTheSecondAlertKeepsEarlierConditionsAndFormatsPositionTwo) {
  auto premiere = Alerte(opaInferieurA, "0");
  auto range = Range({{2, 2, 5, 2}});
  range->AffecterAlerte(FTableur.get(), premiere.get(), nullptr, nullptr);
  auto seconde = Alerte(opaEgalA, "7");
  seconde->Format().Police.Style = TzrPolice::fsItalique;
  range->AffecterAlerte(FTableur.get(), nullptr, seconde.get(), nullptr);
  auto relu = Relire();
  auto regles = Regles(relu->Feuille);
  ASSERT_EQ(regles.size(), 2u) << relu->Texte;
  EXPECT_STREQ(regles[0].attribute("operator").value(), "lessThan");
  EXPECT_STREQ(regles[1].attribute("operator").value(), "equal");
  EXPECT_TRUE(Dxf(relu->Styles, regles[1]).child("font").child("i"));
  // A first alert again replaces every condition of the range.
  range->AffecterAlerte(FTableur.get(), seconde.get(), nullptr, nullptr);
  // The temporary Relu lives until the end of the full expression, long enough for the rules to be
  // counted.
  EXPECT_EQ(Regles(Relire()->Feuille).size(), 1u);
}

TEST_F(AlerteXLTest, FormattingAMissingPositionIsReportedAndTheRunGoesOn) {
  // Only the third alert on a range without conditions: its condition is the first one, so the
  // third position does not exist; the failure goes to the error report (raised in the library's
  // headless setting) after the condition was added.
  auto troisieme = Alerte(opaEgalA, "3");
  auto range = Range({{2, 2, 3, 2}});
  // Both outcomes are accepted: if the call raises, the message must contain the formatting error;
  // if it returns, only the condition count below decides.
  try {
    range->AffecterAlerte(FTableur.get(), nullptr, nullptr, troisieme.get());
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Message().find(Msg(strrs_ImpAffecterFormatAlerte)), std::string::npos) << e.Message();
  }
  EXPECT_EQ(conditions::DeCellule(Feuille(), 2, 2).size(), 1u);
}

TEST_F(AlerteXLTest, ReplacingConditionsKeepsTheCellsOfOtherFormatsOutsideTheRange) {
  auto alerte = Alerte(opaEgalA, "1");
  Range({{1, 1, 10, 1}})->AffecterAlerte(FTableur.get(), alerte.get(), nullptr, nullptr);
  // A4:A5 lies inside A1:A10, so replacing there has to cut a hole in the first format without
  // dropping its other cells.
  Range({{4, 1, 5, 1}})->AffecterAlerte(FTableur.get(), alerte.get(), nullptr, nullptr);
  EXPECT_EQ(conditions::DeCellule(Feuille(), 1, 1).size(), 1u);
  EXPECT_EQ(conditions::DeCellule(Feuille(), 4, 1).size(), 1u);
  EXPECT_EQ(conditions::DeCellule(Feuille(), 10, 1).size(), 1u);
  auto relu = Relire();
  std::vector<std::string> zones;
  for (auto cf : relu->Feuille.child("worksheet").children("conditionalFormatting")) {
    zones.push_back(cf.attribute("sqref").value());
  }
  // Sorted so that the test does not depend on the order of the blocks in the file. The first
  // format must come back as one block with two pieces, rows 1 to 3 and 6 to 10.
  std::sort(zones.begin(), zones.end());
  EXPECT_EQ(zones, (std::vector<std::string>{"A1:A3 A6:A10", "A4:A5"})) << relu->Texte;
}

// Colour scales are tracked through NuancesConservees as well as through the cells' conditions, so
// erasing has to reach both.
TEST_F(AlerteXLTest, ErasingAnAreaRemovesItsConditionsAndKeptScales) {
  auto alerte = Alerte(opaEgalA, "1");
  Range({{1, 1, 4, 1}})->AffecterAlerte(FTableur.get(), alerte.get(), nullptr, nullptr);
  Range({{1, 3, 4, 3}})->AffecterAlerte2007(FTableur.get(), aNuanceRougeJaune, "", "", 0);
  Range({{1, 5, 4, 5}})->AffecterAlerte2007(FTableur.get(), aNuanceRougeJaune, "", "", 0);
  // Covers A1:C4, which includes the alert in A and the scale in C but stops before the scale in
  // E.
  FTableur->EffacerAlertes({1, 1, 4, 3});
  EXPECT_TRUE(conditions::DeCellule(Feuille(), 2, 1).empty());
  ASSERT_EQ(NuancesConservees(FTableur->Workbook()).size(), 1u);
  EXPECT_EQ(NuancesConservees(FTableur->Workbook())[0].Adresse, "E1:E4");
}

// ---- Rich kinds -------------------------------------------------------------------------------------

TEST_F(AlerteXLTest, RichKindsAreWrittenAsTheSpreadsheetProgramKeepsThem) {
  struct Cas {
    TAlerte2007Type Kind;
    std::string Detail1, Detail2;
    int Format;
    std::string Type;                                      // cfRule type
    std::vector<std::pair<std::string, std::string>> Attributs;  // on the rule
    std::string Formule;                                   // first formula (part of it)
  };
  // With aSurbrillanceDouble, "0" asks for duplicates, while "1" and even "x" give unique values.
  // Only the attributes listed are compared, and an empty formula means that it is not checked.
  const std::vector<Cas> cas = {
      {aSurbrillanceSup, "10", "", 0, "cellIs", {{"operator", "greaterThan"}}, "10"},
      {aSurbrillanceInf, "=C1", "", 1, "cellIs", {{"operator", "lessThan"}}, "C1"},
      {aSurbrillanceEntre, "1", "5", 2, "cellIs", {{"operator", "between"}}, "1"},
      {aSurbrillanceEgal, "oui", "", 0, "cellIs", {{"operator", "equal"}}, "\"oui\""},
      {aSurbrillanceTexte, "Nord", "", 0, "containsText", {{"operator", "containsText"}, {"text", "Nord"}}, ""},
      {aSurbrillanceDouble, "0", "", 0, "duplicateValues", {}, ""},
      {aSurbrillanceDouble, "1", "", 0, "uniqueValues", {}, ""},
      {aSurbrillanceDouble, "x", "", 0, "uniqueValues", {}, ""},
      {aValeurPlus, "3", "", 0, "top10", {{"rank", "3"}}, ""},
      {aPourcentMoins, "10", "", 0, "top10", {{"rank", "10"}, {"percent", "1"}, {"bottom", "1"}}, ""},
      {aValeurMoySup, "", "", 0, "aboveAverage", {}, ""},
      {aValeurMoyInf, "", "", 0, "aboveAverage", {{"aboveAverage", "0"}}, ""},
      {aSurbrillanceDate, "1", "", 0, "expression", {}, "TODAY()"},
      {aBarreVert, "", "", 0, "dataBar", {}, ""},
      {aIcone10, "", "", 0, "iconSet", {}, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Kind) + " " + c.Detail1);
    // Each case needs a fresh workbook, otherwise the rules of earlier cases would add up and the
    // count of one would fail.
    FermerTousLesDocuments();
    SetUp();
    // Gives 1, 2, 3, 0 twice over, so B1:B8 holds repeated values as well as different ones.
    for (int r = 1; r <= 8; ++r) Ecrire(r, 2, r % 4);
    Range({{1, 2, 8, 2}})->AffecterAlerte2007(FTableur.get(), c.Kind, c.Detail1, c.Detail2, c.Format);
    auto relu = Relire();
    auto regles = Regles(relu->Feuille);
    ASSERT_EQ(regles.size(), 1u) << relu->Texte;
    EXPECT_EQ(regles[0].attribute("type").value(), c.Type) << relu->Texte;
    for (const auto& [nom, valeur] : c.Attributs) {
      EXPECT_EQ(regles[0].attribute(nom.c_str()).value(), valeur) << nom << " in " << relu->Texte;
    }
    if (!c.Formule.empty()) {
      EXPECT_NE(std::string(regles[0].child_value("formula")).find(c.Formule), std::string::npos) << relu->Texte;
    }
    if (c.Type == "iconSet") {
      // Three grey arrows, with the thresholds of a new icon set (0, 33 and 67 per cent).
      auto icones = regles[0].child("iconSet");
      EXPECT_STREQ(icones.attribute("iconSet").value(), "3ArrowsGray") << relu->Texte;
      std::vector<std::string> seuils;
      // Type and value are joined into one text, so a threshold of 33 per cent reads "percent33".
      for (auto v : icones.children("cfvo")) seuils.push_back(std::string(v.attribute("type").value()) + v.attribute("val").value());
      EXPECT_EQ(seuils, (std::vector<std::string>{"percent0", "percent33", "percent67"})) << relu->Texte;
    }
  }
}

TEST_F(AlerteXLTest, PresetFormatsThreeAndFiveAndSeveralAreas) {
  // Two areas in one selection must give a single format whose address lists both, separated by a
  // space.
  Range({{2, 2, 5, 2}, {2, 4, 5, 4}})->AffecterAlerte2007(FTableur.get(), aSurbrillanceSup, "1", "", 3);
  Range({{2, 6, 5, 6}})->AffecterAlerte2007(FTableur.get(), aSurbrillanceSup, "1", "", 5);
  auto relu = Relire();
  auto formats = relu->Feuille.child("worksheet").children("conditionalFormatting");
  std::map<std::string, pugi::xml_node> parZone;
  for (auto cf : formats) parZone[cf.attribute("sqref").value()] = cf.child("cfRule");
  // Checked before the lookups below, because operator[] on the map would insert a null node for
  // an absent area, and the EXPECT_FALSE checks would then pass on nothing.
  ASSERT_EQ(parZone.count("B2:B5 D2:D5"), 1u) << relu->Texte;
  ASSERT_EQ(parZone.count("F2:F5"), 1u) << relu->Texte;
  auto trois = Dxf(relu->Styles, parZone["B2:B5 D2:D5"]);
  // Preset 3 is a fill without a font colour; preset 5, below, is a thin border without a fill.
  EXPECT_FALSE(trois.child("font").child("color"));
  EXPECT_STREQ(trois.child("fill").child("patternFill").child("bgColor").attribute("rgb").value(), "FFFFC7CE");
  auto cinq = Dxf(relu->Styles, parZone["F2:F5"]);
  std::ostringstream xml;
  cinq.print(xml);
  SCOPED_TRACE(xml.str());
  EXPECT_FALSE(cinq.child("fill"));
  for (const char* bord : {"left", "right", "top", "bottom"}) {
    EXPECT_STREQ(cinq.child("border").child(bord).attribute("style").value(), "thin") << bord;
  }
  // The border colour is the style's in the office (its file export writes no colour for the
  // borders of a conditional look).
  Reference<css::beans::XPropertySet> format(
      Reference<css::sheet::XConditionalFormats>(
          Reference<css::beans::XPropertySet>(Feuille(), UNO_QUERY_THROW)->getPropertyValue("ConditionalFormats"),
          UNO_QUERY_THROW)
          ->getConditionalFormats()[1],
      UNO_QUERY_THROW);
  // The format taken is the one at index 1, the second applied, which is F2:F5 with preset 5.
  Reference<css::container::XIndexAccess> entrees(format, UNO_QUERY_THROW);
  Reference<css::beans::XPropertySet> entree(entrees->getByIndex(0), UNO_QUERY_THROW);
  rtl::OUString nomStyle;
  entree->getPropertyValue("StyleName") >>= nomStyle;
  Reference<css::style::XStyleFamiliesSupplier> familles(FTableur->Workbook(), UNO_QUERY_THROW);
  Reference<css::container::XNameAccess> styles(familles->getStyleFamilies()->getByName("CellStyles"), UNO_QUERY_THROW);
  Reference<css::beans::XPropertySet> style(styles->getByName(nomStyle), UNO_QUERY_THROW);
  css::table::BorderLine2 gauche;
  style->getPropertyValue("LeftBorder") >>= gauche;
  EXPECT_EQ(gauche.Color, 0x9C0006);
}

// No values are written first: the limits are stored as the kinds min and max, not as numbers
// computed from the cells.
TEST_F(AlerteXLTest, DataBarsGetTheLowestAndHighestValuesAsLimits) {
  Range({{1, 2, 8, 2}})->AffecterAlerte2007(FTableur.get(), aBarreRouge, "", "", 0);
  auto relu = Relire();
  // at throws when there is no rule, which ends the test here instead of reading past the end.
  auto regle = Regles(relu->Feuille).at(0);
  auto barre = regle.child("dataBar");
  std::vector<std::string> limites;
  for (auto cfvo : barre.children("cfvo")) limites.push_back(cfvo.attribute("type").value());
  EXPECT_EQ(limites, (std::vector<std::string>{"min", "max"})) << relu->Texte;
  EXPECT_STREQ(barre.child("color").attribute("rgb").value(), "FFFF555A");
}

// Two ways of refusing are told apart. A period that is a whole number but out of range is ignored
// quietly, while a detail that is not a whole number, such as "dix" or "1.5", raises. Neither may
// leave a condition behind, which the last check confirms.
TEST_F(AlerteXLTest, BadDetailsAddNothingOrFailTheConversion) {
  auto range = Range({{1, 2, 8, 2}});
  range->AffecterAlerte2007(FTableur.get(), aSurbrillanceDate, "12", "", 0);
  EXPECT_TRUE(conditions::DeCellule(Feuille(), 1, 2).empty());
  EXPECT_ANY_THROW(range->AffecterAlerte2007(FTableur.get(), aValeurPlus, "dix", "", 0));
  EXPECT_ANY_THROW(range->AffecterAlerte2007(FTableur.get(), aSurbrillanceDate, "1.5", "", 0));
  EXPECT_TRUE(conditions::DeCellule(Feuille(), 1, 2).empty());
}

// ---- Whether an alert fires ------------------------------------------------------------------------

TEST_F(AlerteXLTest, AlertTestReadsTheReportsCellsAgainstTheirClassicConditions) {
  struct Cas {
    const char* Nom;
    std::vector<std::string> Valeurs;  // the report's three cells, as typed
    std::function<void(TzrRangeXL&, TzrTableurXL*)> Conditions;
    bool Actif;
    TMessageKey Message;
  };
  // Returns a closure that applies one classic alert as the first one. It captures by value
  // because it runs later, from the table of cases. The alert object dies when the closure
  // returns, so the check that follows works from the sheet.
  auto alerte = [](TOperateurAlerte o, std::string v1, std::string v2 = {}) {
    return [=](TzrRangeXL& r, TzrTableurXL* t) {
      auto a = Alerte(o, v1, v2);
      r.AffecterAlerte(t, a.get(), nullptr, nullptr);
    };
  };
  // One matching cell is enough: with 5, 15, 25 and a bound of 20, only 25 fires. The text b
  // counts because bounds are included. The last case has conditions but no classic one, and must
  // report that there is no alert, not that the alert is inactive.
  const std::vector<Cas> cas = {
      {"greater on numbers", {"5", "15", "25"}, alerte(opaSuperieurA, "20"), true, strrs_AlerteActive},
      {"not met", {"5", "15", "25"}, alerte(opaSuperieurA, "30"), false, strrs_AlerteNonActive},
      {"between on texts holds at a bound", {"a", "b", "z"}, alerte(opaComprisEntre, "b", "d"), true, strrs_AlerteActive},
      {"a number against a quoted text compares texts", {"7", "12", "3"}, alerte(opaEgalA, "=\"12\""), true,
       strrs_AlerteActive},
      {"an empty text never fires", {"", "", ""}, alerte(opaDifferentDe, "x"), false, strrs_AlerteNonActive},
      {"only rich kinds: no alert", {"1", "2", "3"},
       [](TzrRangeXL& r, TzrTableurXL* t) {
         r.AffecterAlerte2007(t, aBarreVert, "", "", 0);
         r.AffecterAlerte2007(t, aIcone10, "", "", 0);
         r.AffecterAlerte2007(t, aValeurPlus, "1", "", 0);
       },
       false, strrs_ReportAlertePossedePasAlerte},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    FermerTousLesDocuments();
    SetUp();
    // A report of one column and three rows anchored at B2, with no model: its refresh is reported
    // and skipped, its cells stay.
    for (int i = 0; i < 3; ++i) Range({{2 + i, 2, 2 + i, 2}})->AffecterFormule(c.Valeurs[i], false);
    // The comment on the top cell is what marks a report. Its width of 1 and height of 3 match
    // B2:B4, the cells filled above and given the conditions below.
    auto ancre = Range({{2, 2, 2, 2}});
    TzrRangeXL::AjouterCommentaire(*ancre, "Vantelo5.9.0.0\nLargeur:1\nHauteur:3\n", false);
    auto table = Range({{2, 2, 4, 2}});
    c.Conditions(*table, FTableur.get());
    std::string message;
    EXPECT_EQ(FTableur->IsAlerteActived(nullptr, "", "Feuil1", "B2", message, false, false), c.Actif);
    EXPECT_EQ(message, Msg(c.Message));
  }
  std::string message;
  // D9 carries no comment, so it is no report at all and gets a message of its own. This runs on
  // the workbook of the last case.
  EXPECT_FALSE(FTableur->IsAlerteActived(nullptr, "", "Feuil1", "D9", message, false, false));
  EXPECT_EQ(message, Msg(strrs_CelluleAlertePasCommentaireReport));
}

// ---- The alert text ---------------------------------------------------------------------------------

TEST_F(AlerteXLTest, AlertTextShowsEvaluableBoundsByValueAndOthersAsText) {
  // Given only a name and a path, which is enough for the alert texts built here.
  TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", (DossierTest() / "Ventes").string());
  TzrTableurXLClass classe;
  auto b2 = Alerte(opaSuperieurA, "=B2");
  const std::string surValeur = classe.ClassSyntaxerAlerte(&projet, nullptr, *b2, dfrLibelleSurValeur, "CA");
  // The bound shows its value when it can be computed and falls back to its own text when it gives
  // an error.
  EXPECT_NE(surValeur.find("IF(ISERROR(B2),\"B2\",B2)"), std::string::npos) << surValeur;
  // This label kind is built around the value alone, so the name passed in must not appear.
  EXPECT_EQ(surValeur.find("CA"), std::string::npos) << surValeur;
  auto entre = Alerte(opaComprisEntre, "10", "zone\"x");
  const std::string gauche =
      classe.ClassSyntaxerAlerte(&projet, nullptr, *entre, dfrLibelleGaucheValeur1Cellule, "Marge \"brute\"");
  // rfind from position 0 tests only the start of the text. The quotes in the name are doubled
  // because it sits inside a formula literal.
  EXPECT_EQ(gauche.rfind("=\"Alerte Marge \"\"brute\"\" : ", 0), 0u) << gauche;

  // The office computes both formulas to the texts they promise.
  Ecrire(2, 2, 42);
  // A4, the same cell as position (0, 3) below. Both formulas are put there in turn, so c and
  // texte serve for both checks.
  auto cellule = Range({{4, 1, 4, 1}});
  cellule->AffecterFormule(surValeur, true);
  auto lire = [&] { return DepuisOffice(Feuille()->getCellByPosition(0, 3)->getFormula()); };
  Reference<css::table::XCell> c = Feuille()->getCellByPosition(0, 3);
  EXPECT_EQ(c->getError(), 0) << lire();
  Reference<css::text::XTextRange> texte(c, UNO_QUERY_THROW);
  // The expected wording comes from the project's own operator text, filled with 42 from B2, so
  // the test does not depend on the language of the messages.
  EXPECT_EQ(DepuisOffice(texte->getString()), projet.NomOperateurAlerteI18N(nullptr, opaSuperieurA, "42", ""));
  cellule->AffecterFormule(gauche, true);
  EXPECT_EQ(c->getError(), 0) << lire();
  // The second bound cannot be evaluated as a formula, so it appears as typed, with its quote
  // single again once the office has computed the text.
  EXPECT_EQ(DepuisOffice(texte->getString()),
            "Alerte Marge \"brute\" : " + projet.NomOperateurAlerteI18N(nullptr, opaComprisEntre, "10", "zone\"x"));
}

}  // namespace
}  // namespace vantelo::testing
