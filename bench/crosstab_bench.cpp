// The cross-tab engine on one thread: from the report's record list to the filled grid. One
// record per member combination of R1 (1,000 members) x R2 (100) in rows and C (50) in columns, in
// the query's order, with a summed and an averaged indicator, subtotals on R1, a total line and a
// total column. The values follow the formula of bench/crosstab_duckdb.mjs, and the benchmark prints
// per grouping the count of records, the sum of sums and the sum of averages that the DuckDB
// script prints too.
//
// The benchmark runs one iteration by itself (a count of iterations on the command line is refused
// by the installed Google Benchmark):
//
//   VANTELO_BENCH_R1=1000 taskset -c 7 build/release/bench/bench_crosstab_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "core/Editeur.h"
#include "core/FormatSettings.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/Report.h"
#include "report/engine/TableauCroise.h"

namespace {

using namespace vantelo;

int NombreR1() {
  const char* texte = std::getenv("VANTELO_BENCH_R1");
  return texte != nullptr ? std::atoi(texte) : 1000;
}
constexpr int kR2 = 100;
constexpr int kC = 50;

std::string Membre(char aPrefixe, int aNumero, int aLargeur) {
  std::string texte = std::to_string(aNumero);
  return std::string(1, aPrefixe) + std::string(static_cast<std::size_t>(aLargeur) - texte.size(), '0') + texte;
}

// The same formula as the DuckDB script: integers, so both sides add exactly.
long long ValeurSomme(long long i, long long j, long long k) { return (i * 7 + j * 13 + k * 17) % 1000; }
long long ValeurMoyenne(long long i, long long j, long long k) { return (i + 2 * j + 3 * k) % 100; }

struct Jeu {
  TzrReport* Report = nullptr;
  std::vector<TzrChampReport*> Selection;
  std::unique_ptr<TzrEnregistrementList> Liste;

  Jeu() {
    SetTypeTableur(tExcel);
    Report = new TzrReport(nullptr);
    const auto champ = [this](const std::string& aNom, TFonctionType aFonction, TChampType aType) {
      TzrChampReportList& liste = Report->GetChampReportList(aFonction);
      auto* c = new TzrChampReport(Report);
      c->SetList(&liste);
      c->Fonction = aFonction;
      c->SetNom(aNom);
      c->SetTypeChamp(aType);
      liste.Add(c);
      Selection.push_back(c);
      return c;
    };
    TzrChampReport* r1 = champ("R1", fLigne, ftzrTexte);
    TzrChampReport* r2 = champ("R2", fLigne, ftzrTexte);
    TzrChampReport* c = champ("C", fColonne, ftzrTexte);
    TzrChampReport* somme = champ("S", fIndicateur, ftzrNumerique);
    TzrChampReport* moyenne = champ("M", fIndicateur, ftzrNumerique);
    for (TzrChampReport* d : {r1, r2, c}) d->SetTri(tCroissant);
    somme->SetAgregation(aSomme);
    moyenne->SetAgregation(aMoyenne);
    r1->SetSousTotal(aDefaut, true);
    Report->SetTotalLigne(aDefaut, true);
    Report->SetTotalColonne(aDefaut, true);
    for (std::size_t i = 0; i < Selection.size(); ++i) Selection[i]->PlaceDansRequete = static_cast<int>(i);
    Liste = std::make_unique<TzrEnregistrementList>(Selection);
    const int r1Nombre = NombreR1();
    std::vector<std::string> membresR2;
    std::vector<std::string> membresC;
    for (int j = 0; j < kR2; ++j) membresR2.push_back(Membre('s', j, 3));
    for (int k = 0; k < kC; ++k) membresC.push_back(Membre('c', k, 2));
    for (int i = 0; i < r1Nombre; ++i) {
      const std::string membreR1 = Membre('r', i, 4);
      for (int j = 0; j < kR2; ++j) {
        for (int k = 0; k < kC; ++k) {
          // Made as the record-list generator makes them: the values in the record's own block.
          auto e = TzrEnregistrement::Creer(5, Liste.get(), Report, true);
          e->AffecterValeur(0, membreR1);
          e->AffecterValeur(1, membresR2[static_cast<std::size_t>(j)]);
          e->AffecterValeur(2, membresC[static_cast<std::size_t>(k)]);
          e->AffecterValeur(3, std::to_string(ValeurSomme(i, j, k)));
          e->AffecterValeur(4, std::to_string(ValeurMoyenne(i, j, k)));
          Liste->Add(std::move(e));
        }
      }
    }
  }
  ~Jeu() {
    Liste.reset();
    Report->Liberer();
  }
};

// Count, sum of sums and sum of averages per grouping of the subtotal records, as the DuckDB
// script prints them.
void ImprimerGroupings(const TzrEnregistrementList& aSousTotaux, const TzrEnregistrementList& aDetail) {
  struct Totaux {
    long long Nombre = 0;
    double Sommes = 0;
    double Moyennes = 0;
  };
  std::map<std::string, Totaux> groupings;
  const FormatSettings& regional = *FormatMachine();
  auto ajouter = [&](const TzrEnregistrement& e) {
    std::string cle;
    const char* noms[] = {"R1", "R2", "C"};
    for (int i = 0; i < 3; ++i) {
      if (e.GetValeur(i) != kValueAll) cle += std::string(cle.empty() ? "" : ",") + noms[i];
    }
    if (cle.empty()) cle = "()";
    Totaux& t = groupings[cle];
    ++t.Nombre;
    t.Sommes += TryStrToFloat(e.GetValeur(3), regional).value_or(0);
    t.Moyennes += TryStrToFloat(e.GetValeur(4), regional).value_or(0);
  };
  for (int i = 0; i < aDetail.Count(); ++i) ajouter(*aDetail.GetItem(i));
  for (int i = 0; i < aSousTotaux.Count(); ++i) ajouter(*aSousTotaux.GetItem(i));
  for (const auto& [cle, t] : groupings) {
    std::printf("%-10s count %10lld  sum of sums %.6f  sum of averages %.6f\n", cle.c_str(), t.Nombre, t.Sommes,
                t.Moyennes);
  }
}

void BM_TableauCroise(benchmark::State& state) {
  static Jeu* jeu = new Jeu();
  bool imprime = false;
  for (auto _ : state) {
    TzrMoteursReport moteurs(*jeu->Report, jeu->Selection);
    std::unique_ptr<TzrTableauSimple> tableau = CreerTableauCroise(moteurs, *jeu->Liste);
    benchmark::DoNotOptimize(tableau.get());
    state.PauseTiming();
    if (!imprime) {
      ImprimerGroupings(moteurs.SousTotaux(), *jeu->Liste);
      std::printf("grid %d x %d\n", tableau->GetHauteur(true), tableau->GetLargeur(true));
      imprime = true;
    }
    tableau.reset();
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["records"] = static_cast<double>(jeu->Liste->Count());
  state.counters["peak_bytes_per_record"] =
      static_cast<double>(usage.ru_maxrss) * 1024.0 / static_cast<double>(jeu->Liste->Count());
}
BENCHMARK(BM_TableauCroise)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
