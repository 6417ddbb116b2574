/*
 * Creates a named workbook in the in-memory spreadsheet application, then connects a new
 * spreadsheet to it by that same name, so the creation has to come before the connection.
 */
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {

std::pair<std::shared_ptr<MemoryWorkbook>, std::unique_ptr<TzrTableur>> OuvrirClasseurMemoire(
    const std::string& aNom, const std::vector<std::string>& aFeuilles, TzrOwnerFiltre* aReport) {
  std::shared_ptr<MemoryWorkbook> classeur = MemorySpreadsheetApplication::Instance().CreateWorkbook(aNom, aFeuilles);
  std::unique_ptr<TzrTableur> tableur = CreerTableur(aReport);
  tableur->SeConnecter(false, false, aNom, 0);
  return {std::move(classeur), std::move(tableur)};
}

}  // namespace vantelo::testing
