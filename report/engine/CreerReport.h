#pragma once
// The result of a report run: the report's records laid out as one table per break group by the
// builder of the report type, zero-filled where the fields ask for it.

#include <memory>
#include <vector>

#include "report/definition/Enregistrement.h"
#include "report/definition/Report.h"
#include "report/engine/TableauSimple.h"

namespace vantelo {

using TzrTableauSimpleArray = std::vector<std::unique_ptr<TzrTableauSimple>>;

// The tables of one run and, when the run's objects are kept, the record lists behind them (the
// drill-through reads the cells' records while this result lives).
struct TzrResultatReport {
  TzrTableauSimpleArray Tableaux;
  std::unique_ptr<TzrEnregistrementList> GlobaleEnregistrementList;
  std::vector<std::unique_ptr<TzrEnregistrementList>> SousTotauxLists;
};

// Builds the report's result. With aIsSupprimerObjet the records are freed before returning and
// the cells keep no reference to them (only the records a table made itself stay reachable);
// without it the result keeps the record lists. The run's engines and their run context last as
// long as the run: nothing of them stays on the report. A cancelled run gives no table.
TzrResultatReport CreerReport(TzrReport& aReport, bool aIsSupprimerObjet);

}  // namespace vantelo
