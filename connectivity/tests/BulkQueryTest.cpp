// Rows read in bulk (BulkQuery) on the PostgreSQL server: each plain type decoded from the COPY's
// binary form as the server's own texts say it, the same rows and values as the row-by-row query,
// and a session still usable after a read left unfinished or a failed one.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BackendFixtures.h"
#include "connectivity/tests/support/ServeurJetable.h"

namespace vantelo::backends::testing {
namespace {

// The table has one column for each type under test, and its six rows hold ordinary values, limits
// and nulls. The tests that add rows use ids from 99 up, so ids 1 to 6 stay as created.
class BulkQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
    FSession = OpenSession(ServerSpec(Engine::PostgreSQL, "VANTELO_TEST_PG"));
    FTable = UniqueTableName("bulkread");
    FSession->Execute("CREATE TABLE " + FTable +
                      " (id INTEGER PRIMARY KEY, s SMALLINT, g BIGINT, d DOUBLE PRECISION, t TEXT, v VARCHAR(40),"
                      " c CHAR(6), ts TIMESTAMP, dt DATE, tm TIME, bo BOOLEAN, by BYTEA, n NUMERIC(12,3))");
    // Texts with the characters a text COPY escapes, extreme numbers, dates on both sides of 2000
    // and of the serial's origin, a row of nulls.
    FSession->Execute(
        "INSERT INTO " + FTable +
        " VALUES "
        "(1, -32768, 9223372036854775807, 0.1, E'tab\\there', E'back\\\\slash \\\\N', 'ab', "
        "'2024-02-29 13:45:30.123', '2024-02-29', '23:59:59.999', true, '\\x00ff0a5c09', 12.5),"
        "(2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "(3, 32767, -9223372036854775808, -1.7976931348623157e308, E'new\\nline\\r\\n é€ 𝄞', '', 'x', "
        "'1899-12-30 00:00:00.001', '0001-01-01', '00:00:00', false, '', -0.001),"
        "(4, 0, 0, 5e-324, E'\\\\N', ' ', '      ', '1999-12-31 23:59:59.999', '9999-12-31', '12:00:00.5', "
        "true, '\\x5c6e', 0),"
        "(5, 7, -1, 2410.1999999999994, '', E'\\t', 'é', '1970-01-01 00:00:00', '1899-12-29', '00:00:00.001', "
        "false, '\\x0a', 1),"
        "(6, 1, 2, -0.0, 'plain', 'x', 'y', '9999-12-31 23:59:59.999', '2000-01-01', '23:59:59', true, "
        "'\\x00', 2)");
  }
  void TearDown() override {
    // The session is null when SetUp stopped before opening it, and the table may be absent if its
    // creation failed.
    if (FSession) FSession->Execute("DROP TABLE IF EXISTS " + FTable);
  }

  std::unique_ptr<Session> FSession;
  std::string FTable;
};

// Writes a serial in the layout that to_char gives on the server, so that the two can be compared
// as texts.
std::string Calendar(double serial, bool aDate, bool aTime) {
  const CalendarTime t = DecodeDateTime(serial);
  char buffer[64];
  // A serial may come back a microsecond off, so the value is rounded to the millisecond: 122999
  // and 123001 both give 123. Nothing is carried into the seconds, so the helper is meant for
  // values stored in whole milliseconds up to .999.
  const int ms = (t.microsecond + 500) / 1000;
  if (aDate && aTime)
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour,
                  t.minute, t.whole_second, ms);
  else if (aDate)
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.year, t.month, t.day);
  else
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d", t.hour, t.minute, t.whole_second, ms);
  return buffer;
}

template <class T>
T Parse(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed; a number followed by other characters is reported, not
  // accepted in part.
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  // The byte is taken as unsigned so that the shift gives an index from 0 to 15: 0xff gives "ff",
  // where a signed char could give a negative index.
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// The server converts each value to text itself, which makes the expected results independent of
// the binary decoding being tested.
TEST_F(BulkQueryTest, EachTypeReadsAsTheServerWritesIt) {
  // The server's own texts of every value, row by row, beside the bulk read of the same rows.
  auto oracle = FSession->Query(
      "SELECT id, s::text, g::text, d::text, t, v, to_char(ts, 'YYYY-MM-DD HH24:MI:SS.MS'), to_char(dt, 'YYYY-MM-DD'),"
      " to_char(tm, 'HH24:MI:SS.MS'), bo::text, encode(by, 'hex'), c::text, octet_length(c) FROM " +
      FTable + " ORDER BY id");
  std::vector<std::vector<std::string>> expected;
  // Nulls are kept apart from the texts, because a null and an empty text both end up as "" in the
  // row, and the test data holds both.
  std::vector<std::vector<bool>> nulls;
  while (oracle->Next()) {
    std::vector<std::string> row;
    std::vector<bool> null;
    for (std::size_t i = 0; i < oracle->ColumnCount(); ++i) {
      null.push_back(oracle->IsNull(i));
      row.emplace_back(oracle->IsNull(i) ? "" : std::string(oracle->GetText(i)));
    }
    expected.push_back(row);
    nulls.push_back(null);
  }
  // The first result is released before the bulk read begins on the same session.
  oracle.reset();
  ASSERT_EQ(expected.size(), 6u);

  // The columns come in the same order as in the query above, so one index serves both; there,
  // index 12 is the extra byte length of c. The numeric column is left out because it would turn
  // the read into a row-by-row one.
  auto rows = FSession->BulkQuery("SELECT id, s, g, d, t, v, ts, dt, tm, bo, by, c FROM " + FTable + " ORDER BY id");
  ASSERT_EQ(rows->ColumnCount(), 12u);
  EXPECT_EQ(rows->Column(6).type, ColumnType::DateTime);
  EXPECT_EQ(rows->Column(9).type, ColumnType::Boolean);
  EXPECT_EQ(rows->Column(5).size, 40);
  std::size_t n = 0;
  for (; rows->Next(); ++n) {
    // Stops the test if the bulk read gives more rows than expected, before the vectors are
    // indexed past their end.
    ASSERT_LT(n, expected.size());
    const auto& want = expected[n];
    const auto& null = nulls[n];
    SCOPED_TRACE("id " + want[0]);
    for (std::size_t i = 1; i < 12; ++i) EXPECT_EQ(rows->IsNull(i), static_cast<bool>(null[i])) << "column " << i;
    // Row 2 is null in every column but its id, so once s is null there is nothing left to
    // compare.
    if (null[1]) continue;
    EXPECT_EQ(rows->GetValue(1), Value(Parse<std::int64_t>(want[1])));
    EXPECT_EQ(rows->GetValue(2), Value(Parse<std::int64_t>(want[2])));
    // The server writes the shortest text that reads back as the same double.
    const Value d = rows->GetValue(3);
    ASSERT_TRUE(d.IsDouble());
    const double server = Parse<double>(want[3]);
    // The bytes are compared because == would accept 0.0 for -0.0.
    EXPECT_EQ(std::memcmp(&std::get<double>(d.Data()), &server, sizeof server), 0) << want[3];
    EXPECT_EQ(rows->GetValue(4), Value(want[4]));
    EXPECT_EQ(rows->GetValue(5), Value(want[5]));
    // The serial is turned into text here, so the comparison is between the calendar times that
    // both sides show.
    EXPECT_EQ(Calendar(rows->GetDateTime(6), true, true), want[6]);
    EXPECT_EQ(Calendar(rows->GetDateTime(7), true, false), want[7]);
    EXPECT_EQ(Calendar(rows->GetDateTime(8), false, true), want[8]);
    EXPECT_EQ(rows->GetValue(9), Value(want[9] == "true"));
    EXPECT_EQ(Hex(rows->GetBlob(10)), want[10]);
    // A fixed-length text keeps its padding, as the row-by-row results give it.
    const std::string c(rows->GetText(11));
    // PostgreSQL drops the padding when it casts CHAR to text, so the stored length is taken from
    // octet_length. It counts bytes: 'é' padded to six characters is seven bytes in UTF-8.
    EXPECT_EQ(c.size(), Parse<std::size_t>(want[12]));
    // For a text made only of blanks, find_last_not_of returns npos; adding 1 wraps to 0 and
    // leaves an empty text, as the server gives.
    EXPECT_EQ(c.substr(0, c.find_last_not_of(' ') + 1), want[11]);
  }
  EXPECT_EQ(n, expected.size());
}

// The ordinary query is the reference here: names, types, sizes and values must match whether or
// not the bulk path can use the binary form.
TEST_F(BulkQueryTest, GivesTheRowsAndValuesOfTheRowByRowQuery) {
  // Adds 5000 rows with texts from 0 to 598 characters, since g % 300 repeats a two-character
  // piece. The times advance by a second and a microsecond, and the dates are infinite, which has
  // no calendar equivalent.
  FSession->Execute("INSERT INTO " + FTable +
                    " (id, t, ts, dt, d) SELECT 100 + g, repeat(E'x\\t', g % 300), "
                    "timestamp '2000-01-01' + g * interval '1 second 1 microsecond', 'infinity', g / 7.0 "
                    "FROM generate_series(1, 5000) AS g");
  // Negative infinity is added for both a timestamp and a date, in a row whose id lies between the
  // two groups.
  FSession->Execute("INSERT INTO " + FTable + " (id, ts, dt) VALUES (99, '-infinity', '-infinity')");
  const struct {
    const char* name;
    std::string sql;
  } cases[] = {
      {"every type, descending", "SELECT * FROM " + FTable + " ORDER BY id DESC"},
      // Without a numeric column every column has a binary form; with it, rows come row by row.
      {"binary columns", "SELECT id, s, g, d, t, v, c, ts, dt, tm, bo, by FROM " + FTable + " ORDER BY t, id"},
      {"no row", "SELECT id, t FROM " + FTable + " WHERE id < 0"},
      {"an expression", "SELECT id * 2 AS twice, t || '|' AS marked FROM " + FTable + " WHERE id % 3 = 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Row> expected;
    // The column descriptions are copied because the first result is destroyed before the bulk
    // read starts.
    std::vector<ColumnInfo> columns;
    {
      auto rows = FSession->Query(c.sql);
      for (std::size_t i = 0; i < rows->ColumnCount(); ++i) columns.push_back(rows->Column(i));
      expected = rows->FetchAll();
    }
    auto rows = FSession->BulkQuery(c.sql);
    // This also holds for the query without rows: its columns must be described although no data
    // arrives.
    ASSERT_EQ(rows->ColumnCount(), columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      EXPECT_EQ(rows->Column(i).name, columns[i].name);
      EXPECT_EQ(rows->Column(i).type, columns[i].type);
      EXPECT_EQ(rows->Column(i).type_name, columns[i].type_name);
      EXPECT_EQ(rows->Column(i).size, columns[i].size);
    }
    const std::vector<Row> got = rows->FetchAll();
    // Equal sizes are required before the rows are compared by index.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t r = 0; r < got.size(); ++r) ASSERT_EQ(got[r], expected[r]) << "row " << r;
  }
}

// Ending a read early must leave the connection ready for the next statement, both outside a
// transaction and inside one, without ending that transaction.
TEST_F(BulkQueryTest, ASessionGoesOnAfterAnUnfinishedOrFailedRead) {
  // 20000 texts of 200 characters make about 4 MB, so most of the result is still to come when the
  // reader stops after two rows.
  FSession->Execute("INSERT INTO " + FTable + " (id, t) SELECT 100 + g, repeat('y', 200) FROM generate_series(1, 20000) AS g");
  const auto count = [&] {
    auto rows = FSession->Query("SELECT count(*) FROM " + FTable);
    EXPECT_TRUE(rows->Next());
    return rows->GetInteger(0);
  };
  // The pass outside a transaction runs first because the second one deletes the added rows.
  for (const bool transaction : {false, true}) {
    SCOPED_TRACE(transaction ? "in a transaction" : "outside a transaction");
    if (transaction) FSession->StartTransaction();
    {
      auto rows = FSession->BulkQuery("SELECT id, t FROM " + FTable + " ORDER BY id");
      ASSERT_TRUE(rows->Next());
      EXPECT_EQ(rows->GetInteger(0), 1);
      ASSERT_TRUE(rows->Next());
    }
    // The 20000 added rows and the six of the fixture are counted on the same session, right after
    // the unfinished result was destroyed.
    EXPECT_EQ(count(), 20006);
    if (transaction) {
      // The added ids start at 101, so six rows remain. The delete and its commit show that the
      // transaction was still open and usable after the abandoned read.
      FSession->Execute("DELETE FROM " + FTable + " WHERE id > 100");
      FSession->Commit();
      EXPECT_EQ(count(), 6);
    }
  }
  try {
    // No row is asked for, so an unknown column has to be reported by BulkQuery itself.
    FSession->BulkQuery("SELECT missing_column FROM " + FTable);
    ADD_FAILURE() << "no failure";
  } catch (const ExceptionDetail& e) {
    // The message and the detail are searched together, since the server's words may be in either.
    EXPECT_NE((std::string(e.what()) + e.Detail()).find("missing_column"), std::string::npos)
        << e.what() << " " << e.Detail();
  }
  // A value the server cannot produce ends the COPY midway: the failure reaches the reader.
  try {
    // The division fails at id 4, after three rows that can be computed. The exception must reach
    // the caller; ending the loop as if the data were complete would hide the missing rows.
    auto rows = FSession->BulkQuery("SELECT id, 1 / (id - 4) FROM " + FTable + " ORDER BY id");
    while (rows->Next()) {
    }
    ADD_FAILURE() << "no failure";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE((std::string(e.what()) + e.Detail()).find("division by zero"), std::string::npos)
        << e.what() << " " << e.Detail();
  }
  // After both failures the session still answers, and the six rows are untouched.
  EXPECT_EQ(count(), 6);
}

}  // namespace
}  // namespace vantelo::backends::testing
