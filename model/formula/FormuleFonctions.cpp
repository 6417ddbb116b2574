// The function library of the formula language: what each function accepts and returns, and
// its evaluation. One switch per result operation, selected by the node's kind.

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/formula/Formule.h"
#include "model/formula/FormuleInterne.h"

namespace vantelo {

namespace formule {

namespace {

constexpr Attendu T = Attendu::Texte, B = Attendu::Booleen, N = Attendu::Numerique, DT = Attendu::DateHeure,
                  D = Attendu::Date, H = Attendu::Heure, DS = Attendu::DateSeule, AD = Attendu::TouteDate,
                  ANY = Attendu::Tout, CH = Attendu::Champ;
constexpr Famille F1 = Famille::Un, F2 = Famille::Deux, F3 = Famille::Trois, FX = Famille::X;

// One row per function: its kind, its family, its argument count (0 where the count is open), what
// each argument expects, its result type and the rule that may adjust that type. An open-ended
// function lists a single expectation that ElementListType applies to every argument.
// zrReEncodeDate is the exception: it belongs to the open family but has five arguments, each with
// its own expectation.
constexpr FonctionInfo kFonctions[] = {
    // One argument.
    {zrAbs, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrBoolToStr, F1, 1, {B}, ftzrTexte, Retour::Fixe},
    {zrCapitalize, F1, 1, {T}, ftzrTexte, Retour::Fixe},
    {zrCeil, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrChar, F1, 1, {N}, ftzrTexte, Retour::Fixe},
    {zrCurrToDate, F1, 1, {N}, ftzrDate, Retour::Fixe},
    {zrCurrToDateTime, F1, 1, {N}, ftzrDateTime, Retour::Fixe},
    {zrCurrToStr, F1, 1, {N}, ftzrTexte, Retour::Fixe},
    {zrCurrToTime, F1, 1, {N}, ftzrTime, Retour::Fixe},
    {zrDateOf, F1, 1, {D}, ftzrDate, Retour::Fixe},
    {zrDateSAPToDate, F1, 1, {T}, ftzrDate, Retour::Fixe},
    {zrDateTimeToCurr, F1, 1, {AD}, ftzrNumerique, Retour::Fixe},
    {zrDateTimeToFloat, F1, 1, {AD}, ftzrNumerique, Retour::Fixe},
    {zrDateTimeToStr, F1, 1, {DT}, ftzrTexte, Retour::Fixe},
    {zrDateToDateSAP, F1, 1, {DS}, ftzrTexte, Retour::Fixe},
    {zrDateToStr, F1, 1, {D}, ftzrTexte, Retour::Fixe},
    {zrDayOf, F1, 1, {D}, ftzrNumerique, Retour::Fixe},
    {zrDayOfTheWeek, F1, 1, {D}, ftzrNumerique, Retour::Fixe},
    {zrDayOfTheYear, F1, 1, {D}, ftzrNumerique, Retour::Fixe},
    {zrDaysInAYear, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrDaysInMonth, F1, 1, {D}, ftzrNumerique, Retour::Fixe},
    {zrDaysInYear, F1, 1, {D}, ftzrNumerique, Retour::Fixe},
    {zrExp, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrFloatToDate, F1, 1, {N}, ftzrDate, Retour::Fixe},
    {zrFloatToDateTime, F1, 1, {N}, ftzrDateTime, Retour::Fixe},
    {zrFloatToStr, F1, 1, {N}, ftzrTexte, Retour::Fixe},
    {zrFloatToTime, F1, 1, {N}, ftzrTime, Retour::Fixe},
    {zrFloor, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrHourOf, F1, 1, {H}, ftzrNumerique, Retour::Fixe},
    {zrIfNullZero, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrIsNull, F1, 1, {ANY}, ftzrBooleen, Retour::Fixe},
    {zrLength, F1, 1, {T}, ftzrNumerique, Retour::Fixe},
    {zrLowerCase, F1, 1, {T}, ftzrTexte, Retour::Fixe},
    {zrMinuteOf, F1, 1, {H}, ftzrNumerique, Retour::Fixe},
    {zrMinuteOfTheDay, F1, 1, {H}, ftzrNumerique, Retour::Fixe},
    {zrMonthOf, F1, 1, {D}, ftzrNumerique, Retour::Fixe},
    {zrNot, F1, 1, {B}, ftzrBooleen, Retour::Fixe},
    {zrPreviousRecord, F1, 1, {CH}, ftzrTexte, Retour::Champ},
    {zrRound, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrSecondOf, F1, 1, {H}, ftzrNumerique, Retour::Fixe},
    {zrSecondOfTheHour, F1, 1, {H}, ftzrNumerique, Retour::Fixe},
    {zrSign, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrSqr, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrSqrt, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrStrToBool, F1, 1, {T}, ftzrBooleen, Retour::Fixe},
    {zrStrToCurr, F1, 1, {T}, ftzrNumerique, Retour::Fixe},
    {zrStrToDate, F1, 1, {T}, ftzrDate, Retour::Fixe},
    {zrStrToDateTime, F1, 1, {T}, ftzrDateTime, Retour::Fixe},
    {zrStrToFloat, F1, 1, {T}, ftzrNumerique, Retour::Fixe},
    {zrStrToTime, F1, 1, {T}, ftzrTime, Retour::Fixe},
    {zrTimeOf, F1, 1, {H}, ftzrTime, Retour::Fixe},
    {zrTimeToStr, F1, 1, {H}, ftzrTexte, Retour::Fixe},
    {zrTrim, F1, 1, {T}, ftzrTexte, Retour::Fixe},
    {zrTrimLeft, F1, 1, {T}, ftzrTexte, Retour::Fixe},
    {zrTrimRight, F1, 1, {T}, ftzrTexte, Retour::Fixe},
    {zrTrunc, F1, 1, {N}, ftzrNumerique, Retour::Fixe},
    {zrUpperCase, F1, 1, {T}, ftzrTexte, Retour::Fixe},
    {zrWeekOf, F1, 1, {D}, ftzrNumerique, Retour::Fixe},
    {zrWeekOfTheMonth, F1, 1, {D}, ftzrNumerique, Retour::Fixe},
    {zrYearOf, F1, 1, {D}, ftzrNumerique, Retour::Fixe},
    // Two arguments.
    {zrDaysInAMonth, F2, 2, {N, N}, ftzrNumerique, Retour::Fixe},
    {zrDaySpan, F2, 2, {D, D}, ftzrNumerique, Retour::Fixe},
    {zrHourSpan, F2, 2, {H, H}, ftzrNumerique, Retour::Fixe},
    {zrIncDay, F2, 2, {D, N}, ftzrDate, Retour::TypePremier},
    {zrIncHour, F2, 2, {H, N}, ftzrTime, Retour::TypePremier},
    {zrIncMinute, F2, 2, {H, N}, ftzrTime, Retour::TypePremier},
    {zrIncMonth, F2, 2, {D, N}, ftzrDate, Retour::TypePremier},
    {zrIncSecond, F2, 2, {H, N}, ftzrTime, Retour::TypePremier},
    {zrIncWeek, F2, 2, {D, N}, ftzrDate, Retour::TypePremier},
    {zrIncYear, F2, 2, {D, N}, ftzrDate, Retour::TypePremier},
    {zrLeftStr, F2, 2, {T, N}, ftzrTexte, Retour::Fixe},
    {zrMinuteSpan, F2, 2, {H, H}, ftzrNumerique, Retour::Fixe},
    {zrMod, F2, 2, {N, N}, ftzrNumerique, Retour::Fixe},
    {zrMonthSpan, F2, 2, {D, D}, ftzrNumerique, Retour::Fixe},
    {zrPos, F2, 2, {T, T}, ftzrNumerique, Retour::Fixe},
    {zrPower, F2, 2, {N, N}, ftzrNumerique, Retour::Fixe},
    {zrRightStr, F2, 2, {T, N}, ftzrTexte, Retour::Fixe},
    {zrRoundTo, F2, 2, {N, N}, ftzrNumerique, Retour::Fixe},
    {zrSecondSpan, F2, 2, {H, H}, ftzrNumerique, Retour::Fixe},
    {zrTruncTo, F2, 2, {N, N}, ftzrNumerique, Retour::Fixe},
    {zrWeekSpan, F2, 2, {D, D}, ftzrNumerique, Retour::Fixe},
    {zrYearSpan, F2, 2, {D, D}, ftzrNumerique, Retour::Fixe},
    // Three arguments.
    {zrCopy, F3, 3, {T, N, N}, ftzrTexte, Retour::Fixe},
    {zrDelete, F3, 3, {T, N, N}, ftzrTexte, Retour::Fixe},
    {zrEncodeDate, F3, 3, {N, N, N}, ftzrDate, Retour::Fixe},
    {zrExtract, F3, 3, {T, T, N}, ftzrTexte, Retour::Fixe},
    {zrIf, F3, 3, {B, ANY, ANY}, ftzrTexte, Retour::If},
    {zrInsert, F3, 3, {T, T, N}, ftzrTexte, Retour::Fixe},
    {zrPosEx, F3, 3, {T, T, N}, ftzrNumerique, Retour::Fixe},
    {zrRepeatLeft, F3, 3, {T, T, N}, ftzrTexte, Retour::Fixe},
    {zrRepeatRight, F3, 3, {T, T, N}, ftzrTexte, Retour::Fixe},
    {zrStringReplace, F3, 3, {T, T, T}, ftzrTexte, Retour::Fixe},
    // Any number of arguments.
    {zrAnd, FX, 0, {B}, ftzrBooleen, Retour::Fixe},
    {zrConcat, FX, 0, {T}, ftzrTexte, Retour::Fixe},
    {zrMax, FX, 0, {ANY}, ftzrNumerique, Retour::MaxMin},
    {zrMin, FX, 0, {ANY}, ftzrNumerique, Retour::MaxMin},
    {zrOr, FX, 0, {B}, ftzrBooleen, Retour::Fixe},
    {zrReEncodeDate, FX, 5, {T, T, N, N, N}, ftzrDate, Retour::Fixe},
};

}  // namespace

// Scans the table and returns a pointer into it, which stays valid for the whole program. The
// result is null for a kind that has no row, so callers must test it as ElementListType does.
const FonctionInfo* InfoFonction(TzrTypeFormule aType) {
  for (const auto& info : kFonctions)
    if (info.type == aType) return &info;
  return nullptr;
}

// Tells whether an argument of the given type fits without conversion. A date-time also satisfies
// the date and the time expectations, since it holds both parts, but not DateSeule, which takes a
// pure date only.
bool IsTypeAccepte(Attendu aAttendu, TChampType aType) {
  switch (aAttendu) {
    case Attendu::Texte: return aType == ftzrTexte;
    case Attendu::Booleen: return aType == ftzrBooleen;
    case Attendu::Numerique: return aType == ftzrNumerique;
    case Attendu::DateHeure: return aType == ftzrDateTime;
    case Attendu::Date: return aType == ftzrDate || aType == ftzrDateTime;
    case Attendu::Heure: return aType == ftzrTime || aType == ftzrDateTime;
    case Attendu::DateSeule: return aType == ftzrDate;
    case Attendu::TouteDate: return aType == ftzrDate || aType == ftzrDateTime || aType == ftzrTime;
    case Attendu::Tout:
    case Attendu::Champ: return true;
  }
  return false;
}

// Gives the one type that stands for an expectation, where IsTypeAccepte may allow several:
// TouteDate accepts three types but maps to date-time. Tout and Champ impose nothing, so the
// argument's own type comes back.
TChampType TypeAttendu(Attendu aAttendu, TChampType aTypeArgument) {
  switch (aAttendu) {
    case Attendu::Texte: return ftzrTexte;
    case Attendu::Booleen: return ftzrBooleen;
    case Attendu::Numerique: return ftzrNumerique;
    case Attendu::DateHeure:
    case Attendu::TouteDate: return ftzrDateTime;
    case Attendu::Date:
    case Attendu::DateSeule: return ftzrDate;
    case Attendu::Heure: return ftzrTime;
    case Attendu::Tout:
    case Attendu::Champ: return aTypeArgument;
  }
  return aTypeArgument;
}

// The text type passed here only matters for Tout and Champ, which have no type of their own and
// are therefore named as text.
std::string NomAttendu(Attendu aAttendu) { return NomTypeChamp(TypeAttendu(aAttendu, ftzrTexte)); }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. ArrondiPair treats halves differently,
// so swapping one for the other changes results.
double Arrondi(double aValeur) { return std::round(aValeur); }

// Rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4. NaN and infinities pass through
// unchanged, which leaves it to the range tests of the callers to refuse them.
double ArrondiPair(double aValeur) {
  if (!std::isfinite(aValeur)) return aValeur;
  const double bas = std::floor(aValeur);
  const double ecart = aValeur - bas;
  if (ecart < 0.5) return bas;
  if (ecart > 0.5) return bas + 1.0;
  // Only an exact half gets here. For -2.5 the floor is -3, which is odd, so the result is -3 + 1
  // = -2.
  return std::fmod(bas, 2.0) == 0.0 ? bas : bas + 1.0;
}

// Converts to a 64-bit integer or throws with the function's name in the message. The cast drops
// any fraction, so callers round or truncate first.
long long VersEntier64(double aValeur, std::string_view aFonction) {
  // 2^63 is exactly representable; every double below it converts without overflow.
  constexpr double limite = 9223372036854775808.0;
  // The test is written as a negated range so that NaN, which fails every comparison, is refused
  // too. The upper bound is excluded because 2^63 itself does not fit, while -2^63 does.
  if (!(aValeur >= -limite && aValeur < limite))
    throw ExceptionDetail(Msg(strrs_FormuleEntierHorsLimite, FloatToStr(aValeur, *FormatMachine()), aFonction));
  return static_cast<long long>(aValeur);
}

// Same contract as VersEntier64 for the 32-bit range. Both limits are exact as doubles, so they
// can be included. zrCeil and zrFloor pass through here, which makes their results throw beyond
// about 2.1 billion.
int VersEntier32(double aValeur, std::string_view aFonction) {
  if (!(aValeur >= std::numeric_limits<int>::min() && aValeur <= std::numeric_limits<int>::max()))
    throw ExceptionDetail(Msg(strrs_FormuleEntierHorsLimite, FloatToStr(aValeur, *FormatMachine()), aFonction));
  return static_cast<int>(aValeur);
}

}  // namespace formule

using namespace formule;

namespace {

// ---------------------------------------------------------------------------------------------
// UTF-8 positions: text functions count characters (code points), never bytes.

std::size_t LongueurSequence(std::string_view aTexte, std::size_t aPosition) {
  // Reads the byte at aPosition without a check, so the position must lie inside the text. The
  // cast to unsigned is needed for the comparisons, as a plain char may be negative.
  const auto c = static_cast<unsigned char>(aTexte[aPosition]);
  std::size_t longueur = 1;
  if (c >= 0xC0 && c < 0xE0) longueur = 2;
  else if (c >= 0xE0 && c < 0xF0) longueur = 3;
  else if (c >= 0xF0 && c < 0xF8) longueur = 4;
  // A sequence cut off by the end of the text, or one with a wrong continuation byte below, counts
  // as a single one-byte character. The result is therefore at least 1, which guarantees that the
  // loop in Octet advances.
  if (aPosition + longueur > aTexte.size()) return 1;
  for (std::size_t i = 1; i < longueur; ++i)
    if ((static_cast<unsigned char>(aTexte[aPosition + i]) & 0xC0) != 0x80) return 1;
  return longueur;
}

// The byte offset of character aIndex (from 0); the text's size beyond its end.
std::size_t Octet(std::string_view aTexte, std::size_t aIndex) {
  // Characters have varying widths, so the walk starts from the first byte each time and its cost
  // grows with aIndex.
  std::size_t position = 0;
  for (std::size_t i = 0; i < aIndex && position < aTexte.size(); ++i) position += LongueurSequence(aTexte, position);
  return position;
}

// Characters [aDebut, aDebut + aNombre) from 0, cut at the end.
std::string SousTexte(std::string_view aTexte, std::size_t aDebut, std::size_t aNombre) {
  const std::size_t debut = Octet(aTexte, aDebut);
  // The second walk starts at the first character kept, so its offset is relative to debut. Both
  // offsets stop at the end of the text, so an excessive start or count yields a shorter or empty
  // result instead of an exception from substr.
  const std::size_t fin = debut + Octet(aTexte.substr(debut), aNombre);
  return std::string(aTexte.substr(debut, fin - debut));
}

// A count or index given as a rounded number, clamped to [0, aMax].
std::size_t Borne(double aValeur, std::size_t aMax) {
  // The negated test also sends NaN to 0.
  if (!(aValeur > 0)) return 0;
  // Must come before the cast: converting a double too large for size_t is undefined, and here
  // such a value has already become aMax.
  if (aValeur >= static_cast<double>(aMax)) return aMax;
  return static_cast<std::size_t>(aValeur);
}

// Encodes a code point in one, two or three bytes: 233 gives C3 A9 and 8364 gives E2 82 AC. There
// is no four-byte branch, so the code must not exceed 0xFFFF; zrChar masks its argument to that
// range.
std::string Utf8(std::uint32_t aCode) {
  if (aCode >= 0xD800 && aCode <= 0xDFFF) aCode = 0xFFFD;  // a lone surrogate has no UTF-8 form
  std::string texte;
  if (aCode < 0x80) {
    texte += static_cast<char>(aCode);
  } else if (aCode < 0x800) {
    texte += static_cast<char>(0xC0 | (aCode >> 6));
    texte += static_cast<char>(0x80 | (aCode & 0x3F));
  } else {
    texte += static_cast<char>(0xE0 | (aCode >> 12));
    texte += static_cast<char>(0x80 | ((aCode >> 6) & 0x3F));
    texte += static_cast<char>(0x80 | (aCode & 0x3F));
  }
  return texte;
}

// Bytes outside a to z come back untouched, so applying this to each byte of a UTF-8 text cannot
// break a sequence. Accented letters keep their case as a result.
char MajusculeAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char MinusculeAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text cut at every occurrence of the first character of aSeparateur, empty pieces kept.
std::vector<std::string_view> Morceaux(std::string_view aTexte, std::string_view aSeparateur) {
  // The pieces are views into aTexte, so the text passed in must outlive them. The separator is
  // only needed during the call.
  std::vector<std::string_view> morceaux;
  // Takes the first whole character, not the first byte, so a multi-byte separator works. With
  // "--" as separator the cut is made at each "-", and "a--b" gives "a", an empty piece and "b".
  const std::string_view separateur = aSeparateur.substr(0, aSeparateur.empty() ? 0 : LongueurSequence(aSeparateur, 0));
  // Searching for an empty text would match without advancing, so an empty separator leaves the
  // text in one piece.
  if (separateur.empty()) {
    morceaux.push_back(aTexte);
    return morceaux;
  }
  std::size_t debut = 0;
  for (std::size_t at = aTexte.find(separateur); at != std::string_view::npos; at = aTexte.find(separateur, debut)) {
    morceaux.push_back(aTexte.substr(debut, at - debut));
    debut = at + separateur.size();
  }
  // Adds what follows the last separator, even when it is empty, so n separators always give n + 1
  // pieces and the result is never empty.
  morceaux.push_back(aTexte.substr(debut));
  return morceaux;
}

// ---------------------------------------------------------------------------------------------
// Dates

[[noreturn]] void DateImpossible(const std::string& aTexte) {
  throw ExceptionDetail(Msg(strrs_DateIncorrecte, aTexte));
}

// Refuses NaN and anything beyond a million either way before the cast, so the conversion to int
// cannot overflow. This is no check of the calendar: month 13 passes here and is left to the date
// functions. Callers round first because the cast truncates.
int EntierDate(double aValeur) {
  if (!(aValeur >= -1e6 && aValeur <= 1e6)) DateImpossible(FloatToStr(aValeur, *FormatMachine()));
  return static_cast<int>(aValeur);
}

bool IsBissextile(long long aAnnee) { return aAnnee % 4 == 0 && (aAnnee % 100 != 0 || aAnnee % 400 == 0); }

// The month must be 1 to 12, as it indexes the table directly. zrDaysInAMonth validates it with
// IsValidDate beforehand, and AjouterMois computes it within that range.
int JoursDuMois(int aAnnee, int aMois) {
  static constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return aMois == 2 && IsBissextile(aAnnee) ? 29 : jours[aMois - 1];
}

// 1 for Monday to 7 for Sunday.
int JourIso(double aValeur) { return (DayOfWeek(aValeur) + 5) % 7 + 1; }

// Subtracts January 1 of the same year from the date, then adds 1 so that January 1 is day 1 and
// February 1 is day 32. Encoding the date again from its parts drops the time of day.
int JourDeLAnnee(double aValeur) {
  const DateTimeParts parts = DecodeDateTime(aValeur);
  return static_cast<int>(EncodeDate(parts.year, parts.month, parts.day) - EncodeDate(parts.year, 1, 1)) + 1;
}

// The Thursday of the date's ISO week: the week belongs to that Thursday's month and year.
double JeudiDeLaSemaine(double aValeur) {
  const DateTimeParts parts = DecodeDateTime(aValeur);
  const double jour = EncodeDate(parts.year, parts.month, parts.day);
  // Subtracting the ISO day reaches the Sunday before the week and adding 4 reaches its Thursday:
  // a Monday moves 3 days forward, a Sunday 3 days back.
  return jour - JourIso(jour) + 4;
}

// Adds whole months, negative ones included, keeping the time of day. It serves zrIncMonth and,
// with twelve months per year, zrIncYear.
double AjouterMois(double aValeur, double aMois, std::string_view aFonction) {
  DateTimeParts parts = DecodeDateTime(aValeur);
  // Bounds the shift to ten thousand years, and refuses NaN, so that the later conversion of the
  // year to int cannot overflow.
  if (!(std::fabs(aMois) <= 12.0 * 10000)) DateImpossible(FloatToStr(aMois, *FormatMachine()));
  // Counts months from year 0 with January as 0. January 2024 plus 1 gives 24288 + 0 + 1 = 24289,
  // which the next lines split into year 2024 and month 2.
  const long long total = static_cast<long long>(parts.year) * 12 + (parts.month - 1) + VersEntier64(aMois, aFonction);
  // Integer division truncates toward zero, so a negative total needs its own form to round down.
  // A total of -1 gives year -1 and month 12, whereas plain division would give year 0 and month
  // 0.
  const long long annee = total >= 0 ? total / 12 : -((-total + 11) / 12);
  parts.year = static_cast<int>(annee);
  parts.month = static_cast<int>(total - annee * 12) + 1;
  if (parts.year < 1 || parts.year > 9999) DateImpossible(std::to_string(parts.year));
  // A day the target month lacks becomes its last day: January 31, 2024 plus one month is February
  // 29. The year must be checked first, as it decides the length of February.
  parts.day = std::min(parts.day, JoursDuMois(parts.year, parts.month));
  return EncodeDateTime(parts);
}

// ---------------------------------------------------------------------------------------------
// Conversions with the run's formula settings

double TexteEnNombre(const std::string& aTexte, const FormatSettings& aSettings) {
  // The text is tried exactly as the settings read it before any rewriting, so a text already
  // valid under them keeps that reading.
  if (auto valeur = TryStrToFloat(aTexte, aSettings)) return *valeur;
  // The point is turned into the decimal separator before thousand separators are removed. With a
  // comma as decimal separator and a space for thousands, "1 234.5" becomes "1 234,5", then
  // "1234,5".
  std::string texte = RemplacerTout(aTexte, ".", aSettings.DecimalSeparator);
  texte = RemplacerTout(texte, aSettings.ThousandSeparator, "");
  // An ordinary space and a no-break space look alike in typed or pasted numbers, so when the
  // settings use one of them for thousands, the other is removed as well.
  if (aSettings.ThousandSeparator == " ") texte = RemplacerTout(texte, "\xC2\xA0", "");
  else if (aSettings.ThousandSeparator == "\xC2\xA0") texte = RemplacerTout(texte, " ", "");
  if (auto valeur = TryStrToFloat(texte, aSettings)) return *valeur;
  throw ExceptionDetail(Msg(strrs_ReelIncorrect, aTexte));
}

// Accepts a date in text or a plain day number, and the characters decide which is tried first.
// Without "/" or "-" the number goes first, so "45000" is read as a day count; with one of them
// the date goes first. The other reading is the fallback, and the function throws only when both
// fail.
double TexteEnDate(const std::string& aTexte, const FormatSettings& aSettings) {
  const bool nombreDabord = aTexte.find_first_of("/-") == std::string::npos;
  std::optional<double> valeur = nombreDabord ? TryStrToFloat(aTexte, aSettings) : TryStrToDate(aTexte, aSettings);
  if (!valeur) valeur = nombreDabord ? TryStrToDate(aTexte, aSettings) : TryStrToFloat(aTexte, aSettings);
  if (!valeur) throw ExceptionDetail(Msg(strrs_DateIncorrecte, aTexte));
  return *valeur;
}

// Unlike TexteEnDate, this tries the written form first whatever the text contains, and a plain
// number only afterwards. TexteEnHeure follows the same order.
double TexteEnDateHeure(const std::string& aTexte, const FormatSettings& aSettings) {
  std::optional<double> valeur = TryStrToDateTime(aTexte, aSettings);
  if (!valeur) valeur = TryStrToFloat(aTexte, aSettings);
  if (!valeur) throw ExceptionDetail(Msg(strrs_DateHeureIncorrecte, aTexte));
  return *valeur;
}

double TexteEnHeure(const std::string& aTexte, const FormatSettings& aSettings) {
  std::optional<double> valeur = TryStrToTime(aTexte, aSettings);
  if (!valeur) valeur = TryStrToFloat(aTexte, aSettings);
  if (!valeur) throw ExceptionDetail(Msg(strrs_HeureIncorrecte, aTexte));
  return *valeur;
}

// A piece of text read as an integer; strrs_EntierIncorrect otherwise.
int Entier(std::string_view aTexte) { return StrToInt(aTexte); }

// Ends the result switches for a function kind that has no value of the requested type. Being
// noreturn, it lets those methods finish without a return after the switch.
[[noreturn]] void CasNonPrevu() { throw ExceptionDetail(Msg(strrs_CasNonPrevu)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Function nodes

TChampType FormuleFonction::ElementListType(std::size_t aIndex) const {
  // Gives the type that argument aIndex is taken as, which may differ from its own. The lookup
  // with at() below throws on an index past the arguments, before the unchecked accesses that
  // follow.
  const FonctionInfo* info = InfoFonction(TypeFormule());
  const TChampType propre = FElements.at(aIndex)->TypeRetour();
  if (!info) return propre;
  // The first argument of zrMax and zrMin can impose the time type on the others; otherwise each
  // argument keeps its own type.
  if (info->regle == Retour::MaxMin) return FElements[0]->TypeRetour() == ftzrTime ? ftzrTime : propre;
  // An open-ended function has only its first expectation filled in, so that one serves for every
  // index. zrReEncodeDate must be left out of this, as its arguments differ: two texts, then three
  // numbers.
  const Attendu attendu =
      info->famille == Famille::X && info->type != zrReEncodeDate ? info->arguments[0] : info->arguments[aIndex];
  return TypeAttendu(attendu, propre);
}

// Stops at the first null argument, so those after it are not examined.
bool FormuleFonction::AnyNull(const TzrNoLigne& aNoLigne) {
  for (auto& element : FElements)
    if (element->IsNull(aNoLigne)) return true;
  return false;
}

// Lets a null argument count as empty text, without asking it for a value. It is used where IsNull
// does not treat that null as making the whole result null.
std::string FormuleFonction::TexteOuVide(std::size_t aIndex, const TzrNoLigne& aNoLigne) {
  return FElements[aIndex]->IsNull(aNoLigne) ? std::string() : FElements[aIndex]->ResultatTexte(aNoLigne);
}

double FormuleFonction::DateTimeDe(std::size_t aIndex, const TzrNoLigne& aNoLigne) {
  return FElements[aIndex]->ResultatDateTime(aNoLigne);
}

// Decides nullness separately from the value, and its cases must stay in step with the Resultat
// methods: a function that tolerates a null argument here has to cope with that argument there.
// Some cases compute the text result, so asking whether a formula is null can cost as much as
// evaluating it, and can throw as well.
bool FormuleFonction::IsNull(const TzrNoLigne& aNoLigne) {
  switch (TypeFormule()) {
    case zrIfNullZero:
    case zrIsNull:
    case zrLength: return false;
    case zrTrim:
    case zrTrimLeft:
    case zrTrimRight:
    case zrLeftStr:
    case zrRightStr:
    case zrCopy:
    case zrDelete:
    // An empty result counts as null, so trimming a text of blanks gives null. The arguments are
    // tested first so that the text is computed only when none of them is null.
    case zrExtract: return AnyNull(aNoLigne) || ResultatTexte(aNoLigne).empty();
    case zrInsert:
      // The position is required, but one of the two texts may be missing; ResultatTexte then
      // reads it as empty.
      return FElements[2]->IsNull(aNoLigne) || (FElements[0]->IsNull(aNoLigne) && FElements[1]->IsNull(aNoLigne));
    // Only the source text is required. A null search text or replacement is read as empty.
    case zrStringReplace: return FElements[0]->IsNull(aNoLigne) || ResultatTexte(aNoLigne).empty();
    case zrRepeatLeft:
    case zrRepeatRight:
      // With a first text present the result is not null, even if nothing can be repeated. Without
      // it, the result depends on the padding, which needs both a pattern and a target length that
      // does not round to 0.
      return FElements[0]->IsNull(aNoLigne) && (FElements[1]->IsNull(aNoLigne) || FElements[2]->IsNull(aNoLigne) ||
                                                ArrondiPair(FElements[2]->ResultatNumerique(aNoLigne)) == 0.0);
    case zrConcat:
      // One argument with a value is enough, as ResultatTexte skips the null ones.
      for (auto& element : FElements)
        if (!element->IsNull(aNoLigne)) return false;
      return true;
    case zrIf:
      // A null condition makes the result null; otherwise only the chosen branch is asked, so a
      // null in the other has no effect.
      if (FElements[0]->IsNull(aNoLigne)) return true;
      return FElements[0]->ResultatBooleen(aNoLigne) ? FElements[1]->IsNull(aNoLigne) : FElements[2]->IsNull(aNoLigne);
    // The cast is unchecked and relies on the argument being a field node, which the table
    // requires with CH for this function. The same cast appears in each result method.
    case zrPreviousRecord: return static_cast<TzrFormuleChamp&>(*FElements[0]).IsPrecedentNull(aNoLigne);
    // One null argument makes the result null. This includes zrOr and zrMax, even when another
    // argument alone would settle the value.
    default: return AnyNull(aNoLigne);
  }
}

bool FormuleFonction::ResultatBooleen(const TzrNoLigne& aNoLigne) {
  switch (TypeFormule()) {
    case zrIsNull: {
      TzrFormule& element = *FElements[0];
      // The argument is really evaluated, because one that fails to compute must also count as
      // null. A text that cannot be converted to a number therefore makes zrIsNull true instead of
      // throwing.
      try {
        if (element.IsNull(aNoLigne)) return true;
        switch (element.TypeRetour()) {
          // Empty text counts as null even when the argument itself does not report null.
          case ftzrTexte: return element.ResultatTexte(aNoLigne).empty();
          // The value is discarded in these cases: the call is made only to see whether it throws.
          case ftzrBooleen: (void)element.ResultatBooleen(aNoLigne); break;
          case ftzrNumerique: (void)element.ResultatNumerique(aNoLigne); break;
          default: (void)element.ResultatDateTime(aNoLigne); break;
        }
        return false;
      } catch (const std::exception&) {
        return true;
      }
    }
    case zrNot: return !FElements[0]->ResultatBooleen(aNoLigne);
    case zrStrToBool: {
      const std::string texte = FElements[0]->ResultatTexte(aNoLigne);
      // Passing the run's own words lets a text registered by one of its fields convert here,
      // without affecting any other run.
      const auto valeur = TryStrToBool(texte, aNoLigne.Reglages().Conversion(), &aNoLigne.TextesBooleens());
      if (!valeur) throw ExceptionDetail(Msg(strrs_ValeurPasBool, texte));
      return *valeur;
    }
    // Evaluation stops at the first false argument, so later ones are not computed and cannot
    // throw. zrOr does the same at the first true one.
    case zrAnd:
      for (auto& element : FElements)
        if (!element->ResultatBooleen(aNoLigne)) return false;
      return true;
    case zrOr:
      for (auto& element : FElements)
        if (element->ResultatBooleen(aNoLigne)) return true;
      return false;
    case zrIf:
      return FElements[0]->ResultatBooleen(aNoLigne) ? FElements[1]->ResultatBooleen(aNoLigne)
                                                     : FElements[2]->ResultatBooleen(aNoLigne);
    case zrPreviousRecord: return static_cast<TzrFormuleChamp&>(*FElements[0]).ResultatPrecedentBooleen(aNoLigne);
    default: CasNonPrevu();
  }
}

// Dates and times share one double: whole days, with the time as a fraction of a day, so 0.5 is
// noon. That is why the numeric conversions below return the number unchanged and the increments
// are plain additions.
double FormuleFonction::ResultatDateTime(const TzrNoLigne& aNoLigne) {
  const FormatSettings& reglages = aNoLigne.Reglages().Conversion();
  const std::string_view nom = Nom();
  switch (TypeFormule()) {
    case zrCurrToDate:
    case zrCurrToDateTime:
    case zrCurrToTime:
    case zrFloatToDate:
    case zrFloatToDateTime:
    case zrFloatToTime: return FElements[0]->ResultatNumerique(aNoLigne);
    case zrDateOf: return std::trunc(DateTimeDe(0, aNoLigne));
    case zrTimeOf: {
      const double valeur = DateTimeDe(0, aNoLigne);
      return valeur - std::trunc(valeur);
    }
    case zrDateSAPToDate: {
      const std::string texte = FElements[0]->ResultatTexte(aNoLigne);
      const std::string_view vue = texte;
      const int annee = Entier(vue.substr(0, 4));
      // substr throws when its start lies past the end, so a text without a fifth character gives
      // an empty month, which is left to Entier to judge.
      const int mois = Entier(vue.size() > 4 ? vue.substr(4, 2) : std::string_view{});
      // The day is read from the end of the text: "20240315" gives 2024, 03 and 15.
      const int jour = Entier(vue.size() >= 2 ? vue.substr(vue.size() - 2) : vue);
      return EncodeDate(annee, mois, jour);
    }
    case zrStrToDate: return TexteEnDate(FElements[0]->ResultatTexte(aNoLigne), reglages);
    case zrStrToDateTime: return TexteEnDateHeure(FElements[0]->ResultatTexte(aNoLigne), reglages);
    case zrStrToTime: return TexteEnHeure(FElements[0]->ResultatTexte(aNoLigne), reglages);
    case zrIncDay: return DateTimeDe(0, aNoLigne) + Arrondi(FElements[1]->ResultatNumerique(aNoLigne));
    case zrIncWeek: return DateTimeDe(0, aNoLigne) + 7.0 * Arrondi(FElements[1]->ResultatNumerique(aNoLigne));
    // An hour is 1/24 of a day, so adding 36 hours adds 1.5 days and moves the date too. Minutes
    // and seconds work alike with 1440 and 86400 parts per day.
    case zrIncHour: return DateTimeDe(0, aNoLigne) + Arrondi(FElements[1]->ResultatNumerique(aNoLigne)) / 24.0;
    case zrIncMinute: return DateTimeDe(0, aNoLigne) + Arrondi(FElements[1]->ResultatNumerique(aNoLigne)) / 1440.0;
    case zrIncSecond: return DateTimeDe(0, aNoLigne) + Arrondi(FElements[1]->ResultatNumerique(aNoLigne)) / 86400.0;
    case zrIncMonth:
      return AjouterMois(DateTimeDe(0, aNoLigne), Arrondi(FElements[1]->ResultatNumerique(aNoLigne)), nom);
    case zrIncYear:
      // Going through months gives years the same end-of-month rule: February 29, 2024 plus one
      // year is February 28, 2025.
      return AjouterMois(DateTimeDe(0, aNoLigne), 12.0 * Arrondi(FElements[1]->ResultatNumerique(aNoLigne)), nom);
    case zrEncodeDate:
      return EncodeDate(EntierDate(Arrondi(FElements[0]->ResultatNumerique(aNoLigne))),
                        EntierDate(Arrondi(FElements[1]->ResultatNumerique(aNoLigne))),
                        EntierDate(Arrondi(FElements[2]->ResultatNumerique(aNoLigne))));
    case zrReEncodeDate: {
      // Both texts are kept in named strings because the pieces are views that must stay valid
      // throughout the loop.
      const std::string texte = FElements[0]->ResultatTexte(aNoLigne);
      const std::string separateur = FElements[1]->ResultatTexte(aNoLigne);
      const auto morceaux = Morceaux(texte, separateur);
      int valeurs[3] = {0, 0, 0};
      for (std::size_t i = 0; i < 3; ++i) {
        // The last three arguments say which piece holds the year, the month and the day, counted
        // from 1. "15/03/2024" cut at "/" with positions 3, 2 and 1 gives 2024, 3 and 15.
        const double index = ArrondiPair(FElements[i + 2]->ResultatNumerique(aNoLigne)) - 1.0;
        // A position outside the pieces throws here, whereas zrExtract answers with empty text.
        if (!(index >= 0 && index < static_cast<double>(morceaux.size())))
          throw ExceptionDetail(Msg(strrs_IndexListeHorsLimite, FloatToStr(index, *FormatMachine())));
        valeurs[i] = Entier(morceaux[static_cast<std::size_t>(index)]);
      }
      return EncodeDate(valeurs[0], valeurs[1], valeurs[2]);
    }
    case zrIf:
      return FElements[0]->ResultatBooleen(aNoLigne) ? FElements[1]->ResultatDateTime(aNoLigne)
                                                     : FElements[2]->ResultatDateTime(aNoLigne);
    case zrMax:
    case zrMin: {
      double resultat = FElements[0]->ResultatDateTime(aNoLigne);
      for (std::size_t i = 1; i < FElements.size(); ++i) {
        const double valeur = FElements[i]->ResultatDateTime(aNoLigne);
        if (TypeFormule() == zrMax ? valeur > resultat : valeur < resultat) resultat = valeur;
      }
      return resultat;
    }
    case zrPreviousRecord: return static_cast<TzrFormuleChamp&>(*FElements[0]).ResultatPrecedentDateTime(aNoLigne);
    default: CasNonPrevu();
  }
}

// Integer results are returned as doubles too. Each case evaluates just the arguments it needs, so
// zrIf never computes the branch it does not choose.
double FormuleFonction::ResultatNumerique(const TzrNoLigne& aNoLigne) {
  const std::string_view nom = Nom();
  const auto numerique = [&](std::size_t aIndex) { return FElements[aIndex]->ResultatNumerique(aNoLigne); };
  switch (TypeFormule()) {
    case zrAbs: return std::fabs(numerique(0));
    case zrCeil: return VersEntier32(std::ceil(numerique(0)), nom);
    case zrFloor: return VersEntier32(std::floor(numerique(0)), nom);
    case zrTrunc: return static_cast<double>(VersEntier64(std::trunc(numerique(0)), nom));
    case zrRound: return Arrondi(numerique(0));
    case zrSign: {
      const double valeur = numerique(0);
      return valeur > 0 ? 1.0 : (valeur < 0 ? -1.0 : 0.0);
    }
    case zrSqr: {
      const double valeur = numerique(0);
      return valeur * valeur;
    }
    case zrSqrt: return std::sqrt(numerique(0));
    case zrExp: return std::exp(numerique(0));
    case zrPower: return std::pow(numerique(0), numerique(1));
    case zrIfNullZero: return FElements[0]->IsNull(aNoLigne) ? 0.0 : numerique(0);
    case zrRoundTo: {
      const long double valeur = numerique(0);
      // p is the rounding step: 2 decimals give 0.01, and a negative count rounds to tens or
      // hundreds. The work is done in long double to lose less precision in the division.
      const long double p = std::pow(10.0L, -static_cast<long double>(ArrondiPair(numerique(1))));
      // Adding a half and truncating rounds halves up: 2.346 to 2 decimals gives 234.6 + 0.5, cut
      // to 235, hence 2.35. The next line mirrors this for negatives, so halves go away from zero
      // on both sides.
      if (valeur >= 0) return static_cast<double>(p * std::trunc(valeur / p + 0.5L));
      return static_cast<double>(-(p * std::trunc(-valeur / p + 0.5L)));
    }
    case zrTruncTo: {
      const double valeur = numerique(0);
      const double puissance = std::pow(10.0, numerique(1));
      const double entier = std::trunc(valeur);
      // Only the fraction is scaled, and the factor 1.0001 lifts a product that binary rounding
      // leaves just under a whole number. For 1.29 and 2 decimals, 0.29 * 100 may fall slightly
      // below 29; with the factor it is about 29.003 and truncates to 29.
      return entier + std::trunc((valeur - entier) * 1.0001 * puissance) / puissance;
    }
    case zrMod: {
      // Both operands become integers first, halves going to the even side, so 7.5 modulo 2 is
      // computed as 8 % 2 = 0. The result takes the sign of the first operand: -7 modulo 3 is -1.
      const long long a = VersEntier64(ArrondiPair(numerique(0)), nom);
      const long long b = VersEntier64(ArrondiPair(numerique(1)), nom);
      if (b == 0) throw ExceptionDetail(Msg(strrs_DivisionZero));
      // The remainder by -1 is always 0, but computing it for the smallest 64-bit integer
      // overflows, so it is answered directly.
      return b == -1 ? 0.0 : static_cast<double>(a % b);
    }
    case zrDaysInAYear: return IsBissextile(VersEntier64(ArrondiPair(numerique(0)), nom)) ? 366 : 365;
    case zrDaysInAMonth: {
      const int annee = EntierDate(Arrondi(numerique(0)));
      const int mois = EntierDate(Arrondi(numerique(1)));
      // Checking the first day of the month validates year and month together, and must precede
      // JoursDuMois, which indexes its table with the month.
      if (!IsValidDate(annee, mois, 1)) DateImpossible(std::to_string(annee) + "/" + std::to_string(mois));
      return JoursDuMois(annee, mois);
    }
    // A null text has length 0, which matches IsNull declaring zrLength never null.
    case zrLength: return static_cast<double>(Utf8Length(TexteOuVide(0, aNoLigne)));
    case zrPos:
    case zrPosEx: {
      const std::string sousTexte = FElements[0]->ResultatTexte(aNoLigne);
      const std::string texte = FElements[1]->ResultatTexte(aNoLigne);
      std::size_t depart = 0;
      if (TypeFormule() == zrPosEx) {
        const double offset = Arrondi(numerique(2));
        // The start is a character position from 1 to the length of the text; anything else, NaN
        // included, means not found.
        if (!(offset >= 1 && offset <= static_cast<double>(Utf8Length(texte)))) return 0;
        depart = Octet(texte, static_cast<std::size_t>(offset) - 1);
      }
      if (sousTexte.empty()) return 0;
      const std::size_t at = texte.find(sousTexte, depart);
      // The search works on bytes, so the offset is converted by counting the characters before
      // the match. In "été" the "t" is at byte offset 2, after one character, and the result is 2.
      return at == std::string::npos ? 0.0 : static_cast<double>(Utf8Length(std::string_view(texte).substr(0, at)) + 1);
    }
    case zrDateTimeToCurr:
    case zrDateTimeToFloat: return DateTimeDe(0, aNoLigne);
    case zrDayOf: return DecodeDateTime(DateTimeDe(0, aNoLigne)).day;
    case zrMonthOf: return DecodeDateTime(DateTimeDe(0, aNoLigne)).month;
    case zrYearOf: return DecodeDateTime(DateTimeDe(0, aNoLigne)).year;
    case zrDayOfTheWeek: return JourIso(DateTimeDe(0, aNoLigne));
    case zrDayOfTheYear: return JourDeLAnnee(DateTimeDe(0, aNoLigne));
    // Counts the weeks up to the Thursday within its own year. January 1, 2021 is a Friday whose
    // Thursday is December 31, 2020, day 366, so the result is 365 / 7 + 1 = 53.
    case zrWeekOf: return (JourDeLAnnee(JeudiDeLaSemaine(DateTimeDe(0, aNoLigne))) - 1) / 7 + 1;
    case zrWeekOfTheMonth: return (DecodeDateTime(JeudiDeLaSemaine(DateTimeDe(0, aNoLigne))).day - 1) / 7 + 1;
    case zrDaysInMonth: {
      const DateTimeParts parts = DecodeDateTime(DateTimeDe(0, aNoLigne));
      return JoursDuMois(parts.year, parts.month);
    }
    case zrDaysInYear: return IsBissextile(DecodeDateTime(DateTimeDe(0, aNoLigne)).year) ? 366 : 365;
    case zrHourOf: return DecodeDateTime(DateTimeDe(0, aNoLigne)).hour;
    case zrMinuteOf: return DecodeDateTime(DateTimeDe(0, aNoLigne)).minute;
    case zrSecondOf: return DecodeDateTime(DateTimeDe(0, aNoLigne)).second;
    case zrMinuteOfTheDay: {
      const DateTimeParts parts = DecodeDateTime(DateTimeDe(0, aNoLigne));
      return parts.hour * 60 + parts.minute;
    }
    case zrSecondOfTheHour: {
      const DateTimeParts parts = DecodeDateTime(DateTimeDe(0, aNoLigne));
      return parts.minute * 60 + parts.second;
    }
    // The spans are absolute, so the order of the two dates does not matter, and they keep their
    // fraction: 36 hours is 1.5 days.
    case zrDaySpan: return std::fabs(DateTimeDe(0, aNoLigne) - DateTimeDe(1, aNoLigne));
    case zrWeekSpan: return std::fabs(DateTimeDe(0, aNoLigne) - DateTimeDe(1, aNoLigne)) / 7.0;
    // Uses an average month, 365.25 / 12 = 30.4375 days, so the result is not a count of calendar
    // months: 31 days give about 1.018.
    case zrMonthSpan: return std::fabs(DateTimeDe(0, aNoLigne) - DateTimeDe(1, aNoLigne)) / 30.4375;
    case zrYearSpan: return std::fabs(DateTimeDe(0, aNoLigne) - DateTimeDe(1, aNoLigne)) / 365.25;
    case zrHourSpan: return std::fabs(DateTimeDe(0, aNoLigne) - DateTimeDe(1, aNoLigne)) * 24.0;
    case zrMinuteSpan: return std::fabs(DateTimeDe(0, aNoLigne) - DateTimeDe(1, aNoLigne)) * 1440.0;
    case zrSecondSpan: return std::fabs(DateTimeDe(0, aNoLigne) - DateTimeDe(1, aNoLigne)) * 86400.0;
    case zrStrToFloat:
    case zrStrToCurr: return TexteEnNombre(FElements[0]->ResultatTexte(aNoLigne), aNoLigne.Reglages().Conversion());
    case zrIf: return FElements[0]->ResultatBooleen(aNoLigne) ? numerique(1) : numerique(2);
    case zrMax:
    case zrMin: {
      // The first argument decides how all of them are read, so a list of dates is compared
      // through its date values even when a number is requested.
      const bool dates = FElements[0]->TypeRetour() != ftzrNumerique;
      const auto valeur = [&](std::size_t aIndex) {
        return dates ? FElements[aIndex]->ResultatDateTime(aNoLigne) : numerique(aIndex);
      };
      double resultat = valeur(0);
      for (std::size_t i = 1; i < FElements.size(); ++i) {
        const double v = valeur(i);
        if (TypeFormule() == zrMax ? v > resultat : v < resultat) resultat = v;
      }
      return resultat;
    }
    case zrPreviousRecord: return static_cast<TzrFormuleChamp&>(*FElements[0]).ResultatPrecedentNumerique(aNoLigne);
    default: CasNonPrevu();
  }
}

std::string FormuleFonction::ResultatTexte(const TzrNoLigne& aNoLigne) {
  const FormatSettings& reglages = aNoLigne.Reglages().Conversion();
  const std::string_view nom = Nom();
  const auto texte = [&](std::size_t aIndex) { return FElements[aIndex]->ResultatTexte(aNoLigne); };
  const auto numerique = [&](std::size_t aIndex) { return FElements[aIndex]->ResultatNumerique(aNoLigne); };
  switch (TypeFormule()) {
    // True is written as -1. TryStrToBool reads any non-zero number as true, so the text converts
    // back to the same value.
    case zrBoolToStr: return FElements[0]->ResultatBooleen(aNoLigne) ? "-1" : "0";
    case zrUpperCase:
    case zrLowerCase: {
      std::string resultat = texte(0);
      for (char& c : resultat) c = TypeFormule() == zrUpperCase ? MajusculeAscii(c) : MinusculeAscii(c);
      return resultat;
    }
    case zrCapitalize: {
      std::string resultat = texte(0);
      // Only the first byte of the text is raised and all the rest is lowered, so "hELLO wORLD"
      // becomes "Hello world".
      for (std::size_t i = 0; i < resultat.size(); ++i)
        resultat[i] = i == 0 ? MajusculeAscii(resultat[i]) : MinusculeAscii(resultat[i]);
      return resultat;
    }
    case zrTrim:
    case zrTrimLeft:
    case zrTrimRight: {
      const std::string valeur = texte(0);
      std::size_t debut = 0, fin = valeur.size();
      // Each end is skipped only when the function trims it. The characters removed are the space
      // and every control character below it, such as tabs and line ends. The unsigned cast keeps
      // the bytes of accented letters, which may be negative as plain char, from being taken for
      // control characters.
      if (TypeFormule() != zrTrimRight)
        while (debut < fin && static_cast<unsigned char>(valeur[debut]) <= ' ') ++debut;
      if (TypeFormule() != zrTrimLeft)
        while (fin > debut && static_cast<unsigned char>(valeur[fin - 1]) <= ' ') --fin;
      return valeur.substr(debut, fin - debut);
    }
    // Only the low 16 bits are kept, so 65601 gives the same character as 65. The range check
    // comes first because casting an oversized double to an integer is undefined.
    case zrChar: return Utf8(static_cast<std::uint32_t>(VersEntier64(ArrondiPair(numerique(0)), nom)) & 0xFFFFu);
    case zrFloatToStr:
    case zrCurrToStr: return FloatToStr(numerique(0), reglages);
    case zrDateTimeToStr: return DateTimeToStr(DateTimeDe(0, aNoLigne), reglages);
    case zrDateToStr: return DateToStr(DateTimeDe(0, aNoLigne), reglages);
    case zrTimeToStr: return TimeToStr(DateTimeDe(0, aNoLigne), reglages);
    case zrDateToDateSAP: {
      const DateTimeParts parts = DecodeDateTime(DateTimeDe(0, aNoLigne));
      // Builds the digits arithmetically: 2024 * 10000 + 3 * 100 + 15 gives "20240315". This also
      // pads the month and day with zeros.
      return std::to_string(parts.year * 10000 + parts.month * 100 + parts.day);
    }
    case zrLeftStr:
    case zrRightStr: {
      const std::string valeur = texte(0);
      const std::size_t longueur = Utf8Length(valeur);
      // Clamping the count to the length keeps longueur - nombre from wrapping below zero for
      // zrRightStr.
      const std::size_t nombre = Borne(Arrondi(numerique(1)), longueur);
      return TypeFormule() == zrLeftStr ? SousTexte(valeur, 0, nombre) : SousTexte(valeur, longueur - nombre, nombre);
    }
    case zrCopy: {
      const std::string valeur = texte(0);
      const std::size_t longueur = Utf8Length(valeur);
      // A position below 1 is moved to 1 without shortening the count, so copying 3 characters of
      // "abcdef" from position 0 gives "abc".
      const double index = std::max(1.0, Arrondi(numerique(1)));
      const std::size_t debut = Borne(index - 1, longueur);
      return SousTexte(valeur, debut, Borne(Arrondi(numerique(2)), longueur - debut));
    }
    case zrDelete: {
      const std::string valeur = texte(0);
      const std::size_t longueur = Utf8Length(valeur);
      const double index = Arrondi(numerique(1));
      const double nombre = Arrondi(numerique(2));
      // A position outside the text or a count that is not positive removes nothing. Unlike
      // zrCopy, a position below 1 is not moved to the start.
      if (!(index >= 1 && index <= static_cast<double>(longueur)) || !(nombre > 0)) return valeur;
      const std::size_t debut = static_cast<std::size_t>(index) - 1;
      const std::size_t retires = Borne(nombre, longueur - debut);
      // The last count is larger than what remains, and SousTexte cuts it at the end. Removing 3
      // characters of "abcdef" from position 2 joins "a" and "ef".
      return SousTexte(valeur, 0, debut) + SousTexte(valeur, debut + retires, longueur);
    }
    case zrInsert: {
      const std::string source = TexteOuVide(0, aNoLigne);
      const std::string cible = TexteOuVide(1, aNoLigne);
      const std::size_t longueur = Utf8Length(cible);
      // The first argument is inserted into the second, before the given character: "X" into "abc"
      // at 2 gives "aXbc". Positions below 1 insert at the start and those past the end append.
      const std::size_t position = Borne(std::max(1.0, Arrondi(numerique(2))) - 1, longueur);
      const std::size_t octet = Octet(cible, position);
      return cible.substr(0, octet) + source + cible.substr(octet);
    }
    case zrStringReplace: return RemplacerTout(texte(0), TexteOuVide(1, aNoLigne), TexteOuVide(2, aNoLigne));
    case zrExtract: {
      const std::string valeur = texte(0);
      // The pieces point into valeur, which must therefore be a named string; the separator may be
      // a temporary.
      const auto morceaux = Morceaux(valeur, texte(1));
      const double index = ArrondiPair(numerique(2) - 1.0);
      // A position with no piece gives empty text, which IsNull in turn reports as null.
      if (!(index >= 0 && index < static_cast<double>(morceaux.size()))) return {};
      return std::string(morceaux[static_cast<std::size_t>(index)]);
    }
    case zrRepeatLeft:
    case zrRepeatRight: {
      std::string resultat = TexteOuVide(0, aNoLigne);
      const std::string motif = TexteOuVide(1, aNoLigne);
      const double cible = FElements[2]->IsNull(aNoLigne) ? 0.0 : ArrondiPair(numerique(2));
      const std::size_t longueur = Utf8Length(resultat);
      // Nothing is added for an empty pattern, which also avoids dividing by a zero length below,
      // nor when the text already reaches the target. A text longer than the target is not cut.
      if (motif.empty() || !(cible > static_cast<double>(longueur))) return resultat;
      // The limit is tested before anything is allocated, so an enormous target length throws
      // instead of exhausting memory.
      if (cible > static_cast<double>(kLongueurRepetitionMax))
        throw ExceptionDetail(Msg(strrs_FormuleTexteTropLong, nom, kLongueurRepetitionMax));
      const std::size_t longueurMotif = Utf8Length(motif);
      const std::size_t manque = static_cast<std::size_t>(cible) - longueur;
      // Rounds up to whole patterns, which are never cut, so the result can exceed the target.
      // Padding "x" to 4 with "ab" lacks 3 characters, takes (3 + 1) / 2 = 2 repetitions and gives
      // "ababx" on the left.
      const std::size_t repetitions = (manque + longueurMotif - 1) / longueurMotif;
      std::string repete;
      repete.reserve(motif.size() * repetitions);
      for (std::size_t i = 0; i < repetitions; ++i) repete += motif;
      return TypeFormule() == zrRepeatLeft ? repete + resultat : resultat + repete;
    }
    case zrConcat: {
      std::string resultat;
      for (auto& element : FElements)
        if (!element->IsNull(aNoLigne)) resultat += element->ResultatTexte(aNoLigne);
      return resultat;
    }
    case zrIf: return FElements[0]->ResultatBooleen(aNoLigne) ? texte(1) : texte(2);
    case zrPreviousRecord: return static_cast<TzrFormuleChamp&>(*FElements[0]).ResultatPrecedentTexte(aNoLigne);
    // A kind without a text case gives empty text here, whereas the other result methods throw.
    default: return {};
  }
}

bool FormuleFonction::IsUtilisePreviousRecord() {
  return TypeFormule() == zrPreviousRecord || FormuleComposee::IsUtilisePreviousRecord();
}

void FormuleFonction::RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsPourTable) {
  // Compares addresses, so only the very field that owns this formula is skipped, not another of
  // the same name. The kind is tested first because the cast holds only for zrPreviousRecord.
  if (TypeFormule() == zrPreviousRecord && &static_cast<TzrFormuleChamp&>(*FElements[0]).zrChamp() == Owner())
    return;  // the field's own previous value needs no column
  FormuleComposee::RemplirChampSourceUtilise(aChampList, aIsPourTable);
}

}  // namespace vantelo
