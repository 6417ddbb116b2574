// The bulk refresh of 200 small reports on 20 sheets of the in-memory workbook (a listing of the
// demonstration database's quantity by category, four rows), against 200 separate runs
// of Executer of an already loaded report at the same anchors. The bulk refresh re-reads each
// report from its anchor's definition before running it.
//
//   ASAN_OPTIONS=detect_leaks=0 build/test/bench/bench_bulk_refresh_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/BaseBench.h"
#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Component.h"
#include "core/Editeur.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "report/definition/ChampReport.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/MAJReport.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace {

using namespace vantelo;

// Times two ways of refreshing the same 200 report placements in one in-memory workbook. A single
// Jeu, built on first use, holds the project, model, report and workbook, and both benchmarks work
// on it. Its constructor describes two joined tables, defines a two-column listing over them and
// runs that listing once at each anchor, recording sheet and cell. One benchmark then walks the
// recorded anchors with the loaded report; the other hands the sheet names and the project to the
// bulk refresh. The anchors must therefore be laid down before either timed loop starts.
constexpr int kFeuilles = 20;
constexpr int kReportsParFeuille = 10;

// The project the reports are read into: one folder holding the demonstration model.
class Projet : public TzrComponent, public IProjetServices, public IProjetReport {
 public:
  Projet() : TzrComponent(nullptr) {}
  // The body runs while Dossiers is still alive; the member itself is destroyed only afterwards.
  ~Projet() override { Dossiers.Vider(false); }
  std::string CheminKernfold() const override { return "/tmp/"; }
  bool GetIsSVN() const override { return false; }
  bool SVNAdd(const std::string&) override { return false; }
  bool SVNDelete(const std::string&) override { return false; }
  bool IsSupprimerDansCorbeille() const override { return false; }
  bool GetIsUnicodePropriete() override { return true; }
  void EnvoyerMessageServer(const std::string&) override {}
  TzrConnexion* zrConnDW() const override { return nullptr; }
  const IUtilisateur* zrUtilisateur() const override { return nullptr; }
  bool GetIsLangueActif() const override { return false; }
  const TzrLangueList* zrLangueList() const override { return nullptr; }
  TzrLangue* GetLangueUtilisateur() const override { return nullptr; }
  std::string NomUtilisateur() const override { return "Paul"; }
  // Returns an engaged optional around an empty vector, which a caller can tell apart from
  // std::nullopt.
  std::optional<std::vector<const TzrChamp*>> ChampsInterdits(const TzrModele*,
                                                              const TzrDossierDiffuse*) const override {
    return std::vector<const TzrChamp*>{};
  }
  std::string NomDossier(const TzrDossierDiffuse* aDossier) const override { return aDossier->GetNom(); }
  const ProjetLibelles* Libelles() const override { return nullptr; }
  const TzrDossierDiffuseList* zrDossierDiffuseList() const override { return &Dossiers; }
  // The only member of this project through which the model can be reached, since zrConnDW returns
  // null. The constructor of Jeu fills it.
  TzrDossierDiffuseList Dossiers;
};

// Member order matters at destruction: projet is declared first, so it goes last, after the
// workbook pointer and the anchor list.
struct Jeu {
  Projet projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
  TzrReport* report = nullptr;
  std::unique_ptr<TzrTableur> tableur;
  std::vector<std::pair<std::string, std::string>> ancres;

  // Creates a column and adds it to its table's list. Text columns get length 40, others 0:
  // CATEGORY gets 40, QUANTITY gets 0.
  TzrChamp* Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType) {
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 40 : 0);
    aTable->zrChampList().Add(champ);
    return champ;
  }
  // Uses the modele member, so it can be called only once the constructor has set it.
  TzrTable* Table(const std::string& aNom, const std::string& aAlias) {
    auto* table = new TzrTable(modele, modele->zrTableList(), aNom);
    table->SetAlias(aAlias);
    modele->zrTableList()->Add(table);
    return table;
  }

  Jeu() {
    vantelo::testing::PreparerDossiersDemonstration(vantelo::testing::DossierBench());
    SetTypeTableur(tExcel);
    SetProduitType(pBuilder);
    connexion = new TzrConnexion(nullptr, nullptr, "Demonstration", "Firebird", "");
    connexion->InitialiserDemonstration("Demonstration");
    modele = new TzrModele(connexion, &connexion->zrModeleList(), "Ventes");
    connexion->zrModeleList().Add(modele);
    modele->SetIsChargement(false);
    TzrTable* produits = Table("PRODUCTS", "P");
    TzrTable* lignes = Table("ORDER_LINES", "L");
    TzrChamp* produitId = Colonne(produits, "PRODUCT_ID", ftzrNumerique);
    TzrChamp* categorie = Colonne(produits, "CATEGORY", ftzrTexte);
    TzrChamp* ligneProduit = Colonne(lignes, "PRODUCT_ID", ftzrNumerique);
    TzrChamp* quantite = Colonne(lignes, "QUANTITY", ftzrNumerique);
    // Links the two PRODUCT_ID columns by equality, which lets quantities from ORDER_LINES be
    // totalled by a category held in PRODUCTS.
    auto* jointure = new TzrJointure(modele, produitId, ligneProduit, nullptr, nullptr, tjSimple, oEgal, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);
    TzrChampBIList& champs = modele->zrChampBIList();
    auto* biCategorie = new TzrChampBI(modele, &champs, categorie, nullptr);
    champs.Add(biCategorie);
    auto* biQuantite = new TzrChampBI(modele, &champs, quantite, nullptr);
    champs.Add(biQuantite);
    biQuantite->SetAgregation(aSomme);
    auto* commercial = new TzrDossierDiffuse(nullptr, "Commercial");
    // The model is now in the connection's list and in this folder's list. The folder matters to
    // the bulk refresh, which is given the project and not the report object.
    commercial->zrModeleList().Add(modele);
    projet.Dossiers.Add(commercial);

    report = new TzrReport(&projet);
    report->SetzrModele(modele);
    report->zrDossierDiffuse = commercial;
    report->SetEtatType(etListing);
    // Adds the category first, sorted ascending and not aggregated, then the quantity, summed and
    // unsorted.
    for (TzrChampBI* bi : {biCategorie, biQuantite}) {
      TzrChampReportList& liste = report->zrChampListingList();
      auto* champ = new TzrChampReport(report, &liste, bi);
      champ->Fonction = fListing;
      champ->SetAgregation(bi == biQuantite ? aSomme : aAucune);
      champ->SetTri(bi == biCategorie ? tCroissant : tAucun);
      liste.Add(champ);
    }

    vantelo::testing::InstallerClasseurMemoire();
    std::vector<std::string> noms;
    // Gives F1 to F20. BM_MAJReportList rebuilds the same names, so the two loops must stay in
    // step.
    for (int f = 1; f <= kFeuilles; ++f) noms.push_back("F" + std::to_string(f));
    tableur = vantelo::testing::OuvrirClasseurMemoire("Bulk.xlsx", noms).second;
    for (const std::string& nom : noms) {
      for (int r = 0; r < kReportsParFeuille; ++r) {
        // Anchors are seven rows apart: r = 0 gives B2, r = 1 gives B9 and r = 9 gives B65. A
        // listing that grew to fill the seven rows would run into the next one.
        const std::string cellule = "B" + std::to_string(2 + 7 * r);
        tableur->SelectionnerFeuille(nom, false);
        tableur->SelectionnerCellule(cellule);
        // No range is passed here, so the sheet and cell must be selected just before each run.
        Executer(*report, *tableur, nullptr, false, false);
        ancres.emplace_back(nom, cellule);
      }
    }
    tableur->Defiger();
  }
  // The workbook is released before the report, and the shared in-memory application is reset
  // last, once this fixture no longer holds a workbook.
  ~Jeu() {
    tableur.reset();
    report->Liberer();
    MemorySpreadsheetApplication::Instance().Reset();
  }
};

// The function-local static is built by whichever benchmark calls first. Both call it ahead of
// their timed loop, so the 200 initial runs are not measured.
Jeu& LeJeu() {
  static Jeu jeu;
  return jeu;
}

void BM_ExecuterSepares(benchmark::State& state) {
  Jeu& jeu = LeJeu();
  for (auto _ : state) {
    for (const auto& [feuille, cellule] : jeu.ancres) {
      std::unique_ptr<TzrFeuille> f = jeu.tableur->GetFeuille(feuille);
      jeu.tableur->SelectionnerFeuille(f.get());
      std::unique_ptr<TzrRange> ancre = f->GetRange(cellule);
      // Passes the anchor range explicitly and reuses the one loaded report, so no definition is
      // read back from the sheet by this loop. The sheet f is declared before ancre and so
      // outlives it.
      Executer(*jeu.report, *jeu.tableur, ancre.get(), true, false);
    }
    jeu.tableur->Defiger();
  }
  // Counts 20 × 10 = 200 reports per iteration, as the other benchmark does, so the two item rates
  // compare directly.
  state.SetItemsProcessed(state.iterations() * kFeuilles * kReportsParFeuille);
}

void BM_MAJReportList(benchmark::State& state) {
  Jeu& jeu = LeJeu();
  // The sheet list is filled outside the timed loop; only the refresh and the Defiger call after
  // it are measured.
  ListeDelimitee liste = InitialiserListeAdresse();
  for (int f = 1; f <= kFeuilles; ++f) liste.Add("F" + std::to_string(f));
  for (auto _ : state) {
    ClassMAJReportList(*jeu.tableur, &jeu.projet, liste, false, {});
    jeu.tableur->Defiger();
  }
  state.SetItemsProcessed(state.iterations() * kFeuilles * kReportsParFeuille);
}

// One fixed iteration is one pass over all 200 reports. Both benchmarks share the workbook, so the
// second starts from the state the first left.
BENCHMARK(BM_ExecuterSepares)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MAJReportList)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
