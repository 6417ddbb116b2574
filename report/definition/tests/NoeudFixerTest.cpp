// Fixed member trees: text form both ways, malformed texts, record paths, completion and copies.
#include "report/definition/NoeudFixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "report/definition/Enregistrement.h"

namespace vantelo {
namespace {

// Writes the tree as "level:text " for each node, root first. The root has no text, so an empty
// tree gives "0: ".
std::string Arbre(const TzrNoeudFixerV4& aRacine) {
  std::vector<const TzrNoeudFixerV4*> noeuds;
  aRacine.RemplirNoeudList(noeuds);
  std::string texte;
  for (const TzrNoeudFixerV4* noeud : noeuds) texte += std::to_string(noeud->Niveau()) + ":" + noeud->Texte + " ";
  return texte;
}

TEST(NoeudFixerTest, TexteSeRelitALIdentique) {
  // Entries are separated by commas and read "level_text". Only the first underscore separates, so
  // "1_x_y" is the text x_y at level 1; a text holding a comma or a quote is quoted, with inner
  // quotes doubled.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"", "0: "},
      {"1_A,2_a1,2_a2,1_B", "0: 1:A 2:a1 2:a2 1:B "},
      {R"(1_x_y,"2_a, b","2_""q""",1_)", "0: 1:x_y 2:a, b 2:\"q\" 1: "},
      {"1_A,2_a,3_z,1_B,2_b", "0: 1:A 2:a 3:z 1:B 2:b "},
      {"1_A,2_a,3_z,2_c", "0: 1:A 2:a 3:z 2:c "},
  };
  for (const auto& [texte, arbre] : cas) {
    SCOPED_TRACE(texte);
    TzrNoeudFixerV4 racine;
    racine.ChargerViaCommentaire(texte);
    EXPECT_EQ(Arbre(racine), arbre);
    TzrNoeudFixerV4 relu;
    // The trees are compared, not the texts, so a different quoting of the same nodes would still
    // pass.
    relu.ChargerViaCommentaire(racine.Commentaire());
    EXPECT_EQ(Arbre(relu), arbre);
    EXPECT_EQ(Arbre(*racine.Clone()), arbre);
  }
}

TEST(NoeudFixerTest, TexteMalFormeEchoueEnGardantLesNoeudsLus) {
  // A level must lie between 1 and one more than the level of the entry before it: after "1_A",
  // level 2 is accepted and level 3 is not. Nodes read before the bad entry stay in the tree.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"1_A,0_B", "0: 1:A "},        // level 0 cannot be attached
      {"1_A,-1_B", "0: 1:A "},       // below the root
      {"1_A,3_B", "0: 1:A "},        // level jump
      {"2_A", "0: "},                // jump from the root
      {"1_A,B", "0: 1:A "},          // no "_"
      {"1_A,x_B", "0: 1:A "},        // level not an integer
      {"1_A,1x_B", "0: 1:A "},
      {"1_A,_B", "0: 1:A "},
  };
  for (const auto& [texte, arbre] : cas) {
    SCOPED_TRACE(texte);
    TzrNoeudFixerV4 racine;
    EXPECT_THROW(racine.ChargerViaCommentaire(texte), ExceptionDetail);
    EXPECT_EQ(Arbre(racine), arbre);
  }
}

TEST(NoeudFixerTest, EnregistrementSuitUnCheminExactSansLireAuDela) {
  TzrNoeudFixerV4 racine;
  racine.ChargerViaCommentaire("1_A,2_a1,2_a2,1_B,2_b1");
  struct Cas {
    std::string valeurs;
    int niveau, niveauMax;
    bool valide;
  };
  // Values from niveau up to but not including niveauMax must follow a path from the root.
  // "A,a2,9" over 0 to 2 matches A then a2 and ignores the 9; "X,B,b1" over 1 to 3 skips X. Too
  // few values, an empty range or a different letter case give false.
  const std::vector<Cas> cas = {
      {"A,a2,9", 0, 2, true},  {"A,b1,9", 0, 2, false}, {"a,a1,9", 0, 2, false}, {"B,9", 0, 1, true},
      {"X,B,b1", 1, 3, true},  {"B", 0, 2, false},      {"B", 0, 5, false},      {"A,a1", 0, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeurs);
    TzrEnregistrement enregistrement(c.valeurs, nullptr, nullptr);
    EXPECT_EQ(racine.IsEnregistrementValide(enregistrement, c.niveau, c.niveauMax), c.valide);
  }
}

TEST(NoeudFixerTest, OccurrencesVidesCompletentLesChemins) {
  TzrNoeudFixerV4 racine;
  racine.ChargerViaCommentaire("1_A,2_a1,1_B");
  // Each path is extended with empty nodes down to level 3: a1 gains one node, while B, which has
  // no child, gains two.
  racine.AjouterOccurrenceVide(3);
  EXPECT_EQ(Arbre(racine), "0: 1:A 2:a1 3: 1:B 2: 3: ");
  TzrNoeudFixerV4 vide;
  vide.AjouterOccurrenceVide(2);
  EXPECT_EQ(Arbre(vide), "0: 1: 2: ");
  EXPECT_EQ(vide.ImageIndex(), 0);
  EXPECT_EQ(vide.zrNoeudFixerV4List()[0]->ImageIndex(), 1);
  // The index counts the root's direct children, A then B, and the search is case-sensitive.
  EXPECT_EQ(racine.IndexOf("B"), 1);
  EXPECT_EQ(racine.IndexOf("b"), -1);
}

}  // namespace
}  // namespace vantelo
