#pragma once
// The project classes of the editions: TzrProjetData (Data and Intake) and TzrProjetBuilder
// (Builder, and the distribution and web projects above it), with their preferences; and the
// cleanup that a Builder load runs first, which the report engine installs.

#include <memory>
#include <string>

#include "connectivity/ProjetServices.h"
#include "model/objects/ModeleProjet.h"
#include "project/Preference.h"
#include "project/Projet.h"

namespace vantelo {

class TzrProjetData : public TzrProjet, public IPreferenceDataModele, public IProjetPreferencesSuppression {
 public:
  TzrProjetData(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
                const std::string& aCheminKernfold);
  ~TzrProjetData() override;

  void ChargerPreference() override;
  // The preference IsSupprimerPoubelle.
  bool IsSupprimerDansCorbeille() const override;

  TzrPreferenceData& zrPreferenceData() const { return *FzrPreferenceData; }
  bool IsSuppressionModeleEC = false;
  bool IsSauverUtilisateurList = false;

  // Loading-run marks in section "Execution" of the settings ini ("DateETL", "DebutETL", "FinETL");
  // never raise.
  void EcrireDebutETL();
  void EcrireFinETL();
  // Rewrites each ".fix" file of the fixed-value folder in the project's encoding (UTF-8 when
  // IsUnicode, else Windows-1252), lines ended by CR LF; each file is replaced at once, so a
  // failure leaves it as it was.
  void ReEnregistrerSupportUnicode();
  // Each shows why a new name is refused (information box) and returns false, else true.
  bool IsNouveauNomModeleAutorise(const std::string& aNomModele, const std::string& aCheminModele);
  bool IsNouveauNomDossierAutorise(const std::string& aNomDossier, const std::string& aCheminDossier);
  bool IsNouveauNomConnexionAutorise(const std::string& aNomConnexion, const std::string& aCheminConnexion);
  // Whether a calculated field of any model is index-flagged with exactly that index name.
  bool HasIndex(const std::string& aNomIndex) const;

  // IPreferenceDataModele, IProjetPreferencesSuppression
  bool IsConfirmerSuppression() const override { return FzrPreferenceData->IsConfirmerSuppression; }
  bool IsSupprimerTableModele(const std::string& aNomArbre) override {
    return FzrPreferenceData->IsSupprimerTableModele(aNomArbre);
  }

 private:
  std::unique_ptr<TzrPreferenceData> FzrPreferenceData;
};

class TzrProjetBuilder;

// The cleanup that a Builder load runs before loading: a temporary report over the workbook open
// in the process's spreadsheet lets the models its reports do not use be dropped for the current
// user. Installed once per process by the report engine.
class INettoyageModeleInutile {
 public:
  virtual ~INettoyageModeleInutile() = default;
  // Creates the report and the spreadsheet, connects it, drops the unused models, then disconnects
  // and frees both (also when dropping fails).
  virtual void SupprimerModeleInutile(TzrProjetBuilder& aProjet, TzrUtilisateur* aUtilisateur) = 0;
};
// The installed cleanup, or nullptr; the object must outlive its installation.
void SetNettoyageModeleInutile(INettoyageModeleInutile* aNettoyage);
INettoyageModeleInutile* GetNettoyageModeleInutile();

class TzrProjetBuilder : public TzrProjet {
 public:
  TzrProjetBuilder(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
                   const std::string& aCheminKernfold);
  ~TzrProjetBuilder() override;

  void ChargerPreference() override;
  bool IsSupprimerDansCorbeille() const override { return false; }
  // The cleanup (when its conditions hold), then the common load, which runs also when the
  // cleanup fails; the cleanup's error is raised after it.
  void ChargerTout(TfAccueil* aAccueil, bool aIsChargerAvecUtilisateur, bool aIsAfficherAccueil,
                   const std::string& aCompteurProjet, bool aIsServeurCrypte,
                   const TGererErreurChargement& aGererErreurChargement, bool aIsChargerCorrespondance) override;

  virtual bool IsProjetWeb() const { return false; }
  // The names of the reporting and the page that show a report (web projects).
  virtual std::string GetNomReporting(const TzrComponent* aReport) const;
  virtual std::string GetNomPage(const TzrComponent* aReport) const;

  // Whether a Builder load runs the cleanup: not for the messenger products and pPage, not when
  // the first argument starts with "/Port:" or "/ProcessID:", only with mcSeulModeleUtile and a
  // first argument that is none of "Builder", "Replace", "Slide", "Presentation" (any case).
  static bool ClassIsNettoyage(TProduitType aProduit, const std::string& aPremierArgument,
                               TModeChargement aModeChargement);

  TzrPreferenceBuilder& zrPreferenceBuilder() const { return *FzrPreferenceBuilder; }
  bool IsAvertissementVersionReportDejaFait = false;
  // The report the automation layer attaches to the project; owned (freed with the project).
  TzrComponent* zrReportSDK() const { return FzrReportSDK; }
  void SetzrReportSDK(TzrComponent* aReport);

 private:
  std::unique_ptr<TzrPreferenceBuilder> FzrPreferenceBuilder;
  TzrComponent* FzrReportSDK = nullptr;
};

}  // namespace vantelo
