/*
 * Maintains a tree of conditions that restrict data: groups joined by a logical operator hold
 * conditions, other groups and the display nodes placed between siblings. For a query, a group
 * asks its children whether they belong in the SQL and collects the source columns they need; a
 * condition answers from its activity, the kind of its fields and the tables at hand. A child
 * hangs on its group by two links, the group's list and its own parent pointer, which have to
 * agree. Setters tell the owning model about real changes only. After the shape of the tree
 * changes, MAJ rebuilds the display nodes.
 */
#include "model/filter/Filtre.h"

#include <algorithm>
#include <atomic>
#include <typeinfo>

#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/FormatSettings.h"
#include "core/TextHelpers.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "core/Editeur.h"
#include "core/Messages.h"

namespace vantelo {

// ---------------------------------------------------------------------------------------------
// Operators

bool IsOperateurNegatif(TFiltreOperateurType aOperateur) {
  // These are the four operators that OperateurPositif turns round, so the two must be kept in
  // step. opDifferentDe is not among them: it has an SQL sign of its own and needs no outer
  // negation.
  return aOperateur == opNonComprisEntre || aOperateur == opNeCommencePasPar || aOperateur == opNeContientPas ||
         aOperateur == opNeFinitPasPar;
}

// Gives the operator to negate for the four negative forms, so opNeContientPas becomes opContient.
// Any other operator comes back unchanged, which lets callers pass one without testing it first.
TFiltreOperateurType OperateurPositif(TFiltreOperateurType aOperateur) {
  switch (aOperateur) {
    case opNonComprisEntre: return opComprisEntre;
    case opNeCommencePasPar: return opCommencePar;
    case opNeContientPas: return opContient;
    case opNeFinitPasPar: return opFinitPar;
    default: return aOperateur;
  }
}

bool IsOperateurComprisEntre(TFiltreOperateurType aOperateur) {
  return aOperateur == opComprisEntre || aOperateur == opNonComprisEntre;
}

// The six comparison signs carry their own spaces on both sides, while the worded operators come
// from the message table. A value outside the enumeration falls through to an empty string.
std::string TexteOperateur(TFiltreOperateurType aOperateur) {
  switch (aOperateur) {
    case opEgal: return " = ";
    case opDifferentDe: return " <> ";
    case opSuperieur: return " > ";
    case opSuperieurEgal: return " >= ";
    case opInferieur: return " < ";
    case opInferieurEgal: return " <= ";
    case opComprisEntre: return Msg(strrs_ComprisEntre);
    case opNonComprisEntre: return Msg(strrs_NonComprisEntre);
    case opCommencePar: return Msg(strrs_CommencePar);
    case opNeCommencePasPar: return Msg(strrs_NeCommencePasPar);
    case opContient: return Msg(strrs_Contient);
    case opNeContientPas: return Msg(strrs_NeContientPas);
    case opFinitPar: return Msg(strrs_FinitPar);
    case opNeFinitPasPar: return Msg(strrs_NeFinitPasPar);
  }
  return {};
}

// Tries the two words first, then an integer, then a decimal number in the machine format. So "0"
// gives false and "2" gives true, while text that is none of these gives nullopt, which a caller
// must tell apart from false.
std::optional<bool> ParseBoolean(std::string_view aTexte) {
  if (SameTextAscii(aTexte, kTextTrue)) return true;
  if (SameTextAscii(aTexte, kTextFalse)) return false;
  if (const std::optional<int> entier = TryStrToInt(aTexte)) return *entier != 0;
  if (const std::optional<double> nombre = TryStrToFloat(aTexte, *FormatMachine())) return *nombre != 0;
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// SortedTextList

void SortedTextList::Modifiee() {
  // The counter is shared by all lists, so a number handed out here is not given to another list
  // or to a later state of this one. A cache can therefore compare versions alone. Being atomic,
  // it also gives different numbers to lists changed on different threads.
  static std::atomic<std::uint64_t> derniereVersion{0};
  FVersion = ++derniereVersion;
}

// Keeps the lines sorted and without duplicates. Adding "b" to {"a", "c"} inserts it and returns
// 1; adding "b" again returns 1 as well, but leaves both the list and its version alone.
std::size_t SortedTextList::Add(std::string_view aTexte) {
  auto it = std::lower_bound(FLignes.begin(), FLignes.end(), aTexte);
  if (it == FLignes.end() || *it != aTexte) {
    // The insertion may move the storage, so the iterator has to be taken again from its result
    // before the index is computed below.
    it = FLignes.insert(it, std::string(aTexte));
    Modifiee();
  }
  return static_cast<std::size_t>(it - FLignes.begin());
}

// The version moves on even when the list was already empty.
void SortedTextList::Clear() {
  FLignes.clear();
  Modifiee();
}

// The binary search depends on the order that Add keeps. The match is exact, case included, and an
// absent text gives -1.
int SortedTextList::IndexOf(std::string_view aTexte) const {
  auto it = std::lower_bound(FLignes.begin(), FLignes.end(), aTexte);
  if (it == FLignes.end() || *it != aTexte) return -1;
  return static_cast<int>(it - FLignes.begin());
}

void SortedTextList::Delete(std::size_t index) {
  if (index >= FLignes.size()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  FLignes.erase(FLignes.begin() + static_cast<std::ptrdiff_t>(index));
  Modifiee();
}

StringList SortedTextList::ToStringList() const {
  StringList liste;
  for (const std::string& ligne : FLignes) liste.Add(ligne);
  return liste;
}

std::string SortedTextList::CommaText() const { return ToStringList().CommaText(); }

// The text is fully parsed into a separate list before the old lines go. Passing the lines through
// Add sorts them and drops repeats, so "b,a,b" ends up as "a" and "b".
void SortedTextList::SetCommaText(std::string_view aTexte) {
  StringList liste;
  liste.SetCommaText(aTexte);
  Clear();
  for (const std::string& ligne : liste.Lignes()) Add(ligne);
}

// ---------------------------------------------------------------------------------------------
// TzrFiltreGeneral

TzrFiltreGeneral::TzrFiltreGeneral(TzrComponent* aOwner) : TzrComponent(aOwner) {}

TzrFiltreGeneral::~TzrFiltreGeneral() = default;

// Leaves at once when nothing changes, so that setting the same value again does not mark the
// model as modified. The other setters here follow the same pattern.
void TzrFiltreGeneral::SetIsNot(bool Value) {
  if (Value == FIsNot) return;
  FIsNot = Value;
  MarquerModeleModifie(true);
}

// Both the first child, at index 0, and a node absent from the list, at -1, have no predecessor
// and give null, as does a node without a parent.
TzrFiltreGeneral* TzrFiltreGeneral::Precedent() const {
  if (!FzrGroupeParent) return nullptr;
  const TzrFiltreList* liste = FzrGroupeParent->zrFiltreList();
  const int index = liste->IndexOf(this);
  return index > 0 ? liste->GetItem(static_cast<std::size_t>(index - 1)) : nullptr;
}

TzrFiltreGeneral* TzrFiltreGeneral::Suivant() const {
  if (!FzrGroupeParent) return nullptr;
  const TzrFiltreList* liste = FzrGroupeParent->zrFiltreList();
  const int index = liste->IndexOf(this);
  // The negative index must be ruled out before the cast: -1 converted to size_t and increased by
  // one wraps to 0, and the first child would pass for the next sibling.
  if (index < 0 || static_cast<std::size_t>(index) + 1 >= liste->Count()) return nullptr;
  return liste->GetItem(static_cast<std::size_t>(index) + 1);
}

TzrFiltreGroupe& TzrFiltreGeneral::ParentRequis() const {
  if (!FzrGroupeParent) throw EArchitectureFiltreError(Msg(strrs_ErrFiltreGroupeParentNonDefini));
  return *FzrGroupeParent;
}

// Climbs the parent links to the top. The top must be a group: a condition or display node that
// hangs on nothing is itself the top and makes this throw.
TzrFiltreGroupe* TzrFiltreGeneral::GetRacine() const {
  const TzrFiltreGeneral* noeud = this;
  while (noeud->FzrGroupeParent) noeud = noeud->FzrGroupeParent;
  auto* racine = dynamic_cast<const TzrFiltreGroupe*>(noeud);
  if (!racine) throw EArchitectureFiltreError(Msg(strrs_ErrFiltreGroupeParentNonDefini));
  return const_cast<TzrFiltreGroupe*>(racine);
}

// Does nothing when the owner is not a model. The flag goes straight to SetIsModified: changes to
// the condition itself pass true, while IsToujoursAppliqued, Attribut2 and Liberer pass false.
void TzrFiltreGeneral::MarquerModeleModifie(bool aIsETLAnnuled) const {
  if (auto* modele = dynamic_cast<TzrModele*>(Owner())) modele->SetIsModified(aIsETLAnnuled);
}

// Null when the owner does not offer this interface, so callers test the result before use.
IFiltreOwner* TzrFiltreGeneral::GetFiltreOwner() const { return dynamic_cast<IFiltreOwner*>(Owner()); }

// The unreadable state travels with the copy. Without it, the copy of a node that could not be
// read would look like an ordinary empty one and no longer be forced into queries.
void TzrFiltreGeneral::CopierBase(TzrFiltreGeneral& aCopie) const {
  aCopie.SetNomEtTraduction(GetNomEtTraduction());
  aCopie.SetIsNot(FIsNot);
  aCopie.FElementIllisible = FElementIllisible;
  aCopie.FErreurChargement = FErreurChargement;
  aCopie.FIsConteneurIllisible = FIsConteneurIllisible;
}

void TzrFiltreGeneral::MarquerIllisible(std::string aElement, std::string aErreur, bool aIsConteneur) {
  FElementIllisible = std::move(aElement);
  FErreurChargement = std::move(aErreur);
  FIsConteneurIllisible = aIsConteneur;
}

void TzrFiltreGeneral::OublierIllisible() {
  FElementIllisible.clear();
  FErreurChargement.clear();
  FIsConteneurIllisible = false;
}

// Does not return: it throws with the owner's name and the error kept by MarquerIllisible. A model
// is named as in the tree, another owner by its plain name, and a missing owner by an empty text.
void TzrFiltreGeneral::RefuserIllisible() const {
  const TzrComponent* owner = Owner();
  std::string nomOwner;
  if (const auto* modele = dynamic_cast<const TzrModele*>(owner)) nomOwner = modele->NomArbre();
  else if (owner) nomOwner = owner->GetNom();
  throw ExceptionDetail(Msg(strrs_FiltreIllisibleRefuse, nomOwner, FErreurChargement));
}

// NewOfSameClass picks the concrete class, so the derived versions can cast the result and add
// their own members. The copy has no parent group; the caller has to attach it.
TzrFiltreGeneral* TzrFiltreGeneral::Clone(TzrComponent* aOwner) const {
  TzrFiltreGeneral* copie = NewOfSameClass(aOwner);
  CopierBase(*copie);
  return copie;
}

TzrComponent* TzrFiltreGeneral::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  TzrFiltreGeneral* copie = Clone(aNouvelOwner);
  // Set after the copy is complete, since cloning has already given it the name of the source.
  copie->SetNom(aNom);
  return copie;
}

// Leaves the parent's list before the base class takes over. TzrFiltreGroupe::Vider and the loops
// that release children from the end of a list count on the list getting shorter here.
void TzrFiltreGeneral::Liberer() {
  if (FzrGroupeParent) FzrGroupeParent->zrFiltreList()->Remove(this);
  MarquerModeleModifie(false);
  TzrComponent::Liberer();
}

// Differs from Liberer in passing true to the model: this is a deletion that changes the condition
// tree, not just the release of a node.
void TzrFiltreGeneral::Supprimer() {
  MarquerModeleModifie(true);
  TzrComponent::Supprimer();
}

// ---------------------------------------------------------------------------------------------
// TzrFiltre

TzrFiltre::TzrFiltre(TzrComponent* aOwner) : TzrFiltreGeneral(aOwner) {}

void TzrFiltre::SetzrChamp(TzrChamp* Value) {
  if (Value == FzrChamp) return;
  FzrChamp = Value;
  MarquerModeleModifie(true);
}

void TzrFiltre::SetIsActif(bool Value) {
  if (Value == FIsActif) return;
  FIsActif = Value;
  MarquerModeleModifie(true);
}

void TzrFiltre::SetAgregation(TAgregationType Value) {
  if (Value == FAgregation) return;
  FAgregation = Value;
  MarquerModeleModifie(true);
}

void TzrFiltre::SetChoix(TChoixType Value) {
  if (Value == FChoix) return;
  FChoix = Value;
  // Compared fields have a meaning only for cChamp, so leaving that choice drops them. Changing to
  // cChamp sets neither; the caller fills them in.
  if (Value != cChamp) {
    zrChampDest1 = nullptr;
    zrChampDest2 = nullptr;
  }
  MarquerModeleModifie(true);
}

void TzrFiltre::SetOperateur(TFiltreOperateurType Value) {
  if (Value == FOperateur) return;
  FOperateur = Value;
  MarquerModeleModifie(true);
}

void TzrFiltre::SetValeur2(const std::string& Value) {
  if (Value == FValeur2) return;
  FValeur2 = Value;
  MarquerModeleModifie(true);
}

void TzrFiltre::SetIsToujoursAppliqued(bool Value) {
  if (Value == FIsToujoursAppliqued) return;
  FIsToujoursAppliqued = Value;
  MarquerModeleModifie(false);
}

void TzrFiltre::SetAttribut2(const std::string& Value) {
  if (Value == FAttribut2) return;
  FAttribut2 = Value;
  MarquerModeleModifie(false);
}

bool TzrFiltre::IsAgregerChamp(const TzrChamp* /*aChamp*/) const { return true; }

// Relies on the ownership chain condition, model, connection. A condition owned by anything else
// has no connection and gives null.
TzrConnexion* TzrFiltre::GetConnexion() const {
  if (auto* modele = dynamic_cast<TzrModele*>(Owner())) return dynamic_cast<TzrConnexion*>(modele->Owner());
  return nullptr;
}

// When the owner is not a model, the model is found through the field: either the field belongs to
// it directly, or it belongs to a table that the model owns. Null if neither path leads to one.
TzrModele* TzrFiltre::GetModele() const {
  if (auto* modele = dynamic_cast<TzrModele*>(Owner())) return modele;
  if (!FzrChamp) return nullptr;
  TzrComponent* ownerChamp = FzrChamp->Owner();
  if (auto* modele = dynamic_cast<TzrModele*>(ownerChamp)) return modele;
  if (auto* table = dynamic_cast<TzrTable*>(ownerChamp)) return dynamic_cast<TzrModele*>(table->Owner());
  return nullptr;
}

// Two routes lead to the user: the owner may itself sit directly under a project, or the owner is
// a model and the project is looked for from its connection. Null when neither succeeds.
const IUtilisateur* TzrFiltre::GetUtilisateur() const {
  TzrComponent* owner = Owner();
  if (!owner) return nullptr;
  if (auto* projet = dynamic_cast<IProjetServices*>(owner->Owner())) return projet->zrUtilisateur();
  if (auto* modele = dynamic_cast<TzrModele*>(owner)) {
    // The project owning the model's connection.
    TzrComponent* connexion = modele->Owner();
    IProjetServices* projet = connexion ? TrouverProjet(connexion) : nullptr;
    return projet ? projet->zrUtilisateur() : nullptr;
  }
  return nullptr;
}

namespace {

// The attribute text of a user, looked up in its parents while it is empty.
std::string TexteAttribut(const IUserAttributes* aUtilisateur, std::string_view aNom) {
  // The nearest non-empty text wins, so a user's own attribute hides that of a parent. A null user
  // skips the loop and gives an empty text.
  for (const IUserAttributes* courant = aUtilisateur; courant; courant = courant->GetzrUtilisateurParent()) {
    std::string texte = courant->GetAttributList().Values(aNom);
    if (!texte.empty()) return texte;
  }
  return {};
}

}  // namespace

// Rebuilds both values from the current user's attributes, dropping what they held before. An
// attribute without text adds nothing to the first value, which may thus end up empty.
void TzrFiltre::RemplacerAttributParValeur() {
  const IUtilisateur* utilisateur = GetUtilisateur();
  const auto* attributs = dynamic_cast<const IUserAttributes*>(utilisateur);
  FValeur1.Clear();
  // An administrator sees all values, except when the attributes flag the user as GetIsComWeb. A
  // user that has no attribute interface does not count as flagged.
  const bool isAdmin = utilisateur && utilisateur->IsAdmin() && !(attributs && attributs->GetIsComWeb());
  for (const std::string& nom : FAttribut1.Lignes()) {
    // The login is left out of the administrator's shortcut because it has to give the real login,
    // not the "all" value.
    if (isAdmin && nom != kAttributLogin) {
      FValeur1.Add(kValueAll);
      continue;
    }
    const std::string texte = TexteAttribut(attributs, nom);
    if (texte.empty()) continue;
    std::size_t debut = 0;
    for (;;) {
      // Cuts the text at each semicolon. For "A;B", the first pass finds 1 and adds "A", then
      // starts again at 2, finds no other semicolon, adds "B" and stops.
      const std::size_t fin = texte.find(';', debut);
      FValeur1.Add(std::string_view(texte).substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
      if (fin == std::string::npos) break;
      debut = fin + 1;
    }
  }
  // The second value is a single text: it is not cut at semicolons as the first one is.
  if (isAdmin && FAttribut2 != kAttributLogin) {
    SetValeur2(std::string(kValueAll));
  } else {
    SetValeur2(TexteAttribut(attributs, FAttribut2));
  }
}

namespace {

// Replaces every occurrence of aMotif, found without regard to ASCII case.
std::string RemplacerSansCasse(std::string aTexte, std::string_view aMotif, std::string_view aPar) {
  // Lowering ASCII letters keeps the length, so a position found in the lowered text is also valid
  // in the original.
  const std::string motif = LowerAscii(aMotif);
  std::size_t position = 0;
  for (;;) {
    position = LowerAscii(aTexte).find(motif, position);
    if (position == std::string::npos) return aTexte;
    aTexte.replace(position, aMotif.size(), aPar);
    // Skips the inserted text, so that a replacement containing the pattern is not replaced again.
    // Putting "abc" for "ab" in "ABab" gives "abcab", goes on at 3 and ends with "abcabc".
    position += aPar.size();
  }
}

}  // namespace

std::string TzrFiltre::GetValeur1AccoladeTraitee() const {
  std::string texte = FValeur1.CommaText();
  // Presence is tested on the text as typed, so a value put in by one replacement does not by
  // itself set off the next.
  const std::string minuscules = LowerAscii(texte);
  const auto contient = [&](std::string_view aMotif) {
    return minuscules.find(LowerAscii(aMotif)) != std::string::npos;
  };
  const TzrModele* modele = GetModele();
  const std::shared_ptr<const FormatSettings> format = FormatMachine();
  // Without a model there is no load date to put in: those placeholders stay as typed.
  if (modele && contient(kPlaceholderETLDate)) {
    texte = RemplacerSansCasse(texte, kPlaceholderETLDate, DateTimeToStr(modele->DateDernierETL(), *format));
  }
  // Needs no model, only the clock. The result depends on the day of the call, so it should be
  // worked out when the query is built.
  if (contient(kPlaceholderDate)) texte = RemplacerSansCasse(texte, kPlaceholderDate, DateToStr(Now(), *format));
  if (modele && contient(kPlaceholderETLDateOK)) {
    texte = RemplacerSansCasse(texte, kPlaceholderETLDateOK, DateTimeToStr(modele->DateDernierETLOK(), *format));
  }
  return texte;
}

// Decides in three steps: the condition must suit the product, then pass the limits of a running
// prompt, then find its tables. A product that is neither data nor report gives false.
bool TzrFiltre::IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const {
  // An unreadable condition goes into every query, where its SQL refuses to run.
  if (IsIllisible()) return true;
  bool resultat = false;
  if (IsProduitData()) {
    // Data conditions must also be comparable in SQL, since some fields exist only once the engine
    // has computed them. For reports, being active is enough.
    resultat = GetIsActif() && IsComparableEnSQL();
  } else if (IsProduitReport()) {
    resultat = GetIsActif();
  }
  if (resultat && !IsFiltreRechercher) {
    // While the values of one prompt are listed, only the conditions placed before it in the
    // same AND group restrict the list.
    const IFiltreOwner* owner = GetFiltreOwner();
    if (owner && owner->GetIsTenirComptePrecedent() && owner->GetzrFiltreParentEC()) {
      const TzrFiltreGroupe* parentEC = owner->GetzrFiltreParentEC();
      // Positions are those in the group's list. With GetIndexDsParent() at 2, the children at 0
      // and 1 pass, while the one at 2 and those after it do not. A condition in another group is
      // left out too.
      resultat = zrGroupeParent() == parentEC && parentEC->OperateurLogique() == opEt &&
                 parentEC->zrFiltreList()->IndexOf(this) < owner->GetIndexDsParent();
    }
  }
  // Tested last and for both products, the unreadable case having returned above.
  return resultat && IsTableDisponible(aTableUtiliseModeleSansChargementList);
}

namespace {

bool IsCalculeParBase(const TzrChamp* aChamp) {
  auto* champBI = dynamic_cast<const TzrChampBI*>(aChamp);
  return champBI && champBI->CalculType() == cBDD;
}

}  // namespace

// True when the condition can be written in SQL. Without a field there is nothing to compare, so
// the answer is false.
bool TzrFiltre::IsComparableEnSQL() const {
  if (!FzrChamp) return false;
  bool resultat = false;
  if (FzrChamp->IsChampSource()) {
    if (FChoix != cChamp) {
      // Every choice but a compared field ends up as values in the SQL text.
      resultat = true;
    } else if (zrChampDest1) {
      resultat = zrChampDest1->IsChampSource() ||
                 (IsCalculeParBase(zrChampDest1) &&
                  (!IsOperateurComprisEntre(FOperateur) ||
                   (zrChampDest2 && (zrChampDest2->IsChampSource() || IsCalculeParBase(zrChampDest2)))));
    }
  } else {
    // A field that is not a source column must belong directly to a model and be computed by the
    // database.
    resultat = dynamic_cast<TzrModele*>(FzrChamp->Owner()) && IsCalculeParBase(FzrChamp);
  }
  if (resultat) {
    auto* modele = dynamic_cast<const TzrModele*>(Owner());
    // Overrides everything above: a condition owned by a model of nature mnFichier is not written
    // in SQL, whatever its fields.
    if (modele && modele->GetNature() == mnFichier) resultat = false;
  }
  return resultat;
}

// Lists the fields that really take part. The second compared field counts only for the two
// "between" operators, as it can stay set after the operator has changed. A field may appear
// twice; callers remove duplicates.
std::vector<TzrChamp*> TzrFiltre::ChampsCompares() const {
  std::vector<TzrChamp*> champs;
  if (FzrChamp) champs.push_back(FzrChamp);
  if (FChoix == cChamp) {
    if (zrChampDest1) champs.push_back(zrChampDest1);
    if (IsOperateurComprisEntre(FOperateur) && zrChampDest2) champs.push_back(zrChampDest2);
  }
  return champs;
}

// A null list means no restriction on tables. Otherwise the fields are first reduced to their
// source columns, then the owner of each column must be in the list; one missing table is enough
// to refuse the condition.
bool TzrFiltre::IsTableDisponible(const TzrTableList* aTableUtiliseModeleSansChargementList) const {
  if (!aTableUtiliseModeleSansChargementList) return true;
  TzrChampList colonnes;
  for (TzrChamp* champ : ChampsCompares()) {
    if (champ->IsChampSource()) {
      if (!colonnes.Contient(champ)) colonnes.Add(champ);
    } else if (auto* champBI = dynamic_cast<TzrChampBI*>(champ)) {
      // A computed field has no table of its own, so the columns it draws on are tested in its
      // place.
      champBI->RemplirChampSourceUtilise(colonnes, true, true);
    }
  }
  for (std::size_t i = 0; i < colonnes.Count(); ++i) {
    if (aTableUtiliseModeleSansChargementList->IndexOf(colonnes.GetItem(i)->Owner()) < 0) return false;
  }
  return true;
}

namespace {

// Adds the source columns through which aChamp reaches the query.
void AjouterChampSource(TzrChamp* aChamp, TzrChampList& aListe) {
  if (aChamp->IsChampSource()) {
    if (!aListe.Contient(aChamp)) aListe.Add(aChamp);
    return;
  }
  auto* champBI = dynamic_cast<TzrChampBI*>(aChamp);
  // The direct source column is tried before the calculation type, so a field that has one is
  // reached through it alone. Only a field without one is broken down into the columns of its
  // database formula.
  if (champBI && champBI->zrChampSource()) {
    if (!aListe.Contient(champBI->zrChampSource())) aListe.Add(champBI->zrChampSource());
  } else if (champBI && champBI->CalculType() == cBDD) {
    champBI->RemplirChampSourceUtilise(aListe, true, true);
  } else {
    // Computed by the engine row by row: a query straight on the sources cannot filter on it.
    throw ExceptionDetail(Msg(strrs_ChampTransformeInterditModSsChargement, aChamp->GetNom()));
  }
}

}  // namespace

// Adds the columns of the compared fields, then those of fields named in the typed text. Automatic
// text is skipped. A computed field that cannot be traced to the sources makes the whole call
// throw, whether it is compared or only named in the text.
void TzrFiltre::GetChampSourceUtiliseList(const TzrTableList* /*aTableUtiliseModeleSansChargementList*/,
                                          TzrChampList* aListe) const {
  for (TzrChamp* champ : ChampsCompares()) AjouterChampSource(champ, *aListe);
  if (IsTexteAutomatique) return;
  const TzrModele* modele = dynamic_cast<const TzrModele*>(Owner());
  // A condition not owned by a model falls back on the model of its field, which is needed to
  // recognise the field names in the text.
  if (!modele && FzrChamp) modele = dynamic_cast<const TzrModele*>(FzrChamp->Owner());
  if (!modele) return;
  TzrChampList references;
  modele->RetrouverChampDansFormule(references, Texte);
  for (std::size_t i = 0; i < references.Count(); ++i) AjouterChampSource(references.GetItem(i), *aListe);
}

TzrFiltreGeneral* TzrFiltre::NewOfSameClass(TzrComponent* aOwner) const { return new TzrFiltre(aOwner); }

// Mixes plain assignments and setters. The setters mark the copy's model as modified when a value
// differs from the one the new condition started with. The field pointers are shared with the
// source, not cloned.
void TzrFiltre::CopierFiltre(TzrFiltre& aCopie) const {
  aCopie.FIsActif = FIsActif;
  aCopie.FValeur1.SetCommaText(FValeur1.CommaText());
  aCopie.FChoix = FChoix;
  aCopie.zrChampDest1 = zrChampDest1;
  aCopie.zrChampDest2 = zrChampDest2;
  aCopie.IsTenirComptePrecedent = IsTenirComptePrecedent;
  aCopie.SetOperateur(FOperateur);
  aCopie.SetzrChamp(FzrChamp);
  aCopie.SetAgregation(FAgregation);
  aCopie.IsTexteAutomatique = IsTexteAutomatique;
  aCopie.Texte = Texte;
  aCopie.SetValeur2(FValeur2);
  aCopie.FAttribut1.SetCommaText(FAttribut1.CommaText());
  aCopie.SetAttribut2(FAttribut2);
  aCopie.TexteRecherche = TexteRecherche;
  aCopie.SetIsToujoursAppliqued(FIsToujoursAppliqued);
  // A copy that dropped "or empty" would silently stop passing the rows with an empty field.
  aCopie.IsAvecEmpty = IsAvecEmpty;
}

TzrFiltreGeneral* TzrFiltre::Clone(TzrComponent* aOwner) const {
  // The cast holds because NewOfSameClass gives a TzrFiltre here; a class derived from this one
  // has to keep to that.
  auto* copie = static_cast<TzrFiltre*>(TzrFiltreGeneral::Clone(aOwner));
  CopierFiltre(*copie);
  return copie;
}

// ---------------------------------------------------------------------------------------------
// TzrFiltreGroupe

TzrFiltreGroupe::TzrFiltreGroupe(TzrComponent* aOwner)
    : TzrFiltreGeneral(aOwner), FzrFiltreList(std::make_unique<TzrFiltreList>()) {}

// Sets only the link to the parent. The new group is not yet in the parent's list, so the caller
// must insert it there.
TzrFiltreGroupe::TzrFiltreGroupe(TzrComponent* aOwner, TzrFiltreGroupe* aFiltreGroupeParent, const std::string& aNom)
    : TzrFiltreGroupe(aOwner) {
  SetzrGroupeParent(aFiltreGroupeParent);
  TzrComponent::SetNom(aNom);
}

// Takes over the name, the negation and the logical operator of the source group, but not its
// children. As above, the parent's list is left to the caller.
TzrFiltreGroupe::TzrFiltreGroupe(TzrComponent* aOwner, TzrFiltreGroupe* aFiltreParent,
                                 const TzrFiltreGroupe& aFiltreGroupe)
    : TzrFiltreGroupe(aOwner) {
  SetzrGroupeParent(aFiltreParent);
  TzrComponent::SetNom(aFiltreGroupe.Nom());
  SetIsNot(aFiltreGroupe.IsNot());
  SetOperateurLogique(aFiltreGroupe.OperateurLogique());
}

TzrFiltreGroupe::~TzrFiltreGroupe() {
  // Children still alive outlive their group only when the owner frees everything: make sure
  // none of them keeps a reference to the freed group.
  for (TzrComponent* item : FzrFiltreList->Items()) {
    // A child that has since moved to another group keeps its new parent.
    if (auto* enfant = dynamic_cast<TzrFiltreGeneral*>(item); enfant && enfant->zrGroupeParent() == this) {
      enfant->SetzrGroupeParent(nullptr);
    }
  }
}

void TzrFiltreGroupe::SetOperateurLogique(TOperateurLogique Value) {
  if (Value == FOperateurLogique) return;
  FOperateurLogique = Value;
  MarquerModeleModifie(true);
}

// Sets both links at once. With only one of them, Precedent, Suivant and Liberer would not find
// the node where its parent says it is.
void TzrFiltreGroupe::AjouterEnfant(TzrFiltreGeneral* aFiltre) {
  FzrFiltreList->Add(aFiltre);
  aFiltre->SetzrGroupeParent(this);
}

void TzrFiltreGroupe::InsererEnfant(std::size_t aIndex, TzrFiltreGeneral* aFiltre) {
  FzrFiltreList->Insert(aIndex, aFiltre);
  aFiltre->SetzrGroupeParent(this);
}

// Detaches the node without freeing it, and does nothing if it is not a child. Each back link is
// cleared only if it still points here, so a node already placed elsewhere keeps its new links.
void TzrFiltreGroupe::RetirerEnfant(TzrFiltreGeneral* aFiltre) {
  if (FzrFiltreList->Remove(aFiltre) < 0) return;
  if (aFiltre->List() == FzrFiltreList.get()) aFiltre->SetList(nullptr);
  if (aFiltre->zrGroupeParent() == this) aFiltre->SetzrGroupeParent(nullptr);
}

// One active child is enough, at any depth, and an empty group is inactive. An unreadable group
// counts as active so that it is not passed over.
bool TzrFiltreGroupe::GetIsActif() const {
  if (IsIllisible()) return true;
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    if (FzrFiltreList->GetItem(i)->GetIsActif()) return true;
  }
  return false;
}

bool TzrFiltreGroupe::IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const {
  // An unreadable group goes into every query, where its SQL refuses to run.
  if (IsIllisible()) return true;
  return FzrFiltreList->IsBonPourSQL(aTableUtiliseModeleSansChargementList);
}

// Searches depth first, the group before its children, and returns the first unreadable node, or
// null if the branch has none.
const TzrFiltreGeneral* TzrFiltreGroupe::PremierIllisible() const {
  if (IsIllisible()) return this;
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    if (const TzrFiltreGeneral* noeud = FzrFiltreList->GetItem(i)->PremierIllisible()) return noeud;
  }
  return nullptr;
}

// Looks at direct children only. A nested group is added as a single entry, and its own children
// have to be asked for separately.
void TzrFiltreGroupe::GetzrFiltreBonPourSQLList(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                                std::vector<TzrFiltreGeneral*>& aListe) const {
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    TzrFiltreGeneral* enfant = FzrFiltreList->GetItem(i);
    if (enfant->IsBonPourSQL(aTableUtiliseModeleSansChargementList)) aListe.push_back(enfant);
  }
}

// Lists each group before its contents, in tree order. The "active only" choice applies to
// conditions, not to groups, so an inactive group still appears when groups are asked for. Display
// nodes are left out.
void TzrFiltreGroupe::GetzrFiltreRecursifList(std::vector<TzrFiltreGeneral*>& aListe, bool aIsJusteActif,
                                              bool aIsAvecGroupe) const {
  if (aIsAvecGroupe) aListe.push_back(const_cast<TzrFiltreGroupe*>(this));
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    TzrFiltreGeneral* enfant = FzrFiltreList->GetItem(i);
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(enfant)) {
      groupe->GetzrFiltreRecursifList(aListe, aIsJusteActif, aIsAvecGroupe);
    } else if (dynamic_cast<TzrFiltre*>(enfant) && (!aIsJusteActif || enfant->GetIsActif())) {
      aListe.push_back(enfant);
    }
  }
}

void TzrFiltreGroupe::GetChampSourceUtiliseList(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                                TzrChampList* aListe) const {
  const bool isReport = IsProduitReport();
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    TzrFiltreGeneral* enfant = FzrFiltreList->GetItem(i);
    const auto* filtre = dynamic_cast<const TzrFiltre*>(enfant);
    const bool isGroupe = dynamic_cast<const TzrFiltreGroupe*>(enfant) != nullptr;
    // In a report, only conditions marked as always applied contribute columns. Nested groups are
    // entered in any case, since the same test is made on their own children.
    const bool isPris = isGroupe || (filtre && (!isReport || filtre->GetIsToujoursAppliqued()));
    if (isPris && enfant->IsBonPourSQL(aTableUtiliseModeleSansChargementList)) {
      enfant->GetChampSourceUtiliseList(aTableUtiliseModeleSansChargementList, aListe);
    }
  }
}

// Each Liberer takes the child out of this list, which is what ends the loop. The group itself
// survives, back to opEt and no longer unreadable.
void TzrFiltreGroupe::Vider() {
  while (FzrFiltreList->Count() > 0) FzrFiltreList->GetItem(FzrFiltreList->Count() - 1)->Liberer();
  FOperateurLogique = opEt;
  OublierIllisible();
}

void TzrFiltreGroupe::LibererFiltreAffiche() {
  // Goes backwards because releasing a child shortens the list; the positions still to visit do
  // not move.
  for (std::size_t i = FzrFiltreList->Count(); i-- > 0;) {
    TzrFiltreGeneral* enfant = FzrFiltreList->GetItem(i);
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(enfant)) {
      groupe->LibererFiltreAffiche();
    } else if (dynamic_cast<TzrFiltreAffiche*>(enfant)) {
      enfant->Liberer();
    }
  }
}

// Cleans inside each nested group first, so a group that held only empty groups becomes empty and
// goes as well. Display nodes count as children here and must have been removed before. The group
// it is called on stays.
void TzrFiltreGroupe::SupprimerGroupeVide() {
  for (std::size_t i = FzrFiltreList->Count(); i-- > 0;) {
    auto* groupe = dynamic_cast<TzrFiltreGroupe*>(FzrFiltreList->GetItem(i));
    if (!groupe) continue;
    groupe->SupprimerGroupeVide();
    // An unreadable group stands for what could not be read, children or not.
    if (groupe->zrFiltreList()->Count() == 0 && !groupe->IsIllisible()) groupe->Liberer();
  }
}

// Puts one display node between each pair of siblings. With A, B, C it inserts at 2, then at 1,
// giving five entries; going backwards keeps the lower positions right. A list of zero or one
// child gets none.
void TzrFiltreGroupe::RemettreFiltreAffiche() {
  for (std::size_t position = FzrFiltreList->Count(); position-- > 1;) {
    auto* affiche = new TzrFiltreAffiche(Owner(), this);
    FzrFiltreList->Insert(position, affiche);
  }
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(FzrFiltreList->GetItem(i))) groupe->RemettreFiltreAffiche();
  }
}

// The order matters. Old display nodes go first, otherwise they would keep empty groups alive and
// be doubled by the rebuild; new ones come last, once the remaining children are known.
void TzrFiltreGroupe::MAJ(bool aIsSupprimerGroupeVide) {
  LibererFiltreAffiche();
  if (aIsSupprimerGroupeVide) SupprimerGroupeVide();
  RemettreFiltreAffiche();
}

bool TzrFiltreGroupe::IsGroupeWhere() const {
  const IFiltreOwner* owner = GetFiltreOwner();
  return owner && owner->GetzrFiltreWhere() == this;
}

// Deletes the conditions that use the field, at any depth, and tells whether there were some. Each
// group that lost one runs MAJ on itself, which also removes the groups left empty below it.
bool TzrFiltreGroupe::SupprimerFiltreUtilisant(const TzrChamp* aChp) {
  bool resultat = false;
  for (std::size_t i = FzrFiltreList->Count(); i-- > 0;) {
    // Deleting a condition below may have shortened the list.
    if (i >= FzrFiltreList->Count()) continue;
    TzrFiltreGeneral* enfant = FzrFiltreList->GetItem(i);
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(enfant)) {
      if (groupe->SupprimerFiltreUtilisant(aChp)) resultat = true;
    } else if (auto* filtre = dynamic_cast<TzrFiltre*>(enfant)) {
      // The compared fields count only when the choice and the operator use them, as in
      // ChampsCompares. A leftover second field does not cause a deletion.
      const bool isChamp = filtre->Choix() == cChamp;
      if (filtre->zrChamp() == aChp || (isChamp && filtre->zrChampDest1 == aChp) ||
          (isChamp && IsOperateurComprisEntre(filtre->Operateur()) && filtre->zrChampDest2 == aChp)) {
        filtre->Supprimer();
        resultat = true;
      }
    }
  }
  if (resultat) MAJ(true);
  return resultat;
}

// Tells whether an active condition uses a field that is not a source column, on either side of
// the comparison. A missing field does not count, and inactive conditions are ignored.
bool TzrFiltreGroupe::IsFiltreChpDest() const {
  const auto isCalcule = [](const TzrChamp* aChamp) { return aChamp && !aChamp->IsChampSource(); };
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    TzrFiltreGeneral* enfant = FzrFiltreList->GetItem(i);
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(enfant)) {
      if (groupe->IsFiltreChpDest()) return true;
    } else if (auto* filtre = dynamic_cast<TzrFiltre*>(enfant); filtre && filtre->GetIsActif()) {
      if (isCalcule(filtre->zrChamp())) return true;
      if (filtre->Choix() == cChamp &&
          (isCalcule(filtre->zrChampDest1) ||
           (IsOperateurComprisEntre(filtre->Operateur()) && isCalcule(filtre->zrChampDest2)))) {
        return true;
      }
    }
  }
  return false;
}

TzrFiltreGeneral* TzrFiltreGroupe::NewOfSameClass(TzrComponent* aOwner) const { return new TzrFiltreGroupe(aOwner); }

// Copies the whole branch with one owner for all nodes. Children are cloned through their own
// class, display nodes included, and AjouterEnfant ties them to the new group, not to the source.
TzrFiltreGeneral* TzrFiltreGroupe::Clone(TzrComponent* aOwner) const {
  auto* copie = static_cast<TzrFiltreGroupe*>(TzrFiltreGeneral::Clone(aOwner));
  copie->SetOperateurLogique(FOperateurLogique);
  copie->SetNom(GetNom());
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    copie->AjouterEnfant(FzrFiltreList->GetItem(i)->Clone(aOwner));
  }
  return copie;
}

void TzrFiltreGroupe::Liberer() {
  // Children are dealt with before the base call, which also takes this group out of its own
  // parent's list.
  FzrFiltreList->Vider(false);
  TzrFiltreGeneral::Liberer();
}

void TzrFiltreGroupe::Supprimer() {
  FzrFiltreList->Vider(true);
  TzrFiltreGeneral::Supprimer();
}

// ---------------------------------------------------------------------------------------------
// TzrFiltreAffiche

TzrFiltreAffiche::TzrFiltreAffiche(TzrComponent* aOwner) : TzrFiltreGeneral(aOwner) {}

// As with groups, only the parent link is set; RemettreFiltreAffiche does the insertion into the
// list.
TzrFiltreAffiche::TzrFiltreAffiche(TzrComponent* aOwner, TzrFiltreGroupe* aFiltreGroupeParent)
    : TzrFiltreGeneral(aOwner) {
  SetzrGroupeParent(aFiltreGroupeParent);
}

TzrFiltreAffiche::TzrFiltreAffiche(TzrComponent* aOwner, TzrFiltreGroupe* aFiltreParent,
                                   const TzrFiltreAffiche& aFiltreAffiche)
    : TzrFiltreGeneral(aOwner) {
  SetzrGroupeParent(aFiltreParent);
  SetIsNot(aFiltreAffiche.IsNot());
}

TzrFiltreGeneral* TzrFiltreAffiche::NewOfSameClass(TzrComponent* aOwner) const { return new TzrFiltreAffiche(aOwner); }

// ---------------------------------------------------------------------------------------------
// TzrFiltreList

TzrFiltreGeneral* TzrFiltreList::GetItem(std::size_t index) const {
  // The base list holds plain components. An entry that is not a filter node throws here, so
  // callers can use the result without testing for null.
  auto* filtre = dynamic_cast<TzrFiltreGeneral*>(TzrList::GetItem(index));
  if (!filtre) throw std::bad_cast();
  return filtre;
}

// Records in the node the list that holds it, which RetirerEnfant checks later. The parent group
// is not set here; AjouterEnfant and InsererEnfant do that.
void TzrFiltreList::Add(TzrFiltreGeneral* aFiltre) {
  aFiltre->SetList(this);
  TzrList::Add(aFiltre);
}

void TzrFiltreList::Insert(std::size_t index, TzrFiltreGeneral* aFiltre) {
  TzrList::Insert(index, aFiltre);
  aFiltre->SetList(this);
}

// A single suitable child is enough. An empty list gives false, so an empty group stays out of the
// query.
bool TzrFiltreList::IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    if (GetItem(i)->IsBonPourSQL(aTableUtiliseModeleSansChargementList)) return true;
  }
  return false;
}

// Searches direct children only and returns the first match. An empty name finds nothing, rather
// than the first unnamed group.
TzrFiltreGroupe* TzrFiltreList::GetGroupeByNom(std::string_view aNomGroupe) const {
  if (aNomGroupe.empty()) return nullptr;
  for (std::size_t i = 0; i < Count(); ++i) {
    auto* groupe = dynamic_cast<TzrFiltreGroupe*>(GetItem(i));
    if (groupe && groupe->GetNom() == aNomGroupe) return groupe;
  }
  return nullptr;
}

// True when the direct conditions all compare the same field with values. The first condition sets
// the field and must itself use cValeur. Groups and display nodes are skipped, so a list without
// conditions gives true.
bool TzrFiltreList::IsFiltreMemeChamp() const {
  const TzrFiltre* premier = nullptr;
  for (std::size_t i = 0; i < Count(); ++i) {
    auto* filtre = dynamic_cast<const TzrFiltre*>(GetItem(i));
    if (!filtre) continue;
    if (!premier) premier = filtre;
    if (filtre->Choix() != cValeur || filtre->zrChamp() != premier->zrChamp()) return false;
  }
  return true;
}

}  // namespace vantelo
