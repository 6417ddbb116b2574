/*
 * Checks how a connection is classified from its layer and driver names, and what follows from
 * that classification. The first tables test the kind predicates against native layers and ODBC
 * drivers, including names that fit several kinds at once. Later tests cover what builds on such
 * kinds: capability flags, the driver family used to read or write, and whether two connections
 * count as the same kind. Letter case matters in some rules and not in others, so many rows differ
 * in nothing else.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "connectivity/TypeBase.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

using T = TzrConnexionTypes;
using Predicat = std::function<bool(std::string_view, std::string_view)>;

// Every (layer, driver) kind predicate by name, so one table can state which of them hold.
const std::vector<std::pair<std::string, Predicat>>& Predicats() {
  // Built on the first call and shared afterwards. Predicates that already take (layer, driver)
  // are stored as plain function pointers; the lambdas adapt those that take one of the two, or
  // that need a third argument. AccessODBCUnidac is asked with its flag fixed at true, so its rows
  // say nothing about the false case.
  static const std::vector<std::pair<std::string, Predicat>> predicats = {
      {"ODBC", [](auto c, auto) { return T::ClassIsODBC(c); }},
      {"FirebirdNatif", [](auto c, auto) { return T::ClassIsFirebirdNatif(c); }},
      {"InterbaseNatif", [](auto c, auto) { return T::ClassIsInterbaseNatif(c); }},
      {"FirebirdODBC", &T::ClassIsFirebirdODBC},
      {"InterbaseODBC", &T::ClassIsInterbaseODBC},
      {"SQLServer", &T::ClassIsSQLServer},
      {"Informix", &T::ClassIsInformix},
      {"Luxena", &T::ClassIsLuxena},
      {"Oracle", &T::ClassIsOracle},
      {"OracleODAC", [](auto c, auto) { return T::ClassIsOracleODAC(c); }},
      {"AS400", &T::ClassIsAS400},
      {"MySQL", &T::ClassIsMySQL},
      {"OleDB", [](auto c, auto) { return T::ClassIsOleDB(c); }},
      {"PostgreSQL", &T::ClassIsPostgreSQL},
      {"Sybase", &T::ClassIsSybase},
      {"DBase", &T::ClassIsDBase},
      {"Access", &T::ClassIsAccess},
      {"AccessODBCUnidac", [](auto c, auto p) { return T::ClassIsAccessODBCUnidac(c, p, true); }},
      {"Sage", &T::ClassIsSage},
      {"Sage500Modulaire", &T::ClassIsSage500Modulaire},
      {"Progress", &T::ClassIsProgress},
      {"Universe", &T::ClassIsUniverse},
      {"HyperFileODBC", &T::ClassIsHyperFileODBC},
      {"OmnisODBC", &T::ClassIsOmnisODBC},
      {"4D", [](auto, auto p) { return T::ClassIs4D(p); }},
      {"SalesdockParDefaut", [](auto, auto p) { return T::ClassIsSalesdockParDefaut(p); }},
      {"ADO", [](auto c, auto) { return T::ClassIsADO(c); }},
      {"ConnexionFichier", [](auto c, auto) { return T::ClassIsConnexionFichier(c); }},
  };
  return predicats;
}

struct KindCase {
  std::string couche;
  std::string pilote;
  // The names must match the keys in Predicats() exactly. A misspelled one isn't reported as such:
  // the predicate it was meant for counts as expected false. A predicate added to that table is
  // likewise expected false until the rows where it holds name it.
  std::set<std::string> vrais;  // every predicate not named here must be false
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << "(" << c.couche << ", " << c.pilote << ")"; }

class KindPredicates : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindPredicates, ExactlyTheNamedPredicatesHold) {
  const KindCase& c = GetParam();
  // EXPECT doesn't stop the loop, so one run lists the full set of predicates that disagree for
  // the pair, each by name.
  for (const auto& [nom, predicat] : Predicats()) EXPECT_EQ(predicat(c.couche, c.pilote), c.vrais.contains(nom)) << nom;
}

// Case variants show how the rules differ. "Oracle (ODAC)" satisfies both Oracle tests, but in
// lower case just the ODAC one; "INFORMIX(LUXENA)" likewise loses Informix and keeps Luxena. Tests
// are named by index because layer names contain blanks and parentheses, which googletest doesn't
// accept in test names. Inserting a row in the middle therefore renames the cases after it.
INSTANTIATE_TEST_SUITE_P(
    Layers, KindPredicates,
    ::testing::Values(
        // Native layers; "layer is" ignores case unless the rule says exactly.
        KindCase{"Oracle", "", {"Oracle"}}, KindCase{"Oracle (ODAC)", "", {"Oracle", "OracleODAC"}},
        KindCase{"oracle (odac)", "", {"OracleODAC"}},  // "begins with Oracle" keeps the case
        KindCase{"MSSQL", "", {"SQLServer"}}, KindCase{"mssql", "", {"SQLServer"}}, KindCase{"Access", "", {"Access"}},
        KindCase{"PostgreSQL", "", {"PostgreSQL"}}, KindCase{"POSTGRESQL", "", {"PostgreSQL"}},
        KindCase{"Firebird", "", {"FirebirdNatif"}}, KindCase{"FIREBIRD", "", {"FirebirdNatif"}},
        KindCase{"Interbase", "", {"InterbaseNatif"}}, KindCase{"Informix", "", {"Informix"}},
        KindCase{"Informix(Luxena)", "", {"Informix", "Luxena"}}, KindCase{"INFORMIX(LUXENA)", "", {"Luxena"}},
        KindCase{"MySQL", "", {"MySQL"}}, KindCase{"mysql", "", {}},  // exactly "MySQL"
        KindCase{"AS400", "", {"AS400"}}, KindCase{"as400", "", {}},  // exactly "AS400"
        KindCase{"OleDB(ADO)", "", {"OleDB", "ADO"}},
        KindCase{"oledb(ado)", "", {"OleDB"}},  // ADO needs the exact layer
        KindCase{"Fichier", "", {"ConnexionFichier"}}, KindCase{"fichier", "", {}}, KindCase{"ODBC", "", {"ODBC"}},
        KindCase{"odbc", "", {"ODBC"}}, KindCase{"ODBC(ADO)", "", {"ODBC", "ADO"}},
        // A driver name plays no part outside ODBC layers.
        KindCase{"MSSQL", "MySQL ODBC 8.0 Driver", {"SQLServer"}},
        KindCase{"Oracle", "Firebird/InterBase(r) driver", {"Oracle"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Driver rules look for fragments of the name, so one driver may fit several kinds:
// "Firebird/InterBase(r) driver" is both, and "Sage dBase" is Sage and dBase. The reverse matters
// too: "iSeries Access ODBC Driver" contains the word Access yet must count as AS/400 alone, so
// the Access test can't be a bare search for that word. AccessODBCUnidac holds for the Microsoft
// Access driver here but not for the native Access layer in the table above.
INSTANTIATE_TEST_SUITE_P(
    OdbcDrivers, KindPredicates,
    ::testing::Values(KindCase{"ODBC", "Firebird/InterBase(r) driver", {"ODBC", "FirebirdODBC", "InterbaseODBC"}},
                      KindCase{"ODBC", "SQL Server Native Client 11.0", {"ODBC", "SQLServer"}},
                      KindCase{"ODBC", "IBM INFORMIX ODBC DRIVER", {"ODBC", "Informix"}},
                      KindCase{"ODBC", "Oracle in OraClient11g_home1", {"ODBC", "Oracle"}},
                      KindCase{"ODBC", "Client Access ODBC Driver (32-bit)", {"ODBC", "AS400"}},
                      KindCase{"ODBC", "iSeries Access ODBC Driver", {"ODBC", "AS400"}},
                      KindCase{"ODBC", "ISERIES ACCESS", {"ODBC", "AS400"}},
                      KindCase{"ODBC(ADO)", "MySQL ODBC 5.3 Unicode Driver", {"ODBC", "MySQL", "ADO"}},
                      KindCase{"ODBC", "PostgreSQL Unicode", {"ODBC", "PostgreSQL"}},
                      KindCase{"ODBC", "SQL Anywhere 16", {"ODBC", "Sybase"}},
                      KindCase{"ODBC", "Microsoft dBase Driver (*.dbf)", {"ODBC", "DBase", "SalesdockParDefaut"}},
                      KindCase{"ODBC", "Microsoft Access Driver (*.mdb)", {"ODBC", "Access", "AccessODBCUnidac"}},
                      KindCase{"ODBC", "Sage Ligne 100", {"ODBC", "Sage"}},
                      KindCase{"ODBC", "SAGE LIGNE 500 MODULAIRE", {"ODBC", "Sage", "Sage500Modulaire"}},
                      KindCase{"ODBC", "Sage dBase", {"ODBC", "Sage", "DBase"}},
                      KindCase{"ODBC", "MERANT 3.60 Progress SQL92", {"ODBC", "Progress"}},
                      KindCase{"ODBC", "DataDirect Progress SQL92", {"ODBC"}},  // no "merant"
                      KindCase{"ODBC", "Merant Progress", {"ODBC"}},            // no "sql"
                      KindCase{"ODBC", "IBM UniVerse ODBC", {"ODBC", "Universe"}},
                      KindCase{"ODBC", "IBM UNIVERSE ODBC", {"ODBC"}},  // the one case-sensitive driver test
                      KindCase{"ODBC", "HyperFile SQL", {"ODBC", "HyperFileODBC"}},
                      KindCase{"ODBC", "Hyper File 5.5", {"ODBC", "HyperFileODBC"}},
                      KindCase{"ODBC", "OMNIS ODBC Driver", {"ODBC", "OmnisODBC"}},
                      KindCase{"ODBC", "4D v12 ODBC Driver", {"ODBC", "4D"}},
                      KindCase{"ODBC", "4d odbc", {"ODBC", "4D"}},
                      KindCase{"ODBC", "4DODBC", {"ODBC"}},  // the blank after "4D" is required
                      KindCase{"ODBC", "CodeBaseODBCStand", {"ODBC", "SalesdockParDefaut"}},
                      KindCase{"ODBC", "Unknown Driver", {"ODBC"}},
                      // Outside ODBC only the driver-only tests look at the driver.
                      KindCase{"MySQL", "4D Server", {"MySQL", "4D"}},
                      KindCase{"Access", "CodeBaseODBCStand", {"Access", "SalesdockParDefaut"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ConnectionPredicates, ParametersNamesAndFolders) {
  // The lists hold name=value entries. The cursor values are spelled in different cases on
  // purpose, since client and SERVER must both be recognised, whereas the provider has to match
  // letter for letter.
  StringList client{"Provider=PCSOFT.HFSQL", "Cursor=client"};
  StringList serveur{"Provider=PCSOFT.HFSQL", "Cursor=SERVER"};
  StringList autreProvider{"Provider=pcsoft.hfsql", "Cursor=Server"};

  EXPECT_TRUE(T::ClassIsOleDBCurseurClient("OleDB(ADO)", client));
  EXPECT_FALSE(T::ClassIsOleDBCurseurServer("OleDB(ADO)", client));
  EXPECT_TRUE(T::ClassIsOleDBCurseurServer("OleDB(ADO)", serveur));
  EXPECT_FALSE(T::ClassIsOleDBCurseurClient("ODBC(ADO)", client));  // not an OLE DB layer
  EXPECT_TRUE(T::ClassIsHyperFileOleDB("OleDB(ADO)", serveur));
  EXPECT_FALSE(T::ClassIsHyperFileOleDB("OleDB(ADO)", autreProvider));  // provider compared exactly

  EXPECT_TRUE(T::ClassIsDatawarehouse("Datawarehouse"));
  EXPECT_FALSE(T::ClassIsDatawarehouse("datawarehouse"));

  testing::TempDir dossier;
  // Asked while the folder is still empty, so the true result further down can come from nothing
  // but the new file.
  EXPECT_FALSE(T::ClassIsDockapp(true, dossier.Path()));
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the folder is examined again.
  std::ofstream(dossier / "dockapp.exe") << "x";
  EXPECT_TRUE(T::ClassIsDockapp(true, dossier.Path()));
  // The file is still there, so this shows that a false flag decides the answer by itself.
  EXPECT_FALSE(T::ClassIsDockapp(false, dossier.Path()));
}

// One row per (layer, driver): the expected value of every capability flag.
struct CapabilityCase {
  // jointureG is an input, the left join mark placed in the settings; the booleans after it are
  // expected results.
  std::string couche, pilote, jointureG;
  // The rows fill these by position, and two swapped values would still compile, so the order must
  // stay in step with the column header above the rows.
  bool booleenBooleen, groupByIndex, orderByIndex, jointurePlus, informixOuter, jointureTotale, insertSelectUnion,
      multiLigne, metaDataTable, showTable, indexAvantTable;
};

class Capabilities : public ::testing::TestWithParam<CapabilityCase> {};

TEST_P(Capabilities, FlagsFollowTheKind) {
  const CapabilityCase& c = GetParam();
  TSyntaxeSQL syntaxe;
  // The three join flags depend on this setting as well as on the kind. The other settings stay at
  // their defaults.
  syntaxe.JointureG = c.jointureG;
  EXPECT_EQ(T::ClassIsBooleenBooleen(c.couche, c.pilote), c.booleenBooleen);
  EXPECT_EQ(T::ClassIsGroupByUtiliseIndex(c.couche, c.pilote), c.groupByIndex);
  EXPECT_EQ(T::ClassIsOrderByUtiliseIndex(c.couche, c.pilote), c.orderByIndex);
  EXPECT_EQ(T::ClassIsJointureUtilisePlus(c.couche, c.pilote, syntaxe), c.jointurePlus);
  EXPECT_EQ(T::ClassIsJointureUtiliseInformixOuter(c.couche, c.pilote, syntaxe), c.informixOuter);
  EXPECT_EQ(T::ClassIsJointureTotaleAutorisee(c.couche, c.pilote, syntaxe), c.jointureTotale);
  EXPECT_EQ(T::ClassIsUtiliseInsertIntoSelectUnion(c.couche, c.pilote), c.insertSelectUnion);
  EXPECT_EQ(T::ClassIsSupporteInsertionMultiLigne(c.couche, c.pilote), c.multiLigne);
  EXPECT_EQ(T::ClassIsUtiliseMetaDataTable(c.couche, c.pilote), c.metaDataTable);
  EXPECT_EQ(T::ClassIsUtiliseShowTable(c.couche, c.pilote), c.showTable);
  EXPECT_EQ(T::ClassIsSupprimerIndexAvantTable(c.couche, c.pilote), c.indexAvantTable);
}

// Pairs of rows separate the effect of the kind from that of the join mark. Oracle with "(+)" uses
// the plus notation and has no full join; with LEFT OUTER JOIN both answers flip. Informix with
// "OUTER" uses its own outer form, and with "(+)" neither special form, since plus belongs to
// Oracle. MSSQL with "OUTER" shows the same limit for the Informix form. MySQL refuses full joins
// whether the mark is LEFT OUTER JOIN or empty.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Capabilities,
    ::testing::Values(
        //             layer, driver, JointureG: bool grp ord plus outer total union multi meta show idx
        CapabilityCase{"Oracle", "", "(+)", true, false, false, true, false, false, true, true, false, false, true},
        CapabilityCase{"Oracle (ODAC)", "", "LEFT OUTER JOIN", true, false, false, false, false, true, true, true,
                       false, false, true},
        CapabilityCase{"ODBC", "Oracle ODBC", "(+)", true, false, false, true, false, false, true, true, false, false,
                       true},
        CapabilityCase{"MySQL", "", "LEFT OUTER JOIN", false, false, true, false, false, false, false, true, true, true,
                       false},
        CapabilityCase{"ODBC", "MySQL ODBC 8.0", "", false, false, true, false, false, false, false, true, true, true,
                       false},
        CapabilityCase{"Informix", "", "OUTER", true, true, true, false, true, true, false, false, false, false, true},
        CapabilityCase{"Informix", "", "(+)", true, true, true, false, false, true, false, false, false, false, true},
        CapabilityCase{"Firebird", "", "", false, false, false, false, false, true, true, false, false, false, true},
        CapabilityCase{"ODBC", "Firebird driver", "", false, false, false, false, false, true, true, false, false,
                       false, true},
        CapabilityCase{"Interbase", "", "", true, false, false, false, false, true, false, false, false, false, true},
        CapabilityCase{"PostgreSQL", "", "", true, false, false, false, false, true, false, true, true, false, true},
        CapabilityCase{"MSSQL", "", "OUTER", true, false, false, false, false, true, false, false, false, false, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Capabilities, ClosingAfterUseAndRewinding) {
  struct Fermer {
    std::string couche, pilote;
    bool isUniDAC, attendu;
  };
  // Firebird and Interbase must be closed after use even without UniDAC, natively or through ODBC.
  // MSSQL needs it with UniDAC alone, and a file connection doesn't need it even then.
  for (const Fermer& c : std::vector<Fermer>{{"Firebird", "", false, true},
                                             {"Interbase", "", false, true},
                                             {"ODBC", "Firebird driver", false, true},
                                             {"ODBC", "InterBase driver", false, true},
                                             {"MSSQL", "", false, false},
                                             {"MSSQL", "", true, true},
                                             {"Fichier", "", true, false}})
    EXPECT_EQ(T::ClassIsDoitFermerConnexion(c.couche, c.pilote, c.isUniDAC), c.attendu) << c.couche << c.isUniDAC;

  const StringList aucun;
  const StringList hyperServeur{"Provider=PCSOFT.HFSQL", "Cursor=Server"};
  const StringList hyperClient{"Provider=PCSOFT.HFSQL", "Cursor=Client"};
  // Exact ADO layers are refused before the parameters matter, as the empty list shows. The
  // lower-case layer gets past that test while still counting as OLE DB, which is how the rows
  // below reach the cursor rule: HyperFile with a client cursor may rewind, with a server cursor
  // it may not.
  EXPECT_FALSE(T::ClassIsFirstPermis("ODBC(ADO)", "Some driver", aucun));
  EXPECT_FALSE(T::ClassIsFirstPermis("OleDB(ADO)", "", aucun));
  EXPECT_TRUE(T::ClassIsFirstPermis("oledb(ado)", "", hyperClient));  // not exactly an ADO layer
  EXPECT_FALSE(T::ClassIsFirstPermis("oledb(ado)", "", hyperServeur));
  // This driver and the next are both Sage; the refusal applies to the 500 Modulaire variant, not
  // to the whole family.
  EXPECT_FALSE(T::ClassIsFirstPermis("ODBC", "Sage Ligne 500 Modulaire", aucun));
  EXPECT_TRUE(T::ClassIsFirstPermis("ODBC", "Sage Ligne 100", aucun));
  EXPECT_TRUE(T::ClassIsFirstPermis("Oracle", "", aucun));
}

TEST(DriverFamily, SourceAndDestination) {
  struct Famille {
    std::string couche;
    // isIB is passed to the source function alone, so it can't influence the destination.
    bool isUniDAC, isIB;
    TConnectionType source, destination;
  };
  // Native Firebird is read through cSQL unless isIB is set, but is written through cInterbase
  // either way. UniDAC overrides isIB on both sides, and for an ADO layer isIB changes nothing.
  // Oracle (ODAC) is the other asymmetric row: it reads through cODAC and writes through cSQL.
  for (const Famille& c : std::vector<Famille>{
           {"Firebird", false, false, cSQL, cInterbase},
           {"Firebird", false, true, cInterbase, cInterbase},
           {"Interbase", false, true, cInterbase, cInterbase},
           {"Firebird", true, true, cUniDAC, cUniDAC},
           {"Oracle (ODAC)", false, false, cODAC, cSQL},  // the direct Oracle driver never writes
           {"Oracle", false, false, cSQL, cSQL},
           {"ODBC(ADO)", false, false, cADO, cADO},
           {"OleDB(ADO)", false, true, cADO, cADO},
           {"ODBC", false, false, cSQL, cSQL},
           {"MSSQL", true, false, cUniDAC, cUniDAC},
       }) {
    EXPECT_EQ(T::ClassTypeConnectionSource(c.couche, c.isUniDAC, c.isIB), c.source) << c.couche;
    EXPECT_EQ(T::ClassTypeConnectionDestination(c.couche, c.isUniDAC), c.destination) << c.couche;
  }
}

struct SameKindCase {
  std::string couche, pilote, autreCouche, autrePilote;
  bool attendu;
};

class SameKind : public ::testing::TestWithParam<SameKindCase> {};

TEST_P(SameKind, FirstMatchingRuleDecides) {
  const SameKindCase& c = GetParam();
  // Asked in one direction per row. Where the order of the two connections could matter, as for
  // Informix and Luxena, the table holds a row for each direction.
  EXPECT_EQ(T::ClassIsMemeType(c.couche, c.pilote, c.autreCouche, c.autrePilote), c.attendu);
}

// Once a rule recognises the first connection, the second must satisfy that same rule, so the
// order of the rules shows in the results. "Informix(Luxena)" against "Informix" is true because
// both pass the Informix test; with Luxena tried first, the second would fail it and the answer
// would be false. The fallback for unrecognised drivers is stricter than the ODBC predicate:
// "odbc" counts as an ODBC layer there, but here "odbc" and "ODBC" with the same driver differ,
// while "ODBC" and "ODBC(ADO)" match.
INSTANTIATE_TEST_SUITE_P(
    Rules, SameKind,
    ::testing::Values(
        SameKindCase{"Firebird", "", "ODBC", "Firebird/InterBase driver", true},
        SameKindCase{"Firebird", "", "Interbase", "", false},
        SameKindCase{"Interbase", "", "ODBC", "InterBase 6 driver", true},
        SameKindCase{"MSSQL", "", "ODBC", "SQL Server", true}, SameKindCase{"MSSQL", "", "Oracle", "", false},
        SameKindCase{"Informix", "", "Informix(Luxena)", "", true},  // Informix tested before Luxena
        SameKindCase{"Informix(Luxena)", "", "Informix", "", true},
        SameKindCase{"Oracle", "", "Oracle (ODAC)", "", true},  // Oracle tested before Oracle (ODAC)
        SameKindCase{"Oracle (ODAC)", "", "ODBC", "Oracle in XE", true},
        SameKindCase{"AS400", "", "ODBC", "iSeries Access", true},
        SameKindCase{"MySQL", "", "ODBC(ADO)", "MySQL ODBC", true}, SameKindCase{"MySQL", "", "PostgreSQL", "", false},
        SameKindCase{"PostgreSQL", "", "ODBC", "PostgreSQL ANSI", true},
        SameKindCase{"ODBC", "SQL Anywhere 12", "ODBC", "SQL Anywhere 16", true},
        SameKindCase{"ODBC", "Microsoft dBase Driver", "ODBC", "dBase IV", true},
        SameKindCase{"ODBC", "Microsoft Access Driver (*.mdb)", "Access", "", true},
        SameKindCase{"ODBC", "Sage Ligne 100", "ODBC", "Sage Ligne 500 Modulaire", true},
        SameKindCase{"ODBC", "MERANT Progress SQL92", "ODBC", "merant progress sql 9", true},
        SameKindCase{"ODBC", "CodeBaseODBCStand", "ODBC", "codebaseodbcstand v2", true},
        SameKindCase{"Access", "", "MSSQL", "", false},
        // Neither recognised: layers equal exactly, or both ODBC with the same driver name.
        SameKindCase{"ODBC", "Unknown Driver", "ODBC", "Unknown Driver", true},
        SameKindCase{"ODBC", "Unknown Driver", "ODBC(ADO)", "Unknown Driver", true},
        SameKindCase{"ODBC", "Unknown Driver", "ODBC", "unknown driver", false},
        SameKindCase{"odbc", "Unknown Driver", "ODBC", "Unknown Driver", false},  // "ODBC" prefix is exact here
        SameKindCase{"OleDB(ADO)", "", "OleDB(ADO)", "", true}, SameKindCase{"OleDB(ADO)", "", "oledb(ado)", "", false},
        SameKindCase{"Fichier", "", "Fichier", "", true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(BibliothequeAS400, UniDacReadsLibOtherwiseRoleName) {
  // The RoleName value contains an equals sign of its own, so the name must end at the first one.
  // What remains is /sysnaming/libs=LIB1,LIB2, and the text after libs= is the answer.
  const StringList parametres{"Lib=QGPL", "RoleName=/sysnaming/libs=LIB1,LIB2"};
  EXPECT_EQ(T::ClassGetBibliothequeAS400(true, parametres), "QGPL");
  EXPECT_EQ(T::ClassGetBibliothequeAS400(false, parametres), "LIB1,LIB2");
  // An empty library list and a value with no libs= part both give an empty string, so the caller
  // can't tell them apart.
  EXPECT_EQ(T::ClassGetBibliothequeAS400(false, StringList{"RoleName=/sysnaming/libs="}), "");
  EXPECT_EQ(T::ClassGetBibliothequeAS400(false, StringList{"RoleName=/sysnaming"}), "");
}

}  // namespace
}  // namespace vantelo
