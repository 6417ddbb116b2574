// The connection-properties window's controller, driven through its handlers as the form drives
// it, on real connections, data sources and databases.

#include "connectivity/ConnexionProp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "connectivity/Connection.h"
#include "connectivity/tests/support/BackendFixtures.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Messages.h"
#include "core/ProduitType.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;
using testing::ScopedProduit;
using testing::ScopedScriptedUI;
using testing::TestProjet;
using testing::TestUtilisateur;

// One object serves as the project, its services and the owner of new connections. Tests can
// therefore check both the connection list and the component count when they need to know that
// nothing was left behind.
class ProjetProp : public TestProjet, public IProjetConnexionProp {
 public:
  IProjetServices& Services() override { return *this; }
  TzrComponent* OwnerConnexion() override { return this; }
  TzrConnexionList& zrConnSourceList() override { return Connexions; }
  // Records each name it is asked about and refuses one whose folder already exists. The record
  // lets a test tell a name refused by the window itself from one refused here.
  bool IsNouveauNomConnexionAutorise(const std::string& aNom, const std::string& aChemin) override {
    nomsDemandes.push_back(aNom);
    return !fs::is_directory(aChemin);
  }
  std::optional<std::string> ChoisirProprietaire(const std::string&) override { return proprietaire; }

  std::vector<std::string> nomsDemandes;
  // The scripted answer to the owner choice: no value stands for a cancelled choice, an empty
  // string for everyone, and other text for a user's name.
  std::optional<std::string> proprietaire;
};

// A private data-source list: the system list of the ODBC folder the test process uses.
class SourcesODBC {
 public:
  // ODBCSYSINI must be set in the environment, as a path cannot be built from a null pointer. The
  // file is overwritten, so each test begins with exactly the sources it lists.
  explicit SourcesODBC(const std::string& aContenu) : FFichier(fs::path(std::getenv("ODBCSYSINI")) / "odbc.ini") {
    std::ofstream(FFichier) << aContenu;
  }
  // Opening for writing empties the file, so the sources do not reach the next test; the file
  // itself stays.
  ~SourcesODBC() { std::ofstream{FFichier}; }

 private:
  fs::path FFichier;
};

// Gives the position of a layer in the list as currently offered, which varies with the
// connection, or -1 when it is not offered.
int Index(const TfConnectionProp& f, const std::string& aCouche) {
  const auto& t = f.Etat().tvPilote;
  const auto it = std::find(t.begin(), t.end(), aCouche);
  return it == t.end() ? -1 : static_cast<int>(it - t.begin());
}

// Enters a parameter through the window's handler, as typing would, so the handler's side effects
// happen too. A missing key fails the test but returns only from this helper; the test goes on.
void Saisir(TfConnectionProp& f, const std::string& aCle, const std::string& aValeur) {
  const int i = f.Etat().vleParametre.Index(aCle);
  ASSERT_GE(i, 0) << aCle;
  f.vleParametreSetEditText(i, aValeur);
}

// Writes straight into the syntax editor's state; no handler runs.
void SaisirSyntaxe(TfConnectionProp& f, const std::string& aCle, const std::string& aValeur) {
  f.Etat().vleSyntaxeSQL.SetValeur(aCle, aValeur);
}

// Built anew for every test. The project keeps a pointer to the user, so the user is declared
// before it and is destroyed after it.
class ConnexionProp : public ::testing::Test {
 protected:
  ConnexionProp() { projet.Utilisateur = &admin; }
  ScopedProduit produit{pData};
  ScopedScriptedUI ui;
  TestUtilisateur admin{"Admin", true};
  ProjetProp projet;
};

TEST_F(ConnexionProp, NewConnectionOpensWithTheFirstFreeNameAndTheDefaults) {
  // Takes the name "Conn", which makes the window propose "Conn2".
  projet.Ajouter("Conn");
  TfConnectionProp f;
  // A null connection means that the window is to create one.
  ASSERT_TRUE(f.Initialiser(projet, nullptr));
  f.FormActivate();
  const auto& e = f.Etat();
  EXPECT_EQ(e.edNom, "Conn2");
  EXPECT_EQ(e.Focus, "edNom");
  EXPECT_EQ(e.lblproprietaire, "Admin");
  EXPECT_FALSE(e.chbIsVisible.Coche);
  EXPECT_EQ(e.tvPilote.size(), 13u);
  // No layer is chosen yet, so a test that needs one must pick it first.
  EXPECT_EQ(e.tvPiloteIndex, -1);
  EXPECT_TRUE(e.chbGererErreurSource.Coche && e.chbOuvrirRequeteDansThread.Coche && e.chbAliasChamp.Coche);
  EXPECT_TRUE(e.chbListeTableRefreshAuto.Coche);
  EXPECT_FALSE(e.chbAutoCommit.Visible);
  EXPECT_FALSE(e.chbIsUniverse.Enabled);
  EXPECT_EQ(e.vleSyntaxeSQL.Lignes.size(), 18u);
  EXPECT_EQ(e.vleSyntaxeSQL.Lignes[5].Choix, (std::vector<std::string>{"DMY", "MDY", "YMD", "YDM"}));
  // The auto-commit box starts hidden and this action reveals it.
  f.actAutoCommitExecute();
  EXPECT_TRUE(f.Etat().chbAutoCommit.Visible);
  // Headless the window answers Cancel and nothing is created.
  EXPECT_EQ(GetUserInteraction()->MontrerControleur(f), mrCancel);
  // The one connection is the "Conn" added at the start.
  EXPECT_EQ(projet.Connexions.Count(), 1u);
}

TEST_F(ConnexionProp, WarehouseConnectionOffersFewerLayersAndKeepsItsName) {
  TzrConnexion* dw = projet.Ajouter("Datawarehouse", "Firebird");
  // Being the project's ConnDW is what the window can go by to treat this connection as the
  // warehouse.
  projet.ConnDW = dw;
  TfConnectionProp f;
  f.Initialiser(projet, dw);
  const auto& t = f.Etat().tvPilote;
  for (const char* absent : {"Informix", "Access", "OleDB(ADO)"})
    EXPECT_EQ(std::find(t.begin(), t.end(), absent), t.end()) << absent;
  // The 13 layers of an ordinary connection less the three named above.
  EXPECT_EQ(t.size(), 10u);
  EXPECT_FALSE(f.Etat().chbIsUniverse.Visible);
  EXPECT_TRUE(f.Etat().chbOracleGererTailleDW.Visible);
  EXPECT_FALSE(f.Etat().edNomEnabled);
  EXPECT_FALSE(f.Etat().cbCasseDesRequetesVisible);
  // The name is locked, so the change must be ignored even when the handler is called directly.
  f.edNomChange("Autre");
  EXPECT_EQ(f.Etat().edNom, "Datawarehouse");
  EXPECT_EQ(f.Etat().tvPilote[static_cast<std::size_t>(f.Etat().tvPiloteIndex)], "Firebird");
  EXPECT_EQ(f.Etat().vleParametre.Lignes.front().Cle, "HostName");
}

TEST_F(ConnexionProp, OdbcThenOracleThenOdbcBringsBackSourceUserAndPassword) {
  SourcesODBC sources(
      "[VtSqlite]\nDriver=SQLite3\nDatabase=/tmp/x.db\n\n[VtMaria]\nDriver=MariaDB\nServer=127.0.0.1\n");
  // Each item pairs a source name with its driver.
  const auto liste = TfConnectionProp::ClassSourcesODBC();
  ASSERT_NE(std::find(liste.begin(), liste.end(), std::pair<std::string, std::string>("VtSqlite", "SQLite3")),
            liste.end());
  TfConnectionProp f;
  f.Initialiser(projet, nullptr);
  f.FormActivate();
  EXPECT_EQ(f.PiloteODBC("VtMaria"), "MariaDB");
  f.ChoisirPilote(Index(f, "ODBC"));
  // The choices come sorted, although the file lists VtSqlite first.
  EXPECT_EQ(f.Etat().vleParametre.Ligne("Database")->Choix, (std::vector<std::string>{"VtMaria", "VtSqlite"}));
  EXPECT_TRUE(f.Etat().edMdpVisible);
  Saisir(f, "Database", "VtMaria");
  Saisir(f, "User_Name", "lecteur");
  // The password has its own edit field, separate from the parameter grid; its value must reach
  // the grid as well, as checked further down.
  f.edMdpChange("s3cret");
  f.ChoisirPilote(Index(f, "Oracle"));
  // Oracle starts from its own default text: the ODBC source name is not carried across, since it
  // would mean nothing there.
  EXPECT_EQ(f.Etat().vleParametre.Valeur("Database"), "Database Name");
  EXPECT_EQ(f.Etat().vleSyntaxeSQL.Valeur("Jointures"), Msg(strrs_SyntaxeOracle));
  EXPECT_TRUE(f.Etat().chbOracleToutRecuperer.Enabled);
  // Going back must restore the ODBC values from what was remembered on leaving, password
  // included, in both the grid and the password field.
  f.ChoisirPilote(Index(f, "ODBC"));
  EXPECT_EQ(f.Etat().vleParametre.Valeur("Database"), "VtMaria");
  EXPECT_EQ(f.Etat().vleParametre.Valeur("User_Name"), "lecteur");
  EXPECT_EQ(f.Etat().vleParametre.Valeur("Password"), "s3cret");
  EXPECT_EQ(f.Etat().edMdp, "s3cret");
  // Closing forgets what was remembered.
  EXPECT_FALSE(f.slAncienParametreODBCList().Empty());
  EXPECT_EQ(f.bitAnnulerClick(), mrCancel);
  EXPECT_TRUE(f.slAncienParametreODBCList().Empty());
}

TEST_F(ConnexionProp, OdbcAdministratorRunsTheProgramOfTheSettingThenReadsTheSourcesAgain) {
  SourcesODBC sources("");
  // The setting belongs to the class and not to one window, so it has to be given before a window
  // is initialised. Empty, it hides the administrator button.
  TfConnectionProp::ClassSetAdministrateurODBC("");
  TfConnectionProp sans;
  sans.Initialiser(projet, nullptr);
  EXPECT_FALSE(sans.Etat().bitODBCVisible);
  // The program adds a data source, as an administrator would; its arguments are never a shell
  // line of ours: the setting names the program and each of its arguments.
  const fs::path ini = fs::path(std::getenv("ODBCSYSINI")) / "odbc.ini";
  StringList commande;
  commande.Add("sh");
  commande.Add("-c");
  // With "sh -c", the first argument after the script becomes $0. The file path therefore arrives
  // as a separate argument and needs no quoting inside the script text.
  commande.Add("printf '[VtAjoutee]\\nDriver=SQLite3\\n' > \"$0\"");
  commande.Add(ini.string());
  // Comma text quotes the script, which contains blanks, so the setting can be split back into the
  // same four arguments.
  TfConnectionProp::ClassSetAdministrateurODBC(commande.CommaText());
  TfConnectionProp f;
  f.Initialiser(projet, nullptr);
  f.FormActivate();
  EXPECT_TRUE(f.Etat().bitODBCVisible);
  f.ChoisirPilote(Index(f, "ODBC"));
  EXPECT_TRUE(f.slLienODBC().empty());
  f.bitODBCClick();
  // The new source is there as soon as the click returns, so the handler must wait for the program
  // to end before it reads the list again.
  EXPECT_EQ(f.slLienODBC(), std::vector<std::string>{"VtAjoutee"});
  EXPECT_EQ(f.Etat().vleParametre.Ligne("Database")->Choix, std::vector<std::string>{"VtAjoutee"});
  // Cleared because the class-wide setting would otherwise outlive this test.
  TfConnectionProp::ClassSetAdministrateurODBC("");
}

TEST_F(ConnexionProp, LayerChoiceSetsUpTheEditorsAndTheUniDACBox) {
  TfConnectionProp f;
  f.Initialiser(projet, nullptr);
  f.ChoisirPilote(Index(f, "PostgreSQL"));
  // For PostgreSQL the box is ticked and locked, leaving the user no choice of components.
  EXPECT_FALSE(f.Etat().chbUniDAC.Enabled);
  EXPECT_TRUE(f.Etat().chbUniDAC.Coche);
  EXPECT_EQ(f.Etat().vleParametre.Valeur("Port"), "5432");
  f.ChoisirPilote(Index(f, "Oracle (ODAC)"));
  EXPECT_EQ(f.Etat().vleParametre.Hint, Msg(strrs_HintODAC));
  EXPECT_FALSE(f.Etat().chbOracleToutRecuperer.Enabled);
  EXPECT_TRUE(f.Etat().chbOracleGererTailleDW.Enabled);
  f.ChoisirPilote(Index(f, "Firebird"));
  EXPECT_TRUE(f.Etat().chbFirebirdComposantIB.Enabled);
  EXPECT_TRUE(f.Etat().vleParametre.Ligne("Database")->BoutonFichier);
  EXPECT_EQ(f.Etat().vleParametre.Ligne("WaitOnLocks")->Choix, (std::vector<std::string>{"True", "False"}));
  f.ChoisirPilote(Index(f, "MSSQL"));
  Saisir(f, "HostName", "srv");
  Saisir(f, "User_Name", "sa");
  f.edMdpChange("pw");
  // Switching components rebuilds the parameter list: entries common to both lists keep what was
  // typed, while "MSSQL TransIsolation" has no place in the new one and goes.
  f.chbUniDACClick(true);
  EXPECT_EQ(f.Etat().vleParametre.Valeur("HostName"), "srv");
  EXPECT_EQ(f.Etat().vleParametre.Valeur("Password"), "pw");
  EXPECT_EQ(f.Etat().vleParametre.Index("MSSQL TransIsolation"), -1);
  // The file button starts in the folder of the current database.
  f.ChoisirPilote(Index(f, "Access"));
  Saisir(f, "Database", (projet.Dossier.Path() / "base.mdb").string());
  // The answer the scripted file dialogue will give; it is set before the click because the
  // handler asks at once.
  ui->fichiers = {std::string("/data/autre.accdb")};
  f.vleParametreEditButtonClick(f.Etat().vleParametre.Index("Database"));
  ASSERT_EQ(ui->demandesFichier.size(), 1u);
  // For a current value of "<folder>/base.mdb" the dialogue must open in "<folder>".
  EXPECT_EQ(ui->demandesFichier[0].dossierInitial, projet.Dossier.Path().string());
  EXPECT_EQ(f.Etat().vleParametre.Valeur("Database"), "/data/autre.accdb");
}

struct CasBibliotheque {
  std::string bibliotheque;
  bool accepte;
};

TEST_F(ConnexionProp, WarehouseOnAS400NeedsExactlyOneLibrary) {
  // Two names, a pattern and blanks alone are all refused; only a single plain name passes.
  const std::vector<CasBibliotheque> cas = {{"LIB1,LIB2", false}, {"LIB*", false}, {"   ", false}, {"LIB1", true}};
  for (const auto& c : cas) {
    ProjetProp p;
    p.Utilisateur = &admin;
    TzrConnexion* dw = p.Ajouter("Datawarehouse", "AS400");
    p.ConnDW = dw;
    TfConnectionProp f;
    f.Initialiser(p, dw);
    ASSERT_GE(f.Etat().vleSyntaxeSQL.Index(Msg(strrs_SeparateurBibliothequeTable)), 0);
    // Builds, for example, "/sysnaming/libs=LIB1,LIB2", the parameter from which the library list
    // is taken.
    f.Etat().vleParametre.SetValeur("RoleName", "/sysnaming/libs=" + c.bibliotheque);
    // The scripted interface is shared by the cases, so earlier messages are removed; otherwise an
    // old refusal could satisfy the check below.
    ui->informations.clear();
    ui->dialogues.clear();
    const TModalResult r = f.bitOKClick();
    // mrNone means that the window stays open, mrOk that it may close.
    EXPECT_EQ(r, c.accepte ? mrOk : mrNone) << c.bibliotheque;
    if (!c.accepte) {
      ASSERT_FALSE(ui->dialogues.empty());
      EXPECT_EQ(ui->dialogues.back().message, "Vous devez spécifier une et une seule bibliothèque");
    }
  }
}

TEST_F(ConnexionProp, RefusedInputKeepsTheWindowOpen) {
  TfConnectionProp f;
  f.Initialiser(projet, nullptr);
  f.ChoisirPilote(Index(f, "MySQL"));
  // Blanks alone count as no name, and the focus goes to the field to correct.
  f.edNomChange("  ");
  EXPECT_EQ(f.bitOKClick(), mrNone);
  EXPECT_EQ(ui->dialogues.back().message, Msg(strrs_DevezSpecifNom));
  EXPECT_EQ(f.Etat().Focus, "edNom");

  f.edNomChange("Ventes");
  // The text would be appended to queries, so a second statement hidden in it is refused, even
  // with two blanks between the words.
  SaisirSyntaxe(f, "Paramètre Fin Select", "; drop  table clients");
  EXPECT_EQ(f.bitOKClick(), mrNone);
  // Emptied so that the refusals that follow can only be due to the name.
  SaisirSyntaxe(f, "Paramètre Fin Select", "");

  // A name is a folder of the model folder: it may not leave it.
  for (const char* nom : {"../x", "a/b", ".."}) {
    f.edNomChange(nom);
    EXPECT_EQ(f.bitOKClick(), mrNone) << nom;
  }
  // The window refused these names itself, before asking the project.
  EXPECT_TRUE(projet.nomsDemandes.empty());
  // "../x" taken from the model folder would have landed here.
  EXPECT_FALSE(fs::exists(projet.Dossier.Path() / "x"));

  fs::create_directories(projet.DossierModele("Existe"));
  f.edNomChange("Existe");
  EXPECT_EQ(f.bitOKClick(), mrNone);
  // Only "Existe" got as far as the project, which refused it because the folder is there.
  EXPECT_EQ(projet.nomsDemandes, std::vector<std::string>{"Existe"});
  EXPECT_EQ(projet.Connexions.Count(), 0u);

  // Testing without a layer.
  TfConnectionProp g;
  g.Initialiser(projet, nullptr);
  g.bitTesterConnectionClick();
  EXPECT_EQ(ui->dialogues.back().message, Msg(strrs_DevezSpecifPilote));
  EXPECT_EQ(g.Etat().Focus, "tvPilote");
}

class ConnexionPropLangue : public ConnexionProp, public ::testing::WithParamInterface<int> {
 protected:
  // The language is global to the process. Restoring it in the destructor also covers a test that
  // stops at a failed assertion.
  ~ConnexionPropLangue() override { ActiverLangue(kLangueFrancais); }
};

TEST_P(ConnexionPropLangue, OracleJoinSyntaxStoresPlusSignsAndNoFullJoin) {
  // Chosen before the window exists, since its labels and choices are built in the active
  // language.
  ActiverLangue(GetParam());
  TzrConnexion* conn = projet.Ajouter("Ora", "MySQL");
  TfConnectionProp f;
  f.Initialiser(projet, conn);
  // The choice is stored in the editor as translated text, so the window must recognise it in each
  // language and not compare with one fixed wording.
  SaisirSyntaxe(f, "Jointures", Msg(strrs_SyntaxeOracle));
  ASSERT_EQ(f.bitOKClick(), mrOk);
  EXPECT_EQ(conn->SyntaxeSQL().JointureG, "(+)");
  EXPECT_EQ(conn->SyntaxeSQL().JointureD, "(+)");
  // The "(+)" notation marks one side of a join and cannot express a full one, so nothing is
  // stored for it.
  EXPECT_EQ(conn->SyntaxeSQL().JointureTotale, "");
}

INSTANTIATE_TEST_SUITE_P(Langues, ConnexionPropLangue, ::testing::Values(kLangueFrancais, kLangueAnglais));

TEST_F(ConnexionProp, ChangedDialectIsOfferedToConnectionsOfTheSameKindAndUnchangedAsksNothing) {
  TzrConnexion* a = projet.Ajouter("A", "MySQL");
  TzrConnexion* b = projet.Ajouter("B", "MySQL");
  // A copy taken beforehand, to show that saving A unchanged leaves B alone.
  const TSyntaxeSQL avantB = b->SyntaxeSQL();
  {
    TfConnectionProp f;
    f.Initialiser(projet, a);
    ASSERT_EQ(f.bitOKClick(), mrOk);
    EXPECT_TRUE(ui->dialogues.empty());
    EXPECT_EQ(b->SyntaxeSQL(), avantB);
  }
  TfConnectionProp f;
  f.Initialiser(projet, a);
  SaisirSyntaxe(f, "Délimiteur Table Gauche", "[");
  // Answers yes to the question whether the other connections should follow. B has the same layer
  // as A and so is among those offered the change.
  ui->reponses = {{mrYes, false}};
  ASSERT_EQ(f.bitOKClick(), mrOk);
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_VVAppliquerSyntaxeSQL));
  EXPECT_EQ(a->SyntaxeSQL().DelimTableG, "[");
  EXPECT_EQ(b->SyntaxeSQL().DelimTableG, "[");
}

TEST_F(ConnexionProp, OkCreatesSavesAndTheDocumentReadsBack) {
  projet.IsSVN = true;
  TfConnectionProp f;
  f.Initialiser(projet, nullptr);
  f.edNomChange("Ventes");
  // Written into the state as the user sees it, with a real line break; the connection stores that
  // break as "#13+#10".
  f.Etat().meDescription = "ligne 1\nligne 2";
  f.ChoisirPilote(Index(f, "PostgreSQL"));
  Saisir(f, "HostName", "127.0.0.1");
  Saisir(f, "Database", "ventes");
  Saisir(f, "User_Name", "lecteur");
  f.edMdpChange("s3cret");
  f.Etat().vleVariable.SetValeur("ANNEE", "2026");
  f.Etat().chbAliasChamp.Coche = false;
  f.Etat().cbCasseDesRequetes = castMajuscule;
  ASSERT_EQ(f.bitOKClick(), mrOk);
  TzrConnexion* conn = f.zrConnexion();
  ASSERT_NE(conn, nullptr);
  EXPECT_EQ(projet.Connexions.Count(), 1u);
  // With version control on, the connection's own folder is registered, exactly once.
  EXPECT_EQ(projet.SvnAjouts, std::vector<std::string>{conn->CheminRepertoire()});
  EXPECT_EQ(conn->Description, "ligne 1#13+#10ligne 2");

  // Given the right name but no layer, so the layer checked below has to come from the document.
  TzrConnexion lue(&projet, nullptr, "Ventes", "", "");
  TChargementInfo info;
  info.Fichier = conn->GetFichierConnexion();
  ASSERT_TRUE(lue.Charger(info, false));
  EXPECT_EQ(lue.CoucheDBExpress(), "PostgreSQL");
  EXPECT_EQ(lue.Parametre().Values("Database"), "ventes");
  EXPECT_EQ(lue.Password(), "s3cret");
  EXPECT_EQ(lue.VariableList.Values("ANNEE"), "2026");
  EXPECT_FALSE(lue.IsAliasChamp);
  EXPECT_EQ(lue.CasseType, castMajuscule);
  EXPECT_EQ(lue.Description, conn->Description);
  // Reads the pending owner if there is one and the current owner otherwise, so the check holds in
  // both states.
  EXPECT_EQ(lue.ProprietaireModifie().empty() ? lue.Proprietaire() : lue.ProprietaireModifie(), "Admin");

  // Opened again, the window shows what was saved; the description with its line breaks.
  TfConnectionProp g;
  g.Initialiser(projet, conn);
  EXPECT_EQ(g.Etat().meDescription, "ligne 1\nligne 2");
  EXPECT_EQ(g.Etat().vleParametre.Valeur("Password"), "s3cret");
  EXPECT_EQ(g.Etat().vleVariable.Valeur("ANNEE"), "2026");
}

TEST_F(ConnexionProp, FailedSaveKeepsTheWindowOpenAndLeavesNoNewConnection) {
  // A file where the model folder should be: nothing can be saved under it.
  std::ofstream{projet.Dossier.Path() / "Modele"} << "pas un dossier";
  TfConnectionProp f;
  f.Initialiser(projet, nullptr);
  f.edNomChange("Ventes");
  f.ChoisirPilote(Index(f, "MySQL"));
  EXPECT_EQ(f.bitOKClick(), mrNone);
  EXPECT_FALSE(ui->dialogues.empty());
  // The new connection has to disappear from the list, from its owner and from the window; a
  // second click on OK can then start afresh.
  EXPECT_EQ(projet.Connexions.Count(), 0u);
  EXPECT_EQ(projet.ComponentCount(), 0u);
  EXPECT_EQ(f.zrConnexion(), nullptr);
  // The obstacle is still a plain file: the save did not replace it with a folder.
  EXPECT_TRUE(fs::is_regular_file(projet.Dossier.Path() / "Modele"));
}

TEST_F(ConnexionProp, ChangingTheOwnerOfANewConnection) {
  TestUtilisateur simple("Paul");
  projet.Utilisateur = &simple;
  TfConnectionProp f;
  f.Initialiser(projet, nullptr);
  // An empty answer gives the connection to everyone. The visibility box is then disabled, and it
  // comes back once a single owner is chosen.
  projet.proprietaire = "";
  f.bitChangerProprietaireClick();
  EXPECT_EQ(f.Etat().lblproprietaire, Msg(strrs_Tous));
  EXPECT_FALSE(f.Etat().chbIsVisible.Enabled);
  projet.proprietaire = "Marie";
  f.bitChangerProprietaireClick();
  EXPECT_EQ(f.Etat().lblproprietaire, "Marie");
  EXPECT_TRUE(f.Etat().chbIsVisible.Enabled);
  // No value means the choice was cancelled, so the previous owner must remain.
  projet.proprietaire.reset();
  f.bitChangerProprietaireClick();
  EXPECT_EQ(f.Etat().lblproprietaire, "Marie");
}

// ---- The connection test on real databases ----

TEST_F(ConnexionProp, TestingReachesSQLiteThroughOdbcAndFreesTheTemporaryConnection) {
  const fs::path base = projet.Dossier.Path() / "essai.db";
  // Creates an empty file, which SQLite accepts as an empty database.
  std::ofstream{base};
  TfConnectionProp f;
  f.Initialiser(projet, nullptr);
  f.FormActivate();
  f.ChoisirPilote(Index(f, "ODBC"));
  // A connection string naming the driver (a data source would leave the driver's own cache of
  // its settings behind, which the leak checker cannot tell from ours once the driver unloads).
  Saisir(f, "Database", "Driver={SQLite3};Database=" + base.string());
  f.bitTesterConnectionClick();
  ASSERT_FALSE(ui->dialogues.empty());
  EXPECT_EQ(ui->dialogues.back().message, Msg(strrs_ConnSucces));
  // The test works on a temporary connection, which must be gone from both the list and the owner
  // once the handler returns.
  EXPECT_EQ(projet.Connexions.Count(), 0u);
  EXPECT_EQ(projet.ComponentCount(), 0u);

  // SQLite can create a missing file but not a missing folder, so this path makes the connection
  // fail.
  Saisir(f, "Database", "Driver={SQLite3};Database=" + (projet.Dossier.Path() / "absent" / "x.db").string());
  f.bitTesterConnectionClick();
  EXPECT_NE(ui->dialogues.back().message, Msg(strrs_ConnSucces));
  EXPECT_EQ(ui->dialogues.back().type, mtError);
}

TEST_F(ConnexionProp, TestingReachesEmbeddedFirebirdAndOffersSingleQuotesForDialect3) {
  backends::ConnectionSpec spec;
  spec.engine = backends::Engine::Firebird;
  spec.database = (projet.Dossier.Path() / "essai.fdb").string();
  // The database must exist beforehand, because the test only connects to it.
  backends::CreateFirebirdDatabase(spec);
  TfConnectionProp f;
  f.Initialiser(projet, nullptr);
  f.ChoisirPilote(Index(f, "Firebird"));
  // No host, so the engine opens the file itself and needs no server.
  Saisir(f, "HostName", "");
  Saisir(f, "Database", spec.database);
  Saisir(f, "User_Name", "SYSDBA");
  Saisir(f, "SQLDialect", "3");
  // In dialect 3 double quotes enclose identifiers and not text, so this delimiter would break
  // string values; that is what prompts the offer.
  SaisirSyntaxe(f, "Délimiteur Texte Gauche", "\"");
  // Answers in the order the dialogues appear: the success message first, then the question about
  // the delimiters.
  ui->reponses = {{mrOk, false}, {mrYes, false}};
  f.bitTesterConnectionClick();
  ASSERT_GE(ui->dialogues.size(), 2u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ConnSucces));
  EXPECT_EQ(ui->dialogues.back().message, Msg(strrs_SQLDialect3Delim));
  // The first four rows of the syntax editor take the single quote together, not just the one set
  // to a double quote above.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Etat().vleSyntaxeSQL.Lignes[static_cast<std::size_t>(i)].Valeur, "'");
}

TEST_F(ConnexionProp, TestingPostgreSQLWithTheRightAndAWrongPassword) {
  auto faits = backends::testing::ServerFacts("VANTELO_TEST_PG");
  if (faits.empty()) {
    // Without a server the test is skipped only where that is explicitly allowed; elsewhere it
    // fails, so missing coverage does not go unnoticed.
    if (backends::testing::AllowMissingServers()) GTEST_SKIP() << "no PostgreSQL server";
    FAIL() << backends::testing::MissingServerMessage("VANTELO_TEST_PG");
  }
  TfConnectionProp f;
  f.Initialiser(projet, nullptr);
  f.ChoisirPilote(Index(f, "PostgreSQL"));
  Saisir(f, "HostName", faits["host"]);
  Saisir(f, "Port", faits["port"]);
  Saisir(f, "Database", faits["dbname"]);
  Saisir(f, "User_Name", faits["user"]);
  f.edMdpChange(faits["password"]);
  f.bitTesterConnectionClick();
  ASSERT_FALSE(ui->dialogues.empty());
  EXPECT_EQ(ui->dialogues.back().message, Msg(strrs_ConnSucces));
  // The right password with a suffix is a wrong one that still contains it, so the last check also
  // catches a message quoting the refused password.
  f.edMdpChange(faits["password"] + "-faux");
  f.bitTesterConnectionClick();
  EXPECT_EQ(ui->dialogues.back().message, Msg(strrs_ProblemeAuthentification));
  for (const auto& d : ui->dialogues) EXPECT_EQ(d.message.find(faits["password"]), std::string::npos);
}

}  // namespace
}  // namespace vantelo
