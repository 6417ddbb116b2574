/*
 * Turns a connection's named parameters into a provider name, server, database and option list,
 * then binds the back-end engine that does the work. AffecterConnection does this in one pass and
 * must run before the fields it fills are relied on. The other methods adjust an option before a
 * table opens, tidy the list of table names and create queries tied to this connection.
 */
#include "connectivity/drivers/UniDACDriver.h"

#include <algorithm>
#include <charconv>

#include "connectivity/Connexion.h"
#include "core/Exception.h"

namespace vantelo {

TzrUniDACConnection::TzrUniDACConnection(TzrConnexion* aOwner) : TzrNativeConnection(aOwner) {}

// Names not listed pass through unchanged. AffecterConnection tests the result, so changing
// "Interbase" here would send Firebird down the generic path.
std::string TzrUniDACConnection::ClassFournisseur(const std::string& aCoucheDBExpress) {
  if (aCoucheDBExpress == "MSSQL") return "SQL Server";
  if (aCoucheDBExpress == "AS400") return "DB2";
  if (aCoucheDBExpress == "Firebird") return "Interbase";
  return aCoucheDBExpress;
}

void TzrUniDACConnection::AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) {
  FFournisseur = ClassFournisseur(aCoucheDBExpress);
  // Starts from an empty list so that options from an earlier call do not linger.
  FOptions.Clear();
  const std::string charset = aParametre.Values("ServerCharSet");
  if (!charset.empty()) {
    FOptions.SetValue("Charset", charset);
    // The test is case-sensitive: "UTF8" turns Unicode on, "utf8" does not.
    if (charset.substr(0, 3) == "UTF" || charset == "UNICODE_FSS") FOptions.SetValue("UseUnicode", "True");
  }
  if (aCoucheDBExpress == "ODBC" && aParametre.Values("UseUnicode") == "True") FOptions.SetValue("UseUnicode", "True");
  const bool isODBC = TzrConnexionTypes::ClassIsODBC(aCoucheDBExpress);
  // For ODBC the Database parameter names the server and the base stays empty; otherwise it names
  // the base. The three engines below then take their server from HostName.
  FServeur = isODBC ? aParametre.Values("Database") : std::string();
  FBase = isODBC ? std::string() : aParametre.Values("Database");
  if (aCoucheDBExpress == "MSSQL" || aCoucheDBExpress == "MySQL" || aCoucheDBExpress == "PostgreSQL")
    FServeur = aParametre.Values("HostName");
  if (aCoucheDBExpress == "PostgreSQL") {
    if (const std::string schema = aParametre.Values("Initial schema"); !schema.empty())
      FOptions.SetValue("Schema", schema);
  }
  if (Owner() && Owner()->IsOmnisODBC()) FOptions.Add("ColumnWiseBinding=True");

  // The back-end behind the provider.
  const std::string& f = FFournisseur;
  if (f == "Interbase" || f == "Firebird") LierMoteur(backends::Engine::Firebird, aParametre);
  else TzrNativeConnection::AffecterConnection(aParametre, aCoucheDBExpress);
  FSchema = FOptions.Values("Schema");
  // Must follow the binding: the ServerCharSet value only fills a charset left empty by it.
  if (FSpec.charset.empty()) FSpec.charset = charset;

  const std::string fetchRows = aParametre.Values("FetchRows");
  int valeur = 0;
  const char* fin = fetchRows.data() + fetchRows.size();
  const auto [ptr, ec] = std::from_chars(fetchRows.data(), fin, valeur);
  // The whole text must be an integer. "50x" parses as 50 but stops at the x, so it is refused, as
  // are an empty or missing value and one too large for int.
  if (fetchRows.empty() || ec != std::errc() || ptr != fin)
    throw ExceptionDetail("'" + fetchRows + "' n'est pas une valeur entière valide", "FetchRows");
  FFetchRows = valeur;
}

void TzrUniDACConnection::SQLTableBeforeOpen(TDataSet&) { FOptions.SetValue("FetchAll", "False"); }

// Strips square brackets, so "[dbo].[Client]" becomes "dbo.Client", then sorts without regard to
// ASCII case. The names are copied out first because aListe is cleared and refilled.
void TzrUniDACConnection::RafraichirNomTableListClassique(StringList& aListe) {
  TzrNativeConnection::RafraichirNomTableListClassique(aListe);
  std::vector<std::string> noms;
  for (std::string nom : aListe.Lignes()) {
    nom.erase(std::remove_if(nom.begin(), nom.end(), [](char c) { return c == '[' || c == ']'; }), nom.end());
    noms.push_back(std::move(nom));
  }
  std::sort(noms.begin(), noms.end(),
            [](const std::string& a, const std::string& b) { return LowerAscii(a) < LowerAscii(b); });
  aListe.Clear();
  for (std::string& nom : noms) aListe.Add(std::move(nom));
}

std::unique_ptr<TzrQuery> TzrUniDACConnection::CreerQuery() { return std::make_unique<TzrUniDACQuery>(*this); }

TzrUniDACQuery::TzrUniDACQuery(TzrUniDACConnection& aConnection) : TzrNativeQuery(aConnection) {}

}  // namespace vantelo
