// Rules shared by the back-ends (day serials, placeholders) and each engine's own.

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BackendFixtures.h"

namespace vantelo::backends::testing {
namespace {

using vantelo::testing::TempDir;

// A serial counts days from 1899-12-30 and its fraction is the time of day, so both directions of
// the conversion are checked against fixed numbers.
TEST(DaySerial, EncodesTheCalendarAndRoundTrips) {
  struct Case {
    int y, mo, d, h, mi;
    double s;
    double serial;
  };
  // The fraction is added to the day even before the origin: 1899-12-29 18:00 is day -1 plus 0.75,
  // giving -0.25. Code that took the whole part by truncating toward zero would land on the wrong
  // day for such values.
  const Case cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0},    {1900, 1, 1, 0, 0, 0, 2.0},      {2024, 2, 29, 12, 0, 0, 45351.5},
      {2000, 3, 1, 6, 0, 0, 36586.25}, {1899, 12, 29, 18, 0, 0, -0.25}, {1800, 1, 1, 0, 0, 0, -36522.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    EXPECT_DOUBLE_EQ(EncodeDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s), c.serial);
  }
  // At this size a double steps by about 0.6 microseconds, so decoding has to round to the nearest
  // microsecond; truncating could return 123455.
  const double with_micros = EncodeDateTime(2023, 12, 31, 23, 59, 59.123456);
  const CalendarTime t = DecodeDateTime(with_micros);
  EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.whole_second, t.microsecond}),
            (std::array{2023, 12, 31, 23, 59, 59, 123456}));
  EXPECT_EQ(FormatIsoDateTime(with_micros), "2023-12-31 23:59:59.123456");
  // A hair before midnight rounds to the next day, never to "24:00".
  EXPECT_EQ(FormatIsoDateTime(EncodeDateTime(2024, 1, 1) - 1e-12), "2024-01-01 00:00:00");
}

// A text without a date gives the fraction alone ("18:00:00" is 0.75), and one without a time
// gives midnight. Month 13, free words and the empty text give no value instead of throwing.
TEST(DaySerial, ParsesTheIsoTextsOfTheEngines) {
  struct Case {
    const char* text;
    std::optional<double> serial;
  };
  const Case cases[] = {
      {"2024-02-29 12:00:00", 45351.5},
      {"2024-02-29T06:00", 45351.25},
      {"2024-02-29", 45351.0},
      {"18:00:00", 0.75},
      {"2024-02-29 13:45:30.25", EncodeDateTime(2024, 2, 29, 13, 45, 30.25)},
      {"2024-13-01", std::nullopt},
      {"last tuesday", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseIsoDateTime(c.text);
    // Both sides must agree on having a value before either is dereferenced; the assertion ends
    // the test otherwise.
    ASSERT_EQ(parsed.has_value(), c.serial.has_value());
    if (parsed) {
      // The tolerance of 1e-11 day is just under one microsecond.
      EXPECT_NEAR(*parsed, *c.serial, 1e-11);
    }
  }
}

// Only a question mark in plain SQL becomes a numbered parameter. A doubled quote stays inside its
// literal, a line comment ends at the newline, and an unterminated literal runs to the end of the
// text, so its question mark is not counted.
TEST(Placeholders, AreNumberedOutsideQuotesAndComments) {
  struct Case {
    const char* sql;
    const char* expected;
    std::size_t count;
  };
  const Case cases[] = {
      {"SELECT * FROM t WHERE a = ? AND b = ?", "SELECT * FROM t WHERE a = $1 AND b = $2", 2},
      {"SELECT '?', \"?\", `?` FROM t WHERE a = ?", "SELECT '?', \"?\", `?` FROM t WHERE a = $1", 1},
      {"SELECT 'it''s ?' , ?", "SELECT 'it''s ?' , $1", 1},
      {"SELECT 1 -- why?\n, ? /* or ? */", "SELECT 1 -- why?\n, $1 /* or ? */", 1},
      {"SELECT 'unterminated ?", "SELECT 'unterminated ?", 0},
  };
  for (const Case& c : cases) {
    // The start value of 99 shows that the function writes the count even when it finds no
    // placeholder: the unterminated literal must bring it to 0.
    std::size_t count = 99;
    EXPECT_EQ(TranslatePlaceholders(c.sql, "$", count), c.expected);
    EXPECT_EQ(count, c.count) << c.sql;
  }
}

// Dialect 1 differs from dialect 3 in two ways this test depends on: double quotes enclose text,
// not an identifier, and DATE holds a time as well.
TEST(FirebirdRules, DialectOneWarehouseTakesDoubleQuotedTextAndSlashDates) {
  TempDir folder;
  ConnectionSpec spec;
  spec.engine = Engine::Firebird;
  spec.database = (folder / "warehouse.fdb").string();
  spec.sql_dialect = 1;
  auto session = CreateFirebirdDatabase(spec, 16384);
  session->Execute("CREATE TABLE SALES (REGION VARCHAR(20) CHARACTER SET UTF8, SOLD DATE, AMOUNT DOUBLE PRECISION)");
  // The slash date is read month first: 12/31/2023 is the last day of December.
  session->Execute("INSERT INTO SALES VALUES (\"Île-de-France\", '12/31/2023', 10.5)");
  // The same columns are filled through parameters, with a time of day of 08:30 and an integer
  // bound to a floating column.
  session->Execute("INSERT INTO SALES VALUES (?, ?, ?)", {"Nord", DateTime{EncodeDateTime(2024, 1, 2, 8, 30)}, 2});

  auto rows = session->Query("SELECT REGION, SOLD, AMOUNT FROM SALES WHERE REGION = \"Île-de-France\"");
  ASSERT_TRUE(rows->Next());
  EXPECT_EQ(rows->GetText(0), "Île-de-France");
  // In dialect 1 a DATE keeps its time of day: it is a timestamp.
  EXPECT_EQ(rows->Column(1).type, ColumnType::DateTime);
  // The literal gave no time, so the stored timestamp is midnight exactly.
  EXPECT_DOUBLE_EQ(rows->GetDateTime(1), EncodeDateTime(2023, 12, 31));
  EXPECT_FALSE(rows->Next());
  rows.reset();

  auto second = session->Query("SELECT SOLD FROM SALES WHERE REGION = ?", {"Nord"});
  ASSERT_TRUE(second->Next());
  // The bound time of day comes back too; 1e-9 day is about 86 microseconds.
  EXPECT_NEAR(second->GetDateTime(0), EncodeDateTime(2024, 1, 2, 8, 30), 1e-9);
  second.reset();

  // The file is a real database that a fresh session reopens by its plain path.
  session.reset();
  // The first session is closed before the file is opened again. SALES must be the one table
  // listed, so system tables are left out of the list.
  auto reopened = OpenSession(spec);
  EXPECT_EQ(reopened->ListTables().size(), 1u);
  EXPECT_THROW(CreateFirebirdDatabase(spec), ExceptionDetail);  // never overwrites a database
}

TEST(SqliteRules, ExpressionsTakeTheTypeOfTheirFirstValue) {
  TempDir folder;
  // The engine is not set here, so the test relies on the default of ConnectionSpec being SQLite.
  ConnectionSpec spec;
  spec.database = (folder / "x.db").string();
  auto session = OpenSession(spec);
  auto rows = session->Query("SELECT 1, 2.5, 'x', x'00ff', NULL");
  // SQLite gives expressions no declared type, so the types are checked once a row is there to
  // take them from. NULL has no type to give and reads as Unknown.
  ASSERT_TRUE(rows->Next());
  const ColumnType expected[] = {ColumnType::Integer, ColumnType::Float, ColumnType::Text, ColumnType::Blob,
                                 ColumnType::Unknown};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(rows->Column(i).type, expected[i]) << i;
  // The length is passed because the first byte is zero; without it the expected string would be
  // empty.
  EXPECT_EQ(rows->GetBlob(3), std::string("\x00\xff", 2));
}

// Dates convert through the same serial as elsewhere: 45351.5 becomes noon on 2024-02-29 as text,
// and that text converts back to 45351.5. A null value reads as an empty text.
TEST(ValueRules, ConvertBetweenTheStoredKinds) {
  EXPECT_EQ(Value("42").AsInteger(), 42);
  EXPECT_EQ(Value(2.5).AsText(), "2.5");
  EXPECT_EQ(Value(DateTime{45351.5}).AsText(), "2024-02-29 12:00:00");
  EXPECT_DOUBLE_EQ(Value("2024-02-29 12:00:00").AsDouble(), 45351.5);
  EXPECT_EQ(Value().AsText(), "");
  EXPECT_EQ(Value(true).AsInteger(), 1);
}

}  // namespace
}  // namespace vantelo::backends::testing
