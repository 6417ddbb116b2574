#pragma once
// What the formula language needs of the data model, kept to a small abstract surface so that the
// formula code builds and runs before (and independently of) the model classes.
//
// The model implements it as follows:
// - every field a formula can name (a calculated field `TzrChampBI`, a source column `TzrChamp`)
//   implements FormulaField, with the row accessors of the same names;
// - the formula owner (a model or a report) implements FormuleOwner; a calculated field hands
//   it out through FormulaField::GetOwnerFormule;
// - the model implements FormulaModel (names, last-load dates, its tables' columns by alias).
//
// The row counter FormuleNoLigne of a run also carries the conversion settings that run reads, taken
// once when the counter is created, so that settings published for another run (possibly on
// another thread) never change a run halfway.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "core/FormatSettings.h"
#include "core/StringList.h"

namespace vantelo {

class FormulaField;
class FormulaModel;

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

// The row position of a run over in-memory data, created at row 0.
class FormuleNoLigne {
 public:
  // Takes the conversion settings published at this moment.
  FormuleNoLigne();
  explicit FormuleNoLigne(std::shared_ptr<const FormulaConversion> aReglages);

  int NoLigne() const { return FNoLigne; }
  void Incrementer() { ++FNoLigne; }
  void Decrementer() { --FNoLigne; }
  void ModifierNoLigne(int aNouveauNoLigne) { FNoLigne = aNouveauNoLigne; }

  // The conversion settings of this run.
  const FormulaConversion& Reglages() const { return *FReglages; }
  // Takes the settings published now (a run that prepared its formulas after creating its counter).
  void ReprendreReglages();

 private:
  int FNoLigne = 0;
  std::shared_ptr<const FormulaConversion> FReglages;
};

// ---------------------------------------------------------------------------------------------
// Model surface

// A correspondence table of the project, loaded: key=value lines and the text of an unknown key.
struct CorrespondenceTable {
  StringList Valeur;
  std::string ValeurParDefaut;
};

// The owner of formulas: a model or a report.
class FormuleOwner {
 public:
  virtual ~FormuleOwner() = default;
  // Whether the owner is a model (decides the wording of some parse messages).
  virtual bool IsModele() const = 0;
  // The owner's model, none for an owner without model.
  virtual FormulaModel* GetModele() = 0;
  // Fills aList with the calculated fields a formula may name (group fields included; the parser
  // skips them).
  virtual void GetChampBIList(std::vector<FormulaField*>& aList) = 0;
  // The project's correspondence table of that name (loaded first when needed), none when the
  // project has no such table.
  virtual std::optional<CorrespondenceTable> GetTableCorres(std::string_view aNom) = 0;
};

// A model, as formulas see it.
class FormulaModel {
 public:
  virtual ~FormulaModel() = default;
  virtual std::string GetNom() const = 0;
  virtual std::string NomArbre() const = 0;
  // Date-times of the last load and of the last successful load (0 when none).
  virtual double DateDernierETL() const = 0;
  virtual double DateDernierETLOK() const = 0;
  // The name of the connection that owns the model.
  virtual std::string NomConnexion() const = 0;
  // Fills aChamps with the fields of the source table whose alias is aAlias (group fields
  // included); false when the model has no table with that alias.
  virtual bool GetChampsTable(std::string_view aAlias, std::vector<FormulaField*>& aChamps) = 0;
};

// A field a formula can name: a calculated field of the owner or a column of a source table.
// The row accessors take the run's row counter unchanged.
class FormulaField {
 public:
  virtual ~FormulaField() = default;

  virtual std::string GetNom() const = 0;
  // The name with its database description, as the designer's lists show it.
  virtual std::string NomAvecDescriptionBDD() const { return GetNom(); }
  // For a calculated field the type it returns (numeric for a counting aggregation), for a
  // column its type.
  virtual TChampType TypeChampRetour() const = 0;
  // True for a source column, false for a calculated field.
  virtual bool IsChampSource() const = 0;
  virtual bool GetIsGroupe() const { return false; }
  // The formula owner of a calculated field; none for a column.
  virtual FormuleOwner* GetOwnerFormule() { return nullptr; }

  virtual bool GetIsNull(const FormuleNoLigne& aNoLigne) = 0;
  virtual bool GetValeurBooleen(const FormuleNoLigne& aNoLigne) = 0;
  virtual double GetValeurDateTime(const FormuleNoLigne& aNoLigne) = 0;
  virtual double GetValeurNumerique(const FormuleNoLigne& aNoLigne) = 0;
  virtual std::string GetValeurTexte(const FormuleNoLigne& aNoLigne) = 0;

  virtual bool GetIsPrecedentNull(const FormuleNoLigne& aNoLigne) = 0;
  virtual bool GetValeurPrecedenteBooleen(const FormuleNoLigne& aNoLigne) = 0;
  virtual double GetValeurPrecedenteDateTime(const FormuleNoLigne& aNoLigne) = 0;
  virtual double GetValeurPrecedenteNumerique(const FormuleNoLigne& aNoLigne) = 0;
  virtual std::string GetValeurPrecedenteTexte(const FormuleNoLigne& aNoLigne) = 0;

  // Whether the value needs the previous row.
  virtual bool GetIsUtilisePreviousRecord() { return false; }
  // A calculated field adds the source columns it reads (its own column, or those its formula
  // names), each once; with aIsExclureAgreged an aggregated field adds nothing.
  virtual void RemplirChampSourceUtilise(std::vector<FormulaField*>& /*aChampList*/, bool /*aIsExclureAgreged*/,
                                         bool /*aIsPourTable*/) {}
  // A calculated field adds every field its formula names, descending into calculated fields.
  virtual void RemplirToutChampUtilise(std::vector<FormulaField*>& /*aChampList*/,
                                       bool /*IsDescendDansChampBDD*/) {}
};

// ---------------------------------------------------------------------------------------------
// Text to boolean

// "True" and "False" in any letter case, a number (0 false, anything else true) read with the
// given settings, and the words registered with AjouterTexteBooleen. None otherwise.
std::optional<bool> TryStrToBool(std::string_view aTexte, const FormatSettings& aSettings);
// Registers one more word (compared without regard to ASCII case) for the conversion above,
// process-wide and thread-safe; a word already registered is left alone.
void AjouterTexteBooleen(std::string_view aTexte, bool aValeur);

}  // namespace vantelo
