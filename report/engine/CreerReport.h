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
// drill-through reads them through the report while this result lives).
class TzrResultatReport {
 public:
  explicit TzrResultatReport(TzrReport& aReport) : FReport(&aReport) {}
  ~TzrResultatReport();
  TzrResultatReport(TzrResultatReport&&) = default;
  TzrResultatReport& operator=(TzrResultatReport&&) = delete;
  TzrResultatReport(const TzrResultatReport&) = delete;
  TzrResultatReport& operator=(const TzrResultatReport&) = delete;

  TzrTableauSimpleArray Tableaux;
  std::unique_ptr<TzrEnregistrementList> GlobaleEnregistrementList;
  std::vector<std::unique_ptr<TzrEnregistrementList>> SousTotauxLists;

 private:
  TzrReport* FReport;
};

// Builds the report's result. With aIsSupprimerObjet the records are freed before returning and
// the cells keep no reference to them (only the records a table made itself stay reachable);
// without it the result keeps the record lists and the report points at them. A cancelled run
// gives no table.
TzrResultatReport CreerReport(TzrReport& aReport, bool aIsSupprimerObjet);

}  // namespace vantelo
