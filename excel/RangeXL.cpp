// Sheets and ranges of the office driver.

#include <algorithm>
#include <charconv>
#include <cmath>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontStrikeout.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/AddressConvention.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/FillDirection.hpp>
#include <com/sun/star/sheet/FormulaLanguage.hpp>
#include <com/sun/star/sheet/FormulaMapGroup.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeReferrer.hpp>
#include <com/sun/star/sheet/XCellSeries.hpp>
#include <com/sun/star/sheet/XFormulaOpCodeMapper.hpp>
#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/sheet/XNamedRanges.hpp>
#include <com/sun/star/sheet/XSheetAnnotationAnchor.hpp>
#include <com/sun/star/sheet/XSheetAnnotations.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XSheetOutline.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellOrientation.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/TableOrientation.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XSimpleText.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "model/objects/Masque.h"
#include "report/definition/ReportCommentaire.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// Turns report operations on cells into calls to the office, for sheets and for ranges made of one
// or more rectangular areas with 1-based rows and columns. A sheet hands out ranges by address or
// by name, and a range can also be filled area by area from a spreadsheet object. The areas are
// the reference state. The office object that covers them is built on demand, kept, and dropped
// whenever the areas change. Methods that change cells either go through that object, when one
// property suits the whole range, or walk the areas. Call counters shared by the whole process
// record the office traffic per operation.
std::array<std::atomic<std::uint64_t>, static_cast<std::size_t>(RangeCall::Count)>& Compteurs() {
  static std::array<std::atomic<std::uint64_t>, static_cast<std::size_t>(RangeCall::Count)> compteurs{};
  return compteurs;
}

// Counts the office calls of one range operation.
void Compter(RangeCall aOperation, std::uint64_t aAppels = 1) {
  // Relaxed ordering is enough because each counter stands alone and no other data is published
  // through it. The operation must be below Count, since it indexes the array directly.
  Compteurs()[static_cast<std::size_t>(aOperation)].fetch_add(aAppels, std::memory_order_relaxed);
}

OfficeProcess& Office() { return OfficeProcess::Instance(); }

// The noreturn mark lets callers use this as the last statement of a function that returns a
// value, as the lambda in GetRange does.
[[noreturn]] void Erreur(const std::string& aMessage) { throw ExceptionDetail(aMessage); }

// The office colour (0xRRGGBB) of a report colour.
sal_Int32 CouleurOffice(TCouleurReport aCouleur) {
  // The red and blue bytes change places while green stays put: 0x0000FF gives 0xFF0000, and
  // 0x123456 gives 0x563412.
  TColor rgb = CouleurRGB(aCouleur);
  return static_cast<sal_Int32>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

}  // namespace

std::uint64_t CompteurAppelsXL(RangeCall aOperation) {
  return Compteurs()[static_cast<std::size_t>(aOperation)].load(std::memory_order_relaxed);
}

void CompterAppelsXL(RangeCall aOperation, std::uint64_t aAppels) { Compter(aOperation, aAppels); }

// Counters are cleared one after the other, so an operation counted by another thread meanwhile
// may survive in one counter and be lost in another. Reset while no operation is running if the
// totals must agree.
void RemettreCompteursXL() {
  for (auto& compteur : Compteurs()) compteur.store(0, std::memory_order_relaxed);
}

// ---- Sheet ------------------------------------------------------------------------------------

TzrFeuilleXL::TzrFeuilleXL(Reference<css::sheet::XSpreadsheetDocument> aDocument,
                           Reference<css::sheet::XSpreadsheet> aFeuille)
    : FDocument(std::move(aDocument)), FFeuilleXL(std::move(aFeuille)) {}

// A text that reads as a cell address wins over a defined name and needs no office call. Only
// other texts are looked up among the workbook's named ranges.
std::unique_ptr<TzrRange> TzrFeuilleXL::GetRange(const std::string& aNomRange) {
  if (!FFeuilleXL.is()) Erreur(Msg(strrs_FeuilleIntrouvable, aNomRange));
  if (auto rectangle = LireAdresseRectangle(aNomRange)) {
    return std::make_unique<TzrRangeXL>(FDocument, FFeuilleXL, std::vector{*rectangle});
  }
  return Office().Appel("GetRange " + aNomRange, [&]() -> std::unique_ptr<TzrRange> {
    Reference<css::beans::XPropertySet> proprietes(FDocument, UNO_QUERY_THROW);
    Reference<css::sheet::XNamedRanges> noms(proprietes->getPropertyValue("NamedRanges"), UNO_QUERY_THROW);
    const rtl::OUString nom = VersOffice(aNomRange);
    if (noms->hasByName(nom)) {
      Reference<css::sheet::XCellRangeReferrer> referent(noms->getByName(nom), UNO_QUERY_THROW);
      // A name may stand for a constant or a formula instead of cells. The query therefore does
      // not throw, and such a name ends in the invalid address error below.
      Reference<css::sheet::XCellRangeAddressable> adresse(referent->getReferredCells(), UNO_QUERY);
      Reference<css::sheet::XCellRangeAddressable> feuille(FFeuilleXL, UNO_QUERY_THROW);
      if (adresse.is()) {
        auto a = adresse->getRangeAddress();
        // A name whose cells lie on another sheet is refused, because the range built here is tied
        // to this sheet and would otherwise point to the same coordinates on the wrong one.
        if (a.Sheet == feuille->getRangeAddress().Sheet) {
          // Office addresses count from 0 and areas from 1, with both ends included: rows 0 to 4
          // become 1 to 5.
          return std::make_unique<TzrRangeXL>(
              FDocument, FFeuilleXL,
              std::vector{TRectangleCellules{a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1}});
        }
      }
    }
    Erreur(Msg(strrs_AdresseCelluleInvalide, aNomRange));
  });
}

// ---- Range ------------------------------------------------------------------------------------

TzrRangeXL::TzrRangeXL(Reference<css::sheet::XSpreadsheetDocument> aDocument,
                       Reference<css::sheet::XSpreadsheet> aFeuille, std::vector<TRectangleCellules> aZones)
    : FDocument(std::move(aDocument)), FFeuille(std::move(aFeuille)), FZones(std::move(aZones)) {}

TzrRangeXL::~TzrRangeXL() = default;

// Methods that read the first area call this beforehand, since front() on an empty list is
// undefined. The operation name only serves the message.
void TzrRangeXL::Verifier(const char* aOperation) const {
  if (!FFeuille.is() || FZones.empty()) Erreur(Msg(strrs_RangeNonSelectionnee, aOperation));
}

// Callers check beforehand that the range has a sheet and at least one area. The result is cached,
// so any code that changes FZones, FFeuille or FDocument must also clear FxlRange, or later calls
// would act on the former cells.
Reference<css::uno::XInterface> TzrRangeXL::xlRange() {
  if (FxlRange.is()) return FxlRange;
  if (FZones.size() == 1) {
    FxlRange = CelluleOuZone(FFeuille, FZones.front());
  } else {
    // Several areas need a SheetCellRanges object, which only the document's own factory can
    // create. It takes properties like a single range does, so a format can be set once for all
    // areas.
    Reference<css::lang::XMultiServiceFactory> fabrique(FDocument, UNO_QUERY_THROW);
    Reference<css::sheet::XSheetCellRangeContainer> zones(
        fabrique->createInstance("com.sun.star.sheet.SheetCellRanges"), UNO_QUERY_THROW);
    const sal_Int16 index = IndexFeuille(FFeuille);
    Sequence<css::table::CellRangeAddress> adresses(static_cast<sal_Int32>(FZones.size()));
    auto* a = adresses.getArray();
    for (std::size_t i = 0; i < FZones.size(); ++i) a[i] = AdresseZone(index, FZones[i]);
    // With false, the areas are added as they are listed, without being merged with their
    // neighbours.
    zones->addRangeAddresses(adresses, false);
    FxlRange = zones;
  }
  return FxlRange;
}

// After this the range holds no office reference. Checked methods then raise the no-selection
// error, while the two format methods quietly return. A new selection makes the range usable
// again.
void TzrRangeXL::Vider() {
  Compter(RangeCall::Vider, 0);
  FxlRange.clear();
  FFeuille.clear();
  FDocument.clear();
  FZones.clear();
}

// Every check comes before the first assignment, so a refused selection leaves the range as it
// was. Areas are appended without comparing them to those already held: overlaps and duplicates
// stay in the list.
void TzrRangeXL::SelectionnerRange(TzrTableur* aTableur, int aLigneHaut, int aColonneGauche, int aHauteur,
                                   int aLargeur, bool aIsPremiereSelection) {
  // A null pointer also fails the cast and gets the same message as a spreadsheet of another
  // driver.
  auto* tableur = dynamic_cast<TzrTableurXL*>(aTableur);
  if (!tableur) Erreur(Msg(strrs_RangeAutreTableur));
  if (!IsRectangleDansFeuille(aLigneHaut, aColonneGauche, aHauteur, aLargeur)) {
    Erreur(Msg(strrs_RangeHorsFeuille, aHauteur, aLargeur, aLigneHaut, aColonneGauche));
  }
  if (!tableur->Worksheet().is()) Erreur(Msg(strrs_TableurNonConnecte));
  // Both ends are included, hence the minus one: top row 3 with a height of 4 ends at row 6.
  TRectangleCellules rectangle{aLigneHaut, aColonneGauche, aLigneHaut + aHauteur - 1, aColonneGauche + aLargeur - 1};
  // A union joins cells of one sheet only; a first selection or another sheet starts over.
  bool isAutreFeuille = FFeuille.get() != tableur->Worksheet().get();
  if (aIsPremiereSelection || FZones.empty() || isAutreFeuille) {
    FDocument = tableur->Workbook();
    FFeuille = tableur->Worksheet();
    FZones.assign(1, rectangle);
  } else {
    FZones.push_back(rectangle);
  }
  // The cached object covers the previous areas, so it is dropped in both branches.
  FxlRange.clear();
  Compter(RangeCall::SelectionnerRange, 0);
}

// Yields one single-cell range per cell, row by row inside each area and areas in selection order:
// B2:C3 gives B2, C2, B3, C3. A cell that belongs to two areas comes out twice. No office call is
// made here, as each new range builds its office object when first used.
std::unique_ptr<TzrRangeList> TzrRangeXL::DecouperRange() {
  Verifier("DecouperRange");
  auto liste = std::make_unique<TzrRangeList>();
  for (const auto& zone : FZones) {
    for (int ligne = zone.LigneHaut; ligne <= zone.LigneBas; ++ligne) {
      for (int colonne = zone.ColonneGauche; colonne <= zone.ColonneDroite; ++colonne) {
        liste->Add(std::make_unique<TzrRangeXL>(FDocument, FFeuille,
                                                std::vector{TRectangleCellules{ligne, colonne, ligne, colonne}}));
      }
    }
  }
  return liste;
}

void TzrRangeXL::Debug_Visualiser() {
  Verifier("Debug_Visualiser");
  Office().Appel("Debug_Visualiser", [&] {
    Reference<css::frame::XModel> modele(FDocument, UNO_QUERY_THROW);
    Reference<css::sheet::XSpreadsheetView> vue(modele->getCurrentController(), UNO_QUERY_THROW);
    // The sheet becomes the active one before the selection is made, so that the selected cells
    // are the ones on display.
    vue->setActiveSheet(FFeuille);
    Reference<css::view::XSelectionSupplier> selection(vue, UNO_QUERY_THROW);
    selection->select(Any(xlRange()));
    Compter(RangeCall::Debug_Visualiser, 3);
  });
}

// AffecterAlerte and AffecterAlerte2007: excel/AlerteXL.cpp.

void TzrRangeXL::AffecterFormatALaRange(TzrTableur* aTableur, const TzrFormatCellule& aFormatCellule,
                                        bool aIsAvecMasque, bool aIsAlerte, bool aIsAffecterFond) {
  // An empty range is accepted without a message here, unlike in the methods that call Verifier.
  if (!FFeuille.is() || FZones.empty()) return;
  const TzrFormatCellule& f = aFormatCellule;
  std::uint64_t appels = 0;
  Reference<css::beans::XPropertySet> proprietes;
  Office().Appel("AffecterFormatALaRange", [&] { proprietes.set(xlRange(), UNO_QUERY_THROW); });
  if (aIsAvecMasque) {
    if (aIsAlerte) {
      // Alert cells take the General mask whatever mask the format carries. Outside alerts, a
      // format without a mask leaves the present number format alone.
      TzrMasque general("General", "General");
      AffecterMasque(aTableur, general);
    } else if (f.zrMasque()) {
      AffecterMasque(aTableur, *f.zrMasque());
    }
  }
  // Each property once over every area; a refused one raises the message of its step.
  auto poser = [&](TMessageKey aEtape, const char* aNom, const Any& aValeur) {
    try {
      proprietes->setPropertyValue(rtl::OUString::createFromAscii(aNom), aValeur);
      ++appels;
    } catch (const css::uno::Exception& e) {
      try {
        Office().Echec(Msg(aEtape), e, true);
      } catch (const ExceptionDetail& erreur) {
        // Only the message goes on and the detail is dropped, whereas the border step further down
        // keeps it.
        throw ExceptionDetail(erreur.Message());
      }
    }
  };
  // Alignments other than left, centre and right keep STANDARD, which lets the office align by
  // content type. In the same way, vertical alignment falls back to the bottom.
  css::table::CellHoriJustify horizontal = css::table::CellHoriJustify_STANDARD;
  switch (f.AlignementHorizontal) {
    case ahGauche: horizontal = css::table::CellHoriJustify_LEFT; break;
    case ahCentre: horizontal = css::table::CellHoriJustify_CENTER; break;
    case ahDroite: horizontal = css::table::CellHoriJustify_RIGHT; break;
    default: break;
  }
  poser(strrs_ErrFormatAlignementHorizontal, "HoriJustify", Any(horizontal));
  sal_Int32 vertical = css::table::CellVertJustify2::BOTTOM;
  if (f.AlignementVertical == avHaut) vertical = css::table::CellVertJustify2::TOP;
  if (f.AlignementVertical == avCentre) vertical = css::table::CellVertJustify2::CENTER;
  poser(strrs_ErrFormatAlignementVertical, "VertJustify", Any(vertical));
  if (f.Orientation == oVerticale) {
    poser(strrs_ErrFormatOrientationTexte, "Orientation", Any(css::table::CellOrientation_STACKED));
  } else {
    // Written even for ordinary text, because cells that were stacked before would otherwise stay
    // stacked.
    poser(strrs_ErrFormatOrientationTexte, "Orientation", Any(css::table::CellOrientation_STANDARD));
    // The office wants hundredths of a degree in a full turn. The remainder of a negative number
    // is negative in C++, hence the added 360: -90 becomes 270 and then 27000, while 450 becomes
    // 90 and then 9000.
    sal_Int32 angle = ((f.DegreOrientation % 360) + 360) % 360 * 100;
    poser(strrs_ErrFormatOrientationTexte, "RotateAngle", Any(angle));
  }
  poser(strrs_ErrFormatRenvoiAuto, "IsTextWrapped", Any(f.IsRenvoiLigneAuto));
  poser(strrs_ErrFormatPolice, "CharFontName", Any(VersOffice(f.NomPolice())));
  poser(strrs_ErrFormatPolice, "CharHeight", Any(static_cast<float>(f.TaillePolice())));
  poser(strrs_ErrFormatPolice, "CharWeight", Any(f.IsGras() ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
  poser(strrs_ErrFormatPolice, "CharPosture", Any(f.IsItalique() ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
  poser(strrs_ErrFormatPolice, "CharUnderline",
        Any(f.IsSouligne() ? css::awt::FontUnderline::SINGLE : css::awt::FontUnderline::NONE));
  poser(strrs_ErrFormatPolice, "CharStrikeout",
        Any(f.IsBarre() ? css::awt::FontStrikeout::SINGLE : css::awt::FontStrikeout::NONE));
  // The window-text colour is the automatic one.
  sal_Int32 couleur = f.Police.Couleur == clWindowText ? -1 : CouleurOffice(f.Police.Couleur);
  poser(strrs_ErrFormatPolice, "CharColor", Any(couleur));
  // Without this flag the cells keep their present background. When it is set, the window colour
  // becomes -1, which means no fill rather than painted white.
  if (aIsAffecterFond) {
    sal_Int32 fond = f.CouleurFond == clWindow ? -1 : CouleurOffice(f.CouleurFond);
    poser(strrs_ErrFormatCouleurFond, "CellBackColor", Any(fond));
  }
  // An inactive border leaves existing borders in place; it does not erase them.
  if (f.IsBordureActive) {
    try {
      // Borders are drawn area by area from the coordinates, not through the shared property set,
      // which is why the count grows with the number of areas.
      AppliquerBordures(FFeuille, FZones, f);
      appels += 2 * FZones.size();
    } catch (const ExceptionDetail& e) {
      // The border step's message goes in front and the original detail is kept, so the reader
      // sees both the step and the cause.
      throw ExceptionDetail(Msg(strrs_ErrFormatBordure) + kCRLF + e.Message(), e.Detail());
    } catch (const css::uno::Exception& e) {
      try {
        Office().Echec(Msg(strrs_VeuillezRetirerBordureSurEntete), e, true);
      } catch (const ExceptionDetail& erreur) {
        throw ExceptionDetail(Msg(strrs_ErrFormatBordure) + kCRLF + erreur.Message(), erreur.Detail());
      }
    }
  }
  // The extra one stands for obtaining the property set. This line is reached only when every step
  // succeeded, and the mask counts its own calls in AffecterMasque.
  Compter(RangeCall::AffecterFormatALaRange, appels + 1);
}

void TzrRangeXL::AffecterGrilleALaRange() {
  Verifier("AffecterGrilleALaRange");
  // The grid weight 3 has no name in the office: it is drawn as a thin line.
  Office().Appel("AffecterGrilleALaRange", [&] { AppliquerGrille(FFeuille, FZones); });
  Compter(RangeCall::AffecterGrilleALaRange, 2 * FZones.size());
}

void TzrRangeXL::AffecterMasque(TzrTableur*, const TzrMasque& aMasque) {
  if (!FFeuille.is() || FZones.empty()) return;
  // The cell takes the native code (the number-format key of the workbook); a mask the office
  // refuses leaves the previous format, as the engine expects.
  try {
    Reference<css::beans::XPropertySet> proprietes(xlRange(), UNO_QUERY_THROW);
    // The key belongs to this workbook's own list of formats, so it must be obtained from
    // FDocument and cannot be reused in another workbook.
    sal_Int32 cle = CleFormatNombre(FDocument, aMasque.MasqueNatif());
    proprietes->setPropertyValue("NumberFormat", Any(cle));
    Compter(RangeCall::AffecterMasque, 3);
  } catch (const css::uno::Exception&) {
    Office().ConstaterFin();
  } catch (const ExceptionDetail&) {
  }
}

void TzrRangeXL::AffecterFormule(const std::string& aFormule, bool) {
  Verifier("AffecterFormule");
  Office().Appel("AffecterFormule " + aFormule, [&] {
    // EcrireSaisie does the writing and returns the number to count, so nothing is counted if it
    // throws.
    Compter(RangeCall::AffecterFormule, EcrireSaisie(FDocument, FFeuille, FZones, aFormule));
  });
}

// Each area is merged on its own. The cells other than the top-left one are emptied first, in two
// rectangles: for B2:D4, C2:D2 and then B3:D4. Clearing must come before the merge so that no
// value stays hidden under the merged cell.
void TzrRangeXL::Merger(TzrTableur*) {
  Verifier("Merger");
  Office().Appel("Merger " + AdresseString(false), [&] {
    for (const auto& zone : FZones) {
      // A single cell has nothing to merge or to clear.
      if (zone.NombreCellules() == 1) continue;
      // The merged cell keeps the top-left value only.
      Reference<css::sheet::XSheetOperation> operation;
      // The rest of the top row exists only when the area is wider than one column. Without the
      // test, the rectangle would start to the right of its own end.
      if (zone.Largeur() > 1) {
        operation.set(CelluleOuZone(FFeuille, {zone.LigneHaut, zone.ColonneGauche + 1, zone.LigneHaut, zone.ColonneDroite}),
                      UNO_QUERY_THROW);
        operation->clearContents(ContenusValeurs());
      }
      // The rows below the first are cleared over the full width, left column included, and only
      // if there are any.
      if (zone.Hauteur() > 1) {
        operation.set(CelluleOuZone(FFeuille, {zone.LigneHaut + 1, zone.ColonneGauche, zone.LigneBas, zone.ColonneDroite}),
                      UNO_QUERY_THROW);
        operation->clearContents(ContenusValeurs());
      }
      Reference<css::util::XMergeable> fusion(CelluleOuZone(FFeuille, zone), UNO_QUERY_THROW);
      fusion->merge(true);
      Compter(RangeCall::Merger, 4);
    }
  });
}

// A missing selection still raises an error; only a refusal by the office is swallowed. The loop
// sits inside the try, so a refusal also ends it: areas grouped before it stay grouped and those
// after it are not attempted.
void TzrRangeXL::DrillUp(bool aIsLigne) {
  if (!FFeuille.is() || FZones.empty()) Verifier("DrillUp");
  // A range that cannot be grouped stays ungrouped.
  try {
    Reference<css::sheet::XSheetOutline> plan(FFeuille, UNO_QUERY_THROW);
    const sal_Int16 index = IndexFeuille(FFeuille);
    for (const auto& zone : FZones) {
      plan->group(AdresseZone(index, zone),
                  aIsLigne ? css::table::TableOrientation_ROWS : css::table::TableOrientation_COLUMNS);
      Compter(RangeCall::DrillUp);
    }
  } catch (const css::uno::Exception&) {
    Office().ConstaterFin();
  }
}

// The outline belongs to the whole sheet, so the areas play no part beyond the selection check. A
// count below 2 makes no outline call.
void TzrRangeXL::FermerDrill(bool aIsLigne, int aCountDrill) {
  Verifier("FermerDrill");
  Office().Appel("FermerDrill", [&] {
    Reference<css::sheet::XSheetOutline> plan(FFeuille, UNO_QUERY_THROW);
    // The outline closes level by level and ends showing the first level's groups open: the
    // office counts the levels it shows from 1 for the outermost group.
    for (int niveau = aCountDrill; niveau >= 2; --niveau) {
      // With a count of 4, levels 3, 2 and 1 are shown in turn.
      plan->showLevel(static_cast<sal_Int16>(niveau - 1),
                      aIsLigne ? css::table::TableOrientation_ROWS : css::table::TableOrientation_COLUMNS);
      Compter(RangeCall::FermerDrill);
    }
  });
}

// The answer comes from the first area selected, which is not necessarily the leftmost one.
int TzrRangeXL::GetIndexColonne() {
  Verifier("GetIndexColonne");
  return FZones.front().ColonneGauche;
}

int TzrRangeXL::GetIndexLigne() {
  Verifier("GetIndexLigne");
  return FZones.front().LigneHaut;
}

int TzrRangeXL::GetIndexFeuille() {
  Verifier("GetIndexFeuille");
  return Office().Appel("GetIndexFeuille", [&] {
    Compter(RangeCall::GetIndexFeuille);
    // The office numbers sheets from 0, as in the addresses built by AdresseZone, and callers
    // receive a number from 1.
    return IndexFeuille(FFeuille) + 1;
  });
}

// Areas are joined with commas in selection order. The sheet name is put once, before the first
// area, and it alone needs an office call; Merger asks for the address without it to label its own
// call.
std::string TzrRangeXL::AdresseString(bool aIsAvecFeuille) {
  Verifier("AdresseString");
  std::string adresse;
  for (const auto& zone : FZones) {
    if (!adresse.empty()) adresse += ",";
    adresse += AdresseRectangle(zone);
  }
  if (!aIsAvecFeuille) return adresse;
  return Office().Appel("AdresseString", [&] {
    Reference<css::container::XNamed> nom(FFeuille, UNO_QUERY_THROW);
    Compter(RangeCall::AdresseString);
    return DepuisOffice(nom->getName()) + "." + adresse;
  });
}

std::string TzrRangeXL::GetCommentaire() {
  Verifier("GetCommentaire");
  return GetCommentaireAvecRange(*this);
}

// Reads the comment of the top-left cell of the first area, ignoring the others. The text goes
// through decompression whether or not it was compressed when written.
std::string TzrRangeXL::GetCommentaireAvecRange(TzrRangeXL& aRange) {
  aRange.Verifier("GetCommentaire");
  const auto& zone = aRange.FZones.front();
  return Office().Appel("GetCommentaire", [&] {
    Compter(RangeCall::GetCommentaire, 3);
    return DecompresserCommentaireReport(LireCommentaire(aRange.FFeuille, zone.LigneHaut, zone.ColonneGauche));
  });
}

// Acts on the range passed in, not on this object, and only on the top-left cell of its first
// area. The flag asks for the text to be compressed here; it does not say that the text already
// is.
void TzrRangeXL::AjouterCommentaire(TzrRangeXL& aRange, const std::string& aCommentaire, bool aIsCompressed) {
  aRange.Verifier("AjouterCommentaire");
  const auto& zone = aRange.FZones.front();
  Office().Appel("AjouterCommentaire", [&] {
    PoserCommentaire(aRange.FFeuille, zone.LigneHaut, zone.ColonneGauche,
                     aIsCompressed ? CompresserCommentaireReport(aCommentaire) : aCommentaire);
  });
}

void TzrRangeXL::SetCommentaire(TzrRangeXL& aRange, const std::string& aCommentaire, bool aIsCompressed) {
  AjouterCommentaire(aRange, aCommentaire, aIsCompressed);
}

// Only the first area counts: columns of further areas keep their width. The false argument
// selects columns, and RedimensionnerLignes passes true for rows.
void TzrRangeXL::RedimensionnerColonnes(const std::vector<double>& aTailles) {
  Verifier("RedimensionnerColonnes");
  Office().Appel("RedimensionnerColonnes", [&] { Redimensionner(FFeuille, FZones.front(), false, aTailles); });
}

void TzrRangeXL::RedimensionnerLignes(const std::vector<double>& aTailles) {
  Verifier("RedimensionnerLignes");
  Office().Appel("RedimensionnerLignes", [&] { Redimensionner(FFeuille, FZones.front(), true, aTailles); });
}

}  // namespace vantelo
