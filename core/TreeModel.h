#pragma once
// The UI-neutral model of a tree view: nodes with a text, image indexes, a check state, the object
// they show and an expand state, in an ordered hierarchy. The engine fills and reads it; a window
// module renders it and feeds the user's clicks back (selection, expansion, check boxes). Nothing
// here draws.
//
// Two kinds of tree exist: the plain tree view, whose images come from the node's indexes, and the
// HTML tree view, whose node texts may carry an image tag (ImageTag) and simple markup that the
// renderer interprets.
//
// Ownership: the tree owns its nodes; deleting a node deletes its children. Node pointers stay
// valid until the node is deleted or the tree cleared, whatever moves or sorts happen meanwhile.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Couleur.h"

namespace vantelo {

class TzrComponent;
class TreeView;

// The check box of a node: none shown, or its three states.
enum class CheckState { None, Unchecked, Checked, Grayed };

// Where MoveTo puts a node relative to its destination.
enum class NodeAttach {
  Before,      // just before the destination, among its siblings
  LastChild,   // as the destination's last child (the last top-level node without destination)
  FirstChild,  // as the destination's first child (the first top-level node without destination)
};

class TreeNode {
 public:
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  const std::string& Text() const { return FText; }
  void SetText(std::string aText);

  // Indexes into the tree's image list; -1 shows no image.
  int ImageIndex = -1;
  int SelectedIndex = -1;
  // The object the node shows; not owned.
  TzrComponent* Data = nullptr;
  // What the node shows when that is not a component (Data then stays null); not owned.
  const void* Objet = nullptr;
  // Free for the filling code.
  std::intptr_t Tag = 0;

  CheckState Check() const { return FCheck; }
  void SetCheck(CheckState aEtat);

  bool Expanded() const { return FExpanded; }
  void Expand(bool aIsRecursif = false);
  void Collapse(bool aIsRecursif = false);
  // Expands every ancestor so that the node can be seen.
  void MakeVisible();

  // The parent node, or nullptr for a top-level node.
  TreeNode* Parent() const;
  TreeView& Tree() const { return *FTree; }
  std::size_t Count() const { return FChildren.size(); }
  bool HasChildren() const { return !FChildren.empty(); }
  // Throws std::out_of_range outside 0..Count-1.
  TreeNode* Item(std::size_t aIndex) const { return FChildren.at(aIndex).get(); }
  // The position among its siblings.
  std::size_t Index() const;
  // 0 for a top-level node.
  int Level() const;
  TreeNode* NextSibling() const;
  TreeNode* PrevSibling() const;

  // Moves the node with its children. Throws std::invalid_argument when aDestination is the node
  // itself or lies below it, or belongs to another tree; a null destination with Before is the
  // same as FirstChild of the top level.
  void MoveTo(TreeNode* aDestination, NodeAttach aMode);
  // Sorts the children (and with aIsRecursif their descendants) by aComparer, stably; aComparer
  // answers whether its first node goes before its second.
  void CustomSort(const std::function<bool(const TreeNode&, const TreeNode&)>& aComparer, bool aIsRecursif);
  // Sorts the children alphabetically by text (CompareAlpha).
  void AlphaSort(bool aIsRecursif);
  // Removes the node and its descendants from the tree and frees them.
  void Delete();
  // Frees every child.
  void DeleteChildren();

 private:
  friend class TreeView;
  TreeNode(TreeView* aTree, TreeNode* aParent) : FTree(aTree), FParent(aParent) {}
  void Detacher(std::vector<std::unique_ptr<TreeNode>>& aDepot);
  void Inserer(std::size_t aPosition, std::unique_ptr<TreeNode> aNoeud);
  bool EstAncetreDe(const TreeNode* aNoeud) const;

  TreeView* FTree;
  TreeNode* FParent;  // the tree's hidden root for a top-level node
  std::string FText;
  CheckState FCheck = CheckState::None;
  bool FExpanded = false;
  std::vector<std::unique_ptr<TreeNode>> FChildren;
};

// The look the product gives its tree views; the renderer applies it. An unset colour leaves the
// renderer's own.
struct TreeStyle {
  enum class BorderStyle { None, Single };
  // The selection is painted as a gradient from the start colour to the end one; without an end
  // colour it fades into the background.
  std::optional<TColor> SelectionGradientStart;
  std::optional<TColor> SelectionGradientEnd;
  std::optional<TColor> SelectionBorder;
  std::optional<TColor> SelectedText;
  std::optional<TColor> Text;
  BorderStyle Border = BorderStyle::Single;

  bool operator==(const TreeStyle&) const = default;
};

class TreeView {
 public:
  // aNom is the tree's component name ("tvModele", "tvSource", ...), which decides some images.
  explicit TreeView(std::string aNom = {});
  virtual ~TreeView();
  TreeView(const TreeView&) = delete;
  TreeView& operator=(const TreeView&) = delete;

  const std::string& Name() const { return FNom; }
  // Whether node texts carry markup and image tags.
  virtual bool IsHtml() const { return false; }

  // ---- Nodes ----
  // A new last child of aParent (the last top-level node without parent).
  TreeNode* AddChild(TreeNode* aParent, std::string aText, TzrComponent* aData = nullptr);
  // A new first child of aParent (the first top-level node without parent).
  TreeNode* AddChildFirst(TreeNode* aParent, std::string aText, TzrComponent* aData = nullptr);
  // A new last sibling of aSibling (the last top-level node without sibling).
  TreeNode* Add(TreeNode* aSibling, std::string aText, TzrComponent* aData = nullptr);
  // A new node just before aSibling (the first top-level node without sibling).
  TreeNode* Insert(TreeNode* aSibling, std::string aText, TzrComponent* aData = nullptr);

  // Top-level nodes.
  std::size_t Count() const { return FRacine->Count(); }
  TreeNode* TopItem(std::size_t aIndex) const { return FRacine->Item(aIndex); }
  // Every node, in display order (each node before its children).
  std::vector<TreeNode*> Nodes() const;
  std::size_t TotalCount() const;
  // Frees every node and clears the selection.
  void Clear();
  // Whether aNoeud is a live node of this tree. Compares addresses only, so any pointer may be
  // asked about, even one to something that is not a node.
  bool Contains(const void* aNoeud) const;

  // ---- Finding ----
  // The first node, in display order, that satisfies aTest; nullptr when none does.
  TreeNode* Find(const std::function<bool(const TreeNode&)>& aTest) const;
  TreeNode* FindByData(const TzrComponent* aData) const;
  TreeNode* FindByText(std::string_view aText) const;

  // ---- Selection and expansion ----
  TreeNode* Selected() const { return FSelection; }
  // Selects a node of this tree (nullptr clears the selection); throws std::invalid_argument
  // for a node of another tree.
  void Select(TreeNode* aNoeud);
  void ClearSelection() { Select(nullptr); }
  void FullExpand();
  void FullCollapse();

  // ---- Sorting ----
  void AlphaSort(bool aIsRecursif = true) { FRacine->AlphaSort(aIsRecursif); }
  void CustomSort(const std::function<bool(const TreeNode&, const TreeNode&)>& aComparer, bool aIsRecursif = true) {
    FRacine->CustomSort(aComparer, aIsRecursif);
  }

  // ---- Updates ----
  // Changes between BeginUpdate and the matching EndUpdate reach OnChange once, at the end.
  void BeginUpdate() { ++FNiveauMiseAJour; }
  void EndUpdate();
  bool IsUpdating() const { return FNiveauMiseAJour > 0; }
  // Called after a change, or after the outermost update that made changes.
  std::function<void()> OnChange;

  const TreeStyle& Style() const { return FStyle; }
  void SetStyle(const TreeStyle& aStyle);

 private:
  friend class TreeNode;
  void Changer();
  void Oublier(const TreeNode* aNoeud);
  TreeNode* Creer(TreeNode* aParent, std::size_t aPosition, std::string aText, TzrComponent* aData);
  TreeNode* ParentReel(TreeNode* aParent) const { return aParent ? aParent : FRacine.get(); }
  void VerifierAppartenance(const TreeNode* aNoeud) const;

  std::string FNom;
  std::unique_ptr<TreeNode> FRacine;
  TreeNode* FSelection = nullptr;
  int FNiveauMiseAJour = 0;
  bool FChangeEnAttente = false;
  TreeStyle FStyle;
};

// A tree view whose node texts may carry markup and image tags, and usually check boxes.
class HtmlTreeView : public TreeView {
 public:
  using TreeView::TreeView;
  bool IsHtml() const override { return true; }
};

// BeginUpdate for the life of the object, EndUpdate when it goes (also on exceptions).
class TreeUpdate {
 public:
  explicit TreeUpdate(TreeView& aTree) : FTree(aTree) { FTree.BeginUpdate(); }
  ~TreeUpdate() { FTree.EndUpdate(); }
  TreeUpdate(const TreeUpdate&) = delete;
  TreeUpdate& operator=(const TreeUpdate&) = delete;

 private:
  TreeView& FTree;
};

// The image tag of an HTML node text: "<IMG src=" + '"' + "idx:" + index + '"' + ">". The
// renderer takes the image from the tree's image list.
std::string ImageTag(int aImageIndex);

// The text of an HTML node without its markup: tags removed and the entities &lt; &gt; &amp;
// &quot; &nbsp; replaced.
std::string StripMarkup(std::string_view aTexteHtml);

// Alphabetical order of display texts: letters compared without regard to case or to the accents
// of Latin letters, then, for texts equal that way, by their bytes. Negative, zero or positive.
int CompareAlpha(std::string_view a, std::string_view b);

// Gives a tree the product's look: the selection painted from the selection colour to nothing,
// bordered in the selection colour, selected and plain text in the text colour, single border.
void AppliquerStyleArbre(TreeView& aArbre);

}  // namespace vantelo
