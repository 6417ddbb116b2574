/*
 * Sorts a connection into database kinds by comparing its access-layer text and searching its
 * driver name, then derives capability answers and driver families from those kinds. The
 * anonymous-namespace helpers do the text tests, the kind predicates combine them, and the
 * capability methods ask the predicates. Nothing is cached or shared, so calls may come in any
 * order and the answer depends on the arguments, apart from one check for a file on disk. Kinds
 * can overlap, so methods that return one result out of several depend on the order of their
 * tests.
 */
#include "connectivity/TypeBase.h"

#include <system_error>

namespace vantelo {
namespace {

bool LayerIs(std::string_view couche, std::string_view nom) { return SameTextAscii(couche, nom); }

bool StartsWithExactly(std::string_view texte, std::string_view debut) { return texte.starts_with(debut); }

// `mot` is given in lower case.
bool ContainsLower(std::string_view texte, std::string_view mot) {
  // Only `texte` is folded to lower case, so a capital letter in `mot` would make the test fail
  // for any driver name.
  return LowerAscii(texte).find(mot) != std::string::npos;
}

// The layer is tested as well as the name, so a driver text left on a native layer has no effect:
// layer "MSSQL" with driver "MySQL" is not MySQL.
bool OdbcDriverHas(std::string_view couche, std::string_view pilote, std::string_view mot) {
  return TzrConnexionTypes::ClassIsODBC(couche) && ContainsLower(pilote, mot);
}

// Joins the native and ODBC routes to Firebird, so that capabilities depend on the engine and not
// on how it is reached.
bool IsFirebirdFamily(std::string_view couche, std::string_view pilote) {
  return TzrConnexionTypes::ClassIsFirebirdNatif(couche) || TzrConnexionTypes::ClassIsFirebirdODBC(couche, pilote);
}

bool IsInterbaseFamily(std::string_view couche, std::string_view pilote) {
  return TzrConnexionTypes::ClassIsInterbaseNatif(couche) || TzrConnexionTypes::ClassIsInterbaseODBC(couche, pilote);
}

}  // namespace

using T = TzrConnexionTypes;

bool T::ClassIsODBC(std::string_view aCoucheDBExpress) {
  // A prefix test, so "ODBC(ADO)" counts as ODBC and its driver name is examined too, while
  // "OleDB(ADO)" does not count and its driver name is ignored by OdbcDriverHas.
  return aCoucheDBExpress.size() >= 4 && SameTextAscii(aCoucheDBExpress.substr(0, 4), "ODBC");
}

bool T::ClassIsFirebirdNatif(std::string_view aCoucheDBExpress) { return LayerIs(aCoucheDBExpress, kCoucheFirebird); }

bool T::ClassIsInterbaseNatif(std::string_view aCoucheDBExpress) { return LayerIs(aCoucheDBExpress, kCoucheInterbase); }

bool T::ClassIsFirebirdODBC(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return OdbcDriverHas(aCoucheDBExpress, aPilote, "firebird");
}

bool T::ClassIsInterbaseODBC(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return OdbcDriverHas(aCoucheDBExpress, aPilote, "interbase");
}

bool T::ClassIsSQLServer(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return LayerIs(aCoucheDBExpress, kCoucheMSSQL) || OdbcDriverHas(aCoucheDBExpress, aPilote, "sql server");
}

bool T::ClassIsInformix(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  // The layer prefix is case-sensitive, unlike the driver test beside it. "Informix(Luxena)"
  // therefore satisfies both this predicate and ClassIsLuxena, an overlap ClassIsMemeType relies
  // on.
  return StartsWithExactly(aCoucheDBExpress, "Informix") || OdbcDriverHas(aCoucheDBExpress, aPilote, "informix");
}

bool T::ClassIsLuxena(std::string_view aCoucheDBExpress, std::string_view /*aPilote*/) {
  return ContainsLower(aCoucheDBExpress, "luxena");
}

bool T::ClassIsOracle(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return StartsWithExactly(aCoucheDBExpress, "Oracle") || OdbcDriverHas(aCoucheDBExpress, aPilote, "oracle");
}

bool T::ClassIsOracleODAC(std::string_view aCoucheDBExpress) { return LayerIs(aCoucheDBExpress, kCoucheOracleODAC); }

bool T::ClassIsAS400(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return aCoucheDBExpress == kCoucheAS400 || OdbcDriverHas(aCoucheDBExpress, aPilote, "client access") ||
         OdbcDriverHas(aCoucheDBExpress, aPilote, "iseries");
}

bool T::ClassIsMySQL(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return aCoucheDBExpress == kCoucheMySQL || OdbcDriverHas(aCoucheDBExpress, aPilote, "mysql");
}

bool T::ClassIsOleDB(std::string_view aCoucheDBExpress) { return LayerIs(aCoucheDBExpress, kCoucheOleDBADO); }

bool T::ClassIsPostgreSQL(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return LayerIs(aCoucheDBExpress, kCouchePostgreSQL) || OdbcDriverHas(aCoucheDBExpress, aPilote, "postgresql");
}

bool T::ClassIsSQLite(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return LayerIs(aCoucheDBExpress, "SQLite") || OdbcDriverHas(aCoucheDBExpress, aPilote, "sqlite");
}

bool T::ClassIsSybase(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  // Recognised through ODBC only; no native layer leads here.
  return OdbcDriverHas(aCoucheDBExpress, aPilote, "sql anywhere");
}

bool T::ClassIsDBase(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return OdbcDriverHas(aCoucheDBExpress, aPilote, "dbase");
}

bool T::ClassIsAccess(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  // "*.mdb" is searched as plain text, asterisk included, not as a pattern: "Microsoft Access
  // Driver (*.mdb)" matches, a name holding just ".mdb" does not.
  return LayerIs(aCoucheDBExpress, kCoucheAccess) || OdbcDriverHas(aCoucheDBExpress, aPilote, "*.mdb");
}

bool T::ClassIsAccessODBCUnidac(std::string_view aCoucheDBExpress, std::string_view aPilote, bool aIsUnidac) {
  // Narrower than ClassIsAccess: the native "Access" layer answers false here even with UniDAC.
  return aIsUnidac && OdbcDriverHas(aCoucheDBExpress, aPilote, "*.mdb");
}

bool T::ClassIsSage(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return OdbcDriverHas(aCoucheDBExpress, aPilote, "sage");
}

bool T::ClassIsSage500Modulaire(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  // A driver name accepted here also contains "sage", so ClassIsSage is true for it as well.
  return OdbcDriverHas(aCoucheDBExpress, aPilote, "sage ligne 500 modulaire");
}

bool T::ClassIsProgress(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  // All three words must be present, in any order.
  return OdbcDriverHas(aCoucheDBExpress, aPilote, "merant") && ContainsLower(aPilote, "progress") &&
         ContainsLower(aPilote, "sql");
}

bool T::ClassIsUniverse(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return ClassIsODBC(aCoucheDBExpress) && aPilote.find("UniVerse") != std::string_view::npos;
}

bool T::ClassIsHyperFileODBC(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return OdbcDriverHas(aCoucheDBExpress, aPilote, "hyper file") ||
         OdbcDriverHas(aCoucheDBExpress, aPilote, "hyperfile");
}

bool T::ClassIsOmnisODBC(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return OdbcDriverHas(aCoucheDBExpress, aPilote, "omnis");
}

bool T::ClassIs4D(std::string_view aPilote) {
  // The space is part of the match: "4D ODBC Driver" qualifies, "4Dimension" does not. The layer
  // is not consulted.
  return aPilote.size() >= 3 && SameTextAscii(aPilote.substr(0, 3), "4D ");
}

bool T::ClassIsSalesdockParDefaut(std::string_view aPilote) {
  // The layer is not consulted. Under an ODBC layer, a "microsoft dbase driver" name also
  // satisfies ClassIsDBase.
  return ContainsLower(aPilote, "codebaseodbcstand") || ContainsLower(aPilote, "microsoft dbase driver");
}

bool T::ClassIsOleDBCurseurClient(std::string_view aCoucheDBExpress, const StringList& aParametre) {
  // Not the opposite of ClassIsOleDBCurseurServer: a "Cursor" value that is neither Client nor
  // Server makes both false.
  return ClassIsOleDB(aCoucheDBExpress) && SameTextAscii(aParametre.Values("Cursor"), "Client");
}

bool T::ClassIsOleDBCurseurServer(std::string_view aCoucheDBExpress, const StringList& aParametre) {
  return ClassIsOleDB(aCoucheDBExpress) && SameTextAscii(aParametre.Values("Cursor"), "Server");
}

bool T::ClassIsHyperFileOleDB(std::string_view aCoucheDBExpress, const StringList& aParametre) {
  return ClassIsOleDB(aCoucheDBExpress) && aParametre.Values("Provider") == "PCSOFT.HFSQL";
}

bool T::ClassIsADO(std::string_view aCoucheDBExpress) {
  return aCoucheDBExpress == kCoucheODBCADO || aCoucheDBExpress == kCoucheOleDBADO;
}

bool T::ClassIsDatawarehouse(std::string_view aNom) { return aNom == kNomConnexionDatawarehouse; }

bool T::ClassIsConnexionFichier(std::string_view aCoucheDBExpress) { return aCoucheDBExpress == kCoucheFichier; }

bool T::ClassIsDockapp(bool aIsSalesdock, const std::filesystem::path& aRepertoireExe) {
  // With the flag off, the disk is never touched.
  if (!aIsSalesdock) return false;
  std::error_code erreur;
  // The error_code overload turns an unreadable or missing path into false instead of an
  // exception.
  return std::filesystem::is_regular_file(aRepertoireExe / kExecutableDockapp, erreur);
}

bool T::ClassIsBooleenBooleen(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  // InterBase is not excluded, so it answers true although Firebird answers false.
  return !IsFirebirdFamily(aCoucheDBExpress, aPilote) && !ClassIsMySQL(aCoucheDBExpress, aPilote);
}

bool T::ClassIsDoitFermerConnexion(std::string_view aCoucheDBExpress, std::string_view aPilote, bool aIsUniDAC) {
  // Must come first: a file connection answers false even when aIsUniDAC is set.
  if (ClassIsConnexionFichier(aCoucheDBExpress)) return false;
  return IsFirebirdFamily(aCoucheDBExpress, aPilote) || IsInterbaseFamily(aCoucheDBExpress, aPilote) || aIsUniDAC;
}

bool T::ClassIsGroupByUtiliseIndex(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return ClassIsInformix(aCoucheDBExpress, aPilote);
}

bool T::ClassIsOrderByUtiliseIndex(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return ClassIsMySQL(aCoucheDBExpress, aPilote) || ClassIsInformix(aCoucheDBExpress, aPilote);
}

bool T::ClassIsJointureUtilisePlus(std::string_view aCoucheDBExpress, std::string_view aPilote,
                                   const TSyntaxeSQL& aSyntaxe) {
  // Being Oracle is not enough: an Oracle connection whose JointureG holds another text answers
  // false, which in turn makes ClassIsJointureTotaleAutorisee true for it.
  return ClassIsOracle(aCoucheDBExpress, aPilote) && aSyntaxe.JointureG == "(+)";
}

bool T::ClassIsJointureUtiliseInformixOuter(std::string_view aCoucheDBExpress, std::string_view aPilote,
                                            const TSyntaxeSQL& aSyntaxe) {
  return ClassIsInformix(aCoucheDBExpress, aPilote) && aSyntaxe.JointureG == "OUTER";
}

bool T::ClassIsJointureTotaleAutorisee(std::string_view aCoucheDBExpress, std::string_view aPilote,
                                       const TSyntaxeSQL& aSyntaxe) {
  return !ClassIsMySQL(aCoucheDBExpress, aPilote) && !ClassIsJointureUtilisePlus(aCoucheDBExpress, aPilote, aSyntaxe);
}

bool T::ClassIsUtiliseInsertIntoSelectUnion(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  // The same engines for which GetInsertIntoFrom supplies a FROM clause; a kind added to one
  // probably concerns the other.
  return ClassIsOracle(aCoucheDBExpress, aPilote) || IsFirebirdFamily(aCoucheDBExpress, aPilote);
}

bool T::ClassIsSupporteInsertionMultiLigne(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  // Oracle is also in ClassIsUtiliseInsertIntoSelectUnion, so the two answers are not exclusive
  // and a caller's order of tests matters.
  return ClassIsOracle(aCoucheDBExpress, aPilote) || ClassIsMySQL(aCoucheDBExpress, aPilote) ||
         ClassIsPostgreSQL(aCoucheDBExpress, aPilote);
}

bool T::ClassIsUtiliseMetaDataTable(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return ClassIsMySQL(aCoucheDBExpress, aPilote) || ClassIsPostgreSQL(aCoucheDBExpress, aPilote);
}

bool T::ClassIsUtiliseShowTable(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return ClassIsMySQL(aCoucheDBExpress, aPilote);
}

bool T::ClassIsSupprimerIndexAvantTable(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return !ClassIsMySQL(aCoucheDBExpress, aPilote);
}

// Permitted unless an exception applies. The HyperFile exception needs both the provider and a
// server cursor.
bool T::ClassIsFirstPermis(std::string_view aCoucheDBExpress, std::string_view aPilote, const StringList& aParametre) {
  if (ClassIsADO(aCoucheDBExpress)) return false;
  if (ClassIsSage500Modulaire(aCoucheDBExpress, aPilote)) return false;
  if (ClassIsHyperFileOleDB(aCoucheDBExpress, aParametre) && ClassIsOleDBCurseurServer(aCoucheDBExpress, aParametre))
    return false;
  return true;
}

TConnectionType T::ClassTypeConnectionSource(std::string_view aCoucheDBExpress, bool aIsUniDAC, bool aIsIB) {
  // UniDAC overrides the layer, so this test has to precede the others.
  if (aIsUniDAC) return cUniDAC;
  if (ClassIsOracleODAC(aCoucheDBExpress)) return cODAC;
  // Without aIsIB a native Firebird or InterBase source falls through to cSQL.
  if (aIsIB && (ClassIsFirebirdNatif(aCoucheDBExpress) || ClassIsInterbaseNatif(aCoucheDBExpress))) return cInterbase;
  if (ClassIsADO(aCoucheDBExpress)) return cADO;
  return cSQL;
}

// Differs from the source choice in two cases: Firebird and InterBase give cInterbase without
// needing a flag, and "Oracle (ODAC)" gives cSQL where the source gives cODAC.
TConnectionType T::ClassTypeConnectionDestination(std::string_view aCoucheDBExpress, bool aIsUniDAC) {
  if (aIsUniDAC) return cUniDAC;
  if (ClassIsFirebirdNatif(aCoucheDBExpress) || ClassIsInterbaseNatif(aCoucheDBExpress)) return cInterbase;
  if (ClassIsADO(aCoucheDBExpress)) return cADO;
  return cSQL;
}

// RepercuterModifSyntaxeSQL overwrites and saves the dialect of connections for which this returns
// true, so widening a kind widens what gets rewritten. The first kind that fits the first
// connection settles the answer; later rules are not tried.
bool T::ClassIsMemeType(std::string_view aCoucheDBExpress, std::string_view aPilote, std::string_view aAutreCouche,
                        std::string_view aAutrePilote) {
  // Native and ODBC access count as one kind here: layer "Firebird" matches an ODBC layer with a
  // Firebird driver.
  if (IsFirebirdFamily(aCoucheDBExpress, aPilote)) return IsFirebirdFamily(aAutreCouche, aAutrePilote);
  if (IsInterbaseFamily(aCoucheDBExpress, aPilote)) return IsInterbaseFamily(aAutreCouche, aAutrePilote);

  // The order matters: Oracle before Oracle (ODAC) and Informix before Luxena make each pair one kind.
  using Predicat = bool (*)(std::string_view, std::string_view);
  // For "Oracle (ODAC)" against "Oracle", ClassIsOracle comes first and accepts both, giving true;
  // with the ODAC entry ahead of it the result would be false. The lambda only adapts a
  // one-argument predicate to the table's signature.
  static constexpr Predicat kParOrdre[] = {
      &ClassIsSQLServer,
      &ClassIsInformix,
      &ClassIsLuxena,
      &ClassIsOracle,
      [](std::string_view couche, std::string_view) { return ClassIsOracleODAC(couche); },
      &ClassIsAS400,
      &ClassIsMySQL,
      &ClassIsPostgreSQL,
      &ClassIsSybase,
      &ClassIsDBase,
      &ClassIsAccess,
      &ClassIsSage,
      &ClassIsSage500Modulaire,
      &ClassIsProgress,
  };
  // Returns even when the other connection fails the test, so a MySQL connection compared with a
  // PostgreSQL one stops at ClassIsMySQL with false.
  for (Predicat predicat : kParOrdre)
    if (predicat(aCoucheDBExpress, aPilote)) return predicat(aAutreCouche, aAutrePilote);

  // Reached only when no table entry fits the first connection; a dBase driver under ODBC has
  // already been settled by ClassIsDBase.
  if (ClassIsSalesdockParDefaut(aPilote)) return ClassIsSalesdockParDefaut(aAutrePilote);

  // Unless both layers are ODBC, the layer texts must be identical and the drivers are ignored, so
  // two "Fichier" connections match.
  if (!aCoucheDBExpress.starts_with("ODBC") || !aAutreCouche.starts_with("ODBC"))
    return aCoucheDBExpress == aAutreCouche;
  // Both are ODBC with no recognised kind, so the exact driver name decides; "ODBC" and
  // "ODBC(ADO)" with the same driver match.
  return aPilote == aAutrePilote;
}

std::string T::ClassGetBibliothequeAS400(bool aIsUnidac, const StringList& aParamValues) {
  if (aIsUnidac) return aParamValues.Values("Lib");
  const std::string roleName = aParamValues.Values("RoleName");
  constexpr std::string_view kLibs = "libs=";
  const auto pos = roleName.find(kLibs);
  if (pos == std::string::npos) return {};
  // Takes everything to the end of the text, with no separator handling. For "role;libs=PROD", pos
  // is 5 and the marker is 5 long, so substr(10) gives "PROD". A text ending in "libs=" gives an
  // empty result, since starting at the very end is valid.
  return roleName.substr(pos + kLibs.size());
}

}  // namespace vantelo
