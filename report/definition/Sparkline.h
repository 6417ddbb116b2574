#pragma once
// The settings of a report's row or column sparklines: type, and for the series and each special
// point a colour, a theme colour number, a tint and a visibility; with the format of their cells.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Constants.h"
#include "report/definition/FormatCellule.h"

namespace vantelo {

// The colour of one element of a sparkline.
struct TSparklineCouleur {
  std::int32_t Color = 0;
  std::int32_t Theme = 0;
  double TintShade = 0.0;
  bool Visible = false;
};

class TzrSparkline {
 public:
  // The defaults of MettreParDefaut; a format with medium outer borders and no inner ones.
  TzrSparkline();

  TSparklineType TypeSparkline() const { return FTypeSparkline; }
  std::int32_t SeriesColorColor() const { return FSeries.Color; }
  std::int32_t SeriesColorTheme() const { return FSeries.Theme; }
  double SeriesColorTintShade() const { return FSeries.TintShade; }
  const TSparklineCouleur& Negative() const { return FNegative; }
  const TSparklineCouleur& Markers() const { return FMarkers; }
  const TSparklineCouleur& HighPoint() const { return FHighPoint; }
  const TSparklineCouleur& LowPoint() const { return FLowPoint; }
  const TSparklineCouleur& FirstPoint() const { return FFirstPoint; }
  const TSparklineCouleur& LastPoint() const { return FLastPoint; }
  bool NegativeVisible() const { return FNegative.Visible; }
  bool MarkersVisible() const { return FMarkers.Visible; }
  bool HighPointVisible() const { return FHighPoint.Visible; }
  bool LowPointVisible() const { return FLowPoint.Visible; }
  bool FirstPointVisible() const { return FFirstPoint.Visible; }
  bool LastPointVisible() const { return FLastPoint.Visible; }
  TzrFormatCellule& FormatCellule() { return *FFormatCellule; }
  const TzrFormatCellule& FormatCellule() const { return *FFormatCellule; }

  // Line type; series theme 5, negative points theme 6, the other points theme 5 with a darker
  // tint; nothing visible. Explicit colours are kept.
  void MettreParDefaut();
  // Every setting from its own argument (the spreadsheet reading existing sparklines back).
  void Renseigner(std::int32_t aSeriesColor, std::int32_t aSeriesTheme, double aSeriesTint,
                  const TSparklineCouleur& aNegative, const TSparklineCouleur& aMarkers,
                  const TSparklineCouleur& aHighPoint, const TSparklineCouleur& aLowPoint,
                  const TSparklineCouleur& aFirstPoint, const TSparklineCouleur& aLastPoint, TSparklineType aType);
  std::string ToString() const { return {}; }

 private:
  TSparklineType FTypeSparkline = slSparklineLigne;
  TSparklineCouleur FSeries;
  TSparklineCouleur FNegative;
  TSparklineCouleur FMarkers;
  TSparklineCouleur FHighPoint;
  TSparklineCouleur FLowPoint;
  TSparklineCouleur FFirstPoint;
  TSparklineCouleur FLastPoint;
  std::unique_ptr<TzrFormatCellule> FFormatCellule;
};

}  // namespace vantelo
