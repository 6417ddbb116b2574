// Firebird over libfbclient (legacy ISC API). A plain path opens the embedded engine, "host:path"
// a server. Outside an explicit transaction each statement runs in a transaction of its own,
// committed when it ends (for a query, when its result set goes).

#include <ibase.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "connectivity/backends/BackendSupport.h"

namespace vantelo::backends::detail {
namespace {

// The one list of client functions, expanded twice in FbApi: once to declare a pointer for each
// name, once to fill it. To call another function of the client, add it here and nowhere else; its
// name must be spelled as ibase.h declares it, since the same word gives the type and the symbol
// looked up.
#define VT_FB_FUNCTIONS(X)                                                                                         \
  X(isc_attach_database)                                                                                           \
  X(isc_detach_database) X(isc_start_multiple) X(isc_commit_transaction) X(isc_rollback_transaction)               \
      X(isc_dsql_allocate_statement) X(isc_dsql_prepare) X(isc_dsql_describe) X(isc_dsql_describe_bind)            \
          X(isc_dsql_execute) X(isc_dsql_fetch) X(isc_dsql_free_statement) X(isc_dsql_sql_info)                    \
              X(isc_dsql_execute_immediate) X(fb_interpret) X(isc_open_blob2) X(isc_get_segment) X(isc_close_blob) \
                  X(isc_create_blob2) X(isc_put_segment) X(isc_cancel_blob) X(fb_cancel_operation) X(isc_vax_integer)

// Function pointers named like the functions they stand for, so a call reads
// `api.isc_dsql_fetch(...)`. Symbol throws for an absent export, so a table that exists has each
// pointer filled.
struct FbApi {
  VT_FB_FUNCTIONS(VT_DECLARE_SYMBOL)
  explicit FbApi(const ClientLibrary& library) { VT_FB_FUNCTIONS(VT_LOAD_SYMBOL) }
};

constexpr int kMjdOfSerialEpoch = 15018;  // 1899-12-30 as a Firebird date (days from 1858-11-17)
// Time of day is counted in fractions of a second, ISC_TIME_SECONDS_PRECISION to the second;
// dividing such a count by this constant gives the fraction of a day used in a serial, noon being
// 0.5.
constexpr double kTimeUnitsPerDay = 86400.0 * ISC_TIME_SECONDS_PRECISION;

// Each fb_interpret call writes one message and moves the cursor on, returning 0 once the vector
// is used up. The cursor is a copy of the pointer, so the caller can still read the status
// afterwards.
std::string StatusText(const FbApi& api, const ISC_STATUS* status) {
  std::string out;
  char buffer[1024];
  const ISC_STATUS* cursor = status;
  while (api.fb_interpret(buffer, sizeof buffer, &cursor) > 0) {
    if (!out.empty()) out += "\n";
    out += buffer;
  }
  return out;
}

// An error has 1 in the first slot and a non-zero code in the second. A vector that carries only
// warnings has 0 as its code and counts as success.
bool Failed(const ISC_STATUS* status) { return status[0] == 1 && status[1] != 0; }

// Looks through the vector for the cancel code, which need not be its first entry, so that a
// statement stopped by Cancel reaches the caller as a cancellation and not as an ordinary failure.
[[noreturn]] void Fail(const FbApi& api, const ISC_STATUS* status) {
  const std::string text = StatusText(api, status);
  for (const ISC_STATUS* s = status; *s != isc_arg_end; s += 2)
    if (s[0] == isc_arg_gds && s[1] == isc_cancelled) ThrowCancelled(text);
  ThrowStatementFailure(text);
}

void Check(const FbApi& api, const ISC_STATUS* status) {
  if (Failed(status)) Fail(api, status);
}

// Owns a transaction handle; rolls back when dropped still active.
class Transaction {
 public:
  // Starts nothing: an object that never gets Start stays inactive, and its destructor then makes
  // no call. Execute, Query and the statement constructor rely on this to declare one before
  // knowing whether they need it.
  Transaction(const FbApi& api, isc_db_handle* db) : FApi(api), FDb(db) {}
  // The status is dropped because a destructor must not throw; a caller that has to know whether a
  // rollback worked calls Rollback.
  ~Transaction() {
    if (FHandle) {
      ISC_STATUS_ARRAY status;
      FApi.isc_rollback_transaction(status, &FHandle);
    }
  }
  // A copy would hold the same handle and end the same transaction twice.
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Start() {
    // Read committed with record versions: a reader gets the last committed version of a row
    // instead of stopping at another transaction's pending change. With `wait`, a conflicting
    // write waits for the other transaction to end rather than failing at once.
    static const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                               isc_tpb_wait};
    // The transaction existence block of isc_start_multiple (not declared by ibase.h).
    struct {
      // The client reads this block by its memory layout, so the order of the three fields
      // matters.
      isc_db_handle* db;
      long tpb_length;
      const char* tpb;
    } teb{FDb, sizeof tpb, tpb};
    ISC_STATUS_ARRAY status;
    // The count of 1 matches the single block passed. On success the client writes the new handle
    // into FHandle, which makes Active true.
    FApi.isc_start_multiple(status, &FHandle, 1, &teb);
    Check(FApi, status);
  }
  void Commit() {
    ISC_STATUS_ARRAY status;
    // The client zeroes the handle when the commit succeeds, so Active turns false and the
    // destructor has nothing left to undo. After a failure the handle stays set and the
    // transaction can still be rolled back.
    FApi.isc_commit_transaction(status, &FHandle);
    Check(FApi, status);
  }
  void Rollback() {
    ISC_STATUS_ARRAY status;
    FApi.isc_rollback_transaction(status, &FHandle);
    Check(FApi, status);
  }
  bool Active() const { return FHandle != 0; }
  // Drops the handle without a call to the client (the process is ending).
  void Oublier() { FHandle = 0; }
  isc_tr_handle* Handle() { return &FHandle; }

 private:
  const FbApi& FApi;
  isc_db_handle* FDb;
  isc_tr_handle FHandle = 0;
};

// The descriptor comes from calloc, so it must go back through free and not delete.
struct XsqldaDeleter {
  void operator()(XSQLDA* p) const { std::free(p); }
};
using XsqldaPtr = std::unique_ptr<XSQLDA, XsqldaDeleter>;

// An XSQLDA ends in an array of variable length, so its size is computed for `count` entries, with
// at least one: a count of 0 still gives a valid descriptor. `sqln` is the capacity set here;
// `sqld` is the number in use, which the client fills in when it describes a statement.
XsqldaPtr MakeXsqlda(int count) {
  const int n = count < 1 ? 1 : count;
  auto* p = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
  if (!p) throw std::bad_alloc();
  p->version = SQLDA_VERSION1;
  p->sqln = static_cast<ISC_SHORT>(n);
  return XsqldaPtr(p);
}

class FirebirdSession;
class FirebirdStatement;

// A forward-only view over the statement's single row buffer: Next overwrites the row, and the
// getters decode from it on demand. The statement must outlive this object, and a text or blob
// view must be copied before the next fetch or another read of the same column.
class FirebirdRows final : public ResultSet {
 public:
  FirebirdRows(FirebirdStatement& statement, std::unique_ptr<Transaction> own_transaction, isc_tr_handle* transaction);
  ~FirebirdRows() override;

  std::size_t ColumnCount() const override;
  const ColumnInfo& Column(std::size_t index) const override;
  bool Next() override;
  bool IsNull(std::size_t i) override;
  std::int64_t GetInteger(std::size_t i) override;
  double GetDouble(std::size_t i) override;
  std::string_view GetText(std::size_t i) override;
  double GetDateTime(std::size_t i) override;
  std::string_view GetBlob(std::size_t i) override;

 private:
  const XSQLVAR& Var(std::size_t i) const;
  std::string_view ReadBlob(std::size_t i);

  FirebirdStatement& FStatement;
  std::unique_ptr<Transaction> FOwnTransaction;
  // Points at the handle inside FOwnTransaction, or at the session's explicit transaction when
  // FOwnTransaction is null. Blobs are opened under it, so that transaction has to stay open while
  // rows are being read.
  isc_tr_handle* FTransaction;
  // One string per column, so that converting or loading one column leaves the views already given
  // out for the others intact.
  std::vector<std::string> FScratch;
  // Set at the end of the rows or on a fetch error, after which Next no longer calls the client.
  bool FDone = false;
};

// Set as the process exits, before the client library's own exit handlers that were registered
// during the first attach: a session destroyed after it (one held in static storage) may find the
// client already shut down, so it must not call into it.
constinit std::atomic<bool> gProcessusSeTermine{false};

// One attachment and at most one explicit transaction. Statements ask Explicit() at each run
// whether to join that transaction or start their own. Transactions and statements keep the
// address of FDb or of the session itself, so a session must stay where it was built and outlive
// them.
class FirebirdSession final : public Session {
 public:
  FirebirdSession(const FbApi& api, const ConnectionSpec& spec);
  ~FirebirdSession() override {
    if (gProcessusSeTermine.load()) {
      // The engine's shutdown closes the attachment and undoes its open transaction.
      if (FExplicit) FExplicit->Oublier();
      // The handle is already zero here, so this frees the object without a rollback call.
      FExplicit.reset();
      return;
    }
    // The open transaction has to be rolled back first: the client refuses to detach a database
    // that still has one.
    FExplicit.reset();
    ISC_STATUS_ARRAY status;
    FApi.isc_detach_database(status, &FDb);
  }

  Engine GetEngine() const override { return Engine::Firebird; }
  std::unique_ptr<Statement> Prepare(std::string_view sql) override;

  void StartTransaction() override {
    // Activity is tested as well as the pointer, because a Start that threw leaves an inactive
    // object behind; the next call simply replaces it.
    if (FExplicit && FExplicit->Active()) ThrowStatementFailure("transaction already active");
    FExplicit = std::make_unique<Transaction>(FApi, &FDb);
    FExplicit->Start();
  }
  void Commit() override {
    // When the commit throws, the reset below is skipped and FExplicit stays, so that Rollback can
    // still reach the transaction. With no transaction open, the call does nothing.
    if (FExplicit && FExplicit->Active()) FExplicit->Commit();
    FExplicit.reset();
  }
  void Rollback() override {
    if (FExplicit && FExplicit->Active()) FExplicit->Rollback();
    FExplicit.reset();
  }
  bool InTransaction() const override { return FExplicit && FExplicit->Active(); }

  std::vector<TableInfo> ListTables() override {
    std::vector<TableInfo> tables;
    auto rows = Query(
        "SELECT TRIM(RDB$RELATION_NAME), CASE WHEN RDB$VIEW_BLR IS NULL THEN 0 ELSE 1 END FROM RDB$RELATIONS "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
    while (rows->Next()) tables.push_back({std::string(rows->GetText(0)), rows->GetInteger(1) != 0});
    return tables;
  }

  std::vector<ColumnInfo> ListColumns(std::string_view table) override {
    std::vector<ColumnInfo> columns;
    auto rows = Query(
        "SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, COALESCE(f.RDB$FIELD_SUB_TYPE, 0), "
        "COALESCE(f.RDB$FIELD_SCALE, 0), COALESCE(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH), "
        "COALESCE(f.RDB$FIELD_PRECISION, 0), COALESCE(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) "
        "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
        "WHERE rf.RDB$RELATION_NAME = ? ORDER BY rf.RDB$FIELD_POSITION",
        {Value(ResolveTable(table))});
    while (rows->Next()) {
      ColumnInfo column;
      column.name = rows->GetText(0);
      const auto type = rows->GetInteger(1), sub_type = rows->GetInteger(2), scale = rows->GetInteger(3);
      // Without a character length the query falls back to the storage length in bytes, 4 for an
      // INTEGER. DescribeType sets the size back to 0 for columns that are not text.
      column.size = rows->GetInteger(4);
      column.precision = static_cast<int>(rows->GetInteger(5));
      // The catalogue keeps the scale as a negative power of ten: two decimals are stored as -2
      // and given out as 2.
      column.scale = static_cast<int>(-scale);
      column.nullable = rows->GetInteger(6) == 0;
      // Takes the raw negative scale, not column.scale, since its NUMERIC test is `scale < 0`.
      DescribeType(type, sub_type, scale, column);
      columns.push_back(std::move(column));
    }
    return columns;
  }

  std::vector<IndexInfo> ListIndexes(std::string_view table) override {
    // The order by index name, then position, is what ReadIndexes needs to group rows into
    // indexes. The LEFT JOIN keeps indexes that belong to no constraint; their constraint type
    // reads as empty and so they are not primary.
    auto rows = Query(
        "SELECT TRIM(i.RDB$INDEX_NAME), COALESCE(i.RDB$UNIQUE_FLAG, 0), TRIM(s.RDB$FIELD_NAME), "
        "TRIM(COALESCE(rc.RDB$CONSTRAINT_TYPE, '')) FROM RDB$INDICES i "
        "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
        "LEFT JOIN RDB$RELATION_CONSTRAINTS rc ON rc.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
        "WHERE i.RDB$RELATION_NAME = ? ORDER BY i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION",
        {Value(ResolveTable(table))});
    return ReadIndexes(*rows, 0, 2, [](ResultSet& row, IndexInfo& index) {
      index.unique = row.GetInteger(1) != 0;
      index.primary = row.GetText(3) == "PRIMARY KEY";
    });
  }

  PrimaryKeyInfo GetPrimaryKey(std::string_view table) override {
    PrimaryKeyInfo key;
    auto rows = Query(
        "SELECT TRIM(rc.RDB$CONSTRAINT_NAME), TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS rc "
        "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
        "WHERE rc.RDB$RELATION_NAME = ? AND rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY s.RDB$FIELD_POSITION",
        {Value(ResolveTable(table))});
    // Each row repeats the constraint name and adds one column in key order. A table without a
    // primary key gives no rows, hence an empty name and no columns.
    while (rows->Next()) {
      key.name = rows->GetText(0);
      key.columns.emplace_back(rows->GetText(1));
    }
    return key;
  }

  void Cancel() override {
    ISC_STATUS_ARRAY status;
    // Asks the client to break off what this attachment is running. The interrupted call then
    // fails with isc_cancelled in its own status, which Fail turns into ThrowCancelled; nothing is
    // reported from here.
    FApi.fb_cancel_operation(status, &FDb, fb_cancel_raise);
  }

  std::unique_ptr<BulkInserter> StartBulkInsert(std::string_view table, std::span<const std::string> columns) override {
    return MakePreparedBulk(*this, Prepare(BuildInsert(table, columns)));
  }

  const FbApi& Api() const { return FApi; }
  isc_db_handle* Db() { return &FDb; }
  int Dialect() const { return FDialect; }
  // Null unless the transaction is really active, so callers need only test the pointer.
  Transaction* Explicit() { return FExplicit && FExplicit->Active() ? FExplicit.get() : nullptr; }

 private:
  // Unquoted names are stored in upper case: a name given in another case that matches no table
  // as written is looked up in upper case.
  std::string ResolveTable(std::string_view table) {
    // With a table stored as CLIENT, "client" counts 0 and comes back as "CLIENT", while a quoted
    // mixed-case name matches as written and is kept. A name that exists in neither form also
    // comes back in upper case, and the catalogue query that uses it then finds no rows.
    auto rows = Query("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", {Value(table)});
    if (rows->Next() && rows->GetInteger(0) > 0) return std::string(table);
    return Upper(table);
  }

  // Translates the catalogue's numeric type codes. These differ from the SQL_ codes that Describe
  // handles for query results, so a new type has to be added in both places.
  static void DescribeType(std::int64_t type, std::int64_t sub_type, std::int64_t scale, ColumnInfo& column) {
    switch (type) {
      case 7: column.type_name = "SMALLINT"; break;
      case 8: column.type_name = "INTEGER"; break;
      case 16: column.type_name = "BIGINT"; break;
      case 10: column.type_name = "FLOAT"; break;
      case 11:
      case 27: column.type_name = "DOUBLE PRECISION"; break;
      case 12: column.type_name = "DATE"; break;
      case 13: column.type_name = "TIME"; break;
      case 35: column.type_name = "TIMESTAMP"; break;
      case 14: column.type_name = "CHAR"; break;
      case 37: column.type_name = "VARCHAR"; break;
      case 40: column.type_name = "CSTRING"; break;
      case 23: column.type_name = "BOOLEAN"; break;
      case 261: column.type_name = sub_type == 1 ? "BLOB SUB_TYPE TEXT" : "BLOB"; break;
      default: column.type_name = "UNKNOWN"; break;
    }
    // Fixed-point columns are stored as scaled integers: type 16 with scale -2 is a NUMERIC, or a
    // DECIMAL when the sub-type is 2. This must come before the next line, which derives the
    // column type from the name.
    if ((type == 7 || type == 8 || type == 16) && scale < 0) column.type_name = sub_type == 2 ? "DECIMAL" : "NUMERIC";
    column.type = (type == 261 && sub_type != 1) ? ColumnType::Blob : TypeFromName(column.type_name);
    if (column.type != ColumnType::Text) column.size = 0;
  }

  const FbApi& FApi;
  isc_db_handle FDb = 0;
  int FDialect;
  std::unique_ptr<Transaction> FExplicit;
};

// Prepared once and run as often as needed. FOut describes the result columns and points into
// FOutBuffer, laid out once; FIn describes the parameters and is pointed at fresh values by each
// Bind. Handle, descriptors and buffers serve one run at a time, so only one result set of a
// statement may be in use.
class FirebirdStatement final : public Statement {
 public:
  FirebirdStatement(FirebirdSession& session, std::string_view sql) : FSession(session), FApi(session.Api()) {
    ISC_STATUS_ARRAY status;
    FApi.isc_dsql_allocate_statement(status, FSession.Db(), &FHandle);
    Check(FApi, status);
    // Preparing reads the catalogue, which needs a transaction.
    Transaction own(FApi, FSession.Db());
    isc_tr_handle* transaction = nullptr;
    // With an explicit transaction open, `own` is never started, and neither the commit below nor
    // its destructor does anything.
    if (Transaction* open = FSession.Explicit()) {
      transaction = open->Handle();
    } else {
      own.Start();
      transaction = own.Handle();
    }
    // Room for 20 columns avoids a second call for most queries. With 35 columns, prepare reports
    // sqld 35 against sqln 20, and the block below allocates 35 entries and describes the
    // statement again.
    FOut = MakeXsqlda(20);
    FApi.isc_dsql_prepare(status, transaction, &FHandle, static_cast<unsigned short>(sql.size()), sql.data(),
                          static_cast<unsigned short>(FSession.Dialect()), FOut.get());
    Check(FApi, status);
    if (FOut->sqld > FOut->sqln) {
      FOut = MakeXsqlda(FOut->sqld);
      FApi.isc_dsql_describe(status, &FHandle, SQLDA_VERSION1, FOut.get());
      Check(FApi, status);
    }
    // Prepare describes only the output, so parameters need a call of their own, with the same
    // second try when 20 entries are too few.
    FIn = MakeXsqlda(20);
    FApi.isc_dsql_describe_bind(status, &FHandle, SQLDA_VERSION1, FIn.get());
    Check(FApi, status);
    if (FIn->sqld > FIn->sqln) {
      FIn = MakeXsqlda(FIn->sqld);
      FApi.isc_dsql_describe_bind(status, &FHandle, SQLDA_VERSION1, FIn.get());
      Check(FApi, status);
    }
    // Ends only the transaction used for preparing; the prepared statement stays valid for later
    // transactions.
    if (own.Active()) own.Commit();
    // Last, because it needs the final FOut: it stores buffer addresses in the descriptor, and a
    // descriptor allocated after it would have none.
    SetUpOutput();
  }

  ~FirebirdStatement() override {
    ISC_STATUS_ARRAY status;
    // DSQL_drop gives up the statement itself, whereas CloseCursor uses DSQL_close, which keeps it
    // prepared for another run.
    FApi.isc_dsql_free_statement(status, &FHandle, DSQL_drop);
  }

  std::size_t ParameterCount() const override { return static_cast<std::size_t>(FIn->sqld); }

  // Returns the number of rows changed, or -1 when the statement yields columns or the count
  // cannot be read. If anything throws, a transaction started here is rolled back by the
  // destructor of `own`.
  std::int64_t Execute(std::span<const Value> params) override {
    Transaction own(FApi, FSession.Db());
    isc_tr_handle* transaction = Begin(own);
    try {
      // Comes after Begin because blob parameters are written to the database during binding and
      // must belong to the transaction that runs the statement.
      Bind(params, transaction);
      ISC_STATUS_ARRAY status;
      FApi.isc_dsql_execute(status, transaction, &FHandle, SQLDA_VERSION1, FIn->sqld ? FIn.get() : nullptr);
      Check(FApi, status);
      std::int64_t affected = -1;
      if (FOut->sqld > 0) {
        // Rows are read and thrown away, since a selectable procedure does its work as its rows
        // are fetched. The loop stops at the first non-zero code, be it the end of the rows or an
        // error.
        while (FApi.isc_dsql_fetch(status, &FHandle, SQLDA_VERSION1, FOut.get()) == 0) {}
        if (status[1] != 0 && status[1] != 100) Check(FApi, status);
        CloseCursor();
      } else {
        // Asked before the commit, while the counts belong to the run just made.
        affected = AffectedRows();
      }
      if (own.Active()) own.Commit();
      return affected;
    } catch (...) {
      CloseCursor();
      throw;
    }
  }

  std::unique_ptr<ResultSet> Query(std::span<const Value> params) override {
    // A statement handle holds one cursor, so one left open by an earlier run must be closed
    // before the statement can be executed again.
    CloseCursor();
    auto own = std::make_unique<Transaction>(FApi, FSession.Db());
    isc_tr_handle* transaction = Begin(*own);
    // Begin joined the explicit transaction; a null pointer tells the result set that it has
    // nothing to commit.
    if (!own->Active()) own.reset();
    Bind(params, transaction);
    ISC_STATUS_ARRAY status;
    FApi.isc_dsql_execute(status, transaction, &FHandle, SQLDA_VERSION1, FIn->sqld ? FIn.get() : nullptr);
    Check(FApi, status);
    // A statement without output columns opens no cursor. Its result set has no columns either,
    // and Next returns false at once.
    FCursorOpen = FOut->sqld > 0;
    // `transaction` may point into the object held by `own`. Moving the unique_ptr leaves that
    // object where it is, so the pointer stays good in the result set.
    return std::make_unique<FirebirdRows>(*this, std::move(own), transaction);
  }

  // May be called at any time: without an open cursor it does nothing, and a failure is ignored
  // because the result set's destructor calls it.
  void CloseCursor() {
    if (!FCursorOpen) return;
    FCursorOpen = false;
    ISC_STATUS_ARRAY status;
    FApi.isc_dsql_free_statement(status, &FHandle, DSQL_close);
  }

  const FbApi& Api() const { return FApi; }
  FirebirdSession& Owner() { return FSession; }
  XSQLDA* Out() { return FOut.get(); }
  isc_stmt_handle* Handle() { return &FHandle; }
  const std::vector<ColumnInfo>& Columns() const { return FColumns; }

 private:
  // Returns the handle to run under, and starts `own` only when the session has no explicit
  // transaction. Callers then test own.Active() to know whether the commit is theirs.
  isc_tr_handle* Begin(Transaction& own) {
    if (Transaction* open = FSession.Explicit()) return open->Handle();
    own.Start();
    return own.Handle();
  }

  // Gives each output column a place in one shared buffer, in two passes: add up the sizes, then
  // hand out addresses.
  void SetUpOutput() {
    const int count = FOut->sqld;
    std::size_t total = 0;
    for (int i = 0; i < count; ++i) {
      XSQLVAR& var = FOut->sqlvar[i];
      if ((var.sqltype & ~1) == SQL_VARYING) total += sizeof(ISC_SHORT);
      // The 8 spare bytes cover the at most 7 lost to alignment. For a SMALLINT (2 bytes) and a
      // 10-byte VARCHAR the total is 10 + 20 = 30, while the second pass puts them at 0 and 8 and
      // ends at 20.
      total += static_cast<std::size_t>(var.sqllen) + 8;
    }
    // Both vectors get their final size before any address is taken. Resizing either one later
    // would leave the descriptor pointing at freed memory.
    FOutBuffer.assign(total, 0);
    FNulls.assign(static_cast<std::size_t>(count), 0);
    std::size_t offset = 0;
    for (int i = 0; i < count; ++i) {
      XSQLVAR& var = FOut->sqlvar[i];
      // Rounds up to a multiple of 8, so that the getters may read 64-bit integers and doubles in
      // place: an offset of 2 becomes 8, and 8 stays 8.
      offset = (offset + 7) & ~std::size_t{7};
      var.sqldata = FOutBuffer.data() + offset;
      var.sqlind = &FNulls[static_cast<std::size_t>(i)];
      // A VARYING value has a 2-byte length in front that sqllen does not count.
      offset += static_cast<std::size_t>(var.sqllen) + ((var.sqltype & ~1) == SQL_VARYING ? sizeof(ISC_SHORT) : 0);
      FColumns.push_back(Describe(var));
    }
  }

  static ColumnInfo Describe(const XSQLVAR& var) {
    ColumnInfo column;
    // The alias is the name the query gives the column, or the field's own name without one. Its
    // length is passed because the array is not zero-terminated.
    column.name.assign(var.aliasname, static_cast<std::size_t>(var.aliasname_length));
    column.scale = -var.sqlscale;
    // The lowest bit of sqltype says that the column may be null; the rest is the type, hence the
    // `& ~1` wherever a type is compared.
    column.nullable = (var.sqltype & 1) != 0;
    switch (var.sqltype & ~1) {
      case SQL_TEXT:
        column.type_name = "CHAR";
        column.type = ColumnType::Text;
        // sqllen counts bytes, whereas ListColumns takes the length in characters when the
        // catalogue has one.
        column.size = var.sqllen;
        break;
      case SQL_VARYING:
        column.type_name = "VARCHAR";
        column.type = ColumnType::Text;
        column.size = var.sqllen;
        break;
      case SQL_SHORT: column.type_name = "SMALLINT"; break;
      case SQL_LONG: column.type_name = "INTEGER"; break;
      case SQL_INT64: column.type_name = "BIGINT"; break;
      case SQL_FLOAT:
        column.type_name = "FLOAT";
        column.type = ColumnType::Float;
        break;
      case SQL_DOUBLE:
      case SQL_D_FLOAT:
        column.type_name = "DOUBLE PRECISION";
        column.type = ColumnType::Float;
        break;
      case SQL_TIMESTAMP:
        column.type_name = "TIMESTAMP";
        column.type = ColumnType::DateTime;
        break;
      case SQL_TYPE_DATE:
        column.type_name = "DATE";
        column.type = ColumnType::Date;
        break;
      case SQL_TYPE_TIME:
        column.type_name = "TIME";
        column.type = ColumnType::Time;
        break;
      case SQL_BOOLEAN:
        column.type_name = "BOOLEAN";
        column.type = ColumnType::Boolean;
        break;
      case SQL_BLOB:
        column.type_name = var.sqlsubtype == 1 ? "BLOB SUB_TYPE TEXT" : "BLOB";
        column.type = var.sqlsubtype == 1 ? ColumnType::Text : ColumnType::Blob;
        break;
      default:
        column.type_name = "UNKNOWN";
        column.type = ColumnType::Text;
        break;
    }
    const int base = var.sqltype & ~1;
    // The switch gave integers only a name, because their column type depends on the scale: scale
    // 0 is an integer, while a negative one means a fixed-point value, shown as NUMERIC and read
    // as a floating number.
    if (base == SQL_SHORT || base == SQL_LONG || base == SQL_INT64) {
      column.type = var.sqlscale < 0 ? ColumnType::Float : ColumnType::Integer;
      if (var.sqlscale < 0) column.type_name = "NUMERIC";
    }
    return column;
  }

  // Describes each parameter by the type of the value given, not by that of the column, and leaves
  // the conversion to the engine. The descriptor keeps these changes between runs, so each branch
  // sets whatever it depends on.
  void Bind(std::span<const Value> params, isc_tr_handle* transaction) {
    if (params.size() != static_cast<std::size_t>(FIn->sqld))
      ThrowStatementFailure("parameter count " + std::to_string(params.size()) + " instead of " +
                            std::to_string(FIn->sqld));
    // Sized for all parameters before the loop, because the descriptor keeps pointers into both
    // vectors until the statement has run.
    FInBuffer.assign(params.size(), {});
    FInNulls.assign(params.size(), 0);
    for (std::size_t i = 0; i < params.size(); ++i) {
      XSQLVAR& var = FIn->sqlvar[i];
      const Value& v = params[i];
      std::string& buffer = FInBuffer[i];
      var.sqlind = &FInNulls[i];
      // Still right on later runs: a blob parameter stays SQL_BLOB whatever is bound to it, and no
      // other parameter is ever turned into one.
      const bool to_blob = (var.sqltype & ~1) == SQL_BLOB;
      // The prepared scale would otherwise apply to the new value: for a NUMERIC with scale -2, a
      // bound integer 5 would be taken as 0.05.
      var.sqlscale = 0;
      if (v.IsNull()) {
        FInNulls[i] = -1;
        // The engine looks at the null indicator only when the type has its nullable bit set.
        var.sqltype = static_cast<ISC_SHORT>(var.sqltype | 1);
        buffer.assign(16, '\0');
      } else if (to_blob) {
        // A blob is not sent with the row: its bytes are stored first, and the parameter carries
        // the 8-byte id that stands for them.
        ISC_QUAD id = WriteBlob(v.IsBlob() ? std::get<Blob>(v.Data()).bytes : v.AsText(), transaction);
        buffer.assign(reinterpret_cast<const char*>(&id), sizeof id);
        var.sqltype = SQL_BLOB + 1;
        var.sqllen = sizeof id;
      } else if (v.IsInteger()) {
        const std::int64_t n = v.AsInteger();
        buffer.assign(reinterpret_cast<const char*>(&n), sizeof n);
        var.sqltype = SQL_INT64 + 1;
        var.sqllen = sizeof n;
      } else if (v.IsDouble()) {
        const double d = v.AsDouble();
        buffer.assign(reinterpret_cast<const char*>(&d), sizeof d);
        var.sqltype = SQL_DOUBLE + 1;
        var.sqllen = sizeof d;
      } else if (v.IsDateTime()) {
        const double serial = std::get<DateTime>(v.Data()).serial;
        DecodeDateTime(serial);  // refuses a serial that is no date
        // Rounds down for negative serials too, which keeps the time of day positive: -1.25 is day
        // -2 plus 0.75. GetDateTime adds the two parts and gets -1.25 back.
        const double days = std::floor(serial);
        ISC_TIMESTAMP ts;
        auto units = static_cast<std::int64_t>(std::llround((serial - days) * kTimeUnitsPerDay));
        auto date = static_cast<std::int64_t>(days) + kMjdOfSerialEpoch;
        // A time just before midnight can round up to a whole day of units, which is no valid
        // time; it becomes time 0 of the next day. In the usual case nothing moves: 2.5 gives date
        // 15020 and half a day of units.
        if (units >= static_cast<std::int64_t>(kTimeUnitsPerDay)) {
          units -= static_cast<std::int64_t>(kTimeUnitsPerDay);
          ++date;
        }
        ts.timestamp_date = static_cast<ISC_DATE>(date);
        ts.timestamp_time = static_cast<ISC_TIME>(units);
        buffer.assign(reinterpret_cast<const char*>(&ts), sizeof ts);
        var.sqltype = SQL_TIMESTAMP + 1;
        var.sqllen = sizeof ts;
      } else {
        buffer = v.IsBlob() ? std::get<Blob>(v.Data()).bytes : v.AsText();
        // The length goes into a signed 16-bit field, so a longer text is refused rather than cut
        // or misread.
        if (buffer.size() > 32765) ThrowStatementFailure("text parameter longer than 32765 bytes");
        var.sqltype = SQL_TEXT + 1;
        var.sqllen = static_cast<ISC_SHORT>(buffer.size());
        // sqllen has already been set to 0, so the added byte is not part of the value and the
        // text stays empty.
        if (buffer.empty()) buffer.push_back('\0');
      }
      // Taken once the buffer has its final content, since assigning to the string can move its
      // storage.
      var.sqldata = buffer.data();
    }
  }

  // Creates a blob in the given transaction and returns its id. Empty input writes no segment and
  // gives an empty blob.
  ISC_QUAD WriteBlob(const std::string& bytes, isc_tr_handle* transaction) {
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    FApi.isc_create_blob2(status, FSession.Db(), transaction, &blob, &id, 0, nullptr);
    Check(FApi, status);
    // A segment's length must fit 16 bits, hence the pieces: 70000 bytes go as 32768, 32768 and
    // 4464.
    for (std::size_t offset = 0; offset < bytes.size(); offset += 32768) {
      const auto chunk = static_cast<unsigned short>(std::min<std::size_t>(32768, bytes.size() - offset));
      FApi.isc_put_segment(status, &blob, chunk, bytes.data() + offset);
      if (Failed(status)) {
        // A separate vector, so that dropping the half-written blob does not overwrite the error
        // about to be reported.
        ISC_STATUS_ARRAY ignored;
        FApi.isc_cancel_blob(ignored, &blob);
        Fail(FApi, status);
      }
    }
    FApi.isc_close_blob(status, &blob);
    Check(FApi, status);
    return id;
  }

  std::int64_t AffectedRows() {
    static const char items[] = {isc_info_sql_records};
    char buffer[64];
    ISC_STATUS_ARRAY status;
    FApi.isc_dsql_sql_info(status, &FHandle, sizeof items, items, sizeof buffer, buffer);
    // A count that cannot be had is no failure: the statement has already run, and -1 means
    // unknown.
    if (Failed(status) || buffer[0] != isc_info_sql_records) return -1;
    std::int64_t total = 0;
    // Skips the reply's own header, one item byte and a 2-byte length. What follows is a run of
    // entries, each an item byte, a 2-byte length and a count of that length, closed by
    // isc_info_end.
    const char* p = buffer + 3;
    // The upper bound leaves room for the item byte and length read at the top of each round.
    while (*p != isc_info_end && p < buffer + sizeof buffer - 3) {
      const char item = *p++;
      const auto length = static_cast<short>(FApi.isc_vax_integer(p, 2));
      p += 2;
      const auto count = FApi.isc_vax_integer(p, length);
      p += length;
      // The reply also counts the rows read, which are left out. A statement that updates 3 rows
      // and inserts 1 gives 4.
      if (item == isc_info_req_insert_count || item == isc_info_req_update_count || item == isc_info_req_delete_count)
        total += count;
    }
    return total;
  }

  FirebirdSession& FSession;
  const FbApi& FApi;
  isc_stmt_handle FHandle = 0;
  XsqldaPtr FOut, FIn;
  // Holds the current row; FOut's entries point into it, and FNulls holds the matching null
  // indicators.
  std::vector<char> FOutBuffer;
  std::vector<short> FNulls;
  // Keeps the bound values alive until the client has read them, one string of raw bytes per
  // parameter.
  std::vector<std::string> FInBuffer;
  std::vector<short> FInNulls;
  std::vector<ColumnInfo> FColumns;
  bool FCursorOpen = false;
};

// ---- Result set ----

FirebirdRows::FirebirdRows(FirebirdStatement& statement, std::unique_ptr<Transaction> own_transaction,
                           isc_tr_handle* transaction)
    : FStatement(statement), FOwnTransaction(std::move(own_transaction)), FTransaction(transaction) {
  FScratch.resize(statement.Columns().size());
}

FirebirdRows::~FirebirdRows() {
  // The cursor belongs to the transaction, so it is closed before the commit ends it.
  FStatement.CloseCursor();
  if (FOwnTransaction && FOwnTransaction->Active()) {
    try {
      FOwnTransaction->Commit();
    } catch (const std::exception&) {
      // A read-only use: nothing to lose, the transaction rolls back when dropped.
    }
  }
}

std::size_t FirebirdRows::ColumnCount() const { return FStatement.Columns().size(); }
// Checked, so a wrong index throws. The value getters go through Var, which does no check: there
// `i` must be below ColumnCount().
const ColumnInfo& FirebirdRows::Column(std::size_t index) const { return FStatement.Columns().at(index); }
const XSQLVAR& FirebirdRows::Var(std::size_t i) const { return FStatement.Out()->sqlvar[i]; }

// The client fills the statement's row buffer through FOut. A return of 100 is the ordinary end of
// the rows; any other non-zero code is thrown, and by then FDone already prevents a further fetch.
bool FirebirdRows::Next() {
  if (FDone || ColumnCount() == 0) return false;
  ISC_STATUS_ARRAY status;
  const ISC_STATUS rc = FStatement.Api().isc_dsql_fetch(status, FStatement.Handle(), SQLDA_VERSION1, FStatement.Out());
  if (rc == 0) return true;
  FDone = true;
  if (rc == 100) return false;
  Fail(FStatement.Api(), status);
}

bool FirebirdRows::IsNull(std::size_t i) {
  const XSQLVAR& var = Var(i);
  // The indicator means something only when the nullable bit is set; a negative value then marks a
  // null.
  return (var.sqltype & 1) && *var.sqlind < 0;
}

namespace {
// Divides by ten once for each decimal: 12345 with scale -2 becomes 1234.5, then 123.45. A scale
// of 0 leaves the value as it is.
double Scaled(std::int64_t value, int scale) {
  double d = static_cast<double>(value);
  for (int s = scale; s < 0; ++s) d /= 10;
  return d;
}
}  // namespace

// Null reads as 0, so a caller that must tell them apart asks IsNull first. Unscaled integers are
// returned straight from the buffer, because a double would lose digits beyond 2^53; only scaled
// and non-integer types take the way through GetDouble at the end.
std::int64_t FirebirdRows::GetInteger(std::size_t i) {
  if (IsNull(i)) return 0;
  const XSQLVAR& var = Var(i);
  switch (var.sqltype & ~1) {
    case SQL_SHORT:
      if (var.sqlscale == 0) return *reinterpret_cast<const ISC_SHORT*>(var.sqldata);
      break;
    case SQL_LONG:
      if (var.sqlscale == 0) return *reinterpret_cast<const ISC_LONG*>(var.sqldata);
      break;
    case SQL_INT64:
      if (var.sqlscale == 0) return *reinterpret_cast<const ISC_INT64*>(var.sqldata);
      break;
    case SQL_BOOLEAN: return *reinterpret_cast<const unsigned char*>(var.sqldata) != 0;
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_BLOB: return TextToInteger(GetText(i));
    default: break;
  }
  const double valeur = GetDouble(i);
  // Rounds to a whole number, so a NUMERIC of 123.45 reads as 123; the text is there for the error
  // when the value does not fit.
  return DoubleToInteger(valeur, FormatDouble(valeur));
}

double FirebirdRows::GetDouble(std::size_t i) {
  if (IsNull(i)) return 0;
  const XSQLVAR& var = Var(i);
  switch (var.sqltype & ~1) {
    case SQL_SHORT: return Scaled(*reinterpret_cast<const ISC_SHORT*>(var.sqldata), var.sqlscale);
    case SQL_LONG: return Scaled(*reinterpret_cast<const ISC_LONG*>(var.sqldata), var.sqlscale);
    case SQL_INT64: return Scaled(*reinterpret_cast<const ISC_INT64*>(var.sqldata), var.sqlscale);
    case SQL_FLOAT: return *reinterpret_cast<const float*>(var.sqldata);
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return *reinterpret_cast<const double*>(var.sqldata);
    case SQL_BOOLEAN: return *reinterpret_cast<const unsigned char*>(var.sqldata) != 0;
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    // Dates and times as a number are their serial. GetDateTime in turn sends plain numbers here;
    // the two do not call each other in circles, since each decodes the types the other passes on.
    case SQL_TYPE_TIME: return GetDateTime(i);
    default: return TextToDouble(GetText(i));
  }
}

double FirebirdRows::GetDateTime(std::size_t i) {
  if (IsNull(i)) return 0;
  const XSQLVAR& var = Var(i);
  switch (var.sqltype & ~1) {
    case SQL_TIMESTAMP: {
      const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(var.sqldata);
      // The reverse of what Bind does: date 15020 with half a day of units gives 2 + 0.5 = 2.5.
      return static_cast<double>(ts->timestamp_date - kMjdOfSerialEpoch) + ts->timestamp_time / kTimeUnitsPerDay;
    }
    case SQL_TYPE_DATE: return static_cast<double>(*reinterpret_cast<const ISC_DATE*>(var.sqldata) - kMjdOfSerialEpoch);
    // A time without a date is a fraction of day 0, so it lies between 0 and 1.
    case SQL_TYPE_TIME: return *reinterpret_cast<const ISC_TIME*>(var.sqldata) / kTimeUnitsPerDay;
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_BLOB: return TextToDateTime(GetText(i));
    // A number is taken to be a serial already.
    default: return GetDouble(i);
  }
}

// CHAR and VARCHAR are views straight into the row buffer and cost no copy; the other types are
// turned into text in the column's scratch string. Null gives an empty view, the same as an empty
// text.
std::string_view FirebirdRows::GetText(std::size_t i) {
  if (IsNull(i)) return {};
  const XSQLVAR& var = Var(i);
  switch (var.sqltype & ~1) {
    // The whole declared length, including the blanks that pad a CHAR value.
    case SQL_TEXT: return {var.sqldata, static_cast<std::size_t>(var.sqllen)};
    case SQL_VARYING: {
      // The first two bytes hold the actual length, and the characters start right after them.
      const auto length = *reinterpret_cast<const ISC_SHORT*>(var.sqldata);
      return {var.sqldata + sizeof(ISC_SHORT), static_cast<std::size_t>(length)};
    }
    case SQL_BLOB: return ReadBlob(i);
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: FScratch[i] = FormatIsoDateTime(GetDateTime(i)); break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: FScratch[i] = FormatDoubleText(GetDouble(i)); break;
    // Booleans come here too and read as "1" or "0".
    default: FScratch[i] = var.sqlscale < 0 ? FormatDoubleText(GetDouble(i)) : std::to_string(GetInteger(i)); break;
  }
  return FScratch[i];
}

std::string_view FirebirdRows::GetBlob(std::size_t i) {
  if (IsNull(i)) return {};
  if ((Var(i).sqltype & ~1) == SQL_BLOB) return ReadBlob(i);
  return GetText(i);
}

// Loads the entire blob into the column's scratch string. Each call opens and reads it anew and
// replaces the earlier content, so a view from a previous call on the same column is no longer
// valid.
std::string_view FirebirdRows::ReadBlob(std::size_t i) {
  const FbApi& api = FStatement.Api();
  ISC_STATUS_ARRAY status;
  isc_blob_handle blob = 0;
  auto* id = reinterpret_cast<ISC_QUAD*>(Var(i).sqldata);
  api.isc_open_blob2(status, FStatement.Owner().Db(), FTransaction, &blob, id, 0, nullptr);
  Check(api, status);
  std::string& out = FScratch[i];
  out.clear();
  char buffer[32768];
  for (;;) {
    unsigned short got = 0;
    const ISC_STATUS rc = api.isc_get_segment(status, &blob, &got, sizeof buffer, buffer);
    // isc_segment is no error: the segment was longer than the buffer, and the next call continues
    // it. isc_segstr_eof is the normal end. Anything else closes the blob, with a vector of its
    // own to keep the error, and throws.
    if (rc != 0 && rc != isc_segment) {
      if (rc == isc_segstr_eof) break;
      ISC_STATUS_ARRAY ignored;
      api.isc_close_blob(ignored, &blob);
      Fail(api, status);
    }
    out.append(buffer, got);
  }
  api.isc_close_blob(status, &blob);
  return out;
}

// ---- Session ----

bool IsServerPath(const std::string& database) {
  const auto colon = database.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  // With no slash at all, find returns npos, which is greater than any position, so "host:alias"
  // counts as a server path. In "/data/a:b.fdb" the slash comes first, and the path is local.
  return database.find('/') > colon;  // "host:/path" or "host/3050:/path", never "/path:with:colons"
}

// Builds the attach parameters: a version byte, then entries made of a tag, a one-byte length and
// the value. An empty user or character set gets a default, while an empty password is left out.
std::string MakeDpb(const ConnectionSpec& spec) {
  std::string dpb(1, static_cast<char>(isc_dpb_version1));
  auto add = [&dpb](char item, const std::string& value) {
    dpb.push_back(item);
    dpb.push_back(static_cast<char>(value.size()));
    dpb += value;
  };
  add(isc_dpb_user_name, spec.user.empty() ? "SYSDBA" : spec.user);
  if (!spec.password.empty()) add(isc_dpb_password, spec.password);
  add(isc_dpb_lc_ctype, spec.charset.empty() ? "UTF8" : spec.charset);
  // Written by hand because the value is a 4-byte binary number and not text, as `add` expects.
  dpb.push_back(isc_dpb_sql_dialect);
  dpb.push_back(4);
  const int dialect = spec.sql_dialect;
  dpb.append(reinterpret_cast<const char*>(&dialect), 4);
  // A plain path must reach the embedded engine, never a local server that happens to listen.
  if (!IsServerPath(spec.database)) add(isc_dpb_config, "Providers=Engine12");
  return dpb;
}

FirebirdSession::FirebirdSession(const FbApi& api, const ConnectionSpec& spec) : FApi(api), FDialect(spec.sql_dialect) {
  const std::string dpb = MakeDpb(spec);
  ISC_STATUS_ARRAY status;
  FApi.isc_attach_database(status, static_cast<short>(spec.database.size()), spec.database.c_str(), &FDb,
                           static_cast<short>(dpb.size()), dpb.data());
  // The destructor does not run when the constructor throws, and none is needed: a failed attach
  // leaves nothing to detach.
  if (Failed(status)) ThrowConnectFailure(spec.database, StatusText(FApi, status));
  // Registered after the client's handlers of the first attach, so it runs before them.
  static const bool enregistre = std::atexit([] { gProcessusSeTermine.store(true); }) == 0;
  static_cast<void>(enregistre);
}

std::unique_ptr<Statement> FirebirdSession::Prepare(std::string_view sql) {
  return std::make_unique<FirebirdStatement>(*this, sql);
}

// The embedded engine keeps its lock files in the folder FIREBIRD_LOCK names, /tmp/firebird by
// default: the first user to run it creates that folder for himself (mode 0770), and every other
// user of the machine then fails to open or create any database. Unless the environment names
// one, each user gets a folder of his own, the same for all his processes (processes that share a
// database file must share its locks), created private and checked to be his. Returns why it
// cannot be had, empty when all is well.
std::string ChoisirDossierVerrous() {
  const char* defini = std::getenv("FIREBIRD_LOCK");
  // A folder named by the environment is taken as it is, without the checks below.
  if (defini != nullptr && *defini != '\0') return {};
  const uid_t utilisateur = ::geteuid();
  const std::string dossier = "/tmp/vantelo-firebird-" + std::to_string(utilisateur);
  // An existing folder is the normal case from the second run on; whether it will do is decided by
  // the checks that follow, not here.
  if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST)
    return "cannot create the embedded engine's lock folder " + dossier + ": " + std::strerror(errno);
  struct stat etat {};
  // lstat and not stat: a symbolic link put at this name is seen as a link and refused below,
  // instead of being followed to its target.
  if (::lstat(dossier.c_str(), &etat) != 0)
    return "cannot read the embedded engine's lock folder " + dossier + ": " + std::strerror(errno);
  if (!S_ISDIR(etat.st_mode) || etat.st_uid != utilisateur)
    return "the embedded engine's lock folder " + dossier +
           " is not a folder of the current user; set FIREBIRD_LOCK to a folder of yours";
  // Changes the mode only when group or others have some access: 0750 & 077 leaves 050, so it is
  // set to 0700, while 0700 leaves 0 and is not touched.
  if ((etat.st_mode & 077) != 0 && ::chmod(dossier.c_str(), 0700) != 0)
    return "cannot make the embedded engine's lock folder " + dossier + " private: " + std::strerror(errno);
  ::setenv("FIREBIRD_LOCK", dossier.c_str(), 1);
  return {};
}

const FbApi& LoadFb(const ConnectionSpec& spec) {
  if (!IsServerPath(spec.database)) {
    // Once, before the engine first starts: it reads the folder then.
    static const std::string erreur = ChoisirDossierVerrous();
    // The outcome is kept for the life of the process, so after a failure each later attempt to
    // open a local database gives the same message. Server paths skip the check, as the lock
    // folder concerns only the embedded engine.
    if (!erreur.empty()) ThrowConnectFailure(spec.database, erreur);
  }
  return LoadApi<FbApi>(spec.client_library, {"libfbclient.so.2", "libfbclient.so"});
}

}  // namespace

std::unique_ptr<Session> OpenFirebird(const ConnectionSpec& spec) {
  return std::make_unique<FirebirdSession>(LoadFb(spec), spec);
}

// Creates the database with a statement of its own, then opens it like any other, so the session
// returned has the same attach settings as one from OpenFirebird.
std::unique_ptr<Session> CreateFirebird(const ConnectionSpec& spec, int page_size) {
  const FbApi& api = LoadFb(spec);
  // Makes an SQL string literal by doubling inner quotes: a'b becomes 'a''b'. The values go into
  // the statement text because CREATE DATABASE takes no parameters.
  auto quoted = [](const std::string& text) {
    std::string out = "'";
    for (char c : text) {
      out.push_back(c);
      if (c == '\'') out.push_back('\'');
    }
    return out + "'";
  };
  std::string sql =
      "CREATE DATABASE " + quoted(spec.database) + " USER " + quoted(spec.user.empty() ? "SYSDBA" : spec.user);
  if (!spec.password.empty()) sql += " PASSWORD " + quoted(spec.password);
  sql += " PAGE_SIZE " + std::to_string(page_size) + " DEFAULT CHARACTER SET UTF8";
  ISC_STATUS_ARRAY status;
  isc_db_handle db = 0;
  isc_tr_handle transaction = 0;
  // Both handles start at zero, since there is no database to attach to yet; the client sets `db`
  // to the new one. A length of 0 tells it that the text is zero-terminated.
  api.isc_dsql_execute_immediate(status, &db, &transaction, 0, sql.c_str(),
                                 static_cast<unsigned short>(spec.sql_dialect), nullptr);
  if (Failed(status)) ThrowConnectFailure(spec.database, StatusText(api, status));
  // Gives up the attachment made by the creation, which was opened without the parameters MakeDpb
  // supplies; the session below makes its own.
  api.isc_detach_database(status, &db);
  return OpenFirebird(spec);
}

}  // namespace vantelo::backends::detail
