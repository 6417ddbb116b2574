// A first program over the library: starts as an SDK client would (publisher, product type, the
// user-interface language read from the settings store), then prints the version text, the
// product's name and a translated message in each language.
//
//   vantelo-example            the language stored under "Langue" (French when none)
//   vantelo-example --set-langue N   stores N (1 French, 2 English, 3 Spanish) for the current user
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/Langue.h"
#include "core/Messages.h"
#include "core/Registry.h"

int main(int argc, char** argv) {
  using namespace vantelo;
  try {
    if (argc == 3 && std::string(argv[1]) == "--set-langue") {
      Registry registre(HKEY_CURRENT_USER);
      registre.OpenKey(CleRegistreParametre(), true);
      registre.WriteInteger("Langue", std::atoi(argv[2]));
      return 0;
    }
    InitialiserEditeur();
    SetProduitType(pSDK);
    SetProduitType(pData);
    InitialiserLangue();

    std::cout << NomProduit(GetProduitType(), tExcel) << ' ' << TexteVersion() << '\n';
    std::cout << "Langue (" << CleRegistreParametre() << "\\Langue): " << IndexLangue() << '\n';
    std::cout << Msg(strrs_FichierLectureSeule, "rapport.xlsx") << '\n';
    const int active = LangueActive();
    for (int langue = kLangueFrancais; langue <= kNombreLangues; ++langue) {
      ActiverLangue(langue);
      std::cout << "  " << langue << ": " << Msg(strrs_ConsoleAdministration) << '\n';
    }
    ActiverLangue(active);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
