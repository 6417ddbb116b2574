#pragma once
// The run of one report into a workbook: reads what the report takes from the sheet (drop-downs,
// prompts, zones), builds its result tables, clears the old area, places and writes each table
// (stacked, side by side, or one sheet per sheet-break value) and leaves the spreadsheet frozen
// for its caller to unfreeze.

#include <map>
#include <string>

#include "report/definition/Report.h"
#include "report/engine/TableauSimple.h"
#include "report/engine/Tableur.h"

namespace vantelo {

// One run of reports in progress in this process: a single run, a bulk refresh, a drill-through or
// a distribution. The outermost one clears the cancel flag as it starts, so that a run cancelled
// earlier in a long-lived process does not make every later run return quietly; nested runs (the
// single runs of a bulk refresh) leave it, so that a cancel stops the whole refresh.
class ExecutionEnCours {
 public:
  ExecutionEnCours();
  ~ExecutionEnCours();
  ExecutionEnCours(const ExecutionEnCours&) = delete;
  ExecutionEnCours& operator=(const ExecutionEnCours&) = delete;
  // How many runs are nested now (0 outside any).
  static int Profondeur();
};

// The sheet names of one run's sheet breaks, so that two break values whose names are cut to the
// same 31 characters never write onto one sheet.
class NomsFeuillesRupture {
 public:
  // The sheet of a table: each sheet-break value made a valid sheet name and cut to 31
  // characters, joined by one blank, the whole cut to 31 characters; a name already given to
  // other break values in this run gets " (2)", " (3)"... within the 31 characters.
  std::string NomFeuilleRupture(TzrReport& aReport, const TzrTableauSimple& aTableau);

 private:
  // Joined break values → the sheet name given to them.
  std::map<std::string, std::string> FNoms;
};

// Gives each active new prompt of the report a name no other report of the workbook gives a new
// prompt: its field's label when it has none; while the name is taken, the field's label + "_2",
// "_3"... The report that owns aCelluleExecution is left out of the taken names, so a run again
// keeps the names its earlier run gave.
void NommerNouvellesInvites(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleExecution);

// Runs the report: aCelluleExecution null means the active cell; aIsMAJ a refresh of an existing
// report (no prompt naming, old names kept); aIsAfficherPatience shows the please-wait notice on a
// first run. A cancelled run, a refused overwrite, a cancelled prompt and a missing active cell end
// quietly; failures are exceptions, prefixed with the failing step. The spreadsheet stays frozen.
void Executer(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleExecution, bool aIsMAJ,
              bool aIsAfficherPatience);

}  // namespace vantelo
