// One behaviour suite of the driver layer, run against every back-end over a real database.

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

#include "connectivity/Connection.h"
#include "connectivity/tests/DriverSupport.h"
#include "core/Messages.h"

namespace vantelo::testing {
namespace {

using backends::testing::AllBackends;
using backends::testing::BackendCase;
using backends::testing::UniqueTableName;

class DriverLayerTest : public ::testing::TestWithParam<BackendCase> {
 protected:
  // Back-ends without a server variable start at once. For the others a missing server is a
  // failure unless explicitly allowed, so an incomplete setup is not taken for a pass. Both early
  // exits leave FConnexion null.
  void SetUp() override {
    const BackendCase& c = GetParam();
    if (c.server_variable) {
      const std::string missing = backends::testing::MissingServerMessage(c.server_variable);
      if (!missing.empty()) {
        if (backends::testing::AllowMissingServers()) GTEST_SKIP() << missing;
        FAIL() << missing;
      }
    }
    FAcces = AccesPour(c, FDossier.Path());
    FConnexion = ConnexionPour(FAcces);
    FTable = UniqueTableName("DL");
    // Firebird stores unquoted names in upper case, so a name already in that form matches its
    // catalogue. The parameter is an unsigned char because toupper is undefined for negative
    // values.
    std::transform(FTable.begin(), FTable.end(), FTable.begin(), [](unsigned char ch) { return std::toupper(ch); });
  }
  void TearDown() override {
    // Googletest also calls this after a skipped or failed SetUp, when there is no connection to
    // use.
    if (!FConnexion) return;
    try {
      // Fails harmlessly when the test has already dropped the table or never created it, hence
      // the empty handler.
      Executer("DROP TABLE " + FTable);
    } catch (const std::exception&) {}
  }
  // SQLite can also be reached through ODBC, and that case is recognised by its name.
  bool IsSQLite() const { return GetParam().engine == backends::Engine::SQLite || GetParam().name == "OdbcSqlite"; }
  TzrConnection& Source() { return *FConnexion->zrConnectionSource(); }
  void Executer(const std::string& aTexte) {
    auto query = Source().CreerQuery();
    query->SetSQL(aTexte);
    query->Executer();
  }
  void CreerTable() {
    const BackendCase& c = GetParam();
    Executer("CREATE TABLE " + FTable + " (ID " + c.integer_type + " NOT NULL, NOM " + c.text_type + ", MONTANT " +
             c.double_type + ", CREE " + c.datetime_type + ")");
  }
  // Describes a table close to that of CreerTable but without CREE. The group DOSSIER is flagged
  // as indexed on purpose: a group is no column, so it must produce neither a column nor an index.
  ModeleTest Modele() {
    ModeleTest modele;
    modele.connexion = FConnexion.get();
    modele.table = FTable;
    ChampTest id;
    id.nom = "ID";
    id.type = ftzrNumerique;
    id.cle = true;
    ChampTest nom;
    nom.nom = "NOM";
    nom.taille = 40;
    nom.index = true;
    ChampTest montant;
    montant.nom = "MONTANT";
    montant.type = ftzrNumerique;
    ChampTest groupe;
    groupe.nom = "DOSSIER";
    groupe.groupe = true;
    groupe.index = true;
    modele.champs = {id, nom, montant, groupe};
    return modele;
  }
  bool TableExiste() {
    // Reads the list again from the database, since the test has just changed the tables. Names
    // are compared without case because engines return them in their own.
    const StringList& noms = FConnexion->RafraichirNomTableList();
    return std::any_of(noms.Lignes().begin(), noms.Lignes().end(),
                       [this](const std::string& n) { return SameTextAscii(n, FTable); });
  }

  TempDir FDossier;
  AccesPilote FAcces;
  std::unique_ptr<TzrConnexion> FConnexion;
  std::string FTable;
};

TEST_P(DriverLayerTest, ListsTablesAndColumnsAndReadsBoundRows) {
  CreerTable();
  Executer("INSERT INTO " + FTable + " (ID, NOM, MONTANT) VALUES (1, 'un', 1.5)");
  Executer("INSERT INTO " + FTable + " (ID, NOM, MONTANT) VALUES (2, 'deux', 2.5)");
  EXPECT_TRUE(TableExiste());

  std::vector<TChampStructure> champs;
  FConnexion->RemplirChampList(FTable, champs);
  ASSERT_EQ(champs.size(), 4u);
  EXPECT_TRUE(SameTextAscii(champs[1].Nom, "NOM"));
  EXPECT_EQ(champs[1].TypeChamp, ftzrTexte);
  EXPECT_EQ(champs[1].Taille, 50);
  EXPECT_EQ(champs[0].TypeChamp, ftzrNumerique);
  EXPECT_EQ(champs[2].TypeChamp, ftzrNumerique);
  EXPECT_TRUE(SameTextAscii(FConnexion->DonnerChampList(FTable), "ID,NOM,MONTANT,CREE"));

  auto query = Source().CreerQuery();
  query->SetSQL("SELECT NOM, MONTANT FROM " + FTable + " WHERE ID = ?");
  TDataSet& ds = query->DataSet();
  ds.Params = {backends::Value(2)};
  // The limit is a fraction of a day: 1/1440 is one minute.
  ASSERT_TRUE(TzrQuery::ClassPatienceOpenQuery(ds, true, true, 1.0 / 1440));
  ASSERT_FALSE(ds.Eof());
  EXPECT_EQ(ds.AsString(0), "deux");
  EXPECT_DOUBLE_EQ(ds.Value(1).AsDouble(), 2.5);
  ds.Next();
  EXPECT_TRUE(ds.Eof());
}

TEST_P(DriverLayerTest, FailedOpensCarryTheDatabaseMessage) {
  auto query = Source().CreerQuery();
  query->SetSQL("SELEKT nothing FROM nowhere");
  // Opened in a thread: the open's own message, the database's text as detail.
  try {
    TzrQuery::ClassOpenQuery(query->DataSet(), true, false, 0);
    FAIL() << "no failure";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ImpOuvrirRequete));
    EXPECT_FALSE(e.Detail().empty());
  }
  // Opened directly: the database's failure as it is.
  try {
    // Uses the same query again, so this also shows that a failed open does not block the next
    // one.
    TzrQuery::ClassOpenQuery(query->DataSet(), false, true, 0);
    FAIL() << "no failure";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ErreurExecutionSQL));
    EXPECT_FALSE(e.Detail().empty());
  }
}

TEST_P(DriverLayerTest, TimeOutAndCancelStopTheStatementAndLeaveTheConnectionUsable) {
  auto query = Source().CreerQuery();
  query->SetSQL(GetParam().long_query);
  try {
    // 1/86400 of a day is one second, far less than the long query is meant to take.
    TzrQuery::ClassPatienceOpenQuery(query->DataSet(), true, true, 1.0 / 86400);
    FAIL() << "no time-out";
  } catch (const Exception& e) {
    EXPECT_EQ(e.what(), Msg(strrs_DelaiDepasse));
  }
  EXPECT_FALSE(query->DataSet().Active());

  // The waiting notice's Cancel button.
  ScopedScriptedUI ui;
  auto ouverture =
      std::async(std::launch::async, [&] { return TzrQuery::ClassOpenQuery(query->DataSet(), true, false, 0); });
  while (!AnnulerOuvertureEnCours()) std::this_thread::yield();
  EXPECT_FALSE(ouverture.get());
  EXPECT_FALSE(query->DataSet().Active());

  auto suite = Source().CreerQuery();
  // Both forms count a single row. Firebird gets its one-row system table, the others a derived
  // table, and the answer 1 shows that the connection still works.
  suite->SetSQL("SELECT COUNT(*) FROM " +
                std::string(GetParam().engine == backends::Engine::Firebird ? "RDB$DATABASE" : "(SELECT 1 AS x) t"));
  ASSERT_TRUE(TzrQuery::ClassPatienceOpenQuery(suite->DataSet(), false, false, 0));
  EXPECT_EQ(suite->DataSet().Value(0).AsInteger(), 1);
}

TEST_P(DriverLayerTest, WarehouseTableIsCreatedIndexedAndDropped) {
  ModeleTest modele = Modele();
  TzrConnection::CreerTableBD(modele);
  EXPECT_TRUE(TableExiste());

  // Holds the index names already taken; the name chosen for the new index must be added to it and
  // stored in the field.
  StringList noms{"DEJA_PRIS"};
  std::vector<std::string> etapes;
  TzrConnection::CreerIndexBDClePrimaire(modele, noms, [&](const std::string& t) { etapes.push_back(t); });
  const std::string index = modele.champs[1].nomIndex;
  EXPECT_FALSE(index.empty());
  EXPECT_GE(noms.IndexOf(index), 0);
  // The index comes before the key, and DOSSIER gives no step despite its index flag.
  EXPECT_EQ(etapes, (std::vector<std::string>{Msg(strrs_Indexation, "NOM"), Msg(strrs_CreationClePrimaire, "ID")}));
  backends::Session& session = Source().Session();
  if (IsSQLite()) {
    // SQLite's own catalogue: the key is a unique index over ID, beside the NOM index.
    auto uniques = session.Query("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1", {backends::Value(FTable)});
    ASSERT_TRUE(uniques->Next());
    // Copied out because the result is released before the name is used in the next query.
    const std::string cle(uniques->GetText(0));
    EXPECT_FALSE(uniques->Next());
    uniques.reset();
    auto colonnes = session.Query("SELECT name FROM pragma_index_info(?)", {backends::Value(cle)});
    ASSERT_TRUE(colonnes->Next());
    EXPECT_EQ(std::string(colonnes->GetText(0)), "ID");
    EXPECT_FALSE(colonnes->Next());
  } else {
    EXPECT_EQ(session.GetPrimaryKey(FTable).columns.size(), 1u);
  }

  // Done again, nothing is added: the index is found by its column, the key exists.
  etapes.clear();
  TzrConnection::CreerIndexBDClePrimaire(modele, noms, [&](const std::string& t) { etapes.push_back(t); });
  EXPECT_TRUE(etapes.empty());

  // The table matches the model: nothing to drop.
  EXPECT_TRUE(FConnexion->SupprimerIndexBD(FTable, &modele, false));
  auto indexes = session.ListIndexes(FTable);
  EXPECT_TRUE(std::any_of(indexes.begin(), indexes.end(), [&](auto& i) { return SameTextAscii(i.name, index); }));

  // A model whose key differs from the table's keeps everything and answers false.
  ModeleTest autre = Modele();
  // Moves the key from ID to MONTANT, so the model no longer agrees with the table built above.
  autre.champs[0].cle = false;
  autre.champs[2].cle = true;
  EXPECT_FALSE(FConnexion->SupprimerIndexBD(FTable, &autre, false));
  EXPECT_EQ(session.ListIndexes(FTable).size(), indexes.size());

  // Dropped whole: indexes, key, table.
  EXPECT_TRUE(FConnexion->SupprimerTableBD(FTable, &modele, false, true));
  EXPECT_FALSE(TableExiste());
}

TEST_P(DriverLayerTest, FailedCreateTableIsRaisedUnlessTheCumulativeTableExists) {
  ModeleTest modele = Modele();
  // The forced statement does not use this size, so the first creation succeeds. The zero only
  // matters on failure, when the message must name the field.
  modele.champs[1].taille = 0;
  modele.requeteForcee = "CREATE TABLE " + FTable + " (ID INTEGER NOT NULL, NOM VARCHAR(10))";
  TzrConnection::CreerTableBD(modele);
  // Again: the table exists.
  try {
    TzrConnection::CreerTableBD(modele);
    FAIL() << "no failure";
  } catch (const Exception& e) {
    // Only the start is fixed; the database's own text follows and differs by engine, so it is
    // enough that something comes after.
    const std::string attendu = Msg(strrs_ImpCreerTable, FTable) + Msg(strrs_ChampTexteTailleNulle, "NOM") + "\r\n";
    EXPECT_EQ(std::string(e.what()).substr(0, attendu.size()), attendu);
    EXPECT_GT(std::string(e.what()).size(), attendu.size());
  }
  modele.mode = iCumul;
  EXPECT_NO_THROW(TzrConnection::CreerTableBD(modele));
  // Cumulative, but the statement fails for another reason and no table stands behind it.
  modele.table = FTable + "_X";
  // The missing closing bracket matters: SQLite accepts unknown type names, so the type alone
  // would not make the statement fail there.
  modele.requeteForcee = "CREATE TABLE " + modele.table + " (ID NOSUCHTYPE NOT NULL";
  EXPECT_THROW(TzrConnection::CreerTableBD(modele), Exception);
}

TEST_P(DriverLayerTest, RepeatedKeyValuesFailThePrimaryKeyAndLeaveNoTransaction) {
  ModeleTest modele = Modele();
  // Without this index the key is the only step left that can fail.
  modele.champs[1].index = false;
  TzrConnection::CreerTableBD(modele);
  Executer("INSERT INTO " + FTable + " (ID, NOM) VALUES (1, 'a')");
  // Accepted because creating the table adds no key; that comes only with the call below.
  Executer("INSERT INTO " + FTable + " (ID, NOM) VALUES (1, 'b')");
  StringList noms;
  try {
    TzrConnection::CreerIndexBDClePrimaire(modele, noms, {});
    FAIL() << "no failure";
  } catch (const ExceptionDetail& e) {
    // Firebird and SQLite must report the repeated value itself, the others the general message
    // about the key.
    const std::string attendu = GetParam().engine == backends::Engine::Firebird || IsSQLite()
                                    ? Msg(strrs_ValeurNonUnique)
                                    : Msg(strrs_ProblemeCreationClePrimaire);
    EXPECT_EQ(e.Message(), attendu) << e.Detail();
    EXPECT_FALSE(e.Detail().empty());
  }
  // A transaction left open would also take in later statements on this connection, including the
  // drop in TearDown.
  EXPECT_FALSE(Source().Session().InTransaction());
}

// The back-end's name becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Engines, DriverLayerTest, ::testing::ValuesIn(AllBackends()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vantelo::testing
