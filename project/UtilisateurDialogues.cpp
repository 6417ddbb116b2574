// The user-properties and change-owner dialogs: filling them, reading them back, their handlers.

#include "project/UtilisateurDialogues.h"

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "project/GestionPassword.h"
#include "project/Projet.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace {

// Runs two dialogs over users: one edits a user's properties, the other picks a user in a tree.
// ChargerUtilisateur copies the user into the form state FEtat and must come before btnOKClick,
// which relies on the project, user and Enabled flags it leaves. Those flags decide which fields
// are checked and written back. Nothing reaches the user until OK has passed its checks, with
// names and mail addresses stripped of surrounding spaces and tabs.
std::string SansBlancs(const std::string& aTexte) {
  const auto debut = aTexte.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return aTexte.substr(debut, aTexte.find_last_not_of(" \t") - debut + 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// User properties

void TfUtilisateurProp::ChargerUtilisateur(TzrProjet* aProjet, TzrUtilisateur* aUtilisateur, bool aIsChangerMotDePasse,
                                           bool aIsAfficherMotDePasse, bool aIsChangerNom,
                                           bool aIsDemanderAncienMotDePasse) {
  FProjet = aProjet;
  FUtilisateur = aUtilisateur;
  FIsChangerMotDePasse = aIsChangerMotDePasse;
  FIsDemanderAncienMotDePasse = aIsDemanderAncienMotDePasse;
  FRefus.clear();

  const TzrUtilisateur* courant = aProjet ? aProjet->GetzrUtilisateur() : nullptr;
  const bool guid = IsProduitData() && courant && courant->IsAdmin();
  if (guid) {
    // The height changes only when the panel's visibility does, so loading a second user into the
    // same dialog does not enlarge it again.
    if (!FEtat.pnlGuidVisible) FEtat.ClientHeight += kHauteurPnlGuid;
    FEtat.pnlGuidVisible = true;
    FEtat.edGuid.Text = FUtilisateur->Guid;
  } else {
    if (FEtat.pnlGuidVisible) FEtat.ClientHeight -= kHauteurPnlGuid;
    FEtat.pnlGuidVisible = false;
  }

  FEtat.edNom.Text = FUtilisateur->GetNom();
  FEtat.edNom.Enabled = aIsChangerNom;

  // When the project has no user list yet, it is loaded here and the edit moves to the list's own
  // entry of that name, so that OK changes the listed object. Without a match the given user
  // stays.
  if (aProjet && !aProjet->zrUtilisateurList()) {
    aProjet->ChargerUtilisateurList(true, false);
    if (aProjet->zrUtilisateurList())
      if (TzrUtilisateur* lu = aProjet->zrUtilisateurList()->GetByNom(FEtat.edNom.Text)) FUtilisateur = lu;
  }

  const TzrUtilisateurList* liste = aProjet ? aProjet->zrUtilisateurList() : nullptr;
  // The box is closed to administrators and whenever the old password is asked for. A closed box
  // shows unchecked, but OK then leaves the user's directory flag as it was.
  FEtat.chbActiveDirectoryEnabled =
      liste && liste->IsActiveDirectory && !aIsDemanderAncienMotDePasse && !FUtilisateur->IsAdmin();
  FEtat.chbActiveDirectoryChecked = FEtat.chbActiveDirectoryEnabled && FUtilisateur->IsFromActiveDirectory;

  // Must follow the two directory-box assignments, since it reads the checked state.
  ActiverSaisieMotDePasse();

  FEtat.edNom.TexteSelectionne = FEtat.edNom.Enabled;

  FEtat.edAncienMotDePasse.Enabled = aIsDemanderAncienMotDePasse;
  FEtat.edAncienMotDePasse.Couleur = aIsDemanderAncienMotDePasse ? "clWindow" : "clBtnFace";
  FEtat.edAncienMotDePasse.Text.clear();

  // With the password displayed, both fields start equal to the stored one, so an OK without
  // typing counts as no change and adds nothing to the history.
  const std::string motDePasse = aIsAfficherMotDePasse ? FUtilisateur->MotDePasseClair() : std::string();
  FEtat.edMotDePasse.Text = motDePasse;
  FEtat.edMotDePasse2.Text = motDePasse;

  ComboBoxModel& langues = FEtat.cbLangue;
  langues.BeginUpdate();
  langues.Clear();
  // The "none" line comes first and is selected by default; it stays selected when no project
  // language matches the user's.
  langues.SetItemIndex(static_cast<int>(langues.AddItem(Msg(strrs_Aucune))));
  if (aProjet && aProjet->IsLangueActif()) {
    FEtat.cbLangueEnabled = true;
    const TzrLangueList& liste = aProjet->zrLangueList();
    for (std::size_t i = 0; i < liste.Count(); ++i) {
      TzrLangue* langue = liste.GetItem(i);
      const std::size_t index = langues.AddItem(langue->Texte(), langue);
      if (langue == FUtilisateur->zrLangueParDefaut()) langues.SetItemIndex(static_cast<int>(index));
    }
  } else {
    FEtat.cbLangueEnabled = false;
  }
  langues.EndUpdate();

  FEtat.edEmail.Text = FUtilisateur->Email;
}

// Called on load and on each click of the directory box. A ticked box closes all password fields,
// and btnOKClick skips the checks of closed fields.
void TfUtilisateurProp::ActiverSaisieMotDePasse() {
  const bool annuaire = FEtat.chbActiveDirectoryChecked;
  FEtat.edAncienMotDePasse.Enabled = !annuaire && FIsDemanderAncienMotDePasse;
  FEtat.edMotDePasse.Enabled = FIsChangerMotDePasse && !annuaire;
  FEtat.edMotDePasse2.Enabled = FIsChangerMotDePasse && !annuaire;
  FEtat.labAncienMotDePasseEnabled = !annuaire;
  FEtat.labMotDePasseEnabled = !annuaire;
  FEtat.labMotDePasse2Enabled = !annuaire;
}

void TfUtilisateurProp::chbActiveDirectoryClick(bool aCoche) {
  if (!FEtat.chbActiveDirectoryEnabled) return;
  FEtat.chbActiveDirectoryChecked = aCoche;
  ActiverSaisieMotDePasse();
}

void TfUtilisateurProp::actRafraichirExecute() {
  // Only the field gets the new identifier; the user receives it on OK.
  if (FEtat.pnlGuidVisible) FEtat.edGuid.Text = TzrUtilisateur::ClassCreerGUID();
}

// Returning mrNone keeps the dialog open so the input can be corrected; the reason stays in FRefus
// until the next load or OK.
TModalResult TfUtilisateurProp::Refuser(const std::string& aMessage) {
  FRefus = aMessage;
  MontrerMessage(aMessage, mtWarning, Boutons({mbOK}));
  return mrNone;
}

// Every check that can refuse comes before the first write, so a refused input leaves the user
// untouched.
TModalResult TfUtilisateurProp::btnOKClick() {
  FRefus.clear();
  if (!FUtilisateur) return mrCancel;
  TzrUtilisateur& u = *FUtilisateur;
  const std::string nom = SansBlancs(FEtat.edNom.Text);
  if (FEtat.edNom.Enabled) {
    if (nom.empty()) return Refuser(Msg(strrs_NomPasVide));
    const TzrUtilisateurList* liste = FProjet ? FProjet->zrUtilisateurList() : nullptr;
    // The user itself is excluded from the search, so keeping the name or changing only its letter
    // case ("paul" to "Paul") is accepted.
    if (liste && liste->GetByNom(nom, &u)) return Refuser(Msg(strrs_UtilisateurNomUtilise, nom));
  }
  if (FEtat.edAncienMotDePasse.Enabled && FEtat.edAncienMotDePasse.Text != u.MotDePasseClair())
    return Refuser(Msg(strrs_AncienMotDePasseIncorrect));
  const bool saisie = FEtat.edMotDePasse.Enabled;
  if (saisie && FEtat.edMotDePasse.Text != FEtat.edMotDePasse2.Text)
    return Refuser(Msg(strrs_MotDePasseConfirmationDifferent));
  // Compared with the current password, so retyping the same one skips both the policy check and
  // the history.
  const bool nouveau = saisie && FEtat.edMotDePasse.Text != u.MotDePasseClair();
  if (nouveau && FProjet) {
    std::string raison;
    if (!FProjet->zrGestionPassword().IsMotDePasseValide(u, FEtat.edMotDePasse.Text, true, raison))
      return Refuser(raison);
  }
  // ChangerMotDePasse does not check the password, so the policy test above has to come first.
  if (nouveau) u.ChangerMotDePasse(FEtat.edMotDePasse.Text);
  if (FEtat.edNom.Enabled && nom != u.GetNom()) u.SetNom(nom);
  u.Email = SansBlancs(FEtat.edEmail.Text);
  if (FEtat.cbLangueEnabled) {
    const int index = FEtat.cbLangue.ItemIndex();
    // Index 0 is the "none" line and a negative index means no selection; both clear the default
    // language. When languages are inactive this block is skipped and the user keeps the one
    // already set.
    u.SetzrLangueParDefaut(index > 0 ? dynamic_cast<TzrLangue*>(FEtat.cbLangue.GetItem(index).Data) : nullptr);
  }
  if (FEtat.chbActiveDirectoryEnabled) u.IsFromActiveDirectory = FEtat.chbActiveDirectoryChecked;
  if (FEtat.pnlGuidVisible) u.Guid = FEtat.edGuid.Text;
  return mrOk;
}

// ---------------------------------------------------------------------------------------------
// Change owner

void TfChangerProprietaire::RemplirTreeViewUtilisateur(TzrProjet* aProjet) {
  TreeUpdate miseAJour(FtvUtilisateur);
  FtvUtilisateur.Clear();
  const TzrUtilisateurList* liste = aProjet ? aProjet->zrUtilisateurList() : nullptr;
  if (!liste || liste->Count() == 0) return;
  TzrUtilisateur* premier = liste->GetItem(0);
  // This extra top node is given no user; it borrows the first entry's images.
  if (GetProduitType() == pData) {
    TreeNode* tous = FtvUtilisateur.AddChild(nullptr, Msg(strrs_Tous));
    tous->ImageIndex = premier->ImageIndex(FtvUtilisateur.Name());
    tous->SelectedIndex = premier->SelectedIndex(FtvUtilisateur.Name());
  }
  // The tree starts at the list's first entry and descends through its members; an empty list has
  // already returned with a cleared tree.
  premier->RemplirTreeView(nullptr, FtvUtilisateur);
  // The tree view sorts its nodes by text.
  FtvUtilisateur.AlphaSort(true);
}

TzrUtilisateur* TfChangerProprietaire::GetUtilisateurSelectionne() const {
  const TreeNode* noeud = FtvUtilisateur.Selected();
  // Gives nullptr both when nothing is selected and when the selected node carries no user, so
  // callers cannot tell the "all" node from no selection.
  return noeud ? dynamic_cast<TzrUtilisateur*>(noeud->Data) : nullptr;
}

}  // namespace vantelo
