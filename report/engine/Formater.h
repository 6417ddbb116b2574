#pragma once
// Formatting of a written result table: after the writer has put a table into the sheet, these
// paint its regions with the report's role formats, then the fields' own formats, masks and alerts
// over them, and name its zones. Everything goes through the range operations of the spreadsheet
// interface; the cells of one role are gathered into one range before a single format call, since
// each call is a round trip to the spreadsheet program.
//
// Rows and columns are sheet coordinates from 1: the table's top-left cell is (aLigneHaut,
// aColonneGauche). Each step re-raises a failure as ExceptionDetail with its own message first.

#include "report/definition/Report.h"
#include "report/engine/TableauSimple.h"
#include "report/engine/Tableur.h"

namespace vantelo {

// A cross-tab: label blocks and merges, data area, indicators, totals and subtotals, label rows,
// the report's zone and the sparklines. An indicator computed by the spreadsheet is left selected
// (its format's working range) for the writer.
void FormaterTableauCroise(TzrTableur* aTableur, const TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche,
                           bool aIsAppliquerDrillColonne, bool aIsAppliquerDrillLigne);
// A listing: header, lines, zone, totals grid, zebra lines, then each column's mask, format,
// alerts and zone. A column computed by the spreadsheet is left selected for the writer.
void FormaterListing(TzrTableur* aTableur, const TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche);
// A single-cell table: each checked cell field's cells get its mask, format and alerts.
void FormaterCellule(TzrTableur* aTableur, const TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche);
// A gauge table: the indicators' masks.
void FormaterJauge(TzrTableur* aTableur, const TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche);
// The alert lines of the label block above a break table anchored at aRange: each shown active
// alert of the report's fields gets its format and the alert's formula text.
void FormaterAlerte(TzrTableur* aTableur, TzrReport& aReport, TzrRange* aRange, TDispositionFiltreRupture aDisposition);

// A workbook name made from a text: upper case, anything but A to Z and 0 to 9 turned into "_", at
// most 30 characters.
std::string NomZoneSQL(const std::string& aNom);

}  // namespace vantelo
