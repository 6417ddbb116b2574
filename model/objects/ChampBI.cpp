/*
 * Gives a field its links, its formula, its SQL text and its row values. The field sits either in
 * a model or in a table, and takes its value from a source column, from a parsed formula tree or
 * from a database expression; SetTexteFormule and Charger decide which. For a run, the list's
 * CreerFormule builds the trees and clears the cached row numbers, then the row getters go through
 * Rafraichir, which computes a value once per row and keeps the previous one. Fields point at each
 * other as source and destination, father and son, group and member, so a change passed to one is
 * pushed along these links and every removal must undo them. Most setters leave at once when
 * nothing changes, which also ends that propagation.
 */
#include "model/objects/ChampBI.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "connectivity/Connexion.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/file/OptionRegionale.h"
#include "model/filter/OwnerFiltre.h"
#include "model/objects/ChampLiens.h"
#include "model/objects/ChampProjet.h"
#include "model/objects/ElementReader.h"
#include "model/objects/Modele.h"
#include "model/objects/TexteChamp.h"

namespace vantelo {

// ---------------------------------------------------------------------------------------------
// Formula references

namespace {

// Calls aTraiter with each "[...]" token outside quoted text, in order.
template <typename F>
void ParcourirReferences(std::string_view aTexte, F&& aTraiter) {
  // Holds the opening quote while inside a literal, so brackets and the other kind of quote are
  // skipped there: in '[A]' & [B] just [B] is reported. A doubled quote closes and reopens the
  // literal at once, which leaves the state right.
  char quote = 0;
  for (std::size_t i = 0; i < aTexte.size(); ++i) {
    const char c = aTexte[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      const std::size_t fin = aTexte.find(']', i);
      // No closing bracket in the rest of the text means that no later token can be complete
      // either, so the scan ends without an error.
      if (fin == std::string_view::npos) return;
      // The view points into aTexte: callers that collect tokens must keep that text alive and
      // unchanged until they have used them.
      aTraiter(aTexte.substr(i, fin - i + 1));
      // Jumps to the closing bracket, so that an apostrophe inside a field name does not open a
      // literal.
      i = fin;
    }
  }
}

// The table alias and column of a "[(alias).(column)]" token; false for another token.
bool DecouperReferenceColonne(std::string_view aToken, std::string& aAlias, std::string& aColonne) {
  // For "[(T).(Col)]", 11 characters long, the middle is found at 3: the alias is the 1 character
  // from 2, "T", and the column the 11 - 3 - 5 = 3 characters from 6, "Col". The two outputs keep
  // their former content when the answer is false.
  const std::size_t milieu = aToken.find(").(");
  if (milieu == std::string_view::npos || aToken.size() < 6 || aToken.substr(0, 2) != "[(" ||
      aToken.substr(aToken.size() - 2) != ")]")
    return false;
  aAlias = std::string(aToken.substr(2, milieu - 2));
  aColonne = std::string(aToken.substr(milieu + 3, aToken.size() - milieu - 5));
  return true;
}

// The calculated fields a formula of aChamp may name: the model's, or its table's columns.
TzrChampList* ListeDesReferences(const TzrChampBI& aChamp) {
  // Without a model owner the field's own list is used; a list of another type gives null, and
  // ResoudreReference then reports the name as not found.
  if (TzrModele* modele = liens::CommeModele(aChamp.Owner())) return liens::ChampBIList(modele);
  return dynamic_cast<TzrChampList*>(aChamp.List());
}

[[noreturn]] void ChampIntrouvable(const TzrChampBI& aChamp, const std::string& aNom) {
  throw ExceptionDetail(Msg(strrs_ChpIntrouvableDansModele, aNom, liens::NomArbre(aChamp.GetModele())));
}

// The field a token names, or an exception naming it.
TzrChamp* ResoudreReference(const TzrChampBI& aChamp, std::string_view aToken) {
  std::string alias, colonne;
  // Column tokens are tried first, as their inner text would otherwise be looked up as a plain
  // field name.
  if (DecouperReferenceColonne(aToken, alias, colonne)) {
    TzrChamp* trouve = liens::ChampParTableEtNom(aChamp.GetModele(), alias, colonne);
    if (!trouve) ChampIntrouvable(aChamp, std::string(aToken));
    return trouve;
  }
  const std::string nom(aToken.substr(1, aToken.size() - 2));
  TzrChampList* liste = ListeDesReferences(aChamp);
  // Groups are left out, since they carry no value to refer to, and the case must match: "[Total]"
  // does not find a field named "total".
  TzrChamp* trouve = liste ? liste->GetByNom(nom, true, true) : nullptr;
  if (!trouve) ChampIntrouvable(aChamp, nom);
  return trouve;
}

// Keeps the collected lists free of duplicates while preserving the order of first use. The test
// is by pointer, not by name.
void AjouterUneFois(TzrChampList& aListe, TzrChamp* aChamp) {
  if (!aListe.Contient(aChamp)) aListe.Add(aChamp);
}

// The field a tree is when it is one field reference, else nullptr.
TzrChamp* ReferenceUnique(const TzrFormule* aFormule) {
  // The cast of a null tree gives null, so an empty formula needs no test by the callers.
  const auto* reference = dynamic_cast<const TzrFormuleChamp*>(aFormule);
  return reference ? &reference->zrChamp() : nullptr;
}

// A text constant, or a reference to a source column or to a field bound to one: a piece a
// warehouse key can be rebuilt from.
bool IsPieceCle(const TzrFormule& aPiece) {
  if (aPiece.TypeFormule() == zrTexte) return true;
  TzrChamp* champ = ReferenceUnique(&aPiece);
  if (!champ) return false;
  // A column can be used as it stands; a field of this class counts when it is linked straight to
  // a column, and a calculated one is refused because its parts would have to be taken back out of
  // the result.
  if (champ->IsChampSource()) return true;
  auto* champBI = dynamic_cast<TzrChampBI*>(champ);
  return champBI && champBI->zrChampSource();
}

// A separator is a text constant starting with a space: " " and " - " are accepted, "-" and an
// empty text are not. IsFormulePourCleInsertUpdate asks for one between each pair of key pieces.
bool IsSeparateurCle(const TzrFormule& aPiece) {
  const auto* texte = dynamic_cast<const TzrTexte*>(&aPiece);
  return texte && !texte->Element().empty() && texte->Element().front() == ' ';
}

// Builder, Viewer and Page evaluate calculated fields row by row even when they are aggregated.
bool IsProduitEvaluantLignes() {
  const TProduitType produit = GetProduitType();
  return produit == pBuilder || produit == pViewer || produit == pPage;
}

bool IsTexteNul(const std::string& aTexte) { return aTexte.empty() || aTexte == kValueEmpty; }

// Text to boolean as the row getters read it: the usual texts, then the French words, which the
// run's conversions accept from then on.
bool TexteVersBooleen(const std::string& aTexte, const TzrNoLigne* aNoLigne) {
  if (auto valeur = TryStrToBool(aTexte, *FormatMachine(), aNoLigne ? &aNoLigne->TextesBooleens() : nullptr))
    return *valeur;
  // The comparison ignores case, so "vrai" is accepted as well as "Vrai". The text is registered
  // as it was written, not as the word in this table.
  for (const auto& [mot, valeur] : {std::pair<std::string_view, bool>{"Faux", false}, {"Vrai", true}}) {
    if (!SameTextAscii(aTexte, mot)) continue;
    if (aNoLigne) aNoLigne->AjouterTexteBooleen(aTexte, valeur);
    return valeur;
  }
  // There is no default: a text matching neither form raises an exception that quotes it.
  throw ExceptionDetail(Msg(strrs_ValeurPasBool, aTexte));
}

double TexteVersDateTime(const std::string& aTexte, TChampType aTypeChamp) {
  // A field that is not a date or a time has its text read as a plain number in the machine
  // format.
  if (aTypeChamp != ftzrDateTime && aTypeChamp != ftzrDate && aTypeChamp != ftzrTime)
    return StrToFloat(aTexte, *FormatMachine());
  return TzrChamp::ClassTexteVersDateTime(aTexte, aTypeChamp);
}

// A date-time number written as the type asks: date and time, date or time.
std::string DateTimeEnTexte(double aValeur, TChampType aTypeChamp) {
  const auto format = FormatMachine();
  switch (aTypeChamp) {
    case ftzrDateTime: return DateTimeToStr(aValeur, *format);
    case ftzrDate: return DateToStr(aValeur, *format);
    case ftzrTime: return TimeToStr(aValeur, *format);
    default: return {};
  }
}

// Fields whose sources are being collected on this thread: formulas naming each other in a
// cycle must end.
std::vector<const TzrChampBI*>& ChampsEnCours() {
  thread_local std::vector<const TzrChampBI*> champs;
  return champs;
}

// Marks a field as being walked for the lifetime of the guard. With A naming B and B naming A, the
// walk A, B, A makes a third guard that is not new, and the caller stops there. The guard must be
// a named local kept until the end of the walk, or the mark would vanish too early.
class EnCours {
 public:
  explicit EnCours(const TzrChampBI* aChamp)
      : FIsNouveau(std::find(ChampsEnCours().begin(), ChampsEnCours().end(), aChamp) == ChampsEnCours().end()) {
    if (FIsNouveau) ChampsEnCours().push_back(aChamp);
  }
  ~EnCours() {
    // Only the guard that pushed the field removes it. Guards are nested locals destroyed in
    // reverse order, so the last entry is the right one.
    if (FIsNouveau) ChampsEnCours().pop_back();
  }
  bool IsNouveau() const { return FIsNouveau; }

 private:
  bool FIsNouveau;
};

// The word form written by Sauver. A few elements there are written as "-1" or "0" instead, and
// LireBooleen accepts both forms.
std::string TexteBooleen(bool aValeur) { return aValeur ? "True" : "False"; }

// "True"/"False" and "-1"/"0" (any case, also "1"); none for anything else.
std::optional<bool> LireBooleen(std::string_view aTexte) {
  // The forms the writer uses first: the case-blind comparison is for hand-edited documents.
  if (aTexte == "False" || aTexte == "0") return false;
  if (aTexte == "True" || aTexte == "-1") return true;
  if (SameTextAscii(aTexte, "True") || aTexte == "1") return true;
  if (SameTextAscii(aTexte, "False")) return false;
  // An empty text ends here too, which lets each caller choose its own default or report the
  // value.
  return std::nullopt;
}

template <typename T>
std::optional<T> LireEnum(ElementReader& aLecteur, std::string_view aNom) {
  return TrouverEnumParIdentifiant<T>(aLecteur.Take(aNom));
}

// The three modes that come with a list of values: Sauver writes FValeurFixer and the
// empty-element option for these alone, and Charger reads them under the same condition.
bool IsFixe(TTriType aFixer) {
  return aFixer == tFixeSansAjout || aFixer == tFixeAjoutDebut || aFixer == tFixeAjoutFin;
}

constexpr std::string_view kMasqueNilInterne = "Interne : clonage d'un masque nil";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

TzrChampBI::TzrChampBI(TzrComponent* aOwner) : TzrChamp(aOwner) {}

// Builds a destination field from a table column or from another field of this class. sourceBI is
// null for a column of another class, and then qualification, mask and formula text are derived
// from the column instead of being copied.
TzrChampBI::TzrChampBI(TzrComponent* aOwner, TzrList* aList, TzrChamp* aChampSource, TzrChampBI* aGroupeParent)
    : TzrChampBI(aOwner) {
  SetList(aList);
  auto* sourceBI = dynamic_cast<TzrChampBI*>(aChampSource);
  IProjetChamps* projet = ProjetChamps(GetProjet());
  const bool isConserve = projet && projet->IsNomSQLConserved();
  // The SQL name is kept as given when the source's was personalised or when the project keeps SQL
  // names, except for a source that is a group.
  FIsNomSQLPersonnalise =
      ((sourceBI && sourceBI->IsNomSQLPersonnalise()) || isConserve) && !(sourceBI && sourceBI->IsGroupe());
  // The source is linked last: a name that cannot be given must not leave this field in the
  // source's destination list.
  if (aChampSource->GetNomSQL().empty()) StockerNom("TEST");
  const std::string nom = aChampSource->DescriptionBDD();
  if (nom != GetNom()) {
    // Drawn up before the name is stored. It throws when no free name is left in aList, at a point
    // where nothing links to this object yet.
    if (!FIsNomSQLPersonnalise) FNomSQL = ClassSyntaxerNomSQL(nom, aList, false, ConnexionDW());
    StockerNom(nom);
  }
  StockerTypeChamp(aChampSource->TypeChamp());
  StockerTaille(aChampSource->GetTaille());
  // A text column of unknown length gets 1000, so that the new field does not start with a size of
  // zero.
  if (TypeChamp() == ftzrTexte && GetTaille() == 0) StockerTaille(1000);
  // Without a field to copy from, numbers become indicators and everything else becomes a
  // dimension.
  FQualification = sourceBI ? sourceBI->Qualification() : (TypeChamp() == ftzrNumerique ? qIndicateur : qDimension);
  FzrMasque = sourceBI ? TzrMasque::ClassClone(sourceBI->zrMasque()) : MasqueNatifParDefaut();
  // Calls the base version directly: the override of this class would also push the text to
  // related fields and mark the model as modified.
  if (sourceBI) TzrComponent::SetzrTraductionListCommaText(sourceBI->GetzrTraductionListCommaText());
  // The copied SQL name still goes through the uniqueness check, so it gains a suffix when aList
  // already holds it.
  if (sourceBI && sourceBI->IsNomSQLPersonnalise())
    FNomSQL = ClassSyntaxerNomSQL(sourceBI->GetNomSQL(), aList, FIsNomSQLPersonnalise, ConnexionDW());
  else if (isConserve) FNomSQL = ClassSyntaxerNomSQL(GetNom(), aList, FIsNomSQLPersonnalise, ConnexionDW());
  // GetTexteFormule derives the text from the link while there is one; this stored copy is what
  // remains in the field once the link is dropped.
  if (TzrTable* table = aChampSource->GetTable(); table && !sourceBI)
    FTexteFormule = ReferenceColonne(liens::Alias(table), GetNom());
  FGroupeParent = aGroupeParent;
  if (sourceBI) {
    FDescription = sourceBI->Description();
    // The sort rank of a group is not taken over, although its other settings are.
    if (!sourceBI->IsGroupe()) FNoOrdreTri = sourceBI->NoOrdreTri();
    FValeurFixer = sourceBI->ValeurFixer();
    FFixer = sourceBI->Fixer();
    FIsAfficherElementSansValeur = sourceBI->IsAfficherElementSansValeur();
    FTypePersonnalised = sourceBI->TypePersonnalised();
    FIsTypePersonnalised = sourceBI->IsTypePersonnalised();
    FIsGroupe = sourceBI->IsGroupe();
  }
  IsQuePourTable = false;
  MarquerModeleModifie(false);
  FzrChampSource = aChampSource;
  // The source reaches its destinations through this list, to push changes and to detach them. The
  // test keeps one entry per field.
  if (TzrChampList* dest = aChampSource->zrChampDestList(); dest && !dest->Contient(this)) dest->Add(this);
}

// Creates a calculated field. The formula is stored without being parsed and the calculation type
// is taken as given, so the two must agree; the mask comes last because it depends on the type.
TzrChampBI::TzrChampBI(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, TChampType aTypeChamp,
                       const std::string& aTexteFormule, int aTaille, TCalculType aCalculType)
    : TzrChampBI(aOwner) {
  SetList(aList);
  StockerNom(aNom);
  StockerTypeChamp(aTypeChamp);
  FTexteFormule = aTexteFormule;
  StockerTaille(aTaille);
  FCalculType = aCalculType;
  FzrMasque = MasqueNatifParDefaut();
}

// Creates a group: it holds no formula and no mask, and other fields join it through
// FGroupeParent.
TzrChampBI::TzrChampBI(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, TzrChampBI* aGroupeParent)
    : TzrChampBI(aOwner) {
  SetList(aList);
  StockerNom(aNom);
  FIsGroupe = true;
  FGroupeParent = aGroupeParent;
}

// Creates a son of aChampBI: a copy of its settings that stays linked, so that later changes to
// the father's name, type, mask and similar settings reach it.
TzrChampBI::TzrChampBI(TzrComponent* aOwner, TzrList* aList, TzrChampBI* aChampBI) : TzrChampBI(aOwner) {
  SetList(aList);
  StockerNom(aChampBI->GetNom());
  FIsNomSQLPersonnalise = aChampBI->IsNomSQLPersonnalise();
  FNomSQL = aChampBI->GetNomSQL();
  StockerTypeChamp(aChampBI->TypeChamp());
  StockerTaille(aChampBI->GetTaille());
  SetQualification(aChampBI->Qualification());
  FIsGroupe = aChampBI->IsGroupe();
  FIsIndex = aChampBI->FIsIndex;
  FDescription = aChampBI->Description();
  FTexteFormule = aChampBI->GetTexteFormule();
  FTri = aChampBI->Tri();
  FIsVisible = aChampBI->GetIsVisible();
  FNoOrdreTri = aChampBI->NoOrdreTri();
  TzrComponent::SetzrTraductionListCommaText(aChampBI->GetzrTraductionListCommaText());
  FValeurFixer = aChampBI->ValeurFixer();
  FFixer = aChampBI->Fixer();
  FIsAfficherElementSansValeur = aChampBI->IsAfficherElementSansValeur();
  FTypePersonnalised = aChampBI->TypePersonnalised();
  FIsTypePersonnalised = aChampBI->IsTypePersonnalised();
  // A father calculated by an internal formula gives a son without calculation; the other types
  // are kept. The aggregation is not inherited.
  FCalculType = aChampBI->CalculType() == cInterne ? cAucun : aChampBI->CalculType();
  FAgregation = aAucune;
  if (aChampBI->GroupeParent() && aList) {
    // The father's group belongs to another list, so the group with the same SQL name is looked up
    // in this one. The parent stays null when there is none.
    if (auto* liste = dynamic_cast<TzrChampList*>(aList))
      FGroupeParent = dynamic_cast<TzrChampBI*>(liste->GetByNomSQL(aChampBI->GroupeParent()->GetNomSQL(), false, true));
  }
  FzrMasque = TzrMasque::ClassClone(aChampBI->zrMasque());
  zrChampBIPere = aChampBI;
  // The link is recorded on both sides: the father pushes its changes through this list, and
  // whichever of the two is destroyed first clears the other's pointer or entry.
  aChampBI->zrChampBIFilsList()->Add(this);
}

// Unhooks the field from each object that points at it. Sons, source and group members are not
// destroyed here; they just stop referring to this object.
TzrChampBI::~TzrChampBI() {
  if (FzrChampBIFilsList) {
    for (TzrComponent* item : FzrChampBIFilsList->Items()) static_cast<TzrChampBI*>(item)->zrChampBIPere = nullptr;
  }
  if (zrChampBIPere && zrChampBIPere->FzrChampBIFilsList) zrChampBIPere->FzrChampBIFilsList->Remove(this);
  zrChampBIPere = nullptr;
  if (FzrChampSource && FzrChampSource->zrChampDestList()) FzrChampSource->zrChampDestList()->Remove(this);
  FzrChampSource = nullptr;
  // Members of a destroyed group stay in the list without a parent. Skipping this would leave them
  // with a pointer to freed memory.
  if (FIsGroupe && List()) {
    for (TzrComponent* item : List()->Items()) {
      if (auto* champ = dynamic_cast<TzrChampBI*>(item); champ && champ->FGroupeParent == this)
        champ->FGroupeParent = nullptr;
    }
  }
}

// Clears the link when it still points at aSource and leaves any other link alone. The source's
// destination list is not touched, so it is up to the caller to deal with its own entry.
void TzrChampBI::DetacherSource(const TzrChamp* aSource) {
  if (FzrChampSource == aSource) FzrChampSource = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Owners

TzrModele* TzrChampBI::GetModele() const {
  // The field's own model comes first, then the model of the table that holds it. Null means that
  // it belongs to neither.
  if (TzrModele* modele = liens::CommeModele(Owner())) return modele;
  if (TzrTable* table = GetTable()) return liens::ModeleDeTable(table);
  return nullptr;
}

// Belonging to a table is what makes a field a source column; many methods use this to tell a
// stored value from a calculated one.
bool TzrChampBI::IsChampSource() const { return GetTable() != nullptr; }

// Null without a project. ClassSyntaxerNomSQL accepts that and then applies its default length.
TzrConnexion* TzrChampBI::ConnexionDW() const {
  IProjetServices* projet = GetProjet();
  return projet ? projet->zrConnDW() : nullptr;
}

// Const because the model is what changes, not the field. A field in neither a model nor a table
// marks nothing.
void TzrChampBI::MarquerModifie(bool aIsAvecRAZChargement) const {
  if (TzrModele* modele = liens::CommeModele(Owner())) liens::MarquerModifie(modele, aIsAvecRAZChargement);
  if (TzrTable* table = GetTable()) liens::MarquerModifie(liens::ModeleDeTable(table), aIsAvecRAZChargement);
}

TzrChampBIList* TzrChampBI::ListeBI() const { return dynamic_cast<TzrChampBIList*>(List()); }

namespace {
template <typename F>
void PourChaqueFils(const TzrChampBIList* aListe, F&& aFaire) {
  if (!aListe) return;
  // Walks a copy of the items, since the callback may add or remove entries in the list. The same
  // holds for the destinations below, where fields of other classes are skipped.
  for (TzrComponent* item : std::vector<TzrComponent*>(aListe->Items())) aFaire(static_cast<TzrChampBI*>(item));
}
template <typename F>
void PourChaqueDestBI(const TzrChampList* aListe, F&& aFaire) {
  if (!aListe) return;
  for (TzrComponent* item : std::vector<TzrComponent*>(aListe->Items())) {
    if (auto* champ = dynamic_cast<TzrChampBI*>(item)) aFaire(champ);
  }
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Names

void TzrChampBI::SetNom(const std::string& aNom) {
  if (aNom == GetNom()) return;
  // The new SQL name is found first, so an exhausted name leaves the field as it was.
  std::string nomSQL = FNomSQL;
  if (!FIsNomSQLPersonnalise) {
    const std::string ancien = FNomSQL;
    // The field's own SQL name is hidden during the search. Otherwise a new name giving the same
    // SQL name would collide with the field itself and needlessly take the next suffix. It is put
    // back in both outcomes, so that SetNomSQL sees a real change.
    FNomSQL.clear();
    try {
      nomSQL = ClassSyntaxerNomSQL(aNom, List(), false, ConnexionDW());
    } catch (...) {
      FNomSQL = ancien;
      throw;
    }
    FNomSQL = ancien;
  }
  TzrChamp::SetNom(aNom);
  if (!FIsNomSQLPersonnalise) SetNomSQL(nomSQL);
  // Each son runs this method in turn and looks for a free SQL name in its own list.
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetNom(aNom); });
}

void TzrChampBI::SetNomSQL(const std::string& aNomSQL) {
  if (aNomSQL == FNomSQL) return;
  const std::string ancien = FNomSQL;
  // The name is stored as received and handed to the sons unchanged: neither its form nor its
  // uniqueness is checked here.
  FNomSQL = aNomSQL;
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetNomSQL(aNomSQL); });
  MarquerModifie(true);
  // Users' filters name fields by SQL name: the unbound ones would lose this one.
  if (ancien.empty()) return;
  // The filters are addressed by the model's tree name and the old SQL name, which is why the old
  // one was saved before the write.
  if (IProjetChamps* projet = ProjetChamps(GetProjet()))
    if (TzrModele* modele = GetModele()) projet->RenommerChampDansFiltresUtilisateurs(modele->NomArbre(), ancien, aNomSQL);
}

void TzrChampBI::SetIsNomSQLPersonnalise(bool aValeur) {
  if (aValeur == FIsNomSQLPersonnalise) return;
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetIsNomSQLPersonnalise(aValeur); });
  FIsNomSQLPersonnalise = aValeur;
  // Switching the option on keeps the current SQL name. Switching it off derives a new one from
  // the field's name, with the same hiding of the own name as in SetNom.
  if (!aValeur) {
    const std::string ancien = FNomSQL;
    FNomSQL.clear();
    std::string nomSQL;
    try {
      nomSQL = ClassSyntaxerNomSQL(GetNom(), List(), false, ConnexionDW());
    } catch (...) {
      FNomSQL = ancien;
      throw;
    }
    SetNomSQL(nomSQL);
  }
  MarquerModifie(false);
}

void TzrChampBI::SetzrTraductionListCommaText(std::string_view aTexte) {
  // Stops the propagation once a field already holds the text. Destinations and sons take the new
  // translations even where they had different ones, unlike descriptions, which are pushed under a
  // condition.
  if (aTexte == GetzrTraductionListCommaText()) return;
  TzrComponent::SetzrTraductionListCommaText(aTexte);
  PourChaqueDestBI(zrChampDestList(), [&](TzrChampBI* dest) { dest->SetzrTraductionListCommaText(aTexte); });
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetzrTraductionListCommaText(aTexte); });
  MarquerModifie(false);
}

// ---------------------------------------------------------------------------------------------
// Property writes

void TzrChampBI::SetzrChampSource(TzrChamp* aChamp) {
  // Moves the field from the old source's destination list to the new one's, so both ends of the
  // link stay in step.
  if (aChamp == FzrChampSource) return;
  // A consolidated field is not withdrawn from the list of its former source.
  if (FzrChampSource && FzrChampSource->zrChampDestList() && !IsConsolide())
    FzrChampSource->zrChampDestList()->Remove(this);
  FzrChampSource = aChamp;
  if (aChamp && aChamp->zrChampDestList() && !aChamp->zrChampDestList()->Contient(this))
    aChamp->zrChampDestList()->Add(this);
  TzrModele* modele = liens::CommeModele(Owner());
  // A model field that loses its source also loses its sort; code that copies or sets a sort must
  // therefore do so after this call.
  if (modele && !aChamp) FTri = tAucun;
  if (modele) liens::MarquerModifie(modele, true);
}

void TzrChampBI::SetQualification(TQualificationType aValeur) {
  if (aValeur == FQualification) return;
  FQualification = aValeur;
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetQualification(aValeur); });
  PourChaqueDestBI(zrChampDestList(), [&](TzrChampBI* dest) { dest->SetQualification(aValeur); });
  MarquerModifie(false);
}

void TzrChampBI::SetGroupeParent(TzrChampBI* aGroupe) {
  if (aGroupe == FGroupeParent) return;
  FGroupeParent = aGroupe;
  // A son lives in another list, so it takes the group with the same SQL name there. When its list
  // holds no such group, it keeps the one it had.
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) {
    if (!aGroupe) {
      fils->SetGroupeParent(nullptr);
    } else if (auto* liste = dynamic_cast<TzrChampList*>(fils->List())) {
      if (auto* groupe = dynamic_cast<TzrChampBI*>(liste->GetByNomSQL(aGroupe->GetNomSQL(), false, false)))
        fils->SetGroupeParent(groupe);
    }
  });
  MarquerModifie(true);
}

void TzrChampBI::SetIsIndex(bool aValeur) {
  if (aValeur == FIsIndex) return;
  FIsIndex = aValeur;
  // The index name has no meaning without an index and is forgotten; switching the index back on
  // does not restore it.
  if (!aValeur) FNomIndex.clear();
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetIsIndex(aValeur); });
  MarquerModifie(false);
}

void TzrChampBI::SetIsClePrimaire(bool aValeur) {
  if (aValeur == FIsClePrimaire) return;
  FIsClePrimaire = aValeur;
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetIsClePrimaire(aValeur); });
  MarquerModifie(false);
}

void TzrChampBI::SetDescription(const std::string& aValeur) {
  // The final line break is removed before the comparison, so that text differing by that alone
  // counts as unchanged.
  const std::string valeur = SansRetourFinal(aValeur);
  if (valeur == FDescription) return;
  const std::string ancienne = FDescription;
  FDescription = valeur;
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetDescription(valeur); });
  PourChaqueDestBI(zrChampDestList(), [&](TzrChampBI* dest) {
    // A destination follows while it still carries the old text. When the source goes from "Price"
    // to "Net price", a destination reading "Price" is updated and one reading "Rate" keeps its
    // own wording.
    if (dest->Description() == ancienne) dest->SetDescription(valeur);
  });
  MarquerModifie(false);
}

void TzrChampBI::SetValeurFixerCommaText(std::string_view aTexte) {
  if (aTexte == FValeurFixer.CommaText()) return;
  // Copied before the write, as the destinations are compared with the old list: one whose values
  // were changed separately keeps them.
  const StringList ancienne = FValeurFixer;
  FValeurFixer.SetCommaText(aTexte);
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetValeurFixerCommaText(aTexte); });
  PourChaqueDestBI(zrChampDestList(), [&](TzrChampBI* dest) {
    if (dest->ValeurFixer() == ancienne) dest->SetValeurFixerCommaText(aTexte);
  });
  MarquerModifie(false);
}

// The sort belongs to this field alone and is not passed to sons or destinations.
void TzrChampBI::SetTri(TTriType aValeur) {
  if (aValeur == FTri) return;
  FTri = aValeur;
  MarquerModifie(false);
}

void TzrChampBI::SetAgregationFormule(TAgregationFormuleType aValeur) {
  if (aValeur == FAgregationFormule) return;
  FAgregationFormule = aValeur;
  MarquerModifie(false);
}

void TzrChampBI::SetNoOrdreTri(int aValeur) {
  if (aValeur == FNoOrdreTri) return;
  FNoOrdreTri = aValeur;
  MarquerModifie(false);
}

void TzrChampBI::SetNomIndex(const std::string& aValeur) {
  if (aValeur == FNomIndex) return;
  FNomIndex = aValeur;
  MarquerModifie(false);
}

void TzrChampBI::SetTypePersonnalised(const std::string& aValeur) {
  if (aValeur == FTypePersonnalised) return;
  FTypePersonnalised = aValeur;
  MarquerModifie(false);
}

void TzrChampBI::SetIsTypePersonnalised(bool aValeur) {
  if (aValeur == FIsTypePersonnalised) return;
  FIsTypePersonnalised = aValeur;
  MarquerModifie(false);
}

// Marks the model with true, where the sort and rank setters pass false.
void TzrChampBI::SetAgregation(TAgregationType aValeur) {
  if (aValeur == FAgregation) return;
  FAgregation = aValeur;
  MarquerModifie(true);
}

void TzrChampBI::SetIsVisible(bool aValeur) {
  if (aValeur == FIsVisible) return;
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetIsVisible(aValeur); });
  if (!aValeur) {
    // Hiding a field deletes its destinations, from the last one back. The list is fetched again
    // at each step, because a deletion may change or remove it; when a deletion leaves the count
    // unchanged, the entry is removed by hand so that the loop ends.
    while (zrChampDestList() && zrChampDestList()->Count() > 0) {
      TzrChampList* dest = zrChampDestList();
      const std::size_t avant = dest->Count();
      dest->GetItem(avant - 1)->Supprimer(true);
      if (zrChampDestList() && zrChampDestList()->Count() == avant) zrChampDestList()->Delete(avant - 1);
    }
  }
  FIsVisible = aValeur;
  MarquerModifie(aValeur);
}

void TzrChampBI::SetCalculType(TCalculType aValeur) {
  if (aValeur == FCalculType) return;
  FCalculType = aValeur;
  // Parsing the text again may settle on another type than the one asked for: a formula that is a
  // single column reference becomes a link with cAucun.
  if (aValeur == cInterne && !FzrChampSource) SetTexteFormule(FTexteFormule);
  if (TzrModele* modele = liens::CommeModele(Owner())) liens::MarquerModifie(modele, false);
}

void TzrChampBI::SetzrMasque(std::unique_ptr<TzrMasque> aMasque) {
  if (!aMasque && !FzrMasque) {
    MontrerInformation(std::string(kMasqueNilInterne), false);
    return;
  }
  // Computed before the move, which empties aMasque. Masks are compared by native code, so
  // replacing one with an equal code does not mark the model.
  const bool isDifferent = !aMasque || !FzrMasque || aMasque->MasqueNatif() != FzrMasque->MasqueNatif();
  FzrMasque = std::move(aMasque);
  // Each field owns its mask, so sons and destinations receive clones and not this pointer. When
  // the new mask is null, they go through the same path.
  PourChaqueFils(FzrChampBIFilsList.get(),
                 [&](TzrChampBI* fils) { fils->SetzrMasque(TzrMasque::ClassClone(FzrMasque.get())); });
  PourChaqueDestBI(zrChampDestList(),
                   [&](TzrChampBI* dest) { dest->SetzrMasque(TzrMasque::ClassClone(FzrMasque.get())); });
  if (isDifferent) MarquerModifie(false);
  if (!FzrMasque) MontrerInformation(std::string(kMasqueNilInterne), false);
}

void TzrChampBI::SetFixer(TTriType aValeur) {
  if (aValeur == FFixer) return;
  FFixer = aValeur;
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetFixer(aValeur); });
  PourChaqueDestBI(zrChampDestList(), [&](TzrChampBI* dest) { dest->SetFixer(aValeur); });
  MarquerModifie(false);
}

void TzrChampBI::SetIsAfficherElementSansValeur(bool aValeur) {
  if (aValeur == FIsAfficherElementSansValeur) return;
  FIsAfficherElementSansValeur = aValeur;
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetIsAfficherElementSansValeur(aValeur); });
  PourChaqueDestBI(zrChampDestList(), [&](TzrChampBI* dest) { dest->SetIsAfficherElementSansValeur(aValeur); });
  MarquerModifie(false);
}

void TzrChampBI::SetTypeChamp(TChampType aTypeChamp) {
  if (aTypeChamp == TypeChamp()) return;
  TzrChamp::SetTypeChamp(aTypeChamp);
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetTypeChamp(aTypeChamp); });
}

void TzrChampBI::SetTaille(int aTaille) {
  // The early exit applies to text fields alone; for other types the call goes on to TzrChamp and
  // to the sons even when the size is the same.
  if (aTaille == TzrChamp::GetTaille() && TypeChamp() == ftzrTexte) return;
  TzrChamp::SetTaille(aTaille);
  PourChaqueFils(FzrChampBIFilsList.get(), [&](TzrChampBI* fils) { fils->SetTaille(aTaille); });
}

// ---------------------------------------------------------------------------------------------
// Reads

bool TzrChampBI::GetIsIndex() const {
  // A table column created from a father answers with the father's flag and ignores its own, so
  // the index is decided in one place.
  if (IsChampSource() && zrChampBIPere) return zrChampBIPere->GetIsIndex();
  return FIsIndex;
}

bool TzrChampBI::GroupeHasElement() const {
  if (!FIsGroupe || !List()) return false;
  for (TzrComponent* item : List()->Items()) {
    if (auto* champ = dynamic_cast<TzrChampBI*>(item); champ && champ->GroupeParent() == this) return true;
  }
  return false;
}

std::string TzrChampBI::GetTexteFormule() const {
  // While linked, the text is built from the source's present alias and name. Renaming the column
  // therefore shows here without rewriting FTexteFormule.
  if (FzrChampSource) return ReferenceColonne(liens::Alias(FzrChampSource->GetTable()), FzrChampSource->GetNom());
  return FTexteFormule;
}

// Counting gives a number whatever is counted: a count on a text field is numeric. The other
// aggregations keep the field's type.
TChampType TzrChampBI::ClassGetTypeChampRetour(TChampType aTypeChamp, TAgregationType aAgregation) {
  return aAgregation == aNombreDe || aAgregation == aNombreDeSansDoublon ? ftzrNumerique : aTypeChamp;
}

// Tells whether the value comes from an expression in the query. Report products read a loaded
// model from its warehouse, hence false; a linked field passes the question on to its source.
bool TzrChampBI::IsFormuleSQLCalculed() const {
  TzrModele* modele = liens::CommeModele(Owner());
  if (!modele) return false;
  if (IsProduitReport() && liens::IsChargement(modele)) return false;
  if (FCalculType == cBDD) return true;
  if (FzrChampSource) return FzrChampSource->IsFormuleSQLCalculed();
  return true;
}

bool TzrChampBI::IsAutoriserModification(const IProjetServices* aProjet) const {
  // A field not yet saved or loaded may be changed by anyone; after that, by the model's owner or
  // an administrator. Without a model the answer is no.
  if (FIsNew) return true;
  TzrModele* modele = GetModele();
  if (!modele) return false;
  (void)aProjet;
  return liens::IsProprioOuAdmin(modele);
}

// ---------------------------------------------------------------------------------------------
// Formula

FormulePtr TzrChampBI::ConstruireFormuleTemporaire() const {
  // Parses into a tree owned by the caller and leaves FFormule alone. Parsing may throw, so
  // callers decide whether to show the error or to ignore it.
  const std::string texte = GetTexteFormule();
  if (texte.empty()) return nullptr;
  // The parser records the field as the owner of the nodes; it never changes it.
  return TzrFormule::ClassConstruireFormule(const_cast<TzrChampBI*>(this), texte, true);
}

void TzrChampBI::SetTexteFormule(const std::string& aTexte) {
  const std::string texte = SansRetourFinal(aTexte);
  if (texte != FTexteFormule) MarquerModifie(true);
  FTexteFormule = texte;
  // Database and spreadsheet formulas are not parsed here: the text is kept as it is and any
  // source link is dropped.
  if (FCalculType == cBDD || FCalculType == cTableur) {
    SetzrChampSource(nullptr);
    return;
  }
  try {
    const FormulePtr arbre = TzrFormule::ClassConstruireFormule(this, texte, true);
    TzrChamp* reference = ReferenceUnique(arbre.get());
    // A formula made of one column becomes a link: "[(T).(Price)]" sets the source and cAucun,
    // while "[(T).(Price)] * 2" clears the source and gives cInterne. A field naming itself is not
    // taken as its own source.
    if (reference && reference != this && reference->IsChampSource()) {
      SetzrChampSource(reference);
      FCalculType = cAucun;
    } else {
      SetzrChampSource(nullptr);
      FCalculType = cInterne;
      ViderChampSourceList();
    }
  } catch (const std::exception& e) {
    // When parsing fails, the new text stays in place while the source and calculation type keep
    // their former values.
    MontrerMessage(e.what(), mtError, Boutons({mbOK}));
  }
}

bool TzrChampBI::GetIsTrimed() const {
  if (FCalculType != cInterne) return false;
  try {
    const FormulePtr arbre = ConstruireFormuleTemporaire();
    // Trim must be the root of the tree: "Trim([A])" counts, "Trim([A]) & [B]" does not. The
    // formula is parsed at each call.
    return arbre && arbre->TypeFormule() == zrTrim && dynamic_cast<const TzrFormule1Elem*>(arbre.get());
  } catch (const std::exception& e) {
    MontrerMessage(e.what(), mtError, Boutons({mbOK}));
    return false;
  }
}

void TzrChampBI::SetIsTrimed(bool aValeur) {
  if (TypeChamp() != ftzrTexte || FCalculType == cBDD) return;
  if (aValeur == GetIsTrimed()) return;
  const bool isConstruite = FFormule != nullptr;
  // The tree describes the old text, so it is dropped before the change and rebuilt at the end if
  // there was one.
  FFormule.reset();
  if (aValeur) {
    SetTexteFormule("Trim(" + FTexteFormule + ")");
    SetCalculType(cInterne);
  } else {
    std::string texte = FTexteFormule;
    // Works on the text, relying on GetIsTrimed having found Trim at the root: "Trim([A])" loses
    // the word, then the first "(" and the last ")", which leaves "[A]". SetTexteFormule can then
    // turn that single reference back into a source link.
    if (std::size_t pos = ChercherSansCasse(texte, "Trim"); pos != std::string::npos) texte.erase(pos, 4);
    if (std::size_t pos = texte.find('('); pos != std::string::npos) texte.erase(pos, 1);
    if (std::size_t pos = texte.rfind(')'); pos != std::string::npos) texte.erase(pos, 1);
    const std::size_t debut = texte.find_first_not_of(' ');
    const std::size_t fin = texte.find_last_not_of(' ');
    SetTexteFormule(debut == std::string::npos ? std::string() : texte.substr(debut, fin - debut + 1));
  }
  if (!isConstruite) return;
  try {
    FFormule = ConstruireFormuleTemporaire();
  } catch (const std::exception& e) {
    MontrerMessage(e.what(), mtError, Boutons({mbOK}));
  }
}

// Tells whether the key field can serve to match rows on insert or update. A formula qualifies
// when it is a concatenation from which each key piece stays recognizable.
bool TzrChampBI::IsFormulePourCleInsertUpdate() const {
  if (!GetIsClePrimaire()) return false;
  if (FCalculType != cInterne) return true;
  try {
    const FormulePtr arbre = ConstruireFormuleTemporaire();
    const auto* concatene = dynamic_cast<const TzrFormuleConcatene*>(arbre.get());
    if (!concatene) return false;
    for (std::size_t i = 0; i < concatene->Compteur(); ++i) {
      const TzrFormule& piece = concatene->ElementList(i);
      // Even positions must be key pieces and odd ones separators. [A] & " " & [B] passes; [A] &
      // [B] fails at position 1, because a field stands where a separator is needed.
      if (i % 2 == 0 ? !IsPieceCle(piece) : !IsSeparateurCle(piece)) return false;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Collects the source columns behind the field, going through the calculated fields it names. With
// aIsExclureAgreged an aggregated field adds nothing, nor does anything beneath it.
void TzrChampBI::RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsExclureAgreged, bool aIsPourTable) const {
  if (FIsGroupe) return;
  if (aIsExclureAgreged && FAgregation != aAucune) return;
  const EnCours garde(this);
  if (!garde.IsNouveau()) return;
  if (FzrChampSource) {
    AjouterUneFois(aChampList, FzrChampSource);
    return;
  }
  if (FCalculType == cBDD) {
    std::vector<std::string_view> tokens;
    // The tokens are gathered first and resolved afterwards; they are views on FTexteFormule,
    // which stays unchanged during the walk.
    ParcourirReferences(FTexteFormule, [&](std::string_view token) { tokens.push_back(token); });
    std::string alias, colonne;
    for (std::string_view token : tokens) {
      TzrChamp* champ = ResoudreReference(*this, token);
      // A column named directly is added when the caller asks for it with aIsPourTable, whereas a
      // field token is followed down to its own sources. An unknown name throws out of this
      // method, so callers must expect it.
      if (DecouperReferenceColonne(token, alias, colonne)) {
        if (aIsPourTable) AjouterUneFois(aChampList, champ);
      } else if (auto* champBI = dynamic_cast<TzrChampBI*>(champ)) {
        champBI->RemplirChampSourceUtilise(aChampList, aIsExclureAgreged, aIsPourTable);
      }
    }
    return;
  }
  // A tree already built for the run is preferred, which avoids a second parse.
  if (FFormule) {
    FFormule->RemplirChampSourceUtilise(aChampList, aIsPourTable);
    return;
  }
  try {
    if (const FormulePtr arbre = ConstruireFormuleTemporaire())
      arbre->RemplirChampSourceUtilise(aChampList, aIsPourTable);
  } catch (const std::exception&) {
    // A formula that does not parse reads nothing.
  }
}

// Unlike RemplirChampSourceUtilise, this also lists the fields met on the way and does not look at
// the aggregation. If A names B and B is linked to column C, the result is B then C, where the
// other method gives C alone.
void TzrChampBI::RemplirToutChampUtilise(TzrChampList& aChampList, bool IsDescendDansChampBDD) const {
  if (FIsGroupe) return;
  const EnCours garde(this);
  if (!garde.IsNouveau()) return;
  if (FzrChampSource) {
    AjouterUneFois(aChampList, FzrChampSource);
    return;
  }
  if (!liens::CommeModele(Owner())) return;
  if (FCalculType == cBDD && IsDescendDansChampBDD) {
    std::vector<std::string_view> tokens;
    ParcourirReferences(FTexteFormule, [&](std::string_view token) { tokens.push_back(token); });
    std::string alias, colonne;
    for (std::string_view token : tokens) {
      TzrChamp* champ = ResoudreReference(*this, token);
      AjouterUneFois(aChampList, champ);
      // A column is the end of the path. It has already been added, so there is nothing to follow.
      if (DecouperReferenceColonne(token, alias, colonne)) continue;
      if (auto* champBI = dynamic_cast<TzrChampBI*>(champ))
        champBI->RemplirToutChampUtilise(aChampList, IsDescendDansChampBDD);
    }
    return;
  }
  if (FFormule) {
    FFormule->RemplirToutChampUtilise(aChampList, IsDescendDansChampBDD);
    return;
  }
  try {
    if (const FormulePtr arbre = ConstruireFormuleTemporaire())
      arbre->RemplirToutChampUtilise(aChampList, IsDescendDansChampBDD);
  } catch (const std::exception&) {
    // A formula that does not parse names nothing.
  }
}

void TzrChampBI::CreerFormule() {
  // Forgets the cached row even when the tree is kept, so the first row of a new run is computed
  // again.
  FNoLigne = -1;
  // An existing tree is left alone; a changed text is taken into account after DetruireFormule.
  if (FFormule) return;
  const std::string texte = GetTexteFormuleInterprete();
  if (texte.empty()) return;
  try {
    FFormule = TzrFormule::ClassConstruireFormule(this, texte, true);
  } catch (const ExceptionDetail& e) {
    // The field's name goes in the main message and the parser's message moves to the detail,
    // joined to its own detail by a tab.
    throw ExceptionDetail(Msg(strrs_FormuleIncorrecte, GetNom()),
                          e.Detail().empty() ? e.Message() : e.Message() + "\t" + e.Detail());
  } catch (const std::exception& e) {
    throw ExceptionDetail(Msg(strrs_FormuleIncorrecte, GetNom()), e.what());
  }
}

TzrOwnerFormule* TzrChampBI::GetOwnerFormule() const {
  // A table column has no formula of its own, so it gives no owner even if its owner could serve
  // as one.
  if (IsChampSource()) return nullptr;
  return dynamic_cast<TzrOwnerFormule*>(Owner());
}

// ---------------------------------------------------------------------------------------------
// SQL

std::string TzrChampBI::FormuleSQL(bool aIsAvecAgregation, bool aIsFiltreDeleteInsertSuppression,
                                   int aFormuleRC_DecalageIndicEnAmont, const TCompterCachedEntre& aCompterCachedEntre,
                                   int aIndex) {
  std::string sql;
  TzrModele* modele = liens::CommeModele(Owner());
  // Report products read a loaded model's fields from its warehouse table.
  const bool isEntrepot = modele && IsProduitReport() && liens::IsChargement(modele);
  if (!modele || aIsFiltreDeleteInsertSuppression || isEntrepot) {
    // A table column, or the warehouse column of a model field.
    sql = TzrChamp::FormuleSQL(aIsAvecAgregation, aIsFiltreDeleteInsertSuppression, aFormuleRC_DecalageIndicEnAmont,
                               aCompterCachedEntre, aIndex);
  } else if (FCalculType == cBDD) {
    // Database formulas naming each other in a cycle have no expression.
    const EnCours garde(this);
    // Throws instead of returning an empty text, which would be slipped unnoticed into the
    // enclosing expression.
    if (!garde.IsNouveau()) throw ExceptionDetail(Msg(strrs_FormuleIncorrecte, GetNom()));
    sql = liens::InterpreterChampDansFormule(modele, this, FTexteFormule, aIsFiltreDeleteInsertSuppression,
                                             aFormuleRC_DecalageIndicEnAmont, aCompterCachedEntre, aIndex);
  } else if (FzrChampSource) {
    sql = FzrChampSource->FormuleSQL(aIsAvecAgregation, aIsFiltreDeleteInsertSuppression,
                                     aFormuleRC_DecalageIndicEnAmont, aCompterCachedEntre, aIndex);
  } else {
    // The text of an internal formula goes out without interpretation.
    sql = FTexteFormule;
  }
  // Added last, around whichever expression was chosen. afAucune turns it off whatever FAgregation
  // holds.
  if (aIsAvecAgregation && FAgregationFormule != afAucune) sql = ClassAjouterAgregation(sql, FAgregation, false);
  return sql;
}

// ---------------------------------------------------------------------------------------------
// Row values

std::string TzrChampBI::ResultatFormate(TChampType aType, const TzrNoLigne* aNoLigne) {
  // Both aNoLigne and FFormule must be set; Rafraichir tests them before calling. A null result
  // becomes an empty text.
  const TzrNoLigne& ligne = *aNoLigne;
  if (FFormule->IsNull(ligne)) return {};
  // A getter of another type than the tree's reads the tree in its own type (a text getter on a
  // numeric formula gets the number's text).
  const TChampType typeArbre = FFormule->TypeRetour();
  // Asking for the text of a formula worth 12.5 switches to the numeric case below, which writes
  // the number in the machine format.
  if (aType == ftzrTexte && typeArbre != ftzrTexte) aType = typeArbre;
  switch (aType) {
    case ftzrTexte: return FFormule->ResultatTexte(ligne);
    case ftzrNumerique: return FloatToStr(FFormule->ResultatNumerique(ligne), *FormatMachine());
    case ftzrBooleen: return FFormule->ResultatBooleen(ligne) ? "-1" : "0";
    case ftzrDateTime:
    case ftzrDate:
    // The field's own type picks the format, so a date field drops the time of day that the
    // formula may return.
    case ftzrTime: return DateTimeEnTexte(FFormule->ResultatDateTime(ligne), TypeChamp());
  }
  return {};
}

void TzrChampBI::Rafraichir(const TzrNoLigne* aNoLigne, TChampType aType) {
  // The row number is the cache key: several reads of one row evaluate the formula once. A new run
  // must therefore start from -1, or a row with the same number would keep its old value.
  if (!aNoLigne || FNoLigne == aNoLigne->NoLigne() || FCalculType == cBDD) return;
  // Rows read from SQL already hold the database's aggregated value.
  if (FAgregation != aAucune && !IsProduitEvaluantLignes()) return;
  // The new value is computed before the history moves, so that a failing row leaves the field
  // as it was (and a formula reading this field's previous value still sees the last row).
  std::optional<std::string> valeur;
  // For this product the tree is the sole origin, even when the field has a source.
  if (GetProduitType() == pPage) {
    if (FFormule) valeur = ResultatFormate(aType, aNoLigne);
  } else if (FzrChampSource) {
    // Takes the source's text as it stands, so the source must already hold the current row.
    valeur = FzrChampSource->ValeurTexteDirecte();
  } else if (FFormule) {
    valeur = ResultatFormate(aType, aNoLigne);
  } else if (liens::CommeModele(Owner()) && IsProduitData()) {
    valeur = std::string();
  }
  // The order matters: the stored text is still the last row's and must be saved before the next
  // line replaces it. On row 3 with "10" stored, "10" becomes the previous value and the new
  // result the current one. Row 1 has no predecessor and gets an empty text.
  if (!IsChampSource()) StockerValeurPrecedenteTexte(aNoLigne->NoLigne() > 1 ? ValeurTexteDirecte() : std::string());
  if (valeur) StockerValeurTexte(std::move(*valeur));
  // Set last, so a row whose evaluation throws is not taken for computed.
  FNoLigne = aNoLigne->NoLigne();
}

std::string TzrChampBI::GetValeurTexte(const TzrNoLigne* aNoLigne) {
  Rafraichir(aNoLigne, ftzrTexte);
  return ValeurTexteDirecte();
}

double TzrChampBI::GetValeurNumerique(const TzrNoLigne* aNoLigne) {
  Rafraichir(aNoLigne, ftzrNumerique);
  return ClassTexteVersNumerique(ValeurTexteDirecte());
}

double TzrChampBI::GetValeurDateTime(const TzrNoLigne* aNoLigne) {
  // A date or a time is asked for as such; any other field is asked for as a full date and time.
  Rafraichir(aNoLigne, TypeChamp() == ftzrDate || TypeChamp() == ftzrTime ? TypeChamp() : ftzrDateTime);
  return TexteVersDateTime(ValeurTexteDirecte(), TypeChamp());
}

bool TzrChampBI::GetValeurBooleen(const TzrNoLigne* aNoLigne) {
  Rafraichir(aNoLigne, ftzrBooleen);
  return TexteVersBooleen(ValeurTexteDirecte(), aNoLigne);
}

bool TzrChampBI::GetIsNull(const TzrNoLigne* aNoLigne) {
  const bool isTexteNul = IsTexteNul(ValeurTexteDirecte());
  const bool isEvaluant = IsProduitEvaluantLignes();
  // These aggregated values arrive already computed, so the stored text decides and the formula is
  // not consulted.
  if (FAgregation != aAucune && FCalculType != cInterne && !isEvaluant) return isTexteNul;
  const TzrNoLigne ligneVide;
  // Trees need a row object: an empty one stands in when the caller has none.
  const TzrNoLigne& ligne = aNoLigne ? *aNoLigne : ligneVide;
  if (GetProduitType() == pPage) return FFormule ? FFormule->IsNull(ligne) : isTexteNul;
  if (FzrChampSource) return FzrChampSource->GetIsNull(aNoLigne);
  if (FFormule) return FFormule->IsNull(ligne);
  return isTexteNul;
}

const std::string& TzrChampBI::TextePrecedent(const TzrNoLigne* aNoLigne) const {
  // At row 5, a field already computed for row 5 has row 4's value in the previous text. One last
  // computed at row 4 still has it in the current text, which the last line returns.
  if (IsChampSource() || (aNoLigne && FNoLigne == aNoLigne->NoLigne())) return ValeurPrecedenteTexteDirecte();
  // Not computed for this row yet: the current text still holds the previous row's value.
  return ValeurTexteDirecte();
}

std::string TzrChampBI::GetValeurPrecedenteTexte(const TzrNoLigne* aNoLigne) { return TextePrecedent(aNoLigne); }

double TzrChampBI::GetValeurPrecedenteNumerique(const TzrNoLigne* aNoLigne) {
  return StrToFloat(TextePrecedent(aNoLigne), *FormatMachine());
}

double TzrChampBI::GetValeurPrecedenteDateTime(const TzrNoLigne* aNoLigne) {
  return TexteVersDateTime(TextePrecedent(aNoLigne), TypeChamp());
}

bool TzrChampBI::GetValeurPrecedenteBooleen(const TzrNoLigne* aNoLigne) {
  return TexteVersBooleen(TextePrecedent(aNoLigne), aNoLigne);
}

bool TzrChampBI::GetIsPrecedentNull(const TzrNoLigne* aNoLigne) {
  if (IsChampSource() || (aNoLigne && FNoLigne == aNoLigne->NoLigne())) return ValeurPrecedenteTexteDirecte().empty();
  return IsTexteNul(ValeurTexteDirecte());
}

bool TzrChampBI::GetIsUtilisePreviousRecord() const {
  // A formula evaluated for each row is what can look back; columns, groups, linked fields and
  // database formulas are ruled out without parsing.
  if (IsChampSource() || FIsGroupe || FCalculType != cInterne || FzrChampSource) return false;
  if (FFormule) return FFormule->IsUtilisePreviousRecord();
  try {
    const FormulePtr arbre = ConstruireFormuleTemporaire();
    return arbre && arbre->IsUtilisePreviousRecord();
  } catch (const std::exception& e) {
    MontrerMessage(e.what(), mtError, Boutons({mbOK}));
    return false;
  }
}

void TzrChampBI::AnnulerValeur(const TzrNoLigne* aNoLigne) {
  if (IsChampSource() || !aNoLigne || FNoLigne == aNoLigne->NoLigne()) TzrChamp::AnnulerValeur(aNoLigne);
  // Moves the cached number off the current row: after 5 becomes 4, the next read of row 5
  // evaluates again.
  --FNoLigne;
}

// ---------------------------------------------------------------------------------------------
// Masks

std::unique_ptr<TzrMasque> TzrChampBI::MasqueNatifParDefaut() const {
  return ClassMasqueNatifParDefaut(TypeChamp(), FAgregation);
}

// The aggregation decides first and the type afterwards: a count on a text field shows as "#,##0"
// and not "@". Aggregations outside the four listed use the mask of the type.
std::unique_ptr<TzrMasque> TzrChampBI::ClassMasqueNatifParDefaut(TChampType aTypeChamp, TAgregationType aAgregation) {
  std::string code;
  switch (aAgregation) {
    case aSomme:
    case aMoyenne: code = "#,##0.00"; break;
    case aNombreDe:
    case aNombreDeSansDoublon: code = "#,##0"; break;
    default:
      switch (aTypeChamp) {
        case ftzrTexte: code = "@"; break;
        case ftzrBooleen: code = "General"; break;
        case ftzrNumerique: code = "#,##0.00"; break;
        case ftzrDateTime: code = "m/d/yyyy h:mm"; break;
        case ftzrDate: code = "m/d/yyyy"; break;
        case ftzrTime: code = "h:mm"; break;
      }
  }
  // Until the display masks are loaded, the default codes stand for themselves.
  return MasqueGlobal(code, [&] { return TzrMasque::ClassCreerMasque(code, TzrMasque::ClassTraduireNatifLocal(nullptr, code)); });
}

// ---------------------------------------------------------------------------------------------
// SQL names

std::string TzrChampBI::ClassSyntaxerNomSQL(const std::string& aNom, const TzrList* aList, bool aIsPersonnalise,
                                            const TzrConnexion* aConnDW) {
  // Turns a name into a SQL name that is free in aList. A personalised name is kept as close as
  // possible to what was typed, a generated one always gets a "C" prefix. An exception leaves when
  // no candidate is free, so callers keep their old name until the call has succeeded.
  std::string base;
  if (aIsPersonnalise) {
    // The length asked for depends on the warehouse database; 29 serves for the others and when
    // there is no connection.
    int longueur = 29;
    if (aConnDW) {
      if (aConnDW->IsAS400()) longueur = 8;
      else if (aConnDW->IsPostgreSQL()) longueur = 0;
      else if (aConnDW->IsOracle()) longueur = 28;
    }
    base = aNom.empty() ? std::string("C") : NomSQLValide(aNom, longueur);
    // The first character is replaced and not prefixed, so the length does not grow: "1AN" becomes
    // "CAN".
    if (!base.empty() && !(base[0] >= 'A' && base[0] <= 'Z')) base[0] = 'C';
  } else {
    // With the prefix, the 28 characters asked for and a suffix of one, the result is at most 1 +
    // 28 + 1 = 30 characters.
    base = "C" + NomSQLValide(aNom, 28);
  }
  // Without a list no name counts as taken. A field already in the list counts against itself,
  // which is why SetNom clears its SQL name before asking.
  auto isPris = [&](const std::string& aCandidat) {
    if (!aList) return false;
    for (TzrComponent* item : aList->Items()) {
      if (auto* champ = dynamic_cast<TzrChamp*>(item); champ && champ->GetNomSQL() == aCandidat) return true;
    }
    return false;
  };
  // Tries up to 37 candidates: first the name alone or with "_", then the suffixes 0 to 9, then A
  // to Z, where 10 + 55 is the code of 'A' and 35 + 55 that of 'Z'. With CVENTES_ taken, the base
  // CVENTES gives CVENTES0.
  for (int i = -1; i <= 35; ++i) {
    std::string candidat = base;
    if (i == -1) {
      if (!aIsPersonnalise) candidat += '_';
    } else if (i <= 9) {
      candidat += static_cast<char>('0' + i);
    } else {
      candidat += static_cast<char>(i + 55);
    }
    // Reserved words are tested on the first candidate; the later ones carry an extra digit or
    // letter.
    if (i == -1 && IsMotReserveSQL(candidat)) continue;
    if (isPris(candidat)) continue;
    return candidat;
  }
  // Handing back a name in use would give the warehouse table two columns of one name.
  throw ExceptionDetail(Msg(strrs_ChpExistChanger), aNom);
}

// Accepts capitals, digits and underscores after a leading capital: "C1_A" is valid, "_A" and "c1"
// are not.
bool TzrChampBI::ClassIsNomSQLValide(std::string_view aNomSQL) {
  if (aNomSQL.empty() || !(aNomSQL[0] >= 'A' && aNomSQL[0] <= 'Z')) return false;
  return std::all_of(aNomSQL.begin(), aNomSQL.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

std::string TzrChampBI::ClassNouveauNomIndex(const std::string& aNomDefaut, const StringList& aIndexList,
                                             bool aIsAS400) {
  for (int i = 0;; ++i) {
    std::string candidat = aNomDefaut + std::to_string(i);
    const std::size_t maximum = aIsAS400 ? 10 : 30;
    // Cuts from the front so that the number survives, otherwise each try would give the same
    // name. With the limit of 10, "IX_CLIENTS" plus 0 becomes "X_CLIENTS0".
    if (candidat.size() > maximum) candidat = candidat.substr(candidat.size() - maximum);
    if (aIndexList.IndexOf(candidat) < 0) return candidat;
  }
}

// ---------------------------------------------------------------------------------------------
// Document

pugi::xml_node TzrChampBI::Sauver(pugi::xml_node aXMLNode) {
  // Element names and text forms here must match what Charger reads. Links are written as names,
  // not as objects: the table by its alias, the source and the group by their SQL names.
  pugi::xml_node noeud = TzrChamp::Sauver(aXMLNode);
  auto ecrire = [&](const char* aNom, const std::string& aTexte) {
    noeud.append_child(aNom).text().set(aTexte.c_str());
  };
  ecrire("NomSQL", FNomSQL);
  ecrire("IsNomSQLPersonnalise", TexteBooleen(FIsNomSQLPersonnalise));
  ecrire("zrTableSource", FzrChampSource ? liens::Alias(FzrChampSource->GetTable()) : std::string());
  ecrire("zrChampSource", FzrChampSource && !FIsGroupe ? FzrChampSource->GetNomSQL() : std::string());
  ecrire("Qualification", std::string(IdentifiantEnum(FQualification)));
  if (!FIsGroupe) ecrire("Masque", FzrMasque ? FzrMasque->MasqueNatif() : std::string());
  ecrire("IsGroupe", TexteBooleen(FIsGroupe));
  ecrire("GroupeParent", FGroupeParent ? FGroupeParent->GetNomSQL() : std::string());
  // Goes through the getter, so a table column with a father saves the father's flag.
  ecrire("IsIndex", TexteBooleen(GetIsIndex()));
  if (GetIsIndex()) ecrire("NomIndex", FNomIndex);
  ecrire("IsClePrimaire", TexteBooleen(GetIsClePrimaire()));
  ecrire("Description", EncoderRetourLigne(FDescription));
  ecrire("Formule", EncoderRetourLigne(FTexteFormule));
  // Says the same as the next element for a database formula. Charger looks at "Calcul" first and
  // falls back on this one.
  ecrire("IsCalculBD", TexteBooleen(FCalculType == cBDD));
  ecrire("Calcul", std::string(IdentifiantEnum(FCalculType)));
  ecrire("IsCalculTotalBD", TexteBooleen(IsCalculTotalBD));
  ecrire("Tri", std::string(IdentifiantEnum(FTri)));
  ecrire("NoOrdreTri", FTri == tAucun ? std::string("0") : std::to_string(FNoOrdreTri));
  ecrire("AgregationFormule", std::string(IdentifiantEnum(FAgregationFormule)));
  ecrire("Agregation", std::string(IdentifiantEnum(FAgregation)));
  ecrire("IsVisible", TexteBooleen(FIsVisible));
  pugi::xml_node traduction = noeud.append_child("Traduction");
  const StringList& traductions = zrTraductionList();
  for (std::size_t i = 0; i < traductions.Count(); ++i) {
    pugi::xml_node langue = traduction.append_child("Langue");
    langue.append_attribute("Id").set_value(traductions.Names(i).c_str());
    langue.append_attribute("Valeur").set_value(traductions.ValueFromIndex(i).c_str());
  }
  ecrire("TriDansReport", std::string(IdentifiantEnum(FFixer)));
  // Left out for the other modes, so a value list kept in memory is not saved once the mode
  // changes.
  if (IsFixe(FFixer)) {
    ecrire("Fixer", FValeurFixer.CommaText());
    ecrire("IsAffEleSsValeur", FIsAfficherElementSansValeur ? "-1" : "0");
  }
  if (FIsTypePersonnalised) {
    ecrire("IsTypePerso", "-1");
    ecrire("TypePerso", FTypePersonnalised);
  }
  // From here on IsAutoriserModification depends on the user's rights.
  FIsNew = false;
  return noeud;
}

// Later steps rely on earlier ones: the source is found before the formula text and the
// calculation type are settled, and aggregation and type before the mask. A link that cannot be
// found is reported through aGererErreur and left null.
void TzrChampBI::Charger(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur) {
  // One pass over the element's children for the column part and this one.
  ElementReader lecteur(aXMLNode);
  ChargerColonne(aXMLNode, lecteur, aGererErreur);
  auto lireBooleen = [&](std::string_view aNom, bool aDefaut) {
    return LireBooleen(lecteur.Take(aNom)).value_or(aDefaut);
  };

  FNomSQL = lecteur.Take("NomSQL");
  FIsNomSQLPersonnalise = lireBooleen("IsNomSQLPersonnalise", false);

  TzrModele* modele = liens::CommeModele(Owner());
  const std::string aliasSource(lecteur.Take("zrTableSource"));
  TzrTable* tableSource = nullptr;
  // Light models do not resolve their sources, so the link stays null there without an error.
  if (!aliasSource.empty() && modele && !liens::IsLight(modele)) {
    tableSource = liens::TableParAlias(modele, aliasSource);
    if (!tableSource)
      SignalerErreurChargement(aGererErreur,
                               Msg(strrs_ImpLierChpATableSource, liens::NomArbre(modele), GetNom(), aliasSource));
  }
  // Loading into a field that is already linked must first withdraw it from the old source's list.
  if (FzrChampSource && FzrChampSource->zrChampDestList()) FzrChampSource->zrChampDestList()->Remove(this);
  FzrChampSource = nullptr;
  const std::string_view nomSource = lecteur.Take("zrChampSource");
  if (!nomSource.empty() && tableSource) {
    TzrChampList& colonnes = *liens::ChampList(tableSource);
    for (std::size_t i = 0; i < colonnes.Count() && !FzrChampSource; ++i) {
      // The first column whose SQL name matches, ignoring case, is taken and ends the loop.
      if (SameTextAscii(colonnes.GetItem(i)->GetNomSQL(), nomSource)) FzrChampSource = colonnes.GetItem(i);
    }
    if (!FzrChampSource) {
      SignalerErreurChargement(aGererErreur,
                               Msg(strrs_ImpLierChpAChpSource, liens::NomArbre(modele), GetNom(), nomSource));
    } else if (TzrChampList* dest = FzrChampSource->zrChampDestList(); dest && !dest->Contient(this)) {
      // Registered as a destination so that the column, when freed, detaches this field.
      dest->Add(this);
    }
  }

  FQualification = LireEnum<TQualificationType>(lecteur, "Qualification").value_or(qDimension);
  const std::string masque(lecteur.Take("Masque"));

  if (auto valeur = LireBooleen(lecteur.Take("IsGroupe"))) {
    FIsGroupe = *valeur;
  } else {
    // An old or damaged element: the field is read as a plain field and the load goes on.
    FIsGroupe = false;
    SignalerErreurChargement(aGererErreur, GetNom() + " : " + Msg(strrs_ValeurPasBool, "IsGroupe"));
  }

  const std::string_view groupe = lecteur.Take("GroupeParent");
  FGroupeParent = nullptr;
  if (!groupe.empty()) {
    TzrChampList* liste = modele ? liens::ChampBIList(modele) : liens::ChampList(GetTable());
    // The group is looked up among those already in the list, so it has to be there before its
    // members are read; otherwise the parent stays null.
    if (liste) FGroupeParent = dynamic_cast<TzrChampBI*>(liste->GetByNomSQL(groupe, false, true));
  }

  FIsIndex = lireBooleen("IsIndex", false);
  if (FIsIndex) FNomIndex = lecteur.Take("NomIndex");
  FIsClePrimaire = lireBooleen("IsClePrimaire", false);
  FDescription = DecoderRetourLigne(lecteur.Take("Description"));
  std::string formule = DecoderRetourLigne(lecteur.Take("Formule"));
  // For a linked field the saved text is set aside and rebuilt from the column found, so it
  // follows the column's present name.
  FTexteFormule = FzrChampSource ? ReferenceColonne(aliasSource, FzrChampSource->GetNom()) : std::move(formule);

  const bool isCalculBD = lireBooleen("IsCalculBD", false);
  // The explicit type wins, then the older flag, then a deduction from whether a source was found.
  if (auto calcul = LireEnum<TCalculType>(lecteur, "Calcul")) {
    FCalculType = *calcul;
  } else if (isCalculBD) {
    FCalculType = cBDD;
  } else {
    TzrModele* modeleDeux = Owner() ? liens::CommeModele(Owner()->Owner()) : nullptr;
    // In a light model a missing source proves nothing, as it was not looked for; such fields get
    // cAucun instead of being taken for formulas.
    if ((modele && liens::IsLight(modele)) || (modeleDeux && liens::IsLight(modeleDeux))) FCalculType = cAucun;
    else FCalculType = FzrChampSource ? cAucun : cInterne;
  }
  IsCalculTotalBD = lireBooleen("IsCalculTotalBD", false);
  FTri = LireEnum<TTriType>(lecteur, "Tri").value_or(tAucun);
  if (FTri != tAucun) {
    if (auto valeur = TryStrToInt(lecteur.Take("NoOrdreTri"))) {
      FNoOrdreTri = *valeur;
    } else {
      FNoOrdreTri = 0;
      SignalerErreurChargement(aGererErreur, Msg(strrs_ImpLireNoOrdreChampBI, GetNom()));
    }
  } else {
    FNoOrdreTri = 0;
    lecteur.Take("NoOrdreTri");
  }
  FAgregationFormule = LireEnum<TAgregationFormuleType>(lecteur, "AgregationFormule").value_or(afChamp);
  FAgregation = LireEnum<TAgregationType>(lecteur, "Agregation").value_or(aAucune);
  FIsVisible = lireBooleen("IsVisible", true);

  if (pugi::xml_node traduction = lecteur.TakeChild("Traduction")) {
    StringList& traductions = zrTraductionList();
    // Translations in memory are replaced when the document has the element, and kept when it does
    // not.
    traductions.Clear();
    for (pugi::xml_node langue = traduction.child("Langue"); langue; langue = langue.next_sibling("Langue"))
      traductions.Add(std::string(langue.attribute("Id").value()) + "=" + langue.attribute("Valeur").value());
  }
  if (pugi::xml_node triDansReport = lecteur.TakeChild("TriDansReport"))
    FFixer = TrouverEnumParIdentifiant<TTriType>(triDansReport.child_value()).value_or(tAucun);
  if (IsFixe(FFixer)) {
    FValeurFixer.SetCommaText(lecteur.Take("Fixer"));
    FIsAfficherElementSansValeur = lireBooleen("IsAffEleSsValeur", false);
  }
  FIsTypePersonnalised = lireBooleen("IsTypePerso", false);
  if (FIsTypePersonnalised) FTypePersonnalised = lecteur.Take("TypePerso");
  else FTypePersonnalised.clear();

  // The mask is built once the aggregation and type are known (its default depends on them).
  if (FIsGroupe) {
    // Groups show no value, so they have no mask.
    FzrMasque.reset();
  } else if (!masque.empty()) {
    FzrMasque = MasqueGlobal(
        masque, [&] { return TzrMasque::ClassCreerMasque(masque, TzrMasque::ClassTraduireNatifLocal(nullptr, masque)); });
  } else {
    FzrMasque = MasqueNatifParDefaut();
  }

  // Translations of older versions under "None".
  StringList& traductions = zrTraductionList();
  if (const int none = traductions.IndexOfName(kIdNoneLegacy); none >= 0) {
    if (traductions.Values(kIdAucune).empty()) {
      traductions.SetValue(kIdAucune, traductions.ValueFromIndex(static_cast<std::size_t>(none)));
    } else {
      traductions.SetValue(kIdAucune, traductions.Values(Msg(strrs_Aucune)));
    }
    // The position is looked up again, because SetValue may have changed the list since it was
    // found.
    traductions.Delete(static_cast<std::size_t>(traductions.IndexOfName(kIdNoneLegacy)));
    MarquerModifie(true);
  }
  FIsNew = false;
}

// ---------------------------------------------------------------------------------------------
// Life

TzrComponent* TzrChampBI::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  // The fresh field is filled by CopierPartieBI, and the caller receives it as a plain pointer.
  auto* clone = new TzrChampBI(aNouvelOwner);
  CopierPartieBI(clone, aNom);
  return clone;
}

void TzrChampBI::CopierPartieBI(TzrChampBI* clone, const std::string& aNom) const {
  clone->SetList(List());
  clone->StockerNom(aNom);
  CopierPartieColonne(*clone);
  // Uses the setter so that the clone is registered with the source. It can reset the sort, which
  // is why FTri is copied further down.
  clone->SetzrChampSource(FzrChampSource);
  clone->FzrMasque = TzrMasque::ClassClone(FzrMasque.get());
  clone->FGroupeParent = FGroupeParent;
  clone->FNoOrdreTri = FNoOrdreTri;
  if (zrChampBIPere) {
    clone->zrChampBIPere = zrChampBIPere;
    // The clone becomes another son of the same father, not a son of the original.
    zrChampBIPere->zrChampBIFilsList()->Add(clone);
  }
  clone->FIsNomSQLPersonnalise = FIsNomSQLPersonnalise;
  clone->FCalculType = FCalculType;
  clone->OnBeforeSupprimerDest = OnBeforeSupprimerDest;
  clone->FNomSQL = FNomSQL;
  clone->FIsGroupe = FIsGroupe;
  clone->FIsIndex = FIsIndex;
  clone->FIsClePrimaire = FIsClePrimaire;
  clone->FDescription = FDescription;
  // Must come after FCalculType, which decides whether the text is parsed, and before FTri, since
  // dropping a source here clears the sort.
  clone->SetTexteFormule(GetTexteFormule());
  clone->FQualification = FQualification;
  clone->FTri = FTri;
  clone->FAgregation = FAgregation;
  clone->FIsVisible = FIsVisible;
  clone->FFixer = FFixer;
  clone->FAgregationFormule = FAgregationFormule;
  clone->IsCalculTotalBD = IsCalculTotalBD;
  clone->FValeurFixer = FValeurFixer;
  clone->FIsAfficherElementSansValeur = FIsAfficherElementSansValeur;
  clone->FIsTypePersonnalised = FIsTypePersonnalised;
  clone->FTypePersonnalised = FTypePersonnalised;
}

void TzrChampBI::Liberer() { TzrChamp::Liberer(); }

void TzrChampBI::Supprimer(bool aIsOuvrirFichierUtilisateur) {
  TzrModele* modele = liens::CommeModele(Owner());
  // Called while the field is still whole, so the handler can read its links and name.
  if (modele && OnBeforeSupprimerDest) OnBeforeSupprimerDest(this);
  if (modele) {
    TzrChampBIList* liste = ListeBI();
    if (FIsGroupe) {
      for (std::size_t i = liste ? liste->Count() : 0; i-- > 0;) {
        // Deleting one member can delete others in turn, so the list may have shrunk by more than
        // one and the index is checked again.
        if (i >= liste->Count()) continue;
        TzrChampBI* champ = liste->GetItem(i);
        if (champ != this && champ->GroupeParent() == this) champ->Supprimer(true);
      }
    } else if (liste) {
      // Needs the source link still in place, because the text that replaces this field in other
      // formulas is read from it.
      liste->RepercuterFormule(this);
    }
    while (FzrChampBIFilsList && FzrChampBIFilsList->Count() > 0) {
      const std::size_t avant = FzrChampBIFilsList->Count();
      FzrChampBIFilsList->GetItem(avant - 1)->Supprimer(aIsOuvrirFichierUtilisateur);
      // Removes the son by hand if its deletion left it in the list, so the loop moves on.
      if (FzrChampBIFilsList->Count() == avant) FzrChampBIFilsList->Delete(avant - 1);
    }
    FzrChampBIFilsList.Liberer();
    liens::OublierChampDeleteInsert(modele, this);
    liens::MarquerModifie(modele, true);
  }
  if (TzrTable* table = GetTable()) {
    TzrModele* modeleTable = liens::ModeleDeTable(table);
    TzrChampBIList* champs =
        modeleTable && !liens::IsConsolidation(modeleTable) ? liens::ChampBIList(modeleTable) : nullptr;
    for (std::size_t i = champs ? champs->Count() : 0; i-- > 0;) {
      if (i >= champs->Count()) continue;
      TzrChampBI* champ = champs->GetItem(i);
      // Groups and fields linked straight to a column are passed over; this loop is for calculated
      // fields that use the column inside a formula.
      if (champ->IsGroupe() || champ->zrChampSource()) continue;
      TzrChampList sources;
      try {
        // The last argument makes columns named directly in database formulas count as used. A
        // formula naming something unknown throws, and that field is then left in place.
        champ->RemplirChampSourceUtilise(sources, true, true);
      } catch (const std::exception&) {
        continue;
      }
      if (sources.Contient(this)) champ->Supprimer(aIsOuvrirFichierUtilisateur);
    }
  }
  // The link goes before the base deletion, which comes last because all the steps above still use
  // the object.
  SetzrChampSourceSansMarque();
  SupprimerChezUtilisateurs(aIsOuvrirFichierUtilisateur);
  TzrChamp::Supprimer(aIsOuvrirFichierUtilisateur);
}

// Drops the link on both sides without the sort reset and the model mark that SetzrChampSource
// would add.
void TzrChampBI::SetzrChampSourceSansMarque() {
  if (FzrChampSource && FzrChampSource->zrChampDestList()) FzrChampSource->zrChampDestList()->Remove(this);
  FzrChampSource = nullptr;
}

void TzrChampBI::SupprimerChezUtilisateurs(bool aIsOuvrirFichierUtilisateur) {
  if (!IsProduitData()) return;
  IProjetChamps* projet = ProjetChamps(GetProjet());
  if (!projet || !projet->HasUtilisateurList()) return;
  // The users are loaded on request, except while the project itself is loading or a whole model
  // is being deleted.
  if (aIsOuvrirFichierUtilisateur && !projet->IsEnChargement() && !projet->IsSuppressionModeleEC())
    projet->ChargerUtilisateurList();
  bool isModifie = false;
  for (IUtilisateurChamps* utilisateur : projet->UtilisateursChamps()) {
    // The call stands on the right of |=, so it runs for every user even once a change has been
    // noted; a short-circuit test would skip some.
    isModifie |= utilisateur->SupprimerFiltreUtilisant(this);
    isModifie |= utilisateur->SupprimerChampInterdit(this);
  }
  if (!isModifie) return;
  // While a model is being deleted the save is put off with a flag, so the user file is not
  // written once per field.
  if (projet->IsSuppressionModeleEC()) projet->SetIsSauverUtilisateurList(true);
  else projet->SauverUtilisateurList();
}

// ---------------------------------------------------------------------------------------------
// TzrChampBIList

TzrChampBI* TzrChampBIList::GetItem(std::size_t aIndex) const {
  // The cast is not checked: the list must hold nothing but fields of this class.
  return static_cast<TzrChampBI*>(TzrList::GetItem(aIndex));
}

TzrChampBI* TzrChampBIList::GetByNom(std::string_view aNom, bool aIsExclureGroupe, bool aIsCaseSensitive) const {
  return static_cast<TzrChampBI*>(TzrChampList::GetByNom(aNom, aIsExclureGroupe, aIsCaseSensitive));
}

TzrChampBI* TzrChampBIList::GetByNomSQL(std::string_view aNomSQL, bool aIsExclureGroupe,
                                        bool aIsUniquementGroupe) const {
  return static_cast<TzrChampBI*>(TzrChampList::GetByNomSQL(aNomSQL, aIsExclureGroupe, aIsUniquementGroupe));
}

bool TzrChampBIList::IsNomSQLDejaPris(std::string_view aNomSQL, const TzrChampBI* aChampExclus) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    // The excluded field may keep its own name during a rename; null excludes nobody.
    if (GetItem(i) != aChampExclus && GetItem(i)->GetNomSQL() == aNomSQL) return true;
  }
  return false;
}

int TzrChampBIList::CountChpNonGroupe(bool aIsUniquementVisible) const {
  int nombre = 0;
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrChampBI* champ = GetItem(i);
    if (!champ->IsGroupe() && (!aIsUniquementVisible || champ->GetIsVisible())) ++nombre;
  }
  return nombre;
}

int TzrChampBIList::CountAgregation() const {
  int nombre = 0;
  for (std::size_t i = 0; i < Count(); ++i) nombre += GetItem(i)->Agregation() != aAucune;
  return nombre;
}

int TzrChampBIList::CountChampTri() const {
  int nombre = 0;
  for (std::size_t i = 0; i < Count(); ++i) nombre += GetItem(i)->IsChecked() && GetItem(i)->Tri() != tAucun;
  return nombre;
}

bool TzrChampBIList::HasChampCalculBD() const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->CalculType() == cBDD) return true;
  return false;
}

void TzrChampBIList::InitPlaceDansRequete(int aNbre) {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->PlaceDansRequete = aNbre;
}

// Appends to aListe and sorts just the part it added, so earlier entries keep their places.
void TzrChampBIList::GetChampTriList(std::vector<TzrChampBI*>& aListe) const {
  const std::size_t debut = aListe.size();
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrChampBI* champ = GetItem(i);
    if (champ->IsChecked() && !champ->IsGroupe() && champ->Tri() != tAucun) aListe.push_back(champ);
  }
  // The sort is stable, so fields of equal rank stay in list order.
  std::stable_sort(aListe.begin() + static_cast<std::ptrdiff_t>(debut), aListe.end(),
                   [](const TzrChampBI* a, const TzrChampBI* b) { return a->NoOrdreTri() < b->NoOrdreTri(); });
  // Closes gaps and splits ties: ranks 5, 2, 2 are sorted to 2, 2, 5 and become 1, 2, 3. The
  // setter marks the model when a rank really changes.
  for (std::size_t i = debut; i < aListe.size(); ++i) aListe[i]->SetNoOrdreTri(static_cast<int>(i - debut + 1));
}

std::vector<TzrChampBI*> TzrChampBIList::ChampTexteTailleNulleList() const {
  std::vector<TzrChampBI*> liste;
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrChampBI* champ = GetItem(i);
    if (champ->GetIsVisible() && !champ->IsGroupe() && champ->TypeChamp() == ftzrTexte && champ->GetTaille() <= 0)
      liste.push_back(champ);
  }
  return liste;
}

// Run before a field is deleted, so that the formulas naming it keep working by taking in its own
// formula.
void TzrChampBIList::RepercuterFormule(TzrChampBI* aChpSupprimed) {
  const std::string token = aChpSupprimed->NomAvecCrochet();
  const bool isConso = liens::IsConsolidation(aChpSupprimed->GetModele());
  for (std::size_t i = Count(); i-- > 0;) {
    // In a consolidation the deletions below may remove several fields, so the index can point
    // past the end.
    if (i >= Count()) continue;
    TzrChampBI* champ = GetItem(i);
    if (champ == aChpSupprimed) continue;
    const std::string texte = champ->GetTexteFormule();
    if (texte.find(token) == std::string::npos) continue;
    // The parentheses keep the order of evaluation: removing [A], worth "x + y", from "[A] * 2"
    // gives "(x + y) * 2". A consolidation deletes the dependent field instead.
    if (isConso) champ->Supprimer(true);
    else champ->SetTexteFormule(RemplacerSansCasse(texte, token, "(" + aChpSupprimed->GetTexteFormule() + ")"));
  }
}

void TzrChampBIList::AffecterNoLigne(int aNoLigne) {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->SetNoLigneCache(aNoLigne);
}

void TzrChampBIList::CreerFormule() {
  // Also resets the fields that get no tree, as they cache their row in the same way.
  AffecterNoLigne(-1);
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrChampBI* champ = GetItem(i);
    if (champ->IsFormulePossible()) champ->CreerFormule();
  }
  // The fields of a file model read their file's texts with the model's regional options.
  const TzrOptionRegionale* options = nullptr;
  if (Count() > 0) {
    const TzrComponent* owner = GetItem(0)->Owner();
    TzrModele* modele = liens::CommeModele(owner);
    // When the fields sit in a table, the model is one owner further up. The options stay null if
    // none is found.
    if (!modele && owner) modele = liens::CommeModele(owner->Owner());
    if (modele) options = liens::OptionRegionale(modele);
  }
  PreparerReglagesFormule(options);
}

// Needed before a changed formula can take effect, as CreerFormule leaves an existing tree in
// place.
void TzrChampBIList::DetruireFormule() {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->DetruireFormule();
}

}  // namespace vantelo
