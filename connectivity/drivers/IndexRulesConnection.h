#pragma once
// The index creation and index drop of the ADO, Oracle direct and dbExpress drivers: one frame,
// with each driver's catalogue reads, texts and failure policy given as overrides.

#include <string>
#include <vector>

#include "connectivity/drivers/NativeDriver.h"
#include "connectivity/drivers/RegleIndex.h"

namespace vantelo {

// What differs between the drivers in index maintenance.
struct IndexPolicy {
  TStyleComparaisonIndex style = TStyleComparaisonIndex::ToutSaufReclames;
  // The words between the table and the key list of ADD PRIMARY KEY.
  std::string primary_key_words = " ADD PRIMARY KEY(";
  // The fixed text shown before the database's message when ADD PRIMARY KEY fails.
  std::string primary_key_failure_text = "Interne : Une clé primaire existe déjà ou a la valeur 'null'";
  // A text of the database's message that means the key values repeat (empty: never recognised).
  std::string duplicate_key_marker;
  // Each CREATE INDEX text is shown (through the information routine) before it runs.
  bool show_create_index = true;
  // A failed CREATE INDEX is reported and the next index is created, instead of ending the operation.
  bool continue_after_index_failure = false;
  // The texts that come before the database's message when the catalogue cannot be read.
  std::string read_failure_on_create = "Erreur lors de la récupération des indexes";
  std::string read_failure_on_drop = "Erreur lors de la récupération des indexes";
  // "Nom de la clé primaire : " + name is shown before the key is dropped.
  bool show_primary_key_name = false;
  // An open transaction is rolled back before the indexes are dropped.
  bool rollback_before_drop = false;
};

class IndexRulesConnection : public TzrNativeConnection {
 public:
  explicit IndexRulesConnection(TzrConnexion* aOwner, IndexPolicy aPolicy);

  bool SupprimerIndexBD(const std::string& aNomTableBD, IModeleDDL* aModele, bool aIsToutSupprimer) override;
  const IndexPolicy& Policy() const { return FPolicy; }

  // The statement texts of this connection's engine.
  TMoteurIndex MoteurIndex() const;
  std::string TexteDropIndexBD(const std::string& aTable, const std::string& aIndex) const;
  std::string TexteDropCleBD(const std::string& aTable, const std::string& aNom) const;

 protected:
  void CreerIndexBD(IModeleDDL& aModele, StringList& aIndexList, const TMajLabelIndex& aMajLabelIndex) override;

  // The catalogue rows the drop compares with the model. Default: the back-end's index listing,
  // one row per index with its columns joined by ";" (the form of index definitions).
  virtual std::vector<TColonneIndex> LireIndexPourSuppression(const std::string& aTable);
  // The rows the creation matches its candidates with, one per index column, the primary key's
  // included. Default: the back-end's index listing and primary key.
  virtual std::vector<TColonneIndex> LireIndexPourCreation(const std::string& aTable);
  // Whether the model's index candidates are compared lower-cased with the catalogue's columns.
  virtual bool IsComparerMinuscules() const { return false; }

  // The rows of the back-end's listing: per column, or per index with columns joined by ";".
  std::vector<TColonneIndex> IndexDuMoteur(const std::string& aTable, bool aIsParColonne);

 private:
  IndexPolicy FPolicy;
};

// The model's fields as the index rules see them (visible, non-group fields only).
std::vector<TChampIndexe> ChampsIndexes(const std::vector<IChampDDL*>& aChamps);

}  // namespace vantelo
