// The zoom window's data-grid preview of 100,000 detail rows against the driver layer's own loop
// over the same SELECT (open, then every value of every row read as text), on the demonstration
// database (Firebird) and, when VANTELO_TEST_PG is set (scripts/start-services.sh), on PostgreSQL.
// The preview adds the line column and one model-field column per query column, without
// calculated columns.
//
//   ASAN_OPTIONS=detect_leaks=0 build/test/bench/bench_zoom_preview_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "bench/support/BaseBench.h"
#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Editeur.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "report/definition/Report.h"
#include "report/engine/ZoomControleur.h"

namespace {

using namespace vantelo;

// The same number is written out in both SELECT texts below and must change with them, since both
// loops compare their row count with it.
constexpr int kLignes = 100000;

// A connection, a model of one table with three columns and their model fields, and a report.
struct Jeu {
  TzrConnexion* Connexion = nullptr;
  TzrModele* Modele = nullptr;
  TzrReport* Report = nullptr;
  TRequeteZoom Requete;

  // Takes over the connection, which the destructor frees. The three lists of Requete run in
  // parallel: position i is the same column in each, in the order of the SELECT.
  Jeu(TzrConnexion* aConnexion, const std::string& aSQL) : Connexion(aConnexion) {
    Modele = new TzrModele(Connexion, nullptr, "Zoom");
    Modele->SetIsChargement(false);
    auto* table = new TzrTable(Modele, Modele->zrTableList(), "T");
    Modele->zrTableList()->Add(table);
    // All three are declared as text of 40, including those for which the queries return numbers.
    // The names follow the column order of the SELECT, not its column names.
    for (const char* nom : {"ID", "CATEGORIE", "MONTANT"}) {
      auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, ftzrTexte, 40);
      table->zrChampList().Add(colonne);
      auto* bi = new TzrChampBI(Modele, &Modele->zrChampBIList(), colonne, nullptr);
      Modele->zrChampBIList().Add(bi);
      Requete.ChampsSource.push_back(colonne);
      Requete.ChampsArbre.push_back(bi);
      Requete.ChampsUtilises.push_back(bi);
    }
    Requete.SQL = aSQL;
    Report = new TzrReport(nullptr);
    Report->SetzrModele(Modele);
  }
  // Frees in the reverse order of construction, because the report refers to the model and the
  // model to the connection.
  ~Jeu() {
    Report->Liberer();
    Modele->Liberer();
    Connexion->Liberer();
  }
};

// The caller owns the result; the benchmarks hand it to a Jeu, which frees it.
TzrConnexion* Demonstration() {
  auto* connexion = new TzrConnexion(nullptr, nullptr, "Demonstration", "Firebird", "");
  vantelo::testing::OuvrirBaseDemonstration(*connexion, vantelo::testing::DossierBench());
  return connexion;
}

TzrConnexion* PostgreSQL() {
  // The server's details come from the environment variable, which the callers check before they
  // get here.
  auto faits = vantelo::backends::testing::ServerFacts("VANTELO_TEST_PG");
  auto* connexion = new TzrConnexion(nullptr, nullptr, "PG", "PostgreSQL", "");
  connexion->SetParametreCommaText("HostName=" + faits["host"] + ",Port=" + faits["port"] + ",Database=" +
                                   faits["dbname"] + ",User_Name=" + faits["user"] + ",Password=" + faits["password"]);
  return connexion;
}

// 100,000 rows from the demonstration's order lines, repeated as needed.
const char* const kSQLFirebird =
    "SELECT FIRST 100000 L.ORDER_ID, P.CATEGORY, L.QUANTITY * L.UNIT_PRICE FROM ORDER_LINES L, PRODUCTS P, "
    "REGIONS R, REGIONS R2";
// Row 53 gives 53, 'Catégorie 3' and 66.25; the modulo leaves 50 different categories.
const char* const kSQLPostgreSQL =
    "SELECT g, 'Catégorie ' || (g % 50), g * 1.25 FROM generate_series(1, 100000) AS g";

// The reference measure. The Jeu serves here only to own the connection, as its model and report
// are not read. Each iteration creates and opens a new query, so the opening is timed with the
// reading.
void Boucle(benchmark::State& state, TzrConnexion* aConnexion, const std::string& aSQL) {
  Jeu jeu(aConnexion, aSQL);
  for (auto _ : state) {
    std::unique_ptr<TzrQuery> query = aConnexion->zrConnectionSource()->CreerQuery();
    query->SetSQL(aSQL);
    TDataSet& donnees = query->DataSet();
    // Opens in a worker or not according to the connection, with no time limit.
    TzrQuery::ClassOpenQuery(donnees, aConnexion->IsOpenDansThread, false, 0);
    std::size_t total = 0;
    int lignes = 0;
    // Opening already stands on the first row, so the end is tested before anything is read.
    // Summing the text lengths gives the loop a result that has to be computed.
    for (; !donnees.Eof(); donnees.Next(), ++lignes)
      for (std::size_t i = 0; i < donnees.FieldCount(); ++i) total += donnees.AsString(i).size();
    if (lignes != kLignes) state.SkipWithError(("the query gives " + std::to_string(lignes) + " rows, not 100,000").c_str());
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kLignes);
}

// The same query through the zoom window. The TfZoom lives for one iteration, so its creation and
// destruction are timed as well.
void Apercu(benchmark::State& state, TzrConnexion* aConnexion, const std::string& aSQL) {
  Jeu jeu(aConnexion, aSQL);
  for (auto _ : state) {
    TfZoom zoom;
    zoom.Initialiser(nullptr, jeu.Report, nullptr, false, "", jeu.Requete, false, false);
    if (zoom.Etat().dbg.Lignes.size() != static_cast<std::size_t>(kLignes))
      state.SkipWithError("the preview does not hold 100,000 rows");
  }
  state.SetItemsProcessed(state.iterations() * kLignes);
}

// The connection is made before the timed loop starts. The library may call a benchmark several
// times while it settles the iteration count, and each call makes its own connection.
void BM_BoucleFirebird(benchmark::State& state) { Boucle(state, Demonstration(), kSQLFirebird); }
void BM_ApercuFirebird(benchmark::State& state) { Apercu(state, Demonstration(), kSQLFirebird); }
void BM_BouclePostgreSQL(benchmark::State& state) {
  // Without the variable the benchmark is marked as skipped, before any connection is built.
  if (!std::getenv("VANTELO_TEST_PG")) return state.SkipWithError("VANTELO_TEST_PG not set");
  Boucle(state, PostgreSQL(), kSQLPostgreSQL);
}
void BM_ApercuPostgreSQL(benchmark::State& state) {
  if (!std::getenv("VANTELO_TEST_PG")) return state.SkipWithError("VANTELO_TEST_PG not set");
  Apercu(state, PostgreSQL(), kSQLPostgreSQL);
}
BENCHMARK(BM_BoucleFirebird)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApercuFirebird)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BouclePostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApercuPostgreSQL)->Unit(benchmark::kMillisecond);

}  // namespace
