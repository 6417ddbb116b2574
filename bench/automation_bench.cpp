// The cost of crossing the automation layer, side by side over one fixture object: an integer
// property, a text property and a two-argument method, each called as plain C++ on the class that
// implements it, early-bound through the vtable (lock, engine check and conversions included),
// through Invoke by DISPID, and through GetIDsOfNames then Invoke. The Python figures come from
// bench/automation_python_bench.py over the same class.

#include "automation/tests/support/FixtureClasses.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantelo::automation;
using namespace vantelo::automation::test;

struct Fixture {
  Disc disc{nullptr, "Cercle"};
  Ref object = Make<Circle>(EngineHandle(&disc, &disc));
  Circle& native = static_cast<Circle&>(*object.Get());
  ICircle* face = static_cast<ICircle*>(object->FacePointer());
  Fixture() { disc.FRadius = 3; }
};

// Plain C++: the hand-written class's members, no lock, no conversion.
void PlainInteger(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.native.get_Radius());
}
void PlainText(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.native.get_Name());
}
void PlainMethod(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.native.Area(0.5, true));
}

// Early-bound: the vtable slot a C or C++ client calls.
void EarlyInteger(benchmark::State& state) {
  Fixture fixture;
  int32_t value = 0;
  for (auto _ : state) {
    fixture.face->lpVtbl->get_Radius(fixture.face, &value);
    benchmark::DoNotOptimize(value);
  }
}
void EarlyText(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) {
    BSTR value = nullptr;
    fixture.face->lpVtbl->get_Name(fixture.face, &value);
    benchmark::DoNotOptimize(value);
    VtaSysFreeString(value);
  }
}
void EarlyMethod(benchmark::State& state) {
  Fixture fixture;
  double value = 0;
  for (auto _ : state) {
    fixture.face->lpVtbl->Area(fixture.face, 0.5, VARIANT_TRUE, &value);
    benchmark::DoNotOptimize(value);
  }
}

// Late-bound by DISPID, and with the name looked up first on every call.
void Invoke(Fixture& fixture, DISPID dispid, uint16_t flags, DISPPARAMS& params) {
  VARIANT result;
  VtaVariantInit(&result);
  fixture.face->lpVtbl->Invoke(fixture.face, dispid, nullptr, 0, flags, &params, &result, nullptr, nullptr);
  benchmark::DoNotOptimize(result);
  VtaVariantClear(&result);
}

DISPID Lookup(Fixture& fixture, const char16_t* name) {
  OLECHAR* names[] = {const_cast<OLECHAR*>(name)};
  DISPID dispid = 0;
  fixture.face->lpVtbl->GetIDsOfNames(fixture.face, nullptr, names, 1, 0, &dispid);
  return dispid;
}

void InvokeInteger(benchmark::State& state) {
  Fixture fixture;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  for (auto _ : state) Invoke(fixture, DISPID_ICircle_Radius, DISPATCH_PROPERTYGET, none);
}
void InvokeText(benchmark::State& state) {
  Fixture fixture;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  for (auto _ : state) Invoke(fixture, DISPID_ICircle_Name, DISPATCH_PROPERTYGET, none);
}
void InvokeMethod(benchmark::State& state) {
  Fixture fixture;
  VARIANT arguments[2];
  arguments[1].vt = VT_R8;
  arguments[1].dblVal = 0.5;
  arguments[0].vt = VT_BOOL;
  arguments[0].boolVal = VARIANT_TRUE;
  DISPPARAMS call{arguments, nullptr, 2, 0};
  for (auto _ : state) Invoke(fixture, DISPID_ICircle_Area, DISPATCH_METHOD, call);
}
void NamedInteger(benchmark::State& state) {
  Fixture fixture;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  for (auto _ : state) Invoke(fixture, Lookup(fixture, u"Radius"), DISPATCH_PROPERTYGET, none);
}
void NamedText(benchmark::State& state) {
  Fixture fixture;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  for (auto _ : state) Invoke(fixture, Lookup(fixture, u"Name"), DISPATCH_PROPERTYGET, none);
}
void NamedMethod(benchmark::State& state) {
  Fixture fixture;
  VARIANT arguments[2];
  arguments[1].vt = VT_R8;
  arguments[1].dblVal = 0.5;
  arguments[0].vt = VT_BOOL;
  arguments[0].boolVal = VARIANT_TRUE;
  DISPPARAMS call{arguments, nullptr, 2, 0};
  for (auto _ : state) Invoke(fixture, Lookup(fixture, u"Area"), DISPATCH_METHOD, call);
}

BENCHMARK(PlainInteger);
BENCHMARK(EarlyInteger);
BENCHMARK(InvokeInteger);
BENCHMARK(NamedInteger);
BENCHMARK(PlainText);
BENCHMARK(EarlyText);
BENCHMARK(InvokeText);
BENCHMARK(NamedText);
BENCHMARK(PlainMethod);
BENCHMARK(EarlyMethod);
BENCHMARK(InvokeMethod);
BENCHMARK(NamedMethod);

}  // namespace
