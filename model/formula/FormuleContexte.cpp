/*
 * Keeps one process-wide snapshot of the conversion settings behind a mutex and hands it to each
 * run's row counter. Publishing swaps in a new object instead of editing the old one, so a run
 * keeps reading the snapshot it holds until it asks for the current one. Text-to-boolean
 * conversion takes its settings and a run's registered words as arguments, so it touches no shared
 * state here.
 */
#include "model/formula/FormuleContexte.h"

#include "core/Constants.h"

#include <mutex>
#include <utility>

namespace vantelo {

namespace {

std::mutex& ReglagesMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const FormulaConversion>& ReglagesPublies() {
  static std::shared_ptr<const FormulaConversion> reglages;
  return reglages;
}

}  // namespace

void SetFormatSettingsFormule(bool aIsFormatSettingsFormule, const FormatSettings& aFormatSettingsFormule) {
  auto reglages = std::make_shared<FormulaConversion>();
  reglages->Processus = FormatMachine();
  reglages->Formule = std::make_shared<const FormatSettings>(aFormatSettingsFormule);
  reglages->IsFormatSettingsFormule = aIsFormatSettingsFormule;
  std::lock_guard lock(ReglagesMutex());
  ReglagesPublies() = std::move(reglages);
}

std::shared_ptr<const FormulaConversion> FormatSettingsFormuleCourants() {
  std::lock_guard lock(ReglagesMutex());
  auto& publies = ReglagesPublies();
  const auto machine = FormatMachine();
  // The machine's settings may have been replaced since the last publication (hosts, tests):
  // the process-wide half of the snapshot always follows them.
  if (!publies || publies->Processus != machine) {
    // A fresh object is built because runs may still hold the published one. The formula half and
    // its flag are carried over; with nothing published, both halves are the machine's settings.
    auto reglages = std::make_shared<FormulaConversion>();
    reglages->Processus = machine;
    reglages->Formule = publies ? publies->Formule : machine;
    reglages->IsFormatSettingsFormule = publies && publies->IsFormatSettingsFormule;
    publies = std::move(reglages);
  }
  return publies;
}

void TexteBooleenList::Ajouter(std::string_view aTexte, bool aValeur) {
  if (!Chercher(aTexte)) FMots.emplace_back(std::string(aTexte), aValeur);
}

std::optional<bool> TexteBooleenList::Chercher(std::string_view aTexte) const {
  for (const auto& [mot, valeur] : FMots)
    if (SameTextAscii(mot, aTexte)) return valeur;
  return std::nullopt;
}

TzrNoLigne::TzrNoLigne() : FReglages(FormatSettingsFormuleCourants()) {}

TzrNoLigne::TzrNoLigne(std::shared_ptr<const FormulaConversion> aReglages) : FReglages(std::move(aReglages)) {
  // Reglages() dereferences this pointer without a test, so a null argument is replaced here.
  if (!FReglages) FReglages = FormatSettingsFormuleCourants();
}

void TzrNoLigne::ReprendreReglages() { FReglages = FormatSettingsFormuleCourants(); }

std::optional<bool> TryStrToBool(std::string_view aTexte, const FormatSettings& aSettings,
                                 const TexteBooleenList* aMots) {
  if (SameTextAscii(aTexte, kTextTrue)) return true;
  if (SameTextAscii(aTexte, kTextFalse)) return false;
  // Numbers come before the registered words, so a word that parses as a number never reaches the
  // list.
  if (auto nombre = TryStrToFloat(aTexte, aSettings)) return *nombre != 0.0;
  if (aMots) return aMots->Chercher(aTexte);
  return std::nullopt;
}

}  // namespace vantelo
