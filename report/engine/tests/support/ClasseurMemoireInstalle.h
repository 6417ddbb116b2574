#pragma once
// The in-memory workbook as the spreadsheet of the tests and benchmarks of the report engine.

#include "core/ProduitType.h"

namespace vantelo::testing {

// Makes the in-memory workbook (MemorySpreadsheetClass, MemoryRangeClass) the process-wide
// spreadsheet classes of aType (Excel unless told).
void InstallerClasseurMemoire(TTableurType aType = tExcel);

}  // namespace vantelo::testing
