#pragma once
// The result tables of the report types laid out without dimension engines (listing, single cell,
// gauge), and the small helpers the report run asks about break groups and zone names.

#include <memory>
#include <string>

#include "report/definition/Enregistrement.h"
#include "report/definition/Report.h"
#include "report/engine/TableauSimple.h"

namespace vantelo {

class TzrMoteursReport;

// One listing table from one group's records: an optional label row, one row per record, then one
// total row per total kind switched on (sum, average, count, distinct count, maximum, minimum,
// default, in that order). The total records belong to the returned table.
std::unique_ptr<TzrTableauSimple> CreerListing(TzrReport& aReport, TzrEnregistrementList& aEnregistrementList);
// The checked cell fields of the group's first record, one row (or one column for the line
// alignment).
std::unique_ptr<TzrTableauSimple> CreerCellule(TzrReport& aReport, TzrEnregistrementList& aEnregistrementList);
// The checked indicators then the visible colour thresholds of the group's first record, one per
// row; in the web page product the gauge is a cross-tab run by aMoteurs (required there).
std::unique_ptr<TzrTableauSimple> CreerJauge(TzrReport& aReport, TzrEnregistrementList& aEnregistrementList,
                                             TzrMoteursReport* aMoteurs);

// The first ordered break field whose value differs between two consecutive tables; the first
// ordered break field when none differs; nullptr without breaks.
TzrChampReport* DonnerPremierChampRuptureChangeOccurence(TzrReport& aReport, const TzrTableauSimple& aTabSimple,
                                                         const TzrTableauSimple& bTabSimple);

// Appends the select list of every sub-report of a multi-report, in the order of its sub-report
// list.
void RemplirChampSousReportList(TzrReport& aReport, TzrChampBIList& aListe);

// The zone name of a text holding "{Name:" ... "}"; empty when a marker is missing.
std::string ClassRecupererNomZone(const std::string& aZone);

}  // namespace vantelo
