// Faults found on the real engines: a commit that lost data, a link lost under the library,
// values read back wrongly, secrets in messages, missing database files created empty, and the
// dialect a new connection starts with.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/Litteraux.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/backends/BackendSupport.h"
#include "connectivity/tests/support/BackendFixtures.h"
#include "connectivity/tests/support/TestProjet.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"

namespace vantelo {
namespace {

using backends::Engine;
using backends::testing::AllBackends;
using backends::testing::BackendCase;

const BackendCase& Cas(const std::string& aNom) {
  for (const BackendCase& c : AllBackends())
    if (c.name == aNom) return c;
  // A misspelt name stops the test with a clear message instead of running it against another
  // engine.
  throw std::runtime_error("no back-end " + aNom);
}

// A session on the throwaway PostgreSQL server, or skips/fails as the servers rule says.
std::unique_ptr<backends::Session> SessionPostgres() {
  // Each call opens a separate connection, so a second session can check from outside what the
  // first one really committed.
  const BackendCase& c = Cas("PostgreSQL");
  return backends::OpenSession(c.spec({}));
}

// ---- PostgreSQL transactions ----

TEST(PostgresTransaction, RowsLeftUnreadInsideATransactionDoNotLoseItsWork) {
  VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
  const std::string table = backends::testing::UniqueTableName("PGTX");
  auto session = SessionPostgres();
  session->Execute("CREATE TABLE " + table + " (ID INTEGER)");
  session->StartTransaction();
  // This row is the work that must survive the unfinished read below.
  session->Execute("INSERT INTO " + table + " VALUES (1)");
  {
    // Many rows, dropped after the first one while the server still sends.
    auto lignes = session->Query("SELECT g FROM generate_series(1, 500000) AS g");
    // One row of 500,000 is read before the closing brace destroys the result, so the commit comes
    // while most of the answer is unread.
    ASSERT_TRUE(lignes->Next());
  }
  ASSERT_NO_THROW(session->Commit());
  // A commit that raises nothing does not prove the row was kept. Another connection sees
  // committed rows alone, so its count of 1 does.
  auto autre = SessionPostgres();
  auto compte = autre->Query("SELECT count(*) FROM " + table);
  ASSERT_TRUE(compte->Next());
  EXPECT_EQ(compte->GetInteger(0), 1);
  // The result is released before the session runs its next statement.
  compte.reset();
  autre->Execute("DROP TABLE " + table);
}

TEST(PostgresTransaction, CommitOfATransactionTheServerRolledBackRaises) {
  VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
  const std::string table = backends::testing::UniqueTableName("PGRB");
  auto session = SessionPostgres();
  // Created before the transaction starts, so the table outlives the rollback and can still be
  // counted.
  session->Execute("CREATE TABLE " + table + " (ID INTEGER)");
  session->StartTransaction();
  session->Execute("INSERT INTO " + table + " VALUES (1)");
  // In PostgreSQL a failed statement aborts the whole transaction, the earlier insert included.
  EXPECT_THROW(session->Execute("SELECT * FROM table_that_does_not_exist"), ExceptionDetail);
  // The server answers COMMIT on an aborted transaction with a rollback and no error, so the
  // session itself must notice that the work is gone and raise.
  EXPECT_THROW(session->Commit(), ExceptionDetail);
  // Although the commit raised, the session must have left the transaction; the count that follows
  // runs on it.
  EXPECT_FALSE(session->InTransaction());
  auto compte = session->Query("SELECT count(*) FROM " + table);
  ASSERT_TRUE(compte->Next());
  EXPECT_EQ(compte->GetInteger(0), 0);
  compte.reset();
  session->Execute("DROP TABLE " + table);
}

// ---- A PostgreSQL link lost under the library ----

TEST(PostgresConnexionPerdue, TheErrorSaysSoAndTheNextOpenReconnects) {
  VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
  testing::TestProjet projet;
  const auto spec = Cas("PostgreSQL").spec({});
  // The test goes through the project's connection object, because it is the call to
  // driver.Session() that must supply a working link after the loss.
  TzrConnexion* connexion = projet.Ajouter("Serveur", "PostgreSQL");
  StringList parametres;
  parametres.SetValue("HostName", spec.host);
  parametres.SetValue("Port", std::to_string(spec.port));
  parametres.SetValue("Database", spec.database);
  parametres.SetValue("User_name", spec.user);
  parametres.SetValue("Password", spec.password);
  connexion->SetParametreCommaText(parametres.CommaText());
  TzrConnection& driver = *connexion->zrConnectionSource();

  // Identifies the server process behind this link, so that another session can end that one and
  // no other.
  auto pid = driver.Session().Query("SELECT pg_backend_pid()");
  ASSERT_TRUE(pid->Next());
  const std::int64_t processus = pid->GetInteger(0);
  pid.reset();
  // The server drops the link, as a restart would.
  SessionPostgres()->Query("SELECT pg_terminate_backend(?)", {backends::Value(processus)})->FetchAll();

  // The first query after the loss must fail with the lost-link message. It is not silently run
  // again on a new link.
  try {
    driver.Session().Query("SELECT 1")->FetchAll();
    ADD_FAILURE() << "a query on a lost link succeeded";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ConnexionPerdue)) << e.Detail();
  }
  // Session() is asked for again, not kept from before, and the query must now succeed without any
  // reopening by the caller.
  auto un = driver.Session().Query("SELECT 1");
  ASSERT_TRUE(un->Next());
  EXPECT_EQ(un->GetInteger(0), 1);
}

// ---- PostgreSQL date order, money, numeric, timestamptz ----

TEST(PostgresValeurs, DateLiteralsAreReadInTheDialectsOrderWhateverTheServersDateStyle) {
  VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
  auto spec = Cas("PostgreSQL").spec({});
  // The three literals all mean 5 March 2022. Read in the wrong order, "05/03/2022" would be 3
  // May, a valid date that raises nothing, hence the comparison with an ISO date.
  for (const auto& [ordre, litteral] : std::vector<std::pair<std::string, std::string>>{
           {"DMY", "05/03/2022"}, {"MDY", "03/05/2022"}, {"YMD", "2022/03/05"}}) {
    // The order is part of the connection specification, so each one needs a session of its own.
    spec.date_order = ordre;
    auto session = backends::OpenSession(spec);
    auto lignes = session->Query("SELECT CAST('" + litteral + "' AS DATE) = DATE '2022-03-05'");
    ASSERT_TRUE(lignes->Next());
    EXPECT_EQ(lignes->GetInteger(0), 1) << ordre;
  }
}

TEST(PostgresValeurs, MoneyNumericAndZonedTimesReadAsTheyAre) {
  VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
  auto session = SessionPostgres();
  // The server writes zoned times in the session's zone, with its offset.
  session->Execute("SET TIME ZONE 'Asia/Kolkata'");
  // The zone is 5 hours 30 minutes ahead of UTC, so 10:00 UTC is sent as 15:30 with its offset;
  // ignoring the offset, or its minutes, would give a wrong time.
  auto lignes = session->Query(
      "SELECT CAST(-1234.56 AS MONEY), CAST(123456789012345678901234.56 AS NUMERIC(30,2)), "
      "CAST(12345678901234567 AS NUMERIC(18,0)), CAST('2022-03-15 10:00:00+00' AS TIMESTAMPTZ), "
      "CAST(2410.1999999999994 AS DOUBLE PRECISION)");
  ASSERT_TRUE(lignes->Next());
  EXPECT_DOUBLE_EQ(lignes->GetDouble(0), -1234.56);
  // 26 digits are more than a double can hold, so the value comes back as text with every digit.
  EXPECT_EQ(lignes->GetValue(1), backends::Value("123456789012345678901234.56"));
  // With no decimals and 17 digits the number fits a 64-bit integer. A double is exact for every
  // whole number just up to 2^53, about 9.007e15.
  EXPECT_EQ(lignes->GetValue(2), backends::Value(std::int64_t{12345678901234567}));
  // The instant in the client's local time.
  std::time_t instant = 1647338400;  // 2022-03-15 10:00:00 UTC
  std::tm local{};
  // The expected value is computed because it depends on the time zone of the machine running the
  // test.
  localtime_r(&instant, &local);
  const double attendu = backends::EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                  local.tm_hour, local.tm_min, local.tm_sec);
  // The unit is the day, so the tolerance of 1e-9 is below a tenth of a millisecond.
  EXPECT_NEAR(lignes->GetDateTime(3), attendu, 1e-9);
  EXPECT_EQ(lignes->GetText(4), "2410.2");
}

// The bulk path sends rows in the binary format where every column has one: each value must be
// what the text form would have given, checked by the server's own comparisons.
TEST(PostgresValeurs, BulkRowsInTheBinaryFormKeepEveryValueAsTheTextFormWould) {
  VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
  auto session = SessionPostgres();
  // The process number keeps test programs running at the same time on one server apart; the DROP
  // below clears a table left under the same name.
  const std::string table = "binaire" + std::to_string(getpid());
  session->Execute("DROP TABLE IF EXISTS " + table);
  session->Execute("CREATE TABLE " + table +
                   " (n INTEGER, i2 SMALLINT, i8 BIGINT, r REAL, d DOUBLE PRECISION, t TEXT, v VARCHAR(5), "
                   "c CHAR(3), ts TIMESTAMP(3), j DATE, h TIME, b BYTEA, o BOOLEAN)");
  const std::vector<std::string> colonnes = {"n", "i2", "i8", "r", "d", "t", "v", "c", "ts", "j", "h", "b", "o"};
  // The fraction of a second has four digits, one more than TIMESTAMP(3) keeps, so rounding is
  // tested too: 12.3456 must be stored as 12.346, while TIME keeps 12.3456.
  const double quand = backends::EncodeDateTime(2022, 3, 5, 10, 11, 12.3456);
  {
    auto bulk = session->StartBulkInsert(table, colonnes);
    // Several values differ in form from their column: 7.0 goes into a SMALLINT, "x" into a
    // CHAR(3) that pads it, and one date with time into a timestamp, a date and a time. The blob
    // is given its length because it starts with a zero byte.
    bulk->Add(backends::Row{1, 7.0, std::int64_t{1} << 40, 0.5, 0.1 + 0.2, "été\t", "abc", "x", backends::DateTime{quand},
                            backends::DateTime{quand}, backends::DateTime{quand}, backends::Blob{std::string("\0\1", 2)},
                            true});
    // All nulls except n, which orders the rows on reading, and o, whose false must not be
    // mistaken for null.
    bulk->Add(backends::Row{2, backends::Value(), backends::Value(), backends::Value(), backends::Value(), backends::Value(),
                            backends::Value(), backends::Value(), backends::Value(), backends::Value(), backends::Value(),
                            backends::Value(), false});
    EXPECT_EQ(bulk->Finish(), 2);
  }
  // The server compares each stored value with the expected one and returns a boolean, read here
  // as 1. No conversion on the way back can then hide a wrong value.
  auto lignes = session->Query(
      "SELECT i2 = 7, i8 = 1099511627776, r = 0.5, d = 0.30000000000000004::float8, t = 'été' || chr(9), "
      "v = 'abc', c = 'x  ', ts = TIMESTAMP '2022-03-05 10:11:12.346', j = DATE '2022-03-05', "
      "h = TIME '10:11:12.3456', b = '\\x0001'::bytea, o FROM " + table + " ORDER BY n");
  ASSERT_TRUE(lignes->Next());
  // Eleven comparisons, then o itself at index 11.
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(lignes->GetInteger(i), 1) << i;
  ASSERT_TRUE(lignes->Next());
  // Comparing a null gives null in SQL, so the eleven comparisons are null in the second row.
  for (std::size_t i = 0; i < 11; ++i) EXPECT_TRUE(lignes->IsNull(i)) << i;
  EXPECT_EQ(lignes->GetInteger(11), 0);
  lignes.reset();

  // Values the column cannot hold exactly fail their row, as a statement fails it; a column
  // without a binary form here takes the text form.
  struct Cas {
    const char* colonne;
    backends::Value valeur;
    bool isAccepte;
  };
  // 2.5 is not whole, 2^40 exceeds a 32-bit INTEGER, 2 is no boolean, a DATE column refuses a text
  // even in ISO form, and "trop long" has 9 characters for VARCHAR(5). 3.0 passes because it is
  // exactly 3.
  for (const Cas& c : std::vector<Cas>{{"n", 2.5, false},
                                       {"n", 3.0, true},
                                       {"n", std::int64_t{1} << 40, false},
                                       {"o", 2, false},
                                       {"j", "2022-03-05", false},
                                       {"v", "trop long", false}}) {
    SCOPED_TRACE(std::string(c.colonne) + " " + c.valeur.AsText());
    session->Execute("DELETE FROM " + table);
    const std::vector<std::string> une = {c.colonne};
    bool accepte = true;
    // Add and Finish are both inside the try, so a refusal counts whichever of them raises it.
    try {
      auto bulk = session->StartBulkInsert(table, une);
      bulk->Add(backends::Row{c.valeur});
      bulk->Finish();
    } catch (const ExceptionDetail&) {
      accepte = false;
    }
    EXPECT_EQ(accepte, c.isAccepte);
  }
  session->Execute("ALTER TABLE " + table + " ADD COLUMN m NUMERIC(10,2)");
  {
    // A NUMERIC column beside an INTEGER one: the row must arrive whole although one of its
    // columns has no binary form here.
    const std::vector<std::string> deux = {"n", "m"};
    auto bulk = session->StartBulkInsert(table, deux);
    bulk->Add(backends::Row{4, 1.25});
    EXPECT_EQ(bulk->Finish(), 1);
  }
  auto m = session->Query("SELECT m = 1.25 FROM " + table + " WHERE n = 4");
  ASSERT_TRUE(m->Next());
  EXPECT_EQ(m->GetInteger(0), 1);
  m.reset();
  session->Execute("DROP TABLE " + table);
}

// ---- Conversions of texts read back ----

TEST(ConversionsTexte, TheWholeTextIsReadOrTheReadFails) {
  using namespace backends::detail;
  EXPECT_EQ(TextToInteger("42"), 42);
  // Blanks around the number are ignored, and a fraction is rounded, not cut: 12.6 gives 13.
  EXPECT_EQ(TextToInteger(" 12.6 "), 13);
  EXPECT_EQ(TextToInteger("2e+3"), 2000);
  // An empty text reads as 0 and does not fail, unlike other texts that are no number.
  EXPECT_EQ(TextToInteger(""), 0);
  // 2e+20 is well formed but beyond a 64-bit integer, whose limit is about 9.2e18.
  EXPECT_THROW(TextToInteger("2e+20"), ExceptionDetail);
  EXPECT_THROW(TextToInteger("12abc"), ExceptionDetail);
  EXPECT_THROW(TextToDouble("1.5kg"), ExceptionDetail);
  EXPECT_THROW(backends::Value(backends::DateTime{1e30}).AsInteger(), ExceptionDetail);
  EXPECT_THROW(backends::Value(1e300).AsInteger(), ExceptionDetail);
  // A serial that is no date is never cast to a day count.
  EXPECT_THROW(backends::FormatIsoDateTime(1e15), ExceptionDetail);
  EXPECT_THROW(backends::Value(backends::DateTime{-1e12}).AsText(), ExceptionDetail);
  // Serials count days from 30 December 1899: 44635 is 15 March 2022, and the half is noon.
  EXPECT_EQ(backends::FormatIsoDateTime(44635.5), "2022-03-15 12:00:00");
}

TEST(ConversionsTexte, DoublesShownAsTextHaveFifteenSignificantDigits) {
  using backends::detail::FormatDoubleText;
  // The 17 digits that identify the double show its binary tail; rounding to 15 gives
  // 29579.1600000000, and the trailing zeros are dropped.
  EXPECT_EQ(FormatDoubleText(29579.159999999996), "29579.16");
  EXPECT_EQ(FormatDoubleText(2410.1999999999994), "2410.2");
  EXPECT_EQ(FormatDoubleText(0.1 + 0.2), "0.3");
  EXPECT_EQ(FormatDoubleText(-12.5), "-12.5");
}

TEST(ConversionsTexte, DecimalOfAFirebirdDialectOneDatabaseReadsAsWritten) {
  testing::TempDir dossier;
  vantelo::testing::VerrousFirebirdPrives();
  backends::ConnectionSpec spec;
  spec.engine = Engine::Firebird;
  spec.database = (dossier.Path() / "d1.fdb").string();
  spec.user = "SYSDBA";
  // In dialect 1 Firebird stores a DECIMAL of more than 9 digits as a double, so 29579.16 has no
  // exact form in the file and must still read back as written.
  spec.sql_dialect = 1;
  auto session = backends::CreateFirebirdDatabase(spec);
  session->Execute("CREATE TABLE MONTANTS (M DECIMAL(12,2))");
  session->Execute("INSERT INTO MONTANTS VALUES (29579.16)");
  // Commits just when the insert has left a transaction open.
  if (session->InTransaction()) session->Commit();
  auto lignes = session->Query("SELECT M FROM MONTANTS");
  ASSERT_TRUE(lignes->Next());
  EXPECT_EQ(lignes->GetText(0), "29579.16");
}

// ---- Secrets ----

TEST(OdbcSecret, AFailedConnectionNeverShowsAnyPartOfTheBracedPassword) {
  backends::ConnectionSpec spec;
  spec.engine = Engine::ODBC;
  // The braces let the password hold a ";". Masking that stopped at the first ";" would hide "top"
  // and leave "SECRET}" visible.
  spec.database = "Driver={No Such Driver};Server=x;PWD={top;SECRET};Database=d";
  try {
    backends::OpenSession(spec);
    ADD_FAILURE() << "connected without a driver";
  } catch (const ExceptionDetail& e) {
    // Both the message and its detail are searched, since either may quote the connection string.
    const std::string tout = std::string(e.what()) + "\n" + e.Detail();
    EXPECT_EQ(tout.find("SECRET"), std::string::npos) << tout;
    EXPECT_EQ(tout.find("top"), std::string::npos) << tout;
    // The part after the closing brace must remain readable, so hiding everything from PWD onwards
    // would fail too.
    EXPECT_NE(tout.find("Database=d"), std::string::npos) << tout;
  }
}

// ---- SQLite files ----

TEST(SQLiteSource, AMissingFileIsNotCreatedByOpeningAConnection) {
  testing::TestProjet projet;
  const auto chemin = projet.Dossier.Path() / "absente.db";
  TzrConnexion* connexion = projet.Ajouter("Fichier", "SQLite");
  connexion->SetParametreCommaText("Database=" + chemin.string());
  // SQLite by default creates a missing file when it opens one, so a mistyped path would give an
  // empty database instead of an error.
  EXPECT_THROW(connexion->zrConnectionSource()->Open(), ExceptionDetail);
  EXPECT_FALSE(std::filesystem::exists(chemin));
}

// ---- Dialects ----

TEST(DialecteParDefaut, ANewConnectionStartsWithItsLayersDialect) {
  testing::TestProjet projet;
  TzrConnexion* sqlite = projet.Ajouter("Locale", "SQLite");
  EXPECT_EQ(sqlite->SyntaxeSQL().DelimTexteG, "'");
  EXPECT_EQ(sqlite->SyntaxeSQL().FormatDate, "YMD");
  EXPECT_EQ(sqlite->SyntaxeSQL().SeparateurDate, "-");
  EXPECT_EQ(sqlite->SyntaxeSQL().DelimChampG, "\"");

  TzrConnexion* firebird = projet.Ajouter("Fb", "Firebird");
  // Setting the parameters works out the default dialect again: SQLDialect=3 delimits texts with
  // single quotes, SQLDialect=1 with double quotes.
  firebird->SetParametreCommaText("Database=/tmp/x.fdb,SQLDialect=3");
  EXPECT_EQ(firebird->SyntaxeSQL().DelimTexteG, "'");
  EXPECT_EQ(firebird->SyntaxeSQL().DelimDateG, "'");
  firebird->SetParametreCommaText("Database=/tmp/x.fdb,SQLDialect=1");
  EXPECT_EQ(firebird->SyntaxeSQL().DelimTexteG, "\"");
  // A dialect set by hand stays as it is.
  firebird->SyntaxeSQL().FormatDate = "DMY";
  firebird->SetParametreCommaText("Database=/tmp/x.fdb,SQLDialect=3");
  // Changing FormatDate alone freezes the whole dialect: the double quote from SQLDialect=1 stays
  // although the parameters now say 3.
  EXPECT_EQ(firebird->SyntaxeSQL().DelimTexteG, "\"");
}

TEST(DialecteParDefaut, ATextWithoutDelimitersIsRefused) {
  // A dialect nobody has filled in has no text delimiters, and the value would go into the
  // statement as bare SQL.
  TSyntaxeSQL vide;
  EXPECT_THROW(FormaterValeur(vide, "ODBC", "", "x' OR 1=1", ftzrTexte, opEgal, aAucune, false, false, false, true),
               ExceptionDetail);
}

TEST(DialecteParDefaut, AnUnknownDateOrderRaisesAndTimesUseTheColon) {
  TSyntaxeSQL syntaxe;
  SyntaxeSQLParDefaut("Oracle", "", false, syntaxe);
  // The machine writes times with dots here, while the format mask of Oracle's literal expects
  // colons: "14.07.09" must be read with the one and written with the other.
  FormatSettings format = FormatFixe();
  format.TimeSeparator = ".";
  format.ShortTimeFormat = "hh.nn";
  format.LongTimeFormat = "hh.nn.ss";
  const auto ancien = SetFormatMachine(format);
  const std::string texte = FormaterValeur(syntaxe, "Oracle", "", "05/03/2017 14.07.09", ftzrDateTime, opEgal,
                                           aAucune, false, false, false, true);
  SetFormatMachine(*ancien);
  EXPECT_EQ(texte, "TO_DATE('05/03/2017 14:7:9','DD/MM/YYYY HH24:MI:SS')");
  syntaxe.FormatDate = "JMA";
  // The value is valid in the fixed form requested here, so the exception can come from the order
  // "JMA" alone.
  EXPECT_THROW(
      FormaterValeur(syntaxe, "Oracle", "", "2017-03-05", ftzrDate, opEgal, aAucune, false, false, true, true),
      ExceptionDetail);
}

}  // namespace
}  // namespace vantelo
