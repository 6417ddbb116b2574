/*
 * Checks how ADO connection parameters become an ODBC connection string. ElementsConnexionADO
 * turns the parameter list into ordered name and value items, TraduireConnexionADO maps these to
 * the ODBC driver's own keywords, and DecouperChaineConnexion splits a string back into items. The
 * translation tests chain the first two and read the result with the third, so they compare
 * contents and order rather than quoting style. Splitting and escaping also have tests of their
 * own, and the last test changes a shared setting that it must remove again.
 */
#include <gtest/gtest.h>

#include "connectivity/drivers/ChaineConnexionADO.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Registry.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

using Elements = std::vector<TElementConnexion>;

StringList Parametres(std::initializer_list<std::string> lignes) { return StringList(lignes); }

// Input and expected items of one case. The order of attendu counts, since whole vectors are
// compared, and fournisseurCourant is the provider in place before the new parameters apply.
struct ElementsCase {
  std::string nom;
  std::string couche;
  StringList parametres;
  std::string fournisseurCourant;
  Elements attendu;
};

// GoogleTest calls this to describe the parameter, so a failing case shows its nom instead of a
// dump of the structure.
void PrintTo(const ElementsCase& c, std::ostream* os) { *os << c.nom; }

class ElementsConnexionADOTest : public ::testing::TestWithParam<ElementsCase> {};

TEST_P(ElementsConnexionADOTest, BuildsTheItemsInOrder) {
  const auto& c = GetParam();
  EXPECT_EQ(ElementsConnexionADO(c.parametres, c.couche, c.fournisseurCourant), c.attendu);
}

// Items built from separate parameters end with User ID and Password even when both are empty. A
// ConnectionString that is not blank replaces them: Database=ignored leaves no trace. The ODBC
// layer puts MSDASQL.1 first whatever Provider says. In the CRM case the old provider,
// MyCRMProvider.1, brings in Persist Security Info although the new one is Other.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementsConnexionADOTest,
    ::testing::Values(
        ElementsCase{"oledb provider with empty password",
                     "OleDB(ADO)",
                     Parametres({"Provider=P", "Database=D", "User_Name=U"}),
                     "",
                     {{"Provider", "P"}, {"Data Source", "D"}, {"User ID", "U"}, {"Password", ""}}},
        ElementsCase{"odbc layer uses the bridge and persists security info",
                     "ODBC(ADO)",
                     Parametres({"Provider=ignored", "Database=dsn", "User_Name=u", "Password=p"}),
                     "",
                     {{"Provider", "MSDASQL.1"},
                      {"Persist Security Info", "True"},
                      {"Data Source", "dsn"},
                      {"User ID", "u"},
                      {"Password", "p"}}},
        ElementsCase{"server location catalog in order",
                     "OleDB(ADO)",
                     Parametres({"Initial Catalog=C", "Location=L", "Server=S", "Provider=SQLOLEDB"}),
                     "",
                     {{"Provider", "SQLOLEDB"},
                      {"Server", "S"},
                      {"Location", "L"},
                      {"Initial Catalog", "C"},
                      {"User ID", ""},
                      {"Password", ""}}},
        ElementsCase{"the previous provider decides the CRM item",
                     "OleDB(ADO)",
                     Parametres({"Provider=Other"}),
                     "MyCRMProvider.1",
                     {{"Provider", "Other"}, {"Persist Security Info", "True"}, {"User ID", ""}, {"Password", ""}}},
        ElementsCase{"blank connection string is ignored",
                     "OleDB(ADO)",
                     Parametres({"ConnectionString=   ", "Provider=P"}),
                     "",
                     {{"Provider", "P"}, {"User ID", ""}, {"Password", ""}}},
        ElementsCase{
            "connection string replaces everything",
            "OleDB(ADO)",
            Parametres({"ConnectionString=Provider=SQLOLEDB;Data Source=srv; User ID = \"a;b\"", "Database=ignored"}),
            "",
            {{"Provider", "SQLOLEDB"}, {"Data Source", "srv"}, {"User ID", "a;b"}}},
        ElementsCase{"odbc connection string gets the bridge provider",
                     "ODBC(ADO)",
                     Parametres({"ConnectionString=DSN=x"}),
                     "",
                     {{"Provider", "MSDASQL.1"}, {"DSN", "x"}}}));

TEST(DecouperChaineConnexionTest, QuotedAndBracedValues) {
  // Inside braces a semicolon does not split and }} stands for one brace, so {x;y}};z} reads as
  // x;y};z. Doubled quotes shrink the same way, the empty item between two semicolons is skipped,
  // and blanks around an unquoted value are dropped.
  EXPECT_EQ(DecouperChaineConnexion("A={x;y}};z};B='it''s';C=\"q\"\"q\";;D= plain "),
            (Elements{{"A", "x;y};z"}, {"B", "it's"}, {"C", "q\"q"}, {"D", "plain"}}));
  EXPECT_EQ(DecouperChaineConnexion(""), Elements{});
  // Refused in turn: a brace never closed, a quote never closed, text after the closing brace, an
  // empty name, and an item without an equals sign.
  for (const char* invalide : {"A={never closed", "A=\"x", "A={x}y;B=1", "=v", "garbage;A=1"})
    EXPECT_THROW(DecouperChaineConnexion(invalide), ExceptionDetail) << invalide;
}

// Separators, equals signs, braces, quotes and a leading blank call for braces; an empty value
// stays empty. Only the closing brace is doubled inside them: a}b becomes {a}}b}, while {x becomes
// {{x}.
TEST(EchapperValeurODBCTest, BracesOnlyWhenNeeded) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"plain", "plain"},   {"", ""},         {"a;b", "{a;b}"},  {"a}b", "{a}}b}"}, {"{x", "{{x}"}, {"a=b", "{a=b}"},
      {" lead", "{ lead}"}, {"q\"", "{q\"}"}, {"it's", "{it's}"}};
  for (const auto& [valeur, attendu] : cas) EXPECT_EQ(EchapperValeurODBC(valeur), attendu) << valeur;
}

// A user name or password written to hijack the string reads back as exactly itself.
TEST(TraduireConnexionADOTest, InjectionAttemptsStayInsideTheirValue) {
  // Each value uses characters that mean something in a connection string: separators, equals
  // signs, braces, quotes or outer blanks.
  const std::vector<std::string> tentatives = {"x;DSN=other", "x};DRIVER={evil", "\"quoted\"", "p;w=d}", "  blanks  ",
                                               "{}",          "a\"b;c'd"};
  for (const std::string& texte : tentatives) {
    StringList parametres({"Database=dsn"});
    parametres.Add("User_Name=" + texte);
    parametres.Add("Password=" + texte);
    const TLiaisonODBC liaison = TraduireConnexionADO(ElementsConnexionADO(parametres, "ODBC(ADO)", ""));
    // Exactly three items must come back. If x;DSN=other were written without braces, the parser
    // would find extra DSN items and the vectors would differ.
    EXPECT_EQ(DecouperChaineConnexion(liaison.ChaineODBC), (Elements{{"DSN", "dsn"}, {"UID", texte}, {"PWD", texte}}))
        << liaison.ChaineODBC;
  }
}

// One translation case. The family ODBC means that the items already name a DSN or driver, so the
// test adds no DRIVER to attendu.
struct TraductionCase {
  std::string nom;
  StringList parametres;
  std::string couche;
  Elements attendu;  // "DRIVER" given as the family's driver
  TFamilleFournisseur famille;
  bool lectureSeule;
};

void PrintTo(const TraductionCase& c, std::ostream* os) { *os << c.nom; }

class TraduireConnexionADOCasTest : public ::testing::TestWithParam<TraductionCase> {};

TEST_P(TraduireConnexionADOCasTest, MapsTheProviderToItsODBCDriver) {
  const auto& c = GetParam();
  const TLiaisonODBC liaison = TraduireConnexionADO(ElementsConnexionADO(c.parametres, c.couche, ""));
  Elements attendu = c.attendu;
  // DRIVER is expected in front because the comparison is ordered. Its value is asked from
  // PiloteODBCDeFamille, so the cases hold no driver name that could change with the family's
  // setup.
  if (c.famille != TFamilleFournisseur::ODBC)
    attendu.insert(attendu.begin(), {"DRIVER", PiloteODBCDeFamille(c.famille)});
  EXPECT_EQ(DecouperChaineConnexion(liaison.ChaineODBC), attendu) << liaison.ChaineODBC;
  EXPECT_EQ(liaison.IsLectureSeuleForcee, c.lectureSeule);
}

// host,1433 is split into SERVER and PORT, whereas host\INST stays whole. SQL Server keeps an
// empty UID and PWD, but the Access case drops them and forces read-only. In the last case the
// MSDASQL.1 provider added for the ODBC layer does not reach the ODBC string.
INSTANTIATE_TEST_SUITE_P(
    Cases, TraduireConnexionADOCasTest,
    ::testing::Values(
        TraductionCase{"sql server with port",
                       Parametres({"Provider=SQLOLEDB.1", "Database=host,1433", "Initial Catalog=Ventes",
                                   "User_Name=sa", "Password=pw"}),
                       "OleDB(ADO)",
                       {{"DATABASE", "Ventes"}, {"SERVER", "host"}, {"PORT", "1433"}, {"UID", "sa"}, {"PWD", "pw"}},
                       TFamilleFournisseur::SQLServer,
                       false},
        TraductionCase{"native client with instance",
                       Parametres({"Provider=SQLNCLI11", "Database=host\\INST"}),
                       "OleDB(ADO)",
                       {{"SERVER", "host\\INST"}, {"UID", ""}, {"PWD", ""}},
                       TFamilleFournisseur::SQLServer,
                       false},
        TraductionCase{"access file read-only without empty login",
                       Parametres({"Provider=Microsoft.ACE.OLEDB.12.0", "Database=/data/base.accdb"}),
                       "OleDB(ADO)",
                       {{"DBQ", "/data/base.accdb"}},
                       TFamilleFournisseur::Access,
                       true},
        TraductionCase{"odbc layer with a user string keeps its attributes",
                       Parametres({"ConnectionString=DRIVER={SQLite3};Database=/tmp/x.db"}),
                       "ODBC(ADO)",
                       {{"DRIVER", "SQLite3"}, {"Database", "/tmp/x.db"}},
                       TFamilleFournisseur::ODBC,
                       false}));

TEST(TraduireConnexionADOTest, ProviderWithoutStandInFailsClearly) {
  const StringList parametres({"Provider=OraOLEDB.Oracle", "Database=orcl"});
  try {
    TraduireConnexionADO(ElementsConnexionADO(parametres, "OleDB(ADO)", ""));
    // FAIL records the failure and leaves the test; the handler below is reached only when the
    // translation throws.
    FAIL() << "expected a failure";
  } catch (const ExceptionDetail& e) {
    // The message has to name the provider, so that a user can tell which one has no ODBC
    // counterpart.
    EXPECT_NE(e.Message().find("OraOLEDB.Oracle"), std::string::npos) << e.Message();
  }
}

// Without the setting, a provider name containing CRM is recognised. A written marker replaces
// that default instead of adding to it, so Vendor.CRM.Provider no longer matches once the marker
// is Dynamics.
TEST(FournisseurCRMTest, MarkerIsASetting) {
  EXPECT_TRUE(IsFournisseurCRM("Vendor.CRM.Provider"));
  EXPECT_FALSE(IsFournisseurCRM("SQLOLEDB"));
  Registry registre(HKEY_CURRENT_USER);
  ASSERT_TRUE(registre.OpenKey(CleRegistreParametre(), true));
  registre.WriteString("MarqueurFournisseurCRM", "Dynamics");
  EXPECT_TRUE(IsFournisseurCRM("MS.Dynamics.OLEDB"));
  EXPECT_FALSE(IsFournisseurCRM("Vendor.CRM.Provider"));
  // Brings the default marker back for whatever reads the setting next.
  registre.DeleteValue("MarqueurFournisseurCRM");
}

}  // namespace
}  // namespace vantelo
