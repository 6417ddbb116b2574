// Ranges of reports and single cells, written once over the cell-level operations: the areas a
// report covers, the emptiness and inclusion tests, the first area, the typed write of one cell and
// the cell beside a range.

#include <algorithm>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/TableurReport.h"

namespace vantelo {

// Builds a single range out of several rectangles, working inside SurFeuille for aFeuille. An
// empty list still gives a range object, with no rectangle selected, so callers that want null for
// "no area" test the list beforehand.
std::unique_ptr<TzrRange> ReportSpreadsheet::RangeZones(TzrFeuille* aFeuille,
                                                        const std::vector<TRectangleCellules>& aZones) {
  std::unique_ptr<TzrRange> range;
  SurFeuille(aFeuille, [&] {
    range = CreerRange();
    bool isPremiere = true;
    for (const auto& zone : aZones) {
      // Only the first rectangle goes in with isPremiere true. The later ones pass false, which
      // tells a new selection from one that extends it.
      range->SelectionnerRange(this, zone.LigneHaut, zone.ColonneGauche, zone.Hauteur(), zone.Largeur(), isPremiere);
      isPremiere = false;
    }
  });
  return range;
}

// Finds the areas of the report anchored at the top left cell of the first rectangle received; the
// other cells of the range are ignored. The result is null when there is no sheet, no cell or no
// area.
std::unique_ptr<TzrRange> ReportSpreadsheet::GetRangeTableau(TzrRange* aCelluleCommentaire,
                                                             bool aIsInclureListeDeroulante) {
  std::unique_ptr<TzrFeuille> feuille;
  const auto cellules = RectanglesRange(aCelluleCommentaire, feuille);
  if (!feuille || cellules.empty()) return nullptr;
  const TRectangleCellules& ancre = cellules.front();
  // Asked for by itself, the area of a definition that does not record its number of labels is
  // an error, not a guess.
  const std::string texte = CommentaireCellule(feuille.get(), ancre.LigneHaut, ancre.ColonneGauche);
  // The comment counts as a definition either as it stands or once a leading 'c' is set aside. The
  // emptiness test comes first because front() needs at least one character.
  if (IsCommentaireReport(texte) ||
      (!texte.empty() && texte.front() == 'c' && IsCommentaireReport(std::string_view(texte).substr(1)))) {
    const ListeDelimitee definition = LireListeDefinition(texte);
    // The converted number is dropped: the call is made for the error it raises when NombreRupture
    // does not read as an integer. A definition holding CountFiltreRupture skips this check.
    if (!definition.Has("CountFiltreRupture")) StrToInt(definition.Valeur("NombreRupture"));
  }
  const auto zones = ZonesAncre(feuille.get(), ancre.LigneHaut, ancre.ColonneGauche, aIsInclureListeDeroulante);
  if (zones.empty()) return nullptr;
  return RangeZones(feuille.get(), zones);
}

// Without a sheet the answer is false, while a sheet with no rectangle gives true, since nothing
// filled was found.
bool ReportSpreadsheet::IsRangeVide(TzrRange* aRange) {
  std::unique_ptr<TzrFeuille> feuille;
  const auto zones = RectanglesRange(aRange, feuille);
  if (!feuille) return false;
  bool isVide = true;
  SurFeuille(feuille.get(), [&] {
    for (const auto& zone : zones) {
      if (!IsRectangleVide(zone)) {
        isVide = false;
        // This leaves the lambda only; isVide carries the answer out to the method.
        return;
      }
    }
  });
  return isVide;
}

// Goes from the active cell to the anchor that CelluleCommentaire finds for it, then keeps the
// first area alone. Unlike GetRangeTableau, it does not check the recorded number of labels.
std::unique_ptr<TzrRange> ReportSpreadsheet::GetRangeTableauSelected() {
  std::unique_ptr<TzrRange> active = GetCelluleActive();
  std::unique_ptr<TzrFeuille> feuille;
  const auto cellules = RectanglesRange(active.get(), feuille);
  if (!feuille || cellules.empty()) return nullptr;
  const auto ancre =
      CelluleCommentaire(feuille.get(), cellules.front().LigneHaut, cellules.front().ColonneGauche, true);
  if (!ancre) return nullptr;
  const auto zones = ZonesAncre(feuille.get(), ancre->Ligne, ancre->Colonne, false);
  if (zones.empty()) return nullptr;
  return RangeZones(feuille.get(), {zones.front()});
}

// True when every rectangle of aRange2 lies within the first rectangle of aRange1, shared edges
// included. With rows 2 to 10 and columns 1 to 4 as container, rows 3 to 10 and columns 2 to 5
// fail because 5 exceeds 4. An empty aRange1 gives false; an empty aRange2 against a filled
// aRange1 gives true.
bool ReportSpreadsheet::IsIncluse(TzrRange* aRange1, TzrRange* aRange2) {
  std::unique_ptr<TzrFeuille> feuille1, feuille2;
  const auto zones1 = RectanglesRange(aRange1, feuille1);
  const auto zones2 = RectanglesRange(aRange2, feuille2);
  if (zones1.empty()) return false;
  const TRectangleCellules& a = zones1.front();
  return std::all_of(zones2.begin(), zones2.end(), [&](const TRectangleCellules& b) {
    return b.LigneHaut >= a.LigneHaut && b.LigneBas <= a.LigneBas && b.ColonneGauche >= a.ColonneGauche &&
           b.ColonneDroite <= a.ColonneDroite;
  });
}

// Takes ownership of the range. With at most one rectangle, or no sheet, the same object is handed
// back; otherwise a new range is returned and the one received is destroyed.
std::unique_ptr<TzrRange> ReportSpreadsheet::GetPremiereArea(std::unique_ptr<TzrRange> aRange) {
  std::unique_ptr<TzrFeuille> feuille;
  const auto zones = RectanglesRange(aRange.get(), feuille);
  if (zones.size() <= 1 || !feuille) return aRange;
  return RangeZones(feuille.get(), {zones.front()});
}

// Writes the value as a block of one row and one column. Every standard exception leaves as
// ExceptionDetail, the type EcrireTypee catches to fall back to text.
void ReportSpreadsheet::EcrireDansCellule(int aIndexHaut, int aIndexGauche, const TValeurTableau& aValue) {
  try {
    EcrireBloc(aIndexHaut, aIndexGauche, {{aValue}});
  } catch (const std::exception& e) {
    throw ExceptionDetail(Msg(strrs_ImpEcrireCellule), e.what());
  }
}

namespace {

// An empty aLue means the text could not be read for its type, so the text is written at once.
// aIsDate decides whether the number is wrapped as a date or written as a plain number.
void EcrireTypee(ReportSpreadsheet& aTableur, int aIndexHaut, int aIndexGauche, const std::string& aValue,
                 const std::optional<double>& aLue, bool aIsDate) {
  if (aLue) {
    try {
      aTableur.EcrireDansCellule(aIndexHaut, aIndexGauche,
                                 aIsDate ? TValeurTableau(TDateTableau{*aLue}) : TValeurTableau(*aLue));
      return;
    } catch (const ExceptionDetail&) {
      // The text itself is written instead; that write's failure leaves the operation.
    }
  }
  aTableur.EcrireDansCellule(aIndexHaut, aIndexGauche, aValue);
}

}  // namespace

void ReportSpreadsheet::EcrireDateDansCellule(int aIndexHaut, int aIndexGauche, const std::string& aValue) {
  EcrireTypee(*this, aIndexHaut, aIndexGauche, aValue, TryStrToDate(aValue, *FormatMachine()), true);
}

void ReportSpreadsheet::EcrireDateTimeDansCellule(int aIndexHaut, int aIndexGauche, const std::string& aValue) {
  EcrireTypee(*this, aIndexHaut, aIndexGauche, aValue, TryStrToDateTime(aValue, *FormatMachine()), true);
}

void ReportSpreadsheet::EcrireFloatDansCellule(int aIndexHaut, int aIndexGauche, const std::string& aValue) {
  EcrireTypee(*this, aIndexHaut, aIndexGauche, aValue, TryStrToFloat(aValue, *FormatMachine()), false);
}

void ReportSpreadsheet::EcrireTimeDansCellule(int aIndexHaut, int aIndexGauche, const std::string& aValue) {
  std::optional<double> lue = TryStrToDateTime(aValue, *FormatMachine());
  // Removes the whole days and keeps the time of day: 45000.75 becomes 0.75. The cast truncates
  // toward zero, so -1.25 becomes -0.25.
  if (lue) *lue -= static_cast<double>(static_cast<long long>(*lue));
  EcrireTypee(*this, aIndexHaut, aIndexGauche, aValue, lue, true);
}

// Gives a single cell on the top row of the first rectangle, four columns after its right edge: a
// right edge at column 3 gives column 7, leaving columns 4 to 6 between. No sheet or rectangle
// gives null, but a target outside the sheet throws.
std::unique_ptr<TzrRange> ReportSpreadsheet::GetCelluleACote(TzrRange* aRange) {
  std::unique_ptr<TzrFeuille> feuille;
  const auto zones = RectanglesRange(aRange, feuille);
  if (!feuille || zones.empty()) return nullptr;
  const TRectangleCellules& zone = zones.front();
  const int colonne = zone.ColonneDroite + 4;
  if (!IsRectangleDansFeuille(zone.LigneHaut, colonne, 1, 1)) {
    throw ExceptionDetail(Msg(strrs_RangeHorsFeuille, 1, 1, zone.LigneHaut, colonne));
  }
  return RangeZones(feuille.get(), {TRectangleCellules{zone.LigneHaut, colonne, zone.LigneHaut, colonne}});
}

}  // namespace vantelo
