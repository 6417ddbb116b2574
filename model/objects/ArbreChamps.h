#pragma once
// Placing a model's fields into a tree under the nodes of their groups, shared by every tree fill
// of fields.

#include <functional>
#include <vector>

namespace vantelo {

class TreeNode;
class TzrChamp;

// Creates the node of aChamp under aParent (nullptr: top level) and returns it.
using CreateFieldNode = std::function<TreeNode*(TreeNode* aParent, TzrChamp& aChamp)>;

// Places the fields, in list order, each under the node of its group when that group is placed
// too, whatever their order in the list, else under aRacine; each field's MyTag receives its
// node. The fields themselves are never changed: a field listed before its group still shows
// under it. Groups that are each other's parent are shown under aRacine.
void PlaceFieldsUnderGroups(TreeNode* aRacine, const std::vector<TzrChamp*>& aChamps, const CreateFieldNode& aCreer);

}  // namespace vantelo
