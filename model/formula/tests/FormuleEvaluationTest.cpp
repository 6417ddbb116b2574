// Row-by-row evaluation: operators and their null rules, types of sums, fields used, previous
// row, and the conversion settings read by concurrent runs.

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <thread>

#include "core/Exception.h"
#include "model/file/OptionRegionale.h"
#include "model/formula/tests/FormuleFixture.h"

namespace vantelo::testing {
namespace {

// Evaluates formulas on the in-memory rows of the fixture and compares the results as text, where
// "<null>" stands for null and a leading "!" for the message of an error. Eval parses and computes
// in one step, while Parse gives the tree, which the tests ask for its result type, the fields it
// reads and its use of the previous row. A row counter takes the published conversion settings
// when it is constructed and keeps them. The threaded test and the regional options test both
// depend on that.
class FormuleEvaluationTest : public FormuleFixture {};

TEST_F(FormuleEvaluationTest, OperatorsAndNullRules) {
  // Two nulls are equal, so =, >= and <= hold between them; an ordering between null and a value
  // is false in both directions. Arithmetic with null gives null, but & treats null as empty text
  // and yields null only when nothing is left. Dates count as day numbers: 5 March 2012 is 40973,
  // so [Jour]*2 is 81946.
  const std::pair<const char*, const char*> cas[] = {
      {"[N]=[N]", "True"},
      {"[N]<>[Prix]", "True"},
      {"[N]<>[N]", "False"},
      {"[N]>[Prix]", "False"},
      {"[N]<[Prix]", "False"},
      {"[N]>=[N]", "True"},
      {"[N]<=[Prix]", "False"},
      {"[Nom]<\"Z\"", "True"},
      {"[Nom]=\"dupont\"", "False"},
      {"True>False", "True"},
      {"[Moment]>[Jour]", "True"},
      {"[Jour]=[Moment]", "False"},
      {"[Prix]>=10", "True"},
      {"[Vide]&\"x\"", "x"},
      {"[Vide]&[Vide]", "<null>"},
      {"[Nom]&\" \"&Copy([Code];1;3)", "Dupont ABC"},
      {"[N]+1", "<null>"},
      {"[N]*2", "<null>"},
      {"1/0", "!Division par zéro, opération annulée"},
      {"0/1", "0"},
      {"[Prix]*[Qte]*(1-[Remise])", "27"},
      {"[Jour]+1", "2012-03-06"},
      {"[Moment]-[Jour]", "12:00:00"},
      {"[Jour]-[Jour]", "0"},
      {"[Jour]*2", "81946"},
      {"[(T).(Montant)]/[Prix]", "10"},
  };
  for (const auto& [formule, attendu] : cas) EXPECT_EQ(Eval(formule), attendu) << formule;
  // The type of a sum follows its operands: a date plus a number is a date, a date plus a time is
  // both, and the difference of two dates is a plain number of days.
  EXPECT_EQ(Parse("[Jour]+1")->TypeRetour(), ftzrDate);
  EXPECT_EQ(Parse("[Moment]-[Jour]")->TypeRetour(), ftzrTime);
  EXPECT_EQ(Parse("[Jour]+[Heure]")->TypeRetour(), ftzrDateTime);
  EXPECT_EQ(Parse("[Jour]-[Jour]")->TypeRetour(), ftzrNumerique);
}

TEST_F(FormuleEvaluationTest, AFaultyConcatenationPieceEmptiesTheText) {
  // The & operator swallows the error and loses the whole text, including the "a" and "b" that
  // were fine. Concat lets the same error through.
  EXPECT_EQ(Eval("\"a\"&FloatToStr(1/0)&\"b\""), "");
  EXPECT_EQ(Eval("Concat(\"a\";FloatToStr(1/0))"), "!Division par zéro, opération annulée");
}

TEST_F(FormuleEvaluationTest, UnsupportedResultOperationsAreInternalErrors) {
  TzrNoLigne ligne;
  auto numerique = Parse("1");
  // A numeric constant has no text result and throws, whereas a function node answers with empty
  // text.
  EXPECT_THROW(numerique->ResultatTexte(ligne), InternalError);
  auto fonction = Parse("Abs(1)");
  EXPECT_THROW(fonction->ResultatBooleen(ligne), ExceptionDetail);
  EXPECT_EQ(fonction->ResultatTexte(ligne), "");
}

TEST_F(FormuleEvaluationTest, FieldsUsedAndPreviousRow) {
  auto& derive = table.AjouterChampBI("Derive", ftzrNumerique);
  // Declares the column that this calculated field reads, so [Derive] leads to montant.
  derive.sourcesUtilisees = {montant};
  auto formule = Parse("[Prix]+[(T).(Montant)]+[Derive]+IfNullZero([N])");
  TzrChampList sources;
  formule->RemplirChampSourceUtilise(sources, true);
  // montant is reached twice, directly and through Derive, but listed once; Prix and N bring no
  // source column.
  EXPECT_EQ(sources.Items(), std::vector<TzrComponent*>({montant}));
  TzrChampList tous;
  formule->RemplirToutChampUtilise(tous, false);
  EXPECT_EQ(tous.Count(), 4u);  // Prix, Montant, Derive, N (Montant found twice, added once)
  EXPECT_FALSE(formule->IsUtilisePreviousRecord());

  EXPECT_TRUE(Parse("1+PreviousRecord([Prix])")->IsUtilisePreviousRecord());
  // Using the previous row is inherited from the fields read. It is set only now because the check
  // above needs Prix without it.
  prix->utilisePrevious = true;
  EXPECT_TRUE(Parse("Abs([Prix])")->IsUtilisePreviousRecord());

  // The previous value of the formula's own field needs no source column.
  auto propre = TzrFormule::ClassConstruireFormule(&derive, "PreviousRecord([Derive])+[Prix]", true);
  TzrChampList aucune;
  propre->RemplirChampSourceUtilise(aucune, true);
  EXPECT_EQ(aucune.Count(), 0u);
  auto autre = TzrFormule::ClassConstruireFormule(&table.Proprietaire(), "PreviousRecord([Derive])", true);
  // The list is still empty from the call before, so montant comes from this formula alone:
  // another field's previous value does need its source.
  autre->RemplirChampSourceUtilise(aucune, true);
  EXPECT_EQ(aucune.Items(), std::vector<TzrComponent*>({montant}));
}

TEST_F(FormuleEvaluationTest, ConcurrentRunsKeepTheirOwnSettings) {
  auto formule = Parse("FloatToStr(StrToFloat(\"1,5\"))");
  FormatSettings virgule;
  // Under these settings "1,5" is one and a half and is written back as "1,5". Under the default
  // ones the comma groups thousands, so the same text becomes 15.
  virgule.DecimalSeparator = ",";
  virgule.ThousandSeparator = ".";
  std::atomic<bool> erreur{false};
  std::thread ecrivain([&] {
    // Switches between the two settings while the readers are working.
    for (int i = 0; i < 2000; ++i) SetFormatSettingsFormule(i % 2 == 0, virgule);
  });
  std::vector<std::thread> lecteurs;
  for (int t = 0; t < 4; ++t) {
    lecteurs.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        TzrNoLigne ligne;
        // Must be read from this counter, not from the shared settings, which may have changed
        // since. It decides what all twenty evaluations below have to return.
        const bool isVirgule = ligne.Reglages().IsFormatSettingsFormule;
        // Each pass builds its own tree, so the threads share only the published settings and the
        // error flag.
        const auto arbre = TzrFormule::ClassConstruireFormule(nullptr, "FloatToStr(StrToFloat(\"1,5\"))", true);
        const std::string attendu = isVirgule ? "1,5" : "15";
        for (int r = 0; r < 20; ++r)
          if (arbre->ResultatTexte(ligne) != attendu) erreur = true;
      }
    });
  }
  ecrivain.join();
  for (auto& lecteur : lecteurs) lecteur.join();
  EXPECT_FALSE(erreur);
}

TEST(OptionRegionaleTest, LoadSaveAndPreparation) {
  // This test has no fixture, so it sets up the known settings itself.
  ReglagesConnus reglages;
  TzrOptionRegionale options;
  EXPECT_TRUE(options.IsOptionSystem);
  EXPECT_EQ(options.FormatSettings, options.FormatSettingsSystem());

  pugi::xml_document sans;
  // A node without an OptionRegionale child leaves the defaults in place.
  options.Charger(sans.append_child("TzrModeleFichier"));
  EXPECT_TRUE(options.IsOptionSystem);

  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      "<M><OptionRegionale><IsOptionSystem>false</IsOptionSystem><SeparateurDecimale>,;</SeparateurDecimale>"
      "<SeparateurMillier></SeparateurMillier><SeparateurDate>-</SeparateurDate>"
      "<FormatDateCourte></FormatDateCourte></OptionRegionale></M>"));
  // Only the first character of ",;" is kept. An empty separator leaves the current one, while an
  // empty date format really becomes empty.
  options.Charger(document.child("M"));
  EXPECT_FALSE(options.IsOptionSystem);
  EXPECT_EQ(options.FormatSettings.DecimalSeparator, ",");
  EXPECT_EQ(options.FormatSettings.ThousandSeparator, ",");  // empty: unchanged
  EXPECT_EQ(options.FormatSettings.DateSeparator, "-");
  EXPECT_EQ(options.FormatSettings.ShortDateFormat, "");

  pugi::xml_document sortie;
  pugi::xml_node racine = sortie.append_child("M");
  options.Sauver(racine);
  const auto element = racine.child("OptionRegionale");
  // Written with a capital but loaded above in lower case; the reload below shows that both are
  // understood.
  EXPECT_STREQ(element.child("IsOptionSystem").text().as_string(), "False");
  EXPECT_STREQ(element.child("SeparateurDecimale").text().as_string(), ",");
  EXPECT_STREQ(element.child("SeparateurDate").text().as_string(), "-");
  TzrOptionRegionale relue;
  relue.Charger(racine);
  EXPECT_EQ(relue.FormatSettings.DecimalSeparator, ",");
  EXPECT_FALSE(relue.IsOptionSystem);

  // Custom options apply only when the system ones are switched off.
  PreparerReglagesFormule(&options);
  // A new counter is made for each check because an existing one would still hold the settings it
  // took earlier.
  EXPECT_TRUE(TzrNoLigne().Reglages().IsFormatSettingsFormule);
  EXPECT_EQ(TzrNoLigne().Reglages().Conversion().DecimalSeparator, ",");
  options.IsOptionSystem = true;
  PreparerReglagesFormule(&options);
  EXPECT_FALSE(TzrNoLigne().Reglages().IsFormatSettingsFormule);
  EXPECT_EQ(TzrNoLigne().Reglages().Conversion().DecimalSeparator, ".");
  PreparerReglagesFormule(nullptr);
  EXPECT_FALSE(TzrNoLigne().Reglages().IsFormatSettingsFormule);

  // The era mark "gg" is removed for the Japanese locale, leaving the space after it, and kept for
  // the French one.
  EXPECT_EQ(TzrOptionRegionale::TraduireFormatDate("gg yyyy/MM/dd", "ja_JP.UTF-8"), " yyyy/MM/dd");
  EXPECT_EQ(TzrOptionRegionale::TraduireFormatDate("gg dd/MM", "fr_FR.UTF-8"), "gg dd/MM");
}

}  // namespace
}  // namespace vantelo::testing
