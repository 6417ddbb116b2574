// The workbook-level operations of the office driver: backup copies of sheets and the cancel that
// swaps them back, the workbook's names (zones) a user may pick, printing, and the range picture
// export the office cannot do.

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeReferrer.hpp>
#include <com/sun/star/sheet/XNamedRange.hpp>
#include <com/sun/star/sheet/XNamedRanges.hpp>
#include <com/sun/star/sheet/XSheetAnnotation.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/text/XSimpleText.hpp>
#include <com/sun/star/view/XPrintable.hpp>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/Report.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// The helpers below talk to the office directly and handle none of its errors, so the methods of
// TzrTableurXL call them from inside Office().Appel.
OfficeProcess& Office() { return OfficeProcess::Instance(); }

// The sheet interface has no name of its own, so the same object is asked for XNamed.
// UNO_QUERY_THROW turns a null sheet into an exception here instead of a null pointer call on the
// next line; the helpers that follow rely on the same rule.
std::string NomDe(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::container::XNamed> nom(aFeuille, UNO_QUERY_THROW);
  return DepuisOffice(nom->getName());
}

void Renommer(const Reference<css::sheet::XSpreadsheet>& aFeuille, const std::string& aNom) {
  Reference<css::container::XNamed> nom(aFeuille, UNO_QUERY_THROW);
  nom->setName(VersOffice(aNom));
}

bool IsVisible(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::beans::XPropertySet> proprietes(aFeuille, UNO_QUERY_THROW);
  // Stays true if the property does not hold a boolean, so such a sheet counts as visible.
  bool visible = true;
  proprietes->getPropertyValue("IsVisible") >>= visible;
  return visible;
}

void DefinirVisible(const Reference<css::sheet::XSpreadsheet>& aFeuille, bool aIsVisible) {
  Reference<css::beans::XPropertySet> proprietes(aFeuille, UNO_QUERY_THROW);
  proprietes->setPropertyValue("IsVisible", Any(aIsVisible));
}

Reference<css::container::XIndexAccess> Feuilles(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::container::XIndexAccess> feuilles(aDocument->getSheets(), UNO_QUERY_THROW);
  return feuilles;
}

// aIndex counts from 0, as the office does; an index past the last sheet raises the office's
// exception and does not give null.
Reference<css::sheet::XSpreadsheet> FeuilleA(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                             sal_Int32 aIndex) {
  Reference<css::sheet::XSpreadsheet> feuille(Feuilles(aDocument)->getByIndex(aIndex), UNO_QUERY_THROW);
  return feuille;
}

// The sheet of that name regardless of case, or null.
Reference<css::sheet::XSpreadsheet> FeuilleNommee(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                                  const std::string& aNom) {
  auto feuilles = Feuilles(aDocument);
  // Sheets are compared one by one because the match ignores case. The result can be null, so
  // callers test is() before using it.
  for (sal_Int32 i = 0; i < feuilles->getCount(); ++i) {
    auto feuille = FeuilleA(aDocument, i);
    if (IsMemeNomFeuille(NomDe(feuille), aNom)) return feuille;
  }
  return {};
}

// The workbook's names, or a sheet's own names (those an .xlsx keeps as "Sheet!Name").
Reference<css::sheet::XNamedRanges> NomsDe(const Reference<css::uno::XInterface>& aPorteur) {
  // Document and sheet both expose a "NamedRanges" property, which is why one function taking a
  // bare XInterface serves both. The result is the live collection: removing or adding a name in
  // it changes the workbook at once.
  Reference<css::beans::XPropertySet> proprietes(aPorteur, UNO_QUERY_THROW);
  Reference<css::sheet::XNamedRanges> noms(proprietes->getPropertyValue("NamedRanges"), UNO_QUERY_THROW);
  return noms;
}

// The cells a name refers to: none for a constant, a formula or a broken reference.
std::optional<css::table::CellRangeAddress> CellulesDuNom(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                                          const Reference<css::sheet::XNamedRanges>& aNoms,
                                                          const rtl::OUString& aNom) {
  // getByName throws for an unknown name, so aNom has to come from the same collection's
  // getElementNames. The plain UNO_QUERY matters: a name that yields no cells must give an empty
  // result here, not an exception.
  Reference<css::sheet::XCellRangeReferrer> referent(aNoms->getByName(aNom), UNO_QUERY);
  if (!referent.is()) return std::nullopt;
  Reference<css::sheet::XCellRangeAddressable> adresse(referent->getReferredCells(), UNO_QUERY);
  if (!adresse.is()) return std::nullopt;
  auto zone = adresse->getRangeAddress();
  // A reference to a sheet that is gone is no range either.
  if (zone.Sheet < 0 || zone.Sheet >= Feuilles(aDocument)->getCount()) return std::nullopt;
  return zone;
}

// Tells the two kinds of names without cells apart: one whose text contains "#REF!" has lost its
// target and may be removed, while a constant such as 0.2 has no cells either but must be kept.
bool IsNomCasse(const Reference<css::sheet::XNamedRanges>& aNoms, const rtl::OUString& aNom) {
  Reference<css::sheet::XNamedRange> nom(aNoms->getByName(aNom), UNO_QUERY);
  return nom.is() && nom->getContent().indexOf("#REF!") >= 0;
}

// A reference text over a rectangle of a sheet, absolute, the sheet name quoted ("'" doubled).
std::string ReferenceAbsolue(const std::string& aFeuille, const css::table::CellRangeAddress& aZone) {
  // The office's zone counts from 0 and the text from 1. For the sheet L'an with columns 1 to 3
  // and rows 1 to 8 the result is $'L''an'.$B$2:$D$9. The dot between sheet and cell is the
  // office's own syntax.
  std::string quote;
  for (char c : aFeuille) {
    if (c == '\'') quote += '\'';
    quote += c;
  }
  return "$'" + quote + "'.$" + LettreColonne(aZone.StartColumn + 1) + "$" + std::to_string(aZone.StartRow + 1) + ":$" +
         LettreColonne(aZone.EndColumn + 1) + "$" + std::to_string(aZone.EndRow + 1);
}

// Moves a sheet to a final position (from 0): the office's move inserts before a position counted
// with the sheet still in place.
void Deplacer(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
              const Reference<css::sheet::XSpreadsheet>& aFeuille, sal_Int16 aPosition) {
  sal_Int16 actuelle = IndexFeuille(aFeuille);
  if (actuelle == aPosition) return;
  // With the sheet at 1 and 4 wanted, the call gets 5, because taking the sheet out shifts the
  // later ones down by one. From 4 to 1 nothing before the target shifts, so it gets 1 unchanged.
  aDocument->getSheets()->moveByName(VersOffice(NomDe(aFeuille)),
                                     static_cast<sal_Int16>(aPosition > actuelle ? aPosition + 1 : aPosition));
}

// Null when the document has no controller, or one that is not a spreadsheet view. Callers must
// test it, since backups and cancels also work on a workbook without a view.
Reference<css::sheet::XSpreadsheetView> Vue(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::frame::XModel> modele(aDocument, UNO_QUERY_THROW);
  Reference<css::sheet::XSpreadsheetView> vue(modele->getCurrentController(), UNO_QUERY);
  return vue;
}

}  // namespace

// ---- The workbook's list of its backups ------------------------------------------------------

std::vector<EntreeSauvegarde> EntreesSauvegarde(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  std::vector<EntreeSauvegarde> entrees;
  for (const std::string& texte : FeuillesSauvegardeBrutes(aDocument)) {
    // "backup:source"; ":" is in no sheet name. A list written without sources holds names alone.
    const auto deuxPoints = texte.find(':');
    // "zr_Ventes:Ventes" gives Nom "zr_Ventes" and Source "Ventes"; "zr_Ventes" alone gives an
    // empty Source, which RestaurerSauvegardes takes as the sign to search for the sheet by its
    // name.
    if (deuxPoints == std::string::npos) entrees.push_back({texte, {}});
    else entrees.push_back({texte.substr(0, deuxPoints), texte.substr(deuxPoints + 1)});
  }
  return entrees;
}

std::vector<std::string> FeuillesSauvegarde(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  std::vector<std::string> noms;
  for (const auto& e : EntreesSauvegarde(aDocument)) noms.push_back(e.Nom);
  return noms;
}

// Writes the texts as they are. A list of bare names loses the sources, and a later cancel then
// has to find each sheet by its first 28 characters; DefinirEntreesSauvegarde keeps them.
void DefinirFeuillesSauvegarde(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                               const std::vector<std::string>& aNoms) {
  DefinirFeuillesSauvegardeBrutes(aDocument, aNoms);
}

void DefinirEntreesSauvegarde(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                              const std::vector<EntreeSauvegarde>& aEntrees) {
  std::vector<std::string> textes;
  // An entry without a source is written without the colon, so that EntreesSauvegarde reads back
  // the same entry.
  for (const auto& e : aEntrees) textes.push_back(e.Source.empty() ? e.Nom : e.Nom + ":" + e.Source);
  DefinirFeuillesSauvegardeBrutes(aDocument, textes);
}

// ---- Backups ----------------------------------------------------------------------------------

void TzrTableurXL::SauvegarderFeuille(TzrFeuille* aFeuille, bool aIsVider) {
  SauvegarderFeuilleXL(FeuilleDe(aFeuille), aIsVider);
}

// Makes a hidden copy of the sheet just after it and records the pair in the workbook's list,
// which RestaurerSauvegardes later uses to swap the two. The copy's names are cleaned before the
// pair is recorded.
void TzrTableurXL::SauvegarderFeuilleXL(const Reference<css::sheet::XSpreadsheet>& aWorksheet, bool aIsVider) {
  // A sheet being emptied, or backups switched off for the process: nothing to undo to.
  if (aIsVider || !TzrReport::ClassGetIsSauvegarde()) return;
  WorkbookChecked();
  // The name is read in a call of its own because the error message of the next call needs it.
  const std::string source = Office().Appel("SauvegarderFeuille", [&] { return NomDe(aWorksheet); });
  const std::string nom = NomFeuilleSauvegardeXL(source);
  Office().Appel(Msg(strrs_ProblemeSauvegardeFeuille, source), [&] {
    // An existing backup is kept and not refreshed: it holds the state before the first change,
    // and a second copy would replace that with a sheet already modified.
    if (FeuilleNommee(FWorkbook, nom).is()) return;
    auto vue = Vue(FWorkbook);
    // Remembered so that the user finds the same sheet in front at the end, whatever the copy and
    // the hiding did to the view.
    Reference<css::sheet::XSpreadsheet> active =
        vue.is() ? vue->getActiveSheet() : Reference<css::sheet::XSpreadsheet>();
    // copyByName inserts at this index, so the copy is found again at the same position below. For
    // a source at 2 the copy sits at 3 and the later sheets move up by one.
    const sal_Int16 position = static_cast<sal_Int16>(IndexFeuille(aWorksheet) + 1);
    try {
      FWorkbook->getSheets()->copyByName(VersOffice(source), VersOffice(nom), position);
    } catch (const css::uno::RuntimeException&) {
      // RuntimeException derives from Exception, so this clause has to come first. Such failures
      // go up to Office().Appel; the other office exceptions are shown to the user and the work
      // goes on without a backup.
      throw;
    } catch (const css::uno::Exception& e) {
      MontrerInformation(Msg(strrs_ProblemeSauvegardeFeuille, source) + kCRLF + DepuisOffice(e.Message), false);
      return;
    }
    auto copie = FeuilleA(FWorkbook, position);
    // Names that came with the copy would be twins of the sheet's own: the sheet's names are
    // dropped from the copy, and workbook names that point into it are removed.
    auto nomsCopie = NomsDe(copie);
    // The names are taken as a separate sequence, so removing them from the collection does not
    // disturb the loop.
    const Sequence<rtl::OUString> locaux = nomsCopie->getElementNames();
    for (const auto& n : locaux) nomsCopie->removeByName(n);
    // Must come after the copy, when this index designates the backup and no longer the sheet that
    // followed the source. It also clears the broken names of the whole workbook.
    SupprimerZoneObsolete(position);
    DefinirVisible(copie, false);
    auto entrees = EntreesSauvegarde(FWorkbook);
    // An entry of that name can remain from a backup sheet that no longer exists; it goes first so
    // that the list holds one entry per backup.
    std::erase_if(entrees, [&](const EntreeSauvegarde& e) { return IsMemeNomFeuille(e.Nom, nom); });
    entrees.push_back({nom, source});
    DefinirEntreesSauvegarde(FWorkbook, entrees);
    if (active.is() && vue.is()) vue->setActiveSheet(active);
  });
}

Reference<css::sheet::XSpreadsheet> TzrTableurXL::GetExcelFeuille(const std::string& aNom) {
  WorkbookChecked();
  auto feuille = Office().Appel("GetExcelFeuille " + aNom, [&] { return FeuilleNommee(FWorkbook, aNom); });
  // Unlike FeuilleNommee, this never hands back null: a missing sheet becomes an exception that
  // carries the requested name.
  if (!feuille.is()) throw ExceptionDetail(Msg(strrs_FeuilleInexistante, aNom));
  return feuille;
}

std::string TzrTableurXL::NomFeuilleSauvegardeXL(const std::string& aNomFeuille) {
  // 3 characters of prefix and 28 of the name make 31, the longest sheet name an Excel workbook
  // accepts. "Ventes" gives "zr_Ventes". RestaurerSauvegardes compares against this same result,
  // so a change here must still recognise the backups in existing workbooks.
  return "zr_" + Utf8Left(aNomFeuille, 28);
}

// aIndex counts from 0. Only workbook-level names are looked at; names owned by a sheet are left
// to the caller.
void TzrTableurXL::SupprimerZoneObsolete(int aIndex) {
  WorkbookChecked();
  Office().Appel("SupprimerZoneObsolete", [&] {
    auto noms = NomsDe(FWorkbook);
    const Sequence<rtl::OUString> liste = noms->getElementNames();
    for (sal_Int32 i = liste.getLength() - 1; i >= 0; --i) {
      auto cellules = CellulesDuNom(FWorkbook, noms, liste[i]);
      // A name with cells goes if they are on this sheet; a name without cells goes only if it is
      // broken, so constants and formulas survive.
      if (cellules ? cellules->Sheet == aIndex : IsNomCasse(noms, liste[i])) noms->removeByName(liste[i]);
    }
  });
}

// For each backup sheet, finds its source, swaps the two sheets' places and names, moves the
// names' references to the restored sheet and hides the overwritten one. References are rewritten
// after the swap because they are built from the final sheet names and positions.
void TzrTableurXL::RestaurerSauvegardes() {
  WorkbookChecked();
  Office().Appel("ClassAnnuler", [&] {
    // The count can be read once, as sheets change places but none is added or removed. After a
    // swap, position i holds the overwritten sheet, already dealt with, so the walk does not take
    // the same pair twice.
    const sal_Int32 nombre = Feuilles(FWorkbook)->getCount();
    for (sal_Int32 i = 0; i < nombre; ++i) {
      auto sauvegarde = FeuilleA(FWorkbook, i);
      if (!IsFeuilleSauvegarde(std::make_unique<TzrFeuilleXL>(FWorkbook, sauvegarde).get())) continue;
      const std::string nomSauvegarde = NomDe(sauvegarde);
      // The source: the sheet the list names, else (a list without sources) the first sheet whose
      // first 28 characters are what follows "zr_".
      std::string nomSource;
      // Read again for each backup, since the end of the loop rewrites the list.
      for (const auto& e : EntreesSauvegarde(FWorkbook)) {
        if (IsMemeNomFeuille(e.Nom, nomSauvegarde)) nomSource = e.Source;
      }
      Reference<css::sheet::XSpreadsheet> source;
      if (!nomSource.empty()) {
        source = FeuilleNommee(FWorkbook, nomSource);
      } else {
        for (sal_Int32 j = 0; j < Feuilles(FWorkbook)->getCount(); ++j) {
          auto autre = FeuilleA(FWorkbook, j);
          // The backup name is rebuilt from each candidate and compared. The backup itself is left
          // out by j != i.
          if (j != i && NomFeuilleSauvegardeXL(NomDe(autre)) == nomSauvegarde) {
            source = autre;
            break;
          }
        }
      }
      // A backup whose sheet is gone, or hidden by the user, ends the cancel there; what was
      // restored before stays restored.
      if (!source.is() || !IsVisible(source)) return;
      // Taken from the sheet and not from the list, whose spelling may differ in case; it is read
      // before the renaming below changes it.
      const std::string nomOrigine = NomDe(source);

      // Shown before the source is hidden, so that the workbook has a visible sheet at every
      // moment.
      DefinirVisible(sauvegarde, true);
      auto vue = Vue(FWorkbook);
      Reference<css::sheet::XSpreadsheet> active =
          vue.is() ? vue->getActiveSheet() : Reference<css::sheet::XSpreadsheet>();
      // The two sheets change places.
      const sal_Int16 iSauvegarde = IndexFeuille(sauvegarde);
      // Both positions are read before either move, as the first move shifts the other sheet.
      const sal_Int16 iSource = IndexFeuille(source);
      const auto& premiere = iSauvegarde < iSource ? sauvegarde : source;
      const auto& derniere = iSauvegarde < iSource ? source : sauvegarde;
      const sal_Int16 haut = std::min(iSauvegarde, iSource), bas = std::max(iSauvegarde, iSource);
      // With the sheets at 1 and 4, the one at 4 goes to 1, which pushes the other to 2, then that
      // one goes to 4. The sheets between end up back at 2 and 3. For neighbours the second move
      // finds the sheet in place and does nothing.
      Deplacer(FWorkbook, derniere, haut);
      Deplacer(FWorkbook, premiere, bas);
      // The two sheets change names, through a temporary name no sheet has.
      std::string temporaire = "Toto_" + std::to_string(IndexFeuille(source) + 1);
      for (int n = 2; FeuilleNommee(FWorkbook, temporaire).is(); ++n) {
        temporaire = "Toto_" + std::to_string(IndexFeuille(source) + 1) + "_" + std::to_string(n);
      }
      // Two sheets cannot bear the same name at once, so the source steps aside first, for example
      // to "Toto_3", which frees its name for the restored sheet; then it takes the backup's name.
      Renommer(source, temporaire);
      Renommer(sauvegarde, nomOrigine);
      Renommer(source, nomSauvegarde);
      // Names that point into the overwritten sheet follow the restored one, with the same span;
      // a broken one is removed.
      const sal_Int16 iAncienne = IndexFeuille(source);
      auto nomsClasseur = NomsDe(FWorkbook);
      // A separate sequence again, as the loop removes and re-adds names in the collection it
      // walks.
      const Sequence<rtl::OUString> globaux = nomsClasseur->getElementNames();
      for (const auto& n : globaux) {
        auto cellules = CellulesDuNom(FWorkbook, nomsClasseur, n);
        if (!cellules) {
          if (IsNomCasse(nomsClasseur, n)) nomsClasseur->removeByName(n);
          continue;
        }
        if (cellules->Sheet != iAncienne) continue;
        css::table::CellAddress origine;
        // The base address of the new name. The reference text is absolute, so this cell does not
        // shift it.
        origine.Sheet = IndexFeuille(sauvegarde);
        // The old name has to go first, because addNewByName refuses a name that exists already.
        // The rectangle was read into cellules before the removal.
        nomsClasseur->removeByName(n);
        nomsClasseur->addNewByName(n, VersOffice(ReferenceAbsolue(nomOrigine, *cellules)), origine, 0);
      }
      // The backup lost its own sheet-level names when it was made, so those of the overwritten
      // sheet are carried over to it here.
      auto nomsAnciens = NomsDe(source);
      auto nomsRestaures = NomsDe(sauvegarde);
      const Sequence<rtl::OUString> locaux = nomsAnciens->getElementNames();
      for (const auto& n : locaux) {
        auto cellules = CellulesDuNom(FWorkbook, nomsAnciens, n);
        if (!cellules) {
          if (IsNomCasse(nomsAnciens, n)) nomsAnciens->removeByName(n);
          continue;
        }
        if (cellules->Sheet != iAncienne) continue;
        css::table::CellAddress origine;
        origine.Sheet = IndexFeuille(sauvegarde);
        nomsAnciens->removeByName(n);
        // The restored sheet may still have a name of its own with the same spelling; it gives way
        // to the one carried over.
        if (nomsRestaures->hasByName(n)) nomsRestaures->removeByName(n);
        nomsRestaures->addNewByName(n, VersOffice(ReferenceAbsolue(nomOrigine, *cellules)), origine, 0);
      }
      // A user who was on the overwritten sheet lands on the restored one, and otherwise stays
      // where they were. This comes before the hiding, so that the sheet in front is not the one
      // being hidden.
      if (vue.is()) vue->setActiveSheet(active.is() && active.get() != source.get() ? active : sauvegarde);
      // The overwritten sheet is now the backup of the restored one: the list keeps both names.
      DefinirVisible(source, false);
      auto entrees = EntreesSauvegarde(FWorkbook);
      std::erase_if(entrees, [&](const EntreeSauvegarde& e) { return IsMemeNomFeuille(e.Nom, nomSauvegarde); });
      // Same pair of names, with the contents exchanged: a second cancel swaps the sheets again
      // and brings back what the first one overwrote.
      entrees.push_back({nomSauvegarde, nomOrigine});
      DefinirEntreesSauvegarde(FWorkbook, entrees);
      // The driver's current sheet must follow the swap, or later writes would go to the hidden
      // sheet.
      if (FWorksheet.get() == source.get()) FWorksheet = sauvegarde;
    }
  });
}

void TzrTableurXLClass::ClassAnnuler() const {
  // A driver of its own for the length of the cancel. It disconnects on both paths, and the
  // exception is passed on only after that.
  TzrTableurXL tableur(nullptr);
  tableur.SeConnecter(true, false, std::string(), 0);
  try {
    tableur.RestaurerSauvegardes();
  } catch (...) {
    tableur.SeDeconnecter();
    throw;
  }
  tableur.SeDeconnecter();
}

// ---- Zones ------------------------------------------------------------------------------------

void TzrTableurXL::RecupererZoneList(StringList& aListe, StringList&) {
  // Emptied before the connection is checked, so the caller does not keep old zones if the check
  // throws.
  aListe.Clear();
  WorkbookChecked();
  Office().Appel("RecupererZoneList", [&] {
    auto noms = NomsDe(FWorkbook);
    const Sequence<rtl::OUString> liste = noms->getElementNames();
    std::vector<std::string> retenus;
    for (sal_Int32 i = liste.getLength() - 1; i >= 0; --i) {
      auto cellules = CellulesDuNom(FWorkbook, noms, liste[i]);
      // A name that no longer refers to anything is removed; constants and formulas are no zones.
      if (!cellules) {
        if (IsNomCasse(noms, liste[i])) noms->removeByName(liste[i]);
        continue;
      }
      // Zones on a backup sheet are left out, because the user must not pick cells of a hidden
      // copy. IsFeuilleSauvegarde takes the driver's sheet object, hence the temporary wrapper.
      if (IsFeuilleSauvegarde(std::make_unique<TzrFeuilleXL>(FWorkbook, FeuilleA(FWorkbook, cellules->Sheet)).get())) {
        continue;
      }
      const std::string nom = DepuisOffice(liste[i]);
      std::string minuscules = nom;
      for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // Filter and print ranges are names the spreadsheet program makes for itself. The test looks
      // for the text anywhere in the name, so prefixed forms such as "_xlnm.Print_Area" are caught
      // too.
      if (minuscules.find("filterdatabase") != std::string::npos ||
          minuscules.find("print_area") != std::string::npos) {
        continue;
      }
      // Inserting at the front undoes the backward walk: C, B, A are visited and the list reads A,
      // B, C, the office's order.
      retenus.insert(retenus.begin(), nom);
    }
    for (const auto& nom : retenus) aListe.Add(nom);
  });
}

// ---- Walks and block reads -------------------------------------------------------------------

std::vector<TCommentaireFeuille> TzrTableurXL::CommentairesFeuille(TzrFeuille* aFeuille) {
  auto feuille = FeuilleDe(aFeuille);
  return Office().Appel("CommentairesFeuille", [&] {
    std::vector<TCommentaireFeuille> commentaires;
    Reference<css::sheet::XSheetAnnotationsSupplier> fournisseur(feuille, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> notes(fournisseur->getAnnotations(), UNO_QUERY_THROW);
    const sal_Int32 nombre = notes->getCount();
    commentaires.reserve(static_cast<std::size_t>(nombre));
    for (sal_Int32 i = 0; i < nombre; ++i) {
      Reference<css::sheet::XSheetAnnotation> note(notes->getByIndex(i), UNO_QUERY_THROW);
      Reference<css::text::XSimpleText> texte(note, UNO_QUERY_THROW);
      const auto p = note->getPosition();
      // The office counts rows and columns from 0, the driver from 1: a note in B3 comes out as
      // row 3, column 2.
      commentaires.push_back({p.Row + 1, p.Column + 1, DepuisOffice(texte->getString())});
    }
    std::sort(commentaires.begin(), commentaires.end(), [](const TCommentaireFeuille& a, const TCommentaireFeuille& b) {
      // Row first, then column, so a note in D2 comes before one in A3.
      return a.Ligne != b.Ligne ? a.Ligne < b.Ligne : a.Colonne < b.Colonne;
    });
    return commentaires;
  });
}

std::vector<std::vector<std::string>> TzrTableurXL::TextesRectangle(TzrFeuille* aFeuille,
                                                                    const TRectangleCellules& aZone) {
  auto feuille = FeuilleDe(aFeuille);
  return Office().Appel("TextesRectangle", [&] {
    Reference<css::sheet::XCellRangeData> donnees(CelluleOuZone(feuille, aZone), UNO_QUERY_THROW);
    // The whole block comes in one call, which spares an exchange with the office process for each
    // cell.
    const Sequence<Sequence<Any>> bloc = donnees->getDataArray();
    const std::string separateur = GetSeparateurDecimalTableur();
    std::vector<std::vector<std::string>> textes;
    textes.reserve(static_cast<std::size_t>(bloc.getLength()));
    for (const auto& ligne : bloc) {
      auto& sortie = textes.emplace_back();
      sortie.reserve(static_cast<std::size_t>(ligne.getLength()));
      for (const Any& valeur : ligne) {
        double nombre = 0;
        rtl::OUString texte;
        if (valeur >>= texte) {
          sortie.push_back(DepuisOffice(texte));
        } else if (valeur >>= nombre) {
          // The shortest text that reads back as the same number, with the program's separator.
          char tampon[32];
          // 32 characters are enough, since the shortest form of a double takes at most 24. With a
          // comma as separator, 0.5 becomes "0,5"; 12 has no point and stays "12". No thousands
          // separator or cell format is applied.
          auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), nombre);
          std::string t(tampon, erreur == std::errc() ? fin : tampon);
          if (auto point = t.find('.'); point != std::string::npos && separateur != ".")
            t.replace(point, 1, separateur);
          sortie.push_back(std::move(t));
        } else {
          // A value that is neither text nor number still gets an empty string, so each row keeps
          // its width and positions match the cells of aZone.
          sortie.emplace_back();
        }
      }
    }
    return textes;
  });
}

// ---- Printing and pictures --------------------------------------------------------------------

void TzrTableurXL::Imprimer(const std::string& aNomImprimante) {
  WorkbookChecked();
  Office().Appel("Imprimer", [&] {
    Reference<css::view::XPrintable> impression(FWorkbook, UNO_QUERY_THROW);
    // An empty name leaves the document's present printer as it is.
    if (!aNomImprimante.empty()) {
      css::beans::PropertyValue imprimante;
      imprimante.Name = "Name";
      imprimante.Value <<= VersOffice(aNomImprimante);
      impression->setPrinter(Suite(std::vector{imprimante}));
      // The office falls back to another printer for a name it does not know: printing there
      // would look like success.
      std::string choisie;
      for (const auto& p : impression->getPrinter()) {
        rtl::OUString valeur;
        if (p.Name == "Name" && (p.Value >>= valeur)) choisie = DepuisOffice(valeur);
      }
      // The comparison is exact, case included, and comes before print, so nothing is sent to a
      // printer the caller did not name.
      if (choisie != aNomImprimante) throw ExceptionDetail(Msg(strrs_ImprimanteIntrouvable, aNomImprimante));
    }
    css::beans::PropertyValue attendre;
    // Makes print return only when the job has been handed over; otherwise the caller could close
    // the workbook while the office is still printing it.
    attendre.Name = "Wait";
    attendre.Value <<= true;
    impression->print(Suite(std::vector{attendre}));
  });
}

std::string TzrTableurXL::ExporterLaRange(TzrRange*) {
  throw ExceptionDetail(Msg(strrs_OperationTableurNonSupportee, "ExporterLaRange", NomClasse()),
                        "the office installed here has no picture export of sheet cells");
}

}  // namespace vantelo
