/*
 * Fills a connection's Name=Value list with starting parameters for a driver layer and sets the
 * driver library names that go with it. Constant tables are searched by layer name and UniDAC
 * flag, and the first matching row wins: one table gives the parameter lines, two others the
 * libraries. Lines that are markers are replaced while the list is being filled. The default
 * engine password is the only state that can change; a mutex guards it, and a new value reaches
 * only lists filled afterwards.
 */
#include "connectivity/ParametresDefaut.h"

#include <mutex>
#include <optional>
#include <vector>

namespace vantelo {
namespace {

// A local static is built on first use, so the lock is ready even for callers that run during
// static initialisation.
std::mutex& VerrouMotDePasseMoteur() {
  static std::mutex verrou;
  return verrou;
}

// Returns a reference to the shared string without locking: callers must hold
// VerrouMotDePasseMoteur for as long as they use it.
std::string& MotDePasseMoteur() {
  static std::string motDePasse = "vortanque";
  return motDePasse;
}

// Which UniDAC setting a table row applies to.
enum class Unidac { Indifferent, Sans, Avec };

// The layer name must match exactly, case included. A {"MSSQL", Avec} row is refused when isUnidac
// is false, whereas an {"Oracle", Indifferent} row is accepted with either flag.
bool RowApplies(std::string_view rowCouche, Unidac rowUnidac, std::string_view couche, bool isUnidac) {
  if (rowCouche != couche) return false;
  switch (rowUnidac) {
    case Unidac::Sans: return !isUnidac;
    case Unidac::Avec: return isUnidac;
    case Unidac::Indifferent: break;
  }
  return true;
}

// Markers standing for values known only at run time.
constexpr std::string_view kUtilisateur =
    "\x01"
    "user";
constexpr std::string_view kMotDePasse =
    "\x01"
    "password";
// The literal is split because a \x escape absorbs all hexadecimal digits after it, and the "e" of
// "engine" is one. The leading control character keeps a marker from equalling an ordinary
// parameter line.
constexpr std::string_view kMotDePasseMoteur =
    "\x01"
    "engine";
// Yields an empty "Database=" line for a warehouse connection and no line at all for the others.
constexpr std::string_view kDatabaseSiDW =
    "\x01"
    "database-dw";

// The lines are views on string literals, which live as long as the program. A line composed at
// run time would need storage that outlives the table.
struct ListeParDefaut {
  std::string_view couche;
  Unidac unidac;
  std::vector<std::string_view> lignes;
};

// Built once, on the first call, and constant afterwards, so concurrent readers need no lock. A
// layer whose settings differ under UniDAC has two rows, one Sans and one Avec.
const std::vector<ListeParDefaut>& ListesParDefaut() {
  static const std::vector<ListeParDefaut> listes = [] {
    const std::vector<std::string_view> firebird = {
        "HostName=SERVER", "Database=C:\\DATABASE.ZRD",   "User_Name=sysdba",   kMotDePasseMoteur, "SQLDialect=1",
        "BlobSize=-1",     "CommitRetain=False",          "ErrorResourceFile=", "LocaleCode=0000", "RoleName=RoleName",
        "ServerCharSet=",  "IsolationLevel=ReadCommited", "WaitOnLocks=True",   "Trim char=False"};
    std::vector<std::string_view> interbase = firebird;
    // Relies on the position of the "Database=" line, second in the firebird list. Inserting a
    // line before it would make this overwrite the wrong parameter.
    interbase[1] = "Database=C:\\database.gb";
    return std::vector<ListeParDefaut>{
        {"Oracle",
         Unidac::Indifferent,
         {"Database=Database Name", kUtilisateur, kMotDePasse, "BlobSize=-1", "ErrorResourceFile=", "LocaleCode=0000",
          "Oracle TransIsolation=ReadCommited"}},
        {"Oracle (ODAC)",
         Unidac::Indifferent,
         {"HostName=Server", kDatabaseSiDW, kUtilisateur, kMotDePasse, "BlobSize=-1",
          "ErrorResourceFile=", "LocaleCode=0000", "Oracle TransIsolation=ReadCommited"}},
        {"MSSQL",
         Unidac::Sans,
         {"HostName=ServerName", "Database=Database Name", "OS Authentication=False", kUtilisateur, kMotDePasse,
          "BlobSize=-1", "LocaleCode=0000", "MSSQL TransIsolation=ReadCommited", "Failover Partner="}},
        {"MSSQL", Unidac::Avec, {"HostName=ServerName", "Database=Database Name", kUtilisateur, kMotDePasse}},
        {"Access", Unidac::Avec, {"Database=C:\\DATABASE.MDB", kMotDePasse}},
        {"PostgreSQL",
         Unidac::Avec,
         {"HostName=ServerName", "Port=5432", "Database=Database Name", kUtilisateur, kMotDePasse, "ServerCharSet=UTF8",
          "Initial schema=public"}},
        {"Firebird", Unidac::Indifferent, firebird},
        {"Interbase", Unidac::Indifferent, interbase},
        {"Informix",
         Unidac::Indifferent,
         {"HostName=ServerName", "Database=Database Name", kUtilisateur, kMotDePasse, "BlobSize=-1", "LocaleCode=0000",
          "Informix TransIsolation=ReadCommited", "TrimChar=True"}},
        {"Informix(Luxena)",
         Unidac::Indifferent,
         {"HostName=InformixServer=server; WaitOnLocks=False; Trim Char=False; money=currency; decimal=bcd; "
          "int8=fmtbcd; lvarchar=string",
          "Database=database", kUtilisateur, kMotDePasse, "AutoCommit=True", "BlobSize=-1", "WaitOnLocks=True",
          "CommitRetain=True", "InformixLuxena TransIsolation=ReadCommitted", "Trim Char=False"}},
        {"MySQL",
         Unidac::Indifferent,
         {"HostName=localhost", "Database=DBNAME", kUtilisateur, kMotDePasse, "BlobSize=-1",
          "ErrorResourceFile=", "LocaleCode=0000"}},
        {"AS400",
         Unidac::Sans,
         {"Database=*", "Custom String=/trace=0/limitmd=0/fullquoting", kUtilisateur, kMotDePasse, "BlobSize=-1",
          "LocaleCode=0000", "ServerCharSet=", "ErrorResourceFile=", "RowSetSize=-1",
          "RoleName=/sysnaming/libs=", "CommitRetain=True", "AutoCommit=True", "Connexion Timeout=-1",
          "CA400 IsolationLevel=DirtyRead", "TrimChar=True"}},
        {"AS400", Unidac::Avec, {"HostName=ServerName", "Lib=", kUtilisateur, kMotDePasse}},
        {"ODBC",
         Unidac::Sans,
         {"Database=DSN", "User_Name=", "Password=", "IsolationLevel=ReadCommited", "RowSetSize=20", "TrimChar=True",
          "GetTableFieldList=Standard"}},
        {"ODBC",
         Unidac::Avec,
         {"Database=DSN", "User_Name=", "Password=", "UseUnicode=False", "GetTableFieldList=Standard"}},
        {"ODBC(ADO)", Unidac::Indifferent, {"Database=DSN", "User_Name=", "Password=", "GetTableFieldList=Standard"}},
        {"OleDB(ADO)",
         Unidac::Indifferent,
         {"Provider=", "Server=", "Location=", "Cursor=Client", "Database=", "Initial Catalog=", "User_Name=",
          "Password=", "ConnectionString=", "GetTableFieldList=Standard"}},
    };
  }();
  return listes;
}

struct Bibliotheque {
  std::string_view couche;
  Unidac unidac;
  std::string_view getDriverFunc;
  std::string_view libraryName;
  std::string_view vendorLib;
  bool prepared;
};

// Layers without a row here, such as "PostgreSQL" or "Access", and rows refused by the UniDAC flag
// end with the library names removed from the list.
constexpr Bibliotheque kBibliothequesXE2[] = {
    {"Oracle", Unidac::Indifferent, "getSQLDriverORA", "dbexpoda40.dll", "OCI.DLL", false},
    {"Oracle (ODAC)", Unidac::Indifferent, "getSQLDriverORA", "dbexpoda40.dll", "OCI.DLL", false},
    {"MSSQL", Unidac::Sans, "getSQLDriverSQLServer", "dbexpsda40.dll", "sqloledb", true},
    {"Firebird", Unidac::Indifferent, "getSQLDriverINTERBASE", "dbxfb.dll", "fbclient.dll", false},
    {"Interbase", Unidac::Indifferent, "getSQLDriverINTERBASE", "dbxint.dll", "gds32.dll", false},
    {"Informix", Unidac::Indifferent, "getSQLDriverINFORMIX", "dbxINF.dll", "isqlb09a.dll", false},
    {"Informix(Luxena)", Unidac::Indifferent, "getInformixDriver", "lxdbexpinfpro.dll", "isqlt09a.dll", false},
    {"MySQL", Unidac::Indifferent, "getSQLDriverMySQLDirect", "dbexpmda40.dll", "not used", true},
    {"AS400", Unidac::Sans, "getSQLDriverCA400", "DbExpCA400.dll", "cwbdb.dll", false},
    {"ODBC", Unidac::Sans, "getSQLDriverODBC", "dbxoodbc.dll", "odbc32.DLL", false},
};

// Its "ODBC" row applies with or without UniDAC, unlike the one in kBibliothequesXE2, and no row
// here asks for "Prepared".
constexpr Bibliotheque kBibliothequesD7[] = {
    {"Oracle", Unidac::Indifferent, "getSQLDriverORA", "dbexpoda.dll", "OCI.DLL", false},
    {"Oracle (ODAC)", Unidac::Indifferent, "getSQLDriverORA", "dbexpoda.dll", "OCI.DLL", false},
    {"MSSQL", Unidac::Sans, "getSQLDriverSQLServer", "dbexpsda.dll", "oledb", false},
    {"Firebird", Unidac::Indifferent, "getSQLDriverINTERBASE", "dbexpint.dll", "GDS32.dll", false},
    {"Interbase", Unidac::Indifferent, "getSQLDriverINTERBASE", "dbexpint.dll", "GDS32.dll", false},
    {"Informix", Unidac::Indifferent, "getSQLDriverINFORMIX", "dbexpinf.dll", "isqlb09a.dll", false},
    {"Informix(Luxena)", Unidac::Indifferent, "getInformixDriver", "lxdbexpinfpro.dll", "isqlt09a.dll", false},
    {"MySQL", Unidac::Indifferent, "getSQLDriverMySQLDirect", "dbexpmda.dll", "not used", false},
    {"AS400", Unidac::Sans, "getSQLDriverCA400", "DbExpCA400.dll", "cwbdb.dll", false},
    {"ODBC", Unidac::Indifferent, "getSQLDriverODBC", "dbxoodbc.dll", "odbc32.DLL", false},
};

// Does nothing when the name is absent. The sign is tested before the cast, since -1 would turn
// into a huge unsigned index.
void Supprimer(StringList& parametre, std::string_view nom) {
  const int index = parametre.IndexOfName(nom);
  if (index >= 0) parametre.Delete(static_cast<std::size_t>(index));
}

// Taking the array by reference lets N be deduced, so tables of different lengths share this code
// and the loop cannot run past the end.
template <std::size_t N>
void AppliquerBibliotheques(const Bibliotheque (&table)[N], StringList& parametre, std::string_view couche,
                            bool isUnidac) {
  for (const Bibliotheque& ligne : table) {
    if (!RowApplies(ligne.couche, ligne.unidac, couche, isUnidac)) continue;
    parametre.SetValue("GetDriverFunc", ligne.getDriverFunc);
    parametre.SetValue("LibraryName", ligne.libraryName);
    parametre.SetValue("VendorLib", ligne.vendorLib);
    if (ligne.prepared) parametre.SetValue("Prepared", "True");
    return;
  }
  // Reached only when no row matched: "AS400" with UniDAC, for example, skips its Sans row and
  // arrives here. Removing the three names keeps libraries set for an earlier layer from staying
  // in the list.
  Supprimer(parametre, "GetDriverFunc");
  Supprimer(parametre, "LibraryName");
  Supprimer(parametre, "VendorLib");
}

}  // namespace

std::string MotDePasseMoteurParDefaut() {
  std::lock_guard verrou(VerrouMotDePasseMoteur());
  // The returned copy is made before the lock is released, so a concurrent
  // SetMotDePasseMoteurParDefaut cannot alter it midway.
  return MotDePasseMoteur();
}

void SetMotDePasseMoteurParDefaut(std::string aMotDePasse) {
  std::lock_guard verrou(VerrouMotDePasseMoteur());
  MotDePasseMoteur() = std::move(aMotDePasse);
}

// Discards whatever the list held, so values entered by the user must be saved beforehand. For
// "Oracle (ODAC)" outside a warehouse the result starts with "HostName=Server", "User_Name=user"
// and the password line; with aIsDW, "Database=" comes second.
void ParametreParDefaut(StringList& aParametre, std::string_view aCoucheDBExpress, bool aIsUnidac, bool aIsDW) {
  aParametre.Clear();
  for (const ListeParDefaut& liste : ListesParDefaut()) {
    if (!RowApplies(liste.couche, liste.unidac, aCoucheDBExpress, aIsUnidac)) continue;
    for (std::string_view ligne : liste.lignes) {
      // Markers are compared whole, before the ordinary case, because a marker reaching the last
      // branch would be stored as a parameter line.
      if (ligne == kUtilisateur) aParametre.Add("User_Name=user");
      else if (ligne == kMotDePasse) aParametre.Add("Password=" + std::string(kMotDePasseAChanger));
      else if (ligne == kMotDePasseMoteur) aParametre.Add("Password=" + MotDePasseMoteurParDefaut());
      else if (ligne == kDatabaseSiDW) {
        if (aIsDW) aParametre.Add("Database=");
      } else aParametre.Add(std::string(ligne));
    }
    break;
  }
  // Applies to every UniDAC connection, even when no row matched the layer and the list is still
  // empty.
  if (aIsUnidac) aParametre.SetValue("FetchRows", "25");
  // Must follow the filling, since the Clear at the top would wipe out library names set earlier.
  DLLParDefautXE2(aParametre, aCoucheDBExpress, aIsUnidac, aIsDW);
}

// Touches only the driver entries and leaves the other parameters alone, so it can also be run on
// a list already filled in. The warehouse flag has no effect on the choice.
void DLLParDefautXE2(StringList& aParametre, std::string_view aCoucheDBExpress, bool aIsUnidac, bool /*aIsDW*/) {
  AppliquerBibliotheques(kBibliothequesXE2, aParametre, aCoucheDBExpress, aIsUnidac);
}

// Same search as DLLParDefautXE2 on the other table: "Firebird" gets "dbexpint.dll" here and
// "dbxfb.dll" there.
void DLLParDefautD7(StringList& aParametre, std::string_view aCoucheDBExpress, bool aIsUnidac, bool /*aIsDW*/) {
  AppliquerBibliotheques(kBibliothequesD7, aParametre, aCoucheDBExpress, aIsUnidac);
}

}  // namespace vantelo
