/*
 * Takes the user's pause and stop requests and writes what happens during a run to the logs and
 * the journal list. A request just sets flags under FMutex; the run acts on them at its next call
 * of IsArretDemande. A log record is built first, then its target is chosen, and the target
 * decides between a CSV line and plain text. An error goes both to the error log and to the
 * journal line of the current model, from which HintJournal reads it back. The observer, if there
 * is one, is told which zone of the window has changed.
 */
#include "intake/IntakeWin.h"

#include <cmath>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"
#include "model/objects/Modele.h"
#include "project/Projet.h"
#include "project/ProjetEdition.h"

namespace vantelo {

// The current time is read through Horloge, so replacing it changes the dates and durations of a
// run together. The log context is taken once, here.
TfIntakeWin::TfIntakeWin() : Horloge(&Now), ContexteLog(TContexteLog::Courant()) { AppliquerStyleArbre(tvModele); }

TfIntakeWin::~TfIntakeWin() = default;

// Call it after the state is changed: the observer receives the window itself and reads the new
// values from it. Without an observer nothing happens.
void TfIntakeWin::Signaler(TZoneIntake aZone) const {
  if (FObservateur) FObservateur->Changement(*this, aZone);
}

// ---------------------------------------------------------------------------------------------
// Actions

void TfIntakeWin::Pause() {
  // Pause is offered only during a run: a pause set while idle would turn the next Exécuter
  // into a resume of nothing.
  if (!FIsRunning) return;
  {
    std::lock_guard verrou(FMutex);
    FIsPause = true;
  }
  // Exécuter is offered again because, during a pause, it is the command that resumes.
  actExecuter = true;
  actPause = false;
  Signaler(TZoneIntake::Actions);
}

void TfIntakeWin::Arreter() {
  if (!FIsRunning) return;
  // The run is not paused by the question; only a yes asks for the stop.
  if (MontrerMessage(Msg(strrs_VVAnnulTraitement), mtInformation, Boutons({mbYes, mbNo})) == mrYes) DemanderArret();
}

// Stops without asking. The pause is dropped with it, so that a paused run leaves its wait and is
// not held again.
void TfIntakeWin::DemanderArret() {
  {
    std::lock_guard verrou(FMutex);
    FIsArret = true;
    FIsPause = false;
  }
  FCondition.notify_all();
}

void TfIntakeWin::Fermer() {
  // The window's host ends the runner or closes the window; a run still going is stopped first.
  if (FIsRunning) DemanderArret();
}

// ---------------------------------------------------------------------------------------------
// Logs

void TfIntakeWin::EcrireLog(TzrProjet* aProjet, TzrModele* aModele, std::int64_t aNbLigne, double aDate,
                            double aTimeDeb, double aTimeFin, bool IsBienPasse) {
  // A record needs both the project and the model; without one of them the call does nothing.
  if (!aProjet || !aModele) return;
  const TEnregistrementLog enregistrement =
      EnregistrementLog(*aProjet, *aModele, aNbLigne, aDate, aTimeDeb, aTimeFin, IsBienPasse, TempDepartETL,
                        FCompteurs, ContexteLog, *FormatMachine());
  TCibleLog cible = CibleRunLog(*aProjet, Horloge());
  cible.EnteteCSV = EnteteCSVLog(enregistrement);
  EcrireEnregistrementLog(cible, cible.IsCSV ? LigneCSVLog(enregistrement)
                                             : TexteEnregistrementLog(enregistrement, FinEnregistrementLog()));
}

// The two halves are independent: without a project the error still reaches the journal line, and
// without a current line it still reaches the log. aModele may be null, as when the warehouse
// cannot be opened.
void TfIntakeWin::EcrireLogErreur(TzrProjet* aProjet, int aNoLigne, const std::string& sErreur, TzrModele* aModele) {
  if (aProjet) {
    const TEnregistrementLog enregistrement =
        EnregistrementLogErreur(*aProjet, aNoLigne, sErreur, aModele, Horloge(), ContexteLog, *FormatMachine());
    TCibleLog cible = CibleLogErreur(*aProjet, Horloge());
    cible.EnteteCSV = EnteteCSVLog(enregistrement);
    EcrireEnregistrementLog(cible, cible.IsCSV ? LigneCSVLog(enregistrement)
                                               : TexteEnregistrementLog(enregistrement, "\r\n"));
  }
  // The line is the one of the model being loaded, taken from IndexResultat and not looked up from
  // aModele.
  if (IndexResultat >= 0 && static_cast<std::size_t>(IndexResultat) < lvResultat.size()) {
    TLigneJournal& ligne = lvResultat[static_cast<std::size_t>(IndexResultat)];
    // Grows a short line without touching the columns of a longer one.
    if (ligne.SubItems.size() < 3) ligne.SubItems.resize(3);
    ligne.SubItems[1] = sErreur;
    ligne.SubItems[0] = Msg(strrs_Erreur);
    Signaler(TZoneIntake::Journal);
    if (IsVisible()) GetUserInteraction()->TraiterEvenements();
  }
}

void TfIntakeWin::EcrireLogDebut(TzrProjet* aProjet) {
  // A CSV journal gets no start lines, since they are not records and would not fit its columns.
  if (!aProjet || aProjet->IsGenererJournalCSV) return;
  const TCibleLog cible = CibleRunLog(*aProjet, Horloge());
  // The start lines are not a record: without the normal file they are not worth a fall-back.
  if (AjouterEnUneEcriture(cible.Fichier, DebutRunLog(),
                           cible.IsUTF8 ? std::string_view("\xEF\xBB\xBF") : std::string_view()))
    return;
  const std::string message = Msg(strrs_ImpOuvrirFichier, cible.Fichier);
  // Without its start lines the run still goes on: the failure is logged with no model, and shown
  // in a message box for one product type only.
  EcrireLogErreur(aProjet, -1, message, nullptr);
  if (GetProduitType() == pData) MontrerMessage(message, mtInformation, Boutons({mbOK}));
}

// ---------------------------------------------------------------------------------------------
// Journal and errors

std::string TfIntakeWin::HintJournal(int aIndex) const {
  if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= lvResultat.size()) return {};
  const TLigneJournal& ligne = lvResultat[static_cast<std::size_t>(aIndex)];
  // Column 1 is where EcrireLogErreur puts the error text. An index outside the list, or a short
  // line, gives an empty hint.
  return ligne.SubItems.size() > 1 ? ligne.SubItems[1] : std::string();
}

void TfIntakeWin::GererErreurChargement(TzrComponent* Sender, const std::string& aMessageErreur) {
  auto* modele = dynamic_cast<TzrModele*>(Sender);
  TzrProjet* projet = modele ? dynamic_cast<TzrProjet*>(modele->Projet()) : nullptr;
  // The model's own project comes first, the window's project stands in for it. A sender that is
  // not a model is logged too, without a model.
  if (!projet) projet = FProjet;
  EcrireLogErreur(projet, 0, aMessageErreur, modele);
}

void TfIntakeWin::AppEventException(TzrComponent* /*Sender*/, const std::exception& E) { AfficherException(E); }

std::string TfIntakeWin::TexteAucuneErreur() {
  // The Spanish text of the feminine entry does not agree with the column's noun.
  return LangueActive() == kLangueEspagnol ? Msg(strrs_Aucun) : Msg(strrs_Aucune);
}

}  // namespace vantelo
