/*
 * Finds the data folder, builds the built-in Firebird files there and points a connection at them.
 * InitialiserDW and InitialiserDemonstration share one path: compose the file name from the
 * folder, have CreerBaseIntegree make the file if it is absent, then let InitialiserBaseIntegree
 * fill in the driver parameters and SQL dialect. The file must come first, because the final step
 * rebuilds the connection's driver objects for that path. Creation and connection both use the
 * same administrator password and SQL dialect 1, so a change to either has to be made on both
 * sides.
 */
#include "connectivity/Entrepot.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/ParametresDefaut.h"
#include "connectivity/backends/Backend.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/Systeme.h"

namespace vantelo {

namespace fs = std::filesystem;
using backends::Value;

// Each source is consulted only while the folder is still empty. With the environment variable
// set, the registry is not opened at all, so an unreadable hive matters only without it. An empty
// registry value falls through to the default like a missing one.
std::string RepertoireDonnees() {
  std::string dossier;
  if (const char* env = std::getenv("VANTELO_DATA_DIR"); env && *env) dossier = env;
  if (dossier.empty()) {
    // A hive that cannot be read (or a value of another type) is an error: falling back to the
    // default folder would silently give the user other databases than the ones set.
    Registry registre(HKEY_CURRENT_USER);
    if (registre.OpenKeyReadOnly(CleRegistreParametre()) && registre.ValueExists("RepertoireDonnees"))
      dossier = registre.ReadString("RepertoireDonnees");
  }
  if (dossier.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG_DATA_HOME counts only as an absolute path; an unset, empty or relative value gives way
    // to the home folder.
    dossier = (xdg && *xdg == '/') ? std::string(xdg) + "/vantelo" : RepertoireMaison() + "/.local/share/vantelo";
  }
  std::error_code ec;
  // The error code is not looked at: a folder that cannot be made shows up only when a file is
  // created in it.
  fs::create_directories(dossier, ec);
  // Callers append a bare file name, so the separator must be there. back() needs a non-empty
  // text, which the default above guarantees.
  if (dossier.back() != '/') dossier += '/';
  return dossier;
}

namespace {

// ---- The demonstration data set ----

const char* const kRegions[] = {"North", "South", "East", "West", "Central"};

// region is a REGION_ID, counted from 1: it is the index in kRegions plus one, so 1 is "North" and
// 5 is "Central".
struct Client {
  const char* nom;
  const char* ville;
  int region;
};
// The position gives the CUSTOMER_ID, from 1 to 20; inserting a row in the middle renumbers those
// after it.
const Client kClients[] = {
    {"Atelier Moreau", "Lille", 1},       {"Boulangerie Petit", "Amiens", 1}, {"Cafe du Port", "Marseille", 2},
    {"Delta Optique", "Nice", 2},         {"Epicerie Fine", "Toulouse", 2},   {"Ferronnerie Blanc", "Strasbourg", 3},
    {"Garage Central", "Metz", 3},        {"Hotel Bellevue", "Dijon", 3},     {"Imprimerie Roy", "Brest", 4},
    {"Jardins d'Ouest", "Nantes", 4},     {"Kiosque Marin", "Rennes", 4},     {"Librairie Martin", "Bordeaux", 4},
    {"Menuiserie Leroy", "Orleans", 5},   {"Nova Sport", "Tours", 5},         {"Optima Bureau", "Bourges", 5},
    {"Pharmacie Simon", "Lyon", 3},       {"Quincaillerie Roux", "Lens", 1},  {"Restaurant Le Lac", "Annecy", 3},
    {"Studio Lumiere", "Montpellier", 2}, {"Tissus Durand", "Limoges", 5},
};

struct Produit {
  const char* nom;
  const char* categorie;
  double prix;
};
// The position gives the PRODUCT_ID, from 1 to 12, and order lines take their price from here.
const Produit kProduits[] = {
    {"Desk lamp", "Furniture", 39.9},
    {"Office chair", "Furniture", 189.0},
    {"Bookcase", "Furniture", 129.5},
    {"Notebook A5", "Stationery", 3.2},
    {"Ballpoint pens (10)", "Stationery", 5.9},
    {"Printer paper (500)", "Stationery", 6.5},
    {"Laptop 14\"", "Computing", 849.0},
    {"Wireless mouse", "Computing", 24.9},
    {"USB-C hub", "Computing", 45.0},
    {"Coffee beans 1 kg", "Food", 18.4},
    {"Green tea (50)", "Food", 7.8},
    {"Mineral water (6)", "Food", 3.6},
};

// A small linear congruential generator: the same rows on every machine.
class Hasard {
 public:
  // Returns a value from 0 to aBorne - 1, which must be positive since it is the divisor. The
  // state wraps modulo 2^64, and the shift keeps its upper 31 bits because the low bits of such a
  // generator repeat with short periods.
  int Suivant(int aBorne) {
    FEtat = FEtat * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((FEtat >> 33) % static_cast<std::uint64_t>(aBorne));
  }

 private:
  // The fixed seed makes the rows repeatable; another value changes every generated order in newly
  // created files.
  std::uint64_t FEtat = 20240101;
};

// Needs the ZRBOOLEAN domain to exist already, for ORDERS.SHIPPED. Tables are created and filled
// parents first, because the foreign keys refuse a reference to a missing row.
void RemplirDemonstration(backends::Session& aSession) {
  aSession.Execute("CREATE TABLE REGIONS (REGION_ID INTEGER NOT NULL PRIMARY KEY, REGION_NAME VARCHAR(40))");
  aSession.Execute(
      "CREATE TABLE CUSTOMERS (CUSTOMER_ID INTEGER NOT NULL PRIMARY KEY, CUSTOMER_NAME VARCHAR(60), "
      "CITY VARCHAR(40), REGION_ID INTEGER REFERENCES REGIONS (REGION_ID))");
  aSession.Execute(
      "CREATE TABLE PRODUCTS (PRODUCT_ID INTEGER NOT NULL PRIMARY KEY, PRODUCT_NAME VARCHAR(60), "
      "CATEGORY VARCHAR(40), UNIT_PRICE DOUBLE PRECISION)");
  aSession.Execute(
      "CREATE TABLE ORDERS (ORDER_ID INTEGER NOT NULL PRIMARY KEY, CUSTOMER_ID INTEGER REFERENCES CUSTOMERS "
      "(CUSTOMER_ID), ORDER_DATE DATE, SHIPPED ZRBOOLEAN)");
  aSession.Execute(
      "CREATE TABLE ORDER_LINES (ORDER_ID INTEGER NOT NULL REFERENCES ORDERS (ORDER_ID), LINE_NO INTEGER NOT NULL, "
      "PRODUCT_ID INTEGER REFERENCES PRODUCTS (PRODUCT_ID), QUANTITY INTEGER, UNIT_PRICE DOUBLE PRECISION, "
      "PRIMARY KEY (ORDER_ID, LINE_NO))");

  aSession.StartTransaction();
  auto region = aSession.Prepare("INSERT INTO REGIONS VALUES (?, ?)");
  for (int i = 0; i < 5; ++i) region->Execute(std::vector<Value>{i + 1, kRegions[i]});
  auto client = aSession.Prepare("INSERT INTO CUSTOMERS VALUES (?, ?, ?, ?)");
  int id = 0;
  for (const Client& c : kClients) client->Execute(std::vector<Value>{++id, c.nom, c.ville, c.region});
  auto produit = aSession.Prepare("INSERT INTO PRODUCTS VALUES (?, ?, ?, ?)");
  id = 0;
  for (const Produit& p : kProduits) produit->Execute(std::vector<Value>{++id, p.nom, p.categorie, p.prix});

  // Ten orders a month over 2023 and 2024, one to four lines each.
  auto commande = aSession.Prepare("INSERT INTO ORDERS VALUES (?, ?, ?, ?)");
  auto ligne = aSession.Prepare("INSERT INTO ORDER_LINES VALUES (?, ?, ?, ?, ?)");
  Hasard hasard;
  int numero = 0;
  const int nombreClients = static_cast<int>(std::size(kClients));
  const int nombreProduits = static_cast<int>(std::size(kProduits));
  for (int annee = 2023; annee <= 2024; ++annee) {
    for (int mois = 1; mois <= 12; ++mois) {
      for (int k = 0; k < 10; ++k) {
        ++numero;
        // Days run from 1 to 28, so the date is valid in every month, February included. The draws
        // come in a fixed order (day, customer, line count, then product and quantity per line);
        // adding or moving one changes all later rows.
        const double jour = backends::EncodeDateTime(annee, mois, 1 + hasard.Suivant(28));
        // Everything is shipped except the last five orders of December 2024, numbers 236 to 240
        // of the 240.
        const bool expediee = !(annee == 2024 && mois == 12 && k >= 5);
        commande->Execute(
            std::vector<Value>{numero, 1 + hasard.Suivant(nombreClients), backends::DateTime{jour}, expediee});
        const int lignes = 1 + hasard.Suivant(4);
        for (int l = 1; l <= lignes; ++l) {
          const int p = hasard.Suivant(nombreProduits);
          ligne->Execute(std::vector<Value>{numero, l, p + 1, 1 + hasard.Suivant(12), kProduits[p].prix});
        }
      }
    }
  }
  aSession.Commit();
}

}  // namespace

bool CreerBaseIntegree(const std::string& aChemin, bool aIsDemonstration) {
  std::error_code ec;
  // An existing file is accepted by its presence alone; its content is not checked.
  if (fs::exists(aChemin, ec)) return false;
  // Built beside its final place under a temporary name, so a failure never leaves half a base.
  const std::string temporaire = aChemin + ".creation-" + std::to_string(getpid());
  // Clears what an earlier process with the same number may have left behind.
  fs::remove(temporaire, ec);
  backends::ConnectionSpec spec;
  spec.engine = backends::Engine::Firebird;
  spec.database = temporaire;
  spec.user = "SYSDBA";
  spec.password = MotDePasseMoteurParDefaut();
  spec.sql_dialect = 1;
  try {
    auto session = backends::CreateFirebirdDatabase(spec);
    session->Execute("CREATE DOMAIN ZRBOOLEAN AS SMALLINT CHECK (VALUE IS NULL OR VALUE IN (0, 1))");
    if (aIsDemonstration) RemplirDemonstration(*session);
  } catch (...) {
    // The session is local to the try block, so it is already destroyed when the file is removed
    // here, and likewise before the rename below.
    fs::remove(temporaire, ec);
    throw;
  }
  fs::rename(temporaire, aChemin, ec);
  if (ec) {
    // Called without ec on purpose of keeping it: ec still holds the rename's error, which the
    // exception below reports.
    fs::remove(temporaire);
    // Another process may have made it in the meantime.
    if (fs::exists(aChemin)) return false;
    throw ExceptionDetail(Msg(strrs_ProblemeLectureFichier, aChemin), ec.message());
  }
  return true;
}

namespace {

// A demonstration name becomes a file name in the data folder: it must stay one.
void VerifierNomDemonstration(const std::string& aNom) {
  // Separators or ".." could lead out of the folder, and a NUL would cut the path short in system
  // calls. "ventes/2024" is refused, "ventes" becomes "ventes.zrd".
  if (aNom.empty() || aNom == "." || aNom == ".." || aNom.find('/') != std::string::npos ||
      aNom.find('\\') != std::string::npos || aNom.find('\0') != std::string::npos)
    throw ExceptionDetail(Msg(strrs_ProblemeLectureFichier, aNom), "nom de base de démonstration invalide");
}

}  // namespace

void TzrConnexion::InitialiserDW() {
  const std::string chemin = RepertoireDonnees() + kNomDatawarehouse + kExtensionBaseIntegree;
  // The result is ignored, since a file that was already there serves as well. A failure throws
  // before the connection has been changed.
  CreerBaseIntegree(chemin, false);
  InitialiserBaseIntegree(kNomDatawarehouse, chemin, false);
}

void TzrConnexion::InitialiserDemonstration(const std::string& aNomDemonstration) {
  VerifierNomDemonstration(aNomDemonstration);
  const std::string chemin = RepertoireDonnees() + aNomDemonstration + kExtensionBaseIntegree;
  CreerBaseIntegree(chemin, true);
  InitialiserBaseIntegree(aNomDemonstration, chemin, true);
}

void TzrConnexion::InitialiserBaseIntegree(const std::string& aNom, const std::string& aChemin,
                                           bool aIsGarderFinRequete) {
  TzrComponent::SetNom(aNom);
  SetCoucheDBExpress("Firebird");
  SetPilote("");
  FParametre.Clear();
  // The host:path form makes the client go through the Firebird server of this machine, which
  // opens the file itself.
  FParametre.SetValue("Database", NomOrdinateur() + ":" + aChemin);
  FParametre.SetValue("User_Name", "sysdba");
  // The one place the built-in databases' administrator password is read.
  SetPassword(MotDePasseMoteurParDefaut());
  FParametre.SetValue("GetDriverFunc", "getSQLDriverINTERBASE");
  FParametre.SetValue("LibraryName", "dbxfb.dll");
  FParametre.SetValue("VendorLib", "fbclient.DLL");
  FParametre.SetValue("BlobSize", "-1");
  FParametre.SetValue("CommitRetain", "False");
  FParametre.Add("ErrorResourceFile=");
  FParametre.SetValue("LocaleCode", "0000");
  FParametre.SetValue("RoleName", "RoleName");
  FParametre.Add("ServerCharSet=");
  FParametre.SetValue("SQLDialect", "1");
  FParametre.SetValue("Interbase TransIsolation", "ReadCommited");
  FParametre.SetValue("WaitOnLocks", "True");

  // Dialect 1 reads double-quoted text as a string, which dialect 3 would take for an identifier.
  FSyntaxeSQL.DelimTexteG = FSyntaxeSQL.DelimTexteD = "\"";
  FSyntaxeSQL.DelimDateG = FSyntaxeSQL.DelimDateD = "\"";
  FSyntaxeSQL.SeparateurDate = "/";
  // With the "/" separator, 5 March 2024 is written "03/05/2024".
  FSyntaxeSQL.FormatDate = "MDY";
  FSyntaxeSQL.DelimNumG = FSyntaxeSQL.DelimNumD = "";
  FSyntaxeSQL.DelimBoolG = FSyntaxeSQL.DelimBoolD = "";
  FSyntaxeSQL.DelimTableG = FSyntaxeSQL.DelimTableD = "";
  FSyntaxeSQL.DelimChampG = FSyntaxeSQL.DelimChampD = "";
  FSyntaxeSQL.JointureG = "LEFT OUTER JOIN";
  FSyntaxeSQL.JointureD = "RIGHT OUTER JOIN";
  FSyntaxeSQL.JointureTotale = "FULL OUTER JOIN";
  FSyntaxeSQL.ParametreDropTable.clear();
  FSyntaxeSQL.ParametreCreateTable.clear();
  FSyntaxeSQL.SeparateurBiblioAS400 = "/";
  // The demonstration connection keeps the end-of-query text it already has; the warehouse starts
  // without one.
  if (!aIsGarderFinRequete) FSyntaxeSQL.ParametreFinRequete.clear();

  ReInitialiserConnection(false, true);
  // Saved with its project. A connection set up on its own has nowhere to be saved, nor has one of
  // a project reached through the project server: its system folder is no folder at all, and the
  // document would land under the file system's root.
  if (IsProduitData() && Projet()) {
    const std::string dossier = Projet()->CheminKernfold();
    if (!dossier.empty() && dossier != "/") Sauver();
  }
}

}  // namespace vantelo
