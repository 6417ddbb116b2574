// Filter trees stored in the model and users documents (a flat list of node elements in
// pre-order, each naming its parent group) and in comment texts (one Name=Value comma text per
// node).
//
// Date values are also written as day serials in the fixed settings ("Valeur1Bis",
// "Valeur2Bis"), so that a document written under one user's regional settings reads back under
// another's; the serial form wins on reading whenever it reads.
//
// The comment form has one key of its own beyond the historical ones: "IsToujoursAppliqued",
// written only when the flag is False, so that texts without it read as before (True).

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/filter/Filtre.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/CommentText.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {

namespace {

constexpr const char* kConteneurWhere = "TzrFiltreList";
constexpr const char* kConteneurHaving = "TzrFiltreHaving";
constexpr std::string_view kCleToujoursAppliqued = "IsToujoursAppliqued";

std::string Enfant(pugi::xml_node aNoeud, const char* aNom) { return aNoeud.child(aNom).text().get(); }

void Ecrire(pugi::xml_node aNoeud, const char* aNom, std::string_view aTexte) {
  pugi::xml_node enfant = aNoeud.append_child(aNom);
  if (!aTexte.empty()) enfant.text().set(std::string(aTexte).c_str());
}

std::string_view BoolXML(bool aValeur) { return aValeur ? kTextTrue : kTextFalse; }
std::string_view BoolCommentaire(bool aValeur) { return CommentText::TexteBooleen(aValeur); }

bool LireBool(const std::string& aTexte, bool aDefaut) { return ParseBoolean(aTexte).value_or(aDefaut); }

// An enumeration by identifier; aDefaut for an empty text; ExceptionDetail naming the text and
// the type for an unknown identifier (a stored tree is never read half-understood).
template <StoredEnum T>
T LireEnum(const std::string& aTexte, T aDefaut) {
  if (aTexte.empty()) return aDefaut;
  return EnumParIdentifiant<T>(aTexte);
}

TFiltreOperateurType LireOperateur(const std::string& aTexte, TFiltreOperateurType aDefaut) {
  // Names of older documents.
  if (aTexte == "opRessembleA") return opContient;
  if (aTexte == "opNeRessemblePasA") return opNeContientPas;
  return LireEnum<TFiltreOperateurType>(aTexte, aDefaut);
}

bool IsTypeDate(const TzrChamp* aChamp) {
  return aChamp && (aChamp->TypeChamp() == ftzrDateTime || aChamp->TypeChamp() == ftzrDate);
}

bool IsComptage(TAgregationType aAgregation) { return aAgregation == aNombreDe || aAgregation == aNombreDeSansDoublon; }

// The neutral form of the values, or none when one value does not read as a date.
std::optional<std::string> Valeur1Neutre(const TzrChamp* aChamp, TAgregationType aAgregation,
                                         const SortedTextList& aValeur1) {
  if (!IsTypeDate(aChamp) || IsComptage(aAgregation) || aValeur1.Empty()) return std::nullopt;
  const std::optional<StringList> neutres = ConvertirValeursDateEnNombre(aValeur1.ToStringList());
  if (!neutres) return std::nullopt;
  return neutres->CommaText();
}

std::optional<std::string> Valeur2Neutre(const TzrChamp* aChamp, TFiltreOperateurType aOperateur,
                                         const std::string& aValeur2) {
  if (!IsTypeDate(aChamp) || !IsOperateurComprisEntre(aOperateur) || IsMarqueurValeur(aValeur2) ||
      SameTextAscii(aValeur2, kValueEmpty)) {
    return std::nullopt;
  }
  const std::optional<double> date = TryStrToDateTime(aValeur2, *FormatMachine());
  if (!date) return std::nullopt;
  return FloatToStr(*date, FormatFixe());
}

// Valeur1 from its neutral form when that reads for the field's type, else from the plain form.
void LireValeur1(SortedTextList& aValeur1, const TzrChamp* aChamp, const std::string& aBis, const std::string& aPlain) {
  if (!aBis.empty() && aChamp) {
    StringList neutres;
    neutres.SetCommaText(aBis);
    if (const std::optional<StringList> valeurs = ConvertirValeursNombreEnDate(neutres, aChamp->TypeChamp())) {
      aValeur1.Clear();
      for (const std::string& valeur : valeurs->Lignes()) aValeur1.Add(valeur);
      return;
    }
  }
  aValeur1.SetCommaText(aPlain);
}

// Valeur2 from its neutral form: the marker itself, the date text in the user's settings, or
// none (the plain form then applies).
std::optional<std::string> LireValeur2Neutre(const TzrChamp* aChamp, const std::string& aBis) {
  if (aBis.empty()) return std::nullopt;
  if (aBis == kValueAll || aBis == kValueEmpty || aBis == kPlaceholderETLDate || aBis == kPlaceholderDate ||
      aBis == kPlaceholderETLDateOK) {
    return aBis;
  }
  if (!IsTypeDate(aChamp)) return std::nullopt;
  const std::optional<double> nombre = TryStrToFloat(aBis, FormatFixe());
  if (!nombre) return std::nullopt;
  try {
    const auto format = FormatMachine();
    return aChamp->TypeChamp() == ftzrDateTime ? DateTimeToStr(*nombre, *format) : DateToStr(*nombre, *format);
  } catch (const ExceptionDetail&) {
    return std::nullopt;  // a number outside the calendar
  }
}

// The model's field for a stored reference: a column of the table of that alias, or a
// calculated field; ExceptionDetail when the model has no such table or field.
TzrChamp* ChampStocke(TzrModele* aModele, const std::string& aAlias, const std::string& aNomSQL) {
  const std::string nomArbre = aModele ? aModele->NomArbre() : std::string();
  if (!aAlias.empty()) {
    TzrTable* table = aModele && aModele->zrTableList() ? aModele->zrTableList()->GetByAlias(aAlias) : nullptr;
    if (!table) throw ExceptionDetail(Msg(strrs_TableIntrouvableDsModele, aAlias, nomArbre));
    TzrChamp* champ = table->zrChampList().GetByNomSQL(aNomSQL, true, false);
    // A condition without its field would filter nothing: refuse the tree instead.
    if (!champ) throw ExceptionDetail(Msg(strrs_ChpIntrouvableDansModele, aNomSQL, nomArbre));
    return champ;
  }
  if (!aModele) return nullptr;
  TzrChamp* champ = aModele->zrChampBIList().GetByNomSQL(aNomSQL, true, false);
  if (!champ) throw ExceptionDetail(Msg(strrs_ChpIntrouvableDansModele, aNomSQL, nomArbre));
  return champ;
}

void EcrireChampCompare(pugi::xml_node aElement, const char* aNom, const TzrChamp* aChamp) {
  pugi::xml_node noeud = aElement.append_child(aNom);
  if (!aChamp) return;
  noeud.text().set(aChamp->GetNomSQL().c_str());
  if (const TzrTable* table = aChamp->IsChampSource() ? aChamp->GetTable() : nullptr) {
    noeud.append_attribute("zrTable").set_value(table->Alias().c_str());
  } else if (const auto* modele = dynamic_cast<const TzrModele*>(aChamp->Owner())) {
    noeud.append_attribute("zrModele").set_value(modele->NomArbre().c_str());
  }
}

// Frees a node and its whole subtree without marking any model: a tree that failed to load was
// never part of it.
void LibererSansMarque(TzrFiltreGeneral* aNoeud) {
  if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(aNoeud)) {
    while (groupe->zrFiltreList()->Count() > 0) {
      LibererSansMarque(groupe->zrFiltreList()->GetItem(groupe->zrFiltreList()->Count() - 1));
    }
  }
  delete aNoeud;
}

void Signaler(const TGererErreurChargement& aGererErreur, TzrComponent* aSender, const std::string& aMessage) {
  if (aGererErreur) {
    aGererErreur(aSender, aMessage);
  } else {
    MontrerMessage(aMessage, mtInformation, Boutons({mbOK}));
  }
}

// The nested form of report definitions: one node per line, "*" as quote character.
std::string JoindreLignes(const std::vector<std::string>& aLignes) {
  return JoindreDelimite(aLignes, kConventionImbriquee.Delimiteur, kConventionImbriquee.Quote);
}

std::vector<std::string> SeparerLignes(std::string_view aTexte) {
  return SeparerDelimite(aTexte, kConventionImbriquee.Delimiteur, kConventionImbriquee.Quote);
}

CommentText LireCommentaire(std::string_view aCommentaire) { return CommentText(aCommentaire); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Every node

pugi::xml_node TzrFiltreGeneral::SauverElement(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child(NomClasse());
  Ecrire(element, "GroupeParent", FzrGroupeParent ? FzrGroupeParent->GetNom() : std::string());
  Ecrire(element, "IsNot", BoolXML(FIsNot));
  return element;
}

pugi::xml_node TzrFiltreGeneral::Sauver(pugi::xml_node aXMLNode) const {
  if (IsIllisible()) return SauverIllisible(aXMLNode);
  return SauverElement(aXMLNode);
}

pugi::xml_node TzrFiltreGeneral::SauverIllisible(pugi::xml_node aXMLNode) const {
  pugi::xml_document fragment;
  fragment.load_string(FElementIllisible.c_str());
  pugi::xml_node element = aXMLNode.append_copy(fragment.document_element());
  if (!FIsConteneurIllisible && FzrGroupeParent) {
    pugi::xml_node parent = element.child("GroupeParent");
    if (!parent) parent = element.prepend_child("GroupeParent");
    parent.text().set(FzrGroupeParent->GetNom().c_str());
  }
  return element;
}

void TzrFiltreGeneral::Charger(pugi::xml_node aXMLNode) { FIsNot = LireBool(Enfant(aXMLNode, "IsNot"), false); }

void TzrFiltreGeneral::AjouterCommentaire(CommentText& aListe) const {
  if (FzrGroupeParent) aListe.Ecrire("GroupeParent", FzrGroupeParent->GetNom());
  aListe.Ecrire("IsNot", BoolCommentaire(FIsNot));
}

std::string TzrFiltreGeneral::Commentaire() const {
  // The comment form would write the defaults of a node that could not be read.
  if (IsIllisible()) RefuserIllisible();
  CommentText liste;
  // The class name leads the text as a bare entry.
  liste.Liste().Add(NomClasse());
  AjouterCommentaire(liste);
  return liste.CommaText();
}

void TzrFiltreGeneral::ChargerViaCommentaire(TzrModele* /*aModeleOwner*/, std::string_view aCommentaire) {
  const CommentText liste = LireCommentaire(aCommentaire);
  const std::string texte = liste.Texte("IsNot");
  const std::optional<bool> valeur = ParseBoolean(texte);
  if (!valeur) throw ExceptionDetail(Msg(strrs_ValeurPasBool, texte));
  FIsNot = *valeur;
}

// ---------------------------------------------------------------------------------------------
// Groups

pugi::xml_node TzrFiltreGroupe::Sauver(pugi::xml_node aXMLNode) const {
  if (IsConteneurIllisible()) {
    // The container as read; whatever was added to the tree since follows inside it.
    pugi::xml_node conteneur = SauverIllisible(aXMLNode);
    for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) FzrFiltreList->GetItem(i)->Sauver(conteneur);
    return conteneur;
  }
  pugi::xml_node conteneur = aXMLNode;
  if (!zrGroupeParent()) conteneur = aXMLNode.append_child(IsGroupeWhere() ? kConteneurWhere : kConteneurHaving);
  pugi::xml_node element;
  if (IsIllisible()) {
    element = SauverIllisible(conteneur);
  } else {
    element = SauverElement(conteneur);
    element.append_attribute("Nom").set_value(GetNom().c_str());
    Ecrire(element, "OperateurLogique", IdentifiantEnum(FOperateurLogique));
  }
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) FzrFiltreList->GetItem(i)->Sauver(conteneur);
  return element;
}

void TzrFiltreGroupe::Charger(pugi::xml_node aXMLNode) {
  TzrFiltreGeneral::Charger(aXMLNode);
  // Older documents hold the name as a child element.
  if (pugi::xml_attribute nom = aXMLNode.attribute("Nom")) {
    TzrComponent::SetNom(nom.value());
  } else {
    TzrComponent::SetNom(Enfant(aXMLNode, "Nom"));
  }
  FOperateurLogique = LireEnum(Enfant(aXMLNode, "OperateurLogique"), FOperateurLogique);
}

void TzrFiltreGroupe::AjouterCommentaire(CommentText& aListe) const {
  TzrFiltreGeneral::AjouterCommentaire(aListe);
  aListe.Ecrire("Nom", GetNom());
  aListe.Ecrire("OperateurLogique", IdentifiantEnum(FOperateurLogique));
}

void TzrFiltreGroupe::ChargerViaCommentaire(TzrModele* aModeleOwner, std::string_view aCommentaire) {
  TzrFiltreGeneral::ChargerViaCommentaire(aModeleOwner, aCommentaire);
  const CommentText liste = LireCommentaire(aCommentaire);
  TzrComponent::SetNom(liste.Texte("Nom"));
  FOperateurLogique = liste.EnumStrict("OperateurLogique", FOperateurLogique);
}

std::string TzrFiltreGroupe::RacineCommentaire() const {
  std::vector<TzrFiltreGeneral*> noeuds;
  GetzrFiltreRecursifList(noeuds, false, true);
  std::vector<std::string> lignes;
  lignes.reserve(noeuds.size());
  for (const TzrFiltreGeneral* noeud : noeuds) lignes.push_back(noeud->Commentaire());
  return JoindreLignes(lignes);
}

// ---------------------------------------------------------------------------------------------
// Conditions

pugi::xml_node TzrFiltre::Sauver(pugi::xml_node aXMLNode) const {
  if (IsIllisible()) return SauverIllisible(aXMLNode);
  pugi::xml_node element = SauverElement(aXMLNode);
  SauverCondition(element);
  return element;
}

void TzrFiltre::SauverCondition(pugi::xml_node aElement) const {
  const TzrTable* table = FzrChamp && FzrChamp->IsChampSource() ? FzrChamp->GetTable() : nullptr;
  Ecrire(aElement, "IsActif", BoolXML(FIsActif));
  Ecrire(aElement, "zrTable", table ? table->Alias() : std::string());
  Ecrire(aElement, "zrChamp", FzrChamp ? FzrChamp->GetNomSQL() : std::string());
  Ecrire(aElement, "Agregation", IdentifiantEnum(FAgregation));
  Ecrire(aElement, "Operateur", IdentifiantEnum(FOperateur));
  Ecrire(aElement, "IsAvecEmpty", BoolXML(IsAvecEmpty));
  Ecrire(aElement, "IsTenirComptePrecedent", BoolXML(IsTenirComptePrecedent));
  Ecrire(aElement, "Valeur1", FValeur1.CommaText());
  if (const auto neutre = Valeur1Neutre(FzrChamp, FAgregation, FValeur1)) Ecrire(aElement, "Valeur1Bis", *neutre);
  Ecrire(aElement, "Valeur2", FValeur2);
  if (const auto neutre = Valeur2Neutre(FzrChamp, FOperateur, FValeur2)) Ecrire(aElement, "Valeur2Bis", *neutre);
  Ecrire(aElement, "Attribut1", FAttribut1.CommaText());
  Ecrire(aElement, "Attribut2", FAttribut2);
  Ecrire(aElement, "ChoixType", IdentifiantEnum(FChoix));
  if (FChoix == cChamp) {
    EcrireChampCompare(aElement, "zrChampDest1", zrChampDest1);
    if (IsOperateurComprisEntre(FOperateur)) EcrireChampCompare(aElement, "zrChampDest2", zrChampDest2);
  }
  Ecrire(aElement, "IsTexteAutomatique", BoolXML(IsTexteAutomatique));
  Ecrire(aElement, "Texte", Texte);
  Ecrire(aElement, "TexteRecherche", TexteRecherche);
  Ecrire(aElement, "IsToujoursAppliqued", BoolCommentaire(FIsToujoursAppliqued));
}

void TzrFiltre::Charger(pugi::xml_node aXMLNode) {
  TzrFiltreGeneral::Charger(aXMLNode);
  ChargerCondition(aXMLNode, dynamic_cast<TzrModele*>(Owner()));
}

void TzrFiltre::ChargerCondition(pugi::xml_node aXMLNode, TzrModele* aModele) {
  FIsActif = LireBool(Enfant(aXMLNode, "IsActif"), true);
  const std::string alias = Enfant(aXMLNode, "zrTable");
  const std::string nomChamp = Enfant(aXMLNode, "zrChamp");
  FzrChamp = nullptr;
  if (alias.empty() && nomChamp.empty()) return;
  FzrChamp = ChampStocke(aModele, alias, nomChamp);

  FAgregation = LireEnum(Enfant(aXMLNode, "Agregation"), aAucune);
  LireValeur1(FValeur1, FzrChamp, Enfant(aXMLNode, "Valeur1Bis"), Enfant(aXMLNode, "Valeur1"));
  if (const auto valeur2 = LireValeur2Neutre(FzrChamp, Enfant(aXMLNode, "Valeur2Bis"))) {
    SetValeur2(*valeur2);
  } else {
    FValeur2 = Enfant(aXMLNode, "Valeur2");
  }
  FAttribut1.SetCommaText(Enfant(aXMLNode, "Attribut1"));
  SetAttribut2(Enfant(aXMLNode, "Attribut2"));
  FOperateur = LireOperateur(Enfant(aXMLNode, "Operateur"), FOperateur);
  IsAvecEmpty = LireBool(Enfant(aXMLNode, "IsAvecEmpty"), false);
  IsTenirComptePrecedent = LireBool(Enfant(aXMLNode, "IsTenirComptePrecedent"), true);
  FChoix = aXMLNode.child("ChoixType") ? LireEnum(Enfant(aXMLNode, "ChoixType"), cValeur) : cValeur;

  zrChampDest1 = nullptr;
  zrChampDest2 = nullptr;
  const auto lireCompare = [&](const char* aNom) -> TzrChamp* {
    pugi::xml_node noeud = aXMLNode.child(aNom);
    if (!noeud) return nullptr;
    // A compared field of a user's filter is bound later, by name.
    if (!aModele && !noeud.attribute("zrTable")) return nullptr;
    return ChampStocke(aModele, noeud.attribute("zrTable").value(), noeud.text().get());
  };
  zrChampDest1 = lireCompare("zrChampDest1");
  zrChampDest2 = lireCompare("zrChampDest2");

  IsTexteAutomatique = LireBool(Enfant(aXMLNode, "IsTexteAutomatique"), true);
  Texte = Enfant(aXMLNode, "Texte");
  TexteRecherche = Enfant(aXMLNode, "TexteRecherche");
  FIsToujoursAppliqued = LireBool(Enfant(aXMLNode, "IsToujoursAppliqued"), true);
}

void TzrFiltre::AjouterCommentaire(CommentText& aListe) const {
  TzrFiltreGeneral::AjouterCommentaire(aListe);
  aListe.Ecrire("IsActif", BoolCommentaire(GetIsActif()));
  aListe.Ecrire("zrChamp", FzrChamp ? FzrChamp->GetNomSQL() : std::string());
  aListe.Ecrire("Agregation", IdentifiantEnum(FAgregation));
  aListe.Ecrire("Operateur", IdentifiantEnum(FOperateur));
  aListe.Ecrire("IsAvecEmpty", BoolCommentaire(IsAvecEmpty));
  aListe.Ecrire("IsTenirComptePrecedent", BoolCommentaire(IsTenirComptePrecedent));
  if (FChoix == cValeur || FChoix == cListe || FChoix == cInvite) {
    aListe.Ecrire("Valeur1", FValeur1.CommaText());
    if (const auto neutre = Valeur1Neutre(FzrChamp, FAgregation, FValeur1)) aListe.Ecrire("Valeur1Bis", *neutre);
    aListe.Ecrire("Valeur2", FValeur2);
    if (const auto neutre = Valeur2Neutre(FzrChamp, FOperateur, FValeur2)) aListe.Ecrire("Valeur2Bis", *neutre);
  }
  if (FChoix == cAttribut) {
    aListe.Ecrire("Attribut1", FAttribut1.CommaText());
    aListe.Ecrire("Attribut2", FAttribut2);
  }
  aListe.Ecrire("ChoixType", IdentifiantEnum(FChoix));
  if (FChoix == cChamp) {
    aListe.Ecrire("zrChampDest1", zrChampDest1 ? zrChampDest1->GetNomSQL() : std::string());
    if (IsOperateurComprisEntre(FOperateur)) {
      aListe.Ecrire("zrChampDest2", zrChampDest2 ? zrChampDest2->GetNomSQL() : std::string());
    }
  }
  if (!IsTexteAutomatique) {
    aListe.Ecrire("IsTexteAutomatique", "0");
    aListe.Ecrire("Texte", Texte);
  }
  aListe.Ecrire("TexteRecherche", TexteRecherche);
  if (!FIsToujoursAppliqued) aListe.Ecrire(kCleToujoursAppliqued, "0");
}

void TzrFiltre::ChargerViaCommentaire(TzrModele* aModeleOwner, std::string_view aCommentaire) {
  TzrFiltreGeneral::ChargerViaCommentaire(aModeleOwner, aCommentaire);
  const CommentText liste = LireCommentaire(aCommentaire);
  SetIsActif(liste.Booleen("IsActif", true));
  FOperateur = LireOperateur(liste.Texte("Operateur"), FOperateur);
  IsAvecEmpty = liste.Booleen("IsAvecEmpty", false);
  IsTenirComptePrecedent = liste.Booleen("IsTenirComptePrecedent", true);
  LireValeur1(FValeur1, FzrChamp, liste.Texte("Valeur1Bis"), liste.Texte("Valeur1"));
  if (const auto valeur2 = LireValeur2Neutre(FzrChamp, liste.Texte("Valeur2Bis"))) {
    SetValeur2(*valeur2);
  } else {
    FValeur2 = liste.Texte("Valeur2");
  }
  if (const std::string texte = liste.Texte("Attribut1"); !texte.empty()) FAttribut1.SetCommaText(texte);
  if (const std::string texte = liste.Texte("Attribut2"); !texte.empty()) SetAttribut2(texte);
  FChoix = liste.EnumStrict("ChoixType", cValeur);
  zrChampDest1 = nullptr;
  zrChampDest2 = nullptr;
  const auto lireCompare = [&](std::string_view aCle) -> TzrChamp* {
    const std::string nom = liste.Texte(aCle);
    if (nom.empty()) return nullptr;
    if (!aModeleOwner) throw ExceptionDetail(Msg(strrs_ChampFiltreIntrouvable, nom));
    TzrChamp* champ = aModeleOwner->zrChampBIList().GetByNomSQL(nom, true, false);
    if (!champ) throw ExceptionDetail(Msg(strrs_ChpIntrouvableDansModele, nom, aModeleOwner->NomArbre()));
    return champ;
  };
  zrChampDest1 = lireCompare("zrChampDest1");
  zrChampDest2 = lireCompare("zrChampDest2");
  IsTexteAutomatique = liste.Booleen("IsTexteAutomatique", true);
  Texte = liste.Texte("Texte");
  TexteRecherche = liste.Texte("TexteRecherche");
  FIsToujoursAppliqued = liste.Booleen(kCleToujoursAppliqued, true);
}

// ---------------------------------------------------------------------------------------------
// Whole trees

void TzrFiltreList::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node conteneur = aXMLNode.append_child(kConteneurWhere);
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Sauver(conteneur);
}

namespace {

// Builds a tree from nodes read one after the other, each naming its parent group among the
// groups read before it.
class ConstructeurArbre {
 public:
  explicit ConstructeurArbre(const TGererErreurChargement& aGererErreur) : FGererErreur(aGererErreur) {}
  ~ConstructeurArbre() {
    if (FRacine) LibererSansMarque(FRacine);
  }

  // Takes the node over: it joins the tree, or is reported and freed.
  void Placer(std::unique_ptr<TzrFiltreGeneral> aNoeud, const std::string& aNomParent) {
    if (!FRacine) {
      auto* racine = dynamic_cast<TzrFiltreGroupe*>(aNoeud.get());
      if (!racine) throw EArchitectureFiltreError(Msg(strrs_ErrFiltreGroupeParentNonDefini));
      aNoeud.release();
      FRacine = racine;
      FGroupes.push_back(racine);
      return;
    }
    // The parent is looked up before the node itself is known, so a group can never be its
    // own ancestor.
    TzrFiltreGroupe* parent = nullptr;
    for (TzrFiltreGroupe* groupe : FGroupes) {
      if (!aNomParent.empty() && groupe->GetNom() == aNomParent) {
        parent = groupe;
        break;
      }
    }
    if (!parent) {
      const std::string message =
          aNomParent.empty() ? Msg(strrs_ErrFiltreGroupeParentNonDefini) : Msg(strrs_FiltreIntrouvable, aNomParent);
      Signaler(FGererErreur, aNoeud.get(), message);
      return;  // the node is freed with its unique_ptr
    }
    TzrFiltreGeneral* noeud = aNoeud.release();
    parent->AjouterEnfant(noeud);
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(noeud)) FGroupes.push_back(groupe);
  }

  TzrFiltreGroupe* Terminer(TzrComponent* aOwner) {
    TzrFiltreGroupe* racine = FRacine ? FRacine : new TzrFiltreGroupe(aOwner, nullptr, std::string(kNomRacineFiltre));
    FRacine = nullptr;
    racine->MAJ(true);
    return racine;
  }

 private:
  const TGererErreurChargement& FGererErreur;
  TzrFiltreGroupe* FRacine = nullptr;
  std::vector<TzrFiltreGroupe*> FGroupes;
};

}  // namespace

namespace {

// The node that stands for an element that did not read: of the element's own class when it is
// known, else a group when the element names itself as groups do (its children name it as their
// parent), else a condition.
std::unique_ptr<TzrFiltreGeneral> NoeudIllisible(TzrComponent* aOwner, pugi::xml_node aElement,
                                                 const std::string& aErreur) {
  const std::string_view nomClasse = aElement.name();
  std::unique_ptr<TzrFiltreGeneral> noeud;
  if (nomClasse == "TzrFiltreUtilisateur") {
    noeud = std::make_unique<TzrFiltreUtilisateur>(aOwner);
  } else if (nomClasse == "TzrFiltreGroupe" || (nomClasse != "TzrFiltre" && aElement.attribute("Nom"))) {
    auto groupe = std::make_unique<TzrFiltreGroupe>(aOwner);
    const pugi::xml_attribute nom = aElement.attribute("Nom");
    groupe->TzrComponent::SetNom(nom ? std::string(nom.value()) : Enfant(aElement, "Nom"));
    noeud = std::move(groupe);
  } else {
    noeud = std::make_unique<TzrFiltre>(aOwner);
  }
  std::ostringstream texte;
  aElement.print(texte, "", pugi::format_raw);
  noeud->MarquerIllisible(texte.str(), aErreur);
  return noeud;
}

}  // namespace

TzrFiltreGroupe* TzrFiltreList::ClassCharger(TzrComponent* aOwner, pugi::xml_node aXMLNode,
                                             const TGererErreurChargement& aGererErreur) {
  ConstructeurArbre arbre(aGererErreur);
  for (pugi::xml_node element = aXMLNode.first_child(); element; element = element.next_sibling()) {
    if (element.type() != pugi::node_element) continue;
    const std::string nomClasse = element.name();
    std::unique_ptr<TzrFiltreGeneral> noeud;
    try {
      if (nomClasse == "TzrFiltre") {
        noeud = std::make_unique<TzrFiltre>(aOwner);
        noeud->Charger(element);
      } else if (nomClasse == "TzrFiltreGroupe") {
        noeud = std::make_unique<TzrFiltreGroupe>(aOwner);
        noeud->Charger(element);
      } else if (nomClasse == "TzrFiltreUtilisateur") {
        auto filtre = std::make_unique<TzrFiltreUtilisateur>(aOwner);
        // A filter whose field cannot be bound stays, unbound: queries on its model then refuse
        // to run instead of showing the rows it was meant to hide.
        filtre->ChargerAvecErreurs(element, aGererErreur);
        noeud = std::move(filtre);
      } else {
        throw ExceptionDetail(Msg(strrs_FiltreIntrouvable, nomClasse));
      }
    } catch (const std::exception& erreur) {
      // Dropping the node would widen the tree (a condition gone from an AND group lets more
      // rows through); it stays, unreadable, so that the tree is saved whole and does not run.
      noeud = NoeudIllisible(aOwner, element, erreur.what());
      Signaler(aGererErreur, noeud.get(), Msg(strrs_FiltreIllisible, erreur.what()));
    }
    arbre.Placer(std::move(noeud), Enfant(element, "GroupeParent"));
  }
  return arbre.Terminer(aOwner);
}

TzrFiltreGroupe* TzrFiltreList::ClassChargerCommentaire(TzrComponent* aOwner, TzrModele* aModeleOwner,
                                                        std::string_view aTexte,
                                                        const TGererErreurChargement& aGererErreur) {
  ConstructeurArbre arbre(aGererErreur);
  for (const std::string& ligne : SeparerLignes(aTexte)) {
    const CommentText liste = LireCommentaire(ligne);
    const std::string nomClasse = liste.Liste().Empty() ? std::string() : liste.Liste()[0];
    std::unique_ptr<TzrFiltreGeneral> noeud;
    if (nomClasse == "TzrFiltreGroupe") {
      noeud = std::make_unique<TzrFiltreGroupe>(aOwner);
    } else if (nomClasse == "TzrFiltre") {
      auto filtre = std::make_unique<TzrFiltre>(aOwner);
      // The caller's part: the field and the aggregation come before the rest.
      if (const std::string nom = liste.Texte("zrChamp"); !nom.empty()) {
        TzrChamp* champ = aModeleOwner ? aModeleOwner->zrChampBIList().GetByNomSQL(nom, true, false) : nullptr;
        if (!champ) throw ExceptionDetail(Msg(strrs_ChampFiltreIntrouvable, nom));
        filtre->ChangerChampSansModifierModele(champ);
      }
      filtre->SetAgregation(liste.EnumStrict("Agregation", aAucune));
      noeud = std::move(filtre);
    } else {
      throw ExceptionDetail(Msg(strrs_FiltreIntrouvable, nomClasse));
    }
    noeud->ChargerViaCommentaire(aModeleOwner, ligne);
    arbre.Placer(std::move(noeud), liste.Texte("GroupeParent"));
  }
  return arbre.Terminer(aOwner);
}

}  // namespace vantelo
