#pragma once
// What the office tests share: one office for the whole test process (started by the first test
// that needs it, stopped at the end), throwaway workbooks in a folder of their own, and readers
// that look at a workbook from outside the driver: straight through the office, and in the saved
// .xlsx file itself.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

#include "report/engine/tests/TableurContrat.h"

namespace vantelo::testing {

// The folder of this process's throwaway workbooks (created on first use).
const std::filesystem::path& DossierTest();
// A new workbook file holding sheets of those names (the first active), saved as .xlsx.
std::string CreerClasseurXlsx(const std::vector<std::string>& aFeuilles, const std::string& aNom = {});
// The workbook open in the office for that file (null when it is not open) and one of its sheets.
css::uno::Reference<css::sheet::XSpreadsheetDocument> DocumentOuvert(const std::string& aFichier);
css::uno::Reference<css::sheet::XSpreadsheet> FeuilleDe(const std::string& aFichier, const std::string& aFeuille);
// Closes every workbook the office holds without saving.
void FermerTousLesDocuments();

// The parts of a saved .xlsx, read with a zip reader and an XML parser (not the office).
class LecteurXlsx {
 public:
  explicit LecteurXlsx(const std::string& aFichier);
  // A part's text ("xl/workbook.xml"); empty when absent.
  std::string Partie(const std::string& aNom) const;
  // The worksheet part of a sheet by its name.
  std::string PartieFeuille(const std::string& aFeuille) const;
  // Row (or column) outline level; hidden flag.
  int NiveauPlan(const std::string& aFeuille, bool aIsLigne, int aIndex) const;
  // Merged areas of a sheet ("B2:C3").
  std::vector<std::string> Fusions(const std::string& aFeuille) const;
  // The style attributes of a cell: number format code, border styles (top, bottom, left, right).
  struct StyleCellule {
    std::string FormatNombre;
    std::string Haut, Bas, Gauche, Droite;
    bool Gras = false;
  };
  StyleCellule Style(const std::string& aFeuille, const std::string& aCellule) const;
  // The comment texts of a sheet by cell address.
  std::map<std::string, std::string> Commentaires(const std::string& aFeuille) const;

 private:
  std::map<std::string, std::string> FParties;
};

// The contract suite's environment over the office.
std::unique_ptr<EnvironnementTableur> CreerEnvironnementOffice();

}  // namespace vantelo::testing
