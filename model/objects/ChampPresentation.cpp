// What the editors show of fields: hints, images, display words, group paths and field trees.

#include <unordered_set>
#include <vector>

#include "core/Messages.h"
#include "core/TreeModel.h"
#include "model/objects/ArbreChamps.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"

namespace vantelo {

namespace {

// Hint lines are separated by a lone carriage return.
constexpr char kSautLigneHint = '\r';

// The number of field types: the image offsets of BI fields step by it.
constexpr int kNombreTypesChamp = 6;

// Label and value are joined here so that the lines of a hint share one layout.
std::string Ligne(TMessageKey aLibelle, const std::string& aValeur) { return Msg(aLibelle) + " : " + aValeur; }

const std::string& OuiNon(bool aValeur) { return Msg(aValeur ? strrs_Oui : strrs_Non); }

// Pairs an aggregation with the message that names it. The table is searched in both directions,
// so a new aggregation needs a row there to be displayed and to be read back.
struct MotAgregation {
  TAgregationType agregation;
  TMessageKey cle;
};
constexpr MotAgregation kMotsAgregation[] = {
    {aAucune, strrs_Aucune},
    {aSomme, strrs_Somme},
    {aMoyenne, strrs_Moyenne},
    {aNombreDe, strrs_NombreDe},
    {aNombreDeSansDoublon, strrs_NombreDeSsDoublon},
    {aMaximum, strrs_Maximum},
    {aMinimum, strrs_Minimum},
};

// The fields of a list in order, for a tree fill.
std::vector<TzrChamp*> ChampsDe(const TzrChampBIList& aListe) {
  std::vector<TzrChamp*> champs;
  champs.reserve(aListe.Count());
  for (std::size_t i = 0; i < aListe.Count(); ++i) champs.push_back(aListe.GetItem(i));
  return champs;
}

}  // namespace

// ---- Source field ------------------------------------------------------------------------------

std::string TzrChamp::ClassConvertirChampTypeToTexte(TChampType aTypeChamp) {
  switch (aTypeChamp) {
    case ftzrTexte: return Msg(strrs_Texte);
    case ftzrBooleen: return Msg(strrs_Booleen);
    case ftzrNumerique: return Msg(strrs_Numerique);
    case ftzrDateTime: return Msg(strrs_DateHeure);
    case ftzrDate: return Msg(strrs_Date);
    case ftzrTime: return Msg(strrs_Heure);
  }
  return {};
}

// Only text fields show their length: a text of 30 reads as the type's word followed by "(30)".
// The database description gets a line only when there is one.
std::string TzrChamp::GetHintProp() const {
  std::string type = ClassConvertirChampTypeToTexte(FTypeChamp);
  if (FTypeChamp == ftzrTexte) type += "(" + std::to_string(GetTaille()) + ")";
  std::string hint = Ligne(strrs_Nom, GetNom()) + kSautLigneHint + Ligne(strrs_TypeChamp, type);
  if (!FDescriptionBDD.empty()) hint += kSautLigneHint + Ligne(strrs_DescriptionAS400, FDescriptionBDD);
  return hint;
}

// ---- BI field ----------------------------------------------------------------------------------

std::string TzrChampBI::ClassConvertirAgregationToTexte(TAgregationType aAgregation) {
  for (const MotAgregation& mot : kMotsAgregation)
    if (mot.agregation == aAgregation) return Msg(mot.cle);
  return {};
}

// The text must equal a message exactly. One that matches none gives aAucune, so the caller cannot
// tell an unknown word from no aggregation.
TAgregationType TzrChampBI::ClassConvertirTexteToAgregation(std::string_view aAgregation) {
  for (const MotAgregation& mot : kMotsAgregation)
    if (Msg(mot.cle) == aAgregation) return mot.agregation;
  return aAucune;
}

std::string TzrChampBI::ClassConvertirQualificationToTexte(TQualificationType aQualif) {
  return Msg(aQualif == qIndicateur ? strrs_Indicateur : strrs_DimensionAnalyse);
}

// Offsets are added to the type's rank plus one, so the order of the TChampType values and of the
// images must stay in step. With six types, an indicator adds 6, an index 12 and an aggregation
// 24: rank 2 as an aggregated indicator, neither indexed nor primary key, gives 3 + 6 + 24 = 33.
int TzrChampBI::ImageIndex() const {
  // Tested before visibility, so a hidden group still gets the group image while a hidden field
  // gets -1.
  if (FIsGroupe) return 0;
  if (!GetIsVisible()) return -1;
  int image = static_cast<int>(TypeChamp()) + 1;
  if (FQualification == qIndicateur) image += kNombreTypesChamp;
  if (GetIsIndex()) image += 2 * kNombreTypesChamp;
  if (FAgregation != aAucune) image += 4 * kNombreTypesChamp;
  if (GetIsClePrimaire()) image += 49;
  return image;
}

// A group shows its name and SQL name only. A field starts from the source field's hint and
// appends its own lines, so the order of the calls is the order on screen.
std::string TzrChampBI::GetHintProp() const {
  if (FIsGroupe) return Ligne(strrs_Nom, GetNom()) + kSautLigneHint + Ligne(strrs_NomSQL, GetNomSQL());

  std::string hint = TzrChamp::GetHintProp();
  const auto ajouter = [&hint](const std::string& aLigne) { hint += kSautLigneHint + aLigne; };
  ajouter(Ligne(strrs_Qualification, ClassConvertirQualificationToTexte(FQualification)));
  if (!FDescription.empty()) ajouter(Ligne(strrs_Description, FDescription));
  if (FTri == tCroissant || FTri == tDecroissant)
    ajouter(Ligne(strrs_Tri, Msg(FTri == tCroissant ? strrs_Croissant : strrs_Decroissant)));
  if (FAgregation != aAucune) ajouter(Ligne(strrs_Agregation, ClassConvertirAgregationToTexte(FAgregation)));
  ajouter(Ligne(strrs_Index, OuiNon(GetIsIndex())));
  ajouter("Clé primaire : " + OuiNon(GetIsClePrimaire()));
  ajouter(Ligne(strrs_Visible, OuiNon(IsVisible())));
  ajouter(Ligne(strrs_NomSQL, GetNomSQL()));
  ajouter(Ligne(strrs_MasqueAffichage, FzrMasque ? FzrMasque->GetMasqueAfficher() : std::string()));
  return hint;
}

// Joins the enclosing groups with "/", outermost first. For a group B inside A, a field of B gives
// "A/B"; B itself gives "A" when aIsPremiereRecursion is true and "A/B" when it is false. Outside
// any group the result is empty.
std::string TzrChampBI::Arborescence(bool aIsPremiereRecursion) const {
  // Walked upwards, so a loop of groups in a damaged document stops instead of recursing forever.
  std::vector<const TzrChampBI*> chemin;
  // Starting with this object in the set also stops a loop that comes back to the starting group.
  std::unordered_set<const TzrChampBI*> vus{this};
  if (!aIsPremiereRecursion && FIsGroupe) chemin.push_back(this);
  for (const TzrChampBI* groupe = FGroupeParent; groupe && vus.insert(groupe).second; groupe = groupe->FGroupeParent)
    chemin.push_back(groupe);
  std::string resultat;
  for (auto it = chemin.rbegin(); it != chemin.rend(); ++it) {
    if (!resultat.empty()) resultat += "/";
    resultat += (*it)->GetNom();
  }
  return resultat;
}

// The object's own name is added here, so the path is asked for without it; otherwise a group
// would appear twice.
std::string TzrChampBI::NomComplet() const {
  const std::string groupes = Arborescence(true);
  return groupes.empty() ? GetNom() : groupes + "/" + GetNom();
}

bool TzrChampBI::RequiresTransformation() const { return !FIsGroupe && FCalculType == cInterne; }

// ---- BI field list -----------------------------------------------------------------------------

TzrChampBI* TzrChampBIList::GetByNomComplet(std::string_view aNomComplet) const {
  // The path is rebuilt for each field until one matches exactly; among duplicates the first in
  // the list wins.
  for (std::size_t i = 0; i < Count(); ++i)
    if (TzrChampBI* champ = GetItem(i); champ->NomComplet() == aNomComplet) return champ;
  return nullptr;
}

void TzrChampBIList::RemplirTreeView(TreeView& atv, bool aIsAfficheNonVisible, const TzrLangue* aLangue) const {
  TreeUpdate miseAJour(atv);
  atv.ClearSelection();
  atv.Clear();
  std::vector<TzrChamp*> champs;
  for (TzrChamp* champ : ChampsDe(*this)) {
    // Cleared on every field, even those the filter leaves out, so that none keeps a tag from an
    // earlier fill.
    champ->MyTag = nullptr;
    if (champ->IsGroupe() || champ->IsVisible() || aIsAfficheNonVisible) champs.push_back(champ);
  }
  PlaceFieldsUnderGroups(nullptr, champs, [&](TreeNode* aParent, TzrChamp& aChamp) {
    TreeNode* noeud = atv.AddChild(aParent, aChamp.GetLibelle(aLangue), &aChamp);
    noeud->ImageIndex = aChamp.ImageIndex();
    noeud->SelectedIndex = aChamp.ImageIndex();
    return noeud;
  });
}

// This tree has no option for hidden fields: they are left out, except groups. The image goes into
// the label as a tag instead of being set as an index.
void TzrChampBIList::RemplirTreeView(HtmlTreeView& atv, const TzrLangue* aLangue) const {
  TreeUpdate miseAJour(atv);
  atv.Clear();
  std::vector<TzrChamp*> champs;
  for (TzrChamp* champ : ChampsDe(*this)) {
    champ->MyTag = nullptr;
    if (champ->IsGroupe() || champ->IsVisible()) champs.push_back(champ);
  }
  PlaceFieldsUnderGroups(nullptr, champs, [&](TreeNode* aParent, TzrChamp& aChamp) {
    return atv.AddChild(aParent, ImageTag(aChamp.ImageIndex()) + aChamp.GetLibelle(aLangue), &aChamp);
  });
}

}  // namespace vantelo
