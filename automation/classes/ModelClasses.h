#pragma once
// The library's objects over a data model: the model of each kind, its source tables and their
// columns, its calculated fields, joins, sub-queries and virtual links, the lists that walk them,
// and the lists of texts that fields and other objects hand out. Each wraps a live engine object
// it does not own; the conversions between the library's enumerations and the engine's are shared
// with every object that reads or writes those values.

#include "automation/generated/VanteloServer.h"

#include <string>

#include "model/filter/Filtre.h"
#include "model/objects/Masque.h"

namespace vantelo::automation::vantelo_classes {

// Field types: the same order on both sides; any other value gives the first one.
TChampType ConvertirFieldTypeToChampType(FieldType value);
FieldType ConvertirChampTypeToFieldType(TChampType value);

// Conversions of a calculated field's settings. Qualification: only 1 is the indicator.
TAgregationType ConvertirAggregationTypeToAgregationType(AggregationType value);
AggregationType ConvertirAgregationTypeToAggregationType(TAgregationType value);
TTriType ConvertirSortTypeToTriType(SortType value);
SortType ConvertirTriTypeToSortType(TTriType value);
TQualificationType ConvertirOLEQualificationTypeToQualificationType(QualificationType value);
QualificationType ConvertirQualificationTypeToOLEQualificationType(TQualificationType value);
TAgregationFormuleType ConvertirFormulaAggregationTypeToAgregationFormuleType(FormulaAggregationType value);
FormulaAggregationType ConvertirAgregationFormuleTypeToFormulaAggregationType(TAgregationFormuleType value);

// The column-level members every field object has, over its engine field.
template <typename Base>
class FieldMembers : public Base {
 public:
  using Base::Base;
  std::string get_name() override;
  void put_name(const std::string& value) override;
  FieldType get_FieldType() override;
  void put_FieldType(FieldType value) override;
  int32_t get_Size() override;
  void put_Size(int32_t value) override;
  std::string get_SQLName() override;
  Ref get_SourceTable() override;
  Ref get_ValueList() override;
  bool RefreshValueList(std::string& errorMessage) override;
  void Delete() override;
  Ref get_SourceModel() override;
  std::string get_AliasSQL() override;
  bool get_IsFieldConso() override;
  Ref get_AsFieldConso() override;
};

// A source column, or any field seen through its column-level members.
class Field final : public FieldMembers<FieldBase> {
 public:
  using FieldMembers::FieldMembers;
  void put_SQLName(const std::string& value) override;
};

// The members every calculated-field object has, over its engine field.
template <typename Base>
class FieldBIMembers : public FieldMembers<Base> {
 public:
  using FieldMembers<Base>::FieldMembers;
  void put_SQLName(const std::string& value) override;
  std::string get_Formula() override;
  void put_Formula(const std::string& value) override;
  AggregationType get_Aggregation() override;
  void put_Aggregation(AggregationType value) override;
  SortType get_Sort() override;
  void put_Sort(SortType value) override;
  bool get_IsIndex() override;
  void put_IsIndex(bool value) override;
  bool get_IsVisible() override;
  void put_IsVisible(bool value) override;
  bool get_IsSQLNameCustomized() override;
  void put_IsSQLNameCustomized(bool value) override;
  Ref get_parentGroup() override;
  void put_parentGroup(TzrChampBI* value) override;
  bool get_IsCalculatedByDB() override;
  void put_IsCalculatedByDB(bool value) override;
  QualificationType get_Qualification() override;
  void put_Qualification(QualificationType value) override;
  bool get_IsGroup() override;
  Ref get_AsField() override;
  std::string get_Description() override;
  void put_Description(const std::string& value) override;
  Ref get_SourceField() override;
  Ref GetSourceFieldList() override;
  FormulaAggregationType get_FormulaAggregation() override;
  void put_FormulaAggregation(FormulaAggregationType value) override;
  bool get_IsTotalCalculatedFromFormula() override;
  void put_IsTotalCalculatedFromFormula(bool value) override;
  std::string get_NumberFormat() override;
  void put_NumberFormat(const std::string& value) override;
  std::string get_DisplayFormat() override;
  void put_DisplayFormat(const std::string& value) override;
  std::string get_Translation(const std::string& id) override;
  void put_Translation(const std::string& id, const std::string& value) override;
  bool get_IsPrimaryKey() override;
  void put_IsPrimaryKey(bool value) override;

 private:
  // The mask shown for the field: a report field's cell format's, else its own.
  const TzrMasque* ShownMask();
  void SetMask(const TzrMasque* found);
};

// A calculated field of a model.
class FieldBI final : public FieldBIMembers<FieldBIBase> {
 public:
  using FieldBIMembers::FieldBIMembers;
};

// A field of a consolidation model: one source field per consolidated model.
class FieldConso final : public FieldBIMembers<FieldConsoBase> {
 public:
  using FieldBIMembers::FieldBIMembers;
  // This same object.
  Ref get_AsFieldConso() override;
  void AddSourceField(TzrChamp* SourceField) override;
  void RemoveSourceField(TzrChamp* SourceField) override;
};

// The calculated fields of a model.
class FieldBIList final : public FieldBIListBase {
 public:
  using FieldBIListBase::FieldBIListBase;
  int32_t get_Count() override;
  Ref get_ByIndex(int32_t index) override;
  Ref get_ByName(const std::string& name, bool ExcludeGroup) override;
  Ref get_BySQLName(const std::string& SQLName) override;
};

// The columns of a table, or any list of fields.
class FieldList final : public FieldListBase {
 public:
  using FieldListBase::FieldListBase;
  int32_t get_Count() override;
  Ref get_ByIndex(int32_t index) override;
  Ref get_ByName(const std::string& name) override;
  Ref get_BySQLName(const std::string& SQLName) override;
};

// A source table of a model.
class Table final : public TableBase {
 public:
  using TableBase::TableBase;
  std::string get_name() override;
  void put_name(const std::string& value) override;
  void Delete() override;
  std::string get_alias() override;
  void put_alias(const std::string& value) override;
  Ref get_FieldList() override;
  int32_t get_Left() override;
  void put_Left(int32_t value) override;
  int32_t get_Top() override;
  void put_Top(int32_t value) override;
  int32_t get_Width() override;
  void put_Width(int32_t value) override;
  int32_t get_Height() override;
  void put_Height(int32_t value) override;
  void ChangeSource(const std::string& newName, TzrModele* newSourceModel) override;
  std::string get_SQLName() override;
  Ref AddField(const std::string& name, FieldType type, int32_t Size) override;
  Ref get_SourceModel() override;
  std::string get_SQLAlias() override;
  void RefreshFieldList(bool isDeleteOldUsedFields) override;
};

// The tables of a model or of a sub-query. The parameter names of the lookups stay swapped as
// clients know them; each member searches as its own name says.
class TableList final : public TableListBase {
 public:
  using TableListBase::TableListBase;
  int32_t get_Count() override;
  Ref get_ByIndex(int32_t index) override;
  Ref get_ByName(const std::string& alias) override;
  Ref get_ByAlias(const std::string& name) override;
};

// Join types (same order both sides) and join operators: the engine join knows six comparisons,
// every other operator of the library is written as equality.
TJointureType ConvertirJoinTypeToJointureType(JoinType value);
JoinType ConvertirJointureTypeToJoinType(TJointureType value);
TOperateurType ConvertirOperatorTypeToOperateurType(OperatorType value);
OperatorType ConvertirOperateurTypeToOperatorType(TOperateurType value);

// A join between a field of one table and a field of another.
class Join final : public JoinBase {
 public:
  using JoinBase::JoinBase;
  Ref get_Table1() override;
  Ref get_Table2() override;
  Ref get_Field1() override;
  void put_Field1(TzrChamp* value) override;
  Ref get_Field2() override;
  void put_Field2(TzrChamp* value) override;
  JoinType get_Type_() override;
  void put_Type_(JoinType value) override;
  OperatorType get_joinOperator() override;
  void put_joinOperator(OperatorType value) override;
  std::string get_SQLText() override;
  void put_SQLText(const std::string& value) override;
  bool get_IsDynamicSQLText() override;
  void put_IsDynamicSQLText(bool value) override;
  void Delete() override;
  int32_t get_Color() override;
  void put_Color(int32_t value) override;
};

class JoinList final : public JoinListBase {
 public:
  using JoinListBase::JoinListBase;
  int32_t get_Count() override;
  Ref get_ByIndex(int32_t index) override;
};

// A virtual link: a join kept apart, which tells which fields and sub-queries belong together.
class VirtualLink final : public VirtualLinkBase {
 public:
  using VirtualLinkBase::VirtualLinkBase;
  Ref get_Table1() override;
  Ref get_Table2() override;
  Ref get_Field1() override;
  void put_Field1(TzrChamp* value) override;
  Ref get_Field2() override;
  void put_Field2(TzrChamp* value) override;
  void Delete() override;
};

class VirtualLinkList final : public VirtualLinkListBase {
 public:
  using VirtualLinkListBase::VirtualLinkListBase;
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
};

// A sub-query: a named set of the model's tables, held by reference.
class Query final : public QueryBase {
 public:
  using QueryBase::QueryBase;
  std::string get_name() override;
  void put_name(const std::string& value) override;
  Ref get_TableList() override;
  void AddTable(TzrTable* aTable) override;
  void RemoveTable(TzrTable* aTable) override;
  void Delete() override;
};

class QueryList final : public QueryListBase {
 public:
  using QueryListBase::QueryListBase;
  Ref get_ByName(const std::string& name) override;
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
};

// Model settings. Frequencies: the manual one reads as none and no value writes it. Insertion
// modes: the library's first two values are the engine's swapped. Filter operators: value for
// value, anything outside the fourteen gives equality.
TFrequenceMAJType ConvertirFrequencyTypeToFrequenceMAJType(FrequencyType value);
FrequencyType ConvertirFrequenceMAJTypeToFrequencyType(TFrequenceMAJType value);
TModeInsertionType ConvertirInsertionTypeToModeInsertionType(InsertionType value);
InsertionType ConvertirModeInsertionTypeToInsertionType(TModeInsertionType value);
TModeleDestinationType ConvertirInsertionDestinationTypeToModeleDestinationType(InsertionDestinationType value);
InsertionDestinationType ConvertirModeleDestinationTypeToInsertionDestinationType(TModeleDestinationType value);
TFiltreOperateurType ConvertirOperatorTypeToFiltreOperateurType(OperatorType value);
OperatorType ConvertirFiltreOperateurTypeToOperatorType(TFiltreOperateurType value);

// The members every model object has, over its engine model: a plain model object and the objects
// of the three model kinds repeat them.
template <typename Base>
class ModelMembers : public Base {
 public:
  using Base::Base;
  std::string get_name() override;
  void put_name(const std::string& value) override;
  Ref get_TableList() override;
  std::string get_fullName() override;
  void Delete() override;
  Ref get_JoinList() override;
  Ref get_FilterGroupWhere() override;
  Ref get_FilterGroupHaving() override;
  Ref get_FieldList() override;
  std::string get_Description() override;
  void put_Description(const std::string& value) override;
  bool get_IsLoading() override;
  void put_IsLoading(bool value) override;
  bool get_IsCountLine() override;
  void put_IsCountLine(bool value) override;
  FrequencyType get_UpdateFrequency() override;
  void put_UpdateFrequency(FrequencyType value) override;
  DATE get_UpdateDate() override;
  void put_UpdateDate(DATE value) override;
  InsertionType get_InsertionType() override;
  void put_InsertionType(InsertionType value) override;
  bool get_IsTimeOut() override;
  void put_IsTimeOut(bool value) override;
  DATE get_TimeOut() override;
  void put_TimeOut(DATE value) override;
  bool get_IsSQLTableAutomaticallyNamed() override;
  void put_IsSQLTableAutomaticallyNamed(bool value) override;
  std::string get_SQLTableName() override;
  void put_SQLTableName(const std::string& value) override;
  bool get_IsAutomaticSQLText() override;
  void put_IsAutomaticSQLText(bool value) override;
  std::string get_SQLText() override;
  void put_SQLText(const std::string& value) override;
  Ref AddTransformedField(const std::string& name, FieldType aFieldType, int32_t Size, const std::string& FormulaText, bool IsCalculatedByDB) override;
  Ref AddTable(const std::string& tableName, const std::string& alias, int32_t Top, int32_t Left, int32_t Height, int32_t Width) override;
  Ref AddJoin(TzrChamp* Field1, TzrChamp* Field2, JoinType type, OperatorType joinOperator) override;
  Ref AddGroupField(const std::string& name, TzrChampBI* parentGroup) override;
  Ref AddFieldBI(TzrChamp* SourceField, TzrChampBI* parentGroup) override;
  bool get_IsExcelModel() override;
  bool get_IsTextModel() override;
  bool get_IsConsoModel() override;
  Ref get_AsExcelModel() override;
  Ref get_AsTextModel() override;
  Ref get_AsConsoModel() override;
  ModelType get_type() override;
  std::string get_folder() override;
  Ref get_AsModel() override;
  bool get_IsModified() override;
  Ref get_QueryList() override;
  Ref AddQuery(const std::string& name) override;
  Ref get_VirtualLinkList() override;
  Ref AddVirtualLink(TzrChamp* Field1, TzrChamp* Field2) override;
  Ref DuplicateTo(TzrConnexion* Connection, const std::string& folder) override;
  bool MoveTo(TzrConnexion* Connection, const std::string& folder) override;
  Ref get_SourceConnection() override;
  bool get_DeleteLinesIsAutomaticSQLText() override;
  void put_DeleteLinesIsAutomaticSQLText(bool value) override;
  std::string get_DeleteLinesSQLText() override;
  void put_DeleteLinesSQLText(const std::string& value) override;
  Ref get_DeleteLinesField() override;
  void put_DeleteLinesField(TzrChampBI* value) override;
  OperatorType get_DeleteLinesOperator() override;
  void put_DeleteLinesOperator(OperatorType value) override;
  Ref get_DeleteLinesValue1() override;
  std::string get_DeleteLinesValue2() override;
  void put_DeleteLinesValue2(const std::string& value) override;
  std::string get_Translation(const std::string& id) override;
  void put_Translation(const std::string& id, const std::string& value) override;
  std::string get_DestinationPath() override;
  void put_DestinationPath(const std::string& value) override;
  bool get_IsCSVWithLabel() override;
  void put_IsCSVWithLabel(bool value) override;
  bool get_IsIncludeSourceModel() override;
  void put_IsIncludeSourceModel(bool value) override;
  int32_t get_CountMultipleRaws() override;
  void put_CountMultipleRaws(int32_t value) override;
  InsertionDestinationType get_InsertionDestination() override;
  void put_InsertionDestination(InsertionDestinationType value) override;
  Ref get_KeyInsertUpdate() override;
  void put_KeyInsertUpdate(TzrChampBI* value) override;

 protected:
  // A column of one of this model's tables; anything else is refused, naming the parameter.
  TzrChamp* ColumnOfModel(TzrChamp* field, const char* parameter);
  // A calculated field of this model, or null when none was given; another model's is refused.
  TzrChampBI* FieldOfModel(TzrChampBI* field, const char* parameter);
  // Tells the warehouse the model has new fields, when the project has one.
  void FieldsAdded();
  // The copy of the model's file in another connection or warehouse folder, loaded as a new model
  // of the same class (the first free name the naming rule gives), or null when the target is
  // refused or the copy fails; the cause goes to the journal. With aIsMove the names are those of
  // a move. The model is saved first when modified (aSaved tells).
  TzrModele* CopyTo(TzrConnexion* connection, const std::string& folder, bool isMove, bool& saved);
};

// A data model of a project: its settings, its lists, and the creation of its parts.
class Model final : public ModelMembers<ModelBase> {
 public:
  using ModelMembers::ModelMembers;
};

// A consolidation model: its tables always stand for source models, its fields are consolidated
// ones, it takes no join, and it is copied or moved within the warehouse only.
class ConsoModel final : public ModelMembers<ConsoModelBase> {
 public:
  using ModelMembers::ModelMembers;
  Ref AddJoin(TzrChamp* Field1, TzrChamp* Field2, JoinType type, OperatorType joinOperator) override;
  Ref AddFieldBI(TzrChamp* SourceField, TzrChampBI* parentGroup) override;
  bool get_IsExcelModel() override { return false; }
  bool get_IsTextModel() override { return false; }
  bool get_IsConsoModel() override { return true; }
  Ref get_AsExcelModel() override { return Ref(); }
  Ref get_AsTextModel() override { return Ref(); }
  // This same object.
  Ref get_AsConsoModel() override;
  ModelType get_type() override { return mConso; }
  Ref DuplicateTo(TzrConnexion* Connection, const std::string& folder) override;
  bool MoveTo(TzrConnexion* Connection, const std::string& folder) override;
};

// The members of the models that read a data file: their file's settings and the table read from it.
template <typename Base>
class FileModelMembers : public ModelMembers<Base> {
 public:
  using ModelMembers<Base>::ModelMembers;
  std::string get_SourceFile() override;
  void put_SourceFile(const std::string& value) override;
  std::string get_FullSourceFile() override;
  int32_t get_FirstLine() override;
  void put_FirstLine(int32_t value) override;
  int32_t get_LabelLineNumber() override;
  void put_LabelLineNumber(int32_t value) override;
  // Columns always follow the file through CreateTable: the setting reads false and is not stored.
  bool get_IsAutomaticFieldUpdate() override { return false; }
  void put_IsAutomaticFieldUpdate(bool) override {}
  // The model's table, its columns brought up to date from the file, or a new one read from it.
  Ref CreateTable() override;
  bool get_IsConsoModel() override { return false; }
  Ref get_AsConsoModel() override { return Ref(); }
  // Copies and moves go to a file connection's folder (the model's nature decides): the folder
  // argument plays no part.
  std::string get_folder() override { return {}; }
};

// A model over a sheet of a workbook file.
class ExcelModel final : public FileModelMembers<ExcelModelBase> {
 public:
  using FileModelMembers::FileModelMembers;
  int32_t get_SheetNumber() override;
  void put_SheetNumber(int32_t value) override;
  std::string get_SheetName() override;
  void put_SheetName(const std::string& value) override;
  bool get_IsChoiceByNumber() override;
  void put_IsChoiceByNumber(bool value) override;
  bool get_IsExcelModel() override { return true; }
  bool get_IsTextModel() override { return false; }
  // This same object.
  Ref get_AsExcelModel() override;
  Ref get_AsTextModel() override { return Ref(); }
  ModelType get_type() override { return mExcel; }
};

// A model over a delimited text file.
class TextModel final : public FileModelMembers<TextModelBase> {
 public:
  using FileModelMembers::FileModelMembers;
  std::string get_Separator() override;
  // The first character only; an empty text is refused.
  void put_Separator(const std::string& value) override;
  bool get_IsExcelModel() override { return false; }
  bool get_IsTextModel() override { return true; }
  Ref get_AsExcelModel() override { return Ref(); }
  // This same object.
  Ref get_AsTextModel() override;
  ModelType get_type() override { return mText; }
};

// The models of a connection or of a distributed folder, whatever their kind.
class ModelList final : public ModelListBase {
 public:
  using ModelListBase::ModelListBase;
  int32_t get_Count() override;
  Ref get_ByIndex(int32_t index) override;
  // Letter case is ignored for A to Z only.
  Ref get_ByName(const std::string& name) override;
};

// A new Model object over an engine model, or an empty one.
Ref ModelObject(TzrModele* model);

// A live list of texts, some of them "name=value" lines. Names and texts compare with letter case
// when the owner's list does (a field's distinct values), without it otherwise.
class TextList final : public TextListBase {
 public:
  TextList(EngineHandle engine, bool caseSensitive) : TextListBase(std::move(engine)), FCaseSensitive(caseSensitive) {}
  // Over a list its owner keeps sorted, case-sensitive and without repeats.
  struct Sorted {};
  TextList(EngineHandle engine, Sorted) : TextListBase(std::move(engine)), FCaseSensitive(true), FSorted(true) {}
  void Add(const std::string& Value) override;
  std::string get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
  void Delete(int32_t index) override;
  bool get_Has(const std::string& Value) override;
  std::string get_Value(const std::string& Key) override;
  void put_Value(const std::string& Key, const std::string& value) override;
  void Clear() override;
  void SetValue(const std::string& Key, const std::string& Value) override;

 private:
  // The index of the first line named Key, or -1.
  int IndexOfName(const std::string& key) const;
  // The texts, whichever kind of list holds them.
  const std::vector<std::string>& Lines() const;
  SortedTextList* SortedList() const { return static_cast<SortedTextList*>(LiveEngine()); }
  bool FCaseSensitive;
  bool FSorted = false;
};

// The error of an index outside 0..count-1, as every list gives it.
[[noreturn]] void ThrowListIndexError(int32_t index);
void CheckListIndex(int32_t index, std::size_t count);

}  // namespace vantelo::automation::vantelo_classes
