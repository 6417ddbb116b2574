#pragma once
// The objects over a report's computed result: the grids of one run (one per break group), their
// cells, merges and records, the raw records of the report's query, and lists of reports.
//
// A run's grids, the records their cells show and the lists made for one call belong to no engine
// object: the objects made over them share them, and the last one released frees them, once.
// Cells, records and merge lists therefore keep their grid alive. The report fields a cell names
// belong to the report, so a cell's field is reachable only while the report lives.

#include "automation/generated/VanteloServer.h"

#include <atomic>
#include <memory>
#include <string>

#include "report/definition/Enregistrement.h"
#include "report/definition/Palette.h"
#include "report/definition/Report.h"
#include "report/engine/CreerReport.h"
#include "report/engine/TableauSimple.h"

namespace vantelo::automation::vantelo_classes {

// What a result object keeps alive: the run (or list, or record) it was made over, and the
// report whose fields its cells name.
struct ResultOwner {
  std::shared_ptr<void> run;
  std::shared_ptr<const std::atomic<bool>> report;
};

// New objects over a run's grids, one grid of a report that made it, a record list made for one
// call, and a record made for one call.
Ref BreakingCellArrayObject(std::shared_ptr<TzrResultatReport> run, const TzrReport& report);
Ref CellArrayObject(std::unique_ptr<TzrTableauSimple> grid, const TzrReport& report);
Ref RecordListObject(std::unique_ptr<TzrEnregistrementList> list);
Ref RecordObject(std::unique_ptr<TzrEnregistrement> record);
// Over a list of reports watched through its owner.
Ref ReportListObject(TzrReportList& list, const TzrComponent& owner);

class BreakingCellArray final : public BreakingCellArrayBase {
 public:
  BreakingCellArray(EngineHandle engine, ResultOwner owner) : BreakingCellArrayBase(std::move(engine)), FOwner(std::move(owner)) {}
  int32_t get_CountBreaking() override;
  // Outside 0..CountBreaking-1: the list's index error.
  Ref get_CellArray(int32_t index) override;

 private:
  ResultOwner FOwner;
};

// Places outside the grid (rows and columns counted with the sparklines) fail with the place; an
// empty place reads as the empty values.
class CellArray final : public CellArrayBase {
 public:
  CellArray(EngineHandle engine, ResultOwner owner) : CellArrayBase(std::move(engine)), FOwner(std::move(owner)) {}
  Ref get_Cell(int32_t Row, int32_t Column) override;
  int32_t get_CountRow() override;
  int32_t get_CountColumn() override;
  int32_t get_CountBreaking() override;
  std::string get_BreakingValue(int32_t index) override;
  // Null outside the web spreadsheet mode, where grids carry no merges.
  Ref get_MergeList() override;
  bool get_IsCellNull(int32_t Row, int32_t Column) override;
  CellDispositionType get_CellDisposition(int32_t Row, int32_t Column) override;
  Ref get_CellRecord(int32_t Row, int32_t Column) override;
  std::string get_CellValue(int32_t Row, int32_t Column) override;
  std::string get_CellFieldUniqueID(int32_t Row, int32_t Column) override;
  bool get_IsCellAlert1Enabled(int32_t Row, int32_t Column) override;
  bool get_IsCellAlert2Enabled(int32_t Row, int32_t Column) override;
  bool get_IsCellAlert3Enabled(int32_t Row, int32_t Column) override;
  bool get_IsCellRecordNull(int32_t Row, int32_t Column) override;
  // Past the record's values: the record's index error.
  std::string get_CellRecordValue(int32_t Row, int32_t Column, int32_t IndexValue) override;
  int32_t get_CellRecordCountValue(int32_t Row, int32_t Column) override;

 private:
  TzrCellule* Cellule(int32_t Row, int32_t Column);
  ResultOwner FOwner;
};

class Cell final : public CellBase {
 public:
  Cell(EngineHandle engine, ResultOwner owner) : CellBase(std::move(engine)), FOwner(std::move(owner)) {}
  std::string get_Value() override;
  CellDispositionType get_Disposition() override;
  std::string get_RecordValue(int32_t index) override;
  // Null without a field; RPC_E_DISCONNECTED once the report is gone.
  Ref get_Field() override;
  bool get_IsAlert1Enabled() override;
  bool get_IsAlert2Enabled() override;
  bool get_IsAlert3Enabled() override;
  Ref get_record() override;
  std::string get_FieldUniqueID() override;

 private:
  ResultOwner FOwner;
};

class MergeList final : public MergeListBase {
 public:
  MergeList(EngineHandle engine, ResultOwner owner) : MergeListBase(std::move(engine)), FOwner(std::move(owner)) {}
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
  int32_t get_FirstRowByIndex(int32_t index) override;
  int32_t get_FirstColumnByIndex(int32_t index) override;
  int32_t get_LastRowByIndex(int32_t index) override;
  int32_t get_LastColumnByIndex(int32_t index) override;

 private:
  TzrFusion& Item(int32_t index);
  ResultOwner FOwner;
};

// The bounds are written as given: a last row before the first is stored unchanged.
class Merge final : public MergeBase {
 public:
  Merge(EngineHandle engine, ResultOwner owner) : MergeBase(std::move(engine)), FOwner(std::move(owner)) {}
  int32_t get_FirstRow() override { return engine()->PremiereLigne; }
  void put_FirstRow(int32_t value) override { engine()->PremiereLigne = value; }
  int32_t get_FirstColumn() override { return engine()->PremiereColonne; }
  void put_FirstColumn(int32_t value) override { engine()->PremiereColonne = value; }
  int32_t get_LastRow() override { return engine()->DerniereLigne; }
  void put_LastRow(int32_t value) override { engine()->DerniereLigne = value; }
  int32_t get_LastColumn() override { return engine()->DerniereColonne; }
  void put_LastColumn(int32_t value) override { engine()->DerniereColonne = value; }

 private:
  ResultOwner FOwner;
};

class RecordList final : public RecordListBase {
 public:
  RecordList(EngineHandle engine, ResultOwner owner) : RecordListBase(std::move(engine)), FOwner(std::move(owner)) {}
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
  std::string get_RecordValue(int32_t indexRecord, int32_t IndexValue) override;
  // 0 for an empty list.
  int32_t get_RecordCountValue() override;

 private:
  ResultOwner FOwner;
};

class Record_ final : public Record_Base {
 public:
  Record_(EngineHandle engine, ResultOwner owner) : Record_Base(std::move(engine)), FOwner(std::move(owner)) {}
  std::string get_Value(int32_t index) override;
  int32_t get_CountValue() override;

 private:
  ResultOwner FOwner;
};

class ReportList final : public ReportListBase {
 public:
  ReportList(EngineHandle engine, const TzrComponent* owner) : ReportListBase(std::move(engine)), FLifeline(owner) {}
  Ref get_ByIndex(int32_t index) override;
  // Exact, letter case included; null when none.
  Ref get_ByName(const std::string& name) override;
  int32_t get_Count() override;
  Ref get_ByRowAndColumn(int32_t Row, int32_t Column) override;
  std::string get_NameByIndex(int32_t index) override;
  bool get_HasFieldAreaConditionVisible() override;
  ReportType get_TypeByIndex(int32_t index) override;

 private:
  TzrReport* Item(int32_t index);
  const TzrComponent* FLifeline;
};

}  // namespace vantelo::automation::vantelo_classes
