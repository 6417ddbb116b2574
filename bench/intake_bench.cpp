// The loading run's model tree, default ticks and journal list over a project of 2,000 models in
// 10 connections: 9 source connections of 180 models each and the warehouse connection with 76
// chains of 5 warehouse models, each built on the one below it and on a source model (the first on
// two source models). Argument 0: tree mode; 1: list mode.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/Messages.h"
#include "intake/IntakeWin.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/warehouse/ModeleDW.h"
#include "project/ProjetEdition.h"

namespace {

using namespace vantelo;

// The counts give 9 x 180 = 1,620 source models and 76 x 5 = 380 warehouse models, 2,000 in all.
// The modeles counter is computed from the same constants, so it follows any change made here.
constexpr int kConnexionsSource = 9;
constexpr int kModelesParConnexion = 180;
constexpr int kChaines = 76;
constexpr int kProfondeur = 5;

// Makes aModele depend on aSource by adding a table bound to it. The table's name uses the count
// before the Add, so a model's first table is T0 and its second T1.
void TableSur(TzrModeleDW* aModele, TzrModele* aSource) {
  auto* table = new TzrTableDW(aModele, aModele->zrTableList(), nullptr, aSource->NomArbre(),
                               "T" + std::to_string(aModele->zrTableList()->Count()), 0, 0, 8, nullptr);
  table->SetzrModeleSource(aSource);
  aModele->zrTableList()->Add(table);
}

void BM_ArbreIntake(benchmark::State& state) {
  CreerModuleLangue();
  ActiverLangue(kLangueFrancais);
  SetProduitType(pIntake);
  InstallerServicesModele();
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("vantelo-bench-intake-" + std::to_string(getpid()));
  std::filesystem::create_directories(dossier);
  std::ofstream(dossier / "Utilisateur.inf") << "<TzrUtilisateurList/>";
  // The display mode is passed through this settings file, written before the project is built on
  // the folder: argument 0 writes ModeArborescence, any other value ModeListe.
  std::ofstream(dossier / "Intake.ini") << "[Parametre]\r\nModeAffichageModele="
                                         << (state.range(0) == 0 ? "ModeArborescence" : "ModeListe") << "\r\n";
  {
    TzrProjetData projet(nullptr, nullptr, nullptr, "Bench", dossier.string() + "/");
    projet.SetzrUtilisateur(projet.AjouterAdmin());
    std::vector<TzrModele*> sources;
    for (int c = 0; c < kConnexionsSource; ++c) {
      auto* connexion = new TzrConnexion(&projet, &projet.zrConnSourceList(), "C" + std::to_string(c), "ODBC", "");
      projet.zrConnSourceList().Add(connexion);
      for (int m = 0; m < kModelesParConnexion; ++m) {
        auto* modele = new TzrModele(connexion, &ModeleListDe(*connexion), "M" + std::to_string(m));
        ModeleListDe(*connexion).Add(modele);
        modele->SetFrequenceMAJ(fQuotidienne);
        sources.push_back(modele);
      }
    }
    auto* dw = new TzrConnexion(&projet, &projet.zrConnSourceList(), "Datawarehouse", "ODBC", "");
    projet.zrConnSourceList().Add(dw);
    projet.SetzrConnDW(dw);
    std::size_t prochaineSource = 0;
    for (int chaine = 0; chaine < kChaines; ++chaine) {
      TzrModeleDW* dessous = nullptr;
      for (int niveau = 0; niveau < kProfondeur; ++niveau) {
        auto* modele = new TzrModeleDW(dw, &ModeleListDe(*dw), "D" + std::to_string(chaine) + "_" + std::to_string(niveau));
        modele->SetNomDossierDW("F" + std::to_string(chaine % 4));
        ModeleListDe(*dw).Add(modele);
        modele->SetFrequenceMAJ(fQuotidienne);
        modele->SetIsInclureSourceETL(true);
        if (dessous) TableSur(modele, dessous);
        // A chain draws six source models: two at level 0 and one at each of the four levels
        // above. The 76 chains take 456 of the 1,620, so with these constants the modulo never
        // wraps and no source model is used twice.
        TableSur(modele, sources[prochaineSource++ % sources.size()]);
        if (!dessous) TableSur(modele, sources[prochaineSource++ % sources.size()]);
        // The next level is built on this model; a null dessous marks the bottom of a chain, which
        // takes a second source model instead.
        dessous = modele;
      }
    }
    std::size_t lignes = 0;
    for (auto _ : state) {
      // A new window for each iteration keeps the ticks and journal lines of one pass out of the
      // next. Its construction and destruction are part of the measured time.
      TfIntakeWin run;
      run.ChargerModeleIntake(&projet, run.tvModele, false);
      run.CheckParDefaut(run.tvModele);
      // Read while the window still exists, because the counter is set after the loop; it reports
      // the last iteration's journal.
      lignes = run.lvResultat.size();
      benchmark::DoNotOptimize(lignes);
    }
    state.counters["modeles"] = kConnexionsSource * kModelesParConnexion + kChaines * kProfondeur;
    state.counters["journal"] = static_cast<double>(lignes);
  }
  // Runs after the inner block has closed, so the project is destroyed before its folder
  // disappears.
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_ArbreIntake)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
