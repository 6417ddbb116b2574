/*
 * Turns cell coordinates into A1 text and back, checks and compares sheet names, and pulls single
 * values out of a report definition text. Parsing and formatting share the row and column order
 * and the limits declared in the header, so what the address writers produce for a rectangle
 * inside the sheet reads back as the same rectangle. Bad addresses come back as an empty optional,
 * and a missing key as an empty string.
 */
#include "report/engine/TableurOutils.h"

#include <locale.h>

#include <algorithm>
#include <cctype>
#include <wctype.h>

#include "core/Codec.h"
#include "core/StringList.h"
#include "core/TextEncoding.h"
#include "core/TextHelpers.h"

namespace vantelo {

namespace {

constexpr std::string_view kMarqueurDefinition = "Vantelo";

// Sheet names compare as the spreadsheet programs do: without regard to case, accented letters
// included, so the comparison folds every code point through the UTF-8 C locale.
std::u32string MinusculesUnicode(std::string_view aTexte) {
  // Created at the first call and kept for the life of the process. If the locale cannot be
  // created, the loop below folds only ASCII letters.
  static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  std::u16string utf16 = Utf8ToUtf16(aTexte);
  std::u32string resultat;
  resultat.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t point = utf16[i];
    if (point >= 0xD800 && point <= 0xDBFF && i + 1 < utf16.size()) {
      point = 0x10000 + ((point - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    }
    if (locale) point = static_cast<char32_t>(towlower_l(static_cast<wint_t>(point), locale));
    else if (point < 0x80) point = static_cast<char32_t>(std::tolower(static_cast<int>(point)));
    resultat.push_back(point);
  }
  return resultat;
}

bool IsCaractereInterditNomFeuille(char c) {
  return c == ':' || c == '\\' || c == '/' || c == '?' || c == '*' || c == '[' || c == ']';
}

}  // namespace

bool IsRectangleDansFeuille(int aLigneHaut, int aColonneGauche, int aHauteur, int aLargeur) {
  if (aHauteur < 1 || aLargeur < 1 || aLigneHaut < 1 || aColonneGauche < 1) return false;
  // The sums are widened to 64 bits because two large int arguments could overflow. The -1 makes
  // the bound inclusive: row 1048576 with height 1 fits, height 2 does not.
  return static_cast<std::int64_t>(aLigneHaut) + aHauteur - 1 <= kNombreLignesFeuille &&
         static_cast<std::int64_t>(aColonneGauche) + aLargeur - 1 <= kNombreColonnesFeuille;
}

std::string LettreColonne(int aColonne) {
  std::string lettres;
  // Base 26 without a zero digit, hence the -1 before both the remainder and the division. Column
  // 28 gives remainder 1, "B", then 27 / 26 = 1, which gives "A" in front: "AB". Zero or a
  // negative column yields an empty string.
  while (aColonne > 0) {
    int reste = (aColonne - 1) % 26;
    lettres.insert(lettres.begin(), static_cast<char>('A' + reste));
    aColonne = (aColonne - 1) / 26;
  }
  return lettres;
}

std::string AdresseCellule(int aLigne, int aColonne) { return LettreColonne(aColonne) + std::to_string(aLigne); }

std::string AdresseRectangle(const TRectangleCellules& aRectangle) {
  std::string adresse = AdresseCellule(aRectangle.LigneHaut, aRectangle.ColonneGauche);
  if (aRectangle.Hauteur() == 1 && aRectangle.Largeur() == 1) return adresse;
  return adresse + ":" + AdresseCellule(aRectangle.LigneBas, aRectangle.ColonneDroite);
}

namespace {

std::optional<std::pair<int, int>> LireAdresseUneCellule(std::string_view aTexte) {
  std::size_t pos = 0;
  if (pos < aTexte.size() && aTexte[pos] == '$') ++pos;
  std::int64_t colonne = 0;
  std::size_t debutLettres = pos;
  while (pos < aTexte.size() && std::isalpha(static_cast<unsigned char>(aTexte[pos]))) {
    colonne = colonne * 26 + (std::toupper(static_cast<unsigned char>(aTexte[pos])) - 'A' + 1);
    // Tested at each letter so that a long run of letters stops early instead of overflowing.
    // "XFD" reaches 24 * 676 + 6 * 26 + 4 = 16384 and passes; "XFE" is refused.
    if (colonne > kNombreColonnesFeuille) return std::nullopt;
    ++pos;
  }
  if (pos == debutLettres) return std::nullopt;
  if (pos < aTexte.size() && aTexte[pos] == '$') ++pos;
  std::int64_t ligne = 0;
  std::size_t debutChiffres = pos;
  while (pos < aTexte.size() && std::isdigit(static_cast<unsigned char>(aTexte[pos]))) {
    ligne = ligne * 10 + (aTexte[pos] - '0');
    if (ligne > kNombreLignesFeuille) return std::nullopt;
    ++pos;
  }
  // Anything left after the digits refuses the address, which also rejects a second ":" in a
  // range. Row 0 passes the digit loop and is caught here.
  if (pos == debutChiffres || pos != aTexte.size() || ligne < 1) return std::nullopt;
  return std::make_pair(static_cast<int>(ligne), static_cast<int>(colonne));
}

}  // namespace

std::optional<TRectangleCellules> LireAdresseRectangle(std::string_view aAdresse) {
  std::size_t deuxPoints = aAdresse.find(':');
  // Without a ":" the position is npos, so substr takes the whole text and the single cell serves
  // as both corners.
  auto premiere = LireAdresseUneCellule(aAdresse.substr(0, deuxPoints));
  if (!premiere) return std::nullopt;
  auto seconde = premiere;
  if (deuxPoints != std::string_view::npos) {
    seconde = LireAdresseUneCellule(aAdresse.substr(deuxPoints + 1));
    if (!seconde) return std::nullopt;
  }
  TRectangleCellules rectangle;
  // Corners may come in any order: "D5:B2" becomes rows 2 to 5, columns 2 to 4.
  rectangle.LigneHaut = std::min(premiere->first, seconde->first);
  rectangle.LigneBas = std::max(premiere->first, seconde->first);
  rectangle.ColonneGauche = std::min(premiere->second, seconde->second);
  rectangle.ColonneDroite = std::max(premiere->second, seconde->second);
  return rectangle;
}

bool IsNomFeuilleValide(std::string_view aNom) {
  std::size_t longueur = Utf8Length(aNom);
  // The empty name must be refused before front() and back() are called on it.
  if (longueur == 0 || longueur > kLongueurMaxNomFeuille) return false;
  if (aNom.front() == '\'' || aNom.back() == '\'') return false;
  for (char c : aNom) {
    if (IsCaractereInterditNomFeuille(c)) return false;
  }
  return true;
}

bool IsMemeNomFeuille(std::string_view aNom1, std::string_view aNom2) {
  // Cheap ASCII comparison first; the UTF-16 conversion and folding run only when it fails.
  if (SameTextAscii(aNom1, aNom2)) return true;
  return MinusculesUnicode(aNom1) == MinusculesUnicode(aNom2);
}

std::string SyntaxerNomFeuille(std::string_view aNom) {
  std::string nom = Utf8Left(aNom, kLongueurMaxNomFeuille);
  // Each replacement is one byte for one byte, so the length cut above still holds.
  for (char& c : nom) {
    // ":" too: spreadsheet programs refuse it in a sheet name.
    if (c == '*' || c == '/' || c == '?' || c == '[' || c == '\\' || c == ']' || c == ':') c = '_';
  }
  return nom;
}

std::string LireValeurDefinition(const std::string& aDefinition, std::string_view aCle) {
  std::string texte = aDefinition;
  if (IsTexteCompresse(texte) && SameTextAscii(std::string_view(texte).substr(1, kMarqueurDefinition.size()),
                                               kMarqueurDefinition)) {
    std::size_t fin = texte.find("\r\n");
    // The first line is a header; only what follows its CRLF is decompressed. With no CRLF the
    // text becomes empty and every key reads as absent.
    texte = fin == std::string::npos ? std::string() : DecompresserTexte(texte.substr(fin + 2));
  }
  // Entries are separated by LF; an entry may be quoted with "~", a doubled "~" standing for one.
  std::size_t pos = 0;
  // The value size() + 1 marks the end, set once no LF remains. A text ending in LF therefore
  // gives one last empty entry, which has no ":" and is skipped.
  while (pos <= texte.size()) {
    std::string entree;
    if (pos < texte.size() && texte[pos] == '~') {
      ++pos;
      // Inside quotes an LF belongs to the entry: only a lone "~" closes it, so ~Note:a~~b~ gives
      // Note:a~b. An unclosed quote runs to the end of the text.
      while (pos < texte.size()) {
        if (texte[pos] == '~') {
          if (pos + 1 < texte.size() && texte[pos + 1] == '~') {
            entree += '~';
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        entree += texte[pos++];
      }
      std::size_t finLigne = texte.find('\n', pos);
      entree += texte.substr(pos, finLigne == std::string::npos ? std::string::npos : finLigne - pos);
      pos = finLigne == std::string::npos ? texte.size() + 1 : finLigne + 1;
    } else {
      std::size_t finLigne = texte.find('\n', pos);
      entree = texte.substr(pos, finLigne == std::string::npos ? std::string::npos : finLigne - pos);
      pos = finLigne == std::string::npos ? texte.size() + 1 : finLigne + 1;
    }
    if (!entree.empty() && entree.back() == '\r') entree.pop_back();
    // Only the first ":" separates, so a value may contain others: "Heure:10:30" gives "10:30".
    // The first matching entry wins, and spaces around the key or value are kept.
    std::size_t separateur = entree.find(':');
    if (separateur != std::string::npos && SameTextAscii(std::string_view(entree).substr(0, separateur), aCle)) {
      return entree.substr(separateur + 1);
    }
  }
  return {};
}

}  // namespace vantelo
