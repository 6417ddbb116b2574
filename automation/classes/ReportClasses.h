#pragma once
// The library's objects over a report: the report itself (its definition, display and chart
// settings), its fields and their lists, cell formats, alerts and the value-transformation wizard
// of a field. Each wraps a live engine object it does not own; a cell format, a wizard and its
// pairs are watched through the report, field or alert that holds them.

#include "automation/generated/VanteloServer.h"

#include <memory>
#include <string>

#include "automation/classes/ModelClasses.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FormatCellule.h"
#include "report/definition/Report.h"

namespace vantelo::automation::vantelo_classes {

// Report settings. Types, break dispositions, chart types, sub-types and legend positions go by
// number, anything outside gives the first value; indicator alignment: only aRow is the row side.
TReportType ConvertirReportTypeToEtatType(ReportType value);
ReportType ConvertirEtatTypeToReportType(TReportType value);
TAlignementIndicateurType ConvertirAlignmentTypeToAlignIndicateurType(AlignmentType value);
AlignmentType ConvertirAlignIndicateurTypeToAlignmentType(TAlignementIndicateurType value);
TDispositionFiltreRupture ConvertirBreakingFilterDispositionTypeToDispositionFiltreRupture(BreakingFilterDispositionType value);
BreakingFilterDispositionType ConvertirDispositionFiltreRuptureToBreakingFilterDispositionType(TDispositionFiltreRupture value);
TGraphiqueType ConvertirChartTypeToGraphiqueType(ChartType value);
ChartType ConvertirGraphiqueTypeToChartType(TGraphiqueType value);
TGraphiqueSousType ConvertirChartSubTypeToGraphiqueSousType(ChartSubType value);
ChartSubType ConvertirGraphiqueSousTypeToChartSubType(TGraphiqueSousType value);
TPositionLegendeType ConvertirLegendPositionTypeToPositionLegendeType(LegendPositionType value);
LegendPositionType ConvertirPositionLegendeTypeToLegendPositionType(TPositionLegendeType value);

// Cell formats: alignments, orientation, border weights and cell roles by number; the engine's two
// sparkline roles read as the first role.
TAlignementHorzType ConvertirHorizontalAlignmentTypeToAlignementHorzType(HorizontalAlignmentType value);
HorizontalAlignmentType ConvertirAlignementHorzTypeToHorizontalAlignmentType(TAlignementHorzType value);
TAlignementVertType ConvertirVerticalAlignmentTypeToAlignementVertType(VerticalAlignmentType value);
VerticalAlignmentType ConvertirAlignementVertTypeToVerticalAlignmentType(TAlignementVertType value);
TOrientationType ConvertirOrientationOleTypeToOrientationType(OrientationType value);
OrientationType ConvertirOrientationTypeToOrientationOleType(TOrientationType value);
TEpaisseurBordureType ConvertirBorderWeightTypeToEpaisseurBordureType(BorderWeightType value);
BorderWeightType ConvertirEpaisseurBordureTypeToBorderWeightType(TEpaisseurBordureType value);
TDispositionCelluleType ConvertirCellDispositionTypeToDispositionCelluleType(CellDispositionType value);
CellDispositionType ConvertirDispositionCelluleTypeToCellDispositionType(TDispositionCelluleType value);

// Report fields. Roles read only; total position: no library value writes "none", which reads as
// the header; ranking order: only sDecrease is downwards.
FieldReportFunctionType ConvertirFonctionTypeToFunctionType(TFonctionType value);
TRuptureType ConvertirBreakingTypeToRuptureType(BreakingType value);
BreakingType ConvertirRuptureTypeToBreakingType(TRuptureType value);
TPositionTotalType ConvertirTotalPositionTypeToPositionTotalType(TotalPositionType value);
TotalPositionType ConvertirPositionTotalTypeToTotalPositionType(TPositionTotalType value);
TSensType ConvertirSortTypeToSensType(SortType value);
SortType ConvertirSensTypeToSortType(TSensType value);
TPodiumType ConvertirOleRankingTypeToRankingType(RankingType value);
RankingType ConvertirRankingTypeToOleRankingType(TPodiumType value);

// New objects over engine objects, or empty ones for null.
Ref ReportObject(TzrReport* report);
Ref FieldReportObject(TzrChampReport* field);
Ref FieldReportListObject(TzrChampReportList& list, TzrComponent& owner);

// A report: its definition, its display and chart settings, and its spreadsheet connection.
class Report final : public ReportBase {
 public:
  using ReportBase::ReportBase;
  // A connection still open is closed and its driver freed: a driver left behind keeps the
  // workbook open.
  ~Report() override;

  Ref get_DistributedDirectory() override;
  void put_DistributedDirectory(TzrDossierDiffuse* value) override;
  Ref get_Model() override;
  void put_Model(TzrModele* value) override;
  ReportType get_Type_() override;
  void put_Type_(ReportType value) override;
  Ref get_FilterGroupWhere() override;
  Ref get_FilterGroupHaving() override;
  AlignmentType get_IndicatorAlignment() override;
  void put_IndicatorAlignment(AlignmentType value) override;
  AlignmentType get_CellAlignment() override;
  void put_CellAlignment(AlignmentType value) override;
  VARIANT get_IsRowLabels() override;
  // Converted as the runtime converts to a Boolean; what does not convert fails, the flag kept.
  void put_IsRowLabels(const VARIANT& value) override;
  // The last checked row (column) field is no drill-up level.
  bool get_IsDrillUpRows() override;
  void put_IsDrillUpRows(bool value) override;
  bool get_IsDrillUpColumns() override;
  void put_IsDrillUpColumns(bool value) override;
  // Only "assign" reads true; "assign once" reads false.
  bool get_IsAssignFormat() override;
  void put_IsAssignFormat(bool value) override;
  bool get_IsAreaOnEachField() override;
  void put_IsAreaOnEachField(bool value) override;
  void LoadFromFile(const std::string& aFile) override;
  void SaveToFile(const std::string& aFile) override;
  Ref get_RowFieldList() override;
  Ref get_ColumnFieldList() override;
  Ref get_IndicatorFieldList() override;
  Ref get_ListingFieldList() override;
  Ref get_CellFieldList() override;
  Ref get_BreakingFieldList() override;
  Ref get_ConditionFieldList() override;
  Ref get_ThresholdColorFieldList() override;
  // A new field of that role at the end of its list. Only a calculated field of the report's own
  // model is taken: a field of another model would leave the report pointing into it.
  Ref AddRowField(TzrChampBI* SourceField) override;
  Ref AddColumnField(TzrChampBI* SourceField) override;
  Ref AddIndicatorField(TzrChampBI* SourceField) override;
  Ref AddListingField(TzrChampBI* SourceField) override;
  Ref AddCellField(TzrChampBI* SourceField) override;
  Ref AddBreakingField(TzrChampBI* SourceField) override;
  // Outside the library's roles: the first role.
  Ref get_CellFormat(CellDispositionType CellDisposition) override;
  // The type the report draws with (made valid for its report type); the put stores it as given.
  ChartType get_ChartType() override;
  void put_ChartType(ChartType value) override;
  ChartSubType get_ChartSubType() override;
  void put_ChartSubType(ChartSubType value) override;
  Ref get_DetailSheetList() override;
  // Connecting while connected keeps the connection; a failed connection frees its driver and
  // leaves the object not connected.
  void Connect() override;
  // Nothing to do while not connected.
  void Disconnect() override;
  bool get_IsConnected() override;
  std::string get_name() override;
  Ref get_SelectedValues() override;
  HorizontalAlignmentType get_HorizontalAlignement() override;
  void put_HorizontalAlignement(HorizontalAlignmentType value) override;
  VerticalAlignmentType get_VerticalAlignement() override;
  void put_VerticalAlignement(VerticalAlignmentType value) override;
  // The title of the report's language, or of the language-neutral title when it has none; no
  // such title reads empty, and writing one creates it.
  std::string get_Title() override;
  void put_Title(const std::string& value) override;
  bool get_IsTitleEmpty() override;
  BreakingFilterDispositionType get_BreakingFilterDisposition() override;
  void put_BreakingFilterDisposition(BreakingFilterDispositionType value) override;
  std::string get_LoadError() override;
  std::string get_BackChartColorHTML() override;
  LegendPositionType get_LegendPosition() override;
  void put_LegendPosition(LegendPositionType value) override;
  std::string get_TrendColorHTML() override;
  bool get_IsFieldAreaConditionVisible() override;
  void put_IsFieldAreaConditionVisible(bool value) override;
  Ref get_SubReportList() override;

  // Running the report and reading from the workbook: not available yet.
  bool get_HasReportSelected() override;
  void Load() override;
  void Execute(bool IsDisplayStandBy) override;
  Ref CreateReport() override;
  std::string get_SQLText() override;
  Ref GetRecordList() override;
  void GetValueFromWorkbook() override;
  Ref GetFilterBreakingAlertTab(TzrTableauSimple* Tab) override;
  bool get_IsDetailOf(TzrReport* master) override;
  void ZoomMasterDetail(TzrEnregistrement* record) override;
  Ref NewRecord(const std::string& commaText) override;
  std::string GetTimestamp() override;
  bool IsUseCondition(const std::string& nameCondition) override;
  void CreateReportAsync() override;
  bool get_IsCreateReportAsyncBusy() override;
  Ref get_ResultCreateReportAsync() override;
  bool get_IsCreateReportAsyncError() override;
  std::string get_CreateReportAsyncErrorMessage() override;
  void GetRecordListAsync() override;
  bool get_IsGetRecordListAsyncBusy() override;
  bool get_IsGetRecordListAsyncError() override;
  std::string get_GetRecordListAsyncErrorMessage() override;
  Ref get_ResultGetRecordListAsync() override;

  // The driver while connected, else null.
  TzrTableur* Tableur() const;

 private:
  Ref AddField(TzrChampBI* source, TFonctionType role, TzrChampReportList& list);
  Ref ListObject(TzrChampReportList& list);
  TzrTitre* TitreLangue();
  // Closes and frees the driver when its owner has not freed it already.
  void LibererTableur() noexcept;

  TzrTableur* FzrTableur = nullptr;
  std::shared_ptr<const std::atomic<bool>> FTableurVivant;
};

// A field of a report: the calculated-field members over it, and its report settings.
class FieldReport final : public FieldBIMembers<FieldReportBase> {
 public:
  using FieldBIMembers::FieldBIMembers;
  Ref get_SourceTable() override { return Ref(); }
  bool get_IsFieldConso() override { return false; }
  Ref get_AsFieldConso() override { return Ref(); }
  bool get_IsFixDisplayOccurrenceWithoutValue() override;
  void put_IsFixDisplayOccurrenceWithoutValue(bool value) override;
  bool get_IsCalculated() override;
  bool get_IsHideFirstElement() override;
  void put_IsHideFirstElement(bool value) override;
  bool get_IsCalculatedBySpreadsheet() override;
  // False makes it a database calculation.
  void put_IsCalculatedBySpreadsheet(bool value) override;
  FieldReportFunctionType get_Function_() override;
  BreakingType get_Breaking() override;
  void put_Breaking(BreakingType value) override;
  TotalPositionType get_TotalPosition() override;
  void put_TotalPosition(TotalPositionType value) override;
  // Read with "." for decimals; stored as written.
  std::string get_Coefficient() override;
  void put_Coefficient(const std::string& value) override;
  Ref get_CellFormat() override;
  Ref get_RankingIndicator() override;
  void put_RankingIndicator(TzrChampReport* value) override;
  SortType get_RankingSort() override;
  void put_RankingSort(SortType value) override;
  RankingType get_RankingType() override;
  void put_RankingType(RankingType value) override;
  std::string get_RankingValue() override;
  void put_RankingValue(const std::string& value) override;
  bool get_IsRankingOtherGroup() override;
  void put_IsRankingOtherGroup(bool value) override;
  std::string get_RankingOtherGroupLabel() override;
  void put_RankingOtherGroupLabel(const std::string& value) override;
  Ref get_Alert1() override;
  Ref get_Alert2() override;
  Ref get_Alert3() override;
  bool get_IsAlertActive() override;
  std::string get_ThresholdColorHTML() override;
  std::string get_UniqueID() override;
  bool get_IsCellFormatActive() override;
  bool get_IsAlert1Active() override;
  bool get_IsAlert2Active() override;
  bool get_IsAlert3Active() override;
  Ref get_FormatAlert1() override;
  Ref get_FormatAlert2() override;
  Ref get_FormatAlert3() override;
  // Over the field's wizard; a field without one gives an object whose members fail.
  Ref get_TransfoWizard() override;
};

// The fields of one role of a report.
class FieldReportList final : public FieldReportListBase {
 public:
  using FieldReportListBase::FieldReportListBase;
  int32_t get_Count() override;
  Ref get_ByIndex(int32_t index) override;
  // Groups left out; names and SQL names compare with letter case.
  Ref get_ByName(const std::string& name) override;
  Ref get_BySQLName(const std::string& SQLName) override;
  // The three condition roles only; null for any other.
  Ref get_ConditionByFonction(FieldReportFunctionType fonction) override;
  int32_t get_CountCheckedVisible() override;
  // Null past the last checked visible field.
  Ref get_CheckedVisibleByIndex(int32_t index) override;
};

// The look of one kind of cell.
class CellFormat final : public CellFormatBase {
 public:
  using CellFormatBase::CellFormatBase;
  HorizontalAlignmentType get_HorizontalAlignment() override;
  void put_HorizontalAlignment(HorizontalAlignmentType value) override;
  VerticalAlignmentType get_VerticalAlignment() override;
  void put_VerticalAlignment(VerticalAlignmentType value) override;
  OrientationType get_Orientation() override;
  void put_Orientation(OrientationType value) override;
  std::string get_FontName() override;
  void put_FontName(const std::string& value) override;
  // Each style changes alone; the others stay.
  bool get_IsItalic() override;
  void put_IsItalic(bool value) override;
  bool get_IsBold() override;
  void put_IsBold(bool value) override;
  bool get_IsUnderline() override;
  void put_IsUnderline(bool value) override;
  bool get_IsStrikeOut() override;
  void put_IsStrikeOut(bool value) override;
  int32_t get_FontSize() override;
  void put_FontSize(int32_t value) override;
  // A copy of the registered mask of exactly that code; an unknown code leaves no mask.
  std::string get_NatifFormat() override;
  void put_NatifFormat(const std::string& value) override;
  std::string get_LocalFormat() override;
  BorderWeightType get_TopBorder() override;
  void put_TopBorder(BorderWeightType value) override;
  BorderWeightType get_BottomBorder() override;
  void put_BottomBorder(BorderWeightType value) override;
  BorderWeightType get_LeftBorder() override;
  void put_LeftBorder(BorderWeightType value) override;
  BorderWeightType get_RightBorder() override;
  void put_RightBorder(BorderWeightType value) override;
  BorderWeightType get_InnerVerticalBorder() override;
  void put_InnerVerticalBorder(BorderWeightType value) override;
  BorderWeightType get_InnerHorizontalBorder() override;
  void put_InnerHorizontalBorder(BorderWeightType value) override;
  int32_t get_FontColor() override;
  void put_FontColor(int32_t value) override;
  std::string get_BackColorHTML() override;
  std::string get_FontColorHTML() override;
  std::string get_BorderColorHTML() override;

 private:
  bool HasStyle(std::uint8_t style);
  void SetStyle(std::uint8_t style, bool value);
};

// An alert of a report field: a condition on the cell value and the format it applies.
class Alert final : public AlertBase {
 public:
  using AlertBase::AlertBase;
  // By number; anything outside the eight operators gives equality.
  OperatorAlertType get_Operator() override;
  void put_Operator(OperatorAlertType value) override;
  Ref get_Format() override;
};

// A field's value-transformation wizard: its pairs and else value, texts stored as given.
class TransfoWizard final : public TransfoWizardBase {
 public:
  TransfoWizard(EngineHandle engine, const TzrComponent* field) : TransfoWizardBase(std::move(engine)), FField(field) {}
  std::string get_Else_() override;
  void put_Else_(const std::string& value) override;
  Ref get_IfThenList() override;

 private:
  const TzrComponent* FField;
};

class IfThenList final : public IfThenListBase {
 public:
  IfThenList(EngineHandle engine, const TzrComponent* field) : IfThenListBase(std::move(engine)), FField(field) {}
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;

 private:
  const TzrComponent* FField;
};

class IfThen final : public IfThenBase {
 public:
  using IfThenBase::IfThenBase;
  std::string get_If_() override;
  void put_If_(const std::string& value) override;
  std::string get_Then_() override;
  void put_Then_(const std::string& value) override;
};

}  // namespace vantelo::automation::vantelo_classes
