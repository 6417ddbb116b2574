#pragma once
// The run of a set of distributions: one row per distribution (name, state, error, duration), the
// progress of the current distribution and of the whole run, the current step, and a running flag
// whose clearing stops the run before the next distribution. The window shows this state; without
// a window the steps go to the journal.

#include <cstdint>
#include <string>
#include <vector>

namespace vantelo {

class TzrComponent;
class TzrDiffusion;
class TzrProjetMessenger;

class TfExecuterDiffusion {
 public:
  struct Ligne {
    TzrDiffusion* Diffusion = nullptr;
    std::string Nom, Etat, Erreur, Duree;
  };

  // The one run window of the process.
  static TfExecuterDiffusion& Instance();

  // Fills the rows (empty state, error and duration), both bars at 0, the progress hidden.
  void PreparerDiffusions(TzrProjetMessenger* aProjet, const std::vector<TzrDiffusion*>& aDiffusions);
  // Runs the rows in order while the running flag stays on; one distribution's failure is shown
  // in its row, written to the error log and recorded as a failure in the run log.
  void LancerDiffusions();
  // Clears the running flag: the current distribution ends, the next ones are skipped.
  void Arreter() { FIsEnCours = false; }

  // Progress handlers.
  void QuandEtapeDiffusion(TzrComponent* Sender, const std::string& aEtat);
  void QuandDebutTravailFTP(bool aIsEcriture, std::int64_t aTotal);
  void QuandTravailFTP(bool aIsEcriture, std::int64_t aCount);
  void QuandStatutFTP(const std::string& aTexte);

  const std::vector<Ligne>& Lignes() const { return FLignes; }
  bool IsEnCours() const { return FIsEnCours; }
  bool IsProgressionVisible() const { return FIsProgressionVisible; }
  int PositionDiffusion() const { return FPositionDiffusion; }
  int PositionGeneral() const { return FPositionGeneral; }
  const std::string& LibelleDiffusion() const { return FLibelleDiffusion; }
  const std::string& LibelleGeneral() const { return FLibelleGeneral; }

 private:
  void Afficher(const std::string& aTexte);

  TzrProjetMessenger* FProjet = nullptr;
  std::vector<Ligne> FLignes;
  bool FIsEnCours = false;
  bool FIsProgressionVisible = false;
  std::size_t FIndex = 0;
  int FPasDiffusion = 0;
  int FPositionDiffusion = 0;
  int FPositionGeneral = 0;
  std::string FLibelleDiffusion, FLibelleGeneral;
  std::int64_t FTotalFTP = 0;
};

}  // namespace vantelo
