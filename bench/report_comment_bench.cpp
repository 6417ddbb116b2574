// Report field comment texts: writing and reading the texts of a 200-field report (rows,
// columns, indicators with alerts and formats, listing columns), as a report definition does on
// every save and load; and the SQL expressions of 50 chained database formula fields.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"

namespace {

using namespace vantelo;

constexpr int kChamps = 200;

// The connection, model and report that the three benchmarks share. The constructor fills the
// model first, because the report's fields are made from the model fields.
struct Rapport {
  Rapport() {
    connexion = new TzrConnexion(nullptr, nullptr, "Demonstration", "Firebird", "");
    modele = new TzrModele(connexion, nullptr, "Ventes");
    auto* table = new TzrTable(modele, modele->zrTableList(), "ORDER_LINES");
    table->SetAlias("L");
    modele->zrTableList()->Add(table);
    for (int i = 0; i < kChamps; ++i) {
      const std::string nom = "COLONNE_" + std::to_string(i);
      // Even columns are texts and odd ones numbers, so COLONNE_1 and COLONNE_3, which the chained
      // formulas use, are both numeric.
      auto* champ = new TzrChamp(table, &table->zrChampList(), nom, i % 2 ? ftzrNumerique : ftzrTexte, 20);
      table->zrChampList().Add(champ);
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), champ, nullptr);
      bi->SetNomSQL("C" + std::to_string(i));
      modele->zrChampBIList().Add(bi);
    }
    report = new TzrReport(connexion);
    report->SetzrModele(modele);
    const TFonctionType roles[] = {fLigne, fColonne, fIndicateur, fListing};
    for (int i = 0; i < kChamps; ++i) {
      // The roles take turns, which gives 200 / 4 = 50 fields each: field 0 is a row, 1 a column,
      // 2 an indicator, 3 a listing column, 4 a row again.
      const TFonctionType role = roles[i % 4];
      TzrChampReportList& liste = report->GetChampReportList(role);
      auto* champ = new TzrChampReport(report, &liste, modele->zrChampBIList().GetItem(static_cast<std::size_t>(i)));
      champ->Fonction = role;
      liste.Add(champ);
      if (role == fIndicateur) {
        champ->SetAgregation(aSomme);
        champ->Alerte1().IsActif = true;
        champ->Alerte1().Valeur1 = "1000";
        champ->Alerte1().Format().CouleurFond = 255;
        champ->zrFormatCellule().IsActif = true;
      }
      if (role == fLigne) {
        champ->SetTri(tFixeSansAjout);
        // Five fixed values; the quotes keep Centre Ville, with its space, as one of them.
        champ->SetValeurFixerCommaText("Nord,Sud,Est,Ouest,\"Centre Ville\"");
      }
    }
  }
  // Builds the 200 texts anew at each call, grouped by role with the indicators first, so their
  // order is not the one in which the fields were created.
  std::vector<std::string> Textes() const {
    std::vector<std::string> textes;
    for (TFonctionType role : {fIndicateur, fLigne, fColonne, fListing}) {
      TzrChampReportList& liste = report->GetChampReportList(role);
      for (std::size_t i = 0; i < liste.Count(); ++i) textes.push_back(liste.GetItem(i)->Commentaire(false));
    }
    return textes;
  }
  TzrConnexion* connexion;
  TzrModele* modele;
  TzrReport* report;
};

// Built at the first call and never deleted, so the connection and model stay valid for every
// report the benchmarks put on them. Since it is shared, a benchmark that changed it would alter
// what the next ones measure.
Rapport& LeRapport() {
  static Rapport* rapport = new Rapport();
  return *rapport;
}

void BM_Ecrire200Champs(benchmark::State& state) {
  // Fetched before the loop, so that building the fixture at the first call is not timed.
  Rapport& rapport = LeRapport();
  for (auto _ : state) benchmark::DoNotOptimize(rapport.Textes());
  state.SetItemsProcessed(state.iterations() * kChamps);
}
BENCHMARK(BM_Ecrire200Champs)->Unit(benchmark::kMillisecond);

void BM_Lire200Champs(benchmark::State& state) {
  Rapport& rapport = LeRapport();
  // The texts are written once, ahead of the loop: only reading them back is measured.
  const std::vector<std::string> textes = rapport.Textes();
  for (auto _ : state) {
    // Each pass reads into a new report over the shared model; creating and releasing that report
    // is included in the time.
    auto* lecteur = new TzrReport(rapport.connexion);
    lecteur->SetzrModele(rapport.modele);
    for (const std::string& texte : textes) {
      auto* champ = new TzrChampReport(lecteur);
      champ->ChargerViaCommentaire(nullptr, texte, false, false, false);
    }
    lecteur->Liberer();
  }
  state.SetItemsProcessed(state.iterations() * kChamps);
}
BENCHMARK(BM_Lire200Champs)->Unit(benchmark::kMillisecond);

// 50 database formula fields, each the previous one plus a column: the SELECT list of all 50.
void BM_FormuleSQL50Chainees(benchmark::State& state) {
  Rapport& rapport = LeRapport();
  auto* report = new TzrReport(rapport.connexion);
  report->SetzrModele(rapport.modele);
  TzrChampReportList& liste = report->zrChampIndicateurList();
  std::vector<TzrChampReport*> champs;
  for (int i = 0; i < 50; ++i) {
    auto* champ = new TzrChampReport(report);
    champ->SetList(&liste);
    champ->Fonction = fIndicateur;
    champ->SetCalculType(cBDD);
    champ->SetNom("F" + std::to_string(i));
    // F0 is [COLONNE_1] * 2, F1 is [F0] + [COLONNE_3], and so on to F49, which reaches F0 through
    // 49 links. Over the 50 fields the links add up to 0 + 1 + … + 49 = 1,225, so the cost of
    // following the chain shows here.
    champ->SetTexteFormule(i == 0 ? "[COLONNE_1] * 2" : "[F" + std::to_string(i - 1) + "] + [COLONNE_3]");
    champ->SetAgregation(aSomme);
    champ->SetAgregationFormule(afFormule);
    // Added at the end of each turn, so the field that the next formula names is already in the
    // list when that formula is set.
    liste.Add(champ);
    champs.push_back(champ);
  }
  std::size_t taille = 0;
  for (auto _ : state) {
    // The lengths are summed and handed to DoNotOptimize after the loop, so the compiler cannot
    // discard the calls.
    for (TzrChampReport* champ : champs) taille += champ->FormuleSQL(true, false, 1, {}, 0).size();
  }
  benchmark::DoNotOptimize(taille);
  state.SetItemsProcessed(state.iterations() * 50);
  // Releases this benchmark's own report only; the connection and model belong to the shared
  // fixture.
  report->Liberer();
}
BENCHMARK(BM_FormuleSQL50Chainees)->Unit(benchmark::kMillisecond);

}  // namespace
