#pragma once
// What the library is running as: the process-wide product type and publisher, and what derives
// from them (settings keys and value names, product names, add-in names, product colours, and the
// predicates other subsystems consult). Both values are atomics: any thread may read them.

#include <string>
#include <string_view>

#include "core/Couleur.h"
#include "core/ProduitType.h"

namespace vantelo {

// ---- Process-wide identity ----

// The product type; pAucun until an application object starts.
TProduitType GetProduitType();
// Set by the application objects (pSDK first, then their edition's type) and by tests.
void SetProduitType(TProduitType produit);

// Headless use by the automation library: model and report code asks no confirmation (fixed
// answers apply) and model documents give no version warning. Off until the library sets it.
bool IsModeSDK();
void SetIsModeSDK(bool aValeur);

// The kind of spreadsheet the reports drive; tExcel until the spreadsheet implementation sets it.
TTableurType GetTypeTableur();
void SetTypeTableur(TTableurType aType);

// The spreadsheet's decimal separator, read from the spreadsheet when it connects; the system one
// (the machine's regional settings) until it is set, and again after setting an empty text.
std::string GetSeparateurDecimalTableur();
void SetSeparateurDecimalTableur(std::string aSeparateur);

// Identifies the publisher from the library's identity text ("Meridane", fixed at build time).
// Returns whether a publisher was identified.
bool InitialiserEditeur();
// The same from a given identity text, compared without regard to case; a text that names no
// publisher gives eAucun.
bool InitialiserEditeur(std::string_view texteIdentite);
TEditeurType GetEditeur();
// The library's identity text itself: what the application objects give as their publisher.
std::string_view TexteIdentiteEditeur();

// ---- Settings keys (relative to the hive the caller opens) ----

// "Software\Meridane\Vantelo5"; for the console, prefixed with "S-1-5-20\" when that key exists
// in the hive of all users, else with ".DEFAULT\". May raise when that hive is unreadable.
std::string CleRegistreRacine();
std::string CleRegistreConnexion();
std::string CleRegistreMiseAJour();
std::string CleRegistreInstallation();
std::string CleRegistreMasqueAffichage();
std::string CleRegistreParametre();
std::string CleRegistrePreferenceBuilder();
std::string CleRegistrePreferenceData();
std::string CleRegistreReportFormatDefaut();
std::string CleRegistreReportPropDefaut();
// The office suite's own settings, not under the product's root.
std::string CleRegistreOffice();

// Whether the network-service account's key "S-1-5-20\" exists in the hive of all users.
bool IsCleServiceReseau();

// ---- Value names of the login settings ----

std::string NomValeurCheminSysteme();
std::string NomValeurCheminSystemeList();
std::string NomValeurDiffuser();
std::string NomValeurETL();
std::string NomValeurHost();
std::string NomValeurHostList();
std::string NomValeurAdresseIP();
std::string NomValeurTypeConnexion();
std::string NomValeurCheminExe();
// The port value of a product; empty for products that have none.
std::string NomValeurPort(TProduitType produit);
// The login-type value of a product; empty for products that have none.
std::string NomValeurTypeConnexionProduit(TProduitType produit);

// ---- Product names ----

std::string NomMarque();
std::string NomData();
std::string NomIntake();
std::string NomIntakeWin();
std::string NomBuilder(TTableurType tableur);
std::string NomViewer(TTableurType tableur);
std::string NomMessenger(TTableurType tableur);
std::string NomMessengerRun(TTableurType tableur);
std::string NomMessengerRunWin(TTableurType tableur);
std::string NomServeur();
// In the active language.
std::string NomConsole();
std::string NomPage();
std::string NomCenter();
// The display name of a product; empty for pAucun, mPassword and pSDK.
std::string NomProduit(TProduitType produit, TTableurType tableur);

// ---- Spreadsheet add-ins ----

std::string NomFichierComplement(TProduitType produit, bool isXlam);
std::string NomModeleWord();
std::string NomCourtBarreOutil();
std::string NomBarreCommande();
std::string PrefixeMacroComplement();
std::string PrefixeMacroClasseur();

// The theme colour of the current product type; `defaut` for a value outside the enumeration.
TColor CouleurProduit(TColor defaut);

// ---- Predicates on the product type ----

bool IsProduitData();
bool IsProduitMessenger();
bool IsProduitReport();
// The viewer restricted to erasing the report ranges it created: product pViewer and the host's
// first command-line argument "Viewer" (any case), empty, or exactly "Suppr".
bool IsViewerRestreint();
// The same with a given first argument.
bool IsViewerRestreint(std::string_view premierArgument);
// The host process's first command-line argument (after the program), empty when there is none;
// the first of ParametresProgramme (core/Systeme.h).
std::string PremierArgumentHote();
bool IsModeDestinataire();
bool IsLoginTCPIPAutorise();
bool IsLireLoginRegistre(bool isProjetSeul);
bool IsConnexionFichierAutorisee();
bool IsMemoriserMotDePasse();

}  // namespace vantelo
