// The model subsystem's services installed into the lower layers, over real databases: a source
// table's columns read through the driver layer, a loading model's warehouse table created in the
// built-in Firebird warehouse, and what a source connection's rename does to the warehouse.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "connectivity/Connection.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Messages.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "model/warehouse/ModeleDDL.h"
#include "model/warehouse/ModeleDW.h"

namespace vantelo {
namespace {

using testing::ScopedScriptedUI;
using testing::TempDir;
using testing::TestProjet;

// A warehouse model's table standing for aSource.
TzrTableDW* TableSur(TzrModele* aModele, TzrModele* aSource) {
  auto* table =
      new TzrTableDW(aModele, aModele->zrTableList(), nullptr, aSource->NomArbre(),
                     "T" + std::to_string(aModele->zrTableList()->Count()), 0, 0, 8, &aSource->zrChampBIList());
  table->SetzrModeleSource(aSource);
  aModele->zrTableList()->Add(table);
  return table;
}

bool ContientTable(TzrConnexion& aConnexion, const std::string& aNom) {
  const auto& tables = aConnexion.RafraichirNomTableList().Lignes();
  return std::any_of(tables.begin(), tables.end(), [&](const std::string& t) { return SameTextAscii(t, aNom); });
}

class ServicesModele : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerServicesModele();
    setenv("VANTELO_DATA_DIR", donnees.Path().c_str(), 1);
    dw = projet.Ajouter("Datawarehouse", "Firebird");
    dw->InitialiserDW();
    projet.ConnDW = dw;
    source = projet.Ajouter("Ventes", "SQLite");
    {
      // A source connection opens an existing database only.
      backends::ConnectionSpec base;
      base.engine = backends::Engine::SQLite;
      base.database = (donnees.Path() / "ventes.db").string();
      backends::OpenSession(base);
    }
    source->SetParametreCommaText(StringList({"Database=" + (donnees.Path() / "ventes.db").string()}).CommaText());
    source->zrConnectionSource()->Session().Execute(
        "CREATE TABLE CLIENTS (ID INTEGER NOT NULL, NOM VARCHAR(40), SOLDE DOUBLE PRECISION, NE TIMESTAMP)");
  }
  void TearDown() override {
    projet.Connexions.Vider(true);
    unsetenv("VANTELO_DATA_DIR");
  }

  // A loading model of the source over CLIENTS, one calculated field per column, ID its key.
  TzrModele* ModeleChargement(const std::string& aNom) {
    auto* modele = new TzrModele(source, &source->zrModeleList(), aNom);
    source->zrModeleList().Add(modele);
    auto* table = new TzrTable(modele, modele->zrTableList(), "CLIENTS");
    modele->zrTableList()->Add(table);
    for (const TColonneSource& colonne : LireStructureTable(*source, "CLIENTS")) {
      auto* champ = new TzrChamp(table, &table->zrChampList(), colonne.Nom, colonne.TypeChamp, colonne.Taille);
      table->zrChampList().Add(champ);
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), champ, nullptr);
      modele->zrChampBIList().Add(bi);
      if (colonne.Nom == "ID") bi->SetIsClePrimaire(true);
    }
    return modele;
  }

  TempDir donnees;
  TestProjet projet;
  ScopedScriptedUI ui;
  TzrConnexion* dw = nullptr;
  TzrConnexion* source = nullptr;
};

TEST_F(ServicesModele, SourceColumnsAreReadFromTheDatabase) {
  const std::vector<TColonneSource> colonnes = LireStructureTable(*source, "CLIENTS");
  ASSERT_EQ(colonnes.size(), 4u);
  struct Attendu {
    const char* nom;
    TChampType type;
  } attendus[] = {{"ID", ftzrNumerique}, {"NOM", ftzrTexte}, {"SOLDE", ftzrNumerique}, {"NE", ftzrDateTime}};
  for (std::size_t i = 0; i < colonnes.size(); ++i) {
    EXPECT_EQ(colonnes[i].Nom, attendus[i].nom);
    EXPECT_EQ(colonnes[i].TypeChamp, attendus[i].type) << attendus[i].nom;
  }
  EXPECT_EQ(colonnes[1].Taille, 40);
  EXPECT_THROW(LireStructureTable(*source, "ABSENTE"), ExceptionDetail);
}

TEST_F(ServicesModele, LoadingModelCreatesItsWarehouseTableAndKey) {
  TzrModele* modele = ModeleChargement("Clients");
  TzrModeleDDL ddl(*modele);
  EXPECT_EQ(ddl.ChampBIList().size(), 4u);
  EXPECT_EQ(ddl.ChampBIList()[0], ddl.ChampBIList()[0]);
  EXPECT_EQ(ddl.CountChampClePrimaire(), 1);

  TzrConnection::CreerTableBD(ddl);
  StringList index;
  TzrConnection::CreerIndexBDClePrimaire(ddl, index, {});
  EXPECT_TRUE(ContientTable(*dw, modele->NomTableSQL(true)));

  // The table takes rows with the key filled and refuses a row without it.
  const std::string cle = ddl.ChampBIList()[0]->NomSQL(), nom = ddl.ChampBIList()[1]->NomSQL();
  backends::Session& session = dw->zrConnectionSource()->Session();
  const std::string insert = "INSERT INTO " + modele->NomTableSQL(true) + " (";
  session.Execute(insert + cle + ", " + nom + ") VALUES (1, 'Dupont')");
  EXPECT_THROW(session.Execute(insert + cle + ", " + nom + ") VALUES (1, 'Doublon')"), ExceptionDetail);
  EXPECT_THROW(session.Execute(insert + nom + ") VALUES ('Sans clé')"), ExceptionDetail);
}

TEST_F(ServicesModele, SourceRenameFollowsInTheWarehouse) {
  TzrModele* modele = ModeleChargement("Clients");
  TzrModeleDDL ddl(*modele);
  TzrConnection::CreerTableBD(ddl);
  const std::string ancienneTable = modele->NomTableSQL(true);
  ASSERT_TRUE(ContientTable(*dw, ancienneTable));
  dw->FermerConnexion();

  // A warehouse model reading the loading model's table, and one reading another source's.
  auto* synthese = new TzrModeleDW(dw, &dw->zrModeleList(), "Synthese");
  dw->zrModeleList().Add(synthese);
  TzrTableDW* lue = TableSur(synthese, modele);
  TzrConnexion* autre = projet.Ajouter("Achats", "SQLite");
  auto* achats = new TzrModele(autre, &autre->zrModeleList(), "Fournisseurs");
  autre->zrModeleList().Add(achats);
  TzrTableDW* etrangere = TableSur(synthese, achats);

  source->SetNom("Commerce");
  EXPECT_EQ(source->GetNom(), "Commerce");
  EXPECT_EQ(lue->GetNom(), "Commerce/Clients");
  EXPECT_EQ(etrangere->GetNom(), "Achats/Fournisseurs");
  EXPECT_TRUE(std::filesystem::exists(synthese->CheminModele()));
  // The model gets a table name after its connection's new name; the old table is dropped.
  EXPECT_NE(modele->NomTableSQL(true), ancienneTable);
  EXPECT_NE(modele->NomTableSQL(true).find("COMMERCE"), std::string::npos);
  EXPECT_FALSE(ContientTable(*dw, ancienneTable));
}

TEST_F(ServicesModele, RenameWithAnUnreadableWarehouseDropsNothing) {
  TzrModele* modele = ModeleChargement("Clients");
  const std::string ancienneTable = modele->NomTableSQL(true);
  // The warehouse points at a file that does not exist: the check counts as finding no table.
  dw->SetParametreCommaText(
      StringList({"Database=" + (donnees.Path() / "absent.zrd").string(), "User_name=sysdba"}).CommaText());
  source->SetNom("Commerce");
  EXPECT_EQ(source->GetNom(), "Commerce");
  EXPECT_NE(modele->NomTableSQL(true), ancienneTable);
}

}  // namespace
}  // namespace vantelo
