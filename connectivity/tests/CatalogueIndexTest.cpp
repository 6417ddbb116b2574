// The catalogue queries of engines that cannot run here (SQL Server, AS/400, Oracle): their texts,
// how names reach them, and how their rows become index rows (rows made up by SQLite).

#include <gtest/gtest.h>

#include "connectivity/SyntaxeSQL.h"
#include "connectivity/drivers/CatalogueIndex.h"
#include "connectivity/drivers/OracleDriver.h"
#include "connectivity/drivers/OracleOCI.h"
#include "core/Editeur.h"
#include "core/Registry.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

using Valeurs = std::vector<backends::Value>;
using Lignes = std::vector<TColonneIndex>;

// Opens SQLite on a file in the caller's temporary folder. The tests only run SELECTs of literal
// values on it, so no table is needed, and the row readers get a real cursor with the columns in
// the order they expect.
std::unique_ptr<backends::Session> SessionSQLite(const testing::TempDir& aDossier) {
  backends::ConnectionSpec spec;
  spec.engine = backends::Engine::SQLite;
  spec.database = (aDossier.Path() / "catalogue.db").string();
  return backends::OpenSession(spec);
}

TEST(CatalogueIndexTest, SQLServerTableNameIsBound) {
  // The name holds a quote, a closing parenthesis and a comment mark, so pasting it into the text
  // would alter the WHERE clause. It has to be missing from Texte and come back unchanged as the
  // single parameter.
  const std::string hostile = "T') OR 1=1 --";
  const TRequeteCatalogue requete = RequeteIndexSQLServer(hostile);
  EXPECT_EQ(requete.Texte.find(hostile), std::string::npos);
  // The parentheses around the two types matter: AND binds tighter than OR, so without them each
  // view would match whatever its name.
  EXPECT_NE(requete.Texte.find("WHERE (OBJ.name = ?) AND (OBJ.type = 'U' OR OBJ.type = 'V')"), std::string::npos);
  EXPECT_EQ(requete.Parametres, Valeurs{backends::Value(hostile)});
}

TEST(CatalogueIndexTest, ShowIndexesTakesTheDelimitedName) {
  TSyntaxeSQL syntaxe;
  SyntaxeSQLParDefaut("MySQL", "", false, syntaxe);
  // RequeteShowIndexes pastes the name as it receives it, so the delimiting has to happen before
  // the call. The backtick inside the name is doubled, which keeps the semicolon and the rest
  // within one identifier.
  EXPECT_EQ(RequeteShowIndexes(AjouterDelimTable(syntaxe, false, "ven`tes; DROP TABLE x")),
            "SHOW INDEXES FROM `ven``tes; DROP TABLE x`");
  // A plain qualified name passes through without delimiters, so the dot still separates database
  // and table.
  EXPECT_EQ(RequeteShowIndexes(AjouterDelimTable(syntaxe, false, "base.ventes")), "SHOW INDEXES FROM base.ventes");
  syntaxe.DelimTableG = syntaxe.DelimTableD = "`";
  EXPECT_EQ(RequeteShowIndexes(AjouterDelimTable(syntaxe, false, "a`b")), "SHOW INDEXES FROM `a``b`");
}

// The values in parametres are in binding order. Library and table appear twice because the query
// needs them in two places; schemaCourant tells whether CURRENT SCHEMA stands in for a missing
// library.
struct DB2Case {
  std::string table;
  std::string separateur;
  bool schemaCourant;
  Valeurs parametres;
};

// Unquoted names are folded to upper case, while quoted ones keep their case and lose their
// quotes: "Mes ""T""" is bound as Mes "T". Without a library the four parameters shrink to two,
// the table twice.
TEST(CatalogueIndexTest, DB2ForICatalogueBindsLibraryAndTable) {
  const std::vector<DB2Case> cas = {
      {"LIB/VENTES", "/", false, {"LIB", "VENTES", "LIB", "VENTES"}},
      {"lib/ventes", "/", false, {"LIB", "VENTES", "LIB", "VENTES"}},
      {"\"Lib\"/\"Mes \"\"T\"\"\"", "/", false, {"Lib", "Mes \"T\"", "Lib", "Mes \"T\""}},
      {"ventes", "/", true, {"VENTES", "VENTES"}},
      {"LIB.VENTES", ".", false, {"LIB", "VENTES", "LIB", "VENTES"}},
      {"X'; DROP TABLE Y", "/", true, {"X'; DROP TABLE Y", "X'; DROP TABLE Y"}},
  };
  for (const auto& c : cas) {
    const TRequeteCatalogue requete = RequeteIndexDB2i(c.table, c.separateur);
    EXPECT_EQ(requete.Parametres, c.parametres) << c.table;
    EXPECT_EQ(requete.Texte.find("CURRENT SCHEMA") != std::string::npos, c.schemaCourant) << c.table;
    // The first quote in the text must be the one that opens 'I', so a name pasted ahead of it
    // with its own quote, such as X'; DROP TABLE Y, would move that position and fail.
    EXPECT_EQ(requete.Texte.find('\''), requete.Texte.find("'I'")) << "no name is pasted: " << c.table;
    EXPECT_NE(requete.Texte.find("QSYS2.SYSINDEXES"), std::string::npos);
    EXPECT_NE(requete.Texte.find("CONSTRAINT_TYPE = 'PRIMARY KEY'"), std::string::npos);
  }
}

TEST(CatalogueIndexTest, RowsBecomeIndexRows) {
  testing::TempDir dossier;
  auto session = SessionSQLite(dossier);
  {
    auto lignes = session->Query("SELECT 'IX_C', 'CLIENT', 0 UNION ALL SELECT 'PK_T', 'ID', 1");
    // The third column is the primary key flag: 0 gives false and 1 gives true.
    EXPECT_EQ(LignesIndexSQLServer(*lignes), (Lignes{{"IX_C", "CLIENT", false}, {"PK_T", "ID", true}}));
  }
  {
    // SHOW INDEXES: table, non_unique, key name, position, column.
    auto lignes = session->Query("SELECT 't', 0, 'PRIMARY', 1, 'ID' UNION ALL SELECT 't', 1, 'ix', 1, 'VILLE'");
    // The index name is taken from the third column and the field from the fifth; table and
    // position do not reach the result.
    EXPECT_EQ(LignesShowIndexes(*lignes), (Lignes{{"PRIMARY", "ID", true}, {"ix", "VILLE", false}}));
  }
  {
    // DB2 for i pads its catalogue names with blanks.
    auto lignes =
        session->Query("SELECT 'LIB   ', 'IX1  ', 'CLIENT  ', 'I' UNION ALL SELECT 'LIB', 'PK_T ', 'ID ', 'P'");
    // With true, an ordinary index is prefixed by its library and the separator, LIB + / + IX1,
    // after trimming. The primary key row, marked P, keeps its bare name.
    EXPECT_EQ(LignesIndexDB2i(*lignes, true, "/"), (Lignes{{"LIB/IX1", "CLIENT", false}, {"PK_T", "ID", true}}));
  }
  {
    auto lignes = session->Query("SELECT 'LIB', 'IX1 ', 'CLIENT', 'I'");
    // With false the library is left out, though the row still carries it.
    EXPECT_EQ(LignesIndexDB2i(*lignes, false, "/"), (Lignes{{"IX1", "CLIENT", false}}));
  }
}

// The first part of each result is the owner, empty when the name has none. A dot inside quotes
// does not split, so "Mes.Ventes" stays one table name, and a doubled quote becomes a single one.
TEST(OracleCatalogueTest, NamesAsTheDictionaryStoresThem) {
  const std::vector<std::pair<std::string, TNomOracle>> cas = {
      {"ventes", {"", "VENTES"}},
      {"scott.emp", {"SCOTT", "EMP"}},
      {"\"Scott\".\"Mes.Ventes\"", {"Scott", "Mes.Ventes"}},
      {"\"a\"\"b\"", {"", "a\"b"}},
  };
  for (const auto& [nom, attendu] : cas) EXPECT_EQ(DecouperNomOracle(nom), attendu) << nom;
}

TEST(OracleCatalogueTest, DictionaryQueriesBindOwnerAndTable) {
  struct Cas {
    TRequeteCatalogue requete;
    std::string vue;
  };
  const std::vector<Cas> cas = {{RequeteCleOracle("scott.emp"), "ALL_CONSTRAINTS"},
                                {RequeteColonnesIndexOracle("scott.emp"), "ALL_IND_COLUMNS"},
                                {RequeteColonnesOracle("scott.emp"), "ALL_TAB_COLUMNS"}};
  for (const auto& c : cas) {
    EXPECT_NE(c.requete.Texte.find(c.vue), std::string::npos);
    // The search is for EMP in upper case, the form the name takes once folded; scott.emp must
    // reach the query through its parameters alone.
    EXPECT_EQ(c.requete.Texte.find("EMP"), std::string::npos) << c.requete.Texte;
    EXPECT_EQ(c.requete.Parametres, (Valeurs{"SCOTT", "EMP"}));
  }
  // Without owner the current user's table is meant: the owner is bound as NULL.
  EXPECT_EQ(RequeteCleOracle("emp").Parametres, (Valeurs{backends::Value(), "EMP"}));
  // NVL replaces a NULL owner by the current user, so the text needs no second form for names
  // without owner.
  EXPECT_NE(RequeteCleOracle("emp").Texte.find("OWNER = NVL(?, USER)"), std::string::npos);
  EXPECT_NE(RequeteCleOracle("emp").Texte.find("CONSTRAINT_TYPE = 'P'"), std::string::npos);
  EXPECT_EQ(RequeteTablesOracle(false), "SELECT TABLE_NAME FROM USER_TABLES ORDER BY TABLE_NAME");
}

TEST(OracleCatalogueTest, RowIdIsNeverAField) {
  std::vector<TChampStructure> champs = {
      {"AVANT", ftzrTexte, 1}, {"ROWID", ftzrTexte, 18}, {"RowId", ftzrTexte, 18}, {"NOM", ftzrTexte, 20}};
  RetirerRowId(champs, 1);
  // One field out of four goes, the ROWID at index 1. RowId, which differs in case, moves up into
  // its place and stays.
  ASSERT_EQ(champs.size(), 3u);
  EXPECT_EQ(champs[1].Nom, "RowId");
}

TEST(OracleCatalogueTest, ClientLibraryIsASetting) {
  EXPECT_EQ(BibliothequesClientOracle().back(), "libclntsh.so.12.1");
  Registry registre(HKEY_CURRENT_USER);
  ASSERT_TRUE(registre.OpenKey(CleRegistreParametre(), true));
  registre.WriteString("BibliothequeClientOracle", "/opt/oracle/libclntsh.so");
  // The setting is read again on each call: once written, its value heads the list of libraries to
  // try.
  EXPECT_EQ(BibliothequesClientOracle().front(), "/opt/oracle/libclntsh.so");
  // The value would otherwise remain under the settings key and change what later readers of the
  // list get.
  registre.DeleteValue("BibliothequeClientOracle");
}

}  // namespace
}  // namespace vantelo
