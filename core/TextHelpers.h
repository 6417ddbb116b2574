#pragma once
// Text routines shared by the model, the SQL generator and the formula parser: SQL reserved words
// and SQL-safe identifiers, the refusal of destructive statements, scanning formula and SQL text
// outside quoted strings and bracketed names, splitting, number and version reading, the stored
// numeric form of date filter values, the machine's regional settings and the translated labels
// of totals.
//
// Texts are UTF-8. Positions given to and returned by the scanning routines count bytes from 1:
// the characters they look for are ASCII, which never occurs inside a multi-byte sequence, so a
// position can be handed straight to std::string::substr (minus one). Limits on a text's length
// count code points.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "core/StringList.h"

namespace vantelo {

class TzrComponent;
class TzrLangue;

// ---------------------------------------------------------------------------------------------
// UTF-8

// The number of code points (a stray byte that does not start a valid sequence counts as one).
std::size_t Utf8Length(std::string_view text);
// The first `count` code points of the text.
std::string Utf8Left(std::string_view text, std::size_t count);

// ---------------------------------------------------------------------------------------------
// SQL identifiers and statements

// Whether `aMot` is one of the SQL-92 key words, compared exactly (callers pass upper case).
bool IsMotReserveSQL(std::string_view aMot);

// The text cut to its first `aLongueurMax` characters (no cut for 0; nothing is left for a
// negative maximum), ASCII letters upper-cased, every character other than A-Z and 0-9 turned
// into "_" (one "_" per character, accented letters included).
std::string NomSQLValide(std::string_view aTexte, int aLongueurMax);

// Whether the statement holds "drop database" or "drop table", ignoring case and blanks, other
// than as a name in double quotes; when it does, tells the user which sequence is refused.
bool IsSQLInterdit(std::string_view aSQL);

// ---------------------------------------------------------------------------------------------
// Formula and SQL text scanning (positions from 1; -1 when not found)

// The position of the aOccurrence-th `aCaractere` found from `aDebut` on outside quoted strings
// and bracketed names, at parenthesis depth `aProfondeur` (counted from aDebut).
int PosCaractereHorsChaine(std::string_view aTexte, char aCaractere, int aOccurrence, int aProfondeur, int aDebut);

// The position of the aOccurrence-th of either character, scanned from the start outside double
// quotes and bracketed names at depth `aProfondeur`; single quotes have no effect here.
int PosCaracteresHorsChaine(std::string_view aTexte, char aCaractere1, char aCaractere2, int aOccurrence,
                            int aProfondeur);

// a-z, A-Z and "_".
bool IsLettre(char c);
// a letter, "_" or a digit.
bool IsCaractereMot(char c);

// The word around aPosition: back over letters and "_", forward over letters, digits and "_";
// the single character there when it is neither; empty for a position outside the text.
std::string MotAPosition(std::string_view aTexte, int aPosition);

// The text without any CR, LF or TAB.
std::string SupprimerRetourLigne(std::string_view aTexte);

// aTexte with every occurrence of aAncien, left to right and without overlap, replaced by aNouveau;
// an empty aAncien leaves the text as it is.
std::string RemplacerTout(std::string_view aTexte, std::string_view aAncien, std::string_view aNouveau);

// Clears aListe and adds the pieces between separators, empty pieces included; the last piece is
// always added.
void DecouperTexte(char aSeparateur, std::string_view aTexte, StringList& aListe);

// The index of the first line equal to aTexte (case-sensitive), -1 when none.
int IndexOfExact(const StringList& aListe, std::string_view aTexte);

// The model's name from its tree name: connection/model or connection/folder/model.
std::string NomModeleDepuisNomArbre(std::string_view aNomArbre);

// ---------------------------------------------------------------------------------------------
// Numbers, versions and regional settings

// Optional blanks, an optional sign and decimal digits, within the range of a 32-bit integer.
std::optional<int> TryStrToInt(std::string_view text);
// As TryStrToInt; throws ExceptionDetail (strrs_EntierIncorrect) naming the text.
int StrToInt(std::string_view text);

// The text read as a number with the machine's settings; failing that, with its first "." and
// then its first "," turned into the machine's decimal separator. Throws ExceptionDetail
// (strrs_ReelIncorrect) when neither reads.
double TexteEnReel(std::string_view aTexte);

// -1, 0 or 1 as aVersion1 is lower than, equal to or higher than aVersion2, comparing the dotted
// parts as integers (major, minor, release and, unless aIsSansBuild, build); a missing part is 0.
// Throws ExceptionDetail when a compared part is not an integer.
int ComparerVersion(std::string_view aVersion1, std::string_view aVersion2, bool aIsSansBuild);

// The machine's regional settings (FormatMachine()).
std::string SymboleMonetaire();
std::string SeparateurDecimal();
std::string SeparateurMilliers();
std::string FormatDateCourt();
std::string FormatDateLong();
std::string FormatHeureCourt();
std::string FormatHeureLong();

// ---------------------------------------------------------------------------------------------
// Stored date values of filters

// Whether a filter value is a marker that is never converted: "<all>", "<Empty>", "{ETLDate}",
// "{date}", "{ETLDateOK}" or the empty text.
bool IsMarqueurValeur(std::string_view aValeur);

// The values read as date-times with the machine's settings and written as serial numbers with
// FormatFixe ("45658,5"), markers copied; sorted, without duplicates. None when a value does not
// read.
std::optional<StringList> ConvertirValeursDateEnNombre(const StringList& aValeurs);

// The reverse: numbers read with FormatFixe, written with the machine's settings as date-times
// (ftzrDateTime) or dates (ftzrDate); for other types only the markers are kept. Sorted, without
// duplicates; none when a value does not read.
std::optional<StringList> ConvertirValeursNombreEnDate(const StringList& aValeurs, TChampType aTypeChamp);

// ---------------------------------------------------------------------------------------------
// Translated totals

// What the total labels need of a project: its translatable label for a keyword.
class ProjetLibelles {
 public:
  virtual ~ProjetLibelles() = default;
  // The label object of the keyword, or none.
  virtual const TzrComponent* GetInternationalisation(TI18NType aMotCle) const = 0;
};

// The label of a total for an aggregation, in aLangue (the base name when that language has no
// translation, or when aLangue is none): sum, average, count, distinct count, maximum, minimum
// and the default total each have their keyword; aAucune or a label the project lacks give an
// empty text. Without a project the label is the one a new project starts with: the aggregation's
// message in the interface language and the "{field}" placeholder.
std::string LibelleTotal(TAgregationType aAgregation, const ProjetLibelles* aProjet, const TzrLangue* aLangue);
// The same label, for a sub-total.
std::string LibelleSousTotal(TAgregationType aAgregation, const ProjetLibelles* aProjet, const TzrLangue* aLangue);

}  // namespace vantelo
