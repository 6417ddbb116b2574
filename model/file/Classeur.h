#pragma once
// Read-only workbooks, the data files of Excel models: .xlsx through our own reader (libzip and
// libxml2's streaming parser), .xls through our own reader of the BIFF5 and BIFF8 records the
// models need, over libgsf's compound-file storage. A workbook gives its sheets by zero-based
// index and by name; a sheet is read as a stream of rows, so that memory follows one block of
// rows whatever the sheet's size. A cell keeps its value as stored (number, text, boolean,
// error, the cached result of a formula) and turns it into its text, or into its text as the
// cell's number format displays it, on demand.
//
// Every failure (missing, locked, truncated or corrupt file, a part inflating past the limits)
// raises ExceptionDetail naming the file, with the reason, in the interface language, as detail.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantelo {

// One cell of a row. Columns and rows are zero-based.
struct TCelluleLue {
  enum TSorte : std::uint8_t {
    csNombre,      // Nombre; a date when its format shows one
    csDate,        // Nombre, a date-time serial of our own date system whatever the format
    csTexte,       // Texte
    csBooleen,     // Nombre 0 or 1
    csErreur,      // Texte, as "#DIV/0!"
    csSansValeur,  // a formula whose result the file does not hold
  };
  int Colonne = 0;
  TSorte Sorte = csSansValeur;
  // The cell's format: an index into the workbook's cell formats.
  std::uint32_t Style = 0;
  double Nombre = 0;
  std::string Texte;
};

// The used range of a sheet, from the cells present; -1 everywhere for an empty sheet.
struct TPlageFeuille {
  int PremiereColonne = -1;
  int DerniereColonne = -1;
  int DerniereLigne = -1;
  bool IsVide() const { return PremiereColonne < 0; }
};

// Called once per row holding at least one cell, rows in increasing order, the cells of a row
// sorted by column (one per column).
using TRappelLigne = std::function<void(int aLigne, std::span<const TCelluleLue> aCellules)>;
// Told the used range of a sheet before its rows (see TClasseur::LireLignesPlage).
using TRappelPlage = std::function<void(const TPlageFeuille& aPlage)>;

// Bounds on what reading a workbook may inflate: a small file must not claim gigabytes.
struct TLimitesClasseur {
  std::uint64_t TailleMaxPartie = 1024ull << 20;
  std::uint64_t TailleMaxTotale = 2048ull << 20;
};

class TClasseur {
 public:
  virtual ~TClasseur();
  virtual std::size_t NombreFeuilles() const = 0;
  virtual std::string NomFeuille(std::size_t aIndex) const = 0;
  // The index of the sheet named exactly aNom, or -1.
  int IndexFeuille(const std::string& aNom) const;
  // Reads the rows of a sheet in order. Throws ExceptionDetail naming the file when the sheet
  // cannot be read; an exception thrown by aRappel ends the read and goes through.
  virtual void LireLignes(std::size_t aIndex, const TRappelLigne& aRappel) = 0;
  // Reads the rows of a sheet once, telling aPlage first the used range they count from (only
  // its first column and whether it is empty are meant). The range comes from what the file
  // declares; when the cells read prove the declared first column wrong, aPlage is called again
  // with the true range and the rows are delivered again from the first: aPlage must then
  // forget the rows it had. A file that declares nothing is read twice (range, then rows).
  void LireLignesPlage(std::size_t aIndex, const TRappelPlage& aPlage, const TRappelLigne& aRappel);
  // The range the file declares for a sheet, read from the sheet's head without reading its
  // cells; empty when it declares none.
  virtual std::optional<TPlageFeuille> PlageDeclaree(std::size_t aIndex);
  // The used range of a sheet (reads the whole sheet).
  TPlageFeuille Plage(std::size_t aIndex);
  // The used range of a sheet and the cells of its row aLigne (reads the whole sheet, keeping the
  // values of that row only).
  virtual TPlageFeuille PlageEtLigne(std::size_t aIndex, int aLigne, std::vector<TCelluleLue>& aCellules);
  // The value as text: numbers with the machine's settings, dates, date-times and times as the
  // machine writes them (the format decides only whether the number is a date), booleans
  // "True" and "False", errors as "#DIV/0!", an absent formula result as "".
  std::string Texte(const TCelluleLue& aCellule) const;
  // The value as the cell's number format displays it.
  std::string TexteAffiche(const TCelluleLue& aCellule) const;
  // The version text of the reader.
  std::string Version() const;

 protected:
  // Called by the readers once the workbook's formats are known: the number format code of each
  // cell format (Style), and whether dates count from 1904.
  void SetFormats(std::vector<std::string> aCodes, bool aIsDate1904);
  // The format code of a built-in number format.
  static std::string CodeIntegre(int aId);

 private:
  struct TFormat {
    std::string Code;
    bool IsDate = false;
    bool IsHeureSeule = false;
  };
  const TFormat& Format(std::uint32_t aStyle) const;
  // A stored date serial in our own date system.
  double SerieDate(double aValeur) const;
  std::vector<TFormat> FFormats;
  bool FIsDate1904 = false;
};

// Opens a workbook, choosing the reader by the file's content (a zip archive or an OLE2 compound
// file), whatever its extension. The file stays mapped while the workbook lives.
std::unique_ptr<TClasseur> OuvrirClasseur(const std::string& aFichier, const TLimitesClasseur& aLimites = {});
// Reads an .xlsx or .xls workbook held in memory; aNom names it in errors (fuzzing, tests).
std::unique_ptr<TClasseur> OuvrirClasseurXlsx(const std::string& aNom, std::string aContenu,
                                              const TLimitesClasseur& aLimites = {});
std::unique_ptr<TClasseur> OuvrirClasseurXls(const std::string& aNom, std::string aContenu);

// The text a number shows under a spreadsheet number format code, with the machine's separators.
// Supports General, "@", digit placeholders with thousands, decimals and percent, literal texts,
// and date and time codes; any other code shows the number as General does.
std::string FormaterNombreClasseur(double aValeur, const std::string& aCode);
// Whether a number format code shows a date or a time.
bool IsCodeDate(const std::string& aCode);
// Whether it shows a time of day and no date.
bool IsCodeHeureSeule(const std::string& aCode);

// The reader's version text.
std::string VersionLecteurClasseur();

}  // namespace vantelo
