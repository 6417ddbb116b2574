/*
 * Registers new in-memory spreadsheet and range classes for the given spreadsheet type, with a
 * null fourth argument, for tests to use.
 */
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"

#include <memory>

#include "report/engine/ClasseurMemoire.h"

namespace vantelo::testing {

void InstallerClasseurMemoire(TTableurType aType) {
  DefinirClassesTableur(aType, std::make_shared<MemorySpreadsheetClass>(), std::make_shared<MemoryRangeClass>(),
                        nullptr);
}

}  // namespace vantelo::testing
