// The connection objects over connections of a Data project on disk: the drivers and their
// layers, the ODBC data-source lookup against a private system odbc.ini, the parameters edited in
// their comma text, the SQL dialect early and late bound, the connection test against the CI's
// PostgreSQL and a closed port, models created by connection kind, and the list's members.

#include "automation/classes/ConnectionClasses.h"
#include "automation/classes/ModelClasses.h"
#include "automation/tests/ClientObjects.h"
#include "automation/tests/Support.h"
#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/ConnexionProp.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Messages.h"
#include "model/file/ModeleFichier.h"
#include "model/objects/Modele.h"
#include "model/warehouse/ModeleConso.h"
#include "model/warehouse/ModeleDW.h"
#include "project/tests/support/ProjetFixture.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

namespace vantelo::automation::vantelo_classes {
namespace {

namespace client = ::VanteloClient;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  // The old value is copied into a string before setenv runs, because the pointer getenv returns
  // may stop being valid once the variable changes. The name itself is kept as a bare pointer, so
  // it must outlive the object; a string literal does.
  ScopedEnv(const char* name, const std::string& value) : FName(name) {
    if (const char* old = std::getenv(name)) FOld = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (FOld) {
      setenv(FName, FOld->c_str(), 1);
    } else {
      // An empty optional means the variable was not set at all, which differs from set but empty,
      // so it is removed here and not set to an empty string.
      unsetenv(FName);
    }
  }

 private:
  const char* FName;
  std::optional<std::string> FOld;
};

// Gives each test a Data project named Ventes, with helpers that work on both sides of the
// automation layer. A test typically writes through the client wrapper and checks the engine's
// TzrConnexion directly, or the reverse, so an error that cancels itself out in a getter and
// setter pair still shows.
class ConnectionObjects : public testing::ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
  }
  void TearDown() override {
    // The project goes first, while what the base fixture set up still exists; the base then tears
    // down its own part.
    projet.reset();
    ProjetFixture::TearDown();
  }
  // Adds a connection straight to the engine's list, bypassing the automation AddNew, so a test
  // can start from any layer name, even an unknown one. The returned pointer is borrowed. Tests
  // that reuse one name in a loop call Liberer at the end of each pass.
  TzrConnexion* Ajouter(const std::string& name, const std::string& couche) {
    auto* connexion = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), name, couche, "");
    projet->zrConnSourceList().Add(connexion);
    return connexion;
  }
  // Builds an automation object on every call, so two calls with the same connection give two
  // wrappers over one engine object. State set through a temporary wrapper is therefore visible
  // through the next one.
  client::Connection Object(TzrConnexion* connexion) { return clientOf<client::Connection>(ConnectionObject(connexion)); }
  client::ConnectionList List() { return clientOf<client::ConnectionList>(ConnectionListObject(*projet)); }

  std::unique_ptr<TzrProjetData> projet;
};

TEST_F(ConnectionObjects, EveryDriverReadsBackAsWritten) {
  // The position in this array is the DriverType value: 0 is Oracle, 5 is MySQL and 14 is
  // Firebird. The order must follow the enumeration, since the loop casts the index.
  const char* couches[] = {"Oracle", "MSSQL", "Interbase", "Informix", "Informix(Luxena)", "MySQL", "AS400", "ODBC",
                           "ODBC(Easysoft)", "ODBC(ADO)", "Access", "PostgreSQL", "Oracle (ODAC)", "OleDB(ADO)",
                           "Firebird"};
  for (int value = 0; value <= 14; ++value) {
    // Each pass starts from a new MySQL connection, so no value depends on the one written before
    // it. Only value 5 writes the driver the connection already has.
    TzrConnexion* connexion = Ajouter("C" + std::to_string(value), "MySQL");
    client::Connection connection = Object(connexion);
    connection.put_Driver(static_cast<DriverType>(value));
    EXPECT_EQ(connexion->CoucheDBExpress(), couches[value]) << value;
    EXPECT_EQ(connection.get_Driver(), static_cast<DriverType>(value)) << value;
    // The two layers that need the UniDAC flag keep it whatever is written.
    connection.put_IsNewComponentUniDAC(false);
    // Reading the driver again is what detects a lost flag: Access or PostgreSQL without UniDAC
    // would read back as dODBC, as the next test shows.
    EXPECT_EQ(connection.get_Driver(), static_cast<DriverType>(value)) << value;
  }
}

TEST_F(ConnectionObjects, LayersWithoutTheirFlagOrUnknownReadAsODBC) {
  struct Case {
    const char* couche;
    bool uniDAC;
    DriverType expected;
  };
  // Access and PostgreSQL are recognised only together with the flag. A file layer, an empty layer
  // and an unknown spelling fall back to dODBC; "oracle" in lower case is one of these, so layer
  // names are compared with their exact case.
  const Case cases[] = {{"Access", false, dODBC},       {"Access", true, dAccess},
                        {"PostgreSQL", false, dODBC},   {"PostgreSQL", true, dPostgreSQL},
                        {"Fichier", false, dODBC},      {"", false, dODBC},
                        {"oracle", false, dODBC},       {"Firebird", true, dFirebird}};
  for (const Case& item : cases) {
    TzrConnexion* connexion = Ajouter("Lecture", item.couche);
    // The flag is set on the engine object and not through put_IsNewComponentUniDAC, which would
    // correct it to suit the layer and make the rows with Access or PostgreSQL and false
    // impossible to build.
    connexion->IsUniDAC = item.uniDAC;
    EXPECT_EQ(Object(connexion).get_Driver(), item.expected) << item.couche << " " << item.uniDAC;
    connexion->Liberer();
  }
}

TEST_F(ConnectionObjects, UniDACFlagFollowsTheLayer) {
  struct Case {
    const char* couche;
    bool written;
    bool expected;
  };
  // Three groups of layers: Access and PostgreSQL force the flag to true, the five that expect
  // false after a written true force it to false, and OleDB(ADO) and MySQL keep what is written.
  const Case cases[] = {{"Access", false, true},          {"PostgreSQL", false, true},
                        {"Oracle (ODAC)", true, false},    {"Informix", true, false},
                        {"Informix(Luxena)", true, false}, {"ODBC(Easysoft)", true, false},
                        {"ODBC(ADO)", true, false},        {"OleDB(ADO)", true, true},
                        {"MySQL", true, true},             {"MySQL", false, false}};
  for (const Case& item : cases) {
    TzrConnexion* connexion = Ajouter("Drapeau", item.couche);
    // Starting from the opposite value proves that the setter acts. For MySQL with true written,
    // the flag starts false, so a setter that did nothing would fail the check.
    connexion->IsUniDAC = !item.written;
    Object(connexion).put_IsNewComponentUniDAC(item.written);
    EXPECT_EQ(connexion->IsUniDAC, item.expected) << item.couche;
    connexion->Liberer();
  }
}

TEST_F(ConnectionObjects, OutOfRangeDriversKeepTheLayerAndRecomputeFlagAndDriverName) {
  // The valid drivers run from 0 to 14, so these are the first value past each end.
  for (int value : {15, -1}) {
    TzrConnexion* connexion = Ajouter("Hors", "Access");
    // Both starting values are ones the call has to change: Access needs the flag true, and the
    // driver name must become empty because Access is not looked up among the ODBC data sources.
    // An early return on a bad driver would leave false and "Ancien".
    connexion->IsUniDAC = false;
    connexion->SetPilote("Ancien");
    Object(connexion).put_Driver(static_cast<DriverType>(value));
    EXPECT_EQ(connexion->CoucheDBExpress(), "Access") << value;
    EXPECT_TRUE(connexion->IsUniDAC) << value;
    EXPECT_EQ(connexion->Pilote(), "") << value;
    connexion->Liberer();
  }
}

TEST_F(ConnectionObjects, OnlyAChangeOfDriverResetsTheParameters) {
  TzrConnexion* connexion = Ajouter("Reset", "MySQL");
  client::Connection connection = Object(connexion);
  // Extra is a marker that the default parameters do not hold. It survives as long as the
  // parameters are untouched and disappears when they are rebuilt.
  connection.put_Params("HostName=serveur,Database=ventes,Extra=1");
  // The connection is already on the MySQL layer, so this write must leave the parameters alone;
  // the write of dOracle below is a real change and resets them.
  connection.put_Driver(dMySQL);
  EXPECT_EQ(connexion->Parametre().Values("Extra"), "1");
  connection.put_Driver(dOracle);
  EXPECT_EQ(connexion->Parametre().Values("Extra"), "");
  // The defaults of the new layer, as the engine gives them.
  TzrConnexion* reference = Ajouter("Reference", "Oracle");
  // The expected values come from the engine's own initialisation of an Oracle connection, so this
  // test needs no change when the defaults do.
  reference->InitialiserParametreParDefaut();
  EXPECT_EQ(connexion->Parametre(), reference->Parametre());
}

TEST_F(ConnectionObjects, ODBCDriversComeFromTheSystemDataSources) {
  const std::filesystem::path folder = dossiers.Path() / "odbc";
  std::filesystem::create_directories(folder);
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before any lookup reads it. The [ODBC] section holds general options and [SansPilote]
  // has no Driver line; both serve as names that must give no driver.
  std::ofstream(folder / "odbc.ini") << "[ODBC]\nTrace = No\n\n[Ventes]\nDescription = Les ventes\n"
                                        "Driver = PostgreSQL Unicode\nServername = localhost\n\n"
                                        "[SansPilote]\nDescription = rien\n";
  const std::filesystem::path empty = dossiers.Path() / "vide";
  std::filesystem::create_directories(empty);
  struct Case {
    const std::filesystem::path* folder;
    const char* couche;
    const char* source;
    const char* expected;
  };
  // The second row shows that the source name matches without regard to case and that ODBC(ADO) is
  // looked up too. The others must give an empty driver name: an unknown source, a source without
  // a driver, the options section, a layer that is not ODBC, and a folder without odbc.ini.
  const Case cases[] = {{&folder, "ODBC", "Ventes", "PostgreSQL Unicode"},
                        {&folder, "ODBC(ADO)", "ventes", "PostgreSQL Unicode"},
                        {&folder, "ODBC", "Inconnue", ""},
                        {&folder, "ODBC", "SansPilote", ""},
                        {&folder, "ODBC", "ODBC", ""},
                        {&folder, "MySQL", "Ventes", ""},
                        {&empty, "ODBC", "Ventes", ""}};
  for (const Case& item : cases) {
    // ODBCSYSINI names the folder where unixODBC looks for the system odbc.ini. It has to be set
    // before put_Params triggers the lookup, and it is restored at the end of each pass, so the
    // next row starts from the original environment.
    ScopedEnv sysini("ODBCSYSINI", item.folder->string());
    TzrConnexion* connexion = Ajouter("Source", item.couche);
    // With an old name in place, the rows that expect an empty string prove that the lookup
    // cleared it and did not merely leave it unset.
    connexion->SetPilote("Ancien");
    client::Connection connection = Object(connexion);
    // Through the parameters, then through the driver it already has (nothing reset).
    connection.put_Params(std::string("Database=") + item.source);
    EXPECT_EQ(connexion->Pilote(), item.expected) << item.couche << " " << item.source;
    connexion->SetPilote("Ancien");
    // Writing the current driver recomputes the driver name without resetting the parameters. The
    // Database check below depends on this: a reset would lose the source name that the lookup
    // uses.
    connection.put_Driver(connection.get_Driver());
    EXPECT_EQ(connexion->Pilote(), item.expected) << item.couche << " " << item.source;
    EXPECT_EQ(connexion->Database(), item.source);
    connexion->Liberer();
  }
}

TEST_F(ConnectionObjects, DatabaseAndHostNameAreEditedInTheParameters) {
  struct Case {
    const char* couche;
    const char* database;
    const char* host;
    const char* path;
  };
  // On Firebird and Interbase the text before the first colon is the host, so
  // "serveur:C:\bases\ventes.fdb" gives "serveur" and keeps the drive in the path. With
  // "C:\bases\ventes.fdb" the colon belongs to the drive letter and the host is empty. MySQL does
  // not split at all.
  const Case cases[] = {{"Firebird", "serveur:C:\\bases\\ventes.fdb", "serveur", "C:\\bases\\ventes.fdb"},
                        {"Firebird", "C:\\bases\\ventes.fdb", "", "C:\\bases\\ventes.fdb"},
                        {"Interbase", "hote:/srv/ventes.gdb", "hote", "/srv/ventes.gdb"},
                        {"MySQL", "serveur:ventes", "", "serveur:ventes"}};
  for (const Case& item : cases) {
    TzrConnexion* connexion = Ajouter("Base", item.couche);
    client::Connection connection = Object(connexion);
    connection.put_Params(std::string("Database=") + item.database);
    EXPECT_EQ(connection.get_HostName(), item.host) << item.database;
    EXPECT_EQ(connection.get_Database(), item.path) << item.database;
    connexion->Liberer();
  }
  TzrConnexion* connexion = Ajouter("Vide", "MySQL");
  client::Connection connection = Object(connexion);
  connection.put_Database("ventes");
  connection.put_HostName("serveur");
  EXPECT_EQ(connexion->Parametre().Values("HostName"), "serveur");
  // An empty value removes the entry from the list and does not leave "Database=" behind, hence
  // the negative index. The getter still answers an empty string for the missing entry.
  connection.put_Database("");
  EXPECT_LT(connexion->Parametre().IndexOfName("Database"), 0);
  EXPECT_EQ(connection.get_Database(), "");
  connection.put_User_Name("marie");
  EXPECT_EQ(connection.get_User_Name(), "marie");
  EXPECT_NE(connexion->zrConnectionSource(), nullptr);
}

// Gives each of the 19 text fields its own value, "v0" to "v18", so that two fields swapped on the
// way to the engine cannot pass unnoticed, as they could if they shared a value.
SQLSyntaxValue distinctSyntax() {
  SQLSyntaxValue value;
  // The position here decides the number in the value, and the table of expected entries in the
  // test below repeats those numbers. A field inserted in the middle shifts all the later ones in
  // both places.
  std::string* fields[] = {&value.LeftTextDelimiter,   &value.RightTextDelimiter,    &value.LeftDateDelimiter,
                           &value.RightDateDelimiter,  &value.DateSeparator,         &value.DateFormat,
                           &value.LeftNumericDelimiter, &value.RightNumericDelimiter, &value.LeftBooleanDelimiter,
                           &value.RightBooleanDelimiter, &value.LeftTableDelimiter,   &value.RightTableDelimiter,
                           &value.LeftFieldDelimiter,  &value.RightFieldDelimiter,   &value.LeftOuterJoin,
                           &value.RightOuterJoin,      &value.FullOuterJoin,         &value.DropTableParameter,
                           &value.CreateTableParameter};
  int index = 0;
  for (std::string* field : fields) *field = "v" + std::to_string(index++);
  return value;
}

TEST_F(ConnectionObjects, SQLSyntaxRoundTripsAndKeepsWhatTheRecordLacks) {
  TzrConnexion* connexion = Ajouter("AS400", "AS400");
  TSyntaxeSQL syntaxe = connexion->SyntaxeSQL();
  // These two engine entries have no counterpart in the automation record. They get visible values
  // so that the test can tell whether writing a record keeps them or blanks them.
  syntaxe.ParametreFinRequete = "FOR FETCH ONLY";
  syntaxe.SeparateurBiblioAS400 = "/";
  connexion->SetSyntaxeSQL(syntaxe);
  client::Connection connection = Object(connexion);

  // Early bound: what is read is written back unchanged, and a whole new record lands entry by entry.
  const client::SQLSyntaxValue read = connection.get_SQLSyntax();
  connection.put_SQLSyntax(read);
  EXPECT_EQ(connexion->SyntaxeSQL(), syntaxe);
  // The values are prepared in the automation record and copied field by field into the client's
  // record, then written through the early bound property.
  const SQLSyntaxValue given = distinctSyntax();
  client::SQLSyntaxValue written;
  written.LeftTextDelimiter = given.LeftTextDelimiter;
  written.RightTextDelimiter = given.RightTextDelimiter;
  written.LeftDateDelimiter = given.LeftDateDelimiter;
  written.RightDateDelimiter = given.RightDateDelimiter;
  written.DateSeparator = given.DateSeparator;
  written.DateFormat = given.DateFormat;
  written.LeftNumericDelimiter = given.LeftNumericDelimiter;
  written.RightNumericDelimiter = given.RightNumericDelimiter;
  written.LeftBooleanDelimiter = given.LeftBooleanDelimiter;
  written.RightBooleanDelimiter = given.RightBooleanDelimiter;
  written.LeftTableDelimiter = given.LeftTableDelimiter;
  written.RightTableDelimiter = given.RightTableDelimiter;
  written.LeftFieldDelimiter = given.LeftFieldDelimiter;
  written.RightFieldDelimiter = given.RightFieldDelimiter;
  written.LeftOuterJoin = given.LeftOuterJoin;
  written.RightOuterJoin = given.RightOuterJoin;
  written.FullOuterJoin = given.FullOuterJoin;
  written.DropTableParameter = given.DropTableParameter;
  written.CreateTableParameter = given.CreateTableParameter;
  connection.put_SQLSyntax(written);
  // A reference to the connection's own syntax, not a copy, so the checks after the single
  // property writes below see the new values without fetching it again.
  const TSyntaxeSQL& stored = connexion->SyntaxeSQL();
  const std::pair<const std::string*, const char*> entries[] = {
      {&stored.DelimTexteG, "v0"},   {&stored.DelimTexteD, "v1"},     {&stored.DelimDateG, "v2"},
      {&stored.DelimDateD, "v3"},    {&stored.SeparateurDate, "v4"},  {&stored.FormatDate, "v5"},
      {&stored.DelimNumG, "v6"},     {&stored.DelimNumD, "v7"},       {&stored.DelimBoolG, "v8"},
      {&stored.DelimBoolD, "v9"},    {&stored.DelimTableG, "v10"},    {&stored.DelimTableD, "v11"},
      {&stored.DelimChampG, "v12"},  {&stored.DelimChampD, "v13"},    {&stored.JointureG, "v14"},
      {&stored.JointureD, "v15"},    {&stored.JointureTotale, "v16"}, {&stored.ParametreDropTable, "v17"},
      {&stored.ParametreCreateTable, "v18"}, {&stored.ParametreFinRequete, "FOR FETCH ONLY"},
      {&stored.SeparateurBiblioAS400, "/"}};
  for (const auto& [entry, expected] : entries) EXPECT_EQ(*entry, expected);
  // The single properties change one entry each.
  connection.put_LeftTextDelimiter("<");
  connection.put_CreateTableParameter("IN LIB");
  EXPECT_EQ(stored.DelimTexteG, "<");
  EXPECT_EQ(stored.ParametreCreateTable, "IN LIB");
  // A neighbour that was not written keeps its value from the whole record, which shows that a
  // single property does not rewrite the others with defaults.
  EXPECT_EQ(connection.get_RightFieldDelimiter(), "v13");
  EXPECT_EQ(stored.ParametreFinRequete, "FOR FETCH ONLY");

  // Late bound: the record travels as VT_RECORD and comes back unchanged.
  const TSyntaxeSQL before = connexion->SyntaxeSQL();
  // The interface pointer is borrowed from the client wrapper, which keeps its reference, so it is
  // not released here.
  IDispatch* dispatch = connection.get();
  // The lower case name relies on dispatch names being matched without regard to case. The cast
  // only satisfies the signature, which takes non-const strings.
  OLECHAR* names[] = {const_cast<OLECHAR*>(u"sqlsyntax")};
  DISPID id = 0;
  ASSERT_EQ(dispatch->lpVtbl->GetIDsOfNames(dispatch, nullptr, names, 1, 0, &id), S_OK);
  test::Var record;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, id, nullptr, 0, DISPATCH_PROPERTYGET, &none, &record, nullptr, nullptr),
            S_OK);
  ASSERT_EQ(record.v.vt, VT_RECORD);
  // Blanking the syntax first means that the comparison below can succeed only if the record
  // passed to Invoke really was written.
  connexion->SetSyntaxeSQL(TSyntaxeSQL{});
  // IDispatch expects the new value of a property put as a named argument whose identifier is
  // DISPID_PROPERTYPUT, hence one argument and one named argument in the structure below.
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS one{&record.v, &put, 1, 1};
  ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, id, nullptr, 0, DISPATCH_PROPERTYPUT, &one, nullptr, nullptr, nullptr),
            S_OK);
  TSyntaxeSQL expected = before;
  expected.ParametreFinRequete.clear();  // cleared above, not by the write
  expected.SeparateurBiblioAS400.clear();
  EXPECT_EQ(connexion->SyntaxeSQL(), expected);

  connection.InitializeDefaultSQLSyntax();
  EXPECT_EQ(connexion->SyntaxeSQL(), connexion->SyntaxeSQLParDefaut());
}

// A loopback port that refuses connections for the life of the object: bound but never listening,
// it stays ours, so no server of a test running beside this one can take it meanwhile.
class ClosedPort {
 public:
  // Closing on exec keeps a child process from inheriting the socket and holding the port after
  // this object has gone.
  ClosedPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address leaves its port at zero, so the system picks a free one and getsockname reads
    // back which. If any step fails, port_ stays 0, which the test checks before using it.
    if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~ClosedPort() {
    if (socket_ >= 0) ::close(socket_);
  }
  // A copy would close the same descriptor a second time, by when the number could belong to
  // another file or socket.
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;
  int port() const { return port_; }

 private:
  int socket_;
  int port_ = 0;
};

TEST_F(ConnectionObjects, IsSucceededAgainstTheServerAClosedPortAndANewConnection) {
  VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
  const auto facts = backends::testing::ServerFacts("VANTELO_TEST_PG");
  // Only the port varies between the two connections. The second one therefore fails because of
  // the port, and not because of a different host, database or account.
  auto parameters = [&](const std::string& port) {
    StringList list;
    list.SetValue("HostName", facts.at("host"));
    list.SetValue("Port", port);
    list.SetValue("Database", facts.at("dbname"));
    list.SetValue("User_name", facts.at("user"));
    list.SetValue("Password", facts.at("password"));
    return list.CommaText();
  };
  TzrConnexion* serveur = Ajouter("Serveur", "PostgreSQL");
  client::Connection reachable = Object(serveur);
  reachable.put_Params(parameters(facts.at("port")));
  struct Language {
    int index;
    const char* text;
  };
  const Language languages[] = {{kLangueFrancais, "Connexion réalisée avec succès"},
                                {kLangueAnglais, "Connection successful"},
                                {kLangueEspagnol, "Conexión realizada con éxito"}};
  for (const Language& language : languages) {
    ActiverLangue(language.index);
    std::string message;
    EXPECT_TRUE(reachable.get_IsSucceeded(message));
    EXPECT_EQ(message, language.text);
  }
  // The language chosen in the loop stays active after it, so French is selected again before the
  // remaining messages are produced and compared.
  ActiverLangue(kLangueFrancais);

  TzrConnexion* ferme = Ajouter("Ferme", "PostgreSQL");
  client::Connection unreachable = Object(ferme);
  // Declared before the connection test and alive until the end of the function, so the port is
  // still held when the attempt is made.
  const ClosedPort closed;
  ASSERT_GT(closed.port(), 0);
  unreachable.put_Params(parameters(std::to_string(closed.port())));
  std::string message;
  EXPECT_FALSE(unreachable.get_IsSucceeded(message));
  EXPECT_FALSE(message.empty());
  EXPECT_NE(message, Msg(strrs_ConnSucces));

  // A connection added with false has no layer yet, so there is nothing to connect with. The test
  // then answers false with a message naming the connection, while UpdateTableNameList raises an
  // error.
  client::Connection fresh = List().AddNew("Neuve", false);
  EXPECT_FALSE(fresh.get_IsSucceeded(message));
  EXPECT_NE(message.find("Neuve"), std::string::npos) << message;
  EXPECT_EQ(codeOf([&] { fresh.UpdateTableNameList(); }), E_UNEXPECTED);
  EXPECT_EQ(fresh.Test(), "Ne fonctionne qu'en TEST");
}

TEST_F(ConnectionObjects, ModelsAreCreatedByConnectionKindAndSavedAtOnce) {
  TzrConnexion* fichiers = Ajouter("Fichiers", "Fichier");
  TzrConnexion* entrepot = Ajouter("Datawarehouse", "Firebird");
  projet->SetzrConnDW(entrepot);
  TzrConnexion* base = Ajouter("Base", "MySQL");
  struct Case {
    TzrConnexion* connexion;
    ModelType type;
    const std::type_info* created;  // null: nothing
  };
  // Every pairing of the three connections with the four model types. File connections accept
  // Excel and text, the warehouse accepts simple and consolidated models, and a plain database
  // accepts only the simple type; the other seven pairings create nothing.
  const Case cases[] = {
      {fichiers, mSimple, nullptr},           {fichiers, mExcel, &typeid(TzrModeleExcel)},
      {fichiers, mText, &typeid(TzrModeleTexte)}, {fichiers, mConso, nullptr},
      {entrepot, mSimple, &typeid(TzrModeleDW)},  {entrepot, mExcel, nullptr},
      {entrepot, mText, nullptr},             {entrepot, mConso, &typeid(TzrModeleConso)},
      {base, mSimple, &typeid(TzrModele)},    {base, mExcel, nullptr},
      {base, mText, nullptr},                 {base, mConso, nullptr}};
  int number = 0;
  for (const Case& item : cases) {
    const std::string name = "M" + std::to_string(number++);
    // The count before the call is also the index of the model about to be appended, which is how
    // it is fetched from the engine's list below.
    const std::size_t before = item.connexion->zrModeleList().Count();
    client::Model model = Object(item.connexion).AddModelDW(name, "Ventes", item.type);
    // A type that does not suit the connection gives a null model and no error, and the list keeps
    // its size.
    if (item.created == nullptr) {
      EXPECT_FALSE(static_cast<bool>(model)) << name;
      EXPECT_EQ(item.connexion->zrModeleList().Count(), before) << name;
      continue;
    }
    ASSERT_TRUE(static_cast<bool>(model)) << name;
    ASSERT_EQ(item.connexion->zrModeleList().Count(), before + 1) << name;
    auto* created = dynamic_cast<TzrModele*>(item.connexion->zrModeleList().GetItem(before));
    ASSERT_NE(created, nullptr);
    // Comparing typeid on the object checks its exact class. A dynamic_cast to TzrModele would
    // also accept a class derived from it, and so could not tell a wrong kind of model from the
    // right one.
    EXPECT_EQ(typeid(*created), *item.created) << name;
    EXPECT_EQ(model.get_name(), name);
    // No Save is called in this test, so the file can only come from AddModelDW itself.
    EXPECT_TRUE(std::filesystem::exists(created->CheminModele())) << created->CheminModele();
    if (auto* warehouse = dynamic_cast<TzrModeleDW*>(created)) {
      EXPECT_EQ(warehouse->NomDossierDW(), "Ventes");
    }
  }
  // A plain AddModel leaves the warehouse folder empty.
  client::Model plain = Object(entrepot).AddModel("Simple", mSimple);
  EXPECT_EQ(dynamic_cast<TzrModeleDW*>(entrepot->zrModeleList().GetItem(entrepot->zrModeleList().Count() - 1))
                ->NomDossierDW(),
            "");
  EXPECT_TRUE(Object(entrepot).get_IsDW());
  EXPECT_FALSE(Object(base).get_IsDW());
  EXPECT_TRUE(Object(fichiers).get_IsFileConnection());
}

TEST_F(ConnectionObjects, NamesThatLeaveTheirFolderAreRefusedAndNothingIsCreated) {
  TzrConnexion* entrepot = Ajouter("Datawarehouse", "Firebird");
  projet->SetzrConnDW(entrepot);
  TzrConnexion* base = Ajouter("Base", "MySQL");
  const std::size_t connections = projet->zrConnSourceList().Count();
  const auto modelFolder = std::filesystem::path(projet->CheminKernfold()) / "Modele";
  // Both kinds of slash, the parent folder, an empty name and a colon. Each is tried as a
  // connection name, a model name and a warehouse folder.
  for (const char* name : {"a\\b", "a/b", "..", "", "a:b"}) {
    std::string message;
    EXPECT_EQ(codeOf([&] { List().AddNew(name, false); }, &message), E_INVALIDARG) << name;
    EXPECT_NE(message.find(name), std::string::npos) << message;
    EXPECT_EQ(codeOf([&] { Object(base).AddModel(name, mSimple); }), E_INVALIDARG) << name;
    // The model name "Bon" is valid, so the refusal can only concern the folder argument.
    EXPECT_EQ(codeOf([&] { Object(entrepot).AddModelDW("Bon", name, mSimple); }), E_INVALIDARG) << name;
  }
  EXPECT_EQ(projet->zrConnSourceList().Count(), connections);
  EXPECT_EQ(base->zrModeleList().Count(), 0u);
  EXPECT_EQ(entrepot->zrModeleList().Count(), 0u);
  // Creating a model named "a/b" would have made this folder as a side effect, so its absence
  // shows that the name is checked before the disk is touched.
  EXPECT_FALSE(std::filesystem::exists(modelFolder / "a"));
  // The folder plays no part outside the warehouse: a file connection ignores it.
  TzrConnexion* fichiers = Ajouter("Fichiers", "Fichier");
  EXPECT_TRUE(static_cast<bool>(Object(fichiers).AddModelDW("Classeur", "..", mExcel)));
}

TEST_F(ConnectionObjects, ThePropertiesWindowAnsweringOKEditsOrCreatesTheConnection) {
  // The window as a user fills it: a layer and a name, then OK.
  auto fill = [](const std::string& name, const std::string& description) {
    // The action runs later, when the window opens, after the references passed to fill may have
    // ended. Both strings are therefore captured by copy.
    return [name, description](DialogController& controller) {
      auto& window = dynamic_cast<TfConnectionProp&>(controller);
      const auto& layers = window.Etat().tvPilote;
      // The layer is chosen by its position in the window's list, which is searched by name so
      // that the test does not depend on the order of the layers.
      window.ChoisirPilote(static_cast<int>(std::find(layers.begin(), layers.end(), "MySQL") - layers.begin()));
      window.edNomChange(name);
      window.Etat().meDescription = description;
      return window.bitOKClick();
    };
  };
  client::ConnectionList list = List();
  // The action must be queued before the call, because the window opens and is answered inside it.
  // Each opening needs its own action, so another is pushed before EditProperties.
  ui->actionsControleur.push_back(fill("Nouvelle", "Créée"));
  client::Connection created = list.AddNewAndEditProperties();
  ASSERT_TRUE(static_cast<bool>(created));
  EXPECT_EQ(created.get_name(), "Nouvelle");
  EXPECT_EQ(created.get_Driver(), dMySQL);
  ASSERT_EQ(projet->zrConnSourceList().Count(), 1u);
  EXPECT_EQ(projet->zrConnSourceList().GetItem(0)->Description, "Créée");
  EXPECT_TRUE(std::filesystem::exists(projet->zrConnSourceList().GetItem(0)->GetFichierConnexion()));

  // The name is the one the connection already has. The edit must accept it, not take the
  // connection for a duplicate of itself.
  ui->actionsControleur.push_back(fill("Nouvelle", "Modifiée"));
  created.EditProperties();
  EXPECT_EQ(created.get_Description(), "Modifiée");
  EXPECT_EQ(ui->controleurs, (std::vector<std::string>{"TfConnectionProp", "TfConnectionProp"}));
}

TEST_F(ConnectionObjects, ListMembers) {
  client::ConnectionList list = List();
  client::Connection added = list.AddNew("Ventes", false);
  client::Connection files = list.AddNew("Fichiers", true);
  EXPECT_TRUE(std::filesystem::exists(projet->zrConnSourceList().GetItem(0)->GetFichierConnexion()));
  EXPECT_EQ(projet->zrConnSourceList().GetItem(0)->CoucheDBExpress(), "");
  EXPECT_EQ(projet->zrConnSourceList().GetItem(1)->CoucheDBExpress(), "Fichier");
  EXPECT_EQ(list.get_Count(), 2);
  EXPECT_EQ(list.get_ByName("VENTES").get_name(), "Ventes");
  EXPECT_FALSE(static_cast<bool>(list.get_ByName("Achats")));
  EXPECT_EQ(list.get_ByIndex(1).get_name(), "Fichiers");
  // The values just outside a list of two. A bad index raises an error whose text gives the index,
  // whereas an unknown name above gives a null object.
  for (int index : {-1, 2}) {
    std::string message;
    EXPECT_EQ(codeOf([&] { list.get_ByIndex(index); }, &message), E_UNEXPECTED);
    EXPECT_EQ(message, "Index de liste hors limites (" + std::to_string(index) + ")");
  }
  client::Model model = added.AddModel("Suivi", mSimple);
  // The full name is the connection and the model joined by a slash, and both parts match without
  // regard to case.
  EXPECT_EQ(list.get_ModelByFullName("ventes/SUIVI").get_name(), "Suivi");
  EXPECT_FALSE(static_cast<bool>(list.get_ModelByFullName("Ventes/Autre")));
  EXPECT_EQ(added.get_ModelList().get_Count(), 1);

  // Headless the properties window answers Cancel: nothing changes, nothing is created.
  added.put_Description("Avant");
  added.EditProperties();
  files.EditProperties();
  EXPECT_EQ(added.get_Description(), "Avant");
  EXPECT_FALSE(static_cast<bool>(list.AddNewAndEditProperties()));
  EXPECT_EQ(list.get_Count(), 2);

  added.put_name("Achats");
  EXPECT_EQ(projet->zrConnSourceList().GetItem(0)->GetNom(), "Achats");
  // The other connection already has this name, so the change is refused and the check after it
  // finds the earlier name intact.
  EXPECT_EQ(codeOf([&] { added.put_name("Fichiers"); }), E_INVALIDARG);
  EXPECT_EQ(added.get_name(), "Achats");

  added.put_IsFieldWithAlias(false);
  EXPECT_FALSE(projet->zrConnSourceList().GetItem(0)->IsAliasChamp);
  // The variable list obtained here works on the connection's own variables: a value set through a
  // temporary reaches the engine at once, and is found there under another case.
  added.get_VariableList().SetValue("ANNEE", "2024");
  EXPECT_EQ(projet->zrConnSourceList().GetItem(0)->VariableList.Values("annee"), "2024");
  added.Save();
  added.Delete();
  EXPECT_EQ(list.get_Count(), 1);
  // The client still holds its object after the connection is deleted. The object has let go of
  // the engine side, so a call on it answers with an error and does not reach a destroyed
  // connection.
  EXPECT_EQ(codeOf([&] { added.get_name(); }), RPC_E_DISCONNECTED);
}

}  // namespace
}  // namespace vantelo::automation::vantelo_classes
