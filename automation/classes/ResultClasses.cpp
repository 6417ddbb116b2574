/*
 * Wraps computed report results in objects a client can hold and walk, from the grids of a run to
 * a grid, its cells, their records and its merges. Each of these carries a ResultOwner, and a
 * child receives a copy of its parent's, so everything reached from one result shares a single
 * reference count and may be released in any order. The owner's second part is a flag telling
 * whether the report still lives, tested before a cell's field is touched. Lists of reports work
 * differently: they are not owned, but tied to the component that holds them. Creators for the
 * classes are registered when the program loads.
 */
#include "automation/classes/ResultClasses.h"

#include "automation/classes/ModelClasses.h"
#include "automation/classes/ReportClasses.h"
#include "core/Messages.h"

namespace vantelo::automation::vantelo_classes {

namespace {

// A handle over an object that `owner` keeps alive.
EngineHandle Held(const ResultOwner& owner, void* object) { return EngineHandle(std::shared_ptr<void>(owner.run, object)); }

// Held uses the shared_ptr form that points at one object while counting references on another. A
// cell's handle therefore points at the cell but keeps the whole run, so releasing the grid object
// first leaves the cell valid.
template <typename Class>
Ref MakeHeld(const ResultOwner& owner, void* object) {
  // Null is an ordinary answer here, for instance an empty place in a grid or a cell without a
  // record, and becomes a null reference for the client.
  if (object == nullptr) return Ref();
  return Make<Class>(Held(owner, object), owner);
}

// The report fields a cell names belong to the report: reachable only while it lives.
void CheckReport(const ResultOwner& owner, const char* className) {
  // An owner without a flag has no report to watch and passes; with a flag, the error is raised
  // once it reads false.
  if (owner.report && !owner.report->load()) {
    throw HResultError(RPC_E_DISCONNECTED, Msg(strrs_ObjetAutomationDeconnecte, className));
  }
}

std::string UniqueIdOf(const TzrCellule* cell, const ResultOwner& owner, const char* className) {
  // Tested before the report's life, so a place without a cell or field still answers an empty
  // string after the report is gone. The check must in turn come before UniqueID, which reads the
  // field itself.
  if (cell == nullptr || cell->zrChamp == nullptr) return {};
  CheckReport(owner, className);
  return cell->zrChamp->UniqueID();
}

CellDispositionType DispositionOf(const TzrCellule* cell) {
  // An empty place has no disposition of its own and is reported as a row value.
  if (cell == nullptr) return cdRowValue;
  return ConvertirDispositionCelluleTypeToCellDispositionType(cell->Emplacement);
}

}  // namespace

Ref BreakingCellArrayObject(std::shared_ptr<TzrResultatReport> run, const TzrReport& report) {
  // Taken before the move on the next line, which leaves run empty. The address stays good because
  // the run itself does not move, only its ownership.
  TzrTableauSimpleArray* grids = &run->Tableaux;
  ResultOwner owner{std::move(run), report.AliveToken()};
  return Make<BreakingCellArray>(Held(owner, grids), owner);
}

Ref CellArrayObject(std::unique_ptr<TzrTableauSimple> grid, const TzrReport& report) {
  if (!grid) return Ref();
  std::shared_ptr<TzrTableauSimple> shared(std::move(grid));
  // As above, the raw pointer is read before ownership moves into the owner. The shared pointer
  // becomes one to void there, yet still deletes the grid by its real type.
  TzrTableauSimple* object = shared.get();
  ResultOwner owner{std::move(shared), report.AliveToken()};
  return Make<CellArray>(Held(owner, object), owner);
}

Ref RecordListObject(std::unique_ptr<TzrEnregistrementList> list) {
  std::shared_ptr<TzrEnregistrementList> shared(std::move(list));
  TzrEnregistrementList* object = shared.get();
  // No report flag is given: the records are reached without going through the report's fields, so
  // CheckReport has nothing to guard.
  ResultOwner owner{std::move(shared), {}};
  return MakeHeld<RecordList>(owner, object);
}

Ref RecordObject(std::unique_ptr<TzrEnregistrement> record) {
  std::shared_ptr<TzrEnregistrement> shared(std::move(record));
  TzrEnregistrement* object = shared.get();
  ResultOwner owner{std::move(shared), {}};
  return MakeHeld<Record_>(owner, object);
}

Ref ReportListObject(TzrReportList& list, const TzrComponent& owner) {
  // The list is neither copied nor owned; the handle takes the owning component along with it,
  // which is why no ResultOwner is involved.
  return Make<ReportList>(EngineHandle(&list, &owner), &owner);
}

// ---- Break groups ----

int32_t BreakingCellArray::get_CountBreaking() { return static_cast<int32_t>(engine()->size()); }

Ref BreakingCellArray::get_CellArray(int32_t index) {
  TzrTableauSimpleArray& grids = *engine();
  // Checked while the index is still signed: converted first, -1 would turn into a huge position.
  CheckListIndex(index, grids.size());
  return MakeHeld<CellArray>(FOwner, grids[static_cast<std::size_t>(index)].get());
}

// ---- Grids ----

TzrCellule* CellArray::Cellule(int32_t Row, int32_t Column) { return engine()->GetCellule(Row, Column); }

Ref CellArray::get_Cell(int32_t Row, int32_t Column) { return MakeHeld<Cell>(FOwner, Cellule(Row, Column)); }
int32_t CellArray::get_CountRow() { return engine()->GetHauteur(false); }
int32_t CellArray::get_CountColumn() { return engine()->GetLargeur(false); }
int32_t CellArray::get_CountBreaking() { return engine()->GetCountRupture(); }
std::string CellArray::get_BreakingValue(int32_t index) { return engine()->GetValeurRupture(index); }
Ref CellArray::get_MergeList() { return MakeHeld<MergeList>(FOwner, engine()->zrFusionList()); }
bool CellArray::get_IsCellNull(int32_t Row, int32_t Column) { return Cellule(Row, Column) == nullptr; }

CellDispositionType CellArray::get_CellDisposition(int32_t Row, int32_t Column) {
  return DispositionOf(Cellule(Row, Column));
}

Ref CellArray::get_CellRecord(int32_t Row, int32_t Column) {
  TzrCellule* cell = Cellule(Row, Column);
  // Null has two causes here, no cell at that place or a cell without a record; get_IsCellNull
  // tells them apart.
  return cell == nullptr ? Ref() : MakeHeld<Record_>(FOwner, cell->zrEnregistrement);
}

std::string CellArray::get_CellValue(int32_t Row, int32_t Column) {
  TzrCellule* cell = Cellule(Row, Column);
  return cell == nullptr ? std::string() : cell->Valeur.str();
}

std::string CellArray::get_CellFieldUniqueID(int32_t Row, int32_t Column) {
  // The class name is passed only for the text of the disconnected error.
  return UniqueIdOf(Cellule(Row, Column), FOwner, Record().name);
}

bool CellArray::get_IsCellAlert1Enabled(int32_t Row, int32_t Column) {
  TzrCellule* cell = Cellule(Row, Column);
  // An empty place answers false, since the alert flag is read only when a cell exists.
  return cell != nullptr && cell->IsAlerte1Enabled;
}

bool CellArray::get_IsCellAlert2Enabled(int32_t Row, int32_t Column) {
  TzrCellule* cell = Cellule(Row, Column);
  return cell != nullptr && cell->IsAlerte2Enabled;
}

bool CellArray::get_IsCellAlert3Enabled(int32_t Row, int32_t Column) {
  TzrCellule* cell = Cellule(Row, Column);
  return cell != nullptr && cell->IsAlerte3Enabled;
}

bool CellArray::get_IsCellRecordNull(int32_t Row, int32_t Column) {
  TzrCellule* cell = Cellule(Row, Column);
  // False guarantees that both the cell and its record exist, so a client can test this before
  // reading the record's values.
  return cell == nullptr || cell->zrEnregistrement == nullptr;
}

std::string CellArray::get_CellRecordValue(int32_t Row, int32_t Column, int32_t IndexValue) {
  TzrCellule* cell = Cellule(Row, Column);
  // Without a record the index is not looked at, so any IndexValue gives an empty string there;
  // with one, GetValeur judges it.
  if (cell == nullptr || cell->zrEnregistrement == nullptr) return {};
  return cell->zrEnregistrement->GetValeur(IndexValue);
}

int32_t CellArray::get_CellRecordCountValue(int32_t Row, int32_t Column) {
  TzrCellule* cell = Cellule(Row, Column);
  if (cell == nullptr || cell->zrEnregistrement == nullptr) return 0;
  return cell->zrEnregistrement->Taille();
}

// ---- Cells ----

std::string Cell::get_Value() { return engine()->Valeur; }
CellDispositionType Cell::get_Disposition() { return DispositionOf(engine()); }

std::string Cell::get_RecordValue(int32_t index) {
  TzrEnregistrement* record = engine()->zrEnregistrement;
  return record == nullptr ? std::string() : record->GetValeur(index).str();
}

Ref Cell::get_Field() {
  TzrChampReport* field = engine()->zrChamp;
  // Same order as in UniqueIdOf: no field gives null even after the report is gone, and a field is
  // wrapped only after the report is known to live. It is not made through MakeHeld because the
  // run does not own it.
  if (field == nullptr) return Ref();
  CheckReport(FOwner, Record().name);
  return FieldReportObject(field);
}

bool Cell::get_IsAlert1Enabled() { return engine()->IsAlerte1Enabled; }
bool Cell::get_IsAlert2Enabled() { return engine()->IsAlerte2Enabled; }
bool Cell::get_IsAlert3Enabled() { return engine()->IsAlerte3Enabled; }
// The cell's owner is passed on, so the record stays valid after the cell object is released.
Ref Cell::get_record() { return MakeHeld<Record_>(FOwner, engine()->zrEnregistrement); }
std::string Cell::get_FieldUniqueID() { return UniqueIdOf(engine(), FOwner, Record().name); }

// ---- Merges ----

TzrFusion& MergeList::Item(int32_t index) {
  TzrFusionList& list = *engine();
  CheckListIndex(index, list.Count());
  // A reference to the stored merge, not a copy. A Merge object from get_ByIndex writes into the
  // same entry: after put_LastRow(7) on the one at index 0, get_LastRowByIndex(0) answers 7.
  return *list.GetItem(static_cast<std::size_t>(index));
}

Ref MergeList::get_ByIndex(int32_t index) { return MakeHeld<Merge>(FOwner, &Item(index)); }
int32_t MergeList::get_Count() { return static_cast<int32_t>(engine()->Count()); }
int32_t MergeList::get_FirstRowByIndex(int32_t index) { return Item(index).PremiereLigne; }
int32_t MergeList::get_FirstColumnByIndex(int32_t index) { return Item(index).PremiereColonne; }
int32_t MergeList::get_LastRowByIndex(int32_t index) { return Item(index).DerniereLigne; }
int32_t MergeList::get_LastColumnByIndex(int32_t index) { return Item(index).DerniereColonne; }

// ---- Records ----

Ref RecordList::get_ByIndex(int32_t index) {
  TzrEnregistrementList& list = *engine();
  CheckListIndex(index, static_cast<std::size_t>(list.Count()));
  return MakeHeld<Record_>(FOwner, list.GetItem(index));
}

int32_t RecordList::get_Count() { return engine()->Count(); }

std::string RecordList::get_RecordValue(int32_t indexRecord, int32_t IndexValue) {
  TzrEnregistrementList& list = *engine();
  // Only the record's index is checked here; IndexValue is left to the record, which knows its own
  // size.
  CheckListIndex(indexRecord, static_cast<std::size_t>(list.Count()));
  return list.GetItem(indexRecord)->GetValeur(IndexValue);
}

int32_t RecordList::get_RecordCountValue() {
  TzrEnregistrementList& list = *engine();
  // The first record speaks for the list: if it holds 5 values the answer is 5, whatever the later
  // ones hold.
  return list.Count() == 0 ? 0 : list.GetItem(0)->Taille();
}

std::string Record_::get_Value(int32_t index) { return engine()->GetValeur(index); }
int32_t Record_::get_CountValue() { return engine()->Taille(); }

// ---- Lists of reports ----

TzrReport* ReportList::Item(int32_t index) {
  TzrReportList& list = *engine();
  CheckListIndex(index, list.Count());
  return list.GetItem(static_cast<std::size_t>(index));
}

Ref ReportList::get_ByIndex(int32_t index) { return ReportObject(Item(index)); }

Ref ReportList::get_ByName(const std::string& name) {
  TzrReportList& list = *engine();
  for (std::size_t index = 0; index < list.Count(); ++index) {
    TzrReport* report = list.GetItem(index);
    // The search stops at the first match, so of two reports with the same name only the earlier
    // in the list can be reached this way.
    if (report != nullptr && report->Nom() == name) return ReportObject(report);
  }
  return Ref();
}

int32_t ReportList::get_Count() { return static_cast<int32_t>(engine()->Count()); }

Ref ReportList::get_ByRowAndColumn(int32_t Row, int32_t Column) {
  return ReportObject(engine()->GetByLigneColonne(Row, Column));
}

std::string ReportList::get_NameByIndex(int32_t index) { return Item(index)->Nom(); }

bool ReportList::get_HasFieldAreaConditionVisible() {
  TzrReportList& list = *engine();
  for (std::size_t index = 0; index < list.Count(); ++index) {
    TzrReport* report = list.GetItem(index);
    // One such report is enough and ends the loop; an empty list answers false.
    if (report != nullptr && report->IsConditionZoneChampVisible()) return true;
  }
  return false;
}

ReportType ReportList::get_TypeByIndex(int32_t index) { return ConvertirEtatTypeToReportType(Item(index)->EtatType()); }

}  // namespace vantelo::automation::vantelo_classes

namespace vantelo::automation::vantelo_classes {

namespace {

// Created by a client, an object is bound to no result: every member answers that it is
// disconnected.
[[maybe_unused]] const bool registered = [] {
  // The enclosing lambda runs once, while the namespace's constants are initialised, and returns a
  // value only so that a constant can hold it. An empty handle and an empty owner are what make
  // these objects unbound.
  RegisterCreator(kBreakingCellArrayClass, [] { return Make<BreakingCellArray>(EngineHandle(), ResultOwner{}); });
  RegisterCreator(kCellArrayClass, [] { return Make<CellArray>(EngineHandle(), ResultOwner{}); });
  RegisterCreator(kCellClass, [] { return Make<Cell>(EngineHandle(), ResultOwner{}); });
  RegisterCreator(kMergeListClass, [] { return Make<MergeList>(EngineHandle(), ResultOwner{}); });
  RegisterCreator(kMergeClass, [] { return Make<Merge>(EngineHandle(), ResultOwner{}); });
  RegisterCreator(kRecordListClass, [] { return Make<RecordList>(EngineHandle(), ResultOwner{}); });
  RegisterCreator(kRecord_Class, [] { return Make<Record_>(EngineHandle(), ResultOwner{}); });
  // This class takes a component instead of a ResultOwner, so its unbound form passes null.
  RegisterCreator(kReportListClass, [] { return Make<ReportList>(EngineHandle(), nullptr); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
