#pragma once
// Format settings (separators, date and time formats, month and day names) as explicit values,
// and the number and date-time conversions that take them. Nothing here reads the C or C++
// global locale: stored texts use FormatFixe(), texts shown to the user use FormatMachine().
//
// Date-time values are serial numbers: whole days since 30 December 1899, the fraction being the
// time of day. Before that day the fraction still counts forwards from midnight, so -1.25 is
// 29 December 1899 at 06:00.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantelo {

struct FormatSettings {
  std::string DecimalSeparator = ".";
  std::string ThousandSeparator = ",";
  std::string ListSeparator = ",";
  std::string CurrencyString;
  int CurrencyFormat = 0;  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  int NegCurrFormat = 0;   // 8 is "-1 $"
  int CurrencyDecimals = 2;
  std::string DateSeparator = "/";
  std::string TimeSeparator = ":";
  // Patterns in the letters of FormatDateTime; "/" and ":" stand for the separators above.
  std::string ShortDateFormat = "mm/dd/yyyy";
  std::string LongDateFormat = "dddd, mmmm d, yyyy";
  std::string ShortTimeFormat = "hh:nn";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string TimeAMString;
  std::string TimePMString;
  std::array<std::string, 12> ShortMonthNames;
  std::array<std::string, 12> LongMonthNames;
  std::array<std::string, 7> ShortDayNames;  // Sunday first
  std::array<std::string, 7> LongDayNames;   // Sunday first
  // Two-digit years are read within this many years before the current year (0: current century).
  int TwoDigitYearCenturyWindow = 50;

  bool operator==(const FormatSettings&) const = default;
};

// The fixed French settings with which values are written into and read back from stored texts:
// decimal comma, no-break space for thousands, "dd/MM/yyyy", French month and day names.
// Built once, never changed; safe from any thread.
const FormatSettings& FormatFixe();

// The machine's regional settings, read from the process environment's locale (LC_ALL, LC_TIME,
// LC_NUMERIC, LANG) on first use. Safe from any thread; the returned snapshot never changes.
std::shared_ptr<const FormatSettings> FormatMachine();
// Replaces the machine's settings for the whole process (hosts, tests); returns the previous ones.
std::shared_ptr<const FormatSettings> SetFormatMachine(FormatSettings settings);

// The settings of a named POSIX locale ("" for the environment's); the "C" locale's when that
// locale does not exist.
FormatSettings SettingsFromLocale(const std::string& localeName);

// ---------------------------------------------------------------------------------------------
// Numbers

// Up to 15 significant digits, no thousand separator, exponent form ("1E20", "1,5E-7") only for
// very large or very small values.
std::string FloatToStr(double value, const FormatSettings& settings);
// The text FloatToStr gives for units x 10^-decimals (of any double within a unit in the last
// place of it), written from the whole number: an exact sum of amounts need not go through the
// digits of a double. None beyond 15 significant digits or below 0.0001, where only FloatToStr
// knows the rounding.
std::optional<std::string> ScaledToStr(long long units, int decimals, const FormatSettings& settings);
// The same texts written into the caller's buffer, for the values written by the million: the
// buffer holds at least kNumberCharsMax characters beside the decimal separator's, or nothing is
// written. An empty view when there is no such text (ScaledToChars) or the buffer is too small.
inline constexpr std::size_t kNumberCharsMax = 32;
std::string_view FloatToChars(double value, const FormatSettings& settings, std::span<char> buffer);
std::string_view ScaledToChars(long long units, int decimals, const FormatSettings& settings, std::span<char> buffer);

// Reads [blanks] [sign] digits [decimal separator digits] [E [sign] digits] [blanks]; the thousand
// separator is not accepted. None when the text is not such a number.
std::optional<double> TryStrToFloat(std::string_view text, const FormatSettings& settings);
// As TryStrToFloat; throws ExceptionDetail (strrs_ReelIncorrect) naming the text.
double StrToFloat(std::string_view text, const FormatSettings& settings);

// ---------------------------------------------------------------------------------------------
// Date-time serial numbers

struct DateTimeParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  bool operator==(const DateTimeParts&) const = default;
};

bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int millisecond);

// Years 1 to 9999. None for a date or time that does not exist.
std::optional<double> TryEncodeDate(int year, int month, int day);
std::optional<double> TryEncodeTime(int hour, int minute, int second, int millisecond);
std::optional<double> TryEncodeDateTime(const DateTimeParts& parts);
// As the Try forms; throw ExceptionDetail (strrs_DateIncorrecte / strrs_HeureIncorrecte).
double EncodeDate(int year, int month, int day);
double EncodeTime(int hour, int minute, int second, int millisecond);
double EncodeDateTime(const DateTimeParts& parts);

// The calendar parts of a serial number, the time rounded to the millisecond. Throws
// ExceptionDetail (strrs_DateHeureIncorrecte) outside years 1 to 9999 or for a non-finite value.
DateTimeParts DecodeDateTime(double value);

// 1 for Sunday to 7 for Saturday.
int DayOfWeek(double value);

// The current local date and time as a serial number.
double Now();

// A year of one or two digits placed within `window` years before `currentYear`
// (window 0: in the current century).
int ExpandTwoDigitYear(int year, int window, int currentYear);

// Pattern letters, in any case: d dd (day), ddd dddd (short and long day name), ddddd dddddd
// (short and long date format), m mm (month, or minutes right after an hour), mmm mmmm (month
// names), yy yyyy, h hh, n nn, s ss, z zzz, t tt (short and long time format), c (short date and,
// when not midnight, long time), am/pm a/p ampm (12-hour clock), "..." and '...' literals,
// "/" and ":" the settings' separators. Other characters are copied.
std::string FormatDateTime(std::string_view format, double value, const FormatSettings& settings);
std::string DateToStr(double value, const FormatSettings& settings);      // short date format
std::string TimeToStr(double value, const FormatSettings& settings);      // long time format
std::string DateTimeToStr(double value, const FormatSettings& settings);  // "c"

// Reading with the settings' short date format order (day, month, year as it puts them) and
// separators. A date may omit the year (current year); a two-digit year uses the settings'
// window. A time is h:n[:s[<decimal separator>z]] with an optional AM/PM text. A date-time is a
// date, blanks and an optional time, or a time alone (on day 0). None when the text is not valid.
std::optional<double> TryStrToDate(std::string_view text, const FormatSettings& settings);
std::optional<double> TryStrToTime(std::string_view text, const FormatSettings& settings);
std::optional<double> TryStrToDateTime(std::string_view text, const FormatSettings& settings);
// As the Try forms; throw ExceptionDetail naming the text.
double StrToDate(std::string_view text, const FormatSettings& settings);
double StrToTime(std::string_view text, const FormatSettings& settings);
double StrToDateTime(std::string_view text, const FormatSettings& settings);

}  // namespace vantelo
