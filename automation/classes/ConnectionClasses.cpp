/*
 * Exposes database and file connections, and the list that holds them, to automation clients as
 * thin wrappers over the project's own engine objects. A member fetches its engine object on each
 * call and works on it directly, so wrappers of one connection share its state. Driver choice
 * spans the layer name, the UniDAC flag and the ODBC driver, which are set in that order before
 * the parameters are reset. Creating a model or connection checks the name, adds the object to its
 * list, then saves it, and releases it again if saving fails. Parameters and SQL syntax are
 * changed by reading the whole value, altering a part and storing it back.
 */
#include "automation/classes/ConnectionClasses.h"

#include "automation/classes/ModelClasses.h"
#include "connectivity/Connection.h"
#include "connectivity/ConnexionProp.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/SettingsIni.h"
#include "core/TextHelpers.h"
#include "core/UserInteraction.h"
#include "model/file/ModeleFichier.h"
#include "model/objects/Modele.h"
#include "model/warehouse/ModeleConso.h"
#include "model/warehouse/ModeleDW.h"
#include "project/Projet.h"
#include "project/ProjetConnexionProp.h"

#include <array>
#include <cstdlib>
#include <filesystem>

namespace vantelo::automation::vantelo_classes {

namespace {

// Indexed by the numeric value of a DriverType in CoucheOfDriverType, so the order must follow
// that enumeration: 0 gives Oracle, 9 gives ODBC(ADO), 14 gives Firebird. Inserting a name in the
// middle would shift every later driver.
constexpr std::array<const char*, 15> kCouches = {"Oracle", "MSSQL", "Interbase", "Informix", "Informix(Luxena)",
                                                  "MySQL", "AS400", "ODBC", "ODBC(Easysoft)", "ODBC(ADO)",
                                                  "Access", "PostgreSQL", "Oracle (ODAC)", "OleDB(ADO)", "Firebird"};

// Layers whose access components fix the UniDAC flag: on for the first, off for the second.
bool isUniDACOnly(const std::string& couche) { return couche == "Access" || couche == "PostgreSQL"; }
// The withOleDB argument separates the two callers: put_Driver passes true, so choosing OleDB(ADO)
// turns the flag off, while put_IsNewComponentUniDAC passes false, so a client may still turn it
// on for that layer afterwards.
bool isUniDACNever(const std::string& couche, bool withOleDB) {
  return couche == "Oracle (ODAC)" || couche == "Informix" || couche == "Informix(Luxena)" ||
         couche == "ODBC(Easysoft)" || couche == "ODBC(ADO)" || (withOleDB && couche == "OleDB(ADO)");
}

// Every file named after an object the client names stays in its own folder.
void checkName(const std::string& name) {
  if (!IsNomFichierValide(name)) throw HResultError(E_INVALIDARG, Msg(strrs_NomAutomationInvalide, name));
}

// Null when the connection has no project or its project is of another type. CreateModel then goes
// on without the deletion hook, while EditProperties throws.
TzrProjet* projectOf(const TzrConnexion& connection) {
  return dynamic_cast<TzrProjet*>(connection.Projet());
}

}  // namespace

// A client can pass a number outside the enumeration, so the range is tested before indexing: -1
// or 15 gives an empty string, which put_Driver takes as keeping the present layer.
std::string CoucheOfDriverType(DriverType value) {
  const int given = static_cast<int>(value);
  return given >= 0 && given < static_cast<int>(kCouches.size()) ? kCouches[static_cast<std::size_t>(given)]
                                                                 : std::string();
}

// Not a plain inverse of CoucheOfDriverType, because two layers count only with the UniDAC flag
// on. PostgreSQL with the flag off matches its row by name, fails the flag test, finds no later
// row and ends as dODBC, as does a layer missing from the table. Names are compared exactly, case
// included.
DriverType DriverTypeOfCouche(const std::string& couche, bool isUniDAC) {
  // The order of the tests is the library's own: the first layer that matches decides.
  struct Test {
    const char* couche;
    DriverType driver;
    bool needsUniDAC;
  };
  static constexpr Test tests[] = {
      {"Oracle", dOracle, false},         {"MSSQL", dMSSQL, false},
      {"Interbase", dInterbase, false},   {"Firebird", dFirebird, false},
      {"Informix", dInformix, false},     {"Informix(Luxena)", dInformix_Luxena, false},
      {"MySQL", dMySQL, false},           {"AS400", dAS400, false},
      {"ODBC", dODBC, false},             {"ODBC(Easysoft)", dODBC_Easysoft, false},
      {"ODBC(ADO)", dODBC_ADO, false},    {"Access", dAccess, true},
      {"PostgreSQL", dPostgreSQL, true},  {"Oracle (ODAC)", dOracleODAC, false},
      {"OleDB(ADO)", dOleDB, false}};
  for (const Test& test : tests) {
    if (couche == test.couche && (!test.needsUniDAC || isUniDAC)) return test.driver;
  }
  return dODBC;
}

// Finds the ODBC driver of a system data source by reading the Driver entry of its section in
// odbc.ini. A source without that entry gives an empty string, the same answer as for an empty
// source name.
std::string PiloteSourceODBCSysteme(const std::string& source) {
  if (source.empty()) return {};
  // A variable that is set but empty counts as unset. With ODBCSYSINI at /opt/odbc the file is
  // /opt/odbc/odbc.ini; otherwise it is /etc/odbc.ini.
  const char* folder = std::getenv("ODBCSYSINI");
  const std::filesystem::path file =
      std::filesystem::path(folder != nullptr && *folder != '\0' ? folder : "/etc") / "odbc.ini";
  try {
    SettingsIni ini(file);
    // The driver manager's own sections are no data sources.
    if (SameTextAscii(source, "ODBC") || SameTextAscii(source, "ODBC Data Sources")) return {};
    return ini.ReadString(source, "Driver", "");
  } catch (const std::exception&) {
    // An unreadable file lists no data source.
    return {};
  }
}

// Accepts null and answers an empty Ref, so lookups can pass on their result without testing it
// first.
Ref ConnectionObject(TzrConnexion* connection) {
  if (connection == nullptr) return Ref();
  return Make<Connection>(EngineHandle(connection, connection));
}

// The project goes in twice: in the handle, beside the list it contains, and as the pointer that
// Project() later dereferences.
Ref ConnectionListObject(TzrProjet& project) {
  return Make<ConnectionList>(EngineHandle(&project.zrConnSourceList(), &project), &project);
}

// ---- Connection ----

Ref Connection::get_ModelList() {
  TzrConnexion* connection = engine();
  return Make<ModelList>(EngineHandle(&connection->zrModeleList(), connection));
}

bool Connection::get_IsFileConnection() {
  return engine()->IsConnexionFichier();
}

// The warehouse is recognised by address: it is the very object the project returns as its
// warehouse connection. A connection without a project is never one.
bool Connection::get_IsDW() {
  TzrConnexion* connection = engine();
  const IProjetServices* project = connection->Projet();
  return project != nullptr && project->zrConnDW() == connection;
}

void Connection::Delete() {
  engine()->Supprimer();
}

// The kind of connection decides which types can be made: a file connection takes mExcel and
// mText, the warehouse mSimple and mConso, any other connection mSimple alone. A pair that does
// not fit, such as mExcel on an ordinary database, yields an empty Ref rather than an error. A
// file connection is tested first, so it stays one even as the warehouse.
Ref Connection::CreateModel(const std::string& name, const std::string* folder, ModelType type) {
  TzrConnexion* connection = engine();
  checkName(name);
  TzrProjet* project = projectOf(*connection);
  const bool isWarehouse = project != nullptr && project->zrConnDW() == connection;
  // The warehouse models' folder becomes a folder under the warehouse's.
  if (folder != nullptr && isWarehouse && (type == mSimple || type == mConso)) checkName(*folder);
  TzrList* list = &connection->zrModeleList();
  TzrModele* model = nullptr;
  if (connection->IsConnexionFichier()) {
    if (type == mExcel) model = new TzrModeleExcel(connection, list, name);
    if (type == mText) model = new TzrModeleTexte(connection, list, name);
  } else if (isWarehouse) {
    if (type == mSimple) model = new TzrModeleDW(connection, list, name);
    if (type == mConso) model = new TzrModeleConso(connection, list, name);
    // The cast relies on both warehouse model classes deriving from TzrModeleDW; a new class in
    // this branch must do so too.
    if (model != nullptr && folder != nullptr) static_cast<TzrModeleDW*>(model)->SetNomDossierDW(*folder);
  } else if (type == mSimple) {
    model = new TzrModele(connection, list, name);
  }
  // Reached before anything is added to the list, so an unsuitable type leaves the connection as
  // it was.
  if (model == nullptr) return Ref();
  connection->zrModeleList().Add(model);
  if (project != nullptr) {
    // The warehouse is looked up when the model goes: it may be gone by then.
    model->OnBeforeSupprimer = [project, alive = project->AliveToken()](TzrModele* deleted) {
      // The hook holds a bare project pointer, which may outlive the project. The token is
      // captured beside it and tested first, so a model deleted after its project never touches
      // that pointer.
      if (!alive->load(std::memory_order_acquire)) return;
      if (TzrConnexion* warehouse = project->zrConnDW()) SupprimerTableCorrespondante(*warehouse, deleted);
    };
  }
  model->SetIsModified(false);
  try {
    model->Sauver();
  } catch (...) {
    // A model whose document could not be written is not left half made.
    model->OnBeforeSupprimer = nullptr;
    // With the hook already cleared, releasing the model cannot touch a warehouse table. The
    // original exception then goes on to the caller.
    model->Liberer();
    throw;
  }
  return ModelObject(model);
}

// The null folder means that no warehouse folder is checked or set, even when the connection is
// the warehouse.
Ref Connection::AddModel(const std::string& name, ModelType ModelType) {
  return CreateModel(name, nullptr, ModelType);
}

// The folder matters only for mSimple and mConso on the warehouse; elsewhere it is neither checked
// nor used.
Ref Connection::AddModelDW(const std::string& name, const std::string& folder, ModelType ModelType) {
  return CreateModel(name, &folder, ModelType);
}

// Parses the connection's comma text afresh at each call, so it reflects the latest change. From
// HostName=srv,Database=sales the key Database gives sales.
std::string Connection::Parameter(const char* key) {
  StringList list;
  list.SetCommaText(engine()->GetParametreCommaText());
  return list.Values(key);
}

// Rebuilds the whole comma text around the one changed entry, so the other parameters survive. It
// does not reinitialise the connection; a caller that needs this does it afterwards.
void Connection::SetParameter(const char* key, const std::string& value) {
  TzrConnexion* connection = engine();
  StringList list;
  list.SetCommaText(connection->GetParametreCommaText());
  list.SetValue(key, value);
  connection->SetParametreCommaText(list.CommaText());
}

std::string Connection::get_Database() {
  return Parameter("Database");
}

void Connection::put_Database(const std::string& value) {
  SetParameter("Database", value);
  engine()->ReInitialiserConnection(false, true);
}

std::string Connection::get_HostName() {
  return Parameter("HostName");
}

void Connection::put_HostName(const std::string& value) {
  SetParameter("HostName", value);
}

Ref Connection::get_TableNameList() {
  TzrConnexion* connection = engine();
  // The connection keeps the list sorted; it refreshes it itself.
  return Make<TextList>(EngineHandle(const_cast<StringList*>(&connection->NomTableList()), connection), false);
}

// The engine reports a failed write by returning false; it becomes an exception here, so a client
// cannot take an unsaved connection for a saved one.
void Connection::Save() {
  TzrConnexion* connection = engine();
  if (!connection->Sauver()) throw Exception(Msg(strrs_EcritureFichierImpossible, connection->GetFichierConnexion()));
}

Ref Connection::get_VariableList() {
  TzrConnexion* connection = engine();
  return Make<TextList>(EngineHandle(&connection->VariableList, connection), false);
}

// Tries the connection by opening and closing it. Failures come back as false with the reason in
// Message instead of being thrown, and a missing driver is reported the same way. Message is
// filled on success too.
bool Connection::get_IsSucceeded(std::string& Message) {
  TzrConnexion* connection = engine();
  TzrConnection* driver = connection->zrConnectionSource();
  if (driver == nullptr) {
    Message = Msg(strrs_ConnexionSansPilote, connection->GetNom());
    return false;
  }
  try {
    driver->Open();
    // Inside the try, so an error while closing also counts as a failed test.
    driver->Close();
  } catch (const std::exception& error) {
    Message = error.what();
    return false;
  }
  Message = Msg(strrs_ConnSucces);
  return true;
}

std::string Connection::get_User_Name() {
  return engine()->User_name();
}

void Connection::put_User_Name(const std::string& value) {
  TzrConnexion* connection = engine();
  connection->SetUser_name(value);
  connection->ReInitialiserConnection(false, true);
}

void Connection::put_Password(const std::string& value) {
  TzrConnexion* connection = engine();
  connection->SetPassword(value);
  connection->ReInitialiserConnection(false, true);
}

// Worked out from the layer and the UniDAC flag at each read, not stored. Changing the flag alone
// can therefore change the answer: Access reads as dAccess with it on and as dODBC with it off.
DriverType Connection::get_Driver() {
  TzrConnexion* connection = engine();
  return DriverTypeOfCouche(connection->CoucheDBExpress(), connection->IsUniDAC);
}

// Keeps the connection's driver name in step with its layer. Layers starting with odbc in any
// case, such as ODBC(Easysoft), look it up using the database parameter as the data source name;
// for the rest, OleDB(ADO) included, it is emptied so that no earlier driver lingers.
void Connection::LookupPiloteODBC() {
  TzrConnexion* connection = engine();
  const std::string& couche = connection->CoucheDBExpress();
  const bool isODBC = couche.size() >= 4 && SameTextAscii(couche.substr(0, 4), "odbc");
  connection->SetPilote(isODBC ? PiloteSourceODBCSysteme(connection->Database()) : std::string());
}

void Connection::put_Driver(DriverType value) {
  TzrConnexion* connection = engine();
  // Read before the layer and the flag are touched, since both feed the answer and the comparison
  // at the end needs the old one.
  const DriverType before = get_Driver();
  const std::string couche = CoucheOfDriverType(value);
  if (!couche.empty()) connection->SetCoucheDBExpress(couche);
  // The flag must be settled before the driver is read again. Going from MSSQL to PostgreSQL turns
  // it on, so the new driver reads as dPostgreSQL; with it off it would read as dODBC.
  if (isUniDACOnly(connection->CoucheDBExpress())) connection->IsUniDAC = true;
  if (isUniDACNever(connection->CoucheDBExpress(), true)) connection->IsUniDAC = false;
  LookupPiloteODBC();
  // Only a change of driver resets the parameters.
  if (get_Driver() != before) InitializeDefaultParams();
}

std::string Connection::get_Params() {
  return engine()->GetParametreCommaText();
}

void Connection::put_Params(const std::string& value) {
  TzrConnexion* connection = engine();
  connection->SetParametreCommaText(value);
  // The new text may name another database, which is the ODBC source name, so the driver is looked
  // up after storing the text and before the connection is reinitialised.
  LookupPiloteODBC();
  connection->ReInitialiserConnection(false, true);
}

// The record is filled by position, so this order must match the declaration of SQLSyntaxValue.
// Two swapped strings would still compile.
SQLSyntaxValue Connection::get_SQLSyntax() {
  const TSyntaxeSQL& syntax = engine()->SyntaxeSQL();
  return SQLSyntaxValue{syntax.DelimTexteG,     syntax.DelimTexteD,        syntax.DelimDateG, syntax.DelimDateD,
                        syntax.SeparateurDate,  syntax.FormatDate,         syntax.DelimNumG,  syntax.DelimNumD,
                        syntax.DelimBoolG,      syntax.DelimBoolD,         syntax.DelimTableG, syntax.DelimTableD,
                        syntax.DelimChampG,     syntax.DelimChampD,        syntax.JointureG,  syntax.JointureD,
                        syntax.JointureTotale,  syntax.ParametreDropTable, syntax.ParametreCreateTable};
}

void Connection::put_SQLSyntax(const SQLSyntaxValue& value) {
  TzrConnexion* connection = engine();
  // Writing back what was read must not lose the two entries the record lacks (AS/400 table
  // names need the library separator).
  TSyntaxeSQL syntax = connection->SyntaxeSQL();
  syntax.DelimTexteG = value.LeftTextDelimiter;
  syntax.DelimTexteD = value.RightTextDelimiter;
  syntax.DelimDateG = value.LeftDateDelimiter;
  syntax.DelimDateD = value.RightDateDelimiter;
  syntax.SeparateurDate = value.DateSeparator;
  syntax.FormatDate = value.DateFormat;
  syntax.DelimNumG = value.LeftNumericDelimiter;
  syntax.DelimNumD = value.RightNumericDelimiter;
  syntax.DelimBoolG = value.LeftBooleanDelimiter;
  syntax.DelimBoolD = value.RightBooleanDelimiter;
  syntax.DelimTableG = value.LeftTableDelimiter;
  syntax.DelimTableD = value.RightTableDelimiter;
  syntax.DelimChampG = value.LeftFieldDelimiter;
  syntax.DelimChampD = value.RightFieldDelimiter;
  syntax.JointureG = value.LeftOuterJoin;
  syntax.JointureD = value.RightOuterJoin;
  syntax.JointureTotale = value.FullOuterJoin;
  syntax.ParametreDropTable = value.DropTableParameter;
  syntax.ParametreCreateTable = value.CreateTableParameter;
  // Stored in one call once the copy is complete, so the connection never holds a half-changed
  // syntax.
  connection->SetSyntaxeSQL(syntax);
}

void Connection::InitializeDefaultSQLSyntax() {
  TzrConnexion* connection = engine();
  connection->SetSyntaxeSQL(connection->SyntaxeSQLParDefaut());
}

void Connection::InitializeDefaultParams() {
  TzrConnexion* connection = engine();
  connection->InitialiserParametreParDefaut();
  connection->ReInitialiserConnection(false, true);
}

// These four work straight on the connection's fields; putting a value neither reinitialises the
// connection nor saves it.
bool Connection::get_IsFieldWithAlias() { return engine()->IsAliasChamp; }
void Connection::put_IsFieldWithAlias(bool value) { engine()->IsAliasChamp = value; }
std::string Connection::get_Description() { return engine()->Description; }
void Connection::put_Description(const std::string& value) { engine()->Description = value; }

// Throws when there is no driver, with the message that get_IsSucceeded hands back as text.
void Connection::UpdateTableNameList() {
  TzrConnexion* connection = engine();
  if (connection->zrConnectionSource() == nullptr) {
    throw Exception(Msg(strrs_ConnexionSansPilote, connection->GetNom()));
  }
  connection->RafraichirNomTableList();
}

std::string Connection::get_name() {
  return engine()->GetNom();
}

void Connection::put_name(const std::string& value) {
  TzrConnexion* connection = engine();
  connection->SetNom(value);
  // The engine refuses a name it cannot move the files to, telling the user only: the caller
  // learns it here.
  if (connection->GetNom() != value) throw HResultError(E_INVALIDARG, Msg(strrs_NomAutomationInvalide, value));
}

bool Connection::get_IsNewComponentUniDAC() {
  return engine()->IsUniDAC;
}

// The layer has the last word: putting false on PostgreSQL leaves the flag on, and putting true on
// Informix leaves it off, both without an error. A client that needs to know must read the
// property back.
void Connection::put_IsNewComponentUniDAC(bool value) {
  TzrConnexion* connection = engine();
  const std::string& couche = connection->CoucheDBExpress();
  if (isUniDACOnly(couche)) {
    connection->IsUniDAC = true;
  } else if (isUniDACNever(couche, false)) {
    connection->IsUniDAC = false;
  } else {
    connection->IsUniDAC = value;
  }
}

// A file connection returns at once, with no dialog and no error. The services object is declared
// before the dialog, so it outlives the dialog that was initialised with it.
void Connection::EditProperties() {
  TzrConnexion* connection = engine();
  if (connection->IsConnexionFichier()) return;
  TzrProjet* project = projectOf(*connection);
  if (project == nullptr) throw Exception(Msg(strrs_ConnexionSansProjet, connection->GetNom()));
  TzrProjetConnexionProp services(*project);
  TfConnectionProp dialog;
  if (dialog.Initialiser(services, connection)) GetUserInteraction()->MontrerControleur(dialog);
}

// Makes the getter and setter of one syntax entry. The setter copies the full syntax, changes that
// entry and stores the copy, so setting several properties in turn keeps the earlier ones.
#define VANTELO_DIALECT_PROPERTY(Property, Entry)                                                \
  std::string Connection::get_##Property() { return engine()->SyntaxeSQL().Entry; }             \
  void Connection::put_##Property(const std::string& value) {                                    \
    TzrConnexion* connection = engine();                                                          \
    TSyntaxeSQL syntax = connection->SyntaxeSQL();                                                \
    syntax.Entry = value;                                                                         \
    connection->SetSyntaxeSQL(syntax);                                                            \
  }

// Left and right in the client's names map to the endings G and D in the engine's; a crossed pair
// would compile and swap the delimiters.
VANTELO_DIALECT_PROPERTY(CreateTableParameter, ParametreCreateTable)
VANTELO_DIALECT_PROPERTY(DateFormat, FormatDate)
VANTELO_DIALECT_PROPERTY(DateSeparator, SeparateurDate)
VANTELO_DIALECT_PROPERTY(DropTableParameter, ParametreDropTable)
VANTELO_DIALECT_PROPERTY(FullOuterJoin, JointureTotale)
VANTELO_DIALECT_PROPERTY(LeftBooleanDelimiter, DelimBoolG)
VANTELO_DIALECT_PROPERTY(LeftDateDelimiter, DelimDateG)
VANTELO_DIALECT_PROPERTY(LeftFieldDelimiter, DelimChampG)
VANTELO_DIALECT_PROPERTY(LeftNumericDelimiter, DelimNumG)
VANTELO_DIALECT_PROPERTY(LeftOuterJoin, JointureG)
VANTELO_DIALECT_PROPERTY(LeftTableDelimiter, DelimTableG)
VANTELO_DIALECT_PROPERTY(LeftTextDelimiter, DelimTexteG)
VANTELO_DIALECT_PROPERTY(RightBooleanDelimiter, DelimBoolD)
VANTELO_DIALECT_PROPERTY(RightDateDelimiter, DelimDateD)
VANTELO_DIALECT_PROPERTY(RightNumericDelimiter, DelimNumD)
VANTELO_DIALECT_PROPERTY(RightTableDelimiter, DelimTableD)
VANTELO_DIALECT_PROPERTY(RightTextDelimiter, DelimTexteD)
VANTELO_DIALECT_PROPERTY(RightFieldDelimiter, DelimChampD)
VANTELO_DIALECT_PROPERTY(RightOuterJoin, JointureD)

#undef VANTELO_DIALECT_PROPERTY

std::string Connection::Test() {
  return "Ne fonctionne qu'en TEST";
}

// ---- ConnectionList ----

TzrProjet& ConnectionList::Project() {
  // The list lives as long as its project: a live list has its project.
  LiveEngine();
  // A list made by the registered creator starts with a null project, so the engine check must
  // stay ahead of this dereference.
  return *FProject;
}

Ref ConnectionList::get_ByName(const std::string& name) {
  return ConnectionObject(engine()->GetByNom(name));
}

Ref ConnectionList::get_ByIndex(int32_t index) {
  TzrConnexionList* list = engine();
  // Checked before the cast below, which would turn a negative index into a huge unsigned one.
  CheckListIndex(index, list->Count());
  return ConnectionObject(list->GetItem(static_cast<std::size_t>(index)));
}

int32_t ConnectionList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

void ConnectionList::SaveModelList() {
  engine()->SauverModeleList();
}

// Follows the same course as CreateModel: the name is checked before anything is made, and the
// connection joins the list before it is saved.
Ref ConnectionList::AddNew(const std::string& name, bool IsFileConnection) {
  TzrConnexionList* list = engine();
  TzrProjet& project = Project();
  checkName(name);
  auto* connection = new TzrConnexion(&project, list, name, IsFileConnection ? "Fichier" : "", "");
  list->Add(connection);
  if (!connection->Sauver()) {
    // Taken before the release, because the connection cannot be asked for its file afterwards.
    const std::string file = connection->GetFichierConnexion();
    connection->Liberer();
    throw Exception(Msg(strrs_EcritureFichierImpossible, file));
  }
  return ConnectionObject(connection);
}

// The tree name may lead to something other than a model; the cast then gives null, as it does
// when nothing is found.
Ref ConnectionList::get_ModelByFullName(const std::string& fullName) {
  return ModelObject(dynamic_cast<TzrModele*>(engine()->GetModeleByNomArbre(fullName)));
}

// An empty Ref means either that the dialog could not be initialised or that it closed with
// something other than mrOk. The null connection tells the dialog there is no existing one to
// edit, and the result is read from it while it still exists.
Ref ConnectionList::AddNewAndEditProperties() {
  engine();
  TzrProjetConnexionProp services(Project());
  TfConnectionProp dialog;
  if (!dialog.Initialiser(services, nullptr)) return Ref();
  if (GetUserInteraction()->MontrerControleur(dialog) != mrOk) return Ref();
  return ConnectionObject(dialog.zrConnexion());
}

namespace {

// Registration happens as a side effect of initialising this constant, whose value is not read.
// Objects made this way start with an empty handle, and the list also with no project.
[[maybe_unused]] const bool registered = [] {
  RegisterCreator(kConnectionClass, [] { return Make<Connection>(EngineHandle()); });
  RegisterCreator(kConnectionListClass, [] { return Make<ConnectionList>(EngineHandle(), nullptr); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
