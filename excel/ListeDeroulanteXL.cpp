// Drop-downs of the office driver. The office does not keep form controls in an .xlsx, so a
// drop-down is a validation list on its cell: the items stand in one column of the workbook's
// hidden list sheet (row 1 the control's name, the items below, so no limit of an inline list
// applies), and the cell bears the control's name as a workbook name, by which the report finds,
// reads and erases it.

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/TableValidationVisibility.hpp>
#include <com/sun/star/sheet/ValidationType.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/sheet/XSheetCondition.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

OfficeProcess& Office() { return OfficeProcess::Instance(); }

Sequence<Any> UneValeur(const std::string& aTexte) {
  Sequence<Any> ligne(1);
  ligne.getArray()[0] = Any(VersOffice(aTexte));
  return ligne;
}

// Rows of the list sheet: the name, then the items; at most one column per control of the
// workbook's first columns.
constexpr int kLigneNom = 1;
constexpr int kNombreColonnesListes = 1024;

std::string NomFeuille(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::container::XNamed> nom(aFeuille, UNO_QUERY_THROW);
  return DepuisOffice(nom->getName());
}

// The list sheet, made hidden at the end of the workbook when asked and missing.
Reference<css::sheet::XSpreadsheet> FeuilleListes(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                                  bool aIsCreer) {
  auto feuilles = aDocument->getSheets();
  const rtl::OUString nom = VersOffice(kFeuilleListesDeroulantes);
  if (!feuilles->hasByName(nom)) {
    if (!aIsCreer) return {};
    Reference<css::container::XIndexAccess> index(feuilles, UNO_QUERY_THROW);
    feuilles->insertNewByName(nom, static_cast<sal_Int16>(index->getCount()));
    Reference<css::beans::XPropertySet> proprietes(feuilles->getByName(nom), UNO_QUERY_THROW);
    proprietes->setPropertyValue("IsVisible", Any(false));
  }
  Reference<css::sheet::XSpreadsheet> feuille(feuilles->getByName(nom), UNO_QUERY_THROW);
  return feuille;
}

// The names of the list sheet's columns, from column 1, up to the last used one.
std::vector<std::string> NomsColonnes(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  std::vector<std::string> noms;
  Reference<css::sheet::XCellRangeData> ligne(
      CelluleOuZone(aFeuille, {kLigneNom, 1, kLigneNom, kNombreColonnesListes}), UNO_QUERY_THROW);
  const Sequence<Sequence<Any>> valeurs = ligne->getDataArray();
  for (const Any& valeur : valeurs[0]) {
    rtl::OUString texte;
    valeur >>= texte;
    noms.push_back(DepuisOffice(texte));
  }
  while (!noms.empty() && noms.back().empty()) noms.pop_back();
  return noms;
}

// The column (from 1) of a control's list; 0 when it has none.
int ColonneDe(const std::vector<std::string>& aNoms, const std::string& aNom) {
  for (std::size_t i = 0; i < aNoms.size(); ++i) {
    if (SameTextAscii(aNoms[i], aNom)) return static_cast<int>(i) + 1;
  }
  return 0;
}

void ViderColonne(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aColonne) {
  Reference<css::sheet::XSheetOperation> operation(
      CelluleOuZone(aFeuille, {1, aColonne, kNombreLignesFeuille, aColonne}), UNO_QUERY_THROW);
  operation->clearContents(ContenusValeurs());
}

void DefinirValidation(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne,
                       const std::string& aSource) {
  Reference<css::beans::XPropertySet> cellule(CelluleOuZone(aFeuille, {aLigne, aColonne, aLigne, aColonne}),
                                              UNO_QUERY_THROW);
  Reference<css::beans::XPropertySet> validation(cellule->getPropertyValue("Validation"), UNO_QUERY_THROW);
  if (aSource.empty()) {
    validation->setPropertyValue("Type", Any(css::sheet::ValidationType_ANY));
  } else {
    validation->setPropertyValue("Type", Any(css::sheet::ValidationType_LIST));
    validation->setPropertyValue("ShowList", Any(css::sheet::TableValidationVisibility::UNSORTED));
    validation->setPropertyValue("IgnoreBlankCells", Any(true));
    validation->setPropertyValue("ShowErrorMessage", Any(true));
    Reference<css::sheet::XSheetCondition> condition(validation, UNO_QUERY_THROW);
    condition->setFormula1(VersOffice(aSource));
  }
  cellule->setPropertyValue("Validation", Any(validation));
}

}  // namespace

void TzrTableurXL::PoserListeDeroulante(int aLigne, int aColonne, const std::string& aNom,
                                        const std::vector<std::string>& aItems) {
  auto feuille = WorksheetChecked();
  Office().Appel("PoserListeDeroulante " + aNom, [&] {
    auto listes = FeuilleListes(WorkbookChecked(), true);
    const std::vector<std::string> noms = NomsColonnes(listes);
    int colonne = ColonneDe(noms, aNom);
    if (colonne == 0) {
      // The first column no control holds.
      colonne = static_cast<int>(noms.size()) + 1;
      for (std::size_t i = 0; i < noms.size(); ++i) {
        if (noms[i].empty()) {
          colonne = static_cast<int>(i) + 1;
          break;
        }
      }
      if (colonne > kNombreColonnesListes) throw ExceptionDetail(Msg(strrs_RangeHorsFeuille, 1, 1, 1, colonne));
    }
    ViderColonne(listes, colonne);
    Sequence<Sequence<Any>> bloc(static_cast<sal_Int32>(aItems.size()) + 1);
    auto* lignes = bloc.getArray();
    lignes[0] = UneValeur(aNom);
    // Texts stay texts: a value list holds what the database gave.
    for (std::size_t i = 0; i < aItems.size(); ++i) lignes[i + 1] = UneValeur(aItems[i]);
    Reference<css::sheet::XCellRangeData> donnees(
        CelluleOuZone(listes, {kLigneNom, colonne, kLigneNom + static_cast<int>(aItems.size()), colonne}),
        UNO_QUERY_THROW);
    donnees->setDataArray(bloc);
    // An empty list still offers its one empty cell, so the control stays a list.
    const int fin = kLigneNom + std::max<int>(1, static_cast<int>(aItems.size()));
    const std::string colonneLettres = LettreColonne(colonne);
    DefinirValidation(feuille, aLigne, aColonne,
                      "$'" + std::string(kFeuilleListesDeroulantes) + "'.$" + colonneLettres + "$" +
                          std::to_string(kLigneNom + 1) + ":$" + colonneLettres + "$" + std::to_string(fin));
  });
}

std::optional<std::vector<std::string>> TzrTableurXL::ItemsListeDeroulante(const std::string& aNom) {
  return Office().Appel("ItemsListeDeroulante " + aNom, [&]() -> std::optional<std::vector<std::string>> {
    auto listes = FeuilleListes(WorkbookChecked(), false);
    if (!listes.is()) return std::nullopt;
    const int colonne = ColonneDe(NomsColonnes(listes), aNom);
    if (colonne == 0) return std::nullopt;
    // The items reach down to the last used row of the sheet; empty cells after the column's own
    // last item are none.
    Reference<css::sheet::XUsedAreaCursor> curseur(listes->createCursor(), UNO_QUERY_THROW);
    curseur->gotoEndOfUsedArea(false);
    Reference<css::sheet::XCellRangeAddressable> fin(curseur, UNO_QUERY_THROW);
    const int derniere = fin->getRangeAddress().EndRow + 1;
    std::vector<std::string> items;
    if (derniere > kLigneNom) {
      Reference<css::sheet::XCellRangeData> donnees(CelluleOuZone(listes, {kLigneNom + 1, colonne, derniere, colonne}),
                                                    UNO_QUERY_THROW);
      for (const auto& ligne : donnees->getDataArray()) {
        rtl::OUString texte;
        if (!(ligne[0] >>= texte)) {
          double nombre = 0;
          if (ligne[0] >>= nombre) texte = rtl::OUString::number(nombre);
        }
        items.push_back(DepuisOffice(texte));
      }
    }
    while (!items.empty() && items.back().empty()) items.pop_back();
    return items;
  });
}

void TzrTableurXL::SupprimerListeDeroulante(const std::string& aNom) {
  std::unique_ptr<TzrFeuille> feuille;
  TRectangleCellules cellule;
  const bool isNomme = LireZone(aNom, feuille, cellule);
  Office().Appel("SupprimerListeDeroulante " + aNom, [&] {
    if (isNomme) {
      DefinirValidation(dynamic_cast<TzrFeuilleXL&>(*feuille).FeuilleXL(), cellule.LigneHaut, cellule.ColonneGauche,
                        std::string());
    }
    auto listes = FeuilleListes(WorkbookChecked(), false);
    if (!listes.is()) return;
    if (const int colonne = ColonneDe(NomsColonnes(listes), aNom)) ViderColonne(listes, colonne);
  });
}

void TzrTableurXL::GetComboExistanteList(StringList& aList) {
  aList.Clear();
  const std::string feuilleEC = NomFeuilleActive();
  std::vector<std::string> noms;
  Office().Appel("GetComboExistanteList", [&] {
    if (auto listes = FeuilleListes(WorkbookChecked(), false); listes.is()) noms = NomsColonnes(listes);
  });
  for (const std::string& nom : noms) {
    std::unique_ptr<TzrFeuille> feuille;
    TRectangleCellules cellule;
    if (nom.empty() || !LireZone(nom, feuille, cellule)) continue;
    if (!IsMemeNomFeuille(NomFeuille(dynamic_cast<TzrFeuilleXL&>(*feuille).FeuilleXL()), feuilleEC)) continue;
    aList.Add(nom + " (" + AdresseCellule(cellule.LigneHaut, cellule.ColonneGauche) + ")");
  }
}

}  // namespace vantelo
