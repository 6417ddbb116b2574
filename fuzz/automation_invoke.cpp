// Late-bound calls must take any arguments: whatever kinds and values arrive, a call converts
// them or fails with a code, never crashes, and leaves every text and out reference sound.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "automation/AutomationRuntime.h"

namespace {

// Turns each input into one late-bound call on a single-member table and aborts if the bookkeeping
// afterwards is wrong. Bytes are consumed in order: argument count, then each argument's kind and
// payload, then the named id, its presence bit and the call flags. The call's own result code is
// ignored, since a refusal is acceptable. The argument error index and the clearing of the values
// are what get checked.
HRESULT echo(void*, VARIANT* arguments, VARIANT* result) {
  // Reads every converted argument as its declared kind would be read by a member.
  if (arguments[1].bstrVal != nullptr) (void)VtaSysStringLen(arguments[1].bstrVal);
  // Set before the status is chosen, so a call that ends in E_FAIL also leaves a text to account
  // for.
  result->bstrVal = VtaSysAllocString(u"done");
  // The by-reference slot is written through lVal, not plVal.
  arguments[4].lVal = arguments[0].lVal;
  return arguments[2].boolVal != 0 ? S_OK : E_FAIL;
}

const VARTYPE kParameters[] = {VT_I4, VT_BSTR, VT_BOOL, VT_DATE, VT_BYREF | VT_I4, VT_VARIANT};
const VtaDispatchMember kMembers[] = {{"Echo", 201, DISPATCH_METHOD, 6, kParameters, VT_BSTR, echo}};
const VtaDispatchTable kTable = {kMembers, 1};

const VARTYPE kKinds[] = {VT_EMPTY, VT_NULL, VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_I8, VT_UI8,
                          VT_INT, VT_UINT, VT_R4, VT_R8, VT_DATE, VT_BSTR, VT_BOOL, VT_ERROR,
                          VT_CY, VT_ARRAY | VT_I4, VT_BYREF | VT_I4, VT_BYREF | VT_VARIANT, 99};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  // Exhausted input reads as zeros, so short inputs still build a complete call.
  const auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
  // Gives 0 to 7 arguments against six declared, so both too few and too many occur.
  const std::uint32_t count = next() % 8;
  std::vector<VARIANT> arguments(count);
  int32_t referenced[8] = {};
  VARIANT inner[8];
  for (std::uint32_t i = 0; i < count; ++i) {
    VARIANT& v = arguments[i];
    VtaVariantInit(&v);
    VtaVariantInit(&inner[i]);
    // A byte of 38 gives 38 % 23 = 15, which is VT_BSTR.
    v.vt = kKinds[next() % (sizeof kKinds / sizeof kKinds[0])];
    std::uint64_t payload = 0;
    for (int b = 0; b < 8; ++b) payload = (payload << 8) | next();
    if (v.vt == VT_BSTR) {
      const std::size_t length = std::min<std::size_t>(next(), size - std::min(at, size));
      if (VtaBstrFromUtf8(reinterpret_cast<const char*>(data + at), length, &v.bstrVal) != S_OK) std::abort();
      at += length;
    } else if (v.vt == (VT_BYREF | VT_I4)) {
      v.plVal = (payload & 1) != 0 ? &referenced[i] : nullptr;
    } else if (v.vt == (VT_BYREF | VT_VARIANT)) {
      v.pvarVal = &inner[i];
    } else if (v.vt != VT_CY && v.vt != (VT_ARRAY | VT_I4) && v.vt != 99) {
      std::memcpy(&v.llVal, &payload, sizeof payload);
    }
  }
  // Ranges from -4 to 251, which includes DISPID_PROPERTYPUT (-3).
  DISPID named = static_cast<DISPID>(next()) - 4;
  DISPPARAMS params{arguments.empty() ? nullptr : arguments.data(), (next() & 1) != 0 ? &named : nullptr, count, 0};
  params.cNamedArgs = params.rgdispidNamedArgs != nullptr ? 1 : 0;
  VARIANT result;
  VtaVariantInit(&result);
  EXCEPINFO exception{};
  uint32_t argumentError = 0;
  const uint16_t flags = static_cast<uint16_t>(next() & 7);
  VtaDispatchInvoke(&kTable, nullptr, 201, flags, &params, &result, &exception, &argumentError);
  // With three arguments only 0 to 2 pass; with none, only 0.
  if (argumentError >= (count == 0 ? 1 : count)) std::abort();
  VtaExcepInfoClear(&exception);
  if (VtaVariantClear(&result) != S_OK) std::abort();
  for (std::uint32_t i = 0; i < count; ++i) {
    VARIANT& v = arguments[i];
    if (v.vt == VT_CY || v.vt == (VT_ARRAY | VT_I4) || v.vt == 99) continue;  // ours to drop
    if (VtaVariantClear(&v) != S_OK) std::abort();
    if (VtaVariantClear(&inner[i]) != S_OK) std::abort();
  }
  VtaClearErrorInfo();
  return 0;
}
