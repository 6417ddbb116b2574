// The report searches of the office driver against the in-memory workbook on the same workbook:
// the anchors of 20 sheets of 200 report comments each, and a zone of 10,000 cells read as one
// comma text. Each office call is a round trip, so what counts is how many calls a search makes:
// one walk over each sheet's comments, one block read per zone.

#include <benchmark/benchmark.h>

#include "core/StringList.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo {
namespace {

constexpr int kFeuilles = 20;
constexpr int kCommentaires = 200;
constexpr int kCoteZone = 100;  // 100 × 100 cells

std::vector<std::string> NomsFeuilles() {
  std::vector<std::string> noms;
  for (int i = 1; i <= kFeuilles; ++i) noms.push_back("Feuil" + std::to_string(i));
  return noms;
}

// One report per comment, in a grid of anchors 5 rows and 3 columns apart.
std::string Definition(int aIndex) {
  return "Vantelo5.9.0.0\nEtatType:etTableau\nDossier:Ventes\nModele:Projet/Ventes/M" + std::to_string(aIndex) +
         "\nLargeur:2\nHauteur:3\nLargeurLigne:0\nHauteurColonne:0\nCountFiltreRupture:0\n";
}
std::pair<int, int> Ancre(int aIndex) { return {2 + 5 * (aIndex / 20), 2 + 3 * (aIndex % 20)}; }

// The same workbook in either program: the anchors, then the zone "Valeurs" on the first sheet.
template <typename PoserCommentaire>
void Remplir(TzrTableur& aTableur, PoserCommentaire aPoser) {
  for (const auto& feuille : NomsFeuilles()) {
    for (int i = 0; i < kCommentaires; ++i) {
      auto [ligne, colonne] = Ancre(i);
      aPoser(feuille, ligne, colonne, Definition(i));
    }
  }
  aTableur.SelectionnerFeuille("Feuil1", false);
  auto zone = CreerRange();
  zone->SelectionnerRange(&aTableur, 300, 1, kCoteZone, kCoteZone, true);
  zone->AffecterFormule("12.5", false);
  aTableur.CreerZone(zone.get(), "Valeurs");
}

struct BancOffice {
  BancOffice() {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    Tableur = std::make_unique<TzrTableurXL>(nullptr);
    Tableur->CreerNouveauClasseur("Feuil1");
    for (int i = 2; i <= kFeuilles; ++i) Tableur->CreerNouvelleFeuille("Feuil" + std::to_string(i));
    Remplir(*Tableur, [&](const std::string& aFeuille, int aLigne, int aColonne, const std::string& aTexte) {
      auto feuille = Tableur->GetFeuille(aFeuille);
      PoserCommentaire(dynamic_cast<TzrFeuilleXL&>(*feuille).FeuilleXL(), aLigne, aColonne, aTexte);
    });
  }
  ~BancOffice() {
    try {
      Tableur->FermerFichier(false, false);
    } catch (const std::exception&) {}
  }
  std::unique_ptr<TzrTableurXL> Tableur;
};

struct BancMemoire {
  BancMemoire() {
    testing::InstallerClasseurMemoire();
    auto [classeur, tableur] = testing::OuvrirClasseurMemoire("Ancres", NomsFeuilles());
    Classeur = classeur;
    Tableur = std::move(tableur);
    Remplir(*Tableur, [&](const std::string& aFeuille, int aLigne, int aColonne, const std::string& aTexte) {
      Classeur->Sheet(aFeuille)->SetComment(aLigne, aColonne, aTexte);
    });
  }
  std::shared_ptr<MemoryWorkbook> Classeur;
  std::unique_ptr<TzrTableur> Tableur;
};

template <typename Banc>
void BM_Ancres(benchmark::State& state) {
  Banc banc;
  for (auto _ : state) {
    StringList liste;
    banc.Tableur->GetAdresseReportDUnClasseur(liste, false);
    if (liste.Count() != kFeuilles) state.SkipWithError("anchors missing");
  }
  state.SetItemsProcessed(state.iterations() * kFeuilles * kCommentaires);
}
BENCHMARK(BM_Ancres<BancOffice>)->Name("BM_AncresOffice")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Ancres<BancMemoire>)
    ->Name("BM_AncresMemoire")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

template <typename Banc>
void BM_Zone(benchmark::State& state) {
  Banc banc;
  for (auto _ : state) {
    const std::string valeurs =
        banc.Tableur->GetValeurZone("Valeurs", nullptr, true, TCalculType{}, false, false, false);
    if (valeurs.size() < kCoteZone * kCoteZone) state.SkipWithError("zone values missing");
  }
  state.SetItemsProcessed(state.iterations() * kCoteZone * kCoteZone);
}
BENCHMARK(BM_Zone<BancOffice>)->Name("BM_ZoneOffice")->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Zone<BancMemoire>)->Name("BM_ZoneMemoire")->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace vantelo
