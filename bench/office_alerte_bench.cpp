// The office driver's alert test and package pass: the alert test over a 100,000-cell report
// (values read in one call per area) against reading the same cells one by one, and the pass over
// a saved 1,000,000-cell workbook, alone and as part of a save with and without the office reading
// the file again.

#include <benchmark/benchmark.h>

#include <filesystem>

#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/XCell.hpp>

#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/PaquetXlsx.h"
#include "excel/TableurXL.h"
#include "report/definition/FormatCellule.h"

namespace vantelo {
namespace {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY_THROW;

struct Banc {
  Banc() {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    Tableur = std::make_unique<TzrTableurXL>(nullptr);
    Tableur->CreerNouveauClasseur("Feuil1");
  }
  ~Banc() {
    try {
      Tableur->FermerFichier(false, false);
    } catch (const std::exception&) {
    }
  }
  Reference<css::sheet::XSpreadsheet> Feuille() const { return Tableur->Worksheet(); }
  // aLignes x aColonnes numbers from B2.
  void Remplir(int aLignes, int aColonnes) const {
    constexpr int bloc = 10000;
    for (int debut = 0; debut < aLignes; debut += bloc) {
      const int n = std::min(bloc, aLignes - debut);
      Sequence<Sequence<Any>> valeurs(n);
      for (int r = 0; r < n; ++r) {
        Sequence<Any> ligne(aColonnes);
        for (int c = 0; c < aColonnes; ++c) ligne.getArray()[c] <<= double((debut + r) * 7 + c) / 3;
        valeurs.getArray()[r] = ligne;
      }
      Reference<css::sheet::XCellRangeData> zone(
          CelluleOuZone(Feuille(), {2 + debut, 2, 1 + debut + n, 1 + aColonnes}), UNO_QUERY_THROW);
      zone->setDataArray(valeurs);
    }
  }
  std::unique_ptr<TzrRangeXL> Range(int aLigne, int aColonne, int aHauteur, int aLargeur) const {
    auto range = std::make_unique<TzrRangeXL>();
    range->SelectionnerRange(Tableur.get(), aLigne, aColonne, aHauteur, aLargeur, true);
    return range;
  }
  std::unique_ptr<TzrTableurXL> Tableur;
};

// A report of 1,000 rows of 100 columns with a condition no cell meets: the whole area is read.
void BM_IsAlerteActived(benchmark::State& state) {
  Banc banc;
  banc.Remplir(1000, 100);
  TzrRangeXL::AjouterCommentaire(*banc.Range(2, 2, 1, 1), "Vantelo5.9.0.0\nLargeur:100\nHauteur:1000\n", false);
  TzrAlerte alerte(nullptr, true);
  alerte.Operateur = opaSuperieurA;
  alerte.Valeur1 = "1000000";
  banc.Range(2, 2, 1000, 100)->AffecterAlerte(banc.Tableur.get(), &alerte, nullptr, nullptr);
  for (auto _ : state) {
    std::string message;
    benchmark::DoNotOptimize(banc.Tableur->IsAlerteActived(nullptr, "", "Feuil1", "B2", message, false, false));
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_IsAlerteActived)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The anchor: the values of 2,000 of those cells read one call per cell.
void BM_LectureCelluleParCellule(benchmark::State& state) {
  Banc banc;
  banc.Remplir(20, 100);
  for (auto _ : state) {
    double somme = 0;
    for (int r = 0; r < 20; ++r) {
      for (int c = 0; c < 100; ++c) somme += banc.Feuille()->getCellByPosition(1 + c, 1 + r)->getValue();
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_LectureCelluleParCellule)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A saved workbook of 100,000 rows of 10 columns with a sparkline group, a colour scale and icons.
struct BancPaquet : Banc {
  BancPaquet() {
    Remplir(100000, 10);
    Tableur->AjouterSparkline(Range(2, 2, 1000, 10).get(), Range(2, 12, 1000, 1).get(), TzrSparkline());
    Range(2, 2, 1000, 10)->AffecterAlerte2007(Tableur.get(), aNuanceVertRouge, "", "", 0);
    Fichier = (std::filesystem::temp_directory_path() / "vantelo-bench-paquet.xlsx").string();
    Tableur->SauverClasseur(Fichier, eTableur);
  }
  ~BancPaquet() {
    std::error_code ignore;
    std::filesystem::remove(Fichier, ignore);
  }
  std::string Fichier;
};

void BM_PassePaquetSeule(benchmark::State& state) {
  BancPaquet banc;
  const TExtrasClasseur extras = ExtrasClasseur(banc.Tableur->Workbook());
  for (auto _ : state) benchmark::DoNotOptimize(PasserPaquet(banc.Fichier, extras, {}));
}
BENCHMARK(BM_PassePaquetSeule)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A save with the pass; with a new sparkline each time, the office reads the file again.
void BM_SauverAvecPasse(benchmark::State& state) {
  BancPaquet banc;
  const bool isRecharger = state.range(0) != 0;
  int ligne = 2000;
  for (auto _ : state) {
    if (isRecharger) {
      state.PauseTiming();
      banc.Tableur->AjouterSparkline(banc.Range(ligne, 2, 1, 10).get(), banc.Range(ligne, 12, 1, 1).get(),
                                     TzrSparkline());
      ++ligne;
      state.ResumeTiming();
    }
    banc.Tableur->SauverClasseur(banc.Fichier, eTableur);
  }
}
BENCHMARK(BM_SauverAvecPasse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The anchor: the office's own save of the same workbook (no pass).
void BM_SauverOffice(benchmark::State& state) {
  Banc banc;
  banc.Remplir(100000, 10);
  const std::string fichier = (std::filesystem::temp_directory_path() / "vantelo-bench-office.xlsx").string();
  for (auto _ : state) banc.Tableur->SauverClasseur(fichier, eTableur);
  std::error_code ignore;
  std::filesystem::remove(fichier, ignore);
}
BENCHMARK(BM_SauverOffice)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace vantelo
