#pragma once
// The in-memory workbook as the spreadsheet of the tests and benchmarks of the report engine.

namespace vantelo::testing {

// Makes the in-memory workbook (MemorySpreadsheetClass, MemoryRangeClass) the process-wide
// spreadsheet classes, as Excel.
void InstallerClasseurMemoire();

}  // namespace vantelo::testing
