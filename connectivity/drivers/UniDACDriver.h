#pragma once
// The universal driver: one driver for every engine, the engine chosen by a provider name that
// the access layer maps to ("Firebird" -> "Interbase", "MSSQL" -> "SQL Server", "AS400" -> "DB2",
// any other layer its own name). InterBase/Firebird, MySQL, PostgreSQL, SQLite and ODBC reach
// their native back-ends; SQL Server, DB2 and the others go through an installed ODBC driver of
// that kind, else opening fails with "provider not available". No statement of the driver leaves
// behind a transaction it started.

#include "connectivity/drivers/NativeDriver.h"

namespace vantelo {

class TzrUniDACConnection : public TzrNativeConnection {
 public:
  explicit TzrUniDACConnection(TzrConnexion* aOwner);

  // The provider name of an access layer.
  static std::string ClassFournisseur(const std::string& aCoucheDBExpress);

  // Throws a conversion error when "FetchRows" is missing or not a whole number.
  void AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) override;
  void SQLTableBeforeOpen(TDataSet& aDataSet) override;
  // The table names without "[" and "]", sorted.
  void RafraichirNomTableListClassique(StringList& aListe) override;
  std::unique_ptr<TzrQuery> CreerQuery() override;

  const std::string& Fournisseur() const { return FFournisseur; }
  // Provider options, Name=Value ("Charset", "UseUnicode", "Schema", "FetchAll", ...).
  const StringList& OptionsFournisseur() const { return FOptions; }
  // The data source name (ODBC layers) or the database.
  const std::string& Serveur() const { return FServeur; }
  const std::string& BaseDeDonnees() const { return FBase; }

 private:
  std::string FFournisseur;
  StringList FOptions;
  std::string FServeur;
  std::string FBase;
};

class TzrUniDACQuery : public TzrNativeQuery {
 public:
  explicit TzrUniDACQuery(TzrUniDACConnection& aConnection);
};

}  // namespace vantelo
