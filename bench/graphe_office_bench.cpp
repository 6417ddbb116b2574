// Report charts in the office driver: refreshing a sheet of 20 cross-tabs of 50 x 20 values, each
// with its chart found again by name and pointed at the new values once, against the same refresh
// without charts.

#include <benchmark/benchmark.h>

#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/tests/support/ProjetFactice.h"

namespace vantelo {
namespace {

constexpr int kTables = 20;
constexpr int kLignes = 50;
constexpr int kColonnes = 20;
// One table every 55 rows: label row, 50 rows of values, a gap.
int LigneAncre(int aTable) { return 2 + aTable * 55; }

struct Banc {
  explicit Banc(bool aIsAvecGraphes) : Report(&Projet) {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    Tableur = std::make_unique<TzrTableurXL>(nullptr);
    Tableur->CreerNouveauClasseur("Feuil1");
    Report.SetEtatType(etTableau);
    for (int t = 0; t < kTables; ++t) {
      const int ligne = LigneAncre(t);
      Remplir(ligne - 1, 2, 1, kColonnes, "=\"C\"&COLUMN()");
      Remplir(ligne, 1, kLignes, 1, "=\"L\"&ROW()");
      Remplir(ligne, 2, kLignes, kColonnes, "=ROW()+COLUMN()");
      OfficeProcess::Instance().Appel("banc", [&] {
        PoserCommentaire(Feuille(), ligne, 2,
                         "Vantelo\nEtatType:etTableau\nLargeur:" + std::to_string(kColonnes + 1) +
                             "\nHauteur:" + std::to_string(kLignes + 1) +
                             "\nLargeurLigne:1\nHauteurColonne:1\nDossier:Commercial\nModele:Demonstration/Ventes");
      });
      if (aIsAvecGraphes) Tableur->Graphe(&Report, false, Ancre(t).get(), false);
    }
  }
  ~Banc() {
    try {
      Tableur->FermerFichier(false, false);
    } catch (const std::exception&) {
    }
  }
  css::uno::Reference<css::sheet::XSpreadsheet> Feuille() {
    Tableur->SelectionnerFeuille("Feuil1", false);
    return Tableur->Worksheet();
  }
  std::unique_ptr<TzrRange> Ancre(int aTable) { return Tableur->GetFeuille("Feuil1")->GetRange(AdresseCellule(LigneAncre(aTable), 2)); }
  void Remplir(int aLigne, int aColonne, int aHauteur, int aLargeur, const std::string& aFormule) {
    TzrRangeXL range;
    range.SelectionnerRange(Tableur.get(), aLigne, aColonne, aHauteur, aLargeur, true);
    range.AffecterFormule(aFormule, false);
  }
  // New values in every table, then, with charts, every chart found by its name and re-pointed.
  void Rafraichir(bool aIsAvecGraphes, int aPassage) {
    for (int t = 0; t < kTables; ++t) {
      const int ligne = LigneAncre(t);
      Remplir(ligne, 2, kLignes, kColonnes, "=ROW()+COLUMN()+" + std::to_string(aPassage));
      if (!aIsAvecGraphes) continue;
      Report.NomGraphe = OfficeProcess::Instance().Appel(
          "banc", [&] { return LireNomGrapheCommentaire(LireCommentaire(Feuille(), ligne, 2)); });
      Tableur->Graphe(&Report, true, Ancre(t).get(), false);
    }
  }
  // The stored definitions load against the project's folder and model.
  testing::ProjetFactice Projet{"Banc"};
  std::unique_ptr<TzrTableurXL> Tableur;
  TzrReport Report;
};

void BM_RafraichirTableaux(benchmark::State& state) {
  const bool avecGraphes = state.range(0) != 0;
  Banc banc(avecGraphes);
  int passage = 0;
  for (auto _ : state) banc.Rafraichir(avecGraphes, ++passage);
  state.SetItemsProcessed(state.iterations() * kTables);
}
BENCHMARK(BM_RafraichirTableaux)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace vantelo
