// The filter objects over the trees of a model, a user and a report: separators between the
// children, conditions and groups added by the tree's owner, the choice and operator conversions,
// compared fields cleared with the choice, the interfaces each class answers, a condition's SQL
// against the database's own answer, and the root group that stays.

#include "automation/classes/FilterClasses.h"
#include "automation/classes/ModelClasses.h"
#include "automation/classes/UserClasses.h"
#include "automation/tests/ClientObjects.h"
#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "core/ProduitType.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/objects/Champ.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vantelo::automation::vantelo_classes {
namespace {

namespace client = ::VanteloClient;

// A Data project with a model over CLIENTS(ID, NOM, VILLE) of a SQLite database, a user and a
// report on the model.
class FilterObjects : public testing::ProjetFixture {
 protected:
  // The order counts: the table must exist before LireStructureTable reads its columns, and those
  // columns must hang on the table before a test asks Column() for one. The raw pointers kept here
  // belong to the project's tree, apart from the report, which has no owner.
  void SetUp() override {
    ProjetFixture::SetUp();
    InstallerServicesModele();
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
    auto* admin = new TzrUtilisateur(projet.get(), projet->zrUtilisateurList(), nullptr, "Admin", false, "", "");
    projet->zrUtilisateurList()->Add(admin);
    projet->SetzrUtilisateur(admin);
    source = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Base", "SQLite", "");
    projet->zrConnSourceList().Add(source);
    const std::string base = (dossiers.Path() / "ventes.db").string();
    {
      // A first session on the path, dropped at the end of the statement; the tests then work on
      // the same file through the connection of the source.
      backends::ConnectionSpec settings;
      settings.engine = backends::Engine::SQLite;
      settings.database = base;
      backends::OpenSession(settings);
    }
    source->SetParametreCommaText(StringList({"Database=" + base}).CommaText());
    Sql("CREATE TABLE CLIENTS (ID INTEGER NOT NULL, NOM VARCHAR(40), VILLE VARCHAR(30))");
    // Lyon stands twice so that counts tell conditions apart: of the four rows, three are in Lyon
    // or Nice and one is in neither.
    Sql("INSERT INTO CLIENTS VALUES (1, 'Dupont', 'Lyon'), (2, 'Durand', 'Paris'), (3, 'Martin', 'Lyon'), "
        "(4, 'Petit', 'Nice')");
    modele = new TzrModele(source, &source->zrModeleList(), "Suivi");
    source->zrModeleList().Add(modele);
    clients = new TzrTable(modele, modele->zrTableList(), "CLIENTS");
    modele->zrTableList()->Add(clients);
    clients->SetAlias("CLIENTS");
    // The fields come from the database's own description of the table, so their names and types
    // match what the generated SQL will meet.
    for (const TColonneSource& colonne : LireStructureTable(*source, "CLIENTS")) {
      clients->zrChampList().Add(
          new TzrChamp(clients, &clients->zrChampList(), colonne.Nom, colonne.TypeChamp, colonne.Taille));
    }
    utilisateur = new TzrUtilisateur(projet.get(), projet->zrUtilisateurList(), nullptr, "Marie", false, "", "");
    projet->zrUtilisateurList()->Add(utilisateur);
    // A report of no project: the Data project would ask for the model in a folder of the user.
    report = new TzrReport(nullptr);
    report->SetzrModele(modele);
    // Building the model may have marked it modified. Each test starts from a clear flag, so that
    // a later IsModified() can only come from a change made through the filter objects.
    modele->ClearIsModified();
  }
  // The report was made without an owner, so it is freed by hand, and before the project, since it
  // points to a model the project's tree holds.
  void TearDown() override {
    report->Liberer();
    projet.reset();
    ProjetFixture::TearDown();
  }
  void Sql(const std::string& statement) { source->zrConnectionSource()->Session().Execute(statement); }
  // The condition is pasted into the statement as it stands. An aggregate gives one row even when
  // no line matches, so Next() is called once without a test; "VILLE = 'Lyon'" gives 2.
  long long Count(const std::string& where) {
    auto rows = source->zrConnectionSource()->Session().Query("SELECT count(*) FROM CLIENTS WHERE " + where);
    rows->Next();
    return rows->GetInteger(0);
  }
  TzrChamp* Column(const std::string& name) {
    return dynamic_cast<TzrChamp*>(clients->zrChampList().GetByNom(name, false, true));
  }
  // Each call makes a new wrapper over the same column. Tests therefore compare engine pointers,
  // through Column(), and not client objects.
  client::Field Field(const std::string& name) {
    TzrChamp* champ = Column(name);
    return clientOf<client::Field>(Make<vantelo_classes::Field>(EngineHandle(champ, champ)));
  }
  // A new wrapper at each call over the one root group of the model: calling it again gives the
  // same tree, not an empty one.
  client::FilterGroup Where() { return clientOf<client::FilterGroup>(FilterGroupObject(modele->zrFiltreWhere())); }
  // Unlike the two others, this group is reached through a property of the user object, so that
  // the property is tried as well.
  client::FilterGroup UserWhere() {
    return clientOf<client::User>(UserObject(utilisateur)).get_FilterGroupWhere();
  }
  client::FilterGroup ReportWhere() {
    return clientOf<client::FilterGroup>(FilterGroupObject(report->zrFiltreWhere()));
  }

  std::unique_ptr<TzrProjetData> projet;
  TzrConnexion* source = nullptr;
  TzrModele* modele = nullptr;
  TzrTable* clients = nullptr;
  TzrUtilisateur* utilisateur = nullptr;
  TzrReport* report = nullptr;
};

// Children and separators share one list: the child of rank k sits at index 2k, and n children
// make 2n - 1 entries. One condition gives 1 entry, two give 3.
TEST_F(FilterObjects, ChildrenSitAtEvenPlacesWithSeparatorsBetween) {
  client::FilterGroup root = Where();
  client::Filter a = root.AddFilter();
  EXPECT_EQ(root.get_FilterList().get_Count(), 1);
  client::Filter b = root.AddFilter();
  client::FilterList list = root.get_FilterList();
  ASSERT_EQ(list.get_Count(), 3);
  // The separator is a real entry that a client meets when walking the list. It says no to each
  // kind, and its conversions give empty objects instead of failing, so a loop can test and skip
  // it.
  client::FilterGeneral separator = list.get_ByIndex(1);
  EXPECT_FALSE(separator.get_IsGroup());
  EXPECT_FALSE(separator.get_IsFilter());
  EXPECT_FALSE(separator.get_IsFilterReport());
  EXPECT_FALSE(static_cast<bool>(separator.get_AsFilter()));
  EXPECT_FALSE(static_cast<bool>(separator.get_AsGroup()));
  EXPECT_FALSE(static_cast<bool>(separator.get_AsFilterReport()));
  // The engine list has the same numbering as the client's, separators included: the second
  // condition is at 2, not at 1.
  auto* filtreA = modele->zrFiltreWhere()->zrFiltreList()->GetItem(0);
  auto* filtreB = modele->zrFiltreWhere()->zrFiltreList()->GetItem(2);
  // One write through the added object must show in the engine node and in a list entry fetched
  // separately, and must leave the other condition alone.
  a.put_IsNot(true);
  EXPECT_TRUE(filtreA->IsNot());
  EXPECT_TRUE(list.get_ByIndex(0).get_IsNot());
  EXPECT_TRUE(list.get_ByIndex(2).get_IsFilter());
  EXPECT_FALSE(filtreB->IsNot());
  EXPECT_TRUE(modele->IsModified());
  // The two nearest indexes outside a list of three. The message carries the refused index as the
  // client gave it.
  for (int index : {-1, 3}) {
    std::string message;
    EXPECT_EQ(codeOf([&] { list.get_ByIndex(index); }, &message), E_UNEXPECTED);
    EXPECT_EQ(message, "Index de liste hors limites (" + std::to_string(index) + ")");
  }
}

TEST_F(FilterObjects, DeletingTheLastChildLeavesItsSeparatorUntilTheNextRefresh) {
  client::FilterGroup root = Where();
  root.AddFilter();
  client::Filter added = root.AddFilter();
  EXPECT_EQ(root.get_FilterList().get_Count(), 3);
  // Deletion takes out the node alone: condition, separator, condition becomes condition,
  // separator, so the count goes from 3 to 2 and not to 1.
  added.Delete();
  EXPECT_EQ(root.get_FilterList().get_Count(), 2);
  // The client still holds its object after the node is gone; a call on it must answer with a
  // result, not touch freed memory.
  EXPECT_EQ(codeOf([&] { added.get_IsNot(); }), RPC_E_DISCONNECTED);
  // Adding puts the list in order again. Had the leftover separator stayed beside a new one, the
  // count would be 4 instead of 3.
  root.AddGroup();
  EXPECT_EQ(root.get_FilterList().get_Count(), 3);
}

TEST_F(FilterObjects, GroupsAreNamedAcrossTheTreeAndTheRootStays) {
  client::FilterGroup root = Where();
  client::FilterGroup first = root.AddGroup();
  client::FilterGroup nested = first.AddGroup();
  // The number runs over the whole tree and does not start again in each group: the nested group
  // is the first child of its own list, yet it is N1 because N0 is taken above it.
  auto* groupes = modele->zrFiltreWhere()->zrFiltreList();
  EXPECT_EQ(groupes->GetItem(0)->GetNom(), "GroupeN0");
  EXPECT_EQ(dynamic_cast<TzrFiltreGroupe*>(groupes->GetItem(0))->zrFiltreList()->GetItem(0)->GetNom(), "GroupeN1");
  EXPECT_TRUE(first.get_IsGroup());
  EXPECT_FALSE(first.get_IsFilter());
  // The group's operator: the two values, anything else ignored.
  nested.put_LogicalOperator(loOr);
  EXPECT_EQ(nested.get_LogicalOperator(), loOr);
  // Or is set beforehand so that an ignored value can be told from one that falls back to And.
  nested.put_LogicalOperator(static_cast<LogicalOperatorType>(2));
  EXPECT_EQ(nested.get_LogicalOperator(), loOr);
  nested.put_LogicalOperator(loAnd);
  EXPECT_EQ(nested.get_LogicalOperator(), loAnd);
  // The owner holds its root group: deleting it is refused, the tree stays whole.
  std::string message;
  // The refusal is checked on both sides: the failure names the root, and the group added before
  // is still in the list.
  EXPECT_EQ(codeOf([&] { root.Delete(); }, &message), E_INVALIDARG);
  EXPECT_NE(message.find("Racine"), std::string::npos) << message;
  EXPECT_EQ(root.get_FilterList().get_Count(), 1);
  // A group takes its content with it. It was the only child of the root, so no separator is left
  // and the list is empty.
  first.Delete();
  EXPECT_EQ(groupes->Count(), 0u);
}

// The client makes the same calls in the three trees; only the owner of the root decides which
// engine classes are created. The loop checks that through the client's flags first, then on the
// engine nodes.
TEST_F(FilterObjects, ConditionsAreMadeByTheOwnerOfTheTree) {
  struct Case {
    const char* owner;
    std::function<client::FilterGroup()> root;
    bool isReport;
  };
  // The roots are given as functions, so each is fetched when its turn comes in the loop.
  const Case cases[] = {{"model", [&] { return Where(); }, false},
                        {"user", [&] { return UserWhere(); }, false},
                        {"report", [&] { return ReportWhere(); }, true}};
  for (const Case& item : cases) {
    client::FilterGroup root = item.root();
    client::Filter condition = root.AddFilter();
    EXPECT_EQ(condition.get_IsFilterReport(), item.isReport) << item.owner;
    EXPECT_EQ(static_cast<bool>(condition.get_AsFilterReport()), item.isReport) << item.owner;
    client::FilterGroup group = root.AddGroup();
    // Condition at 0, separator at 1, group at 2: the indexes used below to read the engine nodes.
    EXPECT_EQ(root.get_FilterList().get_Count(), 3) << item.owner;
    // Read back from the engine tree, by class.
    TzrFiltreGeneral* engineCondition = nullptr;
    TzrFiltreGeneral* engineGroup = nullptr;
    if (std::string(item.owner) == "model") {
      engineCondition = modele->zrFiltreWhere()->zrFiltreList()->GetItem(0);
      engineGroup = modele->zrFiltreWhere()->zrFiltreList()->GetItem(2);
      // typeid asks for the exact class; a dynamic_cast would also accept a class derived from it
      // and hide a wrong choice.
      EXPECT_EQ(typeid(*engineCondition), typeid(TzrFiltre));
    } else if (std::string(item.owner) == "user") {
      engineCondition = utilisateur->zrFiltreWhere()->zrFiltreList()->GetItem(0);
      engineGroup = utilisateur->zrFiltreWhere()->zrFiltreList()->GetItem(2);
      EXPECT_EQ(typeid(*engineCondition), typeid(TzrFiltreUtilisateur));
    } else {
      engineCondition = report->zrFiltreWhere()->zrFiltreList()->GetItem(0);
      engineGroup = report->zrFiltreWhere()->zrFiltreList()->GetItem(2);
      EXPECT_EQ(typeid(*engineCondition), typeid(TzrFiltreReport));
    }
    // Groups follow the owner too: the report's tree makes groups of its own class, and the two
    // other trees must not.
    EXPECT_EQ(dynamic_cast<TzrFiltreReportGroupe*>(engineGroup) != nullptr, item.isReport) << item.owner;
  }
}

TEST_F(FilterObjects, EachClassAnswersOnlyItsOwnInterfaces) {
  client::FilterGroup root = Where();
  client::Filter condition = root.AddFilter();
  client::Filter reportCondition = ReportWhere().AddFilter();
  client::FilterReport asReport = reportCondition.get_AsFilterReport();
  client::FilterGeneral first = root.get_FilterList().get_ByIndex(0);
  struct Case {
    const char* what;
    IDispatch* object;
    const IID* iid;
    HRESULT expected;
  };
  // The general interface is no common base here: groups and conditions refuse it, and only the
  // entries handed out by a list answer it. A report condition does answer the plain condition's
  // interface, but not the reverse.
  const Case cases[] = {{"group as node", root.get(), &IID_IFilterGeneral, E_NOINTERFACE},
                        {"group as group", root.get(), &IID_IFilterGroup, S_OK},
                        {"condition as node", condition.get(), &IID_IFilterGeneral, E_NOINTERFACE},
                        {"condition as report condition", condition.get(), &IID_IFilterReport, E_NOINTERFACE},
                        {"report condition as condition", asReport.get(), &IID_IFilter, S_OK},
                        {"report condition as node", asReport.get(), &IID_IFilterGeneral, E_NOINTERFACE},
                        {"node as node", first.get(), &IID_IFilterGeneral, S_OK}};
  for (const Case& item : cases) {
    void* answered = nullptr;
    // The slot is called directly, because the result code itself is what is compared.
    EXPECT_EQ(item.object->lpVtbl->QueryInterface(item.object, item.iid, &answered), item.expected) << item.what;
    // A successful answer carries a reference the caller must give back; a refused one leaves null
    // and nothing to release.
    if (answered != nullptr) static_cast<IUnknown*>(answered)->lpVtbl->Release(static_cast<IUnknown*>(answered));
  }
  // The conversions between the kinds.
  EXPECT_EQ(condition.get_AsFilter().get(), condition.get());
  EXPECT_EQ(root.get_AsGroup().get(), root.get());
  EXPECT_EQ(asReport.get_AsFilterReport().get(), asReport.get());
  EXPECT_NE(asReport.get_AsFilter().get(), asReport.get());
  EXPECT_FALSE(static_cast<bool>(condition.get_AsGroup()));
  EXPECT_FALSE(static_cast<bool>(root.get_AsFilter()));
  client::FilterGeneral node = root.get_FilterList().get_ByIndex(0);
  EXPECT_TRUE(node.get_IsFilter());
  EXPECT_TRUE(static_cast<bool>(node.get_AsFilter()));
  EXPECT_FALSE(static_cast<bool>(node.get_AsGroup()));
}

TEST_F(FilterObjects, ChoicesSwapListAndAreaAndClearTheComparedFields) {
  client::Filter condition = Where().AddFilter();
  auto* filtre = dynamic_cast<TzrFiltre*>(modele->zrFiltreWhere()->zrFiltreList()->GetItem(0));
  struct Case {
    int written;
    TChoixType engine;
    FilterType read;
  };
  // The written numbers 0 to 5 each have a choice of their own. -1 comes just after 5, so finding
  // cValeur there shows a real fallback and not a write that was ignored.
  const Case cases[] = {{0, cValeur, fValue}, {1, cListe, fList},      {2, cZone, fArea},  {3, cInvite, fPrompt},
                        {4, cChamp, fField},  {5, cAttribut, fAttribute}, {-1, cValeur, fValue}, {6, cValeur, fValue}};
  for (const Case& item : cases) {
    condition.put_type(static_cast<FilterType>(item.written));
    EXPECT_EQ(filtre->Choix(), item.engine) << item.written;
    EXPECT_EQ(condition.get_type(), item.read) << item.written;
  }
  // Reading has a default of its own, tried on the conversion directly since put_type turns
  // numbers out of range into cValeur before they are stored.
  EXPECT_EQ(ConvertirChoixTypeToFilterType(static_cast<TChoixType>(9)), fValue);

  // The choice is written before the fields because changing it clears them; in the other order
  // the targets would be lost.
  condition.put_type(fField);
  condition.put_TargetField1(Field("NOM"));
  condition.put_TargetField2(Field("VILLE"));
  condition.put_type(fField);  // the same choice changes nothing
  EXPECT_EQ(filtre->zrChampDest1, Column("NOM"));
  EXPECT_EQ(condition.get_TargetField2().get_name(), "VILLE");
  // An empty object is accepted here and removes the compared field, whereas put_Field refuses one
  // with E_INVALIDARG.
  condition.put_TargetField2(client::Field());
  EXPECT_EQ(filtre->zrChampDest2, nullptr);
  // Going from field to value is a real change: the first target, still set until now, goes to
  // null.
  condition.put_type(fValue);
  EXPECT_EQ(filtre->zrChampDest1, nullptr);
  EXPECT_FALSE(static_cast<bool>(condition.get_TargetField1()));
}

TEST_F(FilterObjects, OperatorsValueForValueAndOutOfRangeIsEquality) {
  client::Filter condition = Where().AddFilter();
  auto* filtre = dynamic_cast<TzrFiltre*>(modele->zrFiltreWhere()->zrFiltreList()->GetItem(0));
  // Client and engine operators share their numbers from 0 to 13, so a plain comparison of
  // integers checks the whole range.
  for (int value = 0; value <= 13; ++value) {
    condition.put_FilterOperator(static_cast<OperatorType>(value));
    EXPECT_EQ(static_cast<int>(filtre->Operateur()), value);
    EXPECT_EQ(condition.get_FilterOperator(), static_cast<OperatorType>(value));
  }
  // The loop above leaves the operator at 13, so equality here shows that a value out of range
  // replaces the old one, unlike a group's logical operator, which keeps it.
  for (int value : {14, -1}) {
    condition.put_FilterOperator(static_cast<OperatorType>(value));
    EXPECT_EQ(filtre->Operateur(), opEgal) << value;
    EXPECT_EQ(condition.get_FilterOperator(), oEqual) << value;
  }
}

TEST_F(FilterObjects, ConditionMembersAndTheirSQLAnsweredByTheDatabase) {
  client::Filter condition = Where().AddFilter();
  auto* filtre = dynamic_cast<TzrFiltre*>(modele->zrFiltreWhere()->zrFiltreList()->GetItem(0));
  // A new condition has no field, and the model is learnt from the field, so both answers are
  // empty objects and not failures.
  EXPECT_FALSE(static_cast<bool>(condition.get_Field()));
  EXPECT_FALSE(static_cast<bool>(condition.get_SourceModel()));
  // A null field is refused and changes nothing.
  EXPECT_EQ(codeOf([&] { condition.put_Field(client::Field()); }), E_INVALIDARG);
  condition.put_Field(Field("VILLE"));
  EXPECT_EQ(filtre->zrChamp(), Column("VILLE"));
  EXPECT_EQ(condition.get_SourceModel().get_name(), "Suivi");
  // The value list is live: each get_Value1 reaches the condition's own list, so both texts add up
  // in the engine without being put back.
  condition.get_Value1().Add("Lyon");
  condition.get_Value1().Add("Nice");
  EXPECT_EQ(filtre->Valeur1().Count(), 2u);
  struct Case {
    OperatorType op;
    const char* where;  // the same question written by hand
  };
  // The generated SQL is judged by the rows it selects, not by its spelling: with the rows of
  // SetUp, 3 for the first operator and 1 for the second.
  const Case cases[] = {{oEqual, "VILLE IN ('Lyon', 'Nice')"}, {oNotEqual, "VILLE NOT IN ('Lyon', 'Nice')"}};
  for (const Case& item : cases) {
    condition.put_FilterOperator(item.op);
    const std::string sql = condition.get_SQLText();
    // Guards against a text that would give the right count without testing the column at all.
    EXPECT_NE(sql.find("VILLE"), std::string::npos) << sql;
    EXPECT_EQ(Count(sql), Count(item.where)) << sql;
  }
  condition.put_Value2("Z");
  EXPECT_EQ(filtre->Valeur2(), "Z");
  condition.put_IsActive(false);
  EXPECT_FALSE(filtre->IsActif());
  EXPECT_FALSE(condition.get_IsActive());
  condition.put_IsAutomaticSQLText(false);
  // With the automatic text off, the text is kept as written, brackets included; it is only stored
  // here, never run.
  condition.put_SQLText("[CLIENTS.ID] > 2");
  EXPECT_EQ(filtre->Texte, "[CLIENTS.ID] > 2");
  EXPECT_FALSE(filtre->IsTexteAutomatique);
  condition.put_Attribute2("REGION");
  EXPECT_EQ(filtre->Attribut2(), "REGION");
  condition.get_Attribute1().Add("PAYS");
  EXPECT_EQ(filtre->Attribut1().Count(), 1u);
  // A condition of a model can be switched off this way; the same write on a report condition has
  // no effect.
  condition.put_IsAlwaysApplied(false);
  EXPECT_FALSE(condition.get_IsAlwaysApplied());
  EXPECT_FALSE(condition.get_DisplayText().empty());
}

TEST_F(FilterObjects, ReportConditionMembers) {
  client::Filter condition = ReportWhere().AddFilter();
  client::FilterReport reportCondition = condition.get_AsFilterReport();
  auto* filtre = dynamic_cast<TzrFiltreReport*>(report->zrFiltreWhere()->zrFiltreList()->GetItem(0));
  // The write succeeds without a failure, yet the value stays true.
  reportCondition.put_IsAlwaysApplied(false);
  EXPECT_TRUE(reportCondition.get_IsAlwaysApplied());
  reportCondition.put_Prompt("Ville ?");
  reportCondition.put_List1("A;B");
  reportCondition.put_Area1("$A$1");
  reportCondition.put_DefaultValue1("Lyon");
  reportCondition.put_IsAll(true);
  reportCondition.put_IsNew(true);
  reportCondition.put_IsDisplayed(true);
  // Read on the engine object, not through the getters, so that a getter and a setter wrong in the
  // same way cannot agree.
  EXPECT_EQ(filtre->Invite1, "Ville ?");
  EXPECT_EQ(filtre->Liste1, "A;B");
  EXPECT_EQ(filtre->Zone1, "$A$1");
  EXPECT_EQ(filtre->Valeur1ParDefaut, "Lyon");
  EXPECT_TRUE(filtre->IsAll && filtre->IsNouvelle && filtre->IsAfficher);
  reportCondition.put_Label("Ville");
  EXPECT_EQ(reportCondition.get_Label(), "Ville");
  // The field of a report condition tells the report's model.
  reportCondition.put_Field(Field("NOM"));
  EXPECT_EQ(reportCondition.get_SourceModel().get_name(), "Suivi");
  // Its text is in the report's language through the report condition's members, in none
  // through a plain condition over the same node.
  TzrLangue anglais(nullptr, nullptr, "EN", "English");
  // Only the translated name differs between the two texts: "Name" with the report's language,
  // "NOM" without.
  Column("NOM")->zrTraductionList().SetValue("EN", "Name");
  report->IsLangueUtilisateur = false;
  report->zrLangue = &anglais;
  // Both texts are read while the language is set, so the difference comes from the interface used
  // and not from the state of the report.
  const std::string inLanguage = reportCondition.get_DisplayText();
  const std::string plain = reportCondition.get_AsFilter().get_DisplayText();
  // The language is a local of this test while the report lives until TearDown, so the pointer is
  // taken back before it would dangle.
  report->zrLangue = nullptr;
  EXPECT_NE(inLanguage.find("Name"), std::string::npos) << inLanguage;
  EXPECT_EQ(plain.find("Name"), std::string::npos) << plain;
  EXPECT_NE(plain.find("NOM"), std::string::npos) << plain;
}

}  // namespace
}  // namespace vantelo::automation::vantelo_classes
