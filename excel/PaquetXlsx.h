#pragma once
// What a workbook holds that the office cannot: sparkline groups per sheet, colour scales, and the
// very hidden state of the backup sheets. The driver keeps them per open workbook and writes them
// into every .xlsx it saves (the package pass: the file's parts rewritten with a zip reader and an
// XML parser of our own, the file replaced atomically).
//
// Sparklines: the office neither draws nor edits them (clearing cells or deleting rows leaves them
// as they were), so the driver's list is the truth: read from the file when a workbook is opened,
// added by AjouterSparkline, dropped by the erase, following the driver's row and column moves.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

#include "excel/AlerteXL.h"
#include "report/definition/Sparkline.h"
#include "report/engine/TableurOutils.h"

namespace vantelo {

// The sparklines of one sheet: each group as the XML of its <x14:sparklineGroup> element; a sheet
// whose sparkline part could not be read keeps that part's text, written back unchanged.
struct TSparklinesFeuille {
  std::vector<std::string> Groupes;
  std::optional<std::string> ExtIllisible;
};

struct TExtrasClasseur {
  // Whether the sparklines are the driver's: read from the workbook's file or made by it. Until
  // then the pass leaves the file's sparklines as the office wrote them.
  bool IsSparklinesSuivies = false;
  std::map<std::string, TSparklinesFeuille> Sparklines;  // by sheet name
  std::vector<TNuanceConservee> Nuances;
  // Icon sets were made since the last pass: the office makes them without thresholds (and fails
  // when they are set), the pass gives them the default ones.
  bool IsIconesACompleter = false;
};

// ---- Per open workbook ----------------------------------------------------------------------------
TExtrasClasseur ExtrasClasseur(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument);
void DefinirExtrasClasseur(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                           TExtrasClasseur aExtras);
// The workbook was reloaded as another office document: its extras follow.
void DeplacerExtrasClasseur(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aAncien,
                            const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aNouveau);
void OublierExtrasClasseur(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument);

// Drops the kept colour scales of a sheet that overlap the areas (their conditions are replaced).
void RetirerNuances(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                    const std::string& aFeuille, const std::vector<TRectangleCellules>& aZones);

// ---- Sparklines ---------------------------------------------------------------------------------------
// The colour the office's saved files give a theme colour (the spreadsheet program's numbering,
// 1 dark 1 ... 5 accent 1 ... 12 followed link) with a tint (-1..1), as 0xRRGGBB; none outside 1..12.
std::optional<std::uint32_t> CouleurTheme(int aTheme, double aTint);
// The group of sparklines drawing each row (for a destination column) or column (for a destination
// row) of aSource into the cells of aDestination, on sheet aFeuille, with the settings' colours:
// the theme colours when every one is a theme, else the explicit colours.
std::string GroupeSparkline(const std::string& aFeuille, const TRectangleCellules& aSource,
                            const TRectangleCellules& aDestination, const TzrSparkline& aReglages);
// Reads back the settings of the first group with a sparkline inside aZone (the defaults when none).
void LireGroupeSparkline(const TSparklinesFeuille& aFeuille, const TRectangleCellules& aZone, TzrSparkline& aReglages);
// Drops the sparklines whose cell lies inside aZone (groups left empty go too).
void RetirerSparklines(TSparklinesFeuille& aFeuille, const TRectangleCellules& aZone);
// Rows (or columns) inserted (aNombre > 0) or deleted (aNombre < 0) at aIndex on sheet aFeuille:
// the sparkline cells and their same-sheet sources follow; sparklines of deleted cells go.
void DecalerSparklines(TSparklinesFeuille& aFeuille, const std::string& aNomFeuille, bool aIsLigne, int aIndex,
                       int aNombre);
// A sheet deleted: its sparklines and kept scales go.
void RetirerFeuilleExtras(TExtrasClasseur& aExtras, const std::string& aFeuille);
// A sheet renamed: sources naming it follow, on every sheet.
void RenommerFeuilleSparklines(TExtrasClasseur& aExtras, const std::string& aAncien, const std::string& aNouveau);

// The sparkline groups of every sheet of a saved file; a sheet whose part is damaged is reported
// in the journal and kept as read.
std::map<std::string, TSparklinesFeuille> LireSparklinesFichier(const std::string& aFichier);

// ---- The package pass ---------------------------------------------------------------------------------
// Rewrites a saved .xlsx: each sheet's sparkline part from aExtras (sheets absent from the list
// lose theirs), the colour scales added as rules, and the listed backup sheets made very hidden.
// Returns whether the file now shows something the office's document does not (sparklines,
// scales or icon thresholds it lacks). Throws ExceptionDetail when the file cannot be read or
// written; the file is then unchanged.
bool PasserPaquet(const std::string& aFichier, const TExtrasClasseur& aExtras,
                  const std::vector<std::string>& aFeuillesSauvegarde);

}  // namespace vantelo
