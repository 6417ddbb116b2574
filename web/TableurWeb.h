#pragma once
// The web spreadsheet: the spreadsheet interface computed without any spreadsheet program. The
// workbook is a web reporting, a sheet one of its pages and a range one report. The driver answers
// what a report asks about its neighbours (zone values, drop-down and list reports of the same
// reporting), ranges record selections and merges in memory (the web result reads the merges),
// and every operation that only makes sense in a real workbook is refused with a numbered
// exception "N : Cas non prévu".
//
// A report makes its own driver; Connecter binds it to the page holding the report (for a
// sub-report, the page of its top report) and to that page's reporting. The names of the zone,
// drop-down and list reports are indexed when the driver is bound, so that reading a report's
// inputs costs one look-up per filter; a change of the reporting's reports takes effect at the
// next binding.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/objects/Masque.h"
#include "report/definition/Palette.h"
#include "report/engine/CreerReport.h"
#include "report/engine/Tableur.h"

namespace vantelo {

class TzrPage;
class TzrReporting;
class TzrReport;

// Raises the refusal of operation number aNumero: Exception "<aNumero> : Cas non prévu".
[[noreturn]] void CasNonPrevu(int aNumero);

class TzrTableurWeb : public TzrTableur {
 public:
  // A driver for aReport (which must be a report when given), unbound and not frozen.
  explicit TzrTableurWeb(TzrOwnerFiltre* aReport);
  ~TzrTableurWeb() override;

  std::string NomClasse() const override;

  TzrReporting* zrClasseur() const { return FzrClasseur; }
  TzrPage* zrPageEC() const { return FzrPageEC; }
  TzrReport* zrReportActif() const { return FzrReportActif; }
  // Bound by Connecter and not unbound since.
  bool IsConnecte() const { return FzrClasseur != nullptr; }

 protected:
  // Binds the driver. A new instance or a workbook file raises 51 (the binding made stays); no
  // page, then no reporting, raise an internal error.
  void Connecter(bool aIsNewInstance, const std::string& aFichier, bool aIsLectureSeule, int aTemporisation) override;
  void Deconnecter() override;
  void SupprimerSheetSauvegardeTableur() override;

 public:
  void FermerFichier(bool aIsSauver, bool aIsQuitter) override;
  void SauverClasseur(const std::string& aFichier, TFormatExportType aFormatExport) override;
  void Sauver() override;
  void SetOnAppClose() override;
  void Figer() override;
  void Defiger() override;
  bool IsFiged() override;
  bool Ecrire(TzrReport* aReport, TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche,
              TzrRange* aCelluleCommentaire, bool aIsPremierReport, bool aIsAppliquerDrillColonne,
              bool aIsAppliquerDrillLigne) override;
  bool Dupliquer(TzrProjet* aProjetOwner, const std::string& aNomFeuilleModele, const std::string& aNomZone,
                 bool aIsAMAJ, bool aIsSuppr, const std::string& aFeuilleLimite, std::string* aLabelTempRestant,
                 const TProgressDuplicat& aProgression) override;
  void ModifierParLot(TzrProjet* aProjet, const StringList& aslDossierUtilisateur, const std::string& aDossierSource,
                      const std::string& aModeleSource, const std::string& aDossierDest,
                      const std::string& aModeleDest, bool aIsVerifierDestinationDansCommentaire,
                      bool aIsVerifierCommentaireDansDestination, TSelectionType aSelection, bool aIsMAJ) override;
  void RetirerCommentaire() override;
  void ActiverPremiereFeuilleVisible() override;
  void ActiverFeuilleEC() override;
  void ActiverFeuille(TzrRange* aRange) override;
  void ActiverFeuille(TzrFeuille* aFeuille) override;
  void SelectionnerCellule(const std::string& aCellule) override;
  void CreerZone(TzrRange* aRange, const std::string& aNomZone) override;
  void CreerMasqueAffichageOOo(const std::string& oMasqueLocal) override;
  bool HasCelluleActive() override;
  void RemplirDossierModeleList(StringList& aslDossier, StringList& aslModele) override;
  // A new range bound to the current report.
  std::unique_ptr<TzrRange> GetCelluleActive() override;
  void ForcerCalcul() override;
  // A new sheet for the current page.
  std::unique_ptr<TzrFeuille> GetFeuilleEC() override;
  // The page of the current reporting of exactly that name; null when none.
  std::unique_ptr<TzrFeuille> GetFeuille(const std::string& aNom) override;
  std::unique_ptr<TzrRange> GetSelection() override;
  void SauvegarderFeuille(TzrFeuille* aFeuille, bool aIsVider) override;
  void SelectionnerFeuille(const std::string& aNomFeuille, bool aIsCreerSiInexistante) override;
  void SelectionnerFeuille(TzrFeuille* aFeuille) override;
  void GetAdresseReportDUnClasseur(StringList& aList, bool aIsAvecEtatTypeDossierEtModele) override;
  void GetAdresseReportDUneFeuille(StringList& aList, TzrFeuille* aFeuille) override;
  void GetAdresseReportSelected(StringList& aList) override;
  void GetRangeCommentaireReportClasseur(TzrRangeList& aList) override;
  void GetRangeCommentaireReportFeuille(TzrRangeList& aList, TzrFeuille* aFeuille) override;
  void GetRangeCommentaireReportSelected(TzrRangeList& aList) override;
  bool IsReportSelected() override;
  // The value of the first free-zone, field-zone or drop-down report of that exact name: its
  // default ("<Empty>" when empty) without selection, its one value unless comma text is asked,
  // else the comma text of its values with "<Empty>" for the empty ones. Empty when no such
  // report. The cell, calculation type and alignment flags play no part; aIsAlignementOperated is
  // set false.
  std::string GetValeurZoneTestAlignement(const std::string& aNomZone, TzrRange* aCellule, bool aIsCommaText,
                                          TCalculType aCalculType, bool aIsAlignedHorizontalPossible,
                                          bool aIsAlignedVerticalPossible, bool aIsFormule,
                                          bool& aIsAlignementOperated) override;
  // The zone and drop-down reports other than the current one, page by page, with the identifier
  // of their value type.
  void RecupererZoneList(StringList& aListe, StringList& aType) override;
  void GetComboExistanteList(StringList& aList) override;
  // The list reports other than the current one; with an excluded cell the list is emptied and 21
  // raised.
  void GetNomNouvelleInviteList(TzrProjet* aProjetOwner, StringList& aList, TzrRange* aCelluleExclue) override;
  void CreerNouveauClasseur(const std::string& aNomFeuille) override;
  void CreerNouvelleFeuille(const std::string& aNomFeuille) override;
  void RemplirFeuilleNomList(StringList& aList) override;
  void ChargerCelluleCommentaireNomList(StringList& aList, const std::string& aNomFeuille) override;
  void Imprimer(const std::string& aNomImprimante) override;
  void ExcelExportPDFNatif(const std::string& aClasseurDestination) override;
  std::string NomClasseur() override;
  std::string NomFeuilleActive() override;
  std::unique_ptr<TzrRange> Effacer(TzrRange* aCellule, bool aIsMAJ, bool aIsEffacerGraphique,
                                    bool aIsReportExecuterAvecGraphe, bool aIsReportJauge, bool aIsEffacerTCD,
                                    bool aIsVider, TzrChampBIList* aChampListingList, const TSetProprieteReport& aSet,
                                    bool aIsAjoutSupprLigne, bool aIsAjoutSupprColonne, int aNbreLigne,
                                    int aNbreColonne) override;
  bool IsEffacerAutorised(TzrRange* aCellule) override;
  void CreerTCD(TzrRange* aRangeSource, bool aIsTCDACote, const std::string& aNomZone, const std::string& aNomTCD,
                TzrChampBIList* aChampListingList) override;
  std::string DefinirNomTCD(TzrRange* aRangeSource, bool aIsTCDACote, const std::string& aNomZone,
                            const std::string& aNomTCD) override;
  void DefinirNomSlicer(TzrChampBIList* aChampListingList, StringList& aNomSlicerList) override;
  bool IsExcel2007OuSuperieur() override;
  bool IsExcel2010OuSuperieur() override;
  bool IsExcel2003OuSuperieur() override;
  bool IsExcel2002OuInferieur() override;
  void AjouterSparkline(TzrRange* aRangeSource, TzrRange* aRangeDestination,
                        const TzrSparkline& aSparklinePropriete) override;
  // The report's active drop-down filters take the value of the drop-down report their list
  // names (its first selected value, else its default); a filter no drop-down answers gets its
  // defaults back, a between filter unless both of its lists answered.
  void RecupererValeurDropDown(TzrReport* aReport, bool aIsFiltreWhere) override;
  // The report's active existing prompt filters take the values of the list report their prompt
  // names; a prompt no list answers is reported (strrs_InviteIntrouvable) and its value reset.
  void RecupererValeurInvite(TzrReport* aReport, bool aIsFiltreWhere) override;
  void RecupererValeurZoneChampFixerSurZone(TzrReport* aReport) override;
  // The current report's definition text, as the page stores it.
  std::string GetCelluleActiveCommentaire() override;
  bool HasCelluleActiveCommentaire() override;
  std::unique_ptr<TzrRange> GetCelluleCommentaire(TzrRange* aRange) override;
  void GetCelluleCommentaireRuptureList(TzrRangeList& aListe, const std::string& aCommentaire,
                                        TzrRange* aCelluleCommentaire) override;
  bool AfficherCombo(TzrReport* aReport, int PosX0, int PosY0, bool aIsMAJ) override;
  void Graphe(TzrReport* aReport, bool aIsMAJ, TzrRange* aCelluleReport, bool aIsBoutonGraphe) override;
  void EcrireConfigurationZoom(bool aIsJusteFeuilleActive, TzrFeuille* aFeuille, const std::string& aConfig,
                               const std::string& aCommentaire, bool aIsReduireCommentaire) override;
  // Clears aMessage, then raises 53.
  bool IsAlerteActived(TzrProjet* aProjet, const std::string& aClasseur, const std::string& aFeuille,
                       const std::string& aCellule, std::string& aMessage, bool aIsAlignedHorizontalPossible,
                       bool aIsAlignedVerticalPossible) override;

 private:
  // The bound reporting; an error naming aOperation when the driver is not bound.
  TzrReporting& Classeur(const char* aOperation) const;
  void Indexer();
  void OublierIndex();

  TzrReporting* FzrClasseur = nullptr;
  TzrPage* FzrPageEC = nullptr;
  TzrReport* FzrReportActif = nullptr;
  bool FIsFiged = false;

  // The index of the bound reporting: every report in report-list order, the first zone-like
  // report of each name, and the drop-down and list reports of each name in report-list order.
  // It is the reporting as Connecter found it: a report added, freed or renamed since needs a new
  // Connecter (a driver is bound for one run of its report, then unbound).
  std::vector<TzrReport*> FReports;
  std::unordered_map<std::string, TzrReport*> FZones;
  std::unordered_map<std::string, std::vector<TzrReport*>> FCombos;
  std::unordered_map<std::string, std::vector<TzrReport*>> FListes;
};

// A page of the bound reporting.
class TzrFeuilleWeb : public TzrFeuille {
 public:
  explicit TzrFeuilleWeb(TzrPage* aPage) : FzrPage(aPage) {}
  TzrPage* zrPage() const { return FzrPage; }
  // Raises 67.
  std::unique_ptr<TzrRange> GetRange(const std::string& aNomRange) override;

 private:
  TzrPage* FzrPage;
};

// One report: the rectangles selected and the merges asked for, both kept in memory. Rows and
// columns are those of the report's result grid (from 0).
class TzrRangeWeb : public TzrRange {
 public:
  TzrRangeWeb() = default;
  explicit TzrRangeWeb(TzrReport* aReport) : FzrReport(aReport) {}
  ~TzrRangeWeb() override;

  TzrReport* zrReport() const { return FzrReport; }
  const TzrFusionList& Selection() const { return FSelection; }
  TzrFusionList& FusionList() { return FFusions; }
  const TzrFusionList& FusionList() const { return FFusions; }

  // Forgets the report and empties the selection.
  void Vider() override;
  // Appends the rectangle (emptying the selection first when aIsPremiereSelection). A size below
  // 1, a negative place or a rectangle past a sheet's size raises ExceptionDetail; the selection
  // is then unchanged.
  void SelectionnerRange(TzrTableur* aTableur, int aLigneHaut, int aColonneGauche, int aHauteur, int aLargeur,
                         bool aIsPremiereSelection) override;
  std::unique_ptr<TzrRangeList> DecouperRange() override;
  void Debug_Visualiser() override;
  void AffecterAlerte(TzrTableur* aTableur, const TzrAlerte* aAlerte1, const TzrAlerte* aAlerte2,
                      const TzrAlerte* aAlerte3) override;
  void AffecterAlerte2007(TzrTableur* aTableur, TAlerte2007Type aAlerte2007, const std::string& aDetail1,
                          const std::string& aDetail2, int aFormat) override;
  void AffecterFormatALaRange(TzrTableur* aTableur, const TzrFormatCellule& aFormatCellule, bool aIsAvecMasque,
                              bool aIsAlerte, bool aIsAffecterFond) override;
  void AffecterGrilleALaRange() override;
  void AffecterMasque(TzrTableur* aTableur, const TzrMasque& aMasque) override;
  void AffecterFormule(const std::string& aFormule, bool aIsFormuleBrute) override;
  // Appends a copy of every selected rectangle to the merges.
  void Merger(TzrTableur* aTableur) override;
  void DrillUp(bool aIsLigne) override;
  void FermerDrill(bool aIsLigne, int aCountDrill) override;
  // The report's place on its page.
  int GetIndexColonne() override;
  int GetIndexLigne() override;
  // Not made yet: says so, then raises "Donc à faire".
  int GetIndexFeuille() override;
  std::string AdresseString(bool aIsAvecFeuille) override;
  // The report's definition text, as the page stores it.
  std::string GetCommentaire() override;

 private:
  TzrReport& Report(const char* aOperation) const;

  TzrReport* FzrReport = nullptr;
  TzrFusionList FSelection;
  TzrFusionList FFusions;
};

// The web mask: the base mask's behaviour.
class TzrMasqueWeb : public TzrMasque {
 public:
  using TzrMasque::TzrMasque;
};

// The class objects to install with DefinirClassesTableur (type tWeb).
class TzrTableurWebClass : public TzrTableurClass {
 public:
  std::string NomClasse() const override;
  std::unique_ptr<TzrTableur> Creer(TzrOwnerFiltre* aReport) const override;
  void ClassFermerTableur() const override;
  void ClassInstallBarreOutil() const override;
  // Raises "Cas non prévu" without a number.
  void ClassUninstallBarreOutil() const override;
  void ClassEffacerReportSelected(TzrProjet* aProjet) const override;
  void ClassAnnuler() const override;
  std::string ClassSyntaxerNomFeuille(const std::string& aNom) const override;
  std::string ClassSyntaxerAlerte(TzrProjet* aProjet, const TzrLangue* aLangue, const TzrAlerte& aAlerte,
                                  TDispositionFiltreRupture aDisposition, const std::string& aLibelle) const override;
};

class TzrRangeWebClass : public TzrRangeClass {
 public:
  std::string NomClasse() const override;
  std::unique_ptr<TzrRange> Creer() const override;
};

class TzrMasqueWebClass : public TzrMasqueClass {
 public:
  std::unique_ptr<TzrMasque> CreerMasque(std::string aMasqueNatif, std::string aMasqueLocal) const override;
};

// The result of a report for the web: the report's result tables (CreerReport, records kept), and
// when the spreadsheet type is tWeb each table's merged label ranges, as the label walks of
// MergerLigne and MergerColonne record them in the ranges of the report's cell formats (which
// are emptied for the next table). aTableur is bound first when it is not, and unbound again
// afterwards (also on failure).
TzrResultatReport CreerReportWeb(TzrReport& aReport, TzrTableurWeb& aTableur);

}  // namespace vantelo
