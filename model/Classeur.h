#pragma once
// Read-only workbooks, the data files of Excel models: .xlsx through our own reader (zip and
// XML), .xls through libfreexl. A workbook gives its sheets by zero-based index and by name; a
// sheet gives its used range and, per cell (column and row zero-based), its text and its text as
// the cell's number format displays it.
//
// Every failure (missing, locked, truncated or corrupt file, a part inflating past the limits)
// raises ExceptionDetail naming the file, with the reason as detail.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantelo {

struct TCellule {
  std::string Texte;
  std::string TexteAffiche;
};

class TFeuille {
 public:
  // -1 for an empty sheet.
  int PremiereColonne() const { return FPremiereColonne; }
  int DerniereColonne() const { return FDerniereColonne; }
  int DerniereLigne() const { return FDerniereLigne; }
  // Empty texts for an empty cell.
  const std::string& Texte(int aColonne, int aLigne) const;
  const std::string& TexteAffiche(int aColonne, int aLigne) const;
  void Ajouter(int aColonne, int aLigne, TCellule aCellule);

 private:
  static std::uint64_t Cle(int aColonne, int aLigne) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(aLigne)) << 32) |
           static_cast<std::uint32_t>(aColonne);
  }
  std::unordered_map<std::uint64_t, TCellule> FCellules;
  int FPremiereColonne = -1;
  int FDerniereColonne = -1;
  int FDerniereLigne = -1;
};

// Bounds on what reading a workbook may inflate: a small file must not claim gigabytes.
struct TLimitesClasseur {
  std::uint64_t TailleMaxPartie = 512ull << 20;
  std::uint64_t TailleMaxTotale = 1024ull << 20;
};

class TClasseur {
 public:
  virtual ~TClasseur() = default;
  virtual std::size_t NombreFeuilles() const = 0;
  virtual std::string NomFeuille(std::size_t aIndex) const = 0;
  // The sheet, read on first use. Throws ExceptionDetail naming the file when it cannot be read.
  virtual const TFeuille& Feuille(std::size_t aIndex) = 0;
  // The index of the sheet named exactly aNom, or -1.
  int IndexFeuille(const std::string& aNom) const;
  // The version text of the reader.
  virtual std::string Version() const = 0;
};

// Opens a workbook, choosing the reader by the file's content (a zip archive or an OLE2 compound
// file), whatever its extension.
std::unique_ptr<TClasseur> OuvrirClasseur(const std::string& aFichier, const TLimitesClasseur& aLimites = {});
// Reads an .xlsx workbook held in memory; aNom names it in errors (fuzzing, tests).
std::unique_ptr<TClasseur> OuvrirClasseurXlsx(const std::string& aNom, std::string aContenu,
                                              const TLimitesClasseur& aLimites = {});

// The text a number shows under a spreadsheet number format code, with the machine's separators.
// Supports General, "@", digit placeholders with thousands, decimals and percent, literal texts,
// and date and time codes; any other code shows the number as General does.
std::string FormaterNombreClasseur(double aValeur, const std::string& aCode);
// Whether a number format code shows a date or a time.
bool IsCodeDate(const std::string& aCode);

// The reader's version text.
std::string VersionLecteurClasseur();

}  // namespace vantelo
