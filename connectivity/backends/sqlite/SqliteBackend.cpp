// SQLite over libsqlite3. Date-times are stored as ISO texts; a number found in a date column is
// taken as a day serial. SQLite keeps any value in any column: a text read as a number or a date
// must read whole, as the typed engines' texts must, or the read fails.

#include <sqlite3.h>

#include <cmath>

#include "connectivity/backends/BackendSupport.h"
#include "core/Messages.h"

namespace vantelo::backends::detail {
namespace {

// The one list of library functions this backend calls. SqliteApi expands it twice, once to
// declare a member per function and once to load it, so a function added here is both declared and
// loaded, and one left out cannot be called through FApi.
#define VT_SQLITE_FUNCTIONS(X)                                                                                         \
  X(sqlite3_open_v2)                                                                                                   \
  X(sqlite3_close_v2) X(sqlite3_errmsg) X(sqlite3_prepare_v2) X(sqlite3_finalize) X(sqlite3_reset)                     \
      X(sqlite3_clear_bindings) X(sqlite3_bind_null) X(sqlite3_bind_int64) X(sqlite3_bind_double) X(sqlite3_bind_text) \
          X(sqlite3_bind_blob) X(sqlite3_bind_parameter_count) X(sqlite3_step) X(sqlite3_column_count)                 \
              X(sqlite3_column_name) X(sqlite3_column_decltype) X(sqlite3_column_type) X(sqlite3_column_int64)         \
                  X(sqlite3_column_double) X(sqlite3_column_text) X(sqlite3_column_blob) X(sqlite3_column_bytes)       \
                      X(sqlite3_changes64) X(sqlite3_interrupt) X(sqlite3_exec) X(sqlite3_busy_timeout)                \
                          X(sqlite3_get_autocommit) X(sqlite3_extended_result_codes) X(sqlite3_free)

// The function table that the session, its statements and their rows all hold by reference, so it
// must outlive every one of them.
struct SqliteApi {
  VT_SQLITE_FUNCTIONS(VT_DECLARE_SYMBOL)
  explicit SqliteApi(const ClientLibrary& library) { VT_SQLITE_FUNCTIONS(VT_LOAD_SYMBOL) }
};

class SqliteSession;

// The size a declared type gives in parentheses ("VARCHAR(40)"), 0 without one.
std::int64_t SizeInParentheses(std::string_view type_name) {
  // For "VARCHAR(40)" open is 7 and close is 10, so the two characters from position 8, "40", are
  // converted. A missing or reversed pair of parentheses gives 0.
  const auto open = type_name.find('('), close = type_name.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return 0;
  return TextToInteger(type_name.substr(open + 1, close - open - 1));
}

// Turns the connection's last error into an exception. The message must be read before another
// call on the same handle replaces it, hence the copy into a string first.
[[noreturn]] void Fail(const SqliteApi& api, sqlite3* db, int code) {
  const std::string message = api.sqlite3_errmsg(db);
  // The session switches extended result codes on, which carry detail above the low byte. Masking
  // with 0xff brings back the primary code, so an interrupted statement is reported as cancelled
  // and not as failed.
  if ((code & 0xff) == SQLITE_INTERRUPT) ThrowCancelled(message);
  ThrowStatementFailure(message);
}

// A forward-only cursor over a statement it borrows: SqliteStatement still owns FStmt, so it must
// outlive these rows, and running or binding it again moves the cursor under them.
class SqliteRows final : public ResultSet {
 public:
  SqliteRows(const SqliteApi& api, sqlite3* db, sqlite3_stmt* stmt) : FApi(api), FDb(db), FStmt(stmt) {
    const int count = FApi.sqlite3_column_count(FStmt);
    for (int i = 0; i < count; ++i) {
      ColumnInfo column;
      column.name = FApi.sqlite3_column_name(FStmt, i);
      // SQLite gives a declared type only for a result column that comes straight from a table
      // column. For an expression such as count(*) it returns null, and the type waits for the
      // first row.
      if (const char* declared = FApi.sqlite3_column_decltype(FStmt, i)) {
        column.type_name = declared;
        column.type = TypeFromName(declared);
        if (column.type == ColumnType::Text) column.size = SizeInParentheses(column.type_name);
      }
      FColumns.push_back(std::move(column));
    }
  }
  // Resetting, not finalizing, ends the read and releases its locks while leaving the statement
  // ready for another run.
  ~SqliteRows() override { FApi.sqlite3_reset(FStmt); }

  std::size_t ColumnCount() const override { return FColumns.size(); }
  const ColumnInfo& Column(std::size_t index) const override { return FColumns.at(index); }

  bool Next() override {
    // Stepping a finished statement again would restart it from the first row, so the end, or a
    // failure, is remembered and later calls just return false.
    if (FDone) return false;
    const int rc = FApi.sqlite3_step(FStmt);
    if (rc == SQLITE_ROW) {
      // Storage classes can be read only while a row is current, so column types of expressions
      // are settled after the first successful step and not in the constructor.
      if (!FTyped) TypeExpressions();
      return true;
    }
    FDone = true;
    if (rc == SQLITE_DONE) return false;
    Fail(FApi, FDb, rc);
  }
  bool IsNull(std::size_t i) override { return FApi.sqlite3_column_type(FStmt, static_cast<int>(i)) == SQLITE_NULL; }
  // SQLite's own conversion reads "abc" as 0 and "12abc" as 12: a stored text must read whole.
  std::int64_t GetInteger(std::size_t i) override {
    if (IsStoredText(i)) return TextToInteger(GetText(i));
    // Reached for numbers, blobs and NULL. NULL comes back as 0, so callers tell it apart with
    // IsNull, and a stored 2.9 is cut to 2.
    return FApi.sqlite3_column_int64(FStmt, static_cast<int>(i));
  }
  double GetDouble(std::size_t i) override {
    if (IsStoredText(i)) return TextToDouble(GetText(i));
    return FApi.sqlite3_column_double(FStmt, static_cast<int>(i));
  }
  // The view points into memory SQLite owns and lasts at most until the next step, reset or
  // finalize, so a caller that keeps the text must copy it. NULL gives an empty view, as an empty
  // text does.
  std::string_view GetText(std::size_t i) override {
    const int col = static_cast<int>(i);
    const auto* text = FApi.sqlite3_column_text(FStmt, col);
    if (!text) return {};
    // The byte count is asked after sqlite3_column_text, because that call may convert the value
    // to UTF-8 and change its length.
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(FApi.sqlite3_column_bytes(FStmt, col))};
  }
  // Date-times are stored as ISO texts; a number is taken as a day serial.
  double GetDateTime(std::size_t i) override {
    if (IsStoredText(i)) return TextToDateTime(GetText(i));
    return FApi.sqlite3_column_double(FStmt, static_cast<int>(i));
  }
  std::string_view GetBlob(std::size_t i) override {
    const int col = static_cast<int>(i);
    const void* data = FApi.sqlite3_column_blob(FStmt, col);
    // SQLite returns a null pointer for a zero-length blob as well as for NULL. Both become an
    // empty view, and only IsNull separates them.
    if (!data) return {};
    return {static_cast<const char*>(data), static_cast<std::size_t>(FApi.sqlite3_column_bytes(FStmt, col))};
  }

 private:
  bool IsStoredText(std::size_t i) { return FApi.sqlite3_column_type(FStmt, static_cast<int>(i)) == SQLITE_TEXT; }

  // Expressions have no declared type: the first row's storage class gives one.
  void TypeExpressions() {
    // Set before looking at the row, so this runs once per result. A column that is NULL in the
    // first row keeps the type Unknown even if later rows hold values.
    FTyped = true;
    for (std::size_t i = 0; i < FColumns.size(); ++i) {
      // A declared type that TypeFromName already recognised is kept, whatever class the first
      // value has.
      if (FColumns[i].type != ColumnType::Unknown) continue;
      switch (FApi.sqlite3_column_type(FStmt, static_cast<int>(i))) {
        case SQLITE_INTEGER: FColumns[i].type = ColumnType::Integer; break;
        case SQLITE_FLOAT: FColumns[i].type = ColumnType::Float; break;
        case SQLITE_BLOB: FColumns[i].type = ColumnType::Blob; break;
        case SQLITE_TEXT: FColumns[i].type = ColumnType::Text; break;
        default: break;
      }
    }
  }

  const SqliteApi& FApi;
  sqlite3* FDb;
  sqlite3_stmt* FStmt;
  std::vector<ColumnInfo> FColumns;
  bool FDone = false;
  bool FTyped = false;
};

// Owns one prepared statement that can be run repeatedly with new parameters. FStmt stays null
// when the text holds no SQL, such as a lone comment, and the methods that use it have to allow
// for that.
class SqliteStatement final : public Statement {
 public:
  SqliteStatement(const SqliteApi& api, sqlite3* db, std::string_view sql) : FApi(api), FDb(db) {
    const char* tail = nullptr;
    const int rc = FApi.sqlite3_prepare_v2(FDb, sql.data(), static_cast<int>(sql.size()), &FStmt, &tail);
    if (rc != SQLITE_OK) {
      // A constructor that throws never reaches its destructor, so the handle has to be released
      // here. Finalizing a null handle does nothing.
      FApi.sqlite3_finalize(FStmt);
      Fail(FApi, FDb, rc);
    }
    // SQLite prepares the first statement of a text and ignores the rest: a second statement would
    // be dropped without a word. Only blanks, comments and semicolons may follow.
    if (tail &&
        HoldsAnotherStatement(std::string_view(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail)))) {
      FApi.sqlite3_finalize(FStmt);
      throw ExceptionDetail(Msg(strrs_PlusieursInstructions), std::string(sql));
    }
  }
  ~SqliteStatement() override { FApi.sqlite3_finalize(FStmt); }

  std::size_t ParameterCount() const override {
    // SQLite reports the highest parameter number, not how many markers appear: a text using only
    // ?3 counts 3.
    return FStmt ? static_cast<std::size_t>(FApi.sqlite3_bind_parameter_count(FStmt)) : 0;
  }

  std::int64_t Execute(std::span<const Value> params) override {
    if (!FStmt) return 0;  // an empty text or a comment
    Bind(params);
    int rc;
    // Rows are stepped through and dropped, so a statement that returns some still runs to its
    // end.
    while ((rc = FApi.sqlite3_step(FStmt)) == SQLITE_ROW) {}
    // The reset comes before the check so that a failed run also leaves the statement idle. The
    // connection keeps the error of the failed step for Fail to read.
    FApi.sqlite3_reset(FStmt);
    if (rc != SQLITE_DONE) Fail(FApi, FDb, rc);
    // A statement with result columns, a SELECT or one with RETURNING, has no change count to give
    // and answers -1.
    return FApi.sqlite3_column_count(FStmt) == 0 ? FApi.sqlite3_changes64(FDb) : -1;
  }

  std::unique_ptr<ResultSet> Query(std::span<const Value> params) override {
    if (!FStmt) ThrowStatementFailure("empty statement");
    Bind(params);
    // Nothing has been executed yet: the first Next takes the first step, so errors found while
    // running surface there and not here.
    return std::make_unique<SqliteRows>(FApi, FDb, FStmt);
  }

  void Bind(std::span<const Value> params) {
    // SQLite refuses to bind on a statement in mid-run, so the reset comes first. A reset keeps
    // the old values, which is why they are cleared separately.
    FApi.sqlite3_reset(FStmt);
    FApi.sqlite3_clear_bindings(FStmt);
    // SQLite would treat a parameter left unbound as NULL without complaint, so the count must
    // match exactly before anything is bound.
    if (params.size() != ParameterCount())
      ThrowStatementFailure("parameter count " + std::to_string(params.size()) + " instead of " +
                            std::to_string(ParameterCount()));
    for (std::size_t i = 0; i < params.size(); ++i) {
      // SQLite numbers parameters from 1: params[0] goes to slot 1.
      const int slot = static_cast<int>(i + 1);
      int rc = SQLITE_OK;
      const Value& v = params[i];
      if (v.IsNull()) {
        rc = FApi.sqlite3_bind_null(FStmt, slot);
      } else if (v.IsInteger()) {
        rc = FApi.sqlite3_bind_int64(FStmt, slot, v.AsInteger());
      } else if (v.IsDouble()) {
        rc = FApi.sqlite3_bind_double(FStmt, slot, v.AsDouble());
      } else if (v.IsBlob()) {
        const std::string& bytes = std::get<Blob>(v.Data()).bytes;
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's values need not live
        // until the statement runs. An empty std::string still has a non-null data pointer, so an
        // empty blob is not stored as NULL.
        rc = FApi.sqlite3_bind_blob(FStmt, slot, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      } else {
        // Any remaining kind of value is bound as its text. This string dies at the end of the
        // branch, so SQLite must copy it.
        const std::string text = v.AsText();
        rc = FApi.sqlite3_bind_text(FStmt, slot, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
      if (rc != SQLITE_OK) Fail(FApi, FDb, rc);
    }
  }

 private:
  // Whether the rest of a text holds SQL of its own: SQLite prepares it to nothing when it holds
  // only blanks, comments and semicolons.
  bool HoldsAnotherStatement(std::string_view rest) const {
    while (!rest.empty()) {
      sqlite3_stmt* next = nullptr;
      const char* tail = nullptr;
      const int rc = FApi.sqlite3_prepare_v2(FDb, rest.data(), static_cast<int>(rest.size()), &next, &tail);
      FApi.sqlite3_finalize(next);
      // A rest that does not compile also counts as another statement, since it is more than
      // blanks and comments. The probe is finalized first, so nothing found here is ever run.
      if (rc != SQLITE_OK || next) return true;
      // Without progress the loop would prepare the same text forever.
      if (!tail || tail == rest.data()) return false;
      rest.remove_prefix(static_cast<std::size_t>(tail - rest.data()));
    }
    return false;
  }

  const SqliteApi& FApi;
  sqlite3* FDb;
  sqlite3_stmt* FStmt = nullptr;
};

// Owns the connection handle. Statements made by Prepare borrow it, and the catalog methods read
// SQLite's own tables through ordinary queries.
class SqliteSession final : public Session {
 public:
  SqliteSession(const SqliteApi& api, const ConnectionSpec& spec) : FApi(api) {
    // Without the create flag a missing file is an error instead of a new empty database. The URI
    // flag lets the name be a "file:" URI.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | (spec.create_missing ? SQLITE_OPEN_CREATE : 0);
    const int rc = FApi.sqlite3_open_v2(spec.database.c_str(), &FDb, flags, nullptr);
    if (rc != SQLITE_OK) {
      // SQLite normally hands back a handle even when opening fails, and it carries the message.
      // It is null only when there was no memory for it. The text is copied before the close that
      // frees it.
      const std::string message = FDb ? FApi.sqlite3_errmsg(FDb) : "out of memory";
      FApi.sqlite3_close_v2(FDb);
      ThrowConnectFailure(spec.database, message);
    }
    FApi.sqlite3_extended_result_codes(FDb, 1);
    // A locked database is retried for up to 5000 milliseconds before the call fails as busy.
    FApi.sqlite3_busy_timeout(FDb, 5000);
    // Large sorts (a source ordered on a key, an index made on a full table) sort their runs on
    // worker threads while the statement goes on reading; small ones never start a thread. Only
    // a speed setting: a library that refuses it sorts on one thread as before.
    FApi.sqlite3_exec(FDb, "PRAGMA threads = 4", nullptr, nullptr, nullptr);
  }
  // If statements are still alive, sqlite3_close_v2 puts off the real close until the last of them
  // is finalized.
  ~SqliteSession() override { FApi.sqlite3_close_v2(FDb); }

  Engine GetEngine() const override { return Engine::SQLite; }
  std::unique_ptr<Statement> Prepare(std::string_view sql) override {
    return std::make_unique<SqliteStatement>(FApi, FDb, sql);
  }
  void StartTransaction() override { Run("BEGIN"); }
  void Commit() override { Run("COMMIT"); }
  void Rollback() override { Run("ROLLBACK"); }
  // Autocommit is off exactly while a transaction is open. Asking SQLite, and keeping no flag,
  // stays right when SQLite itself rolls back after an error.
  bool InTransaction() const override { return FApi.sqlite3_get_autocommit(FDb) == 0; }

  std::vector<TableInfo> ListTables() override {
    // An underscore is a wildcard in LIKE, so it is escaped: "sqlite_sequence" is hidden, while a
    // user's table "sqlite2data" is still listed.
    auto rows = Query(
        "SELECT name, type FROM sqlite_master WHERE type IN ('table','view') AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\' ORDER BY name");
    return ReadTables(*rows, 0, 1, "view");
  }

  std::vector<ColumnInfo> ListColumns(std::string_view table) override {
    std::vector<ColumnInfo> columns;
    auto rows = Query("SELECT name, type, \"notnull\" FROM pragma_table_info(?) ORDER BY cid", {Value(table)});
    while (rows->Next()) {
      ColumnInfo column;
      column.name = rows->GetText(0);
      column.type_name = rows->GetText(1);
      column.type = TypeFromName(column.type_name);
      column.nullable = rows->GetInteger(2) == 0;
      column.size = SizeInParentheses(column.type_name);
      columns.push_back(std::move(column));
    }
    return columns;
  }

  std::vector<IndexInfo> ListIndexes(std::string_view table) override {
    std::vector<IndexInfo> indexes;
    {
      auto rows = Query("SELECT name, \"unique\", origin FROM pragma_index_list(?) ORDER BY name", {Value(table)});
      while (rows->Next()) {
        IndexInfo index;
        index.name = rows->GetText(0);
        index.unique = rows->GetInteger(1) != 0;
        // Origin "pk" marks an index SQLite made for a PRIMARY KEY clause.
        index.primary = rows->GetText(2) == "pk";
        indexes.push_back(std::move(index));
      }
    }
    for (IndexInfo& index : indexes) {
      // Runs once per index, after the block above has closed the list's own rows. SQLite gives no
      // name for an indexed expression, so that position holds an empty text.
      auto rows = Query("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {Value(index.name)});
      while (rows->Next()) index.columns.emplace_back(rows->GetText(0));
    }
    return indexes;
  }

  PrimaryKeyInfo GetPrimaryKey(std::string_view table) override {
    PrimaryKeyInfo key;
    // pk is 0 outside the key and otherwise the position within it: PRIMARY KEY(b, a) gives b then
    // a, whatever the table's column order. It also finds an INTEGER PRIMARY KEY, which has no
    // index of its own.
    auto rows = Query("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk", {Value(table)});
    while (rows->Next()) key.columns.emplace_back(rows->GetText(0));
    return key;
  }

  // May be called from another thread while a statement runs. The step under way then returns
  // SQLITE_INTERRUPT, which Fail turns into a cancellation.
  void Cancel() override { FApi.sqlite3_interrupt(FDb); }

  std::unique_ptr<BulkInserter> StartBulkInsert(std::string_view table, std::span<const std::string> columns) override {
    return MakePreparedBulk(*this, Prepare(BuildInsert(table, columns)));
  }

 private:
  void Run(const char* sql) {
    char* error = nullptr;
    const int rc = FApi.sqlite3_exec(FDb, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
      // The error text is allocated by SQLite, so it is copied and then released with
      // sqlite3_free, which accepts null.
      std::string message = error ? error : FApi.sqlite3_errmsg(FDb);
      FApi.sqlite3_free(error);
      ThrowStatementFailure(message);
    }
  }

  const SqliteApi& FApi;
  sqlite3* FDb = nullptr;
};

}  // namespace

std::unique_ptr<Session> OpenSqlite(const ConnectionSpec& spec) {
  const auto& api = LoadApi<SqliteApi>(spec.client_library, {"libsqlite3.so.0", "libsqlite3.so"});
  return std::make_unique<SqliteSession>(api, spec);
}

}  // namespace vantelo::backends::detail
