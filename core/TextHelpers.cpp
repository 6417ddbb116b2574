/*
 * Text helpers shared by the rest of the engine: counting and cutting UTF-8, building and checking
 * SQL names and statements, scanning for characters outside quotes, converting numbers and
 * versions, and labelling totals. SequenceLength is the base of everything that must not split a
 * character, and DecouperTexte feeds both the version comparison and the tree names. Nothing is
 * remembered between calls; functions that depend on local formats ask FormatMachine each time.
 * Positions taken or returned by the scanning functions are 1-based byte positions, with -1 for
 * "not found". Bad input gives an empty optional in some conversions and an ExceptionDetail in
 * others, so callers must know which kind they use.
 */
#include "core/TextHelpers.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>

#include "core/Component.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"

namespace vantelo {
namespace {

// The length of the UTF-8 sequence starting at `pos`, or 1 for a byte that starts none.
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
  // The cast matters: where char is signed, a lead byte such as 0xC3 would be negative and fail
  // the range tests below. `pos` must be inside the text, as it is read without a check.
  const auto lead = static_cast<unsigned char>(text[pos]);
  // The result is at least 1 whatever the bytes are, which is what guarantees that loops advancing
  // by it come to an end.
  std::size_t length = 1;
  // Leads 0xC0, 0xC1 and 0xF5 to 0xFF never occur in valid UTF-8, and 0x80 to 0xBF are
  // continuation bytes, so they all keep length 1. For example 0xC3, the first byte of "é", gives
  // 2 and 0xE2, the first byte of "€", gives 3.
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else if (lead >= 0xE0) length = lead <= 0xEF ? 3 : 1;
  else if (lead >= 0xC2) length = 2;
  // A sequence cut off by the end of the text counts as a lone byte. This test must come before
  // the loop, which would otherwise read past the end.
  if (pos + length > text.size()) return 1;
  // Each following byte must have the form 10xxxxxx. If one does not, only the lead is consumed,
  // so the byte that broke the sequence is examined again as a possible start.
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
  return length;
}

// These tests use plain ranges rather than the C library's, so the answer does not change with the
// locale, and the bytes of multi-byte characters match none of them.
bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// All entries are in upper case and compared exactly. The order is not alphabetical throughout (a
// second run starts after "ZONE"), so a binary search would miss words. The size has to follow the
// number of entries: too large a value would leave empty views at the end, which would match an
// empty word.
constexpr std::array<std::string_view, 259> kMotsReserves = {"ABSOLUTE",
                                                             "ACTION",
                                                             "ADD",
                                                             "ALL",
                                                             "ALLOCATE",
                                                             "ALTER",
                                                             "AND",
                                                             "ANY",
                                                             "ARE",
                                                             "AS",
                                                             "ASC",
                                                             "ASSERTION",
                                                             "AT",
                                                             "AUTHORIZATION",
                                                             "AVG",
                                                             "BEGIN",
                                                             "BETWEEN",
                                                             "BIT",
                                                             "BIT_LENGTH",
                                                             "BOTH",
                                                             "BY",
                                                             "CASCADE",
                                                             "CASCADED",
                                                             "CASE",
                                                             "CAST",
                                                             "CATALOG",
                                                             "CHAR",
                                                             "CHARACTER",
                                                             "CHAR_LENGTH",
                                                             "CHARACTER_LENGTH",
                                                             "CHECK",
                                                             "CLOSE",
                                                             "COALESCE",
                                                             "COLLATE",
                                                             "COLLATION",
                                                             "COLUMN",
                                                             "COMMIT",
                                                             "CONNECT",
                                                             "CONNECTION",
                                                             "CONSTRAINT",
                                                             "CONSTRAINTS",
                                                             "CONTINUE",
                                                             "CONVERT",
                                                             "CORRESPONDING",
                                                             "COUNT",
                                                             "CREATE",
                                                             "CROSS",
                                                             "CURRENT",
                                                             "CURRENT_DATE",
                                                             "CURRENT_TIME",
                                                             "CURRENT_TIMESTAMP",
                                                             "CURRENT_USER",
                                                             "CURSOR",
                                                             "DATE",
                                                             "DAY",
                                                             "DEALLOCATE",
                                                             "DEC",
                                                             "DECIMAL",
                                                             "DECLARE",
                                                             "DEFAULT",
                                                             "DEFERRABLE",
                                                             "DEFERRED",
                                                             "DELETE",
                                                             "DESC",
                                                             "DESCRIBE",
                                                             "DESCRIPTOR",
                                                             "DIAGNOSTICS",
                                                             "DISCONNECT",
                                                             "DISTINCT",
                                                             "DOMAIN",
                                                             "DOUBLE",
                                                             "DROP",
                                                             "ELSE",
                                                             "END",
                                                             "END-EXEC",
                                                             "ESCAPE",
                                                             "EXCEPT",
                                                             "EXCEPTION",
                                                             "EXEC",
                                                             "EXECUTE",
                                                             "EXISTS",
                                                             "EXTERNAL",
                                                             "EXTRACT",
                                                             "FALSE",
                                                             "FETCH",
                                                             "FIRST",
                                                             "FLOAT",
                                                             "FOR",
                                                             "FOREIGN",
                                                             "FOUND",
                                                             "FROM",
                                                             "FULL",
                                                             "FUNCTION",
                                                             "GET",
                                                             "GLOBAL",
                                                             "GO",
                                                             "GOTO",
                                                             "GRANT",
                                                             "GROUP",
                                                             "HAVING",
                                                             "HOUR",
                                                             "IDENTITY",
                                                             "IMMEDIATE",
                                                             "IN",
                                                             "INDICATOR",
                                                             "INITIALLY",
                                                             "INNER",
                                                             "INPUT",
                                                             "INSENSITIVE",
                                                             "INSERT",
                                                             "INT",
                                                             "INTEGER",
                                                             "INTERSECT",
                                                             "INTERVAL",
                                                             "INTO",
                                                             "IS",
                                                             "ISOLATION",
                                                             "JOIN",
                                                             "KEY",
                                                             "LANGUAGE",
                                                             "LAST",
                                                             "LEADING",
                                                             "LEFT",
                                                             "LEVEL",
                                                             "LIKE",
                                                             "LOCAL",
                                                             "LOWER",
                                                             "MATCH",
                                                             "MAX",
                                                             "MIN",
                                                             "MINUTE",
                                                             "MODULE",
                                                             "MONTH",
                                                             "NAMES",
                                                             "NATIONAL",
                                                             "NATURAL",
                                                             "NCHAR",
                                                             "NEXT",
                                                             "NO",
                                                             "NOT",
                                                             "NULL",
                                                             "NULLIF",
                                                             "NUMERIC",
                                                             "OCTET_LENGTH",
                                                             "OF",
                                                             "ON",
                                                             "ONLY",
                                                             "OPEN",
                                                             "OPTION",
                                                             "OR",
                                                             "ORDER",
                                                             "OUTER",
                                                             "OUTPUT",
                                                             "OVERLAPS",
                                                             "PAD",
                                                             "PAGE",
                                                             "PARTIAL",
                                                             "PLAN",
                                                             "POSITION",
                                                             "PRECISION",
                                                             "PREPARE",
                                                             "PRESERVE",
                                                             "PRIMARY",
                                                             "PRIOR",
                                                             "PRIVILEGES",
                                                             "PROCEDURE",
                                                             "PUBLIC",
                                                             "READ",
                                                             "REAL",
                                                             "REFERENCES",
                                                             "RELATIVE",
                                                             "RESTRICT",
                                                             "REVOKE",
                                                             "RIGHT",
                                                             "ROLLBACK",
                                                             "ROWS",
                                                             "SCHEMA",
                                                             "SCROLL",
                                                             "SECOND",
                                                             "SECTION",
                                                             "SEGMENT",
                                                             "SELECT",
                                                             "SESSION",
                                                             "SESSION_USER",
                                                             "SET",
                                                             "SIZE",
                                                             "SMALLINT",
                                                             "SOME",
                                                             "SPACE",
                                                             "SQL",
                                                             "SQLCODE",
                                                             "SQLERROR",
                                                             "SQLSTATE",
                                                             "SUBSTRING",
                                                             "SUM",
                                                             "SYSTEM_USER",
                                                             "TABLE",
                                                             "TEMPORARY",
                                                             "THEN",
                                                             "TIME",
                                                             "TIMESTAMP",
                                                             "TIMEZONE_HOUR",
                                                             "TIMEZONE_MINUTE",
                                                             "TO",
                                                             "TRAILING",
                                                             "TRANSACTION",
                                                             "TRANSLATE",
                                                             "TRANSLATION",
                                                             "TRIM",
                                                             "TRUE",
                                                             "UNION",
                                                             "UNIQUE",
                                                             "UNKNOWN",
                                                             "UPDATE",
                                                             "UPPER",
                                                             "USAGE",
                                                             "USER",
                                                             "USING",
                                                             "VALUE",
                                                             "VALUES",
                                                             "VARCHAR",
                                                             "VARYING",
                                                             "VIEW",
                                                             "WHEN",
                                                             "WHENEVER",
                                                             "WHERE",
                                                             "WITH",
                                                             "WORK",
                                                             "WRITE",
                                                             "YEAR",
                                                             "ZONE",
                                                             "DATETIME_INTERVAL_PRECISION",
                                                             "DYNAMIC_FUNCTION",
                                                             "FORTRAN",
                                                             "LENGTH",
                                                             "MESSAGE_LENGTH",
                                                             "MESSAGE_OCTET_LENGTH",
                                                             "MESSAGE_TEXT",
                                                             "MORE",
                                                             "MUMPS",
                                                             "NAME",
                                                             "NULLABLE",
                                                             "NUMBER",
                                                             "PASCAL",
                                                             "PLI",
                                                             "REPEATABLE",
                                                             "RETURNED_LENGTH",
                                                             "RETURNED_OCTET_LENGTH",
                                                             "RETURNED_SQLSTATE",
                                                             "ROW_COUNT",
                                                             "SCALE",
                                                             "SCHEMA_NAME",
                                                             "SERIALIZABLE",
                                                             "SERVER_NAME",
                                                             "SUBCLASS_ORIGIN",
                                                             "TABLE_NAME",
                                                             "TYPE",
                                                             "UNCOMMITTED",
                                                             "UNNAMED"};

// Written with a space because this form is shown to the user; IsSQLInterdit compacts each one
// before searching for it.
constexpr std::string_view kSequencesInterdites[] = {"drop database", "drop table"};

// Lower case without any blank or line break, so that spacing cannot hide a sequence.
std::string Compacter(std::string_view text) {
  // Only ASCII letters are lowered; other bytes are copied as they are. For example "DROP \n
  // Table" becomes "droptable". Positions in the result no longer correspond to positions in the
  // source text.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (IsWhitespace(c)) continue;
    out += IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

// Shows the sequence as it is listed in the table, not as the user typed it.
void MontrerSequenceInterdite(std::string_view sequence) {
  MontrerMessage(Msg(strrs_SequenceInterdite, sequence), mtInformation, Boutons({mbOK}), 0);
}

}  // namespace

// -----------------------------------------------------------------------------------------------
// UTF-8

std::size_t Utf8Length(std::string_view text) {
  // Counts code points, not bytes: "été" is 5 bytes and gives 3. A byte that belongs to no valid
  // sequence counts as one, and an empty text gives 0.
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += SequenceLength(text, pos)) ++count;
  return count;
}

// The cut falls between sequences, so the result never ends with half a character: the first 2
// characters of "été" are 3 bytes. A count beyond the end returns the whole text.
std::string Utf8Left(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < text.size(); ++n) pos += SequenceLength(text, pos);
  return std::string(text.substr(0, pos));
}

// -----------------------------------------------------------------------------------------------
// SQL identifiers and statements

bool IsMotReserveSQL(std::string_view aMot) {
  // The comparison is case-sensitive, so "select" is not recognised while "SELECT" is. Callers
  // need to pass upper case, which is the form NomSQLValide produces.
  return std::find(kMotsReserves.begin(), kMotsReserves.end(), aMot) != kMotsReserves.end();
}

// Builds an upper-case name made only of A-Z, 0-9 and "_". A negative maximum gives an empty name,
// 0 means no limit, and a positive one is counted in characters. "Prix d'été" gives "PRIX_D__T_".
// A reserved word comes through unchanged; IsMotReserveSQL is the separate test for that.
std::string NomSQLValide(std::string_view aTexte, int aLongueurMax) {
  std::string texte;
  if (aLongueurMax < 0) return texte;
  // Cutting before the replacement is enough to respect the limit in the result too, since each
  // character kept here produces exactly one byte below.
  texte = aLongueurMax == 0 ? std::string(aTexte) : Utf8Left(aTexte, static_cast<std::size_t>(aLongueurMax));
  std::string out;
  out.reserve(texte.size());
  for (std::size_t pos = 0; pos < texte.size();) {
    const char c = texte[pos];
    if (IsAsciiLower(c)) out += static_cast<char>(c - 'a' + 'A');
    else if (IsAsciiUpper(c) || IsAsciiDigit(c)) out += c;
    else out += '_';
    // Skipping the whole sequence gives one "_" per character; advancing by one byte would turn
    // "é" into two and make the name longer than the limit.
    pos += SequenceLength(texte, pos);
  }
  return out;
}

// Returns true when the statement contains one of the listed sequences, and tells the user so
// itself; callers need not show a second message. The search stops at the first hit, so at most
// one message appears per call.
bool IsSQLInterdit(std::string_view aSQL) {
  const std::string sql = Compacter(aSQL);
  for (std::string_view sequence : kSequencesInterdites) {
    const std::string cherche = Compacter(sequence);
    // All occurrences are tried, because a quoted one may come before another that is not quoted.
    // Restarting at `at + 1` moves past the one just examined.
    for (std::size_t at = sql.find(cherche); at != std::string::npos; at = sql.find(cherche, at + 1)) {
      const std::size_t after = at + cherche.size();
      // An occurrence directly enclosed in double quotes is taken as an identifier and let
      // through. For example select "Drop Table" from t is compacted to select"droptable"fromt:
      // the match is at 7, with a quote at 6 and another at 16. The bounds tests come first so
      // that a match at either end of the text reads nothing outside it.
      const bool nomEntreGuillemets = at > 0 && sql[at - 1] == '"' && after < sql.size() && sql[after] == '"';
      if (!nomEntreGuillemets) {
        MontrerSequenceInterdite(sequence);
        return true;
      }
    }
  }
  return false;
}

// -----------------------------------------------------------------------------------------------
// Scanning

int PosCaractereHorsChaine(std::string_view aTexte, char aCaractere, int aOccurrence, int aProfondeur, int aDebut) {
  // Positions count from 1, so 0 or a negative start means the beginning. A start past the end
  // makes the loop run zero times and gives -1.
  if (aDebut < 1) aDebut = 1;
  // The scan knows nothing of what precedes aDebut: quotes, brackets and parentheses opened
  // earlier are ignored. A start inside a string would therefore read its closing quote as an
  // opening one.
  bool guillemets = false, apostrophes = false, crochets = false;
  // Depth is relative to the start and may become negative. In "f(a,b),c" scanned from 3, the
  // comma at 4 is at depth 0 and the one at 7 at depth -1.
  int profondeur = 0;
  int trouves = 0;
  for (std::size_t i = static_cast<std::size_t>(aDebut); i <= aTexte.size(); ++i) {
    const char c = aTexte[i - 1];
    bool trouve = false;
    // Brackets are tested before quotes, so a quote inside [l'an] toggles nothing, while a bracket
    // inside a quoted string is plain text. When "[" itself is sought it counts as a match at any
    // depth and does not open a bracketed part.
    if (!guillemets && !apostrophes && c == '[') {
      if (aCaractere == '[') trouve = true;
      else crochets = true;
    } else if (crochets && c == ']') {
      // A "]" that closes a bracketed part matches without regard to aProfondeur, as "[" does
      // above.
      if (aCaractere == ']') trouve = true;
      else crochets = false;
    } else if (!crochets) {
      // Each kind of quote is inert inside the other. A quote that is itself being sought does not
      // toggle its state, otherwise the opening one would hide the text and never be reported. A
      // doubled apostrophe, as in 'l''an', closes and reopens the string, so the state after it is
      // right.
      if (c == '"' && !apostrophes && aCaractere != '"') guillemets = !guillemets;
      else if (c == '\'' && !guillemets && aCaractere != '\'') apostrophes = !apostrophes;
      if (!guillemets && !apostrophes) {
        // The depth is compared before this character changes it, so "(" belongs to the level
        // outside and ")" to the level inside. In "f(a,b),c", "(" is found at 2 with depth 0 and
        // ")" at 6 with depth 1; a comma is found at 7 with depth 0 and at 4 with depth 1.
        trouve = c == aCaractere && profondeur == aProfondeur;
        if (c == '(') ++profondeur;
        else if (c == ')') --profondeur;
      }
    }
    // Occurrences count from 1; an aOccurrence of 0 or less matches nothing and ends in -1.
    if (trouve && ++trouves == aOccurrence) return static_cast<int>(i);
  }
  return -1;
}

// Same idea as PosCaractereHorsChaine for either of two characters, whose occurrences are counted
// together, always from the start of the text. The rules differ: apostrophes are ordinary
// characters here, "[" is never a match, and "]" must be at the requested depth like any other
// character.
int PosCaracteresHorsChaine(std::string_view aTexte, char aCaractere1, char aCaractere2, int aOccurrence,
                            int aProfondeur) {
  // If either character is a double quote, quotes stop delimiting strings for the whole scan, so
  // that they can be matched.
  const bool chercheGuillemet = aCaractere1 == '"' || aCaractere2 == '"';
  bool guillemets = false, crochets = false;
  int profondeur = 0;
  int trouves = 0;
  for (std::size_t i = 1; i <= aTexte.size(); ++i) {
    const char c = aTexte[i - 1];
    // Inside brackets nothing counts until "]": neither quotes nor parentheses nor the characters
    // sought. In "[a,b];c,d", a search for "," or ";" at depth 0 gives 6 first and 8 second,
    // passing over the comma at 3.
    if (crochets) {
      if (c != ']') continue;
      crochets = false;  // the closing bracket itself is then examined like any character
    } else if (!guillemets && c == '[') {
      crochets = true;
      continue;
    }
    // The closing quote resets the flag and goes on to the tests below, where it matches nothing
    // since it is not one of the sought characters.
    if (c == '"' && !chercheGuillemet) guillemets = !guillemets;
    if (guillemets) continue;
    // The counter is increased only when the character and the depth both fit, thanks to the order
    // of the && operands. As in the single-character version, the test comes before the depth
    // changes.
    if ((c == aCaractere1 || c == aCaractere2) && profondeur == aProfondeur && ++trouves == aOccurrence)
      return static_cast<int>(i);
    if (c == '(') ++profondeur;
    else if (c == ')') --profondeur;
  }
  return -1;
}

// Accented letters are not letters here: their bytes are outside the ASCII ranges, so they end a
// word in MotAPosition.
bool IsLettre(char c) { return IsAsciiLower(c) || IsAsciiUpper(c) || c == '_'; }

bool IsCaractereMot(char c) { return IsLettre(c) || IsAsciiDigit(c); }

// Returns the word around a 1-based byte position, or the single character there when it cannot be
// part of a word. A position outside the text gives an empty string.
std::string MotAPosition(std::string_view aTexte, int aPosition) {
  if (aPosition < 1 || static_cast<std::size_t>(aPosition) > aTexte.size()) return {};
  const auto pos = static_cast<std::size_t>(aPosition);
  if (!IsCaractereMot(aTexte[pos - 1])) {
    // The whole character, when the position falls inside a multi-byte one.
    std::size_t start = pos - 1;
    while (start > 0 && (static_cast<unsigned char>(aTexte[start]) & 0xC0) == 0x80) --start;
    // When the stepping back ends on a byte that starts no valid sequence, SequenceLength gives 1
    // and just that byte is returned.
    return std::string(aTexte.substr(start, SequenceLength(aTexte, start)));
  }
  // `debut` and `fin` are the 1-based first and last positions of the word, hence the offsets in
  // the indexes. In "a+total1" with position 5, `debut` goes back to 3 and `fin` forward to 8, so
  // 6 bytes from offset 2 are returned: "total1".
  std::size_t debut = pos;
  while (debut > 1 && IsLettre(aTexte[debut - 2])) --debut;
  std::size_t fin = pos;
  while (fin < aTexte.size() && IsCaractereMot(aTexte[fin])) ++fin;
  return std::string(aTexte.substr(debut - 1, fin - debut + 1));
}

// Replaces from left to right without overlap, and does not search the inserted text again: "aa"
// replaced by "b" in "aaa" gives "ba", and a new text that contains the old one causes no endless
// loop.
std::string RemplacerTout(std::string_view aTexte, std::string_view aAncien, std::string_view aNouveau) {
  // An empty text is found at every position without moving `debut` forward, so the loop below
  // would never end.
  if (aAncien.empty()) return std::string(aTexte);
  std::string resultat;
  std::size_t debut = 0;
  // `debut` is always the first byte not yet copied; the loop step moves it past the match only
  // after the body has used its previous value.
  for (std::size_t pos; (pos = aTexte.find(aAncien, debut)) != std::string_view::npos; debut = pos + aAncien.size()) {
    resultat.append(aTexte, debut, pos - debut);
    resultat.append(aNouveau);
  }
  resultat.append(aTexte, debut, std::string_view::npos);
  return resultat;
}

// The characters, tabs included, are removed rather than replaced by a space, so words separated
// only by a line break are joined: "a\r\nb" becomes "ab".
std::string SupprimerRetourLigne(std::string_view aTexte) {
  std::string out;
  out.reserve(aTexte.size());
  for (char c : aTexte)
    if (c != '\r' && c != '\n' && c != '\t') out += c;
  return out;
}

// Separators are not merged, so n of them give n + 1 parts: "a//b" gives "a", "" and "b". aTexte
// must not view a string held by aListe, which is emptied before the text is read.
void DecouperTexte(char aSeparateur, std::string_view aTexte, StringList& aListe) {
  aListe.Clear();
  std::size_t start = 0;
  for (std::size_t at = aTexte.find(aSeparateur); at != std::string_view::npos; at = aTexte.find(aSeparateur, start)) {
    aListe.Add(std::string(aTexte.substr(start, at - start)));
    start = at + 1;
  }
  // The last part is added even when empty, so the list holds at least one entry: an empty text
  // gives one empty part, and a final separator adds an empty one.
  aListe.Add(std::string(aTexte.substr(start)));
}

int IndexOfExact(const StringList& aListe, std::string_view aTexte) { return aListe.IndexOf(aTexte); }

// Keeps the last part of a path of two or three parts: "Ventes/Mensuel" gives "Mensuel" and
// "a/b/c" gives "c". With a single part, or with four or more, the name is returned whole, slashes
// included.
std::string NomModeleDepuisNomArbre(std::string_view aNomArbre) {
  StringList parties;
  DecouperTexte('/', aNomArbre, parties);
  if (parties.Count() == 2) return parties[1];
  if (parties.Count() == 3) return parties[2];
  return std::string(aNomArbre);
}

// -----------------------------------------------------------------------------------------------
// Numbers and versions

std::optional<int> TryStrToInt(std::string_view text) {
  // Only spaces and tabs are trimmed, and only at the ends; a line break or a space between sign
  // and digits makes the text invalid.
  std::size_t pos = 0, end = text.size();
  while (pos < end && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  while (end > pos && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  bool negatif = false;
  if (pos < end && (text[pos] == '+' || text[pos] == '-')) negatif = text[pos++] == '-';
  // Reached for an empty or blank text and for a sign alone, none of which is a number.
  if (pos == end) return std::nullopt;
  long long valeur = 0;
  for (; pos < end; ++pos) {
    if (!IsAsciiDigit(text[pos])) return std::nullopt;
    valeur = valeur * 10 + (text[pos] - '0');
    // The limit is one above INT_MAX because the sign is not applied yet: 2147483648 must survive
    // here so that "-2147483648" can be accepted. Stopping at once also keeps the accumulator from
    // overflowing on long rows of digits.
    if (valeur > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negatif) valeur = -valeur;
  // Rejects the one value the loop lets through too generously, 2147483648 without a minus sign.
  if (valeur > INT_MAX || valeur < INT_MIN) return std::nullopt;
  return static_cast<int>(valeur);
}

// For callers that cannot go on without a number: where TryStrToInt returns nothing, this throws
// an ExceptionDetail quoting the text.
int StrToInt(std::string_view text) {
  if (auto v = TryStrToInt(text)) return *v;
  throw ExceptionDetail(Msg(strrs_EntierIncorrect, text));
}

// Reads the text first as it is in the machine's format, then once more with "." or "," turned
// into the machine's decimal separator. This lets a number written with the other separator be
// read: where the separator is ",", "1.5" is retried as "1,5".
double TexteEnReel(std::string_view aTexte) {
  const auto machine = FormatMachine();
  if (auto v = TryStrToFloat(aTexte, *machine)) return *v;
  std::string texte(aTexte);
  // Only the first occurrence of each character is replaced. When the separator is itself one of
  // the two, replacing it by itself changes nothing.
  for (char separateur : {'.', ','}) {
    if (const auto at = texte.find(separateur); at != std::string::npos)
      texte.replace(at, 1, machine->DecimalSeparator);
  }
  if (auto v = TryStrToFloat(texte, *machine)) return *v;
  // The message quotes the text as received, not the altered copy.
  throw ExceptionDetail(Msg(strrs_ReelIncorrect, aTexte));
}

// Returns -1, 0 or 1 by comparing parts as numbers from left to right, so "1.10" is later than
// "1.9". With aIsSansBuild the fourth part is left out; parts after the fourth are never read.
int ComparerVersion(std::string_view aVersion1, std::string_view aVersion2, bool aIsSansBuild) {
  StringList parties1, parties2;
  DecouperTexte('.', aVersion1, parties1);
  DecouperTexte('.', aVersion2, parties2);
  const std::size_t nombre = aIsSansBuild ? 3 : 4;
  for (std::size_t i = 0; i < nombre; ++i) {
    const int v1 = i < parties1.Count() ? StrToInt(parties1[i]) : 0;
    const int v2 = i < parties2.Count() ? StrToInt(parties2[i]) : 0;
    if (v1 != v2) return v1 < v2 ? -1 : 1;
  }
  return 0;
}

// These accessors ask for the machine settings on each call and return the text by value, so a
// caller can keep it without holding the settings object.
std::string SymboleMonetaire() { return FormatMachine()->CurrencyString; }
std::string SeparateurDecimal() { return FormatMachine()->DecimalSeparator; }
std::string SeparateurMilliers() { return FormatMachine()->ThousandSeparator; }
std::string FormatDateCourt() { return FormatMachine()->ShortDateFormat; }
std::string FormatDateLong() { return FormatMachine()->LongDateFormat; }
std::string FormatHeureCourt() { return FormatMachine()->ShortTimeFormat; }
std::string FormatHeureLong() { return FormatMachine()->LongTimeFormat; }

// -----------------------------------------------------------------------------------------------
// Stored date values of filters

bool IsMarqueurValeur(std::string_view aValeur) {
  // These values stand for something other than a date, so both conversions below copy them
  // unchanged instead of parsing them. The comparison is exact, with no trimming or change of
  // case.
  return aValeur.empty() || aValeur == kValueAll || aValeur == kValueEmpty || aValeur == kPlaceholderETLDate ||
         aValeur == kPlaceholderDate || aValeur == kPlaceholderETLDateOK;
}

namespace {
// The order comes from the set, which sorts by bytes and drops duplicates: "10" comes before "9",
// and dates are not in calendar order.
StringList ListeTriee(const std::set<std::string>& valeurs) {
  StringList liste;
  for (const std::string& valeur : valeurs) liste.Add(valeur);
  return liste;
}
}  // namespace

// Turns date texts in the machine's format into number texts. It is all or nothing: one unreadable
// date gives no list at all, while an empty input gives an empty list. The order of the input is
// lost, and values that give the same number become one.
std::optional<StringList> ConvertirValeursDateEnNombre(const StringList& aValeurs) {
  const auto machine = FormatMachine();
  std::set<std::string> resultat;
  for (const std::string& valeur : aValeurs.Lignes()) {
    if (IsMarqueurValeur(valeur)) {
      resultat.insert(valeur);
      continue;
    }
    const auto date = TryStrToDateTime(valeur, *machine);
    if (!date) return std::nullopt;
    // Numbers are written with FormatFixe, not the machine's settings, and
    // ConvertirValeursNombreEnDate reads them with the same format. The two must stay in step.
    resultat.insert(FloatToStr(*date, FormatFixe()));
  }
  return ListeTriee(resultat);
}

// The reverse of ConvertirValeursDateEnNombre, with the same sorting and the same refusal of the
// whole list on one bad value. The field type decides whether the text includes the time; numbers
// that give the same text are merged.
std::optional<StringList> ConvertirValeursNombreEnDate(const StringList& aValeurs, TChampType aTypeChamp) {
  const auto machine = FormatMachine();
  std::set<std::string> resultat;
  for (const std::string& valeur : aValeurs.Lignes()) {
    if (IsMarqueurValeur(valeur)) {
      resultat.insert(valeur);
      continue;
    }
    // For a field that is neither a date nor a date and time, values other than markers are
    // silently left out. The result is then a list of markers, possibly empty, not a failure.
    if (aTypeChamp != ftzrDateTime && aTypeChamp != ftzrDate) continue;
    const auto nombre = TryStrToFloat(valeur, FormatFixe());
    if (!nombre) return std::nullopt;
    // Only ExceptionDetail is turned into an empty result; another kind of exception passes on to
    // the caller.
    try {
      resultat.insert(aTypeChamp == ftzrDateTime ? DateTimeToStr(*nombre, *machine) : DateToStr(*nombre, *machine));
    } catch (const ExceptionDetail&) {
      return std::nullopt;  // a number outside the calendar
    }
  }
  return ListeTriee(resultat);
}

// -----------------------------------------------------------------------------------------------
// Translated totals

std::string LibelleTotal(TAgregationType aAgregation, const ProjetLibelles* aProjet, const TzrLangue* aLangue) {
  // One row links an aggregation to the two sources of its label: the key looked up in a project
  // and the message used when there is none.
  struct Libelle {
    TAgregationType Agregation;
    TI18NType MotCle;
    TMessageKey Message;
  };
  // A new aggregation needs a row here, otherwise its label is empty. Each value appears once, so
  // the order of the rows does not affect the result.
  static constexpr Libelle kLibelles[] = {
      {aSomme, i18nSomme, strrs_Somme},         {aMoyenne, i18nMoyenne, strrs_Moyenne},
      {aNombreDe, i18nNombreDe, strrs_NombreDe}, {aNombreDeSansDoublon, i18nNombreDeSsDoublon, strrs_NombreDeSsDoublon},
      {aMaximum, i18nMaximum, strrs_Maximum},   {aMinimum, i18nMinimum, strrs_Minimum},
      {aDefaut, i18nTotal, strrs_Total}};
  for (const Libelle& l : kLibelles) {
    if (l.Agregation != aAgregation) continue;
    // Without a project the labels are those a new project starts with.
    if (aProjet == nullptr) return Msg(l.Message) + " {field}";
    // A project with no component for this key gives an empty label; it does not fall back to the
    // built-in message. aLangue is used only on this path.
    const TzrComponent* libelle = aProjet->GetInternationalisation(l.MotCle);
    return libelle ? libelle->GetLibelle(aLangue) : std::string();
  }
  return {};
}

std::string LibelleSousTotal(TAgregationType aAgregation, const ProjetLibelles* aProjet, const TzrLangue* aLangue) {
  // Subtotals carry the same labels as totals, so a change to LibelleTotal shows in both.
  return LibelleTotal(aAgregation, aProjet, aLangue);
}

}  // namespace vantelo
