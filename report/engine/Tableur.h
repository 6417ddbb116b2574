#pragma once
// The spreadsheet interface: the only road from the report engine to a workbook.
//
// A driver (`TzrTableur`) attaches to a spreadsheet program and one workbook; sheets
// (`TzrFeuille`) and cell ranges (`TzrRange`) are handles into that workbook. The engine never
// names an implementation: the application object installs, once per process, the spreadsheet
// type and the driver, range and mask classes (`DefinirClassesTableur`), and every driver or range
// is made from the installed class objects.
//
// Ownership: every sheet and range an operation returns is a new object owned by the caller
// (`std::unique_ptr`); a `TzrRangeList` owns its ranges. A driver is a component of the report it
// was made for: the returned `std::unique_ptr` owns it while it lives (destroying it unlinks the
// driver from the report); when the report is freed first it frees the driver too, so hold the
// pointer no longer than the report, or `release()` it to leave the driver to the report.
//
// Operations an implementation does not provide raise `ExceptionDetail` naming the operation and
// the implementation; the engine calls none of them in a setting whose implementation lacks them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Constants.h"
#include "core/ProduitType.h"
#include "core/StringList.h"
#include "report/definition/FormatCellule.h"

namespace vantelo {

class TzrChampBIList;
class TzrLangue;
class TzrMasqueClass;
class TzrOwnerFiltre;
class TzrProjet;
class TzrReport;
class TzrSparkline;
class TzrTableauSimple;

class TzrTableur;
class TzrFeuille;
class TzrRange;
class TzrRangeList;

// Hands back to the report, while its old area is cleared, what the area held: the chart name,
// the drill-through configuration, the pivot-table name, the slicer names (may be null), the row
// and column sparkline settings (ownership passes to the report) and the drop-down pairs.
using TSetProprieteReport =
    std::function<void(const std::string& aNomGraphe, const std::string& aConfigurationZoom,
                       const std::string& aNomTCD, const StringList* aNomSlicerList,
                       std::unique_ptr<TzrSparkline> aSparklineProprieteLigne,
                       std::unique_ptr<TzrSparkline> aSparklineProprieteColonne, const StringList& aListeCombo)>;

// Progress of a sheet duplication: the driver, a text, the sheet and report being done and their
// counts, the sheet's name.
using TProgressDuplicat = std::function<void(TzrTableur* Sender, const std::string& aLibelle, int aIndexFeuille,
                                             int aCountFeuille, int aIndexReport, int aCountReport,
                                             const std::string& aNomFeuille)>;

// ---- Class objects ----------------------------------------------------------------------------

// A driver class: its virtual constructor and the operations called on the class itself. The
// base's class operations raise as unsupported.
class TzrTableurClass {
 public:
  virtual ~TzrTableurClass() = default;
  // The implementation's name, used in messages ("TzrTableurXL", "in-memory workbook", ...).
  virtual std::string NomClasse() const = 0;
  // A new, unconnected driver owned by aReport (may be null); see the ownership note above.
  virtual std::unique_ptr<TzrTableur> Creer(TzrOwnerFiltre* aReport) const = 0;

  // Closes the spreadsheet program that a later connection would reach.
  virtual void ClassFermerTableur() const;
  // Installs / removes the toolbar add-in.
  virtual void ClassInstallBarreOutil() const;
  virtual void ClassUninstallBarreOutil() const;
  // Erases the reports of the selection.
  virtual void ClassEffacerReportSelected(TzrProjet* aProjet) const;
  // Undoes the current run: every sheet backed up by SauvegarderFeuille is restored.
  virtual void ClassAnnuler() const;
  // A valid sheet name made from a text.
  virtual std::string ClassSyntaxerNomFeuille(const std::string& aNom) const;
  // The formula text that shows an alert's message.
  virtual std::string ClassSyntaxerAlerte(TzrProjet* aProjet, const TzrLangue* aLangue, const TzrAlerte& aAlerte,
                                          TDispositionFiltreRupture aDisposition, const std::string& aLibelle) const;

 protected:
  // Raises ExceptionDetail naming the operation and this class.
  [[noreturn]] void NonSupporte(const char* aOperation) const;
};

// A range class: its virtual constructor (a range that refers to no cell yet).
class TzrRangeClass {
 public:
  virtual ~TzrRangeClass() = default;
  virtual std::string NomClasse() const = 0;
  virtual std::unique_ptr<TzrRange> Creer() const = 0;
};

// ---- Process-wide selection -----------------------------------------------------------------

// Installs the spreadsheet type (GetTypeTableur, core/Editeur.h) and the driver and range classes
// for the whole process, makes the range class that of the cell formats' working ranges, and hands
// the mask class to TzrMasque::ClassDefinirMasque (none keeps the installed mask class). The driver
// and range classes are published together: a reader on another thread sees either the former pair
// or the new one, never a mix. Meant to be called once, by the application object, before any
// report is created; a later call replaces the selection (tests do so).
void DefinirClassesTableur(TTableurType aTableurType, std::shared_ptr<const TzrTableurClass> aClasseTableur,
                           std::shared_ptr<const TzrRangeClass> aClasseRange,
                           std::shared_ptr<const TzrMasqueClass> aClasseMasque);
// The installed driver class; null until set.
std::shared_ptr<const TzrTableurClass> GetClasseTableur();
// The installed range class; null until set.
std::shared_ptr<const TzrRangeClass> GetClasseRange();

// A new driver of the installed class owned by aReport. Throws ExceptionDetail when no driver
// class is installed (editions without a spreadsheet never make one).
std::unique_ptr<TzrTableur> CreerTableur(TzrOwnerFiltre* aReport);
// A new range of the installed class. Throws ExceptionDetail when no range class is installed.
std::unique_ptr<TzrRange> CreerRange();
// The working range of a cell format: a range of the range class installed when the format was
// made; null when none was installed.
TzrRange* RangeDeTravail(const TzrFormatCellule& aFormat);

// ---- Sheets and ranges ------------------------------------------------------------------------

// A worksheet handle. Freed by its owner (the caller of the operation that returned it).
class TzrFeuille {
 public:
  virtual ~TzrFeuille() = default;
  // A new range for an address ("B2", "B2:D5") or a name inside the sheet. Throws ExceptionDetail
  // for an address past the sheet or a name that does not exist.
  virtual std::unique_ptr<TzrRange> GetRange(const std::string& aNomRange) = 0;
};

// A cell range. A range made by the bare constructor refers to no cell; SelectionnerRange points
// it at cells. The destructor releases the cells (Vider). Every operation but SelectionnerRange and
// Vider raises ExceptionDetail on a range that refers to no cell. A range of the installed class is
// also the working range of every cell format, where the formatting gathers the cells of one role.
class TzrRange : public TzrZoneTravail {
 public:
  ~TzrRange() override = default;
  void LibererCellules() override { Vider(); }

  // 1. Releases the cells the range refers to; the range then refers to none.
  virtual void Vider() = 0;
  // 2. Points the range at the aHauteur × aLargeur rectangle whose top-left cell is (aLigneHaut,
  // aColonneGauche), from 1, on aTableur's current sheet. With aIsPremiereSelection false the
  // rectangle is added to the current areas (a union), so that one later call covers scattered
  // cells. Throws ExceptionDetail for a size below 1 or a rectangle past the sheet; the range is
  // then unchanged.
  virtual void SelectionnerRange(TzrTableur* aTableur, int aLigneHaut, int aColonneGauche, int aHauteur,
                                 int aLargeur, bool aIsPremiereSelection) = 0;
  // 3. One range per cell of the range's areas, area after area, row by row.
  virtual std::unique_ptr<TzrRangeList> DecouperRange() = 0;
  // 4. Selects the range in the program (diagnostics).
  virtual void Debug_Visualiser() = 0;
  // 5. Up to three conditional formats from the active alerts (null or inactive ones are skipped).
  // Excel form: conditional-format alerts.
  virtual void AffecterAlerte(TzrTableur* aTableur, const TzrAlerte* aAlerte1, const TzrAlerte* aAlerte2,
                              const TzrAlerte* aAlerte3) = 0;
  // 6. A rich conditional format (bars, scales, icons, highlights) where the program has them.
  // Excel form: 2007 conditional formats.
  virtual void AffecterAlerte2007(TzrTableur* aTableur, TAlerte2007Type aAlerte2007, const std::string& aDetail1,
                                  const std::string& aDetail2, int aFormat) = 0;
  // 7. Applies a cell format: with its mask when aIsAvecMasque, with its background when
  // aIsAffecterFond; aIsAlerte marks the format of an alert. Excel form: range operations.
  virtual void AffecterFormatALaRange(TzrTableur* aTableur, const TzrFormatCellule& aFormatCellule,
                                      bool aIsAvecMasque, bool aIsAlerte, bool aIsAffecterFond) = 0;
  // 8. Thin borders on the four outer edges of the range. Excel form: range operations.
  virtual void AffecterGrilleALaRange() = 0;
  // 9. A display mask as number format (its native text).
  virtual void AffecterMasque(TzrTableur* aTableur, const TzrMasque& aMasque) = 0;
  // 10. Puts a formula (or a value, as a user types it) into every cell; aIsFormuleBrute keeps the
  // text as given, otherwise the program's reading applies (a text starting with "=" is a
  // formula, a leading "'" marks a text and is not kept, a number is stored as a number).
  virtual void AffecterFormule(const std::string& aFormule, bool aIsFormuleBrute) = 0;
  // 11. Merges the cells of each area.
  virtual void Merger(TzrTableur* aTableur) = 0;
  // 12. Groups the rows (or columns) of the range as one more outline level.
  virtual void DrillUp(bool aIsLigne) = 0;
  // 13. Collapses the row (or column) outline to its first level, given the number of levels.
  virtual void FermerDrill(bool aIsLigne, int aCountDrill) = 0;
  // 14. Column of the first cell, from 1.
  virtual int GetIndexColonne() = 0;
  // 15. Row of the first cell, from 1.
  virtual int GetIndexLigne() = 0;
  // 16. Position of the range's sheet in the workbook, from 1.
  virtual int GetIndexFeuille() = 0;
  // 17. The A1 address without "$" ("B2", "B2:D5", areas joined by ","), with the sheet name and
  // "." in front when asked.
  virtual std::string AdresseString(bool aIsAvecFeuille) = 0;
  // 18. The comment text of the first cell; empty when it has none. Excel form: range operations.
  virtual std::string GetCommentaire() = 0;
};

// A list that owns its ranges and frees them last first.
class TzrRangeList {
 public:
  TzrRangeList() = default;
  TzrRangeList(const TzrRangeList&) = delete;
  TzrRangeList& operator=(const TzrRangeList&) = delete;
  ~TzrRangeList() { Vider(); }

  std::size_t Count() const { return FItems.size(); }
  // The range at a position. Throws ExceptionDetail past the end.
  TzrRange* GetItem(std::size_t aIndex) const;
  void Add(std::unique_ptr<TzrRange> aRange) { FItems.push_back(std::move(aRange)); }
  // Frees every range, last first.
  void Vider();

 private:
  std::vector<std::unique_ptr<TzrRange>> FItems;
};

// ---- The driver -------------------------------------------------------------------------------

// A spreadsheet driver; a component of the report it was made for. The virtual operations follow
// the interface's declared order; those called on the class (ClassFermerTableur, ClassAnnuler, ...)
// live on TzrTableurClass and are reached through the static forwarders below. Every base body
// raises as unsupported, except IsEffacerAutorised.
class TzrTableur : public TzrComponent {
 public:
  // 4. A new driver owned by aReport (may be null).
  explicit TzrTableur(TzrOwnerFiltre* aReport);
  ~TzrTableur() override;

  // The class object this driver was made from (for messages and class operations).
  virtual std::string NomClasse() const = 0;

  // ---- Non-virtual operations ----
  // Connecter (aIsNewInstance, aFichier, not read-only, aTemporisation), then Figer when aIsAFiger.
  void SeConnecter(bool aIsAFiger, bool aIsNewInstance, const std::string& aFichier, int aTemporisation);
  // Connecter (new instance, aFichier, read-only, no delay).
  void OuvrirLectureSeule(const std::string& aFichier);
  // Defiger, then Deconnecter. A failing Defiger still disconnects, then its failure is raised.
  void SeDeconnecter();
  // Warns, once per whole-workbook refresh without sheet backup, that nothing was backed up (a
  // ticked "Ne plus afficher" clears the Builder preference and saves it), then deletes the
  // backup sheets (SupprimerSheetSauvegardeTableur).
  void SupprimerSheetSauvegarde(TzrProjet* aProjet);
  // GetValeurZoneTestAlignement without its out flag.
  std::string GetValeurZone(const std::string& aNomZone, TzrRange* aCellule, bool aIsCommaText,
                            TCalculType aCalculType, bool aIsAlignedHorizontalPossible,
                            bool aIsAlignedVerticalPossible, bool aIsFormule);
  // The anchor cells of the reports of the current sheet.
  void GetRangeCommentaireReportFeuilleEC(TzrRangeList& aList);

  // ---- Class operations on the installed driver class ----
  static void ClassFermerTableur();
  static void ClassInstallBarreOutil();
  static void ClassUninstallBarreOutil();
  static void ClassEffacerReportSelected(TzrProjet* aProjet);
  static void ClassAnnuler();
  static std::string ClassSyntaxerNomFeuille(const std::string& aNom);
  static std::string ClassSyntaxerAlerte(TzrProjet* aProjet, const TzrLangue* aLangue, const TzrAlerte& aAlerte,
                                         TDispositionFiltreRupture aDisposition, const std::string& aLibelle);

 protected:
  // 1. Attaches to (or starts, when aIsNewInstance) the program, waiting aTemporisation
  // milliseconds where needed, and opens aFichier (read-only when asked; empty: the active
  // workbook). Sets the process-wide spreadsheet decimal separator from the program.
  virtual void Connecter(bool aIsNewInstance, const std::string& aFichier, bool aIsLectureSeule, int aTemporisation);
  // 2. Closes what the driver opened itself and releases the program.
  virtual void Deconnecter();
  // 3. Deletes every backup sheet of the workbook.
  virtual void SupprimerSheetSauvegardeTableur();

  // Raises ExceptionDetail naming the operation and this driver's class.
  [[noreturn]] void NonSupporte(const char* aOperation) const;

 public:
  // 5. Closes the workbook, saving it first / quitting the program when asked.
  virtual void FermerFichier(bool aIsSauver, bool aIsQuitter);
  // 6. Saves the workbook under a file name in a format.
  virtual void SauverClasseur(const std::string& aFichier, TFormatExportType aFormatExport);
  // 7. Saves the workbook in place.
  virtual void Sauver();
  // 8. Hooks the program's close notification.
  virtual void SetOnAppClose();
  // (9. ClassFermerTableur: on the class.)
  // 10. Freezes the display for a long write (no screen updates, alerts, input; manual calculation).
  virtual void Figer();
  // 11. Undoes Figer and restores what it saved.
  virtual void Defiger();
  // 12.
  virtual bool IsFiged();
  // 13. Writes one result table at (aLigneHaut, aColonneGauche); false when the user refused to go
  // on (the engine then undoes the run).
  virtual bool Ecrire(TzrReport* aReport, TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche,
                      TzrRange* aCelluleCommentaire, bool aIsPremierReport, bool aIsAppliquerDrillColonne,
                      bool aIsAppliquerDrillLigne);
  // 14. One copy of a model sheet per value of a zone; false when no report of the model sheet
  // filters on the zone. aLabelTempRestant receives the remaining-time text when given.
  virtual bool Dupliquer(TzrProjet* aProjetOwner, const std::string& aNomFeuilleModele, const std::string& aNomZone,
                         bool aIsAMAJ, bool aIsSuppr, const std::string& aFeuilleLimite,
                         std::string* aLabelTempRestant, const TProgressDuplicat& aProgression);
  // 15. Re-points the reports of the selection, sheet or workbook to another folder and model.
  virtual void ModifierParLot(TzrProjet* aProjet, const StringList& aslDossierUtilisateur,
                              const std::string& aDossierSource, const std::string& aModeleSource,
                              const std::string& aDossierDest, const std::string& aModeleDest,
                              bool aIsVerifierDestinationDansCommentaire, bool aIsVerifierCommentaireDansDestination,
                              TSelectionType aSelection, bool aIsMAJ);
  // 16. Removes the report definitions (anchor comments) from the workbook.
  virtual void RetirerCommentaire();
  // 17.
  virtual void ActiverPremiereFeuilleVisible();
  // 18.
  virtual void ActiverFeuilleEC();
  // 19. Activates the sheet that holds the range.
  virtual void ActiverFeuille(TzrRange* aRange);
  // 20.
  virtual void ActiverFeuille(TzrFeuille* aFeuille);
  // 21. Selects the cell at an address of the current sheet (and makes it the active cell).
  virtual void SelectionnerCellule(const std::string& aCellule);
  // 22. Defines (or replaces) a workbook name over the range.
  virtual void CreerZone(TzrRange* aRange, const std::string& aNomZone);
  // 23. Registers a display mask with the program (nothing for most programs).
  virtual void CreerMasqueAffichageOOo(const std::string& oMasqueLocal);
  // 24.
  virtual bool HasCelluleActive();
  // 25. The folder and model names used by the workbook's reports.
  virtual void RemplirDossierModeleList(StringList& aslDossier, StringList& aslModele);
  // 26. The active cell. Throws ExceptionDetail when there is none.
  virtual std::unique_ptr<TzrRange> GetCelluleActive();
  // 27. Recalculates the workbook.
  virtual void ForcerCalcul();
  // 28. The current sheet.
  virtual std::unique_ptr<TzrFeuille> GetFeuilleEC();
  // 29. The sheet of that name; null when there is none.
  virtual std::unique_ptr<TzrFeuille> GetFeuille(const std::string& aNom);
  // 30. The current selection.
  virtual std::unique_ptr<TzrRange> GetSelection();
  // 31. Backs the sheet up before a report overwrites it (what ClassAnnuler restores).
  virtual void SauvegarderFeuille(TzrFeuille* aFeuille, bool aIsVider);
  // 32. Makes the named sheet current; a missing one is created when asked, else the current
  // sheet takes that name.
  virtual void SelectionnerFeuille(const std::string& aNomFeuille, bool aIsCreerSiInexistante);
  // 33.
  virtual void SelectionnerFeuille(TzrFeuille* aFeuille);
  // 34-36. Report addresses of the workbook, of one sheet, of the selection.
  virtual void GetAdresseReportDUnClasseur(StringList& aList, bool aIsAvecEtatTypeDossierEtModele);
  virtual void GetAdresseReportDUneFeuille(StringList& aList, TzrFeuille* aFeuille);
  virtual void GetAdresseReportSelected(StringList& aList);
  // 37-39. Anchor cells of the reports of the workbook, of one sheet, of the selection.
  virtual void GetRangeCommentaireReportClasseur(TzrRangeList& aList);
  virtual void GetRangeCommentaireReportFeuille(TzrRangeList& aList, TzrFeuille* aFeuille);
  virtual void GetRangeCommentaireReportSelected(TzrRangeList& aList);
  // 40.
  virtual bool IsReportSelected();
  // 41. The value of a named zone, read in line with aCellule when the zone is one row or column and
  // alignment is possible (aIsAlignementOperated then true), as comma text when asked, with the
  // decimal separator made right for aCalculType, as a formula text when aIsFormule.
  virtual std::string GetValeurZoneTestAlignement(const std::string& aNomZone, TzrRange* aCellule,
                                                  bool aIsCommaText, TCalculType aCalculType,
                                                  bool aIsAlignedHorizontalPossible, bool aIsAlignedVerticalPossible,
                                                  bool aIsFormule, bool& aIsAlignementOperated);
  // 42. The workbook's names (zones), with their kinds in aType.
  virtual void RecupererZoneList(StringList& aListe, StringList& aType);
  // 43. The drop-downs already in the workbook.
  virtual void GetComboExistanteList(StringList& aList);
  // 44. Names of the new prompts of the workbook's reports, leaving out the report at aCelluleExclue.
  virtual void GetNomNouvelleInviteList(TzrProjet* aProjetOwner, StringList& aList, TzrRange* aCelluleExclue);
  // 45. A new workbook whose only sheet bears that name.
  virtual void CreerNouveauClasseur(const std::string& aNomFeuille);
  // 46. A new sheet after the current one, made current, named aNomFeuille when that is free.
  virtual void CreerNouvelleFeuille(const std::string& aNomFeuille);
  // 47. The names of the visible sheets, backup sheets left out.
  virtual void RemplirFeuilleNomList(StringList& aList);
  // 48. The anchor cells (with their report names) of a sheet.
  virtual void ChargerCelluleCommentaireNomList(StringList& aList, const std::string& aNomFeuille);
  // 49.
  virtual void Imprimer(const std::string& aNomImprimante);
  // 50.
  virtual void ExcelExportPDFNatif(const std::string& aClasseurDestination);
  // 51.
  virtual std::string NomClasseur();
  // 52.
  virtual std::string NomFeuilleActive();
  // 53. Clears the area of the report anchored at aCellule; returns the anchor cell to write at,
  // or null when the user refused that rows (columns) to be deleted take foreign data with them.
  virtual std::unique_ptr<TzrRange> Effacer(TzrRange* aCellule, bool aIsMAJ, bool aIsEffacerGraphique,
                                            bool aIsReportExecuterAvecGraphe, bool aIsReportJauge, bool aIsEffacerTCD,
                                            bool aIsVider, TzrChampBIList* aChampListingList,
                                            const TSetProprieteReport& aSet, bool aIsAjoutSupprLigne,
                                            bool aIsAjoutSupprColonne, int aNbreLigne, int aNbreColonne);
  // 54. Whether the report anchored around aCellule may be erased or overwritten: always outside
  // the restricted viewer; there only a report whose definition says "IsCreatedByViewer". The
  // definition lives in the workbook, which its user can edit: this is a product restriction that
  // stored workbooks rely on, not a security boundary. Never fails.
  virtual bool IsEffacerAutorised(TzrRange* aCellule);
  // The restricted viewer's rule alone: true when no report covers aCellule, else the value of
  // "IsCreatedByViewer" in the report's definition (false when absent or unreadable).
  bool IsCreeParViewer(TzrRange* aCellule);
  // 55-57. Pivot tables and slicers.
  virtual void CreerTCD(TzrRange* aRangeSource, bool aIsTCDACote, const std::string& aNomZone,
                        const std::string& aNomTCD, TzrChampBIList* aChampListingList);
  virtual std::string DefinirNomTCD(TzrRange* aRangeSource, bool aIsTCDACote, const std::string& aNomZone,
                                    const std::string& aNomTCD);
  virtual void DefinirNomSlicer(TzrChampBIList* aChampListingList, StringList& aNomSlicerList);
  // 58-61. Version tests of the program.
  virtual bool IsExcel2007OuSuperieur();
  virtual bool IsExcel2010OuSuperieur();
  virtual bool IsExcel2003OuSuperieur();
  virtual bool IsExcel2002OuInferieur();
  // 62. Sparklines over the source cells into the destination cells.
  virtual void AjouterSparkline(TzrRange* aRangeSource, TzrRange* aRangeDestination,
                                const TzrSparkline& aSparklinePropriete);
  // 63-65. Reads the report's drop-downs, prompts and member-fixing zones into its filters.
  virtual void RecupererValeurDropDown(TzrReport* aReport, bool aIsFiltreWhere);
  virtual void RecupererValeurInvite(TzrReport* aReport, bool aIsFiltreWhere);
  virtual void RecupererValeurZoneChampFixerSurZone(TzrReport* aReport);
  // 66. The definition text of the active cell's report; empty when none.
  virtual std::string GetCelluleActiveCommentaire();
  // 67.
  virtual bool HasCelluleActiveCommentaire();
  // 68. The anchor cell of the report that covers the range; null when none.
  virtual std::unique_ptr<TzrRange> GetCelluleCommentaire(TzrRange* aRange);
  // 69. The anchor cells of the other break tables of the same report.
  virtual void GetCelluleCommentaireRuptureList(TzrRangeList& aListe, const std::string& aCommentaire,
                                                TzrRange* aCelluleCommentaire);
  // 70. Places the report's drop-downs and prompts beside it; false when it could not.
  virtual bool AfficherCombo(TzrReport* aReport, int PosX0, int PosY0, bool aIsMAJ);
  // 71. Draws or refreshes the report's chart or gauge.
  virtual void Graphe(TzrReport* aReport, bool aIsMAJ, TzrRange* aCelluleReport, bool aIsBoutonGraphe);
  // 72. Writes the drill-through configuration into the anchor definitions.
  virtual void EcrireConfigurationZoom(bool aIsJusteFeuilleActive, TzrFeuille* aFeuille, const std::string& aConfig,
                                       const std::string& aCommentaire, bool aIsReduireCommentaire);
  // 73. Whether the alert of a report cell fires, with its message.
  virtual bool IsAlerteActived(TzrProjet* aProjet, const std::string& aClasseur, const std::string& aFeuille,
                               const std::string& aCellule, std::string& aMessage, bool aIsAlignedHorizontalPossible,
                               bool aIsAlignedVerticalPossible);
  // (74-79: ClassInstallBarreOutil, ClassUninstallBarreOutil, ClassEffacerReportSelected,
  // ClassAnnuler, ClassSyntaxerNomFeuille, ClassSyntaxerAlerte: on the class.)
};

}  // namespace vantelo
