// A consolidation model's query run against the built-in Firebird warehouse: each selected table
// reads the rows its source model loaded there, and those only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/StringList.h"
#include "model/objects/ChampBI.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "model/warehouse/ModeleConso.h"
#include "model/warehouse/ModeleDDL.h"

namespace vantelo {
namespace {

using testing::ScopedScriptedUI;
using testing::TempDir;
using testing::TestProjet;

using Lignes = std::vector<std::pair<std::string, double>>;

// Feeds two loading models of an SQLite connection into one Firebird warehouse, then lets the test
// read a consolidation model's SQL back from that warehouse.
class ModeleConsoEntrepot : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerServicesModele();
    // Set before either connection is created, so whatever reads the variable from then on sees
    // the temporary directory.
    setenv("VANTELO_DATA_DIR", donnees.Path().c_str(), 1);
    dw = projet.Ajouter("Datawarehouse", "Firebird");
    dw->InitialiserDW();
    projet.ConnDW = dw;
    source = projet.Ajouter("Ventes", "SQLite");
  }
  void TearDown() override {
    // The connections go while the variable is still set and the directory still exists.
    projet.Connexions.Vider(true);
    unsetenv("VANTELO_DATA_DIR");
  }

  // A loading model of the source with a text CODE and a number MONTANT, its warehouse table
  // created and filled with aLignes.
  TzrModele* ModeleCharge(const std::string& aNom, const Lignes& aLignes) {
    // The model belongs to the SQLite source, but its table and rows are written to the warehouse;
    // no SQLite table is created.
    auto* modele = new TzrModele(source, &source->zrModeleList(), aNom);
    source->zrModeleList().Add(modele);
    auto* table = new TzrTable(modele, modele->zrTableList(), aNom);
    modele->zrTableList()->Add(table);
    for (const auto& [nom, type, taille] :
         {std::tuple{"CODE", ftzrTexte, 10}, std::tuple{"MONTANT", ftzrNumerique, 0}}) {
      auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, type, taille);
      table->zrChampList().Add(colonne);
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
      modele->zrChampBIList().Add(bi);
    }
    // Local to this call: the views it hands out below end with it, while the model stays in the
    // source's list.
    TzrModeleDDL ddl(*modele);
    TzrConnection::CreerTableBD(ddl);
    backends::Session& session = dw->zrConnectionSource()->Session();
    // Relies on ChampBIList keeping the order of creation, CODE then MONTANT. The text stops
    // inside an opened quote that the loop closes: row A ends in VALUES ('A', 1.500000). A code
    // must therefore contain no single quote.
    const std::string insert = "INSERT INTO " + modele->NomTableSQL(true) + " (" + ddl.ChampBIList()[0]->NomSQL() +
                               ", " + ddl.ChampBIList()[1]->NomSQL() + ") VALUES ('";
    for (const auto& [code, montant] : aLignes) session.Execute(insert + code + "', " + std::to_string(montant) + ")");
    return modele;
  }

  Lignes Lire(const std::string& aSQL) {
    auto query = dw->zrConnectionSource()->CreerQuery();
    query->SetSQL(aSQL);
    TDataSet& ds = query->DataSet();
    // EXPECT rather than ASSERT, because an ASSERT macro can only be used in a function returning
    // void.
    EXPECT_TRUE(TzrQuery::ClassOpenQuery(ds, false, false, 0));
    Lignes lignes;
    // Reads by position: the first column is the code, the second the amount.
    for (; !ds.Eof(); ds.Next()) lignes.emplace_back(ds.AsString(0), ds.Value(1).AsDouble());
    return lignes;
  }

  // Members are destroyed in reverse order, so the directory declared first outlasts the project.
  TempDir donnees;
  TestProjet projet;
  ScopedScriptedUI ui;
  TzrConnexion* dw = nullptr;
  TzrConnexion* source = nullptr;
};

TEST_F(ModeleConsoEntrepot, EachSelectedTableReadsItsSourceRows) {
  // The two sets share no code and differ in size, so reading the wrong table, or both, cannot
  // match. The amounts 1.5, 2 and 3 are exact in binary and survive the text form, so they can be
  // compared for equality.
  const Lignes nord = {{"A", 1.5}, {"B", 2}};
  const Lignes sud = {{"C", 3}};
  TzrModele* p0 = ModeleCharge("Nord", nord);
  TzrModele* p1 = ModeleCharge("Sud", sud);

  auto* conso = new TzrModeleConso(dw, &dw->zrModeleList(), "Ventes");
  conso->SetNomDossierDW("Synthese");
  dw->zrModeleList().Add(conso);
  for (const char* nom : {"CODE", "MONTANT"}) {
    auto* champ = new TzrChampConso(conso, &conso->zrChampBIList());
    conso->zrChampBIList().Add(champ);
    champ->SetNom(nom);
  }
  for (TzrModele* p : {p0, p1}) {
    // Taken before the table is added, so the aliases are T0 and T1.
    const std::string alias = "T" + std::to_string(conso->zrTableList()->Count());
    auto* table =
        new TzrTableDW(conso, conso->zrTableList(), nullptr, p->NomArbre(), alias, 0, 0, 8, &p->zrChampBIList());
    // Source bound and table added to the model before its fields are linked.
    table->SetzrModeleSource(p);
    conso->zrTableList()->Add(table);
    conso->LierChamp(table);
  }

  // The numbers follow the order in which the tables were added: 0 for Nord, 1 for Sud.
  const std::pair<int, Lignes> cas[] = {{0, nord}, {1, sud}};
  for (const auto& [noTable, attendu] : cas) {
    SCOPED_TRACE(noTable);
    conso->SetNoTable(noTable);
    // Indentation may change only the layout of the SQL, so both forms have to return the same
    // rows.
    for (bool isIndentation : {false, true}) {
      Lignes lues = Lire(conso->SQL(isIndentation, true, nullptr, nullptr));
      // Sorted because the comparison is about the rows, not the order in which the query returns
      // them.
      std::sort(lues.begin(), lues.end());
      EXPECT_EQ(lues, attendu);
    }
  }
  // The scripted UI exists before SetUp runs, so a dialogue recorded during preparation fails the
  // test too.
  EXPECT_TRUE(ui->dialogues.empty());
}

}  // namespace
}  // namespace vantelo
