#pragma once
// The user-properties dialog and the change-owner dialog as UI-neutral controllers: the state of
// each window, control by control, the routines that fill them and the handlers of their buttons.
// A windowed host draws the window from the state and calls the handlers; a headless run takes the
// controller's own answer (through UserInteraction::MontrerControleur).

#include <string>

#include "core/ComboBoxModel.h"
#include "core/TreeModel.h"
#include "core/UserInteraction.h"

namespace vantelo {

class TzrProjet;
class TzrUtilisateur;

// An edit box: its text, whether it takes input, its background colour by name ("clWindow",
// "clBtnFace") and whether its whole text is selected.
struct TEditEtat {
  std::string Text;
  bool Enabled = true;
  std::string Couleur = "clWindow";
  bool TexteSelectionne = false;
};

struct TUtilisateurPropEtat {
  // The client area; pnlGuid adds its height when shown.
  int ClientWidth = 264;
  int ClientHeight = 441;
  bool pnlGuidVisible = true;
  TEditEtat edNom;
  TEditEtat edGuid;
  bool chbActiveDirectoryEnabled = true;
  bool chbActiveDirectoryChecked = false;
  bool labAncienMotDePasseEnabled = true;
  bool labMotDePasseEnabled = true;
  bool labMotDePasse2Enabled = true;
  TEditEtat edAncienMotDePasse;
  TEditEtat edMotDePasse;
  TEditEtat edMotDePasse2;
  TEditEtat edEmail;
  ComboBoxModel cbLangue;
  bool cbLangueEnabled = true;
};

class TfUtilisateurProp : public DialogController {
 public:
  static constexpr const char* kCaption = "Propriétés de l'utilisateur";
  static constexpr int kHauteurPnlGuid = 40;

  std::string NomDialogue() const override { return "TfUtilisateurProp"; }
  // Headless: OK with the user as the dialog was filled, nothing changed.
  TModalResult ReponseHeadless() override { return mrOk; }

  // Fills the dialog for aUtilisateur of aProjet. aIsChangerMotDePasse: the password may be
  // changed; aIsAfficherMotDePasse: the current password is shown; aIsChangerNom: the name may be
  // changed; aIsDemanderAncienMotDePasse: the old password is asked for.
  void ChargerUtilisateur(TzrProjet* aProjet, TzrUtilisateur* aUtilisateur, bool aIsChangerMotDePasse,
                          bool aIsAfficherMotDePasse, bool aIsChangerNom, bool aIsDemanderAncienMotDePasse);
  // Enables the password edits and their labels from the directory box and the flags.
  void ActiverSaisieMotDePasse();

  // ---- Handlers ----
  // The directory box clicked to aCoche.
  void chbActiveDirectoryClick(bool aCoche);
  // actRafraichir: a new identifier in edGuid.
  void actRafraichirExecute();
  // OK: checks the old password when asked, the confirmation, the policy, then changes the
  // password, the name, the e-mail, the language and the directory flag of the user. mrOk when
  // applied; mrNone when refused, the reason shown in a message box and kept in Refus.
  TModalResult btnOKClick();

  const TUtilisateurPropEtat& Etat() const { return FEtat; }
  TUtilisateurPropEtat& Etat() { return FEtat; }
  TzrUtilisateur* Utilisateur() const { return FUtilisateur; }
  const std::string& Refus() const { return FRefus; }

 private:
  TModalResult Refuser(const std::string& aMessage);

  TUtilisateurPropEtat FEtat;
  TzrProjet* FProjet = nullptr;
  TzrUtilisateur* FUtilisateur = nullptr;
  bool FIsChangerMotDePasse = false;
  bool FIsDemanderAncienMotDePasse = false;
  std::string FRefus;
};

class TfChangerProprietaire : public DialogController {
 public:
  static constexpr const char* kCaption = "Changer le propriétaire";
  static constexpr int kLargeurMin = 250;
  static constexpr int kHauteurMin = 300;

  std::string NomDialogue() const override { return "TfChangerProprietaire"; }
  // Headless: Cancel; no owner is picked without someone to pick it.
  TModalResult ReponseHeadless() override { return mrCancel; }

  // Empties the tree, then in the Data product the "All" node, then the project's first entry
  // (the administrator) with all its members.
  void RemplirTreeViewUtilisateur(TzrProjet* aProjet);
  // The entry of the first selected node (nullptr for "All" or without a selection).
  TzrUtilisateur* GetUtilisateurSelectionne() const;

  // actToutOuvrir and actToutFermer.
  void actToutOuvrirExecute() { FtvUtilisateur.FullExpand(); }
  void actToutFermerExecute() { FtvUtilisateur.FullCollapse(); }

  TreeView& tvUtilisateur() { return FtvUtilisateur; }
  const TreeView& tvUtilisateur() const { return FtvUtilisateur; }

 private:
  TreeView FtvUtilisateur{"tvUtilisateur"};
};

}  // namespace vantelo
