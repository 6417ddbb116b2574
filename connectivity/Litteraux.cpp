#include "connectivity/Litteraux.h"

#include <map>
#include <optional>
#include <set>

#include "connectivity/TypeBase.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"

namespace vantelo {
namespace {

constexpr std::string_view kTous = "<all>";
constexpr std::string_view kDebutVariable = "{var:";
constexpr std::string_view kFinVariable = "}";
constexpr int kToursMax = 1000;

std::string Doubler(std::string_view texte, std::string_view motif) {
  if (motif.empty()) return std::string(texte);
  return RemplacerTout(texte, motif, std::string(motif) + std::string(motif));
}

bool IsOperateurMotif(TFiltreOperateurType op) {
  switch (op) {
    case opCommencePar:
    case opNeCommencePasPar:
    case opContient:
    case opNeContientPas:
    case opFinitPar:
    case opNeFinitPasPar: return true;
    default: return false;
  }
}

std::string CompleterMotif(std::string valeur, TFiltreOperateurType op) {
  const bool debut = valeur.starts_with('%');
  const bool fin = valeur.ends_with('%');
  switch (op) {
    case opContient:
    case opNeContientPas:
      if (!debut && !fin) valeur = "%" + valeur + "%";
      break;
    case opCommencePar:
    case opNeCommencePasPar:
      if (!fin) valeur += "%";
      break;
    case opFinitPar:
    case opNeFinitPasPar:
      if (!debut) valeur = "%" + valeur;
      break;
    default: break;
  }
  return valeur;
}

std::string_view Trim(std::string_view texte) {
  const auto debut = texte.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  const auto fin = texte.find_last_not_of(" \t");
  return texte.substr(debut, fin - debut + 1);
}

// A number as an SQL numeric token ("." as decimal point), read in the machine's regional form, in
// the fixed stored form, or already in SQL form; none when it is no number.
std::optional<std::string> NombreSQL(std::string_view valeur) {
  const std::string_view texte = Trim(valeur);
  const auto regional = FormatMachine();
  const FormatSettings& fixe = FormatFixe();
  static const FormatSettings sql;  // the default settings read "." as the decimal point
  for (const FormatSettings* settings : {regional.get(), &fixe, static_cast<const FormatSettings*>(&sql)}) {
    if (TryStrToFloat(texte, *settings)) return RemplacerTout(texte, settings->DecimalSeparator, ".");
  }
  return std::nullopt;
}

// A LIKE pattern over a number: digits, signs and decimal separators besides the wildcards.
bool IsMotifNumerique(std::string_view valeur) {
  const std::string decimalRegional = FormatMachine()->DecimalSeparator;
  std::string reste(valeur);
  if (!decimalRegional.empty()) reste = RemplacerTout(reste, decimalRegional, "");
  for (char c : reste) {
    const bool permis = (c >= '0' && c <= '9') || c == '%' || c == '_' || c == '+' || c == '-' || c == '.' || c == ',';
    if (!permis) return false;
  }
  return true;
}

// What the platform's text-to-boolean conversion accepts, narrowed for numbers to whole numbers,
// which are the only numbers that stay one SQL token whatever the regional settings.
bool IsBooleen(std::string_view valeur) {
  if (SameTextAscii(valeur, "True") || SameTextAscii(valeur, "False")) return true;
  std::string_view chiffres = valeur;
  if (!chiffres.empty() && (chiffres.front() == '-' || chiffres.front() == '+')) chiffres.remove_prefix(1);
  if (chiffres.empty()) return false;
  for (char c : chiffres)
    if (c < '0' || c > '9') return false;
  return true;
}

FormatSettings SettingsFixesDate() {
  FormatSettings fixe;
  fixe.ShortDateFormat = "yyyy-mm-dd";
  fixe.DateSeparator = "-";
  fixe.TimeSeparator = ":";
  fixe.ShortTimeFormat = "hh:nn";
  fixe.LongDateFormat.clear();
  fixe.LongTimeFormat.clear();
  fixe.ThousandSeparator.clear();
  fixe.ListSeparator.clear();
  return fixe;
}

std::string Deux(int valeur) {
  std::string texte = std::to_string(valeur);
  if (valeur < 10) texte.insert(texte.begin(), '0');
  return texte;
}

// The year with four digits: "12" or "99" would be read as a year of this century.
std::string Annee(int valeur) {
  std::string texte = std::to_string(valeur);
  if (texte.size() < 4) texte.insert(texte.begin(), 4 - texte.size(), '0');
  return texte;
}

// A PostgreSQL server reads date literals in the order of its session's DateStyle, which the
// connection sets from the dialect; it has no setting for year, day, month. Such a dialect gets
// ISO dates, which every DateStyle reads.
bool IsDateISOImposee(const TSyntaxeSQL& aSyntaxe, std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return aSyntaxe.FormatDate == "YDM" && TzrConnexionTypes::ClassIsPostgreSQL(aCoucheDBExpress, aPilote);
}

// The date part in the dialect's order (ISO with aIsISO); none when the order is unknown.
std::optional<std::string> PartieDate(const DateTimeParts& p, const TSyntaxeSQL& syntaxe, bool aIsISO) {
  const std::string j = Deux(p.day), m = Deux(p.month), a = Annee(p.year);
  if (aIsISO) return a + "-" + m + "-" + j;
  const std::string& s = syntaxe.SeparateurDate;
  if (syntaxe.FormatDate == "DMY") return j + s + m + s + a;
  if (syntaxe.FormatDate == "MDY") return m + s + j + s + a;
  if (syntaxe.FormatDate == "YMD") return a + s + m + s + j;
  if (syntaxe.FormatDate == "YDM") return a + s + j + s + m;
  return std::nullopt;
}

// Hour, minute and second separated by ":", whatever the machine's time separator: the engines
// read no other. An engine that compares dates as text (aIsDeuxChiffres) gets two digits each, as
// it stores them.
std::string PartieHeure(const DateTimeParts& p, bool aIsDeuxChiffres) {
  if (aIsDeuxChiffres) return Deux(p.hour) + ":" + Deux(p.minute) + ":" + Deux(p.second);
  return std::to_string(p.hour) + ":" + std::to_string(p.minute) + ":" + std::to_string(p.second);
}

// A date literal in an unknown order would be read wrongly or not at all: the query is refused.
[[noreturn]] void FormatDateInconnu(const TSyntaxeSQL& aSyntaxe) {
  throw ExceptionDetail(Msg(strrs_FormatDateIncorrect), aSyntaxe.FormatDate);
}

// Engines whose LIKE takes the backslash as its escape character unless told otherwise.
bool IsLikeEchappeBackslash(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  return TzrConnexionTypes::ClassIsPostgreSQL(aCoucheDBExpress, aPilote) ||
         IsBackslashEscapeEngine(aCoucheDBExpress, aPilote);
}

// The name of the first placeholder: between the first "{var:" and the first "}" of the text;
// empty when that "}" does not come after it.
std::optional<std::string> NomPremiereVariable(std::string_view texte) {
  const auto p = texte.find(kDebutVariable);
  if (p == std::string_view::npos) return std::nullopt;
  const auto q = texte.find(kFinVariable);
  const auto debutNom = p + kDebutVariable.size();
  if (q == std::string_view::npos || q < debutNom) return std::string();
  return std::string(texte.substr(debutNom, q - debutNom));
}

// Every name held by a placeholder of the text, in lower case.
std::set<std::string> NomsReferences(std::string_view texte) {
  std::set<std::string> noms;
  std::size_t debut = 0;
  while (true) {
    const auto p = texte.find(kDebutVariable, debut);
    if (p == std::string_view::npos) break;
    const auto debutNom = p + kDebutVariable.size();
    const auto q = texte.find(kFinVariable, debutNom);
    if (q == std::string_view::npos) break;
    noms.insert(LowerAscii(texte.substr(debutNom, q - debutNom)));
    debut = q + 1;
  }
  return noms;
}

// The variables (lower-case names) whose value leads back to themselves.
std::set<std::string> VariablesCycliques(const StringList& variables) {
  std::map<std::string, std::set<std::string>> graphe;
  for (std::size_t i = 0; i < variables.Count(); ++i) {
    const std::string nom = LowerAscii(variables.Names(i));
    if (graphe.contains(nom)) continue;  // the first line of a name is the one looked up
    graphe[nom] = NomsReferences(variables.ValueFromIndex(i));
  }
  std::set<std::string> cycliques;
  for (const auto& [depart, _] : graphe) {
    std::set<std::string> vus;
    std::vector<std::string> aVisiter(graphe[depart].begin(), graphe[depart].end());
    while (!aVisiter.empty()) {
      std::string nom = std::move(aVisiter.back());
      aVisiter.pop_back();
      if (nom == depart) {
        cycliques.insert(depart);
        break;
      }
      if (!vus.insert(nom).second) continue;
      const auto it = graphe.find(nom);
      if (it != graphe.end()) aVisiter.insert(aVisiter.end(), it->second.begin(), it->second.end());
    }
  }
  return cycliques;
}

}  // namespace

bool IsBackslashEscapeEngine(std::string_view aCoucheDBExpress, std::string_view aPilote) {
  if (TzrConnexionTypes::ClassIsMySQL(aCoucheDBExpress, aPilote)) return true;
  return TzrConnexionTypes::ClassIsODBC(aCoucheDBExpress) && LowerAscii(aPilote).find("mariadb") != std::string::npos;
}

std::string QuoteTextLiteral(const TSyntaxeSQL& aSyntaxe, bool aIsBackslashEscape, std::string_view aValeur) {
  // Without delimiters the value would become SQL of its own.
  if (aSyntaxe.DelimTexteG.empty() || aSyntaxe.DelimTexteD.empty())
    throw ExceptionDetail(Msg(strrs_DelimiteurTexteManquant, aValeur));
  std::string texte(aValeur);
  if (aIsBackslashEscape) texte = Doubler(texte, "\\");
  texte = Doubler(texte, aSyntaxe.DelimTexteG);
  if (aSyntaxe.DelimTexteD != aSyntaxe.DelimTexteG) texte = Doubler(texte, aSyntaxe.DelimTexteD);
  return aSyntaxe.DelimTexteG + texte + aSyntaxe.DelimTexteD;
}

std::string FormaterValeur(const TSyntaxeSQL& aSyntaxe, std::string_view aCoucheDBExpress, std::string_view aPilote,
                           std::string_view aValeur, TChampType aTypeChamp, TFiltreOperateurType aOperateur,
                           TAgregationType aAgregation, bool aIsVerifierPourcentage,
                           bool /*aIsAppliquerFormatSettings*/, bool aIsFormatFixe, bool aIsValeurFiltre) {
  if (!aIsValeurFiltre && SameTextAscii(aValeur, kTous)) throw ExceptionDetail(Msg(strrs_AllNonSupportee));
  // Client libraries end the statement's text at a NUL character, or the engine refuses it: either
  // way the query would not be the one asked for.
  if (aValeur.find('\0') != std::string_view::npos) throw ExceptionDetail(Msg(strrs_ValeurCaractereNul));

  const bool isComptage = aAgregation == aNombreDe || aAgregation == aNombreDeSansDoublon;
  const TChampType typeResultat = isComptage ? ftzrNumerique : aTypeChamp;

  std::optional<double> dateHeure;
  if (typeResultat == ftzrDateTime || typeResultat == ftzrTime || typeResultat == ftzrDate) {
    static const FormatSettings kFixe = SettingsFixesDate();
    const auto regional = FormatMachine();
    const FormatSettings& settings = aIsFormatFixe ? kFixe : *regional;
    dateHeure = typeResultat == ftzrDate ? StrToDate(aValeur, settings) : StrToDateTime(aValeur, settings);
  }

  std::string valeur(aValeur);
  // A typed backslash matches itself: where LIKE reads it as its escape, it is escaped in turn.
  // "%" and "_" stay the pattern's wildcards.
  if (IsOperateurMotif(aOperateur) && IsLikeEchappeBackslash(aCoucheDBExpress, aPilote))
    valeur = Doubler(valeur, "\\");
  if (aIsVerifierPourcentage) valeur = CompleterMotif(std::move(valeur), aOperateur);

  const bool isBackslash = IsBackslashEscapeEngine(aCoucheDBExpress, aPilote);
  const bool isDateTexte = TzrConnexionTypes::ClassIsSQLite(aCoucheDBExpress, aPilote);
  const bool isDateISO = IsDateISOImposee(aSyntaxe, aCoucheDBExpress, aPilote);

  if (typeResultat == ftzrNumerique) {
    const bool isMotif = valeur.find_first_of("%_") != std::string::npos;
    if (isMotif && IsOperateurMotif(aOperateur) && IsMotifNumerique(valeur)) {
      const std::string decimal = FormatMachine()->DecimalSeparator;
      std::string nombre = aSyntaxe.DelimNumG + RemplacerTout(valeur, decimal, ".") + aSyntaxe.DelimNumD;
      if (aSyntaxe.DelimNumG.empty() && aSyntaxe.DelimNumD.empty())
        return QuoteTextLiteral(aSyntaxe, isBackslash, nombre);
      return nombre;
    }
    const auto nombre = NombreSQL(valeur);
    if (!nombre) throw ExceptionDetail(Msg(strrs_ValeurPasNum, valeur));
    return aSyntaxe.DelimNumG + *nombre + aSyntaxe.DelimNumD;
  }

  switch (typeResultat) {
    case ftzrTexte: return QuoteTextLiteral(aSyntaxe, isBackslash, valeur);
    case ftzrBooleen:
      if (!IsBooleen(valeur)) throw ExceptionDetail(Msg(strrs_ValeurPasBool, valeur));
      return aSyntaxe.DelimBoolG + valeur + aSyntaxe.DelimBoolD;
    case ftzrDateTime: {
      const DateTimeParts p = DecodeDateTime(*dateHeure);
      const auto date = PartieDate(p, aSyntaxe, isDateISO);
      if (!date) FormatDateInconnu(aSyntaxe);
      std::string result = aSyntaxe.DelimDateG + *date + " " + PartieHeure(p, isDateTexte) + aSyntaxe.DelimDateD;
      if (TzrConnexionTypes::ClassIsAccess(aCoucheDBExpress, aPilote)) result = RemplacerTout(result, ":", ".");
      return result;
    }
    case ftzrDate: {
      // The file connection reads dates as typed; the parse above has already vouched for them.
      if (TzrConnexionTypes::ClassIsConnexionFichier(aCoucheDBExpress))
        return aSyntaxe.DelimDateG + valeur + aSyntaxe.DelimDateD;
      const auto date = PartieDate(DecodeDateTime(*dateHeure), aSyntaxe, isDateISO);
      if (!date) FormatDateInconnu(aSyntaxe);
      return aSyntaxe.DelimDateG + *date + aSyntaxe.DelimDateD;
    }
    case ftzrTime: {
      std::string result =
          aSyntaxe.DelimDateG + PartieHeure(DecodeDateTime(*dateHeure), isDateTexte) + aSyntaxe.DelimDateD;
      if (TzrConnexionTypes::ClassIsAccess(aCoucheDBExpress, aPilote)) result = RemplacerTout(result, ":", ".");
      return result;
    }
    case ftzrNumerique: break;
  }
  throw InternalError("type de champ inconnu");
}

std::string PasserDansVariableList(const StringList& aVariableList, std::string_view aNomTable) {
  std::string result(aNomTable);
  if (result.find(kDebutVariable) == std::string::npos) return result;
  const std::set<std::string> cycliques = VariablesCycliques(aVariableList);
  // Values may also build a placeholder out of their neighbours' text, which no graph of the
  // values foresees; the cap keeps even such lists from looping.
  for (int tour = 0; tour < kToursMax; ++tour) {
    const auto nom = NomPremiereVariable(result);
    if (!nom || nom->empty()) break;
    if (aVariableList.IndexOfName(*nom) < 0 || cycliques.contains(LowerAscii(*nom))) break;
    const std::string placeholder = std::string(kDebutVariable) + *nom + std::string(kFinVariable);
    std::string suivant = RemplacerTout(result, placeholder, aVariableList.Values(*nom));
    // The first placeholder may be cut by a "}" that comes before it: nothing to replace then.
    if (suivant == result) break;
    result = std::move(suivant);
  }
  return result;
}

bool IsVariableExiste(const StringList& aVariableList, std::string_view aNom) {
  const auto nom = NomPremiereVariable(aNom);
  return nom && !nom->empty() && aVariableList.IndexOfName(*nom) >= 0;
}

}  // namespace vantelo
