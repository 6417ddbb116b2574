#pragma once
// The driver behaviour shared by every driver object over a native back-end session: binding
// from the connection's parameters, connect, table and column listing, statements, the common
// index creation and index drop frames. Used as it is for the access families whose own driver
// is not part of this library (the back-end is then chosen by the access layer).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connectivity/Connection.h"

namespace vantelo {

// The database's own message of a failure: the detail of an ExceptionDetail, else its text.
std::string MessageBaseDeDonnees(const std::exception& e);

// The client library file chosen for an engine in the settings ("BibliothequeClient" + the
// engine's name, machine then user), or empty for the back-end's usual names. A library that does
// not load fails the connect with strrs_BibliothequeClientIntrouvable naming it.
std::string BibliothequeClient(backends::Engine aEngine);

class TzrNativeConnection : public TzrConnection {
 public:
  explicit TzrNativeConnection(TzrConnexion* aOwner);
  ~TzrNativeConnection() override;

  void SQLTableBeforeOpen(TDataSet& aDataSet) override;
  // A session whose link the server broke counts as closed, unless a transaction was under way on
  // it (its work is lost, and the caller must hear of it rather than go on with a new session).
  bool IsConnected() const override {
    return FSession != nullptr && (!FSession->IsConnectionLost() || FSession->InTransaction());
  }
  void RafraichirNomTableListClassique(StringList& aListe) override;
  void Open() override;
  void Close() override;
  // Binds by layer: Firebird and InterBase, PostgreSQL, MySQL, SQLite and ODBC layers reach their
  // own back-end; SQL Server, AS/400, Oracle, Informix and others go through an installed ODBC
  // driver of that kind, else Open fails with "provider not available".
  void AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) override;
  bool SupprimerTableBD(const std::string& aNomTableBD) override;
  bool SupprimerIndexBD(const std::string& aNomTableBD, IModeleDDL* aModele, bool aIsToutSupprimer) override;
  void RemplirChampList(const std::string& aNomTable, std::vector<TChampStructure>& aChampList) override;
  void AffecterAutoCommit(bool) override {}
  std::unique_ptr<TzrQuery> CreerQuery() override;
  backends::Session& Session() override;

  // What the binding produced.
  const backends::ConnectionSpec& Spec() const { return FSpec; }
  // Why the connection cannot be opened (a provider with no back-end), or empty.
  const std::string& ErreurLiaison() const { return FErreurLiaison; }
  // Rows fetched at a time by this driver's queries (0: the engine's default).
  int FetchRows() const { return FFetchRows; }

 protected:
  void ExecuterSQL(const std::string& aTexte) override;
  void CreerIndexBD(IModeleDDL& aModele, StringList& aIndexList, const TMajLabelIndex& aMajLabelIndex) override;

  // Runs one maintenance statement of the driver. Here: on its own, and a transaction it started
  // is rolled back.
  virtual void ExecuterInstruction(const std::string& aTexte);
  // The words between the table and the key list of ADD PRIMARY KEY.
  virtual std::string MotsClePrimaire() const { return " ADD PRIMARY KEY("; }
  // Whether a failed ADD PRIMARY KEY says that the key values repeat.
  virtual bool IsValeurNonUnique(const std::string&) const { return false; }
  // Whether the key's own index is matched against index candidates.
  virtual bool IsApparierIndexPrimaire() const { return true; }
  // The message of a failed ADD PRIMARY KEY; rolls back what the driver started.
  [[noreturn]] void EchecClePrimaire(const std::exception& e);

  // SQLite adds no primary key to a table that exists. There the key is made as a unique index
  // over the key columns under a name of its own ("PK_" + table), which the index reads then take
  // for the key: kept where the key stays, dropped with DROP INDEX where the key goes.
  bool IsCleParIndexUnique() const;
  bool IsIndexCle(const backends::IndexInfo& aIndex, const std::string& aTable) const;
  // The statement that makes the key over aListe (the key columns, comma-separated).
  std::string TexteCreerCle(const std::string& aTable, const std::string& aMotsClePrimaire,
                            const std::string& aListe) const;
  // Whether the failed key statement's message says that the key values repeat, where the key is
  // a unique index.
  bool IsDoublonCleParIndex(const std::string& aMessage) const;

  // Binds to a back-end of engine aEngine from the dbExpress-style parameters.
  void LierMoteur(backends::Engine aEngine, const StringList& aParametre);
  // Binds to an ODBC driver of the kind named by aMotPilote (e.g. "sql server"), or records that
  // aFournisseur is not available.
  void LierParODBC(const std::string& aFournisseur, const std::string& aMotPilote, const StringList& aParametre);

  // The statements that drop an index and a primary key on this connection's engine.
  std::string TexteDropIndex(const std::string& aTable, const std::string& aIndex) const;
  std::string TexteDropClePrimaire(const std::string& aTable, const std::string& aNom) const;
  // After the drops: false, with a report, when the primary key could not be dropped or an index
  // of aDropList is still there (other than the key's own index when the key was to stay).
  bool VerifierSuppressions(const std::string& aTable, const std::vector<std::string>& aDropList,
                            bool aIsClePrimaireSupprimee, bool aIsEchecClePrimaire);
  // A table name without one pair of enclosing delimiters.
  static std::string SansDelimiteurs(const std::string& aNom);

  backends::ConnectionSpec FSpec;
  std::string FErreurLiaison;
  int FFetchRows = 0;
  // Provider schema of PostgreSQL ("Initial schema").
  std::string FSchema;
  std::unique_ptr<backends::Session> FSession;
};

// A query of the native driver.
class TzrNativeQuery : public TzrQuery {
 public:
  explicit TzrNativeQuery(TzrNativeConnection& aConnection);
};

}  // namespace vantelo
