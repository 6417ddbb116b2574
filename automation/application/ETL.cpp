// The headless loading entry: Execute loads one model into the warehouse and answers whether it
// ended without error. Each call drives a run controller of its own, freed with the call; the
// member runs under the automation lock, as every member does, for the whole run.

#include "automation/generated/VanteloServer.h"

#include <exception>

#include "core/Messages.h"
#include "intake/ChargeurDW.h"
#include "intake/IntakeWin.h"
#include "model/objects/Modele.h"
#include "project/ProjetEdition.h"

namespace vantelo::automation::vantelo_classes {

namespace {

class ETL final : public ETLBase {
 public:
  ETL() : ETLBase(EngineHandle()) {}

  bool Execute(TzrModele* Model) override {
    if (Model == nullptr) return false;
    auto* projet = dynamic_cast<TzrProjetData*>(Model->Projet());
    if (projet == nullptr) return false;
    TfIntakeWin run;
    // One run at a time in a process: a call made while another run goes on (a window's, or
    // from inside a run) is refused and told in the project's error log.
    if (TfIntakeWin::ClassIsRunEnCours()) {
      run.EcrireLogErreur(projet, 0, Msg(strrs_ExecuteETLEnCours, Model->NomArbre()), Model);
      return false;
    }
    TChargeurDW chargeur;
    run.SetChargeur(&chargeur);
    // Forced, so that the tick rule takes it whatever its frequency; given back afterwards, so
    // that it does not stay ticked in every later default selection of this process.
    const bool etaitForce = Model->IsForcerETL;
    Model->IsForcerETL = true;
    struct Restaurer {
      TzrModele& modele;
      bool valeur;
      ~Restaurer() { modele.IsForcerETL = valeur; }
    } restaurer{*Model, etaitForce};
    try {
      run.tvModele.Clear();
      run.AjouterModele(projet, run.tvModele, Model, false);
      run.CocherModele(run.tvModele, Model, nullptr, false);
      run.Initialiser(projet);
      run.FinaliserAjoutModele(run.tvModele);
      return !run.ExecuterETL();
    } catch (const std::exception&) {
      // What failed is in the run's logs.
      return false;
    }
  }
};

const bool kCreatorRegistered = [] {
  RegisterCreator(kETLClass, [] { return Ref(new ETL()); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
