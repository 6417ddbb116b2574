#pragma once
// The report-level operations of a spreadsheet driver, written once over a small set of cell-level
// operations that each program provides: writing a result table with its label block and its
// definition, clearing a report's old area, finding report anchors, reading named zones, placing
// drop-downs and reading prompts. A driver derives from `ReportSpreadsheet` and implements the
// cell-level block at the end; every report operation then behaves the same on every program.
//
// Drop-downs are named cells here: the label cell, and under it a cell holding the chosen value
// that bears the control's name as a workbook name. A program with real controls overrides
// AfficherCombo and RecupererValeurDropDown.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ListeDelimitee.h"
#include "report/engine/TableauSimple.h"
#include "report/engine/Tableur.h"
#include "report/engine/TableurOutils.h"

namespace vantelo {

// The longest definition text an anchor comment holds.
inline constexpr std::size_t kLongueurMaxCommentaire = 32767;

// The definition text an anchor can hold (shorter than kLongueurMaxCommentaire): aTexte(false)
// when it fits, else its compressed form, else aTexte(true) (the reduced text, without the fixed
// members), compressed when it still does not fit; the size message (strrs_TailleCommentaireReduite
// or strrs_TailleCommentaireTropGrande, with the advice unless the report reduces its definitions)
// once the reduced text was needed. None when no form fits.
std::optional<std::string> DefinitionStockable(TzrReport& aReport, const std::function<std::string(bool)>& aTexte);

// A definition text (plain or compressed) read as a key list.
ListeDelimitee LireListeDefinition(const std::string& aTexte);

// The areas a report's written result covers, from its definition and its anchor cell: the table
// block, then the label block when there is one, then (when asked and recorded) the two drop-down
// rows. Throws ExceptionDetail (the anchor's address, strrs_ErrReportHorsLimite) for an area past
// the sheet, or the conversion error for a malformed size.
std::vector<TRectangleCellules> ZonesTableau(const ListeDelimitee& aDefinition, int aLigneAncre, int aColonneAncre,
                                             bool aIsInclureListeDeroulante, const std::string& aAdresseAncre);

// A worksheet's cells as a report operation sees them.
struct TCelluleFeuille {
  int Ligne = 1;
  int Colonne = 1;
};

// A commented cell of a worksheet and its comment's text as stored.
struct TCommentaireFeuille {
  int Ligne = 1;
  int Colonne = 1;
  std::string Texte;
};

class ReportSpreadsheet : public TzrTableur {
 public:
  using TzrTableur::TzrTableur;

  bool Ecrire(TzrReport* aReport, TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche,
              TzrRange* aCelluleCommentaire, bool aIsPremierReport, bool aIsAppliquerDrillColonne,
              bool aIsAppliquerDrillLigne) override;
  std::unique_ptr<TzrRange> Effacer(TzrRange* aCellule, bool aIsMAJ, bool aIsEffacerGraphique,
                                    bool aIsReportExecuterAvecGraphe, bool aIsReportJauge, bool aIsEffacerTCD,
                                    bool aIsVider, TzrChampBIList* aChampListingList, const TSetProprieteReport& aSet,
                                    bool aIsAjoutSupprLigne, bool aIsAjoutSupprColonne, int aNbreLigne,
                                    int aNbreColonne) override;
  void GetAdresseReportDUnClasseur(StringList& aList, bool aIsAvecEtatTypeDossierEtModele) override;
  void GetAdresseReportDUneFeuille(StringList& aList, TzrFeuille* aFeuille) override;
  void GetAdresseReportSelected(StringList& aList) override;
  void GetRangeCommentaireReportClasseur(TzrRangeList& aList) override;
  void GetRangeCommentaireReportFeuille(TzrRangeList& aList, TzrFeuille* aFeuille) override;
  void GetRangeCommentaireReportSelected(TzrRangeList& aList) override;
  bool IsReportSelected() override;
  std::string GetCelluleActiveCommentaire() override;
  bool HasCelluleActiveCommentaire() override;
  std::unique_ptr<TzrRange> GetCelluleCommentaire(TzrRange* aRange) override;
  void GetCelluleCommentaireRuptureList(TzrRangeList& aListe, const std::string& aCommentaire,
                                        TzrRange* aCelluleCommentaire) override;
  std::string GetValeurZoneTestAlignement(const std::string& aNomZone, TzrRange* aCellule, bool aIsCommaText,
                                          TCalculType aCalculType, bool aIsAlignedHorizontalPossible,
                                          bool aIsAlignedVerticalPossible, bool aIsFormule,
                                          bool& aIsAlignementOperated) override;
  bool AfficherCombo(TzrReport* aReport, int PosX0, int PosY0, bool aIsMAJ) override;
  void RecupererValeurDropDown(TzrReport* aReport, bool aIsFiltreWhere) override;
  void RecupererValeurInvite(TzrReport* aReport, bool aIsFiltreWhere) override;
  void GetNomNouvelleInviteList(TzrProjet* aProjetOwner, StringList& aList, TzrRange* aCelluleExclue) override;
  void RecupererValeurZoneChampFixerSurZone(TzrReport* aReport) override;
  // Workbook-wide walks over the definitions (ZoomControleurClasseur.cpp): the drill-through
  // configuration rewritten in every copy of a report, every comment removed, the commented cells
  // of a sheet, the folders and models of the workbook's reports.
  void EcrireConfigurationZoom(bool aIsJusteFeuilleActive, TzrFeuille* aFeuille, const std::string& aConfig,
                               const std::string& aCommentaire, bool aIsReduireCommentaire) override;
  void RetirerCommentaire() override;
  void ChargerCelluleCommentaireNomList(StringList& aList, const std::string& aNomFeuille) override;
  void RemplirDossierModeleList(StringList& aslDossier, StringList& aslModele) override;
  // The folder and model of the definitions of the selection, the active sheet or the workbook
  // changed in place, then the refresh of that scope when asked (ModificationLot.cpp).
  // One copy of the model sheet per value of the zone, its reports rebound (Duplication.cpp).
  bool Dupliquer(TzrProjet* aProjetOwner, const std::string& aNomFeuilleModele, const std::string& aNomZone,
                 bool aIsAMAJ, bool aIsSuppr, const std::string& aFeuilleLimite, std::string* aLabelTempRestant,
                 const TProgressDuplicat& aProgression) override;
  // The same with the working reports owned by any component that leads to the project.
  bool DupliquerFeuille(TzrComponent* aProjetOwner, const std::string& aNomFeuilleModele, const std::string& aNomZone,
                        bool aIsAMAJ, bool aIsSuppr, const std::string& aFeuilleLimite, std::string* aLabelTempRestant,
                        const TProgressDuplicat& aProgression);
  // The sheet name of a zone value: "_all_" for "<all>", "_Empty_" for "<Empty>", else the value
  // made a valid sheet name.
  static std::string NomFeuilleValeurDupliquee(const std::string& aValeur);
  void ModifierParLot(TzrProjet* aProjet, const StringList& aslDossierUtilisateur, const std::string& aDossierSource,
                      const std::string& aModeleSource, const std::string& aDossierDest,
                      const std::string& aModeleDest, bool aIsVerifierDestinationDansCommentaire,
                      bool aIsVerifierCommentaireDansDestination, TSelectionType aSelection, bool aIsMAJ) override;

  // The anchor of the report covering a cell of a sheet (the cell itself when it holds a
  // definition), with or without the drop-down rows; none when no report covers it.
  std::optional<TCelluleFeuille> CelluleCommentaire(TzrFeuille* aFeuille, int aLigne, int aColonne,
                                                    bool aIsInclureListeDeroulante);
  // ---- Ranges of reports and single cells (TableurReportRange.cpp) ----
  // The areas of the report anchored at aCelluleCommentaire, as one range of its sheet: the table
  // block, the label block when there is one, the drop-down rows when asked and recorded. Null when
  // the cell's comment is no definition; throws ExceptionDetail (the anchor's address with its
  // sheet, strrs_ErrReportHorsLimite) for an area past the sheet.
  std::unique_ptr<TzrRange> GetRangeTableau(TzrRange* aCelluleCommentaire, bool aIsInclureListeDeroulante);
  // Whether every cell of every area of the range is empty.
  bool IsRangeVide(TzrRange* aRange);
  // The table block of the report that owns the active cell; null when it belongs to none.
  std::unique_ptr<TzrRange> GetRangeTableauSelected();
  // Whether every area of aRange2 lies inside the first area of aRange1.
  bool IsIncluse(TzrRange* aRange1, TzrRange* aRange2);
  // The range itself when it has one area, else a new range on its first area.
  std::unique_ptr<TzrRange> GetPremiereArea(std::unique_ptr<TzrRange> aRange);
  // Writes a value into one cell of the current sheet; any failure (a cell inside a pivot table)
  // raises ExceptionDetail (strrs_ImpEcrireCellule).
  void EcrireDansCellule(int aIndexHaut, int aIndexGauche, const TValeurTableau& aValue);
  // The text read with the machine's settings as a date, a date and time, a number or a time of
  // day; the text itself when it does not read so.
  void EcrireDateDansCellule(int aIndexHaut, int aIndexGauche, const std::string& aValue);
  void EcrireDateTimeDansCellule(int aIndexHaut, int aIndexGauche, const std::string& aValue);
  void EcrireFloatDansCellule(int aIndexHaut, int aIndexGauche, const std::string& aValue);
  void EcrireTimeDansCellule(int aIndexHaut, int aIndexGauche, const std::string& aValue);
  // The cell on the range's first row that leaves three empty columns after its last column.
  std::unique_ptr<TzrRange> GetCelluleACote(TzrRange* aRange);

  // The most values a drop-down lists.
  static constexpr std::size_t kMaxValeursListeDeroulante = 32766;

  // A zone name not used yet (names compared regardless of case, as the programs do): the name,
  // else the name + "_2", "_3"...
  std::string InterneGetNomZoneUnique(const std::string& aNomDefaut);

 protected:
  // ---- Cell-level operations each program provides ----
  // Sheets by position (from 0), backup sheets included.
  virtual int CountFeuille() = 0;
  virtual std::unique_ptr<TzrFeuille> GetFeuilleParIndex(int aIndex) = 0;
  virtual std::string NomDeFeuille(TzrFeuille* aFeuille) = 0;
  // A backup sheet: "zr_" (any case) and very hidden.
  virtual bool IsFeuilleSauvegarde(TzrFeuille* aFeuille) = 0;
  // The cells of a sheet holding a comment, in the program's comment order.
  virtual std::vector<TCelluleFeuille> CellulesCommentaire(TzrFeuille* aFeuille) = 0;
  // The comment text of a cell; empty without one.
  virtual std::string CommentaireCellule(TzrFeuille* aFeuille, int aLigne, int aColonne) = 0;
  // The commented cells of a sheet with their texts, in comment order: the searches' one walk per
  // sheet. By default CellulesCommentaire, then each cell's text.
  virtual std::vector<TCommentaireFeuille> CommentairesFeuille(TzrFeuille* aFeuille);
  // The values of a rectangle as texts (TexteCellule without merge areas), row by row. By default
  // cell by cell; a program reads the block at once.
  virtual std::vector<std::vector<std::string>> TextesRectangle(TzrFeuille* aFeuille, const TRectangleCellules& aZone);
  // The value of a cell as text (empty for an empty cell), read at the top-left cell of its merge
  // area when aIsZoneFusion.
  virtual std::string TexteCellule(TzrFeuille* aFeuille, int aLigne, int aColonne, bool aIsZoneFusion) = 0;
  // On the current sheet: whether every cell of the rectangle is empty of values.
  virtual bool IsRectangleVide(const TRectangleCellules& aRectangle) = 0;
  // On the current sheet: the number a cell holds or computes; 0 for an empty cell or a text that
  // reads as no number.
  virtual double NombreCellule(int aLigne, int aColonne) = 0;
  // On the current sheet: a block of values whose top-left cell is (aLigne, aColonne), texts read
  // as typed. Throws ExceptionDetail past the sheet (nothing written).
  virtual void EcrireBloc(int aLigne, int aColonne, const std::vector<std::vector<TValeurTableau>>& aValeurs) = 0;
  // On the current sheet: sets (or, with none, removes) the comment of a cell.
  virtual void EcrireCommentaire(int aLigne, int aColonne, const std::optional<std::string>& aTexte) = 0;
  // On the current sheet: removes the comments of the rectangle.
  virtual void EffacerCommentaires(const TRectangleCellules& aRectangle) = 0;
  // On the current sheet: clears the rectangle's values (and formats when asked), undoes its merges
  // when asked, and removes aNiveauxLigne / aNiveauxColonne outline levels of its rows / columns.
  virtual void EffacerRectangle(const TRectangleCellules& aRectangle, bool aIsFormats, bool aIsFusions,
                                int aNiveauxLigne, int aNiveauxColonne) = 0;
  // On the current sheet: inserts (aNombre > 0) or deletes (aNombre < 0) whole rows (or columns)
  // starting at aIndex.
  virtual void InsererSupprimerLignes(bool aIsLigne, int aIndex, int aNombre) = 0;
  // Workbook names: the sheet and rectangle of a name (false when there is none), the names, the
  // deletion of one (nothing when absent).
  virtual bool LireZone(const std::string& aNomZone, std::unique_ptr<TzrFeuille>& aFeuille,
                        TRectangleCellules& aRectangle) = 0;
  virtual std::vector<std::string> NomsZones() = 0;
  virtual void SupprimerZone(const std::string& aNomZone) = 0;
  // On the current sheet: deletes the chart of that name; nothing when there is none (a program
  // without charts has none).
  virtual void SupprimerGraphe(const std::string& aNomGraphe);
  // The chart of that name (looked up on the current sheet first, then on the other sheets, backups
  // left out) emptied of its series: a gauge the next run draws again keeps its object, place and
  // size. Nothing when there is no such chart (a program without charts has none).
  virtual void ViderGraphe(const std::string& aNomGraphe);

  // On the current sheet: a result table's values whose top-left cell is (aLigne, aColonne):
  // numbers and dates as such, a text as that text (without the one "'" the engine puts before a
  // "'" or a "=" for the spreadsheet program), a text starting with "=" as a formula. By default
  // through EcrireBloc (the block may be changed); a program writes the block at once.
  virtual void EcrireValeurs(int aLigne, int aColonne, std::vector<std::vector<TValeurTableau>>& aValeurs);

  // What finishes a written table, on the current sheet: a link from a cell to the first cell of
  // the sheet a text names (cut to 31 characters, a "'" doubled), the automatic filter over a
  // table, the fitted widths of its columns (or heights of its rows). By default nothing.
  virtual void AjouterLienFeuille(int aLigne, int aColonne, const std::string& aNomFeuille);
  virtual void DefinirFiltreAutomatique(const TRectangleCellules& aRectangle);
  // The current sheet's automatic filter off (an erased listing's).
  virtual void RetirerFiltreAutomatique();
  virtual void AjusterTaille(const TRectangleCellules& aRectangle, bool aIsColonnes);
  // A listing's pivot table: whether the program makes them (DefinirNomTCD, DefinirNomSlicer and
  // CreerTCD are then called for a listing that asks for one). By default not: the listing is
  // written alone and its definition names no pivot table.
  virtual bool IsTCDPossible();
  // A gauge's chart over the working cells of the gauge written at the anchor, drawn from the
  // working copy of the report (which receives the chart's name and the cells it covers). By
  // default nothing: a program without charts shows the table alone.
  virtual void DessinerJaugeReport(TzrReport& aCopie, TzrRange* aCelluleCommentaire);
  // A cell report's cell whose symbol format is undone: back to the program's default look
  // (general and bottom alignment, Calibri 11 without style), without fill when aIsFond, without
  // borders when aIsBordure. By default through AffecterFormatALaRange.
  virtual void RemettreFormatCellule(const TRectangleCellules& aCellule, bool aIsFond, bool aIsBordure);
  // What an erased report leaves beside its cells, where the program has them: the conditional
  // formats over a rectangle of the current sheet, a pivot table of the workbook by name, the
  // slicers the definition names that no field of the next run claims. By default nothing.
  virtual void EffacerAlertes(const TRectangleCellules& aZone);
  virtual void EffacerTCD(const std::string& aNomTCD);
  virtual void EffacerSlicers(const ListeDelimitee& aDefinition, TzrChampBIList* aChampListingList);

  // Drop-down lists of the current sheet (AfficherCombo places the named cell and its value): the
  // items a user picks from in the named cell, the items of a control (none when the program keeps
  // no list), and the removal of a control's list. By default a drop-down is its named cell alone.
  virtual void PoserListeDeroulante(int aLigne, int aColonne, const std::string& aNom,
                                    const std::vector<std::string>& aItems);
  virtual std::optional<std::vector<std::string>> ItemsListeDeroulante(const std::string& aNom);
  virtual void SupprimerListeDeroulante(const std::string& aNom);

  // Sheet copies per zone value: a copy of a sheet (cells, formats, comments, shapes, page style)
  // under a new name right after aApres; the deletion of a sheet; the workbook's record of the
  // sheets made per zone value (kept in the workbook). By default unsupported.
  virtual std::unique_ptr<TzrFeuille> CopierFeuille(TzrFeuille* aModele, const std::string& aNom, TzrFeuille* aApres);
  virtual void SupprimerFeuille(TzrFeuille* aFeuille);
  virtual std::vector<std::string> FeuillesParValeur();
  virtual void DefinirFeuillesParValeur(const std::vector<std::string>& aNoms);

  // Runs a cell-level operation of the current sheet on another sheet, the current sheet kept.
  void SurFeuille(TzrFeuille* aFeuille, const std::function<void()>& aAction);

  // The sheet and rectangles of a range of this workbook.
  std::vector<TRectangleCellules> RectanglesRange(TzrRange* aRange, std::unique_ptr<TzrFeuille>& aFeuille);
  // A range over rectangles of a sheet.
  std::unique_ptr<TzrRange> RangeZones(TzrFeuille* aFeuille, const std::vector<TRectangleCellules>& aZones);

  // The current sheet's range on a rectangle.
  std::unique_ptr<TzrRange> RangeRectangle(const TRectangleCellules& aRectangle);

 private:
  using TProgressionDuplication = std::function<void(const std::string& aLibelle, int aIndexFeuille,
                                                     int aCountFeuille, int aIndexReport, int aCountReport,
                                                     const std::string& aNomFeuille)>;
  void DupliquerValeurs(TzrComponent* aOwner, TzrFeuille* aModele, const std::string& aNomZone, bool aIsAMAJ,
                        bool aIsSuppr, const std::string& aFeuilleLimite, std::string* aLabelTempRestant,
                        const TProgressionDuplication& aProgression);
  void CopierNomsModele(TzrFeuille* aNouvelle, const std::vector<std::pair<std::string, TRectangleCellules>>& aNoms,
                        const std::string& aValeur);
  void RelierReports(TzrComponent* aOwner, TzrFeuille* aNouvelle, const std::string& aNomZone,
                     const std::string& aValeur, int aIndexFeuille, int aCountFeuille, bool aIsAMAJ,
                     const std::function<bool(const std::string&)>& aIsZoneModele, bool& aIsZoneIntrouvableSignalee,
                     const TProgressionDuplication& aProgression);
  // The overwrite check of a rectangle of the current sheet: 1 write, 0 refused, -1 viewer stop.
  int VerifierEcrasement(TzrReport& aReport, const TRectangleCellules& aRectangle);
  // The same over several rectangles (the non-empty ones named in the question); without a report
  // the restricted viewer's stop does not apply (its erase was allowed already).
  int VerifierEcrasement(const TzrReport* aReport, const std::vector<TRectangleCellules>& aRectangles);
  // The areas of the report anchored at a cell of a sheet; empty for a text that is no definition.
  std::vector<TRectangleCellules> ZonesAncre(TzrFeuille* aFeuille, int aLigne, int aColonne,
                                             bool aIsInclureListeDeroulante);
  // The same from a comment text already read.
  std::vector<TRectangleCellules> ZonesAncre(TzrFeuille* aFeuille, const TCommentaireFeuille& aCommentaire,
                                             bool aIsInclureListeDeroulante);
  // The formulas of the fields the spreadsheet computes (written table at aLigne, aColonne).
  void EcrireFormulesTableur(TzrReport& aReport, TzrTableauSimple& aTableau, int aLigne, int aColonne,
                             bool aIsAppliquerDrillColonne, bool aIsAppliquerDrillLigne);
  // The same for a cross-tab that hides first elements or shows symbols without subtotals: each
  // field's formula over its rows (columns) of the table, totals left out where it asks.
  void FormulesHorsTotaux(TzrReport& aReport, TzrTableauSimple& aTableau, int aLigne, int aColonne,
                          const std::vector<TzrChampReport*>& aChamps, int aPeriode, bool aIsAppliquerDrillColonne,
                          bool aIsAppliquerDrillLigne);
  // A gauge's working cells beside its values, its chart, and its definition stored again.
  void FinirJauge(TzrReport& aReport, TzrTableauSimple& aTableau, int aLigne, int aColonne, int aLigneAncre,
                  int aColonneAncre, TzrRange* aCelluleCommentaire, const std::string& aValeurRupture,
                  bool aIsPremierReport);
  // Clears one table area of the current sheet; the chart aNomGrapheASupprimer goes, the chart
  // aNomGrapheAVider loses its series (either empty for none).
  void EffacerTableau(const std::vector<TRectangleCellules>& aZones, const ListeDelimitee& aDefinition,
                      bool aIsVider, const std::string& aNomGrapheASupprimer, const std::string& aNomGrapheAVider,
                      bool aIsEffacerTCD, TzrChampBIList* aChampListingList);
  // The anchors of a sheet in reading order, each report once (its break tables left out).
  std::vector<TCelluleFeuille> AncresFeuille(TzrFeuille* aFeuille, std::vector<std::string>& aVues);
  // The selection's rectangles on the active sheet.
  std::vector<TRectangleCellules> RectanglesSelection(std::unique_ptr<TzrFeuille>& aFeuille);
  void SelectionnerFeuilleDeRange(TzrRange* aRange);
  void EcrireConfigurationZoomFeuille(TzrFeuille* aFeuille, const std::string& aConfig, const std::string& aCommentaire,
                                      bool aIsReduireCommentaire);
};

}  // namespace vantelo
