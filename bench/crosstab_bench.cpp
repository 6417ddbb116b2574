// The cross-tab engine on one thread: from the report's record list (the report query's rows) to
// the filled grid, three workloads, each beside DuckDB's GROUPING SETS over an equal table
// (bench/crosstab_duckdb.mjs, same formulas). Each benchmark prints per grouping the counts and
// sums that the DuckDB script prints too, so both sides are seen to give the same cells.
//
// BM_TableauCroise: one record per member combination of R1 (1,000 members) x R2 (100) in rows
// and C (50) in columns, in the query's order, with a summed and an averaged indicator, subtotals
// on R1, a total line and a total column.
//
// BM_TableauCroiseMontants: three row fields, R1 (VANTELO_BENCH_RECORDS / 2,400 members) x R2 (10)
// x R3 (10), subtotals on R1 and R2, one column field C of 24 members, the total line and column;
// the sum, the average and the count of amounts with cents and negatives, each record carrying its
// cell's sum and count of the averaged amounts after the fields, as the report query gives them.
// BM_TableauCroiseDistinct: the same with a distinct count of a key, whose cells the report query
// leaves to the engine: the engine is given the distinct (cell members, key) pairs in memory, one
// per record, and counts them at every level.
//
// Each benchmark runs one iteration by itself (a count of iterations on the command line is
// refused by the installed Google Benchmark); run one benchmark per process for its peak memory:
//
//   VANTELO_BENCH_R1=1000 taskset -c 7 build/release/bench/bench_crosstab_bench --benchmark_filter='TableauCroise/'
//   VANTELO_BENCH_RECORDS=5000000 taskset -c 7 build/release/bench/bench_crosstab_bench --benchmark_filter=Montants
//   VANTELO_BENCH_RECORDS=5000000 taskset -c 7 build/release/bench/bench_crosstab_bench --benchmark_filter=Distinct
#include <benchmark/benchmark.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <functional>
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
#include "report/engine/ComptageDistinct.h"
#include "report/engine/TableauCroise.h"

#include "bench/support/ChampsReport.h"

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

// A report built by hand, with the fields the records hold in the order they are added.
struct JeuReport {
  TzrReport* Report = nullptr;
  std::vector<TzrChampReport*> Selection;
  std::unique_ptr<TzrEnregistrementList> Liste;

  JeuReport() {
    SetTypeTableur(tExcel);
    Report = new TzrReport(nullptr);
  }
  TzrChampReport* Champ(const std::string& aNom, TFonctionType aFonction, TChampType aType) {
    return testing::AjouterChamp(*Report, Selection, aNom, aFonction, aType);
  }
};

// The same formula as the DuckDB script: integers, so both sides add exactly.
long long ValeurSomme(long long i, long long j, long long k) { return (i * 7 + j * 13 + k * 17) % 1000; }
long long ValeurMoyenne(long long i, long long j, long long k) { return (i + 2 * j + 3 * k) % 100; }

struct Jeu : JeuReport {
  Jeu() {
    TzrChampReport* r1 = Champ("R1", fLigne, ftzrTexte);
    TzrChampReport* r2 = Champ("R2", fLigne, ftzrTexte);
    TzrChampReport* c = Champ("C", fColonne, ftzrTexte);
    TzrChampReport* somme = Champ("S", fIndicateur, ftzrNumerique);
    TzrChampReport* moyenne = Champ("M", fIndicateur, ftzrNumerique);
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

// The records and the process's peak memory per record, counted with the timings.
void CompterMemoire(benchmark::State& state, int aEnregistrements) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["records"] = static_cast<double>(aEnregistrements);
  state.counters["peak_bytes_per_record"] =
      static_cast<double>(usage.ru_maxrss) * 1024.0 / static_cast<double>(aEnregistrements);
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
  CompterMemoire(state, jeu->Liste->Count());
}
BENCHMARK(BM_TableauCroise)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Amounts with cents, three row levels, and the distinct count ----

int NombreRecords() {
  const char* texte = std::getenv("VANTELO_BENCH_RECORDS");
  return texte != nullptr ? std::atoi(texte) : 5000000;
}
constexpr int kM2 = 10;
constexpr int kM3 = 10;
constexpr int kMC = 24;
constexpr int kCles = 5000;

// The same formulas as the DuckDB script: the cell's sum in cents (negatives included), its count
// of amounts, and the key of its pair.
long long Centimes(long long i, long long j, long long l, long long k) {
  return (i * 7919 + j * 1009 + l * 101 + k * 37) % 200000 - 50000;
}
long long NombreMontants(long long i, long long j, long long l, long long k) { return 1 + (i + j + l + k) % 4; }
long long Cle(long long i, long long j, long long l, long long k) { return (i * 31 + j * 17 + l * 7 + k * 3) % kCles; }

struct JeuMontants : JeuReport {
  TzrChampReport* Distinct = nullptr;
  int NombreR1 = 0;
  std::vector<std::string> Cles;

  explicit JeuMontants(bool aIsDistinct) {
    TzrChampReport* r1 = Champ("R1", fLigne, ftzrTexte);
    TzrChampReport* r2 = Champ("R2", fLigne, ftzrTexte);
    TzrChampReport* r3 = Champ("R3", fLigne, ftzrTexte);
    TzrChampReport* c = Champ("C", fColonne, ftzrTexte);
    TzrChampReport* somme = Champ("S", fIndicateur, ftzrNumerique);
    TzrChampReport* moyenne = Champ("M", fIndicateur, ftzrNumerique);
    TzrChampReport* nombre = Champ("N", fIndicateur, ftzrNumerique);
    if (aIsDistinct) Distinct = Champ("D", fIndicateur, ftzrNumerique);
    for (TzrChampReport* d : {r1, r2, r3, c}) d->SetTri(tCroissant);
    somme->SetAgregation(aSomme);
    moyenne->SetAgregation(aMoyenne);
    nombre->SetAgregation(aNombreDe);
    if (Distinct != nullptr) Distinct->SetAgregation(aNombreDeSansDoublon);
    r1->SetSousTotal(aDefaut, true);
    r2->SetSousTotal(aDefaut, true);
    Report->SetTotalLigne(aDefaut, true);
    Report->SetTotalColonne(aDefaut, true);
    for (std::size_t i = 0; i < Selection.size(); ++i) Selection[i]->PlaceDansRequete = static_cast<int>(i);
    // The averaged amounts' sum and count follow the fields.
    const int taille = static_cast<int>(Selection.size());
    moyenne->PlaceSommeMoyenne = taille;
    Liste = std::make_unique<TzrEnregistrementList>(Selection);
    NombreR1 = std::max(1, NombreRecords() / (kM2 * kM3 * kMC));
    for (int k = 0; k < kCles; ++k) Cles.push_back("k" + std::to_string(k));
    const FormatSettings& regional = *FormatMachine();
    std::vector<std::string> membresR2, membresR3, membresC;
    for (int j = 0; j < kM2; ++j) membresR2.push_back(Membre('b', j, 2));
    for (int l = 0; l < kM3; ++l) membresR3.push_back(Membre('c', l, 2));
    for (int k = 0; k < kMC; ++k) membresC.push_back(Membre('m', k, 2));
    for (int i = 0; i < NombreR1; ++i) {
      const std::string membreR1 = Membre('a', i, 5);
      for (int j = 0; j < kM2; ++j) {
        for (int l = 0; l < kM3; ++l) {
          for (int k = 0; k < kMC; ++k) {
            // As the record-list generator reads the query's rows: the drivers' texts of numbers.
            auto e = TzrEnregistrement::Creer(taille + 2, Liste.get(), Report, true);
            const double montant = static_cast<double>(Centimes(i, j, l, k)) / 100.0;
            const long long n = NombreMontants(i, j, l, k);
            e->AffecterValeur(0, membreR1);
            e->AffecterValeur(1, membresR2[static_cast<std::size_t>(j)]);
            e->AffecterValeur(2, membresR3[static_cast<std::size_t>(l)]);
            e->AffecterValeur(3, membresC[static_cast<std::size_t>(k)]);
            e->AffecterValeur(4, FloatToStr(montant, regional));
            e->AffecterValeur(5, FloatToStr(montant / static_cast<double>(n), regional));
            e->AffecterValeur(6, std::to_string(n));
            if (Distinct != nullptr) e->AffecterValeur(7, "0");
            e->AffecterValeur(taille, FloatToStr(montant, regional));
            e->AffecterValeur(taille + 1, std::to_string(n));
            Liste->Add(std::move(e));
          }
        }
      }
    }
  }
  ~JeuMontants() {
    Liste.reset();
    Report->Liberer();
  }

  // The distinct pairs as the engine's query of them gives them: the cell's members, then the key.
  std::function<bool(std::vector<std::string_view>&)> Paires() const {
    return [this, r = 0](std::vector<std::string_view>& aTextes) mutable {
      if (r >= Liste->Count()) return false;
      const TzrEnregistrement& e = *Liste->GetItem(r);
      const int k = r % kMC;
      const int l = (r / kMC) % kM3;
      const int j = (r / (kMC * kM3)) % kM2;
      const int i = r / (kMC * kM3 * kM2);
      for (int p = 0; p < 4; ++p) aTextes.push_back(e.GetValeur(p));
      aTextes.push_back(Cles[static_cast<std::size_t>(Cle(i, j, l, k))]);
      ++r;
      return true;
    };
  }
};

// Per grouping: the count of records, the sums of the summed, averaged, counted and distinct
// values, as the DuckDB script prints them.
void ImprimerGroupingsMontants(const TzrEnregistrementList& aSousTotaux, const TzrEnregistrementList& aDetail,
                               bool aIsDistinct) {
  struct Totaux {
    long long Nombre = 0;
    double Sommes = 0;
    double Moyennes = 0;
    double Comptes = 0;
    double Distincts = 0;
  };
  std::map<std::string, Totaux> groupings;
  const FormatSettings& regional = *FormatMachine();
  auto ajouter = [&](const TzrEnregistrement& e) {
    std::string cle;
    const char* noms[] = {"R1", "R2", "R3", "C"};
    for (int i = 0; i < 4; ++i) {
      if (e.GetValeur(i) != kValueAll) cle += std::string(cle.empty() ? "" : ",") + noms[i];
    }
    if (cle.empty()) cle = "()";
    Totaux& t = groupings[cle];
    ++t.Nombre;
    t.Sommes += TryStrToFloat(e.GetValeur(4), regional).value_or(0);
    t.Moyennes += TryStrToFloat(e.GetValeur(5), regional).value_or(0);
    t.Comptes += TryStrToFloat(e.GetValeur(6), regional).value_or(0);
    if (aIsDistinct) t.Distincts += TryStrToFloat(e.GetValeur(7), regional).value_or(0);
  };
  for (int i = 0; i < aDetail.Count(); ++i) ajouter(*aDetail.GetItem(i));
  for (int i = 0; i < aSousTotaux.Count(); ++i) ajouter(*aSousTotaux.GetItem(i));
  for (const auto& [cle, t] : groupings) {
    std::printf("%-12s count %9lld  sums %.2f  averages %.4f  counts %.0f", cle.c_str(), t.Nombre, t.Sommes,
                t.Moyennes, t.Comptes);
    if (aIsDistinct) std::printf("  distinct %.0f", t.Distincts);
    std::printf("\n");
  }
}

// With VANTELO_BENCH_CELLULES set, every cell of every grouping into that file, one line each:
// the members ("*" for all), then the sum, the average, the count and the distinct count, for
// bench/crosstab_duckdb.mjs --cellules to compare with its own cell by cell.
void EcrireCellules(const TzrEnregistrementList& aSousTotaux, const TzrEnregistrementList& aDetail, bool aIsDistinct) {
  const char* chemin = std::getenv("VANTELO_BENCH_CELLULES");
  if (chemin == nullptr || *chemin == '\0') return;
  std::FILE* fichier = std::fopen(chemin, "w");
  if (fichier == nullptr) return;
  auto ecrire = [&](const TzrEnregistrement& e) {
    for (int i = 0; i < 4; ++i) {
      const std::string membre = e.GetValeur(i) == kValueAll ? "*" : e.GetValeur(i).str();
      std::fprintf(fichier, "%s;", membre.c_str());
    }
    std::fprintf(fichier, "%s;%s;%s;%s\n", e.GetValeur(4).c_str(), e.GetValeur(5).c_str(), e.GetValeur(6).c_str(),
                 aIsDistinct ? e.GetValeur(7).c_str() : "");
  };
  for (int i = 0; i < aDetail.Count(); ++i) ecrire(*aDetail.GetItem(i));
  for (int i = 0; i < aSousTotaux.Count(); ++i) ecrire(*aSousTotaux.GetItem(i));
  std::fclose(fichier);
}

void BM_TableauCroiseMontants(benchmark::State& state, bool aIsDistinct) {
  static std::map<bool, JeuMontants*> jeux;
  JeuMontants*& jeu = jeux[aIsDistinct];
  if (jeu == nullptr) jeu = new JeuMontants(aIsDistinct);
  bool imprime = false;
  for (auto _ : state) {
    TzrMoteursReport moteurs(*jeu->Report, jeu->Selection);
    if (jeu->Distinct != nullptr) {
      // What the run does with the pairs' rows: names them, then writes each cell's count.
      std::vector<TzrChampReport*> cles = moteurs.Ligne().zrChampDimensionList();
      moteurs.Ligne().DonnerComptageDistinct(*jeu->Distinct, TzrComptageDistinct::DePaires(cles, jeu->Paires()));
      TzrComptageDistinct& comptage = *moteurs.Ligne().ComptageDistinct(*jeu->Distinct);
      const int place = jeu->Distinct->PlaceDansRequete;
      for (int i = 0; i < jeu->Liste->Count(); ++i) {
        TzrEnregistrement& cellule = *jeu->Liste->GetItem(i);
        cellule.AffecterValeur(place, std::to_string(comptage.CompterCellule(cellule)));
      }
    }
    std::unique_ptr<TzrTableauSimple> tableau = CreerTableauCroise(moteurs, *jeu->Liste);
    benchmark::DoNotOptimize(tableau.get());
    state.PauseTiming();
    if (!imprime) {
      ImprimerGroupingsMontants(moteurs.SousTotaux(), *jeu->Liste, aIsDistinct);
      EcrireCellules(moteurs.SousTotaux(), *jeu->Liste, aIsDistinct);
      std::printf("grid %d x %d\n", tableau->GetHauteur(true), tableau->GetLargeur(true));
      imprime = true;
    }
    tableau.reset();
    state.ResumeTiming();
  }
  CompterMemoire(state, jeu->Liste->Count());
}
BENCHMARK_CAPTURE(BM_TableauCroiseMontants, , false)->Name("BM_TableauCroiseMontants")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_TableauCroiseMontants, , true)->Name("BM_TableauCroiseDistinct")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
