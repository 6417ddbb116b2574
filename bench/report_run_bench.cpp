// A whole report refresh into the in-memory workbook against the plain road: the same SELECT
// through TzrQuery with each value written into the same sheet by a loop. Two reports over one
// table, in a SQLite file and in the demonstration database (Firebird, embedded): a listing of
// 100,000 rows × 10 columns, and a cross-tab of 1,000 row members × 50 column members (50,000
// value cells) summed from 100,000 rows.
//
//   VANTELO_BENCH_LIGNES=100000 build/release/bench/bench_report_run_bench
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BaseBench.h"
#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/Entrepot.h"
#include "connectivity/ParametresDefaut.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/StringList.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace {

using namespace vantelo;

// Fills the same in-memory sheet in two ways and times both: Rafraichir hands a TzrReport to the
// report engine, and BoucleSimple copies a query's rows cell by cell. Each fixture creates and
// fills table T, sets Connexion, then ends its constructor with Modeliser, whose fields
// NouveauReport places in the report. The fixtures are function-local statics passed as arguments,
// so the first benchmark to use one builds it before its loop starts and later ones share it. Both
// roads go through the one MemorySpreadsheetApplication under the name Bench.xlsx, so an iteration
// must reset it before the next begins.
int NombreLignes() {
  const char* texte = std::getenv("VANTELO_BENCH_LIGNES");
  // Unset means 100,000 rows; atoi turns text that does not start with a number into 0 rather than
  // failing.
  return texte != nullptr ? std::atoi(texte) : 100000;
}

// The table: C0 a text of 1,000 members, C1 a text of 50 members, C2..C9 numbers; a model over it
// with one model field per column.
struct Base {
  // Not owned here: it must be set before Modeliser runs, and each derived fixture frees it in its
  // own way.
  TzrConnexion* Connexion = nullptr;
  TzrModele* Modele = nullptr;
  // In column order, so Champs[2] is the field over C2; NouveauReport relies on these positions.
  std::vector<TzrChampBI*> Champs;

  void Modeliser() {
    Modele = new TzrModele(Connexion, &Connexion->zrModeleList(), "T");
    Connexion->zrModeleList().Add(Modele);
    Modele->SetIsChargement(false);
    auto* table = new TzrTable(Modele, Modele->zrTableList(), "T");
    table->SetAlias("T");
    Modele->zrTableList()->Add(table);
    for (int c = 0; c < 10; ++c) {
      // Names, types and the text width of 20 must match the CREATE TABLE of both fixtures.
      const TChampType type = c < 2 ? ftzrTexte : ftzrNumerique;
      auto* champ = new TzrChamp(table, &table->zrChampList(), "C" + std::to_string(c), type, c < 2 ? 20 : 0);
      table->zrChampList().Add(champ);
      auto* bi = new TzrChampBI(Modele, &Modele->zrChampBIList(), champ, nullptr);
      Modele->zrChampBIList().Add(bi);
      Champs.push_back(bi);
    }
    vantelo::testing::InstallerClasseurMemoire();
  }
};

// A SQLite file of its own.
struct BaseSQLite : Base {
  std::filesystem::path Fichier;
  // Owns the connection; the inherited Connexion points to the same object and dangles once this
  // is reset.
  std::unique_ptr<TzrConnexion> Possedee;

  BaseSQLite() {
    SetProduitType(pBuilder);
    SetTypeTableur(tExcel);
    Fichier = std::filesystem::temp_directory_path() / ("report_run_bench_" + std::to_string(getpid()) + ".db");
    // A file left by an earlier process with the same id would make CREATE TABLE fail.
    std::filesystem::remove(Fichier);
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::SQLite;
    spec.database = Fichier.string();
    {
      // This session lives in its own block, so its rows are committed before the TzrConnexion
      // below opens the file.
      auto session = backends::OpenSession(spec);
      std::string colonnes = "C0 VARCHAR(20), C1 VARCHAR(20)";
      for (int c = 2; c < 10; ++c) colonnes += ", C" + std::to_string(c) + " DOUBLE PRECISION";
      session->Prepare("CREATE TABLE T (" + colonnes + ")")->Execute();
      // The recursion yields i from 0 to the row count less one. Row 1234 becomes R0234, C01 and
      // C2 = 1234 % 97 = 70; row 51234 becomes R0234, C01 and C2 = 18. A C0/C1 pair returns after
      // 50,000 rows, so 100,000 rows give two per pair, and the cross-tab sums this one to 88.
      session->Prepare(
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
                 std::to_string(NombreLignes()) +
                 ") INSERT INTO T SELECT printf('R%04d', i % 1000), printf('C%02d', (i / 1000) % 50), i % 97, "
                 "i % 89, i % 83, i % 79, i % 73, i % 71, i % 67, i % 61 FROM n")
          ->Execute();
      if (session->InTransaction()) session->Commit();
    }
    Possedee = std::make_unique<TzrConnexion>(nullptr);
    Connexion = Possedee.get();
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
    // Comes last because the model is attached to the connection set up above.
    Modeliser();
  }
  // The connection is closed and destroyed before its file is removed.
  ~BaseSQLite() {
    Connexion->FermerConnexion();
    Possedee.reset();
    std::filesystem::remove(Fichier);
  }
};

// The demonstration database (Firebird, embedded) in a temporary data folder, given the same
// table with the same values.
struct BaseFirebird : Base {
  std::filesystem::path Dossier;

  BaseFirebird() {
    SetProduitType(pBuilder);
    SetTypeTableur(tExcel);
    Dossier = vantelo::testing::DossierBench() / "demonstration";
    std::filesystem::create_directories(Dossier);
    // The folder is prepared before the demonstration database is created, and RepertoireDonnees()
    // is read after that to find the file.
    vantelo::testing::PreparerDossiersDemonstration(Dossier);
    Connexion = new TzrConnexion(nullptr, nullptr, "Demonstration", "Firebird", "");
    Connexion->InitialiserDemonstration("Demonstration");
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::Firebird;
    spec.database = RepertoireDonnees() + "Demonstration" + kExtensionBaseIntegree;
    spec.user = "SYSDBA";
    spec.password = MotDePasseMoteurParDefaut();
    // In dialect 1 the quotient of two integers is a double. The block below needs no division: b
    // already is the whole thousand that SQLite gets from i / 1000.
    spec.sql_dialect = 1;
    {
      auto session = backends::OpenSession(spec);
      std::string colonnes = "C0 VARCHAR(20), C1 VARCHAR(20)";
      for (int c = 2; c < 10; ++c) colonnes += ", C" + std::to_string(c) + " DOUBLE PRECISION";
      session->Execute("CREATE TABLE T (" + colonnes + ")");
      // Firebird needs the new table committed before another statement can insert into it.
      if (session->InTransaction()) session->Commit();
      // Blocks of 1,000 rows: row i of block b is row b * 1000 + i of the SQLite table.
      session->Execute(
          "EXECUTE BLOCK AS DECLARE b INTEGER = 0; DECLARE j INTEGER; DECLARE i INTEGER; BEGIN "
          "WHILE (b * 1000 < " +
          std::to_string(NombreLignes()) +
          ") DO BEGIN j = 0; "
          "WHILE (j < 1000 AND b * 1000 + j < " +
          std::to_string(NombreLignes()) +
          ") DO BEGIN i = b * 1000 + j; "
          "INSERT INTO T VALUES ('R' || LPAD(:j, 4, '0'), 'C' || LPAD(MOD(:b, 50), 2, '0'), MOD(:i, 97), "
          "MOD(:i, 89), MOD(:i, 83), MOD(:i, 79), MOD(:i, 73), MOD(:i, 71), MOD(:i, 67), MOD(:i, 61)); "
          "j = j + 1; END b = b + 1; END END");
      // Without this commit, the rows would stay invisible to the connection that the reports use.
      if (session->InTransaction()) session->Commit();
    }
    Modeliser();
  }
  // The connection is let go before its folder is deleted. The error_code overload keeps a failed
  // deletion from throwing out of a destructor.
  ~BaseFirebird() {
    Connexion->Liberer();
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
};

BaseSQLite& LaBaseSQLite() {
  static BaseSQLite base;
  return base;
}

// If the constructor throws, the static stays uninitialised and a later call would build it again.
// The message is printed before the exception goes on.
BaseFirebird& LaBaseFirebird() {
  try {
    static BaseFirebird base;
    return base;
  } catch (const ExceptionDetail& e) {
    std::fprintf(stderr, "%s\n", e.what());
    throw;
  }
}

// Needs a base whose Modeliser has run. The caller ends the report's life with Liberer.
TzrReport* NouveauReport(Base& base, TReportType aType) {
  auto* report = new TzrReport(nullptr);
  report->SetEtatType(aType);
  report->SetzrModele(base.Modele);
  const auto placer = [report](TzrChampBI* aChamp, TFonctionType aFonction, TAgregationType aAgregation) {
    TzrChampReportList& liste = report->GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(report, &liste, aChamp);
    champ->Fonction = aFonction;
    champ->SetAgregation(aAgregation);
    // Row and column members are sorted, like the ORDER BY C0, C1 of the plain query; listing
    // fields and values are not, like the listing query, which has no ORDER BY.
    champ->SetTri(aFonction == fIndicateur || aFonction == fListing ? tAucun : tCroissant);
    liste.Add(champ);
  };
  if (aType == etListing) {
    for (TzrChampBI* champ : base.Champs) placer(champ, fListing, aAucune);
  } else {
    // C0 gives 1,000 rows, C1 50 columns, and the sum of C2 fills the 50,000 crossings. Any type
    // other than etListing takes this branch.
    placer(base.Champs[0], fLigne, aAucune);
    placer(base.Champs[1], fColonne, aAucune);
    placer(base.Champs[2], fIndicateur, aSomme);
  }
  return report;
}

void Rafraichir(benchmark::State& aState, Base& aBase, TReportType aType) {
  // One report serves all iterations, so building it is not timed; the workbook is new each time.
  TzrReport* report = NouveauReport(aBase, aType);
  for (auto _ : aState) {
    aState.PauseTiming();
    auto tableur = vantelo::testing::OuvrirClasseurMemoire("Bench.xlsx", {"Feuil1"}, report).second;
    aState.ResumeTiming();
    Executer(*report, *tableur, nullptr, false, false);
    aState.PauseTiming();
    // Overwritten on each pass, so the counter shows the last iteration's cell count, not a total.
    aState.counters["cellules"] =
        static_cast<double>(MemorySpreadsheetApplication::Instance().Workbook("Bench.xlsx")->SheetAt(0)->CellCount());
    // The spreadsheet handle is dropped before the application that holds its workbook is reset.
    tableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    // Pauses and resumes are paired because the library expects a running timer when the loop
    // comes round again.
    aState.ResumeTiming();
  }
  report->Liberer();
}

// The same SELECT, each value written into a sheet by a plain loop.
void BoucleSimple(benchmark::State& aState, Base& base, const std::string& aSQL) {
  for (auto _ : aState) {
    aState.PauseTiming();
    auto classeur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Bench.xlsx", {"Feuil1"});
    // Belongs to the workbook, so it must not be used after the Reset below.
    MemorySheet& feuille = *classeur->SheetAt(0);
    aState.ResumeTiming();
    // Timing covers creating the query, opening it, reading it and freeing it, not the workbook's
    // creation.
    auto query = base.Connexion->zrConnectionSource()->CreerQuery();
    query->SetSQL(aSQL);
    TDataSet& donnees = query->DataSet();
    TzrQuery::ClassPatienceOpenQuery(donnees, true, false, 0);
    const int colonnes = donnees.FieldCount();
    // Sheet rows and columns count from 1 and fields from 0: field 0 of the first record goes to
    // row 1, column 1. No heading row is written. The 100,000-row listing makes 1,000,000 writes.
    for (int ligne = 1; !donnees.Eof(); donnees.Next(), ++ligne) {
      for (int c = 0; c < colonnes; ++c) feuille.WriteInput(ligne, c + 1, donnees.AsString(c));
    }
    // Freed while the timer still runs, so the query's release counts in the result.
    query.reset();
    aState.PauseTiming();
    aState.counters["cellules"] = static_cast<double>(feuille.CellCount());
    MemorySpreadsheetApplication::Instance().Reset();
    aState.ResumeTiming();
  }
}

const char* const kSQLListing = "SELECT C0, C1, C2, C3, C4, C5, C6, C7, C8, C9 FROM T";
// Returns 50,000 rows of three values, so the loop writes 150,000 cells as a flat list, not as a
// grid.
const char* const kSQLTableauCroise = "SELECT C0, C1, SUM(C2) FROM T GROUP BY C0, C1 ORDER BY C0, C1";

void BM_RafraichirListingSQLite(benchmark::State& aState) { Rafraichir(aState, LaBaseSQLite(), etListing); }
void BM_BoucleListingSQLite(benchmark::State& aState) { BoucleSimple(aState, LaBaseSQLite(), kSQLListing); }
void BM_RafraichirTableauCroiseSQLite(benchmark::State& aState) { Rafraichir(aState, LaBaseSQLite(), etTableau); }
void BM_BoucleTableauCroiseSQLite(benchmark::State& aState) {
  BoucleSimple(aState, LaBaseSQLite(), kSQLTableauCroise);
}
void BM_RafraichirListingFirebird(benchmark::State& aState) { Rafraichir(aState, LaBaseFirebird(), etListing); }
void BM_BoucleListingFirebird(benchmark::State& aState) { BoucleSimple(aState, LaBaseFirebird(), kSQLListing); }
void BM_RafraichirTableauCroiseFirebird(benchmark::State& aState) {
  Rafraichir(aState, LaBaseFirebird(), etTableau);
}
void BM_BoucleTableauCroiseFirebird(benchmark::State& aState) {
  BoucleSimple(aState, LaBaseFirebird(), kSQLTableauCroise);
}

// The count is fixed at three, so the library does not search for one. The SQLite benchmarks come
// first; a filter that leaves out the Firebird ones also avoids building that database.
BENCHMARK(BM_RafraichirListingSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoucleListingSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RafraichirTableauCroiseSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoucleTableauCroiseSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RafraichirListingFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoucleListingFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RafraichirTableauCroiseFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoucleTableauCroiseFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
