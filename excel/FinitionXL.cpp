// What finishes a written table in an office workbook: links to sheets, the automatic filter and
// the fitted column widths and row heights.

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XDatabaseRange.hpp>
#include <com/sun/star/sheet/XUnnamedDatabaseRanges.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextContent.hpp>

#include "core/TextHelpers.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

OfficeProcess& Office() { return OfficeProcess::Instance(); }

}  // namespace

// The name is cut to 31, the length limit of a sheet name in the spreadsheet file format, before
// it is quoted, so doubled quotes do not count against the limit.
std::string TzrTableurXL::SousAdresseFeuille(const std::string& aNomFeuille) {
  std::string nom = Utf8Left(aNomFeuille, 31);
  std::string cite;
  for (char c : nom) {
    cite += c;
    // A quote inside a quoted sheet name is written twice, or it would end the name early: L'an
    // gives 'L''an'!A1.
    if (c == '\'') cite += '\'';
  }
  return "'" + cite + "'!A1";
}

// Replaces the content of a cell, counted from 1, with a text field that shows the sheet's name
// and leads to its cell A1. Nothing here checks that the sheet exists.
void TzrTableurXL::AjouterLienFeuille(int aLigne, int aColonne, const std::string& aNomFeuille) {
  auto feuille = WorksheetChecked();
  Office().Appel("AjouterLienFeuille", [&] {
    Reference<css::lang::XMultiServiceFactory> fabrique(WorkbookChecked(), UNO_QUERY_THROW);
    // The field has to come from the workbook's own factory, as it can only be inserted into the
    // document that made it.
    Reference<css::text::XTextContent> champ(fabrique->createInstance("com.sun.star.text.TextField.URL"),
                                             UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> proprietes(champ, UNO_QUERY_THROW);
    // A link inside the workbook: "#" and the spreadsheet program's sub-address, which the saved
    // file keeps as the link's location.
    proprietes->setPropertyValue("URL", Any(VersOffice("#" + SousAdresseFeuille(aNomFeuille))));
    // The text shown is the full name, while the address above holds the cut and quoted one.
    proprietes->setPropertyValue("Representation", Any(VersOffice(aNomFeuille)));
    Reference<css::text::XText> texte(feuille->getCellByPosition(aColonne - 1, aLigne - 1), UNO_QUERY_THROW);
    // Inserting a field adds to the text already in the cell, so the cell is emptied first and
    // then holds the link alone.
    texte->setString(rtl::OUString());
    Reference<css::text::XTextRange> debut(texte->createTextCursor(), UNO_QUERY_THROW);
    texte->insertTextContent(debut, champ, false);
  });
}

// Puts filter buttons on the rectangle. A sheet has one unnamed range, so a second call moves the
// filter instead of adding another.
void TzrTableurXL::DefinirFiltreAutomatique(const TRectangleCellules& aRectangle) {
  auto feuille = WorksheetChecked();
  Office().Appel("DefinirFiltreAutomatique", [&] {
    // The sheet's own unnamed database range, the one the saved file's filter buttons stand on.
    Reference<css::beans::XPropertySet> document(WorkbookChecked(), UNO_QUERY_THROW);
    Reference<css::sheet::XUnnamedDatabaseRanges> plages(document->getPropertyValue("UnnamedDatabaseRanges"),
                                                           UNO_QUERY_THROW);
    const sal_Int16 index = IndexFeuille(feuille);
    // The range must be set before it is fetched: on a sheet without one, getByTable would have
    // nothing to return.
    plages->setByTable(AdresseZone(index, aRectangle));
    Reference<css::beans::XPropertySet> plage(plages->getByTable(index), UNO_QUERY_THROW);
    plage->setPropertyValue("AutoFilter", Any(true));
  });
}

// Switches the buttons off but leaves the unnamed range in place.
void TzrTableurXL::RetirerFiltreAutomatique() {
  auto feuille = WorksheetChecked();
  Office().Appel("RetirerFiltreAutomatique", [&] {
    Reference<css::beans::XPropertySet> document(WorkbookChecked(), UNO_QUERY_THROW);
    Reference<css::sheet::XUnnamedDatabaseRanges> plages(document->getPropertyValue("UnnamedDatabaseRanges"),
                                                         UNO_QUERY_THROW);
    const sal_Int16 index = IndexFeuille(feuille);
    // A sheet without an unnamed range has no filter of this kind, and asking for its range would
    // fail.
    if (!plages->hasByTable(index)) return;
    Reference<css::beans::XPropertySet> plage(plages->getByTable(index), UNO_QUERY_THROW);
    plage->setPropertyValue("AutoFilter", Any(false));
  });
}

// Fits the whole columns or rows that the rectangle crosses, not just its cells, so content
// outside the rectangle can count too.
void TzrTableurXL::AjusterTaille(const TRectangleCellules& aRectangle, bool aIsColonnes) {
  auto feuille = WorksheetChecked();
  Office().Appel("AjusterTaille", [&] {
    Reference<css::table::XColumnRowRange> zone(CelluleOuZone(feuille, aRectangle), UNO_QUERY_THROW);
    if (aIsColonnes) {
      Reference<css::beans::XPropertySet> colonnes(zone->getColumns(), UNO_QUERY_THROW);
      colonnes->setPropertyValue("OptimalWidth", Any(true));
    } else {
      Reference<css::beans::XPropertySet> lignes(zone->getRows(), UNO_QUERY_THROW);
      lignes->setPropertyValue("OptimalHeight", Any(true));
    }
  });
}

}  // namespace vantelo
