#pragma once
// The label walk of a written cross-tab: each run of equal row (column) labels of one label level
// is merged into one cell when the report asks for it, grouped for drill-up, and walked again one
// level further in; the subtotal and total label blocks are merged and formatted, and the table
// lines of subtotals and totals are collected for the formatting of the values.

#include "report/definition/Report.h"
#include "report/engine/TableauSimple.h"
#include "report/engine/Tableur.h"

namespace vantelo {

// Walks table rows [aLigneDebut, aLigneFin) at the row-label level aIndexChamp (a table column).
// aLigne0, aColonne0: the sheet row and column (from 1) of the table's first cell. Subtotal and
// total rows are added to aIndexSsTotalLigne and aIndexTotalLigne. With aIsMergerPourDeVrai false
// nothing is merged or formatted (the lists are still filled); drill-up groups are made only with
// aIsAppliquerDrillLigne. Merges, groups and formats go through the working range of the report's
// format of the run's role, on aTableur's current sheet.
void MergerLigne(TzrReport& aReport, TzrTableur* aTableur, TzrIndexList& aIndexTotalLigne,
                 TzrIndexList& aIndexSsTotalLigne, TzrTableauSimple& aTableauSimple, int aIndexChamp, int aLigneDebut,
                 int aLigneFin, int aLigne0, int aColonne0, bool aIsMergerPourDeVrai, bool aIsAppliquerDrillLigne);

// The same walk across table columns [aColonneDebut, aColonneFin) on the label row
// aDecalageLibelle + aIndexChamp (aDecalageLibelle: table row of the first column-label level).
void MergerColonne(TzrReport& aReport, TzrTableur* aTableur, TzrIndexList& aIndexTotalColonne,
                   TzrIndexList& aIndexSsTotalColonne, TzrTableauSimple& aTableauSimple, int aIndexChamp,
                   int aColonneDebut, int aColonneFin, int aLigne0, int aColonne0, int aDecalageLibelle,
                   bool aIsMergerPourDeVrai, bool aIsAppliquerDrillColonne);

}  // namespace vantelo
