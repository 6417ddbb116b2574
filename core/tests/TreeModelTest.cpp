/*
 * Checks the tree model through its public calls, with no window involved. The tree tests build a
 * TreeView, change it through the view or through its nodes, then compare a text dump from Plan or
 * query the nodes directly. Node pointers returned by the adding calls are kept and reused after
 * later insertions, moves and sorts, so the tests also rely on nodes keeping their address.
 * OnChange stands in for the renderer and is only counted. Text comparison and markup helpers are
 * tested from tables of cases.
 */
#include "core/TreeModel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/DataSet.h"

namespace vantelo {
namespace {

// The texts of a tree in display order, each indented by two blanks per level.
std::string Plan(const TreeView& aArbre) {
  std::string plan;
  // Level is 0 at the top, so "A1" under "A" gives "  A1\n". One string comparison thus checks
  // order and depth together; an empty tree gives an empty string.
  for (const TreeNode* n : aArbre.Nodes()) plan += std::string(2 * n->Level(), ' ') + n->Text() + "\n";
  return plan;
}

TEST(TreeModel, AddsNodesWhereAsked) {
  TreeView arbre("tvModele");
  TreeNode* a = arbre.AddChild(nullptr, "A");
  TreeNode* b = arbre.Add(a, "B");  // last sibling of a top-level node: top level
  TreeNode* a2 = arbre.AddChild(a, "A2");
  // A's children grow as A2, then A1 A2, then A1 A2 A3: Add takes any sibling as its reference and
  // still appends at the end of that level.
  TreeNode* a1 = arbre.AddChildFirst(a, "A1");
  TreeNode* a3 = arbre.Add(a1, "A3");
  TreeNode* zero = arbre.Insert(a, "0");
  // Insert places the new node just before the given one, at the same level, which gives A1 A1b A2
  // A3.
  arbre.Insert(a2, "A1b");
  EXPECT_EQ(Plan(arbre), "0\nA\n  A1\n  A1b\n  A2\n  A3\nB\n");

  EXPECT_EQ(arbre.Name(), "tvModele");
  EXPECT_FALSE(arbre.IsHtml());
  EXPECT_TRUE(HtmlTreeView("tv").IsHtml());
  // Count covers direct children only (0, A and B); TotalCount adds A's four children, hence 7.
  EXPECT_EQ(arbre.Count(), 3u);
  EXPECT_EQ(arbre.TotalCount(), 7u);
  EXPECT_EQ(a->Count(), 4u);
  EXPECT_EQ(a3->Parent(), a);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(a3->Level(), 1);
  // Indexes start at 0 and follow later insertions: A3 was third until A1b went in ahead of it.
  EXPECT_EQ(a3->Index(), 3u);
  EXPECT_EQ(zero->NextSibling(), a);
  EXPECT_EQ(a->PrevSibling(), zero);
  EXPECT_EQ(b->NextSibling(), nullptr);
  // Siblings stop at the end of their level: B comes after A3 on display but is not its sibling.
  EXPECT_EQ(a3->NextSibling(), nullptr);
  EXPECT_EQ(a->Item(0), a1);
  // Four children have indexes 0 to 3, so an index equal to Count already throws.
  EXPECT_THROW(a->Item(4), std::out_of_range);
  EXPECT_EQ(&a1->Tree(), &arbre);
}

TEST(TreeModel, FindsByDataTextOrTest) {
  TzrComponent modele(nullptr);
  TzrComponent autre(nullptr);
  TreeView arbre;
  TreeNode* conn = arbre.AddChild(nullptr, "Conn");
  TreeNode* noeud = arbre.AddChild(conn, "Ventes", &modele);
  noeud->Tag = 7;
  // The search goes below the top level and compares addresses: the second component is built in
  // the same way but is not found.
  EXPECT_EQ(arbre.FindByData(&modele), noeud);
  EXPECT_EQ(arbre.FindByData(&autre), nullptr);
  EXPECT_EQ(arbre.FindByText("Ventes"), noeud);
  // Searching by text respects case, unlike the alphabetical comparison used for sorting.
  EXPECT_EQ(arbre.FindByText("ventes"), nullptr);
  EXPECT_EQ(arbre.Find([](const TreeNode& n) { return n.Tag == 7; }), noeud);
  EXPECT_TRUE(arbre.Contains(noeud));
  EXPECT_FALSE(arbre.Contains(&modele));  // any address may be asked about
  EXPECT_FALSE(arbre.Contains(nullptr));
}

TEST(TreeModel, MovesNodesWithTheirChildren) {
  TreeView arbre;
  TreeNode* a = arbre.AddChild(nullptr, "A");
  TreeNode* a1 = arbre.AddChild(a, "A1");
  TreeNode* b = arbre.AddChild(nullptr, "B");
  TreeNode* c = arbre.AddChild(nullptr, "C");

  // A null target stands for the top level, so FirstChild makes C the first root node.
  c->MoveTo(nullptr, NodeAttach::FirstChild);
  EXPECT_EQ(Plan(arbre), "C\nA\n  A1\nB\n");
  // A1 travels with A, and its level goes from 1 to 2 without being touched itself.
  a->MoveTo(b, NodeAttach::LastChild);
  EXPECT_EQ(Plan(arbre), "C\nB\n  A\n    A1\n");
  // Before makes the node a sibling of the target, so A1 leaves its parent and rises from level 2
  // to 0.
  a1->MoveTo(c, NodeAttach::Before);
  EXPECT_EQ(Plan(arbre), "A1\nC\nB\n  A\n");
  c->MoveTo(nullptr, NodeAttach::LastChild);
  EXPECT_EQ(Plan(arbre), "A1\nB\n  A\nC\n");

  // A node cannot go inside itself, nor into another tree.
  EXPECT_THROW(b->MoveTo(a, NodeAttach::LastChild), std::invalid_argument);
  // At this point A is a child of B, so the move above would have closed a loop. Moving next to
  // itself is refused as well.
  EXPECT_THROW(b->MoveTo(b, NodeAttach::Before), std::invalid_argument);
  TreeView autre;
  TreeNode* ailleurs = autre.AddChild(nullptr, "X");
  EXPECT_THROW(b->MoveTo(ailleurs, NodeAttach::LastChild), std::invalid_argument);
  EXPECT_THROW(arbre.AddChild(ailleurs, "Y"), std::invalid_argument);
  EXPECT_THROW(arbre.Select(ailleurs), std::invalid_argument);
  // The refused calls must leave the order and the levels as they were.
  EXPECT_EQ(Plan(arbre), "A1\nB\n  A\nC\n");
}

TEST(TreeModel, DeletingForgetsTheSelectionInside) {
  TreeView arbre;
  TreeNode* a = arbre.AddChild(nullptr, "A");
  TreeNode* a1 = arbre.AddChild(a, "A1");
  TreeNode* b = arbre.AddChild(nullptr, "B");

  arbre.Select(a1);
  // B does not hold the selected node, so deleting it leaves the selection alone.
  b->Delete();
  EXPECT_EQ(arbre.Selected(), a1);
  // The selected A1 goes with its parent. The selection must become null, or it would point to a
  // node no longer in the tree.
  a->Delete();
  EXPECT_EQ(arbre.Selected(), nullptr);
  // A1 is gone, so the pointer serves only as an address to look up and must not be dereferenced.
  EXPECT_FALSE(arbre.Contains(a1));
  EXPECT_EQ(arbre.TotalCount(), 0u);

  TreeNode* c = arbre.AddChild(nullptr, "C");
  arbre.Select(arbre.AddChild(c, "C1"));
  // Only the descendants go; c itself stays valid and is selected just below.
  c->DeleteChildren();
  EXPECT_EQ(arbre.Selected(), nullptr);
  EXPECT_FALSE(c->HasChildren());
  arbre.Select(c);
  arbre.Clear();
  EXPECT_EQ(arbre.Selected(), nullptr);
  EXPECT_EQ(arbre.Count(), 0u);
}

TEST(TreeModel, ExpansionAndChecks) {
  TreeView arbre;
  TreeNode* a = arbre.AddChild(nullptr, "A");
  TreeNode* a1 = arbre.AddChild(a, "A1");
  TreeNode* a11 = arbre.AddChild(a1, "A11");
  EXPECT_FALSE(a->Expanded());
  // Showing a node opens its ancestors, not the node itself.
  a11->MakeVisible();
  EXPECT_TRUE(a->Expanded());
  EXPECT_TRUE(a1->Expanded());
  EXPECT_FALSE(a11->Expanded());
  arbre.FullCollapse();
  EXPECT_FALSE(a->Expanded() || a1->Expanded());
  // With true, the expansion goes down the whole branch and marks even the leaf A11 as expanded.
  a->Expand(true);
  EXPECT_TRUE(a11->Expanded());
  // Collapse closes this node only; A1 remembers that it was open.
  a->Collapse();
  EXPECT_FALSE(a->Expanded());
  EXPECT_TRUE(a1->Expanded());
  arbre.FullExpand();
  EXPECT_TRUE(a->Expanded());

  EXPECT_EQ(a->Check(), CheckState::None);
  a->SetCheck(CheckState::Grayed);
  EXPECT_EQ(a->Check(), CheckState::Grayed);
}

TEST(TreeModel, ChangesReachTheRendererOncePerUpdate) {
  TreeView arbre;
  int changements = 0;
  arbre.OnChange = [&] { ++changements; };
  arbre.AddChild(nullptr, "A");
  EXPECT_EQ(changements, 1);
  {
    TreeUpdate exterieur(arbre);
    // Updates nest: the end of the inner one stays silent and the outer one reports once, so an
    // addition and a sort move the counter from 1 to 2.
    TreeUpdate interieur(arbre);
    arbre.AddChild(nullptr, "B");
    arbre.AlphaSort();
    EXPECT_TRUE(arbre.IsUpdating());
  }
  EXPECT_EQ(changements, 2);
  {
    TreeUpdate rien(arbre);  // an update without change tells nobody
  }
  EXPECT_EQ(changements, 2);
  arbre.EndUpdate();  // unbalanced: ignored
  EXPECT_FALSE(arbre.IsUpdating());
  TreeNode* a = arbre.TopItem(0);
  // After the sort the first node is "A", so this sets the same text. Neither it nor clearing an
  // empty selection counts as a change.
  a->SetText("A");  // unchanged
  arbre.Select(nullptr);
  EXPECT_EQ(changements, 2);
}

TEST(TreeModel, SortsAlphabeticallyAndStably) {
  TreeView arbre;
  TreeNode* ventes = arbre.AddChild(nullptr, "ventes");
  arbre.AddChild(ventes, "Zones");
  arbre.AddChild(ventes, "état");
  arbre.AddChild(ventes, "Articles");
  arbre.AddChild(nullptr, "Achats");
  TreeNode* premier = arbre.AddChild(nullptr, "Écarts");
  TreeNode* second = arbre.AddChild(nullptr, "Écarts");
  // With false only the top level is sorted: the children of "ventes" keep their insertion order.
  arbre.AlphaSort(false);
  EXPECT_EQ(Plan(arbre), "Achats\nÉcarts\nÉcarts\nventes\n  Zones\n  état\n  Articles\n");
  // The two equal texts can be told apart only by their pointers, which show that insertion order
  // was kept.
  EXPECT_EQ(arbre.TopItem(1), premier);
  EXPECT_EQ(arbre.TopItem(2), second);
  arbre.AlphaSort();
  EXPECT_EQ(Plan(arbre), "Achats\nÉcarts\nÉcarts\nventes\n  Articles\n  état\n  Zones\n");

  // Sizes are in bytes: "É" takes two in UTF-8, so "Écarts" has 7 against 6 for "Achats" and
  // "ventes" and comes first. Counted in letters, all would tie and "Achats" would stay in front.
  arbre.CustomSort([](const TreeNode& a, const TreeNode& b) { return a.Text().size() > b.Text().size(); }, false);
  EXPECT_EQ(arbre.TopItem(0)->Text(), "Écarts");
}

TEST(TreeModel, AlphabeticalComparison) {
  struct Cas {
    std::string a;
    std::string b;
    int signe;
  };
  const Cas cas[] = {
      {"abc", "ABD", -1},                                    // case ignored
      {"Zèbre", "zebre", -1},                                // equal letters: bytes decide ("Z" before "z")
      {"élan", "Etat", -1},                                  // accents ignored
      {"Œuvre", "Ouest", 1},                                 // the ligature sorts as its first letter
      {"Straße", "Strasz", -1},                              // "ß" sorts as "s"
      {"Nord", "Nord", 0},        {"Nord", "Nord-Est", -1},  // a prefix first
      {"\xff", "a", 1},                                      // an invalid byte keeps its value
      {"a\xc3", "a\xc3\xa9", -1},                            // a truncated sequence is a byte, not a letter
  };
  for (const Cas& c : cas) {
    const int r = CompareAlpha(c.a, c.b);
    // Only the sign of the result is compared, so it is first reduced to -1, 0 or 1.
    EXPECT_EQ((r > 0) - (r < 0), c.signe) << c.a << " / " << c.b;
    // Swapping the texts must reverse the sign, or sorting would have no consistent order to
    // follow.
    const int inverse = CompareAlpha(c.b, c.a);
    EXPECT_EQ((inverse > 0) - (inverse < 0), -c.signe) << c.b << " / " << c.a;
  }
}

TEST(TreeModel, HtmlTexts) {
  EXPECT_EQ(ImageTag(13), "<IMG src=\"idx:13\">");
  EXPECT_EQ(ImageTag(-1), "<IMG src=\"idx:-1\">");
  struct Cas {
    const char* html;
    const char* texte;
  };
  // Tags vanish without a replacement, so the blank after the image stays in front of "Ventes".
  // The "<all>" born from decoded entities must survive, so decoded text must not be read again as
  // a tag.
  const Cas cas[] = {
      {"<IMG src=\"idx:5\"> Ventes", " Ventes"},
      {"<b>Total</b> &lt;all&gt; &amp; &quot;x&quot;&nbsp;!", "Total <all> & \"x\" !"},
      {"a < b", "a < b"},  // an unclosed "<" is text
      {"&unknown;", "&unknown;"},
  };
  for (const Cas& c : cas) EXPECT_EQ(StripMarkup(c.html), c.texte) << c.html;
}

TEST(TreeModel, ProductLookOfTrees) {
  HtmlTreeView arbre("tvChamp");
  int changements = 0;
  arbre.OnChange = [&] { ++changements; };
  AppliquerStyleArbre(arbre);
  const TreeStyle& style = arbre.Style();
  EXPECT_EQ(style.SelectionGradientStart, kCouleurSelectionArbre);
  // No end colour is set, which is distinct from an end equal to the start.
  EXPECT_EQ(style.SelectionGradientEnd, std::nullopt);
  EXPECT_EQ(style.SelectionBorder, kCouleurSelectionArbre);
  EXPECT_EQ(style.SelectedText, kCouleurTexteArbre);
  EXPECT_EQ(style.Text, kCouleurTexteArbre);
  EXPECT_EQ(style.Border, TreeStyle::BorderStyle::Single);
  // Several style fields change but the renderer hears of it once; applying the same look again is
  // no change.
  EXPECT_EQ(changements, 1);
  AppliquerStyleArbre(arbre);
  EXPECT_EQ(changements, 1);
}

}  // namespace
}  // namespace vantelo
