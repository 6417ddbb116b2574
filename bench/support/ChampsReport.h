#pragma once
// A report's field made by the benchmarks that build their reports by hand.

#include <string>
#include <vector>

#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"

namespace vantelo::testing {

// A field of the report in the given role, added to the fields the records hold in that order.
inline TzrChampReport* AjouterChamp(TzrReport& aReport, std::vector<TzrChampReport*>& aSelection,
                                    const std::string& aNom, TFonctionType aFonction, TChampType aType) {
  TzrChampReportList& liste = aReport.GetChampReportList(aFonction);
  auto* c = new TzrChampReport(&aReport);
  c->SetList(&liste);
  c->Fonction = aFonction;
  c->SetNom(aNom);
  c->SetTypeChamp(aType);
  liste.Add(c);
  aSelection.push_back(c);
  return c;
}

}  // namespace vantelo::testing
