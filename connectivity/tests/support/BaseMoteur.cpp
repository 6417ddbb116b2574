/*
 * Makes or locates the test database first, then hands its coordinates to the connection as
 * parameters and reconnects, so that the connection finds a database that exists.
 */
#include "connectivity/tests/support/BaseMoteur.h"

#include <string>

#include "connectivity/Connexion.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/StringList.h"

namespace vantelo::testing {

backends::ConnectionSpec ConnecterBaseDeTest(TzrConnexion& aConnexion, backends::Engine aEngine,
                                             const char* aVariable, const std::filesystem::path& aDossier,
                                             const std::string& aNom, int aLignesParLot) {
  StringList parametres;
  backends::ConnectionSpec spec;
  spec.engine = aEngine;
  if (aVariable) {
    // Replaces the whole spec, engine included, with the facts read from the environment variable.
    spec = backends::testing::ServerSpec(aEngine, aVariable);
    parametres.SetValue("HostName", spec.host);
    parametres.SetValue("Port", std::to_string(spec.port));
    aConnexion.IsUniDAC = true;
  } else if (aEngine == backends::Engine::Firebird) {
    // Must come before the database is created, because the engine keeps the first lock folder it
    // sees.
    VerrousFirebirdPrives();
    spec.database = (aDossier / (aNom + ".fdb")).string();
    spec.user = "SYSDBA";
    // The dialect is given twice: here for creating the file and for direct sessions, below as
    // SQLDialect for the connection.
    spec.sql_dialect = 1;
    backends::CreateFirebirdDatabase(spec);
    parametres.SetValue("SQLDialect", "1");
    aConnexion.IsIB = true;
  } else {
    spec.database = (aDossier / (aNom + ".db")).string();
    // A source connection opens an existing database only.
    backends::OpenSession(spec);
    aConnexion.IsUniDAC = true;
  }
  parametres.SetValue("Database", spec.database);
  parametres.SetValue("User_name", spec.user);
  parametres.SetValue("Password", spec.password);
  parametres.SetValue("FetchRows", std::to_string(aLignesParLot));
  aConnexion.SetParametreCommaText(parametres.CommaText());
  aConnexion.ReInitialiserConnection(false, true);
  return spec;
}

}  // namespace vantelo::testing
