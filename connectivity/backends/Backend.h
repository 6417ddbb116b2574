#pragma once
// The native database back-ends under the driver layer: one abstract interface (session,
// statement, result set, metadata, bulk insert) and one implementation per engine, each over the
// engine's own client library loaded at run time.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Exception.h"

namespace vantelo::backends {

// The engines that have a native back-end.
enum class Engine { Firebird, PostgreSQL, MySQL, SQLite, ODBC };

// The engine's name as shown in messages ("Firebird", "PostgreSQL", ...).
std::string_view EngineName(Engine engine);

// Our own small set of column types; the driver layer maps them to dataset field types and to
// the model's value types.
enum class ColumnType { Unknown, Boolean, Integer, Float, Text, Date, Time, DateTime, Blob };

// A date, time or date-and-time as the day serial (days since 1899-12-30, the fraction the time).
struct DateTime {
  double serial = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Raw bytes of a binary column or parameter.
struct Blob {
  std::string bytes;
  friend bool operator==(const Blob&, const Blob&) = default;
};

// One value read from or bound to a statement.
class Value {
 public:
  using Storage = std::variant<std::monostate, std::int64_t, double, std::string, DateTime, Blob>;
  Value() = default;
  Value(std::nullptr_t) {}
  Value(int v) : FData(std::int64_t{v}) {}
  Value(std::int64_t v) : FData(v) {}
  Value(double v) : FData(v) {}
  Value(bool v) : FData(std::int64_t{v ? 1 : 0}) {}
  Value(const char* v) : FData(std::string(v)) {}
  Value(std::string_view v) : FData(std::string(v)) {}
  Value(std::string v) : FData(std::move(v)) {}
  Value(DateTime v) : FData(v) {}
  Value(Blob v) : FData(std::move(v)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(FData); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(FData); }
  bool IsDouble() const { return std::holds_alternative<double>(FData); }
  bool IsText() const { return std::holds_alternative<std::string>(FData); }
  bool IsDateTime() const { return std::holds_alternative<DateTime>(FData); }
  bool IsBlob() const { return std::holds_alternative<Blob>(FData); }

  // The value converted: numbers from text are parsed, dates give their serial, null gives 0 / "".
  std::int64_t AsInteger() const;
  double AsDouble() const;
  std::string AsText() const;
  const Storage& Data() const { return FData; }
  friend bool operator==(const Value&, const Value&) = default;

 private:
  Storage FData;
};

using Row = std::vector<Value>;

// Day serial <-> calendar. Seconds keep their fraction (microseconds survive a round trip).
double EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
struct CalendarTime {
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0;
  double second = 0;
  int microsecond = 0;  // the fraction of the second, rounded to microseconds
  int whole_second = 0;
};
CalendarTime DecodeDateTime(double serial);
// "YYYY-MM-DD HH:MM:SS[.ffffff]", the text form every engine accepts for a bound date-time.
std::string FormatIsoDateTime(double serial);
// Parses "YYYY-MM-DD[ HH:MM:SS[.f]]" or "HH:MM:SS[.f]" (a time gives a fraction of a day).
std::optional<double> ParseIsoDateTime(std::string_view text);

// What a result set says about one of its columns, and what the metadata says about a table's.
struct ColumnInfo {
  std::string name;
  ColumnType type = ColumnType::Unknown;
  std::string type_name;  // the engine's own type word ("VARCHAR", "int8", ...)
  std::int64_t size = 0;  // characters for text, bytes otherwise where the engine tells
  int precision = 0;
  int scale = 0;
  bool nullable = true;
};

struct TableInfo {
  std::string name;
  bool is_view = false;
};

struct IndexInfo {
  std::string name;
  std::vector<std::string> columns;  // in key order
  bool unique = false;
  bool primary = false;  // the index (or constraint) that backs the primary key
};

struct PrimaryKeyInfo {
  std::string name;  // empty where the engine gives the key no name
  std::vector<std::string> columns;
};

class Statement;

// Forward-only rows of one statement. Texts and blobs returned as views stay valid until the
// next call to Next(). Throws ExceptionDetail on a failed fetch or a cancelled statement.
class ResultSet {
 public:
  virtual ~ResultSet();
  virtual std::size_t ColumnCount() const = 0;
  virtual const ColumnInfo& Column(std::size_t index) const = 0;
  // Moves to the next row; false after the last one.
  virtual bool Next() = 0;
  virtual bool IsNull(std::size_t index) = 0;
  // Typed readers of the current row; each converts what it sensibly can (text to number, ...).
  virtual std::int64_t GetInteger(std::size_t index) = 0;
  virtual double GetDouble(std::size_t index) = 0;
  virtual std::string_view GetText(std::size_t index) = 0;
  virtual double GetDateTime(std::size_t index) = 0;
  virtual std::string_view GetBlob(std::size_t index) = 0;

  // The current row's value, typed by the column's type.
  Value GetValue(std::size_t index);
  // The position of a column by name (ASCII letters without regard to case); throws when absent.
  std::size_t ColumnIndex(std::string_view name) const;
  // Reads every remaining row into memory (only when the caller asks for it).
  std::vector<Row> FetchAll();

 private:
  friend class Session;
  // The statement the rows came from, when the result set owns it (Session::Query). Members go
  // after the derived object's own clean-up, so the rows close before their statement.
  std::unique_ptr<Statement> FOwnedStatement;
};

// A prepared statement, run as often as needed with positional parameters ("?" in the text).
class Statement {
 public:
  virtual ~Statement() = default;
  virtual std::size_t ParameterCount() const = 0;
  // Runs a statement without rows; gives the affected-row count (-1 when the engine cannot tell).
  virtual std::int64_t Execute(std::span<const Value> params = {}) = 0;
  // Runs a query. The result set borrows the statement: the statement must outlive it, and the
  // next Execute/Query ends it.
  virtual std::unique_ptr<ResultSet> Query(std::span<const Value> params = {}) = 0;
};

// Runs of prepared statements sent one after the other without waiting for each one's result,
// where the engine can (PostgreSQL's pipeline mode): few round trips for many statements. Runs
// keep their order; Flush waits for all queued runs and throws the first failure, the runs
// queued after a failed one not being run. A pipeline must be flushed (or destroyed) before any
// other statement runs on its session.
class Pipeline {
 public:
  virtual ~Pipeline() = default;
  // aStatement: prepared on the pipeline's session.
  virtual void Add(Statement& aStatement, std::span<const Value> params) = 0;
  virtual void Flush() = 0;
};

// Rows added in batches to one table by the engine's fastest path. Finish() must be called to
// send the last rows; a bulk insert that goes without Finish() discards what was not sent.
class BulkInserter {
 public:
  virtual ~BulkInserter() = default;
  virtual void Add(std::span<const Value> row) = 0;
  // Sends what remains, ends the bulk load's own transaction and gives the rows inserted.
  virtual std::int64_t Finish() = 0;
};

// One open connection to a database. Not thread-safe, except Cancel(). Rows stream from the
// server: finish or destroy a result set before running the next statement on the same session
// (PostgreSQL and MySQL refuse a statement while another one's rows are still coming).
class Session {
 public:
  virtual ~Session() = default;
  virtual Engine GetEngine() const = 0;

  virtual std::unique_ptr<Statement> Prepare(std::string_view sql) = 0;
  // Prepares and runs in one step; the result set owns its statement.
  std::int64_t Execute(std::string_view sql, std::span<const Value> params = {});
  std::int64_t Execute(std::string_view sql, std::initializer_list<Value> params);
  std::unique_ptr<ResultSet> Query(std::string_view sql, std::span<const Value> params = {});
  std::unique_ptr<ResultSet> Query(std::string_view sql, std::initializer_list<Value> params);

  // Explicit transactions; outside them every statement commits on its own. Commit throws
  // ExceptionDetail when the engine rolled the transaction back instead.
  virtual void StartTransaction() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual bool InTransaction() const = 0;

  // Metadata of the current database (or schema).
  virtual std::vector<TableInfo> ListTables() = 0;
  virtual std::vector<ColumnInfo> ListColumns(std::string_view table) = 0;
  virtual std::vector<IndexInfo> ListIndexes(std::string_view table) = 0;
  virtual PrimaryKeyInfo GetPrimaryKey(std::string_view table) = 0;

  // Whether the link to the server broke under the session (server restart, killed backend):
  // nothing more can run on it, and a new session is needed.
  virtual bool IsConnectionLost() const { return false; }

  // Asks the engine to stop the statement running on this session; callable from any thread.
  // The running call then throws QueryCancelled. Does nothing when no statement runs.
  virtual void Cancel() = 0;

  virtual std::unique_ptr<BulkInserter> StartBulkInsert(std::string_view table,
                                                        std::span<const std::string> columns) = 0;
  // Runs a query, without parameters, whose rows the caller reads to the end, by the engine's
  // fastest way of sending many rows (PostgreSQL: the query's COPY in the binary format, where
  // its columns' types allow it): the same rows, columns and values as Query gives. Elsewhere it
  // is Query.
  virtual std::unique_ptr<ResultSet> BulkQuery(std::string_view sql) { return Query(sql); }
  // A pipeline of this session's statements, or nullptr where the engine (or its client
  // library) has none: the statements then run one by one.
  virtual std::unique_ptr<Pipeline> StartPipeline() { return nullptr; }

 protected:
  // Ties a statement's life to a result set made from it.
  static std::unique_ptr<ResultSet> OwnStatement(std::unique_ptr<Statement> statement, std::unique_ptr<ResultSet> rows);
};

// How to reach a database.
struct ConnectionSpec {
  Engine engine = Engine::SQLite;
  // Firebird: a file path (embedded engine) or "host[/port]:path" (server); SQLite: a file path;
  // PostgreSQL / MySQL: the database name; ODBC: the full connection string.
  std::string database;
  std::string host;
  int port = 0;
  std::string user;
  std::string password;
  std::string charset;         // Firebird lc_ctype, MySQL connection character set
  int sql_dialect = 3;         // Firebird only
  // PostgreSQL only: the order ("DMY", "MDY" or "YMD") in which the server reads the day, month and
  // year of a date literal; empty leaves the server's own.
  std::string date_order;
  std::string client_library;  // overrides the client library's file name
  // SQLite only: whether a missing file is created empty. The driver layer's connections open an
  // existing database only, so that a mistyped path fails instead of showing an empty database.
  bool create_missing = true;
};

// Opens a session; throws ExceptionDetail (the database's own message as detail) when the client
// library is missing, the server cannot be reached or the login is refused.
std::unique_ptr<Session> OpenSession(const ConnectionSpec& spec);

// Creates a new Firebird database file (UTF8 default character set, the SQL dialect of the connection settings) and
// gives a session on it.
std::unique_ptr<Session> CreateFirebirdDatabase(const ConnectionSpec& spec, int page_size = 8192);

// The failure of a statement stopped by Cancel().
class QueryCancelled : public ExceptionDetail {
 public:
  using ExceptionDetail::ExceptionDetail;
};

// Rewrites "?" placeholders outside quotes and comments with `numbered(n)` (n from 1), for
// engines that number their parameters. Gives the count in `count`.
std::string TranslatePlaceholders(std::string_view sql, std::string_view prefix, std::size_t& count);

}  // namespace vantelo::backends
