/*
 * Keeps two sets of format settings for a file model and decides which one its formulas convert
 * text with. Both start as copies of the machine's settings; loading and saving touch the editable
 * one, stored as a child of the model's root, while the other stays as it was at construction.
 * PreparerReglagesFormule then publishes one of them, so it must run before the formulas do.
 */
#include "model/file/OptionRegionale.h"

#include <cstdlib>
#include <pugixml.hpp>

#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/formula/FormuleContexte.h"

namespace vantelo {

namespace {

constexpr const char* kElement = "OptionRegionale";

// The first character (code point) of a text.
std::string PremierCaractere(const std::string& aTexte) { return Utf8Left(aTexte, 1); }

void Ajouter(pugi::xml_node& aParent, const char* aNom, const std::string& aTexte) {
  aParent.append_child(aNom).text().set(aTexte.c_str());
}

// The first variable that is set and not empty wins, in the POSIX order of precedence: with LC_ALL
// empty and LANG=fr_FR.UTF-8, the result is fr_FR.UTF-8.
std::string Locale() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* valeur = std::getenv(variable);
    if (valeur && *valeur) return valeur;
  }
  return "C";
}

}  // namespace

TzrOptionRegionale::TzrOptionRegionale() : FormatSettings(*FormatMachine()), FFormatSettingsSystem(*FormatMachine()) {}

void TzrOptionRegionale::Charger(const pugi::xml_node& aRacine) {
  const pugi::xml_node options = aRacine.child(kElement);
  if (!options) return;
  const std::string systeme = options.child("IsOptionSystem").text().as_string();
  // Case is ignored and whole numbers are accepted: "0" gives false, "-1" gives true. An absent or
  // unreadable value falls back to the system options.
  if (SameTextAscii(systeme, "False")) IsOptionSystem = false;
  else if (SameTextAscii(systeme, "True")) IsOptionSystem = true;
  else if (auto nombre = TryStrToInt(systeme)) IsOptionSystem = *nombre != 0;
  else IsOptionSystem = true;
  // An absent or empty element keeps the machine's separator set by the constructor; a longer text
  // is cut, so ";;" gives ";".
  const auto separateur = [&](const char* aNom, std::string& aCible) {
    const std::string texte = options.child(aNom).text().as_string();
    if (!texte.empty()) aCible = PremierCaractere(texte);
  };
  separateur("SeparateurDecimale", FormatSettings.DecimalSeparator);
  separateur("SeparateurMillier", FormatSettings.ThousandSeparator);
  separateur("SeparateurDate", FormatSettings.DateSeparator);
  FormatSettings.ShortDateFormat = options.child("FormatDateCourte").text().as_string();
}

// Appends without looking for an existing element, and Charger reads the first one it finds, so
// aRacine must not hold one yet.
void TzrOptionRegionale::Sauver(pugi::xml_node& aRacine) const {
  pugi::xml_node options = aRacine.append_child(kElement);
  Ajouter(options, "IsOptionSystem", IsOptionSystem ? "True" : "False");
  // Cutting by code point keeps a separator of several bytes whole, such as a no-break space.
  Ajouter(options, "SeparateurDecimale", PremierCaractere(FormatSettings.DecimalSeparator));
  Ajouter(options, "SeparateurMillier", PremierCaractere(FormatSettings.ThousandSeparator));
  Ajouter(options, "SeparateurDate", PremierCaractere(FormatSettings.DateSeparator));
  Ajouter(options, "FormatDateCourte", FormatSettings.ShortDateFormat);
}

std::string TzrOptionRegionale::ClassGetLCID() { return Locale(); }

std::string TzrOptionRegionale::ClassSeparateurDecimaleParDefaut() {
  const std::string valeur = FormatMachine()->DecimalSeparator;
  return valeur.empty() ? "." : valeur;
}

std::string TzrOptionRegionale::ClassSeparateurMillierParDefaut() {
  const std::string valeur = FormatMachine()->ThousandSeparator;
  return valeur.empty() ? "," : valeur;
}

std::string TzrOptionRegionale::ClassSeparateurDateParDefaut() {
  const std::string valeur = FormatMachine()->DateSeparator;
  return valeur.empty() ? "/" : valeur;
}

std::string TzrOptionRegionale::ClassFormatDateCourteParDefaut() {
  const std::string valeur = FormatMachine()->ShortDateFormat;
  return TraduireFormatDate(valeur.empty() ? "m/d/yy" : valeur, ClassGetLCID());
}

// The first two letters give the language: "ja_JP.UTF-8" becomes "ja", so "gge/m/d" turns into
// "e/m/d". A shorter name such as "C" matches none and leaves the format alone.
std::string TzrOptionRegionale::TraduireFormatDate(const std::string& aFormat, const std::string& aLocale) {
  const std::string langue = LowerAscii(aLocale.substr(0, 2));
  if (langue != "zh" && langue != "ja" && langue != "ko") return aFormat;
  std::string resultat;
  for (char c : aFormat)
    if (c != 'g' && c != 'G') resultat += c;
  return resultat;
}

void PreparerReglagesFormule(const TzrOptionRegionale* aOptions) {
  if (!aOptions) {
    SetFormatSettingsFormule(false, *FormatMachine());
    return;
  }
  SetFormatSettingsFormule(!aOptions->IsOptionSystem,
                           aOptions->IsOptionSystem ? aOptions->FormatSettingsSystem() : aOptions->FormatSettings);
}

}  // namespace vantelo
