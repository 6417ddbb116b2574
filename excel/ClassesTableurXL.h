#pragma once
// Installs the office driver as the process's spreadsheet (DefinirClassesTableur with the office's
// driver and range classes, spreadsheet type tExcel), for programs that do not see the office's
// own headers.

namespace vantelo {

void InstallerClassesTableurXL();

}  // namespace vantelo
