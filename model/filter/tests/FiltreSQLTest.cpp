// Filter trees written as SQL: golden texts for every operator, dialect and empty-value case,
// groups and layout, the long IN lists, and what never reaches SQL unformatted.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "model/filter/tests/FiltreFixture.h"

namespace vantelo {
namespace {

using testing::FiltreFixture;
using testing::ScopedProduit;

// How a dialect writes the column C.NOM and a text literal.
struct Dialecte {
  // nom only labels the test case; couche and pilote are what the fixture is given to select the
  // dialect.
  std::string nom, couche, pilote;
  bool isColonneDelimitee;  // C."NOM" rather than C.NOM
  char quote;               // text delimiter
  bool isOracle;
};

// dBase is reached through the ODBC layer and is told apart by its driver name, which is why it
// alone fills pilote. SQL Server is the one entry with delimited columns.
const std::vector<Dialecte> kDialectes = {
    {"PostgreSQL", "PostgreSQL", "", false, '\'', false},
    {"MySQL", "MySQL", "", false, '"', false},
    {"Firebird", "Firebird", "", false, '"', false},
    {"SQLServer", "MSSQL", "", true, '\'', false},
    {"dBase", "ODBC", "Microsoft dBase Driver (*.dbf)", false, '"', false},
    {"Oracle", "Oracle", "", false, '\'', true},
};

// An expected text written with columns C.X and single quotes, in another dialect's spelling.
std::string Traduire(const std::string& aTexte, const Dialecte& aDialecte) {
  // Lets each expected text be written once. For SQL Server "C.NOM = 'A'" becomes C."NOM" = 'A';
  // for MySQL it becomes C.NOM = "A".
  std::string resultat;
  for (std::size_t i = 0; i < aTexte.size(); ++i) {
    // Takes any "C." as the start of a column and reads on while the letters are upper case, so
    // expected texts must not contain "C." inside a value.
    if (aTexte.compare(i, 2, "C.") == 0 && aDialecte.isColonneDelimitee) {
      std::size_t fin = i + 2;
      while (fin < aTexte.size() && std::isupper(static_cast<unsigned char>(aTexte[fin]))) ++fin;
      resultat += "C.\"" + aTexte.substr(i + 2, fin - i - 2) + "\"";
      // Stops on the last letter of the name, since the loop's own increment then moves past it.
      i = fin - 1;
    } else {
      // Replaces single quotes wherever they stand, including doubled ones inside a value.
      resultat += aTexte[i] == '\'' ? aDialecte.quote : aTexte[i];
    }
  }
  return resultat;
}

// The body of each operator (in its positive form) on C.NOM with the value A (and M).
struct OperateurCas {
  // The negative operators opNonComprisEntre, opNeCommencePasPar, opNeContientPas and
  // opNeFinitPasPar have the same body as their positive twins; their NOT is added by Enveloppe.
  TFiltreOperateurType operateur;
  const char* corps;
};

const std::vector<OperateurCas> kOperateurs = {
    {opEgal, "C.NOM = 'A'"},
    {opDifferentDe, "C.NOM <> 'A'"},
    {opSuperieur, "C.NOM > 'A'"},
    {opSuperieurEgal, "C.NOM >= 'A'"},
    {opInferieur, "C.NOM < 'A'"},
    {opInferieurEgal, "C.NOM <= 'A'"},
    {opComprisEntre, "C.NOM BETWEEN 'A' AND 'M'"},
    {opNonComprisEntre, "C.NOM BETWEEN 'A' AND 'M'"},
    {opCommencePar, "C.NOM LIKE 'A%'"},
    {opNeCommencePasPar, "C.NOM LIKE 'A%'"},
    {opContient, "C.NOM LIKE '%A%'"},
    {opNeContientPas, "C.NOM LIKE '%A%'"},
    {opFinitPar, "C.NOM LIKE '%A'"},
    {opNeFinitPasPar, "C.NOM LIKE '%A'"},
};

// The wrapping of the body C by negative operator (N), negation (Neg) and "or empty" (V);
// the one-line layout ends every condition with a blank.
std::string Enveloppe(bool aN, bool aNeg, bool aV, const std::string& aC) {
  const std::string f = "C.NOM";
  // The number of blanks counts, as the tests compare whole strings: the "or empty" forms with OR
  // end in two blanks, the others in one.
  if (!aN && !aNeg) return aV ? "(" + aC + " OR " + f + " IS NULL)  " : aC + " ";
  // The NULL test stays outside the NOT: rows without a value are wanted in addition to those that
  // do not match.
  if (aN && !aNeg) return aV ? "(NOT (" + aC + ") OR " + f + " IS NULL)  " : "NOT (" + aC + ") ";
  // Here the negation covers the NULL test as well, so rows without a value are excluded.
  if (!aN && aNeg) return aV ? "NOT ((" + aC + ") OR " + f + " IS NULL)  " : "NOT (" + aC + ") ";
  // Two negations cancel out. With "or empty", NOT (NOT (C) OR f IS NULL) turns into C AND f IS
  // NOT NULL; opNeContientPas negated gives "(C.NOM LIKE '%A%' AND C.NOM IS NOT NULL) ".
  return aV ? "(" + aC + " AND " + f + " IS NOT NULL) " : aC + " ";
}

// Runs its tests once per entry of kDialectes. SetUp switches the fixture to the entry's dialect,
// and Attendu translates the common expected text into the same dialect's spelling.
class SQLDialecte : public FiltreFixture, public ::testing::WithParamInterface<Dialecte> {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the dialect is chosen on the fixture it prepares.
    FiltreFixture::SetUp();
    Dialecte(GetParam().couche, GetParam().pilote);
  }
  std::string Attendu(const std::string& aTexte) const { return Traduire(aTexte, GetParam()); }
};

// Fourteen operators, each with and without negation and "or empty", make 56 conditions per
// dialect.
TEST_P(SQLDialecte, EveryOperatorWithNegationAndOrEmpty) {
  for (const OperateurCas& cas : kOperateurs) {
    for (const bool isNot : {false, true}) {
      for (const bool isVide : {false, true}) {
        TzrFiltre* filtre = Condition(nom, cas.operateur, {"A"});
        // Set for all operators, though only the two BETWEEN ones use it: M must not show up in
        // the other texts.
        filtre->SetValeur2("M");
        filtre->SetIsNot(isNot);
        filtre->IsAvecEmpty = isVide;
        const std::string attendu = Attendu(Enveloppe(IsOperateurNegatif(cas.operateur), isNot, isVide, cas.corps));
        EXPECT_EQ(SQLUneLigne(*filtre), attendu)
            << IdentifiantEnum(cas.operateur) << " not=" << isNot << " vide=" << isVide;
        // Releases the condition before the next combination is built.
        filtre->Liberer();
      }
    }
  }
}

TEST_P(SQLDialecte, EmptyMarkersAndValueLists) {
  // Oracle has its own expected text because it treats an empty string as NULL: comparing with ''
  // would match no row there, so the '' disappears and the NULL test remains.
  struct Cas {
    TFiltreOperateurType operateur;
    std::vector<std::string> valeurs;
    std::string attendu, attenduOracle;
  };
  // One value uses = or <>, several use a list. The marker <Empty> adds a NULL test and also puts
  // '' in the list: {"<Empty>", "A"} gives IS NULL OR IN ('', 'A'). For opDifferentDe both parts
  // are negated and joined by AND.
  const std::vector<Cas> cas = {
      {opEgal, {"A", "B"}, "C.NOM IN ('A', 'B') ", "C.NOM IN ('A', 'B') "},
      {opDifferentDe, {"A", "B"}, "C.NOM NOT IN ('A', 'B') ", "C.NOM NOT IN ('A', 'B') "},
      {opEgal, {"<Empty>"}, "(C.NOM IS NULL OR C.NOM = '') ", "C.NOM IS NULL "},
      {opDifferentDe, {"<Empty>"}, "(C.NOM IS NOT NULL AND C.NOM <> '') ", "C.NOM IS NOT NULL "},
      {opEgal, {"<Empty>", "A"}, "(C.NOM IS NULL OR C.NOM IN ('', 'A')) ", "(C.NOM IS NULL OR C.NOM IN ('A')) "},
      {opDifferentDe,
       {"<Empty>", "A"},
       "(C.NOM IS NOT NULL AND C.NOM NOT IN ('', 'A')) ",
       "(C.NOM IS NOT NULL AND C.NOM NOT IN ('A')) "},
      // Another spelling of the marker is only an empty value, not a NULL test, except on Oracle.
      {opEgal, {"<EMPTY>"}, "C.NOM = '' ", "C.NOM IS NULL "},
  };
  for (const Cas& c : cas) {
    TzrFiltre* filtre = Condition(nom, c.operateur, c.valeurs);
    EXPECT_EQ(SQLUneLigne(*filtre), Attendu(GetParam().isOracle ? c.attenduOracle : c.attendu))
        << IdentifiantEnum(c.operateur) << " " << filtre->Valeur1().CommaText();
    filtre->Liberer();
  }
  // A column that is not text has no empty text: the marker is a NULL test everywhere.
  TzrFiltre* filtre = Condition(montant, opEgal, {"<Empty>"});
  EXPECT_EQ(SQLUneLigne(*filtre), Attendu("C.N IS NULL "));
  filtre->SetOperateur(opDifferentDe);
  EXPECT_EQ(SQLUneLigne(*filtre), Attendu("C.N IS NOT NULL "));
}

// The suffix of each test name is the dialect's name, which must consist of letters, digits or
// underscores for GoogleTest to accept it.
INSTANTIATE_TEST_SUITE_P(Dialectes, SQLDialecte, ::testing::ValuesIn(kDialectes),
                         [](const auto& info) { return info.param.nom; });

// ---------------------------------------------------------------------------------------------

using SQLFiltre = FiltreFixture;

// The operator is opContient, but a pattern makes no sense on a date column, so the condition is
// written with "=".
TEST_F(SQLFiltre, DatesAreComparedWithEqualsInTheDialectsFormat) {
  struct Cas {
    std::string couche, attendu;
  };
  // The same day is spelled four ways: day first for PostgreSQL, year first for MySQL, and through
  // a conversion function for Oracle and SQL Server.
  for (const Cas& c : std::vector<Cas>{
           {"PostgreSQL", "C.D = '05/03/2017' "},
           {"MySQL", "C.D = \"2017/03/05\" "},
           {"Oracle", "C.D = TO_DATE('05/03/2017','DD/MM/YYYY HH24:MI:SS') "},
           {"MSSQL", "C.\"D\" = CONVERT(DATETIME,'2017-03-05',102) "},
       }) {
    Dialecte(c.couche, "");
    TzrFiltre* filtre = Condition(jour, opContient, {"05/03/2017"});
    EXPECT_EQ(SQLUneLigne(*filtre), c.attendu) << c.couche;
    filtre->Liberer();
  }
}

TEST_F(SQLFiltre, NumbersBetweenAggregatesAndComparedFields) {
  // Values are typed with the French decimal comma, and SQL needs a point: "5,5" becomes 5.5,
  // without quotes because the column is numeric.
  TzrFiltre* entre = Condition(montant, opComprisEntre, {"1"});
  entre->SetValeur2("5,5");
  EXPECT_EQ(SQLUneLigne(*entre), "C.N BETWEEN 1 AND 5.5 ");

  TzrFiltre* somme = Condition(montant, opSuperieur, {"10"});
  somme->SetAgregation(aSomme);
  // The aggregate wraps the column and leaves the value alone; the second one also puts DISTINCT
  // inside the parentheses.
  EXPECT_EQ(SQLUneLigne(*somme), "SUM(C.N) > 10 ");
  somme->SetAgregation(aNombreDeSansDoublon);
  EXPECT_EQ(SQLUneLigne(*somme), "COUNT(DISTINCT C.N) > 10 ");

  // A compared field is written as it is: no "%" for the pattern operators.
  TzrFiltre* champ = Condition(nom, opCommencePar);
  champ->SetChoix(cChamp);
  champ->zrChampDest1 = nom;
  EXPECT_EQ(SQLUneLigne(*champ), "C.NOM LIKE C.NOM ");
  champ->SetOperateur(opNonComprisEntre);
  // BETWEEN needs both fields, so the second one is set before this operator is written.
  champ->zrChampDest2 = nom;
  EXPECT_EQ(SQLUneLigne(*champ), "NOT (C.NOM BETWEEN C.NOM AND C.NOM) ");

  TzrFiltre* crochet = Condition(nom, opEgal, {"A"});
  // With the last argument true, the column appears as a bracketed name without its table.
  EXPECT_EQ(crochet->SQL(nullptr, false, 0, false, nullptr, true), "[NOM] = 'A' ");
}

TEST_F(SQLFiltre, PatternsAndSearchConditions) {
  struct Cas {
    TFiltreOperateurType operateur;
    std::string valeur, attendu;
  };
  // With opContient, a "%" typed by the user replaces the automatic ones: "A%" stays "A%".
  // opCommencePar and opFinitPar still add their own, so "%A" becomes "%A%" for the first.
  for (const Cas& c : std::vector<Cas>{{opContient, "A%", "C.NOM LIKE 'A%' "},
                                       {opContient, "%A", "C.NOM LIKE '%A' "},
                                       {opCommencePar, "%A", "C.NOM LIKE '%A%' "},
                                       {opFinitPar, "A%", "C.NOM LIKE '%A%' "}}) {
    TzrFiltre* filtre = Condition(nom, c.operateur, {c.valeur});
    EXPECT_EQ(SQLUneLigne(*filtre), c.attendu) << c.valeur;
    filtre->IsFiltreRechercher = true;  // a value search keeps what was typed
    // The same object is written a second time with a changed flag, so the text must be built anew
    // on each call.
    EXPECT_EQ(SQLUneLigne(*filtre), "C.NOM LIKE '" + c.valeur + "' ");
    filtre->Liberer();
  }
}

TEST_F(SQLFiltre, ValuesNeverReachTheTextUnformatted) {
  // The quotes in the value are doubled, so the rest of it, parentheses and OR included, stays
  // inside the literal.
  TzrFiltre* texte = Condition(nom, opEgal, {"O'Brien') OR (1=1"});
  EXPECT_EQ(SQLUneLigne(*texte), "C.NOM = 'O''Brien'') OR (1=1' ");

  // A numeric literal has no quotes to enclose it, so a value that is not a number must raise an
  // exception instead of being copied into the text.
  for (const std::string valeur : {"1 OR 1=1", "abc", "1; DROP TABLE T"}) {
    TzrFiltre* nombre = Condition(montant, opEgal, {valeur});
    EXPECT_THROW(SQLUneLigne(*nombre), ExceptionDetail) << valeur;
    nombre->Liberer();
  }
  // Well formed, but February has no 31st day: the date itself is checked, not just its pattern.
  TzrFiltre* date = Condition(jour, opSuperieur, {"31/02/2017"});
  EXPECT_THROW(SQLUneLigne(*date), ExceptionDetail);
}

TEST_F(SQLFiltre, ConditionsWithoutValuesAreRefused) {
  for (const TFiltreOperateurType operateur : {opEgal, opDifferentDe, opSuperieur, opContient}) {
    TzrFiltre* filtre = Condition(nom, operateur);
    try {
      SQLUneLigne(*filtre);
      ADD_FAILURE() << IdentifiantEnum(operateur);
    } catch (const ExceptionDetail& e) {
      // The message is compared because other failures raise the same exception class.
      EXPECT_EQ(e.Message(), Msg(strrs_DevezSpecifUneValeur));
    }
    filtre->Liberer();
  }
}

TEST_F(SQLFiltre, ABetweenConditionWithAnEmptyBoundNamesTheMissingBound) {
  struct Cas {
    TzrChamp* champ;
    std::string borne1, borne2, message;
  };
  // Covers number, date and text columns. Two blanks count as an empty bound, and the message
  // names the column and tells the lower bound from the upper.
  for (const Cas& c : std::vector<Cas>{
           {montant, "1", "", Msg(strrs_BorneSuperieureVide, "N")},
           {montant, "", "5", Msg(strrs_BorneInferieureVide, "N")},
           {montant, "1", "  ", Msg(strrs_BorneSuperieureVide, "N")},
           {jour, "01/01/2017", "", Msg(strrs_BorneSuperieureVide, "D")},
           {nom, "A", "", Msg(strrs_BorneSuperieureVide, "NOM")},
       }) {
    for (const TFiltreOperateurType operateur : {opComprisEntre, opNonComprisEntre}) {
      TzrFiltre* filtre = Condition(c.champ, operateur, {c.borne1});
      filtre->SetValeur2(c.borne2);
      try {
        // Keeps the text so that a condition wrongly accepted is shown in the failure message.
        const std::string sql = SQLUneLigne(*filtre);
        ADD_FAILURE() << "written: " << sql;
      } catch (const ExceptionDetail& e) {
        EXPECT_EQ(e.Message(), c.message) << c.borne1 << " / " << c.borne2;
      }
      // Reached with or without an exception, since the catch block ends before it.
      filtre->Liberer();
    }
  }
}

TEST_F(SQLFiltre, UserWithoutTheAttributeSeesOnlyEmptyValues) {
  TzrFiltre* filtre = Condition(nom, opEgal);
  filtre->SetChoix(cAttribut);
  filtre->Attribut1().Add("REGION");
  // With no attribute value in Valeur1, the condition compares with the empty text instead of
  // being dropped, which would let all rows through.
  EXPECT_EQ(SQLUneLigne(*filtre), "C.NOM = '' ");
  EXPECT_TRUE(filtre->IsAttributUtiliseVide);
  // Adding a value stands for a user who has the attribute. The flag is brought up to date when
  // the SQL is written, so it has to be read after that call.
  filtre->Valeur1().Add("Nord");
  EXPECT_EQ(SQLUneLigne(*filtre), "C.NOM = 'Nord' ");
  EXPECT_FALSE(filtre->IsAttributUtiliseVide);

  // On a column without empty text the query fails rather than return every row.
  TzrFiltre* nombre = Condition(montant, opEgal);
  nombre->SetChoix(cAttribut);
  EXPECT_THROW(SQLUneLigne(*nombre), ExceptionDetail);
}

TEST_F(SQLFiltre, HandWrittenTextIsInterpretedAndNegatedAsAWhole) {
  TzrFiltre* filtre = Condition(nom, opEgal);
  // From here on Texte is used in place of the field, operator and values.
  filtre->IsTexteAutomatique = false;
  filtre->Texte = "[(C).(NOM)] = '[x]' OR [NOM] IS NULL";
  filtre->IsAvecEmpty = true;  // no part in a hand-written text
  // [NOM] is bound to the column: its SQL is the column's.
  // Parenthesised: the OR stays inside the condition whatever group holds it.
  EXPECT_EQ(SQLUneLigne(*filtre), "(C.NOM = '[x]' OR C.NOM IS NULL) ");
  filtre->SetIsNot(true);
  // The parentheses make NOT cover both sides of the OR; without them it would apply to the first
  // comparison only.
  EXPECT_EQ(SQLUneLigne(*filtre), "NOT (C.NOM = '[x]' OR C.NOM IS NULL) ");

  // The table exists and the column does not, and the message must name both.
  filtre->Texte = "[(C).(INCONNU)] = 1";
  try {
    SQLUneLigne(*filtre);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ChampInexistantDansTable, "INCONNU", "C"));
  }
}

TEST_F(SQLFiltre, PlaceholdersTakeTheModelsDates) {
  TzrFiltre* filtre = Condition(instant, opSuperieur, {"{etldate}"});
  // Set after the condition is created: the placeholder is replaced when the SQL is written, not
  // when the value is entered. It is recognised in lower case too.
  modele->SetDateDernierETL(EncodeDateTime({2020, 1, 2, 3, 4, 5, 0}));
  // The time is written without leading zeros, so 03:04:05 becomes 3:4:5.
  EXPECT_EQ(SQLUneLigne(*filtre), "C.DT > '02/01/2020 3:4:5' ");
  filtre->Valeur1().Clear();
  filtre->Valeur1().Add("{DATE}");
  filtre->SetOperateur(opEgal);
  // The day of the clock as the filter is made: the one before or the one after, when midnight
  // passes meanwhile.
  const std::string avant = DateToStr(Now(), *FormatMachine());
  const std::string sql = SQLUneLigne(*filtre);
  const std::string apres = DateToStr(Now(), *FormatMachine());
  // {DATE} is the day alone, with the time at zero.
  EXPECT_TRUE(sql == "C.DT = '" + avant + " 0:0:0' " || sql == "C.DT = '" + apres + " 0:0:0' ") << sql;
}

TEST_F(SQLFiltre, LongValueListsAreSplitByThousand) {
  for (const TFiltreOperateurType operateur : {opEgal, opDifferentDe}) {
    // Values on both sides of the limit: 999 and 1000 fit in one list, 1001 needs two and 2500
    // three.
    for (const int nombre : {999, 1000, 1001, 2500}) {
      std::vector<std::string> valeurs;
      for (int i = 0; i < nombre; ++i) valeurs.push_back(fmt::format("V{:04}", i));
      TzrFiltre* filtre = Condition(nom, operateur, valeurs);
      const std::string sql = SQLUneLigne(*filtre);
      const bool isEgal = operateur == opEgal;
      const std::string liste = isEgal ? "C.NOM IN (" : "C.NOM NOT IN (";
      // Lists of IN are joined by OR, as a match in one is enough. Lists of NOT IN need AND, as
      // the value must be absent from all of them.
      const std::string jonction = isEgal ? " ) OR " : " ) AND ";
      std::size_t listes = 0;
      for (std::size_t p = sql.find(liste); p != std::string::npos; p = sql.find(liste, p + 1)) ++listes;
      // Rounds up: (1001 + 999) / 1000 = 2, while (1000 + 999) / 1000 = 1.
      EXPECT_EQ(listes, static_cast<std::size_t>((nombre + 999) / 1000)) << nombre;
      EXPECT_EQ(sql.find(jonction + liste) != std::string::npos, nombre > 1000) << nombre;
      // The outer parentheses already appear at exactly 1000 values, although there is still a
      // single list and no junction.
      if (nombre > 999) {
        EXPECT_EQ(sql.substr(0, 2 + liste.size()), "( " + liste) << nombre;
        EXPECT_EQ(sql.substr(sql.size() - 5), "') ) ") << nombre;
      } else {
        EXPECT_EQ(sql.substr(0, liste.size()), liste);
      }
      // The numbering starts at 0, so the first list ends with V0999 and V1000 stands alone in the
      // second.
      if (nombre == 1001) {
        EXPECT_NE(sql.find("'V0999'" + jonction + liste + "'V1000')"), std::string::npos)
            << sql.substr(sql.size() - 80);
      }
      filtre->Liberer();
    }
  }
}

TEST_F(SQLFiltre, GroupsLayoutAndNegation) {
  ScopedProduit produit(pData);
  TzrFiltreGroupe* racine = modele->zrFiltreWhere();
  Condition(nom, opEgal, {"A"});
  Condition(montant, opSuperieur, {"1"});
  // In the indented layout, level 1 puts the parentheses and the operator one tab in and the
  // conditions two tabs in, with CRLF line ends.
  EXPECT_EQ(racine->SQL(nullptr, true, 1, false, nullptr, false),
            "\t(\r\n\t\tC.NOM = 'A'\r\n\tAND\r\n\t\tC.N > 1\r\n\t)\r\n");
  racine->SetOperateurLogique(opOu);
  EXPECT_EQ(SQLUneLigne(*racine), "(  C.NOM = 'A' OR  C.N > 1 ) ");

  // One good child: its text alone; negated: "NOT " and no parentheses.
  TzrFiltreGroupe* groupe = Groupe(racine, "GroupeN0", opEt);
  TzrFiltre* seul = Condition(nom, opContient, {"x"}, groupe);
  // An inactive condition is left out of the text, so the group counts as having a single child.
  Condition(nom, opEgal, {"y"}, groupe)->SetIsActif(false);
  groupe->SetIsNot(true);
  EXPECT_EQ(SQLUneLigne(*groupe), "NOT C.NOM LIKE '%x%' ");
  seul->SetIsActif(false);
  // With no active child the group writes nothing at all, not even its NOT.
  EXPECT_EQ(SQLUneLigne(*groupe), "");
}

TEST_F(SQLFiltre, ReportsQueryCalculatedFieldsOnTheirSourceColumn) {
  TzrFiltre* filtre = Condition(biNom, opEgal, {"A"});
  {
    // The product applies to this block only and ends with it.
    ScopedProduit produit(pBuilder);
    // Outside loading, the calculated field is replaced by the column it comes from; during
    // loading, the field's own SQL name is used.
    modele->SetIsChargement(false);
    EXPECT_EQ(SQLUneLigne(*filtre), "C.NOM = 'A' ");
    modele->SetIsChargement(true);
    EXPECT_EQ(SQLUneLigne(*filtre), biNom->GetNomSQL() + " = 'A' ");
  }
  // Without a connection there is nothing to write.
  auto* libre = new TzrFiltre(&projet);
  libre->SetzrChamp(nom);
  libre->Valeur1().Add("A");
  EXPECT_EQ(SQLUneLigne(*libre), "");
  EXPECT_EQ(libre->SQL(nullptr, false, 0, false, connexion, false), "C.NOM = 'A' ");
}

}  // namespace
}  // namespace vantelo
