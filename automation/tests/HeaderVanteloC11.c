/* The library's public header, as a C11 client includes it: it compiles with warnings as errors and
 * its identifiers and enumerations are usable from C. */
#include "automation/generated/VanteloAutomation.h"

int automation_vantelo_c_client_check(void);

int automation_vantelo_c_client_check(void) {
  IReport* report = NULL;
  ReportType type = rTitle;
  if (report != NULL || type != 10 || I18nType_IAlert != 0) return 1;
  if (!VtaIsEqualGUID(&IID_IApplicationData, &IID_IApplicationData)) return 2;
  return sizeof(SQLSyntax) == 19 * sizeof(BSTR) ? 0 : 3;
}
