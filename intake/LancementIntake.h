#pragma once
// The start of the loading runner: which projects and models a run takes (a project and its
// models named on the command line, or the projects marked for loading runs), the project load as
// the runner does it, one run controller per project, and what the runner reports of it.
//
// Threads: LancerIntakeWin runs on the caller's thread; DemanderArret may be called from any
// thread (a signal-handling thread): the run going on stops at its next block boundary, after its
// end-of-run steps, and no later project is run.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "intake/IntakeWin.h"

namespace vantelo {

class TfAccueil;
class TzrLogin;
class TzrProjetData;
class TzrProjetList;

// What the command line asks for.
struct TParametresLancement {
  // "/Project:" (or the runner's --project): the one project to run.
  std::optional<std::string> Projet;
  // "/Model:" split on "|" (or each --model): the models of that project, by tree name.
  std::optional<std::vector<std::string>> Modeles;
  // The first argument: without a project named and with exactly one marked project, the one
  // model to run ("/Silent": the due models).
  std::string PremierArgument;

  // The forms read from the program's arguments ("/Project:", "/Model:" found as ValeurParametre
  // finds them; the first argument as it stands).
  static TParametresLancement ClassLireLigneCommande();
};

// What a launch reports while it goes. The default does nothing.
class IRapportLancement {
 public:
  virtual ~IRapportLancement() = default;
  // A failure or a warning, one line.
  virtual void Message(const std::string& /*aTexte*/) {}
  // A model of the run has ended; its journal row holds its status, error, duration and volume.
  virtual void FinModele(const TzrProjetData& /*aProjet*/, const TLigneJournal& /*aLigne*/) {}
  // The splash of a project's load, before the load: a display follows its changes.
  virtual void Accueil(TfAccueil& /*aAccueil*/) {}
  // The listener of each run controller (a progress display), or nullptr for none.
  virtual IObservateurIntake* Observateur() { return nullptr; }
};

// How the launch went, worst first in CodeSortie.
struct TResultatLancement {
  bool IsErreurModele = false;  // a model ended in error
  bool IsIntrouvable = false;   // project or model not found, folder inaccessible or corrupt,
                                // warehouse unreachable
  bool IsOccupe = false;        // another run holds a project
  bool IsArrete = false;        // stopped by DemanderArret
  bool IsActif = true;          // false: the product type is not the runner's, nothing was done
  // 0 every model ran without error, 1 a model ended in error, 3 not found or unreachable,
  // 4 another run holds a project; a stop leaves the code to the caller (the signal's).
  int CodeSortie() const;
};

class TLancementIntake {
 public:
  TLancementIntake(TzrLogin* aLogin, bool aIsModeSilencieux, TParametresLancement aParametres,
                   IRapportLancement* aRapport = nullptr);
  ~TLancementIntake();
  TLancementIntake(const TLancementIntake&) = delete;
  TLancementIntake& operator=(const TLancementIntake&) = delete;

  // The five steps: the project list (the default root, else the current user's), the named
  // project or the marked ones, each loaded and run. Acts only when the process-wide product type
  // is pIntakeWin; otherwise returns at once (IsActif false).
  TResultatLancement LancerIntakeWin();

  // Any thread: stops the run going on and every later one.
  void DemanderArret();
  bool IsArretDemande() const { return FIsArret; }

 private:
  // Loads the project as the runner does; false (reported) when its folder cannot be loaded.
  bool Charger(TzrProjetData& aProjet, const std::string& aCompteur, TfIntakeWin& aRun, TResultatLancement& aResultat);
  // Runs the models named (none: the due ones) of a loaded project.
  void Executer(TzrProjetData& aProjet, const std::vector<TzrModele*>& aModeles, const std::string& aArgumentSeul,
                TfIntakeWin& aRun, TResultatLancement& aResultat);
  // One project, from its load to the end of its run.
  void Lancer(TzrProjetData& aProjet, const std::string& aCompteur, bool aIsModelesNommes,
              const std::string& aArgumentSeul, TResultatLancement& aResultat);
  // A lookup failure: the timed dialog, the project list's error log, the report.
  void SignalerIntrouvable(const std::string& aTexte, const TzrProjet* aProjet);

  TzrLogin* FLogin;
  bool FIsModeSilencieux;
  TParametresLancement FParametres;
  IRapportLancement* FRapport;
  IRapportLancement FRapportVide;
  std::unique_ptr<TzrProjetList> FProjetList;

  std::atomic<bool> FIsArret{false};
  std::mutex FMutex;
  TfIntakeWin* FRunEnCours = nullptr;
};

}  // namespace vantelo
