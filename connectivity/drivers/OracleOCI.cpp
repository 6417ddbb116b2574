/*
 * Implements the back-end session interface over Oracle's C client library, loaded at run time,
 * and builds the data dictionary queries that go with it. OuvrirSessionOracle obtains the function
 * table, logs on and applies the session's text formats; statements are then prepared on that
 * session, bound, executed and read. Values cross in both directions as text, binary ones as raw
 * bytes, so parsing dates and numbers depends on the formats set at logon. The session owns the
 * environment, error and service handles that statements and result sets borrow, so it must
 * outlive them. Catalogue reads take the same path as the caller's queries.
 */
#include "connectivity/drivers/OracleOCI.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "connectivity/backends/BackendSupport.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"

namespace vantelo {
namespace {

// ---- Our declarations of the OCI calls used (the client's C interface, stable since 10g) ----
namespace oci {
using sword = std::int32_t;
using ub4 = std::uint32_t;
using sb4 = std::int32_t;
using ub2 = std::uint16_t;
using sb2 = std::int16_t;
using text = unsigned char;
struct Handle;  // every OCI handle and descriptor is opaque to us

// NO_DATA is neither of the two success codes, so a fetch has to test for it before treating the
// result as a failure.
constexpr sword SUCCESS = 0, SUCCESS_WITH_INFO = 1, NO_DATA = 100;
constexpr ub4 THREADED = 0x1, DEFAULT = 0, COMMIT_ON_SUCCESS = 0x20, NTV_SYNTAX = 1, FETCH_NEXT = 2;
constexpr ub4 HTYPE_ENV = 1, HTYPE_ERROR = 2, HTYPE_STMT = 4, DTYPE_PARAM = 53;
constexpr ub4 ATTR_DATA_SIZE = 1, ATTR_DATA_TYPE = 2, ATTR_NAME = 4, ATTR_PRECISION = 5, ATTR_SCALE = 6,
              ATTR_ROW_COUNT = 9, ATTR_PARAM_COUNT = 18;
constexpr ub2 SQLT_CHR = 1, SQLT_NUM = 2, SQLT_INT = 3, SQLT_FLT = 4, SQLT_STR = 5, SQLT_LNG = 8, SQLT_DAT = 12,
              SQLT_BIN = 23, SQLT_LBI = 24, SQLT_AFC = 96, SQLT_IBFLOAT = 100, SQLT_IBDOUBLE = 101, SQLT_CLOB = 112,
              SQLT_BLOB = 113, SQLT_TIMESTAMP = 187, SQLT_TIMESTAMP_TZ = 188, SQLT_TIMESTAMP_LTZ = 232, SQLT_DATE = 184;
// Passed as both the character set and the national character set of the environment, so SQL text,
// values, names and messages are UTF-8 on our side whatever the user's NLS_LANG says.
constexpr ub2 CHARSET_AL32UTF8 = 873;

using EnvNlsCreate = sword (*)(Handle**, ub4, void*, void* (*)(void*, size_t), void* (*)(void*, void*, size_t),
                               void (*)(void*, void*), size_t, void**, ub2, ub2);
using HandleAlloc = sword (*)(const void*, void**, ub4, size_t, void**);
using HandleFree = sword (*)(void*, ub4);
using Logon2 = sword (*)(Handle*, Handle*, Handle**, const text*, ub4, const text*, ub4, const text*, ub4, ub4);
using Logoff = sword (*)(Handle*, Handle*);
using StmtPrepare2 = sword (*)(Handle*, Handle**, Handle*, const text*, ub4, const text*, ub4, ub4, ub4);
using StmtRelease = sword (*)(Handle*, Handle*, const text*, ub4, ub4);
using BindByPos = sword (*)(Handle*, Handle**, Handle*, ub4, void*, sb4, ub2, void*, ub2*, ub2*, ub4, ub4*, ub4);
using StmtExecute = sword (*)(Handle*, Handle*, Handle*, ub4, ub4, const void*, void*, ub4);
using AttrGet = sword (*)(const void*, ub4, void*, ub4*, ub4, Handle*);
using ParamGet = sword (*)(const void*, ub4, Handle*, void**, ub4);
using DescriptorFree = sword (*)(void*, ub4);
using DefineByPos = sword (*)(Handle*, Handle**, Handle*, ub4, void*, sb4, ub2, void*, ub2*, ub2*, ub4);
using StmtFetch2 = sword (*)(Handle*, Handle*, ub4, ub2, sb4, ub4);
using TransCommit = sword (*)(Handle*, Handle*, ub4);
using TransRollback = sword (*)(Handle*, Handle*, ub4);
using ErrorGet = sword (*)(void*, ub4, text*, sb4*, text*, ub4, ub4);
using Break = sword (*)(void*, Handle*);
using Reset = sword (*)(void*, Handle*);
}  // namespace oci

// The client's entry points, resolved by name at run time so that the program needs no Oracle
// library to link or start. Each member must bear the exact name of the exported function, because
// the loading macro uses that one name for both the member and the symbol.
struct OciApi {
  oci::EnvNlsCreate OCIEnvNlsCreate = nullptr;
  oci::HandleAlloc OCIHandleAlloc = nullptr;
  oci::HandleFree OCIHandleFree = nullptr;
  oci::Logon2 OCILogon2 = nullptr;
  oci::Logoff OCILogoff = nullptr;
  oci::StmtPrepare2 OCIStmtPrepare2 = nullptr;
  oci::StmtRelease OCIStmtRelease = nullptr;
  oci::BindByPos OCIBindByPos = nullptr;
  oci::StmtExecute OCIStmtExecute = nullptr;
  oci::AttrGet OCIAttrGet = nullptr;
  oci::ParamGet OCIParamGet = nullptr;
  oci::DescriptorFree OCIDescriptorFree = nullptr;
  oci::DefineByPos OCIDefineByPos = nullptr;
  oci::StmtFetch2 OCIStmtFetch2 = nullptr;
  oci::TransCommit OCITransCommit = nullptr;
  oci::TransRollback OCITransRollback = nullptr;
  oci::ErrorGet OCIErrorGet = nullptr;
  oci::Break OCIBreak = nullptr;
  oci::Reset OCIReset = nullptr;

  explicit OciApi(const backends::detail::ClientLibrary& library) {
#define VT_OCI_LOAD(name) name = reinterpret_cast<decltype(name)>(library.Symbol(#name));
    VT_OCI_LOAD(OCIEnvNlsCreate)
    VT_OCI_LOAD(OCIHandleAlloc) VT_OCI_LOAD(OCIHandleFree) VT_OCI_LOAD(OCILogon2) VT_OCI_LOAD(OCILogoff)
        VT_OCI_LOAD(OCIStmtPrepare2) VT_OCI_LOAD(OCIStmtRelease) VT_OCI_LOAD(OCIBindByPos) VT_OCI_LOAD(OCIStmtExecute)
            VT_OCI_LOAD(OCIAttrGet) VT_OCI_LOAD(OCIParamGet) VT_OCI_LOAD(OCIDescriptorFree) VT_OCI_LOAD(OCIDefineByPos)
                VT_OCI_LOAD(OCIStmtFetch2) VT_OCI_LOAD(OCITransCommit) VT_OCI_LOAD(OCITransRollback)
                    VT_OCI_LOAD(OCIErrorGet) VT_OCI_LOAD(OCIBreak) VT_OCI_LOAD(OCIReset)
#undef VT_OCI_LOAD
  }
};

// Returns the one function table shared by every session. The mutex keeps two first connections
// from loading it twice. A failed load leaves api null, so the next call tries again with the
// settings read afresh; after a success the settings no longer have an effect in this process.
const OciApi& ChargerOci() {
  const std::vector<std::string> noms = BibliothequesClientOracle();
  static std::mutex mutex;
  static std::unique_ptr<OciApi> api;
  std::lock_guard verrou(mutex);
  if (api) return *api;
  try {
    backends::detail::ClientLibrary bibliotheque(noms);
    api = std::make_unique<OciApi>(bibliotheque);
  } catch (const ExceptionDetail& e) {
    // noms is never empty, as the fixed library names are appended whatever the settings hold, so
    // front() is valid. It names the first candidate, which is the configured library when there
    // is one.
    throw ExceptionDetail(Msg(strrs_ClientOracleAbsent, noms.front()), e.Detail().empty() ? e.Message() : e.Detail());
  }
  return *api;
}

// Success with information counts as success: a logon that warns of a password about to expire,
// for instance, still gives a usable session.
bool Ok(oci::sword rc) { return rc == oci::SUCCESS || rc == oci::SUCCESS_WITH_INFO; }

// Reads the first diagnostic record of the handle, without its trailing line ends and spaces. A
// session has one error handle for all its statements, so this must be called straight after the
// failed call, before another OCI call replaces the record.
std::string MessageOracle(const OciApi& api, oci::Handle* erreur, oci::ub4 type = oci::HTYPE_ERROR) {
  oci::text tampon[2048] = {};
  oci::sb4 code = 0;
  if (api.OCIErrorGet(erreur, 1, nullptr, &code, tampon, sizeof tampon, type) != oci::SUCCESS) return "OCI error";
  std::string message(reinterpret_cast<char*>(tampon));
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

backends::ColumnType TypeOracle(oci::ub2 type, int precision, int scale) {
  switch (type) {
    case oci::SQLT_NUM:
      // A whole number needs a declared precision and a scale of exactly 0: NUMBER(10) gives
      // Integer, NUMBER(10,2) gives Float. A plain NUMBER is described with precision 0 and scale
      // -127, so it gives Float too, since it may hold decimals.
      return (scale == 0 && precision > 0) ? backends::ColumnType::Integer : backends::ColumnType::Float;
    case oci::SQLT_INT: return backends::ColumnType::Integer;
    case oci::SQLT_FLT:
    case oci::SQLT_IBFLOAT:
    case oci::SQLT_IBDOUBLE: return backends::ColumnType::Float;
    case oci::SQLT_DAT:
    case oci::SQLT_DATE:
    case oci::SQLT_TIMESTAMP:
    case oci::SQLT_TIMESTAMP_TZ:
    case oci::SQLT_TIMESTAMP_LTZ: return backends::ColumnType::DateTime;
    case oci::SQLT_BIN:
    case oci::SQLT_LBI:
    case oci::SQLT_BLOB: return backends::ColumnType::Blob;
    default: return backends::ColumnType::Text;
  }
}

class OciSession;

// One column's fetch buffer: every column is fetched as text (binary columns as raw bytes).
struct Tampon {
  // OCI keeps the address of this storage and of the two fields below from the define call on and
  // writes to them at each fetch, so the buffer must be neither resized nor moved while rows are
  // being read.
  std::vector<char> donnees;
  // -1 means that the column is NULL in the current row; the contents of donnees then mean
  // nothing.
  oci::sb2 indicateur = 0;
  oci::ub2 longueur = 0;
  bool binaire = false;
};

// Forward-only reader of an executed statement. It owns neither the statement handle nor the
// buffers: both belong to the OciStatement, which must stay alive and must not run another Query
// while this one is being read. Next overwrites the buffers in place, and the typed getters parse
// the current row's text on each call.
class OciResultSet final : public backends::ResultSet {
 public:
  OciResultSet(const OciApi& api, oci::Handle* stmt, oci::Handle* erreur, std::vector<backends::ColumnInfo> colonnes,
               std::vector<Tampon>& tampons)
      : FApi(api), FStmt(stmt), FErreur(erreur), FColonnes(std::move(colonnes)), FTampons(tampons) {}
  std::size_t ColumnCount() const override { return FColonnes.size(); }
  const backends::ColumnInfo& Column(std::size_t index) const override { return FColonnes.at(index); }
  bool Next() override {
    // Remembers the end of the rows, because Oracle reports an error for a fetch made after the
    // one that returned no data.
    if (FFin) return false;
    const oci::sword rc = FApi.OCIStmtFetch2(FStmt, FErreur, 1, oci::FETCH_NEXT, 0, oci::DEFAULT);
    if (rc == oci::NO_DATA) {
      FFin = true;
      return false;
    }
    if (!Ok(rc)) backends::detail::ThrowStatementFailure(MessageOracle(FApi, FErreur));
    return true;
  }
  bool IsNull(std::size_t index) override { return FTampons.at(index).indicateur == -1; }
  std::int64_t GetInteger(std::size_t index) override { return backends::detail::TextToInteger(GetText(index)); }
  double GetDouble(std::size_t index) override { return backends::detail::TextToDouble(GetText(index)); }
  std::string_view GetText(std::size_t index) override {
    const Tampon& t = FTampons.at(index);
    if (t.indicateur == -1) return {};
    // The view points into the fetch buffer, so it holds the current row only: a caller that keeps
    // the text past the next call to Next must copy it. The length comes from OCI, as the text is
    // not zero-terminated by the fetch.
    return {t.donnees.data(), t.longueur};
  }
  double GetDateTime(std::size_t index) override { return backends::detail::TextToDateTime(GetText(index)); }
  std::string_view GetBlob(std::size_t index) override { return GetText(index); }

 private:
  const OciApi& FApi;
  oci::Handle* FStmt;
  oci::Handle* FErreur;
  std::vector<backends::ColumnInfo> FColonnes;
  std::vector<Tampon>& FTampons;
  bool FFin = false;
};

// One prepared statement, reusable with new parameters. It owns the memory that OCI reads and
// writes by address: bound values and indicators for Execute and Query, and the column buffers
// that a result set goes on using after Query returns.
class OciStatement final : public backends::Statement {
 public:
  OciStatement(OciSession& session, std::string_view sql);
  ~OciStatement() override;
  std::size_t ParameterCount() const override { return FNombreParametres; }
  std::int64_t Execute(std::span<const backends::Value> params) override;
  std::unique_ptr<backends::ResultSet> Query(std::span<const backends::Value> params) override;

 private:
  void Lier(std::span<const backends::Value> params);
  oci::sword Executer(oci::ub4 iterations);

  OciSession& FSession;
  oci::Handle* FStmt = nullptr;
  std::size_t FNombreParametres = 0;
  std::vector<std::string> FValeurs;
  std::vector<oci::sb2> FIndicateurs;
  std::vector<Tampon> FTampons;
};

class OciSession final : public backends::Session {
 public:
  // Environment, error handle and logon come in that order, as each needs the one before it. Until
  // the error handle exists there is no message to read, so a failure of the first step is
  // reported with the name of the call.
  OciSession(const OciApi& api, const TSpecOracle& spec) : FApi(api) {
    if (!Ok(FApi.OCIEnvNlsCreate(&FEnv, oci::THREADED, nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                                 oci::CHARSET_AL32UTF8, oci::CHARSET_AL32UTF8)))
      backends::detail::ThrowConnectFailure(spec.Serveur, "OCIEnvNlsCreate");
    FApi.OCIHandleAlloc(FEnv, reinterpret_cast<void**>(&FErreur), oci::HTYPE_ERROR, 0, nullptr);
    const auto* u = reinterpret_cast<const oci::text*>(spec.Utilisateur.data());
    const auto* p = reinterpret_cast<const oci::text*>(spec.MotDePasse.data());
    const auto* s = reinterpret_cast<const oci::text*>(spec.Serveur.data());
    if (!Ok(FApi.OCILogon2(FEnv, FErreur, &FService, u, static_cast<oci::ub4>(spec.Utilisateur.size()), p,
                           static_cast<oci::ub4>(spec.MotDePasse.size()), s, static_cast<oci::ub4>(spec.Serveur.size()),
                           oci::DEFAULT))) {
      // The message is read before Liberer frees the error handle that holds it. Liberer is called
      // by hand because the destructor does not run for an object whose constructor throws.
      const std::string message = MessageOracle(FApi, FErreur);
      Liberer();
      backends::detail::ThrowConnectFailure(spec.Serveur, message);
    }
    // Must precede any other statement of the session: the getters parse DATE, TIMESTAMP and
    // number texts in these formats, and bound values are converted by the server with them.
    for (const std::string& instruction : InstructionsOuvertureOracle()) Execute(instruction);
  }
  ~OciSession() override { Liberer(); }

  backends::Engine GetEngine() const override { return backends::Engine::ODBC; }
  std::unique_ptr<backends::Statement> Prepare(std::string_view sql) override {
    return std::make_unique<OciStatement>(*this, sql);
  }
  // Oracle has no call to make here, since a transaction begins by itself with the first change.
  // The flag only stops later statements from committing on their own, through ModeExecution.
  void StartTransaction() override { FEnTransaction = true; }
  void Commit() override {
    if (!Ok(FApi.OCITransCommit(FService, FErreur, oci::DEFAULT)))
      backends::detail::ThrowStatementFailure(MessageOracle(FApi, FErreur));
    // Cleared only once the commit has succeeded: after a failure InTransaction still answers true
    // and the caller can roll back.
    FEnTransaction = false;
  }
  void Rollback() override {
    // Cleared before the call, unlike in Commit, so that even a failed rollback puts the session
    // back in the mode where each statement commits itself.
    FEnTransaction = false;
    if (!Ok(FApi.OCITransRollback(FService, FErreur, oci::DEFAULT)))
      backends::detail::ThrowStatementFailure(MessageOracle(FApi, FErreur));
  }
  bool InTransaction() const override { return FEnTransaction; }

  std::vector<backends::TableInfo> ListTables() override {
    std::vector<backends::TableInfo> tables;
    // Tables come first, then views, each group sorted by name by its own query.
    for (bool vues : {false, true}) {
      auto lignes = Query(RequeteTablesOracle(vues));
      while (lignes->Next()) tables.push_back({std::string(lignes->GetText(0)), vues});
    }
    return tables;
  }
  std::vector<backends::ColumnInfo> ListColumns(std::string_view table) override {
    const TRequeteCatalogue requete = RequeteColonnesOracle(table);
    auto lignes = Query(requete.Texte, requete.Parametres);
    std::vector<backends::ColumnInfo> colonnes;
    while (lignes->Next()) {
      backends::ColumnInfo info;
      info.name = lignes->GetText(0);
      info.type_name = lignes->GetText(1);
      info.type = backends::detail::TypeFromName(info.type_name);
      // The type name alone does not tell whole numbers from decimals. The scale is read without
      // NVL so that NULL stays distinct from 0: NUMBER(10) has scale 0 and gives Integer, while a
      // NUMBER with no declared scale has NULL and gives Float.
      if (info.type_name == "NUMBER")
        info.type = (!lignes->IsNull(4) && lignes->GetInteger(4) == 0) ? backends::ColumnType::Integer
                                                                       : backends::ColumnType::Float;
      info.size = lignes->GetInteger(2);
      info.precision = static_cast<int>(lignes->GetInteger(3));
      info.scale = static_cast<int>(lignes->GetInteger(4));
      info.nullable = lignes->GetText(5) != "N";
      colonnes.push_back(std::move(info));
    }
    return colonnes;
  }
  std::vector<backends::IndexInfo> ListIndexes(std::string_view table) override {
    std::vector<backends::IndexInfo> index;
    for (const TColonneIndex& ligne : IndexOracle(*this, table)) {
      // A new entry starts when the name changes, which relies on the query's order by index name
      // and column position. The rows (IX_A, NOM), (IX_A, VILLE), (IX_B, CODE) give IX_A with two
      // columns in key order, then IX_B with one.
      if (index.empty() || index.back().name != ligne.NomIndex)
        index.push_back({ligne.NomIndex, {}, false, ligne.IsPrimaire});
      index.back().columns.push_back(ligne.Colonne);
      if (ligne.IsPrimaire) index.back().unique = true;
    }
    return index;
  }
  backends::PrimaryKeyInfo GetPrimaryKey(std::string_view table) override {
    backends::PrimaryKeyInfo cle;
    // A table has at most one primary key, so at most one entry matches; without a key the result
    // stays empty. The name returned is the constraint's, as IndexOracle puts it in place of the
    // index name.
    for (const backends::IndexInfo& info : ListIndexes(table))
      if (info.primary) cle = {info.name, info.columns};
    return cle;
  }
  // Meant to be called from another thread while a statement runs. The mutex is shared with
  // Liberer, so the service handle cannot be freed between the test and the two calls. The reset
  // after the break brings the connection back to a state where it accepts calls.
  void Cancel() override {
    std::lock_guard verrou(FMutexAnnulation);
    if (FService) {
      FApi.OCIBreak(FService, FErreur);
      FApi.OCIReset(FService, FErreur);
    }
  }
  std::unique_ptr<backends::BulkInserter> StartBulkInsert(std::string_view table,
                                                          std::span<const std::string> columns) override {
    return backends::detail::MakePreparedBulk(*this, Prepare(backends::detail::BuildInsert(table, columns)));
  }

  const OciApi& Api() const { return FApi; }
  oci::Handle* Service() const { return FService; }
  oci::Handle* Erreur() const { return FErreur; }
  // Outside a transaction each executed statement commits on success; inside one, nothing is
  // committed before Commit.
  oci::ub4 ModeExecution() const { return FEnTransaction ? oci::DEFAULT : oci::COMMIT_ON_SUCCESS; }

 private:
  // Frees in reverse order of creation: the logoff still needs the error handle, and both belong
  // to the environment. The handles are tested and then set to null, so partly built sessions and
  // repeated calls are handled.
  void Liberer() {
    std::lock_guard verrou(FMutexAnnulation);
    if (FService) FApi.OCILogoff(FService, FErreur);
    if (FErreur) FApi.OCIHandleFree(FErreur, oci::HTYPE_ERROR);
    if (FEnv) FApi.OCIHandleFree(FEnv, oci::HTYPE_ENV);
    FService = FErreur = FEnv = nullptr;
  }

  const OciApi& FApi;
  oci::Handle* FEnv = nullptr;
  oci::Handle* FErreur = nullptr;
  oci::Handle* FService = nullptr;
  bool FEnTransaction = false;
  std::mutex FMutexAnnulation;
};

OciStatement::OciStatement(OciSession& session, std::string_view sql) : FSession(session) {
  // The catalogue queries and BuildInsert's callers work with the interface's own placeholder
  // form; Oracle gets colon-prefixed ones. The call also fills FNombreParametres, which
  // ParameterCount returns.
  const std::string texte = backends::TranslatePlaceholders(sql, ":", FNombreParametres);
  const OciApi& api = FSession.Api();
  if (!Ok(api.OCIStmtPrepare2(FSession.Service(), &FStmt, FSession.Erreur(),
                              reinterpret_cast<const oci::text*>(texte.data()), static_cast<oci::ub4>(texte.size()),
                              nullptr, 0, oci::NTV_SYNTAX, oci::DEFAULT)))
    backends::detail::ThrowStatementFailure(MessageOracle(api, FSession.Erreur()));
}

OciStatement::~OciStatement() {
  // A statement obtained with OCIStmtPrepare2 is given back with OCIStmtRelease and not with
  // OCIHandleFree. It needs the session's error handle, another reason for the session to outlive
  // its statements.
  if (FStmt) FSession.Api().OCIStmtRelease(FStmt, FSession.Erreur(), nullptr, 0, oci::DEFAULT);
}

void OciStatement::Lier(std::span<const backends::Value> params) {
  const OciApi& api = FSession.Api();
  // Both vectors get their full size before the loop, because OCI stores addresses and reads them
  // only at execution. Growing them bind by bind would move the short strings, which live inside
  // the string objects, and leave earlier binds pointing at freed memory.
  FValeurs.assign(params.size(), {});
  FIndicateurs.assign(params.size(), 0);
  for (std::size_t i = 0; i < params.size(); ++i) {
    const backends::Value& valeur = params[i];
    oci::ub2 type = oci::SQLT_STR;
    if (valeur.IsNull()) {
      // A null is sent as an empty text with indicator -1; Oracle then ignores the value itself.
      FIndicateurs[i] = -1;
    } else if (valeur.IsBlob()) {
      FValeurs[i] = std::get<backends::Blob>(valeur.Data()).bytes;
      type = oci::SQLT_LBI;
    } else if (valeur.IsDateTime()) {
      FValeurs[i] = backends::FormatIsoDateTime(valeur.AsDouble());
    } else if (valeur.IsDouble()) {
      FValeurs[i] = backends::detail::FormatDouble(valeur.AsDouble());
    } else {
      FValeurs[i] = valeur.AsText();
    }
    // SQLT_STR expects a terminating zero, and the size given below counts it: "42" is bound with
    // size 3. It is added before data() is taken, since push_back may reallocate. Binary values
    // carry no terminator, as a zero would become part of their content.
    if (type == oci::SQLT_STR) FValeurs[i].push_back('\0');
    oci::Handle* lien = nullptr;
    if (!Ok(api.OCIBindByPos(FStmt, &lien, FSession.Erreur(), static_cast<oci::ub4>(i + 1), FValeurs[i].data(),
                             static_cast<oci::sb4>(FValeurs[i].size()), type, &FIndicateurs[i], nullptr, nullptr, 0,
                             nullptr, oci::DEFAULT)))
      backends::detail::ThrowStatementFailure(MessageOracle(api, FSession.Erreur()));
  }
}

// An iteration count of 0 is for queries: the statement is executed without fetching, so that its
// columns can be described before buffers are defined. Other statements need 1. A query has
// nothing to commit, hence the default mode.
oci::sword OciStatement::Executer(oci::ub4 iterations) {
  return FSession.Api().OCIStmtExecute(FSession.Service(), FStmt, FSession.Erreur(), iterations, 0, nullptr, nullptr,
                                       iterations == 0 ? oci::DEFAULT : FSession.ModeExecution());
}

std::int64_t OciStatement::Execute(std::span<const backends::Value> params) {
  const OciApi& api = FSession.Api();
  Lier(params);
  if (!Ok(Executer(1))) backends::detail::ThrowStatementFailure(MessageOracle(api, FSession.Erreur()));
  oci::ub4 lignes = 0;
  // The count is an attribute of the statement handle and must be read before the statement is
  // executed again. It is 0 for a statement that touches no rows, such as an ALTER SESSION.
  api.OCIAttrGet(FStmt, oci::HTYPE_STMT, &lignes, nullptr, oci::ATTR_ROW_COUNT, FSession.Erreur());
  return lignes;
}

std::unique_ptr<backends::ResultSet> OciStatement::Query(std::span<const backends::Value> params) {
  const OciApi& api = FSession.Api();
  oci::Handle* erreur = FSession.Erreur();
  Lier(params);
  // Execution comes before the description, because the number and types of the columns are known
  // only from the executed statement. The loop below then describes each column and gives it a
  // buffer, all before the first fetch.
  if (!Ok(Executer(0))) backends::detail::ThrowStatementFailure(MessageOracle(api, erreur));
  oci::ub4 nombre = 0;
  api.OCIAttrGet(FStmt, oci::HTYPE_STMT, &nombre, nullptr, oci::ATTR_PARAM_COUNT, erreur);
  std::vector<backends::ColumnInfo> colonnes(nombre);
  // Sized once for all columns, since the define calls store addresses inside these elements. This
  // also discards the buffers of an earlier Query on the same statement.
  FTampons.assign(nombre, {});
  for (oci::ub4 i = 0; i < nombre; ++i) {
    void* parametre = nullptr;
    api.OCIParamGet(FStmt, oci::HTYPE_STMT, erreur, &parametre, i + 1);
    oci::ub2 type = 0, taille = 0;
    // The widths of these variables matter, as OCI writes through untyped pointers: after an
    // execution the precision is a signed 16-bit value and the scale a signed byte. The scale can
    // be negative, as for a NUMBER with none declared.
    oci::sb2 precision = 0;
    signed char echelle = 0;
    oci::text* nom = nullptr;
    oci::ub4 longueurNom = 0;
    api.OCIAttrGet(parametre, oci::DTYPE_PARAM, &type, nullptr, oci::ATTR_DATA_TYPE, erreur);
    api.OCIAttrGet(parametre, oci::DTYPE_PARAM, &taille, nullptr, oci::ATTR_DATA_SIZE, erreur);
    api.OCIAttrGet(parametre, oci::DTYPE_PARAM, &precision, nullptr, oci::ATTR_PRECISION, erreur);
    api.OCIAttrGet(parametre, oci::DTYPE_PARAM, &echelle, nullptr, oci::ATTR_SCALE, erreur);
    api.OCIAttrGet(parametre, oci::DTYPE_PARAM, &nom, &longueurNom, oci::ATTR_NAME, erreur);
    api.OCIDescriptorFree(parametre, oci::DTYPE_PARAM);
    backends::ColumnInfo& info = colonnes[i];
    info.name.assign(reinterpret_cast<char*>(nom), longueurNom);
    info.type = TypeOracle(type, precision, echelle);
    info.size = taille;
    info.precision = precision;
    info.scale = echelle;
    Tampon& tampon = FTampons[i];
    tampon.binaire = info.type == backends::ColumnType::Blob;
    // Texts may take four bytes a character in UTF-8; large objects are read whole up to 1 MB.
    std::size_t octets = 64;
    // Numbers and dates keep the 64 bytes set above, enough for their text form. A VARCHAR2
    // described with size 20 gets 20 * 4 + 1 = 81 bytes.
    if (type == oci::SQLT_CLOB || type == oci::SQLT_BLOB || type == oci::SQLT_LNG || type == oci::SQLT_LBI)
      octets = 1 << 20;
    else if (type == oci::SQLT_CHR || type == oci::SQLT_AFC || type == oci::SQLT_BIN)
      octets = static_cast<std::size_t>(taille) * 4 + 1;
    tampon.donnees.assign(octets, '\0');
    oci::Handle* definition = nullptr;
    // Asking for SQLT_CHR makes the client convert numbers and dates to text by the session's
    // formats. Binary columns are read as SQLT_LBI, which leaves their bytes unconverted.
    const oci::ub2 typeLu = tampon.binaire ? oci::SQLT_LBI : oci::SQLT_CHR;
    if (!Ok(api.OCIDefineByPos(FStmt, &definition, erreur, i + 1, tampon.donnees.data(),
                               static_cast<oci::sb4>(tampon.donnees.size()), typeLu, &tampon.indicateur,
                               &tampon.longueur, nullptr, oci::DEFAULT)))
      backends::detail::ThrowStatementFailure(MessageOracle(api, erreur));
  }
  return std::make_unique<OciResultSet>(api, FStmt, erreur, std::move(colonnes), FTampons);
}

// Changes only the letters a to z, whatever the locale; other bytes, including those of multi-byte
// UTF-8 characters, pass through as they are.
std::string Majuscules(std::string_view texte) {
  std::string resultat(texte);
  for (char& c : resultat)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return resultat;
}

// One part of a dotted name as the dictionary stores it.
std::string PartieOracle(std::string_view partie) {
  // A quoted part keeps its case and loses its outer quotes, and a doubled quote inside stands for
  // one: "Client" gives Client, while an unquoted client gives CLIENT, as Oracle folds it.
  if (partie.size() >= 2 && partie.front() == '"' && partie.back() == '"') {
    std::string resultat;
    for (std::size_t i = 1; i + 1 < partie.size(); ++i) {
      resultat += partie[i];
      // Skips the second quote of a pair. The bound i + 2 < size keeps the closing quote from
      // being taken for it: in "a""b", of six characters, the quote at 2 skips the one at 3, and
      // the result is a"b.
      if (partie[i] == '"' && i + 2 < partie.size() && partie[i + 1] == '"') ++i;
    }
    return resultat;
  }
  return Majuscules(partie);
}

// Without an owner the parameter is null, which NVL(?, USER) in the catalogue queries replaces
// with the connected user.
backends::Value ValeurProprietaire(const TNomOracle& aNom) {
  return aNom.Proprietaire.empty() ? backends::Value() : backends::Value(aNom.Proprietaire);
}

}  // namespace

// Candidate library files, from the most specific to the most general: the machine's setting, the
// user's setting, the ORACLE_HOME installation, then the usual names. Settings that are absent or
// empty add nothing, but the usual names are added in every case.
std::vector<std::string> BibliothequesClientOracle() {
  std::vector<std::string> noms;
  for (RootKey racine : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    Registry registre(racine);
    if (registre.OpenKeyReadOnly(CleRegistreParametre()) && registre.ValueExists("BibliothequeClientOracle")) {
      const std::string nom = registre.ReadString("BibliothequeClientOracle");
      if (!nom.empty()) noms.push_back(nom);
    }
  }
  if (const char* home = std::getenv("ORACLE_HOME"); home && *home)
    noms.push_back(std::string(home) + "/lib/libclntsh.so");
  for (const char* nom : {"libclntsh.so", "libclntsh.so.23.1", "libclntsh.so.21.1", "libclntsh.so.19.1",
                          "libclntsh.so.18.1", "libclntsh.so.12.1"})
    noms.emplace_back(nom);
  return noms;
}

std::unique_ptr<backends::Session> OuvrirSessionOracle(const TSpecOracle& aSpec) {
  return std::make_unique<OciSession>(ChargerOci(), aSpec);
}

// Splits an optional owner from a table name: compta.client gives COMPTA and CLIENT, "a.b".c gives
// a.b and C, and a name without a separating dot gives an empty owner. A doubled quote flips the
// flag twice, so it does not end the quoted part.
TNomOracle DecouperNomOracle(std::string_view aNom) {
  // The dot that separates owner and table lies outside double quotes.
  bool guillemets = false;
  for (std::size_t i = 0; i < aNom.size(); ++i) {
    if (aNom[i] == '"') guillemets = !guillemets;
    if (aNom[i] == '.' && !guillemets) return {PartieOracle(aNom.substr(0, i)), PartieOracle(aNom.substr(i + 1))};
  }
  return {{}, PartieOracle(aNom)};
}

TRequeteCatalogue RequeteCleOracle(std::string_view aTable) {
  const TNomOracle nom = DecouperNomOracle(aTable);
  return {
      "SELECT CONSTRAINT_NAME, NVL(INDEX_NAME, CONSTRAINT_NAME) FROM ALL_CONSTRAINTS WHERE OWNER = NVL(?, USER) AND "
      "TABLE_NAME = ? AND "
      "CONSTRAINT_TYPE = 'P'",
      {ValeurProprietaire(nom), backends::Value(nom.Table)}};
}

// Filters on the owner of the table, not of the index, since an index may belong to another
// schema. ListIndexes depends on this ORDER BY to group the columns and keep their order.
TRequeteCatalogue RequeteColonnesIndexOracle(std::string_view aTable) {
  const TNomOracle nom = DecouperNomOracle(aTable);
  return {
      "SELECT INDEX_NAME, COLUMN_NAME FROM ALL_IND_COLUMNS WHERE TABLE_OWNER = NVL(?, USER) AND TABLE_NAME = ? "
      "ORDER BY INDEX_NAME, COLUMN_POSITION",
      {ValeurProprietaire(nom), backends::Value(nom.Table)}};
}

TRequeteCatalogue RequeteColonnesOracle(std::string_view aTable) {
  const TNomOracle nom = DecouperNomOracle(aTable);
  return {
      "SELECT COLUMN_NAME, DATA_TYPE, NVL(CHAR_LENGTH, DATA_LENGTH), NVL(DATA_PRECISION, 0), DATA_SCALE, "
      "NULLABLE FROM ALL_TAB_COLUMNS WHERE OWNER = NVL(?, USER) AND TABLE_NAME = ? ORDER BY COLUMN_ID",
      {ValeurProprietaire(nom), backends::Value(nom.Table)}};
}

// The USER_ views list only what the connected user owns, whereas the ALL_ views of the other
// queries also reach tables of an owner named in front of the table.
std::string RequeteTablesOracle(bool aIsVues) {
  return aIsVues ? "SELECT VIEW_NAME FROM USER_VIEWS ORDER BY VIEW_NAME"
                 : "SELECT TABLE_NAME FROM USER_TABLES ORDER BY TABLE_NAME";
}

const std::vector<std::string>& InstructionsOuvertureOracle() {
  static const std::vector<std::string> instructions = {
      "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD HH24:MI:SS'",
      "ALTER SESSION SET NLS_TIMESTAMP_FORMAT = 'YYYY-MM-DD HH24:MI:SS.FF6'",
      "ALTER SESSION SET NLS_NUMERIC_CHARACTERS = '.,'"};
  return instructions;
}

// Reads the key constraint first, then all index columns, and marks the rows of the index that
// enforces the key. With a constraint PK_CLI enforced by index IX_CLI, the rows of IX_CLI come out
// named PK_CLI and marked as primary. Without a key, cle stays empty and no row is marked.
std::vector<TColonneIndex> IndexOracle(backends::Session& aSession, std::string_view aTable) {
  std::string cle, indexCle;
  {
    const TRequeteCatalogue requete = RequeteCleOracle(aTable);
    auto lignes = aSession.Query(requete.Texte, requete.Parametres);
    if (lignes->Next()) {
      // Copied into strings because the views returned by GetText do not outlast the row. The
      // enclosing block then ends this result set before the second query starts.
      cle = lignes->GetText(0);
      indexCle = lignes->GetText(1);
    }
  }
  std::vector<TColonneIndex> resultat;
  const TRequeteCatalogue requete = RequeteColonnesIndexOracle(aTable);
  auto lignes = aSession.Query(requete.Texte, requete.Parametres);
  while (lignes->Next()) {
    std::string index(lignes->GetText(0));
    // The key's index goes by the constraint's name: the constraint is what is dropped.
    const bool primaire = !cle.empty() && index == indexCle;
    resultat.push_back({primaire ? cle : std::move(index), std::string(lignes->GetText(1)), primaire});
  }
  return resultat;
}

}  // namespace vantelo
