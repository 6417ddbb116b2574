#pragma once
// The drop-down and prompt filters of a report and of its sub-reports, as the spreadsheet
// operations and the run gather them: the report's own first, then each sub-report's in order.

#include <vector>

#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"

namespace vantelo {

// The drop-down filters of the WHERE (else HAVING) tree; active ones only with aIsJusteActif, new
// or existing ones only with aIsJusteNouvelle / aIsJusteExistante.
std::vector<TzrFiltreReport*> FiltresCombo(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteActif,
                                           bool aIsJusteNouvelle, bool aIsJusteExistante);
// The same for prompt filters.
std::vector<TzrFiltreReport*> FiltresInvite(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteActif,
                                            bool aIsJusteNouvelle, bool aIsJusteExistante);
// The zone filters (active ones only with aIsJusteActif).
std::vector<TzrFiltreReport*> FiltresZone(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteActif);

// Whether an active drop-down (prompt, zone) filter of the tree exists, in the report or a
// sub-report.
bool HasComboFiltre(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteNouvelle, bool aIsJusteExistante);
bool HasInviteFiltre(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteNouvelle, bool aIsJusteExistante);
bool HasZoneFiltre(const TzrReport& aReport, bool aIsFiltreWhere);
// The active new drop-down filters of the tree, summed over the report and its sub-reports.
int CountComboNouvelleFiltre(const TzrReport& aReport, bool aIsFiltreWhere);

}  // namespace vantelo
