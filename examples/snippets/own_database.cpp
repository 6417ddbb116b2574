// The README's "Your own database" code, whole: the build compiles it so that the README shows a
// program that compiles as it stands (scripts/check-readme.py keeps the two identical).
// readme-snippet-begin
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/Langue.h"
#include "core/StringList.h"

int main() {
  using namespace vantelo;
  const char* motDePasse = std::getenv("VANTELO_PASSWORD");  // never on the command line
  if (motDePasse == nullptr || *motDePasse == '\0') return 2;
  try {
    InitialiserEditeur();  // once per program, before anything else
    SetProduitType(pSDK);
    SetProduitType(pData);
    InitialiserLangue();

    TzrConnexion connexion(nullptr, nullptr, "Sales", "PostgreSQL", "");
    connexion.InitialiserParametreParDefaut();  // the layer's default list
    StringList parametre = connexion.Parametre();
    parametre.SetValue("HostName", "127.0.0.1");
    parametre.SetValue("Port", "5432");
    parametre.SetValue("Database", "sales");
    parametre.SetValue("User_Name", "alice");
    parametre.SetValue("Password", motDePasse);
    connexion.SetParametreCommaText(parametre.CommaText());  // binds the driver objects
    connexion.ReInitialiserConnection(false, true);
    for (const std::string& table : connexion.RafraichirNomTableList().Lignes()) std::cout << table << '\n';
    connexion.FermerConnexion();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';  // what failed and the database's own words
    return 1;
  }
  return 0;
}
// readme-snippet-end
