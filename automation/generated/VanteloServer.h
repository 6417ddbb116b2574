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
#include "model/formula/AssistantTransfo.h"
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
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/FormatCellule.h"
#include "report/definition/Palette.h"
#include "report/definition/Report.h"
#include "report/engine/CreerReport.h"
#include "report/engine/TableauSimple.h"
#include "web/Page.h"
#include "web/ProjetWeb.h"
#include "web/Reporting.h"

namespace vantelo::automation::vantelo_classes {

// SQLSyntax with UTF-8 texts.
struct SQLSyntaxValue {
  // The struct is an aggregate of 19 strings, each empty until set. Positional initialization
  // follows this order, so moving a member silently changes what an initializer fills: {a, b, c}
  // puts a in LeftTextDelimiter, b in RightTextDelimiter and c in LeftDateDelimiter.
  std::string LeftTextDelimiter;
  std::string RightTextDelimiter;
  std::string LeftDateDelimiter;
  std::string RightDateDelimiter;
  // The separator stands before the format here, while ConnectionBase declares the format
  // accessors first. Pair members and accessors by name, never by position: both are strings, so a
  // swap compiles.
  std::string DateSeparator;
  std::string DateFormat;
  std::string LeftNumericDelimiter;
  std::string RightNumericDelimiter;
  std::string LeftBooleanDelimiter;
  std::string RightBooleanDelimiter;
  // The two halves are separate because an opening and a closing quote can differ: one SQL dialect
  // writes [Orders], with unlike halves, another "Orders", with equal ones. Code that quotes a
  // name has to use both members.
  std::string LeftTableDelimiter;
  std::string RightTableDelimiter;
  std::string LeftFieldDelimiter;
  std::string RightFieldDelimiter;
  // The three join texts are free strings, not an enumeration, so nothing in this type checks that
  // they suit the database of the connection that carries them.
  std::string LeftOuterJoin;
  std::string RightOuterJoin;
  std::string FullOuterJoin;
  // The drop text comes before the create text. An initializer written in the order create, then
  // drop compiles and exchanges the two.
  std::string DropTableParameter;
  std::string CreateTableParameter;
};

// The record of every class, by name; null for a name the library does not have.
const ClassRecord* FindClass(std::string_view name);
// A wrapper of a class not built yet: every member of it fails with E_NOTIMPL.
Ref MakeNotBuilt(const ClassRecord& record);

// The extern matters: a const object at namespace scope otherwise has internal linkage, so each
// source file would need a definition of its own. With it there is one record per class in the
// program, and a reference to it names the same object everywhere. A record whose definition is
// missing fails at link time, once some code uses it, such as an inline constructor below. The
// order of these declarations carries no meaning, as the constructors refer to the records by
// name.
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
// This is the record of a single field. The one for its list, kFieldBIListClass, stands apart from
// it further down, so search by name when adding or removing a related pair.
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
// Project, ProjectBuilder, ProjectMessenger and ProjectWeb have a record each. The wrapper's
// constructor fixes which one applies, so an engine object wrapped in the wrong class is presented
// with the wrong record.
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
// VirtualLinkBase and JoinBase wrap the same engine type, TzrJointure. The record handed to
// Wrapper is therefore what tells the two apart, not the type of the engine pointer.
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
// The underscore belongs to the class name, Record_, which gives kRecord_Class and Record_Base.
// Keep it when searching or when deriving from the base.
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
  // This shape repeats in the classes below: the constructor passes its own record and the moved
  // handle to Wrapper, and engine() casts what LiveEngine() returns. The static_cast does no check
  // at run time, so the handle must refer to an object of the class's Engine type; a handle to
  // another type compiles and leads to undefined behaviour. Call engine() anew in each member,
  // because a pointer kept between calls skips the test for an engine object that is gone.
  explicit ConnectionListBase(EngineHandle engine) : Wrapper(kConnectionListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  // The index is signed, here and in the other list classes, so a negative number from a caller
  // reaches the implementation and has to be handled there along with one past the end.
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  virtual void SaveModelList() = 0;
  // The second argument is taken at creation, and ConnectionBase has a getter but no setter for
  // IsFileConnection. Through these two interfaces the kind of a connection is thus chosen here
  // and not changed later.
  virtual vantelo::automation::Ref AddNew(const std::string& name, bool IsFileConnection) = 0;
  // Although it sits on the connection list, this lookup yields a model and not a connection. Its
  // key is the counterpart of the model's get_fullName, not of its get_name.
  virtual vantelo::automation::Ref get_ModelByFullName(const std::string& fullName) = 0;
  // Unlike AddNew, this takes neither a name nor a kind, so both have to come from somewhere other
  // than the arguments. ConnectionBase::EditProperties is the matching call for a connection that
  // already exists.
  virtual vantelo::automation::Ref AddNewAndEditProperties() = 0;
};

// Connection: IConnection.
class ConnectionBase : public Wrapper {
 public:
  using Engine = TzrConnexion;
  // Settings are written one property at a time, and Save is a separate call. An implementation
  // that needs several values together, such as host, user and driver, cannot assume that they
  // arrive in a given order.
  explicit ConnectionBase(EngineHandle engine) : Wrapper(kConnectionClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ModelList() = 0;
  virtual bool get_IsFileConnection() = 0;
  virtual bool get_IsDW() = 0;
  virtual void Delete() = 0;
  // The second parameter has the same name as its type. Inside an implementation that keeps this
  // name, ModelType means the argument, and the enumeration needs a qualified name or the enum
  // keyword in front. Renaming the parameter in the override avoids this and still overrides,
  // since parameter names are not part of the signature.
  virtual vantelo::automation::Ref AddModel(const std::string& name, ModelType ModelType) = 0;
  virtual std::string get_Database() = 0;
  virtual void put_Database(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_TableNameList() = 0;
  virtual void Save() = 0;
  virtual vantelo::automation::Ref get_VariableList() = 0;
  // The result comes back in two parts: the bool as return value and a text through the non-const
  // reference. Assign Message on each path, or the caller is left with whatever its string held
  // before.
  virtual bool get_IsSucceeded(std::string& Message) = 0;
  virtual std::string get_HostName() = 0;
  virtual void put_HostName(const std::string& value) = 0;
  virtual std::string get_User_Name() = 0;
  virtual void put_User_Name(const std::string& value) = 0;
  // The password is write-only through this interface: there is a setter and no getter. A caller
  // that copies the settings of one connection to another has to supply it again.
  virtual void put_Password(const std::string& value) = 0;
  virtual DriverType get_Driver() = 0;
  virtual void put_Driver(DriverType value) = 0;
  virtual std::string get_Params() = 0;
  virtual void put_Params(const std::string& value) = 0;
  // The whole set of 19 texts is returned by value. Changing a member of the result changes a copy
  // and has no effect on the connection until the value goes back through put_SQLSyntax.
  virtual SQLSyntaxValue get_SQLSyntax() = 0;
  // This takes all 19 texts at once, with no mark for members the caller left alone. To alter one,
  // read the current value, change the member and pass it back: a value built from scratch carries
  // empty strings in the other 18.
  virtual void put_SQLSyntax(const SQLSyntaxValue& value) = 0;
  // This takes no arguments and returns nothing, so a caller sees the defaults by reading
  // get_SQLSyntax or the single properties afterwards. The defaults of Params have their own call
  // and are not covered by the name of this one.
  virtual void InitializeDefaultSQLSyntax() = 0;
  virtual void InitializeDefaultParams() = 0;
  virtual bool get_IsFieldWithAlias() = 0;
  virtual void put_IsFieldWithAlias(bool value) = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  virtual void UpdateTableNameList() = 0;
  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  // Name and folder are both strings and stand side by side, so swapped arguments compile.
  // AddModel has no folder argument; the two calls are otherwise alike.
  virtual vantelo::automation::Ref AddModelDW(const std::string& name, const std::string& folder, ModelType ModelType) = 0;
  virtual bool get_IsNewComponentUniDAC() = 0;
  virtual void put_IsNewComponentUniDAC(bool value) = 0;
  virtual void EditProperties() = 0;
  // From here to put_RightOuterJoin each of the 19 members of SQLSyntaxValue has a property of its
  // own. The same setting can therefore be reached in two ways, and an implementation has to keep
  // them in step: after put_DateFormat, get_SQLSyntax().DateFormat must give the new text. A
  // member added to the struct needs a pair here too.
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
  // The outcome is a string here, whereas get_IsSucceeded gives a bool and a message. Do not use
  // this text as a truth value: a std::string does not convert to bool.
  virtual std::string Test() = 0;
};

// UserList: IUserList.
class UserListBase : public Wrapper {
 public:
  using Engine = TzrUtilisateurList;
  // This list has its own Save and the user class has none, so users are stored through the list
  // and not one by one.
  explicit UserListBase(EngineHandle engine) : Wrapper(kUserListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  virtual void Save() = 0;
  // This returns nothing, unlike AddNew in the other list classes, which hand back the new object.
  // A caller that needs the user has to fetch it, for example with get_ByName. The supervisor
  // arrives as an engine pointer, not as a wrapper, and Password and email are neighbouring
  // strings that are easy to swap.
  virtual void AddNew(const std::string& name, TzrUtilisateur* supervisor, const std::string& Password, const std::string& email) = 0;
  virtual vantelo::automation::Ref get_Admin() = 0;
  // The user is passed as the engine object, and the password as plain text for the length of the
  // call. UserBase::CheckPassword covers the same question for a user already at hand, so a change
  // in how passwords are compared concerns both.
  virtual bool IsPasswordValid(TzrUtilisateur* User, const std::string& Password) = 0;
};

// User: IUser.
class UserBase : public Wrapper {
 public:
  using Engine = TzrUtilisateur;
  // The rights further down are separate bool pairs. Nothing in this class ties them together or
  // to IsAdmin, so a rule such as one right implying another has to be kept by the implementation.
  explicit UserBase(EngineHandle engine) : Wrapper(kUserClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual std::string get_email() = 0;
  virtual void put_email(const std::string& value) = 0;
  // As with a connection, the password can be set but not read back. CheckPassword is the member
  // that tests one.
  virtual void put_Password(const std::string& value) = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_ancestor() = 0;
  virtual bool get_IsGroup() = 0;
  virtual void put_IsGroup(bool value) = 0;
  // Only a getter is declared, while IsGroup just above can be written as well. A user cannot be
  // turned into an administrator through this interface.
  virtual bool get_IsAdmin() = 0;
  virtual vantelo::automation::Ref get_AuthorizedModelList() = 0;
  virtual vantelo::automation::Ref get_FilterGroupWhere() = 0;
  virtual vantelo::automation::Ref get_FilterGroupHaving() = 0;
  // The model alone identifies what is excluded, whereas AddModel also takes a directory.
  // Excluding a model and adding it again therefore requires the caller to know which directory it
  // belonged to.
  virtual void ExcludeModel(TzrModele* Model) = 0;
  // Both objects arrive as raw engine pointers, so the implementation works on TzrModele and
  // TzrDossierDiffuse directly. The signature does not say who owns them or rule out null.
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
  // Object properties are asymmetric across these classes: the getter yields a Ref, a wrapper a
  // caller can hold, while the setter receives the bare engine pointer that was taken out of such
  // a wrapper.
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
  // Engine is void, so there is no typed engine() and a member cannot reach its data that way. The
  // handle is still passed on to Wrapper, which keeps construction the same for all classes.
  explicit ApplicationDataBase(EngineHandle engine) : Wrapper(kApplicationDataClass, std::move(engine)) {}

  virtual std::string get_Version() = 0;
  // This getter takes arguments, so it cannot be treated as a plain value that is read once and
  // kept: the result depends on both the word and the limit. The limit is signed and may arrive as
  // zero or negative.
  virtual std::string get_Syntax(const std::string& word, int32_t max) = 0;
  virtual vantelo::automation::Ref get_ProjectList() = 0;
  virtual vantelo::automation::Ref get_CurrentProject() = 0;
  // The parameter type differs between the application classes: TzrProjet here, TzrProjetBuilder
  // in ApplicationBuilderBase and TzrProjetMessenger in ApplicationMessengerBase. Code copied from
  // one to another does not compile until the type is changed.
  virtual void put_CurrentProject(TzrProjet* value) = 0;
  virtual std::string get_Publisher() = 0;
  virtual vantelo::automation::Ref get_Preference() = 0;
};

// ModelList: IModelList.
class ModelListBase : public Wrapper {
 public:
  using Engine = TzrModeleBaseList;
  // The list offers lookup and nothing to add with. Models are created through the connection, by
  // AddModel or AddModelDW, and removed by the model's own Delete.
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
  // The 80 members declared here occur again, in the same order, in TextModelBase, ExcelModelBase
  // and ConsoModelBase. Those classes derive straight from Wrapper and not from this one, so a
  // ModelBase pointer cannot hold them, and a change to a shared member has to be made in all
  // four.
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
  // DATE is the automation date, a double that counts days from 30 December 1899 with the time of
  // day as the fraction. So 2.25 is 1 January 1900 at 06:00. Zero is a valid date and not a sign
  // of an unset one.
  virtual DATE get_UpdateDate() = 0;
  virtual void put_UpdateDate(DATE value) = 0;
  virtual InsertionType get_InsertionType() = 0;
  virtual void put_InsertionType(InsertionType value) = 0;
  virtual bool get_IsTimeOut() = 0;
  virtual void put_IsTimeOut(bool value) = 0;
  // The time-out uses the same DATE type as a calendar date. Read as a time of day, the fraction
  // counts parts of 24 hours: 01:30 is 1.5 / 24 = 0.0625. It is not a number of seconds, and
  // IsTimeOut is a separate flag that this value does not set.
  virtual DATE get_TimeOut() = 0;
  virtual void put_TimeOut(DATE value) = 0;
  // The flag and the table name are set through two separate calls, so a caller may write the name
  // first or the flag first. An implementation has to give a sensible result in both orders.
  virtual bool get_IsSQLTableAutomaticallyNamed() = 0;
  virtual void put_IsSQLTableAutomaticallyNamed(bool value) = 0;
  virtual std::string get_SQLTableName() = 0;
  virtual void put_SQLTableName(const std::string& value) = 0;
  // The same split as for the table name applies to the SQL text: flag and text are separate
  // properties. Writing SQLText does not by itself clear the flag in this layer, so whatever link
  // exists has to be made in the implementation.
  virtual bool get_IsAutomaticSQLText() = 0;
  virtual void put_IsAutomaticSQLText(bool value) = 0;
  virtual std::string get_SQLText() = 0;
  virtual void put_SQLText(const std::string& value) = 0;
  // The argument order is name, type, size, formula, place of calculation. An integer passed for
  // the final bool compiles, with any non-zero value becoming true.
  virtual vantelo::automation::Ref AddTransformedField(const std::string& name, FieldType aFieldType, int32_t Size, const std::string& FormulaText, bool IsCalculatedByDB) = 0;
  // The position arguments run top, left, height, width, the vertical one first in each pair.
  // AddTable("orders", "o", 10, 20, 30, 40) means top 10, left 20, height 30 and width 40. The
  // table class lists the same properties as left, top, width, height, and with four int32_t
  // arguments in a row a mix-up goes unnoticed by the compiler.
  virtual vantelo::automation::Ref AddTable(const std::string& tableName, const std::string& alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width) = 0;
  // Both fields are TzrChamp pointers, so the compiler does not notice an exchange. For a join
  // type or operator that is not symmetric, their order changes the meaning: a left join of A to B
  // is not a left join of B to A.
  virtual vantelo::automation::Ref AddJoin(TzrChamp* Field1, TzrChamp* Field2, JoinType type, OperatorType joinOperator) = 0;
  virtual vantelo::automation::Ref AddGroupField(const std::string& name, TzrChampBI* parentGroup) = 0;
  // The two arguments have different engine types: a TzrChamp as the source and a TzrChampBI as
  // the group. This creates a field from an existing one, while AddTransformedField takes a
  // formula and AddGroupField takes only a name and a parent.
  virtual vantelo::automation::Ref AddFieldBI(TzrChamp* SourceField, TzrChampBI* parentGroup) = 0;
  // These three tests go with the three conversions after them. The wrappers of the model kinds
  // are unrelated C++ classes, so a cast between them is not possible; a caller tests the kind and
  // then asks for a Ref of the other class.
  virtual bool get_IsExcelModel() = 0;
  virtual bool get_IsTextModel() = 0;
  virtual bool get_IsConsoModel() = 0;
  virtual vantelo::automation::Ref get_AsExcelModel() = 0;
  virtual vantelo::automation::Ref get_AsTextModel() = 0;
  virtual vantelo::automation::Ref get_AsConsoModel() = 0;
  virtual ModelType get_type() = 0;
  virtual std::string get_folder() = 0;
  // The opposite direction of the conversions above: from any of the model kinds it yields the
  // general model wrapper. It is declared on this class too because the member list is the same in
  // all four.
  virtual vantelo::automation::Ref get_AsModel() = 0;
  virtual bool get_IsModified() = 0;
  virtual vantelo::automation::Ref get_QueryList() = 0;
  virtual vantelo::automation::Ref AddQuery(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_VirtualLinkList() = 0;
  virtual vantelo::automation::Ref AddVirtualLink(TzrChamp* Field1, TzrChamp* Field2) = 0;
  // A copy yields a new object and so returns a Ref, while MoveTo just below only reports success
  // as a bool. Ignoring that bool means ignoring a move that did not take place.
  virtual vantelo::automation::Ref DuplicateTo(TzrConnexion* Connection, const std::string& folder) = 0;
  virtual bool MoveTo(TzrConnexion* Connection, const std::string& folder) = 0;
  virtual vantelo::automation::Ref get_SourceConnection() = 0;
  // Flag and text for deleting lines repeat the pattern of IsAutomaticSQLText and SQLText but are
  // separate properties. Setting one flag does not set the other here.
  virtual bool get_DeleteLinesIsAutomaticSQLText() = 0;
  virtual void put_DeleteLinesIsAutomaticSQLText(bool value) = 0;
  virtual std::string get_DeleteLinesSQLText() = 0;
  virtual void put_DeleteLinesSQLText(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_DeleteLinesField() = 0;
  virtual void put_DeleteLinesField(TzrChampBI* value) = 0;
  virtual OperatorType get_DeleteLinesOperator() = 0;
  virtual void put_DeleteLinesOperator(OperatorType value) = 0;
  // The first value is an object with no setter, the second a plain string with one. A caller
  // changes the first, if at all, through the object it gets back, and the second by assignment.
  virtual vantelo::automation::Ref get_DeleteLinesValue1() = 0;
  virtual std::string get_DeleteLinesValue2() = 0;
  virtual void put_DeleteLinesValue2(const std::string& value) = 0;
  // A property with an index: the id selects the translation, and the setter takes the id first
  // and the text second. Both are strings, so exchanged arguments compile and store the wrong
  // entry.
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
  // This is a different enumeration from that of InsertionType above: one property describes how,
  // the other where. The types do not mix if they are scoped enumerations, yet the similar names
  // make it easy to override the wrong accessor.
  virtual InsertionDestinationType get_InsertionDestination() = 0;
  virtual void put_InsertionDestination(InsertionDestinationType value) = 0;
  virtual vantelo::automation::Ref get_KeyInsertUpdate() = 0;
  // The key is given as a TzrChampBI. A TzrChamp, the type that AddJoin and AddFieldBI take, does
  // not convert to it without a cast.
  virtual void put_KeyInsertUpdate(TzrChampBI* value) = 0;
};

// TableList: ITableList.
class TableListBase : public Wrapper {
 public:
  using Engine = TzrTableList;
  // Tables are added through the model's AddTable and removed by their own Delete. Since Delete
  // can change the list, a caller that removes entries in a loop by index has to go from the last
  // to the first.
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
  // The table has properties for its position on screen next to those that concern the database.
  // Left, top, width and height are separate int32_t pairs, so moving a table takes two calls and
  // there is a moment in between with only one coordinate updated.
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
  // The new name and the new model are given in one call, so that the table never has the name
  // from one source and the model from another. Setting the name alone goes through put_name.
  virtual void ChangeSource(const std::string& newName, TzrModele* newSourceModel) = 0;
  virtual std::string get_SQLName() = 0;
  // The type and the size are fixed together on creation, but FieldBase has a setter for each, so
  // they can drift apart later.
  virtual vantelo::automation::Ref AddField(const std::string& name, FieldType type, int32_t Size) = 0;
  virtual vantelo::automation::Ref get_SourceModel() = 0;
  virtual std::string get_SQLAlias() = 0;
  // The flag decides whether old fields that are still in use may be removed, so it is an
  // irreversible choice for the fields concerned. Pass it by a named variable: a bare true at the
  // call does not show what is at stake.
  virtual void RefreshFieldList(bool isDeleteOldUsedFields) = 0;
};

// FieldList: IFieldList.
class FieldListBase : public Wrapper {
 public:
  using Engine = TzrChampList;
  // Name and SQL name are two different keys, both strings. A lookup by the wrong one compiles and
  // may find nothing or, if the texts happen to coincide, another field.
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
  // These 16 members open FieldBIBase, FieldReportBase and FieldConsoBase as well, in the same
  // order. The classes share no base below Wrapper, so a change to one of the members has to be
  // repeated in the other three.
  explicit FieldBase(EngineHandle engine) : Wrapper(kFieldClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  // The method and the enumeration it returns have related names but are distinct: get_FieldType
  // is the accessor and FieldType the type. The setter takes the same enumeration by value.
  virtual FieldType get_FieldType() = 0;
  virtual void put_FieldType(FieldType value) = 0;
  virtual int32_t get_Size() = 0;
  virtual void put_Size(int32_t value) = 0;
  virtual std::string get_SQLName() = 0;
  virtual void put_SQLName(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_SourceTable() = 0;
  virtual vantelo::automation::Ref get_ValueList() = 0;
  // The reference lets the call return a reason next to its bool. It refreshes what get_ValueList
  // gives, so a caller that needs current values calls it first and looks at the result before
  // reading the list.
  virtual bool RefreshValueList(std::string& errorMessage) = 0;
  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_SourceModel() = 0;
  virtual std::string get_AliasSQL() = 0;
  // Test this before calling get_AsFieldConso. The test costs no wrapper, and what the conversion
  // gives for another kind of field is left to the implementation.
  virtual bool get_IsFieldConso() = 0;
  virtual vantelo::automation::Ref get_AsFieldConso() = 0;
};

// DistributedDirectoryList: IDistributedDirectoryList.
class DistributedDirectoryListBase : public Wrapper {
 public:
  using Engine = TzrDossierDiffuseList;
  // Unlike the model list, this list can create an entry itself and has its own Save. Adding and
  // saving are separate steps, as the directory returned by AddNew can still be changed in
  // between.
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
  // Models are attached and detached here by engine pointer, so membership goes by the object and
  // not by its name. The directory has no Save; the list has one.
  explicit DistributedDirectoryBase(EngineHandle engine) : Wrapper(kDistributedDirectoryClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_ModelList() = 0;
  virtual void AddModel(TzrModele* Model) = 0;
  virtual void RemoveModel(TzrModele* Model) = 0;
  // The count can be had without asking for the list, which spares the caller a Ref. It has to
  // agree with the count of get_ModelList.
  virtual int32_t get_CountModel() = 0;
  virtual void Delete() = 0;
  virtual std::string get_Translation(const std::string& id) = 0;
  virtual void put_Translation(const std::string& id, const std::string& value) = 0;
};

// FieldBI: IFieldBI, IField.
class FieldBIBase : public Wrapper {
 public:
  using Engine = TzrChampBI;
  // After the 16 members of a plain field come 36 of its own, and FieldReportBase and
  // FieldConsoBase carry the same 52 at their start. The interface comment names IField as a
  // second interface, yet this class does not derive from FieldBase.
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
  // Aggregation and the formula aggregation further down are two properties with two enumerations.
  // Reading one tells nothing about the other.
  virtual AggregationType get_Aggregation() = 0;
  virtual void put_Aggregation(AggregationType value) = 0;
  virtual SortType get_Sort() = 0;
  virtual void put_Sort(SortType value) = 0;
  virtual bool get_IsIndex() = 0;
  virtual void put_IsIndex(bool value) = 0;
  virtual bool get_IsVisible() = 0;
  virtual void put_IsVisible(bool value) = 0;
  // This flag and put_SQLName are separate calls. An implementation that sets a name by itself has
  // to look at the flag first, or a name chosen by the user is lost.
  virtual bool get_IsSQLNameCustomized() = 0;
  virtual void put_IsSQLNameCustomized(bool value) = 0;
  virtual vantelo::automation::Ref get_parentGroup() = 0;
  // The parent is again a TzrChampBI, so groups can nest. The signature does not stop a field from
  // becoming its own ancestor; code that walks up the parents relies on the chain having an end.
  virtual void put_parentGroup(TzrChampBI* value) = 0;
  virtual bool get_IsCalculatedByDB() = 0;
  virtual void put_IsCalculatedByDB(bool value) = 0;
  virtual QualificationType get_Qualification() = 0;
  virtual void put_Qualification(QualificationType value) = 0;
  virtual bool get_IsGroup() = 0;
  // The field BI wrapper and the plain field wrapper are unrelated in C++, so this getter is the
  // way from the one to the other.
  virtual vantelo::automation::Ref get_AsField() = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  // One getter gives a single source field and the method after it a list. For a field with a
  // formula the list is the one that can hold more than one entry.
  virtual vantelo::automation::Ref get_SourceField() = 0;
  virtual vantelo::automation::Ref GetSourceFieldList() = 0;
  virtual FormulaAggregationType get_FormulaAggregation() = 0;
  virtual void put_FormulaAggregation(FormulaAggregationType value) = 0;
  virtual bool get_IsTotalCalculatedFromFormula() = 0;
  virtual void put_IsTotalCalculatedFromFormula(bool value) = 0;
  // Number format and display format are two independent strings, and nothing here checks either
  // one. A caller that sets the one has not touched the other.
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
  // The list only reads. Joins are created by AddJoin on the model, and there is no lookup by name
  // since a join has none in this interface.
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
  // The tables have getters only, while the fields can also be set. A join therefore changes table
  // by being given a field of another one. Between put_Field1 and put_Field2 it briefly links a
  // new field with an old one.
  explicit JoinBase(EngineHandle engine) : Wrapper(kJoinClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_Table1() = 0;
  virtual vantelo::automation::Ref get_Table2() = 0;
  virtual vantelo::automation::Ref get_Field1() = 0;
  virtual void put_Field1(TzrChamp* value) = 0;
  virtual vantelo::automation::Ref get_Field2() = 0;
  virtual void put_Field2(TzrChamp* value) = 0;
  // The trailing underscore is part of the member name. The model and filter classes spell the
  // same idea get_type, so an override copied from there does not match and leaves the class
  // abstract.
  virtual JoinType get_Type_() = 0;
  virtual void put_Type_(JoinType value) = 0;
  virtual OperatorType get_joinOperator() = 0;
  virtual void put_joinOperator(OperatorType value) = 0;
  virtual std::string get_SQLText() = 0;
  virtual void put_SQLText(const std::string& value) = 0;
  // The flag and the text are set separately, as with the automatic SQL flags of the model, but it
  // has a different name here. Look for IsDynamicSQLText, not for IsAutomaticSQLText, in code that
  // handles joins.
  virtual bool get_IsDynamicSQLText() = 0;
  virtual void put_IsDynamicSQLText(bool value) = 0;
  virtual void Delete() = 0;
  // The colour is a bare integer, passed through with no conversion in this layer. Unlike the
  // report classes, the join offers no HTML form of it.
  virtual int32_t get_Color() = 0;
  virtual void put_Color(int32_t value) = 0;
};

// FilterList: IFilterList.
class FilterListBase : public Wrapper {
 public:
  using Engine = TzrFiltreList;
  // Filters are read through the list but added through the group, by AddGroup or AddFilter. An
  // entry can be a group, so code that visits all filters has to recurse.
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
  // The nine members here are the ones all filter classes have in common. They let a caller walk a
  // list of mixed entries: for each one it tests the kind and then converts it.
  explicit FilterGeneralBase(EngineHandle engine) : Wrapper(kFilterGeneralClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual bool get_IsNot() = 0;
  virtual void put_IsNot(bool value) = 0;
  virtual void Delete() = 0;
  // The order of the members alternates tests with conversions, and a test does not always stand
  // beside its own: get_IsGroup is followed by get_AsFilter, while get_AsGroup comes two lines
  // later. Pair them by name.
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
  // The nine common members are declared again here, since the class derives from Wrapper and not
  // from FilterGeneralBase. The group adds an operator, a list and the two ways to extend it.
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
  // One operator holds for the whole group. An expression that mixes operators, such as (a AND b)
  // OR c, needs an inner group: the outer one has OR and contains c and a group with AND that
  // holds a and b.
  virtual LogicalOperatorType get_LogicalOperator() = 0;
  virtual void put_LogicalOperator(LogicalOperatorType value) = 0;
  virtual vantelo::automation::Ref get_FilterList() = 0;
  // No arguments are taken, so the new group starts with whatever operator the implementation
  // gives it. Set the operator on the returned object instead of relying on a default.
  virtual vantelo::automation::Ref AddGroup() = 0;
  // The new filter arrives without a field or an operator from the caller. It is completed
  // afterwards by the setters of the object returned.
  virtual vantelo::automation::Ref AddFilter() = 0;
};

// Filter: IFilter.
class FilterBase : public Wrapper {
 public:
  using Engine = TzrFiltre;
  // After the nine common members come 26 that FilterReportBase repeats in the same order. A
  // change to a filter property has to be made in both classes.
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
  // The field is a TzrChamp, the plain field type, and not the TzrChampBI used for keys and
  // groups. An implementation that needs members of the derived kind has to find out which one it
  // has.
  virtual void put_Field(TzrChamp* value) = 0;
  // The second value is a string that can be assigned. The first has a getter only and comes as an
  // object, so the two ends of a range are filled in different ways: value 2 by its setter, value
  // 1 through what get_Value1 returns.
  virtual std::string get_Value2() = 0;
  virtual void put_Value2(const std::string& value) = 0;
  virtual bool get_IsActive() = 0;
  virtual void put_IsActive(bool value) = 0;
  virtual vantelo::automation::Ref get_Value1() = 0;
  virtual std::string get_SQLText() = 0;
  virtual void put_SQLText(const std::string& value) = 0;
  // Flag and text are separate, so SQLText can be written while the flag says that the text is
  // automatic. Which one then wins has to be settled in the implementation, in the same way for
  // both filter classes.
  virtual bool get_IsAutomaticSQLText() = 0;
  virtual void put_IsAutomaticSQLText(bool value) = 0;
  virtual vantelo::automation::Ref get_SourceModel() = 0;
  virtual FilterType get_type() = 0;
  virtual void put_type(FilterType value) = 0;
  virtual vantelo::automation::Ref get_TargetField1() = 0;
  virtual void put_TargetField1(TzrChamp* value) = 0;
  virtual vantelo::automation::Ref get_TargetField2() = 0;
  virtual void put_TargetField2(TzrChamp* value) = 0;
  // This is not the same as IsActive: each has a getter and a setter of its own. A filter can
  // carry any of the four combinations as far as this interface goes.
  virtual bool get_IsAlwaysApplied() = 0;
  virtual void put_IsAlwaysApplied(bool value) = 0;
  virtual std::string get_DisplayText() = 0;
  // The attributes follow the pattern of the values: the first is an object without a setter, the
  // second a string with one.
  virtual vantelo::automation::Ref get_Attribute1() = 0;
  virtual std::string get_Attribute2() = 0;
  virtual void put_Attribute2(const std::string& value) = 0;
};

// AuthorizedModelList: IAuthorizedModelList.
class AuthorizedModelListBase : public Wrapper {
 public:
  using Engine = TzrModeleAutoriseList;
  // The list has neither add nor remove. Entries arise through the user's AddModel, and an entry
  // is removed by its own Delete or the user's ExcludeModel.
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
  // An entry ties a model to a directory and holds the fields left out. Both objects can be
  // replaced by setters, and the fields already excluded belong to the former model, so put_Model
  // has to deal with them.
  explicit AuthorizedModelBase(EngineHandle engine) : Wrapper(kAuthorizedModelClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual void Delete() = 0;
  virtual vantelo::automation::Ref get_DistributedDirectory() = 0;
  virtual void put_DistributedDirectory(TzrDossierDiffuse* value) = 0;
  virtual vantelo::automation::Ref get_Model() = 0;
  virtual void put_Model(TzrModele* value) = 0;
  virtual vantelo::automation::Ref get_ExcludedFieldList() = 0;
  // Excluding and including take the same TzrChampBI pointer and undo each other. Implementations
  // should expect a field that is excluded twice or included without having been excluded, as
  // nothing in the signatures prevents it.
  virtual void ExcludeField(TzrChampBI* Field) = 0;
  virtual void IncludeField(TzrChampBI* Field) = 0;
};

// TextModel: ITextModel.
class TextModelBase : public Wrapper {
 public:
  using Engine = TzrModeleTexte;
  // The first 80 members are those of ModelBase, in its order; the text-specific ones start at
  // get_SourceFile. The class does not derive from ModelBase, so helper code written for a
  // ModelBase pointer cannot take this one.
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
  // The path as stored can be read and written, while get_FullSourceFile has no setter. Store
  // through this property and open the file through the full one, since the stored text may differ
  // from it.
  virtual std::string get_SourceFile() = 0;
  virtual void put_SourceFile(const std::string& value) = 0;
  virtual std::string get_FullSourceFile() = 0;
  // The separator is a string and not a single character, so it can be empty or longer than one
  // character. Code that splits a line must not assume a length of one.
  virtual std::string get_Separator() = 0;
  virtual void put_Separator(const std::string& value) = 0;
  virtual int32_t get_FirstLine() = 0;
  virtual void put_FirstLine(int32_t value) = 0;
  virtual int32_t get_LabelLineNumber() = 0;
  virtual void put_LabelLineNumber(int32_t value) = 0;
  virtual bool get_IsAutomaticFieldUpdate() = 0;
  virtual void put_IsAutomaticFieldUpdate(bool value) = 0;
  // No arguments: what the call needs has to be set beforehand, that is the source file, the
  // separator and the line numbers. The result is an object, so a caller can go on with the table
  // at once.
  virtual vantelo::automation::Ref CreateTable() = 0;
};

// ExcelModel: IExcelModel.
class ExcelModelBase : public Wrapper {
 public:
  using Engine = TzrModeleExcel;
  // The opening block equals that of ModelBase, as in the text and conso models. From
  // get_SourceFile on, the members match those of the text model except that the sheet properties
  // take the place of the separator.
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
  // A sheet can be given by number or by name, and IsChoiceByNumber tells which of the two counts.
  // Number and name stay separate, so setting SheetName alone does not select by name: the flag
  // has to be set to false as well.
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
  // As in the text model, the inputs are properties set earlier, here the source file, the sheet
  // choice and the line numbers. Calling it before they are set works from their old values.
  virtual vantelo::automation::Ref CreateTable() = 0;
};

// TextList: ITextList.
class TextListBase : public Wrapper {
 public:
  using Engine = StringList;
  // The engine type is the general StringList and not one of the Tzr classes. The list holds
  // strings rather than objects, so get_ByIndex returns the text itself and not a Ref.
  explicit TextListBase(EngineHandle engine) : Wrapper(kTextListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual void Add(const std::string& Value) = 0;
  virtual std::string get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  // Deletion goes by position, whereas get_Has goes by text. After removing an entry, the later
  // ones move if the list is kept without gaps, so delete from the end when removing several:
  // taking out 1 and then 3 from a, b, c, d is not the same as 3 and then 1.
  virtual void Delete(int32_t index) = 0;
  virtual bool get_Has(const std::string& Value) = 0;
  // Besides plain entries the list can be read as pairs of key and value. The answer for a key
  // that is not there is a string as well, so a missing key and an empty value can look the same
  // to the caller.
  virtual std::string get_Value(const std::string& Key) = 0;
  virtual void put_Value(const std::string& Key, const std::string& value) = 0;
  virtual void Clear() = 0;
  // The parameters are the same as those of put_Value, one being a property with an index and the
  // other a method. Both have to store in the same way, best by one calling the other.
  virtual void SetValue(const std::string& Key, const std::string& Value) = 0;
};

// ProjectList: IProjectList.
class ProjectListBase : public Wrapper {
 public:
  using Engine = TzrProjetList;
  // The list has Save and so has neither the project nor its derived kinds; the project has
  // SaveProperties and SaveLanguageList, which cover parts of it.
  explicit ProjectListBase(EngineHandle engine) : Wrapper(kProjectListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  // No name is asked for, so the new project has to be given one through put_name on the returned
  // object. Until then a lookup by name cannot be relied on to find it.
  virtual vantelo::automation::Ref AddNew() = 0;
  virtual void Save() = 0;
};

// Project: IProject.
class ProjectBase : public Wrapper {
 public:
  using Engine = TzrProjet;
  // The 25 members here are repeated at the start of ProjectBuilderBase, ProjectMessengerBase and
  // ProjectWebBase. None of these derives from this class, so an edit to a shared member concerns
  // four places.
  explicit ProjectBase(EngineHandle engine) : Wrapper(kProjectClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  // Loading is a step of its own and not part of construction. Members that hand out lists have to
  // cope with a call made before it.
  virtual void Load(bool WithSplash) = 0;
  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_ConnectionList() = 0;
  virtual vantelo::automation::Ref get_DW() = 0;
  virtual vantelo::automation::Ref get_UserList() = 0;
  virtual vantelo::automation::Ref get_DistributedDirectoryList() = 0;
  // The path can be set, while NameAndKernfoldPath further down is read-only. The combined text
  // therefore has to follow any change to the name or to the path.
  virtual std::string get_KernfoldPath() = 0;
  virtual void put_KernfoldPath(const std::string& value) = 0;
  virtual void Delete() = 0;
  virtual std::string get_NameAndKernfoldPath() = 0;
  // Test the kind before converting. The wrapper classes of the project kinds are unrelated in
  // C++, so the conversion returns a new Ref and the original wrapper stays as it is.
  virtual bool get_IsProjectMessenger() = 0;
  virtual vantelo::automation::Ref get_AsProjectMessenger() = 0;
  virtual bool get_IsProjectBuilder() = 0;
  virtual vantelo::automation::Ref get_AsProjectBuilder() = 0;
  virtual bool get_IsETL() = 0;
  virtual void put_IsETL(bool value) = 0;
  // This reports success by its bool, whereas Load returns nothing. The users can thus be loaded
  // alone, and a caller should look at the result before reading get_UserList.
  virtual bool LoadUserList() = 0;
  virtual bool get_IsProjectWeb() = 0;
  virtual vantelo::automation::Ref get_AsProjectWeb() = 0;
  virtual vantelo::automation::Ref get_LanguageList() = 0;
  virtual void SaveLanguageList() = 0;
  // The argument picks one entity out of the enumeration, and the getter returns it as an object.
  // Every value of I18nType needs an answer here, including one that is added later.
  virtual vantelo::automation::Ref get_I18nEntity(I18nType i18n) = 0;
  virtual vantelo::automation::Ref get_Attributs() = 0;
  virtual void SaveProperties() = 0;
};

// ApplicationBuilder: IApplicationBuilder.
class ApplicationBuilderBase : public Wrapper {
 public:
  using Engine = void;
  // As with the other application classes, Engine is void and no engine() is declared. State such
  // as the two Excel flags has to be kept somewhere other than behind a typed engine pointer.
  explicit ApplicationBuilderBase(EngineHandle engine) : Wrapper(kApplicationBuilderClass, std::move(engine)) {}

  virtual std::string get_Version() = 0;
  virtual vantelo::automation::Ref get_ProjectList() = 0;
  // Using Excel and showing it are two flags. IsExcelVisible at the end of the class can be set
  // while this one is false, and the implementation has to decide what that means.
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
  // This class opens with the 25 project members and adds two. ProjectWebBase repeats all 27, as
  // its interface comment names IProjectBuilder as its second interface.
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
  // The getter takes no argument and gives one report, so a builder project has a single one at a
  // time. The web project reaches several reports through its reportings and pages.
  virtual vantelo::automation::Ref get_Report() = 0;
  // A variant of Load with the user as a second argument. The user is an engine object, so it has
  // to exist before this call, for example from LoadUserList and get_UserList.
  virtual void LoadWithUser(bool WithSplash, TzrUtilisateur* User) = 0;
};

// Report: IReport.
class ReportBase : public Wrapper {
 public:
  using Engine = TzrReport;
  // Two kinds of members are mixed here. The pure virtual ones are written by hand; the others
  // have their body in this header and pass a bool, a number or a text straight to the engine
  // object. Enumerations and objects are virtual throughout this class. The inline ones are not
  // virtual, so a derived class that declares the same name hides it and does not override it.
  explicit ReportBase(EngineHandle engine) : Wrapper(kReportClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_DistributedDirectory() = 0;
  virtual void put_DistributedDirectory(TzrDossierDiffuse* value) = 0;
  virtual vantelo::automation::Ref get_Model() = 0;
  virtual void put_Model(TzrModele* value) = 0;
  virtual ReportType get_Type_() = 0;
  virtual void put_Type_(ReportType value) = 0;
  virtual vantelo::automation::Ref get_FilterGroupWhere() = 0;
  virtual vantelo::automation::Ref get_FilterGroupHaving() = 0;
  virtual AlignmentType get_IndicatorAlignment() = 0;
  virtual void put_IndicatorAlignment(AlignmentType value) = 0;
  virtual AlignmentType get_CellAlignment() = 0;
  virtual void put_CellAlignment(AlignmentType value) = 0;
  // This property is a VARIANT where its neighbours are bool. The implementation has to check the
  // type tag and convert, in both directions. A VARIANT bool is a 16-bit value in which true is
  // -1, so compare it with false and not with 1. A VARIANT returned by value that holds a string
  // or an object has to be released by whoever receives it.
  virtual VARIANT get_IsRowLabels() = 0;
  virtual void put_IsRowLabels(const VARIANT& value) = 0;
  // The inline accessors call engine() on every use, so each one tests again that the engine
  // object is alive. They dereference the result without a null test and thus count on engine()
  // failing, rather than returning null, when the object is gone. A setter changes the engine
  // field and nothing else: no other property is recalculated and no change is announced from
  // here.
  bool get_IsColumnLabels() { return engine()->IsAfficheLibelleColonne; }
  void put_IsColumnLabels(bool value) { engine()->IsAfficheLibelleColonne = value; }
  bool get_IsIndicatorLabels() { return engine()->IsAfficheLibelleIndicateur; }
  void put_IsIndicatorLabels(bool value) { engine()->IsAfficheLibelleIndicateur = value; }
  bool get_IsListingLabels() { return engine()->IsAfficheLibelleListing; }
  void put_IsListingLabels(bool value) { engine()->IsAfficheLibelleListing = value; }
  // The engine's field names differ from the automation names, so search for both when tracing a
  // setting: IsAutomaticFilter is stored in IsFiltreAuto, and IsRunWithChart below in
  // IsExecuterAvecGraphe.
  bool get_IsAutomaticFilter() { return engine()->IsFiltreAuto; }
  void put_IsAutomaticFilter(bool value) { engine()->IsFiltreAuto = value; }
  bool get_IsZebraFormat() { return engine()->IsFormatZebre; }
  void put_IsZebraFormat(bool value) { engine()->IsFormatZebre = value; }
  bool get_IsRunWithChart() { return engine()->IsExecuterAvecGraphe; }
  void put_IsRunWithChart(bool value) { engine()->IsExecuterAvecGraphe = value; }
  bool get_IsWithoutdrawTotals() { return engine()->IsGrapheSansSsTotaux; }
  void put_IsWithoutdrawTotals(bool value) { engine()->IsGrapheSansSsTotaux = value; }
  // Unlike its neighbours, this value goes through a pair of engine methods and not a field.
  // Anything the engine does in SetIsHorodate takes place on each write from a script. Do not turn
  // it into a plain field access to match the lines around it.
  bool get_IsTimestamp() { return engine()->IsHorodate(); }
  void put_IsTimestamp(bool value) { engine()->SetIsHorodate(value); }
  // This is stored in IsAutoFit, the flag for columns. The one for rows is IsAutoFitLigne, whose
  // accessors stand at the very end of the class, so each is switched separately.
  bool get_IsResizeColumns() { return engine()->IsAutoFit; }
  void put_IsResizeColumns(bool value) { engine()->IsAutoFit = value; }
  bool get_IsMergeCells() { return engine()->IsFusion; }
  void put_IsMergeCells(bool value) { engine()->IsFusion = value; }
  virtual bool get_IsDrillUpRows() = 0;
  virtual void put_IsDrillUpRows(bool value) = 0;
  virtual bool get_IsDrillUpColumns() = 0;
  virtual void put_IsDrillUpColumns(bool value) = 0;
  bool get_IsDistinct() { return engine()->IsDistinct; }
  void put_IsDistinct(bool value) { engine()->IsDistinct = value; }
  virtual bool get_IsAssignFormat() = 0;
  virtual void put_IsAssignFormat(bool value) = 0;
  bool get_IsAssignDisplayFormat() { return engine()->IsAffecterMasque; }
  void put_IsAssignDisplayFormat(bool value) { engine()->IsAffecterMasque = value; }
  // The text is returned by value, so a caller that changes the result does not change the title.
  // The setter passes its argument on as it is: an empty string is stored like any other text.
  std::string get_ChartTitle() { return engine()->TitreGraphe; }
  void put_ChartTitle(const std::string& value) { engine()->TitreGraphe = value; }
  virtual bool get_IsAreaOnEachField() = 0;
  virtual void put_IsAreaOnEachField(bool value) = 0;
  // The flag and the name just below are separate fields, IsCreerZoneListing and NomZoneListing.
  // Setting a name does not switch the area on, and switching it off keeps the name.
  bool get_IsAreaWholeListing() { return engine()->IsCreerZoneListing; }
  void put_IsAreaWholeListing(bool value) { engine()->IsCreerZoneListing = value; }
  std::string get_AreaName() { return engine()->NomZoneListing; }
  void put_AreaName(const std::string& value) { engine()->NomZoneListing = value; }
  bool get_IsHypertextLinks() { return engine()->IsLienACreer; }
  void put_IsHypertextLinks(bool value) { engine()->IsLienACreer = value; }
  // IsDisplayAll further down uses the same engine field, IsAllAAfficher. The two properties are
  // one setting under two names: put_IsDisplayAllValue(true) makes get_IsDisplayAll() return true
  // as well, and the later write wins.
  bool get_IsDisplayAllValue() { return engine()->IsAllAAfficher; }
  void put_IsDisplayAllValue(bool value) { engine()->IsAllAAfficher = value; }
  bool get_IsAutomaticDisplayFilterValues() { return engine()->IsMajValeurAuto; }
  void put_IsAutomaticDisplayFilterValues(bool value) { engine()->IsMajValeurAuto = value; }
  // The second of the two settings that use engine methods: IsVider() reads and SetIsVider()
  // writes. Like the time stamp it has to stay a call.
  bool get_IsEmptyReport() { return engine()->IsVider(); }
  void put_IsEmptyReport(bool value) { engine()->SetIsVider(value); }
  // Rows and columns have a flag each, IsAjoutSupprLigne and IsAjoutSupprColonne. A caller that
  // wants the same behaviour in both directions has to write both.
  bool get_IsAddDeleteRows() { return engine()->IsAjoutSupprLigne; }
  void put_IsAddDeleteRows(bool value) { engine()->IsAjoutSupprLigne = value; }
  bool get_IsAddDeleteColumns() { return engine()->IsAjoutSupprColonne; }
  void put_IsAddDeleteColumns(bool value) { engine()->IsAjoutSupprColonne = value; }
  virtual void LoadFromFile(const std::string& aFile) = 0;
  virtual void SaveToFile(const std::string& aFile) = 0;
  virtual vantelo::automation::Ref get_RowFieldList() = 0;
  virtual vantelo::automation::Ref get_ColumnFieldList() = 0;
  virtual vantelo::automation::Ref get_IndicatorFieldList() = 0;
  virtual vantelo::automation::Ref get_ListingFieldList() = 0;
  virtual vantelo::automation::Ref get_CellFieldList() = 0;
  virtual vantelo::automation::Ref get_BreakingFieldList() = 0;
  // There is one Add call per area of the report, and all six take a TzrChampBI, so the area is
  // chosen by the method and not by an argument. The returned Ref is for the report's own field,
  // which carries settings the source field does not have.
  virtual vantelo::automation::Ref AddRowField(TzrChampBI* SourceField) = 0;
  virtual vantelo::automation::Ref AddColumnField(TzrChampBI* SourceField) = 0;
  virtual vantelo::automation::Ref AddIndicatorField(TzrChampBI* SourceField) = 0;
  virtual vantelo::automation::Ref AddListingField(TzrChampBI* SourceField) = 0;
  virtual vantelo::automation::Ref AddCellField(TzrChampBI* SourceField) = 0;
  virtual vantelo::automation::Ref AddBreakingField(TzrChampBI* SourceField) = 0;
  virtual bool get_HasReportSelected() = 0;
  virtual void Load() = 0;
  // The method returns nothing, so a caller cannot tell from a return value whether it worked.
  // CreateReport below, by contrast, yields an object.
  virtual void Execute(bool IsDisplayStandBy) = 0;
  // The format is looked up by the kind of cell, which makes this a family of formats and not one.
  // A caller changes a format through the object returned, since there is no setter.
  virtual vantelo::automation::Ref get_CellFormat(CellDispositionType CellDisposition) = 0;
  virtual vantelo::automation::Ref CreateReport() = 0;
  virtual ChartType get_ChartType() = 0;
  virtual void put_ChartType(ChartType value) = 0;
  virtual ChartSubType get_ChartSubType() = 0;
  virtual void put_ChartSubType(ChartSubType value) = 0;
  // The 3D flag is an engine field of its own, beside the chart type and sub-type, which are
  // virtual. Changing the type leaves the flag as it was.
  bool get_IsChart3D() { return engine()->IsGraphique3D; }
  void put_IsChart3D(bool value) { engine()->IsGraphique3D = value; }
  virtual std::string get_SQLText() = 0;
  // Master and detail are two independent flags in the engine, not two values of one setting.
  // Writing one does not clear the other, so a report can be marked as both or as neither.
  bool get_IsMaster() { return engine()->IsMaitre; }
  void put_IsMaster(bool value) { engine()->IsMaitre = value; }
  bool get_IsDetail() { return engine()->IsDetail; }
  void put_IsDetail(bool value) { engine()->IsDetail = value; }
  virtual vantelo::automation::Ref get_DetailSheetList() = 0;
  // Connect, Disconnect and IsConnected form a set of their own. Nothing in this interface makes
  // CreateReport or Execute call Connect, so a caller should check the state first.
  virtual void Connect() = 0;
  virtual void Disconnect() = 0;
  virtual bool get_IsConnected() = 0;
  // This is the default for conditions, kept in ValeurDefautCondition. The default for display,
  // get_DefaultDisplayValue, is another field and cannot be written through this class.
  std::string get_DefaultConditionValue() { return engine()->ValeurDefautCondition; }
  void put_DefaultConditionValue(const std::string& value) { engine()->ValeurDefautCondition = value; }
  // Row and column are two fields that are written by separate calls. A script that moves the
  // report from (2, 3) to (5, 7) passes through (5, 3) if it sets the row first.
  int32_t get_RowPosition() { return engine()->PositionLigne; }
  void put_RowPosition(int32_t value) { engine()->PositionLigne = value; }
  int32_t get_ColumnPosition() { return engine()->PositionColonne; }
  void put_ColumnPosition(int32_t value) { engine()->PositionColonne = value; }
  virtual std::string get_name() = 0;
  virtual vantelo::automation::Ref get_SelectedValues() = 0;
  virtual vantelo::automation::Ref get_ConditionFieldList() = 0;
  virtual vantelo::automation::Ref GetRecordList() = 0;
  virtual void GetValueFromWorkbook() = 0;
  // The spelling Alignement is that of the automation name and has to be kept. CellFormatBase
  // spells the same pair Alignment, so an override copied from one class to the other fails to
  // match.
  virtual HorizontalAlignmentType get_HorizontalAlignement() = 0;
  virtual void put_HorizontalAlignement(HorizontalAlignmentType value) = 0;
  virtual VerticalAlignmentType get_VerticalAlignement() = 0;
  virtual void put_VerticalAlignement(VerticalAlignmentType value) = 0;
  virtual std::string get_Title() = 0;
  virtual void put_Title(const std::string& value) = 0;
  virtual BreakingFilterDispositionType get_BreakingFilterDisposition() = 0;
  virtual void put_BreakingFilterDisposition(BreakingFilterDispositionType value) = 0;
  // The argument is the engine's TzrTableauSimple, the type that CellArrayBase wraps. A caller
  // passes the cell array that a report produced and gets back an object made from it.
  virtual vantelo::automation::Ref GetFilterBreakingAlertTab(TzrTableauSimple* Tab) = 0;
  // The parameter is another report, named master, and the object asked is the detail. Swapped
  // roles compile, as both are reports, and answer a different question.
  virtual bool get_IsDetailOf(TzrReport* master) = 0;
  virtual void ZoomMasterDetail(TzrEnregistrement* record) = 0;
  // The record comes in as a single text, named commaText. A value that itself contains a comma
  // needs the quoting that the implementation's parser expects. The object returned is of the kind
  // that ZoomMasterDetail takes as its engine argument.
  virtual vantelo::automation::Ref NewRecord(const std::string& commaText) = 0;
  virtual std::string get_LoadError() = 0;
  bool get_IsAnimatedChart() { return engine()->IsAnimerGraphique; }
  void put_IsAnimatedChart(bool value) { engine()->IsAnimerGraphique = value; }
  bool get_IsDisplayValueChart() { return engine()->IsAfficherValeurGraphique; }
  void put_IsDisplayValueChart(bool value) { engine()->IsAfficherValeurGraphique = value; }
  // The lower and upper labels are texts kept in two engine fields. They are labels and not the
  // limits themselves, which are the ordinate values further down.
  std::string get_LabelValueMin() { return engine()->LibelleValeurBasseJauge; }
  void put_LabelValueMin(const std::string& value) { engine()->LibelleValeurBasseJauge = value; }
  std::string get_LabelValueMax() { return engine()->LibelleValeurHauteJauge; }
  void put_LabelValueMax(const std::string& value) { engine()->LibelleValeurHauteJauge = value; }
  // The integer is handed over unchanged, with no range check. The HTML form below has no setter,
  // so a colour is written as a number and read as either; an implementation of the HTML getter
  // has to work from this same field.
  int32_t get_BackChartColor() { return engine()->CouleurFondGraphique; }
  void put_BackChartColor(int32_t value) { engine()->CouleurFondGraphique = value; }
  virtual std::string get_BackChartColorHTML() = 0;
  // Whether the legend is shown, where it stands and whether its label appears are three separate
  // properties. Only the position is virtual, being an enumeration.
  bool get_IsLegend() { return engine()->IsLegende; }
  void put_IsLegend(bool value) { engine()->IsLegende = value; }
  virtual LegendPositionType get_LegendPosition() = 0;
  virtual void put_LegendPosition(LegendPositionType value) = 0;
  bool get_IsDisplayAbscissaLabel() { return engine()->IsAfficherLibelleAbscisse; }
  void put_IsDisplayAbscissaLabel(bool value) { engine()->IsAfficherLibelleAbscisse = value; }
  bool get_IsDisplayOrdinateLabel() { return engine()->IsAfficherLibelleOrdonnee; }
  void put_IsDisplayOrdinateLabel(bool value) { engine()->IsAfficherLibelleOrdonnee = value; }
  // The value is a signed count written without a check, so zero and negative numbers get through
  // to the engine.
  int32_t get_CountDisplayAbscissaValue() { return engine()->NombreAbscisseAffiche; }
  void put_CountDisplayAbscissaValue(int32_t value) { engine()->NombreAbscisseAffiche = value; }
  virtual vantelo::automation::Ref get_ThresholdColorFieldList() = 0;
  // Width and height are stored separately and nothing keeps their ratio. A caller that scales a
  // chart computes both: 400 by 300 at one and a half times is 600 by 450.
  int32_t get_ChartWidth() { return engine()->LargeurGraphe; }
  void put_ChartWidth(int32_t value) { engine()->LargeurGraphe = value; }
  int32_t get_ChartHeight() { return engine()->HauteurGraphe; }
  void put_ChartHeight(int32_t value) { engine()->HauteurGraphe = value; }
  // There is no setter, so through this class the value can only be read. ListHeight after it has
  // both.
  std::string get_DefaultDisplayValue() { return engine()->ValeurDefautAffiche; }
  int32_t get_ListHeight() { return engine()->HauteurListe; }
  void put_ListHeight(int32_t value) { engine()->HauteurListe = value; }
  virtual bool get_IsTitleEmpty() = 0;
  bool get_IsDisplayLegendLabel() { return engine()->IsAfficherLibelleLegende; }
  void put_IsDisplayLegendLabel(bool value) { engine()->IsAfficherLibelleLegende = value; }
  // The same engine field as for IsDisplayAllValue above. Keep both pairs on IsAllAAfficher:
  // pointing one of them elsewhere would let the two names disagree.
  bool get_IsDisplayAll() { return engine()->IsAllAAfficher; }
  void put_IsDisplayAll(bool value) { engine()->IsAllAAfficher = value; }
  virtual std::string GetTimestamp() = 0;
  virtual bool IsUseCondition(const std::string& nameCondition) = 0;
  // The rank is read-only here; scripts cannot reorder reports through it.
  int32_t get_Rank() { return engine()->Rang; }
  // Both limits are texts and not numbers, passed on without parsing. Convert them before
  // comparing: as strings "10" sorts before "9". A text also allows an empty limit, which an
  // integer could not express.
  std::string get_ValueMinOrdinate() { return engine()->ValeurMinOrdonnee; }
  void put_ValueMinOrdinate(const std::string& value) { engine()->ValeurMinOrdonnee = value; }
  std::string get_ValueMaxOrdinate() { return engine()->ValeurMaxOrdonnee; }
  void put_ValueMaxOrdinate(const std::string& value) { engine()->ValeurMaxOrdonnee = value; }
  // The automation names speak of a trend where the engine fields end in Cible: IsCourbeCible,
  // ValeurCible, LibelleCible and CouleurCible. The flag is separate from the other three, so
  // value, label and colour can be filled in while it is off.
  bool get_IsWithTrend() { return engine()->IsCourbeCible; }
  void put_IsWithTrend(bool value) { engine()->IsCourbeCible = value; }
  // The trend value is a text like the ordinate limits, and nothing here checks that it is a
  // number.
  std::string get_TrendValue() { return engine()->ValeurCible; }
  void put_TrendValue(const std::string& value) { engine()->ValeurCible = value; }
  std::string get_TrendLabel() { return engine()->LibelleCible; }
  void put_TrendLabel(const std::string& value) { engine()->LibelleCible = value; }
  int32_t get_TrendColor() { return engine()->CouleurCible; }
  void put_TrendColor(int32_t value) { engine()->CouleurCible = value; }
  virtual std::string get_TrendColorHTML() = 0;
  // The call returns nothing, so its outcome has to be fetched: wait until
  // get_IsCreateReportAsyncBusy is false, then look at get_IsCreateReportAsyncError, and read
  // either the error message or get_ResultCreateReportAsync. Reading the result without checking
  // the busy flag may come too early. The flags are read while the work runs, so an implementation
  // that uses a thread has to synchronize them.
  virtual void CreateReportAsync() = 0;
  virtual bool get_IsCreateReportAsyncBusy() = 0;
  virtual vantelo::automation::Ref get_ResultCreateReportAsync() = 0;
  virtual bool get_IsFieldAreaConditionVisible() = 0;
  virtual void put_IsFieldAreaConditionVisible(bool value) = 0;
  // Only a getter exists for this flag, although its neighbours in the engine can be written
  // through this class.
  bool get_IsDisplayUpdateButton() { return engine()->IsAfficherBoutonMAJ; }
  virtual bool get_IsCreateReportAsyncError() = 0;
  virtual std::string get_CreateReportAsyncErrorMessage() = 0;
  // A second asynchronous call with its own busy flag, error flag, message and result. They are
  // separate from those of CreateReportAsync, so the two operations have to be tracked one by one
  // and a finished one says nothing about the other.
  virtual void GetRecordListAsync() = 0;
  virtual bool get_IsGetRecordListAsyncBusy() = 0;
  virtual bool get_IsGetRecordListAsyncError() = 0;
  virtual std::string get_GetRecordListAsyncErrorMessage() = 0;
  virtual vantelo::automation::Ref get_ResultGetRecordListAsync() = 0;
  // One number serves as the margin, so the sides cannot be told apart through this property.
  int32_t get_Margin() { return engine()->Margin; }
  void put_Margin(int32_t value) { engine()->Margin = value; }
  // Here IsMultiReport is an engine method and not a field, and there is no setter. The answer is
  // derived or held by the engine, and get_SubReportList is the member to use when it is true.
  bool get_IsMultiReport() { return engine()->IsMultiReport(); }
  virtual vantelo::automation::Ref get_SubReportList() = 0;
  // This controls rows and uses IsAutoFitLigne. It is easily confused with IsResizeColumns, which
  // uses IsAutoFit.
  bool get_IsResizeRows() { return engine()->IsAutoFitLigne; }
  void put_IsResizeRows(bool value) { engine()->IsAutoFitLigne = value; }
};

// FieldReport: IFieldReport, IField.
class FieldReportBase : public Wrapper {
 public:
  using Engine = TzrChampReport;
  // The class starts with the 52 members of FieldBIBase, 16 from a plain field and 36 more. Its
  // own begin at get_IsChecked and mix inline accessors with virtual ones, on the same principle
  // as in ReportBase.
  explicit FieldReportBase(EngineHandle engine) : Wrapper(kFieldReportClass, std::move(engine)) {}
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
  // The flag concerns this use of the field in a report and lives in the TzrChampReport object.
  // The list class counts the fields that are both checked and visible, so a write here changes
  // that count.
  bool get_IsChecked() { return engine()->IsChecked; }
  void put_IsChecked(bool value) { engine()->IsChecked = value; }
  virtual bool get_IsFixDisplayOccurrenceWithoutValue() = 0;
  virtual void put_IsFixDisplayOccurrenceWithoutValue(bool value) = 0;
  virtual bool get_IsCalculated() = 0;
  bool get_IsSymbol() { return engine()->IsSymbole; }
  void put_IsSymbol(bool value) { engine()->IsSymbole = value; }
  // The flag is stored in IsAfficherRupture. The kind of break is the enumeration get_Breaking, a
  // separate and virtual property.
  bool get_IsDisplayBreaking() { return engine()->IsAfficherRupture; }
  void put_IsDisplayBreaking(bool value) { engine()->IsAfficherRupture = value; }
  virtual bool get_IsHideFirstElement() = 0;
  virtual void put_IsHideFirstElement(bool value) = 0;
  virtual bool get_IsCalculatedBySpreadsheet() = 0;
  virtual void put_IsCalculatedBySpreadsheet(bool value) = 0;
  virtual FieldReportFunctionType get_Function_() = 0;
  virtual BreakingType get_Breaking() = 0;
  virtual void put_Breaking(BreakingType value) = 0;
  virtual TotalPositionType get_TotalPosition() = 0;
  virtual void put_TotalPosition(TotalPositionType value) = 0;
  virtual std::string get_Coefficient() = 0;
  virtual void put_Coefficient(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_CellFormat() = 0;
  // The ranking flag is kept in the engine field IsPodium. Indicator, sort, type and value of the
  // ranking are virtual properties, so switching the ranking on does not fill them in: a script
  // has to set them too.
  bool get_IsRanking() { return engine()->IsPodium; }
  void put_IsRanking(bool value) { engine()->IsPodium = value; }
  virtual vantelo::automation::Ref get_RankingIndicator() = 0;
  // The indicator is a TzrChampReport, that is a field of a report, and not the TzrChampBI it was
  // made from. Passing the source field does not compile.
  virtual void put_RankingIndicator(TzrChampReport* value) = 0;
  virtual SortType get_RankingSort() = 0;
  virtual void put_RankingSort(SortType value) = 0;
  virtual RankingType get_RankingType() = 0;
  virtual void put_RankingType(RankingType value) = 0;
  // The value is a text although a ranking such as the first ten suggests a number. Parsing and
  // the handling of an empty or non-numeric text fall to the implementation.
  virtual std::string get_RankingValue() = 0;
  virtual void put_RankingValue(const std::string& value) = 0;
  // The flag and the label after it go together but are set separately. A label without the flag
  // has no group to name.
  virtual bool get_IsRankingOtherGroup() = 0;
  virtual void put_IsRankingOtherGroup(bool value) = 0;
  virtual std::string get_RankingOtherGroupLabel() = 0;
  virtual void put_RankingOtherGroupLabel(const std::string& value) = 0;
  // There are three alerts with fixed numbers, not a list. Each is an object without a setter, so
  // its values are changed through the Ref returned. A fourth alert would need new members here
  // and in the cell classes, which also count to three.
  virtual vantelo::automation::Ref get_Alert1() = 0;
  virtual vantelo::automation::Ref get_Alert2() = 0;
  virtual vantelo::automation::Ref get_Alert3() = 0;
  virtual bool get_IsAlertActive() = 0;
  // Alerts and formats each have their own flag for totals, IsAlerteInclureTotal and
  // IsFormatInclureTotal. Setting one leaves the other unchanged.
  bool get_IsAlertOnTotal() { return engine()->IsAlerteInclureTotal; }
  void put_IsAlertOnTotal(bool value) { engine()->IsAlerteInclureTotal = value; }
  bool get_IsFormatOnTotal() { return engine()->IsFormatInclureTotal; }
  void put_IsFormatOnTotal(bool value) { engine()->IsFormatInclureTotal = value; }
  // The colour passes through as an integer. Its HTML form is read-only and virtual, as with the
  // chart colours of the report.
  int32_t get_ThresholdColor() { return engine()->CouleurSeuil; }
  void put_ThresholdColor(int32_t value) { engine()->CouleurSeuil = value; }
  virtual std::string get_ThresholdColorHTML() = 0;
  // This flag belongs to the single field. The report has two more, for rows and for columns,
  // under other names.
  bool get_IsDrillUpDown() { return engine()->IsDrillUpDown; }
  void put_IsDrillUpDown(bool value) { engine()->IsDrillUpDown = value; }
  virtual std::string get_UniqueID() = 0;
  bool get_IsDisplayZero() { return engine()->IsAfficherZero; }
  void put_IsDisplayZero(bool value) { engine()->IsAfficherZero = value; }
  // The format and the three alerts each have a getter for being active, and none has a setter
  // here. Their state is changed on the CellFormat or Alert object, through its own put_IsActive.
  virtual bool get_IsCellFormatActive() = 0;
  virtual bool get_IsAlert1Active() = 0;
  virtual bool get_IsAlert2Active() = 0;
  virtual bool get_IsAlert3Active() = 0;
  virtual vantelo::automation::Ref get_FormatAlert1() = 0;
  virtual vantelo::automation::Ref get_FormatAlert2() = 0;
  virtual vantelo::automation::Ref get_FormatAlert3() = 0;
  // Width and height are engine fields of this report field, named Largeur and Hauteur. They have
  // nothing to do with get_Size, which belongs to the members shared with a plain field.
  int32_t get_Width() { return engine()->Largeur; }
  void put_Width(int32_t value) { engine()->Largeur = value; }
  int32_t get_Height() { return engine()->Hauteur; }
  void put_Height(int32_t value) { engine()->Hauteur = value; }
  virtual vantelo::automation::Ref get_TransfoWizard() = 0;
};

// FieldReportList: IFieldReportList.
class FieldReportListBase : public Wrapper {
 public:
  using Engine = TzrChampReportList;
  // The engine list is a TzrChampReportList. It offers lookup by position, by name and by SQL
  // name, as the plain field list does, and adds two ways of its own.
  explicit FieldReportListBase(EngineHandle engine) : Wrapper(kFieldReportListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual vantelo::automation::Ref get_BySQLName(const std::string& SQLName) = 0;
  // The key is an enumeration, the type that the field's get_Function_ returns. Several fields can
  // have the same function, while this gives back one object.
  virtual vantelo::automation::Ref get_ConditionByFonction(FieldReportFunctionType fonction) = 0;
  // This count goes with get_CheckedVisibleByIndex and not with get_ByIndex. With fields A, B and
  // C of which B is unchecked, the full count is 3 and this one 2, and the second entry here is C
  // while the second of the full list is B. Bound a loop with the count that matches its accessor.
  virtual int32_t get_CountCheckedVisible() = 0;
  virtual vantelo::automation::Ref get_CheckedVisibleByIndex(int32_t index) = 0;
};

// CellFormat: ICellFormat.
class CellFormatBase : public Wrapper {
 public:
  using Engine = TzrFormatCellule;
  // A format collects many small settings of which a few are inline. Those with an enumeration,
  // and those for the font, are virtual and so need code in the hand-written class.
  explicit CellFormatBase(EngineHandle engine) : Wrapper(kCellFormatClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  // The flag is the engine's IsActif and covers the format as a whole. Writing another property
  // does not raise it, so a format that is filled in but never activated stays inactive.
  bool get_IsActive() { return engine()->IsActif; }
  void put_IsActive(bool value) { engine()->IsActif = value; }
  virtual HorizontalAlignmentType get_HorizontalAlignment() = 0;
  virtual void put_HorizontalAlignment(HorizontalAlignmentType value) = 0;
  virtual VerticalAlignmentType get_VerticalAlignment() = 0;
  virtual void put_VerticalAlignment(VerticalAlignmentType value) = 0;
  bool get_IsAutomaticNewLine() { return engine()->IsRenvoiLigneAuto; }
  void put_IsAutomaticNewLine(bool value) { engine()->IsRenvoiLigneAuto = value; }
  virtual OrientationType get_Orientation() = 0;
  virtual void put_Orientation(OrientationType value) = 0;
  // The angle is a field apart from the orientation above. Setting the degrees does not change the
  // orientation, and the number is not limited to a range here.
  int32_t get_Degrees() { return engine()->DegreOrientation; }
  void put_Degrees(int32_t value) { engine()->DegreOrientation = value; }
  virtual std::string get_FontName() = 0;
  virtual void put_FontName(const std::string& value) = 0;
  virtual bool get_IsItalic() = 0;
  virtual void put_IsItalic(bool value) = 0;
  virtual bool get_IsBold() = 0;
  virtual void put_IsBold(bool value) = 0;
  virtual bool get_IsUnderline() = 0;
  virtual void put_IsUnderline(bool value) = 0;
  virtual bool get_IsStrikeOut() = 0;
  virtual void put_IsStrikeOut(bool value) = 0;
  virtual int32_t get_FontSize() = 0;
  virtual void put_FontSize(int32_t value) = 0;
  // The background colour is a plain engine field and therefore inline, whereas the font colour is
  // virtual like the other font settings. Each of the two has a read-only HTML form.
  int32_t get_BackColor() { return engine()->CouleurFond; }
  void put_BackColor(int32_t value) { engine()->CouleurFond = value; }
  // The native format can be set, the local one only read. Store formats in the native form: a
  // local one cannot be written back.
  virtual std::string get_NatifFormat() = 0;
  virtual void put_NatifFormat(const std::string& value) = 0;
  virtual std::string get_LocalFormat() = 0;
  // The flag for borders is separate from the six border weights below. Giving a weight does not
  // switch the borders on, and switching them off keeps the weights.
  bool get_IsActiveBorder() { return engine()->IsBordureActive; }
  void put_IsActiveBorder(bool value) { engine()->IsBordureActive = value; }
  virtual BorderWeightType get_TopBorder() = 0;
  virtual void put_TopBorder(BorderWeightType value) = 0;
  virtual BorderWeightType get_BottomBorder() = 0;
  virtual void put_BottomBorder(BorderWeightType value) = 0;
  virtual BorderWeightType get_LeftBorder() = 0;
  virtual void put_LeftBorder(BorderWeightType value) = 0;
  virtual BorderWeightType get_RightBorder() = 0;
  virtual void put_RightBorder(BorderWeightType value) = 0;
  // The inner borders stand beside the four outer ones, so a format describes a range of cells and
  // not just one. For a single cell they have no line to apply to.
  virtual BorderWeightType get_InnerVerticalBorder() = 0;
  virtual void put_InnerVerticalBorder(BorderWeightType value) = 0;
  virtual BorderWeightType get_InnerHorizontalBorder() = 0;
  virtual void put_InnerHorizontalBorder(BorderWeightType value) = 0;
  virtual int32_t get_FontColor() = 0;
  virtual void put_FontColor(int32_t value) = 0;
  virtual std::string get_BackColorHTML() = 0;
  virtual std::string get_FontColorHTML() = 0;
  // One colour serves all six borders, as there is no property per side.
  int32_t get_BorderColor() { return engine()->CouleurBordure; }
  void put_BorderColor(int32_t value) { engine()->CouleurBordure = value; }
  virtual std::string get_BorderColorHTML() = 0;
};

// Cell: ICell.
class CellBase : public Wrapper {
 public:
  using Engine = TzrCellule;
  // The cell is read-only: no member has a setter and none changes it. Values, position and alerts
  // come from the engine that built the array.
  explicit CellBase(EngineHandle engine) : Wrapper(kCellClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_Value() = 0;
  virtual CellDispositionType get_Disposition() = 0;
  // The cell has a value of its own and also a record with several values, of which the index
  // selects one. get_record gives the whole record as an object, and its get_CountValue bounds the
  // index.
  virtual std::string get_RecordValue(int32_t index) = 0;
  virtual vantelo::automation::Ref get_Field() = 0;
  // These tell whether an alert applies to this cell. They are not the same as get_IsAlert1Active
  // of the report field, which concerns the field as a whole.
  virtual bool get_IsAlert1Enabled() = 0;
  virtual bool get_IsAlert2Enabled() = 0;
  virtual bool get_IsAlert3Enabled() = 0;
  virtual vantelo::automation::Ref get_record() = 0;
  virtual std::string get_FieldUniqueID() = 0;
};

// CellArray: ICellArray.
class CellArrayBase : public Wrapper {
 public:
  using Engine = TzrTableauSimple;
  // The array wraps the engine's TzrTableauSimple and offers the data of a cell in two ways: as a
  // Cell object through get_Cell, or piece by piece through the getters that take a row and a
  // column.
  explicit CellArrayBase(EngineHandle engine) : Wrapper(kCellArrayClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  // The row comes first, then the column, in every getter of this class that takes both. Both are
  // int32_t, so a swap compiles and gives wrong cells in a square table or positions outside a
  // table that is not square.
  virtual vantelo::automation::Ref get_Cell(int32_t Row, int32_t Column) = 0;
  virtual int32_t get_CountRow() = 0;
  virtual int32_t get_CountColumn() = 0;
  // Breaking values have a count and an index of their own, unrelated to rows and columns.
  virtual int32_t get_CountBreaking() = 0;
  virtual std::string get_BreakingValue(int32_t index) = 0;
  virtual vantelo::automation::Ref get_MergeList() = 0;
  // A position inside the table may hold no cell. Ask this before get_Cell or the getters for a
  // single value, so that an empty position is not taken for a cell with an empty text.
  virtual bool get_IsCellNull(int32_t Row, int32_t Column) = 0;
  virtual CellDispositionType get_CellDisposition(int32_t Row, int32_t Column) = 0;
  virtual vantelo::automation::Ref get_CellRecord(int32_t Row, int32_t Column) = 0;
  // This gives the text without a Cell wrapper. A caller that scans 100 rows by 20 columns can
  // make 2,000 string reads and need not obtain 2,000 Refs as well. It has to agree with
  // get_Cell(Row, Column) followed by get_Value.
  virtual std::string get_CellValue(int32_t Row, int32_t Column) = 0;
  virtual std::string get_CellFieldUniqueID(int32_t Row, int32_t Column) = 0;
  virtual bool get_IsCellAlert1Enabled(int32_t Row, int32_t Column) = 0;
  virtual bool get_IsCellAlert2Enabled(int32_t Row, int32_t Column) = 0;
  virtual bool get_IsCellAlert3Enabled(int32_t Row, int32_t Column) = 0;
  // A cell can exist and still have no record, hence a test apart from get_IsCellNull. The safe
  // order is cell test, record test, count, and then the values.
  virtual bool get_IsCellRecordNull(int32_t Row, int32_t Column) = 0;
  // Three integers select one value: row, column, and position in the record.
  // get_CellRecordCountValue gives the number of values for that cell and takes the same first two
  // arguments.
  virtual std::string get_CellRecordValue(int32_t Row, int32_t Column, int32_t IndexValue) = 0;
  virtual int32_t get_CellRecordCountValue(int32_t Row, int32_t Column) = 0;
};

// BreakingCellArray: IBreakingCellArray.
class BreakingCellArrayBase : public Wrapper {
 public:
  using Engine = TzrTableauSimpleArray;
  // The wrapper stands for an array of tables, one for each break, and the engine type is
  // TzrTableauSimpleArray. get_CountBreaking bounds the index of get_CellArray.
  explicit BreakingCellArrayBase(EngineHandle engine) : Wrapper(kBreakingCellArrayClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_CountBreaking() = 0;
  // Each entry is itself a cell array, so reading everything takes three nested loops: breaks,
  // rows and columns. The tables may differ in size, so ask each one for its own counts.
  virtual vantelo::automation::Ref get_CellArray(int32_t index) = 0;
};

// FieldBIList: IFieldBIList.
class FieldBIListBase : public Wrapper {
 public:
  using Engine = TzrChampBIList;
  // This list looks like FieldListBase but wraps TzrChampBIList, and its lookup by name has one
  // more argument.
  explicit FieldBIListBase(EngineHandle engine) : Wrapper(kFieldBIListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  // The flag leaves groups out of the search. A group and a field can have the same name, and
  // without it the caller may receive the group. FieldListBase::get_ByName takes the name alone,
  // so calls cannot be moved between the two lists unchanged.
  virtual vantelo::automation::Ref get_ByName(const std::string& name, bool ExcludeGroup) = 0;
  virtual vantelo::automation::Ref get_BySQLName(const std::string& SQLName) = 0;
};

// ApplicationMessenger: IApplicationMessenger.
class ApplicationMessengerBase : public Wrapper {
 public:
  using Engine = void;
  // Engine is void, as for the other applications. Compared with the builder application, the
  // members for Excel and for preferences are absent.
  explicit ApplicationMessengerBase(EngineHandle engine) : Wrapper(kApplicationMessengerClass, std::move(engine)) {}

  virtual std::string get_Version() = 0;
  virtual vantelo::automation::Ref get_ProjectList() = 0;
  virtual vantelo::automation::Ref get_CurrentProject() = 0;
  // Only a messenger project is accepted here, as an engine object. From a general project a
  // caller first goes through get_IsProjectMessenger and get_AsProjectMessenger.
  virtual void put_CurrentProject(TzrProjetMessenger* value) = 0;
  virtual std::string get_Publisher() = 0;
};

// ProjectMessenger: IProjectMessenger, IProject.
class ProjectMessengerBase : public Wrapper {
 public:
  using Engine = TzrProjetMessenger;
  // The shared 25 project members come first; those for sending start at get_DiffusionList. The
  // mail settings and the settings whose names end in Center are separate sets, each with a server
  // or folder, a user and a password.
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
  // The password has no getter, like the other passwords in these classes. The user name and the
  // port declared below can be read back.
  virtual void put_SMTPPassword(const std::string& value) = 0;
  // The flag and the user and password are separate properties. Clearing the flag does not erase
  // them in this layer.
  virtual bool get_IsNeedAuthenticated() = 0;
  virtual void put_IsNeedAuthenticated(bool value) = 0;
  // The options are stored by a call of their own, so a setter alone does not make a change last.
  // SaveProperties among the shared members is a different call.
  virtual void SaveOptions() = 0;
  // The bool tells the result and Message carries the text, as with get_IsSucceeded of the
  // connection. The spelling of the name is part of the interface and has to be repeated in the
  // override.
  virtual bool IsSMTPConnectionSucceded(std::string& Message) = 0;
  virtual std::string get_SMTPUser() = 0;
  virtual void put_SMTPUser(const std::string& value) = 0;
  virtual int32_t get_SMTPPort() = 0;
  virtual void put_SMTPPort(int32_t value) = 0;
  // Initialization and finalization are separate calls that the caller has to pair. A failure in
  // between must not skip FinalizePDF, so a script needs a path that reaches it in any case.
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
  // A diffusion combines what is sent, in which formats, by which channels, when and to whom. The
  // formats and the channels are independent flags, so several can be on at once and an
  // implementation has to go through all of them.
  explicit DiffusionBase(EngineHandle engine) : Wrapper(kDiffusionClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_SourceFile() = 0;
  virtual void put_SourceFile(const std::string& value) = 0;
  virtual FrequencyType get_UpdateFrequency() = 0;
  virtual void put_UpdateFrequency(FrequencyType value) = 0;
  virtual DATE get_UpdateDate() = 0;
  virtual void put_UpdateDate(DATE value) = 0;
  // The flag belongs with WarningSheet and WarningCell further down, which say where to look.
  // Setting it without those two leaves the place undefined.
  virtual bool get_HasWarning() = 0;
  virtual void put_HasWarning(bool value) = 0;
  virtual std::string get_DestinationFolder() = 0;
  virtual void put_DestinationFolder(const std::string& value) = 0;
  virtual std::string get_DestinationFile() = 0;
  virtual void put_DestinationFile(const std::string& value) = 0;
  // Excel, HTML and PDF here, and CSV, Excel without data and MHT further down, are flags for
  // output formats. The group is split by other members, so look in both places when adding one.
  virtual bool get_IsExcel() = 0;
  virtual void put_IsExcel(bool value) = 0;
  virtual bool get_IsHTML() = 0;
  virtual void put_IsHTML(bool value) = 0;
  virtual bool get_IsPDF() = 0;
  virtual void put_IsPDF(bool value) = 0;
  // This is the first of the channel flags; email and FTP follow, and IsCenter stands further
  // down. Each channel that is on needs its own settings: folder and file for the network,
  // recipients and subject for email, server and user for FTP.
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
  // There is no setter: whether the diffusion can be executed is worked out and not chosen. Ask it
  // before Execute, which itself returns nothing.
  virtual bool get_IsExecutable() = 0;
  virtual std::string get_WarningSheet() = 0;
  virtual void put_WarningSheet(const std::string& value) = 0;
  virtual std::string get_WarningCell() = 0;
  virtual void put_WarningCell(const std::string& value) = 0;
  virtual std::string get_FTPServer() = 0;
  virtual void put_FTPServer(const std::string& value) = 0;
  virtual std::string get_FTPUser() = 0;
  virtual void put_FTPUser(const std::string& value) = 0;
  // Write-only like the other passwords, while server, user, folder, file and port can be read
  // back.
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
  // A recipient is a TzrUtilisateur, so mail goes to known users and not to free addresses.
  // get_RecipientList gives the list for reading.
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
  // The accessor and the enumeration it returns share the name FileFTPTransferType apart from the
  // prefix. The prefix is what keeps the method from hiding the type inside the class.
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
  // The list creates entries but has no Save; each diffusion has its own Save, Execute and Delete.
  // A new one is stored by saving the object that AddNew returns.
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
  // The class has the 80 members of a model and none of its own. It is a separate type because the
  // engine object is a TzrModeleConso and the record differs. A caller who wants the fields made
  // from several sources reaches them through the FieldConso wrapper.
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
  // A query groups tables of a model under a name. It refers to existing TzrTable objects and has
  // no call that creates one.
  explicit QueryBase(EngineHandle engine) : Wrapper(kQueryClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_name() = 0;
  virtual void put_name(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_TableList() = 0;
  // Tables are attached and detached by engine pointer. RemoveTable takes a table out of the
  // query; deleting the table itself is a member of the table class.
  virtual void AddTable(TzrTable* aTable) = 0;
  virtual void RemoveTable(TzrTable* aTable) = 0;
  virtual void Delete() = 0;
};

// QueryList: IQueryList.
class QueryListBase : public Wrapper {
 public:
  using Engine = TzrRequeteList;
  // No add here: a query is created by AddQuery on the model, which also holds this list.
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
  // The engine type is TzrJointure, the same as for a join, but fewer properties are offered: no
  // type, operator, SQL text or colour. Code that works on the engine object still sees them.
  explicit VirtualLinkBase(EngineHandle engine) : Wrapper(kVirtualLinkClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_Table1() = 0;
  virtual vantelo::automation::Ref get_Table2() = 0;
  virtual vantelo::automation::Ref get_Field1() = 0;
  // The fields can be replaced, the tables only read, as in the join class. The first and the
  // second field have the same type and can be exchanged by mistake.
  virtual void put_Field1(TzrChamp* value) = 0;
  virtual vantelo::automation::Ref get_Field2() = 0;
  virtual void put_Field2(TzrChamp* value) = 0;
  virtual void Delete() = 0;
};

// VirtualLinkList: IVirtualLinkList.
class VirtualLinkListBase : public Wrapper {
 public:
  using Engine = TzrLienVirtuelList;
  // The engine list has its own type, TzrLienVirtuelList, although its entries are wrapped from
  // the same engine class as joins. Passing a TzrJointureList handle here would compile and be
  // wrong.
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
  // A filter used in a report has the 35 members of FilterBase in the same order, nine common ones
  // and 26 more, and then its own from get_IsNew on.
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
  // The flag is writable, so it is a mark that code sets and clears. Nothing in this class clears
  // it after a first read.
  virtual bool get_IsNew() = 0;
  virtual void put_IsNew(bool value) = 0;
  virtual std::string get_Label() = 0;
  virtual void put_Label(const std::string& value) = 0;
  virtual bool get_IsDisplayed() = 0;
  virtual void put_IsDisplayed(bool value) = 0;
  // Lists, default values and areas come in pairs numbered 1 and 2, in step with the two values of
  // a filter. Here both halves are strings, unlike get_Value1, which is an object.
  virtual std::string get_List1() = 0;
  virtual void put_List1(const std::string& value) = 0;
  virtual std::string get_List2() = 0;
  virtual void put_List2(const std::string& value) = 0;
  virtual std::string get_Prompt() = 0;
  virtual void put_Prompt(const std::string& value) = 0;
  // Choosing all values is a flag of its own, so the values already entered need not be erased to
  // express it. Code that builds a condition has to look at the flag before it looks at the
  // values.
  virtual bool get_IsAll() = 0;
  virtual void put_IsAll(bool value) = 0;
  // The defaults are separate from the current values. Setting a default does not change Value1 or
  // Value2 in this layer.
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
  // The smallest of the application classes: it has a project list but no current project, so a
  // caller always names the project it means.
  explicit ApplicationIntakeBase(EngineHandle engine) : Wrapper(kApplicationIntakeClass, std::move(engine)) {}

  virtual std::string get_Version() = 0;
  virtual vantelo::automation::Ref get_ProjectList() = 0;
  virtual std::string get_Publisher() = 0;
};

// PreferenceData: IPreferenceData.
class PreferenceDataBase : public Wrapper {
 public:
  using Engine = TzrPreferenceData;
  // Preferences are plain pairs of getter and setter without a Save. When a change is stored is
  // therefore up to the implementation, and a caller has no means to ask for it here.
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
  // PreferenceBuilderBase has a pair with the same name on another engine type. They are two
  // settings, and a change to one does not reach the other through this layer.
  virtual bool get_IsTakeAccountFormerFilter() = 0;
  virtual void put_IsTakeAccountFormerFilter(bool value) = 0;
  virtual ViewType get_ViewMode() = 0;
  virtual void put_ViewMode(ViewType value) = 0;
  // An enumeration and not a bool, so there can be more than two ways to treat the table of a
  // deleted model. A switch over it has to handle each value.
  virtual DeleteTableModelType get_DeleteTableModel() = 0;
  virtual void put_DeleteTableModel(DeleteTableModelType value) = 0;
};

// PreferenceBuilder: IPreferenceBuilder.
class PreferenceBuilderBase : public Wrapper {
 public:
  using Engine = TzrPreferenceBuilder;
  // This class wraps TzrPreferenceBuilder and does not derive from PreferenceDataBase.
  // ApplicationBuilderBase and ApplicationDataBase each have a get_Preference, and a Ref from one
  // cannot be assumed to offer the members of the other.
  explicit PreferenceBuilderBase(EngineHandle engine) : Wrapper(kPreferenceBuilderClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual LoadModeType get_LoadMode() = 0;
  virtual void put_LoadMode(LoadModeType value) = 0;
  virtual bool get_IsBackup() = 0;
  virtual void put_IsBackup(bool value) = 0;
  // A second flag beside IsBackup. The warning has a meaning only while backups are on, but this
  // interface allows it to be set without them.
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
  // There is no project list here; a project is made available by AddProject. Engine is void, so
  // an implementation has nothing to cast.
  explicit ApplicationWebBase(EngineHandle engine) : Wrapper(kApplicationWebClass, std::move(engine)) {}

  virtual std::string get_Version() = 0;
  virtual std::string get_Publisher() = 0;
  // Name and path are given together and the project comes back as an object, still to be loaded
  // by one of its own calls. Both arguments are strings in a row, the name first.
  virtual vantelo::automation::Ref AddProject(const std::string& name, const std::string& kernfold) = 0;
  virtual void Journal(const std::string& texte) = 0;
};

// Reporting: IReporting.
class ReportingBase : public Wrapper {
 public:
  using Engine = TzrReporting;
  // A reporting holds a header page, a list of pages and its recipients. It can be saved and
  // deleted by itself, while the list that contains it has only AddNew.
  explicit ReportingBase(EngineHandle engine) : Wrapper(kReportingClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_PageHeader() = 0;
  virtual vantelo::automation::Ref get_PageList() = 0;
  virtual vantelo::automation::Ref get_RecipientList() = 0;
  // Each end of the publication period has a flag and a date. The flags allow a period that is
  // open on one side: with the start flag on and the end flag off, only the start date counts. A
  // date that was set earlier stays in place when its flag is off, so test the flag first.
  virtual bool get_IsStartPublication() = 0;
  virtual void put_IsStartPublication(bool value) = 0;
  virtual bool get_IsEndPublication() = 0;
  virtual void put_IsEndPublication(bool value) = 0;
  virtual DATE get_StartDatePublication() = 0;
  virtual void put_StartDatePublication(DATE value) = 0;
  virtual DATE get_EndDatePublication() = 0;
  virtual void put_EndDatePublication(DATE value) = 0;
  virtual std::string get_name() = 0;
  // The search is by report name across the reporting and not within one page. Two pages can have
  // a report with the same name, and only one is returned.
  virtual vantelo::automation::Ref get_ReportByName(const std::string& name) = 0;
  // This is a method that gives the reports in a sorted list, while each page has its own unsorted
  // get_ReportList.
  virtual vantelo::automation::Ref SortedReportList() = 0;
  virtual bool get_IsWithoutHeader() = 0;
  virtual void put_IsWithoutHeader(bool value) = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Description(const std::string& value) = 0;
  // The HTML form is read-only and has to follow Description. Any escaping of characters such as <
  // belongs in the implementation of this getter, because a caller puts the text into a page as it
  // is.
  virtual std::string get_DescriptionHTML() = 0;
  virtual std::string get_LoadError() = 0;
  virtual bool get_IsHideTab() = 0;
  virtual void put_IsHideTab(bool value) = 0;
  virtual void Save() = 0;
  virtual void Delete() = 0;
  virtual void RemoveRecipient(TzrUtilisateur* User) = 0;
  virtual void AddRecipient(TzrUtilisateur* User) = 0;
  // The page is added at once and returned; the reporting has to be saved afterwards for the
  // addition to last, as Save is a separate call.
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
  // A page is a grid: it has a number of rows and columns, reports placed in cells, and merged
  // ranges of cells. Shrinking the grid by a setter can leave reports or merges outside it, which
  // the implementation has to deal with.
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
  // The list covers rows, and there is no counterpart for columns. Its entries are Size objects
  // whose number can be changed.
  virtual vantelo::automation::Ref get_SizeRowList() = 0;
  // The four arguments are two corners, with the row first in each. AddNewMerge(1, 2, 3, 4) covers
  // rows 1 to 3 and columns 2 to 4, that is three by three cells if both ends belong to it.
  // Nothing in the signature demands that the first corner comes before the last.
  virtual vantelo::automation::Ref AddNewMerge(int32_t FirstRow, int32_t FirstColumn, int32_t LastRow, int32_t LastColumn) = 0;
  // The report is placed by row, then column. The list's get_ByRowAndColumn takes the same two
  // numbers in the same order, so a new report can be found again by them.
  virtual vantelo::automation::Ref AddNewReport(int32_t Row, int32_t Column) = 0;
};

// Merge: IMerge.
class MergeBase : public Wrapper {
 public:
  using Engine = TzrFusion;
  // The four bounds are separate setters, so a merge passes through intermediate shapes while it
  // is changed. Moving rows 1 to 2 to rows 4 to 5 by setting the first row first gives 4 to 2 for
  // a moment, with the start after the end. A check inside a setter has to allow for that.
  explicit MergeBase(EngineHandle engine) : Wrapper(kMergeClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_FirstRow() = 0;
  virtual void put_FirstRow(int32_t value) = 0;
  virtual int32_t get_FirstColumn() = 0;
  virtual void put_FirstColumn(int32_t value) = 0;
  virtual int32_t get_LastRow() = 0;
  virtual void put_LastRow(int32_t value) = 0;
  virtual int32_t get_LastColumn() = 0;
  virtual void put_LastColumn(int32_t value) = 0;
};

// ProjectWeb: IProjectWeb, IProjectBuilder.
class ProjectWebBase : public Wrapper {
 public:
  using Engine = TzrProjetWeb;
  // This opens with the 27 members of the builder project, 25 general ones and two more, and then
  // adds loading of reportings and the asynchronous variants. It derives from Wrapper and not from
  // ProjectBuilderBase.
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
  // The user is given by name here, as in LoadReportingListWithUser, while LoadWithUser takes a
  // TzrUtilisateur. Names have to be matched to users by the implementation.
  virtual vantelo::automation::Ref get_ReportingListWithUser(const std::string& User) = 0;
  virtual void LoadReportingListWithUser(const std::string& UserName) = 0;
  // The start call returns at once by its purpose and has no result value; the three getters after
  // it give the state. Poll the busy flag, then check the error flag before using the project. The
  // user pointer may be needed after this call has returned, so the object has to stay alive until
  // the work is finished.
  virtual void LoadWithUserAsync(bool WithSplash, TzrUtilisateur* User) = 0;
  virtual bool get_IsLoadWithUserAsyncBusy() = 0;
  virtual bool get_IsLoadWithUserAsyncError() = 0;
  virtual std::string get_LoadWithUserAsyncErrorMessage() = 0;
  // The string is a reference to the caller's text. Work that outlives the call must use a copy,
  // as the reference is not valid once the caller's string is gone.
  virtual void LoadReportingListWithUserAsync(const std::string& UserName) = 0;
  virtual bool get_IsLoadReportingListWithUserAsyncBusy() = 0;
  virtual bool get_IsLoadReportingListWithUserAsyncError() = 0;
  // The name has no Async in it, unlike get_LoadWithUserAsyncErrorMessage. An override spelled by
  // analogy with that one does not match and leaves the class abstract.
  virtual std::string get_LoadReportingListWithUserErrorMessage() = 0;
};

// ReportList: IReportList.
class ReportListBase : public Wrapper {
 public:
  using Engine = TzrReportList;
  // Besides the usual lookups the list answers some questions about its entries directly, by
  // index, without handing out a Report object for each.
  explicit ReportListBase(EngineHandle engine) : Wrapper(kReportListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual int32_t get_Count() = 0;
  // A report is found by its place in the page grid, row first. A position without a report is
  // normal for a grid, so the caller has to be ready for no object.
  virtual vantelo::automation::Ref get_ByRowAndColumn(int32_t Row, int32_t Column) = 0;
  // It gives the same text as get_ByIndex(index) followed by get_name, without a Ref in between.
  // The type has such a shortcut too, in get_TypeByIndex.
  virtual std::string get_NameByIndex(int32_t index) = 0;
  virtual bool get_HasFieldAreaConditionVisible() = 0;
  virtual ReportType get_TypeByIndex(int32_t index) = 0;
};

// MergeList: IMergeList.
class MergeListBase : public Wrapper {
 public:
  using Engine = TzrFusionList;
  // The list serves both a page and a cell array, since each of them has a get_MergeList. It has
  // no add; the page creates merges by AddNewMerge.
  explicit MergeListBase(EngineHandle engine) : Wrapper(kMergeListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  // These four getters read the bounds of an entry by index, so that a caller can test whether a
  // cell is covered without four calls on a Merge object. The index has to be the same one in all
  // four, and the list must not change in between.
  virtual int32_t get_FirstRowByIndex(int32_t index) = 0;
  virtual int32_t get_FirstColumnByIndex(int32_t index) = 0;
  virtual int32_t get_LastRowByIndex(int32_t index) = 0;
  virtual int32_t get_LastColumnByIndex(int32_t index) = 0;
};

// PageList: IPageList.
class PageListBase : public Wrapper {
 public:
  using Engine = TzrPageList;
  // Pages are created by AddNewPage of the reporting, not here. There is no lookup by name,
  // although a page has one.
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
  // As in the report list, a few texts can be read by index without obtaining the object. That
  // helps in showing a list of names with descriptions.
  explicit ReportingListBase(EngineHandle engine) : Wrapper(kReportingListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByName(const std::string& name) = 0;
  virtual std::string get_NameByIndex(int32_t index) = 0;
  virtual std::string get_DescriptionHTMLByIndex(int32_t index) = 0;
  // An entry can stay in the list although it failed to load, and this is where its error text is
  // found. Check it before using the entry itself.
  virtual std::string get_LoadErrorByIndex(int32_t index) = 0;
  virtual vantelo::automation::Ref AddNew(const std::string& name) = 0;
};

// Alert: IAlert.
class AlertBase : public Wrapper {
 public:
  using Engine = TzrAlerte;
  // An alert has an operator, two values in two forms and a format. All but the operator and the
  // format are engine fields, and so are inline.
  explicit AlertBase(EngineHandle engine) : Wrapper(kAlertClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  // Being active and being displayed are two engine fields, IsActif and IsAfficher. The report
  // field's get_IsAlert1Active to get_IsAlert3Active have to agree with this flag for its three
  // alerts.
  bool get_IsActive() { return engine()->IsActif; }
  void put_IsActive(bool value) { engine()->IsActif = value; }
  virtual OperatorAlertType get_Operator() = 0;
  virtual void put_Operator(OperatorAlertType value) = 0;
  // The values are texts, and the second one matters for an operator that takes two, such as a
  // range. It keeps its content when the operator changes to one that needs a single value.
  std::string get_Value1() { return engine()->Valeur1; }
  void put_Value1(const std::string& value) { engine()->Valeur1 = value; }
  std::string get_Value2() { return engine()->Valeur2; }
  void put_Value2(const std::string& value) { engine()->Valeur2 = value; }
  // Although the name speaks of a number, the type is a string. ValeurNum1 is a field apart from
  // Valeur1, and this setter does not update the other: after put_Value1("10") ValueNum1 still
  // holds its former text. A caller that wants them equal writes both.
  std::string get_ValueNum1() { return engine()->ValeurNum1; }
  void put_ValueNum1(const std::string& value) { engine()->ValeurNum1 = value; }
  std::string get_ValueNum2() { return engine()->ValeurNum2; }
  void put_ValueNum2(const std::string& value) { engine()->ValeurNum2 = value; }
  virtual vantelo::automation::Ref get_Format() = 0;
  bool get_IsDisplayed() { return engine()->IsAfficher; }
  void put_IsDisplayed(bool value) { engine()->IsAfficher = value; }
};

// Record_: IRecord_.
class Record_Base : public Wrapper {
 public:
  using Engine = TzrEnregistrement;
  // A record is a row of values read by position. It is read-only here, and Report::NewRecord is
  // the call that builds one from a text.
  explicit Record_Base(EngineHandle engine) : Wrapper(kRecord_Class, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  // All values come as strings, whatever the type of the field behind them. get_CountValue gives
  // the number of positions.
  virtual std::string get_Value(int32_t index) = 0;
  virtual int32_t get_CountValue() = 0;
};

// RecordList: IRecordList.
class RecordListBase : public Wrapper {
 public:
  using Engine = TzrEnregistrementList;
  // Records can be taken as objects or read value by value. The second way suits large results,
  // where a Ref per record would add up.
  explicit RecordListBase(EngineHandle engine) : Wrapper(kRecordListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  // The record comes first, then the position of the value in it. With 3 records of 5 values,
  // swapping the two arguments still works for some pairs, such as 1 and 2, and silently returns
  // the wrong value.
  virtual std::string get_RecordValue(int32_t indexRecord, int32_t IndexValue) = 0;
  // One number for the whole list and no argument: the records are taken to have the same number
  // of values. Use get_CountValue of a record when in doubt about a single one.
  virtual int32_t get_RecordCountValue() = 0;
};

// Language: ILanguage.
class LanguageBase : public Wrapper {
 public:
  using Engine = TzrLangue;
  // The id has no setter, the name has one. The id is what get_Translation and put_Translation
  // take in the model, field and directory classes, as a string named id.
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
  // A language is looked up by id or by position, and not by name. The list has no Save; the
  // project's SaveLanguageList is the call for that.
  explicit LanguageListBase(EngineHandle engine) : Wrapper(kLanguageListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual int32_t get_Count() = 0;
  virtual vantelo::automation::Ref get_ByID(const std::string& id) = 0;
  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  // The id comes first, then the name, both strings. A swap compiles, and since the id cannot be
  // changed afterwards it is best checked here.
  virtual vantelo::automation::Ref AddNew(const std::string& id, const std::string& name) = 0;
};

// I18nEntity: II18nEntity.
class I18nEntityBase : public Wrapper {
 public:
  using Engine = TzrComponent;
  // Engine is TzrComponent, so the static type behind this wrapper says little about the actual
  // object. The class declares no members of its own to implement, so none from here can leave the
  // hand-written class abstract. Code that needs more than the component has to establish the real
  // type first.
  explicit I18nEntityBase(EngineHandle engine) : Wrapper(kI18nEntityClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

};

// FieldConso: IFieldConso, IFieldBI.
class FieldConsoBase : public Wrapper {
 public:
  using Engine = TzrChampConso;
  // The 52 members of FieldBIBase stand first, and only the last two are its own. Its position as
  // a derived interface shows in the repeated members, not in C++ inheritance.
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
  // A field of this kind can have more than one source, which are added and removed by engine
  // pointer. GetSourceFieldList above has to reflect these changes, while get_SourceField can give
  // a single one only.
  virtual void AddSourceField(TzrChamp* SourceField) = 0;
  virtual void RemoveSourceField(TzrChamp* SourceField) = 0;
};

// Size: ISize.
class SizeBase : public Wrapper {
 public:
  using Engine = TzrTaille;
  // A size is an object so that an entry of a list can be changed in place: the caller takes it
  // from the list and writes the number through put_Size.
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
  // The list is read by index. A page hands it out for its rows, so its count should follow the
  // page's number of rows.
  explicit SizeListBase(EngineHandle engine) : Wrapper(kSizeListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
  // The number itself, without a Size object. It is for reading; to change a size, take the object
  // by get_ByIndex.
  virtual int32_t get_SizeByIndex(int32_t index) = 0;
};

// TransfoWizard: ITransfoWizard.
class TransfoWizardBase : public Wrapper {
 public:
  using Engine = TzrAssistantTransfo;
  // The assistant describes a chain of conditions: a list of pairs of condition and result, and
  // one text for the case in which none applies. With the pairs (a, 1) and (b, 2) and the final
  // text 3, the meaning is: if a then 1, else if b then 2, else 3.
  explicit TransfoWizardBase(EngineHandle engine) : Wrapper(kTransfoWizardClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  // The underscore is part of the name, as in If_ and Then_ of the entries. Without it the method
  // would still compile, but it would not override this one.
  virtual std::string get_Else_() = 0;
  virtual void put_Else_(const std::string& value) = 0;
  virtual vantelo::automation::Ref get_IfThenList() = 0;
};

// IfThen: IIfThen.
class IfThenBase : public Wrapper {
 public:
  using Engine = TzrSiAlors;
  // Condition and result are two strings, set one after the other. The order of the entries in
  // their list matters when two conditions can hold at the same time, as the earlier one should
  // win.
  explicit IfThenBase(EngineHandle engine) : Wrapper(kIfThenClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual std::string get_If_() = 0;
  virtual void put_If_(const std::string& value) = 0;
  virtual std::string get_Then_() = 0;
  virtual void put_Then_(const std::string& value) = 0;
};

// IfThenList: IIfThenList.
class IfThenListBase : public Wrapper {
 public:
  using Engine = TzrSiAlorsList;
  // The list can be read but has no add or remove in this interface, so a script can change the
  // texts of existing entries and not their number.
  explicit IfThenListBase(EngineHandle engine) : Wrapper(kIfThenListClass, std::move(engine)) {}
  // The engine object; RPC_E_DISCONNECTED once it is gone.
  Engine* engine() const { return static_cast<Engine*>(LiveEngine()); }

  virtual vantelo::automation::Ref get_ByIndex(int32_t index) = 0;
  virtual int32_t get_Count() = 0;
};

// ETL: IETL.
class ETLBase : public Wrapper {
 public:
  using Engine = void;
  // Like the application classes, this one has void as its Engine. The model to work on comes as
  // an argument, so the wrapper itself need not hold an engine object of a given type.
  explicit ETLBase(EngineHandle engine) : Wrapper(kETLClass, std::move(engine)) {}

  // The bool is the only result: no message is returned, unlike in the calls that take a string
  // reference. A caller has to test it, since a false is the one sign of failure that the
  // signature provides.
  virtual bool Execute(TzrModele* Model) = 0;
};

}  // namespace vantelo::automation::vantelo_classes
