/*
 * Gives automation clients their view of a report: its definition, fields, field lists, cell
 * formats, alerts and value-transformation wizard. A wrapper here reaches its engine object
 * through engine(), built on a handle that pairs the object with the component watched for its
 * end; lists, formats and wizards borrow the report, field or alert that holds them. Reads and
 * writes pass straight to the engine, with enumerations translated on the way by the conversion
 * functions, so the wrappers keep almost no state. The exception is the spreadsheet driver, which
 * Report owns between Connect and Disconnect and follows through a liveness token. The members
 * that run a report refuse with E_NOTIMPL.
 */
#include "automation/classes/ReportClasses.h"

#include <algorithm>

#include "automation/classes/FilterClasses.h"
#include "automation/classes/UserClasses.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/formula/AssistantTransfo.h"
#include "model/objects/Modele.h"
#include "project/DossierDiffuse.h"
#include "report/definition/Palette.h"
#include "report/engine/Tableur.h"

namespace vantelo::automation::vantelo_classes {

namespace {

// Enumerations whose values pair by number: anything outside the first count values gives the
// first one.
template <typename To, typename From>
To parNumero(From value, int count) {
  // The value may come from a client as any number, so it is compared as an int before it becomes
  // an engine value. With a count of 11, 10 stays 10, while 11 and -1 both become 0. The count
  // must follow both enumerations: one added value without a raised count would silently turn into
  // the first one.
  const int number = static_cast<int>(value);
  return static_cast<To>(number >= 0 && number < count ? number : 0);
}

// A format is not watched by itself. The holder is the component that contains it (a report, a
// field or an alert here), and its end is what disconnects the format object.
Ref cellFormatObject(TzrFormatCellule& format, const TzrComponent* holder) {
  return Make<CellFormat>(EngineHandle(&format, holder));
}

// An alert, unlike a cell format, is a component in its own right, so it serves both as the engine
// object and as the thing watched.
Ref alertObject(TzrAlerte& alert) {
  return Make<Alert>(EngineHandle(&alert, &alert));
}

// The running members come with the report's execution.
[[noreturn]] void notAvailable(const char* member) {
  // The message names the member the client called, for example "Report.Load". Because the
  // function never returns, callers that declare a result need no return statement after it.
  throw HResultError(E_NOTIMPL, Msg(strrs_ObjetAutomationNonDisponible, std::string("Report.") + member));
}

}  // namespace

// ---- Conversions ----

TReportType ConvertirReportTypeToEtatType(ReportType value) { return parNumero<TReportType>(value, 11); }
// Uses the same count as the opposite direction, so a value in range survives a round trip, while
// one out of range comes back as the first type.
ReportType ConvertirEtatTypeToReportType(TReportType value) { return parNumero<ReportType>(value, 11); }

// The pair is matched by name, so the two enumerations need not share their numbering. Whatever is
// not aRow counts as a column.
TAlignementIndicateurType ConvertirAlignmentTypeToAlignIndicateurType(AlignmentType value) {
  return value == aRow ? alLigne : alColonne;
}
AlignmentType ConvertirAlignIndicateurTypeToAlignmentType(TAlignementIndicateurType value) {
  return value == alLigne ? aRow : aColumn;
}

// The two directions must keep the same count of 3, as must the other pairs below that convert by
// number.
TDispositionFiltreRupture ConvertirBreakingFilterDispositionTypeToDispositionFiltreRupture(BreakingFilterDispositionType value) {
  return parNumero<TDispositionFiltreRupture>(value, 3);
}
BreakingFilterDispositionType ConvertirDispositionFiltreRuptureToBreakingFilterDispositionType(TDispositionFiltreRupture value) {
  return parNumero<BreakingFilterDispositionType>(value, 3);
}

// Chart types run from 0 to 12 on both sides; a 13 from a client would give the chart type
// numbered 0.
TGraphiqueType ConvertirChartTypeToGraphiqueType(ChartType value) { return parNumero<TGraphiqueType>(value, 13); }
ChartType ConvertirGraphiqueTypeToChartType(TGraphiqueType value) { return parNumero<ChartType>(value, 13); }
TGraphiqueSousType ConvertirChartSubTypeToGraphiqueSousType(ChartSubType value) {
  return parNumero<TGraphiqueSousType>(value, 3);
}
ChartSubType ConvertirGraphiqueSousTypeToChartSubType(TGraphiqueSousType value) {
  return parNumero<ChartSubType>(value, 3);
}
TPositionLegendeType ConvertirLegendPositionTypeToPositionLegendeType(LegendPositionType value) {
  return parNumero<TPositionLegendeType>(value, 2);
}
LegendPositionType ConvertirPositionLegendeTypeToLegendPositionType(TPositionLegendeType value) {
  return parNumero<LegendPositionType>(value, 2);
}

TAlignementHorzType ConvertirHorizontalAlignmentTypeToAlignementHorzType(HorizontalAlignmentType value) {
  return parNumero<TAlignementHorzType>(value, 4);
}
HorizontalAlignmentType ConvertirAlignementHorzTypeToHorizontalAlignmentType(TAlignementHorzType value) {
  return parNumero<HorizontalAlignmentType>(value, 4);
}
TAlignementVertType ConvertirVerticalAlignmentTypeToAlignementVertType(VerticalAlignmentType value) {
  return parNumero<TAlignementVertType>(value, 3);
}
VerticalAlignmentType ConvertirAlignementVertTypeToVerticalAlignmentType(TAlignementVertType value) {
  return parNumero<VerticalAlignmentType>(value, 3);
}
TOrientationType ConvertirOrientationOleTypeToOrientationType(OrientationType value) {
  return parNumero<TOrientationType>(value, 2);
}
OrientationType ConvertirOrientationTypeToOrientationOleType(TOrientationType value) {
  return parNumero<OrientationType>(value, 2);
}
TEpaisseurBordureType ConvertirBorderWeightTypeToEpaisseurBordureType(BorderWeightType value) {
  return parNumero<TEpaisseurBordureType>(value, 4);
}
BorderWeightType ConvertirEpaisseurBordureTypeToBorderWeightType(TEpaisseurBordureType value) {
  return parNumero<BorderWeightType>(value, 4);
}
TDispositionCelluleType ConvertirCellDispositionTypeToDispositionCelluleType(CellDispositionType value) {
  return parNumero<TDispositionCelluleType>(value, 23);
}
CellDispositionType ConvertirDispositionCelluleTypeToCellDispositionType(TDispositionCelluleType value) {
  return parNumero<CellDispositionType>(value, 23);
}

// Goes from the engine to the client only: clients read a field's function but set it indirectly,
// by choosing which Add member creates the field.
FieldReportFunctionType ConvertirFonctionTypeToFunctionType(TFonctionType value) {
  return parNumero<FieldReportFunctionType>(value, 10);
}
TRuptureType ConvertirBreakingTypeToRuptureType(BreakingType value) { return parNumero<TRuptureType>(value, 3); }
BreakingType ConvertirRuptureTypeToBreakingType(TRuptureType value) { return parNumero<BreakingType>(value, 3); }
// Matched by name with the header as the fallback, so an unknown value puts the total at the head.
TPositionTotalType ConvertirTotalPositionTypeToPositionTotalType(TotalPositionType value) {
  return value == tpFooter ? ptPied : ptTete;
}
TotalPositionType ConvertirPositionTotalTypeToTotalPositionType(TPositionTotalType value) {
  return value == ptPied ? tpFooter : tpHeader;
}
// An unknown sort value falls back to increasing order, in both directions.
TSensType ConvertirSortTypeToSensType(SortType value) { return value == sDecrease ? sBas : sHaut; }
SortType ConvertirSensTypeToSortType(TSensType value) { return value == sBas ? sDecrease : sIncrease; }
TPodiumType ConvertirOleRankingTypeToRankingType(RankingType value) { return parNumero<TPodiumType>(value, 3); }
RankingType ConvertirRankingTypeToOleRankingType(TPodiumType value) { return parNumero<RankingType>(value, 3); }

// ---- Creators ----

Ref ReportObject(TzrReport* report) {
  // A null report gives an empty reference instead of an object bound to nothing, so callers can
  // pass an optional pointer without testing it first.
  if (report == nullptr) return Ref();
  return Make<Report>(EngineHandle(report, report));
}

Ref FieldReportObject(TzrChampReport* field) {
  // Properties such as RankingIndicator rely on this test to answer with an empty reference when
  // no field is set.
  if (field == nullptr) return Ref();
  return Make<FieldReport>(EngineHandle(field, field));
}

Ref FieldReportListObject(TzrChampReportList& list, TzrComponent& owner) {
  // The list is not what is watched, so the owner passed in must be the component whose end takes
  // the list with it.
  return Make<FieldReportList>(EngineHandle(&list, &owner));
}

// ---- Report: definition ----

Report::~Report() { LibererTableur(); }

Ref Report::get_DistributedDirectory() { return DistributedDirectoryObject(engine()->zrDossierDiffuse); }
void Report::put_DistributedDirectory(TzrDossierDiffuse* value) { engine()->zrDossierDiffuse = value; }
Ref Report::get_Model() { return ModelObject(engine()->zrModele()); }
// The model goes through the engine's setter, whereas the distributed directory above is a plain
// assignment to the report's member.
void Report::put_Model(TzrModele* value) { engine()->SetzrModele(value); }
ReportType Report::get_Type_() { return ConvertirEtatTypeToReportType(engine()->EtatType()); }
void Report::put_Type_(ReportType value) { engine()->SetEtatType(ConvertirReportTypeToEtatType(value)); }
Ref Report::get_FilterGroupWhere() { return FilterGroupObject(engine()->GetzrFiltreWhere()); }
Ref Report::get_FilterGroupHaving() { return FilterGroupObject(engine()->GetzrFiltreHaving()); }

AlignmentType Report::get_IndicatorAlignment() {
  return ConvertirAlignIndicateurTypeToAlignmentType(engine()->AlignementIndicateurTableau);
}
void Report::put_IndicatorAlignment(AlignmentType value) {
  engine()->AlignementIndicateurTableau = ConvertirAlignmentTypeToAlignIndicateurType(value);
}
AlignmentType Report::get_CellAlignment() {
  return ConvertirAlignIndicateurTypeToAlignmentType(engine()->AlignementIndicateurCellule);
}
void Report::put_CellAlignment(AlignmentType value) {
  engine()->AlignementIndicateurCellule = ConvertirAlignmentTypeToAlignIndicateurType(value);
}

VARIANT Report::get_IsRowLabels() {
  VARIANT result;
  VtaVariantInit(&result);
  result.vt = VT_BOOL;
  // An automation boolean holds VARIANT_TRUE, which is -1 and not 1, so the C++ bool has to be
  // mapped explicitly.
  result.boolVal = engine()->IsAfficheLibelleLigne ? VARIANT_TRUE : VARIANT_FALSE;
  return result;
}

void Report::put_IsRowLabels(const VARIANT& value) {
  // Fetched before the conversion, so a disconnected object says so even when the value is wrong
  // as well.
  TzrReport* report = engine();
  VARIANT converted;
  VtaVariantInit(&converted);
  // The value is converted into a separate variant and the client's own is left as it was. The
  // target is VT_BOOL, which owns no memory, so nothing has to be cleared afterwards.
  const HRESULT hr = VtaVariantChangeType(&converted, &value, 0, VT_BOOL);
  // Thrown before the assignment below, so a value that is not boolean leaves the report as it
  // was. The client gets the conversion's own result code, with the member's name in the message.
  if (FAILED(hr)) throw HResultError(hr, Msg(strrs_ValeurNonBooleenne, "IsRowLabels"));
  report->IsAfficheLibelleLigne = converted.boolVal != VARIANT_FALSE;
}

// The read and the write are not symmetrical: one counted row field is enough to read true, while
// a write sets the flag on the whole row list. With three row fields of which one drills up, this
// reads true, and writing false clears all three. On an empty list a write changes nothing.
bool Report::get_IsDrillUpRows() { return engine()->CountDrillUpLigne() != 0; }
void Report::put_IsDrillUpRows(bool value) {
  TzrChampReportList& list = engine()->zrChampLigneList();
  for (std::size_t i = 0; i < list.Count(); ++i) list.GetItem(i)->IsDrillUpDown = value;
}
// Works on the column fields as get_IsDrillUpRows does on the row fields; the two lists are
// independent.
bool Report::get_IsDrillUpColumns() { return engine()->CountDrillUpColonne() != 0; }
void Report::put_IsDrillUpColumns(bool value) {
  TzrChampReportList& list = engine()->zrChampColonneList();
  for (std::size_t i = 0; i < list.Count(); ++i) list.GetItem(i)->IsDrillUpDown = value;
}

// Reads true for fAffecter alone. Writing false stores fNePasAffecter, whatever other setting was
// there before.
bool Report::get_IsAssignFormat() { return engine()->Formatage == fAffecter; }
void Report::put_IsAssignFormat(bool value) { engine()->Formatage = value ? fAffecter : fNePasAffecter; }

// One listing field with an area is enough to read true, whereas the write below gives or removes
// the area on each field of the list.
bool Report::get_IsAreaOnEachField() { return engine()->zrChampListingList().GetCountChampZoneListing() > 0; }
void Report::put_IsAreaOnEachField(bool value) {
  TzrChampReportList& list = engine()->zrChampListingList();
  for (std::size_t i = 0; i < list.Count(); ++i) list.GetItem(i)->HasZoneListing = value;
}

void Report::LoadFromFile(const std::string& aFile) { engine()->LoadFromFile(aFile); }
void Report::SaveToFile(const std::string& aFile) { engine()->SaveToFile(aFile); }

// Every field list of the report is handed out through here with the report as owner, so the list
// objects stop answering once the report is gone.
Ref Report::ListObject(TzrChampReportList& list) { return FieldReportListObject(list, *engine()); }
Ref Report::get_RowFieldList() { return ListObject(engine()->zrChampLigneList()); }
Ref Report::get_ColumnFieldList() { return ListObject(engine()->zrChampColonneList()); }
Ref Report::get_IndicatorFieldList() { return ListObject(engine()->zrChampIndicateurList()); }
Ref Report::get_ListingFieldList() { return ListObject(engine()->zrChampListingList()); }
Ref Report::get_CellFieldList() { return ListObject(engine()->zrChampCelluleList()); }
Ref Report::get_BreakingFieldList() { return ListObject(engine()->zrChampRuptureList()); }
Ref Report::get_ConditionFieldList() { return ListObject(engine()->zrChampConditionList()); }
Ref Report::get_ThresholdColorFieldList() { return ListObject(engine()->zrChampSeuilCouleurList()); }

// Common path of the six Add members: checks the source field against the report's model, creates
// the report field, gives value roles their defaults, then adds it to the list. The role and the
// list must belong together, since nothing here compares them.
Ref Report::AddField(TzrChampBI* source, TFonctionType role, TzrChampReportList& list) {
  TzrReport* report = engine();
  TzrModele* model = report->zrModele();
  // Without a model there is nothing to check the source field against, so the call is refused.
  // The message names the report, the field and the argument.
  if (model == nullptr) {
    throw HResultError(E_INVALIDARG, Msg(strrs_ReportSansModeleChamp, report->GetNom(), source->GetNom(), "SourceField"));
  }
  // A field of another model is turned away before any report field is created, so a refused call
  // leaves the list unchanged.
  if (!model->zrChampBIList().Contient(source)) {
    throw HResultError(E_INVALIDARG, Msg(strrs_ChampHorsModele, source->GetNom(), "SourceField", model->GetNom()));
  }
  auto* champ = new TzrChampReport(report, &list, source);
  champ->Fonction = role;
  // Only the three roles that show values get these defaults. Row, column and breaking fields keep
  // the sort, aggregation and mask their constructor gave them.
  if (role == fIndicateur || role == fCellule || role == fListing) {
    champ->SetTri(tAucun);
    const bool isSomme = source->Qualification() == qIndicateur && champ->TypeChamp() == ftzrNumerique;
    // The inner choice applies only when the field is not summed. A numeric field qualified as an
    // indicator is summed in all three roles. A text field is counted as an indicator or cell but
    // gets no aggregation in a listing, where its values are shown one by one. A number not
    // qualified as an indicator follows the text field's path.
    champ->SetAgregation(isSomme ? aSomme : role == fListing ? aAucune : aNombreDe);
    // Asked of the new field once its role, sort and aggregation are set, so that the default can
    // take them into account.
    champ->zrFormatCellule().SetzrMasque(champ->MasqueNatifParDefaut());
  }
  // Added last, so the list never shows a half-configured field. The object returned is watched
  // through the field itself, not through the report.
  list.Add(champ);
  return FieldReportObject(champ);
}

Ref Report::AddRowField(TzrChampBI* SourceField) { return AddField(SourceField, fLigne, engine()->zrChampLigneList()); }
Ref Report::AddColumnField(TzrChampBI* SourceField) {
  return AddField(SourceField, fColonne, engine()->zrChampColonneList());
}
Ref Report::AddIndicatorField(TzrChampBI* SourceField) {
  return AddField(SourceField, fIndicateur, engine()->zrChampIndicateurList());
}
Ref Report::AddListingField(TzrChampBI* SourceField) {
  return AddField(SourceField, fListing, engine()->zrChampListingList());
}
Ref Report::AddCellField(TzrChampBI* SourceField) {
  return AddField(SourceField, fCellule, engine()->zrChampCelluleList());
}
Ref Report::AddBreakingField(TzrChampBI* SourceField) {
  return AddField(SourceField, fRupture, engine()->zrChampRuptureList());
}

Ref Report::get_DetailSheetList() {
  TzrReport* report = engine();
  // The text list works directly on the report's own list by address, so the report is the
  // component watched for it.
  return Make<TextList>(EngineHandle(&report->NomFeuilleDetailList, report), false);
}

Ref Report::get_SelectedValues() {
  TzrReport* report = engine();
  return Make<TextList>(EngineHandle(&report->ValeurSelectionned, report), false);
}

std::string Report::get_name() { return engine()->GetNom(); }

// Finds the title for the report's current language, or null when the list has none. The three
// title members all go through it, which keeps them agreeing on which title they mean.
TzrTitre* Report::TitreLangue() {
  TzrReport* report = engine();
  const TzrLangue* langue = report->GetzrLangue();
  // The engine keeps the language-neutral title under a fixed identifier, whatever the interface
  // language.
  const std::string id = langue != nullptr ? langue->Id() : std::string(kIdAucune);
  return report->zrTitreList().GetByIdLangue(id);
}

std::string Report::get_Title() {
  TzrTitre* titre = TitreLangue();
  // A missing title reads as empty text, not as an error; get_IsTitleEmpty likewise counts it as
  // empty.
  return titre != nullptr ? titre->Titre : std::string();
}

void Report::put_Title(const std::string& value) {
  // An existing title is changed in place. Adding one each time would leave two titles under the
  // same language identifier.
  if (TzrTitre* titre = TitreLangue()) {
    titre->Titre = value;
    return;
  }
  TzrReport* report = engine();
  const TzrLangue* langue = report->GetzrLangue();
  // The identifier is chosen exactly as in TitreLangue. If the two differed, the title just added
  // would not be found by the next read, and the next write would add another.
  report->zrTitreList().AddTitre(report, langue != nullptr ? langue->Id() : std::string(kIdAucune), value);
}

bool Report::get_IsTitleEmpty() {
  TzrTitre* titre = TitreLangue();
  return titre == nullptr || titre->IsVide();
}

BreakingFilterDispositionType Report::get_BreakingFilterDisposition() {
  return ConvertirDispositionFiltreRuptureToBreakingFilterDispositionType(engine()->DispositionFiltreRupture);
}
void Report::put_BreakingFilterDisposition(BreakingFilterDispositionType value) {
  engine()->DispositionFiltreRupture = ConvertirBreakingFilterDispositionTypeToDispositionFiltreRupture(value);
}

std::string Report::get_LoadError() { return engine()->GetErreurChargement(); }

// The read asks the engine's function while the write sets a stored value, so what comes back is
// the engine's answer and need not be the value just written.
bool Report::get_IsFieldAreaConditionVisible() { return engine()->IsConditionZoneChampVisible(); }
void Report::put_IsFieldAreaConditionVisible(bool value) { engine()->IsConditionZoneChampVisibleStocke = value; }

Ref Report::get_SubReportList() { notAvailable("SubReportList"); }

// ---- Report: display and chart ----

Ref Report::get_CellFormat(CellDispositionType CellDisposition) {
  TzrReport* report = engine();
  // A disposition outside the 23 known ones gives the format of the first one, by the conversion.
  // The format is held by the report, so the report is watched for it.
  return cellFormatObject(report->GetFormatReport(ConvertirCellDispositionTypeToDispositionCelluleType(CellDisposition)),
                          report);
}

// As with the field area condition, the read is computed by the engine and the write goes to the
// stored type, so the two may differ.
ChartType Report::get_ChartType() { return ConvertirGraphiqueTypeToChartType(engine()->TypeGraphique()); }
void Report::put_ChartType(ChartType value) { engine()->TypeGraphiqueStocke = ConvertirChartTypeToGraphiqueType(value); }
ChartSubType Report::get_ChartSubType() { return ConvertirGraphiqueSousTypeToChartSubType(engine()->SousTypeGraphique); }
void Report::put_ChartSubType(ChartSubType value) {
  engine()->SousTypeGraphique = ConvertirChartSubTypeToGraphiqueSousType(value);
}

HorizontalAlignmentType Report::get_HorizontalAlignement() {
  return ConvertirAlignementHorzTypeToHorizontalAlignmentType(engine()->AlignementHorizontal);
}
void Report::put_HorizontalAlignement(HorizontalAlignmentType value) {
  engine()->AlignementHorizontal = ConvertirHorizontalAlignmentTypeToAlignementHorzType(value);
}
VerticalAlignmentType Report::get_VerticalAlignement() {
  return ConvertirAlignementVertTypeToVerticalAlignmentType(engine()->AlignementVertical);
}
void Report::put_VerticalAlignement(VerticalAlignmentType value) {
  engine()->AlignementVertical = ConvertirVerticalAlignmentTypeToAlignementVertType(value);
}

std::string Report::get_BackChartColorHTML() { return engine()->CouleurFondGraphiqueHTML(); }
std::string Report::get_TrendColorHTML() { return engine()->CouleurCibleHTML(); }
LegendPositionType Report::get_LegendPosition() {
  return ConvertirPositionLegendeTypeToLegendPositionType(engine()->PositionLegende);
}
void Report::put_LegendPosition(LegendPositionType value) {
  engine()->PositionLegende = ConvertirLegendPositionTypeToPositionLegendeType(value);
}

// ---- Report: spreadsheet connection ----

void Report::Connect() {
  // Called even before the test for a live driver, so that a disconnected object refuses the call
  // instead of quietly returning.
  TzrReport* report = engine();
  // A second Connect with a live driver does nothing: the existing connection is kept, not
  // renewed.
  if (Tableur() != nullptr) return;
  // Reached only when no driver is alive, so this deletes nothing. It clears a pointer and token
  // left over from a driver that was destroyed elsewhere.
  LibererTableur();
  std::unique_ptr<TzrTableur> tableur = CreerTableur(report);
  // Freed here when the connection fails: a failed driver must not read as connected.
  tableur->SeConnecter(false, false, std::string(), 0);
  // The token is taken while the unique_ptr still owns the driver, so an exception here still
  // frees it. It is kept apart from the driver so that the driver's end can be noticed without
  // reading freed memory.
  FTableurVivant = tableur->AliveToken();
  // From here this object owns the driver through a raw pointer; Disconnect or LibererTableur must
  // free it.
  FzrTableur = tableur.release();
}

void Report::Disconnect() {
  // Called for its check alone; the report itself is not needed here.
  engine();
  if (Tableur() == nullptr) {
    // There is no live driver to disconnect, but a stale pointer and token may remain.
    // Disconnecting twice is therefore no error.
    LibererTableur();
    return;
  }
  // Both members are cleared before the driver is told to disconnect. If that call throws, the
  // object already reads as not connected, the unique_ptr frees the driver, and the client still
  // receives the error. LibererTableur, by contrast, swallows it.
  TzrTableur* tableur = std::exchange(FzrTableur, nullptr);
  FTableurVivant.reset();
  std::unique_ptr<TzrTableur> owned(tableur);
  owned->SeDeconnecter();
}

bool Report::get_IsConnected() {
  // Makes a disconnected object refuse the question rather than answer false.
  engine();
  return Tableur() != nullptr;
}

TzrTableur* Report::Tableur() const {
  // The driver counts as alive when the pointer is set, a token is held and the token still reads
  // true. The pointer is never followed here, since it may refer to a driver already destroyed,
  // and the token is tested for null before it is loaded.
  return FzrTableur != nullptr && FTableurVivant && FTableurVivant->load() ? FzrTableur : nullptr;
}

// Used by the destructor and to clear leftovers. It must not throw: an exception leaving a
// noexcept function, or a destructor, ends the program.
void Report::LibererTableur() noexcept {
  // Taken before the members are cleared. Once FzrTableur is null, Tableur() answers null and the
  // driver could no longer be freed.
  TzrTableur* tableur = Tableur();
  FzrTableur = nullptr;
  FTableurVivant.reset();
  // Nothing was connected, or the driver was destroyed elsewhere; deleting it then would free it a
  // second time.
  if (tableur == nullptr) return;
  try {
    tableur->SeDeconnecter();
  } catch (...) {
    // Destroying the object cannot report it; the driver is freed all the same.
  }
  delete tableur;
}

// ---- Report: running, with the report's execution ----

bool Report::get_HasReportSelected() { notAvailable("HasReportSelected"); }
// These members refuse without calling engine(), so the answer does not depend on the report's
// state. Their parameters are unnamed because they are not used.
void Report::Load() { notAvailable("Load"); }
void Report::Execute(bool) { notAvailable("Execute"); }
Ref Report::CreateReport() { notAvailable("CreateReport"); }
std::string Report::get_SQLText() { notAvailable("SQLText"); }
Ref Report::GetRecordList() { notAvailable("GetRecordList"); }
void Report::GetValueFromWorkbook() { notAvailable("GetValueFromWorkbook"); }
Ref Report::GetFilterBreakingAlertTab(TzrTableauSimple*) { notAvailable("GetFilterBreakingAlertTab"); }
bool Report::get_IsDetailOf(TzrReport*) { notAvailable("IsDetailOf"); }
void Report::ZoomMasterDetail(TzrEnregistrement*) { notAvailable("ZoomMasterDetail"); }
Ref Report::NewRecord(const std::string&) { notAvailable("NewRecord"); }
std::string Report::GetTimestamp() { notAvailable("GetTimestamp"); }
bool Report::IsUseCondition(const std::string&) { notAvailable("IsUseCondition"); }
void Report::CreateReportAsync() { notAvailable("CreateReportAsync"); }
bool Report::get_IsCreateReportAsyncBusy() { notAvailable("IsCreateReportAsyncBusy"); }
Ref Report::get_ResultCreateReportAsync() { notAvailable("ResultCreateReportAsync"); }
bool Report::get_IsCreateReportAsyncError() { notAvailable("IsCreateReportAsyncError"); }
std::string Report::get_CreateReportAsyncErrorMessage() { notAvailable("CreateReportAsyncErrorMessage"); }
void Report::GetRecordListAsync() { notAvailable("GetRecordListAsync"); }
bool Report::get_IsGetRecordListAsyncBusy() { notAvailable("IsGetRecordListAsyncBusy"); }
bool Report::get_IsGetRecordListAsyncError() { notAvailable("IsGetRecordListAsyncError"); }
std::string Report::get_GetRecordListAsyncErrorMessage() { notAvailable("GetRecordListAsyncErrorMessage"); }
Ref Report::get_ResultGetRecordListAsync() { notAvailable("ResultGetRecordListAsync"); }

// ---- Report fields ----

bool FieldReport::get_IsFixDisplayOccurrenceWithoutValue() { return engine()->IsAfficherElementSansValeur(); }
void FieldReport::put_IsFixDisplayOccurrenceWithoutValue(bool value) { engine()->SetIsAfficherElementSansValeur(value); }
bool FieldReport::get_IsCalculated() { return engine()->IsCalcule(true); }
bool FieldReport::get_IsHideFirstElement() { return engine()->GetIsCacherElement1(); }
void FieldReport::put_IsHideFirstElement(bool value) { engine()->SetIsCacherElement1(value); }
// Any calculation type other than cTableur reads false, and writing false always stores cBDD.
bool FieldReport::get_IsCalculatedBySpreadsheet() { return engine()->CalculType() == cTableur; }
void FieldReport::put_IsCalculatedBySpreadsheet(bool value) { engine()->SetCalculType(value ? cTableur : cBDD); }
// For a field made through the Add members, this is the role they passed, translated by number.
FieldReportFunctionType FieldReport::get_Function_() { return ConvertirFonctionTypeToFunctionType(engine()->Fonction); }
BreakingType FieldReport::get_Breaking() { return ConvertirRuptureTypeToBreakingType(engine()->TypeRupture); }
void FieldReport::put_Breaking(BreakingType value) { engine()->TypeRupture = ConvertirBreakingTypeToRuptureType(value); }
TotalPositionType FieldReport::get_TotalPosition() {
  return ConvertirPositionTotalTypeToTotalPositionType(engine()->PositionSousTotal);
}
void FieldReport::put_TotalPosition(TotalPositionType value) {
  engine()->PositionSousTotal = ConvertirTotalPositionTypeToPositionTotalType(value);
}
std::string FieldReport::get_Coefficient() { return engine()->GetCoefficient(); }
void FieldReport::put_Coefficient(const std::string& value) { engine()->SetCoefficient(value); }

Ref FieldReport::get_CellFormat() {
  TzrChampReport* champ = engine();
  // The field is the watched component, because the format lives inside it and has no watch of its
  // own.
  return cellFormatObject(champ->zrFormatCellule(), champ);
}

// Empty when the ranking has no indicator. Otherwise the object is watched through the indicator
// field, not through the field being ranked.
Ref FieldReport::get_RankingIndicator() { return FieldReportObject(engine()->Podium.Indicateur); }

// Each podium member copies the whole record, changes its part and stores it back.
void FieldReport::put_RankingIndicator(TzrChampReport* value) {
  TPodium podium = engine()->Podium;
  podium.Indicateur = value;
  engine()->Podium = podium;
}
SortType FieldReport::get_RankingSort() { return ConvertirSensTypeToSortType(engine()->Podium.Sens); }
void FieldReport::put_RankingSort(SortType value) {
  // Starting from the current record is what keeps its other parts. After RankingValue is set to
  // "10", setting the sort copies a record that already holds "10", changes Sens and stores both.
  // A fresh record here would erase the value.
  TPodium podium = engine()->Podium;
  podium.Sens = ConvertirSortTypeToSensType(value);
  engine()->Podium = podium;
}
RankingType FieldReport::get_RankingType() { return ConvertirRankingTypeToOleRankingType(engine()->Podium.PodiumType); }
void FieldReport::put_RankingType(RankingType value) {
  TPodium podium = engine()->Podium;
  podium.PodiumType = ConvertirOleRankingTypeToRankingType(value);
  engine()->Podium = podium;
}
std::string FieldReport::get_RankingValue() { return engine()->Podium.Valeur; }
void FieldReport::put_RankingValue(const std::string& value) {
  TPodium podium = engine()->Podium;
  // The value is text and is stored as given, with no check here that it is a number or suits the
  // ranking type.
  podium.Valeur = value;
  engine()->Podium = podium;
}
bool FieldReport::get_IsRankingOtherGroup() { return engine()->Podium.IsAutre; }
void FieldReport::put_IsRankingOtherGroup(bool value) {
  TPodium podium = engine()->Podium;
  podium.IsAutre = value;
  engine()->Podium = podium;
}
std::string FieldReport::get_RankingOtherGroupLabel() { return engine()->Podium.LibelleAutre; }
void FieldReport::put_RankingOtherGroupLabel(const std::string& value) {
  TPodium podium = engine()->Podium;
  // The label is kept apart from the flag IsAutre, so the two can be set in either order, and
  // turning the group off does not erase its label.
  podium.LibelleAutre = value;
  engine()->Podium = podium;
}

Ref FieldReport::get_Alert1() { return alertObject(engine()->Alerte1()); }
Ref FieldReport::get_Alert2() { return alertObject(engine()->Alerte2()); }
Ref FieldReport::get_Alert3() { return alertObject(engine()->Alerte3()); }
bool FieldReport::get_IsAlertActive() { return engine()->GetIsAlerteActive(); }
std::string FieldReport::get_ThresholdColorHTML() { return engine()->GetCouleurSeuilHTML(); }
std::string FieldReport::get_UniqueID() { return engine()->UniqueID(); }
// This flag and the three alert flags are read from the format or alert itself and can only be
// read through these members.
bool FieldReport::get_IsCellFormatActive() { return engine()->zrFormatCellule().IsActif; }
bool FieldReport::get_IsAlert1Active() { return engine()->Alerte1().IsActif; }
bool FieldReport::get_IsAlert2Active() { return engine()->Alerte2().IsActif; }
bool FieldReport::get_IsAlert3Active() { return engine()->Alerte3().IsActif; }
Ref FieldReport::get_FormatAlert1() {
  TzrAlerte& alert = engine()->Alerte1();
  // The format is watched through its alert, not through the field: the watched component is the
  // nearest one holding the format.
  return cellFormatObject(alert.Format(), &alert);
}
Ref FieldReport::get_FormatAlert2() {
  TzrAlerte& alert = engine()->Alerte2();
  return cellFormatObject(alert.Format(), &alert);
}
Ref FieldReport::get_FormatAlert3() {
  TzrAlerte& alert = engine()->Alerte3();
  return cellFormatObject(alert.Format(), &alert);
}

Ref FieldReport::get_TransfoWizard() {
  TzrChampReport* champ = engine();
  // The field is passed twice: in the handle as the watched component, and as an argument so that
  // the wizard can hand it on to its if-then list.
  return Make<TransfoWizard>(EngineHandle(champ->zrAssistantTransfo(), champ), champ);
}

// ---- Report field lists ----

int32_t FieldReportList::get_Count() { return static_cast<int32_t>(engine()->Count()); }

Ref FieldReportList::get_ByIndex(int32_t index) {
  TzrChampReportList* list = engine();
  // The index is checked while still signed. Cast first, -1 would become a huge unsigned position.
  CheckListIndex(index, list->Count());
  return FieldReportObject(list->GetItem(static_cast<std::size_t>(index)));
}

// Returns the first field whose name matches exactly, letter case included, or an empty reference
// when none does. Later fields with the same name can be reached by index only.
Ref FieldReportList::get_ByName(const std::string& name) {
  TzrChampReportList* list = engine();
  for (std::size_t i = 0; i < list->Count(); ++i) {
    TzrChampReport* champ = list->GetItem(i);
    // Groups are passed over before their name is compared, so a group bearing the requested name
    // does not hide the field behind it. They still count in get_Count and get_ByIndex.
    if (!champ->IsGroupe() && champ->GetNom() == name) return FieldReportObject(champ);
  }
  return Ref();
}

Ref FieldReportList::get_BySQLName(const std::string& SQLName) {
  TzrChampReportList* list = engine();
  for (std::size_t i = 0; i < list->Count(); ++i) {
    TzrChampReport* champ = list->GetItem(i);
    // The same search as by name, over the SQL name: exact match, groups skipped, first one
    // returned.
    if (!champ->IsGroupe() && champ->GetNomSQL() == SQLName) return FieldReportObject(champ);
  }
  return Ref();
}

Ref FieldReportList::get_ConditionByFonction(FieldReportFunctionType fonction) {
  TzrChampReportList* list = engine();
  TFonctionType role;
  // Only the three condition functions have a role to search for. Any other function gives an
  // empty reference without walking the list.
  switch (fonction) {
    case ffCondition: role = fCondition; break;
    case ffConditionKept: role = fConditionMemorise; break;
    case ffConditionSorted: role = fConditionTri; break;
    default: return Ref();
  }
  for (std::size_t i = 0; i < list->Count(); ++i) {
    // The first field with the role is returned; others sharing it are not reported.
    if (list->GetItem(i)->Fonction == role) return FieldReportObject(list->GetItem(i));
  }
  return Ref();
}

int32_t FieldReportList::get_CountCheckedVisible() { return engine()->CountCheckedVisible(); }

// The index counts checked visible fields only, not positions in the list. With A visible, B
// hidden and C visible, index 1 gives C: A is compared as 0, B is skipped, C is compared as 1. A
// negative index or one past the end gives an empty reference, where get_ByIndex applies its index
// check.
Ref FieldReportList::get_CheckedVisibleByIndex(int32_t index) {
  TzrChampReportList* list = engine();
  int32_t seen = 0;
  for (std::size_t i = 0; i < list->Count() && index >= 0; ++i) {
    TzrChampReport* champ = list->GetItem(i);
    if (!champ->GetIsCheckedVisible()) continue;
    // The count is compared before it is raised, so the first visible field answers to index 0.
    if (seen++ == index) return FieldReportObject(champ);
  }
  return Ref();
}

// ---- Cell formats ----

HorizontalAlignmentType CellFormat::get_HorizontalAlignment() {
  return ConvertirAlignementHorzTypeToHorizontalAlignmentType(engine()->AlignementHorizontal);
}
void CellFormat::put_HorizontalAlignment(HorizontalAlignmentType value) {
  engine()->AlignementHorizontal = ConvertirHorizontalAlignmentTypeToAlignementHorzType(value);
}
VerticalAlignmentType CellFormat::get_VerticalAlignment() {
  return ConvertirAlignementVertTypeToVerticalAlignmentType(engine()->AlignementVertical);
}
void CellFormat::put_VerticalAlignment(VerticalAlignmentType value) {
  engine()->AlignementVertical = ConvertirVerticalAlignmentTypeToAlignementVertType(value);
}
OrientationType CellFormat::get_Orientation() { return ConvertirOrientationTypeToOrientationOleType(engine()->Orientation); }
void CellFormat::put_Orientation(OrientationType value) {
  engine()->Orientation = ConvertirOrientationOleTypeToOrientationType(value);
}
std::string CellFormat::get_FontName() { return engine()->Police.Nom; }
void CellFormat::put_FontName(const std::string& value) { engine()->Police.Nom = value; }

// The four styles share one byte as bits, so each is tested with a mask and they can be combined
// freely.
bool CellFormat::HasStyle(std::uint8_t style) { return (engine()->Police.Style & style) != 0; }
void CellFormat::SetStyle(std::uint8_t style, bool value) {
  std::uint8_t& styles = engine()->Police.Style;
  // Only the requested bit changes. With styles 5 (binary 101) and style 4 (100), setting leaves 5
  // and clearing gives 1. The arithmetic is done in int, hence the cast back to one byte.
  styles = static_cast<std::uint8_t>(value ? styles | style : styles & ~style);
}
bool CellFormat::get_IsItalic() { return HasStyle(TzrPolice::fsItalique); }
void CellFormat::put_IsItalic(bool value) { SetStyle(TzrPolice::fsItalique, value); }
bool CellFormat::get_IsBold() { return HasStyle(TzrPolice::fsGras); }
void CellFormat::put_IsBold(bool value) { SetStyle(TzrPolice::fsGras, value); }
bool CellFormat::get_IsUnderline() { return HasStyle(TzrPolice::fsSouligne); }
void CellFormat::put_IsUnderline(bool value) { SetStyle(TzrPolice::fsSouligne, value); }
bool CellFormat::get_IsStrikeOut() { return HasStyle(TzrPolice::fsBarre); }
void CellFormat::put_IsStrikeOut(bool value) { SetStyle(TzrPolice::fsBarre, value); }
int32_t CellFormat::get_FontSize() { return engine()->Police.Taille; }
void CellFormat::put_FontSize(int32_t value) { engine()->Police.Taille = value; }

std::string CellFormat::get_NatifFormat() {
  const TzrMasque* masque = engine()->zrMasque();
  // A format without a mask reads as empty text, which is also what is read after an unknown mask
  // was written.
  return masque != nullptr ? masque->MasqueNatif() : std::string();
}
void CellFormat::put_NatifFormat(const std::string& value) {
  TzrFormatCellule* format = engine();
  // The shared pointer is held in a local variable so that the list stays alive while found points
  // into it.
  std::shared_ptr<const TzrMasqueList> masques = MasqueListGlobale();
  const TzrMasque* found = masques ? masques->GetByMasqueNatif(value) : nullptr;
  // The format gets its own copy, so it does not depend on the shared list. A text the list does
  // not know, or a missing list, removes the current mask instead of raising an error.
  format->SetzrMasque(found != nullptr ? found->Clone() : nullptr);
}
// Comes from the same mask as the native text and has no setter here, so it changes only when the
// mask does, for example through put_NatifFormat.
std::string CellFormat::get_LocalFormat() {
  const TzrMasque* masque = engine()->zrMasque();
  return masque != nullptr ? masque->MasqueLocal() : std::string();
}

// The six borders are independent of each other and use the same four weights, 0 to 3; a weight of
// 4 from a client is stored as 0.
BorderWeightType CellFormat::get_TopBorder() { return ConvertirEpaisseurBordureTypeToBorderWeightType(engine()->BordureHaut); }
void CellFormat::put_TopBorder(BorderWeightType value) {
  engine()->BordureHaut = ConvertirBorderWeightTypeToEpaisseurBordureType(value);
}
BorderWeightType CellFormat::get_BottomBorder() { return ConvertirEpaisseurBordureTypeToBorderWeightType(engine()->BordureBas); }
void CellFormat::put_BottomBorder(BorderWeightType value) {
  engine()->BordureBas = ConvertirBorderWeightTypeToEpaisseurBordureType(value);
}
BorderWeightType CellFormat::get_LeftBorder() { return ConvertirEpaisseurBordureTypeToBorderWeightType(engine()->BordureGauche); }
void CellFormat::put_LeftBorder(BorderWeightType value) {
  engine()->BordureGauche = ConvertirBorderWeightTypeToEpaisseurBordureType(value);
}
BorderWeightType CellFormat::get_RightBorder() { return ConvertirEpaisseurBordureTypeToBorderWeightType(engine()->BordureDroite); }
void CellFormat::put_RightBorder(BorderWeightType value) {
  engine()->BordureDroite = ConvertirBorderWeightTypeToEpaisseurBordureType(value);
}
BorderWeightType CellFormat::get_InnerVerticalBorder() {
  return ConvertirEpaisseurBordureTypeToBorderWeightType(engine()->BordureInterneVertical);
}
void CellFormat::put_InnerVerticalBorder(BorderWeightType value) {
  engine()->BordureInterneVertical = ConvertirBorderWeightTypeToEpaisseurBordureType(value);
}
BorderWeightType CellFormat::get_InnerHorizontalBorder() {
  return ConvertirEpaisseurBordureTypeToBorderWeightType(engine()->BordureInterneHorizontal);
}
void CellFormat::put_InnerHorizontalBorder(BorderWeightType value) {
  engine()->BordureInterneHorizontal = ConvertirBorderWeightTypeToEpaisseurBordureType(value);
}
int32_t CellFormat::get_FontColor() { return engine()->Police.Couleur; }
// The colour number is stored as given, with neither conversion nor range check here.
void CellFormat::put_FontColor(int32_t value) { engine()->Police.Couleur = value; }
std::string CellFormat::get_BackColorHTML() { return engine()->CouleurFondHTML(); }
std::string CellFormat::get_FontColorHTML() { return engine()->CouleurPoliceHTML(); }
std::string CellFormat::get_BorderColorHTML() { return engine()->CouleurBordureHTML(); }

// ---- Alerts ----

OperatorAlertType Alert::get_Operator() { return parNumero<OperatorAlertType>(engine()->Operateur, 8); }
// Eight operators, numbered 0 to 7, pair in both directions; an 8 from a client becomes the
// operator numbered 0.
void Alert::put_Operator(OperatorAlertType value) { engine()->Operateur = parNumero<TOperateurAlerte>(value, 8); }
Ref Alert::get_Format() {
  TzrAlerte* alert = engine();
  return cellFormatObject(alert->Format(), alert);
}

// ---- Value-transformation wizard ----

std::string TransfoWizard::get_Else_() { return engine()->Sinon; }
void TransfoWizard::put_Else_(const std::string& value) { engine()->Sinon = value; }
Ref TransfoWizard::get_IfThenList() {
  TzrAssistantTransfo* wizard = engine();
  // The list inside the wizard is not watched by itself, so the field is passed on both as the
  // watched component and for the rows the list will hand out.
  return Make<IfThenList>(EngineHandle(&wizard->zrSiAlorsList(), FField), FField);
}

Ref IfThenList::get_ByIndex(int32_t index) {
  TzrSiAlorsList* list = engine();
  // As in the field lists, the check comes before the cast to an unsigned position.
  CheckListIndex(index, list->Count());
  // The row object is watched through the field too, so its handle follows the life of the field
  // and not that of the single row.
  return Make<IfThen>(EngineHandle(list->GetItem(static_cast<std::size_t>(index)), FField));
}
int32_t IfThenList::get_Count() { return static_cast<int32_t>(engine()->Count()); }

// Both halves of a rule are plain text, stored as given; nothing here parses them.
std::string IfThen::get_If_() { return engine()->Si; }
void IfThen::put_If_(const std::string& value) { engine()->Si = value; }
std::string IfThen::get_Then_() { return engine()->Alors; }
void IfThen::put_Then_(const std::string& value) { engine()->Alors = value; }

namespace {

// Created by a client, an object is bound to no engine object: every member answers that it is
// disconnected.
[[maybe_unused]] const bool registered = [] {
  // Runs once while the program's static objects are being initialised, which is why the registry
  // must be usable that early. The constant exists only to trigger these calls and is not read.
  RegisterCreator(kReportClass, [] { return Make<Report>(EngineHandle()); });
  RegisterCreator(kFieldReportClass, [] { return Make<FieldReport>(EngineHandle()); });
  RegisterCreator(kFieldReportListClass, [] { return Make<FieldReportList>(EngineHandle()); });
  RegisterCreator(kCellFormatClass, [] { return Make<CellFormat>(EngineHandle()); });
  RegisterCreator(kAlertClass, [] { return Make<Alert>(EngineHandle()); });
  // A wizard made this way has no field to pass on. Its members call engine() first, and that
  // refuses before the null field could be used; the if-then list below works the same way.
  RegisterCreator(kTransfoWizardClass, [] { return Make<TransfoWizard>(EngineHandle(), nullptr); });
  RegisterCreator(kIfThenListClass, [] { return Make<IfThenList>(EngineHandle(), nullptr); });
  RegisterCreator(kIfThenClass, [] { return Make<IfThen>(EngineHandle()); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
