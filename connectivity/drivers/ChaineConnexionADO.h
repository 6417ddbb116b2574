#pragma once
// The connection string of the ADO driver. ADO layers reach their data through unixODBC: the
// OLE DB items that the connection's parameters describe ("Provider=...;Data Source=...") are
// translated into an ODBC connection string for the ODBC driver that stands in for the provider.
//
// Values are never spliced into the string as they are: every value that holds a separator, a
// brace, a quote or edge blanks is written between braces (a closing brace doubled), so a user
// name or password can neither add attributes nor lose characters.

#include <string>
#include <string_view>
#include <vector>

#include "core/StringList.h"

namespace vantelo {

// One "Name=Value" item of a connection string.
struct TElementConnexion {
  std::string Nom;
  std::string Valeur;
  bool operator==(const TElementConnexion&) const = default;
};

// The marker that recognises the CRM database provider in a provider name (ASCII case ignored),
// a setting: "Software\Vantelo\Connexion" value "MarqueurFournisseurCRM" of the user's settings,
// "CRM" when absent.
std::string MarqueurFournisseurCRM();
// Whether aFournisseur is the CRM provider (it needs BCD off and "Persist Security Info=True").
bool IsFournisseurCRM(std::string_view aFournisseur);

// The OLE DB items the ADO driver binds with, from the connection's parameters (Name=Value):
// "Provider" first (MSDASQL for layer "ODBC(ADO)", else the Provider parameter when given), then
// Server, Location, Initial Catalog, Persist Security Info (ODBC layer or CRM provider), Data
// Source (the Database parameter), and always User ID and Password, even empty.
// aFournisseurCourant is the provider the component holds before this binding.
// When the ConnectionString parameter is not blank, its own items are returned instead (in the
// OLE DB syntax, values possibly between double or single quotes).
std::vector<TElementConnexion> ElementsConnexionADO(const StringList& aParametre, std::string_view aCouche,
                                                    std::string_view aFournisseurCourant);

// Splits a connection string into its items, honouring values between braces ("{a;b}", "}}" for
// one brace) and, for OLE DB strings, between double or single quotes (the quote doubled inside).
// Blanks around names and unquoted values are removed. Throws ExceptionDetail on an unterminated
// brace or quote.
std::vector<TElementConnexion> DecouperChaineConnexion(std::string_view aChaine);

// A value as an ODBC connection string writes it: unchanged when it is plain, else between braces
// with each "}" doubled.
std::string EchapperValeurODBC(std::string_view aValeur);
// Items joined into an ODBC connection string ("A=1;B={x;y}"), values escaped.
std::string JoindreChaineODBC(const std::vector<TElementConnexion>& aElements);

// The ODBC side of an ADO binding.
struct TLiaisonODBC {
  std::string ChaineODBC;             // the DSN-less or DSN connection string for SQLDriverConnect
  std::string Fournisseur;            // the OLE DB provider it stands for ("MSDASQL.1", "SQLOLEDB", ...)
  std::string PiloteODBC;             // the ODBC driver used, empty for a DSN
  bool IsLectureSeuleForcee = false;  // the stand-in driver cannot write (Access through mdbtools)
};

// The kinds of OLE DB provider that have an ODBC stand-in here.
enum class TFamilleFournisseur { ODBC, SQLServer, Access, Aucune };
// The stand-in family of an OLE DB provider name ("SQLOLEDB.1", "SQLNCLI11", "MSOLEDBSQL",
// "Microsoft.ACE.OLEDB.12.0", "Microsoft.Jet.OLEDB.4.0", "MSDASQL.1", ...).
TFamilleFournisseur FamilleFournisseur(std::string_view aFournisseur);

// The ODBC driver attribute of a stand-in family: the driver library's path when it is installed
// where Debian puts it, else the driver name registered by its package ("FreeTDS", "MDBTools").
std::string PiloteODBCDeFamille(TFamilleFournisseur aFamille);

// Translates the OLE DB items of an ADO binding into the ODBC string of the stand-in driver.
// Throws ExceptionDetail (strrs_FournisseurOleDBSansPilote) for a provider without stand-in.
TLiaisonODBC TraduireConnexionADO(const std::vector<TElementConnexion>& aElements);

}  // namespace vantelo
