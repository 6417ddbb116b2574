#pragma once
// The library's objects over a project's users and groups, their allowed models, the distributed
// folders that give models to users, the project's languages and its translatable texts.

#include "automation/generated/VanteloServer.h"

#include <chrono>
#include <string>

namespace vantelo {
class TzrProjet;
}

namespace vantelo::automation::vantelo_classes {

// A new object over a user or group, or an empty one.
Ref UserObject(TzrUtilisateur* user);
// A new object over the project's users and groups.
Ref UserListObject(TzrProjet& project);
// A new object over a list of recipients, which belongs to no project: watched through the
// component that owns the list.
Ref RecipientListObject(TzrUtilisateurList& list, const TzrComponent& owner);
Ref DistributedDirectoryObject(TzrDossierDiffuse* folder);
Ref DistributedDirectoryListObject(TzrProjet& project);
Ref LanguageObject(TzrLangue* language);
Ref LanguageListObject(TzrProjet& project);
// A new object over a translatable engine object, or an empty one.
Ref I18nEntityObject(TzrComponent* entity);

// The wait after a wrong password (2 seconds): it runs without the automation lock, so other
// callers go on meanwhile. Tests put their own in; null restores the real sleep.
using PasswordDelay = void (*)(std::chrono::milliseconds);
void SetPasswordDelay(PasswordDelay delay);

class User final : public UserBase {
 public:
  using UserBase::UserBase;
  std::string get_name() override;
  // The rights are stored for the name: they follow it.
  void put_name(const std::string& value) override;
  std::string get_email() override;
  void put_email(const std::string& value) override;
  void put_Password(const std::string& value) override;
  void Delete() override;
  Ref get_ancestor() override;
  bool get_IsGroup() override;
  void put_IsGroup(bool value) override;
  bool get_IsAdmin() override;
  Ref get_AuthorizedModelList() override;
  Ref get_FilterGroupWhere() override;
  Ref get_FilterGroupHaving() override;
  // Every entry of the model, whatever its folder.
  void ExcludeModel(TzrModele* Model) override;
  // One entry per folder and model.
  void AddModel(TzrModele* Model, TzrDossierDiffuse* DistributedDirectory) override;
  bool get_IsBuilderAuthorized() override;
  void put_IsBuilderAuthorized(bool value) override;
  bool get_IsViewerAuthorized() override;
  void put_IsViewerAuthorized(bool value) override;
  bool get_IsMessengerAuthorized() override;
  void put_IsMessengerAuthorized(bool value) override;
  bool get_IsModelManagementAuthorized() override;
  void put_IsModelManagementAuthorized(bool value) override;
  bool get_IsUserManagementAuthorized() override;
  void put_IsUserManagementAuthorized(bool value) override;
  bool get_IsPasswordRulesAuthorized() override;
  void put_IsPasswordRulesAuthorized(bool value) override;
  bool get_IsDataAuthorized() override;
  void put_IsDataAuthorized(bool value) override;
  bool CheckPassword(const std::string& Password) override;
  Ref get_DefaultLanguage() override;
  void put_DefaultLanguage(TzrLangue* value) override;
  bool get_IsPageAuthorized() override;
  void put_IsPageAuthorized(bool value) override;
  bool get_IsCenterAuthorized() override;
  void put_IsCenterAuthorized(bool value) override;
  bool get_IsFromActiveDirectory() override;
  void put_IsFromActiveDirectory(bool value) override;
  Ref get_Attributs() override;
  std::string get_AdminGuid() override;
  bool get_IsViewerAnalysisAuthorized() override;
  void put_IsViewerAnalysisAuthorized(bool value) override;
};

// A project's users and groups, or a list of recipients (no project: Save and IsPasswordValid
// are refused).
class UserList final : public UserListBase {
 public:
  UserList(EngineHandle engine, TzrProjet* project) : UserListBase(std::move(engine)), FProject(project) {}
  Ref get_ByName(const std::string& name) override;
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
  void Save() override;
  // Under the supervisor (the list's first entry when none is given), with its allowed models.
  void AddNew(const std::string& name, TzrUtilisateur* supervisor, const std::string& Password,
              const std::string& email) override;
  Ref get_Admin() override;
  bool IsPasswordValid(TzrUtilisateur* User, const std::string& Password) override;

 private:
  TzrProjet& Project();
  TzrProjet* FProject;
};

class AuthorizedModel final : public AuthorizedModelBase {
 public:
  using AuthorizedModelBase::AuthorizedModelBase;
  void Delete() override;
  Ref get_DistributedDirectory() override;
  void put_DistributedDirectory(TzrDossierDiffuse* value) override;
  Ref get_Model() override;
  void put_Model(TzrModele* value) override;
  Ref get_ExcludedFieldList() override;
  void ExcludeField(TzrChampBI* Field) override;
  void IncludeField(TzrChampBI* Field) override;
};

class AuthorizedModelList final : public AuthorizedModelListBase {
 public:
  using AuthorizedModelListBase::AuthorizedModelListBase;
  int32_t get_Count() override;
  Ref get_ByIndex(int32_t index) override;
};

class DistributedDirectory final : public DistributedDirectoryBase {
 public:
  using DistributedDirectoryBase::DistributedDirectoryBase;
  std::string get_name() override;
  void put_name(const std::string& value) override;
  Ref get_ModelList() override;
  // The model goes to every user of the project through this folder.
  void AddModel(TzrModele* Model) override;
  void RemoveModel(TzrModele* Model) override;
  int32_t get_CountModel() override;
  void Delete() override;
  std::string get_Translation(const std::string& id) override;
  void put_Translation(const std::string& id, const std::string& value) override;
};

class DistributedDirectoryList final : public DistributedDirectoryListBase {
 public:
  DistributedDirectoryList(EngineHandle engine, TzrProjet* project)
      : DistributedDirectoryListBase(std::move(engine)), FProject(project) {}
  int32_t get_Count() override;
  Ref get_ByName(const std::string& name) override;
  Ref get_ByIndex(int32_t index) override;
  Ref AddNew(const std::string& name) override;
  // The folders, then the users' allowed models merged into the stored users document.
  void Save() override;

 private:
  TzrProjet* FProject;
};

class Language final : public LanguageBase {
 public:
  using LanguageBase::LanguageBase;
  std::string get_id() override;
  std::string get_name() override;
  void put_name(const std::string& value) override;
};

class LanguageList final : public LanguageListBase {
 public:
  LanguageList(EngineHandle engine, TzrProjet* project) : LanguageListBase(std::move(engine)), FProject(project) {}
  int32_t get_Count() override;
  Ref get_ByID(const std::string& id) override;
  Ref get_ByIndex(int32_t index) override;
  // An identifier already there is accepted: the first language keeps it for ByID.
  Ref AddNew(const std::string& id, const std::string& name) override;

 private:
  TzrProjet* FProject;
};

// A translatable engine object handed to the client to hold: it has no members of its own.
class I18nEntity final : public I18nEntityBase {
 public:
  using I18nEntityBase::I18nEntityBase;
};

}  // namespace vantelo::automation::vantelo_classes
