/*
 * Keeps users and groups in one flat list, where a parent pointer on each user makes the tree,
 * together with their rights, allowed models and inherited attributes. Membres serves the tree
 * side: it reads a cached index of the list grouped by parent, rebuilt when items or parents
 * change, and the recursive methods go through it. Rights are held as scrambled texts that include
 * the user's name, so SetNom has to rewrite them. Allowed models are entries joining a folder and
 * a model, each with its own forbidden fields.
 */
#include "project/Utilisateur.h"

// Must precede the include: pcre2.h uses it to map generic names such as pcre2_compile to the
// 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdio>
#include <random>
#include <set>

#include "core/Messages.h"
#include "core/TreeModel.h"
#include "core/Verrou.h"
#include "model/objects/Modele.h"
#include "project/Projet.h"
#include "project/ProjetEdition.h"

namespace vantelo {

// The rows must follow the numeric values of TDroitUtilisateur, because Info indexes the table by
// that value. The word in the third column must stay in lower-case ASCII: SetDroit lowers the text
// it scrambles, while GetDroit appends the word as it stands.
const std::array<DroitUtilisateurInfo, kNombreDroits>& DroitsUtilisateur() {
  static const std::array<DroitUtilisateurInfo, kNombreDroits> table = {{
      {TDroitUtilisateur::Data, "IsData", "data", false, "IsDataAuthorized"},
      {TDroitUtilisateur::Builder, "IsBuilder", "builder", true, "IsBuilderAuthorized"},
      {TDroitUtilisateur::Viewer, "IsViewer", "viewer", true, "IsViewerAuthorized"},
      {TDroitUtilisateur::Messenger, "IsMessenger", "messenger", true, "IsMessengerAuthorized"},
      {TDroitUtilisateur::Page, "IsPage", "page", false, "IsPageAuthorized"},
      {TDroitUtilisateur::Center, "IsCenter", "center", true, "IsCenterAuthorized"},
      {TDroitUtilisateur::GestionModele, "IsGestionModele", "gestionmodele", false, "IsModelManagementAuthorized"},
      {TDroitUtilisateur::GestionUtilisateur, "IsGestionUtilisateur", "gestionutilisateur", false,
       "IsUserManagementAuthorized"},
      {TDroitUtilisateur::GestionPassword, "IsGestionPassword", "gestionpassword", false,
       "IsPasswordRulesAuthorized"},
      {TDroitUtilisateur::ConstructionViewer, "IsConstructionViewer", "constructionviewer", false,
       "IsViewerAnalysisAuthorized"},
  }};
  return table;
}

namespace {

const DroitUtilisateurInfo& Info(TDroitUtilisateur aDroit) { return DroitsUtilisateur()[static_cast<std::size_t>(aDroit)]; }

std::string MinusculesAscii(std::string aTexte) {
  for (char& c : aTexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return aTexte;
}

}  // namespace

// Reduces a name to lower-case ASCII letters and digits, with one z for each other character. A
// valid UTF-8 sequence counts as one character, so "Éric 2" gives zricz2: the É takes two bytes
// but yields one z, and the space yields another. An invalid or truncated sequence is consumed
// byte by byte, one z per byte.
std::string TzrUtilisateur::NomNormalise(std::string_view aNom) {
  std::string resultat;
  resultat.reserve(aNom.size());
  for (std::size_t i = 0; i < aNom.size();) {
    const auto octet = static_cast<unsigned char>(aNom[i]);
    std::size_t longueur = 1;
    if (octet >= 0xC2 && octet < 0xE0)
      longueur = 2;
    else if (octet >= 0xE0 && octet < 0xF0)
      longueur = 3;
    else if (octet >= 0xF0 && octet <= 0xF4)
      longueur = 4;
    bool valide = i + longueur <= aNom.size();
    for (std::size_t k = 1; valide && k < longueur; ++k)
      valide = (static_cast<unsigned char>(aNom[i + k]) & 0xC0) == 0x80;
    if (!valide) longueur = 1;
    char c = longueur == 1 ? static_cast<char>(octet) : '\0';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    resultat += (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ? c : 'z';
    i += longueur;
  }
  return resultat;
}

bool TzrUtilisateur::GetDroit(TDroitUtilisateur aDroit) const {
  if (IsAdmin()) return true;
  // Only the exact text the setter writes for this entry passes: a text scrambled for another
  // name, for another right or for False never does.
  const std::string attendu = "true" + NomNormalise(GetNom()) + Info(aDroit).mot;
  return TzrVerrou::ClassDecrypterVerrou(FDroitsCryptes[static_cast<std::size_t>(aDroit)]) == attendu;
}

// A refusal is stored as well: for Bob and the right Data the text is truebobdata or falsebobdata,
// and GetDroit accepts only the first. The name is read at the time of the call, so it must be set
// beforehand.
void TzrUtilisateur::SetDroit(TDroitUtilisateur aDroit, bool aValeur) {
  FDroitsCryptes[static_cast<std::size_t>(aDroit)] =
      TzrVerrou::ClassCrypterVerrou(MinusculesAscii(std::string(aValeur ? "True" : "False") + GetNom() + Info(aDroit).mot));
}

const std::string& TzrUtilisateur::GetDroitCrypte(TDroitUtilisateur aDroit) const {
  return FDroitsCryptes[static_cast<std::size_t>(aDroit)];
}

void TzrUtilisateur::SetDroitCrypte(TDroitUtilisateur aDroit, const std::string& aTexte) {
  FDroitsCryptes[static_cast<std::size_t>(aDroit)] = aTexte;
}

// The order matters: the rights are read while the old name is in place, since GetDroit compares
// with a text built from the current name. They are scrambled again after the rename; without
// that, a right granted to Bob would no longer match under the name Paul.
void TzrUtilisateur::SetNom(const std::string& aNom) {
  if (aNom == GetNom()) return;
  std::array<bool, kNombreDroits> droits{};
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    droits[static_cast<std::size_t>(info.droit)] = GetDroit(info.droit);
  TzrOwnerFiltre::SetNom(aNom);
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    SetDroit(info.droit, droits[static_cast<std::size_t>(info.droit)]);
  AttributList.SetValue(kAttributLogin, aNom);
}

TzrUtilisateur::TzrUtilisateur(TzrComponent* aOwner) : TzrOwnerFiltre(aOwner) {}

// The name reaches the base class before the body runs, which SetDroit needs to build its texts.
// The rights start from defautSansVersion: builder, viewer, messenger and center granted, the six
// others refused.
TzrUtilisateur::TzrUtilisateur(TzrComponent* aOwner, TzrUtilisateurList* aList, TzrUtilisateur* aParent,
                               const std::string& aNom, bool aIsGroupe, const std::string& aPassword,
                               const std::string& aEmail)
    : TzrOwnerFiltre(aOwner, aList, aNom), IsGroupe(aIsGroupe), Email(aEmail), FzrUtilisateurParent(aParent) {
  SetMotDePasseClair(aPassword);
  AttributList.SetValue(kAttributLogin, aNom);
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur()) SetDroit(info.droit, info.defautSansVersion);
}

TzrUtilisateur::~TzrUtilisateur() {
  // The allowed models are owned as components: they go with the component, after the list.
  if (zrComposite) zrComposite->Liberer();
  if (auto* liste = dynamic_cast<TzrUtilisateurList*>(List())) liste->InvaliderArbre();
}

TzrProjet* TzrUtilisateur::Projet() const {
  for (TzrComponent* owner = Owner(); owner; owner = owner->Owner())
    if (auto* projet = dynamic_cast<TzrProjet*>(owner)) return projet;
  return nullptr;
}

const TzrConnexionList* TzrUtilisateur::GetConnexionList() const {
  const TzrProjet* projet = Projet();
  return projet ? &projet->zrConnSourceList() : nullptr;
}

bool TzrUtilisateur::IsProjetData() const { return dynamic_cast<const TzrProjetData*>(Projet()) != nullptr; }

bool TzrUtilisateur::SupprimerFiltreUtilisant(const TzrChamp* aChamp) {
  bool resultat = false;
  if (zrFiltreWhere()) resultat = zrFiltreWhere()->SupprimerFiltreUtilisant(aChamp);
  // The call stands before resultat in the test: the other way round, a removal in the where
  // filter would short-circuit it and leave the having filter untouched.
  if (zrFiltreHaving()) resultat = zrFiltreHaving()->SupprimerFiltreUtilisant(aChamp) || resultat;
  return resultat;
}

bool TzrUtilisateur::SupprimerChampInterdit(const TzrChamp* aChamp) {
  bool resultat = false;
  for (std::size_t i = 0; i < FzrModeleAutoriseList.Count(); ++i) {
    TzrChampBIList& interdits = FzrModeleAutoriseList.GetItem(i)->zrChampInterditList();
    for (std::size_t j = interdits.Count(); j-- > 0;) {
      if (interdits.TzrList::GetItem(j) == aChamp) {
        interdits.Delete(j);
        resultat = true;
      }
    }
  }
  return resultat;
}

void TzrUtilisateur::Supprimer(bool aIsRecursif) {
  if (aIsRecursif) {
    // Members first, last to first; each goes with its own members.
    for (int i = Count(); i-- > 0;)
      if (TzrUtilisateur* membre = GetItem(i)) membre->Supprimer(true);
  }
  TzrOwnerFiltre::Supprimer();
}

// ---------------------------------------------------------------------------------------------
// Allowed models along the group tree

void TzrUtilisateur::AutoriserModele(TzrDossierDiffuse* aDossierDiffuse, TzrModele* aModele) {
  FzrModeleAutoriseList.Ajouter(new TzrModeleAutorise(this, aDossierDiffuse, aModele));
  // Members receive entries of their own instead of reading their group's, so a later
  // InterdireModele on one member leaves the group's entry alone.
  if (!IsGroupe) return;
  for (int i = 0, n = Count(); i < n; ++i)
    if (TzrUtilisateur* membre = GetItem(i)) membre->AutoriserModele(aDossierDiffuse, aModele);
}

void TzrUtilisateur::InterdireModele(const TzrDossierDiffuse* aDossierDiffuse, const TzrModele* aModele) {
  TzrModeleAutorise* entree = FzrModeleAutoriseList.ModeleAutorise(aDossierDiffuse, aModele);
  // Finding no entry also ends the descent: members are visited only below a user that holds the
  // entry.
  if (!entree) return;
  entree->Liberer();
  for (int i = 0, n = Count(); i < n; ++i)
    if (TzrUtilisateur* membre = GetItem(i)) membre->InterdireModele(aDossierDiffuse, aModele);
}

// Lifts the ban for this user alone; unlike InterdireChamp, it does not go down to the members.
void TzrUtilisateur::AutoriserChamp(const TzrChampBI* aChamp, const TzrDossierDiffuse* aDossierDiffuse,
                                    const TzrModele* aModele) {
  TzrModeleAutorise* entree = FzrModeleAutoriseList.ModeleAutorise(aDossierDiffuse, aModele);
  if (!entree) return;
  TzrChampBIList& interdits = entree->zrChampInterditList();
  for (std::size_t j = interdits.Count(); j-- > 0;)
    if (interdits.TzrList::GetItem(j) == aChamp) interdits.Delete(j);
}

void TzrUtilisateur::InterdireChamp(TzrChampBI* aChamp, const TzrDossierDiffuse* aDossierDiffuse,
                                    const TzrModele* aModele) {
  // A user without the entry has nothing to mark, but the descent goes on, since a member may hold
  // one even so. The IndexOf test keeps a field from being listed twice.
  if (TzrModeleAutorise* entree = FzrModeleAutoriseList.ModeleAutorise(aDossierDiffuse, aModele)) {
    TzrChampBIList& interdits = entree->zrChampInterditList();
    if (interdits.IndexOf(aChamp) < 0) interdits.Add(aChamp);
  }
  for (int i = 0, n = Count(); i < n; ++i)
    if (TzrUtilisateur* membre = GetItem(i)) membre->InterdireChamp(aChamp, aDossierDiffuse, aModele);
}

// Counts distinct model names, not entries: a model allowed in two folders, or two names differing
// only in ASCII case, count once.
int TzrUtilisateur::CountModele() const {
  std::set<std::string> noms;
  for (std::size_t i = 0; i < FzrModeleAutoriseList.Count(); ++i)
    noms.insert(LowerAscii(FzrModeleAutoriseList.GetItem(i)->NomModele()));
  return static_cast<int>(noms.size());
}

void TzrUtilisateur::NettoyerModeleAutoriseList() {
  // An entry goes when it has no folder or its folder no longer lists its model. Walking backwards
  // keeps a removal from shifting the entries still to visit.
  for (std::size_t i = FzrModeleAutoriseList.Count(); i-- > 0;) {
    TzrModeleAutorise* entree = FzrModeleAutoriseList.GetItem(i);
    const TzrDossierDiffuse* dossier = entree->zrDossierDiffuse();
    if (!dossier || dossier->zrModeleList().IndexOf(entree->zrModele()) < 0) entree->Liberer();
  }
}

// Works in passes: the folders first, then the models under them, then the removal of folders left
// empty, then the check marks. The models offered come from the parent's entries, or from the
// user's own for an administrator; any other user without a parent gets an empty tree. The marks
// show which of those models this user holds.
void TzrUtilisateur::RemplirTreeViewModeleAutorise(HtmlTreeView& atvDest, bool aIsOuvrirDossierModele) const {
  const TzrProjet* projet = Projet();
  TreeUpdate miseAJour(atvDest);
  // Keeps the data pointer and not the node, because Clear destroys the nodes; the selection is
  // found again through it in the new tree.
  const TzrComponent* donneeSelection = atvDest.Selected() ? atvDest.Selected()->Data : nullptr;
  atvDest.Clear();
  if (!projet || !projet->zrDossierDiffuseList()) return;
  const TzrDossierDiffuseList& dossiers = *projet->zrDossierDiffuseList();
  for (std::size_t i = 0; i < dossiers.Count(); ++i) {
    TzrDossierDiffuse* dossier = dossiers.GetItem(i);
    atvDest.AddChild(nullptr, ImageTag(dossier->ImageIndex()) + " " + dossier->GetNom(), dossier);
  }
  const TzrUtilisateur* source = IsAdmin() ? this : FzrUtilisateurParent;
  std::vector<TreeNode*> noeudsModele;
  if (source) {
    const IUtilisateur* courant = projet->zrUtilisateur();
    TreeNode* noeudDossier = nullptr;
    const TzrDossierDiffuse* dernierDossier = nullptr;
    const TzrModeleAutoriseList& entrees = source->zrModeleAutoriseList();
    for (std::size_t i = 0; i < entrees.Count(); ++i) {
      const TzrModeleAutorise* entree = entrees.GetItem(i);
      TzrModele* modele = entree->zrModele();
      if (!modele || !entree->zrDossierDiffuse() || !modele->IsPermis(courant)) continue;
      if (entree->zrDossierDiffuse() != dernierDossier) {
        dernierDossier = entree->zrDossierDiffuse();
        noeudDossier = atvDest.FindByData(dernierDossier);
      }
      if (!noeudDossier || noeudDossier->Parent()) continue;
      TreeNode* noeud = atvDest.AddChild(noeudDossier, modele->NomArbre(), modele);
      noeud->ImageIndex = modele->ImageIndex("tvModeleUtilisateur");
      noeud->SelectedIndex = modele->SelectedIndex("tvModeleUtilisateur");
      noeud->SetText(ImageTag(noeud->ImageIndex) + " " + modele->NomArbre());
      noeudsModele.push_back(noeud);
    }
  }
  for (std::size_t i = atvDest.Count(); i-- > 0;)
    if (!atvDest.TopItem(i)->HasChildren()) atvDest.TopItem(i)->Delete();
  for (TreeNode* noeud : noeudsModele) {
    const auto* dossier = static_cast<const TzrDossierDiffuse*>(noeud->Parent()->Data);
    const bool coche = IsAdmin() || FzrModeleAutoriseList.ModeleAutorise(dossier, static_cast<TzrModele*>(noeud->Data));
    noeud->SetCheck(coche ? CheckState::Checked : CheckState::Unchecked);
  }
  if (aIsOuvrirDossierModele)
    atvDest.FullExpand();
  else
    atvDest.FullCollapse();
  // Done after the collapse, which would otherwise hide the node that MakeVisible reveals.
  if (donneeSelection) {
    if (TreeNode* noeud = atvDest.FindByData(donneeSelection)) {
      noeud->MakeVisible();
      atvDest.Select(noeud);
    }
  }
  atvDest.AlphaSort(true);
}

void TzrUtilisateur::RemplirtvChampSource(TreeView& atv) const {
  TreeUpdate miseAJour(atv);
  atv.Clear();
  for (std::size_t i = 0; i < FzrModeleAutoriseList.Count(); ++i) {
    TzrModele* modele = FzrModeleAutoriseList.GetItem(i)->zrModele();
    if (!modele) continue;
    TreeNode* noeud = atv.AddChild(nullptr, modele->NomArbre(), modele);
    noeud->ImageIndex = modele->ImageIndex(atv.Name());
    noeud->SelectedIndex = modele->SelectedIndex(atv.Name());
  }
}

TzrUtilisateur* TzrUtilisateurList::GetItem(std::size_t aIndex) const {
  return &dynamic_cast<TzrUtilisateur&>(*TzrList::GetItem(aIndex));
}

TzrUtilisateur* TzrUtilisateurList::GetByNom(std::string_view aNom, const TzrUtilisateur* aExclu) const {
  return dynamic_cast<TzrUtilisateur*>(TzrList::GetByNom(aNom, aExclu, false));
}

// Moves an entry with its subtree, which must follow it directly in the list. Going down, the
// members slide into the place left free: with G a b X, moving 0 to 3 gives a b X G, then b X G a,
// then X G a b, so aNewIndex is where the subtree's last entry ends. Going up, it is where the
// group itself ends, and the result is the number of descendants moved.
int TzrUtilisateurList::MoveRecursif(int aCurrIndex, int aNewIndex) {
  TzrUtilisateur* deplace = GetItem(static_cast<std::size_t>(aCurrIndex));
  const int membres = deplace->Count();
  Move(static_cast<std::size_t>(aCurrIndex), static_cast<std::size_t>(aNewIndex));
  if (aCurrIndex < aNewIndex) {
    // Each member now sits where the entry was; it follows with its own subtree.
    for (int k = 0; k < membres; ++k) MoveRecursif(aCurrIndex, aNewIndex);
    return 0;
  }
  // Counts the deeper descendants already moved, so that the next member is looked for beyond
  // them: with X G a c b, where c belongs to a, moving G from 1 to 0 then takes a from 2 to 1 and
  // b from 4 to 3.
  int deplaces = 0;
  for (int k = 0; k < membres; ++k)
    deplaces += MoveRecursif(aCurrIndex + k + deplaces + 1, aNewIndex + k + deplaces + 1);
  return deplaces + membres;
}

// Puts one entry right after its parent, or at the head of the list when no parent is found there;
// its own members do not move. Taking out an entry that stands before its parent shifts the parent
// down, hence the two cases: parent 2 and entry 6 give 3, while parent 5 and entry 2 give 5, the
// parent ending at 4.
void TzrUtilisateurList::MoveRecursif(TzrUtilisateur* aUtilisateur) {
  const int index = IndexOf(aUtilisateur);
  if (index < 0) return;
  const int parent = aUtilisateur->zrUtilisateurParent() ? IndexOf(aUtilisateur->zrUtilisateurParent()) : -1;
  std::size_t cible = parent < 0 ? 0 : static_cast<std::size_t>(parent) + (parent < index ? 1 : 0);
  if (cible >= Count()) cible = Count() - 1;
  if (static_cast<std::size_t>(index) != cible) Move(static_cast<std::size_t>(index), cible);
}

void TzrUtilisateurList::NettoyerModeleAutoriseList() {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->NettoyerModeleAutoriseList();
}

// Goes over the flat list and not the tree, so an entry held by a member whose group has none is
// reached too.
bool TzrUtilisateurList::SupprimerModeleAutorise(const TzrModele* aModele) {
  bool resultat = false;
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrModeleAutoriseList& entrees = GetItem(i)->zrModeleAutoriseList();
    for (std::size_t j = entrees.Count(); j-- > 0;) {
      if (entrees.GetItem(j)->zrModele() == aModele) {
        entrees.GetItem(j)->Liberer();
        resultat = true;
      }
    }
  }
  return resultat;
}

// The vantelo qualifier is needed: inside the class, the bare name would find this member and hide
// the free function.
void TzrUtilisateurList::RenommerModeleDansFiltresUtilisateur(const std::string& aAncienNomArbre,
                                                              const std::string& aNouveauNomArbre) {
  for (std::size_t i = 0; i < Count(); ++i)
    vantelo::RenommerModeleDansFiltresUtilisateur(*GetItem(i), aAncienNomArbre, aNouveauNomArbre);
}

void TzrUtilisateurList::RenommerChampDansFiltresUtilisateur(const std::string& aNomArbreModele,
                                                             const std::string& aAncienNomSQL,
                                                             const std::string& aNouveauNomSQL) {
  for (std::size_t i = 0; i < Count(); ++i)
    vantelo::RenommerChampDansFiltresUtilisateur(*GetItem(i), aNomArbreModele, aAncienNomSQL, aNouveauNomSQL);
}

void TzrUtilisateur::SetzrUtilisateurParent(TzrUtilisateur* aParent) {
  FzrUtilisateurParent = aParent;
  // A new parent leaves the list's items unchanged, so the item generation alone would not show
  // that the index is stale.
  if (auto* liste = dynamic_cast<TzrUtilisateurList*>(List())) liste->InvaliderArbre();
}

int TzrUtilisateur::Count() const {
  const auto* liste = dynamic_cast<const TzrUtilisateurList*>(List());
  if (!liste) return 0;
  const std::vector<TzrUtilisateur*>& membres = liste->Membres(this);
  const bool premierMembre = !membres.empty() && liste->Count() > 0 && membres.front() == liste->TzrList::GetItem(0);
  return static_cast<int>(membres.size()) - (premierMembre ? 1 : 0);
}

TzrUtilisateur* TzrUtilisateur::GetItem(int aIndex) const {
  const auto* liste = dynamic_cast<const TzrUtilisateurList*>(List());
  if (!liste || aIndex < 0) return nullptr;
  const std::vector<TzrUtilisateur*>& membres = liste->Membres(this);
  return static_cast<std::size_t>(aIndex) < membres.size() ? membres[static_cast<std::size_t>(aIndex)] : nullptr;
}

// Gives the position among the users with the same parent, in list order. A user not found there
// gets -1 if it has a parent, otherwise the number of root users, the place it would take if
// appended.
int TzrUtilisateur::IndexDsGroupeParent() const {
  const auto* liste = dynamic_cast<const TzrUtilisateurList*>(List());
  if (!liste) return FzrUtilisateurParent ? -1 : 0;
  const std::vector<TzrUtilisateur*>& freres = liste->Membres(FzrUtilisateurParent);
  // Members are few beside the list; a binary search by list position would need positions kept
  // too, and the linear scan over one group keeps a walk of every group linear in the list.
  for (std::size_t i = 0; i < freres.size(); ++i)
    if (freres[i] == this) return static_cast<int>(i);
  return FzrUtilisateurParent ? -1 : static_cast<int>(freres.size());
}

bool TzrUtilisateur::IsDescendantDe(const TzrUtilisateur* aUtilisateur) const {
  // Bounded by the list's size, so a parent loop in a hand-edited document cannot hang.
  std::size_t pas = 0;
  const std::size_t limite = List() ? List()->Count() + 1 : 1024;
  for (const TzrUtilisateur* p = FzrUtilisateurParent; p && pas <= limite; p = p->FzrUtilisateurParent, ++pas)
    if (p == aUtilisateur) return true;
  return false;
}

// Fills in the attributes this user lacks, starting from the nearest ancestor, so a closer group
// wins over a farther one. A value already present is kept, such as the login set from the name.
// An attribute that exists but is empty counts as lacking and is replaced in place.
void TzrUtilisateur::RecupererAttributParent() {
  std::size_t pas = 0;
  const std::size_t limite = List() ? List()->Count() + 1 : 1024;
  for (const TzrUtilisateur* p = FzrUtilisateurParent; p && pas <= limite; p = p->FzrUtilisateurParent, ++pas) {
    for (std::size_t i = 0; i < p->AttributList.Count(); ++i) {
      const std::string nom = p->AttributList.Names(i);
      if (nom.empty() || !AttributList.Values(nom).empty()) continue;
      const int index = AttributList.IndexOfName(nom);
      if (index >= 0)
        AttributList[static_cast<std::size_t>(index)] = p->AttributList[i];
      else
        AttributList.Add(p->AttributList[i]);
    }
  }
}

bool TzrUtilisateur::ClassIsEmailValide(std::string_view aEmail) {
  struct Motif {
    pcre2_code* code = nullptr;
    Motif() {
      int erreur = 0;
      PCRE2_SIZE position = 0;
      code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(R"([\w\d\-\.]+@[\w\d\-]+(\.[\w\d\-]+)+)"),
                           PCRE2_ZERO_TERMINATED, PCRE2_UTF | PCRE2_UCP, &erreur, &position, nullptr);
    }
    ~Motif() { pcre2_code_free(code); }
  };
  // Compiled once, at the first call; PCRE2 allows a compiled pattern to be shared between threads
  // as long as each match has its own match data.
  static const Motif motif;
  if (!motif.code) return false;
  pcre2_match_data* donnees = pcre2_match_data_create_from_pattern(motif.code, nullptr);
  const int rc = pcre2_match(motif.code, reinterpret_cast<PCRE2_SPTR>(aEmail.data()), aEmail.size(), 0, 0, donnees,
                             nullptr);
  pcre2_match_data_free(donnees);
  // Negative codes cover both the absence of a match and errors such as invalid UTF-8, so both
  // give false.
  return rc >= 0;
}

std::string TzrUtilisateur::ClassCreerGUID() {
  thread_local std::mt19937_64 generateur{std::random_device{}()};
  std::uint64_t haut = generateur(), bas = generateur();
  // Version 4, variant 1.
  haut = (haut & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
  // The top two bits become 10, so the fourth group starts with 8, 9, A or B. The step before does
  // the same for the version digit, turning a third group of 1ABC into 4ABC.
  bas = (bas & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
  char texte[37];
  std::snprintf(texte, sizeof texte, "%08X-%04X-%04X-%04X-%012llX", static_cast<unsigned>(haut >> 32),
                static_cast<unsigned>((haut >> 16) & 0xFFFF), static_cast<unsigned>(haut & 0xFFFF),
                static_cast<unsigned>(bas >> 48), static_cast<unsigned long long>(bas & 0xFFFFFFFFFFFFULL));
  return texte;
}

// Does nothing while both generation counters match those of the last build. Users are added in
// list order, which each group therefore keeps, and users without a parent gather under the null
// key, which IndexDsGroupeParent looks up for them.
void TzrUtilisateurList::IndexerArbre() const {
  if (FGenerationIndexItems == GenerationItems() && FGenerationIndexParents == FGenerationParents) return;
  FMembres.clear();
  for (TzrComponent* item : Items()) {
    auto* u = dynamic_cast<TzrUtilisateur*>(item);
    if (u) FMembres[u->zrUtilisateurParent()].push_back(u);
  }
  FGenerationIndexItems = GenerationItems();
  FGenerationIndexParents = FGenerationParents;
}

// The reference points into the cached index, or to a shared empty vector for a group without
// members. Do not keep it across a change to the list or to a parent: the next rebuild clears the
// index.
const std::vector<TzrUtilisateur*>& TzrUtilisateurList::Membres(const TzrUtilisateur* aGroupe) const {
  static const std::vector<TzrUtilisateur*> kAucun;
  IndexerArbre();
  const auto it = FMembres.find(aGroupe);
  return it == FMembres.end() ? kAucun : it->second;
}

std::string TzrUtilisateurList::NomParDefaut(const std::type_info*) const { return Msg(strrs_Utilisateur); }

}  // namespace vantelo
