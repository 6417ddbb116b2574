// One behaviour suite, run against every back-end over a real database.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BackendFixtures.h"

namespace vantelo::backends::testing {
namespace {

using vantelo::testing::TempDir;

// The parameter is unsigned because std::tolower is undefined for negative values, which the bytes
// of UTF-8 letters would be where char is signed.
std::string LowerCopy(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Engines fold unquoted identifiers differently (Firebird to upper case, PostgreSQL to lower), so
// names inside messages are compared without case.
bool ContainsNoCase(const std::string& haystack, const std::string& needle) {
  return LowerCopy(haystack).find(LowerCopy(needle)) != std::string::npos;
}

// Each test gets its own folder, session and table name, so tests can share one server database
// without meeting each other's tables. A test calls CreateItems itself when it needs the table.
class BackendTest : public ::testing::TestWithParam<BackendCase> {
 protected:
  void SetUp() override {
    const BackendCase& c = GetParam();
    // A case with no server variable runs without a server. Otherwise an absent server skips the
    // test or fails it, depending on AllowMissingServers; both macros return from SetUp and leave
    // FSession null.
    if (c.server_variable) {
      const std::string missing = MissingServerMessage(c.server_variable);
      if (!missing.empty()) {
        if (AllowMissingServers()) GTEST_SKIP() << missing;
        FAIL() << missing;
      }
    }
    FSpec = c.spec(FFolder.Path());
    // A Firebird case marked creates_database has no file yet in the new folder, so it must create
    // the database instead of opening it.
    FSession = c.creates_database ? CreateFirebirdDatabase(FSpec) : OpenSession(FSpec);
    FTable = UniqueTableName("items");
  }
  void TearDown() override {
    // SetUp may have stopped before opening a session, and TearDown still runs then.
    if (!FSession) return;
    for (const std::string& name : FDrops) {
      // A drop that fails is ignored so that the remaining ones are still tried.
      try {
        FSession->Execute(name);
      } catch (const ExceptionDetail&) {}
    }
  }

  // The test table: id (primary key), name, amount, created, data.
  void CreateItems() {
    // The column types are spelled by the case, since engines name their integer, text, date and
    // binary types differently.
    const BackendCase& c = GetParam();
    FSession->Execute("CREATE TABLE " + FTable + " (id " + c.integer_type + " NOT NULL PRIMARY KEY, name " +
                      c.text_type + ", amount " + c.double_type + ", created " + c.datetime_type + ", data " +
                      c.blob_type + ")");
    // The drop is registered only after the creation succeeded. It goes to the front of the list,
    // so objects created later are dropped earlier.
    FDrops.insert(FDrops.begin(), "DROP TABLE " + FTable);
  }
  // The condition is appended as it stands and must begin with a space, as in " WHERE name IS
  // NULL".
  std::int64_t Count(const std::string& where = "") {
    auto rows = FSession->Query("SELECT COUNT(*) FROM " + FTable + where);
    // ASSERT_TRUE cannot be used here: it returns without a value, which a function returning a
    // number does not allow.
    EXPECT_TRUE(rows->Next());
    return rows->GetInteger(0);
  }

  // Members are destroyed in reverse order, so the session closes before the folder holding its
  // database file goes away. Keep the folder declared ahead of the session.
  TempDir FFolder;
  ConnectionSpec FSpec;
  std::unique_ptr<Session> FSession;
  std::string FTable;
  std::vector<std::string> FDrops;  // run at the end, in order
};

const double kCreated = EncodeDateTime(2024, 2, 29, 13, 45, 30.25);
// The length of 11 is needed because the first byte is zero: three escaped bytes, a space, six
// letters and a newline.
const std::string kBytes("\x00\x01\xff binary\n", 11);

// Execute returns the number of rows affected, and a null parameter is accepted for each column
// type that allows nulls.
TEST_P(BackendTest, InsertsAndFetchesTypedValuesWithNulls) {
  CreateItems();
  const std::string insert = "INSERT INTO " + FTable + " (id, name, amount, created, data) VALUES (?, ?, ?, ?, ?)";
  EXPECT_EQ(FSession->Execute(insert, {1, "Zoé", 12.5, DateTime{kCreated}, Blob{kBytes}}), 1);
  EXPECT_EQ(FSession->Execute(insert, {2, nullptr, nullptr, nullptr, nullptr}), 1);
  // Both rows have an id above 0, so two are changed: 12.5 and the null both become 3.0. The later
  // checks on amount rely on this.
  EXPECT_EQ(FSession->Execute("UPDATE " + FTable + " SET amount = ? WHERE id > ?", {3.0, 0}), 2);

  auto rows = FSession->Query("SELECT id, name, amount, created, data FROM " + FTable + " ORDER BY id");
  // The count is asserted first because the following lines index the columns.
  ASSERT_EQ(rows->ColumnCount(), 5u);
  EXPECT_EQ(LowerCopy(rows->Column(1).name), "name");
  const ColumnType expected[] = {ColumnType::Integer, ColumnType::Text, ColumnType::Float, ColumnType::DateTime,
                                 ColumnType::Blob};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(rows->Column(i).type, expected[i]) << rows->Column(i).name;

  ASSERT_TRUE(rows->Next());
  EXPECT_EQ(rows->GetInteger(0), 1);
  EXPECT_EQ(rows->GetText(1), "Zoé");
  EXPECT_DOUBLE_EQ(rows->GetDouble(2), 3.0);
  // Engines store fractions of a second with different precision; 1e-9 day allows about 86
  // microseconds.
  EXPECT_NEAR(rows->GetDateTime(3), kCreated, 1e-9);
  EXPECT_EQ(rows->GetBlob(4), kBytes);
  EXPECT_EQ(rows->GetValue(1), Value("Zoé"));
  EXPECT_TRUE(rows->GetValue(3).IsDateTime());

  ASSERT_TRUE(rows->Next());
  // Amount is the one nullable column of row 2 that holds a value, set by the update; the other
  // three must still be null.
  EXPECT_FALSE(rows->IsNull(2));
  for (std::size_t i : {1u, 3u, 4u}) {
    EXPECT_TRUE(rows->IsNull(i)) << i;
    EXPECT_TRUE(rows->GetValue(i).IsNull()) << i;
  }
  EXPECT_FALSE(rows->Next());
  // Asking again after the end must keep answering false, not fail or start over.
  EXPECT_FALSE(rows->Next());
}

// Rows go in through the bulk path and are compared one by one on the way out, so a lost, repeated
// or shifted row shows at its position.
TEST_P(BackendTest, BulkInsertLoadsEveryRowAndStreamsThemBack) {
  CreateItems();
  const std::vector<std::string> columns = {"id", "name", "amount", "created", "data"};
  constexpr int kRows = 2500;  // more than one batch of every bulk path
  {
    auto bulk = FSession->StartBulkInsert(FTable, columns);
    for (int i = 1; i <= kRows; ++i) {
      // The name holds a tab, a backslash, both quotes and a newline, the characters a text-based
      // load must escape. Every tenth name is null, to tell null from text in the same column.
      const Value name = i % 10 == 0 ? Value() : Value("row\t" + std::to_string(i) + "\\ \"q\" 'x'\n");
      // Halves are exact in binary, so the amount can be compared as a double. Each row's date is
      // one day later than the previous one, and every third row has no data.
      const Row row = {i, name, i * 0.5, DateTime{kCreated + i}, i % 3 == 0 ? Value() : Value(Blob{kBytes})};
      bulk->Add(row);
    }
    // Finish completes the load and returns the number of rows added. The block then destroys the
    // loader before the table is queried.
    EXPECT_EQ(bulk->Finish(), kRows);
  }
  EXPECT_EQ(Count(), kRows);
  EXPECT_EQ(Count(" WHERE name IS NULL"), kRows / 10);

  auto rows = FSession->Query("SELECT id, name, amount, created, data FROM " + FTable + " ORDER BY id");
  int seen = 0;
  while (rows->Next()) {
    ++seen;
    // Ids run from 1 without gaps, so the id must equal the running count. Assertions stop at the
    // first bad row instead of reporting thousands.
    ASSERT_EQ(rows->GetInteger(0), seen);
    if (seen % 10 != 0) {
      ASSERT_EQ(rows->GetText(1), "row\t" + std::to_string(seen) + "\\ \"q\" 'x'\n");
    }
    ASSERT_DOUBLE_EQ(rows->GetDouble(2), seen * 0.5);
    ASSERT_NEAR(rows->GetDateTime(3), kCreated + seen, 1e-8);
    ASSERT_EQ(rows->IsNull(4), seen % 3 == 0);
  }
  EXPECT_EQ(seen, kRows);
}

// Leaving the block without calling Finish abandons the load: destroying the loader must undo the
// rows already added and end any transaction it opened.
TEST_P(BackendTest, AbandonedBulkInsertLeavesNothing) {
  CreateItems();
  const std::vector<std::string> columns = {"id", "name"};
  {
    auto bulk = FSession->StartBulkInsert(FTable, columns);
    for (int i = 1; i <= 1500; ++i) bulk->Add(Row{i, "x"});
  }
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(FSession->InTransaction());
}

// Each text would change the statement if it were pasted into the SQL; bound, it is stored and
// found again unchanged.
TEST_P(BackendTest, ParametersAreBoundNotPasted) {
  CreateItems();
  const std::string insert = "INSERT INTO " + FTable + " (id, name) VALUES (?, ?)";
  const std::string hostile[] = {"O'Brien \"the\" -- quoted", "1 OR 1=1", "x'); DROP TABLE " + FTable + "; --", "?"};
  int id = 0;
  for (const std::string& text : hostile) FSession->Execute(insert, {++id, text});

  for (const std::string& text : hostile) {
    auto rows = FSession->Query("SELECT id, name FROM " + FTable + " WHERE name = ?", {text});
    // Exactly one row may match. Pasted in unquoted, "1 OR 1=1" would match the whole table.
    ASSERT_TRUE(rows->Next()) << text;
    EXPECT_EQ(rows->GetText(1), text);
    EXPECT_FALSE(rows->Next()) << text;
  }
  // A question mark inside a literal is text, not a parameter.
  {
    // The statement has two question marks but takes one value. The literal matches the fourth
    // text, which is a lone question mark, so the count is 1.
    auto rows = FSession->Query("SELECT COUNT(*) FROM " + FTable + " WHERE name = '?' AND id > ?", {0});
    ASSERT_TRUE(rows->Next());
    EXPECT_EQ(rows->GetInteger(0), 1);
  }
  // Four rows remain, so the text containing DROP TABLE was not executed.
  EXPECT_EQ(Count(), 4);
}

TEST_P(BackendTest, TransactionsCommitAndRollBack) {
  CreateItems();
  const std::string insert = "INSERT INTO " + FTable + " (id, name) VALUES (?, ?)";
  EXPECT_FALSE(FSession->InTransaction());
  FSession->StartTransaction();
  EXPECT_TRUE(FSession->InTransaction());
  FSession->Execute(insert, {1, "rolled back"});
  // The session sees its own uncommitted row; after the rollback the same count is 0.
  EXPECT_EQ(Count(), 1);
  FSession->Rollback();
  EXPECT_FALSE(FSession->InTransaction());
  EXPECT_EQ(Count(), 0);

  FSession->StartTransaction();
  FSession->Execute(insert, {2, "kept"});
  FSession->Commit();
  EXPECT_FALSE(FSession->InTransaction());
  auto other = GetParam().creates_database ? OpenSession(FSpec) : OpenSession(FSpec);
  // Another session does not see uncommitted rows, so finding "kept" shows that the commit took
  // effect. Being the first row, it also shows that the rolled back one did not stay.
  auto rows = other->Query("SELECT name FROM " + FTable);
  ASSERT_TRUE(rows->Next());
  EXPECT_EQ(rows->GetText(0), "kept");
}

TEST_P(BackendTest, MetadataListsTablesColumnsIndexesAndPrimaryKey) {
  CreateItems();
  const std::string view = UniqueTableName("items_view");
  const std::string index = UniqueTableName("ix_name");
  FSession->Execute("CREATE VIEW " + view + " AS SELECT id, name FROM " + FTable);
  // The view reads the table, so its drop is put ahead of the table's.
  FDrops.insert(FDrops.begin(), "DROP VIEW " + view);
  // The index needs no drop of its own: it goes with its table.
  FSession->Execute("CREATE INDEX " + index + " ON " + FTable + " (name)");

  const auto tables = FSession->ListTables();
  auto find_table = [&](const std::string& name) {
    // Only the listed name is lowered, so the name searched for must already be in lower case.
    return std::find_if(tables.begin(), tables.end(), [&](const TableInfo& t) { return LowerCopy(t.name) == name; });
  };
  ASSERT_NE(find_table(FTable), tables.end());
  EXPECT_FALSE(find_table(FTable)->is_view);
  ASSERT_NE(find_table(view), tables.end());
  EXPECT_TRUE(find_table(view)->is_view);

  const auto columns = FSession->ListColumns(FTable);
  ASSERT_EQ(columns.size(), 5u);
  const std::pair<const char*, ColumnType> expected[] = {{"id", ColumnType::Integer},
                                                         {"name", ColumnType::Text},
                                                         {"amount", ColumnType::Float},
                                                         {"created", ColumnType::DateTime},
                                                         {"data", ColumnType::Blob}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(LowerCopy(columns[i].name), expected[i].first);
    EXPECT_EQ(columns[i].type, expected[i].second) << columns[i].name << " " << columns[i].type_name;
  }
  // The size is the declared length, so each case's text type has to declare 50.
  EXPECT_EQ(columns[1].size, 50);
  EXPECT_FALSE(columns[0].nullable);
  EXPECT_TRUE(columns[1].nullable);

  const auto indexes = FSession->ListIndexes(FTable);
  auto named =
      std::find_if(indexes.begin(), indexes.end(), [&](const IndexInfo& i) { return LowerCopy(i.name) == index; });
  ASSERT_NE(named, indexes.end());
  ASSERT_EQ(named->columns.size(), 1u);
  EXPECT_EQ(LowerCopy(named->columns[0]), "name");
  // The list may also hold the index behind the primary key; the one created here must not be
  // marked as primary.
  EXPECT_FALSE(named->primary);

  const PrimaryKeyInfo key = FSession->GetPrimaryKey(FTable);
  ASSERT_EQ(key.columns.size(), 1u);
  EXPECT_EQ(LowerCopy(key.columns[0]), "id");
  // An unknown table gives an empty list of columns, not an exception.
  EXPECT_TRUE(FSession->ListColumns(UniqueTableName("absent")).empty());
}

// Cancel is called on this thread while the worker is inside Query or Next on the same session, so
// it has to be usable concurrently with them.
TEST_P(BackendTest, CancelStopsALongQueryFromAnotherThread) {
  Session& session = *FSession;
  auto worker = std::async(std::launch::async, [&session] {
    auto rows = session.Query(GetParam().long_query);
    // The rows are read to the end because an engine may do the long work while fetching, not when
    // the statement starts.
    while (rows->Next()) {}
  });
  // The statement may not have reached the engine yet: ask again until it gives up.
  while (worker.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) session.Cancel();
  try {
    // Getting the result rethrows here whatever the worker threw. Only QueryCancelled passes; a
    // normal end or another database error fails the test.
    worker.get();
    ADD_FAILURE() << "the long query ended by itself";
  } catch (const QueryCancelled&) {
  } catch (const ExceptionDetail& e) {
    ADD_FAILURE() << e.Message() << ": " << e.Detail();
  }
  // The session stays usable.
  CreateItems();
  EXPECT_EQ(Count(), 0);
}

TEST_P(BackendTest, FailuresCarryTheDatabaseMessage) {
  try {
    FSession->Execute("SELEC nonsense FROM");
    ADD_FAILURE() << "malformed SQL accepted";
  } catch (const ExceptionDetail& e) {
    EXPECT_FALSE(e.Message().empty());
    EXPECT_FALSE(e.Detail().empty());
  }
  const std::string missing = UniqueTableName("missing");
  try {
    auto rows = FSession->Query("SELECT * FROM " + missing);
    // Depending on the engine, the failure may come from the query or from the first fetch, so
    // both are inside the try.
    rows->Next();
    ADD_FAILURE() << "missing table accepted";
  } catch (const ExceptionDetail& e) {
    EXPECT_TRUE(ContainsNoCase(e.Detail(), missing)) << e.Detail();
  }
  EXPECT_THROW(FSession->Execute("SELECT 1 FROM " + missing + " WHERE 1 = ?", {1, 2}), ExceptionDetail);
  // The session survives its failures.
  CreateItems();
  EXPECT_EQ(Count(), 0);
}

// Each refused specification is a copy of the working one with a single setting spoiled, so the
// failure can come only from that setting.
TEST_P(BackendTest, RefusedConnectionsAreClearErrors) {
  const BackendCase& c = GetParam();
  std::vector<ConnectionSpec> refused;
  ConnectionSpec missing_library = FSpec;
  missing_library.client_library = "/nonexistent/libclient.so";
  refused.push_back(missing_library);
  if (c.engine == Engine::PostgreSQL || c.engine == Engine::MySQL) {
    ConnectionSpec wrong_password = FSpec;
    // Appending a letter makes the password differ from the right one, even if that one is empty.
    wrong_password.password += "x";
    ConnectionSpec unreachable = FSpec;
    unreachable.port = 1;
    refused.push_back(wrong_password);
    refused.push_back(unreachable);
  } else if (c.engine == Engine::Firebird) {
    ConnectionSpec absent = FSpec;
    // Opening a Firebird file that does not exist must fail, not create it.
    absent.database = (FFolder.Path() / "absent.fdb").string();
    ConnectionSpec unreachable = FSpec;
    // This is Firebird's host/port:path form; it sends the same file name to port 1 of the local
    // machine.
    unreachable.database = "127.0.0.1/1:" + FSpec.database;
    refused.push_back(absent);
    refused.push_back(unreachable);
  } else if (c.engine == Engine::ODBC) {
    ConnectionSpec unknown_driver = FSpec;
    unknown_driver.database = "Driver={No Such Driver};Database=x";
    refused.push_back(unknown_driver);
    if (c.server_variable) {
      ConnectionSpec wrong_password = FSpec;
      wrong_password.password += "x";
      refused.push_back(wrong_password);
    }
  } else {
    ConnectionSpec unwritable = FSpec;
    // SQLite creates a missing file but not missing folders, so a path under absent folders cannot
    // be opened.
    unwritable.database = (FFolder.Path() / "no" / "such" / "folder.db").string();
    refused.push_back(unwritable);
  }
  for (const ConnectionSpec& spec : refused) {
    try {
      OpenSession(spec);
      ADD_FAILURE() << spec.database << " opened";
    } catch (const ExceptionDetail& e) {
      EXPECT_FALSE(e.Message().empty());
      EXPECT_FALSE(e.Detail().empty()) << e.Message();
      // The password must not appear in the error text. An empty one is left out because find
      // returns 0 for an empty string, which would fail the check for no reason.
      if (!spec.password.empty()) {
        EXPECT_EQ(e.Detail().find(spec.password), std::string::npos);
      }
    }
  }
}

// The case name becomes part of the test name, so GoogleTest needs it unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, BackendTest, ::testing::ValuesIn(AllBackends()),
                         [](const ::testing::TestParamInfo<BackendCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vantelo::backends::testing
