// SQLite keeps any value in any column and runs one statement per call: values that are not what
// their column says are refused when read (natively and through its ODBC driver), as the typed
// engines refuse them, a text holding more
// than one statement is refused instead of losing its tail, and text columns keep their declared
// sizes through every way of reading a table's structure.

#include <gtest/gtest.h>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {
namespace {

using backends::ConnectionSpec;
using backends::Engine;
using testing::TempDir;

// Both access paths use the same file name inside the folder, so they exercise the same kind of
// database. The folder object must outlive the session that has the file open.
std::unique_ptr<backends::Session> Ouvrir(const TempDir& aDossier, bool aIsODBC = false) {
  ConnectionSpec spec;
  spec.engine = Engine::SQLite;
  spec.database = (aDossier.Path() / "fidelite.db").string();
  if (aIsODBC) {
    spec.engine = Engine::ODBC;
    // The file path is appended to the driver string, so it has to be set before this line. The
    // ODBC cases need the driver library at this location.
    spec.database = "Driver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so;Database=" + spec.database;
  }
  return backends::OpenSession(spec);
}

// What one typed read of the only row and column of aSQL says: the value as text, or the error.
template <typename Lecture>
std::string Lire(backends::Session& aSession, const std::string& aSQL, Lecture aLecture) {
  // Running the query and moving to the row stay outside the try block. Only an error raised by
  // the typed read becomes text; a failure of the statement itself escapes and fails the test.
  auto lignes = aSession.Query(aSQL);
  if (!lignes->Next()) return "<no row>";
  try {
    return aLecture(*lignes);
  } catch (const ExceptionDetail& e) {
    return std::string("error: ") + e.what();
  }
}

// The parameter chooses the access path: false for native, true for ODBC. Both must give the same
// answers.
class SQLiteValeurs : public ::testing::TestWithParam<bool> {};

TEST_P(SQLiteValeurs, AValueThatIsNotWhatItsColumnSaysIsRefused) {
  TempDir dossier;
  auto session = Ouvrir(dossier, GetParam());
  // SQLite's declared types only set an affinity: text that cannot be converted to a number is
  // stored as it is, which lets the bad values below into these columns.
  session->Execute("CREATE TABLE V (ID INTEGER, N INTEGER, D DOUBLE, J DATE, M TIMESTAMP)");
  // Well-formed dates can still be impossible: 30 February, month 13 and 31 April must be refused,
  // while 29 February 2024 is valid because of the leap year.
  session->Execute("INSERT INTO V VALUES (1, 'abc', 'x1.5', 'not a date', '2023-02-30 10:00:00')");
  session->Execute("INSERT INTO V VALUES (2, '12abc', '1.5kg', '2023-02-30', '2023-13-01 00:00:00')");
  session->Execute("INSERT INTO V VALUES (3, ' 42 ', '2.5', '2024-02-29', '2023-02-28 23:59:59')");
  session->Execute("INSERT INTO V VALUES (4, 7, 1.25, 45000, '2023-04-31')");

  const auto entier = [](backends::ResultSet& r) { return std::to_string(r.GetInteger(0)); };
  const auto reel = [](backends::ResultSet& r) { return std::to_string(r.GetDouble(0)); };
  const auto date = [](backends::ResultSet& r) { return backends::FormatIsoDateTime(r.GetDateTime(0)); };
  // The untyped read returns a date or another value according to what it finds. Dates are
  // formatted as in the typed read, so both can be compared with the same expected text.
  const auto valeur = [](backends::ResultSet& r) {
    const backends::Value v = r.GetValue(0);
    return v.IsDateTime() ? backends::FormatIsoDateTime(std::get<backends::DateTime>(v.Data()).serial) : v.AsText();
  };
  // Matches the prefix that Lire puts before an error, and later tells refused values from
  // accepted ones.
  const std::string illisible = "error: ";
  // An empty expectation means that this kind of read is not tried for the row, not that an empty
  // text is expected.
  struct Cas {
    const char* sql;
    std::string entier, date, valeur;
  };
  // The refusal must quote the stored text whole, as with "12abc", so a read that accepts the
  // leading 12 fails. The number 45000 in the date column counts days from 30 December 1899 and
  // gives 15 March 2023.
  const Cas cas[] = {
      {"SELECT N FROM V WHERE ID = 1", illisible + Msg(strrs_ValeurIllisible, "abc"), "", ""},
      {"SELECT N FROM V WHERE ID = 2", illisible + Msg(strrs_ValeurIllisible, "12abc"), "", ""},
      {"SELECT N FROM V WHERE ID = 3", "42", "", "42"},
      {"SELECT D FROM V WHERE ID = 1", illisible + Msg(strrs_ValeurIllisible, "x1.5"), "", ""},
      {"SELECT D FROM V WHERE ID = 2", illisible + Msg(strrs_ValeurIllisible, "1.5kg"), "", ""},
      {"SELECT J FROM V WHERE ID = 1", "", illisible + Msg(strrs_ValeurIllisible, "not a date"), ""},
      {"SELECT J FROM V WHERE ID = 2", "", illisible + Msg(strrs_ValeurIllisible, "2023-02-30"), ""},
      {"SELECT J FROM V WHERE ID = 3", "", "2024-02-29 00:00:00", "2024-02-29 00:00:00"},
      {"SELECT M FROM V WHERE ID = 1", "", illisible + Msg(strrs_ValeurIllisible, "2023-02-30 10:00:00"), ""},
      {"SELECT M FROM V WHERE ID = 2", "", illisible + Msg(strrs_ValeurIllisible, "2023-13-01 00:00:00"), ""},
      {"SELECT M FROM V WHERE ID = 3", "", "2023-02-28 23:59:59", "2023-02-28 23:59:59"},
      {"SELECT M FROM V WHERE ID = 4", "", illisible + Msg(strrs_ValeurIllisible, "2023-04-31"), ""},
      // Numbers stored as numbers read as they always did; a number in a date column is a day serial.
      {"SELECT N FROM V WHERE ID = 4", "7", "", "7"},
      {"SELECT J FROM V WHERE ID = 4", "", "2023-03-15 00:00:00", "2023-03-15 00:00:00"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.sql);
    if (!c.entier.empty()) {
      EXPECT_EQ(Lire(*session, c.sql, entier), c.entier);
      // A refused number must also be refused as a double and as an untyped value. An accepted one
      // skips this, since 42 read as a double would print as "42.000000".
      if (c.entier.starts_with(illisible)) {
        EXPECT_EQ(Lire(*session, c.sql, reel), c.entier);
        EXPECT_EQ(Lire(*session, c.sql, valeur), c.entier);
      }
    }
    if (!c.date.empty()) {
      EXPECT_EQ(Lire(*session, c.sql, date), c.date);
      // The untyped read must agree with the typed one for dates, in refusals as well as in
      // values.
      EXPECT_EQ(Lire(*session, c.sql, valeur), c.date);
    }
    if (!c.valeur.empty()) {
      EXPECT_EQ(Lire(*session, c.sql, valeur), c.valeur);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Acces, SQLiteValeurs, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "ODBC" : "Natif"; });

// Refusal has to come before anything executes, so each text is followed by a count of the rows in
// T.
TEST(SQLiteInstructions, ATextHoldingMoreThanOneStatementIsRefusedAndNothingRuns) {
  TempDir dossier;
  auto session = Ouvrir(dossier);
  session->Execute("CREATE TABLE T (ID INTEGER)");
  session->Execute("INSERT INTO T VALUES (1)");
  for (const char* texte : {"SELECT ID FROM T; DROP TABLE T", "SELECT ID FROM T;DROP TABLE T;",
                            "INSERT INTO T VALUES (2); DROP TABLE T", "SELECT ID FROM T; /* x */ DELETE FROM T"}) {
    SCOPED_TRACE(texte);
    try {
      // Fetching is part of the attempt, so a refusal is caught whether it comes from the query
      // call or from reading its rows.
      if (std::string_view(texte).starts_with("SELECT")) session->Query(texte)->FetchAll();
      else session->Execute(texte);
      // Records the failure without leaving the loop, so the remaining texts are still tried.
      ADD_FAILURE() << "a text of two statements ran";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), Msg(strrs_PlusieursInstructions));
    }
    // The count tells what ran: the INSERT would make it 2, the DELETE would make it 0, and a
    // dropped table would make this query fail. It also shows that the session still works after a
    // refusal.
    auto lignes = session->Query("SELECT COUNT(*) FROM T");
    ASSERT_TRUE(lignes->Next());
    EXPECT_EQ(lignes->GetInteger(0), 1);
  }
  // One statement with a closing semicolon, blanks or comments after it is one statement.
  for (const char* texte : {"SELECT ID FROM T;", "SELECT ID FROM T ;  \n", "SELECT ID FROM T; -- fin",
                            "SELECT ID FROM T /* a; b */", "SELECT ';' FROM T; /* fin */ "}) {
    SCOPED_TRACE(texte);
    // T holds one row, so each text must return exactly one. Semicolons inside a comment or a
    // quoted literal do not separate statements.
    EXPECT_EQ(session->Query(texte)->FetchAll().size(), 1U);
  }
}

TEST(SQLiteStructure, TextColumnsKeepTheirDeclaredSizesWhicheverWayTheTableIsRead) {
  testing::TestProjet projet;
  const auto chemin = projet.Dossier.Path() / "tailles.db";
  {
    // The inner block closes this session before the project's connection opens the same file.
    ConnectionSpec spec;
    spec.engine = Engine::SQLite;
    spec.database = chemin.string();
    auto session = backends::OpenSession(spec);
    session->Execute("CREATE TABLE T (ID INTEGER, NOM VARCHAR(40), CODE CHAR(3), LIBELLE NVARCHAR(255), M DOUBLE)");
    session->Execute("INSERT INTO T VALUES (1, 'a', 'b', 'c', 1.5)");
  }
  TzrConnexion* connexion = projet.Ajouter("Locale", "SQLite");
  connexion->SetParametreCommaText("Database=" + chemin.string());
  // Columns that are not text are expected with size 0. The order is that of the table's
  // declaration, and the comparison depends on it.
  const std::vector<std::pair<std::string, int>> attendu = {
      {"ID", 0}, {"NOM", 40}, {"CODE", 3}, {"LIBELLE", 255}, {"M", 0}};

  std::vector<TChampStructure> champs;
  // First way of reading: the connection lists the table's columns with their sizes.
  connexion->RemplirChampList("T", champs);
  std::vector<std::pair<std::string, int>> lu;
  for (const TChampStructure& champ : champs) lu.emplace_back(champ.Nom, champ.Taille);
  EXPECT_EQ(lu, attendu);

  // The columns of a query's result, as the SELECT method and the datasets read them.
  auto query = connexion->zrConnectionSource()->CreerQuery();
  query->SetSQL("SELECT * FROM T");
  TDataSet& ds = query->DataSet();
  ds.Open();
  // The same vector is reused, so it must be emptied or the second comparison would still contain
  // the first five columns.
  lu.clear();
  // Only text sizes are compared here; for other types the size is replaced by 0, because the
  // result's own figure for them is not under test. The definitions are read while the data set is
  // open.
  for (std::size_t i = 0; i < ds.FieldCount(); ++i)
    lu.emplace_back(ds.FieldDef(i).name,
                    ds.FieldDef(i).type == backends::ColumnType::Text ? static_cast<int>(ds.FieldDef(i).size) : 0);
  ds.Close();
  EXPECT_EQ(lu, attendu);
}

}  // namespace
}  // namespace vantelo
