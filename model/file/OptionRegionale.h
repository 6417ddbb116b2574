#pragma once
// The regional options of a file model: which settings turn the texts read from its file into
// numbers and dates (and results back into texts): the locale's, or the model's own decimal,
// thousand and date separators and short date format.

#include <string>

#include "core/FormatSettings.h"

namespace pugi {
class xml_node;
}

namespace vantelo {

class TzrOptionRegionale {
 public:
  // Both records start as the settings of the locale; the system options apply.
  TzrOptionRegionale();

  // The custom options (only the four stored members are ever edited).
  ::vantelo::FormatSettings FormatSettings;
  // The locale's options, taken once at creation.
  const ::vantelo::FormatSettings& FormatSettingsSystem() const { return FFormatSettingsSystem; }
  bool IsOptionSystem = true;

  // Reads the child "OptionRegionale" of a model's root element; nothing when it is absent.
  void Charger(const pugi::xml_node& aRacine);
  // Appends "OptionRegionale" with the custom options to a model's root element.
  void Sauver(pugi::xml_node& aRacine) const;

  // The locale of the calling thread (its POSIX name).
  static std::string ClassGetLCID();
  static std::string ClassSeparateurDecimaleParDefaut();
  static std::string ClassSeparateurMillierParDefaut();
  static std::string ClassSeparateurDateParDefaut();
  static std::string ClassFormatDateCourteParDefaut();
  // The locale's short date picture in the platform's picture syntax: the era letters "g" and
  // "G" dropped for Chinese, Japanese and Korean locales, unchanged otherwise.
  static std::string TraduireFormatDate(const std::string& aFormat, const std::string& aLocale);

 private:
  ::vantelo::FormatSettings FFormatSettingsSystem;
};

// Publishes the formula language's conversion settings for the calculated fields about to run:
// those of a file model's regional options (aOptions), or the locale's defaults for any other
// model (aOptions none).
void PreparerReglagesFormule(const TzrOptionRegionale* aOptions);

}  // namespace vantelo
