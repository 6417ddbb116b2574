// The office driver: one format call over a union of 10,000 scattered cells (one range object, one
// office call per property) against the same format put cell by cell, a thousand-cell formula
// fill, and the office's start-up to its first answer.

#include <benchmark/benchmark.h>

#include <random>
#include <set>

#include "excel/Office.h"
#include "excel/TableurXL.h"
#include "report/definition/FormatCellule.h"

namespace vantelo {
namespace {

// A driver on a new workbook of the office of this process.
struct Banc {
  // Registers the driver and range classes for tExcel before the driver is built and given a new
  // workbook. The benchmarks that use a Banc create it ahead of their timed loop, so none of this
  // set-up is measured.
  Banc() {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    Tableur = std::make_unique<TzrTableurXL>(nullptr);
    Tableur->CreerNouveauClasseur("Feuil1");
  }
  ~Banc() {
    // A destructor is noexcept by default, so an exception leaving it would end the process; a
    // std::exception from the close is dropped here instead.
    try {
      Tableur->FermerFichier(false, false);
    } catch (const std::exception&) {
    }
  }
  std::unique_ptr<TzrTableurXL> Tableur;
};

// Returns aNombre distinct cells drawn from 5,000 × 200 = 1,000,000 positions; a larger aNombre
// would keep the loop running for ever. The generator is reseeded with 42 at each call, so the 500
// cells of the cell-by-cell benchmark are the first 500 of the union's 10,000.
std::vector<std::pair<int, int>> CellulesEparses(int aNombre) {
  std::mt19937 aleatoire(42);
  std::uniform_int_distribution<int> ligne(1, 5000);
  std::uniform_int_distribution<int> colonne(1, 200);
  std::set<std::pair<int, int>> vues;
  std::vector<std::pair<int, int>> cellules;
  while (static_cast<int>(cellules.size()) < aNombre) {
    std::pair<int, int> cellule{ligne(aleatoire), colonne(aleatoire)};
    // A cell drawn twice is refused by the set and drawn again. The vector keeps the order of the
    // draws, which the sorted set would lose, so the cells stay scattered.
    if (vues.insert(cellule).second) cellules.push_back(cellule);
  }
  return cellules;
}

TzrFormatCellule& Format() {
  static TzrFormatCellule format;
  format.Police.Style = TzrPolice::fsGras;
  format.CouleurFond = 0x00CCFF;
  return format;
}

void BM_FormatUnion(benchmark::State& state) {
  Banc banc;
  const auto cellules = CellulesEparses(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TzrRangeXL range;
    bool premiere = true;
    for (auto [ligne, colonne] : cellules) {
      // Only the first cell passes true and starts the selection; the later ones pass false and
      // join it, so the format call below covers the whole union.
      range.SelectionnerRange(banc.Tableur.get(), ligne, colonne, 1, 1, premiere);
      premiere = false;
    }
    range.AffecterFormatALaRange(banc.Tableur.get(), Format(), false, false, true);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormatUnion)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_FormatCelluleParCellule(benchmark::State& state) {
  Banc banc;
  const auto cellules = CellulesEparses(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TzrRangeXL range;
    for (auto [ligne, colonne] : cellules) {
      // With true each time, the selection starts afresh, so the reused range holds just this cell
      // when it is formatted.
      range.SelectionnerRange(banc.Tableur.get(), ligne, colonne, 1, 1, true);
      range.AffecterFormatALaRange(banc.Tableur.get(), Format(), false, false, true);
    }
  }
  // Counted per cell, so the rate compares with the union's although this one runs on 500 cells
  // instead of 10,000.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormatCelluleParCellule)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_FormuleMilleCellules(benchmark::State& state) {
  Banc banc;
  for (auto _ : state) {
    TzrRangeXL range;
    range.SelectionnerRange(banc.Tableur.get(), 1, 1, 1000, 1, true);
    range.AffecterFormule("=ROW()*2", false);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FormuleMilleCellules)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_DemarrageOffice(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // The office is stopped off the clock, so each pass times a cold start. No driver of another
    // benchmark is cut off, since each Banc ends with its own function.
    OfficeProcess::Instance().Arreter();
    state.ResumeTiming();
    OfficeProcess::Instance().Desktop();
    TzrTableurXL tableur(nullptr);
    tableur.CreerNouveauClasseur("Feuil1");
    tableur.FermerFichier(false, false);
  }
}
BENCHMARK(BM_DemarrageOffice)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace vantelo
