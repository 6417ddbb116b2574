// Formatting of a written cross-tab on the in-memory workbook: two row fields of R1 (10) x R2
// (100) members, so 1,000 row members, one column field of 50 members, three indicators side by
// side, subtotals on R1 and on the column field, a total line and a total column. The grid is built
// once; each iteration formats it into a fresh workbook. The counters give the range calls made:
// the format calls stay the same whatever the number of members.
//
//   VANTELO_BENCH_R1=10 build/release/bench/bench_formater_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Editeur.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/Report.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/Formater.h"
#include "report/engine/TableauCroise.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

#include "bench/support/ChampsReport.h"

namespace {

using namespace vantelo;

// Read from the environment so that the row count can grow without a rebuild. Text that is not a
// number gives 0, hence no records at all.
int NombreR1() {
  const char* texte = std::getenv("VANTELO_BENCH_R1");
  return texte != nullptr ? std::atoi(texte) : 10;
}
constexpr int kR2 = 100;
constexpr int kC = 50;

// Pads with zeros so that sorting the texts also sorts the numbers: Membre('r', 7, 4) gives
// "r0007". The number must not have more digits than aLargeur, since the padding length is an
// unsigned subtraction.
std::string Membre(char aPrefixe, int aNumero, int aLargeur) {
  std::string texte = std::to_string(aNumero);
  return std::string(1, aPrefixe) + std::string(static_cast<std::size_t>(aLargeur) - texte.size(), '0') + texte;
}

// Holds everything the formatting needs, built once. The order of the members matters: the engines
// refer to the report and the selection, and the table is made from the engines and the list, so
// each is declared after what it depends on and would be destroyed before it.
struct Jeu {
  TzrReport* Report = nullptr;
  std::vector<TzrChampReport*> Selection;
  std::unique_ptr<TzrEnregistrementList> Liste;
  std::unique_ptr<TzrMoteursReport> Moteurs;
  std::unique_ptr<TzrTableauSimple> Tableau;

  Jeu() {
    // The spreadsheet type and the in-memory workbook are set up before the report is created.
    SetTypeTableur(tExcel);
    vantelo::testing::InstallerClasseurMemoire();
    Report = new TzrReport(nullptr);
    const auto champ = [this](const std::string& aNom, TFonctionType aFonction, TChampType aType) {
      return vantelo::testing::AjouterChamp(*Report, Selection, aNom, aFonction, aType);
    };
    TzrChampReport* r1 = champ("R1", fLigne, ftzrTexte);
    TzrChampReport* r2 = champ("R2", fLigne, ftzrTexte);
    TzrChampReport* c = champ("C", fColonne, ftzrTexte);
    std::vector<TzrChampReport*> indicateurs;
    for (const char* nom : {"I1", "I2", "I3"}) {
      TzrChampReport* i = champ(nom, fIndicateur, ftzrNumerique);
      i->SetAgregation(aSomme);
      indicateurs.push_back(i);
    }
    for (TzrChampReport* d : {r1, r2, c}) d->SetTri(tCroissant);
    r1->SetSousTotal(aSomme, true);
    c->SetSousTotal(aSomme, true);
    Report->SetTotalLigne(aSomme, true);
    Report->SetTotalColonne(aSomme, true);
    Report->IsAfficheLibelleIndicateur = true;
    // Each indicator turns on a different kind of formatting: a cell format for I1, a number mask
    // for I2, an alert above 500 for I3. One run thus goes through all three.
    indicateurs[0]->zrFormatCellule().IsActif = true;
    indicateurs[1]->SetzrMasque(std::make_unique<TzrMasque>("0.00", "0,00"));
    indicateurs[2]->Alerte1().IsActif = true;
    indicateurs[2]->Alerte1().Operateur = opaSuperieurA;
    indicateurs[2]->Alerte1().Valeur1 = "500";
    // These positions must agree with the indexes given to AffecterValeur below: 0 to 2 for R1, R2
    // and C, then 3 to 5 for the indicators.
    for (std::size_t i = 0; i < Selection.size(); ++i) Selection[i]->PlaceDansRequete = static_cast<int>(i);
    Liste = std::make_unique<TzrEnregistrementList>(Selection);
    // One record for each combination of members, so 10 * 100 * 50 = 50,000 by default, and a
    // detail cell sums a single record.
    for (int i = 0; i < NombreR1(); ++i) {
      for (int j = 0; j < kR2; ++j) {
        for (int k = 0; k < kC; ++k) {
          auto e = std::make_unique<TzrEnregistrement>(6, Liste.get(), Report, true);
          e->AffecterValeur(0, Membre('r', i, 4));
          e->AffecterValeur(1, Membre('s', j, 3));
          e->AffecterValeur(2, Membre('c', k, 2));
          // Spreads the values over 0 to 999, so the alert at 500 is met by some cells and not by
          // others. With i = 1, j = 2, k = 3 and v = 2, the value is 7 + 26 + 51 + 2 = 86.
          for (int v = 0; v < 3; ++v) e->AffecterValeur(3 + v, std::to_string((i * 7 + j * 13 + k * 17 + v) % 1000));
          Liste->Add(std::move(e));
        }
      }
    }
    Moteurs = std::make_unique<TzrMoteursReport>(*Report, Selection);
    Tableau = CreerTableauCroise(*Moteurs, *Liste);
  }
};

void BM_FormaterTableauCroise(benchmark::State& state) {
  // Built at the first call and kept until the process ends, so repeated calls by the benchmark
  // library reuse the same grid.
  static Jeu* jeu = new Jeu();
  MemorySpreadsheetApplication& application = MemorySpreadsheetApplication::Instance();
  std::uint64_t formats = 0;
  std::uint64_t selections = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Resetting the application and opening a workbook are done with the clock stopped; only the
    // formatting call is timed.
    application.Reset();
    auto tableur = vantelo::testing::OuvrirClasseurMemoire("Bench.xlsx", {"Feuil1"}).second;
    state.ResumeTiming();
    FormaterTableauCroise(tableur.get(), *jeu->Tableau, 2, 2, true, true);
    state.PauseTiming();
    // Assigned rather than added up: the counters describe the last iteration, not the sum of all
    // of them.
    formats = application.CallCount(RangeCall::AffecterFormatALaRange);
    selections = application.CallCount(RangeCall::SelectionnerRange);
    // The workbook is released with the clock still stopped, before the next iteration resets the
    // application that holds it.
    tableur.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = jeu->Tableau->GetHauteur(true);
  state.counters["columns"] = jeu->Tableau->GetLargeur(true);
  state.counters["format_calls"] = static_cast<double>(formats);
  state.counters["select_calls"] = static_cast<double>(selections);
}
BENCHMARK(BM_FormaterTableauCroise)->Unit(benchmark::kMillisecond);

}  // namespace
