/*
 * Implements the field and model interfaces used for creating tables and indexes, entirely in
 * memory. Fields are added in column order with Ajouter, the code under test reads them through
 * ChampBIList, and an index name it settles on can be stored back in the field.
 */
#pragma once
// A small loading model for the driver tests: named fields with key and index flags, over a
// connection of a test project.

#include <memory>
#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/ModeleDDL.h"

namespace vantelo::testing {

class TestChampDDL : public IChampDDL {
 public:
  TestChampDDL(std::string aNom, TChampType aType, int aTaille, bool aIsCle, bool aIsIndex, std::string aNomIndex = {})
      : FNom(std::move(aNom)),
        FType(aType),
        FTaille(aTaille),
        FIsCle(aIsCle),
        FIsIndex(aIsIndex),
        FNomIndex(std::move(aNomIndex)) {}
  std::string Nom() const override { return FNom; }
  std::string NomSQL() const override { return FNom; }
  TChampType TypeChamp() const override { return FType; }
  int Taille() const override { return FTaille; }
  bool IsGroupe() const override { return false; }
  bool IsVisible() const override { return true; }
  bool IsClePrimaire() const override { return FIsCle; }
  bool IsIndex() const override { return FIsIndex; }
  std::string NomIndex() const override { return FNomIndex; }
  // Replaces the name given at construction, so later calls of NomIndex see the new one.
  void SetNomIndex(const std::string& aNomIndex) override { FNomIndex = aNomIndex; }
  bool IsTypePersonnalised() const override { return false; }
  std::string TypePersonnalised() const override { return {}; }

 private:
  std::string FNom;
  TChampType FType;
  int FTaille;
  bool FIsCle;
  bool FIsIndex;
  std::string FNomIndex;
};

class TestModeleDDL : public IModeleDDL {
 public:
  // The connection is only borrowed and must outlive the model.
  TestModeleDDL(TzrConnexion* aConnexion, std::string aTable) : FConnexion(aConnexion), FTable(std::move(aTable)) {}
  TestChampDDL& Ajouter(std::string aNom, TChampType aType, int aTaille, bool aIsCle, bool aIsIndex,
                        std::string aNomIndex = {}) {
    FChamps.push_back(
        std::make_unique<TestChampDDL>(std::move(aNom), aType, aTaille, aIsCle, aIsIndex, std::move(aNomIndex)));
    // The reference stays valid as more fields are added: a growing vector moves the owning
    // pointers, not the fields.
    return *FChamps.back();
  }
  TzrConnexion* ConnexionDestination() override { return FConnexion; }
  std::string NomArbre() const override { return "Test/" + FTable; }
  TModeInsertionType ModeInsertion() const override { return iSuppInsertion; }
  std::string NomTableSQL(bool) override { return FTable; }
  // Keeps at most twelve characters of the table name: "DL_VENTES_2024" gives "DL_VENTES_20_IX". A
  // shorter name is used whole.
  std::string GetNomTableSQLPourIndex() override { return FTable.substr(0, 12) + "_IX"; }
  // Builds a new vector per call, but the pointers in it still belong to the model and are valid
  // only while it lives.
  std::vector<IChampDDL*> ChampBIList() override {
    std::vector<IChampDDL*> champs;
    for (auto& champ : FChamps) champs.push_back(champ.get());
    return champs;
  }

 private:
  TzrConnexion* FConnexion;
  std::string FTable;
  std::vector<std::unique_ptr<TestChampDDL>> FChamps;
};

}  // namespace vantelo::testing
