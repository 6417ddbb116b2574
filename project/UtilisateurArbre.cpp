// Users and groups in tree views: their images and the filling of a tree with a group's members.

#include <array>
#include <string_view>

#include "core/Dialogues.h"
#include "core/TreeModel.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace {

// Fills plain and HTML tree views with an entry and its members from one shared recursion, and
// picks each entry's image from the name of the tree that shows it. Both RemplirTreeView overloads
// hand Remplir a small function that creates a single node; Remplir handles the descent. Every
// node carries its user as data, which lets a dialog get back from a selected node to the entry.
constexpr std::string_view kArbreUtilisateur = "tvUtilisateur";
constexpr std::array<std::string_view, 3> kArbresGestion = {"htvUtilisateur", "htvResumeUtilisateur",
                                                             "tvGestionUtilisateur"};

int Image(const TzrUtilisateur& aUtilisateur, const std::string& aNomTV, const char* aOperation) {
  if (aNomTV == kArbreUtilisateur) {
    if (aUtilisateur.IsGroupe) return 0;
    return aUtilisateur.IsFromActiveDirectory ? 2 : 1;
  }
  for (std::string_view nom : kArbresGestion)
    if (aNomTV == nom) return aUtilisateur.IsGroupe ? 11 : 12;
  // Shown on each call: in an unrecognised plain tree every entry asks for two images, so three
  // entries give six boxes. aOperation only tells which of the two callers asked.
  MontrerMessage(std::string("TzrUtilisateur.") + aOperation + ", composant non reconnu : " + aNomTV, mtInformation,
                 Boutons({mbOK}));
  return 1;
}

// The entry under att, then its members under it; aAjouter makes one node.
template <typename Ajouter>
TreeNode* Remplir(TzrUtilisateur& aUtilisateur, TreeNode* att, const Ajouter& aAjouter) {
  // The node must exist before the descent, because the members are attached to it.
  TreeNode* noeud = aAjouter(aUtilisateur, att);
  // GetItem gives nullptr past the last member, which ends the loop; an entry without members
  // stops at once.
  for (int i = 0; TzrUtilisateur* membre = aUtilisateur.GetItem(i); ++i) Remplir(*membre, noeud, aAjouter);
  return noeud;
}

}  // namespace

int TzrUtilisateur::ImageIndex(const std::string& aNomTV) const { return Image(*this, aNomTV, "ImageIndex"); }

int TzrUtilisateur::SelectedIndex(const std::string& aNomTV) const { return Image(*this, aNomTV, "SelectedIndex"); }

TreeNode* TzrUtilisateur::RemplirTreeView(TreeNode* att, TreeView& atv) {
  return Remplir(*this, att, [&atv](TzrUtilisateur& u, TreeNode* aParent) {
    TreeNode* noeud = atv.AddChild(aParent, u.GetNom(), &u);
    noeud->ImageIndex = u.ImageIndex(atv.Name());
    noeud->SelectedIndex = u.SelectedIndex(atv.Name());
    return noeud;
  });
}

TreeNode* TzrUtilisateur::RemplirTreeView(TreeNode* att, HtmlTreeView& atv) {
  return Remplir(*this, att, [&atv](TzrUtilisateur& u, TreeNode* aParent) {
    return atv.AddChild(aParent, ImageTag(u.ImageIndex(atv.Name())) + u.GetNom(), &u);
  });
}

}  // namespace vantelo
