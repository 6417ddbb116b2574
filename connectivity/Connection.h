#pragma once
// The driver layer: the driver object of a connection (TzrConnection), which connects, lists
// tables and columns, runs DDL and maintains indexes, and a driver's query (TzrQuery) over one
// dataset (TDataSet); the open of a dataset on a worker thread with time-out and waiting notice
// (TzrQuery::ClassOpenQuery, ClassPatienceOpenQuery); the warehouse-table DDL entry points.
//
// Every driver stands on a native back-end session (connectivity/backends/). A connection
// object (TzrConnexion) owns up to two driver objects, its source and its destination.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "connectivity/ModeleDDL.h"
#include "connectivity/backends/Backend.h"
#include "core/Constants.h"
#include "core/DataSet.h"
#include "core/StringList.h"

namespace vantelo {

class TzrConnection;
class TzrConnexion;

// State of one threaded open.
enum TzrStatutQuery { sEnCours, sTermine, sAnnule, sErreur };

// Through which index creation reports progress texts.
using TMajLabelIndex = std::function<void(const std::string& aTexte)>;

// The dataset type of a field of the back-ends' column type.
TFieldType FieldTypeDeColonne(backends::ColumnType aType);

// A forward-only dataset: an SQL text with positional parameters ("?"), opened through the
// session of its driver object. Not thread-safe, except Cancel().
class TDataSet {
 public:
  explicit TDataSet(TzrConnection& aConnection);
  ~TDataSet();
  TDataSet(const TDataSet&) = delete;
  TDataSet& operator=(const TDataSet&) = delete;

  TzrConnection& Connection() const { return FConnection; }
  const std::string& SQL() const { return FSQL; }
  // Replaces the text; an open dataset is closed first.
  void SetSQL(std::string aTexte);
  // Values bound to the "?" of the text, in order.
  std::vector<backends::Value> Params;
  // Called before every open (the driver's before-open hook of table components).
  std::function<void(TDataSet&)> BeforeOpen;
  // Rows the engine is asked to send at a time, where it takes a hint (0: its default).
  int FetchRows = 0;

  // Connects the driver when needed, runs the query and stands on the first row. Throws
  // ExceptionDetail with the database's message as detail.
  void Open();
  // Runs the text as a statement without rows; the affected-row count (-1 when unknown).
  std::int64_t ExecSQL();
  void Close();
  bool Active() const { return FRows != nullptr; }
  bool Eof() const { return FEof; }
  void Next();

  std::size_t FieldCount() const;
  const backends::ColumnInfo& FieldDef(std::size_t aIndex) const;
  TFieldType FieldType(std::size_t aIndex) const { return FieldTypeDeColonne(FieldDef(aIndex).type); }
  // The position of a field by name (ASCII case ignored), or -1.
  int FieldIndex(std::string_view aNom) const;
  // Values of the current row.
  backends::Value Value(std::size_t aIndex);
  bool IsNull(std::size_t aIndex);
  std::string AsString(std::size_t aIndex);
  // The typed readers of the current row, without copies (texts valid until Next).
  backends::ResultSet& Rows();

  // Stops the statement being opened or fetched; callable from any thread.
  void Cancel();

 private:
  TzrConnection& FConnection;
  std::string FSQL;
  std::unique_ptr<backends::Statement> FStatement;
  std::unique_ptr<backends::ResultSet> FRows;
  bool FEof = true;
  // The session a statement of this dataset runs on, for Cancel from another thread.
  std::mutex FMutexSession;
  backends::Session* FSessionActive = nullptr;
};

// A driver's query over one dataset; freed by whoever called CreerQuery.
class TzrQuery {
 public:
  explicit TzrQuery(TzrConnection& aConnection);
  virtual ~TzrQuery();

  virtual void SetSQL(const std::string& aTexte);
  virtual std::string GetSQL() const;
  virtual TDataSet& DataSet() { return *FDataSet; }
  virtual void Executer();
  virtual void Close();

  // The filter every text passes before it reaches a dataset (it gives the text back unchanged).
  static std::string FiltrerSQL(const std::string& aTexte) { return aTexte; }

  // Opens aDataSet, on a worker thread when aIsOpenDansThread, with the time-out aTimeOut (in
  // days) when aIsGererTimeOut. True when open, false when the user cancelled. The waiting
  // notice is shown after two seconds (ClassOpenQuery only). A time-out stops the statement,
  // waits for the worker and raises strrs_DelaiDepasse; a failure raises ExceptionDetail
  // strrs_ImpOuvrirRequete with the database's message as detail.
  static bool ClassOpenQuery(TDataSet& aDataSet, bool aIsOpenDansThread, bool aIsGererTimeOut, double aTimeOut);
  static bool ClassPatienceOpenQuery(TDataSet& aDataSet, bool aIsOpenDansThread, bool aIsGererTimeOut, double aTimeOut);

 protected:
  TzrConnection& FConnection;
  std::unique_ptr<TDataSet> FDataSet;
};

// The worker of one threaded open.
class TthQuery {
 public:
  // Starts the worker at once unless aSuspended.
  TthQuery(bool aSuspended, TDataSet& asqlq);
  // Stops a running open through the back-end, then waits for the worker.
  ~TthQuery();
  TthQuery(const TthQuery&) = delete;
  TthQuery& operator=(const TthQuery&) = delete;

  void Start();
  TzrStatutQuery Statut() const;
  std::string MessageErreur() const;
  // Marks the open cancelled and stops its statement; callable from any thread (the Cancel
  // button of the waiting notice).
  void Annuler();
  // Waits until the worker leaves sEnCours or until aEcheance; true when it left.
  bool AttendreJusqua(std::chrono::steady_clock::time_point aEcheance);
  // Waits for the worker thread to end.
  void Attendre();
  // Stops the statement through the back-end until the worker ends (a cancel that reaches the
  // engine before the statement starts is lost, so it is repeated), then waits for the thread.
  void ArreterEtAttendre();

 private:
  void Executer();

  TDataSet& Fsqlq;
  mutable std::mutex FMutex;
  std::condition_variable FCondition;
  TzrStatutQuery FStatut = sEnCours;
  bool FFini = false;
  std::string FMessageErreur;
  std::thread FThread;
};

// Cancels the open the waiting notice is shown for (its Cancel button); false when none runs.
bool AnnulerOuvertureEnCours();

// The abstract driver object of a connection.
class TzrConnection {
 public:
  explicit TzrConnection(TzrConnexion* aOwner);
  virtual ~TzrConnection();
  TzrConnection(const TzrConnection&) = delete;
  TzrConnection& operator=(const TzrConnection&) = delete;

  // The connection object that created this driver (its dialect, parameters, kind predicates).
  TzrConnexion* Owner() const { return FOwner; }

  virtual void SQLTableBeforeOpen(TDataSet& aDataSet) = 0;
  virtual bool IsConnected() const = 0;
  // The table names the engine reports (no system tables).
  virtual void RafraichirNomTableListClassique(StringList& aListe) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) = 0;
  // "DROP TABLE" + name + the dialect's clause; false (reported) on failure.
  virtual bool SupprimerTableBD(const std::string& aNomTableBD) = 0;
  // Drops a table's indexes (all, or those the model does not describe). False when the table's
  // key does not match the model's, or when an index or the primary key could not be dropped.
  virtual bool SupprimerIndexBD(const std::string& aNomTableBD, IModeleDDL* aModele, bool aIsToutSupprimer) = 0;
  // Appends one entry per column of the table, read through the engine's own listing.
  virtual void RemplirChampList(const std::string& aNomTable, std::vector<TChampStructure>& aChampList) = 0;
  virtual void AffecterAutoCommit(bool aIsAutoCommit) = 0;
  virtual std::unique_ptr<TzrQuery> CreerQuery() = 0;

  // The open session (connecting first when needed); datasets run on it.
  virtual backends::Session& Session() = 0;

  // Creates the model's warehouse table (its connection's destination driver).
  static void CreerTableBD(IModeleDDL& aModele);
  // Connects when needed, creates the indexes and the primary key, disconnects again when it
  // connected.
  static void CreerIndexBDClePrimaire(IModeleDDL& aModele, StringList& aIndexList,
                                      const TMajLabelIndex& aMajLabelIndex);

 protected:
  friend class TzrConnexion;
  virtual void ExecuterSQL(const std::string& aTexte) = 0;
  virtual void CreerIndexBD(IModeleDDL& aModele, StringList& aIndexList, const TMajLabelIndex& aMajLabelIndex) = 0;

 private:
  TzrConnexion* FOwner;
};

// Makes the driver object of a family for a connection; ReInitialiserConnection calls it.
using TFabriqueConnection = std::function<std::unique_ptr<TzrConnection>(TzrConnexion& aOwner)>;
// Installs the driver of a family (replacing the stand-in). Safe from any thread.
void InstallerFabriqueConnection(TConnectionType aType, TFabriqueConnection aFabrique);
// A new driver object of the family: the installed one, else the InterBase Express driver
// (cInterbase), the universal driver (cUniDAC) or, for the families whose own drivers are not
// part of this library, the native driver that picks its back-end from the access layer.
std::unique_ptr<TzrConnection> CreerConnection(TConnectionType aType, TzrConnexion& aOwner);

// The driver that writes the model's warehouse table: the destination driver of its connection,
// else its source driver. Throws when the model has no connection.
TzrConnection& ConnectionDestinationDe(IModeleDDL& aModele);

}  // namespace vantelo
