/*
 * Checks the SQL literals that FormaterValeur writes for each kind of database, field type and
 * filter operator, then the replacement of {var:NAME} placeholders in texts. The literal tests run
 * under a fixture that installs French regional settings, so that "05/03/2017" and "-12,5" have
 * one known reading, and puts the former settings back afterwards. Formater builds the default
 * dialect of a layer and driver and passes it on with both names; tests that need an unusual
 * dialect fill in a TSyntaxeSQL and call FormaterValeur themselves. Accepted values are compared
 * as whole strings, and refusals by exception, often with the exact message.
 */
#include <gtest/gtest.h>

#include "connectivity/Litteraux.h"
#include "connectivity/TypeBase.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

// French-style regional settings for the whole test: decimal comma, day/month/year, ":" for times.
class RegionalSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    FormatSettings regional;
    regional.DecimalSeparator = ",";
    // A blank as thousand separator does not make "1 000" a valid number: NumbersMustReadAsNumbers
    // expects it to be refused.
    regional.ThousandSeparator = " ";
    regional.DateSeparator = "/";
    regional.TimeSeparator = ":";
    regional.ShortDateFormat = "dd/mm/yyyy";
    regional.ShortTimeFormat = "hh:nn";
    regional.LongTimeFormat = "hh:nn:ss";
    // The call returns the settings it replaces. Without keeping them, the French settings would
    // stay in force for tests that run later in the same program.
    FPrecedent = SetFormatMachine(regional);
  }
  void TearDown() override { SetFormatMachine(*FPrecedent); }

  // The driver name matters for the ODBC layer, where one layer serves several engines: the golden
  // cases below get different dialects from "ODBC" by the driver alone.
  static TSyntaxeSQL Dialecte(std::string_view couche, std::string_view pilote = "") {
    TSyntaxeSQL s;
    TzrConnexionTypes::ClassSyntaxeSQLParDefaut(couche, pilote, false, s);
    return s;
  }

  // The defaults describe the plain case: equality, no aggregate, no "%" added, input in the
  // regional form, value of a filter. Layer and driver are passed again beside the dialect because
  // FormaterValeur also decides by them, as the file connection and PostgreSQL tests show.
  static std::string Formater(std::string_view couche, std::string_view pilote, std::string_view valeur,
                              TChampType type, TFiltreOperateurType op = opEgal, TAgregationType agregation = aAucune,
                              bool verifierPourcentage = false, bool formatFixe = false, bool valeurFiltre = true) {
    return FormaterValeur(Dialecte(couche, pilote), couche, pilote, valeur, type, op, agregation, verifierPourcentage,
                          false, formatFixe, valeurFiltre);
  }

 private:
  std::shared_ptr<const FormatSettings> FPrecedent;
};

// One golden literal of each type for every database kind.
struct GoldenCase {
  // nom becomes part of the test's name in Google Test, so it must be unique and made of letters
  // and digits. couche and pilote choose the dialect.
  std::string nom, couche, pilote;
  // Each field is the expected literal for one fixed input of EveryTypeInTheKindsDialect; heure,
  // for instance, is what "09:05:03" must become.
  std::string texte, nombre, booleen, date, dateHeure, heure;
};

// Google Test finds this by argument-dependent lookup. Without it a failing case would be printed
// as a dump of the structure's bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.nom; }

// WithParamInterface adds GetParam without a second ::testing::Test base, which TestWithParam
// would bring in beside the one inherited from RegionalSettings.
class GoldenLiterals : public RegionalSettings, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenLiterals, EveryTypeInTheKindsDialect) {
  const GoldenCase& c = GetParam();
  // The text mixes a single quote, double quotes and a backslash, so one value shows which
  // character a dialect doubles: its own delimiter, and for MySQL and MariaDB the backslash too.
  EXPECT_EQ(Formater(c.couche, c.pilote, "O'Brien \"Bob\" \\ x", ftzrTexte), c.texte);
  EXPECT_EQ(Formater(c.couche, c.pilote, "-12,5", ftzrNumerique), c.nombre);
  EXPECT_EQ(Formater(c.couche, c.pilote, "True", ftzrBooleen), c.booleen);
  // Day and month are both at most 12, so swapping them would give another valid date and no
  // error. The comparison of the whole literal is what catches it.
  EXPECT_EQ(Formater(c.couche, c.pilote, "05/03/2017", ftzrDate), c.date);
  // Hours, minutes and seconds lose their leading zero, 14:07:09 becoming 14:7:9, while day and
  // month keep two digits.
  EXPECT_EQ(Formater(c.couche, c.pilote, "05/03/2017 14:07:09", ftzrDateTime), c.dateHeure);
  EXPECT_EQ(Formater(c.couche, c.pilote, "09:05:03", ftzrTime), c.heure);
}

// A year below 1000 keeps four digits in every dialect, or the engine reads it in this century.
TEST_P(GoldenLiterals, YearsBelowOneThousandKeepFourDigits) {
  const GoldenCase& c = GetParam();
  // Derives the expected text from the golden one by replacing its year: with "0099", '2017-03-05'
  // becomes '0099-03-05'. The position of the year therefore stays that of each dialect.
  const auto annee = [](std::string texte, const std::string& par) {
    const auto pos = texte.find("2017");
    if (pos != std::string::npos) texte.replace(pos, 4, par);
    return texte;
  };
  for (const std::string valeur : {"0012", "0099", "0999", "0001"}) {
    EXPECT_EQ(Formater(c.couche, c.pilote, "05/03/" + valeur, ftzrDate), annee(c.date, valeur));
    EXPECT_EQ(Formater(c.couche, c.pilote, "05/03/" + valeur + " 14:07:09", ftzrDateTime), annee(c.dateHeure, valeur));
  }
}

// Where the single quote delimits, it is doubled and the double quotes stay as they are; the
// constant after this one is the reverse case.
const std::string kSQText = "'O''Brien \"Bob\" \\ x'";
const std::string kDQText = "\"O'Brien \"\"Bob\"\" \\ x\"";

// The last argument names each instance after nom. Two pairs are easy to confuse: the MySQL layer
// delimits with double quotes and MariaDB through ODBC with single quotes, yet both double the
// backslash. Access separates times with dots, and PostgreSQL is the one row that quotes its
// booleans.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GoldenLiterals,
    ::testing::Values(
        GoldenCase{"Oracle", "Oracle", "", kSQText, "-12.5", "True", "TO_DATE('05/03/2017','DD/MM/YYYY HH24:MI:SS')",
                   "TO_DATE('05/03/2017 14:7:9','DD/MM/YYYY HH24:MI:SS')", "TO_DATE('9:5:3','DD/MM/YYYY HH24:MI:SS')"},
        GoldenCase{"SQLServer", "MSSQL", "", kSQText, "-12.5", "True", "CONVERT(DATETIME,'2017-03-05',102)",
                   "CONVERT(DATETIME,'2017-03-05 14:7:9',102)", "CONVERT(DATETIME,'9:5:3',102)"},
        GoldenCase{"DBase", "ODBC", "Microsoft dBase Driver (*.dbf)", kDQText, "-12.5", "True", "{d '2017-03-05'}",
                   "{d '2017-03-05 14:7:9'}", "{d '9:5:3'}"},
        GoldenCase{"Sage", "ODBC", "Sage Ligne 100", kSQText, "-12.5", "True", "{d '2017-03-05'}",
                   "{d '2017-03-05 14:7:9'}", "{d '9:5:3'}"},
        GoldenCase{"Access", "Access", "", kSQText, "-12.5", "True", "#03/05/2017#", "#03/05/2017 14.7.9#", "#9.5.3#"},
        GoldenCase{"Informix", "Informix", "", kDQText, "-12.5", "True", "\"03/05/2017\"", "\"03/05/2017 14:7:9\"",
                   "\"9:5:3\""},
        GoldenCase{"Firebird", "Firebird", "", kDQText, "-12.5", "True", "\"03/05/2017\"", "\"03/05/2017 14:7:9\"",
                   "\"9:5:3\""},
        GoldenCase{"AS400", "AS400", "", kSQText, "-12.5", "True", "'03/05/2017'", "'03/05/2017 14:7:9'", "'9:5:3'"},
        GoldenCase{"MySQL", "MySQL", "", "\"O'Brien \"\"Bob\"\" \\\\ x\"", "-12.5", "True", "\"2017/03/05\"",
                   "\"2017/03/05 14:7:9\"", "\"9:5:3\""},
        GoldenCase{"MariaDBODBC", "ODBC", "MariaDB ODBC 3.1 Driver", "'O''Brien \"Bob\" \\\\ x'", "-12.5", "True",
                   "'03/05/2017'", "'03/05/2017 14:7:9'", "'9:5:3'"},
        GoldenCase{"Progress", "ODBC", "MERANT Progress SQL92", kSQText, "-12.5", "True", "'2017-03-05'",
                   "'2017-03-05 14:7:9'", "'9:5:3'"},
        GoldenCase{"PostgreSQL", "PostgreSQL", "", kSQText, "-12.5", "'True'", "'05/03/2017'", "'05/03/2017 14:7:9'",
                   "'9:5:3'"},
        GoldenCase{"Other", "ODBC", "Unknown Driver", kSQText, "-12.5", "True", "'03/05/2017'", "'03/05/2017 14:7:9'",
                   "'9:5:3'"}),
    [](const auto& info) { return info.param.nom; });

using Literals = RegionalSettings;

TEST_F(Literals, APostgreSQLDialectInYearDayMonthOrderWritesISODates) {
  TSyntaxeSQL syntaxe = Dialecte("PostgreSQL");
  syntaxe.FormatDate = "YDM";
  // The same dialect goes through the native layer and through an ODBC driver whose name holds
  // "PostgreSQL", so the rule must follow the engine and not the layer.
  for (const auto& [couche, pilote] :
       std::vector<std::pair<std::string, std::string>>{{"PostgreSQL", ""}, {"ODBC", "PostgreSQL Unicode"}}) {
    EXPECT_EQ(
        FormaterValeur(syntaxe, couche, pilote, "05/03/2017", ftzrDate, opEgal, aAucune, false, false, false, true),
        "'2017-03-05'");
    EXPECT_EQ(FormaterValeur(syntaxe, couche, pilote, "05/03/2017 14:07:09", ftzrDateTime, opEgal, aAucune, false,
                             false, false, true),
              "'2017-03-05 14:7:9'");
  }
  // Engines that read the order of the literal itself keep the dialect's order.
  TSyntaxeSQL autre = Dialecte("ODBC", "Unknown Driver");
  // Same order on another engine: 5 March 2017 is written year, day, month, giving 2017/05/03.
  autre.FormatDate = "YDM";
  EXPECT_EQ(FormaterValeur(autre, "ODBC", "Unknown Driver", "05/03/2017", ftzrDate, opEgal, aAucune, false, false,
                           false, true),
            "'2017/05/03'");
}

TEST_F(Literals, AValueHoldingANulCharacterIsRefusedWhateverItsType) {
  for (const TChampType type : {ftzrTexte, ftzrNumerique, ftzrBooleen, ftzrDate, ftzrDateTime, ftzrTime}) {
    // The lengths are given explicitly because a string built from a plain literal would end at
    // the first NUL, and "a" alone would be tested.
    for (const std::string& valeur : {std::string("a\0b", 3), std::string("1\0", 2), std::string(1, '\0')}) {
      try {
        Formater("PostgreSQL", "", valeur, type, opContient, aAucune, true);
        ADD_FAILURE() << "accepted a NUL character for type " << static_cast<int>(type);
      } catch (const ExceptionDetail& e) {
        // The message is the same for all six types, so the refusal does not come from the number,
        // boolean or date reading of the value.
        EXPECT_EQ(e.Message(), Msg(strrs_ValeurCaractereNul));
      }
    }
  }
}

TEST_F(Literals, NumbersMustReadAsNumbers) {
  struct Cas {
    std::string valeur, attendu;
  };
  for (const Cas& c : std::vector<Cas>{{"12,5", "12.5"},  // regional form
                                       {"12.5", "12.5"},  // SQL form
                                       {" 7 ", "7"},
                                       {"+3", "+3"},
                                       {"1,5E3", "1.5E3"}})
    EXPECT_EQ(Formater("Oracle", "", c.valeur, ftzrNumerique), c.attendu) << c.valeur;

  // Besides SQL fragments, the list holds forms that C's strtod accepts, "nan" and "0x10", a
  // grouped number, a pattern used with equality and a number with two decimal commas.
  for (const std::string valeur : {"1 OR 1=1", "1; DROP TABLE T", "", "abc", "nan", "0x10", "1 000", "12%", "1,5,5"}) {
    try {
      Formater("Oracle", "", valeur, ftzrNumerique);
      ADD_FAILURE() << "accepted " << valeur;
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), Msg(strrs_ValeurPasNum, valeur));
    }
  }
}

TEST_F(Literals, ACountComparesWithANumberWhateverTheField) {
  // The result of a count is a number, so the type of the counted field is ignored: "5" stays
  // unquoted on a text or date field, and a value that is no number is refused instead of being
  // quoted.
  EXPECT_EQ(Formater("Oracle", "", "5", ftzrTexte, opEgal, aNombreDe), "5");
  EXPECT_EQ(Formater("Oracle", "", "5", ftzrDate, opEgal, aNombreDeSansDoublon), "5");
  EXPECT_THROW(Formater("Oracle", "", "x' OR 'a'='a", ftzrTexte, opEgal, aNombreDe), ExceptionDetail);
}

TEST_F(Literals, NumericPatternsBecomeEscapedText) {
  // A pattern has to be text, so the number is quoted. With verifierPourcentage the missing "%"
  // are added: 12 gives '%12%'.
  EXPECT_EQ(Formater("Oracle", "", "12", ftzrNumerique, opContient, aAucune, true), "'%12%'");
  EXPECT_EQ(Formater("Oracle", "", "1,5", ftzrNumerique, opCommencePar, aAucune, true), "'1.5%'");
  // A "%" or "_" typed by the user is accepted with a pattern operator; the same "12%" is refused
  // with opEgal below.
  EXPECT_EQ(Formater("Oracle", "", "12%", ftzrNumerique, opNeCommencePasPar), "'12%'");
  EXPECT_EQ(Formater("Oracle", "", "1_3", ftzrNumerique, opContient), "'1_3'");
  EXPECT_THROW(Formater("Oracle", "", "1%' OR '1'='1", ftzrNumerique, opContient, aAucune, true), ExceptionDetail);
  EXPECT_THROW(Formater("Oracle", "", "12%", ftzrNumerique, opEgal), ExceptionDetail);

  // When the dialect has its own number delimiters, the pattern takes them in place of the quotes
  // used for Oracle above.
  TSyntaxeSQL crochets;
  crochets.DelimNumG = "<";
  crochets.DelimNumD = ">";
  EXPECT_EQ(
      FormaterValeur(crochets, "ODBC", "x", "12%", ftzrNumerique, opCommencePar, aAucune, false, false, false, true),
      "<12%>");
}

TEST_F(Literals, BooleansMustReadAsBooleans) {
  // Accepted in any case and written exactly as typed.
  for (const std::string valeur : {"True", "false", "TRUE", "-1", "0", "1"})
    EXPECT_EQ(Formater("Oracle", "", valeur, ftzrBooleen), valeur);
  for (const std::string valeur : {"1 OR 1=1", "yes", "", "1,5", "True--"}) {
    try {
      Formater("Oracle", "", valeur, ftzrBooleen);
      ADD_FAILURE() << "accepted " << valeur;
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), Msg(strrs_ValeurPasBool, valeur));
    }
  }
}

TEST_F(Literals, TextPatternsAndDelimiters) {
  struct Cas {
    TFiltreOperateurType op;
    bool verifier;
    std::string valeur, attendu;
  };
  // For "contains", a "%" already present at either end stops any addition: "%abc" stays '%abc'
  // and gets none at its end. Nothing is added for equality or when verifier is false.
  for (const Cas& c : std::vector<Cas>{{opContient, true, "abc", "'%abc%'"},
                                       {opContient, true, "%abc", "'%abc'"},
                                       {opNeContientPas, true, "abc%", "'abc%'"},
                                       {opCommencePar, true, "abc", "'abc%'"},
                                       {opNeCommencePasPar, true, "abc%", "'abc%'"},
                                       {opFinitPar, true, "abc", "'%abc'"},
                                       {opNeFinitPasPar, true, "%abc", "'%abc'"},
                                       {opContient, false, "abc", "'abc'"},
                                       {opEgal, true, "abc", "'abc'"},
                                       {opEgal, false, "", "''"}})
    EXPECT_EQ(Formater("Oracle", "", c.valeur, ftzrTexte, c.op, aAucune, c.verifier), c.attendu) << c.valeur;

  // With two different delimiters, both are doubled inside the text, so a[b]c gives a[[b]]c
  // between the outer brackets.
  TSyntaxeSQL crochets;
  crochets.DelimTexteG = "[";
  crochets.DelimTexteD = "]";
  EXPECT_EQ(FormaterValeur(crochets, "ODBC", "x", "a[b]c", ftzrTexte, opEgal, aAucune, false, false, false, true),
            "[a[[b]]c]");
}

TEST_F(Literals, AllMarkerOnlyInFilters) {
  try {
    // The last argument says the value does not belong to a filter, and there the marker is
    // refused.
    Formater("Oracle", "", "<ALL>", ftzrTexte, opEgal, aAucune, false, false, false);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_AllNonSupportee));
  }
  EXPECT_EQ(Formater("Oracle", "", "<all>", ftzrTexte), "'<all>'");
}

TEST_F(Literals, DatesInFixedFormAndFailures) {
  // With formatFixe the input is read as year-month-day, whatever the regional settings; the
  // regional form is then refused, as checked below.
  EXPECT_EQ(Formater("Oracle", "", "2017-03-05", ftzrDate, opEgal, aAucune, false, true),
            "TO_DATE('05/03/2017','DD/MM/YYYY HH24:MI:SS')");
  EXPECT_EQ(Formater("MSSQL", "", "2017-03-05 14:07:09", ftzrDateTime, opEgal, aAucune, false, true),
            "CONVERT(DATETIME,'2017-03-05 14:7:9',102)");
  EXPECT_EQ(Formater("Oracle", "", "987-12-31", ftzrDate, opEgal, aAucune, false, true),
            "TO_DATE('31/12/0987','DD/MM/YYYY HH24:MI:SS')");  // four digits: "987" is not read as written
  EXPECT_THROW(Formater("Oracle", "", "05/03/2017", ftzrDate, opEgal, aAucune, false, true), ExceptionDetail);
  // The day must exist in the calendar, not just have the right shape.
  EXPECT_THROW(Formater("Oracle", "", "31/02/2017", ftzrDate), ExceptionDetail);
  // Text after a readable date makes the whole value fail; it is not cut off.
  EXPECT_THROW(Formater("Oracle", "", "05/03/2017') OR ('1", ftzrDateTime), ExceptionDetail);
}

TEST_F(Literals, FileConnectionKeepsTheDateAsTyped) {
  TSyntaxeSQL s;
  s.DelimDateG = s.DelimDateD = "#";
  s.FormatDate = "unknown";  // never consulted for the file connection's dates
  // Day and month get no leading zero here, whereas the other layers rewrite the date as
  // 05/03/2017 or in their own order.
  EXPECT_EQ(FormaterValeur(s, "Fichier", "", "5/3/2017", ftzrDate, opEgal, aAucune, false, false, false, true),
            "#5/3/2017#");
  // Kept as typed does not mean unchecked: this "#" would close the literal early.
  EXPECT_THROW(FormaterValeur(s, "Fichier", "", "5/3/2017#", ftzrDate, opEgal, aAucune, false, false, false, true),
               ExceptionDetail);
}

TEST_F(Literals, UnknownDateOrderRaisesInsteadOfWritingAnEmptyLiteral) {
  testing::ScopedScriptedUI ui;
  TSyntaxeSQL s = Dialecte("Oracle");
  s.FormatDate = "DDMMYY";
  for (const char* valeur : {"05/03/2017", "05/03/2017 10:00"}) {
    try {
      // "05/03/2017" has 10 characters, so a longer value carries a time and is tested as
      // ftzrDateTime.
      FormaterValeur(s, "Oracle", "", valeur, std::string_view(valeur).size() > 10 ? ftzrDateTime : ftzrDate, opEgal,
                     aAucune, false, false, false, true);
      ADD_FAILURE() << valeur;
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), Msg(strrs_FormatDateIncorrect));
    }
  }
  // The error must come as an exception alone, with no dialogue opened.
  EXPECT_TRUE(ui->dialogues.empty());
  // Times carry no date part, so the order is not needed.
  EXPECT_EQ(FormaterValeur(s, "Oracle", "", "10:00", ftzrTime, opEgal, aAucune, false, false, false, true),
            "TO_DATE('10:0:0','DD/MM/YYYY HH24:MI:SS')");
}

TEST(ConnectionVariables, Substitution) {
  // PREFIX leads to another variable, SELF to itself, A and B to each other, and VIA into that
  // loop from outside.
  const StringList variables{"SCHEMA=PROD", "PREFIX={var:SCHEMA}.T_", "SELF=x{var:SELF}", "A={var:B}",
                             "B={var:A}",   "VIA={var:A}-c"};
  struct Cas {
    std::string texte, attendu;
  };
  // Replacement goes from the left and starts again on the result: "{var:SCHEMA}.{var:PREFIX}X"
  // gives "PROD.{var:PREFIX}X", then "PROD.{var:SCHEMA}.T_X", then "PROD.PROD.T_X". VIA is
  // expanded once, and the {var:A} it brings stays because A belongs to a loop.
  for (const Cas& c : std::vector<Cas>{
           {"{var:SCHEMA}.CLIENT", "PROD.CLIENT"},
           {"{var:schema}.CLIENT", "PROD.CLIENT"},  // names looked up in any case
           {"{var:SCHEMA}.A,{var:SCHEMA}.B", "PROD.A,PROD.B"},
           {"CLIENT", "CLIENT"},
           {"{var:NOPE}.CLIENT", "{var:NOPE}.CLIENT"},
           {"{var:NOPE}.{var:SCHEMA}", "{var:NOPE}.{var:SCHEMA}"},  // stops at the first unknown name
           {"x}{var:SCHEMA}", "x}{var:SCHEMA}"},                    // first "}" before the first "{var:"
           {"{var:SCHEMA", "{var:SCHEMA"},
           {"{var:SCHEMA}.{var:PREFIX}X", "PROD.PROD.T_X"},  // a value may hold placeholders
           {"{var:SELF}", "{var:SELF}"},                     // self-reference: never expanded
           {"{var:A}", "{var:A}"},                           // mutual reference
           {"{var:VIA}", "{var:A}-c"},
       })
    EXPECT_EQ(PasserDansVariableList(variables, c.texte), c.attendu) << c.texte;

  // A placeholder built out of a value and the text around it is no cycle between values; the
  // substitution still ends.
  const StringList tordus{"A={var:", "B={var:A}B}"};
  // "{var:A}B}" becomes "{var:B}", which becomes "{var:A}B}" again, so replacing without a limit
  // would never end. The test asks for an end and no exception, not for a given result.
  EXPECT_NO_THROW(PasserDansVariableList(tordus, "{var:A}B}"));
}

TEST(ConnectionVariables, IsVariableExiste) {
  const StringList variables{"SCHEMA=PROD"};
  EXPECT_TRUE(IsVariableExiste(variables, "{var:SCHEMA}.T"));
  EXPECT_TRUE(IsVariableExiste(variables, "{var:schema}"));
  // The first placeholder decides, as in the substitution: an unknown name in front hides the
  // known one after it.
  EXPECT_FALSE(IsVariableExiste(variables, "{var:NOPE}.{var:SCHEMA}"));
  EXPECT_FALSE(IsVariableExiste(variables, "SCHEMA"));
  EXPECT_FALSE(IsVariableExiste(variables, "}{var:SCHEMA}"));
}

}  // namespace
}  // namespace vantelo
