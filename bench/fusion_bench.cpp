// The multi-report merge of two record lists of N records each, linked on a key field: the first
// list holds one record per key (key, amount), the second one record per key (key, quantity), in
// reverse order so that the merge sorts both. Simple and full links, combined rows. The lists are
// made again before every run (the merge sorts its inputs), outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/objects/Jointure.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/FusionMultiReport.h"
#include "report/definition/Report.h"

namespace {

using namespace vantelo;

TzrChampReport* Champ(TzrReport* aReport, TzrChampReportList& aListe, const std::string& aNom, TChampType aType) {
  auto* champ = new TzrChampReport(aReport);
  champ->SetList(&aListe);
  champ->Fonction = fListing;
  champ->SetNom(aNom);
  champ->SetTypeChamp(aType);
  champ->SetAgregation(aAucune);
  aListe.Add(champ);
  return champ;
}

std::unique_ptr<TzrEnregistrementList> Liste(TzrReport* aReport, TzrChampReportList& aChamps, int aNombre,
                                             bool aIsInverse) {
  auto liste = std::make_unique<TzrEnregistrementList>(aChamps);
  char cle[32];
  for (int i = 0; i < aNombre; ++i) {
    const int n = aIsInverse ? aNombre - 1 - i : i;
    std::snprintf(cle, sizeof cle, "K%08d", n);
    auto e = std::make_unique<TzrEnregistrement>(2, liste.get(), aReport, true);
    e->AffecterValeur(0, cle);
    e->AffecterValeur(1, std::to_string(n % 1000));
    liste->Add(std::move(e));
  }
  return liste;
}

void BM_ClassFusionner(benchmark::State& state) {
  const int nombre = static_cast<int>(state.range(0));
  const auto type = static_cast<TJointureType>(state.range(1));
  TzrReport* report = new TzrReport(nullptr);
  report->SetNom("Fusion");
  report->SetIsMultiReport(true);
  report->IsMultiReportFusionnerDetail = true;
  TzrChampReportList champsA;
  TzrChampReportList champsB;
  TzrChampReport* cleA = Champ(report, champsA, "CleA", ftzrTexte);
  Champ(report, champsA, "Montant", ftzrNumerique);
  TzrChampReport* cleB = Champ(report, champsB, "CleB", ftzrTexte);
  Champ(report, champsB, "Quantite", ftzrNumerique);
  auto* lien = new TzrJointure(report, cleA, cleB, nullptr, nullptr, type, oEgal, 0);
  lien->SetList(report->zrLienVirtuelList());
  report->zrLienVirtuelList()->Add(lien);
  int lignes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto a = Liste(report, champsA, nombre, true);
    auto b = Liste(report, champsB, nombre, true);
    state.ResumeTiming();
    auto resultat = TzrFusionMultiReport::ClassFusionner(*a, *b, champsA, champsB, *report);
    lignes = resultat->Count();
    benchmark::DoNotOptimize(lignes);
    state.PauseTiming();
    resultat.reset();
    a.reset();
    b.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = lignes;
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(nombre));
  report->zrMultiReport_ChpList1 = nullptr;
  report->zrMultiReport_ChpList2 = nullptr;
  // The report owns the fields and the link.
  report->Liberer();
}

// The floor: the same keys as plain strings, both vectors sorted and walked once, one output pair
// of texts per matching key.
void BM_TriFusionTextes(benchmark::State& state) {
  const int nombre = static_cast<int>(state.range(0));
  std::size_t lignes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::pair<std::string, std::string>> a;
    std::vector<std::pair<std::string, std::string>> b;
    a.reserve(static_cast<std::size_t>(nombre));
    b.reserve(static_cast<std::size_t>(nombre));
    char cle[32];
    for (int i = 0; i < nombre; ++i) {
      const int n = nombre - 1 - i;
      std::snprintf(cle, sizeof cle, "K%08d", n);
      a.emplace_back(cle, std::to_string(n % 1000));
      b.emplace_back(cle, std::to_string(n % 1000));
    }
    state.ResumeTiming();
    std::stable_sort(a.begin(), a.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::stable_sort(b.begin(), b.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::array<std::string, 4>> sortie;
    std::size_t j = 0;
    for (const auto& x : a) {
      while (j < b.size() && b[j].first < x.first) ++j;
      for (std::size_t k = j; k < b.size() && b[k].first == x.first; ++k) {
        sortie.push_back({x.first, x.second, b[k].first, b[k].second});
      }
    }
    lignes = sortie.size();
    benchmark::DoNotOptimize(lignes);
  }
  state.counters["rows"] = static_cast<double>(lignes);
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(nombre));
}

BENCHMARK(BM_TriFusionTextes)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK(BM_ClassFusionner)
    ->ArgsProduct({{100000, 1000000}, {tjSimple, tjTotale}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
