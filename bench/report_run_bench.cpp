// A whole report refresh into the in-memory workbook against the plain road: the same SELECT
// through TzrQuery with each value written into the same sheet by a loop. Two reports over one
// SQLite table: a listing of 100,000 rows × 10 columns, and a cross-tab of 1,000 row members ×
// 50 column members (50,000 value cells) summed from 100,000 rows.
//
//   VANTELO_BENCH_LIGNES=100000 build/release/bench/bench_report_run_bench
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "core/Editeur.h"
#include "core/StringList.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/ReportExecution.h"

namespace {

using namespace vantelo;

int NombreLignes() {
  const char* texte = std::getenv("VANTELO_BENCH_LIGNES");
  return texte != nullptr ? std::atoi(texte) : 100000;
}

// The table: C0 a text of 1,000 members, C1 a text of 50 members, C2..C9 numbers.
struct Base {
  std::filesystem::path Fichier;
  std::unique_ptr<TzrConnexion> Connexion;
  TzrModele* Modele = nullptr;
  std::vector<TzrChampBI*> Champs;

  Base() {
    SetProduitType(pBuilder);
    SetTypeTableur(tExcel);
    Fichier = std::filesystem::temp_directory_path() / ("report_run_bench_" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(Fichier);
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::SQLite;
    spec.database = Fichier.string();
    {
      auto session = backends::OpenSession(spec);
      std::string colonnes = "C0 VARCHAR(20), C1 VARCHAR(20)";
      for (int c = 2; c < 10; ++c) colonnes += ", C" + std::to_string(c) + " DOUBLE PRECISION";
      session->Prepare("CREATE TABLE T (" + colonnes + ")")->Execute();
      session->Prepare(
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
                 std::to_string(NombreLignes()) +
                 ") INSERT INTO T SELECT printf('R%04d', i % 1000), printf('C%02d', (i / 1000) % 50), i % 97, "
                 "i % 89, i % 83, i % 79, i % 73, i % 71, i % 67, i % 61 FROM n")
          ->Execute();
      if (session->InTransaction()) session->Commit();
    }
    Connexion = std::make_unique<TzrConnexion>(nullptr);
    Connexion->SetCoucheDBExpress("SQLite");
    Connexion->SetPilote("");
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut("SQLite", "", false, syntaxe);
    Connexion->SetSyntaxeSQL(syntaxe);
    Connexion->IsUniDAC = true;
    StringList parametres;
    parametres.SetValue("Database", spec.database);
    parametres.SetValue("FetchRows", "1000");
    Connexion->SetParametreCommaText(parametres.CommaText());
    Connexion->ReInitialiserConnection(false, true);
    Modele = new TzrModele(Connexion.get(), &Connexion->zrModeleList(), "T");
    Connexion->zrModeleList().Add(Modele);
    Modele->SetIsChargement(false);
    auto* table = new TzrTable(Modele, Modele->zrTableList(), "T");
    table->SetAlias("T");
    Modele->zrTableList()->Add(table);
    for (int c = 0; c < 10; ++c) {
      const TChampType type = c < 2 ? ftzrTexte : ftzrNumerique;
      auto* champ = new TzrChamp(table, &table->zrChampList(), "C" + std::to_string(c), type, c < 2 ? 20 : 0);
      table->zrChampList().Add(champ);
      auto* bi = new TzrChampBI(Modele, &Modele->zrChampBIList(), champ, nullptr);
      Modele->zrChampBIList().Add(bi);
      Champs.push_back(bi);
    }
    DefinirClassesTableur(tExcel, std::make_shared<MemorySpreadsheetClass>(), std::make_shared<MemoryRangeClass>(),
                          nullptr);
  }
  ~Base() {
    Connexion->FermerConnexion();
    Connexion.reset();
    std::filesystem::remove(Fichier);
  }
};

Base& LaBase() {
  static Base base;
  return base;
}

TzrReport* NouveauReport(TReportType aType) {
  Base& base = LaBase();
  auto* report = new TzrReport(nullptr);
  report->SetEtatType(aType);
  report->SetzrModele(base.Modele);
  const auto placer = [report](TzrChampBI* aChamp, TFonctionType aFonction, TAgregationType aAgregation) {
    TzrChampReportList& liste = report->GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(report, &liste, aChamp);
    champ->Fonction = aFonction;
    champ->SetAgregation(aAgregation);
    champ->SetTri(aFonction == fIndicateur || aFonction == fListing ? tAucun : tCroissant);
    liste.Add(champ);
  };
  if (aType == etListing) {
    for (TzrChampBI* champ : base.Champs) placer(champ, fListing, aAucune);
  } else {
    placer(base.Champs[0], fLigne, aAucune);
    placer(base.Champs[1], fColonne, aAucune);
    placer(base.Champs[2], fIndicateur, aSomme);
  }
  return report;
}

void Rafraichir(benchmark::State& aState, TReportType aType) {
  TzrReport* report = NouveauReport(aType);
  for (auto _ : aState) {
    aState.PauseTiming();
    MemorySpreadsheetApplication::Instance().CreateWorkbook("Bench.xlsx", {"Feuil1"});
    auto tableur = CreerTableur(report);
    tableur->SeConnecter(false, false, "Bench.xlsx", 0);
    aState.ResumeTiming();
    Executer(*report, *tableur, nullptr, false, false);
    aState.PauseTiming();
    aState.counters["cellules"] =
        static_cast<double>(MemorySpreadsheetApplication::Instance().Workbook("Bench.xlsx")->SheetAt(0)->CellCount());
    tableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    aState.ResumeTiming();
  }
  report->Liberer();
}

// The same SELECT, each value written into a sheet by a plain loop.
void BoucleSimple(benchmark::State& aState, const std::string& aSQL) {
  Base& base = LaBase();
  for (auto _ : aState) {
    aState.PauseTiming();
    auto classeur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Bench.xlsx", {"Feuil1"});
    MemorySheet& feuille = *classeur->SheetAt(0);
    aState.ResumeTiming();
    auto query = base.Connexion->zrConnectionSource()->CreerQuery();
    query->SetSQL(aSQL);
    TDataSet& donnees = query->DataSet();
    TzrQuery::ClassPatienceOpenQuery(donnees, true, false, 0);
    const int colonnes = donnees.FieldCount();
    for (int ligne = 1; !donnees.Eof(); donnees.Next(), ++ligne) {
      for (int c = 0; c < colonnes; ++c) feuille.WriteInput(ligne, c + 1, donnees.AsString(c));
    }
    query.reset();
    aState.PauseTiming();
    aState.counters["cellules"] = static_cast<double>(feuille.CellCount());
    MemorySpreadsheetApplication::Instance().Reset();
    aState.ResumeTiming();
  }
}

void BM_RafraichirListing(benchmark::State& aState) { Rafraichir(aState, etListing); }
void BM_BoucleListing(benchmark::State& aState) {
  BoucleSimple(aState, "SELECT C0, C1, C2, C3, C4, C5, C6, C7, C8, C9 FROM T");
}
void BM_RafraichirTableauCroise(benchmark::State& aState) { Rafraichir(aState, etTableau); }
void BM_BoucleTableauCroise(benchmark::State& aState) {
  BoucleSimple(aState, "SELECT C0, C1, SUM(C2) FROM T GROUP BY C0, C1 ORDER BY C0, C1");
}

BENCHMARK(BM_RafraichirListing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoucleListing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RafraichirTableauCroise)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoucleTableauCroise)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
