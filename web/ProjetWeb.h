#pragma once
// The web project: a folder project whose folders are reporting folders, holding the project's
// reportings and the two settings of the web portal (its address and its path).

#include <memory>
#include <string>

#include "distribution/ProjetMessenger.h"
#include "web/Reporting.h"

namespace vantelo {

class TzrProjetWeb : public TzrProjetDossier {
 public:
  TzrProjetWeb(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
               const std::string& aCheminKernfold);
  ~TzrProjetWeb() override;

  // Frees the reportings, then the base.
  void Liberer() override;
  // Empties the reporting list (reportings freed), then the base.
  void Vider() override;

  bool IsProjetWeb() const override { return true; }
  // The reporting and the page whose grid holds the report; empty when none.
  std::string GetNomReporting(const TzrComponent* aReport) const override;
  std::string GetNomPage(const TzrComponent* aReport) const override;

  // The reportings of folder aNomDossier (exact case) take the new owner.
  void RepercuterChangerProprietaire(const std::string& aNomDossier, const std::string& aNouveauProprietaire);

  // The login's connection to the project server, connected and proved.
  TzrClientTCP& Client() { return ClientServeur(); }

  TzrReportingList& zrReportingList() const { return *FzrReportingList; }
  // The newer-version warning was given for this project (once per project and process).
  bool IsAvertissementVersionReportingDejaFait = false;
  std::string AdresseCenter;
  std::string CheminCenter;

 private:
  std::unique_ptr<TzrReportingList> FzrReportingList;
};

}  // namespace vantelo
