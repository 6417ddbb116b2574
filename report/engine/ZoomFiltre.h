#pragma once
// The drill-through filters: the dimension values of the records under selected result cells
// become equality filters of a detail report (the report itself, a sub-report, or a report on a
// detail sheet of a master), one AND group per cell under one OR group per drill; and the
// preparation of a detail report's filters from its master's.
//
// Layout after a drill, in the detail's WHERE and HAVING trees: root "Racine" (AND) → the report's
// own filters and one new OR group; under it one AND group per selected cell; under each, one
// filter per dimension of the master (WHERE) or per aggregated source (HAVING). A cell that adds
// no filter (a grand total) stands for every row: the OR group of that tree then holds no filter,
// so the drill takes every row there instead of only the other cells' members.

#include <string>

#include "report/engine/CreerReport.h"

namespace vantelo {

class TzrEnregistrement;
class TzrFiltreReportGroupe;
class TzrRange;
class TzrReport;
class TzrTableauSimple;
class TzrTableur;

// Adds the drill groups for every cell of aSelection that lies in the written report defined by
// aTexteCommentaire, under a new OR group of each of the detail's roots, then refreshes both
// roots. The answer is that of the last such cell: false when it added no record's filters (or
// when no cell lies in the report). Throws ExceptionDetail (strrs_ImpRetrouverReportDeSelection)
// when a cell's table cannot be found among aTableauSimpleArray.
bool ClassZoom_RajouterFiltreZoom(TzrTableur& aTableur, TzrReport& aReportMaitre, TzrReport& aReportDetail,
                                  const std::string& aTexteCommentaire, TzrRange& aSelection,
                                  const TzrTableauSimpleArray& aTableauSimpleArray);

// One cell at (posX, posY) from the anchor (the table's first value cell): a new AND group under
// each OR group, filled from the record under the cell. False, the two groups taken away again,
// when the place lies before or beyond the table or holds no cell or no record. Throws
// ExceptionDetail (strrs_ImpRetrouverReportDeSelection) when aTexteCommentaire matches no table.
bool ClassZoom_RajouterFiltreZoom_Cellule(TzrReport& aReportMaitre, TzrReport& aReportDetail, int posX, int posY,
                                          TzrFiltreReportGroupe& aFiltreRacineWhere,
                                          TzrFiltreReportGroupe& aFiltreRacineHaving,
                                          const TzrTableauSimpleArray& aTableauSimpleArray,
                                          const std::string& aTexteCommentaire);

// The filters of one record: for each dimension of the master that the detail shares (rows then
// columns of a cross-tab or chart, rows of a pie, non-aggregated listing fields computed by the
// database or not at all; then the break fields of every type), an equality filter on the value
// ("<Empty>" for an empty one) in the WHERE group, or in the HAVING group with the source's
// aggregation for an aggregated report field. Totals ("<all>") and fields outside the query add
// nothing.
void ClassZoom_CreerFiltre(const TzrEnregistrement& aEnregistrement, TzrReport& aReportMaitre,
                           TzrReport& aReportDetail, TzrFiltreReportGroupe& aGroupeParentWhere,
                           TzrFiltreReportGroupe& aGroupeParentHaving);

// The detail's WHERE (or HAVING) root, pushed under a new AND root "Racine" first when it is an
// OR group, receives a new OR group, which is returned (owned by the tree).
TzrFiltreReportGroupe* ClassCreerNouveauFiltreRacine(TzrReport& aReportDetail, bool aIsWhere);

// The detail's WHERE tree becomes a copy of the master's with the negations pushed down to the
// conditions, its HAVING tree is emptied; conditions the database can apply become fixed SQL
// texts (single-query models), drop-downs, prompts and zones become fixed values.
void ClassInitialiserFiltreDetail(TzrReport& aReportMaitre, TzrReport& aReportDetail);

// The table of aTableauSimpleArray that the definition aCommentaire heads: the only one without
// breaks, else the one whose break values are the definition's "ValeurRupture"; nullptr when none
// matches. Sets the text values of aReport's checked break fields.
TzrTableauSimple* Zoom_RetrouverTableauSimple(TzrReport& aReport, const TzrTableauSimpleArray& aTableauSimpleArray,
                                              const std::string& aCommentaire);

}  // namespace vantelo
