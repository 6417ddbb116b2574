#include "connectivity/drivers/ChaineConnexionADO.h"

#include <filesystem>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"

namespace vantelo {
namespace {

// Also the default when no provider is named; its MSDASQL prefix is what makes FamilleFournisseur
// choose the ODBC family.
constexpr std::string_view kFournisseurODBC = "MSDASQL.1";

std::string Trim(std::string_view texte) {
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && (texte[debut] == ' ' || texte[debut] == '\t')) ++debut;
  while (fin > debut && (texte[fin - 1] == ' ' || texte[fin - 1] == '\t')) --fin;
  return std::string(texte.substr(debut, fin - debut));
}

bool CommencePar(std::string_view texte, std::string_view prefixe) {
  return texte.size() >= prefixe.size() && SameTextAscii(texte.substr(0, prefixe.size()), prefixe);
}

bool Contient(std::string_view texte, std::string_view mot) {
  return LowerAscii(texte).find(LowerAscii(mot)) != std::string::npos;
}

// The value of the first item named aNom, or nullptr.
const std::string* Valeur(const std::vector<TElementConnexion>& aElements, std::string_view aNom) {
  // The pointer given back points into aElements, so it holds only while that vector is neither
  // changed nor destroyed.
  for (const auto& element : aElements)
    if (SameTextAscii(element.Nom, aNom)) return &element.Valeur;
  return nullptr;
}

[[noreturn]] void ChaineInvalide(std::string_view aChaine, const char* aRaison) {
  throw ExceptionDetail(std::string("Chaîne de connexion invalide : ") + aRaison, std::string(aChaine));
}

}  // namespace

std::string MarqueurFournisseurCRM() {
  Registry registre(HKEY_CURRENT_USER);
  if (registre.OpenKeyReadOnly(CleRegistreParametre()) && registre.ValueExists("MarqueurFournisseurCRM")) {
    std::string marqueur = registre.ReadString("MarqueurFournisseurCRM");
    // An empty setting is treated like an absent one, because an empty marker would be found in
    // every provider name.
    if (!marqueur.empty()) return marqueur;
  }
  return "CRM";
}

bool IsFournisseurCRM(std::string_view aFournisseur) {
  return !aFournisseur.empty() && Contient(aFournisseur, MarqueurFournisseurCRM());
}

std::vector<TElementConnexion> ElementsConnexionADO(const StringList& aParametre, std::string_view aCouche,
                                                    std::string_view aFournisseurCourant) {
  const bool isODBC = aCouche == "ODBC(ADO)";
  const std::string chaine = aParametre.Values("ConnectionString");
  // A string that is not blank replaces all the separate parameters: User_Name, Password, Database
  // and the others are then not read.
  if (!Trim(chaine).empty()) {
    std::vector<TElementConnexion> elements = DecouperChaineConnexion(chaine);
    // A user-written string of the ODBC layer may omit the bridge provider.
    if (isODBC && Valeur(elements, "Provider") == nullptr)
      elements.insert(elements.begin(), {"Provider", std::string(kFournisseurODBC)});
    return elements;
  }

  std::vector<TElementConnexion> elements;
  if (isODBC) elements.push_back({"Provider", std::string(kFournisseurODBC)});
  else if (!aParametre.Values("Provider").empty()) elements.push_back({"Provider", aParametre.Values("Provider")});
  for (const char* nom : {"Server", "Location", "Initial Catalog"})
    if (!aParametre.Values(nom).empty()) elements.push_back({nom, aParametre.Values(nom)});
  // The provider tested is the one passed in by the caller, not the Provider parameter added
  // above.
  if (isODBC || IsFournisseurCRM(aFournisseurCourant)) elements.push_back({"Persist Security Info", "True"});
  if (!aParametre.Values("Database").empty()) elements.push_back({"Data Source", aParametre.Values("Database")});
  elements.push_back({"User ID", aParametre.Values("User_Name")});
  elements.push_back({"Password", aParametre.Values("Password")});
  return elements;
}

std::vector<TElementConnexion> DecouperChaineConnexion(std::string_view aChaine) {
  std::vector<TElementConnexion> elements;
  std::size_t i = 0;
  const std::size_t n = aChaine.size();
  while (i < n) {
    const std::size_t egal = aChaine.find('=', i);
    const std::size_t pointVirgule = aChaine.find(';', i);
    // An item has no value when a ";" comes before the next "=" or when no "=" is left. In "A=1;
    // ;B=2" the middle item is blank and skipped, while "A=1;x;B=2" throws.
    if (egal == std::string_view::npos || (pointVirgule != std::string_view::npos && pointVirgule < egal)) {
      // An item without "=": blanks or an empty item between separators are allowed, text is not.
      const std::size_t fin = pointVirgule == std::string_view::npos ? n : pointVirgule;
      if (!Trim(aChaine.substr(i, fin - i)).empty()) ChaineInvalide(aChaine, "élément sans valeur");
      i = fin + 1;
      continue;
    }
    TElementConnexion element{Trim(aChaine.substr(i, egal - i)), {}};
    i = egal + 1;
    while (i < n && (aChaine[i] == ' ' || aChaine[i] == '\t')) ++i;
    // A delimiter counts only as the first character of the value after blanks. A brace closes
    // with the opposite brace, a quote with the same quote.
    if (i < n && (aChaine[i] == '{' || aChaine[i] == '"' || aChaine[i] == '\'')) {
      const char ouvrant = aChaine[i];
      const char fermant = ouvrant == '{' ? '}' : ouvrant;
      ++i;
      bool ferme = false;
      while (i < n) {
        if (aChaine[i] == fermant) {
          // A doubled closing character is part of the value and a single one ends it, so {a}}b}
          // gives a}b. Separators and blanks met before the end are kept as they are.
          if (i + 1 < n && aChaine[i + 1] == fermant) {
            element.Valeur += fermant;
            i += 2;
            continue;
          }
          ++i;
          ferme = true;
          break;
        }
        element.Valeur += aChaine[i++];
      }
      if (!ferme) ChaineInvalide(aChaine, "délimiteur non fermé");
      while (i < n && (aChaine[i] == ' ' || aChaine[i] == '\t')) ++i;
      // After the closing character only blanks may come before the ";" or the end, so {a}b throws
      // instead of losing the b.
      if (i < n && aChaine[i] != ';') ChaineInvalide(aChaine, "texte après une valeur délimitée");
    } else {
      // An undelimited value runs to the next ";" and may itself hold "=": "a=b=c" gives the name
      // a and the value b=c.
      const std::size_t fin = aChaine.find(';', i);
      element.Valeur = Trim(aChaine.substr(i, (fin == std::string_view::npos ? n : fin) - i));
      i = fin == std::string_view::npos ? n : fin;
    }
    // When the value ended the text, this takes i to n + 1, which the loop test also treats as the
    // end.
    ++i;  // the ";"
    // Checked once the value has been read, so "=x" is refused here.
    if (element.Nom.empty()) ChaineInvalide(aChaine, "élément sans nom");
    elements.push_back(std::move(element));
  }
  return elements;
}

std::string EchapperValeurODBC(std::string_view aValeur) {
  // An empty value counts as plain and is written as nothing. As an example of the other case,
  // p;w}d becomes {p;w}}d}, which DecouperChaineConnexion reads back as p;w}d.
  const bool plain = aValeur.find_first_of(";{}=\"'") == std::string_view::npos &&
                     (aValeur.empty() || (aValeur.front() != ' ' && aValeur.back() != ' '));
  if (plain) return std::string(aValeur);
  std::string resultat = "{";
  for (char c : aValeur) {
    resultat += c;
    if (c == '}') resultat += '}';
  }
  resultat += '}';
  return resultat;
}

std::string JoindreChaineODBC(const std::vector<TElementConnexion>& aElements) {
  std::string resultat;
  for (const auto& element : aElements) {
    // Names come from our own tables or from the user's own string, already split at "=" and ";".
    if (element.Nom.find_first_of(";={}") != std::string::npos)
      throw ExceptionDetail("Chaîne de connexion invalide : nom d'attribut interdit", element.Nom);
    if (!resultat.empty()) resultat += ';';
    resultat += element.Nom + "=" + EchapperValeurODBC(element.Valeur);
  }
  return resultat;
}

TFamilleFournisseur FamilleFournisseur(std::string_view aFournisseur) {
  // Only the start of the name is compared, so version suffixes need no entry of their own. An
  // empty name matches no prefix and gives Aucune.
  if (CommencePar(aFournisseur, "MSDASQL")) return TFamilleFournisseur::ODBC;
  if (CommencePar(aFournisseur, "SQLOLEDB") || CommencePar(aFournisseur, "SQLNCLI") ||
      CommencePar(aFournisseur, "MSOLEDBSQL"))
    return TFamilleFournisseur::SQLServer;
  if (CommencePar(aFournisseur, "Microsoft.Jet.OLEDB") || CommencePar(aFournisseur, "Microsoft.ACE.OLEDB"))
    return TFamilleFournisseur::Access;
  return TFamilleFournisseur::Aucune;
}

std::string PiloteODBCDeFamille(TFamilleFournisseur aFamille) {
  const char* bibliotheque = nullptr;
  const char* nom = nullptr;
  switch (aFamille) {
    case TFamilleFournisseur::SQLServer:
      bibliotheque = "/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so";
      nom = "FreeTDS";
      break;
    case TFamilleFournisseur::Access:
      bibliotheque = "/usr/lib/x86_64-linux-gnu/odbc/libmdbodbc.so";
      nom = "MDBTools";
      break;
    // The ODBC family ends here too: its DSN or DRIVER comes from the connection's own items. Past
    // the switch, both pointers are set.
    default: return {};
  }
  std::error_code erreur;
  // The error_code overload does not throw on a file system error; the path then counts as absent
  // and the registered driver name is used.
  return std::filesystem::exists(bibliotheque, erreur) ? bibliotheque : nom;
}

TLiaisonODBC TraduireConnexionADO(const std::vector<TElementConnexion>& aElements) {
  TLiaisonODBC liaison;
  const std::string* fournisseur = Valeur(aElements, "Provider");
  // Only a missing Provider item gets the default. One that is present but empty stays empty,
  // belongs to no family and ends in the exception below.
  liaison.Fournisseur = fournisseur ? *fournisseur : std::string(kFournisseurODBC);
  const TFamilleFournisseur famille = FamilleFournisseur(liaison.Fournisseur);
  if (famille == TFamilleFournisseur::Aucune)
    throw ExceptionDetail(Msg(strrs_FournisseurOleDBSansPilote, liaison.Fournisseur), liaison.Fournisseur);

  std::vector<TElementConnexion> odbc;
  if (famille != TFamilleFournisseur::ODBC) {
    liaison.PiloteODBC = PiloteODBCDeFamille(famille);
    // The chosen driver is written first, before any item is translated.
    odbc.push_back({"DRIVER", liaison.PiloteODBC});
  }
  liaison.IsLectureSeuleForcee = famille == TFamilleFournisseur::Access;

  for (const auto& element : aElements) {
    const std::string& nom = element.Nom;
    if (SameTextAscii(nom, "Provider") || SameTextAscii(nom, "Persist Security Info")) continue;
    if (SameTextAscii(nom, "DRIVER") && !liaison.PiloteODBC.empty()) continue;
    if (SameTextAscii(nom, "User ID") || SameTextAscii(nom, "UID")) {
      // Access leaves out an empty user name, and likewise an empty password below; the other
      // families write the attribute even without a value.
      if (!element.Valeur.empty() || famille != TFamilleFournisseur::Access) odbc.push_back({"UID", element.Valeur});
    } else if (SameTextAscii(nom, "Password") || SameTextAscii(nom, "PWD")) {
      if (!element.Valeur.empty() || famille != TFamilleFournisseur::Access) odbc.push_back({"PWD", element.Valeur});
    } else if (SameTextAscii(nom, "Initial Catalog")) {
      odbc.push_back({"DATABASE", element.Valeur});
    } else if (SameTextAscii(nom, "Data Source")) {
      // The same item names a different thing in each family: a configured DSN, a database file or
      // a server.
      switch (famille) {
        case TFamilleFournisseur::ODBC: odbc.push_back({"DSN", element.Valeur}); break;
        case TFamilleFournisseur::Access: odbc.push_back({"DBQ", element.Valeur}); break;
        default: {
          // "host,port" names the port; "host\instance" is understood by the TDS driver itself.
          const std::size_t virgule = element.Valeur.find(',');
          // Without a comma, substr takes the whole text and no PORT is written; "srv,1444" gives
          // SERVER=srv and PORT=1444.
          odbc.push_back({"SERVER", Trim(element.Valeur.substr(0, virgule))});
          if (virgule != std::string::npos) odbc.push_back({"PORT", Trim(element.Valeur.substr(virgule + 1))});
          break;
        }
      }
    } else if (SameTextAscii(nom, "Server")) {
      odbc.push_back({"SERVER", element.Valeur});
    } else if (SameTextAscii(nom, "Location")) {
      // An OLE DB location has no ODBC attribute: the server or DSN names the place.
    } else {
      // ODBC attributes written by the user in the ConnectionString parameter (DSN, DRIVER, ...).
      odbc.push_back(element);
    }
  }
  // For SQLOLEDB with Initial Catalog base, Data Source "srv,1444", User ID u and Password "a;b",
  // in that order, the text after the DRIVER attribute is
  // DATABASE=base;SERVER=srv;PORT=1444;UID=u;PWD={a;b}.
  liaison.ChaineODBC = JoindreChaineODBC(odbc);
  return liaison;
}

}  // namespace vantelo
