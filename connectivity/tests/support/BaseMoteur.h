#pragma once
// A project connection pointed at a database of one engine, made for a test.

#include <filesystem>
#include <string>

#include "connectivity/backends/Backend.h"

namespace vantelo {
class TzrConnexion;
}

namespace vantelo::testing {

// Points aConnexion, through the access layer it was made with, at the test database of the
// throwaway server behind aVariable, or, without one, at a new Firebird (dialect 1) or SQLite file
// named aNom in aDossier. Reconnects it and returns what a direct session to the same database needs.
// aLignesParLot: the rows a network or file layer fetches at a time.
backends::ConnectionSpec ConnecterBaseDeTest(TzrConnexion& aConnexion, backends::Engine aEngine,
                                             const char* aVariable, const std::filesystem::path& aDossier,
                                             const std::string& aNom, int aLignesParLot = 100);

}  // namespace vantelo::testing
