/*
 * Joins between two fields and the lists that hold them: they are turned into SQL text, stored in
 * the model's XML or in comment text, drawn on the diagram and found under the mouse. A join
 * reaches its connection, which decides the SQL form, and its own list through the model that owns
 * it. Real joins and virtual links share one class and are told apart by the list that holds them.
 * Drawing records the anchor points that the hit test later reads, so the hit test follows the
 * last drawing.
 */
#include "model/objects/Jointure.h"

#include <algorithm>
#include <sstream>

#include "connectivity/Connexion.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/objects/DessinJointure.h"
#include "model/objects/VisuelTable.h"
#include "model/objects/Champ.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/objects/VisuelTable.h"

namespace vantelo {

namespace {

// The version from which Informix documents store left and right joins the right way round.
constexpr const char* kVersionJointureInformix = "5.5.0.4";

// The spaces are part of the text because the field formulas are appended around it without
// separators. A value outside the enumeration falls back to equality.
const char* TexteOperateur(TOperateurType aOperateur) {
  switch (aOperateur) {
    case oEgal: return " = ";
    case oSuperieur: return " > ";
    case oInferieur: return " < ";
    case oSuperieurEgal: return " >= ";
    case oInferieurEgal: return " <= ";
    case oDifferent: return " <> ";
  }
  return " = ";
}

// The operator to use once the operands change places: a > b is b < a, and a >= b is b <= a.
// Equality and inequality read the same both ways.
TOperateurType OperateurMiroir(TOperateurType aOperateur) {
  switch (aOperateur) {
    case oSuperieur: return oInferieur;
    case oInferieur: return oSuperieur;
    case oSuperieurEgal: return oInferieurEgal;
    case oInferieurEgal: return oSuperieurEgal;
    default: return aOperateur;
  }
}

TJointureType TypeMiroir(TJointureType aType) {
  if (aType == tjGauche) return tjDroite;
  if (aType == tjDroite) return tjGauche;
  return aType;
}

// Both spellings of true are accepted; a missing element reads as an empty text and therefore as
// false.
bool LireBooleen(pugi::xml_node aNoeud, const char* aNom) {
  const std::string texte = aNoeud.child(aNom).text().as_string();
  return SameTextAscii(texte, "True") || texte == "-1";
}

std::optional<int> LireEntier(pugi::xml_node aNoeud, const char* aNom) {
  return TryStrToInt(aNoeud.child(aNom).text().as_string());
}

TzrTable* TableDuChamp(const TzrChamp* aChamp) { return aChamp ? dynamic_cast<TzrTable*>(aChamp->Owner()) : nullptr; }

// A table is named by its alias, which is what Charger looks it up by; any other owner gives its
// plain name.
std::string NomOwner(const TzrChamp* aChamp) {
  if (!aChamp) return {};
  if (const TzrTable* table = TableDuChamp(aChamp)) return table->Alias();
  return aChamp->Owner() ? aChamp->Owner()->GetNom() : std::string();
}

// Sauver writes SQL names, so these are tried first; the plain name is only a fallback.
TzrChamp* ChampDeTable(const TzrTable& aTable, const std::string& aNom) {
  const TzrChampList& champs = aTable.zrChampList();
  if (TzrChamp* champ = champs.GetByNomSQL(aNom, true, false)) return champ;
  return champs.GetByNom(aNom, true, true);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrJointure

TzrJointure::TzrJointure(TzrComponent* aOwner) : TzrComponent(aOwner) {}

// Both fields are checked before anything is stored. The text is generated last because it reads
// the fields, type and operator just set, and the connection of the owning model; without a model
// it stays empty.
TzrJointure::TzrJointure(TzrComponent* aOwner, TzrChamp* aChamp1, TzrChamp* aChamp2, TzrVisuelTable* aVisuelTable1,
                         TzrVisuelTable* aVisuelTable2, TJointureType aTypeJointure, TOperateurType aOperateur,
                         std::int32_t aCouleur)
    : TzrComponent(aOwner) {
  if (!aChamp1) throw ExceptionDetail(Msg(strrs_Chp1NonRenseigne));
  if (!aChamp2) throw ExceptionDetail(Msg(strrs_Chp2NonRenseigne));
  FzrVisuelTable1 = aVisuelTable1;
  FzrVisuelTable2 = aVisuelTable2;
  FzrChamp1 = aChamp1;
  FzrChamp2 = aChamp2;
  FTypeJointure = aTypeJointure;
  FOperateur = aOperateur;
  FCouleur = aCouleur;
  FTexte = GenererTexte();
}

TzrModele* TzrJointure::Modele() const { return dynamic_cast<TzrModele*>(Owner()); }

// Const because it changes the model and not the join. Fields, text, type and operator pass true;
// colour, points, the fixed-text flag and Retourner pass false.
void TzrJointure::Marquer(bool aIsStructurel) const {
  if (TzrModele* modele = Modele()) modele->SetIsModified(aIsStructurel);
}

// The box follows the field's table, so that the line starts from the box showing the field. A
// null field, or one not owned by a table, leaves the box unchanged.
void TzrJointure::SetzrChamp1(TzrChamp* aChamp) {
  if (aChamp == FzrChamp1) return;
  FzrChamp1 = aChamp;
  if (TzrTable* table = TableDuChamp(aChamp)) FzrVisuelTable1 = table->zrVisuelTable();
  Marquer(true);
}

void TzrJointure::SetzrChamp2(TzrChamp* aChamp) {
  if (aChamp == FzrChamp2) return;
  FzrChamp2 = aChamp;
  if (TzrTable* table = TableDuChamp(aChamp)) FzrVisuelTable2 = table->zrVisuelTable();
  Marquer(true);
}

// The stored text counts only when it is flagged as fixed and not empty. Otherwise the text is
// generated at each call, so it follows changes of the fields while FTexte may still hold an older
// one.
std::string TzrJointure::GetTexte() const { return FIsTexteEnDur && !FTexte.empty() ? FTexte : GenererTexte(); }

void TzrJointure::SetTexte(const std::string& aTexte) {
  if (aTexte == FTexte) return;
  FTexte = aTexte;
  Marquer(true);
}

void TzrJointure::SetTypeJointure(TJointureType aType) {
  if (aType == FTypeJointure) return;
  FTypeJointure = aType;
  Marquer(true);
}

void TzrJointure::SetOperateur(TOperateurType aOperateur) {
  if (aOperateur == FOperateur) return;
  FOperateur = aOperateur;
  Marquer(true);
}

void TzrJointure::SetCouleur(std::int32_t aCouleur) {
  if (aCouleur == FCouleur) return;
  FCouleur = aCouleur;
  Marquer(false);
}

void TzrJointure::SetIsTexteEnDur(bool aValeur) {
  if (aValeur == FIsTexteEnDur) return;
  FIsTexteEnDur = aValeur;
  Marquer(false);
}

void TzrJointure::SetPoint1(TPoint aPoint) {
  if (aPoint == FPoint1) return;
  FPoint1 = aPoint;
  Marquer(false);
}

void TzrJointure::SetPoint2(TPoint aPoint) {
  if (aPoint == FPoint2) return;
  FPoint2 = aPoint;
  Marquer(false);
}

void TzrJointure::SetPoint3(TPoint aPoint) {
  if (aPoint == FPoint3) return;
  FPoint3 = aPoint;
  Marquer(false);
}

// Selecting does not mark the model. The handler runs after the flag has changed, and setting the
// same value again from inside it ends at the first test.
void TzrJointure::SetIsSelected(bool aValeur) {
  if (aValeur == FIsSelected) return;
  FIsSelected = aValeur;
  if (OnzrSelecting) OnzrSelecting(this);
}

std::string TzrJointure::GenererTexte() const {
  return GenererTexteOriente(FzrChamp1, FzrChamp2, FTypeJointure, FOperateur);
}

// The same condition read from end 2, without touching the join: a left join on a > b becomes a
// right join on b < a. A fixed text is returned as it is.
std::string TzrJointure::GetTexteRetourne() const {
  if (FIsTexteEnDur && !FTexte.empty()) return FTexte;
  return GenererTexteOriente(FzrChamp2, FzrChamp1, TypeMiroir(FTypeJointure), OperateurMiroir(FOperateur));
}

// Works on its arguments and not on the members, so that both reading directions share it. Empty
// without a connection or without either field. With "(+)", a left join of a and b gives a = b
// (+), and its mirror gives b (+) = a: the mark stays on b.
std::string TzrJointure::GenererTexteOriente(TzrChamp* aChamp1, TzrChamp* aChamp2, TJointureType aType,
                                             TOperateurType aOperateur) const {
  const TzrModele* modele = Modele();
  const TzrConnexion* connexion = modele ? modele->Connexion() : nullptr;
  if (!connexion || !aChamp1 || !aChamp2) return {};
  // Oracle's old outer-join form marks the side that may be missing with "(+)".
  const bool isPlus = connexion->IsJointureUtilisePlus();
  std::string texte = aChamp1->FormuleSQL(false, false, 1, {}, 0);
  if (isPlus && (aType == tjDroite || aType == tjTotale)) texte += " (+) ";
  texte += TexteOperateur(aOperateur);
  texte += aChamp2->FormuleSQL(false, false, 1, {}, 0);
  if (isPlus && (aType == tjGauche || aType == tjTotale)) texte += " (+) ";
  return texte;
}

// A simple join is a plain condition. An outer one belongs in the WHERE only when the connection
// writes it with Informix's OUTER or with "(+)"; without a connection it does not.
bool TzrJointure::IsJointureDansWhere() const {
  if (FTypeJointure == tjSimple) return true;
  const TzrModele* modele = Modele();
  const TzrConnexion* connexion = modele ? modele->Connexion() : nullptr;
  return connexion && (connexion->IsJointureUtiliseInformixOuter() || connexion->IsJointureUtilisePlus());
}

// The kind is not stored in the join but read from its presence in the model's list of virtual
// links, so ask before taking the join out of its list. A join without a model counts as virtual.
bool TzrJointure::IsLienVirtuel() const {
  const TzrModele* modele = Modele();
  if (!modele) return true;
  const TzrLienVirtuelList* liens = modele->zrLienVirtuelList();
  return liens && liens->IndexOf(this) >= 0;
}

TzrTable* TzrJointure::RetrouverTable1() const { return TableDuChamp(FzrChamp1); }
TzrTable* TzrJointure::RetrouverTable2() const { return TableDuChamp(FzrChamp2); }
std::string TzrJointure::RetrouverNomOwner1() const { return NomOwner(FzrChamp1); }
std::string TzrJointure::RetrouverNomOwner2() const { return NomOwner(FzrChamp2); }

// One end in the list is enough.
bool TzrJointure::IsInclue(const TzrTableList& aTableList) const {
  const TzrTable* table1 = RetrouverTable1();
  const TzrTable* table2 = RetrouverTable2();
  return (table1 && aTableList.Contient(table1)) || (table2 && aTableList.Contient(table2));
}

// Swaps the ends and keeps the meaning: a left join on a >= b becomes a right join on b <= a.
// Leaving out either mirror would change the generated SQL.
void TzrJointure::Retourner() {
  std::swap(FzrVisuelTable1, FzrVisuelTable2);
  std::swap(FzrChamp1, FzrChamp2);
  FTypeJointure = TypeMiroir(FTypeJointure);
  FOperateur = OperateurMiroir(FOperateur);
  Marquer(false);
}

void TzrJointure::Supprimer() {
  if (TzrModele* modele = Modele()) {
    // The list is chosen while the join is still in it, because IsLienVirtuel looks it up there.
    TzrJointureList* liste =
        IsLienVirtuel() ? static_cast<TzrJointureList*>(modele->zrLienVirtuelList()) : modele->zrJointureList();
    if (liste) liste->Remove(this);
    modele->SetIsModified(true);
  }
  TzrComponent::Liberer();
}

// Differs from Supprimer in not marking the model as modified. The join leaves its list first, so
// that the list does not keep a pointer to a released join.
void TzrJointure::Liberer() {
  if (TzrModele* modele = Modele()) {
    TzrJointureList* liste =
        IsLienVirtuel() ? static_cast<TzrJointureList*>(modele->zrLienVirtuelList()) : modele->zrJointureList();
    if (liste) liste->Remove(this);
  }
  TzrComponent::Liberer();
}

// The ends are written as table alias and field SQL name, the pair Charger searches by. FTexte is
// written as stored, which may differ from what GetTexte generates.
pugi::xml_node TzrJointure::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child("TzrJointure");
  auto ecrire = [&element](const char* aNom, const std::string& aTexte) {
    element.append_child(aNom).text().set(aTexte.c_str());
  };
  ecrire("zrTable1", RetrouverNomOwner1());
  ecrire("zrTable2", RetrouverNomOwner2());
  ecrire("zrChamp1", FzrChamp1 ? FzrChamp1->GetNomSQL() : std::string());
  ecrire("zrChamp2", FzrChamp2 ? FzrChamp2->GetNomSQL() : std::string());
  ecrire("zrTypeJointure", std::string(IdentifiantEnum(FTypeJointure)));
  ecrire("zrOperateur", std::string(IdentifiantEnum(FOperateur)));
  ecrire("Texte", FTexte);
  ecrire("IsTexteEnDur", FIsTexteEnDur ? "True" : "False");
  ecrire("Couleur", std::to_string(FCouleur));
  ecrire("Point1X", std::to_string(FPoint1.X));
  ecrire("Point1Y", std::to_string(FPoint1.Y));
  ecrire("Point2X", std::to_string(FPoint2.X));
  ecrire("Point2Y", std::to_string(FPoint2.Y));
  ecrire("Point3X", std::to_string(FPoint3.X));
  ecrire("Point3Y", std::to_string(FPoint3.Y));
  ecrire("IsSelected", FIsSelected ? "True" : "False");
  return element;
}

// The model's tables and their fields must be loaded first. Both ends are resolved before the join
// is changed, so a missing table or field throws with the join untouched. A text naming no known
// type or operator keeps the current value. Returns true only when the type was converted from an
// older Informix document.
bool TzrJointure::Charger(pugi::xml_node aXMLNode) {
  TzrModele* modele = Modele();
  if (!modele || !modele->zrTableList()) throw InternalError("jointure chargée hors d'un modèle");
  const TzrTableList& tables = *modele->zrTableList();

  auto table = [&](const char* aElement) -> TzrTable& {
    const std::string alias = aXMLNode.child(aElement).text().as_string();
    TzrTable* trouvee = tables.GetByAlias(alias);
    if (!trouvee) throw ExceptionDetail(Msg(strrs_TableIntrouvableDsModele, alias, modele->NomArbre()));
    return *trouvee;
  };
  auto champ = [&](const TzrTable& aTable, const char* aElement) {
    const std::string nom = aXMLNode.child(aElement).text().as_string();
    TzrChamp* trouve = ChampDeTable(aTable, nom);
    if (!trouve)
      throw ExceptionDetail(
          Msg(strrs_ChargementJointureChpIntrouvableDsTable, modele->NomArbre(), nom, aTable.GetNom()));
    return trouve;
  };

  TzrTable& table1 = table("zrTable1");
  TzrTable& table2 = table("zrTable2");
  TzrChamp* champ1 = champ(table1, "zrChamp1");
  TzrChamp* champ2 = champ(table2, "zrChamp2");
  FzrVisuelTable1 = table1.zrVisuelTable();
  FzrVisuelTable2 = table2.zrVisuelTable();
  FzrChamp1 = champ1;
  FzrChamp2 = champ2;
  FTexte = aXMLNode.child("Texte").text().as_string();
  FIsTexteEnDur = LireBooleen(aXMLNode, "IsTexteEnDur");
  if (auto type = TrouverEnumParIdentifiant<TJointureType>(aXMLNode.child("zrTypeJointure").text().as_string()))
    FTypeJointure = *type;

  bool isModifie = false;
  const TzrConnexion* connexion = modele->Connexion();
  if ((FTypeJointure == tjGauche || FTypeJointure == tjDroite) && connexion && connexion->IsInformix()) {
    // Older Informix documents stored left and right joins the other way round.
    const pugi::xml_node racine = aXMLNode.parent().parent();
    const pugi::xml_attribute version = racine.attribute("Version");
    // A document without a version counts as old; one whose version cannot be compared counts as
    // recent, so its type is kept.
    bool isAncienne = !version;
    if (version) {
      try {
        isAncienne = ComparerVersion(version.as_string(), kVersionJointureInformix, false) < 0;
      } catch (const ExceptionDetail&) {
        isAncienne = false;
      }
    }
    if (isAncienne) {
      // Only the type is mirrored; unlike in Retourner, the fields and the operator keep their
      // places.
      FTypeJointure = TypeMiroir(FTypeJointure);
      isModifie = true;
      if (GetProduitType() == pData)
        MontrerMessage(Msg(strrs_InformixJointureInterverties, modele->NomArbre()), mtInformation, Boutons({mbOK}));
    }
  }

  if (auto operateur = TrouverEnumParIdentifiant<TOperateurType>(aXMLNode.child("zrOperateur").text().as_string()))
    FOperateur = *operateur;
  if (auto couleur = LireEntier(aXMLNode, "Couleur")) FCouleur = *couleur;
  // Missing or unreadable coordinates become 0, and IsProcheSouris ignores a third point with a 0
  // in it.
  FPoint1 = {LireEntier(aXMLNode, "Point1X").value_or(0), LireEntier(aXMLNode, "Point1Y").value_or(0)};
  FPoint2 = {LireEntier(aXMLNode, "Point2X").value_or(0), LireEntier(aXMLNode, "Point2Y").value_or(0)};
  FPoint3 = {LireEntier(aXMLNode, "Point3X").value_or(0), LireEntier(aXMLNode, "Point3Y").value_or(0)};
  FIsSelected = LireBooleen(aXMLNode, "IsSelected");
  return isModifie;
}

// A short form with the ends, type and colour. ChargerViaCommentaire therefore leaves the operator
// and text as they are, and resets the points and selection. Empty when a field is missing.
std::string TzrJointure::Commentaire() const {
  if (!FzrChamp1 || !FzrChamp2) return {};
  StringList liste;
  liste.Add("zrTable1=" + RetrouverNomOwner1());
  liste.Add("zrTable2=" + RetrouverNomOwner2());
  liste.Add("zrChamp1=" + FzrChamp1->GetNomSQL());
  liste.Add("zrChamp2=" + FzrChamp2->GetNomSQL());
  liste.Add("zrTypeJointure=" + std::string(IdentifiantEnum(FTypeJointure)));
  liste.Add("Couleur=" + std::to_string(FCouleur));
  return liste.CommaText();
}

// The caller's function finds each field from its owner and name, and receives the box by
// reference so that it can set it. The first end is stored before the second is looked for, so an
// exception can leave the join half loaded and the caller must drop it.
void TzrJointure::ChargerViaCommentaire(const TRetrouverChamp& aRetrouverChamp, std::string_view aCommentaire) {
  StringList liste;
  liste.SetCommaText(aCommentaire);
  auto retrouver = [&](const char* aCleOwner, const char* aCleChamp, TzrVisuelTable*& aVisuel) {
    const std::string owner = liste.Values(aCleOwner);
    const std::string nom = liste.Values(aCleChamp);
    TzrChamp* champ = aRetrouverChamp ? aRetrouverChamp(owner, nom, aVisuel) : nullptr;
    if (!champ) throw ExceptionDetail(Msg(strrs_ChampInexistantDansReport, nom, owner));
    return champ;
  };
  FzrChamp1 = retrouver("zrTable1", "zrChamp1", FzrVisuelTable1);
  FzrChamp2 = retrouver("zrTable2", "zrChamp2", FzrVisuelTable2);
  if (auto type = TrouverEnumParIdentifiant<TJointureType>(liste.Values("zrTypeJointure"))) FTypeJointure = *type;
  if (auto couleur = TryStrToInt(liste.Values("Couleur"))) FCouleur = *couleur;
  // The comment text holds no positions; the next drawing sets them.
  FPoint1 = FPoint2 = FPoint3 = TPoint{};
  FIsSelected = false;
}

// ---------------------------------------------------------------------------------------------
// TzrJointureList

TzrJointure* TzrJointureList::GetItem(std::size_t index) const {
  // The reference cast throws std::bad_cast for an element that is not a join, instead of
  // returning null.
  return &dynamic_cast<TzrJointure&>(*TzrList::GetItem(index));
}

// Replaces the list's content. A join that fails is reported and the loop goes on with the next.
// Returns true when at least one join was converted while loading.
bool TzrJointureList::Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode,
                              const TGererErreurChargement& aGererErreur) {
  Vider(false);
  FElementsNonCharges.clear();
  bool isModifie = false;
  for (pugi::xml_node element : aXMLNode.children()) {
    const std::string_view nom = element.name();
    if (nom != "TzrJointure" && nom != "TzrVisuelJointure") continue;
    auto* jointure = new TzrJointure(aOwner);
    jointure->SetList(this);
    Add(jointure);
    try {
      // Charger stands on the left of the "or" so that it runs for each join; the other way round,
      // one conversion would leave the later joins unread.
      isModifie = jointure->Charger(element) || isModifie;
    } catch (const std::exception& erreur) {
      // The join stays out of the model, but its element is kept as read so that saving the
      // model does not lose it: fixing the table or field it names brings it back.
      Remove(jointure);
      delete jointure;
      // Kept as text because a node would stay tied to the document being read.
      std::ostringstream texte;
      element.print(texte, "", pugi::format_raw);
      FElementsNonCharges.push_back(texte.str());
      if (aGererErreur) aGererErreur(aOwner, erreur.what());
      else MontrerMessage(erreur.what(), mtInformation, Boutons({mbOK}));
    }
  }
  return isModifie;
}

// Loaded joins are written first and the elements kept as text after them, so a join that could
// not be read moves to the end.
void TzrJointureList::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child(NomClasse());
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Sauver(element);
  for (const std::string& texte : FElementsNonCharges) {
    pugi::xml_document fragment;
    // The nodes are copied because their own document ends with this turn of the loop.
    if (fragment.load_string(texte.c_str()))
      for (pugi::xml_node enfant : fragment.children()) element.append_copy(enfant);
  }
}

int TzrJointureList::NbreJointureExterne() const {
  int total = 0;
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->TypeJointure() != tjSimple) ++total;
  return total;
}

bool TzrJointureList::HasJointureDansWhere() const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->IsJointureDansWhere()) return true;
  return false;
}

// The ends are compared in both orders; when several joins link the same pair, the first one wins.
TzrJointure* TzrJointureList::GetJointureByChamp(const TzrChamp* aChamp1, const TzrChamp* aChamp2) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrJointure* jointure = GetItem(i);
    if ((jointure->zrChamp1() == aChamp1 && jointure->zrChamp2() == aChamp2) ||
        (jointure->zrChamp1() == aChamp2 && jointure->zrChamp2() == aChamp1))
      return jointure;
  }
  return nullptr;
}

int TzrJointureList::CountSelected() const {
  int total = 0;
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->IsSelected()) ++total;
  return total;
}

namespace {

// One repaint is asked for, through the first join's first box. An empty list, or a first join
// without that box, repaints nothing.
void RepeindreSurface(const TzrJointureList& aListe) {
  if (aListe.Count() == 0) return;
  if (TzrVisuelTable* visuel = aListe.GetItem(0)->zrVisuelTable1())
    if (IGeometrieVisuel* geometrie = visuel->Descripteur()) geometrie->RepeindreSurface();
}

}  // namespace

// Needs both boxes present and neither being dragged; otherwise it draws nothing, keeps the
// earlier points and returns false. A field not listed in its box has index -1, which puts its
// anchor just under the title.
bool TzrJointure::Dessiner(ICanvasJointure& aCanvas) {
  IGeometrieVisuel* g1 = FzrVisuelTable1 ? FzrVisuelTable1->Descripteur() : nullptr;
  IGeometrieVisuel* g2 = FzrVisuelTable2 ? FzrVisuelTable2->Descripteur() : nullptr;
  if (!g1 || !g2) return false;
  const GeometrieBoite b1 = g1->Geometrie(), b2 = g2->Geometrie();
  if (b1.isMoving || b2.isMoving) return false;
  const TraceJointure trace = CalculerTraceJointure(b1, g1->IndexChamp(FzrChamp1), b2, g2->IndexChamp(FzrChamp2),
                                                    FTypeJointure, FIsSelected, IsLienVirtuel());
  // Drawing moves the line, which is no change of the model.
  FPoint1 = trace.point1;
  FPoint2 = trace.point2;
  if (trace.point3) FPoint3 = *trace.point3;
  aCanvas.Crayon(trace.largeurCrayon, trace.isPointille, FCouleur);
  for (const auto& [de, a] : trace.segments) aCanvas.Ligne(de, a);
  return true;
}

// When both ends leave from the same side, point 2 is the elbow and point 3 the second anchor,
// hence the second segment.
bool TzrJointure::IsProcheSouris(TPoint aPoint) const {
  if (IsSegmentProche(FPoint1, FPoint2, aPoint)) return true;
  return FPoint3.X != 0 && FPoint3.Y != 0 && IsSegmentProche(FPoint3, FPoint2, aPoint);
}

void TzrJointureList::Dessiner(ICanvasJointure& aCanvas) {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Dessiner(aCanvas);
}

bool TzrJointureList::ExisteProcheSelected(TPoint aPoint) const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->IsSelected() && GetItem(i)->IsProcheSouris(aPoint)) return true;
  return false;
}

// Each join whose state changes fires its own event; the repaint comes once, after the loop.
void TzrJointureList::ToutSelectionner() {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->SetIsSelected(true);
  RepeindreSurface(*this);
}

void TzrJointureList::ToutDeselectionner() {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->SetIsSelected(false);
  RepeindreSurface(*this);
}

// ---------------------------------------------------------------------------------------------
// TzrLienVirtuelList

bool TzrLienVirtuelList::HasChampLied(const TzrChamp* aChamp) const {
  // Looks at direct links only, whereas GetChampLiedList follows them from field to field.
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->zrChamp1() == aChamp || GetItem(i)->zrChamp2() == aChamp) return true;
  return false;
}

// Collects the whole group of fields connected by links. A field is added before its links are
// followed and fields already present are not visited again, which ends loops: with links A-B, B-C
// and C-A, starting from A gives A, B, C. Other fields already in the list passed in count as
// visited.
void TzrLienVirtuelList::GetChampLiedList(TzrChampList& aListe, TzrChamp* aChamp) const {
  if (aListe.IndexOf(aChamp) < 0) aListe.Add(aChamp);
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrJointure* lien = GetItem(i);
    TzrChamp* autre = nullptr;
    if (lien->zrChamp1() == aChamp) autre = lien->zrChamp2();
    else if (lien->zrChamp2() == aChamp) autre = lien->zrChamp1();
    if (autre && aListe.IndexOf(autre) < 0) GetChampLiedList(aListe, autre);
  }
}

// Each link's comma text becomes one entry of an outer comma text, which ChargerViaCommentaire
// takes apart in the same two levels.
std::string TzrLienVirtuelList::Commentaire() const {
  StringList liste;
  for (std::size_t i = 0; i < Count(); ++i) liste.Add(GetItem(i)->Commentaire());
  return liste.CommaText();
}

// Unlike Charger, the first link that cannot be read ends the loading with its exception; the
// links read before it stay in the list.
void TzrLienVirtuelList::ChargerViaCommentaire(TzrComponent* aOwner,
                                               const TzrJointure::TRetrouverChamp& aRetrouverChamp,
                                               std::string_view aCommentaire) {
  Vider(false);
  StringList liste;
  liste.SetCommaText(aCommentaire);
  for (std::size_t i = 0; i < liste.Count(); ++i) {
    auto* lien = new TzrJointure(aOwner);
    lien->SetList(this);
    Add(lien);
    try {
      lien->ChargerViaCommentaire(aRetrouverChamp, liste[i]);
    } catch (...) {
      // Taken out before being deleted, so that the list holds no pointer to a deleted link when
      // the exception reaches the caller.
      Remove(lien);
      delete lien;
      throw;
    }
  }
}

}  // namespace vantelo
