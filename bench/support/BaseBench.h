#pragma once
// The database set-up the benchmarks share: a folder of the process for their database files, the
// engines' access layers and throwaway servers, and a project connection pointed at a new
// benchmark database of one engine as a new connection of that layer would be set.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "connectivity/backends/Backend.h"

namespace vantelo {
class TzrConnexion;
}

namespace vantelo::testing {

// The access layer of an engine as a connection names it ("SQLite", "Firebird", "PostgreSQL",
// "MySQL").
const char* CoucheMoteur(backends::Engine aEngine);

// The variable of the throwaway server of a server engine (scripts/start-services.sh), nullptr for
// the engines of a file.
const char* VariableServeur(backends::Engine aEngine);

// A folder of this process for the benchmarks' files, removed at exit; Firebird's lock folder is
// private to the process too.
const std::filesystem::path& DossierBench();

// True when the engine needs no server or its server is set; otherwise the benchmark is skipped
// with the message saying how to start the servers.
bool ServeurDisponible(benchmark::State& state, backends::Engine aEngine);

// Points aConnexion at a new database aNom of that engine (a file in DossierBench(), or the
// server's test database) with the engine's default SQL dialect and the fetch size of a new
// connection of its layer, and returns a session on the same database to fill it.
std::unique_ptr<backends::Session> ConnecterBaseBench(TzrConnexion& aConnexion, backends::Engine aEngine,
                                                      const std::string& aNom);

}  // namespace vantelo::testing
