// The operations of the in-memory workbook that read the report's cell formats, alerts and
// sparkline settings.

#include "core/Exception.h"
#include "core/Messages.h"
#include "model/objects/Masque.h"
#include "report/definition/FormatCellule.h"
#include "report/definition/Sparkline.h"
#include "report/engine/ClasseurMemoire.h"

namespace vantelo {

namespace {

// The look a program gives cells from a report's cell format; the number format is the mask's.
CellFormat FormatCellules(const TzrFormatCellule& aFormat) {
  CellFormat format;
  format.FontName = aFormat.NomPolice();
  format.FontSize = aFormat.TaillePolice();
  format.Bold = aFormat.IsGras();
  format.Italic = aFormat.IsItalique();
  format.Underline = aFormat.IsSouligne();
  format.StrikeOut = aFormat.IsBarre();
  format.FontColour = CouleurRGB(aFormat.Police.Couleur);
  format.Horizontal = aFormat.AlignementHorizontal;
  format.Vertical = aFormat.AlignementVertical;
  format.Wrap = aFormat.IsRenvoiLigneAuto;
  format.Orientation = aFormat.Orientation;
  // The angle counts only for horizontal text: a DegreOrientation of 45 gives Angle 45 with
  // oHorizontale and 0 with another orientation.
  format.Angle = aFormat.Orientation == oHorizontale ? aFormat.DegreOrientation : 0;
  // The window colour stands for no fill.
  if (aFormat.CouleurFond != clWindow) format.Background = CouleurRGB(aFormat.CouleurFond);
  // Set whether or not borders are active; Bordures decides that apart and carries the same colour
  // again.
  format.BorderColour = CouleurRGB(aFormat.CouleurBordure);
  // A format without a mask falls back to "General", so the number format is set in both cases.
  format.NumberFormat = aFormat.zrMasque() ? aFormat.zrMasque()->MasqueNatif() : std::string("General");
  return format;
}

// Inactive borders give nullopt rather than a set of empty borders, so the caller can tell "no
// borders asked for" from borders that are present.
std::optional<MemoryRange::FormatBorders> Bordures(const TzrFormatCellule& aFormat) {
  if (!aFormat.IsBordureActive) return std::nullopt;
  MemoryRange::FormatBorders bordures;
  // Filled by position: top, bottom, left, right.
  bordures.Outer = {aFormat.BordureHaut, aFormat.BordureBas, aFormat.BordureGauche, aFormat.BordureDroite};
  bordures.InnerVertical = aFormat.BordureInterneVertical;
  bordures.InnerHorizontal = aFormat.BordureInterneHorizontal;
  bordures.Colour = CouleurRGB(aFormat.CouleurBordure);
  return bordures;
}

// The colour is copied as it is, without the CouleurRGB step that cell formats go through, because
// theme and tint travel beside it.
SparklineRecord::Point Point(const TSparklineCouleur& aCouleur) {
  return SparklineRecord::Point{aCouleur.Color, aCouleur.Theme, aCouleur.TintShade, aCouleur.Visible};
}

}  // namespace

void MemoryRange::AffecterFormatALaRange(TzrTableur*, const TzrFormatCellule& aFormatCellule, bool aIsAvecMasque,
                                         bool aIsAlerte, bool aIsAffecterFond) {
  // Called for its check alone, ahead of the count, so a call stopped here by an exception is not
  // counted.
  SheetChecked("AffecterFormatALaRange");
  MemorySpreadsheetApplication::Instance().CountCall(RangeCall::AffecterFormatALaRange);
  CellFormat format = FormatCellules(aFormatCellule);
  // An alert's cells show their value as it is: their mask becomes the general one.
  if (aIsAlerte) format.NumberFormat = "General";
  // Both flags are passed on rather than applied here: the format holds its number format and any
  // fill whatever their values.
  ApplyFormat(format, aIsAvecMasque, aIsAffecterFond, Bordures(aFormatCellule));
}

// Adds one record per active alert, in argument order, after those the sheet already holds. With
// the first and third active and the second null, two records are added.
void MemoryRange::AffecterAlerte(TzrTableur*, const TzrAlerte* aAlerte1, const TzrAlerte* aAlerte2,
                                 const TzrAlerte* aAlerte3) {
  MemorySheet& feuille = SheetChecked("AffecterAlerte");
  MemorySpreadsheetApplication::Instance().CountCall(RangeCall::AffecterAlerte);
  for (const TzrAlerte* alerte : {aAlerte1, aAlerte2, aAlerte3}) {
    if (!alerte || !alerte->IsActif) continue;
    // The rule is recorded, not evaluated, and its format keeps the mask's number format, unlike
    // the alert case of AffecterFormatALaRange.
    feuille.FAlerts.push_back(
        AlertRecord{FAreas, alerte->Operateur, alerte->Valeur1, alerte->Valeur2, FormatCellules(alerte->Format())});
  }
}

void MemorySpreadsheet::AjouterSparkline(TzrRange* aRangeSource, TzrRange* aRangeDestination,
                                         const TzrSparkline& aSparklinePropriete) {
  MemoryRange& source = RangeOf(aRangeSource);
  MemoryRange& destination = RangeOf(aRangeDestination);
  SparklineRecord enregistrement;
  enregistrement.Source = source.Areas();
  enregistrement.Destination = destination.Areas();
  enregistrement.Type = aSparklinePropriete.TypeSparkline();
  // The order is fixed: series, negative, markers, high, low, first, last. The series point is
  // built by hand and marked visible.
  enregistrement.Points = {
      SparklineRecord::Point{aSparklinePropriete.SeriesColorColor(), aSparklinePropriete.SeriesColorTheme(),
                             aSparklinePropriete.SeriesColorTintShade(), true},
      Point(aSparklinePropriete.Negative()),   Point(aSparklinePropriete.Markers()),
      Point(aSparklinePropriete.HighPoint()),  Point(aSparklinePropriete.LowPoint()),
      Point(aSparklinePropriete.FirstPoint()), Point(aSparklinePropriete.LastPoint())};
  // The record is kept by the destination's sheet; the source gives only its areas.
  destination.Sheet()->FSparklines.push_back(std::move(enregistrement));
}

}  // namespace vantelo
