// The prompt dialog and the query chooser driven by their controls, offscreen.

#include "report/definition/windows/FormFiltreInvite.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "core/windows/tests/Outils.h"
#include "model/sql/Requete.h"
#include "model/tests/support/ModeleSQLFixture.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"

namespace vantelo::fenetres {
namespace {

using vantelo::testing::ModeleSQLFixture;
using vantelo::testing::ScopedScriptedUI;

// A report over table A of the fixture's model, with prompts added by the tests.
struct FormFiltreInvite : ::testing::Test {
  FormFiltreInvite() {
    report = new TzrReport(&f.projet);
    report->SetNom("Rapport");
    report->SetzrModele(f.modele);
    report->IsMajValeurAuto = false;
    nom = f.ChampSur(f.aNom);
    montant = f.ChampSur(f.aMontant);
  }
  // The window goes before the report is released: it works on dlg, which was initialised with
  // that report. Left to member destruction, form would outlive Liberer, since members are
  // destroyed after this body has run.
  ~FormFiltreInvite() override {
    form.reset();
    report->Liberer();
  }
  // Builds a prompt from a filter whose choice is cInvite and hangs it in the report's where tree.
  // The returned pointer lets a test read the values the dialog writes back; without aValeurs the
  // prompt starts empty.
  TzrFiltreReport* Invite(TzrChampBI* aChamp, const std::string& aLibelle, TFiltreOperateurType aOperateur,
                          const std::vector<std::string>& aValeurs = {}) {
    auto* filtre = new TzrFiltreReport(report);
    filtre->SetzrChamp(aChamp);
    filtre->SetOperateur(aOperateur);
    filtre->SetChoix(cInvite);
    filtre->IsNouvelle = true;
    filtre->SetNom(aLibelle);
    for (const std::string& valeur : aValeurs) filtre->Valeur1().Add(valeur);
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
    return filtre;
  }
  // Row i of the value list holds "V" followed by 10000 + i, so row 3 is V10003. The offset keeps
  // the texts the same width, and their alphabetical order is then also their numeric order.
  static void Valeurs(TzrChamp* aChamp, int aNombre) {
    StringList& liste = aChamp->CreerValeurList();
    for (int i = 0; i < aNombre; ++i) liste.Add("V" + std::to_string(10000 + i));
  }
  // Prompts and field values are set up before this call, because the controller is initialised
  // from the report first and the window is then built over the controller. Pending events are
  // processed so that checks on visibility and sizes see a window already shown.
  TFormFiltreInvite& Ouvrir() {
    dlg.Initialiser(report);
    form = std::make_unique<TFormFiltreInvite>(dlg);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  template <typename W>
  W& Controle(const char* aNom) {
    W* w = form->findChild<W*>(aNom);
    EXPECT_NE(w, nullptr) << aNom;
    return *w;
  }
  // Ticks through the model's check-state role, the path an item view uses for a user's click, so
  // the window's reaction to a tick runs too.
  void Cocher(const char* aListe, int aLigne) {
    auto& vue = Controle<QListView>(aListe);
    vue.model()->setData(vue.model()->index(aLigne, 0), Qt::Checked, Qt::CheckStateRole);
    QApplication::processEvents();
  }

  // Declaration order matters here: members are destroyed in reverse, so form goes before the dlg
  // it refers to, and the scripted answers outlive both.
  ScopedScriptedUI ui;
  ModeleSQLFixture f{"SQLite"};
  TzrReport* report = nullptr;
  TzrChampBI* nom = nullptr;
  TzrChampBI* montant = nullptr;
  TfFiltreInvite dlg;
  std::unique_ptr<TFormFiltreInvite> form;
};

TEST_F(FormFiltreInvite, PromptsShowTheirValuesAndTheLayoutFollowsTheOperator) {
  Valeurs(nom, 5);
  Valeurs(montant, 3);
  // One value of each kind: V10001 is in the field's list and shows as a tick on row 1 (10000 +
  // 1), while "tapée" is not in it and must appear in the typed text instead.
  Invite(nom, "Nom", opEgal, {"V10001", "tapée"});
  Invite(montant, "Montant", opComprisEntre, {"V10000"});
  Ouvrir();
  EXPECT_GE(form->minimumWidth(), 500);
  EXPECT_GE(form->minimumHeight(), 450);
  auto& lb = Controle<QListWidget>("lbInvite");
  ASSERT_EQ(lb.count(), 2);
  EXPECT_EQ(lb.currentRow(), 0);
  auto& clb = Controle<QListView>("clbValeur");
  ASSERT_EQ(clb.model()->rowCount(), 5);
  EXPECT_EQ(clb.model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(Controle<QPlainTextEdit>("meValeur1").toPlainText(), "tapée");
  EXPECT_FALSE(Controle<QWidget>("pnlValeurs2").isVisible());
  // These heights pair with the ones checked for the second prompt: the memo goes from 42 to 21
  // and its panel from 65 to 44, both losing 21, so the 23 around the memo stay the same.
  EXPECT_EQ(Controle<QWidget>("pnlValeurPerso1").height(), 65);
  EXPECT_EQ(Controle<QPlainTextEdit>("meValeur1").height(), 42);
  EXPECT_TRUE(Controle<QPushButton>("bitEmpty").isEnabled());
  EXPECT_FALSE(Controle<QProgressBar>("pbRafraichir").isVisible());
  EXPECT_FALSE(Controle<QLineEdit>("edRecherche").toolTip().isEmpty());
  tests::Capturer(*form, "filtre_invite");

  // Changing the current row is what switches prompts, as a click in the list would.
  lb.setCurrentRow(1);
  QApplication::processEvents();
  EXPECT_TRUE(Controle<QWidget>("pnlValeurs2").isVisible());
  EXPECT_TRUE(Controle<QWidget>("pnlValeurPerso2").isVisible());
  EXPECT_EQ(Controle<QWidget>("pnlValeurPerso1").height(), 44);
  EXPECT_EQ(Controle<QPlainTextEdit>("meValeur1").height(), 21);
  EXPECT_FALSE(Controle<QPushButton>("bitEmpty").isEnabled());
  tests::Capturer(*form, "filtre_invite_entre");
  // The first prompt was written back when the second one was chosen.
  EXPECT_EQ(lb.item(0)->text().toStdString(), dlg.Etat().lbInvite[0].Texte);
}

TEST_F(FormFiltreInvite, TicksButtonsAndMenusWriteTheValuesAndOkChecksThem) {
  Valeurs(nom, 4);
  TzrFiltreReport* filtre = Invite(nom, "Nom", opSuperieur);
  Ouvrir();
  Cocher("clbValeur", 0);
  // A second tick is accepted although opSuperieur takes a single value; the count is checked when
  // OK is pressed, not while ticking.
  Cocher("clbValeur", 2);
  EXPECT_EQ(filtre->Valeur1().Count(), 2u);
  tests::Cliquer(*form, "bitOk");
  // 0 is the result a QDialog has before it is closed with a code, so the refused OK left the
  // window open.
  EXPECT_EQ(form->result(), 0);
  ASSERT_FALSE(ui->dialogues.empty());
  EXPECT_EQ(ui->dialogues.back().message, "Vous ne devez choisir qu'une valeur");

  tests::Cliquer(*form, "bitToutDecocher");
  EXPECT_EQ(filtre->Valeur1().Count(), 0u);
  // The pop-up menu ticks the selected entries.
  auto& clb = Controle<QListView>("clbValeur");
  // Selecting is separate from ticking: row 3 is highlighted here and gets its tick from the menu
  // action below.
  clb.selectionModel()->select(clb.model()->index(3, 0), QItemSelectionModel::Select);
  auto* menu = form->findChild<QMenu*>("clbValeurMenu");
  ASSERT_NE(menu, nullptr);
  // The action is triggered directly, without popping the menu up, which would wait for user
  // input.
  menu->findChild<QAction*>("actCocherSelection")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(filtre->Valeur1().Count(), 1u);
  EXPECT_EQ(filtre->Valeur1()[0], "V10003");
  tests::Cliquer(*form, "bitOk");
  EXPECT_EQ(form->result(), mrOk);
}

TEST_F(FormFiltreInvite, TypedValuesAndTheAllButton) {
  Valeurs(nom, 2);
  TzrFiltreReport* filtre = Invite(nom, "Nom", opEgal);
  filtre->IsAll = true;
  Ouvrir();
  auto& memo = Controle<QPlainTextEdit>("meValeur1");
  memo.setFocus();
  QTest::keyClicks(&memo, "Dupont");
  // Typed text reaches the filter when a handler runs, so this click first takes in "Dupont" and
  // then adds the empty marker, which makes two values.
  tests::Cliquer(*form, "bitEmpty");
  EXPECT_EQ(filtre->Valeur1().Count(), 2u);
  EXPECT_EQ(memo.toPlainText(), "Dupont\n<Empty>");
  ASSERT_TRUE(Controle<QPushButton>("bitAll").isEnabled());
  // Unlike the empty marker, which was added after the typed name, this one replaces everything in
  // the memo.
  tests::Cliquer(*form, "bitAll");
  EXPECT_EQ(memo.toPlainText(), "<all>");
  tests::Cliquer(*form, "bitGomme");
  EXPECT_EQ(memo.toPlainText(), "");
  tests::Cliquer(*form, "bitAnnuler");
  EXPECT_EQ(form->result(), mrCancel);
}

TEST_F(FormFiltreInvite, PromptFilesGoThroughTheFileDialogs) {
  vantelo::testing::TempDir dossier;
  Valeurs(nom, 3);
  TzrFiltreReport* filtre = Invite(nom, "Nom", opEgal, {"V10002"});
  Ouvrir();
  const std::string fichier = (dossier.Path() / "invites.inv").string();
  // The save dialog's answer, then the open dialog's.
  ui->fichiers = {fichier, fichier};
  tests::Cliquer(*form, "bitEnregistrer");
  ASSERT_EQ(ui->demandesFichier.size(), 1u);
  EXPECT_EQ(ui->demandesFichier[0].extensionDefaut, "inv");
  // Clearing the tick between saving and opening proves that the value found afterwards comes from
  // the file and not from what was left in the filter.
  tests::Cliquer(*form, "bitToutDecocher");
  EXPECT_EQ(filtre->Valeur1().Count(), 0u);
  tests::Cliquer(*form, "bitOuvrir");
  ASSERT_EQ(filtre->Valeur1().Count(), 1u);
  // V10002 is row 2 of the list, so the reopened value is also shown as a tick, not just stored in
  // the filter.
  EXPECT_EQ(Controle<QListView>("clbValeur").model()->index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(FormFiltreInvite, TheWindowedServiceShowsThePromptDialog) {
  Valeurs(nom, 2);
  Invite(nom, "Nom", opEgal, {"V10000"});
  dlg.Initialiser(report);
  tests::ScopedServiceQt service;
  // Registered before the dialog is shown, because MontrerControleur returns once the dialog has
  // closed; the callback is what presses OK meanwhile. The service creates the window, so the
  // fixture's form stays null in this test.
  tests::QuandModal([](QWidget& w) {
    EXPECT_EQ(w.objectName(), "fFiltreInvite");
    tests::Cliquer(w, "bitOk");
  });
  EXPECT_EQ(GetUserInteraction()->MontrerControleur(dlg), mrOk);
}

TEST_F(FormFiltreInvite, QueryChooserPicksByDoubleClickOrOk) {
  TzrRequeteList& requetes = *f.modele->zrRequeteList();
  auto* r1 = new TzrRequete(f.modele, &requetes, "Ventes");
  requetes.Add(r1);
  r1->zrTableList().Add(f.a);
  auto* r2 = new TzrRequete(f.modele, &requetes, "Achats");
  requetes.Add(r2);
  r2->zrTableList().Add(f.b);
  TfChoixRequete choix;
  // The controller's list is filled before the window is built over it.
  choix.RemplirRequeteList(f.modele);
  TFormChoixRequete fenetre(choix);
  fenetre.show();
  QApplication::processEvents();
  EXPECT_GE(fenetre.minimumWidth(), 250);
  EXPECT_GE(fenetre.minimumHeight(), 300);
  auto* lv = fenetre.findChild<QTreeWidget*>("lvRequete");
  ASSERT_NE(lv, nullptr);
  EXPECT_TRUE(lv->isHeaderHidden());
  EXPECT_EQ(lv->columnCount(), 1);
  ASSERT_EQ(lv->topLevelItemCount(), 2);
  // Rows keep the order in which the queries were added: "Achats" would come first if they were
  // sorted. The label joins the query's name and its table.
  EXPECT_EQ(lv->topLevelItem(1)->text(0), "Achats : B");
  tests::Capturer(fenetre, "choix_requete");
  // Object names are case-sensitive, and this button is bitOK where the prompt dialog has bitOk.
  tests::Cliquer(fenetre, "bitOK");
  EXPECT_EQ(fenetre.result(), 0);  // nothing chosen: the window stays open
  // visualItemRect gives viewport coordinates, which is why the clicks are sent to the viewport
  // and not to the tree itself.
  const QRect rangee = lv->visualItemRect(lv->topLevelItem(1));
  QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, rangee.center());
  QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, rangee.center());
  EXPECT_EQ(fenetre.result(), mrOk);
  EXPECT_EQ(choix.GetRequeteSelectionnee(), r2);
}

}  // namespace
}  // namespace vantelo::fenetres
