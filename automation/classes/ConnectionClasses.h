#pragma once
// The library's objects over a project's database connections: one connection with its access
// layer, parameters and SQL dialect, and the list of a project's source connections.

#include "automation/generated/VanteloServer.h"

#include <string>

namespace vantelo {
class TzrProjet;
}

namespace vantelo::automation::vantelo_classes {

// The layer text of each driver of the library; empty outside 0..14.
std::string CoucheOfDriverType(DriverType value);
// The driver of a layer, tested in the library's order: "Access" and "PostgreSQL" only with the
// UniDAC flag; any other layer, the file layer included, reads as ODBC.
DriverType DriverTypeOfCouche(const std::string& couche, bool isUniDAC);

// The driver the machine's ODBC data source of that name uses: its "Driver" entry in the system
// data-source file of the driver manager ($ODBCSYSINI/odbc.ini, else /etc/odbc.ini). Empty when
// the source, the entry or the file is missing.
std::string PiloteSourceODBCSysteme(const std::string& source);

// A new Connection object over an engine connection, or an empty one.
Ref ConnectionObject(TzrConnexion* connection);
// A new object over a project's source connections.
Ref ConnectionListObject(TzrProjet& project);

class Connection final : public ConnectionBase {
 public:
  using ConnectionBase::ConnectionBase;
  Ref get_ModelList() override;
  bool get_IsFileConnection() override;
  bool get_IsDW() override;
  void Delete() override;
  Ref AddModel(const std::string& name, ModelType ModelType) override;
  std::string get_Database() override;
  void put_Database(const std::string& value) override;
  Ref get_TableNameList() override;
  void Save() override;
  Ref get_VariableList() override;
  // A failed open is data: false with the driver's message.
  bool get_IsSucceeded(std::string& Message) override;
  std::string get_HostName() override;
  void put_HostName(const std::string& value) override;
  std::string get_User_Name() override;
  void put_User_Name(const std::string& value) override;
  void put_Password(const std::string& value) override;
  DriverType get_Driver() override;
  void put_Driver(DriverType value) override;
  std::string get_Params() override;
  void put_Params(const std::string& value) override;
  SQLSyntaxValue get_SQLSyntax() override;
  // The 19 texts of the record; the end-of-query parameter and the AS/400 library separator,
  // which the record does not carry, stay as they were.
  void put_SQLSyntax(const SQLSyntaxValue& value) override;
  void InitializeDefaultSQLSyntax() override;
  void InitializeDefaultParams() override;
  bool get_IsFieldWithAlias() override;
  void put_IsFieldWithAlias(bool value) override;
  std::string get_Description() override;
  void put_Description(const std::string& value) override;
  void UpdateTableNameList() override;
  std::string get_name() override;
  void put_name(const std::string& value) override;
  Ref AddModelDW(const std::string& name, const std::string& folder, ModelType ModelType) override;
  bool get_IsNewComponentUniDAC() override;
  void put_IsNewComponentUniDAC(bool value) override;
  // Headless the window answers Cancel: nothing changes.
  void EditProperties() override;
  std::string get_CreateTableParameter() override;
  void put_CreateTableParameter(const std::string& value) override;
  std::string get_DateFormat() override;
  void put_DateFormat(const std::string& value) override;
  std::string get_DateSeparator() override;
  void put_DateSeparator(const std::string& value) override;
  std::string get_DropTableParameter() override;
  void put_DropTableParameter(const std::string& value) override;
  std::string get_FullOuterJoin() override;
  void put_FullOuterJoin(const std::string& value) override;
  std::string get_LeftBooleanDelimiter() override;
  void put_LeftBooleanDelimiter(const std::string& value) override;
  std::string get_LeftDateDelimiter() override;
  void put_LeftDateDelimiter(const std::string& value) override;
  std::string get_LeftFieldDelimiter() override;
  void put_LeftFieldDelimiter(const std::string& value) override;
  std::string get_LeftNumericDelimiter() override;
  void put_LeftNumericDelimiter(const std::string& value) override;
  std::string get_LeftOuterJoin() override;
  void put_LeftOuterJoin(const std::string& value) override;
  std::string get_LeftTableDelimiter() override;
  void put_LeftTableDelimiter(const std::string& value) override;
  std::string get_LeftTextDelimiter() override;
  void put_LeftTextDelimiter(const std::string& value) override;
  std::string get_RightBooleanDelimiter() override;
  void put_RightBooleanDelimiter(const std::string& value) override;
  std::string get_RightDateDelimiter() override;
  void put_RightDateDelimiter(const std::string& value) override;
  std::string get_RightNumericDelimiter() override;
  void put_RightNumericDelimiter(const std::string& value) override;
  std::string get_RightTableDelimiter() override;
  void put_RightTableDelimiter(const std::string& value) override;
  std::string get_RightTextDelimiter() override;
  void put_RightTextDelimiter(const std::string& value) override;
  std::string get_RightFieldDelimiter() override;
  void put_RightFieldDelimiter(const std::string& value) override;
  std::string get_RightOuterJoin() override;
  void put_RightOuterJoin(const std::string& value) override;
  std::string Test() override;

 private:
  // The driver's layer and the ODBC data source's driver after a change of layer or parameters.
  void LookupPiloteODBC();
  // The model of that kind for this connection, saved at once; null for a kind it does not take.
  Ref CreateModel(const std::string& name, const std::string* folder, ModelType type);
  std::string Parameter(const char* key);
  void SetParameter(const char* key, const std::string& value);
};

// A project's source connections. Names are compared without regard to case.
class ConnectionList final : public ConnectionListBase {
 public:
  ConnectionList(EngineHandle engine, TzrProjet* project) : ConnectionListBase(std::move(engine)), FProject(project) {}
  Ref get_ByName(const std::string& name) override;
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
  void SaveModelList() override;
  // The new connection is saved at once, under a folder of its name: a name that is no valid
  // file name is refused and nothing is created.
  Ref AddNew(const std::string& name, bool IsFileConnection) override;
  Ref get_ModelByFullName(const std::string& fullName) override;
  // Headless the window answers Cancel: null.
  Ref AddNewAndEditProperties() override;

 private:
  TzrProjet& Project();
  TzrProjet* FProject;
};

}  // namespace vantelo::automation::vantelo_classes
