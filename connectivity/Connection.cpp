/*
 * Runs SQL on a connection's session and opens datasets, either in the calling thread or in a
 * worker that can be cancelled or timed out. A TzrQuery filters its text and passes it to a
 * TDataSet, which holds the statement and a forward cursor over its rows. OuvrirQuery drives the
 * threaded open: the worker's status moves once from running to a final state under a mutex, and a
 * global pointer lets a Cancel button reach the current worker. The remaining code creates tables
 * and indexes for a model and chooses the driver object for a connection type.
 */
#include "connectivity/Connection.h"

#include <map>

#include "connectivity/Connexion.h"
#include "connectivity/backends/BackendSupport.h"
#include "connectivity/drivers/ADODriver.h"
#include "connectivity/drivers/DBExpressDriver.h"
#include "connectivity/drivers/IBXDriver.h"
#include "connectivity/drivers/OracleDriver.h"
#include "connectivity/drivers/NativeDriver.h"
#include "connectivity/drivers/UniDACDriver.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"

namespace vantelo {

TFieldType FieldTypeDeColonne(backends::ColumnType aType) {
  using backends::ColumnType;
  switch (aType) {
    case ColumnType::Boolean: return ftBoolean;
    // Integers become the large type whatever the width of the column.
    case ColumnType::Integer: return ftLargeint;
    case ColumnType::Float: return ftFloat;
    case ColumnType::Text: return ftWideString;
    case ColumnType::Date: return ftDate;
    case ColumnType::Time: return ftTime;
    case ColumnType::DateTime: return ftDateTime;
    case ColumnType::Blob: return ftBlob;
    // Leaves the switch for the ftUnknown below, which also catches a value outside the
    // enumeration.
    case ColumnType::Unknown: break;
  }
  return ftUnknown;
}

// ---------------------------------------------------------------------------------------------
// Datasets

TDataSet::TDataSet(TzrConnection& aConnection) : FConnection(aConnection) {}

TDataSet::~TDataSet() { Close(); }

void TDataSet::SetSQL(std::string aTexte) {
  // The open rows belong to the old text, so they go before it is replaced.
  Close();
  FSQL = std::move(aTexte);
}

namespace {

// Publishes the session a statement runs on for Cancel, for the length of one call.
class SessionPubliee {
 public:
  SessionPubliee(std::mutex& aMutex, backends::Session*& aSlot, backends::Session& aSession)
      : FMutex(aMutex), FSlot(aSlot) {
    std::lock_guard verrou(FMutex);
    FSlot = &aSession;
  }
  // Runs on exceptions too. Taking the mutex makes it wait for a Cancel that is still using the
  // pointer.
  ~SessionPubliee() {
    std::lock_guard verrou(FMutex);
    FSlot = nullptr;
  }

 private:
  std::mutex& FMutex;
  backends::Session*& FSlot;
};

}  // namespace

void TDataSet::Open() {
  Close();
  // Called before the text and parameters are read, so a handler can still change them.
  if (BeforeOpen) BeforeOpen(*this);
  backends::Session& session = FConnection.Session();
  // Covers the calls made in this function only: later Next() calls run with no session published,
  // and Cancel then does nothing.
  SessionPubliee publiee(FMutexSession, FSessionActive, session);
  auto statement = session.Prepare(FSQL);
  auto rows = statement->Query(Params);
  // The first row is fetched at once, so Eof is right as soon as Open returns, even for an empty
  // result.
  const bool eof = !rows->Next();
  // The members are set only when everything has succeeded. If preparing, querying or fetching
  // throws, the dataset stays closed with FEof true.
  FStatement = std::move(statement);
  FRows = std::move(rows);
  FEof = eof;
}

std::int64_t TDataSet::ExecSQL() {
  Close();
  backends::Session& session = FConnection.Session();
  SessionPubliee publiee(FMutexSession, FSessionActive, session);
  return session.Prepare(FSQL)->Execute(Params);
}

// Can be called on a closed dataset, as Open, ExecSQL and SetSQL do without checking.
void TDataSet::Close() {
  // Rows go before their statement.
  FRows.reset();
  FStatement.reset();
  FEof = true;
}

void TDataSet::Next() {
  if (!FRows || FEof) return;
  FEof = !FRows->Next();
}

// Zero when closed, which also makes FieldIndex return -1 without touching the missing rows.
std::size_t TDataSet::FieldCount() const { return FRows ? FRows->ColumnCount() : 0; }

// Needs an open dataset but no current row, so columns can be described even when the result is
// empty.
const backends::ColumnInfo& TDataSet::FieldDef(std::size_t aIndex) const {
  if (!FRows) throw InternalError("dataset fermé");
  return FRows->Column(aIndex);
}

// The first match wins when two columns have the same name; -1 means none.
int TDataSet::FieldIndex(std::string_view aNom) const {
  for (std::size_t i = 0; i < FieldCount(); ++i)
    if (SameTextAscii(FRows->Column(i).name, aNom)) return static_cast<int>(i);
  return -1;
}

// The values are read through here, so reading before an open or past the last row throws instead
// of reaching the back-end.
backends::ResultSet& TDataSet::Rows() {
  if (!FRows || FEof) throw InternalError("dataset sans ligne courante");
  return *FRows;
}

backends::Value TDataSet::Value(std::size_t aIndex) { return Rows().GetValue(aIndex); }

bool TDataSet::IsNull(std::size_t aIndex) { return Rows().IsNull(aIndex); }

std::string TDataSet::AsString(std::size_t aIndex) {
  const backends::Value valeur = Value(aIndex);
  // What the user reads: 15 significant digits, without the noise of the binary form.
  if (valeur.IsDouble()) return backends::detail::FormatDoubleText(std::get<double>(valeur.Data()));
  return valeur.AsText();
}

// Meant to be called from a thread other than the one running the statement. The lock is held
// during the call so the session cannot be withdrawn meanwhile.
void TDataSet::Cancel() {
  std::lock_guard verrou(FMutexSession);
  if (FSessionActive) FSessionActive->Cancel();
}

// ---------------------------------------------------------------------------------------------
// Queries

TzrQuery::TzrQuery(TzrConnection& aConnection)
    : FConnection(aConnection), FDataSet(std::make_unique<TDataSet>(aConnection)) {}

TzrQuery::~TzrQuery() = default;

// The filtered text is what gets stored, so GetSQL may return something other than what was passed
// in.
void TzrQuery::SetSQL(const std::string& aTexte) { FDataSet->SetSQL(FiltrerSQL(aTexte)); }

std::string TzrQuery::GetSQL() const { return FDataSet->SQL(); }

void TzrQuery::Executer() { FDataSet->ExecSQL(); }

void TzrQuery::Close() { FDataSet->Close(); }

// ---------------------------------------------------------------------------------------------
// Threaded open

TthQuery::TthQuery(bool aSuspended, TDataSet& asqlq) : Fsqlq(asqlq) {
  // A suspended worker lets OuvrirQuery register it as the current one before it starts.
  if (!aSuspended) Start();
}

// Destroying a thread that is still joinable would end the process, so an unfinished open is
// cancelled and joined. The dataset is held by reference and must outlive this object.
TthQuery::~TthQuery() {
  if (FThread.joinable()) {
    Annuler();
    ArreterEtAttendre();
  }
}

// Repeats the cancel every 100 ms until the worker is done, because one sent before the worker has
// published its session has no effect. The lock is released around Cancel so the worker can take
// it to record its end.
void TthQuery::ArreterEtAttendre() {
  if (!FThread.joinable()) return;
  std::unique_lock verrou(FMutex);
  while (!FFini) {
    verrou.unlock();
    Fsqlq.Cancel();
    verrou.lock();
    FCondition.wait_for(verrou, std::chrono::milliseconds(100), [this] { return FFini; });
  }
  verrou.unlock();
  FThread.join();
}

void TthQuery::Start() {
  if (!FThread.joinable()) FThread = std::thread([this] { Executer(); });
}

// Runs on the worker. Standard exceptions become a status and a message here, because one that
// left a thread function would terminate the process.
void TthQuery::Executer() {
  TzrStatutQuery fin = sTermine;
  std::string message;
  try {
    Fsqlq.Open();
  } catch (const ExceptionDetail& e) {
    fin = sErreur;
    message = e.Detail().empty() ? e.Message() : e.Detail();
  } catch (const std::exception& e) {
    fin = sErreur;
    message = e.what();
  }
  if (fin == sErreur && message.empty()) message = Msg(strrs_ImpOuvrirRequete);
  {
    std::lock_guard verrou(FMutex);
    // A cancelled open stays cancelled whatever its statement answered.
    if (FStatut == sEnCours) {
      FMessageErreur = std::move(message);
      FStatut = fin;
    }
    // Set even after a cancel: FStatut tells the outcome, FFini that the worker has finished with
    // the dataset.
    FFini = true;
  }
  FCondition.notify_all();
}

TzrStatutQuery TthQuery::Statut() const {
  std::lock_guard verrou(FMutex);
  return FStatut;
}

std::string TthQuery::MessageErreur() const {
  std::lock_guard verrou(FMutex);
  return FMessageErreur;
}

// Only a running open can be cancelled; a finished one keeps its result. The call does not wait
// for the worker, which may still be inside Open when it returns.
void TthQuery::Annuler() {
  {
    std::lock_guard verrou(FMutex);
    if (FStatut != sEnCours) return;
    FStatut = sAnnule;
  }
  Fsqlq.Cancel();
  // Wakes a caller blocked in AttendreJusqua straight away instead of at its deadline.
  FCondition.notify_all();
}

// True once the status is final, false when the deadline came first. After a cancel it can be true
// while the worker still runs.
bool TthQuery::AttendreJusqua(std::chrono::steady_clock::time_point aEcheance) {
  std::unique_lock verrou(FMutex);
  return FCondition.wait_until(verrou, aEcheance, [this] { return FStatut != sEnCours; });
}

void TthQuery::Attendre() {
  if (FThread.joinable()) FThread.join();
}

namespace {

constinit std::mutex gMutexAttente;
constinit TthQuery* gThreadAttente = nullptr;

// The worker the waiting notice's Cancel button stops, for the length of one open.
class AttenteCourante {
 public:
  // Keeps the previous worker and puts it back at the end, so when an open starts inside another,
  // the cancel reaches the inner one and then the outer one again.
  explicit AttenteCourante(TthQuery& aThread) : FPrecedent(Echanger(&aThread)) {}
  ~AttenteCourante() { Echanger(FPrecedent); }

 private:
  static TthQuery* Echanger(TthQuery* aThread) {
    std::lock_guard verrou(gMutexAttente);
    TthQuery* precedent = gThreadAttente;
    gThreadAttente = aThread;
    return precedent;
  }
  TthQuery* FPrecedent;
};

// The shared two-second duration after which the waiting notice appears.
constexpr auto kDelaiAvantAttente = std::chrono::seconds(2);
// How often a windowed caller processes its window events while it waits.
constexpr auto kPasPompe = std::chrono::milliseconds(20);

bool OuvrirQuery(TDataSet& aDataSet, bool aIsOpenDansThread, bool aIsGererTimeOut, double aTimeOut,
                 bool aIsAvecFenetre) {
  // In the calling thread the time limit and the waiting notice do not apply, and errors pass
  // through as thrown.
  if (!aIsOpenDansThread) {
    aDataSet.Open();
    return true;
  }
  using Horloge = std::chrono::steady_clock;
  const auto debut = Horloge::now();
  // The limit is given in days: 30 seconds is 30 / 86400, about 0.000347, and the factor turns it
  // back into 30.
  const auto delai = std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(aTimeOut * 86400.0));
  TthQuery thread(true, aDataSet);
  // Declared after the worker, so it is withdrawn from the global pointer before the worker is
  // destroyed.
  AttenteCourante courante(thread);
  thread.Start();

  // A windowed host keeps its windows painted while the worker runs; headless, the caller just
  // sleeps until the worker ends or a deadline comes.
  const std::shared_ptr<UserInteraction> service = GetUserInteraction();
  const bool pomper = service->IsInteractif();
  bool fenetreVisible = false;
  bool delaiDepasse = false;
  const auto echeanceTimeOut = debut + delai;
  for (;;) {
    // The wait ends at the nearest deadline that applies. Headless, with a 30 second limit and the
    // notice allowed, it wakes at 2 seconds and then at 30; with windows it wakes at least every
    // 20 ms.
    auto echeance = Horloge::time_point::max();
    if (aIsGererTimeOut) echeance = echeanceTimeOut;
    if (aIsAvecFenetre && !fenetreVisible) echeance = std::min(echeance, debut + kDelaiAvantAttente);
    if (pomper) echeance = std::min(echeance, Horloge::now() + kPasPompe);
    const bool fini = thread.AttendreJusqua(echeance);
    const auto maintenant = Horloge::now();
    // Tested before the end of the worker, so an open that succeeds after the limit still counts
    // as timed out.
    if (aIsGererTimeOut && maintenant - debut > delai) {
      delaiDepasse = true;
      break;
    }
    if (fini) break;
    if (aIsAvecFenetre && !fenetreVisible && maintenant - debut >= kDelaiAvantAttente) {
      service->AfficherAttente(Msg(strrs_OuvertureRequete), [] { AnnulerOuvertureEnCours(); });
      fenetreVisible = true;
    }
    // Events are handled on this thread, and the Cancel button's action may run here; the next
    // wait then returns at once.
    if (pomper) service->TraiterEvenements();
  }
  // Done before any of the exits below, so neither an error nor a time-out leaves the notice on
  // screen.
  if (fenetreVisible) service->MasquerAttente();

  if (delaiDepasse) {
    // The statement is stopped through the back-end and the worker waited for, so nothing keeps
    // running on a dataset the caller is about to free.
    thread.Annuler();
    thread.ArreterEtAttendre();
    aDataSet.Close();
    throw Exception(Msg(strrs_DelaiDepasse));
  }
  // A cancelled status can precede the end of the worker, so cancelling goes on until it stops. In
  // the other cases the worker has recorded its end and a join is enough.
  if (thread.Statut() == sAnnule) thread.ArreterEtAttendre();
  else thread.Attendre();
  switch (thread.Statut()) {
    // The worker may have opened the dataset in spite of the cancel, so its rows are dropped.
    // False tells the caller of the cancel; errors are thrown.
    case sAnnule: aDataSet.Close(); return false;
    case sErreur: throw ExceptionDetail(Msg(strrs_ImpOuvrirRequete), thread.MessageErreur());
    default: return true;
  }
}

}  // namespace

bool AnnulerOuvertureEnCours() {
  // Held during Annuler so that the worker cannot be withdrawn and destroyed in the meantime.
  std::lock_guard verrou(gMutexAttente);
  if (!gThreadAttente) return false;
  gThreadAttente->Annuler();
  return true;
}

bool TzrQuery::ClassOpenQuery(TDataSet& aDataSet, bool aIsOpenDansThread, bool aIsGererTimeOut, double aTimeOut) {
  return OuvrirQuery(aDataSet, aIsOpenDansThread, aIsGererTimeOut, aTimeOut, true);
}

bool TzrQuery::ClassPatienceOpenQuery(TDataSet& aDataSet, bool aIsOpenDansThread, bool aIsGererTimeOut,
                                      double aTimeOut) {
  return OuvrirQuery(aDataSet, aIsOpenDansThread, aIsGererTimeOut, aTimeOut, false);
}

// ---------------------------------------------------------------------------------------------
// Driver objects

TzrConnection::TzrConnection(TzrConnexion* aOwner) : FOwner(aOwner) {}

TzrConnection::~TzrConnection() = default;

// Prefers the destination driver and falls back on the source one. It throws when there is
// neither, so callers can use the reference unchecked.
TzrConnection& ConnectionDestinationDe(IModeleDDL& aModele) {
  TzrConnexion* connexion = aModele.ConnexionDestination();
  if (!connexion) throw InternalError("le modèle " + aModele.NomArbre() + " n'a pas de connexion");
  if (TzrConnection* destination = connexion->zrConnectionDestination()) return *destination;
  if (TzrConnection* source = connexion->zrConnectionSource()) return *source;
  throw InternalError("la connexion " + connexion->GetNom() + " n'a pas de pilote");
}

void TzrConnection::CreerTableBD(IModeleDDL& aModele) {
  TzrConnection& connection = ConnectionDestinationDe(aModele);
  const std::string requete = aModele.GetRequeteCreerTable();
  MontrerInformation(requete, false);
  try {
    connection.ExecuterSQL(requete);
  } catch (const std::exception& e) {
    const ExceptionDetail* detail = dynamic_cast<const ExceptionDetail*>(&e);
    // The back-end's detail is preferred over the general message when there is one.
    const std::string message = detail && !detail->Detail().empty() ? detail->Detail() : e.what();
    MontrerInformation(message, false);
    // Cumulative loading expects the table to be there already; only a table that really is
    // there makes the failure harmless.
    if (aModele.ModeInsertion() == iCumul) {
      // If listing the tables fails as well, that second error is dropped and the creation error
      // is the one reported.
      StringList tables;
      try {
        connection.RafraichirNomTableListClassique(tables);
      } catch (const std::exception&) {}
      const std::string nom = aModele.NomTableSQL(false);
      for (const std::string& table : tables.Lignes())
        if (SameTextAscii(table, nom)) return;
    }
    std::string texte = Msg(strrs_ImpCreerTable, aModele.NomTableSQL(true));
    // Adds one line for each text field of zero size, ahead of the error text itself.
    for (const std::string& champ : aModele.ChampTexteTailleNulleList())
      texte += Msg(strrs_ChampTexteTailleNulle, champ) + "\r\n";
    texte += message;
    throw Exception(texte);
  }
}

void TzrConnection::CreerIndexBDClePrimaire(IModeleDDL& aModele, StringList& aIndexList,
                                            const TMajLabelIndex& aMajLabelIndex) {
  TzrConnection& connection = ConnectionDestinationDe(aModele);
  // True when this call has to open the connection, and so has to close it. One that was already
  // open is left open, on success and on failure.
  const bool connecte = !connection.IsConnected();
  if (connecte) connection.Open();
  try {
    connection.CreerIndexBD(aModele, aIndexList, aMajLabelIndex);
  } catch (...) {
    if (connecte) connection.Close();
    throw;
  }
  if (connecte) connection.Close();
}

// ---------------------------------------------------------------------------------------------
// Driver families

namespace {

constinit std::mutex gMutexFabriques;
std::map<TConnectionType, TFabriqueConnection>& Fabriques() {
  // Created on first use, so a factory can be installed from another file's static initialisation,
  // whatever the order.
  static std::map<TConnectionType, TFabriqueConnection> fabriques;
  return fabriques;
}

}  // namespace

void InstallerFabriqueConnection(TConnectionType aType, TFabriqueConnection aFabrique) {
  std::lock_guard verrou(gMutexFabriques);
  // Installing again for the same type replaces the earlier factory.
  Fabriques()[aType] = std::move(aFabrique);
}

std::unique_ptr<TzrConnection> CreerConnection(TConnectionType aType, TzrConnexion& aOwner) {
  TFabriqueConnection fabrique;
  {
    std::lock_guard verrou(gMutexFabriques);
    auto it = Fabriques().find(aType);
    // Copied so that it runs after the lock is released: a factory that itself called
    // CreerConnection under the lock would block on the mutex.
    if (it != Fabriques().end()) fabrique = it->second;
  }
  // An installed factory takes precedence over the built-in driver of its type.
  if (fabrique) return fabrique(aOwner);
  switch (aType) {
    case cInterbase: return std::make_unique<TzrIBConnection>(&aOwner);
    case cUniDAC: return std::make_unique<TzrUniDACConnection>(&aOwner);
    case cADO: return std::make_unique<TzrADOConnection>(&aOwner);
    case cSQL: return std::make_unique<TzrSQLConnection>(&aOwner);
    case cODAC: return std::make_unique<TzrOraConnection>(&aOwner);
    // Types without a case of their own get the native driver, so the switch never yields null.
    default: return std::make_unique<TzrNativeConnection>(&aOwner);
  }
}

}  // namespace vantelo
