// The prompt dialog after "show all values": filling both check lists with n values and ticking
// the n values the prompt holds, then writing them back into the filter. Both steps find entries
// by hash, so the time grows linearly with n.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "connectivity/Connexion.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "report/definition/FiltreInvite.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"

namespace {

using namespace vantelo;

std::string Valeur(std::int64_t i) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "V%09lld", static_cast<long long>(i));
  return texte;
}

void BM_RemplirEtCocher(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  auto* connexion = new TzrConnexion(nullptr, nullptr, "Demonstration", "Firebird", "");
  auto* modele = new TzrModele(connexion, nullptr, "Ventes");
  auto* table = new TzrTable(modele, modele->zrTableList(), "CODES");
  modele->zrTableList()->Add(table);
  auto* colonne = new TzrChamp(table, &table->zrChampList(), "CODE", ftzrTexte, 20);
  table->zrChampList().Add(colonne);
  auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
  modele->zrChampBIList().Add(bi);
  StringList& valeurs = bi->CreerValeurList();
  for (std::int64_t i = 0; i < n; ++i) valeurs.Add(Valeur(i));
  auto* report = new TzrReport(connexion);
  report->SetzrModele(modele);
  report->IsMajValeurAuto = false;
  auto* filtre = new TzrFiltreReport(report);
  filtre->SetzrChamp(bi);
  filtre->SetChoix(cInvite);
  filtre->IsNouvelle = true;
  report->GetzrFiltreWhere()->AjouterEnfant(filtre);
  for (std::int64_t i = 0; i < n; ++i) filtre->Valeur1().Add(Valeur(i));

  for (auto _ : state) {
    TfFiltreInvite dlg;
    dlg.Initialiser(report);
    benchmark::DoNotOptimize(dlg.CountValeurCochee());
  }
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
  report->Liberer();
  modele->Liberer();
  connexion->Liberer();
}
BENCHMARK(BM_RemplirEtCocher)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
