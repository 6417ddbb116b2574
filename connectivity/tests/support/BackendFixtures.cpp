/*
 * Gives the backend tests a table of database engines to run against, along with private client
 * settings and table names that don't collide. A global test environment points Firebird and ODBC
 * at temporary folders before the first test and removes them after the last. Each table entry
 * carries the engine's column types, a slow query and a function that builds the connection,
 * either from a file in the given folder or from a named server setting. The ODBC entries depend
 * on the driver list that the environment writes.
 */
#include "connectivity/tests/support/BackendFixtures.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace vantelo::backends::testing {
namespace {

// Client libraries read their settings folders once: a private lock folder for the embedded
// Firebird engine and a private ODBC driver list, set before any test runs.
class PrivateClientFolders : public ::testing::Environment {
 public:
  void SetUp() override {
    // The process id keeps test programs running at the same time from sharing, or deleting, one
    // another's folder.
    FRoot = std::filesystem::temp_directory_path() / ("vantelo-clients-" + std::to_string(getpid()));
    std::filesystem::create_directories(FRoot / "firebird-lock");
    std::filesystem::create_directories(FRoot / "odbc");
    setenv("FIREBIRD_LOCK", (FRoot / "firebird-lock").c_str(), 1);
    // The section names are the driver names that the ODBC entries in AllBackends() connect with,
    // so the two must change together. The stream is closed when SetUp returns, before a test can
    // load a driver.
    std::ofstream ini(FRoot / "odbc" / "odbcinst.ini");
    const std::string drivers = "/usr/lib/x86_64-linux-gnu/odbc/";
    ini << "[SQLite3]\nDriver=" << drivers << "libsqlite3odbc.so\n\n"
        << "[PostgreSQL Unicode]\nDriver=" << drivers << "psqlodbcw.so\n\n"
        << "[MariaDB]\nDriver=" << drivers << "libmaodbc.so\n";
    // An empty file is enough: it keeps data sources defined on the machine out of the tests.
    std::ofstream(FRoot / "odbc" / "odbc.ini");
    // ODBCSYSINI names the folder that holds odbcinst.ini, while ODBCINI names a file.
    setenv("ODBCSYSINI", (FRoot / "odbc").c_str(), 1);
    setenv("ODBCINI", (FRoot / "odbc" / "odbc.ini").c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    // The overload with an error code doesn't throw on a file system error, so a leftover folder
    // can't fail the run.
    std::filesystem::remove_all(FRoot, ignored);
  }

 private:
  std::filesystem::path FRoot;
};

// The initialiser runs before main, which registers the environment in time. googletest owns the
// object and deletes it, so it must not be deleted here.
[[maybe_unused]] const auto* kClientFolders = ::testing::AddGlobalTestEnvironment(new PrivateClientFolders);

}  // namespace

std::string UniqueTableName(const std::string& stem) {
  // The process id separates parallel programs and the atomic counter separates threads and calls:
  // in process 4242, stem T gives T_4242_1, then T_4242_2.
  static std::atomic<int> counter{0};
  return stem + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
}

const std::vector<BackendCase>& AllBackends() {
  static const std::vector<BackendCase> cases = [] {
    std::vector<BackendCase> all;
    const std::string firebird_long =
        "SELECT COUNT(*) FROM RDB$TYPES a, RDB$TYPES b, RDB$TYPES c, RDB$TYPES d, RDB$TYPES e";
    const std::string sqlite_long =
        "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 100000000000) "
        "SELECT COUNT(*) FROM c";
    const std::string pg_long = "SELECT pg_sleep(300)";
    // The seq_1_to_ tables come from MariaDB's Sequence engine, so this query needs a MariaDB
    // server although the entry uses Engine::MySQL.
    const std::string my_long = "SELECT SUM(seq % 7) FROM seq_1_to_100000000000";

    all.push_back({"Firebird", Engine::Firebird, nullptr, "INTEGER", "VARCHAR(50)", "DOUBLE PRECISION", "TIMESTAMP",
                   "BLOB SUB_TYPE 0", firebird_long,
                   [](const std::filesystem::path& folder) {
                     ConnectionSpec spec;
                     spec.engine = Engine::Firebird;
                     spec.database = (folder / "test.fdb").string();
                     return spec;
                   },
                   true});
    all.push_back({"SQLite", Engine::SQLite, nullptr, "INTEGER", "VARCHAR(50)", "DOUBLE", "TIMESTAMP", "BLOB",
                   sqlite_long, [](const std::filesystem::path& folder) {
                     ConnectionSpec spec;
                     spec.engine = Engine::SQLite;
                     spec.database = (folder / "test.db").string();
                     return spec;
                   }});
    all.push_back({"PostgreSQL", Engine::PostgreSQL, "VANTELO_TEST_PG", "INTEGER", "VARCHAR(50)", "DOUBLE PRECISION",
                   "TIMESTAMP", "BYTEA", pg_long,
                   [](const std::filesystem::path&) { return ServerSpec(Engine::PostgreSQL, "VANTELO_TEST_PG"); }});
    all.push_back({"MariaDB", Engine::MySQL, "VANTELO_TEST_MYSQL", "INT", "VARCHAR(50)", "DOUBLE", "DATETIME(6)",
                   "LONGBLOB", my_long,
                   [](const std::filesystem::path&) { return ServerSpec(Engine::MySQL, "VANTELO_TEST_MYSQL"); }});
    // Uses odbc.db where the native SQLite entry uses test.db, so both can work in the same folder
    // without opening the same file.
    all.push_back({"OdbcSqlite", Engine::ODBC, nullptr, "INTEGER", "VARCHAR(50)", "DOUBLE", "TIMESTAMP", "BLOB",
                   sqlite_long, [](const std::filesystem::path& folder) {
                     ConnectionSpec spec;
                     spec.engine = Engine::ODBC;
                     spec.database = "Driver={SQLite3};Database=" + (folder / "odbc.db").string();
                     return spec;
                   }});
    all.push_back({"OdbcPostgreSQL", Engine::ODBC, "VANTELO_TEST_PG", "INTEGER", "VARCHAR(50)", "DOUBLE PRECISION",
                   "TIMESTAMP", "BYTEA", pg_long, [](const std::filesystem::path&) {
                     return OdbcServerSpec("PostgreSQL Unicode", "VANTELO_TEST_PG");
                   }});
    all.push_back({"OdbcMariaDB", Engine::ODBC, "VANTELO_TEST_MYSQL", "INT", "VARCHAR(50)", "DOUBLE", "DATETIME(6)",
                   "LONGBLOB", my_long,
                   [](const std::filesystem::path&) { return OdbcServerSpec("MariaDB", "VANTELO_TEST_MYSQL"); }});
    return all;
  }();
  return cases;
}

}  // namespace vantelo::backends::testing

