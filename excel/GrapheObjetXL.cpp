// Chart objects of a sheet as office objects: lookup, placement, source cells, series, type and
// formatting, picture export.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/chart/ChartDataRowSource.hpp>
#include <com/sun/star/chart/X3DDisplay.hpp>
#include <com/sun/star/chart/XAxisXSupplier.hpp>
#include <com/sun/star/chart/XAxisYSupplier.hpp>
#include <com/sun/star/chart/XChartDocument.hpp>
#include <com/sun/star/chart/XDiagram.hpp>
#include <com/sun/star/chart2/XAxis.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystem.hpp>
#include <com/sun/star/chart2/data/XDataProvider.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDataSeries.hpp>
#include <com/sun/star/chart2/XDataSeriesContainer.hpp>
#include <com/sun/star/chart2/data/XDataReceiver.hpp>
#include <com/sun/star/chart2/data/XDataSource.hpp>
#include <com/sun/star/chart2/data/XLabeledDataSequence.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/XExporter.hpp>
#include <com/sun/star/document/XFilter.hpp>
#include <com/sun/star/drawing/FillStyle.hpp>
#include <com/sun/star/drawing/LineStyle.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XTableChart.hpp>
#include <com/sun/star/table/XTableCharts.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>
#include <rtl/uri.hxx>

#include "core/Exception.h"
#include "core/StringList.h"
#include "excel/GrapheXL.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// The class identifier of the office's embedded charts.
constexpr const char* kClasseChart = "12dcae26-281f-416f-a234-c3086127382e";

// Any office object as its property set; an object without properties, or an empty reference,
// throws here instead of failing at the later call.
Reference<css::beans::XPropertySet> Proprietes(const Reference<css::uno::XInterface>& aObjet) {
  return Reference<css::beans::XPropertySet>(aObjet, UNO_QUERY_THROW);
}

// The page's shapes hold charts together with pictures, drawings and controls, so callers filter
// them with IsGrapheForme.
Reference<css::drawing::XShapes> PageDessin(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::drawing::XDrawPageSupplier> fournisseur(aFeuille, UNO_QUERY_THROW);
  // A sheet's drawing layer is reached only through this interface, marked outdated for documents.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  return Reference<css::drawing::XShapes>(fournisseur->getDrawPage(), UNO_QUERY_THROW);
#pragma GCC diagnostic pop
}

// A chart is an embedded object shape whose class identifier is the chart one. The service is
// tested first because other shapes have no CLSID property to read; an empty reference gives
// false.
bool IsGrapheForme(const Reference<css::drawing::XShape>& aForme) {
  Reference<css::lang::XServiceInfo> service(aForme, UNO_QUERY);
  if (!service.is() || !service->supportsService("com.sun.star.drawing.OLE2Shape")) return false;
  rtl::OUString classe;
  Proprietes(aForme)->getPropertyValue("CLSID") >>= classe;
  // The identifier's letters may come in either case, so they are lowered before the comparison
  // with the lower-case constant.
  return LowerAscii(DepuisOffice(classe)) == kClasseChart;
}

// The spreadsheet's chart object behind a chart shape.
Reference<css::table::XTableChart> TableChart(const TzrGrapheXL& aGraphe) {
  // The sheet's chart collection is keyed by the persistent name of the embedded object, not by
  // the name the shape shows. AjouterGrapheXL relies on the same link in the other direction.
  rtl::OUString persistant;
  Proprietes(aGraphe.Forme)->getPropertyValue("PersistName") >>= persistant;
  Reference<css::table::XTableChartsSupplier> fournisseur(aGraphe.Feuille, UNO_QUERY_THROW);
  return Reference<css::table::XTableChart>(fournisseur->getCharts()->getByName(persistant), UNO_QUERY_THROW);
}

// The same chart seen through the older chart interface, which gives the diagram type, legend,
// title and axes as plain properties; Chart() gives the newer one, which reaches series and data
// sequences.
Reference<css::chart::XChartDocument> ChartAncien(const TzrGrapheXL& aGraphe) {
  Reference<css::chart::XChartDocument> chart(aGraphe.Chart(), UNO_QUERY_THROW);
  return chart;
}

// "$Feuil1.$B$2:$B$5" or "$'My sheet'.$B$2:$B$5" (the office's own range text): sheet and cells.
std::pair<std::string, std::optional<TRectangleCellules>> LireRangeOffice(const std::string& aTexte) {
  // A text without a dot after the sheet name gives that name and no cells, so callers must test
  // the second value before using it.
  std::string feuille;
  std::size_t i = 0;
  if (i < aTexte.size() && aTexte[i] == '$') ++i;
  if (i < aTexte.size() && aTexte[i] == '\'') {
    for (++i; i < aTexte.size(); ++i) {
      if (aTexte[i] == '\'') {
        // Inside quotes a doubled quote stands for one and a single quote ends the name: 'L''an'
        // reads as L'an. A dot within the quotes stays part of the name.
        if (i + 1 < aTexte.size() && aTexte[i + 1] == '\'') {
          feuille += '\'';
          ++i;
          continue;
        }
        ++i;
        break;
      }
      feuille += aTexte[i];
    }
  } else {
    while (i < aTexte.size() && aTexte[i] != '.') feuille += aTexte[i++];
  }
  if (i >= aTexte.size() || aTexte[i] != '.') return {feuille, std::nullopt};
  std::string cellules = aTexte.substr(i + 1);
  // A range over one sheet repeats it after the colon: "$S.$B$2:$S.$B$5".
  const std::size_t deuxPoints = cellules.find(':');
  if (deuxPoints != std::string::npos) {
    // The last dot is sought so that a dot inside the repeated sheet name does no harm. With
    // "$B$2:$S.$B$5" the colon is at 4 and the dot at 7, which leaves "$B$2:$B$5". Without a dot
    // after the colon the text is kept as it is.
    const std::size_t point = cellules.rfind('.');
    if (point != std::string::npos && point > deuxPoints) cellules = cellules.substr(0, deuxPoints + 1) + cellules.substr(point + 1);
  }
  return {feuille, LireAdresseRectangle(cellules)};
}

// The range text, sheet name included, is asked from the office itself, so its quoting is right
// for createDataSequenceByRangeRepresentation.
std::string NomAbsolu(const Reference<css::sheet::XSpreadsheet>& aFeuille, const TRectangleCellules& aZone) {
  rtl::OUString nom;
  Proprietes(CelluleOuZone(aFeuille, aZone))->getPropertyValue("AbsoluteName") >>= nom;
  return DepuisOffice(nom);
}

// Every series of the chart with its container, in order.
struct SerieContenue {
  // A series can only be removed through the chart type that holds it, so the two are kept
  // together.
  Reference<css::chart2::XDataSeriesContainer> Conteneur;
  Reference<css::chart2::XDataSeries> Serie;
};
// Walks coordinate systems, then chart types, then series. The result is a snapshot: callers may
// remove series while looping over it, but must call again to see what is left. A chart without a
// diagram gives an empty list.
std::vector<SerieContenue> Series(const TzrGrapheXL& aGraphe) {
  std::vector<SerieContenue> series;
  Reference<css::chart2::XCoordinateSystemContainer> systemes(aGraphe.Chart()->getFirstDiagram(), UNO_QUERY);
  if (!systemes.is()) return series;
  for (const auto& systeme : systemes->getCoordinateSystems()) {
    Reference<css::chart2::XChartTypeContainer> types(systeme, UNO_QUERY_THROW);
    for (const auto& type : types->getChartTypes()) {
      Reference<css::chart2::XDataSeriesContainer> conteneur(type, UNO_QUERY_THROW);
      for (const auto& serie : conteneur->getDataSeries()) series.push_back({conteneur, serie});
    }
  }
  return series;
}

// The values of a series (the "values-y" sequence, else the first one) with its name cells.
Reference<css::chart2::data::XLabeledDataSequence> SequenceValeurs(const Reference<css::chart2::XDataSeries>& aSerie) {
  Reference<css::chart2::data::XDataSource> source(aSerie, UNO_QUERY_THROW);
  const auto sequences = source->getDataSequences();
  Reference<css::chart2::data::XLabeledDataSequence> premiere;
  for (const auto& sequence : sequences) {
    // Sequences without values are passed over, so a result that is not empty can be read with
    // getValues() without another test.
    if (!sequence.is() || !sequence->getValues().is()) continue;
    if (!premiere.is()) premiere = sequence;
    rtl::OUString role;
    Proprietes(sequence->getValues())->getPropertyValue("Role") >>= role;
    // The role tells the plotted values from others, such as the x values of a scatter chart,
    // which may come first in the list.
    if (role == "values-y") return sequence;
  }
  return premiere;
}

// A number as the chart shows it in a name: without decimals when it has none.
std::string TexteNombre(double aNombre) {
  // Beyond 1e15 a double no longer holds every decimal digit exactly, and the cast could overflow
  // further on; such numbers, and those that are not finite, take the general format. 12.0 gives
  // "12", 0.5 gives "0.5".
  if (std::isfinite(aNombre) && aNombre == std::floor(aNombre) && std::fabs(aNombre) < 1e15) {
    return std::to_string(static_cast<long long>(aNombre));
  }
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.15g", aNombre);
  return texte;
}

// Joins the label cells with spaces, in order: the cells "Nord" and 2020 give "Nord 2020". A
// series without label cells gives an empty name.
std::string NomSerie(const Reference<css::chart2::data::XLabeledDataSequence>& aSequence) {
  if (!aSequence.is() || !aSequence->getLabel().is()) return {};
  std::string nom;
  for (const Any& element : aSequence->getLabel()->getData()) {
    rtl::OUString texte;
    double nombre = 0;
    std::string partie;
    if (element >>= texte) {
      partie = DepuisOffice(texte);
    } else if (element >>= nombre) {
      partie = TexteNombre(nombre);
    }
    if (!nom.empty()) nom += ' ';
    nom += partie;
  }
  return nom;
}

// Counts the cells of the value sequence, so a series whose values cannot be found has zero points
// and a loop over its points does nothing.
sal_Int32 NombrePoints(const Reference<css::chart2::XDataSeries>& aSerie) {
  auto valeurs = SequenceValeurs(aSerie);
  return valeurs.is() ? valeurs->getValues()->getData().getLength() : 0;
}

// Works on a whole series or on one point, as both have these two properties.
void Colorer(const Reference<css::beans::XPropertySet>& aObjet, std::int32_t aFond, std::int32_t aLigne) {
  aObjet->setPropertyValue("Color", Any(aFond));
  aObjet->setPropertyValue("BorderColor", Any(aLigne));
}

// For settings that not every chart accepts. Only the office's exceptions are dropped, and the
// rest of the action after the failing call is skipped, so unrelated settings need a call each.
void Ignorer(const std::function<void()>& aAction) {
  try {
    aAction();
  } catch (const css::uno::Exception&) {
  }
}

}  // namespace

std::string TzrGrapheXL::Nom() const {
  Reference<css::container::XNamed> nom(Forme, UNO_QUERY_THROW);
  return DepuisOffice(nom->getName());
}

// The embedded document is read from the shape at each call and not kept. The exception names the
// chart, so that the user can find it on the sheet.
Reference<css::chart2::XChartDocument> TzrGrapheXL::Chart() const {
  Reference<css::chart2::XChartDocument> chart;
  Proprietes(Forme)->getPropertyValue("Model") >>= chart;
  if (!chart.is()) throw ExceptionDetail("The chart object \"" + Nom() + "\" holds no chart");
  return chart;
}

// Charts come in the drawing order of the page. Shapes of other kinds are left out, so an index in
// this list is not an index on the page.
std::vector<TzrGrapheXL> GraphesDeFeuille(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  std::vector<TzrGrapheXL> graphes;
  Reference<css::drawing::XShapes> page = PageDessin(aFeuille);
  const sal_Int32 n = page->getCount();
  for (sal_Int32 i = 0; i < n; ++i) {
    Reference<css::drawing::XShape> forme(page->getByIndex(i), UNO_QUERY);
    if (IsGrapheForme(forme)) graphes.push_back({aFeuille, forme});
  }
  return graphes;
}

// Takes points, works in hundredths of a millimetre, and returns the new chart with its shape
// already named. The chart is made through the sheet's collection, which returns nothing, so the
// shape must then be found on the page.
TzrGrapheXL AjouterGrapheXL(const Reference<css::sheet::XSpreadsheet>& aFeuille, const std::string& aNom, double aLeft,
                            double aTop, double aWidth, double aHeight) {
  Reference<css::table::XTableChartsSupplier> fournisseur(aFeuille, UNO_QUERY_THROW);
  Reference<css::table::XTableCharts> charts = fournisseur->getCharts();
  // The office's own object name only has to be free among its objects; the shape carries ours.
  // The office's object names are unique in the whole workbook: a random one.
  static std::mt19937_64 hasard{std::random_device{}()};
  std::string interne;
  do {
    // At most twelve random digits follow the prefix. The loop only tests the names of this
    // sheet's charts; for the rest of the workbook it relies on the size of the draw.
    interne = "zrObjet" + std::to_string(hasard() % 1000000000000ULL);
  } while (charts->hasByName(VersOffice(interne)));
  // Rounds to the nearest unit. Width and height are then held to at least 1, so that a size of
  // zero still gives a frame.
  const auto centiemes = [](double aPoints) { return static_cast<sal_Int32>(std::lround(aPoints * kCentiemesMmParPoint)); };
  css::awt::Rectangle cadre(centiemes(aLeft), centiemes(aTop), std::max<sal_Int32>(centiemes(aWidth), 1),
                            std::max<sal_Int32>(centiemes(aHeight), 1));
  // A chart needs cells to start from; its source is set right after.
  const css::table::CellRangeAddress depart = AdresseZone(IndexFeuille(aFeuille), {1, 1, 1, 1});
  Sequence<css::table::CellRangeAddress> zones(&depart, 1);
  charts->addNewByName(VersOffice(interne), cadre, zones, false, false);
  Reference<css::drawing::XShapes> page = PageDessin(aFeuille);
  // Searched from the end, since a new shape is normally put on top of the others and is then
  // found at once. The persistent name decides, not the position.
  for (sal_Int32 i = page->getCount() - 1; i >= 0; --i) {
    Reference<css::drawing::XShape> forme(page->getByIndex(i), UNO_QUERY);
    if (!IsGrapheForme(forme)) continue;
    rtl::OUString persistant;
    Proprietes(forme)->getPropertyValue("PersistName") >>= persistant;
    if (DepuisOffice(persistant) != interne) continue;
    // Only the shape's visible name changes; the persistent name stays, and TableChart still finds
    // the chart by it.
    Reference<css::container::XNamed>(forme, UNO_QUERY_THROW)->setName(VersOffice(aNom));
    return {aFeuille, forme};
  }
  throw ExceptionDetail("The office made no chart object \"" + aNom + "\"");
}

void SupprimerGrapheXL(const TzrGrapheXL& aGraphe) { PageDessin(aGraphe.Feuille)->remove(aGraphe.Forme); }

// The opposite conversion of AjouterGrapheXL: office units back to points.
TCadreGraphe CadreGraphe(const TzrGrapheXL& aGraphe) {
  const css::awt::Point position = aGraphe.Forme->getPosition();
  const css::awt::Size taille = aGraphe.Forme->getSize();
  return {position.X / kCentiemesMmParPoint, position.Y / kCentiemesMmParPoint, taille.Width / kCentiemesMmParPoint,
          taille.Height / kCentiemesMmParPoint};
}

// Width first, then height, in two settings. The same size variable serves both, so the second one
// carries the new width along and does not bring the old one back.
void DimensionnerGraphe(const TzrGrapheXL& aGraphe, double aWidth, double aHeight) {
  css::awt::Size taille = aGraphe.Forme->getSize();
  taille.Width = static_cast<sal_Int32>(std::lround(aWidth * kCentiemesMmParPoint));
  aGraphe.Forme->setSize(taille);
  taille.Height = static_cast<sal_Int32>(std::lround(aHeight * kCentiemesMmParPoint));
  aGraphe.Forme->setSize(taille);
}

namespace {
// Row and column count from 1 here and from 0 in the office. The result is the cell's top left
// corner in hundredths of a millimetre.
css::awt::Point PositionCentiemes(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne) {
  css::awt::Point position;
  Proprietes(aFeuille->getCellByPosition(aColonne - 1, aLigne - 1))->getPropertyValue("Position") >>= position;
  return position;
}
// The last index from 1 to aMax whose edge is at or before aCoordonnee.
int Sous(int aMax, sal_Int32 aCoordonnee, const std::function<sal_Int32(int)>& aBord) {
  // Binary search, as each edge costs a call to the office. Edges must not decrease with the
  // index. The answer stays between bas and haut, and 1 is returned even when its edge lies after
  // the coordinate.
  int bas = 1;
  int haut = aMax;
  while (bas < haut) {
    // The middle is rounded up: with bas 3 and haut 4 it is 4, so either branch narrows the span.
    // Rounded down it would be 3, and bas = 3 would loop for ever. With edges at 0, 100, 200 and
    // so on, aMax 8 and coordinate 250, it tries 5, 3, then 4, and returns 3.
    const int milieu = bas + (haut - bas + 1) / 2;
    if (aBord(milieu) <= aCoordonnee) {
      bas = milieu;
    } else {
      haut = milieu - 1;
    }
  }
  return bas;
}
}  // namespace

std::pair<double, double> PositionCellule(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne) {
  const css::awt::Point p = PositionCentiemes(aFeuille, aLigne, aColonne);
  return {p.X / kCentiemesMmParPoint, p.Y / kCentiemesMmParPoint};
}

// The cells under the chart's top left and bottom right corners, as one rectangle. Columns are
// measured along row 1 and rows down column 1, which is enough because a column or row has the
// same edge all along the sheet.
TRectangleCellules CellulesSousGraphe(const TzrGrapheXL& aGraphe) {
  const css::awt::Point position = aGraphe.Forme->getPosition();
  const css::awt::Size taille = aGraphe.Forme->getSize();
  const auto& f = aGraphe.Feuille;
  const auto colonne = [&](sal_Int32 x) { return Sous(kNombreColonnesFeuille, x, [&](int c) { return PositionCentiemes(f, 1, c).X; }); };
  const auto ligne = [&](sal_Int32 y) { return Sous(kNombreLignesFeuille, y, [&](int l) { return PositionCentiemes(f, l, 1).Y; }); };
  // A corner lying exactly on an edge belongs to the cell that starts there, so a chart ending
  // where column 5 begins counts column 5 too.
  return {ligne(position.Y), colonne(position.X), ligne(position.Y + taille.Height), colonne(position.X + taille.Width)};
}

// Points the chart at a block whose first rows and columns are labels. The office first gets a
// reduced block it can read by itself; label cells beyond one row or column are then attached by
// hand. With rows 1 to 10, columns 1 to 5, two label rows and one label column, the reduced block
// is rows 2 to 10, columns 1 to 5.
void DefinirSourceGraphe(const TzrGrapheXL& aGraphe, const TRectangleCellules& aBloc, int aLignesTitre,
                         int aColonnesTitre, bool aIsParColonnes) {
  Reference<css::chart2::XChartDocument> chart = aGraphe.Chart();
  // The office reads one row of names and one column of categories: it gets the block from the
  // last label row and column on, and the series then get their whole label cells.
  const TRectangleCellules reduit{aBloc.LigneHaut + std::max(aLignesTitre - 1, 0),
                                  aBloc.ColonneGauche + std::max(aColonnesTitre - 1, 0), aBloc.LigneBas,
                                  aBloc.ColonneDroite};
  // Series in columns take their names from the label rows and their categories from the label
  // columns; series in rows do the reverse.
  const int noms = aIsParColonnes ? aLignesTitre : aColonnesTitre;
  const int categories = aIsParColonnes ? aColonnesTitre : aLignesTitre;
  // The cells go through the spreadsheet's own chart object, which takes the office's display
  // lock before the chart's: setting them on the chart directly can deadlock with the office
  // drawing the chart at the same moment. It keeps the chart's orientation, which is switched
  // afterwards when it differs (the cells then set again for the labels to follow).
  Reference<css::table::XTableChart> tableChart = TableChart(aGraphe);
  const css::table::CellRangeAddress zone = AdresseZone(IndexFeuille(aGraphe.Feuille), reduit);
  // Each change makes the office read the cells again: only what differs is set.
  const auto poser = [&] {
    // The header switches go before the ranges, so that the cells are read with the right first
    // row and column. A count of zero labels turns the switch off.
    if (tableChart->getHasColumnHeaders() != (aLignesTitre > 0)) tableChart->setHasColumnHeaders(aLignesTitre > 0);
    if (tableChart->getHasRowHeaders() != (aColonnesTitre > 0)) tableChart->setHasRowHeaders(aColonnesTitre > 0);
    const auto actuelles = tableChart->getRanges();
    // Only a single range equal in sheet and in all four borders counts as already set; a chart
    // fed by several ranges is always given the new one.
    const bool meme = actuelles.getLength() == 1 && actuelles[0].Sheet == zone.Sheet &&
                      actuelles[0].StartColumn == zone.StartColumn && actuelles[0].StartRow == zone.StartRow &&
                      actuelles[0].EndColumn == zone.EndColumn && actuelles[0].EndRow == zone.EndRow;
    if (!meme) tableChart->setRanges(Sequence<css::table::CellRangeAddress>(&zone, 1));
  };
  poser();
  if (IsGrapheParColonnes(aGraphe) != aIsParColonnes) {
    DefinirGrapheParColonnes(aGraphe, aIsParColonnes);
    poser();
  }
  // With at most one label row and one label column, the reduced block is the whole block and the
  // office has read all the labels.
  if (aLignesTitre <= 1 && aColonnesTitre <= 1) return;

  Reference<css::chart2::data::XDataProvider> fournisseur = chart->getDataProvider();
  const auto sequence = [&](const TRectangleCellules& aZone, const char* aRole) {
    Reference<css::chart2::data::XDataSequence> s =
        fournisseur->createDataSequenceByRangeRepresentation(VersOffice(NomAbsolu(aGraphe.Feuille, aZone)));
    // A sequence made from a range text has to be told its part in the chart: the role is what
    // marks it as a label or as categories.
    Proprietes(s)->setPropertyValue("Role", Any(rtl::OUString::createFromAscii(aRole)));
    return s;
  };
  // First row and column of the data proper. In the example above these are row 3 and column 2.
  const int premiereLigne = aBloc.LigneHaut + aLignesTitre;
  const int premiereColonne = aBloc.ColonneGauche + aColonnesTitre;
  if (noms > 1) {
    for (const SerieContenue& s : Series(aGraphe)) {
      auto valeurs = SequenceValeurs(s.Serie);
      if (!valeurs.is()) continue;
      // Where a series stands is read back from its own values instead of counted, so its label
      // follows the right column or row. A series whose range cannot be read keeps the label it
      // has.
      auto zone = LireRangeOffice(DepuisOffice(valeurs->getValues()->getSourceRangeRepresentation())).second;
      if (!zone) continue;
      // For series in columns the label runs down all the label rows above the values: values in
      // column 3 with two label rows take rows 1 to 2 of column 3. For series in rows it runs
      // across the label columns of the series' row.
      valeurs->setLabel(aIsParColonnes
                            ? sequence({aBloc.LigneHaut, zone->ColonneGauche, premiereLigne - 1, zone->ColonneGauche}, "label")
                            : sequence({zone->LigneHaut, aBloc.ColonneGauche, zone->LigneHaut, premiereColonne - 1}, "label"));
    }
  }
  if (categories > 1) {
    // The categories cover all label columns beside the data, or all label rows above it, without
    // the corner where the two meet. This gives the axis several levels of labels.
    const TRectangleCellules zone = aIsParColonnes
                                        ? TRectangleCellules{premiereLigne, aBloc.ColonneGauche, aBloc.LigneBas, premiereColonne - 1}
                                        : TRectangleCellules{aBloc.LigneHaut, premiereColonne, premiereLigne - 1, aBloc.ColonneDroite};
    Reference<css::chart2::XCoordinateSystemContainer> systemes(chart->getFirstDiagram(), UNO_QUERY_THROW);
    for (const auto& systeme : systemes->getCoordinateSystems()) {
      // Dimension 0, index 0 is the main x axis, the one that carries the categories.
      Reference<css::chart2::XAxis> axe = systeme->getAxisByDimension(0, 0);
      if (!axe.is()) continue;
      css::chart2::ScaleData echelle = axe->getScaleData();
      if (!echelle.Categories.is()) continue;
      echelle.Categories->setValues(sequence(zone, "categories"));
      // The scale data is a copy of the axis's structure, so it has to be handed back for the axis
      // to take the change.
      axe->setScaleData(echelle);
    }
  }
}

// Answers columns when the diagram's property holds no orientation that can be read.
bool IsGrapheParColonnes(const TzrGrapheXL& aGraphe) {
  css::chart::ChartDataRowSource source = css::chart::ChartDataRowSource_COLUMNS;
  Proprietes(ChartAncien(aGraphe)->getDiagram())->getPropertyValue("DataRowSource") >>= source;
  return source == css::chart::ChartDataRowSource_COLUMNS;
}

// Changes the orientation alone. DefinirSourceGraphe checks the cells and headers again after it.
void DefinirGrapheParColonnes(const TzrGrapheXL& aGraphe, bool aIsParColonnes) {
  Proprietes(ChartAncien(aGraphe)->getDiagram())
      ->setPropertyValue("DataRowSource", Any(aIsParColonnes ? css::chart::ChartDataRowSource_COLUMNS
                                                             : css::chart::ChartDataRowSource_ROWS));
}

// One entry for each series, in the order of Series, even when its values are missing; such an
// entry has an empty name and no cells.
std::vector<TSerieGraphe> SeriesGraphe(const TzrGrapheXL& aGraphe) {
  std::vector<TSerieGraphe> resultat;
  for (const SerieContenue& s : Series(aGraphe)) {
    TSerieGraphe serie;
    auto valeurs = SequenceValeurs(s.Serie);
    serie.Nom = NomSerie(valeurs);
    if (valeurs.is()) {
      // The sheet name is kept apart from the cells: a range text that names a sheet but has
      // unreadable cells still fills Feuille and leaves Valeurs empty.
      auto [feuille, zone] = LireRangeOffice(DepuisOffice(valeurs->getValues()->getSourceRangeRepresentation()));
      serie.Feuille = feuille;
      serie.Valeurs = zone;
    }
    resultat.push_back(std::move(serie));
  }
  return resultat;
}

// Removes each series whose name is in the list, several of the same name included, and returns
// how many went. Case is ignored for ASCII letters only; an accented letter must match as written.
int SupprimerSeriesNommees(const TzrGrapheXL& aGraphe, const std::vector<std::string>& aNoms) {
  if (aNoms.empty()) return 0;
  std::vector<std::string> noms;
  for (const auto& nom : aNoms) noms.push_back(LowerAscii(nom));
  const auto series = Series(aGraphe);
  int supprimees = 0;
  // Goes from last to first over the snapshot, so a removal does not touch the series still to be
  // looked at.
  for (auto it = series.rbegin(); it != series.rend(); ++it) {
    const std::string nom = LowerAscii(NomSerie(SequenceValeurs(it->Serie)));
    if (std::find(noms.begin(), noms.end(), nom) == noms.end()) continue;
    it->Conteneur->removeDataSeries(it->Serie);
    ++supprimees;
  }
  return supprimees;
}

// Returns the number of series removed. The chart object itself stays on the sheet.
int SupprimerToutesSeries(const TzrGrapheXL& aGraphe) {
  const auto series = Series(aGraphe);
  for (const SerieContenue& s : series) s.Conteneur->removeDataSeries(s.Serie);
  return static_cast<int>(series.size());
}

// Takes leading totals out of a chart that has its source: aSeries whole series first, then
// aPoints points at the start of each remaining one. The cells of the sheet are not changed, only
// the ranges the chart reads.
void RetirerTeteGraphe(const TzrGrapheXL& aGraphe, int aSeries, int aPoints) {
  // The first series go (head-total columns or rows along the series).
  auto series = Series(aGraphe);
  // Asking for more series than the chart has removes them all and stops there.
  for (int i = 0; i < aSeries && static_cast<std::size_t>(i) < series.size(); ++i) {
    series[static_cast<std::size_t>(i)].Conteneur->removeDataSeries(series[static_cast<std::size_t>(i)].Serie);
  }
  if (aPoints <= 0) return;
  // The first points of the others, with their categories, start later.
  Reference<css::chart2::XChartDocument> chart = aGraphe.Chart();
  Reference<css::chart2::data::XDataProvider> fournisseur = chart->getDataProvider();
  // Points run down the columns of series in columns, along the rows of series in rows.
  const bool colonne = IsGrapheParColonnes(aGraphe);
  // Gives the same range without its first aPoints cells, or an empty reference when there is
  // nothing to change or nothing would remain. B2:B5 with one point becomes B3:B5; with four
  // points the top row would be 6, past row 5, and the result is empty.
  const auto raccourcie = [&](const Reference<css::chart2::data::XDataSequence>& aSequence)
      -> Reference<css::chart2::data::XDataSequence> {
    if (!aSequence.is()) return {};
    auto [feuille, zone] = LireRangeOffice(DepuisOffice(aSequence->getSourceRangeRepresentation()));
    if (!zone) return {};
    TRectangleCellules reste = *zone;
    if (colonne) {
      reste.LigneHaut += aPoints;
    } else {
      reste.ColonneGauche += aPoints;
    }
    if (reste.LigneHaut > reste.LigneBas || reste.ColonneGauche > reste.ColonneDroite) return {};
    rtl::OUString role;
    // The role is carried over to the new sequence, since SequenceValeurs would no longer
    // recognise the values without it.
    Proprietes(aSequence)->getPropertyValue("Role") >>= role;
    Reference<css::chart2::data::XDataSequence> s =
        fournisseur->createDataSequenceByRangeRepresentation(VersOffice(NomAbsolu(aGraphe.Feuille, reste)));
    Proprietes(s)->setPropertyValue("Role", Any(role));
    return s;
  };
  // Series are listed again, because the first list still holds those just removed.
  for (const SerieContenue& s : Series(aGraphe)) {
    Reference<css::chart2::data::XDataSource> source(s.Serie, UNO_QUERY_THROW);
    for (const auto& sequence : source->getDataSequences()) {
      if (!sequence.is()) continue;
      // Only the values are shortened; the label cells stay, so series keep their names. A series
      // too short to lose aPoints cells keeps its range.
      if (auto nouvelle = raccourcie(sequence->getValues()); nouvelle.is()) sequence->setValues(nouvelle);
    }
  }
  Reference<css::chart2::XCoordinateSystemContainer> systemes(chart->getFirstDiagram(), UNO_QUERY_THROW);
  for (const auto& systeme : systemes->getCoordinateSystems()) {
    Reference<css::chart2::XAxis> axe = systeme->getAxisByDimension(0, 0);
    if (!axe.is()) continue;
    css::chart2::ScaleData echelle = axe->getScaleData();
    if (!echelle.Categories.is()) continue;
    // The categories lose the same points as the values, otherwise each label would stand under
    // the value of a later point.
    if (auto nouvelle = raccourcie(echelle.Categories->getValues()); nouvelle.is()) {
      echelle.Categories->setValues(nouvelle);
      axe->setScaleData(echelle);
    }
  }
}

// Translates the program's type into the office's diagram service and switches, in the order
// orientation, stacked, percent, 3D. Full stacking sets both stacked and percent. A type without
// an office form gives no value, and FormaterGrapheXL then leaves the diagram alone.
std::optional<TTypeDiagramme> TypeDiagramme(TGraphiqueType aType, TGraphiqueSousType aSousType, bool aIs3D) {
  const bool empile = aSousType == gEmpile || aSousType == gEmpile100;
  const bool pourcent = aSousType == gEmpile100;
  switch (aType) {
    case gHistogramme: return TTypeDiagramme{"com.sun.star.chart.BarDiagram", false, empile, pourcent, aIs3D};
    // Bars and columns are the same office diagram; "Vertical" set to true is what lays the bars
    // horizontally.
    case gBarre: return TTypeDiagramme{"com.sun.star.chart.BarDiagram", true, empile, pourcent, aIs3D};
    // Stacked lines have no 3D form.
    case gCourbe: return TTypeDiagramme{"com.sun.star.chart.LineDiagram", false, empile, pourcent, aIs3D && !empile};
    case gSecteur: return TTypeDiagramme{"com.sun.star.chart.PieDiagram", false, false, false, aIs3D};
    case gAire: return TTypeDiagramme{"com.sun.star.chart.AreaDiagram", false, empile, pourcent, aIs3D};
    case gNuageDePoints: return TTypeDiagramme{"com.sun.star.chart.XYDiagram", false, false, false, false};
    case gRadar: return TTypeDiagramme{"com.sun.star.chart.NetDiagram", false, false, false, false};
    default: return std::nullopt;
  }
}

// Reads the diagram in the same form as TypeDiagramme returns, so that FormaterGrapheXL can
// compare the two field by field.
TTypeDiagramme TypeDiagrammeActuel(const TzrGrapheXL& aGraphe) {
  Reference<css::chart::XDiagram> diagramme = ChartAncien(aGraphe)->getDiagram();
  TTypeDiagramme type;
  type.Service = DepuisOffice(diagramme->getDiagramType());
  auto p = Proprietes(diagramme);
  const auto lire = [&](const char* aNom, bool& aValeur) {
    // Each switch is read on its own, because a diagram lacking one property must not prevent the
    // others from being read; the missing one keeps its initial value.
    Ignorer([&] { p->getPropertyValue(rtl::OUString::createFromAscii(aNom)) >>= aValeur; });
  };
  lire("Vertical", type.Vertical);
  lire("Stacked", type.Stacked);
  lire("Percent", type.Percent);
  lire("Dim3D", type.Dim3D);
  // "Percent" implies stacking; bars alone have an orientation.
  if (type.Service != "com.sun.star.chart.BarDiagram") type.Vertical = false;
  // Without this, a fully stacked chart that reports only "Percent" would look different from the
  // wanted type, and its settings would be applied again.
  if (type.Percent) type.Stacked = true;
  return type;
}

// Fond and Ligne run in step, one entry for each series in the order of Series. FormaterGrapheXL
// takes the same structure to put colours back by position.
TCouleursSeries LireCouleursSeries(const TzrGrapheXL& aGraphe) {
  TCouleursSeries couleurs;
  for (const SerieContenue& s : Series(aGraphe)) {
    std::int32_t fond = 0;
    std::int32_t ligne = 0;
    auto p = Proprietes(s.Serie);
    p->getPropertyValue("Color") >>= fond;
    p->getPropertyValue("BorderColor") >>= ligne;
    couleurs.Fond.push_back(fond);
    couleurs.Ligne.push_back(ligne);
  }
  return couleurs;
}

// What is set depends on the two flags. A refresh of an existing chart gets colours only; a
// formatting that is neither creation nor refresh adds type, legend and title; a creation also
// clears the walls, grids and frame line and sets the axis text size.
void FormaterGrapheXL(const TzrGrapheXL& aGraphe, const TFormatGrapheXL& aFormat, bool aIsCree, bool aIsMAJ,
                      const TCouleursSeries* aRendues) {
  Reference<css::chart::XChartDocument> ancien = ChartAncien(aGraphe);
  // Type: a refresh keeps the type its user may have chosen.
  if (aIsCree || !aIsMAJ) {
    if (auto type = TypeDiagramme(aFormat.Type, aFormat.SousType, aFormat.Is3D)) {
      const TTypeDiagramme actuel = TypeDiagrammeActuel(aGraphe);
      const bool different = actuel.Service != type->Service || actuel.Vertical != type->Vertical ||
                             actuel.Stacked != type->Stacked || actuel.Percent != type->Percent ||
                             actuel.Dim3D != type->Dim3D;
      // A pie has its settings applied even when nothing differs.
      if (different || aFormat.Type == gSecteur) {
        // The diagram is replaced only when its service changes; otherwise the existing one is
        // adjusted in place.
        if (actuel.Service != type->Service) {
          Reference<css::lang::XMultiServiceFactory> fabrique(ancien, UNO_QUERY_THROW);
          Reference<css::chart::XDiagram> diagramme(fabrique->createInstance(VersOffice(type->Service)), UNO_QUERY_THROW);
          ancien->setDiagram(diagramme);
        }
        // The diagram is fetched again here, since it may just have been replaced and a reference
        // taken earlier would point to the old one.
        auto p = Proprietes(ancien->getDiagram());
        p->setPropertyValue("Dim3D", Any(type->Dim3D));
        if (type->Service == "com.sun.star.chart.BarDiagram") p->setPropertyValue("Vertical", Any(type->Vertical));
        // Pie, scatter and net diagrams are not given the stacking switches; TypeDiagramme returns
        // false for both in these three.
        if (type->Service != "com.sun.star.chart.PieDiagram" && type->Service != "com.sun.star.chart.XYDiagram" &&
            type->Service != "com.sun.star.chart.NetDiagram") {
          p->setPropertyValue("Stacked", Any(type->Stacked));
          p->setPropertyValue("Percent", Any(type->Percent));
        }
      }
    }
  }

  // Colours, in every run.
  const auto series = Series(aGraphe);
  // The series were listed after the type step, which can replace the diagram they belong to.
  const std::size_t n = aFormat.Couleurs.size();
  if (n > 0 && series.size() >= 2) {
    for (std::size_t i = 0; i < series.size(); ++i) {
      // Colours start over when there are fewer than series: with three colours, the fourth series
      // takes the first again.
      const std::int32_t c = aFormat.Couleurs[i % n];
      Colorer(Proprietes(series[i].Serie), c, c);
    }
  } else if (n > 0 && series.size() == 1) {
    // A lone series would show one colour throughout, so its points take the colours in turn
    // instead.
    const sal_Int32 points = NombrePoints(series.front().Serie);
    for (sal_Int32 j = 0; j < points; ++j) {
      const std::int32_t c = aFormat.Couleurs[static_cast<std::size_t>(j) % n];
      Colorer(series.front().Serie->getDataPointByIndex(j), c, c);
    }
  } else if (n == 0 && aRendues) {
    // With no colours in the format, the given ones go back by position. Only the common length is
    // used, so series added since keep what the office gave them.
    const std::size_t m = std::min(aRendues->Fond.size(), series.size());
    for (std::size_t i = 0; i < m; ++i) Colorer(Proprietes(series[i].Serie), aRendues->Fond[i], aRendues->Ligne[i]);
  }

  // Legend, only outside a refresh; its failures do not matter.
  if (!aIsMAJ) {
    Ignorer([&] {
      auto p = Proprietes(ancien);
      p->setPropertyValue("HasLegend", Any(aFormat.IsLegende));
      // The legend must be switched on before its text size can be set.
      if (aFormat.IsLegende) Proprietes(ancien->getLegend())->setPropertyValue("CharHeight", Any(8.0F));
    });
  }

  // Pies and radars are left out of the axis text setting below; this follows the requested type,
  // not the one the diagram has.
  const bool sansAxes = aFormat.Type == gSecteur || aFormat.Type == gRadar;
  if (aIsCree && !series.empty()) {
    Reference<css::chart::X3DDisplay> affichage(ancien->getDiagram(), UNO_QUERY);
    // Only diagrams with a wall behind the data get it cleared.
    if (affichage.is() && affichage->getWall().is()) {
      auto mur = affichage->getWall();
      mur->setPropertyValue("LineStyle", Any(css::drawing::LineStyle_NONE));
      mur->setPropertyValue("FillStyle", Any(css::drawing::FillStyle_NONE));
    }
    auto p = Proprietes(ancien->getDiagram());
    for (const char* grille : {"HasXAxisGrid", "HasXAxisHelpGrid", "HasYAxisGrid", "HasYAxisHelpGrid"}) {
      // Each grid is switched off separately, so a diagram lacking one of them still loses the
      // others.
      Ignorer([&] { p->setPropertyValue(rtl::OUString::createFromAscii(grille), Any(false)); });
    }
  }
  if (aIsCree) {
    Proprietes(ancien->getArea())->setPropertyValue("LineStyle", Any(css::drawing::LineStyle_NONE));
    if (!sansAxes) {
      // The axes are queried without throwing, as a diagram may lack either one.
      Reference<css::chart::XAxisXSupplier> x(ancien->getDiagram(), UNO_QUERY);
      Reference<css::chart::XAxisYSupplier> y(ancien->getDiagram(), UNO_QUERY);
      if (x.is() && x->getXAxis().is()) x->getXAxis()->setPropertyValue("CharHeight", Any(8.0F));
      if (y.is() && y->getYAxis().is()) y->getYAxis()->setPropertyValue("CharHeight", Any(8.0F));
    }
  }

  // Title, only outside a refresh.
  if (aIsCree || !aIsMAJ) {
    auto p = Proprietes(ancien);
    // The switch creates or removes the title object, so it comes before the text. An empty title
    // takes away any title the chart had.
    p->setPropertyValue("HasMainTitle", Any(!aFormat.Titre.empty()));
    if (!aFormat.Titre.empty()) Proprietes(ancien->getTitle())->setPropertyValue("String", Any(VersOffice(aFormat.Titre)));
  }
}

// Writes the chart alone, as the source given to the exporter is its shape and not the sheet. The
// source must be set before the filter runs.
void ExporterGraphePNG(const TzrGrapheXL& aGraphe, const std::string& aFichier) {
  Reference<css::uno::XComponentContext> contexte = OfficeProcess::Instance().Contexte();
  Reference<css::document::XExporter> exporteur(
      contexte->getServiceManager()->createInstanceWithContext("com.sun.star.drawing.GraphicExportFilter", contexte),
      UNO_QUERY_THROW);
  exporteur->setSourceDocument(Reference<css::lang::XComponent>(aGraphe.Forme, UNO_QUERY_THROW));
  Reference<css::document::XFilter> filtre(exporteur, UNO_QUERY_THROW);
  css::beans::PropertyValue arguments[] = {
      {"URL", 0, Any(UrlFichier(aFichier)), {}},
      {"MediaType", 0, Any(rtl::OUString("image/png")), {}},
  };
  // The filter reports a failure by returning false, which is turned into an exception so that a
  // missing picture does not pass unnoticed.
  if (!filtre->filter(Sequence<css::beans::PropertyValue>(arguments, 2))) {
    throw ExceptionDetail("The office wrote no picture of the chart \"" + aGraphe.Nom() + "\" to " + aFichier);
  }
}

}  // namespace vantelo
