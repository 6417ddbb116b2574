#pragma once
// Dataset field types, their mapping to the model's value types, and a small in-memory table
// (the client dataset the drill-through window and the transfer data module fill), with the
// user-interface helpers that need no window: tab captions with a count, ticked items, colours.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Constants.h"
#include "core/Couleur.h"

namespace vantelo {

// Field types of a dataset, in the order of the data-access layer; stored by identifier nowhere,
// but their ordinals are compared ("every type after ftByte").
enum TFieldType {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftWord,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,
  ftDate,
  ftTime,
  ftDateTime,
  ftBytes,
  ftVarBytes,
  ftAutoInc,
  ftBlob,
  ftMemo,
  ftGraphic,
  ftFmtMemo,
  ftParadoxOle,
  ftDBaseOle,
  ftTypedBinary,
  ftCursor,
  ftFixedChar,
  ftWideString,
  ftLargeint,
  ftADT,
  ftArray,
  ftReference,
  ftDataSet,
  ftOraBlob,
  ftOraClob,
  ftVariant,
  ftInterface,
  ftIDispatch,
  ftGuid,
  ftTimeStamp,
  ftFMTBcd,
  ftFixedWideChar,
  ftWideMemo,
  ftOraTimeStamp,
  ftOraInterval,
  ftLongWord,
  ftShortint,
  ftByte,
  ftExtended,
  ftConnection,
  ftParams,
  ftStream,
  ftTimeStampOffset
};

// The model's value type of a dataset field type.
TChampType FieldTypeVersChampType(TFieldType aFieldType);

// The kind of a dataset field.
enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };

// The class of field object a dataset creates for a field type.
enum class TFieldClasse { Plain, String, WideString, Memo, WideMemo, Blob, SQLTimeStamp, Own };

// A cell value: null, Boolean, integer, floating (numbers and date-time serials) or text.
using TValeurChamp = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

struct TChampDataSet {
  std::string nom;
  std::string libelle;  // display label
  TFieldType type = ftUnknown;
  TFieldClasse classe = TFieldClasse::Own;
  TFieldKind genre = fkData;
  int taille = 0;
  bool afficherMonnaie = true;
  // Shows the text of memo fields when given.
  std::function<std::string(const TValeurChamp&)> onGetText;
};

// A small in-memory table: field definitions and rows of values.
class TClientDataSet {
 public:
  const std::vector<TChampDataSet>& Champs() const { return FChamps; }
  // Index of the field named aNom (ASCII case ignored), or -1.
  int IndexChamp(std::string_view aNom) const;
  void AjouterChamp(TChampDataSet aChamp) { FChamps.push_back(std::move(aChamp)); }

  std::size_t NombreLignes() const { return FLignes.size(); }
  // Appends a row of nulls and returns it.
  std::vector<TValeurChamp>& AjouterLigne();
  const std::vector<TValeurChamp>& Ligne(std::size_t index) const { return FLignes.at(index); }
  std::vector<TValeurChamp>& Ligne(std::size_t index) { return FLignes.at(index); }
  void Vider() { FLignes.clear(); }

  // The display text of a cell: the field's text handler when it has one, else the value as text.
  std::string TexteCellule(std::size_t ligne, std::size_t champ) const;

 private:
  std::vector<TChampDataSet> FChamps;
  std::vector<std::vector<TValeurChamp>> FLignes;
};

// Adds a field to an in-memory dataset (sizes: an unspecified wide text is 255 characters; a float
// of size 0 keeps size 0).
void AjouterChampDataSet(TClientDataSet& aDataSet, const std::string& aLibelle, const std::string& aNom,
                         std::function<std::string(const TValeurChamp&)> aOnGetText, bool aIsMemo, int aTaille,
                         TFieldKind aGenre, TFieldType aFieldType);

// A tab caption with its count: any " (n)" part is removed, then " (aNombre)" is appended when
// aNombre is above 0.
std::string AfficherCompteurOnglet(std::string_view aCaption, int aNombre);

// The number of ticked items.
int CompterCoches(const std::vector<bool>& aCoches);

// The colour as "#RRGGBB" in upper-case hexadecimal.
std::string CouleurEnHTML(TColor aCouleur);

// Colours of the tree views.
inline constexpr TColor kCouleurSelectionArbre = ColorFromRGB(205, 232, 255);
inline constexpr TColor kCouleurTexteArbre = ColorFromRGB(31, 39, 44);
// Background of even items in owner-drawn lists.
inline constexpr TColor kCouleurLignePaire = ColorFromRGB(221, 232, 167);

}  // namespace vantelo
