// Sheet copies per zone value on a workbook of the office: the copies in order, the model's names
// repeated for each copy, the rebound definitions and the page set-up the copy shares with the
// model, then the saved file read back with a zip reader, and the deletion of an obsolete copy.

#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XNamedRanges.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/text/WritingMode2.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "core/tests/support/TestSupport.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/tests/support/ProjetFactice.h"

namespace vantelo::testing {
namespace {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Prepares a workbook with a model sheet, a zone of three values and a report definition in a
// comment, then has the driver make one sheet per value and checks the open document, the saved
// file and a second run after reopening. SetUp must have placed names, page set-up and definition
// before Dupliquer, which passes only the sheet's and the zone's names. The helpers find the
// document through FFichier, so the test moves that field to the saved copy before it edits the
// reopened workbook.
class DuplicationXLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    FRegion = FProjet.Colonne(FProjet.Table("SALES", "S"), "REGION", ftzrTexte, 40, "REGION");
    // Ancien, Notes and Donnees match no value of the zone; they have to outlive both runs.
    FFichier = CreerClasseurXlsx({"Modele", "Ancien", "Notes", "Donnees"});
    FTableur = std::make_unique<TzrTableurXL>(nullptr);
    FTableur->SeConnecter(false, false, FFichier, 0);
    // Three kinds of value: one with a hyphen and a space, which a defined name cannot hold, a
    // simple one, and an empty one, whose sheet is called "_Empty_".
    const char* valeurs[] = {"Nord-Est 2", "Sud", ""};
    for (int r = 0; r < 3; ++r) {
      Reference<css::text::XTextRange> cellule(Feuille("Donnees")->getCellByPosition(0, r), UNO_QUERY_THROW);
      cellule->setString(VersOffice(valeurs[r]));
    }
    AjouterNom("Regions", "$Donnees.$A$1:$A$3");
    // A name on the model sheet, which each copy has to repeat under a name of its own, such as
    // Ventes_Sud.
    AjouterNom("Ventes", "$Modele.$B$6");
    // The model's page set-up: a print area and a landscape page style.
    Reference<css::sheet::XPrintAreas> zones(Feuille("Modele"), UNO_QUERY_THROW);
    // Sheet 0, then first column, first row, last column and last row, counted from 0: A1:E21 of
    // Modele.
    const css::table::CellRangeAddress zone(0, 0, 0, 4, 20);
    zones->setPrintAreas(css::uno::Sequence<css::table::CellRangeAddress>(&zone, 1));
    PageStyle("Modele")->setPropertyValue("IsLandscape", Any(true));

    auto* report = new TzrReport(&FProjet);
    report->SetNom("Ventes");
    report->zrDossierDiffuse = FProjet.dossier;
    report->SetzrModele(FProjet.modele);
    auto* filtre = new TzrFiltreReport(report);
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
    filtre->ChangerChampSansModifierModele(FRegion);
    filtre->SetChoix(cZone);
    // The filter refers to the zone by name, so "Regions" stands in the definition text. The
    // copies are later recognised by its absence.
    filtre->Zone1 = "Regions";
    // The definition lives on as text in the comment of B2, so the report object can be released
    // right after.
    PoserCommentaire(Feuille("Modele"), 2, 2, report->Commentaire(3, 2, 0, 0, "", false, false, true));
    report->Liberer();
  }
  void TearDown() override {
    try {
      FTableur->SeDeconnecter();
    } catch (const std::exception&) {}
    FTableur.reset();
    FermerTousLesDocuments();
  }
  Reference<css::sheet::XSpreadsheet> Feuille(const std::string& aNom) { return FeuilleDe(FFichier, aNom); }
  void AjouterNom(const std::string& aNom, const std::string& aContenu) {
    Reference<css::beans::XPropertySet> p(DocumentOuvert(FFichier), UNO_QUERY_THROW);
    Reference<css::sheet::XNamedRanges> noms(p->getPropertyValue("NamedRanges"), UNO_QUERY_THROW);
    noms->addNewByName(VersOffice(aNom), VersOffice(aContenu), css::table::CellAddress(), 0);
  }
  // A sheet only carries the name of its page style; the settings are in the document's
  // "PageStyles" family. Changing the returned style therefore changes it for each sheet that uses
  // it.
  Reference<css::beans::XPropertySet> PageStyle(const std::string& aFeuille) {
    Reference<css::beans::XPropertySet> feuille(Feuille(aFeuille), UNO_QUERY_THROW);
    rtl::OUString nom;
    feuille->getPropertyValue("PageStyle") >>= nom;
    Reference<css::style::XStyleFamiliesSupplier> familles(DocumentOuvert(FFichier), UNO_QUERY_THROW);
    Reference<css::container::XNameAccess> pages(familles->getStyleFamilies()->getByName("PageStyles"),
                                                 UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> style(pages->getByName(nom), UNO_QUERY_THROW);
    return style;
  }
  // The window's settings while it shows that sheet.
  Reference<css::beans::XPropertySet> Vue(const std::string& aFeuille) {
    Reference<css::frame::XModel> document(DocumentOuvert(FFichier), UNO_QUERY_THROW);
    Reference<css::sheet::XSpreadsheetView> vue(document->getCurrentController(), UNO_QUERY_THROW);
    // Zoom and zero display belong to the sheet the window shows, so it has to be active before
    // they are read or set. It stays active afterwards.
    vue->setActiveSheet(Feuille(aFeuille));
    Reference<css::beans::XPropertySet> reglages(vue, UNO_QUERY_THROW);
    return reglages;
  }
  // With aIsSuppr the run also deletes copies whose value has left the zone.
  bool Dupliquer(bool aIsSuppr) {
    return FTableur->DupliquerFeuille(&FProjet, "Modele", "Regions", false, aIsSuppr, "", nullptr, {});
  }

  ScopedScriptedUI ui;
  ProjetFactice FProjet{"Paul"};
  TzrChampBI* FRegion = nullptr;
  std::string FFichier;
  std::unique_ptr<TzrTableurXL> FTableur;
};

}  // namespace

TEST_F(DuplicationXLTest, TheCopiesKeepNamesDefinitionsAndPageSetUpThroughTheSavedFile) {
  // Zoom 150, hidden zeros and right-to-left layout all differ from a new sheet's settings, so a
  // copy can only have them from the model.
  Vue("Modele")->setPropertyValue("ZoomValue", Any(sal_Int16(150)));
  Vue("Modele")->setPropertyValue("ShowZeroValues", Any(false));
  Reference<css::beans::XPropertySet>(Feuille("Modele"), UNO_QUERY_THROW)
      ->setPropertyValue("TableLayout", Any(sal_Int16(css::text::WritingMode2::RL_TB)));
  ASSERT_TRUE(Dupliquer(false));
  // The copy is shown as the model is.
  sal_Int16 zoom = 0;
  Vue("Sud")->getPropertyValue("ZoomValue") >>= zoom;
  EXPECT_EQ(zoom, 150);
  bool zeros = true;
  Vue("Sud")->getPropertyValue("ShowZeroValues") >>= zeros;
  EXPECT_FALSE(zeros);
  sal_Int16 sens = 0;
  Reference<css::beans::XPropertySet>(Feuille("Sud"), UNO_QUERY_THROW)->getPropertyValue("TableLayout") >>= sens;
  EXPECT_EQ(sens, css::text::WritingMode2::RL_TB);
  StringList noms;
  FTableur->RemplirFeuilleNomList(noms);
  // The copies follow the model directly, in the order of the zone's rows, ahead of the sheets
  // that stood there before.
  EXPECT_EQ(noms.Lignes(),
            (std::vector<std::string>{"Modele", "Nord-Est 2", "Sud", "_Empty_", "Ancien", "Notes", "Donnees"}));
  // The copy shares the model's page set-up.
  Reference<css::sheet::XPrintAreas> zones(Feuille("Nord-Est 2"), UNO_QUERY_THROW);
  // Checked first, as the next line reads area 0. Its end row 20 is the one SetUp gave the model.
  ASSERT_EQ(zones->getPrintAreas().getLength(), 1);
  EXPECT_EQ(zones->getPrintAreas()[0].EndRow, 20);
  bool paysage = false;
  PageStyle("Nord-Est 2")->getPropertyValue("IsLandscape") >>= paysage;
  EXPECT_TRUE(paysage);

  const std::string copie = (DossierTest() / "duplique.xlsx").string();
  FTableur->SauverClasseur(copie, eTableur);
  LecteurXlsx lecteur(copie);
  pugi::xml_document classeur;
  classeur.load_string(lecteur.Partie("xl/workbook.xml").c_str());
  std::vector<std::string> feuilles;
  for (auto f : classeur.child("workbook").child("sheets").children("sheet")) feuilles.push_back(f.attribute("name").value());
  // Workbook names by name; a sheet's own names as "sheet!name".
  std::map<std::string, std::string> definis;
  for (auto n : classeur.child("workbook").child("definedNames").children("definedName")) {
    std::string nom = n.attribute("name").value();
    // The saved print areas share one built-in name and differ only in their sheet; without the
    // prefix they would overwrite one another in the map.
    if (n.attribute("localSheetId")) nom = feuilles.at(n.attribute("localSheetId").as_uint()) + "!" + nom;
    definis[nom] = n.text().get();
  }
  // Hyphen and space became "_" in the name, while the reference keeps the sheet's real name
  // between quotes. rfind from position 0 tests how the text begins and leaves open what follows.
  EXPECT_EQ(definis["Ventes_Nord_Est_2"].rfind("'Nord-Est 2'!$B$6", 0), 0u) << definis["Ventes_Nord_Est_2"];
  EXPECT_EQ(definis["Ventes_Sud"].rfind("Sud!$B$6", 0), 0u) << definis["Ventes_Sud"];
  EXPECT_EQ(definis["Ventes"], "Modele!$B$6");
  // The rebound definition holds the sheet's value where the model reads the zone.
  const std::string definition = DecompresserCommentaireReport(lecteur.Commentaires("Nord-Est 2").at("B2"));
  EXPECT_EQ(definition.find("Regions"), std::string::npos);
  EXPECT_NE(definition.find("Nord-Est 2"), std::string::npos);
  EXPECT_NE(DecompresserCommentaireReport(lecteur.Commentaires("Modele").at("B2")).find("Regions"), std::string::npos);
  // The saved properties keep the values of the copies, joined by "/".
  EXPECT_NE(lecteur.Partie("docProps/custom.xml").find("Nord-Est 2/Sud/_Empty_"), std::string::npos);

  // Reopened, a value that left the zone loses the copy made for it; the user's sheets stay. The
  // new value's sheet comes first after the model, as no sheet was added before it in this run.
  FTableur->SeDeconnecter();
  FermerTousLesDocuments();
  FTableur = std::make_unique<TzrTableurXL>(nullptr);
  FTableur->SeConnecter(false, false, copie, 0);
  // Needed before the next call to Feuille, which would otherwise look for the first workbook,
  // closed above.
  FFichier = copie;
  // Column 0, row 1 is A2, which held "Sud". The zone now reads "Nord-Est 2", "Ouest" and empty,
  // so one copy is obsolete and one has to be made.
  Reference<css::text::XTextRange> cellule(Feuille("Donnees")->getCellByPosition(0, 1), UNO_QUERY_THROW);
  cellule->setString("Ouest");
  ASSERT_TRUE(Dupliquer(true));
  // The list still holds the names of the first run; the comparison below also relies on the call
  // replacing them.
  FTableur->RemplirFeuilleNomList(noms);
  EXPECT_EQ(noms.Lignes(),
            (std::vector<std::string>{"Modele", "Ouest", "Nord-Est 2", "_Empty_", "Ancien", "Notes", "Donnees"}));
}

}  // namespace vantelo::testing
