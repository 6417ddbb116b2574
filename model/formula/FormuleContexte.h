#pragma once
// The context a formula runs in: the row counter of a run (which also carries the conversion
// settings that run reads, and the boolean words its fields met), the process-wide conversion
// settings of the formula language, and what the project lends formulas (correspondence tables).
//
// The formula language works on the model's own classes: the fields it names are `TzrChamp`
// (source columns) and `TzrChampBI` (calculated fields), their owner is a `TzrOwnerFormule` (a
// model or a report) and the model a `TzrModele`.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FormatSettings.h"
#include "core/StringList.h"

namespace vantelo {

// ---------------------------------------------------------------------------------------------
// Conversion settings of the formula language

// One immutable snapshot of the two process-wide conversion values (`IsFormatSettingsFormule`,
// `FormatSettingsFormule`) and of the process-wide format settings they stand beside.
struct FormulaConversion {
  std::shared_ptr<const FormatSettings> Processus;  // the process-wide (machine) settings
  std::shared_ptr<const FormatSettings> Formule;    // FormatSettingsFormule
  bool IsFormatSettingsFormule = false;

  // The settings the conversion functions use.
  const FormatSettings& Conversion() const { return IsFormatSettingsFormule ? *Formule : *Processus; }
};

// Publishes new conversion settings for the runs whose row counter is created afterwards. Safe
// from any thread: readers keep the snapshot they took.
void SetFormatSettingsFormule(bool aIsFormatSettingsFormule, const FormatSettings& aFormatSettingsFormule);
// The settings currently published (the machine's, flag false, until something is published).
std::shared_ptr<const FormulaConversion> FormatSettingsFormuleCourants();

// ---------------------------------------------------------------------------------------------
// Row counter

// Extra words a run's text-to-boolean conversion accepts (compared without regard to ASCII case).
class TexteBooleenList {
 public:
  // A word already present is left alone.
  void Ajouter(std::string_view aTexte, bool aValeur);
  std::optional<bool> Chercher(std::string_view aTexte) const;

 private:
  std::vector<std::pair<std::string, bool>> FMots;
};

// The row position of a run over in-memory data, created at row 0; row 1 is the first row. Field
// accessors receive it unchanged.
class TzrNoLigne {
 public:
  // Takes the conversion settings published at this moment.
  TzrNoLigne();
  explicit TzrNoLigne(std::shared_ptr<const FormulaConversion> aReglages);

  int NoLigne() const { return FNoLigne; }
  void Incrementer() { ++FNoLigne; }
  void Decrementer() { --FNoLigne; }
  void ModifierNoLigne(int aNouveauNoLigne) { FNoLigne = aNouveauNoLigne; }

  // The conversion settings of this run.
  const FormulaConversion& Reglages() const { return *FReglages; }
  // Takes the settings published now (a run that prepared its formulas after creating its counter).
  void ReprendreReglages();

  // The boolean words met by this run's fields ("Vrai", "Faux"): accepted by the run's
  // conversions from then on, and by no other run.
  const TexteBooleenList& TextesBooleens() const { return FTextesBooleens; }
  void AjouterTexteBooleen(std::string_view aTexte, bool aValeur) const { FTextesBooleens.Ajouter(aTexte, aValeur); }

 private:
  int FNoLigne = 0;
  std::shared_ptr<const FormulaConversion> FReglages;
  // Registering a word does not move the run, so it is allowed through a const counter.
  mutable TexteBooleenList FTextesBooleens;
};

// ---------------------------------------------------------------------------------------------
// Project surface

// A correspondence table of the project, loaded: key=value lines and the text of an unknown key.
struct CorrespondenceTable {
  StringList Valeur;
  std::string ValeurParDefaut;
};

// What a project lends formulas; the project class implements it beside its project services.
class IProjetTablesCorres {
 public:
  virtual ~IProjetTablesCorres() = default;
  // The correspondence table of that name (loaded first when needed), none when there is none.
  virtual std::optional<CorrespondenceTable> GetTableCorres(std::string_view aNom) = 0;
};

// ---------------------------------------------------------------------------------------------
// Text to boolean

// "True" and "False" in any letter case, a number (0 false, anything else true) read with the
// given settings, and the words of aMots when given. None otherwise.
std::optional<bool> TryStrToBool(std::string_view aTexte, const FormatSettings& aSettings,
                                 const TexteBooleenList* aMots = nullptr);

}  // namespace vantelo
