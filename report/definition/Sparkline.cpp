/*
 * Gives a report's sparkline its settings, either the defaults or values passed in one by one, and
 * creates the cell format that goes with it.
 */
#include "report/definition/Sparkline.h"

namespace vantelo {

namespace {
constexpr double kTeinteSombre = -0.249977111117893;
}

TzrSparkline::TzrSparkline() : FFormatCellule(std::make_unique<TzrFormatCellule>()) {
  // The defaults do not touch the cell format, so the borders set below survive a later call to
  // MettreParDefaut.
  MettreParDefaut();
  FFormatCellule->IsBordureActive = true;
  FFormatCellule->BordureHaut = epbMoyenne;
  FFormatCellule->BordureBas = epbMoyenne;
  FFormatCellule->BordureGauche = epbMoyenne;
  FFormatCellule->BordureDroite = epbMoyenne;
  FFormatCellule->BordureInterneVertical = epbAucune;
  FFormatCellule->BordureInterneHorizontal = epbAucune;
}

void TzrSparkline::MettreParDefaut() {
  FTypeSparkline = slSparklineLigne;
  // Members are set one at a time instead of assigning a new structure, which leaves Color and the
  // visibility of the series as they were.
  FSeries.Theme = 5;
  FSeries.TintShade = 0;
  FNegative.Theme = 6;
  FNegative.TintShade = 0;
  for (TSparklineCouleur* point : {&FMarkers, &FHighPoint, &FLowPoint, &FFirstPoint, &FLastPoint}) {
    point->Theme = 5;
    point->TintShade = kTeinteSombre;
  }
  for (TSparklineCouleur* point : {&FNegative, &FMarkers, &FHighPoint, &FLowPoint, &FFirstPoint, &FLastPoint}) {
    point->Visible = false;
  }
}

void TzrSparkline::Renseigner(std::int32_t aSeriesColor, std::int32_t aSeriesTheme, double aSeriesTint,
                              const TSparklineCouleur& aNegative, const TSparklineCouleur& aMarkers,
                              const TSparklineCouleur& aHighPoint, const TSparklineCouleur& aLowPoint,
                              const TSparklineCouleur& aFirstPoint, const TSparklineCouleur& aLastPoint,
                              TSparklineType aType) {
  // The series has no visibility argument, so its present value is put back; each point brings its
  // own.
  FSeries = TSparklineCouleur{aSeriesColor, aSeriesTheme, aSeriesTint, FSeries.Visible};
  FNegative = aNegative;
  FMarkers = aMarkers;
  FHighPoint = aHighPoint;
  FLowPoint = aLowPoint;
  FFirstPoint = aFirstPoint;
  FLastPoint = aLastPoint;
  FTypeSparkline = aType;
}

}  // namespace vantelo
