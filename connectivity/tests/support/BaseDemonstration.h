#pragma once
// The demonstration database (Firebird, embedded) as tests and benchmarks open it: in a folder of
// their own, with Firebird's lock folder private to the process.

#include <filesystem>

namespace vantelo {
class TzrConnexion;
}

namespace vantelo::testing {

// Gives the embedded Firebird engine a lock folder private to this process, removed at exit (kept
// when one is set already: the engine keeps using the first lock folder it saw).
void VerrousFirebirdPrives();

// Makes aDossier the data folder (VANTELO_DATA_DIR) and gives Firebird a lock folder private to
// this process (kept when one is set already).
void PreparerDossiersDemonstration(const std::filesystem::path& aDossier);

// The same, then the demonstration database for aConnexion, made in aDossier.
void OuvrirBaseDemonstration(TzrConnexion& aConnexion, const std::filesystem::path& aDossier);

}  // namespace vantelo::testing
