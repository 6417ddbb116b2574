/*
 * Checks the rules that order and compare reports: cell addresses in reading order, reports by
 * their Rang, and definition texts reduced to what identifies the report. Address cases sort
 * through Trier, while text cases pass through NormaliserCommentaire before they are compared.
 * SetTypeTableur changes the rules for the statements after it, so the order of checks within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/Editeur.h"
#include "report/definition/ReportComparaison.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

using ReportComparaison = ReportFixture;

// Sorts the addresses with the comparison, as the anchor list does.
std::vector<std::string> Trier(const StringList& aListe) {
  // The comparison takes positions in the list, not texts, so a permutation of indexes is sorted
  // and the texts are picked out at the end.
  std::vector<int> ordre(aListe.Count());
  std::iota(ordre.begin(), ordre.end(), 0);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](int a, int b) { return ComparerAdresseCellule(aListe, a, b) < 0; });
  std::vector<std::string> tries;
  for (int i : ordre) tries.push_back(aListe[static_cast<std::size_t>(i)]);
  return tries;
}

TEST_F(ReportComparaison, OrdreDeLectureDesAdresses) {
  // Rows compare as numbers, so 10 comes after 2. Within row 2, B precedes AA, which plain text
  // order would reverse.
  EXPECT_EQ(Trier(StringList{"B2", "A10", "AA2", "A2"}), (std::vector<std::string>{"A2", "B2", "AA2", "A10"}));
  // Without digits: row 0, no letters; a row part that is no number: row 0 with its letters, and
  // the whole text keeps the order strict.
  EXPECT_EQ(Trier(StringList{"B1", "A1x", "Zone", "A1b", "A1"}),
            (std::vector<std::string>{"Zone", "A1b", "A1x", "A1", "B1"}));
  const StringList memes{"C3", "C3"};
  EXPECT_EQ(ComparerAdresseCellule(memes, 0, 1), 0);
  // The office suite's addresses carry their sheet before a ".".
  const StringList feuilles{"Feuil2.B1", "Feuil1.C1", "Feuil1.A2"};
  // By rows alone B1 would precede A2. Here the "." is not understood, both row parts are no
  // number, and the text decides.
  EXPECT_GT(ComparerAdresseCellule(feuilles, 0, 2), 0);
  SetTypeTableur(tOpenOffice);
  // Row 1 comes first, then column B before C, even though Feuil2 follows Feuil1: the sheet does
  // not outrank the position.
  EXPECT_EQ(Trier(feuilles), (std::vector<std::string>{"Feuil2.B1", "Feuil1.C1", "Feuil1.A2"}));
}

TEST_F(ReportComparaison, RangDesReports) {
  auto* autre = new TzrReport(&projet);
  report->Rang = 3;
  autre->Rang = 5;
  EXPECT_EQ(ComparerRangReport(*report, *autre), -2);
  EXPECT_EQ(ComparerRangReport(*autre, *report), 2);
  // A plain subtraction would overflow int here, so only the sign is checked.
  report->Rang = INT_MIN;
  autre->Rang = INT_MAX;
  EXPECT_LT(ComparerRangReport(*report, *autre), 0);
  EXPECT_GT(ComparerRangReport(*autre, *report), 0);
  autre->Liberer();
}

TEST_F(ReportComparaison, DefinitionsNormalisees) {
  const std::string texte1 =
      "Vantelo5.9.0.0\nVersion:5.9.0.0\nLargeur:5\nHauteur:10\nType:etTableau\n\nNomGraphe:Graphe 1\nTitre:~Ventes 2024~";
  const std::string texte2 =
      "VANTELO5.9.1.0\r\nversion:6.0\r\nLargeur:7\r\nHAUTEUR:3\r\ntype:ETTABLEAU\r\n\r\nTitre:~ventes 2024~";
  const std::string normal1 = NormaliserCommentaire(texte1, true, true);
  // Sizes, version, header, blank lines, line ends and the chart name differ, and the remaining
  // letter case is ignored by SameTextAscii.
  EXPECT_TRUE(SameTextAscii(normal1, NormaliserCommentaire(texte2, true, true))) << normal1;
  EXPECT_EQ(normal1.find('\n'), std::string::npos);
  EXPECT_EQ(normal1.find("Vantelo"), std::string::npos);
  EXPECT_EQ(normal1.find("Largeur"), std::string::npos);
  EXPECT_NE(normal1.find("Type:etTableau"), std::string::npos);
  // Only the first entry of a name goes; without the flags the header and line breaks stay.
  const std::string normal = NormaliserCommentaire("Vantelo5.9.0.0\nLargeur:1\nLargeur:2\nRang:3", false, false);
  EXPECT_EQ(normal, "Vantelo5.9.0.0\nLargeur:2\nRang:3");
  // A setting present on one side only must still tell the two apart.
  EXPECT_FALSE(SameTextAscii(NormaliserCommentaire(texte1, true, true),
                             NormaliserCommentaire(texte1 + "\nRang:2", true, true)));
}

TEST_F(ReportComparaison, StylesDesAlertesDuTableurBureautique) {
  const std::string texte = "Vantelo5.9.0.0\nChamps:~Nom=CA,A1OOoStyleName=Style7,Coef=1,A3OOoStyleName=S9~\nFin:A2OOoStyleName=X";
  EXPECT_NE(NormaliserCommentaire(texte, true, true).find("Style7"), std::string::npos);
  SetTypeTableur(tOpenOffice);
  // The style entries go from the middle and the end of a list, but the neighbouring entries and
  // the next key survive.
  const std::string normal = NormaliserCommentaire(texte, true, false);
  EXPECT_EQ(normal.find("OOoStyleName"), std::string::npos) << normal;
  EXPECT_NE(normal.find("Nom=CA,Coef=1,"), std::string::npos) << normal;
  EXPECT_NE(normal.find("Fin:"), std::string::npos) << normal;
}

}  // namespace
}  // namespace vantelo::testing
