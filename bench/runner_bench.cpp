// The loading runner's start on a 500-model project (10 connections of 50 models over a SQLite
// source, each model with 3 tables, 2 joins, one source field and 30 calculated fields; the built-in Firebird
// warehouse): from the start of a one-model launch to the start of that model's load (the
// project list read, the project loaded as the runner loads it, the warehouse opened, the run's
// start written), beside the project load alone as the runner does it. The whole one-row run is
// the counter "run_ms".

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "connectivity/Connexion.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Editeur.h"
#include "core/Registry.h"
#include "core/StringList.h"
#include "intake/LancementIntake.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "project/Accueil.h"
#include "project/Login.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetSurDisque.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;

// Builds one project on disk, then times two ways into it: loading the whole project, and
// launching a single model up to the moment its load begins. Banc::Instance does the building on
// its first call, and both benchmarks call it ahead of their loop. An editing TzrProjetData writes
// the project, whose path is recorded in the machine settings under the name Ventes, the name both
// benchmarks ask for. Each iteration reports its own interval through SetIterationTime; for a
// launch, the end of that interval is stamped by Rapport while the run is in progress.
constexpr int kConnexions = 10;
constexpr int kModelesParConnexion = 50;

struct Banc {
  fs::path racine;
  // Used as a prefix by plain concatenation, so it has to end with a separator.
  std::string kernfold;

  static Banc& Instance() {
    static Banc banc = Creer();
    // Removal is kept out of a Banc destructor because Creer returns a local Banc by value: a
    // destructor could run on that local and delete the folder just made. This static is
    // initialised after banc and so destroyed before it, while racine is still valid.
    static const struct Nettoyage {
      Banc& banc;
      ~Nettoyage() {
        std::error_code ec;
        fs::remove_all(banc.racine, ec);
      }
    } nettoyage{banc};
    return banc;
  }

 private:
  // The order matters: folders and settings first, then the product's start, the source data, the
  // project with its model, and last the copies, which need the first model's saved document.
  static Banc Creer() {
    Banc b;
    b.racine = fs::temp_directory_path() / ("vantelo-bench-runner-" + std::to_string(::getpid()));
    for (const char* sous : {"user", "machine", "users", "donnees", "journal", "projets"})
      fs::create_directories(b.racine / sous);
    testing::DossiersParametres(b.racine);
    setenv("VANTELO_DATA_DIR", (b.racine / "donnees").c_str(), 1);
    setenv("VANTELO_JOURNAL_DIR", (b.racine / "journal").c_str(), 1);
    testing::VerrousFirebirdPrives();
    testing::DemarrerProduitData();
    InstallerServicesModele();
    // Set after DemarrerProduitData, so this is the type in force while the project is written and
    // while both benchmarks run.
    SetProduitType(pIntakeWin);
    b.kernfold = testing::KernfoldChargeable(b.racine / "projets", "Ventes");

    const std::string source = (b.racine / "donnees" / "source.db").string();
    {
      backends::ConnectionSpec spec;
      spec.engine = backends::Engine::SQLite;
      spec.database = source;
      auto session = backends::OpenSession(spec);
      // Table and column names must match those declared in the model below. With one identical
      // row in each table, the two joins on COL0 meet on 'a' and give 1 x 1 x 1 = one row.
      for (int t = 0; t < 3; ++t) {
        session->Execute("CREATE TABLE TABLE" + std::to_string(t) + " (COL0 TEXT, COL1 TEXT, COL2 TEXT, COL3 TEXT)");
        session->Execute("INSERT INTO TABLE" + std::to_string(t) + " VALUES ('a', 'b', 'c', 'd')");
      }
    }
    TzrProjetData ecrivain(nullptr, nullptr, nullptr, "Ventes", b.kernfold);
    // The user is added first because the next line takes item 0 of the list as the current user.
    ecrivain.AjouterAdmin();
    ecrivain.SetzrUtilisateur(ecrivain.zrUtilisateurList()->GetItem(0));
    ecrivain.SauverUtilisateurList();
    // Path of the one saved model document; filled on the first pass of the loop and read by the
    // copying after it.
    std::string modeleType;
    for (int c = 0; c < kConnexions; ++c) {
      auto* connexion =
          new TzrConnexion(&ecrivain, &ecrivain.zrConnSourceList(), "Conn" + std::to_string(c), "SQLite", "");
      ecrivain.zrConnSourceList().Add(connexion);
      TSyntaxeSQL syntaxe;
      SyntaxeSQLParDefaut("SQLite", "", false, syntaxe);
      connexion->SetSyntaxeSQL(syntaxe);
      connexion->IsUniDAC = true;
      StringList parametres;
      parametres.SetValue("Database", source);
      parametres.SetValue("User_name", "");
      parametres.SetValue("Password", "");
      parametres.SetValue("FetchRows", "100");
      connexion->SetParametreCommaText(parametres.CommaText());
      connexion->Sauver();
      // All ten connections are saved above; the first alone goes on to build a model.
      if (c != 0) continue;
      // One model written by the model's own writer; the others are copies of its document.
      auto* modele = new TzrModele(connexion, &ModeleListDe(*connexion), "Modele0");
      ModeleListDe(*connexion).Add(modele);
      std::vector<TzrTable*> tables;
      for (int t = 0; t < 3; ++t) {
        auto* table = new TzrTable(modele, modele->zrTableList(), "TABLE" + std::to_string(t));
        table->SetAlias("T" + std::to_string(t));
        modele->zrTableList()->Add(table);
        for (int k = 0; k < 4; ++k)
          table->zrChampList().Add(new TzrChamp(table, &table->zrChampList(), "COL" + std::to_string(k), ftzrTexte, 20));
        tables.push_back(table);
      }
      // A chain on COL0: j = 0 joins TABLE0 to TABLE1, j = 1 joins TABLE1 to TABLE2.
      for (int j = 0; j < 2; ++j)
        modele->zrJointureList()->Add(new TzrJointure(modele, tables[j]->zrChampList().GetItem(0),
                                                      tables[j + 1]->zrChampList().GetItem(0), nullptr, nullptr,
                                                      tjSimple, oEgal, 0));
      // The source field is COL1 of TABLE0, the name that the formulas below write as [COL1].
      modele->zrChampBIList().Add(
          new TzrChampBI(modele, &modele->zrChampBIList(), tables[0]->zrChampList().GetItem(1), nullptr));
      for (int f = 0; f < 30; ++f) {
        auto* calcul = new TzrChampBI(modele, &modele->zrChampBIList(), "CALCUL" + std::to_string(f), ftzrTexte,
                                      "[COL1]", 20, cInterne);
        modele->zrChampBIList().Add(calcul);
        calcul->SetNomSQL("CALCUL" + std::to_string(f));
      }
      modele->SetFrequenceMAJ(fQuotidienne);
      modele->SetIsChargement(true);
      modele->SauverDocument();
      modeleType = modele->CheminModele();
    }
    auto* dw = new TzrConnexion(&ecrivain, &ecrivain.zrConnSourceList(), "Datawarehouse", "ODBC", "");
    ecrivain.zrConnSourceList().Add(dw);
    dw->InitialiserDW();
    dw->Sauver();
    // The writer lets go of the warehouse here, so a launch has to open it itself, within the
    // measured time.
    dw->FermerConnexion();
    for (int c = 0; c < kConnexions; ++c)
      for (int m = 0; m < kModelesParConnexion; ++m) {
        // For c = 3 and m = 7 this is Modele/Conn3/Modele7.mdl under the project folder.
        const std::string fichier =
            b.kernfold + "Modele/Conn" + std::to_string(c) + "/Modele" + std::to_string(m) + ".mdl";
        // Of the 500 paths one is the original, which copy_file would refuse to copy onto itself;
        // the other 499 are written. The test compares text, so both paths must be spelled alike.
        if (fichier != modeleType) fs::copy_file(modeleType, fichier, fs::copy_options::overwrite_existing);
      }
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreConnexion(), true);
    // The entry has the form name=path; the name must stay the one the benchmarks look up.
    machine.WriteString("CheminKernfoldList", "Ventes=" + b.kernfold);
    return b;
  }
};

// The anchor: the project list and the project's load as the runner does them, nothing run.
void BM_Runner_ChargementProjetSeul(benchmark::State& state) {
  Banc::Instance();
  for (auto _ : state) {
    // Creating the login and the list falls within the measured time.
    const auto debut = std::chrono::steady_clock::now();
    TzrLogin login;
    TzrProjetList liste;
    liste.Charger(&login, true, HKEY_CURRENT_USER);
    auto* projet = dynamic_cast<TzrProjetData*>(liste.GetByNom("Ventes"));
    // A missing project, one of another class or a failed preparation ends the process, since no
    // meaningful time could follow.
    if (!projet || !projet->PreparerChargement()) std::abort();
    projet->SetzrUtilisateur(projet->zrUtilisateurList()->GetByNom("Admin"));
    TfAccueil accueil;
    projet->ChargerTout(&accueil, false, false, "", false, {}, false);
    // Timed to the end of the load, as the launch is to the start of the model's: the list's
    // freeing is left out of both.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    // Checked after the time is taken: a load that finds fewer than 10 x 50 = 500 models must not
    // pass for a fast one.
    if (projet->zrConnSourceList().CountModele() != kConnexions * kModelesParConnexion) std::abort();
    // Closes the connections before the next iteration loads the project again, outside the
    // measured time.
    projet->zrConnSourceList().FermerConnexionList();
  }
}
BENCHMARK(BM_Runner_ChargementProjetSeul)->Unit(benchmark::kMillisecond)->UseManualTime();

// The launch of one named model, timed to the start of its load.
struct Rapport : IRapportLancement, IObservateurIntake {
  // The benchmark sets debut just before the launch; Changement sets chargement during it.
  std::chrono::steady_clock::time_point debut, chargement;
  bool vu = false;
  // The same object receives the messages and the run's changes.
  IObservateurIntake* Observateur() override { return this; }
  // A failure stops the benchmark: it is shown first.
  void Message(const std::string& aTexte) override { std::fprintf(stderr, "%s\n", aTexte.c_str()); }
  // The first label change with a non-empty general label counts as the start of the load. A
  // change with an empty label is ignored, and so are later ones, because vu is then true and the
  // first stamp must stay.
  void Changement(const TfIntakeWin& aRun, TZoneIntake aZone) override {
    if (!vu && aZone == TZoneIntake::Libelles && !aRun.labGeneral.empty()) {
      chargement = std::chrono::steady_clock::now();
      vu = true;
    }
  }
};

void BM_Runner_LancementJusquAuChargement(benchmark::State& state) {
  Banc::Instance();
  double total = 0;
  for (auto _ : state) {
    // A new one per iteration, so vu starts false and an old stamp cannot be reused.
    Rapport rapport;
    TParametresLancement parametres;
    parametres.Projet = "Ventes";
    parametres.Modeles = std::vector<std::string>{"Conn0/Modele0"};
    TzrLogin login;
    TLancementIntake lancement(&login, true, parametres, &rapport);
    // Taken after the launch object is built, so its construction is not counted.
    rapport.debut = std::chrono::steady_clock::now();
    const int code = lancement.LancerIntakeWin().CodeSortie();
    // Exit code 0 is not enough: if no load was seen, chargement would still be the clock's epoch
    // and the interval meaningless.
    if (code != 0 || !rapport.vu) {
      std::fprintf(stderr, "launch: status %d, load %s; see %sLogErreur.txt\n", code, rapport.vu ? "started" : "not started",
                   Banc::Instance().kernfold.c_str());
      std::abort();
    }
    const auto fin = std::chrono::steady_clock::now();
    // If the load starts after 0.8 s and the run ends after 2 s, the iteration time is 0.8
    // (seconds) and total grows by 2000 (milliseconds).
    state.SetIterationTime(std::chrono::duration<double>(rapport.chargement - rapport.debut).count());
    total += std::chrono::duration<double, std::milli>(fin - rapport.debut).count();
  }
  // The mean over the iterations: runs of 2000 and 2200 ms give 2100.
  state.counters["run_ms"] = total / static_cast<double>(state.iterations());
}
// Manual time makes the library use the intervals passed to SetIterationTime, also when it chooses
// how many iterations to run.
BENCHMARK(BM_Runner_LancementJusquAuChargement)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace vantelo
