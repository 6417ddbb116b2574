// Pivot tables of the office driver (the office's DataPilot tables) and slicer names.
//
// The office has no slicers (neither in its API nor in its document model): slicer names are still
// chosen, so that report definitions stay the same for workbooks shared with users of the
// spreadsheet program, but no slicer is made; the journal says so once per driver.

#include <algorithm>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>
#include <com/sun/star/sheet/XDataPilotTable.hpp>
#include <com/sun/star/sheet/XDataPilotTables.hpp>
#include <com/sun/star/sheet/XDataPilotTablesSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "model/objects/ChampBI.h"
#include "model/objects/CommentText.h"
#include "report/definition/ChampReport.h"
#include "report/definition/ReportCommentaire.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

OfficeProcess& Office() { return OfficeProcess::Instance(); }

// The cast throws when the sheet has no such interface, so callers can chain calls on the result.
// They run it inside Office().Appel or, in RetrouverTCD, under a handler that catches the office's
// exceptions.
Reference<css::sheet::XDataPilotTables> TablesDe(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::sheet::XDataPilotTablesSupplier> fournisseur(aFeuille, UNO_QUERY_THROW);
  return fournisseur->getDataPilotTables();
}

std::vector<std::string> NomsTables(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  std::vector<std::string> noms;
  for (const auto& nom : TablesDe(aFeuille)->getElementNames()) noms.push_back(DepuisOffice(nom));
  return noms;
}

// The shapes of a sheet (its draw page: the only way the office offers to a sheet's shapes, marked
// deprecated for documents with several pages).
Reference<css::drawing::XShapes> FormesDe(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::drawing::XDrawPageSupplier> fournisseur(aFeuille, UNO_QUERY_THROW);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  return Reference<css::drawing::XShapes>(fournisseur->getDrawPage(), UNO_QUERY_THROW);
#pragma GCC diagnostic pop
}

// The names of the shapes of a sheet.
std::vector<std::string> NomsFormes(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::container::XIndexAccess> formes(FormesDe(aFeuille), UNO_QUERY_THROW);
  std::vector<std::string> noms;
  for (sal_Int32 i = 0; i < formes->getCount(); ++i) {
    // A query that may fail, unlike the one on the sheet: a shape without the naming interface is
    // passed over instead of ending the whole listing.
    Reference<css::container::XNamed> nom(formes->getByIndex(i), UNO_QUERY);
    if (nom.is()) noms.push_back(DepuisOffice(nom->getName()));
  }
  return noms;
}

// Looks at the name alone and in exact case: "zr_x" counts, "ZR_x" does not. IsFeuilleSauvegarde
// is stricter, since it also wants the sheet hidden and on the workbook's list of backups.
bool IsFeuilleZr(const std::string& aNom) { return aNom.rfind("zr_", 0) == 0; }

// The first name of "base", "base2", "base3"... not in the list (exact case).
std::string PremierLibre(const std::string& aBase, const std::vector<std::string>& aPris) {
  std::string nom = aBase;
  // Numbering begins at 2, the bare base standing for the first. With "zrTCD" and "zrTCD2" taken,
  // n = 2 gives a name already in the list, n = 3 gives "zrTCD3" and the loop stops. The list is
  // finite, so a free number is found.
  for (int n = 2; std::find(aPris.begin(), aPris.end(), nom) != aPris.end(); ++n) nom = aBase + std::to_string(n);
  return nom;
}

}  // namespace

// ---- Names ---------------------------------------------------------------------------------------

std::vector<std::string> TzrTableurXL::ClassGetFromCommentaireSlicerList(const ListeDelimitee& aslCommentaire) {
  // ChampListingList holds one field per line, and each line is parsed as a comment text of its
  // own. Fields without a NomSlicer are left out; the order of the lines is kept and duplicates
  // stay in.
  std::vector<std::string> noms;
  for (const std::string& ligne : SeparerDelimite(aslCommentaire.Valeur("ChampListingList"), '\n', '*')) {
    const CommentText champ(ligne);
    std::string nom = champ.Texte("NomSlicer");
    if (!nom.empty()) noms.push_back(std::move(nom));
  }
  return noms;
}

// Collects taken names from two places: the pivot tables present on the sheets, and the "nomTCD"
// of the report definitions kept in cell comments. The second is needed because a definition may
// hold a name for which no table exists at this moment. The four parameters are unnamed and have
// no influence on the name chosen.
std::string TzrTableurXL::DefinirNomTCD(TzrRange*, bool, const std::string&, const std::string&) {
  std::vector<std::string> pris;
  for (int i = 0; i < CountFeuille(); ++i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    // Backup sheets hold neither tables nor definitions that count, so a name found just there
    // stays free.
    if (IsFeuilleSauvegarde(feuille.get())) continue;
    auto feuilleXL = static_cast<TzrFeuilleXL*>(feuille.get())->FeuilleXL();
    for (auto& nom : Office().Appel("DefinirNomTCD", [&] { return NomsTables(feuilleXL); })) pris.push_back(nom);
    for (const TCelluleFeuille& c : CellulesCommentaire(feuille.get())) {
      const std::string texte = CommentaireCellule(feuille.get(), c.Ligne, c.Colonne);
      // The test is made on the decompressed comment, while LireListeDefinition is handed the
      // comment as it was read. Comments that are not report definitions, such as a user's own
      // notes, are skipped.
      if (!IsCommentaireReport(DecompresserCommentaireReport(texte))) continue;
      const std::string nom = LireListeDefinition(texte).Valeur("nomTCD");
      if (!nom.empty()) pris.push_back(nom);
    }
  }
  return PremierLibre("zrTCD", pris);
}

// Same method as DefinirNomTCD, with the names of all shapes on a sheet in place of its pivot
// tables, and the slicer names of the definitions. Field "Ville" gives "zrSlicerVille", or
// "zrSlicerVille2" when the first is taken. Sheets are left out by their "zr_" prefix alone, even
// when visible.
std::string TzrTableurXL::ClassDefinirNomSlicer(const std::string& aNomChamp) {
  std::vector<std::string> pris;
  for (int i = 0; i < CountFeuille(); ++i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    if (IsFeuilleZr(NomDeFeuille(feuille.get()))) continue;
    auto feuilleXL = static_cast<TzrFeuilleXL*>(feuille.get())->FeuilleXL();
    for (auto& nom : Office().Appel("DefinirNomSlicer", [&] { return NomsFormes(feuilleXL); })) pris.push_back(nom);
    for (const TCelluleFeuille& c : CellulesCommentaire(feuille.get())) {
      const std::string texte = CommentaireCellule(feuille.get(), c.Ligne, c.Colonne);
      if (!IsCommentaireReport(DecompresserCommentaireReport(texte))) continue;
      const ListeDelimitee definition = LireListeDefinition(texte);
      // A definition with no HasTCD value contributes no slicer names, whatever its field list
      // says.
      if (definition.Valeur("HasTCD").empty()) continue;
      for (auto& nom : ClassGetFromCommentaireSlicerList(definition)) pris.push_back(nom);
    }
  }
  return PremierLibre("zrSlicer" + aNomChamp, pris);
}

// Gives a name to the checked fields that ask for a slicer. A field whose present name is already
// in aNomSlicerList keeps it, so that a report run again does not rename its slicers; the others
// get a new name from ClassDefinirNomSlicer. The list itself is read and not changed.
void TzrTableurXL::DefinirNomSlicer(TzrChampBIList* aChampListingList, StringList& aNomSlicerList) {
  if (!aChampListingList) return;
  for (std::size_t i = 0; i < aChampListingList->Count(); ++i) {
    // The list may hold fields of other classes; the cast gives null for those and they are
    // skipped.
    auto* champ = dynamic_cast<TzrChampReport*>(aChampListingList->GetItem(i));
    if (!champ || !champ->IsChecked || !champ->IsAjouterSlicer) continue;
    if (aNomSlicerList.IndexOf(champ->NomSlicer) >= 0) continue;
    champ->NomSlicer = ClassDefinirNomSlicer(champ->GetNom());
  }
}

void TzrTableurXL::SignalerSlicerIndisponible(TzrChampBIList* aChampListingList) {
  // FIsSlicerSignale makes later calls return at once. It is set when a field that wants a slicer
  // is met, so a list without one leaves the notice for a later report.
  if (FIsSlicerSignale || !aChampListingList) return;
  for (std::size_t i = 0; i < aChampListingList->Count(); ++i) {
    auto* champ = dynamic_cast<TzrChampReport*>(aChampListingList->GetItem(i));
    if (champ && champ->IsChecked && champ->IsAjouterSlicer) {
      FIsSlicerSignale = true;
      EcrireJournal(Msg(strrs_SegmentIndisponible, champ->NomSlicer), {}, {}, true);
      return;
    }
  }
}

void TzrTableurXL::ClassMAJSlicer(TzrChampBIList* aChampListingList, const std::string&) {
  SignalerSlicerIndisponible(aChampListingList);
}

// Removes at most one shape with this exact name, on the first sheet, from the left, that has one.
// Nothing happens when no shape matches.
void TzrTableurXL::ClassEffacerSlicer(const std::string& aNomSlicer) {
  WorkbookChecked();
  Office().Appel("ClassEffacerSlicer " + aNomSlicer, [&] {
    Reference<css::container::XIndexAccess> feuilles(FWorkbook->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 f = 0; f < feuilles->getCount(); ++f) {
      Reference<css::sheet::XSpreadsheet> feuille(feuilles->getByIndex(f), UNO_QUERY_THROW);
      Reference<css::container::XNamed> nomFeuille(feuille, UNO_QUERY_THROW);
      if (IsFeuilleZr(DepuisOffice(nomFeuille->getName()))) continue;
      Reference<css::drawing::XShapes> page = FormesDe(feuille);
      // Walks from the last shape down, so where two shapes of a sheet share the name, the one
      // with the highest index goes.
      for (sal_Int32 i = page->getCount() - 1; i >= 0; --i) {
        Reference<css::drawing::XShape> forme(page->getByIndex(i), UNO_QUERY_THROW);
        Reference<css::container::XNamed> nom(forme, UNO_QUERY);
        if (nom.is() && DepuisOffice(nom->getName()) == aNomSlicer) {
          page->remove(forme);
          // Leaves the lambda, and with it both loops; the shapes are not walked any further after
          // the removal.
          return;
        }
      }
    }
  });
}

// ---- Pivot tables ----------------------------------------------------------------------------------

Reference<css::sheet::XDataPilotTable> TzrTableurXL::RetrouverTCD(const std::string& aNomTCD) {
  // Outside the try blocks on purpose: a missing or stale connection must still reach the caller,
  // while an error on one sheet moves on to the next. The result is a null reference when no sheet
  // has the table, and callers test it with is().
  WorkbookChecked();
  for (int i = CountFeuille() - 1; i >= 0; --i) {
    try {
      std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
      if (IsFeuilleSauvegarde(feuille.get())) continue;
      auto feuilleXL = static_cast<TzrFeuilleXL*>(feuille.get())->FeuilleXL();
      auto tables = TablesDe(feuilleXL);
      const rtl::OUString nom = VersOffice(aNomTCD);
      if (tables->hasByName(nom)) return Reference<css::sheet::XDataPilotTable>(tables->getByName(nom), UNO_QUERY);
    } catch (const css::uno::Exception&) {
      // A sheet that cannot be read holds no pivot table for us.
    } catch (const ExceptionDetail&) {
    }
  }
  return {};
}

// Refreshes the pivot table aNomTCD if it exists, otherwise builds it from the zone aNomZone. The
// steps are: resolve the zone, look for the table, choose the destination, ask before overwriting,
// insert. A refusal or a failed insertion takes away the sheet that was made for the table.
void TzrTableurXL::CreerTCD(TzrRange* aRangeSource, bool aIsTCDACote, const std::string& aNomZone,
                            const std::string& aNomTCD, TzrChampBIList* aChampListingList) {
  WorksheetChecked();
  // The source: the report's zone, a workbook name on the current sheet.
  std::unique_ptr<TzrFeuille> feuilleZone;
  TRectangleCellules zone;
  // Resolved before anything is changed, so an unknown zone leaves the workbook as it was.
  if (!LireZone(aNomZone, feuilleZone, zone)) {
    throw ExceptionDetail(Msg(strrs_ErrCreationTCD), Msg(strrs_ZoneSourceTCDIntrouvable, aNomZone));
  }
  const auto feuilleSource = static_cast<TzrFeuilleXL*>(feuilleZone.get())->FeuilleXL();
  const css::table::CellRangeAddress source =
      Office().Appel("CreerTCD", [&] { return AdresseZone(IndexFeuille(feuilleSource), zone); });

  // A pivot table of that name is refreshed over the current extent of the zone.
  if (Reference<css::sheet::XDataPilotTable> existante = RetrouverTCD(aNomTCD); existante.is()) {
    Office().Appel(Msg(strrs_ErrCreationTCD), [&] {
      Reference<css::sheet::XDataPilotDescriptor> descripteur(existante, UNO_QUERY_THROW);
      // The source is set before the refresh because the zone may have grown or shrunk since the
      // table was made; refreshing first would read the former range.
      descripteur->setSourceRange(source);
      existante->refresh();
    });
    ClassMAJSlicer(aChampListingList, aNomTCD);
    // An existing table stays where it is: no destination is chosen, no question is put, and
    // aRangeSource is not looked at.
    return;
  }

  // The destination: beside the range, one empty column between, or B2 of a new sheet.
  TzrRangeXL& range = RangeDe(aRangeSource);
  Reference<css::sheet::XSpreadsheet> feuilleDestination;
  // The members are top row, left column, bottom row, right column, counted from 1; {2, 2, 2, 2}
  // is therefore the single cell B2.
  TRectangleCellules destination{2, 2, 2, 2};
  bool isNouvelleFeuille = !aIsTCDACote;
  const Reference<css::sheet::XSpreadsheet> feuilleEC = FWorksheet;
  if (aIsTCDACote) {
    const TRectangleCellules& premiere = range.Zones().front();
    // For a range A1:D10 the left column is 1 and the width 4, so the table starts in column 1 + 4
    // + 1 = 6, which is F, and E stays empty. For a range of several areas, the first one decides.
    const int colonne = premiere.ColonneGauche + premiere.Largeur() + 1;
    destination = {premiere.LigneHaut, colonne, premiere.LigneHaut, colonne};
    feuilleDestination = FWorksheet;
  } else {
    Office().Appel("CreerTCD", [&] {
      Reference<css::container::XIndexAccess> feuilles(FWorkbook->getSheets(), UNO_QUERY_THROW);
      std::string nom;
      for (int n = 1;; ++n) {
        nom = "Feuil" + std::to_string(n);
        if (!FWorkbook->getSheets()->hasByName(VersOffice(nom))) break;
      }
      // As the spreadsheet program adds a sheet: before the current one.
      const sal_Int16 position = IndexFeuille(FWorksheet);
      FWorkbook->getSheets()->insertNewByName(VersOffice(nom), position);
      // Inserting at this index pushes the sheet that was there one place to the right, so the
      // index now leads to the new sheet.
      feuilleDestination.set(feuilles->getByIndex(position), UNO_QUERY_THROW);
    });
  }
  // Undoes the insertion by the sheet's present name. Beside the range no sheet was made, and the
  // call does nothing.
  auto retirerNouvelle = [&] {
    if (!isNouvelleFeuille) return;
    Office().Appel("CreerTCD", [&] {
      Reference<css::container::XNamed> nom(feuilleDestination, UNO_QUERY_THROW);
      FWorkbook->getSheets()->removeByName(nom->getName());
    });
  };

  // An occupied destination asks first; anything but Yes stops, and a sheet made for the pivot
  // table goes again.
  FWorksheet = feuilleDestination;
  bool isVide = true;
  try {
    // IsRectangleVide looks at the driver's current sheet, so FWorksheet is lent to the
    // destination for this one call. Both the normal path and the handler put it back; without
    // that, an error would leave the driver on the wrong sheet.
    isVide = IsRectangleVide(destination);
  } catch (...) {
    FWorksheet = feuilleEC;
    throw;
  }
  FWorksheet = feuilleEC;
  if (!isVide) {
    const std::string nomDestination = Office().Appel("CreerTCD", [&] {
      Reference<css::container::XNamed> nom(feuilleDestination, UNO_QUERY_THROW);
      return DepuisOffice(nom->getName());
    });
    const TModalResult reponse =
        MontrerMessage(Msg(strrs_AllezEcraserDonneVVContinuez, nomDestination, AdresseRectangle(destination)),
                       mtConfirmation, Boutons({mbYes, mbNo}));
    if (reponse != mrYes) {
      retirerNouvelle();
      return;
    }
  }

  try {
    Office().Appel(Msg(strrs_ErrCreationTCD), [&] {
      auto tables = TablesDe(feuilleDestination);
      Reference<css::sheet::XDataPilotDescriptor> descripteur = tables->createDataPilotDescriptor();
      descripteur->setSourceRange(source);
      // As the spreadsheet program makes a pivot table: no page-field area above it, so that it
      // starts at its destination cell in the saved file too.
      Reference<css::beans::XPropertySet>(descripteur, UNO_QUERY_THROW)->setPropertyValue("ShowFilterButton", Any(false));
      css::table::CellAddress cellule;
      cellule.Sheet = IndexFeuille(feuilleDestination);
      // The office counts rows and columns from 0: B2, held as 2 and 2, becomes row 1 and column
      // 1.
      cellule.Row = destination.LigneHaut - 1;
      cellule.Column = destination.ColonneGauche - 1;
      tables->insertNewByName(VersOffice(aNomTCD), cellule, descripteur);
    });
  } catch (...) {
    retirerNouvelle();
    throw;
  }
  SignalerSlicerIndisponible(aChampListingList);

  // The driver moves to the new sheet only once the table stands, so a failure or a refusal leaves
  // FWorksheet on the sheet it had.
  if (isNouvelleFeuille) FWorksheet = feuilleDestination;
  Office().Appel("CreerTCD", [&] { Activer(FWorksheet); });
  SelectionnerCellule(AdresseRectangle(destination));
}

// Removes the slicers named in a former definition that no field of the new list claims. This
// applies to a definition whose EtatType is "etListing" and whose HasTCD reads as true; a missing
// or unreadable HasTCD counts as false.
void TzrTableurXL::EffacerSlicers(const ListeDelimitee& aDefinition, TzrChampBIList* aChampListingList) {
  if (aDefinition.Valeur("EtatType") != "etListing" || !ParseBoolean(aDefinition.Valeur("HasTCD")).value_or(false)) return;
  for (const std::string& nom : ClassGetFromCommentaireSlicerList(aDefinition)) {
    bool isReclame = false;
    // With a null list the loop does not run, isReclame stays false, and every slicer of the
    // definition is removed.
    for (std::size_t i = 0; aChampListingList && i < aChampListingList->Count() && !isReclame; ++i) {
      auto* champ = dynamic_cast<TzrChampReport*>(aChampListingList->GetItem(i));
      isReclame = champ && champ->NomSlicer == nom;
    }
    if (!isReclame) ClassEffacerSlicer(nom);
  }
}

// Looks through the sheets from last to first, as RetrouverTCD does, and stops at the first table
// removed. Backup sheets are left alone, and an unknown name is no error.
void TzrTableurXL::EffacerTCD(const std::string& aNomTCD) {
  WorkbookChecked();
  for (int i = CountFeuille() - 1; i >= 0; --i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    if (IsFeuilleSauvegarde(feuille.get())) continue;
    auto feuilleXL = static_cast<TzrFeuilleXL*>(feuille.get())->FeuilleXL();
    const bool isSupprime = Office().Appel("EffacerTCD " + aNomTCD, [&] {
      auto tables = TablesDe(feuilleXL);
      // Asked first because removeByName throws on a name the sheet does not have.
      if (!tables->hasByName(VersOffice(aNomTCD))) return false;
      tables->removeByName(VersOffice(aNomTCD));
      return true;
    });
    if (isSupprime) return;
  }
}

// ---- The toolbar add-in ------------------------------------------------------------------------

void TzrTableurXLClass::ClassInstallBarreOutil() const {
  // Refused with an exception that carries the operation's name, so the caller learns that nothing
  // was installed.
  throw ExceptionDetail(Msg(strrs_BarreOutilIndisponible, "ClassInstallBarreOutil"));
}

void TzrTableurXLClass::ClassUninstallBarreOutil() const {
  throw ExceptionDetail(Msg(strrs_BarreOutilIndisponible, "ClassUninstallBarreOutil"));
}

}  // namespace vantelo
