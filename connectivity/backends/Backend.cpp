/*
 * Holds the engine-neutral half of the back-ends: the conversions between value types, the
 * day-serial calendar, the opening of a session by engine, and helpers for SQL text, metadata and
 * client libraries. A result set's typed readers feed GetValue, whose Value converts itself on
 * request through the detail text and number routines; text that cannot be read ends in an
 * exception, while null and blank text give 0. Session's one-step calls are built on the virtual
 * Prepare, and Query hands the statement to its own rows so that both end together. Dates travel
 * as one double counted from 1899-12-30, and the encode, decode, format and parse functions must
 * agree on that epoch.
 */
#include "connectivity/backends/Backend.h"

#include <dlfcn.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "connectivity/backends/BackendSupport.h"
#include "core/Messages.h"

namespace vantelo::backends {

// The switch has no default, and the "?" answers for a number cast to Engine that matches none of
// its enumerators.
std::string_view EngineName(Engine engine) {
  switch (engine) {
    case Engine::Firebird: return "Firebird";
    case Engine::PostgreSQL: return "PostgreSQL";
    case Engine::MySQL: return "MySQL";
    case Engine::SQLite: return "SQLite";
    case Engine::ODBC: return "ODBC";
  }
  return "?";
}

// ---- Values ----

std::int64_t Value::AsInteger() const {
  struct Visitor {
    std::int64_t operator()(std::monostate) const { return 0; }
    std::int64_t operator()(std::int64_t v) const { return v; }
    std::int64_t operator()(double v) const { return detail::DoubleToInteger(v, detail::FormatDouble(v)); }
    std::int64_t operator()(const std::string& v) const { return detail::TextToInteger(v); }
    std::int64_t operator()(DateTime v) const {
      // A date-time gives its day, so the time is cut off and not rounded: serial 2.75 gives 2,
      // where the plain double 2.75 gives 3. floor keeps this right before the epoch too: -1.25
      // belongs to day -2.
      return detail::DoubleToInteger(std::floor(v.serial), detail::FormatDouble(v.serial));
    }
    std::int64_t operator()(const Blob& v) const { return detail::TextToInteger(v.bytes); }
  };
  return std::visit(Visitor{}, FData);
}

// An integer beyond 2^53 may lose its last digits here. Text may also be an ISO date, which then
// gives its serial.
double Value::AsDouble() const {
  struct Visitor {
    double operator()(std::monostate) const { return 0; }
    double operator()(std::int64_t v) const { return static_cast<double>(v); }
    double operator()(double v) const { return v; }
    double operator()(const std::string& v) const { return detail::TextToDouble(v); }
    double operator()(DateTime v) const { return v.serial; }
    double operator()(const Blob& v) const { return detail::TextToDouble(v.bytes); }
  };
  return std::visit(Visitor{}, FData);
}

// Null and empty text both come out as "", so a caller that must tell them apart asks IsNull
// first. Blob bytes are copied unchanged, with no encoding applied. A date-time outside the range
// of DecodeDateTime throws.
std::string Value::AsText() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return detail::FormatDouble(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(DateTime v) const { return FormatIsoDateTime(v.serial); }
    std::string operator()(const Blob& v) const { return v.bytes; }
  };
  return std::visit(Visitor{}, FData);
}

// ---- Day serial ----

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is taken to start in March, which puts the leap day last and keeps it from shifting
  // the months before it. January and February therefore count with the year before.
  y -= m <= 2;
  // Division in C++ truncates toward zero, so negative years are shifted first to get the floor:
  // -1 gives era -1, not 0. An era is 400 years, or 146097 days, after which the calendar repeats.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year: 153 days per five months gives the 31/30 pattern without a table.
  // For 1899-12-30 the month index is 9, so (153 * 9 + 2) / 5 = 275, plus 29 makes 304. The final
  // result is then -25569, the epoch constant below.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, by the same March-based years. For -25569, z becomes 693899, the
// era 4 and the day of the era 109511; that gives year 299 of the era and day 304 of the year,
// hence 1899-12-30.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365, since a plain division would drift into the
  // next year near the end of a cycle.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// EncodeDateTime subtracts it and DecodeDateTime adds it, so 1970-01-01 has the serial 25569.
constexpr std::int64_t kSerialEpochFromUnix = -25569;  // 1899-12-30 counted from 1970-01-01

}  // namespace

// Does not check its parts; ParseIsoDateTime tests month and day before it calls. 1900-01-01 06:00
// is two days after the epoch plus a quarter, so 2.25.
double EncodeDateTime(int year, int month, int day, int hour, int minute, double second) {
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kSerialEpochFromUnix;
  return static_cast<double>(days) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

// Splits a serial into whole days and microseconds, then passes the days to CivilFromDays. NaN,
// infinities and serials outside the bounds throw before any cast to an integer.
CalendarTime DecodeDateTime(double serial) {
  // Years 1 to 9999: beyond them no engine has a date, and the day count would not fit.
  if (!std::isfinite(serial) || serial < -693594.0 || serial >= 2958466.0)
    throw ExceptionDetail(Msg(strrs_ValeurIllisible, detail::FormatDouble(serial)), detail::FormatDouble(serial));
  CalendarTime out;
  // Round to the microsecond first so that 23:59:59.9999999 becomes the next day, not 24:00.
  const double whole_days = std::floor(serial);
  std::int64_t micros = std::llround((serial - whole_days) * 86400e6);
  std::int64_t days = static_cast<std::int64_t>(whole_days);
  if (micros >= 86400LL * 1000000) {
    micros -= 86400LL * 1000000;
    ++days;
  }
  CivilFromDays(days + kSerialEpochFromUnix, out.year, out.month, out.day);
  out.hour = static_cast<int>(micros / 3600000000LL);
  out.minute = static_cast<int>(micros / 60000000LL % 60);
  // Hour, minute, second and microsecond all come from the one rounded integer, so they cannot
  // disagree with each other or show a 60th second.
  out.whole_second = static_cast<int>(micros / 1000000 % 60);
  out.microsecond = static_cast<int>(micros % 1000000);
  out.second = out.whole_second + out.microsecond / 1e6;
  return out;
}

// The fraction appears only when it is not zero: 2.25 gives "1900-01-01 06:00:00". Throws where
// DecodeDateTime does.
std::string FormatIsoDateTime(double serial) {
  const CalendarTime t = DecodeDateTime(serial);
  char buffer[48];
  if (t.microsecond != 0)
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%06d", t.year, t.month, t.day, t.hour, t.minute,
                  t.whole_second, t.microsecond);
  else
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.whole_second);
  return buffer;
}

namespace {

// Takes exactly `digits` ASCII digits off the front and leaves the rest for the next step. On
// failure neither `text` nor `out` changes.
bool ReadInt(std::string_view& text, std::size_t digits, int& out) {
  if (text.size() < digits) return false;
  int value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  text.remove_prefix(digits);
  return true;
}

// Reads HH:MM with optional seconds and an optional fraction of any length. It consumes `text` as
// it goes, even when it then fails, and sets `seconds_of_day` only on success.
bool ReadTime(std::string_view& text, double& seconds_of_day) {
  int h = 0, m = 0, s = 0;
  if (!ReadInt(text, 2, h) || text.empty() || text[0] != ':') return false;
  text.remove_prefix(1);
  if (!ReadInt(text, 2, m)) return false;
  if (!text.empty() && text[0] == ':') {
    text.remove_prefix(1);
    if (!ReadInt(text, 2, s)) return false;
  }
  double fraction = 0, scale = 0.1;
  if (!text.empty() && text[0] == '.') {
    text.remove_prefix(1);
    while (!text.empty() && text[0] >= '0' && text[0] <= '9') {
      fraction += (text[0] - '0') * scale;
      scale /= 10;
      text.remove_prefix(1);
    }
  }
  seconds_of_day = h * 3600.0 + m * 60.0 + s + fraction;
  return true;
}

}  // namespace

std::optional<double> ParseIsoDateTime(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // A colon in third place means a time alone, since a date has a year digit there. "06:00" gives
  // 0.25, a fraction with no day.
  if (text.size() >= 5 && text[2] == ':') {
    double seconds = 0;
    if (!ReadTime(text, seconds)) return std::nullopt;
    return seconds / 86400.0;
  }
  int y = 0, mo = 0, d = 0;
  if (!ReadInt(text, 4, y) || text.empty() || text[0] != '-') return std::nullopt;
  text.remove_prefix(1);
  if (!ReadInt(text, 2, mo) || text.empty() || text[0] != '-') return std::nullopt;
  text.remove_prefix(1);
  if (!ReadInt(text, 2, d)) return std::nullopt;
  double seconds = 0;
  if (!text.empty() && (text[0] == ' ' || text[0] == 'T')) {
    text.remove_prefix(1);
    if (!ReadTime(text, seconds)) return std::nullopt;
  }
  // A day past the month's end ("2023-02-30") is no date: counting on would read another one.
  static constexpr int kJours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be checked before it indexes kJours. February gains its 29th day only in leap
  // years: 2000 is one, 1900 is not.
  if (mo < 1 || mo > 12 || d < 1) return std::nullopt;
  const bool bissextile = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (d > kJours[mo - 1] + (mo == 2 && bissextile ? 1 : 0)) return std::nullopt;
  return EncodeDateTime(y, mo, d) + seconds / 86400.0;
}

// ---- Result sets and sessions ----

ResultSet::~ResultSet() = default;

// Asks IsNull first, so the typed readers are not called on a null. Text and blob views are copied
// into the Value, which therefore stays valid after the next Next(). Booleans arrive as integers,
// and the three date kinds share DateTime.
Value ResultSet::GetValue(std::size_t index) {
  if (IsNull(index)) return {};
  switch (Column(index).type) {
    case ColumnType::Boolean:
    case ColumnType::Integer: return GetInteger(index);
    case ColumnType::Float: return GetDouble(index);
    case ColumnType::Date:
    case ColumnType::Time:
    case ColumnType::DateTime: return DateTime{GetDateTime(index)};
    case ColumnType::Blob: return Blob{std::string(GetBlob(index))};
    case ColumnType::Text:
    case ColumnType::Unknown: break;
  }
  // Text columns and those of unknown type are read as text.
  return std::string(GetText(index));
}

// Searches from the left, so the first of several columns with the same name wins. The scan is
// linear and lowers each name again, so look the position up once before a loop over rows.
std::size_t ResultSet::ColumnIndex(std::string_view name) const {
  const std::string wanted = detail::Lower(name);
  for (std::size_t i = 0; i < ColumnCount(); ++i)
    if (detail::Lower(Column(i).name) == wanted) return i;
  throw ExceptionDetail(Msg(strrs_ChampInexistantDansTable, std::string(name), ""), std::string(name));
}

// Starts after the current row: rows already passed by Next() are not included. The Values own
// their data, so the rows outlive the result set.
std::vector<Row> ResultSet::FetchAll() {
  std::vector<Row> rows;
  const std::size_t count = ColumnCount();
  while (Next()) {
    Row row;
    row.reserve(count);
    for (std::size_t i = 0; i < count; ++i) row.push_back(GetValue(i));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::int64_t Session::Execute(std::string_view sql, std::span<const Value> params) {
  // The temporary statement lives until the end of this expression, long enough to run, and is
  // destroyed before the caller gets the count.
  return Prepare(sql)->Execute(params);
}

std::int64_t Session::Execute(std::string_view sql, std::initializer_list<Value> params) {
  // The array behind the list lives until the caller's full expression ends, so the span is valid
  // during the call but must not be kept.
  return Execute(sql, std::span<const Value>(params.begin(), params.size()));
}

// Query's rows borrow the statement, which would otherwise die on return, so the result set takes
// it over. If running the query throws, the local pointer releases the statement.
std::unique_ptr<ResultSet> Session::Query(std::string_view sql, std::span<const Value> params) {
  auto statement = Prepare(sql);
  auto rows = statement->Query(params);
  return OwnStatement(std::move(statement), std::move(rows));
}

std::unique_ptr<ResultSet> Session::Query(std::string_view sql, std::initializer_list<Value> params) {
  return Query(sql, std::span<const Value>(params.begin(), params.size()));
}

// Moving the pointer does not move the statement itself, so the rows' reference to it stays good.
// ResultSet befriends Session alone, and friendship is not inherited, so derived sessions come
// through here to set the field. `rows` must not be null.
std::unique_ptr<ResultSet> Session::OwnStatement(std::unique_ptr<Statement> statement,
                                                 std::unique_ptr<ResultSet> rows) {
  rows->FOwnedStatement = std::move(statement);
  return rows;
}

std::unique_ptr<Session> OpenSession(const ConnectionSpec& spec) {
  switch (spec.engine) {
    case Engine::Firebird: return detail::OpenFirebird(spec);
    case Engine::PostgreSQL: return detail::OpenPostgres(spec);
    case Engine::MySQL: return detail::OpenMySql(spec);
    case Engine::SQLite: return detail::OpenSqlite(spec);
    case Engine::ODBC: return detail::OpenOdbc(spec);
  }
  // Reached only when the engine value matches no enumerator.
  throw InternalError("engine");
}

std::unique_ptr<Session> CreateFirebirdDatabase(const ConnectionSpec& spec, int page_size) {
  return detail::CreateFirebird(spec, page_size);
}

// Copies the text once from left to right and numbers the placeholders as they come. With the
// prefix "$", "a = ? AND b = '?'" becomes "a = $1 AND b = '?'" and `count` is 1.
std::string TranslatePlaceholders(std::string_view sql, std::string_view prefix, std::size_t& count) {
  std::string out;
  out.reserve(sql.size() + 8);
  count = 0;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (c == '\'' || c == '"' || c == '`') {
      // Quoted text or name: copied as is; a doubled quote stays inside.
      const std::size_t end = sql.find(c, i + 1);
      // An unclosed quote takes in the rest of the text. A doubled quote needs no case of its own:
      // 'it''s ?' is copied as two quoted runs side by side, and the question mark falls inside
      // the second.
      const std::size_t stop = end == std::string_view::npos ? sql.size() : end + 1;
      out.append(sql.substr(i, stop - i));
      // One short of the end, because the loop's ++i makes the last step.
      i = stop - 1;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      const std::size_t end = sql.find('\n', i);
      // Stops before the line break, which the next turn copies as an ordinary character.
      const std::size_t stop = end == std::string_view::npos ? sql.size() : end;
      out.append(sql.substr(i, stop - i));
      i = stop - 1;
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      const std::size_t end = sql.find("*/", i + 2);
      const std::size_t stop = end == std::string_view::npos ? sql.size() : end + 2;
      out.append(sql.substr(i, stop - i));
      i = stop - 1;
    } else if (c == '?') {
      out.append(prefix);
      out.append(std::to_string(++count));
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// ---- Support for the engine folders ----

namespace detail {

// Tries the names in order and keeps the first library that loads. If none does, the error shows
// the first name and, as detail, the loader's message for each attempt. The list must not be
// empty, as names.front() is read then.
ClientLibrary::ClientLibrary(const std::vector<std::string>& names) {
  std::string errors;
  for (const std::string& name : names) {
    // RTLD_NOW resolves the library's functions at once, so a missing dependency fails here and
    // not in the middle of a later call. RTLD_LOCAL keeps its symbols from being used to resolve
    // those of libraries loaded later.
    FHandle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (FHandle) {
      FName = name;
      return;
    }
    if (const char* e = dlerror()) errors += std::string(e) + "\n";
  }
  if (!errors.empty()) errors.pop_back();
  throw ExceptionDetail(Msg(strrs_BibliothequeClientIntrouvable, names.front()), errors);
}

void* ClientLibrary::Symbol(const char* name) const {
  // Clears any older error, so that the message read after a failed lookup belongs to this symbol.
  dlerror();
  void* address = dlsym(FHandle, name);
  if (!address) {
    const char* e = dlerror();
    throw ExceptionDetail(Msg(strrs_BibliothequeClientIntrouvable, FName), e ? e : name);
  }
  return address;
}

void ThrowConnectFailure(const std::string& database, const std::string& detail) {
  throw ExceptionDetail(Msg(strrs_ProblemeConnexionBaseDonnees, database), detail);
}

void ThrowStatementFailure(const std::string& detail) { throw ExceptionDetail(Msg(strrs_ErreurExecutionSQL), detail); }

// QueryCancelled derives from ExceptionDetail, so a handler for it must stand before one for the
// base class.
void ThrowCancelled(const std::string& detail) { throw QueryCancelled(Msg(strrs_RequeteAnnulee), detail); }

// Changes ASCII letters only, whatever the locale. The bytes of multi-byte UTF-8 characters pass
// through unchanged.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Takes off trailing spaces and zero bytes, such as the padding of fixed-width text; those at the
// front or inside stay.
std::string TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return std::string(text);
}

// Matches parts of the engine's type word, so the order of the tests decides. "datetime" contains
// both "date" and "time" and must be caught before either, and "enum('date')" is text because the
// text words come first. Only the exact "tinyint(1)" is Boolean; "tinyint(4)" goes on to Integer.
// A word that matches nothing is treated as text.
ColumnType TypeFromName(std::string_view type_name) {
  const std::string t = Lower(type_name);
  auto has = [&t](std::string_view word) { return t.find(word) != std::string::npos; };
  if (has("bool") || t == "bit" || t == "tinyint(1)") return ColumnType::Boolean;
  if (has("char") || has("text") || has("clob") || has("json") || has("enum") || has("uuid")) return ColumnType::Text;
  if (has("blob") || has("binary") || has("bytea") || has("image")) return ColumnType::Blob;
  if (has("timestamp") || has("datetime")) return ColumnType::DateTime;
  if (has("date")) return ColumnType::Date;
  if (has("time")) return ColumnType::Time;
  if (has("int") || has("serial") || has("year")) return ColumnType::Integer;
  if (has("double") || has("float") || has("real") || has("numeric") || has("decimal") || has("money"))
    return ColumnType::Float;
  return ColumnType::Text;
}

namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

[[noreturn]] void ThrowUnreadable(std::string_view text) {
  throw ExceptionDetail(Msg(strrs_ValeurIllisible, text), std::string(text));
}

}  // namespace

std::int64_t TextToInteger(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return 0;
  std::string_view digits = text;
  // std::from_chars accepts a minus sign but no plus.
  if (digits.front() == '+') digits.remove_prefix(1);
  std::int64_t value = 0;
  // Tried before the double so that large integers stay exact: "9007199254740993" would lose its
  // last digit on the way through a double. The whole text must be used up, so "12.6" stops at the
  // point and goes on below, where it gives 13.
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec == std::errc() && ptr == digits.data() + digits.size()) return value;
  // "12.6", "2e+20": the whole text as a number, which must fit.
  return DoubleToInteger(TextToDouble(text), text);
}

std::int64_t DoubleToInteger(double value, std::string_view text) {
  // 2^63 is the first double out of range on either side of the cast.
  constexpr double kLimit = 9223372036854775808.0;
  if (!std::isfinite(value) || value >= kLimit || value < -kLimit) ThrowUnreadable(text);
  // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The limits are checked around the
  // rounding because casting a double that does not fit is undefined behaviour.
  const double rounded = std::round(value);
  if (rounded >= kLimit || rounded < -kLimit) ThrowUnreadable(text);
  return static_cast<std::int64_t>(rounded);
}

// Blank text gives 0. Otherwise the whole text must be a number, with "." as the decimal point
// whatever the locale, or else an ISO date or time, which gives its serial: "1900-01-01" reads as
// 2. Anything else throws.
double TextToDouble(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return 0;
  std::string_view number = text;
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc() && ptr == number.data() + number.size()) return value;
  if (auto serial = ParseIsoDateTime(text)) return *serial;
  ThrowUnreadable(text);
}

// Text that is no ISO date is read as a serial, so "2.5" gives 2.5 and blank text gives 0.
double TextToDateTime(std::string_view text) {
  if (auto serial = ParseIsoDateTime(text)) return *serial;
  return TextToDouble(text);
}

// Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3", where
// FormatDouble gives "0.30000000000000004". Use FormatDouble when the text must read back as the
// same double.
std::string FormatDoubleText(double value) {
  if (!std::isfinite(value)) return FormatDouble(value);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  // The machine's locale plays no part: "." stays the decimal point.
  for (char* c = buffer; *c; ++c)
    if (*c == ',') *c = '.';
  return buffer;
}

// Gives the shortest text that reads back as the same double. std::to_chars writes no terminating
// zero, so the length comes from `ptr`.
std::string FormatDouble(double value) {
  char buffer[32];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? ptr : buffer);
}

// ASCII only, with digits and "$" allowed after the first character. Accented letters, spaces and
// dots make a name not plain, so SqlName quotes it.
bool IsPlainIdentifier(std::string_view name) {
  if (name.empty()) return false;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!letter(name[0])) return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '$') return false;
  return true;
}

// Only the closing mark is doubled, as it alone could end the name early: with "[" and "]", a]b
// becomes [a]]b]. A dotted name is quoted as one name, not split into schema and table.
std::string SqlName(std::string_view name, char open, char close) {
  if (IsPlainIdentifier(name)) return std::string(name);
  std::string out(1, open);
  for (char c : name) {
    out.push_back(c);
    if (c == close) out.push_back(c);
  }
  out.push_back(close);
  return out;
}

// Columns a and b of table t give "INSERT INTO t (a, b) VALUES (?, ?)", so each row's values must
// come in the order of `columns`.
std::string BuildInsert(std::string_view table, std::span<const std::string> columns, char open, char close) {
  std::string sql = "INSERT INTO " + SqlName(table, open, close) + " (";
  std::string marks;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    sql += (i ? ", " : "") + SqlName(columns[i], open, close);
    marks += i ? ", ?" : "?";
  }
  return sql + ") VALUES (" + marks + ")";
}

namespace {

// A bulk insert that runs one prepared statement per row. It opens a transaction only if the
// session has none; inside the caller's, the rows already added stay for the caller to commit or
// roll back. The session must outlive it.
class PreparedBulk final : public BulkInserter {
 public:
  PreparedBulk(Session& session, std::unique_ptr<Statement> insert)
      : FSession(session), FInsert(std::move(insert)), FOwnTransaction(!session.InTransaction()) {
    if (FOwnTransaction) FSession.StartTransaction();
  }
  ~PreparedBulk() override {
    // Unfinished: what was sent goes away with the bulk load's own transaction.
    if (FOwnTransaction && FSession.InTransaction()) {
      // The destructor may run while another exception unwinds the stack, and one that escaped
      // from here would end the program.
      try {
        FSession.Rollback();
      } catch (const std::exception&) {}
    }
  }
  void Add(std::span<const Value> row) override {
    FInsert->Execute(row);
    // Counts the runs that returned; a row whose Execute throws is not counted.
    ++FCount;
  }
  std::int64_t Finish() override {
    if (FOwnTransaction && FSession.InTransaction()) FSession.Commit();
    return FCount;
  }

 private:
  Session& FSession;
  std::unique_ptr<Statement> FInsert;
  bool FOwnTransaction;
  std::int64_t FCount = 0;
};

}  // namespace

std::unique_ptr<BulkInserter> MakePreparedBulk(Session& session, std::unique_ptr<Statement> insert) {
  return std::make_unique<PreparedBulk>(session, std::move(insert));
}

// The positions are parameters, so each caller can use its own query. A row is a view only when
// its kind equals `view_kind` exactly, letter case included.
std::vector<TableInfo> ReadTables(ResultSet& rows, std::size_t name_column, std::size_t kind_column,
                                  std::string_view view_kind) {
  std::vector<TableInfo> tables;
  while (rows.Next())
    tables.push_back({std::string(rows.GetText(name_column)), rows.GetText(kind_column) == view_kind});
  return tables;
}

// The query must give, in this order: name, type word, size, precision, scale, and "YES" for a
// nullable column. The type is derived from the type word, with no look at the scale.
std::vector<ColumnInfo> ReadInformationSchemaColumns(ResultSet& rows) {
  std::vector<ColumnInfo> columns;
  while (rows.Next()) {
    ColumnInfo c;
    c.name = rows.GetText(0);
    c.type_name = rows.GetText(1);
    c.type = TypeFromName(c.type_name);
    c.size = rows.GetInteger(2);
    c.precision = static_cast<int>(rows.GetInteger(3));
    c.scale = static_cast<int>(rows.GetInteger(4));
    c.nullable = rows.GetText(5) == "YES";
    columns.push_back(std::move(c));
  }
  return columns;
}

// Expects one row per index column, with the rows of an index together and in key order: (ix, a),
// (ix, b), (pk, id) gives ix with a and b, then pk with id.
std::vector<IndexInfo> ReadIndexes(ResultSet& rows, std::size_t name_column, std::size_t column_column,
                                   const std::function<void(ResultSet& row, IndexInfo& index)>& describe) {
  std::vector<IndexInfo> indexes;
  while (rows.Next()) {
    const std::string name(rows.GetText(name_column));
    // Compares with the last index only, so rows of one index that were not adjacent would make
    // several entries.
    if (indexes.empty() || indexes.back().name != name) {
      IndexInfo index;
      index.name = name;
      // Runs once per index, on its first row, so what it reads there must be the same for all
      // rows of that index.
      describe(rows, index);
      indexes.push_back(std::move(index));
    }
    indexes.back().columns.emplace_back(rows.GetText(column_column));
  }
  return indexes;
}

}  // namespace detail
}  // namespace vantelo::backends
