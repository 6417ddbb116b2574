#pragma once
// Database kinds and capabilities. The kind of a connection is never stored: it follows from its
// access layer (`CoucheDBExpress`) and, for ODBC layers, its driver name (`Pilote`). The SQL
// builders, the drivers and the loading run ask the capability predicates below instead of
// testing kinds themselves.
//
// Every predicate is a class operation taking the texts, so that an editor can classify a layer and
// driver before a connection exists; the connection (TzrConnexion) derives from TzrConnexionTypes
// and adds the instance forms over its own layer and driver.
//
// Conventions: "layer is X" ignores ASCII case unless the rule says exactly; an ODBC layer is one
// whose first four characters are "ODBC" in any case ("ODBC", "ODBC(ADO)"); driver tests look for
// a lower-case word in the driver name lower-cased.

#include <filesystem>
#include <string>
#include <string_view>

#include "connectivity/ParametresDefaut.h"
#include "connectivity/SyntaxeSQL.h"
#include "core/Constants.h"
#include "core/StringList.h"

namespace vantelo {

// The access layers (values of CoucheDBExpress).
inline constexpr std::string_view kCoucheOracle = "Oracle";
inline constexpr std::string_view kCoucheOracleODAC = "Oracle (ODAC)";
inline constexpr std::string_view kCoucheMSSQL = "MSSQL";
inline constexpr std::string_view kCoucheAccess = "Access";
inline constexpr std::string_view kCouchePostgreSQL = "PostgreSQL";
inline constexpr std::string_view kCoucheFirebird = "Firebird";
inline constexpr std::string_view kCoucheInterbase = "Interbase";
inline constexpr std::string_view kCoucheInformix = "Informix";
inline constexpr std::string_view kCoucheInformixLuxena = "Informix(Luxena)";
inline constexpr std::string_view kCoucheMySQL = "MySQL";
inline constexpr std::string_view kCoucheAS400 = "AS400";
inline constexpr std::string_view kCoucheODBC = "ODBC";
inline constexpr std::string_view kCoucheODBCADO = "ODBC(ADO)";
inline constexpr std::string_view kCoucheOleDBADO = "OleDB(ADO)";
inline constexpr std::string_view kCoucheFichier = "Fichier";

// Every current access layer, in the order above (what an editor offers).
inline constexpr std::string_view kCouchesDBExpress[] = {
    kCoucheOracle,   kCoucheOracleODAC, kCoucheMSSQL,    kCoucheAccess,         kCouchePostgreSQL,
    kCoucheFirebird, kCoucheInterbase,  kCoucheInformix, kCoucheInformixLuxena, kCoucheMySQL,
    kCoucheAS400,    kCoucheODBC,       kCoucheODBCADO,  kCoucheOleDBADO,       kCoucheFichier};

// The name of the project's warehouse connection.
inline constexpr std::string_view kNomConnexionDatawarehouse = "Datawarehouse";
// The partner sales application's executable, looked for in the program's folder.
inline constexpr std::string_view kExecutableDockapp = "dockapp.exe";

class TzrConnexionTypes {
 public:
  // ---- Kind predicates -----------------------------------------------------------------------
  static bool ClassIsODBC(std::string_view aCoucheDBExpress);
  static bool ClassIsFirebirdNatif(std::string_view aCoucheDBExpress);
  static bool ClassIsInterbaseNatif(std::string_view aCoucheDBExpress);
  static bool ClassIsFirebirdODBC(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsInterbaseODBC(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsSQLServer(std::string_view aCoucheDBExpress, std::string_view aPilote);
  // The layer begins with "Informix" (so also "Informix(Luxena)"), or an Informix ODBC driver.
  static bool ClassIsInformix(std::string_view aCoucheDBExpress, std::string_view aPilote);
  // The layer holds "luxena" in any case; the driver plays no part.
  static bool ClassIsLuxena(std::string_view aCoucheDBExpress, std::string_view aPilote);
  // The layer begins with "Oracle" (so also "Oracle (ODAC)"), or an Oracle ODBC driver.
  static bool ClassIsOracle(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsOracleODAC(std::string_view aCoucheDBExpress);
  static bool ClassIsAS400(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsMySQL(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsOleDB(std::string_view aCoucheDBExpress);
  static bool ClassIsPostgreSQL(std::string_view aCoucheDBExpress, std::string_view aPilote);
  // The "SQLite" layer, or an ODBC layer whose driver name contains "sqlite".
  static bool ClassIsSQLite(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsSybase(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsDBase(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsAccess(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsAccessODBCUnidac(std::string_view aCoucheDBExpress, std::string_view aPilote, bool aIsUnidac);
  static bool ClassIsSage(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsSage500Modulaire(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsProgress(std::string_view aCoucheDBExpress, std::string_view aPilote);
  // The driver name holds "UniVerse" written exactly so.
  static bool ClassIsUniverse(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsHyperFileODBC(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsOmnisODBC(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIs4D(std::string_view aPilote);
  static bool ClassIsSalesdockParDefaut(std::string_view aPilote);

  // ---- Predicates that also read a connection's parameters, name or flags --------------------
  static bool ClassIsOleDBCurseurClient(std::string_view aCoucheDBExpress, const StringList& aParametre);
  static bool ClassIsOleDBCurseurServer(std::string_view aCoucheDBExpress, const StringList& aParametre);
  static bool ClassIsHyperFileOleDB(std::string_view aCoucheDBExpress, const StringList& aParametre);
  // The layer is exactly "ODBC(ADO)" or "OleDB(ADO)".
  static bool ClassIsADO(std::string_view aCoucheDBExpress);
  static bool ClassIsDatawarehouse(std::string_view aNom);
  static bool ClassIsConnexionFichier(std::string_view aCoucheDBExpress);
  // The Salesdock flag is set and the partner executable exists in `aRepertoireExe`.
  static bool ClassIsDockapp(bool aIsSalesdock, const std::filesystem::path& aRepertoireExe);

  // ---- Capabilities --------------------------------------------------------------------------
  static bool ClassIsBooleenBooleen(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsDoitFermerConnexion(std::string_view aCoucheDBExpress, std::string_view aPilote, bool aIsUniDAC);
  static bool ClassIsGroupByUtiliseIndex(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsOrderByUtiliseIndex(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsJointureUtilisePlus(std::string_view aCoucheDBExpress, std::string_view aPilote,
                                         const TSyntaxeSQL& aSyntaxe);
  static bool ClassIsJointureUtiliseInformixOuter(std::string_view aCoucheDBExpress, std::string_view aPilote,
                                                  const TSyntaxeSQL& aSyntaxe);
  static bool ClassIsJointureTotaleAutorisee(std::string_view aCoucheDBExpress, std::string_view aPilote,
                                             const TSyntaxeSQL& aSyntaxe);
  static bool ClassIsUtiliseInsertIntoSelectUnion(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsSupporteInsertionMultiLigne(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsUtiliseMetaDataTable(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsUtiliseShowTable(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsSupprimerIndexAvantTable(std::string_view aCoucheDBExpress, std::string_view aPilote);
  static bool ClassIsFirstPermis(std::string_view aCoucheDBExpress, std::string_view aPilote,
                                 const StringList& aParametre);

  // ---- Driver family -------------------------------------------------------------------------
  static TConnectionType ClassTypeConnectionSource(std::string_view aCoucheDBExpress, bool aIsUniDAC, bool aIsIB);
  // The direct Oracle driver never writes.
  static TConnectionType ClassTypeConnectionDestination(std::string_view aCoucheDBExpress, bool aIsUniDAC);

  // ---- Same kind -----------------------------------------------------------------------------
  // Whether the connection (aAutreCouche, aAutrePilote) is of the same kind as (aCoucheDBExpress,
  // aPilote). The connection adds the form taking a TzrConnexion.
  static bool ClassIsMemeType(std::string_view aCoucheDBExpress, std::string_view aPilote,
                              std::string_view aAutreCouche, std::string_view aAutrePilote);

  // ---- Parameter readers ---------------------------------------------------------------------
  // With UniDAC the "Lib" parameter; otherwise what follows the first "libs=" of "RoleName"
  // (empty when it holds none).
  static std::string ClassGetBibliothequeAS400(bool aIsUnidac, const StringList& aParamValues);

  // ---- Defaults (dialect, parameters, driver libraries) ---------------------------------------
  static void ClassSyntaxeSQLParDefaut(std::string_view aCoucheDBExpress, std::string_view aPilote, bool aIsUnidac,
                                       TSyntaxeSQL& result) {
    SyntaxeSQLParDefaut(aCoucheDBExpress, aPilote, aIsUnidac, result);
  }
  static void ClassParametreParDefaut(StringList& aParametre, std::string_view aCoucheDBExpress, bool aIsUnidac,
                                      bool aIsDW) {
    ParametreParDefaut(aParametre, aCoucheDBExpress, aIsUnidac, aIsDW);
  }
  static void ClassDLLParDefautXE2(StringList& aParametre, std::string_view aCoucheDBExpress, bool aIsUnidac,
                                   bool aIsDW) {
    DLLParDefautXE2(aParametre, aCoucheDBExpress, aIsUnidac, aIsDW);
  }
  static void ClassDLLParDefautD7(StringList& aParametre, std::string_view aCoucheDBExpress, bool aIsUnidac,
                                  bool aIsDW) {
    DLLParDefautD7(aParametre, aCoucheDBExpress, aIsUnidac, aIsDW);
  }
};

// Propagates aConn's dialect to every other connection of the same kind in `aConnexions` (a range
// of pointers to connections), then saves each one changed. The connection type must offer
// CoucheDBExpress(), Pilote(), SyntaxeSQL() (read), SetSyntaxeSQL(TSyntaxeSQL) and Sauver().
// A failing save propagates; connections handled before it keep their new dialect.
template <typename Connexion, typename Range>
void RepercuterModifSyntaxeSQL(const Connexion& aConn, Range&& aConnexions) {
  for (auto* conn : aConnexions) {
    if (conn == nullptr || conn == &aConn) continue;
    if (!TzrConnexionTypes::ClassIsMemeType(aConn.CoucheDBExpress(), aConn.Pilote(), conn->CoucheDBExpress(),
                                            conn->Pilote()))
      continue;
    conn->SetSyntaxeSQL(SyntaxeSQLRepercutee(aConn.SyntaxeSQL(), conn->SyntaxeSQL()));
    conn->Sauver();
  }
}

}  // namespace vantelo
