#pragma once
// The spreadsheet driver over LibreOffice Calc: `TzrTableurXL` (the connection, freezing, saving
// and closing, sheets, names and the cell-level block of the report operations), `TzrFeuilleXL`
// (one worksheet) and `TzrRangeXL` (cells of one sheet, several areas acting as one range). The
// spreadsheet type stays Excel: formulas are read and written in Excel's syntax and workbooks are
// saved in Excel's formats.
//
// Every call reaches the process-wide office (excel/Office.h); a failing office call raises
// ExceptionDetail with the step's message and the office's text as detail.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/sheet/XDataPilotTable.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/uno/Reference.hxx>

#include "excel/GrapheXL.h"
#include "excel/PaquetXlsx.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/TableurReport.h"

namespace vantelo {

class TzrTableurXL;

// Office calls made by each range operation, counted process-wide (RangeCall of the in-memory
// workbook names the operations).
std::uint64_t CompteurAppelsXL(RangeCall aOperation);
void RemettreCompteursXL();
// Adds office calls to an operation's counter.
void CompterAppelsXL(RangeCall aOperation, std::uint64_t aAppels);

// One worksheet.
class TzrFeuilleXL : public TzrFeuille {
 public:
  TzrFeuilleXL(css::uno::Reference<css::sheet::XSpreadsheetDocument> aDocument,
               css::uno::Reference<css::sheet::XSpreadsheet> aFeuille);
  // A range on an address ("B2", "B2:D5", "$B$2") or on a workbook name that refers to cells of
  // this sheet. Throws ExceptionDetail for anything else.
  std::unique_ptr<TzrRange> GetRange(const std::string& aNomRange) override;
  void Liberer() { FFeuilleXL.clear(); }

  const css::uno::Reference<css::sheet::XSpreadsheet>& FeuilleXL() const { return FFeuilleXL; }
  const css::uno::Reference<css::sheet::XSpreadsheetDocument>& Document() const { return FDocument; }

 private:
  css::uno::Reference<css::sheet::XSpreadsheetDocument> FDocument;
  css::uno::Reference<css::sheet::XSpreadsheet> FFeuilleXL;
};

// Cells of one sheet: rectangles kept in order, acting as one office range object.
class TzrRangeXL : public TzrRange {
 public:
  TzrRangeXL() = default;
  TzrRangeXL(css::uno::Reference<css::sheet::XSpreadsheetDocument> aDocument,
             css::uno::Reference<css::sheet::XSpreadsheet> aFeuille, std::vector<TRectangleCellules> aZones);
  ~TzrRangeXL() override;

  void Vider() override;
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
  void Merger(TzrTableur* aTableur) override;
  void DrillUp(bool aIsLigne) override;
  void FermerDrill(bool aIsLigne, int aCountDrill) override;
  int GetIndexColonne() override;
  int GetIndexLigne() override;
  int GetIndexFeuille() override;
  std::string AdresseString(bool aIsAvecFeuille) override;
  std::string GetCommentaire() override;

  // Column widths (row heights) in points, one per column (row) of the first area, each capped at
  // 255 characters' width (points for rows).
  void RedimensionnerColonnes(const std::vector<double>& aTailles);
  void RedimensionnerLignes(const std::vector<double>& aTailles);

  // Comments of cells (annotations): the text of the first cell's comment, decompressed when it is
  // a compressed report definition; a new comment or a new text for an existing one.
  static std::string GetCommentaireAvecRange(TzrRangeXL& aRange);
  static void AjouterCommentaire(TzrRangeXL& aRange, const std::string& aCommentaire, bool aIsCompressed);
  static void SetCommentaire(TzrRangeXL& aRange, const std::string& aCommentaire, bool aIsCompressed);

  const std::vector<TRectangleCellules>& Zones() const { return FZones; }
  const css::uno::Reference<css::sheet::XSpreadsheet>& Feuille() const { return FFeuille; }
  const css::uno::Reference<css::sheet::XSpreadsheetDocument>& Document() const { return FDocument; }
  // The office range over every area (one object, built on first use after a change).
  css::uno::Reference<css::uno::XInterface> xlRange();

 private:
  // A clear error when the range refers to no cell.
  void Verifier(const char* aOperation) const;

  css::uno::Reference<css::sheet::XSpreadsheetDocument> FDocument;
  css::uno::Reference<css::sheet::XSpreadsheet> FFeuille;
  std::vector<TRectangleCellules> FZones;
  css::uno::Reference<css::uno::XInterface> FxlRange;
};

// The driver.
class TzrTableurXL : public ReportSpreadsheet {
 public:
  explicit TzrTableurXL(TzrOwnerFiltre* aReport);
  ~TzrTableurXL() override;

  std::string NomClasse() const override;

  // ---- Fields, read through their properties ----
  const css::uno::Reference<css::frame::XDesktop2>& xlApplication() const { return FxlApplication; }
  const css::uno::Reference<css::sheet::XSpreadsheetDocument>& Workbook() const { return FWorkbook; }
  const css::uno::Reference<css::sheet::XSpreadsheet>& Worksheet() const { return FWorksheet; }
  void SetWorksheet(css::uno::Reference<css::sheet::XSpreadsheet> aFeuille) { FWorksheet = std::move(aFeuille); }
  // The file level the driver writes ("16.0").
  const std::string& xlVersion() const { return FxlVersion; }

 protected:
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
  void ActiverPremiereFeuilleVisible() override;
  void ActiverFeuilleEC() override;
  void ActiverFeuille(TzrRange* aRange) override;
  void ActiverFeuille(TzrFeuille* aFeuille) override;
  void SelectionnerCellule(const std::string& aCellule) override;
  void CreerZone(TzrRange* aRange, const std::string& aNomZone) override;
  void CreerMasqueAffichageOOo(const std::string& oMasqueLocal) override;
  bool HasCelluleActive() override;
  std::unique_ptr<TzrRange> GetCelluleActive() override;
  void ForcerCalcul() override;
  std::unique_ptr<TzrFeuille> GetFeuilleEC() override;
  std::unique_ptr<TzrFeuille> GetFeuille(const std::string& aNom) override;
  std::unique_ptr<TzrRange> GetSelection() override;
  void SelectionnerFeuille(const std::string& aNomFeuille, bool aIsCreerSiInexistante) override;
  void SelectionnerFeuille(TzrFeuille* aFeuille) override;
  void RecupererZoneList(StringList& aListe, StringList& aType) override;
  void CreerNouveauClasseur(const std::string& aNomFeuille) override;
  void CreerNouvelleFeuille(const std::string& aNomFeuille) override;
  void RemplirFeuilleNomList(StringList& aList) override;
  void ExcelExportPDFNatif(const std::string& aClasseurDestination) override;
  std::string NomClasseur() override;
  std::string NomFeuilleActive() override;
  bool IsExcel2007OuSuperieur() override;
  bool IsExcel2010OuSuperieur() override;
  bool IsExcel2003OuSuperieur() override;
  bool IsExcel2002OuInferieur() override;

  // ---- Workbook operations (ClasseurXL.cpp) ----
  void SauvegarderFeuille(TzrFeuille* aFeuille, bool aIsVider) override;
  // The office's print of the whole workbook on the named printer (the document's own when empty).
  void Imprimer(const std::string& aNomImprimante) override;
  // The hidden copy of a sheet right after it, named by NomFeuilleSauvegardeXL and entered in the
  // workbook's list of backups with its source; nothing when one exists already.
  void SauvegarderFeuilleXL(const css::uno::Reference<css::sheet::XSpreadsheet>& aWorksheet, bool aIsVider);
  // The worksheet of that name (regardless of case); ExceptionDetail (strrs_FeuilleInexistante)
  // when there is none.
  css::uno::Reference<css::sheet::XSpreadsheet> GetExcelFeuille(const std::string& aNom);
  // "zr_" and the first 28 characters of the sheet's name.
  static std::string NomFeuilleSauvegardeXL(const std::string& aNomFeuille);
  // Removes the workbook names that refer to the sheet at that position (from 0), and broken ones.
  void SupprimerZoneObsolete(int aIndex);
  // Swaps every backup of the connected workbook with its source sheet (the cancel of a run).
  void RestaurerSauvegardes();
  // The range as a picture file: the office installed here cannot export sheet cells as a
  // picture, so this is a clear error.
  std::string ExporterLaRange(TzrRange* aRange);

  // ---- Version tests on a version text ("16.0") ----
  // Major before the first "." as an integer (the conversion error for a text that is none).
  static bool ClassIsExcel2003OuSuperieur(const std::string& aVersion);
  static bool ClassIsExcel2002OuInferieur(const std::string& aVersion);
  // The first two characters as an integer; false when they are none.
  static bool ClassIsExcel2007OuSuperieur(const std::string& aVersion);
  static bool ClassIsExcel2010OuSuperieur(const std::string& aVersion);
  static bool ClassIsExcel2016OuSuperieur(const std::string& aVersion);
  // No older office with a spreadsheet is registered on this system.
  static bool ClassExistAnterieurExcel2007Version() { return false; }
  static void ClassModifierFormules(const std::string&, const std::string&) {}

  // The office's file format (its export filter name) for a save under aFichier, and the
  // spreadsheet program's file-format number it stands for; empty filter when nothing is written.
  struct FormatFichier {
    int Numero = 0;
    std::string Filtre;
  };
  static FormatFichier ClassFormatFichier(const std::string& aFichier, TFormatExportType aFormatExport,
                                          const std::string& aVersion);

  // Shows the save prompt of the user-interaction service and saves under the name chosen.
  void OuvrirEnregistrerSous();

  // ---- Report charts (GrapheXL.cpp) ----
  // The chart object of that name (exactly): on aFeuilleDuGraphique first, then on every sheet of
  // the workbook in order, backup sheets left out; none when no sheet has it.
  std::optional<TzrGrapheXL> GetGrapheExcel(const std::string& aNomGraphe,
                                            const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuilleDuGraphique);
  // "zrGraphe", else "zrGraphe_2", "zrGraphe_3"...: the first name no report definition of the
  // workbook records (regardless of case) and no chart object bears (exactly).
  std::string NouveauNomGraphe();
  // The chart looked up starting with the sheet of that name; the size operations need it to exist.
  bool IsGraphiqueExiste(const std::string& aNom, const std::string& aNomFeuille);
  void RecupererDimensionGraphique(const std::string& aNom, const std::string& aNomFeuille, double& aWidth,
                                   double& aHeight);
  void RedimensionnerGraphique(const std::string& aNom, const std::string& aNomFeuille, double aWidth, double aHeight);
  // Selects the cells of the chart's first series values.
  void ActiverSourceGrapheExcel(const std::string& aNomGraphe, const std::string& aNomFeuilleDuGraphique);
  // The cells of the chart's first series values; null without series or cells.
  std::unique_ptr<TzrRangeXL> RecupererSourceGraphique(const TzrGrapheXL& aGraphe);
  // A selected chart stands for its source cells.
  std::unique_ptr<TzrRange> GetCelluleActiveOuSourceGraphique();
  std::unique_ptr<TzrRange> GetSelectionOuSourceGraphique();
  bool IsGraphiqueSelected();
  void SelectionnerGraphe(const TzrGrapheXL& aGraphe);
  // A PNG picture of the selected (the named) chart in the temporary folder; its path.
  std::string ExporterLeGraphiqueSelected();
  std::string ExporterLeGraphique(const std::string& aNom, const std::string& aNomFeuille);
  // The report's chart beside a cross-tab result (GrapheReportXL.cpp).
  void Graphe(TzrReport* aReport, bool aIsMAJ, TzrRange* aCelluleReport, bool aIsBoutonGraphe) override;
  // The gauge beside a gauge result, made or rebuilt in place under its name (JaugeXL.cpp); the
  // report's gauge settings read into a TJaugeXL.
  void Jauge(TzrReport* aReport, bool aIsMAJ, TzrRange* aCelluleReport, bool aIsBoutonGraphe);
  void DessinerJauge(const TJaugeXL& aJauge, TzrReport* aReport, bool aIsMAJ, TzrRange* aCelluleReport,
                     bool aIsBoutonGraphe);

  // Refreshes the report anchored at aCellule of aFeuille and tells whether one of its cells meets a
  // classic condition (excel/AlerteXL.cpp).
  bool IsAlerteActived(TzrProjet* aProjet, const std::string& aClasseur, const std::string& aFeuille,
                       const std::string& aCellule, std::string& aMessage, bool aIsAlignedHorizontalPossible,
                       bool aIsAlignedVerticalPossible) override;

  // ---- Sparklines (excel/SparklineXL.cpp) ----
  // A group of sparklines over the source into the destination cells, kept in the driver's list
  // of the workbook and written into every .xlsx it saves.
  void AjouterSparkline(TzrRange* aRangeSource, TzrRange* aRangeDestination,
                        const TzrSparkline& aSparklinePropriete) override;
  // The settings of the first sparkline group in the address of the sheet (defaults when none).
  void ClassLireProprieteSparkline(const std::string& aFeuille, const std::string& aRangeSource,
                                   TzrSparkline& aSparkline);
  // Drops the sparklines of a rectangle of a sheet (a report's area erased).
  void EffacerSparklines(const std::string& aFeuille, const TRectangleCellules& aZone);

  // ---- Pivot tables and slicer names (excel/TCDXL.cpp) ----
  void CreerTCD(TzrRange* aRangeSource, bool aIsTCDACote, const std::string& aNomZone, const std::string& aNomTCD,
                TzrChampBIList* aChampListingList) override;
  std::string DefinirNomTCD(TzrRange* aRangeSource, bool aIsTCDACote, const std::string& aNomZone,
                            const std::string& aNomTCD) override;
  void DefinirNomSlicer(TzrChampBIList* aChampListingList, StringList& aNomSlicerList) override;
  // The pivot table of that name, sheets from the last, backup sheets left out; null when none.
  css::uno::Reference<css::sheet::XDataPilotTable> RetrouverTCD(const std::string& aNomTCD);
  // A slicer name for a field not used by a shape or a pivot report's definition.
  std::string ClassDefinirNomSlicer(const std::string& aNomChamp);
  // The office has no slicers: the first checked field asking for one is reported in the journal,
  // once per driver.
  void ClassMAJSlicer(TzrChampBIList* aChampListingList, const std::string& aNomTCD);
  // Deletes the first shape of that name on a sheet not named "zr_...".
  void ClassEffacerSlicer(const std::string& aNomSlicer);
  // Deletes the pivot table of that name (as RetrouverTCD finds it); nothing when there is none.
  void EffacerTCD(const std::string& aNomTCD) override;
  // Removes the conditional formats of a rectangle of the current sheet, the kept colour scales
  // included (a report's area erased).
  void EffacerAlertes(const TRectangleCellules& aZone) override;
  // The slicers of an erased listing's pivot table that no field of the next run claims.
  void EffacerSlicers(const ListeDelimitee& aDefinition, TzrChampBIList* aChampListingList) override;
  // The non-empty slicer names of a definition's listing fields.
  static std::vector<std::string> ClassGetFromCommentaireSlicerList(const ListeDelimitee& aslCommentaire);

 protected:
  int CountFeuille() override;
  std::unique_ptr<TzrFeuille> GetFeuilleParIndex(int aIndex) override;
  std::string NomDeFeuille(TzrFeuille* aFeuille) override;
  bool IsFeuilleSauvegarde(TzrFeuille* aFeuille) override;
  std::vector<TCelluleFeuille> CellulesCommentaire(TzrFeuille* aFeuille) override;
  std::string CommentaireCellule(TzrFeuille* aFeuille, int aLigne, int aColonne) override;
  // One walk over the sheet's annotations; one read of the block (ClasseurXL.cpp).
  std::vector<TCommentaireFeuille> CommentairesFeuille(TzrFeuille* aFeuille) override;
  std::vector<std::vector<std::string>> TextesRectangle(TzrFeuille* aFeuille, const TRectangleCellules& aZone) override;
  std::string TexteCellule(TzrFeuille* aFeuille, int aLigne, int aColonne, bool aIsZoneFusion) override;
  bool IsRectangleVide(const TRectangleCellules& aRectangle) override;
  double NombreCellule(int aLigne, int aColonne) override;
  void EcrireBloc(int aLigne, int aColonne, const std::vector<std::vector<TValeurTableau>>& aValeurs) override;
  // One data-array write of a result table's values (texts never parsed), formulas after it.
  void EcrireValeurs(int aLigne, int aColonne, std::vector<std::vector<TValeurTableau>>& aValeurs) override;
  void EcrireCommentaire(int aLigne, int aColonne, const std::optional<std::string>& aTexte) override;
  void EffacerCommentaires(const TRectangleCellules& aRectangle) override;
  void EffacerRectangle(const TRectangleCellules& aRectangle, bool aIsFormats, bool aIsFusions, int aNiveauxLigne,
                        int aNiveauxColonne) override;
  void InsererSupprimerLignes(bool aIsLigne, int aIndex, int aNombre) override;
  bool LireZone(const std::string& aNomZone, std::unique_ptr<TzrFeuille>& aFeuille,
                TRectangleCellules& aRectangle) override;
  std::vector<std::string> NomsZones() override;
  void SupprimerZone(const std::string& aNomZone) override;
  void SupprimerGraphe(const std::string& aNomGraphe) override;
  void ViderGraphe(const std::string& aNomGraphe) override;
  // Sheet copies per zone value (DuplicationXL.cpp).
  std::unique_ptr<TzrFeuille> CopierFeuille(TzrFeuille* aModele, const std::string& aNom, TzrFeuille* aApres) override;
  void SupprimerFeuille(TzrFeuille* aFeuille) override;
  std::vector<std::string> FeuillesParValeur() override;
  void DefinirFeuillesParValeur(const std::vector<std::string>& aNoms) override;
  // Links to sheets, the automatic filter, fitted widths and heights (FinitionXL.cpp).
  void AjouterLienFeuille(int aLigne, int aColonne, const std::string& aNomFeuille) override;
  void DefinirFiltreAutomatique(const TRectangleCellules& aRectangle) override;
  void RetirerFiltreAutomatique() override;
  void AjusterTaille(const TRectangleCellules& aRectangle, bool aIsColonnes) override;
  // Pivot tables are the office's own; the gauge is drawn by Jauge.
  bool IsTCDPossible() override;
  void DessinerJaugeReport(TzrReport& aCopie, TzrRange* aCelluleCommentaire) override;
  // Drop-downs as validation lists over a column of the hidden list sheet (ListeDeroulanteXL.cpp).
  void PoserListeDeroulante(int aLigne, int aColonne, const std::string& aNom,
                            const std::vector<std::string>& aItems) override;
  std::optional<std::vector<std::string>> ItemsListeDeroulante(const std::string& aNom) override;
  void SupprimerListeDeroulante(const std::string& aNom) override;

 public:
  // The sub-address of a sheet's first cell in the spreadsheet program's syntax: the name cut to
  // 31 characters between "'" (a "'" inside doubled), then "!A1".
  static std::string SousAdresseFeuille(const std::string& aNomFeuille);
  // The drop-downs of the current sheet in the list sheet's order: name + " (" + cell + ")".
  void GetComboExistanteList(StringList& aList) override;

 protected:

 private:
  TzrGrapheXL GrapheExistant(const std::string& aNom, const std::string& aNomFeuille);
  std::optional<TzrGrapheXL> GrapheSelectionne();
  // The active cell and the selection of the window, charts aside.
  std::unique_ptr<TzrRange> CelluleActiveDeSelection();
  std::unique_ptr<TzrRange> SelectionDeCellules();
  // The workbook, or a clear error when not connected.
  const css::uno::Reference<css::sheet::XSpreadsheetDocument>& WorkbookChecked() const;
  const css::uno::Reference<css::sheet::XSpreadsheet>& WorksheetChecked();
  // The office sheet behind a sheet handle of this workbook.
  css::uno::Reference<css::sheet::XSpreadsheet> FeuilleDe(TzrFeuille* aFeuille) const;
  TzrRangeXL& RangeDe(TzrRange* aRange) const;
  // Makes the sheet the one the workbook's window shows.
  void Activer(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille);
  css::uno::Reference<css::sheet::XSpreadsheet> FeuilleActive();
  // Opens (or finds open) the file; the lock of another live office is an error naming it.
  css::uno::Reference<css::sheet::XSpreadsheetDocument> Ouvrir(const std::string& aFichier, bool aIsLectureSeule);
  void Stocker(const std::string& aFichier, const std::string& aFiltre);

  css::uno::Reference<css::frame::XDesktop2> FxlApplication;
  css::uno::Reference<css::sheet::XSpreadsheetDocument> FWorkbook;
  css::uno::Reference<css::sheet::XSpreadsheet> FWorksheet;
  bool FIsNouveauWorkbookAFermer = false;
  std::int32_t FxlView = 1;
  std::string FxlVersion;
  std::uint64_t FGeneration = 0;
  bool FIsActionLock = false;
  bool FIsSlicerSignale = false;
  // The sparklines of an opened .xlsx become the driver's list; the list (read from the workbook's
  // file first when the driver has none yet); rows or columns moved on the current sheet; a saved
  // .xlsx completed by the package pass, and read again by the office when asked.
  void LireExtrasFichier(const std::string& aFichier);
  TExtrasClasseur ExtrasSuivis();
  void SuivreLignesSparklines(bool aIsLigne, int aIndex, int aNombre);
  // An empty file name stands for the workbook's own file.
  void CompleterFichier(const std::string& aFichier, bool aIsRecharger);
  void SignalerSlicerIndisponible(TzrChampBIList* aChampListingList);
};

// The office's automatic saving of recovery copies, switched off while a driver freezes the
// display and back on when it thaws; the state before the first switch is kept in the settings
// ("AutoRecover") so that an interrupted run restores it at the next connection.
class TzrReportXP {
 public:
  static void ClassDesactiverAutoRecover(TzrComponent* aOwner);
  static void ClassActiverAutoRecover(TzrComponent* aOwner);
  // The office's setting itself.
  static bool IsAutoRecoverActif();
};

// The workbook's list of its backup sheets (a custom document property, kept in the saved file):
// each backup's name and the name of the sheet it copies ("zr_Ventes:Ventes"; lists written
// without sources hold names alone).
inline constexpr char kProprieteSauvegardes[] = "zrSauvegardes";
struct EntreeSauvegarde {
  std::string Nom;
  std::string Source;
};
std::vector<EntreeSauvegarde> EntreesSauvegarde(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument);
void DefinirEntreesSauvegarde(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                              const std::vector<EntreeSauvegarde>& aEntrees);
// The backups' names alone; a list of names without sources.
std::vector<std::string> FeuillesSauvegarde(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument);
void DefinirFeuillesSauvegarde(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                               const std::vector<std::string>& aNoms);
// The list's items as stored.
std::vector<std::string> FeuillesSauvegardeBrutes(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument);
void DefinirFeuillesSauvegardeBrutes(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                     const std::vector<std::string>& aTextes);

// The hidden sheet holding the items of the workbook's drop-down lists, one column per control.
inline constexpr char kFeuilleListesDeroulantes[] = "zrListes";

// The class objects to install with DefinirClassesTableur (tExcel).
class TzrTableurXLClass : public TzrTableurClass {
 public:
  std::string NomClasse() const override;
  std::unique_ptr<TzrTableur> Creer(TzrOwnerFiltre* aReport) const override;
  // Stops the office; the documents it held are closed without saving.
  void ClassFermerTableur() const override;
  std::string ClassSyntaxerNomFeuille(const std::string& aNom) const override;
  std::string ClassSyntaxerAlerte(TzrProjet* aProjet, const TzrLangue* aLangue, const TzrAlerte& aAlerte,
                                  TDispositionFiltreRupture aDisposition, const std::string& aLibelle) const override;
  // The toolbar add-in does not exist for the office: both raise, naming the operation and why.
  void ClassInstallBarreOutil() const override;
  void ClassUninstallBarreOutil() const override;
  // Connects to the active workbook, frozen, and swaps its backups back (RestaurerSauvegardes).
  void ClassAnnuler() const override;
};

class TzrRangeXLClass : public TzrRangeClass {
 public:
  std::string NomClasse() const override;
  std::unique_ptr<TzrRange> Creer() const override;
};

}  // namespace vantelo
