// The change-owner window's tree over a project of 10,000 users (100 groups of 99 members under
// the administrator): filled from the project's list, then expanded whole.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Editeur.h"
#include "core/Messages.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"
#include "project/UtilisateurDialogues.h"
#include "project/tests/support/ProjetSurDisque.h"

namespace {

using namespace vantelo;

// Each group counts as a user too: 100 × (1 + 99) = 10,000.
constexpr int kGroupes = 100;
constexpr int kMembres = 99;

void BM_ArbreChangerProprietaire(benchmark::State& state) {
  testing::DemarrerProduitData();
  // The process id in the name gives two runs at the same time separate folders.
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("vantelo-bench-proprietaire-" + std::to_string(getpid()));
  {
    // The project lives in this inner block so that it is destroyed before remove_all deletes its
    // folder.
    TzrProjetData projet(nullptr, nullptr, nullptr, "Bench", testing::KernfoldChargeable(dossier, "Bench"));
    projet.ChargerUtilisateurList(true, false);
    TzrUtilisateur* admin = projet.AjouterAdmin();
    TzrUtilisateurList& liste = *projet.zrUtilisateurList();
    for (int g = 0; g < kGroupes; ++g) {
      auto* groupe = new TzrUtilisateur(&projet, &liste, admin, "G" + std::to_string(g), true, "", "");
      liste.Add(groupe);
      for (int m = 0; m < kMembres; ++m) {
        liste.Add(new TzrUtilisateur(&projet, &liste, groupe, "U" + std::to_string(g) + "_" + std::to_string(m), false,
                                     "", ""));
      }
    }
    for (auto _ : state) {
      // A new dialog for each pass, so the tree is filled from nothing every time; creating and
      // destroying the dialog is part of the measured time, while the project is built only once.
      TfChangerProprietaire dialogue;
      dialogue.RemplirTreeViewUtilisateur(&projet);
      dialogue.actToutOuvrirExecute();
      benchmark::DoNotOptimize(dialogue.tvUtilisateur().TotalCount());
    }
    // Uses the list's real count rather than the constants, so a user that was in the list before
    // the groups were added is counted as well.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(liste.Count()));
  }
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_ArbreChangerProprietaire)->Unit(benchmark::kMillisecond);

}  // namespace
