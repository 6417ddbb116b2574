#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/Editeur.h"
#include "report/definition/ReportComparaison.h"
#include "report/definition/tests/ReportFixture.h"

namespace vantelo::testing {
namespace {

using ReportComparaison = ReportFixture;

// Sorts the addresses with the comparison, as the anchor list does.
std::vector<std::string> Trier(const StringList& aListe) {
  std::vector<int> ordre(aListe.Count());
  std::iota(ordre.begin(), ordre.end(), 0);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](int a, int b) { return ComparerAdresseCellule(aListe, a, b) < 0; });
  std::vector<std::string> tries;
  for (int i : ordre) tries.push_back(aListe[static_cast<std::size_t>(i)]);
  return tries;
}

TEST_F(ReportComparaison, OrdreDeLectureDesAdresses) {
  EXPECT_EQ(Trier(StringList{"B2", "A10", "AA2", "A2"}), (std::vector<std::string>{"A2", "B2", "AA2", "A10"}));
  // Without digits: row 0, no letters; a row part that is no number: row 0 with its letters, and
  // the whole text keeps the order strict.
  EXPECT_EQ(Trier(StringList{"B1", "A1x", "Zone", "A1b", "A1"}),
            (std::vector<std::string>{"Zone", "A1b", "A1x", "A1", "B1"}));
  const StringList memes{"C3", "C3"};
  EXPECT_EQ(ComparerAdresseCellule(memes, 0, 1), 0);
  // The office suite's addresses carry their sheet before a ".".
  const StringList feuilles{"Feuil2.B1", "Feuil1.C1", "Feuil1.A2"};
  EXPECT_GT(ComparerAdresseCellule(feuilles, 0, 2), 0);
  SetTypeTableur(tOpenOffice);
  EXPECT_EQ(Trier(feuilles), (std::vector<std::string>{"Feuil2.B1", "Feuil1.C1", "Feuil1.A2"}));
}

TEST_F(ReportComparaison, RangDesReports) {
  auto* autre = new TzrReport(&projet);
  report->Rang = 3;
  autre->Rang = 5;
  EXPECT_EQ(ComparerRangReport(*report, *autre), -2);
  EXPECT_EQ(ComparerRangReport(*autre, *report), 2);
  report->Rang = INT_MIN;
  autre->Rang = INT_MAX;
  EXPECT_LT(ComparerRangReport(*report, *autre), 0);
  EXPECT_GT(ComparerRangReport(*autre, *report), 0);
  autre->Liberer();
}

}  // namespace
}  // namespace vantelo::testing
