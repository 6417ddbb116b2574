#pragma once
// Shared by the driver-layer tests: a connection object reaching one back-end through the driver
// layer, and a small loading model as the warehouse-table DDL sees it.

#include <memory>
#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/ModeleDDL.h"
#include "connectivity/tests/support/BackendFixtures.h"

namespace vantelo::testing {

// A calculated field with plain values.
struct ChampTest : IChampDDL {
  std::string nom;
  TChampType type = ftzrTexte;
  int taille = 0;
  bool cle = false, index = false, groupe = false, visible = true, personnalise = false;
  std::string nomIndex, typePersonnalise;

  std::string Nom() const override { return nom; }
  std::string NomSQL() const override { return nom; }
  TChampType TypeChamp() const override { return type; }
  int Taille() const override { return taille; }
  bool IsGroupe() const override { return groupe; }
  bool IsVisible() const override { return visible; }
  bool IsClePrimaire() const override { return cle; }
  bool IsIndex() const override { return index; }
  std::string NomIndex() const override { return nomIndex; }
  void SetNomIndex(const std::string& aNom) override { nomIndex = aNom; }
  bool IsTypePersonnalised() const override { return personnalise; }
  std::string TypePersonnalised() const override { return typePersonnalise; }
};

// A loading model writing the table `table` through `connexion`.
struct ModeleTest : IModeleDDL {
  TzrConnexion* connexion = nullptr;
  std::string table;
  TModeInsertionType mode = iSuppInsertion;
  std::vector<ChampTest> champs;
  std::string requeteForcee;  // replaces the generated CREATE TABLE when set

  TzrConnexion* ConnexionDestination() override { return connexion; }
  std::string NomArbre() const override { return "Test/" + table; }
  TModeInsertionType ModeInsertion() const override { return mode; }
  std::string NomTableSQL(bool) override { return table; }
  std::string GetNomTableSQLPourIndex() override { return table + "_I"; }
  std::vector<IChampDDL*> ChampBIList() override {
    std::vector<IChampDDL*> out;
    for (ChampTest& c : champs) out.push_back(&c);
    return out;
  }
  std::string GetRequeteCreerTable() override {
    return requeteForcee.empty() ? IModeleDDL::GetRequeteCreerTable() : requeteForcee;
  }
};

// The access layer, ODBC driver name and parameters with which the driver layer reaches a
// back-end case; Firebird goes through the InterBase Express driver, the others through the
// universal one.
struct AccesPilote {
  std::string couche, pilote;
  StringList parametres;
  bool isIB = false, isUniDAC = false;
};
AccesPilote AccesPour(const backends::testing::BackendCase& aCas, const std::filesystem::path& aDossier);

// A connection object on that back-end with its source driver bound.
std::unique_ptr<TzrConnexion> ConnexionPour(const AccesPilote& aAcces);

}  // namespace vantelo::testing
