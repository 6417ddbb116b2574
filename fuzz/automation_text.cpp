// The automation boundary's text conversions must accept any bytes: UTF-8 and UTF-16 conversions
// settle after one pass, and every kind a text converts into gives a result or a failure code,
// never a crash; a real read back from its own text is the same number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "automation/AutomationRuntime.h"

namespace {

std::string roundTrip(const char* data, std::size_t size) {
  BSTR text = nullptr;
  if (VtaBstrFromUtf8(data, size, &text) != S_OK) std::abort();
  char* utf8 = nullptr;
  std::size_t length = 0;
  if (VtaBstrToUtf8(text, &utf8, &length) != S_OK) std::abort();
  std::string result(utf8, length);
  VtaUtf8Free(utf8);
  VtaSysFreeString(text);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* bytes = reinterpret_cast<const char*>(data);
  const std::string once = roundTrip(bytes, size);
  if (roundTrip(once.data(), once.size()) != once) std::abort();

  // The same bytes read as UTF-16, odd lengths included.
  BSTR raw = VtaSysAllocStringByteLen(bytes, static_cast<uint32_t>(size));
  char* utf8 = nullptr;
  std::size_t length = 0;
  if (VtaBstrToUtf8(raw, &utf8, &length) != S_OK) std::abort();
  const std::string fromRaw(utf8, length);
  VtaUtf8Free(utf8);
  if (roundTrip(fromRaw.data(), fromRaw.size()) != fromRaw) std::abort();
  VtaSysFreeString(raw);

  VARIANT source;
  VtaVariantInit(&source);
  source.vt = VT_BSTR;
  if (VtaBstrFromUtf8(bytes, size, &source.bstrVal) != S_OK) std::abort();
  const VARTYPE kinds[] = {VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_I8, VT_UI8, VT_INT,
                           VT_UINT, VT_R4, VT_R8, VT_DATE, VT_BOOL, VT_BSTR, VT_ERROR, VT_NULL};
  for (VARTYPE kind : kinds) {
    VARIANT target;
    VtaVariantInit(&target);
    const HRESULT hr = VtaVariantChangeType(&target, &source, 0, kind);
    if (hr != S_OK && hr != DISP_E_TYPEMISMATCH && hr != DISP_E_OVERFLOW) std::abort();
    if (hr == S_OK && (kind == VT_R8 || kind == VT_DATE)) {
      VARIANT text;
      VtaVariantInit(&text);
      VARIANT back;
      VtaVariantInit(&back);
      if (VtaVariantChangeType(&text, &target, 0, VT_BSTR) != S_OK) std::abort();
      if (kind == VT_R8 && std::isfinite(target.dblVal)) {
        if (VtaVariantChangeType(&back, &text, 0, VT_R8) != S_OK || back.dblVal != target.dblVal) std::abort();
      }
      VtaVariantClear(&text);
      VtaVariantClear(&back);
    }
    if (VtaVariantClear(&target) != S_OK) std::abort();
  }
  VtaVariantClear(&source);
  return 0;
}
