// Generated from the Vantelo automation schema: edit the schema, not this file.
#pragma once
// The server side of the library's classes: a record and a vtable per class and, per built
// class, the base class whose native-typed members its hand-written class implements. A
// member left without a body leaves the hand-written class abstract: it does not compile.

#include "automation/generated/VanteloAutomation.h"
#include "automation/server/Server.h"

#include <cstdint>
#include <string>

#include "project/Preference.h"
#include "project/Projet.h"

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

// ETL: IETL.
class ETLBase : public Wrapper {
 public:
  using Engine = void;
  explicit ETLBase(EngineHandle engine) : Wrapper(kETLClass, std::move(engine)) {}

  virtual bool Execute(TzrModele* Model) = 0;
};

}  // namespace vantelo::automation::vantelo_classes
