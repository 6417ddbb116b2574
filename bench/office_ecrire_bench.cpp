// A 100,000 × 10 listing written by Ecrire into an office workbook against one bare data-array
// write of the same block (the office's own fastest way in), for numbers, texts and a mix. Ecrire
// adds the definition comment, the fitted widths and the formatting call-back of a listing without
// formats; its values go in as one block.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>

#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/ChampReport.h"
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
    Report->IsAutoFit = std::getenv("VANTELO_BENCH_AUTOFIT") != nullptr;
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

// The listing's fields, typed as the table's columns: numbers become numbers as a run makes them.
std::vector<TzrChampReport*> Champs(TzrReport* aReport, int aGenre) {
  TzrChampReportList& liste = aReport->GetChampReportList(fListing);
  std::vector<TzrChampReport*> champs;
  for (int c = 0; c < kColonnes; ++c) {
    auto* champ = new TzrChampReport(aReport);
    champ->SetList(&liste);
    champ->Fonction = fListing;
    champ->SetNom("C" + std::to_string(c));
    champ->SetTypeChamp(IsTexte(aGenre, c) ? ftzrTexte : ftzrNumerique);
    liste.Add(champ);
    champs.push_back(champ);
  }
  return champs;
}

std::string Texte(int aLigne) { return "Ligne " + std::to_string(aLigne); }
double Nombre(int aLigne, int aColonne) { return aLigne * 10.0 + aColonne + 0.5; }

std::unique_ptr<TzrTableauSimple> Table(TzrReport* aReport, const std::vector<TzrChampReport*>& aChamps, int aGenre) {
  auto table = std::make_unique<TzrTableauSimple>(aReport, kLignes, kColonnes, 0, ptAucune, ptAucune, 0, 0, false);
  TzrEnregistrement* aucun = nullptr;
  char tampon[32];
  for (int r = 0; r < kLignes; ++r) {
    for (int c = 0; c < kColonnes; ++c) {
      std::string valeur = Texte(r);
      if (!IsTexte(aGenre, c)) {
        std::snprintf(tampon, sizeof tampon, "%.1f", Nombre(r, c));
        valeur = tampon;
      }
      table->Alimenter(r, c, valeur, rnpLigne1Listing, aucun, aChamps[static_cast<std::size_t>(c)], alColonne, false);
    }
  }
  return table;
}

void BM_Ecrire(benchmark::State& state) {
  Banc banc;
  const int genre = static_cast<int>(state.range(0));
  const std::vector<TzrChampReport*> champs = Champs(banc.Report, genre);
  for (auto _ : state) {
    state.PauseTiming();
    auto table = Table(banc.Report, champs, genre);
    // Each run writes into an empty sheet, as a first run does.
    OfficeProcess::Instance().Appel("vider", [&] {
      Reference<css::sheet::XSheetOperation> zone(CelluleOuZone(banc.Tableur->Worksheet(), {1, 1, kLignes, kColonnes}),
                                                  css::uno::UNO_QUERY_THROW);
      zone->clearContents(0x3FF);
    });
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
        if (IsTexte(genre, c)) ligne.getArray()[c] <<= VersOffice(Texte(r));
        else ligne.getArray()[c] <<= Nombre(r, c);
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
