#pragma once
// The Oracle direct driver ("Oracle (ODAC)" source side) over the user's Oracle client library.
// Catalogue reads go through the data dictionary; datasets stream one row at a time.

#include "connectivity/drivers/IndexRulesConnection.h"
#include "connectivity/drivers/OracleOCI.h"

namespace vantelo {

class TzrOraConnection : public IndexRulesConnection {
 public:
  explicit TzrOraConnection(TzrConnexion* aOwner);

  void Open() override;
  // Server from HostName, user and password: no other parameter is used.
  void AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) override;
  // The current schema's tables.
  void RafraichirNomTableListClassique(StringList& aListe) override;
  // Every column except one named exactly "ROWID".
  void RemplirChampList(const std::string& aNomTable, std::vector<TChampStructure>& aChampList) override;
  void AffecterAutoCommit(bool aIsAutoCommit) override { FIsAutoCommit = aIsAutoCommit; }
  std::unique_ptr<TzrQuery> CreerQuery() override;

  const TSpecOracle& SpecOracle() const { return FSpecOracle; }
  bool IsAutoCommit() const { return FIsAutoCommit; }

 protected:
  std::vector<TColonneIndex> LireIndexPourSuppression(const std::string& aTable) override;
  std::vector<TColonneIndex> LireIndexPourCreation(const std::string& aTable) override;

 private:
  TSpecOracle FSpecOracle;
  bool FIsAutoCommit = true;
};

// A query of the Oracle direct driver: unidirectional, one row fetched at a time.
class TzrOraQuery : public TzrNativeQuery {
 public:
  explicit TzrOraQuery(TzrOraConnection& aConnection);
};

// Removes the columns named exactly "ROWID" (Oracle's row address, never a field of a model).
void RetirerRowId(std::vector<TChampStructure>& aChampList, std::size_t aDepuis);

}  // namespace vantelo
