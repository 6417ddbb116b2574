// Sheet copies per zone value in the office driver: a model sheet holding 5 reports that filter on
// a zone of 100 values, copied once per value with its names and rebound definitions, against the
// same 100 sheet copies made by the office alone.

#include <benchmark/benchmark.h>

#include <com/sun/star/sheet/XSpreadsheets.hpp>

#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/definition/tests/support/ProjetFactice.h"

namespace vantelo {
namespace {

constexpr int kValeurs = 100;
constexpr int kReports = 5;

struct Banc {
  Banc() {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    TzrChampBI* region = Projet.Colonne(Projet.Table("SALES", "S"), "REGION", ftzrTexte, 40, "REGION");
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
      auto* filtre = new TzrFiltreReport(report);
      report->GetzrFiltreWhere()->AjouterEnfant(filtre);
      filtre->ChangerChampSansModifierModele(region);
      filtre->SetChoix(cZone);
      filtre->Zone1 = "Regions";
      const std::string definition = report->Commentaire(3, 2, 0, 0, "", false, false, true);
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

  testing::ProjetFactice Projet{"Banc"};
  std::unique_ptr<TzrTableurXL> Tableur;
};

// The driver's duplication: a copy per value, the model's names repeated, each copy's five
// definitions rebound to its value.
void BM_DupliquerFeuille(benchmark::State& state) {
  Banc banc;
  for (auto _ : state) {
    if (!banc.Tableur->DupliquerFeuille(&banc.Projet, "Modele", "Regions", false, false, "", nullptr, {})) {
      state.SkipWithError("no sheet was copied");
      break;
    }
    state.PauseTiming();
    banc.SupprimerCopies();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kValeurs);
}
BENCHMARK(BM_DupliquerFeuille)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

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
