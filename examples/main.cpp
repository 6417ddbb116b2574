// A first program over the library: reads the user-interface language from the settings store,
// prints the version text and a translated message in each language.
#include <iostream>

#include "core/Constants.h"
#include "core/Messages.h"

int main() {
  using namespace vantelo;
  CreerModuleLangue();
  std::cout << "Vantelo " << TexteVersion() << '\n';
  for (int langue = kLangueFrancais; langue <= kNombreLangues; ++langue) {
    ActiverLangue(langue);
    std::cout << langue << ": " << Msg(strrs_FichierLectureSeule, "rapport.xlsx") << '\n';
  }
  return 0;
}
