#pragma once
// Showing filter trees to people: they fill the shared UI-neutral tree (core/TreeModel.h) as an
// HTML check-box tree (pictures of its image list by index, links), show the counter of active
// conditions on a tab, and compare value texts by type (minimum and maximum).
// The moves and transformations of the tree itself are operations of the nodes (Filtre.h).

#include <cstdint>
#include <string>

#include "core/Constants.h"
#include "core/TreeModel.h"
#include "model/filter/Filtre.h"

namespace vantelo {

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
