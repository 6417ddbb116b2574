/*
 * Implements an ordered tree of owned nodes below a hidden root, plus the text routines that sort
 * node texts and strip their markup. Creation, moves and deletions edit the child lists through
 * shared insert and detach helpers, so a node keeps its address while only its owning pointer
 * travels. Edits end in the tree's change notification, which calls OnChange at once or, inside an
 * update, leaves a mark for the outermost EndUpdate. The tree also holds the selection, which has
 * to be dropped before the nodes it may point into are detached or freed.
 */
#include "core/TreeModel.h"

#include <algorithm>
#include <stdexcept>

#include "core/DataSet.h"

namespace vantelo {

// ---- TreeNode ----------------------------------------------------------------------------------

void TreeNode::SetText(std::string aText) {
  if (FText == aText) return;
  FText = std::move(aText);
  FTree->Changer();
}

void TreeNode::SetCheck(CheckState aEtat) {
  if (FCheck == aEtat) return;
  FCheck = aEtat;
  FTree->Changer();
}

// The recursive form notifies once per node visited: a node with three leaves gives four OnChange
// calls unless the caller holds a TreeUpdate.
void TreeNode::Expand(bool aIsRecursif) {
  FExpanded = true;
  if (aIsRecursif)
    for (auto& enfant : FChildren) enfant->Expand(true);
  FTree->Changer();
}

void TreeNode::Collapse(bool aIsRecursif) {
  FExpanded = false;
  if (aIsRecursif)
    for (auto& enfant : FChildren) enfant->Collapse(true);
  FTree->Changer();
}

// The node's own expand state is left alone; only the nodes above it open.
void TreeNode::MakeVisible() {
  for (TreeNode* parent = Parent(); parent; parent = parent->Parent()) parent->FExpanded = true;
  FTree->Changer();
}

TreeNode* TreeNode::Parent() const {
  // The hidden root has no parent: its children are the top-level nodes.
  return FParent && FParent->FParent ? FParent : nullptr;
}

// A linear search among the siblings, so NextSibling and PrevSibling cost the same and walking a
// long level through them is quadratic. The hidden root answers 0.
std::size_t TreeNode::Index() const {
  if (!FParent) return 0;
  const auto& freres = FParent->FChildren;
  const auto it = std::find_if(freres.begin(), freres.end(), [this](const auto& n) { return n.get() == this; });
  return static_cast<std::size_t>(it - freres.begin());
}

int TreeNode::Level() const {
  int niveau = 0;
  for (TreeNode* parent = Parent(); parent; parent = parent->Parent()) ++niveau;
  return niveau;
}

TreeNode* TreeNode::NextSibling() const {
  if (!FParent) return nullptr;
  const std::size_t index = Index() + 1;
  return index < FParent->FChildren.size() ? FParent->FChildren[index].get() : nullptr;
}

TreeNode* TreeNode::PrevSibling() const {
  if (!FParent) return nullptr;
  const std::size_t index = Index();
  return index > 0 ? FParent->FChildren[index - 1].get() : nullptr;
}

// A node counts as its own ancestor, which lets MoveTo refuse a move onto itself and Oublier catch
// the selected node itself. The walk uses the raw FParent, so the hidden root is an ancestor of
// every node in its tree; null gives false.
bool TreeNode::EstAncetreDe(const TreeNode* aNoeud) const {
  for (const TreeNode* n = aNoeud; n; n = n->FParent)
    if (n == this) return true;
  return false;
}

// Hands ownership to aDepot and closes the gap among the siblings. FParent must not be null, and
// it keeps its old value until Inserer sets the new one.
void TreeNode::Detacher(std::vector<std::unique_ptr<TreeNode>>& aDepot) {
  auto& freres = FParent->FChildren;
  const auto it = freres.begin() + static_cast<std::ptrdiff_t>(Index());
  aDepot.push_back(std::move(*it));
  freres.erase(it);
}

// A position past the end is clamped, so 5 in a list of two children appends. No notification is
// sent; callers do that.
void TreeNode::Inserer(std::size_t aPosition, std::unique_ptr<TreeNode> aNoeud) {
  aNoeud->FParent = this;
  FChildren.insert(FChildren.begin() + static_cast<std::ptrdiff_t>(std::min(aPosition, FChildren.size())),
                   std::move(aNoeud));
}

void TreeNode::MoveTo(TreeNode* aDestination, NodeAttach aMode) {
  // All checks come before the node is detached, so a refused move leaves the tree as it was.
  if (aDestination && &aDestination->Tree() != FTree) throw std::invalid_argument("node of another tree");
  if (aDestination && EstAncetreDe(aDestination)) throw std::invalid_argument("node moved into itself");
  if (aMode == NodeAttach::Before && !aDestination) aMode = NodeAttach::FirstChild;

  std::vector<std::unique_ptr<TreeNode>> depot;
  Detacher(depot);
  if (aMode == NodeAttach::Before) {
    // The index is read after detaching because removing an earlier sibling shifts it. Moving A
    // before C in A, B, C leaves B, C with C at 1, giving B, A, C; the earlier index 2 would give
    // B, C, A.
    aDestination->FParent->Inserer(aDestination->Index(), std::move(depot.back()));
  } else {
    TreeNode* parent = FTree->ParentReel(aDestination);
    parent->Inserer(aMode == NodeAttach::FirstChild ? 0 : parent->FChildren.size(), std::move(depot.back()));
  }
  FTree->Changer();
}

void TreeNode::CustomSort(const std::function<bool(const TreeNode&, const TreeNode&)>& aComparer, bool aIsRecursif) {
  // Only the owning pointers change places, so node addresses, parents and the selection survive.
  // aComparer must be a strict ordering, answering false for equal nodes.
  std::stable_sort(FChildren.begin(), FChildren.end(),
                   [&aComparer](const auto& a, const auto& b) { return aComparer(*a, *b); });
  if (aIsRecursif)
    for (auto& enfant : FChildren) enfant->CustomSort(aComparer, true);
  FTree->Changer();
}

void TreeNode::AlphaSort(bool aIsRecursif) {
  CustomSort([](const TreeNode& a, const TreeNode& b) { return CompareAlpha(a.Text(), b.Text()) < 0; }, aIsRecursif);
}

void TreeNode::Delete() {
  if (!FParent) throw std::logic_error("the root of a tree cannot be deleted");
  TreeView* arbre = FTree;
  // Must precede Detacher and the freeing, since it climbs from the selection through parents that
  // are still linked.
  arbre->Oublier(this);
  std::vector<std::unique_ptr<TreeNode>> depot;
  Detacher(depot);
  // The node has left the tree but is still allocated while OnChange runs; depot frees it with its
  // descendants on return.
  arbre->Changer();
}

void TreeNode::DeleteChildren() {
  // Clears the selection if it lies in a child's subtree; a selection on this node itself stays.
  for (auto& enfant : FChildren) FTree->Oublier(enfant.get());
  FChildren.clear();
  FTree->Changer();
}

// ---- TreeView ----------------------------------------------------------------------------------

TreeView::TreeView(std::string aNom) : FNom(std::move(aNom)), FRacine(new TreeNode(this, nullptr)) {}

TreeView::~TreeView() = default;

TreeNode* TreeView::Creer(TreeNode* aParent, std::size_t aPosition, std::string aText, TzrComponent* aData) {
  VerifierAppartenance(aParent);
  // Created with new because the constructor is private and open to TreeView only as a friend,
  // which std::make_unique is not.
  std::unique_ptr<TreeNode> noeud(new TreeNode(this, nullptr));
  noeud->FText = std::move(aText);
  noeud->Data = aData;
  TreeNode* resultat = noeud.get();
  ParentReel(aParent)->Inserer(aPosition, std::move(noeud));
  Changer();
  return resultat;
}

TreeNode* TreeView::AddChild(TreeNode* aParent, std::string aText, TzrComponent* aData) {
  return Creer(aParent, ParentReel(aParent)->Count(), std::move(aText), aData);
}

TreeNode* TreeView::AddChildFirst(TreeNode* aParent, std::string aText, TzrComponent* aData) {
  return Creer(aParent, 0, std::move(aText), aData);
}

TreeNode* TreeView::Add(TreeNode* aSibling, std::string aText, TzrComponent* aData) {
  // A top-level sibling has a null Parent(), which AddChild takes as the top level.
  return AddChild(aSibling ? aSibling->Parent() : nullptr, std::move(aText), aData);
}

TreeNode* TreeView::Insert(TreeNode* aSibling, std::string aText, TzrComponent* aData) {
  if (!aSibling) return AddChildFirst(nullptr, std::move(aText), aData);
  // Creer's own check is not enough here: a top-level node of another tree has a null Parent(),
  // which would pass it.
  VerifierAppartenance(aSibling);
  return Creer(aSibling->Parent(), aSibling->Index(), std::move(aText), aData);
}

void TreeView::VerifierAppartenance(const TreeNode* aNoeud) const {
  if (aNoeud && aNoeud->FTree != this) throw std::invalid_argument("node of another tree");
}

std::vector<TreeNode*> TreeView::Nodes() const {
  std::vector<TreeNode*> resultat;
  // Depth first, each node before its children, without recursion so deep trees cannot overflow.
  std::vector<TreeNode*> pile;
  // Pushed in reverse so that the first child is popped first. For A with children A1 and A2, then
  // B, the stack starts as B, A and the result is A, A1, A2, B.
  for (auto it = FRacine->FChildren.rbegin(); it != FRacine->FChildren.rend(); ++it) pile.push_back(it->get());
  while (!pile.empty()) {
    TreeNode* noeud = pile.back();
    pile.pop_back();
    resultat.push_back(noeud);
    for (auto it = noeud->FChildren.rbegin(); it != noeud->FChildren.rend(); ++it) pile.push_back(it->get());
  }
  return resultat;
}

std::size_t TreeView::TotalCount() const { return Nodes().size(); }

void TreeView::Clear() {
  FSelection = nullptr;
  FRacine->FChildren.clear();
  Changer();
}

bool TreeView::Contains(const void* aNoeud) const {
  if (!aNoeud) return false;
  for (const TreeNode* noeud : Nodes())
    if (static_cast<const void*>(noeud) == aNoeud) return true;
  return false;
}

TreeNode* TreeView::Find(const std::function<bool(const TreeNode&)>& aTest) const {
  // Walks a snapshot of the node list, so aTest may reorder nodes but must not delete any.
  for (TreeNode* noeud : Nodes())
    if (aTest(*noeud)) return noeud;
  return nullptr;
}

TreeNode* TreeView::FindByData(const TzrComponent* aData) const {
  // A null aData finds the first node without a component.
  return Find([aData](const TreeNode& n) { return n.Data == aData; });
}

TreeNode* TreeView::FindByText(std::string_view aText) const {
  return Find([aText](const TreeNode& n) { return n.Text() == aText; });
}

void TreeView::Select(TreeNode* aNoeud) {
  VerifierAppartenance(aNoeud);
  if (FSelection == aNoeud) return;
  FSelection = aNoeud;
  Changer();
}

void TreeView::FullExpand() {
  // Defers the notification until this object is destroyed, after every node has its new state.
  TreeUpdate miseAJour(*this);
  for (TreeNode* noeud : Nodes()) noeud->FExpanded = true;
  Changer();
}

void TreeView::FullCollapse() {
  TreeUpdate miseAJour(*this);
  for (TreeNode* noeud : Nodes()) noeud->FExpanded = false;
  Changer();
}

void TreeView::SetStyle(const TreeStyle& aStyle) {
  if (FStyle == aStyle) return;
  FStyle = aStyle;
  Changer();
}

void TreeView::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, so the level cannot go negative.
  if (FNiveauMiseAJour == 0) return;
  if (--FNiveauMiseAJour == 0 && FChangeEnAttente) {
    // Reset before the call so that OnChange can open an update of its own without inheriting this
    // mark.
    FChangeEnAttente = false;
    if (OnChange) OnChange();
  }
}

void TreeView::Changer() {
  if (FNiveauMiseAJour > 0) {
    FChangeEnAttente = true;
    return;
  }
  if (OnChange) OnChange();
}

void TreeView::Oublier(const TreeNode* aNoeud) {
  // Covers the whole subtree: deleting a node also drops a selection held by a descendant.
  if (FSelection && aNoeud->EstAncetreDe(FSelection)) FSelection = nullptr;
}

// ---- Texts -------------------------------------------------------------------------------------

std::string ImageTag(int aImageIndex) { return "<IMG src=\"idx:" + std::to_string(aImageIndex) + "\">"; }

// A single pass whose output is not read again: "&amp;lt;" becomes "&lt;", not "<". A tag ends at
// the first ">" after its "<", and entities outside the table are copied unchanged.
std::string StripMarkup(std::string_view aTexteHtml) {
  static constexpr std::pair<std::string_view, std::string_view> kEntites[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&nbsp;", " "}};
  std::string resultat;
  resultat.reserve(aTexteHtml.size());
  std::size_t i = 0;
  while (i < aTexteHtml.size()) {
    const char c = aTexteHtml[i];
    if (c == '<') {
      const std::size_t fin = aTexteHtml.find('>', i);
      if (fin == std::string_view::npos) {
        // An unclosed "<" is text, not a tag.
        resultat.append(aTexteHtml.substr(i));
        break;
      }
      i = fin + 1;
      continue;
    }
    if (c == '&') {
      bool remplace = false;
      for (const auto& [entite, texte] : kEntites) {
        // substr shortens itself near the end of the text, so a truncated entity simply fails to
        // match.
        if (aTexteHtml.substr(i, entite.size()) == entite) {
          resultat.append(texte);
          i += entite.size();
          remplace = true;
          break;
        }
      }
      if (remplace) continue;
    }
    resultat.push_back(c);
    ++i;
  }
  return resultat;
}

namespace {

// The next code point of a UTF-8 text; a byte that does not start a valid sequence stands for
// itself, so any byte string still has an order.
char32_t LireCodePoint(std::string_view s, std::size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t suite = 0;
  char32_t cp = c;
  // C0 and C1 are left out because they could only start overlong forms. For the bytes C3 A9, the
  // lead gives 3 and the next byte 0x29, so (3 << 6) | 0x29 is U+00E9.
  if (c >= 0xC2 && c <= 0xDF) {
    suite = 1;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    suite = 2;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    suite = 3;
    cp = c & 0x07;
  }
  // The last continuation byte must lie inside the text, otherwise the loop would read past its
  // end.
  bool valide = suite > 0 && i + suite < s.size();
  for (std::size_t k = 1; valide && k <= suite; ++k) {
    const unsigned char o = static_cast<unsigned char>(s[i + k]);
    if ((o & 0xC0) != 0x80) valide = false;
    cp = (cp << 6) | (o & 0x3F);
  }
  if (!valide) {
    // Advances by one byte only, so the bytes after a broken lead are each read afresh and the
    // caller's loop still progresses.
    ++i;
    return c;
  }
  i += suite + 1;
  return cp;
}

// The letter a code point sorts as: lower case, Latin-1 and Latin Extended-A accents removed.
char32_t Replier(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + ('a' - 'A');
  if (c < 0xC0) return c;
  if (c <= 0xFF) {
    // U+00C0..U+00FF, each mapped to its base letter (upper and lower case rows alike).
    static constexpr char kBase[] =
        "aaaaaaaceeeeiiiidnooooo*ouuuuyts"
        "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    // U+00E9 gives index 41, an "e" in the second row. The "*" and "/" entries mark the
    // multiplication and division signs, which are not letters and keep their own code.
    const char base = kBase[c - 0xC0];
    return (base == '*' || base == '/') ? c : static_cast<char32_t>(base);
  }
  if (c == 0x152 || c == 0x153) return 'o';  // the ligature sorts with its first letter
  return c;
}

}  // namespace

// Each side has its own index because equal letters may take different byte counts, as "é" and "e"
// do. The first differing folded letter decides; otherwise the text with letters left over comes
// last, so "ab" goes before "abc".
int CompareAlpha(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = Replier(LireCodePoint(a, i));
    const char32_t cb = Replier(LireCodePoint(b, j));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  // Zero is returned only for identical bytes. "Été" and "ete" fold alike, then the byte C3
  // against 65 puts "ete" first.
  return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

void AppliquerStyleArbre(TreeView& aArbre) {
  // Starts from a fresh style, so settings the tree had before are replaced; applying it again
  // changes nothing and SetStyle does not notify.
  TreeStyle style;
  style.SelectionGradientStart = kCouleurSelectionArbre;
  style.SelectionGradientEnd = std::nullopt;
  style.SelectionBorder = kCouleurSelectionArbre;
  style.SelectedText = kCouleurTexteArbre;
  style.Text = kCouleurTexteArbre;
  style.Border = TreeStyle::BorderStyle::Single;
  aArbre.SetStyle(style);
}

}  // namespace vantelo
