// VARIANT ownership (clear, copy, by-reference stores) and the one coercion table between kinds.

#include "automation/runtime/RuntimeInterne.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <variant>

namespace {

using vantelo::automation::bstrText;
using vantelo::automation::newBstr;
using vantelo::automation::utf16ToUtf8;
using vantelo::automation::utf8ToUtf16;

using Int128 = __int128;

// Kinds a VARIANT may hold by value.
bool knownScalar(VARTYPE vt) {
  // VT_VARIANT is absent because it is valid only together with VT_BYREF. A kind added here also
  // needs its place in read, convert and storeThrough, and in release and copyInto if it owns
  // something.
  switch (vt) {
    case VT_EMPTY: case VT_NULL: case VT_I1: case VT_UI1: case VT_I2: case VT_UI2: case VT_I4:
    case VT_UI4: case VT_I8: case VT_UI8: case VT_INT: case VT_UINT: case VT_R4: case VT_R8:
    case VT_DATE: case VT_BSTR: case VT_BOOL: case VT_ERROR: case VT_DISPATCH: case VT_UNKNOWN:
    case VT_RECORD:
      return true;
    default:
      return false;
  }
}

// Kinds a by-reference VARIANT may point at (an out parameter's storage).
bool knownByRef(VARTYPE vt) {
  if ((vt & VT_BYREF) == 0) return false;
  // Only the by-reference bit is removed. Another flag bit stays in base, matches no listed kind,
  // and so makes the whole kind unknown.
  const VARTYPE base = vt & ~VT_BYREF;
  return base == VT_VARIANT || (knownScalar(base) && base != VT_EMPTY && base != VT_NULL && base != VT_RECORD);
}

// The gate the public functions use before they touch a VARIANT's contents: an unlisted kind is
// refused with DISP_E_BADVARTYPE, since nobody could tell what it owns.
bool known(VARTYPE vt) {
  return knownScalar(vt) || knownByRef(vt);
}

// ---- Dates ---------------------------------------------------------------------------------

// Days from 1970-01-01 of a proleptic Gregorian date, and back.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so that the leap day falls at the very end of a year and does
  // not shift the months after it. January and February belong to the year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. The adjustment for negative years makes the division
  // round down rather than towards zero.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // (153 * n + 2) / 5 gives the days before the n-th month counted from March: 0 for March, 31 for
  // April, 61 for May.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 2000-03-01, era is 5 and doe
  // is 0, so the result is 730485 - 719468 = 11017.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. On the last day of an era, doe is 146096, and
  // 146096 - 100 + 4 - 1 = 145999 gives year 399; without the corrections it would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverts the month formula of daysFromCivil; mp counts from March, so 0 to 9 are March to
  // December and 10 and 11 are January and February of the next civil year.
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

// Day zero of a VT_DATE, which is -25569 counted from 1970. The two limits below are computed from
// it at start-up, so it must stay defined before them.
const int64_t kDateEpoch = daysFromCivil(1899, 12, 30);
// 1 January 100 and the day after 31 December 9999: the years a date may fall in.
const double kDateMin = static_cast<double>(daysFromCivil(100, 1, 1) - kDateEpoch);
// The limits come to -657434 and 2958466; the upper one is itself outside the range.
const double kDateEnd = static_cast<double>(daysFromCivil(10000, 1, 1) - kDateEpoch);

bool dateInRange(double value) {
  // Before the epoch the fraction counts away from zero, so the whole of the first day lies
  // between kDateMin - 1 and kDateMin.
  return !std::isnan(value) && value > kDateMin - 1.0 && value < kDateEnd;
}

// The whole part of the value picks the day and the size of the fraction gives the time, on both
// sides of the epoch: -1.25 is 1899-12-29 at 06:00, not 18:00 on the day before. Callers check
// dateInRange first, which also keeps the cast to an integer defined.
std::string formatDate(double value) {
  const double days = std::trunc(value);
  // Rounded to the nearest second. 45000.999999 has 86399.91 seconds, which become 86400, so the
  // date moves from 2023-03-15 to midnight of 2023-03-16.
  int64_t seconds = std::llround(std::fabs(value - days) * 86400.0);
  int64_t day = static_cast<int64_t>(days);
  if (seconds >= 86400) {
    // The time rounded up to midnight: the next calendar day, before the epoch as after it.
    seconds -= 86400;
    day += 1;
  }
  int64_t y = 0;
  unsigned m = 0;
  unsigned d = 0;
  civilFromDays(day + kDateEpoch, y, m, d);
  char text[40];
  int length = 0;
  // Midnight prints as the date alone. Both forms are ones parseDate accepts, so a date survives
  // the trip through text to the second.
  if (seconds == 0) {
    length = std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(y), m, d);
  } else {
    length = std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(y), m,
                           d, static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                           static_cast<long long>(seconds % 60));
  }
  return std::string(text, static_cast<std::size_t>(length));
}

// ---- Intermediate values -------------------------------------------------------------------

struct Empty {};
struct Text {
  std::u16string value;
};
// Dates travel as reals and convert to numbers like them; isDate matters when the value becomes
// text.
struct Real {
  double value;
  bool isDate;
};
// Kept apart from the integers because true reads as -1 when a number is wanted and as "True" when
// a text is.
struct Boolean {
  bool value;
};
// One of: nothing, a whole number (every integer kind fits 128 bits), a real or date, a flag,
// a text.
using Value = std::variant<Empty, Int128, Real, Boolean, Text>;

// Thrown by the conversion helpers and turned into a plain HRESULT by VtaVariantChangeType, so
// code that calls convert or read from elsewhere must catch it too.
struct Failure {
  HRESULT code;
};

std::string trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The invariant number forms: an optional sign, digits with at most one '.', an optional
// exponent. A whole number comes back as Int128 when it has neither point nor exponent.
std::variant<Int128, double> parseNumber(const std::u16string& source) {
  const std::string text = trimmed(utf16ToUtf8(source));
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::string body = text.substr(i);
  // The first character after the sign must be a digit or a point. This refuses an empty text, a
  // second sign as in "--5", and the words "inf" and "nan", which std::from_chars would otherwise
  // accept.
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.')) {
    throw Failure{DISP_E_TYPEMISMATCH};
  }
  if (body.find_first_not_of("0123456789") == std::string::npos) {
    Int128 value = 0;
    for (char c : body) {
      value = value * 10 + (c - '0');
      // Checked after each digit: a value of at most 2^100 times ten plus nine still fits in 128
      // bits, so the arithmetic cannot overflow before the check. The cap is far beyond the 64-bit
      // kinds, whose own limits inRange applies later.
      if (value > (Int128{1} << 100)) {
        throw Failure{DISP_E_OVERFLOW};
      }
    }
    return negative ? -value : value;
  }
  double value = 0;
  // std::from_chars ignores the locale, so the decimal sign is '.' everywhere.
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    throw Failure{DISP_E_OVERFLOW};
  }
  // Leftover characters fail the whole text: "1.5kg" is a mismatch, not 1.5.
  if (error != std::errc{} || end != body.data() + body.size()) {
    throw Failure{DISP_E_TYPEMISMATCH};
  }
  return negative ? -value : value;
}

// "YYYY-MM-DD", optionally followed by a space or 'T' and "HH:MM" or "HH:MM:SS".
double parseDate(const std::u16string& source) {
  const std::string text = trimmed(utf16ToUtf8(source));
  int hour = 0, minute = 0, second = 0;
  // Checks the length as it goes, so a short text gives false rather than a read past the end. The
  // calls to std::stoi below depend on these checks and therefore cannot throw.
  const auto digitsAt = [&](std::size_t from, std::size_t count) {
    for (std::size_t k = from; k < from + count; ++k) {
      if (k >= text.size() || !std::isdigit(static_cast<unsigned char>(text[k]))) return false;
    }
    return true;
  };
  if (text.size() < 10 || !digitsAt(0, 4) || text[4] != '-' || !digitsAt(5, 2) || text[7] != '-' ||
      !digitsAt(8, 2)) {
    throw Failure{DISP_E_TYPEMISMATCH};
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  if (text.size() > 10) {
    const char separator = text[10];
    // After trimming, 16 characters mean "HH:MM" follows the date and 19 mean "HH:MM:SS"; another
    // length is refused.
    const bool withSeconds = text.size() == 19 && text[16] == ':' && digitsAt(17, 2);
    if ((separator != ' ' && separator != 'T') || !(text.size() == 16 || withSeconds) || !digitsAt(11, 2) ||
        text[13] != ':' || !digitsAt(14, 2)) {
      throw Failure{DISP_E_TYPEMISMATCH};
    }
    hour = std::stoi(text.substr(11, 2));
    minute = std::stoi(text.substr(14, 2));
    second = withSeconds ? std::stoi(text.substr(17, 2)) : 0;
  }
  // February is listed with 29 days, and the leap test then refuses the 29th in ordinary years:
  // 2000-02-29 passes, 1900-02-29 does not.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || (month == 2 && day == 29 && !leap) ||
      hour > 23 || minute > 59 || second > 59) {
    throw Failure{DISP_E_TYPEMISMATCH};
  }
  // A real calendar day that a VT_DATE cannot hold is an overflow, unlike a malformed text. Four
  // digits already keep the year at 9999 or below.
  if (year < 100) {
    throw Failure{DISP_E_OVERFLOW};
  }
  const int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDateEpoch;
  const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
  // Before the epoch the time is subtracted, to match the way formatDate reads it: 1899-12-29
  // 06:00 is day -1 and a quarter, stored as -1.25. Adding would give -0.75, which reads back as
  // 18:00 on 1899-12-30.
  return days < 0 ? static_cast<double>(days) - time : static_cast<double>(days) + time;
}

// ---- Reading a source ----------------------------------------------------------------------

// The value a VARIANT holds, read through a by-reference form. Objects, errors and records are
// not read here (only their own kinds take them).
Value read(const VARIANT& v) {
  const bool byRef = (v.vt & VT_BYREF) != 0;
  const VARTYPE base = v.vt & ~VT_BYREF;
  if (byRef && v.byref == nullptr) {
    throw Failure{E_POINTER};
  }
  // The pointed-to VARIANT may itself be by reference, so it is read by the same rules.
  if (byRef && base == VT_VARIANT) {
    return read(*v.pvarVal);
  }
  switch (base) {
    case VT_EMPTY: return Empty{};
    case VT_I1: return Int128{byRef ? *v.pcVal : v.cVal};
    case VT_UI1: return Int128{byRef ? *v.pbVal : v.bVal};
    case VT_I2: return Int128{byRef ? *v.piVal : v.iVal};
    case VT_UI2: return Int128{byRef ? *v.puiVal : v.uiVal};
    case VT_I4: return Int128{byRef ? *v.plVal : v.lVal};
    case VT_UI4: return Int128{byRef ? *v.pulVal : v.ulVal};
    case VT_INT: return Int128{byRef ? *v.pintVal : v.intVal};
    case VT_UINT: return Int128{byRef ? *v.puintVal : v.uintVal};
    case VT_I8: return Int128{byRef ? *v.pllVal : v.llVal};
    case VT_UI8: return Int128{byRef ? *v.pullVal : v.ullVal};
    case VT_R4: return Real{byRef ? *v.pfltVal : v.fltVal, false};
    case VT_R8: return Real{byRef ? *v.pdblVal : v.dblVal, false};
    case VT_DATE: return Real{byRef ? *v.pdate : v.date, true};
    // Any nonzero flag counts as true, not just VARIANT_TRUE.
    case VT_BOOL: return Boolean{(byRef ? *v.pboolVal : v.boolVal) != 0};
    case VT_BSTR: return Text{bstrText(byRef ? *v.pbstrVal : v.bstrVal)};
    // VT_NULL ends here as well, but convert deals with it before reading.
    default: throw Failure{DISP_E_TYPEMISMATCH};
  }
}

// ---- Producing a target --------------------------------------------------------------------

Int128 roundHalfEven(double value) {
  // 1.7e38 lies just under 2^127, the limit of Int128. Casting a larger value, an infinity or a
  // NaN would be undefined, so they are refused first.
  if (std::isnan(value) || std::fabs(value) >= 1.7e38) {
    throw Failure{DISP_E_OVERFLOW};
  }
  // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<Int128>(std::nearbyint(value));
}

// Yields a whole number without regard to the target's width, which inRange checks afterwards. An
// empty VARIANT gives 0, but an empty text is a mismatch, because parseNumber finds no digit in
// it.
Int128 asInteger(const Value& value) {
  if (const auto* i = std::get_if<Int128>(&value)) return *i;
  if (const auto* r = std::get_if<Real>(&value)) return roundHalfEven(r->value);
  if (const auto* b = std::get_if<Boolean>(&value)) return b->value ? -1 : 0;
  if (const auto* t = std::get_if<Text>(&value)) {
    const auto number = parseNumber(t->value);
    if (const auto* i = std::get_if<Int128>(&number)) return *i;
    return roundHalfEven(std::get<double>(number));
  }
  return 0;
}

double asReal(const Value& value) {
  if (const auto* i = std::get_if<Int128>(&value)) return static_cast<double>(*i);
  if (const auto* r = std::get_if<Real>(&value)) return r->value;
  if (const auto* b = std::get_if<Boolean>(&value)) return b->value ? -1.0 : 0.0;
  if (const auto* t = std::get_if<Text>(&value)) {
    const auto number = parseNumber(t->value);
    if (const auto* i = std::get_if<Int128>(&number)) return static_cast<double>(*i);
    return std::get<double>(number);
  }
  return 0.0;
}

double asDate(const Value& value) {
  double result = 0.0;
  // A text must be a written date here; "1.5" is refused, although the number 1.5 converts to noon
  // on 1899-12-31.
  if (const auto* t = std::get_if<Text>(&value)) {
    result = parseDate(t->value);
  } else {
    result = asReal(value);
  }
  // Applies to numbers as well as to parsed texts, so a VT_DATE made by conversion lies within the
  // supported years.
  if (!dateInRange(result)) {
    throw Failure{DISP_E_OVERFLOW};
  }
  return result;
}

bool asBoolean(const Value& value) {
  if (const auto* t = std::get_if<Text>(&value)) {
    std::string text = trimmed(utf16ToUtf8(t->value));
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The two words are matched without regard to case, and then the text must be a number: "TRUE"
    // and "0.5" are true, "0.0" is false, "yes" is a mismatch.
    if (text == "true") return true;
    if (text == "false") return false;
    const auto number = parseNumber(t->value);
    if (const auto* i = std::get_if<Int128>(&number)) return *i != 0;
    return std::get<double>(number) != 0.0;
  }
  if (const auto* i = std::get_if<Int128>(&value)) return *i != 0;
  if (const auto* r = std::get_if<Real>(&value)) return r->value != 0.0;
  if (const auto* b = std::get_if<Boolean>(&value)) return b->value;
  return false;
}

std::string formatInteger(Int128 value) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  std::string digits;
  while (value != 0) {
    const int digit = static_cast<int>(value % 10);
    // The digits are taken with their sign and flipped one by one, since negating the smallest
    // Int128 as a whole would overflow.
    digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
    value /= 10;
  }
  return negative ? "-" + digits : digits;
}

std::string formatReal(double value, bool single) {
  char text[64];
  // std::to_chars writes the shortest text that reads back to the same value. Narrowing to float
  // first keeps a VT_R4 of 0.1 as "0.1"; as a double it would show the digits of its rounding
  // error.
  const auto result = single ? std::to_chars(text, text + sizeof text, static_cast<float>(value))
                             : std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::u16string asText(const Value& value, bool single) {
  if (const auto* i = std::get_if<Int128>(&value)) return utf8ToUtf16(formatInteger(*i));
  if (const auto* r = std::get_if<Real>(&value)) {
    if (r->isDate) {
      if (!dateInRange(r->value)) throw Failure{DISP_E_OVERFLOW};
      return utf8ToUtf16(formatDate(r->value));
    }
    return utf8ToUtf16(formatReal(r->value, single));
  }
  if (const auto* b = std::get_if<Boolean>(&value)) return b->value ? u"True" : u"False";
  if (const auto* t = std::get_if<Text>(&value)) return t->value;
  return u"";
}

template <typename T>
T inRange(Int128 value) {
  // Both limits are widened to Int128, so the comparison is exact for signed and unsigned targets
  // alike: 255 fits VT_UI1, 256 and -1 give DISP_E_OVERFLOW.
  if (value < static_cast<Int128>(std::numeric_limits<T>::min()) ||
      value > static_cast<Int128>(std::numeric_limits<T>::max())) {
    throw Failure{DISP_E_OVERFLOW};
  }
  return static_cast<T>(value);
}

// Releases what a by-value VARIANT holds; the kind has been checked.
void release(VARIANT& v) {
  switch (v.vt) {
    case VT_BSTR:
      VtaSysFreeString(v.bstrVal);
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      // A dispatch pointer can be released through punkVal because its method table begins with
      // the IUnknown methods.
      if (v.punkVal != nullptr) v.punkVal->lpVtbl->Release(v.punkVal);
      break;
    case VT_RECORD:
      if (v.record.pRecInfo != nullptr) {
        // The record goes before its description, which knows how many fields to free and may
        // vanish with the Release that follows.
        v.record.pRecInfo->lpVtbl->RecordDestroy(v.record.pRecInfo, v.record.pvRecord);
        v.record.pRecInfo->lpVtbl->Release(v.record.pRecInfo);
      }
      break;
    default:
      break;
  }
  // Resetting to VT_EMPTY means a second clear finds nothing left to free.
  VtaVariantInit(&v);
}

// Makes an independent by-value copy of source into the empty target.
HRESULT copyInto(VARIANT& target, const VARIANT& source) {
  // Starts from a bitwise copy, which is enough for the kinds that own nothing. A by-reference
  // kind matches no case below, so its copy points at the same storage. The target's old contents
  // are overwritten without being released, so it must be empty.
  VARIANT fresh = source;
  switch (source.vt) {
    case VT_BSTR:
      if (source.bstrVal != nullptr) {
        // The byte length keeps embedded zeros and an odd last byte; a null BSTR stays null.
        fresh.bstrVal = VtaSysAllocStringByteLen(reinterpret_cast<const char*>(source.bstrVal),
                                                 VtaSysStringByteLen(source.bstrVal));
        if (fresh.bstrVal == nullptr) return E_OUTOFMEMORY;
      }
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (source.punkVal != nullptr) source.punkVal->lpVtbl->AddRef(source.punkVal);
      break;
    case VT_RECORD:
      if (source.record.pRecInfo != nullptr) {
        IRecordInfo* info = source.record.pRecInfo;
        void* copy = info->lpVtbl->RecordCreate(info);
        if (copy == nullptr) return E_OUTOFMEMORY;
        if (source.record.pvRecord != nullptr) {
          const HRESULT hr = info->lpVtbl->RecordCopy(info, source.record.pvRecord, copy);
          if (FAILED(hr)) {
            // The target has not been written yet, so destroying the new record undoes the
            // attempt.
            info->lpVtbl->RecordDestroy(info, copy);
            return hr;
          }
        }
        // The reference is taken once nothing more can fail, so the error paths above have none to
        // give back.
        info->lpVtbl->AddRef(info);
        fresh.record.pvRecord = copy;
      }
      break;
    default:
      break;
  }
  target = fresh;
  return S_OK;
}

// The by-value VARIANT of kind vt holding source's value.
VARIANT convert(const VARIANT& source, VARTYPE vt) {
  const VARTYPE sourceBase = source.vt & ~VT_BYREF;
  const VARIANT* direct = &source;
  if ((source.vt & VT_BYREF) != 0) {
    if (source.byref == nullptr) throw Failure{E_POINTER};
    if (sourceBase == VT_VARIANT) {
      // From here on the inner VARIANT is the source, so sourceBase below is the kind of the
      // actual value.
      return convert(*source.pvarVal, vt);
    }
  }
  if ((source.vt & VT_BYREF) == 0 && sourceBase == vt) {
    // The same kind: an exact copy (a text keeps its bytes, an odd length included).
    VARIANT copy;
    VtaVariantInit(&copy);
    const HRESULT hr = copyInto(copy, source);
    if (FAILED(hr)) throw Failure{hr};
    return copy;
  }
  VARIANT result;
  VtaVariantInit(&result);
  result.vt = vt;
  // NULL is "no value": it stays NULL or becomes nothing, never a number or a text.
  if (sourceBase == VT_NULL) {
    // result already carries the wanted kind and zeroed contents, so it can be returned as it is.
    if (vt == VT_NULL || vt == VT_EMPTY) return result;
    throw Failure{DISP_E_TYPEMISMATCH};
  }
  // Kinds that convert only to themselves (objects between each other).
  const auto objectOf = [&](void) -> IUnknown* {
    return (source.vt & VT_BYREF) != 0 ? *source.ppunkVal : direct->punkVal;
  };
  if (sourceBase == VT_DISPATCH || sourceBase == VT_UNKNOWN || vt == VT_DISPATCH || vt == VT_UNKNOWN) {
    // Both sides must be object kinds; an object does not turn into a number or text, nor the
    // other way round.
    if ((sourceBase != VT_DISPATCH && sourceBase != VT_UNKNOWN) || (vt != VT_DISPATCH && vt != VT_UNKNOWN)) {
      throw Failure{DISP_E_TYPEMISMATCH};
    }
    IUnknown* object = objectOf();
    if (object == nullptr) {
      result.punkVal = nullptr;
      return result;
    }
    void* asked = nullptr;
    // QueryInterface hands back a reference of its own, which passes to result. The object may
    // answer with a different pointer, so the old one cannot simply be copied with an AddRef.
    const HRESULT hr = object->lpVtbl->QueryInterface(object, vt == VT_DISPATCH ? &IID_IDispatch : &IID_IUnknown, &asked);
    if (FAILED(hr)) {
      // An object without the wanted interface is reported as a type mismatch; its other errors
      // pass through unchanged.
      throw Failure{hr == E_NOINTERFACE ? DISP_E_TYPEMISMATCH : hr};
    }
    result.punkVal = static_cast<IUnknown*>(asked);
    return result;
  }
  if (sourceBase == VT_ERROR || vt == VT_ERROR) {
    if (sourceBase != vt) throw Failure{DISP_E_TYPEMISMATCH};
    result.scode = (source.vt & VT_BYREF) != 0 ? *source.pscode : source.scode;
    return result;
  }
  if (sourceBase == VT_RECORD || vt == VT_RECORD) {
    if (sourceBase != vt) throw Failure{DISP_E_TYPEMISMATCH};
    VARIANT copy;
    VtaVariantInit(&copy);
    const HRESULT hr = copyInto(copy, source);
    if (FAILED(hr)) throw Failure{hr};
    return copy;
  }
  // Only empty, numeric, date, flag and text sources get this far. The value is read before the
  // target kind is looked at, even for VT_EMPTY and VT_NULL, which then drop it.
  const Value value = read(source);
  switch (vt) {
    case VT_EMPTY: break;
    case VT_NULL: break;
    case VT_I1: result.cVal = inRange<int8_t>(asInteger(value)); break;
    case VT_UI1: result.bVal = inRange<uint8_t>(asInteger(value)); break;
    case VT_I2: result.iVal = inRange<int16_t>(asInteger(value)); break;
    case VT_UI2: result.uiVal = inRange<uint16_t>(asInteger(value)); break;
    case VT_I4: result.lVal = inRange<int32_t>(asInteger(value)); break;
    case VT_UI4: result.ulVal = inRange<uint32_t>(asInteger(value)); break;
    case VT_INT: result.intVal = inRange<int32_t>(asInteger(value)); break;
    case VT_UINT: result.uintVal = inRange<uint32_t>(asInteger(value)); break;
    case VT_I8: result.llVal = inRange<int64_t>(asInteger(value)); break;
    case VT_UI8: result.ullVal = inRange<uint64_t>(asInteger(value)); break;
    case VT_R4: {
      const double real = asReal(value);
      // A finite value too large for a float, such as 1e39, is an overflow, while infinities and
      // NaN pass through as themselves.
      if (std::isfinite(real) && std::fabs(real) > std::numeric_limits<float>::max()) {
        throw Failure{DISP_E_OVERFLOW};
      }
      result.fltVal = static_cast<float>(real);
      break;
    }
    case VT_R8: result.dblVal = asReal(value); break;
    case VT_DATE: result.date = asDate(value); break;
    case VT_BOOL: result.boolVal = asBoolean(value) ? VARIANT_TRUE : VARIANT_FALSE; break;
    // The source kind tells asText to use float precision for VT_R4, since read has widened the
    // value to double by now.
    case VT_BSTR: result.bstrVal = newBstr(asText(value, sourceBase == VT_R4)); break;
    default: throw Failure{DISP_E_BADVARTYPE};
  }
  return result;
}

// The by-reference VARIANT that points at what target points at, as a by-value kind.
HRESULT storeThrough(const VARIANT& target, const VARIANT& value) {
  const VARTYPE base = target.vt & ~VT_BYREF;
  // A VARIANT slot takes the value with its own kind, without conversion. Other slots have a fixed
  // kind that the value must convert to.
  if (base == VT_VARIANT) {
    VARIANT copy;
    VtaVariantInit(&copy);
    HRESULT hr = VtaVariantCopy(&copy, &value);
    if (FAILED(hr)) return hr;
    hr = VtaVariantClear(target.pvarVal);
    if (FAILED(hr)) {
      // The slot held an unknown kind and was left alone, so the copy has no owner and must be
      // freed here.
      VtaVariantClear(&copy);
      return hr;
    }
    *target.pvarVal = copy;
    return S_OK;
  }
  VARIANT converted;
  VtaVariantInit(&converted);
  // base goes in as the wanted kind, so storing the text "12" through a VT_I4 reference writes 12,
  // and storing "abc" fails with DISP_E_TYPEMISMATCH.
  const HRESULT hr = VtaVariantChangeType(&converted, &value, 0, base);
  if (FAILED(hr)) return hr;
  switch (base) {
    case VT_I1: *target.pcVal = converted.cVal; break;
    case VT_UI1: *target.pbVal = converted.bVal; break;
    case VT_I2: *target.piVal = converted.iVal; break;
    case VT_UI2: *target.puiVal = converted.uiVal; break;
    case VT_I4: *target.plVal = converted.lVal; break;
    case VT_UI4: *target.pulVal = converted.ulVal; break;
    case VT_INT: *target.pintVal = converted.intVal; break;
    case VT_UINT: *target.puintVal = converted.uintVal; break;
    case VT_I8: *target.pllVal = converted.llVal; break;
    case VT_UI8: *target.pullVal = converted.ullVal; break;
    case VT_R4: *target.pfltVal = converted.fltVal; break;
    case VT_R8: *target.pdblVal = converted.dblVal; break;
    case VT_DATE: *target.pdate = converted.date; break;
    case VT_BOOL: *target.pboolVal = converted.boolVal; break;
    case VT_ERROR: *target.pscode = converted.scode; break;
    case VT_BSTR:
      // The old text is freed and the slot takes over the converted one. converted must not be
      // cleared after this, or the slot would point at freed memory.
      VtaSysFreeString(*target.pbstrVal);
      *target.pbstrVal = converted.bstrVal;
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      // converted holds its own reference, so storing the object that is already there does not
      // destroy it.
      if (*target.ppunkVal != nullptr) (*target.ppunkVal)->lpVtbl->Release(*target.ppunkVal);
      *target.ppunkVal = converted.punkVal;
      break;
    default:
      VtaVariantClear(&converted);
      return DISP_E_BADVARTYPE;
  }
  return S_OK;
}

}  // namespace

extern "C" {

// Writes without looking at the old contents, so it suits raw memory; a VARIANT that owns
// something needs VtaVariantClear, or its contents leak.
void VtaVariantInit(VARIANT* value) {
  if (value != nullptr) {
    std::memset(value, 0, sizeof *value);
    value->vt = VT_EMPTY;
  }
}

HRESULT VtaVariantClear(VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  switch (value->vt) {
    // The kinds that own nothing, the most frequent: nothing to release.
    case VT_EMPTY: case VT_NULL: case VT_I1: case VT_UI1: case VT_I2: case VT_UI2: case VT_I4: case VT_UI4:
    case VT_I8: case VT_UI8: case VT_INT: case VT_UINT: case VT_R4: case VT_R8: case VT_DATE: case VT_BOOL:
    case VT_ERROR:
      // These kinds finish without the known and release calls below.
      VtaVariantInit(value);
      return S_OK;
    default:
      break;
  }
  // An unknown kind is left untouched rather than reset, because what it may own cannot be freed.
  if (!known(value->vt)) return DISP_E_BADVARTYPE;
  if ((value->vt & VT_BYREF) != 0) {
    // The storage belongs to someone else: the pointer is forgotten and what it points at stays.
    VtaVariantInit(value);
  } else {
    release(*value);
  }
  return S_OK;
}

HRESULT VtaVariantCopy(VARIANT* target, const VARIANT* source) {
  if (target == nullptr || source == nullptr) return E_POINTER;
  // Clearing the target would otherwise destroy the source as well.
  if (target == source) return S_OK;
  if (!known(source->vt)) return DISP_E_BADVARTYPE;
  VARIANT copy;
  VtaVariantInit(&copy);
  // The copy is made before the target is cleared, so a failed copy keeps the old value, and the
  // source may live in something the target owns.
  const HRESULT hr = copyInto(copy, *source);
  if (FAILED(hr)) return hr;
  const HRESULT cleared = VtaVariantClear(target);
  if (FAILED(cleared)) {
    // The target held an unknown kind and could not be cleared, so the finished copy is given
    // back.
    release(copy);
    return cleared;
  }
  *target = copy;
  return S_OK;
}

HRESULT VtaVariantChangeType(VARIANT* target, const VARIANT* source, uint16_t /*flags*/, VARTYPE vt) {
  if (target == nullptr || source == nullptr) return E_POINTER;
  // The target is checked too, because its old contents are released; it must have been
  // initialised even if it holds nothing. vt must be a by-value kind.
  if (!known(source->vt) || !knownScalar(vt) || !known(target->vt)) return DISP_E_BADVARTYPE;
  try {
    // Computed apart first, so that target may be source and a failure leaves it as it was.
    VARIANT result = convert(*source, vt);
    const HRESULT cleared = VtaVariantClear(target);
    if (FAILED(cleared)) {
      release(result);
      return cleared;
    }
    *target = result;
    return S_OK;
  } catch (const Failure& failure) {
    // The exceptions of the conversion end here as result codes, so they do not cross the C
    // interface.
    return failure.code;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT VtaVariantStoreByRef(const VARIANT* target, const VARIANT* value) {
  if (target == nullptr || value == nullptr) return E_POINTER;
  // A by-value target has no storage to write through. The target itself is not changed by the
  // call, only what it points at.
  if ((target->vt & VT_BYREF) == 0) return E_INVALIDARG;
  if (!known(target->vt) || !known(value->vt)) return DISP_E_BADVARTYPE;
  // Tested after the kind, since byref has a meaning only for a by-reference VARIANT.
  if (target->byref == nullptr) return E_POINTER;
  return storeThrough(*target, *value);
}

}  // extern "C"
