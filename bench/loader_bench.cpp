// The warehouse loader against a plain loop over the same two clients. The source is a SQLite
// file of VANTELO_BENCH_ROWS rows (1,000,000 by default) of five typed columns: integer, text,
// double, date-time with milliseconds, boolean. Warehouses: 0 PostgreSQL, 1 MariaDB (both from
// the throwaway servers, VANTELO_TEST_PG / VANTELO_TEST_MYSQL), 2 the built-in Firebird file.
//
// BM_Boucle: reads the source with the back-end's fetch loop and writes through its bulk path
// (COPY, array executes, prepared reuse) in one transaction into a plain table.
// BM_Charger: the model's load through the run controller, full reload (0), append (1) or
// insert-or-update changing 1% of the rows of a loaded table (2); headless (no listener) or with
// a listener (third argument 1), whose progress the run then formats.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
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
#include "core/Messages.h"
#include "intake/ChargeurDW.h"
#include "intake/IntakeWin.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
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
  static const fs::path dossier = [] {
    fs::path d = fs::temp_directory_path() / ("vantelo-bench-loader-" + std::to_string(getpid()));
    fs::create_directories(d);
    std::ofstream(d / "Utilisateur.inf") << "<TzrUtilisateurList/>";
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
    for (long i = 1; i <= n; ++i) {
      const Value ligne[] = {Value(std::int64_t{i}), Value("Client " + std::to_string(i)), Value(i * 1.0001),
                             Value(backends::DateTime{45000 + i / 86400000.0 * 1000}), Value(i % 2 == 0)};
      insert->Execute(ligne);
    }
    session->Commit();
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
  explicit Banc(int aMoteur) {
    CreerModuleLangue();
    ActiverLangue(kLangueFrancais);
    SetProduitType(pIntake);
    InstallerServicesModele();
    setenv("VANTELO_DATA_DIR", Dossier().c_str(), 1);
    const backends::ConnectionSpec source = Source();
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Bench", Dossier().string() + "/");
    projet->SetzrUtilisateur(projet->AjouterAdmin());
    compta = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Compta", "SQLite", "");
    projet->zrConnSourceList().Add(compta);
    Relier(*compta, "SQLite", source);
    dw = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Datawarehouse", "ODBC", "");
    projet->zrConnSourceList().Add(dw);
    projet->SetzrConnDW(dw);
    if (aMoteur == 2) {
      dw->InitialiserDW();
      dw->ReInitialiserConnection(true, true);
    } else {
      Relier(*dw, aMoteur == 0 ? "PostgreSQL" : "MySQL", Entrepot(aMoteur));
    }
    modele = new TzrModele(compta, &ModeleListDe(*compta), "Ventes" + std::to_string(getpid()));
    ModeleListDe(*compta).Add(modele);
    auto* table = new TzrTable(modele, modele->zrTableList(), "SRC");
    table->SetAlias("S");
    modele->zrTableList()->Add(table);
    for (auto [nom, type, taille] : std::vector<std::tuple<const char*, TChampType, int>>{
             {"ID", ftzrNumerique, 0}, {"NOM", ftzrTexte, 40}, {"MONTANT", ftzrNumerique, 0},
             {"QUAND", ftzrDateTime, 0}, {"ACTIF", ftzrBooleen, 0}}) {
      auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, type, taille);
      table->zrChampList().Add(colonne);
      auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
      modele->zrChampBIList().Add(champ);
      champs.push_back(champ);
    }
    modele->SetFrequenceMAJ(fQuotidienne);
    modele->SetIsChargement(true);
    run.SetChargeur(&chargeur);
  }
  ~Banc() {
    try {
      auto session = backends::OpenSession(spec());
      session->Execute("DROP TABLE " + modele->NomTableSQL(false));
    } catch (const std::exception&) {}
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
  Banc banc(moteur);
  banc.moteur = moteur;
  Ecoute ecoute;
  if (state.range(2)) banc.run.SetObservateur(&ecoute);
  banc.modele->SetModeInsertion(mode == 1 ? iCumul : (mode == 2 ? iInsertUpdate : iSuppInsertion));
  if (mode == 2) {
    // The key indexed, as a warehouse updated in place has it.
    banc.champs[0]->SetIsClePrimaire(true);
    banc.modele->SetChampInsertUpdate(banc.champs[0]);
  }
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
  if (moteur == 2) {
    setenv("VANTELO_DATA_DIR", Dossier().c_str(), 1);
    TzrConnexion* rien = nullptr;
    (void)rien;
    // The built-in warehouse file is made by the loader's bench; made here when run alone.
    if (!fs::exists(Entrepot(2).database)) {
      Banc banc(2);
    }
  }
  const backends::ConnectionSpec source = Source();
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
    auto lignes = lecture->Query("SELECT ID, NOM, MONTANT, QUAND, ACTIF FROM SRC");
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

BENCHMARK(BM_Boucle)->ArgNames({"moteur"})->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Charger)
    ->ArgNames({"moteur", "mode", "ecoute"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}, {0}})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
