#pragma once
// What the driver layer needs of a model and of its calculated fields to create, index and drop
// the model's warehouse table, and the column description that structure retrieval hands back.
//
// The model classes live above the connection subsystem: the model subsystem adapts its own
// classes to these interfaces (model/warehouse/ModeleDDL.h) and installs the column reader of its tables.

#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/StringList.h"

namespace vantelo {

class TzrConnexion;

// One column of a database table as structure retrieval reads it.
struct TChampStructure {
  std::string Nom;
  TChampType TypeChamp = ftzrTexte;
  int Taille = 0;
};

// A calculated field of a model, as the warehouse-table DDL sees it.
class IChampDDL {
 public:
  virtual ~IChampDDL() = default;
  virtual std::string Nom() const = 0;
  virtual std::string NomSQL() const = 0;
  virtual TChampType TypeChamp() const = 0;
  virtual int Taille() const = 0;
  virtual bool IsGroupe() const = 0;
  virtual bool IsVisible() const = 0;
  virtual bool IsClePrimaire() const = 0;
  virtual bool IsIndex() const = 0;
  virtual std::string NomIndex() const = 0;
  virtual void SetNomIndex(const std::string& aNomIndex) = 0;
  virtual bool IsTypePersonnalised() const = 0;
  // A user-given column type that may hold "{length}".
  virtual std::string TypePersonnalised() const = 0;
};

// A loading model, as the warehouse-table DDL sees it.
class IModeleDDL {
 public:
  virtual ~IModeleDDL() = default;

  // The connection whose database holds the model's warehouse table (the project's warehouse).
  virtual TzrConnexion* ConnexionDestination() = 0;
  virtual std::string NomArbre() const = 0;
  virtual TModeInsertionType ModeInsertion() const = 0;
  // The warehouse table name, with the AS/400 library in front when asked.
  virtual std::string NomTableSQL(bool aIsPrefixeBibliotheque) = 0;
  // The stem from which new index names are made.
  virtual std::string GetNomTableSQLPourIndex() = 0;
  // The calculated fields in model order.
  virtual std::vector<IChampDDL*> ChampBIList() = 0;

  // The CREATE TABLE statement of the warehouse table: every visible non-group field with the
  // column type of its connection (TzrConnexion::GetTypeChampBI), NOT NULL for key fields, then
  // the dialect's CREATE TABLE clause.
  virtual std::string GetRequeteCreerTable();

  // A new index name: the stem of GetNomTableSQLPourIndex with a counter from 0 upwards until the
  // name is not in aIndexList, keeping the last 10 characters on AS/400, else the last 30.
  virtual std::string NouveauNomIndex(const StringList& aIndexList, bool aIsAS400);

  // The number of key fields (visible, not groups).
  int CountChampClePrimaire();
  // The names of the visible non-group text fields whose size is zero or less.
  std::vector<std::string> ChampTexteTailleNulleList();
};

// The SQL names of the model's key fields and the fields to index besides (visible, non-group
// fields only), in field order.
void ChampsCleEtIndex(IModeleDDL& aModele, std::vector<std::string>& aCles, std::vector<IChampDDL*>& aCandidats);

}  // namespace vantelo
