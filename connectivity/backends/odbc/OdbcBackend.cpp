// ODBC over unixODBC, with DSN-less connection strings. Each fetched row is read whole, column by
// column in order (the one order every driver allows), into typed cells.

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "connectivity/backends/BackendSupport.h"
#include "connectivity/drivers/ChaineConnexionADO.h"

namespace vantelo::backends::detail {
namespace {

// Runs SQL and catalogue requests through ODBC entry points loaded at run time. A session owns the
// environment and connection handles, a statement owns one statement handle, and a result set
// borrows that handle, so rows must go before their statement and statements before their session.
// Run binds the parameters, registers the handle for cancelling and executes; the rows then
// describe the columns, fill one cell per column at a fetch, and convert from the cells when a
// value is asked for. One ActiveStatement, shared by a session with its statements and rows, is
// what links Cancel to the running call.
#define VT_ODBC_FUNCTIONS(X)                                                                                       \
  X(SQLAllocHandle)                                                                                                \
  X(SQLFreeHandle) X(SQLSetEnvAttr) X(SQLDriverConnect) X(SQLDisconnect) X(SQLGetDiagRec) X(SQLPrepare)            \
      X(SQLNumParams) X(SQLBindParameter) X(SQLExecute) X(SQLNumResultCols) X(SQLDescribeCol) X(SQLFetch)          \
          X(SQLGetData) X(SQLRowCount) X(SQLFreeStmt) X(SQLCancel) X(SQLSetConnectAttr) X(SQLEndTran) X(SQLTables) \
              X(SQLColumns) X(SQLStatistics) X(SQLPrimaryKeys) X(SQLGetConnectAttr) X(SQLMoreResults) X(SQLGetInfo)

// The function list is expanded twice, once to declare the members and once to load them, so a new
// entry point needs adding only to the list.
struct OdbcApi {
  VT_ODBC_FUNCTIONS(VT_DECLARE_SYMBOL)
  explicit OdbcApi(const ClientLibrary& library) { VT_ODBC_FUNCTIONS(VT_LOAD_SYMBOL) }
};

// SQL_SUCCESS_WITH_INFO counts as success, as for a value that came truncated. SQL_NO_DATA does
// not, so callers for which it is a normal outcome test for it themselves.
bool Ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// The diagnostic records of a handle, and whether one says the operation was cancelled.
std::string Diagnostics(const OdbcApi& api, SQLSMALLINT type, SQLHANDLE handle, bool* cancelled = nullptr) {
  std::string out;
  // Records are numbered from 1, and the loop stops at the first number that has none. A message
  // too long for the buffer arrives cut with SQL_SUCCESS_WITH_INFO, so it is kept and the loop
  // goes on.
  for (SQLSMALLINT record = 1;; ++record) {
    SQLCHAR state[8] = {};
    SQLINTEGER native = 0;
    SQLCHAR message[1024] = {};
    SQLSMALLINT length = 0;
    if (!Ok(api.SQLGetDiagRec(type, handle, record, state, &native, message, sizeof message, &length))) break;
    // The flag is only ever raised here, so a true value passed in by the caller survives when no
    // record has this state.
    if (cancelled && std::strcmp(reinterpret_cast<char*>(state), "HY008") == 0) *cancelled = true;
    if (!out.empty()) out += "\n";
    out += reinterpret_cast<char*>(state);
    out += ": ";
    out += reinterpret_cast<char*>(message);
  }
  return out.empty() ? "ODBC error" : out;
}

// A failure counts as cancelled on either of two signs: the caller knows that Cancel() reached the
// handle, or a diagnostic record says so.
[[noreturn]] void FailStmt(const OdbcApi& api, SQLHSTMT stmt, bool cancelled = false) {
  const std::string text = Diagnostics(api, SQL_HANDLE_STMT, stmt, &cancelled);
  if (cancelled) ThrowCancelled(text);
  ThrowStatementFailure(text);
}

ColumnType TypeOfSql(SQLSMALLINT type) {
  switch (type) {
    case SQL_BIT: return ColumnType::Boolean;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT: return ColumnType::Integer;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_NUMERIC:
    // Exact decimals are classed as Float, so ReadCell fetches them as doubles and keeps about 15
    // significant digits.
    case SQL_DECIMAL: return ColumnType::Float;
    case SQL_TYPE_DATE:
    // Both the newer SQL_TYPE_ codes and the older date and time codes are accepted, since a
    // driver may report either.
    case SQL_DATE: return ColumnType::Date;
    case SQL_TYPE_TIME:
    case SQL_TIME: return ColumnType::Time;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP: return ColumnType::DateTime;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: return ColumnType::Blob;
    // Character types land here, and so does a type not named above; its values are then fetched
    // as character data.
    default: return ColumnType::Text;
  }
}

class OdbcSession;

// Registers the statement handle that Cancel() must reach while a call runs on it.
class ActiveStatement {
 public:
  void Set(SQLHSTMT stmt) {
    std::lock_guard lock(FMutex);
    FStmt = stmt;
    // A new run starts without the mark of an earlier cancel, which would otherwise make an
    // ordinary failure look like a cancel.
    FCancelled = false;
  }
  // Whether Cancel() reached the statement: drivers word the resulting failure each their own way.
  bool WasCancelled(SQLHSTMT stmt) {
    std::lock_guard lock(FMutex);
    // The handle is compared too, so after Clear() the answer is false even if the flag is still
    // up. Ask before clearing.
    return FCancelled && FStmt == stmt;
  }
  void Clear(SQLHSTMT stmt) {
    std::lock_guard lock(FMutex);
    // Only the registered handle is removed: an older statement being destroyed must not
    // unregister one that started running after it.
    if (FStmt == stmt) FStmt = SQL_NULL_HSTMT;
  }
  // Meant to be called from another thread than the one running the statement. The lock is held
  // during SQLCancel, and the destructors call Clear() before they close or free the handle, so
  // the handle cannot be freed while it is being cancelled.
  void Cancel(const OdbcApi& api) {
    std::lock_guard lock(FMutex);
    if (FStmt != SQL_NULL_HSTMT && Ok(api.SQLCancel(FStmt))) FCancelled = true;
  }

 private:
  std::mutex FMutex;
  bool FCancelled = false;
  SQLHSTMT FStmt = SQL_NULL_HSTMT;
};

// Reads the open cursor of a statement handle it does not own. Running the statement again closes
// that cursor, so one statement serves one result set at a time.
class OdbcRows final : public ResultSet {
 public:
  // aIsTexteSeul: the engine keeps any value in any column (SQLite); its driver converts a text
  // that is no number to 0, so values are read as texts and must read whole.
  OdbcRows(const OdbcApi& api, SQLHSTMT stmt, ActiveStatement& active, bool aIsTexteSeul)
      : FApi(api), FStmt(stmt), FActive(active), FIsTexteSeul(aIsTexteSeul) {
    SQLSMALLINT count = 0;
    if (!Ok(FApi.SQLNumResultCols(FStmt, &count))) FailStmt(FApi, FStmt);
    // ODBC columns count from 1, while FColumns and FCells count from 0; ReadCell adds the 1 back.
    for (SQLSMALLINT i = 1; i <= count; ++i) {
      SQLCHAR name[256] = {};
      SQLSMALLINT name_length = 0, type = 0, digits = 0, nullable = 0;
      SQLULEN size = 0;
      if (!Ok(FApi.SQLDescribeCol(FStmt, i, name, sizeof name, &name_length, &type, &size, &digits, &nullable)))
        FailStmt(FApi, FStmt);
      ColumnInfo c;
      c.name = reinterpret_cast<char*>(name);
      c.type = TypeOfSql(type);
      // The type name is the SQL type code in digits, for example "4" for SQL_INTEGER;
      // ListColumns, by contrast, gives the name the driver reports.
      c.type_name = std::to_string(type);
      c.size = c.type == ColumnType::Text ? static_cast<std::int64_t>(size) : 0;
      c.scale = digits;
      c.nullable = nullable != SQL_NO_NULLS;
      FColumns.push_back(std::move(c));
    }
    FCells.resize(FColumns.size());
  }
  // The handle is unregistered first, so a late Cancel() finds nothing to act on. SQL_CLOSE drops
  // the cursor but keeps the prepared text, so the statement can run again.
  ~OdbcRows() override {
    FActive.Clear(FStmt);
    FApi.SQLFreeStmt(FStmt, SQL_CLOSE);
  }

  std::size_t ColumnCount() const override { return FColumns.size(); }
  const ColumnInfo& Column(std::size_t index) const override { return FColumns.at(index); }

  bool Next() override {
    // Once the end or a failure has been met, further calls return false without fetching from the
    // driver again.
    if (FDone) return false;
    const SQLRETURN rc = FApi.SQLFetch(FStmt);
    if (rc == SQL_NO_DATA) {
      FDone = true;
      FActive.Clear(FStmt);
      return false;
    }
    if (!Ok(rc)) {
      FDone = true;
      // The handle is still registered at this point, which WasCancelled needs; the destructor
      // clears it later.
      FailStmt(FApi, FStmt, FActive.WasCancelled(FStmt));
    }
    for (std::size_t i = 0; i < FCells.size(); ++i) ReadCell(i);
    return true;
  }

  // Cells start out null and are filled by Next(), so values are meaningful only after it has
  // returned true.
  bool IsNull(std::size_t i) override { return FCells[i].is_null; }
  std::int64_t GetInteger(std::size_t i) override {
    const Cell& c = FCells[i];
    // The switch is on how the cell is held, not on the column's declared type: with FIsTexteSeul
    // an integer column holds a text, which is parsed here.
    switch (c.kind) {
      case Kind::Integer: return c.integer;
      case Kind::Real: return DoubleToInteger(c.real, FormatDouble(c.real));
      default: return TextToInteger(c.text);
    }
  }
  double GetDouble(std::size_t i) override {
    const Cell& c = FCells[i];
    switch (c.kind) {
      case Kind::Integer: return static_cast<double>(c.integer);
      case Kind::Real: return c.real;
      default: return TextToDouble(c.text);
    }
  }
  std::string_view GetText(std::size_t i) override {
    // For numbers and dates c.text serves as a scratch buffer for the returned view. The view
    // therefore lasts no longer than the next GetText on the same column or the next fetched row.
    Cell& c = FCells[i];
    if (c.is_null) return {};
    switch (c.kind) {
      case Kind::Integer: c.text = std::to_string(c.integer); break;
      case Kind::Real:
        // A Real cell may be a number or a date serial; only the column's type tells which, so it
        // decides the format.
        c.text = FColumns[i].type == ColumnType::Float ? FormatDoubleText(c.real) : FormatIsoDateTime(c.real);
        break;
      default: break;
    }
    return c.text;
  }
  double GetDateTime(std::size_t i) override {
    const Cell& c = FCells[i];
    switch (c.kind) {
      // A whole number is taken as a day serial, so 36526 stands for 2000-01-01 at midnight.
      case Kind::Integer: return static_cast<double>(c.integer);
      case Kind::Real: return c.real;
      default: return TextToDateTime(c.text);
    }
  }
  std::string_view GetBlob(std::size_t i) override { return FCells[i].is_null ? std::string_view() : FCells[i].text; }

 private:
  enum class Kind { Integer, Real, Text };
  struct Cell {
    Kind kind = Kind::Text;
    bool is_null = true;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
  };

  void ReadCell(std::size_t i) {
    Cell& c = FCells[i];
    const auto col = static_cast<SQLUSMALLINT>(i + 1);
    SQLLEN indicator = 0;
    SQLRETURN rc;
    // Blobs stay binary even when the other columns are read as texts. FColumns keeps the declared
    // type either way, so callers still see the column as the driver described it.
    const ColumnType type = FIsTexteSeul && FColumns[i].type != ColumnType::Blob ? ColumnType::Text : FColumns[i].type;
    switch (type) {
      case ColumnType::Boolean:
      case ColumnType::Integer:
        c.kind = Kind::Integer;
        // Booleans share the 64-bit integer path and are stored as 0 or 1. A buffer length of 0 is
        // fine for a fixed-size C type, because the driver goes by the type.
        rc = FApi.SQLGetData(FStmt, col, SQL_C_SBIGINT, &c.integer, 0, &indicator);
        break;
      case ColumnType::Float:
        c.kind = Kind::Real;
        rc = FApi.SQLGetData(FStmt, col, SQL_C_DOUBLE, &c.real, 0, &indicator);
        break;
      case ColumnType::Date:
      case ColumnType::Time:
      case ColumnType::DateTime: {
        c.kind = Kind::Real;
        SQL_TIMESTAMP_STRUCT ts{};
        // Times are fetched in their own structure, which has no date part, and become a fraction
        // of a day: 18:00:00 gives 64800 / 86400 = 0.75. The break leaves the outer switch,
        // skipping the timestamp read.
        if (FColumns[i].type == ColumnType::Time) {
          SQL_TIME_STRUCT t{};
          rc = FApi.SQLGetData(FStmt, col, SQL_C_TYPE_TIME, &t, sizeof t, &indicator);
          c.real = (t.hour * 3600.0 + t.minute * 60.0 + t.second) / 86400.0;
          break;
        }
        rc = FApi.SQLGetData(FStmt, col, SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &indicator);
        // The fraction field counts nanoseconds, so 500000000 adds 0.5 to the seconds.
        c.real = EncodeDateTime(ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second + ts.fraction / 1e9);
        break;
      }
      default: {
        c.kind = Kind::Text;
        rc = ReadLong(col, FColumns[i].type == ColumnType::Blob ? SQL_C_BINARY : SQL_C_CHAR, c.text, indicator);
        break;
      }
    }
    if (!Ok(rc)) FailStmt(FApi, FStmt);
    // The null mark comes from the indicator alone, so a zero or an empty text stays distinct from
    // null.
    c.is_null = indicator == SQL_NULL_DATA;
  }

  // Texts and blobs come in pieces; a text piece ends with a terminating zero that is not data.
  SQLRETURN ReadLong(SQLUSMALLINT col, SQLSMALLINT c_type, std::string& out, SQLLEN& indicator) {
    out.clear();
    char buffer[8192];
    const std::size_t terminator = c_type == SQL_C_CHAR ? 1 : 0;
    for (;;) {
      // At each call the indicator holds the length still left before that call, not the size of
      // the piece. A text of 20000 characters reports 20000, then 11809, then 3618, and is
      // appended as 8191 + 8191 + 3618.
      const SQLRETURN rc = FApi.SQLGetData(FStmt, col, c_type, buffer, sizeof buffer, &indicator);
      // The driver has already handed over the last piece, so what has been gathered is the whole
      // value and the read counts as a success.
      if (rc == SQL_NO_DATA) return SQL_SUCCESS;
      if (!Ok(rc)) return rc;
      // The text was cleared at the start, so a null leaves it empty; ReadCell sets the null mark
      // from the same indicator.
      if (indicator == SQL_NULL_DATA) return rc;
      // The terminator takes one byte of the buffer: a text of 8191 characters fits in one piece,
      // one of 8192 does not, while a blob of 8192 bytes does.
      const bool more = indicator == SQL_NO_TOTAL || static_cast<std::size_t>(indicator) + terminator > sizeof buffer;
      if (more && rc == SQL_SUCCESS_WITH_INFO) {
        // The buffer is full at this point, so its size less the terminator is what was received;
        // the indicator would count the rest of the value as well.
        out.append(buffer, sizeof buffer - terminator);
        continue;
      }
      out.append(buffer, static_cast<std::size_t>(indicator));
      return SQL_SUCCESS;
    }
  }

  const OdbcApi& FApi;
  SQLHSTMT FStmt;
  ActiveStatement& FActive;
  std::vector<ColumnInfo> FColumns;
  std::vector<Cell> FCells;
  bool FDone = false;
  bool FIsTexteSeul;
};

class OdbcStatement final : public Statement {
 public:
  OdbcStatement(const OdbcApi& api, SQLHDBC dbc, ActiveStatement& active, std::string_view sql, bool aIsTexteSeul)
      : FApi(api), FActive(active), FIsTexteSeul(aIsTexteSeul) {
    if (!Ok(FApi.SQLAllocHandle(SQL_HANDLE_STMT, dbc, &FStmt)))
      ThrowStatementFailure(Diagnostics(FApi, SQL_HANDLE_DBC, dbc));
    // The length is passed because a string_view need not end with a zero. An empty text skips the
    // prepare: such a statement only provides a handle for a catalogue function.
    if (!sql.empty() && !Ok(FApi.SQLPrepare(FStmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.data())),
                                            static_cast<SQLINTEGER>(sql.size())))) {
      // The message is read before the handle is freed, as its diagnostic records go with it. The
      // handle is freed by hand because a constructor that throws gets no destructor call.
      const std::string text = Diagnostics(FApi, SQL_HANDLE_STMT, FStmt);
      FApi.SQLFreeHandle(SQL_HANDLE_STMT, FStmt);
      ThrowStatementFailure(text);
    }
    SQLSMALLINT count = 0;
    // Where the driver cannot tell the number, it stays 0, and Run then accepts no parameters.
    if (!sql.empty() && Ok(FApi.SQLNumParams(FStmt, &count))) FParamCount = static_cast<std::size_t>(count);
  }
  ~OdbcStatement() override {
    FActive.Clear(FStmt);
    FApi.SQLFreeHandle(SQL_HANDLE_STMT, FStmt);
  }

  std::size_t ParameterCount() const override { return FParamCount; }

  // Returns the affected row count only for a statement without result columns; one that gives
  // rows returns -1. The count is read before the cursor is closed, and the handle is free for
  // another run afterwards.
  std::int64_t Execute(std::span<const Value> params) override {
    Run(params);
    SQLLEN affected = -1;
    SQLSMALLINT columns = 0;
    FApi.SQLNumResultCols(FStmt, &columns);
    if (columns == 0) FApi.SQLRowCount(FStmt, &affected);
    FApi.SQLFreeStmt(FStmt, SQL_CLOSE);
    FActive.Clear(FStmt);
    return columns == 0 ? static_cast<std::int64_t>(affected) : -1;
  }

  std::unique_ptr<ResultSet> Query(std::span<const Value> params) override {
    // Run leaves the handle registered, so Cancel() can also stop the fetches; the rows unregister
    // it at the end of the data or when destroyed.
    Run(params);
    return std::make_unique<OdbcRows>(FApi, FStmt, FActive, FIsTexteSeul);
  }

  // Catalogue functions run on this handle instead of a prepared text.
  template <typename Call>
  std::unique_ptr<ResultSet> Catalogue(Call call) {
    FApi.SQLFreeStmt(FStmt, SQL_CLOSE);
    if (!Ok(call(FStmt))) FailStmt(FApi, FStmt);
    return std::make_unique<OdbcRows>(FApi, FStmt, FActive, FIsTexteSeul);
  }

 private:
  void Run(std::span<const Value> params) {
    if (params.size() != FParamCount)
      ThrowStatementFailure("parameter count " + std::to_string(params.size()) + " instead of " +
                            std::to_string(FParamCount));
    FApi.SQLFreeStmt(FStmt, SQL_CLOSE);
    // The driver still holds the addresses bound by the previous run. They are dropped before
    // FCells is replaced, which would leave them pointing at dead values.
    FApi.SQLFreeStmt(FStmt, SQL_RESET_PARAMS);
    // SQLBindParameter stores addresses that are read only at SQLExecute. The cells are therefore
    // created in full first and the vector must not grow or move until the call is over.
    FCells.assign(params.size(), {});
    for (std::size_t i = 0; i < params.size(); ++i) {
      const Value& v = params[i];
      Param& p = FCells[i];
      const auto slot = static_cast<SQLUSMALLINT>(i + 1);
      SQLRETURN rc;
      if (v.IsNull()) {
        // The indicator marks the null, so no data pointer is needed. The declared type is a
        // one-character VARCHAR, as a null Value carries no type of its own.
        p.indicator = SQL_NULL_DATA;
        rc = FApi.SQLBindParameter(FStmt, slot, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0,
                                   &p.indicator);
      } else if (v.IsInteger()) {
        p.integer = v.AsInteger();
        rc = FApi.SQLBindParameter(FStmt, slot, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &p.integer, 0,
                                   nullptr);
      } else if (v.IsDouble()) {
        p.real = v.AsDouble();
        rc = FApi.SQLBindParameter(FStmt, slot, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &p.real, 0, nullptr);
      } else if (v.IsDateTime()) {
        const CalendarTime t = DecodeDateTime(std::get<DateTime>(v.Data()).serial);
        p.timestamp = {static_cast<SQLSMALLINT>(t.year),
                       static_cast<SQLUSMALLINT>(t.month),
                       static_cast<SQLUSMALLINT>(t.day),
                       static_cast<SQLUSMALLINT>(t.hour),
                       static_cast<SQLUSMALLINT>(t.minute),
                       static_cast<SQLUSMALLINT>(t.whole_second),
                       static_cast<SQLUINTEGER>(t.microsecond) * 1000};
        // 26 is the length of "YYYY-MM-DD HH:MM:SS.ffffff" and 6 its number of fraction digits,
        // which matches the microseconds filled in above.
        rc = FApi.SQLBindParameter(FStmt, slot, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 26, 6,
                                   &p.timestamp, 0, nullptr);
      } else {
        const bool blob = v.IsBlob();
        p.text = blob ? std::get<Blob>(v.Data()).bytes : v.AsText();
        p.indicator = static_cast<SQLLEN>(p.text.size());
        // An empty value is declared with size 1 rather than 0, while its indicator of 0 still
        // gives the true length.
        const SQLULEN size = p.text.empty() ? 1 : p.text.size();
        rc = FApi.SQLBindParameter(FStmt, slot, SQL_PARAM_INPUT, blob ? SQL_C_BINARY : SQL_C_CHAR,
                                   blob ? SQL_LONGVARBINARY : (size > 4000 ? SQL_LONGVARCHAR : SQL_VARCHAR), size, 0,
                                   p.text.data(), p.indicator, &p.indicator);
      }
      if (!Ok(rc)) FailStmt(FApi, FStmt);
    }
    // Registered just before the blocking call, so that Cancel() can reach it while it waits. A
    // failed bind above leaves without having registered anything.
    FActive.Set(FStmt);
    const SQLRETURN rc = FApi.SQLExecute(FStmt);
    // SQL_NO_DATA is how ODBC 3 reports an UPDATE or DELETE that touched no row, so it is not a
    // failure.
    if (!Ok(rc) && rc != SQL_NO_DATA) {
      // Asked before Clear(), which would make the answer false.
      const bool cancelled = FActive.WasCancelled(FStmt);
      FActive.Clear(FStmt);
      FailStmt(FApi, FStmt, cancelled);
    }
  }

  struct Param {
    std::int64_t integer = 0;
    double real = 0;
    SQL_TIMESTAMP_STRUCT timestamp{};
    std::string text;
    SQLLEN indicator = 0;
  };

  const OdbcApi& FApi;
  ActiveStatement& FActive;
  SQLHSTMT FStmt = SQL_NULL_HSTMT;
  std::size_t FParamCount = 0;
  std::vector<Param> FCells;
  bool FIsTexteSeul;
};

class OdbcSession final : public Session {
 public:
  OdbcSession(const OdbcApi& api, const ConnectionSpec& spec) : FApi(api) {
    if (!Ok(FApi.SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &FEnv)))
      ThrowConnectFailure("ODBC", "cannot allocate an environment");
    // The version must be set before a connection handle is allocated, since the driver manager
    // refuses the allocation otherwise.
    FApi.SQLSetEnvAttr(FEnv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!Ok(FApi.SQLAllocHandle(SQL_HANDLE_DBC, FEnv, &FDbc))) {
      FApi.SQLFreeHandle(SQL_HANDLE_ENV, FEnv);
      ThrowConnectFailure("ODBC", "cannot allocate a connection");
    }
    // The login timeout is in seconds and has to be set before connecting to have effect on it.
    FApi.SQLSetConnectAttr(FDbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(10), 0);
    // Braces keep a ";" or "}" of a user name or password from starting another attribute (plain
    // values stay bare: some drivers keep the braces of a value that needs none).
    std::string text = spec.database;
    if (!spec.user.empty()) text += ";UID=" + EchapperValeurODBC(spec.user);
    if (!spec.password.empty()) text += ";PWD=" + EchapperValeurODBC(spec.password);
    SQLCHAR out[1024];
    SQLSMALLINT out_length = 0;
    // SQL_DRIVER_NOPROMPT makes an incomplete string fail instead of opening a dialog.
    const SQLRETURN rc =
        FApi.SQLDriverConnect(FDbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                              static_cast<SQLSMALLINT>(text.size()), out, sizeof out, &out_length, SQL_DRIVER_NOPROMPT);
    if (!Ok(rc)) {
      // The diagnostics are copied before the handles go, the connection being freed before its
      // environment. The destructor does not run after a throw here.
      const std::string message = Diagnostics(FApi, SQL_HANDLE_DBC, FDbc);
      FApi.SQLFreeHandle(SQL_HANDLE_DBC, FDbc);
      FApi.SQLFreeHandle(SQL_HANDLE_ENV, FEnv);
      ThrowConnectFailure(DataSourceName(spec.database), message);
    }
    SQLCHAR catalog[256] = {};
    SQLINTEGER catalog_length = 0;
    // A driver that reports no current catalogue leaves FCatalog empty, and the catalogue calls
    // then do not restrict by it.
    if (Ok(FApi.SQLGetConnectAttr(FDbc, SQL_ATTR_CURRENT_CATALOG, catalog, sizeof catalog, &catalog_length)))
      FCatalog = reinterpret_cast<char*>(catalog);
    SQLCHAR dbms[256] = {};
    SQLSMALLINT dbms_length = 0;
    if (Ok(FApi.SQLGetInfo(FDbc, SQL_DBMS_NAME, dbms, sizeof dbms, &dbms_length)))
      FIsTexteSeul = Lower(reinterpret_cast<char*>(dbms)).find("sqlite") != std::string::npos;
  }
  // The order is fixed by ODBC: disconnect, free the connection, then the environment it came
  // from. Disconnecting also drops statement handles still open on the connection, so statements
  // must be destroyed earlier.
  ~OdbcSession() override {
    FApi.SQLDisconnect(FDbc);
    FApi.SQLFreeHandle(SQL_HANDLE_DBC, FDbc);
    FApi.SQLFreeHandle(SQL_HANDLE_ENV, FEnv);
  }

  Engine GetEngine() const override { return Engine::ODBC; }
  std::unique_ptr<Statement> Prepare(std::string_view sql) override {
    return std::make_unique<OdbcStatement>(FApi, FDbc, FActive, sql, FIsTexteSeul);
  }

  // ODBC has no begin call: with autocommit off, the next statement opens a transaction. End()
  // turns autocommit on again.
  void StartTransaction() override {
    if (!Ok(FApi.SQLSetConnectAttr(FDbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)))
      ThrowStatementFailure(Diagnostics(FApi, SQL_HANDLE_DBC, FDbc));
    FInTransaction = true;
  }
  void Commit() override { End(SQL_COMMIT); }
  void Rollback() override { End(SQL_ROLLBACK); }
  bool InTransaction() const override { return FInTransaction; }

  std::vector<TableInfo> ListTables() override {
    auto rows = Catalogue([this](SQLHSTMT stmt) {
      return FApi.SQLTables(stmt, Catalog(), CatalogLength(), nullptr, 0, nullptr, 0,
                            reinterpret_cast<SQLCHAR*>(const_cast<char*>("TABLE,VIEW")), SQL_NTS);
    });
    // Positions count from 0 here, so 2 and 3 are the third and fourth columns of SQLTables, the
    // table name and type.
    std::vector<TableInfo> tables = ReadTables(*rows, 2, 3, "VIEW");
    // SQLTables orders its rows by table type first, so tables and views have to be merged into
    // one order by name.
    std::sort(tables.begin(), tables.end(), [](const TableInfo& a, const TableInfo& b) { return a.name < b.name; });
    return tables;
  }

  std::vector<ColumnInfo> ListColumns(std::string_view table) override {
    std::vector<ColumnInfo> columns;
    std::string name(table);
    auto rows = Catalogue([&](SQLHSTMT stmt) {
      return FApi.SQLColumns(stmt, Catalog(), CatalogLength(), nullptr, 0, Text(name), SQL_NTS, nullptr, 0);
    });
    while (rows->Next()) {
      ColumnInfo c;
      // The fixed positions are those of the SQLColumns result less one: name 3, type code 4, type
      // name 5, size 6, decimal digits 8, nullable 10.
      c.name = rows->GetText(3);
      c.type = TypeOfSql(static_cast<SQLSMALLINT>(rows->GetInteger(4)));
      c.type_name = rows->GetText(5);
      c.size = c.type == ColumnType::Text ? rows->GetInteger(6) : 0;
      c.scale = static_cast<int>(rows->GetInteger(8));
      c.nullable = rows->GetInteger(10) != SQL_NO_NULLS;
      columns.push_back(std::move(c));
    }
    return columns;
  }

  std::vector<IndexInfo> ListIndexes(std::string_view table) override {
    const PrimaryKeyInfo key = GetPrimaryKey(table);
    std::vector<IndexInfo> indexes;
    std::string name(table);
    auto rows = Catalogue([&](SQLHSTMT stmt) {
      return FApi.SQLStatistics(stmt, Catalog(), CatalogLength(), nullptr, 0, Text(name), SQL_NTS, SQL_INDEX_ALL,
                                SQL_QUICK);
    });
    while (rows->Next()) {
      // SQLStatistics may also return a row about the table itself, which has no index name and
      // must not become an index.
      if (rows->GetInteger(6) == SQL_TABLE_STAT || rows->IsNull(5)) continue;
      const std::string index_name(rows->GetText(5));
      // There is one row per index column, and the rows of an index follow one another, so
      // comparing with the last index is enough: (ix, a), (ix, b) give one index on a and b.
      if (indexes.empty() || indexes.back().name != index_name) {
        IndexInfo index;
        index.name = index_name;
        // The column says non-unique, so 0 means unique.
        index.unique = rows->GetInteger(3) == 0;
        indexes.push_back(std::move(index));
      }
      indexes.back().columns.emplace_back(rows->GetText(8));
    }
    // An index is primary if it bears the key's name. A unique index on the same columns in the
    // same order also counts, which covers drivers that give the key no name or a different one.
    for (IndexInfo& index : indexes)
      index.primary = (!key.name.empty() && index.name == key.name) ||
                      (index.unique && !key.columns.empty() && index.columns == key.columns);
    return indexes;
  }

  PrimaryKeyInfo GetPrimaryKey(std::string_view table) override {
    PrimaryKeyInfo key;
    std::string name(table);
    auto rows = Catalogue([&](SQLHSTMT stmt) {
      return FApi.SQLPrimaryKeys(stmt, Catalog(), CatalogLength(), nullptr, 0, Text(name), SQL_NTS);
    });
    std::vector<std::pair<std::int64_t, std::string>> columns;
    while (rows->Next()) {
      // The sequence number goes first in the pair so that the sort restores the key's column
      // order: (2, b), (1, a) give a, b. A table without a primary key yields an empty result.
      columns.emplace_back(rows->GetInteger(4), std::string(rows->GetText(3)));
      if (!rows->IsNull(5)) key.name = rows->GetText(5);
    }
    std::sort(columns.begin(), columns.end());
    for (auto& [seq, column] : columns) key.columns.push_back(std::move(column));
    return key;
  }

  void Cancel() override { FActive.Cancel(FApi); }

  std::unique_ptr<BulkInserter> StartBulkInsert(std::string_view table, std::span<const std::string> columns) override {
    return MakePreparedBulk(*this, Prepare(BuildInsert(table, columns)));
  }

 private:
  static std::string DataSourceName(const std::string& connection_string) {
    // Never repeat a password from the connection string in a message. The string is read by the
    // same reader that honours braces ("PWD={a;b}" is one attribute); one it cannot read is not
    // shown at all.
    std::vector<TElementConnexion> elements;
    try {
      elements = DecouperChaineConnexion(connection_string);
    } catch (const std::exception&) {
      return "ODBC";
    }
    std::erase_if(elements, [](const TElementConnexion& e) {
      // Names are compared in lower case, so "Pwd" and "PASSWORD" are dropped as well.
      const std::string key = Lower(e.Nom);
      return key == "pwd" || key == "password";
    });
    return JoindreChaineODBC(elements);
  }

  template <typename Call>
  std::unique_ptr<ResultSet> Catalogue(Call call) {
    // A fresh handle is used, so listing does not disturb a prepared statement. Its rows have the
    // driver's fixed layout and are read by type, not as texts only.
    auto statement = std::make_unique<OdbcStatement>(FApi, FDbc, FActive, std::string_view(), false);
    auto rows = statement->Catalogue(call);
    // The rows use a handle that the statement frees, so both are handed over together.
    return OwnStatement(std::move(statement), std::move(rows));
  }
  // A null pointer with length 0 means no restriction by catalogue; otherwise SQL_NTS lets the
  // driver find the end of the text itself.
  SQLCHAR* Catalog() { return FCatalog.empty() ? nullptr : Text(FCatalog); }
  SQLSMALLINT CatalogLength() const { return FCatalog.empty() ? 0 : SQL_NTS; }
  static SQLCHAR* Text(std::string& text) { return reinterpret_cast<SQLCHAR*>(text.data()); }

  void End(SQLSMALLINT completion) {
    const SQLRETURN rc = FApi.SQLEndTran(SQL_HANDLE_DBC, FDbc, completion);
    FInTransaction = false;
    FApi.SQLSetConnectAttr(FDbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    if (!Ok(rc)) ThrowStatementFailure(Diagnostics(FApi, SQL_HANDLE_DBC, FDbc));
  }

  const OdbcApi& FApi;
  SQLHENV FEnv = SQL_NULL_HENV;
  SQLHDBC FDbc = SQL_NULL_HDBC;
  ActiveStatement FActive;
  std::string FCatalog;
  bool FIsTexteSeul = false;
  bool FInTransaction = false;
};

}  // namespace

std::unique_ptr<Session> OpenOdbc(const ConnectionSpec& spec) {
  // The session, its statements and its rows hold this table by reference, so it must outlive
  // them.
  const auto& api = LoadApi<OdbcApi>(spec.client_library, {"libodbc.so.2", "libodbc.so"});
  return std::make_unique<OdbcSession>(api, spec);
}

}  // namespace vantelo::backends::detail
