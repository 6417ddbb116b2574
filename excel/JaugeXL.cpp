// Gauges: one indicator against colour bands, drawn from ordinary chart series over the cells of
// the gauge table. A speedometer is a half ring of the bands with the needle as an outer ring
// showing only its needle slice (the office's charts do not lay a pie over a ring); a cylinder and
// a linear gauge are stacked columns or bars of the bands with the indicator on the secondary axis.

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/chart/ChartLegendPosition.hpp>
#include <com/sun/star/chart/XAxisYSupplier.hpp>
#include <com/sun/star/chart/XChartDocument.hpp>
#include <com/sun/star/chart/XDiagram.hpp>
#include <com/sun/star/chart/XTwoAxisYSupplier.hpp>
#include <com/sun/star/chart2/DataPointCustomLabelField.hpp>
#include <com/sun/star/chart2/DataPointCustomLabelFieldType.hpp>
#include <com/sun/star/chart2/DataPointLabel.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDataSeries.hpp>
#include <com/sun/star/chart2/XDataSeriesContainer.hpp>
#include <com/sun/star/chart2/data/LabeledDataSequence.hpp>
#include <com/sun/star/chart2/data/XDataProvider.hpp>
#include <com/sun/star/chart2/data/XDataSink.hpp>
#include <com/sun/star/drawing/FillStyle.hpp>
#include <com/sun/star/drawing/LineStyle.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XText.hpp>

#include "core/Exception.h"
#include "core/Messages.h"
#include "excel/GrapheXL.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

OfficeProcess& Office() { return OfficeProcess::Instance(); }

constexpr std::int32_t kGrisFonce = 0x404040;  // labels, title, needle and indicator
constexpr std::int32_t kGris = 0x676767;       // the indicator's legend entry

Reference<css::beans::XPropertySet> Proprietes(const Reference<css::uno::XInterface>& aObjet) {
  return Reference<css::beans::XPropertySet>(aObjet, UNO_QUERY_THROW);
}

std::string NomAbsolu(const Reference<css::sheet::XSpreadsheet>& aFeuille, const TRectangleCellules& aZone) {
  rtl::OUString nom;
  Proprietes(CelluleOuZone(aFeuille, aZone))->getPropertyValue("AbsoluteName") >>= nom;
  return DepuisOffice(nom);
}

std::string TexteAffiche(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne) {
  Reference<css::text::XTextRange> texte(aFeuille->getCellByPosition(aColonne - 1, aLigne - 1), UNO_QUERY_THROW);
  return DepuisOffice(texte->getString());
}

double Valeur(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne) {
  return aFeuille->getCellByPosition(aColonne - 1, aLigne - 1)->getValue();
}

Reference<css::chart2::XDataSeriesContainer> PremierConteneur(const TzrGrapheXL& aGraphe) {
  Reference<css::chart2::XCoordinateSystemContainer> systemes(aGraphe.Chart()->getFirstDiagram(), UNO_QUERY_THROW);
  const auto liste = systemes->getCoordinateSystems();
  if (!liste.hasElements()) throw ExceptionDetail("The gauge chart has no diagram to draw in");
  Reference<css::chart2::XChartTypeContainer> types(liste[0], UNO_QUERY_THROW);
  const auto listeTypes = types->getChartTypes();
  if (!listeTypes.hasElements()) throw ExceptionDetail("The gauge chart has no chart type to draw in");
  return Reference<css::chart2::XDataSeriesContainer>(listeTypes[0], UNO_QUERY_THROW);
}

// A new series over cells of the sheet, named by a cell (none: no name), appended to the diagram.
Reference<css::chart2::XDataSeries> AjouterSerie(const TzrGrapheXL& aGraphe, const TRectangleCellules& aValeurs,
                                                 const std::optional<TRectangleCellules>& aNom) {
  Reference<css::uno::XComponentContext> contexte = Office().Contexte();
  Reference<css::chart2::data::XDataProvider> fournisseur = aGraphe.Chart()->getDataProvider();
  Reference<css::chart2::data::XDataSequence> valeurs =
      fournisseur->createDataSequenceByRangeRepresentation(VersOffice(NomAbsolu(aGraphe.Feuille, aValeurs)));
  Proprietes(valeurs)->setPropertyValue("Role", Any(rtl::OUString("values-y")));
  Reference<css::chart2::data::XLabeledDataSequence> sequence(css::chart2::data::LabeledDataSequence::create(contexte),
                                                              UNO_QUERY_THROW);
  sequence->setValues(valeurs);
  if (aNom) {
    Reference<css::chart2::data::XDataSequence> nom =
        fournisseur->createDataSequenceByRangeRepresentation(VersOffice(NomAbsolu(aGraphe.Feuille, *aNom)));
    Proprietes(nom)->setPropertyValue("Role", Any(rtl::OUString("label")));
    sequence->setLabel(nom);
  }
  Reference<css::chart2::XDataSeries> serie(
      contexte->getServiceManager()->createInstanceWithContext("com.sun.star.chart2.DataSeries", contexte),
      UNO_QUERY_THROW);
  Reference<css::chart2::data::XDataSink> puits(serie, UNO_QUERY_THROW);
  puits->setData(Sequence<Reference<css::chart2::data::XLabeledDataSequence>>(&sequence, 1));
  PremierConteneur(aGraphe)->addDataSeries(serie);
  return serie;
}

// A new series of numbers held by the chart itself (no cells), appended to the diagram.
Reference<css::chart2::XDataSeries> AjouterSerieNombres(const TzrGrapheXL& aGraphe, const std::vector<double>& aValeurs) {
  Reference<css::uno::XComponentContext> contexte = Office().Contexte();
  std::string tableau = "{";
  for (std::size_t i = 0; i < aValeurs.size(); ++i) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "%.15g", aValeurs[i]);
    if (i) tableau += ';';
    tableau += nombre;
  }
  tableau += '}';
  // The spreadsheet's provider makes sequences of cells only; numbers of their own come from the
  // chart's internal provider.
  Reference<css::chart2::data::XDataProvider> interne(
      contexte->getServiceManager()->createInstanceWithContext("com.sun.star.comp.chart.InternalDataProvider", contexte),
      UNO_QUERY);
  Reference<css::chart2::data::XDataSequence> valeurs;
  if (interne.is()) valeurs = interne->createDataSequenceByValueArray("values-y", VersOffice(tableau), rtl::OUString());
  if (!valeurs.is()) throw ExceptionDetail("The office made no series of the gauge's label values " + tableau);
  Proprietes(valeurs)->setPropertyValue("Role", Any(rtl::OUString("values-y")));
  Reference<css::chart2::data::XLabeledDataSequence> sequence(css::chart2::data::LabeledDataSequence::create(contexte),
                                                              UNO_QUERY_THROW);
  sequence->setValues(valeurs);
  Reference<css::chart2::XDataSeries> serie(
      contexte->getServiceManager()->createInstanceWithContext("com.sun.star.chart2.DataSeries", contexte),
      UNO_QUERY_THROW);
  Reference<css::chart2::data::XDataSink> puits(serie, UNO_QUERY_THROW);
  puits->setData(Sequence<Reference<css::chart2::data::XLabeledDataSequence>>(&sequence, 1));
  PremierConteneur(aGraphe)->addDataSeries(serie);
  return serie;
}

// A cell's value as text: a number in its shortest form, else the cell's text.
std::string TexteValeur(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne) {
  Reference<css::table::XCell> cellule = aFeuille->getCellByPosition(aColonne - 1, aLigne - 1);
  if (cellule->getType() != css::table::CellContentType_VALUE) return TexteAffiche(aFeuille, aLigne, aColonne);
  char nombre[32];
  std::snprintf(nombre, sizeof nombre, "%.15g", cellule->getValue());
  return nombre;
}

void Invisible(const Reference<css::beans::XPropertySet>& aPoint) {
  aPoint->setPropertyValue("FillStyle", Any(css::drawing::FillStyle_NONE));
  aPoint->setPropertyValue("BorderStyle", Any(css::drawing::LineStyle_NONE));
}

void Plein(const Reference<css::beans::XPropertySet>& aPoint, std::int32_t aCouleur) {
  aPoint->setPropertyValue("FillStyle", Any(css::drawing::FillStyle_SOLID));
  aPoint->setPropertyValue("Color", Any(aCouleur));
}

// A label of the point showing only a text (dark grey, 9 points, Arial).
void Etiquette(const Reference<css::beans::XPropertySet>& aPoint, const std::string& aTexte) {
  Reference<css::uno::XComponentContext> contexte = Office().Contexte();
  Reference<css::chart2::XDataPointCustomLabelField> champ = css::chart2::DataPointCustomLabelField::create(contexte);
  champ->setFieldType(css::chart2::DataPointCustomLabelFieldType_TEXT);
  champ->setString(VersOffice(aTexte));
  champ->setPropertyValue("CharColor", Any(kGrisFonce));
  champ->setPropertyValue("CharHeight", Any(9.0F));
  champ->setPropertyValue("CharFontName", Any(rtl::OUString("Arial")));
  aPoint->setPropertyValue("CustomLabelFields", Any(Sequence<Reference<css::chart2::XDataPointCustomLabelField>>(&champ, 1)));
  css::chart2::DataPointLabel etiquette(false, false, false, false, true, false);
  aPoint->setPropertyValue("Label", Any(etiquette));
  aPoint->setPropertyValue("CharColor", Any(kGrisFonce));
  aPoint->setPropertyValue("CharHeight", Any(9.0F));
  aPoint->setPropertyValue("CharFontName", Any(rtl::OUString("Arial")));
}

void DefinirDiagramme(const TzrGrapheXL& aGraphe, const char* aService) {
  Reference<css::chart::XChartDocument> ancien(aGraphe.Chart(), UNO_QUERY_THROW);
  if (DepuisOffice(ancien->getDiagram()->getDiagramType()) == aService) return;
  Reference<css::lang::XMultiServiceFactory> fabrique(ancien, UNO_QUERY_THROW);
  ancien->setDiagram(Reference<css::chart::XDiagram>(fabrique->createInstance(rtl::OUString::createFromAscii(aService)),
                                                     UNO_QUERY_THROW));
}

void SupprimerLegende(const TzrGrapheXL& aGraphe) {
  try {
    Proprietes(aGraphe.Chart())->setPropertyValue("HasLegend", Any(false));
  } catch (const css::uno::Exception&) {
  }
}

// Two thresholds at least for the drawn types, and bounds in increasing order for the bars.
void VerifierJauge(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne, const TJaugeXL& aJauge) {
  if (aJauge.Type != gCompteur && aJauge.Type != gCylindre && aJauge.Type != gJaugeLineaire) return;
  const int nS = static_cast<int>(aJauge.CouleursSeuils.size());
  if (nS < 2) throw ExceptionDetail("A gauge needs at least two colour thresholds, it has " + std::to_string(nS));
  if (aJauge.Type == gCompteur) return;
  const double minimum = Valeur(aFeuille, aLigne + aJauge.NombreIndicateurs, aColonne);
  const double maximum = Valeur(aFeuille, aLigne + aJauge.NombreIndicateurs + aJauge.NombreSeuils - 1, aColonne);
  if (!(maximum > minimum)) {
    throw ExceptionDetail("The gauge's thresholds are out of order: the last bound " + std::to_string(maximum) +
                          " is not above the first " + std::to_string(minimum));
  }
}

}  // namespace

void DessinerJaugeXL(const TzrGrapheXL& aGraphe, int aLigneAncre, int aColonneAncre, const TJaugeXL& aJauge,
                     bool aIsCree) {
  const auto& f = aGraphe.Feuille;
  const int nI = aJauge.NombreIndicateurs;
  const int k = aJauge.IndexIndicateur;
  const int nS = static_cast<int>(aJauge.CouleursSeuils.size());
  const int ligne = aLigneAncre;
  const int colonne = aColonneAncre;
  Reference<css::chart::XChartDocument> ancien(aGraphe.Chart(), UNO_QUERY_THROW);
  VerifierJauge(f, ligne, colonne, aJauge);
  if (!aIsCree) Proprietes(ancien->getArea())->setPropertyValue("LineStyle", Any(css::drawing::LineStyle_NONE));
  SupprimerToutesSeries(aGraphe);

  if (aJauge.Type == gCompteur) {
    DefinirDiagramme(aGraphe, "com.sun.star.chart.DonutDiagram");
    // The bands: the first point is the invisible lower half carrying the indicator's value.
    auto bandes = AjouterSerie(aGraphe, {ligne + nI, colonne + 1, ligne + nI + nS - 1, colonne + 1}, std::nullopt);
    auto premier = bandes->getDataPointByIndex(0);
    Invisible(premier);
    Etiquette(premier, TexteAffiche(f, ligne + k, colonne));
    for (int t = 1; t < nS; ++t) Plein(bandes->getDataPointByIndex(t), aJauge.CouleursSeuils[static_cast<std::size_t>(t)]);
    // The needle: four values of which the third is the needle.
    auto aiguille = AjouterSerie(aGraphe, {ligne, colonne + 2, ligne + 3, colonne + 2}, std::nullopt);
    for (int p : {0, 1, 3}) Invisible(aiguille->getDataPointByIndex(p));
    auto pointe = aiguille->getDataPointByIndex(2);
    Plein(pointe, kGrisFonce);
    pointe->setPropertyValue("BorderStyle", Any(css::drawing::LineStyle_SOLID));
    pointe->setPropertyValue("BorderColor", Any(kGrisFonce));
    pointe->setPropertyValue("BorderWidth", Any(sal_Int32(106)));  // a thick line, 3 points
    if (aIsCree) SupprimerLegende(aGraphe);
    if (aJauge.IsAfficherValeur) {
      // The threshold labels sit on zero-width slices at the band limits: a third ring of a
      // value and a zero per threshold, every slice invisible, the zero slices labelled.
      std::vector<double> valeurs;
      for (int t = 0; t < nS; ++t) {
        valeurs.push_back(Valeur(f, ligne + t + 1, colonne + 1));
        valeurs.push_back(0);
      }
      auto etiquettes = AjouterSerieNombres(aGraphe, valeurs);
      try {
        Proprietes(etiquettes)->setPropertyValue("ShowCustomLeaderLines", Any(false));
      } catch (const css::uno::Exception&) {
      }
      for (int t = 0; t < nS; ++t) {
        auto vide = etiquettes->getDataPointByIndex(2 * t);
        auto limite = etiquettes->getDataPointByIndex(2 * t + 1);
        Invisible(vide);
        Invisible(limite);
        Etiquette(vide, " ");
        Etiquette(limite, TexteValeur(f, ligne + t + 1, colonne));
      }
    }
    // The first slice (the invisible half) starts at 135 degrees: the bands make the upper half.
    Proprietes(aGraphe.Chart()->getFirstDiagram())->setPropertyValue("StartingAngle", Any(sal_Int32(135)));
  } else if (aJauge.Type == gCylindre || aJauge.Type == gJaugeLineaire) {
    const double minimum = Valeur(f, ligne + nI, colonne);
    const double maximum = Valeur(f, ligne + nI + aJauge.NombreSeuils - 1, colonne);
    DefinirDiagramme(aGraphe, "com.sun.star.chart.BarDiagram");
    for (int t = 1; t < nS; ++t) {
      // Names are the cells' own texts, never spliced into a formula.
      auto serie = AjouterSerie(aGraphe, {ligne + nI + t, colonne + 1, ligne + nI + t, colonne + 1},
                                TRectangleCellules{ligne + nI + t, colonne, ligne + nI + t, colonne});
      Plein(Proprietes(serie), aJauge.CouleursSeuils[static_cast<std::size_t>(t)]);
    }
    auto indicateur = AjouterSerie(aGraphe, {ligne + k, colonne, ligne + k, colonne},
                                   TRectangleCellules{ligne + k, colonne, ligne + k, colonne});
    Plein(Proprietes(indicateur), kGrisFonce);
    // Stacking applies to the series present: set once they all are.
    auto p = Proprietes(ancien->getDiagram());
    p->setPropertyValue("Vertical", Any(aJauge.Type == gJaugeLineaire));
    p->setPropertyValue("Stacked", Any(true));
    p->setPropertyValue("Percent", Any(false));
    p->setPropertyValue("HasSecondaryYAxis", Any(true));
    Proprietes(indicateur)->setPropertyValue("AttachedAxisIndex", Any(sal_Int32(1)));
    // Gap widths of the primary (bands) and secondary (indicator) groups.
    Reference<css::chart2::XDataSeriesContainer> conteneur = PremierConteneur(aGraphe);
    const sal_Int32 ecarts[] = {100, 500};
    Proprietes(conteneur)->setPropertyValue("GapwidthSequence", Any(Sequence<sal_Int32>(ecarts, 2)));
    // Both value axes run from the first threshold bound to the last.
    Reference<css::chart::XTwoAxisYSupplier> axes(ancien->getDiagram(), UNO_QUERY_THROW);
    for (const auto& axe : {axes->getSecondaryYAxis(), axes->getYAxis()}) {
      if (!axe.is()) continue;
      axe->setPropertyValue("Max", Any(maximum));
      axe->setPropertyValue("Min", Any(minimum));
    }
    if (aJauge.IsAfficherValeur) {
      Proprietes(ancien)->setPropertyValue("HasLegend", Any(true));
      Proprietes(ancien->getLegend())
          ->setPropertyValue("Alignment", Any(aJauge.Type == gCylindre ? css::chart::ChartLegendPosition_RIGHT
                                                                       : css::chart::ChartLegendPosition_BOTTOM));
      Proprietes(ancien->getLegend())->setPropertyValue("CharColor", Any(kGrisFonce));
      Proprietes(ancien->getLegend())->setPropertyValue("CharHeight", Any(7.0F));
      Proprietes(ancien->getLegend())->setPropertyValue("CharFontName", Any(rtl::OUString("Arial")));
    } else if (aIsCree) {
      SupprimerLegende(aGraphe);
    }
  }
  // Half and quarter circles draw nothing: the chart stays empty.
}

void TzrTableurXL::Jauge(TzrReport* aReport, bool aIsMAJ, TzrRange* aCelluleReport, bool aIsBoutonGraphe) {
  if (!aReport) return;
  TJaugeXL jauge;
  jauge.Type = aReport->TypeGraphique();
  TzrChampReportList& indicateurs = aReport->zrChampIndicateurList();
  jauge.NombreIndicateurs = indicateurs.CountChecked();
  jauge.IndexIndicateur = std::max(indicateurs.IndexVisibleDansChecked(), 0);
  TzrChampReportList& seuils = aReport->zrChampSeuilCouleurList();
  for (int t = 0; t < seuils.CountCheckedVisible(); ++t) {
    const TColor rgb = CouleurRGB(seuils.GetCheckedVisible(t)->CouleurSeuil);
    jauge.CouleursSeuils.push_back(static_cast<std::int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF)));
  }
  jauge.NombreSeuils = seuils.CountChecked();
  jauge.IsAfficherValeur = aReport->IsAfficherValeurGraphique;
  jauge.Titre = aReport->TitreGraphe;
  DessinerJauge(jauge, aReport, aIsMAJ, aCelluleReport, aIsBoutonGraphe);
}

void TzrTableurXL::DessinerJauge(const TJaugeXL& aJauge, TzrReport* aReport, bool aIsMAJ, TzrRange* aCelluleReport,
                                 bool) {
  // The anchor: the given cell, else the anchor of the report under the active cell.
  std::unique_ptr<TzrRange> ancreActive;
  TzrRange* ancre = aCelluleReport;
  if (!ancre) {
    if (!HasCelluleActive()) {
      TzrReport::ClassMessageErreur(Msg(strrs_ExecutionImpossiblePasCelluleActiveXL), {}, false);
      return;
    }
    std::unique_ptr<TzrRange> active = GetCelluleActive();
    ancreActive = GetCelluleCommentaire(active.get());
    ancre = ancreActive.get();
  }
  if (!ancre) {
    TzrReport::ClassMessageErreur(Msg(strrs_AucunReportSelectionne), {}, false);
    return;
  }
  TzrRangeXL& cellule = RangeDe(ancre);
  const Reference<css::sheet::XSpreadsheet> feuille = cellule.Feuille();
  const int ligne = cellule.Zones().front().LigneHaut;
  const int colonne = cellule.Zones().front().ColonneGauche;
  Office().Appel("Jauge", [&] { Activer(feuille); });
  FWorksheet = feuille;
  std::string nom;
  try {
    nom = LireNomGrapheCommentaire(
        DecompresserCommentaireReport(Office().Appel("Jauge", [&] { return LireCommentaire(feuille, ligne, colonne); })));
  } catch (const ExceptionDetail&) {
  }
  if (aIsMAJ && nom.empty()) return;

  // Bad thresholds are refused before any chart is made or removed.
  Office().Appel("Jauge", [&] { VerifierJauge(feuille, ligne, colonne, aJauge); });
  std::optional<TzrGrapheXL> ancien;
  if (!nom.empty()) ancien = GetGrapheExcel(nom, feuille);
  if (!ancien) {
    nom = NouveauNomGraphe();
    aReport->NomGraphe = nom;
  }
  const TzrGrapheXL graphe = Office().Appel("Jauge " + nom, [&] {
    if (!ancien) {
      const auto [gauche, haut] = PositionCellule(feuille, ligne, colonne);
      TzrGrapheXL nouveau = AjouterGrapheXL(feuille, nom, gauche, haut, aReport->LargeurGraphe, aReport->HauteurGraphe);
      const TRectangleCellules sous = CellulesSousGraphe(nouveau);
      aReport->HauteurGrapheRupture = sous.Hauteur();
      aReport->LargeurGrapheRupture = sous.Largeur();
      return nouveau;
    }
    // A gauge is rebuilt in place: a new chart object at the old one's place and size, under its
    // name; the old series and formatting do not survive.
    const TCadreGraphe cadre = CadreGraphe(*ancien);
    SupprimerGrapheXL(*ancien);
    return AjouterGrapheXL(feuille, nom, cadre.Left, cadre.Top, cadre.Width, cadre.Height);
  });
  // The label values are read from the cells: the frozen workbook computes them first.
  if (aJauge.Type == gCompteur && aJauge.IsAfficherValeur) ForcerCalcul();
  // The rebuilt chart is formatted as a new one.
  const bool isCree = true;
  Office().Appel("Jauge " + nom, [&] {
    DessinerJaugeXL(graphe, ligne, colonne, aJauge, isCree);
    if (isCree || !aIsMAJ) {
      Reference<css::chart::XChartDocument> ancienApi(graphe.Chart(), UNO_QUERY_THROW);
      Proprietes(ancienApi)->setPropertyValue("HasMainTitle", Any(!aJauge.Titre.empty()));
      if (!aJauge.Titre.empty()) {
        auto titre = Proprietes(ancienApi->getTitle());
        titre->setPropertyValue("String", Any(VersOffice(aJauge.Titre)));
        titre->setPropertyValue("CharHeight", Any(10.0F));
        titre->setPropertyValue("CharFontName", Any(rtl::OUString("Arial")));
        titre->setPropertyValue("CharColor", Any(kGrisFonce));
        titre->setPropertyValue("CharWeight", Any(150.0F));
      }
    }
    Activer(feuille);
  });
  SelectionnerCellule(AdresseCellule(ligne, colonne));
}

}  // namespace vantelo
