// The connection-properties window driven by its controls, offscreen, over real connections and
// databases.

#include "connectivity/windows/FormConnexionProp.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "connectivity/tests/support/BackendFixtures.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Messages.h"
#include "core/windows/tests/Outils.h"

namespace vantelo::fenetres {
namespace {

namespace fs = std::filesystem;
using vantelo::testing::ScopedProduit;
using vantelo::testing::ScopedScriptedUI;
using vantelo::testing::TestProjet;
using vantelo::testing::TestUtilisateur;
using tests::Capturer;
using tests::Cliquer;

// One object stands for both the project and the services the controller asks it for, so a test
// can look at the connection list after the window has closed and see what the controller left
// there.
class ProjetProp : public TestProjet, public IProjetConnexionProp {
 public:
  // The project hands itself out as its own services and, in OwnerConnexion, as the owner of
  // connections.
  IProjetServices& Services() override { return *this; }
  TzrComponent* OwnerConnexion() override { return this; }
  TzrConnexionList& zrConnSourceList() override { return Connexions; }
  // The proposed name is ignored: only the path counts, and it is refused when a directory already
  // stands there.
  bool IsNouveauNomConnexionAutorise(const std::string&, const std::string& aChemin) override {
    return !fs::is_directory(aChemin);
  }
  // No owner is ever picked, which the caller receives as an empty optional.
  std::optional<std::string> ChoisirProprietaire(const std::string&) override { return std::nullopt; }
};

// Each test opens the window with Ouvrir, acts on its controls by object name, then checks the
// controls, the controller's state or the project. The window redraws itself once the current
// event is over, so the helpers that change something call processEvents before returning; a test
// that edits a control directly has to do the same before it reads the result.
struct FormConnexionProp : ::testing::Test {
  FormConnexionProp() { projet.Utilisateur = &admin; }

  // Opens the window on aConnexion (or a new one), shown as the user sees it.
  TFormConnectionProp& Ouvrir(TzrConnexion* aConnexion) {
    // The controller is initialised before the window is built on it, since the window draws what
    // the controller's state holds.
    controleur.Initialiser(projet, aConnexion);
    form = std::make_unique<TFormConnectionProp>(controleur);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  template <typename W>
  W& Controle(const char* aNom) {
    // The search matches both the object name and the type, among all descendants of the window.
    // It works for any QObject, which is how the test below reaches a QAction as well as widgets.
    W* w = form->findChild<W*>(aNom);
    EXPECT_NE(w, nullptr) << aNom;
    return *w;
  }
  void ChoisirCouche(const std::string& aCouche) {
    auto& tv = Controle<QTreeWidget>("tvPilote");
    // Without a recursive flag findItems looks at top-level nodes only, so a layer has to be a
    // top-level item and its name must be there exactly once.
    const auto noeuds = tv.findItems(QString::fromStdString(aCouche), Qt::MatchExactly);
    ASSERT_EQ(noeuds.size(), 1) << aCouche;
    tv.setCurrentItem(noeuds.front());
    QApplication::processEvents();
  }
  // Rows are found by the key kept in the first cell's item data, not by the displayed text, so
  // the same key works whatever the language of the window. A missing key records a failure and
  // gives -1, which callers must test before using the row.
  int Rangee(QTableWidget& aTable, const std::string& aCle) {
    for (int r = 0; r < aTable.rowCount(); ++r)
      if (aTable.item(r, 0) && aTable.item(r, 0)->data(Qt::UserRole + 1).toString().toStdString() == aCle) return r;
    ADD_FAILURE() << aCle;
    return -1;
  }
  // Types a value into a cell, as the cell's own editor would write it.
  void Saisir(const char* aTable, const std::string& aCle, const std::string& aValeur) {
    auto& table = Controle<QTableWidget>(aTable);
    const int r = Rangee(table, aCle);
    if (r < 0) return;
    // Changing the item's text makes the table emit its change signal, as a committed cell editor
    // would; the redraw that follows waits for the event loop.
    table.item(r, 1)->setText(QString::fromStdString(aValeur));
    QApplication::processEvents();
  }
  // A missing row gives an empty text, but Rangee has already recorded the failure, so a
  // comparison with "" cannot hide it.
  QString Cellule(const char* aTable, const std::string& aCle) {
    auto& table = Controle<QTableWidget>(aTable);
    const int r = Rangee(table, aCle);
    return r < 0 ? QString() : table.item(r, 1)->text();
  }
  // Types the password in the password editor of the "Password" row.
  void SaisirMotDePasse(const std::string& aMotDePasse) {
    // The editor exists only while the cell is being edited: the cell is made current, editItem
    // opens it, and indexWidget then returns it.
    auto& table = Controle<QTableWidget>("vleParametre");
    const int r = Rangee(table, "Password");
    ASSERT_GE(r, 0);
    table.setCurrentCell(r, 1);
    table.editItem(table.item(r, 1));
    auto* edMdp = qobject_cast<QLineEdit*>(table.indexWidget(table.model()->index(r, 1)));
    ASSERT_NE(edMdp, nullptr);
    EXPECT_EQ(edMdp->objectName(), "edMdp");
    EXPECT_EQ(edMdp->echoMode(), QLineEdit::Password);
    // Selecting everything first makes the typed keys replace any earlier password instead of
    // extending it, which matters when a test enters a second one.
    edMdp->selectAll();
    QTest::keyClicks(edMdp, QString::fromStdString(aMotDePasse));
    QTest::keyClick(edMdp, Qt::Key_Return);
    QApplication::processEvents();
  }

  ScopedProduit produit{pData};
  ScopedScriptedUI ui;
  TestUtilisateur admin{"Admin", true};
  ProjetProp projet;
  TfConnectionProp controleur;
  // Declared last, so destroyed first: the window keeps a reference to the controller, which must
  // outlive it. In the same way admin comes before projet, which holds a pointer to it.
  std::unique_ptr<TFormConnectionProp> form;
};

// Switches the driver back and forth on a new connection to check that values typed for ODBC come
// back, while the password reaches the controller's state without being displayed. Cancelling at
// the end must leave no connection in the project.
TEST_F(FormConnexionProp, OdbcThenOracleThenOdbcBringsBackTheValuesAndThePasswordStaysMasked) {
  Ouvrir(nullptr);
  EXPECT_EQ(Controle<QLineEdit>("edNom").text(), "Conn");
  EXPECT_EQ(Controle<QTreeWidget>("tvPilote").topLevelItemCount(), 13);
  EXPECT_FALSE(Controle<QCheckBox>("chbAutoCommit").isVisible());
  ChoisirCouche("ODBC");
  Saisir("vleParametre", "Database", "VtMaria");
  Saisir("vleParametre", "User_Name", "lecteur");
  SaisirMotDePasse("s3cret");
  // The state holds the real password while the text of the cell stays empty, so reading the cell
  // can never give the password.
  EXPECT_EQ(controleur.Etat().vleParametre.Valeur("Password"), "s3cret");
  EXPECT_EQ(Cellule("vleParametre", "Password"), "");
  Capturer(*form, "connexion_prop_parametres");
  ChoisirCouche("Oracle");
  // Oracle shows its own value here: "VtMaria", typed under ODBC, must not follow the change of
  // driver.
  EXPECT_EQ(Cellule("vleParametre", "Database"), "Database Name");
  ChoisirCouche("ODBC");
  EXPECT_EQ(Cellule("vleParametre", "Database"), "VtMaria");
  EXPECT_EQ(Cellule("vleParametre", "User_Name"), "lecteur");
  EXPECT_EQ(controleur.Etat().edMdp, "s3cret");
  // No control of the window shows the clear password.
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // Only fields with normal echo are checked, as a masked editor may rightly hold the
      // password.
      if (e->echoMode() == QLineEdit::Normal) {
        EXPECT_NE(e->text(), "s3cret");
      }
    }
    EXPECT_FALSE(w->toolTip().contains("s3cret"));
  }

  auto& pages = Controle<QTabWidget>("pcConnection");
  pages.setCurrentIndex(1);
  QApplication::processEvents();
  Capturer(*form, "connexion_prop_syntaxe");
  pages.setCurrentIndex(2);
  QApplication::processEvents();
  Capturer(*form, "connexion_prop_variables");

  // Ctrl+Shift+A shows the AutoCommit box.
  form->activateWindow();
  // The action is triggered directly rather than through its key shortcut, so the test does not
  // depend on keyboard focus.
  Controle<QAction>("actAutoCommit").trigger();
  QApplication::processEvents();
  // isVisible is true only when every ancestor is visible too, so the first page is brought back
  // before the box is checked.
  pages.setCurrentIndex(0);
  QApplication::processEvents();
  EXPECT_TRUE(Controle<QCheckBox>("chbAutoCommit").isVisible());
  Cliquer(*form, "bitAnnuler");
  EXPECT_EQ(form->result(), mrCancel);
  // Cancelling also has to empty the list of remembered ODBC parameters, which would otherwise
  // outlive the window in the controller.
  EXPECT_TRUE(controleur.slAncienParametreODBCList().Empty());
  EXPECT_EQ(projet.Connexions.Count(), 0u);
}

// The connection being edited is also the project's ConnDW, and that alone changes the window:
// three of the 13 layers disappear, leaving 10, the universe box is hidden and the name can no
// longer be edited.
TEST_F(FormConnexionProp, WarehouseWindowLacksTheSourceOnlyLayers) {
  TzrConnexion* dw = projet.Ajouter("Datawarehouse", "Firebird");
  projet.ConnDW = dw;
  Ouvrir(dw);
  auto& tv = Controle<QTreeWidget>("tvPilote");
  EXPECT_EQ(tv.topLevelItemCount(), 10);
  for (const char* absent : {"Informix", "Access", "OleDB(ADO)"})
    EXPECT_TRUE(tv.findItems(absent, Qt::MatchExactly).isEmpty()) << absent;
  EXPECT_FALSE(Controle<QCheckBox>("chbIsUniverse").isVisible());
  EXPECT_FALSE(Controle<QLineEdit>("edNom").isEnabled());
  EXPECT_EQ(tv.currentItem()->text(0), "Firebird");
  Capturer(*form, "connexion_prop_entrepot");
}

// The list shows translated labels but the connection must store the SQL marks themselves, so the
// choice is made by its English label and checked as "(+)".
TEST_F(FormConnexionProp, OracleJoinPickedInAnEnglishWindowIsStored) {
  ActiverLangue(kLangueAnglais);
  TzrConnexion* conn = projet.Ajouter("Ventes", "ODBC");
  Ouvrir(conn);
  EXPECT_EQ(form->windowTitle(), "Connection properties");
  auto& table = Controle<QTableWidget>("vleSyntaxeSQL");
  const int r = Rangee(table, "Jointures");
  table.setCurrentCell(r, 1);
  table.editItem(table.item(r, 1));
  auto* liste = qobject_cast<QComboBox*>(table.indexWidget(table.model()->index(r, 1)));
  ASSERT_NE(liste, nullptr);
  EXPECT_FALSE(liste->isEditable());
  // The label is taken from the message table while English is active, the language in which the
  // window was filled; a French label would not be found.
  const int oracle = liste->findText(QString::fromStdString(Msg(strrs_SyntaxeOracle)));
  ASSERT_GE(oracle, 0);
  liste->setCurrentIndex(oracle);
  QTest::keyClick(liste, Qt::Key_Return);
  QApplication::processEvents();
  Cliquer(*form, "bitOK");
  ActiverLangue(kLangueFrancais);
  EXPECT_EQ(form->result(), mrOk);
  EXPECT_EQ(conn->SyntaxeSQL().JointureG, "(+)");
  EXPECT_EQ(conn->SyntaxeSQL().JointureD, "(+)");
  // The Oracle choice fills the left and right joins only; the full join stays empty.
  EXPECT_EQ(conn->SyntaxeSQL().JointureTotale, "");
  EXPECT_TRUE(ui->dialogues.empty());
}

TEST_F(FormConnexionProp, TestButtonOnSQLiteAndPostgreSQLThenOkSavesTheDocument) {
  const fs::path base = projet.Dossier.Path() / "essai.db";
  // Opening the stream creates an empty file, which SQLite accepts as a database without tables.
  std::ofstream{base};
  Ouvrir(nullptr);
  ChoisirCouche("ODBC");
  // The Database parameter carries a whole ODBC connection string here, so no data source has to
  // be declared on the machine.
  Saisir("vleParametre", "Database", "Driver={SQLite3};Database=" + base.string());
  Cliquer(*form, "bitTesterConnection");
  ASSERT_FALSE(ui->dialogues.empty());
  EXPECT_EQ(ui->dialogues.back().message, Msg(strrs_ConnSucces));

  auto faits = backends::testing::ServerFacts("VANTELO_TEST_PG");
  if (faits.empty()) {
    // The SQLite half has already run by now. Without a server the test is skipped when missing
    // servers are allowed, and fails otherwise.
    if (backends::testing::AllowMissingServers()) GTEST_SKIP() << "no PostgreSQL server";
    FAIL() << backends::testing::MissingServerMessage("VANTELO_TEST_PG");
  }
  ChoisirCouche("PostgreSQL");
  Saisir("vleParametre", "HostName", faits["host"]);
  Saisir("vleParametre", "Port", faits["port"]);
  Saisir("vleParametre", "Database", faits["dbname"]);
  Saisir("vleParametre", "User_Name", faits["user"]);
  // The suffix guarantees a password different from the right one. The server must really check
  // passwords, or this attempt would succeed and the expected message would not come.
  SaisirMotDePasse(faits["password"] + "-faux");
  Cliquer(*form, "bitTesterConnection");
  EXPECT_EQ(ui->dialogues.back().message, Msg(strrs_ProblemeAuthentification));
  SaisirMotDePasse(faits["password"]);
  Cliquer(*form, "bitTesterConnection");
  EXPECT_EQ(ui->dialogues.back().message, Msg(strrs_ConnSucces));

  auto& nom = Controle<QLineEdit>("edNom");
  nom.selectAll();
  QTest::keyClicks(&nom, "Ventes");
  auto& variables = Controle<QTableWidget>("vleVariable");
  // The name is entered first and the events are processed before the value. The item is then
  // fetched again from the table, because the redraw in between may have replaced it.
  variables.item(0, 0)->setText("ANNEE");
  QApplication::processEvents();
  variables.item(0, 1)->setText("2026");
  QApplication::processEvents();
  Cliquer(*form, "bitOK");
  ASSERT_EQ(form->result(), mrOk);
  TzrConnexion* conn = controleur.zrConnexion();
  ASSERT_NE(conn, nullptr);
  EXPECT_EQ(conn->GetNom(), "Ventes");

  // The connection is read back from its file into a fresh object, so the values checked below
  // come from the saved document and not from the window's memory.
  TzrConnexion lue(&projet, nullptr, "Ventes", "", "");
  TChargementInfo info;
  info.Fichier = conn->GetFichierConnexion();
  ASSERT_TRUE(lue.Charger(info, false));
  EXPECT_EQ(lue.CoucheDBExpress(), "PostgreSQL");
  EXPECT_EQ(lue.Parametre().Values("HostName"), faits["host"]);
  EXPECT_EQ(lue.Password(), faits["password"]);
  EXPECT_EQ(lue.VariableList.Values("ANNEE"), "2026");
  std::ifstream document(conn->GetFichierConnexion());
  const std::string texte((std::istreambuf_iterator<char>(document)), std::istreambuf_iterator<char>());
  // The saved text must not contain the clear password, although Charger gives it back. The server
  // account needs a non-empty password: an empty string is found at position 0 and would fail this
  // check.
  EXPECT_EQ(texte.find(faits["password"]), std::string::npos);
}

// The database is created first, then chosen through the cell's file button, with the scripted
// interface answering in place of a real file dialog.
TEST_F(FormConnexionProp, FirebirdDatabasePickedByTheFileButtonThenTested) {
  backends::ConnectionSpec spec;
  spec.engine = backends::Engine::Firebird;
  spec.database = (projet.Dossier.Path() / "essai.fdb").string();
  backends::CreateFirebirdDatabase(spec);
  Ouvrir(nullptr);
  ChoisirCouche("Firebird");
  Saisir("vleParametre", "HostName", "");
  Saisir("vleParametre", "User_Name", "SYSDBA");
  auto& table = Controle<QTableWidget>("vleParametre");
  const int r = Rangee(table, "Database");
  ASSERT_GE(r, 0);
  table.setCurrentCell(r, 1);
  table.editItem(table.item(r, 1));
  QWidget* editeur = table.indexWidget(table.model()->index(r, 1));
  ASSERT_NE(editeur, nullptr);
  // The answer has to be in place before the click, because the file request is made and answered
  // during it.
  ui->fichiers = {spec.database};
  Cliquer(*editeur, "BoutonFichier");
  ASSERT_EQ(ui->demandesFichier.size(), 1u);
  EXPECT_EQ(ui->demandesFichier[0].filtres.front().second, "*.gdb;*.zrd;*.ib;*.fdb");
  // Return commits the editor; the path reaches the controller's state, checked next, through the
  // usual cell edit.
  QTest::keyClick(editeur->findChild<QLineEdit*>("Texte"), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(controleur.Etat().vleParametre.Valeur("Database"), spec.database);
  Cliquer(*form, "bitTesterConnection");
  ASSERT_FALSE(ui->dialogues.empty());
  EXPECT_EQ(ui->dialogues.front().message, Msg(strrs_ConnSucces));
}

// Goes through the interaction service instead of building the window by hand, so it also checks
// that the form is registered under the controller's dialog name.
TEST_F(FormConnexionProp, TheWindowedServiceShowsTheRegisteredForm) {
  tests::ScopedServiceQt service;
  controleur.Initialiser(projet, nullptr);
  // The callback is set up before MontrerControleur, which does not return until the dialog is
  // closed; it is the callback's click on Cancel that ends that call.
  tests::QuandModal([](QWidget& f) {
    EXPECT_EQ(f.objectName(), "fConnectionProp");
    tests::Cliquer(f, "bitAnnuler");
  });
  EXPECT_EQ(GetUserInteraction()->MontrerControleur(controleur), mrCancel);
  EXPECT_EQ(projet.Connexions.Count(), 0u);
}

}  // namespace
}  // namespace vantelo::fenetres
