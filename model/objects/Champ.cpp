/*
 * Keeps a column's definition, row values and document element, and carries changes made to it
 * over to the fields and formulas that depend on it. A setter that sees a real change marks the
 * owning model modified; size, type and name changes then go down the destination list, while name
 * and description changes also rewrite the references held as text in the model's formulas.
 * Loading and construction store directly and skip those effects. Row values live as text in three
 * slots that the typed setters shift and the typed getters convert on demand. The list class loads
 * fields through a class-name factory guarded by one mutex, and keeps the elements it could not
 * load for the next save.
 */
#include "model/objects/Champ.h"

#include <map>
#include <sstream>
#include <mutex>

#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/objects/ChampBI.h"
#include "model/objects/ChampDico.h"
#include "model/objects/ChampLiens.h"
#include "model/objects/ElementReader.h"
#include "model/objects/TexteChamp.h"
#include "model/warehouse/ModeleConso.h"

namespace vantelo {

// ---------------------------------------------------------------------------------------------
// TzrChamp

TzrChamp::TzrChamp(TzrComponent* aOwner) : TzrComponent(aOwner) {}

// Stores name, type and size directly instead of through the setters, so building a field neither
// marks the model modified nor rewrites any formula.
TzrChamp::TzrChamp(TzrComponent* aOwner, TzrList* aList, std::string aNom, TChampType aTypeChamp, int aTaille)
    : TzrChamp(aOwner) {
  SetList(aList);
  StockerNom(aNom);
  FTypeChamp = aTypeChamp;
  FTaille = aTaille;
}

TzrChamp::~TzrChamp() {
  // A calculated field outliving its source column (its table deleted first) must not keep a
  // pointer to the freed column.
  if (FzrChampDestList) {
    for (TzrComponent* item : FzrChampDestList->Items()) {
      if (auto* dest = dynamic_cast<TzrChampBI*>(item)) dest->DetacherSource(this);
    }
  }
}

// The stored size survives a change of type: a text field of size 50 turned numeric reports 0
// here, and reports 50 again if it is turned back to text.
int TzrChamp::GetTaille() const { return FTypeChamp == ftzrTexte ? FTaille : 0; }

// Compares with the stored size, not with GetTaille, so a size set on a non-text field is still
// recorded and passed on. The new value is stored before the destinations are visited, so a chain
// leading back to this field stops at the equality test.
void TzrChamp::SetTaille(int aTaille) {
  if (aTaille == FTaille) return;
  FTaille = aTaille;
  // The true asks for the model's load dates to be cleared as well; a rename passes false and
  // leaves them.
  MarquerModeleModifie(true);
  if (FzrChampDestList) {
    // The loop runs over a copy of the list because a destination's setter is virtual and may
    // change the list while it is being walked.
    for (TzrComponent* item : std::vector<TzrComponent*>(FzrChampDestList->Items()))
      static_cast<TzrChamp*>(item)->SetTaille(aTaille);
  }
}

void TzrChamp::SetTypeChamp(TChampType aTypeChamp) {
  if (aTypeChamp == FTypeChamp) return;
  FTypeChamp = aTypeChamp;
  MarquerModeleModifie(true);
  if (FzrChampDestList) {
    for (TzrComponent* item : std::vector<TzrComponent*>(FzrChampDestList->Items()))
      static_cast<TzrChamp*>(item)->SetTypeChamp(aTypeChamp);
  }
}

// Text leaves the switch and takes the final return, which also covers a value outside the listed
// cases.
TFieldType TzrChamp::GetDataType() const {
  switch (FTypeChamp) {
    case ftzrBooleen: return ftBoolean;
    case ftzrNumerique: return ftFloat;
    case ftzrDateTime: return ftDateTime;
    case ftzrDate: return ftDate;
    case ftzrTime: return ftTime;
    case ftzrTexte: break;
  }
  return ftWideString;
}

std::string TzrChamp::GetNomSQL() const { return GetNom(); }

std::string TzrChamp::GetAliasSQL() const {
  // The cut to 25 is made before the name is turned into valid SQL and before the suffix is added,
  // so the place in the query is not lost on long names. Two columns with the same name stay
  // distinct through it: "Montant" at places 3 and 7 gives "Montant_3" and "Montant_7" when
  // NomSQLValide leaves the name as it is.
  std::string alias = NomSQLValide(Utf8Left(GetNomSQL(), 25), 0) + "_" + std::to_string(PlaceDansRequete);
  // A name reduced to nothing would give an alias such as "_3"; the leading underscore is
  // replaced, giving "A3".
  if (!alias.empty() && alias[0] == '_') alias[0] = 'A';
  return alias;
}

std::string TzrChamp::DescriptionBDD() const { return FDescriptionBDD.empty() ? GetNom() : FDescriptionBDD; }

void TzrChamp::SetDescriptionBDD(const std::string& aDescriptionBDD) {
  if (aDescriptionBDD == FDescriptionBDD) return;
  MarquerModeleModifie(true);
  // The old reference text has to be built before the description is overwritten, since it is what
  // the formulas contain now. With name "CA", alias "V" and a description going from empty to
  // "Total", "[(V).(CA)]" is searched for and "[(V).(CA : Total)]" put in its place.
  const std::string ancien = NomAvecDescriptionBDD(FDescriptionBDD);
  // Must come before the new reference is built: NomAvecDescriptionBDD falls back on the stored
  // description when given an empty one, so clearing a description would otherwise produce the old
  // reference again.
  FDescriptionBDD = aDescriptionBDD;
  if (TzrTable* table = GetTable()) {
    const std::string alias = liens::Alias(table);
    const std::string avant = ReferenceColonne(alias, ancien);
    const std::string apres = ReferenceColonne(alias, NomAvecDescriptionBDD(aDescriptionBDD));
    if (TzrModele* modele = liens::ModeleDeTable(table)) {
      if (TzrChampBIList* champs = liens::ChampBIList(modele)) {
        for (std::size_t i = 0; i < champs->Count(); ++i) {
          TzrChampBI* champ = champs->GetItem(i);
          // Groups and fields tied to a source column are passed over; the rewriting concerns
          // fields whose link to this column is the text of their formula.
          if (champ->IsGroupe() || champ->zrChampSource()) continue;
          const std::string texte = champ->GetTexteFormule();
          const std::string nouveau = RemplacerSansCasse(texte, avant, apres);
          if (nouveau != texte) champ->SetTexteFormule(nouveau);
        }
      }
    }
  }
}

// The old name is copied first because it serves twice after the change begins: to recognise
// destinations that still carry it, and to build the reference searched for in formulas.
void TzrChamp::SetNom(const std::string& aNom) {
  const std::string ancien = GetNom();
  if (aNom == ancien) return;
  MarquerModeleModifie(false);
  if (FzrChampDestList) {
    for (TzrComponent* item : std::vector<TzrComponent*>(FzrChampDestList->Items())) {
      // A destination follows the rename only while it still bears the column's old name. When
      // "Qte" becomes "Quantite", a destination called "Qte" is renamed and one called "Total"
      // keeps its name. The call is virtual, so the destination applies its own renaming in turn.
      if (item->GetNom() == ancien) item->SetNom(aNom);
    }
  }
  StockerNom(aNom);
  if (TzrTable* table = GetTable()) {
    const std::string alias = liens::Alias(table);
    RemplacerReferenceDansFormules(ReferenceColonne(alias, ancien), ReferenceColonne(alias, aNom), true);
  }
}

void TzrChamp::RemplacerReferenceDansFormules(const std::string& aAncien, const std::string& aNouveau,
                                              bool /*aIsConsoSansSource*/) const {
  TzrTable* table = GetTable();
  TzrModele* modele = table ? liens::ModeleDeTable(table) : nullptr;
  TzrChampBIList* champs = modele ? liens::ChampBIList(modele) : nullptr;
  // Nothing is rewritten for a column that has no table, or whose table leads to no model or field
  // list; this is a normal case, not an error.
  if (!champs) return;
  for (std::size_t i = 0; i < champs->Count(); ++i) {
    TzrChampBI* champ = champs->GetItem(i);
    if (champ->IsGroupe() || champ->zrChampSource()) continue;
    const std::string texte = champ->GetTexteFormule();
    const std::string nouveau = RemplacerSansCasse(texte, aAncien, aNouveau);
    // Writing back only a text that differs keeps untouched fields from going through the formula
    // setter. The search ignores case, so a reference typed in another case is replaced too.
    if (nouveau != texte) champ->SetTexteFormule(nouveau);
  }
}

std::string TzrChamp::NomAvecCrochet() const { return "[" + GetNom() + "]"; }

// An empty argument means "use the stored description", not "no description": the bare name comes
// back only when both are empty.
std::string TzrChamp::NomAvecDescriptionBDD(const std::string& aDescriptionBDD) const {
  if (!aDescriptionBDD.empty()) return GetNom() + " : " + aDescriptionBDD;
  if (!FDescriptionBDD.empty()) return GetNom() + " : " + FDescriptionBDD;
  return GetNom();
}

std::string TzrChamp::GetNomChampComplet() const {
  TzrTable* table = GetTable();
  return table ? ReferenceColonne(liens::Alias(table), NomAvecDescriptionBDD()) : std::string();
}

IProjetServices* TzrChamp::GetProjet() const { return TrouverProjet(this); }

TzrTable* TzrChamp::GetTable() const { return liens::CommeTable(Owner()); }

TzrModele* TzrChamp::GetModeleAMarquer() const {
  if (TzrModele* modele = liens::CommeModele(Owner())) return modele;
  if (Owner()) return liens::CommeModele(Owner()->Owner());
  return nullptr;
}

void TzrChamp::MarquerModeleModifie(bool aIsAvecRAZChargement) const {
  if (TzrModele* modele = GetModeleAMarquer()) liens::MarquerModifie(modele, aIsAvecRAZChargement);
}

// The owner decides the form of the expression, and none of the arguments influences it here.
// Without a connection to supply delimiters and naming rules, the bare SQL name is returned
// instead of failing.
std::string TzrChamp::FormuleSQL(bool, bool, int, const TCompterCachedEntre&, int) {
  if (TzrTable* table = GetTable()) {
    TzrModele* modele = liens::ModeleDeTable(table);
    const TzrConnexion* conn = modele ? liens::Connexion(modele) : nullptr;
    if (!conn) return GetNomSQL();
    const std::string nomSQLTable = liens::NomSQLTable(table);
    const std::string aliasSQL = liens::AliasSQLTable(table);
    // A table whose alias differs from its SQL name must be referred to by that alias. Here the
    // whole "alias.column" text goes through GetNomElement after the column is delimited; in the
    // other branch table and column go through it separately, before their delimiters are added.
    if (nomSQLTable != aliasSQL) return conn->GetNomElement(aliasSQL + "." + conn->AjouterDelimChamp(GetNomSQL()));
    return conn->AjouterDelimTable(conn->GetNomElement(nomSQLTable)) + "." +
           conn->AjouterDelimChamp(conn->GetNomElement(GetNomSQL()));
  }
  if (TzrModele* modele = liens::CommeModele(Owner())) {
    IProjetServices* projet = GetProjet();
    const TzrConnexion* connDW = projet ? projet->zrConnDW() : nullptr;
    if (!connDW) return GetNomSQL();
    // A field owned directly by a model is read from the warehouse, so the warehouse connection
    // supplies the delimiters. AS400 qualifies the column with the model's alias, other databases
    // with its table name.
    const std::string table = connDW->IsAS400() ? liens::AliasSQLModele(modele) : liens::NomTableSQLModele(modele);
    return table + "." + connDW->AjouterDelimChamp(GetNomSQL());
  }
  return GetNomSQL();
}

// ---- Document ----

pugi::xml_node TzrChamp::Sauver(pugi::xml_node aXMLNode) {
  // The virtual NomClasse names the element, and the factory looks up that same name on loading,
  // so a field class must return the name it is registered under.
  pugi::xml_node noeud = aXMLNode.append_child(NomClasse().c_str());
  noeud.append_attribute("Nom").set_value(GetNom().c_str());
  // The type is written twice, as an ordinal attribute and as an identifier in a child element.
  // ChargerColonne prefers the attribute, so the order of the enumeration's values is part of the
  // document format.
  noeud.append_attribute("TypeChamp").set_value(std::to_string(static_cast<int>(FTypeChamp)).c_str());
  noeud.append_child("TypeChamp").text().set(std::string(IdentifiantEnum(FTypeChamp)).c_str());
  noeud.append_child("Taille").text().set(std::to_string(GetTaille()).c_str());
  noeud.append_child("DescriptionBDD").text().set(FDescriptionBDD.c_str());
  return noeud;
}

void TzrChamp::SignalerErreurChargement(const TGererErreurChargement& aGererErreur, const std::string& aMessage) {
  if (aGererErreur) {
    aGererErreur(this, aMessage);
  } else {
    MontrerMessage(aMessage, mtWarning, Boutons({mbOK}));
  }
}

void TzrChamp::Charger(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur) {
  ElementReader lecteur(aXMLNode);
  ChargerColonne(aXMLNode, lecteur, aGererErreur);
}

// Name, type and size are read in this order because later steps need earlier ones: the messages
// about type and size quote the name, and the default size depends on the type. Values are stored
// directly, so loading does not mark the model modified.
void TzrChamp::ChargerColonne(pugi::xml_node aXMLNode, ElementReader& aLecteur,
                              const TGererErreurChargement& aGererErreur) {
  if (pugi::xml_attribute nom = aXMLNode.attribute("Nom")) {
    StockerNom(nom.value());
  } else {
    StockerNom({});
    SignalerErreurChargement(aGererErreur, Msg(strrs_ImpLireNomChamp));
  }

  std::optional<TChampType> type;
  if (pugi::xml_attribute attribut = aXMLNode.attribute("TypeChamp")) {
    // The child element is taken and its text discarded, since the attribute wins when both are
    // present. An unusable ordinal is therefore reported as an unreadable type, without falling
    // back on the child's identifier.
    aLecteur.Take("TypeChamp");
    // The range is checked before the cast so that a number outside the enumeration, such as -1,
    // leaves the type unset instead of creating an invalid value.
    if (auto ordinal = TryStrToInt(attribut.value());
        ordinal && *ordinal >= 0 && static_cast<std::size_t>(*ordinal) < NombreIdentifiants<TChampType>())
      type = static_cast<TChampType>(*ordinal);
  } else {
    const std::string_view identifiant = aLecteur.Take("TypeChamp");
    // "ftzrMemo" has no value of its own here and is read as text.
    type = identifiant == "ftzrMemo" ? std::optional<TChampType>(ftzrTexte)
                                     : TrouverEnumParIdentifiant<TChampType>(identifiant);
  }
  if (!type) SignalerErreurChargement(aGererErreur, Msg(strrs_ImpLireTypeChamp, GetNom()));
  FTypeChamp = type.value_or(ftzrTexte);

  if (auto taille = TryStrToInt(aLecteur.Take("Taille"))) {
    FTaille = *taille;
  } else {
    SignalerErreurChargement(aGererErreur, Msg(strrs_ImpLireTailleChamp, GetNom()));
    // A missing or unreadable size does not stop the load: text gets 50, other types 0.
    FTaille = FTypeChamp == ftzrTexte ? 50 : 0;
  }
  FDescriptionBDD = aLecteur.Take("DescriptionBDD");
}

// ---- Row values ----

void TzrChamp::DecalerHistorique(std::string aValeur) {
  FValuePrecedenteRollback = std::move(FValuePrecedenteTexte);
  FValuePrecedenteTexte = std::move(FValueTexte);
  FValueTexte = std::move(aValeur);
}

StringList& TzrChamp::CreerValeurList() {
  if (!FValeurList) FValeurList = std::make_unique<StringList>();
  FValeurList->Clear();
  return *FValeurList;
}

void TzrChamp::SetValeurTexte(const std::string& aValeur) { DecalerHistorique(aValeur); }

// "-1" stands for true; ClassTexteVersBooleen reads any non-zero number as true, so the value
// survives the passage through text.
void TzrChamp::SetValeurBooleen(bool aValeur) { DecalerHistorique(aValeur ? "-1" : "0"); }

void TzrChamp::SetValeurDateTime(double aValeur) {
  std::string texte;
  try {
    texte = DateTimeToStr(aValeur, *FormatMachine());
  } catch (const std::exception&) {
    // A failed conversion still shifts the history with an empty text, so the number of shifts
    // matches the number of values set and a later roll-back stays in step.
    texte.clear();
  }
  DecalerHistorique(std::move(texte));
}

void TzrChamp::SetValeurNumerique(double aValeur) {
  std::string texte;
  try {
    texte = FloatToStr(aValeur, *FormatMachine());
  } catch (const std::exception&) {
    texte.clear();
  }
  DecalerHistorique(std::move(texte));
}

// The roll-back slot is left as it is, so two undos are meaningful and further ones change
// nothing. From C, B, A the first undo gives B, A, A and the second A, A, A.
void TzrChamp::AnnulerValeur(const TzrNoLigne*) {
  FValueTexte = FValuePrecedenteTexte;
  FValuePrecedenteTexte = FValuePrecedenteRollback;
}

bool TzrChamp::ClassTexteVersBooleen(const std::string& aTexte) {
  // The usual texts of the platform's conversion, numbers, and the French words: recognised here
  // only, so no other conversion of the process starts accepting them.
  for (std::string_view vrai : {"True", "Vrai"})
    if (SameTextAscii(aTexte, vrai)) return true;
  for (std::string_view faux : {"False", "Faux"})
    if (SameTextAscii(aTexte, faux)) return false;
  if (auto nombre = TryStrToFloat(aTexte, *FormatMachine())) return *nombre != 0;
  throw ExceptionDetail(Msg(strrs_ValeurPasBool, aTexte));
}

double TzrChamp::ClassTexteVersNumerique(const std::string& aTexte) {
  const auto format = FormatMachine();
  // The text is first tried unchanged, so one already valid in the machine's format is not
  // altered. Only after a failure does each "." become the machine's decimal separator: with a
  // comma as separator, "12.5" is retried as "12,5". A second failure throws.
  if (auto nombre = TryStrToFloat(aTexte, *format)) return *nombre;
  std::string texte = aTexte;
  const std::string separateur = SeparateurDecimal();
  std::string remplace;
  for (char c : texte) {
    if (c == '.') remplace += separateur;
    else remplace += c;
  }
  return StrToFloat(remplace, *format);
}

double TzrChamp::ClassTexteVersDateTime(const std::string& aTexte, TChampType aTypeChamp) {
  const auto format = FormatMachine();
  std::optional<double> valeur;
  switch (aTypeChamp) {
    case ftzrDateTime: valeur = TryStrToDateTime(aTexte, *format); break;
    case ftzrDate: valeur = TryStrToDate(aTexte, *format); break;
    case ftzrTime: valeur = TryStrToTime(aTexte, *format); break;
    // Types that are not dates give 0 without the text being looked at, so an unreadable text
    // raises nothing for them.
    default: return 0;
  }
  if (valeur) return *valeur;
  // A text that is not a date in the machine's format may still be the number behind a date, such
  // as "45292"; if it is not a number either, this throws.
  return StrToFloat(aTexte, *format);
}

bool TzrChamp::GetValeurBooleen(const TzrNoLigne*) { return ClassTexteVersBooleen(FValueTexte); }
double TzrChamp::GetValeurDateTime(const TzrNoLigne*) { return ClassTexteVersDateTime(FValueTexte, FTypeChamp); }
double TzrChamp::GetValeurNumerique(const TzrNoLigne*) { return ClassTexteVersNumerique(FValueTexte); }
std::string TzrChamp::GetValeurTexte(const TzrNoLigne*) { return FValueTexte; }
bool TzrChamp::GetIsNull(const TzrNoLigne*) { return FValueTexte.empty() || FValueTexte == kValueEmpty; }

namespace {
// The first row of a run has no previous one.
void ViderPrecedentSiPremiereLigne(const TzrNoLigne* aNoLigne, std::string& aPrecedent) {
  // Empties the field's own stored text, not a copy, so undoing a value after such a read on the
  // first row restores an empty text. A null counter leaves the previous value as it is.
  if (aNoLigne && aNoLigne->NoLigne() <= 1) aPrecedent.clear();
}
}  // namespace

bool TzrChamp::GetValeurPrecedenteBooleen(const TzrNoLigne* aNoLigne) {
  ViderPrecedentSiPremiereLigne(aNoLigne, FValuePrecedenteTexte);
  return ClassTexteVersBooleen(FValuePrecedenteTexte);
}
double TzrChamp::GetValeurPrecedenteDateTime(const TzrNoLigne* aNoLigne) {
  ViderPrecedentSiPremiereLigne(aNoLigne, FValuePrecedenteTexte);
  return ClassTexteVersDateTime(FValuePrecedenteTexte, FTypeChamp);
}
double TzrChamp::GetValeurPrecedenteNumerique(const TzrNoLigne* aNoLigne) {
  ViderPrecedentSiPremiereLigne(aNoLigne, FValuePrecedenteTexte);
  return ClassTexteVersNumerique(FValuePrecedenteTexte);
}
std::string TzrChamp::GetValeurPrecedenteTexte(const TzrNoLigne* aNoLigne) {
  ViderPrecedentSiPremiereLigne(aNoLigne, FValuePrecedenteTexte);
  return FValuePrecedenteTexte;
}
bool TzrChamp::GetIsPrecedentNull(const TzrNoLigne*) { return FValuePrecedenteTexte.empty(); }

// ---- Life ----

TzrComponent* TzrChamp::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  auto* clone = new TzrChamp(aNouvelOwner, List(), aNom, ftzrTexte, 0);
  CopierPartieColonne(*clone);
  return clone;
}

// The clone shares the destinations: the same pointers are added to its list and no destination is
// duplicated. The size is set before they are attached, so it is not pushed down to them.
void TzrChamp::CopierPartieColonne(TzrChamp& aClone) const {
  aClone.TzrComponent::SetzrTraductionListCommaText(GetzrTraductionListCommaText());
  aClone.SetTaille(FTaille);
  if (FzrChampDestList && FzrChampDestList->Count() > 0) {
    if (TzrChampList* destinations = aClone.FzrChampDestList.Obtenir())
      for (TzrComponent* item : FzrChampDestList->Items()) destinations->Add(item);
  }
  aClone.SetDescriptionBDD(FDescriptionBDD);
  aClone.SetTypeChamp(FTypeChamp);
}

void TzrChamp::LibererDestList() { FzrChampDestList.Liberer(); }

void TzrChamp::Liberer() {
  FValeurList.reset();
  TzrComponent::Liberer();
}

void TzrChamp::Supprimer(bool aIsOuvrirFichierUtilisateur) {
  TzrModele* modele = liens::CommeModele(Owner());
  // A column reaches its model through its table, a warehouse field through its owner directly.
  // Filters using the field are removed first, while it is still whole.
  TzrTable* table = GetTable();
  if (!modele && table) modele = liens::ModeleDeTable(table);
  if (modele) {
    liens::SupprimerFiltreUtilisant(modele, this);
    liens::MarquerModifie(modele, false);
  }
  // Destinations are taken from the end, and the list pointer is tested again after each call
  // because deleting a destination can change or drop the list. Comparing the count with its value
  // before the call ensures that every pass removes an entry, so the loop ends.
  while (FzrChampDestList && FzrChampDestList->Count() > 0) {
    auto* dest = static_cast<TzrChamp*>(FzrChampDestList->GetItem(FzrChampDestList->Count() - 1));
    const std::size_t avant = FzrChampDestList->Count();
    // A consolidated field fed by other columns too only loses this one.
    auto* destBI = dynamic_cast<TzrChampBI*>(dest);
    if (destBI && destBI->SurvitASuppressionSource(this)) {
      if (FzrChampDestList && FzrChampDestList->Count() == avant) FzrChampDestList->Delete(avant - 1);
      continue;
    }
    dest->Supprimer(aIsOuvrirFichierUtilisateur);
    // A destination that did not leave the list (it never joined through the setter) is dropped.
    if (FzrChampDestList && FzrChampDestList->Count() == avant) FzrChampDestList->Delete(avant - 1);
  }
  if (!FzrChampDestList || FzrChampDestList->Count() == 0) LibererDestList();
  if (table && modele) liens::SupprimerJointuresSur(modele, this);
  if (modele && table && liens::IsConsolidation(modele)) {
    if (TzrChampBIList* champs = liens::ChampBIList(modele)) {
      // In a consolidation every field is told to let go of this column, not just those in the
      // destination list, since one may refer to it without being listed there.
      for (std::size_t i = 0; i < champs->Count(); ++i) champs->GetItem(i)->DetacherSource(this);
    }
  }
  Liberer();
}

// ---------------------------------------------------------------------------------------------
// TzrChampList

TzrChamp* TzrChampList::GetItem(std::size_t aIndex) const { return static_cast<TzrChamp*>(TzrList::GetItem(aIndex)); }

// The first match in list order wins when names repeat. Ignoring case covers ASCII letters only.
TzrChamp* TzrChampList::GetByNom(std::string_view aNom, bool aIsExclureGroupe, bool aIsCaseSensitive) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrChamp* champ = GetItem(i);
    if (aIsExclureGroupe && champ->IsGroupe()) continue;
    const std::string nom = champ->GetNom();
    if (aIsCaseSensitive ? nom == aNom : SameTextAscii(nom, aNom)) return champ;
  }
  return nullptr;
}

// The comparison is exact, case included. Setting both flags excludes groups and non-groups alike,
// so the result is then nullptr.
TzrChamp* TzrChampList::GetByNomSQL(std::string_view aNomSQL, bool aIsExclureGroupe, bool aIsUniquementGroupe) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrChamp* champ = GetItem(i);
    if (aIsExclureGroupe && champ->IsGroupe()) continue;
    if (aIsUniquementGroupe && !champ->IsGroupe()) continue;
    if (champ->GetNomSQL() == aNomSQL) return champ;
  }
  return nullptr;
}

TzrChamp* TzrChampList::GetByNomDescriptionBDD(std::string_view aNomDescriptionBDD) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrChamp* champ = GetItem(i);
    if (!champ->IsGroupe() && champ->NomAvecDescriptionBDD() == aNomDescriptionBDD) return champ;
  }
  return nullptr;
}

TzrChamp* TzrChampList::GetByLibelle(std::string_view aLibelle, bool, const TzrLangue* aLangue) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrChamp* champ = GetItem(i);
    if (!champ->IsGroupe() && champ->GetLibelle(aLangue) == aLibelle) return champ;
  }
  return nullptr;
}

void TzrChampList::Annuler(const TzrNoLigne* aNoLigne) {
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrChamp* champ = GetItem(i);
    if (!champ->IsGroupe()) champ->AnnulerValeur(aNoLigne);
  }
}

pugi::xml_node TzrChampList::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node noeud = aXMLNode.append_child(NomClasse().c_str());
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Sauver(noeud);
  // Elements kept from a failed load are parsed again and copied after the loaded fields, so they
  // stay in the document but may move from their original position.
  for (const std::string& texte : FElementsNonCharges) {
    pugi::xml_document fragment;
    if (fragment.load_string(texte.c_str()))
      for (pugi::xml_node enfant : fragment.children()) noeud.append_copy(enfant);
  }
  return noeud;
}

void TzrChampList::Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur) {
  // Only the kept elements are reset; loaded fields are appended to those the list already holds.
  FElementsNonCharges.clear();
  const auto conserver = [&](pugi::xml_node aElement, const std::string& aMessage) {
    // Kept as read: fixing what it needs (a newer program, the table it names) brings the field
    // back, and saving the document in the meantime does not lose it.
    std::ostringstream texte;
    aElement.print(texte, "", pugi::format_raw);
    FElementsNonCharges.push_back(texte.str());
    if (aGererErreur) aGererErreur(aOwner, aMessage);
    else MontrerMessage(aMessage, mtInformation, Boutons({mbOK}));
  };
  for (pugi::xml_node element = aXMLNode.first_child(); element; element = element.next_sibling()) {
    // Comments and stray text between elements are skipped and are not kept for saving.
    if (element.type() != pugi::node_element) continue;
    TzrChamp* champ = CreerChampParClasse(element.name(), aOwner, this);
    if (!champ) {
      conserver(element, Msg(strrs_ClasseChampInconnue, element.attribute("Nom").value(), element.name()));
      continue;
    }
    // The field joins the list before it is read, so a failed read has to take it out again before
    // deleting it, or the list would hold a dangling pointer.
    Add(champ);
    try {
      champ->Charger(element, aGererErreur);
    } catch (const std::exception& erreur) {
      Remove(champ);
      delete champ;
      conserver(element, erreur.what());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Field classes by element name

namespace {
// Initialised at compile time, and the map is built on first use, so a static initializer
// elsewhere can register a class whatever the order of initialisation. The map is reached by
// reference: callers hold this mutex while using it.
constinit std::mutex gClassesMutex;
std::map<std::string, TCreateurChamp>& ClassesChamp() {
  static std::map<std::string, TCreateurChamp> classes = {
      {"TzrChamp",
       [](TzrComponent* o, TzrList* l) -> TzrChamp* {
         auto* champ = new TzrChamp(o);
         champ->SetList(l);
         return champ;
       }},
      {"TzrChampBI",
       [](TzrComponent* o, TzrList* l) -> TzrChamp* {
         auto* champ = new TzrChampBI(o);
         champ->SetList(l);
         return champ;
       }},
      // Named here rather than registered by the consolidation code itself: a registration left to
      // a static initializer is dropped with its object file by a program that links the model
      // library without otherwise using consolidation, and its documents would lose those fields.
      {"TzrChampConso", [](TzrComponent* o, TzrList* l) -> TzrChamp* { return new TzrChampConso(o, l); }},
      // Built in for the same reason: dictionary fields are read from model documents by any
      // program that links the model library.
      {"TzrChampDico",
       [](TzrComponent* o, TzrList* l) -> TzrChamp* {
         auto* champ = new TzrChampDico(o);
         champ->SetList(l);
         return champ;
       }},
  };
  return classes;
}
}  // namespace

void EnregistrerClasseChamp(const std::string& aNomClasse, TCreateurChamp aCreateur) {
  std::lock_guard<std::mutex> verrou(gClassesMutex);
  // Registering a name that is already known replaces its creator, built-in ones included.
  ClassesChamp()[aNomClasse] = std::move(aCreateur);
}

TzrChamp* CreerChampParClasse(const std::string& aNomClasse, TzrComponent* aOwner, TzrList* aList) {
  TCreateurChamp createur;
  {
    std::lock_guard<std::mutex> verrou(gClassesMutex);
    auto it = ClassesChamp().find(aNomClasse);
    if (it == ClassesChamp().end()) return nullptr;
    // The creator is copied so that it can run after the lock is released. Called under the lock,
    // a creator that used this factory or registered a class would lock the same non-recursive
    // mutex twice.
    createur = it->second;
  }
  return createur(aOwner, aList);
}

}  // namespace vantelo
