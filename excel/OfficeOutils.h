#pragma once
// Small office operations shared by the driver and its ranges. Each raises the office's own
// exception (css::uno::Exception) or ExceptionDetail; the callers wrap them in OfficeProcess::Appel.

#include <string>
#include <vector>

#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCellRange.hpp>

#include "report/definition/FormatCellule.h"
#include "report/engine/TableurOutils.h"

namespace vantelo {

inline const std::string kCRLF = "\r\n";

// Position of the sheet in its workbook, from 0.
sal_Int16 IndexFeuille(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille);
css::table::CellRangeAddress AdresseZone(sal_Int16 aFeuille, const TRectangleCellules& aZone);
// The office range on a rectangle of the sheet.
css::uno::Reference<css::table::XCellRange> CelluleOuZone(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille,
                                                          const TRectangleCellules& aZone);
// The content flags of values, texts, dates and formulas.
sal_Int32 ContenusValeurs();

// Writes a user's typing into every cell of the areas: "=..." a formula in the spreadsheet
// program's syntax (parsed once per area, set in the first cell and filled over the area), a
// leading "'" a text without it, a number a number, an empty text an empty cell, anything else a
// text. Throws ExceptionDetail (the formula, the office's reason) for a formula the office refuses;
// returns the number of office calls made.
std::uint64_t EcrireSaisie(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                           const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille,
                           const std::vector<TRectangleCellules>& aZones, const std::string& aSaisie);
// The formula of a cell in the spreadsheet program's syntax ("=A1+1"); empty for a constant.
std::string FormuleExcel(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                         const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne);

// The comment text of a cell (empty without one); sets (or with an empty text removes) it.
std::string LireCommentaire(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne);
void PoserCommentaire(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne,
                      const std::string& aTexte);
void RetirerCommentaire(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne);

// The borders of a cell format over each area: the six edges, an outer edge keeping a heavier line
// already there when the format sets all six, every edge set or cleared otherwise.
void AppliquerBordures(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille,
                       const std::vector<TRectangleCellules>& aZones, const TzrFormatCellule& aFormat);
// Thin lines on the four outer edges of each area; the inner edges untouched.
void AppliquerGrille(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille,
                     const std::vector<TRectangleCellules>& aZones);
// The border weight of an office line width (1/100 mm), as the workbook file writes it.
enum class TLargeurBordure { Aucune, Filet, Fine, Moyenne, Epaisse };
TLargeurBordure LargeurBordure(sal_Int32 aLargeur);

// The workbook's number-format key of a native format code, added when missing. Throws
// ExceptionDetail for a code the office refuses.
sal_Int32 CleFormatNombre(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                          const std::string& aCode);
// The native format code of a key.
std::string CodeFormatNombre(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument, sal_Int32 aCle);

// A formula parser of the spreadsheet program's syntax (English function names, "," between
// arguments) in an address convention (A1 by default).
css::uno::Reference<css::sheet::XFormulaParser> ParseurFormuleExcel(
    const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument, sal_Int16 aConvention);

// Column widths (row heights) in points from the first cell of the area on.
void Redimensionner(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille, const TRectangleCellules& aZone,
                    bool aIsLigne, const std::vector<double>& aTailles);

}  // namespace vantelo
