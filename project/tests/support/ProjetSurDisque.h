#pragma once
// A project on disk for the tests and the benchmarks: the settings hives of this process in
// private folders, the Data product with its project class, and project folders that load.
// Nothing here needs GoogleTest, so the benchmarks use it as the tests do.

#include <filesystem>
#include <string>

namespace vantelo::testing {

// Points the user, machine and users hives of this process at aRacine/user, aRacine/machine and
// aRacine/users, for as long as nothing points them elsewhere.
void DossiersParametres(const std::filesystem::path& aRacine);

// The language module (French), the Data product and the Data project class.
void DemarrerProduitData();

// The folder of the project aNom under aRacine, with its final separator, as the settings and the
// project's constructor take it.
std::string Kernfold(const std::filesystem::path& aRacine, const std::string& aNom);

// The same folder, made if needed and holding an empty users document, so that the project loads.
std::string KernfoldChargeable(const std::filesystem::path& aRacine, const std::string& aNom);

}  // namespace vantelo::testing
