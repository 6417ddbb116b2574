// Conditional formats of the office driver: classic alerts, the rich kinds and the alert text,
// read back from the office and from the saved .xlsx.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XConditionalFormats.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/XCell.hpp>

#include "core/Exception.h"
#include "core/Messages.h"
#include "excel/AlerteXL.h"
#include "excel/Office.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "project/Projet.h"
#include "report/definition/FormatCellule.h"

namespace vantelo::testing {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

class AlerteXLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    FFichier = CreerClasseurXlsx({"Feuil1", "Feuil2"});
    FTableur = std::make_unique<TzrTableurXL>(nullptr);
    FTableur->SeConnecter(false, false, FFichier, 0);
  }
  void TearDown() override {
    if (FTableur) {
      try {
        FTableur->SeDeconnecter();
      } catch (const std::exception&) {
      }
    }
    FermerTousLesDocuments();
  }
  std::unique_ptr<TzrRangeXL> Range(const std::vector<TRectangleCellules>& aZones) {
    auto range = std::make_unique<TzrRangeXL>();
    bool premiere = true;
    for (const auto& z : aZones) {
      range->SelectionnerRange(FTableur.get(), z.LigneHaut, z.ColonneGauche, z.Hauteur(), z.Largeur(), premiere);
      premiere = false;
    }
    return range;
  }
  Reference<css::sheet::XSpreadsheet> Feuille() { return FeuilleDe(FFichier, "Feuil1"); }
  void Ecrire(int aLigne, int aColonne, double aValeur) {
    Feuille()->getCellByPosition(aColonne - 1, aLigne - 1)->setValue(aValeur);
  }
  // The conditional formatting of the first sheet of a new .xlsx of the workbook, and its styles.
  struct Relu {
    pugi::xml_document Feuille, Styles;
    std::string Texte;
  };
  std::unique_ptr<Relu> Relire() {
    std::string copie = (DossierTest() / ("alerte" + std::to_string(++FCopies) + ".xlsx")).string();
    FTableur->SauverClasseur(copie, eTableur);
    LecteurXlsx xlsx(copie);
    auto relu = std::make_unique<Relu>();
    relu->Texte = xlsx.PartieFeuille("Feuil1");
    relu->Feuille.load_string(relu->Texte.c_str());
    relu->Styles.load_string(xlsx.Partie("xl/styles.xml").c_str());
    return relu;
  }
  static std::vector<pugi::xml_node> Regles(const pugi::xml_document& aFeuille) {
    std::vector<pugi::xml_node> regles;
    for (auto cf : aFeuille.child("worksheet").children("conditionalFormatting")) {
      for (auto r : cf.children("cfRule")) regles.push_back(r);
    }
    return regles;
  }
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
  for (auto [kind, jeu] : icones) EXPECT_EQ(JeuIconesOffice(kind), jeu) << kind;
  EXPECT_EQ(JeuIconesOffice(aBarreVert), -1);
  EXPECT_EQ(CouleurBarre(aBarreRouge), 0xFF555A);
  EXPECT_EQ(CouleurBarre(aBarreBleuClair), 0x008AEF);
  EXPECT_FALSE(CouleurBarre(aIcone1));
  auto nuance = CouleursNuance(aNuanceRougeBleu);
  ASSERT_TRUE(nuance);
  EXPECT_EQ(nuance->Basse, 0x5A8AC6);
  EXPECT_EQ(nuance->Milieu, 0xFFEB84);
  EXPECT_EQ(nuance->Haute, 0xF8696B);
  EXPECT_FALSE(CouleursNuance(aNuanceJauneVert)->Milieu);
  EXPECT_FALSE(FormulePeriode(10, "A1"));
  EXPECT_FALSE(FormulePeriode(-1, "A1"));
  EXPECT_EQ(*FormulePeriode(1, "B2"), "FLOOR(B2,1)=TODAY()");
}

TEST(AlerteXLTables, OperandsStayOneTextOrOneFormula) {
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
  entre->Format().CouleurFond = 0x00FF00;
  auto inactive = Alerte(opaEgalA, "1");
  inactive->IsActif = false;
  auto range = Range({{2, 2, 5, 2}});
  range->AffecterAlerte(FTableur.get(), grand.get(), entre.get(), inactive.get());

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
  EXPECT_STREQ(dxf.child("font").child("color").attribute("rgb").value(), "FFFF0000");
  auto dxf2 = Dxf(relu->Styles, regles[1]);
  EXPECT_STREQ(dxf2.child("fill").child("patternFill").child("bgColor").attribute("rgb").value(), "FF00FF00");
}

}  // namespace
}  // namespace vantelo::testing
