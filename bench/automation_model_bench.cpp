// A 20-table model of 200 calculated fields and 19 joins (the SQL-generation benchmark's shape)
// built over a SQLite database and its SQL text read: through the engine's own calls (the anchor:
// what the automation members call), and early-bound through the model objects' vtables as a C or
// C++ client calls them. Then ten properties of every field read through the model's field list,
// early-bound and as plain engine reads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "automation/classes/ModelClasses.h"
#include "bench/support/BaseBench.h"
#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/ProduitType.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "model/objects/VisuelTable.h"

namespace {

using namespace vantelo;
using namespace vantelo::automation;
namespace client = ::VanteloClient;

// The constructor and both builders derive TABLE_0 to TABLE_19 and COL_0 to COL_9 from these
// counts. The names must stay in step, because columns are looked up by name.
constexpr int kTables = 20;
constexpr int kColonnes = 10;

struct Base {
  // Creates the database tables once. The models built later all describe these same tables, so
  // creating them is never part of a measured build.
  Base() {
    SetProduitType(pData);  // model tables have their diagram boxes
    InstallerServicesModele();
    source = std::make_unique<TzrConnexion>(nullptr, nullptr, "Ventes", "SQLite", "");
    std::unique_ptr<backends::Session> session =
        testing::ConnecterBaseBench(*source, backends::Engine::SQLite, "automation_model");
    for (int t = 0; t < kTables; ++t) {
      std::string colonnes = "ID INTEGER NOT NULL, PARENT_ID INTEGER";
      // Even columns are text and odd ones numeric. COL_1 is therefore a DOUBLE PRECISION, which
      // matters because the builders sum that column.
      for (int c = 0; c < kColonnes; ++c)
        colonnes += ", COL_" + std::to_string(c) + (c % 2 ? " DOUBLE PRECISION" : " VARCHAR(30)");
      session->Execute("CREATE TABLE TABLE_" + std::to_string(t) + " (" + colonnes + ")");
    }
  }

  // Each call adds another model to the shared connection. The caller must end it with Liberer, as
  // the build loop and ModeleConstruit do.
  TzrModele* NouveauModele() {
    auto* modele = new TzrModele(source.get(), &source->zrModeleList(), "Grand");
    source->zrModeleList().Add(modele);
    return modele;
  }

  std::unique_ptr<TzrConnexion> source;
};

Base& base() {
  static Base instance;
  return instance;
}

// The cast yields null for an entry that is not a TzrChamp, and the builders use the result
// untested, so the name asked for must be one of the columns created by Base.
TzrChamp* colonne(TzrTable& table, const std::string& nom) {
  return dynamic_cast<TzrChamp*>(table.zrChampList().GetByNom(nom, false, true));
}

// What AddTable, AddFieldBI and AddJoin do, called directly.
std::string ConstruireParLeMoteur(TzrModele* modele) {
  // Null for the first table, which has nothing to join to; this is why 20 tables give 19 joins.
  TzrTable* precedente = nullptr;
  for (int t = 0; t < kTables; ++t) {
    const std::string nom = "TABLE_" + std::to_string(t);
    // The numbers 10 and 10 + t * 150, and the 120 and 100 below, are the ones the other route
    // passes to AddTable. Change them in both places to keep the two models alike.
    auto* table = new TzrTable(modele, modele->zrTableList(), nullptr, nom, "T" + std::to_string(t), 10, 10 + t * 150,
                               modele->Zoom(), nullptr);
    // A table may have no diagram box, in which case there is nothing to size.
    if (TzrVisuelTable* boite = table->zrVisuelTable()) {
      boite->SetHauteur(120);
      boite->SetLargeur(100);
    }
    modele->zrTableList()->Add(table);
    modele->SetIsModified(true);
    for (int c = 0; c < kColonnes; ++c) {
      auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), colonne(*table, "COL_" + std::to_string(c)), nullptr);
      modele->zrChampBIList().Add(champ);
      modele->SetIsModified(true);
      // Only COL_1 is summed, so 20 of the 200 fields carry an aggregation and the other 180 do
      // not.
      if (c == 1) champ->SetAgregation(aSomme);
    }
    if (precedente) {
      TzrChamp* id = colonne(*precedente, "ID");
      TzrChamp* parent = colonne(*table, "PARENT_ID");
      // Joins the previous table's ID to this table's PARENT_ID, forming a chain. When t is a
      // multiple of 3 the join is a left one: 3, 6, 9, 12, 15 and 18, so 6 left joins and 13
      // simple ones.
      auto* jointure = new TzrJointure(modele, id, parent, precedente->zrVisuelTable(), table->zrVisuelTable(),
                                       t % 3 ? tjSimple : tjGauche, oEgal, 0);
      jointure->SetList(modele->zrJointureList());
      modele->zrJointureList()->Add(jointure);
      modele->SetIsModified(true);
    }
    precedente = table;
  }
  // The text is asked for once, after the last table, over the model's full table and field lists.
  return modele->SQL(true, true, modele->zrTableList(), &modele->zrChampBIList());
}

std::string ConstruireParLesObjets(TzrModele* modele) {
  client::Model model(static_cast<IDispatch*>(vantelo_classes::ModelObject(modele).ReleaseFace()));
  // An empty client object, which tests false on the first turn just as the null pointer does in
  // the engine route.
  client::Table precedente;
  for (int t = 0; t < kTables; ++t) {
    client::Table table =
        model.AddTable("TABLE_" + std::to_string(t), "T" + std::to_string(t), 10, 10 + t * 150, 120, 100);
    // The field list is fetched once per table and serves the ten lookups and the PARENT_ID one.
    // The previous table's list is fetched again for its ID.
    client::FieldList colonnes = table.get_FieldList();
    for (int c = 0; c < kColonnes; ++c) {
      client::FieldBI champ = model.AddFieldBI(colonnes.get_ByName("COL_" + std::to_string(c)), client::FieldBI());
      if (c == 1) champ.put_Aggregation(agSum);
    }
    if (precedente) {
      // The join kinds follow the same t % 3 rule as the engine route, so both models have the
      // same chain.
      model.AddJoin(precedente.get_FieldList().get_ByName("ID"), colonnes.get_ByName("PARENT_ID"),
                    t % 3 ? jInner : jLeftOuter, oEqual);
    }
    precedente = table;
  }
  return model.get_SQLText();
}

template <std::string (*Construire)(TzrModele*)>
void BM_ConstruireEtLireSQL(benchmark::State& state) {
  Base& b = base();
  std::size_t taille = 0;
  for (auto _ : state) {
    // Every pass needs a fresh model, since a builder only adds to the one it is given. Creating
    // it is timed on both routes.
    TzrModele* modele = b.NouveauModele();
    taille = Construire(modele).size();
    state.PauseTiming();
    // Freed with the timer stopped, so only building and reading count. The client objects are
    // locals of the builder and are already gone by now.
    modele->Liberer();
    state.ResumeTiming();
  }
  state.counters["sql_chars"] = static_cast<double>(taille);
}
BENCHMARK_TEMPLATE(BM_ConstruireEtLireSQL, ConstruireParLeMoteur)->Name("BuildModelAndSQL/engine")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ConstruireEtLireSQL, ConstruireParLesObjets)->Name("BuildModelAndSQL/early_bound")->Unit(benchmark::kMillisecond);

// Ten properties of each of the model's 200 fields.
struct ModeleConstruit {
  // Both property benchmarks use the engine's builder, so they read identical fields. The SQL text
  // it returns is not needed here.
  ModeleConstruit() : modele(base().NouveauModele()) { ConstruireParLeMoteur(modele); }
  ~ModeleConstruit() { modele->Liberer(); }
  TzrModele* modele;
};

void BM_LireProprietes_Moteur(benchmark::State& state) {
  ModeleConstruit construit;
  TzrChampBIList& champs = construit.modele->zrChampBIList();
  for (auto _ : state) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < champs.Count(); ++i) {
      TzrChampBI* champ = champs.GetItem(i);
      // Lengths, enum values and flags are added into one number only so that each of the ten
      // reads has a use; the total means nothing in itself.
      total += champ->GetNom().size() + static_cast<std::size_t>(champ->TypeChamp()) +
               static_cast<std::size_t>(champ->GetTaille()) + champ->GetNomSQL().size() +
               champ->GetTexteFormule().size() + static_cast<std::size_t>(champ->Agregation()) +
               static_cast<std::size_t>(champ->Tri()) + champ->GetIsIndex() + champ->GetIsVisible() +
               static_cast<std::size_t>(champ->Qualification());
    }
    benchmark::DoNotOptimize(total);
  }
  // An item is one property read: 200 fields × 10 = 2,000 per pass.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(champs.Count()) * 10);
}
BENCHMARK(BM_LireProprietes_Moteur)->Name("FieldProperties/engine");

void BM_LireProprietes_Objets(benchmark::State& state) {
  // Declared before the client objects so that it is destroyed after them: they are let go before
  // Liberer ends the model they refer to.
  ModeleConstruit construit;
  client::Model model(static_cast<IDispatch*>(vantelo_classes::ModelObject(construit.modele).ReleaseFace()));
  client::FieldBIList champs = model.get_FieldList();
  // Read once outside the timed loop, so a pass holds only the fetch of each field object and its
  // ten getters.
  const int32_t nombre = champs.get_Count();
  for (auto _ : state) {
    std::size_t total = 0;
    for (int32_t i = 0; i < nombre; ++i) {
      client::FieldBI champ = champs.get_ByIndex(i);
      total += champ.get_name().size() + static_cast<std::size_t>(champ.get_FieldType()) +
               static_cast<std::size_t>(champ.get_Size()) + champ.get_SQLName().size() +
               champ.get_Formula().size() + static_cast<std::size_t>(champ.get_Aggregation()) +
               static_cast<std::size_t>(champ.get_Sort()) + champ.get_IsIndex() + champ.get_IsVisible() +
               static_cast<std::size_t>(champ.get_Qualification());
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * nombre * 10);
}
BENCHMARK(BM_LireProprietes_Objets)->Name("FieldProperties/early_bound");

}  // namespace
