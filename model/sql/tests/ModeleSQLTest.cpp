// The model's SELECT, its join test, the read-back and CREATE TABLE of its destination table, the
// delete-before-insert filter and the snapshots.

#include <gtest/gtest.h>

#include <functional>

#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/Filtre.h"
#include "model/tests/support/ModeleSQLFixture.h"

namespace vantelo {
namespace {

using testing::ModeleSQLFixture;

// Generates from the model's own field list. The second argument stays true, which makes an empty
// selection an error; StoredTextAndEmptySelect shows that false gives an empty text in its place.
std::string Select(ModeleSQLFixture& f, bool aIsAvecIndentation = false, const TzrTableList* aTables = nullptr) {
  return f.modele->SQL(aIsAvecIndentation, true, aTables, &f.modele->zrChampBIList());
}

// One expected text: preparer fills a fresh fixture of the layer couche, then Select must give
// attendu to the character, spaces and line ends included.
struct CasSelect {
  const char* nom;
  const char* couche;
  bool isAvecIndentation;
  std::function<void(ModeleSQLFixture&)> preparer;
  const char* attendu;
};

// A name and the sum of quantities over A inner-joined to B.
void NomEtSomme(ModeleSQLFixture& f) {
  f.Joindre(f.aId, f.bAid);
  f.ChampSur(f.aNom);
  f.ChampSur(f.bQte, aSomme);
}

// Texts are compared whole, so a changed space breaks a case. The suffix in NOM_0 and QTE_1 is the
// position of the column in the SELECT, counted from 0, whereas the numbers in GROUP BY 1 and
// ORDER BY 1 count from 1.
TEST(ModeleSQL, GoldenSelectOfEveryDialect) {
  const auto nomTrieEtSomme = [](ModeleSQLFixture& f) {
    NomEtSomme(f);
    // Sorts on the first field, NOM, which MySQL is expected to write as its rank in the SELECT.
    f.modele->zrChampBIList().GetItem(0)->SetTri(tDecroissant);
  };
  const CasSelect cas[] = {
      {"ansi", "PostgreSQL", false, NomEtSomme,
       "SELECT  A.NOM AS NOM_0,   SUM(B.QTE) AS QTE_1  FROM   A,   B  WHERE   A.ID = B.AID GROUP BY  A.NOM "},
      {"ansi indented", "PostgreSQL", true, NomEtSomme,
       "SELECT \r\n\tA.NOM AS NOM_0, \r\n\tSUM(B.QTE) AS QTE_1\r\n\r\nFROM \r\n\tA, \r\n\tB\r\n\r\n"
       "WHERE \r\n\t\tA.ID = B.AID\r\nGROUP BY \r\n\tA.NOM\r\n\r\n"},
      {"informix groups by number", "Informix", false, NomEtSomme,
       "SELECT  A.NOM AS NOM_0,   SUM(B.QTE) AS QTE_1  FROM   A,   B  WHERE   A.ID = B.AID GROUP BY  1 "},
      {"mysql orders by number", "MySQL", false, nomTrieEtSomme,
       "SELECT  A.NOM AS NOM_0,   SUM(B.QTE) AS QTE_1  FROM   A,   B  WHERE   A.ID = B.AID GROUP BY  A.NOM "
       "ORDER BY   1 DESC "},
      {"sql server", "MSSQL", false, NomEtSomme,
       "SELECT  \"A\".\"NOM\" AS NOM_0,   SUM(\"B\".\"QTE\") AS QTE_1  FROM   \"A\",   \"B\"  "
       "WHERE   \"A\".\"ID\" = \"B\".\"AID\" GROUP BY  \"A\".\"NOM\" "},
      {"oracle", "Oracle", false,
       [](ModeleSQLFixture& f) {
         // With A on the left, Oracle marks the optional side: the (+) follows the column of B.
         // Neither field is aggregated, so no GROUP BY appears.
         f.Joindre(f.aId, f.bAid, tjGauche);
         f.ChampSur(f.aNom);
         f.ChampSur(f.bQte);
       },
       "SELECT  A.NOM AS NOM_0,   B.QTE AS QTE_1  FROM   A,   B  WHERE   A.ID = B.AID (+)  "},
      {"access", "Access", false,
       [](ModeleSQLFixture& f) {
         // B stands in the FROM although no field of it is selected, because the join brings it
         // in. The outer join is written there too, so no WHERE follows.
         f.Joindre(f.aId, f.bAid, tjGauche);
         f.ChampSur(f.aNom);
         // Turns off the "AS NOM_0" that the other cases show after each column.
         f.connexion->IsAliasChamp = false;
         f.modele->SetIsDistinct(true);
       },
       "SELECT DISTINCT  `A`.`NOM`  FROM    ( `A` LEFT OUTER JOIN `B` ON ( `A`.`ID` = `B`.`AID` )  )  "},
      {"end parameter", "Firebird", false,
       [](ModeleSQLFixture& f) {
         f.ChampSur(f.aNom);
         // Changes the connection's syntax in place; the text must come out last, after everything
         // else in the query.
         f.connexion->SyntaxeSQL().ParametreFinRequete = "ROWS 10";
       },
       "SELECT  A.NOM AS NOM_0  FROM   A   ROWS 10"},
  };
  for (const CasSelect& c : cas) {
    // A new fixture for each case, so that joins, fields and syntax changes of one case do not
    // reach the next.
    ModeleSQLFixture f(c.couche);
    c.preparer(f);
    EXPECT_EQ(Select(f, c.isAvecIndentation), c.attendu) << c.nom;
  }
}

// GROUP BY is needed when plain columns stand beside an aggregate, be it in the SELECT or in a
// HAVING. With only aggregates, or with none anywhere, it must be absent.
TEST(ModeleSQL, GroupByOnlyWhenAggregatedAndPlainColumnsMix) {
  struct Cas {
    const char* nom;
    std::function<void(ModeleSQLFixture&)> preparer;
    bool isGroupBy;
  };
  // Adds SUM(B.QTE) > 5 to the HAVING and no output field, so the aggregate exists in the
  // condition alone.
  const auto havingSomme = [](ModeleSQLFixture& f) {
    auto* filtre = new TzrFiltre(f.modele);
    filtre->SetzrChamp(f.bQte);
    filtre->SetAgregation(aSomme);
    filtre->SetOperateur(opSuperieur);
    filtre->Valeur1().Add("5");
    f.modele->zrFiltreHaving()->AjouterEnfant(filtre);
  };
  const Cas cas[] = {
      {"only aggregated columns", [](ModeleSQLFixture& f) { f.ChampSur(f.bQte, aSomme); }, false},
      {"no aggregation", [](ModeleSQLFixture& f) { f.ChampSur(f.aNom); }, false},
      {"no aggregation but a HAVING",
       [&](ModeleSQLFixture& f) {
         f.ChampSur(f.aNom);
         havingSomme(f);
       },
       true},
      // A hidden aggregated field makes the counts differ while no column is left to group by.
      {"hidden aggregated field",
       [](ModeleSQLFixture& f) {
         f.ChampSur(f.bQte, aSomme);
         f.ChampSur(f.bId, aMaximum)->SetIsVisible(false);
       },
       false},
  };
  for (const Cas& c : cas) {
    ModeleSQLFixture f("PostgreSQL");
    c.preparer(f);
    const std::string sql = Select(f);
    EXPECT_EQ(sql.find("GROUP BY") != std::string::npos, c.isGroupBy) << c.nom << ": " << sql;
    // This dialect puts two spaces after the keyword, so the first half is true only when there is
    // no GROUP BY. If there is one, it must name A.NOM: a keyword with nothing behind it fails.
    EXPECT_EQ(sql.find("GROUP BY  ") == std::string::npos || sql.find("GROUP BY  A.NOM") != std::string::npos, true)
        << c.nom;
  }
}

// The only field is plain and the only aggregate sits in the condition. B enters the FROM without
// a field in the SELECT, and the value, given as text, is written as a bare 5 because it is
// compared with a number.
TEST(ModeleSQL, HavingWithoutAggregatedFieldGroupsByEveryColumn) {
  ModeleSQLFixture f("PostgreSQL");
  f.Joindre(f.aId, f.bAid);
  f.ChampSur(f.aNom);
  auto* filtre = new TzrFiltre(f.modele);
  filtre->SetzrChamp(f.bQte);
  filtre->SetAgregation(aSomme);
  filtre->SetOperateur(opSuperieur);
  filtre->Valeur1().Add("5");
  f.modele->zrFiltreHaving()->AjouterEnfant(filtre);
  EXPECT_EQ(Select(f),
            "SELECT  A.NOM AS NOM_0  FROM   A,   B  WHERE   A.ID = B.AID GROUP BY  A.NOM HAVING   SUM(B.QTE) > 5 ");
}

// Generating the query also writes to the model: sort ranks are renumbered and column places
// recorded. A caller must therefore expect the modified flag after a call to SQL.
TEST(ModeleSQL, InsertUpdateKeyOpensTheOrderByAndRanksAreRenumbered) {
  ModeleSQLFixture f("MySQL");
  TzrChampBI* nom = f.ChampSur(f.aNom);
  TzrChampBI* id = f.ChampSur(f.aId);
  nom->SetTri(tCroissant);
  // A rank with a gap before it, to show that the generation closes it: 5 becomes 1.
  nom->SetNoOrdreTri(5);
  f.modele->SetModeInsertion(iInsertUpdate);
  f.modele->SetChampInsertUpdate(id);
  f.modele->ClearIsModified();
  // The key ID is the second column and comes first in the sort, though it has no sort of its own;
  // NOM, the first column, follows. Hence "2, 1".
  EXPECT_EQ(Select(f), "SELECT  A.NOM AS NOM_0,   A.ID AS ID_1  FROM   A  ORDER BY   2, 1 ");
  EXPECT_EQ(nom->NoOrdreTri(), 1);
  EXPECT_TRUE(f.modele->IsModified());
  // The place in the SELECT is kept on the source column, 0 for A.NOM, while the output field
  // stays at -1.
  EXPECT_EQ(nom->PlaceDansRequete, -1);
  EXPECT_EQ(f.aNom->PlaceDansRequete, 0);

  // Insert-or-update without any key or sort: no ORDER BY keyword left bare.
  nom->SetTri(tAucun);
  f.modele->SetChampInsertUpdate(nullptr);
  EXPECT_EQ(Select(f), "SELECT  A.NOM AS NOM_0,   A.ID AS ID_1  FROM   A  ");
}

// The table list passed to SQL limits the query to those tables. Without B, the sum goes and the
// join condition with it, and the GROUP BY too, as no aggregate is left.
TEST(ModeleSQL, TableRestrictionDropsColumnsAndJoinsOfOtherTables) {
  ModeleSQLFixture f("PostgreSQL");
  NomEtSomme(f);
  TzrTableList seulementA;
  // Holds the model's own table object, not another one of the same name.
  seulementA.Add(f.a);
  EXPECT_EQ(Select(f, false, &seulementA), "SELECT  A.NOM AS NOM_0  FROM   A  ");
  // The model's own list counts as no restriction.
  EXPECT_EQ(Select(f, false, f.modele->zrTableList()), Select(f));
}

TEST(ModeleSQL, StoredTextAndEmptySelect) {
  ModeleSQLFixture f("PostgreSQL");
  // The model has no field yet. With the second argument false that gives an empty text; the same
  // call with true throws, as checked next.
  EXPECT_EQ(f.modele->SQL(false, false, nullptr, &f.modele->zrChampBIList()), "");
  try {
    Select(f);
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(std::string(e.what()), Msg(strrs_AucunChpSelected));
  }
  f.ChampSur(f.aNom);
  // From here on the stored text is returned as it stands. It is still empty, so the result is
  // empty although NOM is selected, and no error is raised.
  f.modele->SetIsTexteSQLAuto(false);
  EXPECT_EQ(Select(f), "");
  f.modele->SetTexteSQL("SELECT 1");
  EXPECT_EQ(Select(f), "SELECT 1");
}

// Only joins marked as selected take part: the second one, B to C, is not, so C is missing from
// the FROM. The text has the indented layout, with tabs and CRLF.
TEST(ModeleSQL, JoinTestCountsOverTheSelectedJoins) {
  ModeleSQLFixture f("PostgreSQL");
  f.Joindre(f.aId, f.bAid)->SetIsSelected(true);
  f.Joindre(f.bId, f.cBid, tjGauche);
  EXPECT_EQ(f.modele->GetTexteTesterJointure(),
            "SELECT COUNT(*) \r\nFROM \r\n\tA, \r\n\tB\r\n\r\nWHERE \r\n\t\tA.ID = B.AID\r\n");
}

// ---------------------------------------------------------------------------------------------
// Warehouse destination

struct Entrepot : ModeleSQLFixture {
  // Source and warehouse differ on purpose: the model reads from PostgreSQL while aCoucheDW
  // decides how the destination table is written. The fields are added in the order NOM, QTE, ID,
  // and the destination columns follow it.
  explicit Entrepot(const std::string& aCoucheDW) : ModeleSQLFixture("PostgreSQL") {
    projet.ConnDW = projet.Ajouter("Datawarehouse", aCoucheDW);
    // With automatic naming off, the table and column names set below are the ones the statements
    // use.
    modele->SetIsNommageAuto(false);
    modele->SetNomTableSQL("VENTES");
    nom = ChampSur(aNom);
    nom->SetNomSQL("NOM");
    qte = ChampSur(bQte, aSomme);
    qte->SetNomSQL("QTE");
    id = ChampSur(aId);
    id->SetNomSQL("ID");
    // The key gives its column NOT NULL in CREATE TABLE.
    id->SetIsClePrimaire(true);
  }
  TzrChampBI *nom, *qte, *id;
};

// The types come from the warehouse's syntax, not the source's: the 30-character NOM becomes
// VARCHAR(30), NVARCHAR(30) or NVARCHAR2(30). MSSQL also writes NULL after the nullable number,
// and Oracle ends with its storage clause.
TEST(ModeleSQL, GoldenCreateTableOfEveryWarehouse) {
  struct Cas {
    const char* couche;
    const char* attendu;
  };
  const Cas cas[] = {
      {"Firebird", "CREATE TABLE VENTES (NOM  VARCHAR(30)  ,QTE  DOUBLE PRECISION  ,ID  DOUBLE PRECISION  NOT NULL)"},
      {"MSSQL",
       "CREATE TABLE VENTES (NOM  NVARCHAR(30)  ,QTE  DOUBLE PRECISION  NULL ,ID  DOUBLE PRECISION  NOT NULL)"},
      {"PostgreSQL", "CREATE TABLE VENTES (NOM VARCHAR(30)  ,QTE DOUBLE PRECISION  ,ID DOUBLE PRECISION  NOT NULL)"},
      {"Oracle",
       "CREATE TABLE VENTES (NOM  NVARCHAR2(30)  ,QTE  DOUBLE PRECISION  ,ID  DOUBLE PRECISION  NOT NULL) STORAGE ( "
       "INITIAL 1M NEXT 5M MINEXTENTS 1 MAXEXTENTS UNLIMITED PCTINCREASE 0 )"},
  };
  for (const Cas& c : cas) {
    Entrepot f(c.couche);
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut(c.couche, "", false, syntaxe);
    // The warehouse connection gets the default syntax of its layer here, as the Entrepot
    // constructor only adds the connection.
    f.projet.ConnDW->SetSyntaxeSQL(syntaxe);
    EXPECT_EQ(f.modele->GetRequeteCreerTable(), c.attendu) << c.couche;
  }
}

TEST(ModeleSQL, DestinationStatementsWithoutColumnAreErrors) {
  Entrepot f("Firebird");
  // The parameter is expected behind the closing parenthesis of the column list, with a space
  // between.
  f.projet.ConnDW->SyntaxeSQL().ParametreCreateTable = "WITH (FILLFACTOR=90)";
  f.modele->SetChampInsertUpdate(f.id);
  EXPECT_EQ(f.modele->SQLDWSelectInsertUpdate(), "SELECT NOM, QTE, ID FROM VENTES ORDER BY ID");
  EXPECT_TRUE(f.modele->GetRequeteCreerTable().ends_with(") WITH (FILLFACTOR=90)"));
  // Hidden fields do not count as columns, so with all three hidden both statements have nothing
  // to list and must throw.
  for (TzrChampBI* champ : {f.nom, f.qte, f.id}) champ->SetIsVisible(false);
  for (const std::function<std::string()>& generer : std::initializer_list<std::function<std::string()>>{
           [&] { return f.modele->GetRequeteCreerTable(); }, [&] { return f.modele->SQLDWSelectInsertUpdate(); }}) {
    try {
      generer();
      // Unlike FAIL, this records the failure and goes on, so the second statement is still tried.
      ADD_FAILURE() << "no exception";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(std::string(e.what()), Msg(strrs_AucunChpSelected));
    }
  }
}

TEST(ModeleSQL, AFilteredQueryIsRefusedUnderAProductThatWritesNoCondition) {
  // Only the Data and report products write conditions; under any other product type (none set:
  // a program that never called SetProduitType) the SELECT would come without its WHERE.
  for (TProduitType produit : {pAucun, pSDK, pServer, pConsole, pData, pBuilder}) {
    // The fixture installs pData for itself. The scope below is built after it, so it is the one
    // in force for the rest of the pass, and it ends first.
    ModeleSQLFixture f("Firebird");
    testing::ScopedProduit scope(produit);
    f.ChampSur(f.aNom);
    // Without a condition the SELECT is accepted under each product type; only the filter added
    // next makes the difference.
    EXPECT_EQ(Select(f).find("WHERE"), std::string::npos) << produit;
    auto* filtre = new TzrFiltre(f.modele);
    filtre->SetzrChamp(f.aNom);
    filtre->Valeur1().Add("X");
    f.modele->zrFiltreWhere()->AjouterEnfant(filtre);
    if (produit == pData || produit == pBuilder) {
      EXPECT_NE(Select(f).find("WHERE   A.NOM = "), std::string::npos) << produit << ": " << Select(f);
      continue;
    }
    try {
      Select(f);
      ADD_FAILURE() << produit;
    } catch (const ExceptionDetail& e) {
      // The message names the product type by its identifier, so the reader learns which one was
      // set.
      EXPECT_EQ(e.Message(), Msg(strrs_FiltresSansTypeProduit, IdentifiantEnum(produit))) << produit;
    }
    // An inactive condition restricts nothing: the query stands.
    filtre->SetIsActif(false);
    EXPECT_EQ(Select(f).find("WHERE"), std::string::npos) << produit;
  }
}

// The added condition must restrict the whole OR. Put inside it, the result would be A or B or IN
// (X, Y), which widens the selection; so the old root goes under a new one that joins by AND.
TEST(ModeleSQL, DeleteFilterUnderAnOrRootLeavesTheTreeAsItWas) {
  Entrepot f("Firebird");
  TzrFiltreGroupe* racine = f.modele->zrFiltreWhere();
  racine->SetOperateurLogique(opOu);
  for (const char* valeur : {"A", "B"}) {
    auto* filtre = new TzrFiltre(f.modele);
    filtre->SetzrChamp(f.aNom);
    filtre->Valeur1().Add(valeur);
    racine->AjouterEnfant(filtre);
  }
  f.modele->SetDateDernierETL(100);
  // Two different dates, so that a lost or swapped value shows after the filter is created.
  f.modele->SetDateDernierETLOK(90);
  f.modele->SetzrChampDeleteInsert(f.nom);
  f.modele->SetValeurDeleteInsertCommaText("X,Y");
  // Taken before the change, to prove at the end that the query comes back to the same text.
  const std::string avant = Select(f);

  f.modele->CreerFiltreDeleteInsert(false);
  ASSERT_NE(f.modele->zrFiltreDeleteInsert(), nullptr);
  // The criterion is set on the output field, but the condition bears on its source column.
  EXPECT_EQ(f.modele->zrFiltreDeleteInsert()->zrChamp(), f.aNom);
  EXPECT_NE(f.modele->zrFiltreWhere(), racine);
  // The old root is kept as an object and only moved under the new group, which is what allows it
  // to be put back.
  EXPECT_EQ(racine->zrGroupeParent(), f.modele->zrFiltreWhere());
  EXPECT_EQ(f.modele->DateDernierETL(), 100);
  EXPECT_EQ(f.modele->DateDernierETLOK(), 90);
  const std::string pendant = Select(f);
  // The first parenthesis closes the old OR group, the second the new root; the list "X,Y" has
  // become IN ('X', 'Y').
  EXPECT_NE(pendant.find("  )  AND   A.NOM IN ('X', 'Y')  )  GROUP BY"), std::string::npos) << pendant;

  // Undoes all of it: the old root is the root again, without parent and with its two conditions.
  f.modele->LibererFiltreDeleteInsert();
  EXPECT_EQ(f.modele->zrFiltreDeleteInsert(), nullptr);
  EXPECT_EQ(f.modele->zrFiltreWhere(), racine);
  EXPECT_EQ(racine->zrGroupeParent(), nullptr);
  EXPECT_EQ(racine->zrFiltreList()->Count(), 2u);
  EXPECT_EQ(Select(f), avant);
}

TEST(ModeleSQL, SnapshotPutsSourcesFlagAndDatesBack) {
  Entrepot f("Firebird");
  f.modele->SetDateDernierETL(100);
  // The snapshot must record a clean flag, otherwise the check after the restore would prove
  // nothing.
  f.modele->ClearIsModified();
  const TzrInstantane instantane = f.modele->SaisirInstantane(true);
  // Moves NOM from A.NOM to B.ID, which also sets the modified flag; the restore has to undo both.
  f.nom->SetzrChampSource(f.bId);
  EXPECT_TRUE(f.modele->IsModified());
  f.modele->RetablirInstantane(instantane);
  EXPECT_EQ(f.nom->zrChampSource(), f.aNom);
  EXPECT_FALSE(f.modele->IsModified());
  EXPECT_EQ(f.modele->DateDernierETL(), 100);
}

TEST(ModeleSQL, LoadPredicatesOnKeyAndDeleteCriterion) {
  Entrepot f("Firebird");
  f.modele->SetChampInsertUpdate(f.id);
  // A key field alone is not enough: the answer turns true only once the insertion mode is
  // insert-or-update.
  EXPECT_FALSE(f.modele->IsClePrimaireInsertUpdateUtiliseChamp(f.id));
  f.modele->SetModeInsertion(iInsertUpdate);
  EXPECT_TRUE(f.modele->IsClePrimaireInsertUpdateUtiliseChamp(f.id));
  // The table is judged by the source of the key field: ID comes from A, so A answers true and B
  // false.
  EXPECT_TRUE(f.modele->IsClePrimaireInsertUpdateEstDansTable(f.a));
  EXPECT_FALSE(f.modele->IsClePrimaireInsertUpdateEstDansTable(f.b));
  f.modele->SetModeInsertion(iSupprLigneInsert);
  f.modele->SetIsTexteAutomatiqueDeleteInsert(false);
  // With the automatic text off, the typed criterion is what counts. It names the field in
  // brackets and in lower case, and still matches the one named NOM.
  f.modele->SetTexteDeleteInsert("[nom] > 3");
  EXPECT_TRUE(f.modele->IsCritereDeleteInsertUtiliseChamp(f.nom));
  EXPECT_FALSE(f.modele->IsCritereDeleteInsertUtiliseChamp(f.qte));
}

}  // namespace
}  // namespace vantelo
