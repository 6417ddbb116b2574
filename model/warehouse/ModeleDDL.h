#pragma once
// The model and its calculated fields as the driver layer's warehouse-table DDL sees them: views
// over a TzrModele and its TzrChampBI that live as long as the caller keeps them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "connectivity/ModeleDDL.h"

namespace vantelo {

class TzrChampBI;
class TzrModele;

class TzrChampBIDDL : public IChampDDL {
 public:
  explicit TzrChampBIDDL(TzrChampBI& aChamp) : FChamp(aChamp) {}
  std::string Nom() const override;
  std::string NomSQL() const override;
  TChampType TypeChamp() const override;
  int Taille() const override;
  bool IsGroupe() const override;
  bool IsVisible() const override;
  bool IsClePrimaire() const override;
  bool IsIndex() const override;
  std::string NomIndex() const override;
  void SetNomIndex(const std::string& aNomIndex) override;
  bool IsTypePersonnalised() const override;
  std::string TypePersonnalised() const override;

 private:
  TzrChampBI& FChamp;
};

class TzrModeleDDL : public IModeleDDL {
 public:
  explicit TzrModeleDDL(TzrModele& aModele) : FModele(aModele) {}
  TzrModele& Modele() const { return FModele; }

  // The project's warehouse connection.
  TzrConnexion* ConnexionDestination() override;
  std::string NomArbre() const override;
  TModeInsertionType ModeInsertion() const override;
  std::string NomTableSQL(bool aIsPrefixeBibliotheque) override;
  std::string GetNomTableSQLPourIndex() override;
  // The same view object for a field on every call, so that callers may compare them.
  std::vector<IChampDDL*> ChampBIList() override;
  // The model's own statement (engine clauses such as Oracle's storage included).
  std::string GetRequeteCreerTable() override;

 private:
  TzrModele& FModele;
  std::map<const TzrChampBI*, std::unique_ptr<TzrChampBIDDL>> FChamps;
};

}  // namespace vantelo
