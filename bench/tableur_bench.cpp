// The in-memory workbook: one union selection and one format call against the same format put on
// the same cells by a plain loop, and a bulk value write against the same cells written one by one.

#include <benchmark/benchmark.h>

#include <random>
#include <set>

#include "report/definition/FormatCellule.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo {
namespace {

// Installs the in-memory workbook once, then opens a one-sheet workbook that Nouveau can replace
// with an empty one.
struct Banc {
  Banc() {
    vantelo::testing::InstallerClasseurMemoire();
    Nouveau();
  }
  void Nouveau() {
    // The old Classeur and Tableur are still held during Reset and are let go by the assignment
    // below, so a sheet reference taken earlier must not be used afterwards.
    MemorySpreadsheetApplication::Instance().Reset();
    std::tie(Classeur, Tableur) = vantelo::testing::OuvrirClasseurMemoire("Banc.xlsx", {"Feuil1"});
  }
  std::shared_ptr<MemoryWorkbook> Classeur;
  std::unique_ptr<TzrTableur> Tableur;
};

// Scattered single cells, no two alike, as the cells of one role of a report are.
std::vector<std::pair<int, int>> CellulesEparses(int aNombre) {
  // The fixed seed gives the three format benchmarks the same cells for the same count.
  std::mt19937 aleatoire(42);
  std::uniform_int_distribution<int> ligne(1, 5000);
  std::uniform_int_distribution<int> colonne(1, 200);
  std::set<std::pair<int, int>> vues;
  std::vector<std::pair<int, int>> cellules;
  // A duplicate is drawn again. The grid has 5000 x 200 = 1,000,000 cells, so 10,000 draws seldom
  // collide, but a count above a million would never end. The vector keeps the draw order, which
  // the set does not.
  while (static_cast<int>(cellules.size()) < aNombre) {
    std::pair<int, int> cellule{ligne(aleatoire), colonne(aleatoire)};
    if (vues.insert(cellule).second) cellules.push_back(cellule);
  }
  return cellules;
}

// A report's cell format and the look it gives a cell, for the plain loop.
std::unique_ptr<TzrFormatCellule> FormatReport() {
  auto format = std::make_unique<TzrFormatCellule>();
  format->Police.Style = TzrPolice::fsGras;
  format->CouleurFond = 0xCCFFCC;
  format->AlignementHorizontal = ahDroite;
  format->SetzrMasque(std::make_unique<TzrMasque>("#,##0.00", "# ##0,00"));
  return format;
}

// Repeats as one flat record the bold, background, right alignment and number mask of
// FormatReport, and states the font, size and vertical alignment that FormatReport leaves at their
// defaults. Change the two together, or the loops no longer do the same work.
CellFormat FormatBanc() {
  CellFormat format;
  format.FontName = "Arial";
  format.FontSize = 8;
  format.Bold = true;
  format.Background = 0xCCFFCC;
  format.Horizontal = ahDroite;
  format.Vertical = avHaut;
  format.NumberFormat = "#,##0.00";
  return format;
}

void BM_FormatUnion(benchmark::State& state) {
  Banc banc;
  auto cellules = CellulesEparses(static_cast<int>(state.range(0)));
  const auto format = FormatReport();
  for (auto _ : state) {
    auto range = CreerRange();
    bool premiere = true;
    for (auto [ligne, colonne] : cellules) {
      // The first cell passes true and starts the selection; the others pass false and extend it.
      // Building the union is timed along with formatting it.
      range->SelectionnerRange(banc.Tableur.get(), ligne, colonne, 1, 1, premiere);
      premiere = false;
    }
    range->AffecterFormatALaRange(banc.Tableur.get(), *format, true, false, true);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FormatRangeParCellule(benchmark::State& state) {
  Banc banc;
  auto cellules = CellulesEparses(static_cast<int>(state.range(0)));
  const auto format = FormatReport();
  for (auto _ : state) {
    for (auto [ligne, colonne] : cellules) {
      auto range = CreerRange();
      range->SelectionnerRange(banc.Tableur.get(), ligne, colonne, 1, 1, true);
      range->AffecterFormatALaRange(banc.Tableur.get(), *format, true, false, true);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same format put on the same cells by a plain loop over the sheet, with no range at all.
void BM_FormatBouclePlaine(benchmark::State& state) {
  Banc banc;
  auto cellules = CellulesEparses(static_cast<int>(state.range(0)));
  const CellFormat format = FormatBanc();
  const auto partage = std::make_shared<const CellFormat>(format);
  MemorySheet& feuille = *banc.Classeur->SheetAt(0);
  for (auto _ : state) {
    for (auto [ligne, colonne] : cellules) {
      MemoryCell& cellule = feuille.CellForWrite(ligne, colonne);
      // Cells keep their borders; those with the format's own share its one record.
      if (!cellule.Format || cellule.Format->Borders == partage->Borders) {
        cellule.Format = partage;
      } else {
        // partage is const and held by other cells, so a cell with different borders gets its own
        // record: the format's values with the cell's borders put back.
        CellFormat nouveau = format;
        nouveau.Borders = cellule.Format->Borders;
        cellule.Format = std::make_shared<const CellFormat>(std::move(nouveau));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_FormatUnion)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatRangeParCellule)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatBouclePlaine)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

constexpr int kLignes = 100000;
constexpr int kColonnes = 10;

// Columns 0, 3, 6 and 9 hold text, the other six numbers. Row 2 begins with "Libellé 2", then 2 *
// 1.5 + 1 = 4. Labels repeat after 97 rows.
std::vector<std::vector<CellValue>> BlocValeurs() {
  std::vector<std::vector<CellValue>> bloc(kLignes, std::vector<CellValue>(kColonnes));
  for (int i = 0; i < kLignes; ++i) {
    for (int j = 0; j < kColonnes; ++j) {
      if (j % 3 == 0) bloc[i][j] = std::string("Libellé ") + std::to_string(i % 97);
      else bloc[i][j] = i * 1.5 + j;
    }
  }
  return bloc;
}

void BM_EcritureBloc(benchmark::State& state) {
  Banc banc;
  const auto bloc = BlocValeurs();
  for (auto _ : state) {
    // The workbook is replaced off the clock, so that each iteration writes to an empty sheet.
    state.PauseTiming();
    banc.Nouveau();
    state.ResumeTiming();
    auto range = CreerRange();
    range->SelectionnerRange(banc.Tableur.get(), 2, 2, 1, 1, true);
    // The cast is unchecked: it relies on Banc having installed the in-memory classes, so that
    // CreerRange yields a MemoryRange. The single selected cell is the block's top left corner.
    static_cast<MemoryRange&>(*range).WriteValues(bloc);
  }
  state.SetItemsProcessed(state.iterations() * kLignes * kColonnes);
}

void BM_EcritureCelluleParCellule(benchmark::State& state) {
  Banc banc;
  const auto bloc = BlocValeurs();
  for (auto _ : state) {
    state.PauseTiming();
    banc.Nouveau();
    state.ResumeTiming();
    auto range = CreerRange();
    for (int i = 0; i < kLignes; ++i) {
      for (int j = 0; j < kColonnes; ++j) {
        // Covers the block's cells, from row 2, column 2 to row 100001, column 11. One range
        // serves them all, and true restarts its selection at each cell.
        range->SelectionnerRange(banc.Tableur.get(), 2 + i, 2 + j, 1, 1, true);
        static_cast<MemoryRange&>(*range).WriteValues({{bloc[i][j]}});
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kLignes * kColonnes);
}

// One iteration writes 1,000,000 cells, so the counts are fixed instead of being left to the
// library.
BENCHMARK(BM_EcritureBloc)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EcritureCelluleParCellule)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vantelo
