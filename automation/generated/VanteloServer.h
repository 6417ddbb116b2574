// Generated from the Vantelo automation schema: edit the schema, not this file.
#pragma once
// The server side of the library's classes: a record and a vtable per class and, per built
// class, the base class whose native-typed members its hand-written class implements. A
// member left without a body leaves the hand-written class abstract: it does not compile.

#include "automation/generated/VanteloAutomation.h"
#include "automation/server/Server.h"

#include <cstdint>
#include <string>

#include "connectivity/Connexion.h"
#include "connectivity/ModeleServices.h"
#include "core/Component.h"
#include "core/StringList.h"
#include "distribution/Diffusion.h"
#include "distribution/ProjetMessenger.h"
#include "model/file/ModeleFichier.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/sql/Requete.h"
#include "model/warehouse/ModeleConso.h"
#include "project/DossierDiffuse.h"
#include "project/Preference.h"
#include "project/Projet.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"
#include "project/Utilisateur.h"
#include "report/definition/FiltreReport.h"
#include "web/Page.h"
#include "web/ProjetWeb.h"
#include "web/Reporting.h"

namespace vantelo::automation::vantelo_classes {

// SQLSyntax with UTF-8 texts.
struct SQLSyntaxValue {
  std::string LeftTextDelimiter;
  std::string RightTextDelimiter;
  std::string LeftDateDelimiter;
  std::string RightDateDelimiter;
  std::string DateSeparator;
  std::string DateFormat;
  std::string LeftNumericDelimiter;
  std::string RightNumericDelimiter;
  std::string LeftBooleanDelimiter;
  std::string RightBooleanDelimiter;
  std::string LeftTableDelimiter;
  std::string RightTableDelimiter;
  std::string LeftFieldDelimiter;
  std::string RightFieldDelimiter;
  std::string LeftOuterJoin;
  std::string RightOuterJoin;
  std::string FullOuterJoin;
  std::string DropTableParameter;
  std::string CreateTableParameter;
};

// The record of every class, by name; null for a name the library does not have.
const ClassRecord* FindClass(std::string_view name);
// A wrapper of a class not built yet: every member of it fails with E_NOTIMPL.
Ref MakeNotBuilt(const ClassRecord& record);

extern const ClassRecord kConnectionListClass;
extern const ClassRecord kConnectionClass;
extern const ClassRecord kUserListClass;
extern const ClassRecord kUserClass;
extern const ClassRecord kApplicationDataClass;
extern const ClassRecord kModelListClass;
extern const ClassRecord kModelClass;
extern const ClassRecord kTableListClass;
extern const ClassRecord kTableClass;
extern const ClassRecord kFieldListClass;
extern const ClassRecord kFieldClass;
extern const ClassRecord kDistributedDirectoryListClass;
extern const ClassRecord kDistributedDirectoryClass;
extern const ClassRecord kFieldBIClass;
extern const ClassRecord kJoinListClass;
extern const ClassRecord kJoinClass;
extern const ClassRecord kFilterListClass;
extern const ClassRecord kFilterGeneralClass;
extern const ClassRecord kFilterGroupClass;
extern const ClassRecord kFilterClass;
extern const ClassRecord kAuthorizedModelListClass;
extern const ClassRecord kAuthorizedModelClass;
extern const ClassRecord kTextModelClass;
extern const ClassRecord kExcelModelClass;
extern const ClassRecord kTextListClass;
extern const ClassRecord kProjectListClass;
extern const ClassRecord kProjectClass;
extern const ClassRecord kApplicationBuilderClass;
extern const ClassRecord kProjectBuilderClass;
extern const ClassRecord kReportClass;
extern const ClassRecord kFieldReportClass;
extern const ClassRecord kFieldReportListClass;
extern const ClassRecord kCellFormatClass;
extern const ClassRecord kCellClass;
extern const ClassRecord kCellArrayClass;
extern const ClassRecord kBreakingCellArrayClass;
extern const ClassRecord kFieldBIListClass;
extern const ClassRecord kApplicationMessengerClass;
extern const ClassRecord kProjectMessengerClass;
extern const ClassRecord kDiffusionClass;
extern const ClassRecord kDiffusionListClass;
extern const ClassRecord kConsoModelClass;
extern const ClassRecord kQueryClass;
extern const ClassRecord kQueryListClass;
extern const ClassRecord kVirtualLinkClass;
extern const ClassRecord kVirtualLinkListClass;
extern const ClassRecord kFilterReportClass;
extern const ClassRecord kApplicationIntakeClass;
extern const ClassRecord kPreferenceDataClass;
extern const ClassRecord kPreferenceBuilderClass;
extern const ClassRecord kApplicationWebClass;
extern const ClassRecord kReportingClass;
extern const ClassRecord kPageClass;
extern const ClassRecord kMergeClass;
extern const ClassRecord kProjectWebClass;
extern const ClassRecord kReportListClass;
extern const ClassRecord kMergeListClass;
extern const ClassRecord kPageListClass;
extern const ClassRecord kReportingListClass;
extern const ClassRecord kAlertClass;
extern const ClassRecord kRecord_Class;
extern const ClassRecord kRecordListClass;
extern const ClassRecord kLanguageClass;
extern const ClassRecord kLanguageListClass;
extern const ClassRecord kI18nEntityClass;
extern const ClassRecord kFieldConsoClass;
extern const ClassRecord kSizeClass;
extern const ClassRecord kSizeListClass;
extern const ClassRecord kTransfoWizardClass;
extern const ClassRecord kIfThenClass;
extern const ClassRecord kIfThenListClass;
extern const ClassRecord kETLClass;

// ConnectionList: IConnectionList.
class ConnectionListBase : public Wrapper {
 public:
  using Engine = TzrConnexionList;
  explicit ConnectionListBase(EngineHandle engine) : Wrapper(kConnectionListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  virtual void SaveModelList() = 0;
  virtual vantelo::automation::Ref AddNew(const std::string& name, bool IsFileConnection) = 0;
  virtual vantelo::automation::Ref get_ModelByFullName(const std::string& fullName) = 0;
  virtual vantelo::automation::Ref AddNewAndEditProperties() = 0;
};

// Connection: IConnection.
class ConnectionBase : public Wrapper {
 public:
  using Engine = TzrConnexion;
  explicit ConnectionBase(EngineHandle engine) : Wrapper(kConnectionClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ModelList() = 0;
  virtual bool get_IsFileConnection() = 0;
  virtual bool get_IsDW() = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref AddModel(const std::string& name, ModelType ModelType) = 0;
  virtual std::string get_Database() = 0;
  virtual void put_Database(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_TableNameList() = 0;
  virtual void Save() = 0;
  virtual vantelo::automation::Ref get_VariableList() = 0;
  virtual bool get_IsSucceeded(std::string& Message) = 0;
  virtual std::string get_HostName() = 0;
  virtual void put_HostName(const std::string& value) = 0;
  virtual std::string get_User_Name() = 0;
  virtual void put_User_Name(const std::string& value) = 0;
  virtual void put_Password(const std::string& value) = 0;
  virtual DriverType get_Driver() = 0;
  virtual void put_Driver(DriverType value) = 0;
  virtual std::string get_Params() = 0;
  virtual void put_Params(const std::string& value) = 0;
  virtual SQLSyntaxValue get_SQLSyntax() = 0;
  virtual void put_SQLSyntax(const SQLSyntaxValue& value) = 0;
  virtual void InitializeDefaultSQLSyntax() = 0;
  virtual void InitializeDefaultParams() = 0;
  virtual bool get_IsFieldWithAlias() = 0;
  virtual void put_IsFieldWithAlias(bool value) = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  virtual void UpdateTableNameList() = 0;
  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref AddModelDW(const std::string& name, const std::string& folder, ModelType ModelType) = 0;
  virtual bool get_IsNewComponentUniDAC() = 0;
  virtual void put_IsNewComponentUniDAC(bool value) = 0;
  virtual void EditProperties() = 0;
  virtual std::string get_CreateTableParameter() = 0;
  virtual void put_CreateTableParameter(const std::string& value) = 0;
  virtual std::string get_DateFormat() = 0;
  virtual void put_DateFormat(const std::string& value) = 0;
  virtual std::string get_DateSeparator() = 0;
  virtual void put_DateSeparator(const std::string& value) = 0;
  virtual std::string get_DropTableParameter() = 0;
  virtual void put_DropTableParameter(const std::string& value) = 0;
  virtual std::string get_FullOuterJoin() = 0;
  virtual void put_FullOuterJoin(const std::string& value) = 0;
  virtual std::string get_LeftBooleanDelimiter() = 0;
  virtual void put_LeftBooleanDelimiter(const std::string& value) = 0;
  virtual std::string get_LeftDateDelimiter() = 0;
  virtual void put_LeftDateDelimiter(const std::string& value) = 0;
  virtual std::string get_LeftFieldDelimiter() = 0;
  virtual void put_LeftFieldDelimiter(const std::string& value) = 0;
  virtual std::string get_LeftNumericDelimiter() = 0;
  virtual void put_LeftNumericDelimiter(const std::string& value) = 0;
  virtual std::string get_LeftOuterJoin() = 0;
  virtual void put_LeftOuterJoin(const std::string& value) = 0;
  virtual std::string get_LeftTableDelimiter() = 0;
  virtual void put_LeftTableDelimiter(const std::string& value) = 0;
  virtual std::string get_LeftTextDelimiter() = 0;
  virtual void put_LeftTextDelimiter(const std::string& value) = 0;
  virtual std::string get_RightBooleanDelimiter() = 0;
  virtual void put_RightBooleanDelimiter(const std::string& value) = 0;
  virtual std::string get_RightDateDelimiter() = 0;
  virtual void put_RightDateDelimiter(const std::string& value) = 0;
  virtual std::string get_RightNumericDelimiter() = 0;
  virtual void put_RightNumericDelimiter(const std::string& value) = 0;
  virtual std::string get_RightTableDelimiter() = 0;
  virtual void put_RightTableDelimiter(const std::string& value) = 0;
  virtual std::string get_RightTextDelimiter() = 0;
  virtual void put_RightTextDelimiter(const std::string& value) = 0;
  virtual std::string get_RightFieldDelimiter() = 0;
  virtual void put_RightFieldDelimiter(const std::string& value) = 0;
  virtual std::string get_RightOuterJoin() = 0;
  virtual void put_RightOuterJoin(const std::string& value) = 0;
  virtual std::string Test() = 0;
};

// UserList: IUserList.
class UserListBase : public Wrapper {
 public:
  using Engine = TzrUtilisateurList;
  explicit UserListBase(EngineHandle engine) : Wrapper(kUserListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  virtual void Save() = 0;
  virtual void AddNew(const std::string& name, TzrUtilisateur* supervisor, const std::string& Password, const std::string& email) = 0;
  virtual vantelo::automation::Ref get_Admin() = 0;
  virtual bool IsPasswordValid(TzrUtilisateur* User, const std::string& Password) = 0;
};

// User: IUser.
class UserBase : public Wrapper {
 public:
  using Engine = TzrUtilisateur;
  explicit UserBase(EngineHandle engine) : Wrapper(kUserClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual std::string get_email() = 0;
  virtual void put_email(const std::string& value) = 0;
  virtual void put_Password(const std::string& value) = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_ancestor() = 0;
  virtual bool get_IsGroup() = 0;
  virtual void put_IsGroup(bool value) = 0;
  virtual bool get_IsAdmin() = 0;
  virtual vantelo::automation::Ref get_AuthorizedModelList() = 0;
  virtual vantelo::automation::Ref get_FilterGroupWhere() = 0;
  virtual vantelo::automation::Ref get_FilterGroupHaving() = 0;
  virtual void ExcludeModel(TzrModele* Model) = 0;
  virtual void AddModel(TzrModele* Model, TzrDossierDiffuse* DistributedDirectory) = 0;
  virtual bool get_IsBuilderAuthorized() = 0;
  virtual void put_IsBuilderAuthorized(bool value) = 0;
  virtual bool get_IsViewerAuthorized() = 0;
  virtual void put_IsViewerAuthorized(bool value) = 0;
  virtual bool get_IsMessengerAuthorized() = 0;
  virtual void put_IsMessengerAuthorized(bool value) = 0;
  virtual bool get_IsModelManagementAuthorized() = 0;
  virtual void put_IsModelManagementAuthorized(bool value) = 0;
  virtual bool get_IsUserManagementAuthorized() = 0;
  virtual void put_IsUserManagementAuthorized(bool value) = 0;
  virtual bool get_IsPasswordRulesAuthorized() = 0;
  virtual void put_IsPasswordRulesAuthorized(bool value) = 0;
  virtual bool get_IsDataAuthorized() = 0;
  virtual void put_IsDataAuthorized(bool value) = 0;
  virtual bool CheckPassword(const std::string& Password) = 0;
  virtual vantelo::automation::Ref get_DefaultLanguage() = 0;
  virtual void put_DefaultLanguage(TzrLangue* value) = 0;
  virtual bool get_IsPageAuthorized() = 0;
  virtual void put_IsPageAuthorized(bool value) = 0;
  virtual bool get_IsCenterAuthorized() = 0;
  virtual void put_IsCenterAuthorized(bool value) = 0;
  virtual bool get_IsFromActiveDirectory() = 0;
  virtual void put_IsFromActiveDirectory(bool value) = 0;
  virtual vantelo::automation::Ref get_Attributs() = 0;
  virtual std::string get_AdminGuid() = 0;
  virtual bool get_IsViewerAnalysisAuthorized() = 0;
  virtual void put_IsViewerAnalysisAuthorized(bool value) = 0;
};

// ApplicationData: IApplicationData.
class ApplicationDataBase : public Wrapper {
 public:
  using Engine = void;
  explicit ApplicationDataBase(EngineHandle engine) : Wrapper(kApplicationDataClass, std::move(engine)) {}

  virtual std::string get_Version() = 0;
  virtual std::string get_Syntax(const std::string& word, int32_t max) = 0;
  virtual vantelo::automation::Ref get_ProjectList() = 0;
  virtual vantelo::automation::Ref get_CurrentProject() = 0;
  virtual void put_CurrentProject(TzrProjet* value) = 0;
  virtual std::string get_Publisher() = 0;
  virtual vantelo::automation::Ref get_Preference() = 0;
};

// ModelList: IModelList.
class ModelListBase : public Wrapper {
 public:
  using Engine = TzrModeleBaseList;
  explicit ModelListBase(EngineHandle engine) : Wrapper(kModelListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
};

// Model: IModel.
class ModelBase : public Wrapper {
 public:
  using Engine = TzrModele;
  explicit ModelBase(EngineHandle engine) : Wrapper(kModelClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_TableList() = 0;
  virtual std::string get_fullName() = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_JoinList() = 0;
  virtual vantelo::automation::Ref get_FilterGroupWhere() = 0;
  virtual vantelo::automation::Ref get_FilterGroupHaving() = 0;
  virtual vantelo::automation::Ref get_FieldList() = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  virtual bool get_IsLoading() = 0;
  virtual void put_IsLoading(bool value) = 0;
  virtual bool get_IsCountLine() = 0;
  virtual void put_IsCountLine(bool value) = 0;
  virtual FrequencyType get_UpdateFrequency() = 0;
  virtual void put_UpdateFrequency(FrequencyType value) = 0;
  virtual DATE get_UpdateDate() = 0;
  virtual void put_UpdateDate(DATE value) = 0;
  virtual InsertionType get_InsertionType() = 0;
  virtual void put_InsertionType(InsertionType value) = 0;
  virtual bool get_IsTimeOut() = 0;
  virtual void put_IsTimeOut(bool value) = 0;
  virtual DATE get_TimeOut() = 0;
  virtual void put_TimeOut(DATE value) = 0;
  virtual bool get_IsSQLTableAutomaticallyNamed() = 0;
  virtual void put_IsSQLTableAutomaticallyNamed(bool value) = 0;
  virtual std::string get_SQLTableName() = 0;
  virtual void put_SQLTableName(const std::string& value) = 0;
  virtual bool get_IsAutomaticSQLText() = 0;
  virtual void put_IsAutomaticSQLText(bool value) = 0;
  virtual std::string get_SQLText() = 0;
  virtual void put_SQLText(const std::string& value) = 0;
  virtual vantelo::automation::Ref AddTransformedField(const std::string& name, FieldType aFieldType, int32_t Size, const std::string& FormulaText, bool IsCalculatedByDB) = 0;
  virtual vantelo::automation::Ref AddTable(const std::string& tableName, const std::string& alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width) = 0;
  virtual vantelo::automation::Ref AddJoin(TzrChamp* Field1, TzrChamp* Field2, JoinType type, OperatorType joinOperator) = 0;
  virtual vantelo::automation::Ref AddGroupField(const std::string& name, TzrChampBI* parentGroup) = 0;
  virtual vantelo::automation::Ref AddFieldBI(TzrChamp* SourceField, TzrChampBI* parentGroup) = 0;
  virtual bool get_IsExcelModel() = 0;
  virtual bool get_IsTextModel() = 0;
  virtual bool get_IsConsoModel() = 0;
  virtual vantelo::automation::Ref get_AsExcelModel() = 0;
  virtual vantelo::automation::Ref get_AsTextModel() = 0;
  virtual vantelo::automation::Ref get_AsConsoModel() = 0;
  virtual ModelType get_type() = 0;
  virtual std::string get_folder() = 0;
  virtual vantelo::automation::Ref get_AsModel() = 0;
  virtual bool get_IsModified() = 0;
  virtual vantelo::automation::Ref get_QueryList() = 0;
  virtual vantelo::automation::Ref AddQuery(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_VirtualLinkList() = 0;
  virtual vantelo::automation::Ref AddVirtualLink(TzrChamp* Field1, TzrChamp* Field2) = 0;
  virtual vantelo::automation::Ref DuplicateTo(TzrConnexion* Connection, const std::string& folder) = 0;
  virtual bool MoveTo(TzrConnexion* Connection, const std::string& folder) = 0;
  virtual vantelo::automation::Ref get_SourceConnection() = 0;
  virtual bool get_DeleteLinesIsAutomaticSQLText() = 0;
  virtual void put_DeleteLinesIsAutomaticSQLText(bool value) = 0;
  virtual std::string get_DeleteLinesSQLText() = 0;
  virtual void put_DeleteLinesSQLText(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_DeleteLinesField() = 0;
  virtual void put_DeleteLinesField(TzrChampBI* value) = 0;
  virtual OperatorType get_DeleteLinesOperator() = 0;
  virtual void put_DeleteLinesOperator(OperatorType value) = 0;
  virtual vantelo::automation::Ref get_DeleteLinesValue1() = 0;
  virtual std::string get_DeleteLinesValue2() = 0;
  virtual void put_DeleteLinesValue2(const std::string& value) = 0;
  virtual std::string get_Translation(const std::string& id) = 0;
  virtual void put_Translation(const std::string& id, const std::string& value) = 0;
  virtual std::string get_DestinationPath() = 0;
  virtual void put_DestinationPath(const std::string& value) = 0;
  virtual bool get_IsCSVWithLabel() = 0;
  virtual void put_IsCSVWithLabel(bool value) = 0;
  virtual bool get_IsIncludeSourceModel() = 0;
  virtual void put_IsIncludeSourceModel(bool value) = 0;
  virtual int32_t get_CountMultipleRaws() = 0;
  virtual void put_CountMultipleRaws(int32_t value) = 0;
  virtual InsertionDestinationType get_InsertionDestination() = 0;
  virtual void put_InsertionDestination(InsertionDestinationType value) = 0;
  virtual vantelo::automation::Ref get_KeyInsertUpdate() = 0;
  virtual void put_KeyInsertUpdate(TzrChampBI* value) = 0;
};

// TableList: ITableList.
class TableListBase : public Wrapper {
 public:
  using Engine = TzrTableList;
  explicit TableListBase(EngineHandle engine) : Wrapper(kTableListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& alias) = 0;
  virtual vantelo::automation::Ref get_ByAlias(const std::string& name) = 0;
};

// Table: ITable.
class TableBase : public Wrapper {
 public:
  using Engine = TzrTable;
  explicit TableBase(EngineHandle engine) : Wrapper(kTableClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual void Delete() = 0;
  virtual std::string get_alias() = 0;
  virtual void put_alias(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_FieldList() = 0;
  virtual int32_t get_Left() = 0;
  virtual void put_Left(int32_t value) = 0;
  virtual int32_t get_Top() = 0;
  virtual void put_Top(int32_t value) = 0;
  virtual int32_t get_Width() = 0;
  virtual void put_Width(int32_t value) = 0;
  virtual int32_t get_Height() = 0;
  virtual void put_Height(int32_t value) = 0;
  virtual void ChangeSource(const std::string& newName, TzrModele* newSourceModel) = 0;
  virtual std::string get_SQLName() = 0;
  virtual vantelo::automation::Ref AddField(const std::string& name, FieldType type, int32_t Size) = 0;
  virtual vantelo::automation::Ref get_SourceModel() = 0;
  virtual std::string get_SQLAlias() = 0;
  virtual void RefreshFieldList(bool isDeleteOldUsedFields) = 0;
};

// FieldList: IFieldList.
class FieldListBase : public Wrapper {
 public:
  using Engine = TzrChampList;
  explicit FieldListBase(EngineHandle engine) : Wrapper(kFieldListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_BySQLName(const std::string& SQLName) = 0;
};

// Field: IField.
class FieldBase : public Wrapper {
 public:
  using Engine = TzrChamp;
  explicit FieldBase(EngineHandle engine) : Wrapper(kFieldClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual FieldType get_FieldType() = 0;
  virtual void put_FieldType(FieldType value) = 0;
  virtual int32_t get_Size() = 0;
  virtual void put_Size(int32_t value) = 0;
  virtual std::string get_SQLName() = 0;
  virtual void put_SQLName(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_SourceTable() = 0;
  virtual vantelo::automation::Ref get_ValueList() = 0;
  virtual bool RefreshValueList(std::string& errorMessage) = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_SourceModel() = 0;
  virtual std::string get_AliasSQL() = 0;
  virtual bool get_IsFieldConso() = 0;
  virtual vantelo::automation::Ref get_AsFieldConso() = 0;
};

// DistributedDirectoryList: IDistributedDirectoryList.
class DistributedDirectoryListBase : public Wrapper {
 public:
  using Engine = TzrDossierDiffuseList;
  explicit DistributedDirectoryListBase(EngineHandle engine) : Wrapper(kDistributedDirectoryListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref AddNew(const std::string& name) = 0;
  virtual void Save() = 0;
};

// DistributedDirectory: IDistributedDirectory.
class DistributedDirectoryBase : public Wrapper {
 public:
  using Engine = TzrDossierDiffuse;
  explicit DistributedDirectoryBase(EngineHandle engine) : Wrapper(kDistributedDirectoryClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_ModelList() = 0;
  virtual void AddModel(TzrModele* Model) = 0;
  virtual void RemoveModel(TzrModele* Model) = 0;
  virtual int32_t get_CountModel() = 0;
  virtual void Delete() = 0;
  virtual std::string get_Translation(const std::string& id) = 0;
  virtual void put_Translation(const std::string& id, const std::string& value) = 0;
};

// FieldBI: IFieldBI, IField.
class FieldBIBase : public Wrapper {
 public:
  using Engine = TzrChampBI;
  explicit FieldBIBase(EngineHandle engine) : Wrapper(kFieldBIClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual FieldType get_FieldType() = 0;
  virtual void put_FieldType(FieldType value) = 0;
  virtual int32_t get_Size() = 0;
  virtual void put_Size(int32_t value) = 0;
  virtual std::string get_SQLName() = 0;
  virtual void put_SQLName(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_SourceTable() = 0;
  virtual vantelo::automation::Ref get_ValueList() = 0;
  virtual bool RefreshValueList(std::string& errorMessage) = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_SourceModel() = 0;
  virtual std::string get_AliasSQL() = 0;
  virtual bool get_IsFieldConso() = 0;
  virtual vantelo::automation::Ref get_AsFieldConso() = 0;
  virtual std::string get_Formula() = 0;
  virtual void put_Formula(const std::string& value) = 0;
  virtual AggregationType get_Aggregation() = 0;
  virtual void put_Aggregation(AggregationType value) = 0;
  virtual SortType get_Sort() = 0;
  virtual void put_Sort(SortType value) = 0;
  virtual bool get_IsIndex() = 0;
  virtual void put_IsIndex(bool value) = 0;
  virtual bool get_IsVisible() = 0;
  virtual void put_IsVisible(bool value) = 0;
  virtual bool get_IsSQLNameCustomized() = 0;
  virtual void put_IsSQLNameCustomized(bool value) = 0;
  virtual vantelo::automation::Ref get_parentGroup() = 0;
  virtual void put_parentGroup(TzrChampBI* value) = 0;
  virtual bool get_IsCalculatedByDB() = 0;
  virtual void put_IsCalculatedByDB(bool value) = 0;
  virtual QualificationType get_Qualification() = 0;
  virtual void put_Qualification(QualificationType value) = 0;
  virtual bool get_IsGroup() = 0;
  virtual vantelo::automation::Ref get_AsField() = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_SourceField() = 0;
  virtual vantelo::automation::Ref GetSourceFieldList() = 0;
  virtual FormulaAggregationType get_FormulaAggregation() = 0;
  virtual void put_FormulaAggregation(FormulaAggregationType value) = 0;
  virtual bool get_IsTotalCalculatedFromFormula() = 0;
  virtual void put_IsTotalCalculatedFromFormula(bool value) = 0;
  virtual std::string get_NumberFormat() = 0;
  virtual void put_NumberFormat(const std::string& value) = 0;
  virtual std::string get_DisplayFormat() = 0;
  virtual void put_DisplayFormat(const std::string& value) = 0;
  virtual std::string get_Translation(const std::string& id) = 0;
  virtual void put_Translation(const std::string& id, const std::string& value) = 0;
  virtual bool get_IsPrimaryKey() = 0;
  virtual void put_IsPrimaryKey(bool value) = 0;
};

// JoinList: IJoinList.
class JoinListBase : public Wrapper {
 public:
  using Engine = TzrJointureList;
  explicit JoinListBase(EngineHandle engine) : Wrapper(kJoinListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
};

// Join: IJoin.
class JoinBase : public Wrapper {
 public:
  using Engine = TzrJointure;
  explicit JoinBase(EngineHandle engine) : Wrapper(kJoinClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_Table1() = 0;
  virtual vantelo::automation::Ref get_Table2() = 0;
  virtual vantelo::automation::Ref get_Field1() = 0;
  virtual void put_Field1(TzrChamp* value) = 0;
  virtual vantelo::automation::Ref get_Field2() = 0;
  virtual void put_Field2(TzrChamp* value) = 0;
  virtual JoinType get_Type_() = 0;
  virtual void put_Type_(JoinType value) = 0;
  virtual OperatorType get_joinOperator() = 0;
  virtual void put_joinOperator(OperatorType value) = 0;
  virtual std::string get_SQLText() = 0;
  virtual void put_SQLText(const std::string& value) = 0;
  virtual bool get_IsDynamicSQLText() = 0;
  virtual void put_IsDynamicSQLText(bool value) = 0;
  virtual void Delete() = 0;
  virtual int32_t get_Color() = 0;
  virtual void put_Color(int32_t value) = 0;
};

// FilterList: IFilterList.
class FilterListBase : public Wrapper {
 public:
  using Engine = TzrFiltreList;
  explicit FilterListBase(EngineHandle engine) : Wrapper(kFilterListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
};

// FilterGeneral: IFilterGeneral.
class FilterGeneralBase : public Wrapper {
 public:
  using Engine = TzrFiltreGeneral;
  explicit FilterGeneralBase(EngineHandle engine) : Wrapper(kFilterGeneralClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual bool get_IsNot() = 0;
  virtual void put_IsNot(bool value) = 0;
  virtual void Delete() = 0;
  virtual bool get_IsGroup() = 0;
  virtual vantelo::automation::Ref get_AsFilter() = 0;
  virtual bool get_IsFilter() = 0;
  virtual vantelo::automation::Ref get_AsGroup() = 0;
  virtual bool get_IsFilterReport() = 0;
  virtual vantelo::automation::Ref get_AsFilterReport() = 0;
};

// FilterGroup: IFilterGroup.
class FilterGroupBase : public Wrapper {
 public:
  using Engine = TzrFiltreGroupe;
  explicit FilterGroupBase(EngineHandle engine) : Wrapper(kFilterGroupClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual bool get_IsNot() = 0;
  virtual void put_IsNot(bool value) = 0;
  virtual void Delete() = 0;
  virtual bool get_IsGroup() = 0;
  virtual vantelo::automation::Ref get_AsFilter() = 0;
  virtual bool get_IsFilter() = 0;
  virtual vantelo::automation::Ref get_AsGroup() = 0;
  virtual bool get_IsFilterReport() = 0;
  virtual vantelo::automation::Ref get_AsFilterReport() = 0;
  virtual LogicalOperatorType get_LogicalOperator() = 0;
  virtual void put_LogicalOperator(LogicalOperatorType value) = 0;
  virtual vantelo::automation::Ref get_FilterList() = 0;
  virtual vantelo::automation::Ref AddGroup() = 0;
  virtual vantelo::automation::Ref AddFilter() = 0;
};

// Filter: IFilter.
class FilterBase : public Wrapper {
 public:
  using Engine = TzrFiltre;
  explicit FilterBase(EngineHandle engine) : Wrapper(kFilterClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual bool get_IsNot() = 0;
  virtual void put_IsNot(bool value) = 0;
  virtual void Delete() = 0;
  virtual bool get_IsGroup() = 0;
  virtual vantelo::automation::Ref get_AsFilter() = 0;
  virtual bool get_IsFilter() = 0;
  virtual vantelo::automation::Ref get_AsGroup() = 0;
  virtual bool get_IsFilterReport() = 0;
  virtual vantelo::automation::Ref get_AsFilterReport() = 0;
  virtual OperatorType get_FilterOperator() = 0;
  virtual void put_FilterOperator(OperatorType value) = 0;
  virtual vantelo::automation::Ref get_Field() = 0;
  virtual void put_Field(TzrChamp* value) = 0;
  virtual std::string get_Value2() = 0;
  virtual void put_Value2(const std::string& value) = 0;
  virtual bool get_IsActive() = 0;
  virtual void put_IsActive(bool value) = 0;
  virtual vantelo::automation::Ref get_Value1() = 0;
  virtual std::string get_SQLText() = 0;
  virtual void put_SQLText(const std::string& value) = 0;
  virtual bool get_IsAutomaticSQLText() = 0;
  virtual void put_IsAutomaticSQLText(bool value) = 0;
  virtual vantelo::automation::Ref get_SourceModel() = 0;
  virtual FilterType get_type() = 0;
  virtual void put_type(FilterType value) = 0;
  virtual vantelo::automation::Ref get_TargetField1() = 0;
  virtual void put_TargetField1(TzrChamp* value) = 0;
  virtual vantelo::automation::Ref get_TargetField2() = 0;
  virtual void put_TargetField2(TzrChamp* value) = 0;
  virtual bool get_IsAlwaysApplied() = 0;
  virtual void put_IsAlwaysApplied(bool value) = 0;
  virtual std::string get_DisplayText() = 0;
  virtual vantelo::automation::Ref get_Attribute1() = 0;
  virtual std::string get_Attribute2() = 0;
  virtual void put_Attribute2(const std::string& value) = 0;
};

// AuthorizedModelList: IAuthorizedModelList.
class AuthorizedModelListBase : public Wrapper {
 public:
  using Engine = TzrModeleAutoriseList;
  explicit AuthorizedModelListBase(EngineHandle engine) : Wrapper(kAuthorizedModelListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
};

// AuthorizedModel: IAuthorizedModel.
class AuthorizedModelBase : public Wrapper {
 public:
  using Engine = TzrModeleAutorise;
  explicit AuthorizedModelBase(EngineHandle engine) : Wrapper(kAuthorizedModelClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_DistributedDirectory() = 0;
  virtual void put_DistributedDirectory(TzrDossierDiffuse* value) = 0;
  virtual vantelo::automation::Ref get_Model() = 0;
  virtual void put_Model(TzrModele* value) = 0;
  virtual vantelo::automation::Ref get_ExcludedFieldList() = 0;
  virtual void ExcludeField(TzrChampBI* Field) = 0;
  virtual void IncludeField(TzrChampBI* Field) = 0;
};

// TextModel: ITextModel.
class TextModelBase : public Wrapper {
 public:
  using Engine = TzrModeleTexte;
  explicit TextModelBase(EngineHandle engine) : Wrapper(kTextModelClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_TableList() = 0;
  virtual std::string get_fullName() = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_JoinList() = 0;
  virtual vantelo::automation::Ref get_FilterGroupWhere() = 0;
  virtual vantelo::automation::Ref get_FilterGroupHaving() = 0;
  virtual vantelo::automation::Ref get_FieldList() = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  virtual bool get_IsLoading() = 0;
  virtual void put_IsLoading(bool value) = 0;
  virtual bool get_IsCountLine() = 0;
  virtual void put_IsCountLine(bool value) = 0;
  virtual FrequencyType get_UpdateFrequency() = 0;
  virtual void put_UpdateFrequency(FrequencyType value) = 0;
  virtual DATE get_UpdateDate() = 0;
  virtual void put_UpdateDate(DATE value) = 0;
  virtual InsertionType get_InsertionType() = 0;
  virtual void put_InsertionType(InsertionType value) = 0;
  virtual bool get_IsTimeOut() = 0;
  virtual void put_IsTimeOut(bool value) = 0;
  virtual DATE get_TimeOut() = 0;
  virtual void put_TimeOut(DATE value) = 0;
  virtual bool get_IsSQLTableAutomaticallyNamed() = 0;
  virtual void put_IsSQLTableAutomaticallyNamed(bool value) = 0;
  virtual std::string get_SQLTableName() = 0;
  virtual void put_SQLTableName(const std::string& value) = 0;
  virtual bool get_IsAutomaticSQLText() = 0;
  virtual void put_IsAutomaticSQLText(bool value) = 0;
  virtual std::string get_SQLText() = 0;
  virtual void put_SQLText(const std::string& value) = 0;
  virtual vantelo::automation::Ref AddTransformedField(const std::string& name, FieldType aFieldType, int32_t Size, const std::string& FormulaText, bool IsCalculatedByDB) = 0;
  virtual vantelo::automation::Ref AddTable(const std::string& tableName, const std::string& alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width) = 0;
  virtual vantelo::automation::Ref AddJoin(TzrChamp* Field1, TzrChamp* Field2, JoinType type, OperatorType joinOperator) = 0;
  virtual vantelo::automation::Ref AddGroupField(const std::string& name, TzrChampBI* parentGroup) = 0;
  virtual vantelo::automation::Ref AddFieldBI(TzrChamp* SourceField, TzrChampBI* parentGroup) = 0;
  virtual bool get_IsExcelModel() = 0;
  virtual bool get_IsTextModel() = 0;
  virtual bool get_IsConsoModel() = 0;
  virtual vantelo::automation::Ref get_AsExcelModel() = 0;
  virtual vantelo::automation::Ref get_AsTextModel() = 0;
  virtual vantelo::automation::Ref get_AsConsoModel() = 0;
  virtual ModelType get_type() = 0;
  virtual std::string get_folder() = 0;
  virtual vantelo::automation::Ref get_AsModel() = 0;
  virtual bool get_IsModified() = 0;
  virtual vantelo::automation::Ref get_QueryList() = 0;
  virtual vantelo::automation::Ref AddQuery(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_VirtualLinkList() = 0;
  virtual vantelo::automation::Ref AddVirtualLink(TzrChamp* Field1, TzrChamp* Field2) = 0;
  virtual vantelo::automation::Ref DuplicateTo(TzrConnexion* Connection, const std::string& folder) = 0;
  virtual bool MoveTo(TzrConnexion* Connection, const std::string& folder) = 0;
  virtual vantelo::automation::Ref get_SourceConnection() = 0;
  virtual bool get_DeleteLinesIsAutomaticSQLText() = 0;
  virtual void put_DeleteLinesIsAutomaticSQLText(bool value) = 0;
  virtual std::string get_DeleteLinesSQLText() = 0;
  virtual void put_DeleteLinesSQLText(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_DeleteLinesField() = 0;
  virtual void put_DeleteLinesField(TzrChampBI* value) = 0;
  virtual OperatorType get_DeleteLinesOperator() = 0;
  virtual void put_DeleteLinesOperator(OperatorType value) = 0;
  virtual vantelo::automation::Ref get_DeleteLinesValue1() = 0;
  virtual std::string get_DeleteLinesValue2() = 0;
  virtual void put_DeleteLinesValue2(const std::string& value) = 0;
  virtual std::string get_Translation(const std::string& id) = 0;
  virtual void put_Translation(const std::string& id, const std::string& value) = 0;
  virtual std::string get_DestinationPath() = 0;
  virtual void put_DestinationPath(const std::string& value) = 0;
  virtual bool get_IsCSVWithLabel() = 0;
  virtual void put_IsCSVWithLabel(bool value) = 0;
  virtual bool get_IsIncludeSourceModel() = 0;
  virtual void put_IsIncludeSourceModel(bool value) = 0;
  virtual int32_t get_CountMultipleRaws() = 0;
  virtual void put_CountMultipleRaws(int32_t value) = 0;
  virtual InsertionDestinationType get_InsertionDestination() = 0;
  virtual void put_InsertionDestination(InsertionDestinationType value) = 0;
  virtual vantelo::automation::Ref get_KeyInsertUpdate() = 0;
  virtual void put_KeyInsertUpdate(TzrChampBI* value) = 0;
  virtual std::string get_SourceFile() = 0;
  virtual void put_SourceFile(const std::string& value) = 0;
  virtual std::string get_FullSourceFile() = 0;
  virtual std::string get_Separator() = 0;
  virtual void put_Separator(const std::string& value) = 0;
  virtual int32_t get_FirstLine() = 0;
  virtual void put_FirstLine(int32_t value) = 0;
  virtual int32_t get_LabelLineNumber() = 0;
  virtual void put_LabelLineNumber(int32_t value) = 0;
  virtual bool get_IsAutomaticFieldUpdate() = 0;
  virtual void put_IsAutomaticFieldUpdate(bool value) = 0;
  virtual vantelo::automation::Ref CreateTable() = 0;
};

// ExcelModel: IExcelModel.
class ExcelModelBase : public Wrapper {
 public:
  using Engine = TzrModeleExcel;
  explicit ExcelModelBase(EngineHandle engine) : Wrapper(kExcelModelClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_TableList() = 0;
  virtual std::string get_fullName() = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_JoinList() = 0;
  virtual vantelo::automation::Ref get_FilterGroupWhere() = 0;
  virtual vantelo::automation::Ref get_FilterGroupHaving() = 0;
  virtual vantelo::automation::Ref get_FieldList() = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  virtual bool get_IsLoading() = 0;
  virtual void put_IsLoading(bool value) = 0;
  virtual bool get_IsCountLine() = 0;
  virtual void put_IsCountLine(bool value) = 0;
  virtual FrequencyType get_UpdateFrequency() = 0;
  virtual void put_UpdateFrequency(FrequencyType value) = 0;
  virtual DATE get_UpdateDate() = 0;
  virtual void put_UpdateDate(DATE value) = 0;
  virtual InsertionType get_InsertionType() = 0;
  virtual void put_InsertionType(InsertionType value) = 0;
  virtual bool get_IsTimeOut() = 0;
  virtual void put_IsTimeOut(bool value) = 0;
  virtual DATE get_TimeOut() = 0;
  virtual void put_TimeOut(DATE value) = 0;
  virtual bool get_IsSQLTableAutomaticallyNamed() = 0;
  virtual void put_IsSQLTableAutomaticallyNamed(bool value) = 0;
  virtual std::string get_SQLTableName() = 0;
  virtual void put_SQLTableName(const std::string& value) = 0;
  virtual bool get_IsAutomaticSQLText() = 0;
  virtual void put_IsAutomaticSQLText(bool value) = 0;
  virtual std::string get_SQLText() = 0;
  virtual void put_SQLText(const std::string& value) = 0;
  virtual vantelo::automation::Ref AddTransformedField(const std::string& name, FieldType aFieldType, int32_t Size, const std::string& FormulaText, bool IsCalculatedByDB) = 0;
  virtual vantelo::automation::Ref AddTable(const std::string& tableName, const std::string& alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width) = 0;
  virtual vantelo::automation::Ref AddJoin(TzrChamp* Field1, TzrChamp* Field2, JoinType type, OperatorType joinOperator) = 0;
  virtual vantelo::automation::Ref AddGroupField(const std::string& name, TzrChampBI* parentGroup) = 0;
  virtual vantelo::automation::Ref AddFieldBI(TzrChamp* SourceField, TzrChampBI* parentGroup) = 0;
  virtual bool get_IsExcelModel() = 0;
  virtual bool get_IsTextModel() = 0;
  virtual bool get_IsConsoModel() = 0;
  virtual vantelo::automation::Ref get_AsExcelModel() = 0;
  virtual vantelo::automation::Ref get_AsTextModel() = 0;
  virtual vantelo::automation::Ref get_AsConsoModel() = 0;
  virtual ModelType get_type() = 0;
  virtual std::string get_folder() = 0;
  virtual vantelo::automation::Ref get_AsModel() = 0;
  virtual bool get_IsModified() = 0;
  virtual vantelo::automation::Ref get_QueryList() = 0;
  virtual vantelo::automation::Ref AddQuery(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_VirtualLinkList() = 0;
  virtual vantelo::automation::Ref AddVirtualLink(TzrChamp* Field1, TzrChamp* Field2) = 0;
  virtual vantelo::automation::Ref DuplicateTo(TzrConnexion* Connection, const std::string& folder) = 0;
  virtual bool MoveTo(TzrConnexion* Connection, const std::string& folder) = 0;
  virtual vantelo::automation::Ref get_SourceConnection() = 0;
  virtual bool get_DeleteLinesIsAutomaticSQLText() = 0;
  virtual void put_DeleteLinesIsAutomaticSQLText(bool value) = 0;
  virtual std::string get_DeleteLinesSQLText() = 0;
  virtual void put_DeleteLinesSQLText(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_DeleteLinesField() = 0;
  virtual void put_DeleteLinesField(TzrChampBI* value) = 0;
  virtual OperatorType get_DeleteLinesOperator() = 0;
  virtual void put_DeleteLinesOperator(OperatorType value) = 0;
  virtual vantelo::automation::Ref get_DeleteLinesValue1() = 0;
  virtual std::string get_DeleteLinesValue2() = 0;
  virtual void put_DeleteLinesValue2(const std::string& value) = 0;
  virtual std::string get_Translation(const std::string& id) = 0;
  virtual void put_Translation(const std::string& id, const std::string& value) = 0;
  virtual std::string get_DestinationPath() = 0;
  virtual void put_DestinationPath(const std::string& value) = 0;
  virtual bool get_IsCSVWithLabel() = 0;
  virtual void put_IsCSVWithLabel(bool value) = 0;
  virtual bool get_IsIncludeSourceModel() = 0;
  virtual void put_IsIncludeSourceModel(bool value) = 0;
  virtual int32_t get_CountMultipleRaws() = 0;
  virtual void put_CountMultipleRaws(int32_t value) = 0;
  virtual InsertionDestinationType get_InsertionDestination() = 0;
  virtual void put_InsertionDestination(InsertionDestinationType value) = 0;
  virtual vantelo::automation::Ref get_KeyInsertUpdate() = 0;
  virtual void put_KeyInsertUpdate(TzrChampBI* value) = 0;
  virtual std::string get_SourceFile() = 0;
  virtual void put_SourceFile(const std::string& value) = 0;
  virtual std::string get_FullSourceFile() = 0;
  virtual int32_t get_SheetNumber() = 0;
  virtual void put_SheetNumber(int32_t value) = 0;
  virtual std::string get_SheetName() = 0;
  virtual void put_SheetName(const std::string& value) = 0;
  virtual bool get_IsChoiceByNumber() = 0;
  virtual void put_IsChoiceByNumber(bool value) = 0;
  virtual int32_t get_FirstLine() = 0;
  virtual void put_FirstLine(int32_t value) = 0;
  virtual int32_t get_LabelLineNumber() = 0;
  virtual void put_LabelLineNumber(int32_t value) = 0;
  virtual bool get_IsAutomaticFieldUpdate() = 0;
  virtual void put_IsAutomaticFieldUpdate(bool value) = 0;
  virtual vantelo::automation::Ref CreateTable() = 0;
};

// TextList: ITextList.
class TextListBase : public Wrapper {
 public:
  using Engine = StringList;
  explicit TextListBase(EngineHandle engine) : Wrapper(kTextListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual void Add(const std::string& Value) = 0;
  virtual std::string get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  virtual void Delete(int32_t index) = 0;
  virtual bool get_Has(const std::string& Value) = 0;
  virtual std::string get_Value(const std::string& Key) = 0;
  virtual void put_Value(const std::string& Key, const std::string& value) = 0;
  virtual void Clear() = 0;
  virtual void SetValue(const std::string& Key, const std::string& Value) = 0;
};

// ProjectList: IProjectList.
class ProjectListBase : public Wrapper {
 public:
  using Engine = TzrProjetList;
  explicit ProjectListBase(EngineHandle engine) : Wrapper(kProjectListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual vantelo::automation::Ref AddNew() = 0;
  virtual void Save() = 0;
};

// Project: IProject.
class ProjectBase : public Wrapper {
 public:
  using Engine = TzrProjet;
  explicit ProjectBase(EngineHandle engine) : Wrapper(kProjectClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual void Load(bool WithSplash) = 0;
  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_ConnectionList() = 0;
  virtual vantelo::automation::Ref get_DW() = 0;
  virtual vantelo::automation::Ref get_UserList() = 0;
  virtual vantelo::automation::Ref get_DistributedDirectoryList() = 0;
  virtual std::string get_KernfoldPath() = 0;
  virtual void put_KernfoldPath(const std::string& value) = 0;
  virtual void Delete() = 0;
  virtual std::string get_NameAndKernfoldPath() = 0;
  virtual bool get_IsProjectMessenger() = 0;
  virtual vantelo::automation::Ref get_AsProjectMessenger() = 0;
  virtual bool get_IsProjectBuilder() = 0;
  virtual vantelo::automation::Ref get_AsProjectBuilder() = 0;
  virtual bool get_IsETL() = 0;
  virtual void put_IsETL(bool value) = 0;
  virtual bool LoadUserList() = 0;
  virtual bool get_IsProjectWeb() = 0;
  virtual vantelo::automation::Ref get_AsProjectWeb() = 0;
  virtual vantelo::automation::Ref get_LanguageList() = 0;
  virtual void SaveLanguageList() = 0;
  virtual vantelo::automation::Ref get_I18nEntity(I18nType i18n) = 0;
  virtual vantelo::automation::Ref get_Attributs() = 0;
  virtual void SaveProperties() = 0;
};

// ApplicationBuilder: IApplicationBuilder.
class ApplicationBuilderBase : public Wrapper {
 public:
  using Engine = void;
  explicit ApplicationBuilderBase(EngineHandle engine) : Wrapper(kApplicationBuilderClass, std::move(engine)) {}

  virtual std::string get_Version() = 0;
  virtual vantelo::automation::Ref get_ProjectList() = 0;
  virtual bool get_IsUsesExcel() = 0;
  virtual void put_IsUsesExcel(bool value) = 0;
  virtual vantelo::automation::Ref get_CurrentProject() = 0;
  virtual void put_CurrentProject(TzrProjetBuilder* value) = 0;
  virtual std::string get_Publisher() = 0;
  virtual vantelo::automation::Ref get_Preference() = 0;
  virtual bool get_IsExcelVisible() = 0;
  virtual void put_IsExcelVisible(bool value) = 0;
};

// ProjectBuilder: IProjectBuilder, IProject.
class ProjectBuilderBase : public Wrapper {
 public:
  using Engine = TzrProjetBuilder;
  explicit ProjectBuilderBase(EngineHandle engine) : Wrapper(kProjectBuilderClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual void Load(bool WithSplash) = 0;
  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_ConnectionList() = 0;
  virtual vantelo::automation::Ref get_DW() = 0;
  virtual vantelo::automation::Ref get_UserList() = 0;
  virtual vantelo::automation::Ref get_DistributedDirectoryList() = 0;
  virtual std::string get_KernfoldPath() = 0;
  virtual void put_KernfoldPath(const std::string& value) = 0;
  virtual void Delete() = 0;
  virtual std::string get_NameAndKernfoldPath() = 0;
  virtual bool get_IsProjectMessenger() = 0;
  virtual vantelo::automation::Ref get_AsProjectMessenger() = 0;
  virtual bool get_IsProjectBuilder() = 0;
  virtual vantelo::automation::Ref get_AsProjectBuilder() = 0;
  virtual bool get_IsETL() = 0;
  virtual void put_IsETL(bool value) = 0;
  virtual bool LoadUserList() = 0;
  virtual bool get_IsProjectWeb() = 0;
  virtual vantelo::automation::Ref get_AsProjectWeb() = 0;
  virtual vantelo::automation::Ref get_LanguageList() = 0;
  virtual void SaveLanguageList() = 0;
  virtual vantelo::automation::Ref get_I18nEntity(I18nType i18n) = 0;
  virtual vantelo::automation::Ref get_Attributs() = 0;
  virtual void SaveProperties() = 0;
  virtual vantelo::automation::Ref get_Report() = 0;
  virtual void LoadWithUser(bool WithSplash, TzrUtilisateur* User) = 0;
};

// FieldBIList: IFieldBIList.
class FieldBIListBase : public Wrapper {
 public:
  using Engine = TzrChampBIList;
  explicit FieldBIListBase(EngineHandle engine) : Wrapper(kFieldBIListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& name, bool ExcludeGroup) = 0;
  virtual vantelo::automation::Ref get_BySQLName(const std::string& SQLName) = 0;
};

// ApplicationMessenger: IApplicationMessenger.
class ApplicationMessengerBase : public Wrapper {
 public:
  using Engine = void;
  explicit ApplicationMessengerBase(EngineHandle engine) : Wrapper(kApplicationMessengerClass, std::move(engine)) {}

  virtual std::string get_Version() = 0;
  virtual vantelo::automation::Ref get_ProjectList() = 0;
  virtual vantelo::automation::Ref get_CurrentProject() = 0;
  virtual void put_CurrentProject(TzrProjetMessenger* value) = 0;
  virtual std::string get_Publisher() = 0;
};

// ProjectMessenger: IProjectMessenger, IProject.
class ProjectMessengerBase : public Wrapper {
 public:
  using Engine = TzrProjetMessenger;
  explicit ProjectMessengerBase(EngineHandle engine) : Wrapper(kProjectMessengerClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual void Load(bool WithSplash) = 0;
  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_ConnectionList() = 0;
  virtual vantelo::automation::Ref get_DW() = 0;
  virtual vantelo::automation::Ref get_UserList() = 0;
  virtual vantelo::automation::Ref get_DistributedDirectoryList() = 0;
  virtual std::string get_KernfoldPath() = 0;
  virtual void put_KernfoldPath(const std::string& value) = 0;
  virtual void Delete() = 0;
  virtual std::string get_NameAndKernfoldPath() = 0;
  virtual bool get_IsProjectMessenger() = 0;
  virtual vantelo::automation::Ref get_AsProjectMessenger() = 0;
  virtual bool get_IsProjectBuilder() = 0;
  virtual vantelo::automation::Ref get_AsProjectBuilder() = 0;
  virtual bool get_IsETL() = 0;
  virtual void put_IsETL(bool value) = 0;
  virtual bool LoadUserList() = 0;
  virtual bool get_IsProjectWeb() = 0;
  virtual vantelo::automation::Ref get_AsProjectWeb() = 0;
  virtual vantelo::automation::Ref get_LanguageList() = 0;
  virtual void SaveLanguageList() = 0;
  virtual vantelo::automation::Ref get_I18nEntity(I18nType i18n) = 0;
  virtual vantelo::automation::Ref get_Attributs() = 0;
  virtual void SaveProperties() = 0;
  virtual vantelo::automation::Ref get_DiffusionList() = 0;
  virtual std::string get_Sender() = 0;
  virtual void put_Sender(const std::string& value) = 0;
  virtual std::string get_SMTPServer() = 0;
  virtual void put_SMTPServer(const std::string& value) = 0;
  virtual void put_SMTPPassword(const std::string& value) = 0;
  virtual bool get_IsNeedAuthenticated() = 0;
  virtual void put_IsNeedAuthenticated(bool value) = 0;
  virtual void SaveOptions() = 0;
  virtual bool IsSMTPConnectionSucceded(std::string& Message) = 0;
  virtual std::string get_SMTPUser() = 0;
  virtual void put_SMTPUser(const std::string& value) = 0;
  virtual int32_t get_SMTPPort() = 0;
  virtual void put_SMTPPort(int32_t value) = 0;
  virtual void InitializePDF() = 0;
  virtual void FinalizePDF() = 0;
  virtual void GetEmailFromActiveDirectory() = 0;
  virtual void put_FTPPasswordCenter(const std::string& value) = 0;
  virtual std::string get_FTPFolderCenter() = 0;
  virtual void put_FTPFolderCenter(const std::string& value) = 0;
  virtual std::string get_FTPServerCenter() = 0;
  virtual void put_FTPServerCenter(const std::string& value) = 0;
  virtual std::string get_FTPUserCenter() = 0;
  virtual void put_FTPUserCenter(const std::string& value) = 0;
  virtual std::string get_LocalFolderCenter() = 0;
  virtual void put_LocalFolderCenter(const std::string& value) = 0;
  virtual AccessCenterType get_AccessCenter() = 0;
  virtual void put_AccessCenter(AccessCenterType value) = 0;
};

// Diffusion: IDiffusion.
class DiffusionBase : public Wrapper {
 public:
  using Engine = TzrDiffusion;
  explicit DiffusionBase(EngineHandle engine) : Wrapper(kDiffusionClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_SourceFile() = 0;
  virtual void put_SourceFile(const std::string& value) = 0;
  virtual FrequencyType get_UpdateFrequency() = 0;
  virtual void put_UpdateFrequency(FrequencyType value) = 0;
  virtual DATE get_UpdateDate() = 0;
  virtual void put_UpdateDate(DATE value) = 0;
  virtual bool get_HasWarning() = 0;
  virtual void put_HasWarning(bool value) = 0;
  virtual std::string get_DestinationFolder() = 0;
  virtual void put_DestinationFolder(const std::string& value) = 0;
  virtual std::string get_DestinationFile() = 0;
  virtual void put_DestinationFile(const std::string& value) = 0;
  virtual bool get_IsExcel() = 0;
  virtual void put_IsExcel(bool value) = 0;
  virtual bool get_IsHTML() = 0;
  virtual void put_IsHTML(bool value) = 0;
  virtual bool get_IsPDF() = 0;
  virtual void put_IsPDF(bool value) = 0;
  virtual bool get_IsLocalNetwork() = 0;
  virtual void put_IsLocalNetwork(bool value) = 0;
  virtual bool get_IsEmail() = 0;
  virtual void put_IsEmail(bool value) = 0;
  virtual vantelo::automation::Ref get_RecipientList() = 0;
  virtual std::string get_EmailSubject() = 0;
  virtual void put_EmailSubject(const std::string& value) = 0;
  virtual std::string get_EmailBody() = 0;
  virtual void put_EmailBody(const std::string& value) = 0;
  virtual bool get_IsFTP() = 0;
  virtual void put_IsFTP(bool value) = 0;
  virtual bool get_IsExecutable() = 0;
  virtual std::string get_WarningSheet() = 0;
  virtual void put_WarningSheet(const std::string& value) = 0;
  virtual std::string get_WarningCell() = 0;
  virtual void put_WarningCell(const std::string& value) = 0;
  virtual std::string get_FTPServer() = 0;
  virtual void put_FTPServer(const std::string& value) = 0;
  virtual std::string get_FTPUser() = 0;
  virtual void put_FTPUser(const std::string& value) = 0;
  virtual void put_FTPPassword(const std::string& value) = 0;
  virtual std::string get_FTPFolder() = 0;
  virtual void put_FTPFolder(const std::string& value) = 0;
  virtual std::string get_FTPFile() = 0;
  virtual void put_FTPFile(const std::string& value) = 0;
  virtual void Execute() = 0;
  virtual void Delete() = 0;
  virtual void Save() = 0;
  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual void AddRecipient(TzrUtilisateur* User) = 0;
  virtual void RemoveRecipient(TzrUtilisateur* User) = 0;
  virtual bool get_IsCSV() = 0;
  virtual void put_IsCSV(bool value) = 0;
  virtual bool get_IsExcelWithoutData() = 0;
  virtual void put_IsExcelWithoutData(bool value) = 0;
  virtual bool get_IsCenter() = 0;
  virtual void put_IsCenter(bool value) = 0;
  virtual bool get_IsMHT() = 0;
  virtual void put_IsMHT(bool value) = 0;
  virtual std::string get_Owner() = 0;
  virtual void put_Owner(const std::string& value) = 0;
  virtual std::string get_folder() = 0;
  virtual void put_folder(const std::string& value) = 0;
  virtual FileFTPTransferType get_FileFTPTransferType() = 0;
  virtual void put_FileFTPTransferType(FileFTPTransferType value) = 0;
  virtual bool get_IsAttached() = 0;
  virtual void put_IsAttached(bool value) = 0;
  virtual int32_t get_FTPPort() = 0;
  virtual void put_FTPPort(int32_t value) = 0;
};

// DiffusionList: IDiffusionList.
class DiffusionListBase : public Wrapper {
 public:
  using Engine = TzrDiffusionList;
  explicit DiffusionListBase(EngineHandle engine) : Wrapper(kDiffusionListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref AddNew(const std::string& name) = 0;
};

// ConsoModel: IConsoModel.
class ConsoModelBase : public Wrapper {
 public:
  using Engine = TzrModeleConso;
  explicit ConsoModelBase(EngineHandle engine) : Wrapper(kConsoModelClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_TableList() = 0;
  virtual std::string get_fullName() = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_JoinList() = 0;
  virtual vantelo::automation::Ref get_FilterGroupWhere() = 0;
  virtual vantelo::automation::Ref get_FilterGroupHaving() = 0;
  virtual vantelo::automation::Ref get_FieldList() = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  virtual bool get_IsLoading() = 0;
  virtual void put_IsLoading(bool value) = 0;
  virtual bool get_IsCountLine() = 0;
  virtual void put_IsCountLine(bool value) = 0;
  virtual FrequencyType get_UpdateFrequency() = 0;
  virtual void put_UpdateFrequency(FrequencyType value) = 0;
  virtual DATE get_UpdateDate() = 0;
  virtual void put_UpdateDate(DATE value) = 0;
  virtual InsertionType get_InsertionType() = 0;
  virtual void put_InsertionType(InsertionType value) = 0;
  virtual bool get_IsTimeOut() = 0;
  virtual void put_IsTimeOut(bool value) = 0;
  virtual DATE get_TimeOut() = 0;
  virtual void put_TimeOut(DATE value) = 0;
  virtual bool get_IsSQLTableAutomaticallyNamed() = 0;
  virtual void put_IsSQLTableAutomaticallyNamed(bool value) = 0;
  virtual std::string get_SQLTableName() = 0;
  virtual void put_SQLTableName(const std::string& value) = 0;
  virtual bool get_IsAutomaticSQLText() = 0;
  virtual void put_IsAutomaticSQLText(bool value) = 0;
  virtual std::string get_SQLText() = 0;
  virtual void put_SQLText(const std::string& value) = 0;
  virtual vantelo::automation::Ref AddTransformedField(const std::string& name, FieldType aFieldType, int32_t Size, const std::string& FormulaText, bool IsCalculatedByDB) = 0;
  virtual vantelo::automation::Ref AddTable(const std::string& tableName, const std::string& alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width) = 0;
  virtual vantelo::automation::Ref AddJoin(TzrChamp* Field1, TzrChamp* Field2, JoinType type, OperatorType joinOperator) = 0;
  virtual vantelo::automation::Ref AddGroupField(const std::string& name, TzrChampBI* parentGroup) = 0;
  virtual vantelo::automation::Ref AddFieldBI(TzrChamp* SourceField, TzrChampBI* parentGroup) = 0;
  virtual bool get_IsExcelModel() = 0;
  virtual bool get_IsTextModel() = 0;
  virtual bool get_IsConsoModel() = 0;
  virtual vantelo::automation::Ref get_AsExcelModel() = 0;
  virtual vantelo::automation::Ref get_AsTextModel() = 0;
  virtual vantelo::automation::Ref get_AsConsoModel() = 0;
  virtual ModelType get_type() = 0;
  virtual std::string get_folder() = 0;
  virtual vantelo::automation::Ref get_AsModel() = 0;
  virtual bool get_IsModified() = 0;
  virtual vantelo::automation::Ref get_QueryList() = 0;
  virtual vantelo::automation::Ref AddQuery(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_VirtualLinkList() = 0;
  virtual vantelo::automation::Ref AddVirtualLink(TzrChamp* Field1, TzrChamp* Field2) = 0;
  virtual vantelo::automation::Ref DuplicateTo(TzrConnexion* Connection, const std::string& folder) = 0;
  virtual bool MoveTo(TzrConnexion* Connection, const std::string& folder) = 0;
  virtual vantelo::automation::Ref get_SourceConnection() = 0;
  virtual bool get_DeleteLinesIsAutomaticSQLText() = 0;
  virtual void put_DeleteLinesIsAutomaticSQLText(bool value) = 0;
  virtual std::string get_DeleteLinesSQLText() = 0;
  virtual void put_DeleteLinesSQLText(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_DeleteLinesField() = 0;
  virtual void put_DeleteLinesField(TzrChampBI* value) = 0;
  virtual OperatorType get_DeleteLinesOperator() = 0;
  virtual void put_DeleteLinesOperator(OperatorType value) = 0;
  virtual vantelo::automation::Ref get_DeleteLinesValue1() = 0;
  virtual std::string get_DeleteLinesValue2() = 0;
  virtual void put_DeleteLinesValue2(const std::string& value) = 0;
  virtual std::string get_Translation(const std::string& id) = 0;
  virtual void put_Translation(const std::string& id, const std::string& value) = 0;
  virtual std::string get_DestinationPath() = 0;
  virtual void put_DestinationPath(const std::string& value) = 0;
  virtual bool get_IsCSVWithLabel() = 0;
  virtual void put_IsCSVWithLabel(bool value) = 0;
  virtual bool get_IsIncludeSourceModel() = 0;
  virtual void put_IsIncludeSourceModel(bool value) = 0;
  virtual int32_t get_CountMultipleRaws() = 0;
  virtual void put_CountMultipleRaws(int32_t value) = 0;
  virtual InsertionDestinationType get_InsertionDestination() = 0;
  virtual void put_InsertionDestination(InsertionDestinationType value) = 0;
  virtual vantelo::automation::Ref get_KeyInsertUpdate() = 0;
  virtual void put_KeyInsertUpdate(TzrChampBI* value) = 0;
};

// Query: IQuery.
class QueryBase : public Wrapper {
 public:
  using Engine = TzrRequete;
  explicit QueryBase(EngineHandle engine) : Wrapper(kQueryClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_TableList() = 0;
  virtual void AddTable(TzrTable* aTable) = 0;
  virtual void RemoveTable(TzrTable* aTable) = 0;
  virtual void Delete() = 0;
};

// QueryList: IQueryList.
class QueryListBase : public Wrapper {
 public:
  using Engine = TzrRequeteList;
  explicit QueryListBase(EngineHandle engine) : Wrapper(kQueryListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
};

// VirtualLink: IVirtualLink.
class VirtualLinkBase : public Wrapper {
 public:
  using Engine = TzrJointure;
  explicit VirtualLinkBase(EngineHandle engine) : Wrapper(kVirtualLinkClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_Table1() = 0;
  virtual vantelo::automation::Ref get_Table2() = 0;
  virtual vantelo::automation::Ref get_Field1() = 0;
  virtual void put_Field1(TzrChamp* value) = 0;
  virtual vantelo::automation::Ref get_Field2() = 0;
  virtual void put_Field2(TzrChamp* value) = 0;
  virtual void Delete() = 0;
};

// VirtualLinkList: IVirtualLinkList.
class VirtualLinkListBase : public Wrapper {
 public:
  using Engine = TzrLienVirtuelList;
  explicit VirtualLinkListBase(EngineHandle engine) : Wrapper(kVirtualLinkListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
};

// FilterReport: IFilterReport, IFilter.
class FilterReportBase : public Wrapper {
 public:
  using Engine = TzrFiltreReport;
  explicit FilterReportBase(EngineHandle engine) : Wrapper(kFilterReportClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual bool get_IsNot() = 0;
  virtual void put_IsNot(bool value) = 0;
  virtual void Delete() = 0;
  virtual bool get_IsGroup() = 0;
  virtual vantelo::automation::Ref get_AsFilter() = 0;
  virtual bool get_IsFilter() = 0;
  virtual vantelo::automation::Ref get_AsGroup() = 0;
  virtual bool get_IsFilterReport() = 0;
  virtual vantelo::automation::Ref get_AsFilterReport() = 0;
  virtual OperatorType get_FilterOperator() = 0;
  virtual void put_FilterOperator(OperatorType value) = 0;
  virtual vantelo::automation::Ref get_Field() = 0;
  virtual void put_Field(TzrChamp* value) = 0;
  virtual std::string get_Value2() = 0;
  virtual void put_Value2(const std::string& value) = 0;
  virtual bool get_IsActive() = 0;
  virtual void put_IsActive(bool value) = 0;
  virtual vantelo::automation::Ref get_Value1() = 0;
  virtual std::string get_SQLText() = 0;
  virtual void put_SQLText(const std::string& value) = 0;
  virtual bool get_IsAutomaticSQLText() = 0;
  virtual void put_IsAutomaticSQLText(bool value) = 0;
  virtual vantelo::automation::Ref get_SourceModel() = 0;
  virtual FilterType get_type() = 0;
  virtual void put_type(FilterType value) = 0;
  virtual vantelo::automation::Ref get_TargetField1() = 0;
  virtual void put_TargetField1(TzrChamp* value) = 0;
  virtual vantelo::automation::Ref get_TargetField2() = 0;
  virtual void put_TargetField2(TzrChamp* value) = 0;
  virtual bool get_IsAlwaysApplied() = 0;
  virtual void put_IsAlwaysApplied(bool value) = 0;
  virtual std::string get_DisplayText() = 0;
  virtual vantelo::automation::Ref get_Attribute1() = 0;
  virtual std::string get_Attribute2() = 0;
  virtual void put_Attribute2(const std::string& value) = 0;
  virtual bool get_IsNew() = 0;
  virtual void put_IsNew(bool value) = 0;
  virtual std::string get_Label() = 0;
  virtual void put_Label(const std::string& value) = 0;
  virtual bool get_IsDisplayed() = 0;
  virtual void put_IsDisplayed(bool value) = 0;
  virtual std::string get_List1() = 0;
  virtual void put_List1(const std::string& value) = 0;
  virtual std::string get_List2() = 0;
  virtual void put_List2(const std::string& value) = 0;
  virtual std::string get_Prompt() = 0;
  virtual void put_Prompt(const std::string& value) = 0;
  virtual bool get_IsAll() = 0;
  virtual void put_IsAll(bool value) = 0;
  virtual std::string get_DefaultValue1() = 0;
  virtual void put_DefaultValue1(const std::string& value) = 0;
  virtual std::string get_DefaultValue2() = 0;
  virtual void put_DefaultValue2(const std::string& value) = 0;
  virtual std::string get_Area1() = 0;
  virtual void put_Area1(const std::string& value) = 0;
  virtual std::string get_Area2() = 0;
  virtual void put_Area2(const std::string& value) = 0;
};

// ApplicationIntake: IApplicationIntake.
class ApplicationIntakeBase : public Wrapper {
 public:
  using Engine = void;
  explicit ApplicationIntakeBase(EngineHandle engine) : Wrapper(kApplicationIntakeClass, std::move(engine)) {}

  virtual std::string get_Version() = 0;
  virtual vantelo::automation::Ref get_ProjectList() = 0;
  virtual std::string get_Publisher() = 0;
};

// PreferenceData: IPreferenceData.
class PreferenceDataBase : public Wrapper {
 public:
  using Engine = TzrPreferenceData;
  explicit PreferenceDataBase(EngineHandle engine) : Wrapper(kPreferenceDataClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual bool get_IsDisplayFieldToolTip() = 0;
  virtual void put_IsDisplayFieldToolTip(bool value) = 0;
  virtual bool get_IsAllowModifyField() = 0;
  virtual void put_IsAllowModifyField(bool value) = 0;
  virtual bool get_IsDeleteInRecycleBin() = 0;
  virtual void put_IsDeleteInRecycleBin(bool value) = 0;
  virtual bool get_IsTargetTreeOpen() = 0;
  virtual void put_IsTargetTreeOpen(bool value) = 0;
  virtual bool get_IsAskForDelete() = 0;
  virtual void put_IsAskForDelete(bool value) = 0;
  virtual bool get_IsAutoRefreshFileModel() = 0;
  virtual void put_IsAutoRefreshFileModel(bool value) = 0;
  virtual bool get_IsKeepSQLName() = 0;
  virtual void put_IsKeepSQLName(bool value) = 0;
  virtual bool get_IsTakeAccountFormerFilter() = 0;
  virtual void put_IsTakeAccountFormerFilter(bool value) = 0;
  virtual ViewType get_ViewMode() = 0;
  virtual void put_ViewMode(ViewType value) = 0;
  virtual DeleteTableModelType get_DeleteTableModel() = 0;
  virtual void put_DeleteTableModel(DeleteTableModelType value) = 0;
};

// PreferenceBuilder: IPreferenceBuilder.
class PreferenceBuilderBase : public Wrapper {
 public:
  using Engine = TzrPreferenceBuilder;
  explicit PreferenceBuilderBase(EngineHandle engine) : Wrapper(kPreferenceBuilderClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual LoadModeType get_LoadMode() = 0;
  virtual void put_LoadMode(LoadModeType value) = 0;
  virtual bool get_IsBackup() = 0;
  virtual void put_IsBackup(bool value) = 0;
  virtual bool get_IsBackupWithWarningMessage() = 0;
  virtual void put_IsBackupWithWarningMessage(bool value) = 0;
  virtual bool get_IsConfirmDeletion() = 0;
  virtual void put_IsConfirmDeletion(bool value) = 0;
  virtual bool get_IsDoubleClickDelete() = 0;
  virtual void put_IsDoubleClickDelete(bool value) = 0;
  virtual bool get_IsPromptRecoverParam() = 0;
  virtual void put_IsPromptRecoverParam(bool value) = 0;
  virtual bool get_IsTakeAccountFormerFilter() = 0;
  virtual void put_IsTakeAccountFormerFilter(bool value) = 0;
  virtual bool get_IsDisplayAllFieldsInZoom() = 0;
  virtual void put_IsDisplayAllFieldsInZoom(bool value) = 0;
  virtual bool get_IsDisplayReportNotBelongToProject() = 0;
  virtual void put_IsDisplayReportNotBelongToProject(bool value) = 0;
};

// ApplicationWeb: IApplicationWeb.
class ApplicationWebBase : public Wrapper {
 public:
  using Engine = void;
  explicit ApplicationWebBase(EngineHandle engine) : Wrapper(kApplicationWebClass, std::move(engine)) {}

  virtual std::string get_Version() = 0;
  virtual std::string get_Publisher() = 0;
  virtual vantelo::automation::Ref AddProject(const std::string& name, const std::string& kernfold) = 0;
  virtual void Journal(const std::string& texte) = 0;
};

// Reporting: IReporting.
class ReportingBase : public Wrapper {
 public:
  using Engine = TzrReporting;
  explicit ReportingBase(EngineHandle engine) : Wrapper(kReportingClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_PageHeader() = 0;
  virtual vantelo::automation::Ref get_PageList() = 0;
  virtual vantelo::automation::Ref get_RecipientList() = 0;
  virtual bool get_IsStartPublication() = 0;
  virtual void put_IsStartPublication(bool value) = 0;
  virtual bool get_IsEndPublication() = 0;
  virtual void put_IsEndPublication(bool value) = 0;
  virtual DATE get_StartDatePublication() = 0;
  virtual void put_StartDatePublication(DATE value) = 0;
  virtual DATE get_EndDatePublication() = 0;
  virtual void put_EndDatePublication(DATE value) = 0;
  virtual std::string get_name() = 0;
  virtual vantelo::automation::Ref get_ReportByName(const std::string& name) = 0;
  virtual vantelo::automation::Ref SortedReportList() = 0;
  virtual bool get_IsWithoutHeader() = 0;
  virtual void put_IsWithoutHeader(bool value) = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  virtual std::string get_DescriptionHTML() = 0;
  virtual std::string get_LoadError() = 0;
  virtual bool get_IsHideTab() = 0;
  virtual void put_IsHideTab(bool value) = 0;
  virtual void Save() = 0;
  virtual void Delete() = 0;
  virtual void RemoveRecipient(TzrUtilisateur* User) = 0;
  virtual void AddRecipient(TzrUtilisateur* User) = 0;
  virtual vantelo::automation::Ref AddNewPage(const std::string& name) = 0;
  virtual std::string get_folder() = 0;
  virtual void put_folder(const std::string& value) = 0;
  virtual std::string get_Owner() = 0;
  virtual void put_Owner(const std::string& value) = 0;
};

// Page: IPage.
class PageBase : public Wrapper {
 public:
  using Engine = TzrPage;
  explicit PageBase(EngineHandle engine) : Wrapper(kPageClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ReportList() = 0;
  virtual int32_t get_CountRow() = 0;
  virtual void put_CountRow(int32_t value) = 0;
  virtual int32_t get_CountColumn() = 0;
  virtual void put_CountColumn(int32_t value) = 0;
  virtual vantelo::automation::Ref get_MergeList() = 0;
  virtual std::string get_name() = 0;
  virtual vantelo::automation::Ref get_SizeRowList() = 0;
  virtual vantelo::automation::Ref AddNewMerge(int32_t FirstRow, int32_t FirstColumn, int32_t LastRow, int32_t LastColumn) = 0;
  virtual vantelo::automation::Ref AddNewReport(int32_t Row, int32_t Column) = 0;
};

// ProjectWeb: IProjectWeb, IProjectBuilder.
class ProjectWebBase : public Wrapper {
 public:
  using Engine = TzrProjetWeb;
  explicit ProjectWebBase(EngineHandle engine) : Wrapper(kProjectWebClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual void Load(bool WithSplash) = 0;
  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_ConnectionList() = 0;
  virtual vantelo::automation::Ref get_DW() = 0;
  virtual vantelo::automation::Ref get_UserList() = 0;
  virtual vantelo::automation::Ref get_DistributedDirectoryList() = 0;
  virtual std::string get_KernfoldPath() = 0;
  virtual void put_KernfoldPath(const std::string& value) = 0;
  virtual void Delete() = 0;
  virtual std::string get_NameAndKernfoldPath() = 0;
  virtual bool get_IsProjectMessenger() = 0;
  virtual vantelo::automation::Ref get_AsProjectMessenger() = 0;
  virtual bool get_IsProjectBuilder() = 0;
  virtual vantelo::automation::Ref get_AsProjectBuilder() = 0;
  virtual bool get_IsETL() = 0;
  virtual void put_IsETL(bool value) = 0;
  virtual bool LoadUserList() = 0;
  virtual bool get_IsProjectWeb() = 0;
  virtual vantelo::automation::Ref get_AsProjectWeb() = 0;
  virtual vantelo::automation::Ref get_LanguageList() = 0;
  virtual void SaveLanguageList() = 0;
  virtual vantelo::automation::Ref get_I18nEntity(I18nType i18n) = 0;
  virtual vantelo::automation::Ref get_Attributs() = 0;
  virtual void SaveProperties() = 0;
  virtual vantelo::automation::Ref get_Report() = 0;
  virtual void LoadWithUser(bool WithSplash, TzrUtilisateur* User) = 0;
  virtual vantelo::automation::Ref get_ReportingList() = 0;
  virtual vantelo::automation::Ref get_ReportingListWithUser(const std::string& User) = 0;
  virtual void LoadReportingListWithUser(const std::string& UserName) = 0;
  virtual void LoadWithUserAsync(bool WithSplash, TzrUtilisateur* User) = 0;
  virtual bool get_IsLoadWithUserAsyncBusy() = 0;
  virtual bool get_IsLoadWithUserAsyncError() = 0;
  virtual std::string get_LoadWithUserAsyncErrorMessage() = 0;
  virtual void LoadReportingListWithUserAsync(const std::string& UserName) = 0;
  virtual bool get_IsLoadReportingListWithUserAsyncBusy() = 0;
  virtual bool get_IsLoadReportingListWithUserAsyncError() = 0;
  virtual std::string get_LoadReportingListWithUserErrorMessage() = 0;
};

// PageList: IPageList.
class PageListBase : public Wrapper {
 public:
  using Engine = TzrPageList;
  explicit PageListBase(EngineHandle engine) : Wrapper(kPageListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
};

// ReportingList: IReportingList.
class ReportingListBase : public Wrapper {
 public:
  using Engine = TzrReportingList;
  explicit ReportingListBase(EngineHandle engine) : Wrapper(kReportingListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual std::string get_NameByIndex(int32_t index) = 0;
  virtual std::string get_DescriptionHTMLByIndex(int32_t index) = 0;
  virtual std::string get_LoadErrorByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref AddNew(const std::string& name) = 0;
};

// Language: ILanguage.
class LanguageBase : public Wrapper {
 public:
  using Engine = TzrLangue;
  explicit LanguageBase(EngineHandle engine) : Wrapper(kLanguageClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_id() = 0;
  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
};

// LanguageList: ILanguageList.
class LanguageListBase : public Wrapper {
 public:
  using Engine = TzrLangueList;
  explicit LanguageListBase(EngineHandle engine) : Wrapper(kLanguageListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByID(const std::string& id) = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref AddNew(const std::string& id, const std::string& name) = 0;
};

// I18nEntity: II18nEntity.
class I18nEntityBase : public Wrapper {
 public:
  using Engine = TzrComponent;
  explicit I18nEntityBase(EngineHandle engine) : Wrapper(kI18nEntityClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

};

// FieldConso: IFieldConso, IFieldBI.
class FieldConsoBase : public Wrapper {
 public:
  using Engine = TzrChampConso;
  explicit FieldConsoBase(EngineHandle engine) : Wrapper(kFieldConsoClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual FieldType get_FieldType() = 0;
  virtual void put_FieldType(FieldType value) = 0;
  virtual int32_t get_Size() = 0;
  virtual void put_Size(int32_t value) = 0;
  virtual std::string get_SQLName() = 0;
  virtual void put_SQLName(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_SourceTable() = 0;
  virtual vantelo::automation::Ref get_ValueList() = 0;
  virtual bool RefreshValueList(std::string& errorMessage) = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_SourceModel() = 0;
  virtual std::string get_AliasSQL() = 0;
  virtual bool get_IsFieldConso() = 0;
  virtual vantelo::automation::Ref get_AsFieldConso() = 0;
  virtual std::string get_Formula() = 0;
  virtual void put_Formula(const std::string& value) = 0;
  virtual AggregationType get_Aggregation() = 0;
  virtual void put_Aggregation(AggregationType value) = 0;
  virtual SortType get_Sort() = 0;
  virtual void put_Sort(SortType value) = 0;
  virtual bool get_IsIndex() = 0;
  virtual void put_IsIndex(bool value) = 0;
  virtual bool get_IsVisible() = 0;
  virtual void put_IsVisible(bool value) = 0;
  virtual bool get_IsSQLNameCustomized() = 0;
  virtual void put_IsSQLNameCustomized(bool value) = 0;
  virtual vantelo::automation::Ref get_parentGroup() = 0;
  virtual void put_parentGroup(TzrChampBI* value) = 0;
  virtual bool get_IsCalculatedByDB() = 0;
  virtual void put_IsCalculatedByDB(bool value) = 0;
  virtual QualificationType get_Qualification() = 0;
  virtual void put_Qualification(QualificationType value) = 0;
  virtual bool get_IsGroup() = 0;
  virtual vantelo::automation::Ref get_AsField() = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_SourceField() = 0;
  virtual vantelo::automation::Ref GetSourceFieldList() = 0;
  virtual FormulaAggregationType get_FormulaAggregation() = 0;
  virtual void put_FormulaAggregation(FormulaAggregationType value) = 0;
  virtual bool get_IsTotalCalculatedFromFormula() = 0;
  virtual void put_IsTotalCalculatedFromFormula(bool value) = 0;
  virtual std::string get_NumberFormat() = 0;
  virtual void put_NumberFormat(const std::string& value) = 0;
  virtual std::string get_DisplayFormat() = 0;
  virtual void put_DisplayFormat(const std::string& value) = 0;
  virtual std::string get_Translation(const std::string& id) = 0;
  virtual void put_Translation(const std::string& id, const std::string& value) = 0;
  virtual bool get_IsPrimaryKey() = 0;
  virtual void put_IsPrimaryKey(bool value) = 0;
  virtual void AddSourceField(TzrChamp* SourceField) = 0;
  virtual void RemoveSourceField(TzrChamp* SourceField) = 0;
};

// Size: ISize.
class SizeBase : public Wrapper {
 public:
  using Engine = TzrTaille;
  explicit SizeBase(EngineHandle engine) : Wrapper(kSizeClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Size() = 0;
  virtual void put_Size(int32_t value) = 0;
};

// SizeList: ISizeList.
class SizeListBase : public Wrapper {
 public:
  using Engine = TzrTailleList;
  explicit SizeListBase(EngineHandle engine) : Wrapper(kSizeListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  virtual int32_t get_SizeByIndex(int32_t index) = 0;
};

// ETL: IETL.
class ETLBase : public Wrapper {
 public:
  using Engine = void;
  explicit ETLBase(EngineHandle engine) : Wrapper(kETLClass, std::move(engine)) {}

  virtual bool Execute(TzrModele* Model) = 0;
};

}  // namespace vantelo::automation::vantelo_classes
