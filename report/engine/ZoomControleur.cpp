/*
 * Turns the rows behind a report's selected cells into a preview held in FEtat, and converts the
 * column choice to and from a configuration text. Initialiser drives it: it fills the field tree,
 * then one of two previews (data grid for a single report, string grid for a multi-report), then
 * applies the configuration. The previews read the tree's check marks, and the configuration step
 * can change both, so this order matters. FEtat.dbgVisible tells the shared methods which preview
 * is live. Tree nodes and columns are tied together by the field pointer they both carry.
 */
#include "report/engine/ZoomControleur.h"

#include <algorithm>
#include <memory>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/GenerateurEnregistrement.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

// Keeps a destination column's name apart from a query column of the same name, since
// AppliquerConfigurationDbg finds columns by Nom alone.
constexpr std::string_view kSuffixeDestination = "_D";

// Joins message and detail for the message box. Callers catch std::exception, so the dynamic_cast
// is what recovers the detail; any other exception gives its what() alone.
std::string TexteErreur(const std::exception& e) {
  const auto* detail = dynamic_cast<const ExceptionDetail*>(&e);
  std::string texte = detail ? detail->Message() : e.what();
  if (detail && !detail->Detail().empty()) texte += "\r\n" + detail->Detail();
  return texte;
}

// A component shown by a node: the node's Data, kept for fields.
TzrChamp* ChampDuNoeud(const TreeNode& aNoeud) { return dynamic_cast<TzrChamp*>(aNoeud.Data); }

}  // namespace

// ---- Configuration text ---------------------------------------------------------------------

std::vector<TEntreeConfigurationZoom> LireConfigurationZoom(const std::string& aTexte) {
  // Traced on "3_-1_120_VILLE": position 3, visible because -1 is not 0, number 120, name VILLE.
  // Traced on the older "3_-1_CODE_VILLE": CODE is not an integer, so Nombre stays empty and the
  // whole of CODE_VILLE is the name.
  std::vector<TEntreeConfigurationZoom> entrees;
  StringList liste;
  liste.SetCommaText(aTexte);
  for (const std::string& texte : liste.Lignes()) {
    const std::size_t tiret1 = texte.find('_');
    if (tiret1 == std::string::npos) continue;
    const std::size_t tiret2 = texte.find('_', tiret1 + 1);
    if (tiret2 == std::string::npos) continue;
    const std::optional<int> position = TryStrToInt(std::string_view(texte).substr(0, tiret1));
    const std::optional<int> visible = TryStrToInt(std::string_view(texte).substr(tiret1 + 1, tiret2 - tiret1 - 1));
    if (!position || !visible) continue;
    TEntreeConfigurationZoom entree;
    entree.Position = *position;
    entree.Visible = *visible != 0;
    // Only the leading parts are cut at underscores; the name is whatever is left, so it may
    // contain underscores itself.
    const std::string reste = texte.substr(tiret2 + 1);
    // The number is there when the third part is an integer; older texts go straight to the name.
    const std::size_t tiret3 = reste.find('_');
    std::optional<int> nombre;
    if (tiret3 != std::string::npos) nombre = TryStrToInt(std::string_view(reste).substr(0, tiret3));
    if (nombre) {
      entree.Nombre = nombre;
      entree.Nom = reste.substr(tiret3 + 1);
    } else {
      entree.Nom = reste;
    }
    if (entree.Nom.empty()) continue;
    entrees.push_back(std::move(entree));
  }
  return entrees;
}

// Inverse of LireConfigurationZoom. The number and its underscore are written only when present,
// so an entry read from an older text is written back in the older form.
std::string EcrireConfigurationZoom(const std::vector<TEntreeConfigurationZoom>& aEntrees) {
  StringList liste;
  for (const TEntreeConfigurationZoom& entree : aEntrees) {
    std::string texte = std::to_string(entree.Position) + "_" + (entree.Visible ? "-1" : "0") + "_";
    if (entree.Nombre) texte += std::to_string(*entree.Nombre) + "_";
    liste.Add(texte + entree.Nom);
  }
  return liste.CommaText();
}

// ---- The window -----------------------------------------------------------------------------

TfZoom::TfZoom() = default;
TfZoom::~TfZoom() = default;

// The label depends on FLangue, so Initialiser must have stored the language first; aChamp must
// not be null.
std::string TfZoom::LibelleChamp(const TzrChamp* aChamp) const { return aChamp->GetLibelle(FLangue); }

// May be called without a report: the tree is then empty, there is no connection, and the
// data-grid path reports the failed query through the message service.
void TfZoom::Initialiser(TzrProjet* aProjet, TzrReport* aReport, const TzrLangue* aLangue, bool aIsLangueActif,
                         const std::string& aConfiguration, const TRequeteZoom& aRequete, bool aIsAfficherTousChamps,
                         bool aIsOpenOffice) {
  FProjet = aProjet;
  FReport = aReport;
  FConnexion = aReport ? aReport->GetConnexion() : nullptr;
  FLangue = aLangue;
  FIsLangueActif = aIsLangueActif;
  FConfiguration = aConfiguration;
  FRequete = aRequete;
  // Starts from a fresh state so that columns, counters and export choice of an earlier binding do
  // not survive.
  FEtat = TZoomEtat{};
  FEtat.PanneauChampVisible = true;
  FEtat.PanneauOptionVisible = true;
  const bool isModeleCharge = aReport && aReport->zrModele() && aReport->zrModele()->IsChargement();
  FEtat.cbAfficherTousChamps = aIsAfficherTousChamps;
  FEtat.cbAfficherTousChampsEnabled = aReport && !aReport->IsMultiReport() && !isModeleCharge;
  if (aIsOpenOffice) {
    FEtat.cbExport.front() = "OpenOffice.org";
    FEtat.cbExportIndex = 0;
  }
  // The tree comes first because both previews read its check marks to decide which columns show.
  RemplirArbre();
  if (aReport && aReport->IsMultiReport()) {
    // dbgVisible is set before filling: MajColonnes, called while filling, uses it to choose which
    // columns to count.
    FEtat.dbgVisible = false;
    RemplirStringGrid();
  } else {
    FEtat.dbgVisible = true;
    RemplirDbg();
  }
  // Comes last because it moves, hides or resizes columns that must already exist. An empty
  // preview is left as it is.
  AppliquerConfiguration(FConfiguration);
}

void TfZoom::RemplirArbre() {
  TreeUpdate miseAJour(FtvChpDest);
  FtvChpDest.Clear();
  if (!FReport) return;
  if (FReport->IsMultiReport()) {
    // The sub-reports and their listing fields; the checked fields start ticked.
    FReport->RemplirtvChampSource(FtvChpDest);
    for (TreeNode* noeud : FtvChpDest.Nodes()) {
      const auto* champ = dynamic_cast<const TzrChampReport*>(noeud->Data);
      noeud->SetCheck(champ && champ->IsChecked ? CheckState::Checked : CheckState::Unchecked);
    }
    FtvChpDest.FullExpand();
    return;
  }
  TzrChampBIList champs;
  for (TzrChampBI* champ : FRequete.ChampsArbre) champs.Add(champ);
  champs.RemplirTreeView(FtvChpDest, FLangue);
  champs.Clear();
  // Invisible fields have no column to show.
  for (TreeNode* noeud : FtvChpDest.Nodes()) {
    // An earlier Delete in this loop may already have removed this node, so membership is checked
    // before the node is read.
    if (!FtvChpDest.Contains(noeud)) continue;
    const TzrChamp* champ = ChampDuNoeud(*noeud);
    if (champ && !champ->IsGroupe() && !champ->IsVisible()) noeud->Delete();
  }
  FtvChpDest.FullExpand();
  // A node is ticked when its field is, by pointer, one of ChampsUtilises. Groups and nodes
  // without a field start unticked.
  for (TreeNode* noeud : FtvChpDest.Nodes()) {
    const TzrChamp* champ = ChampDuNoeud(*noeud);
    const bool isUtilise = champ && !champ->IsGroupe() &&
                           std::find(FRequete.ChampsUtilises.begin(), FRequete.ChampsUtilises.end(), champ) !=
                               FRequete.ChampsUtilises.end();
    noeud->SetCheck(isUtilise ? CheckState::Checked : CheckState::Unchecked);
  }
}

// Accepts null and returns nullptr, which lets callers pass the empty field of the line-number
// column without a test.
TreeNode* TfZoom::NoeudChamp(const TzrChamp* aChamp) const { return aChamp ? FtvChpDest.FindByData(aChamp) : nullptr; }

// ---- Data grid ------------------------------------------------------------------------------

void TfZoom::OuvrirRequete(std::vector<std::vector<std::string>>& aLignes, std::vector<TColonneZoom>& aColonnes) {
  TzrConnection* pilote = FConnexion ? FConnexion->zrConnectionSource() : nullptr;
  if (!pilote) throw ExceptionDetail(Msg(strrs_ProblemeConnexionBaseDonnees, FReport ? FReport->GetNom() : ""));
  if (!pilote->IsConnected()) pilote->Open();
  std::unique_ptr<TzrQuery> query = pilote->CreerQuery();
  query->SetSQL(FRequete.SQL);
  TDataSet& donnees = query->DataSet();
  try {
    // When the query does not open, both outputs stay empty and RemplirDbg leaves the grid
    // inactive without a message.
    if (!TzrQuery::ClassOpenQuery(donnees, FConnexion->IsOpenDansThread, false, 0)) return;
  } catch (const std::exception& e) {
    const auto* detail = dynamic_cast<const ExceptionDetail*>(&e);
    // The SQL goes into the detail, after any detail the driver gave, so the message box shows
    // which query failed.
    throw ExceptionDetail(detail ? detail->Message() : e.what(), detail && !detail->Detail().empty() ? detail->Detail() + "\r\n" + FRequete.SQL
                                                                        : FRequete.SQL);
  }

  TColonneZoom ligne;
  ligne.Nom = Msg(strrs_LignePatinCouffin);
  ligne.Libelle = Msg(strrs_Ligne);
  ligne.Genre = TGenreColonneZoom::Ligne;
  ligne.Type = ftInteger;
  aColonnes.push_back(ligne);
  // The query's columns, hidden: they feed the model fields shown after them.
  const std::size_t nombreSource = FRequete.ChampsSource.size();
  for (std::size_t i = 0; i < nombreSource; ++i) {
    TzrChamp* champ = FRequete.ChampsSource[i];
    try {
      // The query must return at least one column per source field; with fewer, the first field
      // left without a column is named in the error raised below.
      if (i >= donnees.FieldCount()) throw ExceptionDetail(Msg(strrs_ImpOuvrirRequete));
      TColonneZoom colonne;
      const backends::ColumnInfo& definition = donnees.FieldDef(i);
      colonne.Nom = definition.name;
      colonne.Libelle = LibelleChamp(champ);
      colonne.Genre = TGenreColonneZoom::Source;
      colonne.Type = donnees.FieldType(i);
      colonne.Taille = definition.size;
      colonne.Visible = false;
      colonne.Champ = champ;
      colonne.ColonneRequete = static_cast<int>(i);
      aColonnes.push_back(std::move(colonne));
    } catch (const std::exception& e) {
      throw ExceptionDetail(Msg(strrs_Chp) + " " + champ->GetNom() + "\r\n" + e.what());
    }
  }
  for (TzrChampBI* champ : FRequete.ChampsArbre) {
    if (champ->IsGroupe() || !champ->IsVisible()) continue;
    TColonneZoom colonne;
    colonne.Nom = champ->NomSQL() + std::string(kSuffixeDestination);
    colonne.Libelle = FIsLangueActif ? LibelleChamp(champ) : champ->GetNom();
    colonne.Genre = TGenreColonneZoom::Destination;
    colonne.Type = ftString;
    colonne.Champ = champ;
    // A field computed by the database is a query column itself; a column field reads its source.
    for (std::size_t i = 0; i < nombreSource; ++i) {
      if (FRequete.ChampsSource[i] == champ || FRequete.ChampsSource[i] == champ->zrChampSource()) {
        colonne.ColonneRequete = static_cast<int>(i);
        if (i + 1 < aColonnes.size()) {
          colonne.Type = aColonnes[i + 1].Type;
          colonne.Taille = aColonnes[i + 1].Taille;
        }
        break;
      }
    }
    aColonnes.push_back(std::move(colonne));
  }

  const std::size_t nombreChamps = std::min(nombreSource, donnees.FieldCount());
  while (!donnees.Eof()) {
    // Rows hold values in query order and are not touched when columns move: a display column
    // reaches its value through ColonneRequete.
    std::vector<std::string> valeurs(nombreSource);
    for (std::size_t i = 0; i < nombreChamps; ++i) valeurs[i] = donnees.AsString(i);
    aLignes.push_back(std::move(valeurs));
    donnees.Next();
  }
}

// The line column is answered without looking at Lignes, so its row is not range-checked; for the
// other columns that have a query column, a row out of range throws std::out_of_range.
std::string TDonneesZoomEtat::Valeur(std::size_t aLigne, std::size_t aColonne) const {
  const TColonneZoom& colonne = Colonnes.at(aColonne);
  if (colonne.Genre == TGenreColonneZoom::Ligne) return std::to_string(aLigne + 1);
  // Must precede the cast below, which would turn -1 into a huge index.
  if (colonne.ColonneRequete < 0) return {};
  return Lignes.at(aLigne).at(static_cast<std::size_t>(colonne.ColonneRequete));
}

void TfZoom::RemplirDbg() {
  FEtat.dbg = TDonneesZoomEtat{};
  FEtat.lblLignes = "?";
  const TzrModele* modele = FReport ? FReport->zrModele() : nullptr;
  // A consolidation model that is not loaded cannot be previewed: the user is told and the grid
  // stays empty. MajColonnes still runs on each early exit so the column counter reads 0.
  if (modele && modele->IsModeleConso() && !modele->IsChargement()) {
    MontrerMessage(Msg(strrs_ImpVisuConsoModeleSansChargement), mtInformation, Boutons({mbOK}));
    MajColonnes();
    return;
  }
  // The query fills local vectors, moved into the state only on success, so an error halfway
  // leaves no partial columns or rows in the grid.
  std::vector<std::vector<std::string>> lignes;
  std::vector<TColonneZoom> colonnes;
  try {
    OuvrirRequete(lignes, colonnes);
  } catch (const std::exception& e) {
    MontrerMessageDetail(Msg(strrs_ImpAfficherResultatRequete), mtError, Boutons({mbOK}), TexteErreur(e));
    MajColonnes();
    return;
  }
  FEtat.dbg.Actif = !colonnes.empty();
  FEtat.dbg.Colonnes = std::move(colonnes);
  FEtat.dbg.Lignes = std::move(lignes);
  // Destination fields follow their node until a configuration says otherwise.
  for (TColonneZoom& colonne : FEtat.dbg.Colonnes) {
    if (colonne.Genre != TGenreColonneZoom::Destination) continue;
    const TreeNode* noeud = NoeudChamp(colonne.Champ);
    colonne.Visible = noeud && noeud->Check() == CheckState::Checked;
  }
  MajColonnes();
}

// RemplirDbg leaves "?" in the counter; the data grid's row count appears only once this is
// called.
void TfZoom::CompterLignes() {
  if (FEtat.dbgVisible) {
    FEtat.lblLignes = std::to_string(FEtat.dbg.Lignes.size());
  } else {
    FEtat.lblLignes = std::to_string(std::max(0, FEtat.sgDonnees.RowCount - FEtat.sgDonnees.FixedRows));
  }
}

void TfZoom::MajColonnes() {
  int nombre = 0;
  if (FEtat.dbgVisible) {
    for (const TColonneZoom& colonne : FEtat.dbg.Colonnes) nombre += colonne.Visible ? 1 : 0;
  } else {
    // Starts at 1 to pass over the line-number column; a width of -1 means hidden. Widths 64, -1,
    // 120 therefore count as 1.
    for (std::size_t c = 1; c < FEtat.sgDonnees.ColWidths.size(); ++c) nombre += FEtat.sgDonnees.ColWidths[c] != -1;
  }
  FEtat.lblColonnes = std::to_string(nombre);
}

void TfZoom::CocherChamp(TreeNode* aNoeud, bool aIsCoche) {
  // The node may come from a tree that has since been refilled, so it is ignored unless the tree
  // still contains it.
  if (!aNoeud || !FtvChpDest.Contains(aNoeud)) return;
  aNoeud->SetCheck(aIsCoche ? CheckState::Checked : CheckState::Unchecked);
  const TzrChamp* champ = ChampDuNoeud(*aNoeud);
  if (!champ) return;
  if (FEtat.dbgVisible) {
    for (TColonneZoom& colonne : FEtat.dbg.Colonnes)
      if (colonne.Genre == TGenreColonneZoom::Destination && colonne.Champ == champ) colonne.Visible = aIsCoche;
  } else {
    TGrilleZoomEtat& grille = FEtat.sgDonnees;
    for (std::size_t c = 1; c < grille.Objects.size(); ++c) {
      if (grille.Objects[c] != champ) continue;
      if (!aIsCoche) {
        // -1 overwrites the former width, which is why showing the column again falls back to 64.
        // A column that is already visible keeps its width.
        grille.ColWidths[c] = -1;
      } else if (grille.ColWidths[c] == -1) {
        grille.ColWidths[c] = 64;
      }
    }
  }
  MajColonnes();
}

// ---- String grid ----------------------------------------------------------------------------

namespace {
// The width a text needs, in pixels, at the grid's font: an average character width.
int LargeurTexte(const std::string& aTexte) { return 7 * static_cast<int>(Utf8Length(aTexte)); }
}  // namespace

// Column 0 holds the row number and row 0 the labels, so field c is in column c + 1 and record r
// in row r + 1. Without a report the grid stays a blank 2 by 2.
void TfZoom::RemplirStringGrid() {
  TGrilleZoomEtat& grille = FEtat.sgDonnees;
  grille = TGrilleZoomEtat{};
  grille.Cells.assign(2, std::vector<std::string>(2));
  grille.ColWidths.assign(2, 64);
  grille.Objects.assign(2, nullptr);
  if (!FReport) return;
  std::unique_ptr<TzrEnregistrementList> enregistrements =
      TzrGenerateurEnregistrementList::ClassGenererEnregistrementList(*FReport, false);
  const std::vector<TzrChampReport*>& champs = enregistrements->zrChampSelectList();
  const int nombre = enregistrements->Count();
  // A header alone is not enough: with no record one blank row is kept, so 0 records give 2 rows
  // and 5 records give 6.
  grille.RowCount = nombre == 0 ? 2 : nombre + 1;
  grille.ColCount = static_cast<int>(champs.size()) + 1;
  grille.FixedRows = 1;
  grille.Cells.assign(static_cast<std::size_t>(grille.RowCount),
                      std::vector<std::string>(static_cast<std::size_t>(grille.ColCount)));
  grille.ColWidths.assign(static_cast<std::size_t>(grille.ColCount), 64);
  grille.Objects.assign(static_cast<std::size_t>(grille.ColCount), nullptr);
  // Columns only grow from the starting 64. Eight characters need 7 * 8 + 5 = 61 and change
  // nothing; ten need 75 and widen the column.
  auto elargir = [&](std::size_t aColonne, const std::string& aTexte) {
    grille.ColWidths[aColonne] = std::max(grille.ColWidths[aColonne], LargeurTexte(aTexte) + 5);
  };
  grille.Cells[0][0] = Msg(strrs_Ligne);
  elargir(0, grille.Cells[0][0]);
  for (std::size_t c = 0; c < champs.size(); ++c) {
    grille.Cells[0][c + 1] = champs[c]->GetLibelle();
    grille.Objects[c + 1] = champs[c];
    elargir(c + 1, grille.Cells[0][c + 1]);
  }
  FEtat.ProgressVisible = true;
  for (int r = 0; r < nombre; ++r) {
    const TzrEnregistrement* enregistrement = enregistrements->GetItem(r);
    std::vector<std::string>& ligne = grille.Cells[static_cast<std::size_t>(r) + 1];
    ligne[0] = std::to_string(r + 1);
    elargir(0, ligne[0]);
    // A record with fewer values than there are fields leaves its last cells empty.
    for (std::size_t c = 0; c < champs.size() && static_cast<int>(c) < enregistrement->Taille(); ++c) {
      ligne[c + 1] = enregistrement->GetValeur(static_cast<int>(c));
      elargir(c + 1, ligne[c + 1]);
    }
    // For 3 records this gives 33, 66, 100. The loop body does not run for 0 records, so there is
    // no division by zero.
    FEtat.ProgressPosition = (r + 1) * 100 / nombre;
  }
  // Fields unticked in the tree stay hidden.
  for (std::size_t c = 1; c < grille.Objects.size(); ++c) {
    const TreeNode* noeud = NoeudChamp(grille.Objects[c]);
    if (noeud && noeud->Check() != CheckState::Checked) grille.ColWidths[c] = -1;
  }
  MajColonnes();
  // Uses the number of records, not of rows, so the blank row of an empty grid is not counted.
  FEtat.lblLignes = std::to_string(nombre);
  grille.Row = grille.RowCount - 1;
  FEtat.ProgressVisible = false;
}

// ---- Configuration --------------------------------------------------------------------------

void TfZoom::AppliquerConfiguration(const std::string& aConfiguration) {
  const std::vector<TEntreeConfigurationZoom> entrees = LireConfigurationZoom(aConfiguration);
  if (FEtat.dbgVisible) {
    AppliquerConfigurationDbg(entrees);
  } else {
    AppliquerConfigurationGrille(entrees);
  }
  MajColonnes();
}

void TfZoom::AppliquerConfigurationDbg(const std::vector<TEntreeConfigurationZoom>& aEntrees) {
  std::vector<TColonneZoom>& colonnes = FEtat.dbg.Colonnes;
  if (colonnes.empty()) return;
  try {
    // Clears the marks of an earlier configuration. Showing every column first means the line
    // column stays visible when no entry names it; the last loop settles the others.
    for (TColonneZoom& colonne : colonnes) {
      colonne.Visible = true;
      colonne.Tag = 0;
    }
    // Entries run from last to first. When they list every column in rising position, each move
    // only shifts columns before its target, so those already placed stay put: A, B, C with C 0, A
    // 1, B 2 goes to A, C, B, then C, A, B. If a name occurs twice, the entry nearest the start of
    // the text wins.
    for (std::size_t e = aEntrees.size(); e-- > 0;) {
      const TEntreeConfigurationZoom& entree = aEntrees[e];
      auto trouve = std::find_if(colonnes.begin(), colonnes.end(),
                                 [&](const TColonneZoom& c) { return SameTextAscii(c.Nom, entree.Nom); });
      if (trouve == colonnes.end()) continue;
      TColonneZoom colonne = std::move(*trouve);
      colonnes.erase(trouve);
      // The bound is taken after the erase. With 4 columns and position 9, 3 remain, so the column
      // goes back in at index 3, the end; a negative position means the front.
      const std::size_t position =
          entree.Position < 0 ? 0 : std::min(static_cast<std::size_t>(entree.Position), colonnes.size());
      auto place = colonnes.insert(colonnes.begin() + static_cast<std::ptrdiff_t>(position), std::move(colonne));
      bool isNoeudTrouve = true;
      if (place->Genre == TGenreColonneZoom::Destination) {
        TreeNode* noeud = NoeudChamp(place->Champ);
        isNoeudTrouve = noeud != nullptr;
        if (noeud) noeud->SetCheck(entree.Visible ? CheckState::Checked : CheckState::Unchecked);
      }
      // The third number is the field's mark, never a width: the column keeps its own width.
      place->Tag = 1;
      // A destination field that has no node in the tree stays hidden even if its entry says
      // shown.
      place->Visible = entree.Visible && isNoeudTrouve;
    }
    // Query columns are hidden again whatever the text says. Destination fields without an entry,
    // recognised by Tag 0, follow their check mark.
    for (TColonneZoom& colonne : colonnes) {
      if (colonne.Genre == TGenreColonneZoom::Source) colonne.Visible = false;
      if (colonne.Genre == TGenreColonneZoom::Destination && colonne.Tag == 0) {
        const TreeNode* noeud = NoeudChamp(colonne.Champ);
        colonne.Visible = noeud && noeud->Check() == CheckState::Checked;
      }
    }
  } catch (const std::exception& e) {
    MontrerMessageDetail(Msg(strrs_IncidentSurvenu), mtError, Boutons({mbOK}), TexteErreur(e));
  }
}

// An entry applies to the column of the same rank in the text; Position, Visible and Nom are not
// read. The number alone decides: -1 hides the column and unticks its node, any other value
// becomes the width and ticks it.
void TfZoom::AppliquerConfigurationGrille(const std::vector<TEntreeConfigurationZoom>& aEntrees) {
  TGrilleZoomEtat& grille = FEtat.sgDonnees;
  for (std::size_t e = aEntrees.size(); e-- > 0;) {
    const TEntreeConfigurationZoom& entree = aEntrees[e];
    // An entry without a width says nothing about its column; one past the grid has none.
    if (!entree.Nombre || e >= grille.ColWidths.size()) continue;
    grille.ColWidths[e] = *entree.Nombre;
    if (TreeNode* noeud = NoeudChamp(grille.Objects[e]))
      noeud->SetCheck(*entree.Nombre != -1 ? CheckState::Checked : CheckState::Unchecked);
  }
}

// Reads the live preview, so moves and ticks made since Initialiser are included. In the string
// grid, column 2 named VILLE with width 75 gives "2_-1_75_VILLE", and "2_0_-1_VILLE" once hidden.
std::string TfZoom::GetConfiguration() const {
  std::vector<TEntreeConfigurationZoom> entrees;
  if (FEtat.dbgVisible) {
    for (std::size_t i = 0; i < FEtat.dbg.Colonnes.size(); ++i) {
      const TColonneZoom& colonne = FEtat.dbg.Colonnes[i];
      entrees.push_back({static_cast<int>(i), colonne.Visible, colonne.Tag, colonne.Nom});
    }
    // An empty preview keeps the configuration it was given.
    if (entrees.empty()) return FConfiguration;
  } else {
    const TGrilleZoomEtat& grille = FEtat.sgDonnees;
    for (std::size_t c = 0; c < grille.ColWidths.size(); ++c) {
      const TzrChampReport* champ = c < grille.Objects.size() ? grille.Objects[c] : nullptr;
      // The line-number column has no field and takes its name from the message text; any other
      // column without a field or an SQL name is left out.
      const std::string nom = c == 0 ? Msg(strrs_Ligne) : champ ? champ->NomSQL() : std::string();
      if (nom.empty()) continue;
      entrees.push_back({static_cast<int>(c), grille.ColWidths[c] != -1, grille.ColWidths[c], nom});
    }
  }
  return EcrireConfigurationZoom(entrees);
}

}  // namespace vantelo
