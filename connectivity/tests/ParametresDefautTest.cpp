/*
 * Checks the default connection parameters and driver library entries produced for a database
 * layer. The table-driven test calls ClassParametreParDefaut with a layer name and two flags, then
 * compares the complete ordered list with the expected one. The later tests start from such lists,
 * or from hand-written ones, and pass them to ClassDLLParDefautD7 or ClassDLLParDefautXE2 to see
 * which library entries are replaced, added or removed. The default engine password is shared
 * state across the process, so the test that changes it has to put it back for the Firebird and
 * Interbase expectations to hold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "connectivity/TypeBase.h"

namespace vantelo {
namespace {

using T = TzrConnexionTypes;
using Lignes = std::vector<std::string>;

// Built from the constant, so the expected lists follow when the placeholder password changes.
// Firebird, Interbase, ODBC and the ADO layers do not use it: their expected password entries are
// written out.
const std::string kPw = "Password=" + std::string(kMotDePasseAChanger);

// One call and its full result. The layer text in couche may hold spaces and parentheses, as in
// "Oracle (ODAC)", which GoogleTest does not accept in a test name. That is why nom is separate;
// it must be unique and made of letters, digits or underscores.
struct DefaultListCase {
  std::string nom, couche;
  bool isUnidac, isDW;
  Lignes attendu;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter, so a failure
// shows the case name instead of a byte dump of the structure.
void PrintTo(const DefaultListCase& c, std::ostream* os) { *os << c.nom; }

// The instantiation prefix makes the suite's full name Layers/DefaultParameters, which keeps it
// apart from the plain TEST further down that reuses the name DefaultParameters.
class DefaultParameters : public ::testing::TestWithParam<DefaultListCase> {};

TEST_P(DefaultParameters, ListInTableOrderThenFetchRowsThenLibraries) {
  const DefaultListCase& c = GetParam();
  // The list starts with a leftover entry, so the exact comparison also proves that the call
  // empties the list first. This holds for layers without defaults too: Access without Unidac must
  // turn "Stale=1" into an empty list.
  StringList parametres{"Stale=1"};
  T::ClassParametreParDefaut(parametres, c.couche, c.isUnidac, c.isDW);
  // Comparing whole lists makes order, spelling and duplicates count; a lookup by name would miss
  // an entry that moved or appeared twice.
  EXPECT_EQ(parametres.Lignes(), c.attendu);
}

// Shared by the Firebird case and by Interbase(), which overwrites positions 1, 15 and 16.
// Inserting or removing an entry before the last one shifts those positions and must be matched
// there. The password entry is the engine default and must equal the value that
// EnginePasswordIsASetting restores.
const Lignes kFirebird = {"HostName=SERVER",
                          "Database=C:\\DATABASE.ZRD",
                          "User_Name=sysdba",
                          "Password=vortanque",
                          "SQLDialect=1",
                          "BlobSize=-1",
                          "CommitRetain=False",
                          "ErrorResourceFile=",
                          "LocaleCode=0000",
                          "RoleName=RoleName",
                          "ServerCharSet=",
                          "IsolationLevel=ReadCommited",
                          "WaitOnLocks=True",
                          "Trim char=False",
                          "GetDriverFunc=getSQLDriverINTERBASE",
                          "LibraryName=dbxfb.dll",
                          "VendorLib=fbclient.dll"};

// Works on a copy of the Firebird list, so the two layers are expected to differ in three values
// only: the database file and the two libraries. The driver function stays the same for both.
Lignes Interbase() {
  Lignes l = kFirebird;
  l[1] = "Database=C:\\database.gb";
  // With 17 entries counted from 0, position 15 is LibraryName and 16 is VendorLib, the last two.
  l[15] = "LibraryName=dbxint.dll";
  l[16] = "VendorLib=gds32.dll";
  return l;
}

// The flags change the shape of a list. With Unidac, the lists that are not empty end in
// FetchRows=25 and hold no library entries, while Access and PostgreSQL have defaults only in that
// mode. The warehouse flag adds an empty Database entry after HostName, taking Oracle (ODAC) from
// 10 entries to 11. Key spellings vary by layer, as with "Trim char", "Trim Char" and "TrimChar",
// and are compared verbatim. A layer name in another case, such as "mysql", gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Layers, DefaultParameters,
    ::testing::Values(
        DefaultListCase{"Oracle",
                        "Oracle",
                        false,
                        false,
                        {"Database=Database Name", "User_Name=user", kPw, "BlobSize=-1",
                         "ErrorResourceFile=", "LocaleCode=0000", "Oracle TransIsolation=ReadCommited",
                         "GetDriverFunc=getSQLDriverORA", "LibraryName=dbexpoda40.dll", "VendorLib=OCI.DLL"}},
        DefaultListCase{"OracleODAC",
                        "Oracle (ODAC)",
                        false,
                        false,
                        {"HostName=Server", "User_Name=user", kPw, "BlobSize=-1",
                         "ErrorResourceFile=", "LocaleCode=0000", "Oracle TransIsolation=ReadCommited",
                         "GetDriverFunc=getSQLDriverORA", "LibraryName=dbexpoda40.dll", "VendorLib=OCI.DLL"}},
        DefaultListCase{"OracleODACWarehouse",
                        "Oracle (ODAC)",
                        false,
                        true,
                        {"HostName=Server", "Database=", "User_Name=user", kPw, "BlobSize=-1",
                         "ErrorResourceFile=", "LocaleCode=0000", "Oracle TransIsolation=ReadCommited",
                         "GetDriverFunc=getSQLDriverORA", "LibraryName=dbexpoda40.dll", "VendorLib=OCI.DLL"}},
        DefaultListCase{"MSSQL",
                        "MSSQL",
                        false,
                        false,
                        {"HostName=ServerName", "Database=Database Name", "OS Authentication=False", "User_Name=user",
                         kPw, "BlobSize=-1", "LocaleCode=0000", "MSSQL TransIsolation=ReadCommited",
                         "Failover Partner=", "GetDriverFunc=getSQLDriverSQLServer", "LibraryName=dbexpsda40.dll",
                         "VendorLib=sqloledb", "Prepared=True"}},
        DefaultListCase{"MSSQLUnidac",
                        "MSSQL",
                        true,
                        false,
                        {"HostName=ServerName", "Database=Database Name", "User_Name=user", kPw, "FetchRows=25"}},
        DefaultListCase{"AccessUnidac", "Access", true, false, {"Database=C:\\DATABASE.MDB", kPw, "FetchRows=25"}},
        DefaultListCase{"Access", "Access", false, false, {}},
        DefaultListCase{"PostgreSQLUnidac",
                        "PostgreSQL",
                        true,
                        false,
                        {"HostName=ServerName", "Port=5432", "Database=Database Name", "User_Name=user", kPw,
                         "ServerCharSet=UTF8", "Initial schema=public", "FetchRows=25"}},
        DefaultListCase{"PostgreSQL", "PostgreSQL", false, false, {}},
        DefaultListCase{"Firebird", "Firebird", false, false, kFirebird},
        DefaultListCase{"Interbase", "Interbase", false, false, Interbase()},
        DefaultListCase{"Informix",
                        "Informix",
                        false,
                        false,
                        {"HostName=ServerName", "Database=Database Name", "User_Name=user", kPw, "BlobSize=-1",
                         "LocaleCode=0000", "Informix TransIsolation=ReadCommited", "TrimChar=True",
                         "GetDriverFunc=getSQLDriverINFORMIX", "LibraryName=dbxINF.dll", "VendorLib=isqlb09a.dll"}},
        DefaultListCase{
            "Luxena",
            "Informix(Luxena)",
            false,
            false,
            {"HostName=InformixServer=server; WaitOnLocks=False; Trim Char=False; money=currency; "
             "decimal=bcd; int8=fmtbcd; lvarchar=string",
             "Database=database", "User_Name=user", kPw, "AutoCommit=True", "BlobSize=-1", "WaitOnLocks=True",
             "CommitRetain=True", "InformixLuxena TransIsolation=ReadCommitted", "Trim Char=False",
             "GetDriverFunc=getInformixDriver", "LibraryName=lxdbexpinfpro.dll", "VendorLib=isqlt09a.dll"}},
        DefaultListCase{"MySQL",
                        "MySQL",
                        false,
                        false,
                        {"HostName=localhost", "Database=DBNAME", "User_Name=user", kPw, "BlobSize=-1",
                         "ErrorResourceFile=", "LocaleCode=0000", "GetDriverFunc=getSQLDriverMySQLDirect",
                         "LibraryName=dbexpmda40.dll", "VendorLib=not used", "Prepared=True"}},
        DefaultListCase{"AS400",
                        "AS400",
                        false,
                        false,
                        {"Database=*", "Custom String=/trace=0/limitmd=0/fullquoting", "User_Name=user", kPw,
                         "BlobSize=-1", "LocaleCode=0000", "ServerCharSet=", "ErrorResourceFile=", "RowSetSize=-1",
                         "RoleName=/sysnaming/libs=", "CommitRetain=True", "AutoCommit=True", "Connexion Timeout=-1",
                         "CA400 IsolationLevel=DirtyRead", "TrimChar=True", "GetDriverFunc=getSQLDriverCA400",
                         "LibraryName=DbExpCA400.dll", "VendorLib=cwbdb.dll"}},
        DefaultListCase{"AS400Unidac",
                        "AS400",
                        true,
                        false,
                        {"HostName=ServerName", "Lib=", "User_Name=user", kPw, "FetchRows=25"}},
        DefaultListCase{"ODBC",
                        "ODBC",
                        false,
                        false,
                        {"Database=DSN", "User_Name=", "Password=", "IsolationLevel=ReadCommited", "RowSetSize=20",
                         "TrimChar=True", "GetTableFieldList=Standard", "GetDriverFunc=getSQLDriverODBC",
                         "LibraryName=dbxoodbc.dll", "VendorLib=odbc32.DLL"}},
        DefaultListCase{"ODBCUnidac",
                        "ODBC",
                        true,
                        false,
                        {"Database=DSN", "User_Name=", "Password=", "UseUnicode=False", "GetTableFieldList=Standard",
                         "FetchRows=25"}},
        DefaultListCase{"ODBCADO",
                        "ODBC(ADO)",
                        false,
                        false,
                        {"Database=DSN", "User_Name=", "Password=", "GetTableFieldList=Standard"}},
        DefaultListCase{"OleDBADO",
                        "OleDB(ADO)",
                        false,
                        false,
                        {"Provider=", "Server=", "Location=", "Cursor=Client", "Database=", "Initial Catalog=",
                         "User_Name=", "Password=", "ConnectionString=", "GetTableFieldList=Standard"}},
        DefaultListCase{"LayerComparedExactly", "mysql", false, false, {}},
        DefaultListCase{"Fichier", "Fichier", false, false, {}}),
    [](const auto& info) { return info.param.nom; });

// Shows that the Firebird password comes from a setting read when the list is built, not from a
// fixed text.
TEST(DefaultParameters, EnginePasswordIsASetting) {
  SetMotDePasseMoteurParDefaut("autre secret");
  StringList parametres;
  T::ClassParametreParDefaut(parametres, "Firebird", false, false);
  // Restored before the checks because the setting outlives this test and other cases in the same
  // process expect the standard value. Reading the list afterwards also shows that an entry
  // already written does not follow a later change of the setting.
  SetMotDePasseMoteurParDefaut("vortanque");
  EXPECT_EQ(parametres.Values("Password"), "autre secret");
  EXPECT_EQ(MotDePasseMoteurParDefaut(), "vortanque");
}

// The older table gives the same layer other libraries: dbxfb.dll becomes dbexpint.dll and
// fbclient.dll becomes GDS32.dll, while the driver function keeps its value.
TEST(LibraryTables, OlderTableRewritesACopyOnly) {
  StringList courant;
  T::ClassParametreParDefaut(courant, "Firebird", false, false);
  // The copy must be taken before the older table is applied; the checks on courant then prove
  // that the two lists share no storage.
  StringList ancien = courant;
  T::ClassDLLParDefautD7(ancien, "Firebird", false, false);
  EXPECT_EQ(courant.Values("LibraryName"), "dbxfb.dll");
  EXPECT_EQ(courant.Values("VendorLib"), "fbclient.dll");
  EXPECT_EQ(ancien.Values("LibraryName"), "dbexpint.dll");
  EXPECT_EQ(ancien.Values("VendorLib"), "GDS32.dll");
  EXPECT_EQ(ancien.Values("GetDriverFunc"), "getSQLDriverINTERBASE");
  EXPECT_EQ(ancien.Count(), courant.Count());  // values replaced in place, nothing appended
}

// Covers three edges of the older table: an entry outside the three library ones survives, ODBC
// gets libraries even under Unidac, and entries that are absent are added.
TEST(LibraryTables, OlderTableKeepsPreparedAndOdbcUnderUnidac) {
  StringList mysql;
  T::ClassParametreParDefaut(mysql, "MySQL", false, false);
  T::ClassDLLParDefautD7(mysql, "MySQL", false, false);
  // Prepared comes from the MySQL defaults and must survive while dbexpmda40.dll is replaced by
  // dbexpmda.dll.
  EXPECT_EQ(mysql.Values("Prepared"), "True");
  EXPECT_EQ(mysql.Values("LibraryName"), "dbexpmda.dll");

  // The same list goes through both tables, and the order matters. The XE2 table leaves it at one
  // entry under Unidac, so the three entries seen after the D7 call can only come from that call,
  // appended behind Database.
  StringList odbc{"Database=DSN"};
  T::ClassDLLParDefautXE2(odbc, "ODBC", true, false);
  EXPECT_EQ(odbc.Lignes(), (Lignes{"Database=DSN"}));
  T::ClassDLLParDefautD7(odbc, "ODBC", true, false);
  EXPECT_EQ(odbc.Lignes(), (Lignes{"Database=DSN", "GetDriverFunc=getSQLDriverODBC", "LibraryName=dbxoodbc.dll",
                                   "VendorLib=odbc32.DLL"}));

  // This list starts without library entries, so the value read back was added by the call. It is
  // "oledb" here, against "sqloledb" in the current MSSQL defaults.
  StringList mssql{"Database=x", "Prepared=True"};
  T::ClassDLLParDefautD7(mssql, "MSSQL", false, false);
  EXPECT_EQ(mssql.Values("VendorLib"), "oledb");
}

TEST(LibraryTables, UnnamedLayerLosesTheThreeEntriesButNotPrepared) {
  // The mixed case of the names is deliberate: "getdriverfunc" and "LIBRARYNAME" must still be
  // found and removed, so names are matched without regard to case.
  StringList parametres{"Database=x", "getdriverfunc=f", "LIBRARYNAME=l", "VendorLib=v", "Prepared=True"};
  T::ClassDLLParDefautXE2(parametres, "PostgreSQL", false, false);
  EXPECT_EQ(parametres.Lignes(), (Lignes{"Database=x", "Prepared=True"}));

  // Unlike ODBC, AS400 has no libraries in the older table under Unidac. With nothing but the
  // three entries in the list, removing them leaves it empty.
  StringList as400{"GetDriverFunc=f", "LibraryName=l", "VendorLib=v"};
  T::ClassDLLParDefautD7(as400, "AS400", true, false);
  EXPECT_TRUE(as400.Empty());
}

}  // namespace
}  // namespace vantelo
