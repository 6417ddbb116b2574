#pragma once
// Showing filter trees to people: a UI-neutral check-box tree (node texts in the small HTML
// subset the designer's tree renders: pictures of its image list by index, links), the counter
// of active conditions on a tab, and the typed minimum and maximum of two value texts.
// The moves and transformations of the tree itself are operations of the nodes (Filtre.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "model/Filtre.h"

namespace vantelo {

// One node of the tree view: its text, the filter node it shows, and its check box (none for the
// nodes that have no check state).
class FilterTreeNode {
 public:
  FilterTreeNode(FilterTreeNode* aParent, std::string aText, TzrFiltreGeneral* aData)
      : Text(std::move(aText)), Data(aData), FParent(aParent) {}

  std::string Text;
  TzrFiltreGeneral* Data = nullptr;
  std::optional<bool> Checked;
  bool Expanded = false;
  bool Selected = false;

  FilterTreeNode* Parent() const { return FParent; }
  const std::vector<std::unique_ptr<FilterTreeNode>>& Children() const { return FChildren; }
  FilterTreeNode* AddChild(std::string aText, TzrFiltreGeneral* aData);

 private:
  FilterTreeNode* FParent;
  std::vector<std::unique_ptr<FilterTreeNode>> FChildren;
};

// The tree view a UI renders; the engine fills it and reads its selection.
class FilterTreeView {
 public:
  // A node under aParent, or at the top when aParent is nullptr.
  FilterTreeNode* Add(FilterTreeNode* aParent, std::string aText, TzrFiltreGeneral* aData);
  const std::vector<std::unique_ptr<FilterTreeNode>>& Roots() const { return FRoots; }
  void Clear() { FRoots.clear(); }
  void FullExpand();
  // The selected nodes, in pre-order.
  std::vector<FilterTreeNode*> Selection() const;
  // Selects the node alone and expands its ancestors so that it is visible.
  void Select(FilterTreeNode* aNode);
  // The first node (pre-order) showing aData, or nullptr.
  FilterTreeNode* FindData(const TzrFiltreGeneral* aData) const;
  // Every node, in pre-order.
  std::vector<FilterTreeNode*> AllNodes() const;

  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate() { --FUpdateCount; }
  int UpdateCount() const { return FUpdateCount; }

 private:
  std::vector<std::unique_ptr<FilterTreeNode>> FRoots;
  int FUpdateCount = 0;
};

// The tab holding a filter tree: its caption shows the number of active conditions, also kept
// in its tag.
struct FilterTabSheet {
  std::string Caption;
  std::intptr_t Tag = 0;
};

// The smaller / larger of two value texts compared as aTypeChamp (texts and booleans by code
// points, numbers and dates by value in the user's settings). The texts are returned unchanged;
// ties give aValeur1 for the minimum and aValeur2 for the maximum. Throws ExceptionDetail for a
// text that does not read for the type.
std::string ValeurMinimum(const std::string& aValeur1, const std::string& aValeur2, TChampType aTypeChamp);
std::string ValeurMaximum(const std::string& aValeur1, const std::string& aValeur2, TChampType aTypeChamp);

}  // namespace vantelo
