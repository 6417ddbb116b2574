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

  // ---- Loading ----
  // The Builder load, the users document in full (allowed models cleaned, parents' filters added),
  // then every reporting folder and reporting. The current user is looked up again by name after
  // the users are read (none when gone); with no current user, reportings load as for a user
  // who is neither administrator nor owner.
  void ChargerTout(TfAccueil* aAccueil, bool aIsChargerAvecUtilisateur, bool aIsAfficherAccueil,
                   const std::string& aCompteurProjet, bool aIsServeurCrypte,
                   const TGererErreurChargement& aGererErreurChargement, bool aIsChargerCorrespondance) override;
  // Empties and refills the folders and the reportings. A folder that fails to load is shown and
  // skipped; a reporting that fails to load stops the load with its exception. Within ChargerTout,
  // its splash window says that the reportings load.
  void ChargerReportingList(const TGererErreurChargement& aGererErreurChargement);
  // The portal settings ("Reporting.inf"): an empty or missing document leaves them unchanged;
  // one that does not parse throws ExceptionDetail (strrs_ProblemeLectureFichier).
  void ChargerParamCenter();
  // Writes the portal settings; false after the read-only-file message.
  bool SauverReportingInf();
  // Where the portal settings are read from.
  TChargementInfo CreerChargementInfoReportingInf();

  // ---- Storage operations (files under the reporting folder with a file-share login or none) ----
  // Reporting names, "Folder\Name" for those of a folder: top level files named exactly "*.rep",
  // in a folder "*.rep" in any letter case. The reporting folder is created when missing.
  static void ClassGetNomReportingList(StringList& aListe, TzrLogin* aLogin, const std::string& aChemin,
                                       const std::string& aNomProjet);
  // The reporting folders (sub-folders of the reporting folder).
  static void ClassGetNomDossierList(StringList& aListe, TzrLogin* aLogin, const std::string& aChemin,
                                     const std::string& aNomProjet);
  static TChargementInfo ClassCreerChargementInfoReporting(TzrLogin* aLogin, TzrProjet* aProjet,
                                                           const std::string& aNomDossier,
                                                           const std::string& aNomReporting);
  static TChargementInfo ClassCreerChargementInfoDossier(TzrLogin* aLogin, TzrProjet* aProjet,
                                                         const std::string& aNomDossier);
  // Moves a reporting between folders ("" for the top level). Never replaces a reporting: a
  // document already at the target, a copy or a deletion that fails throws ExceptionDetail naming
  // the file; the old document goes only once the copy is made.
  static void ClassDeplacerReporting(TzrLogin* aLogin, TzrProjet* aProjet, const std::string& aNomReporting,
                                     const std::string& aAncienDossier, const std::string& aNouveauDossier);
  // Renames a reporting's document; an existing target or a failure throws ExceptionDetail.
  static void ClassRenommerReporting(TzrLogin* aLogin, TzrProjet* aProjet, const std::string& aNomDossier,
                                     const std::string& aAncienNom, const std::string& aNouveauNom);
  // The document goes to the trash; one that stays throws ExceptionDetail.
  static void ClassSupprimerReporting(TzrLogin* aLogin, TzrProjet* aProjet, const std::string& aNomDossier,
                                      const std::string& aNomReporting);
  static bool ClassRenommerDossier(TzrLogin* aLogin, TzrProjet* aProjet, const std::string& aChemin,
                                   const std::string& aAncienNom, const std::string& aNouveauNom);
  static bool ClassSupprimerDossier(TzrLogin* aLogin, TzrProjet* aProjet, const std::string& aChemin,
                                    const std::string& aNomDossier);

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
  // The splash window of the whole load under way (ChargerTout), which the reporting load labels.
  TfAccueil* FAccueilChargement = nullptr;
};

}  // namespace vantelo
