// Web reportings: loading 200 reportings of 5 pages holding 6 reports each (the reports of the
// demonstration model: tables, a listing, a zone and a combo box) beside what the load cannot
// avoid, pugixml parsing the same files plus the report reader on the same definitions; and the
// 12-column adaptation and the placement of a report on pages of growing size.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "connectivity/Connexion.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "project/Utilisateur.h"
#include "report/definition/ChampReport.h"
#include "web/ProjetWeb.h"

namespace {

using namespace vantelo;
namespace fs = std::filesystem;

// 200 files of 5 pages with 6 reports each make 6,000 report definitions.
constexpr int kReportings = 200;
constexpr int kPages = 5;
constexpr int kReports = 6;

// Builds a project with one model, saves the reportings to disk and reads their definitions back,
// so that the benchmarks work on files the project itself wrote.
struct Banc {
  fs::path racine;
  std::unique_ptr<TzrProjetWeb> projet;
  std::vector<std::string> fichiers;
  std::vector<std::string> definitions;  // every report definition of every file, in order

  Banc() {
    // The process id keeps two runs at the same time out of each other's files.
    racine = fs::temp_directory_path() / ("web_bench_" + std::to_string(::getpid()));
    projet = std::make_unique<TzrProjetWeb>(nullptr, nullptr, nullptr, "Banc", racine.string() + "/");
    // The project gives the path, so it has to exist before the folder, and the folder before the
    // first Sauver.
    fs::create_directories(projet->CheminReporting());
    TzrUtilisateur* admin = projet->AjouterAdmin();
    projet->SetzrUtilisateur(admin);
    for (int i = 0; i < 50; ++i) projet->CreerUtilisateur(false, "U" + std::to_string(i), "", "", impCSV, admin);
    // Here and below, the constructor is given the list, yet the object still has to be added to
    // it by hand.
    auto* connexion = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Demonstration", "SQLite", "");
    projet->zrConnSourceList().Add(connexion);
    auto* modele = new TzrModele(connexion, &ModeleListDe(*connexion), "Ventes");
    ModeleListDe(*connexion).Add(modele);
    modele->SetIsChargement(false);
    auto* table = new TzrTable(modele, modele->zrTableList(), "PRODUCTS");
    table->SetAlias("P");
    modele->zrTableList()->Add(table);
    // Filled in the order of the names: 0 CATEGORY, 1 REGION, 2 PRODUCT_NAME, 3 PRICE. The fields
    // placed in the reports are picked by these indexes.
    std::vector<TzrChampBI*> champs;
    for (const char* nom : {"CATEGORY", "REGION", "PRODUCT_NAME", "PRICE"}) {
      const TChampType type = std::string(nom) == "PRICE" ? ftzrNumerique : ftzrTexte;
      auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, type, type == ftzrTexte ? 40 : 0);
      table->zrChampList().Add(colonne);
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
      modele->zrChampBIList().Add(bi);
      champs.push_back(bi);
    }
    auto* dossier = new TzrDossierDiffuse(projet.get(), "Commercial");
    dossier->SetList(projet->zrDossierDiffuseList());
    projet->zrDossierDiffuseList()->Add(dossier);
    dossier->AjouterModele(modele, true);

    // k picks the type, the row and the name of a report, so this list must keep one entry for
    // each of the kReports rows.
    const TReportType types[kReports] = {etTableau, etTableau, etListing, etZoneLibre, etComboBox, etCellule};
    for (int r = 0; r < kReportings; ++r) {
      // Lives for one round: it is saved, then destroyed without having been added to the
      // project's list, so that its file is what remains.
      TzrReporting reporting(projet.get(), &projet->zrReportingList(), "R" + std::to_string(r));
      // u + 1 passes over the list's first entry; the recipients are entries 1 to 5.
      for (int u = 0; u < 5; ++u) reporting.zrDestinataireList().Add(projet->zrUtilisateurList()->GetItem(u + 1));
      for (int p = 0; p < kPages; ++p) {
        auto* page = new TzrPage(&reporting, &reporting.zrPageList(), "Page" + std::to_string(p));
        reporting.zrPageList().Add(page);
        page->SetNombreLigne(kReports);
        for (int k = 0; k < kReports; ++k) {
          auto* report = new TzrReport(projet.get());
          // The number is unique within a reporting: page 2, report 3 gives Report15, and the last
          // is Report29.
          report->SetNom("Report" + std::to_string(p * kReports + k));
          report->SetEtatType(types[k]);
          if (types[k] != etZoneLibre) {
            report->zrDossierDiffuse = dossier;
            report->SetzrModele(modele);
            // The role is given twice, by the list the field joins and by its Fonction, and the
            // two must agree.
            const auto placer = [&](TFonctionType aFonction, TzrChampBI* aChamp) {
              TzrChampReportList& liste = report->GetChampReportList(aFonction);
              auto* champ = new TzrChampReport(report, &liste, aChamp);
              champ->Fonction = aFonction;
              liste.Add(champ);
            };
            switch (types[k]) {
              case etTableau:
                placer(fLigne, champs[0]);
                placer(fColonne, champs[1]);
                placer(fIndicateur, champs[3]);
                break;
              case etListing:
                placer(fListing, champs[0]);
                placer(fListing, champs[2]);
                placer(fListing, champs[3]);
                break;
              case etCellule: placer(fCellule, champs[3]); break;
              // Of the types in the list, the combo box alone gets here; the free zone was left
              // out above.
              default: placer(fCondition, champs[1]); break;
            }
          }
          report->PositionLigne = k + 1;
          report->PositionColonne = 1;
          report->SetList(&page->zrReportList());
          page->zrReportList().Add(report);
        }
      }
      reporting.Sauver(nullptr);
      fichiers.push_back(reporting.GetFichierReporting());
    }
    // The text of each Report element is the definition string that BM_ParseEtDefinitions later
    // hands to ChargerViaCommentaire. It is copied into definitions, since the document is gone
    // after each round.
    for (const std::string& fichier : fichiers) {
      pugi::xml_document document;
      document.load_file(fichier.c_str());
      for (pugi::xml_node page : document.child("TzrReporting").child("TzrPageList").children("TzrPage"))
        for (pugi::xml_node report : page.child("ReportList").children("Report")) definitions.push_back(report.text().get());
    }
  }
  ~Banc() {
    // The project is destroyed before its folder is deleted, and a failed removal is ignored, not
    // thrown.
    projet.reset();
    std::error_code ec;
    fs::remove_all(racine, ec);
  }
};

// Built at the first call. The benchmarks call it ahead of their timing loops, so the set-up is
// not measured, and they share the one project.
Banc& LeBanc() {
  static Banc banc;
  return banc;
}

// What any load of these files must do: parse them and read every report definition.
void BM_ParseEtDefinitions(benchmark::State& state) {
  Banc& banc = LeBanc();
  for (auto _ : state) {
    for (const std::string& fichier : banc.fichiers) {
      pugi::xml_document document;
      benchmark::DoNotOptimize(document.load_file(fichier.c_str()));
    }
    for (const std::string& definition : banc.definitions) {
      auto* report = new TzrReport(banc.projet.get());
      report->ChargerViaCommentaire(nullptr, definition, true, false, nullptr, {}, {});
      // Frees the report within the iteration; otherwise 6,000 more would pile up each time round.
      report->Liberer();
    }
  }
  // Counts reportings, not reports, as BM_Charger does, so that the two rates can be compared
  // directly.
  state.SetItemsProcessed(state.iterations() * kReportings);
}
BENCHMARK(BM_ParseEtDefinitions)->Unit(benchmark::kMillisecond);

void BM_Charger(benchmark::State& state) {
  Banc& banc = LeBanc();
  TzrUtilisateur* admin = banc.projet->GetzrUtilisateur();
  for (auto _ : state) {
    for (const std::string& fichier : banc.fichiers) {
      auto* reporting = new TzrReporting(banc.projet.get(), &banc.projet->zrReportingList(), "Lu");
      TChargementInfo info;
      info.Fichier = fichier;
      reporting->Charger(info, {}, admin);
      // Keeps an incomplete load from passing as a fast one. SkipWithError does not leave the loop
      // body, so Liberer is still reached.
      if (reporting->zrPageList().Count() != kPages) state.SkipWithError("pages missing");
      reporting->Liberer();
    }
  }
  state.SetItemsProcessed(state.iterations() * kReportings);
}
BENCHMARK(BM_Charger)->Unit(benchmark::kMillisecond);

// A page of n rows holding a report per row at column 1 to 3 of 3 and one merge per row: the
// adaptation to 12 columns, which must grow linearly. The page is made once and put back to 3
// columns before each run.
void BM_AdapterBootstrap(benchmark::State& state) {
  Banc& banc = LeBanc();
  const int n = static_cast<int>(state.range(0));
  TzrReporting reporting(banc.projet.get());
  auto* page = new TzrPage(&reporting);
  page->SetNombreLigne(n);
  for (int i = 1; i <= n; ++i) {
    auto* report = new TzrReport(banc.projet.get());
    report->PositionLigne = i;
    report->SetList(&page->zrReportList());
    page->zrReportList().Add(report);
  }
  for (auto _ : state) {
    state.PauseTiming();
    // The last run left the page adapted to 12 columns, so merges, report columns and column sizes
    // are all set again, off the clock.
    page->zrFusionList().Vider();
    for (int i = 1; i <= n; ++i) {
      // For i = 1, 2, 3 the column is 2, 3, 1. Rows count from 1 but the list from 0, hence i - 1.
      // The merge covers just the report's own cell.
      page->zrReportList().GetItem(static_cast<std::size_t>(i - 1))->PositionColonne = 1 + i % 3;
      page->zrFusionList().Add(std::make_unique<TzrFusion>(i, 1 + i % 3, i, 1 + i % 3));
    }
    page->zrTailleColonneList().Vider();
    for (int c = 0; c < 3; ++c) page->zrTailleColonneList().Ajouter(page);
    page->SetNombreColonne(3);
    state.ResumeTiming();
    page->AdapterBootstrap();
  }
  page->Liberer();
  state.SetComplexityN(n);
}
// Runs for 256, 1024, 4096 and 16384 rows; Complexity fits a growth curve to the times, using the
// n given to SetComplexityN.
BENCHMARK(BM_AdapterBootstrap)->RangeMultiplier(4)->Range(256, 16384)->Complexity()->Unit(benchmark::kMicrosecond);

// A report without a cell on a page of n rows whose cells are all taken (a report at column 1 of
// every row, anchoring a merge over the whole row): the scan runs over the whole grid.
void BM_PlacerReport(benchmark::State& state) {
  Banc& banc = LeBanc();
  const int n = static_cast<int>(state.range(0));
  TzrReporting reporting(banc.projet.get());
  auto* page = new TzrPage(&reporting);
  page->SetNombreLigne(n);
  for (int i = 1; i <= n; ++i) {
    auto* report = new TzrReport(banc.projet.get());
    report->PositionLigne = i;
    report->PositionColonne = 1;
    report->SetList(&page->zrReportList());
    page->zrReportList().Add(report);
    page->zrFusionList().Add(std::make_unique<TzrFusion>(i, 1, i, 12));
  }
  auto* nouveau = new TzrReport(banc.projet.get());
  for (auto _ : state) {
    // Zero in both means no cell yet. The previous iteration placed this same report, so its
    // position has to be cleared.
    nouveau->PositionLigne = nouveau->PositionColonne = 0;
    state.PauseTiming();
    page->SetNombreLigne(n);
    // Cuts the row sizes back to n from the end, undoing what the last placement added. The loop
    // ends because a freed item leaves the list; without that the count would never fall.
    while (static_cast<int>(page->zrTailleLigneList().Count()) > n)
      page->zrTailleLigneList().GetItem(page->zrTailleLigneList().Count() - 1)->Liberer();
    state.ResumeTiming();
    page->PlacerReport(nouveau);
  }
  nouveau->Liberer();
  page->Liberer();
  state.SetComplexityN(n);
}
BENCHMARK(BM_PlacerReport)->RangeMultiplier(4)->Range(256, 16384)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
