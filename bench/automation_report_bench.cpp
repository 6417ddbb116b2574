// A 30-field cross-tab defined on a report of a 30-column model (fields of each role, their cell
// formats and first alerts, the report's chart settings and its cell formats): through the engine
// calls the report objects make (the anchor) and early-bound through the report, field, format and
// alert objects' vtables as a C or C++ client calls them. Then every read member of a report field
// read early-bound.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "automation/classes/ModelClasses.h"
#include "automation/classes/ReportClasses.h"
#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/ProduitType.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FormatCellule.h"
#include "report/definition/Report.h"

namespace {

using namespace vantelo;
using namespace vantelo::automation;
namespace client = ::VanteloClient;

// Times the definition of a 30-field cross-tab, once with direct engine calls and once through
// client wrappers, then the reading of one of its fields. One static model serves all the
// benchmarks; a definition pass makes a new report on it, hands it to one of two definition
// functions and frees it. The two functions mirror one another setting by setting, so a change to
// one needs the same change in the other for the timings to compare. The read benchmark uses the
// engine version to prepare its report.
constexpr int kChamps = 30;
// With the two columns below, fields 0 to 3 are rows, 4 and 5 are columns and the other 24 are
// indicators. Text fields run from 0 to 9, so indicators 6 to 9 are text and 10 to 29 numeric.
constexpr int kLignes = 4;
constexpr int kColonnes = 2;
// Bound of the loops that cast a plain int to a cell position, in the engine's enum and in the
// client's. The casts are unchecked, so 0 to 22 must be valid in both.
constexpr int kRoles = 23;

// A model of one table: 10 text columns, then 20 numeric ones, each with its calculated field
// (the numeric ones indicators); nothing is read from a database.
struct Base {
  // Builds from the top down, since a child's constructor takes its parent and the parent's list.
  // Only the connection is held by a unique_ptr; the rest is made with new, added to the parents'
  // lists and not deleted here.
  Base() {
    SetProduitType(pData);
    InstallerServicesModele();
    source = std::make_unique<TzrConnexion>(nullptr, nullptr, "Ventes", "PostgreSQL", "");
    modele = new TzrModele(source.get(), &source->zrModeleList(), "Suivi");
    source->zrModeleList().Add(modele);
    auto* table = new TzrTable(modele, modele->zrTableList(), "VENTES");
    modele->zrTableList()->Add(table);
    table->SetAlias("V");
    for (int i = 0; i < kChamps; ++i) {
      const bool texte = i < 10;
      // Field 9 is "C9", text of size 30; field 10 is "C10", numeric of size 0.
      auto* colonne = new TzrChamp(table, &table->zrChampList(), "C" + std::to_string(i),
                                   texte ? ftzrTexte : ftzrNumerique, texte ? 30 : 0);
      table->zrChampList().Add(colonne);
      auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
      modele->zrChampBIList().Add(champ);
      // The engine definition reads this qualification back when it picks an indicator's
      // aggregation.
      champ->SetQualification(texte ? qDimension : qIndicateur);
      // The position in this vector is the field number that RoleDe and both definition functions
      // use.
      champs.push_back(champ);
    }
  }
  std::unique_ptr<TzrConnexion> source;
  TzrModele* modele = nullptr;
  std::vector<TzrChampBI*> champs;
};

Base& base() {
  // Built on the first call and kept until the program ends, so that the field pointers cached by
  // sources() stay usable.
  static Base instance;
  return instance;
}

// Splits the field numbers by position: 3 gives a row, 4 and 5 a column, 6 and above an indicator.
TFonctionType RoleDe(int i) { return i < kLignes ? fLigne : i < kLignes + kColonnes ? fColonne : fIndicateur; }

// What the add-field members and the format, alert and chart puts do.
void DefinirParLeMoteur(TzrReport& report) {
  for (int i = 0; i < kChamps; ++i) {
    TzrChampBI* source = base().champs[static_cast<std::size_t>(i)];
    const TFonctionType role = RoleDe(i);
    // The list picked by role is passed to the new field as its parent and must be the one the
    // field is added to below.
    TzrChampReportList& liste = report.GetChampReportList(role);
    // Stops the program if the field is not one of the report's model. The test runs once per
    // field, inside the timing.
    if (!report.zrModele()->zrChampBIList().Contient(source)) std::abort();
    auto* champ = new TzrChampReport(&report, &liste, source);
    champ->Fonction = role;
    if (role == fIndicateur) {
      champ->SetTri(tAucun);
      // A sum needs a source qualified as an indicator and a numeric type; the rest are counted.
      // Field 6, a text dimension, gets aNombreDe, while field 10 meets the qualification test and
      // gets aSomme if its report field is numeric.
      champ->SetAgregation(source->Qualification() == qIndicateur && champ->TypeChamp() == ftzrNumerique ? aSomme
                                                                                                         : aNombreDe);
      champ->zrFormatCellule().SetzrMasque(champ->MasqueNatifParDefaut());
    }
    liste.Add(champ);
    // Held by reference, so the lines below change the field's own format and not a copy.
    TzrFormatCellule& format = champ->zrFormatCellule();
    format.Police.Taille = 9;
    // Adds bold and keeps the style flags already set.
    format.Police.Style |= TzrPolice::fsGras;
    format.CouleurFond = 0xEEEEEE;
    TzrAlerte& alerte = champ->Alerte1();
    alerte.IsActif = true;
    alerte.Operateur = opaSuperieurA;
    alerte.Valeur1 = "1000";
    alerte.Format().CouleurFond = 255;
  }
  // Chart settings belong to the report and are made once, after the fields, in the same order as
  // in DefinirParLesObjets.
  report.TypeGraphiqueStocke = gBarre;
  report.TitreGraphe = "Ventes";
  report.IsLegende = true;
  report.PositionLegende = pDroite;
  report.LargeurGraphe = 600;
  report.HauteurGraphe = 300;
  report.IsExecuterAvecGraphe = true;
  for (int role = 0; role < kRoles; ++role) report.GetFormatReport(static_cast<TDispositionCelluleType>(role)).Police.Taille = 10;
}

// The model's fields as the client holds them, read once from the model's field list.
const std::vector<client::FieldBI>& sources() {
  // The lambda runs on the first call only, so later passes reuse the same 30 wrappers and their
  // creation stays out of the cost of those passes.
  static const std::vector<client::FieldBI> instance = [] {
    std::vector<client::FieldBI> fields;
    for (TzrChampBI* source : base().champs) {
      // The interface pointer given up by ReleaseFace goes straight into the client wrapper;
      // nothing here releases it by hand.
      fields.emplace_back(static_cast<IDispatch*>(Make<vantelo_classes::FieldBI>(EngineHandle(source, source)).ReleaseFace()));
    }
    return fields;
  }();
  return instance;
}

// Same settings as the engine version, made through wrappers. All the wrappers of the report and
// its parts are locals, gone before the caller frees the report.
void DefinirParLesObjets(TzrReport& report) {
  client::Report r(static_cast<IDispatch*>(vantelo_classes::ReportObject(&report).ReleaseFace()));
  for (int i = 0; i < kChamps; ++i) {
    const client::FieldBI& bi = sources()[static_cast<std::size_t>(i)];
    const TFonctionType role = RoleDe(i);
    // The role is carried by the member called, not by an argument; the aggregation and mask that
    // the engine version sets by hand have no put here.
    client::FieldReport champ = role == fLigne     ? r.AddRowField(bi)
                                : role == fColonne ? r.AddColumnField(bi)
                                                   : r.AddIndicatorField(bi);
    client::CellFormat format = champ.get_CellFormat();
    format.put_FontSize(9);
    format.put_IsBold(true);
    format.put_BackColor(0xEEEEEE);
    client::Alert alerte = champ.get_Alert1();
    alerte.put_IsActive(true);
    alerte.put_Operator(oaSuperior);
    alerte.put_Value1("1000");
    // The format wrapper is a temporary that ends with the statement, so the put has to reach the
    // alert's own format.
    alerte.get_Format().put_BackColor(255);
  }
  r.put_ChartType(cBars);
  r.put_ChartTitle("Ventes");
  r.put_IsLegend(true);
  r.put_LegendPosition(lpRight);
  r.put_ChartWidth(600);
  r.put_ChartHeight(300);
  r.put_IsRunWithChart(true);
  for (int role = 0; role < kRoles; ++role) r.get_CellFormat(static_cast<CellDispositionType>(role)).put_FontSize(10);
}

// The definition function is a template argument, so both variants share this loop and no run-time
// choice is timed. Making and freeing the report are timed in both, which leaves the definition as
// the difference.
template <void (*Definir)(TzrReport&)>
void Definition(benchmark::State& state) {
  for (auto _ : state) {
    auto* report = new TzrReport(nullptr);
    report->SetzrModele(base().modele);
    Definir(*report);
    // Reads a result of the definition, so that the compiler has to treat it as used.
    benchmark::DoNotOptimize(report->zrChampIndicateurList().Count());
    report->Liberer();
  }
}

void BM_ReportDefinitionEngine(benchmark::State& state) { Definition<DefinirParLeMoteur>(state); }
void BM_ReportDefinitionEarlyBound(benchmark::State& state) { Definition<DefinirParLesObjets>(state); }
BENCHMARK(BM_ReportDefinitionEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportDefinitionEarlyBound)->Unit(benchmark::kMicrosecond);

// Must equal the number of reads in LireTout, one per line there; add or remove a line and this
// changes with it, or reads_per_s is wrong.
constexpr int kLectures = 69;

// A result lives until the end of its statement, so the timing includes releasing the strings and
// objects handed out.
void LireTout(const client::FieldReport& field) {
  benchmark::DoNotOptimize(field.get_name());
  benchmark::DoNotOptimize(field.get_FieldType());
  benchmark::DoNotOptimize(field.get_Size());
  benchmark::DoNotOptimize(field.get_SQLName());
  benchmark::DoNotOptimize(field.get_SourceTable());
  benchmark::DoNotOptimize(field.get_ValueList());
  benchmark::DoNotOptimize(field.get_SourceModel());
  benchmark::DoNotOptimize(field.get_AliasSQL());
  benchmark::DoNotOptimize(field.get_IsFieldConso());
  benchmark::DoNotOptimize(field.get_AsFieldConso());
  benchmark::DoNotOptimize(field.get_Formula());
  benchmark::DoNotOptimize(field.get_Aggregation());
  benchmark::DoNotOptimize(field.get_Sort());
  benchmark::DoNotOptimize(field.get_IsIndex());
  benchmark::DoNotOptimize(field.get_IsVisible());
  benchmark::DoNotOptimize(field.get_IsSQLNameCustomized());
  benchmark::DoNotOptimize(field.get_parentGroup());
  benchmark::DoNotOptimize(field.get_IsCalculatedByDB());
  benchmark::DoNotOptimize(field.get_Qualification());
  benchmark::DoNotOptimize(field.get_IsGroup());
  benchmark::DoNotOptimize(field.get_AsField());
  benchmark::DoNotOptimize(field.get_Description());
  benchmark::DoNotOptimize(field.get_SourceField());
  benchmark::DoNotOptimize(field.get_FormulaAggregation());
  benchmark::DoNotOptimize(field.get_IsTotalCalculatedFromFormula());
  benchmark::DoNotOptimize(field.get_NumberFormat());
  benchmark::DoNotOptimize(field.get_DisplayFormat());
  // The one getter of this list that takes an argument.
  benchmark::DoNotOptimize(field.get_Translation("en"));
  benchmark::DoNotOptimize(field.get_IsPrimaryKey());
  benchmark::DoNotOptimize(field.get_IsChecked());
  benchmark::DoNotOptimize(field.get_IsFixDisplayOccurrenceWithoutValue());
  benchmark::DoNotOptimize(field.get_IsCalculated());
  benchmark::DoNotOptimize(field.get_IsSymbol());
  benchmark::DoNotOptimize(field.get_IsDisplayBreaking());
  benchmark::DoNotOptimize(field.get_IsHideFirstElement());
  benchmark::DoNotOptimize(field.get_IsCalculatedBySpreadsheet());
  benchmark::DoNotOptimize(field.get_Function_());
  benchmark::DoNotOptimize(field.get_Breaking());
  benchmark::DoNotOptimize(field.get_TotalPosition());
  benchmark::DoNotOptimize(field.get_Coefficient());
  benchmark::DoNotOptimize(field.get_CellFormat());
  benchmark::DoNotOptimize(field.get_IsRanking());
  benchmark::DoNotOptimize(field.get_RankingIndicator());
  benchmark::DoNotOptimize(field.get_RankingSort());
  benchmark::DoNotOptimize(field.get_RankingType());
  benchmark::DoNotOptimize(field.get_RankingValue());
  benchmark::DoNotOptimize(field.get_IsRankingOtherGroup());
  benchmark::DoNotOptimize(field.get_RankingOtherGroupLabel());
  benchmark::DoNotOptimize(field.get_Alert1());
  benchmark::DoNotOptimize(field.get_Alert2());
  benchmark::DoNotOptimize(field.get_Alert3());
  benchmark::DoNotOptimize(field.get_IsAlertActive());
  benchmark::DoNotOptimize(field.get_IsAlertOnTotal());
  benchmark::DoNotOptimize(field.get_IsFormatOnTotal());
  benchmark::DoNotOptimize(field.get_ThresholdColor());
  benchmark::DoNotOptimize(field.get_ThresholdColorHTML());
  benchmark::DoNotOptimize(field.get_IsDrillUpDown());
  benchmark::DoNotOptimize(field.get_UniqueID());
  benchmark::DoNotOptimize(field.get_IsDisplayZero());
  benchmark::DoNotOptimize(field.get_IsCellFormatActive());
  benchmark::DoNotOptimize(field.get_IsAlert1Active());
  benchmark::DoNotOptimize(field.get_IsAlert2Active());
  benchmark::DoNotOptimize(field.get_IsAlert3Active());
  benchmark::DoNotOptimize(field.get_FormatAlert1());
  benchmark::DoNotOptimize(field.get_FormatAlert2());
  benchmark::DoNotOptimize(field.get_FormatAlert3());
  benchmark::DoNotOptimize(field.get_Width());
  benchmark::DoNotOptimize(field.get_Height());
  benchmark::DoNotOptimize(field.get_TransfoWizard());
}

// Every read member of an indicator of the cross-tab, objects handed out included.
void BM_FieldReportReadsEarlyBound(benchmark::State& state) {
  // Report, field and wrapper are made before the loop, so that only the reads are timed.
  auto* report = new TzrReport(nullptr);
  report->SetzrModele(base().modele);
  DefinirParLeMoteur(*report);
  // Item 0 is the first indicator added, model field 6: a text field that is counted, with its
  // first alert filled in.
  TzrChampReport* champ = report->zrChampIndicateurList().GetItem(0);
  client::FieldReport field(static_cast<IDispatch*>(vantelo_classes::FieldReportObject(champ).ReleaseFace()));
  for (auto _ : state) LireTout(field);
  // Total reads divided by the elapsed time: 1,000 passes are 69,000 reads, and in 0.01 s that
  // gives 6.9 million per second.
  state.counters["reads_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kLectures, benchmark::Counter::kIsRate);
  // Empties the wrapper first, so that it lets go of its object while the engine field behind it
  // still exists.
  field = client::FieldReport();
  report->Liberer();
}
BENCHMARK(BM_FieldReportReadsEarlyBound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
