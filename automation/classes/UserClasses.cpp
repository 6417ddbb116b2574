/*
 * Implements the objects through which automation clients read and change a project's users,
 * allowed models, distributed folders and languages. Calls mostly start at a list object: it finds
 * or creates an engine object and wraps it in a new object holding an EngineHandle, which pairs
 * the engine pointer with the component it is watched through. Methods fetch the engine object
 * through engine() on each call, so the wrappers hold no copy of its data. The Save methods of the
 * user list and the folder list write the project's documents. A wrong password costs a wait,
 * taken with the automation lock released.
 */
#include "automation/classes/UserClasses.h"

#include "automation/classes/FilterClasses.h"
#include "automation/classes/ModelClasses.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "project/Annuaire.h"
#include "project/Projet.h"

#include <atomic>
#include <thread>

namespace vantelo::automation::vantelo_classes {

namespace {

// Has the signature of PasswordDelay, so CheckPassword can pick it or a replacement in one
// expression.
void realDelay(std::chrono::milliseconds delay) {
  std::this_thread::sleep_for(delay);
}

// Null means realDelay. The value is set at compile time, so it is usable before any dynamic
// initialisation has run, and it is atomic because one thread may replace it while another is in
// CheckPassword.
constinit std::atomic<PasswordDelay> gPasswordDelay{nullptr};

// Lets other callers in for the time of a wait, then takes the lock back for the rest of the call.
class LockReleased {
 public:
  // The calling thread must hold the automation lock here. While it is released another caller may
  // change or free engine objects, so engine pointers fetched earlier must not be used again
  // without a new check.
  LockReleased() { VtaAutomationUnlock(); }
  // Runs on an exception too, so the caller always gets control back with the lock held, as it was
  // on entry.
  ~LockReleased() { VtaAutomationLock(); }
  // A copy would take the lock once more in its own destructor, without a matching release.
  LockReleased(const LockReleased&) = delete;
  LockReleased& operator=(const LockReleased&) = delete;
};

// Null gives an empty Ref, the convention the single-object factories here share, so lookups can
// pass on what they found without testing it.
Ref authorizedModelObject(TzrModeleAutorise* entry) {
  if (entry == nullptr) return Ref();
  return Make<AuthorizedModel>(EngineHandle(entry, entry));
}

}  // namespace

// The release store pairs with the acquire load in CheckPassword. A wait already under way keeps
// the function it loaded; the new one counts from the next wrong password.
void SetPasswordDelay(PasswordDelay delay) {
  gPasswordDelay.store(delay, std::memory_order_release);
}

// A component is its own life marker, hence the same pointer twice. The list factories name the
// owner as second argument instead.
Ref UserObject(TzrUtilisateur* user) {
  if (user == nullptr) return Ref();
  return Make<User>(EngineHandle(user, user));
}

// The project is passed twice: in the handle as the component the list is watched through, and as
// the raw pointer that Save, AddNew and IsPasswordValid work with.
Ref UserListObject(TzrProjet& project) {
  return Make<UserList>(EngineHandle(project.zrUtilisateurList(), &project), &project);
}

// The null project is what makes Project() refuse Save and IsPasswordValid on this list; lookups
// by name or index work as on a project's list.
Ref RecipientListObject(TzrUtilisateurList& list, const TzrComponent& owner) {
  return Make<UserList>(EngineHandle(&list, &owner), nullptr);
}

Ref DistributedDirectoryObject(TzrDossierDiffuse* folder) {
  if (folder == nullptr) return Ref();
  return Make<DistributedDirectory>(EngineHandle(folder, folder));
}

Ref DistributedDirectoryListObject(TzrProjet& project) {
  return Make<DistributedDirectoryList>(EngineHandle(project.zrDossierDiffuseList(), &project), &project);
}

Ref LanguageObject(TzrLangue* language) {
  if (language == nullptr) return Ref();
  return Make<Language>(EngineHandle(language, language));
}

Ref LanguageListObject(TzrProjet& project) {
  return Make<LanguageList>(EngineHandle(&project.zrLangueList(), &project), &project);
}

Ref I18nEntityObject(TzrComponent* entity) {
  if (entity == nullptr) return Ref();
  return Make<I18nEntity>(EngineHandle(entity, entity));
}

// ---- User ----

std::string User::get_name() { return engine()->GetNom(); }
void User::put_name(const std::string& value) { engine()->SetNom(value); }
std::string User::get_email() { return engine()->Email; }
void User::put_email(const std::string& value) { engine()->Email = value; }

void User::put_Password(const std::string& value) {
  // No policy rule is applied: an in-process caller administers the project.
  engine()->ChangerMotDePasse(value);
}

void User::Delete() { engine()->Supprimer(true); }
Ref User::get_ancestor() { return UserObject(engine()->zrUtilisateurParent()); }
bool User::get_IsGroup() { return engine()->IsGroupe; }
void User::put_IsGroup(bool value) { engine()->IsGroupe = value; }
bool User::get_IsAdmin() { return engine()->IsAdmin(); }

// The list lives inside the user, so the handle watches the user. The same pairing is used for the
// attributes and for a folder's models.
Ref User::get_AuthorizedModelList() {
  TzrUtilisateur* user = engine();
  return Make<AuthorizedModelList>(EngineHandle(&user->zrModeleAutoriseList(), user));
}

Ref User::get_FilterGroupWhere() { return FilterGroupObject(engine()->zrFiltreWhere()); }
Ref User::get_FilterGroupHaving() { return FilterGroupObject(engine()->zrFiltreHaving()); }

// A model can be allowed several times, once for each folder that gives it, so the loop goes on
// after the first match.
void User::ExcludeModel(TzrModele* Model) {
  TzrModeleAutoriseList& entries = engine()->zrModeleAutoriseList();
  // Going from last to first keeps the indexes still to visit valid when an entry leaves the list.
  // With 3 entries the body sees 2, 1, 0; with none it does not run, although the index is
  // unsigned.
  for (std::size_t index = entries.Count(); index-- > 0;) {
    TzrModeleAutorise* entry = entries.GetItem(index);
    if (entry->zrModele() == Model) entry->Supprimer();
  }
}

void User::AddModel(TzrModele* Model, TzrDossierDiffuse* DistributedDirectory) {
  TzrUtilisateur* user = engine();
  // Folder and model together are the key: the same model through another folder is a new entry,
  // while the same pair again changes nothing.
  if (user->zrModeleAutoriseList().ModeleAutorise(DistributedDirectory, Model) != nullptr) return;
  user->zrModeleAutoriseList().Ajouter(new TzrModeleAutorise(user, DistributedDirectory, Model));
}

bool User::get_IsBuilderAuthorized() { return engine()->GetIsBuilder(); }
void User::put_IsBuilderAuthorized(bool value) { engine()->SetIsBuilder(value); }
bool User::get_IsViewerAuthorized() { return engine()->GetIsViewer(); }
void User::put_IsViewerAuthorized(bool value) { engine()->SetIsViewer(value); }
bool User::get_IsMessengerAuthorized() { return engine()->GetIsMessenger(); }
void User::put_IsMessengerAuthorized(bool value) { engine()->SetIsMessenger(value); }
bool User::get_IsModelManagementAuthorized() { return engine()->GetIsGestionModele(); }
void User::put_IsModelManagementAuthorized(bool value) { engine()->SetIsGestionModele(value); }
bool User::get_IsUserManagementAuthorized() { return engine()->GetIsGestionUtilisateur(); }
void User::put_IsUserManagementAuthorized(bool value) { engine()->SetIsGestionUtilisateur(value); }
bool User::get_IsPasswordRulesAuthorized() { return engine()->GetIsGestionPassword(); }
void User::put_IsPasswordRulesAuthorized(bool value) { engine()->SetIsGestionPassword(value); }
bool User::get_IsDataAuthorized() { return engine()->GetIsData(); }
void User::put_IsDataAuthorized(bool value) { engine()->SetIsData(value); }
bool User::get_IsPageAuthorized() { return engine()->GetIsPage(); }
void User::put_IsPageAuthorized(bool value) { engine()->SetIsPage(value); }
bool User::get_IsCenterAuthorized() { return engine()->GetIsCenter(); }
void User::put_IsCenterAuthorized(bool value) { engine()->SetIsCenter(value); }
bool User::get_IsViewerAnalysisAuthorized() { return engine()->GetIsConstructionViewer(); }
void User::put_IsViewerAnalysisAuthorized(bool value) { engine()->SetIsConstructionViewer(value); }

// A right password returns at once with the lock held throughout; a wrong one returns only after
// the wait and once the lock is taken back.
bool User::CheckPassword(const std::string& Password) {
  if (engine()->MotDePasseClair() == Password) return true;
  // The wait slows guessing down; it must not stall every other caller of the library.
  const PasswordDelay delay = gPasswordDelay.load(std::memory_order_acquire);
  // Must stay after the last use of engine(), since the user may be freed by another caller during
  // the wait. Its destructor takes the lock back after the return value is set.
  LockReleased released;
  (delay != nullptr ? delay : realDelay)(std::chrono::milliseconds(2000));
  return false;
}

Ref User::get_DefaultLanguage() { return LanguageObject(engine()->zrLangueParDefaut()); }
void User::put_DefaultLanguage(TzrLangue* value) { engine()->SetzrLangueParDefaut(value); }
bool User::get_IsFromActiveDirectory() { return engine()->IsFromActiveDirectory; }
void User::put_IsFromActiveDirectory(bool value) { engine()->IsFromActiveDirectory = value; }

Ref User::get_Attributs() {
  TzrUtilisateur* user = engine();
  return Make<TextList>(EngineHandle(&user->AttributList, user), false);
}

std::string User::get_AdminGuid() { return engine()->Guid; }

// ---- UserList ----

TzrProjet& UserList::Project() {
  // Checked before FProject is looked at: FProject is a raw pointer, and for a project's list the
  // handle watches that same project.
  LiveEngine();
  if (FProject == nullptr) throw Exception(Msg(strrs_ListeUtilisateurSansProjet));
  return *FProject;
}

// An unknown name is not an error: the negative index gives an empty Ref, whereas a bad index in
// get_ByIndex is left to CheckListIndex to refuse.
Ref UserList::get_ByName(const std::string& name) {
  TzrUtilisateurList* list = engine();
  const int index = list->IndexOfNom(name, false);
  return index < 0 ? Ref() : UserObject(list->GetItem(static_cast<std::size_t>(index)));
}

Ref UserList::get_ByIndex(int32_t index) {
  TzrUtilisateurList* list = engine();
  // Has to come before the cast: -1 turned into std::size_t would be a huge index. The other
  // get_ByIndex methods keep the same order.
  CheckListIndex(index, list->Count());
  return UserObject(list->GetItem(static_cast<std::size_t>(index)));
}

int32_t UserList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

void UserList::Save() {
  TzrProjet& project = Project();
  // The engine reports a failed write by returning false; it becomes an exception here so that the
  // client can't miss it, with the path of the file in the message.
  if (!project.SauverUtilisateurList(nullptr, false, false)) {
    throw Exception(Msg(strrs_EcritureFichierImpossible, project.CheminUtilisateur()));
  }
}

// Creates the user, puts it in the list, then gives it its own copies of the supervisor's allowed
// models. Later changes to the supervisor's entries through AddModel or ExcludeModel are therefore
// not repeated on the new user by this code.
void UserList::AddNew(const std::string& name, TzrUtilisateur* supervisor, const std::string& Password,
                      const std::string& email) {
  TzrUtilisateurList* list = engine();
  if (supervisor == nullptr) {
    // Without a supervisor the first entry takes the role, so an empty list has nobody to offer
    // and is refused before anything is created.
    if (list->Count() == 0) throw Exception(Msg(strrs_ListeUtilisateurVide));
    supervisor = list->GetItem(0);
  }
  // Uniqueness and the password policy are the caller's: it administers the project.
  auto* user = new TzrUtilisateur(FProject, list, supervisor, name, false, Password, email);
  list->Add(user);
  const TzrModeleAutoriseList& given = supervisor->zrModeleAutoriseList();
  for (std::size_t index = 0; index < given.Count(); ++index) {
    // A new entry is built from each of the supervisor's, tied to the new user; sharing the entry
    // itself would let a change for one user reach the other.
    user->zrModeleAutoriseList().Ajouter(new TzrModeleAutorise(user, *given.GetItem(index)));
  }
}

Ref UserList::get_Admin() {
  return UserObject(engine()->GetByNom("Admin"));
}

bool UserList::IsPasswordValid(TzrUtilisateur* User, const std::string& Password) {
  TzrProjet& project = Project();
  // The directory and domain settings are read from the project's own user list, which Project()
  // has made sure exists for this object.
  const TzrUtilisateurList& settings = *project.zrUtilisateurList();
  TzrAuthentification authentication(&project);
  const bool valid = authentication.IsPasswordValide(User, Password, settings.IsActiveDirectory, settings.NomDomaine,
                                                     settings.IsWinNT);
  return valid;
}

// ---- AuthorizedModel ----

void AuthorizedModel::Delete() { engine()->Supprimer(); }
Ref AuthorizedModel::get_DistributedDirectory() { return DistributedDirectoryObject(engine()->zrDossierDiffuse()); }
void AuthorizedModel::put_DistributedDirectory(TzrDossierDiffuse* value) { engine()->SetzrDossierDiffuse(value); }
Ref AuthorizedModel::get_Model() { return ModelObject(engine()->zrModele()); }
void AuthorizedModel::put_Model(TzrModele* value) { engine()->SetzrModele(value); }

Ref AuthorizedModel::get_ExcludedFieldList() {
  TzrModeleAutorise* entry = engine();
  // The pointer is converted to its base TzrChampList before it enters the handle, so the address
  // kept is that of the base part FieldList works on. The entry owns the list and is the component
  // watched.
  return Make<FieldList>(EngineHandle(static_cast<TzrChampList*>(&entry->zrChampInterditList()), entry));
}

void AuthorizedModel::ExcludeField(TzrChampBI* Field) {
  TzrChampBIList& fields = engine()->zrChampInterditList();
  // Keeps a field from being listed twice, so excluding it again has no effect and one
  // IncludeField is enough to undo it.
  if (fields.IndexOf(Field) < 0) fields.Add(Field);
}

void AuthorizedModel::IncludeField(TzrChampBI* Field) {
  engine()->zrChampInterditList().Remove(Field);
}

int32_t AuthorizedModelList::get_Count() { return static_cast<int32_t>(engine()->Count()); }

Ref AuthorizedModelList::get_ByIndex(int32_t index) {
  TzrModeleAutoriseList* list = engine();
  CheckListIndex(index, list->Count());
  return authorizedModelObject(list->GetItem(static_cast<std::size_t>(index)));
}

// ---- DistributedDirectory ----

std::string DistributedDirectory::get_name() { return engine()->GetNom(); }

// The qualified call picks TzrComponent's own SetNom and passes over any override in the folder's
// class.
void DistributedDirectory::put_name(const std::string& value) {
  // The folder's name only: nothing on disk bears it.
  engine()->TzrComponent::SetNom(value);
}

Ref DistributedDirectory::get_ModelList() {
  TzrDossierDiffuse* folder = engine();
  // Converted to the base list type before it enters the handle, as in
  // AuthorizedModel::get_ExcludedFieldList.
  return Make<ModelList>(EngineHandle(static_cast<TzrModeleBaseList*>(&folder->zrModeleList()), folder));
}

void DistributedDirectory::AddModel(TzrModele* Model) { engine()->AjouterModele(Model, true); }
void DistributedDirectory::RemoveModel(TzrModele* Model) { engine()->RetirerModele(Model); }
int32_t DistributedDirectory::get_CountModel() { return static_cast<int32_t>(engine()->zrModeleList().Count()); }

// First detaches the folder from its list and models, then frees it. The order matters because
// both branches still read the folder.
void DistributedDirectory::Delete() {
  TzrDossierDiffuse* folder = engine();
  // Every allowed model given through the folder goes with it, last model first.
  if (auto* list = dynamic_cast<TzrDossierDiffuseList*>(folder->List())) {
    // Taken when the folder sits in a folder list, as those made by
    // DistributedDirectoryList::AddNew do; the list then does the withdrawal itself.
    list->RetirerDossier(folder);
  } else {
    // A folder in no such list withdraws its models one at a time, from the last, so that removals
    // don't shift the indexes left to visit.
    for (std::size_t index = folder->zrModeleList().Count(); index-- > 0;) {
      folder->RetirerModele(folder->zrModeleList().GetItem(index));
    }
  }
  // Must be the last statement: the folder pointer is not to be used after it.
  folder->Liberer();
}

std::string DistributedDirectory::get_Translation(const std::string& id) {
  return engine()->zrTraductionList().Values(id);
}

void DistributedDirectory::put_Translation(const std::string& id, const std::string& value) {
  engine()->zrTraductionList().SetValue(id, value);
}

int32_t DistributedDirectoryList::get_Count() { return static_cast<int32_t>(engine()->Count()); }

Ref DistributedDirectoryList::get_ByName(const std::string& name) {
  return DistributedDirectoryObject(engine()->GetByNom(name));
}

Ref DistributedDirectoryList::get_ByIndex(int32_t index) {
  TzrDossierDiffuseList* list = engine();
  CheckListIndex(index, list->Count());
  return DistributedDirectoryObject(list->GetItem(static_cast<std::size_t>(index)));
}

Ref DistributedDirectoryList::AddNew(const std::string& name) {
  TzrDossierDiffuseList* list = engine();
  auto* folder = new TzrDossierDiffuse(FProject, name);
  // Tells the folder which list holds it; DistributedDirectory::Delete later asks for that list to
  // choose how to withdraw the folder.
  folder->SetList(list);
  list->Add(folder);
  return DistributedDirectoryObject(folder);
}

void DistributedDirectoryList::Save() {
  // Called only for its check: an object without an engine object is refused here, before the raw
  // FProject, null in objects made through the class, is followed.
  engine();
  if (!FProject->SauverDossierDiffuseList()) {
    throw Exception(Msg(strrs_EcritureFichierImpossible, FProject->CheminGestionModele()));
  }
  // Reached only once the folders are written. If this second write fails, the folders' file
  // already holds the new state while the users' file does not.
  if (!FProject->SauverUtilisateurList(nullptr, true, false)) {
    throw Exception(Msg(strrs_EcritureFichierImpossible, FProject->CheminUtilisateur()));
  }
}

// ---- Languages ----

std::string Language::get_id() { return engine()->Id(); }
std::string Language::get_name() { return engine()->GetNom(); }
void Language::put_name(const std::string& value) { engine()->SetNom(value); }

int32_t LanguageList::get_Count() { return static_cast<int32_t>(engine()->Count()); }
Ref LanguageList::get_ByID(const std::string& id) { return LanguageObject(engine()->GetById(id)); }

Ref LanguageList::get_ByIndex(int32_t index) {
  TzrLangueList* list = engine();
  CheckListIndex(index, list->Count());
  return LanguageObject(list->GetItem(static_cast<std::size_t>(index)));
}

// The language is given its list when built and is then added to it explicitly; both are needed
// for get_ByID and get_ByIndex to find it.
Ref LanguageList::AddNew(const std::string& id, const std::string& name) {
  TzrLangueList* list = engine();
  auto* language = new TzrLangue(FProject, list, id, name);
  list->Add(language);
  return LanguageObject(language);
}

namespace {

// The value is never read: what counts is the initialiser, which registers a creator for each
// class at program start. Objects made this way have an empty handle, and the list classes a null
// project as well, so their members must pass through engine() before using the project.
[[maybe_unused]] const bool registered = [] {
  RegisterCreator(kUserClass, [] { return Make<User>(EngineHandle()); });
  RegisterCreator(kUserListClass, [] { return Make<UserList>(EngineHandle(), nullptr); });
  RegisterCreator(kAuthorizedModelClass, [] { return Make<AuthorizedModel>(EngineHandle()); });
  RegisterCreator(kAuthorizedModelListClass, [] { return Make<AuthorizedModelList>(EngineHandle()); });
  RegisterCreator(kDistributedDirectoryClass, [] { return Make<DistributedDirectory>(EngineHandle()); });
  RegisterCreator(kDistributedDirectoryListClass, [] { return Make<DistributedDirectoryList>(EngineHandle(), nullptr); });
  RegisterCreator(kLanguageClass, [] { return Make<Language>(EngineHandle()); });
  RegisterCreator(kLanguageListClass, [] { return Make<LanguageList>(EngineHandle(), nullptr); });
  RegisterCreator(kI18nEntityClass, [] { return Make<I18nEntity>(EngineHandle()); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
