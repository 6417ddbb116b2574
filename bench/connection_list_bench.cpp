// The connection-list loader on a generated project: 500 models in 10 connections, each model
// with 3 tables, 2 joins and 30 calculated fields. Measured beside pugixml parsing the same
// documents alone, through the in-process test project server (plain TCP on loopback, transfer
// mode eCryptedCompressed), and inside the project's whole load (ChargerTout) with 2,000 users.
// Peak memory (maximum resident set) of one load is measured in a child process of its own and
// reported as the counter "peak_MB".

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <pugixml.hpp>

#include "core/Editeur.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "project/ChargerConnexionList.h"
#include "project/Login.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ServeurTest.h"
#include "project/tests/support/ProjetSurDisque.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;

// Measures how long, and with how much memory, a generated project loads from a folder and from a
// server. Banc builds the project on disk once, starts the server over it and removes both at
// exit. Four loads share it: bare XML parsing, the connection loader reading the folder, the same
// loader going through the server, and the full project load. Mesurer times each one, derives the
// CPU spent by other threads, then repeats the load in a forked child for its peak memory. The
// bench must exist before timing or forking begins.
constexpr int kConnexions = 10;
constexpr int kModelesParConnexion = 50;

struct Banc {
  fs::path racine;
  std::string kernfold;
  std::vector<std::string> fichiers;
  std::unique_ptr<testing::ServeurTest> serveur;

  // The first call generates the whole project, so callers that measure something call it
  // beforehand. Nettoyage is constructed after banc and is therefore destroyed before it, while
  // its reference is still valid.
  static Banc& Instance() {
    static Banc banc = Creer();
    // Destroyed before the bench: the server stops, then the generated tree (some 20 MB) goes.
    static const struct Nettoyage {
      Banc& banc;
      ~Nettoyage() {
        banc.serveur.reset();
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ec;
        fs::remove_all(banc.racine, ec);
      }
    } nettoyage{banc};
    return banc;
  }

 private:
  static Banc Creer() {
    Banc b;
    // The process id in the name keeps benchmarks running at the same time in separate trees.
    b.racine = fs::temp_directory_path() / ("vantelo-bench-cl-" + std::to_string(::getpid()));
    for (const char* sous : {"user", "machine", "users", "donnees", "journal", "projets/Ventes"})
      fs::create_directories(b.racine / sous);
    testing::DossiersParametres(b.racine);
    // Both variables replace any value already in the environment and are set before the product
    // data is started and before any project object exists.
    setenv("VANTELO_DATA_DIR", (b.racine / "donnees").c_str(), 1);
    setenv("VANTELO_JOURNAL_DIR", (b.racine / "journal").c_str(), 1);
    testing::DemarrerProduitData();
    InstallerServicesModele();
    b.kernfold = testing::Kernfold(b.racine / "projets", "Ventes");

    // This project only writes. It is destroyed when Creer returns, so the measured loads start
    // from the files and not from its objects.
    TzrProjetData ecrivain(nullptr, nullptr, nullptr, "Ventes", b.kernfold);
    std::string modeleType;
    for (int c = 0; c < kConnexions; ++c) {
      auto* connexion =
          new TzrConnexion(&ecrivain, &ecrivain.zrConnSourceList(), "Conn" + std::to_string(c), "ODBC", "");
      ecrivain.zrConnSourceList().Add(connexion);
      connexion->Sauver();
      if (c == 0) {
        // One model written by the model's own writer; the others are copies of its document.
        auto* modele = new TzrModele(connexion, &ModeleListDe(*connexion), "Modele0");
        ModeleListDe(*connexion).Add(modele);
        std::vector<TzrTable*> tables;
        for (int t = 0; t < 3; ++t) {
          auto* table = new TzrTable(modele, modele->zrTableList(), "TABLE" + std::to_string(t));
          modele->zrTableList()->Add(table);
          for (int k = 0; k < 4; ++k)
            table->zrChampList().Add(
                new TzrChamp(table, &table->zrChampList(), "COL" + std::to_string(k), ftzrTexte, 20));
          tables.push_back(table);
        }
        // Chains the tables on their first column: TABLE0 to TABLE1, then TABLE1 to TABLE2. With
        // three tables, j + 1 stops at index 2.
        for (int j = 0; j < 2; ++j)
          modele->zrJointureList()->Add(new TzrJointure(modele, tables[j]->zrChampList().GetItem(0),
                                                        tables[j + 1]->zrChampList().GetItem(0), nullptr, nullptr,
                                                        tjSimple, oEgal, 0));
        for (int f = 0; f < 30; ++f)
          modele->zrChampBIList().Add(new TzrChampBI(modele, &modele->zrChampBIList(), "CALCUL" + std::to_string(f),
                                                     ftzrTexte, "[TABLE0.COL1] + \"x\"", 20, cInterne));
        modele->SauverDocument();
        // The path is kept as the source of the copies and to recognise that file among the
        // targets.
        modeleType = modele->CheminModele();
      }
    }
    for (int c = 0; c < kConnexions; ++c)
      for (int m = 0; m < kModelesParConnexion; ++m) {
        // Must spell the path exactly as CheminModele does, because the check below compares
        // strings. The folder must already exist, as copy_file does not create it.
        const std::string fichier =
            b.kernfold + "Modele/Conn" + std::to_string(c) + "/Modele" + std::to_string(m) + ".mdl";
        // Skips Conn0/Modele0, the source itself, since copy_file reports an error when both paths
        // are the same file. That leaves 10 × 50 - 1 = 499 copies.
        if (fichier != modeleType) fs::copy_file(modeleType, fichier, fs::copy_options::overwrite_existing);
      }
    // Collects every regular file below the model folder; ParserSeul reads exactly this list.
    for (const auto& entree : fs::recursive_directory_iterator(b.kernfold + "Modele"))
      if (entree.is_regular_file()) b.fichiers.push_back(entree.path().string());

    // The administrator goes in first because CreerUtilisateur is given the user at index 0. With
    // the 2,000 others this makes the 2,001 that ChargerTout checks.
    ecrivain.AjouterAdmin();
    for (int u = 0; u < 2000; ++u)
      ecrivain.CreerUtilisateur(false, "Utilisateur" + std::to_string(u), "", "", impCSV,
                                ecrivain.zrUtilisateurList()->GetItem(0));
    ecrivain.SauverUtilisateurList();

    // These settings are written before the server is constructed. The document limit is 64 ×
    // 1,048,576 = 67,108,864.
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteInteger("ServeurModeCompatible", 1);
    machine.WriteInteger("ServeurTailleMaxDocument", 64 << 20);
    b.serveur = std::make_unique<testing::ServeurTest>(b.racine / "projets", false);
    b.serveur->Mode = eCryptedCompressed;
    return b;
  }
};

// A new project for each run means nothing loaded earlier is reused. The abort on any count but
// 500 keeps a partial load from passing as a fast one.
void ChargerLocal() {
  TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", Banc::Instance().kernfold);
  TzrChargerConnexionList chargeur(&projet, "", false, false, false, true, {}, 0);
  chargeur.Charger(nullptr, {});
  if (projet.zrConnSourceList().CountModele() != kConnexions * kModelesParConnexion) std::abort();
}

// No project folder is given, so the models have to come through the login. The login is declared
// before the project that points to it and so outlives it.
void ChargerServeur() {
  TzrLogin login;
  login.SetTypeLogin(cTCPIP);
  login.SetHostIP("127.0.0.1");
  login.SetPort(Banc::Instance().serveur->Port());
  login.SetNomUtilisateur("Admin");
  login.SetMotDePasseViaClair("");
  TzrProjetData projet(nullptr, &login, nullptr, "Ventes", "");
  TzrChargerConnexionList chargeur(&projet, "", false, false, false, true, {}, 0);
  chargeur.Charger(&login, {});
  if (projet.zrConnSourceList().CountModele() != kConnexions * kModelesParConnexion) std::abort();
}

// Gives the parsing cost alone, as a floor for the loaders. The sum of top-level nodes only keeps
// the result in use; load_file has already parsed the full document.
void ParserSeul() {
  std::size_t noeuds = 0;
  for (const std::string& fichier : Banc::Instance().fichiers) {
    pugi::xml_document document;
    if (!document.load_file(fichier.c_str())) std::abort();
    noeuds += static_cast<std::size_t>(std::distance(document.begin(), document.end()));
  }
  benchmark::DoNotOptimize(noeuds);
}

void ChargerTout() {
  TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", Banc::Instance().kernfold);
  projet.ChargerTout(nullptr, false, false, "", false, {}, true);
  // 2,000 generated users plus the administrator.
  if (projet.zrUtilisateurList()->Count() != 2001) std::abort();
}

// The peak resident memory of one run of aTravail, in a child process of its own.
double PicMo(void (*aTravail)()) {
  // Forces construction in the parent. If the child built the bench, its peak would include
  // generating the project.
  Banc::Instance();
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    // The child leaves through _exit, which skips static destructors; a normal exit would delete
    // the tree the parent still needs. Only the forking thread exists in the child, so a server
    // load connects to the server still running in the parent.
    aTravail();
    ::_exit(0);
  }
  int etat = 0;
  struct rusage usage {};
  ::wait4(enfant, &etat, 0, &usage);
  // Linux gives ru_maxrss in kilobytes, hence the division: 204,800 becomes 200 MB.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// CPU time of the whole process (every thread: the in-process server's too) and of this thread.
double CpuProcessusMs() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  // Seconds and nanoseconds are joined into milliseconds: 2 s and 500,000,000 ns give 2,500.
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
double CpuFilMs() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Taking the load as a template argument gives each one its own function to register, and lets the
// same load be passed to PicMo.
template <void (*Travail)()>
void Mesurer(benchmark::State& state) {
  Banc::Instance();
  // Both clocks are read after the bench is built, so generating the project is not charged to the
  // loads.
  const double processus = CpuProcessusMs();
  const double fil = CpuFilMs();
  for (auto _ : state) Travail();
  // What the other threads (the server's, on loopback) spent, per load.
  state.counters["other_threads_cpu_ms"] =
      ((CpuProcessusMs() - processus) - (CpuFilMs() - fil)) / static_cast<double>(state.iterations());
  // Runs the load once more, after the timed loop has ended, so the fork and the child's work do
  // not enter the measured time.
  state.counters["peak_MB"] = PicMo(Travail);
  state.counters["models"] = kConnexions * kModelesParConnexion;
}

// Real time is used because in the server case part of the work happens on other threads while
// this one waits; its own CPU time would leave that out.
BENCHMARK(Mesurer<ParserSeul>)->Name("pugixml_only")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Mesurer<ChargerLocal>)->Name("loader_folder")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Mesurer<ChargerServeur>)->Name("loader_server_eCryptedCompressed")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Mesurer<ChargerTout>)->Name("ChargerTout_2000_users")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantelo
