// A whole cross-tab run (query, records, both dimension engines, the grid) with and without a
// distinct-count indicator, on a SQLite file, a Firebird embedded file and the throwaway
// PostgreSQL and MariaDB servers (VANTELO_TEST_PG, VANTELO_TEST_MYSQL from
// scripts/start-services.sh; skipped when unset). The table holds VANTELO_BENCH_LIGNES rows
// (default 200,000): three row fields of 10 members each (1,000 leaf members, subtotals on the two
// outer ones), one column field of 24 members, amounts with cents and negatives summed, averaged
// and counted, plus a text key of 5,000 values counted without duplicates. The total line and
// column are on: the distinct count is asked at 1,000 + 110 + 24 + 264 + ... levels.
//
//   build/release/bench/bench_crosstab_distinct_bench --benchmark_min_time=0.01
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/support/BaseBench.h"
#include "connectivity/backends/Backend.h"
#include "core/Editeur.h"
#include "core/StringList.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"
#include "report/definition/tests/support/ProjetFactice.h"
#include "report/engine/CreerReport.h"

namespace {

using namespace vantelo;
using backends::Engine;

int NombreLignes() {
  const char* texte = std::getenv("VANTELO_BENCH_LIGNES");
  return texte != nullptr ? std::atoi(texte) : 200000;
}

// XDIST(R1, R2, R3, C, V, K): row i holds R1 a(i mod 10), R2 b(i/10 mod 10), R3 c(i/100 mod 10),
// C m(i/1000 mod 24), V an amount with cents from -500.00 to 1,499.99 and K one of 5,000 keys.
void Remplir(backends::Session& aSession, Engine aEngine) {
  if (aEngine == Engine::PostgreSQL || aEngine == Engine::MySQL) aSession.Execute("DROP TABLE IF EXISTS XDIST");
  aSession.Execute(
      "CREATE TABLE XDIST (R1 VARCHAR(10), R2 VARCHAR(10), R3 VARCHAR(10), C VARCHAR(10), V DOUBLE PRECISION, "
      "K VARCHAR(10))");
  if (aSession.InTransaction()) aSession.Commit();
  const std::vector<std::string> colonnes = {"R1", "R2", "R3", "C", "V", "K"};
  auto bulk = aSession.StartBulkInsert("XDIST", colonnes);
  const int n = NombreLignes();
  for (int i = 0; i < n; ++i) {
    const long long centimes = (static_cast<long long>(i) * 7919) % 200000 - 50000;
    bulk->Add(backends::Row{"a" + std::to_string(i % 10), "b" + std::to_string((i / 10) % 10),
                            "c" + std::to_string((i / 100) % 10), "m" + std::to_string((i / 1000) % 24),
                            static_cast<double>(centimes) / 100.0, "k" + std::to_string((i * 31) % 5000)});
  }
  bulk->Finish();
  if (aEngine == Engine::PostgreSQL) aSession.Execute("ANALYZE XDIST");
}

struct Jeu : testing::ProjetFactice {
  explicit Jeu(Engine aEngine) : ProjetFactice("Bench", testing::CoucheMoteur(aEngine)) {
    SetProduitType(pBuilder);
    SetTypeTableur(tExcel);
    Remplir(*testing::ConnecterBaseBench(*connexion, aEngine, "ventes"), aEngine);
    modele->SetIsChargement(false);
    TzrTable* table = Table("XDIST", "X");
    for (const char* nom : {"R1", "R2", "R3", "C", "K"}) champs[nom] = Colonne(table, nom, ftzrTexte, 10, nom);
    champs["V"] = Colonne(table, "V", ftzrNumerique, 0, "V");
  }

  TzrReport* NouveauReport(bool aIsDistinct) {
    auto* report = new TzrReport(this);
    report->SetNom("Bench");
    report->zrDossierDiffuse = dossier;
    report->SetzrModele(modele);
    report->SetEtatType(etTableau);
    const auto placer = [&](const char* aNom, TFonctionType aFonction, TAgregationType aAgregation) {
      TzrChampReportList& liste = report->GetChampReportList(aFonction);
      auto* champ = new TzrChampReport(report, &liste, champs.at(aNom));
      champ->Fonction = aFonction;
      champ->SetAgregation(aAgregation);
      if (aAgregation == aAucune) champ->SetTri(tCroissant);
      liste.Add(champ);
      return champ;
    };
    placer("R1", fLigne, aAucune)->SetSousTotal(aDefaut, true);
    placer("R2", fLigne, aAucune)->SetSousTotal(aDefaut, true);
    placer("R3", fLigne, aAucune);
    placer("C", fColonne, aAucune);
    placer("V", fIndicateur, aSomme);
    placer("V", fIndicateur, aMoyenne);
    placer("V", fIndicateur, aNombreDe);
    if (aIsDistinct) placer("K", fIndicateur, aNombreDeSansDoublon);
    report->SetTotalLigne(aDefaut, true);
    report->SetTotalColonne(aDefaut, true);
    return report;
  }

  std::map<std::string, TzrChampBI*> champs;
};

Jeu* LeJeu(benchmark::State& state, Engine aEngine) {
  if (!testing::ServeurDisponible(state, aEngine)) return nullptr;
  static std::map<Engine, Jeu*> jeux;
  Jeu*& jeu = jeux[aEngine];
  if (!jeu) jeu = new Jeu(aEngine);
  return jeu;
}

void BM_TableauCroiseBase(benchmark::State& state, Engine aEngine, bool aIsDistinct) {
  Jeu* jeu = LeJeu(state, aEngine);
  if (jeu == nullptr) return;
  TzrReport* report = jeu->NouveauReport(aIsDistinct);
  std::size_t cellules = 0;
  for (auto _ : state) {
    TzrResultatReport resultat = CreerReport(*report, true);
    benchmark::DoNotOptimize(resultat.Tableaux.data());
    state.PauseTiming();
    cellules = resultat.Tableaux.empty() || !resultat.Tableaux[0]
                   ? 0
                   : static_cast<std::size_t>(resultat.Tableaux[0]->GetHauteur(true)) *
                         static_cast<std::size_t>(resultat.Tableaux[0]->GetLargeur(true));
    state.ResumeTiming();
  }
  state.counters["grid_cells"] = static_cast<double>(cellules);
  report->Liberer();
}

#define VANTELO_BENCH_MOTEUR(nom, moteur)                                                                  \
  BENCHMARK_CAPTURE(BM_TableauCroiseBase, nom##_sans, moteur, false)->Unit(benchmark::kMillisecond)->UseRealTime(); \
  BENCHMARK_CAPTURE(BM_TableauCroiseBase, nom##_distinct, moteur, true)->Unit(benchmark::kMillisecond)->UseRealTime();
VANTELO_BENCH_MOTEUR(SQLite, Engine::SQLite)
VANTELO_BENCH_MOTEUR(Firebird, Engine::Firebird)
VANTELO_BENCH_MOTEUR(PostgreSQL, Engine::PostgreSQL)
VANTELO_BENCH_MOTEUR(MariaDB, Engine::MySQL)

}  // namespace
