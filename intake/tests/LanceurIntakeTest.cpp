// The loading runner as a user starts it: the program run as a child process on project folders
// written to disk, listed in the settings store, with a SQLite source and the built-in Firebird
// warehouse, checked through a session of the test's own on the warehouse and the logs.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "connectivity/Connection.h"
#include "connectivity/Entrepot.h"
#include "connectivity/ParametresDefaut.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/BaseMoteur.h"
#include "core/Messages.h"
#include "core/Processus.h"
#include "core/TextEncoding.h"
#include "core/ProjetRegistre.h"
#include "intake/LancementIntake.h"
#include "intake/tests/IntakeFixture.h"
#include "model/objects/Table.h"
#include "project/Accueil.h"
#include "project/Login.h"
#include "project/Utilisateur.h"

extern char** environ;

namespace vantelo {
namespace {

namespace fs = std::filesystem;
using backends::Engine;

struct Issue {
  int code = -1;
  std::string sortie;
};

class LanceurIntakeTest : public testing::IntakeFixture {
 protected:
  void SetUp() override {
    IntakeFixture::SetUp();
    testing::VerrousFirebirdPrives();
    setenv("VANTELO_DATA_DIR", donnees.Path().c_str(), 1);
    setenv("VANTELO_JOURNAL_DIR", donnees.Path().c_str(), 1);
    setenv("VANTELO_FENETRES", "off", 1);
    // The runner speaks the test's language.
    ClassOuvrirRegistreParametre(false, true, HKEY_LOCAL_MACHINE)->WriteInteger("Langue", LangueActive());
    sourceSpec.engine = Engine::SQLite;
    sourceSpec.database = (donnees.Path() / "source.db").string();
    {
      auto session = backends::OpenSession(sourceSpec);
      session->Execute("CREATE TABLE SRC (ID INTEGER, NOM VARCHAR(40))");
      session->StartTransaction();
      auto insert = session->Prepare("INSERT INTO SRC VALUES (?, ?)");
      for (int i = 1; i <= kLignes; ++i) {
        const std::vector<backends::Value> ligne = {backends::Value(i), backends::Value("N" + std::to_string(i))};
        insert->Execute(ligne);
      }
      session->Commit();
    }
    Preparer(*projet, compta, dw);
    dwSpec.engine = Engine::Firebird;
    dwSpec.database = (donnees.Path() / (std::string(kNomDatawarehouse) + kExtensionBaseIntegree)).string();
    dwSpec.user = "SYSDBA";
    dwSpec.password = MotDePasseMoteurParDefaut();
  }
  void TearDown() override {
    autres.clear();
    dw->FermerConnexion();
    compta->FermerConnexion();
    IntakeFixture::TearDown();
    for (const char* variable : {"VANTELO_DATA_DIR", "VANTELO_JOURNAL_DIR", "VANTELO_FENETRES"}) unsetenv(variable);
  }

  // The connections of a project: the SQLite source and the built-in warehouse, saved.
  void Preparer(TzrProjetData& aProjet, TzrConnexion* aSource, TzrConnexion* aDW) {
    aSource->SetCoucheDBExpress("SQLite");
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut("SQLite", "", false, syntaxe);
    aSource->SetSyntaxeSQL(syntaxe);
    testing::ConnecterBaseDeTest(*aSource, Engine::SQLite, nullptr, donnees.Path(), "source");
    ASSERT_TRUE(aSource->Sauver());
    aDW->InitialiserDW();
    aDW->ReInitialiserConnection(true, true);
    ASSERT_TRUE(aDW->Sauver());
    aDW->FermerConnexion();
    aSource->FermerConnexion();
    aProjet.SetIsUnicode(true);
  }

  // A model of the source table, saved; loaded into the warehouse by a full reload.
  TzrModele* Modele(TzrConnexion* aConnexion, const std::string& aNom, TFrequenceMAJType aFrequence = fQuotidienne,
                    const std::string& aTable = "SRC", bool aIsChargement = true) {
    auto* modele = new TzrModele(aConnexion, &ModeleListDe(*aConnexion), aNom);
    ModeleListDe(*aConnexion).Add(modele);
    auto* t = new TzrTable(modele, modele->zrTableList(), aTable);
    t->SetAlias("S");
    modele->zrTableList()->Add(t);
    for (auto [nom, type, taille] :
         std::vector<std::tuple<const char*, TChampType, int>>{{"ID", ftzrNumerique, 0}, {"NOM", ftzrTexte, 40}}) {
      auto* colonne = new TzrChamp(t, &t->zrChampList(), nom, type, taille);
      t->zrChampList().Add(colonne);
      modele->zrChampBIList().Add(new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr));
    }
    modele->SetFrequenceMAJ(aFrequence);
    modele->SetIsChargement(aIsChargement);
    modele->Sauver();
    tables[aNom] = modele->NomTableSQL(false);
    return modele;
  }

  // A second project on disk, with its own connections.
  TzrProjetData& AutreProjet(const std::string& aNom) {
    auto autre = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, aNom, KernfoldChargeable(aNom));
    autre->AjouterAdmin();
    autre->SetzrUtilisateur(autre->zrUtilisateurList()->GetItem(0));
    EXPECT_TRUE(autre->SauverUtilisateurList());
    auto* source = new TzrConnexion(autre.get(), &autre->zrConnSourceList(), "Compta", "ODBC", "");
    autre->zrConnSourceList().Add(source);
    auto* entrepot = new TzrConnexion(autre.get(), &autre->zrConnSourceList(), "Datawarehouse", "ODBC", "");
    autre->zrConnSourceList().Add(entrepot);
    autre->SetzrConnDW(entrepot);
    Preparer(*autre, source, entrepot);
    autres.push_back(std::move(autre));
    return *autres.back();
  }

  // The projects known to the runner, in the machine's hive (its default root); the marked
  // ones in run order.
  void Lister(const std::vector<const TzrProjet*>& aProjets, const std::vector<const TzrProjet*>& aMarques) {
    StringList liste, etl;
    for (const TzrProjet* p : aProjets) liste.Add(p->GetNom() + "=" + p->GetCheminKernfold());
    for (const TzrProjet* p : aMarques) etl.Add(p->GetCheminKernfold());
    EcrireConnexion("CheminKernfoldList", liste.CommaText(), HKEY_LOCAL_MACHINE);
    EcrireConnexion("ETL", etl.CommaText(), HKEY_LOCAL_MACHINE);
  }

  static std::vector<std::string> Commande(const std::vector<std::string>& aArguments) {
    std::vector<std::string> commande = {VANTELO_INTAKE_PROGRAM};
    commande.insert(commande.end(), aArguments.begin(), aArguments.end());
    return commande;
  }
  Issue Lancer(const std::vector<std::string>& aArguments) {
    ProcessOptions options;
    options.arguments = Commande(aArguments);
    options.searchPath = false;
    options.captureOutput = true;
    options.captureErrors = true;
    options.timeoutMs = 240000;
    ProcessResult resultat = RunProcess(options);
    // The leak checker of a sanitized build sometimes crashes while it stops the threads of a
    // process ending (its tracer, not a leak found): that run says nothing of the program.
    if (resultat.output.find("Tracer caught signal") != std::string::npos) resultat = RunProcess(options);
    EXPECT_TRUE(resultat.started) << resultat.error;
    EXPECT_FALSE(resultat.timedOut);
    return {resultat.exitCode, resultat.output};
  }
  // Started without waiting, its standard error into a file.
  pid_t Demarrer(const std::vector<std::string>& aArguments, const fs::path& aSortie) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, aSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> commande = Commande(aArguments);
    std::vector<char*> argv;
    for (std::string& a : commande) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  static int Attendre(pid_t aPid) {
    int statut = 0;
    ::waitpid(aPid, &statut, 0);
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
  }
  // Until the run of aProjet has begun (its run log has its start lines).
  void AttendreDebutRun(const TzrProjet& aProjet) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!fs::exists(fs::path(aProjet.GetCheminKernfold()) / "Log.txt") && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }

  // The rows of a model's warehouse table; -1 when the table does not exist.
  std::int64_t Lignes(const std::string& aModele) {
    auto session = backends::OpenSession(dwSpec);
    try {
      auto lignes = session->Query("SELECT COUNT(*) FROM " + tables.at(aModele));
      lignes->Next();
      return lignes->GetInteger(0);
    } catch (const std::exception&) {
      return -1;
    }
  }
  bool ExisteTable(const std::string& aNom) {
    auto session = backends::OpenSession(dwSpec);
    auto lignes = session->Query("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '" + aNom + "'");
    lignes->Next();
    return lignes->GetInteger(0) > 0;
  }
  // The project list's error entries go to the project's run log, in ANSI for these projects.
  std::string ErreursDe(const TzrProjet& aProjet) const {
    return AnsiToUtf8(testing::LireOctets(fs::path(aProjet.GetCheminKernfold()) / "Log.txt"));
  }

  static constexpr int kLignes = 50;
  testing::TempDir donnees;
  backends::ConnectionSpec sourceSpec, dwSpec;
  std::map<std::string, std::string> tables;
  std::vector<std::unique_ptr<TzrProjetData>> autres;
};

TEST_F(LanceurIntakeTest, CommandLinesOfOneProject) {
  Modele(compta, "A");
  Modele(compta, "Clients", fManuelle);
  Modele(compta, "Liste", fManuelle, "SRC", false);
  Lister({projet.get()}, {projet.get()});
  struct Cas {
    std::vector<std::string> arguments;
    int code;
    std::vector<std::string> charges;  // models whose table holds every row afterwards
    std::string texte;                 // in the runner's output
  };
  const std::string introuvable = Msg(strrs_ModeleIntrouvable, "B");
  const std::vector<Cas> cas = {
      // The models named, one of them missing: the message, nothing loaded.
      {{"/Project:Ventes", "/Model:Compta/A|B"}, 3, {}, introuvable},
      {{"--project", "Ventes", "--model", "Compta/A", "--model", "B"}, 3, {}, introuvable},
      {{"/Project:Inconnu"}, 3, {}, Msg(strrs_ProjetInconnu, "Inconnu")},
      {{"/Project:Ventes", "/Model:Compta/A||Compta/Clients"}, 3, {}, Msg(strrs_ModeleIntrouvable, "")},
      // A model named is loaded whatever its frequency.
      {{"--project=Ventes", "--model=compta/clients"}, 0, {"Clients"}, "Ventes / Compta/Clients : "},
      // A model not loaded into the warehouse: nothing to do, and said.
      {{"--project", "Ventes", "--model", "Compta/Liste"}, 0, {}, Msg(strrs_ModeleSansChargement, "Compta/Liste")},
      // The one marked project: "/silent" in lower case runs its due models.
      {{"/silent"}, 0, {"A"}, "Ventes / Compta/A : "},
      // The single argument names a model, or names none (the due models, with a warning).
      {{"Compta/Clients"}, 0, {"Clients"}, "Ventes / Compta/Clients : "},
      {{"Personne"}, 0, {"A"}, Msg(strrs_ArgumentSansModele, "Personne", "Ventes")},
      // Usage.
      {{"--bogus"}, 2, {}, "unknown option --bogus"},
      {{"/Project:"}, 2, {}, "/Project: names no project"},
      {{"--project"}, 2, {}, "--project names no project"},
      {{"--project", "Ventes", "--model", ""}, 2, {}, "--model names no model"},
      {{"--model", "Compta/A"}, 2, {}, "without a project"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    for (const auto& [modele, table] : tables) {
      auto session = backends::OpenSession(dwSpec);
      try {
        session->Execute("DROP TABLE " + table);
      } catch (const std::exception&) {}
    }
    const Issue issue = Lancer(c.arguments);
    EXPECT_EQ(issue.code, c.code) << issue.sortie;
    EXPECT_NE(issue.sortie.find(c.texte), std::string::npos) << issue.sortie;
    for (const auto& [modele, table] : tables) {
      const bool charge = std::find(c.charges.begin(), c.charges.end(), modele) != c.charges.end();
      EXPECT_EQ(Lignes(modele), charge ? kLignes : -1) << modele;
    }
  }
  // Headless, a lookup failure is always in the project list's error log.
  EXPECT_NE(ErreursDe(*projet).find(introuvable), std::string::npos);
}

TEST_F(LanceurIntakeTest, ExitStatusOfEachOutcome) {
  Modele(compta, "A");
  Modele(compta, "Casse", fQuotidienne, "ABSENTE");
  TzrProjetData& vide = AutreProjet("Vide");
  Lister({projet.get(), &vide}, {projet.get()});
  EXPECT_EQ(Lancer({"--project", "Ventes", "--model", "Compta/A"}).code, 0);
  EXPECT_EQ(Lignes("A"), kLignes);
  const Issue erreur = Lancer({"--project", "Ventes", "--model", "Compta/Casse", "--silent"});
  EXPECT_EQ(erreur.code, 1) << erreur.sortie;
  EXPECT_NE(erreur.sortie.find("Ventes / Compta/Casse : " + Msg(strrs_Erreur)), std::string::npos) << erreur.sortie;

  // A folder that has gone, then one without its users document.
  fs::remove_all(vide.GetCheminKernfold());
  Issue issue = Lancer({"/Project:Vide"});
  EXPECT_EQ(issue.code, 3);
  EXPECT_NE(issue.sortie.find(Msg(strrs_DossierNonAccessible, "Vide")), std::string::npos) << issue.sortie;
  fs::create_directories(vide.GetCheminKernfold());
  issue = Lancer({"/Project:Vide"});
  EXPECT_EQ(issue.code, 3);
  EXPECT_NE(issue.sortie.find(Msg(strrs_DossierCorrompu, "Vide")), std::string::npos) << issue.sortie;

  // A marked project that cannot load is told; the others run.
  Lister({projet.get(), &vide}, {&vide, projet.get()});
  issue = Lancer({});
  EXPECT_EQ(issue.code, 3) << issue.sortie;
  EXPECT_NE(issue.sortie.find(Msg(strrs_DossierCorrompu, "Vide")), std::string::npos) << issue.sortie;
  EXPECT_NE(issue.sortie.find("Ventes / Compta/A : "), std::string::npos) << issue.sortie;

  // Another process holds the project's run.
  const std::string verrou = projet->GetCheminKernfold() + "ExecutionETL.lock";
  const int fd = ::open(verrou.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  issue = Lancer({"/Project:Ventes"});
  ::close(fd);
  EXPECT_EQ(issue.code, 4) << issue.sortie;
  EXPECT_NE(issue.sortie.find(Msg(strrs_ChargementProjetEnCours, projet->NomAvecKernfold())), std::string::npos);

  // The warehouse cannot be opened.
  dw->SetParametreCommaText("Database=" + (donnees.Path() / "absent" / "entrepot.zrd").string());
  ASSERT_TRUE(dw->Sauver());
  issue = Lancer({"/Project:Ventes"});
  EXPECT_EQ(issue.code, 3) << issue.sortie;
  EXPECT_NE(issue.sortie.find(Msg(strrs_ProblemeConnexionDatawarehouse)), std::string::npos) << issue.sortie;
}

TEST_F(LanceurIntakeTest, TwoMarkedProjectsIgnoreTheArgumentAndCountTheirLoads) {
  Modele(compta, "A");
  TzrProjetData& achats = AutreProjet("Achats");
  Modele(achats.zrConnSourceList().GetByNom("Compta"), "Fournisseurs");
  Lister({projet.get(), &achats}, {projet.get(), &achats});
  // A model of another project is not found.
  const Issue autre = Lancer({"--project", "Ventes", "--model", "Compta/Fournisseurs"});
  EXPECT_EQ(autre.code, 3) << autre.sortie;
  EXPECT_EQ(Lignes("Fournisseurs"), -1);
  const Issue issue = Lancer({"Compta/A"});
  EXPECT_EQ(issue.code, 0) << issue.sortie;
  EXPECT_NE(issue.sortie.find(Msg(strrs_ArgumentIgnorePlusieursProjets, 2, "Compta/A")), std::string::npos);
  EXPECT_EQ(Lignes("A"), kLignes);
  EXPECT_EQ(Lignes("Fournisseurs"), kLignes);
  EXPECT_LT(issue.sortie.find("Ventes / Compta/A"), issue.sortie.find("Achats / Compta/Fournisseurs"));
}

// The splash counters and the flags a launch sets, in this process.
TEST_F(LanceurIntakeTest, CountersOnTheSplashAndForcedFlagsGiveBack) {
  Modele(compta, "A");
  TzrProjetData& achats = AutreProjet("Achats");
  Modele(achats.zrConnSourceList().GetByNom("Compta"), "Fournisseurs");
  Lister({projet.get(), &achats}, {projet.get(), &achats});
  testing::ScopedProduitType runner(pIntakeWin);
  struct Rapport : IRapportLancement {
    std::vector<std::string> compteurs, modeles;
    void Accueil(TfAccueil& aAccueil) override {
      aAccueil.OnChange = [this, &aAccueil] {
        const std::string& label = aAccueil.Label();
        if (const auto fin = label.find(") : "); fin != std::string::npos && label.find(" (") < fin) {
          const std::string compteur = label.substr(0, fin + 1);
          if (compteurs.empty() || compteurs.back() != compteur) compteurs.push_back(compteur);
        }
      };
    }
    void FinModele(const TzrProjetData& aProjet, const TLigneJournal& aLigne) override {
      modeles.push_back(aProjet.GetNom() + ":" + aLigne.Caption);
    }
  } rapport;
  TzrLogin login;
  TLancementIntake lancement(&login, false, {}, &rapport);
  const TResultatLancement resultat = lancement.LancerIntakeWin();
  EXPECT_EQ(resultat.CodeSortie(), 0);
  EXPECT_EQ(rapport.compteurs, (std::vector<std::string>{"Ventes (1/2)", "Achats (2/2)"}));
  EXPECT_EQ(rapport.modeles, (std::vector<std::string>{"Ventes:Compta/A", "Achats:Compta/Fournisseurs"}));

  // A named project and model.
  TParametresLancement parametres;
  parametres.Projet = "Ventes";
  parametres.Modeles = std::vector<std::string>{"Compta/A"};
  TLancementIntake nomme(&login, true, parametres, &rapport);
  EXPECT_EQ(nomme.LancerIntakeWin().CodeSortie(), 0);
  // Under another product type, nothing.
  testing::ScopedProduitType data(pData);
  EXPECT_FALSE(TLancementIntake(&login, true, {}, &rapport).LancerIntakeWin().IsActif);
}

// A load stopped by a signal, then by two; a second runner refused while one runs. The model
// reads a view whose length a one-row table bounds: endless while the signals are sent, so that
// each reaches a load still under way however busy the machine is, then 400,000 rows.
TEST_F(LanceurIntakeTest, SignalsStopTheLoadAfterItsEndSteps) {
  auto source = backends::OpenSession(sourceSpec);
  source->Execute("CREATE TABLE BORNE (N INTEGER)");
  source->Execute("INSERT INTO BORNE VALUES (4000000000)");
  source->Execute(
      "CREATE VIEW LENT AS WITH RECURSIVE S(ID) AS (SELECT 1 UNION ALL SELECT ID + 1 FROM S "
      "WHERE ID < (SELECT N FROM BORNE)) SELECT ID, 'N' AS NOM FROM S");
  Modele(compta, "A", fQuotidienne, "LENT");
  Lister({projet.get()}, {projet.get()});
  const std::string stage = tables.at("A") + "_S";
  struct Cas {
    std::vector<int> signaux;
    int code;
  };
  for (const Cas& c : std::vector<Cas>{{{SIGINT}, 130}, {{SIGTERM}, 143}, {{SIGTERM, SIGTERM}, 143}}) {
    SCOPED_TRACE(c.code);
    fs::remove(fs::path(projet->GetCheminKernfold()) / "Log.txt");
    const fs::path sortie = donnees.Path() / "stderr.txt";
    const pid_t pid = Demarrer({"/Project:Ventes", "/Model:Compta/A"}, sortie);
    AttendreDebutRun(*projet);
    if (c.signaux.size() == 1) {
      // A second runner on the same project is refused while this one runs.
      const Issue deuxieme = Lancer({"/Project:Ventes"});
      EXPECT_EQ(deuxieme.code, 4) << deuxieme.sortie;
    }
    for (int signal : c.signaux) ::kill(pid, signal);
    EXPECT_EQ(Attendre(pid), c.code) << testing::LireOctets(sortie);
    const std::string texte = testing::LireOctets(sortie);
    if (c.signaux.size() == 1) {
      // The end steps ran: the model's row says it was stopped, the table is as it was.
      EXPECT_NE(texte.find("Ventes / Compta/A : " + Msg(strrs_Annule)), std::string::npos) << texte;
      EXPECT_EQ(Lignes("A"), -1);
      EXPECT_FALSE(ExisteTable(stage));
    }
  }
  // The run after an abrupt end drops what it left and loads the whole table.
  source->Execute("UPDATE BORNE SET N = 400000");
  const Issue issue = Lancer({"/Project:Ventes", "/Model:Compta/A", "/Silent"});
  EXPECT_EQ(issue.code, 0) << issue.sortie;
  EXPECT_EQ(Lignes("A"), 400000);
  EXPECT_FALSE(ExisteTable(stage));
}

}  // namespace
}  // namespace vantelo
