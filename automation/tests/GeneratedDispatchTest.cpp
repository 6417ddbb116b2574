// The late-binding tables generated from the fixture schema reach a server object through its
// own vtable slots, the base interface's members included.

#include "automation/tests/Support.h"
#include "FixtureAutomation.h"

#include <gtest/gtest.h>

#include <string>

using vantelo::automation::test::textOf;
using vantelo::automation::test::Var;

// Both tables are declared here with C linkage, so their names match the generated definitions.
// Each test hands a table and an interface pointer to the runtime, which finds the member and
// calls its slot.
extern "C" const VtaDispatchTable VtaDispatch_ICircle;
extern "C" const VtaDispatchTable VtaDispatch_IShape;

namespace {

// A circle served by hand-written slots: what generated wrappers will later provide.
struct Circle {
  // The interface has to stay the first member: circle() turns its address back into that of the
  // whole object, so a field placed before it would make the slots read the wrong memory.
  ICircle face;
  std::u16string name = u"round";
  int32_t radius = 1;
  ShapeKind kind = skCircle;
  std::u16string left = u"1cm", right = u"2cm";
};

// Valid just for a pointer to the face of a Circle, which is what the tests pass as &object.face.
Circle& circle(ICircle* self) {
  return *reinterpret_cast<Circle*>(self);
}

// Captureless lambdas convert to the plain function pointers a C table needs. A slot that is not
// assigned below stays null because of the value-initialisation, so the tests must not reach it.
ICircleVtbl makeVtbl() {
  ICircleVtbl table{};
  table.get_Name = [](ICircle* self, BSTR* result) {
    *result = VtaSysAllocString(circle(self).name.c_str());
    return S_OK;
  };
  // Copies the text and leaves the BSTR to the caller, which lets the test send one variant to two
  // properties in turn.
  table.put_Name = [](ICircle* self, BSTR value) {
    circle(self).name = textOf(value);
    return S_OK;
  };
  table.get_Kind = [](ICircle* self, ShapeKind* result) {
    *result = circle(self).kind;
    return S_OK;
  };
  table.put_Kind = [](ICircle* self, ShapeKind value) {
    circle(self).kind = value;
    return S_OK;
  };
  table.get_Radius = [](ICircle* self, int32_t* result) {
    *result = circle(self).radius;
    return S_OK;
  };
  table.put_Radius = [](ICircle* self, int32_t value) {
    circle(self).radius = value;
    return S_OK;
  };
  // With 3.0 as the factor the sums are exact in binary: radius 3 and scale 0.5 give 3 * 3 * 3 *
  // 0.5 = 13.5. Rounding adds 0.5 and cuts the fraction, so 13.5 becomes 14.
  table.Area = [](ICircle* self, double scale, VARIANT_BOOL rounded, double* result) {
    const double area = 3.0 * circle(self).radius * circle(self).radius * scale;
    *result = rounded != 0 ? static_cast<double>(static_cast<long long>(area + 0.5)) : area;
    return S_OK;
  };
  // Allocates two new strings per read; they then belong to whoever holds the record.
  table.get_Margins = [](ICircle* self, Margins* result) {
    result->Left = VtaSysAllocString(circle(self).left.c_str());
    result->Right = VtaSysAllocString(circle(self).right.c_str());
    return S_OK;
  };
  table.put_Margins = [](ICircle* self, const Margins* value) {
    circle(self).left = textOf(value->Left);
    circle(self).right = textOf(value->Right);
    return S_OK;
  };
  table.Describe = [](ICircle* self, BSTR* detail, VARIANT_BOOL* result) {
    *detail = VtaSysAllocString((u"circle " + circle(self).name).c_str());
    *result = VARIANT_TRUE;
    return S_OK;
  };
  return table;
}

// Lives at namespace scope because objects keep just a pointer to it through lpVtbl.
const ICircleVtbl kVtbl = makeVtbl();

// Drops the result code, so a failed lookup shows through the id alone. The id starts at 0, hence
// DISPID_UNKNOWN must have been written by the lookup itself.
DISPID idOf(const VtaDispatchTable& table, const char16_t* name) {
  OLECHAR* names[] = {const_cast<OLECHAR*>(name)};
  DISPID dispid = 0;
  VtaDispatchGetIDsOfNames(&table, names, 1, &dispid);
  return dispid;
}

TEST(GeneratedDispatch, NamesOfTheBaseAndOwnMembersResolve) {
  EXPECT_EQ(idOf(VtaDispatch_ICircle, u"name"), DISPID_ICircle_Name);
  EXPECT_EQ(idOf(VtaDispatch_ICircle, u"RADIUS"), DISPID_ICircle_Radius);
  EXPECT_EQ(idOf(VtaDispatch_IShape, u"Radius"), DISPID_UNKNOWN);
  EXPECT_EQ(VtaDispatch_ICircle.count, 17u);  // 9 of the base, 8 of its own
}

TEST(GeneratedDispatch, CallsReachTheVtableSlots) {
  Circle object;
  object.face.lpVtbl = &kVtbl;
  VARIANT value;
  VtaVariantInit(&value);
  // The text "3" goes to an int32_t property, so the call has to convert it before put_Radius sees
  // 3.
  value.vt = VT_BSTR;
  value.bstrVal = VtaSysAllocString(u"3");
  // A property put passes its value as a named argument with this id, hence one argument and one
  // name.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS put{&value, &named, 1, 1};
  ASSERT_EQ(VtaDispatchInvoke(&VtaDispatch_ICircle, &object.face, DISPID_ICircle_Radius, DISPATCH_PROPERTYPUT, &put,
                              nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(object.radius, 3);
  ASSERT_EQ(VtaDispatchInvoke(&VtaDispatch_ICircle, &object.face, DISPID_ICircle_Name, DISPATCH_PROPERTYPUT, &put,
                              nullptr, nullptr, nullptr), S_OK);
  // Name and radius are both 3 from here on, which the area and the description below depend on.
  EXPECT_EQ(object.name, u"3");
  VtaVariantClear(&value);

  DISPPARAMS none{nullptr, nullptr, 0, 0};
  Var result;
  ASSERT_EQ(VtaDispatchInvoke(&VtaDispatch_ICircle, &object.face, DISPID_ICircle_Kind, DISPATCH_PROPERTYGET, &none,
                            &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.v.vt, VT_I4);
  EXPECT_EQ(result.v.lVal, skCircle);

  VARIANT arguments[2];
  VtaVariantInit(&arguments[0]);
  VtaVariantInit(&arguments[1]);
  arguments[1].vt = VT_R8;  // scale, first declared, last in the array
  arguments[1].dblVal = 0.5;
  arguments[0].vt = VT_BOOL;
  arguments[0].boolVal = VARIANT_TRUE;
  DISPPARAMS call{arguments, nullptr, 2, 0};
  ASSERT_EQ(VtaDispatchInvoke(&VtaDispatch_ICircle, &object.face, DISPID_ICircle_Area, DISPATCH_METHOD, &call,
                              &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.v.vt, VT_R8);
  EXPECT_EQ(result.v.dblVal, 14.0);  // 13.5 rounded

  BSTR detail = nullptr;
  VARIANT out;
  VtaVariantInit(&out);
  // An output parameter travels as a by-reference variant that points at the caller's own BSTR,
  // here detail.
  out.vt = VT_BYREF | VT_BSTR;
  out.pbstrVal = &detail;
  DISPPARAMS describe{&out, nullptr, 1, 0};
  VtaVariantClear(&result);
  ASSERT_EQ(VtaDispatchInvoke(&VtaDispatch_ICircle, &object.face, DISPID_ICircle_Describe, DISPATCH_METHOD, &describe,
                              &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(textOf(detail), u"circle 3");
  EXPECT_EQ(result.v.boolVal, VARIANT_TRUE);
  // The slot allocated this string for the caller, so the test frees it.
  VtaSysFreeString(detail);
}

TEST(GeneratedDispatch, RecordsTravelAsRecordVariantsOfTheirKind) {
  Circle object;
  object.face.lpVtbl = &kVtbl;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  Var read;
  ASSERT_EQ(VtaDispatchInvoke(&VtaDispatch_ICircle, &object.face, DISPID_ICircle_Margins, DISPATCH_PROPERTYGET, &none,
                              &read.v, nullptr, nullptr), S_OK);
  ASSERT_EQ(read.v.vt, VT_RECORD);
  GUID kind{};
  ASSERT_EQ(read.v.record.pRecInfo->lpVtbl->GetGuid(read.v.record.pRecInfo, &kind), S_OK);
  EXPECT_TRUE(VtaIsEqualGUID(&kind, &GUID_Margins));
  const Margins* margins = static_cast<const Margins*>(read.v.record.pvRecord);
  EXPECT_EQ(textOf(margins->Left), u"1cm");
  EXPECT_EQ(textOf(margins->Right), u"2cm");

  // Written back whole, and refused when of another kind.
  object.left = object.right = u"";
  // Both margins were emptied first, so the texts compared below can come from nothing but this
  // put.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS put{&read.v, &named, 1, 1};
  ASSERT_EQ(VtaDispatchInvoke(&VtaDispatch_ICircle, &object.face, DISPID_ICircle_Margins, DISPATCH_PROPERTYPUT, &put,
                              nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(object.left, u"1cm");
  EXPECT_EQ(object.right, u"2cm");
  const char* const fields[] = {"Left", "Right"};
  IRecordInfo* other = nullptr;
  // Has the same two field names as Margins under a different GUID, so the refusal must rest on
  // the record's kind and not on its layout.
  ASSERT_EQ(VtaCreateTextRecordInfo(&IID_ICircle, "Other", 2, fields, &other), S_OK);
  Var foreign;
  foreign.v.vt = VT_RECORD;
  foreign.v.record.pRecInfo = other;
  foreign.v.record.pvRecord = other->lpVtbl->RecordCreate(other);
  DISPPARAMS wrong{&foreign.v, &named, 1, 1};
  EXPECT_EQ(VtaDispatchInvoke(&VtaDispatch_ICircle, &object.face, DISPID_ICircle_Margins, DISPATCH_PROPERTYPUT, &wrong,
                              nullptr, nullptr, nullptr), DISP_E_EXCEPTION);
}

}  // namespace
