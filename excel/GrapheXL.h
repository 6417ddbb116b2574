#pragma once
// Report charts of the office driver. A chart object is the office's embedded chart on a sheet's
// draw page; it is known by the name of its draw shape, because that is the name the saved .xlsx
// keeps (the office writes its own chart-object names empty and reads them back as "Object 1").
// These operations work on the office objects directly; the driver's report operations
// (TzrTableurXL::Graphe and the lookup operations, GrapheXL.cpp) wrap them in office calls.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

#include "core/Constants.h"
#include "report/engine/TableurOutils.h"

namespace vantelo {

// One chart object of a worksheet.
struct TzrGrapheXL {
  css::uno::Reference<css::sheet::XSpreadsheet> Feuille;
  css::uno::Reference<css::drawing::XShape> Forme;

  std::string Nom() const;
  // The embedded chart (loaded by the office on first use).
  css::uno::Reference<css::chart2::XChartDocument> Chart() const;
};

// Points to the office's 1/100 mm and back.
inline constexpr double kCentiemesMmParPoint = 2540.0 / 72.0;

// The chart objects of a sheet, in drawing order.
std::vector<TzrGrapheXL> GraphesDeFeuille(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille);
// A new chart object (an empty clustered column chart) named aNom, placed and sized in points.
TzrGrapheXL AjouterGrapheXL(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille, const std::string& aNom,
                            double aLeft, double aTop, double aWidth, double aHeight);
void SupprimerGrapheXL(const TzrGrapheXL& aGraphe);

// Place and size of a chart object, in points.
struct TCadreGraphe {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
};
TCadreGraphe CadreGraphe(const TzrGrapheXL& aGraphe);
// Width, then height.
void DimensionnerGraphe(const TzrGrapheXL& aGraphe, double aWidth, double aHeight);
// The cells under the object's top-left and bottom-right corners (rows and columns from 1).
TRectangleCellules CellulesSousGraphe(const TzrGrapheXL& aGraphe);
// Left and top edge of a cell (from 1), in points.
std::pair<double, double> PositionCellule(const css::uno::Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne,
                                          int aColonne);

// ---- Source cells ----
// Points the chart at a block of cells: the first aLignesTitre rows of the block name the columns,
// the first aColonnesTitre columns name the rows; series run down the columns (aIsParColonnes) or
// along the rows. A name or category of several cells is the cells' texts joined by a blank.
void DefinirSourceGraphe(const TzrGrapheXL& aGraphe, const TRectangleCellules& aBloc, int aLignesTitre,
                         int aColonnesTitre, bool aIsParColonnes);
// Series down the columns (true) or along the rows (false), as the chart reports it.
bool IsGrapheParColonnes(const TzrGrapheXL& aGraphe);
void DefinirGrapheParColonnes(const TzrGrapheXL& aGraphe, bool aIsParColonnes);

// One series as the chart holds it: its name (the texts of its name cells joined by a blank) and
// the sheet and cells of its values (none for values given as numbers).
struct TSerieGraphe {
  std::string Nom;
  std::string Feuille;
  std::optional<TRectangleCellules> Valeurs;
};
std::vector<TSerieGraphe> SeriesGraphe(const TzrGrapheXL& aGraphe);
// Deletes, last to first, the series whose name is in the list (compared without regard to case);
// returns how many went.
int SupprimerSeriesNommees(const TzrGrapheXL& aGraphe, const std::vector<std::string>& aNoms);
// Deletes every series, first to last; returns how many went.
int SupprimerToutesSeries(const TzrGrapheXL& aGraphe);

// Head totals left out: the first aSeries series are deleted and the other series, with their
// categories, lose their first aPoints points.
void RetirerTeteGraphe(const TzrGrapheXL& aGraphe, int aSeries, int aPoints);

// ---- Type and formatting ----
struct TFormatGrapheXL {
  TGraphiqueType Type = gHistogramme;
  TGraphiqueSousType SousType = gClassique;
  bool Is3D = false;
  bool IsLegende = true;
  // Office colours (0xRRGGBB), given in turn to the series, or to the points of a lone series.
  std::vector<std::int32_t> Couleurs;
  std::string Titre;
};
// The office's diagram service and flags for a report chart type; none for the types that leave
// the chart type as it is (rings and gauges).
struct TTypeDiagramme {
  std::string Service;
  bool Vertical = false;  // bars drawn horizontally
  bool Stacked = false;
  bool Percent = false;
  bool Dim3D = false;
};
std::optional<TTypeDiagramme> TypeDiagramme(TGraphiqueType aType, TGraphiqueSousType aSousType, bool aIs3D);
// The chart's present type in the same terms.
TTypeDiagramme TypeDiagrammeActuel(const TzrGrapheXL& aGraphe);

// Fill and line colour of every series, in order.
struct TCouleursSeries {
  std::vector<std::int32_t> Fond;
  std::vector<std::int32_t> Ligne;
};
TCouleursSeries LireCouleursSeries(const TzrGrapheXL& aGraphe);
// Type, colours, legend, plot area, gridlines, tick labels and title: a new chart (aIsCree) gets
// everything; a refresh (aIsMAJ) of an existing chart keeps the user's type, legend and title and
// only colours it; aRendues are given back when there is no palette (series were removed).
void FormaterGrapheXL(const TzrGrapheXL& aGraphe, const TFormatGrapheXL& aFormat, bool aIsCree, bool aIsMAJ,
                      const TCouleursSeries* aRendues);

// A gauge as drawn: its type, the indicators (count of ticked ones, position of the shown one),
// the office colours of the visible thresholds, the count of ticked thresholds, label display and
// title.
struct TJaugeXL {
  TGraphiqueType Type = gCompteur;
  int NombreIndicateurs = 1;
  int IndexIndicateur = 0;
  std::vector<std::int32_t> CouleursSeuils;
  int NombreSeuils = 0;
  bool IsAfficherValeur = false;
  std::string Titre;
};
// Draws the gauge's series into an emptied chart from the gauge table anchored at the cell.
// Throws ExceptionDetail for fewer than two thresholds or bounds out of order.
void DessinerJaugeXL(const TzrGrapheXL& aGraphe, int aLigneAncre, int aColonneAncre, const TJaugeXL& aJauge,
                     bool aIsCree);

// Writes a PNG picture of the chart object.
void ExporterGraphePNG(const TzrGrapheXL& aGraphe, const std::string& aFichier);

}  // namespace vantelo
