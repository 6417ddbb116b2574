#pragma once
// Small helpers of the runtime's tests: an owning VARIANT and readable texts.

#include "automation/AutomationRuntime.h"

#include <atomic>
#include <string>

namespace vantelo::automation::test {

// A VARIANT cleared at the end of its scope.
struct Var {
  VARIANT v;
  Var() { VtaVariantInit(&v); }
  Var(const Var&) = delete;
  Var& operator=(const Var&) = delete;
  ~Var() { VtaVariantClear(&v); }
  VARIANT* operator&() { return &v; }
};

inline std::u16string textOf(BSTR text) {
  return text == nullptr ? std::u16string() : std::u16string(text, VtaSysStringLen(text));
}

// A reference-counted object that records its own release, to check what VARIANTs own.
struct CountedObject {
  IUnknown face;
  std::atomic<int> references{1};
  bool answersDispatch = true;

  CountedObject();
  IUnknown* unknown() { return &face; }
};

}  // namespace vantelo::automation::test
