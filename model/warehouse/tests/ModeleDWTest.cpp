// Warehouse models and tables, loading order, warehouse upkeep, consolidation models and their
// fields and snapshots, over a test project.

#include <gtest/gtest.h>

#include <map>

#include "connectivity/tests/support/TestProjet.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "model/objects/ChampBI.h"
#include "model/warehouse/ModeleConso.h"
#include "model/warehouse/ModeleDW.h"

namespace vantelo {
namespace {

using testing::ScopedScriptedUI;
using testing::TestProjet;
using testing::TestUtilisateur;

// A project with one source connection, "ERP", and one warehouse connection, "Datawarehouse",
// declared to the project as its ConnDW. The helpers below create objects with new and hand them
// to the model, field or table list they belong to; the tests keep plain pointers and delete
// nothing directly.
class ModeleDWTest : public ::testing::Test {
 protected:
  // DeletingAFeedingColumn calls this again for each of its cases. The project is not rebuilt
  // then: two more connections are added and source and dw move to them, so older pointers refer
  // to the previous set.
  void SetUp() override {
    projet.Utilisateur = &admin;
    source = projet.Ajouter("ERP");
    dw = projet.Ajouter("Datawarehouse");
    projet.ConnDW = dw;
  }

  TzrModele* Simple(const std::string& aNom) {
    auto* m = new TzrModele(source, &source->zrModeleList(), aNom);
    source->zrModeleList().Add(m);
    return m;
  }
  // The folder is set before the model enters the list, so its tree name, such as "DW/Ventes/M",
  // is complete by then. T lets the consolidation tests build a TzrModeleConso in the same way.
  template <typename T = TzrModeleDW>
  T* EnDW(const std::string& aNom, const std::string& aDossier = "Ventes") {
    auto* m = new T(dw, &dw->zrModeleList(), aNom);
    m->SetNomDossierDW(aDossier);
    dw->zrModeleList().Add(m);
    return m;
  }
  static TzrChampBI* Champ(TzrModele* aModele, const std::string& aNom, bool aIsVisible = true,
                           TChampType aType = ftzrTexte) {
    auto* c = new TzrChampBI(aModele, &aModele->zrChampBIList(), "", aType, "", 20, cInterne);
    aModele->zrChampBIList().Add(c);
    c->SetNom(aNom);
    c->SetIsVisible(aIsVisible);
    return c;
  }
  // A table of aModele standing for aSource (nullptr: unbound, named aNom).
  static TzrTableDW* TableSur(TzrModele* aModele, TzrModele* aSource, const std::string& aNom = {}) {
    // A bound table takes its source's tree name and ignores aNom, so a table on P is named
    // "ERP/P".
    const std::string nom = aSource ? aSource->NomArbre() : aNom;
    // The alias comes from the count before the table is added, giving T0, T1 and so on within one
    // model; the formulas "[(T0).(Montant)]" further down depend on that. The columns come from
    // the source's field list, so the source must have its fields before this call.
    auto* t = new TzrTableDW(aModele, aModele->zrTableList(), nullptr, nom,
                             "T" + std::to_string(aModele->zrTableList()->Count()), 0, 0, 8,
                             aSource ? &aSource->zrChampBIList() : nullptr);
    t->SetzrModeleSource(aSource);
    aModele->zrTableList()->Add(t);
    return t;
  }
  static std::vector<std::string> Noms(const TzrChampList& aListe) {
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < aListe.Count(); ++i) noms.push_back(aListe.GetItem(i)->GetNom());
    return noms;
  }

  // Declared before projet because the project holds a pointer to it: members are destroyed in
  // reverse order, so the user outlives the project.
  TestUtilisateur admin{"Admin", true};
  TestProjet projet;
  TzrConnexion* source = nullptr;
  TzrConnexion* dw = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Names and ranks

TEST_F(ModeleDWTest, TreeNameAndPathFollowTheFolder) {
  TzrModeleDW* m = EnDW("Synthese", "Ventes");
  EXPECT_EQ(m->NomArbre(), "DW/Ventes/Synthese");
  // Passing a name gives the tree name a model would have in the same folder, without renaming
  // this one.
  EXPECT_EQ(m->NomArbre("Autre"), "DW/Ventes/Autre");
  // On disk the folder sits directly under the connection's directory; the "DW" prefix belongs to
  // the tree name alone.
  EXPECT_EQ(m->CheminModele(), dw->CheminRepertoire() + "Ventes/Synthese.mdl");
  EXPECT_EQ(m->GetNature(), mnDW);
}

// A table without a model has just its name to go by. After a "DW/" prefix the source is the
// folder, the second part; otherwise it is the connection, the first part. A slash inside quotes
// or brackets does not split, and the delimiters stay in the result: "\"A/B\"/Balance" gives
// "\"A/B\"".
TEST_F(ModeleDWTest, UnboundTableReadsItsSourceFromItsName) {
  struct Cas {
    std::string nom;
    bool isDW;
    std::string nomSource;
  };
  const Cas cas[] = {
      {"DW/Ventes/Synthese", true, "Ventes"},
      {"Compta/Balance", false, "Compta"},
      {"\"A/B\"/Balance", false, "\"A/B\""},
      {"DW/[x/y]/M", true, "[x/y]"},
  };
  TzrModeleDW* m = EnDW("M");
  for (const Cas& c : cas) {
    TzrTableDW* t = TableSur(m, nullptr, c.nom);
    EXPECT_EQ(t->GetIsSourceDW(), c.isDW) << c.nom;
    EXPECT_EQ(t->GetNomSource(), c.nomSource) << c.nom;
  }
}

// A warehouse model ranks 1 when it has no source or just plain ones, otherwise one above its
// highest warehouse source. In the third case A is 1, B on A is 2, and C on B, A and P is 3.
TEST_F(ModeleDWTest, RanksFollowTheSources) {
  // Each warehouse model lists the models its tables stand for: "P" plain, others warehouse.
  struct Cas {
    std::map<std::string, std::vector<std::string>> sources;
    std::map<std::string, int> rangs;
  };
  const Cas cas[] = {
      {{{"A", {"P"}}}, {{"A", 1}}},
      {{{"A", {"P"}}, {"B", {"P", "A"}}}, {{"A", 1}, {"B", 2}}},
      {{{"A", {}}, {"B", {"A"}}, {"C", {"B", "A", "P"}}}, {{"A", 1}, {"B", 2}, {"C", 3}}},
  };
  for (const Cas& c : cas) {
    // Each case gets its own project, so models named A or B in one case cannot become sources in
    // the next.
    TestProjet p;
    p.Utilisateur = &admin;
    TzrConnexion* s = p.Ajouter("S");
    TzrConnexion* d = p.Ajouter("Datawarehouse");
    auto* plain = new TzrModele(s, &s->zrModeleList(), "P");
    s->zrModeleList().Add(plain);
    std::map<std::string, TzrModeleDW*> modeles;
    // Models are all created before any table, because modeles[src] on a name not yet in the map
    // would insert a null pointer and yield an unbound table.
    for (const auto& [nom, liste] : c.sources) {
      modeles[nom] = new TzrModeleDW(d, &d->zrModeleList(), nom);
      d->zrModeleList().Add(modeles[nom]);
    }
    for (const auto& [nom, liste] : c.sources)
      for (const std::string& src : liste) TableSur(modeles[nom], src == "P" ? plain : modeles[src]);
    // One memo serves the whole loop, so ranks found for earlier models may be reused for later
    // ones without changing the result.
    TRangMemo memo;
    for (const auto& [nom, rang] : c.rangs) EXPECT_EQ(modeles[nom]->Rang(&memo), rang) << nom;
    std::vector<TzrModele*> tous{plain};
    // The models go in by descending name, after the plain one, so the last two cases start out of
    // order: P, C, B, A has ranks 3, 2, 1 after P. An input returned untouched would fail below.
    for (auto it = c.sources.rbegin(); it != c.sources.rend(); ++it) tous.push_back(modeles[it->first]);
    const std::vector<TzrModele*> ordre = ClasserModelesParRang(tous);
    // Neighbours are compared with "less or equal", since models of the same rank may come in
    // either order.
    for (std::size_t i = 1; i < ordre.size(); ++i)
      EXPECT_LE(RangModele(*ordre[i - 1], nullptr), RangModele(*ordre[i], nullptr));
  }
}

TEST_F(ModeleDWTest, RankUsesTheMemoAndReportsMissingSources) {
  TzrModeleDW* a = EnDW("A");
  TableSur(a, Simple("P"));
  // The tables of A would give rank 1; getting 7 back shows that a memo entry is taken as it
  // stands and not computed again.
  TRangMemo memo{{a, 7}};
  EXPECT_EQ(a->Rang(&memo), 7);

  // The scripted interface must be in place before Rang is called, as it records the dialogue that
  // the missing source raises.
  ScopedScriptedUI ui;
  TzrModeleDW* b = EnDW("B");
  TableSur(b, nullptr, "ERP/Parti");
  // A source that cannot be found does not stop the ranking: it adds nothing, the rank stays 1,
  // and one message names both the model and the connection it looked for.
  EXPECT_EQ(b->Rang(), 1);
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_NE(ui->dialogues[0].message.find("DW/Ventes/B"), std::string::npos);
  EXPECT_NE(ui->dialogues[0].message.find("ERP"), std::string::npos);
}

// Without cycle detection the recursion from A through B and C would come back to A without end. A
// model that is its own source is the shortest such loop and must end in the same way.
TEST_F(ModeleDWTest, CyclicSourcesEndInAClearError) {
  TzrModeleDW* a = EnDW("A");
  TzrModeleDW* b = EnDW("B");
  TzrModeleDW* c = EnDW("C");
  TableSur(a, b);
  TableSur(b, c);
  TableSur(c, a);
  TzrModeleDW* seul = EnDW("Seul");
  TableSur(seul, seul);
  for (TzrModeleDW* m : {a, seul}) {
    try {
      // A fresh memo per model keeps anything left by the first failed ranking out of the second.
      TRangMemo memo;
      m->Rang(&memo);
      FAIL() << "no error for " << m->NomArbre();
    } catch (const ExceptionDetail& e) {
      // The message names the model the ranking started from, and the detail carries the chain of
      // models joined by " -> ".
      EXPECT_NE(std::string(e.what()).find(m->NomArbre()), std::string::npos) << e.what();
      EXPECT_NE(e.Detail().find(" -> "), std::string::npos);
    }
  }
  // Sorting needs the ranks, so it fails on the same cycle instead of returning some arbitrary
  // order.
  EXPECT_THROW(ClasserModelesParRang({a, b, c}), ExceptionDetail);
}

// ---------------------------------------------------------------------------------------------
// Warehouse tables

TEST_F(ModeleDWTest, TableKeepsOneFieldPerVisibleSourceFieldInOrder) {
  TzrModele* src = Simple("P");
  TzrChampBI* a = Champ(src, "A");
  Champ(src, "B", false);
  TzrChampBI* c = Champ(src, "C");
  TzrModeleDW* m = EnDW("M");
  TzrTableDW* t = TableSur(m, src);
  // Reorder as C, X (no parent), A, plus a second field on C.
  TzrChampList& champs = t->zrChampList();
  // Binding a table copies every source field, the hidden B included; visibility counts at the
  // update further down.
  ASSERT_EQ(Noms(champs), (std::vector<std::string>{"A", "B", "C"}));
  champs.GetItem(1)->Supprimer();
  auto* x = new TzrChampBI(t, &champs, "X", ftzrTexte, "", 10, cAucun);
  champs.Add(x);
  auto* double_ = new TzrChampBI(t, &champs, c);
  champs.Add(double_);
  // The list now reads C, A, X and the second C. The update has to drop X, which has no parent
  // field, drop the second C, and put A before C as in the source.
  champs.Move(1, 0);  // C first
  // Changed on the source alone, so the 42 read from the table's column below shows that the
  // update also carries over properties of columns that were kept.
  c->SetTaille(42);
  m->MajzrChampList(false, t, true);
  EXPECT_EQ(Noms(champs), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(static_cast<TzrChampBI*>(champs.GetItem(0))->zrChampBIPere, a);
  EXPECT_EQ(champs.GetItem(1)->GetTaille(), 42);
  // The source field lists the columns made from it. A count of 1 shows that the dropped duplicate
  // also left this list and no stale pointer remains there.
  EXPECT_EQ(c->zrChampBIFilsList()->Count(), 1u);
}

TEST_F(ModeleDWTest, DocumentKeepsNameAndLoadDate) {
  TzrModeleDW* m = EnDW("M");
  TzrTableDW* t = TableSur(m, nullptr, "ERP/P");
  pugi::xml_document doc;
  pugi::xml_node racine = doc.append_child("r");
  t->Sauver(racine);
  pugi::xml_node element = racine.child("TzrTableDW");
  ASSERT_TRUE(element);
  EXPECT_STREQ(element.attribute("Nom").value(), "ERP/P");

  struct Cas {
    std::string texte;
    double attendu;
  };
  // Both decimal marks are read, so "41234,5" gives 41234.5. An empty text means 0, while a text
  // that is no number leaves the date as it was.
  const Cas cas[] = {{"41234,5", 41234.5}, {"41234.25", 41234.25}, {"", 0}, {"abc", 12}};
  for (const Cas& c : cas) {
    element.child("DateDernierETL").text().set(c.texte.c_str());
    TzrTableDW lue(m);
    // A start value other than 0 separates "kept" from "reset": "abc" must leave 12, and the empty
    // text must replace it with 0.
    lue.SetDateDernierETL(12);
    pugi::xml_document copie;
    // Each load works on a copy in its own document, so the saved element stays as it was for the
    // next case to edit.
    copie.append_copy(element);
    lue.Charger(copie.first_child());
    EXPECT_DOUBLE_EQ(lue.DateDernierETL(), c.attendu) << c.texte;
  }
}

// Setting the date on a source model passes it on to the warehouse tables that stand for it. The
// date of the warehouse model holding the table is a separate value and stays at 100.
TEST_F(ModeleDWTest, SourceLoadDateReachesItsWarehouseTables) {
  TzrModele* src = Simple("P");
  TzrModeleDW* m = EnDW("M");
  TzrTableDW* t = TableSur(m, src);
  m->SetDateDernierETL(100);
  src->SetDateDernierETL(45000.5);
  EXPECT_DOUBLE_EQ(t->DateDernierETL(), 45000.5);
  EXPECT_TRUE(m->IsModified());
  EXPECT_DOUBLE_EQ(m->DateDernierETL(), 100);
}

// ---------------------------------------------------------------------------------------------
// Warehouse upkeep

TEST_F(ModeleDWTest, RenamesRewriteOnlyMatchingParts) {
  TzrModele* p = Simple("P");
  TzrModeleDW* m = EnDW("M");
  TzrTableDW* a = TableSur(m, nullptr, "DW/A/Sales");
  TzrTableDW* ab = TableSur(m, nullptr, "DW/AB/Sales");
  TzrTableDW* erp = TableSur(m, p);
  // The folder is compared as a whole part of the name: renaming A to B turns "DW/A/Sales" into
  // "DW/B/Sales" and leaves "DW/AB/Sales" alone. Neither table is bound to a model, so the names
  // are all there is to work on.
  RenommerVisuelTableDossier(*dw, "A", "B", nullptr);
  EXPECT_EQ(a->GetNom(), "DW/B/Sales");
  EXPECT_EQ(ab->GetNom(), "DW/AB/Sales");
  // No model lies in folder B, as M is in Ventes; the folder counts as used because a table's name
  // refers to it.
  EXPECT_TRUE(IsNomDossierUtilise(*dw, "B"));
  EXPECT_FALSE(IsNomDossierUtilise(*dw, "A"));

  // These calls rewrite table names and take the old and new names as arguments; the test renames
  // neither the connection nor the model. One changes the first part, "ERP/P" to "Gestion/P", the
  // next the last part, to "Gestion/Q".
  RenommerVisuelTableConn(*dw, "ERP", "Gestion", nullptr);
  EXPECT_EQ(erp->GetNom(), "Gestion/P");
  RenommerVisuelTableModele(*dw, p, "P", "Q");
  EXPECT_EQ(erp->GetNom(), "Gestion/Q");
  // The connection still counts as used although no table name mentions ERP any more, since erp
  // remains bound to one of its models.
  EXPECT_TRUE(IsConnexionUtilisee(*dw, source));
}

TEST_F(ModeleDWTest, LinksAreRestoredAndDeletedSourcesTakeTheirTables) {
  TzrModele* p = Simple("P");
  TzrModeleDW* base = EnDW("Base");
  TzrModeleDW* m = EnDW("M");
  // These three tables know their source by name alone, until the linking step looks the names up
  // among the project's models. A name without a model, as in t3, leaves the table unbound but in
  // place.
  TzrTableDW* t1 = TableSur(m, nullptr, "ERP/P");
  TzrTableDW* t2 = TableSur(m, nullptr, "DW/Ventes/Base");
  TzrTableDW* t3 = TableSur(m, nullptr, "ERP/Absent");
  LinkerTableDWModeleDW(*dw);
  EXPECT_EQ(t1->zrModeleSource(), p);
  EXPECT_EQ(t2->zrModeleSource(), base);
  EXPECT_EQ(t3->zrModeleSource(), nullptr);

  SupprimerTableCorrespondante(*dw, p);
  // Only t1 stood for P and goes; t2 moves up to index 0, and the unbound t3 stays.
  ASSERT_EQ(m->zrTableList()->Count(), 2u);
  EXPECT_EQ(m->zrTableList()->GetItem(0), t2);
}

// ---------------------------------------------------------------------------------------------
// Consolidation

class ModeleConsoTest : public ModeleDWTest {
 protected:
  // The order matters: P0 and P1 get their fields first because TableSur copies columns when it
  // creates the table. Both tables then have Code at index 0 and Montant at index 1, like the
  // consolidation's own fields, which stay unlinked until a test calls LierChamp.
  void SetUp() override {
    ModeleDWTest::SetUp();
    p0 = Simple("P0");
    p1 = Simple("P1");
    for (TzrModele* p : {p0, p1}) {
      Champ(p, "Code");
      Champ(p, "Montant", true, ftzrNumerique);
    }
    conso = EnDW<TzrModeleConso>("Conso");
    t0 = TableSur(conso, p0);
    t1 = TableSur(conso, p1);
    for (const char* nom : {"Code", "Montant"}) {
      auto* c = new TzrChampConso(conso, &conso->zrChampBIList());
      conso->zrChampBIList().Add(c);
      c->SetNom(nom);
    }
  }
  // The cast holds because these tests put nothing but TzrChampConso into this list.
  TzrChampConso* Conso(std::size_t i) { return static_cast<TzrChampConso*>(conso->zrChampBIList().GetItem(i)); }

  TzrModele* p0 = nullptr;
  TzrModele* p1 = nullptr;
  TzrModeleConso* conso = nullptr;
  TzrTableDW* t0 = nullptr;
  TzrTableDW* t1 = nullptr;
};

TEST_F(ModeleConsoTest, SelectingATablePointsFieldsAtItsColumns) {
  conso->LierChamp(t0);
  TzrChampConso* code = Conso(0);
  ASSERT_EQ(code->zrChampSourceList().Count(), 1u);
  EXPECT_TRUE(t0->zrChampList().GetItem(0)->zrChampDestList()->Contient(code));
  code->SetTexteFormule("x");
  // T1 has not been linked yet, so selecting it leaves the field without a column: its formula is
  // emptied, and it reads as null and as 0.
  conso->SetNoTable(1);
  EXPECT_EQ(code->zrChampSource(), nullptr);
  EXPECT_EQ(code->GetTexteFormule(), "");
  EXPECT_TRUE(code->GetIsNull(nullptr));
  EXPECT_EQ(code->GetValeurNumerique(nullptr), 0);
  // The link to T0 outlasts the switch: selecting that table again finds its column without
  // another LierChamp.
  conso->SetNoTable(0);
  EXPECT_EQ(code->zrChampSource(), t0->zrChampList().GetItem(0));
  // Leaving a column keeps the field among its destinations: it still feeds the field.
  conso->SetNoTable(1);
  EXPECT_TRUE(t0->zrChampList().GetItem(0)->zrChampDestList()->Contient(code));
  EXPECT_TRUE(code->RequiresTransformation());
  // With T1 selected the field needed a transformation for want of a column there; linking T1
  // supplies one and the need ends.
  conso->LierChamp(t1);
  EXPECT_FALSE(Conso(0)->RequiresTransformation());
}

TEST_F(ModeleConsoTest, QueryReadsTheSelectedTableAlone) {
  conso->LierChamp(t0);
  conso->LierChamp(t1);
  conso->SetNoTable(1);
  // Turned off so that the column list below holds plain "table.column" entries with no alias
  // behind them.
  dw->IsAliasChamp = false;
  const std::string nom = t1->GetNomSQL();
  const std::string alias = t1->GetAliasSQL();
  // The alias follows the table name only when the two differ. The expected query is compared as
  // exact text, runs of spaces included.
  const std::string from = dw->AjouterDelimTable(dw->GetNomElement(nom)) + (nom == alias ? "" : " " + alias);
  EXPECT_EQ(conso->SQL(false, true, nullptr, nullptr),
            "SELECT   " + alias + "." + t1->zrChampList().GetItem(0)->GetNomSQL() + ",   " + alias + "." +
                t1->zrChampList().GetItem(1)->GetNomSQL() + "  FROM  " + from + "   ");
  // Without a needed column.
  for (std::size_t i = 0; i < conso->zrChampBIList().Count(); ++i)
    conso->zrChampBIList().GetItem(i)->SetIsVisible(false);
  // With no visible field there is nothing to select. The second argument decides the outcome:
  // false returns an empty query, true raises an error.
  EXPECT_EQ(conso->SQL(false, false, nullptr, nullptr), "");
  EXPECT_THROW(conso->SQL(false, true, nullptr, nullptr), ExceptionDetail);
}

TEST_F(ModeleConsoTest, SizeProgressAndImages) {
  conso->LierChamp(t0);
  conso->LierChamp(t1);
  TzrChampConso* code = Conso(0);
  t0->zrChampList().GetItem(0)->SetTaille(30);
  t1->zrChampList().GetItem(0)->SetTaille(10);
  code->SetTaille(20);
  // The widest feeding column wins over the field's own setting: among 30, 10 and the 20 set here,
  // the answer is 30.
  EXPECT_EQ(code->GetTaille(), 30);

  int recu = -1;
  code->OnRafraichirValeurList = [&](TzrComponent*, int aPosition) { recu = aPosition; };
  code->AjouterChampSource(t1->zrChampList().GetItem(1));
  ASSERT_EQ(code->zrChampSourceList().Count(), 3u);
  // The middle one of three columns at 50 is also the middle of the whole, (1 * 100 + 50) / 3 =
  // 50, which is the position passed on.
  code->NoChamp = 1;
  code->IntercepterOnRafraichirValeurSourceList(nullptr, 50);
  EXPECT_EQ(recu, 50);

  EXPECT_EQ(conso->ImageIndex("tvSource"), 51);
  EXPECT_EQ(conso->ImageIndex("lvResultat"), 7);
  EXPECT_EQ(conso->SelectedIndex("tvModele"), 8);
  ScopedScriptedUI ui;
  // This view name has an image index but no selected one, so the answer falls back to 0 and one
  // dialogue reports it.
  EXPECT_EQ(conso->SelectedIndex("lvResultat"), 0);
  EXPECT_EQ(ui->dialogues.size(), 1u);
}

TEST_F(ModeleConsoTest, SnapshotPutsSourcesAndDatesBack) {
  conso->LierChamp(t0);
  conso->LierChamp(t1);
  conso->SetNoTable(0);
  conso->SetDateDernierETL(100);
  conso->SetDateDernierETLOK(90);
  p0->SetDateDernierETL(5);
  // The setters above may mark the model as modified. Clearing the flag before the snapshot gives
  // it a clean state to bring back after SetNoTable(1).
  conso->ClearIsModified();
  const TzrInstantane instantane = conso->SaisirInstantane(true);
  ASSERT_EQ(instantane.SourceList.size(), 2u);
  conso->SetNoTable(1);
  // P0 is a source and not the consolidation itself; its date returning to 5 shows that the
  // snapshot covers the source models too.
  p0->SetDateDernierETL(0);
  conso->RetablirInstantane(instantane);
  EXPECT_EQ(Conso(0)->zrChampSource(), t0->zrChampList().GetItem(0));
  EXPECT_EQ(Conso(1)->zrChampSource(), t0->zrChampList().GetItem(1));
  EXPECT_FALSE(conso->IsModified());
  EXPECT_DOUBLE_EQ(conso->DateDernierETL(), 100);
  EXPECT_DOUBLE_EQ(conso->DateDernierETLOK(), 90);
  EXPECT_DOUBLE_EQ(p0->DateDernierETL(), 5);
}

TEST_F(ModeleConsoTest, ClearingTheSourcesLeavesTheColumnsAlive) {
  conso->LierChamp(t0);
  conso->LierChamp(t1);
  TzrChampConso* montant = Conso(1);
  // Both columns are fetched beforehand and read again after the formula change, to check that the
  // field let go of them without deleting them.
  TzrChamp* c0 = t0->zrChampList().GetItem(1);
  TzrChamp* c1 = t1->zrChampList().GetItem(1);
  // A formula that is more than one column reference drops every feeding column.
  montant->SetTexteFormule("[(T0).(Montant)]+1");
  EXPECT_EQ(montant->zrChampSourceList().Count(), 0u);
  ASSERT_EQ(t0->zrChampList().Count(), 2u);
  ASSERT_EQ(t1->zrChampList().Count(), 2u);
  for (TzrChamp* colonne : {c0, c1}) {
    EXPECT_EQ(colonne->GetNom(), "Montant");
    EXPECT_FALSE(colonne->zrChampDestList()->Contient(montant));
  }
}

TEST_F(ModeleConsoTest, DeletingAFeedingColumn) {
  struct Cas {
    bool isDeuxTables;  // the field is fed by T0 and T1, else by T0 alone
    int noTable;        // the table selected before the deletion
    bool isSurvit;
  };
  // Losing one of two columns keeps the field, whether or not the lost one belonged to the
  // selected table; in the second case the selection falls back to T0. Losing the last column
  // removes the field as well.
  const Cas cas[] = {{true, 0, true}, {true, 1, true}, {false, 0, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.isDeuxTables ? "two tables" : "one table");
    SetUp();
    conso->LierChamp(t0);
    if (c.isDeuxTables) conso->LierChamp(t1);
    conso->SetNoTable(c.noTable);
    TzrChampConso* montant = Conso(1);
    TzrTableDW* supprimee = c.isDeuxTables ? t1 : t0;
    TzrTableDW* restante = c.isDeuxTables ? t0 : t1;
    supprimee->zrChampList().GetItem(1)->Supprimer();
    ASSERT_EQ(supprimee->zrChampList().Count(), 1u);
    ASSERT_EQ(conso->zrChampBIList().Count(), c.isSurvit ? 2u : 1u);
    EXPECT_EQ(Conso(0)->GetNom(), "Code");
    // The field has left the list here, so montant must not be read any further.
    if (!c.isSurvit) continue;
    TzrChamp* reste = restante->zrChampList().GetItem(1);
    ASSERT_EQ(montant->zrChampSourceList().Count(), 1u);
    EXPECT_EQ(montant->zrChampSourceList().GetItem(0), reste);
    EXPECT_EQ(montant->zrChampSource(), reste);
    // The formula is rewritten to name the remaining column, which is T0's in both surviving
    // cases.
    EXPECT_EQ(montant->GetTexteFormule(), "[(T0).(Montant)]");
    EXPECT_TRUE(reste->zrChampDestList()->Contient(montant));
  }
}

TEST_F(ModeleConsoTest, DocumentKeepsTheFeedingColumns) {
  conso->LierChamp(t0);
  conso->LierChamp(t1);
  pugi::xml_document doc;
  pugi::xml_node racine = doc.append_child("r");
  Conso(1)->Sauver(racine);
  pugi::xml_node sources = racine.first_child().child("zrChampSourceList");
  ASSERT_EQ(std::distance(sources.children().begin(), sources.children().end()), 2);
  // An entry naming no table is passed over.
  pugi::xml_node perdu = sources.append_child("zrChampSource");
  perdu.append_attribute("zrTableSource").set_value("Inconnue");
  perdu.text().set("CMONTANT");

  // This field goes to index 2, so Conso(1) still means the original. After loading, two fields
  // called Montant share the same columns.
  auto* lu = new TzrChampConso(conso, &conso->zrChampBIList());
  conso->zrChampBIList().Add(lu);
  lu->Charger(racine.first_child());
  ASSERT_EQ(lu->zrChampSourceList().Count(), 2u);
  // The sources come back in saved order, T0 before T1, and the unknown entry leaves no gap.
  EXPECT_EQ(lu->zrChampSourceList().GetItem(0), t0->zrChampList().GetItem(1));
  EXPECT_EQ(lu->zrChampSourceList().GetItem(1), t1->zrChampList().GetItem(1));
  // The feeding columns outlive the load and list both fields of that name.
  for (TzrTableDW* t : {t0, t1}) {
    ASSERT_EQ(t->zrChampList().Count(), 2u);
    TzrChamp* colonne = t->zrChampList().GetItem(1);
    EXPECT_EQ(colonne->GetNom(), "Montant");
    ASSERT_NE(colonne->zrChampDestList(), nullptr);
    EXPECT_TRUE(colonne->zrChampDestList()->Contient(Conso(1)));
    EXPECT_TRUE(colonne->zrChampDestList()->Contient(lu));
  }
  // Deleting the loaded field takes it out of each column's destinations and nothing more: the
  // columns and the original field's links remain.
  lu->Supprimer();
  for (TzrTableDW* t : {t0, t1}) {
    TzrChamp* colonne = t->zrChampList().GetItem(1);
    EXPECT_EQ(colonne->GetNom(), "Montant");
    ASSERT_NE(colonne->zrChampDestList(), nullptr);
    EXPECT_FALSE(colonne->zrChampDestList()->Contient(lu));
    EXPECT_TRUE(colonne->zrChampDestList()->Contient(Conso(1)));
  }
}

}  // namespace
}  // namespace vantelo
