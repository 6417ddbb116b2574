#pragma once
// The SQL dialect of a connection: how literals, table and column names, outer joins and statement
// suffixes are written for its database. SQL builders read this record instead of testing the
// database kind, so a dialect difference lives here and nowhere else.

#include <string>
#include <string_view>

#include "core/Constants.h"

namespace vantelo {

// 21 texts; an empty text means "nothing". Value semantics: assigning copies every text.
struct TSyntaxeSQL {
  std::string DelimTexteG;
  std::string DelimTexteD;
  std::string DelimDateG;
  std::string DelimDateD;
  std::string SeparateurDate;
  std::string FormatDate;  // "DMY", "MDY", "YMD" or "YDM"
  std::string DelimNumG;
  std::string DelimNumD;
  std::string DelimBoolG;
  std::string DelimBoolD;
  std::string DelimTableG;
  std::string DelimTableD;
  std::string DelimChampG;
  std::string DelimChampD;
  std::string JointureG;  // "(+)" selects the Oracle join form, "OUTER" the Informix one
  std::string JointureD;
  std::string JointureTotale;
  std::string ParametreDropTable;
  std::string ParametreCreateTable;
  std::string ParametreFinRequete;
  std::string SeparateurBiblioAS400;

  bool operator==(const TSyntaxeSQL&) const = default;
};

// Fills `result` with the defaults of the database kind that the access layer and driver name
// designate. `SeparateurBiblioAS400` is only written for AS/400 and otherwise keeps its value.
// aDialecteBase is the SQL dialect of a Firebird or InterBase database when it is known (1 or 3,
// 0 when not): dialect 3 reads double-quoted texts as names, so its texts and dates take single
// quotes; dialect 1 (the built-in databases) keeps the double quotes.
void SyntaxeSQLParDefaut(std::string_view aCoucheDBExpress, std::string_view aPilote, bool aIsUnidac,
                         TSyntaxeSQL& result, int aDialecteBase = 0);

// The SQL dialect a native Firebird or InterBase connection attaches with, from its "SQLDialect"
// parameter (3 when the parameter is empty, as the driver does); 0 for other layers or a value
// that is neither 1 nor 3.
int DialecteBaseFirebird(std::string_view aCoucheDBExpress, std::string_view aValeurSQLDialect);

// `aNom` between the delimiters `aDelimG` and `aDelimD`, each added only when the name does not
// already begin (end) with it. A name already delimited at both ends is returned as it is; when
// the delimiters are added, every closing delimiter inside the name is doubled, so that a name
// holding one cannot end the identifier early. Empty delimiters leave the name unchanged.
std::string DelimiterIdentifiant(std::string_view aNom, std::string_view aDelimG, std::string_view aDelimD);

// The table name with the dialect's table delimiters. On AS/400 (`aIsAS400`) a library-qualified
// name "LIB/TABLE" gets the library and the table delimited each on its own.
std::string AjouterDelimTable(const TSyntaxeSQL& aSyntaxe, bool aIsAS400, std::string_view aNomTable);

// A column name as the dialect writes it. With the dialect's column delimiters, between them, as
// always. Without them, bare when it can be (a letter or "_" first, then letters, digits, "_" or
// "$"; bytes of non-ASCII letters count as letters), and otherwise between the name delimiters of
// the engine behind (layer, driver): back-quotes for MySQL and MariaDB, double quotes for the
// others, none where double quotes are the dialect's text delimiters (a Firebird database of
// dialect 1) or the engine has no delimited names (Informix, dBase); every closing delimiter
// inside is doubled. Throws ExceptionDetail (strrs_NomSansDelimiteurPossible) when the name needs
// delimiters and the engine has none.
std::string AjouterDelimChamp(const TSyntaxeSQL& aSyntaxe, std::string_view aCoucheDBExpress, std::string_view aPilote,
                              std::string_view aNomChamp);

// The table name of a connection (layer, driver): AjouterDelimTable above, and where the dialect
// has no table delimiters, each dot-separated part that cannot stand bare between the engine's
// name delimiters, as AjouterDelimChamp does. A name holding a placeholder, a quote, a bracket or
// a parenthesis is the user's own SQL and stays as it is. Throws ExceptionDetail
// (strrs_NomSansDelimiteurPossible) when a part needs delimiters and the engine has none.
std::string AjouterDelimTable(const TSyntaxeSQL& aSyntaxe, bool aIsAS400, std::string_view aCoucheDBExpress,
                              std::string_view aPilote, std::string_view aNomTable);

// The identifier in a connection's case rule: unchanged, or its ASCII letters upper- or
// lower-cased (other characters unchanged).
std::string GetNomElement(TCasseType aCasseType, std::string_view texte);

// The clause a multi-row INSERT ... SELECT of constants needs after each SELECT:
// " FROM RDB$DATABASE " for Firebird (native or ODBC), " FROM DUAL " for Oracle, empty otherwise.
std::string GetInsertIntoFrom(std::string_view aCoucheDBExpress, std::string_view aPilote);

// The record a connection takes when another connection's dialect `aModele` is propagated to it:
// a copy of `aModele` that keeps the target's own DROP TABLE and CREATE TABLE suffixes.
TSyntaxeSQL SyntaxeSQLRepercutee(const TSyntaxeSQL& aModele, const TSyntaxeSQL& aCible);

}  // namespace vantelo
