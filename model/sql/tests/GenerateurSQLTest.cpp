// The FROM, WHERE and HAVING clauses of the SQL clause generator, in every join dialect.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/Filtre.h"
#include "model/sql/GenerateurSQL.h"
#include "model/tests/support/ModeleSQLFixture.h"

namespace vantelo {
namespace {

using testing::ModeleSQLFixture;

// An empty brace list becomes an empty field list, not a null pointer. The tables then come from
// the joins or, without joins, from the table names known to the connection.
std::string From(ModeleSQLFixture& f, std::initializer_list<TzrChamp*> aChamps, bool aIsAvecIndentation = false) {
  TzrChampList champs;
  for (TzrChamp* champ : aChamps) champs.Add(champ);
  return TzrGenerateurSQL::ClassGenererFROM(aIsAvecIndentation, f.connexion, &champs, f.modele->zrJointureList());
}

// The two optional groups go to separate arguments of the generator, so a test can show that the
// text is the same whichever one carries the filter.
std::string Where(ModeleSQLFixture& f, bool aIsAvecIndentation = false, TzrFiltreGroupe* aModele = nullptr,
                  TzrFiltreGroupe* aUtilisateur = nullptr) {
  return TzrGenerateurSQL::ClassGenererWHERE(nullptr, aIsAvecIndentation, f.modele->zrJointureList(), aModele, nullptr,
                                             aUtilisateur, nullptr);
}

// The search restarts one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
long Compter(const std::string& aTexte, const std::string& aMotif) {
  long n = 0;
  for (std::size_t pos = aTexte.find(aMotif); pos != std::string::npos; pos = aTexte.find(aMotif, pos + 1)) ++n;
  return n;
}

// The join is held as a function because the fixture it acts on is created later, inside the loop,
// with the layer of the case.
struct CasDialecte {
  const char* nom;
  const char* couche;
  bool isUniverse;
  std::function<void(ModeleSQLFixture&)> joindre;
  const char* from;
  const char* where;
};

// One left join A-B, over each dialect's join form.
TEST(GenerateurSQL, GoldenClausesOfEveryJoinDialect) {
  const auto gauche = [](ModeleSQLFixture& f) { f.Joindre(f.aId, f.bAid, tjGauche); };
  const auto simple = [](ModeleSQLFixture& f) { f.Joindre(f.aId, f.bAid, tjSimple); };
  const auto deuxGauches = [](ModeleSQLFixture& f) {
    f.Joindre(f.aId, f.bAid, tjGauche);
    f.Joindre(f.bId, f.cBid, tjGauche);
  };
  // The texts are compared to the last blank. ANSI outer joins put the condition in ON and leave
  // WHERE empty. Oracle and Informix list the tables with commas and keep the condition in WHERE,
  // marking the optional table B with (+) after its column or OUTER before its name. Access wraps
  // each join in brackets, so the chain of two opens both before the first table.
  const CasDialecte cas[] = {
      {"ansi", "PostgreSQL", false, gauche, "FROM   A LEFT OUTER JOIN B ON ( A.ID = B.AID )  ", ""},
      {"ansi inner", "PostgreSQL", false, simple, "FROM   A,   B  ", "WHERE   A.ID = B.AID "},
      {"firebird", "Firebird", false, gauche, "FROM   A LEFT OUTER JOIN B ON ( A.ID = B.AID )  ", ""},
      {"mysql", "MySQL", false, gauche, "FROM   A LEFT OUTER JOIN B ON ( A.ID = B.AID )  ", ""},
      {"sql server", "MSSQL", false, gauche, "FROM   \"A\" LEFT OUTER JOIN \"B\" ON ( \"A\".\"ID\" = \"B\".\"AID\" )  ",
       ""},
      {"oracle (+)", "Oracle", false, gauche, "FROM   A,   B  ", "WHERE   A.ID = B.AID (+)  "},
      {"informix outer", "Informix", false, gauche, "FROM   A,   OUTER B  ", "WHERE   A.ID = B.AID "},
      {"informix inner", "Informix", false, simple, "FROM   A,   B  ", "WHERE   A.ID = B.AID "},
      {"access", "Access", false, gauche, "FROM    ( `A` LEFT OUTER JOIN `B` ON ( `A`.`ID` = `B`.`AID` )  )  ", ""},
      {"access chain", "Access", false, deuxGauches,
       "FROM    (  ( `A` LEFT OUTER JOIN `B` ON ( `A`.`ID` = `B`.`AID` )  )  LEFT OUTER JOIN `C` "
       "ON ( `B`.`ID` = `C`.`BID` )  )  ",
       ""},
      {"universe", "PostgreSQL", true, gauche, "FROM   {oj A LEFT OUTER JOIN B ON ( A.ID = B.AID )  }  ", ""},
  };
  for (const CasDialecte& c : cas) {
    // A new fixture per case keeps joins and the IsUniverse flag from reaching the next dialect.
    ModeleSQLFixture f(c.couche);
    f.connexion->IsUniverse = c.isUniverse;
    c.joindre(f);
    // Only a field of A is requested, yet B is expected as well, since the join brings it in.
    EXPECT_EQ(From(f, {f.aNom}), c.from) << c.nom;
    EXPECT_EQ(Where(f), c.where) << c.nom;
    EXPECT_EQ(Compter(c.from, "("), Compter(c.from, ")")) << c.nom;
  }
}

TEST(GenerateurSQL, IndentedEntriesWithAliasesAndCaseRule) {
  ModeleSQLFixture f("PostgreSQL");
  f.a->SetAlias("Cli");
  // The lower-case rule applies to the alias too: "Cli" is written "cli", both after its table in
  // FROM and before the column in WHERE. B has no separate alias, so its name stands alone.
  f.connexion->CasseType = castMinuscule;
  f.Joindre(f.aId, f.bAid);
  EXPECT_EQ(From(f, {f.aNom, f.bQte}, true), "FROM \r\n\ta\tcli, \r\n\tb\r\n\r\n");
  EXPECT_EQ(Where(f, true), "WHERE \r\n\t\tcli.id = b.aid\r\n");
}

// The specified choice between start tables, without touching the model's joins.
TEST(GenerateurSQL, ChainWithFewestRightJoinsLeavesTheModelUntouched) {
  ModeleSQLFixture f("PostgreSQL");
  TzrJointure* ab = f.Joindre(f.aId, f.bAid, tjGauche);
  // Starting from C would need a right join to reach A. Starting from A, the stored "C right join
  // A" reads as "A left join C", so neither join is a right join and the condition is turned round
  // to A.ID = C.BID.
  TzrJointure* ca = f.Joindre(f.cBid, f.aId, tjDroite);
  EXPECT_EQ(From(f, {}), "FROM   A LEFT OUTER JOIN B ON ( A.ID = B.AID )  LEFT OUTER JOIN C ON ( A.ID = C.BID )  ");
  // That turning round must happen outside the model: the stored joins keep their first field and
  // type, and the model is not marked as modified.
  EXPECT_EQ(ab->zrChamp1(), f.aId);
  EXPECT_EQ(ca->zrChamp1(), f.cBid);
  EXPECT_EQ(ca->TypeJointure(), tjDroite);
  EXPECT_FALSE(f.modele->IsModified());
  // The second generation gives the same text: nothing carried over between calls.
  EXPECT_EQ(From(f, {}), From(f, {}));
}

TEST(GenerateurSQL, OuterJoinsBetweenTheSameTablesShareOneCondition) {
  ModeleSQLFixture f("PostgreSQL");
  f.Joindre(f.aId, f.bAid, tjGauche);
  // This second join links the same two tables, so its condition is added to the first ON with
  // AND; a second LEFT OUTER JOIN B would name the table twice.
  f.Joindre(f.aMontant, f.bQte, tjGauche);
  EXPECT_EQ(From(f, {f.aNom}), "FROM   A LEFT OUTER JOIN B ON ( A.ID = B.AID AND A.MONTANT = B.QTE )  ");
}

// Two separate chains: every bracket and escape opened in a chain closes in it.
TEST(GenerateurSQL, SeparateChainsKeepBracketsBalanced) {
  struct Cas {
    const char* couche;
    bool isUniverse;
    const char* from;
  };
  // The comma between chains falls outside the brackets and the {oj } escape: each chain is
  // complete before the next begins.
  const Cas cas[] = {
      {"PostgreSQL", false,
       "FROM   A LEFT OUTER JOIN B ON ( A.ID = B.AID ) ,   C LEFT OUTER JOIN D ON ( C.ID = D.CID )  "},
      {"PostgreSQL", true,
       "FROM   {oj A LEFT OUTER JOIN B ON ( A.ID = B.AID )  } ,   {oj C LEFT OUTER JOIN D ON ( C.ID = D.CID )  }  "},
      {"Access", false,
       "FROM    ( `A` LEFT OUTER JOIN `B` ON ( `A`.`ID` = `B`.`AID` )  ) ,    ( `C` LEFT OUTER JOIN `D` ON ( "
       "`C`.`ID` = `D`.`CID` )  )  "},
  };
  for (const Cas& c : cas) {
    ModeleSQLFixture f(c.couche);
    f.connexion->IsUniverse = c.isUniverse;
    f.Joindre(f.aId, f.bAid, tjGauche);
    f.Joindre(f.cId, f.dCid, tjGauche);
    const std::string from = From(f, {f.aNom});
    EXPECT_EQ(from, c.from) << c.couche;
    EXPECT_EQ(Compter(from, "("), Compter(from, ")")) << c.couche;
    // Without the escape both counts are zero, so the same check serves the three cases.
    EXPECT_EQ(Compter(from, "{oj"), Compter(from, "}")) << c.couche;
  }
}

TEST(GenerateurSQL, InformixRefusesATableBothPlainAndOuter) {
  ModeleSQLFixture f("Informix");
  // The alias differs from the table name so that the message shows which of the two it reports.
  f.b->SetAlias("Lignes");
  f.Joindre(f.aId, f.bAid, tjSimple);
  // B is plain in the join with A but would be OUTER in the join with C. Informix puts that mark
  // on the table in FROM, where B has one entry and cannot be both.
  f.Joindre(f.cId, f.bQte, tjGauche);
  try {
    From(f, {f.aNom});
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(std::string(e.what()), Msg(strrs_InformixJointureMixteSurMmTableInterdit, "Lignes"));
  }
}

TEST(GenerateurSQL, NoFieldNoJoinNamesTheFirstKnownTable) {
  ModeleSQLFixture f("PostgreSQL");
  EXPECT_EQ(From(f, {}), "FROM   ");
  f.connexion->AjouterNomTable("Zeta");
  // Alpha is expected although Zeta was added first, so the order of adding does not decide. A
  // requested field takes precedence over these names, as the last check shows.
  f.connexion->AjouterNomTable("Alpha");
  EXPECT_EQ(From(f, {}), "FROM   Alpha ");
  EXPECT_EQ(From(f, {f.aNom}), "FROM   A  ");
}

TEST(GenerateurSQL, WhereAndHavingJoinConditionsAndGroups) {
  ModeleSQLFixture f("PostgreSQL");
  f.Joindre(f.aId, f.bAid);
  f.Joindre(f.bId, f.cBid, tjGauche);
  // No operator is set on this filter; the expected text shows that it compares with "=".
  auto* filtre = new TzrFiltre(f.modele);
  filtre->SetzrChamp(f.aNom);
  filtre->Valeur1().Add("Dupont");
  f.modele->zrFiltreWhere()->AjouterEnfant(filtre);
  auto* somme = new TzrFiltre(f.modele);
  somme->SetzrChamp(f.bQte);
  somme->SetAgregation(aSomme);
  somme->SetOperateur(opSuperieur);
  somme->Valeur1().Add("5");
  f.modele->zrFiltreHaving()->AjouterEnfant(somme);

  // Only the inner join's condition goes to WHERE in the ANSI form.
  EXPECT_EQ(Where(f, false, f.modele->zrFiltreWhere()), "WHERE   A.ID = B.AID AND  A.NOM = 'Dupont'  ");
  EXPECT_EQ(Where(f, true, f.modele->zrFiltreWhere()),
            "WHERE \r\n\t\tA.ID = B.AID\r\n\tAND\r\n\tA.NOM = 'Dupont'\r\n\r\n");
  // Groups follow one another in their order, each usable one once.
  EXPECT_EQ(Where(f, false, nullptr, f.modele->zrFiltreWhere()), "WHERE   A.ID = B.AID AND  A.NOM = 'Dupont'  ");

  TzrFiltreGroupe* having = f.modele->zrFiltreHaving();
  // The same group is passed in different positions in these calls, since a usable filter must
  // count in whichever argument it arrives.
  EXPECT_TRUE(TzrGenerateurSQL::ClassHasClauseHAVING(nullptr, nullptr, nullptr, having, nullptr));
  EXPECT_EQ(TzrGenerateurSQL::ClassGenererHAVING(nullptr, false, having, nullptr, nullptr, nullptr),
            "HAVING   SUM(B.QTE) > 5 ");
  EXPECT_EQ(TzrGenerateurSQL::ClassGenererHAVING(nullptr, true, having, nullptr, nullptr, nullptr),
            "HAVING \r\n\tSUM(B.QTE) > 5\r\n");

  // Nothing usable: both clauses are empty.
  filtre->SetIsActif(false);
  somme->SetIsActif(false);
  // Item 0 is the inner join A-B. While it stays inner its condition alone fills WHERE, even with
  // both filters inactive; as a left join it moves to ON and WHERE can be empty.
  f.modele->zrJointureList()->GetItem(0)->SetTypeJointure(tjGauche);
  EXPECT_EQ(Where(f, false, f.modele->zrFiltreWhere()), "");
  EXPECT_FALSE(TzrGenerateurSQL::ClassHasClauseHAVING(nullptr, having, nullptr, nullptr, nullptr));
  EXPECT_EQ(TzrGenerateurSQL::ClassGenererHAVING(nullptr, false, having, nullptr, nullptr, nullptr), "");
  EXPECT_EQ(TzrGenerateurSQL::ClassGenererWHERE(nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr), "");
}

}  // namespace
}  // namespace vantelo
