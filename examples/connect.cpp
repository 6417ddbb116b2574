// Reaching one's own database: a connection made from the command line, the list of its tables,
// then a small model over one table (its first columns, the first rows).
//
//   vantelo-connect --layer SQLite --database FILE [--table TABLE]
//   vantelo-connect --layer PostgreSQL|MySQL|Firebird --host HOST [--port PORT] --database DATABASE
//                   --user USER [--table TABLE] [--rows N]
//
// The password is read from the environment variable VANTELO_PASSWORD, never from the command
// line: other users of the machine can read a process's arguments.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/Langue.h"
#include "core/StringList.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace {

constexpr const char* kVariableMotDePasse = "VANTELO_PASSWORD";
constexpr const char* kProgramme = "vantelo-connect";

int Usage() {
  std::cerr << "usage: " << kProgramme << " --layer SQLite --database FILE [--table TABLE] [--rows N]\n"
            << "       " << kProgramme
            << " --layer PostgreSQL|MySQL|Firebird --host HOST [--port PORT] --database DATABASE --user USER\n"
            << "                       [--table TABLE] [--rows N]\n"
            << "The password is read from the environment variable " << kVariableMotDePasse << ".\n";
  return 2;
}

std::string Minuscules(std::string_view texte) {
  std::string result(texte);
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

// An argument that carries or announces a password: an option named so, or a parameter text
// holding a Password entry.
bool IsMotDePasse(std::string_view argument) {
  const std::string texte = Minuscules(argument);
  return texte.starts_with("--pass") || texte.starts_with("-p") || texte.starts_with("--pwd") ||
         texte.find("password=") != std::string::npos || texte.find("pwd=") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantelo;
  std::map<std::string, std::string> options;
  for (int i = 1; i < argc; ++i) {
    if (IsMotDePasse(argv[i])) {
      std::cerr << kProgramme << ": a password is never taken from the command line (other users can read it in "
                << "the process list); set the environment variable " << kVariableMotDePasse << " instead\n";
      return 2;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!argument.starts_with("--") || i + 1 >= argc) return Usage();
    options[argument.substr(2)] = argv[++i];
  }
  for (const auto& [nom, valeur] : options)
    if (nom != "layer" && nom != "host" && nom != "port" && nom != "database" && nom != "user" && nom != "table" &&
        nom != "rows")
      return Usage();
  const std::string couche = options["layer"];
  const bool isSQLite = Minuscules(couche) == "sqlite";
  if (couche.empty() || options["database"].empty() || (!isSQLite && (options["host"].empty() || options["user"].empty())))
    return Usage();
  const char* motDePasse = std::getenv(kVariableMotDePasse);
  if (!isSQLite && (motDePasse == nullptr || *motDePasse == '\0')) {
    std::cerr << kProgramme << ": set the password in the environment variable " << kVariableMotDePasse << '\n';
    return 2;
  }
  const int lignesMax = options["rows"].empty() ? 10 : std::atoi(options["rows"].c_str());

  try {
    InitialiserEditeur();
    SetProduitType(pSDK);
    SetProduitType(pData);
    InitialiserLangue();

    // The connection: its access layer, the layer's default parameters, then ours.
    TzrConnexion connexion(nullptr, nullptr, "Conn", couche, "");
    connexion.InitialiserParametreParDefaut();
    StringList parametre = connexion.Parametre();
    if (isSQLite) {
      parametre.SetValue("Database", options["database"]);
    } else {
      // Firebird names a server in the database text ("host/port:path"); the others take
      // HostName and Port.
      const bool isFirebird = TzrConnexionTypes::ClassIsFirebirdNatif(couche);
      parametre.SetValue("HostName", options["host"] + (isFirebird && !options["port"].empty() ? "/" + options["port"] : ""));
      if (!isFirebird && !options["port"].empty()) parametre.SetValue("Port", options["port"]);
      parametre.SetValue("Database", options["database"]);
      parametre.SetValue("User_Name", options["user"]);
      parametre.SetValue("Password", motDePasse);
    }
    // The dialect follows the layer and the parameters by itself (SyntaxeSQLParDefaut).
    connexion.SetParametreCommaText(parametre.CommaText());
    connexion.ReInitialiserConnection(false, true);

    const StringList& tables = connexion.RafraichirNomTableList();
    std::cout << tables.Count() << " tables\n";
    for (const std::string& table : tables.Lignes()) std::cout << "  " << table << '\n';
    if (tables.Count() == 0) return 0;
    const std::string nomTable = options["table"].empty() ? tables[0] : options["table"];

    // A model over that table: its first five columns as the model's fields.
    std::vector<TChampStructure> colonnes;
    connexion.RemplirChampList(nomTable, colonnes);
    auto* modele = new TzrModele(&connexion, &connexion.zrModeleList(), "Apercu");
    connexion.zrModeleList().Add(modele);
    modele->SetIsChargement(false);
    auto* table = new TzrTable(modele, modele->zrTableList(), nomTable);
    table->SetAlias("T");
    modele->zrTableList()->Add(table);
    TzrChampBIList& champs = modele->zrChampBIList();
    for (std::size_t i = 0; i < colonnes.size() && i < 5; ++i) {
      auto* champ = new TzrChamp(table, &table->zrChampList(), colonnes[i].Nom, colonnes[i].TypeChamp,
                                 colonnes[i].Taille);
      table->zrChampList().Add(champ);
      champs.Add(new TzrChampBI(modele, &champs, champ, nullptr));
    }
    const std::string select = modele->SQL(true, true, nullptr, &champs);
    std::cout << "\nModel over " << nomTable << ":\n" << select << '\n';
    auto requete = connexion.zrConnectionSource()->CreerQuery();
    requete->SetSQL(select);
    TDataSet& lignes = requete->DataSet();
    TzrQuery::ClassPatienceOpenQuery(lignes, true, false, 0);
    for (int n = 0; n < lignesMax && !lignes.Eof(); ++n, lignes.Next()) {
      for (std::size_t i = 0; i < champs.Count(); ++i) std::cout << (i ? "\t" : "") << lignes.AsString(static_cast<int>(i));
      std::cout << '\n';
    }
    requete.reset();
    connexion.FermerConnexion();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << kProgramme << ": " << e.what() << '\n';
    return 1;
  }
}
