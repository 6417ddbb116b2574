// A report's fields fixed on a zone of an office workbook: the zone's cells read as one block, the
// members distinct regardless of case.

#include <gtest/gtest.h>

#include <com/sun/star/text/XTextRange.hpp>

#include "core/Exception.h"
#include "core/Messages.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

class ReportZonesXLTest : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    // A report made once the classes are installed, as in a program.
    report->Liberer();
    report = new TzrReport(&projet);
    report->SetNom("Rapport");
    report->SetzrModele(modele);
    FFichier = CreerClasseurXlsx({"Feuil1", "Feuil2"});
    FTableur = CreerTableur(report);
    FTableur->SeConnecter(false, false, FFichier, 0);
  }
  void TearDown() override {
    try {
      FTableur->SeDeconnecter();
    } catch (const std::exception&) {}
    FTableur.reset();
    FermerTousLesDocuments();
    ReportFixture::TearDown();
  }
  void Ecrire(int aLigne, int aColonne, const std::string& aTexte) {
    Reference<css::text::XTextRange> cellule(FeuilleDe(FFichier, "Feuil1")->getCellByPosition(aColonne - 1, aLigne - 1),
                                             UNO_QUERY_THROW);
    cellule->setString(VersOffice(aTexte));
  }

  std::string FFichier;
  std::unique_ptr<TzrTableur> FTableur;
};

TEST_F(ReportZonesXLTest, FieldsFixedOnAZoneTakeItsDistinctValues) {
  Ecrire(1, 1, "X");
  Ecrire(2, 1, "Y");
  Ecrire(3, 1, "x");
  FTableur->SelectionnerFeuille("Feuil1", false);
  auto zone = CreerRange();
  zone->SelectionnerRange(FTableur.get(), 1, 1, 4, 1, true);
  FTableur->CreerZone(zone.get(), "Membres");
  TzrChampReport* ligne = Placer(biCategorie, fLigne);
  ligne->SetTri(tFixeSansAjout);
  ligne->IsFixerSurZone = true;
  ligne->FixerSurZoneNom = "{Name:Membres}";
  FTableur->RecupererValeurZoneChampFixerSurZone(report);
  // Compared without regard to case, the first kept; the empty cell is one member.
  EXPECT_EQ(ligne->ValeurFixer().Lignes(), (std::vector<std::string>{"X", "Y", ""}));
  ligne->FixerSurZoneNom = "{Name:Absente}";
  try {
    FTableur->RecupererValeurZoneChampFixerSurZone(report);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(std::string(e.what()), Msg(strrs_ChampFixerSurZoneInexistante, ligne->GetLibelle(), "Absente"));
  }
}

}  // namespace
}  // namespace vantelo::testing
