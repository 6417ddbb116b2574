// The formula syntax: literals, comments, blanks, precedence, names, and every parse message.

#include <gtest/gtest.h>

#include <cmath>

#include "core/Exception.h"
#include "core/TextHelpers.h"
#include "model/formula/tests/FormuleFixture.h"

namespace vantelo::testing {
namespace {

// A missing operand, an empty argument and an empty formula share this text. It names the field
// owning the formula and the model's full name, on lines separated by CR LF. With an owner that
// has no model, OwnerWithoutModel expects the last line alone.
const std::string kVide = "Champ : Calcul\r\nModèle : Compta/Ventes\r\nParamètre vide";

// The message is a std::string so that a row can hold kVide as well as a literal.
struct CasErreur {
  const char* formule;
  std::string message;
};

// GoogleTest builds a new fixture object for each test, so a test may rename the model or add
// fields without disturbing the others.
class FormuleParserTest : public FormuleFixture {};

// The comparison covers the whole message, so accents, spacing and the quoted piece of formula
// count. Changing a text in the parser means changing its row here.
TEST_F(FormuleParserTest, EveryMalformedFormulaGivesItsMessage) {
  // The quoted piece shows how far parsing had gone. "1.000,5" is reported as "1.000.5", since the
  // comma has already become a point. "1E-5" is cut at the minus, which leaves "1E" as an
  // unreadable number. "Date Heure" has lost its blank by the time the name is looked up. In
  // "[Prix]=[Prix]=[Qte]" the right operand is "[Prix]=[Qte]", a boolean facing a number, so
  // comparisons group to the right. Positions in messages count from 1: "x" is the 4th parameter
  // of its CaseWhen.
  const CasErreur cas[] = {
      {"", kVide},
      {"1+", kVide},
      {"Mod(;2)", kVide},
      {"// note", kVide},
      {"()", kVide},
      {"  ", kVide},
      {"2*-3", kVide},
      {"(1+2)*(3", "Parenthèse fermante introuvable"},
      {"1.000,5", "1.000.5 n'est pas une valeur de type Numérique"},
      {"1E-5", "1E n'est pas une valeur de type Numérique"},
      {"12abc", "12abc n'est pas une valeur de type Numérique"},
      {"\"a\"x", "Le texte \"a\"x ne doit pas posséder de guillemets non doublés"},
      {"\"abc", "Chaine de caractères \"abc non valide"},
      {"[Prix]x", "Texte x suivant le champ [Prix] inutile"},
      {"[Prix", "Crochet fermant introuvable pour le champ associé"},
      {"[Inconnu]", "Champ Inconnu introuvable dans le modèle Compta/Ventes"},
      {"[Groupe]", "Champ Groupe introuvable dans le modèle Compta/Ventes"},
      {"[(T).(Absent)]", "Champ (T).(Absent) introuvable dans le modèle Compta/Ventes"},
      {"[(X).(Montant)]", "Champ (X).(Montant) introuvable dans le modèle Compta/Ventes"},
      {"Abs", "Parenthèse ouvrante introuvable pour la fonction Abs"},
      {"Abs(1", "Parenthèse fermante introuvable pour la fonction Abs"},
      {"Abs([Prix])y", "Texte y suivant la fonction Abs inutile"},
      {"Now()", "La formule Now ne prend pas de paramètre"},
      {"True(1)", "La formule True ne prend pas de paramètre"},
      {"Test(1)", "Test n'est pas une fonction valide"},
      {"Time", "Time n'est pas une fonction valide"},
      {"Date Heure", "DateHeure n'est pas une fonction valide"},
      {"ETL_TAG", "Cas non prévu : ETL_TAG"},
      {"#1", "Cas non prévu : #1"},
      {"[Prix]=[Nom]", "L'élément [Prix] et l'élément [Nom] doivent être du même type"},
      {"[Prix]=[Prix]=[Qte]", "L'élément [Prix] et l'élément [Prix]=[Qte] doivent être du même type"},
      {"[Jour]=[Nom]", "L'élément [Jour] et l'élément [Nom] doivent être du même type"},
      {"[Jour]=[Heure]", "L'élément [Jour] et l'élément [Heure] doivent être du même type"},
      {"[Prix]=<[Qte]", "L'opérateur inférieur ou égal s'écrit de la manière suivante : <="},
      {"[Prix]=>[Qte]", "L'opérateur supérieur ou égal s'écrit de la manière suivante : >="},
      {"[Prix]><[Qte]", "L'opérateur différent de s'écrit de la manière suivante : <>"},
      {"[Prix]<[Qte]>=1", "Trop d'opérateurs logiques dans le test [Prix]<[Qte]>=1"},
      {"If([Actif];\"a\";1)",
       "Le deuxième élément \"a\" et le troisième élément 1 de la fonction If doivent être de même type"},
      {"If([Jour];1;2)", "Le premier élément [Jour] de la fonction If est du type Date au lieu du type Booléen"},
      {"CaseWhen([Prix]>0;1)", "La formule CaseWhen prend un nombre impair de paramètres"},
      {"CaseWhen(1)", "La formule CaseWhen prend au moins 3 paramètres"},
      {"CaseWhen([Prix];1;2)",
       "Le premier élément [Prix] de la fonction CaseWhen est du type Numérique au lieu du type Booléen"},
      {"CaseWhen([Actif];1;[Actif];\"x\";2)",
       "Le 4 ème élément \"x\" de la fonction CaseWhen est du type Texte au lieu du type Numérique"},
      {"CaseWhen([Actif];1;2;3;4)",
       "Le 3 ème élément 2 de la fonction CaseWhen est du type Numérique au lieu du type Booléen"},
      {"[Jour]+[Jour]", "Les éléments de l'addition sont trop hétérogènes"},
      {"[Heure]-[Moment]-[Moment]", "Les éléments de l'addition sont trop hétérogènes"},
      {"[Nom]+1",
       "L'élément [Nom] de la fonction Addition est du type Texte au lieu du type Numérique, Date et "
       "heure, Date ou Heure"},
      {"2*[Actif]",
       "L'élément [Actif] de la fonction Multiplication est du type Booléen au lieu du type "
       "Numérique, Date et heure, Date ou Heure"},
      {"[Prix]&\"x\"", "Le premier élément [Prix] de la fonction Concat est du type Numérique au lieu du type Texte"},
      {"\"x\"&[Prix]", "Le 2 ème élément [Prix] de la fonction Concat est du type Numérique au lieu du type Texte"},
      {"Abs([Nom])", "L'élément [Nom] de la fonction Abs est du type Texte au lieu du type Numérique"},
      {"LeftStr(1;2)", "Le premier élément 1 de la fonction LeftStr est du type Numérique au lieu du type Texte"},
      {"LeftStr([Nom];[Nom])",
       "Le deuxième élément [Nom] de la fonction LeftStr est du type Texte au lieu du type Numérique"},
      {"Copy([Nom];1;[Nom])",
       "Le troisième élément [Nom] de la fonction Copy est du type Texte au lieu du type Numérique"},
      {"And([Actif];1)", "Le 2 ème élément 1 de la fonction And est du type Numérique au lieu du type Booléen"},
      {"Concat(1)", "Le premier élément 1 de la fonction Concat est du type Numérique au lieu du type Texte"},
      {"Max([Nom];1)", "Le premier élément [Nom] de la fonction Max est du type Texte au lieu du type Numérique"},
      {"Max(1;[Jour])", "Le 2 ème élément [Jour] de la fonction Max est du type Date au lieu du type Numérique"},
      {"Min([Heure];[Moment])",
       "Le 2 ème élément [Moment] de la fonction Min est du type Date et heure au lieu du type Heure"},
      {"Max([Jour];[Heure])", "Le 2 ème élément [Heure] de la fonction Max est du type Heure au lieu du type Date"},
      {"LeftStr([Nom])", "Un ; necessaire pour séparer les éléments de la fonction LeftStr"},
      {"LeftStr([Nom];1;2)", "Un ; necessaire pour séparer les éléments de la fonction LeftStr"},
      {"Copy([Nom];1)", "Deux ; necessaires pour séparer les éléments de la fonction Copy"},
      {"Copy([Nom];1;2)x", "Texte x suivant la fonction Copy inutile"},
      // A one-argument function takes the whole text as its argument: the ";" fails inside it.
      {"Abs(1;2)", "1;2 n'est pas une valeur de type Numérique"},
      {"ReEncodeDate(\"a\";\"b\";1)", "Nombre de paramètres incorrects"},
      {"PreviousRecord(1)",
       "L'élément 1 de la fonction PreviousRecord doit être un champ et ce champ ne doit pas "
       "utiliser la fonction PreviousRecord"},
      {"Corres([Actif];\"Pays\")",
       "Le premier élément [Actif] de la fonction Corres est du type Booléen au lieu du "
       "type Texte ou du type Numérique"},
      {"Corres([Nom];[Nom])", "Le nom de la table de correspondance doit être un texte constant"},
      {"Corres([Nom];\"Absente\")", "La table de correspondance Absente est introuvable"},
      {"Corres([Nom])", "Un ; necessaire pour séparer les éléments de la fonction Corres"},
      {"DateToDateSAP([Moment])",
       "L'élément [Moment] de la fonction DateToDateSAP est du type Date et heure au lieu du type Date"},
      {"DateTimeToStr([Jour])",
       "L'élément [Jour] de la fonction DateTimeToStr est du type Date au lieu du type Date et heure"},
      {"DayOf([Heure])", "L'élément [Heure] de la fonction DayOf est du type Heure au lieu du type Date"},
      {"HourOf([Jour])", "L'élément [Jour] de la fonction HourOf est du type Date au lieu du type Heure"},
      {"DateTimeToFloat(1)",
       "L'élément 1 de la fonction DateTimeToFloat est du type Numérique au lieu du type Date et heure"},
  };
  // EXPECT carries on after a mismatch and the formula is printed with it, so one run lists each
  // row that differs.
  for (const auto& [formule, message] : cas) EXPECT_EQ(Erreur(formule), message) << formule;
}

TEST_F(FormuleParserTest, PreviousRecordOnlyWhereAllowed) {
  // An empty string means that the formula was accepted.
  EXPECT_EQ(Erreur("PreviousRecord([Prix])", true), "");
  // The call sits inside an addition, which shows that the refusal also reaches sub-formulas and
  // not just the outermost function.
  EXPECT_EQ(Erreur("1+PreviousRecord([Prix])", false),
            "La fonction PreviousRecord n'est pas autorisée dans ce contexte");
}

// A report as owner changes two things: messages lose their field and model lines, and names that
// need a model are refused at parse time.
TEST_F(FormuleParserTest, OwnerWithoutModel) {
  TableMemoire rapport(false);
  rapport.AjouterChampBI("Prix", ftzrNumerique);
  // The pointer is borrowed from rapport, which must stay alive for as long as the owner is used.
  TzrChamp* owner = &rapport.Proprietaire();
  EXPECT_EQ(ErreurParse(owner, ""), "Paramètre vide");
  EXPECT_EQ(ErreurParse(owner, "[X]"), "Champ X introuvable dans le report");
  // A report still resolves its own calculated fields; what it lacks is the model.
  EXPECT_EQ(ErreurParse(owner, "[Prix]"), "");
  for (const char* nom : {"ETLDate", "ETLDateOK", "ModelName", "ModelFullName", "ConnexionName"})
    EXPECT_EQ(ErreurParse(owner, nom), "Formule " + std::string(nom) + " impossible sans modèle défini");
  // A null owner is accepted as long as the formula names no field.
  EXPECT_EQ(ErreurParse(nullptr, "1+1"), "");
  // Prix exists in rapport, yet it is not found here: fields are looked up through the owner given
  // to the parser, and there is none.
  EXPECT_EQ(ErreurParse(nullptr, "[Prix]"), "Champ Prix introuvable dans le report");
}

// ModelName is replaced by the model's name between quotes and then checked like a typed literal.
// A lone quote inside the name therefore breaks the rule that inner quotes are doubled.
TEST_F(FormuleParserTest, ModelNameHoldingAQuoteIsRefused) {
  table.SetNom("Ven\"tes");
  EXPECT_EQ(Erreur("ModelName"), "Le texte \"Ven\"tes\" ne doit pas posséder de guillemets non doublés");
}

// The limit counts nested function calls. Redundant parentheses and long sums must stay outside
// it, however large they grow.
TEST_F(FormuleParserTest, NestingIsBounded) {
  // 150 calls inside one another go past the limit of 100, so the parser must answer with a
  // message instead of recursing on.
  std::string profond;
  for (int i = 0; i < 150; ++i) profond += "Abs(";
  profond += "1";
  for (int i = 0; i < 150; ++i) profond += ")";
  EXPECT_EQ(Erreur(profond), "La formule dépasse 100 niveaux d'imbrication");
  // 100000 pairs are far above the limit and still give 1. Peeling them must not cost one level of
  // recursion per pair, or the call stack would be at risk.
  std::string parentheses = std::string(100000, '(') + "1" + std::string(100000, ')');
  EXPECT_EQ(Eval(parentheses), "1");
  // The terms of a sum are kept side by side in one node, so 20000 additions add length and not
  // depth: 1 + 20000 = 20001.
  std::string somme = "1";
  for (int i = 0; i < 20000; ++i) somme += "+1";
  EXPECT_EQ(Eval(somme), "20001");
}

TEST_F(FormuleParserTest, LiteralsBlanksAndComments) {
  // Values come from the first row of the fixture: 10 - 3 - 0.1 gives 6.9. Division runs from left
  // to right, so 12/4/3 is 1, where grouping to the right would give 9. Comparisons group the
  // other way: [Actif]=[Prix]=[Qte] compares True with 10=3 and gives False. An empty literal
  // evaluates to null, and four quotes give one quote. Inside quotes a space is kept but a tab is
  // dropped. A comment ends at either kind of line break, and the text after it still belongs to
  // the formula.
  const std::pair<const char*, const char*> cas[] = {
      {"1,5", "1.5"},
      {"1.5", "1.5"},
      {",5", "0.5"},
      {"\"a\"\"b\"", "a\"b"},
      {"\"\"\"\"", "\""},
      {"\"\"", "<null>"},
      {"\"a//b\"", "a//b"},
      {"\"a b\"", "a b"},
      {"\"a\tb\"", "ab"},
      {"[Prix] // remise\r\n+1", "11"},
      {"[Prix] // remise\n+1", "11"},
      {"[Prix] // fin", "10"},
      {"abs( [Prix] )", "10"},
      {"Date Of([Jour])", "2012-03-05"},
      {"( (1) )", "1"},
      {"((([Prix])))", "10"},
      {"-[Prix]", "-10"},
      {"[Prix]-[Qte]-[Remise]", "6.9"},
      {"(1+2)*3", "9"},
      {"1+2*3", "7"},
      {"2*(-3)", "-6"},
      {"12/4/3", "1"},
      {"[prix]", "10"},
      {"[(T).(Montant)]", "100"},
      {"[(T).(montant)]", "100"},
      {"Random(5)<1", "True"},
      {"Null(1)", "<null>"},
      {"{Bracket1}&\"x\"&{bracket2}", "[x]"},
      {"Quote&Bracket1&Bracket2", "\"[]"},
      {"TRUE", "True"},
      {"false", "False"},
      {"ModelName", "Ventes"},
      {"ModelFullName", "Compta/Ventes"},
      {"ConnexionName", "Compta"},
      {"ConnectionName", "Compta"},
      {"ETLDate", "2020-01-02 03:04:05"},
      {"ETLDateOK", "2019-12-31 00:00:00"},
      {"1<2<3", "!L'élément 1 et l'élément 2<3 doivent être du même type"},
      {"[Actif]=[Prix]=[Qte]", "False"},
      {"[Jour]+[Heure]", "2012-03-05 14:30:15"},
  };
  // A result starting with "!" is an error message, so a row can expect a failure, as "1<2<3"
  // does.
  for (const auto& [formule, attendu] : cas) EXPECT_EQ(Eval(formule), attendu) << formule;
}

// These checks look at the nodes built and not at computed values, which could agree even when the
// tree is wrong.
TEST_F(FormuleParserTest, TreeShape) {
  auto produit = Parse("(1+2)*3");
  // The type is asserted before the static_cast, which checks nothing itself: going on with
  // another node type would be undefined behaviour.
  ASSERT_EQ(produit->TypeFormule(), zrMultiplication);
  const auto& multiplication = static_cast<TzrFormuleMultiplication&>(*produit);
  // The parentheses turn the whole sum into the first factor. Without them the root would be an
  // addition.
  EXPECT_EQ(multiplication.ElementList(0).TypeFormule(), zrAddition);
  EXPECT_EQ(multiplication.ElementList(1).TypeFormule(), zrNumerique);

  auto difference = Parse("[Prix]<>[Qte]");
  ASSERT_EQ(difference->TypeFormule(), zrTest);
  EXPECT_EQ(static_cast<TzrFormuleTest&>(*difference).Operateur(), oDifferent);
  const std::pair<const char*, TOperateurType> operateurs[] = {
      {"1=1", oEgal}, {"1>1", oSuperieur}, {"1<1", oInferieur}, {"1>=1", oSuperieurEgal}, {"1<=1", oInferieurEgal}};
  // The temporary formula lives until the end of the full expression, long enough for its operator
  // to be read and compared.
  for (const auto& [formule, operateur] : operateurs)
    EXPECT_EQ(static_cast<TzrFormuleTest&>(*Parse(formule)).Operateur(), operateur) << formule;

  // The leading minus also separates terms, so an extra first term with sign 1 stands before it.
  // The four signs are then 1 for that term, -1 for [Prix], 1 for [Qte] and -1 for the final 1.
  auto soustraction = Parse("-[Prix]+[Qte]-1");
  const auto& addition = static_cast<TzrFormuleAddition&>(*soustraction);
  // The count is asserted first because the four GetSigne calls below rely on it for their
  // indexes.
  ASSERT_EQ(addition.Compteur(), 4u);
  EXPECT_EQ(addition.GetSigne(0), 1);
  EXPECT_EQ(addition.GetSigne(1), -1);
  EXPECT_EQ(addition.GetSigne(2), 1);
  EXPECT_EQ(addition.GetSigne(3), -1);

  auto champ = Parse("[(T).(Montant)]");
  ASSERT_EQ(champ->TypeFormule(), zrFormuleChamp);
  // Addresses are compared: the node must refer to the very column of the table, not to an equal
  // one.
  EXPECT_EQ(&static_cast<TzrFormuleChamp&>(*champ).zrChamp(), montant);

  auto fonction = Parse("abs(1)");
  // Nom gives the function's own spelling, whatever case was typed.
  EXPECT_EQ(fonction->Nom(), "Abs");
  EXPECT_EQ(Parse("Concat(\"a\")")->Nom(), "Concat");
  // The "&" operator gives the same node type as a call to Concat, with no separate operator node.
  EXPECT_EQ(Parse("\"a\"&\"b\"")->TypeFormule(), zrConcat);
  // DateOf declares its argument as a date although Moment is a date and time, so this type is not
  // simply that of the field.
  EXPECT_EQ(static_cast<TzrFormule1Elem&>(*Parse("DateOf([Moment])")).Element1Type(), ftzrDate);
}

TEST_F(FormuleParserTest, ClassIsFonction) {
  // Surrounding blanks and letter case do not matter.
  EXPECT_TRUE(TzrFormule::ClassIsFonction(" abs "));
  EXPECT_TRUE(TzrFormule::ClassIsFonction("ConnectionName"));
  // A known name is not always one that parses: ETL_TAG is recognised here, while the parser
  // answers "Cas non prévu" for it.
  EXPECT_TRUE(TzrFormule::ClassIsFonction("ETL_TAG"));
  EXPECT_FALSE(TzrFormule::ClassIsFonction("Time"));
  // Addition names a node in error messages, but it cannot be called as a function.
  EXPECT_FALSE(TzrFormule::ClassIsFonction("Addition"));
  EXPECT_FALSE(TzrFormule::ClassIsFonction(""));
}

TEST_F(FormuleParserTest, DateAndNowAreFixedAtParseTime) {
  // The clock is read before and after both parses. The values are fetched only later, so they
  // must fall between these two readings, whatever time evaluation takes.
  const double avant = vantelo::Now();
  auto date = Parse("Date");
  auto maintenant = Parse("Now");
  const double apres = vantelo::Now();
  TzrNoLigne ligne;
  EXPECT_EQ(date->TypeRetour(), ftzrDate);
  EXPECT_EQ(maintenant->TypeRetour(), ftzrDateTime);
  const double jour = date->ResultatDateTime(ligne);
  const double lu = maintenant->ResultatDateTime(ligne);
  // Dates are counted in days, so multiplying by 86400 gives seconds. The product is not exact in
  // floating point, hence the tolerance of a thousandth.
  const double secondes = lu * 86400.0;
  EXPECT_NEAR(secondes, std::round(secondes), 1e-3);  // whole seconds only
  // The clock read between the two around the parse, cut to its second, however long that took.
  EXPECT_GE(secondes, std::floor(avant * 86400.0) - 1e-3);
  // The upper bound needs no rounding, since cutting to the second can only lower the value.
  EXPECT_LE(secondes, apres * 86400.0 + 1e-3);
  // Either day is accepted because midnight may pass between the two readings.
  EXPECT_TRUE(jour == std::floor(avant) || jour == std::floor(apres)) << jour;
}

// The one-pass splitting of the parser must find exactly what the scanning helpers find.
TEST(FormuleScanning, SplittingAgreesWithTheScanningHelpers) {
  // The texts hide signs inside parentheses, double quotes, apostrophes and brackets, where they
  // must not split.
  const char* textes[] = {"a+b-(c+d)", "\"x+y\"+[a+b]-'c+d'+e", "[a]]+b", "(\"(\"+1)+2", "'(+'+1", "a+\"[+\"+b"};
  for (const char* texte : textes) {
    // An addition node splits at every "+"/"-" at depth 0: compare the piece count.
    int attendus = 0;
    while (PosCaracteresHorsChaine(texte, '+', '-', attendus + 1, 0) > 0) ++attendus;
    TableMemoire modele;
    // The list includes "a+b" so that the bracketed name holding a sign resolves to a field.
    for (const char* nom : {"a", "b", "c", "d", "a+b", "a]"}) modele.AjouterChampBI(nom, ftzrNumerique);
    try {
      auto formule = TzrFormule::ClassConstruireFormule(&modele.Proprietaire(), texte, true);
      if (formule->TypeFormule() == zrAddition) {
        // Each separator found adds one term. In "a+b-(c+d)" the first plus and the minus lie
        // outside the parentheses, so the helper counts 2 and the node must hold 3 terms.
        EXPECT_EQ(static_cast<TzrFormuleAddition&>(*formule).Compteur(), static_cast<std::size_t>(attendus + 1))
            << texte;
      }
    } catch (const Exception&) {
      // Malformed on purpose for the other rules; only the splitting is compared.
    }
  }
}

}  // namespace
}  // namespace vantelo::testing
