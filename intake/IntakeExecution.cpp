// The run driver: start and resume, the checks of each model, the hand-over to the loaders, the
// last-run dates and the end of the run; the pause-and-stop test; the progress display.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"
#include "intake/IntakeWin.h"
#include "model/file/ModeleFichier.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/warehouse/ModeleConso.h"
#include "model/warehouse/ModeleDW.h"
#include "project/ProjetEdition.h"

namespace vantelo {
namespace {

// One hour, and half a second, in days.
constexpr double kUneHeure = 0.041666668;
// Added to the estimated time left, so that cutting it to whole seconds rounds to the nearest one.
constexpr double kDemiSeconde = 5.787e-6;

// One run per process: the run window's Exécuter is disabled while a run goes on.
std::atomic<bool>& RunDuProcessus() {
  // Shared by all windows of the process and atomic, so that of two starts at the same moment just
  // one reads false.
  static std::atomic<bool> enCours{false};
  return enCours;
}

// The advisory lock of a project's run, held on a file of its system folder for the whole run:
// two runs on one project would interleave table drops, stage tables and model documents.
class VerrouRun {
 public:
  explicit VerrouRun(const TzrProjet& aProjet) {
    const std::string fichier = aProjet.GetCheminKernfold() + "ExecutionETL.lock";
    // O_CLOEXEC keeps a program started during the run from inheriting the descriptor, which would
    // hold the lock after this object has closed its own.
    FFd = ::open(fichier.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A folder where the lock cannot be made (read-only, missing) cannot hold a second run's
    // documents either: the run goes on and reports its own failures.
    if (FFd < 0) return;
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other run. A call broken
    // by a signal is tried again.
    while (::flock(FFd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      // Kept before close, which may change errno.
      const int erreur = errno;
      ::close(FFd);
      // Closed by hand before the throw, since the destructor does not run for an object whose
      // constructor throws. A failure other than a taken lock lets the run go on without one, as
      // when the file cannot be opened.
      FFd = -1;
      if (erreur == EWOULDBLOCK) throw ExceptionDetail(Msg(strrs_ChargementProjetEnCours, aProjet.NomAvecKernfold()), fichier);
      return;
    }
  }
  ~VerrouRun() {
    if (FFd >= 0) ::close(FFd);  // closing releases the lock
  }
  // A copy would close the same descriptor twice and release the lock while the run still needs
  // it.
  VerrouRun(const VerrouRun&) = delete;
  VerrouRun& operator=(const VerrouRun&) = delete;

 private:
  int FFd = -1;
};

std::string Format2(const char* aFormat, double aValeur) { return FormatDateTime(aFormat, aValeur, *FormatMachine()); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void TfIntakeWin::Initialiser(TzrProjetData* aProjet) {
  // Set before CheckParDefaut, which takes the user from it to decide which models are permitted.
  FProjet = aProjet;
  for (TBarreProgression* barre : {&pbModele, &pbConso, &pbGeneralXP, &pbGeneral7}) barre->Position = 0;
  pbConso.Visible = false;
  labGeneral.clear();
  labModele.clear();
  labConso.clear();
  labTempRestant.clear();
  labTempEcoule.clear();
  sbIntakeWin[0].clear();
  sbIntakeWin[1].clear();
  panConsoVisible = false;
  panBarreGeneralVisible = false;
  pbGeneral7.Visible = false;
  Signaler(TZoneIntake::Libelles);
  CheckParDefaut(tvModele);
  if (IsVisible()) GetUserInteraction()->TraiterEvenements();
  if (!aProjet) return;

  // The warehouse is opened for an empty tree, or when some model in it may be loaded and goes to
  // the warehouse. The ticks are not looked at, since they can still change before the run.
  bool ouvrir = tvModele.Count() == 0;
  for (TreeNode* noeud : tvModele.Nodes()) {
    const auto* modele = dynamic_cast<const TzrModele*>(noeud->Data);
    if (modele && modele->IsChargement() && modele->DestinationType() == iDW) ouvrir = true;
  }
  if (!ouvrir) return;
  const std::string probleme = Msg(strrs_ProblemeConnexionDatawarehouse);
  try {
    TzrConnexion* dw = aProjet->zrConnDW();
    if (!dw) throw ExceptionDetail(probleme);
    // A connection object is built first if there is none, then opened if needed; the auto-commit
    // setting is applied to the open connection.
    if (!dw->zrConnectionDestination()) dw->ReInitialiserConnection(true, false);
    TzrConnection* destination = dw->zrConnectionDestination();
    if (!destination) throw ExceptionDetail(probleme);
    if (!destination->IsConnected()) destination->Open();
    destination->AffecterAutoCommit(dw->IsAutoCommit);
  } catch (const std::exception& e) {
    // The two throws above carry the general message itself; the cause is then left empty so that
    // the same text does not appear twice. Another exception keeps its text as the cause.
    const std::string cause = e.what() == probleme ? std::string() : std::string(e.what());
    EcrireLogErreur(aProjet, 0, probleme + "\r\n" + cause, nullptr);
    throw ExceptionDetail(probleme, cause);
  }
}

// ---------------------------------------------------------------------------------------------
// Run

bool TfIntakeWin::ExecuterETL() {
  if (FIsPause) {
    // The paused run waits further down its own call stack: only the pause ends here.
    {
      std::lock_guard verrou(FMutex);
      FIsPause = false;
    }
    FCondition.notify_all();
    actExecuter = false;
    actPause = true;
    actArreter = true;
    Signaler(TZoneIntake::Actions);
    return false;
  }
  // exchange takes the process flag and reads its old value in one step. When this window is
  // already running, the flag is not touched.
  if (FIsRunning || RunDuProcessus().exchange(true)) throw ExceptionDetail(Msg(strrs_ChargementDejaEnCours));
  // Declared after the test, so that a refused start does not clear the flag of the run in
  // progress. From here on each way out clears it, exceptions included, and after the project lock
  // is released, since locals are destroyed in reverse order.
  struct FinRunProcessus {
    ~FinRunProcessus() { RunDuProcessus() = false; }
  } finRunProcessus;
  if (!FProjet) throw InternalError("TfIntakeWin::ExecuterETL sans projet");
  const VerrouRun verrouRun(*FProjet);

  actExecuter = false;
  actPause = true;
  actArreter = true;
  sbIntakeWin[0].clear();
  sbIntakeWin[1].clear();
  panBarreGeneralVisible = true;
  pbGeneral7.Visible = true;
  {
    std::lock_guard verrou(FMutex);
    // The stop and pause flags of the previous run are dropped here; a stop left set would end the
    // new run at its first test.
    FIsRunning = true;
    FIsPause = false;
    FIsArret = false;
  }
  for (TBarreProgression* barre : {&pbModele, &pbConso, &pbGeneralXP, &pbGeneral7}) barre->Position = 0;
  NbreModele = 0;
  NoModele = 0;
  // Origin of the elapsed times, and the date given to the models of this run as their last load.
  TempDepartETL = Horloge();
  Signaler(TZoneIntake::Actions);
  Signaler(TZoneIntake::Panneaux);

  bool erreur = false;
  try {
    FProjet->ChargerTableCorrespondanceList(false);
    FProjet->EcrireDebutETL();
    EcrireLogDebut(FProjet);
    erreur = ExecuterModeles();
  } catch (...) {
    // The connections, the end mark in the project and the buttons must be put right after a
    // failure too, before the exception goes on to the caller.
    FinirExecution();
    throw;
  }
  FinirExecution();
  return erreur;
}

bool TfIntakeWin::ClassIsRunEnCours() { return RunDuProcessus(); }

// Loads the ticked models one after the other. A model in error does not stop those that follow; a
// stop does, and it also skips the total time and the saving of the model lists.
bool TfIntakeWin::ExecuterModeles() {
  // The list is built again from the ticks as they stand at the start.
  RemplirResultat();
  for (TLigneJournal& ligne : lvResultat)
    if (ligne.SubItems.empty()) ligne.SubItems.resize(1);
  NbreModele = static_cast<int>(lvResultat.size());
  bool unEchec = false;
  for (std::size_t index = 0; index < lvResultat.size(); ++index) {
    // Points SetStatutLigne and EcrireLogErreur at the journal line of the model now being loaded.
    IndexResultat = static_cast<int>(index);
    ++NoModele;
    TzrModele* modele = lvResultat[index].Data;
    if (!modele) continue;
    bool arret = false;
    const bool erreur = ExecuterModele(*modele, arret);
    // Called before the two stop tests, so that a stopped model is reported as well.
    if (OnFinModele) OnFinModele(lvResultat[index]);
    if (arret) return unEchec;
    unEchec = unEchec || erreur;
    // Catches a stop taken inside the loader, which comes back as no error; arret covers the stop
    // seen just before the load.
    if (FIsArret) return unEchec;
    if (NoModele < NbreModele) pbModele.Position = 0;
  }
  labTempEcoule = Msg(strrs_TempTotal) + Format2("  hh:nn:ss zzz", Horloge() - TempDepartETL);
  Signaler(TZoneIntake::Libelles);
  FProjet->zrConnSourceList().SauverModeleList();
  return unEchec;
}

// Checks one model, loads it, then dates and saves it. The return value is true on error; aIsArret
// tells of a stop before the load. A model refused by the checks still gets its last-run date, but
// not the date of a good run.
bool TfIntakeWin::ExecuterModele(TzrModele& aModele, bool& aIsArret) {
  bool erreur = false;
  // Nothing to load without a visible field that is not a group.
  if (aModele.zrChampBIList().CountChpNonGroupe(true) == 0) {
    EcrireLogErreur(FProjet, 0, Msg(strrs_AucunChpBI), &aModele);
    const double maintenant = Horloge();
    // Gives the run log a failed record of zero rows, with the same start and end, for a model
    // that does not reach the loader.
    EcrireLog(FProjet, &aModele, 0, std::floor(maintenant), maintenant, maintenant, false);
    erreur = true;
  }
  // A warehouse model needs each source model, loaded into the warehouse.
  if (!erreur && dynamic_cast<TzrModeleDW*>(&aModele) && aModele.zrTableList()) {
    const TzrTableList& tables = *aModele.zrTableList();
    for (std::size_t i = 0; i < tables.Count(); ++i) {
      auto* table = dynamic_cast<TzrTableDW*>(tables.GetItem(i));
      if (!table) continue;
      const TzrModele* source = table->GetzrModeleSource();
      // Each table without a source is logged, but a source bound for CSV only while nothing is
      // wrong yet: missing, CSV, missing gives two entries.
      if (!source) {
        EcrireLogErreur(FProjet, 0, Msg(strrs_ModeleSourceTableIntrouvable, table->GetNom()), &aModele);
        erreur = true;
      } else if (!erreur && source->DestinationType() != iDW) {
        EcrireLogErreur(FProjet, 0, Msg(strrs_ModeleSourceExportCSV, source->GetNom()), &aModele);
        erreur = true;
      }
    }
  }
  if (!erreur) {
    labGeneral = Msg(strrs_Modele) + " (" + std::to_string(NoModele) + "/" + std::to_string(NbreModele) +
                 ") : " + aModele.GetNom();
    Signaler(TZoneIntake::Libelles);
    // Last test before the loader. Leaving here skips the dates and the save, so the model is not
    // counted as loaded today.
    if (IsArretDemande()) {
      aIsArret = true;
      return false;
    }
    panConsoVisible = false;
    erreur = Charger(aModele);
  }
  // The run start is the model's last run; the last good run only for a model that ended
  // without error and without a stop (a stopped load returns no error).
  aModele.SetDateDernierETL(TempDepartETL);
  if (!erreur && !FIsArret) aModele.SetDateDernierETLOK(TempDepartETL);
  // Written now, so that a later stop or failure does not make the next run load it again.
  SauverModele(aModele);
  return erreur;
}

// A destination that is neither warehouse nor CSV counts as done without error and needs no
// loader; otherwise one must have been installed.
bool TfIntakeWin::Charger(TzrModele& aModele) {
  if (aModele.DestinationType() != iDW && aModele.DestinationType() != iCSV) return false;
  if (!FChargeur) throw InternalError("TfIntakeWin : aucun chargeur n'est installé");
  // The destination is tested before the type, so a consolidated model bound for the warehouse
  // takes this way. The general CSV export comes last because it accepts whatever the three types
  // before it did not match.
  if (aModele.DestinationType() == iDW) return FChargeur->ChargerModeleDW(*this, aModele);
  if (auto* conso = dynamic_cast<TzrModeleConso*>(&aModele)) return FChargeur->ExporterModeleConsoCSV(*this, *conso);
  if (auto* excel = dynamic_cast<TzrModeleExcel*>(&aModele)) return FChargeur->ExporterModeleExcelCSV(*this, *excel);
  if (auto* texte = dynamic_cast<TzrModeleTexte*>(&aModele)) return FChargeur->ExporterModeleTexteCSV(*this, *texte);
  return FChargeur->ExporterModeleCSV(*this, aModele);
}

void TfIntakeWin::SauverModele(TzrModele& aModele) {
  // An unchanged model is not written, nor one the user has no right to, even though its dates
  // were set in memory.
  if (aModele.IsModified() && IsModelePermis(&aModele)) aModele.Sauver();
}

// Runs after a normal end, a stop or an exception. Connections are released one by one, each with
// its own catch, so that a failing one does not keep the others open or the window in its running
// state.
void TfIntakeWin::FinirExecution() {
  // A connection whose last open was cancelled or failed may hang in its driver: rebuilt, not reused.
  const auto liberer = [this](TzrConnexion* aConnexion) {
    try {
      if (FEtatOuvertureRequete != orOuverte)
        aConnexion->ReInitialiserConnection(false, false);
      else
        aConnexion->FermerConnexion();
    } catch (const std::exception&) {
      // The end of the run goes on: a connection that cannot close is rebuilt by the next run.
    }
  };
  if (TzrConnexion* dw = FProjet->zrConnDW()) liberer(dw);
  TzrConnexionList& connexions = FProjet->zrConnSourceList();
  for (std::size_t i = 0; i < connexions.Count(); ++i) {
    TzrConnexion* connexion = connexions.GetItem(i);
    // File connections, and those that do not ask to be closed, are left as they are.
    if (!connexion->IsConnexionFichier() && connexion->IsDoitFermerConnexion()) liberer(connexion);
  }
  FProjet->EcrireFinETL();

  panConsoVisible = false;
  panBarreGeneralVisible = false;
  pbGeneral7.Visible = false;
  FIsRunning = false;
  // The status bar keeps the last model and the time once the progress panels are hidden.
  sbIntakeWin[0] = labGeneral;
  sbIntakeWin[1] = labTempEcoule;
  actExecuter = true;
  actPause = false;
  actArreter = false;
  Signaler(TZoneIntake::Panneaux);
  Signaler(TZoneIntake::Statut);
  Signaler(TZoneIntake::Actions);
}

// ---------------------------------------------------------------------------------------------
// Pause and stop

std::string TfIntakeWin::StatutLigne() const {
  if (IndexResultat < 0 || static_cast<std::size_t>(IndexResultat) >= lvResultat.size()) return {};
  const TLigneJournal& ligne = lvResultat[static_cast<std::size_t>(IndexResultat)];
  return ligne.SubItems.empty() ? std::string() : ligne.SubItems[0];
}

void TfIntakeWin::SetStatutLigne(const std::string& aStatut) {
  if (IndexResultat < 0 || static_cast<std::size_t>(IndexResultat) >= lvResultat.size()) return;
  TLigneJournal& ligne = lvResultat[static_cast<std::size_t>(IndexResultat)];
  if (ligne.SubItems.empty()) ligne.SubItems.resize(1);
  ligne.SubItems[0] = aStatut;
  Signaler(TZoneIntake::Journal);
}

// Marks the current line as cancelled, then has the loader undo its work, if one is installed.
void TfIntakeWin::ArreterTransaction() {
  SetStatutLigne(Msg(strrs_Annule));
  if (FChargeur) FChargeur->AnnulerTransaction(*this);
}

// The point where a run obeys Pause and Arreter. When it returns true the transaction has already
// been cancelled, so the caller has just to leave. While paused it does not return, which keeps
// the load's call stack in place.
bool TfIntakeWin::IsArretDemande() {
  const bool visible = IsVisible();
  // Pending clicks are handled first, so that a Pause or Arreter just pressed counts in this same
  // call.
  if (visible) GetUserInteraction()->TraiterEvenements();
  if (FIsPause) {
    // Kept to put the line back as it was once the pause ends.
    const std::string statut = StatutLigne();
    SetStatutLigne(Msg(strrs_EnPause));
    {
      std::unique_lock verrou(FMutex);
      while (FIsPause && !FIsArret) {
        if (visible) {
          // The handlers of Pause, Exécuter and the stop take FMutex themselves; run with it held,
          // they would block on the lock of their own caller.
          verrou.unlock();
          GetUserInteraction()->TraiterEvenements();
          verrou.lock();
        }
        // A resume or stop wakes the wait at once. The short limit of 20 ms keeps a visible window
        // responsive; without one, 200 ms is enough to look at the flags again.
        FCondition.wait_for(verrou, std::chrono::milliseconds(visible ? 20 : 200));
      }
    }
    // A stop while paused rolls back like any stop.
    if (FIsArret) {
      ArreterTransaction();
      return true;
    }
    SetStatutLigne(statut);
  }
  if (FIsArret) {
    ArreterTransaction();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Progress

bool TfIntakeWin::IsRafraichir(bool aIsInsertUpdate) const {
  if (aIsInsertUpdate) return FNbNext % 1000 == 0;
  if (FNbLigne >= 100000 || FNbLigne < 0) return FNoLigne % 1000 == 0;
  if (FNbLigne > 100) return FNoLigne % (FNbLigne / 100) == 0;
  return false;
}

namespace {
// Movement for a bar without a known total: it starts over once full. From 0, with Max 100 and
// Step 30, it shows 30, 60, 90, 100, then 30 again.
void Avancer(TBarreProgression& aBarre) {
  if (aBarre.Position < aBarre.Max)
    aBarre.Position = std::min(aBarre.Max, aBarre.Position + aBarre.Step);
  else
    aBarre.Position = aBarre.Step;
}
// Cuts instead of rounding, so that 99.9 shows as 99 and the bar is full only when the work is.
int Tronquer(double aValeur) { return static_cast<int>(std::trunc(aValeur)); }
}  // namespace

void TfIntakeWin::AfficherProgression(bool aIsInsertUpdate) {
  const std::int64_t n = aIsInsertUpdate ? FNbNext : FNoLigne;
  const double maintenant = Horloge();
  const std::string texte = aIsInsertUpdate ? Msg(strrs_TraitementEnregistrement) : Msg(strrs_InsertDonneeDW);
  const int nbreModele = std::max(NbreModele, 1);
  if (FNbLigne > 0) {
    const double fraction = static_cast<double>(n) / static_cast<double>(FNbLigne);
    pbModele.Position = Tronquer(fraction * 100);
    // NoModele counts from 1, so the models before this one are NoModele - 1. Halfway through
    // model 3 of 4: (0.5 + 2) / 4 gives 62.
    pbGeneralXP.Position = Tronquer((fraction + NoModele - 1) / nbreModele * 100);
    pbGeneral7.Position = pbGeneralXP.Position;
    // Time spent per row times the rows left. The + 1 avoids a division by zero on the first row:
    // with 10 seconds for n = 99 of 399 rows, 10 * 300 / 100 gives 30 seconds.
    const double restant = (maintenant - FTempDebutInsert) * static_cast<double>(FNbLigne - n) /
                               static_cast<double>(n + 1) +
                           kDemiSeconde;
    labTempRestant = Msg(strrs_TempRestantEstime) + Format2(restant >= kUneHeure ? "  hh:nn:ss" : "  nn:ss", restant);
    labModele = texte + "(" + std::to_string(n) + "/" + std::to_string(FNbLigne) + ")";
  } else {
    Avancer(pbModele);
    // With no row total the current model counts as half done, and no time left is shown.
    pbGeneralXP.Position = Tronquer((NoModele - 1 + 0.5) / nbreModele * 100);
    pbGeneral7.Position = pbGeneralXP.Position;
    labTempRestant.clear();
    labModele = texte + "(" + std::to_string(n) + ")";
  }
  labTempEcoule = Msg(strrs_TempEcoule) + Format2("  hh:nn:ss", maintenant - TempDepartETL);
  Signaler(TZoneIntake::Barres);
  Signaler(TZoneIntake::Libelles);
}

// As AfficherProgression, with one more level for the tables of a model; aNoTable counts from 0.
// The bars and the time left follow FNoLigne in both modes, and aIsInsertUpdate changes just the
// text and the number shown.
void TfIntakeWin::AfficherProgressionConso(int aNoTable, int aNbTable, bool aIsInsertUpdate) {
  const double maintenant = Horloge();
  const std::string texte = aIsInsertUpdate ? Msg(strrs_TraitementEnregistrement) : Msg(strrs_InsertDonneeDW);
  const std::int64_t affiche = aIsInsertUpdate ? FNbNext : FNoLigne;
  const int nbreModele = std::max(NbreModele, 1);
  const int nbTable = std::max(aNbTable, 1);
  if (FNbLigne > 0) {
    const double fraction = static_cast<double>(FNoLigne) / static_cast<double>(FNbLigne);
    pbModele.Position = Tronquer(fraction * 100);
    pbConso.Position = Tronquer((fraction + aNoTable) * 100 / nbTable);
    // Halfway through the second of 4 tables, in model 2 of 2: (1.5 / 4 + 1) * 100 / 2 gives 68,
    // while the bar of the tables shows 37.
    pbGeneralXP.Position = Tronquer(((fraction + aNoTable) / nbTable + NoModele - 1) * 100 / nbreModele);
    pbGeneral7.Position = pbGeneralXP.Position;
    // Covers the rows of the current table, not the tables still to come.
    const double restant = (maintenant - FTempDebutInsert) * static_cast<double>(FNbLigne - FNoLigne) /
                               static_cast<double>(FNoLigne + 1) +
                           kDemiSeconde;
    labTempRestant = Msg(strrs_TempRestantEstime) + Format2(restant >= kUneHeure ? "  hh:nn:ss" : "  nn:ss", restant);
    labModele = texte + "(" + std::to_string(affiche) + "/" + std::to_string(FNbLigne) + ")";
  } else {
    Avancer(pbModele);
    pbConso.Position = Tronquer((aNoTable + 0.5) * 100 / nbTable);
    pbGeneralXP.Position = Tronquer(((aNoTable + 0.5) / nbTable + NoModele - 1) * 100 / nbreModele);
    pbGeneral7.Position = pbGeneralXP.Position;
    labTempRestant.clear();
    labModele = texte + "(" + std::to_string(affiche) + ")";
  }
  labTempEcoule = Msg(strrs_TempEcoule) + Format2("  hh:nn:ss", maintenant - TempDepartETL);
  Signaler(TZoneIntake::Barres);
  Signaler(TZoneIntake::Libelles);
}

}  // namespace vantelo
