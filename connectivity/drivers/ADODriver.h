#pragma once
// The ADO driver ("ODBC(ADO)", "OleDB(ADO)"): the OLE DB items of the connection's parameters are
// translated into an ODBC connection string for unixODBC (the bridge provider to a data source
// directly; SQL Server to FreeTDS; Access to mdbtools, read-only). Datasets are forward-only and
// read-only; every connection is read-only except the destination driver of the warehouse.

#include <string>

#include "connectivity/drivers/ChaineConnexionADO.h"
#include "connectivity/drivers/IndexRulesConnection.h"

namespace vantelo {

class TzrADOConnection : public IndexRulesConnection {
 public:
  explicit TzrADOConnection(TzrConnexion* aOwner);

  // Builds the connection string; a provider without stand-in makes Open fail with
  // strrs_FournisseurOleDBSansPilote. A ConnectionString parameter keeps the previous access mode.
  void AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) override;
  // The component's table names, then ALL_TABLES as OWNER.TABLE_NAME on Oracle when the connection
  // asks for every owner (errors of that query are ignored).
  void RafraichirNomTableListClassique(StringList& aListe) override;
  std::unique_ptr<TzrQuery> CreerQuery() override;

  // The provider the component holds (the one of the last binding).
  const std::string& Fournisseur() const { return FFournisseur; }
  // The ODBC binding of the last AffecterConnection.
  const TLiaisonODBC& Liaison() const { return FLiaison; }
  // Whether the connection is opened read-only.
  bool IsLectureSeule() const { return FIsLectureSeule; }
  // BCD is switched off on every dataset of the CRM provider.
  bool IsSansBCD() const { return IsFournisseurCRM(FFournisseur); }

 private:
  std::string FFournisseur;
  TLiaisonODBC FLiaison;
  bool FIsLectureSeule = true;
};

class TzrADOQuery : public TzrNativeQuery {
 public:
  explicit TzrADOQuery(TzrADOConnection& aConnection);
  // Client-side cursor (the connection's IsOleDBCurseurClient) or server-side.
  bool IsCurseurClient() const { return FIsCurseurClient; }

 private:
  bool FIsCurseurClient = false;
};

// Appends "OWNER.TABLE_NAME" for each table of Oracle's ALL_TABLES; errors are ignored.
void AjouterToutesTablesOracle(backends::Session& aSession, StringList& aListe);

}  // namespace vantelo
