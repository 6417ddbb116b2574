#pragma once
// The loading run as a UI-neutral controller: the tree of the models that may be loaded, the
// journal list of the models of the current run, the progress labels and bars, the status texts
// and the state of the actions, with the run driver, its pause-and-stop test and its progress
// display. A window (or the runner's progress line) observes it through one listener and feeds
// the user's actions back; without a listener the run is headless and nothing is formatted per
// row.
//
// Threads: the run goes on the caller's thread. Pause, Arreter and DemanderArret may be called
// from any thread; a paused run waits inside IsArretDemande on a condition.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/TreeModel.h"
#include "project/JournalRun.h"

namespace vantelo {

class TfIntakeWin;
class TzrComponent;
class TzrModele;
class TzrModeleConso;
class TzrModeleExcel;
class TzrModeleTexte;
class TzrProjet;
class TzrProjetData;

// The loaders the run hands each model to, by destination and class. Each returns the model's
// error flag (true: the model ended in error, already reported in the logs).
class IChargeurIntake {
 public:
  virtual ~IChargeurIntake() = default;
  virtual bool ChargerModeleDW(TfIntakeWin& aRun, TzrModele& aModele) = 0;
  virtual bool ExporterModeleConsoCSV(TfIntakeWin& aRun, TzrModeleConso& aModele) = 0;
  virtual bool ExporterModeleExcelCSV(TfIntakeWin& aRun, TzrModeleExcel& aModele) = 0;
  virtual bool ExporterModeleTexteCSV(TfIntakeWin& aRun, TzrModeleTexte& aModele) = 0;
  virtual bool ExporterModeleCSV(TfIntakeWin& aRun, TzrModele& aModele) = 0;
  // Rolls back the open warehouse transaction when one is active; called on every stop.
  virtual void AnnulerTransaction(TfIntakeWin& aRun) = 0;
};

// What changed, for the listener.
enum class TZoneIntake { Libelles, Barres, Panneaux, Journal, Actions, Statut, Arbre };

class IObservateurIntake {
 public:
  virtual ~IObservateurIntake() = default;
  // Called on the run's thread (or the thread of a Pause/Arreter call for Actions).
  virtual void Changement(const TfIntakeWin& aRun, TZoneIntake aZone) = 0;
};

// Outcome of the last source-query open.
enum TEtatOuvertureRequeteType { orOuverte, orAnnuled, orTimeOut };

// One row of the journal list: caption, model, image, and the columns 0 Etat, 1 Erreur,
// 2 Durée, 3 Volume, 4 Destination.
struct TLigneJournal {
  std::string Caption;
  TzrModele* Data = nullptr;
  int ImageIndex = -1;
  std::vector<std::string> SubItems;
};

// A progress bar's position, step and maximum.
struct TBarreProgression {
  int Position = 0;
  int Step = 10;
  int Max = 100;
  bool Visible = true;
};

class TfIntakeWin {
 public:
  TfIntakeWin();
  ~TfIntakeWin();
  TfIntakeWin(const TfIntakeWin&) = delete;
  TfIntakeWin& operator=(const TfIntakeWin&) = delete;

  // ---- Set-up ----
  // Binds the project, resets the display, ticks the default models and opens the warehouse
  // destination when a warehouse model may be loaded (or the tree is empty). Throws
  // ExceptionDetail "Problème de connexion au Datawarehouse" (the cause as detail) when it
  // cannot be opened, after writing the error log.
  void Initialiser(TzrProjetData* aProjet);
  void SetObservateur(IObservateurIntake* aObservateur) { FObservateur = aObservateur; }
  // Whether a window (or progress line) shows the run: per-row progress only then.
  bool IsVisible() const { return FObservateur != nullptr; }
  void SetChargeur(IChargeurIntake* aChargeur) { FChargeur = aChargeur; }
  IChargeurIntake* Chargeur() const { return FChargeur; }
  TzrProjetData* Projet() const { return FProjet; }

  // ---- Model tree ----
  // Fills the tree with the due models of the project; with aIsVerifierPremierETLDuJour a model
  // not updated daily that was loaded today is left out.
  void ChargerModeleIntake(TzrProjet* aProjet, HtmlTreeView& atv, bool aIsVerifierPremierETLDuJour);
  // Inserts a model (with its source models when asked) in the display mode of the project.
  // Tree mode throws ExceptionDetail when the model's sources lead back to it.
  void AjouterModele(TzrProjet* aProjet, HtmlTreeView& atv, TzrModele* aModele, bool aIsInclureModeleSource);
  // List mode: sorts by decreasing rank, then by connection name.
  void FinaliserAjoutModele(HtmlTreeView& atv);
  void CocherModele(HtmlTreeView& atv, TzrModele* aModele, TreeNode* aNode, bool IsInclu);
  void CheckParDefaut(HtmlTreeView& atv);
  // Rebuilds the journal list from the ticked nodes, last node first.
  void RemplirResultat();
  // The compare event of the list mode's sort: whether aNode1 goes before aNode2.
  bool tvModeleCompare(const TreeNode& aNode1, const TreeNode& aNode2);

  // Tree commands and events.
  void ToutCocher();
  void ToutDecocher();
  void SelectionParDefaut() { CheckParDefaut(tvModele); }
  void ToutOuvrir();
  void ToutFermer();
  // The user clicked a node's check box (its new state already set): every node of the same text
  // follows, then the journal list.
  void CliquerCase(TreeNode& aNode);
  // The hint of the journal list over a row (its error text), empty for none.
  std::string HintJournal(int aIndex) const;

  // The loading error callback of the project load: one error-log record for the model.
  void GererErreurChargement(TzrComponent* Sender, const std::string& aMessageErreur);
  // The application's exception handler of the loading products.
  void AppEventException(TzrComponent* Sender, const std::exception& E);
  // The journal's text for "no error".
  static std::string TexteAucuneErreur();

  // ---- Run ----
  // Runs the ticked models, or resumes a paused run (then returns false at once). Returns true
  // when any model of the run ended in error. Throws ExceptionDetail when another run is going
  // on in this process, or on this project in another process.
  bool ExecuterETL();
  // Whether a run is going on in this process (one run at a time).
  static bool ClassIsRunEnCours();
  // The pause-and-stop test of the loaders: waits while paused; true when the run must stop
  // (the open warehouse transaction is then rolled back).
  bool IsArretDemande();
  bool IsRafraichir(bool aIsInsertUpdate) const;
  void AfficherProgression(bool aIsInsertUpdate);
  void AfficherProgressionConso(int aNoTable, int aNbTable, bool aIsInsertUpdate);

  // Actions (any thread).
  void Pause();
  // Asks "Voulez-vous annuler le traitement ?" through the user-interaction service; Yes stops.
  void Arreter();
  // Stops without asking (a signal, a host closing).
  void DemanderArret();
  void Fermer();

  // ---- Logs ----
  void EcrireLog(TzrProjet* aProjet, TzrModele* aModele, std::int64_t aNbLigne, double aDate, double aTimeDeb,
                 double aTimeFin, bool IsBienPasse);
  void EcrireLogErreur(TzrProjet* aProjet, int aNoLigne, const std::string& sErreur, TzrModele* aModele);
  void EcrireLogDebut(TzrProjet* aProjet);

  // ---- Display state ----
  HtmlTreeView tvModele{"tvModele"};
  std::vector<TLigneJournal> lvResultat;
  std::string labGeneral, labModele, labConso, labTempRestant, labTempEcoule;
  TBarreProgression pbModele, pbConso, pbGeneralXP, pbGeneral7;
  bool panConsoVisible = false;
  bool panBarreGeneralVisible = false;
  std::string sbIntakeWin[2];
  std::atomic<bool> actExecuter{true};
  std::atomic<bool> actPause{false};
  std::atomic<bool> actArreter{false};

  // Display mode of the tree.
  bool IsModeAffichageConfigured = false;
  bool IsModeArborescence = true;

  // ---- Run state (read and written by the loaders) ----
  int NbreModele = 0;
  int NoModele = 0;
  int IndexResultat = -1;
  double TempDepartETL = 0;
  double FTempDebut = 0;
  double FTempDebutInsert = 0;
  std::int64_t FNbLigne = -1;
  std::int32_t FNoLigne = 0;
  std::int64_t FNbNext = 0;
  TCompteursInsertUpdate FCompteurs;
  TEtatOuvertureRequeteType FEtatOuvertureRequete = orOuverte;
  bool IsRunning() const { return FIsRunning; }
  bool IsPause() const { return FIsPause; }
  bool IsArret() const { return FIsArret; }

  // The clock of the run (tests set a fixed one) and what the log records say of the machine.
  std::function<double()> Horloge;
  TContexteLog ContexteLog;
  // Called on the run's thread after each model of the run has ended, also a stopped one, with its
  // journal row (status, error, duration, volume).
  std::function<void(const TLigneJournal&)> OnFinModele;

 private:
  void Signaler(TZoneIntake aZone) const;
  void LireModeAffichage(TzrProjet* aProjet);
  void AjouterModeleArborescence(TzrProjet* aProjet, HtmlTreeView& atv, TzrModele* aModele, TreeNode* aParent,
                                 bool aIsInclureModeleSource);
  void AjouterModeleListe(TzrProjet* aProjet, HtmlTreeView& atv, TzrModele* aModele, bool aIsInclureModeleSource);
  TreeNode* AjouterNoeud(HtmlTreeView& atv, TreeNode* aParent, TzrModele* aModele);
  bool IsModelePermis(const TzrModele* aModele) const;
  bool ExecuterModeles();
  bool ExecuterModele(TzrModele& aModele, bool& aIsArret);
  bool Charger(TzrModele& aModele);
  void FinirExecution();
  void SauverModele(TzrModele& aModele);
  void SetStatutLigne(const std::string& aStatut);
  std::string StatutLigne() const;
  void ArreterTransaction();

  TzrProjetData* FProjet = nullptr;
  IObservateurIntake* FObservateur = nullptr;
  IChargeurIntake* FChargeur = nullptr;
  std::unordered_set<const TzrModele*> FzrModeleTraitedList;
  // During a tick pass: the nodes of each model (a tree of thousands of models is ticked in
  // one pass over its nodes).
  std::unordered_map<const TzrModele*, std::vector<TreeNode*>> FNoeudsParModele;
  std::map<const TzrModele*, int> DictionaryRang;
  double FAujourdhui = 0;

  std::atomic<bool> FIsRunning{false};
  std::atomic<bool> FIsPause{false};
  std::atomic<bool> FIsArret{false};
  std::mutex FMutex;
  std::condition_variable FCondition;
};

}  // namespace vantelo
