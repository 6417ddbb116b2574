/*
 * Answers questions about the filters of a report and its sub-reports, for one tree at a time,
 * WHERE or HAVING. PourChaqueReport walks the report hierarchy and hands each report to a lambda,
 * which gets the tree's root through Racine and adds to a list, a flag or a sum held by the
 * calling function. Prompt lists are the exception: FiltresInvite leaves the gathering to the
 * report itself. The returned vectors hold raw pointers, so the filters must outlive their use.
 */
#include "report/engine/FiltresTableur.h"

namespace vantelo {

namespace {

// May be null; the callers below test for it and treat that report as having no filter in the
// tree.
const TzrFiltreReportGroupe* Racine(const TzrReport& aReport, bool aIsFiltreWhere) {
  return aIsFiltreWhere ? aReport.GetzrFiltreWhere() : aReport.GetzrFiltreHaving();
}

template <typename Rappel>
void PourChaqueReport(const TzrReport& aReport, const Rappel& aRappel) {
  // A report comes before its sub-reports at each depth: R holding S1 (which holds S2) and S3 is
  // visited as R, S1, S2, S3. FiltresCombo and FiltresZone take their order from this.
  aRappel(aReport);
  const TzrReportList& sousReports = aReport.zrSousReportList();
  for (std::size_t i = 0; i < sousReports.Count(); ++i) PourChaqueReport(*sousReports.GetItem(i), aRappel);
}

}  // namespace

std::vector<TzrFiltreReport*> FiltresCombo(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteActif,
                                           bool aIsJusteNouvelle, bool aIsJusteExistante) {
  std::vector<TzrFiltreReport*> liste;
  PourChaqueReport(aReport, [&](const TzrReport& report) {
    if (const auto* racine = Racine(report, aIsFiltreWhere)) {
      racine->GetzrFiltreComboList_(liste, aIsJusteActif, aIsJusteNouvelle, aIsJusteExistante);
    }
  });
  return liste;
}

std::vector<TzrFiltreReport*> FiltresInvite(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteActif,
                                            bool aIsJusteNouvelle, bool aIsJusteExistante) {
  std::vector<TzrFiltreReport*> liste;
  aReport.RemplirFiltreInviteList(aIsFiltreWhere, liste, aIsJusteActif, aIsJusteNouvelle, aIsJusteExistante);
  return liste;
}

std::vector<TzrFiltreReport*> FiltresZone(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteActif) {
  std::vector<TzrFiltreReport*> liste;
  PourChaqueReport(aReport, [&](const TzrReport& report) {
    if (const auto* racine = Racine(report, aIsFiltreWhere)) racine->GetzrFiltreZoneList_(liste, aIsJusteActif);
  });
  return liste;
}

bool HasComboFiltre(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteNouvelle, bool aIsJusteExistante) {
  bool trouve = false;
  PourChaqueReport(aReport, [&](const TzrReport& report) {
    const auto* racine = Racine(report, aIsFiltreWhere);
    // Once trouve is true no further tree is asked, though the walk still goes through the
    // remaining reports.
    trouve = trouve || (racine && racine->HasCombo_(aIsJusteNouvelle, aIsJusteExistante));
  });
  return trouve;
}

bool HasInviteFiltre(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteNouvelle, bool aIsJusteExistante) {
  bool trouve = false;
  PourChaqueReport(aReport, [&](const TzrReport& report) {
    const auto* racine = Racine(report, aIsFiltreWhere);
    trouve = trouve || (racine && racine->HasInvite_(aIsJusteNouvelle, aIsJusteExistante));
  });
  return trouve;
}

bool HasZoneFiltre(const TzrReport& aReport, bool aIsFiltreWhere) {
  bool trouve = false;
  PourChaqueReport(aReport, [&](const TzrReport& report) {
    const auto* racine = Racine(report, aIsFiltreWhere);
    trouve = trouve || (racine && racine->HasZone_());
  });
  return trouve;
}

int CountComboNouvelleFiltre(const TzrReport& aReport, bool aIsFiltreWhere) {
  int total = 0;
  PourChaqueReport(aReport, [&](const TzrReport& report) {
    if (const auto* racine = Racine(report, aIsFiltreWhere)) total += racine->CountComboNouvelle_();
  });
  return total;
}

}  // namespace vantelo
