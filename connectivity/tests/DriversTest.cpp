// The ADO and dbExpress drivers on every engine reachable here: the same behaviour for each
// (connect, statements, listings, index maintenance from a model), then what each driver adds.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "connectivity/Connection.h"
#include "connectivity/drivers/ADODriver.h"
#include "connectivity/drivers/DBExpressDriver.h"
#include "connectivity/drivers/OracleDriver.h"
#include "connectivity/tests/support/BackendFixtures.h"
#include "connectivity/tests/DriverFixtures.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {
namespace {

using backends::testing::ServerFacts;
using testing::TestModeleDDL;

// One engine reached through one driver. The suite runs each behaviour test once per case, with
// nom as the suffix of the test's name.
struct DriverCase {
  std::string nom;
  std::string couche;
  std::string pilote;
  const char* serveur = nullptr;  // environment variable of the server, if any
  // The parameters for a fresh database in `dossier`.
  std::function<StringList(const std::filesystem::path& dossier)> parametres;
  // SQLite can neither add nor drop a table's primary key: its tables are created with it.
  bool isSQLite = false;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const DriverCase& c, std::ostream* os) { *os << c.nom; }

// Builds a complete ODBC connection string from the server named by the environment variable. The
// braces around the driver name are ODBC's way of delimiting a value, and they suit names with
// spaces such as "PostgreSQL Unicode".
std::string ChaineServeur(const char* pilote, const char* variable) {
  auto faits = ServerFacts(variable);
  return std::string("DRIVER={") + pilote + "};SERVER=" + faits["host"] + ";PORT=" + faits["port"] +
         ";DATABASE=" + faits["dbname"] + ";UID=" + faits["user"] + ";PWD=" + faits["password"];
}

StringList ParametresServeur(const char* variable) {
  auto faits = ServerFacts(variable);
  return StringList({"HostName=" + faits["host"], "Port=" + faits["port"], "Database=" + faits["dbname"],
                     "User_Name=" + faits["user"], "Password=" + faits["password"]});
}

// The list is built once and kept, but its lambdas run only when a test's SetUp calls them.
// Listing the cases therefore neither contacts a server nor creates a database.
const std::vector<DriverCase>& Cas() {
  static const std::vector<DriverCase> cas = {
      {"AdoOdbcSqlite", "ODBC(ADO)", "SQLite3", nullptr,
       [](const std::filesystem::path& d) {
         // The whole ODBC string is the value of the single parameter ConnectionString, so the "="
         // signs after the first one belong to that value.
         return StringList({"ConnectionString=DRIVER={SQLite3};Database=" + (d / "ado.db").string()});
       },
       true},
      {"AdoOdbcPostgreSQL", "ODBC(ADO)", "PostgreSQL Unicode", "VANTELO_TEST_PG",
       [](const std::filesystem::path&) {
         return StringList({"ConnectionString=" + ChaineServeur("PostgreSQL Unicode", "VANTELO_TEST_PG")});
       }},
      // The driver name says MySQL: the kind of a connection comes from its driver name.
      {"AdoOdbcMariaDB", "ODBC(ADO)", "MySQL (MariaDB)", "VANTELO_TEST_MYSQL",
       [](const std::filesystem::path&) {
         return StringList({"ConnectionString=" + ChaineServeur("MariaDB", "VANTELO_TEST_MYSQL")});
       }},
      {"DbxOdbcSqlite", "ODBC", "SQLite3", nullptr,
       [](const std::filesystem::path& d) {
         // Here the complete driver string travels in the Database parameter, so "Database="
         // appears twice: first as the parameter's name, then inside the ODBC string.
         return StringList(
             {"Database=DRIVER={SQLite3};Database=" + (d / "dbx.db").string(), "GetTableFieldList=Standard"});
       },
       true},
      {"DbxPostgreSQL", "PostgreSQL", "", "VANTELO_TEST_PG",
       [](const std::filesystem::path&) { return ParametresServeur("VANTELO_TEST_PG"); }},
      {"DbxMariaDB", "MySQL", "", "VANTELO_TEST_MYSQL",
       [](const std::filesystem::path&) { return ParametresServeur("VANTELO_TEST_MYSQL"); }},
      {"DbxFirebird", "Firebird", "", nullptr,
       [](const std::filesystem::path& d) {
         backends::ConnectionSpec spec;
         spec.engine = backends::Engine::Firebird;
         spec.database = (d / "dbx.fdb").string();
         spec.user = "SYSDBA";
         // The file must exist before the driver connects, so the case creates it while preparing
         // its parameters.
         backends::CreateFirebirdDatabase(spec);
         return StringList({"Database=" + spec.database, "User_Name=SYSDBA", "Password=", "SQLDialect=3"});
       }},
  };
  return cas;
}

// Gives each test its own folder, project, connection and table name, so cases that share one
// server do not meet in the same table. The connection is only configured here; opening it is left
// to the test.
class DriverBehaviour : public ::testing::TestWithParam<DriverCase> {
 protected:
  void SetUp() override {
    const DriverCase& c = GetParam();
    if (c.serveur) {
      const std::string manque = backends::testing::MissingServerMessage(c.serveur);
      if (!manque.empty()) {
        // Whether an absent server is a skip or a failure depends on the environment. Both macros
        // return from SetUp at once, leaving FConnexion null.
        if (backends::testing::AllowMissingServers()) GTEST_SKIP() << manque;
        FAIL() << manque;
      }
    }
    FConnexion = FProjet.Ajouter("Source", c.couche, c.pilote);
    FConnexion->SetParametreCommaText(c.parametres(FDossier.Path()).CommaText());
    FTable = backends::testing::UniqueTableName("DRV");
    // Firebird folds unquoted names to upper case and PostgreSQL to lower case, which is why the
    // tests compare listed names without regard to case.
    std::transform(FTable.begin(), FTable.end(), FTable.begin(), ::toupper);
  }
  void TearDown() override {
    // GoogleTest calls TearDown even when SetUp skipped or failed, hence the null check. The
    // result is ignored because a test may have dropped the table already.
    if (FConnexion && Driver().IsConnected()) Driver().SupprimerTableBD(FTable);
  }

  TzrConnection& Driver() { return *FConnexion->zrConnectionSource(); }
  void Executer(const std::string& aTexte) {
    auto query = Driver().CreerQuery();
    query->SetSQL(aTexte);
    query->Executer();
  }
  // ID is NOT NULL because the index test makes it the primary key later. On SQLite the key has to
  // be part of this statement.
  void CreerTable() {
    Executer("CREATE TABLE " + FTable + " (ID INT NOT NULL" + (GetParam().isSQLite ? " PRIMARY KEY" : "") +
             ", CLIENT VARCHAR(20), VILLE VARCHAR(20), MONTANT INTEGER)");
  }
  // The table's indexes as (name, columns, primary), names upper-cased.
  std::vector<std::string> Index() {
    std::vector<std::string> noms;
    for (const auto& index : Driver().Session().ListIndexes(FTable)) {
      // An entry holds the columns, each followed by a comma, with "PK:" in front for the primary
      // key: "PK:ID," or "CLIENT,". Index names are left out, so the expected lists need not know
      // the generated ones.
      std::string texte = index.primary ? "PK:" : "";
      for (const auto& colonne : index.columns) texte += colonne + ",";
      std::transform(texte.begin(), texte.end(), texte.begin(), ::toupper);
      noms.push_back(texte);
    }
    // Engines may list indexes in different orders; sorting lets the tests compare against one
    // fixed list.
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  // Declared first and so destroyed last: the database files stay in place until the project below
  // has been destroyed.
  testing::TempDir FDossier;
  testing::TestProjet FProjet;
  TzrConnexion* FConnexion = nullptr;
  std::string FTable;
};

// Follows one table through a driver's whole cycle: open, create, insert, read back, list, close
// and drop.
TEST_P(DriverBehaviour, ConnectsRunsStatementsAndListsTheTable) {
  const bool isADO = GetParam().couche.ends_with("(ADO)");
  // The layer's "(ADO)" suffix alone decides the driver class, and the two casts together show
  // that exactly one of the two classes was chosen.
  EXPECT_EQ(dynamic_cast<TzrADOConnection*>(&Driver()) != nullptr, isADO);
  EXPECT_EQ(dynamic_cast<TzrSQLConnection*>(&Driver()) != nullptr, !isADO);
  EXPECT_FALSE(Driver().IsConnected());
  Driver().Open();
  EXPECT_TRUE(Driver().IsConnected());
  CreerTable();
  // A ":" in a literal is no parameter marker.
  Executer("INSERT INTO " + FTable + " (ID, CLIENT, VILLE, MONTANT) VALUES (1, 'a:b', '12:30', 7)");

  auto query = Driver().CreerQuery();
  query->SetSQL("SELECT CLIENT, VILLE, MONTANT FROM " + FTable);
  // The text is read back unchanged, so the query must not rewrite what it was given.
  EXPECT_EQ(query->GetSQL(), "SELECT CLIENT, VILLE, MONTANT FROM " + FTable);
  TDataSet& dataset = query->DataSet();
  dataset.Open();
  ASSERT_FALSE(dataset.Eof());
  EXPECT_EQ(dataset.AsString(0), "a:b");
  EXPECT_EQ(dataset.AsString(1), "12:30");
  EXPECT_EQ(dataset.Value(2).AsInteger(), 7);
  query->Close();

  StringList tables;
  Driver().RafraichirNomTableListClassique(tables);
  EXPECT_TRUE(std::any_of(tables.Lignes().begin(), tables.Lignes().end(),
                          [&](const std::string& t) { return SameTextAscii(t, FTable); }));
  std::vector<TChampStructure> champs;
  Driver().RemplirChampList(FTable, champs);
  // Asserted before the elements are used, since champs[1] below would otherwise read past the end
  // of a short list.
  ASSERT_EQ(champs.size(), 4u);
  EXPECT_TRUE(SameTextAscii(champs[1].Nom, "CLIENT"));
  EXPECT_EQ(champs[1].TypeChamp, ftzrTexte);

  Driver().Close();
  EXPECT_FALSE(Driver().IsConnected());
  // Called on a closed connection, the drop must still succeed. The second call returns false
  // because the table no longer exists.
  EXPECT_TRUE(Driver().SupprimerTableBD(FTable));
  EXPECT_FALSE(Driver().SupprimerTableBD(FTable));
}

// Takes one table through index creation, a repeated run, removal of a stray index, a model that
// does not match, and full removal. Each stage starts from what the previous one left, so the
// order matters.
TEST_P(DriverBehaviour, IndexesFollowTheModel) {
  // There is no Open() here: the first statement has to bring the connection up by itself.
  CreerTable();
  TestModeleDDL modele(FConnexion, FTable);
  modele.Ajouter("ID", ftzrNumerique, 0, true, false);
  // The references to client and ville are used after more fields are added, so TestModeleDDL must
  // keep its fields at fixed addresses.
  auto& client = modele.Ajouter("CLIENT", ftzrTexte, 20, false, true);
  auto& ville = modele.Ajouter("VILLE", ftzrTexte, 20, false, true);
  modele.Ajouter("MONTANT", ftzrNumerique, 0, false, false);

  StringList noms;
  std::vector<std::string> etapes;
  TzrConnection::CreerIndexBDClePrimaire(modele, noms, [&](const std::string& t) { etapes.push_back(t); });
  // The list receives the names of the two plain indexes, CLIENT and VILLE; the primary key is not
  // counted.
  EXPECT_EQ(noms.Count(), 2u);
  EXPECT_FALSE(client.NomIndex().empty());
  EXPECT_NE(client.NomIndex(), ville.NomIndex());
  // One step is reported per object created: two indexes plus the key make 3, and without the key
  // 2.
  EXPECT_EQ(etapes.size(), GetParam().isSQLite ? 2u : 3u);  // a table created with its key gets no second one
  const std::vector<std::string> attendu = {"CLIENT,", "PK:ID,", "VILLE,"};
  EXPECT_EQ(Index(), attendu);

  // A second run finds everything in place: no new index, no second key.
  const std::string nomClient = client.NomIndex();
  // With the name cleared, the second run can learn it only from the index already on the table,
  // and must write that same name back into the field.
  client.SetNomIndex("");
  // The callback is empty, so it must be optional. The list is passed in still holding two names
  // and must hold two afterwards, not four.
  TzrConnection::CreerIndexBDClePrimaire(modele, noms, {});
  EXPECT_EQ(noms.Count(), 2u);
  EXPECT_TRUE(SameTextAscii(client.NomIndex(), nomClient));
  EXPECT_EQ(Index(), attendu);

  // An index the model does not describe goes; the model's stay.
  Executer("CREATE INDEX " + FTable + "_X ON " + FTable + " (MONTANT)");
  // With the last argument false, only indexes the model does not describe are dropped; here that
  // is the one on MONTANT.
  EXPECT_TRUE(Driver().SupprimerIndexBD(FTable, &modele, false));
  EXPECT_EQ(Index(), attendu);

  // A model whose key differs from the table's drops nothing.
  TestModeleDDL autre(FConnexion, FTable);
  // The key is on MONTANT here but on ID in the table. The call must return false and leave all
  // indexes in place, including those this model does not mention.
  autre.Ajouter("MONTANT", ftzrNumerique, 0, true, false);
  EXPECT_FALSE(Driver().SupprimerIndexBD(FTable, &autre, false));
  EXPECT_EQ(Index(), attendu);

  // With the last argument true, the model's own indexes and the primary key go as well.
  const bool toutSupprime = Driver().SupprimerIndexBD(FTable, &modele, true);
  if (!GetParam().isSQLite) {
    EXPECT_TRUE(toutSupprime);
    EXPECT_TRUE(Index().empty());
  } else {
    EXPECT_FALSE(toutSupprime);  // reported: the key stays
    EXPECT_EQ(Index(), std::vector<std::string>{"PK:ID,"});
  }
}

// The names become parts of test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Engines, DriverBehaviour, ::testing::ValuesIn(Cas()),
                         [](const auto& info) { return info.param.nom; });

// ---- ADO ------------------------------------------------------------------------------------

// A user name written to add attributes to the connection string reaches the driver as one value:
// "vantelo;DATABASE=mysql" is refused as an unknown user instead of logging in as vantelo.
TEST(ADODriverTest, UserNameCannotAddAttributes) {
  const std::string manque = backends::testing::MissingServerMessage("VANTELO_TEST_MYSQL");
  if (!manque.empty()) {
    if (backends::testing::AllowMissingServers()) GTEST_SKIP() << manque;
    FAIL() << manque;
  }
  auto faits = ServerFacts("VANTELO_TEST_MYSQL");
  const char* ini = std::getenv("ODBCINI");
  // The test registers its own data source, so it needs the ODBCINI variable to name the file to
  // extend.
  ASSERT_NE(ini, nullptr);
  // The stream is a temporary, closed at the end of the statement, so the section is in the file
  // before the first Open(). It appends, and the leading line break separates the section from
  // whatever the file ends with.
  std::ofstream(ini, std::ios::app) << "\n[VtAdoMariaDB]\nDriver=MariaDB\nServer=" << faits["host"]
                                    << "\nPort=" << faits["port"] << "\nDatabase=" << faits["dbname"] << "\n";

  testing::TestProjet projet;
  TzrConnexion* connexion = projet.Ajouter("Source", "ODBC(ADO)", "MySQL (MariaDB)");
  // Binds the same connection to another user and returns the driver. The pointer is fetched again
  // after each change, so the test does not rely on the earlier one still being valid.
  auto lier = [&](const std::string& aUtilisateur) {
    StringList parametres({"Database=VtAdoMariaDB"});
    parametres.Add("User_Name=" + aUtilisateur);
    parametres.Add("Password=" + faits["password"]);
    connexion->SetParametreCommaText(parametres.CommaText());
    return connexion->zrConnectionSource();
  };
  TzrConnection* driver = lier(faits["user"]);
  // Control case: the plain user must get in, otherwise the refusal below could be due to the data
  // source or the password.
  ASSERT_NO_THROW(driver->Open());
  driver = lier(faits["user"] + ";DATABASE=mysql");
  try {
    driver->Open();
    FAIL() << "the user name added an attribute";
  } catch (const ExceptionDetail& e) {
    // The server's error has to quote the entire name, semicolon included, which shows that it
    // arrived as one value.
    EXPECT_NE(e.Detail().find(faits["user"] + ";DATABASE=mysql"), std::string::npos) << e.Detail();
  }
}

TEST(ADODriverTest, ProviderWithoutODBCStandInFailsAtOpen) {
  testing::TestProjet projet;
  TzrConnexion* connexion = projet.Ajouter("Source", "OleDB(ADO)", "");
  connexion->SetParametreCommaText(StringList({"Provider=OraOLEDB.Oracle", "Database=orcl"}).CommaText());
  try {
    connexion->zrConnectionSource()->Open();
    FAIL() << "expected a failure";
  } catch (const ExceptionDetail& e) {
    // The message carries the provider's name, so the user can tell which one has no driver behind
    // it.
    EXPECT_EQ(e.Message(), Msg(strrs_FournisseurOleDBSansPilote, "OraOLEDB.Oracle"));
  }
}

TEST(ADODriverTest, OnlyTheWarehouseDestinationWrites) {
  testing::TestProjet projet;
  testing::ScopedProduit produit(pData);
  TzrConnexion* dw = projet.Ajouter(std::string(kNomConnexionDatawarehouse), "ODBC(ADO)", "SQLite3");
  // The project has to know its warehouse connection before the drivers are bound again two lines
  // below, because the expected access rights depend on that role.
  projet.ConnDW = dw;
  // Nothing is opened in this test, so the data source "dsn" does not have to exist.
  dw->SetParametreCommaText(StringList({"Database=dsn"}).CommaText());
  dw->ReInitialiserConnection(true, true);
  auto* source = dynamic_cast<TzrADOConnection*>(dw->zrConnectionSource());
  auto* destination = dynamic_cast<TzrADOConnection*>(dw->zrConnectionDestination());
  ASSERT_NE(source, nullptr);
  ASSERT_NE(destination, nullptr);
  // Both drivers belong to the same connection, yet only the destination side may write.
  EXPECT_TRUE(source->IsLectureSeule());
  EXPECT_FALSE(destination->IsLectureSeule());

  TzrConnexion* autre = projet.Ajouter("Autre", "OleDB(ADO)", "");
  autre->SetParametreCommaText(StringList({"Provider=Microsoft.ACE.OLEDB.12.0", "Database=/x.accdb"}).CommaText());
  auto* access = dynamic_cast<TzrADOConnection*>(autre->zrConnectionSource());
  ASSERT_NE(access, nullptr);
  EXPECT_TRUE(access->IsLectureSeule());
  // For this provider the binding itself also reports read-only as forced, in addition to the
  // driver's own flag.
  EXPECT_TRUE(access->Liaison().IsLectureSeuleForcee);
}

// ---- dbExpress ------------------------------------------------------------------------------

struct ParametresCase {
  std::string couche;
  bool isMySQL, isAS400;
  StringList entree;
  std::string pilote;
  // The order of the entries matters, because the lists are compared as comma text.
  StringList attendu;
};

// Checks the translation from the connection's parameters to the driver's as a plain function
// call, with no connection involved.
TEST(DBExpressDriverTest, DriverNamesAndParameterCopy) {
  // "Oracle (ODAC)" loses HostName while "Oracle" keeps it. For MSSQL, FetchAll=True becomes
  // False. MySQL drops GetTableFieldList and gains a command timeout. For AS400, the custom string
  // "/trace=0" is appended to RoleName, giving "/sysnaming/libs=A/trace=0"; TrimChar and Connexion
  // Timeout stay and are repeated under the names Trim Char and ConnectTimeout.
  const std::vector<ParametresCase> cas = {
      {"Oracle (ODAC)",
       false,
       false,
       {"HostName=h", "Database=d"},
       "DevartOracle",
       {"Database=d", "FetchAll=False", "EnableBCD=False"}},
      {"Oracle", false, false, {"HostName=h"}, "DevartOracle", {"HostName=h", "FetchAll=False", "EnableBCD=False"}},
      {"MSSQL",
       false,
       false,
       {"FetchAll=True"},
       "DevartSQLServer",
       {"FetchAll=False", "EnableBCD=False", "SchemaOverride=%.dbo"}},
      {"MySQL",
       true,
       false,
       {"GetTableFieldList=Standard", "Database=b"},
       "DevartMySQL Direct",
       {"Database=b", "FetchAll=False", "EnableBCD=False", "CommandTimeout=2400"}},
      {"AS400",
       false,
       true,
       {"Custom String=/trace=0", "RoleName=/sysnaming/libs=A", "TrimChar=True", "Connexion Timeout=30"},
       "CA400",
       {"Custom String=/trace=0", "RoleName=/sysnaming/libs=A/trace=0", "TrimChar=True", "Connexion Timeout=30",
        "FetchAll=False", "EnableBCD=False", "Trim Char=True", "ConnectTimeout=30"}},
      {"PostgreSQL", false, false, {}, "PostgreSQL", {"FetchAll=False", "EnableBCD=False"}},
  };
  for (const auto& c : cas) {
    const TParametresDBExpress r = ParametresDBExpress(c.entree, c.couche, c.isMySQL, c.isAS400);
    EXPECT_EQ(r.NomPilote, c.pilote) << c.couche;
    EXPECT_EQ(r.Parametres.CommaText(), c.attendu.CommaText()) << c.couche;
  }
}

TEST(DBExpressDriverTest, AS400WithoutDB2DriverFailsClearly) {
  testing::TestProjet projet;
  TzrConnexion* connexion = projet.Ajouter("Source", "AS400", "");
  connexion->SetParametreCommaText(StringList({"Database=*", "User_Name=u", "Password=p"}).CommaText());
  TzrConnection& driver = *connexion->zrConnectionSource();
  try {
    driver.Open();
    FAIL() << "expected a failure";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_PiloteDB2Absent));
  }
  // The index listing gives up without dropping anything.
  TestModeleDDL modele(connexion, "LIB/T");
  // Although the driver cannot open, the call returns true instead of throwing, so here true does
  // not mean that indexes were removed.
  EXPECT_TRUE(driver.SupprimerIndexBD("LIB/T", &modele, true));
}

// Works on the driver's parameters without opening a connection, so the database "x" does not have
// to exist.
TEST(DBExpressDriverTest, AutoCommitAndFetchAllAreLiveParameters) {
  testing::TestProjet projet;
  TzrConnexion* connexion = projet.Ajouter("Source", "PostgreSQL", "");
  connexion->SetParametreCommaText(StringList({"Database=x"}).CommaText());
  // A cast to a reference throws when the driver is of another class, so a wrong choice ends the
  // test here.
  auto& driver = dynamic_cast<TzrSQLConnection&>(*connexion->zrConnectionSource());
  driver.AffecterAutoCommit(false);
  EXPECT_EQ(driver.ParametresActifs().Parametres.Values("AutoCommit"), "False");
  driver.AffecterAutoCommit(true);
  EXPECT_EQ(driver.ParametresActifs().Parametres.Values("AutoCommit"), "True");
  TDataSet dataset(driver);
  const std::size_t avant = driver.ParametresActifs().Parametres.Count();
  // Called twice because the hook runs before every opening: the parameter list must not grow by
  // one entry each time.
  driver.SQLTableBeforeOpen(dataset);
  driver.SQLTableBeforeOpen(dataset);
  EXPECT_EQ(driver.ParametresActifs().Parametres.Count(), avant);
}

// ---- Oracle direct --------------------------------------------------------------------------

TEST(OracleDriverTest, WithoutClientLibraryOpenFailsClearly) {
  testing::TestProjet projet;
  TzrConnexion* connexion = projet.Ajouter("Source", "Oracle (ODAC)", "");
  connexion->SetParametreCommaText(
      StringList({"HostName=db:1521/orcl", "Database=ignored", "User_Name=scott", "Password=tiger"}).CommaText());
  auto* driver = dynamic_cast<TzrOraConnection*>(connexion->zrConnectionSource());
  ASSERT_NE(driver, nullptr);
  // The HostName value, port and service included, becomes the server as it stands; the Database
  // value does not appear in it.
  EXPECT_EQ(driver->SpecOracle().Serveur, "db:1521/orcl");
  try {
    driver->Open();
    FAIL() << "expected a failure";
  } catch (const ExceptionDetail& e) {
    // The message names the first library of the candidate list, so that list must not be empty.
    EXPECT_EQ(e.Message(), Msg(strrs_ClientOracleAbsent, BibliothequesClientOracle().front()));
  }
  // The destination side of the same connection is the dbExpress driver, also over the client.
  EXPECT_EQ(connexion->TypeConnectionDestination(), cSQL);
}

}  // namespace
}  // namespace vantelo
