#pragma once
// Conditional formats of the office driver: the classic alerts of a report field, the rich kinds
// (highlights, ranks, averages, duplicates, data bars, icon sets, date periods, colour scales), and
// what a sheet's conditional formats say about a cell.
//
// Every condition lives in the sheet's list of conditional formats. Its look is a cell style that
// the driver makes once per distinct look in each workbook (named "zrAlerte_" and a digest of the
// look); the office renames such styles when the workbook is read back, so a look is always read
// from the style's properties, never from its name.

#include <optional>
#include <string>
#include <vector>

#include <com/sun/star/sheet/XConditionalFormat.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

#include "core/Constants.h"
#include "report/engine/TableurOutils.h"

namespace vantelo {

class TzrAlerte;

// The office's comparison code (its ConditionFormatOperator) of an alert operator.
sal_Int32 OperateurConditionOffice(TOperateurAlerte aOperateur);
// The office's icon set (its IconSetType) of an icon kind; -1 for a kind that is no icon set.
sal_Int32 JeuIconesOffice(TAlerte2007Type aKind);
// The data bar colour of a bar kind (0xRRGGBB), the colour-scale points (lowest, middle, highest;
// no middle for two-point scales) of a scale kind.
std::optional<sal_Int32> CouleurBarre(TAlerte2007Type aKind);
struct TNuanceCouleurs {
  sal_Int32 Basse = 0;
  std::optional<sal_Int32> Milieu;
  sal_Int32 Haute = 0;
};
std::optional<TNuanceCouleurs> CouleursNuance(TAlerte2007Type aKind);
// The formula the spreadsheet program keeps for a date-period rule (0..9) on a range whose
// top-left cell is aCellule ("B2"); none outside 0..9.
std::optional<std::string> FormulePeriode(int aPeriode, const std::string& aCellule);
// A value as the operand of a condition, in the spreadsheet program's syntax: "=..." stays a
// formula (without its "="), a number stays a number, anything else becomes a text constant whose
// inner double quotes are doubled.
std::string OperandeCondition(const std::string& aValeur);

// A colour scale the driver keeps for the package pass: the office cannot hold its entries.
struct TNuanceConservee {
  std::string Feuille;
  std::string Adresse;  // "B2:B9,D2:D9"
  TNuanceCouleurs Couleurs;
};

// Colour scales kept for a workbook until the package pass writes them into its saved files.
void ConserverNuance(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                     const TNuanceConservee& aNuance);
std::vector<TNuanceConservee> NuancesConservees(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument);

// The workbook's conditional formats in the driver's hands.
namespace conditions {

// Removes every condition of the areas: formats lying inside them go, formats reaching out of
// them keep only their cells outside.
void Retirer(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille,
             const std::vector<TRectangleCellules>& aZones);
// The format covering exactly these areas, made when there is none (or always, when aIsNouveau).
css::uno::Reference<css::sheet::XConditionalFormat> Format(
    const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument,
    const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille, const std::vector<TRectangleCellules>& aZones,
    bool aIsNouveau);

// One condition of a cell as the alert test reads it.
struct TConditionCellule {
  sal_Int32 Type = 0;      // the office's ConditionEntryType
  sal_Int32 Operateur = 0;  // for a plain condition
  std::string Formule1, Formule2;
};
// The conditions of the formats covering a cell (from 1), in the formats' order.
std::vector<TConditionCellule> DeCellule(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne,
                                         int aColonne);

}  // namespace conditions

}  // namespace vantelo
