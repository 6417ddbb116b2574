// The record-list generator over 1,000,000 rows of five columns (two texts, three numbers), on
// a SQLite database file and a Firebird embedded database file made in a temporary folder and on
// the throwaway PostgreSQL server when VANTELO_TEST_PG is set (scripts/start-services.sh), against
// the driver layer's own loop over the same SELECT turning every value into the same regional
// text and holding each row's texts; and the indicator values the database computes (a count
// without duplicates per member of a 500-member row dimension), against the same SELECT written by
// hand and run through the driver.
// Bytes held per record: heap in use after the list is built, less before, over the rows.
//
//   build/release/bench/bench_generateur_bench
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BaseBench.h"
#include "connectivity/Connection.h"
#include "connectivity/backends/Backend.h"
#include "core/Editeur.h"
#include "core/FormatSettings.h"
#include "core/StringList.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/GenerateurEnregistrement.h"
#include "report/definition/IndicateurBDD.h"
#include "report/definition/Report.h"
#include "report/definition/tests/support/ProjetFactice.h"

namespace {

using namespace vantelo;
using backends::Engine;

constexpr int kLignes = 1000000;
constexpr int kMembres = 500;

std::string Categorie(int aNumero) { return "Catégorie " + std::to_string(aNumero); }

// LIGNES(ID, CATEGORIE, VILLE, MONTANT, QUANTITE), indexed on CATEGORIE: row N (1 to 1,000,000)
// holds category N mod 500 (2,000 rows each), town N mod 37, N × 1.25 and N mod 100.
void Remplir(backends::Session& aSession, Engine aEngine) {
  if (aEngine == Engine::PostgreSQL) aSession.Execute("DROP TABLE IF EXISTS LIGNES");
  aSession.Execute(
      "CREATE TABLE LIGNES (ID INTEGER, CATEGORIE VARCHAR(30), VILLE VARCHAR(30), MONTANT DOUBLE PRECISION, "
      "QUANTITE INTEGER)");
  const std::string n = std::to_string(kLignes), m = std::to_string(kMembres);
  if (aEngine == Engine::SQLite) {
    aSession.Execute("INSERT INTO LIGNES WITH RECURSIVE G(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM G WHERE N < " +
                     n + ") SELECT N, 'Catégorie ' || (N % " + m + "), 'Ville ' || (N % 37), N * 1.25, N % 100 FROM G");
  } else if (aEngine == Engine::PostgreSQL) {
    aSession.Execute("INSERT INTO LIGNES SELECT N, 'Catégorie ' || (N % " + m + "), 'Ville ' || (N % 37), N * 1.25, " +
                     "N % 100 FROM generate_series(1, " + n + ") AS N");
  } else {
    const std::vector<std::string> colonnes = {"ID", "CATEGORIE", "VILLE", "MONTANT", "QUANTITE"};
    auto bulk = aSession.StartBulkInsert("LIGNES", colonnes);
    for (int i = 1; i <= kLignes; ++i)
      bulk->Add(backends::Row{i, Categorie(i % kMembres), "Ville " + std::to_string(i % 37), i * 1.25, i % 100});
    bulk->Finish();
  }
  aSession.Execute("CREATE INDEX LIGNES_CATEGORIE ON LIGNES (CATEGORIE)");
  if (aEngine == Engine::PostgreSQL) aSession.Execute("ANALYZE LIGNES");
}

// The project, its connection and the model of LIGNES (alias L), made once per engine.
struct Jeu : testing::ProjetFactice {
  explicit Jeu(Engine aEngine) : ProjetFactice("Bench", testing::CoucheMoteur(aEngine)) {
    // The product that writes report filters into the database's queries.
    SetProduitType(pBuilder);
    Remplir(*testing::ConnecterBaseBench(*connexion, aEngine, "lignes"), aEngine);
    modele->SetIsChargement(false);
    TzrTable* table = Table("LIGNES", "L");
    id = Colonne(table, "ID", ftzrNumerique, 0, "ID");
    categorie = Colonne(table, "CATEGORIE", ftzrTexte, 30, "CATEGORIE");
    ville = Colonne(table, "VILLE", ftzrTexte, 30, "VILLE");
    montant = Colonne(table, "MONTANT", ftzrNumerique, 0, "MONTANT");
    quantite = Colonne(table, "QUANTITE", ftzrNumerique, 0, "QUANTITE");
  }

  TzrReport* NouveauReport(TReportType aType) {
    auto* report = new TzrReport(this);
    report->SetNom("Bench");
    report->zrDossierDiffuse = dossier;
    report->SetzrModele(modele);
    report->SetEtatType(aType);
    return report;
  }
  static TzrChampReport* Placer(TzrReport& aReport, TzrChampBI* aChampBI, TFonctionType aFonction,
                                TAgregationType aAgregation) {
    TzrChampReportList& liste = aReport.GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(&aReport, &liste, aChampBI);
    champ->Fonction = aFonction;
    champ->SetAgregation(aAgregation);
    liste.Add(champ);
    return champ;
  }

  TzrChampBI* id;
  TzrChampBI* categorie;
  TzrChampBI* ville;
  TzrChampBI* montant;
  TzrChampBI* quantite;
};

// The engine's set, made at first use; null (the benchmark skipped) for PostgreSQL without its
// server.
Jeu* LeJeu(benchmark::State& state, Engine aEngine) {
  if (!testing::ServeurDisponible(state, aEngine)) return nullptr;
  static std::map<Engine, Jeu*> jeux;
  Jeu*& jeu = jeux[aEngine];
  if (!jeu) jeu = new Jeu(aEngine);
  return jeu;
}

// A listing of the five columns, in the table's order.
struct Listing {
  explicit Listing(Jeu& aJeu) : report(aJeu.NouveauReport(etListing)) {
    for (TzrChampBI* champ : {aJeu.id, aJeu.categorie, aJeu.ville, aJeu.montant, aJeu.quantite})
      Jeu::Placer(*report, champ, fListing, aAucune);
    TzrChampBIList champs;
    report->RemplirChampSelectList(champs);
    sql = report->SQLSansChargement(aJeu.modele->zrTableList(), champs, false, false, false, false);
  }
  ~Listing() { report->Liberer(); }
  TzrReport* report;
  std::string sql;
};

std::size_t TasUtilise() { return mallinfo2().uordblks; }

void BM_ClassGenererEnregistrementList(benchmark::State& state, Engine aEngine) {
  Jeu* jeu = LeJeu(state, aEngine);
  if (!jeu) return;
  Listing listing(*jeu);
  std::size_t octets = 0;
  {
    const std::size_t avant = TasUtilise();
    auto liste = TzrGenerateurEnregistrementList::ClassGenererEnregistrementList(*listing.report, false);
    octets = TasUtilise() - avant;
    if (liste->Count() != kLignes) return state.SkipWithError("the list does not hold 1,000,000 records");
  }
  for (auto _ : state) {
    auto liste = TzrGenerateurEnregistrementList::ClassGenererEnregistrementList(*listing.report, false);
    benchmark::DoNotOptimize(liste->Count());
  }
  state.counters["bytes_per_record"] = static_cast<double>(octets) / kLignes;
  state.SetItemsProcessed(state.iterations() * kLignes);
  // The query, on one line.
  std::string requete;
  bool isBlanc = false;
  for (const char c : listing.sql) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      isBlanc = !requete.empty();
      continue;
    }
    if (isBlanc) requete += ' ';
    isBlanc = false;
    requete += c;
  }
  state.SetLabel(requete);
}

// The floor: the same SELECT opened by the driver layer, every value turned into the same text,
// each row's texts held in a vector of their own.
void BM_BoucleDriver(benchmark::State& state, Engine aEngine) {
  Jeu* jeu = LeJeu(state, aEngine);
  if (!jeu) return;
  Listing listing(*jeu);
  TzrConnection& pilote = *jeu->connexion->zrConnectionSource();
  const auto lire = [&] {
    std::vector<std::vector<std::string>> lignes;
    if (!pilote.IsConnected()) pilote.Open();
    std::unique_ptr<TzrQuery> query = pilote.CreerQuery();
    query->SetSQL(listing.sql);
    TDataSet& donnees = query->DataSet();
    TzrQuery::ClassOpenQuery(donnees, false, false, 0);
    // The regional settings read once for the whole read, as the generator does.
    const std::shared_ptr<const FormatSettings> reglages = FormatMachine();
    for (; !donnees.Eof(); donnees.Next()) {
      std::vector<std::string> ligne;
      ligne.reserve(donnees.FieldCount());
      for (std::size_t i = 0; i < donnees.FieldCount(); ++i)
        ligne.push_back(TexteRegionalColonne(donnees, i, *reglages));
      lignes.push_back(std::move(ligne));
    }
    donnees.Close();
    pilote.Close();
    return lignes;
  };
  std::size_t octets = 0;
  {
    const std::size_t avant = TasUtilise();
    const auto lignes = lire();
    octets = TasUtilise() - avant;
    if (lignes.size() != kLignes) return state.SkipWithError("the query does not give 1,000,000 rows");
  }
  for (auto _ : state) benchmark::DoNotOptimize(lire().size());
  state.counters["bytes_per_record"] = static_cast<double>(octets) / kLignes;
  state.SetItemsProcessed(state.iterations() * kLignes);
}

BENCHMARK_CAPTURE(BM_BoucleDriver, SQLite, Engine::SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ClassGenererEnregistrementList, SQLite, Engine::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_BoucleDriver, Firebird, Engine::Firebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ClassGenererEnregistrementList, Firebird, Engine::Firebird)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_BoucleDriver, PostgreSQL, Engine::PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ClassGenererEnregistrementList, PostgreSQL, Engine::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One value per member of the row dimension: the number of distinct towns of each category. As in
// a report's run, each value opens the connection and closes it after (the engines here ask for
// that); with aIsConnecte the caller holds it open, which leaves the query's own cost.
void BM_CalculerValeurIndicateurBDD(benchmark::State& state, Engine aEngine, bool aIsConnecte) {
  Jeu* jeu = LeJeu(state, aEngine);
  if (!jeu) return;
  TzrConnection& pilote = *jeu->connexion->zrConnectionSource();
  if (aIsConnecte && !pilote.IsConnected()) pilote.Open();
  TzrReport* report = jeu->NouveauReport(etTableau);
  TzrChampReport* ligne = Jeu::Placer(*report, jeu->categorie, fLigne, aAucune);
  ligne->PlaceDansRequete = 0;
  TzrChampReport* indicateur = Jeu::Placer(*report, jeu->ville, fIndicateur, aNombreDeSansDoublon);
  indicateur->PlaceDansRequete = 1;
  std::vector<std::unique_ptr<TzrEnregistrement>> enregistrements;
  for (int i = 0; i < kMembres; ++i) {
    enregistrements.push_back(std::make_unique<TzrEnregistrement>(2, nullptr, report, true));
    enregistrements.back()->AffecterValeur(0, Categorie(i));
  }
  if (CalculerValeurIndicateurBDD(jeu, *enregistrements.front(), *indicateur) != "37") {
    report->Liberer();
    return state.SkipWithError("the count is not 37 distinct towns");
  }
  for (auto _ : state)
    for (const auto& enregistrement : enregistrements)
      benchmark::DoNotOptimize(CalculerValeurIndicateurBDD(jeu, *enregistrement, *indicateur));
  state.SetItemsProcessed(state.iterations() * kMembres);
  report->Liberer();
  if (pilote.IsConnected()) pilote.Close();
}

// The floor: the same count written by hand, one query per member through the driver layer on an
// open connection.
void BM_IndicateurDriver(benchmark::State& state, Engine aEngine) {
  Jeu* jeu = LeJeu(state, aEngine);
  if (!jeu) return;
  TzrConnection& pilote = *jeu->connexion->zrConnectionSource();
  if (!pilote.IsConnected()) pilote.Open();
  for (auto _ : state) {
    for (int i = 0; i < kMembres; ++i) {
      std::unique_ptr<TzrQuery> query = pilote.CreerQuery();
      query->SetSQL("SELECT COUNT(DISTINCT L.VILLE) FROM LIGNES L WHERE L.CATEGORIE = '" + Categorie(i) + "'");
      TDataSet& donnees = query->DataSet();
      donnees.Open();
      benchmark::DoNotOptimize(TexteRegionalColonne(donnees, 0));
      donnees.Close();
    }
  }
  pilote.Close();
  state.SetItemsProcessed(state.iterations() * kMembres);
}

// Values per second against the wall clock: with a server, most of a value's time is spent in it.
BENCHMARK_CAPTURE(BM_IndicateurDriver, SQLite, Engine::SQLite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CalculerValeurIndicateurBDD, SQLite, Engine::SQLite, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_IndicateurDriver, Firebird, Engine::Firebird)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CalculerValeurIndicateurBDD, Firebird, Engine::Firebird, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CalculerValeurIndicateurBDD, FirebirdConnecte, Engine::Firebird, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_IndicateurDriver, PostgreSQL, Engine::PostgreSQL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CalculerValeurIndicateurBDD, PostgreSQL, Engine::PostgreSQL, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CalculerValeurIndicateurBDD, PostgreSQLConnecte, Engine::PostgreSQL, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
