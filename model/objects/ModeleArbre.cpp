// A model's own node and its fields and source tables in tree views.

#include <array>
#include <string_view>
#include <vector>

#include "core/Dialogues.h"
#include "core/Messages.h"
#include "core/TreeModel.h"
#include "model/objects/ArbreChamps.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {

namespace {

// Compares by exact, case-sensitive equality and stops at the first match; an empty list gives
// false.
bool EstParmi(std::string_view aNom, const auto& aNoms) {
  for (std::string_view nom : aNoms)
    if (nom == aNom) return true;
  return false;
}

constexpr std::array<std::string_view, 6> kArbresImageModele = {"tvDossier",           "tvModele", "lvResultat",
                                                                "tvModeleUtilisateur", "tvConn",   "tvTable"};
// "lvResultat" is in the image list but not in this one, so SelectedIndex answers it through its
// fallback: a message, then 6.
constexpr std::array<std::string_view, 5> kArbresSelectionModele = {"tvDossier", "tvModele", "tvModeleUtilisateur",
                                                                    "tvConn", "tvTable"};
constexpr std::string_view kArbreSource = "tvSource";

// An HTML node text: the image tag, a blank, then the text.
std::string TexteHtml(int aImageIndex, const std::string& aTexte) { return ImageTag(aImageIndex) + " " + aTexte; }

// Fills the tree's source tables, as plain or HTML nodes.
void RemplirSources(const TzrModele& aModele, TreeView& atv, bool aIsHtml) {
  TreeUpdate miseAJour(atv);
  // The tree is emptied before the null test below, so a model without a table list leaves an
  // empty tree rather than the previous content.
  atv.ClearSelection();
  atv.Clear();
  const TzrTableList* tables = aModele.zrTableList();
  if (!tables) return;
  for (std::size_t i = 0; i < tables->Count(); ++i) {
    TzrTable* table = tables->GetItem(i);
    TreeNode* noeudTable =
        atv.AddChild(nullptr, aIsHtml ? TexteHtml(table->ImageIndex(), table->Alias()) : table->Alias(), table);
    // An HTML node carries its image inside its text, so the indexes are set on plain nodes alone.
    // Both get the same value, which keeps the icon unchanged when the node is selected.
    if (!aIsHtml) noeudTable->ImageIndex = noeudTable->SelectedIndex = table->ImageIndex();

    std::vector<TzrChamp*> colonnes;
    TzrChampList& champs = table->zrChampList();
    for (std::size_t j = 0; j < champs.Count(); ++j) {
      TzrChamp* colonne = champs.GetItem(j);
      // MyTag can hold a field's node, as the HTML RemplirtvChampDest does, and the nodes of an
      // earlier fill are gone after Clear. The reset comes before the visibility test so that
      // hidden columns do not keep a stale pointer either.
      colonne->MyTag = nullptr;
      if (colonne->IsVisible()) colonnes.push_back(colonne);
    }
    PlaceFieldsUnderGroups(noeudTable, colonnes, [&](TreeNode* aParent, TzrChamp& aColonne) {
      const std::string texte = aColonne.NomAvecDescriptionBDD();
      TreeNode* noeud = atv.AddChild(aParent, aIsHtml ? TexteHtml(aColonne.ImageIndex(), texte) : texte, &aColonne);
      if (!aIsHtml) noeud->ImageIndex = noeud->SelectedIndex = aColonne.ImageIndex();
      return noeud;
    });
  }
}

}  // namespace

// The index depends on the tree's name, then on IsChargement(): "tvModele" gives 5 when it is true
// and 13 otherwise, "tvSource" gives 50 or 54. An unknown name does not fail the caller: a message
// is shown and 5 comes back.
int TzrModele::ImageIndex(const std::string& aNomTV) const {
  if (EstParmi(aNomTV, kArbresImageModele)) return IsChargement() ? 5 : 13;
  if (aNomTV == kArbreSource) return IsChargement() ? 50 : 54;
  MontrerMessage("ImageIndex Modele Simple  " + aNomTV, mtInformation, Boutons({mbOK}));
  return 5;
}

int TzrModele::SelectedIndex(const std::string& aNomTV) const {
  if (EstParmi(aNomTV, kArbresSelectionModele)) return IsChargement() ? 6 : 14;
  if (aNomTV == kArbreSource) return 50;
  MontrerInformation("TzrModele.SelectedIndex, composant non reconnu : " + aNomTV, true);
  return 6;
}

// Works in two modes. With the last flag set, the key fields go flat under one new "Champs" node
// and aIsAfficherInvisible plays no part; otherwise the fields are filtered by visibility and
// placed under their groups. Without aIsAVider the new nodes are added to those already there.
void TzrModele::RemplirtvChampDest(HtmlTreeView& atv, bool aIsAfficherInvisible, bool aIsAVider,
                                   bool aEnleverChpTransformedPKAutreQueConcatAndAjoutPremierNiveau) {
  TreeUpdate miseAJour(atv);
  if (aIsAVider) atv.Clear();
  std::vector<TzrChamp*> champs;
  for (std::size_t i = 0; i < FzrChampBIList->Count(); ++i) {
    TzrChampBI* champ = FzrChampBIList->GetItem(i);
    champ->MyTag = nullptr;
    champs.push_back(champ);
  }

  const auto creer = [&atv](TreeNode* aParent, TzrChamp& aChamp) {
    return atv.AddChild(aParent, TexteHtml(aChamp.ImageIndex(), aChamp.GetNom()), &aChamp);
  };
  if (aEnleverChpTransformedPKAutreQueConcatAndAjoutPremierNiveau) {
    TreeNode* noeudChamps = atv.AddChild(nullptr, Msg(strrs_Champs));
    for (TzrChamp* champ : champs) {
      // The downcast holds because champs was filled from FzrChampBIList alone.
      const auto& bi = static_cast<const TzrChampBI&>(*champ);
      if (bi.IsGroupe() || !bi.IsFormulePourCleInsertUpdate()) continue;
      champ->MyTag = creer(noeudChamps, *champ);
    }
    noeudChamps->Expand();
    return;
  }

  // Groups get no exemption here: a hidden group is dropped like a hidden field. The plain tree
  // overload below keeps its groups whatever their visibility.
  std::erase_if(champs, [aIsAfficherInvisible](const TzrChamp* c) { return !c->IsVisible() && !aIsAfficherInvisible; });
  PlaceFieldsUnderGroups(nullptr, champs, creer);
}

void TzrModele::RemplirtvChampDest(TreeView& atv, TreeNode* atn, bool aIsAfficherInvisible, bool aIsAVider,
                                   bool aIsExclureTransformation) {
  TreeUpdate miseAJour(atv);
  if (aIsAVider) {
    atv.ClearSelection();
    // The node to fill under must outlive the clearing: only its children go then.
    if (atn && atv.Contains(atn)) atn->DeleteChildren();
    else atv.Clear();
  }
  // A node that is not in this tree cannot be a parent, so the fields then go to the top level.
  // This also covers the case where the whole tree was just cleared.
  if (atn && !atv.Contains(atn)) atn = nullptr;

  std::vector<TzrChamp*> champs;
  for (std::size_t i = 0; i < FzrChampBIList->Count(); ++i) {
    TzrChampBI* champ = FzrChampBIList->GetItem(i);
    champ->MyTag = nullptr;
    // The three exclusions apply to real fields. A group passes untested, so it can appear even
    // when the fields under it were left out.
    if (!champ->IsGroupe()) {
      if (aIsExclureTransformation && champ->RequiresTransformation()) continue;
      if (!champ->IsVisible() && !aIsAfficherInvisible) continue;
      if (champ->IsUtilisePreviousRecord()) continue;
    }
    champs.push_back(champ);
  }
  PlaceFieldsUnderGroups(atn, champs, [&atv](TreeNode* aParent, TzrChamp& aChamp) {
    TreeNode* noeud = atv.AddChild(aParent, aChamp.GetNom(), &aChamp);
    noeud->ImageIndex = noeud->SelectedIndex = aChamp.ImageIndex();
    return noeud;
  });
}

void TzrModele::RemplirTreeViewChampSource(TreeView& atv) { RemplirSources(*this, atv, false); }

void TzrModele::RemplirTreeViewChampSource(HtmlTreeView& atv) { RemplirSources(*this, atv, true); }

}  // namespace vantelo
