#pragma once
// The drill-through (zoom) window as a UI-neutral controller. It lists the detail rows behind the
// selected cells of a report: a preview of the drill-through query as a data grid (one report) or
// of the merged records as a string grid (multi-report), the tree of the fields the user may show,
// the row and column counters, and the window's configuration text, which the report keeps in its
// definition so that the next zoom shows the same columns.
//
// A windowed host draws the window from the state below and feeds the user's clicks back; shown
// headless (UserInteraction::MontrerControleur) it closes at once, as its "Fermer" button does,
// and hands back the configuration it was given.
//
// Configuration text: a comma text, one entry per preview column, each
//   position "_" visibility ("-1" shown, "0" not) "_" number "_" field name
// where the number is the column width in the string grid (-1 hidden) and the field's mark in the
// data grid; destination (model) fields of the data grid are named by their SQL name and "_D", the
// line-number column of the string grid by the "Ligne" text. Older entries without the number
// (position "_" visibility "_" name) are read too.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DataSet.h"
#include "core/TreeModel.h"
#include "core/UserInteraction.h"

namespace vantelo {

class TzrChamp;
class TzrChampBI;
class TzrChampReport;
class TzrConnexion;
class TzrLangue;
class TzrProjet;
class TzrReport;
class TzrTableauSimple;

// What the data-grid preview shows of a report's drill-through query.
struct TRequeteZoom {
  // The SELECT text.
  std::string SQL;
  // The select list in query order: model columns, or fields computed by the database.
  std::vector<TzrChamp*> ChampsSource;
  // The model fields the tree offers (groups included, in the model's order).
  std::vector<TzrChampBI*> ChampsArbre;
  // The fields the report uses: their nodes start checked.
  std::vector<TzrChamp*> ChampsUtilises;
};

// One entry of a configuration text.
struct TEntreeConfigurationZoom {
  int Position = 0;
  bool Visible = true;
  // The third number, absent in older texts.
  std::optional<int> Nombre;
  std::string Nom;
};
// The entries of a configuration text; entries whose position or visibility is not an integer,
// or that have no name, are left out.
std::vector<TEntreeConfigurationZoom> LireConfigurationZoom(const std::string& aTexte);
// The comma text of the entries.
std::string EcrireConfigurationZoom(const std::vector<TEntreeConfigurationZoom>& aEntrees);

// The kinds of data-grid column.
enum class TGenreColonneZoom { Ligne, Source, Destination };

// One column of the data-grid preview, in display order.
struct TColonneZoom {
  std::string Nom;
  std::string Libelle;
  TGenreColonneZoom Genre = TGenreColonneZoom::Ligne;
  TFieldType Type = ftUnknown;
  std::int64_t Taille = 0;
  bool Visible = true;
  // 1 once a configuration entry placed the column.
  int Tag = 0;
  // Source: the query field; destination: the model field.
  TzrChamp* Champ = nullptr;
  // The query column the values come from: its own for a source column, the one a destination
  // field reads; -1 for the line column and for a destination without one.
  int ColonneRequete = -1;
};

struct TDonneesZoomEtat {
  bool Actif = false;
  std::vector<TColonneZoom> Colonnes;
  // The query's values of each row, in query order; columns show them through ColonneRequete.
  std::vector<std::vector<std::string>> Lignes;
  // The text of a column (display position) in a row (from 0): the row's number from 1 in the line
  // column.
  std::string Valeur(std::size_t aLigne, std::size_t aColonne) const;
};

struct TGrilleZoomEtat {
  int RowCount = 2;
  int ColCount = 2;
  int FixedRows = 1;
  std::vector<std::vector<std::string>> Cells;  // [row][column]
  std::vector<int> ColWidths;
  // The field of each column (none for the line-number column).
  std::vector<TzrChampReport*> Objects;
  int Row = 1;
};

// The state of the window, component by component.
struct TZoomEtat {
  bool PanneauChampVisible = false;
  bool PanneauOptionVisible = false;
  bool cbAfficherTousChamps = false;
  bool cbAfficherTousChampsEnabled = true;
  std::vector<std::string> cbExport{"Excel", "CSV (séparateur : point-virgule) (*.csv)",
                                    "Texte (séparateur : tabulation) (*.txt)"};
  int cbExportIndex = 0;
  bool cbFiltreAuto = false;
  bool cbNouveauClasseur = false;
  std::string lblLignes = "?";
  std::string lblColonnes;
  // Which preview shows: the data grid dbg (one report) or the string grid sgDonnees.
  bool dbgVisible = true;
  bool ProgressVisible = false;
  int ProgressPosition = 0;
  TDonneesZoomEtat dbg;
  TGrilleZoomEtat sgDonnees;
};

class TfZoom : public DialogController {
 public:
  TfZoom();
  ~TfZoom() override;
  TfZoom(const TfZoom&) = delete;
  TfZoom& operator=(const TfZoom&) = delete;

  std::string NomDialogue() const override { return "TfZoom"; }
  // "Fermer": cancel, the window's configuration left as it is.
  TModalResult ReponseHeadless() override { return mrCancel; }

  static constexpr const char* kCaption = "Zoom";
  static constexpr int kLargeurMin = 600;
  static constexpr int kHauteurMin = 450;

  const TZoomEtat& Etat() const { return FEtat; }
  TZoomEtat& Etat() { return FEtat; }
  HtmlTreeView& tvChpDest() { return FtvChpDest; }
  const HtmlTreeView& tvChpDest() const { return FtvChpDest; }

  // Set when the window asks the drill-through for another pass (other tables, all fields);
  // the first pass needs it set.
  bool IsAutreTour = true;

  // ---- Binding ----
  // Keeps the project, the report, its connection and the configuration; fills the field tree and
  // the preview (string grid for a multi-report, else the data grid of aRequete), then applies
  // the configuration. aIsAfficherTousChamps is the Builder preference; aIsOpenOffice shows the
  // office suite's export format first.
  void Initialiser(TzrProjet* aProjet, TzrReport* aReport, const TzrLangue* aLangue, bool aIsLangueActif,
                   const std::string& aConfiguration, const TRequeteZoom& aRequete, bool aIsAfficherTousChamps,
                   bool aIsOpenOffice);

  // ---- Previews ----
  // Runs the query on the report's connection and builds the data grid. Errors go to the message
  // service (the query text as detail) and leave the preview empty.
  void RemplirDbg();
  // The merged records of the multi-report in the string grid.
  void RemplirStringGrid();
  // Applies a configuration text to the shown preview.
  void AppliquerConfiguration(const std::string& aConfiguration);
  // The configuration of the shown preview.
  std::string GetConfiguration() const;
  // "Lignes" clicked: the rows are counted.
  void CompterLignes();

  // What the data-grid preview runs (its SQL text is the window's "Voir la requête").
  const TRequeteZoom& Requete() const { return FRequete; }

  // The tree node of a model field, or nullptr.
  TreeNode* NoeudChamp(const TzrChamp* aChamp) const;
  // The user ticks or unticks a field of the tree: its column follows.
  void CocherChamp(TreeNode* aNoeud, bool aIsCoche);

 private:
  void RemplirArbre();
  void OuvrirRequete(std::vector<std::vector<std::string>>& aLignes, std::vector<TColonneZoom>& aColonnes);
  void AppliquerConfigurationDbg(const std::vector<TEntreeConfigurationZoom>& aEntrees);
  void AppliquerConfigurationGrille(const std::vector<TEntreeConfigurationZoom>& aEntrees);
  void MajColonnes();
  std::string LibelleChamp(const TzrChamp* aChamp) const;

  TZoomEtat FEtat;
  HtmlTreeView FtvChpDest{"tvChpDest"};
  TzrProjet* FProjet = nullptr;
  TzrReport* FReport = nullptr;
  TzrConnexion* FConnexion = nullptr;
  const TzrLangue* FLangue = nullptr;
  bool FIsLangueActif = false;
  std::string FConfiguration;
  TRequeteZoom FRequete;
};

// ---- The drill-through around the window ------------------------------------------------------

class TzrTableList;

// What the data-grid preview of a report shows, over the tables of one sub-query (nullptr: the
// model's): the loaded model's warehouse rows, or the source rows the zoom reaches without
// loading. Empty for a multi-report or a report without model.
TRequeteZoom RequeteZoom(TzrReport& aReport, const TzrTableList* aTableDisponibleList);

// Shows the zoom window over the report, again as long as the window asks for another pass; on a
// model with several sub-queries the user first picks one (cancelling shows nothing). The window's
// configuration after the last pass, or empty when it was never shown.
std::string Zoom_Classique(TzrReport& aReport, const std::string& aConfigZoom);

// A detail report loses the WHERE and HAVING filters a drill-through gave it; other reports keep
// theirs.
void SiDetailViderFiltre(TzrReport& aReport);

class TzrTableur;

// The drill-through of the current selection: with aIsChargerReport the report is first read from
// the active cell's definition (outside a report the message is shown and the zoom fails; on a
// loaded model whose data changed since the report was written the user may refresh the selected
// reports first). Then a master refreshes its detail sheets; any other report (each sub-report of
// a multi-report) gets the selected cells' filters and the zoom window, whose new configuration is
// written back into the report's definitions (a failure there is only journalled). False when the
// zoom failed (message shown); it never ends the caller's process.
bool Zoom(TzrReport& aReport, TzrTableur& aTableur, bool aIsChargerReport);

// Refreshes, on each detail sheet of the master, every detail report on the master's model, with
// the master's filters and those of the selected cells. A detail sheet without reports ends the
// refresh there; a missing one raises ExceptionDetail (strrs_FeuilleDetailNonRetrouvee). A detail
// definition that does not load completely is reported and left as it is.
void ClassZoom_MaitreDetail(TzrTableur& aTableur, TzrReport& aReportMaitre,
                            const std::vector<std::unique_ptr<TzrTableauSimple>>& aTableauSimpleArray,
                            const std::string& aTexteCommentaireMaitre);

// Writes the (detail) report as a listing at "B2" of a new workbook whose sheet is aNomFeuille, or
// of a new sheet of that name, with the listing options of a new report.
void ExporterZoom(TzrReport& aReport, TzrTableur& aTableur, bool aIsNouveauClasseur, const std::string& aNomFeuille);

}  // namespace vantelo
