#pragma once
// The dbExpress driver, the default family: each access layer reaches its native back-end
// (PostgreSQL, MySQL/MariaDB, Firebird, ODBC data sources), SQL Server through the FreeTDS ODBC
// driver, AS/400 through a DB2 for i ODBC driver and Oracle through the user's Oracle client.
// It owns the engine index catalogues: SQL Server's system views, MySQL's SHOW INDEXES and the
// DB2 for i catalogue views.

#include <string>

#include "connectivity/drivers/IndexRulesConnection.h"
#include "connectivity/drivers/OracleOCI.h"

namespace vantelo {

// The parameter list a dbExpress connection is bound with, and its driver name.
struct TParametresDBExpress {
  std::string NomPilote;
  StringList Parametres;
};

// The driver name by layer ("Oracle..." -> "DevartOracle", "MSSQL" -> "DevartSQLServer", "MySQL" ->
// "DevartMySQL Direct", "AS400" -> "CA400", else the layer itself) and the parameter copy with the
// fetch, BCD, time-out and per-layer entries the driver needs.
TParametresDBExpress ParametresDBExpress(const StringList& aParametre, const std::string& aCoucheDBExpress,
                                         bool aIsMySQL, bool aIsAS400);

class TzrSQLConnection : public IndexRulesConnection {
 public:
  explicit TzrSQLConnection(TzrConnexion* aOwner);

  // "FetchAll=False" in the live parameters (once).
  void SQLTableBeforeOpen(TDataSet& aDataSet) override;
  void Open() override;
  void AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) override;
  // Tables, then views, then (Oracle, every owner asked) ALL_TABLES as OWNER.TABLE_NAME.
  void RafraichirNomTableListClassique(StringList& aListe) override;
  void RemplirChampList(const std::string& aNomTable, std::vector<TChampStructure>& aChampList) override;
  // The live property "AutoCommit=True" / "AutoCommit=False".
  void AffecterAutoCommit(bool aIsAutoCommit) override;
  std::unique_ptr<TzrQuery> CreerQuery() override;

  const TParametresDBExpress& ParametresActifs() const { return FParametres; }

 protected:
  std::vector<TColonneIndex> LireIndexPourSuppression(const std::string& aTable) override;
  std::vector<TColonneIndex> LireIndexPourCreation(const std::string& aTable) override;
  bool IsComparerMinuscules() const override;

 private:
  std::vector<TColonneIndex> IndexSQLServer(const std::string& aTable);
  std::vector<TColonneIndex> IndexDB2i(const std::string& aTable, bool aIsNomQualifie);
  void LierODBC(const std::string& aPilote, const std::string& aServeur, const std::string& aPort,
                const std::string& aBase, const StringList& aParametre);

  TParametresDBExpress FParametres;
  bool FIsOracle = false;
  TSpecOracle FSpecOracle;
};

// A query of the dbExpress driver: its text is sent as written (":" is no parameter marker).
class TzrSQLQuery : public TzrNativeQuery {
 public:
  explicit TzrSQLQuery(TzrSQLConnection& aConnection);
};

}  // namespace vantelo
