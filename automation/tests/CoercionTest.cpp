// The coercion table: every pair of kinds a member converts between, with its result or its
// failure code. Expected values are written out by hand, independently of the runtime.

#include "automation/tests/Support.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using vantelo::automation::test::CountedObject;
using vantelo::automation::test::textOf;
using vantelo::automation::test::Var;

namespace {

// A source value: its kind and one of its payloads.
struct In {
  // The kind decides which payload fill reads; the rest keep their defaults. The makers below
  // initialise by position, so reordering these fields would silently send values to the wrong
  // payload.
  VARTYPE vt;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
  const char16_t* s = nullptr;
};

In i1(int8_t v) { return {VT_I1, v}; }
In ui1(uint8_t v) { return {VT_UI1, v}; }
In i2(int16_t v) { return {VT_I2, v}; }
In i4(int32_t v) { return {VT_I4, v}; }
// The unsigned makers skip the signed payload with a 0 and use the second one, which also holds
// 64-bit values above the signed maximum.
In ui4(uint32_t v) { return {VT_UI4, 0, v}; }
In i8(int64_t v) { return {VT_I8, v}; }
In ui8(uint64_t v) { return {VT_UI8, 0, v}; }
In r4(float v) { return {VT_R4, 0, 0, v}; }
In r8(double v) { return {VT_R8, 0, 0, v}; }
In date(double v) { return {VT_DATE, 0, 0, v}; }
// True is stored as -1, the VARIANT_BOOL form with every bit set, not as 1.
In boolean(bool v) { return {VT_BOOL, v ? -1 : 0}; }
In str(const char16_t* v) { return {VT_BSTR, 0, 0, 0, v}; }
In error(SCODE v) { return {VT_ERROR, v}; }
In empty() { return {VT_EMPTY}; }
In null() { return {VT_NULL}; }

// Initialises the VARIANT without clearing it, so a value it already owned would leak. Call it on
// an empty one.
void fill(VARIANT& v, const In& in) {
  VtaVariantInit(&v);
  v.vt = in.vt;
  switch (in.vt) {
    case VT_I1: v.cVal = static_cast<int8_t>(in.i); break;
    case VT_UI1: v.bVal = static_cast<uint8_t>(in.i); break;
    case VT_I2: v.iVal = static_cast<int16_t>(in.i); break;
    case VT_I4: v.lVal = static_cast<int32_t>(in.i); break;
    case VT_UI4: v.ulVal = static_cast<uint32_t>(in.u); break;
    case VT_I8: v.llVal = in.i; break;
    case VT_UI8: v.ullVal = in.u; break;
    case VT_R4: v.fltVal = static_cast<float>(in.d); break;
    case VT_R8: v.dblVal = in.d; break;
    case VT_DATE: v.date = in.d; break;
    case VT_BOOL: v.boolVal = static_cast<VARIANT_BOOL>(in.i); break;
    // Allocates a BSTR that the VARIANT then holds, so whoever holds the VARIANT must clear it.
    case VT_BSTR: v.bstrVal = VtaSysAllocString(in.s); break;
    case VT_ERROR: v.scode = static_cast<SCODE>(in.i); break;
    // Empty and null have a kind but no payload.
    default: break;
  }
}

// Characters outside ASCII become question marks, so two different ones compare equal; the
// expected texts in the tables are plain ASCII.
std::string ascii(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

// The longest double at 17 digits, with sign, point and exponent, takes about 24 characters, well
// within the buffer.
std::string formatDouble(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

// The result in a plain form: integers in decimal, reals with enough digits to be exact, texts
// as they are, flags as -1 and 0.
std::string describe(const VARIANT& v) {
  switch (v.vt) {
    case VT_EMPTY: return "(empty)";
    case VT_NULL: return "(null)";
    // to_string promotes the 8-bit value to int, so it prints as a number and not as a character.
    case VT_I1: return std::to_string(v.cVal);
    case VT_UI1: return std::to_string(v.bVal);
    case VT_I2: return std::to_string(v.iVal);
    case VT_UI2: return std::to_string(v.uiVal);
    case VT_I4: return std::to_string(v.lVal);
    case VT_UI4: return std::to_string(v.ulVal);
    case VT_INT: return std::to_string(v.intVal);
    case VT_UINT: return std::to_string(v.uintVal);
    case VT_I8: return std::to_string(v.llVal);
    case VT_UI8: return std::to_string(v.ullVal);
    // Nine significant digits tell any two floats apart, and 17 do so for doubles. The float
    // nearest 0.1 therefore prints as 0.100000001, which shows the rounding that a shorter form
    // would hide.
    case VT_R4: return formatDouble(v.fltVal, 9);
    case VT_R8: return formatDouble(v.dblVal, 17);
    case VT_DATE: return formatDouble(v.date, 17);
    case VT_BOOL: return std::to_string(v.boolVal);
    case VT_BSTR: return "\"" + ascii(textOf(v.bstrVal)) + "\"";
    case VT_ERROR: return std::to_string(v.scode);
    default: return "(kind " + std::to_string(v.vt) + ")";
  }
}

// For a failing case the expected text stays empty and is not compared; only the code and the
// untouched target are checked.
struct Case {
  In in;
  VARTYPE to;
  HRESULT hr;
  std::string expected;  // describe() of the result, when hr is S_OK
};

// Builds a new source and target for each case, so that one result cannot leak into the next. The
// trace gives the index of the case, counted from 0, because the table rows have no names.
void runTable(const char* title, const std::vector<Case>& cases) {
  for (std::size_t index = 0; index < cases.size(); ++index) {
    const Case& c = cases[index];
    SCOPED_TRACE(std::string(title) + " case " + std::to_string(index) + " -> " + c.expected);
    Var source;
    fill(source.v, c.in);
    Var target;
    const HRESULT hr = VtaVariantChangeType(&target, &source, 0, c.to);
    EXPECT_EQ(hr, c.hr);
    // The value is compared only when success was both expected and obtained. Otherwise the target
    // must still be empty, so an unexpected success is reported twice: by its code and by its
    // kind.
    if (hr == S_OK && c.hr == S_OK) {
      EXPECT_EQ(target.v.vt, c.to);
      EXPECT_EQ(describe(target.v), c.expected);
    } else {
      EXPECT_EQ(target.v.vt, VT_EMPTY) << "a failed conversion leaves the target as it was";
    }
  }
}

const HRESULT OVERFLOW = DISP_E_OVERFLOW;
const HRESULT MISMATCH = DISP_E_TYPEMISMATCH;

// The cases sit on both sides of the limits: 255 fits an unsigned byte and 256 does not. A
// negative value never wraps into an unsigned kind, and 4294967295 must widen to 64 bits without
// turning into -1. The smallest 64-bit integer is a power of two, so it reaches a double exactly.
TEST(Coercion, IntegersAreRangeChecked) {
  runTable("integers", {
      {i4(255), VT_UI1, S_OK, "255"},
      {i4(256), VT_UI1, OVERFLOW, ""},
      {i4(-1), VT_UI1, OVERFLOW, ""},
      {i4(-128), VT_I1, S_OK, "-128"},
      {i4(-129), VT_I1, OVERFLOW, ""},
      {i4(32767), VT_I2, S_OK, "32767"},
      {i4(32768), VT_I2, OVERFLOW, ""},
      {i4(65535), VT_UI2, S_OK, "65535"},
      {i4(-1), VT_UI4, OVERFLOW, ""},
      {i4(-1), VT_UINT, OVERFLOW, ""},
      {i4(-7), VT_INT, S_OK, "-7"},
      {i8(2147483648LL), VT_I4, OVERFLOW, ""},
      {i8(-2147483648LL), VT_I4, S_OK, "-2147483648"},
      {ui4(4294967295u), VT_I8, S_OK, "4294967295"},
      {ui4(4294967295u), VT_I4, OVERFLOW, ""},
      {ui8(std::numeric_limits<uint64_t>::max()), VT_I8, OVERFLOW, ""},
      {ui8(std::numeric_limits<uint64_t>::max()), VT_UI8, S_OK, "18446744073709551615"},
      {i8(std::numeric_limits<int64_t>::min()), VT_UI8, OVERFLOW, ""},
      {i8(std::numeric_limits<int64_t>::min()), VT_R8, S_OK, "-9.2233720368547758e+18"},
      {i1(-5), VT_I8, S_OK, "-5"},
      {ui1(200), VT_I1, OVERFLOW, ""},
      {i2(-300), VT_R4, S_OK, "-300"},
  });
}

// The value is rounded first and checked against the range afterwards. So 255.4 becomes 255 and
// fits, and -0.4 becomes 0 and fits an unsigned byte, while 2147483647.5 is a tie that goes to the
// even 2147483648 and overflows.
TEST(Coercion, RealsRoundHalfToEvenAndOverflowOutsideTheTarget) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // No integer can stand for NaN or infinity, so both overflow there, yet they pass unchanged to a
  // float, which can hold them. A finite 1e39 is beyond the largest float, about 3.4e38, and is
  // refused instead of becoming infinity.
  runTable("reals", {
      {r8(2.5), VT_I4, S_OK, "2"},
      {r8(3.5), VT_I4, S_OK, "4"},
      {r8(-2.5), VT_I4, S_OK, "-2"},
      {r8(-2.6), VT_I2, S_OK, "-3"},
      {r8(2147483647.4), VT_I4, S_OK, "2147483647"},
      {r8(2147483647.5), VT_I4, OVERFLOW, ""},
      {r8(255.4), VT_UI1, S_OK, "255"},
      {r8(-0.4), VT_UI1, S_OK, "0"},
      {r8(nan), VT_I4, OVERFLOW, ""},
      {r8(inf), VT_I8, OVERFLOW, ""},
      {r8(1e30), VT_I8, OVERFLOW, ""},
      {r8(9.2e18), VT_I8, S_OK, "9200000000000000000"},
      {r4(1e10f), VT_I4, OVERFLOW, ""},
      {r8(1e39), VT_R4, OVERFLOW, ""},
      {r8(-1e39), VT_R4, OVERFLOW, ""},
      {r8(inf), VT_R4, S_OK, "inf"},
      {r8(nan), VT_R4, S_OK, "nan"},
      {r8(0.1), VT_R4, S_OK, "0.100000001"},
      {r4(0.1f), VT_R8, S_OK, "0.10000000149011612"},
  });
}

// A text that is not a number in this form is a type mismatch; one that is, but does not fit, is
// an overflow. Fractions follow the same ties-to-even rule, 12.5 giving 12 and 13.5 giving 14. The
// 20-digit unsigned maximum must arrive exact, which a detour through a double would spoil: it has
// only 53 bits of precision.
TEST(Coercion, TextsAreParsedInTheInvariantForm) {
  runTable("text to number", {
      {str(u" 42 "), VT_I4, S_OK, "42"},
      {str(u"-17"), VT_I2, S_OK, "-17"},
      {str(u"+8"), VT_UI1, S_OK, "8"},
      {str(u"12.5"), VT_I4, S_OK, "12"},
      {str(u"13.5"), VT_I4, S_OK, "14"},
      {str(u"1e3"), VT_I4, S_OK, "1000"},
      {str(u"3.25"), VT_R8, S_OK, "3.25"},
      {str(u".5"), VT_R8, S_OK, "0.5"},
      {str(u"-2.5E-3"), VT_R8, S_OK, "-0.0025000000000000001"},
      {str(u"18446744073709551615"), VT_UI8, S_OK, "18446744073709551615"},
      {str(u"-9223372036854775808"), VT_I8, S_OK, "-9223372036854775808"},
      {str(u"9223372036854775808"), VT_I8, OVERFLOW, ""},
      {str(u"99999999999999999999999999999999999"), VT_I8, OVERFLOW, ""},
      {str(u"256"), VT_UI1, OVERFLOW, ""},
      {str(u"-1"), VT_UI4, OVERFLOW, ""},
      {str(u"1e400"), VT_R8, OVERFLOW, ""},
      {str(u"1,5"), VT_R8, MISMATCH, ""},
      {str(u"1 000"), VT_I4, MISMATCH, ""},
      {str(u"abc"), VT_I4, MISMATCH, ""},
      {str(u""), VT_I4, MISMATCH, ""},
      {str(u"   "), VT_R8, MISMATCH, ""},
      {str(u"-"), VT_I4, MISMATCH, ""},
      {str(u"1e"), VT_R8, MISMATCH, ""},
      {str(u"NaN"), VT_R8, MISMATCH, ""},
      {str(u"inf"), VT_R8, MISMATCH, ""},
      {str(u"0x10"), VT_I4, MISMATCH, ""},
      {str(u"\u0663"), VT_I4, MISMATCH, ""},  // a digit of another script
      {str(u"7"), VT_R4, S_OK, "7"},
  });
}

TEST(Coercion, NumbersAndFlagsAreWrittenInTheInvariantForm) {
  runTable("number to text", {
      {i4(-42), VT_BSTR, S_OK, "\"-42\""},
      {ui8(std::numeric_limits<uint64_t>::max()), VT_BSTR, S_OK, "\"18446744073709551615\""},
      {r8(0.1), VT_BSTR, S_OK, "\"0.1\""},
      {r8(-0.5), VT_BSTR, S_OK, "\"-0.5\""},
      {r8(1e20), VT_BSTR, S_OK, "\"1e+20\""},
      {r8(12), VT_BSTR, S_OK, "\"12\""},
      {r4(0.1f), VT_BSTR, S_OK, "\"0.1\""},
      {boolean(true), VT_BSTR, S_OK, "\"True\""},
      {boolean(false), VT_BSTR, S_OK, "\"False\""},
      {empty(), VT_BSTR, S_OK, "\"\""},
  });
}

// Day 0 is 1899-12-30, and the fraction is a time of day counted forward even when the number is
// negative. So -1.25 is day -1, 1899-12-29, plus a quarter of a day: 06:00, not 18:00 of the day
// before. The time is left out when it is midnight.
TEST(Coercion, DatesStayWithinTheYears100To9999) {
  // The limits apply to the whole day: -657434.5 is noon of 0100-01-01 and is accepted, while
  // -657435 is the day before and overflows. A well-formed date outside the years, such as
  // 0099-12-31, overflows; a day that does not exist, such as 2023-02-29, is a mismatch. Converted
  // to integers, dates round like reals, so 45001.5 gives 45002.
  runTable("dates", {
      {date(45000.5), VT_BSTR, S_OK, "\"2023-03-15 12:00:00\""},
      {date(0), VT_BSTR, S_OK, "\"1899-12-30\""},
      {date(-1.25), VT_BSTR, S_OK, "\"1899-12-29 06:00:00\""},
      {date(2.75), VT_BSTR, S_OK, "\"1900-01-01 18:00:00\""},
      {date(1e7), VT_BSTR, OVERFLOW, ""},
      {str(u"2023-03-15"), VT_DATE, S_OK, "45000"},
      {str(u"2023-03-15 12:00"), VT_DATE, S_OK, "45000.5"},
      {str(u"2023-03-15T06:00:00"), VT_DATE, S_OK, "45000.25"},
      {str(u"1899-12-29 06:00:00"), VT_DATE, S_OK, "-1.25"},
      {str(u"2024-02-29"), VT_DATE, S_OK, "45351"},
      {str(u"0100-01-01"), VT_DATE, S_OK, "-657434"},
      {str(u"9999-12-31"), VT_DATE, S_OK, "2958465"},
      {str(u"0099-12-31"), VT_DATE, OVERFLOW, ""},
      {str(u"2023-02-29"), VT_DATE, MISMATCH, ""},
      {str(u"2023-13-01"), VT_DATE, MISMATCH, ""},
      {str(u"2023-03-15 24:00"), VT_DATE, MISMATCH, ""},
      {str(u"15/03/2023"), VT_DATE, MISMATCH, ""},
      {str(u"2023-03-15 12"), VT_DATE, MISMATCH, ""},
      {r8(-657434), VT_DATE, S_OK, "-657434"},
      {r8(-657434.5), VT_DATE, S_OK, "-657434.5"},
      {r8(-657435), VT_DATE, OVERFLOW, ""},
      {r8(2958465.75), VT_DATE, S_OK, "2958465.75"},
      {r8(2958466), VT_DATE, OVERFLOW, ""},
      {r8(std::numeric_limits<double>::quiet_NaN()), VT_DATE, OVERFLOW, ""},
      {i4(45000), VT_DATE, S_OK, "45000"},
      {date(45000.5), VT_R8, S_OK, "45000.5"},
      {date(45000.5), VT_I4, S_OK, "45000"},
      {date(45001.5), VT_I4, S_OK, "45002"},
  });
}

// A real is compared with zero before any rounding, so 0.1 is true although it would round to 0.
// Going the other way, true counts as -1, which is why an unsigned byte overflows on it. Words are
// matched without regard to case or surrounding spaces, and numeric texts count by their value.
TEST(Coercion, FlagsAreMinusOneAndZero) {
  runTable("flags", {
      {i4(5), VT_BOOL, S_OK, "-1"},
      {i4(0), VT_BOOL, S_OK, "0"},
      {r8(0.1), VT_BOOL, S_OK, "-1"},
      {str(u"True"), VT_BOOL, S_OK, "-1"},
      {str(u" TRUE "), VT_BOOL, S_OK, "-1"},
      {str(u"false"), VT_BOOL, S_OK, "0"},
      {str(u"1"), VT_BOOL, S_OK, "-1"},
      {str(u"0"), VT_BOOL, S_OK, "0"},
      {str(u"yes"), VT_BOOL, MISMATCH, ""},
      {boolean(true), VT_I4, S_OK, "-1"},
      {boolean(true), VT_R8, S_OK, "-1"},
      {boolean(false), VT_UI1, S_OK, "0"},
      {boolean(true), VT_UI1, OVERFLOW, ""},
  });
}

// Empty converts as a zero, but null has no value to give and is refused for the number, text,
// flag and date kinds. Any source here may become empty, which just drops its value. An error code
// is not treated as a number in either direction.
TEST(Coercion, EmptyIsZeroAndNullIsNoValue) {
  runTable("empty and null", {
      {empty(), VT_I4, S_OK, "0"},
      {empty(), VT_R8, S_OK, "0"},
      {empty(), VT_BOOL, S_OK, "0"},
      {empty(), VT_DATE, S_OK, "0"},
      {null(), VT_I4, MISMATCH, ""},
      {null(), VT_BSTR, MISMATCH, ""},
      {null(), VT_BOOL, MISMATCH, ""},
      {null(), VT_DATE, MISMATCH, ""},
      {null(), VT_NULL, S_OK, "(null)"},
      {null(), VT_EMPTY, S_OK, "(empty)"},
      {i4(3), VT_EMPTY, S_OK, "(empty)"},
      {error(static_cast<SCODE>(0x80020004u)), VT_ERROR, S_OK, std::to_string(static_cast<SCODE>(0x80020004u))},
      {error(static_cast<SCODE>(0x80020004u)), VT_I4, MISMATCH, ""},
      {i4(1), VT_ERROR, MISMATCH, ""},
  });
}

TEST(Coercion, UnknownAndArrayKindsAreRefused) {
  // VT_VARIANT is refused on its own because it has meaning only behind a reference.
  const VARTYPE refused[] = {VT_ARRAY | VT_I4, VT_BYREF | VT_I4, VT_CY, VT_DECIMAL, VT_VARIANT, 99, 0x0FFF};
  for (VARTYPE vt : refused) {
    Var source;
    fill(source.v, i4(1));
    Var target;
    EXPECT_EQ(VtaVariantChangeType(&target, &source, 0, vt), DISP_E_BADVARTYPE) << vt;
  }
  for (VARTYPE vt : refused) {
    // A bare VARIANT instead of a Var: the kind is set with no matching payload, so nothing must
    // try to release it at the end of the scope.
    VARIANT source;
    VtaVariantInit(&source);
    source.vt = vt;
    if (vt == (VT_BYREF | VT_I4)) continue;  // a valid source form
    Var target;
    EXPECT_EQ(VtaVariantChangeType(&target, &source, 0, VT_I4), DISP_E_BADVARTYPE) << vt;
  }
}

// The target starts with a text it owns, so this shows more than the tables, where it starts
// empty: the runtime must finish converting before it clears the old value.
TEST(Coercion, AFailureLeavesTheTargetAsItWas) {
  Var target;
  fill(target.v, str(u"kept"));
  Var source;
  fill(source.v, str(u"not a number"));
  EXPECT_EQ(VtaVariantChangeType(&target, &source, 0, VT_I4), DISP_E_TYPEMISMATCH);
  ASSERT_EQ(target.v.vt, VT_BSTR);
  EXPECT_EQ(textOf(target.v.bstrVal), u"kept");
}

TEST(Coercion, InPlaceConversionReplacesTheValue) {
  Var value;
  fill(value.v, str(u"41.5"));
  // Source and target are the same VARIANT, so the text has to be read before it is freed. 41.5 is
  // a tie and goes to the even 42; the next call then turns that integer back into a text.
  ASSERT_EQ(VtaVariantChangeType(&value, &value, 0, VT_I4), S_OK);
  EXPECT_EQ(describe(value.v), "42");
  ASSERT_EQ(VtaVariantChangeType(&value, &value, 0, VT_BSTR), S_OK);
  EXPECT_EQ(describe(value.v), "\"42\"");
}

TEST(Coercion, ByReferenceSourcesAreReadThrough) {
  int32_t number = 1234;
  VARIANT reference;
  VtaVariantInit(&reference);
  reference.vt = VT_BYREF | VT_I4;
  // The reference points at a local variable and owns nothing, so it is a bare VARIANT that needs
  // no clearing.
  reference.plVal = &number;
  Var text;
  ASSERT_EQ(VtaVariantChangeType(&text, &reference, 0, VT_BSTR), S_OK);
  EXPECT_EQ(describe(text.v), "\"1234\"");

  Var inner;
  fill(inner.v, str(u"7"));
  VARIANT toVariant;
  VtaVariantInit(&toVariant);
  // Two steps in one call: the reference leads to the inner VARIANT, whose text is then parsed as
  // a number.
  toVariant.vt = VT_BYREF | VT_VARIANT;
  toVariant.pvarVal = &inner.v;
  Var seven;
  ASSERT_EQ(VtaVariantChangeType(&seven, &toVariant, 0, VT_UI2), S_OK);
  EXPECT_EQ(describe(seven.v), "7");

  // The kind is still valid but there is nothing to read, so the failure is about the pointer, not
  // about the type.
  reference.plVal = nullptr;
  EXPECT_EQ(VtaVariantChangeType(&seven, &reference, 0, VT_I4), E_POINTER);
}

TEST(Coercion, ObjectsConvertOnlyBetweenObjectKinds) {
  CountedObject object;
  {
    Var dispatch;
    dispatch.v.vt = VT_DISPATCH;
    dispatch.v.pdispVal = reinterpret_cast<IDispatch*>(object.unknown());
    // Storing the pointer by hand adds no reference, so the count is set to match the one the
    // VARIANT will release.
    object.references = 1;  // the reference the VARIANT holds
    Var unknown;
    ASSERT_EQ(VtaVariantChangeType(&unknown, &dispatch, 0, VT_UNKNOWN), S_OK);
    EXPECT_EQ(unknown.v.punkVal, object.unknown());
    // The converted VARIANT holds a reference of its own beside the source's, 1 + 1 = 2.
    EXPECT_EQ(object.references, 2);
    Var number;
    EXPECT_EQ(VtaVariantChangeType(&number, &dispatch, 0, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VtaVariantChangeType(&number, &dispatch, 0, VT_BSTR), DISP_E_TYPEMISMATCH);
    // From here the object no longer answers for IDispatch. The conversion reports that as a type
    // mismatch, and the count must stay at 2, so no reference is left behind by the attempt.
    object.answersDispatch = false;
    EXPECT_EQ(VtaVariantChangeType(&number, &unknown, 0, VT_DISPATCH), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(object.references, 2);
  }
  // Leaving the scope clears both VARIANTs, and their two releases bring the count from 2 to 0.
  // The object is declared outside so that it can still be asked.
  EXPECT_EQ(object.references, 0);

  // A null object is a valid value of either object kind and converts to a null of the other. The
  // integer 0 is not taken for a null object and is refused.
  Var none;
  none.v.vt = VT_DISPATCH;
  Var stillNone;
  ASSERT_EQ(VtaVariantChangeType(&stillNone, &none, 0, VT_UNKNOWN), S_OK);
  EXPECT_EQ(stillNone.v.punkVal, nullptr);
  Var fromNumber;
  fill(fromNumber.v, i4(0));
  EXPECT_EQ(VtaVariantChangeType(&stillNone, &fromNumber, 0, VT_DISPATCH), DISP_E_TYPEMISMATCH);
}

}  // namespace
