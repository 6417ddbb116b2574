// Filter trees evaluated on rows in memory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/filter/tests/FiltreFixture.h"

namespace vantelo {
namespace {

using testing::FiltreFixture;
using testing::ScopedProduit;

// Evaluates conditions against values set directly on the fields: a test builds a condition, calls
// SetValeurTexte on its field, then asks ResultatFiltre for the verdict.
class Evaluation : public FiltreFixture {
 protected:
  // Nothing goes into SQL in this product: every condition is evaluated.
  ScopedProduit produit{pSDK};
  // Passed to ResultatFiltre but never filled: the row's values come from the fields.
  TzrNoLigne ligne;
};

// One condition with one row value and the verdict expected before negation; the test derives the
// negated verdict itself.
struct Cas {
  const char* nom;
  TChampType type;
  TFiltreOperateurType operateur;
  std::vector<std::string> valeurs;
  // Upper bound, given only in the cases that test between or not between.
  std::string valeur2;
  // Copied to IsAvecEmpty, which decides how a <> condition on the empty marker treats a null row.
  bool isAvecEmpty;
  std::string ligne;  // the field's value on the row ("" is null)
  bool attendu;
};

// The cases fix rules that are easy to break: "<all>" passes every row for = but is an ordinary
// value for <>; numbers compare as numbers, so 10 is not below 9; contains works on the number's
// text, so "2,5" is found in "12,5"; text ranges go by character code, so "m" lies outside A to Z.
TEST_F(Evaluation, ValuesPathByOperatorAndType) {
  const std::vector<Cas> cas = {
      {"all passes", ftzrTexte, opEgal, {"<all>", "x"}, "", false, "y", true},
      {"all is a value for <>", ftzrTexte, opDifferentDe, {"<all>"}, "", false, "<all>", false},
      {"empty marker on null", ftzrTexte, opEgal, {"<Empty>", "A"}, "", false, "", true},
      {"text value", ftzrTexte, opEgal, {"<Empty>", "A"}, "", false, "A", true},
      {"other text", ftzrTexte, opEgal, {"<Empty>", "A"}, "", false, "B", false},
      {"<> empty on null gives or-empty", ftzrTexte, opDifferentDe, {"<Empty>"}, "", true, "", true},
      {"<> empty on null without or-empty", ftzrTexte, opDifferentDe, {"<Empty>"}, "", false, "", false},
      {"unreadable number skipped", ftzrNumerique, opEgal, {"abc", "12,5"}, "", false, "12,5", true},
      {"no value for >", ftzrNumerique, opSuperieur, {}, "", false, "3", false},
      {"number >", ftzrNumerique, opSuperieur, {"2"}, "", false, "10", true},
      {"numbers not texts", ftzrNumerique, opInferieur, {"9"}, "", false, "10", false},
      {"contains on number text", ftzrNumerique, opContient, {"2,5"}, "", false, "12,5", true},
      {"percent is literal", ftzrTexte, opContient, {"%"}, "", false, "abc", false},
      {"percent found", ftzrTexte, opContient, {"%"}, "", false, "5%", true},
      {"between ordinal", ftzrTexte, opComprisEntre, {"A"}, "Z", false, "m", false},
      {"between upper", ftzrTexte, opComprisEntre, {"A"}, "Z", false, "M", true},
      {"not between", ftzrNumerique, opNonComprisEntre, {"1"}, "5", false, "7", true},
      {"boolean -1", ftzrBooleen, opEgal, {"-1"}, "", false, "True", true},
      {"boolean false", ftzrBooleen, opEgal, {"-1"}, "", false, "False", false},
      {"date", ftzrDate, opSuperieurEgal, {"01/02/2020"}, "", false, "02/02/2020", true},
      {"begins", ftzrTexte, opCommencePar, {"ab"}, "", false, "abc", true},
      {"not begins", ftzrTexte, opNeCommencePasPar, {"ab"}, "", false, "abc", false},
      {"ends", ftzrTexte, opFinitPar, {"bc"}, "", false, "abc", true},
      {"not ends", ftzrTexte, opNeFinitPasPar, {"x"}, "", false, "abc", true},
      {"not contains", ftzrTexte, opNeContientPas, {"b"}, "", false, "abc", false},
      {"case-sensitive", ftzrTexte, opContient, {"B"}, "", false, "abc", false},
  };
  for (const Cas& c : cas) {
    // A column of its own for each case, named after its index, such as X7 for the unreadable
    // number, because the type changes from case to case.
    TzrChamp* champ = Colonne(std::string("X") + std::to_string(&c - cas.data()), c.type);
    TzrFiltre* filtre = Condition(champ, c.operateur, c.valeurs);
    filtre->SetValeur2(c.valeur2);
    filtre->IsAvecEmpty = c.isAvecEmpty;
    champ->SetValeurTexte(c.ligne);
    // The condition is asked directly and not through its tree, so the conditions left by earlier
    // cases have no say.
    EXPECT_EQ(filtre->ResultatFiltre(&ligne), c.attendu) << c.nom;
    // Negation must turn every verdict round, null rows included. There is no third "unknown"
    // result as in SQL: <> on a null row fails, and its negation passes.
    filtre->SetIsNot(true);
    EXPECT_EQ(filtre->ResultatFiltre(&ligne), !c.attendu) << c.nom << " (negated)";
  }
}

TEST_F(Evaluation, ComparedFieldsPath) {
  TzrChamp* autre = Colonne("M", ftzrNumerique);
  TzrFiltre* filtre = Condition(montant, opEgal);
  // From here the condition compares with the field in zrChampDest1 and needs no values.
  filtre->SetChoix(cChamp);
  filtre->zrChampDest1 = autre;
  montant->SetValeurTexte("3");
  autre->SetValeurTexte("3");
  EXPECT_TRUE(filtre->ResultatFiltre(&ligne));
  // A null compared field cannot be read as a number: = fails, <> passes.
  autre->SetValeurTexte("");
  EXPECT_FALSE(filtre->ResultatFiltre(&ligne));
  filtre->SetOperateur(opDifferentDe);
  EXPECT_TRUE(filtre->ResultatFiltre(&ligne));
  // The first bound is null and the second is not set. Unlike <>, not-between does not pass when
  // its bounds cannot be read.
  filtre->SetOperateur(opNonComprisEntre);
  EXPECT_FALSE(filtre->ResultatFiltre(&ligne));
}

TEST_F(Evaluation, GroupsSQLAndHandWrittenConditions) {
  TzrFiltreGroupe* racine = modele->zrFiltreWhere();
  racine->SetOperateurLogique(opOu);
  // The row holds B, so exactly one of the two conditions passes: OR gives true, AND gives false,
  // and the negated AND gives true.
  TzrFiltre* a = Condition(nom, opEgal, {"A"});
  TzrFiltre* b = Condition(nom, opEgal, {"B"});
  racine->MAJ(true);  // display-only nodes are skipped by the walk
  nom->SetValeurTexte("B");
  EXPECT_TRUE(racine->ResultatFiltre(&ligne));
  racine->SetOperateurLogique(opEt);
  EXPECT_FALSE(racine->ResultatFiltre(&ligne));
  racine->SetIsNot(true);
  EXPECT_TRUE(racine->ResultatFiltre(&ligne));
  // No active child: every row passes, negation or not.
  a->SetIsActif(false);
  // The root is still negated at this point; the pass of a group without active children must not
  // be turned round.
  b->SetIsActif(false);
  EXPECT_TRUE(racine->ResultatFiltre(&ligne));

  // The row and the value are both B, so the negated condition fails, although it is marked as
  // hand-written.
  TzrFiltre* main = Condition(nom, opEgal, {"B"});
  main->IsTexteAutomatique = false;
  main->SetIsNot(true);
  EXPECT_FALSE(main->ResultatFiltre(&ligne));

  // A condition the query applies passes without evaluation.
  ScopedProduit data(pData);
  TzrFiltre* sql = Condition(nom, opEgal, {"Z"});
  // Negation is set to show that the pass given to a condition left to the query is not inverted.
  sql->SetIsNot(true);
  EXPECT_TRUE(sql->ResultatFiltre(&ligne));

  // The group's walk steps over separators; asking one directly for a verdict is an error.
  TzrFiltreAffiche separateur(modele);
  EXPECT_THROW(separateur.ResultatFiltre(&ligne), ExceptionDetail);
}

}  // namespace
}  // namespace vantelo
