/*
 * Chooses the SQL punctuation of an engine and applies it to names. A layer and driver pair
 * selects one row of a constant table, which is copied into a TSyntaxeSQL that the caller keeps
 * and passes back to the quoting functions. Those use the delimiters of that syntax when it has
 * some; otherwise a plain name stays bare and any other name takes the engine's own delimiter, or
 * raises an exception where none can be used. Nothing here keeps state between calls.
 */
#include "connectivity/SyntaxeSQL.h"

#include "connectivity/TypeBase.h"
#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {
namespace {

constexpr const char* kSQ = "'";
constexpr const char* kDQ = "\"";
constexpr const char* kBQ = "`";

// One row of the default table. The text, boolean, table and column delimiters are the same on
// both sides in every row.
struct DialecteParDefaut {
  // Written on both sides of a text value. The quoting functions also consult it: where it is a
  // double quote, names cannot be double-quoted.
  const char* texte;
  // With dateD, encloses a date whose parts follow formatDate and are joined by separateurDate: 5
  // March 2024 in the kSage row reads {d '2024-03-05'}.
  const char* dateG;
  const char* dateD;
  const char* separateurDate;
  const char* formatDate;
  const char* booleen;
  const char* table;
  const char* champ;
  // Normally the keywords of an outer join; in the Oracle row it is the (+) mark, which goes
  // beside a column in the condition instead of between the tables.
  const char* jointureG;
  const char* jointureD;
  const char* jointureTotale;
};

// The (+) notation has no full outer join, hence the empty last entry.
constexpr DialecteParDefaut kOracle{kSQ,   "TO_DATE('", "','DD/MM/YYYY HH24:MI:SS')", "/", "DMY", "", "", "", "(+)",
                                    "(+)", ""};
constexpr DialecteParDefaut kSQLServer{kSQ,
                                       "CONVERT(DATETIME,'",
                                       "',102)",
                                       "-",
                                       "YMD",
                                       "",
                                       kDQ,
                                       kDQ,
                                       "LEFT OUTER JOIN",
                                       "RIGHT OUTER JOIN",
                                       "FULL OUTER JOIN"};
// Differs from kSage only in its text delimiter, a double quote.
constexpr DialecteParDefaut kDBase{
    kDQ, "{d '", "'}", "-", "YMD", "", "", "", "LEFT OUTER JOIN", "RIGHT OUTER JOIN", "FULL OUTER JOIN"};
constexpr DialecteParDefaut kSage{
    kSQ, "{d '", "'}", "-", "YMD", "", "", "", "LEFT OUTER JOIN", "RIGHT OUTER JOIN", "FULL OUTER JOIN"};
// The two Access rows differ only in the name delimiter, back-quote here and double quote in
// kAccessDQ.
constexpr DialecteParDefaut kAccessBQ{kSQ, "#", "#", "/", "MDY", "", kBQ, kBQ, "LEFT JOIN", "RIGHT JOIN", "FULL JOIN"};
constexpr DialecteParDefaut kAccessDQ{kSQ, "#", "#", "/", "MDY", "", kDQ, kDQ, "LEFT JOIN", "RIGHT JOIN", "FULL JOIN"};
constexpr DialecteParDefaut kInformix{kDQ, kDQ, kDQ, "/", "MDY", "", "", "", "OUTER", "OUTER", "OUTER"};
constexpr DialecteParDefaut kFirebird{
    kDQ, kDQ, kDQ, "/", "MDY", "", "", "", "LEFT OUTER JOIN", "RIGHT OUTER JOIN", "FULL OUTER JOIN"};
// Holds the same values as kAutre but must remain an object of its own: SyntaxeSQLParDefaut
// recognises AS/400 by the address of this row.
constexpr DialecteParDefaut kAS400{
    kSQ, kSQ, kSQ, "/", "MDY", "", "", "", "LEFT OUTER JOIN", "RIGHT OUTER JOIN", "FULL OUTER JOIN"};
// Texts take double quotes here, so names on MySQL need the back-quote, which DelimiteurNomMoteur
// supplies.
constexpr DialecteParDefaut kMySQL{
    kDQ, kDQ, kDQ, "/", "YMD", "", "", "", "LEFT OUTER JOIN", "RIGHT OUTER JOIN", "FULL OUTER JOIN"};
// Column names are delimited but table names are not.
constexpr DialecteParDefaut kProgress{
    kSQ, kSQ, kSQ, "-", "YMD", "", "", kDQ, "LEFT OUTER JOIN", "RIGHT OUTER JOIN", "FULL OUTER JOIN"};
// The one row with a boolean delimiter: PostgreSQL accepts boolean values written as quoted texts.
constexpr DialecteParDefaut kPostgreSQL{
    kSQ, kSQ, kSQ, "/", "DMY", kSQ, "", "", "LEFT OUTER JOIN", "RIGHT OUTER JOIN", "FULL OUTER JOIN"};
// SQLite compares dates as the ISO texts it stores, and reads a double-quoted name as a column.
constexpr DialecteParDefaut kSQLite{
    kSQ, kSQ, kSQ, "-", "YMD", "", kDQ, kDQ, "LEFT OUTER JOIN", "RIGHT OUTER JOIN", "FULL OUTER JOIN"};
// A Firebird or InterBase database of SQL dialect 3 reads a double-quoted text as a name.
constexpr DialecteParDefaut kFirebird3{
    kSQ, kSQ, kSQ, "/", "MDY", "", "", "", "LEFT OUTER JOIN", "RIGHT OUTER JOIN", "FULL OUTER JOIN"};
// Fallback for a pair that no test recognises.
constexpr DialecteParDefaut kAutre{
    kSQ, kSQ, kSQ, "/", "MDY", "", "", "", "LEFT OUTER JOIN", "RIGHT OUTER JOIN", "FULL OUTER JOIN"};

// The first test that matches decides. The result refers to one of the constants above, so it
// stays valid and its address identifies the row. dialecteBase matters only for Firebird and
// InterBase, where a value other than 3, including 0 for unknown, gives kFirebird.
const DialecteParDefaut& ChoisirDialecte(std::string_view couche, std::string_view pilote, bool isUnidac,
                                         int dialecteBase) {
  using T = TzrConnexionTypes;
  if (T::ClassIsOracle(couche, pilote)) return kOracle;
  if (T::ClassIsSQLServer(couche, pilote)) return kSQLServer;
  if (T::ClassIsDBase(couche, pilote)) return kDBase;
  if (T::ClassIsSage(couche, pilote)) return kSage;
  if (T::ClassIsAccess(couche, pilote))
    return T::ClassIsAccessODBCUnidac(couche, pilote, isUnidac) ? kAccessDQ : kAccessBQ;
  if (T::ClassIsInformix(couche, pilote)) return kInformix;
  if (T::ClassIsFirebirdNatif(couche) || T::ClassIsFirebirdODBC(couche, pilote) || T::ClassIsInterbaseNatif(couche) ||
      T::ClassIsInterbaseODBC(couche, pilote))
    return dialecteBase == 3 ? kFirebird3 : kFirebird;
  if (T::ClassIsAS400(couche, pilote)) return kAS400;
  if (T::ClassIsMySQL(couche, pilote)) return kMySQL;
  if (T::ClassIsProgress(couche, pilote)) return kProgress;
  if (T::ClassIsPostgreSQL(couche, pilote)) return kPostgreSQL;
  if (T::ClassIsSQLite(couche, pilote)) return kSQLite;
  return kAutre;
}

// Repeats each occurrence of motif, the SQL way to write a delimiter inside a delimited name: a"b
// gives a""b. motif must not be empty, since find would then match at the same place without end;
// callers check this first.
std::string Doubler(std::string_view texte, std::string_view motif) {
  std::string result;
  result.reserve(texte.size());
  std::size_t debut = 0;
  while (true) {
    const auto pos = texte.find(motif, debut);
    if (pos == std::string_view::npos) break;
    // Copies up to and including the match, and the next append adds the second copy. The search
    // then resumes past the match, so added characters are not doubled again.
    result.append(texte.substr(debut, pos + motif.size() - debut));
    result.append(motif);
    debut = pos + motif.size();
  }
  result.append(texte.substr(debut));
  return result;
}

// A delimiter matches a character of the name only when it is that one character.
bool DelimEgal(std::string_view delim, char c) { return delim.size() == 1 && delim[0] == c; }

}  // namespace

// result is both read and written: its SeparateurBiblioAS400 is kept for engines other than
// AS/400, where it is set to "/". All other entries are replaced, and the three Parametre texts
// become empty.
void SyntaxeSQLParDefaut(std::string_view aCoucheDBExpress, std::string_view aPilote, bool aIsUnidac,
                         TSyntaxeSQL& result, int aDialecteBase) {
  const DialecteParDefaut& d = ChoisirDialecte(aCoucheDBExpress, aPilote, aIsUnidac, aDialecteBase);
  TSyntaxeSQL s{.DelimTexteG = d.texte,
                .DelimTexteD = d.texte,
                .DelimDateG = d.dateG,
                .DelimDateD = d.dateD,
                .SeparateurDate = d.separateurDate,
                .FormatDate = d.formatDate,
                .DelimNumG = {},
                .DelimNumD = {},
                .DelimBoolG = d.booleen,
                .DelimBoolD = d.booleen,
                .DelimTableG = d.table,
                .DelimTableD = d.table,
                .DelimChampG = d.champ,
                .DelimChampD = d.champ,
                .JointureG = d.jointureG,
                .JointureD = d.jointureD,
                .JointureTotale = d.jointureTotale,
                .ParametreDropTable = {},
                .ParametreCreateTable = {},
                .ParametreFinRequete = {},
                .SeparateurBiblioAS400 = &d == &kAS400 ? std::string("/") : std::move(result.SeparateurBiblioAS400)};
  // Assigned last because building s still reads a member of result.
  result = std::move(s);
}

// A name that already has both delimiters is returned unchanged, which avoids quoting it twice.
// With [ and ] as delimiters, a]b becomes [a]]b]; only the right one is doubled, as it alone could
// end the name early.
std::string DelimiterIdentifiant(std::string_view aNom, std::string_view aDelimG, std::string_view aDelimD) {
  const bool aDejaG = !aNom.empty() && DelimEgal(aDelimG, aNom.front());
  const bool aDejaD = !aNom.empty() && DelimEgal(aDelimD, aNom.back());
  if (aDejaG && aDejaD) return std::string(aNom);

  // A delimiter present on one side only is removed before both are added: "abc with its closing
  // quote missing comes out as "abc".
  std::string_view interieur = aNom;
  if (aDejaG) interieur.remove_prefix(1);
  if (aDejaD) interieur.remove_suffix(1);
  std::string result(aDelimG);
  // An empty right delimiter has nothing to double, and Doubler could not take it.
  result += aDelimD.empty() ? std::string(interieur) : Doubler(interieur, aDelimD);
  result += aDelimD;
  return result;
}

namespace {

// Tells whether a name can be written without delimiters: a letter, underscore or non-ASCII byte
// first, then also digits and $. So ventes_2024 passes, while 2024_ventes, total ht and an empty
// name do not.
bool IsNomNu(std::string_view aNom) {
  if (aNom.empty()) return false;
  const auto lettre = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
  };
  if (!lettre(aNom.front())) return false;
  for (char c : aNom)
    if (!lettre(c) && !(c >= '0' && c <= '9') && c != '$') return false;
  return true;
}

// The name delimiter of the engine behind (layer, driver); empty when it has none.
std::string_view DelimiteurNomMoteur(const TSyntaxeSQL& aSyntaxe, std::string_view couche, std::string_view pilote) {
  using T = TzrConnexionTypes;
  // Tested before the text delimiter, which would otherwise leave MySQL without any. A MariaDB
  // driver over ODBC is recognised by its name.
  if (T::ClassIsMySQL(couche, pilote) ||
      (T::ClassIsODBC(couche) && LowerAscii(pilote).find("mariadb") != std::string::npos))
    return kBQ;
  if (T::ClassIsInformix(couche, pilote) || T::ClassIsDBase(couche, pilote)) return {};
  // Where double quotes delimit texts, a double-quoted name would be read as a text.
  if (aSyntaxe.DelimTexteG == kDQ || aSyntaxe.DelimTexteD == kDQ) return {};
  return kDQ;
}

}  // namespace

// Delimiters set in the syntax win, even if just one side is filled. Without them, on PostgreSQL,
// total stays bare and total ht becomes "total ht"; on Informix the latter throws, since no
// delimiter is available.
std::string AjouterDelimChamp(const TSyntaxeSQL& aSyntaxe, std::string_view aCoucheDBExpress, std::string_view aPilote,
                              std::string_view aNomChamp) {
  if (!aSyntaxe.DelimChampG.empty() || !aSyntaxe.DelimChampD.empty())
    return aSyntaxe.DelimChampG + std::string(aNomChamp) + aSyntaxe.DelimChampD;
  if (IsNomNu(aNomChamp)) return std::string(aNomChamp);
  const std::string_view delimiteur = DelimiteurNomMoteur(aSyntaxe, aCoucheDBExpress, aPilote);
  if (delimiteur.empty()) throw ExceptionDetail(Msg(strrs_NomSansDelimiteurPossible, std::string(aNomChamp)));
  return std::string(delimiteur) + Doubler(aNomChamp, delimiteur) + std::string(delimiteur);
}

std::string AjouterDelimTable(const TSyntaxeSQL& aSyntaxe, bool aIsAS400, std::string_view aCoucheDBExpress,
                              std::string_view aPilote, std::string_view aNomTable) {
  // A variable, quote, bracket or parenthesis shows that the name was composed by hand. Splitting
  // it at its dots could cut inside a quoted part, so it goes whole to the simpler overload.
  const bool isEcritParUtilisateur = aNomTable.find("{var:") != std::string_view::npos ||
                                     aNomTable.find_first_of("\"`[]()'") != std::string_view::npos;
  if (aIsAS400 || !aSyntaxe.DelimTableG.empty() || !aSyntaxe.DelimTableD.empty() || isEcritParUtilisateur)
    return AjouterDelimTable(aSyntaxe, aIsAS400, aNomTable);
  std::string result;
  std::size_t debut = 0;
  while (true) {
    const std::size_t point = aNomTable.find('.', debut);
    // On the last part point is npos, which as a length means the rest of the name. Each part is
    // judged alone: ventes.stock 2024 becomes ventes."stock 2024" on PostgreSQL.
    const std::string_view partie = aNomTable.substr(debut, point == std::string_view::npos ? point : point - debut);
    if (IsNomNu(partie)) {
      result += partie;
    } else {
      const std::string_view delimiteur = DelimiteurNomMoteur(aSyntaxe, aCoucheDBExpress, aPilote);
      if (delimiteur.empty()) throw ExceptionDetail(Msg(strrs_NomSansDelimiteurPossible, std::string(aNomTable)));
      result += std::string(delimiteur) + Doubler(partie, delimiteur) + std::string(delimiteur);
    }
    if (point == std::string_view::npos) break;
    result += '.';
    debut = point + 1;
  }
  return result;
}

std::string AjouterDelimTable(const TSyntaxeSQL& aSyntaxe, bool aIsAS400, std::string_view aNomTable) {
  const auto slash = aNomTable.find('/');
  // Splits at the first slash: with double quotes as delimiters, BIB/CLIENTS gives
  // "BIB"/"CLIENTS". With empty delimiters the name comes back unchanged.
  if (!aIsAS400 || slash == std::string_view::npos)
    return DelimiterIdentifiant(aNomTable, aSyntaxe.DelimTableG, aSyntaxe.DelimTableD);
  // Library and table are each an identifier of their own on AS/400.
  return DelimiterIdentifiant(aNomTable.substr(0, slash), aSyntaxe.DelimTableG, aSyntaxe.DelimTableD) + "/" +
         DelimiterIdentifiant(aNomTable.substr(slash + 1), aSyntaxe.DelimTableG, aSyntaxe.DelimTableD);
}

// Changes ASCII letters only, so the bytes of accented letters in UTF-8 are left intact: été in
// upper case gives éTé.
std::string GetNomElement(TCasseType aCasseType, std::string_view texte) {
  std::string result(texte);
  switch (aCasseType) {
    case castMajuscule:
      for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      break;
    case castMinuscule:
      for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      break;
    case castTelQuel: break;
  }
  return result;
}

// Supplies the one-row table for a SELECT of constants on engines that require a FROM. The
// surrounding spaces let it be appended directly; other engines get an empty text.
std::string GetInsertIntoFrom(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  using T = TzrConnexionTypes;
  if (T::ClassIsFirebirdNatif(aCoucheDBExpress) || T::ClassIsFirebirdODBC(aCoucheDBExpress, aPilote))
    return " FROM RDB$DATABASE ";
  if (T::ClassIsOracle(aCoucheDBExpress, aPilote)) return " FROM DUAL ";
  return {};
}

// Gives the value SyntaxeSQLParDefaut expects as aDialecteBase. 0 means unknown or not applicable:
// another layer, including Firebird over ODBC, or a parameter other than exactly "1" or "3".
int DialecteBaseFirebird(std::string_view aCoucheDBExpress, std::string_view aValeurSQLDialect) {
  using T = TzrConnexionTypes;
  if (!T::ClassIsFirebirdNatif(aCoucheDBExpress) && !T::ClassIsInterbaseNatif(aCoucheDBExpress)) return 0;
  // Without the parameter the driver attaches in dialect 3.
  if (aValeurSQLDialect.empty()) return 3;
  if (aValeurSQLDialect == "1") return 1;
  if (aValeurSQLDialect == "3") return 3;
  return 0;
}

// Carries the syntax of aModele over to another connection, except the drop and create options,
// which stay those of aCible. ParametreFinRequete does follow the model.
TSyntaxeSQL SyntaxeSQLRepercutee(const TSyntaxeSQL& aModele, const TSyntaxeSQL& aCible) {
  TSyntaxeSQL result = aModele;
  result.ParametreDropTable = aCible.ParametreDropTable;
  result.ParametreCreateTable = aCible.ParametreCreateTable;
  return result;
}

}  // namespace vantelo
