/*
 * Turns the cells read from a workbook into text and holds what the readers of each format share.
 * Format codes go through PremiereSection, which strips them to one section that the date tests
 * and the two formatters then scan. TClasseur builds its range and row methods on the virtual
 * LireLignes, and its texts on the format table that a reader fills through SetFormats; until then
 * a style falls back to General. TAssembleurLignes collects cells by row and hands the rows on in
 * order. The opening functions pick a reader from the leading bytes and settle who keeps those
 * bytes alive.
 */
#include "model/file/Classeur.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/file/ClasseurInterne.h"
#include "model/file/FichierDonnees.h"

namespace vantelo {

namespace {

// ---------------------------------------------------------------------------------------------
// Number formats

// The first section of a code, without colours and conditions in brackets (an elapsed-hours
// bracket keeps its letter), literal texts in double quotes and backslash escapes marked by
// quotes.
std::string PremiereSection(const std::string& aCode) {
  std::string resultat;
  for (std::size_t i = 0; i < aCode.size(); ++i) {
    const char c = aCode[i];
    // A semicolon inside quotes does not end the section, because the branch below takes a quoted
    // text whole. Negative numbers also use this first section: -5 under "#,##0 ;(#,##0)" gives
    // "-5 ", without parentheses.
    if (c == ';') break;
    if (c == '"') {
      // A quote left open takes the rest of the code as literal text, so the scans that follow
      // stay in text mode to the end.
      const std::size_t fin = aCode.find('"', i + 1);
      resultat += aCode.substr(i, (fin == std::string::npos ? aCode.size() : fin + 1) - i);
      if (fin == std::string::npos) break;
      i = fin;
    } else if (c == '\\' && i + 1 < aCode.size()) {
      // The escaped character becomes a quoted text of its own: 0\d turns into 0"d", and the d is
      // not taken for a day.
      resultat += '"';
      resultat += aCode[++i];
      resultat += '"';
    } else if (c == '[') {
      const std::size_t fin = aCode.find(']', i);
      if (fin == std::string::npos) break;
      const std::string contenu = aCode.substr(i + 1, fin - i - 1);
      // "[h]:mm" becomes "h:mm" and "[Red]0" becomes "0".
      if (!contenu.empty() && std::strchr("hHmMsS", contenu[0])) resultat += contenu;
      i = fin;
    } else if (c == '_' || c == '*') {
      ++i;  // padding: the next character only reserves space
    } else {
      resultat += c;
    }
  }
  return resultat;
}

// One date or time letter outside quotes is enough. "General" holds none of them, so it needs no
// special case, and 0" days" is no date because its letters are quoted.
bool IsCodeDateSection(const std::string& aSection) {
  bool dansTexte = false;
  for (char c : aSection) {
    if (c == '"') dansTexte = !dansTexte;
    if (!dansTexte && std::strchr("yYdDhHsS", c)) return true;
    if (!dansTexte && (c == 'm' || c == 'M')) return true;
  }
  return false;
}

std::string Grouper(std::string aEntier, const std::string& aSeparateur) {
  std::string resultat;
  const std::size_t n = aEntier.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A separator goes in wherever the digits left are a multiple of three: "1234567" gets one
    // with 6 left and one with 3 left, "1,234,567" with a comma. The test on i keeps "123" from
    // starting with one.
    if (i > 0 && (n - i) % 3 == 0) resultat += aSeparateur;
    resultat += aEntier[i];
  }
  return resultat;
}

// Scans the section once to count decimals, note the options and split the literals into those
// before and after the first digit placeholder, then builds the number between them. 1234.5 under
// "#,##0.00" has 2 decimals and grouping, so it gives "1,234.50" with English separators.
std::string FormaterNumerique(double aValeur, const std::string& aSection, const FormatSettings& aReglages) {
  bool dansTexte = false;
  int decimales = 0;
  bool apresPoint = false;
  bool milliers = false;
  bool pourcent = false;
  bool chiffresVus = false;
  std::string avant, apres;
  for (std::size_t i = 0; i < aSection.size(); ++i) {
    const char c = aSection[i];
    if (c == '"') {
      dansTexte = !dansTexte;
      continue;
    }
    // Placeholders are counted, not matched with digits one by one: "#", "?" and "0" have the same
    // effect here.
    const bool placeHolder = !dansTexte && (c == '0' || c == '#' || c == '?');
    if (placeHolder) {
      chiffresVus = true;
      if (apresPoint) ++decimales;
    } else if (!dansTexte && c == '.' && chiffresVus) {
      apresPoint = true;
    } else if (!dansTexte && c == ',' && chiffresVus) {
      milliers = true;
    } else {
      // The percent sign both scales the value and stays as a literal: 0.256 under "0%" becomes
      // 25.6, rounds to 26 and shows as "26%".
      if (!dansTexte && c == '%') pourcent = true;
      (chiffresVus ? apres : avant) += c;
    }
  }
  double valeur = pourcent ? aValeur * 100 : aValeur;
  const bool negatif = valeur < 0;
  valeur = std::fabs(valeur);
  const double facteur = std::pow(10.0, decimales);
  const double arrondi = std::round(valeur * facteur) / facteur;
  // A finite double has at most 309 digits before the point, so there is room left for decimals;
  // snprintf cuts a longer text instead of running past the end.
  char tampon[400];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimales, arrondi);
  std::string texte = tampon;
  // The split expects the "." that snprintf writes in the C numeric locale; the machine's own
  // separator comes in below. Without decimals the search finds nothing and the whole text is the
  // integer part.
  std::string entier = texte.substr(0, texte.find('.'));
  std::string fraction = decimales > 0 ? texte.substr(texte.find('.') + 1) : std::string();
  if (milliers) entier = Grouper(entier, aReglages.ThousandSeparator);
  // The sign depends on the rounded value, so -0.04 under "0.0" shows "0.0" and not "-0.0". It
  // goes before the leading literals.
  std::string resultat = (negatif && arrondi != 0 ? "-" : "") + avant + entier;
  if (decimales > 0) resultat += aReglages.DecimalSeparator + fraction;
  return resultat + apres;
}

// The code in the pattern letters of FormatDateTime: minutes are "n", AM/PM is "ampm".
std::string PatronDate(const std::string& aSection) {
  // For example "h:mm:ss" becomes h":"nn":"ss, while the "mmm" of "d-mmm-yy" stays a month.
  std::string patron;
  bool dansTexte = false;
  for (std::size_t i = 0; i < aSection.size(); ++i) {
    const char c = aSection[i];
    if (c == '"') dansTexte = !dansTexte;
    if (dansTexte || c == '"') {
      patron += c;
      continue;
    }
    if ((c == 'A' || c == 'a') && (aSection.compare(i, 5, "AM/PM") == 0 || aSection.compare(i, 5, "am/pm") == 0)) {
      patron += "ampm";
      // With the loop's own step this passes the five characters of the marker, so its M is not
      // read as a month or a minute.
      i += 4;
      continue;
    }
    if (c == 'm' || c == 'M') {
      std::size_t fin = i;
      while (fin < aSection.size() && (aSection[fin] == 'm' || aSection[fin] == 'M')) ++fin;
      // Minutes when a seconds code follows (the formatter already reads "m" after an hour).
      std::size_t suite = fin;
      while (suite < aSection.size() && !std::strchr("yYdDhHmMsS", aSection[suite])) ++suite;
      // A run of three letters or more is a month name whatever follows; one or two letters are
      // minutes when the next date or time letter is an s.
      const bool minutes =
          (fin - i) <= 2 && suite < aSection.size() && (aSection[suite] == 's' || aSection[suite] == 'S');
      patron += std::string(fin - i, minutes ? 'n' : 'm');
      i = fin - 1;
      continue;
    }
    if (c == '.' || c == '/' || c == ':') {
      // Quoted, these characters reach the formatter as literal text, as the code wrote them, and
      // not as separators for it to interpret.
      patron += '"';
      patron += c;
      patron += '"';
      continue;
    }
    patron += c;
  }
  return patron;
}

// Whether a date code shows no date: no year, no day, and every "m" a minute (next to an hour or
// a second).
bool IsHeureSeuleSection(const std::string& aSection) {
  bool dansTexte = false;
  char precedente = 0;  // the last date or time letter met
  for (std::size_t i = 0; i < aSection.size(); ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(aSection[i])));
    if (aSection[i] == '"') dansTexte = !dansTexte;
    if (dansTexte) continue;
    if (c == 'a' && (SameTextAscii(std::string_view(aSection).substr(i, 5), "AM/PM") ||
                     SameTextAscii(std::string_view(aSection).substr(i, 3), "A/P"))) {
      // Passing over the marker keeps its M from reaching the month test below.
      i += SameTextAscii(std::string_view(aSection).substr(i, 5), "AM/PM") ? 4 : 2;
      continue;
    }
    if (c == 'y' || c == 'd') return false;
    if (c == 'm') {
      std::size_t fin = i;
      while (fin < aSection.size() && std::tolower(static_cast<unsigned char>(aSection[fin])) == 'm') ++fin;
      std::size_t suite = fin;
      while (suite < aSection.size() && !std::strchr("yYdDhHmMsS", aSection[suite])) ++suite;
      const bool secondes = suite < aSection.size() && std::tolower(static_cast<unsigned char>(aSection[suite])) == 's';
      // "h:mm" passes through the hour before, "mm:ss" through the second after; "m/d/yyyy" fails
      // at its first letter, with no hour before it and a d after it.
      if (precedente != 'h' && !secondes) return false;
      i = fin - 1;
    }
    if (c == 'h' || c == 's' || c == 'm') precedente = c;
  }
  return true;
}

}  // namespace

bool IsCodeDate(const std::string& aCode) { return IsCodeDateSection(PremiereSection(aCode)); }

bool IsCodeHeureSeule(const std::string& aCode) {
  const std::string section = PremiereSection(aCode);
  // Both tests are needed: a code without any date letter, such as "0.00", also passes
  // IsHeureSeuleSection, since nothing in it shows a date.
  return IsCodeDateSection(section) && IsHeureSeuleSection(section);
}

// Chooses between the date formatter, the numeric formatter and the plain number. A code left
// empty by PremiereSection, or with neither date letters nor digit placeholders, shows the plain
// number.
std::string FormaterNombreClasseur(double aValeur, const std::string& aCode) {
  const auto reglages = FormatMachine();
  const std::string section = PremiereSection(aCode);
  if (!std::isfinite(aValeur) || section.empty() || SameTextAscii(section, "General") || section == "@")
    return FloatToStr(aValeur, *reglages);
  try {
    // The date test comes first because a date code may hold digit placeholders: "mm:ss.0" would
    // otherwise be formatted as a number.
    if (IsCodeDateSection(section)) return FormatDateTime(PatronDate(section), aValeur, *reglages);
    if (section.find_first_of("0#?") != std::string::npos) return FormaterNumerique(aValeur, section, *reglages);
  } catch (const std::exception&) {
    // A date out of range shows as the number.
  }
  return FloatToStr(aValeur, *reglages);
}

// ---------------------------------------------------------------------------------------------
// Workbooks

TClasseur::~TClasseur() = default;

// The comparison is exact, case included, and the first of several equal names wins.
int TClasseur::IndexFeuille(const std::string& aNom) const {
  for (std::size_t i = 0; i < NombreFeuilles(); ++i)
    if (NomFeuille(i) == aNom) return static_cast<int>(i);
  return -1;
}

// A reader that does not override this makes LireLignesPlage read the sheet once for its range and
// again for its rows.
std::optional<TPlageFeuille> TClasseur::PlageDeclaree(std::size_t) { return std::nullopt; }

namespace {

// Needs a row with at least one cell, sorted by column, so that its ends are its extremes, and
// rows in increasing order, so that the last row seen is the largest. Rows spanning columns 2 to
// 5, then 1 to 3, give 1 to 5.
void Etendre(TPlageFeuille& aPlage, int aLigne, std::span<const TCelluleLue> aCellules) {
  if (aPlage.PremiereColonne < 0 || aCellules.front().Colonne < aPlage.PremiereColonne)
    aPlage.PremiereColonne = aCellules.front().Colonne;
  aPlage.DerniereColonne = std::max(aPlage.DerniereColonne, aCellules.back().Colonne);
  aPlage.DerniereLigne = aLigne;
}

}  // namespace

void TClasseur::LireLignesPlage(std::size_t aIndex, const TRappelPlage& aPlage, const TRappelLigne& aRappel) {
  const std::optional<TPlageFeuille> declaree = PlageDeclaree(aIndex);
  if (!declaree) {
    // Plage already runs through the whole sheet here, before the first row is delivered.
    aPlage(Plage(aIndex));
    LireLignes(aIndex, aRappel);
    return;
  }
  // Writers declare the range of every cell they keep, formatted ones too, and some declare
  // none or a wrong one: the cells read decide, and in the rare case they disagree with the
  // declared first column, the rows are read again.
  aPlage(*declaree);
  // Filled while the rows go to the caller, so checking the declaration costs no extra read when
  // it holds.
  TPlageFeuille lue;
  LireLignes(aIndex, [&](int aLigne, std::span<const TCelluleLue> aCellules) {
    Etendre(lue, aLigne, aCellules);
    aRappel(aLigne, aCellules);
  });
  // The first column alone decides. Declared 0 with cells starting at 2 leads to a second
  // delivery; so does a range declared empty when cells turn up, its first column being -1. If no
  // cell came, there is nothing to deliver again.
  if (lue.IsVide() || lue.PremiereColonne == declaree->PremiereColonne) return;
  aPlage(lue);
  LireLignes(aIndex, aRappel);
}

TPlageFeuille TClasseur::Plage(std::size_t aIndex) {
  std::vector<TCelluleLue> aucune;
  // Rows are zero-based, so row -1 matches none and no cell is copied.
  return PlageEtLigne(aIndex, -1, aucune);
}

TPlageFeuille TClasseur::PlageEtLigne(std::size_t aIndex, int aLigne, std::vector<TCelluleLue>& aCellules) {
  TPlageFeuille plage;
  // Cleared first, so that a row without cells leaves the vector empty instead of holding the
  // caller's earlier content.
  aCellules.clear();
  LireLignes(aIndex, [&](int aNumero, std::span<const TCelluleLue> aLue) {
    Etendre(plage, aNumero, aLue);
    // The cells are copied because the span belongs to the reader's row, which may be gone once
    // the callback returns.
    if (aNumero == aLigne) aCellules.assign(aLue.begin(), aLue.end());
  });
  return plage;
}

std::string TClasseur::Version() const { return VersionLecteurClasseur(); }

// Gives the code of a format known by its number alone; the .xls reader asks for it when the file
// has no FORMAT record with that number.
std::string TClasseur::CodeIntegre(int aId) {
  switch (aId) {
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 9: return "0%";
    case 10: return "0.00%";
    case 14: return "m/d/yyyy";
    case 15: return "d-mmm-yy";
    case 16: return "d-mmm";
    case 17: return "mmm-yy";
    case 18: return "h:mm AM/PM";
    case 19: return "h:mm:ss AM/PM";
    case 20: return "h:mm";
    case 21: return "h:mm:ss";
    case 22: return "m/d/yyyy h:mm";
    // Date and time formats whose picture depends on the workbook's locale (East Asian
    // calendars among them): shown here as the short date or the time they stand for.
    case 27:
    case 28:
    case 29:
    case 31:
    case 34:
    case 35:
    case 36:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58: return "m/d/yyyy";
    case 30: return "m/d/yy";
    case 32: return "h:mm";
    case 33: return "h:mm:ss";
    case 37: return "#,##0 ;(#,##0)";
    case 38: return "#,##0 ;[Red](#,##0)";
    case 39: return "#,##0.00;(#,##0.00)";
    case 40: return "#,##0.00;[Red](#,##0.00)";
    case 45: return "mm:ss";
    // PremiereSection keeps the bracketed h, so this code counts as a time of day without a date.
    case 46: return "[h]:mm:ss";
    case 47: return "mm:ss.0";
    case 49: return "@";
    default: return "General";
  }
}

// Replaces the whole table. A code's position is the Style its cells carry, so the order of aCodes
// must be kept. The two flags are worked out once per format, which spares parsing the code again
// for each cell.
void TClasseur::SetFormats(std::vector<std::string> aCodes, bool aIsDate1904) {
  FFormats.clear();
  FFormats.reserve(aCodes.size());
  for (std::string& code : aCodes) {
    TFormat format;
    format.IsDate = IsCodeDate(code);
    format.IsHeureSeule = format.IsDate && IsCodeHeureSeule(code);
    // The code is moved last, since both tests above still read it.
    format.Code = std::move(code);
    FFormats.push_back(std::move(format));
  }
  FIsDate1904 = aIsDate1904;
}

// A style past the table, or one asked for before SetFormats, gets General. That entry is static
// because the caller receives a reference.
const TClasseur::TFormat& TClasseur::Format(std::uint32_t aStyle) const {
  static const TFormat kGeneral{"General", false, false};
  return aStyle < FFormats.size() ? FFormats[aStyle] : kGeneral;
}

double TClasseur::SerieDate(double aValeur) const {
  // Workbooks of the 1904 system count from 1 January 1904. The others count as if 1900 were a
  // leap year: their serials 1 to 59 (1 January to 28 February 1900) are one day behind ours.
  if (FIsDate1904) return aValeur + 1462;
  // Stored 1 becomes 2 and stored 59 becomes 60, our 28 February 1900. Stored 60, a day that did
  // not exist, stays 60 and shows that same day; from 61, 1 March, the systems agree. Values below
  // 1 are times and stay as they are.
  if (aValeur >= 1 && aValeur < 60) return aValeur + 1;
  return aValeur;
}

namespace {

// A date-time serial of our system as the machine writes it: a date alone at midnight, a time
// alone on day 0.
std::string TexteSerie(double aSerie, const FormatSettings& aReglages) {
  const double jour = std::floor(aSerie);
  // Whole serials are tested first, so 0 is written as a date; Texte deals with midnight under a
  // time-only format before coming here. 0.25 is a time alone, 45000.25 a date with its time.
  if (aSerie == jour) return DateToStr(aSerie, aReglages);
  if (jour == 0) return TimeToStr(aSerie, aReglages);
  return DateTimeToStr(aSerie, aReglages);
}

}  // namespace

std::string TClasseur::Texte(const TCelluleLue& aCellule) const {
  switch (aCellule.Sorte) {
    case TCelluleLue::csTexte:
    case TCelluleLue::csErreur: return aCellule.Texte;
    case TCelluleLue::csBooleen: return aCellule.Nombre != 0 ? "True" : "False";
    case TCelluleLue::csSansValeur: return {};
    case TCelluleLue::csNombre:
    case TCelluleLue::csDate: break;
  }
  const auto reglages = FormatMachine();
  const double valeur = aCellule.Nombre;
  const TFormat& format = Format(aCellule.Style);
  const bool isDate = aCellule.Sorte == TCelluleLue::csDate;
  // A csDate cell goes on whatever its format, while a plain number needs a date format to be
  // treated as one.
  if (!isDate && !format.IsDate) return FloatToStr(valeur, *reglages);
  try {
    // The format only shows the value: a time of day under a time-only format is a time, even
    // at midnight; any other value keeps its date and its time.
    if (format.IsHeureSeule && valeur >= 0 && valeur < 1) return TimeToStr(valeur, *reglages);
    // A csDate value is already in our date system; passing it through SerieDate would shift it a
    // second time.
    return TexteSerie(isDate ? valeur : SerieDate(valeur), *reglages);
  } catch (const std::exception&) {
    // A serial that the date functions refuse is shown as its number, so one bad cell does not
    // stop the caller.
    return FloatToStr(valeur, *reglages);
  }
}

std::string TClasseur::TexteAffiche(const TCelluleLue& aCellule) const {
  const TFormat& format = Format(aCellule.Style);
  switch (aCellule.Sorte) {
    case TCelluleLue::csBooleen: return aCellule.Nombre != 0 ? "TRUE" : "FALSE";
    case TCelluleLue::csNombre: {
      double valeur = aCellule.Nombre;
      // A time of day stays on day 0: in a 1904 workbook SerieDate would turn 0.5 into 1462.5.
      if (format.IsDate && !(format.IsHeureSeule && valeur >= 0 && valeur < 1)) valeur = SerieDate(valeur);
      return FormaterNombreClasseur(valeur, format.Code);
    }
    case TCelluleLue::csDate:
      // Under a format that shows no date, the cell is written as a date all the same and not as
      // its serial number.
      return format.IsDate ? FormaterNombreClasseur(aCellule.Nombre, format.Code) : Texte(aCellule);
    default: return Texte(aCellule);
  }
}

// ---------------------------------------------------------------------------------------------
// Shared by the readers

namespace classeur {

void Erreur(const std::string& aFichier, const std::string& aDetail) { ErreurLectureFichier(aFichier, aDetail); }

// Letters count from 1 with no zero digit, hence the n - 1 at each step. Column 27 gives n = 28,
// so "B", then n = 1, so "A": "AB". Column 25 gives "Z".
std::string ReferenceCellule(int aColonne, int aLigne) {
  std::string lettres;
  for (int n = aColonne + 1; n > 0; n = (n - 1) / 26)
    lettres.insert(lettres.begin(), static_cast<char>('A' + (n - 1) % 26));
  return lettres + std::to_string(aLigne + 1);
}

// Reads capital letters, then digits, up to aFin: "B3" gives 2 and 3, stored as 1 and 2. The
// outputs are written on success alone, so a failed call leaves the caller's values untouched.
bool LireReference(const char* aDebut, const char* aFin, int& aColonne, int& aLigne) {
  int colonne = 0, ligne = 0;
  const char* p = aDebut;
  int lettres = 0;
  // The limits of 4 letters and 8 digits keep both sums far from int overflow; a longer run leaves
  // p short of aFin and is refused below.
  while (p < aFin && *p >= 'A' && *p <= 'Z' && lettres < 4) {
    colonne = colonne * 26 + (*p - 'A' + 1);
    ++p;
    ++lettres;
  }
  int chiffres = 0;
  while (p < aFin && *p >= '0' && *p <= '9' && chiffres < 8) {
    ligne = ligne * 10 + (*p - '0');
    ++p;
    ++chiffres;
  }
  if (p != aFin || lettres == 0 || chiffres == 0 || colonne > kColonnesMax || ligne < 1 || ligne > kLignesMax)
    return false;
  aColonne = colonne - 1;
  aLigne = ligne - 1;
  return true;
}

namespace {

int ValeurHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of an escape "_xHHHH_" at aPos, or -1.
int Echappement(const std::string& aTexte, std::size_t aPos) {
  // The length is tested first, so the reads after it stay inside the text: an escape takes 7
  // characters, with its four digits at offsets 2 to 5.
  if (aPos + 7 > aTexte.size() || aTexte[aPos] != '_' || aTexte[aPos + 1] != 'x' || aTexte[aPos + 6] != '_') return -1;
  int valeur = 0;
  for (std::size_t i = aPos + 2; i < aPos + 6; ++i) {
    const int chiffre = ValeurHexa(aTexte[i]);
    if (chiffre < 0) return -1;
    valeur = valeur * 16 + chiffre;
  }
  return valeur;
}

// Writes one to four bytes by the size of the code: 0xE9 gives C3 A9. The caller must keep out
// lone surrogate halves, which are not valid in UTF-8.
void AjouterUtf8(std::string& aTexte, std::uint32_t aCode) {
  if (aCode < 0x80) {
    aTexte += static_cast<char>(aCode);
  } else if (aCode < 0x800) {
    aTexte += static_cast<char>(0xC0 | (aCode >> 6));
    aTexte += static_cast<char>(0x80 | (aCode & 0x3F));
  } else if (aCode < 0x10000) {
    aTexte += static_cast<char>(0xE0 | (aCode >> 12));
    aTexte += static_cast<char>(0x80 | ((aCode >> 6) & 0x3F));
    aTexte += static_cast<char>(0x80 | (aCode & 0x3F));
  } else {
    aTexte += static_cast<char>(0xF0 | (aCode >> 18));
    aTexte += static_cast<char>(0x80 | ((aCode >> 12) & 0x3F));
    aTexte += static_cast<char>(0x80 | ((aCode >> 6) & 0x3F));
    aTexte += static_cast<char>(0x80 | (aCode & 0x3F));
  }
}

}  // namespace

void DecoderEchappements(std::string& aTexte) {
  std::size_t pos = aTexte.find("_x");
  // Most of the work is skipped when no escape can start; the text is then left as it is, without
  // a copy.
  if (pos == std::string::npos) return;
  std::string resultat(aTexte, 0, pos);
  // Decoded characters go to resultat and are not scanned again: "_x005F_x000D_" gives the literal
  // text "_x000D_", not a carriage return.
  while (pos < aTexte.size()) {
    const int code = Echappement(aTexte, pos);
    if (code < 0) {
      resultat += aTexte[pos++];
      continue;
    }
    std::uint32_t point = static_cast<std::uint32_t>(code);
    std::size_t longueur = 7;
    if (code >= 0xD800 && code <= 0xDBFF) {
      // A character beyond the first plane: its two halves come as two escapes.
      const int bas = Echappement(aTexte, pos + 7);
      // A missing second escape gives -1 and also fails this test; the underscore is then copied
      // and the scan goes on after it, leaving the escape as written.
      if (bas < 0xDC00 || bas > 0xDFFF) {
        resultat += aTexte[pos++];
        continue;
      }
      // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      point = 0x10000 + ((point - 0xD800) << 10) + (static_cast<std::uint32_t>(bas) - 0xDC00);
      // A zero or a low half without its high half stays as written.
      longueur = 14;
    } else if (code == 0 || (code >= 0xDC00 && code <= 0xDFFF)) {
      resultat += aTexte[pos++];
      continue;
    }
    AjouterUtf8(resultat, point);
    pos += longueur;
  }
  aTexte = std::move(resultat);
}

void TAssembleurLignes::Ajouter(int aLigne, TCelluleLue&& aCellule) {
  // A row handed on cannot be reopened without breaking the increasing order promised to the
  // callback. The message counts rows from 1.
  if (aLigne <= FDerniereLivree) Erreur(FFichier, Msg(strrs_ClasseurLignesDesordre, aLigne + 1));
  // Cells of one row mostly arrive together, so the last row's vector is remembered to spare a map
  // search; map insertions do not move it. The null test matters because Livrer drops the pointer
  // but leaves the row number.
  if (aLigne != FNoDerniere || !FDerniere) {
    FDerniere = &FLignes[aLigne];
    FNoDerniere = aLigne;
  }
  FDerniere->push_back(std::move(aCellule));
}

void TAssembleurLignes::Livrer(int aLimite, const TRappelLigne& aRappel) {
  while (!FLignes.empty() && FLignes.begin()->first < aLimite) {
    // The row leaves the map before the callback, so its memory goes at the end of each turn.
    auto noeud = FLignes.extract(FLignes.begin());
    // Without this, Ajouter could write through a pointer to a row already destroyed.
    if (FDerniere == &noeud.mapped()) FDerniere = nullptr;
    FDerniereLivree = noeud.key();
    std::vector<TCelluleLue>& cellules = noeud.mapped();
    const auto parColonne = [](const TCelluleLue& a, const TCelluleLue& b) { return a.Colonne < b.Colonne; };
    // The sort must be stable: cells of the same column stay in order of arrival, which the pass
    // below relies on to keep the last.
    if (!std::is_sorted(cellules.begin(), cellules.end(), parColonne))
      std::stable_sort(cellules.begin(), cellules.end(), parColonne);
    // A column given twice keeps its last value.
    std::size_t fin = 0;
    // Compacts in place, fin being the count kept so far. Columns 1, 3, 3, 5 keep the first 3's
    // slot with the second 3's value, then move 5 down, and fin ends at 3. The test of fin against
    // i avoids moving a cell onto itself.
    for (std::size_t i = 0; i < cellules.size(); ++i) {
      if (fin > 0 && cellules[fin - 1].Colonne == cellules[i].Colonne) cellules[fin - 1] = std::move(cellules[i]);
      else if (fin != i) cellules[fin++] = std::move(cellules[i]);
      else ++fin;
    }
    cellules.resize(fin);
    aRappel(noeud.key(), cellules);
  }
}

}  // namespace classeur

// ---------------------------------------------------------------------------------------------
// Opening

namespace classeur {
// aOctets is a view into memory that aProprietaire holds; passing the owner along lets the bytes
// outlive the opening call.
std::unique_ptr<TClasseur> CreerClasseurXlsx(std::string aNom, std::shared_ptr<const void> aProprietaire,
                                             std::string_view aOctets, const TLimitesClasseur& aLimites);
std::unique_ptr<TClasseur> CreerClasseurXls(std::string aNom, std::string_view aOctets);
}  // namespace classeur

std::unique_ptr<TClasseur> OuvrirClasseurXlsx(const std::string& aNom, std::string aContenu,
                                              const TLimitesClasseur& aLimites) {
  // The text is moved into shared storage before the view is taken, so the view points at the
  // string that the owner keeps, not at this function's parameter.
  auto contenu = std::make_shared<const std::string>(std::move(aContenu));
  return classeur::CreerClasseurXlsx(aNom, contenu, *contenu, aLimites);
}

std::unique_ptr<TClasseur> OuvrirClasseurXls(const std::string& aNom, std::string aContenu) {
  // No owner is passed: the .xls reader extracts the workbook stream into a string of its own
  // before aContenu goes out of scope.
  return classeur::CreerClasseurXls(aNom, aContenu);
}

std::unique_ptr<TClasseur> OuvrirClasseur(const std::string& aFichier, const TLimitesClasseur& aLimites) {
  auto fichier = std::make_shared<const TFichierDonnees>(aFichier);
  const std::string_view octets = fichier->Contenu();
  using namespace std::string_view_literals;
  // The .xls reader copies the one stream it needs: the mapping goes when it is built.
  if (octets.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv)) return classeur::CreerClasseurXls(aFichier, octets);
  // The mapped file itself is the owner here, which keeps the mapping valid for the reader.
  if (octets.starts_with("PK"sv)) return classeur::CreerClasseurXlsx(aFichier, fichier, octets, aLimites);
  // Content that matches neither signature, an empty one included, ends here; Erreur does not
  // return, so no result follows.
  classeur::Erreur(aFichier, Msg(strrs_ClasseurInconnu));
}

}  // namespace vantelo
