#include "model/objects/ArbreChamps.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/objects/ChampBI.h"

namespace vantelo {

void PlaceFieldsUnderGroups(TreeNode* aRacine, const std::vector<TzrChamp*>& aChamps, const CreateFieldNode& aCreer) {
  const std::unordered_set<const TzrChamp*> places(aChamps.begin(), aChamps.end());
  std::unordered_map<const TzrChamp*, std::vector<TzrChamp*>> enfants;
  std::vector<TzrChamp*> racines;
  for (TzrChamp* champ : aChamps) {
    const auto* bi = dynamic_cast<const TzrChampBI*>(champ);
    const TzrChampBI* groupe = bi ? bi->GroupeParent() : nullptr;
    if (groupe && groupe != champ && places.count(groupe)) enfants[groupe].push_back(champ);
    else racines.push_back(champ);
  }

  std::unordered_set<const TzrChamp*> faits;
  // Depth first without recursion: each field's children are created right after it, in list
  // order, so siblings keep the order of the list.
  const auto placer = [&](TzrChamp* aDepart) {
    std::vector<std::pair<TzrChamp*, TreeNode*>> pile{{aDepart, aRacine}};
    while (!pile.empty()) {
      auto [champ, parent] = pile.back();
      pile.pop_back();
      if (!faits.insert(champ).second) continue;
      TreeNode* noeud = aCreer(parent, *champ);
      champ->MyTag = noeud;
      const auto it = enfants.find(champ);
      if (it == enfants.end()) continue;
      for (auto fils = it->second.rbegin(); fils != it->second.rend(); ++fils) pile.emplace_back(*fils, noeud);
    }
  };
  for (TzrChamp* champ : racines) placer(champ);
  // Only groups caught in a loop of parents are left: they show at the top.
  for (TzrChamp* champ : aChamps)
    if (!faits.count(champ)) placer(champ);
}

}  // namespace vantelo
