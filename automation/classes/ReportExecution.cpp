// The report object's members that run the report or read from its workbook, and their
// asynchronous forms.

#include "automation/classes/ReportClasses.h"

#include <memory>
#include <string>

#include "automation/classes/ResultClasses.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/objects/Modele.h"
#include "model/sql/Requete.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/GenerateurEnregistrement.h"
#include "report/engine/CreerReport.h"
#include "report/engine/EnteteRupture.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/Tableur.h"
#include "report/engine/ZonesReport.h"
#include "report/engine/ZoomFiltre.h"
#include "web/Page.h"
#include "web/ProjetWeb.h"
#include "web/Reporting.h"
#include "web/TableurWeb.h"

namespace vantelo::automation::vantelo_classes {

namespace {

// The connection a member needs: opened when the object was not connected, and closed again
// however the member ends, so every member leaves the connection as it found it.
class ConnexionDuMembre {
 public:
  // FIsIci is settled from the state found on entry, before Connect changes it. If Connect throws,
  // the object was never built, so its destructor does not run and nothing is disconnected.
  explicit ConnexionDuMembre(Report& report) : FReport(report), FIsIci(!report.get_IsConnected()) {
    if (FIsIci) FReport.Connect();
  }
  ~ConnexionDuMembre() {
    // A connection that was already open on entry belongs to whoever opened it and must survive
    // this member.
    if (!FIsIci) return;
    try {
      // A destructor is noexcept by default, so an exception leaving it would end the process; the
      // catch-all below is what prevents that, including while another exception is already
      // unwinding.
      FReport.Disconnect();
    } catch (...) {
      // The member's own outcome is what the client is told.
    }
  }
  // A copy would carry the same FIsIci and disconnect a second time.
  ConnexionDuMembre(const ConnexionDuMembre&) = delete;
  ConnexionDuMembre& operator=(const ConnexionDuMembre&) = delete;

  TzrTableur& Tableur() const { return *FReport.Tableur(); }

 private:
  Report& FReport;
  bool FIsIci;
};

// The page of a web project that holds the report; null outside a web project or when no page
// holds it.
TzrPage* PageDuReport(const TzrReport& report, bool aIsExigerProjetWeb) {
  // The cast gives null both for a report without an owner and for one whose owner is another kind
  // of object, so the two cases are treated alike.
  auto* projet = dynamic_cast<TzrProjetWeb*>(report.Owner());
  if (projet == nullptr) {
    // The flag separates callers that need a web project, which get an error naming the report,
    // from callers that only ask a question and take null as "no".
    if (aIsExigerProjetWeb) throw ExceptionDetail(Msg(strrs_ReportHorsProjetWeb, report.GetNom()));
    return nullptr;
  }
  return projet->zrReportingList().GetPageByReport(&report);
}

const char kSeparateurRequete[] =
    "___________________________________________________________________________________________________________";
// sizeof counts the terminating zero, hence 107 + 1 = 108.
static_assert(sizeof(kSeparateurRequete) == 108, "a line of 107 underscores");

}  // namespace

bool Report::get_HasReportSelected() {
  // The result is dropped: the call is made here so that a failure to reach the engine report
  // surfaces before any connection is opened.
  engine();
  ConnexionDuMembre connexion(*this);
  return connexion.Tableur().IsReportSelected();
}

void Report::Load() {
  TzrReport& report = *engine();
  ConnexionDuMembre connexion(*this);
  // The comment of the active cell is what tells ChargerViaCommentaire what to load, so the result
  // depends on where the selection stands in the workbook.
  const std::string commentaire = connexion.Tableur().GetCelluleActiveCommentaire();
  report.ChargerViaCommentaire(&connexion.Tableur(), commentaire, false, false, nullptr, {}, {});
}

void Report::Execute(bool IsDisplayStandBy) {
  TzrReport& report = *engine();
  // Declared outside the try block, so the connection is still open while the message is shown and
  // closes only once the exception leaves the member.
  ConnexionDuMembre connexion(*this);
  try {
    Executer(report, connexion.Tableur(), nullptr, false, IsDisplayStandBy);
  } catch (...) {
    // The user is told as before (a dialog, or the journal when nobody is there to see it), and
    // so is the client: an unattended run must not read a failed refresh as done.
    MontrerMessage(MessageOfCurrentException(), mtInformation, Boutons({mbOK}), 0);
    throw;
  }
}

Ref Report::CreateReport() {
  TzrReport& report = *engine();
  auto run = std::make_shared<TzrResultatReport>();
  // Only the web branch opens a connection here, because it has to hand the spreadsheet itself to
  // CreerReportWeb; the other branch passes just the report.
  if (GetTypeTableur() == tWeb) {
    // The web page merges nothing itself: the merges of the repeated labels travel with each grid.
    ConnexionDuMembre connexion(*this);
    auto* web = dynamic_cast<TzrTableurWeb*>(&connexion.Tableur());
    if (web == nullptr) throw InternalError("le tableur d'un report web n'est pas celui du web");
    *run = CreerReportWeb(report, *web);
  } else {
    *run = CreerReport(report, false);
  }
  // The run is handed over to the returned object, which shares it with the grids and cells later
  // taken from it; the report is passed for its life token, not to be owned.
  return BreakingCellArrayObject(std::move(run), report);
}

std::string Report::get_SQLText() {
  TzrReport& report = *engine();
  ConnexionDuMembre connexion(*this);
  TzrModele* modele = report.zrModele();
  if (modele == nullptr) return {};
  // The workbook's values are read into the report first, so the text built below reflects what
  // the sheet holds now.
  RecupererValeur(report, connexion.Tableur());
  report.RemplirChampRuptureTrieeList();
  // A model in this mode has a single text of its own, so neither the selected fields nor the list
  // of queries is needed.
  if (modele->IsChargement()) return report.SQLAvecChargement();
  TzrChampReportList champs;
  report.RemplirChampSelectList(champs);
  if (!modele->GetIsMultiRequete()) {
    return report.SQLSansChargement(modele->zrTableList(), champs, false, false, false, false);
  }
  // The loop below keeps only queries whose IsUtile is set, so this marking has to come first.
  report.MarquerRequeteUtile(&champs);
  std::string texte;
  TzrRequeteList& requetes = *modele->zrRequeteList();
  for (std::size_t i = 0; i < requetes.Count(); ++i) {
    TzrRequete* requete = requetes.GetItem(i);
    if (requete == nullptr || !requete->IsUtile) continue;
    // Each kept query adds its name, a blank line, its SQL and a separator line. Two kept queries
    // give two such blocks, the last one also ending with the separator; none gives an empty
    // string.
    texte += requete->Nom() + "\r\n\r\n" +
             report.SQLSansChargement(&requete->zrTableList(), champs, false, false, false, false) + "\r\n" +
             kSeparateurRequete + "\r\n";
  }
  return texte;
}

Ref Report::GetRecordList() {
  TzrReport& report = *engine();
  return RecordListObject(TzrGenerateurEnregistrementList::ClassGenererEnregistrementList(report, true));
}

void Report::GetValueFromWorkbook() {
  TzrReport& report = *engine();
  ConnexionDuMembre connexion(*this);
  RecupererValeur(report, connexion.Tableur());
}

Ref Report::GetFilterBreakingAlertTab(TzrTableauSimple* Tab) {
  TzrReport& report = *engine();
  TTableauValeurEntete valeurs;
  std::unique_ptr<TzrTableauSimple> etiquettes;
  // The header values are needed only for the call and vanish with it. The labels grid passes to
  // the returned object, and if none was made the client gets null.
  CreerVariantFiltreRuptureAlerte(report, valeurs, etiquettes, *Tab);
  return CellArrayObject(std::move(etiquettes), report);
}

bool Report::get_IsDetailOf(TzrReport* master) {
  TzrReport& report = *engine();
  if (master == nullptr) return false;
  if (!report.IsDetail || !master->IsMaitre || report.zrModele() != master->zrModele()) return false;
  // Passing false makes a report outside a web project answer "no" instead of raising an error.
  TzrPage* page = PageDuReport(report, false);
  // The link is held by name: the master lists the pages of its details, and position 0 is a match
  // like any other.
  return page != nullptr && master->NomFeuilleDetailList.IndexOf(page->GetNom()) >= 0;
}

void Report::ZoomMasterDetail(TzrEnregistrement* record) {
  TzrReport& report = *engine();
  // Tested before the page is looked up, so a report that is not a master does nothing, even
  // outside a web project, where the next call would throw.
  if (!report.IsMaitre) return;
  TzrPage* page = PageDuReport(report, true);
  if (page == nullptr) return;
  TzrReporting* reporting = page->Reporting();
  if (reporting == nullptr) return;
  TzrPageList& pages = reporting->zrPageList();
  for (std::size_t i = 0; i < pages.Count(); ++i) {
    auto* detailPage = dynamic_cast<TzrPage*>(pages.GetItem(i));
    // Entries that are not a TzrPage come out of the cast as null and are passed over, as are
    // pages the master does not name.
    if (detailPage == nullptr || report.NomFeuilleDetailList.IndexOf(detailPage->GetNom()) < 0) continue;
    TzrReportList& reports = detailPage->zrReportList();
    for (std::size_t j = 0; j < reports.Count(); ++j) {
      TzrReport* detail = reports.GetItem(j);
      // The same conditions as in get_IsDetailOf: a detail, on the same model object as its
      // master. The loops do not stop at the first match, so all matching details on all named
      // pages are filtered.
      if (detail == nullptr || !detail->IsDetail || detail->zrModele() != report.zrModele()) continue;
      // The detail's filter is initialised before the new roots are created; reversing the two
      // would run the initialisation over the roots just built.
      ClassInitialiserFiltreDetail(report, *detail);
      TzrFiltreReportGroupe* where = ClassCreerNouveauFiltreRacine(*detail, true);
      TzrFiltreReportGroupe* having = ClassCreerNouveauFiltreRacine(*detail, false);
      // One group goes under the where root and one under the having root, each with a name
      // requested from the filter it belongs to. Both are attached before ClassZoom_CreerFiltre
      // receives them to fill from the record.
      auto* groupeWhere = new TzrFiltreReportGroupe(detail, where, detail->GetzrFiltreWhere()->NouveauNomGroupe());
      where->AjouterEnfant(groupeWhere);
      auto* groupeHaving = new TzrFiltreReportGroupe(detail, having, detail->GetzrFiltreHaving()->NouveauNomGroupe());
      having->AjouterEnfant(groupeHaving);
      ClassZoom_CreerFiltre(*record, report, *detail, *groupeWhere, *groupeHaving);
    }
  }
}

Ref Report::NewRecord(const std::string& commaText) {
  TzrReport& report = *engine();
  // The record belongs to the returned object alone and is not added to any list of the report
  // here.
  return RecordObject(std::make_unique<TzrEnregistrement>(commaText, nullptr, &report));
}

std::string Report::GetTimestamp() { return engine()->Horodater(); }

bool Report::IsUseCondition(const std::string& nameCondition) { return engine()->IsUtiliseCondition(nameCondition); }

// ---- Asynchronous forms ----

Ref Report::PublicCreateReport() {
  // Runs inside the started task, so the report is checked again at that point and not only when
  // the client made the request.
  LiveEngine();
  return CreateReport();
}

Ref Report::PublicGetRecordList() {
  LiveEngine();
  return GetRecordList();
}

void Report::CreateReportAsync() {
  // Called directly by the client's own call, so a failure here is raised to that caller instead
  // of being stored as the outcome of the task.
  engine();
  FCreateReportAsync.Start(*this, "CreateReportAsync", [this] { return PublicCreateReport(); });
}

// These four read the state of FCreateReportAsync alone; the record list has its own task object,
// so neither operation overwrites the other's result or error.
bool Report::get_IsCreateReportAsyncBusy() { return FCreateReportAsync.IsBusy(); }
Ref Report::get_ResultCreateReportAsync() { return FCreateReportAsync.Result(); }
bool Report::get_IsCreateReportAsyncError() { return FCreateReportAsync.IsError(); }
std::string Report::get_CreateReportAsyncErrorMessage() { return FCreateReportAsync.Message(); }

void Report::GetRecordListAsync() {
  engine();
  FGetRecordListAsync.Start(*this, "GetRecordListAsync", [this] { return PublicGetRecordList(); });
}

bool Report::get_IsGetRecordListAsyncBusy() { return FGetRecordListAsync.IsBusy(); }
bool Report::get_IsGetRecordListAsyncError() { return FGetRecordListAsync.IsError(); }
std::string Report::get_GetRecordListAsyncErrorMessage() { return FGetRecordListAsync.Message(); }
Ref Report::get_ResultGetRecordListAsync() { return FGetRecordListAsync.Result(); }

}  // namespace vantelo::automation::vantelo_classes
