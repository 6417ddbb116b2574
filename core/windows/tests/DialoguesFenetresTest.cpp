// The message dialogs, the input box, the file dialogs, controllers' forms and the service's
// rules, driven through their controls on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>
#include <thread>

#include "core/Constants.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"
#include "core/windows/FenetreMessage.h"
#include "core/windows/Protection.h"
#include "core/windows/RegistreFormulaires.h"
#include "core/windows/tests/Outils.h"

namespace vantelo::fenetres::tests {
namespace {

using vantelo::testing::ScopedScriptedUI;
using vantelo::testing::TempDir;

// Opens real dialogs and answers them from callbacks. QuandModal must be given its callback before
// the call that opens the dialog, since that call returns only once the dialog has been closed;
// the callback checks the controls, then clicks, accepts, rejects or closes. The result that comes
// back is compared afterwards. Tests that construct TFenetreMessage themselves need no callback
// and drive the window directly. Others check the paths that answer without a window, such as an
// unregistered controller or a request from another thread.
class DialoguesFenetres : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserEditeur(); }
  // As a member, the service is constructed before SetUp runs and lasts until the fixture is
  // destroyed, so each test has its own.
  ScopedServiceQt service;
};

// One row of the table below. nom labels the failure trace and also forms part of the capture's
// name.
struct CasBouton {
  const char* nom;
  TMsgDlgType type;
  TMsgDlgButtons boutons;
  const char* clic;  // button pressed, or nullptr for the frame's close
  TModalResult attendu;
};

TEST_F(DialoguesFenetres, EachButtonAndTheFrameCloseGiveTheirResult) {
  const TMsgDlgButtons ync = Boutons({mbYes, mbNo, mbCancel});
  const TMsgDlgButtons ari = Boutons({mbAbort, mbRetry, mbIgnore});
  const TMsgDlgButtons tous = Boutons({mbAll, mbNoToAll, mbYesToAll, mbClose});
  // Closing by the frame gives mrCancel both when Cancel is among the buttons and when OK is the
  // only one.
  const CasBouton cas[] = {
      {"confirmation_oui", mtConfirmation, ync, "Yes", mrYes},
      {"confirmation_non", mtConfirmation, ync, "No", mrNo},
      {"confirmation_annuler", mtConfirmation, ync, "Cancel", mrCancel},
      {"confirmation_fermee", mtConfirmation, ync, nullptr, mrCancel},
      {"avertissement_ok", mtWarning, Boutons({mbOK}), "OK", mrOk},
      {"erreur_abandonner", mtError, ari, "Abort", mrAbort},
      {"erreur_retenter", mtError, ari, "Retry", mrRetry},
      {"erreur_ignorer", mtError, ari, "Ignore", mrIgnore},
      {"information_tous", mtInformation, tous, "All", mrAll},
      {"information_non_pour_tout", mtInformation, tous, "NoToAll", mrNoToAll},
      {"information_oui_pour_tout", mtInformation, tous, "YesToAll", mrYesToAll},
      {"information_fermer", mtInformation, tous, "Close", mrClose},
      {"personnalise_fermee", mtCustom, Boutons({mbOK}), nullptr, mrCancel},
  };
  for (const CasBouton& c : cas) {
    SCOPED_TRACE(c.nom);
    // The callback is set before MontrerMessage blocks. Capturing c by reference holds because the
    // dialog opens and closes within the same turn of the loop.
    QuandModal([&c](QWidget& f) {
      EXPECT_NE(f.findChild<QLabel*>("image"), nullptr);
      ASSERT_NE(f.findChild<QLabel*>("Message"), nullptr);
      EXPECT_EQ(f.findChild<QLabel*>("Message")->text(), "Le message de la boîte");
      EXPECT_TRUE(f.windowTitle().endsWith(" - " + QString(TexteVersion())));
      Capturer(f, std::string("message_") + c.nom);
      // Buttons are looked up by object name, not by caption, so the names stay valid for renamed
      // buttons.
      if (c.clic) Cliquer(f, c.clic);
      else f.close();
    });
    EXPECT_EQ(MontrerMessage("Le message de la boîte", c.type, c.boutons), c.attendu);
  }
}

TEST_F(DialoguesFenetres, HelpStaysInTheMakersEditionAndClosesNothing) {
  QuandModal([](QWidget& f) {
    EXPECT_EQ(f.findChildren<QPushButton*>().size(), 3);
    Cliquer(f, "Help");
    // Help leaves the dialog open and sets no result; the click on Yes that follows decides the
    // answer.
    EXPECT_TRUE(f.isVisible());
    Capturer(f, "message_aide");
    Cliquer(f, "Yes");
  });
  EXPECT_EQ(MontrerMessage("?", mtConfirmation, Boutons({mbYes, mbNo, mbHelp})), mrYes);
}

TEST_F(DialoguesFenetres, CheckBoxSitsAboveTheButtonsAndComesBack) {
  QuandModal([](QWidget& f) {
    auto* box = f.findChild<QCheckBox*>();
    auto* oui = f.findChild<QPushButton*>("Yes");
    ASSERT_TRUE(box && oui);
    EXPECT_EQ(box->text(), "Ne plus demander");
    EXPECT_FALSE(box->isChecked());
    // QRect::bottom() is the last row inside the box (y + height - 1), so adding 1 gives the first
    // row below it. The gap down to the buttons is then 10 pixels.
    EXPECT_EQ(box->geometry().bottom() + 1, oui->y() - 10);
    EXPECT_EQ(box->x(), f.findChild<QLabel*>("image")->x());
    EXPECT_EQ(box->width(), f.width());
    box->setChecked(true);
    Capturer(f, "message_case");
    oui->click();
  });
  // coche carries the state both ways: false leaves the box unchecked at opening, and the user's
  // tick comes back as true.
  bool coche = false;
  EXPECT_EQ(MontrerMessageAvecCase("Continuer ?", mtConfirmation, Boutons({mbYes, mbNo}), 0, "Ne plus demander", coche),
            mrYes);
  EXPECT_TRUE(coche);
}

TEST_F(DialoguesFenetres, RenamedButtons) {
  QuandModal([](QWidget& f) {
    EXPECT_EQ(f.findChild<QPushButton*>("Yes")->text(), "Remplacer");
    EXPECT_EQ(f.findChild<QPushButton*>("No")->text(), "Garder");
    EXPECT_EQ(f.findChild<QPushButton*>("Cancel")->text(), "Abandon");
    Capturer(f, "message_boutons_renommes");
    Cliquer(f, "No");
  });
  // The three captions go to Yes, No and Cancel in that order. The result still follows the
  // button, so clicking "Garder" gives mrNo.
  EXPECT_EQ(MontrerMessageBoutons("Le fichier existe", mtWarning, Boutons({mbYes, mbNo, mbCancel}), 0, "Remplacer",
                                  "Garder", "Abandon"),
            mrNo);
}

TEST_F(DialoguesFenetres, DetailsUnfoldWithoutClosingAndFoldBack) {
  QuandModal([](QWidget& f) {
    // The call below asks for OK alone, yet a button named Help is present: with a detail text,
    // that button folds and unfolds the memo.
    auto* details = f.findChild<QPushButton*>("Help");
    auto* memo = f.findChild<QPlainTextEdit*>("memoDetail");
    ASSERT_TRUE(details && memo);
    EXPECT_EQ(details->text(), "Détails >>");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText(), "ORA-00942: table ou vue inexistante");
    EXPECT_EQ(memo->y(), f.height() + 8);  // below the visible area while folded
    // The folded size is kept here because the second click must restore both dimensions, not just
    // the height.
    const QSize plie = f.size();
    details->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(details->text(), "Détails <<");
    EXPECT_EQ(f.height(), plie.height() + 200);
    // Unfolding widens the form to at least 300 pixels: one of 250 grows to 300, one of 400 stays
    // at 400.
    EXPECT_EQ(f.width(), std::max(plie.width(), 300));
    EXPECT_EQ(memo->height(), 188);
    EXPECT_EQ(memo->width(), f.width() - 8);
    Capturer(f, "message_detail_deplie");
    details->click();
    EXPECT_EQ(f.size(), plie);
    EXPECT_EQ(details->text(), "Détails >>");
    // Folding shrinks the memo from 188 back to 8 pixels high; it stays in the form rather than
    // being deleted.
    EXPECT_EQ(memo->height(), 8);
    Cliquer(f, "OK");
  });
  EXPECT_EQ(MontrerMessageDetail("Impossible d'ouvrir la requête", mtError, Boutons({mbOK}),
                                 "ORA-00942: table ou vue inexistante"),
            mrOk);
}

TEST_F(DialoguesFenetres, FoldedDetailsOfAShortMessageKeepEveryButtonInside) {
  MessageRequest r;
  r.caption = "Erreur";
  r.message = "x";
  r.type = mtError;
  // Here the request is filled by hand, so it has to name mbHelp and its caption itself, which
  // MontrerMessageDetail does not ask of its callers.
  r.boutons = Boutons({mbOK, mbHelp});
  r.detail = "détail";
  r.libellesBoutons[mbHelp] = "Détails >>";
  TFenetreMessage f(r);
  f.show();
  // Handles the pending show and layout events, so that the geometry read next is settled.
  QApplication::processEvents();
  auto* ok = f.findChild<QPushButton*>("OK");
  auto* details = f.findChild<QPushButton*>("Help");
  ASSERT_TRUE(ok && details);
  // Both buttons lie inside the window, apart, with the same margin on either side.
  EXPECT_GE(ok->x(), 0);
  // right() is inclusive: in a window 200 pixels wide the last column is 199, hence the width
  // minus 1.
  EXPECT_LE(details->geometry().right(), f.width() - 1);
  EXPECT_LT(ok->geometry().right(), details->x());
  // Compares the left margin with the right one. One pixel of tolerance covers an odd remainder
  // when the free width is halved.
  EXPECT_NEAR(ok->x(), f.width() - 1 - details->geometry().right(), 1);
  // The button is wide enough for either of its captions.
  const QFontMetrics mesure(details->font());
  // Measured with the unfolded caption while the folded one is shown, since the button has to hold
  // both without being resized.
  EXPECT_GE(details->width(), mesure.horizontalAdvance("Détails <<") + 16);
  Capturer(f, "message_detail_court");
}

TEST_F(DialoguesFenetres, ANarrowDetailFormFoldsBackToItsWidth) {
  MessageRequest r;
  r.caption = "Erreur";
  r.message = "x";
  r.boutons = Boutons({mbOK, mbHelp});
  r.detail = "";
  r.libellesBoutons[mbHelp] = "Détails >>";
  TFenetreMessage f(r);
  // 250 is below the 300 pixels that unfolding demands, so the first toggle must widen the form.
  f.setFixedSize(250, f.height());
  const int hauteur = f.height();
  f.BasculerDetail();
  EXPECT_EQ(f.width(), 300);
  EXPECT_EQ(f.findChild<QPlainTextEdit*>("memoDetail")->toPlainText(), "");
  // The second toggle returns to 250, the width from before unfolding, rather than staying at 300.
  f.BasculerDetail();
  EXPECT_EQ(f.width(), 250);
  EXPECT_EQ(f.height(), hauteur);
}

TEST_F(DialoguesFenetres, TheFaqLinkOpensOnlyAddressesAndDocuments) {
  std::vector<std::string> ouverts;
  // The replacement opener only records the address and reports success, so the test starts no
  // browser.
  SetOuvreurLien([&](const std::string& url) {
    ouverts.push_back(url);
    return true;
  });
  QuandModal([](QWidget& f) {
    auto* lien = f.findChild<QLabel*>("labLien");
    auto* details = f.findChild<QPushButton*>("Help");
    ASSERT_TRUE(lien && details);
    EXPECT_EQ(lien->text(), "Voir la FAQ");
    EXPECT_EQ(lien->x(), 59);
    EXPECT_EQ(lien->y(), details->y() - 21 - 15);
    EXPECT_TRUE(lien->font().underline());
    Capturer(f, "message_detail_lien");
    // The link is a QLabel, which has no click(), so a left button release is sent to it directly.
    // The point (2, 2) lies just inside the label, and the global position is derived from it.
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), lien->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lien, &clic);
    Cliquer(f, "OK");
  });
  MontrerMessageDetail("Erreur", mtError, Boutons({mbOK}), "détail", "https://faq.example.org/erreur?id=3");
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], "https://faq.example.org/erreur?id=3");

  TempDir dossier;
  std::ofstream(dossier / "faq.html") << "<p>faq</p>";
  struct Cas {
    std::string lien;
    bool ouvert;
  } cas[] = {
      {"http://faq.example.org/", true},
      {(dossier / "faq.html").string(), true},
      {"file://" + (dossier / "faq.html").string(), true},
      {"/bin/sh", false},  // a program is never started
      {(dossier / "absent.html").string(), false},
      {dossier.Path().string(), false},
      {"javascript:alert(1)", false},
      {"ftp://faq.example.org/x", false},
      {"", false},
  };
  for (const Cas& c : cas) {
    // Cleared for each row, so that the count below belongs to this link alone.
    ouverts.clear();
    EXPECT_EQ(OuvrirLien(c.lien), c.ouvert) << c.lien;
    // A refused link must not only return false: it must never reach the opener.
    EXPECT_EQ(ouverts.size(), c.ouvert ? 1u : 0u) << c.lien;
  }
  // The opener set above refers to the local vector ouverts, so it has to be removed before the
  // test ends.
  SetOuvreurLien({});
}

TEST_F(DialoguesFenetres, SelfClosingDialogCountsDownAndAnswersCancelAtZero) {
  QuandModal([](QWidget& f) {
    auto* ok = f.findChild<QPushButton*>("OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK (30)");
    auto& fenetre = dynamic_cast<TFenetreMessage&>(f);
    // Ticks are called by hand, so the countdown runs without waiting for real time.
    fenetre.TickCompteARebours();
    EXPECT_EQ(ok->text(), "OK (29)");
    // After the first tick the caption shows 29, and 28 more bring it to 1. The next tick reaches
    // zero and closes the dialog, which answers mrCancel.
    for (int i = 0; i < 28; ++i) fenetre.TickCompteARebours();
    EXPECT_EQ(ok->text(), "OK (1)");
    Capturer(f, "message_temporise");
    fenetre.TickCompteARebours();
  });
  EXPECT_EQ(MontrerInformationTemporisee("Le rapport est prêt"), mrCancel);

  // A click on OK before zero ends the countdown early and gives mrOk.
  QuandModal([](QWidget& f) { Cliquer(f, "OK"); });
  EXPECT_EQ(MontrerInformationTemporisee("Le rapport est prêt"), mrOk);
}

TEST_F(DialoguesFenetres, InformationBoxShowsOnlyWhenForced) {
  QuandModal([](QWidget& f) {
    EXPECT_EQ(f.findChild<QLabel*>("Message")->text(), "CREATE TABLE T (A INTEGER)");
    Capturer(f, "information");
    Cliquer(f, "OK");
  });
  MontrerInformation("CREATE TABLE T (A INTEGER)", true);
  MontrerInformation("rien", false);  // would block the test if it showed anything
}

TEST_F(DialoguesFenetres, PlatformExceptionShowsTheIncidentWithItsTextAsDetail) {
  QuandModal([](QWidget& f) {
    EXPECT_EQ(f.findChild<QLabel*>("Message")->text(), "Un incident est survenu");
    EXPECT_EQ(f.findChild<QPlainTextEdit*>("memoDetail")->toPlainText(), "division par zéro");
    Cliquer(f, "OK");
  });
  // A plain std::runtime_error is not one of the application's own exceptions, so the message is
  // the general incident text and what() goes to the detail.
  AfficherException(std::runtime_error("division par zéro"));
}

TEST_F(DialoguesFenetres, InputBoxGivesTheTypedValueOrNothing) {
  QuandModal([](QWidget& f) {
    auto& saisie = dynamic_cast<QInputDialog&>(f);
    EXPECT_EQ(saisie.windowTitle(), "Bibliothèque");
    EXPECT_EQ(saisie.labelText(), "Saisissez la bibliothèque");
    EXPECT_EQ(saisie.textValue(), "QGPL");
    saisie.findChild<QLineEdit*>()->setText("VENTES");
    Capturer(f, "saisie_texte");
    saisie.accept();
  });
  // valeur is both the text proposed at opening and the place where the answer is stored.
  std::string valeur = "QGPL";
  EXPECT_TRUE(SaisirTexte("Bibliothèque", "Saisissez la bibliothèque", valeur));
  EXPECT_EQ(valeur, "VENTES");

  QuandModal([](QWidget& f) { dynamic_cast<QDialog&>(f).reject(); });
  EXPECT_FALSE(SaisirTexte("Bibliothèque", "Saisissez la bibliothèque", valeur));
  // A rejected dialog returns false and leaves the caller's value as it was.
  EXPECT_EQ(valeur, "VENTES");
}

TEST_F(DialoguesFenetres, FileDialogsGiveTheChosenPath) {
  TempDir dossier;
  // The open dialog is asked for this file by name, so it must exist before the dialog accepts.
  std::ofstream(dossier / "Projets.conf") << "x";
  FileDialogRequest r;
  r.caption = "Ouvrir";
  r.dossierInitial = dossier.Path().string();
  // A request separates its patterns with semicolons; the Qt filter shows them in parentheses,
  // separated by spaces.
  r.filtres = {{"Projets", "*.conf;*.xml"}};
  QuandModal([](QWidget& f) {
    auto& fichiers = dynamic_cast<QFileDialog&>(f);
    EXPECT_EQ(fichiers.nameFilters().value(0), "Projets (*.conf *.xml)");
    fichiers.selectFile("Projets.conf");
    Capturer(f, "fichier_ouvrir");
    // QFileDialog declares accept() as protected, while QDialog has it public. The call goes
    // through the base class and, being virtual, still runs the file dialog's version.
    static_cast<QDialog&>(fichiers).accept();
  });
  EXPECT_EQ(GetUserInteraction()->OuvrirFichier(r).value_or(""), (dossier / "Projets.conf").string());

  QuandModal([](QWidget& f) { dynamic_cast<QDialog&>(f).reject(); });
  // Cancelling gives an empty optional, distinct from any path.
  EXPECT_FALSE(GetUserInteraction()->OuvrirFichier(r).has_value());

  r.caption = "Enregistrer";
  // The default extension completes a name typed without one: "Rapport" becomes "Rapport.xml".
  r.extensionDefaut = "xml";
  QuandModal([](QWidget& f) {
    auto& fichiers = dynamic_cast<QFileDialog&>(f);
    fichiers.selectFile("Rapport");
    Capturer(f, "fichier_enregistrer");
    static_cast<QDialog&>(fichiers).accept();
  });
  EXPECT_EQ(GetUserInteraction()->EnregistrerFichier(r).value_or(""), (dossier / "Rapport.xml").string());
}

// A minimal controller: valeur receives what the form chose, and reponsesHeadless counts how often
// the answer was asked for without a form.
class ControleurTest : public DialogController {
 public:
  explicit ControleurTest(std::string aNom) : FNom(std::move(aNom)) {}
  std::string NomDialogue() const override { return FNom; }
  TModalResult ReponseHeadless() override {
    ++reponsesHeadless;
    return mrCancel;
  }
  std::string valeur;
  int reponsesHeadless = 0;

 private:
  std::string FNom;
};

TEST_F(DialoguesFenetres, ControllersShowTheirRegisteredFormElseAnswerHeadless) {
  // The form is registered under the name that the controller's NomDialogue() returns, which is
  // how the two are matched.
  EnregistrerFormulaire("TfTestControleur", [](DialogController& c, QWidget* parent) -> TModalResult {
    QDialog formulaire(parent);
    auto* ok = new QPushButton("OK", &formulaire);
    ok->setObjectName("bitOK");
    // Capturing the controller and the form by reference holds because exec() returns before
    // either goes out of scope.
    QObject::connect(ok, &QPushButton::clicked, &formulaire, [&] {
      dynamic_cast<ControleurTest&>(c).valeur = "choisi";
      formulaire.done(mrOk);
    });
    return formulaire.exec();
  });
  ControleurTest connu("TfTestControleur");
  QuandModal([](QWidget& f) { Cliquer(f, "bitOK"); });
  EXPECT_EQ(GetUserInteraction()->MontrerControleur(connu), mrOk);
  EXPECT_EQ(connu.valeur, "choisi");
  EXPECT_EQ(connu.reponsesHeadless, 0);

  // No form has this name, so no dialog opens, no callback is needed, and the answer comes from
  // ReponseHeadless().
  ControleurTest inconnu("TfSansFormulaire");
  EXPECT_EQ(GetUserInteraction()->MontrerControleur(inconnu), mrCancel);
  EXPECT_EQ(inconnu.reponsesHeadless, 1);
}

TEST_F(DialoguesFenetres, RequestsFromAnotherThreadAnswerHeadlessAndAreJournalled) {
  std::vector<std::string> lignes;
  SetHeadlessSink([&](const std::string& l) { lignes.push_back(l); });
  TModalResult resultat = mrNone;
  // Starts with a value, so that an empty optional at the end proves the thread really ran its
  // assignment.
  std::optional<std::string> saisie = "x";
  std::thread autre([&] {
    resultat = MontrerMessage("depuis un autre fil", mtConfirmation, Boutons({mbYes, mbNo}));
    std::string v;
    saisie = SaisirTexte("c", "p", v) ? std::optional<std::string>(v) : std::nullopt;
    CurseurOccupe occupe;
  });
  // The results and the journal lines are read only after the join, once the other thread has
  // finished writing them.
  autre.join();
  SetHeadlessSink({});
  // Without a window the Yes/No question is answered Yes, while the input box returns false and so
  // gives no text.
  EXPECT_EQ(resultat, mrYes);
  EXPECT_FALSE(saisie.has_value());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ASSERT_FALSE(lignes.empty());
  EXPECT_NE(lignes[0].find("thread other than the windows"), std::string::npos) << lignes[0];
}

TEST_F(DialoguesFenetres, BusyCursorIsRestoredOnEveryExit) {
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    CurseurOccupe dehors;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    try {
      // Qt stacks override cursors. Unwinding destroys this inner object and removes its own entry
      // only, so the outer wait cursor must still be there after the catch.
      CurseurOccupe dedans;
      throw std::runtime_error("échec");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Protection, ExceptionsOfHandlersAreShownNotThrown) {
  // The scripted interface records the dialogs instead of showing them, so this test needs neither
  // the fixture nor QuandModal.
  ScopedScriptedUI ui;
  Proteger([] { throw ExceptionDetail("Impossible", "détail technique"); });
  // An int carries no text at all, so the message falls back to the general incident text.
  Proteger([] { throw 42; });
  ASSERT_EQ(ui->dialogues.size(), 2u);
  EXPECT_EQ(ui->dialogues[0].message, "Impossible");
  EXPECT_EQ(ui->dialogues[0].detail.value_or(""), "détail technique");
  EXPECT_EQ(ui->dialogues[1].message, Msg(strrs_IncidentSurvenu));
}

}  // namespace
}  // namespace vantelo::fenetres::tests
