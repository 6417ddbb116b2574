// Every report of a 30-report web reporting computed through the web spreadsheet (driver bound to
// the report's page, drop-down value read from the reporting, result built and its merged label
// runs collected) beside the same runs through the in-memory workbook (drop-down value read from
// a named cell, result built). Each report is a cross-tab of the quantities by category and
// product, filtered on the drop-down's category, over a SQLite file of 20,000 order lines.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "core/Editeur.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/CreerReport.h"
#include "report/engine/ZonesReport.h"
#include "web/ProjetWeb.h"
#include "web/TableurWeb.h"

namespace {

using namespace vantelo;
namespace fs = std::filesystem;

// Each category has 200 / 10 = 20 products, and each product 20000 / 200 = 100 order lines.
constexpr int kReports = 30;
constexpr int kProduits = 200;
constexpr int kCategories = 10;
constexpr int kLignes = 20000;

// Holds what both routes share: one database, one project with its reports, and an in-memory
// workbook carrying the same drop-down value as the web page. The reports are plain pointers to
// objects of the project.
struct Banc {
  fs::path racine;
  std::unique_ptr<TzrProjetWeb> projet;
  std::vector<TzrReport*> reports;
  std::shared_ptr<MemoryWorkbook> classeur;

  Banc() {
    racine = fs::temp_directory_path() / ("web_route_bench_" + std::to_string(::getpid()));
    fs::create_directories(racine);
    // The settings paths are set before the project is made and lead into this run's own folder.
    // The final 1 replaces a value already in the environment.
    setenv("VANTELO_SETTINGS_USER", (racine / "reglages" / "user").c_str(), 1);
    setenv("VANTELO_SETTINGS_MACHINE", (racine / "reglages" / "machine").c_str(), 1);
    setenv("VANTELO_SETTINGS_USERS", (racine / "reglages" / "users").c_str(), 1);
    SetProduitType(pBuilder);
    // Registers the web classes under tWeb. BM_ReportsParLeTableurWeb depends on this when it
    // casts what CreerTableur returns to TzrTableurWeb.
    DefinirClassesTableur(tWeb, std::make_shared<TzrTableurWebClass>(), std::make_shared<TzrRangeWebClass>(),
                          std::make_shared<TzrMasqueWebClass>());
    const std::string base = (racine / "ventes.db").string();
    // The file is filled and its session closed before the project's connection is pointed at it.
    CreerBase(base);

    projet = std::make_unique<TzrProjetWeb>(nullptr, nullptr, nullptr, "Banc", racine.string() + "/Banc/");
    projet->SetzrUtilisateur(projet->AjouterAdmin());
    auto* connexion = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Demonstration", "SQLite", "");
    projet->zrConnSourceList().Add(connexion);
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut("SQLite", "", false, syntaxe);
    connexion->SetSyntaxeSQL(syntaxe);
    connexion->IsUniDAC = true;
    StringList parametres;
    parametres.SetValue("Database", base);
    parametres.SetValue("FetchRows", "1000");
    connexion->SetParametreCommaText(parametres.CommaText());
    // Comes after the dialect, the layer flag and the parameters, so that the connection is set up
    // again with them.
    connexion->ReInitialiserConnection(false, true);
    auto* modele = new TzrModele(connexion, &connexion->zrModeleList(), "Ventes");
    connexion->zrModeleList().Add(modele);
    modele->SetIsChargement(false);
    auto* dossier = new TzrDossierDiffuse(projet.get(), "Commercial");
    dossier->SetList(projet->zrDossierDiffuseList());
    projet->zrDossierDiffuseList()->Add(dossier);
    dossier->AjouterModele(modele, true);

    auto table = [&](const std::string& aNom, const std::string& aAlias) {
      auto* t = new TzrTable(modele, modele->zrTableList(), aNom);
      t->SetAlias(aAlias);
      modele->zrTableList()->Add(t);
      return t;
    };
    auto colonne = [](TzrTable* aTable, const std::string& aNom, TChampType aType) {
      auto* c = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 60 : 0);
      aTable->zrChampList().Add(c);
      return c;
    };
    auto champBI = [&](TzrChamp* aColonne) {
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), aColonne, nullptr);
      modele->zrChampBIList().Add(bi);
      return bi;
    };
    TzrTable* produits = table("PRODUCTS", "P");
    TzrTable* lignes = table("ORDER_LINES", "L");
    // The two PRODUCT_ID columns get no model field: they serve the join below and are not shown
    // in a report.
    TzrChamp* produitId = colonne(produits, "PRODUCT_ID", ftzrNumerique);
    TzrChampBI* biNom = champBI(colonne(produits, "PRODUCT_NAME", ftzrTexte));
    TzrChampBI* biCategorie = champBI(colonne(produits, "CATEGORY", ftzrTexte));
    TzrChamp* ligneProduit = colonne(lignes, "PRODUCT_ID", ftzrNumerique);
    TzrChampBI* biQuantite = champBI(colonne(lignes, "QUANTITY", ftzrNumerique));
    biQuantite->SetAgregation(aSomme);
    auto* jointure = new TzrJointure(modele, produitId, ligneProduit, nullptr, nullptr, tjSimple, oEgal, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);

    // Made on the heap and added to the project, because the benchmarks use its reports for as
    // long as Banc lives.
    auto* reporting = new TzrReporting(projet.get(), &projet->zrReportingList(), "Tableau de bord");
    projet->zrReportingList().Add(reporting);
    auto* page = new TzrPage(reporting, &reporting->zrPageList(), "Accueil");
    reporting->zrPageList().Add(page);
    auto placer = [&](const std::string& aNom, TReportType aType, int aLigne) {
      auto* report = new TzrReport(projet.get());
      report->SetNom(aNom);
      report->SetEtatType(aType);
      report->zrDossierDiffuse = dossier;
      report->SetzrModele(modele);
      report->PositionLigne = aLigne;
      report->PositionColonne = 1;
      report->SetList(&page->zrReportList());
      page->zrReportList().Add(report);
      return report;
    };
    // The name "Categorie" ties three places together: this drop-down, the Liste1 of each filter
    // and the name defined in the workbook. Rename one and the filters lose their value on one of
    // the routes.
    placer("Categorie", etComboBox, 1)->ValeurSelectionned.Add("C3");
    for (int i = 0; i < kReports; ++i) {
      // Row 1 holds the drop-down, so the tables take rows 2 to 31.
      TzrReport* report = placer("Ventes" + std::to_string(i), etTableau, i + 2);
      // The order matters: category comes first, so its label spans the product rows and gives the
      // merged run that the web benchmark counts.
      for (TzrChampBI* bi : {biCategorie, biNom}) {
        TzrChampReportList& liste = report->GetChampReportList(fLigne);
        auto* champ = new TzrChampReport(report, &liste, bi);
        champ->Fonction = fLigne;
        champ->SetTri(tCroissant);
        liste.Add(champ);
      }
      TzrChampReportList& indicateurs = report->GetChampReportList(fIndicateur);
      auto* quantite = new TzrChampReport(report, &indicateurs, biQuantite);
      quantite->Fonction = fIndicateur;
      quantite->SetAgregation(aSomme);
      indicateurs.Add(quantite);
      auto* filtre = new TzrFiltreReport(report);
      report->GetzrFiltreWhere()->AjouterEnfant(filtre);
      // The filter compares the category with the value of a named list, not with a constant;
      // RecupererValeur reads that value before each report is built.
      filtre->SetChoix(cListe);
      filtre->SetzrChamp(biCategorie);
      filtre->SetOperateur(opEgal);
      filtre->Liste1 = "Categorie";
      reports.push_back(report);
    }

    // The in-memory workbook: the drop-down's value in a cell named after it.
    MemorySpreadsheetApplication::Instance().Reset();
    classeur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Banc.xlsx", {"Feuil1"});
    // Row 2, column 1 is the one cell of the rectangle named below. It holds the same "C3" as the
    // drop-down, so both routes filter on the same 20 products.
    classeur->SheetAt(0)->WriteInput(2, 1, "C3");
    classeur->DefineName("Categorie", classeur->SheetAt(0), TRectangleCellules{2, 1, 2, 1});
  }
  static void CreerBase(const std::string& aFichier) {
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::SQLite;
    spec.database = aFichier;
    std::unique_ptr<backends::Session> session = backends::OpenSession(spec);
    session->Execute("CREATE TABLE PRODUCTS (PRODUCT_ID INTEGER, PRODUCT_NAME VARCHAR(60), CATEGORY VARCHAR(40))");
    session->Execute("CREATE TABLE ORDER_LINES (PRODUCT_ID INTEGER, QUANTITY INTEGER)");
    // One transaction covers the 20,200 inserts; without it SQLite would commit each of them
    // separately, which is far slower.
    session->StartTransaction();
    auto produit = session->Prepare("INSERT INTO PRODUCTS VALUES (?, ?, ?)");
    for (int p = 0; p < kProduits; ++p) {
      produit->Execute(std::vector<backends::Value>{p, "Produit " + std::to_string(p), "C" + std::to_string(p % kCategories)});
    }
    auto ligne = session->Prepare("INSERT INTO ORDER_LINES VALUES (?, ?)");
    for (int l = 0; l < kLignes; ++l) {
      ligne->Execute(std::vector<backends::Value>{(l * 7919) % kProduits, 1 + l % 13});
    }
    session->Commit();
  }
  ~Banc() {
    // The pointers are dropped before the project that holds their reports, and the folder is
    // deleted last, once the project no longer uses the database in it.
    reports.clear();
    projet.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    std::error_code ec;
    fs::remove_all(racine, ec);
  }
};

// Built once, at the first call, which both benchmarks make before their timing loop.
Banc& LeBanc() {
  static Banc banc;
  return banc;
}

void BM_ReportsParLeTableurWeb(benchmark::State& state) {
  Banc& banc = LeBanc();
  std::size_t fusions = 0;
  for (auto _ : state) {
    fusions = 0;
    for (TzrReport* report : banc.reports) {
      std::unique_ptr<TzrTableur> pilote = CreerTableur(report);
      // A cast to a reference throws std::bad_cast if another class was registered, instead of
      // giving a null pointer.
      auto& tableur = dynamic_cast<TzrTableurWeb&>(*pilote);
      tableur.SeConnecter(false, false, "", 0);
      // Needs the connected driver, and has to come before the report is built, as the filter
      // takes its value from here.
      RecupererValeur(*report, tableur);
      TzrResultatReport resultat = CreerReportWeb(*report, tableur);
      tableur.SeDeconnecter();
      for (const auto& tableau : resultat.Tableaux) fusions += tableau->zrFusionList()->Count();
      benchmark::DoNotOptimize(resultat);
    }
  }
  // The filter keeps one category, so each table has 20 product rows under a single category
  // label, which is one merged run: 30 for 30 reports. fusions restarts at each iteration, so the
  // last one is checked.
  if (fusions != kReports) state.SkipWithError("one merged category run per report expected");
  state.SetItemsProcessed(state.iterations() * kReports);
}
BENCHMARK(BM_ReportsParLeTableurWeb)->Unit(benchmark::kMillisecond);

void BM_ReportsParLeClasseurMemoire(benchmark::State& state) {
  Banc& banc = LeBanc();
  const MemorySpreadsheetClass classe;
  std::size_t lignes = 0;
  for (auto _ : state) {
    lignes = 0;
    for (TzrReport* report : banc.reports) {
      // Created straight from the in-memory class, since CreerTableur would give the web driver
      // registered by Banc.
      std::unique_ptr<TzrTableur> pilote = classe.Creer(report);
      // The name has to be that of the workbook Banc created, where the named cell is looked up.
      pilote->SeConnecter(false, false, "Banc.xlsx", 0);
      RecupererValeur(*report, *pilote);
      // CreerReport is not given the driver, so the drop-down's value must already have been read
      // by the call above.
      TzrResultatReport resultat = CreerReport(*report, false);
      pilote->SeDeconnecter();
      for (const auto& tableau : resultat.Tableaux) lignes += static_cast<std::size_t>(tableau->GetHauteur(true));
      benchmark::DoNotOptimize(resultat);
    }
  }
  // A looser check than the web route's: it fails when the last iteration's tables had no height
  // at all.
  if (lignes == 0) state.SkipWithError("no rows");
  state.SetItemsProcessed(state.iterations() * kReports);
}
BENCHMARK(BM_ReportsParLeClasseurMemoire)->Unit(benchmark::kMillisecond);

}  // namespace
