#pragma once
// The label block written above each break table: the shown filters with their values, the shown
// break values and the shown alerts, laid out as the report's disposition asks.

#include <memory>
#include <string>
#include <vector>

#include "report/definition/Report.h"
#include "report/engine/TableauSimple.h"

namespace vantelo {

// The value array of a desktop spreadsheet: aTabValeur[i][j], from 0.
using TTableauValeurEntete = std::vector<std::vector<std::string>>;

// Fills aTabValeur (desktop spreadsheets, the process-wide spreadsheet type) or aTabCellule (the
// web page) with the label block of the break table aTableau; both are left empty when the report
// shows no filter, break value or alert.
//
// Shapes, with N lines (one per shown filter, one more for the second bound of a between filter,
// one per shown break field, one per shown active alert):
//   above the value:    Excel 2 x N, office suite N x 2, web 2 rows x N columns;
//   label then value:   Excel N x 2, office suite 2 x N, web N rows x 2 columns;
//   one cell per line:  Excel N x 1, office suite 1 x N, web N rows x 2 columns (column 0 used).
void CreerVariantFiltreRuptureAlerte(TzrReport& aReport, TTableauValeurEntete& aTabValeur,
                                     std::unique_ptr<TzrTableauSimple>& aTabCellule, const TzrTableauSimple& aTableau);

}  // namespace vantelo
