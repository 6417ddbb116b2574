#pragma once
// The library's objects over the web reportings of a web project: the list of reportings, one
// reporting, its pages, one page and the row sizes of a page. Each is watched through the engine
// component that frees it (a reporting, a page or a size itself; a list through its holder), so
// once a reporting is deleted every object over it or its pages refuses its members.

#include "automation/classes/Asynchrone.h"
#include "automation/classes/ProjectClasses.h"
#include "automation/generated/VanteloServer.h"

#include <memory>
#include <vector>

namespace vantelo {
class TzrLogin;
}

namespace vantelo::automation::vantelo_classes {

// A new ReportingList object over the reportings of a web project.
Ref ReportingListObject(TzrProjetWeb& project);
// A new ProjectWeb object over a web project it does not own; list may be null. Null for a null
// project.
Ref ProjectWebObject(TzrProjetList* list, TzrProjetWeb* project);
// A new ProjectWeb object that owns a new web project with no list (named, in its folder) and
// shares the login the project uses: both go with the object (or the project with Delete).
Ref ProjectWebOwning(std::shared_ptr<TzrLogin> login, const std::string& name, const std::string& kernfold);
// Whether a reporting is published on that day (a day number): strictly after its start day and
// strictly before its end day, each when set.
bool IsPublieStrictementLe(const TzrReporting& reporting, double jour);
// A new Reporting object; null for a null reporting.
Ref ReportingObject(TzrReporting* reporting);

// The run order of a reporting's reports: cell reports, then the condition reports in the order
// of their dependencies, then every other report. The ranks stay in the reports.
std::vector<TzrReport*> TrierReportsReporting(TzrReporting& reporting);

// The page of condition reports of a reporting (named exactly "Condition"), or null.
TzrPage* PageCondition(const TzrReporting& reporting);

class Size final : public SizeBase {
 public:
  using SizeBase::SizeBase;
  int32_t get_Size() override;
  void put_Size(int32_t value) override;
};

class SizeList final : public SizeListBase {
 public:
  using SizeListBase::SizeListBase;
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
  int32_t get_SizeByIndex(int32_t index) override;
};

class Page final : public PageBase {
 public:
  using PageBase::PageBase;
  Ref get_ReportList() override;
  int32_t get_CountRow() override;
  void put_CountRow(int32_t value) override;
  int32_t get_CountColumn() override;
  void put_CountColumn(int32_t value) override;
  Ref get_MergeList() override;
  std::string get_name() override;
  Ref get_SizeRowList() override;
  Ref AddNewMerge(int32_t FirstRow, int32_t FirstColumn, int32_t LastRow, int32_t LastColumn) override;
  Ref AddNewReport(int32_t Row, int32_t Column) override;
};

class PageList final : public PageListBase {
 public:
  using PageListBase::PageListBase;
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
};

class Reporting final : public ReportingBase {
 public:
  using ReportingBase::ReportingBase;
  // Null when the reporting has no page named "Condition".
  Ref get_PageHeader() override;
  Ref get_PageList() override;
  Ref get_RecipientList() override;
  bool get_IsStartPublication() override;
  void put_IsStartPublication(bool value) override;
  bool get_IsEndPublication() override;
  void put_IsEndPublication(bool value) override;
  DATE get_StartDatePublication() override;
  void put_StartDatePublication(DATE value) override;
  DATE get_EndDatePublication() override;
  void put_EndDatePublication(DATE value) override;
  std::string get_name() override;
  Ref get_ReportByName(const std::string& name) override;
  Ref SortedReportList() override;
  bool get_IsWithoutHeader() override;
  void put_IsWithoutHeader(bool value) override;
  std::string get_Description() override;
  void put_Description(const std::string& value) override;
  std::string get_DescriptionHTML() override;
  std::string get_LoadError() override;
  bool get_IsHideTab() override;
  void put_IsHideTab(bool value) override;
  // Where the project keeps its reportings: its file, or the project server for a project behind
  // it. A reporting not loaded in full is refused.
  void Save() override;
  void Delete() override;
  void RemoveRecipient(TzrUtilisateur* User) override;
  void AddRecipient(TzrUtilisateur* User) override;
  Ref AddNewPage(const std::string& name) override;
  std::string get_folder() override;
  // Moves the stored document into the folder ("" for the top level) before taking the name, so
  // that the next save does not leave a second copy behind; a refused name or move keeps it.
  void put_folder(const std::string& value) override;
  std::string get_Owner() override;
  void put_Owner(const std::string& value) override;
};

class ReportingList final : public ReportingListBase {
 public:
  // projectLife, when given, watches the project that owns the reportings of a list the object
  // holds itself (the reportings a user sees).
  ReportingList(EngineHandle engine, TzrProjetWeb* project, EngineHandle projectLife = EngineHandle())
      : ReportingListBase(std::move(engine)), FzrProjet(project), FVieProjet(std::move(projectLife)) {}
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
  Ref get_ByName(const std::string& name) override;
  std::string get_NameByIndex(int32_t index) override;
  std::string get_DescriptionHTMLByIndex(int32_t index) override;
  std::string get_LoadErrorByIndex(int32_t index) override;
  // Appended, neither loaded nor saved.
  Ref AddNew(const std::string& name) override;

 private:
  TzrReportingList& List() const;
  TzrReporting& Item(int32_t index);
  TzrProjetWeb* FzrProjet;
  EngineHandle FVieProjet;
};

class ProjectWeb final : public ProjectMembers<ProjectWebBase> {
 public:
  ProjectWeb(EngineHandle engine, TzrProjetList* list, std::shared_ptr<TzrLogin> login = nullptr)
      : ProjectMembers(std::move(engine), list), FLogin(std::move(login)) {}
  // The project of an owning object is freed with it (unless deleted before).
  ~ProjectWeb() override;
  ProjectWeb(const ProjectWeb&) = delete;
  ProjectWeb& operator=(const ProjectWeb&) = delete;

  // Loads with the user "Admin" as the current user; a project without one loads with none, which
  // reads the reportings as a user who is neither administrator nor owner.
  void Load(bool WithSplash) override;
  Ref get_Report() override;
  void LoadWithUser(bool WithSplash, TzrUtilisateur* User) override;
  // The mark only: a web project's list is not saved.
  void put_IsETL(bool value) override;
  Ref get_ReportingList() override;
  // The reportings published today whose recipients hold a user of that name (any letter case).
  Ref get_ReportingListWithUser(const std::string& User) override;
  void LoadReportingListWithUser(const std::string& UserName) override;
  // The two loads on a worker thread: the user is held until the worker has ended (a user freed
  // meanwhile fails the run), the name is copied.
  void LoadWithUserAsync(bool WithSplash, TzrUtilisateur* User) override;
  bool get_IsLoadWithUserAsyncBusy() override { return FLoadWithUserAsync.IsBusy(); }
  bool get_IsLoadWithUserAsyncError() override { return FLoadWithUserAsync.IsError(); }
  std::string get_LoadWithUserAsyncErrorMessage() override { return FLoadWithUserAsync.Message(); }
  void LoadReportingListWithUserAsync(const std::string& UserName) override;
  bool get_IsLoadReportingListWithUserAsyncBusy() override { return FLoadReportingListAsync.IsBusy(); }
  bool get_IsLoadReportingListWithUserAsyncError() override { return FLoadReportingListAsync.IsError(); }
  std::string get_LoadReportingListWithUserErrorMessage() override { return FLoadReportingListAsync.Message(); }

 private:
  // The login an owning object shares with its application object; null otherwise.
  std::shared_ptr<TzrLogin> FLogin;
  AsyncOperation FLoadWithUserAsync;
  AsyncOperation FLoadReportingListAsync;
};

}  // namespace vantelo::automation::vantelo_classes
