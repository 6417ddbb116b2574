// The office's part of the sheet copies per zone value: the copy of a sheet (its cells, formats,
// comments, names of its own, shapes and page style come with it), the deletion of one, and the
// workbook's record of the sheets made per zone value, a custom document property kept in the
// saved file beside the list of backups.

#include <vector>

#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/beans/XPropertyContainer.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/XDocumentProperties.hpp>
#include <com/sun/star/document/XDocumentPropertiesSupplier.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>

#include "core/Exception.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// The record's property: sheet names separated by "/", which no sheet name holds.
constexpr char kProprieteFeuillesParValeur[] = "zrFeuillesParValeur";

OfficeProcess& Office() { return OfficeProcess::Instance(); }

std::string NomDe(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::container::XNamed> nom(aFeuille, UNO_QUERY_THROW);
  return DepuisOffice(nom->getName());
}

Reference<css::beans::XPropertySet> Proprietes(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::document::XDocumentPropertiesSupplier> fournisseur(aDocument, UNO_QUERY_THROW);
  Reference<css::document::XDocumentProperties> proprietes = fournisseur->getDocumentProperties();
  if (!proprietes.is()) throw ExceptionDetail("The office gave no document properties");
  Reference<css::beans::XPropertySet> utilisateur(proprietes->getUserDefinedProperties(), UNO_QUERY_THROW);
  return utilisateur;
}

// The window's display switches the office keeps for the sheet it shows: formulas, grid lines,
// headings, scroll bars, outline symbols, sheet tabs, zero values, and the zoom.
constexpr const char* kReglagesVue[] = {"ShowFormulas",          "ShowGrid",         "HasColumnRowHeaders",
                                        "HasHorizontalScrollBar", "IsOutlineSymbolsSet", "HasVerticalScrollBar",
                                        "HasSheetTabs",           "ShowZeroValues",   "ZoomValue"};

// The model's window display, right to left included, given to the copy; nothing without a window.
void CopierAffichage(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                     const Reference<css::sheet::XSpreadsheet>& aModele, const Reference<css::sheet::XSpreadsheet>& aCopie) {
  Reference<css::beans::XPropertySet> modele(aModele, UNO_QUERY_THROW);
  Reference<css::beans::XPropertySet> copie(aCopie, UNO_QUERY_THROW);
  copie->setPropertyValue("TableLayout", modele->getPropertyValue("TableLayout"));
  Reference<css::frame::XModel> document(aDocument, UNO_QUERY_THROW);
  Reference<css::sheet::XSpreadsheetView> vue(document->getCurrentController(), UNO_QUERY);
  Reference<css::beans::XPropertySet> reglages(vue, UNO_QUERY);
  if (!vue.is() || !reglages.is()) return;
  const Reference<css::sheet::XSpreadsheet> active = vue->getActiveSheet();
  vue->setActiveSheet(aModele);
  std::vector<Any> valeurs;
  for (const char* nom : kReglagesVue) valeurs.push_back(reglages->getPropertyValue(rtl::OUString::createFromAscii(nom)));
  vue->setActiveSheet(aCopie);
  for (std::size_t i = 0; i < valeurs.size(); ++i)
    reglages->setPropertyValue(rtl::OUString::createFromAscii(kReglagesVue[i]), valeurs[i]);
  if (active.is()) vue->setActiveSheet(active);
}

}  // namespace

std::unique_ptr<TzrFeuille> TzrTableurXL::CopierFeuille(TzrFeuille* aModele, const std::string& aNom,
                                                        TzrFeuille* aApres) {
  const auto& classeur = WorkbookChecked();
  return Office().Appel("CopierFeuille " + aNom, [&]() -> std::unique_ptr<TzrFeuille> {
    const std::string source = NomDe(FeuilleDe(aModele));
    const sal_Int16 position = static_cast<sal_Int16>(IndexFeuille(FeuilleDe(aApres ? aApres : aModele)) + 1);
    classeur->getSheets()->copyByName(VersOffice(source), VersOffice(aNom), position);
    Reference<css::container::XIndexAccess> feuilles(classeur->getSheets(), UNO_QUERY_THROW);
    Reference<css::sheet::XSpreadsheet> copie(feuilles->getByIndex(position), UNO_QUERY_THROW);
    // A copy of a hidden model is still a sheet for the user to read.
    Reference<css::beans::XPropertySet> proprietes(copie, UNO_QUERY_THROW);
    proprietes->setPropertyValue("IsVisible", Any(true));
    CopierAffichage(classeur, FeuilleDe(aModele), copie);
    return std::make_unique<TzrFeuilleXL>(classeur, copie);
  });
}

void TzrTableurXL::SupprimerFeuille(TzrFeuille* aFeuille) {
  const auto& classeur = WorkbookChecked();
  Office().Appel("SupprimerFeuille", [&] { classeur->getSheets()->removeByName(VersOffice(NomDe(FeuilleDe(aFeuille)))); });
}

std::vector<std::string> TzrTableurXL::FeuillesParValeur() {
  const auto& classeur = WorkbookChecked();
  return Office().Appel("FeuillesParValeur", [&] {
    std::vector<std::string> noms;
    auto proprietes = Proprietes(classeur);
    const auto nom = rtl::OUString::createFromAscii(kProprieteFeuillesParValeur);
    if (!proprietes->getPropertySetInfo()->hasPropertyByName(nom)) return noms;
    rtl::OUString liste;
    proprietes->getPropertyValue(nom) >>= liste;
    const std::string texte = DepuisOffice(liste);
    std::size_t debut = 0;
    while (debut <= texte.size()) {
      std::size_t fin = texte.find('/', debut);
      if (fin == std::string::npos) fin = texte.size();
      if (fin > debut) noms.push_back(texte.substr(debut, fin - debut));
      debut = fin + 1;
    }
    return noms;
  });
}

void TzrTableurXL::DefinirFeuillesParValeur(const std::vector<std::string>& aNoms) {
  const auto& classeur = WorkbookChecked();
  Office().Appel("DefinirFeuillesParValeur", [&] {
    std::string texte;
    for (const auto& n : aNoms) texte += (texte.empty() ? "" : "/") + n;
    auto proprietes = Proprietes(classeur);
    const auto nom = rtl::OUString::createFromAscii(kProprieteFeuillesParValeur);
    if (proprietes->getPropertySetInfo()->hasPropertyByName(nom)) {
      proprietes->setPropertyValue(nom, Any(VersOffice(texte)));
    } else {
      Reference<css::beans::XPropertyContainer> conteneur(proprietes, UNO_QUERY_THROW);
      conteneur->addProperty(nom, css::beans::PropertyAttribute::REMOVABLE, Any(VersOffice(texte)));
    }
  });
}

}  // namespace vantelo
