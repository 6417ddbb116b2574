/*
 * Gives automation clients their project lists and projects as thin objects over engine objects
 * they do not own. A list hands out a project by index, by name or newly created, and each project
 * object keeps the list pointer, so that narrower views of the same project can be made from it
 * and the ETL mark can be saved with the list. Members common to the four project kinds are
 * templates that work on the live engine project, so two objects over one project see the same
 * state. The three Load methods read properties and users first, then set the current user, and
 * run the full load after that, since it works for the user already set.
 */
#include "automation/classes/ProjectClasses.h"

#include "automation/classes/ConnectionClasses.h"
#include "automation/classes/DiffusionClasses.h"
#include "automation/classes/ModelClasses.h"
#include "automation/classes/ReportClasses.h"
#include "automation/classes/UserClasses.h"
#include "automation/classes/WebClasses.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/UserInteraction.h"
#include "distribution/Diffusion.h"
#include "distribution/ProjetMessenger.h"
#include "model/objects/Masque.h"
#include "project/Accueil.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"
#include "project/Utilisateur.h"
#include "report/definition/Report.h"
#include "report/engine/Tableur.h"
#include "web/ProjetWeb.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vantelo::automation::vantelo_classes {

namespace fs = std::filesystem;

// Values from 1 to 29 keep their number and all others become 0: 29 stays 29, while 30 and -1 both
// give 0.
TI18NType Convertir_I18nType_To_TI18nType(I18nType value) {
  const int number = static_cast<int>(value);
  return number >= 1 && number <= 29 ? static_cast<TI18NType>(number) : static_cast<TI18NType>(0);
}

I18nType Convertir_TI18nType_To_I18nType(TI18NType value) {
  const int number = static_cast<int>(value);
  return static_cast<I18nType>(number >= 1 && number <= 29 ? number : 0);
}

// Converted by name, so the two enumerations need not share an order: aLocal pairs with aReseau.
// An unknown value becomes aAucun, which is why put_AccessCenter filters its input before calling
// this.
TAccesCenterType Convertir_AccessCenterType_To_AccesCenterType(AccessCenterType value) {
  switch (value) {
    case aServerFTP:
      return aFTP;
    case aLocal:
      return aReseau;
    default:
      return aAucun;
  }
}

// The inverse pairing, so a value written through put_AccessCenter reads back unchanged. Any
// engine value other than aFTP and aReseau reads as aNone.
AccessCenterType Convertir_AccesCenterType_To_AccessCenterType(TAccesCenterType value) {
  switch (value) {
    case aFTP:
      return aServerFTP;
    case aReseau:
      return aLocal;
    default:
      return aNone;
  }
}

namespace {

// The splash window of a load, when one is asked for: the progress model the host shows.
std::unique_ptr<TfAccueil> Accueil(bool withSplash) {
  // Null when no splash is wanted, and the loads pass that null on to ChargerTout. Callers keep
  // the pointer in a local so that the window outlives the whole load.
  return withSplash ? std::make_unique<TfAccueil>() : nullptr;
}

bool IsProduitBuilderOuPage() {
  const TProduitType produit = GetProduitType();
  return produit == pBuilder || produit == pPage;
}


// What a Builder load does first: its system folder made when missing, then the display masks of
// the process read once. A failure of the masks is shown and the load goes on without them.
void PreparerChargementBuilder() {
  // The masks belong to the process, not to a project, so a later load finds them read and returns
  // here without opening a spreadsheet again.
  if (IsMasqueAffichageCharge()) return;
  try {
    if (TzrMasque::ClassIsTraductionUtiliseTableur()) {
      std::unique_ptr<TzrTableur> tableur = CreerTableur(nullptr);
      tableur->SeConnecter(false, true, "", 0);
      try {
        TzrMasque::ClassChargerMasqueAffichage(tableur.get());
      } catch (...) {
        // The spreadsheet is closed before the error travels on, otherwise a failed read would
        // leave it open. The rethrow reaches the handlers below, which turn it into a message.
        tableur->FermerFichier(false, true);
        throw;
      }
      tableur->FermerFichier(false, true);
    } else {
      TzrMasque::ClassChargerMasqueAffichage(nullptr);
    }
  } catch (const ExceptionDetail& e) {
    // This type brings its own message and detail; another standard exception gets the general
    // incident text with what() as its detail. Something thrown that is neither type leaves the
    // function and stops the load.
    MontrerMessageDetail(e.Message(), mtError, Boutons({mbOK}), e.Detail());
  } catch (const std::exception& e) {
    MontrerMessageDetail(Msg(strrs_IncidentSurvenu), mtError, Boutons({mbOK}), e.what());
  }
}


// Acts as a check more than a conversion: a project object may have no list, so null passes
// through, but a list of another kind is refused with an exception.
TzrProjetMessengerList* ListeMessenger(TzrProjetList* list) {
  if (list == nullptr) return nullptr;
  auto* messengers = dynamic_cast<TzrProjetMessengerList*>(list);
  if (messengers == nullptr) {
    throw Exception("The project list is not a list of distribution projects.");
  }
  return messengers;
}

}  // namespace

// The result of the user list read is dropped here; callers judge the outcome by what ChoisirAdmin
// finds.
void LireProprieteEtUtilisateurs(TzrProjet& projet) {
  projet.ChargerPropriete();
  projet.ChargerUtilisateurList(true, false);
}

TzrUtilisateur* ChoisirAdmin(TzrProjet& projet) {
  TzrUtilisateur* admin = projet.zrUtilisateurList() != nullptr ? projet.zrUtilisateurList()->GetByNom("Admin") : nullptr;
  // Set even when null, so a user left from an earlier load does not stay current. The result is
  // returned because callers differ: the Builder load refuses a missing Admin, the others go on.
  projet.SetzrUtilisateur(admin);
  return admin;
}

void CreerKernfold(const TzrProjet& projet) {
  const std::string& chemin = projet.GetCheminKernfold();
  std::error_code ec;
  // The error code form of exists does not throw, so a path that cannot be examined counts as
  // missing. create_directories then makes the missing parents too, and throws if it cannot.
  if (!fs::exists(chemin, ec)) fs::create_directories(chemin);
}

// Only Builder projects get this report, and other kinds pass through untouched. It is the one
// ProjectBuilder::get_Report reads back.
void CreerReportSDK(TzrProjet& project) {
  auto* builder = dynamic_cast<TzrProjetBuilder*>(&project);
  if (builder == nullptr) return;
  builder->SetzrReportSDK(new TzrReport(builder));
}

// The handle receives the list and, separately, the component whose life it follows, which need
// not be the list itself. The login is kept for the projects AddNew creates.
Ref ProjectListObject(TzrProjetList& list, TzrLogin* login, const TzrComponent& lifeline) {
  return Make<ProjectList>(EngineHandle(&list, &lifeline), login);
}

// A null project gives an empty reference, so a lookup that finds nothing does not produce an
// object without an engine project behind it.
Ref ProjectObject(TzrProjetList* list, TzrProjet* project) {
  if (project == nullptr) return Ref();
  return Make<Project>(EngineHandle(project, project), list);
}

// The null test lets get_AsProjectBuilder pass its dynamic_cast result directly, a failed cast
// becoming an empty reference.
Ref ProjectBuilderObject(TzrProjetList* list, TzrProjetBuilder* project) {
  if (project == nullptr) return Ref();
  return Make<ProjectBuilder>(EngineHandle(project, project), list);
}

Ref ProjectMessengerObject(TzrProjetList* list, TzrProjetMessenger* project) {
  if (project == nullptr) return Ref();
  return Make<ProjectMessenger>(EngineHandle(project, project), list);
}

// ---- ProjectList ----

int32_t ProjectList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

Ref ProjectList::get_ByIndex(int32_t index) {
  TzrProjetList& list = *engine();
  // Must come before the cast to size_t, which would turn -1 into a huge index. With three
  // projects, 0 to 2 pass, while 3 and -1 raise the list index error.
  CheckListIndex(index, list.Count());
  return ProjectObject(&list, list.GetItem(static_cast<std::size_t>(index)));
}

Ref ProjectList::get_ByName(const std::string& name) {
  TzrProjetList& list = *engine();
  return ProjectObject(&list, list.GetByNom(name));
}

// The new project joins the list before its report is made, and is returned as a plain project
// object whatever its class; AsProjectBuilder and its siblings give the narrower view. Writing the
// list is left to Save.
Ref ProjectList::AddNew() {
  TzrProjetList& list = *engine();
  TzrProjet* projet = CreerProjet(nullptr, FLogin, &list, "", "");
  list.Add(projet);
  CreerReportSDK(*projet);
  return ProjectObject(&list, projet);
}

void ProjectList::Save() {
  engine()->Enregistrer();
}

// ---- The members of every project object ----

template <typename Base>
std::string ProjectMembers<Base>::get_name() {
  return Projet().GetNom();
}

template <typename Base>
void ProjectMembers<Base>::put_name(const std::string& value) {
  Projet().SetNom(value);
}

template <typename Base>
Ref ProjectMembers<Base>::get_ConnectionList() {
  return ConnectionListObject(Projet());
}

template <typename Base>
Ref ProjectMembers<Base>::get_DW() {
  return ConnectionObject(Projet().zrConnDW());
}

template <typename Base>
Ref ProjectMembers<Base>::get_UserList() {
  return UserListObject(Projet());
}

template <typename Base>
Ref ProjectMembers<Base>::get_DistributedDirectoryList() {
  return DistributedDirectoryListObject(Projet());
}

template <typename Base>
std::string ProjectMembers<Base>::get_KernfoldPath() {
  return Projet().GetCheminKernfold();
}

template <typename Base>
void ProjectMembers<Base>::put_KernfoldPath(const std::string& value) {
  Projet().SetCheminKernfold(value);
}

// Out of the stored list, then freed (which takes it out of the engine list); its files stay.
// When it is the recorded current project that record goes too: the next start would otherwise
// bring the deleted project back into the list as the current one.
template <typename Base>
void ProjectMembers<Base>::Delete() {
  TzrProjet& projet = Projet();
  projet.RetirerProjetDansRegistre();
  // If the registry key cannot be opened there is no current project record to compare, and the
  // deletion goes on without that step.
  if (auto parametre = TzrProjet::ClassOuvrirRegistreParametre(true, false, HKEY_CURRENT_USER)) {
    const std::optional<std::string> courant = LireTexteReglage(*parametre, "zrCheminKernfold");
    // The path has already been copied out, so the key is released before the record is deleted
    // rather than held open meanwhile.
    parametre.reset();
    // The current project is recognised by its folder path, not by its name, so another project of
    // the same name keeps its record.
    if (courant && *courant == projet.GetCheminKernfold()) TzrProjet::ClassSupprimerProjetECDansRegistre();
  }
  // Has to be last, because the steps above still read the project's path and stored entry. The
  // reference must not be used afterwards.
  projet.Liberer();
}

template <typename Base>
std::string ProjectMembers<Base>::get_NameAndKernfoldPath() {
  return Projet().NomAvecKernfold();
}

template <typename Base>
bool ProjectMembers<Base>::get_IsProjectMessenger() {
  return dynamic_cast<TzrProjetMessenger*>(&Projet()) != nullptr;
}

template <typename Base>
Ref ProjectMembers<Base>::get_AsProjectMessenger() {
  auto* messenger = dynamic_cast<TzrProjetMessenger*>(&Projet());
  if (messenger == nullptr) return Ref();
  // The list is checked only once the project is known to be a distribution one. Other projects
  // have already returned an empty reference, so their kind of list raises no error.
  return ProjectMessengerObject(ListeMessenger(FProjetList), messenger);
}

template <typename Base>
bool ProjectMembers<Base>::get_IsProjectBuilder() {
  return dynamic_cast<TzrProjetBuilder*>(&Projet()) != nullptr;
}

template <typename Base>
Ref ProjectMembers<Base>::get_AsProjectBuilder() {
  return ProjectBuilderObject(FProjetList, dynamic_cast<TzrProjetBuilder*>(&Projet()));
}

template <typename Base>
bool ProjectMembers<Base>::get_IsETL() {
  return Projet().IsETL;
}

// The mark is saved with the list at once.
template <typename Base>
void ProjectMembers<Base>::put_IsETL(bool value) {
  TzrProjet& projet = Projet();
  projet.IsETL = value;
  // This saves the whole list, including changes pending on its other projects. An object without
  // a list changes the mark in memory only.
  if (FProjetList != nullptr) FProjetList->Enregistrer();
}

template <typename Base>
bool ProjectMembers<Base>::LoadUserList() {
  // Makes the same call as the loads but gives its result to the client. It neither reads the
  // properties nor sets a current user.
  return Projet().ChargerUtilisateurList(true, false);
}

template <typename Base>
bool ProjectMembers<Base>::get_IsProjectWeb() {
  auto* builder = dynamic_cast<TzrProjetBuilder*>(&Projet());
  return builder != nullptr && builder->IsProjetWeb();
}

// A new object over the same list and project, which does not own it.
template <typename Base>
Ref ProjectMembers<Base>::get_AsProjectWeb() {
  return ProjectWebObject(FProjetList, dynamic_cast<TzrProjetWeb*>(&Projet()));
}

template <typename Base>
Ref ProjectMembers<Base>::get_LanguageList() {
  return LanguageListObject(Projet());
}

template <typename Base>
void ProjectMembers<Base>::SaveLanguageList() {
  Projet().SauverLangue();
}

template <typename Base>
Ref ProjectMembers<Base>::get_I18nEntity(I18nType i18n) {
  // A number outside 1 to 29 is converted to 0 first, so it asks for entity 0 instead of failing
  // here.
  return I18nEntityObject(Projet().GetInternationalisation(Convertir_I18nType_To_TI18nType(i18n)));
}

// The live list of the project: what the client changes through it changes the project.
template <typename Base>
Ref ProjectMembers<Base>::get_Attributs() {
  TzrProjet& projet = Projet();
  // The attribute list lives inside the project, so the handle follows the project's life. The
  // last argument makes names and texts compare with letter case.
  return Make<TextList>(EngineHandle(&projet.AttributList(), &projet), true);
}

template <typename Base>
void ProjectMembers<Base>::SaveProperties() {
  Projet().EnregistrerPropriete();
}

// The template bodies exist only in this source file, so each base needs its instantiation here
// for other files to link. These lines must stay below the definitions, since only members already
// defined are instantiated, and a new project kind needs a line of its own.
template class ProjectMembers<ProjectBase>;
template class ProjectMembers<ProjectBuilderBase>;
template class ProjectMembers<ProjectMessengerBase>;
template class ProjectMembers<ProjectWebBase>;

// ---- Project ----

void Project::Load(bool WithSplash) {
  TzrProjet& projet = Projet();
  const std::unique_ptr<TfAccueil> accueil = Accueil(WithSplash);
  LireProprieteEtUtilisateurs(projet);
  // A new, empty project of the Data edition gets its administrator, so that it can be used.
  if (GetProduitType() == pData && (projet.zrUtilisateurList() == nullptr || projet.zrUtilisateurList()->Count() == 0)) {
    std::error_code ec;
    // An empty user list alone does not prove the project is new: both the user path and the model
    // path must be absent before an administrator is created and saved.
    if (!fs::exists(projet.CheminUtilisateur(), ec) && !fs::exists(projet.CheminModele(), ec)) {
      // Done before ChoisirAdmin below, so that its lookup runs on a list that already holds the
      // new administrator.
      projet.AjouterAdmin();
      projet.SauverUtilisateurList(nullptr);
    }
  }
  ChoisirAdmin(projet);
  // Here the second argument depends on the product, whereas the Builder and distribution loads
  // fix it at true and false. The final argument is true in this load only.
  projet.ChargerTout(accueil.get(), IsProduitBuilderOuPage(), WithSplash, "", false, {}, true);
  if (GetProduitType() == pData) {
    // Preferences are read after the full load, and only when the running product and the
    // project's class are both of the Data kind.
    if (auto* data = dynamic_cast<TzrProjetData*>(&projet)) data->zrPreferenceData().Charger();
  }
}

// ---- ProjectBuilder ----

void ProjectBuilder::Load(bool WithSplash) {
  TzrProjetBuilder& projet = *engine();
  const std::unique_ptr<TfAccueil> accueil = Accueil(WithSplash);
  // The folder is created before anything is read, so a project whose folder does not exist yet
  // gets one even if the load later stops for lack of an Admin.
  CreerKernfold(projet);
  PreparerChargementBuilder();
  LireProprieteEtUtilisateurs(projet);
  // Reporting success having loaded nothing would hide that the project cannot be used.
  if (ChoisirAdmin(projet) == nullptr) {
    throw Exception(Msg(strrs_ProjetSansAdmin, projet.NomAvecKernfold()));
  }
  projet.ChargerTout(accueil.get(), true, WithSplash, "", false, {}, false);
}

Ref ProjectBuilder::get_Report() {
  return ReportObject(dynamic_cast<TzrReport*>(engine()->zrReportSDK()));
}

// The caller's user replaces the Admin lookup, so a project can be loaded without a user of that
// name. Neither the properties nor the user list is read here.
void ProjectBuilder::LoadWithUser(bool WithSplash, TzrUtilisateur* User) {
  TzrProjetBuilder& projet = *engine();
  const std::unique_ptr<TfAccueil> accueil = Accueil(WithSplash);
  CreerKernfold(projet);
  PreparerChargementBuilder();
  if (User == nullptr) return;
  projet.SetzrUtilisateur(User);
  projet.ChargerTout(accueil.get(), true, WithSplash, "", false, {}, false);
}

// ---- ProjectMessenger ----

void ProjectMessenger::Load(bool WithSplash) {
  // Unlike the Builder load, this one creates no folder and reads no display masks, and it goes on
  // when no Admin is found.
  TzrProjetMessenger& projet = *engine();
  const std::unique_ptr<TfAccueil> accueil = Accueil(WithSplash);
  LireProprieteEtUtilisateurs(projet);
  ChoisirAdmin(projet);
  projet.ChargerTout(accueil.get(), false, WithSplash, "", false, {}, false);
}

Ref ProjectMessenger::get_DiffusionList() {
  return DiffusionListObject(*engine());
}

// These settings are fields of the engine project, so a change is seen at once by every object
// over it; SaveOptions is the call that writes the distribution options.
std::string ProjectMessenger::get_Sender() { return engine()->Expediteur; }
void ProjectMessenger::put_Sender(const std::string& value) { engine()->Expediteur = value; }
std::string ProjectMessenger::get_SMTPServer() { return engine()->ServeurSMTP; }
void ProjectMessenger::put_SMTPServer(const std::string& value) { engine()->ServeurSMTP = value; }
void ProjectMessenger::put_SMTPPassword(const std::string& value) { engine()->MotDePasseSMTP = value; }
bool ProjectMessenger::get_IsNeedAuthenticated() { return engine()->IsAuthentification; }
void ProjectMessenger::put_IsNeedAuthenticated(bool value) { engine()->IsAuthentification = value; }

// A document that could not be written (after the read-only message) is a failure, not a success.
void ProjectMessenger::SaveOptions() {
  TzrProjetMessenger& projet = *engine();
  if (!projet.SauverOption()) {
    throw Exception("The distribution options of " + projet.NomAvecKernfold() + " were not saved.");
  }
}

bool ProjectMessenger::IsSMTPConnectionSucceded(std::string& Message) {
  const TzrProjetMessenger& projet = *engine();
  // The test uses the values now in memory, so a client can try new settings before saving them.
  // Message is passed by reference for the tester to fill.
  return TzrDiffusionList::ClassTesterConnexion(Message, projet.ServeurSMTP, projet.Utilisateur, projet.MotDePasseSMTP,
                                                projet.Port, projet.IsAuthentification, projet.IsTLS);
}

std::string ProjectMessenger::get_SMTPUser() { return engine()->Utilisateur; }
void ProjectMessenger::put_SMTPUser(const std::string& value) { engine()->Utilisateur = value; }
int32_t ProjectMessenger::get_SMTPPort() { return engine()->Port; }
void ProjectMessenger::put_SMTPPort(int32_t value) { engine()->Port = value; }

// The users that came from the directory get their addresses from it; the temporary list only
// points at them.
void ProjectMessenger::GetEmailFromActiveDirectory() {
  TzrProjetMessenger& projet = *engine();
  TzrUtilisateurList* users = projet.zrUtilisateurList();
  if (users == nullptr || !users->IsActiveDirectory) return;
  TzrUtilisateurList fromDirectory;
  for (std::size_t index = 0; index < users->Count(); ++index) {
    TzrUtilisateur* user = users->GetItem(index);
    // The same user objects go into both lists, so addresses found through the short list land on
    // the project's own users. With five users of whom two are flagged, only those two are looked
    // up.
    if (user->IsFromActiveDirectory) fromDirectory.Add(user);
  }
  if (fromDirectory.Count() > 0) {
    try {
      users->RetrouverEmailActiveDirectory(fromDirectory, {});
    } catch (...) {
      // The borrowed users are taken out before the error leaves, because the temporary list is
      // destroyed on the way out and the project still holds them.
      fromDirectory.Clear();
      throw;
    }
  }
  fromDirectory.Clear();
}

void ProjectMessenger::put_FTPPasswordCenter(const std::string& value) { engine()->MotDePasseFTPCenter = value; }
std::string ProjectMessenger::get_FTPFolderCenter() { return engine()->DossierFTPCenter; }
void ProjectMessenger::put_FTPFolderCenter(const std::string& value) { engine()->DossierFTPCenter = value; }
std::string ProjectMessenger::get_FTPServerCenter() { return engine()->ServeurFTPCenter; }
void ProjectMessenger::put_FTPServerCenter(const std::string& value) { engine()->ServeurFTPCenter = value; }
std::string ProjectMessenger::get_FTPUserCenter() { return engine()->UserFTPCenter; }
void ProjectMessenger::put_FTPUserCenter(const std::string& value) { engine()->UserFTPCenter = value; }
std::string ProjectMessenger::get_LocalFolderCenter() { return engine()->DossierReseauCenter; }
void ProjectMessenger::put_LocalFolderCenter(const std::string& value) { engine()->DossierReseauCenter = value; }

AccessCenterType ProjectMessenger::get_AccessCenter() {
  return Convertir_AccesCenterType_To_AccessCenterType(engine()->AccesCenter);
}

// A value outside the three known ones leaves the setting as it was.
void ProjectMessenger::put_AccessCenter(AccessCenterType value) {
  TzrProjetMessenger& projet = *engine();
  // The converter would turn an unknown number into aAucun and wipe the current choice, so the
  // filter comes first: 2 goes on, 3 and -1 return.
  if (static_cast<int>(value) < 0 || static_cast<int>(value) > 2) return;
  projet.AccesCenter = Convertir_AccessCenterType_To_AccesCenterType(value);
}

namespace {

// Made by a client through their class they hold no project and refuse their members.
const bool kCreatorsRegistered = [] {
  // The constant exists so that its initialiser runs as the program starts, registering the
  // creators without an explicit call. Each creator passes an empty handle and a null second
  // argument, as there is no list or login yet.
  RegisterCreator(kProjectListClass, [] { return Make<ProjectList>(EngineHandle(), nullptr); });
  RegisterCreator(kProjectClass, [] { return Make<Project>(EngineHandle(), nullptr); });
  RegisterCreator(kProjectBuilderClass, [] { return Make<ProjectBuilder>(EngineHandle(), nullptr); });
  RegisterCreator(kProjectMessengerClass, [] { return Make<ProjectMessenger>(EngineHandle(), nullptr); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
