#pragma once
// The merge of two sub-report record lists of a multi-report along the report's virtual links:
// a merge-join of the two lists sorted on the link keys, in which unmatched records survive or
// not by the links' join types, and matched records are either combined row by row (duplicated
// values marked so that aggregations count them once) or kept side by side with their key
// columns shared.

#include <memory>

namespace vantelo {

class TzrChampReportList;
class TzrEnregistrementList;
class TzrReport;

class TzrFusionMultiReport {
 public:
  // A new list on aChpList's fields followed by bChpList's. Both input lists are sorted in place
  // and stay the caller's; the result's records are new. Leaves the report's
  // zrMultiReport_ChpList1 and zrMultiReport_ChpList2 at aChpList and bChpList, and each link's
  // Tag_Index1 and Tag_Index2 at its fields' positions in the merged field list (-1 when absent).
  static std::unique_ptr<TzrEnregistrementList> ClassFusionner(TzrEnregistrementList& aList,
                                                               TzrEnregistrementList& bList,
                                                               TzrChampReportList& aChpList,
                                                               TzrChampReportList& bChpList, TzrReport& aReport);
};

}  // namespace vantelo
