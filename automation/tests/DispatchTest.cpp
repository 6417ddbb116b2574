// Late binding over a member table: a small server object of our own answers by name and DISPID,
// and each rule of a call is a row of cases.

#include "automation/tests/Support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vantelo::automation::test::textOf;
using vantelo::automation::test::Var;

namespace {

// State behind the table's functions: the tests pass its address as the object of a call and get
// it back as self. The defaults matter, as "square" is expected in Describe's text and after a
// refused put.
struct Shape {
  std::u16string name = u"square";
  bool visible = false;
  // Raised by area alone, so a test can tell a refused call from one that reached the member.
  int32_t calls = 0;
};

Shape& shape(void* self) {
  return *static_cast<Shape*>(self);
}

// The value is written but not its vt. The type comes from the member's row in kMembers, which
// must name the field filled here. The new string belongs to the result.
HRESULT getName(void* self, VARIANT*, VARIANT* result) {
  result->bstrVal = VtaSysAllocStringLen(shape(self).name.data(), static_cast<uint32_t>(shape(self).name.size()));
  return S_OK;
}

HRESULT putName(void* self, VARIANT* arguments, VARIANT*) {
  // The empty name is refused before the assignment, so a failed put leaves the old name. The
  // error text is set first, then the code returned, because the caller's exception is built from
  // both.
  if (VtaSysStringLen(arguments[0].bstrVal) == 0) {
    VtaSetErrorInfoUtf8(nullptr, "Fixture.Shape", "Le nom est vide", 0);
    return E_UNEXPECTED;
  }
  shape(self).name = textOf(arguments[0].bstrVal);
  return S_OK;
}

HRESULT getVisible(void* self, VARIANT*, VARIANT* result) {
  result->boolVal = shape(self).visible ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT putVisible(void* self, VARIANT* arguments, VARIANT*) {
  // Tests against zero instead of VARIANT_TRUE, so 1 counts as true just as -1 does.
  shape(self).visible = arguments[0].boolVal != 0;
  return S_OK;
}

// Area(scale: R8, rounded: Bool) -> R8
HRESULT area(void* self, VARIANT* arguments, VARIANT* result) {
  ++shape(self).calls;
  const double value = 12.25 * arguments[0].dblVal;
  // Rounds by adding a half and cutting the fraction: scale 2 gives 24.5, then 25.0, then 25.
  // Without the flag 24.5 is returned as it is.
  result->dblVal = arguments[1].boolVal != 0 ? static_cast<double>(static_cast<long long>(value + 0.5)) : value;
  return S_OK;
}

// Describe(out detail: BSTR, out sides: I4) -> Bool
HRESULT describe(void* self, VARIANT* arguments, VARIANT* result) {
  // Out values go straight into the slots although the parameters are declared VT_BYREF. Storing
  // them through the caller's references happens after the member returns.
  arguments[0].bstrVal = VtaSysAllocString((u"a " + shape(self).name).c_str());
  arguments[1].lVal = 4;
  result->boolVal = VARIANT_TRUE;
  return S_OK;
}

// Parameter types stand in declaration order, the same order in which the functions index their
// arguments. VT_BYREF marks a parameter as an out one.
const VARTYPE kText[] = {VT_BSTR};
const VARTYPE kFlag[] = {VT_BOOL};
const VARTYPE kArea[] = {VT_R8, VT_BOOL};
const VARTYPE kDescribe[] = {VT_BYREF | VT_BSTR, VT_BYREF | VT_I4};
// A property takes two rows with one name and one DISPID, told apart by the kind of call, so the
// DISPID alone does not choose a function. VT_EMPTY stands for a member without a result.
const VtaDispatchMember kMembers[] = {
    {"Name", 201, DISPATCH_PROPERTYGET, 0, nullptr, VT_BSTR, getName},
    {"Name", 201, DISPATCH_PROPERTYPUT, 1, kText, VT_EMPTY, putName},
    {"Visible", 202, DISPATCH_PROPERTYGET, 0, nullptr, VT_BOOL, getVisible},
    {"Visible", 202, DISPATCH_PROPERTYPUT, 1, kFlag, VT_EMPTY, putVisible},
    {"Area", 203, DISPATCH_METHOD, 2, kArea, VT_R8, area},
    {"Describe", 301, DISPATCH_METHOD, 2, kDescribe, VT_BOOL, describe},
};
// The count is written by hand and has to follow the number of rows above.
const VtaDispatchTable kTable = {kMembers, 6};

// Drops the HRESULT and relies on the DISPID alone: an unknown name shows as DISPID_UNKNOWN, which
// the call itself must store, since the variable starts at 0.
DISPID idOf(const char16_t* name) {
  OLECHAR* names[] = {const_cast<OLECHAR*>(name)};
  DISPID dispid = 0;
  VtaDispatchGetIDsOfNames(&kTable, names, 1, &dispid);
  return dispid;
}

TEST(LateBinding, NamesResolveWithoutRegardToCase) {
  const struct {
    const char16_t* name;
    // "Nam" and "Names" surround a real name by one letter, so a comparison by prefix would fail
    // here.
    DISPID dispid;
  } cases[] = {{u"Name", 201}, {u"NAME", 201}, {u"visible", 202}, {u"aReA", 203}, {u"Describe", 301},
               {u"Nam", DISPID_UNKNOWN}, {u"Names", DISPID_UNKNOWN}, {u"", DISPID_UNKNOWN}};
  for (const auto& c : cases) {
    EXPECT_EQ(idOf(c.name), c.dispid);
  }
  // The names after the first stand for parameters, which this table does not name. The call fails
  // as a whole, yet the member's own DISPID is still filled in.
  OLECHAR* withParameter[] = {const_cast<OLECHAR*>(u"Area"), const_cast<OLECHAR*>(u"scale")};
  DISPID dispids[2] = {0, 0};
  EXPECT_EQ(VtaDispatchGetIDsOfNames(&kTable, withParameter, 2, dispids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(dispids[0], 203);
  EXPECT_EQ(dispids[1], DISPID_UNKNOWN);
  EXPECT_EQ(VtaDispatchGetIDsOfNames(&kTable, withParameter, 1, nullptr), E_POINTER);
}

// Builds the reversed argument array of a call from arguments in declaration order.
struct Call {
  // Owns the arguments, while params points into this buffer. It must not be resized after
  // construction, and a copied Call would free the same strings twice.
  std::vector<VARIANT> reversed;
  // A member and not a local of the constructor, because params keeps its address for the length
  // of the call.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{};

  explicit Call(std::vector<VARIANT> declared, bool namedPut = false) {
    // {r8(2), i4(1)} becomes i4 at index 0 and r8 at index 1. Copying a VARIANT copies its string
    // pointer, so ownership moves to this object by convention and the declared list must not be
    // cleared.
    reversed.assign(declared.rbegin(), declared.rend());
    params.rgvarg = reversed.empty() ? nullptr : reversed.data();
    params.cArgs = static_cast<uint32_t>(reversed.size());
    if (namedPut) {
      params.rgdispidNamedArgs = &named;
      params.cNamedArgs = 1;
    }
  }
  ~Call() {
    for (VARIANT& value : reversed) VtaVariantClear(&value);
  }
};

VARIANT r8(double value) {
  VARIANT v;
  VtaVariantInit(&v);
  v.vt = VT_R8;
  v.dblVal = value;
  return v;
}

// The allocated string has no owner until a Call takes the VARIANT and clears it in its
// destructor.
VARIANT text(const char16_t* value) {
  VARIANT v;
  VtaVariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = VtaSysAllocString(value);
  return v;
}

VARIANT i4(int32_t value) {
  VARIANT v;
  VtaVariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

TEST(LateBinding, CallsConvertTheirArgumentsAndRefuseWrongShapes) {
  Shape object;
  const struct {
    const char* what;
    DISPID dispid;
    uint16_t flags;
    // Strings here are freed by the Call built from the row, so a row can be run once.
    std::vector<VARIANT> arguments;
    HRESULT hr;
    // Index into the reversed array: with two arguments the first declared is 1 and the second 0.
    // It is compared for type mismatches alone.
    uint32_t argumentError;
  } cases[] = {
      {"method", 203, DISPATCH_METHOD, {r8(2), i4(0)}, S_OK, 0},
      {"method or get", 203, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {r8(2), i4(1)}, S_OK, 0},
      {"texts convert", 203, DISPATCH_METHOD, {text(u"2"), text(u"True")}, S_OK, 0},
      {"too few", 203, DISPATCH_METHOD, {r8(2)}, DISP_E_BADPARAMCOUNT, 0},
      {"too many", 203, DISPATCH_METHOD, {r8(2), i4(0), i4(0)}, DISP_E_BADPARAMCOUNT, 0},
      {"first unconvertible", 203, DISPATCH_METHOD, {text(u"two"), i4(0)}, DISP_E_TYPEMISMATCH, 1},
      {"second unconvertible", 203, DISPATCH_METHOD, {r8(2), text(u"maybe")}, DISP_E_TYPEMISMATCH, 0},
      {"unknown member", 999, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND, 0},
      {"a get is no put", 203, DISPATCH_PROPERTYPUT, {r8(1)}, DISP_E_MEMBERNOTFOUND, 0},
      {"a method is no get", 203, DISPATCH_PROPERTYGET, {r8(2), i4(0)}, DISP_E_MEMBERNOTFOUND, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Call call(c.arguments);
    Var result;
    // Starts at a value no row expects, so an index the call failed to store would not pass by
    // chance.
    uint32_t argumentError = 77;
    const HRESULT hr = VtaDispatchInvoke(&kTable, &object, c.dispid, c.flags, &call.params, &result, nullptr, &argumentError);
    EXPECT_EQ(hr, c.hr);
    if (c.hr == S_OK) {
      EXPECT_EQ(result.v.vt, VT_R8);
    } else if (c.hr == DISP_E_TYPEMISMATCH) {
      EXPECT_EQ(argumentError, c.argumentError);
    }
  }
  // Three rows succeed; the count shows that the refused calls stopped before reaching area.
  EXPECT_EQ(object.calls, 3);

  Call call({r8(2), i4(-1)});
  Var result;
  ASSERT_EQ(VtaDispatchInvoke(&kTable, &object, 203, DISPATCH_METHOD, &call.params, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.v.dblVal, 25.0);  // 24.5 rounded: the first argument is the scale, the second the flag
}

TEST(LateBinding, PropertiesAreReadAndWritten) {
  Shape object;
  {
    Call put({text(u"circle")}, true);
    ASSERT_EQ(VtaDispatchInvoke(&kTable, &object, 201, DISPATCH_PROPERTYPUT, &put.params, nullptr, nullptr, nullptr), S_OK);
  }
  EXPECT_EQ(object.name, u"circle");
  {
    Call put({i4(1)});  // without the named argument, and 1 (not -1) for true
    // The I4 is converted to the declared VT_BOOL before putVisible sees it.
    ASSERT_EQ(VtaDispatchInvoke(&kTable, &object, 202, DISPATCH_PROPERTYPUT, &put.params, nullptr, nullptr, nullptr), S_OK);
    EXPECT_TRUE(object.visible);
  }
  {
    Call get({});
    Var result;
    ASSERT_EQ(VtaDispatchInvoke(&kTable, &object, 202, DISPATCH_PROPERTYGET, &get.params, &result, nullptr, nullptr), S_OK);
    EXPECT_EQ(result.v.vt, VT_BOOL);
    EXPECT_EQ(result.v.boolVal, VARIANT_TRUE);
    // Callers that cannot tell a method from a property send both flags; the row for the get is
    // still found.
    ASSERT_EQ(VtaDispatchInvoke(&kTable, &object, 201, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &get.params, &result, nullptr, nullptr), S_OK);
    EXPECT_EQ(textOf(result.v.bstrVal), u"circle");
    // No place for the result: it is dropped (freed).
    ASSERT_EQ(VtaDispatchInvoke(&kTable, &object, 201, DISPATCH_PROPERTYGET, &get.params, nullptr, nullptr, nullptr), S_OK);
  }
  {
    Call put({text(u"x")});
    // A put accepts DISPID_PROPERTYPUT as its named argument and no other, and a method accepts
    // not even that one.
    DISPID other = 5;
    put.params.rgdispidNamedArgs = &other;
    put.params.cNamedArgs = 1;
    EXPECT_EQ(VtaDispatchInvoke(&kTable, &object, 201, DISPATCH_PROPERTYPUT, &put.params, nullptr, nullptr, nullptr), DISP_E_NONAMEDARGS);
    Call method({r8(1), i4(0)}, true);
    EXPECT_EQ(VtaDispatchInvoke(&kTable, &object, 203, DISPATCH_METHOD, &method.params, nullptr, nullptr, nullptr), DISP_E_NONAMEDARGS);
  }
  EXPECT_EQ(VtaDispatchInvoke(&kTable, &object, 201, DISPATCH_PROPERTYGET, nullptr, nullptr, nullptr, nullptr), E_POINTER);
}

TEST(LateBinding, OutParametersAreStoredThroughTheCallersReferences) {
  Shape object;
  BSTR detail = VtaSysAllocString(u"previous");  // replaced and freed by the call
  Var sides;                                      // a VARIANT slot takes any kind
  sides.v.vt = VT_BSTR;
  sides.v.bstrVal = VtaSysAllocString(u"old");
  VARIANT arguments[2];
  VtaVariantInit(&arguments[0]);
  VtaVariantInit(&arguments[1]);
  arguments[1].vt = VT_BYREF | VT_BSTR;  // reversed: the first declared is last
  arguments[1].pbstrVal = &detail;
  arguments[0].vt = VT_BYREF | VT_VARIANT;
  arguments[0].pvarVal = &sides.v;
  DISPPARAMS params{arguments, nullptr, 2, 0};
  Var result;
  ASSERT_EQ(VtaDispatchInvoke(&kTable, &object, 301, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(textOf(detail), u"a square");
  EXPECT_EQ(sides.v.vt, VT_I4);
  EXPECT_EQ(sides.v.lVal, 4);
  EXPECT_EQ(result.v.boolVal, VARIANT_TRUE);
  VtaSysFreeString(detail);

  // An out parameter passed by value, or of another kind, or a null reference, is refused.
  int32_t wrongKind = 0;
  // Index 1 is the first declared parameter, so the mismatch is reported as argument 1 although it
  // is the first in the declaration.
  arguments[1].vt = VT_BYREF | VT_I4;
  arguments[1].plVal = &wrongKind;
  uint32_t argumentError = 0;
  EXPECT_EQ(VtaDispatchInvoke(&kTable, &object, 301, DISPATCH_METHOD, &params, &result, nullptr, &argumentError),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(argumentError, 1u);
  // The kind is right again, which leaves the null reference as the sole reason for refusal and
  // gives E_POINTER instead of a type mismatch.
  arguments[1].vt = VT_BYREF | VT_BSTR;
  arguments[1].pbstrVal = nullptr;
  EXPECT_EQ(VtaDispatchInvoke(&kTable, &object, 301, DISPATCH_METHOD, &params, &result, nullptr, nullptr), E_POINTER);
  arguments[1].vt = VT_I4;
  EXPECT_EQ(VtaDispatchInvoke(&kTable, &object, 301, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
            DISP_E_TYPEMISMATCH);
}

TEST(LateBinding, AFailingMemberReportsAnException) {
  Shape object;
  Call put({text(u"")}, true);
  EXCEPINFO exception{};
  ASSERT_EQ(VtaDispatchInvoke(&kTable, &object, 201, DISPATCH_PROPERTYPUT, &put.params, nullptr, &exception, nullptr),
            DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, E_UNEXPECTED);
  EXPECT_EQ(textOf(exception.bstrDescription), u"Le nom est vide");
  EXPECT_EQ(textOf(exception.bstrSource), u"Fixture.Shape");
  // Frees the strings the call handed over in the structure, which belong to the caller.
  VtaExcepInfoClear(&exception);
  VtaErrorInfo info;
  EXPECT_EQ(VtaGetErrorInfo(&info), S_FALSE) << "the exception took the thread's error information";

  // Without an EXCEPINFO, the error information stays for the caller to take.
  ASSERT_EQ(VtaDispatchInvoke(&kTable, &object, 201, DISPATCH_PROPERTYPUT, &put.params, nullptr, nullptr, nullptr),
            DISP_E_EXCEPTION);
  ASSERT_EQ(VtaGetErrorInfo(&info), S_OK);
  EXPECT_EQ(textOf(info.description), u"Le nom est vide");
  VtaErrorInfoFree(&info);
  // Two refused puts have run by now, and the name is still the default.
  EXPECT_EQ(object.name, u"square");
}

}  // namespace
