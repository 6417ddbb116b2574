// The user-properties and change-owner dialogs and the splash form, driven by their controls on
// the offscreen platform, with a picture of each.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <memory>

#include "core/Editeur.h"
#include "core/windows/RenduArbre.h"
#include "core/windows/ServiceQt.h"
#include "core/windows/tests/Outils.h"
#include "project/Accueil.h"
#include "project/Utilisateur.h"
#include "project/UtilisateurDialogues.h"
#include "project/tests/support/ProjetFixture.h"
#include "project/windows/FenetresUtilisateur.h"

namespace vantelo::fenetres::tests {
namespace {

// Each test starts from the same small tree: under the administrator sit the groups "Ventes" and
// "Achats", and "Ventes" holds marie and bruno. The raw pointers only give access to those users;
// nothing here deletes them. Members are destroyed in reverse order, so the project goes before
// the Qt service.
class FenetresUtilisateurTest : public vantelo::testing::ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
    // A fatal failure in SetUp makes the test body be skipped, so no test runs on a project whose
    // users did not load.
    ASSERT_TRUE(projet->ChargerUtilisateurList(true, false));
    // The administrator comes first because it is the parent handed to both groups.
    admin = projet->AjouterAdmin();
    projet->SetzrUtilisateur(admin);
    groupe = Ajouter("Ventes", true, admin);
    marie = Ajouter("marie", false, groupe);
    Ajouter("bruno", false, groupe)->IsFromActiveDirectory = true;
    Ajouter("Achats", true, admin);
    marie->SetMotDePasseClair("ancien");
    marie->Email = "marie@exemple.test";
    projet->zrUtilisateurList()->IsActiveDirectory = true;
  }
  // The parent is given at construction, so it has to exist already; the returned pointer is for
  // reading and setup, not for deleting.
  TzrUtilisateur* Ajouter(const std::string& aNom, bool aIsGroupe, TzrUtilisateur* aParent) {
    auto* u = new TzrUtilisateur(projet.get(), projet->zrUtilisateurList(), aParent, aNom, aIsGroupe, "", "");
    projet->zrUtilisateurList()->Add(u);
    return u;
  }
  template <typename T>
  static T* Controle(QWidget& aFenetre, const char* aNom) {
    // findChild searches the whole widget tree by object name. A missing control is reported by
    // name but does not stop the test here, so the name appears before a caller uses the null
    // pointer.
    T* controle = aFenetre.findChild<T*>(aNom);
    EXPECT_NE(controle, nullptr) << aNom;
    return controle;
  }
  ScopedServiceQt service;
  std::unique_ptr<TzrProjetData> projet;
  TzrUtilisateur* admin = nullptr;
  TzrUtilisateur* groupe = nullptr;
  TzrUtilisateur* marie = nullptr;
};

TEST_F(FenetresUtilisateurTest, UserPropertiesRefusesUntilTheConfirmationMatches) {
  TfUtilisateurProp dlg;
  dlg.ChargerUtilisateur(projet.get(), marie, true, false, true, true);
  bool refusVu = false;
  // The handler is registered before MontrerControleur, which gives its result only once the
  // handler has closed the dialog.
  QuandModal([&](QWidget& f) {
    EXPECT_EQ(f.objectName(), "TfUtilisateurProp");
    EXPECT_EQ(f.size(), QSize(264, 441));
    EXPECT_TRUE(Controle<QWidget>(f, "pnlGuid")->isVisible());
    auto* nom = Controle<QLineEdit>(f, "edNom");
    auto* ancien = Controle<QLineEdit>(f, "edAncienMotDePasse");
    auto* mdp = Controle<QLineEdit>(f, "edMotDePasse");
    auto* mdp2 = Controle<QLineEdit>(f, "edMotDePasse2");
    EXPECT_EQ(nom->text(), "marie");
    EXPECT_EQ(mdp->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(ancien->isEnabled());
    EXPECT_FALSE(Controle<QCheckBox>(f, "chbActiveDirectory")->isEnabled());  // the old password is asked
    EXPECT_FALSE(Controle<QComboBox>(f, "cbLangue")->isEnabled());
    EXPECT_EQ(Controle<QLineEdit>(f, "edEmail")->text(), "marie@exemple.test");
    Cliquer(f, "actRafraichir");
    auto* guid = Controle<QLineEdit>(f, "edGuid");
    // The text form of a Guid is 32 hexadecimal digits and 4 hyphens, hence 36 characters.
    EXPECT_EQ(guid->text().size(), 36);
    // The whole Guid shows: it fits the edit's text area, from its first character.
    EXPECT_EQ(guid->cursorPosition(), 0);
    EXPECT_LE(QFontMetrics(guid->font()).horizontalAdvance(guid->text()) + 8, guid->width());
    EXPECT_EQ(guid->toolTip(), guid->text());
    QTest::keyClicks(ancien, "ancien");
    QTest::keyClicks(mdp, "nouveau");
    QTest::keyClicks(mdp2, "nouvel");
    Capturer(f, "TfUtilisateurProp");
    // The refusal's message box: seen and closed; the dialog stays open.
    QuandModal([&](QWidget& message) {
      refusVu = true;
      static_cast<QDialog&>(message).reject();
    });
    // The message box opens inside this click, so its own handler has to be registered beforehand.
    Cliquer(f, "btnOK");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dlg.Refus(), Msg(strrs_MotDePasseConfirmationDifferent));
    // keyClicks types into the existing text; without the clear the field would hold
    // "nouvelnouveau" and the confirmation would still differ.
    mdp2->clear();
    QTest::keyClicks(mdp2, "nouveau");
    Cliquer(f, "btnOK");
  });
  EXPECT_EQ(service->MontrerControleur(dlg), mrOk);
  EXPECT_TRUE(refusVu);
  EXPECT_EQ(marie->MotDePasseClair(), "nouveau");
}

TEST_F(FenetresUtilisateurTest, DirectoryBoxDisablesThePasswordsAndCancelChangesNothing) {
  TfUtilisateurProp dlg;
  // With these flags the name is locked and the directory box is open, the reverse of the
  // preceding test's box.
  dlg.ChargerUtilisateur(projet.get(), marie, true, true, false, false);
  QuandModal([&](QWidget& f) {
    auto* boite = Controle<QCheckBox>(f, "chbActiveDirectory");
    ASSERT_TRUE(boite->isEnabled());
    EXPECT_TRUE(Controle<QLineEdit>(f, "edMotDePasse")->isEnabled());
    EXPECT_FALSE(Controle<QLineEdit>(f, "edNom")->isEnabled());
    QTest::mouseClick(boite, Qt::LeftButton);
    // The password controls follow the box at once, before any confirmation.
    EXPECT_TRUE(boite->isChecked());
    EXPECT_FALSE(Controle<QLineEdit>(f, "edMotDePasse")->isEnabled());
    EXPECT_FALSE(Controle<QLineEdit>(f, "edMotDePasse2")->isEnabled());
    EXPECT_FALSE(Controle<QLabel>(f, "labMotDePasse")->isEnabled());
    Cliquer(f, "btnAnnuler");
  });
  EXPECT_EQ(service->MontrerControleur(dlg), mrCancel);
  // The box was ticked when the dialog was cancelled, so a false value here shows that the tick
  // did not reach the user.
  EXPECT_FALSE(marie->IsFromActiveDirectory);
}

TEST_F(FenetresUtilisateurTest, ChangeOwnerTreeExpandsAndGivesTheSelection) {
  TfChangerProprietaire dlg;
  dlg.RemplirTreeViewUtilisateur(projet.get());
  QuandModal([&](QWidget& f) {
    EXPECT_EQ(f.objectName(), "TfChangerProprietaire");
    EXPECT_EQ(f.minimumSize(), QSize(250, 300));
    auto& vue = *f.findChild<TVueArbre*>("tvUtilisateur");
    // Sorted by text: "Admin" before "Tous".
    ASSERT_EQ(vue.model()->rowCount(), 2);
    EXPECT_EQ(vue.model()->index(0, 0).data().toString(), "Admin");
    Cliquer(f, "actToutOuvrir");
    EXPECT_TRUE(dlg.tvUtilisateur().FindByText("Ventes")->Expanded());
    // The index is taken from the node, then its parent, "Ventes", is checked in the view, so the
    // controller's node and the Qt view are both seen to expand and collapse.
    const QModelIndex indexMarie = vue.Modele().Index(dlg.tvUtilisateur().FindByText("marie"));
    EXPECT_TRUE(vue.isExpanded(indexMarie.parent()));
    Cliquer(f, "actToutFermer");
    EXPECT_FALSE(dlg.tvUtilisateur().FindByText("Ventes")->Expanded());
    EXPECT_FALSE(vue.isExpanded(indexMarie.parent()));
    // The tree is opened again so that marie's row is shown when it is selected and pictured.
    Cliquer(f, "actToutOuvrir");
    vue.setCurrentIndex(indexMarie);
    Capturer(f, "TfChangerProprietaire");
    Cliquer(f, "btnOK");
  });
  EXPECT_EQ(service->MontrerControleur(dlg), mrOk);
  EXPECT_EQ(dlg.GetUtilisateurSelectionne(), marie);
}

TEST_F(FenetresUtilisateurTest, SplashShowsTheLoadProgress) {
  TfAccueil accueil;
  // The form keeps a reference to the model, so the model is declared first and is destroyed last.
  FormAccueil form(accueil);
  EXPECT_EQ(form.size(), QSize(570, 340));
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
  accueil.Montrer();
  EXPECT_TRUE(form.isVisible());
  auto* barre = Controle<QProgressBar>(form, "pbAccueilXP");
  auto* label = Controle<QLabel>(form, "labAccueil");
  // A child is visible only if its window is; the form was just seen to be visible, so this tells
  // that the bar itself is hidden.
  EXPECT_FALSE(barre->isVisible());
  accueil.LoadingModele(3, 10, projet.get(), "", "Ventes", "Commandes");
  EXPECT_TRUE(barre->isVisible());
  // 3 steps out of 10 give 30 percent.
  EXPECT_EQ(barre->value(), 30);
  EXPECT_EQ(label->text().toStdString(), accueil.Label());
  EXPECT_EQ(form.grab().toImage().pixelColor(5, 5), CouleurQt(accueil.Couleur()));
  Capturer(form, "TfAccueil");
  // A caption too long for the form ends with an ellipsis.
  accueil.ChangerLabel(std::string(300, 'm'));
  EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
  // Ending the load empties the caption and hides the bar; hiding the form is left to Cacher.
  accueil.Terminer();
  EXPECT_FALSE(barre->isVisible());
  EXPECT_TRUE(label->text().isEmpty());
  accueil.Cacher();
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace vantelo::fenetres::tests
