// A cross-tab of 1,000 row members × 50 column members (50,000 value cells, summed from 100,000
// rows of a SQLite table) run into its result grid and every cell's value read: through the
// engine's own run and grid (the anchor: what `CreateReport` and `CellValue` call), and early-bound
// through the report and result objects' vtables as a C or C++ client calls them. Then the
// asynchronous run polled until it is no longer busy, against the same run called directly, on the
// big report and on a report of a few cells (where the start and the polling show); and the rate
// of the busy poll while a worker runs, against the same poll on an idle object.
//
//   VANTELO_BENCH_LIGNES=100000 build/release/bench/bench_automation_execution_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "automation/classes/Asynchrone.h"
#include "automation/classes/ReportClasses.h"
#include "bench/support/BaseBench.h"
#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/ProduitType.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"
#include "report/engine/CreerReport.h"
#include "report/engine/TableauSimple.h"

namespace {

using namespace vantelo;
using namespace vantelo::automation;
namespace client = ::VanteloClient;

int NombreLignes() {
  const char* texte = std::getenv("VANTELO_BENCH_LIGNES");
  return texte != nullptr ? std::atoi(texte) : 100000;
}

// Two tables of the same shape: T, row i of which falls in row member i % 1000 and column member
// (i / 1000) % 50, and PETITE, of 12 rows (4 × 3 members). A model over both, one model field per
// column, read from the source tables.
struct Base {
  Base() {
    SetProduitType(pBuilder);
    SetTypeTableur(tExcel);
    InstallerServicesModele();
    source = std::make_unique<TzrConnexion>(nullptr, nullptr, "Ventes", "SQLite", "");
    {
      std::unique_ptr<backends::Session> session =
          testing::ConnecterBaseBench(*source, backends::Engine::SQLite, "automation_execution");
      for (const char* table : {"T", "PETITE"}) {
        session->Execute(std::string("CREATE TABLE ") + table +
                         " (C0 VARCHAR(20), C1 VARCHAR(20), C2 DOUBLE PRECISION)");
      }
      session->Execute(
          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
          std::to_string(NombreLignes()) +
          ") INSERT INTO T SELECT printf('R%04d', i % 1000), printf('C%02d', (i / 1000) % 50), i % 97 FROM n");
      session->Execute(
          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 12) "
          "INSERT INTO PETITE SELECT printf('R%d', i % 4), printf('C%d', i / 4), i FROM n");
      if (session->InTransaction()) session->Commit();
    }
    modele = new TzrModele(source.get(), &source->zrModeleList(), "Suivi");
    source->zrModeleList().Add(modele);
    modele->SetIsChargement(false);
    for (const char* nom : {"T", "PETITE"}) {
      auto* table = new TzrTable(modele, modele->zrTableList(), nom);
      table->SetAlias(nom);
      modele->zrTableList()->Add(table);
      std::vector<TzrChampBI*>& champs = std::string(nom) == "T" ? grands : petits;
      for (int c = 0; c < 3; ++c) {
        auto* colonne = new TzrChamp(table, &table->zrChampList(), "C" + std::to_string(c),
                                     c < 2 ? ftzrTexte : ftzrNumerique, c < 2 ? 20 : 0);
        table->zrChampList().Add(colonne);
        auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
        modele->zrChampBIList().Add(champ);
        champs.push_back(champ);
      }
    }
  }
  ~Base() {
    for (TzrReport* report : reports) report->Liberer();
    source->FermerConnexion();
  }

  // The cross-tab of one table's three columns: rows C0, columns C1, the sum of C2.
  TzrReport* NouveauReport(const std::vector<TzrChampBI*>& champs) {
    auto* report = new TzrReport(nullptr);
    report->SetEtatType(etTableau);
    report->SetzrModele(modele);
    const auto placer = [report](TzrChampBI* aChamp, TFonctionType aFonction, TAgregationType aAgregation) {
      TzrChampReportList& liste = report->GetChampReportList(aFonction);
      auto* champ = new TzrChampReport(report, &liste, aChamp);
      champ->Fonction = aFonction;
      champ->SetAgregation(aAgregation);
      champ->SetTri(aFonction == fIndicateur ? tAucun : tCroissant);
      liste.Add(champ);
    };
    placer(champs[0], fLigne, aAucune);
    placer(champs[1], fColonne, aAucune);
    placer(champs[2], fIndicateur, aSomme);
    reports.push_back(report);
    return report;
  }

  std::unique_ptr<TzrConnexion> source;
  TzrModele* modele = nullptr;
  std::vector<TzrChampBI*> grands;
  std::vector<TzrChampBI*> petits;
  std::vector<TzrReport*> reports;
};

Base& base() {
  static Base instance;
  return instance;
}

// The engine's reports, one per table, and the report objects over them as a client holds them.
TzrReport& GrandReport() {
  static TzrReport* report = base().NouveauReport(base().grands);
  return *report;
}
TzrReport& PetitReport() {
  static TzrReport* report = base().NouveauReport(base().petits);
  return *report;
}
const client::Report& ObjetDe(TzrReport& report) {
  static client::Report grand(static_cast<IDispatch*>(vantelo_classes::ReportObject(&GrandReport()).ReleaseFace()));
  static client::Report petit(static_cast<IDispatch*>(vantelo_classes::ReportObject(&PetitReport()).ReleaseFace()));
  return &report == &GrandReport() ? grand : petit;
}

// Every cell's value of every grid, as the engine's grid gives it; the count of cells read.
long LireParLeMoteur(const TzrResultatReport& run) {
  long cellules = 0;
  for (const auto& grille : run.Tableaux) {
    const int lignes = grille->GetHauteur(false);
    const int colonnes = grille->GetLargeur(false);
    for (int ligne = 0; ligne < lignes; ++ligne) {
      for (int colonne = 0; colonne < colonnes; ++colonne) {
        const TzrCellule* cellule = grille->GetCellule(ligne, colonne);
        std::string valeur = cellule == nullptr ? std::string() : cellule->Valeur;
        benchmark::DoNotOptimize(valeur);
        ++cellules;
      }
    }
  }
  return cellules;
}

long LireParLesObjets(const client::BreakingCellArray& run) {
  long cellules = 0;
  const int grilles = run.get_CountBreaking();
  for (int g = 0; g < grilles; ++g) {
    const client::CellArray grille = run.get_CellArray(g);
    const int lignes = grille.get_CountRow();
    const int colonnes = grille.get_CountColumn();
    for (int ligne = 0; ligne < lignes; ++ligne) {
      for (int colonne = 0; colonne < colonnes; ++colonne) {
        std::string valeur = grille.get_CellValue(ligne, colonne);
        benchmark::DoNotOptimize(valeur);
        ++cellules;
      }
    }
  }
  return cellules;
}

void CompterCellules(benchmark::State& state, long cellules) {
  state.counters["cells"] = static_cast<double>(cellules);
  state.counters["cells_per_s"] = benchmark::Counter(
      static_cast<double>(cellules) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// ---- The run and the read of every cell ----

void BM_RunAndReadEngine(benchmark::State& state) {
  TzrReport& report = GrandReport();
  long cellules = 0;
  for (auto _ : state) {
    TzrResultatReport run = CreerReport(report, false);
    cellules = LireParLeMoteur(run);
  }
  CompterCellules(state, cellules);
}

void BM_RunAndReadEarlyBound(benchmark::State& state) {
  const client::Report& report = ObjetDe(GrandReport());
  long cellules = 0;
  for (auto _ : state) cellules = LireParLesObjets(report.CreateReport());
  CompterCellules(state, cellules);
}
BENCHMARK(BM_RunAndReadEngine)->Name("CreateReportAndRead/engine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunAndReadEarlyBound)->Name("CreateReportAndRead/early_bound")->Unit(benchmark::kMillisecond);

// ---- The read loop alone, over one run made before it ----

void BM_ReadEngine(benchmark::State& state) {
  const TzrResultatReport run = CreerReport(GrandReport(), false);
  long cellules = 0;
  for (auto _ : state) cellules = LireParLeMoteur(run);
  CompterCellules(state, cellules);
}

void BM_ReadEarlyBound(benchmark::State& state) {
  const client::BreakingCellArray run = ObjetDe(GrandReport()).CreateReport();
  long cellules = 0;
  for (auto _ : state) cellules = LireParLesObjets(run);
  CompterCellules(state, cellules);
}
BENCHMARK(BM_ReadEngine)->Name("ReadCells/engine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEarlyBound)->Name("ReadCells/early_bound")->Unit(benchmark::kMillisecond);

// ---- The asynchronous run polled to its end, against the same run called directly ----

// Wall time: the asynchronous run's work is on its worker, not on the polling thread.
void Synchrone(benchmark::State& state, TzrReport& engine) {
  const client::Report& report = ObjetDe(engine);
  for (auto _ : state) benchmark::DoNotOptimize(report.CreateReport().get_CountBreaking());
}

// Polled as fast as the client can, or giving the processor up between polls (a client with
// other work to do): the spinning client competes with its own worker for a processor.
template <bool kIsCeder>
void Asynchrone(benchmark::State& state, TzrReport& engine) {
  const client::Report& report = ObjetDe(engine);
  double polls = 0;
  for (auto _ : state) {
    report.CreateReportAsync();
    while (report.get_IsCreateReportAsyncBusy()) {
      ++polls;
      if constexpr (kIsCeder) std::this_thread::yield();
    }
    if (report.get_IsCreateReportAsyncError()) {
      state.SkipWithError(report.get_CreateReportAsyncErrorMessage().c_str());
      break;
    }
    benchmark::DoNotOptimize(report.get_ResultCreateReportAsync().get_CountBreaking());
  }
  state.counters["polls_per_run"] = polls / static_cast<double>(state.iterations());
}

void BM_CreateReportSync(benchmark::State& state) { Synchrone(state, GrandReport()); }
void BM_CreateReportAsync(benchmark::State& state) { Asynchrone<false>(state, GrandReport()); }
void BM_SmallCreateReportSync(benchmark::State& state) { Synchrone(state, PetitReport()); }
void BM_SmallCreateReportAsync(benchmark::State& state) { Asynchrone<false>(state, PetitReport()); }
void BM_SmallCreateReportAsyncCeder(benchmark::State& state) { Asynchrone<true>(state, PetitReport()); }
// The engine's run on a thread started for it and joined: what a worker costs before any of the
// protocol's own work.
void BM_SmallCreerReportNewThread(benchmark::State& state) {
  TzrReport& report = PetitReport();
  for (auto _ : state) {
    std::thread([&report] { benchmark::DoNotOptimize(CreerReport(report, false).Tableaux.size()); }).join();
  }
}

BENCHMARK(BM_CreateReportSync)->Name("CreateReport/sync")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CreateReportAsync)->Name("CreateReport/async_polled")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SmallCreateReportSync)->Name("SmallCreateReport/sync")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SmallCreateReportAsync)
    ->Name("SmallCreateReport/async_polled")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_SmallCreateReportAsyncCeder)
    ->Name("SmallCreateReport/async_polled_yielding")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_SmallCreerReportNewThread)
    ->Name("SmallCreateReport/engine_new_thread")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// ---- The busy poll ----

// Polls counted while the worker runs the big report: the rate over the polling time alone.
void BM_PollWhileRunning(benchmark::State& state) {
  const client::Report& report = ObjetDe(GrandReport());
  double polls = 0;
  for (auto _ : state) {
    report.CreateReportAsync();
    while (report.get_IsCreateReportAsyncBusy()) ++polls;
  }
  state.counters["polls_per_s"] = benchmark::Counter(polls, benchmark::Counter::kIsRate);
}

// The same poll with no worker.
void BM_PollIdle(benchmark::State& state) {
  const client::Report& report = ObjetDe(GrandReport());
  vantelo_classes::WaitForWorkers();
  for (auto _ : state) benchmark::DoNotOptimize(report.get_IsCreateReportAsyncBusy());
  state.counters["polls_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PollWhileRunning)->Name("PollBusy/while_running")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PollIdle)->Name("PollBusy/idle");

}  // namespace

BENCHMARK_MAIN();
