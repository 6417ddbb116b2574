// MariaDB / MySQL over libmariadb. Every statement is a server-side prepared statement; rows stream
// unbuffered. Bulk loads use array binding, with date-times sent as text (the client library
// mishandles arrays of date-time structures).

#include <mysql.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "connectivity/backends/BackendSupport.h"

namespace vantelo::backends::detail {
namespace {

// The one list of client library functions in use. MyApi expands it twice, once to declare a
// member for each name and once to load it, so a new function is added here and nowhere else.
#define VT_MY_FUNCTIONS(X)                                                                                             \
  X(mysql_server_init)                                                                                                 \
  X(mysql_init) X(mysql_real_connect) X(mysql_close) X(mysql_error) X(mysql_errno) X(mysql_options) X(mysql_thread_id) \
      X(mysql_real_query) X(mysql_store_result) X(mysql_free_result) X(mysql_stmt_init) X(mysql_stmt_prepare)          \
          X(mysql_stmt_param_count) X(mysql_stmt_bind_param) X(mysql_stmt_execute) X(mysql_stmt_result_metadata)       \
              X(mysql_fetch_fields) X(mysql_num_fields) X(mysql_stmt_bind_result) X(mysql_stmt_fetch)                  \
                  X(mysql_stmt_fetch_column) X(mysql_stmt_affected_rows) X(mysql_stmt_close) X(mysql_stmt_error)       \
                      X(mysql_stmt_errno) X(mysql_stmt_free_result) X(mysql_stmt_attr_set)

// Table of function pointers through which every call to the client library goes. Sessions,
// statements, result sets and bulk loads hold it by reference, so it must outlive them.
struct MyApi {
  VT_MY_FUNCTIONS(VT_DECLARE_SYMBOL)
  explicit MyApi(const ClientLibrary& library) {
    // Has to come first: the mysql_server_init call below already goes through one of the members
    // filled here.
    VT_MY_FUNCTIONS(VT_LOAD_SYMBOL)
    mysql_server_init(0, nullptr, nullptr);  // once, before handles are made from several threads
  }
};

// These two codes mean that the work was stopped on purpose. FailStmt and FailConn report them as
// a cancellation instead of a statement failure.
constexpr unsigned kQueryInterrupted = 1317;
constexpr unsigned kConnectionKilled = 1927;
// The server uses the same type codes for binary and character columns, so DescribeField tells
// BLOB from TEXT and VARBINARY from VARCHAR by this character set number.
constexpr unsigned kBinaryCharset = 63;

// Declared ahead because FailStmt hands over to it when only the connection carries an error.
[[noreturn]] void FailConn(const MyApi& api, MYSQL* conn);

// `conn` holds the error when the statement does not (a failure while streaming rows).
[[noreturn]] void FailStmt(const MyApi& api, MYSQL_STMT* stmt, MYSQL* conn = nullptr) {
  const unsigned code = api.mysql_stmt_errno(stmt);
  if (code == 0 && conn && api.mysql_errno(conn) != 0) FailConn(api, conn);
  const std::string message = api.mysql_stmt_error(stmt);
  if (code == kQueryInterrupted || code == kConnectionKilled) ThrowCancelled(message);
  ThrowStatementFailure(message);
}

[[noreturn]] void FailConn(const MyApi& api, MYSQL* conn) {
  const unsigned code = api.mysql_errno(conn);
  const std::string message = api.mysql_error(conn);
  if (code == kQueryInterrupted || code == kConnectionKilled) ThrowCancelled(message);
  ThrowStatementFailure(message);
}

// Maps the wire type to the neutral column type, which in turn decides the buffer that MySqlRows
// binds. DECIMAL counts as Float and is therefore read as a double.
ColumnInfo DescribeField(const MYSQL_FIELD& field) {
  ColumnInfo c;
  c.name.assign(field.name, field.name_length);
  c.scale = static_cast<int>(field.decimals);
  c.nullable = (field.flags & NOT_NULL_FLAG) == 0;
  switch (field.type) {
    case MYSQL_TYPE_TINY:
      // The display width separates the two uses of this type: TINYINT(1) has length 1 and becomes
      // Boolean, while TINYINT(4) stays Integer.
      c.type = field.length == 1 ? ColumnType::Boolean : ColumnType::Integer;
      c.type_name = "TINYINT";
      break;
    case MYSQL_TYPE_SHORT:
      c.type = ColumnType::Integer;
      c.type_name = "SMALLINT";
      break;
    case MYSQL_TYPE_LONG:
      c.type = ColumnType::Integer;
      c.type_name = "INT";
      break;
    case MYSQL_TYPE_INT24:
      c.type = ColumnType::Integer;
      c.type_name = "MEDIUMINT";
      break;
    case MYSQL_TYPE_LONGLONG:
      c.type = ColumnType::Integer;
      c.type_name = "BIGINT";
      break;
    case MYSQL_TYPE_YEAR:
      c.type = ColumnType::Integer;
      c.type_name = "YEAR";
      break;
    case MYSQL_TYPE_BIT:
      c.type = ColumnType::Integer;
      c.type_name = "BIT";
      break;
    case MYSQL_TYPE_FLOAT:
      c.type = ColumnType::Float;
      c.type_name = "FLOAT";
      break;
    case MYSQL_TYPE_DOUBLE:
      c.type = ColumnType::Float;
      c.type_name = "DOUBLE";
      break;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
      c.type = ColumnType::Float;
      c.type_name = "DECIMAL";
      break;
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
      c.type = ColumnType::Date;
      c.type_name = "DATE";
      break;
    case MYSQL_TYPE_TIME:
      c.type = ColumnType::Time;
      c.type_name = "TIME";
      break;
    case MYSQL_TYPE_DATETIME:
      c.type = ColumnType::DateTime;
      c.type_name = "DATETIME";
      break;
    case MYSQL_TYPE_TIMESTAMP:
      c.type = ColumnType::DateTime;
      c.type_name = "TIMESTAMP";
      break;
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
      c.type = field.charsetnr == kBinaryCharset ? ColumnType::Blob : ColumnType::Text;
      c.type_name = field.charsetnr == kBinaryCharset ? "BLOB" : "TEXT";
      break;
    default:
      c.type = field.charsetnr == kBinaryCharset ? ColumnType::Blob : ColumnType::Text;
      c.type_name = field.charsetnr == kBinaryCharset ? "VARBINARY" : "VARCHAR";
      // The length arrives in bytes. With four bytes per utf8mb4 character, a VARCHAR(50) reports
      // 200 and gets size 50; a VARBINARY(50) reports 50 and is kept as it is.
      c.size = field.length / (field.charsetnr == kBinaryCharset ? 1 : 4);
      break;
  }
  return c;
}

// Turns a client time structure into a day number with the time of day as fraction. A TIME has no
// date part: hour 36 gives 129600 / 86400 = 1.5, and a negative 6 hours gives -0.25.
double SerialOf(const MYSQL_TIME& t) {
  const double seconds = t.hour * 3600.0 + t.minute * 60.0 + t.second + t.second_part / 1e6;
  if (t.time_type == MYSQL_TIMESTAMP_TIME) return (t.neg ? -seconds : seconds) / 86400.0;
  // The zero date 0000-00-00 is not a calendar day, so it skips EncodeDateTime and yields only its
  // time part, 0 at midnight.
  if (t.year == 0 && t.month == 0 && t.day == 0) return seconds / 86400.0;
  return EncodeDateTime(static_cast<int>(t.year), static_cast<int>(t.month), static_cast<int>(t.day)) +
         seconds / 86400.0;
}

// Streams the rows of an executed statement. Each column is bound once to a buffer in its Cell,
// every fetch overwrites these buffers, and the getters convert from the bound type on demand. The
// statement handle is borrowed, so the MySqlStatement must outlive this object.
class MySqlRows final : public ResultSet {
 public:
  // The metadata is needed only during construction, because DescribeField copies what it keeps;
  // the caller frees it afterwards.
  MySqlRows(const MyApi& api, MYSQL* conn, MYSQL_STMT* stmt, MYSQL_RES* meta) : FApi(api), FConn(conn), FStmt(stmt) {
    const unsigned count = FApi.mysql_num_fields(meta);
    const MYSQL_FIELD* fields = FApi.mysql_fetch_fields(meta);
    // Both vectors get their final size before any address is taken. The binds point into the
    // cells, so resizing FCells later would leave the client library writing to freed memory.
    FCells.resize(count);
    FBinds.assign(count, MYSQL_BIND{});
    for (unsigned i = 0; i < count; ++i) {
      FColumns.push_back(DescribeField(fields[i]));
      Cell& cell = FCells[i];
      MYSQL_BIND& b = FBinds[i];
      b.is_null = &cell.is_null;
      b.length = &cell.length;
      // Set by a fetch when the value did not fit its buffer; FetchLongValues uses it to find the
      // columns to read again.
      b.error = &cell.error;
      switch (FColumns[i].type) {
        case ColumnType::Boolean:
        case ColumnType::Integer:
          b.buffer_type = MYSQL_TYPE_LONGLONG;
          b.buffer = &cell.integer;
          break;
        case ColumnType::Float:
          b.buffer_type = MYSQL_TYPE_DOUBLE;
          b.buffer = &cell.real;
          break;
        case ColumnType::Date:
        case ColumnType::Time:
        case ColumnType::DateTime:
          b.buffer_type = FColumns[i].type == ColumnType::Date   ? MYSQL_TYPE_DATE
                          : FColumns[i].type == ColumnType::Time ? MYSQL_TYPE_TIME
                                                                 : MYSQL_TYPE_DATETIME;
          b.buffer = &cell.time;
          break;
        default:
          // The first buffer follows the declared length within 16 to 4096 bytes. A length of 200
          // gets 201 bytes, while a LONGTEXT starts with 4096 instead of gigabytes and grows only
          // when a long value really arrives.
          cell.text.resize(std::clamp<unsigned long>(fields[i].length + 1, 16, 4096));
          b.buffer_type = FColumns[i].type == ColumnType::Blob ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
          b.buffer = cell.text.data();
          b.buffer_length = cell.text.size();
          break;
      }
    }
    if (FApi.mysql_stmt_bind_result(FStmt, FBinds.data())) FailStmt(FApi, FStmt);
  }
  // Discards rows that were not read. They are still pending on the connection, which accepts no
  // other command until they are gone.
  ~MySqlRows() override { FApi.mysql_stmt_free_result(FStmt); }

  std::size_t ColumnCount() const override { return FColumns.size(); }
  const ColumnInfo& Column(std::size_t index) const override { return FColumns.at(index); }

  bool Next() override {
    if (FDone) return false;
    const int rc = FApi.mysql_stmt_fetch(FStmt);
    if (rc == 0) return true;
    // Truncation is not a failure: the row has arrived, and only the values that were too long
    // must be fetched again before the caller sees it.
    if (rc == MYSQL_DATA_TRUNCATED) {
      FetchLongValues();
      return true;
    }
    // Set before the error is raised too, so a further call after a failure returns false instead
    // of fetching from a broken stream.
    FDone = true;
    if (rc == MYSQL_NO_DATA) return false;
    FailStmt(FApi, FStmt, FConn);
  }

  bool IsNull(std::size_t i) override { return FCells[i].is_null; }
  // NULL reads as 0 here and in the other numeric getters, so a caller that must tell the two
  // apart asks IsNull first.
  std::int64_t GetInteger(std::size_t i) override {
    const Cell& c = FCells[i];
    if (c.is_null) return 0;
    switch (FBinds[i].buffer_type) {
      case MYSQL_TYPE_LONGLONG: return c.integer;
      case MYSQL_TYPE_DOUBLE: return DoubleToInteger(c.real, FormatDouble(c.real));
      case MYSQL_TYPE_STRING:
      case MYSQL_TYPE_BLOB: return TextToInteger(GetText(i));
      default: {
        // A date-time counts as its whole day number, rounded down: 45000.75 gives 45000, and a
        // TIME of -0.25 gives -1.
        const double serial = std::floor(GetDateTime(i));
        return DoubleToInteger(serial, FormatDouble(serial));
      }
    }
  }
  double GetDouble(std::size_t i) override {
    const Cell& c = FCells[i];
    if (c.is_null) return 0;
    switch (FBinds[i].buffer_type) {
      case MYSQL_TYPE_LONGLONG: return static_cast<double>(c.integer);
      case MYSQL_TYPE_DOUBLE: return c.real;
      case MYSQL_TYPE_STRING:
      case MYSQL_TYPE_BLOB: return TextToDouble(GetText(i));
      default: return GetDateTime(i);
    }
  }
  // The view points into the cell, either at the bound buffer or at scratch. It holds only until
  // the next call to Next, or for converted values until the same column is converted again.
  std::string_view GetText(std::size_t i) override {
    Cell& c = FCells[i];
    if (c.is_null) return {};
    switch (FBinds[i].buffer_type) {
      case MYSQL_TYPE_STRING:
      // The length comes from the fetch, since the buffer is normally larger than the value and
      // may hold the tail of an earlier one.
      case MYSQL_TYPE_BLOB: return {c.text.data(), c.length};
      case MYSQL_TYPE_LONGLONG: c.scratch = std::to_string(c.integer); break;
      case MYSQL_TYPE_DOUBLE: c.scratch = FormatDoubleText(c.real); break;
      default: c.scratch = FormatIsoDateTime(GetDateTime(i)); break;
    }
    return c.scratch;
  }
  double GetDateTime(std::size_t i) override {
    const Cell& c = FCells[i];
    if (c.is_null) return 0;
    switch (FBinds[i].buffer_type) {
      // Numeric columns are taken to hold a day number already, the same form SerialOf produces.
      case MYSQL_TYPE_LONGLONG: return static_cast<double>(c.integer);
      case MYSQL_TYPE_DOUBLE: return c.real;
      case MYSQL_TYPE_STRING:
      case MYSQL_TYPE_BLOB: return TextToDateTime(GetText(i));
      default: return SerialOf(c.time);
    }
  }
  std::string_view GetBlob(std::size_t i) override { return GetText(i); }

 private:
  struct Cell {
    std::int64_t integer = 0;
    double real = 0;
    MYSQL_TIME time{};
    std::string text, scratch;
    unsigned long length = 0;
    my_bool is_null = 0;
    my_bool error = 0;
  };

  // A text longer than its buffer: grow the buffer for this and later rows, read the whole value.
  void FetchLongValues() {
    bool rebind = false;
    for (std::size_t i = 0; i < FCells.size(); ++i) {
      Cell& c = FCells[i];
      if (!c.error || c.is_null) continue;
      // For a cut value, length holds the full size. A value of 10000 bytes in a 4096-byte buffer
      // grows it to 10001, and later rows up to that size need no second fetch.
      c.text.resize(c.length + 1);
      MYSQL_BIND& b = FBinds[i];
      b.buffer = c.text.data();
      b.buffer_length = c.text.size();
      // Offset 0 reads the value again from its start, so the part already received is simply
      // overwritten.
      if (FApi.mysql_stmt_fetch_column(FStmt, &b, static_cast<unsigned>(i), 0)) FailStmt(FApi, FStmt);
      rebind = true;
    }
    // The library keeps its own copy of the binds made at the last bind call. Without binding
    // again, the next fetch would write through the old pointer to the buffer that resize
    // released.
    if (rebind && FApi.mysql_stmt_bind_result(FStmt, FBinds.data())) FailStmt(FApi, FStmt);
  }

  const MyApi& FApi;
  MYSQL* FConn;
  MYSQL_STMT* FStmt;
  std::vector<ColumnInfo> FColumns;
  std::vector<Cell> FCells;
  std::vector<MYSQL_BIND> FBinds;
  bool FDone = false;
};

// Owns one prepared statement handle from construction to destruction and may be run repeatedly
// with new parameters. Query lends the handle to a MySqlRows, which should be destroyed before the
// next run.
class MySqlStatement final : public Statement {
 public:
  MySqlStatement(const MyApi& api, MYSQL* conn, std::string_view sql)
      : FApi(api), FConn(conn), FStmt(api.mysql_stmt_init(conn)) {
    // Without a handle there is no statement to ask, so the error is read from the connection.
    if (!FStmt) FailConn(FApi, conn);
    if (FApi.mysql_stmt_prepare(FStmt, sql.data(), static_cast<unsigned long>(sql.size()))) {
      const unsigned code = FApi.mysql_stmt_errno(FStmt);
      // Copied before the close, because the text lives inside the handle. The handle must be
      // closed here by hand: a destructor does not run when its constructor throws.
      const std::string message = FApi.mysql_stmt_error(FStmt);
      FApi.mysql_stmt_close(FStmt);
      if (code == kQueryInterrupted) ThrowCancelled(message);
      ThrowStatementFailure(message);
    }
  }
  ~MySqlStatement() override { FApi.mysql_stmt_close(FStmt); }

  std::size_t ParameterCount() const override { return FApi.mysql_stmt_param_count(FStmt); }

  // Returns the number of affected rows, or -1 if the statement produced a result set. Such rows
  // are discarded at once so that the connection is free for the next command.
  std::int64_t Execute(std::span<const Value> params) override {
    Run(params);
    if (MYSQL_RES* meta = FApi.mysql_stmt_result_metadata(FStmt)) {
      FApi.mysql_free_result(meta);
      FApi.mysql_stmt_free_result(FStmt);
      return -1;
    }
    return static_cast<std::int64_t>(FApi.mysql_stmt_affected_rows(FStmt));
  }

  std::unique_ptr<ResultSet> Query(std::span<const Value> params) override {
    Run(params);
    MYSQL_RES* meta = FApi.mysql_stmt_result_metadata(FStmt);
    // This is known only after Run, so a statement without a result set has already been executed
    // when the error is raised.
    if (!meta) ThrowStatementFailure("the statement returns no rows");
    try {
      auto rows = std::make_unique<MySqlRows>(FApi, FConn, FStmt, meta);
      FApi.mysql_free_result(meta);
      return rows;
    } catch (...) {
      FApi.mysql_free_result(meta);
      throw;
    }
  }

  MYSQL_STMT* Handle() { return FStmt; }

 private:
  // Checks the parameter count, binds the values and executes. The values are copied into members,
  // because the binds hold only addresses that must stay valid until the execution is over.
  void Run(std::span<const Value> params) {
    if (params.size() != ParameterCount())
      ThrowStatementFailure("parameter count " + std::to_string(params.size()) + " instead of " +
                            std::to_string(ParameterCount()));
    // All arrays are sized up front, since growing one inside the loop would move elements whose
    // addresses are already in a bind.
    FTexts.assign(params.size(), {});
    FIntegers.assign(params.size(), 0);
    FReals.assign(params.size(), 0);
    FLengths.assign(params.size(), 0);
    FBinds.assign(params.size(), MYSQL_BIND{});
    for (std::size_t i = 0; i < params.size(); ++i) {
      const Value& v = params[i];
      MYSQL_BIND& b = FBinds[i];
      if (v.IsNull()) {
        b.buffer_type = MYSQL_TYPE_NULL;
      } else if (v.IsInteger()) {
        FIntegers[i] = v.AsInteger();
        b.buffer_type = MYSQL_TYPE_LONGLONG;
        b.buffer = &FIntegers[i];
      } else if (v.IsDouble()) {
        FReals[i] = v.AsDouble();
        b.buffer_type = MYSQL_TYPE_DOUBLE;
        b.buffer = &FReals[i];
      } else {
        // Whatever is not null, integer or double travels as bytes: a blob unchanged, anything
        // else in its text form.
        FTexts[i] = v.IsBlob() ? std::get<Blob>(v.Data()).bytes : v.AsText();
        FLengths[i] = FTexts[i].size();
        b.buffer_type = v.IsBlob() ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
        b.buffer = FTexts[i].data();
        b.buffer_length = FLengths[i];
        b.length = &FLengths[i];
      }
    }
    // Without parameters there is nothing to bind, and the data pointer of the empty vector may be
    // null.
    if (!params.empty() && FApi.mysql_stmt_bind_param(FStmt, FBinds.data())) FailStmt(FApi, FStmt);
    if (FApi.mysql_stmt_execute(FStmt)) FailStmt(FApi, FStmt);
  }

  const MyApi& FApi;
  MYSQL* FConn;
  MYSQL_STMT* FStmt;
  std::vector<std::string> FTexts;
  std::vector<std::int64_t> FIntegers;
  std::vector<double> FReals;
  std::vector<unsigned long> FLengths;
  std::vector<MYSQL_BIND> FBinds;
};

// Rows gathered in batches and sent column-wise with one execution per batch.
class MySqlBulk final : public BulkInserter {
 public:
  // Opens a transaction only if the session has none. Otherwise the load joins the one in
  // progress, and its owner decides about commit or rollback.
  MySqlBulk(Session& session, const MyApi& api, std::unique_ptr<MySqlStatement> insert, std::size_t columns)
      : FSession(session),
        FApi(api),
        FInsert(std::move(insert)),
        FColumnCount(columns),
        FOwnTransaction(!session.InTransaction()) {
    if (FOwnTransaction) FSession.StartTransaction();
  }
  // Reached with the own transaction still open only if Finish did not complete, so the rows sent
  // so far are rolled back. Errors are swallowed because a destructor must not throw.
  ~MySqlBulk() override {
    if (FOwnTransaction && FSession.InTransaction()) {
      try {
        FSession.Rollback();
      } catch (const std::exception&) {}
    }
  }

  void Add(std::span<const Value> row) override {
    if (row.size() != FColumnCount) ThrowStatementFailure("row of " + std::to_string(row.size()) + " values");
    // Rows lie one after another in a single flat vector. With 3 columns, row 2 starts at index 6,
    // and a batch goes out once 3000 values, that is 1000 rows, have gathered.
    FPending.insert(FPending.end(), row.begin(), row.end());
    if (FPending.size() >= kBatchRows * FColumnCount) Flush();
  }

  // Sends the last, usually partial batch before committing, and returns the number of rows sent.
  // If Flush throws, the commit is skipped and the destructor rolls back an own transaction.
  std::int64_t Finish() override {
    Flush();
    if (FOwnTransaction && FSession.InTransaction()) FSession.Commit();
    return FCount;
  }

 private:
  static constexpr std::size_t kBatchRows = 1000;

  // Storage for one column of a batch. The binds point into it, so it has to live until the
  // execution in Flush has returned.
  struct ColumnArrays {
    std::vector<std::int64_t> integers;
    std::vector<double> reals;
    std::vector<std::string> texts;
    std::vector<const char*> pointers;
    std::vector<unsigned long> lengths;
    std::vector<char> indicators;
  };

  void Flush() {
    if (FPending.empty()) return;
    const std::size_t rows = FPending.size() / FColumnCount;
    std::vector<ColumnArrays> arrays(FColumnCount);
    std::vector<MYSQL_BIND> binds(FColumnCount, MYSQL_BIND{});
    for (std::size_t col = 0; col < FColumnCount; ++col) {
      // An array bind has one type for the whole column, so the narrowest type that fits all
      // values is chosen. 1, NULL, 2.5 go as doubles; 1 and a text go as texts. Nulls are ignored,
      // so a column of nulls alone stays in the integer case.
      bool all_integers = true, all_numbers = true, any_blob = false;
      for (std::size_t r = 0; r < rows; ++r) {
        const Value& v = FPending[r * FColumnCount + col];
        if (v.IsNull()) continue;
        all_integers &= v.IsInteger();
        all_numbers &= v.IsInteger() || v.IsDouble();
        any_blob |= v.IsBlob();
      }
      ColumnArrays& a = arrays[col];
      MYSQL_BIND& b = binds[col];
      // NULL is marked beside the data, one indicator per row; the value stored at that position
      // is then not used.
      a.indicators.assign(rows, STMT_INDICATOR_NONE);
      for (std::size_t r = 0; r < rows; ++r)
        if (FPending[r * FColumnCount + col].IsNull()) a.indicators[r] = STMT_INDICATOR_NULL;
      b.u.indicator = a.indicators.data();
      if (all_integers) {
        a.integers.resize(rows);
        for (std::size_t r = 0; r < rows; ++r) a.integers[r] = FPending[r * FColumnCount + col].AsInteger();
        b.buffer_type = MYSQL_TYPE_LONGLONG;
        b.buffer = a.integers.data();
      } else if (all_numbers) {
        a.reals.resize(rows);
        for (std::size_t r = 0; r < rows; ++r) a.reals[r] = FPending[r * FColumnCount + col].AsDouble();
        b.buffer_type = MYSQL_TYPE_DOUBLE;
        b.buffer = a.reals.data();
      } else {
        a.texts.resize(rows);
        // Numbers are bound as one contiguous array, but texts and blobs as an array of pointers
        // with an array of lengths beside it.
        a.pointers.resize(rows);
        a.lengths.resize(rows);
        for (std::size_t r = 0; r < rows; ++r) {
          const Value& v = FPending[r * FColumnCount + col];
          if (v.IsText()) {
            // Texts are not copied: the pointer leads straight into FPending, which therefore must
            // not change before the execution is done.
            a.pointers[r] = std::get<std::string>(v.Data()).data();
            a.lengths[r] = std::get<std::string>(v.Data()).size();
            continue;
          }
          a.texts[r] = v.IsBlob() ? std::get<Blob>(v.Data()).bytes : v.AsText();
          a.pointers[r] = a.texts[r].data();
          a.lengths[r] = a.texts[r].size();
        }
        // A single blob makes the whole column binary, texts in it included.
        b.buffer_type = any_blob ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
        b.buffer = a.pointers.data();
        b.length = a.lengths.data();
      }
    }
    MYSQL_STMT* stmt = FInsert->Handle();
    // Set anew for every batch, because the last one may be shorter: 2500 rows go out as 1000,
    // 1000 and 500.
    unsigned int size = static_cast<unsigned int>(rows);
    if (FApi.mysql_stmt_attr_set(stmt, STMT_ATTR_ARRAY_SIZE, &size)) FailStmt(FApi, stmt);
    if (FApi.mysql_stmt_bind_param(stmt, binds.data())) FailStmt(FApi, stmt);
    if (FApi.mysql_stmt_execute(stmt)) FailStmt(FApi, stmt);
    FCount += static_cast<std::int64_t>(rows);
    // Only now may the values go, since the text pointers of the bind led into them.
    FPending.clear();
  }

  Session& FSession;
  const MyApi& FApi;
  std::unique_ptr<MySqlStatement> FInsert;
  std::size_t FColumnCount;
  bool FOwnTransaction;
  std::vector<Value> FPending;
  std::int64_t FCount = 0;
};

// Owns the connection and tracks the transaction state on the client side. Statements, result sets
// and bulk loads borrow the connection, so they must be destroyed before the session.
class MySqlSession final : public Session {
 public:
  MySqlSession(const MyApi& api, const ConnectionSpec& spec) : FApi(api), FSpec(spec) {
    FConn = Connect(FApi, FSpec);
    // Read once at the start, so that Cancel can name this connection without touching it while it
    // is busy with a statement.
    FThreadId = FApi.mysql_thread_id(FConn);
  }
  ~MySqlSession() override { FApi.mysql_close(FConn); }

  Engine GetEngine() const override { return Engine::MySQL; }
  std::unique_ptr<Statement> Prepare(std::string_view sql) override {
    return std::make_unique<MySqlStatement>(FApi, FConn, sql);
  }
  void StartTransaction() override {
    Run("START TRANSACTION");
    // Set only after the server has accepted the command, so a failed start leaves no transaction
    // to end.
    FInTransaction = true;
  }
  void Commit() override {
    // Cleared before the command is sent. If COMMIT fails, the session no longer counts as in a
    // transaction, and the destructor of MySqlBulk does not try a rollback on top.
    FInTransaction = false;
    Run("COMMIT");
  }
  void Rollback() override {
    FInTransaction = false;
    Run("ROLLBACK");
  }
  bool InTransaction() const override { return FInTransaction; }

  std::vector<TableInfo> ListTables() override {
    auto rows = Query(
        "SELECT TABLE_NAME, TABLE_TYPE FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
        "ORDER BY TABLE_NAME");
    return ReadTables(*rows, 0, 1, "VIEW");
  }

  std::vector<ColumnInfo> ListColumns(std::string_view table) override {
    auto rows = Query(
        "SELECT COLUMN_NAME, COLUMN_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE, IS_NULLABLE "
        "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
        "ORDER BY ORDINAL_POSITION",
        {Value(table)});
    return ReadInformationSchemaColumns(*rows);
  }

  std::vector<IndexInfo> ListIndexes(std::string_view table) override {
    // The order brings the columns of one index together in their key order. The server lists one
    // row per indexed column, so a two-column index takes two rows.
    auto rows = Query(
        "SELECT INDEX_NAME, NON_UNIQUE, COLUMN_NAME FROM information_schema.STATISTICS "
        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? ORDER BY INDEX_NAME, SEQ_IN_INDEX",
        {Value(table)});
    return ReadIndexes(*rows, 0, 2, [](ResultSet& row, IndexInfo& index) {
      index.unique = row.GetInteger(1) == 0;
      // MySQL gives the index of a primary key this fixed name, whatever name the table definition
      // used.
      index.primary = index.name == "PRIMARY";
    });
  }

  // Picks the primary key out of ListIndexes. A table without one yields an empty name and no
  // columns.
  PrimaryKeyInfo GetPrimaryKey(std::string_view table) override {
    PrimaryKeyInfo key;
    for (IndexInfo& index : ListIndexes(table)) {
      if (!index.primary) continue;
      key.name = index.name;
      key.columns = std::move(index.columns);
    }
    return key;
  }

  // The running statement can only be stopped from another connection.
  void Cancel() override {
    MYSQL* killer = nullptr;
    try {
      killer = Connect(FApi, FSpec);
    } catch (const ExceptionDetail&) {
      // Cancelling is a best effort: if the second connection cannot be made, the statement just
      // runs on and no error is reported.
      return;
    }
    // KILL QUERY ends the running statement but keeps its connection. The interrupted call then
    // fails with kQueryInterrupted, which FailStmt turns into a cancellation.
    const std::string sql = "KILL QUERY " + std::to_string(FThreadId);
    FApi.mysql_real_query(killer, sql.c_str(), static_cast<unsigned long>(sql.size()));
    FApi.mysql_close(killer);
  }

  std::unique_ptr<BulkInserter> StartBulkInsert(std::string_view table, std::span<const std::string> columns) override {
    // Prepared before MySqlBulk opens its transaction, so an unknown table or column fails here
    // with no transaction started.
    auto insert = std::make_unique<MySqlStatement>(FApi, FConn, BuildInsert(table, columns, '`', '`'));
    return std::make_unique<MySqlBulk>(*this, FApi, std::move(insert), columns.size());
  }

 private:
  // Returns a connection that is ready for use and belongs to the caller. On each failure the
  // message is copied first and the handle closed, since closing releases the error text. Used for
  // the session itself and for the helper connection in Cancel.
  static MYSQL* Connect(const MyApi& api, const ConnectionSpec& spec) {
    MYSQL* conn = api.mysql_init(nullptr);
    if (!conn) ThrowConnectFailure(spec.database, "out of memory");
    const unsigned timeout = 10;
    // Options take effect only if they are set before mysql_real_connect. The timeout is in
    // seconds.
    api.mysql_options(conn, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    const std::string charset = spec.charset.empty() ? "utf8mb4" : spec.charset;
    api.mysql_options(conn, MYSQL_SET_CHARSET_NAME, charset.c_str());
    // The default is the numeric loopback address because the client library takes the name
    // localhost to mean a Unix socket, which would ignore the port.
    const std::string host = spec.host.empty() ? "127.0.0.1" : spec.host;
    if (!api.mysql_real_connect(conn, host.c_str(), spec.user.c_str(), spec.password.c_str(), spec.database.c_str(),
                                static_cast<unsigned>(spec.port), nullptr, 0)) {
      const std::string message = api.mysql_error(conn);
      api.mysql_close(conn);
      ThrowConnectFailure(host + "/" + spec.database, message);
    }
    const std::string_view kMode = MySqlModeStatement();
    // Part of connecting: a session whose mode could not be set is closed and reported as a
    // connection failure, as literals might be misread on it.
    if (api.mysql_real_query(conn, kMode.data(), static_cast<unsigned long>(kMode.size()))) {
      const std::string message = api.mysql_error(conn);
      api.mysql_close(conn);
      ThrowConnectFailure(host + "/" + spec.database, message);
    }
    return conn;
  }

  void Run(const std::string& sql) {
    // For the transaction commands, sent as plain text. They return no rows, so there is no result
    // to fetch afterwards.
    if (FApi.mysql_real_query(FConn, sql.c_str(), static_cast<unsigned long>(sql.size()))) FailConn(FApi, FConn);
  }

  const MyApi& FApi;
  // A copy, because Cancel needs the login data again long after the constructor has returned.
  ConnectionSpec FSpec;
  MYSQL* FConn = nullptr;
  unsigned long FThreadId = 0;
  bool FInTransaction = false;
};

}  // namespace

// The added outer commas let each name match as a whole entry, even first or last.
// ANSI_QUOTES,STRICT_TRANS_TABLES becomes ,ANSI_QUOTES,STRICT_TRANS_TABLES, then
// ,STRICT_TRANS_TABLES, and after TRIM just STRICT_TRANS_TABLES. Other modes of the server are
// kept. The view refers to a literal and stays valid for the whole run.
std::string_view MySqlModeStatement() {
  // Literals are written with the backslash escaped and texts in double quotes: a server whose
  // mode reads them otherwise (NO_BACKSLASH_ESCAPES, ANSI_QUOTES) would change their meaning.
  return "SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), "
         "',NO_BACKSLASH_ESCAPES,', ','), ',ANSI_QUOTES,', ','))";
}

std::unique_ptr<Session> OpenMySql(const ConnectionSpec& spec) {
  const auto& api = LoadApi<MyApi>(spec.client_library, {"libmariadb.so.3", "libmariadb.so"});
  return std::make_unique<MySqlSession>(api, spec);
}

}  // namespace vantelo::backends::detail
