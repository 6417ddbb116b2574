/*
 * Points the embedded Firebird engine and the application's data folder at private places through
 * environment variables, before the demonstration database is made.
 */
#include "connectivity/tests/support/BaseDemonstration.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "connectivity/Connexion.h"

namespace vantelo::testing {

namespace {

// One lock folder for the whole process, removed at exit.
class DossierVerrous {
 public:
  DossierVerrous()
      : FChemin(std::filesystem::temp_directory_path() / ("vantelo-firebird-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(FChemin / "lock");
  }
  ~DossierVerrous() {
    std::error_code ignore;
    std::filesystem::remove_all(FChemin, ignore);
  }
  std::filesystem::path Verrous() const { return FChemin / "lock"; }

 private:
  std::filesystem::path FChemin;
};

}  // namespace

void VerrousFirebirdPrives() {
  // Built on the first call and destroyed at process exit, so later calls reuse the same folder.
  static const DossierVerrous verrous;
  // The final 0 keeps a FIREBIRD_LOCK that is already set, whereas VANTELO_DATA_DIR below is
  // overwritten on each call.
  setenv("FIREBIRD_LOCK", verrous.Verrous().c_str(), 0);
}

void PreparerDossiersDemonstration(const std::filesystem::path& aDossier) {
  VerrousFirebirdPrives();
  setenv("VANTELO_DATA_DIR", aDossier.c_str(), 1);
}

void OuvrirBaseDemonstration(TzrConnexion& aConnexion, const std::filesystem::path& aDossier) {
  PreparerDossiersDemonstration(aDossier);
  aConnexion.InitialiserDemonstration("Demonstration");
}

}  // namespace vantelo::testing
