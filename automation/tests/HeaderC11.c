/* A C11 client of the runtime: its header and a generated library header compile as C with warnings as errors, and the basic
 * calls work from C. */
#include "automation/AutomationRuntime.h"
#include "FixtureAutomation.h"

#include <string.h>

int automation_c_client_check(void);

int automation_c_client_check(void) {
  static const char text[] = "12.5";
  BSTR bstr = NULL;
  if (FAILED(VtaBstrFromUtf8(text, strlen(text), &bstr)) || VtaSysStringLen(bstr) != 4) return 1;
  VARIANT value;
  VtaVariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = bstr;
  VARIANT number;
  VtaVariantInit(&number);
  if (VtaVariantChangeType(&number, &value, 0, VT_R8) != S_OK || number.dblVal != 12.5) return 2;
  if (VtaVariantChangeType(&number, &value, 0, VT_I4) != S_OK || number.lVal != 12) return 3;
  if (VtaVariantClear(&value) != S_OK || value.vt != VT_EMPTY) return 4;
  if (sizeof(VARIANT) != 24 || sizeof(GUID) != 16) return 5;
  return 0;
}
