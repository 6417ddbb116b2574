// The user-properties and change-owner dialogs, headless: what filling them shows and enables,
// the password rules of their handlers, and the owner tree.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Editeur.h"
#include "project/GestionPassword.h"
#include "project/ProjetConnexionProp.h"
#include "project/UtilisateurDialogues.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

// The starting point shared by the tests: Admin is at the keys, the group Ventes hangs under
// Admin, and marie, a directory user with the password "ancien", is in Ventes. Tests that refuse a
// change compare against these values.
class UtilisateurDialoguesTest : public testing::ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
    // A failed assertion here also keeps the test body from running, so no test meets the null
    // pointers below.
    ASSERT_TRUE(projet->ChargerUtilisateurList(true, false));
    admin = projet->AjouterAdmin();
    // The current user matters to the dialog: the GUID panel shows for Admin and disappears for
    // marie.
    projet->SetzrUtilisateur(admin);
    groupe = Ajouter("Ventes", true, admin);
    marie = Ajouter("marie", false, groupe);
    marie->SetMotDePasseClair("ancien");
    marie->Email = "marie@exemple.test";
    marie->IsFromActiveDirectory = true;
  }
  TzrUtilisateur* Ajouter(const std::string& aNom, bool aIsGroupe, TzrUtilisateur* aParent) {
    auto* u = new TzrUtilisateur(projet.get(), projet->zrUtilisateurList(), aParent, aNom, aIsGroupe, "", "");
    projet->zrUtilisateurList()->Add(u);
    return u;
  }
  std::unique_ptr<TzrProjetData> projet;
  TzrUtilisateur* admin = nullptr;
  TzrUtilisateur* groupe = nullptr;
  TzrUtilisateur* marie = nullptr;
};

TEST_F(UtilisateurDialoguesTest, FillingEnablesByFlagsDirectoryAndAdministrator) {
  // The four flags after annuaireActif are passed to ChargerUtilisateur in this order. The
  // remaining fields are what the dialog must then show.
  struct Cas {
    const char* qui;
    bool annuaireActif;
    bool changerMdp, afficherMdp, changerNom, demanderAncien;
    bool cocheAttendue, caseActive;
    bool ancienActif, mdpActif, nomActif;
    const char* mdpAffiche;
  };
  // In the third row changerMdp is true, yet the password edits are off because the directory box
  // is ticked. The fourth differs in asking for the old password: the box is cleared and disabled,
  // and the edits follow changerMdp again.
  const std::vector<Cas> cas = {
      // Directory login off: the box stays off, the flags decide.
      {"marie", false, true, true, true, false, false, false, false, true, true, "ancien"},
      {"marie", false, false, false, false, true, false, false, true, false, false, ""},
      // Directory login on for a directory user: the box is on and the password edits are off
      // whatever the flags say.
      {"marie", true, true, true, true, false, true, true, false, false, true, "ancien"},
      // Asking the old password disables the box.
      {"marie", true, true, false, false, true, false, false, true, true, false, ""},
      // Never for an administrator.
      {"Admin", true, true, true, true, false, false, false, false, true, true, ""},
  };
  for (const Cas& c : cas) {
    // The directory setting belongs to the user list and not to the user, and it is set before the
    // dialog is filled.
    projet->zrUtilisateurList()->IsActiveDirectory = c.annuaireActif;
    TzrUtilisateur* u = projet->zrUtilisateurList()->GetByNom(c.qui);
    TfUtilisateurProp dlg;
    dlg.ChargerUtilisateur(projet.get(), u, c.changerMdp, c.afficherMdp, c.changerNom, c.demanderAncien);
    const TUtilisateurPropEtat& e = dlg.Etat();
    // The row index tells apart the several rows for marie. It is computed from the address of c,
    // so the loop must go on binding by reference.
    const std::string libelle = std::string(c.qui) + " " + std::to_string(&c - cas.data());
    EXPECT_EQ(e.chbActiveDirectoryEnabled, c.caseActive) << libelle;
    EXPECT_EQ(e.chbActiveDirectoryChecked, c.cocheAttendue) << libelle;
    EXPECT_EQ(e.edAncienMotDePasse.Enabled, c.ancienActif) << libelle;
    EXPECT_EQ(e.edAncienMotDePasse.Couleur, c.demanderAncien ? "clWindow" : "clBtnFace") << libelle;
    EXPECT_EQ(e.edMotDePasse.Enabled, c.mdpActif) << libelle;
    EXPECT_EQ(e.edMotDePasse2.Enabled, c.mdpActif) << libelle;
    // The label follows the directory box alone. In the second row the edits are disabled by the
    // flag and the label stays enabled.
    EXPECT_EQ(e.labMotDePasseEnabled, !c.cocheAttendue) << libelle;
    EXPECT_EQ(e.edNom.Enabled, c.nomActif) << libelle;
    EXPECT_EQ(e.edNom.TexteSelectionne, c.nomActif) << libelle;
    EXPECT_EQ(e.edNom.Text, u->GetNom()) << libelle;
    EXPECT_EQ(e.edMotDePasse.Text, c.mdpAffiche) << libelle;
    EXPECT_EQ(e.edMotDePasse2.Text, c.mdpAffiche) << libelle;
    EXPECT_EQ(e.edEmail.Text, u->Email) << libelle;
  }
}

// One dialog is filled four times on purpose: only a reused instance can show that the height is
// neither reduced twice nor left reduced.
TEST_F(UtilisateurDialoguesTest, GuidPanelAndLanguages) {
  TfUtilisateurProp dlg;
  dlg.ChargerUtilisateur(projet.get(), marie, true, false, true, false);
  EXPECT_TRUE(dlg.Etat().pnlGuidVisible);  // Data product, administrator at the keys
  EXPECT_EQ(dlg.Etat().ClientHeight, 441);
  dlg.actRafraichirExecute();
  // 36 characters are 32 hexadecimal digits and four hyphens, so the text has no braces.
  EXPECT_EQ(dlg.Etat().edGuid.Text.size(), 36u);
  // No languages in the project: "None" alone, the list disabled.
  ASSERT_EQ(dlg.Etat().cbLangue.Count(), 1u);
  EXPECT_EQ(dlg.Etat().cbLangue.GetItem(0).Text, Msg(strrs_Aucune));
  EXPECT_EQ(dlg.Etat().cbLangue.ItemIndex(), 0);
  EXPECT_FALSE(dlg.Etat().cbLangueEnabled);

  // Another user at the keys: the panel goes and the dialog shrinks, once.
  projet->SetzrUtilisateur(marie);
  auto* anglais = new TzrLangue(projet.get(), &projet->zrLangueList(), "EN", "English");
  projet->zrLangueList().Add(anglais);
  dlg.ChargerUtilisateur(projet.get(), marie, true, false, true, false);
  // The second filling must change nothing: the panel's height is subtracted once, and the
  // language list is rebuilt to two entries and not extended to more.
  dlg.ChargerUtilisateur(projet.get(), marie, true, false, true, false);
  EXPECT_FALSE(dlg.Etat().pnlGuidVisible);
  EXPECT_EQ(dlg.Etat().ClientHeight, 441 - TfUtilisateurProp::kHauteurPnlGuid);
  ASSERT_EQ(dlg.Etat().cbLangue.Count(), 2u);
  EXPECT_EQ(dlg.Etat().cbLangue.GetItem(1).Text, "EN - English");
  EXPECT_TRUE(dlg.Etat().cbLangueEnabled);
  // With the administrator back, the panel's height is added again.
  projet->SetzrUtilisateur(admin);
  dlg.ChargerUtilisateur(projet.get(), marie, true, false, true, false);
  EXPECT_EQ(dlg.Etat().ClientHeight, 441);
}

TEST_F(UtilisateurDialoguesTest, OkChecksOldPasswordConfirmationAndName) {
  struct Cas {
    const char* ancien;
    const char* nouveau;
    const char* confirmation;
    const char* nom;
    TModalResult attendu;
    std::string message;
  };
  // Each refused row breaks a single rule, so the message tells which check stopped it. "VENTES"
  // collides with the group "Ventes", which shows that names are compared without regard to case
  // and that users and groups share them. The accepted name loses its outer spaces.
  const std::vector<Cas> cas = {
      {"faux", "neuf", "neuf", "marie", mrNone, Msg(strrs_AncienMotDePasseIncorrect)},
      {"ancien", "neuf", "neug", "marie", mrNone, Msg(strrs_MotDePasseConfirmationDifferent)},
      {"ancien", "neuf", "neuf", "  ", mrNone, Msg(strrs_NomPasVide)},
      {"ancien", "neuf", "neuf", "VENTES", mrNone, Msg(strrs_UtilisateurNomUtilise, "VENTES")},
      {"ancien", "neu", "neu", "marie", mrNone, Msg(strrs_MotDePasseTropCourt)},  // the policy's minimum
      {"ancien", "neuf", "neuf", " Marie D ", mrOk, ""},
  };
  projet->zrUtilisateurList()->IsActiveDirectory = false;
  // The policy and its minimum-length rule have separate switches, and both are turned on. With a
  // minimum of 4, "neu" is too short and "neuf" just passes.
  projet->zrGestionPassword().SetIsActifClair(true);
  projet->zrGestionPassword().SetIsCaractereMinimumClair(true);
  projet->zrGestionPassword().SetCountCaractereMinimumClair(4);
  // The accepted row has to stay last: it renames marie and replaces her password, after which
  // "ancien" would no longer be the right old password.
  for (const Cas& c : cas) {
    // A new scripted UI for each row starts the count of dialogues from zero.
    testing::ScopedScriptedUI ui;
    TfUtilisateurProp dlg;
    dlg.ChargerUtilisateur(projet.get(), marie, true, false, true, true);
    dlg.Etat().edAncienMotDePasse.Text = c.ancien;
    dlg.Etat().edMotDePasse.Text = c.nouveau;
    dlg.Etat().edMotDePasse2.Text = c.confirmation;
    dlg.Etat().edNom.Text = c.nom;
    dlg.Etat().edEmail.Text = " m.d@exemple.test ";
    // btnOKClick gives the answer that would close the window, or mrNone to keep it open, and
    // Refus keeps the text of the refusal.
    EXPECT_EQ(dlg.btnOKClick(), c.attendu) << c.nom;
    EXPECT_EQ(dlg.Refus(), c.message) << c.nom;
    if (c.attendu == mrOk) {
      EXPECT_TRUE(ui->dialogues.empty());
      EXPECT_EQ(marie->GetNom(), "Marie D");
      EXPECT_EQ(marie->MotDePasseClair(), "neuf");
      EXPECT_EQ(marie->Email, "m.d@exemple.test");
    } else {
      // Refused: the message shown, the user untouched.
      ASSERT_EQ(ui->dialogues.size(), 1u) << c.nom;
      EXPECT_EQ(ui->dialogues[0].message, c.message);
      EXPECT_EQ(marie->MotDePasseClair(), "ancien");
      EXPECT_EQ(marie->GetNom(), "marie");
    }
  }
}

TEST_F(UtilisateurDialoguesTest, DirectoryBoxDisablesPasswordsAndIsKeptByOk) {
  projet->zrUtilisateurList()->IsActiveDirectory = true;
  // marie starts outside the directory so that her password edits are enabled and the click has
  // something to turn off.
  marie->IsFromActiveDirectory = false;
  TfUtilisateurProp dlg;
  dlg.ChargerUtilisateur(projet.get(), marie, true, true, false, false);
  EXPECT_TRUE(dlg.Etat().edMotDePasse.Enabled);
  dlg.chbActiveDirectoryClick(true);
  EXPECT_FALSE(dlg.Etat().edMotDePasse.Enabled);
  EXPECT_FALSE(dlg.Etat().edMotDePasse2.Enabled);
  EXPECT_FALSE(dlg.Etat().labMotDePasse2Enabled);
  // Typing in disabled edits changes nothing.
  dlg.Etat().edMotDePasse.Text = "x";
  // The second edit still holds "ancien", so "x" does not match its confirmation. OK is accepted
  // all the same: with the box ticked, neither the comparison nor the new password counts.
  EXPECT_EQ(dlg.btnOKClick(), mrOk);
  EXPECT_TRUE(marie->IsFromActiveDirectory);
  EXPECT_EQ(marie->MotDePasseClair(), "ancien");
}

// With an empty name, CreerUtilisateur asks through the properties dialog. The queued actions
// answer the dialogs in order: the first fills the edits and presses OK, the second cancels.
TEST_F(UtilisateurDialoguesTest, CreatingByHandGoesThroughTheDialog) {
  testing::ScopedScriptedUI ui;
  ui->actionsControleur.push_back([](DialogController& d) {
    // The cast to a reference throws if another dialog is opened, so a wrong one cannot go
    // unnoticed.
    auto& dlg = dynamic_cast<TfUtilisateurProp&>(d);
    EXPECT_TRUE(dlg.Etat().edNom.Enabled);
    dlg.Etat().edNom.Text = "paul";
    dlg.Etat().edMotDePasse.Text = dlg.Etat().edMotDePasse2.Text = "secret";
    // The dialog's own OK handler supplies the answer, so its checks apply to a creation as well.
    return dlg.btnOKClick();
  });
  ui->actionsControleur.push_back([](DialogController&) { return mrCancel; });
  TzrUtilisateur* paul = projet->CreerUtilisateur(false, "", "", "", impAucun, groupe);
  ASSERT_NE(paul, nullptr);
  EXPECT_EQ(paul->GetNom(), "paul");
  EXPECT_EQ(paul->MotDePasseClair(), "secret");
  // Checked before the second creation, which opens the dialog again.
  EXPECT_EQ(ui->controleurs, std::vector<std::string>{"TfUtilisateurProp"});
  // Cancelling yields no user.
  EXPECT_EQ(projet->CreerUtilisateur(false, "", "", "", impAucun, groupe), nullptr);
}

TEST_F(UtilisateurDialoguesTest, OwnerTreeWithAllNodeInDataOnly) {
  struct Cas {
    TProduitType produit;
    std::vector<std::string> racines;
  };
  for (const Cas& c : std::vector<Cas>{{pData, {"Admin", Msg(strrs_Tous)}}, {pBuilder, {"Admin"}}}) {
    // The product type is set for this round only and goes back when the object leaves scope.
    testing::ScopedProduitType produit{c.produit};
    TfChangerProprietaire dlg;
    dlg.RemplirTreeViewUtilisateur(projet.get());
    dlg.RemplirTreeViewUtilisateur(projet.get());  // filled again, not added to
    const TreeView& tv = dlg.tvUtilisateur();
    std::vector<std::string> racines;
    for (std::size_t i = 0; i < tv.Count(); ++i) racines.push_back(tv.TopItem(i)->Text());
    EXPECT_EQ(racines, c.racines);
    // Ventes and marie lie below Admin and make up the 2; the roots are added to them. That gives
    // 4 nodes in Data and 3 in Builder.
    EXPECT_EQ(tv.TotalCount(), 2u + c.racines.size());  // Admin, Ventes, marie, and "All"
    EXPECT_EQ(dlg.GetUtilisateurSelectionne(), nullptr);
    if (c.produit == pData) {
      TreeNode* tous = tv.FindByText(Msg(strrs_Tous));
      // The "All" node borrows the image of a user who is neither a group nor from the directory.
      EXPECT_EQ(tous->ImageIndex, admin->ImageIndex("tvUtilisateur"));
      dlg.tvUtilisateur().Select(tous);
      // No selection and the "All" node both give a null user, so a caller that must tell them
      // apart cannot rely on this result alone.
      EXPECT_EQ(dlg.GetUtilisateurSelectionne(), nullptr);
    }
    dlg.tvUtilisateur().Select(tv.FindByText("marie"));
    EXPECT_EQ(dlg.GetUtilisateurSelectionne(), marie);
    dlg.actToutOuvrirExecute();
    // Ventes is the node to look at because it has a child, marie, and sits below the root:
    // opening only the top level would not be enough.
    EXPECT_TRUE(tv.FindByText("Ventes")->Expanded());
    dlg.actToutFermerExecute();
    EXPECT_FALSE(tv.FindByText("Ventes")->Expanded());
  }
}

// The connection-properties window asks the owner through the change-owner window.
TEST_F(UtilisateurDialoguesTest, ConnectionOwnerChosenInTheChangeOwnerWindow) {
  // The "All" node exists only in the Data product, and the second case needs it.
  testing::ScopedProduitType produit{pData};
  TzrProjetConnexionProp prop(*projet);
  struct Cas {
    const char* nom;  // node to select; nullptr: answer Cancel
    // Three distinct outcomes: a name is the chosen owner, an empty string means everyone, and no
    // value means that the window was cancelled.
    std::optional<std::string> attendu;
  };
  // Kept in a variable because the table below stores only a pointer to its characters, which must
  // stay valid through the loop.
  const std::string tous = Msg(strrs_Tous);
  for (const Cas& c : std::vector<Cas>{{"marie", "marie"}, {tous.c_str(), ""}, {nullptr, std::nullopt}}) {
    SCOPED_TRACE(c.nom ? c.nom : "cancel");
    testing::ScopedScriptedUI ui;
    // For the cancel case nothing is queued, and the scripted UI then answers Cancel by itself.
    if (c.nom) {
      const std::string nom = c.nom;
      ui->actionsControleur.push_back([nom](DialogController& aDialogue) {
        auto& dialogue = dynamic_cast<TfChangerProprietaire&>(aDialogue);
        dialogue.tvUtilisateur().Select(dialogue.tvUtilisateur().FindByText(nom));
        return mrOk;
      });
    }
    // "Admin" is the owner passed in. It does not come back on Cancel, so the caller can tell a
    // cancelled choice from the same owner chosen again.
    EXPECT_EQ(prop.ChoisirProprietaire("Admin"), c.attendu);
    EXPECT_EQ(ui->controleurs, std::vector<std::string>{"TfChangerProprietaire"});
  }
}

}  // namespace
}  // namespace vantelo
