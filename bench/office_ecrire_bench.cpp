// A 100,000 × 10 listing written by Ecrire into an office workbook against one bare data-array
// write of the same block (the office's own fastest way in), for numbers, texts and a mix. Ecrire
// adds the definition comment, the fitted widths and the formatting call-back of a listing without
// formats; its values go in as one block.

#include <benchmark/benchmark.h>

#include <com/sun/star/sheet/XCellRangeData.hpp>

#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/Report.h"

namespace vantelo {
namespace {

constexpr int kLignes = 100000;
constexpr int kColonnes = 10;

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;

struct Banc {
  Banc() {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    Tableur = std::make_unique<TzrTableurXL>(nullptr);
    Tableur->CreerNouveauClasseur("Feuil1");
    Report = new TzrReport(nullptr);
    Report->SetEtatType(etListing);
    Report->Formatage = fNePasAffecter;
    Report->IsEcrireTableauParColonne = false;
  }
  ~Banc() {
    Report->Liberer();
    try {
      Tableur->FermerFichier(false, false);
    } catch (const std::exception&) {
    }
  }
  std::unique_ptr<TzrTableurXL> Tableur;
  TzrReport* Report = nullptr;
};

// 0 numbers, 1 texts, 2 every other column a text.
bool IsTexte(int aGenre, int aColonne) { return aGenre == 1 || (aGenre == 2 && aColonne % 2 == 1); }

std::unique_ptr<TzrTableauSimple> Table(TzrReport* aReport, int aGenre) {
  auto table = std::make_unique<TzrTableauSimple>(aReport, kLignes, kColonnes, 0, ptAucune, ptAucune, 0, 0, false);
  TzrEnregistrement* aucun = nullptr;
  for (int r = 0; r < kLignes; ++r) {
    for (int c = 0; c < kColonnes; ++c) {
      table->Alimenter(r, c, IsTexte(aGenre, c) ? "Ligne " + std::to_string(r) : std::to_string(r * 10 + c) + ".5",
                       rnpLigne1Listing, aucun, nullptr, alColonne, false);
    }
  }
  return table;
}

void BM_Ecrire(benchmark::State& state) {
  Banc banc;
  const int genre = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto table = Table(banc.Report, genre);
    state.ResumeTiming();
    banc.Tableur->Ecrire(banc.Report, *table, 1, 1, nullptr, true, true, true);
  }
  state.SetItemsProcessed(state.iterations() * kLignes * kColonnes);
}
BENCHMARK(BM_Ecrire)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_SetDataArray(benchmark::State& state) {
  Banc banc;
  const int genre = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Sequence<Sequence<Any>> bloc(kLignes);
    for (int r = 0; r < kLignes; ++r) {
      Sequence<Any> ligne(kColonnes);
      for (int c = 0; c < kColonnes; ++c) {
        if (IsTexte(genre, c)) ligne.getArray()[c] <<= VersOffice("Ligne " + std::to_string(r));
        else ligne.getArray()[c] <<= r * 10.0 + c + 0.5;
      }
      bloc.getArray()[r] = ligne;
    }
    state.ResumeTiming();
    OfficeProcess::Instance().Appel("setDataArray", [&] {
      Reference<css::sheet::XCellRangeData> zone(
          CelluleOuZone(banc.Tableur->Worksheet(), {1, 1, kLignes, kColonnes}), css::uno::UNO_QUERY_THROW);
      zone->setDataArray(bloc);
    });
  }
  state.SetItemsProcessed(state.iterations() * kLignes * kColonnes);
}
BENCHMARK(BM_SetDataArray)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace vantelo
