#pragma once
// A snapshot of a model (TzrInstantane): its modified flag, its two last-load dates and, when
// asked, each calculated field with its source column, so that a run can change the model for a
// while and put it back exactly as it was.

#include <vector>

namespace vantelo {

class TzrChamp;
class TzrChampBI;

// One recorded pair: a calculated field and the source column it had.
struct TzrUpplet {
  TzrChampBI* Valeur1 = nullptr;
  TzrChamp* Valeur2 = nullptr;
};

struct TzrInstantane {
  bool IsModified = false;
  double DateDernierETL = 0;
  double DateDernierETLOK = 0;
  std::vector<TzrUpplet> UppletList;
  // A consolidation model's tables' source models, one snapshot each, in table order.
  std::vector<TzrInstantane> SourceList;
};

}  // namespace vantelo
