/*
 * Turns numbers, dates and times into text and back under the conventions of a settings object
 * passed by the caller. A date and time is one double: whole days since 1899-12-30 with the time
 * of day as the fraction. Writing decodes that double into calendar parts and walks a letter
 * pattern; reading scans fields in the order set by the short date pattern, then encodes them.
 * Numbers take integer shortcuts for common values and otherwise fall back to the standard
 * conversions. The machine-wide settings sit in one slot behind a mutex, filled from the locale on
 * first use.
 */
#include "core/FormatSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>

#include <fmt/format.h>

#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {
namespace {

constexpr long long kMsPerDay = 86400000LL;
// Serial numbers of 0001-01-01 and 9999-12-31.
constexpr double kMinSerial = -693593.0;
constexpr double kMaxSerial = 2958465.0;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// An empty prefix matches nothing, so an unset AM or PM text cannot be found everywhere. The test
// of pos comes before the subtraction because the sizes are unsigned and would wrap.
bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view prefix) {
  if (prefix.empty() || pos > text.size() || text.size() - pos < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (UpperAscii(text[pos + i]) != UpperAscii(prefix[i])) return false;
  return true;
}

// Days from 1970-01-01 of a proleptic Gregorian date.
constexpr long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // January and February count as months 10 and 11 of the previous year, which puts the leap day
  // at the end of the counted year.
  y -= m <= 2;
  // Subtracting 399 first makes the division round down for negative years, so yoe stays within 0
  // to 399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March is month 0 here, and (153 * month + 2) / 5 gives the days before each month. For
  // 1970-01-01 the month is 10, so doy is 306, doe is 135080 and the result is 4 * 146097 + 135080
  // - 719468 = 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil: it isolates the 400-year cycle, then the year, then the month
// counted from March.
void CivilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The three corrections take out the leap days gathered so far in the cycle; without them the
  // division by 365 would reach the next year too early.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted in the previous year, so they get their calendar year back
  // here.
  year = static_cast<int>(y + (month <= 2));
}

// Serial 0 in days from 1970-01-01, which is -25569. Encoding subtracts it and decoding adds it.
constexpr long long kEpochOffset = DaysFromCivil(1899, 12, 30);

int CurrentYear() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_year + 1900;
}

// The width is a minimum filled with zeros: 7 at width 2 gives "07", while a longer value is
// written whole.
std::string Pad(int value, int width) { return fmt::format("{:0{}d}", value, width); }

// ---------------------------------------------------------------------------------------------
// Locale reading

std::string Langinfo(nl_item item, locale_t loc) {
  // The text belongs to the locale object, so it is copied before SettingsFromLocale frees that
  // object.
  const char* s = nl_langinfo_l(item, loc);
  return s ? std::string(s) : std::string();
}

// Turns a strftime format into our pattern letters; `separator` (when found) is the first
// punctuation between fields, which the pattern writes as `placeholder`.
std::string PatternFromStrftime(const std::string& posix, std::string& separator, char placeholder) {
  std::string out;
  auto literal = [&](char c) {
    // The first of these characters becomes the separator, and later ones equal to it are written
    // as the placeholder too. "%d.%m.%Y" with '/' gives "dd/mm/yyyy" and the separator ".".
    if ((c == '.' || c == '/' || c == '-' || c == ':') && (separator.empty() || separator[0] == c)) {
      separator = std::string(1, c);
      out += placeholder;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == ':') {
      out += '"';
      out += c;
      out += '"';
    } else {
      out += c;
    }
  };
  for (std::size_t i = 0; i < posix.size(); ++i) {
    // A '%' that ends the format has no specifier after it and is kept as text.
    if (posix[i] != '%' || i + 1 >= posix.size()) {
      literal(posix[i]);
      continue;
    }
    char spec = posix[++i];
    // Modifiers are skipped, so "%Ey" reads as "%y" and "%-d" as "%d".
    while ((spec == 'E' || spec == 'O' || spec == '-' || spec == '_' || spec == '0') && i + 1 < posix.size())
      spec = posix[++i];
    switch (spec) {
      case 'd': out += "dd"; break;
      case 'e': out += "d"; break;
      case 'm': out += "mm"; break;
      case 'Y': out += "yyyy"; break;
      case 'y': out += "yy"; break;
      case 'b':
      case 'h': out += "mmm"; break;
      case 'B': out += "mmmm"; break;
      case 'a': out += "ddd"; break;
      case 'A': out += "dddd"; break;
      // Both clocks give the same letters; FormatDateTime switches to twelve hours when it finds
      // "ampm" in the pattern.
      case 'H':
      case 'I': out += "hh"; break;
      case 'k':
      case 'l': out += "h"; break;
      // Minutes are "nn" because "mm" means the month unless an hour comes just before it.
      case 'M': out += "nn"; break;
      case 'S': out += "ss"; break;
      case 'p':
      case 'P': out += "ampm"; break;
      case 'T':
        out += "hh";
        literal(':');
        out += "nn";
        literal(':');
        out += "ss";
        break;
      case 'R':
        out += "hh";
        literal(':');
        out += "nn";
        break;
      case 'D':
        out += "mm";
        literal('/');
        out += "dd";
        literal('/');
        out += "yy";
        break;
      case 'F':
        out += "yyyy";
        literal('-');
        out += "mm";
        literal('-');
        out += "dd";
        break;
      case 'n':
      case 't': out += ' '; break;
      case '%': out += '%'; break;
      default: break;  // time zones, week numbers: nothing the settings can express
    }
  }
  return out;
}

// The caller must hold MachineMutex while using this reference, as FormatMachine and
// SetFormatMachine do. The pointer starts out null.
std::shared_ptr<const FormatSettings>& MachineSlot() {
  static std::shared_ptr<const FormatSettings> slot;
  return slot;
}
std::mutex& MachineMutex() {
  static std::mutex m;
  return m;
}

// ---------------------------------------------------------------------------------------------
// Reading dates and times

struct Scanner {
  // The text is a view, so it must outlive the scan. The position stays at or below the text's
  // size, which the substr in Literal relies on.
  std::string_view text;
  std::size_t pos = 0;

  void SkipBlanks() {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
  }
  bool AtEnd() const { return pos >= text.size(); }
  // Reads up to 9 digits; `digits` receives how many.
  bool Number(int& value, int& digits) {
    // Both outputs are reset first. On failure the position may already have moved, so callers
    // give up the scan rather than try another reading from there.
    digits = 0;
    value = 0;
    // Nine digits fit in a 32-bit int, so the product cannot overflow.
    while (pos < text.size() && IsDigit(text[pos]) && digits < 9) {
      value = value * 10 + (text[pos] - '0');
      ++pos;
      ++digits;
    }
    // A tenth digit makes the read fail instead of leaving the rest of the number for the next
    // field.
    return digits > 0 && !(pos < text.size() && IsDigit(text[pos]));
  }
  // The position moves only on a match, so a caller can test for an optional separator and carry
  // on. An empty text fails.
  bool Literal(std::string_view s) {
    if (s.empty() || text.substr(pos, s.size()) != s) return false;
    pos += s.size();
    return true;
  }
  // "AM"/"PM" or the settings' texts; 1 for AM, 2 for PM, 0 when none.
  int AmPm(const FormatSettings& settings) {
    // The settings' own texts are tried before the English ones, and case is ignored. AM is tested
    // before PM.
    const std::string_view am[] = {settings.TimeAMString, "AM"};
    const std::string_view pm[] = {settings.TimePMString, "PM"};
    for (std::string_view s : am)
      if (StartsWithNoCase(text, pos, s)) {
        pos += s.size();
        return 1;
      }
    for (std::string_view s : pm)
      if (StartsWithNoCase(text, pos, s)) {
        pos += s.size();
        return 2;
      }
    return 0;
  }
};

enum class DateOrder { DMY, MDY, YMD };

// The first day, month or year letter decides, so "yyyy-mm-dd" is YMD. A pattern without such a
// letter counts as MDY.
DateOrder OrderOf(std::string_view format) {
  for (char c : format) {
    switch (UpperAscii(c)) {
      case 'D': return DateOrder::DMY;
      case 'M': return DateOrder::MDY;
      case 'Y': return DateOrder::YMD;
      default: break;
    }
  }
  return DateOrder::MDY;
}

// Reads two or three numbers split by the date separator, gives them their meaning from the short
// date pattern, and leaves the scanner just after the date. What follows is for the caller to
// check.
std::optional<double> ScanDate(Scanner& s, const FormatSettings& settings) {
  s.SkipBlanks();
  int n[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  int count = 0;
  if (!s.Number(n[0], digits[0])) return std::nullopt;
  if (!s.Literal(settings.DateSeparator)) return std::nullopt;
  if (!s.Number(n[1], digits[1])) return std::nullopt;
  count = 2;
  if (s.Literal(settings.DateSeparator)) {
    if (!s.Number(n[2], digits[2])) return std::nullopt;
    count = 3;
  }
  int year = 0, month = 0, day = 0, yearDigits = 4;
  const DateOrder order = OrderOf(settings.ShortDateFormat);
  // Two numbers are a day and a month of the current year. A year-first pattern reads them as
  // month then day, like MDY.
  if (count == 2) {
    year = CurrentYear();
    if (order == DateOrder::DMY) {
      day = n[0];
      month = n[1];
    } else {
      month = n[0];
      day = n[1];
    }
  } else {
    switch (order) {
      case DateOrder::DMY:
        day = n[0];
        month = n[1];
        year = n[2];
        yearDigits = digits[2];
        break;
      case DateOrder::MDY:
        month = n[0];
        day = n[1];
        year = n[2];
        yearDigits = digits[2];
        break;
      case DateOrder::YMD:
        year = n[0];
        month = n[1];
        day = n[2];
        yearDigits = digits[0];
        break;
    }
    // The count of typed digits decides, not the value: "24" is moved into the century window,
    // while "0024" stays the year 24.
    if (yearDigits <= 2) year = ExpandTwoDigitYear(year, settings.TwoDigitYearCenturyWindow, CurrentYear());
  }
  // No field was range checked while scanning; a date such as 31/02 is refused here.
  return TryEncodeDate(year, month, day);
}

std::optional<double> ScanTime(Scanner& s, const FormatSettings& settings) {
  s.SkipBlanks();
  // The marker may stand before or after the time. The second attempt below runs only when none
  // was found here.
  int ampm = s.AmPm(settings);
  s.SkipBlanks();
  int hour = 0, minute = 0, second = 0, ms = 0, digits = 0;
  if (!s.Number(hour, digits)) return std::nullopt;
  bool hasMinutes = false;
  // Seconds are tried only after minutes, and milliseconds only after seconds. Once a separator
  // has been read, its number is required.
  if (s.Literal(settings.TimeSeparator)) {
    if (!s.Number(minute, digits)) return std::nullopt;
    hasMinutes = true;
    if (s.Literal(settings.TimeSeparator)) {
      if (!s.Number(second, digits)) return std::nullopt;
      if (s.Literal(settings.DecimalSeparator)) {
        // The digits are a count of milliseconds, so four or more are refused.
        if (!s.Number(ms, digits) || digits > 3) return std::nullopt;
      }
    }
  }
  s.SkipBlanks();
  if (ampm == 0) ampm = s.AmPm(settings);
  // A lone number is too ambiguous to be a time: "14" is refused, while "2 PM" and "14:00" are
  // accepted.
  if (!hasMinutes && ampm == 0) return std::nullopt;
  if (ampm != 0) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12
    // and 3 PM gives 15.
    hour = hour % 12 + (ampm == 2 ? 12 : 0);
  }
  return TryEncodeTime(hour, minute, second, ms);
}

// A locale's short date always shows four-digit years (as the platform's own defaults do): a
// two-digit year written for the user reads back in the wrong century ("01/08/47" is 2047).
std::string FourDigitYear(const std::string& pattern) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] != 'y' && pattern[i] != 'Y') {
      out += pattern[i++];
      continue;
    }
    std::size_t end = i;
    while (end < pattern.size() && (pattern[end] == 'y' || pattern[end] == 'Y')) ++end;
    // Shorter runs are widened and longer ones kept, so "dd/mm/yy" becomes "dd/mm/yyyy".
    out += end - i < 4 ? std::string("yyyy") : pattern.substr(i, end - i);
    i = end;
  }
  return out;
}

// Being noreturn lets the throwing conversions end with this call and no return value after it.
[[noreturn]] void ThrowConversion(TMessageKey key, std::string_view text) { throw ExceptionDetail(Msg(key, text)); }

}  // namespace

// -----------------------------------------------------------------------------------------------
// Settings

const FormatSettings& FormatFixe() {
  // Built once on the first call; the language makes that initialisation thread safe. These values
  // do not depend on the machine's locale, which is why error texts use them.
  static const FormatSettings fixe = [] {
    FormatSettings f;
    f.DecimalSeparator = ",";
    // A no-break space, which takes two bytes in UTF-8; separators are therefore strings and not
    // single characters.
    f.ThousandSeparator = "\u00A0";
    f.ListSeparator = ";";
    f.CurrencyString = "€";
    f.CurrencyFormat = 3;
    f.NegCurrFormat = 8;
    f.CurrencyDecimals = 2;
    f.DateSeparator = "/";
    f.TimeSeparator = ":";
    f.ShortDateFormat = "dd/MM/yyyy";
    f.LongDateFormat = "dddd d MMMM yyyy";
    // The "mm" follows an hour, so FormatDateTime writes minutes here and the month in the date
    // patterns above.
    f.ShortTimeFormat = "hh:mm";
    f.LongTimeFormat = "hh:mm:ss";
    f.TimeAMString = "";
    f.TimePMString = "";
    f.ShortMonthNames = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                         "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
    f.LongMonthNames = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                        "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    // Sunday comes first because the names are indexed by DayOfWeek - 1.
    f.ShortDayNames = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    f.LongDayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
    f.TwoDigitYearCenturyWindow = 50;
    return f;
  }();
  return fixe;
}

FormatSettings SettingsFromLocale(const std::string& localeName) {
  // A locale object of its own leaves the process locale untouched. An empty name selects the
  // locale of the environment, and a name the system does not know falls back to "C" on the next
  // line.
  locale_t loc = newlocale(LC_ALL_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  FormatSettings f;
  f.DecimalSeparator = Langinfo(RADIXCHAR, loc);
  if (f.DecimalSeparator.empty()) f.DecimalSeparator = ".";
  f.ThousandSeparator = Langinfo(THOUSEP, loc);
  // The list separator must differ from the decimal one, or a list of decimal numbers could not be
  // split.
  f.ListSeparator = f.DecimalSeparator == "," ? ";" : ",";
  const std::string currency = Langinfo(CRNCYSTR, loc);
  // The first character says where the symbol goes: '-' before, '+' after, '.' in place of the radix.
  if (!currency.empty()) {
    f.CurrencyString = currency.substr(1);
    f.CurrencyFormat = currency[0] == '+' ? 3 : 0;
  }
  std::string dateSeparator, timeSeparator;
  // The call also fills dateSeparator, so it has to run before the next line reads it. The time
  // pattern below works the same way.
  f.ShortDateFormat = FourDigitYear(PatternFromStrftime(Langinfo(D_FMT, loc), dateSeparator, '/'));
  f.DateSeparator = dateSeparator.empty() ? "/" : dateSeparator;
  f.LongTimeFormat = PatternFromStrftime(Langinfo(T_FMT, loc), timeSeparator, ':');
  f.TimeSeparator = timeSeparator.empty() ? ":" : timeSeparator;
  f.ShortTimeFormat = f.LongTimeFormat;
  // The pattern holds ':' whatever the real separator is, so this search also works for a locale
  // that writes "14.30.00": "hh:nn:ss" becomes "hh:nn".
  if (auto at = f.ShortTimeFormat.find(":ss"); at != std::string::npos) f.ShortTimeFormat.erase(at, 3);
  // The long form is built from the field order of the short one, not read from the locale.
  switch (OrderOf(f.ShortDateFormat)) {
    case DateOrder::DMY: f.LongDateFormat = "dddd d mmmm yyyy"; break;
    case DateOrder::MDY: f.LongDateFormat = "dddd, mmmm d, yyyy"; break;
    case DateOrder::YMD: f.LongDateFormat = "yyyy mmmm d, dddd"; break;
  }
  f.TimeAMString = Langinfo(AM_STR, loc);
  f.TimePMString = Langinfo(PM_STR, loc);
  for (int i = 0; i < 12; ++i) {
    // This relies on the twelve month items having consecutive values, as the weekday items below
    // do.
    f.ShortMonthNames[i] = Langinfo(static_cast<nl_item>(ABMON_1 + i), loc);
    f.LongMonthNames[i] = Langinfo(static_cast<nl_item>(MON_1 + i), loc);
  }
  for (int i = 0; i < 7; ++i) {
    // ABDAY_1 and DAY_1 are Sunday, the order FormatDateTime expects.
    f.ShortDayNames[i] = Langinfo(static_cast<nl_item>(ABDAY_1 + i), loc);
    f.LongDayNames[i] = Langinfo(static_cast<nl_item>(DAY_1 + i), loc);
  }
  // The values above are copies, so none of them refers to the locale once it is freed.
  freelocale(loc);
  return f;
}

// Callers share ownership of a constant object, so the settings they hold stay valid and unchanged
// when SetFormatMachine puts others in the slot.
std::shared_ptr<const FormatSettings> FormatMachine() {
  std::lock_guard lock(MachineMutex());
  auto& slot = MachineSlot();
  // The locale is read under the lock, so two first callers cannot both build the settings.
  if (!slot) slot = std::make_shared<const FormatSettings>(SettingsFromLocale(""));
  return slot;
}

std::shared_ptr<const FormatSettings> SetFormatMachine(FormatSettings settings) {
  auto next = std::make_shared<const FormatSettings>(std::move(settings));
  // This call takes the mutex itself, so it must come before the lock below: std::mutex cannot be
  // locked twice by one thread.
  auto previous = FormatMachine();  // never null, even when nobody has read the settings yet
  std::lock_guard lock(MachineMutex());
  MachineSlot() = std::move(next);
  return previous;
}

// -----------------------------------------------------------------------------------------------
// Numbers

namespace {

// The 15 significant digits of a value from 10^-4 to below 10^15, rounded as "%.15g" rounds the
// double's exact binary value (to nearest, ties to even), and its decimal exponent: whole-number
// arithmetic on the double's own bits, no digits beyond. False outside that range.
bool QuinzeChiffres(double aValeur, unsigned long long& aChiffres, int& aExposant) {
  // Indexed by k = 14 - x, which is at most 18 for the smallest exponent handled, -4.
  static constexpr unsigned long long kPuissances[] = {1ULL,
                                                       10ULL,
                                                       100ULL,
                                                       1000ULL,
                                                       10000ULL,
                                                       100000ULL,
                                                       1000000ULL,
                                                       10000000ULL,
                                                       100000000ULL,
                                                       1000000000ULL,
                                                       10000000000ULL,
                                                       100000000000ULL,
                                                       1000000000000ULL,
                                                       10000000000000ULL,
                                                       100000000000000ULL,
                                                       1000000000000000ULL,
                                                       10000000000000000ULL,
                                                       100000000000000000ULL,
                                                       1000000000000000000ULL};
  const double absolue = std::fabs(aValeur);
  // Written as a negated range so that NaN, for which both comparisons are false, is refused as
  // well.
  if (!(absolue >= 1e-4 && absolue < 1e15)) return false;
  // absolue = m x 2^e with m a whole number of 53 bits (a normal double in this range).
  const auto bits = std::bit_cast<unsigned long long>(absolue);
  // The leading 1 bit of a normal double is not stored, so it is put back above the 52 fraction
  // bits.
  const unsigned long long m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  // The sign bit is already clear, so the shift leaves the exponent field alone. 1075 is the
  // exponent bias, 1023, plus the 52 fraction bits.
  const int e = static_cast<int>(bits >> 52) - 1075;
  // Below 10^15 the exponent is at most -3; the test guarantees that the shifts further down have
  // a positive count.
  if (e >= 0) return false;
  // The decimal exponent from the binary one (log10(2) ~ 1233 / 4096), off by one at most: the
  // loop below corrects it.
  int x = ((e + 52) * 1233) >> 12;
  // Each pass scales the value to a 15-digit whole number and adjusts x if it has too few or too
  // many digits. For 12 the estimate is x = 0, which gives 1.2 x 10^15; x becomes 1 and the next
  // pass gives 120000000000000.
  for (int essai = 0; essai < 4; ++essai) {
    const int k = 14 - x;
    // Refusing costs only time, since FloatToChars then uses the general conversion.
    if (k < 0 || k > 18 || -e > 120) return false;
    // A 53-bit number times at most 10^18, which is under 2^60, stays within 113 bits.
    const unsigned __int128 produit = static_cast<unsigned __int128>(m) * kPuissances[k];
    const int decalage = -e;
    const unsigned __int128 entier = produit >> decalage;
    if (entier < kPuissances[14]) {
      --x;
      continue;
    }
    if (entier >= kPuissances[15]) {
      ++x;
      continue;
    }
    // The bits shifted out are compared with one half; an exact half goes to the even neighbour.
    const unsigned __int128 reste = produit - (entier << decalage);
    const unsigned __int128 moitie = static_cast<unsigned __int128>(1) << (decalage - 1);
    auto chiffres = static_cast<unsigned long long>(entier);
    if (reste > moitie || (reste == moitie && (chiffres & 1) != 0)) ++chiffres;
    // Rounding 999999999999999 up gives a sixteenth digit, so the number becomes 10^14 with the
    // exponent one higher. Near the top of the range this can make x equal to 15.
    if (chiffres == kPuissances[15]) {
      chiffres = kPuissances[14];
      ++x;
    }
    aChiffres = chiffres;
    aExposant = x;
    return true;
  }
  return false;
}

}  // namespace

namespace {

// Where FloatToChars and ScaledToChars write: a buffer the caller sized for the longest text
// (kNumberCharsMax beside the decimal separator), so the writes need no checks.
class TTexteEcrit {
 public:
  explicit TTexteEcrit(char* aDebut) : FDebut(aDebut), FFin(aDebut) {}
  void Ajouter(char aCaractere) { *FFin++ = aCaractere; }
  // Nothing is checked here: the caller must have tested the buffer's size before the first write.
  void Ajouter(std::string_view aTexte) {
    std::memcpy(FFin, aTexte.data(), aTexte.size());
    FFin += aTexte.size();
  }
  void Repeter(std::size_t aNombre, char aCaractere) {
    std::memset(FFin, aCaractere, aNombre);
    FFin += aNombre;
  }
  // The view points into the caller's buffer and lasts no longer than it. No terminating zero is
  // written.
  std::string_view Texte() const { return {FDebut, static_cast<std::size_t>(FFin - FDebut)}; }

 private:
  char* FDebut;
  char* FFin;
};

}  // namespace

// Writes the value at the start of the buffer and returns a view of it. The result is empty only
// when the buffer is too small for the longest number and the separator.
std::string_view FloatToChars(double value, const FormatSettings& settings, std::span<char> buffer) {
  if (buffer.size() < kNumberCharsMax + settings.DecimalSeparator.size()) return {};
  TTexteEcrit out(buffer.data());
  if (std::isnan(value)) {
    out.Ajouter("NAN");
    return out.Texte();
  }
  if (std::isinf(value)) {
    out.Ajouter(value > 0 ? "INF" : "-INF");
    return out.Texte();
  }
  // Negative zero also compares equal to 0, so it is written without a sign.
  if (value == 0) {
    out.Ajouter('0');
    return out.Texte();
  }
  {
    // The usual range, without the general conversion: the 15 digits, then the plain form.
    unsigned long long chiffres = 0;
    int x = 0;
    // x is tested again because rounding can raise it to 15: 999999999999999.9 has to become
    // "1E15", which the general path below writes.
    if (QuinzeChiffres(value, chiffres, x) && x >= -4 && x < 15) {
      char texte[16];
      // The digits come off the low end, so the array is filled from its last place backwards.
      for (int i = 14; i >= 0; --i) {
        texte[i] = static_cast<char>('0' + chiffres % 10);
        chiffres /= 10;
      }
      // Trailing zeros are not written, but one digit is kept.
      int significatifs = 15;
      while (significatifs > 1 && texte[significatifs - 1] == '0') --significatifs;
      if (value < 0) out.Ajouter('-');
      if (x >= 0) {
        // x + 1 digits belong before the separator. 12.5 has the digits 125 and x = 1, giving "12"
        // then "5"; 1500 has the digits 15 and x = 3, so two zeros complete it.
        out.Ajouter(std::string_view(texte, static_cast<std::size_t>(std::min(significatifs, x + 1))));
        if (significatifs < x + 1) out.Repeter(static_cast<std::size_t>(x + 1 - significatifs), '0');
        if (significatifs > x + 1) {
          out.Ajouter(settings.DecimalSeparator);
          out.Ajouter(std::string_view(texte + x + 1, static_cast<std::size_t>(significatifs - x - 1)));
        }
      } else {
        out.Ajouter('0');
        out.Ajouter(settings.DecimalSeparator);
        // For 0.00125, x is -3 and two zeros come between the separator and the digits 125.
        out.Repeter(static_cast<std::size_t>(-x - 1), '0');
        out.Ajouter(std::string_view(texte, static_cast<std::size_t>(significatifs)));
      }
      return out.Texte();
    }
  }
  // 15 significant digits as "%.15g" gives them, into a buffer of the stack: this runs for every
  // number of every fetched row.
  char tampon[40];
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, value, std::chars_format::general, 15);
  const std::string_view raw(tampon, erreur == std::errc() ? static_cast<std::size_t>(fin - tampon) : 0);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '.') {
      out.Ajouter(settings.DecimalSeparator);
    } else if (c == 'e') {
      // The exponent loses its plus sign and its leading zeros but keeps at least one digit:
      // "1e+20" becomes "1E20" and "1e-07" becomes "1E-7".
      out.Ajouter('E');
      std::size_t j = i + 1;
      if (raw[j] == '-') out.Ajouter('-');
      if (raw[j] == '-' || raw[j] == '+') ++j;
      while (j + 1 < raw.size() && raw[j] == '0') ++j;
      out.Ajouter(raw.substr(j));
      break;
    } else {
      out.Ajouter(c);
    }
  }
  return out.Texte();
}

namespace {

// The text that aEcrire writes into a buffer sized for it: one of the stack for the usual decimal
// separators, else one of the heap. None when aEcrire writes nothing.
template <class FEcrire>
std::optional<std::string> TexteEcrit(const FormatSettings& aReglages, FEcrire&& aEcrire) {
  // The stack buffer has room for 32 bytes of separator, so it meets the size test of the writers
  // called here.
  if (aReglages.DecimalSeparator.size() <= 32) {
    char tampon[kNumberCharsMax + 32];
    const std::string_view texte = aEcrire(std::span<char>(tampon));
    if (texte.empty()) return std::nullopt;
    // The view points into the local buffer, so the text must be copied before returning.
    return std::string(texte);
  }
  std::string tampon(kNumberCharsMax + aReglages.DecimalSeparator.size(), '\0');
  // The text starts at the beginning of the string, so its length is enough and the resize below
  // keeps exactly the text.
  const std::size_t taille = aEcrire(std::span<char>(tampon)).size();
  if (taille == 0) return std::nullopt;
  tampon.resize(taille);
  return tampon;
}

}  // namespace

std::string FloatToStr(double value, const FormatSettings& settings) {
  // FloatToChars writes a text for every double.
  return *TexteEcrit(settings, [&](std::span<char> aTampon) { return FloatToChars(value, settings, aTampon); });
}

// Writes units / 10^decimals from its decimal digits without going through a double, in the form
// FloatToChars gives. An empty view means the value is out of reach here and the caller needs
// another way.
std::string_view ScaledToChars(long long units, int decimals, const FormatSettings& settings, std::span<char> buffer) {
  if (buffer.size() < kNumberCharsMax + settings.DecimalSeparator.size()) return {};
  TTexteEcrit out(buffer.data());
  // Zero is handled before the decimals are checked, because the digit loop below would produce no
  // digit for it.
  if (units == 0) {
    out.Ajouter('0');
    return out.Texte();
  }
  if (decimals < 0 || decimals > 15) return {};
  // At most 15 significant digits: rounding a double that near to 15 digits gives back these very
  // digits, as the 15-digit grid is coarser there than the double's error.
  constexpr unsigned long long kLimite = 1000000000000000ULL;
  const bool negatif = units < 0;
  // The negation is done in unsigned arithmetic, since the smallest long long has no positive
  // counterpart.
  const unsigned long long valeur = negatif ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
  if (valeur >= kLimite) return {};
  char chiffres[20];
  int nombre = 0;
  // Digits are stored lowest first, so index decimals is the units digit and the indexes below it
  // are the decimals.
  for (unsigned long long v = valeur; v != 0; v /= 10) chiffres[nombre++] = static_cast<char>('0' + v % 10);
  // "%.15g" writes in exponent form below 10^-4; 15 digits at most stay below 10^15.
  if (nombre - 1 - decimals < -4) return {};
  if (negatif) out.Ajouter('-');
  if (nombre <= decimals) {
    out.Ajouter('0');
  } else {
    for (int i = nombre - 1; i >= decimals; --i) out.Ajouter(chiffres[i]);
  }
  // The decimals without their trailing zeros.
  int fin = 0;
  while (fin < decimals && (fin >= nombre || chiffres[fin] == '0')) ++fin;
  // For 12050 with 3 decimals, the loop above leaves fin at 1, the whole part is "12" and the
  // digits at indexes 2 and 1 give "05": 12.05.
  if (fin < decimals) {
    out.Ajouter(settings.DecimalSeparator);
    // Places beyond the stored digits are zeros: 5 with 3 decimals gives "0.005".
    for (int i = decimals - 1; i >= fin; --i) out.Ajouter(i < nombre ? chiffres[i] : '0');
  }
  return out.Texte();
}

// No value is returned when ScaledToChars declines, for example with 16 digits or more.
std::optional<std::string> ScaledToStr(long long units, int decimals, const FormatSettings& settings) {
  return TexteEcrit(settings, [&](std::span<char> aTampon) { return ScaledToChars(units, decimals, settings, aTampon); });
}

namespace {

// The general reading, apart from the short one below so that the values read by the million keep
// a frameless path without the buffers this one needs.
// Adds the digits from aPos on to aValeur (stops at the first other character), eight at a time
// where eight digits follow: the long decimals of averages make a serial chain of products otherwise.
// The caller bounds the digits to 16, so the whole number cannot overflow.
inline void LireChiffres(std::string_view aTexte, std::size_t& aPos, std::size_t aFin, long long& aValeur) {
  constexpr std::uint64_t kHaut = 0xF0F0F0F0F0F0F0F0ULL;
  constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
  while (aFin - aPos >= 8) {
    std::uint64_t mot;
    // The copy avoids any alignment requirement on the text.
    std::memcpy(&mot, aTexte.data() + aPos, sizeof mot);
    // The arithmetic below expects the first character in the lowest byte.
    if constexpr (std::endian::native == std::endian::big) mot = __builtin_bswap64(mot);
    // The first test accepts the codes 0x30 to 0x3F; adding 6 moves ':' to '?' out of that range,
    // so only the ten digits pass both.
    if ((mot & kHaut) != kZeros || ((mot + 0x0606060606060606ULL) & kHaut) != kZeros) break;
    mot -= kZeros;
    // Bytes 0, 2, 4 and 6 now hold two-digit numbers, at most 99; the other bytes are leftovers
    // that the masks below drop.
    mot = mot * 10 + (mot >> 8);
    // The multipliers gather the weighted pairs in the upper 32 bits. "12345678" has the pairs 12,
    // 34, 56 and 78: this line contributes 12000000 + 5600 and the next 340000 + 78.
    const std::uint64_t paires = (mot & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32));
    const std::uint64_t unites = ((mot >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32));
    mot = (paires + unites) >> 32;
    // Earlier digits move up eight places, so a call can continue a number begun by a previous
    // call.
    aValeur = aValeur * 100000000 + static_cast<long long>(mot);
    aPos += 8;
  }
  while (aPos < aFin && IsDigit(aTexte[aPos])) aValeur = aValeur * 10 + (aTexte[aPos++] - '0');
}

// Rewrites the range from pos to end, blanks already trimmed, with '.' as the decimal point, and
// lets std::from_chars do the rounding. Any character that does not fit the form gives no value.
[[gnu::noinline]] std::optional<double> LireReelGeneral(std::string_view text, std::size_t pos, std::size_t end,
                                                        const FormatSettings& settings) {
  // The plain form of the number, one character at most per character read: on the stack for the
  // usual lengths (long decimals of computed averages pass here by the million).
  std::string tas;
  char pile[64];
  char* ascii = pile;
  if (end - pos >= sizeof pile) {
    tas.resize(end - pos);
    ascii = tas.data();
  }
  std::size_t taille = 0;
  // A leading '+' is dropped because std::from_chars does not accept one.
  if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') ascii[taille++] = '-';
    ++pos;
  }
  std::size_t digits = 0;
  while (pos < end && IsDigit(text[pos])) {
    ascii[taille++] = text[pos++];
    ++digits;
  }
  const std::string_view decimal = settings.DecimalSeparator;
  // The separator may have several bytes and must lie wholly before end.
  if (!decimal.empty() && text.substr(pos, decimal.size()) == decimal && pos + decimal.size() <= end) {
    pos += decimal.size();
    ascii[taille++] = '.';
    while (pos < end && IsDigit(text[pos])) {
      ascii[taille++] = text[pos++];
      ++digits;
    }
  }
  // A digit is required on one side of the separator: ",5" and "5," are read with a comma
  // separator, while "," or "-" alone is refused, as are the texts "NAN" and "INF".
  if (digits == 0) return std::nullopt;
  if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
    ascii[taille++] = 'e';
    ++pos;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) ascii[taille++] = text[pos++];
    std::size_t expDigits = 0;
    while (pos < end && IsDigit(text[pos])) {
      ascii[taille++] = text[pos++];
      ++expDigits;
    }
    // An 'e' without digits after it makes the whole text invalid instead of being ignored.
    if (expDigits == 0) return std::nullopt;
  }
  // Anything left over is refused, thousands separators included.
  if (pos != end) return std::nullopt;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(ascii, ascii + taille, value);
  // A number outside the range of a double, such as 1E999, is an error and not an infinity.
  if (ec != std::errc() || ptr != ascii + taille) return std::nullopt;
  return value;
}

}  // namespace

// Surrounding blanks are ignored. Short plain numbers are read here, and the rest goes to
// LireReelGeneral from the same start, sign included, so a failed shortcut loses nothing.
std::optional<double> TryStrToFloat(std::string_view text, const FormatSettings& settings) {
  std::size_t pos = 0;
  std::size_t end = text.size();
  while (pos < end && IsBlank(text[pos])) ++pos;
  while (end > pos && IsBlank(text[end - 1])) --end;
  {
    // Whole numbers of up to 15 digits (most values in reports) are exact in a double: read them
    // directly, with the same result as the general path below.
    std::size_t p = pos;
    const bool negatif = p < end && text[p] == '-';
    if (p < end && (text[p] == '+' || text[p] == '-')) ++p;
    // Sixteen characters are fifteen digits and a separator of one byte; the limit also bounds
    // what LireChiffres adds up.
    if (p < end && end - p <= 16) {
      long long entier = 0;
      const std::size_t debut = p;
      LireChiffres(text, p, end, entier);
      const std::size_t chiffres = p - debut;
      // The double is negated, not the integer, so "-0" gives negative zero.
      if (p == end && chiffres <= 15) return negatif ? -static_cast<double>(entier) : static_cast<double>(entier);
      // Amounts with a few decimals: at most 15 digits in all are a whole number exact in a double
      // and their power of ten too, so one division rounds as the general path does.
      const std::string_view separateur = settings.DecimalSeparator;
      if (chiffres > 0 && separateur.size() == 1 && p < end && text[p] == separateur[0]) {
        const std::size_t debutDecimales = ++p;
        // The decimals are appended to the same whole number: "12,50" gives 1250 with two
        // decimals, then 1250 / 100 = 12.5.
        LireChiffres(text, p, end, entier);
        const std::size_t decimales = p - debutDecimales;
        if (p == end && decimales > 0 && chiffres + decimales <= 15) {
          static constexpr double kPuissances[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
          const double valeur = static_cast<double>(entier) / kPuissances[decimales];
          return negatif ? -valeur : valeur;
        }
      }
    }
  }
  return LireReelGeneral(text, pos, end, settings);
}

double StrToFloat(std::string_view text, const FormatSettings& settings) {
  if (auto v = TryStrToFloat(text, settings)) return *v;
  ThrowConversion(strrs_ReelIncorrect, text);
}

// -----------------------------------------------------------------------------------------------
// Serial numbers

bool IsValidDate(int year, int month, int day) {
  // The month is checked before it is used as an index into kDays.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  return day <= last;
}

// A 60th second is refused, so Now has to clamp what the clock reports.
bool IsValidTime(int hour, int minute, int second, int millisecond) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
         millisecond < 1000;
}

std::optional<double> TryEncodeDate(int year, int month, int day) {
  // The check comes before the casts to unsigned, which would turn a negative month or day into a
  // large number. As an example of the result, 1900-01-01 gives 2.
  if (!IsValidDate(year, month, day)) return std::nullopt;
  return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                             kEpochOffset);
}

std::optional<double> TryEncodeTime(int hour, int minute, int second, int millisecond) {
  if (!IsValidTime(hour, minute, second, millisecond)) return std::nullopt;
  // The long long factor carries the whole product in 64 bits. 12:00 gives 43200000 ms, hence 0.5.
  const long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

// Both parts must be valid. The sign rule below makes 1899-12-29 18:00 equal to -1 - 0.75 = -1.75,
// which DecodeDateTime reverses.
std::optional<double> TryEncodeDateTime(const DateTimeParts& p) {
  const auto date = TryEncodeDate(p.year, p.month, p.day);
  const auto time = TryEncodeTime(p.hour, p.minute, p.second, p.millisecond);
  if (!date || !time) return std::nullopt;
  // Before the epoch the time of day still runs forwards, away from the whole day.
  return *date < 0 ? *date - *time : *date + *time;
}

double EncodeDate(int year, int month, int day) {
  if (auto v = TryEncodeDate(year, month, day)) return *v;
  ThrowConversion(strrs_DateIncorrecte, fmt::format("{}-{}-{}", year, month, day));
}

double EncodeTime(int hour, int minute, int second, int millisecond) {
  if (auto v = TryEncodeTime(hour, minute, second, millisecond)) return *v;
  ThrowConversion(strrs_HeureIncorrecte, fmt::format("{}:{}:{}.{}", hour, minute, second, millisecond));
}

double EncodeDateTime(const DateTimeParts& parts) {
  if (auto v = TryEncodeDateTime(parts)) return *v;
  ThrowConversion(strrs_DateHeureIncorrecte, fmt::format("{}-{}-{} {}:{}:{}.{}", parts.year, parts.month, parts.day,
                                                         parts.hour, parts.minute, parts.second, parts.millisecond));
}

DateTimeParts DecodeDateTime(double value) {
  // One day of margin lets the rounding below decide the edge cases, while the finite check keeps
  // NaN and infinities away from the integer conversions.
  if (!std::isfinite(value) || value < kMinSerial - 1 || value > kMaxSerial + 1)
    ThrowConversion(strrs_DateHeureIncorrecte, FloatToStr(value, FormatFixe()));
  // Truncation goes towards zero and the fraction loses its sign: -1.75 is day -1 at 18:00, and
  // -0.25 is day 0 at 06:00.
  double whole = std::trunc(value);
  // Rounding to the nearest millisecond absorbs the error of the fraction; cutting it off could
  // show 11:59:59.999 for noon.
  long long ms = std::llround(std::fabs(value - whole) * static_cast<double>(kMsPerDay));
  if (ms >= kMsPerDay) {
    // Rounding reached midnight: the value belongs to the next day (the previous one before the epoch).
    ms -= kMsPerDay;
    whole += value < 0 ? -1 : 1;
  }
  // Checked again because the margin above, or a carry past midnight, can leave a day outside the
  // calendar.
  if (whole < kMinSerial || whole > kMaxSerial)
    ThrowConversion(strrs_DateHeureIncorrecte, FloatToStr(value, FormatFixe()));
  DateTimeParts p;
  CivilFromDays(static_cast<long long>(whole) + kEpochOffset, p.year, p.month, p.day);
  p.millisecond = static_cast<int>(ms % 1000);
  p.second = static_cast<int>(ms / 1000 % 60);
  p.minute = static_cast<int>(ms / 60000 % 60);
  p.hour = static_cast<int>(ms / 3600000);
  return p;
}

int DayOfWeek(double value) {
  // Going through DecodeDateTime applies the same midnight rounding as the displayed date, so the
  // weekday and the date agree.
  const DateTimeParts p = DecodeDateTime(value);
  const long long days = DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day));
  // 1970-01-01 was a Thursday (5 when Sunday is 1).
  return static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;
}

double Now() {
  // The calendar fields are in local time. The milliseconds come from the system clock below,
  // because time_t has whole seconds.
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count() %
      1000;
  // A leap second can be reported as 60, which EncodeDateTime would refuse with an exception.
  return EncodeDateTime({tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59),
                         static_cast<int>(ms)});
}

int ExpandTwoDigitYear(int year, int window, int currentYear) {
  // Years outside 0 to 99 are taken as complete and returned unchanged.
  if (year < 0 || year > 99) return year;
  // base is the first year of the hundred-year window. With a window of 50 in 2024 it is 1974: 80
  // becomes 1980, while 24 first becomes 1924, is below base and moves to 2024.
  const int base = currentYear - window;
  year += base / 100 * 100;
  if (window > 0 && year < base) year += 100;
  return year;
}

// -----------------------------------------------------------------------------------------------
// Formatting

std::string FormatDateTime(std::string_view format, double value, const FormatSettings& settings) {
  // Throws for a value outside the calendar before any text is built.
  const DateTimeParts p = DecodeDateTime(value);
  const int dayOfWeek = DayOfWeek(value);

  // A 12-hour clock when the pattern holds an AM/PM specifier anywhere.
  bool twelveHour = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
        StartsWithNoCase(format, i, "ampm")) {
      twelveHour = true;
      break;
    }
  }
  // p.hour keeps the 24-hour value, which the AM/PM specifiers need below.
  int hour = p.hour;
  if (twelveHour) {
    hour %= 12;
    if (hour == 0) hour = 12;
  }

  std::string out;
  // The last specifier written, which tells minutes from months for 'm'. Literals, separators and
  // quoted text skip its update, so the ':' in "hh:mm" does not hide the hour.
  char lastSpecifier = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    const char token = UpperAscii(c);
    // Counts the repeats of the current letter, ignoring case, and moves past them.
    auto run = [&] {
      std::size_t n = 1;
      while (i + n < format.size() && UpperAscii(format[i + n]) == token) ++n;
      i += n;
      return n;
    };
    switch (token) {
      case '"':
      case '\'': {
        const std::size_t close = format.find(c, i + 1);
        // A quote that is not closed runs to the end of the pattern.
        const std::size_t stop = close == std::string_view::npos ? format.size() : close;
        out.append(format.substr(i + 1, stop - i - 1));
        i = stop == format.size() ? stop : stop + 1;
        continue;
      }
      case '/':
        out += settings.DateSeparator;
        ++i;
        continue;
      case ':':
        out += settings.TimeSeparator;
        ++i;
        continue;
      case 'Y': {
        const std::size_t n = run();
        // One or two letters give the last two digits of the year, three or more give at least
        // four digits.
        out += n <= 2 ? Pad(p.year % 100, 2) : Pad(p.year, 4);
        break;
      }
      case 'M': {
        const std::size_t n = run();
        // Only an hour as the last specifier makes this minutes: "hh:mm" writes minutes, but in
        // "hh:nn mm" the "mm" is the month.
        if (n <= 2 && lastSpecifier == 'H') out += n == 1 ? std::to_string(p.minute) : Pad(p.minute, 2);
        else if (n == 1) out += std::to_string(p.month);
        else if (n == 2) out += Pad(p.month, 2);
        else if (n == 3) out += settings.ShortMonthNames[p.month - 1];
        else out += settings.LongMonthNames[p.month - 1];
        break;
      }
      case 'D': {
        const std::size_t n = run();
        if (n == 1) out += std::to_string(p.day);
        else if (n == 2) out += Pad(p.day, 2);
        else if (n == 3) out += settings.ShortDayNames[dayOfWeek - 1];
        else if (n == 4) out += settings.LongDayNames[dayOfWeek - 1];
        else if (n == 5) out += FormatDateTime(settings.ShortDateFormat, value, settings);
        else out += FormatDateTime(settings.LongDateFormat, value, settings);
        break;
      }
      case 'H': {
        const std::size_t n = run();
        out += n == 1 ? std::to_string(hour) : Pad(hour, 2);
        break;
      }
      case 'N': {
        const std::size_t n = run();
        out += n == 1 ? std::to_string(p.minute) : Pad(p.minute, 2);
        break;
      }
      case 'S': {
        const std::size_t n = run();
        out += n == 1 ? std::to_string(p.second) : Pad(p.second, 2);
        break;
      }
      case 'Z': {
        const std::size_t n = run();
        // One or two letters write the count without padding, so 7 ms is "7"; three or more give
        // "007".
        out += n <= 2 ? std::to_string(p.millisecond) : Pad(p.millisecond, 3);
        break;
      }
      case 'T': {
        const std::size_t n = run();
        out += FormatDateTime(n == 1 ? settings.ShortTimeFormat : settings.LongTimeFormat, value, settings);
        break;
      }
      case 'C': {
        // One letter is taken at a time, so repeated letters repeat the whole text.
        ++i;
        out += FormatDateTime(settings.ShortDateFormat, value, settings);
        // At exactly midnight only the date is written, which DateTimeToStr inherits by using "c".
        if (p.hour != 0 || p.minute != 0 || p.second != 0 || p.millisecond != 0) {
          out += ' ';
          out += FormatDateTime(settings.LongTimeFormat, value, settings);
        }
        break;
      }
      case 'A': {
        const bool pm = p.hour >= 12;
        if (StartsWithNoCase(format, i, "am/pm")) {
          // The case of the first letter in the pattern decides the case of the output.
          const bool lower = format[i] == 'a';
          out += pm ? (lower ? "pm" : "PM") : (lower ? "am" : "AM");
          i += 5;
        } else if (StartsWithNoCase(format, i, "a/p")) {
          const bool lower = format[i] == 'a';
          out += pm ? (lower ? "p" : "P") : (lower ? "a" : "A");
          i += 3;
        } else if (StartsWithNoCase(format, i, "ampm")) {
          // This is the one form that uses the settings' texts; the two above write fixed English
          // letters.
          out += pm ? settings.TimePMString : settings.TimeAMString;
          i += 4;
        } else {
          // An 'a' that starts none of the three forms is plain text and leaves the last specifier
          // alone.
          out += c;
          ++i;
          continue;
        }
        break;
      }
      default:
        out += c;
        ++i;
        continue;
    }
    lastSpecifier = token;
  }
  return out;
}

std::string DateToStr(double value, const FormatSettings& settings) {
  return FormatDateTime(settings.ShortDateFormat, value, settings);
}

std::string TimeToStr(double value, const FormatSettings& settings) {
  return FormatDateTime(settings.LongTimeFormat, value, settings);
}

// Yields the short date, plus the long time when the time of day is not zero.
std::string DateTimeToStr(double value, const FormatSettings& settings) { return FormatDateTime("c", value, settings); }

// -----------------------------------------------------------------------------------------------
// Reading

std::optional<double> TryStrToDate(std::string_view text, const FormatSettings& settings) {
  Scanner s{text};
  auto date = ScanDate(s, settings);
  s.SkipBlanks();
  // The scan has to reach the end of the text, so a date followed by a time is refused here.
  if (!date || !s.AtEnd()) return std::nullopt;
  return date;
}

std::optional<double> TryStrToTime(std::string_view text, const FormatSettings& settings) {
  Scanner s{text};
  auto time = ScanTime(s, settings);
  s.SkipBlanks();
  if (!time || !s.AtEnd()) return std::nullopt;
  return time;
}

// Accepts a date, a date and a time, or a time alone.
std::optional<double> TryStrToDateTime(std::string_view text, const FormatSettings& settings) {
  Scanner s{text};
  // A failed date scan may have moved the scanner, so the fallback at the end starts again from
  // the text itself. "14:30" gets there when the date separator is not ':'.
  if (auto date = ScanDate(s, settings)) {
    s.SkipBlanks();
    if (s.AtEnd()) return date;
    auto time = ScanTime(s, settings);
    s.SkipBlanks();
    // Once a date has been read, bad text after it fails the whole call; the time-only reading is
    // not tried.
    if (!time || !s.AtEnd()) return std::nullopt;
    // The same sign rule as in TryEncodeDateTime: before the epoch the time is subtracted.
    return *date < 0 ? *date - *time : *date + *time;
  }
  return TryStrToTime(text, settings);
}

double StrToDate(std::string_view text, const FormatSettings& settings) {
  if (auto v = TryStrToDate(text, settings)) return *v;
  ThrowConversion(strrs_DateIncorrecte, text);
}

double StrToTime(std::string_view text, const FormatSettings& settings) {
  if (auto v = TryStrToTime(text, settings)) return *v;
  ThrowConversion(strrs_HeureIncorrecte, text);
}

double StrToDateTime(std::string_view text, const FormatSettings& settings) {
  if (auto v = TryStrToDateTime(text, settings)) return *v;
  ThrowConversion(strrs_DateHeureIncorrecte, text);
}

}  // namespace vantelo
