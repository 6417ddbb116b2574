// PostgreSQL over libpq. Queries stream row by row (single-row mode); parameters go as text with
// the server inferring their types, blobs as binary; bulk loads and bulk reads go through COPY
// (binary where the columns allow it).

#include <libpq-fe.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "connectivity/backends/BackendSupport.h"
#include "core/Messages.h"

namespace vantelo::backends::detail {
namespace {

#define VT_PQ_FUNCTIONS(X)                                                                                        \
  X(PQconnectdbParams)                                                                                            \
  X(PQstatus) X(PQerrorMessage) X(PQfinish) X(PQexec) X(PQexecParams) X(PQsendQueryParams) X(PQsetSingleRowMode)  \
      X(PQgetResult) X(PQresultStatus) X(PQresultErrorMessage) X(PQresultErrorField) X(PQclear) X(PQntuples)      \
          X(PQnfields) X(PQfname) X(PQftype) X(PQfmod) X(PQgetvalue) X(PQgetlength) X(PQgetisnull) X(PQcmdTuples) \
              X(PQgetCancel) X(PQfreeCancel) X(PQcancel) X(PQtransactionStatus) X(PQsetNoticeProcessor)           \
                  X(PQputCopyData) X(PQputCopyEnd) X(PQgetCopyData) X(PQunescapeBytea) X(PQfreemem) X(PQcmdStatus)

// The pipeline mode of libpq 14 and later; an older library goes without it.
#define VT_PQ_PIPELINE_FUNCTIONS(X) \
  X(PQenterPipelineMode) X(PQexitPipelineMode) X(PQpipelineSync) X(PQsendPrepare) X(PQsendQueryPrepared)

struct PqApi {
  VT_PQ_FUNCTIONS(VT_DECLARE_SYMBOL)
  VT_PQ_PIPELINE_FUNCTIONS(VT_DECLARE_SYMBOL)
  bool pipeline = false;
  explicit PqApi(const ClientLibrary& library) {
    VT_PQ_FUNCTIONS(VT_LOAD_SYMBOL)
    try {
      VT_PQ_PIPELINE_FUNCTIONS(VT_LOAD_SYMBOL)
      pipeline = true;
    } catch (const std::exception&) {
      pipeline = false;
    }
  }
};

// Type identifiers of the built-in types (pg_type.oid).
ColumnInfo DescribeOid(unsigned oid, int modifier) {
  ColumnInfo c;
  switch (oid) {
    case 16:
      c.type = ColumnType::Boolean;
      c.type_name = "boolean";
      break;
    case 20:
      c.type = ColumnType::Integer;
      c.type_name = "bigint";
      break;
    case 21:
      c.type = ColumnType::Integer;
      c.type_name = "smallint";
      break;
    case 23:
      c.type = ColumnType::Integer;
      c.type_name = "integer";
      break;
    case 26:
      c.type = ColumnType::Integer;
      c.type_name = "oid";
      break;
    case 700:
      c.type = ColumnType::Float;
      c.type_name = "real";
      break;
    case 701:
      c.type = ColumnType::Float;
      c.type_name = "double precision";
      break;
    case 1700: {
      // A declared precision above what a double holds keeps its exact text; whole numbers that fit
      // are integers; the rest (and numeric without precision, as sums give) are doubles.
      c.type = ColumnType::Float;
      c.type_name = "numeric";
      if (modifier >= 4) {
        c.precision = ((modifier - 4) >> 16) & 0xffff;
        c.scale = (modifier - 4) & 0xffff;
        if (c.scale == 0 && c.precision <= 18) c.type = ColumnType::Integer;
        else if (c.precision > 15) c.type = ColumnType::Text;
      }
      break;
    }
    case 790:
      c.type = ColumnType::Float;
      c.type_name = "money";
      break;
    case 1082:
      c.type = ColumnType::Date;
      c.type_name = "date";
      break;
    case 1083:
      c.type = ColumnType::Time;
      c.type_name = "time";
      break;
    case 1114:
      c.type = ColumnType::DateTime;
      c.type_name = "timestamp";
      break;
    case 1184:
      c.type = ColumnType::DateTime;
      c.type_name = "timestamptz";
      break;
    case 17:
      c.type = ColumnType::Blob;
      c.type_name = "bytea";
      break;
    case 1043:
      c.type = ColumnType::Text;
      c.type_name = "varchar";
      break;
    case 1042:
      c.type = ColumnType::Text;
      c.type_name = "bpchar";
      break;
    default:
      c.type = ColumnType::Text;
      c.type_name = "text";
      break;
  }
  if ((oid == 1043 || oid == 1042) && modifier > 4) c.size = modifier - 4;
  return c;
}

class PostgresSession;

// A money value in the "C" monetary locale the session sets: "-$1,234.56" gives "-1234.56".
std::string MoneyToNumber(std::string_view text) {
  std::string number;
  for (char c : text)
    if (c != '$' && c != ',' && c != ' ') number.push_back(c);
  if (number.size() >= 2 && number.front() == '(' && number.back() == ')')
    number = "-" + number.substr(1, number.size() - 2);
  return number;
}

// A timestamptz text ("2022-03-15 10:00:00+02", "...-03:30") as the client's local date-time: the
// offset says which instant it is, and the platform's date-times are local.
double ZonedToLocal(std::string_view text) {
  std::size_t sign = std::string_view::npos;
  for (std::size_t i = text.size(); i-- > 10;) {
    if (text[i] == '+' || text[i] == '-') {
      sign = i;
      break;
    }
  }
  if (sign == std::string_view::npos) return TextToDateTime(text);
  const std::string_view zone = text.substr(sign + 1);
  int parts[3] = {0, 0, 0};
  std::size_t part = 0;
  for (char c : zone) {
    if (c == ':') {
      if (++part > 2) break;
    } else if (c >= '0' && c <= '9') {
      parts[part] = parts[part] * 10 + (c - '0');
    } else {
      return TextToDateTime(text);
    }
  }
  const double offset = (text[sign] == '-' ? -1 : 1) * (parts[0] * 3600.0 + parts[1] * 60.0 + parts[2]);
  const double wall = TextToDateTime(text.substr(0, sign));
  // Seconds since 1970 of the instant, then the local wall time of that instant.
  const double utcSeconds = (wall - 25569.0) * 86400.0 - offset;
  const double whole = std::floor(utcSeconds);
  const std::time_t instant = static_cast<std::time_t>(whole);
  std::tm local{};
  if (!localtime_r(&instant, &local)) return wall;
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec + (utcSeconds - whole));
}

struct ResultDeleter {
  const PqApi* api;
  void operator()(PGresult* r) const { api->PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

[[noreturn]] void FailResult(const PqApi& api, const PGresult* result, PGconn* conn) {
  std::string message = result ? api.PQresultErrorMessage(result) : api.PQerrorMessage(conn);
  if (message.empty()) message = api.PQerrorMessage(conn);
  while (!message.empty() && message.back() == '\n') message.pop_back();
  if (api.PQstatus(conn) == CONNECTION_BAD) throw ExceptionDetail(Msg(strrs_ConnexionPerdue), message);
  const char* state = result ? api.PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  if (state && std::strcmp(state, "57014") == 0) ThrowCancelled(message);
  ThrowStatementFailure(message);
}

// Parameters as libpq wants them: text values, binary blobs.
struct PqParams {
  std::vector<std::string> texts;
  std::vector<const char*> values;
  std::vector<int> lengths, formats;
  std::vector<unsigned> types;

  explicit PqParams(std::span<const Value> params) {
    texts.resize(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
      const Value& v = params[i];
      const bool blob = v.IsBlob();
      if (!v.IsNull()) texts[i] = blob ? std::get<Blob>(v.Data()).bytes : v.AsText();
      lengths.push_back(static_cast<int>(texts[i].size()));
      formats.push_back(blob ? 1 : 0);
      types.push_back(blob ? 17u : v.IsDateTime() ? 1114u : 0u);
    }
    for (std::size_t i = 0; i < params.size(); ++i) values.push_back(params[i].IsNull() ? nullptr : texts[i].c_str());
  }
};

class PostgresRows final : public ResultSet {
 public:
  // aMayCancel: whether rows left unread may be stopped by a cancel. Inside a transaction a cancel
  // aborts the whole transaction, so the rest is read and dropped instead.
  PostgresRows(const PqApi& api, PGconn* conn, bool aMayCancel)
      : FApi(api), FConn(conn), FCurrent(nullptr, {&api}), FMayCancel(aMayCancel) {
    // The first result tells the columns (and any error) before rows are asked for.
    Advance();
    if (FCurrent) {
      const int count = FApi.PQnfields(FCurrent.get());
      for (int i = 0; i < count; ++i) {
        ColumnInfo c = DescribeOid(FApi.PQftype(FCurrent.get(), i), FApi.PQfmod(FCurrent.get(), i));
        c.name = FApi.PQfname(FCurrent.get(), i);
        FOids.push_back(FApi.PQftype(FCurrent.get(), i));
        FColumns.push_back(std::move(c));
      }
    }
    FScratch.resize(FColumns.size());
    FPending = FCurrent && FApi.PQntuples(FCurrent.get()) > 0;
  }
  ~PostgresRows() override {
    if (!FFinished) {
      // Abandoned early: stop the server sending the rest rather than reading it all.
      if (PGcancel* cancel = FMayCancel ? FApi.PQgetCancel(FConn) : nullptr) {
        char error[256];
        FApi.PQcancel(cancel, error, sizeof error);
        FApi.PQfreeCancel(cancel);
      }
      FCurrent.reset();
      while (PGresult* r = FApi.PQgetResult(FConn)) FApi.PQclear(r);
    }
  }

  std::size_t ColumnCount() const override { return FColumns.size(); }
  const ColumnInfo& Column(std::size_t index) const override { return FColumns.at(index); }

  bool Next() override {
    if (FPending) {
      FPending = false;
      return true;
    }
    if (FFinished) return false;
    Advance();
    return FCurrent && FApi.PQntuples(FCurrent.get()) > 0;
  }

  bool IsNull(std::size_t i) override { return FApi.PQgetisnull(FCurrent.get(), 0, static_cast<int>(i)) != 0; }
  std::int64_t GetInteger(std::size_t i) override {
    if (FColumns[i].type == ColumnType::Boolean) return Raw(i) == "t";
    if (FOids[i] == kMoneyOid) return TextToInteger(MoneyToNumber(Raw(i)));
    return TextToInteger(Raw(i));
  }
  double GetDouble(std::size_t i) override {
    switch (FColumns[i].type) {
      case ColumnType::Boolean: return Raw(i) == "t";
      case ColumnType::Date:
      case ColumnType::Time:
      case ColumnType::DateTime: return GetDateTime(i);
      default: return FOids[i] == kMoneyOid ? TextToDouble(MoneyToNumber(Raw(i))) : TextToDouble(Raw(i));
    }
  }
  std::string_view GetText(std::size_t i) override {
    if (FColumns[i].type == ColumnType::Blob) return GetBlob(i);
    if (FOids[i] == kMoneyOid && !IsNull(i)) return FScratch[i] = MoneyToNumber(Raw(i));
    // The server writes the shortest exact form of a binary double ("2410.1999999999994"); the
    // text a user reads has 15 significant digits, as on the other engines.
    if ((FOids[i] == kRealOid || FOids[i] == kDoubleOid) && !IsNull(i))
      return FScratch[i] = FormatDoubleText(TextToDouble(Raw(i)));
    return Raw(i);
  }
  double GetDateTime(std::size_t i) override {
    if (FOids[i] == kTimestampTzOid) return ZonedToLocal(Raw(i));
    return TextToDateTime(Raw(i));
  }
  std::string_view GetBlob(std::size_t i) override {
    if (FColumns[i].type != ColumnType::Blob || IsNull(i)) return Raw(i);
    const auto* text = reinterpret_cast<const unsigned char*>(FApi.PQgetvalue(FCurrent.get(), 0, static_cast<int>(i)));
    std::size_t length = 0;
    unsigned char* bytes = FApi.PQunescapeBytea(text, &length);
    FScratch[i].assign(reinterpret_cast<const char*>(bytes), length);
    FApi.PQfreemem(bytes);
    return FScratch[i];
  }

 private:
  std::string_view Raw(std::size_t i) {
    const int col = static_cast<int>(i);
    return {FApi.PQgetvalue(FCurrent.get(), 0, col),
            static_cast<std::size_t>(FApi.PQgetlength(FCurrent.get(), 0, col))};
  }

  void Advance() {
    FCurrent.reset(FApi.PQgetResult(FConn));
    if (!FCurrent) {
      FFinished = true;
      return;
    }
    const auto status = FApi.PQresultStatus(FCurrent.get());
    if (status == PGRES_SINGLE_TUPLE) return;
    // The closing result (all rows sent, or an error): read what follows so the connection is free.
    ResultPtr last(FCurrent.release(), {&FApi});
    while (PGresult* r = FApi.PQgetResult(FConn)) FApi.PQclear(r);
    FFinished = true;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) FailResult(FApi, last.get(), FConn);
    FCurrent = std::move(last);  // keeps the column descriptions of an empty result
  }

  static constexpr unsigned kMoneyOid = 790;
  static constexpr unsigned kRealOid = 700;
  static constexpr unsigned kDoubleOid = 701;
  static constexpr unsigned kTimestampTzOid = 1184;

  const PqApi& FApi;
  PGconn* FConn;
  ResultPtr FCurrent;
  bool FMayCancel = true;
  std::vector<unsigned> FOids;
  std::vector<ColumnInfo> FColumns;
  std::vector<std::string> FScratch;
  bool FPending = false;
  bool FFinished = false;
};

// The rows of a query read as one COPY ... TO STDOUT in the binary format: no result object per
// row, no texts written by the server nor parsed here. Only for columns whose binary form is
// plain (see Binary()); the values are those the row-by-row results give, date-times included to
// the last bit (the same arithmetic as the text form's reading).
class PostgresCopyRows final : public ResultSet {
 public:
  // The types of the query's columns, from an empty result of it: the kinds, or nothing where a
  // column has no plain binary form here.
  static bool Describe(const PqApi& api, PGconn* conn, std::string_view sql, std::vector<ColumnInfo>& aColumns,
                       std::vector<unsigned>& aOids) {
    const std::string empty = "SELECT * FROM (" + std::string(sql) + ") AS q LIMIT 0";
    ResultPtr result(api.PQexec(conn, empty.c_str()), {&api});
    if (!result || api.PQresultStatus(result.get()) != PGRES_TUPLES_OK) FailResult(api, result.get(), conn);
    const int count = api.PQnfields(result.get());
    for (int i = 0; i < count; ++i) {
      const unsigned oid = api.PQftype(result.get(), i);
      if (!Binary(oid)) return false;
      ColumnInfo c = DescribeOid(oid, api.PQfmod(result.get(), i));
      c.name = api.PQfname(result.get(), i);
      aColumns.push_back(std::move(c));
      aOids.push_back(oid);
    }
    return true;
  }

  PostgresCopyRows(const PqApi& api, PGconn* conn, std::string_view sql, std::vector<ColumnInfo> aColumns,
                   std::vector<unsigned> aOids)
      : FApi(api), FConn(conn), FColumns(std::move(aColumns)), FOids(std::move(aOids)) {
    FMayCancel = FApi.PQtransactionStatus(FConn) == PQTRANS_IDLE;
    const std::string copy = "COPY (" + std::string(sql) + ") TO STDOUT (FORMAT binary)";
    ResultPtr result(FApi.PQexec(FConn, copy.c_str()), {&FApi});
    if (!result || FApi.PQresultStatus(result.get()) != PGRES_COPY_OUT) {
      FFinished = true;
      FailResult(FApi, result.get(), FConn);
    }
    FFields.resize(FColumns.size());
    FScratch.resize(FColumns.size());
  }
  ~PostgresCopyRows() override {
    if (FFinished) return;
    // Abandoned early: stop the server sending the rest where that leaves no transaction aborted.
    if (PGcancel* cancel = FMayCancel ? FApi.PQgetCancel(FConn) : nullptr) {
      char error[256];
      FApi.PQcancel(cancel, error, sizeof error);
      FApi.PQfreeCancel(cancel);
    }
    char* data = nullptr;
    while (FApi.PQgetCopyData(FConn, &data, 0) >= 0) FApi.PQfreemem(data);
    while (PGresult* r = FApi.PQgetResult(FConn)) FApi.PQclear(r);
  }

  std::size_t ColumnCount() const override { return FColumns.size(); }
  const ColumnInfo& Column(std::size_t index) const override { return FColumns.at(index); }

  bool Next() override {
    if (FFinished) return false;
    for (;;) {
      if (ParseRow()) return true;
      if (FFinished) return false;
      Receive();
    }
  }

  bool IsNull(std::size_t i) override { return FFields.at(i).length < 0; }
  std::int64_t GetInteger(std::size_t i) override {
    const Field& f = FFields.at(i);
    if (f.length < 0) return 0;
    switch (FOids[i]) {
      case kBoolOid: return Byte(f) != 0;
      case kInt2Oid: return static_cast<std::int16_t>(Get16(f));
      case kInt4Oid: return static_cast<std::int32_t>(Get32(f));
      case kInt8Oid: return static_cast<std::int64_t>(Get64(f));
      default: return TextToInteger(GetText(i));
    }
  }
  double GetDouble(std::size_t i) override {
    const Field& f = FFields.at(i);
    if (f.length < 0) return 0;
    switch (FOids[i]) {
      case kFloat8Oid: {
        const std::uint64_t bits = Get64(f);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
      }
      case kBoolOid:
      case kInt2Oid:
      case kInt4Oid:
      case kInt8Oid: return static_cast<double>(GetInteger(i));
      case kDateOid:
      case kTimeOid:
      case kTimestampOid: return GetDateTime(i);
      default: return TextToDouble(GetText(i));
    }
  }
  std::string_view GetText(std::size_t i) override {
    const Field& f = FFields.at(i);
    if (f.length < 0) return {};
    switch (FOids[i]) {
      case kBoolOid: return Byte(f) ? "t" : "f";
      case kInt2Oid:
      case kInt4Oid:
      case kInt8Oid: return FScratch[i] = std::to_string(GetInteger(i));
      case kFloat8Oid: return FScratch[i] = FormatDoubleText(GetDouble(i));
      case kDateOid:
      case kTimeOid:
      case kTimestampOid: {
        const double serial = GetDateTime(i);
        if (!std::isfinite(serial)) return FScratch[i] = serial > 0 ? "infinity" : "-infinity";
        std::string text = FormatIsoDateTime(serial);
        if (FOids[i] == kDateOid) text.resize(10);
        else if (FOids[i] == kTimeOid) text.erase(0, 11);
        return FScratch[i] = std::move(text);
      }
      default: return Bytes(f);  // texts and byte strings as they are
    }
  }
  double GetDateTime(std::size_t i) override {
    const Field& f = FFields.at(i);
    if (f.length < 0) return 0;
    switch (FOids[i]) {
      case kDateOid: {
        const auto days = static_cast<std::int32_t>(Get32(f));
        if (days == INT32_MAX) return HUGE_VAL;
        if (days == INT32_MIN) return -HUGE_VAL;
        return kSerial2000 + days;
      }
      case kTimeOid: return SecondsOfDay(static_cast<std::int64_t>(Get64(f))) / 86400.0;
      case kTimestampOid: {
        const auto micros = static_cast<std::int64_t>(Get64(f));
        if (micros == INT64_MAX) return HUGE_VAL;
        if (micros == INT64_MIN) return -HUGE_VAL;
        // Floor division: a time before 2000 still counts its day's microseconds up from midnight.
        std::int64_t days = micros / kMicrosPerDay, rest = micros % kMicrosPerDay;
        if (rest < 0) {
          rest += kMicrosPerDay;
          --days;
        }
        // As the text form is read: the day, then the seconds of the day over 86400.
        return (kSerial2000 + static_cast<double>(days)) + SecondsOfDay(rest) / 86400.0;
      }
      case kBoolOid: return TextToDateTime(GetText(i));
      case kInt2Oid:
      case kInt4Oid:
      case kInt8Oid:
      case kFloat8Oid: return GetDouble(i);
      default: return TextToDateTime(GetText(i));
    }
  }
  std::string_view GetBlob(std::size_t i) override {
    if (FOids[i] == kByteaOid) return IsNull(i) ? std::string_view() : Bytes(FFields[i]);
    return GetText(i);
  }

 private:
  struct Field {
    std::size_t offset = 0;
    std::int32_t length = -1;
  };

  static constexpr unsigned kBoolOid = 16, kByteaOid = 17, kInt8Oid = 20, kInt2Oid = 21, kInt4Oid = 23,
                            kTextOid = 25, kFloat8Oid = 701, kBpcharOid = 1042, kVarcharOid = 1043,
                            kDateOid = 1082, kTimeOid = 1083, kTimestampOid = 1114;
  static constexpr std::int64_t kMicrosPerDay = 86400LL * 1000000;
  // Day serial of 2000-01-01, the origin of the server's binary dates and times.
  static constexpr double kSerial2000 = 36526;

  static bool Binary(unsigned oid) {
    switch (oid) {
      case kBoolOid:
      case kByteaOid:
      case kInt8Oid:
      case kInt2Oid:
      case kInt4Oid:
      case kTextOid:
      case kFloat8Oid:
      case kBpcharOid:
      case kVarcharOid:
      case kDateOid:
      case kTimeOid:
      case kTimestampOid: return true;
      default: return false;
    }
  }

  // Seconds of the day, computed as the text form's reader computes them from
  // "HH:MM:SS.ffffff": whole units first, then the fraction digit by digit.
  static double SecondsOfDay(std::int64_t micros) {
    const int h = static_cast<int>(micros / 3600000000LL);
    const int m = static_cast<int>(micros / 60000000LL % 60);
    const int s = static_cast<int>(micros / 1000000 % 60);
    int digits = static_cast<int>(micros % 1000000);
    double fraction = 0, scale = 0.1;
    for (int divisor = 100000; divisor > 0; divisor /= 10) {
      fraction += (digits / divisor) * scale;
      digits %= divisor;
      scale /= 10;
    }
    return h * 3600.0 + m * 60.0 + s + fraction;
  }

  std::uint32_t Get32At(std::size_t at) const {
    const auto* p = reinterpret_cast<const unsigned char*>(FBuffer.data() + at);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  }
  std::string_view Bytes(const Field& f) const {
    return {FBuffer.data() + f.offset, static_cast<std::size_t>(f.length)};
  }
  unsigned char Byte(const Field& f) const { return f.length >= 1 ? static_cast<unsigned char>(FBuffer[f.offset]) : 0; }
  std::uint16_t Get16(const Field& f) const {
    Expect(f, 2);
    const auto* p = reinterpret_cast<const unsigned char*>(FBuffer.data() + f.offset);
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
  }
  std::uint32_t Get32(const Field& f) const {
    Expect(f, 4);
    return Get32At(f.offset);
  }
  std::uint64_t Get64(const Field& f) const {
    Expect(f, 8);
    return (std::uint64_t{Get32At(f.offset)} << 32) | Get32At(f.offset + 4);
  }
  static void Expect(const Field& f, std::int32_t length) {
    if (f.length != length) ThrowStatementFailure("COPY field of " + std::to_string(f.length) + " bytes");
  }

  // The next row from the bytes received, if they hold it whole; false (nothing consumed) if not.
  bool ParseRow() {
    if (FTrailer) return false;
    std::size_t at = FPosition;
    const std::size_t end = FBuffer.size();
    if (!FHeaderRead) {
      // "PGCOPY\n\377\r\n\0", flags, then the header extension's length and bytes.
      if (end - at < 19) return false;
      const std::size_t extension = Get32At(at + 15);
      if (end - at < 19 + extension) return false;
      at += 19 + extension;
      FHeaderRead = true;
      FPosition = at;
    }
    if (end - at < 2) return false;
    const auto count = static_cast<std::int16_t>((static_cast<unsigned char>(FBuffer[at]) << 8) |
                                                 static_cast<unsigned char>(FBuffer[at + 1]));
    at += 2;
    if (count == -1) {
      FPosition = at;
      FTrailer = true;
      return false;
    }
    if (static_cast<std::size_t>(count) != FFields.size())
      ThrowStatementFailure("COPY row of " + std::to_string(count) + " fields");
    for (Field& f : FFields) {
      if (end - at < 4) return false;
      f.length = static_cast<std::int32_t>(Get32At(at));
      at += 4;
      f.offset = at;
      if (f.length > 0) {
        if (end - at < static_cast<std::size_t>(f.length)) return false;
        at += static_cast<std::size_t>(f.length);
      }
    }
    FPosition = at;
    return true;
  }

  // One more message from the server, or the end of the COPY (its result checked).
  void Receive() {
    if (FPosition > 0) {
      FBuffer.erase(0, FPosition);
      FPosition = 0;
    }
    char* data = nullptr;
    const int length = FTrailer ? -1 : FApi.PQgetCopyData(FConn, &data, 0);
    if (length > 0) {
      FBuffer.append(data, static_cast<std::size_t>(length));
      FApi.PQfreemem(data);
      return;
    }
    if (length == -1) {
      // The trailer was read or the server ended the COPY: its result says whether all went.
      while (FApi.PQgetCopyData(FConn, &data, 0) >= 0) FApi.PQfreemem(data);
      FFinished = true;
      ResultPtr result(FApi.PQgetResult(FConn), {&FApi});
      ResultPtr failure(nullptr, {&FApi});
      if (!result || FApi.PQresultStatus(result.get()) != PGRES_COMMAND_OK) failure = std::move(result);
      while (PGresult* r = FApi.PQgetResult(FConn)) FApi.PQclear(r);
      if (failure || !FTrailer) FailResult(FApi, failure.get(), FConn);
      return;
    }
    FFinished = true;
    FailResult(FApi, nullptr, FConn);
  }

  const PqApi& FApi;
  PGconn* FConn;
  std::vector<ColumnInfo> FColumns;
  std::vector<unsigned> FOids;
  std::vector<Field> FFields;
  std::vector<std::string> FScratch;
  std::string FBuffer;
  std::size_t FPosition = 0;
  bool FHeaderRead = false;
  bool FTrailer = false;
  bool FFinished = false;
  bool FMayCancel = true;
};

class PostgresStatement final : public Statement {
 public:
  PostgresStatement(const PqApi& api, PGconn* conn, std::string_view sql) : FApi(api), FConn(conn) {
    FSql = TranslatePlaceholders(sql, "$", FCount);
  }
  ~PostgresStatement() override {
    // A statement the server prepared for a pipeline goes with it, when the session can still
    // run a statement (a failed transaction refuses all but its end).
    if (!FName.empty() && FApi.PQtransactionStatus(FConn) != PQTRANS_INERROR &&
        FApi.PQstatus(FConn) == CONNECTION_OK) {
      const std::string sql = "DEALLOCATE " + FName;
      FApi.PQclear(FApi.PQexec(FConn, sql.c_str()));
    }
  }
  std::size_t ParameterCount() const override { return FCount; }
  PGconn* Connection() const { return FConn; }
  const std::string& Sql() const { return FSql; }
  // The name under which the server keeps the statement, empty while it has none.
  std::string& ServerName() { return FName; }

  std::int64_t Execute(std::span<const Value> params) override {
    CheckCount(params);
    PqParams p(params);
    ResultPtr result(FApi.PQexecParams(FConn, FSql.c_str(), static_cast<int>(params.size()), p.types.data(),
                                       p.values.data(), p.lengths.data(), p.formats.data(), 0),
                     {&FApi});
    const auto status = result ? FApi.PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) FailResult(FApi, result.get(), FConn);
    const char* tuples = FApi.PQcmdTuples(result.get());
    return (status == PGRES_COMMAND_OK && tuples && *tuples) ? TextToInteger(tuples) : -1;
  }

  std::unique_ptr<ResultSet> Query(std::span<const Value> params) override {
    CheckCount(params);
    PqParams p(params);
    const bool mayCancel = FApi.PQtransactionStatus(FConn) == PQTRANS_IDLE;
    if (!FApi.PQsendQueryParams(FConn, FSql.c_str(), static_cast<int>(params.size()), p.types.data(), p.values.data(),
                                p.lengths.data(), p.formats.data(), 0))
      FailResult(FApi, nullptr, FConn);
    FApi.PQsetSingleRowMode(FConn);
    return std::make_unique<PostgresRows>(FApi, FConn, mayCancel);
  }

 private:
  void CheckCount(std::span<const Value> params) const {
    if (params.size() != FCount)
      ThrowStatementFailure("parameter count " + std::to_string(params.size()) + " instead of " +
                            std::to_string(FCount));
  }

  const PqApi& FApi;
  PGconn* FConn;
  std::string FSql;
  std::size_t FCount = 0;
  std::string FName;

 public:
  void CheckParameters(std::span<const Value> params) const { CheckCount(params); }
};

// libpq's pipeline mode: each run is sent at once, the results are read at Flush. The pipeline
// mode is left at every Flush, so that the session's other statements run as usual in between.
class PostgresPipeline final : public Pipeline {
 public:
  PostgresPipeline(const PqApi& api, PGconn* conn, unsigned& aNames) : FApi(api), FConn(conn), FNames(aNames) {}
  ~PostgresPipeline() override {
    try {
      Flush();
    } catch (const std::exception&) {
      // Dropped: the caller abandons what it queued.
    }
  }

  void Add(Statement& aStatement, std::span<const Value> params) override {
    auto* statement = dynamic_cast<PostgresStatement*>(&aStatement);
    if (!statement || statement->Connection() != FConn) throw InternalError("statement of another session");
    statement->CheckParameters(params);
    if (!FActive) {
      if (FApi.PQenterPipelineMode(FConn) != 1) FailResult(FApi, nullptr, FConn);
      FActive = true;
    }
    std::string& name = statement->ServerName();
    if (name.empty()) {
      const std::string candidate = "vt_pipeline_" + std::to_string(++FNames);
      if (FApi.PQsendPrepare(FConn, candidate.c_str(), statement->Sql().c_str(), 0, nullptr) != 1)
        FailResult(FApi, nullptr, FConn);
      name = candidate;
      ++FPending;
    }
    PqParams p(params);
    if (FApi.PQsendQueryPrepared(FConn, name.c_str(), static_cast<int>(params.size()), p.values.data(),
                                 p.lengths.data(), p.formats.data(), 0) != 1)
      FailResult(FApi, nullptr, FConn);
    ++FPending;
  }

  void Flush() override {
    if (!FActive) return;
    if (FApi.PQpipelineSync(FConn) != 1) FailResult(FApi, nullptr, FConn);
    std::string failure;
    bool lost = false;
    // Every command's results end with a null; the sync's own result closes the pipeline.
    for (;;) {
      PGresult* r = FApi.PQgetResult(FConn);
      if (!r) {
        if (FApi.PQstatus(FConn) == CONNECTION_BAD) {
          lost = true;
          break;
        }
        continue;
      }
      const auto status = FApi.PQresultStatus(r);
      if (status == PGRES_PIPELINE_SYNC) {
        FApi.PQclear(r);
        break;
      }
      if (status == PGRES_FATAL_ERROR && failure.empty()) failure = FApi.PQresultErrorMessage(r);
      FApi.PQclear(r);
    }
    FPending = 0;
    FActive = false;
    if (!lost) FApi.PQexitPipelineMode(FConn);
    if (lost) FailResult(FApi, nullptr, FConn);
    if (!failure.empty()) {
      while (!failure.empty() && failure.back() == '\n') failure.pop_back();
      ThrowStatementFailure(failure);
    }
  }

 private:
  const PqApi& FApi;
  PGconn* FConn;
  unsigned& FNames;
  bool FActive = false;
  std::size_t FPending = 0;
};

// COPY ... FROM STDIN, sent in large chunks. Where every column is of a type whose binary form is
// simple, the rows go in the binary format: the client writes no texts and the server parses
// none. A value that has no exact binary form for its column (a text for a number, ...) fails
// the row, as a statement would fail it, and the caller's own fall-back runs. Other columns (or
// a table whose columns cannot be described) take the text format, which the server converts.
class PostgresCopy final : public BulkInserter {
 public:
  PostgresCopy(const PqApi& api, PGconn* conn, std::string_view table, std::span<const std::string> columns)
      : FApi(api), FConn(conn), FColumnCount(columns.size()) {
    std::string names;
    for (std::size_t i = 0; i < columns.size(); ++i) names += (i ? ", " : "") + SqlName(columns[i]);
    FBinary = DescribeColumns("SELECT " + names + " FROM " + SqlName(table) + " LIMIT 0");
    std::string sql = "COPY " + SqlName(table) + " (" + names + ") FROM STDIN";
    if (FBinary) sql += " (FORMAT binary)";
    ResultPtr result(FApi.PQexec(FConn, sql.c_str()), {&FApi});
    if (!result || FApi.PQresultStatus(result.get()) != PGRES_COPY_IN) FailResult(FApi, result.get(), FConn);
    FActive = true;
    FBuffer.reserve(kChunk + 4096);
    if (FBinary) FBuffer.append("PGCOPY\n\377\r\n\0\0\0\0\0\0\0\0\0", 19);
  }
  ~PostgresCopy() override {
    if (FActive) {
      FApi.PQputCopyEnd(FConn, "bulk load abandoned");
      while (PGresult* r = FApi.PQgetResult(FConn)) FApi.PQclear(r);
    }
  }

  void Add(std::span<const Value> row) override {
    if (row.size() != FColumnCount) ThrowStatementFailure("row of " + std::to_string(row.size()) + " values");
    if (FBinary) AddBinary(row);
    else AddText(row);
    ++FCount;
    if (FBuffer.size() >= kChunk) Send();
  }

  std::int64_t Finish() override {
    if (FBinary) Put16(-1);
    Send();
    FActive = false;
    if (FApi.PQputCopyEnd(FConn, nullptr) != 1) FailResult(FApi, nullptr, FConn);
    ResultPtr result(FApi.PQgetResult(FConn), {&FApi});
    const bool ok = result && FApi.PQresultStatus(result.get()) == PGRES_COMMAND_OK;
    ResultPtr failure(ok ? nullptr : result.release(), {&FApi});
    while (PGresult* r = FApi.PQgetResult(FConn)) FApi.PQclear(r);
    if (!ok) FailResult(FApi, failure.get(), FConn);
    return FCount;
  }

 private:
  enum class Kind { Bool, Int2, Int4, Int8, Float4, Float8, Text, Timestamp, Date, Time, Bytea };
  static constexpr std::size_t kChunk = 1 << 20;
  static constexpr std::int64_t kMicrosPerDay = 86400LL * 1000000;
  // Day serial of 2000-01-01, the origin of the server's binary dates and times.
  static constexpr double kSerial2000 = 36526;

  // The columns' types, from an empty query over them: whether all have a binary form here.
  bool DescribeColumns(const std::string& sql) {
    ResultPtr result(FApi.PQexec(FConn, sql.c_str()), {&FApi});
    // A missing table or column: the server's own words, as the COPY would have given them.
    if (!result || FApi.PQresultStatus(result.get()) != PGRES_TUPLES_OK) FailResult(FApi, result.get(), FConn);
    if (static_cast<std::size_t>(FApi.PQnfields(result.get())) != FColumnCount) return false;
    for (std::size_t i = 0; i < FColumnCount; ++i) {
      switch (FApi.PQftype(result.get(), static_cast<int>(i))) {
        case 16: FKinds.push_back(Kind::Bool); break;
        case 21: FKinds.push_back(Kind::Int2); break;
        case 23: FKinds.push_back(Kind::Int4); break;
        case 20: FKinds.push_back(Kind::Int8); break;
        case 700: FKinds.push_back(Kind::Float4); break;
        case 701: FKinds.push_back(Kind::Float8); break;
        case 25:
        case 1043:
        case 1042: FKinds.push_back(Kind::Text); break;
        case 1114: FKinds.push_back(Kind::Timestamp); break;
        case 1082: FKinds.push_back(Kind::Date); break;
        case 1083: FKinds.push_back(Kind::Time); break;
        case 17: FKinds.push_back(Kind::Bytea); break;
        default: return false;
      }
    }
    return true;
  }

  void AddText(std::span<const Value> row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i) FBuffer.push_back('\t');
      const Value& v = row[i];
      if (v.IsNull()) {
        FBuffer += "\\N";
      } else if (v.IsBlob()) {
        static const char hex[] = "0123456789abcdef";
        FBuffer += "\\\\x";
        for (unsigned char c : std::get<Blob>(v.Data()).bytes) {
          FBuffer.push_back(hex[c >> 4]);
          FBuffer.push_back(hex[c & 15]);
        }
      } else if (v.IsText()) {
        for (char c : std::get<std::string>(v.Data())) {
          switch (c) {
            case '\\': FBuffer += "\\\\"; break;
            case '\t': FBuffer += "\\t"; break;
            case '\n': FBuffer += "\\n"; break;
            case '\r': FBuffer += "\\r"; break;
            default: FBuffer.push_back(c);
          }
        }
      } else {
        FBuffer += v.AsText();
      }
    }
    FBuffer.push_back('\n');
  }

  void AddBinary(std::span<const Value> row) {
    // A refused value leaves the row out whole.
    const std::size_t start = FBuffer.size();
    try {
      Put16(static_cast<std::int16_t>(row.size()));
      for (std::size_t i = 0; i < row.size(); ++i) PutValue(row[i], FKinds[i]);
    } catch (...) {
      FBuffer.resize(start);
      throw;
    }
  }

  [[noreturn]] static void Refuse(const Value& v, const char* type) {
    ThrowStatementFailure("value \"" + v.AsText() + "\" has no exact form of type " + type);
  }

  // A whole number the column's integer type holds, from an integer or a double without fraction.
  static std::int64_t Whole(const Value& v, std::int64_t low, std::int64_t high, const char* type) {
    std::int64_t n = 0;
    if (const auto* i = std::get_if<std::int64_t>(&v.Data())) {
      n = *i;
    } else if (const auto* d = std::get_if<double>(&v.Data())) {
      if (!(std::trunc(*d) == *d && *d >= -9.2e18 && *d <= 9.2e18)) Refuse(v, type);
      n = static_cast<std::int64_t>(*d);
    } else {
      Refuse(v, type);
    }
    if (n < low || n > high) Refuse(v, type);
    return n;
  }

  static double Number(const Value& v, const char* type) {
    if (const auto* d = std::get_if<double>(&v.Data())) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v.Data())) return static_cast<double>(*i);
    Refuse(v, type);
  }

  // Days since 2000-01-01 and microseconds of the day, rounded as the text form rounds them.
  static void DaysMicros(const Value& v, const char* type, std::int64_t& days, std::int64_t& micros) {
    const auto* t = std::get_if<DateTime>(&v.Data());
    if (!t) Refuse(v, type);
    (void)DecodeDateTime(t->serial);  // the same range check and failure as the text form
    const double whole = std::floor(t->serial);
    micros = std::llround((t->serial - whole) * 86400e6);
    days = static_cast<std::int64_t>(whole - kSerial2000);
    if (micros >= kMicrosPerDay) {
      micros -= kMicrosPerDay;
      ++days;
    }
  }

  void PutValue(const Value& v, Kind kind) {
    if (v.IsNull()) {
      Put32(-1);
      return;
    }
    switch (kind) {
      case Kind::Bool: {
        const std::int64_t n = Whole(v, 0, 1, "boolean");
        Put32(1);
        FBuffer.push_back(static_cast<char>(n));
        return;
      }
      case Kind::Int2:
        Put32(2);
        Put16(static_cast<std::int16_t>(Whole(v, -32768, 32767, "smallint")));
        return;
      case Kind::Int4:
        Put32(4);
        Put32(static_cast<std::int32_t>(Whole(v, INT32_MIN, INT32_MAX, "integer")));
        return;
      case Kind::Int8:
        Put32(8);
        Put64(static_cast<std::uint64_t>(Whole(v, INT64_MIN, INT64_MAX, "bigint")));
        return;
      case Kind::Float4: {
        const float f = static_cast<float>(Number(v, "real"));
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Put32(4);
        Put32(static_cast<std::int32_t>(bits));
        return;
      }
      case Kind::Float8: {
        const double d = Number(v, "double precision");
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        Put32(8);
        Put64(bits);
        return;
      }
      case Kind::Text: {
        if (const auto* text = std::get_if<std::string>(&v.Data())) {
          PutBytes(*text);
          return;
        }
        if (v.IsBlob()) Refuse(v, "text");
        // Numbers and date-times as the text form writes them.
        PutBytes(v.AsText());
        return;
      }
      case Kind::Timestamp: {
        std::int64_t days = 0, micros = 0;
        DaysMicros(v, "timestamp", days, micros);
        Put32(8);
        Put64(static_cast<std::uint64_t>(days * kMicrosPerDay + micros));
        return;
      }
      case Kind::Date: {
        std::int64_t days = 0, micros = 0;
        DaysMicros(v, "date", days, micros);
        Put32(4);
        Put32(static_cast<std::int32_t>(days));
        return;
      }
      case Kind::Time: {
        std::int64_t days = 0, micros = 0;
        DaysMicros(v, "time", days, micros);
        Put32(8);
        Put64(static_cast<std::uint64_t>(micros));
        return;
      }
      case Kind::Bytea: {
        const auto* blob = std::get_if<Blob>(&v.Data());
        if (!blob) Refuse(v, "bytea");
        PutBytes(blob->bytes);
        return;
      }
    }
  }

  void PutBytes(std::string_view bytes) {
    if (bytes.size() > 0x3fffffff) ThrowStatementFailure("value of " + std::to_string(bytes.size()) + " bytes");
    Put32(static_cast<std::int32_t>(bytes.size()));
    FBuffer.append(bytes);
  }
  void Put16(std::int16_t n) {
    const auto u = static_cast<std::uint16_t>(n);
    const char bytes[2] = {static_cast<char>(u >> 8), static_cast<char>(u)};
    FBuffer.append(bytes, 2);
  }
  void Put32(std::int32_t n) {
    const auto u = static_cast<std::uint32_t>(n);
    const char bytes[4] = {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
                           static_cast<char>(u)};
    FBuffer.append(bytes, 4);
  }
  void Put64(std::uint64_t u) {
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(u >> (56 - 8 * i));
    FBuffer.append(bytes, 8);
  }

  void Send() {
    if (FBuffer.empty()) return;
    if (FApi.PQputCopyData(FConn, FBuffer.data(), static_cast<int>(FBuffer.size())) != 1)
      FailResult(FApi, nullptr, FConn);
    FBuffer.clear();
  }

  const PqApi& FApi;
  PGconn* FConn;
  std::size_t FColumnCount;
  bool FBinary = false;
  std::vector<Kind> FKinds;
  std::string FBuffer;
  std::int64_t FCount = 0;
  bool FActive = false;
};

void IgnoreNotice(void*, const char*) {}

class PostgresSession final : public Session {
 public:
  PostgresSession(const PqApi& api, const ConnectionSpec& spec) : FApi(api) {
    std::vector<const char*> keys, values;
    const std::string port = spec.port ? std::to_string(spec.port) : std::string();
    auto add = [&](const char* key, const std::string& value) {
      if (value.empty()) return;
      keys.push_back(key);
      values.push_back(value.c_str());
    };
    add("dbname", spec.database);  // may itself be a full "key=value ..." connection string
    add("host", spec.host);
    add("port", port);
    add("user", spec.user);
    add("password", spec.password);
    static const std::string kEncoding = "UTF8", kTimeout = "10";
    add("client_encoding", kEncoding);
    add("connect_timeout", kTimeout);
    keys.push_back(nullptr);
    values.push_back(nullptr);
    FConn = FApi.PQconnectdbParams(keys.data(), values.data(), 1);
    if (!FConn || FApi.PQstatus(FConn) != CONNECTION_OK) {
      std::string message = FConn ? FApi.PQerrorMessage(FConn) : "out of memory";
      while (!message.empty() && message.back() == '\n') message.pop_back();
      if (FConn) FApi.PQfinish(FConn);
      ThrowConnectFailure(spec.host.empty() ? spec.database : spec.host + "/" + spec.database, message);
    }
    FApi.PQsetNoticeProcessor(FConn, IgnoreNotice, nullptr);
    FCancel = FApi.PQgetCancel(FConn);
    // Money values come as "$1,234.56" whatever the server's locale, so they read as numbers.
    std::string settings = "SET lc_monetary = 'C'";
    // Date literals are read in the order the connection's dialect writes them.
    if (spec.date_order == "DMY" || spec.date_order == "MDY" || spec.date_order == "YMD")
      settings += "; SET DateStyle = 'ISO, " + spec.date_order + "'";
    ResultPtr result(FApi.PQexec(FConn, settings.c_str()), {&FApi});
    if (!result || FApi.PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
      std::string message = result ? FApi.PQresultErrorMessage(result.get()) : FApi.PQerrorMessage(FConn);
      result.reset();
      FApi.PQfreeCancel(FCancel);
      FApi.PQfinish(FConn);
      ThrowConnectFailure(spec.host.empty() ? spec.database : spec.host + "/" + spec.database, message);
    }
  }
  ~PostgresSession() override {
    if (FCancel) FApi.PQfreeCancel(FCancel);
    FApi.PQfinish(FConn);
  }

  Engine GetEngine() const override { return Engine::PostgreSQL; }
  std::unique_ptr<Statement> Prepare(std::string_view sql) override {
    return std::make_unique<PostgresStatement>(FApi, FConn, sql);
  }
  std::unique_ptr<ResultSet> BulkQuery(std::string_view sql) override {
    std::vector<ColumnInfo> columns;
    std::vector<unsigned> oids;
    if (!PostgresCopyRows::Describe(FApi, FConn, sql, columns, oids)) return Session::Query(sql);
    return std::make_unique<PostgresCopyRows>(FApi, FConn, sql, std::move(columns), std::move(oids));
  }
  void StartTransaction() override {
    Session::Execute("BEGIN");
    FExplicit = true;
  }
  void Commit() override {
    FExplicit = false;
    // A transaction that failed is rolled back by COMMIT, which the server reports as a success.
    if (FApi.PQtransactionStatus(FConn) == PQTRANS_INERROR) {
      ResultPtr rollback(FApi.PQexec(FConn, "ROLLBACK"), {&FApi});
      throw ExceptionDetail(Msg(strrs_TransactionAnnuleeParBase), "COMMIT");
    }
    ResultPtr result(FApi.PQexec(FConn, "COMMIT"), {&FApi});
    if (!result || FApi.PQresultStatus(result.get()) != PGRES_COMMAND_OK) FailResult(FApi, result.get(), FConn);
    const std::string tag = FApi.PQcmdStatus(result.get());
    if (tag != "COMMIT") throw ExceptionDetail(Msg(strrs_TransactionAnnuleeParBase), tag);
  }
  void Rollback() override {
    FExplicit = false;
    Session::Execute("ROLLBACK");
  }
  bool InTransaction() const override {
    // A lost link has no transaction on the server any more; the caller's own one still counts.
    if (IsConnectionLost()) return FExplicit;
    return FApi.PQtransactionStatus(FConn) != PQTRANS_IDLE;
  }
  bool IsConnectionLost() const override { return FApi.PQstatus(FConn) == CONNECTION_BAD; }

  std::vector<TableInfo> ListTables() override {
    auto rows = Query(
        "SELECT table_name, table_type FROM information_schema.tables WHERE table_schema = current_schema() "
        "ORDER BY table_name");
    return ReadTables(*rows, 0, 1, "VIEW");
  }

  std::vector<ColumnInfo> ListColumns(std::string_view table) override {
    auto rows = Query(
        "SELECT column_name, data_type, character_maximum_length, numeric_precision, numeric_scale, is_nullable "
        "FROM information_schema.columns WHERE table_schema = current_schema() AND table_name = ? "
        "ORDER BY ordinal_position",
        {Value(ResolveTable(table))});
    return ReadInformationSchemaColumns(*rows);
  }

  std::vector<IndexInfo> ListIndexes(std::string_view table) override {
    auto rows = Query(
        "SELECT ic.relname, ix.indisunique, ix.indisprimary, a.attname FROM pg_index ix "
        "JOIN pg_class t ON t.oid = ix.indrelid JOIN pg_class ic ON ic.oid = ix.indexrelid "
        "JOIN pg_namespace n ON n.oid = t.relnamespace "
        "CROSS JOIN LATERAL unnest(ix.indkey) WITH ORDINALITY AS k(attnum, ord) "
        "JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.attnum "
        "WHERE n.nspname = current_schema() AND t.relname = ? ORDER BY ic.relname, k.ord",
        {Value(ResolveTable(table))});
    return ReadIndexes(*rows, 0, 3, [](ResultSet& row, IndexInfo& index) {
      index.unique = row.GetInteger(1) != 0;
      index.primary = row.GetInteger(2) != 0;
    });
  }

  PrimaryKeyInfo GetPrimaryKey(std::string_view table) override {
    PrimaryKeyInfo key;
    auto rows = Query(
        "SELECT c.conname, a.attname FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid "
        "JOIN pg_namespace n ON n.oid = t.relnamespace "
        "CROSS JOIN LATERAL unnest(c.conkey) WITH ORDINALITY AS k(attnum, ord) "
        "JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.attnum "
        "WHERE c.contype = 'p' AND n.nspname = current_schema() AND t.relname = ? ORDER BY k.ord",
        {Value(ResolveTable(table))});
    while (rows->Next()) {
      key.name = rows->GetText(0);
      key.columns.emplace_back(rows->GetText(1));
    }
    return key;
  }

  void Cancel() override {
    char error[256];
    if (FCancel) FApi.PQcancel(FCancel, error, sizeof error);
  }

  std::unique_ptr<BulkInserter> StartBulkInsert(std::string_view table, std::span<const std::string> columns) override {
    return std::make_unique<PostgresCopy>(FApi, FConn, table, columns);
  }
  std::unique_ptr<Pipeline> StartPipeline() override {
    if (!FApi.pipeline) return nullptr;
    return std::make_unique<PostgresPipeline>(FApi, FConn, FPipelineNames);
  }

 private:
  // Unquoted names are stored in lower case.
  std::string ResolveTable(std::string_view table) {
    auto rows =
        Query("SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema() AND table_name = ?",
              {Value(table)});
    if (rows->Next() && rows->GetInteger(0) > 0) return std::string(table);
    return Lower(table);
  }

  const PqApi& FApi;
  PGconn* FConn = nullptr;
  PGcancel* FCancel = nullptr;
  // A transaction begun through StartTransaction and not yet ended.
  bool FExplicit = false;
  // Statements the server prepared for pipelines, numbered per session.
  unsigned FPipelineNames = 0;
};

}  // namespace

std::unique_ptr<Session> OpenPostgres(const ConnectionSpec& spec) {
  const auto& api = LoadApi<PqApi>(spec.client_library, {"libpq.so.5", "libpq.so"});
  return std::make_unique<PostgresSession>(api, spec);
}

}  // namespace vantelo::backends::detail
