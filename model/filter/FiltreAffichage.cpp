/*
 * Turns a filter tree into condition texts and tree-view nodes, moves nodes inside it, and
 * rewrites or merges its groups. MAJtvFiltre drives the display: it empties the view, calls
 * InsererDsHTV on its children, and that call takes each node's text from GetTexteAfficher and
 * descends into subgroups. The child list of a group is the state shared by display and moves, and
 * it holds display-only TzrFiltreAffiche separators beside the real conditions and groups. Code
 * that reasons by position therefore takes the separators out first and puts them back afterwards.
 * The minimum and maximum of two value texts are a separate service built on one typed comparison.
 */
#include "model/filter/FiltreAffichage.h"

#include <stdexcept>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/objects/Champ.h"
#include "model/objects/Table.h"

namespace vantelo {

namespace {

constexpr std::string_view kPrefixeNomGroupe = "GroupeN";

// Only '<' is replaced, so a text that already holds entities is not escaped a second time.
// Plain-text callers get the text back unchanged.
std::string EchapperHTML(std::string_view aTexte, bool aIsInclureHTML) {
  if (!aIsInclureHTML) return std::string(aTexte);
  std::string resultat;
  for (char c : aTexte) {
    if (c == '<') {
      resultat += "&lt;";
    } else {
      resultat += c;
    }
  }
  return resultat;
}

// A field as conditions show it: "alias.label" for a table column, its label otherwise.
std::string LibelleChamp(const TzrChamp& aChamp, const TzrLangue* aLangue) {
  const TzrTable* table = aChamp.IsChampSource() ? aChamp.GetTable() : nullptr;
  return table ? table->Alias() + "." + aChamp.GetLibelle(aLangue) : aChamp.GetLibelle(aLangue);
}

// The symbols containing '<' need an HTML form because the result is appended to the markup
// without passing through EchapperHTML. Each text carries its own surrounding spaces, so callers
// add none.
std::string TexteOperateurAffiche(TFiltreOperateurType aOperateur, bool aIsInclureHTML) {
  switch (aOperateur) {
    case opEgal: return " = ";
    case opDifferentDe: return aIsInclureHTML ? " &lt;> " : " <> ";
    case opSuperieur: return " > ";
    case opSuperieurEgal: return " >= ";
    case opInferieur: return aIsInclureHTML ? " &lt; " : " < ";
    case opInferieurEgal: return aIsInclureHTML ? " &lt;= " : " <= ";
    default: return " " + TexteOperateur(aOperateur) + " ";
  }
}

// -1, 0 or 1 as aValeur1 is below, equal to or above aValeur2 for the type.
int ComparerTypes(const std::string& aValeur1, const std::string& aValeur2, TChampType aTypeChamp) {
  const auto ordre = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
  const FormatSettings& format = *FormatMachine();
  switch (aTypeChamp) {
    case ftzrTexte:
    case ftzrBooleen: return ordre(aValeur1, aValeur2);
    case ftzrNumerique: return ordre(StrToFloat(aValeur1, format), StrToFloat(aValeur2, format));
    case ftzrDateTime: return ordre(StrToDateTime(aValeur1, format), StrToDateTime(aValeur2, format));
    case ftzrDate: return ordre(StrToDate(aValeur1, format), StrToDate(aValeur2, format));
    case ftzrTime: return ordre(StrToTime(aValeur1, format), StrToTime(aValeur2, format));
  }
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Display texts

std::string TzrFiltre::GetTexteAfficher(const TzrLangue* aLangue, const std::string& aTexteComplementaire,
                                        bool aIsInclureHTML) const {
  if (IsIllisible()) return aTexteComplementaire + " " + EchapperHTML(Msg(strrs_FiltreIllisible, ErreurChargement()), aIsInclureHTML);
  std::string texte = aTexteComplementaire;
  texte += IsNot() ? Msg(strrs_Non) + "  " : " ";
  // This parenthesis is closed by the IS NULL part added at the end, giving the shape "(field =
  // value OR field IS NULL)". Both places must test the same flag.
  if (IsAvecEmpty) texte += "(";

  std::string lien;
  if (IsProduitData() && aIsInclureHTML) {
    const bool isToujours = GetIsToujoursAppliqued();
    // The picture depends on two things: 5 or 6 without a complementary text, 19 or 20 with one,
    // the higher of each pair meaning always applied.
    const int image = aTexteComplementaire.empty() ? (isToujours ? 6 : 5) : (isToujours ? 20 : 19);
    lien = "<a href=\"IsToujoursAppliqued\"><IMG src=\"idx:" + std::to_string(image) + "\"></a>";
  }
  // A hand-written condition shows its own text in HTML instead of one generated from field,
  // operator and values.
  if (!IsTexteAutomatique && aIsInclureHTML) return lien + texte + EchapperHTML(Texte, true);

  std::string texteChamp;
  if (FzrChamp) {
    const std::string libelle = FzrChamp->IsChampSource() && FzrChamp->GetTable()
                                    ? LibelleChamp(*FzrChamp, aLangue) + " "
                                    : LibelleChamp(*FzrChamp, aLangue);
    // Kept in its own variable because the field text is needed twice: before the operator and
    // again in front of IS NULL. The aggregation is thus the same in both places.
    texteChamp = TzrChamp::ClassAjouterAgregation(libelle, GetAgregation(), FzrChamp->IsFormuleSQLCalculed());
  }
  texte = lien + texte + texteChamp;
  texte += TexteOperateurAffiche(FOperateur, aIsInclureHTML);

  // Only the between operators have a second operand. For the others FValeur2, FAttribut2 and
  // zrChampDest2 are ignored here even when filled.
  const bool isEntre = IsOperateurComprisEntre(FOperateur);
  if (FChoix == cValeur) {
    texte += EchapperHTML(FValeur1.CommaText(), aIsInclureHTML);
    if (isEntre) texte += " " + Msg(strrs_Et) + " " + EchapperHTML(FValeur2, aIsInclureHTML);
  } else if (FChoix == cAttribut) {
    texte += "{att=" + EchapperHTML(FAttribut1.CommaText(), aIsInclureHTML) + "}";
    if (isEntre) texte += " Et {att=" + EchapperHTML(FAttribut2, aIsInclureHTML) + "}";
  } else {
    if (zrChampDest1) texte += LibelleChamp(*zrChampDest1, aLangue);
    if (isEntre && zrChampDest2) texte += " Et " + LibelleChamp(*zrChampDest2, aLangue);
  }
  if (IsAvecEmpty) texte += " OR " + texteChamp + " IS NULL) ";
  return SupprimerRetourLigne(texte);
}

// Gives only the negation or blank padding, never the children: InsererDsHTV shows those as nodes
// below this one.
std::string TzrFiltreGroupe::GetTexteAfficher(const TzrLangue* /*aLangue*/, const std::string& /*aTexteComplementaire*/,
                                              bool aIsInclureHTML) const {
  if (IsIllisible()) return "  " + EchapperHTML(Msg(strrs_FiltreIllisible, ErreurChargement()), aIsInclureHTML);
  return IsNot() ? Msg(strrs_Non) + "  " : "  ";
}

// The word shown is read from the parent group's operator on each call, so a separator stores no
// operator of its own and cannot be shown outside a group.
std::string TzrFiltreAffiche::GetTexteAfficher(const TzrLangue* /*aLangue*/,
                                               const std::string& /*aTexteComplementaire*/,
                                               bool /*aIsInclureHTML*/) const {
  const TzrFiltreGroupe* parent = zrGroupeParent();
  if (!parent) throw ExceptionDetail(Msg(strrs_GroupeParentOpeIntrouvable));
  return parent->OperateurLogique() == opEt ? Msg(strrs_Et) : Msg(strrs_Ou);
}

// ---------------------------------------------------------------------------------------------
// Filling the tree view

void TzrFiltre::InsererDsHTV(TreeNode* aNoeudParent, TreeView& ahtv, bool /*aIsLangueActive*/,
                             const TzrLangue* aLangue) {
  TreeNode* noeud = ahtv.AddChild(aNoeudParent, GetTexteAfficher(aLangue, {}, true), this);
  noeud->SetCheck(GetIsActif() ? CheckState::Checked : CheckState::Unchecked);
}

void TzrFiltreGroupe::InsererDsHTV(TreeNode* aNoeudParent, TreeView& ahtv, bool aIsLangueActive,
                                   const TzrLangue* aLangue) {
  TreeNode* noeud = ahtv.AddChild(aNoeudParent, ImageTag(0) + GetTexteAfficher(aLangue, {}, true), this);
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    FzrFiltreList->GetItem(i)->InsererDsHTV(noeud, ahtv, aIsLangueActive, aLangue);
  }
}

void TzrFiltreAffiche::InsererDsHTV(TreeNode* aNoeudParent, TreeView& ahtv, bool /*aIsLangueActive*/,
                                    const TzrLangue* aLangue) {
  ahtv.AddChild(aNoeudParent, GetTexteAfficher(aLangue, {}, true), this);
}

// Rebuilds the view from this group's children. The group itself gets no node: its children are
// inserted at the top level.
void TzrFiltreGroupe::MAJtvFiltre(TreeView& atv, FilterTabSheet* aTabSheet, bool aIsLangueActive,
                                  const TzrLangue* aLangue) {
  atv.BeginUpdate();
  try {
    // Must be read before the view is cleared. The selection is remembered as the component, not
    // the node, because the nodes are destroyed and recreated; if the component is no longer in
    // the tree, nothing is reselected.
    const TzrComponent* selectionne = atv.Selected() ? atv.Selected()->Data : nullptr;
    atv.ClearSelection();
    atv.Clear();
    for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
      FzrFiltreList->GetItem(i)->InsererDsHTV(nullptr, atv, aIsLangueActive, aLangue);
    }
    atv.FullExpand();
    if (selectionne) {
      if (TreeNode* noeud = atv.FindByData(selectionne)) {
        atv.Select(noeud);
        noeud->MakeVisible();
      }
    }
  } catch (...) {
    // Balances BeginUpdate on the failure path too. The exception then leaves the method before
    // the tab's caption and tag are touched.
    atv.EndUpdate();
    throw;
  }
  atv.EndUpdate();

  if (!aTabSheet) return;
  std::vector<TzrFiltreGeneral*> actifs;
  GetzrFiltreRecursifList(actifs, true, false);
  const std::size_t nombre = actifs.size();
  // The previous counter is cut off before the new one is added, otherwise counters would pile up:
  // "Filtres (3)" becomes "Filtres", then "Filtres (2)", or stays "Filtres" when the count is
  // zero. Everything from the first " (" onwards counts as the old counter.
  std::string base = aTabSheet->Caption;
  if (const std::size_t position = base.find(" (");
      base.find('(') != std::string::npos && position != std::string::npos) {
    base.resize(position);
  }
  aTabSheet->Caption = nombre > 0 ? base + " (" + std::to_string(nombre) + ")" : base;
  aTabSheet->Tag = static_cast<std::intptr_t>(nombre);
}

// ---------------------------------------------------------------------------------------------
// Moves

void TzrFiltreGeneral::FlecheHaut() {
  TzrFiltreGroupe& parent = ParentRequis();
  // A separator is rebuilt by the move itself: moving it means nothing.
  if (dynamic_cast<TzrFiltreAffiche*>(this)) return;
  // Without the separators, the neighbouring index is a real sibling. In A, separator, B, the node
  // B would otherwise only swap with the separator; once it is removed, B goes from index 1 to 0.
  parent.LibererFiltreAffiche();
  const int index = parent.zrFiltreList()->IndexOf(this);
  if (index <= 0) throw std::out_of_range("List index out of bounds (" + std::to_string(index - 1) + ")");
  parent.zrFiltreList()->Move(static_cast<std::size_t>(index), static_cast<std::size_t>(index - 1));
  parent.RemettreFiltreAffiche();
}

void TzrFiltreGeneral::FlecheBas() {
  TzrFiltreGroupe& parent = ParentRequis();
  if (dynamic_cast<TzrFiltreAffiche*>(this)) return;
  parent.LibererFiltreAffiche();
  const int index = parent.zrFiltreList()->IndexOf(this);
  // The last child has nowhere to go: with two children, index 1 gives 2 >= 2 and throws, while
  // index 0 moves to 1.
  if (index < 0 || static_cast<std::size_t>(index) + 1 >= parent.zrFiltreList()->Count()) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index + 1) + ")");
  }
  parent.zrFiltreList()->Move(static_cast<std::size_t>(index), static_cast<std::size_t>(index + 1));
  parent.RemettreFiltreAffiche();
}

// Takes the node out of its group and places it in the grandparent, so it needs two levels above
// it. On a separator, the move applies to the two nodes around it.
void TzrFiltreGeneral::FlecheGauche() {
  TzrFiltreGroupe& parent = ParentRequis();
  TzrFiltreGroupe& grandParent = parent.ParentRequis();
  if (dynamic_cast<TzrFiltreAffiche*>(this)) {
    // Read before the preceding node moves, because that move changes the list in which the
    // neighbours are found.
    TzrFiltreGeneral* suivant = Suivant();
    if (TzrFiltreGeneral* precedent = Precedent()) precedent->FlecheGauche();
    if (suivant) suivant->FlecheGauche();
    return;
  }
  parent.RetirerEnfant(this);
  const int index = grandParent.zrFiltreList()->IndexOf(&parent);
  // The node lands just after the group it left: a group at index 2 puts it at 3.
  grandParent.InsererEnfant(static_cast<std::size_t>(index + 1), this);
}

// Wraps the node in a new group at the same place. On a separator, both neighbours and the
// separator end up together in one new group; if either neighbour is missing, nothing happens.
void TzrFiltreGeneral::FlecheDroite() {
  TzrFiltreGroupe& parent = ParentRequis();
  if (dynamic_cast<TzrFiltreAffiche*>(this)) {
    TzrFiltreGeneral* precedent = Precedent();
    TzrFiltreGeneral* suivant = Suivant();
    if (!precedent || !suivant) return;
    precedent->FlecheDroite();
    // The preceding node has just wrapped itself, so its parent is now the new group, while parent
    // still refers to the old one.
    TzrFiltreGroupe* groupe = precedent->zrGroupeParent();
    parent.RetirerEnfant(this);
    parent.RetirerEnfant(suivant);
    groupe->AjouterEnfant(this);
    groupe->AjouterEnfant(suivant);
    return;
  }
  // The name is requested from the root because names are searched from the called group
  // downwards; asking a lower group would miss names used elsewhere.
  auto* groupe = new TzrFiltreGroupe(Owner(), &parent, GetRacine()->NouveauNomGroupe());
  groupe->SetOperateurLogique(parent.OperateurLogique());
  const int index = parent.zrFiltreList()->IndexOf(this);
  // The group is inserted before the node is removed, so the index just read is still valid and
  // the group takes the node's place.
  parent.InsererEnfant(static_cast<std::size_t>(index), groupe);
  parent.RetirerEnfant(this);
  groupe->AjouterEnfant(this);
}

void TzrFiltreGeneral::FlecheHautDroite() {
  TzrFiltreGroupe& parent = ParentRequis();
  if (dynamic_cast<TzrFiltreAffiche*>(this)) return;
  parent.LibererFiltreAffiche();
  // Looked up after the separators are gone; otherwise the neighbour found would be a separator
  // and not a group.
  TzrFiltreGeneral* precedent = Precedent();
  if (!precedent) throw EArchitectureFiltreError(Msg(strrs_ErrFiltreAucunPrecedent));
  auto* groupe = dynamic_cast<TzrFiltreGroupe*>(precedent);
  if (!groupe) throw EArchitectureFiltreError(Msg(strrs_ErrFiltrePrecedentNonGroupe));
  parent.RetirerEnfant(this);
  // Added at the end, which keeps the reading order: G(A, B), X becomes G(A, B, X).
  groupe->AjouterEnfant(this);
  parent.MAJ(true);
}

void TzrFiltreGeneral::FlecheBasDroite() {
  TzrFiltreGroupe& parent = ParentRequis();
  if (dynamic_cast<TzrFiltreAffiche*>(this)) return;
  parent.LibererFiltreAffiche();
  TzrFiltreGeneral* suivant = Suivant();
  if (!suivant) throw EArchitectureFiltreError(Msg(strrs_ErrFiltreAucunSuivant));
  auto* groupe = dynamic_cast<TzrFiltreGroupe*>(suivant);
  if (!groupe) throw EArchitectureFiltreError(Msg(strrs_ErrFiltreSuivantNonGroupe));
  parent.RetirerEnfant(this);
  // Inserted at the front, which keeps the reading order: X, G(A, B) becomes G(X, A, B).
  groupe->InsererEnfant(0, this);
  parent.MAJ(true);
}

// ---------------------------------------------------------------------------------------------
// Transformations

void TzrFiltreGroupe::IntervertirIsNot() {
  if (IsNot()) {
    SetIsNot(false);
    SetOperateurLogique(FOperateurLogique == opEt ? opOu : opEt);
    for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
      TzrFiltreGeneral* enfant = FzrFiltreList->GetItem(i);
      enfant->SetIsNot(!enfant->IsNot());
    }
  }
  // Runs after the children were flipped, since a subgroup may have just received the negation it
  // must pass on. It also runs when this group was not negated, to reach negated groups deeper
  // down.
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(FzrFiltreList->GetItem(i))) groupe->IntervertirIsNot();
  }
}

// Searches this group and the groups below it, not its parents or siblings. Conditions are
// skipped: only group names count.
bool TzrFiltreGroupe::IsNomDejaPris(std::string_view aNom) const {
  if (GetNom() == aNom) return true;
  for (std::size_t i = 0; i < FzrFiltreList->Count(); ++i) {
    if (auto* groupe = dynamic_cast<const TzrFiltreGroupe*>(FzrFiltreList->GetItem(i));
        groupe && groupe->IsNomDejaPris(aNom)) {
      return true;
    }
  }
  return false;
}

// Takes the lowest free number: with GroupeN0 and GroupeN2 in use it returns GroupeN1. The name is
// not reserved, so two calls without inserting or naming a group in between return the same one.
std::string TzrFiltreGroupe::NouveauNomGroupe() const {
  for (int numero = 0;; ++numero) {
    std::string nom = std::string(kPrefixeNomGroupe) + std::to_string(numero);
    if (!IsNomDejaPris(nom)) return nom;
  }
}

// Puts this group and a copy of aGroupe under a new root, leaving aGroupe itself unchanged.
// Callers must continue from the returned root, as this group is now one of its children.
TzrFiltreGroupe* TzrFiltreGroupe::Fusionner(TzrComponent* aOwner, const TzrFiltreGroupe& aGroupe) {
  auto* racine = new TzrFiltreGroupe(aOwner, nullptr, std::string(kNomRacineFiltre));
  racine->AjouterEnfant(this);
  racine->AjouterEnfant(aGroupe.Clone(aOwner));
  // Done once both trees are attached, so that the search from the new root sees the names of both
  // and the one chosen clashes with none of them.
  SetNom(racine->NouveauNomGroupe());
  return racine;
}

// ---------------------------------------------------------------------------------------------

std::string ValeurMinimum(const std::string& aValeur1, const std::string& aValeur2, TChampType aTypeChamp) {
  return ComparerTypes(aValeur1, aValeur2, aTypeChamp) > 0 ? aValeur2 : aValeur1;
}

std::string ValeurMaximum(const std::string& aValeur1, const std::string& aValeur2, TChampType aTypeChamp) {
  // The tie rule mirrors that of ValeurMinimum, so the two calls together return both texts: for
  // "01" and "1" as numbers, the minimum is "01" and the maximum "1".
  return ComparerTypes(aValeur1, aValeur2, aTypeChamp) > 0 ? aValeur1 : aValeur2;
}

}  // namespace vantelo
