#pragma once
// A workbook of the in-memory spreadsheet opened as the tests and benchmarks of the report engine
// write into it.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "report/engine/ClasseurMemoire.h"
#include "report/engine/Tableur.h"

namespace vantelo::testing {

// Makes the workbook aNom holding the sheets aFeuilles (empty) in the in-memory spreadsheet, and
// connects to it the spreadsheet of aReport (of no report when null). The in-memory workbook must
// be installed (InstallerClasseurMemoire).
std::pair<std::shared_ptr<MemoryWorkbook>, std::unique_ptr<TzrTableur>> OuvrirClasseurMemoire(
    const std::string& aNom, const std::vector<std::string>& aFeuilles, TzrOwnerFiltre* aReport = nullptr);

}  // namespace vantelo::testing
