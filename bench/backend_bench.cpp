// Fetching through the back-end result set and through the driver layer's query (TzrQuery)
// against each client library's own fetch loop on the same table; bulk inserts through the
// back-end and a warehouse table created and filled through the driver layer, against the
// client's best bulk path.
// PostgreSQL runs when VANTELO_TEST_PG is set (scripts/start-services.sh).

#include <benchmark/benchmark.h>
#include <ibase.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/ModeleDDL.h"
#include "connectivity/backends/Backend.h"
#include "core/StringList.h"

namespace vb = vantelo::backends;

namespace {

// Compares the time to read and to write the same generated rows through several routes: the
// back-end session, the driver layer's query and each client library called directly. FetchSession
// comes first in every benchmark that runs, because it creates the database and loads the table
// that is read; the direct loops and the driver layer then open connections of their own to that
// database. Read loops sum all five columns so that each route converts the same values, and write
// loops insert the rows of MakeRow or repeat its formulas. The column order id, name, amount,
// created, qty is shared by all of them.
constexpr int kFetchRows = 1'000'000;
constexpr int kInsertRows = 100'000;

// Makes the scratch folder on the first call and returns the same path afterwards. The process
// number in the name keeps two runs at the same time apart.
std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("vantelo-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    // Done here because Spec passes through Folder for a Firebird path, so this call comes before
    // the first Firebird connection.
    vantelo::testing::VerrousFirebirdPrives();
    // The path is worked out again because atexit takes a plain function, which can't capture it.
    // The static folder can't be used either: its destructor is registered after this handler and
    // so runs before it.
    std::atexit([] {
      std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                  ("vantelo-bench-" + std::to_string(getpid())));
    });
    return path;
  }();
  return folder;
}

// Fills only what the engine needs: a file path for Firebird and SQLite, server and login for
// PostgreSQL. Callers go through Skip first, so the variable is set when the PostgreSQL branch
// reads it.
vb::ConnectionSpec Spec(vb::Engine engine) {
  vb::ConnectionSpec spec;
  spec.engine = engine;
  if (engine == vb::Engine::Firebird) spec.database = (Folder() / "bench.fdb").string();
  if (engine == vb::Engine::SQLite) spec.database = (Folder() / "bench.db").string();
  if (engine == vb::Engine::PostgreSQL) {
    auto facts = vantelo::backends::testing::ServerFacts("VANTELO_TEST_PG");
    spec.host = facts["host"];
    spec.port = std::atoi(facts["port"].c_str());
    spec.database = facts["dbname"];
    spec.user = facts["user"];
    spec.password = facts["password"];
  }
  return spec;
}

const char* DateTimeType(vb::Engine engine) { return engine == vb::Engine::SQLite ? "TIMESTAMP" : "TIMESTAMP"; }

// Leaves an empty table whether or not one was there. The drop fails on the first run, when there
// is no table yet, and that error is swallowed; an error in CREATE TABLE still reaches the caller.
void CreateTable(vb::Session& session, const std::string& table) {
  try {
    session.Execute("DROP TABLE " + table);
  } catch (const vantelo::ExceptionDetail&) {}
  session.Execute("CREATE TABLE " + table + " (id INTEGER, name VARCHAR(30), amount DOUBLE PRECISION, created " +
                  DateTimeType(session.GetEngine()) + ", qty INTEGER)");
}

// The row depends only on i, and the dates move on by one minute per row, so i = 1440 falls
// exactly one day after 45000. Row 5001 is "customer 1", 1250.25, about 45003.473 and 54. The raw
// bulk loops repeat these formulas and must change with them.
vb::Row MakeRow(int i) {
  return {i, "customer " + std::to_string(i % 5000), i * 0.25, vb::DateTime{45000.0 + i / 1440.0}, i % 97};
}

// One session per engine, its 1,000,000-row table loaded once through the bulk path.
vb::Session& FetchSession(vb::Engine engine) {
  static std::map<vb::Engine, std::unique_ptr<vb::Session>> sessions;
  // A reference into the map: the first lookup for an engine inserts an empty pointer, and the
  // assignment below fills that same entry.
  auto& session = sessions[engine];
  if (!session) {
    const auto spec = Spec(engine);
    // A Firebird file that does not exist yet needs the creating call; the other engines go
    // straight to OpenSession.
    session = engine == vb::Engine::Firebird && !std::filesystem::exists(spec.database)
                  ? vb::CreateFirebirdDatabase(spec)
                  : vb::OpenSession(spec);
    CreateTable(*session, "fetch5");
    const std::vector<std::string> columns = {"id", "name", "amount", "created", "qty"};
    auto bulk = session->StartBulkInsert("fetch5", columns);
    for (int i = 0; i < kFetchRows; ++i) bulk->Add(MakeRow(i));
    // Ends the load before the session is handed out, so the read loops find the complete table.
    bulk->Finish();
  }
  return *session;
}

// SkipWithError only marks the run and does not leave the benchmark function, so the caller must
// return when this gives true. Call it before FetchSession, which would try to connect.
bool Skip(benchmark::State& state, vb::Engine engine) {
  if (engine == vb::Engine::PostgreSQL && !std::getenv("VANTELO_TEST_PG")) {
    state.SkipWithError("VANTELO_TEST_PG not set: run scripts/start-services.sh");
    return true;
  }
  return false;
}

// The loops read columns by position, 0 for id up to 4 for qty, so a change of order here has to
// be made in all of them.
const char* kSelect = "SELECT id, name, amount, created, qty FROM fetch5";

// Reads through the back-end's result set. The query is run again on each pass, so its start-up
// cost is timed along with the million rows.
void BM_FetchLayer(benchmark::State& state, vb::Engine engine) {
  if (Skip(state, engine)) return;
  vb::Session& session = FetchSession(engine);
  for (auto _ : state) {
    std::int64_t sum = 0;
    double real = 0;
    std::size_t chars = 0;
    auto rows = session.Query(kSelect);
    while (rows->Next()) {
      // Columns 0 and 4 are the integers. All five columns are read, so a driver that converts
      // values only on request still does the work.
      sum += rows->GetInteger(0) + rows->GetInteger(4);
      chars += rows->GetText(1).size();
      real += rows->GetDouble(2) + rows->GetDateTime(3);
    }
    // Marks the totals as used; without this the compiler could drop the additions that feed them.
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(real);
    benchmark::DoNotOptimize(chars);
  }
  // Turns the time into rows per second: 3 passes count as 3,000,000 items.
  state.SetItemsProcessed(state.iterations() * kFetchRows);
}

// ---- The client libraries' own loops ----

void RawFetchSqlite(benchmark::State& state) {
  // Called for its effect only: it creates and loads the file that the direct connection below
  // opens.
  FetchSession(vb::Engine::SQLite);
  sqlite3* db = nullptr;
  sqlite3_open((Folder() / "bench.db").c_str(), &db);
  for (auto _ : state) {
    std::int64_t sum = 0;
    double real = 0;
    std::size_t chars = 0;
    sqlite3_stmt* stmt = nullptr;
    // Length -1 makes SQLite read the text up to its terminating zero. Preparing and finalizing
    // sit inside the loop and are timed.
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      sum += sqlite3_column_int64(stmt, 0) + sqlite3_column_int64(stmt, 4);
      const auto* name = sqlite3_column_text(stmt, 1);
      // The byte count is asked for after sqlite3_column_text, since that call may convert the
      // value and so change its length. The pointer holds only until the next step.
      chars +=
          std::string_view(reinterpret_cast<const char*>(name), static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)))
              .size();
      // SQLite keeps date-times as text: a typed read must parse it, in the raw loop as in the layer.
      const auto* created = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3));
      // A date that can't be parsed adds 0 instead of ending the run.
      real += sqlite3_column_double(stmt, 2) +
              vb::ParseIsoDateTime({created, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 3))}).value_or(0);
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(real);
    benchmark::DoNotOptimize(chars);
  }
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kFetchRows);
}

void RawFetchPostgres(benchmark::State& state) {
  if (Skip(state, vb::Engine::PostgreSQL)) return;
  FetchSession(vb::Engine::PostgreSQL);
  // The variable goes to libpq unchanged as a connection string, while Spec splits the same text
  // into fields.
  const std::string conninfo = std::getenv("VANTELO_TEST_PG");
  PGconn* conn = PQconnectdb(conninfo.c_str());
  for (auto _ : state) {
    std::int64_t sum = 0;
    double real = 0;
    std::size_t chars = 0;
    // PQexec returns once the whole result is in client memory, so the loop below reads from
    // memory and waits for no further rows.
    PGresult* result = PQexec(conn, kSelect);
    const int n = PQntuples(result);
    for (int r = 0; r < n; ++r) {
      // Values arrive as text in the default result format, so the integers must be parsed.
      sum += std::strtoll(PQgetvalue(result, r, 0), nullptr, 10) + std::strtoll(PQgetvalue(result, r, 4), nullptr, 10);
      chars += std::string_view(PQgetvalue(result, r, 1), static_cast<std::size_t>(PQgetlength(result, r, 1))).size();
      // Date-times come as text: a typed read parses them, in the raw loop as in the layer.
      real += std::strtod(PQgetvalue(result, r, 2), nullptr) +
              vb::ParseIsoDateTime({PQgetvalue(result, r, 3), static_cast<std::size_t>(PQgetlength(result, r, 3))})
                  .value_or(0);
    }
    // Frees the million-row result on each pass; otherwise the results would pile up in memory.
    PQclear(result);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(real);
    benchmark::DoNotOptimize(chars);
  }
  PQfinish(conn);
  state.SetItemsProcessed(state.iterations() * kFetchRows);
}

void RawFetchFirebird(benchmark::State& state) {
  FetchSession(vb::Engine::Firebird);
  const std::string path = (Folder() / "bench.fdb").string();
  ISC_STATUS_ARRAY status;
  isc_db_handle db = 0;
  // A version byte, then a tag, a length and that many characters. The 6 is the length of SYSDBA
  // and must change with the name.
  const char dpb[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A'};
  isc_attach_database(status, 0, path.c_str(), &db, sizeof dpb, dpb);
  // Zeroed descriptor with room for five columns. That 5, the one in sqln and the number of
  // columns in kSelect go together.
  XSQLDA* out = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(5)));
  out->version = SQLDA_VERSION1;
  out->sqln = 5;
  for (auto _ : state) {
    isc_tr_handle tr = 0;
    isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(status, &db, &stmt);
    // Prepares and describes in one call: passing the descriptor makes Firebird fill in type and
    // length for each column. Length 0 means zero-terminated text, and 3 is the SQL dialect.
    isc_dsql_prepare(status, &tr, &stmt, 0, kSelect, 3, out);
    std::vector<std::vector<char>> buffers(5);
    std::vector<short> nulls(5);
    for (int i = 0; i < 5; ++i) {
      // Has to follow the prepare, which sets sqllen. A VARCHAR comes with a two-byte length in
      // front that sqllen leaves out, so 30 bytes of text need 32; for the other types the two
      // bytes are spare.
      buffers[i].resize(static_cast<std::size_t>(out->sqlvar[i].sqllen) + 2);
      out->sqlvar[i].sqldata = buffers[i].data();
      // The columns accept NULL, so Firebird needs a place to write each one's null indicator.
      out->sqlvar[i].sqlind = &nulls[i];
    }
    isc_dsql_execute(status, &tr, &stmt, SQLDA_VERSION1, nullptr);
    std::int64_t sum = 0;
    double real = 0;
    std::size_t chars = 0;
    // Zero means a row was fetched; the end of the rows and an error both give another value and
    // end the loop.
    while (isc_dsql_fetch(status, &stmt, SQLDA_VERSION1, out) == 0) {
      sum +=
          *reinterpret_cast<ISC_LONG*>(out->sqlvar[0].sqldata) + *reinterpret_cast<ISC_LONG*>(out->sqlvar[4].sqldata);
      // The first two bytes of the buffer are the length of the text, which is all the sum needs.
      chars += static_cast<std::size_t>(*reinterpret_cast<short*>(out->sqlvar[1].sqldata));
      const auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(out->sqlvar[3].sqldata);
      // The time part counts ten-thousandths of a second, 864,000,000 to a day, so noon adds 0.5.
      // The day part has another origin than the layer's dates, which doesn't matter for a total
      // that is only kept alive.
      real += *reinterpret_cast<double*>(out->sqlvar[2].sqldata) + ts->timestamp_date + ts->timestamp_time / 864e6;
    }
    // The statement is dropped before its transaction is committed, and both are made anew on the
    // next pass.
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    isc_commit_transaction(status, &tr);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(real);
    benchmark::DoNotOptimize(chars);
  }
  std::free(out);
  isc_detach_database(status, &db);
  state.SetItemsProcessed(state.iterations() * kFetchRows);
}

// ---- Through the driver layer ----

// A connection object over the same database as FetchSession's.
vantelo::TzrConnexion& Connexion(vb::Engine engine) {
  static std::map<vb::Engine, std::unique_ptr<vantelo::TzrConnexion>> connexions;
  // Filled on first use, as in FetchSession. It does not create the database, so the benchmarks
  // call FetchSession before it.
  auto& connexion = connexions[engine];
  if (!connexion) {
    const vb::ConnectionSpec spec = Spec(engine);
    const char* couche = engine == vb::Engine::Firebird ? "Firebird"
                         : engine == vb::Engine::SQLite ? "SQLite"
                                                        : "PostgreSQL";
    connexion = std::make_unique<vantelo::TzrConnexion>(nullptr, nullptr, "Bench", couche, "");
    // SQLite needs only this entry, Firebird adds the user name, and PostgreSQL adds server, port
    // and login.
    std::vector<std::string> parametres = {"Database=" + spec.database};
    if (engine == vb::Engine::Firebird) parametres.push_back("User_name=SYSDBA");
    if (engine == vb::Engine::PostgreSQL) {
      parametres.push_back("HostName=" + spec.host);
      parametres.push_back("Port=" + std::to_string(spec.port));
      parametres.push_back("User_name=" + spec.user);
      parametres.push_back("Password=" + spec.password);
    }
    vantelo::StringList liste;
    for (const std::string& p : parametres) liste.Add(p);
    // The setter takes a single string, so the name=value pairs are joined by the list's own comma
    // text.
    connexion->SetParametreCommaText(liste.CommaText());
  }
  return *connexion;
}

// The dataset of a TzrQuery opened the way the product opens one (worker thread, no time-out),
// read with the dataset's typed readers.
void BM_FetchQuery(benchmark::State& state, vb::Engine engine) {
  if (Skip(state, engine)) return;
  FetchSession(engine);
  vantelo::TzrConnection& pilote = *Connexion(engine).zrConnectionSource();
  for (auto _ : state) {
    std::int64_t sum = 0;
    double real = 0;
    std::size_t chars = 0;
    // A new query object is made on each pass, so its creation and opening are part of the timing.
    auto query = pilote.CreerQuery();
    query->SetSQL(kSelect);
    vantelo::TDataSet& ds = query->DataSet();
    vantelo::TzrQuery::ClassOpenQuery(ds, true, false, 0);
    // The dataset already stands on its first row once open, unlike the result set in
    // BM_FetchLayer, which needs Next first. Testing Eof before the read also covers an empty
    // table.
    for (; !ds.Eof(); ds.Next()) {
      vb::ResultSet& rows = ds.Rows();
      sum += rows.GetInteger(0) + rows.GetInteger(4);
      chars += rows.GetText(1).size();
      real += rows.GetDouble(2) + rows.GetDateTime(3);
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(real);
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kFetchRows);
}

// A warehouse model of five columns, as the driver layer's DDL sees it.
struct ChampBench : vantelo::IChampDDL {
  ChampBench(std::string aNom, vantelo::TChampType aType, int aTaille)
      : nom(std::move(aNom)), type(aType), taille(aTaille) {}
  std::string nom;
  vantelo::TChampType type;
  int taille;
  std::string Nom() const override { return nom; }
  // The plain name serves as the SQL name, so the columns created match those in the INSERT text
  // and in the bulk column list.
  std::string NomSQL() const override { return nom; }
  vantelo::TChampType TypeChamp() const override { return type; }
  int Taille() const override { return taille; }
  bool IsGroupe() const override { return false; }
  bool IsVisible() const override { return true; }
  bool IsClePrimaire() const override { return false; }
  bool IsIndex() const override { return false; }
  std::string NomIndex() const override { return {}; }
  // The name is dropped: no column here is an index, and NomIndex stays empty.
  void SetNomIndex(const std::string&) override {}
  bool IsTypePersonnalised() const override { return false; }
  std::string TypePersonnalised() const override { return {}; }
};

struct ModeleBench : vantelo::IModeleDDL {
  // Set by the benchmark before the model is passed to CreerTableBD; until then
  // ConnexionDestination returns null.
  vantelo::TzrConnexion* connexion = nullptr;
  // Same names and order as the rows of MakeRow. Here id and qty have the same numeric type as
  // amount, whereas CreateTable declares them INTEGER.
  std::vector<ChampBench> champs = {{"id", vantelo::ftzrNumerique, 0},
                                    {"name", vantelo::ftzrTexte, 30},
                                    {"amount", vantelo::ftzrNumerique, 0},
                                    {"created", vantelo::ftzrDateTime, 0},
                                    {"qty", vantelo::ftzrNumerique, 0}};
  vantelo::TzrConnexion* ConnexionDestination() override { return connexion; }
  std::string NomArbre() const override { return "Bench/Insert"; }
  vantelo::TModeInsertionType ModeInsertion() const override { return vantelo::iSuppInsertion; }
  // Ignores its argument. The name is repeated in the DROP, the INSERT and the bulk call of
  // BM_InsertDriver, which must follow any change.
  std::string NomTableSQL(bool) override { return "insert6"; }
  std::string GetNomTableSQLPourIndex() override { return "insert6_I"; }
  // Hands out pointers into champs, valid as long as the vector isn't resized and the model lives.
  std::vector<vantelo::IChampDDL*> ChampBIList() override {
    std::vector<vantelo::IChampDDL*> liste;
    for (ChampBench& c : champs) liste.push_back(&c);
    return liste;
  }
};

// CREATE TABLE of the warehouse model through the driver layer, then its rows through the
// driver's session: the back-end's bulk path (aParDataSet false), or a dataset's parameterised
// INSERT run row by row in one transaction (aParDataSet true).
void BM_InsertDriver(benchmark::State& state, vb::Engine engine, bool aParDataSet) {
  if (Skip(state, engine)) return;
  // The returned session isn't used; the call makes sure the database exists before the driver
  // connects to it.
  FetchSession(engine);
  vantelo::TzrConnexion& connexion = Connexion(engine);
  vantelo::TzrConnection& pilote = *connexion.zrConnectionSource();
  ModeleBench modele;
  modele.connexion = &connexion;
  const std::vector<std::string> columns = {"id", "name", "amount", "created", "qty"};
  for (auto _ : state) {
    // The drop is kept out of the timing. It fails when no insert6 exists yet, hence the empty
    // catch.
    state.PauseTiming();
    try {
      pilote.Session().Execute("DROP TABLE insert6");
    } catch (const vantelo::ExceptionDetail&) {}
    state.ResumeTiming();
    // Creating the table is timed here, whereas BM_BulkLayer creates its table with the clock
    // stopped, so the two figures don't cover the same work.
    vantelo::TzrConnection::CreerTableBD(modele);
    vb::Session& session = pilote.Session();
    if (aParDataSet) {
      auto query = pilote.CreerQuery();
      query->SetSQL("INSERT INTO insert6 (id, name, amount, created, qty) VALUES (?, ?, ?, ?, ?)");
      vantelo::TDataSet& ds = query->DataSet();
      // One transaction around all 100,000 rows, so that the cost of a commit is paid once and not
      // per row.
      session.StartTransaction();
      for (int i = 0; i < kInsertRows; ++i) {
        vb::Row row = MakeRow(i);
        // Replaces the five values in the order of the question marks. The SQL text is set once
        // and stays the same for all rows.
        ds.Params.assign(row.begin(), row.end());
        ds.ExecSQL();
      }
      session.Commit();
    } else {
      auto bulk = session.StartBulkInsert("insert6", columns);
      for (int i = 0; i < kInsertRows; ++i) bulk->Add(MakeRow(i));
      bulk->Finish();
    }
  }
  state.SetItemsProcessed(state.iterations() * kInsertRows);
}

// ---- Bulk inserts ----

void BM_BulkLayer(benchmark::State& state, vb::Engine engine) {
  if (Skip(state, engine)) return;
  vb::Session& session = FetchSession(engine);
  const std::vector<std::string> columns = {"id", "name", "amount", "created", "qty"};
  for (auto _ : state) {
    // Recreates the table with the clock stopped, so each pass starts from an empty table and only
    // the insert is timed.
    state.PauseTiming();
    CreateTable(session, "insert5");
    state.ResumeTiming();
    auto bulk = session.StartBulkInsert("insert5", columns);
    for (int i = 0; i < kInsertRows; ++i) bulk->Add(MakeRow(i));
    bulk->Finish();
  }
  state.SetItemsProcessed(state.iterations() * kInsertRows);
}

void RawBulkSqlite(benchmark::State& state) {
  // This session recreates the table between passes, while the rows go in through the separate
  // direct connection.
  vb::Session& session = FetchSession(vb::Engine::SQLite);
  sqlite3* db = nullptr;
  sqlite3_open((Folder() / "bench.db").c_str(), &db);
  for (auto _ : state) {
    state.PauseTiming();
    CreateTable(session, "insert5");
    state.ResumeTiming();
    // Without an explicit transaction SQLite would commit each INSERT on its own, and the commits
    // would dominate the timing.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO insert5 VALUES (?, ?, ?, ?, ?)", -1, &stmt, nullptr);
    for (int i = 0; i < kInsertRows; ++i) {
      const std::string name = "customer " + std::to_string(i % 5000);
      // Dates are written as ISO text, the form that the fetch loop parses back.
      const std::string created = vb::FormatIsoDateTime(45000.0 + i / 1440.0);
      sqlite3_bind_int64(stmt, 1, i);
      // SQLITE_TRANSIENT makes SQLite copy the text; the strings end with this turn of the loop
      // while the statement keeps its bindings.
      sqlite3_bind_text(stmt, 2, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_double(stmt, 3, i * 0.25);
      sqlite3_bind_text(stmt, 4, created.c_str(), static_cast<int>(created.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(stmt, 5, i % 97);
      sqlite3_step(stmt);
      // A stepped statement must be reset before new values can be bound to it.
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kInsertRows);
}

void RawBulkPostgres(benchmark::State& state) {
  if (Skip(state, vb::Engine::PostgreSQL)) return;
  vb::Session& session = FetchSession(vb::Engine::PostgreSQL);
  PGconn* conn = PQconnectdb(std::getenv("VANTELO_TEST_PG"));
  for (auto _ : state) {
    state.PauseTiming();
    CreateTable(session, "insert5");
    state.ResumeTiming();
    // Puts the connection in copy mode; until the copy ends it accepts only copy data.
    PQclear(PQexec(conn, "COPY insert5 FROM STDIN"));
    std::string chunk;
    for (int i = 0; i < kInsertRows; ++i) {
      // COPY's text format: tabs between columns, a newline after the row. No value holds a tab,
      // newline or backslash, so nothing is escaped. Amounts are multiples of 0.25, which the six
      // decimals of to_string write exactly: row 5001 gives 1250.250000.
      chunk += std::to_string(i) + "\tcustomer " + std::to_string(i % 5000) + "\t" + std::to_string(i * 0.25) + "\t" +
               vb::FormatIsoDateTime(45000.0 + i / 1440.0) + "\t" + std::to_string(i % 97) + "\n";
      // Sends once the buffer passes 262,144 bytes, which bounds its size and avoids a library
      // call per row.
      if (chunk.size() > (1 << 18)) {
        PQputCopyData(conn, chunk.data(), static_cast<int>(chunk.size()));
        chunk.clear();
      }
    }
    // Sends the rows left over since the last full chunk.
    PQputCopyData(conn, chunk.data(), static_cast<int>(chunk.size()));
    // A null message ends the copy normally. The results must then be read until none is left
    // before the connection can take another command.
    PQputCopyEnd(conn, nullptr);
    while (PGresult* r = PQgetResult(conn)) PQclear(r);
  }
  PQfinish(conn);
  state.SetItemsProcessed(state.iterations() * kInsertRows);
}

void RawBulkFirebird(benchmark::State& state) {
  vb::Session& session = FetchSession(vb::Engine::Firebird);
  const std::string path = (Folder() / "bench.fdb").string();
  ISC_STATUS_ARRAY status;
  isc_db_handle db = 0;
  const char dpb[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A'};
  isc_attach_database(status, 0, path.c_str(), &db, sizeof dpb, dpb);
  // Descriptor for the five parameters, kept for all passes; its contents are described again
  // after each prepare.
  XSQLDA* in = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(5)));
  in->version = SQLDA_VERSION1;
  in->sqln = 5;
  for (auto _ : state) {
    state.PauseTiming();
    CreateTable(session, "insert5");
    state.ResumeTiming();
    isc_tr_handle tr = 0;
    isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(status, &db, &stmt);
    isc_dsql_prepare(status, &tr, &stmt, 0, "INSERT INTO insert5 VALUES (?, ?, ?, ?, ?)", 3, nullptr);
    // Fills in the types and lengths of the five parameters. It has to precede the changes below,
    // which it would overwrite.
    isc_dsql_describe_bind(status, &stmt, SQLDA_VERSION1, in);
    ISC_LONG id = 0, qty = 0;
    double amount = 0;
    ISC_TIMESTAMP created{};
    char name[40];
    short zero = 0;
    // The descriptor keeps addresses, so they are set once and the row loop only changes the
    // variables behind them.
    in->sqlvar[0].sqldata = reinterpret_cast<char*>(&id);
    // Sends the name as plain characters with no length in front, so the buffer can be written by
    // snprintf. The added 1 marks the value as nullable, which makes Firebird read the indicator.
    in->sqlvar[1].sqltype = SQL_TEXT + 1;
    in->sqlvar[1].sqldata = name;
    in->sqlvar[2].sqldata = reinterpret_cast<char*>(&amount);
    in->sqlvar[3].sqldata = reinterpret_cast<char*>(&created);
    in->sqlvar[4].sqldata = reinterpret_cast<char*>(&qty);
    // One indicator serves all five parameters, since 0 means not null and no value is ever null.
    for (int i = 0; i < 5; ++i) in->sqlvar[i].sqlind = &zero;
    for (int i = 0; i < kInsertRows; ++i) {
      id = i;
      qty = i % 97;
      amount = i * 0.25;
      const double serial = 45000.0 + i / 1440.0;
      // Shifts the day number to Firebird's count, which starts on 17 November 1858: 45000 becomes
      // 60018.
      created.timestamp_date = static_cast<ISC_DATE>(serial) + 15018;
      // The fraction of the day in ten-thousandths of a second: row 720 is at 0.5, which gives
      // 432,000,000.
      created.timestamp_time = static_cast<ISC_TIME>((serial - static_cast<int>(serial)) * 864e6);
      // The length is what snprintf wrote, 10 for "customer 1". The longest name, "customer 4999",
      // has 13 characters and fits the buffer.
      in->sqlvar[1].sqllen = static_cast<short>(std::snprintf(name, sizeof name, "customer %d", i % 5000));
      isc_dsql_execute(status, &tr, &stmt, SQLDA_VERSION1, in);
    }
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    // Ends the transaction before the next pass drops the table through the other session.
    isc_commit_transaction(status, &tr);
  }
  std::free(in);
  isc_detach_database(status, &db);
  state.SetItemsProcessed(state.iterations() * kInsertRows);
}

}  // namespace

// Grouped by engine, so that the layer, the client library and the driver query appear together in
// the results. The library picks the number of passes for these fetches.
BENCHMARK_CAPTURE(BM_FetchLayer, Firebird, vb::Engine::Firebird)->Unit(benchmark::kMillisecond);
BENCHMARK(RawFetchFirebird)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FetchQuery, Firebird, vb::Engine::Firebird)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FetchLayer, SQLite, vb::Engine::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(RawFetchSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FetchQuery, SQLite, vb::Engine::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FetchLayer, PostgreSQL, vb::Engine::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK(RawFetchPostgres)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FetchQuery, PostgreSQL, vb::Engine::PostgreSQL)->Unit(benchmark::kMillisecond);
// Fixed at three passes for the inserts, each of which writes 100,000 rows and needs its table set
// up first.
BENCHMARK_CAPTURE(BM_BulkLayer, Firebird, vb::Engine::Firebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RawBulkFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BulkLayer, SQLite, vb::Engine::SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RawBulkSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BulkLayer, PostgreSQL, vb::Engine::PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RawBulkPostgres)->Unit(benchmark::kMillisecond)->Iterations(3);
// The last argument picks the route: false for the back-end's bulk path, true for the row-by-row
// INSERT.
BENCHMARK_CAPTURE(BM_InsertDriver, FirebirdBulk, vb::Engine::Firebird, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_InsertDriver, FirebirdDataSet, vb::Engine::Firebird, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_InsertDriver, SQLiteBulk, vb::Engine::SQLite, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_InsertDriver, SQLiteDataSet, vb::Engine::SQLite, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_InsertDriver, PostgreSQLBulk, vb::Engine::PostgreSQL, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_InsertDriver, PostgreSQLDataSet, vb::Engine::PostgreSQL, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
