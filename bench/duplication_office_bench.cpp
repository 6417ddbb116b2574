// Sheet copies per zone value in the office driver: a model sheet holding 5 listing reports that
// filter on a zone of 100 values, copied once per value with its names and rebound definitions,
// without and with the refresh of each copy's reports from a SQLite database, against the same 100
// sheet copies made by the office alone.

#include <benchmark/benchmark.h>

#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>

#include "bench/support/BaseBench.h"
#include "core/Editeur.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/definition/tests/support/ProjetFactice.h"

namespace vantelo {
namespace {

constexpr int kValeurs = 100;
constexpr int kReports = 5;

struct Banc {
  Banc() {
    // A report program: its runs write their filters into the queries.
    SetProduitType(pBuilder);
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    // The reports read the base table itself.
    Projet.modele->SetIsChargement(false);
    TzrChampBI* region = Projet.Colonne(Projet.Table("SALES", "S"), "REGION", ftzrTexte, 40, "REGION");
    // One row per region, for the copies' reports to read.
    static int banc = 0;
    auto session = testing::ConnecterBaseBench(*Projet.connexion, backends::Engine::SQLite,
                                               "duplication" + std::to_string(++banc));
    session->Prepare("CREATE TABLE SALES (REGION VARCHAR(40))")->Execute();
    for (int i = 1; i <= kValeurs; ++i) {
      session->Prepare("INSERT INTO SALES VALUES ('Region" + std::to_string(i) + "')")->Execute();
    }
    if (session->InTransaction()) session->Commit();
    Tableur = std::make_unique<TzrTableurXL>(nullptr);
    Tableur->CreerNouveauClasseur("Modele");
    Tableur->CreerNouvelleFeuille("Donnees");
    Tableur->SelectionnerFeuille("Donnees", false);
    auto zone = CreerRange();
    zone->SelectionnerRange(Tableur.get(), 1, 1, kValeurs, 1, true);
    zone->AffecterFormule("=\"Region\"&ROW()", false);
    Tableur->CreerZone(zone.get(), "Regions");
    for (int r = 0; r < kReports; ++r) {
      auto* report = new TzrReport(&Projet);
      report->SetNom("Ventes" + std::to_string(r));
      report->zrDossierDiffuse = Projet.dossier;
      report->SetzrModele(Projet.modele);
      report->SetEtatType(etListing);
      TzrChampReportList& colonnes = report->GetChampReportList(fListing);
      auto* champ = new TzrChampReport(report, &colonnes, region);
      champ->Fonction = fListing;
      colonnes.Add(champ);
      auto* filtre = new TzrFiltreReport(report);
      report->GetzrFiltreWhere()->AjouterEnfant(filtre);
      filtre->ChangerChampSansModifierModele(region);
      filtre->SetChoix(cZone);
      filtre->Zone1 = "Regions";
      const std::string definition = report->Commentaire(1, 2, 0, 0, "", false, false, true);
      report->Liberer();
      auto feuille = Tableur->GetFeuille("Modele");
      OfficeProcess::Instance().Appel("banc", [&] {
        PoserCommentaire(dynamic_cast<TzrFeuilleXL&>(*feuille).FeuilleXL(), 2 + 8 * r, 2, definition);
      });
    }
  }
  ~Banc() {
    try {
      Tableur->FermerFichier(false, false);
    } catch (const std::exception&) {
    }
  }
  css::uno::Reference<css::sheet::XSpreadsheets> Feuilles() { return Tableur->Workbook()->getSheets(); }
  // Every sheet but the model and the values, for the next pass.
  void SupprimerCopies() {
    OfficeProcess::Instance().Appel("banc", [&] {
      auto feuilles = Feuilles();
      for (const auto& nom : feuilles->getElementNames()) {
        if (nom != "Modele" && nom != "Donnees") feuilles->removeByName(nom);
      }
    });
  }

  // True when the copy of aValeur shows its value under its first report (its run wrote it).
  bool IsValeurEcrite(const std::string& aValeur) {
    return OfficeProcess::Instance().Appel("banc", [&] {
      css::uno::Reference<css::sheet::XSpreadsheet> feuille(Feuilles()->getByName(VersOffice(aValeur)),
                                                            css::uno::UNO_QUERY_THROW);
      css::uno::Reference<css::sheet::XCellRangeData> cellules(feuille->getCellRangeByName("A1:D6"),
                                                               css::uno::UNO_QUERY_THROW);
      for (const auto& ligne : cellules->getDataArray()) {
        for (const auto& valeur : ligne) {
          rtl::OUString texte;
          if ((valeur >>= texte) && DepuisOffice(texte) == aValeur) return true;
        }
      }
      return false;
    });
  }

  testing::ProjetFactice Projet{"Banc", "SQLite"};
  std::unique_ptr<TzrTableurXL> Tableur;
};

// The driver's duplication: a copy per value, the model's names repeated, each copy's five
// definitions rebound to its value; with /1 each copy's reports refreshed as well.
void BM_DupliquerFeuille(benchmark::State& state) {
  const bool avecMAJ = state.range(0) != 0;
  Banc banc;
  for (auto _ : state) {
    if (!banc.Tableur->DupliquerFeuille(&banc.Projet, "Modele", "Regions", avecMAJ, false, "", nullptr, {})) {
      state.SkipWithError("no sheet was copied");
      break;
    }
    state.PauseTiming();
    if (avecMAJ && !banc.IsValeurEcrite("Region7")) {
      state.SkipWithError("the copies' reports wrote nothing");
      break;
    }
    banc.SupprimerCopies();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kValeurs);
}
BENCHMARK(BM_DupliquerFeuille)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_DupliquerFeuille)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The anchor: the office copying the model sheet 100 times, nothing else.
void BM_CopierFeuilleSeule(benchmark::State& state) {
  Banc banc;
  for (auto _ : state) {
    OfficeProcess::Instance().Appel("banc", [&] {
      auto feuilles = banc.Feuilles();
      for (int i = 1; i <= kValeurs; ++i) {
        feuilles->copyByName("Modele", VersOffice("Region" + std::to_string(i)), static_cast<sal_Int16>(i));
      }
    });
    state.PauseTiming();
    banc.SupprimerCopies();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kValeurs);
}
BENCHMARK(BM_CopierFeuilleSeule)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace vantelo
