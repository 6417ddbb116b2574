/*
 * Checks how SQL dialect settings are chosen for a database kind and how they then shape the names
 * written into queries. The settings travel in one TSyntaxeSQL: a defaults function fills it from
 * the layer and driver, the quoting functions read it, and a propagation step copies it between
 * connections of the same kind. Tables of cases drive the larger tests, and the settings are
 * mostly compared as whole structs, so a field set by mistake shows up as well as a wrong one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "connectivity/TypeBase.h"
#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {
namespace {

using T = TzrConnexionTypes;

const std::string SQ = "'", DQ = "\"", BQ = "`";

// The row of the default table that a (layer, driver, UniDAC) choice gets.
struct DefaultCase {
  // Text, boolean, table and column marks hold one string that serves both sides. Dates need two,
  // because the wrapper may be a call: Oracle opens with TO_DATE(' and closes with ','DD/MM/YYYY
  // HH24:MI:SS').
  std::string nom, couche, pilote;
  bool isUnidac;
  std::string texte, dateG, dateD, separateurDate, formatDate, booleen, table, champ, jointureG, jointureD,
      jointureTotale;
};

// googletest finds this overload by argument lookup and shows the row's name in failure output
// instead of a dump of the struct.
void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.nom; }

class DefaultDialect : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultDialect, FillsEveryField) {
  const DefaultCase& c = GetParam();
  TSyntaxeSQL s;
  s.DelimNumG = "x";  // every row empties these
  s.ParametreDropTable = "CASCADE";
  s.ParametreCreateTable = "TABLESPACE T";
  s.ParametreFinRequete = "FOR READ ONLY";
  T::ClassSyntaxeSQLParDefaut(c.couche, c.pilote, c.isUnidac, s);

  // Starts from a default-constructed struct, so the fields the row says nothing about, such as
  // the four filled above, must come back at their defaults.
  TSyntaxeSQL attendu;
  attendu.DelimTexteG = attendu.DelimTexteD = c.texte;
  attendu.DelimDateG = c.dateG;
  attendu.DelimDateD = c.dateD;
  attendu.SeparateurDate = c.separateurDate;
  attendu.FormatDate = c.formatDate;
  attendu.DelimBoolG = attendu.DelimBoolD = c.booleen;
  attendu.DelimTableG = attendu.DelimTableD = c.table;
  attendu.DelimChampG = attendu.DelimChampD = c.champ;
  attendu.JointureG = c.jointureG;
  attendu.JointureD = c.jointureD;
  attendu.JointureTotale = c.jointureTotale;
  // The separator isn't a column of the table because it depends on the AS/400 test alone. For
  // other kinds both structs keep the value they were constructed with.
  if (T::ClassIsAS400(c.couche, c.pilote)) attendu.SeparateurBiblioAS400 = "/";
  EXPECT_EQ(s, attendu);
}

const std::string LOJ = "LEFT OUTER JOIN", ROJ = "RIGHT OUTER JOIN", FOJ = "FULL OUTER JOIN";

// Some rows pin which kind wins when two fit: "Sage dBase" expects the dBase text mark DQ, while
// "Sage Ligne 100" expects SQ. The Access rows show that isUnidac changes the table and column
// marks from BQ to DQ through ODBC, but not for the native layer. The row name becomes part of the
// test name, so it must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DefaultDialect,
    ::testing::Values(
        DefaultCase{"Oracle", "Oracle", "", false, SQ, "TO_DATE('", "','DD/MM/YYYY HH24:MI:SS')", "/", "DMY", "", "",
                    "", "(+)", "(+)", ""},
        DefaultCase{"OracleODAC", "Oracle (ODAC)", "", false, SQ, "TO_DATE('", "','DD/MM/YYYY HH24:MI:SS')", "/", "DMY",
                    "", "", "", "(+)", "(+)", ""},
        DefaultCase{"OracleODBC", "ODBC", "Oracle in XE", false, SQ, "TO_DATE('", "','DD/MM/YYYY HH24:MI:SS')", "/",
                    "DMY", "", "", "", "(+)", "(+)", ""},
        DefaultCase{"SQLServer", "MSSQL", "", false, SQ, "CONVERT(DATETIME,'", "',102)", "-", "YMD", "", DQ, DQ, LOJ,
                    ROJ, FOJ},
        DefaultCase{"DBase", "ODBC", "Microsoft dBase Driver (*.dbf)", false, DQ, "{d '", "'}", "-", "YMD", "", "", "",
                    LOJ, ROJ, FOJ},
        DefaultCase{"SageDBaseIsDBase", "ODBC", "Sage dBase", false, DQ, "{d '", "'}", "-", "YMD", "", "", "", LOJ, ROJ,
                    FOJ},
        DefaultCase{"Sage", "ODBC", "Sage Ligne 100", false, SQ, "{d '", "'}", "-", "YMD", "", "", "", LOJ, ROJ, FOJ},
        DefaultCase{"AccessNative", "Access", "", true, SQ, "#", "#", "/", "MDY", "", BQ, BQ, "LEFT JOIN", "RIGHT JOIN",
                    "FULL JOIN"},
        DefaultCase{"AccessODBC", "ODBC", "Microsoft Access Driver (*.mdb)", false, SQ, "#", "#", "/", "MDY", "", BQ,
                    BQ, "LEFT JOIN", "RIGHT JOIN", "FULL JOIN"},
        DefaultCase{"AccessODBCUnidac", "ODBC", "Microsoft Access Driver (*.mdb)", true, SQ, "#", "#", "/", "MDY", "",
                    DQ, DQ, "LEFT JOIN", "RIGHT JOIN", "FULL JOIN"},
        DefaultCase{"Informix", "Informix", "", false, DQ, DQ, DQ, "/", "MDY", "", "", "", "OUTER", "OUTER", "OUTER"},
        DefaultCase{"Luxena", "Informix(Luxena)", "", false, DQ, DQ, DQ, "/", "MDY", "", "", "", "OUTER", "OUTER",
                    "OUTER"},
        DefaultCase{"Firebird", "Firebird", "", false, DQ, DQ, DQ, "/", "MDY", "", "", "", LOJ, ROJ, FOJ},
        DefaultCase{"Interbase", "Interbase", "", false, DQ, DQ, DQ, "/", "MDY", "", "", "", LOJ, ROJ, FOJ},
        DefaultCase{"FirebirdODBC", "ODBC", "Firebird/InterBase(r) driver", false, DQ, DQ, DQ, "/", "MDY", "", "", "",
                    LOJ, ROJ, FOJ},
        DefaultCase{"AS400", "AS400", "", false, SQ, SQ, SQ, "/", "MDY", "", "", "", LOJ, ROJ, FOJ},
        DefaultCase{"AS400ODBC", "ODBC", "iSeries Access ODBC Driver", false, SQ, SQ, SQ, "/", "MDY", "", "", "", LOJ,
                    ROJ, FOJ},
        DefaultCase{"MySQL", "MySQL", "", false, DQ, DQ, DQ, "/", "YMD", "", "", "", LOJ, ROJ, FOJ},
        DefaultCase{"Progress", "ODBC", "MERANT Progress SQL92", false, SQ, SQ, SQ, "-", "YMD", "", "", DQ, LOJ, ROJ,
                    FOJ},
        DefaultCase{"PostgreSQL", "PostgreSQL", "", false, SQ, SQ, SQ, "/", "DMY", SQ, "", "", LOJ, ROJ, FOJ},
        DefaultCase{"Other", "ODBC", "Unknown Driver", false, SQ, SQ, SQ, "/", "MDY", "", "", "", LOJ, ROJ, FOJ},
        DefaultCase{"OleDB", "OleDB(ADO)", "", false, SQ, SQ, SQ, "/", "MDY", "", "", "", LOJ, ROJ, FOJ}),
    [](const auto& info) { return info.param.nom; });

TEST(DefaultDialect, LibrarySeparatorKeptOutsideAS400) {
  TSyntaxeSQL s;
  s.SeparateurBiblioAS400 = ".";
  // MySQL has to come first: after the AS400 call the field would hold "/", and the check that "."
  // survives could no longer be made.
  T::ClassSyntaxeSQLParDefaut("MySQL", "", false, s);
  EXPECT_EQ(s.SeparateurBiblioAS400, ".");
  T::ClassSyntaxeSQLParDefaut("AS400", "", false, s);
  EXPECT_EQ(s.SeparateurBiblioAS400, "/");
}

struct DelimCase {
  std::string delimG, delimD;
  bool isAS400;
  std::string nom, attendu;
};

class TableQuoting : public ::testing::TestWithParam<DelimCase> {};

TEST_P(TableQuoting, AddsMissingDelimitersOnly) {
  const DelimCase& c = GetParam();
  TSyntaxeSQL s;
  s.DelimTableG = c.delimG;
  s.DelimTableD = c.delimD;
  EXPECT_EQ(AjouterDelimTable(s, c.isAS400, c.nom), c.attendu);
}

// The two ends are completed independently, so a name with just its opening mark gains the closing
// one. On AS/400 the parts around "/" are delimited separately: "LIB/TABLE" in one pair of quotes
// splits into a half lacking its closing mark and a half lacking its opening mark, and ends as
// "LIB"/"TABLE". In the DROP TABLE row the inner quote is doubled, which keeps the rest of the
// text inside the name.
INSTANTIATE_TEST_SUITE_P(
    Names, TableQuoting,
    ::testing::Values(
        DelimCase{"", "", false, "CLIENT", "CLIENT"}, DelimCase{DQ, DQ, false, "CLIENT", "\"CLIENT\""},
        DelimCase{DQ, DQ, false, "\"CLIENT\"", "\"CLIENT\""},  // not quoted twice
        DelimCase{DQ, DQ, false, "\"CLIENT", "\"CLIENT\""}, DelimCase{DQ, DQ, false, "CLIENT\"", "\"CLIENT\""},
        DelimCase{"[", "]", false, "Order Details", "[Order Details]"},
        DelimCase{"[", "]", false, "a]b", "[a]]b]"},  // the closing delimiter is doubled
        DelimCase{DQ, DQ, false, "x\" ; DROP TABLE y; --", "\"x\"\" ; DROP TABLE y; --\""},
        DelimCase{BQ, BQ, false, "we`ird", "`we``ird`"},
        DelimCase{"\"\"", "\"\"", false, "T", "\"\"T\"\""},      // a longer delimiter never matches
        DelimCase{DQ, DQ, false, "LIB/TABLE", "\"LIB/TABLE\""},  // "/" matters on AS/400 only
        DelimCase{"", "", true, "LIB/TABLE", "LIB/TABLE"}, DelimCase{DQ, DQ, true, "LIB/TABLE", "\"LIB\"/\"TABLE\""},
        DelimCase{DQ, DQ, true, "\"LIB\"/TABLE", "\"LIB\"/\"TABLE\""},
        DelimCase{DQ, DQ, true, "\"LIB/TABLE\"", "\"LIB\"/\"TABLE\""}, DelimCase{DQ, DQ, true, "TABLE", "\"TABLE\""}));

TEST(GetNomElement, CaseRuleTouchesAsciiLettersOnly) {
  EXPECT_EQ(GetNomElement(castTelQuel, "Client_é1"), "Client_é1");
  // The accented letter takes several bytes in UTF-8, none of them in the ASCII range, so it
  // passes through while its neighbours change case.
  EXPECT_EQ(GetNomElement(castMajuscule, "Client_é1"), "CLIENT_é1");
  EXPECT_EQ(GetNomElement(castMinuscule, "CLIENT_É1"), "client_É1");
}

TEST(GetInsertIntoFrom, DummyTablePerKind) {
  // The clause carries a blank at both ends, so it can be joined straight onto the surrounding
  // SQL. Kinds that need no dummy table give an empty string.
  EXPECT_EQ(GetInsertIntoFrom("Firebird", ""), " FROM RDB$DATABASE ");
  EXPECT_EQ(GetInsertIntoFrom("ODBC", "Firebird/InterBase(r) driver"), " FROM RDB$DATABASE ");
  EXPECT_EQ(GetInsertIntoFrom("Oracle (ODAC)", ""), " FROM DUAL ");
  EXPECT_EQ(GetInsertIntoFrom("ODBC", "Oracle in XE"), " FROM DUAL ");
  EXPECT_EQ(GetInsertIntoFrom("Interbase", ""), "");
  EXPECT_EQ(GetInsertIntoFrom("MySQL", ""), "");
}

// A connection as the propagation sees it.
class FakeConnexion : public TzrConnexionTypes {
 public:
  FakeConnexion(std::string couche, std::string pilote) : FCouche(std::move(couche)), FPilote(std::move(pilote)) {}
  const std::string& CoucheDBExpress() const { return FCouche; }
  const std::string& Pilote() const { return FPilote; }
  const TSyntaxeSQL& SyntaxeSQL() const { return FSyntaxe; }
  void SetSyntaxeSQL(TSyntaxeSQL s) { FSyntaxe = std::move(s); }
  // Counts calls instead of storing anything, so a test can tell a connection that was saved from
  // one that was left alone.
  void Sauver() { ++sauvegardes; }
  int sauvegardes = 0;

 private:
  std::string FCouche, FPilote;
  TSyntaxeSQL FSyntaxe;
};

TEST(RepercuterModifSyntaxeSQL, CopiesToSameKindKeepingTableSuffixes) {
  FakeConnexion source("Oracle", "");
  FakeConnexion odac("Oracle (ODAC)", "");
  FakeConnexion mysql("MySQL", "");
  TSyntaxeSQL modele;
  T::ClassSyntaxeSQLParDefaut("Oracle", "", false, modele);
  modele.ParametreDropTable = "CASCADE CONSTRAINTS";
  modele.ParametreCreateTable = "NOLOGGING";
  modele.ParametreFinRequete = "FOR UPDATE";
  source.SetSyntaxeSQL(modele);
  // Holds just the two table suffixes that must survive; its other fields are at their defaults
  // and should be replaced by those of modele.
  TSyntaxeSQL propre;
  propre.ParametreDropTable = "PURGE";
  propre.ParametreCreateTable = "TABLESPACE DW";
  odac.SetSyntaxeSQL(propre);

  // The source is in its own list on purpose: its save count must stay at 0, which shows that the
  // propagation skips it.
  std::vector<FakeConnexion*> liste{&source, &odac, &mysql};
  RepercuterModifSyntaxeSQL(source, liste);

  // ParametreFinRequete isn't restored here, so "FOR UPDATE" is expected to reach the target along
  // with the delimiters.
  TSyntaxeSQL attendu = modele;
  attendu.ParametreDropTable = "PURGE";
  attendu.ParametreCreateTable = "TABLESPACE DW";
  EXPECT_EQ(odac.SyntaxeSQL(), attendu);
  EXPECT_EQ(odac.sauvegardes, 1);
  EXPECT_EQ(mysql.SyntaxeSQL(), TSyntaxeSQL{});
  EXPECT_EQ(mysql.sauvegardes, 0);
  EXPECT_EQ(source.sauvegardes, 0);
}

TEST(ColumnNames, ANameThatCannotStandBareTakesTheEnginesDelimitersOrIsRefused) {
  struct Cas {
    std::string couche, pilote;
    int dialecteBase;
    std::string nom, attendu;  // empty: refused
  };
  // A name stays bare when the engine accepts it so; a blank, a hyphen or a leading digit as in 2E
  // forces delimiters, and a delimiter inside the name is doubled. The number is the Firebird
  // dialect: 3 has quoted identifiers, 1 doesn't, so MY COL is refused there while MY_COL$2
  // passes.
  const Cas cas[] = {
      {"PostgreSQL", "", 0, "MONTANT", "MONTANT"},
      {"PostgreSQL", "", 0, "Libellé", "Libellé"},
      {"PostgreSQL", "", 0, "MY COL", "\"MY COL\""},
      {"PostgreSQL", "", 0, "2E", "\"2E\""},
      {"PostgreSQL", "", 0, "A\"B-C", "\"A\"\"B-C\""},
      {"ODBC", "PostgreSQL Unicode", 0, "MY COL", "\"MY COL\""},
      {"MySQL", "", 0, "MY COL", "`MY COL`"},
      {"MySQL", "", 0, "A`B C", "`A``B C`"},
      {"ODBC", "MariaDB ODBC 3.1 Driver", 0, "MY COL", "`MY COL`"},
      {"Firebird", "", 3, "MY COL", "\"MY COL\""},
      {"Firebird", "", 1, "MY_COL$2", "MY_COL$2"},
      {"Firebird", "", 1, "MY COL", ""},
      {"Informix", "", 0, "MY COL", ""},
      // A dialect with column delimiters of its own writes every name between them, as always.
      {"SQLite", "", 0, "MY COL", "\"MY COL\""},
      {"MSSQL", "", 0, "MY COL", "\"MY COL\""},
      {"Access", "", 0, "ID", "`ID`"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.couche + " " + c.pilote + " " + c.nom);
    TSyntaxeSQL s;
    SyntaxeSQLParDefaut(c.couche, c.pilote, false, s, c.dialecteBase);
    if (c.attendu.empty()) {
      // A plain throw check wouldn't do, because the message must also quote the refused name. The
      // failure line is reached when nothing was thrown.
      try {
        AjouterDelimChamp(s, c.couche, c.pilote, c.nom);
        ADD_FAILURE() << "written without delimiters";
      } catch (const ExceptionDetail& e) {
        EXPECT_EQ(e.Message(), Msg(strrs_NomSansDelimiteurPossible, c.nom));
      }
    } else {
      EXPECT_EQ(AjouterDelimChamp(s, c.couche, c.pilote, c.nom), c.attendu);
    }
  }
}

TEST(TableNames, APartThatCannotStandBareTakesTheEnginesDelimitersOrIsRefused) {
  struct Cas {
    std::string couche;
    int dialecteBase;
    std::string nom, attendu;  // empty: refused
  };
  // Dotted names are judged part by part, so ventes stays bare while MY TABLE is quoted. Text that
  // already holds a variable, a quote or a subquery is left whole, even where a part contains a
  // blank.
  const Cas cas[] = {
      {"PostgreSQL", 0, "CLIENTS", "CLIENTS"},
      {"PostgreSQL", 0, "public.CLIENTS", "public.CLIENTS"},
      {"PostgreSQL", 0, "MY TABLE", "\"MY TABLE\""},
      {"PostgreSQL", 0, "ventes.MY TABLE", "ventes.\"MY TABLE\""},
      // The user's own SQL stays as written.
      {"PostgreSQL", 0, "{var:SCHEMA}.MY TABLE", "{var:SCHEMA}.MY TABLE"},
      {"PostgreSQL", 0, "\"MY TABLE\"", "\"MY TABLE\""},
      {"PostgreSQL", 0, "(SELECT 1 AS ID)", "(SELECT 1 AS ID)"},
      {"MySQL", 0, "MY TABLE", "`MY TABLE`"},
      {"Firebird", 3, "MY-TABLE", "\"MY-TABLE\""},
      {"Firebird", 1, "MY_TABLE", "MY_TABLE"},
      {"Firebird", 1, "MY TABLE", ""},
      {"SQLite", 0, "MY TABLE", "\"MY TABLE\""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.couche + " " + c.nom);
    TSyntaxeSQL s;
    SyntaxeSQLParDefaut(c.couche, "", false, s, c.dialecteBase);
    if (c.attendu.empty()) {
      try {
        AjouterDelimTable(s, false, c.couche, "", c.nom);
        ADD_FAILURE() << "written without delimiters";
      } catch (const ExceptionDetail& e) {
        EXPECT_EQ(e.Message(), Msg(strrs_NomSansDelimiteurPossible, c.nom));
      }
    } else {
      EXPECT_EQ(AjouterDelimTable(s, false, c.couche, "", c.nom), c.attendu);
    }
  }
}

}  // namespace
}  // namespace vantelo
