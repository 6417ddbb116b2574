// Sparklines of the office driver and the pass that completes each saved .xlsx.

#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "core/Exception.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "excel/Office.h"
#include "excel/PaquetXlsx.h"
#include "excel/TableurXL.h"

namespace vantelo {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

OfficeProcess& Office() { return OfficeProcess::Instance(); }

bool IsXlsx(const std::string& aFichier) {
  const auto point = aFichier.rfind('.');
  return point != std::string::npos && SameTextAscii(std::string_view(aFichier).substr(point), ".xlsx");
}

std::string NomFeuille(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::container::XNamed> nom(aFeuille, UNO_QUERY_THROW);
  return DepuisOffice(nom->getName());
}

// The file of an open workbook, empty when it has none.
std::string FichierDe(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::frame::XModel> modele(aDocument, UNO_QUERY);
  if (!modele.is()) return {};
  const std::string url = DepuisOffice(modele->getURL());
  if (url.rfind("file://", 0) != 0) return {};
  // Office URLs escape reserved characters; the driver's own files come back the way they went.
  std::string chemin;
  for (std::size_t i = 7; i < url.size(); ++i) {
    if (url[i] == '%' && i + 2 < url.size()) {
      chemin += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      chemin += url[i];
    }
  }
  return chemin;
}

}  // namespace

void TzrTableurXL::LireExtrasFichier(const std::string& aFichier) {
  if (!IsXlsx(aFichier) || ExtrasClasseur(FWorkbook).IsSparklinesSuivies) return;
  try {
    auto sparklines = LireSparklinesFichier(aFichier);
    if (sparklines.empty()) return;  // nothing the office would not keep itself
    TExtrasClasseur extras = ExtrasClasseur(FWorkbook);
    extras.IsSparklinesSuivies = true;
    extras.Sparklines = std::move(sparklines);
    DefinirExtrasClasseur(FWorkbook, std::move(extras));
  } catch (const ExceptionDetail& e) {
    // The office read the file; what it holds beyond that is left as the office keeps it.
    Journaliser(e.Message() + " " + e.Detail());
  }
}

TExtrasClasseur TzrTableurXL::ExtrasSuivis() {
  TExtrasClasseur extras = ExtrasClasseur(WorkbookChecked());
  if (extras.IsSparklinesSuivies) return extras;
  // The sparklines the workbook's file holds become the driver's first.
  if (const std::string fichier = FichierDe(FWorkbook); !fichier.empty()) LireExtrasFichier(fichier);
  extras = ExtrasClasseur(FWorkbook);
  extras.IsSparklinesSuivies = true;
  return extras;
}

void TzrTableurXL::AjouterSparkline(TzrRange* aRangeSource, TzrRange* aRangeDestination,
                                    const TzrSparkline& aSparklinePropriete) {
  if (!IsExcel2010OuSuperieur()) return;
  TzrRangeXL& source = RangeDe(aRangeSource);
  TzrRangeXL& destination = RangeDe(aRangeDestination);
  const std::string feuille = Office().Appel(Msg(strrs_ErrCreationSparkline), [&] { return NomFeuille(destination.Feuille()); });
  const std::string feuilleSource = Office().Appel(Msg(strrs_ErrCreationSparkline), [&] { return NomFeuille(source.Feuille()); });
  const std::string groupe =
      GroupeSparkline(feuilleSource, source.Zones().front(), destination.Zones().front(), aSparklinePropriete);
  TExtrasClasseur extras = ExtrasSuivis();
  TSparklinesFeuille& liste = extras.Sparklines[feuille];
  // New sparklines replace those of their cells.
  RetirerSparklines(liste, destination.Zones().front());
  liste.Groupes.push_back(groupe);
  DefinirExtrasClasseur(FWorkbook, std::move(extras));
}

void TzrTableurXL::ClassLireProprieteSparkline(const std::string& aFeuille, const std::string& aRangeSource,
                                               TzrSparkline& aSparkline) {
  try {
    auto zone = LireAdresseRectangle(aRangeSource);
    const TExtrasClasseur extras = ExtrasSuivis();
    auto it = extras.Sparklines.find(aFeuille);
    if (!zone || it == extras.Sparklines.end()) {
      aSparkline.MettreParDefaut();
      return;
    }
    LireGroupeSparkline(it->second, *zone, aSparkline);
  } catch (const std::exception&) {
    // Reading back never fails: the defaults stand in.
    aSparkline.MettreParDefaut();
  }
}

void TzrTableurXL::EffacerSparklines(const std::string& aFeuille, const TRectangleCellules& aZone) {
  TExtrasClasseur extras = ExtrasSuivis();
  auto it = extras.Sparklines.find(aFeuille);
  if (it == extras.Sparklines.end()) return;
  RetirerSparklines(it->second, aZone);
  DefinirExtrasClasseur(FWorkbook, std::move(extras));
}

void TzrTableurXL::SuivreLignesSparklines(bool aIsLigne, int aIndex, int aNombre) {
  TExtrasClasseur extras = ExtrasClasseur(WorkbookChecked());
  if (!extras.IsSparklinesSuivies) return;
  const std::string feuille = Office().Appel("InsererSupprimerLignes", [&] { return NomFeuille(WorksheetChecked()); });
  auto it = extras.Sparklines.find(feuille);
  if (it == extras.Sparklines.end()) return;
  DecalerSparklines(it->second, feuille, aIsLigne, aIndex, aNombre);
  DefinirExtrasClasseur(FWorkbook, std::move(extras));
}

void TzrTableurXL::CompleterFichier(const std::string& aFichierDonne, bool aIsRecharger) {
  const std::string aFichier = aFichierDonne.empty() ? FichierDe(WorkbookChecked()) : aFichierDonne;
  if (!IsXlsx(aFichier)) return;
  const TExtrasClasseur extras = ExtrasClasseur(WorkbookChecked());
  const std::vector<std::string> sauvegardes = FeuillesSauvegarde(FWorkbook);
  if (!extras.IsSparklinesSuivies && extras.Nuances.empty() && sauvegardes.empty() && !extras.IsIconesACompleter) {
    return;
  }
  const bool isVisible = PasserPaquet(aFichier, extras, sauvegardes);
  if (!aIsRecharger || !isVisible) return;
  if (extras.IsIconesACompleter) {
    // Read again, the office holds the thresholds it found in the file.
    TExtrasClasseur suivant = ExtrasClasseur(FWorkbook);
    suivant.IsIconesACompleter = false;
    DefinirExtrasClasseur(FWorkbook, std::move(suivant));
  }
  // The workbook open in the office is read again, so that printing and PDF show what the file
  // holds (sparklines and colour scales the office keeps once it has read them). References to
  // the former document (its sheets, cells) are stale afterwards: the driver's own follow.
  const bool isFige = IsFiged();
  if (isFige) Defiger();
  Office().Appel(Msg(strrs_ErrEnregistrementClasseur, aFichier), [&] {
    const std::string feuilleEC = FWorksheet.is() ? NomFeuille(FWorksheet) : std::string();
    const std::string active = NomFeuilleActive();
    Reference<css::sheet::XSpreadsheetDocument> ancien = FWorkbook;
    Reference<css::util::XCloseable> fermer(ancien, UNO_QUERY_THROW);
    fermer->close(true);
    FWorkbook = Ouvrir(aFichier, false);
    DeplacerExtrasClasseur(ancien, FWorkbook);
    auto feuilles = FWorkbook->getSheets();
    auto feuille = [&](const std::string& aNom) -> Reference<css::sheet::XSpreadsheet> {
      if (aNom.empty() || !feuilles->hasByName(VersOffice(aNom))) return {};
      return Reference<css::sheet::XSpreadsheet>(feuilles->getByName(VersOffice(aNom)), UNO_QUERY);
    };
    FWorksheet = feuille(feuilleEC);
    if (!FWorksheet.is()) FWorksheet = FeuilleActive();
    if (auto a = feuille(active); a.is()) Activer(a);
  });
  if (isFige) Figer();
}

}  // namespace vantelo
