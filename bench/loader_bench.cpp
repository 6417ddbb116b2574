// The warehouse loader against a plain loop over the same two clients. The source is a SQLite
// file of VANTELO_BENCH_ROWS rows (1,000,000 by default) of five typed columns: integer, text,
// double, date-time with milliseconds, boolean. Warehouses: 0 PostgreSQL, 1 MariaDB (both from
// the throwaway servers, VANTELO_TEST_PG / VANTELO_TEST_MYSQL), 2 the built-in Firebird file.
//
// The source is that SQLite file, or (argument "source" 1) the same rows in a table of the
// PostgreSQL throwaway server, copied there once per process. With VANTELO_BENCH_SHUFFLED=1 the
// file's rows are stored out of key order.
//
// BM_Boucle: reads the source with the back-end's fetch loop and writes through its bulk path
// (COPY, array executes, prepared reuse) in one transaction into a plain table.
// BM_Charger: the model's load through the run controller, full reload (0), append (1) or
// insert-or-update changing 1% of the rows of a loaded table (2); headless (no listener) or with
// a listener (argument "ecoute" 1), whose progress the run then formats; the model's first
// field a primary key or not ("cle"; always for insert-or-update, whose key it is).
// BM_Conso: a consolidation of three source tables of a third of the rows each, their keys
// interleaved (ID mod 3); the first table's model is loaded into the warehouse beforehand and read
// through the consolidation's own query, the two others through their models' queries. Full
// reload (0) or insert-or-update changing 1% of the consolidated rows (2). The consolidation is
// handed to the loader directly (its source models are not run again).
// BM_ExportCSV: the model exported to a CSV file through the run controller; BM_BoucleCSV, its
// anchor, fetches the same rows and writes the same texts with a plain loop.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <fstream>
#include <iostream>
#include <tuple>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/Entrepot.h"
#include "connectivity/ParametresDefaut.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "core/Editeur.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "intake/ChargeurDW.h"
#include "intake/IntakeWin.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "model/warehouse/ModeleConso.h"
#include "model/warehouse/ModeleDW.h"
#include "project/ProjetEdition.h"

namespace {

using namespace vantelo;
using backends::Engine;
using backends::Value;

namespace fs = std::filesystem;

long NombreLignes() {
  const char* texte = std::getenv("VANTELO_BENCH_ROWS");
  return texte ? std::atol(texte) : 1000000;
}

std::map<std::string, std::string> Faits(const char* aVariable) {
  std::map<std::string, std::string> faits;
  std::istringstream flux(std::getenv(aVariable) ? std::getenv(aVariable) : "");
  std::string mot;
  while (flux >> mot)
    if (auto egal = mot.find('='); egal != std::string::npos) faits[mot.substr(0, egal)] = mot.substr(egal + 1);
  return faits;
}

const fs::path& Dossier() {
  // Never destroyed: the removal at exit runs after the statics made before it are gone.
  static const fs::path& dossier = *[] {
    auto* d = new fs::path(fs::temp_directory_path() / ("vantelo-bench-loader-" + std::to_string(getpid())));
    fs::create_directories(*d);
    std::ofstream(*d / "Utilisateur.inf") << "<TzrUtilisateurList/>";
    // The source file is large: gone with the program.
    std::atexit([] {
      std::error_code erreur;
      fs::remove_all(Dossier(), erreur);
    });
    return d;
  }();
  return dossier;
}

// The source file, made once.
backends::ConnectionSpec Source() {
  static const backends::ConnectionSpec spec = [] {
    backends::ConnectionSpec s;
    s.engine = Engine::SQLite;
    s.database = (Dossier() / "source.db").string();
    auto session = backends::OpenSession(s);
    session->Execute("CREATE TABLE SRC (ID INTEGER, NOM VARCHAR(40), MONTANT DOUBLE PRECISION, QUAND TIMESTAMP, "
                     "ACTIF BOOLEAN)");
    session->StartTransaction();
    auto insert = session->Prepare("INSERT INTO SRC VALUES (?, ?, ?, ?, ?)");
    const long n = NombreLignes();
    // VANTELO_BENCH_SHUFFLED=1: the rows are stored out of key order, as a source that was not
    // filled in its key's order gives them.
    std::vector<long> ids(static_cast<std::size_t>(n));
    std::iota(ids.begin(), ids.end(), 1L);
    if (std::getenv("VANTELO_BENCH_SHUFFLED")) std::shuffle(ids.begin(), ids.end(), std::mt19937_64(42));
    for (const long i : ids) {
      const Value ligne[] = {Value(std::int64_t{i}), Value("Client " + std::to_string(i)), Value(i * 1.0001),
                             Value(backends::DateTime{45000 + i / 86400000.0 * 1000}), Value(i % 2 == 0)};
      insert->Execute(ligne);
    }
    session->Commit();
    // The three tables of the consolidation, keys interleaved.
    for (int t = 0; t < 3; ++t) {
      const std::string nom = "SRC" + std::to_string(t);
      session->Execute("CREATE TABLE " + nom +
                       " (ID INTEGER, NOM VARCHAR(40), MONTANT DOUBLE PRECISION, QUAND TIMESTAMP, ACTIF BOOLEAN)");
      session->Execute("INSERT INTO " + nom + " SELECT * FROM SRC WHERE ID % 3 = " + std::to_string((t + 1) % 3));
    }
    return s;
  }();
  return spec;
}

backends::ConnectionSpec Entrepot(int aMoteur);

const std::string& TableSourcePG() {
  static const std::string nom = "SRC" + std::to_string(getpid());
  return nom;
}

// The source rows in a PostgreSQL table, copied once; dropped at exit.
backends::ConnectionSpec SourcePG() {
  static const backends::ConnectionSpec spec = [] {
    const backends::ConnectionSpec s = Entrepot(0);
    auto lecture = backends::OpenSession(Source());
    auto ecriture = backends::OpenSession(s);
    try {
      ecriture->Execute("DROP TABLE " + TableSourcePG());
    } catch (const std::exception&) {}
    ecriture->Execute("CREATE TABLE " + TableSourcePG() +
                      " (ID INTEGER, NOM VARCHAR(40), MONTANT DOUBLE PRECISION, QUAND TIMESTAMP, ACTIF BOOLEAN)");
    ecriture->StartTransaction();
    const std::vector<std::string> colonnes = {"ID", "NOM", "MONTANT", "QUAND", "ACTIF"};
    auto bulk = ecriture->StartBulkInsert(TableSourcePG(), colonnes);
    auto lignes = lecture->Query("SELECT ID, NOM, MONTANT, QUAND, ACTIF FROM SRC");
    std::vector<Value> ligne(5);
    while (lignes->Next()) {
      for (std::size_t i = 0; i < 5; ++i) ligne[i] = lignes->GetValue(i);
      bulk->Add(ligne);
    }
    bulk->Finish();
    ecriture->Commit();
    ecriture->Execute("ANALYZE " + TableSourcePG());
    std::atexit([] {
      try {
        backends::OpenSession(Entrepot(0))->Execute("DROP TABLE " + TableSourcePG());
      } catch (const std::exception&) {}
    });
    return s;
  }();
  return spec;
}

backends::ConnectionSpec Entrepot(int aMoteur) {
  backends::ConnectionSpec spec;
  if (aMoteur == 2) {
    spec.engine = Engine::Firebird;
    spec.database = (Dossier() / (std::string(kNomDatawarehouse) + kExtensionBaseIntegree)).string();
    spec.user = "SYSDBA";
    spec.password = MotDePasseMoteurParDefaut();
    return spec;
  }
  auto faits = Faits(aMoteur == 0 ? "VANTELO_TEST_PG" : "VANTELO_TEST_MYSQL");
  spec.engine = aMoteur == 0 ? Engine::PostgreSQL : Engine::MySQL;
  spec.host = faits["host"];
  spec.port = std::atoi(faits["port"].c_str());
  spec.database = faits["dbname"];
  spec.user = faits["user"];
  spec.password = faits["password"];
  return spec;
}

void Relier(TzrConnexion& aConnexion, const std::string& aCouche, const backends::ConnectionSpec& aSpec) {
  aConnexion.SetCoucheDBExpress(aCouche);
  TSyntaxeSQL syntaxe;
  SyntaxeSQLParDefaut(aCouche, "", false, syntaxe);
  aConnexion.SetSyntaxeSQL(syntaxe);
  aConnexion.IsUniDAC = true;
  StringList parametres;
  if (!aSpec.host.empty()) {
    parametres.SetValue("HostName", aSpec.host);
    parametres.SetValue("Port", std::to_string(aSpec.port));
  }
  parametres.SetValue("Database", aSpec.database);
  parametres.SetValue("User_name", aSpec.user);
  parametres.SetValue("Password", aSpec.password);
  parametres.SetValue("FetchRows", "1000");
  aConnexion.SetParametreCommaText(parametres.CommaText());
  aConnexion.ReInitialiserConnection(false, true);
}

struct Banc {
  explicit Banc(int aMoteur, int aSource = 0) {
    CreerModuleLangue();
    ActiverLangue(kLangueFrancais);
    SetProduitType(pIntake);
    InstallerServicesModele();
    setenv("VANTELO_DATA_DIR", Dossier().c_str(), 1);
    const backends::ConnectionSpec source = Source();
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Bench", Dossier().string() + "/");
    projet->SetzrUtilisateur(projet->AjouterAdmin());
    compta = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Compta", aSource ? "PostgreSQL" : "SQLite",
                              "");
    projet->zrConnSourceList().Add(compta);
    if (aSource) Relier(*compta, "PostgreSQL", SourcePG());
    else Relier(*compta, "SQLite", source);
    dw = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Datawarehouse", "ODBC", "");
    projet->zrConnSourceList().Add(dw);
    projet->SetzrConnDW(dw);
    if (aMoteur == 2) {
      dw->InitialiserDW();
      dw->ReInitialiserConnection(true, true);
    } else {
      Relier(*dw, aMoteur == 0 ? "PostgreSQL" : "MySQL", Entrepot(aMoteur));
    }
    modele = Modele("Ventes", aSource ? TableSourcePG() : "SRC", &champs);
    modele->SetIsChargement(true);
    run.SetChargeur(&chargeur);
  }
  TzrModele* Modele(const std::string& aNom, const std::string& aTable, std::vector<TzrChampBI*>* aChamps) {
    auto* m = new TzrModele(compta, &ModeleListDe(*compta), aNom + std::to_string(getpid()));
    ModeleListDe(*compta).Add(m);
    auto* table = new TzrTable(m, m->zrTableList(), aTable);
    table->SetAlias("S");
    m->zrTableList()->Add(table);
    for (auto [nom, type, taille] : std::vector<std::tuple<const char*, TChampType, int>>{
             {"ID", ftzrNumerique, 0}, {"NOM", ftzrTexte, 40}, {"MONTANT", ftzrNumerique, 0},
             {"QUAND", ftzrDateTime, 0}, {"ACTIF", ftzrBooleen, 0}}) {
      auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, type, taille);
      table->zrChampList().Add(colonne);
      auto* champ = new TzrChampBI(m, &m->zrChampBIList(), colonne, nullptr);
      m->zrChampBIList().Add(champ);
      if (aChamps) aChamps->push_back(champ);
    }
    m->SetFrequenceMAJ(fQuotidienne);
    return m;
  }
  ~Banc() {
    for (const std::string& table : {modele->NomTableSQL(false), tableConso}) {
      if (table.empty()) continue;
      try {
        auto session = backends::OpenSession(spec());
        session->Execute("DROP TABLE " + table);
      } catch (const std::exception&) {}
    }
    dw->FermerConnexion();
    compta->FermerConnexion();
    projet.reset();
  }
  backends::ConnectionSpec spec() const { return Entrepot(moteur); }
  bool Charger() {
    run.ChargerModeleIntake(projet.get(), run.tvModele, false);
    run.Initialiser(projet.get());
    return run.ExecuterETL();
  }

  int moteur = 0;
  std::string tableConso;
  std::unique_ptr<TzrProjetData> projet;
  TzrConnexion* compta = nullptr;
  TzrConnexion* dw = nullptr;
  TzrModele* modele = nullptr;
  std::vector<TzrChampBI*> champs;
  TChargeurDW chargeur;
  TfIntakeWin run;
};

class Ecoute : public IObservateurIntake {
 public:
  void Changement(const TfIntakeWin& aRun, TZoneIntake) override { benchmark::DoNotOptimize(aRun.labModele.size()); }
};

// Changes 1% of the loaded rows.
std::string Modifier(Banc& aBanc) {
  return "UPDATE " + aBanc.modele->NomTableSQL(false) + " SET " + aBanc.champs[2]->GetNomSQL() + " = 0 WHERE " +
         aBanc.champs[0]->GetNomSQL() + " <= " + std::to_string(NombreLignes() / 100);
}

void BM_Charger(benchmark::State& state) {
  const int moteur = static_cast<int>(state.range(0));
  const auto mode = static_cast<int>(state.range(1));
  Banc banc(moteur, static_cast<int>(state.range(4)));
  banc.moteur = moteur;
  Ecoute ecoute;
  if (state.range(2)) banc.run.SetObservateur(&ecoute);
  banc.modele->SetModeInsertion(mode == 1 ? iCumul : (mode == 2 ? iInsertUpdate : iSuppInsertion));
  // The key indexed, as a warehouse updated in place has it.
  if (mode == 2 || state.range(3)) banc.champs[0]->SetIsClePrimaire(true);
  if (mode == 2) banc.modele->SetChampInsertUpdate(banc.champs[0]);
  if (mode == 2) {
    // A loaded table that differs from the source by 1% of its rows.
    banc.Charger();
    auto session = backends::OpenSession(banc.spec());
    session->Execute(Modifier(banc));
  }
  for (auto _ : state) {
    if (mode == 1) {
      state.PauseTiming();
      try {
        auto session = backends::OpenSession(banc.spec());
        session->Execute("DELETE FROM " + banc.modele->NomTableSQL(false));
      } catch (const std::exception&) {}
      state.ResumeTiming();
    }
    if (banc.Charger()) state.SkipWithError("the load ended in error");
    if (mode == 2) {
      state.PauseTiming();
      auto session = backends::OpenSession(banc.spec());
      session->Execute(Modifier(banc));
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * NombreLignes());
}

void BM_Boucle(benchmark::State& state) {
  const int moteur = static_cast<int>(state.range(0));
  const bool isSourcePG = state.range(1) != 0;
  if (moteur == 2) {
    setenv("VANTELO_DATA_DIR", Dossier().c_str(), 1);
    TzrConnexion* rien = nullptr;
    (void)rien;
    // The built-in warehouse file is made by the loader's bench; made here when run alone.
    if (!fs::exists(Entrepot(2).database)) {
      Banc banc(2);
    }
  }
  const backends::ConnectionSpec source = isSourcePG ? SourcePG() : Source();
  const std::string tableSource = isSourcePG ? TableSourcePG() : std::string("SRC");
  const backends::ConnectionSpec cible = Entrepot(moteur);
  const std::string table = "BOUCLE" + std::to_string(getpid());
  {
    auto session = backends::OpenSession(cible);
    try {
      session->Execute("DROP TABLE " + table);
    } catch (const std::exception&) {}
    session->Execute("CREATE TABLE " + table + " (ID DOUBLE PRECISION, NOM VARCHAR(40), MONTANT DOUBLE PRECISION, " +
                     (moteur == 1 ? "QUAND DATETIME, ACTIF BOOLEAN)" : (moteur == 0 ? "QUAND TIMESTAMP, ACTIF BOOLEAN)"
                                                                                    : "QUAND TIMESTAMP, ACTIF SMALLINT)")));
  }
  const std::vector<std::string> colonnes = {"ID", "NOM", "MONTANT", "QUAND", "ACTIF"};
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto session = backends::OpenSession(cible);
      session->Execute("DELETE FROM " + table);
    }
    state.ResumeTiming();
    auto lecture = backends::OpenSession(source);
    auto ecriture = backends::OpenSession(cible);
    ecriture->StartTransaction();
    auto bulk = ecriture->StartBulkInsert(table, colonnes);
    auto lignes = lecture->Query("SELECT ID, NOM, MONTANT, QUAND, ACTIF FROM " + tableSource);
    std::vector<Value> ligne(5);
    while (lignes->Next()) {
      for (std::size_t i = 0; i < 5; ++i) ligne[i] = lignes->GetValue(i);
      bulk->Add(ligne);
    }
    bulk->Finish();
    ecriture->Commit();
  }
  {
    auto session = backends::OpenSession(cible);
    session->Execute("DROP TABLE " + table);
  }
  state.SetItemsProcessed(state.iterations() * NombreLignes());
}

void BM_Conso(benchmark::State& state) {
  const int moteur = static_cast<int>(state.range(0));
  const auto mode = static_cast<int>(state.range(1));
  Banc banc(moteur);
  banc.moteur = moteur;
  // The first table's model, loaded into the warehouse once.
  std::vector<TzrChampBI*> champs0;
  TzrModele* charge = banc.Modele("Nord", "SRC0", &champs0);
  charge->SetIsChargement(true);
  banc.modele->SetIsChargement(false);
  if (banc.Charger()) state.SkipWithError("the first table's model did not load");
  auto* conso = new TzrModeleConso(banc.dw, &ModeleListDe(*banc.dw), "Cumul" + std::to_string(getpid()));
  conso->SetNomDossierDW("Synthese");
  ModeleListDe(*banc.dw).Add(conso);
  std::vector<TzrChampBI*> champsConso;
  for (TzrChampBI* modele : banc.champs) {
    auto* champ = new TzrChampConso(conso, &conso->zrChampBIList());
    conso->zrChampBIList().Add(champ);
    champ->SetNom(modele->GetNom());
    champ->SetTypeChamp(modele->TypeChamp());
    champ->SetTaille(modele->Taille());
    champsConso.push_back(champ);
  }
  TzrModele* sud = banc.Modele("Sud", "SRC1", nullptr);
  TzrModele* est = banc.Modele("Est", "SRC2", nullptr);
  sud->SetIsChargement(false);
  est->SetIsChargement(false);
  for (TzrModele* source : {charge, sud, est}) {
    auto* table = new TzrTableDW(conso, conso->zrTableList(), nullptr, source->NomArbre(),
                                 "T" + std::to_string(conso->zrTableList()->Count()), 0, 0, 8,
                                 &source->zrChampBIList());
    table->SetzrModeleSource(source);
    conso->zrTableList()->Add(table);
    conso->LierChamp(table);
  }
  conso->SetIsChargement(true);
  banc.tableConso = conso->NomTableSQL(false);
  banc.run.Initialiser(banc.projet.get());
  const auto modifier = [&] {
    auto session = backends::OpenSession(banc.spec());
    session->Execute("UPDATE " + banc.tableConso + " SET " + champsConso[2]->GetNomSQL() + " = 0 WHERE " +
                     champsConso[0]->GetNomSQL() + " <= " + std::to_string(NombreLignes() / 100));
  };
  if (mode == 2) {
    champsConso[0]->SetIsClePrimaire(true);
    conso->SetModeInsertion(iSuppInsertion);
    if (banc.chargeur.ChargerModeleDW(banc.run, *conso)) state.SkipWithError("the first consolidation failed");
    conso->SetDateDernierETL(45000);
    conso->SetDateDernierETLOK(45000);
    conso->SetModeInsertion(iInsertUpdate);
    conso->SetChampInsertUpdate(champsConso[0]);
    modifier();
  }
  for (auto _ : state) {
    if (banc.chargeur.ChargerModeleDW(banc.run, *conso)) {
      std::ifstream journal(banc.projet->GetCheminKernfold() + "LogErreur.txt");
      std::cerr << journal.rdbuf();
      state.SkipWithError("the consolidation ended in error");
    }
    if (mode == 2) {
      state.PauseTiming();
      modifier();
      state.ResumeTiming();
    }
  }
  try {
    auto session = backends::OpenSession(banc.spec());
    session->Execute("DROP TABLE " + charge->NomTableSQL(false));
  } catch (const std::exception&) {}
  state.SetItemsProcessed(state.iterations() * NombreLignes());
}

std::string CheminCSV() { return (Dossier() / "export.csv").string(); }

void BM_ExportCSV(benchmark::State& state) {
  Banc banc(2);
  banc.projet->SetIsUnicode(true);
  // Saved: a model turned to CSV reads the users document again.
  banc.projet->SauverUtilisateurList();
  banc.modele->SetDestinationType(iCSV);
  banc.modele->SetCheminDestination(CheminCSV());
  for (auto _ : state)
    if (banc.Charger()) state.SkipWithError("the export ended in error");
  std::error_code erreur;
  if (fs::file_size(CheminCSV(), erreur) < static_cast<std::uintmax_t>(NombreLignes()) || erreur)
    state.SkipWithError("the export wrote too little");
  state.SetItemsProcessed(state.iterations() * NombreLignes());
}

// The same texts written by a plain loop: the regional forms of the values, ";" between them.
void BM_BoucleCSV(benchmark::State& state) {
  CreerModuleLangue();
  const backends::ConnectionSpec source = Source();
  const FormatSettings& format = *FormatMachine();
  for (auto _ : state) {
    auto lecture = backends::OpenSession(source);
    std::FILE* sortie = std::fopen((CheminCSV() + ".boucle").c_str(), "wb");
    std::fwrite("\xEF\xBB\xBF", 1, 3, sortie);
    auto lignes = lecture->Query("SELECT ID, NOM, MONTANT, QUAND, ACTIF FROM SRC");
    std::string ligne;
    while (lignes->Next()) {
      ligne.clear();
      ligne += FloatToStr(lignes->GetValue(0).AsDouble(), format);
      ligne += ';';
      const Value nom = lignes->GetValue(1);
      ligne += nom.AsText();
      ligne += ';';
      ligne += FloatToStr(lignes->GetValue(2).AsDouble(), format);
      ligne += ';';
      const Value quand = lignes->GetValue(3);
      ligne += DateTimeToStr(quand.IsDateTime() ? std::get<backends::DateTime>(quand.Data()).serial : 0, format);
      ligne += ';';
      ligne += lignes->GetValue(4).AsInteger() != 0 ? "-1" : "0";
      ligne += "\r\n";
      std::fwrite(ligne.data(), 1, ligne.size(), sortie);
    }
    std::fclose(sortie);
  }
  state.SetItemsProcessed(state.iterations() * NombreLignes());
}

BENCHMARK(BM_Conso)
    ->ArgNames({"moteur", "mode"})
    ->ArgsProduct({{0, 1, 2}, {0, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_ExportCSV)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BoucleCSV)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_Boucle)
    ->ArgNames({"moteur", "source"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Charger)
    ->ArgNames({"moteur", "mode", "ecoute", "cle", "source"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0}, {0}, {0}})
    ->ArgsProduct({{0, 1, 2}, {0, 2}, {0}, {1}, {0}})
    ->Args({0, 0, 1, 0, 0})
    ->ArgsProduct({{2}, {0, 1}, {0}, {0}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
