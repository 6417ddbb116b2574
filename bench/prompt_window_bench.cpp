// The prompt dialog's window, offscreen, after "show all values": the window opened over a prompt
// whose field holds n values that the prompt holds too (both check lists filled, the n values
// ticked), painted, then every value unticked and ticked again through the buttons. The check
// lists are views over the controller's lists: no widget item per value.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <cstdio>
#include <string>

#include "connectivity/Connexion.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/definition/windows/FormFiltreInvite.h"

namespace {

using namespace vantelo;
using namespace vantelo::fenetres;

void Application() {
  static QApplication* application = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    return new QApplication(argc, argv);  // lives as long as the process
  }();
  static_cast<void>(application);
}

std::string Valeur(std::int64_t i) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "V%09lld", static_cast<long long>(i));
  return texte;
}

void BM_FenetreInviteRemplirEtCocher(benchmark::State& state) {
  Application();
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
    TFormFiltreInvite form(dlg);
    form.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(form.grab());
    form.findChild<QPushButton*>("bitToutDecocher")->click();
    form.findChild<QPushButton*>("bitToutCocher")->click();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dlg.CountValeurCochee());
  }
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
  report->Liberer();
  modele->Liberer();
  connexion->Liberer();
}
BENCHMARK(BM_FenetreInviteRemplirEtCocher)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
