// The record-list generator over 1,000,000 rows of five columns (two texts, three numbers) of a
// SQLite database file made in a temporary folder, against the driver layer's own loop over the
// same SELECT turning every value into the same regional text and holding each row's texts;
// and the indicator values the database computes (a count without duplicates per member of a
// 500-member row dimension), against the same SELECT written by hand and run through the driver.
// Bytes held per record: heap in use after the list is built, less before, over the rows.
//
//   build/release/bench/bench_generateur_bench
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "core/Editeur.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/GenerateurEnregistrement.h"
#include "report/definition/IndicateurBDD.h"
#include "report/definition/Report.h"
#include "report/definition/tests/support/ProjetFactice.h"

namespace {

using namespace vantelo;

constexpr int kLignes = 1000000;
constexpr int kMembres = 500;

std::string Categorie(int aNumero) { return "Catégorie " + std::to_string(aNumero); }

// A temporary folder, removed at exit.
struct Dossier {
  Dossier() {
    char modele[] = "/tmp/generateur_bench_XXXXXX";
    chemin = mkdtemp(modele);
  }
  ~Dossier() {
    std::error_code erreur;
    std::filesystem::remove_all(chemin, erreur);
  }
  std::filesystem::path chemin;
};

// LIGNES(ID, CATEGORIE, VILLE, MONTANT, QUANTITE) in a new database file, indexed on CATEGORIE:
// 500 categories of 2,000 consecutive rows each, 37 towns spread over all.
std::string CreerBase() {
  static const Dossier dossier;
  backends::ConnectionSpec spec;
  spec.engine = backends::Engine::SQLite;
  spec.database = (dossier.chemin / "lignes.db").string();
  auto session = backends::OpenSession(spec);
  for (const std::string& texte :
       {std::string("CREATE TABLE LIGNES (ID INTEGER, CATEGORIE VARCHAR(30), VILLE VARCHAR(30), "
                    "MONTANT DOUBLE PRECISION, QUANTITE INTEGER)"),
        "INSERT INTO LIGNES WITH RECURSIVE G(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM G WHERE N < " +
            std::to_string(kLignes) + ") SELECT N, 'Catégorie ' || (N % " + std::to_string(kMembres) +
            "), 'Ville ' || (N % 37), N * 1.25, N % 100 FROM G",
        std::string("CREATE INDEX LIGNES_CATEGORIE ON LIGNES (CATEGORIE)")})
    session->Prepare(texte)->Execute();
  return spec.database;
}

// The project, its SQLite connection and the model of LIGNES (alias L), made once.
struct Jeu : testing::ProjetFactice {
  Jeu() : ProjetFactice("Bench", "SQLite") {
    // The product that writes report filters into the database's queries.
    SetProduitType(pBuilder);
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut("SQLite", "", false, syntaxe);
    connexion->SetSyntaxeSQL(syntaxe);
    connexion->IsUniDAC = true;
    // A UniDAC connection with its default fetch size.
    connexion->SetParametreCommaText("Database=" + CreerBase() + ",FetchRows=25");
    connexion->ReInitialiserConnection(false, true);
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

Jeu& LeJeu() {
  static Jeu* jeu = new Jeu();
  return *jeu;
}

// A listing of the five columns, in the table's order.
struct Listing {
  Listing() : report(LeJeu().NouveauReport(etListing)) {
    Jeu& jeu = LeJeu();
    for (TzrChampBI* champ : {jeu.id, jeu.categorie, jeu.ville, jeu.montant, jeu.quantite})
      Jeu::Placer(*report, champ, fListing, aAucune);
    TzrChampBIList champs;
    report->RemplirChampSelectList(champs);
    sql = report->SQLSansChargement(jeu.modele->zrTableList(), champs, false, false, false, false);
  }
  ~Listing() { report->Liberer(); }
  TzrReport* report;
  std::string sql;
};

std::size_t TasUtilise() { return mallinfo2().uordblks; }

void BM_ClassGenererEnregistrementList(benchmark::State& state) {
  Listing listing;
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
void BM_BoucleDriver(benchmark::State& state) {
  Listing listing;
  TzrConnection& pilote = *LeJeu().connexion->zrConnectionSource();
  const auto lire = [&] {
    std::vector<std::vector<std::string>> lignes;
    if (!pilote.IsConnected()) pilote.Open();
    std::unique_ptr<TzrQuery> query = pilote.CreerQuery();
    query->SetSQL(listing.sql);
    TDataSet& donnees = query->DataSet();
    TzrQuery::ClassOpenQuery(donnees, false, false, 0);
    for (; !donnees.Eof(); donnees.Next()) {
      std::vector<std::string> ligne;
      ligne.reserve(donnees.FieldCount());
      for (std::size_t i = 0; i < donnees.FieldCount(); ++i) ligne.push_back(TexteRegionalColonne(donnees, i));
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

BENCHMARK(BM_BoucleDriver)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClassGenererEnregistrementList)->Unit(benchmark::kMillisecond)->Iterations(3);

// One value per member of the row dimension: the number of distinct towns of each category.
void BM_CalculerValeurIndicateurBDD(benchmark::State& state) {
  Jeu& jeu = LeJeu();
  TzrReport* report = jeu.NouveauReport(etTableau);
  TzrChampReport* ligne = Jeu::Placer(*report, jeu.categorie, fLigne, aAucune);
  ligne->PlaceDansRequete = 0;
  TzrChampReport* indicateur = Jeu::Placer(*report, jeu.ville, fIndicateur, aNombreDeSansDoublon);
  indicateur->PlaceDansRequete = 1;
  std::vector<std::unique_ptr<TzrEnregistrement>> enregistrements;
  for (int i = 0; i < kMembres; ++i) {
    enregistrements.push_back(std::make_unique<TzrEnregistrement>(2, nullptr, report, true));
    enregistrements.back()->AffecterValeur(0, Categorie(i));
  }
  if (CalculerValeurIndicateurBDD(&jeu, *enregistrements.front(), *indicateur) != "37") {
    report->Liberer();
    return state.SkipWithError("the count is not 37 distinct towns");
  }
  for (auto _ : state)
    for (const auto& enregistrement : enregistrements)
      benchmark::DoNotOptimize(CalculerValeurIndicateurBDD(&jeu, *enregistrement, *indicateur));
  state.SetItemsProcessed(state.iterations() * kMembres);
  report->Liberer();
}

// The floor: the same count written by hand, one query per member through the driver layer on an
// open connection.
void BM_IndicateurDriver(benchmark::State& state) {
  TzrConnection& pilote = *LeJeu().connexion->zrConnectionSource();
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

BENCHMARK(BM_IndicateurDriver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculerValeurIndicateurBDD)->Unit(benchmark::kMillisecond);

}  // namespace
