/*
 * Implements the automation objects for a web project, its reportings, and their pages and sizes.
 * A client gets a ProjectWeb, loads it with one of the Load methods, then goes through a reporting
 * list to a reporting and on to its pages. Each wrapper reaches its engine object through a handle
 * that watches the owning component. Two cases differ in ownership: a ProjectWeb made with a login
 * frees its project, and a list filtered for a user owns the list but not the reportings in it.
 * The ranking and publication rules are free functions, used by the objects here.
 */
#include "automation/classes/WebClasses.h"

#include "automation/classes/ModelClasses.h"
#include "automation/classes/ReportClasses.h"
#include "automation/classes/UserClasses.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "model/objects/Masque.h"
#include "project/Accueil.h"
#include "project/Login.h"
#include "project/Utilisateur.h"
#include "report/definition/Palette.h"
#include "report/definition/Report.h"
#include "web/Page.h"
#include "web/ProjetWeb.h"
#include "web/Reporting.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace vantelo::automation::vantelo_classes {

namespace fs = std::filesystem;

namespace {

// Null gives an empty Ref rather than an object that would refuse its members; the page, reporting
// and project factories do the same.
Ref SizeObject(TzrTaille* size) {
  if (size == nullptr) return Ref();
  return Make<Size>(EngineHandle(size, size));
}

Ref PageObject(TzrPage* page) {
  if (page == nullptr) return Ref();
  return Make<Page>(EngineHandle(page, page));
}

// With IsReportResultat, splits report types into two groups for TrierReportsReporting. A type in
// neither group keeps rank -1 and is sorted to the front.
bool IsConditionReport(TReportType type) {
  return type == etZoneLibre || type == etZoneChamp || type == etComboBox || type == etListe;
}

bool IsReportResultat(TReportType type) {
  return type == etTableau || type == etListing || type == etCamembert || type == etGraphique || type == etJauge ||
         type == etTitre;
}

}  // namespace

// The project serves both as the component watched by the handle and as the parent given to
// reportings made by AddNew.
Ref ReportingListObject(TzrProjetWeb& project) {
  return Make<ReportingList>(EngineHandle(&project.zrReportingList(), &project), &project);
}

Ref ReportingObject(TzrReporting* reporting) {
  if (reporting == nullptr) return Ref();
  return Make<Reporting>(EngineHandle(reporting, reporting));
}

Ref ProjectWebObject(TzrProjetList* list, TzrProjetWeb* project) {
  if (project == nullptr) return Ref();
  return Make<ProjectWeb>(EngineHandle(project, project), list);
}

// The returned object owns both the project and a share of the login. The login must not be null,
// because its presence is what tells ~ProjectWeb to free the project. Keeping it in the object
// also keeps the raw pointer given to the project valid.
Ref ProjectWebOwning(std::shared_ptr<TzrLogin> login, const std::string& name, const std::string& kernfold) {
  auto* project = new TzrProjetWeb(nullptr, login.get(), nullptr, name, kernfold);
  CreerReportSDK(*project);
  return Make<ProjectWeb>(EngineHandle(project, project), nullptr, std::move(login));
}

// Expects a whole day number. Both limits are strict and lose their time of day: with a start of
// 100.5 and an end of 103.25, days 101 and 102 pass, while 100 and 103 do not. A limit that is not
// switched on is ignored.
bool IsPublieStrictementLe(const TzrReporting& reporting, double jour) {
  if (reporting.IsDebutPublication() && !(jour > std::trunc(reporting.DateDebutPublication()))) return false;
  if (reporting.IsFinPublication() && jour >= std::trunc(reporting.DateFinPublication())) return false;
  return true;
}

// Returns the first page whose name is exactly "Condition", case included, or null, which
// Reporting::get_PageHeader turns into an empty Ref.
TzrPage* PageCondition(const TzrReporting& reporting) {
  const TzrPageList& pages = reporting.zrPageList();
  for (std::size_t index = 0; index < pages.Count(); ++index) {
    TzrPage* page = pages.GetItem(index);
    if (page->GetNom() == "Condition") return page;
  }
  return nullptr;
}

// Returns the reports in rank order and leaves the rank in each report's Rang, which
// SortedReportList relies on. Suppose three condition reports compute ranks 5, 2 and 5: they are
// renumbered 1, 0 and 2, each result report gets 4, and other types stay at -1. The final order is
// others, conditions, results.
std::vector<TzrReport*> TrierReportsReporting(TzrReporting& reporting) {
  TzrReportList tous;
  reporting.RemplirReportList(tous);
  std::vector<TzrReport*> reports;
  reports.reserve(tous.Count());
  for (std::size_t index = 0; index < tous.Count(); ++index) {
    TzrReport* report = tous.GetItem(index);
    // Every rank is cleared before the first CalculerRang call, so no rank from an earlier sort is
    // present when the new ones are computed.
    report->Rang = -1;
    reports.push_back(report);
  }
  std::vector<TzrReport*> conditions;
  for (TzrReport* report : reports) {
    if (!IsConditionReport(report->EtatType())) continue;
    report->CalculerRang(tous);
    conditions.push_back(report);
  }
  // Stable, so conditions with equal computed ranks keep the order in which the reporting listed
  // them.
  std::stable_sort(conditions.begin(), conditions.end(),
                   [](const TzrReport* a, const TzrReport* b) { return a->Rang < b->Rang; });
  // Replaces computed ranks, which may have gaps or ties, with 0, 1, 2 and so on.
  for (std::size_t rang = 0; rang < conditions.size(); ++rang) conditions[rang]->Rang = static_cast<int>(rang);
  // One more than the number of conditions, hence above the last condition's rank, which is that
  // number minus one. With no condition it is 1, still after the types left at -1.
  const int rangResultat = static_cast<int>(conditions.size()) + 1;
  for (TzrReport* report : reports) {
    if (IsReportResultat(report->EtatType())) report->Rang = rangResultat;
  }
  // All result reports share one rank, so only a stable sort keeps them in the reporting's order.
  std::stable_sort(reports.begin(), reports.end(),
                   [](const TzrReport* a, const TzrReport* b) { return a->Rang < b->Rang; });
  return reports;
}

// ---- Size ----

int32_t Size::get_Size() { return engine()->Taille; }
void Size::put_Size(int32_t value) { engine()->Taille = value; }

// ---- SizeList ----

Ref SizeList::get_ByIndex(int32_t index) {
  TzrTailleList& list = *engine();
  CheckListIndex(index, list.Count());
  return SizeObject(list.GetItem(static_cast<std::size_t>(index)));
}

int32_t SizeList::get_Count() { return static_cast<int32_t>(engine()->Count()); }

int32_t SizeList::get_SizeByIndex(int32_t index) {
  TzrTailleList& list = *engine();
  CheckListIndex(index, list.Count());
  return list.GetItem(static_cast<std::size_t>(index))->Taille;
}

// ---- Page ----

// The report objects are made by their own classes; until those are built here their objects
// refuse their members.
Ref Page::get_ReportList() {
  engine();
  return MakeNotBuilt(kReportListClass);
}

int32_t Page::get_CountRow() { return engine()->NombreLigne(); }
void Page::put_CountRow(int32_t value) { engine()->SetNombreLigne(value); }
int32_t Page::get_CountColumn() { return engine()->NombreColonne(); }
void Page::put_CountColumn(int32_t value) { engine()->SetNombreColonne(value); }

Ref Page::get_MergeList() {
  engine();
  return MakeNotBuilt(kMergeListClass);
}

std::string Page::get_name() { return engine()->GetNom(); }

Ref Page::get_SizeRowList() {
  TzrPage& page = *engine();
  // The sizes belong to the page, so the handle watches the page.
  return Make<SizeList>(EngineHandle(&page.zrTailleLigneList(), &page));
}

Ref Page::AddNewMerge(int32_t FirstRow, int32_t FirstColumn, int32_t LastRow, int32_t LastColumn) {
  // The list takes ownership of the merge. The change to the page is real even though the object
  // returned below refuses its members.
  engine()->zrFusionList().Add(std::make_unique<TzrFusion>(FirstRow, FirstColumn, LastRow, LastColumn));
  return MakeNotBuilt(kMergeClass);
}

// The report is built by the reporting but placed in this page's list. Row and column are stored
// as given, with no check against the page's size.
Ref Page::AddNewReport(int32_t Row, int32_t Column) {
  TzrPage& page = *engine();
  TzrReporting* reporting = page.Reporting();
  // Tested before anything is created, so a refused call leaves the page as it was.
  if (reporting == nullptr) throw Exception("Page " + page.GetNom() + " belongs to no reporting.");
  TzrReport* report = reporting->CreateReport(&page.zrReportList(), "Report", true);
  // Defaults come first, so the position and export button set below are what the report ends up
  // with.
  report->InitialiserPropParDefaut(false);
  report->PositionLigne = Row;
  report->PositionColonne = Column;
  report->IsAfficherBoutonExport = reporting->IsAfficherBoutonExportParDefaut();
  page.zrReportList().Add(report);
  return ReportObject(report);
}

// ---- PageList ----

Ref PageList::get_ByIndex(int32_t index) {
  TzrPageList& list = *engine();
  CheckListIndex(index, list.Count());
  return PageObject(list.GetItem(static_cast<std::size_t>(index)));
}

int32_t PageList::get_Count() { return static_cast<int32_t>(engine()->Count()); }

// ---- Reporting ----

Ref Reporting::get_PageHeader() { return PageObject(PageCondition(*engine())); }

Ref Reporting::get_PageList() {
  TzrReporting& reporting = *engine();
  return Make<PageList>(EngineHandle(&reporting.zrPageList(), &reporting));
}

// The recipients themselves, as a list of no project.
Ref Reporting::get_RecipientList() {
  TzrReporting& reporting = *engine();
  // Watched through the reporting that owns the list, and without a project, so the returned
  // UserList refuses Save and IsPasswordValid.
  return RecipientListObject(reporting.zrDestinataireList(), reporting);
}

bool Reporting::get_IsStartPublication() { return engine()->IsDebutPublication(); }
void Reporting::put_IsStartPublication(bool value) { engine()->SetIsDebutPublication(value); }
bool Reporting::get_IsEndPublication() { return engine()->IsFinPublication(); }
void Reporting::put_IsEndPublication(bool value) { engine()->SetIsFinPublication(value); }
DATE Reporting::get_StartDatePublication() { return engine()->DateDebutPublication(); }
void Reporting::put_StartDatePublication(DATE value) { engine()->SetDateDebutPublication(value); }
DATE Reporting::get_EndDatePublication() { return engine()->DateFinPublication(); }
void Reporting::put_EndDatePublication(DATE value) { engine()->SetDateFinPublication(value); }
std::string Reporting::get_name() { return engine()->GetNom(); }

Ref Reporting::get_ReportByName(const std::string& name) {
  // A list gathered for this call alone; the report found is wrapped directly and the object does
  // not depend on the list.
  TzrReportList tous;
  engine()->RemplirReportList(tous);
  return ReportObject(tous.GetByNom(name));
}

Ref Reporting::SortedReportList() {
  // Called for its side effect: the sorted vector is dropped, but each report keeps its new Rang.
  TrierReportsReporting(*engine());
  return MakeNotBuilt(kReportListClass);
}

bool Reporting::get_IsWithoutHeader() { return engine()->IsSansEntete(); }
void Reporting::put_IsWithoutHeader(bool value) { engine()->SetIsSansEntete(value); }

std::string Reporting::get_Description() {
  const TzrReporting& reporting = *engine();
  // Reads the text for the reporting's current language. put_Description writes under the same
  // key, so a change of language between the two calls shows another text.
  return reporting.DescriptionList().Values(reporting.GetIdLangue());
}

void Reporting::put_Description(const std::string& value) {
  TzrReporting& reporting = *engine();
  reporting.DescriptionList().SetValue(reporting.GetIdLangue(), value);
}

// The portal takes the text as HTML: only the line breaks are written for it.
std::string Reporting::get_DescriptionHTML() {
  const std::string description = get_Description();
  std::string html;
  html.reserve(description.size());
  for (const char c : description) {
    // Only the carriage return is replaced; a line feed is copied as it is. "a\r\nb" becomes "a<br
    // />" followed by the line feed and "b", so a two-character line end gives one break, and a
    // lone line feed gives none.
    if (c == '\r') {
      html += "<br />";
    } else {
      html += c;
    }
  }
  return html;
}

std::string Reporting::get_LoadError() { return engine()->ErreurChargement(); }
bool Reporting::get_IsHideTab() { return engine()->IsMasquerOnglet(); }
void Reporting::put_IsHideTab(bool value) { engine()->SetIsMasquerOnglet(value); }

void Reporting::Save() {
  TzrReporting& reporting = *engine();
  TzrProjetWeb* projet = reporting.ProjetWeb();
  // A reporting without a web project is saved with a null login.
  reporting.Sauver(projet != nullptr ? projet->zrLogin() : nullptr);
}

void Reporting::Delete() { engine()->Supprimer(); }

void Reporting::RemoveRecipient(TzrUtilisateur* User) {
  TzrReporting& reporting = *engine();
  TzrUtilisateurList& destinataires = reporting.zrDestinataireList();
  // Matched by name, because the caller's object may not be the one held in the list; the one
  // found is then what gets removed.
  if (TzrUtilisateur* trouve = destinataires.GetByNom(User->GetNom())) {
    // The reporting is marked as modified only when something really left the list, so removing an
    // absent user changes nothing.
    if (destinataires.Remove(trouve) >= 0) reporting.IsModified = true;
  }
}

void Reporting::AddRecipient(TzrUtilisateur* User) {
  TzrReporting& reporting = *engine();
  TzrUtilisateurList& destinataires = reporting.zrDestinataireList();
  // The name is the key here as in RemoveRecipient: a user already listed under that name is not
  // added again and the reporting is not marked as modified.
  if (destinataires.GetByNom(User->GetNom()) != nullptr) return;
  destinataires.Add(User);
  reporting.IsModified = true;
}

Ref Reporting::AddNewPage(const std::string& name) {
  TzrReporting& reporting = *engine();
  // The page is told its reporting when built; AddNewReport needs that link and refuses a page
  // without one.
  auto* page = new TzrPage(&reporting, &reporting.zrPageList(), name);
  reporting.zrPageList().Add(page);
  return PageObject(page);
}

std::string Reporting::get_folder() { return engine()->NomDossier; }

// Renames the folder, moving the stored reporting first when there is one. A reporting not stored
// yet only gets the new name.
void Reporting::put_folder(const std::string& value) {
  TzrReporting& reporting = *engine();
  if (value == reporting.NomDossier) return;
  // An empty name is accepted without the file name test.
  if (!value.empty() && !IsNomFichierValide(value)) {
    throw Exception("Reporting " + reporting.GetNom() + ": \"" + value + "\" is not a valid folder name.");
  }
  TzrProjetWeb* projet = reporting.ProjetWeb();
  TzrLogin* login = projet != nullptr ? projet->zrLogin() : nullptr;
  bool stocke = false;
  // Without a login, or with a network one, a file on disk decides whether the reporting is
  // stored. Otherwise the answer comes from how it was loaded: from a stream or from a named file.
  if (login == nullptr || login->IsReseau()) {
    std::error_code ec;
    // Has to run while NomDossier still holds the old folder. The error_code overload returns
    // false when the file can't be examined, so such an error counts as not stored instead of
    // throwing.
    stocke = fs::exists(reporting.GetFichierReporting(), ec);
  } else {
    const TChargementInfo& info = reporting.ChargementInfo();
    stocke = info.IsStream || !info.Fichier.empty();
  }
  if (stocke) {
    if (projet == nullptr) throw Exception("Reporting " + reporting.GetNom() + " has no web project.");
    // Receives the old folder and the new one, so NomDossier must not have changed yet.
    TzrProjetWeb::ClassDeplacerReporting(login, projet, reporting.GetNom(), reporting.NomDossier, value);
  }
  // Set last: if the move throws, the reporting keeps its old folder name.
  reporting.NomDossier = value;
}

std::string Reporting::get_Owner() { return engine()->Proprietaire(); }
void Reporting::put_Owner(const std::string& value) { engine()->SetProprietaire(value); }

// ---- ReportingList ----

TzrReportingList& ReportingList::List() const {
  // FVieProjet is set only for lists made by get_ReportingListWithUser. Such a list owns its
  // engine list, which outlives the project, so its own handle can't show that the project is gone
  // and a second one watches for it.
  if (FVieProjet.IsSet() && FVieProjet.Get() == nullptr) {
    throw HResultError(RPC_E_DISCONNECTED, "The web project of this reporting list is gone.");
  }
  return *engine();
}

// Shared by the methods that take an index, so the project's life and the range are checked before
// a reporting is read.
TzrReporting& ReportingList::Item(int32_t index) {
  TzrReportingList& list = List();
  CheckListIndex(index, list.Count());
  return *list.GetItem(static_cast<std::size_t>(index));
}

Ref ReportingList::get_ByIndex(int32_t index) { return ReportingObject(&Item(index)); }
int32_t ReportingList::get_Count() { return static_cast<int32_t>(List().Count()); }
Ref ReportingList::get_ByName(const std::string& name) { return ReportingObject(List().GetByNom(name)); }
std::string ReportingList::get_NameByIndex(int32_t index) { return Item(index).GetNom(); }

std::string ReportingList::get_DescriptionHTMLByIndex(int32_t index) {
  Ref reporting = ReportingObject(&Item(index));
  // The cast is valid because ReportingObject makes a Reporting for any non-null pointer, and Item
  // returns a reference. The local Ref keeps that temporary object alive during the call.
  return static_cast<Reporting*>(reporting.Get())->get_DescriptionHTML();
}

std::string ReportingList::get_LoadErrorByIndex(int32_t index) { return Item(index).ErreurChargement(); }

Ref ReportingList::AddNew(const std::string& name) {
  TzrReportingList& list = List();
  auto* reporting = new TzrReporting(FzrProjet, &list, name);
  list.Add(reporting);
  return ReportingObject(reporting);
}

// ---- ProjectWeb ----

ProjectWeb::~ProjectWeb() {
  // A login is held only by objects from ProjectWebOwning; the others merely look at a project
  // that someone else frees.
  if (!FLogin) return;
  // The last reference may be dropped outside any automation call, so the lock is taken here
  // before the engine is touched.
  AutomationLock lock;
  // Uses the raw handle rather than engine(), which may throw, and does nothing when the project
  // is already gone. FLogin is destroyed after this body, so the login is still there while the
  // project is freed.
  if (auto* project = static_cast<TzrProjetWeb*>(Handle().Get())) project->Liberer();
}

// The steps depend on their order: the properties and users are read before an administrator is
// chosen among them, and the rest loads with that user in place.
void ProjectWeb::Load(bool WithSplash) {
  TzrProjetWeb& projet = *engine();
  // Null without a splash. Held until the method ends, so the raw pointer given to ChargerTout
  // stays valid for the whole load.
  const std::unique_ptr<TfAccueil> accueil = WithSplash ? std::make_unique<TfAccueil>() : nullptr;
  CreerKernfold(projet);
  // The display masks are shared by the process rather than tied to this project, so a second load
  // finds them and skips the step.
  if (!IsMasqueAffichageCharge()) TzrMasque::ClassChargerMasqueAffichage(nullptr);
  LireProprieteEtUtilisateurs(projet);
  ChoisirAdmin(projet);
  projet.ChargerTout(accueil.get(), true, WithSplash, "", false, {}, false);
}

// The dynamic_cast yields null if the project's report is not a TzrReport.
Ref ProjectWeb::get_Report() { return ReportObject(dynamic_cast<TzrReport*>(engine()->zrReportSDK())); }

// Like Load, but with the caller's user as current user: neither the step that reads the
// properties and users nor the choice of an administrator runs here.
void ProjectWeb::LoadWithUser(bool WithSplash, TzrUtilisateur* User) {
  TzrProjetWeb& projet = *engine();
  const std::unique_ptr<TfAccueil> accueil = WithSplash ? std::make_unique<TfAccueil>() : nullptr;
  CreerKernfold(projet);
  if (!IsMasqueAffichageCharge()) TzrMasque::ClassChargerMasqueAffichage(nullptr);
  // Without a user the folder and the masks are ready but no project content is loaded, and the
  // client gets no error.
  if (User == nullptr) return;
  projet.SetzrUtilisateur(User);
  projet.ChargerTout(accueil.get(), true, WithSplash, "", false, {}, false);
}

void ProjectWeb::put_IsETL(bool value) { engine()->IsETL = value; }

Ref ProjectWeb::get_ReportingList() { return ReportingListObject(*engine()); }

// Builds a new list at each call with the reportings that are published today and have the named
// user among their recipients. It is a picture of that moment: a reporting added to the project
// later does not appear in it.
Ref ProjectWeb::get_ReportingListWithUser(const std::string& User) {
  TzrProjetWeb& projet = *engine();
  // The reportings stay the project's and may be freed before the list: the list forgets them
  // without reading them again.
  std::shared_ptr<TzrReportingList> liste(new TzrReportingList(), [](TzrReportingList* l) {
    l->Clear();
    delete l;
  });
  // The time of day is dropped, since IsPublieStrictementLe compares whole days: 200.75 becomes
  // 200.
  const double aujourdhui = std::trunc(Now());
  const TzrReportingList& toutes = projet.zrReportingList();
  for (std::size_t index = 0; index < toutes.Count(); ++index) {
    TzrReporting* reporting = toutes.GetItem(index);
    if (!IsPublieStrictementLe(*reporting, aujourdhui)) continue;
    if (reporting->zrDestinataireList().GetByNom(User) != nullptr) liste->Add(reporting);
  }
  // The first handle shares ownership of the list, so the deleter above runs when the last holder
  // lets go. The third argument watches the project, for the test in ReportingList::List.
  return Make<ReportingList>(EngineHandle(std::shared_ptr<void>(liste, liste.get())), &projet,
                             EngineHandle(&projet, &projet));
}

// Loads the users and the reportings only. The current user has to be set before
// ChargerReportingList, whose result depends on it.
void ProjectWeb::LoadReportingListWithUser(const std::string& UserName) {
  TzrProjetWeb& projet = *engine();
  projet.ChargerUtilisateurList(false, false);
  TzrUtilisateurList* users = projet.zrUtilisateurList();
  if (users != nullptr) users->NettoyerModeleAutoriseList();
  // An unknown name leaves no current user: the reportings then load as for a user who is
  // neither administrator nor owner.
  projet.SetzrUtilisateur(users != nullptr ? users->GetByNom(UserName) : nullptr);
  if (users != nullptr) {
    // Done for every user, not just the named one, and after the clean-up of the allowed models
    // above.
    for (std::size_t index = users->Count(); index-- > 0;) users->GetItem(index)->RajouterFiltreUtilisateurParent();
  }
  projet.ChargerReportingList({});
}

// The user may be freed between this call and the moment the work runs, so its life token is taken
// now, while the pointer is still good, and carried along with it.
void ProjectWeb::LoadWithUserAsync(bool WithSplash, TzrUtilisateur* User) {
  // Refuses an object without a project at once, in the caller's own call, instead of later
  // through the asynchronous result.
  engine();
  std::shared_ptr<const std::atomic<bool>> vivant = User != nullptr ? User->AliveToken() : nullptr;
  FLoadWithUserAsync.Start(*this, "LoadWithUserAsync", [this, WithSplash, User, vivant] {
    // Reads only the token, which remains valid without the user, before LoadWithUser follows the
    // pointer. With a null User there is no token, and LoadWithUser itself handles that case.
    if (vivant != nullptr && !vivant->load()) {
      throw HResultError(RPC_E_DISCONNECTED, Msg(strrs_ObjetAutomationDeconnecte, "User"));
    }
    LoadWithUser(WithSplash, User);
    return Ref();
  });
}

void ProjectWeb::LoadReportingListWithUserAsync(const std::string& UserName) {
  engine();
  // The name is copied into the work, because the caller's string may no longer exist when it
  // runs. The empty Ref returned means there is no result beyond completion.
  FLoadReportingListAsync.Start(*this, "LoadReportingListWithUserAsync", [this, nom = UserName] {
    LoadReportingListWithUser(nom);
    return Ref();
  });
}

namespace {

// Made by a client through their class they hold no engine object and refuse their members.
const bool kCreatorsRegistered = [] {
  // Runs while the program's static objects are initialised. The lists and the web project also
  // get a null second argument, which their members reach only after the handle has been checked.
  RegisterCreator(kSizeClass, [] { return Make<Size>(EngineHandle()); });
  RegisterCreator(kSizeListClass, [] { return Make<SizeList>(EngineHandle()); });
  RegisterCreator(kPageClass, [] { return Make<Page>(EngineHandle()); });
  RegisterCreator(kPageListClass, [] { return Make<PageList>(EngineHandle()); });
  RegisterCreator(kReportingClass, [] { return Make<Reporting>(EngineHandle()); });
  RegisterCreator(kReportingListClass, [] { return Make<ReportingList>(EngineHandle(), nullptr); });
  RegisterCreator(kProjectWebClass, [] { return Make<ProjectWeb>(EngineHandle(), nullptr); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
