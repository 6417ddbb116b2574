// The driver's report charts: lookup by name, free names, size, source cells, the selected chart
// standing for its cells, picture export, and the report chart drawn beside a cross-tab.

#include "excel/GrapheXL.h"

#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>

#include "core/Exception.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// Finds charts by walking the sheets' charts and comparing names, then hands the match to the
// chart operations inside a labelled office call. Lookups by sheet name run through
// GetGrapheExcel, which starts on the given sheet and widens to the whole workbook. A selected
// chart is resolved to the cells of its first series, so callers asking for the active cell or the
// selection still receive a range. The lookups share the driver's FWorkbook reference. Picture
// export works on the current selection, so a named chart has to be selected first.
OfficeProcess& Office() { return OfficeProcess::Instance(); }

// Sheet indexes count from 0. An index out of range, or an element that is not a spreadsheet,
// raises a UNO exception rather than giving an empty reference.
Reference<css::sheet::XSpreadsheet> FeuilleDuClasseur(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                                      sal_Int32 aIndex) {
  Reference<css::container::XIndexAccess> feuilles(aDocument->getSheets(), UNO_QUERY_THROW);
  return Reference<css::sheet::XSpreadsheet>(feuilles->getByIndex(aIndex), UNO_QUERY_THROW);
}

sal_Int32 NombreFeuilles(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::container::XIndexAccess> feuilles(aDocument->getSheets(), UNO_QUERY_THROW);
  return feuilles->getCount();
}

// The comparison is exact, case included. If several charts share the name, the first in drawing
// order wins, whereas SupprimerGraphe takes the last.
std::optional<TzrGrapheXL> ChercherSurFeuille(const Reference<css::sheet::XSpreadsheet>& aFeuille, const std::string& aNom) {
  for (TzrGrapheXL& graphe : GraphesDeFeuille(aFeuille)) {
    if (graphe.Nom() == aNom) return graphe;
  }
  return std::nullopt;
}

// The selection belongs to the controller, not to the document, so a document without a controller
// makes the throwing query fail here.
Reference<css::view::XSelectionSupplier> Selectionneur(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::frame::XModel> modele(aDocument, UNO_QUERY_THROW);
  return Reference<css::view::XSelectionSupplier>(modele->getCurrentController(), UNO_QUERY_THROW);
}

// A GUID in its text form with braces, from the system's random source.
std::string NouveauGuid() {
  std::random_device source;
  unsigned char octets[16];
  // The random source yields a wider integer; the cast keeps its low 8 bits.
  for (unsigned char& o : octets) o = static_cast<unsigned char>(source());
  // These two lines stamp the version 4 and variant bits over the random ones: a byte 6 of 0xA7
  // becomes 0x47, and a byte 8 of 0xFF becomes 0xBF.
  octets[6] = static_cast<unsigned char>((octets[6] & 0x0F) | 0x40);
  octets[8] = static_cast<unsigned char>((octets[8] & 0x3F) | 0x80);
  // The text takes 36 characters, two braces and the ending zero, 39 bytes in all, so it fits
  // without being cut.
  char texte[40];
  std::snprintf(texte, sizeof texte, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", octets[0],
                octets[1], octets[2], octets[3], octets[4], octets[5], octets[6], octets[7], octets[8], octets[9],
                octets[10], octets[11], octets[12], octets[13], octets[14], octets[15]);
  return texte;
}

std::string DossierTemporaire() {
  std::string dossier = std::filesystem::temp_directory_path().string();
  // Callers append a file name directly, so the folder must end in exactly one added slash: "/tmp"
  // becomes "/tmp/", and "/tmp/" stays as it is.
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  return dossier;
}

}  // namespace

// The sheet is a hint, not a limit: when it is null or holds no such chart, every sheet that is
// not a backup is searched in workbook order. An empty result means the name was found nowhere.
std::optional<TzrGrapheXL> TzrTableurXL::GetGrapheExcel(const std::string& aNomGraphe,
                                                        const Reference<css::sheet::XSpreadsheet>& aFeuilleDuGraphique) {
  WorkbookChecked();
  return Office().Appel("GetGrapheExcel " + aNomGraphe, [&]() -> std::optional<TzrGrapheXL> {
    if (aFeuilleDuGraphique.is()) {
      if (auto graphe = ChercherSurFeuille(aFeuilleDuGraphique, aNomGraphe)) return graphe;
    }
    const sal_Int32 n = NombreFeuilles(FWorkbook);
    for (sal_Int32 i = 0; i < n; ++i) {
      // A backup sheet's charts are copies kept for a cancel, never a report's to change.
      TzrFeuilleXL feuille(FWorkbook, FeuilleDuClasseur(FWorkbook, i));
      if (IsFeuilleSauvegarde(&feuille)) continue;
      if (auto graphe = ChercherSurFeuille(feuille.FeuilleXL(), aNomGraphe)) return graphe;
    }
    return std::nullopt;
  });
}

// Returns the first free name but reserves nothing: until a chart or a definition carries it, a
// second call gives the same answer. Backup sheets are scanned too, unlike in GetGrapheExcel, so
// the names of their copies are also avoided.
std::string TzrTableurXL::NouveauNomGraphe() {
  WorkbookChecked();
  return Office().Appel("NouveauNomGraphe", [&] {
    // Names recorded by definitions are compared regardless of case, chart names exactly.
    std::set<std::string> definitions;
    std::set<std::string> graphes;
    const sal_Int32 n = NombreFeuilles(FWorkbook);
    for (sal_Int32 i = 0; i < n; ++i) {
      TzrFeuilleXL feuille(FWorkbook, FeuilleDuClasseur(FWorkbook, i));
      // A definition may name a chart that is no longer on any sheet; reading the comments keeps
      // that name taken.
      for (const TCelluleFeuille& c : CellulesCommentaire(&feuille)) {
        try {
          const std::string nom = LireNomGrapheCommentaire(
              DecompresserCommentaireReport(LireCommentaire(feuille.FeuilleXL(), c.Ligne, c.Colonne)));
          if (!nom.empty()) definitions.insert(LowerAscii(nom));
        } catch (const ExceptionDetail&) {
          // A comment that is no readable definition records no name.
        }
      }
      for (const TzrGrapheXL& graphe : GraphesDeFeuille(feuille.FeuilleXL())) graphes.insert(graphe.Nom());
    }
    // The first candidate has no number and the next is 2: with "zrGraphe" and "zrGraphe_2" taken,
    // the result is "zrGraphe_3". The loop ends because the two sets are finite.
    for (int k = 1;; ++k) {
      const std::string nom = k == 1 ? std::string("zrGraphe") : "zrGraphe_" + std::to_string(k);
      // A definition recording "ZRGRAPHE" blocks "zrGraphe", while a chart called "ZRGRAPHE" does
      // not.
      if (!definitions.contains(LowerAscii(nom)) && !graphes.contains(nom)) return nom;
    }
  });
}

// A missing sheet and a missing chart both throw. The chart returned may lie on another sheet than
// the named one, so use its Feuille to know where it is.
TzrGrapheXL TzrTableurXL::GrapheExistant(const std::string& aNom, const std::string& aNomFeuille) {
  std::unique_ptr<TzrFeuille> feuille = GetFeuille(aNomFeuille);
  if (!feuille) throw ExceptionDetail(Msg(strrs_FeuilleIntrouvable, aNomFeuille));
  auto graphe = GetGrapheExcel(aNom, FeuilleDe(feuille.get()));
  if (!graphe) throw ExceptionDetail("No chart named \"" + aNom + "\" in the workbook " + NomClasseur());
  return *graphe;
}

// Only a missing chart gives false; an unknown sheet name still throws.
bool TzrTableurXL::IsGraphiqueExiste(const std::string& aNom, const std::string& aNomFeuille) {
  std::unique_ptr<TzrFeuille> feuille = GetFeuille(aNomFeuille);
  if (!feuille) throw ExceptionDetail(Msg(strrs_FeuilleIntrouvable, aNomFeuille));
  return GetGrapheExcel(aNom, FeuilleDe(feuille.get())).has_value();
}

// Sizes are in points. Both outputs are written after the lookups succeed, so an exception leaves
// the caller's values untouched.
void TzrTableurXL::RecupererDimensionGraphique(const std::string& aNom, const std::string& aNomFeuille, double& aWidth,
                                               double& aHeight) {
  const TzrGrapheXL graphe = GrapheExistant(aNom, aNomFeuille);
  const TCadreGraphe cadre = Office().Appel("RecupererDimensionGraphique " + aNom, [&] { return CadreGraphe(graphe); });
  aWidth = cadre.Width;
  aHeight = cadre.Height;
}

void TzrTableurXL::RedimensionnerGraphique(const std::string& aNom, const std::string& aNomFeuille, double aWidth,
                                           double aHeight) {
  const TzrGrapheXL graphe = GrapheExistant(aNom, aNomFeuille);
  Office().Appel("RedimensionnerGraphique " + aNom, [&] { DimensionnerGraphe(graphe, aWidth, aHeight); });
}

std::unique_ptr<TzrRangeXL> TzrTableurXL::RecupererSourceGraphique(const TzrGrapheXL& aGraphe) {
  WorkbookChecked();
  return Office().Appel("RecupererSourceGraphique", [&]() -> std::unique_ptr<TzrRangeXL> {
    // The values of the first series, as the chart holds them (not parsed out of a formula text,
    // where a name holding a comma would shift the parts).
    const auto series = SeriesGraphe(aGraphe);
    // A chart with no series, or whose first series holds plain numbers, has no source cells; the
    // caller gets null.
    if (series.empty() || !series.front().Valeurs) return nullptr;
    Reference<css::container::XNameAccess> feuilles(FWorkbook->getSheets(), UNO_QUERY_THROW);
    const rtl::OUString nom = VersOffice(series.front().Feuille);
    // Asking first turns a sheet name absent from this workbook into null, where getByName would
    // throw.
    if (!feuilles->hasByName(nom)) return nullptr;
    Reference<css::sheet::XSpreadsheet> feuille(feuilles->getByName(nom), UNO_QUERY_THROW);
    return std::make_unique<TzrRangeXL>(FWorkbook, feuille, std::vector{*series.front().Valeurs});
  });
}

void TzrTableurXL::ActiverSourceGrapheExcel(const std::string& aNomGraphe, const std::string& aNomFeuilleDuGraphique) {
  // Tested first because GrapheExistant throws for a missing chart, and here that case must simply
  // do nothing.
  if (!IsGraphiqueExiste(aNomGraphe, aNomFeuilleDuGraphique)) return;
  const TzrGrapheXL graphe = GrapheExistant(aNomGraphe, aNomFeuilleDuGraphique);
  if (std::unique_ptr<TzrRangeXL> source = RecupererSourceGraphique(graphe)) {
    Office().Appel("ActiverSourceGrapheExcel " + aNomGraphe, [&] {
      // The source may be on another sheet than the chart, so its sheet is activated before its
      // cells are selected.
      Activer(source->Feuille());
      Selectionneur(FWorkbook)->select(Any(source->xlRange()));
    });
  }
}

std::optional<TzrGrapheXL> TzrTableurXL::GrapheSelectionne() {
  // No workbook, or one whose recorded generation differs from the office's, counts as nothing
  // selected, and no office call is made on it.
  if (!FWorkbook.is() || FGeneration != Office().Generation()) return std::nullopt;
  return Office().Appel("IsGraphiqueSelected", [&]() -> std::optional<TzrGrapheXL> {
    Reference<css::frame::XModel> modele(FWorkbook, UNO_QUERY_THROW);
    Reference<css::sheet::XSpreadsheetView> vue(modele->getCurrentController(), UNO_QUERY);
    if (!vue.is()) return std::nullopt;
    Reference<css::view::XSelectionSupplier> selection(vue, UNO_QUERY_THROW);
    Any choisi = selection->getSelection();
    Reference<css::drawing::XShape> forme(choisi, UNO_QUERY);
    // The selection can arrive as a collection of shapes instead of one shape. Only the first of
    // the collection is considered, even if a later one is a chart.
    if (!forme.is()) {
      Reference<css::drawing::XShapes> formes(choisi, UNO_QUERY);
      if (formes.is() && formes->getCount() > 0) forme.set(formes->getByIndex(0), UNO_QUERY);
    }
    if (!forme.is()) return std::nullopt;
    for (TzrGrapheXL& graphe : GraphesDeFeuille(vue->getActiveSheet())) {
      // References compare by object identity, so charts sharing a name are still told apart. A
      // selected shape that is no chart matches nothing.
      if (graphe.Forme == forme) return graphe;
    }
    return std::nullopt;
  });
}

bool TzrTableurXL::IsGraphiqueSelected() { return GrapheSelectionne().has_value(); }

void TzrTableurXL::SelectionnerGraphe(const TzrGrapheXL& aGraphe) {
  WorkbookChecked();
  Office().Appel("SelectionnerGraphe", [&] {
    Activer(aGraphe.Feuille);
    Selectionneur(FWorkbook)->select(Any(aGraphe.Forme));
  });
}

// A selected chart without source cells falls through to the active cell, just as if no chart were
// selected.
std::unique_ptr<TzrRange> TzrTableurXL::GetCelluleActiveOuSourceGraphique() {
  if (auto graphe = GrapheSelectionne()) {
    if (std::unique_ptr<TzrRangeXL> source = RecupererSourceGraphique(*graphe)) return source;
  }
  return CelluleActiveDeSelection();
}

std::unique_ptr<TzrRange> TzrTableurXL::GetSelectionOuSourceGraphique() {
  // With a chart selected, the answer is its source range; otherwise it is the full cell
  // selection, not just the active cell.
  if (IsGraphiqueSelected()) return GetCelluleActiveOuSourceGraphique();
  return SelectionDeCellules();
}

// Throws when no chart is selected. The fresh GUID gives each export its own file, which is left
// on disk for the caller to use and remove.
std::string TzrTableurXL::ExporterLeGraphiqueSelected() {
  std::optional<TzrGrapheXL> graphe = GrapheSelectionne();
  if (!graphe) throw ExceptionDetail("No chart is selected to export");
  const std::string fichier = DossierTemporaire() + NouveauGuid() + ".png";
  Office().Appel("ExporterLeGraphiqueSelected " + fichier, [&] { ExporterGraphePNG(*graphe, fichier); });
  return fichier;
}

// Leaves the chart selected and its sheet active afterwards; the previous selection is not
// restored.
std::string TzrTableurXL::ExporterLeGraphique(const std::string& aNom, const std::string& aNomFeuille) {
  SelectionnerGraphe(GrapheExistant(aNom, aNomFeuille));
  return ExporterLeGraphiqueSelected();
}

// Looks at the current worksheet only, and a name not found there is silently ignored.
void TzrTableurXL::SupprimerGraphe(const std::string& aNomGraphe) {
  const Reference<css::sheet::XSpreadsheet>& feuille = WorksheetChecked();
  Office().Appel("SupprimerGraphe " + aNomGraphe, [&] {
    // The last chart of that name, as the charts are searched from the last.
    auto graphes = GraphesDeFeuille(feuille);
    for (auto it = graphes.rbegin(); it != graphes.rend(); ++it) {
      if (it->Nom() != aNomGraphe) continue;
      SupprimerGrapheXL(*it);
      // One chart goes per call; others of the same name stay.
      return;
    }
  });
}

// Removes the series but keeps the chart object, so it can be filled again under the same name.
// The search starts on the current worksheet and can reach other sheets, unlike SupprimerGraphe.
void TzrTableurXL::ViderGraphe(const std::string& aNomGraphe) {
  // A chart the user deleted leaves nothing to empty.
  std::optional<TzrGrapheXL> graphe = GetGrapheExcel(aNomGraphe, WorksheetChecked());
  if (!graphe) return;
  Office().Appel("ViderGraphe " + aNomGraphe, [&] { SupprimerToutesSeries(*graphe); });
}

}  // namespace vantelo
