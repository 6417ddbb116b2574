// The transformation wizard: the formula of each calculation kind and its comment texts.

#include <gtest/gtest.h>

#include "core/Messages.h"
#include "core/TreeModel.h"
#include "model/formula/AssistantTransfo.h"

namespace vantelo {
namespace {

// Builds a wizard from plain text pairs so that each test can state its case in one line. The
// pairs go into the list in the order given, and that order decides the nesting and the WHEN
// sequence of the formulas checked below.
TzrAssistantTransfo Assistant(const std::vector<std::pair<std::string, std::string>>& aPaires,
                              const std::string& aSinon) {
  TzrAssistantTransfo assistant;
  for (const auto& [si, alors] : aPaires) {
    auto paire = std::make_unique<TzrSiAlors>();
    paire->Si = si;
    paire->Alors = alors;
    // The list takes ownership of the pair, so paire is null after this call and its fields must
    // be set before it.
    assistant.zrSiAlorsList().Add(std::move(paire));
  }
  assistant.Sinon = aSinon;
  return assistant;
}

TEST(AssistantTransfo, FormulaOfEachCalculationKind) {
  struct Cas {
    std::vector<std::pair<std::string, std::string>> paires;
    TCalculType calcul;
    TTableurType tableur;
    std::string attendu;
  };
  const std::vector<std::pair<std::string, std::string>> deux = {{"A", "X"}, {"B", "Y"}};
  // Only the spreadsheet kind nests: each further pair becomes the else argument of the one
  // before, so A/X, B/Y and Z give If(A,X,If(B,Y,Z)). With no pair there is nothing to wrap and Z
  // stands alone, whereas the other two kinds keep their outer keyword. The spreadsheet type
  // changes just the separator, a semicolon for tOpenOffice.
  const Cas cas[] = {
      {deux, cInterne, tExcel, "CaseWhen(A;X;B;Y;Z)"},
      {{{"A", "X"}}, cBDD, tExcel, "CASE WHEN A THEN X ELSE Z END"},
      {deux, cBDD, tExcel, "CASE WHEN A THEN X WHEN B THEN Y ELSE Z END"},
      {deux, cTableur, tExcel, "If(A,X,If(B,Y,Z))"},
      {deux, cTableur, tOpenOffice, "If(A;X;If(B;Y;Z))"},
      {deux, cTableur, tWeb, "If(A,X,If(B,Y,Z))"},
      {deux, cAucun, tExcel, ""},
      // Without pairs.
      {{}, cInterne, tExcel, "CaseWhen(Z)"},
      {{}, cBDD, tExcel, "CASE ELSE Z END"},
      {{}, cTableur, tExcel, "Z"},
      // Texts are joined as they are.
      {{{"[Pays] = \"FR\"", "'France'"}}, cInterne, tExcel, "CaseWhen([Pays] = \"FR\";'France';Z)"},
  };
  for (const Cas& c : cas) {
    // The expected text is streamed so that a failure names its row in the table.
    EXPECT_EQ(Assistant(c.paires, "Z").GenererFormule(c.calcul, c.tableur), c.attendu) << c.attendu;
  }
}

TEST(AssistantTransfo, CommentTextsRoundTrip) {
  const std::vector<std::vector<std::pair<std::string, std::string>>> cas = {
      {},
      {{"A", "X"}},
      // Commas, equal signs, quotes and blanks survive the nested comma texts.
      {{"[Ville] = \"Paris, 15e\"", "'Île-de-France'"}, {"x=1,y=2", "\"\"quoted\"\""}, {" a b ", "c;d"}},
  };
  for (const auto& paires : cas) {
    // The else text itself holds a comma and quotes, so the outer level of quoting is exercised
    // even in the case without pairs.
    const TzrAssistantTransfo original = Assistant(paires, "Sinon, \"autre\"");
    TzrAssistantTransfo relu;
    relu.zrSiAlorsList().Add(std::make_unique<TzrSiAlors>());  // replaced by the load
    relu.ChargerViaCommentaire(original.Commentaire());
    // A fatal assertion, because the loop below indexes the reloaded list by the size of the
    // expected one.
    ASSERT_EQ(relu.zrSiAlorsList().Count(), paires.size());
    for (std::size_t i = 0; i < paires.size(); ++i) {
      EXPECT_EQ(relu.zrSiAlorsList().GetItem(i)->Si, paires[i].first);
      EXPECT_EQ(relu.zrSiAlorsList().GetItem(i)->Alors, paires[i].second);
    }
    EXPECT_EQ(relu.Sinon, "Sinon, \"autre\"");
    EXPECT_EQ(relu.Commentaire(), original.Commentaire());
  }
}

TEST(AssistantTransfo, UnsetAndEmptiedTexts) {
  TzrAssistantTransfo nouveau;
  EXPECT_EQ(nouveau.Sinon, "<?>");
  EXPECT_EQ(nouveau.Commentaire(), "Sinon=<?>");
  TzrAssistantTransfo relu;
  relu.ChargerViaCommentaire(nouveau.Commentaire());
  EXPECT_EQ(relu.Sinon, "<?>");
  EXPECT_EQ(relu.zrSiAlorsList().Count(), 0u);

  TzrSiAlors paire;
  EXPECT_EQ(paire.Si, "<?>");
  EXPECT_EQ(paire.Alors, "<?>");
  paire.Si.clear();
  // An emptied text is left out of the comment, while the unset marker is written like any other
  // value.
  EXPECT_EQ(paire.Commentaire(), "Alors=<?>");
  TzrSiAlors reluPaire;
  reluPaire.ChargerViaCommentaire(paire.Commentaire());
  // A new pair starts with the marker in Si, so the load has to clear a field whose key is absent;
  // keeping the default would turn an emptied text back into an unset one.
  EXPECT_EQ(reluPaire.Si, "");
  EXPECT_EQ(reluPaire.Alors, "<?>");
}

TEST(AssistantTransfo, CloneCopiesEveryPair) {
  EXPECT_EQ(TzrAssistantTransfo::Clone(nullptr), nullptr);
  const TzrAssistantTransfo original = Assistant({{"A", "X"}, {"B", "Y"}}, "Z");
  const auto copie = TzrAssistantTransfo::Clone(&original);
  ASSERT_EQ(copie->zrSiAlorsList().Count(), 2u);
  // Different addresses show that the copy holds its own pairs instead of sharing those of the
  // original.
  EXPECT_NE(copie->zrSiAlorsList().GetItem(0), original.zrSiAlorsList().GetItem(0));
  EXPECT_EQ(copie->GenererFormule(cBDD, tExcel), original.GenererFormule(cBDD, tExcel));
}

TEST(AssistantTransfo, TreeShowsEachPairThenTheElseValue) {
  const TzrAssistantTransfo assistant = Assistant({{"A", "X"}, {"B", "Y"}}, "Z");
  TreeView arbre;
  arbre.AddChild(nullptr, "ancien");  // emptied first
  assistant.CreerNoeud(arbre);
  // Two pairs and the else value make three top-level nodes; a leftover "ancien" would make four.
  ASSERT_EQ(arbre.Count(), 3u);
  EXPECT_EQ(arbre.TopItem(0)->Text(), Msg(strrs_Si) + " A");
  EXPECT_EQ(arbre.TopItem(0)->Objet, assistant.zrSiAlorsList().GetItem(0));
  ASSERT_EQ(arbre.TopItem(0)->Count(), 1u);
  EXPECT_EQ(arbre.TopItem(0)->Item(0)->Text(), Msg(strrs_Alors) + " X");
  // The child points to the same pair as its parent, so either node leads to the object it
  // displays.
  EXPECT_EQ(arbre.TopItem(0)->Item(0)->Objet, assistant.zrSiAlorsList().GetItem(0));
  EXPECT_EQ(arbre.TopItem(1)->Text(), Msg(strrs_Si) + " B");
  EXPECT_EQ(arbre.TopItem(2)->Text(), Msg(strrs_Sinon));
  // The else value is a field of the wizard and has no pair, so its node refers to the wizard
  // itself.
  EXPECT_EQ(arbre.TopItem(2)->Objet, &assistant);
  ASSERT_EQ(arbre.TopItem(2)->Count(), 1u);
  EXPECT_EQ(arbre.TopItem(2)->Item(0)->Text(), "Z");
  for (const TreeNode* noeud : arbre.Nodes()) EXPECT_TRUE(noeud->Expanded());
}

}  // namespace
}  // namespace vantelo
