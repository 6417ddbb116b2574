// A web project's reportings loaded through the project server (the test server, compatible mode
// over TCP on the loopback, transfer mode eCryptedCompressed) beside the same load from files:
// 200 reportings of 5 pages holding 6 free zones each.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Editeur.h"
#include "core/Registry.h"
#include "project/DossierDiffuse.h"
#include "project/Login.h"
#include "project/tests/support/ServeurTest.h"
#include "web/ProjetWeb.h"

namespace {

using namespace vantelo;
namespace fs = std::filesystem;

constexpr int kReportings = 200;
constexpr int kPages = 5;
constexpr int kReports = 6;

// The fixture behind both benchmarks: the constructor writes the project to disk through fichiers,
// then opens the same folder through serveur and client. Projet receives the address of login,
// which is declared before client and so outlives it.
struct Banc {
  fs::path racine;
  std::unique_ptr<TzrProjetWeb> fichiers;
  std::unique_ptr<testing::ServeurTest> serveur;
  TzrLogin login;
  std::unique_ptr<TzrProjetWeb> client;

  Banc() {
    // The process number in the folder name keeps two runs at the same time from sharing files.
    racine = fs::temp_directory_path() / ("web_serveur_bench_" + std::to_string(::getpid()));
    // Settings of this run only.
    setenv("VANTELO_SETTINGS_USER", (racine / "reglages" / "user").c_str(), 1);
    setenv("VANTELO_SETTINGS_MACHINE", (racine / "reglages" / "machine").c_str(), 1);
    setenv("VANTELO_SETTINGS_USERS", (racine / "reglages" / "users").c_str(), 1);
    // The setting is written after the environment variables are in place and before the server is
    // created further down.
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteInteger("ServeurModeCompatible", 1);
    fichiers = Projet(nullptr, racine.string() + "/Banc/");
    fs::create_directories(fichiers->CheminReporting());
    for (int r = 0; r < kReportings; ++r) {
      // The reporting is a local object destroyed at the end of each turn, so Sauver has to come
      // after its pages and zones are filled in.
      TzrReporting reporting(fichiers.get(), &fichiers->zrReportingList(), "R" + std::to_string(r));
      for (int p = 0; p < kPages; ++p) {
        auto* page = new TzrPage(&reporting, &reporting.zrPageList(), "Page" + std::to_string(p));
        reporting.zrPageList().Add(page);
        for (int k = 0; k < kReports; ++k) {
          auto* report = new TzrReport(fichiers.get());
          // Numbers continue from page to page: page 4, zone 5 gives 4 * 6 + 5 = Zone29, so names
          // Zone0 to Zone29 do not repeat within a reporting.
          report->SetNom("Zone" + std::to_string(p * kReports + k));
          report->SetEtatType(etZoneLibre);
          report->PositionLigne = 1;
          report->PositionColonne = 2 * k + 1;
          report->SetList(&page->zrReportList());
          page->zrReportList().Add(report);
        }
      }
      reporting.Sauver(nullptr);
    }
    // Created once all the reportings are saved, on the folder that holds them.
    serveur = std::make_unique<testing::ServeurTest>(racine, false);
    serveur->Mode = eCryptedCompressed;
    login.SetTypeLogin(cTCPIP);
    login.SetHostIP("127.0.0.1");
    login.SetPort(serveur->Port());
    login.SetNomUtilisateur("Admin");
    login.SetMotDePasseViaClair("mdp");
    client = Projet(&login, "");
    client->GetIsUnicodePropriete();
  }
  // Builds both sides alike, with an administrator as user and one folder, so that they differ
  // only in their source: a null login with a path for the files, a login with an empty path for
  // the server.
  static std::unique_ptr<TzrProjetWeb> Projet(TzrLogin* aLogin, const std::string& aKernfold) {
    auto projet = std::make_unique<TzrProjetWeb>(nullptr, aLogin, nullptr, "Banc", aKernfold);
    projet->SetzrUtilisateur(projet->AjouterAdmin());
    auto* dossier = new TzrDossierDiffuse(projet.get(), "Commercial");
    dossier->SetList(projet->zrDossierDiffuseList());
    projet->zrDossierDiffuseList()->Add(dossier);
    return projet;
  }
  ~Banc() {
    // The client goes while its server still exists, and the folder is removed once nothing here
    // uses it. The error_code overload keeps a failed removal from throwing out of the destructor.
    client.reset();
    serveur.reset();
    fichiers.reset();
    std::error_code ec;
    fs::remove_all(racine, ec);
  }
};

Banc& LeBanc() {
  // Built by the first benchmark that asks, ahead of its timed loop, then shared by the other.
  static Banc banc;
  return banc;
}

void BM_ChargerReportingListFichiers(benchmark::State& state) {
  Banc& banc = LeBanc();
  for (auto _ : state) banc.fichiers->ChargerReportingList({});
  // Each iteration reloads the same list. A load that added to it instead of replacing it would
  // give 400 after two iterations and be reported here.
  if (banc.fichiers->zrReportingList().Count() != kReportings) state.SkipWithError("reportings missing");
  state.SetItemsProcessed(state.iterations() * kReportings);
}
BENCHMARK(BM_ChargerReportingListFichiers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChargerReportingListServeur(benchmark::State& state) {
  Banc& banc = LeBanc();
  for (auto _ : state) banc.client->ChargerReportingList({});
  if (banc.client->zrReportingList().Count() != kReportings ||
      banc.client->zrReportingList().GetItem(0)->zrPageList().Count() != kPages)
    state.SkipWithError("reportings missing");
  state.SetItemsProcessed(state.iterations() * kReportings);
}
// Wall time is used because the CPU time of the calling thread would leave out its waits for the
// server.
BENCHMARK(BM_ChargerReportingListServeur)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
