/*
 * Turns the conditions attached to a user into restrictions on a model's SQL or, for file models,
 * on its rows. Loading reads names from XML into text fields, and ChargerDecale then tries to swap
 * them for live field objects; while the model is not loaded the texts stay in charge and
 * VerifierChargement can retry later. At query time IsBonPourSQL decides whether a filter takes
 * part, and SQL or ResultatFiltre then produces the condition or throws if it cannot be honoured.
 * Outside Data projects that decision depends on the user's current model, so it must be set
 * before the query is built. The free functions at the end apply binding, checking and renaming to
 * both filter trees of one user.
 */
#include "model/filter/FiltreUtilisateur.h"

#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/filter/OwnerFiltre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"

namespace vantelo {

namespace {

// The handler, when supplied, replaces the message box entirely, so a caller that passes one gets
// no dialog from here.
void Signaler(const TGererErreurChargement& aGererErreur, TzrComponent* aSender, const std::string& aMessage) {
  if (aGererErreur) {
    aGererErreur(aSender, aMessage);
  } else {
    MontrerMessage(aMessage, mtInformation, Boutons({mbOK}));
  }
}

// An empty name gives null without a lookup. ChargerDecale relies on this for compared fields,
// which may have no name, while for the main field a null result leads to its exception.
TzrChamp* ChampBIParNomSQL(TzrModele& aModele, const std::string& aNomSQL) {
  return aNomSQL.empty() ? nullptr : aModele.zrChampBIList().GetByNomSQL(aNomSQL, true, false);
}

// Nodes are gathered from the WHERE root, then the HAVING root, either of which may be null, and
// other kinds of node are dropped by the cast. Callers loop over this separate list instead of
// walking the tree while they change filters. The pointers are borrowed: the caller must not
// delete them.
std::vector<TzrFiltreUtilisateur*> FiltresUtilisateur(const TzrOwnerFiltre& aUtilisateur) {
  std::vector<TzrFiltreGeneral*> noeuds;
  for (TzrFiltreGroupe* racine : {aUtilisateur.zrFiltreWhere(), aUtilisateur.zrFiltreHaving()}) {
    if (racine) racine->GetzrFiltreRecursifList(noeuds, false, false);
  }
  std::vector<TzrFiltreUtilisateur*> filtres;
  for (TzrFiltreGeneral* noeud : noeuds) {
    if (auto* filtre = dynamic_cast<TzrFiltreUtilisateur*>(noeud)) filtres.push_back(filtre);
  }
  return filtres;
}

}  // namespace

TzrFiltreUtilisateur::TzrFiltreUtilisateur(TzrComponent* aOwner) : TzrFiltre(aOwner) {}

// The stored texts stay empty here, so the name accessors answer through the copied field, and a
// later ChargerDecale returns at once because FNomModele is empty.
TzrFiltreUtilisateur::TzrFiltreUtilisateur(TzrComponent* aOwner, TzrFiltreGroupe* aFiltreParent,
                                           const TzrFiltreUtilisateur& aFiltreUtilisateur)
    : TzrFiltre(aOwner) {
  SetzrGroupeParent(aFiltreParent);
  SetIsActif(aFiltreUtilisateur.GetIsActif());
  SetIsNot(aFiltreUtilisateur.IsNot());
  SetzrChamp(aFiltreUtilisateur.zrChamp());
  SetOperateur(aFiltreUtilisateur.Operateur());
  Valeur1().SetCommaText(aFiltreUtilisateur.Valeur1().CommaText());
  SetValeur2(aFiltreUtilisateur.Valeur2());
}

// GetModele is consulted only when a field is set; a missing field or a null model falls back to
// the stored text.
std::string TzrFiltreUtilisateur::NomModele() const {
  if (const TzrModele* modele = zrChamp() ? GetModele() : nullptr) return modele->NomArbre();
  return FNomModele;
}

std::string TzrFiltreUtilisateur::NomChamp() const { return zrChamp() ? zrChamp()->GetNomSQL() : FNomChamp; }

std::string TzrFiltreUtilisateur::NomChampDest1() const {
  return zrChampDest1 ? zrChampDest1->GetNomSQL() : FNomChampDest1;
}

std::string TzrFiltreUtilisateur::NomChampDest2() const {
  return zrChampDest2 ? zrChampDest2->GetNomSQL() : FNomChampDest2;
}

// Null when the owner is absent or does not implement the interface, so callers test the result
// before using it.
IUtilisateurFiltres* TzrFiltreUtilisateur::Utilisateur() const { return dynamic_cast<IUtilisateurFiltres*>(Owner()); }

bool TzrFiltreUtilisateur::IsPourModele(const TzrModele& aModele) const {
  return SameTextAscii(NomModele(), aModele.NomArbre());
}

void TzrFiltreUtilisateur::ChargerDecale(const TGererErreurChargement& aGererErreur) {
  // Without a model name there is nothing to look up, so this is not reported as an error.
  if (FNomModele.empty()) return;
  const IUtilisateurFiltres* utilisateur = Utilisateur();
  const TzrConnexionList* connexions = utilisateur ? utilisateur->GetConnexionList() : nullptr;
  // A missing user or connection list also ends up as a null model and is reported like an unknown
  // name.
  auto* modele = connexions ? dynamic_cast<TzrModele*>(connexions->GetModeleByNomArbre(FNomModele)) : nullptr;
  const std::string nomUtilisateur = utilisateur ? utilisateur->GetNomUtilisateur() : std::string();
  if (!modele) {
    // Reported in every product: an administrator must learn that a restriction points nowhere.
    Signaler(aGererErreur, this, Msg(strrs_ModeleIntrouvableFiltreUtilisateur, FNomModele, nomUtilisateur));
    return;
  }
  // Known but not loaded yet: leave quietly with FIsCharged still false, so that a later
  // VerifierChargement tries again.
  if (!modele->IsCharged()) return;
  TzrChamp* champ = ChampBIParNomSQL(*modele, FNomChamp);
  // Thrown before any member is changed, so the filter keeps its stored names and remains unbound.
  if (!champ) {
    throw ExceptionDetail(
        Msg(strrs_ChpIntrouvableDansFiltreUtilisateur, nomUtilisateur, modele->NomArbre(), FNomChamp));
  }
  ChangerChampSansModifierModele(champ);
  zrChampDest1 = ChampBIParNomSQL(*modele, FNomChampDest1);
  zrChampDest2 = ChampBIParNomSQL(*modele, FNomChampDest2);
  // Takes over the model's own spelling, since the lookup ignores case: a stored "ventes" becomes
  // "Ventes" if the model is so named.
  FNomModele = modele->NomArbre();
  FIsCharged = true;
}

void TzrFiltreUtilisateur::VerifierChargement(const TGererErreurChargement& aGererErreur) {
  if (!FIsCharged) ChargerDecale(aGererErreur);
}

TzrFiltreGeneral* TzrFiltreUtilisateur::NewOfSameClass(TzrComponent* aOwner) const {
  return new TzrFiltreUtilisateur(aOwner);
}

// Names are read through the accessors, not the raw fields, so the clone of a bound filter
// receives current names even if the model or field was renamed since loading. The static_cast is
// unchecked and depends on the base clone being of this class, the one NewOfSameClass creates.
TzrFiltreGeneral* TzrFiltreUtilisateur::Clone(TzrComponent* aOwner) const {
  auto* copie = static_cast<TzrFiltreUtilisateur*>(TzrFiltre::Clone(aOwner));
  copie->FNomChamp = NomChamp();
  copie->FNomModele = NomModele();
  copie->FNomChampDest1 = NomChampDest1();
  copie->FNomChampDest2 = NomChampDest2();
  copie->FIsCharged = FIsCharged;
  return copie;
}

pugi::xml_node TzrFiltreUtilisateur::Sauver(pugi::xml_node aXMLNode) const {
  if (IsIllisible()) return SauverIllisible(aXMLNode);
  pugi::xml_node element = TzrFiltre::Sauver(aXMLNode);
  // An unbound filter keeps the names it was read with.
  element.child("zrChamp").text().set(NomChamp().c_str());
  // A compared field is rewritten only if the base class wrote its element; a missing child is a
  // null node, which tests false.
  if (pugi::xml_node dest = element.child("zrChampDest1")) dest.text().set(NomChampDest1().c_str());
  if (pugi::xml_node dest = element.child("zrChampDest2")) dest.text().set(NomChampDest2().c_str());
  element.append_child("zrModele").text().set(NomModele().c_str());
  return element;
}

// A missing element reads as an empty string in pugixml, so absent names simply become empty.
// Clearing FIsCharged makes a filter that is read again go through binding again.
void TzrFiltreUtilisateur::LireNoms(pugi::xml_node aXMLNode) {
  FNomModele = aXMLNode.child("zrModele").text().get();
  FNomChamp = aXMLNode.child("zrChamp").text().get();
  FNomChampDest1 = aXMLNode.child("zrChampDest1").text().get();
  FNomChampDest2 = aXMLNode.child("zrChampDest2").text().get();
  FIsCharged = false;
}

void TzrFiltreUtilisateur::Charger(pugi::xml_node aXMLNode) {
  TzrFiltre::Charger(aXMLNode);
  LireNoms(aXMLNode);
  ChargerDecale();
}

void TzrFiltreUtilisateur::ChargerAvecErreurs(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur) {
  TzrFiltre::Charger(aXMLNode);
  LireNoms(aXMLNode);
  // Only the binding is guarded: an exception raised while reading the condition itself still
  // reaches the caller.
  try {
    ChargerDecale(aGererErreur);
  } catch (const ExceptionDetail& e) {
    Signaler(aGererErreur, this, e.Message());
  }
}

bool TzrFiltreUtilisateur::IsApplicable() const {
  if (!GetIsActif()) return false;
  const IUtilisateurFiltres* utilisateur = Utilisateur();
  const TzrModele* courant = utilisateur ? utilisateur->GetzrModeleEC() : nullptr;
  if (!courant) return false;
  // One "all" entry anywhere in the list lifts the restriction, even beside ordinary values.
  if (Valeur1().IndexOf(kValueAll) >= 0) return false;
  // The second value matters only for the between operator; with another operator a leftover "all"
  // there is ignored.
  if (IsOperateurComprisEntre(Operateur()) && Valeur2() == kValueAll) return false;
  // A bound filter is matched by object identity, an unbound one can only be matched by name.
  if (zrChamp()) return GetModele() == courant;
  return IsPourModele(*courant);
}

void TzrFiltreUtilisateur::RefuserNonLie() const {
  const IUtilisateurFiltres* utilisateur = Utilisateur();
  throw ExceptionDetail(Msg(strrs_ChpIntrouvableDansFiltreUtilisateur,
                            utilisateur ? utilisateur->GetNomUtilisateur() : std::string(), NomModele(), NomChamp()));
}

bool TzrFiltreUtilisateur::IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const {
  // A restriction that could not be read restricts every query of its user: fail closed.
  if (IsIllisible()) return true;
  const IUtilisateurFiltres* utilisateur = Utilisateur();
  if (utilisateur && utilisateur->IsProjetData()) {
    // In the designer, a user's filters only narrow the values proposed at a prompt.
    const IFiltreOwner* owner = GetFiltreOwner();
    if (!owner || !owner->GetIsTenirComptePrecedent()) return false;
    const TzrFiltreGroupe* parent = zrGroupeParent();
    // Unless IsFiltreRechercher is set, the filter counts only if it precedes the owner's position
    // in a parent not joined by opOu. With an owner index of 2, siblings 0 and 1 count, while 2
    // and later do not.
    const bool isCompte =
        IsFiltreRechercher || (!owner->GetzrFiltreParentEC() && parent && parent->OperateurLogique() != opOu &&
                               parent->zrFiltreList()->IndexOf(this) < owner->GetIndexDsParent());
    return isCompte && IsTableDisponible(aTableUtiliseModeleSansChargementList);
  }
  if (!IsApplicable()) return false;
  // Unbound: kept in the query so that its SQL refuses to run.
  if (!zrChamp()) return true;
  // A file model has no query: its rows go through ResultatFiltre.
  if (const TzrModele* modele = GetModele(); modele && modele->GetNature() == mnFichier) return false;
  return IsTableDisponible(aTableUtiliseModeleSansChargementList);
}

// Both refusals complete IsBonPourSQL, which lets unreadable and unbound filters through so that
// they fail here. Applicability is not tested again, so call this only for a filter that
// IsBonPourSQL accepted.
std::string TzrFiltreUtilisateur::SQL(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                      bool aIsAvecIndentation, int aCountIndentation,
                                      bool aIsFiltreDeleteInsertSuppression, TzrConnexion* aConnexion,
                                      bool aIsNomChampCrochet) {
  if (IsIllisible()) RefuserIllisible();
  if (!zrChamp()) RefuserNonLie();
  return TzrFiltre::SQL(aTableUtiliseModeleSansChargementList, aIsAvecIndentation, aCountIndentation,
                        aIsFiltreDeleteInsertSuppression, aConnexion, aIsNomChampCrochet);
}

bool TzrFiltreUtilisateur::ResultatFiltre(const TzrNoLigne* aNoLigne) {
  if (IsIllisible()) RefuserIllisible();
  // True keeps the row. This test comes before the unbound check, so an unbound filter naming
  // another model does not block a run on the current one.
  if (!IsApplicable()) return true;
  if (!zrChamp()) RefuserNonLie();
  const TzrModele* modele = GetModele();
  if (modele && modele->GetNature() == mnFichier) return EvaluerCondition(aNoLigne);
  return true;
}

// The caller's complementary text is ignored; the model name takes its place.
std::string TzrFiltreUtilisateur::GetTexteAfficher(const TzrLangue* aLangue,
                                                   const std::string& /*aTexteComplementaire*/,
                                                   bool aIsInclureHTML) const {
  return TzrFiltre::GetTexteAfficher(aLangue, "( " + NomModele() + " )", aIsInclureHTML);
}

TzrConnexion* TzrFiltreUtilisateur::GetConnexion() const {
  TzrModele* modele = GetModele();
  if (!modele) return nullptr;
  // A model not flagged IsChargement uses its own connection. Otherwise the project's warehouse
  // connection is preferred, with the model's ConnexionDW used when no project is found.
  if (!modele->IsChargement()) return modele->Connexion();
  if (IProjetServices* projet = TrouverProjet(this)) return projet->zrConnDW();
  return modele->ConnexionDW();
}

const IUtilisateur* TzrFiltreUtilisateur::GetUtilisateur() const { return dynamic_cast<const IUtilisateur*>(Owner()); }

// ---------------------------------------------------------------------------------------------

void VerifierChargementFiltresUtilisateur(TzrOwnerFiltre& aUtilisateur, const TGererErreurChargement& aGererErreur) {
  // The try sits inside the loop so that one filter with a missing field is reported and the
  // remaining ones still get bound.
  for (TzrFiltreUtilisateur* filtre : FiltresUtilisateur(aUtilisateur)) {
    try {
      filtre->VerifierChargement(aGererErreur);
    } catch (const ExceptionDetail& e) {
      Signaler(aGererErreur, filtre, e.Message());
    }
  }
  // Refreshed after the whole loop, so both trees are updated with every binding attempt already
  // made.
  for (TzrFiltreGroupe* racine : {aUtilisateur.zrFiltreWhere(), aUtilisateur.zrFiltreHaving()}) {
    if (racine) racine->MAJ(true);
  }
}

void VerifierFiltresUtilisateur(const TzrOwnerFiltre& aUtilisateur, const TzrModele& aModele) {
  for (const TzrFiltreUtilisateur* filtre : FiltresUtilisateur(aUtilisateur)) {
    // The model is passed in, so this check works without a current model being set on the user.
    // It stops at the first offending filter.
    if (filtre->GetIsActif() && !filtre->zrChamp() && filtre->IsPourModele(aModele)) {
      const auto* utilisateur = dynamic_cast<const IUtilisateurFiltres*>(&aUtilisateur);
      throw ExceptionDetail(Msg(strrs_ChpIntrouvableDansFiltreUtilisateur,
                                utilisateur ? utilisateur->GetNomUtilisateur() : std::string(), aModele.NomArbre(),
                                filtre->NomChamp()));
    }
  }
}

void RenommerModeleDansFiltresUtilisateur(TzrOwnerFiltre& aUtilisateur, const std::string& aAncienNomArbre,
                                          const std::string& aNouveauNomArbre) {
  // Unbound filters are compared by their stored text, ignoring case, so "VENTES" is renamed when
  // the old name is "Ventes".
  for (TzrFiltreUtilisateur* filtre : FiltresUtilisateur(aUtilisateur)) {
    if (SameTextAscii(filtre->NomModele(), aAncienNomArbre)) filtre->SetNomModele(aNouveauNomArbre);
  }
}

void RenommerChampDansFiltresUtilisateur(TzrOwnerFiltre& aUtilisateur, const std::string& aNomArbreModele,
                                         const std::string& aAncienNomSQL, const std::string& aNouveauNomSQL) {
  for (TzrFiltreUtilisateur* filtre : FiltresUtilisateur(aUtilisateur)) {
    if (!SameTextAscii(filtre->NomModele(), aNomArbreModele)) continue;
    // Field names must match exactly, unlike the model name. The three tests are independent
    // because one filter may use the same field twice: renaming CA to CA_HT updates both the field
    // and a compared field called CA.
    if (filtre->NomChamp() == aAncienNomSQL) filtre->SetNomChamp(aNouveauNomSQL);
    if (filtre->NomChampDest1() == aAncienNomSQL) filtre->SetNomChampDest1(aNouveauNomSQL);
    if (filtre->NomChampDest2() == aAncienNomSQL) filtre->SetNomChampDest2(aNouveauNomSQL);
  }
}

}  // namespace vantelo
