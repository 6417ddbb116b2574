#pragma once
// Values turned into SQL literals of a connection's dialect, and connection variables.
//
// A value reaching FormaterValeur may come from outside (a prompt answer, a spreadsheet zone, a
// result row), so nothing of it is ever copied into SQL unchecked: text is quoted and escaped for
// the engine that reads it, numbers and booleans must read as such, dates are parsed and rewritten.
//
// Connection variables: a text may hold placeholders "{var:" + name + "}", replaced by the values
// of the connection's Name=Value variable list before the text reaches the database.

#include <string>
#include <string_view>

#include "connectivity/SyntaxeSQL.h"
#include "core/Constants.h"
#include "core/StringList.h"

namespace vantelo {

// Whether the engine behind (layer, driver) also treats a backslash inside a quoted text as an
// escape (MySQL and MariaDB in their default mode).
bool IsBackslashEscapeEngine(std::string_view aCoucheDBExpress, std::string_view aPilote);

// `aValeur` as a text literal: between DelimTexteG and DelimTexteD with every delimiter inside
// doubled and, with `aIsBackslashEscape`, every backslash doubled. Throws ExceptionDetail when the
// dialect has no text delimiter on either side.
std::string QuoteTextLiteral(const TSyntaxeSQL& aSyntaxe, bool aIsBackslashEscape, std::string_view aValeur);

// The value as an SQL literal for the connection (dialect, layer and driver) that will read it.
// aTypeChamp: the type of the field compared with; a count (aNombreDe, aNombreDeSansDoublon) makes
// it a number. The pattern operators with aIsVerifierPourcentage complete a LIKE pattern with "%".
// aIsFormatFixe: dates come as "yyyy-MM-dd" and times with ":", otherwise in the machine's
// regional form. aIsValeurFiltre: "<all>" is allowed. The result does not depend on
// aIsAppliquerFormatSettings.
// For the pattern operators on an engine whose LIKE escapes with the backslash (PostgreSQL, MySQL
// and MariaDB), a typed backslash is escaped so that it matches itself; "%" and "_" stay wildcards.
// Times are written with ":"; where the engine compares dates as text (SQLite), with two digits.
// Years always have four digits. A PostgreSQL dialect in the order "YDM", which the server has no
// setting for, writes its dates in ISO order ("yyyy-mm-dd").
// Throws ExceptionDetail for "<all>" outside a filter, a value holding a NUL character, a number or
// boolean that does not read as one, a date or time that does not parse, a text without text
// delimiters in the dialect, and a date or date-time when the dialect's FormatDate is none of
// "DMY", "MDY", "YMD", "YDM".
std::string FormaterValeur(const TSyntaxeSQL& aSyntaxe, std::string_view aCoucheDBExpress, std::string_view aPilote,
                           std::string_view aValeur, TChampType aTypeChamp, TFiltreOperateurType aOperateur,
                           TAgregationType aAgregation, bool aIsVerifierPourcentage, bool aIsAppliquerFormatSettings,
                           bool aIsFormatFixe, bool aIsValeurFiltre);

// The text with its placeholders replaced by the variables' values, first placeholder first; the
// substitution stops at the first placeholder naming no variable (later ones stay as they are).
// A variable whose value leads back to itself, directly or through others, is never expanded, so
// the substitution always ends: its placeholder stops the substitution like an unknown name.
std::string PasserDansVariableList(const StringList& aVariableList, std::string_view aNomTable);

// Whether the first placeholder of aNom names a variable of the list; false without "{var:".
bool IsVariableExiste(const StringList& aVariableList, std::string_view aNom);

}  // namespace vantelo
