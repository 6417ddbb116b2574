#pragma once
// The library's objects over the projects of the running edition: the project list, a project, a
// Builder project and a distribution project. A project object is watched through its project:
// once the project is deleted (or its list freed with the application object) every object over it
// refuses its members. The list object is watched through the component its application object
// gives it (freed first when the application object goes).

#include "automation/generated/VanteloServer.h"

namespace vantelo {
class TzrLogin;
class TzrProjetList;
}  // namespace vantelo

namespace vantelo::automation::vantelo_classes {

// The engine keyword of a project text: 1 to 29 by number, any other value the alert (0).
TI18NType Convertir_I18nType_To_TI18nType(I18nType value);
I18nType Convertir_TI18nType_To_I18nType(TI18NType value);
// The access to the portal: none, FTP, network folder, both ways.
TAccesCenterType Convertir_AccessCenterType_To_AccesCenterType(AccessCenterType value);
AccessCenterType Convertir_AccesCenterType_To_AccessCenterType(TAccesCenterType value);

// A new ProjectList object over a list and the login its new projects get; lifeline is the
// component whose end means the list is gone.
Ref ProjectListObject(TzrProjetList& list, TzrLogin* login, const TzrComponent& lifeline);
// New objects over a project; list may be null (a project made outside any list). Null for a
// null project.
Ref ProjectObject(TzrProjetList* list, TzrProjet* project);
Ref ProjectBuilderObject(TzrProjetList* list, TzrProjetBuilder* project);
Ref ProjectMessengerObject(TzrProjetList* list, TzrProjetMessenger* project);

// Steps the project loads share: the settings then the users document by names only (every user,
// not only the administrator); the user "Admin" (any letter case) made the current user, none when
// the project has none; the system folder made when missing.
void LireProprieteEtUtilisateurs(TzrProjet& projet);
TzrUtilisateur* ChoisirAdmin(TzrProjet& projet);
void CreerKernfold(const TzrProjet& projet);

// What a Builder or distribution edition gives every project it loads, or AddNew gives a new
// Builder project: a report of its own, owned by the project, that its object hands out as Report.
void CreerReportSDK(TzrProjet& project);

// The members every project object has, over its engine project.
template <typename Base>
class ProjectMembers : public Base {
 public:
  ProjectMembers(EngineHandle engine, TzrProjetList* list) : Base(std::move(engine)), FProjetList(list) {}

  std::string get_name() override;
  void put_name(const std::string& value) override;
  Ref get_ConnectionList() override;
  Ref get_DW() override;
  Ref get_UserList() override;
  Ref get_DistributedDirectoryList() override;
  std::string get_KernfoldPath() override;
  void put_KernfoldPath(const std::string& value) override;
  void Delete() override;
  std::string get_NameAndKernfoldPath() override;
  bool get_IsProjectMessenger() override;
  Ref get_AsProjectMessenger() override;
  bool get_IsProjectBuilder() override;
  Ref get_AsProjectBuilder() override;
  bool get_IsETL() override;
  void put_IsETL(bool value) override;
  bool LoadUserList() override;
  bool get_IsProjectWeb() override;
  Ref get_AsProjectWeb() override;
  Ref get_LanguageList() override;
  void SaveLanguageList() override;
  Ref get_I18nEntity(I18nType i18n) override;
  Ref get_Attributs() override;
  void SaveProperties() override;

 protected:
  TzrProjet& Projet() const { return *this->engine(); }
  TzrProjetList* FProjetList;
};

class ProjectList final : public ProjectListBase {
 public:
  ProjectList(EngineHandle engine, TzrLogin* login) : ProjectListBase(std::move(engine)), FLogin(login) {}
  int32_t get_Count() override;
  Ref get_ByIndex(int32_t index) override;
  // Case-sensitive, as the list compares project names.
  Ref get_ByName(const std::string& name) override;
  Ref AddNew() override;
  void Save() override;

 private:
  TzrLogin* FLogin;
};

class Project final : public ProjectMembers<ProjectBase> {
 public:
  using ProjectMembers::ProjectMembers;
  void Load(bool WithSplash) override;
};

class ProjectBuilder final : public ProjectMembers<ProjectBuilderBase> {
 public:
  using ProjectMembers::ProjectMembers;
  // A project without an "Admin" user is not loaded: an error result says so.
  void Load(bool WithSplash) override;
  Ref get_Report() override;
  void LoadWithUser(bool WithSplash, TzrUtilisateur* User) override;
};

class ProjectMessenger final : public ProjectMembers<ProjectMessengerBase> {
 public:
  using ProjectMembers::ProjectMembers;
  void Load(bool WithSplash) override;
  Ref get_DiffusionList() override;
  std::string get_Sender() override;
  void put_Sender(const std::string& value) override;
  std::string get_SMTPServer() override;
  void put_SMTPServer(const std::string& value) override;
  void put_SMTPPassword(const std::string& value) override;
  bool get_IsNeedAuthenticated() override;
  void put_IsNeedAuthenticated(bool value) override;
  void SaveOptions() override;
  bool IsSMTPConnectionSucceded(std::string& Message) override;
  std::string get_SMTPUser() override;
  void put_SMTPUser(const std::string& value) override;
  int32_t get_SMTPPort() override;
  void put_SMTPPort(int32_t value) override;
  void InitializePDF() override {}
  void FinalizePDF() override {}
  void GetEmailFromActiveDirectory() override;
  void put_FTPPasswordCenter(const std::string& value) override;
  std::string get_FTPFolderCenter() override;
  void put_FTPFolderCenter(const std::string& value) override;
  std::string get_FTPServerCenter() override;
  void put_FTPServerCenter(const std::string& value) override;
  std::string get_FTPUserCenter() override;
  void put_FTPUserCenter(const std::string& value) override;
  std::string get_LocalFolderCenter() override;
  void put_LocalFolderCenter(const std::string& value) override;
  AccessCenterType get_AccessCenter() override;
  void put_AccessCenter(AccessCenterType value) override;
};

}  // namespace vantelo::automation::vantelo_classes
