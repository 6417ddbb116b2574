/*
 * Lays report results out on a spreadsheet and keeps each report's definition as text in the
 * comment of an anchor cell, the first data cell of its table. The sizes stored there let
 * ZonesTableau rebuild the report's rectangles, and finding, selecting and clearing reports all
 * start from them. Effacer clears an old report and returns the corner where Ecrire can start
 * again. Ecrire depends on its order: labels, overwrite check, definition, formats, values, then
 * formulas, which go to the ranges that formatting filled. Writing and clearing act on the current
 * sheet, so callers select it first.
 */
#include "report/engine/TableurReport.h"

#include <algorithm>
#include <set>

#include "core/Codec.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/filter/Filtre.h"
#include "model/objects/CommentText.h"
#include "model/objects/Masque.h"
#include "project/Projet.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/Sparkline.h"
#include "report/engine/CreerResultat.h"
#include "report/engine/EnteteRupture.h"
#include "report/engine/Formater.h"
#include "report/engine/Merger.h"
#include "report/engine/TableauCroise.h"

namespace vantelo {

namespace {

const std::string kCRLF = "\r\n";
// The time stamp's mask and the mention of extra fields below a table.
constexpr char kMasqueHorodate[] = "m/d/yyyy h:mm";
constexpr char kMentionChampSupplementaire[] = "\u25CA";

// RemplirFiltreComboList fills a list handed to it; this returns that list so that callers can
// loop over it directly. The four flags pass through unchanged, but the list takes second place in
// the call. The pointers are borrowed from the report: callers here change filters through them
// and free none.
std::vector<TzrFiltreReport*> FiltresCombo(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteActif,
                                           bool aIsJusteNouvelle, bool aIsJusteExistante) {
  std::vector<TzrFiltreReport*> liste;
  aReport.RemplirFiltreComboList(aIsFiltreWhere, liste, aIsJusteActif, aIsJusteNouvelle, aIsJusteExistante);
  return liste;
}

// The same adaptation for prompt filters. RecupererValeurInvite uses the last two flags to get the
// filters that reuse a prompt (false, true) apart from those that define one (true, false).
std::vector<TzrFiltreReport*> FiltresInvite(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteActif,
                                            bool aIsJusteNouvelle, bool aIsJusteExistante) {
  std::vector<TzrFiltreReport*> liste;
  aReport.RemplirFiltreInviteList(aIsFiltreWhere, liste, aIsJusteActif, aIsJusteNouvelle, aIsJusteExistante);
  return liste;
}

// A plain or compressed definition ("c" before the marker).
bool IsDefinition(std::string_view aTexte) {
  return IsCommentaireReport(aTexte) || (!aTexte.empty() && aTexte.front() == 'c' && IsCommentaireReport(aTexte.substr(1)));
}

// An absent key and an unreadable value both give the default, so the caller cannot tell them
// apart. Where that difference matters, as for a drop-down's IsNouvelle, a strict reading is used
// instead.
bool LireBooleen(const ListeDelimitee& aDefinition, std::string_view aCle, bool aDefaut) {
  if (!aDefinition.Has(aCle)) return aDefaut;
  return ParseBoolean(aDefinition.Valeur(aCle)).value_or(aDefaut);
}

// Tolerant like LireBooleen: a damaged count falls back to the default instead of stopping a
// clearing. ZonesTableau reads its sizes with a strict helper of its own, because a wrong
// rectangle would clear cells outside the report.
int LireEntier(const ListeDelimitee& aDefinition, std::string_view aCle, int aDefaut) {
  if (!aDefinition.Has(aCle)) return aDefaut;
  return TryStrToInt(aDefinition.Valeur(aCle)).value_or(aDefaut);
}

// Whether a definition's report has alerts: a ticked field of its field list with a first alert.
bool HasAlertes(const ListeDelimitee& aDefinition) {
  // The key of the field list depends on the type: anything other than a listing or a cell report,
  // gauges included, is looked up under ChampIndicateurList. A field without IsChecked counts as
  // ticked, and the search stops at the first match.
  const std::string type = aDefinition.Valeur("EtatType");
  const char* cle = type == "etListing"   ? "ChampListingList"
                    : type == "etCellule" ? "ChampCelluleList"
                                          : "ChampIndicateurList";
  for (const std::string& ligne : SeparerDelimite(aDefinition.Valeur(cle), '\n', '*')) {
    const CommentText champ(ligne);
    if (champ.Booleen("IsChecked", true) && !champ.Texte("A1Operateur").empty()) return true;
  }
  return false;
}

// The sheet name and cell address of a range's "Sheet.A1" form (sheet names may hold ".").
std::pair<std::string, std::string> SeparerAdresse(const std::string& aAdresseAvecFeuille) {
  // The last point is the separator: "Sales.2024.B3" gives "Sales.2024" and "B3". A text without a
  // point comes back whole as the address, with an empty sheet name.
  const auto point = aAdresseAvecFeuille.rfind('.');
  if (point == std::string::npos) return {std::string(), aAdresseAvecFeuille};
  return {aAdresseAvecFeuille.substr(0, point), aAdresseAvecFeuille.substr(point + 1)};
}

// The rectangles of an address text ("A1", "B2:D5", areas joined by ",").
std::vector<TRectangleCellules> LireRectangles(const std::string& aAdresse) {
  std::vector<TRectangleCellules> zones;
  std::size_t debut = 0;
  // The bound is inclusive because a text ending in a comma leaves debut equal to the size, with
  // one empty piece still to read. Pieces that LireAdresseRectangle cannot read are dropped
  // without an error, so the result may hold fewer areas than the text names.
  while (debut <= aAdresse.size()) {
    const auto virgule = aAdresse.find(',', debut);
    const auto morceau =
        std::string_view(aAdresse).substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut);
    if (auto zone = LireAdresseRectangle(morceau)) zones.push_back(*zone);
    if (virgule == std::string::npos) break;
    debut = virgule + 1;
  }
  return zones;
}

// Compares the pairs and stops at the first overlap. When either list is empty there is no pair
// and the answer is false.
bool Intersecte(const std::vector<TRectangleCellules>& aZones1, const std::vector<TRectangleCellules>& aZones2) {
  for (const auto& a : aZones1) {
    for (const auto& b : aZones2) {
      if (a.Chevauche(b)) return true;
    }
  }
  return false;
}

// The parts of a rectangle that none of the zones covers.
std::vector<TRectangleCellules> SoustraireRectangles(const TRectangleCellules& aRectangle,
                                                     const std::vector<TRectangleCellules>& aZones) {
  // Starts with the whole rectangle and cuts the remaining pieces by one zone after the other.
  // Rows 1-4, columns 1-4 cut by rows 2-3, columns 2-3 leave rows 1 and 4 at full width, then
  // columns 1 and 4 on rows 2-3. A piece that a zone covers entirely yields nothing and
  // disappears.
  std::vector<TRectangleCellules> restes{aRectangle};
  for (const auto& z : aZones) {
    std::vector<TRectangleCellules> suivants;
    for (const auto& r : restes) {
      if (!r.Chevauche(z)) {
        suivants.push_back(r);
        continue;
      }
      // haut and bas limit the left and right pieces to the rows shared with the zone. The strips
      // above and below already take the full width, so without this limit the corners would
      // belong to two pieces.
      const int haut = std::max(r.LigneHaut, z.LigneHaut);
      const int bas = std::min(r.LigneBas, z.LigneBas);
      if (r.LigneHaut < z.LigneHaut) suivants.push_back({r.LigneHaut, r.ColonneGauche, z.LigneHaut - 1, r.ColonneDroite});
      if (r.LigneBas > z.LigneBas) suivants.push_back({z.LigneBas + 1, r.ColonneGauche, r.LigneBas, r.ColonneDroite});
      if (r.ColonneGauche < z.ColonneGauche) suivants.push_back({haut, r.ColonneGauche, bas, z.ColonneGauche - 1});
      if (r.ColonneDroite > z.ColonneDroite) suivants.push_back({haut, z.ColonneDroite + 1, bas, r.ColonneDroite});
    }
    restes = std::move(suivants);
  }
  return restes;
}

// Label texts as typed texts: a value starting with "=" or "'" (or reading as a number) stays the
// text it is.
std::vector<std::vector<TValeurTableau>> EnValeurs(const std::vector<std::vector<std::string>>& aTextes) {
  std::vector<std::vector<TValeurTableau>> valeurs;
  valeurs.reserve(aTextes.size());
  for (const auto& ligne : aTextes) {
    auto& sortie = valeurs.emplace_back();
    // An empty text gets no apostrophe and stays an empty value. Others are prefixed: "=A1"
    // becomes "'=A1" and "007" becomes "'007".
    for (const auto& texte : ligne) sortie.emplace_back(texte.empty() ? texte : "'" + texte);
  }
  return valeurs;
}

// The value the cell-by-cell fall-back writes for a cell of a given type.
TValeurTableau ValeurTypee(const TzrCellule& aCellule) {
  // Texts are parsed with the machine's regional settings, so "1,5" is a number where the comma is
  // the decimal sign. When parsing fails, or the type is not one of the cases below, nombre stays
  // empty and the cell's text is returned unchanged.
  const FormatSettings& regional = *FormatMachine();
  std::optional<double> nombre;
  switch (aCellule.ChampType) {
    case ftzrNumerique: {
      // A numeric cell placed on a total or subtotal of rows or columns leaves the switch without
      // a number and is written as text, even if its content would parse.
      const auto e = aCellule.Emplacement;
      if (e == rnpLigneSsTotal || e == rnpLigneTotal || e == rnpColonneSsTotal || e == rnpColonneTotal) break;
      nombre = TryStrToFloat(aCellule.Valeur, regional);
      break;
    }
    case ftzrDateTime: nombre = TryStrToDateTime(aCellule.Valeur, regional); break;
    case ftzrDate: nombre = TryStrToDate(aCellule.Valeur, regional); break;
    case ftzrTime:
      // A time keeps only the fraction of the day: 1.75 minus its whole part 1 gives 0.75, which
      // is 18:00.
      if ((nombre = TryStrToDateTime(aCellule.Valeur, regional))) *nombre -= static_cast<double>(static_cast<long long>(*nombre));
      break;
    default: break;
  }
  if (nombre) return *nombre;
  return aCellule.Valeur;
}

// A failure of a guarded step raised with the step's message and the cause as detail.
[[noreturn]] void Envelopper(TMessageKey aCle, const std::exception& aErreur) {
  // The message shown first is the one for the step; the technical cause is kept apart in the
  // detail, so neither replaces the other.
  throw ExceptionDetail(Msg(aCle), aErreur.what());
}

// A failure of a wrapped step: an ExceptionDetail keeps its detail, anything else becomes a plain
// exception, both with the prefix and the caught message.
[[noreturn]] void Prefixer(const std::string& aPrefixe, const std::exception& aErreur) {
  // Handlers catch std::exception, so the derived class has to be recognised at run time.
  // Rebuilding it carries Detail() over as a separate part instead of melting it into one message.
  if (const auto* detail = dynamic_cast<const ExceptionDetail*>(&aErreur)) {
    throw ExceptionDetail(aPrefixe + kCRLF + detail->Message(), detail->Detail());
  }
  throw Exception(aPrefixe + kCRLF + aErreur.what());
}

// The drop-down pairs (control name = field) and the number of new drop-downs of a definition and
// of its sub-reports.
void LireComboFiltreList(const ListeDelimitee& aDefinition, StringList& aListeCombo, int& aNombre) {
  // Adds to both outputs without resetting them: the caller starts the count at 0 and the
  // recursion accumulates over sub-reports. Effacer uses the pairs to find the old controls and
  // the count to size the block above the table.
  for (const std::string& ligne : SeparerDelimite(aDefinition.Valeur("FiltreList"), '\n', '*')) {
    const CommentText filtre(ligne);
    // The count is tested before the first item is read, since an empty entry has no item 0. A
    // filter without IsActif is taken as active.
    if (filtre.Liste().Count() == 0 || filtre.Liste()[0] != "TzrFiltreReport") continue;
    if (!filtre.Booleen("IsActif", true) || filtre.Texte("ChoixType") != "cListe") continue;
    // A drop-down filter always says whether it is new; an unreadable value is an error.
    if (!filtre.BooleenStrict("IsNouvelle").value_or(false)) continue;
    const std::string champ = filtre.Texte("zrChamp");
    // The pairs are keyed by control name. A "between" filter therefore adds two pairs for the
    // same field but raises the count once: aNombre is a number of places in the block, not of
    // controls.
    aListeCombo.SetValue(filtre.Texte("Liste1"), champ);
    const std::string operateur = filtre.Texte("Operateur");
    if (operateur == "opComprisEntre" || operateur == "opNonComprisEntre") {
      aListeCombo.SetValue(filtre.Texte("Liste2"), champ);
    }
    ++aNombre;
  }
  // Sub-reports are numbered from 0 without gaps. The walk stops at the first missing key, so
  // SousReport3 is not read when SousReport2 is absent. The recursion also reaches sub-reports
  // nested in sub-reports.
  for (int i = 0;; ++i) {
    const std::string cle = "SousReport" + std::to_string(i);
    if (!aDefinition.Has(cle)) break;
    ListeDelimitee sousReport = InitialiserListeCommentaire();
    sousReport.SetTexte(DecoderSousReport(aDefinition.Valeur(cle), "\n"));
    LireComboFiltreList(sousReport, aListeCombo, aNombre);
  }
}

// Address order: by row, then by column.
bool AvantDansLOrdre(const TCelluleFeuille& a, const TCelluleFeuille& b) {
  return a.Ligne != b.Ligne ? a.Ligne < b.Ligne : a.Colonne < b.Colonne;
}

// StringList does the joining, so an item that itself holds a comma can still be read back as one
// item.
std::string CommaText(const std::vector<std::string>& aItems) {
  StringList liste;
  for (const auto& item : aItems) liste.Add(item);
  return liste.CommaText();
}

}  // namespace

// Tries four forms in turn: whole, whole compressed, reduced, reduced compressed. aTexte(true) is
// called only after the first two have failed. The first two pass silently; from the reduced form
// on, the user is told. The result is nullopt when nothing fits, and Ecrire and FinirJauge then
// write no comment.
std::optional<std::string> DefinitionStockable(TzrReport& aReport, const std::function<std::string(bool)>& aTexte) {
  // The limit is exclusive: a text whose length equals kLongueurMaxCommentaire does not fit.
  // Utf8Length is used because size() would count bytes, and an accented letter takes more than
  // one.
  const auto tient = [](const std::string& aDefinition) { return Utf8Length(aDefinition) < kLongueurMaxCommentaire; };
  std::string texte = aTexte(false);
  if (tient(texte)) return texte;
  // The compressed form keeps the whole definition, fixed members included: it comes before the
  // reduced one, and a reduced text that still does not fit goes compressed too, so that the
  // report can be refreshed again whenever any form fits.
  if (!IsTexteCompresse(texte)) {
    // IsTexteCompresse guards both attempts, so a text that aTexte already returns compressed is
    // not compressed a second time.
    std::string compresse = CompresserCommentaireReport(texte);
    if (tient(compresse)) return compresse;
  }
  texte = aTexte(true);
  if (!tient(texte) && !IsTexteCompresse(texte)) texte = CompresserCommentaireReport(texte);
  const bool isStocke = tient(texte);
  // The wording follows the outcome: stored in reduced form, or too large to store. The advice is
  // appended only while the report's IsReduireCommentaire is off.
  std::string message = Msg(isStocke ? strrs_TailleCommentaireReduite : strrs_TailleCommentaireTropGrande);
  if (!aReport.IsReduireCommentaire) message += "\r\n" + Msg(strrs_TailleCommentaireConseil);
  TzrReport::ClassMessageErreur(message, "", true);
  if (!isStocke) return std::nullopt;
  return texte;
}

namespace {

// Working copies of a report end through Liberer and not through delete. Held in a unique_ptr with
// this deleter, they are released on exceptions too.
struct LibererReport {
  void operator()(TzrReport* aReport) const {
    if (aReport) aReport->Liberer();
  }
};
using ReportTravail = std::unique_ptr<TzrReport, LibererReport>;

}  // namespace

// Decompresses before parsing, so callers can pass a comment as it is stored as well as a text
// they have already decompressed; both occur here.
ListeDelimitee LireListeDefinition(const std::string& aTexte) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.SetTexte(DecompresserCommentaireReport(aTexte));
  return liste;
}

// Finds where a report lies from its stored sizes. Going back from the anchor by HauteurColonne
// and LargeurLigne gives the table's corner: anchor row 10, column 3 with 2 and 1 gives row 8,
// column 2. The order of the result matters: the table is front(), then the label block if there
// is one, then the drop-down block. Effacer takes back() as the top of the report.
std::vector<TRectangleCellules> ZonesTableau(const ListeDelimitee& aDefinition, int aLigneAncre, int aColonneAncre,
                                             bool aIsInclureListeDeroulante, const std::string& aAdresseAncre) {
  // An absent size counts as none; a malformed one is an error.
  auto entier = [&](std::string_view aCle) {
    const std::string valeur = aDefinition.Valeur(aCle);
    return valeur.empty() ? 0 : StrToInt(valeur);
  };
  // Neither size goes below 1, so a definition without sizes still gives a rectangle of one cell
  // and not an empty one.
  const int hauteur = std::max(1, entier("Hauteur"));
  const int largeur = std::max(1, entier("Largeur"));
  const int largeurLigne = entier("LargeurLigne");
  const int hauteurColonne = entier("HauteurColonne");
  const bool hasRupture = LireHasRupture(aDefinition);
  // With breaks, the drop-downs stand above the first break table, so the other tables must not
  // claim that area. Without breaks the table is its own first.
  const bool isPremier = hasRupture ? LireBooleen(aDefinition, "IsPremierReport", false) : true;
  const bool hasListe = LireBooleen(aDefinition, "HasListe", false);
  // CountFiltreRupture wins when it is stored; NombreRupture stands in for it otherwise. The
  // number gives the label block its width or its height, according to the layout.
  const int nombre = aDefinition.Has("CountFiltreRupture") ? entier("CountFiltreRupture") : entier("NombreRupture");
  const auto disposition = TrouverEnumParIdentifiant<TDispositionFiltreRupture>(
                               aDefinition.Valeur("DispositionFiltreRupture"))
                               .value_or(dfrLibelleSurValeur);

  // Offsets are relative to the anchor, negative ones going up or left. Ends are inclusive, so row
  // 8 with a height of 5 ends on row 12. A rectangle that leaves the sheet throws instead of being
  // clipped, because a clipped one would no longer match what was written.
  auto rectangle = [&](int aDecalageLigne, int aDecalageColonne, int aHauteur, int aLargeur) {
    const int ligne = aLigneAncre + aDecalageLigne;
    const int colonne = aColonneAncre + aDecalageColonne;
    if (!IsRectangleDansFeuille(ligne, colonne, aHauteur, aLargeur)) {
      throw ExceptionDetail(aAdresseAncre + kCRLF + Msg(strrs_ErrReportHorsLimite),
                            Msg(strrs_RangeHorsFeuille, aHauteur, aLargeur, ligne, colonne));
    }
    return TRectangleCellules{ligne, colonne, ligne + aHauteur - 1, colonne + aLargeur - 1};
  };
  std::vector<TRectangleCellules> zones{rectangle(-hauteurColonne, -largeurLigne, hauteur, largeur)};
  if (nombre >= 1) {
    switch (disposition) {
      // Must mirror the layout in Ecrire: a row of labels, a row of values and a blank row. For a
      // table at row 8 the block takes rows 5 and 6, and row 7 stays empty.
      case dfrLibelleSurValeur: zones.push_back(rectangle(-hauteurColonne - 3, -largeurLigne, 2, nombre)); break;
      case dfrLibelleGaucheValeur2Cellules:
        // One row per label plus a blank row: three labels above a table at row 8 fill rows 4 to
        // 6. The one-cell layout below differs only in its width.
        zones.push_back(rectangle(-hauteurColonne - nombre - 1, -largeurLigne, nombre, 2));
        break;
      case dfrLibelleGaucheValeur1Cellule:
        zones.push_back(rectangle(-hauteurColonne - nombre - 1, -largeurLigne, nombre, 1));
        break;
    }
  }
  if (aIsInclureListeDeroulante && hasListe && isPremier) {
    // haut is the uppermost zone so far, the labels when there are some. rectangle() adds the
    // anchor's row again, hence the subtraction. The new rectangle is complete before push_back
    // can move the vector's storage, so the reference is not read after it may have become
    // invalid.
    const TRectangleCellules& haut = zones.back();
    zones.push_back(rectangle(haut.LigneHaut - 3 - aLigneAncre, -largeurLigne, 2, largeur));
  }
  return zones;
}

// ---- Helpers ----------------------------------------------------------------------------------

std::unique_ptr<TzrRange> ReportSpreadsheet::RangeRectangle(const TRectangleCellules& aRectangle) {
  // The caller owns the range. The final true begins a new selection; FormulesHorsTotaux passes
  // false there to add a block to a range already begun.
  auto range = CreerRange();
  range->SelectionnerRange(this, aRectangle.LigneHaut, aRectangle.ColonneGauche, aRectangle.Hauteur(),
                           aRectangle.Largeur(), true);
  return range;
}

// Calls such as EcrireBloc and EffacerRectangle take rows and columns but no sheet, so the right
// sheet has to be current before they run. When the name is not found, the current sheet stays as
// it is.
void ReportSpreadsheet::SelectionnerFeuilleDeRange(TzrRange* aRange) {
  auto [nomFeuille, adresse] = SeparerAdresse(aRange->AdresseString(true));
  std::unique_ptr<TzrFeuille> feuille = GetFeuille(nomFeuille);
  if (feuille) SelectionnerFeuille(feuille.get());
}

int ReportSpreadsheet::VerifierEcrasement(TzrReport& aReport, const TRectangleCellules& aRectangle) {
  return VerifierEcrasement(&aReport, std::vector<TRectangleCellules>{aRectangle});
}

// Returns 1 to go on, 0 when the user answers no, and -1 when a restricted viewer may not
// overwrite. Rectangles that are already empty are not counted, so free space raises no question.
// One question covers all filled rectangles, with their addresses joined by commas.
int ReportSpreadsheet::VerifierEcrasement(const TzrReport* aReport, const std::vector<TRectangleCellules>& aRectangles) {
  // In these two modes no dialog is shown and the area counts as free, whether its cells are
  // filled or not.
  if (TzrProjet::ClassGetIsRunWin() || TzrProjet::ClassGetIsTacheFond()) return 1;
  std::vector<std::string> pleins;
  for (const auto& rectangle : aRectangles) {
    if (!IsRectangleVide(rectangle)) pleins.push_back(AdresseRectangle(rectangle));
  }
  if (pleins.empty()) return 1;
  // Tested before the question, so that a restricted viewer is not asked for a consent that could
  // not count. Effacer passes no report when it deletes rows or columns, which skips this test and
  // leaves the plain question.
  if (aReport && IsViewerRestreint() && !aReport->IsCreatedByViewer) {
    MontrerMessage(Msg(strrs_ViewerPlusEcraserReportBuilder, NomBuilder(GetTypeTableur())), mtInformation,
                   Boutons({mbOK}));
    return -1;
  }
  std::string adresse;
  for (const auto& item : pleins) adresse += (adresse.empty() ? "" : ",") + item;
  const TModalResult reponse = MontrerMessage(Msg(strrs_AllezEcraserDonneVVContinuez, NomFeuilleActive(), adresse),
                                              mtConfirmation, Boutons({mbYes, mbNo}));
  return reponse == mrNo ? 0 : 1;
}

// For callers that hold only a position: it reads the comment itself. Callers walking
// CommentairesFeuille already have the text and use the other overload, which spares a second
// reading.
std::vector<TRectangleCellules> ReportSpreadsheet::ZonesAncre(TzrFeuille* aFeuille, int aLigne, int aColonne,
                                                              bool aIsInclureListeDeroulante) {
  return ZonesAncre(aFeuille, TCommentaireFeuille{aLigne, aColonne, CommentaireCellule(aFeuille, aLigne, aColonne)},
                    aIsInclureListeDeroulante);
}

std::vector<TRectangleCellules> ReportSpreadsheet::ZonesAncre(TzrFeuille* aFeuille,
                                                              const TCommentaireFeuille& aCommentaire,
                                                              bool aIsInclureListeDeroulante) {
  // Ordinary notes can be passed in: they give an empty list and no error. A definition whose area
  // leaves the sheet throws, and the message begins with the "Sheet.A1" address built here.
  if (!IsDefinition(aCommentaire.Texte)) return {};
  return ZonesTableau(LireListeDefinition(aCommentaire.Texte), aCommentaire.Ligne, aCommentaire.Colonne,
                      aIsInclureListeDeroulante,
                      NomDeFeuille(aFeuille) + "." + AdresseCellule(aCommentaire.Ligne, aCommentaire.Colonne));
}

// Collects positions and texts in one pass, so callers can select sheets or load reports during
// their walk without going back to the comments.
std::vector<TCommentaireFeuille> ReportSpreadsheet::CommentairesFeuille(TzrFeuille* aFeuille) {
  std::vector<TCommentaireFeuille> commentaires;
  for (const TCelluleFeuille& cellule : CellulesCommentaire(aFeuille)) {
    commentaires.push_back({cellule.Ligne, cellule.Colonne, CommentaireCellule(aFeuille, cellule.Ligne, cellule.Colonne)});
  }
  return commentaires;
}

// Gives one list per row and one text per column, counted from 0 at the zone's corner. Ecrire
// relies on this when it pairs texts with cells by index.
std::vector<std::vector<std::string>> ReportSpreadsheet::TextesRectangle(TzrFeuille* aFeuille,
                                                                         const TRectangleCellules& aZone) {
  std::vector<std::vector<std::string>> textes;
  for (int r = aZone.LigneHaut; r <= aZone.LigneBas; ++r) {
    auto& ligne = textes.emplace_back();
    for (int c = aZone.ColonneGauche; c <= aZone.ColonneDroite; ++c) ligne.push_back(TexteCellule(aFeuille, r, c, false));
  }
  return textes;
}

// Names are compared without regard to case. With "ventes" and "VENTES_2" taken, "Ventes" becomes
// "Ventes_3": the counter starts at 1 and is raised before use, so the first suffix is _2. The
// name is not reserved; it counts as taken once a zone bears it.
std::string ReportSpreadsheet::InterneGetNomZoneUnique(const std::string& aNomDefaut) {
  const std::vector<std::string> noms = NomsZones();
  std::string nom = aNomDefaut;
  const auto pris = [&](const std::string& aNom) {
    return std::any_of(noms.begin(), noms.end(), [&](const std::string& n) { return SameTextAscii(n, aNom); });
  };
  for (int compteur = 1; pris(nom);) {
    nom = aNomDefaut + "_" + std::to_string(++compteur);
  }
  return nom;
}

// ---- Writing a result table -------------------------------------------------------------------

bool ReportSpreadsheet::Ecrire(TzrReport* aReport, TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche,
                               TzrRange* aCelluleCommentaire, bool aIsPremierReport, bool aIsAppliquerDrillColonne,
                               bool aIsAppliquerDrillLigne) {
  // A false result tells the caller that the user declined to overwrite; failures leave as
  // exceptions. ligne starts at the top of the labels and moves down to the table's first row, and
  // the later steps count from it.
  TzrReport& report = *aReport;
  int ligne = aLigneHaut;
  const int colonne = aColonneGauche;
  const bool isFormater = report.Formatage == fAffecter || report.Formatage == fAffecterUneFois;

  // 1. Break, filter and alert labels above the table.
  const int nombre = report.CountAfficherFiltreRuptureAlerte(true);
  if (nombre > 0) {
    int verdict = 1;
    try {
      TTableauValeurEntete libelles;
      std::unique_ptr<TzrTableauSimple> celluleWeb;
      CreerVariantFiltreRuptureAlerte(report, libelles, celluleWeb, aTableau);
      std::optional<TRectangleCellules> libelle, valeur, bloc;
      int nouvelleLigne = ligne;
      switch (report.DispositionFiltreRupture) {
        case dfrLibelleSurValeur:
          // Labels stand side by side with their values beneath. Three labels from row 5, column 2
          // fill columns 2 to 4 of row 5, the values row 6, and the table starts at row 8.
          // ZonesTableau goes back the same three rows, so the two places have to change together.
          libelle = TRectangleCellules{ligne, colonne, ligne, colonne + nombre - 1};
          valeur = TRectangleCellules{ligne + 1, colonne, ligne + 1, colonne + nombre - 1};
          bloc = TRectangleCellules{ligne, colonne, ligne + 1, colonne + nombre - 1};
          nouvelleLigne = ligne + 3;
          break;
        case dfrLibelleGaucheValeur2Cellules:
          // One row per item, label in the first column and value in the next. Three items from
          // row 4 put the table at row 8, with row 7 blank.
          libelle = TRectangleCellules{ligne, colonne, ligne + nombre - 1, colonne};
          valeur = TRectangleCellules{ligne, colonne + 1, ligne + nombre - 1, colonne + 1};
          bloc = TRectangleCellules{ligne, colonne, ligne + nombre - 1, colonne + 1};
          nouvelleLigne = ligne + nombre + 1;
          break;
        case dfrLibelleGaucheValeur1Cellule:
          // No label range exists in this layout: libelle stays empty, so the label format below
          // is skipped and the value format covers the single column.
          valeur = TRectangleCellules{ligne, colonne, ligne + nombre - 1, colonne};
          bloc = valeur;
          nouvelleLigne = ligne + nombre + 1;
          break;
      }
      if (bloc) {
        // Tested before a range is made from the block, so labels that would pass the edge of the
        // sheet are refused as a whole and not written in part.
        if (!IsRectangleDansFeuille(bloc->LigneHaut, bloc->ColonneGauche, bloc->Hauteur(), bloc->Largeur())) {
          throw ExceptionDetail(Msg(strrs_ErrReportHorsLimite));
        }
        if (libelle && isFormater) {
          RangeRectangle(*libelle)->AffecterFormatALaRange(this, report.GetFormatReport(rnpLibelleFiltreRupture), true,
                                                           false, true);
        }
        std::unique_ptr<TzrRange> rangeValeur = RangeRectangle(*valeur);
        if (isFormater) {
          rangeValeur->AffecterFormatALaRange(this, report.GetFormatReport(rnpValeurFiltreRupture), true, false, true);
        }
        verdict = VerifierEcrasement(report, *bloc);
        if (verdict == 1) {
          // The table's row moves down only once the labels are written. EnValeurs keeps label
          // texts as texts, so a filter value such as "=A1" does not turn into a formula.
          EcrireBloc(bloc->LigneHaut, bloc->ColonneGauche, EnValeurs(libelles));
          FormaterAlerte(this, report, rangeValeur.get(), report.DispositionFiltreRupture);
          ligne = nouvelleLigne;
        }
      }
    } catch (const std::exception& e) {
      Envelopper(strrs_ErrEcritureRuptureFiltreXL, e);
    }
    if (verdict == 0) return false;
    if (verdict < 0) return true;
  }

  // 2. The table's place. A table past the sheet still gets its definition (size 1 × 1) before the
  // error leaves.
  const int hauteur = aTableau.GetHauteur(true);
  const int largeur = aTableau.GetLargeur(true);
  const int hauteurColonne = aTableau.GetHauteurColonne(true);
  const int largeurLigne = aTableau.GetLargeurLigne(true);
  // Both errors are held back so that the definition reaches the sheet first and the report can be
  // found and run again. At most one of them is set, because pivot names are made only when the
  // table has a place.
  std::optional<ExceptionDetail> erreurPlace;
  std::exception_ptr erreurNoms;
  std::unique_ptr<TzrRange> rangeTCD;
  std::optional<TRectangleCellules> table;
  // An empty result leaves table unset without being an error. Its definition is still stored and
  // the formats still run; the function then returns before the values.
  if (hauteur > 0 && largeur > 0) {
    if (IsRectangleDansFeuille(ligne, colonne, hauteur, largeur)) {
      table = TRectangleCellules{ligne, colonne, ligne + hauteur - 1, colonne + largeur - 1};
    } else {
      erreurPlace.emplace(Msg(strrs_ErrReportHorsLimite), Msg(strrs_RangeHorsFeuille, hauteur, largeur, ligne, colonne));
    }
  }

  if (table) {
    // 3. Foreign data under the table.
    const int verdict = VerifierEcrasement(report, *table);
    if (verdict == 0) return false;
    if (verdict < 0) return true;
    // 4. Old comments of the area.
    EffacerCommentaires(*table);
    // 5. Listing zone names.
    if (report.EtatType() == etListing) {
      try {
        TzrChampReportList& listing = report.zrChampListingList();
        bool hasZone = false;
        for (std::size_t i = 0; i < listing.Count(); ++i) {
          auto* champ = dynamic_cast<TzrChampReport*>(listing.GetItem(i));
          hasZone = hasZone || (champ && champ->HasZoneListing);
        }
        if (hasZone) {
          // Cleared even when the fields with a zone are all unticked, so no name from an earlier
          // run stays in the definition. EffacerTableau later reads this list to know which names
          // to delete.
          report.NomZoneListingList.Clear();
          for (std::size_t i = 0; i < listing.Count(); ++i) {
            auto* champ = dynamic_cast<TzrChampReport*>(listing.GetItem(i));
            if (champ && champ->IsChecked && champ->HasZoneListing) {
              report.NomZoneListingList.Add(InterneGetNomZoneUnique(champ->NomZoneListing));
            }
          }
        }
      } catch (const std::exception& e) {
        // A failure over the zone names is shown, but the table is still written.
        MontrerInformation(e.what(), false);
      }
    }
    // The base name is cut to 30 characters before it is made unique. A suffix such as _2 comes
    // after the cut, so the final name can be longer.
    report.NomZoneListing = InterneGetNomZoneUnique(NomSQLValide(report.NomZoneListing, 30));
    // 5.3. The pivot table's name (and its slicers') go into the definition below.
    if (report.EtatType() == etListing && report.HasTCD && IsTCDPossible()) {
      try {
        rangeTCD = RangeRectangle(*table);
        // A pivot name the report already has is kept, so a refreshed report goes on with the same
        // one.
        if (report.NomTCD.empty()) {
          report.NomTCD = DefinirNomTCD(rangeTCD.get(), report.IsTCDACote, report.NomZoneListing, report.NomTCD);
        }
        if (IsExcel2010OuSuperieur()) DefinirNomSlicer(&report.zrChampListingList(), report.NomSlicerList);
      } catch (const std::exception&) {
        // The definition is stored first; the failure leaves after it.
        erreurNoms = std::current_exception();
      }
    }
  }

  // 6. The definition in the anchor cell's comment.
  const bool isJauge = report.EtatType() == etJauge;
  std::string valeurRupture;
  // The anchor lies past the column headings and the row headings. A table without a place uses
  // its start cell as anchor, with a size of 1 by 1 and no offsets, so the stored definition
  // claims no cell beyond that one.
  const int ligneAncre = erreurPlace ? ligne : ligne + hauteurColonne;
  const int colonneAncre = erreurPlace ? colonne : colonne + largeurLigne;
  try {
    // The table gives break values in sorted order, while the definition lists them in the order
    // of the fields' own list. Fields City and Year sorted as Year, City with table values 2024
    // and Lyon produce "Lyon,2024". Unticked fields, and those sorted beyond the table's break
    // count, add nothing.
    valeurRupture = [&] {
      if (aTableau.GetCountRupture() <= 0) return std::string();
      std::vector<std::string> valeurs;
      TzrChampReportList& ruptures = report.zrChampRuptureList();
      TzrChampReportList& triees = report.zrChampRuptureTrieeList();
      for (std::size_t i = 0; i < ruptures.Count(); ++i) {
        auto* champ = dynamic_cast<TzrChampReport*>(ruptures.GetItem(i));
        if (!champ || !champ->IsChecked) continue;
        for (std::size_t j = 0; j < triees.Count(); ++j) {
          if (triees.GetItem(j) == champ && static_cast<int>(j) < aTableau.GetCountRupture()) {
            valeurs.push_back(aTableau.GetValeurRupture(static_cast<int>(j)));
          }
        }
      }
      return CommaText(valeurs);
    }();
    auto ecrireTexte = [&](bool aIsReduire) {
      if (erreurPlace) return report.Commentaire(1, 1, 0, 0, valeurRupture, aIsReduire, aIsPremierReport, false);
      // The stored size covers more than the table: two helper columns that FinirJauge fills
      // beside a gauge, and the rows of the time stamp and the mention. Clearing goes by this
      // size, so anything left out here would remain on the sheet once the report is gone.
      return report.Commentaire(largeur + (isJauge ? 2 : 0), hauteur + report.GetAjoutHauteurHorodateEtMention(),
                                largeurLigne, hauteurColonne, valeurRupture, aIsReduire, aIsPremierReport, false);
    };
    const std::optional<std::string> texte = DefinitionStockable(report, ecrireTexte);
    // A sub-report gets no comment of its own, and neither does a definition that fits in no form.
    // aCelluleCommentaire is moved to the anchor only when a comment was written.
    if (texte && !report.IsSousReport()) {
      EcrireCommentaire(ligneAncre, colonneAncre, *texte);
      if (aCelluleCommentaire) aCelluleCommentaire->SelectionnerRange(this, ligneAncre, colonneAncre, 1, 1, true);
    }
  } catch (const std::exception& e) {
    Envelopper(strrs_ErrEcritureCommXL, e);
  }
  if (erreurPlace) throw *erreurPlace;
  if (erreurNoms) std::rethrow_exception(erreurNoms);

  // 7. Formats, by the report's type.
  auto formater = [&](bool aIsAvecJauge) {
    // Runs a second time after links have been added, since a link can change the look of its
    // cell. The gauge is formatted only on the first run. Failures gain a common prefix and keep
    // their own detail.
    try {
      switch (report.EtatType()) {
        case etTableau:
          FormaterTableauCroise(this, aTableau, ligne, colonne, aIsAppliquerDrillColonne, aIsAppliquerDrillLigne);
          break;
        case etListing: FormaterListing(this, aTableau, ligne, colonne); break;
        case etCellule: FormaterCellule(this, aTableau, ligne, colonne); break;
        case etJauge:
          if (aIsAvecJauge) FormaterJauge(this, aTableau, ligne, colonne);
          break;
        default: break;
      }
    } catch (const std::exception& e) {
      Prefixer(Msg(strrs_ErrFormatReport), e);
    }
  };
  // Formatting comes before the values because it also fills the working ranges of the field
  // formats. EcrireFormulesTableur and the drill-up step find their cells through those ranges, so
  // they cannot run ahead of it.
  formater(true);

  // 8. Values: in one block (or one per column), else cell by cell with the type's conversion.
  if (!table) return true;
  try {
    // Writing column by column needs all three: a listing, the report's option and a table that is
    // held by column. Otherwise the values go out in one block.
    const bool isParColonne = report.EtatType() == etListing && report.IsEcrireTableauParColonne &&
                              aTableau.IsTableauParColonne();
    if (isParColonne) {
      for (int c = 0; c < largeur; ++c) {
        TzrReport::ClassDeclencherExecuter(&report, Msg(strrs_EcritureDansXL) + " - " + Msg(strrs_Colonne) + " : " +
                                                        std::to_string(c + 1) + " / " + std::to_string(largeur));
        const std::vector<TValeurTableau> colonneValeurs = aTableau.GetColonneVariant(c);
        std::vector<std::vector<TValeurTableau>> bloc;
        bloc.reserve(colonneValeurs.size());
        for (const auto& v : colonneValeurs) bloc.push_back({v});
        EcrireValeurs(ligne, colonne + c, bloc);
        // Each column is freed as soon as it is written, which keeps memory low on long listings.
        // The fall-back below takes its content from GetCellule and not from the freed column.
        aTableau.LibererColonne(c);
      }
      TzrReport::ClassDeclencherExecuter(&report, Msg(strrs_EcritureColonneTerminee));
      aTableau.LibererTableauVariant();
    } else {
      // Thrown inside the try, so a table without its value array ends in the handler below and is
      // written cell by cell instead of failing outright.
      if (!aTableau.HasTableauVariant()) throw ExceptionDetail(Msg(strrs_ErrEcritureValeurXL));
      // For OpenOffice the array is read with the column first and the row second. The block built
      // from it has rows first in both cases, so EcrireValeurs receives a single layout.
      const bool isInverse = GetTypeTableur() == tOpenOffice;
      std::vector<std::vector<TValeurTableau>> bloc(static_cast<std::size_t>(hauteur),
                                                    std::vector<TValeurTableau>(static_cast<std::size_t>(largeur)));
      for (int r = 0; r < hauteur; ++r) {
        for (int c = 0; c < largeur; ++c) {
          bloc[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
              isInverse ? aTableau.TableauVariant(c, r) : aTableau.TableauVariant(r, c);
        }
      }
      EcrireValeurs(ligne, colonne, bloc);
    }
  } catch (const std::exception& e) {
    // The first error is only shown, then the whole table is written again from its first row,
    // over whatever had already arrived. Places without a cell are skipped. A second failure is
    // the one that leaves the function.
    MontrerInformation(e.what(), false);
    try {
      for (int r = 0; r < hauteur; ++r) {
        for (int c = 0; c < largeur; ++c) {
          if (const TzrCellule* cellule = aTableau.GetCellule(r, c)) {
            EcrireBloc(ligne + r, colonne + c, {{ValeurTypee(*cellule)}});
          }
        }
      }
    } catch (const std::exception& e2) {
      Envelopper(strrs_ErrEcritureValeurXL, e2);
    }
  }

  // 9-11. Fields the spreadsheet computes get their formulas.
  EcrireFormulesTableur(report, aTableau, ligne, colonne, aIsAppliquerDrillColonne, aIsAppliquerDrillLigne);

  // 12. A listing's cells link to the sheets they name, then the formats again.
  if (report.IsLienACreer) {
    if (report.EtatType() == etListing) {
      std::unique_ptr<TzrFeuille> feuille = GetFeuilleEC();
      // The texts are read back from the sheet after values and formulas, so a link is made from
      // what the cell really holds. They are taken in one go, before the first link changes
      // anything.
      const std::vector<std::vector<std::string>> textes = TextesRectangle(feuille.get(), *table);
      // When headings are shown, row 0 holds them and gets no link.
      const int premiere = report.IsAfficheLibelleListing ? 1 : 0;
      for (int c = 0; c < largeur; ++c) {
        for (int r = premiere; r < hauteur; ++r) {
          try {
            AjouterLienFeuille(ligne + r, colonne + c,
                               textes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
          } catch (const std::exception&) {
            // A cell the link does not take keeps its value.
          }
        }
      }
    }
    formater(false);
  }
  // 13. Automatic filter.
  if (report.GetIsFiltreAutomatique()) {
    try {
      // table can be dereferenced from here on: the function has already returned when it was
      // unset.
      DefinirFiltreAutomatique(*table);
    } catch (const std::exception& e) {
      Envelopper(strrs_ErrFiltreAuto, e);
    }
  }
  // 14. Column widths and row heights.
  try {
    // Sizes follow the content, so this waits until values, formulas and the repeated formats are
    // in place.
    if (report.IsAutoFit) AjusterTaille(*table, true);
    if (report.IsAutoFitLigne) AjusterTaille(*table, false);
  } catch (const std::exception& e) {
    Envelopper(strrs_ErrRedimColonneXL, e);
  }
  // 15-16. The time stamp and the mention of extra fields just below the table's first column.
  int ligneSous = ligne + hauteur;
  // Writes one cell under what is already there. ligneSous moves down only after a successful
  // write, so the mention stands under the time stamp, or directly under the table when there is
  // no time stamp. The height stored in the definition already counts these rows.
  auto ecrireSous = [&](const TValeurTableau& aValeur, const std::string& aTexte, const std::string& aMasqueNatif) -> int {
    const TRectangleCellules cellule{ligneSous, colonne, ligneSous, colonne};
    int verdict = 1;
    try {
      if (!IsRectangleDansFeuille(ligneSous, colonne, 1, 1)) throw ExceptionDetail(Msg(strrs_ErrReportHorsLimite));
      verdict = VerifierEcrasement(report, cellule);
      if (verdict != 1) return verdict;
      TValeurTableau valeur = aValeur;
      try {
        const std::unique_ptr<TzrMasque> masque = MasqueGlobal(
            aMasqueNatif, [&] { return TzrMasque::ClassCreerMasque(aMasqueNatif, aMasqueNatif); });
        RangeRectangle(cellule)->AffecterMasque(this, *masque);
      } catch (const std::exception&) {
        // Without its mask the cell shows the text itself.
        valeur = "'" + aTexte;
      }
      EcrireBloc(ligneSous, colonne, {{valeur}});
      if (report.IsAutoFit) AjusterTaille(cellule, true);
      if (report.IsAutoFitLigne) AjusterTaille(cellule, false);
    } catch (const std::exception& e) {
      Envelopper(strrs_ErrEcritureHorodatageXL, e);
    }
    ++ligneSous;
    return verdict;
  };
  if (report.IsHorodate()) {
    const std::string horodate = report.Horodater();
    // Parsed with the fixed settings, so that the cell receives a date number for the mask to
    // display. A text that does not parse is written behind an apostrophe as it stands.
    const std::optional<double> date = TryStrToDateTime(horodate, FormatFixe());
    const int verdict = ecrireSous(date ? TValeurTableau(*date) : TValeurTableau("'" + horodate), horodate,
                                   kMasqueHorodate);
    if (verdict != 1) return verdict > 0;
  }
  if (report.IsAfficherMentionChampSupplementaire()) {
    const int verdict = ecrireSous(TValeurTableau(std::string(kMentionChampSupplementaire)),
                                   kMentionChampSupplementaire, "General");
    if (verdict != 1) return verdict > 0;
  }
  // 17. The table's drill-up groups close on their first level.
  if (report.EtatType() == etTableau) {
    // This range was filled while the values were formatted. The result of GetIndexLigne is not
    // used: the call serves as a test, because it throws when the range holds no cell.
    if (TzrRange* valeurs = RangeDeTravail(report.GetFormatReport(rnpIndicValeur))) {
      bool hasCellules = true;
      try {
        valeurs->GetIndexLigne();
      } catch (const ExceptionDetail&) {
        hasCellules = false;  // nothing was formatted as a value: no level to close
      }
      if (hasCellules) {
        if (report.CountDrillUpLigne() > 0) valeurs->FermerDrill(true, report.CountDrillUpLigne());
        if (report.CountDrillUpColonne() > 0) valeurs->FermerDrill(false, report.CountDrillUpColonne());
      }
    }
  }
  // 18. The listing's pivot table.
  if (rangeTCD) {
    // Waits until the values are written, since they are the pivot table's source. rangeTCD is set
    // only in step 5.3, so the names used here are the ones already stored in the definition.
    CreerTCD(rangeTCD.get(), report.IsTCDACote, report.NomZoneListing, report.NomTCD, &report.zrChampListingList());
  }
  // 19. The gauge.
  if (isJauge) {
    // The gauge comes after the other steps because it reads the indicator and threshold values
    // back from the cells.
    FinirJauge(report, aTableau, ligne, colonne, ligneAncre, colonneAncre, aCelluleCommentaire, valeurRupture,
               aIsPremierReport);
  }
  return true;
}

// Gives formulas to the fields whose calculation type is cTableur. Row and column fields get
// ranges worked out here from the table's sizes; value fields reuse the ranges that formatting
// filled. Tables that need their totals kept out are handed to FormulesHorsTotaux instead.
void ReportSpreadsheet::EcrireFormulesTableur(TzrReport& aReport, TzrTableauSimple& aTableau, int aLigne,
                                              int aColonne, bool aIsAppliquerDrillColonne,
                                              bool aIsAppliquerDrillLigne) {
  const auto type = aReport.EtatType();
  const bool isBrute = aReport.IsMultiReport();
  const int hauteur = aTableau.GetHauteur(false);
  const int largeur = aTableau.GetLargeur(false);
  const int hauteurColonne = aTableau.GetHauteurColonne(false);
  const int largeurLigne = aTableau.GetLargeurLigne(false);
  auto formule = [&](TzrChampReport& aChamp, TzrRange& aRange, int aDecalage) {
    // The field's formula is made as its query text; the formula itself is the text it keeps.
    aChamp.FormuleSQL(false, false, aDecalage, {}, 0);
    aRange.AffecterFormule(aChamp.ValeurTexteDirecte(), isBrute);
  };
  // A range of the field's format pointed at a block (a range of its own when no class is set).
  std::vector<std::unique_ptr<TzrRange>> propres;
  // Returns a reference, so a range created here has to outlive the call. propres owns it until
  // the function ends; when that vector grows it moves the pointers, not the ranges they point to.
  auto rangeDe = [&](TzrChampReport& aChamp) -> TzrRange& {
    if (TzrRange* range = RangeDeTravail(aChamp.zrFormatCellule())) return *range;
    return *propres.emplace_back(CreerRange());
  };

  // 9. Row and column fields.
  if (type == etTableau) {
    const std::unique_ptr<TzrMasque> general =
        MasqueGlobal("General", [] { return TzrMasque::ClassCreerMasque("General", "General"); });
    for (const bool isLigne : {true, false}) {
      TzrChampReportList& liste = isLigne ? aReport.zrChampLigneList() : aReport.zrChampColonneList();
      const TzrFormatCellule& reference = aReport.GetFormatReport(isLigne ? rnpLigneValeur : rnpColonneValeur);
      // i counts ticked and visible fields only, which is also the field's place in the table: the
      // second such row field stands in the second column, the second such column field on the
      // second row.
      for (int i = 0; i < liste.CountCheckedVisible(); ++i) {
        TzrChampReport& champ = *liste.GetCheckedVisible(i);
        if (champ.CalculType() != cTableur) continue;
        TzrRange& range = rangeDe(champ);
        if (isLigne) {
          // A table with headings and no data would give a height of zero or less, so the field is
          // skipped.
          if (hauteur - hauteurColonne < 1) continue;
          range.SelectionnerRange(this, aLigne + hauteurColonne, aColonne + i, hauteur - hauteurColonne, 1, true);
        } else {
          if (largeur - largeurLigne < 1) continue;
          range.SelectionnerRange(this, aLigne + i, aColonne + largeurLigne, 1, largeur - largeurLigne, true);
        }
        // A field's own format counts only when it is active; otherwise the report's format for
        // that place applies. The mask tested below has to come from the one in force.
        const TzrFormatCellule& format = champ.zrFormatCellule().IsActif ? champ.zrFormatCellule() : reference;
        // A text mask would show the formula instead of its result.
        if (format.zrMasque() && format.zrMasque()->MasqueLocal() == "@" && general) {
          range.AffecterMasque(this, *general);
        }
        formule(champ, range, 1);
      }
    }
  }

  // 10. Value fields, over the cells the formatting chose for them.
  std::vector<TzrChampReport*> champs;
  auto ajouter = [&](TzrChampReportList& aListe) {
    for (int i = 0; i < aListe.CountChecked(); ++i) champs.push_back(aListe.GetChecked(i));
  };
  int nombreIndicateurs = 0;
  switch (type) {
    case etTableau: ajouter(aReport.zrChampIndicateurList()); break;
    case etListing: ajouter(aReport.zrChampListingList()); break;
    case etCellule: ajouter(aReport.zrChampCelluleList()); break;
    case etJauge:
      ajouter(aReport.zrChampIndicateurList());
      // Thresholds are appended to the same list as the indicators of a gauge. This count marks
      // where they begin and is needed below to turn a list index into a row.
      nombreIndicateurs = static_cast<int>(champs.size());
      ajouter(aReport.zrChampSeuilCouleurList());
      break;
    default: break;
  }
  // Leaves before the totals are searched when no field has a formula to write.
  if (std::none_of(champs.begin(), champs.end(), [](TzrChampReport* c) { return c->CalculType() == cTableur; })) return;
  int p = 1;
  if (aReport.GetIsPositionIndicateurAmontActif()) {
    const int visibles = static_cast<int>(
        std::count_if(champs.begin(), champs.end(), [](TzrChampReport* c) { return c->GetIsVisible(); }));
    // Without a visible field there is no block to repeat: one period.
    if (visibles > 0) {
      // The period is the number of lines one field takes up when each field has its lines
      // together: 12 data columns and 3 visible fields give 4. Hidden lines are added back because
      // FormulesHorsTotaux counts them too. A quotient of 0 is raised to 1, since the period is a
      // divisor there.
      p = aReport.AlignementIndicateurTableau == alColonne
              ? (largeur - largeurLigne + static_cast<int>(aTableau.IndexCacherColonneList().Count())) / visibles
              : (hauteur - hauteurColonne + static_cast<int>(aTableau.IndexCacherLigneList().Count())) / visibles;
      p = std::max(1, p);
    }
  }
  // In these cases the ranges left by formatting are not used as they stand. FormulesHorsTotaux
  // selects the cells anew for each field, and the simple loop below is not reached.
  if ((HasCacherElement1(aReport) || aReport.HasSymboleSansSousTotal()) && type == etTableau) {
    FormulesHorsTotaux(aReport, aTableau, aLigne, aColonne, champs, p, aIsAppliquerDrillColonne, aIsAppliquerDrillLigne);
    return;
  }
  for (std::size_t i = 0; i < champs.size(); ++i) {
    TzrChampReport& champ = *champs[i];
    if (champ.CalculType() != cTableur) continue;
    if (type == etJauge) {
      // An indicator gets its formula even when it is not visible, because it still has a row in
      // the table. An invisible threshold has none.
      if (champ.Fonction != fIndicateur && !champ.GetIsVisible()) continue;
      int position = static_cast<int>(i);
      if (static_cast<int>(i) >= nombreIndicateurs) {
        // Rows skip the invisible thresholds. With 2 indicators, entry 4 is the third threshold;
        // if one invisible threshold comes before it, its row offset drops from 4 to 3.
        position -= aReport.zrChampSeuilCouleurList().CountCheckedInvisibleAvant(static_cast<int>(i) - nombreIndicateurs);
      }
      TzrRange& range = rangeDe(champ);
      range.SelectionnerRange(this, aLigne + position, aColonne, 1, 1, true);
      formule(champ, range, p);
      continue;
    }
    if (!champ.GetIsVisible()) continue;
    // Unlike the row and column fields above, no new range is made here: without a working range
    // nothing records which cells the field occupies.
    TzrRange* range = RangeDeTravail(champ.zrFormatCellule());
    if (!range) continue;
    try {
      range->GetIndexLigne();
    } catch (const ExceptionDetail&) {
      continue;  // the formatting chose no cell for the field
    }
    formule(champ, *range, p);
  }
}

void ReportSpreadsheet::FormulesHorsTotaux(TzrReport& aReport, TzrTableauSimple& aTableau, int aLigne, int aColonne,
                                           const std::vector<TzrChampReport*>& aChamps, int aPeriode,
                                           bool aIsAppliquerDrillColonne, bool aIsAppliquerDrillLigne) {
  // Works in three stages: it collects the indexes of total and subtotal lines, cuts the table
  // into runs of data between them, then points each field's range at its own cells and writes the
  // formula. It relies on the working ranges of the field formats.
  const int hauteur = aTableau.GetHauteur(false);
  const int largeur = aTableau.GetLargeur(false);
  const int hauteurColonne = aTableau.GetHauteurColonne(false);
  const int largeurLigne = aTableau.GetLargeurLigne(false);
  // 1-4. Total and subtotal rows and columns, found without merging anything.
  TzrIndexList totalLigne, ssTotalLigne, totalColonne, ssTotalColonne;
  MergerLigne(aReport, this, totalLigne, ssTotalLigne, aTableau, 0, hauteurColonne, aTableau.GetHauteur(true), aLigne,
              aColonne, false, aIsAppliquerDrillColonne);
  // For ptTete or ptPied the first or last total is taken out of the list, so that line counts as
  // data in the runs below. Other positions change nothing and succeed. An empty list gives false,
  // for which the callers show a message and go on.
  auto retirerSparkline = [](TzrIndexList& aTotaux, TPositionTotalType aPosition) {
    if (aPosition != ptTete && aPosition != ptPied) return true;
    if (aTotaux.Count() == 0) return false;
    auto& items = aTotaux.Items();
    items.erase(aPosition == ptTete ? items.begin() : items.end() - 1);
    return true;
  };
  // The removal changes the list, so it stands behind the test for ticked visible row fields and
  // does not run without them.
  if (aReport.zrChampLigneList().HasCheckedVisible() &&
      !retirerSparkline(totalLigne, aReport.SparklinePositionColonne)) {
    MontrerInformation("Interne : la liste des totaux des lignes est vide alors qu'elle ne devrait pas l'être", false);
  }
  MergerColonne(aReport, this, totalColonne, ssTotalColonne, aTableau, 0, largeurLigne, aTableau.GetLargeur(true),
                aLigne, aColonne, GetIsDecalageLibelleColonne(aReport) ? 1 : 0, false, aIsAppliquerDrillLigne);
  if (aReport.zrChampColonneList().HasCheckedVisible() &&
      !retirerSparkline(totalColonne, aReport.SparklinePositionLigne)) {
    MontrerInformation("Interne : la liste des totaux des colonnes est vide alors qu'elle ne devrait pas l'être",
                       false);
  }
  // 5. The runs between totals, rows and columns.
  auto isTotal = [](const TzrIndexList& aTotaux, const TzrIndexList& aSsTotaux, int aIndex) {
    return aTotaux.Has(aIndex) || aSsTotaux.Has(aIndex);
  };
  auto blocs = [&](const TzrIndexList& aTotaux, const TzrIndexList& aSsTotaux, int aPremier, int aDernier) {
    std::vector<int> debuts, fins;
    auto isDonnee = [&](int i) { return i >= aPremier && i <= aDernier && !isTotal(aTotaux, aSsTotaux, i); };
    if (isDonnee(aPremier)) debuts.push_back(aPremier);
    if (isDonnee(aDernier)) fins.push_back(aDernier);
    for (const TzrIndexList* liste : {&aTotaux, &aSsTotaux}) {
      for (const TzrIndex& t : liste->Items()) {
        // An index reached from both lists is entered once. A duplicate would shift the starts
        // against the ends and pair the wrong ones.
        if (isDonnee(t.Index - 1) && std::find(fins.begin(), fins.end(), t.Index - 1) == fins.end()) {
          fins.push_back(t.Index - 1);
        }
        if (isDonnee(t.Index + 1) && std::find(debuts.begin(), debuts.end(), t.Index + 1) == debuts.end()) {
          debuts.push_back(t.Index + 1);
        }
      }
    }
    // Every run has one start and one end, so after sorting the entries with the same index bound
    // the same run.
    std::sort(debuts.begin(), debuts.end());
    std::sort(fins.begin(), fins.end());
    return std::pair{debuts, fins};
  };
  // Plain variables, not structured bindings: the lambdas below capture them.
  const auto blocsLigne = blocs(totalLigne, ssTotalLigne, hauteurColonne, hauteur - 1);
  const auto blocsColonne = blocs(totalColonne, ssTotalColonne, largeurLigne, largeur - 1);
  const auto& debutsLigne = blocsLigne.first;
  const auto& finsLigne = blocsLigne.second;
  const auto& debutsColonne = blocsColonne.first;
  const auto& finsColonne = blocsColonne.second;

  // A block of the table (relative to it) without its total rows or columns, as one range.
  std::function<void(TzrRange&, int, int, bool, bool, bool, int, int)> selectionner =
      [&](TzrRange& aRange, int aRow, int aCol, bool aIsSansColonnes, bool aIsSansLignes, bool aIsPremiere,
          int aLargeur, int aHauteur) {
        // The recursion ends here: with nothing left to exclude, the block is selected. Positions
        // relative to the table become sheet cells at this point.
        if (!aIsSansColonnes && !aIsSansLignes) {
          aRange.SelectionnerRange(this, aLigne + aRow, aColonne + aCol, aHauteur, aLargeur, aIsPremiere);
        } else if (aHauteur == 1 && aIsSansLignes) {
          // A single row is either a total, and then nothing is selected, or it is kept. The next
          // call has the row test switched off, so only its columns may still be split.
          if (!isTotal(totalLigne, ssTotalLigne, aRow)) {
            selectionner(aRange, aRow, aCol, aIsSansColonnes, false, aIsPremiere, aLargeur, aHauteur);
          }
        } else if (aLargeur == 1 && aIsSansColonnes) {
          if (!isTotal(totalColonne, ssTotalColonne, aCol)) {
            selectionner(aRange, aRow, aCol, false, aIsSansLignes, aIsPremiere, aLargeur, aHauteur);
          }
        } else if (aIsSansLignes) {
          // Rows are split before columns. Each run of rows calls again with the row flag off and
          // the column flag unchanged, so a block with both flags set ends up as a grid of smaller
          // blocks.
          bool premiere = aIsPremiere;
          for (std::size_t i = 0; i < debutsLigne.size() && i < finsLigne.size(); ++i) {
            if (aRow <= debutsLigne[i] && finsLigne[i] <= aRow + aHauteur) {
              selectionner(aRange, debutsLigne[i], aCol, aIsSansColonnes, false, premiere, aLargeur,
                           finsLigne[i] - debutsLigne[i] + 1);
              premiere = false;
            }
          }
        } else {
          // A row over columns 2 to 8 with a total at 5 gives two selections, columns 2-4 and 6-8.
          // The first carries the caller's flag; the second passes false and is added to the same
          // range.
          bool premiere = aIsPremiere;
          for (std::size_t i = 0; i < debutsColonne.size() && i < finsColonne.size(); ++i) {
            if (aCol <= debutsColonne[i] && finsColonne[i] <= aCol + aLargeur) {
              selectionner(aRange, aRow, debutsColonne[i], false, aIsSansLignes, premiere,
                           finsColonne[i] - debutsColonne[i] + 1, aHauteur);
              premiere = false;
            }
          }
        }
      };

  std::vector<TzrChampReport*> visibles;
  for (TzrChampReport* champ : aChamps) {
    if (champ->GetIsVisible()) visibles.push_back(champ);
  }
  // The number of visible fields is a divisor below, so an empty list has to leave here.
  if (visibles.empty()) return;
  const int n = static_cast<int>(visibles.size());
  const bool isBrute = aReport.IsMultiReport();
  auto rangeDe = [](TzrChampReport& aChamp) { return RangeDeTravail(aChamp.zrFormatCellule()); };
  auto formule = [&](TzrChampReport& aChamp, TzrRange& aRange, const TCompterCachedEntre& aCompteur, int aIndex) {
    aChamp.FormuleSQL(false, false, aPeriode, aCompteur, aIndex);
    aRange.AffecterFormule(aChamp.ValeurTexteDirecte(), isBrute);
  };
  const bool isLigne = aReport.AlignementIndicateurTableau != alColonne;
  const TzrIndexList& caches = isLigne ? aTableau.IndexCacherLigneList() : aTableau.IndexCacherColonneList();
  const TCompterCachedEntre compteur = [&caches](int a, int b) { return caches.CompterCachedEntre(a, b); };
  const int debut = isLigne ? hauteurColonne : largeurLigne;
  // i runs over positions that include the hidden lines, so the end is raised by their number. h
  // counts the hidden lines met so far, and i - h is the place in the table as written.
  const int fin = (isLigne ? hauteur : largeur) + caches.Count();
  // Resets the flags whenever the function is left, by exception as well. They belong to the
  // report's fields and would otherwise carry over into later work on them.
  struct Demasquer {
    const std::vector<TzrChampReport*>& Champs;
    ~Demasquer() {
      for (TzrChampReport* c : Champs) c->IsMasqued = false;
    }
  } demasquer{aChamps};
  int h = 0;
  for (int i = debut; i < fin; ++i) {
    const bool isAmont = aReport.GetIsPositionIndicateurAmontActif();
    const int k = isAmont ? (i - debut) / aPeriode : (i - debut) % n;
    // The period is rounded down, so a few lines can be left at the end. They would index past the
    // visible fields.
    if (k >= n) break;
    TzrChampReport& champ = *visibles[static_cast<std::size_t>(k)];
    const bool isCache = caches.Has(i);
    if (isCache) ++h;
    if (!isAmont) champ.IsMasqued = isCache;
    // A hidden line has no cell to fill. It is counted in h before this skip, so the positions
    // after it stay right.
    if (isAmont && isCache) continue;
    // A symbol field stays off the totals unless its alerts are meant to include them. One answer
    // serves for rows and for columns.
    const bool isSans = champ.IsSymbole && !champ.IsAlerteInclureTotal;
    TzrRange* range = rangeDe(champ);
    if (range && champ.CalculType() == cTableur && !champ.IsMasqued) {
      if (isLigne) {
        selectionner(*range, i - h, largeurLigne, isSans, isSans, true, largeur - largeurLigne, 1);
      } else {
        selectionner(*range, hauteurColonne, i - h, isSans, isSans, true, 1, hauteur - hauteurColonne);
      }
      // With grouped fields each line gets its own formula at once. The counter lets the formula
      // allow for hidden lines between two positions.
      if (isAmont) formule(champ, *range, compteur, i);
    }
    // With alternating fields the formulas wait for the last field of the group. By then IsMasqued
    // is set for the whole group, and the ranges in use point at this group's lines.
    if (!isAmont && k == n - 1) {
      for (TzrChampReport* c : visibles) {
        TzrRange* r = rangeDe(*c);
        if (r && c->CalculType() == cTableur && !c->IsMasqued) formule(*c, *r, {}, 0);
      }
    }
  }
}

void ReportSpreadsheet::FinirJauge(TzrReport& aReport, TzrTableauSimple& aTableau, int aLigne, int aColonne,
                                   int aLigneAncre, int aColonneAncre, TzrRange* aCelluleCommentaire,
                                   const std::string& aValeurRupture, bool aIsPremierReport) {
  // The table's first column holds the indicators and then the thresholds; the second and third
  // receive figures derived from them. The second half draws the chart and stores the definition
  // again.
  TzrChampReportList& indicateurs = aReport.zrChampIndicateurList();
  const int nI = indicateurs.CountChecked();
  const int nS = aReport.zrChampSeuilCouleurList().CountCheckedVisible();
  const int g = std::max(4, nS + nI);
  // Cells of the table counted from 1.
  auto lire = [&](int r, int c) { return NombreCellule(aLigne + r - 1, aColonne + c - 1); };
  auto ecrire = [&](int r, int c, double aValeur) { EcrireBloc(aLigne + r - 1, aColonne + c - 1, {{aValeur}}); };
  if (nI >= 1 && nS >= 1) {
    // Formulas may only just have been written, so the sheet is recalculated before the cells are
    // read.
    ForcerCalcul();
    // Without a visible indicator the index is negative and is raised to 0, so the first indicator
    // is read.
    const double v = lire(1 + std::max(0, indicateurs.IndexVisibleDansChecked()), 1);
    // Stretches the ends of the scale so that the value lies within it: with thresholds 0, 50, 120
    // and a value of 130, the last one becomes 130. Both ends are read again below because of
    // this.
    ecrire(nI + 1, 1, std::min(lire(nI + 1, 1), v));
    ecrire(nI + nS, 1, std::max(lire(nI + nS, 1), v));
    const double m = lire(nI + 1, 1);
    const double grand = lire(nI + nS, 1);
    constexpr double kVisible = 0.75;
    // The share of the full circle that stays out of sight. With 0.75 the divisor is 1 / 0.25 - 1
    // = 3, so a top of 120 gives 40, a quarter of the total 160.
    const double cache = grand / (1 / (1 - kVisible) - 1);
    ecrire(1, 2, kVisible);
    const TGraphiqueType typeGraphe = aReport.TypeGraphique();
    std::vector<std::vector<TValeurTableau>> bandes;
    for (int i = nI + 1; i <= g; ++i) {
      // The first band is the unseen share and the rest are steps between neighbouring thresholds:
      // one indicator with 0, 50, 120 gives 40, 50, 70. The two types tested below take the second
      // threshold itself instead of its distance from the first.
      if (i == nI + 1) {
        bandes.push_back({cache});
      } else if (i == nI + 2 && (typeGraphe == gCylindre || typeGraphe == gJaugeLineaire)) {
        bandes.push_back({lire(i, 1)});
      } else {
        bandes.push_back({lire(i, 1) - lire(i - 1, 1)});
      }
    }
    EcrireBloc(aLigne + nI, aColonne + 1, bandes);
    // Places the value on the same scale. For thresholds from 0 to 120 and a value of 80 the
    // column reads 40, 80, 0, 40, which adds up to 160 just like the bands 40, 50, 70.
    EcrireBloc(aLigne, aColonne + 2, {{cache}, {v - m}, {0.0}, {grand - v}});
  }
  // Without a comment cell, or for a sub-report, there is no stored definition to complete and no
  // chart is drawn. The figures above are written all the same.
  if (!aCelluleCommentaire || aReport.IsSousReport()) return;

  // The chart is drawn from the report as its definition now reads, then the definition keeps
  // the chart's name.
  try {
    ReportTravail copie(new TzrReport(aReport.Owner()));
    const std::string texte = aReport.Commentaire(1, 1, 0, 0, aValeurRupture, false, aIsPremierReport, true);
    // The drawing call works on this copy, so the definition below is written from the copy, and
    // the two chart sizes have to be carried back to aReport by hand.
    copie->ChargerViaCommentaire(this, texte, true, true, nullptr, {}, {});
    DessinerJaugeReport(*copie, aCelluleCommentaire);
    aReport.HauteurGrapheRupture = copie->HauteurGrapheRupture;
    aReport.LargeurGrapheRupture = copie->LargeurGrapheRupture;
    // The same sizes as in Ecrire, helper columns and extra rows included. A difference here would
    // make a later clearing miss cells.
    const int largeur = aTableau.GetLargeur(true) + 2;
    const int hauteur = aTableau.GetHauteur(true) + aReport.GetAjoutHauteurHorodateEtMention();
    const int largeurLigne = aTableau.GetLargeurLigne(true);
    const int hauteurColonne = aTableau.GetHauteurColonne(true);
    const std::optional<std::string> definition = DefinitionStockable(*copie, [&](bool aIsReduire) {
      return copie->Commentaire(largeur, hauteur, largeurLigne, hauteurColonne, aValeurRupture, aIsReduire,
                                aIsPremierReport, false);
    });
    // When the new definition does not fit, the comment written by Ecrire stays and the report
    // keeps its anchor. Otherwise the old comment is removed before the new one takes its place.
    if (definition) {
      EffacerCommentaires(TRectangleCellules{aLigneAncre, aColonneAncre, aLigneAncre, aColonneAncre});
      EcrireCommentaire(aLigneAncre, aColonneAncre, *definition);
    }
  } catch (const std::exception& e) {
    Envelopper(strrs_ErrEcritureCommXL, e);
  }
}

// With false here, Ecrire leaves its pivot range unset and neither names nor builds a pivot table.
bool ReportSpreadsheet::IsTCDPossible() { return false; }
// Draws nothing at this level. FinirJauge still writes the definition again after the call.
void ReportSpreadsheet::DessinerJaugeReport(TzrReport&, TzrRange*) {}

void ReportSpreadsheet::RemettreFormatCellule(const TRectangleCellules& aCellule, bool aIsFond, bool aIsBordure) {
  // A plain look: Calibri 11 without style, aligned to the bottom. The caller asks for background
  // and border only when the symbol's own format had them, since only then is there something to
  // undo.
  TzrFormatCellule format;
  format.IsActif = true;
  format.AlignementHorizontal = ahStandard;
  format.AlignementVertical = avBas;
  format.Police.Nom = "Calibri";
  format.Police.Taille = 11;
  format.Police.Style = 0;
  format.CouleurFond = clWindow;
  format.IsBordureActive = aIsBordure;
  RangeRectangle(aCellule)->AffecterFormatALaRange(this, format, false, false, aIsFond);
}

// ---- Clearing a report's area -----------------------------------------------------------------

void ReportSpreadsheet::SupprimerGraphe(const std::string&) {}
// EffacerTableau calls these steps without first asking whether charts, alerts, pivot tables or
// slicers exist. With these bodies the calls have no effect.
void ReportSpreadsheet::ViderGraphe(const std::string&) {}
void ReportSpreadsheet::EffacerAlertes(const TRectangleCellules&) {}
void ReportSpreadsheet::EffacerTCD(const std::string&) {}
void ReportSpreadsheet::EffacerSlicers(const ListeDelimitee&, TzrChampBIList*) {}

// Clears the rectangles of one table in one of three ways: a cell report, an area the report did
// not format, or a formatted one. aZones comes from ZonesTableau, so its first entry is the table.
// The sheet to clear must already be the current one.
void ReportSpreadsheet::EffacerTableau(const std::vector<TRectangleCellules>& aZones,
                                       const ListeDelimitee& aDefinition, bool aIsVider,
                                       const std::string& aNomGrapheASupprimer,
                                       const std::string& aNomGrapheAVider, bool aIsEffacerTCD,
                                       TzrChampBIList* aChampListingList) {
  // Slicers and the pivot table go after the cells, whichever way the cells were cleared.
  struct TFin {
    // A callable and not a destructor: each of the three ways out calls fin() itself, so a
    // clearing that throws leaves slicers and pivot table in place. It keeps references to the
    // arguments and must not outlive the call.
    ReportSpreadsheet& Tableur;
    const ListeDelimitee& Definition;
    bool IsEffacerTCD;
    TzrChampBIList* ChampListingList;
    void operator()() const {
      Tableur.EffacerSlicers(Definition, ChampListingList);
      const std::string nomTCD = Definition.Valeur("nomTCD");
      if (IsEffacerTCD && !nomTCD.empty()) Tableur.EffacerTCD(nomTCD);
    }
  } fin{*this, aDefinition, aIsEffacerTCD, aChampListingList};
  {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleEC();
    // Saved before the first change, so that the saved sheet still holds the report.
    SauvegarderFeuille(feuille.get(), aIsVider);
  }
  const std::string type = aDefinition.Valeur("EtatType");
  if (type == "etListing" && LireBooleen(aDefinition, "IsFiltreAuto", false)) RetirerFiltreAutomatique();
  // Deleting a chart takes precedence over emptying it. Effacer passes at most one of the two
  // names.
  if (!aNomGrapheASupprimer.empty()) {
    SupprimerGraphe(aNomGrapheASupprimer);
  } else if (!aNomGrapheAVider.empty()) {
    ViderGraphe(aNomGrapheAVider);
  }
  if (type == "etListing" && LireBooleen(aDefinition, "IsZoneACreer", false)) {
    StringList noms;
    noms.SetCommaText(aDefinition.Valeur("NomZoneListingList"));
    for (const auto& nom : noms.Lignes()) {
      try {
        SupprimerZone(nom);
      } catch (const std::exception&) {
        // A name already gone is what was wanted.
      }
    }
  }
  if (type == "etCellule" && !aZones.empty()) {
    // A symbol's look came with the value: the cell goes back to the program's default look.
    const TRectangleCellules& table = aZones.front();
    // Any value other than alLigne, an absent one included, sets the fields out across columns.
    const bool isColonne = aDefinition.Valeur("AlignIndicateurCellule") != "alLigne";
    int k = 0;
    for (const std::string& ligne : SeparerDelimite(aDefinition.Valeur("ChampCelluleList"), '\n', '*')) {
      const CommentText champ(ligne);
      if (!champ.Booleen("IsChecked", true)) continue;
      // k counts the ticked fields, and that number is the field's place. With the table's corner
      // at row 4, column 2, the third ticked field is at row 4, column 4, or at row 6, column 2
      // when the fields go down. It is raised before the skips below, so fields without a symbol
      // still take up their place.
      ++k;
      const bool isAlerte = !champ.Texte("A1Operateur").empty() || champ.Booleen("IsAlerte2007", false);
      if (!isAlerte && champ.Texte("Symbole").empty()) continue;
      const TRectangleCellules cellule = isColonne
                                             ? TRectangleCellules{table.LigneHaut, table.ColonneGauche + k - 1,
                                                                  table.LigneHaut, table.ColonneGauche + k - 1}
                                             : TRectangleCellules{table.LigneHaut + k - 1, table.ColonneGauche,
                                                                  table.LigneHaut + k - 1, table.ColonneGauche};
      // Guards against a field list longer than the stored size: a cell computed outside the table
      // belongs to someone else and is left alone.
      if (!table.Chevauche(cellule)) continue;
      if (isAlerte) EffacerAlertes(cellule);
      if (champ.Texte("Symbole").empty()) continue;
      TzrFormatCellule format;
      format.ChargerViaCommentaire(this, champ.Texte("FormatCellule"));
      RemettreFormatCellule(cellule, format.CouleurFond != clWindow, format.IsBordureActive);
    }
  }
  // Only contents and comments go. Formats of a cell report stay, apart from the cells already
  // reset above.
  if (type == "etCellule") {
    for (const auto& zone : aZones) {
      EffacerRectangle(zone, false, false, 0, 0);
      EffacerCommentaires(zone);
    }
    fin();
    return;
  }
  // A definition that does not say IsAFormater is treated as formatted and takes the full clearing
  // further down.
  if (!LireBooleen(aDefinition, "IsAFormater", true)) {
    // The user's own look of the area stays; the conditional formats of its alerts are the
    // report's and go.
    const bool isFusion = LireBooleen(aDefinition, "IsFusion", true);
    const bool hasAlertes = HasAlertes(aDefinition);
    for (const auto& zone : aZones) {
      EffacerRectangle(zone, false, isFusion, 0, 0);
      EffacerCommentaires(zone);
      if (hasAlertes) EffacerAlertes(zone);
    }
    fin();
    return;
  }
  // The numbers of drill-up levels matter only for the full clearing; the two other ways pass 0
  // for them.
  const int drillLigne = LireEntier(aDefinition, "CountDrillUpLigne", 0);
  const int drillColonne = LireEntier(aDefinition, "CountDrillUpCol", 0);
  for (const auto& zone : aZones) {
    EffacerRectangle(zone, true, true, drillLigne, drillColonne);
    EffacerCommentaires(zone);
    // Clearing formats takes the conditional ones too.
    EffacerAlertes(zone);
  }
  fin();
}

std::unique_ptr<TzrRange> ReportSpreadsheet::Effacer(TzrRange* aCellule, bool aIsMAJ, bool aIsEffacerGraphique,
                                                     bool aIsReportExecuterAvecGraphe, bool aIsReportJauge,
                                                     bool aIsEffacerTCD, bool aIsVider,
                                                     TzrChampBIList* aChampListingList,
                                                     const TSetProprieteReport& aSet,
                                                     bool aIsAjoutSupprLigne, bool aIsAjoutSupprColonne,
                                                     int aNbreLigne, int aNbreColonne) {
  // Clears the report found at a cell and returns the cell where the next result starts, owned by
  // the caller. Without a report there, or without the right to clear it, that is the given cell
  // itself. A null result means the user refused to have foreign cells deleted along with rows or
  // columns, and the caller has to stop.
  auto [nomFeuilleCellule, adresseCellule] = SeparerAdresse(aCellule->AdresseString(true));
  // Builds a fresh range from a sheet name and numbers, so the returned one shares nothing with
  // ranges used during the clearing. An unknown sheet throws.
  auto copie = [&](const std::string& aNomFeuille, int aLigne, int aColonne) -> std::unique_ptr<TzrRange> {
    std::unique_ptr<TzrFeuille> feuille = GetFeuille(aNomFeuille);
    if (!feuille) throw ExceptionDetail(Msg(strrs_FeuilleIntrouvable, aNomFeuille));
    return feuille->GetRange(AdresseCellule(aLigne, aColonne));
  };
  const int ligneCellule = aCellule->GetIndexLigne();
  const int colonneCellule = aCellule->GetIndexColonne();

  // The anchor: the cell itself on a refresh, else the report covering it.
  std::unique_ptr<TzrRange> ancre;
  try {
    // On a refresh the given cell is taken to be the anchor and nothing is searched. Otherwise the
    // report is found by its area, drop-down block included, so any cell of it will do.
    ancre = aIsMAJ ? copie(nomFeuilleCellule, ligneCellule, colonneCellule) : GetCelluleCommentaire(aCellule);
  } catch (const std::exception& e) {
    Prefixer(Msg(strrs_ErrRecupCelluleCommentaire), e);
  }
  if (!ancre) return copie(nomFeuilleCellule, ligneCellule, colonneCellule);
  const std::string texte = DecompresserCommentaireReport(ancre->GetCommentaire());
  // A comment that is no definition may be a user's own note, so the cell is returned and nothing
  // is cleared.
  if (!IsCommentaireReport(texte)) return copie(nomFeuilleCellule, ligneCellule, colonneCellule);
  if (!IsEffacerAutorised(ancre.get())) {
    MontrerMessage(Msg(strrs_ViewerPlusSupprimerReportNonAutorise, NomBuilder(GetTypeTableur())), mtInformation,
                   Boutons({mbOK}));
    return copie(nomFeuilleCellule, ligneCellule, colonneCellule);
  }
  ListeDelimitee definition = InitialiserListeCommentaire();
  definition.SetTexte(texte);

  // What the next run keeps goes back to the report before anything is cleared.
  // The drop-down pairs are read first, so that the report takes its controls' names over.
  StringList listeCombo;
  int nombreCombo = 0;
  LireComboFiltreList(definition, listeCombo, nombreCombo);
  if (aSet) {
    aSet(definition.Valeur("NomGraphe"), definition.Valeur("ConfigurationZoom"), definition.Valeur("nomTCD"), nullptr,
         std::make_unique<TzrSparkline>(), std::make_unique<TzrSparkline>(), listeCombo);
  }

  const std::string type = definition.Valeur("EtatType");
  if (type == "etTableau" && !definition.Valeur("HasZoneReport").empty()) {
    try {
      SupprimerZone(NomSQLValide(definition.Valeur("HasZoneReport"), 0));
    } catch (const std::exception&) {
      // A zone already gone is what was wanted.
    }
  }

  auto [nomFeuilleAncre, adresseAncre] = SeparerAdresse(ancre->AdresseString(true));
  std::string nomFeuilleResultat = nomFeuilleAncre;
  int ligneResultat = ancre->GetIndexLigne();
  int colonneResultat = ancre->GetIndexColonne();
  std::optional<TRectangleCellules> zoneTable;
  std::vector<TRectangleCellules> zonesReport;
  const bool hasRupture = LireHasRupture(definition);
  // A chart the new result will not have goes with the old one; a report with breaks makes its
  // charts again at every run.
  const bool isSupprimerGraphe =
      aIsEffacerGraphique || hasRupture ||
      (!aIsMAJ && ((type == "etTableau" && LireBooleen(definition, "IsExecuterAvecGraphe", false) &&
                    !aIsReportExecuterAvecGraphe) ||
                   (type == "etJauge" && !aIsReportJauge)));
  // A gauge the new run draws again keeps its chart object; only its series go.
  const bool isViderJauge = !isSupprimerGraphe && type == "etJauge" && aIsReportJauge;
  if (!hasRupture) {
    // The clearing calls act on the current sheet, which need not be the anchor's.
    SelectionnerFeuilleDeRange(ancre.get());
    // The drop-down block is left out here: it is cleared separately below, with the help of the
    // controls' names.
    const auto zones = ZonesTableau(definition, ligneResultat, colonneResultat, false, ancre->AdresseString(true));
    if (type == "etListing" && LireBooleen(definition, "IsCreerZoneListing", false)) {
      try {
        SupprimerZone(definition.Valeur("NomZoneListing"));
      } catch (const std::exception& e) {
        MontrerInformation(e.what(), false);
      }
    }
    EffacerTableau(zones, definition, aIsVider, isSupprimerGraphe ? definition.Valeur("NomGraphe") : std::string(),
                   isViderJauge ? definition.Valeur("NomGraphe") : std::string(), aIsEffacerTCD, aChampListingList);
    zoneTable = zones.front();
    zonesReport = zones;
    // The last zone is the topmost block. With the table at row 8 and labels on rows 5 and 6 this
    // gives row 5, the row where Ecrire writes the labels again.
    ligneResultat = zones.back().LigneHaut;
    colonneResultat = zones.back().ColonneGauche;
  } else {
    TzrRangeList ancres;
    // The anchors are gathered before the loop, because clearing removes the comments by which
    // they are recognised.
    GetCelluleCommentaireRuptureList(ancres, texte, ancre.get());
    int indexFeuilleResultat = -1;
    for (std::size_t i = 0; i < ancres.Count(); ++i) {
      TzrRange* autre = ancres.GetItem(i);
      const auto [nomFeuille, adresse] = SeparerAdresse(autre->AdresseString(true));
      std::unique_ptr<TzrFeuille> feuille = GetFeuille(nomFeuille);
      if (!feuille) continue;
      // Each break table has a size of its own, so its zones come from its own comment and not
      // from the shared definition.
      const auto zones = ZonesAncre(feuille.get(), autre->GetIndexLigne(), autre->GetIndexColonne(), false);
      if (zones.empty()) continue;
      const int indexFeuille = autre->GetIndexFeuille();
      const TRectangleCellules& derniere = zones.back();
      // The start value -1 lets the first readable table set the place for the new result. A table
      // on an earlier sheet then replaces it, whatever its row.
      if (indexFeuilleResultat < 0 || indexFeuille < indexFeuilleResultat ||
          (indexFeuille == indexFeuilleResultat &&
           (ligneResultat > derniere.LigneHaut || colonneResultat > derniere.ColonneGauche))) {
        indexFeuilleResultat = indexFeuille;
        nomFeuilleResultat = nomFeuille;
        ligneResultat = derniere.LigneHaut;
        colonneResultat = derniere.ColonneGauche;
      }
      SelectionnerFeuille(feuille.get());
      // Each break table's chart is named in that table's own definition.
      std::string nomGraphe;
      if (isSupprimerGraphe) {
        try {
          // Has to be read before EffacerTableau, which removes this comment together with the
          // cells.
          nomGraphe = LireNomGrapheCommentaire(DecompresserCommentaireReport(
              CommentaireCellule(feuille.get(), autre->GetIndexLigne(), autre->GetIndexColonne())));
        } catch (const ExceptionDetail&) {
          // An unreadable definition names no chart.
        }
      }
      EffacerTableau(zones, definition, aIsVider, nomGraphe, std::string(), aIsEffacerTCD, aChampListingList);
    }
    // The loop leaves the sheet of the last table selected, while the drop-downs and the row
    // changes below concern the sheet of the result.
    if (std::unique_ptr<TzrFeuille> feuille = GetFeuille(nomFeuilleResultat)) SelectionnerFeuille(feuille.get());
  }

  // The drop-down block above the first table, and the drop-downs' names.
  if (nombreCombo >= 1) {
    // Each line of drop-downs takes two rows, label above control, and a blank row separates the
    // block from the report. Five drop-downs on 2 lines give m = 2, so a result at row 12 moves up
    // to row 7. parLigne is rounded up to 3, the same division as in AfficherCombo.
    const int parColonne = std::max(1, LireEntier(definition, "NombreLignePourCombobox", 1));
    const int m = std::min(nombreCombo, parColonne);
    ligneResultat -= 2 * m + 1;
    const int parLigne = (nombreCombo + parColonne - 1) / parColonne;
    int r = ligneResultat;
    int c = colonneResultat;
    for (int k = 1; k <= nombreCombo; ++k) {
      // Clears the label row of one place, two columns wide. The control's cell one row lower is
      // cleared in the next loop through its name. Places beyond the sheet are skipped, since the
      // block can reach above row 1.
      if (IsRectangleDansFeuille(r, c, 1, 2)) EffacerRectangle(TRectangleCellules{r, c, r, c + 1}, true, false, 0, 0);
      if (k % parLigne == 0) {
        c = colonneResultat;
        r += 2;
      } else {
        c += 2;
      }
    }
    // The controls of the current sheet go: here a control is its named cell.
    const std::string feuilleEC = NomFeuilleActive();
    for (std::size_t i = 0; i < listeCombo.Count(); ++i) {
      const std::string nom = listeCombo.Names(i);
      std::unique_ptr<TzrFeuille> feuilleZone;
      TRectangleCellules zone;
      if (nom.empty() || !LireZone(nom, feuilleZone, zone) || !IsMemeNomFeuille(NomDeFeuille(feuilleZone.get()), feuilleEC)) {
        continue;  // a control the user deleted is already gone
      }
      // The name is what locates a control, so it is deleted last: if an earlier step throws, the
      // control can still be found.
      EffacerRectangle(zone, true, false, 0, 0);
      SupprimerListeDeroulante(nom);
      SupprimerZone(nom);
    }
  }

  // Rows and columns follow the new size. What lies beside the report on rows (columns) to be
  // deleted goes only with the user's consent, as foreign data under a table do.
  if (!hasRupture && zoneTable && aNbreLigne != -1 && aNbreColonne != -1) {
    for (const bool isLigne : {true, false}) {
      if (!(isLigne ? aIsAjoutSupprLigne : aIsAjoutSupprColonne)) continue;
      // Old size minus new size: 12 rows becoming 9 give 3, and the call below receives -3, a
      // deletion. A larger result gives a negative d and so an insertion.
      const int d = isLigne ? zoneTable->Hauteur() - aNbreLigne : zoneTable->Largeur() - aNbreColonne;
      if (d == 0) continue;
      // The change begins one line after the result's start, so the first line itself is neither
      // deleted nor pushed away.
      const int debut = (isLigne ? ligneResultat : colonneResultat) + 1;
      if (d > 0) {
        // Whole rows or columns are deleted, so the band spans the entire sheet. A start of 6 with
        // d = 3 covers rows 6 to 8. Taking the report's own zones out of it leaves only the cells
        // the user has to be asked about.
        const TRectangleCellules bande =
            isLigne ? TRectangleCellules{debut, 1, std::min(kNombreLignesFeuille, debut + d - 1), kNombreColonnesFeuille}
                    : TRectangleCellules{1, debut, kNombreLignesFeuille, std::min(kNombreColonnesFeuille, debut + d - 1)};
        // Anything but 1 stops here with a null result. When the rest of the band is empty, or in
        // the modes that show no dialog, the answer is 1 and the deletion goes on.
        if (VerifierEcrasement(nullptr, SoustraireRectangles(bande, zonesReport)) != 1) return nullptr;
      }
      InsererSupprimerLignes(isLigne, debut, -d);
    }
  }
  // Making room for the drop-downs can bring the row below 1; the result then starts on the first
  // row.
  ligneResultat = std::max(1, ligneResultat);
  return copie(nomFeuilleResultat, ligneResultat, colonneResultat);
}

// ---- Anchors ----------------------------------------------------------------------------------

std::optional<TCelluleFeuille> ReportSpreadsheet::CelluleCommentaire(TzrFeuille* aFeuille, int aLigne, int aColonne,
                                                                     bool aIsInclureListeDeroulante) {
  // The cell's own comment is tried first, since it settles the question without reading the
  // others. Otherwise the area of every definition on the sheet is rebuilt until one contains the
  // cell, and the first match wins.
  if (IsDefinition(CommentaireCellule(aFeuille, aLigne, aColonne))) return TCelluleFeuille{aLigne, aColonne};
  for (const TCommentaireFeuille& commentaire : CommentairesFeuille(aFeuille)) {
    for (const auto& zone : ZonesAncre(aFeuille, commentaire, aIsInclureListeDeroulante)) {
      if (zone.Contient(aLigne, aColonne)) return TCelluleFeuille{commentaire.Ligne, commentaire.Colonne};
    }
  }
  return std::nullopt;
}

// Looks up the single cell given by the range's row and column index. nullptr stands both for a
// sheet that is not found and for a cell outside every report.
std::unique_ptr<TzrRange> ReportSpreadsheet::GetCelluleCommentaire(TzrRange* aRange) {
  auto [nomFeuille, adresse] = SeparerAdresse(aRange->AdresseString(true));
  std::unique_ptr<TzrFeuille> feuille = GetFeuille(nomFeuille);
  if (!feuille) return nullptr;
  auto ancre = CelluleCommentaire(feuille.get(), aRange->GetIndexLigne(), aRange->GetIndexColonne(), true);
  if (!ancre) return nullptr;
  return feuille->GetRange(AdresseCellule(ancre->Ligne, ancre->Colonne));
}

// Gathers the tables that one report with breaks has left on the sheets, recognised by an
// equivalent definition. The starting anchor is not excluded, so Effacer can treat it like the
// others.
void ReportSpreadsheet::GetCelluleCommentaireRuptureList(TzrRangeList& aListe, const std::string& aCommentaire,
                                                         TzrRange* aCelluleCommentaire) {
  ListeDelimitee definition = LireListeDefinition(aCommentaire);
  const bool isLigne = LireHasRuptureLigne(definition);
  const bool isColonne = LireHasRuptureColonne(definition);
  const bool isFeuille = LireHasRuptureFeuille(definition);
  const int indexFeuilleAncre = aCelluleCommentaire->GetIndexFeuille();
  const int ligneAncre = aCelluleCommentaire->GetIndexLigne();
  const int colonneAncre = aCelluleCommentaire->GetIndexColonne();
  const std::string plain = DecompresserCommentaireReport(aCommentaire);
  for (int i = 0; i < CountFeuille(); ++i) {
    // GetIndexFeuille counts sheets from 1 and this loop from 0, hence the + 1. Unless the report
    // breaks by sheet, only the anchor's sheet is read.
    if (!isFeuille && i + 1 != indexFeuilleAncre) continue;
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    if (IsFeuilleSauvegarde(feuille.get())) continue;
    for (const TCommentaireFeuille& cellule : CommentairesFeuille(feuille.get())) {
      if (!IsDefinition(cellule.Texte)) continue;
      const std::string texte = DecompresserCommentaireReport(cellule.Texte);
      if (!IsMemeCommentaireReport(texte, plain)) continue;
      // Row breaks alone stack the tables in the anchor's column, and column breaks alone set them
      // side by side on its row. The same definition elsewhere is then a separate copy of the
      // report. In the other cases position decides nothing and every match is kept.
      const bool garder = (isLigne && !isColonne)   ? cellule.Colonne == colonneAncre
                          : (!isLigne && isColonne) ? cellule.Ligne == ligneAncre
                                                    : true;
      if (garder) aListe.Add(feuille->GetRange(AdresseCellule(cellule.Ligne, cellule.Colonne)));
    }
  }
}

// aVues goes in and out: it holds the "Sheet.A1" addresses already accounted for. A report with
// breaks adds the addresses of all its tables, so it is listed once, at the first anchor met.
// Passing the same list for the next sheet extends this to the whole workbook.
std::vector<TCelluleFeuille> ReportSpreadsheet::AncresFeuille(TzrFeuille* aFeuille, std::vector<std::string>& aVues) {
  std::vector<TCelluleFeuille> ancres;
  const std::string nomFeuille = NomDeFeuille(aFeuille);
  for (const TCommentaireFeuille& cellule : CommentairesFeuille(aFeuille)) {
    if (!IsDefinition(cellule.Texte)) continue;
    const std::string texte = DecompresserCommentaireReport(cellule.Texte);
    if (!IsCommentaireReport(texte)) continue;
    const std::string adresse = nomFeuille + "." + AdresseCellule(cellule.Ligne, cellule.Colonne);
    if (std::find(aVues.begin(), aVues.end(), adresse) != aVues.end()) continue;
    aVues.push_back(adresse);
    ancres.push_back(TCelluleFeuille{cellule.Ligne, cellule.Colonne});
    if (LireHasRupture(LireListeDefinition(texte))) {
      TzrRangeList ruptures;
      std::unique_ptr<TzrRange> ancre = aFeuille->GetRange(AdresseCellule(cellule.Ligne, cellule.Colonne));
      GetCelluleCommentaireRuptureList(ruptures, texte, ancre.get());
      for (std::size_t i = 0; i < ruptures.Count(); ++i) aVues.push_back(ruptures.GetItem(i)->AdresseString(true));
    }
  }
  std::sort(ancres.begin(), ancres.end(), AvantDansLOrdre);
  return ancres;
}

void ReportSpreadsheet::GetAdresseReportDUnClasseur(StringList& aList, bool aIsAvecEtatTypeDossierEtModele) {
  std::vector<std::string> vues;
  for (int i = 0; i < CountFeuille(); ++i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    if (IsFeuilleSauvegarde(feuille.get())) continue;
    std::vector<std::string> items;
    for (const TCelluleFeuille& ancre : AncresFeuille(feuille.get(), vues)) {
      const std::string adresse = AdresseCellule(ancre.Ligne, ancre.Colonne);
      if (!aIsAvecEtatTypeDossierEtModele) {
        items.push_back(adresse);
        continue;
      }
      // The long form reads "label (B3) | folder - model". A report made of sub-reports lists
      // those in place of the model, and a type outside the three named below has an empty label.
      const ListeDelimitee definition =
          LireListeDefinition(CommentaireCellule(feuille.get(), ancre.Ligne, ancre.Colonne));
      const std::string type = definition.Valeur("EtatType");
      std::string libelle = type == "etTableau"   ? Msg(strrs_Tableau)
                            : type == "etListing" ? Msg(strrs_Listing)
                            : type == "etCellule" ? Msg(strrs_Cellule)
                                                  : std::string();
      if (definition.Valeur("IsDetail") == "-1") libelle += " " + Msg(strrs_Detail);
      std::string suffixe = " | " + definition.Valeur("Dossier");
      if (LireBooleen(definition, "IsMultiReport", false)) {
        const StringList sousReports = ClassChargerSousReport(definition);
        for (const auto& ligneSous : sousReports.Lignes()) suffixe += " - " + ligneSous;
      } else {
        suffixe += " - " + NomModeleDepuisNomArbre(definition.Valeur("Modele"));
      }
      items.push_back(libelle + " (" + adresse + ")" + suffixe);
    }
    // A sheet without reports gets no entry, so the names in the list are those of sheets that
    // hold at least one.
    if (!items.empty()) aList.SetValue(NomDeFeuille(feuille.get()), CommaText(items));
  }
}

void ReportSpreadsheet::GetAdresseReportDUneFeuille(StringList& aList, TzrFeuille* aFeuille) {
  // Starts from an empty list, so a report whose break tables also stand on other sheets is still
  // listed for this one.
  std::vector<std::string> vues;
  std::vector<std::string> items;
  for (const TCelluleFeuille& ancre : AncresFeuille(aFeuille, vues)) items.push_back(AdresseCellule(ancre.Ligne, ancre.Colonne));
  if (!items.empty()) aList.SetValue(NomDeFeuille(aFeuille), CommaText(items));
}

// Gives two results: the areas as return value and their sheet through aFeuille. The sheet is null
// when its name is not found, which callers have to test before using it.
std::vector<TRectangleCellules> ReportSpreadsheet::RectanglesRange(TzrRange* aRange, std::unique_ptr<TzrFeuille>& aFeuille) {
  auto [nomFeuille, adresse] = SeparerAdresse(aRange->AdresseString(true));
  aFeuille = GetFeuille(nomFeuille);
  return LireRectangles(adresse);
}

std::vector<TRectangleCellules> ReportSpreadsheet::RectanglesSelection(std::unique_ptr<TzrFeuille>& aFeuille) {
  std::unique_ptr<TzrRange> selection = GetSelection();
  return RectanglesRange(selection.get(), aFeuille);
}

void ReportSpreadsheet::GetAdresseReportSelected(StringList& aList) {
  std::unique_ptr<TzrFeuille> feuille;
  const std::vector<TRectangleCellules> selection = RectanglesSelection(feuille);
  if (!feuille) return;
  const std::string nomFeuille = NomDeFeuille(feuille.get());
  // One commented cell selected: that cell alone, whatever its comment holds.
  if (selection.size() == 1 && selection.front().NombreCellules() == 1 &&
      !CommentaireCellule(feuille.get(), selection.front().LigneHaut, selection.front().ColonneGauche).empty()) {
    aList.SetValue(nomFeuille, AdresseRectangle(selection.front()));
    return;
  }
  std::vector<std::string> vues;
  std::vector<TCelluleFeuille> ancres;
  for (const TCommentaireFeuille& cellule : CommentairesFeuille(feuille.get())) {
    const auto zones = ZonesAncre(feuille.get(), cellule, true);
    if (zones.empty() || !Intersecte(zones, selection)) continue;
    const std::string adresse = nomFeuille + "." + AdresseCellule(cellule.Ligne, cellule.Colonne);
    // vues holds the break tables of reports already handled. Selecting several tables of one
    // report therefore gives a single address.
    if (std::find(vues.begin(), vues.end(), adresse) == vues.end()) ancres.push_back({cellule.Ligne, cellule.Colonne});
    const std::string texte = DecompresserCommentaireReport(cellule.Texte);
    if (LireHasRupture(LireListeDefinition(texte))) {
      TzrRangeList ruptures;
      std::unique_ptr<TzrRange> ancre = feuille->GetRange(AdresseCellule(cellule.Ligne, cellule.Colonne));
      GetCelluleCommentaireRuptureList(ruptures, texte, ancre.get());
      for (std::size_t i = 0; i < ruptures.Count(); ++i) vues.push_back(ruptures.GetItem(i)->AdresseString(true));
    } else {
      vues.push_back(adresse);
    }
  }
  std::sort(ancres.begin(), ancres.end(), AvantDansLOrdre);
  std::vector<std::string> items;
  for (const auto& ancre : ancres) items.push_back(AdresseCellule(ancre.Ligne, ancre.Colonne));
  aList.SetValue(nomFeuille, CommaText(items));
}

// Unlike the address lists, the range lists do not group break tables: each of them is an entry of
// its own. Saved copies of sheets are left out.
void ReportSpreadsheet::GetRangeCommentaireReportClasseur(TzrRangeList& aList) {
  for (int i = 0; i < CountFeuille(); ++i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    if (!IsFeuilleSauvegarde(feuille.get())) GetRangeCommentaireReportFeuille(aList, feuille.get());
  }
}

void ReportSpreadsheet::GetRangeCommentaireReportFeuille(TzrRangeList& aList, TzrFeuille* aFeuille) {
  for (const TCommentaireFeuille& cellule : CommentairesFeuille(aFeuille)) {
    // A comment counts as a report when it yields zones; ordinary notes yield none.
    if (!ZonesAncre(aFeuille, cellule, true).empty()) {
      aList.Add(aFeuille->GetRange(AdresseCellule(cellule.Ligne, cellule.Colonne)));
    }
  }
}

// Has no shortcut for a single commented cell, so a comment that is no definition is left out
// here, where GetAdresseReportSelected would return its address.
void ReportSpreadsheet::GetRangeCommentaireReportSelected(TzrRangeList& aList) {
  std::unique_ptr<TzrFeuille> feuille;
  const std::vector<TRectangleCellules> selection = RectanglesSelection(feuille);
  if (!feuille) return;
  for (const TCommentaireFeuille& cellule : CommentairesFeuille(feuille.get())) {
    const auto zones = ZonesAncre(feuille.get(), cellule, true);
    if (!zones.empty() && Intersecte(zones, selection)) {
      aList.Add(feuille->GetRange(AdresseCellule(cellule.Ligne, cellule.Colonne)));
    }
  }
}

bool ReportSpreadsheet::IsReportSelected() {
  std::unique_ptr<TzrFeuille> feuille;
  std::vector<TRectangleCellules> selection;
  try {
    // Only the reading of the selection is wrapped in this message. An error from a damaged
    // definition in the loop below leaves as it is.
    selection = RectanglesSelection(feuille);
  } catch (const std::exception& e) {
    throw ExceptionDetail(Msg(strrs_ExecutionImpossiblePasCelluleActiveXL), e.what());
  }
  if (!feuille) return false;
  for (const TCommentaireFeuille& cellule : CommentairesFeuille(feuille.get())) {
    const auto zones = ZonesAncre(feuille.get(), cellule, true);
    if (!zones.empty() && Intersecte(zones, selection)) return true;
  }
  return false;
}

std::string ReportSpreadsheet::GetCelluleActiveCommentaire() {
  // The text comes from the anchor of the report covering the active cell, which can be another
  // cell. An empty result means there is no report, and HasCelluleActiveCommentaire relies on
  // that.
  std::unique_ptr<TzrRange> active = GetCelluleActive();
  std::unique_ptr<TzrRange> ancre = GetCelluleCommentaire(active.get());
  if (!ancre) return std::string();
  return DecompresserCommentaireReport(ancre->GetCommentaire());
}

bool ReportSpreadsheet::HasCelluleActiveCommentaire() { return !GetCelluleActiveCommentaire().empty(); }

// ---- Zones ------------------------------------------------------------------------------------

std::string ReportSpreadsheet::GetValeurZoneTestAlignement(const std::string& aNomZone, TzrRange* aCellule,
                                                           bool aIsCommaText, TCalculType aCalculType,
                                                           bool aIsAlignedHorizontalPossible,
                                                           bool aIsAlignedVerticalPossible, bool aIsFormule,
                                                           bool& aIsAlignementOperated) {
  // Set first, so the caller finds a defined value even when the zone cannot be read.
  aIsAlignementOperated = false;
  std::vector<std::string> valeurs;
  try {
    std::unique_ptr<TzrFeuille> feuille;
    TRectangleCellules zone;
    if (!LireZone(aNomZone, feuille, zone)) throw ExceptionDetail(Msg(strrs_ZoneExistePas, aNomZone));
    bool horizontal = false;
    bool vertical = false;
    int ligne = 0;
    int colonne = 0;
    if (aCellule) {
      auto [nomFeuille, adresse] = SeparerAdresse(aCellule->AdresseString(true));
      // Alignment works only within one sheet. For a zone B2:B10 and a cell on row 5, the
      // horizontal case reads B5 alone; for B2:F2 and a cell in column D, the vertical case reads
      // D2. A cell outside the zone's rows or columns gets the whole zone.
      if (IsMemeNomFeuille(nomFeuille, NomDeFeuille(feuille.get()))) {
        ligne = aCellule->GetIndexLigne();
        colonne = aCellule->GetIndexColonne();
        horizontal = aIsAlignedHorizontalPossible && zone.Largeur() == 1 && ligne >= zone.LigneHaut &&
                     ligne <= zone.LigneBas;
        vertical = aIsAlignedVerticalPossible && zone.Hauteur() == 1 && colonne >= zone.ColonneGauche &&
                   colonne <= zone.ColonneDroite;
      }
    }
    aIsAlignementOperated = horizontal || vertical;
    // A zone of one cell can satisfy both conditions. The order then makes no difference, since
    // both branches read that same cell.
    if (horizontal) {
      valeurs.push_back(TexteCellule(feuille.get(), ligne, zone.ColonneGauche, true));
    } else if (vertical) {
      valeurs.push_back(TexteCellule(feuille.get(), zone.LigneHaut, colonne, true));
    } else {
      for (auto& ligneTextes : TextesRectangle(feuille.get(), zone)) {
        for (auto& texte : ligneTextes) valeurs.push_back(std::move(texte));
      }
    }
  } catch (const ExceptionDetail& e) {
    // An error that already has a detail keeps it. One that has only a message, like the missing
    // zone thrown above, has that message moved into the detail.
    throw ExceptionDetail(Msg(strrs_ZoneExistePas, aNomZone), e.Detail().empty() ? e.Message() : e.Detail());
  } catch (const std::exception& e) {
    throw ExceptionDetail(Msg(strrs_ZoneExistePas, aNomZone), e.what());
  }
  for (auto& valeur : valeurs) {
    // The decimal sign is changed value by value, before the joining, so the commas added by
    // CommaText are not touched. Empty cells become kValueEmpty, so they keep their place in the
    // list.
    valeur = TzrReport::ClassChangerSeparateurDecimal(valeur, aCalculType, aIsFormule);
    if (valeur.empty()) valeur = std::string(kValueEmpty);
  }
  // A single value is returned bare unless CommaText is asked for. Several values are joined
  // whatever aIsCommaText says.
  if (valeurs.size() == 1 && !aIsCommaText) return valeurs.front();
  return CommaText(valeurs);
}

// ---- Drop-downs and prompts -------------------------------------------------------------------

bool ReportSpreadsheet::AfficherCombo(TzrReport* aReport, int PosX0, int PosY0, bool) {
  // Sets the new drop-down filters out in a grid; PosX0 is the first column and PosY0 the first
  // row. Returns false when the user refuses to overwrite and true otherwise, also when a
  // restricted viewer is stopped part of the way.
  TzrReport& report = *aReport;
  const std::vector<TzrFiltreReport*> filtres = FiltresCombo(report, true, true, true, false);
  const int nombre = report.CountComboNouvelle(true);
  // A missing or zero row count is one row.
  const int parColonne = std::max(1, report.NombreLignePourComboBox);
  // Rounded up: 5 drop-downs on 2 lines give 3 per line. They stand at PosX0, PosX0 + 2 and PosX0
  // + 4, and the fourth starts again at PosX0, two rows lower.
  const int parLigne = std::max(1, (nombre + parColonne - 1) / parColonne);
  int x = PosX0;
  int y = PosY0;
  int place = 0;
  // A control name: the field label as an identifier, cut to 27 characters, then "_2", "_3"...,
  // the first neither excluded nor already a name of the workbook.
  auto nouveauNom = [&](const TzrFiltreReport& aFiltre, const std::string& aExclu) {
    // The workbook's names are read afresh at each call, because placer has created a zone for the
    // controls already placed. aExclu keeps the second control of a "between" filter apart from
    // the first.
    const std::string base = NomSQLValide(aFiltre.GetLibelle(), 27);
    const std::vector<std::string> noms = NomsZones();
    auto pris = [&](const std::string& aNom) {
      if (aNom == aExclu) return true;
      return std::any_of(noms.begin(), noms.end(), [&](const std::string& n) { return SameTextAscii(n, aNom); });
    };
    std::string nom = base;
    for (int n = 2; pris(nom); ++n) nom = base + "_" + std::to_string(n);
    return nom;
  };
  // The field's values for the filter, with only the filters before it applied; the second
  // control reuses the first one's list.
  auto valeursChamp = [&](TzrFiltreReport& aFiltre, bool aIsPremiere) -> std::vector<std::string> {
    TzrChamp* champ = aFiltre.zrChamp();
    if (!champ) return {};
    // With IsVider no values are fetched: the control gets an empty list, or only the "all" entry
    // when the filter offers it.
    if (report.IsVider()) {
      champ->CreerValeurList();
      return {};
    }
    if (!aIsPremiere) {
      if (!champ->ValeurList()) champ->CreerValeurList();
      return champ->ValeurList()->Lignes();
    }
    TzrReport& proprietaire = aFiltre.Report() ? *aFiltre.Report() : report;
    TzrFiltreGroupe* parent = aFiltre.zrGroupeParent();
    // The filter's place among its siblings tells the query which filters come before it. It stays
    // -1 when there is no parent group.
    int index = -1;
    if (parent && parent->zrFiltreList()) {
      for (std::size_t i = 0; i < parent->zrFiltreList()->Count(); ++i) {
        if (parent->zrFiltreList()->GetItem(i) == &aFiltre) index = static_cast<int>(i);
      }
    }
    // Puts the four query settings back on every way out, including the throw for a failed
    // refresh. Left as they are, they would change the report's next query.
    struct Reglages {
      TzrReport& R;
      ~Reglages() {
        R.IsTenirComptePrecedent = false;
        R.zrFiltreParentEC = nullptr;
        R.IndexDsParent = -1;
        R.IsComboDansRequete = false;
      }
    } remise{proprietaire};
    proprietaire.IsTenirComptePrecedent = aFiltre.IsTenirComptePrecedent;
    proprietaire.zrFiltreParentEC = parent;
    proprietaire.IndexDsParent = index;
    proprietaire.IsComboDansRequete = true;
    std::string erreur;
    if (!champ->RafraichirValeurList(&proprietaire, "", false, erreur)) throw ExceptionDetail(erreur);
    if (!champ->ValeurList()) champ->CreerValeurList();
    return champ->ValeurList()->Lignes();
  };
  // One control: its items ("<all>" first when offered, then at most 32,766 values), the wanted
  // value chosen when it is an item, the cell bearing the control's name and showing the choice.
  auto placer = [&](TzrFiltreReport& aFiltre, int aLigne, int aColonne, const std::string& aNom,
                    const std::string& aVoulue, bool aIsPremiere) {
    std::vector<std::string> items;
    std::optional<std::string> choix;
    auto choisir = [&](const std::string& aValeur) {
      choix = aValeur;
      if (aIsPremiere) {
        aFiltre.Valeur1().Clear();
        aFiltre.Valeur1().Add(aValeur);
      } else {
        aFiltre.SetValeur2(aValeur);
      }
    };
    if (aFiltre.IsAll) {
      items.emplace_back(kValueAll);
      if (aVoulue == kValueAll) choisir(std::string(kValueAll));
    }
    const std::vector<std::string> valeurs = valeursChamp(aFiltre, aIsPremiere);
    std::size_t ajoutees = 0;
    for (const std::string& valeur : valeurs) {
      // The "all" entry is not counted in ajoutees, so it comes on top of the limit. The warning
      // is given once, at the first value that no longer fits, and the control is still made with
      // the values before it.
      if (ajoutees == kMaxValeursListeDeroulante) {
        TzrReport::ClassMessageErreur(Msg(strrs_ErrMaxValeurListeXL), "", false);
        break;
      }
      items.push_back(valeur);
      ++ajoutees;
      if (valeur == aVoulue) choisir(valeur);
    }
    // The named cell is how the control is found again, both when the choice is read and when it
    // is cleared, so the zone has to bear exactly this name.
    CreerZone(RangeRectangle(TRectangleCellules{aLigne, aColonne, aLigne, aColonne}).get(), aNom);
    PoserListeDeroulante(aLigne, aColonne, aNom, items);
    EcrireBloc(aLigne, aColonne, {{TValeurTableau(choix && !choix->empty() ? "'" + *choix : std::string())}});
  };
  for (TzrFiltreReport* filtre : filtres) {
    const TRectangleCellules bloc{y, x, y + 1, x};
    const int verdict = VerifierEcrasement(report, bloc);
    if (verdict == 0) return false;
    if (verdict < 0) return true;
    EcrireBloc(y, x, {{TValeurTableau("'" + filtre->GetLibelle())}});
    // A name the filter already has is used again, so the control keeps it from one run to the
    // next. Only a filter without a name gets a new one.
    if (filtre->Liste1.empty()) filtre->Liste1 = nouveauNom(*filtre, std::string());
    const std::string voulue1 = filtre->Valeur1().Empty() ? std::string() : filtre->Valeur1().Lignes().front();
    placer(*filtre, y + 1, x, filtre->Liste1, voulue1, true);
    if (IsOperateurComprisEntre(filtre->Operateur())) {
      if (filtre->Liste2.empty() || filtre->Liste2 == filtre->Liste1) filtre->Liste2 = nouveauNom(*filtre, filtre->Liste1);
      placer(*filtre, y + 1, x + 1, filtre->Liste2, filtre->Valeur2(), false);
    }
    ++place;
    // A place is two columns wide, because the control for the upper bound of a "between" filter
    // stands right beside the first.
    if (place % parLigne == 0) {
      x = PosX0;
      y += 2;
    } else {
      x += 2;
    }
  }
  return true;
}

// Changes the caller's values in place. Numbers and empty texts pass untouched, while "12" becomes
// "'12" and stays a text on the sheet.
void ReportSpreadsheet::EcrireValeurs(int aLigne, int aColonne, std::vector<std::vector<TValeurTableau>>& aValeurs) {
  // As typed, a text goes in behind one "'": the one the engine put before a "'" or a "=" stays
  // the only one, and no other text reads as a number.
  for (auto& ligneValeurs : aValeurs) {
    for (auto& valeur : ligneValeurs) {
      auto* texte = std::get_if<std::string>(&valeur);
      if (!texte || texte->empty() || texte->front() == '\'' || texte->front() == '=') continue;
      texte->insert(texte->begin(), '\'');
    }
  }
  EcrireBloc(aLigne, aColonne, aValeurs);
}

// With these bodies the link, automatic filter and size steps of Ecrire have no effect.
void ReportSpreadsheet::AjouterLienFeuille(int, int, const std::string&) {}
void ReportSpreadsheet::DefinirFiltreAutomatique(const TRectangleCellules&) {}
void ReportSpreadsheet::RetirerFiltreAutomatique() {}
void ReportSpreadsheet::AjusterTaille(const TRectangleCellules&, bool) {}

void ReportSpreadsheet::PoserListeDeroulante(int, int, const std::string&, const std::vector<std::string>&) {}
// No value means the items are not known. RecupererValeurDropDown then accepts the cell's text
// without checking it against a list.
std::optional<std::vector<std::string>> ReportSpreadsheet::ItemsListeDeroulante(const std::string&) {
  return std::nullopt;
}
void ReportSpreadsheet::SupprimerListeDeroulante(const std::string&) {}

void ReportSpreadsheet::RecupererValeurDropDown(TzrReport* aReport, bool aIsFiltreWhere) {
  const std::vector<TzrFiltreReport*> filtres = FiltresCombo(*aReport, aIsFiltreWhere, true, false, false);
  const std::string feuilleEC = NomFeuilleActive();
  // The chosen item of a control of the current sheet: the cell's value when it is one of the
  // control's items (position 0, nothing chosen, otherwise); none when the sheet has no such control.
  auto lire = [&](const std::string& aNom, std::string& aTexte) {
    // The two results mean different things: false says the current sheet has no such control,
    // while true with an empty text says the control is there but nothing valid is chosen.
    std::unique_ptr<TzrFeuille> feuille;
    TRectangleCellules zone;
    if (aNom.empty() || !LireZone(aNom, feuille, zone) || !IsMemeNomFeuille(NomDeFeuille(feuille.get()), feuilleEC)) {
      return false;
    }
    aTexte = TexteCellule(feuille.get(), zone.LigneHaut, zone.ColonneGauche, true);
    if (const auto items = ItemsListeDeroulante(aNom)) {
      if (std::find(items->begin(), items->end(), aTexte) == items->end()) aTexte.clear();
    }
    return true;
  };
  for (TzrFiltreReport* filtre : filtres) {
    int trouves = 0;
    std::string texte;
    if (lire(filtre->Liste1, texte)) {
      // The chosen item is one value, commas and all.
      filtre->Valeur1().Clear();
      if (texte.empty()) filtre->Valeur1().SetCommaText(filtre->Valeur1ParDefaut);
      else filtre->Valeur1().Add(texte);
      ++trouves;
    }
    const bool isEntre = IsOperateurComprisEntre(filtre->Operateur());
    if (isEntre && lire(filtre->Liste2, texte)) {
      filtre->SetValeur2(texte.empty() ? filtre->Valeur2ParDefaut : texte);
      ++trouves;
    }
    // A "between" filter needs both of its controls. If one is missing, the bound already read is
    // given up and both take their defaults, so it is not paired with a control that no longer
    // exists.
    if ((isEntre && trouves < 2) || (!isEntre && trouves == 0)) {
      filtre->Valeur1().Clear();
      filtre->Valeur1().Add(filtre->Valeur1ParDefaut);
      if (isEntre) filtre->SetValeur2(filtre->Valeur2ParDefaut);
    }
  }
}

void ReportSpreadsheet::RecupererValeurInvite(TzrReport* aReport, bool aIsFiltreWhere) {
  // These filters reuse a prompt that another filter defines, matched by the name in Invite1. The
  // answer is looked for in this report first, then in the other reports of the workbook, and the
  // default comes last. restantes lets the walk stop as soon as nothing is left to find.
  std::vector<TzrFiltreReport*> existantes = FiltresInvite(*aReport, aIsFiltreWhere, true, false, true);
  std::vector<bool> resolue(existantes.size(), false);
  std::size_t restantes = existantes.size();
  auto resoudre = [&](const std::vector<TzrFiltreReport*>& aNouvelles) {
    for (TzrFiltreReport* nouvelle : aNouvelles) {
      for (std::size_t i = 0; i < existantes.size(); ++i) {
        // The first definition found wins, since a resolved filter is skipped afterwards. One
        // prompt can serve several filters, so the inner loop does not stop at a match.
        if (resolue[i] || existantes[i]->Invite1 != nouvelle->Invite1) continue;
        existantes[i]->Valeur1().SetCommaText(nouvelle->Valeur1().CommaText());
        existantes[i]->SetValeur2(nouvelle->Valeur2());
        resolue[i] = true;
        --restantes;
      }
    }
  };
  resoudre(FiltresInvite(*aReport, aIsFiltreWhere, true, true, false));
  if (restantes > 0) {
    const TzrReport::ScopedReportEC reportEC;
    // One working report is loaded again for each comment. It is declared after reportEC and so
    // destroyed before it, which keeps the whole life of the copy inside that scope.
    ReportTravail travail(new TzrReport(aReport->Owner()));
    for (int i = 0; i < CountFeuille() && restantes > 0; ++i) {
      std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
      if (IsFeuilleSauvegarde(feuille.get())) continue;
      for (const TCommentaireFeuille& cellule : CommentairesFeuille(feuille.get())) {
        if (restantes == 0) break;
        try {
          const std::string texte = DecompresserCommentaireReport(cellule.Texte);
          if (!IsCommentaireReport(texte)) continue;
          if (!travail->ChargerViaCommentaire(this, texte, true, true, nullptr, {}, {})) continue;
          if (!travail->HasInvite(aIsFiltreWhere, true, false)) continue;
          resoudre(FiltresInvite(*travail, aIsFiltreWhere, true, true, false));
        } catch (const std::exception& e) {
          // A report that cannot be loaded is shown and passed over; the prompt may still be found
          // in the next one.
          MontrerInformation(e.what(), false);
        }
      }
    }
  }
  for (std::size_t i = 0; i < existantes.size(); ++i) {
    if (resolue[i]) continue;
    TzrReport::ClassMessageErreur(Msg(strrs_InviteIntrouvable, existantes[i]->Invite1), "", false);
    existantes[i]->Valeur1().Clear();
    existantes[i]->Valeur1().Add(existantes[i]->Valeur1ParDefaut);
    existantes[i]->SetValeur2(existantes[i]->Valeur2ParDefaut);
  }
}

void ReportSpreadsheet::GetNomNouvelleInviteList(TzrProjet* aProjetOwner, StringList& aList,
                                                 TzrRange* aCelluleExclue) {
  aList.Clear();
  // The excluded report is left out on every sheet its break tables stand on, wherever the walk
  // meets it first.
  std::vector<std::string> exclues;
  if (aCelluleExclue) {
    if (std::unique_ptr<TzrRange> ancre = GetCelluleCommentaire(aCelluleExclue)) {
      // Addresses are kept as "Sheet.A1", the same form the walk below builds, because the two are
      // compared as plain text.
      exclues.push_back(ancre->AdresseString(true));
      const std::string texte = DecompresserCommentaireReport(ancre->GetCommentaire());
      if (IsCommentaireReport(texte) && LireHasRupture(LireListeDefinition(texte))) {
        TzrRangeList ruptures;
        GetCelluleCommentaireRuptureList(ruptures, texte, ancre.get());
        for (std::size_t k = 0; k < ruptures.Count(); ++k) exclues.push_back(ruptures.GetItem(k)->AdresseString(true));
      }
    }
  }
  const TzrReport::ScopedReportEC reportEC;
  auto* owner = dynamic_cast<TzrComponent*>(aProjetOwner);
  ReportTravail travail(new TzrReport(owner));
  std::vector<std::string> vues;
  for (int i = 0; i < CountFeuille(); ++i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    if (IsFeuilleSauvegarde(feuille.get())) continue;
    const std::string nomFeuille = NomDeFeuille(feuille.get());
    for (const TCommentaireFeuille& cellule : CommentairesFeuille(feuille.get())) {
      const std::string adresse = nomFeuille + "." + AdresseCellule(cellule.Ligne, cellule.Colonne);
      if (std::find(vues.begin(), vues.end(), adresse) != vues.end()) continue;
      const std::string texte = DecompresserCommentaireReport(cellule.Texte);
      // An excluded report is not loaded, but its address still goes into vues below, together
      // with those of its break tables.
      if (std::find(exclues.begin(), exclues.end(), adresse) == exclues.end()) {
        try {
          if (IsCommentaireReport(texte) && travail->ChargerViaCommentaire(this, texte, false, true, nullptr, {}, {}) &&
              travail->HasInvite(true, true, false)) {
            for (TzrFiltreReport* filtre : FiltresInvite(*travail, true, true, true, false)) aList.Add(filtre->Invite1);
          }
        } catch (const std::exception&) {
          // A report that does not load has no prompt to offer.
        }
      }
      vues.push_back(adresse);
      if (IsCommentaireReport(texte) && LireHasRupture(LireListeDefinition(texte))) {
        TzrRangeList ruptures;
        std::unique_ptr<TzrRange> ancre = feuille->GetRange(AdresseCellule(cellule.Ligne, cellule.Colonne));
        GetCelluleCommentaireRuptureList(ruptures, texte, ancre.get());
        for (std::size_t k = 0; k < ruptures.Count(); ++k) vues.push_back(ruptures.GetItem(k)->AdresseString(true));
      }
    }
  }
}

void ReportSpreadsheet::RecupererValeurZoneChampFixerSurZone(TzrReport* aReport) {
  // Replaces the fixed members of row, column and break fields by the texts a named zone holds
  // now. It concerns ticked fields tied to a zone whose sort is one of the three fixed kinds;
  // others keep their members.
  TzrReport& report = *aReport;
  for (TzrChampReportList* liste :
       {&report.zrChampLigneList(), &report.zrChampColonneList(), &report.zrChampRuptureList()}) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      auto* champ = dynamic_cast<TzrChampReport*>(liste->GetItem(i));
      if (!champ || !champ->IsChecked || !champ->IsFixerSurZone) continue;
      const TTriType tri = champ->Tri();
      if (tri != tFixeSansAjout && tri != tFixeAjoutDebut && tri != tFixeAjoutFin) continue;
      const std::string nomZone = ClassRecupererNomZone(champ->FixerSurZoneNom);
      std::unique_ptr<TzrFeuille> feuille;
      TRectangleCellules zone;
      bool trouve = false;
      try {
        // A failing search and a zone that does not exist give the same message, naming the field
        // and the zone. Only the failure has a cause to add as detail.
        trouve = LireZone(nomZone, feuille, zone);
      } catch (const std::exception& e) {
        throw ExceptionDetail(Msg(strrs_ChampFixerSurZoneInexistante, champ->GetLibelle(), nomZone), e.what());
      }
      if (!trouve) throw ExceptionDetail(Msg(strrs_ChampFixerSurZoneInexistante, champ->GetLibelle(), nomZone));
      StringList membres;
      for (const auto& ligneTextes : TextesRectangle(feuille.get(), zone)) {
        for (const std::string& texte : ligneTextes) {
          // Members are taken row by row without repeats, compared without regard to ASCII case.
          // Paris, PARIS, Lyon gives Paris and Lyon: the first spelling stays and the order of the
          // zone is kept.
          const bool present = std::any_of(membres.Lignes().begin(), membres.Lignes().end(),
                                           [&](const std::string& m) { return SameTextAscii(m, texte); });
          if (!present) membres.Add(texte);
        }
      }
      champ->SetValeurFixerCommaText(membres.CommaText());
    }
  }
  if (report.IsMultiReport()) {
    for (std::size_t i = 0; i < report.zrSousReportList().Count(); ++i) {
      // Sub-reports have field lists of their own, so each goes through the same steps, down to
      // any further level.
      RecupererValeurZoneChampFixerSurZone(report.zrSousReportList().GetItem(i));
    }
  }
}

}  // namespace vantelo
