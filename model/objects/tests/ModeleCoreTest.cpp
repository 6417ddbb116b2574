// The model object with its tables, joins, sub-queries, smart joins and warehouse names, over a
// test project with real connections.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "connectivity/tests/support/TestProjet.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/OwnerFiltre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/objects/VisuelTable.h"
#include "model/sql/Requete.h"

namespace vantelo {
namespace {

using testing::ScopedProduit;
using testing::ScopedScriptedUI;
using testing::TestProjet;
using testing::TestUtilisateur;

// A model that differs from the base class by its nature alone, used to mix natures in one list.
class ModeleDW : public TzrModele {
 public:
  using TzrModele::TzrModele;
  TModeleNature GetNature() const override { return mnDW; }
};

// Every test starts with one connection, Ventes, holding one model, Suivi, whose current user is
// Marie. The helpers build tables, columns, joins and fields in memory; a document is written when
// a test calls Sauver.
class ModeleCore : public ::testing::Test {
 protected:
  void SetUp() override {
    projet.Utilisateur = &marie;
    connexion = projet.Ajouter("Ventes");
    modele = AjouterModele(connexion, "Suivi");
  }

  // Takes the connection as an argument because several tests spread their models over more than
  // one. The new model does not become the fixture's modele unless the caller assigns it.
  static TzrModele* AjouterModele(TzrConnexion* aConnexion, const std::string& aNom) {
    auto* m = new TzrModele(aConnexion, &aConnexion->zrModeleList(), aNom);
    aConnexion->zrModeleList().Add(m);
    return m;
  }
  TzrTable* Table(const std::string& aNom, const std::string& aAlias, TzrModele* aModele = nullptr) {
    // Without an explicit model the table goes to the current modele, so a test that reassigns the
    // member redirects this helper too.
    TzrModele* m = aModele ? aModele : modele;
    auto* table = new TzrTable(m, m->zrTableList(), aNom);
    table->SetAlias(aAlias);
    m->zrTableList()->Add(table);
    return table;
  }
  static TzrChamp* Colonne(TzrTable* aTable, const std::string& aNom) {
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, ftzrTexte, 10);
    aTable->zrChampList().Add(champ);
    return champ;
  }
  // The defaults give a plain equality join. The constructor receives no list, so the join is told
  // its list before it is added.
  TzrJointure* Joindre(TzrChamp* a, TzrChamp* b, TJointureType aType = tjSimple, TOperateurType aOp = oEgal) {
    auto* jointure = new TzrJointure(modele, a, b, nullptr, nullptr, aType, aOp, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);
    return jointure;
  }
  // The field takes its definition from aSource and is added to modele, so the column should
  // belong to a table of that model.
  TzrChampBI* ChampSur(TzrChamp* aSource) {
    auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), aSource, nullptr);
    modele->zrChampBIList().Add(champ);
    return champ;
  }

  // Declared before projet, which points to it, and therefore destroyed after it.
  TestUtilisateur marie{"Marie"};
  TestProjet projet;
  TzrConnexion* connexion = nullptr;
  // Joindre and ChampSur read this member directly. Tests that loop over cases reassign it first,
  // so that what they build lands in a fresh model.
  TzrModele* modele = nullptr;
};

// ---------------------------------------------------------------------------------------------
// SQL aliases of tables

TEST_F(ModeleCore, SqlAliasOfOneTable) {
  struct Cas {
    std::string alias;
    // Number of tables put in the model beforehand, which is also the zero-based index of the
    // table under test.
    std::size_t index;
    std::string attendu;
  };
  // One character over the limit of 30, and one string exactly at it. The first is cut to 27
  // characters and takes "_" and its index 3; the second stays whole.
  const std::string long31(31, 'x');
  const std::string long30(30, 'y');
  // Letters go to upper case and other signs become "_". A first character that is not a letter is
  // replaced by A, not preceded by it: "1er" gives "AER" and "_x" gives "AX". An empty alias stays
  // empty.
  const Cas cas[] = {
      {"Ventes 2024-T1", 0, "VENTES_2024_T1"},  {"1er trimestre", 0, "AER_TRIMESTRE"}, {"_x", 0, "AX"},
      {long31, 3, std::string(27, 'X') + "_3"}, {long30, 0, std::string(30, 'Y')},     {"", 0, ""},
  };
  for (const Cas& c : cas) {
    // A new model for each case, so that indexes start at 0 and no earlier alias can clash.
    TzrModele* m = AjouterModele(connexion, connexion->zrModeleList().NouveauNom());
    for (std::size_t i = 0; i < c.index; ++i) Table("T" + std::to_string(i), "T" + std::to_string(i), m);
    TzrTable* table = Table("Source", c.alias, m);
    EXPECT_EQ(table->GetAliasSQL(), c.attendu) << c.alias;
  }
}

TEST_F(ModeleCore, SqlAliasesOfAModelNeverClash) {
  struct Cas {
    std::vector<std::string> alias;
    std::vector<std::string> attendu;
  };
  // In the third case A-b has index 1 and would become A_B_1, but the third table owns that alias,
  // so the number moves on to 2. The 30-character aliases ending in 1 and 2 differ within the
  // limit and need no suffix. Those of 31 are both cut, so both take their index, even the first.
  const Cas cas[] = {
      // The specified alias stays whenever it is unique.
      {{"Clients", "Commandes"}, {"CLIENTS", "COMMANDES"}},
      // Only the later of two clashing tables takes a suffix, its index.
      {{"Ventes-1", "Ventes 1"}, {"VENTES_1", "VENTES_1_1"}},
      // A suffix never takes an alias another table has as its own.
      {{"A b", "A-b", "A_B_1"}, {"A_B", "A_B_2", "A_B_1"}},
      // Long aliases clashing after the cut stay within 30 characters.
      {{std::string(29, 'z') + "1", std::string(29, 'z') + "2"},
       {std::string(29, 'Z') + "1", std::string(29, 'Z') + "2"}},
      {{std::string(30, 'q') + "!", std::string(30, 'q') + "?"},
       {std::string(27, 'Q') + "_0", std::string(27, 'Q') + "_1"}},
      {{"é", "è"}, {"A", "A_1"}},
  };
  for (const Cas& c : cas) {
    TzrModele* m = AjouterModele(connexion, connexion->zrModeleList().NouveauNom());
    std::vector<TzrTable*> tables;
    // The tables are all created before the first alias is asked for, since an alias depends on
    // the other tables of the model, later ones included.
    for (const std::string& alias : c.alias) tables.push_back(Table("T", alias, m));
    std::vector<std::string> obtenus;
    for (TzrTable* t : tables) obtenus.push_back(t->GetAliasSQL());
    EXPECT_EQ(obtenus, c.attendu) << c.alias[0];
    for (const std::string& alias : obtenus) EXPECT_LE(alias.size(), 30u);
  }
}

// The alias equals the old name, so it follows the new one. The formula writes the table in lower
// case, and the reference must still be recognised and rewritten, with the column part left as it
// is.
TEST_F(ModeleCore, RenamingATableCarriesAnEqualAliasAndTheFormulaReferences) {
  TzrTable* table = Table("Clients", "Clients");
  TzrChamp* id = Colonne(table, "Id");
  (void)id;
  auto* formule =
      new TzrChampBI(modele, &modele->zrChampBIList(), "Calcul", ftzrTexte, "[(clients).(Id)] + 1", 0, cBDD);
  modele->zrChampBIList().Add(formule);
  table->SetNom("Customers");
  EXPECT_EQ(table->Alias(), "Customers");
  EXPECT_EQ(formule->GetTexteFormule(), "[(Customers).(Id)] + 1");
  EXPECT_TRUE(modele->IsModified());
}

// ---------------------------------------------------------------------------------------------
// Join conditions

TEST_F(ModeleCore, JoinConditionInEveryDialect) {
  // Each case overrides the dialect's left join keyword and field delimiter, because these decide
  // the form of the condition as much as the database does.
  struct Cas {
    const char* couche;
    const char* jointureG;
    const char* delim;
    TJointureType type;
    TOperateurType operateur;
    const char* attendu;
    // Whether the condition belongs in the WHERE clause. It does for a simple join and for the
    // "(+)" and OUTER forms; the LEFT JOIN forms put it elsewhere.
    bool dansWhere;
  };
  // With "(+)" the mark goes on the side that may have no row: the second field for a left join,
  // the first for a right join, both for a total one. The other dialects give the bare comparison.
  // Delimiters surround the field name and not the table alias, which is in upper case.
  const Cas cas[] = {
      {"Oracle", "(+)", "", tjSimple, oEgal, "CLI.Id = CMD.ClientId", true},
      {"Oracle", "(+)", "", tjGauche, oEgal, "CLI.Id = CMD.ClientId (+) ", true},
      {"Oracle", "(+)", "", tjDroite, oEgal, "CLI.Id (+)  = CMD.ClientId", true},
      {"Oracle", "(+)", "", tjTotale, oDifferent, "CLI.Id (+)  <> CMD.ClientId (+) ", true},
      {"Oracle", "LEFT OUTER JOIN", "", tjGauche, oEgal, "CLI.Id = CMD.ClientId", false},
      {"MSSQL", "LEFT OUTER JOIN", "\"", tjTotale, oSuperieurEgal, "CLI.\"Id\" >= CMD.\"ClientId\"", false},
      {"Access", "LEFT JOIN", "`", tjDroite, oInferieur, "CLI.`Id` < CMD.`ClientId`", false},
      {"Informix", "OUTER", "", tjGauche, oInferieurEgal, "CLI.Id <= CMD.ClientId", true},
      {"MySQL", "LEFT OUTER JOIN", "", tjSimple, oSuperieur, "CLI.Id > CMD.ClientId", true},
  };
  for (const Cas& c : cas) {
    TzrConnexion* conn = projet.Ajouter(std::string("C") + c.couche, c.couche);
    TSyntaxeSQL syntaxe;
    // The dialect's defaults are filled in first, then the case's own values replace them; the
    // other way round they would be lost.
    SyntaxeSQLParDefaut(c.couche, "", false, syntaxe);
    syntaxe.JointureG = c.jointureG;
    syntaxe.DelimChampG = syntaxe.DelimChampD = c.delim;
    conn->SetSyntaxeSQL(syntaxe);
    // The helpers below build in modele, so it has to be a model of the connection whose syntax
    // was just set.
    modele = AjouterModele(conn, "M");
    TzrChamp* id = Colonne(Table("Clients", "cli"), "Id");
    TzrChamp* clientId = Colonne(Table("Commandes", "cmd"), "ClientId");
    TzrJointure* jointure = Joindre(id, clientId, c.type, c.operateur);
    EXPECT_EQ(jointure->GetTexte(), c.attendu) << c.couche << " " << IdentifiantEnum(c.type);
    EXPECT_EQ(jointure->IsJointureDansWhere(), c.dansWhere) << c.couche << " " << IdentifiantEnum(c.type);
  }
}

TEST_F(ModeleCore, JoinTextHardCodedReversedAndFoundEitherWay) {
  TzrChamp* a = Colonne(Table("A", "A"), "x");
  TzrChamp* b = Colonne(Table("B", "B"), "y");
  TzrJointure* jointure = Joindre(a, b, tjGauche, oSuperieur);
  jointure->SetIsTexteEnDur(true);
  // An empty hard-coded text counts as no text: the join falls back to the generated condition.
  jointure->SetTexte("");
  EXPECT_EQ(jointure->GetTexte(), jointure->GenererTexte());
  jointure->SetTexte("A.x = 1");
  EXPECT_EQ(jointure->GetTexte(), "A.x = 1");

  // Turning a join round must keep its meaning: the fields swap, left becomes right, and A.x > B.y
  // becomes B.y < A.x. A second turn restores the three of them.
  jointure->Retourner();
  EXPECT_EQ(jointure->zrChamp1(), b);
  EXPECT_EQ(jointure->TypeJointure(), tjDroite);
  EXPECT_EQ(jointure->Operateur(), oInferieur);
  jointure->Retourner();
  EXPECT_EQ(jointure->zrChamp1(), a);
  EXPECT_EQ(jointure->TypeJointure(), tjGauche);
  EXPECT_EQ(jointure->Operateur(), oSuperieur);
  // The lookup takes the two fields in either order; here they are given the opposite way to the
  // join.
  EXPECT_EQ(modele->zrJointureList()->GetJointureByChamp(b, a), jointure);

  // A join needs both its fields, and the constructor itself refuses a null one, before there is
  // any list to add it to.
  EXPECT_THROW(TzrJointure(modele, nullptr, b, nullptr, nullptr, tjSimple, oEgal, 0), ExceptionDetail);
}

TEST_F(ModeleCore, JoinThatFailsToLoadIsReportedKeptOutAndWrittenBack) {
  TzrChamp* a = Colonne(Table("A", "A"), "x");
  Colonne(Table("B", "B"), "y");
  (void)a;
  // The first join resolves. The second names a table the model does not have, the third a column
  // that B does not have. Couleur gives the second one extra content that has to come back when it
  // is written.
  const char* document = R"(<TzrModele Version="6.0.0.0"><TzrJointureList>
<TzrJointure><zrTable1>A</zrTable1><zrTable2>B</zrTable2><zrChamp1>x</zrChamp1><zrChamp2>y</zrChamp2><zrTypeJointure>tjGauche</zrTypeJointure><zrOperateur>oEgal</zrOperateur></TzrJointure>
<TzrJointure><zrTable1>A</zrTable1><zrTable2>Perdue</zrTable2><zrChamp1>x</zrChamp1><zrChamp2>z</zrChamp2><Couleur>42</Couleur></TzrJointure>
<TzrJointure><zrTable1>A</zrTable1><zrTable2>B</zrTable2><zrChamp1>x</zrChamp1><zrChamp2>inconnu</zrChamp2></TzrJointure>
</TzrJointureList></TzrModele>)";
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string(document));
  std::vector<std::string> erreurs;
  TzrJointureList& liste = *modele->zrJointureList();
  // With a callback, failures are collected rather than shown. The result tells whether loading
  // altered the document's content, and a join that fails to load does not count as such a change.
  const bool isChange = liste.Charger(modele, xml.document_element().child("TzrJointureList"),
                                      [&](TzrComponent*, const std::string& aMessage) { erreurs.push_back(aMessage); });
  EXPECT_FALSE(isChange);
  ASSERT_EQ(liste.Count(), 1u);
  EXPECT_EQ(liste.GetItem(0)->TypeJointure(), tjGauche);
  ASSERT_EQ(erreurs.size(), 2u);
  // The order of the messages follows the document, and each names the model by its connection and
  // name.
  EXPECT_EQ(erreurs[0], Msg(strrs_TableIntrouvableDsModele, "Perdue", "Ventes/Suivi"));
  EXPECT_EQ(erreurs[1], Msg(strrs_ChargementJointureChpIntrouvableDsTable, "Ventes/Suivi", "inconnu", "B"));

  pugi::xml_document sortie;
  // The list holds one join, yet three must be written. Losing the failed ones here would destroy
  // them at the first save.
  liste.Sauver(sortie.append_child("TzrModele"));
  std::ostringstream texte;
  // Raw format puts no line breaks or indents between elements, which the search for adjacent tags
  // below depends on.
  sortie.print(texte, "", pugi::format_raw);
  EXPECT_NE(
      texte.str().find("<zrTable2>Perdue</zrTable2><zrChamp1>x</zrChamp1><zrChamp2>z</zrChamp2><Couleur>42</Couleur>"),
      std::string::npos);
  EXPECT_NE(texte.str().find("<zrChamp2>inconnu</zrChamp2>"), std::string::npos);

  // Without a callback the failure is shown as a message.
  ScopedScriptedUI ui;
  // The same list is loaded a second time and still counts one join: loading replaces the content
  // and does not add to it.
  liste.Charger(modele, xml.document_element().child("TzrJointureList"));
  EXPECT_EQ(ui->dialogues.size(), 2u);
  EXPECT_EQ(liste.Count(), 1u);
}

TEST_F(ModeleCore, OldInformixDocumentsSwapLeftAndRightJoins) {
  struct Cas {
    const char* version;
    TJointureType attendu;
    bool isChange;
  };
  const Cas cas[] = {{nullptr, tjDroite, true}, {"5.5.0.3", tjDroite, true}, {"5.5.0.4", tjGauche, false}};
  TzrConnexion* informix = projet.Ajouter("Infx", "Informix");
  modele = AjouterModele(informix, "M");
  Colonne(Table("A", "A"), "x");
  Colonne(Table("B", "B"), "y");
  for (const Cas& c : cas) {
    pugi::xml_document xml;
    pugi::xml_node racine = xml.append_child("TzrModele");
    // The version sits on the root element although Charger is handed the list element, so the
    // list has to be part of a full document for the version to be found.
    if (c.version) racine.append_attribute("Version").set_value(c.version);
    pugi::xml_node j = racine.append_child("TzrJointureList").append_child("TzrJointure");
    for (auto [nom, valeur] : {std::pair{"zrTable1", "A"},
                               {"zrTable2", "B"},
                               {"zrChamp1", "x"},
                               {"zrChamp2", "y"},
                               {"zrTypeJointure", "tjGauche"}})
      j.append_child(nom).text().set(valeur);
    EXPECT_EQ(modele->zrJointureList()->Charger(modele, racine.child("TzrJointureList")), c.isChange);
    // Item 0 is the join of this case because each load replaces the join of the one before.
    EXPECT_EQ(modele->zrJointureList()->GetItem(0)->TypeJointure(), c.attendu);
  }
}

TEST_F(ModeleCore, LinkedFieldsEachOnceInDiscoveryOrder) {
  TzrChamp* a = Colonne(Table("A", "A"), "a");
  TzrChamp* b = Colonne(Table("B", "B"), "b");
  TzrChamp* c = Colonne(Table("C", "C"), "c");
  TzrLienVirtuelList& liens = *modele->zrLienVirtuelList();
  // The three links form a cycle, a to b to c and back to a. The search must stop there and give
  // each field once, the starting one first.
  for (auto [x, y] : {std::pair{a, b}, {b, c}, {c, a}}) {
    auto* lien = new TzrJointure(modele, x, y, nullptr, nullptr, tjSimple, oEgal, 0);
    liens.Add(lien);
  }
  TzrChampList lies;
  liens.GetChampLiedList(lies, a);
  ASSERT_EQ(lies.Count(), 3u);
  EXPECT_EQ(lies.GetItem(0), a);
  EXPECT_EQ(lies.GetItem(1), b);
  EXPECT_EQ(lies.GetItem(2), c);
  // These links are built with the same constructor as ordinary joins; being in this list is what
  // makes them virtual.
  EXPECT_TRUE(liens.GetItem(0)->IsLienVirtuel());
}

// ---------------------------------------------------------------------------------------------
// Smart joins

TEST_F(ModeleCore, SmartJoinsPruneDeadEndTables) {
  // Each case draws a small graph, with letters for tables and pairs for joins, then says which
  // tables are needed and which may be used.
  struct Cas {
    const char* nom;
    std::vector<std::pair<char, char>> jointures;
    std::string besoins;  // tables whose column is needed
    std::string disponibles;
    std::string tablesAttendues;
    std::size_t jointuresAttendues;
  };
  // In "leaf pruned", C hangs on a single join and is not needed, so both go. In "cycle kept", D
  // goes for the same reason, but B stays with its two joins, which leaves three. In "unavailable
  // table", the missing B takes both joins with it, and A and C remain listed although nothing
  // links them.
  const Cas cas[] = {
      {"one table", {{'A', 'B'}}, "A", "ABCD", "A", 0},
      {"path kept", {{'A', 'B'}, {'B', 'C'}}, "AC", "ABCD", "ABC", 2},
      {"leaf pruned", {{'A', 'B'}, {'A', 'C'}}, "AB", "ABCD", "AB", 1},
      {"cycle kept", {{'A', 'B'}, {'B', 'C'}, {'C', 'A'}, {'A', 'D'}}, "AC", "ABCD", "ABC", 3},
      {"one needed table ignores cycles", {{'A', 'B'}, {'B', 'C'}, {'C', 'A'}}, "A", "ABCD", "A", 0},
      {"unavailable table", {{'A', 'B'}, {'B', 'C'}}, "AC", "AC", "AC", 0},
      {"nothing needed", {{'A', 'B'}, {'B', 'C'}}, "", "ABCD", "", 0},
  };
  for (const Cas& c : cas) {
    // Joindre adds to modele, so each case needs a new model or the joins of earlier cases would
    // join the graph.
    modele = AjouterModele(connexion, connexion->zrModeleList().NouveauNom());
    std::map<char, TzrTable*> tables;
    std::map<char, TzrChamp*> colonnes;
    for (char t : std::string("ABCD")) {
      tables[t] = Table(std::string(1, t), std::string(1, t));
      colonnes[t] = Colonne(tables[t], "id");
    }
    for (auto [x, y] : c.jointures) Joindre(colonnes[x], colonnes[y]);
    TzrChampList besoins;
    for (char t : c.besoins) besoins.Add(colonnes[t]);
    TzrTableList disponibles;
    for (char t : c.disponibles) disponibles.Add(tables[t]);

    TzrJointureList jointures;
    TzrTableList utilisees;
    // Fills jointures and utilisees from the model's joins, limited to the tables in disponibles.
    TzrOwnerFiltre::ClassRemplirListeJointureIntelligente(modele, disponibles, besoins, jointures, &utilisees);
    std::string obtenues;
    for (std::size_t i = 0; i < utilisees.Count(); ++i) obtenues += utilisees.GetItem(i)->Alias();
    // The test fixes which tables are used and not their order, so the letters are sorted before
    // comparing.
    std::sort(obtenues.begin(), obtenues.end());
    EXPECT_EQ(obtenues, c.tablesAttendues) << c.nom;
    EXPECT_EQ(jointures.Count(), c.jointuresAttendues) << c.nom;
  }
}

// The needed fields are calculated ones here, and their tables are found through their source
// columns. A and C are needed, B lies between them, so both joins are kept. The list of used
// tables is optional and passed as null.
TEST_F(ModeleCore, SmartJoinsFollowTheSourceColumnsOfCalculatedFields) {
  TzrChamp* a = Colonne(Table("A", "A"), "id");
  TzrChamp* b = Colonne(Table("B", "B"), "id");
  TzrChamp* c = Colonne(Table("C", "C"), "id");
  Joindre(a, b);
  Joindre(b, c);
  TzrChampList besoins;
  besoins.Add(ChampSur(a));
  besoins.Add(ChampSur(c));
  TzrJointureList jointures;
  TzrOwnerFiltre::ClassRemplirListeJointureIntelligente(modele, *modele->zrTableList(), besoins, jointures, nullptr);
  EXPECT_EQ(jointures.Count(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Sub-queries

TEST_F(ModeleCore, UsefulSubQueries) {
  TzrChamp* t1 = Colonne(Table("T1", "T1"), "f");
  TzrChamp* t2 = Colonne(Table("T2", "T2"), "f");
  TzrChamp* t3 = Colonne(Table("T3", "T3"), "f");
  TzrRequeteList& requetes = *modele->zrRequeteList();
  // Builds a sub-query over the given tables and adds it to the model's list. The order of
  // creation matters below, where the first sub-query wins a tie.
  auto requete = [&](const std::string& aNom, std::vector<TzrTable*> aTables) {
    auto* r = new TzrRequete(modele, &requetes, aNom);
    for (TzrTable* t : aTables) r->zrTableList().Add(t);
    requetes.Add(r);
    return r;
  };
  // Colonne returned the columns and not their tables, so the tables are looked up again by alias.
  TzrTable* T1 = modele->zrTableList()->GetByAlias("T1");
  TzrTable* T2 = modele->zrTableList()->GetByAlias("T2");
  TzrTable* T3 = modele->zrTableList()->GetByAlias("T3");
  TzrRequete* a = requete("A", {T1, T2});
  TzrRequete* b = requete("B", {T2, T3});
  EXPECT_EQ(a->Texte(), "A : T1 T2");

  struct Cas {
    std::vector<TzrChamp*> champs;
    bool aUtile, bUtile;
  };
  // T1 is in A alone and T3 in B alone, so a selection on both needs both sub-queries. T2 is in
  // each of them, and the first is enough. With nothing selected the first is still marked.
  const Cas cas[] = {{{t1, t3}, true, true}, {{t2}, true, false}, {{}, true, false}};
  for (const Cas& c : cas) {
    TzrChampBIList selection;
    for (TzrChamp* champ : c.champs) selection.Add(ChampSur(champ));
    // The flags are set afresh at each call: B, useful in the first case, must be false in the
    // next two.
    requetes.MarquerRequeteUtile(&selection, nullptr, nullptr, *modele->zrLienVirtuelList());
    EXPECT_EQ(a->IsUtile, c.aUtile);
    EXPECT_EQ(b->IsUtile, c.bUtile);
  }

  // A deleted table leaves every sub-query.
  T2->Supprimer();
  EXPECT_EQ(a->Texte(), "A : T1");
  EXPECT_EQ(b->Texte(), "B : T3");
}

// ---------------------------------------------------------------------------------------------
// Tables: deletion and document

TEST_F(ModeleCore, DeletingATableTakesItsDependants) {
  TzrTable* clients = Table("Clients", "C");
  TzrTable* commandes = Table("Commandes", "O");
  TzrChamp* id = Colonne(clients, "Id");
  TzrChamp* ref = Colonne(commandes, "ClientId");
  Joindre(id, ref);
  ChampSur(ref);
  TzrChampBI* surClient = ChampSur(id);
  // The group starts without a source, is marked as a group, then receives the column of the table
  // about to be deleted.
  auto* groupeVide = new TzrChampBI(modele, &modele->zrChampBIList(), "Groupe", nullptr);
  modele->zrChampBIList().Add(groupeVide);
  groupeVide->SetIsGroupe(true);
  groupeVide->SetzrChampSource(id);
  (void)surClient;

  // One call has to clear every reference to the table's columns, since a join or a field left
  // behind would point to a freed column.
  clients->Supprimer();
  EXPECT_EQ(modele->zrTableList()->Count(), 1u);
  EXPECT_EQ(modele->zrJointureList()->Count(), 0u);
  // The field on the deleted column went; the group stays, let go of the freed column.
  ASSERT_EQ(modele->zrChampBIList().Count(), 2u);
  EXPECT_EQ(modele->zrChampBIList().GetByNom("Groupe", false, true), groupeVide);
  EXPECT_EQ(groupeVide->zrChampSource(), nullptr);
}

TEST_F(ModeleCore, TablesJoinsAndSubQueriesSurviveSaveAndLoad) {
  ScopedProduit data(pData);
  TzrTable* a = Table("Clients", "C");
  TzrTable* b = Table("Commandes", "O");
  // Position and size are set to distinct values, so that a mix-up between them on reading would
  // show.
  a->zrVisuelTable()->SetLargeur(120);
  a->zrVisuelTable()->SetHaut(40);
  Joindre(Colonne(a, "Id"), Colonne(b, "ClientId"), tjDroite);
  auto* requete = new TzrRequete(modele, modele->zrRequeteList(), "R");
  requete->zrTableList().Add(b);
  modele->zrRequeteList()->Add(requete);
  // Saving also clears the modified flag that building the tables, joins and sub-query raised.
  modele->Sauver();
  EXPECT_FALSE(modele->IsModified());

  // A second model on the same connection reads the first one's file, so nothing can be left over
  // in memory from the model that was saved.
  TzrModele* relu = AjouterModele(connexion, "Relu");
  relu->Charger(LoadingInfoForFile(modele->CheminModele()), false);
  ASSERT_EQ(relu->zrTableList()->Count(), 2u);
  const TzrTable* c = relu->zrTableList()->GetByAlias("C");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetNom(), "Clients");
  EXPECT_EQ(c->zrVisuelTable()->Largeur(), 120);
  EXPECT_EQ(c->zrVisuelTable()->Haut(), 40);
  ASSERT_EQ(relu->zrJointureList()->Count(), 1u);
  EXPECT_EQ(relu->zrJointureList()->GetItem(0)->TypeJointure(), tjDroite);
  ASSERT_EQ(relu->zrRequeteList()->Count(), 1u);
  // The text is built from the alias of the sub-query's table, so the reference was resolved
  // against the tables just loaded.
  EXPECT_EQ(relu->zrRequeteList()->GetItem(0)->Texte(), "R : O");
}

// ---------------------------------------------------------------------------------------------
// The model object

TEST_F(ModeleCore, DefaultsAndTheModifiedFlag) {
  EXPECT_EQ(modele->Proprietaire(), "Marie");
  EXPECT_TRUE(modele->IsChargement());
  EXPECT_EQ(modele->Zoom(), 8);
  EXPECT_DOUBLE_EQ(modele->TimeOut(), 1.0 / 1440);
  EXPECT_EQ(modele->zrFiltreWhere()->GetNom(), "Racine");

  modele->SetDateDernierETL(45000.5);
  modele->ClearIsModified();
  // Only the day counts: 45000.25 is a new date and modifies the model. 45000.75 falls on the same
  // day, so it raises no flag and the stored value stays at 45000.25.
  modele->SetDateMAJ(45000.25);
  EXPECT_TRUE(modele->IsModified());
  modele->ClearIsModified();
  modele->SetDateMAJ(45000.75);  // same day
  EXPECT_FALSE(modele->IsModified());
  EXPECT_DOUBLE_EQ(modele->DateMAJ(), 45000.25);

  // A model that is no longer loaded loses the date of its last loading, set to 45000.5 above.
  modele->SetIsChargement(false);
  EXPECT_EQ(modele->DateDernierETL(), 0);
  // A hand-written SQL text does not survive switching the loading on and off again: the text is
  // emptied and automatic generation comes back.
  modele->SetTexteSQL("SELECT 1");
  modele->SetIsTexteSQLAuto(false);
  modele->SetIsChargement(true);
  modele->SetIsChargement(false);
  EXPECT_TRUE(modele->IsTexteSQLAuto());
  EXPECT_EQ(modele->TexteSQL(), "");

  // Another user's model never becomes modified.
  TestUtilisateur paul("Paul");
  // The current user is looked up at the time of the change. Marie owns the model, so Paul's
  // change is kept in memory without marking the model as modified.
  projet.Utilisateur = &paul;
  modele->ClearIsModified();
  modele->SetDescription("x");
  EXPECT_EQ(modele->Description(), "x");
  EXPECT_FALSE(modele->IsModified());
  // paul is local to this test and the project is not, so the pointer has to be put back before
  // paul is destroyed.
  projet.Utilisateur = &marie;

  // Six steps down from 8 stop at 4, the lower limit.
  for (int i = 0; i < 6; ++i) modele->ZoomMoins();
  EXPECT_EQ(modele->Zoom(), 4);
}

// A name must be unique within its connection. Autre exists in Ventes and is refused; Nouveau
// exists in Achats and is accepted.
TEST_F(ModeleCore, RenameChecksTheConnectionAndMovesTheFile) {
  AjouterModele(connexion, "Autre");
  TzrModele* ailleurs = AjouterModele(projet.Ajouter("Achats"), "Nouveau");
  (void)ailleurs;
  // The model is saved first so that there is a file for the rename to move.
  modele->Sauver();
  EXPECT_THROW(modele->SetNom("Autre"), ExceptionDetail);
  EXPECT_EQ(modele->GetNom(), "Suivi");
  modele->SetNom("Nouveau");
  EXPECT_EQ(modele->NomArbre(), "Ventes/Nouveau");
  EXPECT_TRUE(std::filesystem::exists(modele->CheminModele()));
  // The generated warehouse name follows the new name: S, then the connection, "_" and the model.
  EXPECT_EQ(modele->NomTableSQL(false), "SVENTES_NOUVEAU");
}

TEST_F(ModeleCore, RenameChecksTheDiskFirstAndCommitsTheNameAfterTheMove) {
  ScopedScriptedUI ui;
  modele->Sauver();
  // Both paths are taken before any rename, because CheminModele depends on the current name and
  // could not show where the file was.
  const std::filesystem::path dossier = std::filesystem::path(modele->CheminModele()).parent_path();
  const std::filesystem::path document = modele->CheminModele();

  // A stray file under the new name is never overwritten, and nothing changes.
  std::ofstream(dossier / "Ancien.mdl") << "garde";
  try {
    modele->SetNom("Ancien");
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    // This refusal is an exception that names the file in the way; it adds nothing to the
    // dialogues counted further down.
    EXPECT_EQ(e.Message(), Msg(strrs_FichierModeleExisteDeja, (dossier / "Ancien.mdl").string()));
  }
  EXPECT_EQ(modele->GetNom(), "Suivi");
  EXPECT_TRUE(std::filesystem::exists(document));
  // Checking that the file exists would not be enough: its content proves that it was not
  // replaced.
  std::ifstream garde(dossier / "Ancien.mdl");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(garde), {}), "garde");

  // Names that are no file name of their own: the message, no change.
  for (const char* nom : {"", ".", ".."}) {
    // These names do not throw. Each shows one message, hence three dialogues in all, and the call
    // returns with the old name in place.
    modele->SetNom(nom);
    EXPECT_EQ(modele->GetNom(), "Suivi");
  }
  EXPECT_EQ(ui->dialogues.size(), 3u);
  EXPECT_TRUE(std::filesystem::exists(document));

  // A move that fails (a name longer than the file system takes) leaves the name as it was.
  EXPECT_ANY_THROW(modele->SetNom(std::string(300, 'x')));
  // The name is changed after the move succeeds, so a failed move leaves the model and its file in
  // agreement.
  EXPECT_EQ(modele->GetNom(), "Suivi");
  EXPECT_TRUE(std::filesystem::exists(document));
}

// The nature of a list is worked out from its models: simple with Suivi alone, heterogeneous once
// a warehouse model joins it.
TEST_F(ModeleCore, ListNatureAndPredicates) {
  TzrModeleList& modeles = ModeleListDe(*connexion);
  EXPECT_EQ(modeles.GetNature(), mnSimple);
  auto* dw = new ModeleDW(connexion, &modeles, "DW");
  modeles.Add(dw);
  EXPECT_EQ(modeles.GetNature(), mnHeterogene);
  EXPECT_TRUE(modeles.IsDestinationTousDW());
  // The proposed name carries no number because no model of the connection has it yet. The lookup
  // on the next line ignores case.
  EXPECT_EQ(modeles.NouveauNom(), "ModèleSimple");
  EXPECT_EQ(modeles.GetByNom("suivi"), modele);
}

// ---------------------------------------------------------------------------------------------
// Warehouse names

TEST_F(ModeleCore, GeneratedWarehouseNames) {
  // The connection's part is cut to ten characters, ERP_PRODUC, which leaves the rest of the name
  // to the model.
  TzrConnexion* erp = projet.Ajouter("ERP Production");
  struct Cas {
    const char* modele;
    int collisions;  // other models already holding the earlier candidates
    const char* attendu;
  };
  // A number goes inside a long name, not at its end, and stops at the 26th character: 1 follows
  // 25 characters, 10 follows 24. The rest of the name comes after it, as in PAR_R_1GION. A short
  // name such as CA simply has the number added.
  const Cas cas[] = {
      {"Ventes par région", 0, "SERP_PRODUC_VENTES_PAR_R_GION"},
      {"Ventes par région", 1, "SERP_PRODUC_VENTES_PAR_R_1GION"},
      {"Chiffre affaires mensuel", 0, "SERP_PRODUC_CHIFFRE_AFFAIRES_M"},
      {"Chiffre affaires mensuel", 1, "SERP_PRODUC_CHIFFRE_AFFAI1RES_M"},
      {"Chiffre affaires mensuel", 10, "SERP_PRODUC_CHIFFRE_AFFA10IRES_"},
      {"CA", 1, "SERP_PRODUC_CA1"},
  };
  for (const Cas& c : cas) {
    TzrModele* cible = AjouterModele(erp, c.modele);
    cible->SetIsNommageAuto(false);
    std::vector<TzrModele*> occupants;
    for (int i = 0; i < c.collisions; ++i) {
      // Each turn asks for the next free name and gives it to another model. After ten turns the
      // plain name and the numbers 1 to 9 are taken, so the target gets 10.
      const std::string candidat = projet.Connexions.GenererNomTableSQL(*cible, true);
      TzrModele* occupant = AjouterModele(erp, "Occupant" + std::to_string(i));
      // With automatic naming off, the occupant holds exactly the name it is given.
      occupant->SetIsNommageAuto(false);
      occupant->SetNomTableSQL(candidat);
      occupants.push_back(occupant);
    }
    EXPECT_EQ(projet.Connexions.GenererNomTableSQL(*cible, true), c.attendu) << c.modele << " " << c.collisions;
    // The models are freed because the next case uses the same connection, sometimes with the same
    // model name, and must find the names free again.
    for (TzrModele* m : occupants) m->Liberer();
    cible->Liberer();
  }
}

TEST_F(ModeleCore, WarehouseNameLimitsFollowTheWarehouse) {
  // The limit comes from the warehouse connection and not from the model's own, so it is set
  // before a name is generated.
  projet.ConnDW = projet.Ajouter("Datawarehouse", "AS400");
  TzrModele* m = AjouterModele(connexion, "Tableau de bord");
  // The second argument applies the limit: SVENTES_TA is ten characters long. With false the name
  // comes out whole.
  EXPECT_EQ(projet.Connexions.GenererNomTableSQL(*m, true), "SVENTES_TA");
  EXPECT_EQ(projet.Connexions.GenererNomTableSQL(*m, false), "SVENTES_TABLEAU_DE_BORD");
}

TEST_F(ModeleCore, CustomWarehouseNamesStayPlainIdentifiers) {
  const std::string base(32, 'T');
  std::vector<TzrModele*> occupants;
  // Takes a name by giving it to a new model. The model's own name is numbered from the size of
  // the list, so that it is unique in the connection.
  auto occuper = [&](const std::string& aNom) {
    TzrModele* m = AjouterModele(connexion, "Occ" + std::to_string(occupants.size()));
    m->SetIsNommageAuto(false);
    m->SetNomTableSQL(aNom);
    occupants.push_back(m);
  };
  // A free name is returned as it is, even at 32 characters; shortening begins once it is taken.
  EXPECT_EQ(projet.Connexions.NouveauNomTableSQLPersonnalise(base), base);
  occuper(base);
  // 29 characters leave room for one more sign, which makes 30.
  const std::string racine = base.substr(0, 29);
  EXPECT_EQ(projet.Connexions.NouveauNomTableSQLPersonnalise(base), racine + "_");
  const std::string suffixes = "_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Asking for a name does not reserve it: the first turn gets the "_" name again, and it is
  // occuper that takes it. The 37 signs are tried in this order.
  for (char s : suffixes) {
    const std::string nom = projet.Connexions.NouveauNomTableSQLPersonnalise(base);
    EXPECT_EQ(nom, racine + s);
    occuper(nom);
  }
  // Every plain candidate is taken: no "[" or "\" past "Z", and no name already in use.
  EXPECT_THROW(projet.Connexions.NouveauNomTableSQLPersonnalise(base), ExceptionDetail);
}

TEST_F(ModeleCore, WarehouseTableNameAliasAndIndexStem) {
  TzrModele* m = AjouterModele(connexion, "Ventes mensuelles");
  m->SetIsNommageAuto(false);
  m->SetNomTableSQL("Ventes du mois par région et par produit");
  // Prefix included, the alias is exactly 30 characters long: A_ and the first 28 of the name, in
  // upper case, with the spaces and the accented letter replaced by "_".
  EXPECT_EQ(m->GetAliasSQL(), "A_VENTES_DU_MOIS_PAR_R_GION_ET");
  // The index stem keeps the name's case, spaces and accents, and is shortened to make room for
  // "_I".
  EXPECT_EQ(m->GetNomTableSQLPourIndex(), "Ventes du mois par région e_I");
  m->SetNomTableSQL("ventes x");
  EXPECT_EQ(m->GetAliasSQL(), "A_VENTES_X");

  // The alias and the stem are checked before this line, under the default warehouse; the next
  // check needs an AS400 one with a library.
  projet.ConnDW = projet.Ajouter("Datawarehouse", "AS400");
  projet.ConnDW->SetParametreCommaText("RoleName=libs=BIBLIO");
  // On AS400 a slash separates the library from the table. Whether the name is quoted depends on
  // the delimiters, so both forms are accepted.
  EXPECT_EQ(m->GetNomTableSQLAvecDelim().find("/ventes x") != std::string::npos ||
                m->GetNomTableSQLAvecDelim().find("/\"ventes x\"") != std::string::npos,
            true);
}

}  // namespace
}  // namespace vantelo
