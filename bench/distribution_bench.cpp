// A messenger project's distributions: the folder scan of ChargerTout (2,000 documents in 50
// folders, 20 recipients each among 5,000 users, looked up through the user list's name index)
// beside pugixml parsing the same files alone; and the due selection over the loaded list.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/FormatSettings.h"
#include "distribution/ProjetMessenger.h"
#include "project/Utilisateur.h"

namespace {

using namespace vantelo;
namespace fs = std::filesystem;

// Times the loading of a project's distributions against a bare XML parse of the same files, then
// the selection of those due. All benchmarks share one Banc, built on first use, which saves the
// documents to disk and removes them at exit. The selection needs a loaded list, so it loads one
// itself when the loading benchmark has not run before it.
constexpr int kUtilisateurs = 5000;
constexpr int kDossiers = 50;
constexpr int kDiffusions = 2000;
constexpr int kDestinataires = 20;

struct Banc {
  fs::path racine;
  std::unique_ptr<TzrProjetMessenger> projet;
  std::vector<std::string> fichiers;

  Banc() {
    racine = fs::temp_directory_path() / ("distribution_bench_" + std::to_string(::getpid()));
    fs::create_directories(racine / "Diffusion");
    projet = std::make_unique<TzrProjetMessenger>(nullptr, nullptr, nullptr, "Banc", racine.string() + "/");
    TzrUtilisateurList& utilisateurs = *projet->zrUtilisateurList();
    // Users come first because the recipients below are picked from this list by index.
    for (int i = 0; i < kUtilisateurs; ++i)
      utilisateurs.Add(new TzrUtilisateur(projet.get(), &utilisateurs, nullptr, "U" + std::to_string(i), false, "",
                                          "u" + std::to_string(i) + "@example.org"));
    // The fixed seed gives the same recipients on each run. The distribution includes both bounds,
    // hence the - 1 below.
    std::mt19937 aleas(42);
    std::uniform_int_distribution<int> tirage(0, kUtilisateurs - 1);
    const double aujourdhui = Now();
    for (int i = 0; i < kDiffusions; ++i) {
      // The remainder spreads 2,000 documents evenly, 40 per folder: number 51 goes to Dossier1.
      const std::string dossier = "Dossier" + std::to_string(i % kDossiers);
      fs::create_directories(racine / "Diffusion" / dossier);
      // A local object, saved to disk and then destroyed; the project's own list is filled later
      // by ChargerDiffusionList.
      TzrDiffusion diffusion(projet.get(), nullptr, "D" + std::to_string(i));
      diffusion.SetNomDossier(dossier);
      diffusion.SetCheminSource("Classeur" + std::to_string(i) + ".xlsx");
      diffusion.SetIsEmail(true);
      // Gives values 1 to 10, never 0, and the date below falls 0 to 89 under the current one. For
      // i = 95 that is 6 and 5.
      diffusion.SetFrequenceMAJ(static_cast<TFrequenceMAJType>(1 + i % 10));
      diffusion.SetDateMAJ(aujourdhui - i % 90);
      diffusion.SetCorpsEmailCommaText("Bonjour,\"Le rapport {file} est joint.\"");
      if (i % 4 == 0) {
        diffusion.SetIsFTP(true);
        diffusion.SetServeurFTP("ftp.example.org");
        diffusion.SetMotDePasseFTP("secret");
      }
      for (int r = 0; r < kDestinataires; ++r) diffusion.zrDestinataireList().Add(utilisateurs.GetItem(tirage(aleas)));
      diffusion.Sauver();
      fichiers.push_back(diffusion.GetFichierDiffusion());
    }
  }
  ~Banc() {
    // The project goes before the files it was built on. The error code then keeps a failed
    // removal from throwing out of the destructor.
    projet.reset();
    std::error_code ec;
    fs::remove_all(racine, ec);
  }
};

Banc& LeBanc() {
  static Banc banc;
  return banc;
}

void BM_ParseSeul(benchmark::State& state) {
  Banc& banc = LeBanc();
  for (auto _ : state) {
    for (const std::string& fichier : banc.fichiers) {
      pugi::xml_document document;
      benchmark::DoNotOptimize(document.load_file(fichier.c_str()));
    }
  }
  state.SetItemsProcessed(state.iterations() * kDiffusions);
}
BENCHMARK(BM_ParseSeul)->Unit(benchmark::kMillisecond);

void BM_ChargerDiffusionList(benchmark::State& state) {
  Banc& banc = LeBanc();
  for (auto _ : state) banc.projet->ChargerDiffusionList({});
  // Checked after all passes, so it also shows that a reload replaces the list: two passes that
  // accumulated would give 4,000.
  if (banc.projet->zrDiffusionList().Count() != kDiffusions) state.SkipWithError("distributions missing");
  state.SetItemsProcessed(state.iterations() * kDiffusions);
}
BENCHMARK(BM_ChargerDiffusionList)->Unit(benchmark::kMillisecond);

void BM_RemplirDiffusionADiffuser(benchmark::State& state) {
  Banc& banc = LeBanc();
  if (banc.projet->zrDiffusionList().Count() != kDiffusions) banc.projet->ChargerDiffusionList({});
  std::vector<TzrDiffusion*> dues;
  for (auto _ : state) {
    // Empties the vector but keeps its capacity, so later passes need not allocate again for the
    // same number of results.
    dues.clear();
    banc.projet->zrDiffusionList().RemplirDiffusionADiffuser(dues);
    benchmark::DoNotOptimize(dues.data());
  }
  state.counters["dues"] = static_cast<double>(dues.size());
  state.SetItemsProcessed(state.iterations() * kDiffusions);
}
BENCHMARK(BM_RemplirDiffusionADiffuser)->Unit(benchmark::kMicrosecond);

}  // namespace
