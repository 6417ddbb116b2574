// Conditions read their values once and keep them from row to row: the kept values must follow
// every change of the condition, and long value lists must decide rows as the value-by-value
// walk does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FormatSettings.h"
#include "model/filter/tests/FiltreFixture.h"

namespace vantelo {
namespace {

using testing::FiltreFixture;
using testing::ReglagesFrancais;
using testing::ScopedProduit;

class EvaluationPreparee : public FiltreFixture {
 protected:
  bool Passe(TzrFiltre& aFiltre) { return aFiltre.ResultatFiltre(&ligne); }

  ScopedProduit produit{pSDK};
  TzrNoLigne ligne;
};

TEST_F(EvaluationPreparee, KeptValuesFollowEveryChangeOfTheCondition) {
  montant->SetValeurTexte("12,5");
  TzrFiltre& filtre = *Condition(montant, opEgal, {"3"});
  EXPECT_FALSE(Passe(filtre));

  // Values edited in place.
  filtre.Valeur1().Add("12,5");
  EXPECT_TRUE(Passe(filtre));
  filtre.Valeur1().Delete(static_cast<std::size_t>(filtre.Valeur1().IndexOf("12,5")));
  EXPECT_FALSE(Passe(filtre));
  filtre.Valeur1().SetCommaText("\"12,50\"");
  EXPECT_TRUE(Passe(filtre));
  filtre.Valeur1().Clear();
  EXPECT_FALSE(Passe(filtre));

  // Operator and upper bound.
  filtre.Valeur1().Add("3");
  filtre.SetOperateur(opSuperieur);
  EXPECT_TRUE(Passe(filtre));
  filtre.SetOperateur(opComprisEntre);
  filtre.SetValeur2("10");
  EXPECT_FALSE(Passe(filtre));
  filtre.SetValeur2("20");
  EXPECT_TRUE(Passe(filtre));

  // The field's type: "12,50" is the number of the row but not its text.
  filtre.SetOperateur(opEgal);
  filtre.Valeur1().SetCommaText("\"12,50\"");
  EXPECT_TRUE(Passe(filtre));
  montant->SetTypeChamp(ftzrTexte);
  EXPECT_FALSE(Passe(filtre));
  montant->SetTypeChamp(ftzrNumerique);
  EXPECT_TRUE(Passe(filtre));

  // Another field.
  nom->SetValeurTexte("12,50");
  filtre.SetzrChamp(nom);
  EXPECT_TRUE(Passe(filtre));
  filtre.Valeur1().SetCommaText("\"12,5\"");
  EXPECT_FALSE(Passe(filtre));
}

TEST_F(EvaluationPreparee, KeptDatesFollowTheRegionalSettings) {
  TzrFiltre& filtre = *Condition(jour, opEgal, {"02/01/2020"});
  jour->SetValeurTexte("02/01/2020");
  EXPECT_TRUE(Passe(filtre));

  // The same value text is now the 1st of February; the row is still the 2nd of January.
  FormatSettings americain = ReglagesFrancais();
  americain.ShortDateFormat = "mm/dd/yyyy";
  SetFormatMachine(americain);
  jour->SetValeurTexte("01/02/2020");
  EXPECT_FALSE(Passe(filtre));
  jour->SetValeurTexte("02/01/2020");
  EXPECT_TRUE(Passe(filtre));
}

TEST_F(EvaluationPreparee, LongValueListsDecideAsTheValueByValueWalk) {
  // Even numbers 0 to 1998, 10 and 0 also written another way, a text that is no number, and the
  // empty marker.
  std::vector<std::string> nombres = {"abc", "<Empty>", "0010", "-0", "1e3"};
  for (int i = 0; i < 1000; ++i) nombres.push_back(std::to_string(2 * i));
  std::vector<std::string> textes = {"<Empty>"};
  for (int i = 0; i < 1000; ++i) textes.push_back("v" + std::to_string(2 * i));

  TzrFiltre& egal = *Condition(montant, opEgal, nombres);
  TzrFiltre& different = *Condition(montant, opDifferentDe, nombres);
  TzrFiltre& egalTexte = *Condition(nom, opEgal, textes);
  TzrFiltre& differentTexte = *Condition(nom, opDifferentDe, textes);
  for (int valeur = -3; valeur <= 2003; ++valeur) {
    const bool isDans = valeur >= 0 && valeur <= 1998 && valeur % 2 == 0;
    montant->SetValeurTexte(std::to_string(valeur));
    nom->SetValeurTexte("v" + std::to_string(valeur));
    ASSERT_EQ(Passe(egal), isDans) << valeur;
    ASSERT_EQ(Passe(different), !isDans) << valeur;
    ASSERT_EQ(Passe(egalTexte), isDans) << valeur;
    ASSERT_EQ(Passe(differentTexte), !isDans) << valeur;
  }
  montant->SetValeurTexte("10,0");
  EXPECT_TRUE(Passe(egal));
  montant->SetValeurTexte("10,5");
  EXPECT_FALSE(Passe(egal));

  // A null text row: the marker decides; "<Empty>" held as text is a value only for <>.
  nom->SetValeurTexte("");
  EXPECT_TRUE(Passe(egalTexte));
  differentTexte.IsAvecEmpty = true;
  EXPECT_TRUE(Passe(differentTexte));
  differentTexte.IsAvecEmpty = false;
  EXPECT_FALSE(Passe(differentTexte));
}

TEST_F(EvaluationPreparee, EmptyMarkerIsTestedWhereItStandsInTheList) {
  // A null number does not read: the first value that is a number fails the row before the
  // marker, which sorts after the digits, is reached.
  struct Cas {
    bool isTexte;
    TFiltreOperateurType operateur;
    std::vector<std::string> valeurs;
    bool isAvecEmpty;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {false, opEgal, {"<Empty>"}, false, true},
      {false, opEgal, {"5", "<Empty>"}, false, false},
      {false, opEgal, {"+5", "<Empty>"}, false, false},
      {false, opEgal, {"<Empty>", "abc"}, false, true},
      {false, opDifferentDe, {"<Empty>"}, true, true},
      {false, opDifferentDe, {"5", "<Empty>"}, true, false},
      // A text "<Empty>" is null: its marker answers before it is compared as a value.
      {true, opDifferentDe, {"0", "<Empty>"}, true, true},
  };
  montant->SetValeurTexte("");
  nom->SetValeurTexte("<Empty>");
  for (const Cas& c : cas) {
    TzrFiltre& filtre = *Condition(c.isTexte ? nom : montant, c.operateur, c.valeurs);
    filtre.IsAvecEmpty = c.isAvecEmpty;
    EXPECT_EQ(Passe(filtre), c.attendu) << filtre.Valeur1().CommaText();
  }
}

}  // namespace
}  // namespace vantelo
