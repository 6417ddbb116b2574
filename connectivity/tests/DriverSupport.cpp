/*
 * Turns a back-end case into a connection object the driver tests can use. AccesPour translates
 * the case's specification into an access layer, a driver name and parameters, and creates the
 * database file where the engine needs one. ConnexionPour then builds the connection from that
 * result and binds its source driver, so the two are called in this order.
 */
#include "connectivity/tests/DriverSupport.h"

namespace vantelo::testing {

AccesPilote AccesPour(const backends::testing::BackendCase& aCas, const std::filesystem::path& aDossier) {
  const backends::ConnectionSpec spec = aCas.spec(aDossier);
  AccesPilote acces;
  acces.isUniDAC = true;
  acces.parametres.SetValue("Database", spec.database);
  acces.parametres.SetValue("User_name", spec.user);
  acces.parametres.SetValue("Password", spec.password);
  acces.parametres.SetValue("FetchRows", "100");
  switch (aCas.engine) {
    case backends::Engine::Firebird:
      backends::CreateFirebirdDatabase(spec);
      acces.couche = "Firebird";
      acces.isUniDAC = false;
      acces.isIB = true;
      // Replaces the case's user set above: this route connects as SYSDBA whatever the
      // specification says.
      acces.parametres.SetValue("User_name", "SYSDBA");
      break;
    case backends::Engine::SQLite:
      // The driver opens existing databases only: the test's own is made here.
      backends::OpenSession(spec);
      acces.couche = "SQLite";
      break;
    case backends::Engine::PostgreSQL:
    case backends::Engine::MySQL:
      acces.couche = aCas.engine == backends::Engine::MySQL ? "MySQL" : "PostgreSQL";
      acces.parametres.SetValue("HostName", spec.host);
      acces.parametres.SetValue("Port", std::to_string(spec.port));
      break;
    case backends::Engine::ODBC:
      acces.couche = "ODBC";
      // The ODBC driver's name tells the connection which engine is behind it.
      if (aCas.name == "OdbcSqlite") acces.pilote = "SQLite3";
      if (aCas.name == "OdbcPostgreSQL") acces.pilote = "PostgreSQL Unicode";
      if (aCas.name == "OdbcMariaDB") acces.pilote = "MariaDB (MySQL)";
      break;
  }
  return acces;
}

std::unique_ptr<TzrConnexion> ConnexionPour(const AccesPilote& aAcces) {
  auto connexion = std::make_unique<TzrConnexion>(nullptr, nullptr, "Test", aAcces.couche, aAcces.pilote);
  connexion->IsIB = aAcces.isIB;
  connexion->IsUniDAC = aAcces.isUniDAC;
  connexion->SetParametreCommaText(aAcces.parametres.CommaText());
  // Comes last because the flags and parameters set above must be in place when the driver is
  // bound.
  connexion->ReInitialiserConnection(false, true);
  return connexion;
}

}  // namespace vantelo::testing
