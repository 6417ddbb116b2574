#include "core/Langue.h"

#include <charconv>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/Editeur.h"
#include "core/Messages.h"
#include "core/ProjetRegistre.h"
#include "core/StringList.h"

namespace vantelo {
namespace {

constexpr const char* kValeurLangue = "Langue";

// A whole number in decimal, as a user would type it in the settings; nothing else.
std::optional<int> TexteEnEntier(std::string_view texte) {
  while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) texte.remove_prefix(1);
  if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
  int valeur = 0;
  auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (texte.empty() || ec != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
  return valeur;
}

int LireIndexLangue() {
  try {
    std::unique_ptr<Registry> registre = ClassOuvrirRegistreParametre(true, false, HKEY_CURRENT_USER);
    if (!registre && GetProduitType() == pConsole)
      registre = ClassOuvrirRegistreParametre(false, false, HKEY_CURRENT_USER);
    if (!registre) return IndexLangueDuLocale();
    switch (registre->GetDataType(kValeurLangue)) {
      case RegistryDataType::Integer: return registre->ReadInteger(kValeurLangue);
      case RegistryDataType::None: return IndexLangueDuLocale();
      default: return TexteEnEntier(registre->ReadString(kValeurLangue)).value_or(kLangueFrancais);
    }
  } catch (const std::exception&) {
    // A settings store that cannot be read must never stop an application object from starting.
    return kLangueFrancais;
  }
}

}  // namespace

int IndexLangueDuLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* valeur = std::getenv(variable);
    if (valeur == nullptr || *valeur == '\0') continue;
    // language[_territory][.codeset][@modifier]
    const std::string_view locale(valeur);
    const std::string_view langue = locale.substr(0, locale.find_first_of("_.@"));
    if (SameTextAscii(langue, "fr")) return kLangueFrancais;
    if (SameTextAscii(langue, "en")) return kLangueAnglais;
    if (SameTextAscii(langue, "es")) return kLangueEspagnol;
    // The portable locale (C, C.UTF-8, POSIX), the default of servers and containers: English,
    // the language the system itself speaks there.
    if (langue == "C" || langue == "POSIX") return kLangueAnglais;
    return kLangueFrancais;
  }
  return kLangueFrancais;
}

void InitialiserLangue() {
  const int index = LireIndexLangue();
  SetIndexLangue(index);
  CreerModuleLangue();
  ActiverLangue(index);
}

}  // namespace vantelo
