/*
 * Implements the automation objects a client uses to read and change models, their tables, fields,
 * joins, sub-queries and text lists. An object holds a handle on a live engine object, and its
 * members translate the call, pass it to engine() and wrap what comes back in a new object, or in
 * an empty Ref when there is nothing to wrap. Enumerations cross the border through the Convertir
 * functions, which replace an unknown number by a default instead of failing. Members that add
 * something build the engine object first, put it in its list, then mark the model modified.
 * Duplicating and moving a model share CopyTo, which copies the model's file and loads the copy,
 * after which the caller repairs the names and the warehouse links.
 */
#include "automation/classes/ModelClasses.h"

#include "automation/classes/ConnectionClasses.h"
#include "automation/classes/FilterClasses.h"

#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/objects/VisuelTable.h"
#include "model/sql/Requete.h"
#include "model/file/ModeleFichier.h"
#include "model/warehouse/ModeleConso.h"
#include "model/warehouse/ModeleDW.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FormatCellule.h"
#include "project/Projet.h"
#include "report/definition/Report.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace vantelo::automation::vantelo_classes {

namespace {

// The two modes differ in letter case alone: with caseSensitive the bytes must be equal, otherwise
// the comparison goes through SameTextAscii. TextList uses it for whole lines and for keys.
bool sameText(std::string_view a, std::string_view b, bool caseSensitive) {
  return caseSensitive ? a == b : SameTextAscii(a, b);
}

// A new object over a field: watched through the field itself.
Ref fieldObject(TzrChamp* champ) {
  // A null field gives an empty Ref, so callers can pass on the result of a lookup or a cast
  // without testing it first.
  if (champ == nullptr) return Ref();
  return Make<Field>(EngineHandle(champ, champ));
}

// Same rule as fieldObject, but the object made shows the members of a model field. Callers pass a
// dynamic_cast result straight in, so a list item of another class comes out as an empty Ref.
Ref fieldBIObject(TzrChampBI* champ) {
  if (champ == nullptr) return Ref();
  return Make<FieldBI>(EngineHandle(champ, champ));
}

Ref tableObject(TzrTable* table) {
  if (table == nullptr) return Ref();
  return Make<Table>(EngineHandle(table, table));
}

// The model owning a table; a table of no model is refused as the engine refuses it.
TzrModele& modelOf(const TzrTable& table) {
  // The result is a reference, so callers can use it without a test. Members that change the table
  // call this first, and a table of no model is then refused before anything has been created.
  TzrModele* model = table.Modele();
  if (model == nullptr) throw Exception(Msg(strrs_TableHorsModele, table.GetNom()));
  return *model;
}

// The model a field belongs to: its owner when that is a model; a column's table's model (a table
// of no model is refused); a report's model when it has one; none otherwise.
TzrModele* modelOfField(const TzrChamp& champ) {
  TzrComponent* owner = champ.Owner();
  // The owner is tried as a model, then as a table, then as a report. The report branch can itself
  // give null, which the caller turns into an empty Ref.
  if (auto* model = dynamic_cast<TzrModele*>(owner)) return model;
  if (auto* table = dynamic_cast<TzrTable*>(owner)) return &modelOf(*table);
  if (auto* report = dynamic_cast<TzrReport*>(owner)) return report->zrModele();
  return nullptr;
}

// The designer box of a table; a table without one (outside the editions that draw models) is
// refused and nothing changes.
TzrVisuelTable& boxOf(const TzrTable& table) {
  // Both the reading and the writing of a position go through here, so even reading Left throws on
  // a table that has no box.
  TzrVisuelTable* box = table.zrVisuelTable();
  if (box == nullptr) throw Exception(Msg(strrs_TableSansBoite, table.GetNom()));
  return *box;
}

Ref modelObject(TzrModele* model) {
  return ModelObject(model);
}

}  // namespace

// Marked noreturn so that a caller such as CheckListIndex needs no return after it. The index is
// put in the message as the client gave it, counted from zero.
[[noreturn]] void ThrowListIndexError(int32_t index) {
  // The list's own message, the same text in every language.
  throw Exception("Index de liste hors limites (" + std::to_string(index) + ")");
}

// Valid indexes run from 0 to count - 1: with three items 0, 1 and 2 pass, while -1 and 3 throw.
// The negative test comes first so that the cast to an unsigned type is applied to non-negative
// numbers alone. An empty list refuses whatever index it is given.
void CheckListIndex(int32_t index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) ThrowListIndexError(index);
}

// The pairs are written out because the two enumerations are matched by meaning, not by number.
// The last entry, ftzrTexte, is the answer for a value outside the six pairs. A type added to one
// enumeration needs a pair here and one in the reverse function, or it turns into text.
TChampType ConvertirFieldTypeToChampType(FieldType value) {
  static constexpr Conversion<FieldType, TChampType, 6> table{
      {{fString, ftzrTexte},
       {fBoolean, ftzrBooleen},
       {fNumeric, ftzrNumerique},
       {fDateTime, ftzrDateTime},
       {fDate, ftzrDate},
       {fTime, ftzrTime}},
      ftzrTexte};
  return table(value);
}

// Mirror of the table above: the six types survive a round trip, and an engine type without a pair
// reads as fString.
FieldType ConvertirChampTypeToFieldType(TChampType value) {
  static constexpr Conversion<TChampType, FieldType, 6> table{
      {{ftzrTexte, fString},
       {ftzrBooleen, fBoolean},
       {ftzrNumerique, fNumeric},
       {ftzrDateTime, fDateTime},
       {ftzrDate, fDate},
       {ftzrTime, fTime}},
      fString};
  return table(value);
}


// The two enumerations are matched by number, so their members must stay in the same order with
// the same values. The number is tested against the bounds of the target enumeration, and one
// outside them, which a client can pass, becomes aAucune instead of an unnamed engine value.
TAgregationType ConvertirAggregationTypeToAgregationType(AggregationType value) {
  const int given = static_cast<int>(value);
  return given >= aAucune && given <= aDefaut ? static_cast<TAgregationType>(given) : aAucune;
}

AggregationType ConvertirAgregationTypeToAggregationType(TAgregationType value) {
  const int given = static_cast<int>(value);
  return given >= agNone && given <= agDefault ? static_cast<AggregationType>(given) : agNone;
}

// Same method as for aggregations: the number is kept when it lies between tAucun and
// tFixeAjoutFin, and anything else means no sort. Adding a sort type at the end of the engine's
// list means moving the upper bound in both directions.
TTriType ConvertirSortTypeToTriType(SortType value) {
  const int given = static_cast<int>(value);
  return given >= tAucun && given <= tFixeAjoutFin ? static_cast<TTriType>(given) : tAucun;
}

SortType ConvertirTriTypeToSortType(TTriType value) {
  const int given = static_cast<int>(value);
  return given >= sNone && given <= sFixAddEnd ? static_cast<SortType>(given) : sNone;
}

// A choice of two: qIndicator gives qIndicateur, and whatever else is passed, unknown numbers
// included, gives qDimension. The reverse function treats the engine's values the same way.
TQualificationType ConvertirOLEQualificationTypeToQualificationType(QualificationType value) {
  return value == qIndicator ? qIndicateur : qDimension;
}

QualificationType ConvertirQualificationTypeToOLEQualificationType(TQualificationType value) {
  return value == qIndicateur ? qIndicator : qAnalysisDimension;
}

// Matched by number like the aggregations, but a number out of range falls back to afChamp, the
// lower bound of the range, and not to afAucune, which is the upper one.
TAgregationFormuleType ConvertirFormulaAggregationTypeToAgregationFormuleType(FormulaAggregationType value) {
  const int given = static_cast<int>(value);
  return given >= afChamp && given <= afAucune ? static_cast<TAgregationFormuleType>(given) : afChamp;
}

FormulaAggregationType ConvertirAgregationFormuleTypeToFormulaAggregationType(TAgregationFormuleType value) {
  const int given = static_cast<int>(value);
  return given >= faEachField && given <= faNone ? static_cast<FormulaAggregationType>(given) : faEachField;
}

// ---- Field members shared by every field object ----

template <typename Base>
std::string FieldMembers<Base>::get_name() {
  return this->engine()->GetNom();
}

template <typename Base>
void FieldMembers<Base>::put_name(const std::string& value) {
  this->engine()->SetNom(value);
}

template <typename Base>
FieldType FieldMembers<Base>::get_FieldType() {
  return ConvertirChampTypeToFieldType(this->engine()->TypeChamp());
}

template <typename Base>
void FieldMembers<Base>::put_FieldType(FieldType value) {
  this->engine()->SetTypeChamp(ConvertirFieldTypeToChampType(value));
}

template <typename Base>
int32_t FieldMembers<Base>::get_Size() {
  return this->engine()->GetTaille();
}

template <typename Base>
void FieldMembers<Base>::put_Size(int32_t value) {
  this->engine()->SetTaille(value);
}

template <typename Base>
std::string FieldMembers<Base>::get_SQLName() {
  return this->engine()->GetNomSQL();
}


// The owner is cast to a table, so a field owned by something else, such as a model, answers an
// empty Ref instead of an error.
template <typename Base>
Ref FieldMembers<Base>::get_SourceTable() {
  return tableObject(dynamic_cast<TzrTable*>(this->engine()->Owner()));
}

template <typename Base>
Ref FieldMembers<Base>::get_ValueList() {
  TzrChamp* champ = this->engine();
  // Made empty on the first read and kept by the field from then on; never emptied here.
  StringList* values = champ->ValeurList() != nullptr ? champ->ValeurList() : &champ->CreerValeurList();
  // The handle pairs the list with the field as the watched component, because the field keeps the
  // list: once the field is gone, the list must not be reached any more. The client works on the
  // field's own values, not on a copy.
  return Make<TextList>(EngineHandle(values, champ), true);
}

// The outcome is given twice: the return value tells success, and errorMessage carries the
// engine's text on failure.
template <typename Base>
bool FieldMembers<Base>::RefreshValueList(std::string& errorMessage) {
  // Every distinct value is read; a failed query is data for the caller, not an error.
  std::string message;
  const bool succeeded = this->engine()->RafraichirValeurList(nullptr, {}, false, message);
  // On success errorMessage is emptied, even if the engine left some text in message, so that a
  // client testing the text alone isn't misled.
  errorMessage = succeeded ? std::string() : message;
  return succeeded;
}

template <typename Base>
void FieldMembers<Base>::Delete() {
  this->engine()->Supprimer();
}

// modelOfField decides what the source model is. A column whose table has no model throws, whereas
// a field whose owner is of another kind, or whose report has no model, gives an empty Ref.
template <typename Base>
Ref FieldMembers<Base>::get_SourceModel() {
  return modelObject(modelOfField(*this->engine()));
}

template <typename Base>
std::string FieldMembers<Base>::get_AliasSQL() {
  return this->engine()->GetAliasSQL();
}

template <typename Base>
bool FieldMembers<Base>::get_IsFieldConso() {
  return dynamic_cast<TzrChampConso*>(this->engine()) != nullptr;
}

// The cast result tells whether the field is a consolidated one, as in get_IsFieldConso. When it
// is, a new object is made over the same engine field, so both objects show the same state.
template <typename Base>
Ref FieldMembers<Base>::get_AsFieldConso() {
  auto* conso = dynamic_cast<TzrChampConso*>(this->engine());
  if (conso == nullptr) return Ref();
  return Make<FieldConso>(EngineHandle(conso, conso));
}

// The member bodies are in this source, so code elsewhere that uses them for one of these bases
// links against these instantiations. A new base class whose members are called from other sources
// needs its own line.
template class FieldMembers<FieldBase>;
template class FieldMembers<FieldBIBase>;
template class FieldMembers<FieldReportBase>;

void Field::put_SQLName(const std::string&) {
  // A column's SQL name is its name: the member is accepted and changes nothing.
}

// ---- FieldBI ----

template <typename Base>
void FieldBIMembers<Base>::put_SQLName(const std::string& value) {
  this->engine()->SetNomSQL(value);
}

template <typename Base>
std::string FieldBIMembers<Base>::get_Formula() {
  return this->engine()->GetTexteFormule();
}

template <typename Base>
void FieldBIMembers<Base>::put_Formula(const std::string& value) {
  this->engine()->SetTexteFormule(value);
}

template <typename Base>
AggregationType FieldBIMembers<Base>::get_Aggregation() {
  return ConvertirAgregationTypeToAggregationType(this->engine()->Agregation());
}

template <typename Base>
void FieldBIMembers<Base>::put_Aggregation(AggregationType value) {
  this->engine()->SetAgregation(ConvertirAggregationTypeToAgregationType(value));
}

template <typename Base>
SortType FieldBIMembers<Base>::get_Sort() {
  return ConvertirTriTypeToSortType(this->engine()->Tri());
}

template <typename Base>
void FieldBIMembers<Base>::put_Sort(SortType value) {
  this->engine()->SetTri(ConvertirSortTypeToTriType(value));
}

template <typename Base>
bool FieldBIMembers<Base>::get_IsIndex() {
  return this->engine()->GetIsIndex();
}

template <typename Base>
void FieldBIMembers<Base>::put_IsIndex(bool value) {
  this->engine()->SetIsIndex(value);
}

template <typename Base>
bool FieldBIMembers<Base>::get_IsVisible() {
  return this->engine()->GetIsVisible();
}

template <typename Base>
void FieldBIMembers<Base>::put_IsVisible(bool value) {
  this->engine()->SetIsVisible(value);
}

template <typename Base>
bool FieldBIMembers<Base>::get_IsSQLNameCustomized() {
  return this->engine()->IsNomSQLPersonnalise();
}

template <typename Base>
void FieldBIMembers<Base>::put_IsSQLNameCustomized(bool value) {
  this->engine()->SetIsNomSQLPersonnalise(value);
}

template <typename Base>
Ref FieldBIMembers<Base>::get_parentGroup() {
  return fieldBIObject(this->engine()->GroupeParent());
}

template <typename Base>
void FieldBIMembers<Base>::put_parentGroup(TzrChampBI* value) {
  this->engine()->SetGroupeParent(value);
}

// The engine's calculation type is shown as a yes or no: cBDD reads as true and whatever else
// reads as false.
template <typename Base>
bool FieldBIMembers<Base>::get_IsCalculatedByDB() {
  return this->engine()->CalculType() == cBDD;
}

// False writes cInterne, so the two values a client can pass lead to exactly two engine types.
template <typename Base>
void FieldBIMembers<Base>::put_IsCalculatedByDB(bool value) {
  this->engine()->SetCalculType(value ? cBDD : cInterne);
}

template <typename Base>
QualificationType FieldBIMembers<Base>::get_Qualification() {
  return ConvertirQualificationTypeToOLEQualificationType(this->engine()->Qualification());
}

template <typename Base>
void FieldBIMembers<Base>::put_Qualification(QualificationType value) {
  this->engine()->SetQualification(ConvertirOLEQualificationTypeToQualificationType(value));
}

template <typename Base>
bool FieldBIMembers<Base>::get_IsGroup() {
  return this->engine()->IsGroupe();
}

// A model field is also a plain field, so the same engine object is wrapped again under the
// smaller set of members. Changes made through either object show in the other.
template <typename Base>
Ref FieldBIMembers<Base>::get_AsField() {
  return fieldObject(this->engine());
}

template <typename Base>
std::string FieldBIMembers<Base>::get_Description() {
  return this->engine()->Description();
}

template <typename Base>
void FieldBIMembers<Base>::put_Description(const std::string& value) {
  this->engine()->SetDescription(value);
}

// Empty when the field has no source column, since fieldObject turns the null into an empty Ref.
template <typename Base>
Ref FieldBIMembers<Base>::get_SourceField() {
  return fieldObject(this->engine()->zrChampSource());
}

// Builds a new list on each call, so the result is a snapshot: sources added to the field or
// removed from it later do not show in a list already returned.
template <typename Base>
Ref FieldBIMembers<Base>::GetSourceFieldList() {
  TzrChampBI* champ = this->engine();
  // The list belongs to the object returned over it.
  auto list = std::make_shared<TzrChampList>();
  auto* conso = dynamic_cast<TzrChampConso*>(champ);
  // A consolidated field that lists its own sources answers with those. One that lists none goes
  // the same way as an ordinary field, where the engine fills in the fields it uses.
  if (conso != nullptr && conso->zrChampSourceList().Count() > 0) {
    for (TzrComponent* source : conso->zrChampSourceList().Items()) {
      // AddSourceField can list a field twice, so duplicates are dropped here. Sources A, B, A
      // come out as A, B, in the order of their first listing.
      if (list->IndexOf(source) < 0) list->Add(source);
    }
  } else {
    champ->RemplirChampSourceUtilise(*list, true, true);
  }
  // The shared pointer made here shares the ownership of list, so the list lives as long as the
  // handle does. Without it the list would be freed on return, as no engine object holds it.
  return Make<FieldList>(EngineHandle(std::shared_ptr<void>(list, list.get())));
}

template <typename Base>
FormulaAggregationType FieldBIMembers<Base>::get_FormulaAggregation() {
  return ConvertirAgregationFormuleTypeToFormulaAggregationType(this->engine()->AgregationFormule());
}

template <typename Base>
void FieldBIMembers<Base>::put_FormulaAggregation(FormulaAggregationType value) {
  this->engine()->SetAgregationFormule(ConvertirFormulaAggregationTypeToAgregationFormuleType(value));
}

template <typename Base>
bool FieldBIMembers<Base>::get_IsTotalCalculatedFromFormula() {
  return this->engine()->IsCalculTotalBD;
}

template <typename Base>
void FieldBIMembers<Base>::put_IsTotalCalculatedFromFormula(bool value) {
  // A presentation flag: the model is not marked modified.
  this->engine()->IsCalculTotalBD = value;
}

// A report field shows the mask of its cell format, other fields show their own. The result may be
// null and still belongs to the engine, so callers read it at once and don't keep it.
template <typename Base>
const TzrMasque* FieldBIMembers<Base>::ShownMask() {
  TzrChampBI* champ = this->engine();
  if (auto* report = dynamic_cast<TzrChampReport*>(champ)) return report->zrFormatCellule().zrMasque();
  return champ->zrMasque();
}

// MasqueNatif gives the stored form of the mask, and get_DisplayFormat gives the form shown to
// users. Both read the same mask, and no mask reads as an empty text.
template <typename Base>
std::string FieldBIMembers<Base>::get_NumberFormat() {
  const TzrMasque* mask = ShownMask();
  return mask != nullptr ? mask->MasqueNatif() : std::string();
}

template <typename Base>
std::string FieldBIMembers<Base>::get_DisplayFormat() {
  const TzrMasque* mask = ShownMask();
  return mask != nullptr ? mask->GetMasqueAfficher() : std::string();
}

// Common end of the two format setters, which differ in how they look the mask up.
template <typename Base>
void FieldBIMembers<Base>::SetMask(const TzrMasque* found) {
  // A text no registered mask has changes nothing. The field gets copies: the process-wide mask
  // itself is never handed over.
  if (found == nullptr) return;
  TzrChampBI* champ = this->engine();
  // A report field takes two clones, one for its cell format and one for the field itself, so that
  // neither holder shares its mask with the other. ShownMask reads the cell format's one back.
  if (auto* report = dynamic_cast<TzrChampReport*>(champ)) report->zrFormatCellule().SetzrMasque(found->Clone());
  champ->SetzrMasque(found->Clone());
}

template <typename Base>
void FieldBIMembers<Base>::put_NumberFormat(const std::string& value) {
  // The shared pointer is kept in a local on purpose: the mask found is a bare pointer into this
  // list, which must stay alive until SetMask has cloned it.
  const std::shared_ptr<const TzrMasqueList> masks = MasqueListGlobale();
  SetMask(masks->GetByMasqueNatif(value));
}

template <typename Base>
void FieldBIMembers<Base>::put_DisplayFormat(const std::string& value) {
  const std::shared_ptr<const TzrMasqueList> masks = MasqueListGlobale();
  SetMask(masks->GetByMasqueAfficher(value));
}

// Lines are read as name and value pairs, and the first one whose name equals id exactly, letter
// case included, is returned. A language without a translation gives an empty text, just like one
// translated by an empty text.
template <typename Base>
std::string FieldBIMembers<Base>::get_Translation(const std::string& id) {
  const StringList& translations = this->engine()->zrTraductionList();
  for (std::size_t index = 0; index < translations.Count(); ++index) {
    if (translations.Names(index) == id) return translations.ValueFromIndex(index);
  }
  return {};
}

template <typename Base>
void FieldBIMembers<Base>::put_Translation(const std::string& id, const std::string& value) {
  // Writing the text already there leaves the model unmodified. Since a missing translation reads
  // as empty, putting an empty text for an unknown id also ends here and adds no line.
  if (get_Translation(id) == value) return;
  TzrChampBI* champ = this->engine();
  champ->zrTraductionList().SetValue(id, value);
  // Marked modified without clearing the model's last-load dates.
  if (TzrModele* model = champ->GetModeleAMarquer()) model->SetIsModified(false);
}

template <typename Base>
bool FieldBIMembers<Base>::get_IsPrimaryKey() {
  return this->engine()->GetIsClePrimaire();
}

template <typename Base>
void FieldBIMembers<Base>::put_IsPrimaryKey(bool value) {
  this->engine()->SetIsClePrimaire(value);
}

// The members of model fields are needed for three bases: model fields, consolidated fields and
// report fields. As above, the bodies are in this source and are emitted for other sources here.
template class FieldBIMembers<FieldBIBase>;
template class FieldBIMembers<FieldConsoBase>;
template class FieldBIMembers<FieldReportBase>;

// ---- FieldConso ----

Ref FieldConso::get_AsFieldConso() {
  // The added reference is the one the returned Ref gives back later. Without it, releasing the
  // result would take away a reference that belongs to another holder of this object.
  AddRef();
  return Ref(this);
}

// Two lists must agree: the sources kept by the consolidated field and the destinations kept by
// the source. This adds to both, and RemoveSourceField takes from both.
void FieldConso::AddSourceField(TzrChamp* SourceField) {
  TzrChampConso* champ = engine();
  // A field already listed is listed again, as clients expect of this member; the consolidated
  // field becomes one of its destinations once, as the engine's own additions make it.
  champ->zrChampSourceList().Add(SourceField);
  // The first list accepts duplicates, this one does not: adding column A twice gives two source
  // entries and one destination entry. A field without a destination list is simply left out.
  if (TzrChampList* destinations = SourceField->zrChampDestList(); destinations && !destinations->Contient(champ)) {
    destinations->Add(champ);
  }
  // A consolidated field whose owner is not a model is changed without a model being marked.
  if (auto* model = dynamic_cast<TzrModele*>(champ->Owner())) model->SetIsModified(true);
}

namespace {
// "[(" alias of the column's table ").(" column name ")]": how formulas name a column.
std::string columnReference(const TzrChamp& column) {
  // With a table alias T1 and a column Price this gives [(T1).(Price)]. The alias is used, not the
  // table name, so the text found in a formula depends on the alias in force at the time.
  auto* table = dynamic_cast<TzrTable*>(column.Owner());
  // A field whose owner is not a table has no alias to write, so it is refused by name instead of
  // producing a broken reference.
  if (table == nullptr) throw Exception(Msg(strrs_ChampHorsModele, column.GetNom(), "SourceField", std::string()));
  return "[(" + table->Alias() + ").(" + column.GetNom() + ")]";
}
}  // namespace

// Takes the field out of the sources, then out of its destinations, and finally repairs the main
// source and the formula if they pointed to it. The steps rely on the source list being up to date
// first.
void FieldConso::RemoveSourceField(TzrChamp* SourceField) {
  TzrChampConso* champ = engine();
  TzrChampList& sources = champ->zrChampSourceList();
  sources.Remove(SourceField);
  // A field no longer feeding the consolidated field must not keep it among its destinations:
  // it would reach the consolidated field after that one is freed.
  if (TzrChampList* destinations = SourceField->zrChampDestList(); destinations && !sources.Contient(SourceField)) {
    destinations->Remove(champ);
  }
  // When the field removed was the main source, the first remaining source takes its place. When
  // none remains the main source is cleared and the formula is left as it was.
  if (champ->zrChampSource() == SourceField) {
    if (sources.Count() == 0) {
      champ->SetzrChampSource(nullptr);
    } else {
      TzrChamp* next = sources.GetItem(0);
      champ->SetzrChampSource(next);
      // Both references are built before the formula is touched. The old text must match what
      // stands in the formula character for character, brackets included, which is why a single
      // function writes both.
      const std::string before = columnReference(*SourceField);
      const std::string after = columnReference(*next);
      std::string formula = champ->GetTexteFormule();
      // The search goes on after the text just inserted, so a new reference isn't examined again.
      // Replacing [(A).(X)] by [(B).(XY)] in [(A).(X)]+[(A).(X)] handles position 0, goes on from
      // 10 and finds the second one at 11.
      for (std::size_t at = formula.find(before); at != std::string::npos; at = formula.find(before, at + after.size())) {
        formula.replace(at, before.size(), after);
      }
      champ->SetTexteFormule(formula);
    }
  }
  if (auto* model = dynamic_cast<TzrModele*>(champ->Owner())) model->SetIsModified(true);
}

// ---- FieldBIList ----

int32_t FieldBIList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

Ref FieldBIList::get_ByIndex(int32_t index) {
  TzrChampBIList& list = *engine();
  CheckListIndex(index, list.Count());
  // An item that is not a model field still counts in get_Count and keeps its index, but reads as
  // an empty Ref.
  return fieldBIObject(dynamic_cast<TzrChampBI*>(list.Items()[static_cast<std::size_t>(index)]));
}

// The first field with exactly this name wins, letter case included. A group may bear the same
// name as a field, and ExcludeGroup lets the client skip the groups and reach the field behind.
Ref FieldBIList::get_ByName(const std::string& name, bool ExcludeGroup) {
  for (TzrComponent* item : engine()->Items()) {
    auto* champ = dynamic_cast<TzrChampBI*>(item);
    if (champ == nullptr || (ExcludeGroup && champ->IsGroupe())) continue;
    if (champ->GetNom() == name) return fieldBIObject(champ);
  }
  return Ref();
}

Ref FieldBIList::get_BySQLName(const std::string& SQLName) {
  for (TzrComponent* item : engine()->Items()) {
    auto* champ = dynamic_cast<TzrChampBI*>(item);
    // Groups are passed over here without a parameter, unlike in the search by name. No match
    // gives an empty Ref, not an error.
    if (champ != nullptr && !champ->IsGroupe() && champ->GetNomSQL() == SQLName) return fieldBIObject(champ);
  }
  return Ref();
}

// ---- FieldList ----

int32_t FieldList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

// Items are cast to the general field class, so this list can hold columns as well as model
// fields. They come out as plain Field objects, and a client reaches the members of a model field
// through the other list class.
Ref FieldList::get_ByIndex(int32_t index) {
  TzrChampList& list = *engine();
  CheckListIndex(index, list.Count());
  return fieldObject(dynamic_cast<TzrChamp*>(list.Items()[static_cast<std::size_t>(index)]));
}

Ref FieldList::get_ByName(const std::string& name) {
  for (TzrComponent* item : engine()->Items()) {
    auto* champ = dynamic_cast<TzrChamp*>(item);
    if (champ != nullptr && champ->GetNom() == name) return fieldObject(champ);
  }
  return Ref();
}

Ref FieldList::get_BySQLName(const std::string& SQLName) {
  for (TzrComponent* item : engine()->Items()) {
    auto* champ = dynamic_cast<TzrChamp*>(item);
    // As in FieldBIList, a group is not a candidate, and the first exact match is returned.
    if (champ != nullptr && !champ->IsGroupe() && champ->GetNomSQL() == SQLName) return fieldObject(champ);
  }
  return Ref();
}

// ---- Table ----

std::string Table::get_name() {
  return engine()->GetNom();
}

void Table::put_name(const std::string& value) {
  engine()->SetNom(value);
}

void Table::Delete() {
  engine()->Supprimer();
}

std::string Table::get_alias() {
  return engine()->Alias();
}

void Table::put_alias(const std::string& value) {
  engine()->SetAlias(value);
}

Ref Table::get_FieldList() {
  TzrTable* table = engine();
  // The list is the table's own and not a copy, so columns added later show in it. It is a part of
  // the table, which is why the table is the component watched.
  return Make<FieldList>(EngineHandle(&table->zrChampList(), table));
}

// The four position and size members work on the designer box, not on the table, and they throw
// through boxOf when there is none.
int32_t Table::get_Left() {
  return boxOf(*engine()).Gauche();
}

void Table::put_Left(int32_t value) {
  boxOf(*engine()).SetGauche(value);
}

int32_t Table::get_Top() {
  return boxOf(*engine()).Haut();
}

void Table::put_Top(int32_t value) {
  boxOf(*engine()).SetHaut(value);
}

int32_t Table::get_Width() {
  return boxOf(*engine()).Largeur();
}

void Table::put_Width(int32_t value) {
  boxOf(*engine()).SetLargeur(value);
}

int32_t Table::get_Height() {
  return boxOf(*engine()).Hauteur();
}

void Table::put_Height(int32_t value) {
  boxOf(*engine()).SetHauteur(value);
}

void Table::ChangeSource(const std::string& newName, TzrModele* newSourceModel) {
  engine()->ChangerSource(newName, newSourceModel);
}

std::string Table::get_SQLName() {
  return engine()->GetNomSQL();
}

// The field type passes through the conversion, so an unknown type creates a text column. The new
// object is returned over the column just added.
Ref Table::AddField(const std::string& name, FieldType type, int32_t Size) {
  TzrTable* table = engine();
  // Asked for before the column is created: a table of no model throws here, with nothing
  // allocated and the list untouched.
  TzrModele& model = modelOf(*table);
  // No uniqueness check: a second column of the same name is added as the client asks.
  auto* champ = new TzrChamp(table, &table->zrChampList(), name, ConvertirFieldTypeToChampType(type), Size);
  table->zrChampList().Add(champ);
  model.SetIsModified(false);
  return fieldObject(champ);
}

Ref Table::get_SourceModel() {
  // modelOf throws for a table of no model, so unlike most object members this one doesn't answer
  // an empty Ref.
  return modelObject(&modelOf(*engine()));
}

std::string Table::get_SQLAlias() {
  return engine()->GetAliasSQL();
}

// The refresh is the work of the model, limited here to the one table, so a table of no model is
// refused. The flag goes to the engine unchanged and decides about old fields still in use.
void Table::RefreshFieldList(bool isDeleteOldUsedFields) {
  TzrTable* table = engine();
  modelOf(*table).MajzrChampList(false, table, isDeleteOldUsedFields);
}

// ---- TableList ----

int32_t TableList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

Ref TableList::get_ByIndex(int32_t index) {
  TzrTableList& list = *engine();
  // Checked against the count at the time of the call. A client that deletes while walking the
  // list by index must read get_Count again.
  CheckListIndex(index, list.Count());
  return tableObject(dynamic_cast<TzrTable*>(list.Items()[static_cast<std::size_t>(index)]));
}

Ref TableList::get_ByName(const std::string& alias) {
  // The parameter carries the name, whatever clients call it.
  for (TzrComponent* item : engine()->Items()) {
    auto* table = dynamic_cast<TzrTable*>(item);
    if (table != nullptr && table->GetNom() == alias) return tableObject(table);
  }
  return Ref();
}

// Compares the alias, whatever the parameter is called. Two uses of one source table share a name
// but can be told apart here, and the first exact match is returned.
Ref TableList::get_ByAlias(const std::string& name) {
  for (TzrComponent* item : engine()->Items()) {
    auto* table = dynamic_cast<TzrTable*>(item);
    if (table != nullptr && table->Alias() == name) return tableObject(table);
  }
  return Ref();
}

// ---- Join, VirtualLink and their lists ----

TJointureType ConvertirJoinTypeToJointureType(JoinType value) {
  // Kept by number within tjSimple to tjTotale, so the join types must have the same order on both
  // sides. A number out of range gives a simple join.
  const int given = static_cast<int>(value);
  return given >= tjSimple && given <= tjTotale ? static_cast<TJointureType>(given) : tjSimple;
}

JoinType ConvertirJointureTypeToJoinType(TJointureType value) {
  const int given = static_cast<int>(value);
  return given >= jInner && given <= jFullOuter ? static_cast<JoinType>(given) : jInner;
}

// A join knows six comparisons, fewer than a filter does. An operator without a pair, such as
// oNotEnds, becomes oEgal without an error, so a client should read the operator back when unsure.
TOperateurType ConvertirOperatorTypeToOperateurType(OperatorType value) {
  static constexpr Conversion<OperatorType, TOperateurType, 6> table{{{oEqual, oEgal},
                                                                       {oSuperior, oSuperieur},
                                                                       {oInferior, oInferieur},
                                                                       {oSuperiorOrEqual, oSuperieurEgal},
                                                                       {oInferiorOrEqual, oInferieurEgal},
                                                                       {oNotEqual, oDifferent}},
                                                                      oEgal};
  return table(value);
}

// The reverse of the six pairs. Any other engine operator reads as oEqual.
OperatorType ConvertirOperateurTypeToOperatorType(TOperateurType value) {
  static constexpr Conversion<TOperateurType, OperatorType, 6> table{{{oEgal, oEqual},
                                                                       {oSuperieur, oSuperior},
                                                                       {oInferieur, oInferior},
                                                                       {oSuperieurEgal, oSuperiorOrEqual},
                                                                       {oInferieurEgal, oInferiorOrEqual},
                                                                       {oDifferent, oNotEqual}},
                                                                      oEqual};
  return table(value);
}

// The table is looked up by the engine on each call, and a join for which none is found answers an
// empty Ref.
Ref Join::get_Table1() {
  return tableObject(engine()->RetrouverTable1());
}

Ref Join::get_Table2() {
  return tableObject(engine()->RetrouverTable2());
}

Ref Join::get_Field1() {
  return fieldObject(engine()->zrChamp1());
}

void Join::put_Field1(TzrChamp* value) {
  engine()->SetzrChamp1(value);
}

Ref Join::get_Field2() {
  return fieldObject(engine()->zrChamp2());
}

void Join::put_Field2(TzrChamp* value) {
  engine()->SetzrChamp2(value);
}

JoinType Join::get_Type_() {
  return ConvertirJointureTypeToJoinType(engine()->TypeJointure());
}

void Join::put_Type_(JoinType value) {
  engine()->SetTypeJointure(ConvertirJoinTypeToJointureType(value));
}

OperatorType Join::get_joinOperator() {
  return ConvertirOperateurTypeToOperatorType(engine()->Operateur());
}

void Join::put_joinOperator(OperatorType value) {
  engine()->SetOperateur(ConvertirOperatorTypeToOperateurType(value));
}

std::string Join::get_SQLText() {
  return engine()->GetTexte();
}

void Join::put_SQLText(const std::string& value) {
  // A hand-written join text is trusted input of an in-process caller, as in the designer.
  engine()->SetTexte(value);
}

// The engine keeps the opposite flag, a text fixed by hand, so the value is reversed here and
// again on writing. Dynamic true means fixed false.
bool Join::get_IsDynamicSQLText() {
  return !engine()->IsTexteEnDur();
}

void Join::put_IsDynamicSQLText(bool value) {
  engine()->SetIsTexteEnDur(!value);
}

void Join::Delete() {
  engine()->Supprimer();
}

int32_t Join::get_Color() {
  return engine()->Couleur();
}

void Join::put_Color(int32_t value) {
  engine()->SetCouleur(value);
}

int32_t JoinList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

Ref JoinList::get_ByIndex(int32_t index) {
  TzrJointureList& list = *engine();
  CheckListIndex(index, list.Count());
  // The cast protects against an entry of another class, which reads as an empty Ref while keeping
  // its place in the count.
  auto* join = dynamic_cast<TzrJointure*>(list.Items()[static_cast<std::size_t>(index)]);
  if (join == nullptr) return Ref();
  return Make<Join>(EngineHandle(join, join));
}

// A virtual link is held by the same engine class as a join, TzrJointure, but in a list of its
// own. This class shows the tables, the fields and the deletion, and leaves out the join type and
// operator.
Ref VirtualLink::get_Table1() {
  return tableObject(engine()->RetrouverTable1());
}

Ref VirtualLink::get_Table2() {
  return tableObject(engine()->RetrouverTable2());
}

Ref VirtualLink::get_Field1() {
  return fieldObject(engine()->zrChamp1());
}

void VirtualLink::put_Field1(TzrChamp* value) {
  engine()->SetzrChamp1(value);
}

Ref VirtualLink::get_Field2() {
  return fieldObject(engine()->zrChamp2());
}

void VirtualLink::put_Field2(TzrChamp* value) {
  engine()->SetzrChamp2(value);
}

void VirtualLink::Delete() {
  engine()->Supprimer();
}

Ref VirtualLinkList::get_ByIndex(int32_t index) {
  TzrLienVirtuelList& list = *engine();
  CheckListIndex(index, list.Count());
  // The list holds TzrJointure objects, so the cast is to that class. The object made is a
  // VirtualLink, which keeps the join members out of the client's reach.
  auto* link = dynamic_cast<TzrJointure*>(list.Items()[static_cast<std::size_t>(index)]);
  if (link == nullptr) return Ref();
  return Make<VirtualLink>(EngineHandle(link, link));
}

int32_t VirtualLinkList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

// ---- Query and its list ----

std::string Query::get_name() {
  return engine()->GetNom();
}

void Query::put_name(const std::string& value) {
  engine()->SetNom(value);
}

Ref Query::get_TableList() {
  TzrRequete* query = engine();
  // Same list class as for the tables of a model, over the sub-query's own list, and tied to the
  // life of the sub-query.
  return Make<TableList>(EngineHandle(&query->zrTableList(), query));
}

void Query::AddTable(TzrTable* aTable) {
  // A reference: a table already in the sub-query is listed again.
  engine()->zrTableList().Add(aTable);
}

void Query::RemoveTable(TzrTable* aTable) {
  // The counterpart of AddTable: it works on the sub-query's list of references, and the table
  // itself is left to its model.
  engine()->zrTableList().Remove(aTable);
}

void Query::Delete() {
  engine()->Supprimer();
}

// Exact comparison, first match. As elsewhere in this source, a name that is not found gives an
// empty Ref.
Ref QueryList::get_ByName(const std::string& name) {
  for (TzrComponent* item : engine()->Items()) {
    auto* query = dynamic_cast<TzrRequete*>(item);
    if (query != nullptr && query->GetNom() == name) return Make<Query>(EngineHandle(query, query));
  }
  return Ref();
}

Ref QueryList::get_ByIndex(int32_t index) {
  TzrRequeteList& list = *engine();
  CheckListIndex(index, list.Count());
  auto* query = dynamic_cast<TzrRequete*>(list.Items()[static_cast<std::size_t>(index)]);
  if (query == nullptr) return Ref();
  return Make<Query>(EngineHandle(query, query));
}

int32_t QueryList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

// ---- Model ----

Ref ModelObject(TzrModele* model) {
  // Exported for the other classes as well, with the same rule as the local helpers: a null model
  // gives an empty Ref.
  if (model == nullptr) return Ref();
  return Make<Model>(EngineHandle(model, model));
}

// The engine's numbers are one higher than the library's, hence the + 1 here and the - 1 in the
// reverse function: a library value numbered 3 becomes the engine's 4 and comes back as 3. A
// number outside fSingle to fAnnual gives fAucune, so that no shifted value falls outside the
// engine's range.
TFrequenceMAJType ConvertirFrequencyTypeToFrequenceMAJType(FrequencyType value) {
  const int given = static_cast<int>(value);
  return given >= fSingle && given <= fAnnual ? static_cast<TFrequenceMAJType>(given + 1) : fAucune;
}

FrequencyType ConvertirFrequenceMAJTypeToFrequencyType(TFrequenceMAJType value) {
  const int given = static_cast<int>(value);
  // The bounds are the engine's this time, tested before the shift. Whatever lies outside them
  // reads as fNone.
  return given >= fUnique && given <= fAnnuelle ? static_cast<FrequencyType>(given - 1) : fNone;
}

// Three modes have pairs, and the fallback iSuppInsertion stands for the rest. It matches the
// fallback iDeleteInsert of the reverse function, so that mode makes the round trip without a pair
// of its own.
TModeInsertionType ConvertirInsertionTypeToModeInsertionType(InsertionType value) {
  static constexpr Conversion<InsertionType, TModeInsertionType, 3> table{
      {{iRollUp, iCumul}, {iDeleteLinesInsert, iSupprLigneInsert}, {iUpdate, iInsertUpdate}}, iSuppInsertion};
  return table(value);
}

InsertionType ConvertirModeInsertionTypeToInsertionType(TModeInsertionType value) {
  static constexpr Conversion<TModeInsertionType, InsertionType, 3> table{
      {{iCumul, iRollUp}, {iSupprLigneInsert, iDeleteLinesInsert}, {iInsertUpdate, iUpdate}}, iDeleteInsert};
  return table(value);
}

// A choice of two in which anything but idCSV means the warehouse.
TModeleDestinationType ConvertirInsertionDestinationTypeToModeleDestinationType(InsertionDestinationType value) {
  return value == idCSV ? iCSV : iDW;
}

InsertionDestinationType ConvertirModeleDestinationTypeToInsertionDestinationType(TModeleDestinationType value) {
  return value == iCSV ? idCSV : idDW;
}

// Filters take the whole range of operators, from oEqual to oNotEnds, matched by number. This
// differs from the table for joins, which accepts six, so the two conversions can't replace each
// other.
TFiltreOperateurType ConvertirOperatorTypeToFiltreOperateurType(OperatorType value) {
  const int given = static_cast<int>(value);
  return given >= oEqual && given <= oNotEnds ? static_cast<TFiltreOperateurType>(given) : opEgal;
}

OperatorType ConvertirFiltreOperateurTypeToOperatorType(TFiltreOperateurType value) {
  const int given = static_cast<int>(value);
  return given >= opEgal && given <= opNeFinitPasPar ? static_cast<OperatorType>(given) : oEqual;
}

// Lets a column through if its owner is a table and that table is in this very model. It returns
// the field so that the check can be written inside the expression that uses it. The parameter
// name goes into the message to tell the client which argument was refused.
template <typename Base>
TzrChamp* ModelMembers<Base>::ColumnOfModel(TzrChamp* field, const char* parameter) {
  auto* table = dynamic_cast<TzrTable*>(field->Owner());
  if (table == nullptr || table->Modele() != this->engine()) {
    throw HResultError(E_INVALIDARG, Msg(strrs_ChampHorsModele, field->GetNom(), parameter, this->engine()->GetNom()));
  }
  return field;
}

// Null passes, since for the callers it means no field: no parent group, or a setting to be
// cleared. A field of another model throws, because storing it would leave this model pointing at
// a field it does not own.
template <typename Base>
TzrChampBI* ModelMembers<Base>::FieldOfModel(TzrChampBI* field, const char* parameter) {
  if (field != nullptr && !this->engine()->zrChampBIList().Contient(field)) {
    throw HResultError(E_INVALIDARG, Msg(strrs_ChampHorsModele, field->GetNom(), parameter, this->engine()->GetNom()));
  }
  return field;
}

// Tells the warehouse that the model has new fields. Callers run it after the field has entered
// the model's list, and a model without a warehouse connection has nobody to tell.
template <typename Base>
void ModelMembers<Base>::FieldsAdded() {
  if (TzrConnexion* warehouse = this->engine()->ConnexionDW()) AjoutChamp(*warehouse, this->engine());
}

template <typename Base>
std::string ModelMembers<Base>::get_name() {
  return this->engine()->GetNom();
}

template <typename Base>
void ModelMembers<Base>::put_name(const std::string& value) {
  this->engine()->SetNom(value);
}

template <typename Base>
Ref ModelMembers<Base>::get_TableList() {
  TzrModele* model = this->engine();
  return Make<TableList>(EngineHandle(model->zrTableList(), model));
}

template <typename Base>
std::string ModelMembers<Base>::get_fullName() {
  return this->engine()->NomArbre();
}

template <typename Base>
void ModelMembers<Base>::Delete() {
  this->engine()->Supprimer();
}

template <typename Base>
Ref ModelMembers<Base>::get_JoinList() {
  TzrModele* model = this->engine();
  return Make<JoinList>(EngineHandle(model->zrJointureList(), model));
}

template <typename Base>
Ref ModelMembers<Base>::get_FilterGroupWhere() {
  // The where filter and the having filter are two separate trees. The root group is wrapped, and
  // clients build the conditions from there.
  return FilterGroupObject(this->engine()->zrFiltreWhere());
}

template <typename Base>
Ref ModelMembers<Base>::get_FilterGroupHaving() {
  return FilterGroupObject(this->engine()->zrFiltreHaving());
}

template <typename Base>
Ref ModelMembers<Base>::get_FieldList() {
  TzrModele* model = this->engine();
  // The handle points into the model, at its own list of fields, so the model is the component
  // watched.
  return Make<FieldBIList>(EngineHandle(&model->zrChampBIList(), model));
}

template <typename Base>
std::string ModelMembers<Base>::get_Description() {
  return this->engine()->Description();
}

template <typename Base>
void ModelMembers<Base>::put_Description(const std::string& value) {
  this->engine()->SetDescription(value);
}

template <typename Base>
bool ModelMembers<Base>::get_IsLoading() {
  return this->engine()->IsChargement();
}

template <typename Base>
void ModelMembers<Base>::put_IsLoading(bool value) {
  this->engine()->SetIsChargement(value);
}

template <typename Base>
bool ModelMembers<Base>::get_IsCountLine() {
  return this->engine()->IsCompterLigne();
}

template <typename Base>
void ModelMembers<Base>::put_IsCountLine(bool value) {
  this->engine()->SetIsCompterLigne(value);
}

template <typename Base>
FrequencyType ModelMembers<Base>::get_UpdateFrequency() {
  return ConvertirFrequenceMAJTypeToFrequencyType(this->engine()->FrequenceMAJ());
}

template <typename Base>
void ModelMembers<Base>::put_UpdateFrequency(FrequencyType value) {
  this->engine()->SetFrequenceMAJ(ConvertirFrequencyTypeToFrequenceMAJType(value));
}

template <typename Base>
DATE ModelMembers<Base>::get_UpdateDate() {
  return this->engine()->DateMAJ();
}

template <typename Base>
void ModelMembers<Base>::put_UpdateDate(DATE value) {
  this->engine()->SetDateMAJ(value);
}

template <typename Base>
InsertionType ModelMembers<Base>::get_InsertionType() {
  return ConvertirModeInsertionTypeToInsertionType(this->engine()->ModeInsertion());
}

template <typename Base>
void ModelMembers<Base>::put_InsertionType(InsertionType value) {
  this->engine()->SetModeInsertion(ConvertirInsertionTypeToModeInsertionType(value));
}

template <typename Base>
bool ModelMembers<Base>::get_IsTimeOut() {
  return this->engine()->IsGererTimeOut();
}

template <typename Base>
void ModelMembers<Base>::put_IsTimeOut(bool value) {
  this->engine()->SetIsGererTimeOut(value);
}

template <typename Base>
DATE ModelMembers<Base>::get_TimeOut() {
  return this->engine()->TimeOut();
}

// The date type counts days, with the time as the fraction: 2.25 is stored as 0.25, which is six
// o'clock in the morning.
template <typename Base>
void ModelMembers<Base>::put_TimeOut(DATE value) {
  // A time of day: whole days are dropped.
  this->engine()->SetTimeOut(std::fmod(value, 1.0));
}

template <typename Base>
bool ModelMembers<Base>::get_IsSQLTableAutomaticallyNamed() {
  return this->engine()->IsNommageAuto();
}

template <typename Base>
void ModelMembers<Base>::put_IsSQLTableAutomaticallyNamed(bool value) {
  this->engine()->SetIsNommageAuto(value);
}

template <typename Base>
std::string ModelMembers<Base>::get_SQLTableName() {
  return this->engine()->NomTableSQL(true);
}

template <typename Base>
void ModelMembers<Base>::put_SQLTableName(const std::string& value) {
  this->engine()->SetNomTableSQL(value);
}

template <typename Base>
bool ModelMembers<Base>::get_IsAutomaticSQLText() {
  return this->engine()->IsTexteSQLAuto();
}

template <typename Base>
void ModelMembers<Base>::put_IsAutomaticSQLText(bool value) {
  this->engine()->SetIsTexteSQLAuto(value);
}

// The text is asked of the engine on each call, over the model's own tables and fields. It is not
// a copy of what put_SQLText stored.
template <typename Base>
std::string ModelMembers<Base>::get_SQLText() {
  TzrModele* model = this->engine();
  return model->SQL(true, true, model->zrTableList(), &model->zrChampBIList());
}

template <typename Base>
void ModelMembers<Base>::put_SQLText(const std::string& value) {
  // A hand-written SQL text is trusted input of an in-process caller, as in the designer.
  this->engine()->SetTexteSQL(value);
}

template <typename Base>
Ref ModelMembers<Base>::AddTransformedField(const std::string& name, FieldType aFieldType, int32_t Size,
                               const std::string& FormulaText, bool IsCalculatedByDB) {
  TzrModele* model = this->engine();
  // The whole size is kept, not only its low byte.
  auto* champ = new TzrChampBI(model, &model->zrChampBIList(), name, ConvertirFieldTypeToChampType(aFieldType),
                               FormulaText, Size, IsCalculatedByDB ? cBDD : cInterne);
  model->zrChampBIList().Add(champ);
  // Comes after the field has been added to the list, so the warehouse finds it there.
  FieldsAdded();
  return fieldBIObject(champ);
}

// Makes the table in one of two forms, sizes its box, links it when the model is a consolidation,
// and only then puts it in the model's list. No check on the alias is made here.
template <typename Base>
Ref ModelMembers<Base>::AddTable(const std::string& tableName, const std::string& alias, int32_t Top, int32_t Left, int32_t Height,
                    int32_t Width) {
  TzrModele* model = this->engine();
  TzrTable* table = nullptr;
  if (auto* warehouse = dynamic_cast<TzrModeleDW*>(model)) {
    // A warehouse table stands for a source model, named by its tree name in any connection.
    auto* connections = dynamic_cast<TzrConnexionList*>(model->Connexion() ? model->Connexion()->List() : nullptr);
    // The model has to be in a connection that belongs to a list of connections. If either is
    // absent the source stays null, just as when the name matches nothing.
    TzrModele* source =
        connections != nullptr ? dynamic_cast<TzrModele*>(connections->GetModeleByNomArbre(tableName)) : nullptr;
    // An unknown source leaves before anything is created or marked, and the client sees an empty
    // Ref instead of an error.
    if (source == nullptr) return Ref();
    auto* tableDW = new TzrTableDW(warehouse, model->zrTableList(), nullptr, tableName, alias, Top, Left, model->Zoom(),
                                   &source->zrChampBIList());
    // The table takes its fields from the source's list and also keeps the source itself, by which
    // MoveTo later recognises the tables fed by a model.
    tableDW->SetzrModeleSource(source);
    table = tableDW;
  } else {
    table = new TzrTable(model, model->zrTableList(), nullptr, tableName, alias, Top, Left, model->Zoom(), nullptr);
  }
  // The position went to the constructor, the size goes to the box. Without a box, Height and
  // Width are ignored and the table is still added.
  if (TzrVisuelTable* box = table->zrVisuelTable()) {
    box->SetHauteur(Height);
    box->SetLargeur(Width);
  }
  // The consolidated fields are linked to the table before it joins the list.
  if (auto* conso = dynamic_cast<TzrModeleConso*>(model)) conso->LierChamp(table);
  model->zrTableList()->Add(table);
  model->SetIsModified(true);
  return tableObject(table);
}

// Both fields must be columns of this model. The two checks run before the join is created, so a
// refused argument leaves the model as it was.
template <typename Base>
Ref ModelMembers<Base>::AddJoin(TzrChamp* Field1, TzrChamp* Field2, JoinType type, OperatorType joinOperator) {
  TzrModele* model = this->engine();
  TzrTable* table1 = ColumnOfModel(Field1, "Field1")->GetTable();
  TzrTable* table2 = ColumnOfModel(Field2, "Field2")->GetTable();
  auto* join = new TzrJointure(model, Field1, Field2, table1->zrVisuelTable(), table2->zrVisuelTable(),
                               ConvertirJoinTypeToJointureType(type), ConvertirOperatorTypeToOperateurType(joinOperator), 0);
  // The join is told its list and then added to it. Both steps are needed, since the constructor
  // is given the model but not the list.
  join->SetList(model->zrJointureList());
  model->zrJointureList()->Add(join);
  model->SetIsModified(true);
  return Make<Join>(EngineHandle(join, join));
}

namespace {
// The group a new field goes under: the given group, or the given field's own group.
TzrChampBI* parentFor(TzrChampBI* given) {
  if (given == nullptr) return nullptr;
  // Given a group G the answer is G. Given a field inside G the answer is also G, so the new field
  // becomes its neighbour, and for a field outside a group the answer is null, the top level.
  return given->IsGroupe() ? given : given->GroupeParent();
}
}  // namespace

template <typename Base>
Ref ModelMembers<Base>::AddGroupField(const std::string& name, TzrChampBI* parentGroup) {
  TzrModele* model = this->engine();
  // Checked first, so a group of another model throws before the new group exists. A null
  // parentGroup puts the new group at the top level.
  TzrChampBI* parent = parentFor(FieldOfModel(parentGroup, "parentGroup"));
  auto* group = new TzrChampBI(model, &model->zrChampBIList(), name, parent);
  model->zrChampBIList().Add(group);
  FieldsAdded();
  return fieldBIObject(group);
}

// Makes a model field out of a column. ConsoModel has its own version, because its fields are of
// another engine class.
template <typename Base>
Ref ModelMembers<Base>::AddFieldBI(TzrChamp* SourceField, TzrChampBI* parentGroup) {
  TzrModele* model = this->engine();
  ColumnOfModel(SourceField, "SourceField");
  TzrChampBI* parent = parentFor(FieldOfModel(parentGroup, "parentGroup"));
  auto* champ = new TzrChampBI(model, &model->zrChampBIList(), SourceField, parent);
  model->zrChampBIList().Add(champ);
  // The model is marked before the warehouse is told, so that the warehouse meets a model already
  // marked modified.
  model->SetIsModified(true);
  FieldsAdded();
  return fieldBIObject(champ);
}

template <typename Base>
bool ModelMembers<Base>::get_IsExcelModel() {
  return dynamic_cast<TzrModeleExcel*>(this->engine()) != nullptr;
}

template <typename Base>
bool ModelMembers<Base>::get_IsTextModel() {
  return dynamic_cast<TzrModeleTexte*>(this->engine()) != nullptr;
}

template <typename Base>
bool ModelMembers<Base>::get_IsConsoModel() {
  return dynamic_cast<TzrModeleConso*>(this->engine()) != nullptr;
}

namespace {
// A new object of a model kind over the model, or nil when the model is not of that kind.
template <typename Class>
Ref modelKindObject(TzrModele* model) {
  auto* typed = dynamic_cast<typename Class::Engine*>(model);
  if (typed == nullptr) return Ref();
  // The handle gets the pointer already cast to the engine class of the kind, the one the new
  // object works with, while the model stays the component watched.
  return Make<Class>(EngineHandle(typed, model));
}
}  // namespace

template <typename Base>
Ref ModelMembers<Base>::get_AsExcelModel() {
  return modelKindObject<ExcelModel>(this->engine());
}

template <typename Base>
Ref ModelMembers<Base>::get_AsTextModel() {
  return modelKindObject<TextModel>(this->engine());
}

template <typename Base>
Ref ModelMembers<Base>::get_AsConsoModel() {
  return modelKindObject<ConsoModel>(this->engine());
}

template <typename Base>
ModelType ModelMembers<Base>::get_type() {
  // The kinds are tried in turn and the first match wins. Whatever is left is mSimple, so a
  // warehouse model that is not a consolidation reads as simple.
  if (get_IsConsoModel()) return mConso;
  if (get_IsTextModel()) return mText;
  if (get_IsExcelModel()) return mExcel;
  return mSimple;
}

template <typename Base>
std::string ModelMembers<Base>::get_folder() {
  // Warehouse models alone have a folder. For the others the text is empty, which a client can use
  // as a test.
  auto* warehouse = dynamic_cast<TzrModeleDW*>(this->engine());
  return warehouse != nullptr ? warehouse->NomDossierDW() : std::string();
}

template <typename Base>
Ref ModelMembers<Base>::get_AsModel() {
  return ModelObject(this->engine());
}

template <typename Base>
bool ModelMembers<Base>::get_IsModified() {
  return this->engine()->IsModified();
}

template <typename Base>
Ref ModelMembers<Base>::get_QueryList() {
  TzrModele* model = this->engine();
  return Make<QueryList>(EngineHandle(model->zrRequeteList(), model));
}

template <typename Base>
Ref ModelMembers<Base>::AddQuery(const std::string& name) {
  TzrModele* model = this->engine();
  auto* query = new TzrRequete(model, model->zrRequeteList(), name);
  model->zrRequeteList()->Add(query);
  model->SetIsModified(false);
  return Make<Query>(EngineHandle(query, query));
}

template <typename Base>
Ref ModelMembers<Base>::get_VirtualLinkList() {
  TzrModele* model = this->engine();
  return Make<VirtualLinkList>(EngineHandle(model->zrLienVirtuelList(), model));
}

// Takes the same checks as AddJoin, but the type and the operator are fixed to a simple join on
// equality, and the link goes to the list of virtual links, not to the joins.
template <typename Base>
Ref ModelMembers<Base>::AddVirtualLink(TzrChamp* Field1, TzrChamp* Field2) {
  TzrModele* model = this->engine();
  TzrTable* table1 = ColumnOfModel(Field1, "Field1")->GetTable();
  TzrTable* table2 = ColumnOfModel(Field2, "Field2")->GetTable();
  auto* link = new TzrJointure(model, Field1, Field2, table1->zrVisuelTable(), table2->zrVisuelTable(), tjSimple,
                               oEgal, 0);
  link->SetList(model->zrLienVirtuelList());
  model->zrLienVirtuelList()->Add(link);
  model->SetIsModified(true);
  return Make<VirtualLink>(EngineHandle(link, link));
}

namespace {

// A new, empty model of the same class as aModel, owned by aOwner, in its model list.
TzrModele* newModelLike(const TzrModele& model, TzrConnexion& owner, const std::string& name) {
  TzrList* list = &owner.zrModeleList();
  // A cast also accepts derived classes, so the more specific kind has to come first: tried later,
  // a consolidation could be taken for the more general warehouse model. The new model is given
  // the list but isn't added to it here, which CopyTo does after loading.
  if (dynamic_cast<const TzrModeleConso*>(&model)) return new TzrModeleConso(&owner, list, name);
  if (dynamic_cast<const TzrModeleDW*>(&model)) return new TzrModeleDW(&owner, list, name);
  if (dynamic_cast<const TzrModeleExcel*>(&model)) return new TzrModeleExcel(&owner, list, name);
  if (dynamic_cast<const TzrModeleTexte*>(&model)) return new TzrModeleTexte(&owner, list, name);
  // The exact type is required this time. A class derived from the plain model and not named above
  // would pass a cast and be copied as something less than it is, so it is refused instead.
  if (typeid(model) == typeid(TzrModele)) return new TzrModele(&owner, list, name);
  throw Exception(std::string("modèle de classe ") + model.NomClasse() + " non reproductible");
}

// The i-th name a copy may take: the name itself, then the name followed by the number. A move
// keeps names within the 18 characters the warehouse's table names are built from: past 18
// characters, the 18th gives way to the number.
std::string candidateName(const std::string& name, int i, bool isMove) {
  // Sales with number 2 gives Sales2. For a move, ABCDEFGHIJKLMNOPQRST (20 characters) with number
  // 2 gives ABCDEFGHIJKLMNOPQ2ST: the R in 18th place is replaced and the tail kept. A name of
  // exactly 18 characters is not cut, and the number is added at its end.
  if (i == 1) return name;
  const std::string number = std::to_string(i);
  if (isMove && name.size() > 18) return name.substr(0, 17) + number + name.substr(18);
  return name + number;
}

// Refusals are written to the journal and not thrown. The caller then returns null, so the client
// sees an empty Ref or false, and the reason stands in the journal.
void journalRefusal(const TzrModele& model, const std::string& why) {
  EcrireJournal("Copie du modèle " + model.NomArbre() + " non faite : " + why, {}, {}, true);
}

}  // namespace

// Common part of DuplicateTo and MoveTo: check the destination, save the source, copy its file
// under a free name, load the copy as a new model and put it in the target's list. Null means a
// refusal already written to the journal, while an invalid folder or a failed load throws. The new
// model still has the SQL table name and links of the file, which callers adjust.
template <typename Base>
TzrModele* ModelMembers<Base>::CopyTo(TzrConnexion* connection, const std::string& folder, bool isMove, bool& saved) {
  TzrModele* model = this->engine();
  TzrConnexion* warehouse = model->ConnexionDW();
  const bool isWarehouseModel = dynamic_cast<TzrModeleDW*>(model) != nullptr;
  saved = false;
  // What is required depends on the kind: a warehouse model is placed by its folder and can do
  // without a connection, another model needs a connection and ignores the folder.
  if (isWarehouseModel ? folder.empty() : connection == nullptr) {
    journalRefusal(*model, isWarehouseModel ? "dossier de l'entrepôt absent" : "connexion absente");
    return nullptr;
  }
  // The folder becomes one level under the warehouse folder: a name that could leave it is refused.
  if (isWarehouseModel && !IsNomFichierValide(folder)) {
    throw HResultError(E_INVALIDARG, Msg(strrs_DossierAutomationInvalide, folder));
  }
  // A warehouse model given no connection stays in the warehouse. For the other kinds the
  // connection was checked above, so the second choice doesn't arise.
  TzrConnexion* target = connection != nullptr ? connection : warehouse;
  if (target == nullptr || (isWarehouseModel && warehouse == nullptr)) {
    journalRefusal(*model, "pas d'entrepôt dans le projet");
    return nullptr;
  }
  bool accepted = true;
  // A simple model may not enter the warehouse or a file connection, and a file model needs a file
  // connection. The other natures have no condition here.
  switch (model->Nature()) {
    case mnSimple:
      accepted = target != warehouse && !target->IsConnexionFichier();
      break;
    case mnFichier:
      accepted = target->IsConnexionFichier();
      break;
    default:
      break;
  }
  if (!accepted) {
    journalRefusal(*model, "connexion " + target->GetNom() + " refusée pour ce type de modèle");
    return nullptr;
  }
  // The copy is made from the file on disk, so changes still in memory must be written first or
  // the copy would lack them. From here on saved is true even if a later step fails.
  if (model->IsModified()) model->Sauver();
  saved = true;

  namespace fs = std::filesystem;
  const fs::path destination =
      isWarehouseModel ? fs::path(warehouse->CheminRepertoire()) / folder : fs::path(target->CheminRepertoire());
  std::error_code error;
  // A failure is not tested here: if the folder is still absent, the file copy below fails and
  // that error is written to the journal.
  fs::create_directories(destination, error);
  std::string name;
  for (int i = 1;; ++i) {
    name = candidateName(model->GetNom(), i, isMove);
    // A name is free when no file has it in the destination, whatever the models in memory are
    // called. In a move the former file is still there, so moving Sales into the folder it already
    // occupies gives Sales2.
    if (!fs::exists(destination / (name + ".mdl"))) break;
  }
  const fs::path copy = destination / (name + ".mdl");
  // With the option none an existing file is an error and isn't overwritten, which covers a file
  // that appeared after the search for a free name.
  if (!fs::copy_file(model->CheminModele(), copy, fs::copy_options::none, error)) {
    journalRefusal(*model, "copie vers " + copy.string() + " impossible : " + error.message());
    return nullptr;
  }

  TzrModele* created = newModelLike(*model, *target, name);
  // From here a failure must undo two things, the object and the file just copied. Otherwise a
  // stray file would stay in the folder, and its name would count as taken next time.
  try {
    TChargementInfo info;
    info.Fichier = copy.string();
    info.Nom = name;
    created->Charger(std::move(info), false);
    // The name alone: the engine rename would move the file just copied.
    static_cast<TzrComponent*>(created)->TzrComponent::SetNom(name);
  } catch (...) {
    delete created;
    // This form of remove reports through error and doesn't throw, so the exception rethrown below
    // is still the one from the load.
    std::filesystem::remove(copy, error);
    throw;
  }
  // Added after the load has succeeded, so a model that failed to load is not seen in the list,
  // not even for a moment.
  target->zrModeleList().Add(created);
  if (warehouse != nullptr) {
    // The warehouse may go first (a project being closed): then there is nothing left to drop.
    created->OnBeforeSupprimer = [warehouse, alive = warehouse->AliveToken()](TzrModele* deleted) {
      if (alive->load(std::memory_order_acquire)) SupprimerTableCorrespondante(*warehouse, deleted);
    };
  }
  // The folder is set on the loaded model, since the file copied may still carry the former one.
  if (isWarehouseModel) static_cast<TzrModeleDW*>(created)->SetNomDossierDW(folder);
  return created;
}

// Makes an independent second model from the copy. What must be unique in the project is renewed:
// the SQL table name first, then the index names built from it. The warehouse links are rebuilt
// last, once the names are settled.
template <typename Base>
Ref ModelMembers<Base>::DuplicateTo(TzrConnexion* Connection, const std::string& folder) {
  TzrModele* model = this->engine();
  TzrConnexion* warehouse = model->ConnexionDW();
  bool saved = false;
  TzrModele* copy = CopyTo(Connection, folder, false, saved);
  if (copy == nullptr) return Ref();
  // An automatic name is generated again for the copy. A name chosen by hand is used as the base
  // for a new one, asked of the list of connections, and without such a list it stays as copied.
  if (copy->IsNommageAuto()) {
    copy->RegenererNomTableSQL(true);
  } else if (auto* connections = dynamic_cast<TzrConnexionList*>(copy->Connexion()->List())) {
    copy->SetNomTableSQL(connections->NouveauNomTableSQLPersonnalise(copy->NomTableSQL(true)));
  }
  // Index names are unique in the project: the copy's indexes get new ones.
  const auto* project = dynamic_cast<const TzrProjet*>(model->Projet());
  // Without a project the list of known index names is empty. The names are collected once, before
  // the loop starts changing those of the copy.
  const StringList indexNames = project != nullptr ? project->GetIndexList() : StringList();
  for (std::size_t index = 0; index < copy->zrChampBIList().Count(); ++index) {
    TzrChampBI* champ = copy->zrChampBIList().GetItem(index);
    if (champ->IsIndex()) {
      champ->SetNomIndex(TzrChampBI::ClassNouveauNomIndex(copy->GetNomTableSQLPourIndex(), indexNames,
                                                          warehouse != nullptr && warehouse->IsAS400()));
    }
  }
  if (warehouse != nullptr) {
    // All the warehouse's tables are linked to their models first, then the fields of the copy to
    // their parent fields, which are reached through those tables.
    LinkerTableDWModeleDW(*warehouse);
    if (auto* copyDW = dynamic_cast<TzrModeleDW*>(copy)) copyDW->LinkerChampBIPere(true, nullptr);
  }
  return ModelObject(copy);
}

// A move is a copy followed by the deletion of the former model, with the warehouse redirected in
// between. The order is strict: rename and rebind while the former model exists, cut the links
// that lead to it, delete it, point this object at the new model, then link the fields again.
template <typename Base>
bool ModelMembers<Base>::MoveTo(TzrConnexion* Connection, const std::string& folder) {
  TzrModele* former = this->engine();
  TzrConnexion* warehouse = former->ConnexionDW();
  bool saved = false;
  TzrModele* moved = CopyTo(Connection, folder, true, saved);
  // A refused copy leaves here, before a link or a name has been changed. The former model may
  // have been saved, and nothing more.
  if (moved == nullptr) return false;
  // The warehouse tables fed by the former model follow it: they are renamed while they still
  // refer to it, then bound to the moved model before the former one goes, and the former's
  // deletion no longer drops them.
  std::vector<TzrModeleDW*> fedModels;
  if (warehouse != nullptr) {
    // Inside the warehouse the place of a model is its folder, elsewhere it is its connection. The
    // boxes that show the model are therefore renamed by one or by the other.
    if (former->Connexion() == warehouse) {
      auto* formerDW = dynamic_cast<TzrModeleDW*>(former);
      RenommerVisuelTableDossier(*warehouse, formerDW != nullptr ? formerDW->NomDossierDW() : std::string(), folder,
                                 former);
    } else {
      RenommerVisuelTableConn(*warehouse, former->Connexion()->GetNom(), moved->Connexion()->GetNom(), former);
    }
    // The copy may have taken another name because the first one was in use, for example Sales2
    // for Sales, and the boxes then follow that too.
    if (moved->GetNom() != former->GetNom()) {
      RenommerVisuelTableModele(*warehouse, former, former->GetNom(), moved->GetNom());
    }
    for (TzrComponent* item : warehouse->zrModeleList().Items()) {
      auto* warehouseModel = dynamic_cast<TzrModeleDW*>(item);
      // The former model is left out because it is about to be deleted. The other warehouse models
      // are searched for tables whose source it is.
      if (warehouseModel == nullptr || warehouseModel == former) continue;
      bool feeds = false;
      for (TzrComponent* tableItem : warehouseModel->zrTableList()->Items()) {
        auto* table = dynamic_cast<TzrTableDW*>(tableItem);
        if (table == nullptr || table->GetzrModeleSource() != former) continue;
        for (TzrComponent* fieldItem : table->zrChampList().Items()) {
          auto* field = dynamic_cast<TzrChampBI*>(fieldItem);
          // Parent links that lead to fields of the former model are cleared now, as those fields
          // go with it. They are set again at the end from the moved model's fields.
          if (field != nullptr && former->zrChampBIList().Contient(field->zrChampBIPere)) field->zrChampBIPere = nullptr;
        }
        table->SetzrModeleSource(moved);
        feeds = true;
      }
      // Each model is remembered once, however many of its tables were fed by the former one, so
      // it is linked again a single time.
      if (feeds) fedModels.push_back(warehouseModel);
    }
  }
  for (std::size_t index = 0; index < former->zrChampBIList().Count(); ++index) {
    // The other side of the same links: the former fields forget their children, so that deleting
    // them does not reach fields that now depend on the moved model.
    if (TzrChampBIList* children = former->zrChampBIList().GetItem(index)->zrChampBIFilsList()) children->Clear();
  }
  // The hook set by CopyTo drops the warehouse table when a model is deleted. It is removed first,
  // because that table now serves the moved model.
  former->OnBeforeSupprimer = nullptr;
  // Leaves its connection's list and deletes its file (to the recycle bin when the project says so).
  former->Supprimer();
  // The client keeps this object, and its former engine model no longer exists. Rebinding makes
  // the members work on the moved model, and the former pointer must not be used after this point.
  this->Rebind(EngineHandle(dynamic_cast<typename Base::Engine*>(moved), moved));
  if (warehouse != nullptr) {
    LinkerTableDWModeleDW(*warehouse);
    // Done after the tables have been linked to their models, and for the models remembered above,
    // whose parent links were cleared. The moved model, if in the warehouse, gets the same
    // treatment.
    for (TzrModeleDW* fed : fedModels) fed->LinkerChampBIPere(true, nullptr);
    if (auto* movedDW = dynamic_cast<TzrModeleDW*>(moved)) movedDW->LinkerChampBIPere(true, nullptr);
  }
  return true;
}

template <typename Base>
Ref ModelMembers<Base>::get_SourceConnection() {
  return ConnectionObject(this->engine()->Connexion());
}

template <typename Base>
bool ModelMembers<Base>::get_DeleteLinesIsAutomaticSQLText() {
  return this->engine()->IsTexteAutomatiqueDeleteInsert();
}

template <typename Base>
void ModelMembers<Base>::put_DeleteLinesIsAutomaticSQLText(bool value) {
  this->engine()->SetIsTexteAutomatiqueDeleteInsert(value);
}

template <typename Base>
std::string ModelMembers<Base>::get_DeleteLinesSQLText() {
  return this->engine()->TexteDeleteInsert();
}

template <typename Base>
void ModelMembers<Base>::put_DeleteLinesSQLText(const std::string& value) {
  // Trusted input of an in-process caller, as the model's own SQL text.
  this->engine()->SetTexteDeleteInsert(value);
}

template <typename Base>
Ref ModelMembers<Base>::get_DeleteLinesField() {
  return fieldBIObject(this->engine()->zrChampDeleteInsert());
}

// Null is accepted and clears the choice, while a field of another model throws through
// FieldOfModel.
template <typename Base>
void ModelMembers<Base>::put_DeleteLinesField(TzrChampBI* value) {
  this->engine()->SetzrChampDeleteInsert(FieldOfModel(value, "value"));
}

// Uses the filter conversion with its full range, not the one for joins, so operators such as
// oNotEnds are kept.
template <typename Base>
OperatorType ModelMembers<Base>::get_DeleteLinesOperator() {
  return ConvertirFiltreOperateurTypeToOperatorType(this->engine()->OperateurDeleteInsert());
}

template <typename Base>
void ModelMembers<Base>::put_DeleteLinesOperator(OperatorType value) {
  this->engine()->SetOperateurDeleteInsert(ConvertirOperatorTypeToFiltreOperateurType(value));
}

template <typename Base>
Ref ModelMembers<Base>::get_DeleteLinesValue1() {
  TzrModele* model = this->engine();
  // The engine keeps these values in a sorted list, a different class from the plain text list.
  // The Sorted tag tells TextList which of the two stands behind the handle, and a mismatch would
  // make it read the wrong class.
  return Make<TextList>(EngineHandle(&model->ValeurDeleteInsert(), model), TextList::Sorted{});
}

template <typename Base>
std::string ModelMembers<Base>::get_DeleteLinesValue2() {
  return this->engine()->ValeurDeleteInsert2();
}

template <typename Base>
void ModelMembers<Base>::put_DeleteLinesValue2(const std::string& value) {
  this->engine()->SetValeurDeleteInsert2(value);
}

// Works like the translation of a field: exact id, first match, and an empty text when there is
// none.
template <typename Base>
std::string ModelMembers<Base>::get_Translation(const std::string& id) {
  const StringList& translations = this->engine()->zrTraductionList();
  for (std::size_t index = 0; index < translations.Count(); ++index) {
    if (translations.Names(index) == id) return translations.ValueFromIndex(index);
  }
  return {};
}

template <typename Base>
void ModelMembers<Base>::put_Translation(const std::string& id, const std::string& value) {
  // An unchanged text stops here and leaves the model unmarked, and so does an empty text for an
  // id that has no line yet.
  if (get_Translation(id) == value) return;
  TzrModele* model = this->engine();
  model->zrTraductionList().SetValue(id, value);
  model->SetIsModified(false);
}

template <typename Base>
std::string ModelMembers<Base>::get_DestinationPath() {
  return this->engine()->CheminDestination();
}

template <typename Base>
void ModelMembers<Base>::put_DestinationPath(const std::string& value) {
  this->engine()->SetCheminDestination(value);
}

template <typename Base>
bool ModelMembers<Base>::get_IsCSVWithLabel() {
  return this->engine()->IsCSVAvecLibelle();
}

template <typename Base>
void ModelMembers<Base>::put_IsCSVWithLabel(bool value) {
  this->engine()->SetIsCSVAvecLibelle(value);
}

template <typename Base>
bool ModelMembers<Base>::get_IsIncludeSourceModel() {
  return this->engine()->IsInclureSourceETL();
}

template <typename Base>
void ModelMembers<Base>::put_IsIncludeSourceModel(bool value) {
  this->engine()->SetIsInclureSourceETL(value);
}

template <typename Base>
int32_t ModelMembers<Base>::get_CountMultipleRaws() {
  return this->engine()->GetNombreMultiligne();
}

template <typename Base>
void ModelMembers<Base>::put_CountMultipleRaws(int32_t value) {
  this->engine()->SetNombreMultiligne(value);
}

template <typename Base>
InsertionDestinationType ModelMembers<Base>::get_InsertionDestination() {
  return ConvertirModeleDestinationTypeToInsertionDestinationType(this->engine()->DestinationType());
}

template <typename Base>
void ModelMembers<Base>::put_InsertionDestination(InsertionDestinationType value) {
  this->engine()->SetDestinationType(ConvertirInsertionDestinationTypeToModeleDestinationType(value));
}

template <typename Base>
Ref ModelMembers<Base>::get_KeyInsertUpdate() {
  return fieldBIObject(this->engine()->ChampInsertUpdate());
}

// Null clears the key. A field that isn't in this model's list is refused before the engine is
// touched.
template <typename Base>
void ModelMembers<Base>::put_KeyInsertUpdate(TzrChampBI* value) {
  this->engine()->SetChampInsertUpdate(FieldOfModel(value, "value"));
}

// One line for each of the four model bases. The bodies are in this source, and other sources link
// against what is emitted here.
template class ModelMembers<ModelBase>;
template class ModelMembers<ConsoModelBase>;
template class ModelMembers<ExcelModelBase>;
template class ModelMembers<TextModelBase>;

// ---- The three model kinds ----

Ref ConsoModel::AddJoin(TzrChamp*, TzrChamp*, JoinType, OperatorType) {
  // A consolidation stacks its tables one after the other: it has no joins to add.
  return Ref();
}

// The same checks and steps as the general version, with a TzrChampConso instead of an ordinary
// model field. A change to one version normally belongs in the other too.
Ref ConsoModel::AddFieldBI(TzrChamp* SourceField, TzrChampBI* parentGroup) {
  TzrModeleConso* model = engine();
  ColumnOfModel(SourceField, "SourceField");
  TzrChampBI* parent = parentFor(FieldOfModel(parentGroup, "parentGroup"));
  auto* champ = new TzrChampConso(model, &model->zrChampBIList(), SourceField, parent);
  model->zrChampBIList().Add(champ);
  model->SetIsModified(true);
  FieldsAdded();
  return fieldBIObject(champ);
}

Ref ConsoModel::get_AsConsoModel() {
  AddRef();
  return Ref(this);
}

Ref ConsoModel::DuplicateTo(TzrConnexion*, const std::string& folder) {
  // Always within the warehouse, into the given folder.
  return ModelMembers::DuplicateTo(nullptr, folder);
}

// The connection given by the client is ignored. Passing null makes CopyTo fall back on the
// warehouse, and an empty folder is refused there.
bool ConsoModel::MoveTo(TzrConnexion*, const std::string& folder) {
  return ModelMembers::MoveTo(nullptr, folder);
}

template <typename Base>
std::string FileModelMembers<Base>::get_SourceFile() {
  return this->engine()->CheminFichier();
}

template <typename Base>
void FileModelMembers<Base>::put_SourceFile(const std::string& value) {
  this->engine()->SetCheminFichier(value);
}

template <typename Base>
std::string FileModelMembers<Base>::get_FullSourceFile() {
  return this->engine()->GetCheminCompletFichier();
}

template <typename Base>
int32_t FileModelMembers<Base>::get_FirstLine() {
  return this->engine()->PremLigneImport();
}

template <typename Base>
void FileModelMembers<Base>::put_FirstLine(int32_t value) {
  this->engine()->SetPremLigneImport(value);
}

template <typename Base>
int32_t FileModelMembers<Base>::get_LabelLineNumber() {
  return this->engine()->LigneLibelle();
}

template <typename Base>
void FileModelMembers<Base>::put_LabelLineNumber(int32_t value) {
  this->engine()->SetLigneLibelle(value);
}

// Can be called again: the first call makes the table, later ones refresh its columns from the
// file. In both cases the first table of the list is returned.
template <typename Base>
Ref FileModelMembers<Base>::CreateTable() {
  TzrModeleFichier* model = this->engine();
  TzrTableList& tables = *model->zrTableList();
  if (tables.Count() > 0) {
    // As a loading run does: columns gone from the file go, with what uses them.
    model->MajzrChampList(true, tables.GetItem(0), true);
  } else {
    // Reached when the list is still empty. The table is then read back from the list, not taken
    // from this call.
    model->AjouterTable(nullptr);
  }
  return tableObject(tables.GetItem(0));
}

template class FileModelMembers<ExcelModelBase>;
template class FileModelMembers<TextModelBase>;

int32_t ExcelModel::get_SheetNumber() {
  return engine()->NumFeuille();
}

void ExcelModel::put_SheetNumber(int32_t value) {
  engine()->SetNumFeuille(value);
}

std::string ExcelModel::get_SheetName() {
  return engine()->NomFeuille();
}

void ExcelModel::put_SheetName(const std::string& value) {
  engine()->SetNomFeuille(value);
}

bool ExcelModel::get_IsChoiceByNumber() {
  return engine()->IsChoixFeuilleNumero();
}

void ExcelModel::put_IsChoiceByNumber(bool value) {
  engine()->SetIsChoixFeuilleNumero(value);
}

Ref ExcelModel::get_AsExcelModel() {
  AddRef();
  return Ref(this);
}

std::string TextModel::get_Separator() {
  return engine()->Separateur();
}

void TextModel::put_Separator(const std::string& value) {
  // An empty separator is refused before the engine is touched, so the former one stays in place.
  if (value.empty()) throw HResultError(E_INVALIDARG, Msg(strrs_SeparateurVide));
  // One character is kept, counted as a character and not as a byte: the text ;| is stored as ;
  // alone.
  engine()->SetSeparateur(Utf8Left(value, 1));
}

Ref TextModel::get_AsTextModel() {
  AddRef();
  return Ref(this);
}

// ---- ModelList ----

int32_t ModelList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

Ref ModelList::get_ByIndex(int32_t index) {
  TzrModeleBaseList& list = *engine();
  CheckListIndex(index, list.Count());
  return ModelObject(dynamic_cast<TzrModele*>(list.Items()[static_cast<std::size_t>(index)]));
}

// Ignores letter case, unlike the lists of tables, fields and sub-queries, where the case must
// match. The first match is returned.
Ref ModelList::get_ByName(const std::string& name) {
  for (TzrComponent* item : engine()->Items()) {
    auto* model = dynamic_cast<TzrModele*>(item);
    if (model != nullptr && SameTextAscii(model->GetNom(), name)) return ModelObject(model);
  }
  return Ref();
}

// ---- TextList ----

const std::vector<std::string>& TextList::Lines() const {
  // Gives the lines themselves by reference, from whichever of the two list classes stands behind
  // the object. A change to the list may invalidate the reference, so the members that write look
  // the list up again.
  return FSorted ? SortedList()->Lignes() : engine()->Lignes();
}

void TextList::Add(const std::string& Value) {
  // A sorted list places the text in order and ignores one it already holds.
  if (FSorted) {
    SortedList()->Add(Value);
  } else {
    engine()->Add(Value);
  }
}

std::string TextList::get_ByIndex(int32_t index) {
  const std::vector<std::string>& lines = Lines();
  CheckListIndex(index, lines.size());
  // The line is returned whole, key and value together when it has that form.
  return lines[static_cast<std::size_t>(index)];
}

int32_t TextList::get_Count() {
  return static_cast<int32_t>(Lines().size());
}

// The lines after the deleted one move down by one, so a client deleting several should start from
// the end.
void TextList::Delete(int32_t index) {
  CheckListIndex(index, Lines().size());
  if (FSorted) {
    SortedList()->Delete(static_cast<std::size_t>(index));
  } else {
    engine()->Delete(static_cast<std::size_t>(index));
  }
}

// Compares the whole line. In a list holding color=red the text color is not found here, though
// IndexOfName finds it as a key.
bool TextList::get_Has(const std::string& Value) {
  for (const std::string& line : Lines()) {
    if (sameText(line, Value, FCaseSensitive)) return true;
  }
  return false;
}

int TextList::IndexOfName(const std::string& key) const {
  const std::vector<std::string>& lines = Lines();
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    // The key is the part before the first equals sign. For a line without one, find gives npos
    // and substr takes the whole line, so the line draft has the key draft. The first match wins,
    // and FCaseSensitive decides about letter case.
    if (sameText(std::string_view(line).substr(0, line.find('=')), key, FCaseSensitive)) return static_cast<int>(index);
  }
  return -1;
}

// The value is what follows the first equals sign: a=b=c gives b=c for the key a. A missing key, a
// line without the sign and an empty value read alike as an empty text, and get_Has or the index
// tells them apart.
std::string TextList::get_Value(const std::string& Key) {
  const int index = IndexOfName(Key);
  if (index < 0) return {};
  const std::string& line = Lines()[static_cast<std::size_t>(index)];
  const std::size_t equals = line.find('=');
  return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

// An empty value removes the line, and any other value replaces the line of the key or adds one.
// IndexOfName runs before the change, so its index is still valid when used.
void TextList::put_Value(const std::string& Key, const std::string& value) {
  const int index = IndexOfName(Key);
  const std::string line = Key + "=" + value;
  if (FSorted) {
    SortedTextList& list = *SortedList();
    // In a sorted list the old line is taken out and the new one added, because writing over it in
    // place could break the order. The line may therefore change position.
    if (index >= 0) list.Delete(static_cast<std::size_t>(index));
    if (!value.empty()) list.Add(line);
    return;
  }
  StringList& list = *engine();
  if (value.empty()) {
    if (index >= 0) list.Delete(static_cast<std::size_t>(index));
  } else if (index >= 0) {
    // In a plain list the line keeps its position, which matters to clients that also read by
    // index.
    list[static_cast<std::size_t>(index)] = line;
  } else {
    list.Add(line);
  }
}

void TextList::Clear() {
  if (FSorted) {
    SortedList()->Clear();
  } else {
    engine()->Clear();
  }
}

// The same operation under a method name, with the same rule that an empty value removes the line.
void TextList::SetValue(const std::string& Key, const std::string& Value) {
  put_Value(Key, Value);
}

namespace {

// A client may create any of these classes itself. The object it gets is bound to no engine object
// (its fields cleared, as on creation by the library before it hands the references over): every
// member then answers that the object is disconnected, and nothing reads through a null reference.
const bool kCreatorsRegistered = [] {
  // These calls run when the constant is initialised, as the program or library starts, and the
  // constant exists to make that happen. A new class that clients may create needs its own line
  // here, with an empty handle as in the others.
  RegisterCreator(kModelClass, [] { return Make<Model>(EngineHandle()); });
  RegisterCreator(kConsoModelClass, [] { return Make<ConsoModel>(EngineHandle()); });
  RegisterCreator(kExcelModelClass, [] { return Make<ExcelModel>(EngineHandle()); });
  RegisterCreator(kTextModelClass, [] { return Make<TextModel>(EngineHandle()); });
  RegisterCreator(kModelListClass, [] { return Make<ModelList>(EngineHandle()); });
  RegisterCreator(kTableClass, [] { return Make<Table>(EngineHandle()); });
  RegisterCreator(kTableListClass, [] { return Make<TableList>(EngineHandle()); });
  RegisterCreator(kFieldClass, [] { return Make<Field>(EngineHandle()); });
  RegisterCreator(kFieldListClass, [] { return Make<FieldList>(EngineHandle()); });
  RegisterCreator(kFieldBIClass, [] { return Make<FieldBI>(EngineHandle()); });
  RegisterCreator(kFieldBIListClass, [] { return Make<FieldBIList>(EngineHandle()); });
  RegisterCreator(kFieldConsoClass, [] { return Make<FieldConso>(EngineHandle()); });
  RegisterCreator(kJoinClass, [] { return Make<Join>(EngineHandle()); });
  RegisterCreator(kJoinListClass, [] { return Make<JoinList>(EngineHandle()); });
  RegisterCreator(kQueryClass, [] { return Make<Query>(EngineHandle()); });
  RegisterCreator(kQueryListClass, [] { return Make<QueryList>(EngineHandle()); });
  RegisterCreator(kVirtualLinkClass, [] { return Make<VirtualLink>(EngineHandle()); });
  RegisterCreator(kVirtualLinkListClass, [] { return Make<VirtualLinkList>(EngineHandle()); });
  RegisterCreator(kTextListClass, [] { return Make<TextList>(EngineHandle(), true); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
