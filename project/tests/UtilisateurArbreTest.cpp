// Users and groups in tree views: images by tree name, and plain and HTML trees of a group.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/TreeModel.h"
#include "core/tests/support/TestSupport.h"
#include "project/Utilisateur.h"

namespace vantelo {
namespace {

// Users are built straight into a list, without a project. The map finds them again by name, so
// names must be unique within a test.
class UtilisateurArbreTest : public ::testing::Test {
 protected:
  TzrUtilisateur* Ajouter(const std::string& aNom, const std::string& aParent, bool aIsGroupe, bool aIsAnnuaire = false) {
    // An empty parent name makes a root. Otherwise the parent must have been added earlier, since
    // at() throws on an unknown name.
    auto* u = new TzrUtilisateur(&owner, &liste, aParent.empty() ? nullptr : entrees.at(aParent), aNom, aIsGroupe, "", "");
    u->IsFromActiveDirectory = aIsAnnuaire;
    liste.Add(u);
    entrees[aNom] = u;
    return u;
  }
  // Members are destroyed in reverse order, so the owner outlives the list of users created under
  // it.
  TzrComponent owner{nullptr};
  TzrUtilisateurList liste;
  std::map<std::string, TzrUtilisateur*> entrees;
};

TEST_F(UtilisateurArbreTest, ImagesByTreeName) {
  const TzrUtilisateur* groupe = Ajouter("G", "", true, true);  // a group from the directory stays a group
  const TzrUtilisateur* local = Ajouter("u", "", false);
  const TzrUtilisateur* annuaire = Ajouter("d", "", false, true);
  struct Cas {
    const char* arbre;
    int groupe, local, annuaire;
  };
  // Only "tvUtilisateur" tells a directory user (2) from a local one (1). The other three trees
  // show 12 for both and 11 for a group.
  const std::vector<Cas> cas = {
      {"tvUtilisateur", 0, 1, 2},
      {"htvUtilisateur", 11, 12, 12},
      {"htvResumeUtilisateur", 11, 12, 12},
      {"tvGestionUtilisateur", 11, 12, 12},
  };
  // Put in place before the loop so that it can also prove that known tree names raise no message.
  testing::ScopedScriptedUI ui;
  for (const Cas& c : cas) {
    EXPECT_EQ(groupe->ImageIndex(c.arbre), c.groupe) << c.arbre;
    EXPECT_EQ(local->ImageIndex(c.arbre), c.local) << c.arbre;
    EXPECT_EQ(annuaire->ImageIndex(c.arbre), c.annuaire) << c.arbre;
    EXPECT_EQ(groupe->SelectedIndex(c.arbre), c.groupe) << c.arbre;
    EXPECT_EQ(annuaire->SelectedIndex(c.arbre), c.annuaire) << c.arbre;
  }
  EXPECT_TRUE(ui->dialogues.empty());
  // An unknown tree (names are exact): a message naming it, and 1.
  EXPECT_EQ(groupe->ImageIndex("TvUtilisateur"), 1);
  EXPECT_EQ(groupe->SelectedIndex("lvAutre"), 1);
  ASSERT_EQ(ui->dialogues.size(), 2u);
  EXPECT_EQ(ui->dialogues[0].message, "TzrUtilisateur.ImageIndex, composant non reconnu : TvUtilisateur");
  EXPECT_EQ(ui->dialogues[1].message, "TzrUtilisateur.SelectedIndex, composant non reconnu : lvAutre");
  EXPECT_EQ(ui->dialogues[0].type, mtInformation);
}

// The hierarchy is Admin over Ventes and bob, Ventes over zoe and Nord, Nord over ali. Admin is a
// plain user and still has children, so filling must not stop at users that are not groups.
TEST_F(UtilisateurArbreTest, PlainAndHtmlTreesOfAGroup) {
  Ajouter("Admin", "", false);
  Ajouter("Ventes", "Admin", true);
  Ajouter("zoe", "Ventes", false, true);
  Ajouter("Nord", "Ventes", true);
  Ajouter("ali", "Nord", false);
  Ajouter("bob", "Admin", false);

  TreeView plain("tvUtilisateur");
  // A null parent puts the user at the top level, and the node returned is that user's own, not
  // its last child.
  TreeNode* racine = entrees.at("Admin")->RemplirTreeView(nullptr, plain);
  ASSERT_EQ(plain.Count(), 1u);
  EXPECT_EQ(plain.TopItem(0), racine);
  std::vector<std::string> vus;
  // Each node becomes one string: a dot per level, the text, then both image numbers. "..zoe:2/2"
  // is a directory user two levels down.
  for (TreeNode* n : plain.Nodes())
    vus.push_back(std::string(n->Level(), '.') + n->Text() + ":" + std::to_string(n->ImageIndex) + "/" +
                  std::to_string(n->SelectedIndex));
  // Children follow the order in which they were added, not the alphabet, and a whole branch comes
  // before the next sibling: ali precedes bob.
  EXPECT_EQ(vus, (std::vector<std::string>{"Admin:1/1", ".Ventes:0/0", "..zoe:2/2", "..Nord:0/0", "...ali:1/1",
                                           ".bob:1/1"}));
  // Data leads from a node back to its user.
  EXPECT_EQ(plain.FindByText("ali")->Data, entrees.at("ali"));

  // Under an existing node, in an HTML tree: the image tag glued to the name.
  HtmlTreeView html("htvUtilisateur");
  TreeNode* tous = html.AddChild(nullptr, "Tous");
  // Only the branch of the given user is added, one level lower than its parent node, so Admin and
  // bob do not appear.
  entrees.at("Ventes")->RemplirTreeView(tous, html);
  vus.clear();
  for (TreeNode* n : html.Nodes()) vus.push_back(std::string(n->Level(), '.') + n->Text());
  // zoe has image 12 here against 2 in the plain tree, because the number depends on the tree's
  // name. "Tous" carries no tag since the test added it as bare text.
  EXPECT_EQ(vus, (std::vector<std::string>{"Tous", ".<IMG src=\"idx:11\">Ventes", "..<IMG src=\"idx:12\">zoe",
                                           "..<IMG src=\"idx:11\">Nord", "...<IMG src=\"idx:12\">ali"}));
  EXPECT_EQ(html.TopItem(0)->Item(0)->Data, entrees.at("Ventes"));
}

}  // namespace
}  // namespace vantelo
