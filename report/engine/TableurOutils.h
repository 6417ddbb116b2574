#pragma once
// Small helpers shared by the spreadsheet drivers: the limits of a worksheet, A1 addresses, the
// sheet-name rules, and the reading of one value of a report definition text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantelo {

// The size of a worksheet.
inline constexpr int kNombreLignesFeuille = 1048576;
inline constexpr int kNombreColonnesFeuille = 16384;
// The longest sheet name, in code points.
inline constexpr std::size_t kLongueurMaxNomFeuille = 31;

// A rectangle of cells, rows and columns from 1, bounds included.
struct TRectangleCellules {
  int LigneHaut = 1;
  int ColonneGauche = 1;
  int LigneBas = 1;
  int ColonneDroite = 1;

  int Hauteur() const { return LigneBas - LigneHaut + 1; }
  int Largeur() const { return ColonneDroite - ColonneGauche + 1; }
  std::int64_t NombreCellules() const { return static_cast<std::int64_t>(Hauteur()) * Largeur(); }
  bool Contient(int aLigne, int aColonne) const {
    return aLigne >= LigneHaut && aLigne <= LigneBas && aColonne >= ColonneGauche && aColonne <= ColonneDroite;
  }
  bool Chevauche(const TRectangleCellules& aAutre) const {
    return LigneHaut <= aAutre.LigneBas && aAutre.LigneHaut <= LigneBas && ColonneGauche <= aAutre.ColonneDroite &&
           aAutre.ColonneGauche <= ColonneDroite;
  }
  bool operator==(const TRectangleCellules&) const = default;
};

// Whether a rectangle of that size at that place lies inside a sheet (and has a size of at least 1).
bool IsRectangleDansFeuille(int aLigneHaut, int aColonneGauche, int aHauteur, int aLargeur);

// "A", "Z", "AA", ... "XFD" for columns 1 to 16384.
std::string LettreColonne(int aColonne);
// "B2" for (2, 2).
std::string AdresseCellule(int aLigne, int aColonne);
// "B2" for one cell, "B2:D5" otherwise.
std::string AdresseRectangle(const TRectangleCellules& aRectangle);
// Reads "B2", "$B$2", "b2:d5" (either corner order); none for anything else or for a cell past the
// sheet.
std::optional<TRectangleCellules> LireAdresseRectangle(std::string_view aAdresse);

// Whether a name may be given to a sheet: 1 to 31 code points, none of : \ / ? * [ ], no apostrophe
// at either end.
bool IsNomFeuilleValide(std::string_view aNom);
// Sheet names are unique regardless of case.
bool IsMemeNomFeuille(std::string_view aNom1, std::string_view aNom2);
// A valid sheet name made from a text: its first 31 code points, each of * / ? [ \ ] : made "_".
std::string SyntaxerNomFeuille(std::string_view aNom);

// The value of a key of a report definition text (plain or compressed): lines separated by LF,
// "~" as quote, ":" between key and value, keys compared without regard to case; empty when the
// key is absent.
std::string LireValeurDefinition(const std::string& aDefinition, std::string_view aCle);

}  // namespace vantelo
