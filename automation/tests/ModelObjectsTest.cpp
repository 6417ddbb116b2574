// The objects over a model's structure, through the C++ client classes and late binding, over a
// model of a real SQLite database: column members and the enumeration conversions, the distinct
// values of a column against the database's own answer, the lists' lookups and index errors,
// tables and their boxes, columns refreshed after the source changes, text lists, and objects whose
// engine object is gone.

#include "automation/classes/ConnectionClasses.h"
#include "automation/classes/ModelClasses.h"
#include "automation/tests/ClientObjects.h"
#include "automation/tests/Support.h"
#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/TypeBase.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/ProduitType.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Masque.h"
#include "model/sql/Requete.h"
#include "model/file/ModeleFichier.h"
#include "model/warehouse/ModeleDW.h"
#include "model/warehouse/ModeleConso.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace vantelo::automation::vantelo_classes {
namespace {

namespace client = ::VanteloClient;
using vantelo::testing::ScopedProduit;
using vantelo::testing::TempDir;
using vantelo::testing::TestProjet;
using vantelo::testing::TestUtilisateur;

// A model "Suivi" over CLIENTS(ID, NOM, VILLE, NE) of a SQLite database, its columns read from it.
struct ModelWorld {
  // The order of the steps counts. The services and the user are in place before the first
  // connection is added; the database file is created by a separate session before the source
  // connection is pointed at it; the CLIENTS table exists in SQLite before RefreshColumns reads
  // its structure.
  explicit ModelWorld(TProduitType produit = pData) : edition(produit) {
    InstallerServicesModele();
    projet.Utilisateur = &utilisateur;
    source = projet.Ajouter("Ventes", "SQLite");
    const std::string base = (projet.Dossier.Path() / "ventes.db").string();
    {
      backends::ConnectionSpec settings;
      settings.engine = backends::Engine::SQLite;
      settings.database = base;
      backends::OpenSession(settings);  // a source connection opens an existing database only
    }
    source->SetParametreCommaText(StringList({"Database=" + base}).CommaText());
    Sql("CREATE TABLE CLIENTS (ID INTEGER NOT NULL, NOM VARCHAR(40), VILLE VARCHAR(30), NE TIMESTAMP)");
    // VILLE holds 'Lyon' twice, 'lyon' once and 'Paris' once: three distinct values when letter
    // case counts, two if it were folded. The value list test depends on that difference.
    Sql("INSERT INTO CLIENTS VALUES (1, 'Dupont', 'Lyon', NULL), (2, 'Durand', 'lyon', NULL), "
        "(3, 'Martin', 'Paris', NULL), (4, 'Petit', 'Lyon', NULL)");
    // The constructor is told which list the model belongs to, yet the model still has to be added
    // to that list in a second step. Tables, fields and joins in these tests follow the same
    // pattern.
    modele = new TzrModele(source, &source->zrModeleList(), "Suivi");
    source->zrModeleList().Add(modele);
    clients = new TzrTable(modele, modele->zrTableList(), "CLIENTS");
    modele->zrTableList()->Add(clients);
    clients->SetAlias("CLIENTS");
    RefreshColumns();
    // Tests check IsModified after a single call, so the flag is cleared here whatever the
    // building steps above did to it.
    modele->ClearIsModified();
  }
  // Some tests make one of the project's connections its warehouse through ConnDW. That pointer is
  // reset before the connections are emptied, so that it never refers to one that is gone. The
  // body runs before the members are destroyed, so the user and the edition still exist at this
  // point.
  ~ModelWorld() {
    projet.ConnDW = nullptr;
    projet.Connexions.Vider(true);
  }

  void Sql(const std::string& statement) { source->zrConnectionSource()->Session().Execute(statement); }
  // The database's own list of a table's columns.
  std::vector<std::string> ColumnsInDatabase(const std::string& table) {
    std::vector<std::string> names;
    auto rows = source->zrConnectionSource()->Session().Query("SELECT name FROM pragma_table_info('" + table + "')");
    while (rows->Next()) names.emplace_back(rows->GetText(0));
    return names;
  }
  // Appends one field for each column read from the database, in the order they are read. The list
  // is not emptied first, so a second call would double the columns.
  void RefreshColumns() {
    for (const TColonneSource& colonne : LireStructureTable(*source, "CLIENTS")) {
      auto* champ = new TzrChamp(clients, &clients->zrChampList(), colonne.Nom, colonne.TypeChamp, colonne.Taille);
      clients->zrChampList().Add(champ);
    }
  }
  // The cast gives null when the entry found is not a TzrChamp, so a test that uses the result
  // directly relies on the column being present under exactly this name.
  TzrChamp* Column(const std::string& name) {
    return dynamic_cast<TzrChamp*>(clients->zrChampList().GetByNom(name, false, true));
  }
  // Wraps the engine column in a new library object at each call. The handle takes two pointers:
  // the engine object to work on, and the object whose end cuts the wrapper off. For a column both
  // are the same, so two calls with one name give two objects that are disconnected together.
  client::Field Field(const std::string& name) {
    TzrChamp* champ = Column(name);
    return clientOf<client::Field>(Make<vantelo_classes::Field>(EngineHandle(champ, champ)));
  }
  client::Table Table() { return clientOf<client::Table>(Make<vantelo_classes::Table>(EngineHandle(clients, clients))); }
  // A calculated field of the model over a column.
  TzrChampBI* Bound(const std::string& column) {
    // Giving the constructor a column makes a calculated field over it. The tests that pass a text
    // in its place get a group with that name.
    auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), Column(column), nullptr);
    modele->zrChampBIList().Add(champ);
    return champ;
  }
  client::FieldBI FieldBI(TzrChampBI* champ) {
    return clientOf<client::FieldBI>(Make<vantelo_classes::FieldBI>(EngineHandle(champ, champ)));
  }
  // The table list is part of the model, so the handle pairs the list with the model as the object
  // whose life it follows.
  client::TableList Tables() {
    return clientOf<client::TableList>(Make<TableList>(EngineHandle(modele->zrTableList(), modele)));
  }

  // Declared first, so the edition is in force before the user and the project are built and is
  // given up after they are destroyed. Moving it lower would change which edition they see.
  ScopedProduit edition;
  TestUtilisateur utilisateur{"Marie", true};
  TestProjet projet;
  TzrConnexion* source = nullptr;
  TzrModele* modele = nullptr;
  TzrTable* clients = nullptr;
};

// Library values arrive as plain integers from late-bound callers, so a value outside the
// enumeration must still convert to something defined. Both directions are checked, and text is
// the fallback in each.
TEST(ModelObjectConversions, FieldTypesOutOfRangeGiveTheFirstValue) {
  struct Case {
    int given;
    TChampType engine;
  };
  // Values 0 to 5 each have their own engine type, and the numbering is the library's: 3 is date
  // with time, 4 a date, 5 a time. The values -1, 6, 7 and 9 lie outside and give text.
  const Case toEngine[] = {{-1, ftzrTexte}, {0, ftzrTexte}, {1, ftzrBooleen}, {2, ftzrNumerique}, {3, ftzrDateTime},
                           {4, ftzrDate},   {5, ftzrTime},  {6, ftzrTexte},   {7, ftzrTexte},    {9, ftzrTexte}};
  for (const Case& item : toEngine) {
    EXPECT_EQ(ConvertirFieldTypeToChampType(static_cast<FieldType>(item.given)), item.engine) << item.given;
  }
  struct Back {
    int engine;
    FieldType expected;
  };
  // The engine values -1 and 6 stand for nothing in the library and read as fString, the same
  // fallback as in the other direction.
  const Back toLibrary[] = {{ftzrTime, fTime}, {ftzrDate, fDate}, {ftzrBooleen, fBoolean}, {-1, fString}, {6, fString}};
  for (const Back& item : toLibrary) {
    EXPECT_EQ(ConvertirChampTypeToFieldType(static_cast<TChampType>(item.engine)), item.expected) << item.engine;
  }
}

// Reads and writes go through the client object while the checks look at the engine column, so a
// setter that only changed the wrapper would be noticed.
TEST(FieldObject, MembersReadAndWriteTheColumn) {
  ModelWorld world;
  client::Field nom = world.Field("NOM");
  client::Field id = world.Field("ID");
  EXPECT_EQ(nom.get_name(), "NOM");
  EXPECT_EQ(nom.get_FieldType(), fString);
  EXPECT_EQ(nom.get_Size(), 40);
  EXPECT_EQ(id.get_FieldType(), fNumeric);
  // Writing a size to a numeric column is not an error: the call succeeds and the size still reads
  // 0.
  id.put_Size(12);
  EXPECT_EQ(id.get_Size(), 0);  // only a text column has a size
  EXPECT_EQ(nom.get_SQLName(), "NOM");
  nom.put_SQLName("AUTRE");  // a column's SQL name is its name
  EXPECT_EQ(nom.get_SQLName(), "NOM");
  EXPECT_EQ(nom.get_AliasSQL(), world.Column("NOM")->GetAliasSQL());
  EXPECT_FALSE(nom.get_IsFieldConso());
  EXPECT_FALSE(static_cast<bool>(nom.get_AsFieldConso()));
  EXPECT_TRUE(static_cast<bool>(nom.get_SourceModel()));

  // The raw value 5 is the library's time type and is stored as such. The raw value 7 is out of
  // range and turns the column into text, which shows because the column was a time just before.
  nom.put_FieldType(static_cast<FieldType>(5));
  EXPECT_EQ(world.Column("NOM")->TypeChamp(), ftzrTime);
  EXPECT_EQ(nom.get_FieldType(), fTime);
  nom.put_FieldType(static_cast<FieldType>(7));
  EXPECT_EQ(world.Column("NOM")->TypeChamp(), ftzrTexte);
  EXPECT_TRUE(world.modele->IsModified());

  // The rename happens in place: NOM was the second column and is still at index 1 under its new
  // name, and the client object keeps working on it.
  nom.put_name("NOM_CLIENT");
  EXPECT_EQ(world.Column("NOM_CLIENT"), world.clients->zrChampList().GetItem(1));
  EXPECT_EQ(nom.get_SourceTable().get_alias(), world.clients->Alias());
  // A field the model owns is on no table.
  auto* bi = new TzrChampBI(world.modele, &world.modele->zrChampBIList(), world.Column("ID"), nullptr);
  world.modele->zrChampBIList().Add(bi);
  // A calculated field is wrapped here as a plain Field. It belongs to the model's list and not to
  // a table's, so asking for its table gives a null object and no error.
  client::Field modelField = clientOf<client::Field>(Make<vantelo_classes::Field>(EngineHandle(bi, bi)));
  EXPECT_FALSE(static_cast<bool>(modelField.get_SourceTable()));
}

// Covers the two ways the list gets its content: by hand through Add, and from the database
// through RefreshValueList. Each get_ValueList call makes its own client object, but they share
// the column's one list, which is why a value added through one is seen through the next.
TEST(FieldObject, ValueListIsTheColumnsLiveListOfDistinctValues) {
  ModelWorld world;
  client::Field ville = world.Field("VILLE");
  EXPECT_EQ(ville.get_ValueList().get_Count(), 0);  // made empty on the first read
  ville.get_ValueList().Add("abc");
  EXPECT_EQ(ville.get_ValueList().get_Count(), 1);
  EXPECT_TRUE(ville.get_ValueList().get_Has("abc"));
  EXPECT_FALSE(ville.get_ValueList().get_Has("ABC"));

  // Starts with a text of its own, so finding it empty after the call proves that a successful
  // refresh writes the message too. Callers cannot count on an earlier message surviving.
  std::string message = "stale";
  ASSERT_TRUE(ville.RefreshValueList(message)) << message;
  EXPECT_EQ(message, "");
  // The database's own distinct values, letter case kept.
  std::set<std::string> expected;
  auto rows = world.source->zrConnectionSource()->Session().Query("SELECT DISTINCT VILLE FROM CLIENTS");
  while (rows->Next()) expected.emplace(rows->GetText(0));
  // The hand-added "abc" must be gone here: the values read have to equal the database's own set,
  // so a refresh replaces the content and does not add to it.
  client::TextList values = ville.get_ValueList();
  std::set<std::string> read;
  for (int32_t index = 0; index < values.get_Count(); ++index) read.insert(values.get_ByIndex(index));
  EXPECT_EQ(read, expected);
  EXPECT_EQ(read.size(), 3u);

  // A failing query is data for the caller, not an error result.
  world.Sql("DROP TABLE CLIENTS");
  // The message was emptied before the failing call, so the text found afterwards must describe
  // the failed query on the dropped table.
  message.clear();
  EXPECT_FALSE(ville.RefreshValueList(message));
  EXPECT_NE(message, "");
}

// Two client objects share one column. Deleting it through the first must also cut off the second,
// which took no part in the call: a read on one and a write on the other both give
// RPC_E_DISCONNECTED and do not touch the freed column.
TEST(FieldObject, CallsAfterDeleteAreRefusedAsDisconnected) {
  ModelWorld world;
  client::Field nom = world.Field("NOM");
  client::Field again = world.Field("NOM");
  // Counted before the deletion so the check does not depend on how many columns the fixture table
  // has.
  const int32_t before = static_cast<int32_t>(world.clients->zrChampList().Count());
  nom.Delete();
  EXPECT_EQ(static_cast<int32_t>(world.clients->zrChampList().Count()), before - 1);
  EXPECT_EQ(codeOf([&] { nom.get_name(); }), RPC_E_DISCONNECTED);
  EXPECT_EQ(codeOf([&] { again.put_Size(3); }), RPC_E_DISCONNECTED);
}

// The same error and the same message format apply to fields, tables and text lists, and to
// reading as well as deleting. The message carries the index the caller gave, negative ones
// included.
TEST(CollectionObjects, IndexesOutsideTheListAreErrorsNamingTheIndex) {
  ModelWorld world;
  client::FieldList columns = world.Table().get_FieldList();
  client::TableList tables = world.Tables();
  const int32_t count = columns.get_Count();
  ASSERT_EQ(count, 4);
  struct Case {
    std::function<void()> call;
    std::string index;
  };
  // The list holds four columns at 0 to 3, so index 4 is the first one past the end. The value
  // list of VILLE is created empty on its first read, so even index 0 is outside it. The single
  // table makes 1 the first bad index of the table list.
  const Case cases[] = {{[&] { columns.get_ByIndex(-1); }, "-1"},
                        {[&] { columns.get_ByIndex(count); }, "4"},
                        {[&] { tables.get_ByIndex(1); }, "1"},
                        {[&] { world.Field("VILLE").get_ValueList().get_ByIndex(0); }, "0"},
                        {[&] { world.Field("VILLE").get_ValueList().Delete(-1); }, "-1"}};
  for (const Case& item : cases) {
    std::string message;
    EXPECT_EQ(codeOf(item.call, &message), E_UNEXPECTED);
    EXPECT_EQ(message, "Index de liste hors limites (" + item.index + ")");
  }
  // Two reads of one index: two objects over the same column.
  client::Field first = columns.get_ByIndex(0);
  client::Field second = columns.get_ByIndex(0);
  EXPECT_NE(first.get(), second.get());
  // Neither object holds a copy of the name, so a rename through the first is read back through
  // the second.
  first.put_name("CODE");
  EXPECT_EQ(second.get_name(), "CODE");
}

TEST(CollectionObjects, LookupsMatchAsEachMemberSays) {
  ModelWorld world;
  // The fixture gives the table the same name and alias. They are made different here, as
  // otherwise a lookup by alias that searched by name would pass unnoticed.
  world.clients->SetAlias("C");
  client::FieldList columns = world.Table().get_FieldList();
  client::TableList tables = world.Tables();
  struct Case {
    const char* what;
    std::function<bool()> found;
    bool expected;
  };
  // A lookup that finds nothing gives a null client object, not an error, so the cases turn the
  // result into a bool. The search by name minds letter case: "ville" does not find VILLE.
  const Case cases[] = {
      {"field by name", [&] { return static_cast<bool>(columns.get_ByName("VILLE")); }, true},
      {"field by name, other case", [&] { return static_cast<bool>(columns.get_ByName("ville")); }, false},
      {"field by SQL name", [&] { return static_cast<bool>(columns.get_BySQLName("VILLE")); }, true},
      {"table by name", [&] { return static_cast<bool>(tables.get_ByName("CLIENTS")); }, true},
      {"table by name given the alias", [&] { return static_cast<bool>(tables.get_ByName("C")); }, false},
      {"table by alias", [&] { return static_cast<bool>(tables.get_ByAlias("C")); }, true},
      {"table by alias given the name", [&] { return static_cast<bool>(tables.get_ByAlias("CLIENTS")); }, false},
  };
  for (const Case& item : cases) EXPECT_EQ(item.found(), item.expected) << item.what;
  EXPECT_EQ(tables.get_Count(), 1);

  // A SQL-name lookup never gives a group, even when only a group has that name.
  auto* groupe = new TzrChampBI(world.modele, &world.modele->zrChampBIList(), "VILLE", nullptr);
  world.modele->zrChampBIList().Add(groupe);
  ASSERT_TRUE(groupe->IsGroupe());
  // A list of its own with nothing but the group in it, so that a SQL-name lookup has no other
  // entry to fall back on. The handle still names the model as the object whose life counts.
  TzrChampList mixed;
  mixed.Add(groupe);
  client::FieldList view = clientOf<client::FieldList>(Make<FieldList>(EngineHandle(&mixed, world.modele)));
  EXPECT_FALSE(static_cast<bool>(view.get_BySQLName(groupe->GetNomSQL())));
  EXPECT_TRUE(static_cast<bool>(view.get_ByName("VILLE")));  // groups are not skipped by name
  // The group stays in the model's list and this local list merely refers to it, so it is emptied
  // before it goes out of scope.
  mixed.Clear();
}

// Follows a table through a rename, a change of alias and a new column. The order matters: the
// first rename needs name and alias still equal, and the change of alias comes after it.
TEST(TableObject, MembersAndColumns) {
  ModelWorld world;
  client::Table table = world.Table();
  EXPECT_EQ(table.get_alias(), "CLIENTS");
  table.put_name("CLIENTS_2024");  // the alias equal to the old name follows it
  EXPECT_EQ(table.get_name(), "CLIENTS_2024");
  EXPECT_EQ(table.get_alias(), "CLIENTS_2024");
  EXPECT_EQ(table.get_SQLName(), "CLIENTS_2024");
  EXPECT_EQ(table.get_SQLAlias(), world.clients->GetAliasSQL());
  // Goes one way only: a new alias leaves the name alone, while a new name takes along an alias
  // that was equal to the old one.
  table.put_alias("T");
  EXPECT_EQ(table.get_name(), "CLIENTS_2024");
  EXPECT_TRUE(static_cast<bool>(table.get_SourceModel()));

  world.modele->ClearIsModified();
  // The raw type 14 is out of range and becomes text, and since text columns have a size, the 25
  // is kept. The new column goes to the end of the list, at index 4 after the four read from the
  // database.
  client::Field added = table.AddField("NOM", static_cast<FieldType>(14), 25);
  EXPECT_EQ(world.clients->zrChampList().Count(), 5u);  // a second column of the same name
  EXPECT_EQ(added.get_FieldType(), fString);
  EXPECT_EQ(added.get_Size(), 25);
  EXPECT_TRUE(world.modele->IsModified());
  EXPECT_EQ(table.get_FieldList().get_ByIndex(4).get_name(), "NOM");
}

// Whether a table has a box in the diagram depends on the edition in force: pData has one,
// pBuilder has none. The first world sits in its own block so that it, with its edition, is gone
// before the second is built.
TEST(TableObject, DiagramBoxOnlyWhereTheEditionDrawsModels) {
  {
    ModelWorld data(pData);
    client::Table table = data.Table();
    table.put_Left(40);
    table.put_Top(30);
    EXPECT_EQ(table.get_Left(), 40);
    EXPECT_EQ(table.get_Top(), 30);
  }
  ModelWorld builder(pBuilder);
  client::Table table = builder.Table();
  // Two reads and two writes stand for the position and size members. Without a box they fail with
  // E_UNEXPECTED and a message naming the table, so a caller does not mistake a made-up 0 for a
  // real position.
  const std::function<void()> members[] = {[&] { table.get_Left(); }, [&] { table.put_Top(1); },
                                           [&] { table.get_Width(); }, [&] { table.put_Height(5); }};
  for (const auto& member : members) {
    std::string message;
    EXPECT_EQ(codeOf(member, &message), E_UNEXPECTED);
    EXPECT_NE(message.find("CLIENTS"), std::string::npos) << message;
  }
  // Refreshing works there as well: the box is touched only when there is one.
  table.RefreshFieldList(true);
  EXPECT_EQ(table.get_FieldList().get_Count(), 4);
}

// The source table changes behind the model's back and the model has to catch up. With true as
// argument, PAYS comes in at the first refresh and is gone after the last one, once the database
// has dropped it.
TEST(TableObject, RefreshFieldListFollowsTheSourceTable) {
  ModelWorld world(pBuilder);
  client::Table table = world.Table();
  // Asks the table for its list afresh at each call and keeps the order. The comparison with
  // ColumnsInDatabase therefore covers the position of the columns as well as their names.
  auto names = [&] {
    std::vector<std::string> read;
    client::FieldList columns = table.get_FieldList();
    for (int32_t index = 0; index < columns.get_Count(); ++index) read.push_back(columns.get_ByIndex(index).get_name());
    return read;
  };
  world.Sql("ALTER TABLE CLIENTS ADD COLUMN PAYS VARCHAR(20)");
  table.RefreshFieldList(true);
  EXPECT_EQ(names(), world.ColumnsInDatabase("CLIENTS"));
  world.Sql("ALTER TABLE CLIENTS DROP COLUMN PAYS");
  // Kept while unused columns are not to be deleted, gone once they are.
  table.RefreshFieldList(true);
  EXPECT_EQ(names(), world.ColumnsInDatabase("CLIENTS"));
}

// The objects are taken before the deletion and used after it. Deleting the table disconnects the
// table's object, the object over its column list and the object over one of its columns, though
// Delete was called on the first alone.
TEST(TableObject, DeletedTableRefusesItsMembersAndItsColumns) {
  ModelWorld world;
  client::Table table = world.Table();
  client::FieldList columns = table.get_FieldList();
  client::Field nom = world.Field("NOM");
  table.Delete();
  EXPECT_EQ(world.modele->zrTableList()->Count(), 0u);
  EXPECT_EQ(codeOf([&] { table.get_name(); }), RPC_E_DISCONNECTED);
  EXPECT_EQ(codeOf([&] { columns.get_Count(); }), RPC_E_DISCONNECTED);
  EXPECT_EQ(codeOf([&] { nom.get_name(); }), RPC_E_DISCONNECTED);
  // The model itself is still there, so a list object made from it after the deletion works and is
  // empty.
  EXPECT_EQ(world.Tables().get_Count(), 0);
}

TEST(TextListObject, NameValueLines) {
  StringList lines{"fr=Ventes", "en=Sales"};
  // The list object needs some component whose life it can follow. The strings are a local
  // variable here, so a bare component declared beside them plays that part.
  TzrComponent owner(nullptr);
  struct Case {
    bool caseSensitive;
    const char* key;
    const char* expected;
  };
  // The flag given to the list decides how keys match: with true "FR" finds nothing, with false it
  // finds the line "fr=Ventes". A missing key reads as an empty text and is not an error.
  const Case cases[] = {{true, "fr", "Ventes"}, {true, "FR", ""}, {false, "FR", "Ventes"}, {false, "de", ""}};
  for (const Case& item : cases) {
    client::TextList list =
        clientOf<client::TextList>(Make<TextList>(EngineHandle(&lines, &owner), item.caseSensitive));
    EXPECT_EQ(list.get_Value(item.key), item.expected) << item.key;
  }
  client::TextList list = clientOf<client::TextList>(Make<TextList>(EngineHandle(&lines, &owner), true));
  // Replaces the text of an existing key and leaves the line where it is, whereas SetValue with
  // the unknown key "es" appends a line. With "fr" removed, the list ends as en, es in that order.
  list.put_Value("en", "Turnover");
  list.SetValue("es", "Ventas");
  list.put_Value("fr", "");  // an empty value removes the line
  list.put_Value("de", "");  // nothing to remove
  EXPECT_EQ(lines, (StringList{"en=Turnover", "es=Ventas"}));
  list.Clear();
  EXPECT_EQ(list.get_Count(), 0);
}

// Each case writes through the client object and reads the engine's own setting, so both the
// conversion and the setter are covered. One calculated field serves the whole table, and a case
// starts from what the one before it left.
TEST(ModelObjectConversions, CalculatedFieldSettingsOutOfRangeGiveTheFirstValue) {
  ModelWorld world;
  TzrChampBI* champ = world.Bound("ID");
  client::FieldBI field = world.FieldBI(champ);
  struct Case {
    const char* what;
    std::function<void()> write;
    std::function<int()> engine;
    int expected;
  };
  // The order makes the fallback visible. Aggregation 7 stores aDefaut just before 8 must bring
  // back aAucune; sort 5 comes before the invalid 9, qualification 1 before 2 and formula
  // aggregation 2 before 3. A setter that ignored a bad value would leave the earlier one in place
  // and fail.
  const Case cases[] = {
      {"aggregation -1", [&] { field.put_Aggregation(static_cast<AggregationType>(-1)); },
       [&] { return static_cast<int>(champ->Agregation()); }, aAucune},
      {"aggregation 7", [&] { field.put_Aggregation(agDefault); }, [&] { return static_cast<int>(champ->Agregation()); },
       aDefaut},
      {"aggregation 8", [&] { field.put_Aggregation(static_cast<AggregationType>(8)); },
       [&] { return static_cast<int>(champ->Agregation()); }, aAucune},
      {"sort 5", [&] { field.put_Sort(sFixAddEnd); }, [&] { return static_cast<int>(champ->Tri()); }, tFixeAjoutFin},
      {"sort 9", [&] { field.put_Sort(static_cast<SortType>(9)); }, [&] { return static_cast<int>(champ->Tri()); },
       tAucun},
      {"qualification 1", [&] { field.put_Qualification(qIndicator); },
       [&] { return static_cast<int>(champ->Qualification()); }, qIndicateur},
      {"qualification 2", [&] { field.put_Qualification(static_cast<QualificationType>(2)); },
       [&] { return static_cast<int>(champ->Qualification()); }, qDimension},
      {"formula aggregation 2", [&] { field.put_FormulaAggregation(faNone); },
       [&] { return static_cast<int>(champ->AgregationFormule()); }, afAucune},
      {"formula aggregation 3", [&] { field.put_FormulaAggregation(static_cast<FormulaAggregationType>(3)); },
       [&] { return static_cast<int>(champ->AgregationFormule()); }, afChamp},
  };
  for (const Case& item : cases) {
    item.write();
    EXPECT_EQ(item.engine(), item.expected) << item.what;
  }
  // The way back has the same rule: the engine value 10 has no aggregation in the library and
  // reads as agNone, and a sort of -1 reads as sNone. The qualification 14 is one the library does
  // know.
  EXPECT_EQ(ConvertirAgregationTypeToAggregationType(static_cast<TAgregationType>(10)), agNone);
  EXPECT_EQ(ConvertirTriTypeToSortType(static_cast<TTriType>(-1)), sNone);
  EXPECT_EQ(ConvertirQualificationTypeToOLEQualificationType(static_cast<TQualificationType>(14)), qAnalysisDimension);
}

TEST(FieldBIObject, MembersOfACalculatedField) {
  ModelWorld world;
  TzrChampBI* champ = world.Bound("NOM");
  client::FieldBI field = world.FieldBI(champ);
  field.put_SQLName("NOM_CLIENT");  // unlike a column, a calculated field keeps its own SQL name
  EXPECT_EQ(champ->GetNomSQL(), "NOM_CLIENT");
  EXPECT_FALSE(static_cast<bool>(field.get_SourceTable()));
  EXPECT_FALSE(static_cast<bool>(field.get_AsFieldConso()));
  // The calculated field leads to the column it was built on, whose name is NOM, while it answers
  // null for a table of its own.
  EXPECT_EQ(field.get_SourceField().get_name(), "NOM");
  EXPECT_EQ(field.get_AsField().get_name(), champ->GetNom());
  EXPECT_FALSE(field.get_IsGroup());

  // Starts from a third calculation type so that writing false has something to change: the field
  // ends as cInterne, not as the cTableur it had before.
  champ->SetCalculType(cTableur);
  field.put_IsCalculatedByDB(false);
  EXPECT_EQ(champ->CalculType(), cInterne);
  field.put_IsCalculatedByDB(true);
  EXPECT_TRUE(field.get_IsCalculatedByDB());

  world.modele->ClearIsModified();
  // This setting reaches the engine field without marking the model as modified, unlike a new
  // translation. A change that made it mark the model would be seen here.
  field.put_IsTotalCalculatedFromFormula(true);
  EXPECT_TRUE(champ->IsCalculTotalBD);
  EXPECT_FALSE(world.modele->IsModified());

  // Parent group: set, read back, cleared with null.
  auto* groupe = new TzrChampBI(world.modele, &world.modele->zrChampBIList(), "Clients", nullptr);
  world.modele->zrChampBIList().Add(groupe);
  client::FieldBI group = world.FieldBI(groupe);
  // Goes through the raw slot to see the result code itself and, further down, to pass a null
  // pointer. Null is a valid argument for this member: it takes the field out of its group.
  ASSERT_EQ(field.self()->lpVtbl->put_parentGroup(field.self(), group.self()), S_OK);
  EXPECT_EQ(champ->GroupeParent(), groupe);
  EXPECT_EQ(field.get_parentGroup().get_name(), "Clients");
  ASSERT_EQ(field.self()->lpVtbl->put_parentGroup(field.self(), nullptr), S_OK);
  EXPECT_EQ(champ->GroupeParent(), nullptr);
  // A column is no calculated field: refused, nothing changed.
  client::Field column = world.Field("ID");
  // The cast makes the compiler accept a column's object where a calculated field's is expected.
  // The callee therefore has to find out what the object really wraps and answer E_INVALIDARG.
  EXPECT_EQ(field.self()->lpVtbl->put_parentGroup(field.self(), reinterpret_cast<IFieldBI*>(column.self())),
            E_INVALIDARG);
}

TEST(FieldBIObject, TranslationsAndMasks) {
  ModelWorld world;
  TzrChampBI* champ = world.Bound("NOM");
  client::FieldBI field = world.FieldBI(champ);
  world.modele->ClearIsModified();
  // A translation is stored as a language=text line in the field's list. Adding one marks the
  // model, writing the same text again does not, and an unknown language reads as an empty text.
  field.put_Translation("en", "Name");
  EXPECT_TRUE(world.modele->IsModified());
  EXPECT_EQ(field.get_Translation("en"), "Name");
  EXPECT_EQ(field.get_Translation("de"), "");
  world.modele->ClearIsModified();
  field.put_Translation("en", "Name");  // the same text: nothing changes
  EXPECT_FALSE(world.modele->IsModified());
  field.put_Translation("en", "");  // an empty text removes the line
  EXPECT_EQ(champ->zrTraductionList().IndexOfName("en"), -1);

  // The mask list is global and not part of the model, so it has to be published before a number
  // format can be looked up in it. The formats used below are matched against the first text given
  // to the mask.
  TzrMasqueList masks;
  masks.Add(std::make_unique<TzrMasque>("0.000", "0,000"));
  PublierMasqueListGlobale(std::move(masks));
  const std::string before = field.get_NumberFormat();
  field.put_NumberFormat("#unknown#");  // no such mask: unchanged, no error
  EXPECT_EQ(field.get_NumberFormat(), before);
  field.put_NumberFormat("0.000");
  EXPECT_EQ(field.get_NumberFormat(), "0.000");
  ASSERT_NE(champ->zrMasque(), nullptr);
  // The field must hold its own mask and not a pointer into the shared list, so that replacing the
  // published list cannot pull the mask from under the field.
  EXPECT_NE(champ->zrMasque(), MasqueListGlobale()->GetByMasqueNatif("0.000"));  // a copy
  EXPECT_EQ(field.get_DisplayFormat(), champ->zrMasque()->GetMasqueAfficher());
}

// The answer depends on the kind of field: a plain field gives the one column it was built on, an
// aggregated one gives an empty list, and a consolidated one gives the columns in its own source
// list.
TEST(FieldBIObject, SourceFieldLists) {
  ModelWorld world;
  client::FieldBI plain = world.FieldBI(world.Bound("VILLE"));
  client::FieldList sources = plain.GetSourceFieldList();
  ASSERT_EQ(sources.get_Count(), 1);
  EXPECT_EQ(sources.get_ByIndex(0).get_name(), "VILLE");

  TzrChampBI* summed = world.Bound("ID");
  // The field is built over ID just as the plain one is over VILLE. The sum alone makes its list
  // of source fields empty.
  summed->SetAgregation(aSomme);
  EXPECT_EQ(world.FieldBI(summed).GetSourceFieldList().get_Count(), 0);

  auto* conso = new TzrChampConso(world.modele, &world.modele->zrChampBIList());
  world.modele->zrChampBIList().Add(conso);
  // ID is added twice and NOM once, so the engine list holds three entries while the library shows
  // two. The filtering is done in the list handed out; the engine accepts repeats.
  conso->zrChampSourceList().Add(world.Column("ID"));
  conso->zrChampSourceList().Add(world.Column("ID"));
  conso->zrChampSourceList().Add(world.Column("NOM"));
  client::FieldBI consolidated = world.FieldBI(conso);
  EXPECT_TRUE(consolidated.get_IsFieldConso());
  client::FieldList once = consolidated.GetSourceFieldList();
  EXPECT_EQ(once.get_Count(), 2);  // each source field once
  // The sources are columns owned by the table, and the field's list only refers to them. It lets
  // go of them before the world is taken down.
  conso->zrChampSourceList().Clear();
}

TEST(CollectionObjects, CalculatedFieldLookupsSkipGroupsAsAsked) {
  ModelWorld world;
  // The group and the calculated field share the name VILLE, and the group comes first in the
  // list. Without skipping, the lookup stops at the group; with skipping, it goes on to the field
  // behind it.
  auto* groupe = new TzrChampBI(world.modele, &world.modele->zrChampBIList(), "VILLE", nullptr);
  world.modele->zrChampBIList().Add(groupe);
  TzrChampBI* ville = world.Bound("VILLE");
  client::FieldBIList list =
      clientOf<client::FieldBIList>(Make<FieldBIList>(EngineHandle(&world.modele->zrChampBIList(), world.modele)));
  EXPECT_EQ(list.get_Count(), 2);
  EXPECT_TRUE(list.get_ByName("VILLE", false).get_IsGroup());
  EXPECT_FALSE(list.get_ByName("VILLE", true).get_IsGroup());
  EXPECT_FALSE(static_cast<bool>(list.get_ByName("ville", false)));
  // The lookup by SQL name takes no flag and gives the field, although a group comes before it in
  // the list.
  EXPECT_EQ(list.get_BySQLName(ville->GetNomSQL()).get_IsGroup(), false);
  std::string message;
  EXPECT_EQ(codeOf([&] { list.get_ByIndex(2); }, &message), E_UNEXPECTED);
  EXPECT_EQ(message, "Index de liste hors limites (2)");
}

// CLIENTS joined to a second table COMMANDES(ID, CLIENT_ID) of the same model.
struct JoinedWorld : ModelWorld {
  // The base constructor has already run, so the model and CLIENTS are ready to be joined.
  // COMMANDES and its column exist in the model alone: no such table is created in SQLite, so
  // these tests must not have the database run the model's SQL.
  JoinedWorld() {
    commandes = new TzrTable(modele, modele->zrTableList(), "COMMANDES");
    commandes->SetAlias("COMMANDES");
    modele->zrTableList()->Add(commandes);
    clientId = new TzrChamp(commandes, &commandes->zrChampList(), "CLIENT_ID", ftzrNumerique, 0);
    commandes->zrChampList().Add(clientId);
    jointure = new TzrJointure(modele, Column("ID"), clientId, nullptr, nullptr, tjSimple, oEgal, 0);
    // Unlike a table or a field, a join is not told its list by the constructor. It has to be set
    // separately, and the virtual link test sets a different one on an object of the same class.
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);
    modele->ClearIsModified();
  }
  client::Join Join() { return clientOf<client::Join>(Make<vantelo_classes::Join>(EngineHandle(jointure, jointure))); }
  TzrTable* commandes = nullptr;
  TzrChamp* clientId = nullptr;
  TzrJointure* jointure = nullptr;
};

// A join can compare in six ways, while the library's operator type has more values because
// filters use it too. The table checks what is stored and what is then read back, so a value that
// was replaced is also read as its replacement.
TEST(ModelObjectConversions, JoinOperatorsKnowSixComparisons) {
  struct Case {
    int written;
    TOperateurType stored;
    OperatorType read;
  };
  // The first six values survive the round trip. Being included, containing and not ending with
  // are real library values but no join comparison, so they become equality, as do -1 and 14. The
  // case before oIncluded stores oInferieurEgal, so a setter that skipped unknown values would be
  // caught there.
  const Case cases[] = {{oEqual, oEgal, oEqual},
                        {oNotEqual, oDifferent, oNotEqual},
                        {oSuperior, oSuperieur, oSuperior},
                        {oSuperiorOrEqual, oSuperieurEgal, oSuperiorOrEqual},
                        {oInferior, oInferieur, oInferior},
                        {oInferiorOrEqual, oInferieurEgal, oInferiorOrEqual},
                        {oIncluded, oEgal, oEqual},
                        {oContains, oEgal, oEqual},
                        {oNotEnds, oEgal, oEqual},
                        {-1, oEgal, oEqual},
                        {14, oEgal, oEqual}};
  JoinedWorld world;
  client::Join join = world.Join();
  for (const Case& item : cases) {
    join.put_joinOperator(static_cast<OperatorType>(item.written));
    EXPECT_EQ(world.jointure->Operateur(), item.stored) << item.written;
    EXPECT_EQ(join.get_joinOperator(), item.read) << item.written;
  }
  EXPECT_EQ(ConvertirOperateurTypeToOperatorType(static_cast<TOperateurType>(6)), oEqual);
  // The type of join falls back in the same way: 1 and 3 are known values, while 4 and -1 lie
  // outside the range and give the simple join.
  const std::pair<int, TJointureType> types[] = {{1, tjGauche}, {3, tjTotale}, {4, tjSimple}, {-1, tjSimple}};
  for (const auto& [written, stored] : types) {
    join.put_Type_(static_cast<JoinType>(written));
    EXPECT_EQ(world.jointure->TypeJointure(), stored) << written;
  }
}

TEST(JoinObject, FieldsTablesAndText) {
  JoinedWorld world;
  client::Join join = world.Join();
  EXPECT_EQ(join.get_Table1().get_name(), "CLIENTS");
  EXPECT_EQ(join.get_Table2().get_name(), "COMMANDES");
  EXPECT_EQ(join.get_Field2().get_name(), "CLIENT_ID");
  join.put_Color(0x00FF00);
  EXPECT_EQ(join.get_Color(), 0x00FF00);

  // A join starts with generated text. The replacement is written while the text is still dynamic
  // and is what reads back once the flag is off. Turning the flag on again gives the generated
  // text, so a caller's own text never changes what the join generates.
  EXPECT_TRUE(join.get_IsDynamicSQLText());
  const std::string generated = join.get_SQLText();
  EXPECT_EQ(generated, world.jointure->GenererTexte());
  join.put_SQLText("CLIENTS.ID = COMMANDES.CLIENT_ID + 0");
  join.put_IsDynamicSQLText(false);
  EXPECT_FALSE(join.get_IsDynamicSQLText());
  EXPECT_EQ(join.get_SQLText(), "CLIENTS.ID = COMMANDES.CLIENT_ID + 0");
  join.put_IsDynamicSQLText(true);
  EXPECT_EQ(join.get_SQLText(), generated);

  // A field of the model is on no table.
  TzrChampBI* bi = world.Bound("NOM");
  client::FieldBI field = world.FieldBI(bi);
  // A calculated field's object is accepted where a plain field is asked for, which is the reverse
  // of a column passed as a calculated field. The join then has a first field that is on no table,
  // so get_Table1 gives null.
  ASSERT_EQ(join.self()->lpVtbl->put_Field1(join.self(), reinterpret_cast<IField*>(field.self())), S_OK);
  EXPECT_EQ(world.jointure->zrChamp1(), bi);
  EXPECT_FALSE(static_cast<bool>(join.get_Table1()));
  // A join cannot do without its fields, so null is refused here, unlike for a parent group, and
  // the field set before stays in place.
  EXPECT_EQ(join.self()->lpVtbl->put_Field1(join.self(), nullptr), E_INVALIDARG);
  EXPECT_EQ(world.jointure->zrChamp1(), bi);

  client::JoinList joins =
      clientOf<client::JoinList>(Make<JoinList>(EngineHandle(world.modele->zrJointureList(), world.modele)));
  EXPECT_EQ(joins.get_Count(), 1);
  EXPECT_EQ(joins.get_ByIndex(0).get_Color(), 0x00FF00);
  // The deletion goes through the join's own object, yet the list object made earlier sees it,
  // since it reads the engine list at each call.
  join.Delete();
  EXPECT_EQ(joins.get_Count(), 0);
  EXPECT_EQ(codeOf([&] { join.get_Color(); }), RPC_E_DISCONNECTED);
}

TEST(VirtualLinkObject, LinksOfTheModel) {
  JoinedWorld world;
  // A virtual link is the same engine class as a join and differs by the list it is in. That list
  // is what Delete has to act on: were the link given the join list, deleting it would not empty
  // the list checked below.
  auto* lien = new TzrJointure(world.modele, world.Column("ID"), world.clientId, nullptr, nullptr, tjSimple, oEgal, 0);
  lien->SetList(world.modele->zrLienVirtuelList());
  world.modele->zrLienVirtuelList()->Add(lien);
  client::VirtualLinkList links = clientOf<client::VirtualLinkList>(
      Make<VirtualLinkList>(EngineHandle(world.modele->zrLienVirtuelList(), world.modele)));
  ASSERT_EQ(links.get_Count(), 1);
  client::VirtualLink link = links.get_ByIndex(0);
  EXPECT_EQ(link.get_Table1().get_name(), "CLIENTS");
  EXPECT_EQ(link.get_Field2().get_name(), "CLIENT_ID");
  EXPECT_EQ(codeOf([&] { links.get_ByIndex(1); }), E_UNEXPECTED);
  link.Delete();
  EXPECT_EQ(links.get_Count(), 0);
  EXPECT_EQ(world.modele->zrJointureList()->Count(), 1u);  // the join stays
}

// A sub-query refers to tables of the model and does not own them. That explains the rules checked
// here: one table may be listed twice, removing it takes out one entry at a time, and deleting the
// sub-query leaves the model's two tables alone.
TEST(QueryObject, TablesByReference) {
  JoinedWorld world;
  auto* requete = new TzrRequete(world.modele, world.modele->zrRequeteList(), "R1");
  world.modele->zrRequeteList()->Add(requete);
  client::QueryList queries =
      clientOf<client::QueryList>(Make<QueryList>(EngineHandle(world.modele->zrRequeteList(), world.modele)));
  EXPECT_EQ(queries.get_Count(), 1);
  // Sub-query names are matched with letter case, so "r1" does not find R1 and the lookup gives a
  // null object.
  EXPECT_FALSE(static_cast<bool>(queries.get_ByName("r1")));
  client::Query query = queries.get_ByName("R1");
  client::Table clients = world.Table();
  query.AddTable(clients);
  query.AddTable(clients);  // listed twice
  EXPECT_EQ(query.get_TableList().get_Count(), 2);
  // The table was listed twice and is still listed once afterwards: a removal takes one entry and
  // not the repeats.
  query.RemoveTable(clients);
  EXPECT_EQ(query.get_TableList().get_Count(), 1);
  client::Table commandes =
      clientOf<client::Table>(Make<vantelo_classes::Table>(EngineHandle(world.commandes, world.commandes)));
  query.RemoveTable(commandes);  // not in the sub-query: nothing changes
  EXPECT_EQ(query.get_TableList().get_ByIndex(0).get_name(), "CLIENTS");
  EXPECT_EQ(query.self()->lpVtbl->AddTable(query.self(), nullptr), E_INVALIDARG);
  world.modele->ClearIsModified();
  query.put_name("Ventes");
  EXPECT_EQ(requete->GetNom(), "Ventes");
  query.Delete();
  EXPECT_EQ(queries.get_Count(), 0);
  EXPECT_EQ(world.modele->zrTableList()->Count(), 2u);  // the tables stay the model's
  EXPECT_EQ(codeOf([&] { query.get_name(); }), RPC_E_DISCONNECTED);
}

// Makes a new object at each call and ties it to the model itself. Two calls for one model give
// two independent objects, which the move test uses to tell the object that made the call from
// another one.
client::Model modelOf(TzrModele* model) {
  return clientOf<client::Model>(Make<vantelo_classes::Model>(EngineHandle(model, model)));
}

// The fallback is not the same everywhere. A bad update frequency becomes none, a bad insertion
// mode becomes delete-then-insert, a bad destination becomes the warehouse and a bad filter
// operator becomes equality.
TEST(ModelObjectConversions, ModelSettingsAsTheLibraryNamesThem) {
  struct Frequency {
    int written;
    TFrequenceMAJType stored;
  };
  const Frequency frequencies[] = {{0, fAucune}, {1, fUnique}, {2, fQuotidienne}, {9, fAnnuelle},
                                   {10, fAucune}, {-1, fAucune}};
  for (const Frequency& item : frequencies) {
    EXPECT_EQ(ConvertirFrequencyTypeToFrequenceMAJType(static_cast<FrequencyType>(item.written)), item.stored)
        << item.written;
  }
  EXPECT_EQ(ConvertirFrequenceMAJTypeToFrequencyType(fManuelle), fNone);  // no library value writes it
  EXPECT_EQ(ConvertirFrequenceMAJTypeToFrequencyType(fSemestrielle), fBiAnnual);
  struct Insertion {
    int written;
    TModeInsertionType stored;
  };
  // The fallback here is iSuppInsertion, the engine mode of value 1, and not that of value 0. An
  // out-of-range number from a caller must not turn into a roll-up by accident.
  const Insertion insertions[] = {{0, iCumul},           {1, iSuppInsertion}, {2, iSupprLigneInsert},
                                  {3, iInsertUpdate},    {4, iSuppInsertion}, {-1, iSuppInsertion}};
  for (const Insertion& item : insertions) {
    EXPECT_EQ(ConvertirInsertionTypeToModeInsertionType(static_cast<InsertionType>(item.written)), item.stored)
        << item.written;
  }
  EXPECT_EQ(ConvertirModeInsertionTypeToInsertionType(iCumul), iRollUp);
  EXPECT_EQ(ConvertirModeInsertionTypeToInsertionType(iSuppInsertion), iDeleteInsert);
  EXPECT_EQ(ConvertirModeInsertionTypeToInsertionType(static_cast<TModeInsertionType>(7)), iDeleteInsert);
  EXPECT_EQ(ConvertirInsertionDestinationTypeToModeleDestinationType(static_cast<InsertionDestinationType>(7)), iDW);
  // Filters know the text comparisons that joins replace by equality: oNotEnds has its own engine
  // value here. The two conversions cannot stand in for one another.
  EXPECT_EQ(ConvertirOperatorTypeToFiltreOperateurType(oNotEnds), opNeFinitPasPar);
  EXPECT_EQ(ConvertirOperatorTypeToFiltreOperateurType(static_cast<OperatorType>(14)), opEgal);
}

TEST(ModelObject, PlainPropertiesReachTheEngineSetters) {
  ModelWorld world;
  client::Model model = modelOf(world.modele);
  TzrModele& engine = *world.modele;
  struct Case {
    const char* what;
    std::function<void()> write;
    std::function<bool()> stored;
  };
  // The cases run in order on one model, so a weekly frequency is stored before the out-of-range
  // 10 has to reset it. UpdateDate keeps day and fraction of 46000.25, whereas TimeOut keeps the
  // time of day alone: 1.5 days is stored as 0.5, which is noon.
  const Case cases[] = {
      {"Description", [&] { model.put_Description("Suivi des clients"); },
       [&] { return engine.Description() == "Suivi des clients" && model.get_Description() == "Suivi des clients"; }},
      {"IsLoading", [&] { model.put_IsLoading(true); }, [&] { return engine.IsChargement() && model.get_IsLoading(); }},
      {"IsCountLine", [&] { model.put_IsCountLine(true); }, [&] { return engine.IsCompterLigne(); }},
      {"UpdateFrequency", [&] { model.put_UpdateFrequency(fWeekly); },
       [&] { return engine.FrequenceMAJ() == fHebdomadaire && model.get_UpdateFrequency() == fWeekly; }},
      {"UpdateFrequency out of range", [&] { model.put_UpdateFrequency(static_cast<FrequencyType>(10)); },
       [&] { return engine.FrequenceMAJ() == fAucune; }},
      {"UpdateDate", [&] { model.put_UpdateDate(46000.25); }, [&] { return model.get_UpdateDate() == 46000.25; }},
      {"InsertionType 0", [&] { model.put_InsertionType(iRollUp); }, [&] { return engine.ModeInsertion() == iCumul; }},
      {"InsertionType 1", [&] { model.put_InsertionType(iDeleteInsert); },
       [&] { return engine.ModeInsertion() == iSuppInsertion && model.get_InsertionType() == iDeleteInsert; }},
      {"IsTimeOut", [&] { model.put_IsTimeOut(true); }, [&] { return engine.IsGererTimeOut(); }},
      {"TimeOut keeps the time of day", [&] { model.put_TimeOut(1.5); }, [&] { return engine.TimeOut() == 0.5; }},
      {"IsAutomaticSQLText", [&] { model.put_IsAutomaticSQLText(false); }, [&] { return !engine.IsTexteSQLAuto(); }},
      {"DeleteLinesIsAutomaticSQLText", [&] { model.put_DeleteLinesIsAutomaticSQLText(true); },
       [&] { return engine.IsTexteAutomatiqueDeleteInsert(); }},
      {"DeleteLinesSQLText", [&] { model.put_DeleteLinesSQLText("ID > 3"); },
       [&] { return engine.TexteDeleteInsert() == "ID > 3"; }},
      {"DeleteLinesOperator", [&] { model.put_DeleteLinesOperator(oContains); },
       [&] { return engine.OperateurDeleteInsert() == opContient && model.get_DeleteLinesOperator() == oContains; }},
      {"DeleteLinesValue2", [&] { model.put_DeleteLinesValue2("9"); }, [&] { return engine.ValeurDeleteInsert2() == "9"; }},
      {"DestinationPath", [&] { model.put_DestinationPath("/tmp/sortie.csv"); },
       [&] { return engine.CheminDestination() == "/tmp/sortie.csv"; }},
      {"IsCSVWithLabel", [&] { model.put_IsCSVWithLabel(true); }, [&] { return engine.IsCSVAvecLibelle(); }},
      {"IsIncludeSourceModel", [&] { model.put_IsIncludeSourceModel(true); }, [&] { return engine.IsInclureSourceETL(); }},
      {"InsertionDestination 7", [&] { model.put_InsertionDestination(static_cast<InsertionDestinationType>(7)); },
       [&] { return engine.DestinationType() == iDW; }},
      {"InsertionDestination CSV", [&] { model.put_InsertionDestination(idCSV); },
       [&] { return engine.DestinationType() == iCSV && model.get_InsertionDestination() == idCSV; }},
  };
  for (const Case& item : cases) {
    item.write();
    EXPECT_TRUE(item.stored()) << item.what;
  }
  EXPECT_EQ(model.get_name(), "Suivi");
  EXPECT_EQ(model.get_fullName(), world.modele->NomArbre());
  EXPECT_EQ(model.get_type(), mSimple);
  // A model of a source connection has no folder and reads as an empty text; folders belong to the
  // warehouse models.
  EXPECT_EQ(model.get_folder(), "");
  EXPECT_FALSE(model.get_IsConsoModel());
  EXPECT_FALSE(static_cast<bool>(model.get_AsExcelModel()));
  EXPECT_EQ(model.get_AsModel().get_name(), "Suivi");
  EXPECT_EQ(model.get_TableList().get_Count(), 1);
  EXPECT_EQ(model.get_DeleteLinesValue1().get_Count(), 0);
}

TEST(ModelObject, TranslationsAndFieldSettings) {
  ModelWorld world;
  client::Model model = modelOf(world.modele);
  world.modele->ClearIsModified();
  model.put_Translation("en", "Follow-up");
  EXPECT_TRUE(model.get_IsModified());
  world.modele->ClearIsModified();
  model.put_Translation("en", "Follow-up");  // unchanged: not marked
  EXPECT_FALSE(model.get_IsModified());
  EXPECT_EQ(model.get_Translation("en"), "Follow-up");
  // Language codes are matched with letter case, so "EN" does not find the line stored for "en"
  // and gives an empty text.
  EXPECT_EQ(model.get_Translation("EN"), "");

  // An empty client object stands for null, here meaning that the new field goes under no group.
  // The same form is used below to clear the field of the delete condition.
  client::FieldBI ville = model.AddFieldBI(world.Field("VILLE"), client::FieldBI());
  model.put_DeleteLinesField(ville);
  EXPECT_EQ(model.get_DeleteLinesField().get_name(), "VILLE");
  model.put_DeleteLinesField(client::FieldBI());
  EXPECT_FALSE(static_cast<bool>(model.get_DeleteLinesField()));
  model.put_KeyInsertUpdate(ville);
  EXPECT_EQ(world.modele->ChampInsertUpdate(), world.modele->zrChampBIList().GetItem(0));

  // The delete condition's values: a sorted list without repeats.
  client::TextList values = model.get_DeleteLinesValue1();
  values.Add("Paris");
  values.Add("Lyon");
  values.Add("Paris");
  // "Paris" is added twice and counted once, and "Lyon", added second, is read first. The list
  // object works on the engine's own values, so the last check finds the same two there.
  EXPECT_EQ(values.get_Count(), 2);
  EXPECT_EQ(values.get_ByIndex(0), "Lyon");
  EXPECT_EQ(world.modele->ValeurDeleteInsert().Count(), 2u);
}

// A join, link or field that pointed into another model would outlive what it refers to. Each
// creating member therefore checks where its arguments come from, refuses with E_INVALIDARG and
// names the model that was asked.
TEST(ModelObject, CreationMembersRefuseFieldsOfOtherModels) {
  ModelWorld world;
  auto* autre = new TzrModele(world.source, &world.source->zrModeleList(), "Autre");
  world.source->zrModeleList().Add(autre);
  client::Model other = modelOf(autre);
  client::Model model = modelOf(world.modele);
  client::Field id = world.Field("ID");
  client::Field nom = world.Field("NOM");
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  // In the last case the inner call succeeds first and adds a group to "Suivi"; the refusal comes
  // from the outer call on "Autre". That is why the empty counts below are checked on the second
  // model alone.
  const Case cases[] = {{"join", [&] { other.AddJoin(id, nom, jInner, oEqual); }},
                        {"virtual link", [&] { other.AddVirtualLink(id, nom); }},
                        {"field", [&] { other.AddFieldBI(id, client::FieldBI()); }},
                        {"group under another model's field",
                         [&] { other.AddGroupField("G", model.AddGroupField("Clients", client::FieldBI())); }}};
  for (const Case& item : cases) {
    std::string message;
    EXPECT_EQ(codeOf(item.call, &message), E_INVALIDARG) << item.what;
    EXPECT_NE(message.find("Autre"), std::string::npos) << message;
  }
  EXPECT_EQ(autre->zrJointureList()->Count(), 0u);
  EXPECT_EQ(autre->zrLienVirtuelList()->Count(), 0u);
  EXPECT_EQ(autre->zrChampBIList().Count(), 0u);
  // A null field is refused before anything is made.
  IModel* face = model.self();
  IJoin* join = nullptr;
  // Calls the slot directly to pass a null field. The result pointer starts null and must still be
  // null, so a caller never receives a half-made join.
  EXPECT_EQ(face->lpVtbl->AddJoin(face, nullptr, reinterpret_cast<IField*>(id.get()), jInner, oEqual, &join),
            E_INVALIDARG);
  EXPECT_EQ(join, nullptr);
}

// Builds a model through the library alone, then lets SQLite judge the generated SQL against a
// hand-written query, so the test does not depend on how the text is worded.
TEST(ModelObject, BuildsAModelWhoseSQLTheDatabaseRuns) {
  ModelWorld world;
  world.Sql("CREATE TABLE COMMANDES (ID INTEGER NOT NULL, CLIENT_ID INTEGER, MONTANT DOUBLE PRECISION)");
  // Order 4 belongs to client 9, who does not exist, so the inner join drops it. Clients 2 and 4
  // have no orders and drop out too. What remains is Dupont with 10.5 + 4.5 = 15 and Martin with
  // 7.
  world.Sql("INSERT INTO COMMANDES VALUES (1, 1, 10.5), (2, 1, 4.5), (3, 3, 7), (4, 9, 1)");
  client::Model model = modelOf(world.modele);
  // The numbers are easy to swap: the checks below show that the second is the left edge and the
  // third the height.
  client::Table commandes = model.AddTable("COMMANDES", "CMD", 10, 20, 150, 120);
  EXPECT_EQ(commandes.get_FieldList().get_Count(), 3);  // read from the database
  EXPECT_EQ(commandes.get_Left(), 20);
  EXPECT_EQ(commandes.get_Height(), 150);
  EXPECT_TRUE(model.get_IsModified());
  client::Join join =
      model.AddJoin(world.Field("ID"), commandes.get_FieldList().get_ByName("CLIENT_ID"), jInner, oEqual);
  EXPECT_EQ(join.get_Table2().get_alias(), "CMD");
  client::FieldBI group = model.AddGroupField("Clients", client::FieldBI());
  client::FieldBI nom = model.AddFieldBI(world.Field("NOM"), group);
  EXPECT_EQ(nom.get_parentGroup().get_name(), "Clients");
  // The field nom is passed where a group is expected. Since it is not a group itself, the new
  // field goes into the group nom belongs to, beside it and not under it.
  client::FieldBI montant = model.AddFieldBI(commandes.get_FieldList().get_ByName("MONTANT"), nom);
  EXPECT_EQ(montant.get_parentGroup().get_name(), "Clients");  // a field's own group
  montant.put_Aggregation(agSum);
  client::FieldBI large = model.AddTransformedField("CODE", fString, 300, "[NOM]", false);
  EXPECT_EQ(large.get_Size(), 300);  // the whole size is kept
  // Removed before the SQL text is read, so the generated query has the two columns that the
  // hand-written one also gives.
  large.Delete();

  const std::string sql = model.get_SQLText();
  // The database's answer to the generated text and to the same question asked by hand.
  auto rowsOf = [&](const std::string& statement) {
    std::multiset<std::string> rows;
    auto result = world.source->zrConnectionSource()->Session().Query(statement);
    while (result->Next()) rows.insert(std::string(result->GetText(0)) + "|" + std::to_string(result->GetDouble(1)));
    return rows;
  };
  EXPECT_EQ(rowsOf(sql), rowsOf("SELECT C.NOM, SUM(M.MONTANT) FROM CLIENTS C JOIN COMMANDES M ON C.ID = M.CLIENT_ID "
                                "GROUP BY C.NOM"))
      << sql;
  // Added after the SQL text was read, so neither the sub-query nor the virtual link plays a part
  // in the comparison above. The link is counted in its own list and the joins stay at one.
  client::Query query = model.AddQuery("Q");
  EXPECT_EQ(model.get_QueryList().get_ByName("Q").get_name(), "Q");
  query.AddTable(commandes);
  client::VirtualLink link = model.AddVirtualLink(world.Field("ID"), commandes.get_FieldList().get_ByName("ID"));
  EXPECT_EQ(model.get_VirtualLinkList().get_Count(), 1);
  EXPECT_EQ(model.get_JoinList().get_Count(), 1);
}

// A table the database does not have is still added, with no columns, and the call reports no
// error to the caller. The reason is found in the journal alone, so the test reads it there.
TEST(ModelObject, AddTableKeepsATableWhoseColumnsCannotBeReadAndJournalsWhy) {
  ModelWorld world;
  TempDir journal;
  // Sends the journal to a temporary folder for the single call that writes it. The variable
  // belongs to the whole process and is removed right after, so later tests are not affected.
  setenv("VANTELO_JOURNAL_DIR", journal.Path().c_str(), 1);
  client::Model model = modelOf(world.modele);
  client::Table absent = model.AddTable("ABSENTE", "A", 0, 0, 10, 10);
  unsetenv("VANTELO_JOURNAL_DIR");
  EXPECT_EQ(absent.get_FieldList().get_Count(), 0);
  EXPECT_EQ(world.modele->zrTableList()->Count(), 2u);
  std::string written;
  // Joins the contents of whatever files the folder holds, so the test does not depend on how the
  // journal names them.
  for (const auto& entry : std::filesystem::directory_iterator(journal.Path())) {
    std::ifstream file(entry.path());
    written += std::string(std::istreambuf_iterator<char>(file), {});
  }
  EXPECT_NE(written.find("ABSENTE"), std::string::npos) << written;
}

TEST(ModelObject, KindsFoldersAndWarehouseTables) {
  ModelWorld world;
  TzrConnexion* entrepot = world.projet.Ajouter("Entrepot", "SQLite");
  // The type follows the engine class and not the connection. A warehouse model counts as a simple
  // one that has a folder, while the text model reads as text although it sits in a database
  // connection here.
  auto* dw = new TzrModeleDW(entrepot, &entrepot->zrModeleList(), "Synthese");
  dw->SetNomDossierDW("Ventes");
  entrepot->zrModeleList().Add(dw);
  auto* conso = new TzrModeleConso(entrepot, &entrepot->zrModeleList(), "Cumul");
  conso->SetNomDossierDW("Finance");
  entrepot->zrModeleList().Add(conso);
  auto* texte = new TzrModeleTexte(world.source, &world.source->zrModeleList(), "Fichier");
  world.source->zrModeleList().Add(texte);
  struct Case {
    TzrModele* engine;
    ModelType type;
    const char* folder;
    bool conso;
  };
  const Case cases[] = {{world.modele, mSimple, "", false},
                        {dw, mSimple, "Ventes", false},
                        {conso, mConso, "Finance", true},
                        {texte, mText, "", false}};
  for (const Case& item : cases) {
    client::Model model = modelOf(item.engine);
    EXPECT_EQ(model.get_type(), item.type) << item.engine->GetNom();
    EXPECT_EQ(model.get_folder(), item.folder) << item.engine->GetNom();
    EXPECT_EQ(static_cast<bool>(model.get_AsConsoModel()), item.conso);
    EXPECT_FALSE(static_cast<bool>(model.get_AsExcelModel()));
  }
  // A warehouse table stands for a source model named by its tree name; an unknown name adds nothing.
  client::Model warehouse = modelOf(dw);
  // Cleared just before the failing call, so the check that follows shows that an unknown source
  // name leaves the model unmarked as well as unchanged.
  dw->ClearIsModified();
  EXPECT_FALSE(static_cast<bool>(warehouse.AddTable("Nulle/Part", "X", 0, 0, 0, 0)));
  EXPECT_FALSE(warehouse.get_IsModified());
  // The columns of a warehouse table come from the calculated fields of its source model. "Suivi"
  // gets its single one here, which is why the new table has one column and not the four of
  // CLIENTS.
  world.Bound("NOM");
  client::Table fed = warehouse.AddTable(world.modele->NomArbre(), "S", 0, 0, 0, 0);
  ASSERT_TRUE(static_cast<bool>(fed));
  EXPECT_EQ(fed.get_FieldList().get_Count(), 1);
  EXPECT_EQ(dynamic_cast<TzrTableDW*>(dw->zrTableList()->GetItem(0))->GetzrModeleSource(), world.modele);
  // Joins on a consolidation model and on the same model through Model.
  client::Model cumul = modelOf(conso);
  // One source model may feed two tables of a model under different aliases. The join made between
  // them goes through a plain Model object, which allows it on a consolidation model.
  client::Table t1 = cumul.AddTable(world.modele->NomArbre(), "S1", 0, 0, 0, 0);
  client::Table t2 = cumul.AddTable(world.modele->NomArbre(), "S2", 0, 0, 0, 0);
  cumul.AddJoin(t1.get_FieldList().get_ByIndex(0), t2.get_FieldList().get_ByIndex(0), jLeftOuter, oEqual);
  EXPECT_EQ(conso->zrJointureList()->Count(), 1u);
  EXPECT_EQ(conso->zrJointureList()->GetItem(0)->TypeJointure(), tjGauche);
}

// The list object follows the life of the model, not its own, so deleting the model disconnects
// both. The connection's list is then empty, as the model was its only one.
TEST(ModelObject, DeletedModelRefusesItsMembers) {
  ModelWorld world;
  client::Model model = modelOf(world.modele);
  client::TableList tables = model.get_TableList();
  model.Delete();
  EXPECT_EQ(codeOf([&] { model.get_name(); }), RPC_E_DISCONNECTED);
  EXPECT_EQ(codeOf([&] { tables.get_Count(); }), RPC_E_DISCONNECTED);
  EXPECT_EQ(world.source->zrModeleList().Count(), 0u);
}

// A model's file and an empty file standing for a model already in a folder.
void touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "";
}

client::Connection connectionOf(TzrConnexion* connexion) {
  return clientOf<client::Connection>(ConnectionObject(connexion));
}

TEST(ModelObject, DuplicateToRefusesTargetsByNatureAndNamesTheCopyAfterFreeFiles) {
  ModelWorld world;
  TzrConnexion* achats = world.projet.Ajouter("Achats", "SQLite");
  TzrConnexion* fichiers = world.projet.Ajouter("Fichiers", std::string(kCoucheFichier));
  TzrConnexion* entrepot = world.projet.Ajouter("Entrepot", "Firebird");
  world.projet.ConnDW = entrepot;
  // Starts from an unmarked model, so that the flag read after the copy tells about this call and
  // not about the setup.
  world.modele->SetIsModified(false);
  client::Model model = modelOf(world.modele);
  auto* excel = new TzrModeleExcel(fichiers, &fichiers->zrModeleList(), "Classeur");
  fichiers->zrModeleList().Add(excel);
  client::Model classeur = modelOf(excel);
  struct Refused {
    const char* what;
    std::function<client::Model()> call;
  };
  // These refusals give a null object and no error. What decides is the nature of both ends: a
  // database model goes neither to the warehouse nor to a file connection, and a workbook model
  // does not go to a database. The unchanged count below shows that nothing was left behind.
  const Refused refused[] = {
      {"to the warehouse", [&] { return model.DuplicateTo(connectionOf(entrepot), ""); }},
      {"to a file connection", [&] { return model.DuplicateTo(connectionOf(fichiers), ""); }},
      {"without a connection", [&] { return model.DuplicateTo(client::Connection(), ""); }},
      {"a spreadsheet model to a database", [&] { return classeur.DuplicateTo(connectionOf(achats), ""); }},
  };
  for (const Refused& item : refused) EXPECT_FALSE(static_cast<bool>(item.call())) << item.what;
  EXPECT_EQ(achats->zrModeleList().Count(), 0u);

  const std::filesystem::path folder = achats->CheminRepertoire();
  // The files alone take the names: the target's model list is empty. Suivi.mdl and Suivi2.mdl are
  // in the way, so the copy becomes Suivi3, the first number whose file is free.
  touch(folder / "Suivi.mdl");
  touch(folder / "Suivi2.mdl");
  client::Model copy = model.DuplicateTo(connectionOf(achats), "");
  ASSERT_TRUE(static_cast<bool>(copy));
  EXPECT_EQ(copy.get_name(), "Suivi3");
  EXPECT_TRUE(std::filesystem::exists(folder / "Suivi3.mdl"));
  EXPECT_FALSE(world.modele->IsModified());  // saved first
  EXPECT_EQ(copy.get_TableList().get_Count(), 1);
  // The copy brings its structure along: the one table with its four columns, not just the name.
  EXPECT_EQ(copy.get_TableList().get_ByIndex(0).get_FieldList().get_Count(), 4);
  EXPECT_EQ(achats->zrModeleList().Count(), 1u);
  EXPECT_EQ(model.get_name(), "Suivi");  // the original stays
}

// A move is a copy followed by the deletion of the first model, and deletion normally takes the
// warehouse tables fed by it. The test sets up exactly that link and checks that the table
// survives and follows the model.
TEST(ModelObject, MoveToRebindsTheObjectAndKeepsTheWarehouseTablesItFeeds) {
  ModelWorld world;
  TzrConnexion* achats = world.projet.Ajouter("Achats", "SQLite");
  TzrConnexion* entrepot = world.projet.Ajouter("Entrepot", "Firebird");
  world.projet.ConnDW = entrepot;
  world.Bound("NOM");
  world.modele->SetNom("ABCDEFGHIJKLMNOPQRST");
  // On deletion of a source model this hook removes the warehouse tables that depend on it. The
  // token is captured beside the raw pointer and asked first, so that the warehouse connection is
  // not used once it has gone.
  world.modele->OnBeforeSupprimer = [entrepot, alive = entrepot->AliveToken()](TzrModele* deleted) {
    if (alive->load()) SupprimerTableCorrespondante(*entrepot, deleted);
  };
  auto* synthese = new TzrModeleDW(entrepot, &entrepot->zrModeleList(), "Synthese");
  synthese->SetNomDossierDW("Ventes");
  entrepot->zrModeleList().Add(synthese);
  client::Model warehouse = modelOf(synthese);
  ASSERT_TRUE(static_cast<bool>(warehouse.AddTable(world.modele->NomArbre(), "S", 0, 0, 0, 0)));

  const std::filesystem::path folder = achats->CheminRepertoire();
  touch(folder / "ABCDEFGHIJKLMNOPQRST.mdl");
  // With 20 letters, the number takes the place of the 18th, R: the second try is
  // ABCDEFGHIJKLMNOPQ2ST, still 20 long. The plain name and the numbers 2 to 9 are taken, so 10 is
  // the first free one and gives 21 characters.
  for (int i = 2; i <= 9; ++i) touch(folder / ("ABCDEFGHIJKLMNOPQ" + std::to_string(i) + "ST.mdl"));
  client::Model model = modelOf(world.modele);
  client::Model other = modelOf(world.modele);
  // The path is noted before the move, as the model it comes from is gone afterwards. Saving next
  // makes sure that the file exists, so its absence later means that the move removed it.
  const std::string formerFile = world.modele->CheminModele();
  world.modele->Sauver();
  ASSERT_TRUE(model.MoveTo(connectionOf(achats), ""));
  // The same object now wraps the moved model; another object over the former one is cut off.
  EXPECT_EQ(model.get_name(), "ABCDEFGHIJKLMNOPQ10ST");
  EXPECT_EQ(model.get_fullName(), "Achats/ABCDEFGHIJKLMNOPQ10ST");
  EXPECT_EQ(codeOf([&] { other.get_name(); }), RPC_E_DISCONNECTED);
  EXPECT_TRUE(std::filesystem::exists(folder / "ABCDEFGHIJKLMNOPQ10ST.mdl"));
  EXPECT_FALSE(std::filesystem::exists(formerFile));
  EXPECT_EQ(world.source->zrModeleList().Count(), 0u);
  // The warehouse table fed by the model is kept and now refers to the moved model.
  ASSERT_EQ(synthese->zrTableList()->Count(), 1u);
  auto* fed = dynamic_cast<TzrTableDW*>(synthese->zrTableList()->GetItem(0));
  ASSERT_NE(fed, nullptr);
  EXPECT_EQ(fed->GetzrModeleSource(), achats->zrModeleList().GetItem(0));

  // A name of 18 characters takes the plain suffix; a folder that could leave the warehouse's is
  // refused with nothing copied.
  EXPECT_EQ(modelOf(synthese).get_name(), "Synthese");
  std::string message;
  // An unacceptable folder is an error with E_INVALIDARG, unlike an unsuitable connection, which
  // merely gives no copy. The message repeats the folder given and the warehouse still holds its
  // one model.
  EXPECT_EQ(codeOf([&] { warehouse.MoveTo(client::Connection(), "../dehors"); }, &message), E_INVALIDARG);
  EXPECT_NE(message.find("../dehors"), std::string::npos);
  EXPECT_EQ(entrepot->zrModeleList().Count(), 1u);
}

// Model names are found whatever the case of the letters A to Z, unlike field and table names.
// Accented letters are not folded, so "ÉTÉ" does not find "été" while "SUIVI" does find "Suivi".
TEST(ModelListObject, CountIndexAndNamesFoldingAToZOnly) {
  ModelWorld world;
  TzrConnexion* vide = world.projet.Ajouter("Vide", "SQLite");
  // A connection without models still gives a working list: its count is 0, a name lookup gives
  // null and index 0 is already out of range.
  client::ModelList empty =
      clientOf<client::ModelList>(Make<ModelList>(EngineHandle(&vide->zrModeleList(), vide)));
  EXPECT_EQ(empty.get_Count(), 0);
  EXPECT_FALSE(static_cast<bool>(empty.get_ByName("Suivi")));
  std::string message;
  EXPECT_EQ(codeOf([&] { empty.get_ByIndex(0); }, &message), E_UNEXPECTED);
  EXPECT_EQ(message, "Index de liste hors limites (0)");

  auto* ete = new TzrModele(world.source, &world.source->zrModeleList(), "été");
  world.source->zrModeleList().Add(ete);
  client::ModelList models =
      clientOf<client::ModelList>(Make<ModelList>(EngineHandle(&world.source->zrModeleList(), world.source)));
  EXPECT_EQ(models.get_Count(), 2);
  EXPECT_EQ(models.get_ByName("SUIVI").get_name(), "Suivi");
  EXPECT_FALSE(static_cast<bool>(models.get_ByName("ÉTÉ")));
  EXPECT_EQ(models.get_ByName("été").get_name(), "été");
  client::Model first = models.get_ByIndex(0);
  client::Model again = models.get_ByIndex(0);
  EXPECT_NE(first.get(), again.get());
  EXPECT_EQ(again.get_name(), "Suivi");
}

// Besides its list of sources, a consolidated field has one source column that its formula names.
// The test removes sources in three situations: one that is not the source column, the source
// column while another source remains, and the last source of all.
TEST(FieldConsoObject, SourceFieldsAndTheFormulaRewrite) {
  JoinedWorld world;
  auto* conso = new TzrChampConso(world.modele, &world.modele->zrChampBIList());
  world.modele->zrChampBIList().Add(conso);
  TzrChamp* nom = world.Column("NOM");
  client::FieldBI asBI = world.FieldBI(conso);
  client::FieldConso field = asBI.get_AsFieldConso();
  ASSERT_TRUE(static_cast<bool>(field));
  EXPECT_EQ(field.get_AsFieldConso().get(), field.get());  // the same object
  EXPECT_TRUE(field.get_IsFieldConso());

  client::Field nomObject = world.Field("NOM");
  client::Field clientIdObject = clientOf<client::Field>(
      Make<vantelo_classes::Field>(EngineHandle(world.clientId, world.clientId)));
  field.AddSourceField(nomObject);
  field.AddSourceField(nomObject);  // listed twice, shown once
  // The engine keeps both entries while the list handed out shows the column once, as in the test
  // of the source field lists.
  EXPECT_EQ(conso->zrChampSourceList().Count(), 2u);
  EXPECT_EQ(field.GetSourceFieldList().get_Count(), 1);
  field.RemoveSourceField(nomObject);
  field.AddSourceField(clientIdObject);
  // Choosing the source column also writes the formula, in which the table and the column stand in
  // parentheses inside one pair of brackets.
  conso->SetzrChampSource(nom);
  const std::string formula = conso->GetTexteFormule();
  EXPECT_EQ(formula, "[(CLIENTS).(NOM)]");

  world.modele->ClearIsModified();
  // Not the source column: source and formula stay, the model is marked.
  field.RemoveSourceField(clientIdObject);
  EXPECT_EQ(conso->zrChampSource(), nom);
  EXPECT_EQ(conso->GetTexteFormule(), formula);
  EXPECT_TRUE(world.modele->IsModified());
  // The removed field no longer counts the consolidated field among its destinations.
  EXPECT_FALSE(world.clientId->zrChampDestList()->Contient(conso));
  // The source column with another source: that one takes over and the formula names it.
  field.AddSourceField(clientIdObject);
  EXPECT_TRUE(world.clientId->zrChampDestList()->Contient(conso));
  field.RemoveSourceField(nomObject);
  EXPECT_EQ(conso->zrChampSource(), world.clientId);
  EXPECT_EQ(conso->GetTexteFormule(), "[(COMMANDES).(CLIENT_ID)]");
  EXPECT_FALSE(nom->zrChampDestList()->Contient(conso));
  // The only source: no source column left.
  field.RemoveSourceField(clientIdObject);
  EXPECT_EQ(conso->zrChampSource(), nullptr);
  EXPECT_EQ(field.self()->lpVtbl->AddSourceField(field.self(), nullptr), E_INVALIDARG);
  EXPECT_EQ(conso->zrChampSourceList().Count(), 0u);
}

// The three model kinds: a consolidation model of the warehouse fed by "Suivi", and a text and a
// workbook model of a file connection.
struct KindsWorld : ModelWorld {
  // Adds two connections beside the base's database: one set as the project's warehouse and one
  // for files. The base destructor resets the warehouse pointer before it empties the connections,
  // so nothing has to be undone here.
  KindsWorld() {
    entrepot = projet.Ajouter("Entrepot", "SQLite");
    projet.ConnDW = entrepot;
    fichiers = projet.Ajouter("Fichiers", std::string(kCoucheFichier));
    conso = new TzrModeleConso(entrepot, &entrepot->zrModeleList(), "Cumul");
    conso->SetNomDossierDW("Finance");
    entrepot->zrModeleList().Add(conso);
    texte = new TzrModeleTexte(fichiers, &fichiers->zrModeleList(), "Releves");
    fichiers->zrModeleList().Add(texte);
    // Only the path is set. No file is written until a test calls WriteCsv, which lets a test see
    // what happens while the file is missing.
    csv = fichiers->CheminRepertoire() + "/releves.csv";
    texte->SetCheminFichier(csv);
    excel = new TzrModeleExcel(fichiers, &fichiers->zrModeleList(), "Classeur");
    fichiers->zrModeleList().Add(excel);
    excel->SetCheminFichier("classeur.xlsx");
    // Gives "Suivi" one calculated field, so that a warehouse table fed by it has a column to use.
    Bound("NOM");
  }
  void WriteCsv(const std::string& contents) {
    // The folder may not exist yet, so it is made first. Each call replaces the whole file, which
    // is how a test makes a column appear or vanish.
    std::filesystem::create_directories(std::filesystem::path(csv).parent_path());
    std::ofstream(csv, std::ios::trunc) << contents;
  }
  TzrConnexion* entrepot = nullptr;
  TzrConnexion* fichiers = nullptr;
  TzrModeleConso* conso = nullptr;
  TzrModeleTexte* texte = nullptr;
  TzrModeleExcel* excel = nullptr;
  std::string csv;
};

// The text of one element of a model's document, as the file on disk holds it.
std::string storedSetting(const TzrModele& model, const char* element) {
  // Takes the first element of that name anywhere in the document. The model has to be saved
  // beforehand, as this reads the disk and not the object. A missing element gives an empty text,
  // so it fails the caller's comparison and does not crash.
  pugi::xml_document document;
  EXPECT_TRUE(document.load_file(model.CheminModele().c_str())) << model.CheminModele();
  return document.select_node((std::string("//") + element).c_str()).node().text().as_string();
}

// The three questions "is it", "give it as" and "what type" must agree for each kind. The cases
// hold the kind's object as a plain Model, so the members are asked through the shared part of the
// interface.
TEST(ModelKindObjects, KindsTypesAndFoldersByClass) {
  KindsWorld world;
  client::ConsoModel cumul = modelOf(world.conso).get_AsConsoModel();
  client::TextModel releves = modelOf(world.texte).get_AsTextModel();
  client::ExcelModel classeur = modelOf(world.excel).get_AsExcelModel();
  ASSERT_TRUE(cumul && releves && classeur);
  struct Case {
    const char* what;
    client::Model model;  // the object's IModel members
    ModelType type;
    const char* folder;
    bool excel, text, conso;
  };
  const Case cases[] = {
      {"consolidation", cumul, mConso, "Finance", false, false, true},
      {"text", releves, mText, "", false, true, false},
      {"workbook", classeur, mExcel, "", true, false, false},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(item.model.get_type(), item.type) << item.what;
    EXPECT_EQ(item.model.get_folder(), item.folder) << item.what;
    EXPECT_EQ(item.model.get_IsExcelModel(), item.excel) << item.what;
    EXPECT_EQ(item.model.get_IsTextModel(), item.text) << item.what;
    EXPECT_EQ(item.model.get_IsConsoModel(), item.conso) << item.what;
    EXPECT_EQ(static_cast<bool>(item.model.get_AsExcelModel()), item.excel) << item.what;
    EXPECT_EQ(static_cast<bool>(item.model.get_AsTextModel()), item.text) << item.what;
    EXPECT_EQ(static_cast<bool>(item.model.get_AsConsoModel()), item.conso) << item.what;
    // The model's own members through the kind's object.
    EXPECT_EQ(item.model.get_fullName(), item.model.get_AsModel().get_fullName()) << item.what;
  }
  // The kind's object hands itself out; a plain model object a new object at each read.
  EXPECT_EQ(classeur.get_AsExcelModel().get(), classeur.get());
  EXPECT_EQ(classeur.get_AsExcelModel().get(), classeur.get_AsExcelModel().get());
  EXPECT_EQ(releves.get_AsTextModel().get(), releves.get());
  EXPECT_EQ(cumul.get_AsConsoModel().get(), cumul.get());
  client::Model plain = modelOf(world.excel);
  EXPECT_NE(plain.get_AsExcelModel().get(), plain.get_AsExcelModel().get());
  // QueryInterface answers the kind's interface, not the plain model's.
  void* face = nullptr;
  EXPECT_EQ(classeur.get()->lpVtbl->QueryInterface(classeur.get(), &IID_IExcelModel, &face), S_OK);
  // Gives back the reference that the successful QueryInterface took. The refused one below takes
  // none, so it needs no such call.
  classeur.get()->lpVtbl->Release(classeur.get());
  EXPECT_EQ(classeur.get()->lpVtbl->QueryInterface(classeur.get(), &IID_ITextModel, &face), E_NOINTERFACE);
}

// Shows where a consolidation object departs from a plain model object over the same engine model:
// it adds no join, it makes consolidated fields and it keeps its copies in the warehouse.
TEST(ConsoModelObject, JoinsFieldsAndCopiesWithinTheWarehouse) {
  KindsWorld world;
  client::Model asModel = modelOf(world.conso);
  client::ConsoModel cumul = asModel.get_AsConsoModel();
  client::Table t1 = cumul.AddTable(world.modele->NomArbre(), "S1", 0, 0, 0, 0);
  client::Table t2 = cumul.AddTable(world.modele->NomArbre(), "S2", 0, 0, 0, 0);
  ASSERT_TRUE(t1 && t2);
  EXPECT_FALSE(static_cast<bool>(cumul.AddTable("Nulle/Part", "X", 0, 0, 0, 0)));
  // The consolidation object adds no join; a plain object over the same model does.
  EXPECT_FALSE(static_cast<bool>(
      cumul.AddJoin(t1.get_FieldList().get_ByIndex(0), t2.get_FieldList().get_ByIndex(0), jInner, oEqual)));
  EXPECT_EQ(world.conso->zrJointureList()->Count(), 0u);
  EXPECT_TRUE(static_cast<bool>(
      asModel.AddJoin(t1.get_FieldList().get_ByIndex(0), t2.get_FieldList().get_ByIndex(0), jInner, oEqual)));
  EXPECT_EQ(world.conso->zrJointureList()->Count(), 1u);
  // A field made from a column is a consolidated one, fed by that column.
  client::FieldBI field = cumul.AddFieldBI(t1.get_FieldList().get_ByIndex(0), client::FieldBI());
  client::FieldConso consolidated = field.get_AsFieldConso();
  ASSERT_TRUE(static_cast<bool>(consolidated));
  auto* engineField = dynamic_cast<TzrChampConso*>(world.conso->zrChampBIList().GetByNom("NOM", false, true));
  ASSERT_NE(engineField, nullptr);
  ASSERT_EQ(engineField->zrChampSourceList().Count(), 1u);
  EXPECT_EQ(engineField->zrChampSourceList().GetItem(0), world.conso->zrTableList()->GetItem(0)->zrChampList().GetItem(0));

  // Copies stay in the warehouse, whatever connection is given; a folder is required.
  EXPECT_FALSE(static_cast<bool>(cumul.DuplicateTo(connectionOf(world.source), "")));
  client::Model copy = cumul.DuplicateTo(connectionOf(world.source), "Archives");
  ASSERT_TRUE(static_cast<bool>(copy));
  EXPECT_EQ(copy.get_type(), mConso);
  EXPECT_EQ(copy.get_folder(), "Archives");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(world.entrepot->CheminRepertoire()) / "Archives" /
                                      "Cumul.mdl"));
  EXPECT_EQ(world.source->zrModeleList().Count(), 1u);
  EXPECT_EQ(world.entrepot->zrModeleList().Count(), 2u);
  EXPECT_EQ(copy.get_TableList().get_Count(), 2);
}

TEST(FileModelObjects, SettingsAsTheModelsDocumentStoresThem) {
  KindsWorld world;
  client::TextModel releves = modelOf(world.texte).get_AsTextModel();
  client::ExcelModel classeur = modelOf(world.excel).get_AsExcelModel();
  // A separator is one character: of ";," the first is kept. An empty text has no first character
  // and is refused, and the separator set before stays.
  releves.put_Separator(";,");
  EXPECT_EQ(releves.get_Separator(), ";");
  std::string message;
  EXPECT_EQ(codeOf([&] { releves.put_Separator(""); }, &message), E_INVALIDARG);
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(releves.get_Separator(), ";");
  releves.put_Separator("|");
  releves.put_FirstLine(3);
  releves.put_LabelLineNumber(2);
  // Writing true is accepted without an error, yet the setting reads false and the saved document
  // says "False" too.
  releves.put_IsAutomaticFieldUpdate(true);
  EXPECT_FALSE(releves.get_IsAutomaticFieldUpdate());
  // The path is already a full one, so both members give the same text. The workbook below has a
  // bare file name, and there the two differ.
  EXPECT_EQ(releves.get_SourceFile(), world.csv);
  EXPECT_EQ(releves.get_FullSourceFile(), world.csv);

  classeur.put_SheetName("Ventes 2024");
  classeur.put_IsChoiceByNumber(false);
  classeur.put_SheetNumber(4);
  // A bare file name sits beside the model's document.
  EXPECT_EQ(classeur.get_SourceFile(), "classeur.xlsx");
  EXPECT_EQ(classeur.get_FullSourceFile(),
            (std::filesystem::path(world.excel->CheminModele()).parent_path() / "classeur.xlsx").string());

  // Both models are saved first because storedSetting looks at the files. The checks thus cover
  // the way each value is written, such as "False" for a boolean.
  world.texte->Sauver();
  world.excel->Sauver();
  EXPECT_EQ(storedSetting(*world.texte, "Separateur"), "|");
  EXPECT_EQ(storedSetting(*world.texte, "PremLigneImport"), "3");
  EXPECT_EQ(storedSetting(*world.texte, "LigneLibelle"), "2");
  EXPECT_EQ(storedSetting(*world.texte, "IsMajAuto"), "False");
  EXPECT_EQ(storedSetting(*world.texte, "CheminFichier"), world.csv);
  EXPECT_EQ(storedSetting(*world.excel, "IsChoixFeuilleNumero"), "False");
  EXPECT_EQ(storedSetting(*world.excel, "NomFeuille"), "Ventes 2024");

  // Copies of file models go to file connections only; the folder plays no part.
  EXPECT_FALSE(static_cast<bool>(classeur.DuplicateTo(connectionOf(world.source), "X")));
  // The refusals are quiet: a null object for a copy and false for a move, whether the target is a
  // database connection or none at all.
  EXPECT_FALSE(static_cast<bool>(classeur.DuplicateTo(client::Connection(), "X")));
  EXPECT_FALSE(classeur.MoveTo(connectionOf(world.source), "X"));
  TzrConnexion* autres = world.projet.Ajouter("Autres", std::string(kCoucheFichier));
  client::Model copy = releves.DuplicateTo(connectionOf(autres), "ignore");
  ASSERT_TRUE(static_cast<bool>(copy));
  EXPECT_EQ(copy.get_type(), mText);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(autres->CheminRepertoire()) / "Releves.mdl"));
  // The setting made on the first model is found in the copy, so the copy takes the file settings
  // and not just the type.
  EXPECT_EQ(copy.get_AsTextModel().get_Separator(), "|");
}

// The first line of the file names the columns, and the table is brought in line with it at each
// CreateTable call. The steps build on each other: no file, a first file, one column more, one
// column less.
TEST(FileModelObjects, CreateTableFollowsTheFilesColumns) {
  KindsWorld world;
  client::TextModel releves = modelOf(world.texte).get_AsTextModel();
  std::string message;
  // Without the file the call fails, the message gives the path that was looked for, and no empty
  // table is left in the model.
  EXPECT_EQ(codeOf([&] { releves.CreateTable(); }, &message), E_UNEXPECTED);
  EXPECT_NE(message.find(world.csv), std::string::npos) << message;
  EXPECT_EQ(world.texte->zrTableList()->Count(), 0u);

  auto columnsOf = [](client::Table table) {
    std::vector<std::string> names;
    client::FieldList fields = table.get_FieldList();
    for (int32_t i = 0; i < fields.get_Count(); ++i) names.push_back(fields.get_ByIndex(i).get_name());
    return names;
  };
  world.WriteCsv("ID;NOM\n1;Dupont\n");
  client::Table table = releves.CreateTable();
  EXPECT_EQ(table.get_name(), "Releves");
  EXPECT_EQ(table.get_Left(), 20);
  EXPECT_EQ(columnsOf(table), (std::vector<std::string>{"ID", "NOM"}));
  // Puts a calculated field on NOM so that the last step has something to lose: when the column
  // goes from the file, the field built on it must go as well.
  releves.AddFieldBI(table.get_FieldList().get_ByName("NOM"), client::FieldBI());
  EXPECT_EQ(releves.get_FieldList().get_Count(), 1);

  // A column appears: it joins the table and the model is marked.
  world.texte->ClearIsModified();
  world.WriteCsv("ID;NOM;VILLE\n1;Dupont;Lyon\n");
  // A second call updates the table already there and makes no other, which the count of one
  // confirms. The columns keep the order of the file.
  EXPECT_EQ(columnsOf(releves.CreateTable()), (std::vector<std::string>{"ID", "NOM", "VILLE"}));
  EXPECT_TRUE(releves.get_IsModified());
  EXPECT_EQ(world.texte->zrTableList()->Count(), 1u);
  // A column disappears: it goes, with the calculated field built on it.
  world.texte->ClearIsModified();
  world.WriteCsv("ID;VILLE\n1;Lyon\n");
  EXPECT_EQ(columnsOf(releves.CreateTable()), (std::vector<std::string>{"ID", "VILLE"}));
  EXPECT_EQ(releves.get_FieldList().get_Count(), 0);
  EXPECT_TRUE(releves.get_IsModified());
}

// A formula that names a missing column is accepted when the field is added and refused when the
// SQL text is made. That holds for formulas the database computes; one computed afterwards is left
// out of the SQL and does no harm there.
TEST(FieldBIObject, FormulasNamingMissingColumnsAreRefusedWhenTheSQLIsMade) {
  ModelWorld world;
  client::Model model = modelOf(world.modele);
  model.AddFieldBI(world.Field("NOM"), client::FieldBI());
  // The text of the model with NOM alone serves as the yardstick: a field that takes no part in
  // the SQL must leave it exactly the same.
  const std::string sound = model.get_SQLText();
  struct Case {
    const char* formula;
    bool byDatabase;
    const char* named;  // what the refusal names; null when the SQL text is made without the field
  };
  const Case cases[] = {{"[(CLIENTS).(ABSENT)] * 2", true, "[(CLIENTS).(ABSENT)]"},
                        {"[NULLE_PART]", true, "NULLE_PART"},
                        // Computed after the query by the formula language: not part of the SQL.
                        {"[NULLE_PART]", false, nullptr}};
  for (const Case& item : cases) {
    SCOPED_TRACE(item.formula);
    // The field is added as asked: formulas are checked where they are used.
    client::FieldBI field = model.AddTransformedField("X", fNumeric, 0, item.formula, item.byDatabase);
    ASSERT_TRUE(static_cast<bool>(field));
    std::string message;
    std::string sql;
    // The result code is S_OK when the lambda ends normally. On a refusal the assignment does not
    // take place, so sql stays empty and is compared in the other branch alone.
    const HRESULT code = codeOf([&] { sql = model.get_SQLText(); }, &message);
    if (item.named != nullptr) {
      EXPECT_EQ(code, E_UNEXPECTED);
      EXPECT_NE(message.find(item.named), std::string::npos) << message;
      // The refusal also says which model is concerned, by connection and name, since a caller may
      // be working with several.
      EXPECT_NE(message.find("Ventes/Suivi"), std::string::npos) << message;
    } else {
      EXPECT_EQ(code, S_OK);
      EXPECT_EQ(sql, sound);
    }
    // Takes the field out again so the next case starts from the same model. The check after the
    // loop shows that the model gives its first SQL text once the refused fields are gone.
    field.Delete();
  }
  EXPECT_EQ(model.get_SQLText(), sound);
}

TEST(ModelObjectsLateBinding, MembersByNameThroughTheSameThunks) {
  ModelWorld world;
  client::Field nom = world.Field("NOM");
  IDispatch* dispatch = nom.get();
  // Written in capitals although the member is declared as name: lookups by name do not mind
  // letter case here, unlike the lookups of fields in their lists.
  OLECHAR* names[] = {const_cast<OLECHAR*>(u"NAME")};
  DISPID id = 0;
  ASSERT_EQ(dispatch->lpVtbl->GetIDsOfNames(dispatch, nullptr, names, 1, 0, &id), S_OK);
  test::Var result;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, id, nullptr, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
            S_OK);
  ASSERT_EQ(result.v.vt, VT_BSTR);
  EXPECT_EQ(test::textOf(result.v.bstrVal), u"NOM");
  // A property put by name, then the table's list by name.
  test::Var value;
  value.v.vt = VT_I4;
  // The value 2 is the library's numeric type. An enumeration arrives from a late-bound caller as
  // a plain integer and goes through the same conversion as a call from the client class.
  value.v.lVal = 2;
  // The value of a property put is a named argument with this id; hence the one argument and one
  // name in the parameters below.
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS one{&value.v, &put, 1, 1};
  OLECHAR* typeName[] = {const_cast<OLECHAR*>(u"FieldType")};
  ASSERT_EQ(dispatch->lpVtbl->GetIDsOfNames(dispatch, nullptr, typeName, 1, 0, &id), S_OK);
  ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, id, nullptr, 0, DISPATCH_PROPERTYPUT, &one, nullptr, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(world.Column("NOM")->TypeChamp(), ftzrNumerique);
}

// A workbook object has its own members and those of the model behind one dispatch interface.
// Callers by name cannot tell them apart, so both groups are read through the same pointer.
TEST(ModelObjectsLateBinding, ModelKindsAnswerTheirOwnAndTheModelsMembersByName) {
  KindsWorld world;
  client::ExcelModel classeur = modelOf(world.excel).get_AsExcelModel();
  IDispatch* dispatch = classeur.get();
  auto idOf = [&](const char16_t* name) {
    OLECHAR* names[] = {const_cast<OLECHAR*>(name)};
    DISPID id = 0;
    EXPECT_EQ(dispatch->lpVtbl->GetIDsOfNames(dispatch, nullptr, names, 1, 0, &id), S_OK);
    return id;
  };
  // An own member written by name, then read back through the engine and by name.
  test::Var value;
  value.v.vt = VT_BSTR;
  value.v.bstrVal = VtaSysAllocString(u"Ventes");
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS one{&value.v, &put, 1, 1};
  ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, idOf(u"sheetname"), nullptr, 0, DISPATCH_PROPERTYPUT, &one, nullptr,
                                     nullptr, nullptr),
            S_OK);
  EXPECT_EQ(world.excel->NomFeuille(), "Ventes");
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  struct Read {
    const char16_t* name;
    std::u16string expected;
  };
  // The first name is the workbook's own member and reads back what was just written. The other
  // two come from the model, and the full name joins the connection and the model with a slash.
  const Read reads[] = {{u"SheetName", u"Ventes"}, {u"NAME", u"Classeur"}, {u"fullName", u"Fichiers/Classeur"}};
  for (const Read& read : reads) {
    test::Var result;
    ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, idOf(read.name), nullptr, 0, DISPATCH_PROPERTYGET, &none, &result.v,
                                       nullptr, nullptr),
              S_OK);
    ASSERT_EQ(result.v.vt, VT_BSTR);
    EXPECT_EQ(test::textOf(result.v.bstrVal), read.expected);
  }
  // The model's type through the kind's object: an enumeration as a 4-byte integer.
  test::Var type;
  ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, idOf(u"TYPE"), nullptr, 0, DISPATCH_PROPERTYGET, &none, &type.v,
                                     nullptr, nullptr),
            S_OK);
  EXPECT_EQ(type.v.lVal, mExcel);
}

}  // namespace
}  // namespace vantelo::automation::vantelo_classes
