/*
 * Ties a folder project to the reportings it holds: emptying or freeing goes through the reporting
 * list first and the base project second, and a report is traced back to its page and its
 * reporting through that same list.
 */
#include "web/ProjetWeb.h"

namespace vantelo {

TzrProjetWeb::TzrProjetWeb(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList,
                           const std::string& aNom, const std::string& aCheminKernfold)
    : TzrProjetDossier(aOwner, aLogin, aProjetList, aNom, aCheminKernfold),
      FzrReportingList(std::make_unique<TzrReportingList>()) {}

TzrProjetWeb::~TzrProjetWeb() {
  // The reportings free their reports, which the project owns: they go before the project.
  if (FzrReportingList) FzrReportingList->Vider(false);
}

void TzrProjetWeb::Liberer() {
  // The list object itself stays, emptied, so the other methods can still go through it
  // afterwards.
  FzrReportingList->Vider(false);
  TzrProjetDossier::Liberer();
}

void TzrProjetWeb::Vider() {
  FzrReportingList->Vider(false);
  TzrProjetDossier::Vider();
}

std::string TzrProjetWeb::GetNomReporting(const TzrComponent* aReport) const {
  const TzrPage* page = FzrReportingList->GetPageByReport(dynamic_cast<const TzrReport*>(aReport));
  // The reporting is reached as the owner of the page; a report on no page, or a page without an
  // owner, gives an empty name.
  const TzrComponent* reporting = page ? page->Owner() : nullptr;
  return reporting ? reporting->GetNom() : std::string();
}

std::string TzrProjetWeb::GetNomPage(const TzrComponent* aReport) const {
  const TzrPage* page = FzrReportingList->GetPageByReport(dynamic_cast<const TzrReport*>(aReport));
  return page ? page->GetNom() : std::string();
}

void TzrProjetWeb::RepercuterChangerProprietaire(const std::string& aNomDossier,
                                                 const std::string& aNouveauProprietaire) {
  for (std::size_t i = 0; i < FzrReportingList->Count(); ++i) {
    TzrReporting* reporting = FzrReportingList->GetItem(i);
    if (reporting->NomDossier == aNomDossier) reporting->SetProprietaire(aNouveauProprietaire);
  }
}

}  // namespace vantelo
