/*
 * Prepares an engine's database for a benchmark and opens a session to fill it. A caller should
 * ask ServeurDisponible first, since a server engine needs its environment variable, then hand
 * ConnecterBaseBench a connection, which gets its dialect and layer flags before it is pointed at
 * the database. Database files go to one process-wide temporary folder, made at the first request
 * and deleted at exit.
 */
#include "bench/support/BaseBench.h"

#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "connectivity/Connexion.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/BaseMoteur.h"

namespace vantelo::testing {

namespace {

// The rows a new UniDAC connection fetches at a time.
constexpr int kLignesParLotUniDAC = 25;

struct Dossier {
  Dossier() {
    char modele[] = "/tmp/vantelo_bench_XXXXXX";
    // mkdtemp overwrites the X's in place, so the template has to be a writable array.
    if (mkdtemp(modele) == nullptr) std::abort();
    chemin = modele;
    VerrousFirebirdPrives();
  }
  ~Dossier() {
    std::error_code erreur;
    // The error_code overload keeps a failed removal from throwing out of a destructor at exit.
    std::filesystem::remove_all(chemin, erreur);
  }
  Dossier(const Dossier&) = delete;
  Dossier& operator=(const Dossier&) = delete;
  std::filesystem::path chemin;
};

}  // namespace

const char* CoucheMoteur(backends::Engine aEngine) {
  switch (aEngine) {
    case backends::Engine::Firebird: return "Firebird";
    case backends::Engine::PostgreSQL: return "PostgreSQL";
    case backends::Engine::MySQL: return "MySQL";
    default: return "SQLite";
  }
}

const char* VariableServeur(backends::Engine aEngine) {
  switch (aEngine) {
    case backends::Engine::PostgreSQL: return "VANTELO_TEST_PG";
    case backends::Engine::MySQL: return "VANTELO_TEST_MYSQL";
    default: return nullptr;
  }
}

const std::filesystem::path& DossierBench() {
  static const Dossier dossier;
  return dossier.chemin;
}

bool ServeurDisponible(benchmark::State& state, backends::Engine aEngine) {
  const char* variable = VariableServeur(aEngine);
  // Engines of a file return here, before getenv could be given a null name.
  if (variable == nullptr || std::getenv(variable) != nullptr) return true;
  const std::string manque =
      std::string(variable) + " is not set: run scripts/start-services.sh and source the file it writes";
  // SkipWithError does not leave the benchmark function; the caller has to return on false.
  state.SkipWithError(manque.c_str());
  return false;
}

std::unique_ptr<backends::Session> ConnecterBaseBench(TzrConnexion& aConnexion, backends::Engine aEngine,
                                                      const std::string& aNom) {
  TSyntaxeSQL syntaxe;
  SyntaxeSQLParDefaut(CoucheMoteur(aEngine), "", false, syntaxe);
  aConnexion.SetSyntaxeSQL(syntaxe);
  aConnexion.IsUniDAC = aEngine != backends::Engine::Firebird;
  aConnexion.IsIB = aEngine == backends::Engine::Firebird;
  const backends::ConnectionSpec spec =
      ConnecterBaseDeTest(aConnexion, aEngine, VariableServeur(aEngine), DossierBench(), aNom, kLignesParLotUniDAC);
  return backends::OpenSession(spec);
}

}  // namespace vantelo::testing
