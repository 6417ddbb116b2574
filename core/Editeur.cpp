/*
 * Keeps the process-wide identity (product type, publisher, SDK mode, spreadsheet type and
 * separator) and derives settings keys, names, colours and predicates from it. Nothing derived is
 * cached, so a new product type takes effect at the next call. The settings keys are built by
 * SousCle on CleRegistreRacine, the one place where the console differs from the other products.
 * NomProduit dispatches to the individual name functions, several of which vary with the
 * spreadsheet.
 */
#include "core/Editeur.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>

#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/Systeme.h"

namespace vantelo {
namespace {

// The library's identity text, fixed at build time.
constexpr std::string_view kIdentiteEditeur = "Meridane";

constexpr std::string_view kRacine = "Software\\Meridane\\Vantelo5";
// Both prefixes end with a backslash because they are put directly before kRacine, as in
// "S-1-5-20\Software\Meridane\Vantelo5".
constexpr std::string_view kCleServiceReseau = "S-1-5-20\\";
constexpr std::string_view kCleUtilisateurParDefaut = ".DEFAULT\\";

// constinit guarantees initialisation at compile time, so static constructors elsewhere can
// already read these atomics whatever the order in which they run.
constinit std::atomic<TTableurType> gTypeTableur{tExcel};

// The spreadsheet's decimal separator; empty while the system one applies.
struct SeparateurTableur {
  // Guards valeur: a string, unlike the neighbouring values, cannot be a std::atomic.
  std::mutex verrou;
  std::string valeur;
};
// Built at the first call, which the language makes thread-safe, so it is also usable during
// static initialisation.
SeparateurTableur& SeparateurDecimalTableur() {
  static SeparateurTableur separateur;
  return separateur;
}
constinit std::atomic<TProduitType> gProduitType{pAucun};
constinit std::atomic<TEditeurType> gEditeur{eAucun};
constinit std::atomic<bool> gIsModeSDK{false};

// Only A to Z are folded, independently of the locale; other bytes must match exactly. The size
// test comes first so that b[i] stays within range.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Only tOpenOffice changes the name, as in "Vantelo Viewer Essential OpenOffice.org"; other
// spreadsheet types leave it as it is.
std::string AvecSuffixeOffice(std::string nom, TTableurType tableur) {
  if (tableur == tOpenOffice) nom += " OpenOffice.org";
  return nom;
}

// The suffix must bring its own leading backslash, since the root ends without one. The root is
// worked out at each call, which for the console means a registry lookup each time.
std::string SousCle(std::string_view suffixe) { return CleRegistreRacine() + std::string(suffixe); }

}  // namespace

// The acquire load pairs with the release store of SetProduitType: a thread that sees the new type
// also sees what the setting thread wrote before it.
TProduitType GetProduitType() { return gProduitType.load(std::memory_order_acquire); }

void SetProduitType(TProduitType produit) { gProduitType.store(produit, std::memory_order_release); }

bool IsModeSDK() { return gIsModeSDK.load(std::memory_order_acquire); }
void SetIsModeSDK(bool aValeur) { gIsModeSDK.store(aValeur, std::memory_order_release); }

TTableurType GetTypeTableur() { return gTypeTableur.load(std::memory_order_acquire); }
void SetTypeTableur(TTableurType aType) { gTypeTableur.store(aType, std::memory_order_release); }

std::string GetSeparateurDecimalTableur() {
  SeparateurTableur& separateur = SeparateurDecimalTableur();
  {
    // The copy to return is made under the lock. The inner block releases it before FormatMachine
    // is consulted, so the fallback never runs with the mutex held.
    const std::lock_guard<std::mutex> verrou(separateur.verrou);
    if (!separateur.valeur.empty()) return separateur.valeur;
  }
  return FormatMachine()->DecimalSeparator;
}

void SetSeparateurDecimalTableur(std::string aSeparateur) {
  SeparateurTableur& separateur = SeparateurDecimalTableur();
  const std::lock_guard<std::mutex> verrou(separateur.verrou);
  // An empty text stored here brings back the system separator, because the getter takes empty as
  // not set.
  separateur.valeur = std::move(aSeparateur);
}

std::string_view TexteIdentiteEditeur() { return kIdentiteEditeur; }

bool InitialiserEditeur() { return InitialiserEditeur(kIdentiteEditeur); }

bool InitialiserEditeur(std::string_view texteIdentite) {
  // "MERIDANE" gives eVantelo. Any text that does not match, an empty one included, stores eAucun
  // and so cancels an earlier identification.
  const TEditeurType editeur = EqualsIgnoringAsciiCase(texteIdentite, kIdentiteEditeur) ? eVantelo : eAucun;
  gEditeur.store(editeur, std::memory_order_release);
  return editeur != eAucun;
}

TEditeurType GetEditeur() { return gEditeur.load(std::memory_order_acquire); }

bool IsCleServiceReseau() { return Registry(HKEY_USERS).KeyExists(kCleServiceReseau); }

std::string CleRegistreRacine() {
  // Products other than the console return here without touching the registry, so only the console
  // can meet a registry error in this function.
  if (GetProduitType() != pConsole) return std::string(kRacine);
  // The console runs as a service: it uses the network-service account's settings when they exist,
  // otherwise the default user's.
  const std::string_view prefixe = IsCleServiceReseau() ? kCleServiceReseau : kCleUtilisateurParDefaut;
  return std::string(prefixe) + std::string(kRacine);
}

std::string CleRegistreConnexion() { return SousCle("\\Connexion"); }
std::string CleRegistreMiseAJour() { return SousCle("\\MiseaJour"); }
std::string CleRegistreInstallation() { return SousCle("\\Installation"); }
std::string CleRegistreMasqueAffichage() { return SousCle("\\MasqueAffichage"); }
std::string CleRegistreParametre() { return SousCle("\\Parametre"); }
std::string CleRegistrePreferenceBuilder() { return SousCle("\\PreferenceBuilder"); }
std::string CleRegistrePreferenceData() { return SousCle("\\PreferenceData"); }
std::string CleRegistreReportFormatDefaut() { return SousCle("\\ReportFormatDefaut"); }
std::string CleRegistreReportPropDefaut() { return SousCle("\\ReportPropDefaut"); }
// Does not go through SousCle, so the product type has no effect on it.
std::string CleRegistreOffice() { return "Software\\Microsoft\\Office"; }

std::string NomValeurCheminSysteme() { return "zrCheminKernfold"; }
std::string NomValeurCheminSystemeList() { return "CheminKernfoldList"; }
std::string NomValeurDiffuser() { return "Diffuser"; }
std::string NomValeurETL() { return "ETL"; }
std::string NomValeurHost() { return "Host"; }
std::string NomValeurHostList() { return "HostList"; }
std::string NomValeurAdresseIP() { return "AdresseIP"; }
std::string NomValeurTypeConnexion() { return "TypeConnexion"; }
std::string NomValeurCheminExe() { return "zrCheminExe"; }

// The three messenger types share one value name. Types without a port, such as pIntake or
// pServer, give an empty name, which callers must test before using it.
std::string NomValeurPort(TProduitType produit) {
  switch (produit) {
    case pData: return "PortData";
    case pBuilder: return "PortBuilder";
    case pViewer: return "PortViewer";
    case pMessenger:
    case pMessengerRun:
    case pMessengerRunWin: return "PortMessenger";
    case pConsole: return "PortConsole";
    case pPage: return "PortPage";
    default: return {};
  }
}

// Same grouping as NomValeurPort, except that pConsole has no login type and gives an empty name
// although it has a port.
std::string NomValeurTypeConnexionProduit(TProduitType produit) {
  switch (produit) {
    case pData: return "TypeConnexionData";
    case pBuilder: return "TypeConnexionBuilder";
    case pViewer: return "TypeConnexionViewer";
    case pMessenger:
    case pMessengerRun:
    case pMessengerRunWin: return "TypeConnexionMessenger";
    case pPage: return "TypeConnexionPage";
    default: return {};
  }
}

std::string NomMarque() { return "Vantelo"; }
std::string NomData() { return "Vantelo Data Essential"; }
std::string NomIntake() { return "Vantelo Intake Essential"; }
std::string NomIntakeWin() { return "Vantelo IntakeWin Essential"; }

std::string NomBuilder(TTableurType tableur) {
  // On the web spreadsheet the builder bears the page product's name, with no suffix.
  if (tableur == tWeb) return NomPage();
  return AvecSuffixeOffice("Vantelo Builder Essential", tableur);
}

std::string NomViewer(TTableurType tableur) { return AvecSuffixeOffice("Vantelo Viewer Essential", tableur); }
std::string NomMessenger(TTableurType tableur) { return AvecSuffixeOffice("Vantelo Messenger Essential", tableur); }
std::string NomMessengerRun(TTableurType tableur) {
  return AvecSuffixeOffice("Vantelo MessengerRun Essential", tableur);
}
std::string NomMessengerRunWin(TTableurType tableur) {
  return AvecSuffixeOffice("Vantelo MessengerRunWin Essential", tableur);
}
std::string NomServeur() { return "Vantelo Server Essential"; }
// Looked up at each call, so the name follows a change of language; a stored copy would not.
std::string NomConsole() { return Msg(strrs_ConsoleAdministration); }
std::string NomPage() { return "Vantelo Page Essential"; }
std::string NomCenter() { return "Vantelo Center Essential"; }

// tableur matters only for the builder, the viewer and the messenger types.
std::string NomProduit(TProduitType produit, TTableurType tableur) {
  switch (produit) {
    case pData: return NomData();
    case pIntake: return NomIntake();
    case pIntakeWin: return NomIntakeWin();
    case pBuilder: return NomBuilder(tableur);
    case pViewer: return NomViewer(tableur);
    case pMessenger: return NomMessenger(tableur);
    case pMessengerRun: return NomMessengerRun(tableur);
    case pMessengerRunWin: return NomMessengerRunWin(tableur);
    case pServer: return NomServeur();
    case pConsole: return NomConsole();
    case pPage: return NomPage();
    default: return {};
  }
}

std::string NomFichierComplement(TProduitType produit, bool isXlam) {
  // Only pViewer selects the viewer's file: (pViewer, true) gives "Viewer5.xlam", while (pData,
  // false) gives "Builder5.xla".
  return std::string(produit == pViewer ? "Viewer5" : "Builder5") + (isXlam ? ".xlam" : ".xla");
}

std::string NomModeleWord() { return "Vantelo.dotm"; }
std::string NomCourtBarreOutil() { return GetProduitType() == pViewer ? "Viewer" : "Builder"; }
std::string NomBarreCommande() { return NomCourtBarreOutil(); }
std::string PrefixeMacroComplement() { return {}; }
std::string PrefixeMacroClasseur() { return {}; }

TColor CouleurProduit(TColor defaut) {
  // There is no default label, so compilers that check switches over enumerations can point out a
  // new product type without a colour. pAucun and mPassword are black, not defaut.
  switch (GetProduitType()) {
    case pData:
    case pIntake:
    case pIntakeWin: return ColorFromRGB(224, 13, 108);
    case pBuilder:
    case pPage: return ColorFromRGB(0, 168, 171);
    case pViewer: return ColorFromRGB(6, 180, 138);
    case pMessenger:
    case pMessengerRun:
    case pMessengerRunWin: return ColorFromRGB(255, 144, 2);
    case pServer:
    case pConsole: return ColorFromRGB(168, 168, 168);
    case pSDK: return ColorFromRGB(82, 97, 111);
    case pAucun:
    case mPassword: return clBlack;
  }
  return defaut;
}

bool IsProduitData() {
  // Read once, so the three comparisons judge the same value even if another thread changes the
  // type meanwhile.
  const TProduitType produit = GetProduitType();
  return produit == pData || produit == pIntake || produit == pIntakeWin;
}

bool IsProduitMessenger() {
  const TProduitType produit = GetProduitType();
  return produit == pMessenger || produit == pMessengerRun || produit == pMessengerRunWin;
}

// Covers the builder, viewer, page and messenger types; the server, the console and the SDK are
// not report products.
bool IsProduitReport() {
  const TProduitType produit = GetProduitType();
  return produit == pBuilder || produit == pViewer || IsProduitMessenger() || produit == pPage;
}

std::string PremierArgumentHote() {
  // The same arguments every other test of the command line reads, so that a host (or a test)
  // that sets them is seen here too.
  const std::vector<std::string> arguments = ParametresProgramme();
  // front() on an empty vector is undefined, hence the test.
  return arguments.empty() ? std::string() : arguments.front();
}

bool IsViewerRestreint() {
  // Tested before the arguments are fetched, so other products do not read the command line here.
  if (GetProduitType() != pViewer) return false;
  return IsViewerRestreint(PremierArgumentHote());
}

bool IsViewerRestreint(std::string_view premierArgument) {
  // Repeated because callers may come here directly with their own argument.
  if (GetProduitType() != pViewer) return false;
  // "VIEWER" passes but "suppr" does not, as only the first comparison ignores case.
  return premierArgument.empty() || EqualsIgnoringAsciiCase(premierArgument, "Viewer") || premierArgument == "Suppr";
}

// This answer and the four below are constants: neither the product type nor the publisher
// influences them.
bool IsModeDestinataire() { return false; }
bool IsLoginTCPIPAutorise() { return true; }
bool IsLireLoginRegistre(bool /*isProjetSeul*/) { return true; }
bool IsConnexionFichierAutorisee() { return true; }
bool IsMemoriserMotDePasse() { return true; }

}  // namespace vantelo
