#pragma once
// The in-memory spreadsheet: a driver, sheets and ranges over workbooks held in this process. It
// behaves like a spreadsheet program at the level of cells (typed values, formula texts kept but
// not calculated, comments, names, merges, outline levels, applied formats, conditional formats and
// sparklines as records, sheet limits and sheet-name rules), so the engine's formatting, writing
// and guards can be tested without a program. Charts are recorded (name, source block, type)
// without being drawn. Files, printing, PDF, pivot tables and add-ins are not there: those
// operations raise an error naming themselves.
//
// Workbooks live in the process-wide `MemorySpreadsheetApplication` under a name that stands for
// their file name; a driver connects to one of them (or to the active one) and keeps its own
// current sheet, as a driver of a real program does.

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/Constants.h"
#include "core/Couleur.h"
#include "report/engine/Tableur.h"
#include "report/engine/TableurReport.h"
#include "report/engine/TableurOutils.h"

namespace vantelo {

// A typed cell value: empty, a number (date-times are numbers) or a text.
using CellValue = std::variant<std::monostate, double, std::string>;

// The look of one cell, as a program keeps it.
struct CellFormat {
  std::string FontName = "Calibri";
  double FontSize = 11;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TColor FontColour = clBlack;
  TAlignementHorzType Horizontal = ahStandard;
  TAlignementVertType Vertical = avBas;
  bool Wrap = false;
  TOrientationType Orientation = oHorizontale;
  int Angle = 0;
  // None: no fill.
  std::optional<TColor> Background;
  TColor BorderColour = clBlack;
  // Cell edges: top, bottom, left, right.
  std::array<TEpaisseurBordureType, 4> Borders{epbAucune, epbAucune, epbAucune, epbAucune};
  // The number format, as a native format code.
  std::string NumberFormat = "General";

  bool operator==(const CellFormat&) const = default;
};

enum CellEdge { edgeTop, edgeBottom, edgeLeft, edgeRight };

struct MemoryCell {
  CellValue Value;
  // The formula text, "=" included; empty for a constant.
  std::string Formula;
  std::optional<std::string> Comment;
  // The cell's look, null when never formatted. A look is never changed in place: cells given the
  // same look by one call share one record, and a change makes a new one.
  std::shared_ptr<const CellFormat> Format;

  bool IsEmpty() const {
    return std::holds_alternative<std::monostate>(Value) && Formula.empty() && !Comment && !Format;
  }
};

// A conditional format from a report alert, as recorded.
struct AlertRecord {
  std::vector<TRectangleCellules> Areas;
  TOperateurAlerte Operateur = opaEgalA;
  std::string Valeur1;
  std::string Valeur2;
  CellFormat Format;
};

// A rich conditional format (bars, scales, icons, highlights), as recorded.
struct Alert2007Record {
  std::vector<TRectangleCellules> Areas;
  TAlerte2007Type Type = aSurbrillanceSup;
  std::string Detail1;
  std::string Detail2;
  int Format = 0;
};

// A sparkline group, as recorded: its source and destination cells and its settings.
struct SparklineRecord {
  std::vector<TRectangleCellules> Source;
  std::vector<TRectangleCellules> Destination;
  TSparklineType Type = slSparklineLigne;
  // Series, negative, markers, high, low, first, last point: colour, theme, tint, visible.
  struct Point {
    std::int32_t Colour = 0;
    std::int32_t Theme = 0;
    double TintShade = 0;
    bool Visible = false;
  };
  std::array<Point, 7> Points{};
};

// A chart, as recorded: its name (unique in the workbook), the block of cells it stands on and its
// type. A refresh of its report points the same record at the new block.
struct ChartRecord {
  std::string Name;
  TRectangleCellules Source;
  TGraphiqueType Type = gHistogramme;
};

enum class SheetVisibility { Visible, Hidden, VeryHidden };

// One worksheet.
class MemorySheet {
 public:
  explicit MemorySheet(std::string aName) : FName(std::move(aName)) {}

  const std::string& Name() const { return FName; }
  SheetVisibility Visibility() const { return FVisibility; }

  // The cell, or null when it was never written.
  const MemoryCell* Cell(int aRow, int aColumn) const;
  // The cell, created when missing.
  MemoryCell& CellForWrite(int aRow, int aColumn) { return FCells[Key(aRow, aColumn)]; }
  std::size_t CellCount() const { return FCells.size(); }
  // Puts a value as a user types it ("=..." a formula, a leading "'" a text without it, a number
  // text a number, else a text).
  void WriteInput(int aRow, int aColumn, const std::string& aInput);
  // Puts a typed value; a text goes through WriteInput's reading, as a program's bulk write does.
  void WriteValue(int aRow, int aColumn, const CellValue& aValue);
  void SetComment(int aRow, int aColumn, std::optional<std::string> aComment);
  // The cells holding a comment, in reading order.
  std::vector<std::pair<int, int>> CommentCells() const;

  const std::vector<TRectangleCellules>& Merges() const { return FMerges; }
  // The merged area holding the cell, if any.
  std::optional<TRectangleCellules> MergeAt(int aRow, int aColumn) const;
  // Outline level of a row or column (0: not grouped).
  int OutlineLevel(bool aIsRow, int aIndex) const;
  // Whether the row or column outline was collapsed to its first level.
  bool IsOutlineCollapsed(bool aIsRow) const { return aIsRow ? FRowsCollapsed : FColumnsCollapsed; }
  // Whether a row or column is hidden by a collapsed outline.
  bool IsHiddenByOutline(bool aIsRow, int aIndex) const;

  const std::vector<AlertRecord>& Alerts() const { return FAlerts; }
  const std::vector<Alert2007Record>& Alerts2007() const { return FAlerts2007; }
  const std::vector<SparklineRecord>& Sparklines() const { return FSparklines; }
  const std::vector<ChartRecord>& Charts() const { return FCharts; }

  std::pair<int, int> ActiveCell() const { return FActiveCell; }
  const std::vector<TRectangleCellules>& Selection() const { return FSelection; }

 private:
  friend class MemoryWorkbook;
  friend class MemoryRange;
  friend class MemorySpreadsheet;

  static std::uint64_t Key(int aRow, int aColumn) {
    return (static_cast<std::uint64_t>(aRow) << 16) | static_cast<std::uint64_t>(aColumn);
  }

  std::string FName;
  SheetVisibility FVisibility = SheetVisibility::Visible;
  std::unordered_map<std::uint64_t, MemoryCell> FCells;
  std::vector<TRectangleCellules> FMerges;
  std::map<int, int> FRowLevels;
  std::map<int, int> FColumnLevels;
  bool FRowsCollapsed = false;
  bool FColumnsCollapsed = false;
  std::vector<AlertRecord> FAlerts;
  std::vector<Alert2007Record> FAlerts2007;
  std::vector<SparklineRecord> FSparklines;
  std::vector<ChartRecord> FCharts;
  std::pair<int, int> FActiveCell{1, 1};
  std::vector<TRectangleCellules> FSelection{TRectangleCellules{}};
  // For a backup: the name of the sheet it copies.
  std::string FSource;
};

// A workbook name over cells of one sheet.
struct WorkbookName {
  std::string Name;
  std::weak_ptr<MemorySheet> Sheet;
  TRectangleCellules Area;
};

// One workbook: its sheets in order, its names, its active sheet and the state a driver sets.
class MemoryWorkbook {
 public:
  // A workbook with one sheet of each given name (at least one). Throws ExceptionDetail for an
  // invalid or duplicate sheet name.
  MemoryWorkbook(std::string aName, const std::vector<std::string>& aSheetNames);

  const std::string& Name() const { return FName; }
  std::size_t SheetCount() const { return FSheets.size(); }
  const std::shared_ptr<MemorySheet>& SheetAt(std::size_t aIndex) const { return FSheets.at(aIndex); }
  // The sheet of that name (regardless of case), or null.
  std::shared_ptr<MemorySheet> Sheet(std::string_view aName) const;
  // Position from 0, or -1.
  int IndexOf(const MemorySheet* aSheet) const;

  // A new sheet after aAfter (at the end when null). Throws ExceptionDetail for an invalid or
  // duplicate name; nothing is added then.
  std::shared_ptr<MemorySheet> AddSheet(const std::string& aName, const MemorySheet* aAfter);
  // A name no sheet has: "Feuil" followed by the first free number.
  std::string NewSheetName() const;
  // Throws ExceptionDetail for an invalid name or one another sheet has; the sheet keeps its name.
  void RenameSheet(MemorySheet& aSheet, const std::string& aName);
  // Throws ExceptionDetail when it would leave no visible sheet.
  void SetVisibility(MemorySheet& aSheet, SheetVisibility aVisibility);
  // A copy of the sheet's cells, merges, outline and records, right after it.
  std::shared_ptr<MemorySheet> CopySheet(const MemorySheet& aSheet, const std::string& aName,
                                         const MemorySheet* aAfter = nullptr);
  // The names of the sheets made per zone value, as the workbook records them.
  const std::vector<std::string>& SheetsPerValue() const { return FSheetsPerValue; }
  void SetSheetsPerValue(std::vector<std::string> aNames) { FSheetsPerValue = std::move(aNames); }
  // Removes a sheet and the names that refer to it.
  void DeleteSheet(const MemorySheet& aSheet);

  const std::shared_ptr<MemorySheet>& ActiveSheet() const { return FActiveSheet; }
  // Throws ExceptionDetail for a sheet that is not visible.
  void Activate(const std::shared_ptr<MemorySheet>& aSheet);

  // Creates or replaces (regardless of case) a workbook name. Throws ExceptionDetail for a name
  // that is not a valid name.
  void DefineName(const std::string& aName, const std::shared_ptr<MemorySheet>& aSheet,
                  const TRectangleCellules& aArea);
  // Names in alphabetical order, regardless of case.
  std::vector<WorkbookName> Names() const;
  const WorkbookName* FindName(std::string_view aName) const;
  // Removes a name (regardless of case); nothing when there is none.
  void DeleteName(std::string_view aName);

  bool IsFrozen() const { return FFrozen; }
  int CalculationCount() const { return FCalculationCount; }
  // The decimal separator of the program's number reading ("." until set).
  const std::string& DecimalSeparator() const { return FDecimalSeparator; }
  void SetDecimalSeparator(std::string aSeparator) { FDecimalSeparator = std::move(aSeparator); }

 private:
  friend class MemorySpreadsheet;

  std::string FName;
  std::vector<std::shared_ptr<MemorySheet>> FSheets;
  std::shared_ptr<MemorySheet> FActiveSheet;
  std::vector<WorkbookName> FNames;
  bool FFrozen = false;
  int FCalculationCount = 0;
  std::string FDecimalSeparator = ".";
  std::vector<std::string> FSheetsPerValue;
};

// The kinds of range calls, each counted process-wide.
enum class RangeCall {
  Vider,
  SelectionnerRange,
  DecouperRange,
  Debug_Visualiser,
  AffecterAlerte,
  AffecterAlerte2007,
  AffecterFormatALaRange,
  AffecterGrilleALaRange,
  AffecterMasque,
  AffecterFormule,
  Merger,
  DrillUp,
  FermerDrill,
  GetIndexColonne,
  GetIndexLigne,
  GetIndexFeuille,
  AdresseString,
  GetCommentaire,
  WriteValues,
  Count
};

// The program: the workbooks of the process by name, the active one, the call counters.
class MemorySpreadsheetApplication {
 public:
  static MemorySpreadsheetApplication& Instance();

  // A new workbook that becomes the active one; replaces a workbook of the same name.
  std::shared_ptr<MemoryWorkbook> CreateWorkbook(const std::string& aName, const std::vector<std::string>& aSheets);
  // The workbook of that name (exactly), or null.
  std::shared_ptr<MemoryWorkbook> Workbook(const std::string& aName) const;
  std::shared_ptr<MemoryWorkbook> ActiveWorkbook() const;
  std::vector<std::shared_ptr<MemoryWorkbook>> Workbooks() const;
  // Forgets every workbook (the program closes) and zeroes the counters.
  void Reset();
  // A name no workbook has: "Classeur" followed by the first free number.
  std::string NewWorkbookName() const;

  std::uint64_t CallCount(RangeCall aCall) const {
    return FCalls[static_cast<std::size_t>(aCall)].load(std::memory_order_relaxed);
  }
  void CountCall(RangeCall aCall) { FCalls[static_cast<std::size_t>(aCall)].fetch_add(1, std::memory_order_relaxed); }
  void ResetCounters();

 private:
  MemorySpreadsheetApplication() = default;
  mutable std::mutex FMutex;
  std::vector<std::shared_ptr<MemoryWorkbook>> FWorkbooks;
  std::weak_ptr<MemoryWorkbook> FActive;
  std::array<std::atomic<std::uint64_t>, static_cast<std::size_t>(RangeCall::Count)> FCalls{};
};

class MemorySpreadsheet;

// A range over cells of one sheet of an in-memory workbook: rectangles kept as given.
class MemoryRange : public TzrRange {
 public:
  MemoryRange() = default;
  // A range already pointing at cells.
  MemoryRange(std::weak_ptr<MemoryWorkbook> aWorkbook, std::weak_ptr<MemorySheet> aSheet,
              std::vector<TRectangleCellules> aAreas);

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

  // ---- Own operations ----
  // Applies a cell format to every cell: with its number format when aWithNumberFormat, with its
  // fill when aWithBackground; borders only when aBorders: the outer edges of each area (top,
  // bottom, left, right) and the inner ones, where none leaves an edge alone and an outer edge
  // keeps a heavier line already there.
  struct FormatBorders {
    std::array<TEpaisseurBordureType, 4> Outer{epbAucune, epbAucune, epbAucune, epbAucune};
    TEpaisseurBordureType InnerVertical = epbAucune;
    TEpaisseurBordureType InnerHorizontal = epbAucune;
    TColor Colour = clBlack;
  };
  void ApplyFormat(const CellFormat& aFormat, bool aWithNumberFormat, bool aWithBackground,
                   const std::optional<FormatBorders>& aBorders);
  // Writes a block of values whose top-left cell is the range's first cell, row by row; texts are
  // read as typed. Throws ExceptionDetail when the block passes the sheet's edge (nothing written).
  void WriteValues(const std::vector<std::vector<CellValue>>& aValues);

  const std::vector<TRectangleCellules>& Areas() const { return FAreas; }
  std::shared_ptr<MemorySheet> Sheet() const { return FSheet.lock(); }
  std::shared_ptr<MemoryWorkbook> Workbook() const { return FWorkbook.lock(); }

 private:
  // The sheet, or a clear error when the range refers to no cell (or to a deleted sheet).
  MemorySheet& SheetChecked(const char* aOperation) const;

  std::weak_ptr<MemoryWorkbook> FWorkbook;
  std::weak_ptr<MemorySheet> FSheet;
  std::vector<TRectangleCellules> FAreas;
};

// A handle on one sheet of an in-memory workbook.
class MemorySheetHandle : public TzrFeuille {
 public:
  MemorySheetHandle(std::weak_ptr<MemoryWorkbook> aWorkbook, std::weak_ptr<MemorySheet> aSheet)
      : FWorkbook(std::move(aWorkbook)), FSheet(std::move(aSheet)) {}
  std::unique_ptr<TzrRange> GetRange(const std::string& aNomRange) override;
  std::shared_ptr<MemorySheet> Sheet() const { return FSheet.lock(); }
  std::shared_ptr<MemoryWorkbook> Workbook() const { return FWorkbook.lock(); }

 private:
  std::weak_ptr<MemoryWorkbook> FWorkbook;
  std::weak_ptr<MemorySheet> FSheet;
};

// The in-memory driver.
class MemorySpreadsheet : public ReportSpreadsheet {
 public:
  using ReportSpreadsheet::ReportSpreadsheet;

  std::string NomClasse() const override;

  // The connected workbook, or null.
  const std::shared_ptr<MemoryWorkbook>& ConnectedWorkbook() const { return FWorkbook; }
  // The driver's current sheet; throws ExceptionDetail when not connected.
  const std::shared_ptr<MemorySheet>& CurrentSheet() const;
  bool IsLectureSeule() const { return FReadOnly; }

 protected:
  void Connecter(bool aIsNewInstance, const std::string& aFichier, bool aIsLectureSeule, int aTemporisation) override;
  void Deconnecter() override;
  void SupprimerSheetSauvegardeTableur() override;

 public:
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
  void SauvegarderFeuille(TzrFeuille* aFeuille, bool aIsVider) override;
  void SelectionnerFeuille(const std::string& aNomFeuille, bool aIsCreerSiInexistante) override;
  void SelectionnerFeuille(TzrFeuille* aFeuille) override;
  void RecupererZoneList(StringList& aListe, StringList& aType) override;
  void CreerNouveauClasseur(const std::string& aNomFeuille) override;
  void CreerNouvelleFeuille(const std::string& aNomFeuille) override;
  void RemplirFeuilleNomList(StringList& aList) override;
  std::string NomClasseur() override;
  std::string NomFeuilleActive() override;
  bool IsExcel2007OuSuperieur() override;
  bool IsExcel2010OuSuperieur() override;
  bool IsExcel2003OuSuperieur() override;
  bool IsExcel2002OuInferieur() override;
  void AjouterSparkline(TzrRange* aRangeSource, TzrRange* aRangeDestination,
                        const TzrSparkline& aSparklinePropriete) override;
  // Records the report's chart over the table written at the anchor (or over each break table of
  // the report under the active cell), finding it again by the name its definition keeps; the
  // name goes into the definition (ClasseurMemoireGraphe.cpp).
  void Graphe(TzrReport* aReport, bool aIsMAJ, TzrRange* aCelluleReport, bool aIsBoutonGraphe) override;
  // A name no report definition of the workbook records and no sheet's chart bears: "zrGraphe",
  // then "zrGraphe_2", "zrGraphe_3"...
  std::string NouveauNomGraphe();

  // The name of the backup sheet of a sheet: "zr_" and the first 28 characters of its name.
  static std::string NomFeuilleSauvegarde(const std::string& aNomFeuille);
  // Swaps every backed-up sheet of every workbook with its backup (the program's undo of a run):
  // the backup takes the sheet's name, place and visibility and the overwritten sheet becomes the
  // backup, so that undoing twice gives the run's result back. Names follow the cells they named.
  static void RestaurerSauvegardes();

  // Drop-down controls, pivot tables and row or column insertions the report operations asked
  // for, recorded for the tests ("InsererLignes Feuil1 12 -4", ...).
  const std::vector<std::string>& OperationsNotees() const { return FOperationsNotees; }

 protected:
  // ---- Cell-level operations of the report operations ----
  int CountFeuille() override;
  std::unique_ptr<TzrFeuille> GetFeuilleParIndex(int aIndex) override;
  std::string NomDeFeuille(TzrFeuille* aFeuille) override;
  bool IsFeuilleSauvegarde(TzrFeuille* aFeuille) override;
  std::vector<TCelluleFeuille> CellulesCommentaire(TzrFeuille* aFeuille) override;
  std::string CommentaireCellule(TzrFeuille* aFeuille, int aLigne, int aColonne) override;
  std::string TexteCellule(TzrFeuille* aFeuille, int aLigne, int aColonne, bool aIsZoneFusion) override;
  bool IsRectangleVide(const TRectangleCellules& aRectangle) override;
  double NombreCellule(int aLigne, int aColonne) override;
  void EcrireBloc(int aLigne, int aColonne, const std::vector<std::vector<TValeurTableau>>& aValeurs) override;
  void EcrireCommentaire(int aLigne, int aColonne, const std::optional<std::string>& aTexte) override;
  void EffacerCommentaires(const TRectangleCellules& aRectangle) override;
  void EffacerRectangle(const TRectangleCellules& aRectangle, bool aIsFormats, bool aIsFusions, int aNiveauxLigne,
                        int aNiveauxColonne) override;
  void InsererSupprimerLignes(bool aIsLigne, int aIndex, int aNombre) override;
  bool LireZone(const std::string& aNomZone, std::unique_ptr<TzrFeuille>& aFeuille,
                TRectangleCellules& aRectangle) override;
  std::vector<std::string> NomsZones() override;
  void SupprimerZone(const std::string& aNomZone) override;
  std::unique_ptr<TzrFeuille> CopierFeuille(TzrFeuille* aModele, const std::string& aNom, TzrFeuille* aApres) override;
  void SupprimerFeuille(TzrFeuille* aFeuille) override;
  std::vector<std::string> FeuillesParValeur() override;
  void DefinirFeuillesParValeur(const std::vector<std::string>& aNoms) override;
  void SupprimerGraphe(const std::string& aNomGraphe) override;

 private:
  MemoryWorkbook& WorkbookChecked() const;
  // The sheet behind a handle of this workbook; a clear error for a foreign one.
  std::shared_ptr<MemorySheet> SheetOf(TzrFeuille* aFeuille) const;
  MemoryRange& RangeOf(TzrRange* aRange) const;

  std::shared_ptr<MemoryWorkbook> FWorkbook;
  std::shared_ptr<MemorySheet> FCurrentSheet;
  bool FReadOnly = false;
  std::vector<std::string> FOperationsNotees;
};

// The class objects to install with DefinirClassesTableur.
class MemorySpreadsheetClass : public TzrTableurClass {
 public:
  std::string NomClasse() const override;
  std::unique_ptr<TzrTableur> Creer(TzrOwnerFiltre* aReport) const override;
  void ClassFermerTableur() const override;
  void ClassAnnuler() const override;
  std::string ClassSyntaxerNomFeuille(const std::string& aNom) const override;
};

class MemoryRangeClass : public TzrRangeClass {
 public:
  std::string NomClasse() const override;
  std::unique_ptr<TzrRange> Creer() const override;
};

}  // namespace vantelo
