// What a VARIANT owns: copies are independent, clearing releases exactly once, by-reference
// forms own nothing. Run under the address sanitizer, a double free or a leak fails the test.

#include "automation/tests/Support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <thread>

using vantelo::automation::test::CountedObject;
using vantelo::automation::test::textOf;
using vantelo::automation::test::Var;

namespace {

// Callers and library exchange this structure directly, so its layout is part of the contract: the
// kind at byte 0, the value at 8, and the second pointer of a record at 16. The two pointers of a
// record fill bytes 8 to 23, which is what makes the size 24 and not 16.
TEST(Variant, HasTheTwentyFourByteShape) {
  EXPECT_EQ(sizeof(VARIANT), 24u);
  EXPECT_EQ(offsetof(VARIANT, vt), 0u);
  EXPECT_EQ(offsetof(VARIANT, llVal), 8u);
  EXPECT_EQ(offsetof(VARIANT, record) + offsetof(decltype(VARIANT::record), pRecInfo), 16u);
  EXPECT_EQ(sizeof(GUID), 16u);
  EXPECT_EQ(sizeof(VARIANT_BOOL), 2u);
}

TEST(Variant, CopiedTextsAreIndependent) {
  Var source;
  source.v.vt = VT_BSTR;
  source.v.bstrVal = VtaSysAllocStringByteLen("abc", 3);  // an odd length survives the copy
  Var copy;
  ASSERT_EQ(VtaVariantCopy(&copy, &source), S_OK);
  ASSERT_EQ(copy.v.vt, VT_BSTR);
  EXPECT_NE(copy.v.bstrVal, source.v.bstrVal);
  EXPECT_EQ(VtaSysStringByteLen(copy.v.bstrVal), 3u);
  ASSERT_EQ(VtaVariantClear(&source), S_OK);
  EXPECT_EQ(source.v.vt, VT_EMPTY);
  // Three bytes hold one whole 16-bit character, since 3 / 2 = 1. The byte length above is what
  // shows that the odd byte was copied too.
  EXPECT_EQ(textOf(copy.v.bstrVal).size(), 1u);  // still readable after the source is gone
}

TEST(Variant, CopyReplacesWhatTheTargetHeld) {
  Var target;
  target.v.vt = VT_BSTR;
  target.v.bstrVal = VtaSysAllocString(u"old");
  Var source;
  source.v.vt = VT_I4;
  source.v.lVal = 5;
  ASSERT_EQ(VtaVariantCopy(&target, &source), S_OK);  // the old text is freed (else a leak)
  EXPECT_EQ(target.v.vt, VT_I4);
  EXPECT_EQ(target.v.lVal, 5);
  // Source and target are the same here. A copy that cleared its target first would lose the value
  // before reading it.
  EXPECT_EQ(VtaVariantCopy(&target, &target), S_OK);
  EXPECT_EQ(target.v.lVal, 5);
}

TEST(Variant, InterfacesAreCountedOncePerHolder) {
  // Declared outside the inner scope, so that it outlives the VARIANTs and its count can be read
  // after they are gone. The count starts at 1, and that first reference is handed to held.
  CountedObject object;
  {
    Var held;
    held.v.vt = VT_UNKNOWN;
    held.v.punkVal = object.unknown();  // takes the object's first reference
    Var copy;
    ASSERT_EQ(VtaVariantCopy(&copy, &held), S_OK);
    EXPECT_EQ(object.references, 2);
    ASSERT_EQ(VtaVariantClear(&held), S_OK);
    EXPECT_EQ(object.references, 1);
    ASSERT_EQ(VtaVariantClear(&held), S_OK);  // clearing twice releases nothing more
    EXPECT_EQ(object.references, 1);
  }
  // The end of the scope cleared both. The copy gave back the last reference, while held was
  // already empty and gave back nothing, so the count is exactly 0 and not below.
  EXPECT_EQ(object.references, 0);
  Var none;
  // An interface kind for which no object was set must still copy without failing.
  none.v.vt = VT_DISPATCH;
  Var copy;
  EXPECT_EQ(VtaVariantCopy(&copy, &none), S_OK);
}

// A by-reference form holds the address of the caller's variable. Copying it copies the address,
// and clearing it at the end of the scope must leave the text and the object alone.
TEST(Variant, ByReferenceFormsOwnNothing) {
  BSTR text = VtaSysAllocString(u"owned by the caller");
  CountedObject object;
  {
    Var reference;
    reference.v.vt = VT_BYREF | VT_BSTR;
    reference.v.pbstrVal = &text;
    Var copy;
    ASSERT_EQ(VtaVariantCopy(&copy, &reference), S_OK);
    EXPECT_EQ(copy.v.vt, VT_BYREF | VT_BSTR);
    EXPECT_EQ(copy.v.pbstrVal, &text);
    IUnknown* pointer = object.unknown();
    Var toObject;
    toObject.v.vt = VT_BYREF | VT_UNKNOWN;
    toObject.v.ppunkVal = &pointer;
  }
  EXPECT_EQ(textOf(text), u"owned by the caller");
  // Neither raised nor lowered: the object was reached through a reference and did not gain a
  // holder.
  EXPECT_EQ(object.references, 1);
  VtaSysFreeString(text);
}

TEST(Variant, UnknownKindsAndArraysAreRefusedAndLeftAlone) {
  const VARTYPE refused[] = {VT_ARRAY | VT_I4, VT_ARRAY | VT_BSTR, VT_CY, VT_DECIMAL, VT_VARIANT, 15, 99,
                             VT_BYREF | VT_RECORD, VT_BYREF | 99, VT_BYREF | VT_ARRAY | VT_I4};
  for (VARTYPE vt : refused) {
    // A plain VARIANT and not a Var, because the clear is the call under test and should not run
    // again at the end of the scope.
    VARIANT value;
    VtaVariantInit(&value);
    value.vt = vt;
    // An arbitrary mark. If it is still there after the refused clear, the value was not touched.
    value.lVal = 77;
    EXPECT_EQ(VtaVariantClear(&value), DISP_E_BADVARTYPE) << vt;
    EXPECT_EQ(value.vt, vt);
    EXPECT_EQ(value.lVal, 77);
    Var copy;
    EXPECT_EQ(VtaVariantCopy(&copy, &value), DISP_E_BADVARTYPE) << vt;
    // A refused copy leaves the target empty, so a caller can clear it as usual.
    EXPECT_EQ(copy.v.vt, VT_EMPTY);
  }
  EXPECT_EQ(VtaVariantClear(nullptr), E_POINTER);
  EXPECT_EQ(VtaVariantCopy(nullptr, nullptr), E_POINTER);
}

TEST(Variant, RecordsAreCopiedDeepAndDestroyedOnce) {
  const GUID guid = {0x4F77F871, 0x07D7, 0x492D, {0x9F, 0x64, 0xB6, 0x9F, 0x77, 0x55, 0x60, 0x34}};
  const char* const fields[] = {"Left", "Right", "Format"};
  IRecordInfo* info = nullptr;
  ASSERT_EQ(VtaCreateTextRecordInfo(&guid, "Pair", 3, fields, &info), S_OK);
  uint32_t size = 0;
  ASSERT_EQ(info->lpVtbl->GetSize(info, &size), S_OK);
  // One text pointer per field, three in all.
  EXPECT_EQ(size, 3 * sizeof(BSTR));
  BSTR name = nullptr;
  ASSERT_EQ(info->lpVtbl->GetFieldName(info, 2, &name), S_OK);
  EXPECT_EQ(textOf(name), u"Format");
  VtaSysFreeString(name);
  // Fields are numbered from 0, so 2 is the last of the three and 3 the first bad index.
  EXPECT_EQ(info->lpVtbl->GetFieldName(info, 3, &name), DISP_E_BADINDEX);
  GUID read{};
  ASSERT_EQ(info->lpVtbl->GetGuid(info, &read), S_OK);
  EXPECT_TRUE(VtaIsEqualGUID(&read, &guid));

  Var held;
  held.v.vt = VT_RECORD;
  held.v.record.pRecInfo = info;  // the VARIANT takes the creation reference
  held.v.record.pvRecord = info->lpVtbl->RecordCreate(info);
  // The record's memory is an array of texts in field order. Field 1 is left unset on purpose, to
  // see below that a null text is copied as null.
  auto* record = static_cast<BSTR*>(held.v.record.pvRecord);
  record[0] = VtaSysAllocString(u"[");
  record[2] = VtaSysAllocString(u"YYYY-MM-DD");

  Var copy;
  ASSERT_EQ(VtaVariantCopy(&copy, &held), S_OK);
  ASSERT_EQ(copy.v.vt, VT_RECORD);
  // The description of the record is shared by both VARIANTs, while the record itself and its
  // texts are separate. The checks below compare the pointers as well as the texts for that
  // reason.
  EXPECT_EQ(copy.v.record.pRecInfo, info);
  ASSERT_NE(copy.v.record.pvRecord, held.v.record.pvRecord);
  auto* copied = static_cast<BSTR*>(copy.v.record.pvRecord);
  EXPECT_NE(copied[0], record[0]);
  EXPECT_EQ(textOf(copied[0]), u"[");
  EXPECT_EQ(copied[1], nullptr);
  EXPECT_EQ(textOf(copied[2]), u"YYYY-MM-DD");
  ASSERT_EQ(VtaVariantClear(&held), S_OK);
  // Read again after the original was cleared. Had the texts been shared, this would read freed
  // memory.
  EXPECT_EQ(textOf(copied[2]), u"YYYY-MM-DD");

  Var number;
  // A record has no text form, so the change is refused. Asking for the kind it already has works
  // as a deep copy.
  EXPECT_EQ(VtaVariantChangeType(&number, &copy, 0, VT_BSTR), DISP_E_TYPEMISMATCH);
  Var again;
  ASSERT_EQ(VtaVariantChangeType(&again, &copy, 0, VT_RECORD), S_OK);
  EXPECT_EQ(textOf(static_cast<BSTR*>(again.v.record.pvRecord)[0]), u"[");
}

TEST(Variant, OutParametersAreStoredThroughTheirReference) {
  int32_t number = 0;
  // Not a Var, since it holds nothing but addresses of the test's own variables. It is pointed at
  // a new kind of target for each case below.
  VARIANT to;
  VtaVariantInit(&to);
  to.vt = VT_BYREF | VT_I4;
  to.plVal = &number;
  Var value;
  value.v.vt = VT_R8;
  value.v.dblVal = 41.6;
  ASSERT_EQ(VtaVariantStoreByRef(&to, &value), S_OK);
  // The value is converted to the target's kind on the way: 41.6 is rounded to 42, not cut to 41.
  EXPECT_EQ(number, 42);
  value.v.dblVal = 1e12;
  EXPECT_EQ(VtaVariantStoreByRef(&to, &value), DISP_E_OVERFLOW);
  // 1e12 is far above the largest 32-bit value, 2147483647. The failed store leaves the earlier 42
  // in place.
  EXPECT_EQ(number, 42);

  BSTR text = VtaSysAllocString(u"previous");  // released by the store (else a leak)
  to.vt = VT_BYREF | VT_BSTR;
  to.pbstrVal = &text;
  value.v.dblVal = 2.5;
  ASSERT_EQ(VtaVariantStoreByRef(&to, &value), S_OK);
  EXPECT_EQ(textOf(text), u"2.5");
  VtaSysFreeString(text);

  VARIANT_BOOL flag = 0;
  to.vt = VT_BYREF | VT_BOOL;
  to.pboolVal = &flag;
  ASSERT_EQ(VtaVariantStoreByRef(&to, &value), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);

  Var slot;
  slot.v.vt = VT_BSTR;
  slot.v.bstrVal = VtaSysAllocString(u"replaced");
  to.vt = VT_BYREF | VT_VARIANT;
  to.pvarVal = &slot.v;
  ASSERT_EQ(VtaVariantStoreByRef(&to, &value), S_OK);
  // A target that is itself a VARIANT takes the value with its kind, without conversion: the text
  // it held is replaced by the number 2.5.
  EXPECT_EQ(slot.v.vt, VT_R8);
  EXPECT_EQ(slot.v.dblVal, 2.5);

  CountedObject object;
  IUnknown* pointer = nullptr;
  to.vt = VT_BYREF | VT_UNKNOWN;
  to.ppunkVal = &pointer;
  Var objectValue;
  objectValue.v.vt = VT_UNKNOWN;
  objectValue.v.punkVal = object.unknown();
  ASSERT_EQ(VtaVariantStoreByRef(&to, &objectValue), S_OK);
  EXPECT_EQ(pointer, object.unknown());
  // The stored pointer counts as a holder of its own beside objectValue. It is a bare pointer, so
  // its reference has to be given back by hand on the next line.
  EXPECT_EQ(object.references, 2);
  pointer->lpVtbl->Release(pointer);

  VARIANT notByRef;
  VtaVariantInit(&notByRef);
  notByRef.vt = VT_I4;
  EXPECT_EQ(VtaVariantStoreByRef(&notByRef, &value), E_INVALIDARG);
  to.vt = VT_BYREF | VT_I4;
  to.plVal = nullptr;
  EXPECT_EQ(VtaVariantStoreByRef(&to, &value), E_POINTER);
  EXPECT_EQ(VtaVariantStoreByRef(nullptr, &value), E_POINTER);
}

TEST(ErrorInformation, BelongsToTheCallingThreadAndIsTakenOnce) {
  const IID iid = {0xAB76DB6F, 0x8722, 0x4C69, {0xBA, 0xD2, 0xC2, 0x39, 0x60, 0xF0, 0x9F, 0x54}};
  // Error information stays with the thread until it is taken, so anything an earlier test left
  // behind is dropped first.
  VtaClearErrorInfo();
  ASSERT_EQ(VtaSetErrorInfoUtf8(&iid, "Vantelo.Project", "Le projet \xC3\xA9tait ferm\xC3\xA9", 12), S_OK);
  std::thread other([] {
    VtaErrorInfo info;
    // The error set above belongs to the first thread and is not visible here. What this thread
    // sets next must not replace it either, as the checks after the join show.
    EXPECT_EQ(VtaGetErrorInfo(&info), S_FALSE);
    EXPECT_EQ(info.description, nullptr);
    VtaSetErrorInfo(nullptr, u"elsewhere", u"another thread's", 0);  // freed when the thread ends
  });
  other.join();
  VtaErrorInfo info;
  ASSERT_EQ(VtaGetErrorInfo(&info), S_OK);
  EXPECT_TRUE(VtaIsEqualGUID(&info.guid, &iid));
  EXPECT_EQ(textOf(info.source), u"Vantelo.Project");
  // The two bytes C3 A9 of the UTF-8 input have become the single character U+00E9.
  EXPECT_EQ(textOf(info.description), u"Le projet \u00E9tait ferm\u00E9");
  EXPECT_EQ(info.helpContext, 12u);
  VtaErrorInfoFree(&info);
  // Freeing also resets the pointers, so the same structure can be used for the next call.
  EXPECT_EQ(info.source, nullptr);
  EXPECT_EQ(VtaGetErrorInfo(&info), S_FALSE);

  ASSERT_EQ(VtaSetErrorInfo(nullptr, nullptr, u"first", 0), S_OK);
  ASSERT_EQ(VtaSetErrorInfo(nullptr, nullptr, u"second", 0), S_OK);  // replaces (frees) the first
  ASSERT_EQ(VtaGetErrorInfo(&info), S_OK);
  EXPECT_EQ(textOf(info.description), u"second");
  // No interface was given when the error was set, which reads back as the null GUID.
  EXPECT_TRUE(VtaIsEqualGUID(&info.guid, &GUID_NULL));
  VtaErrorInfoFree(&info);
  EXPECT_EQ(VtaGetErrorInfo(nullptr), E_POINTER);
}

TEST(Guids, TextFormRoundTrips) {
  // 38 characters with braces and hyphens, plus the terminating zero.
  char text[39];
  VtaGuidToText(&IID_IDispatch, text);
  EXPECT_STREQ(text, "{00020400-0000-0000-C000-000000000046}");
  const struct {
    const char* text;
    HRESULT hr;
  } cases[] = {
      {"{72689376-246B-4679-998A-F0B931C520D5}", S_OK},
      {"72689376-246b-4679-998a-f0b931c520d5", S_OK},
      {"{72689376-246B-4679-998A-F0B931C520D5", E_INVALIDARG},
      {"{72689376-246B-4679-998AF-0B931C520D5}", E_INVALIDARG},
      {"{72689376-246B-4679-998A-F0B931C520DG}", E_INVALIDARG},
      {"", E_INVALIDARG},
  };
  // The braces may be left out as a pair and case does not matter. A missing closing brace, a
  // hyphen out of place, a letter outside A to F and an empty text are refused.
  for (const auto& c : cases) {
    GUID guid{};
    EXPECT_EQ(VtaGuidFromText(c.text, &guid), c.hr) << c.text;
    if (c.hr == S_OK) {
      EXPECT_EQ(guid.Data1, 0x72689376u);
      EXPECT_EQ(guid.Data2, 0x246B);
      EXPECT_EQ(guid.Data4[0], 0x99);
      EXPECT_EQ(guid.Data4[7], 0xD5);
      // Both accepted spellings come back in the same form, with braces and upper-case letters.
      VtaGuidToText(&guid, text);
      EXPECT_STREQ(text, "{72689376-246B-4679-998A-F0B931C520D5}");
    }
  }
}

}  // namespace
