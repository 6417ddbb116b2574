#pragma once
// Reading into a report, before it runs, the values it takes from named zones of the workbook:
// zone filters, zones named in calculated fields, symbol thresholds, web alerts and podiums. Each
// reader takes the spreadsheet and the cell where the report's table starts (a zone of one row or
// column is then read in line with it when the report's alignment allows).

#include "report/definition/Report.h"

namespace vantelo {

class TzrRange;
class TzrTableur;

// Every active zone filter of the WHERE (else HAVING) tree, sub-reports included, takes the values
// of its zone: the smallest for the "greater than" and range operators, the largest for "less
// than", the first for the text operators, all of them for "equal" and "different"; the second
// bound of a range takes the largest value of the second zone. A zone giving nothing, or that
// cannot be read, leaves "<all>"; a reading error is then raised again. Values that do not read
// for the field's type are compared as texts.
void RecupererValeurZoneFiltreZone(TzrReport& aReport, TzrTableur& aTableur, bool aIsFiltreWhere,
                                   TzrRange* aCelluleDebutTableau);
// The zone values of the calculated fields whose formula names zones, in the formula's order.
// Throws ExceptionDetail (strrs_ZoneChampCalculeExistePas) naming the zone and the field.
void RecupererValeurZoneChampCalcule(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleDebutTableau);
// The numeric thresholds of symbols whose values name a zone; reading errors pass through.
void RecupererValeurZoneSymbole(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleDebutTableau);
// The same for the active web alerts (the web spreadsheet only asks for them).
void RecupererValeurZoneAlerteWeb(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleDebutTableau);
// The podium values of row and column fields whose podium names a zone.
void RecupererValeurZonePodium(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleDebutTableau);
// Everything the report reads from the workbook, from the active cell, each kind only when the
// report has inputs of it: calculated-field, symbol and web-alert zones, existing drop-downs and
// existing prompts (WHERE then HAVING), zone filters (WHERE then HAVING), fields fixed on a zone,
// podium zones. Nothing at all when the report has none of them.
void RecupererValeur(TzrReport& aReport, TzrTableur& aTableur);

}  // namespace vantelo
