// A listing result on one thread: CreerListing over a prepared record list of 1,000,000 records x
// 10 columns (5 texts, 5 numbers) with a sum and a maximum total on the numbers, against a plain
// loop that places the same cells (label row, records, the two total rows with their values
// already known) with TzrTableauSimple::Alimenter. The difference is what the listing adds: the
// totals over the list, the total records, the zebra roles and the hidden-column check.
//
//   VANTELO_BENCH_LISTING=1000000 build/release/bench/bench_listing_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Editeur.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/Report.h"
#include "report/engine/CreerResultat.h"
#include "report/engine/TableauSimple.h"

namespace {

using namespace vantelo;

// An unset variable gives 1,000,000 records. A set one goes through atoi, so text that is not a
// number gives 0 and an empty list.
int NombreEnregistrements() {
  const char* texte = std::getenv("VANTELO_BENCH_LISTING");
  return texte != nullptr ? std::atoi(texte) : 1000000;
}
constexpr int kColonnes = 10;
constexpr int kTextes = 5;

// Input shared by both benchmarks: the report definition, its columns, the record list and the
// expected totals. Both only read it, so they place the same values.
struct Jeu {
  TzrReport* Report = nullptr;
  std::vector<TzrChampReport*> Colonnes;
  std::unique_ptr<TzrEnregistrementList> Liste;
  // The two total rows as the listing computes them (sum, then maximum), for the plain loop.
  std::vector<std::vector<std::string>> Totaux;

  Jeu() {
    SetTypeTableur(tExcel);
    Report = new TzrReport(nullptr);
    Report->SetEtatType(etListing);
    Report->IsFormatZebre = true;
    TzrChampReportList& liste = Report->GetChampReportList(fListing);
    for (int j = 0; j < kColonnes; ++j) {
      auto* c = new TzrChampReport(Report);
      c->SetList(&liste);
      c->Fonction = fListing;
      c->SetNom("C" + std::to_string(j));
      const bool texte = j < kTextes;
      c->SetTypeChamp(texte ? ftzrTexte : ftzrNumerique);
      c->SetAgregation(texte ? aAucune : aSomme);
      if (!texte) {
        // Each number column asks for two totals, which adds two rows under the records. With the
        // label row this is the + 3 used in the heights and cell counts below.
        c->SetSousTotal(aSomme, true);
        c->SetSousTotal(aMaximum, true);
      }
      // The column's place matches the index j under which AffecterValeur stores its value in each
      // record.
      c->PlaceDansRequete = j;
      liste.Add(c);
      Colonnes.push_back(c);
    }
    Liste = std::make_unique<TzrEnregistrementList>(Colonnes);
    const int n = NombreEnregistrements();
    std::vector<long long> sommes(kColonnes, 0);
    // Zero is a valid starting maximum because the generated values lie between 0 and 999.
    std::vector<long long> maximums(kColonnes, 0);
    for (int i = 0; i < n; ++i) {
      auto e = std::make_unique<TzrEnregistrement>(kColonnes, Liste.get(), Report, true);
      for (int j = 0; j < kColonnes; ++j) {
        if (j < kTextes) {
          // Texts repeat over 5,000 possible names: record 200, column 3 gives (6200 + 3) % 5000,
          // so "Client 1203".
          e->AffecterValeur(j, "Client " + std::to_string((i * 31 + j) % 5000));
        } else {
          // Record 100, column 5 gives (700 + 65) % 1000 = 765. The values are deterministic, so
          // the totals added up here can be compared with those of the listing.
          const long long v = (static_cast<long long>(i) * 7 + j * 13) % 1000;
          sommes[static_cast<std::size_t>(j)] += v;
          if (v > maximums[static_cast<std::size_t>(j)]) maximums[static_cast<std::size_t>(j)] = v;
          e->AffecterValeur(j, std::to_string(v));
        }
      }
      Liste->Add(std::move(e));
    }
    // The order fixes the meaning of Totaux: index 0 is the sum row and index 1 the maximum row.
    // Text columns keep an empty string in both.
    for (const auto* valeurs : {&sommes, &maximums}) {
      std::vector<std::string> ligne(kColonnes);
      for (int j = kTextes; j < kColonnes; ++j)
        ligne[static_cast<std::size_t>(j)] = std::to_string((*valeurs)[static_cast<std::size_t>(j)]);
      Totaux.push_back(std::move(ligne));
    }
  }
  ~Jeu() {
    // The list goes first because its records were built with a pointer to the report.
    Liste.reset();
    Report->Liberer();
  }
};

Jeu& LeJeu() {
  // Built on the first call, which both benchmarks make before their timed loop, so preparing the
  // records is not measured. The object is kept until the process ends and its destructor does not
  // run.
  static Jeu* jeu = new Jeu();
  return *jeu;
}

void BM_CreerListing(benchmark::State& state) {
  Jeu& jeu = LeJeu();
  for (auto _ : state) {
    std::unique_ptr<TzrTableauSimple> tableau = CreerListing(*jeu.Report, *jeu.Liste);
    benchmark::DoNotOptimize(tableau.get());
    // The checks and the release of the table stay outside the measured time; BM_AlimenterBoucle
    // also pauses for its release, so the two compare on construction alone.
    state.PauseTiming();
    if (tableau->GetHauteur(true) != jeu.Liste->Count() + 3) state.SkipWithError("unexpected height");
    // The sum row is the last but one: with 1,000,000 records the height is 1,000,003 and the sum
    // is in row 1,000,001. Only the last column is compared.
    if (tableau->GetCellule(tableau->GetHauteur(true) - 2, kColonnes - 1)->Valeur != jeu.Totaux[0][kColonnes - 1]) {
      state.SkipWithError("unexpected sum");
    }
    tableau.reset();
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(jeu.Liste->Count() + 3) * kColonnes;
}
BENCHMARK(BM_CreerListing)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AlimenterBoucle(benchmark::State& state) {
  Jeu& jeu = LeJeu();
  const int n = jeu.Liste->Count();
  for (auto _ : state) {
    // The full height is given at once, since the plain loop knows its row count beforehand:
    // labels in row 0, records in rows 1 to n, totals in n + 1 and n + 2.
    auto tableau = std::make_unique<TzrTableauSimple>(jeu.Report, n + 3, kColonnes, 0, ptAucune, ptAucune, 0, 0, false);
    for (int j = 0; j < kColonnes; ++j) {
      TzrChampReport* c = jeu.Colonnes[static_cast<std::size_t>(j)];
      tableau->Alimenter(0, j, c->GetLibelle(), rnpLibelleListing, nullptr, c, alColonne, false);
    }
    for (int k = 0; k < n; ++k) {
      TzrEnregistrement* e = jeu.Liste->GetItem(k);
      // The role follows the row in the table, not the record index: record 0 is in row 1 and
      // takes rnpLigne2Listing, record 1 is in row 2 and takes rnpLigne1Listing.
      const TDispositionCelluleType role = (k + 1) % 2 == 0 ? rnpLigne1Listing : rnpLigne2Listing;
      for (int j = 0; j < kColonnes; ++j) {
        tableau->Alimenter(k + 1, j, e->GetValeur(j), role, e, jeu.Colonnes[static_cast<std::size_t>(j)], alColonne,
                           true);
      }
    }
    for (int t = 0; t < 2; ++t) {
      for (int j = 0; j < kColonnes; ++j) {
        // The alternation continues from the records into the totals. With n = 1,000,000 the sum
        // is in odd row 1,000,001 and takes rnpLigne2Listing. No record stands behind these cells,
        // hence the null pointer.
        tableau->Alimenter(n + 1 + t, j, jeu.Totaux[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)],
                           (n + 1 + t) % 2 == 0 ? rnpLigne1Listing : rnpLigne2Listing, nullptr,
                           jeu.Colonnes[static_cast<std::size_t>(j)], alColonne, true);
      }
    }
    benchmark::DoNotOptimize(tableau.get());
    state.PauseTiming();
    tableau.reset();
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(n + 3) * kColonnes;
}
BENCHMARK(BM_AlimenterBoucle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
