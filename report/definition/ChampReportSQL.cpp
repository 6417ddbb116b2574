// The SQL expression and the formula texts of report fields: field references in brackets,
// spreadsheet cell references, cell-zone and value placeholders, symbol formulas, and the
// dependency walks the report runs before it builds its query.
//
// Zone values come from workbook cells, that is from whoever filled the workbook: a value only
// enters a database formula as a literal the connection wrote (text, date, number), an untyped
// value there must be a number, and values put between double quotes for the formula language or
// the spreadsheet have their inner double quotes doubled.

#include <functional>
#include <algorithm>
#include <set>

#include "connectivity/Connexion.h"
#include "connectivity/Litteraux.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/objects/TexteChamp.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

// These marks replace the brackets of spreadsheet cell references such as RC[-1] while a formula
// is searched for field references. Demasquer puts the brackets back at the end.
constexpr std::string_view kOuvrant = "$#Ouvrant#$";
constexpr std::string_view kFermant = "$#Fermant#$";
// The prefixes are in lower case and stop before the type and the colon, so one search finds
// "{Name:A1}" as well as "{name(Date):A1}". Code that searches for them lowers the text first.
constexpr std::string_view kName = "{name";
constexpr std::string_view kValue = "{value";

// Position of aMotif in aTexte from aDebut, ignoring ASCII case; npos when absent.
std::size_t TrouverSansCasse(std::string_view aTexte, std::string_view aMotif, std::size_t aDebut = 0) {
  // The position found in the lowered copy is used by callers on the original text, which works
  // because lowering ASCII letters keeps every byte in its place.
  if (aMotif.empty() || aTexte.size() < aMotif.size()) return std::string::npos;
  const std::string texte = LowerAscii(aTexte);
  return texte.find(LowerAscii(aMotif), aDebut);
}

// Replaces every occurrence of aDe (ignoring case) by aPar.
std::string RemplacerToutSansCasse(const std::string& aTexte, std::string_view aDe, std::string_view aPar) {
  // The search runs on a lowered copy while the pieces are taken from the original, so the text
  // around a match keeps its case. The inserted text is not searched again, hence aPar may contain
  // aDe. aDe must not be empty, otherwise the position would not advance.
  std::string resultat;
  const std::string minuscule = LowerAscii(aTexte);
  const std::string motif = LowerAscii(aDe);
  std::size_t debut = 0;
  for (std::size_t position = minuscule.find(motif); position != std::string::npos;
       position = minuscule.find(motif, debut)) {
    resultat.append(aTexte, debut, position - debut);
    resultat += aPar;
    debut = position + motif.size();
  }
  resultat.append(aTexte, debut);
  return resultat;
}

// The next "[" at or after aDebut outside quoted text; npos when none.
std::size_t CrochetHorsChaine(std::string_view aTexte, std::size_t aDebut) {
  // The scan starts at 0 even when aDebut is further on, because the quote state at aDebut depends
  // on what comes before it. In "[a]" & [b], with the first part quoted, the bracket of b alone is
  // returned. A doubled quote closes and reopens the text at once, and a quote left open hides all
  // the brackets after it.
  char quote = 0;
  for (std::size_t i = 0; i < aTexte.size(); ++i) {
    const char c = aTexte[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[' && i >= aDebut) {
      return i;
    }
  }
  return std::string::npos;
}

// The letter just before the bracket decides alone: in a spreadsheet formula, R[1] and c[-2] are
// cell references and not fields.
bool IsPrefixeCellule(char c) { return c == 'R' || c == 'C' || c == 'r' || c == 'c'; }

// Masks the first "[" and the first "]" of the text (a spreadsheet cell reference).
void MasquerCrochets(std::string& aTexte, std::string_view aOuvrant, std::string_view aFermant) {
  // Either bracket is masked on its own if the other is missing. Each call made from a search loop
  // removes at least one "[" from the text, which is what lets those loops end after their
  // "continue".
  if (const std::size_t ouvrant = aTexte.find('['); ouvrant != std::string::npos) aTexte.replace(ouvrant, 1, aOuvrant);
  if (const std::size_t fermant = aTexte.find(']'); fermant != std::string::npos) aTexte.replace(fermant, 1, aFermant);
}

std::string Demasquer(std::string aTexte, std::string_view aOuvrant, std::string_view aFermant) {
  return RemplacerTout(RemplacerTout(std::move(aTexte), aOuvrant, "["), aFermant, "]");
}

// The field references of a formula, in order (spreadsheet cell references skipped).
std::vector<std::string> References(std::string aTexte, bool aIsTableur) {
  std::vector<std::string> noms;
  // The body moves the position itself, either past the closing bracket or, after masking, not at
  // all. For "[Price]*[Qty]" the first bracket is at 0 and closes at 6, the search resumes at 7
  // and finds the second at 8, so the result is Price, then Qty. Repeated names are kept, and a
  // bracket without an end stops the search.
  for (std::size_t ouvrant = CrochetHorsChaine(aTexte, 0); ouvrant != std::string::npos;
       ouvrant = CrochetHorsChaine(aTexte, ouvrant)) {
    if (aIsTableur && ouvrant > 0 && IsPrefixeCellule(aTexte[ouvrant - 1])) {
      MasquerCrochets(aTexte, kOuvrant, kFermant);
      continue;
    }
    const std::size_t fermant = aTexte.find(']', ouvrant);
    if (fermant == std::string::npos) break;
    noms.push_back(aTexte.substr(ouvrant + 1, fermant - ouvrant - 1));
    ouvrant = fermant + 1;
  }
  return noms;
}

// Doubles every double quote and puts the text between double quotes.
std::string EntreGuillemets(const std::string& aValeur) { return "\"" + RemplacerTout(aValeur, "\"", "\"\"") + "\""; }

// True for the places outside the database. The formula of such a field cannot be put into a
// query, so the callers refuse it or look elsewhere.
bool IsCalculeParProgramme(TCalculType aCalcul) { return aCalcul == cInterne || aCalcul == cTableur; }

// Without a connection there is no dialect to follow: a number is returned as it is and other
// types go between double quotes. The callers in this file have passed numbers through IsNombre
// before they come here.
std::string Litteral(const TzrConnexion* aConnexion, const std::string& aValeur, TChampType aType) {
  if (!aConnexion) {
    return aType == ftzrNumerique ? aValeur : EntreGuillemets(aValeur);
  }
  return FormaterValeur(aConnexion->SyntaxeSQL(), aConnexion->CoucheDBExpress(), aConnexion->Pilote(), aValeur, aType,
                        opEgal, aAucune, false, true, false, false);
}

// Whether the text reads as a number written with "." or "," (or the system separator) as the
// decimal point.
bool IsNombre(const std::string& aValeur) {
  // Both separators are brought to "." and the text is then read with default settings rather than
  // the machine's, so "1,5" and "1.5" are both accepted. The text itself is not changed for the
  // caller, who still has to adapt the separator to the place of calculation.
  std::string texte = aValeur;
  const std::string systeme = FormatMachine()->DecimalSeparator;
  std::replace(texte.begin(), texte.end(), ',', '.');
  if (systeme != "." && systeme != ",") texte = RemplacerTout(texte, systeme, ".");
  return TryStrToFloat(texte, FormatSettings{}).has_value();
}

[[noreturn]] void ErreurZoneTypee(const std::string& aZone) {
  throw ExceptionDetail(Msg(strrs_DevezUtiliserZoneTypee) + " : " + aZone);
}

[[noreturn]] void ErreurNombre(const std::string& aValeur, const std::string& aZone) {
  throw ExceptionDetail(Msg(strrs_ReelIncorrect, aValeur) + " : " + aZone);
}

// Autre covers a placeholder with no type and one whose type is not recognised.
enum class TypeZone { Texte, Date, DateTime, Time, Num, Autre };

// aType still has its parentheses, as in "(Date)". The French spellings are accepted for {name}
// placeholders but not for {value} ones. The type given as a parameter serves only when none is
// written, so a written type wins; a boolean parameter has no counterpart and gives Autre.
TypeZone LireType(std::string_view aType, bool aIsName, bool aIsParametre, TChampType aParametre) {
  const std::string type = LowerAscii(aType);
  if (type == "(text)" || (aIsName && type == "(texte)")) return TypeZone::Texte;
  if (type == "(date)") return TypeZone::Date;
  if (type == "(datetime)") return TypeZone::DateTime;
  if (type == "(time)") return TypeZone::Time;
  if (type == "(num)" || (aIsName && type == "(numerique)")) return TypeZone::Num;
  if (type.empty() && aIsParametre) {
    switch (aParametre) {
      case ftzrTexte: return TypeZone::Texte;
      case ftzrDate: return TypeZone::Date;
      case ftzrDateTime: return TypeZone::DateTime;
      case ftzrTime: return TypeZone::Time;
      case ftzrNumerique: return TypeZone::Num;
      default: break;
    }
  }
  return TypeZone::Autre;
}

// The value of one placeholder written for the calculation place.
std::string ValeurPourCalcul(const TzrConnexion* aConnexion, std::string aValeur, TypeZone aType, TCalculType aCalcul,
                             bool aIsPourTest, bool aIsName, const std::string& aZone) {
  // Each type goes through the same steps: choose a sample value for a test, or translate the
  // "empty" and "all" markers, then write the result for its place. In the internal language the
  // text a"b becomes "a""b", and an empty date becomes StrToDate("0"). In the database the
  // connection's literal is used instead.
  switch (aType) {
    case TypeZone::Texte:
      if (aIsPourTest) {
        aValeur = "Test";
      } else {
        // For the pPage product the "empty" marker is kept as the value instead of becoming an
        // empty text.
        if (aValeur == kValueEmpty && GetProduitType() != pPage) aValeur.clear();
        // Returned at once, since the two quotes are already the finished text; going further
        // would quote them again.
        if (aValeur == kValueAll && aCalcul == cInterne) return "\"\"";
      }
      if (aCalcul == cBDD) return Litteral(aConnexion, aValeur, ftzrTexte);
      return EntreGuillemets(aValeur);
    case TypeZone::Date:
    case TypeZone::DateTime:
    case TypeZone::Time: {
      const TChampType type = aType == TypeZone::Date       ? ftzrDate
                              : aType == TypeZone::DateTime ? ftzrDateTime
                                                            : ftzrTime;
      // Suffix of the function called in the internal language: StrToDate, StrToDateTime or
      // StrToTime, and CurrToDate(null) and its like for "all".
      const char* fonction = aType == TypeZone::Date ? "Date" : aType == TypeZone::DateTime ? "DateTime" : "Time";
      if (aIsPourTest) {
        // A test has no cell to read, so the current moment is written in the machine's format, as
        // a user would type it.
        const double maintenant = Now();
        const auto format = FormatMachine();
        aValeur = aType == TypeZone::Date       ? DateToStr(maintenant, *format)
                  : aType == TypeZone::DateTime ? DateTimeToStr(maintenant, *format)
                                                : TimeToStr(maintenant, *format);
      } else if (aValeur == kValueEmpty) {
        aValeur = "0";
      }
      if (aCalcul == cInterne) {
        if (aValeur == kValueAll) return std::string("CurrTo") + fonction + "(null)";
        return std::string("StrTo") + fonction + "(" + EntreGuillemets(aValeur) + ")";
      }
      if (aCalcul == cBDD) return Litteral(aConnexion, aValeur, type);
      return EntreGuillemets(aValeur);
    }
    case TypeZone::Num:
      if (aIsPourTest) {
        aValeur = "1";
      } else {
        if (aValeur == kValueEmpty) aValeur = "0";
        // Has to come before the number check below. For the other places the "all" marker goes on
        // to that check like an ordinary value.
        if (aValeur == kValueAll && aCalcul == cInterne) return "null";
      }
      // A number stays a number wherever it goes: anything else could change the formula.
      if (!IsNombre(aValeur)) ErreurNombre(aValeur, aZone);
      // Done after the check, because IsNombre accepts "," and "." alike while the place of
      // calculation may expect one of them.
      aValeur = TzrReport::ClassChangerSeparateurDecimal(aValeur, aCalcul, true);
      if (aCalcul == cBDD) return Litteral(aConnexion, aValeur, ftzrNumerique);
      return aValeur;
    case TypeZone::Autre:
      // A test needs to know which sample to insert, so an untyped zone is refused here with a
      // message asking for a typed one.
      if (aIsName && aIsPourTest) ErreurZoneTypee(aZone);
      if (aIsName && aCalcul == cBDD) {
        // An untyped zone enters SQL as written: accept only a number, written by the connection.
        if (!IsNombre(aValeur)) ErreurZoneTypee(aZone);
        return Litteral(aConnexion, TzrReport::ClassChangerSeparateurDecimal(aValeur, aCalcul, true), ftzrNumerique);
      }
      return TzrReport::ClassChangerSeparateurDecimal(aValeur, aCalcul, true);
  }
  return aValeur;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Placeholders

bool TzrChampReport::ClassIsFormulePossedeName(std::string_view aTexte) {
  // The prefix alone is enough: the answer is also true for a placeholder without its closing
  // brace, or one inside quoted text.
  return TrouverSansCasse(aTexte, kName) != std::string::npos;
}

bool TzrChampReport::ClassIsFormulePossedeVariable(std::string_view aTexte) {
  return TrouverSansCasse(aTexte, kValue) != std::string::npos;
}

bool TzrChampReport::IsCalculeAvecZone() const {
  // The formula is read only if the field is calculated, so a "{name" in the text of another field
  // does not count.
  return IsCalcule(false) && ClassIsFormulePossedeName(GetTexteFormule());
}

bool TzrChampReport::IsCalculeAvecVariable() const {
  return IsCalcule(false) && ClassIsFormulePossedeVariable(GetTexteFormule());
}

int TzrChampReport::CountZoneDansFormule() const {
  // Counts prefixes, not complete placeholders. One without its colon or closing brace is counted
  // here, but GetZoneDsFormule throws when asked for it.
  const std::string texte = LowerAscii(GetTexteFormule());
  int nombre = 0;
  for (std::size_t position = texte.find(kName); position != std::string::npos;
       position = texte.find(kName, position + kName.size())) {
    ++nombre;
  }
  return nombre;
}

namespace {
// The ":" and "}" of placeholder aIndex; throws past the last complete one.
std::pair<std::size_t, std::size_t> Placeholder(const std::string& aTexte, int aIndex) {
  // Each round starts at the closing brace of the previous placeholder. For
  // "{Name:A1}+{Name(Num):B2}" and index 1, the first round ends at 8, the second finds its prefix
  // at 10, its colon at 20 and its brace at 23, and {20, 23} is returned.
  std::size_t fin = 0;
  std::size_t deuxPoints = std::string::npos;
  for (int k = 0; k <= aIndex; ++k) {
    const std::size_t debut = TrouverSansCasse(aTexte, kName, fin);
    deuxPoints = debut == std::string::npos ? std::string::npos : aTexte.find(':', debut);
    const std::size_t accolade = deuxPoints == std::string::npos ? std::string::npos : aTexte.find('}', deuxPoints);
    if (accolade == std::string::npos) {
      throw ExceptionDetail("ZoneDsFormule[" + std::to_string(aIndex) + "] : Index Hors Limite");
    }
    fin = accolade;
  }
  return {deuxPoints, fin};
}

std::string Rogner(std::string aTexte) {
  // A text made of blanks alone gives an empty result; past this test there is at least one other
  // character, so the search from the end finds it.
  const std::size_t debut = aTexte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  return aTexte.substr(debut, aTexte.find_last_not_of(" \t\r\n") - debut + 1);
}
}  // namespace

std::string TzrChampReport::GetZoneDsFormule(int aIndex) const {
  // Checked here because Placeholder's loop would not run for a negative index and would return a
  // colon position of npos instead of throwing.
  if (aIndex < 0) throw ExceptionDetail("ZoneDsFormule[" + std::to_string(aIndex) + "] : Index Hors Limite");
  const std::string texte = GetTexteFormule();
  const auto [deuxPoints, accolade] = Placeholder(texte, aIndex);
  return Rogner(texte.substr(deuxPoints + 1, accolade - deuxPoints - 1));
}

void TzrChampReport::SetZoneDsFormule(int aIndex, const std::string& aValeur) {
  if (aIndex < 0) throw ExceptionDetail("ZoneDsFormule[" + std::to_string(aIndex) + "] : Index Hors Limite");
  const std::string texte = GetTexteFormule();
  const auto [deuxPoints, accolade] = Placeholder(texte, aIndex);
  // The part up to the colon and the part from the brace are kept, so the placeholder keeps its
  // type and only the zone changes. aValeur is written as given, without trimming.
  StockerTexteFormule(texte.substr(0, deuxPoints + 1) + aValeur + texte.substr(accolade));
}

std::string TzrChampReport::ClassRemplacerZoneParValeur(const TzrConnexion* aConnexion, const std::string& aFormule,
                                                        const StringList* aValeurZoneList, TCalculType aCalcul,
                                                        bool aIsPourTest, bool aIsUtiliserTypeEnParametre,
                                                        TChampType aType) {
  // Works in two passes: first the {name} placeholders, whose values come from the list, then the
  // {value} ones, which carry their value between the colon and the brace. In both, the finished
  // part moves to "fait" and "texte" keeps what is left to search.
  std::string texte = aFormule;
  // The replaced part is never scanned again: a value holding "{name" stays a value.
  std::string fait;
  // With neither a list nor a test there is nothing to put in, so the {name} placeholders stay in
  // the text and only the second pass runs.
  if (aValeurZoneList || aIsPourTest) {
    for (std::size_t i = 0;; ++i) {
      const std::size_t debut = TrouverSansCasse(texte, kName);
      if (debut == std::string::npos) break;
      const std::size_t deuxPoints = texte.find(':', debut);
      const std::size_t accolade = deuxPoints == std::string::npos ? std::string::npos : texte.find('}', deuxPoints);
      // A placeholder left open ends the substitution.
      if (accolade == std::string::npos) break;
      // What stands between the prefix and the colon, parentheses included: "(Num)" for
      // "{Name(Num):B2}" and empty for "{Name:B2}".
      const std::string type = texte.substr(debut + kName.size(), deuxPoints - debut - kName.size());
      const std::string zone = Rogner(texte.substr(deuxPoints + 1, accolade - deuxPoints - 1));
      std::string valeur;
      if (!aIsPourTest) {
        // Values are matched by position and not by zone name: the third placeholder takes the
        // third value, even if it repeats an earlier zone. The list must therefore follow the
        // order of the formula. Too few values throw; extra ones are ignored.
        if (i >= aValeurZoneList->Count()) {
          throw ExceptionDetail(Msg(strrs_ZoneChampCalculeExistePas, zone, aFormule));
        }
        valeur = (*aValeurZoneList)[i];
      }
      const TypeZone typeZone = LireType(type, true, aIsUtiliserTypeEnParametre, aType);
      const std::string remplacement = ValeurPourCalcul(aConnexion, valeur, typeZone, aCalcul, aIsPourTest, true, zone);
      fait += texte.substr(0, debut) + remplacement;
      texte = texte.substr(accolade + 1);
    }
    // Joins the finished part and the rest before the second pass, which uses the same two
    // variables from the start. A {name} written inside a {value} has already been replaced by
    // then.
    texte = fait + texte;
    fait.clear();
  }
  for (;;) {
    const std::size_t debut = TrouverSansCasse(texte, kValue);
    if (debut == std::string::npos) break;
    const std::size_t deuxPoints = texte.find(':', debut);
    const std::size_t accolade = deuxPoints == std::string::npos ? std::string::npos : texte.find('}', deuxPoints);
    if (accolade == std::string::npos) break;
    const std::string type = texte.substr(debut + kValue.size(), deuxPoints - debut - kValue.size());
    const std::string valeur = texte.substr(deuxPoints + 1, accolade - deuxPoints - 1);
    const TypeZone typeZone = LireType(type, false, false, ftzrTexte);
    // An untyped {value} is copied as written. A typed one is formatted like a zone, but the
    // French type names, the type parameter and the test samples do not apply to it.
    const std::string remplacement =
        typeZone == TypeZone::Autre ? valeur
                                    : ValeurPourCalcul(aConnexion, valeur, typeZone, aCalcul, false, false, valeur);
    fait += texte.substr(0, debut) + remplacement;
    texte = texte.substr(accolade + 1);
  }
  return fait + texte;
}

std::string TzrChampReport::GetTexteFormuleInterprete() const {
  const std::string formule = GetTexteFormule();
  // Most of the work is skipped for a formula without placeholders, which is returned unchanged.
  if (!ClassIsFormulePossedeName(formule) && !ClassIsFormulePossedeVariable(formule)) return formule;
  const TzrReport* report = Report();
  const TzrConnexion* connexion = report ? report->GetConnexion() : nullptr;
  // In a symbol formula an untyped zone is a threshold compared with the base field, so it takes
  // the symbol's return type. Elsewhere an untyped zone stays untyped.
  if (IsSymbole) {
    return ClassRemplacerZoneParValeur(connexion, formule, &ValeurZoneList(), CalculType(), false, true,
                                       GetTypeChampRetour());
  }
  return ClassRemplacerZoneParValeur(connexion, formule, &ValeurZoneList(), CalculType(), false, false, ftzrTexte);
}

// ---------------------------------------------------------------------------------------------
// SQL

bool TzrChampReport::IsFormulePossible() const { return IsChecked && !IsSymbole && TzrChampBI::IsFormulePossible(); }

bool TzrChampReport::IsFormuleSQLCalculed() const {
  // A calculated field answers at once; otherwise the question goes down to the source. Without a
  // source the answer is false.
  if (IsCalcule(false)) return true;
  const auto* source = dynamic_cast<const TzrChampBI*>(zrChampSource());
  if (!source) return zrChampSource() ? zrChampSource()->IsFormuleSQLCalculed() : false;
  const TzrReport* report = Report();
  const TzrModele* modele = report ? report->zrModele() : nullptr;
  // In a multi-report or a loading model the BI field is asked directly. In the other cases the
  // code looks through it to the model field behind it.
  if ((report && report->IsMultiReport()) || (modele && modele->IsChargement())) return source->IsFormuleSQLCalculed();
  if (source->zrChampSource() && !dynamic_cast<const TzrChampBI*>(source->zrChampSource())) {
    return source->zrChampSource()->IsFormuleSQLCalculed();
  }
  // Outside loading, a BI field calculated by program has no SQL expression to offer, so the field
  // is refused rather than answered for.
  if (IsCalculeParProgramme(source->CalculType())) {
    throw ExceptionDetail(Msg(strrs_ChampTransformeInterditModSsChargement, source->GetNom()));
  }
  return source->IsFormuleSQLCalculed();
}

TCalculType TzrChampReport::CalculSymboleType() const {
  if (!IsSymbole) throw ExceptionDetail("Interne : il ne faut pas appeler cette méthode sur un champ non symbole");
  // A place set to the spreadsheet or the internal engine is kept. What follows decides between
  // the database and the internal engine for the other fields.
  if (CalculType() == cTableur || CalculType() == cInterne) return CalculType();
  const TzrReport* report = Report();
  if (report && report->IsMultiReport()) return cInterne;
  if (const auto* base = dynamic_cast<const TzrChampReport*>(zrChampSymbole)) {
    // If the base field shows a percentage, a cumulative total or a variation, the symbol is
    // calculated internally. aValeur is here the constant for the plain value mode, not a
    // parameter.
    if (base->Pourcentage.Mode != aValeur || base->Cumul.Mode != aValeur || base->DifferenceVariation.Mode != aValeur) {
      return cInterne;
    }
  }
  return cBDD;
}

namespace {

// Checks that a field computed at aPlace may use a report field computed at the target's place.
void VerifierPlaces(const TzrChampReport& aChamp, const TzrChampReport& aCible) {
  // Three pairs are refused: an internal formula using a spreadsheet field, and a database formula
  // using an internal or a spreadsheet field. The others pass, so a spreadsheet formula may use
  // fields of all three places.
  const TCalculType place = aChamp.CalculType();
  const TCalculType cible = aCible.CalculType();
  if (place == cInterne && cible == cTableur) {
    throw ExceptionDetail(Msg(strrs_ChampCalculeVanteloInterditUtiliseChampCalculeTableur, aChamp.GetNom(), NomMarque(),
                              aCible.GetNom()));
  }
  if (place == cBDD && cible == cInterne) {
    throw ExceptionDetail(
        Msg(strrs_ChampCalculeBDInterditUtiliseChampCalculeVantelo, aChamp.GetNom(), aCible.GetNom(), NomMarque()));
  }
  if (place == cBDD && cible == cTableur) {
    throw ExceptionDetail(
        Msg(strrs_ChampCalculeBDInterditUtiliseChampCalculeTableur, aChamp.GetNom(), aCible.GetNom()));
  }
}

}  // namespace

std::string TzrChampReport::FormuleSQL(bool aIsAvecAgregation, bool aIsFiltreDeleteInsertSuppression,
                                       int aFormuleRC_DecalageIndicEnAmont,
                                       const TCompterCachedEntre& aCompterCachedEntre, int aIndex) {
  // A calculated field builds its expression from its formula: placeholders first, then bracketed
  // references one by one, each through the target's own FormuleSQL. A field with a source takes
  // the source's expression. The coefficient and the aggregation are added last, for both kinds.
  TzrReport* report = Report();
  TzrModele* modele = report ? report->zrModele() : nullptr;
  const TzrConnexion* connexion = report ? report->GetConnexion() : nullptr;
  const bool isCalcule = IsCalcule(false);
  std::string resultat;
  if (isCalcule) {
    // An internal formula is not sent to the database; a constant text takes the place of its
    // expression, and the formula is not even read here.
    if (CalculType() == cInterne) {
      const TSyntaxeSQL syntaxe = connexion ? connexion->SyntaxeSQL() : TSyntaxeSQL{};
      resultat = syntaxe.DelimTexteG + "INTERNAL" + syntaxe.DelimTexteD;
    } else {
      std::string formule = GetTexteFormule();
      const auto* sourceBI = dynamic_cast<const TzrChampBI*>(zrChampSource());
      // In a multi-query model the source's formula is used in place of the field's own. The
      // qualified call runs the TzrChampBI version whatever the real type of the source.
      if (sourceBI && modele && modele->IsMultiRequete()) formule = sourceBI->TzrChampBI::GetTexteFormule();
      // Placeholders are replaced before the search for brackets, so that references are looked
      // for in the final text. For a symbol the place comes from CalculSymboleType, which may
      // differ from CalculType.
      if (ClassIsFormulePossedeName(formule) || ClassIsFormulePossedeVariable(formule)) {
        formule = IsSymbole ? ClassRemplacerZoneParValeur(connexion, formule, &ValeurZoneList(), CalculSymboleType(),
                                                          false, true, GetTypeChampRetour())
                            : ClassRemplacerZoneParValeur(connexion, formule, &ValeurZoneList(), CalculType(), false,
                                                          false, ftzrTexte);
      }
      const bool isTableur = CalculType() == cTableur;
      // Tells where the aggregation goes. For a sum over [A]/[B], afChamp sums A and B separately
      // and then divides, while afFormule sums the quotient. The second case is handled at the end
      // of the method, so the two are not applied together.
      const bool isAgregerReference = AgregationFormule() == afChamp;
      for (std::size_t ouvrant = CrochetHorsChaine(formule, 0); ouvrant != std::string::npos;
           ouvrant = CrochetHorsChaine(formule, ouvrant)) {
        if (isTableur && ouvrant > 0 && IsPrefixeCellule(formule[ouvrant - 1])) {
          // The position is left alone; the next search sees the masked text and moves on to the
          // following bracket.
          MasquerCrochets(formule, kOuvrant, kFermant);
          continue;
        }
        const std::size_t fermant = formule.find(']', ouvrant);
        if (fermant == std::string::npos) break;
        const std::string nom = formule.substr(ouvrant + 1, fermant - ouvrant - 1);
        // Written as a lambda called on the spot so that each case can return its text directly.
        // It finds the target field first, then writes the expression for it.
        const std::string expression = [&]() -> std::string {
          // 1-4. The target.
          TzrChamp* cible = nullptr;
          TzrChampBI* biTrouve = nullptr;
          // Only a database formula may use model and BI fields. Spreadsheet and internal formulas
          // skip this step and look among the report's own fields.
          if (!IsCalculeParProgramme(CalculType()) && report) {
            // The sequence ").(" marks a reference that names both table and field, which is
            // looked up in the model and not in the BI list.
            if (nom.find(").(") != std::string::npos) {
              cible = modele ? modele->GetChampByNomTableNomChamp(nom) : nullptr;
            } else if ((biTrouve = report->zrChampBIList().GetByNom(nom, true, true))) {
              // While the model is loading, the BI field itself is the target. Otherwise the model
              // field behind it is used, if there is one, and a BI field calculated by program is
              // refused.
              if (modele && modele->IsChargement()) {
                cible = biTrouve;
              } else if (biTrouve->zrChampSource() && !dynamic_cast<TzrChampBI*>(biTrouve->zrChampSource())) {
                cible = biTrouve->zrChampSource();
              } else if (IsCalculeParProgramme(biTrouve->CalculType())) {
                throw ExceptionDetail(Msg(strrs_ChampTransformeInterditModSsChargement, biTrouve->GetNom()));
              } else {
                cible = biTrouve;
              }
            }
          }
          auto* liste = dynamic_cast<TzrChampReportList*>(List());
          // The report's own fields come second, so a BI field hides a report field of the same
          // name in a database formula.
          if (!cible && liste) cible = liste->GetByNom(nom);
          if (!cible && report && report->EtatType() == etJauge) cible = report->zrChampIndicateurList().GetByNom(nom);
          if (!cible) {
            if (IsCalculeParProgramme(CalculType())) throw ExceptionDetail(Msg(strrs_ChpIntrouvableDansReport, nom));
            throw ExceptionDetail(Msg(strrs_ChpIntrouvableDansModele, nom, modele ? modele->GetNom() : std::string()));
          }
          auto* cibleReport = dynamic_cast<TzrChampReport*>(cible);
          if (cibleReport) VerifierPlaces(*this, *cibleReport);
          // 6. The expression.
          if (!cibleReport && isAgregerReference) {
            // A BI field's own aggregation takes priority over this field's, unless it has none or
            // the model is loading. The target is asked for its expression without aggregation, so
            // that one aggregate is not put inside another.
            const TAgregationType agregation =
                biTrouve && biTrouve->Agregation() != aAucune && !(modele && modele->IsChargement())
                    ? biTrouve->Agregation()
                    : Agregation();
            return ClassAjouterAgregation(
                cible->FormuleSQL(false, aIsFiltreDeleteInsertSuppression, aFormuleRC_DecalageIndicEnAmont,
                                  aCompterCachedEntre, aIndex),
                agregation, false);
          }
          if (!isTableur) {
            std::string sql = cible->FormuleSQL(isAgregerReference, aIsFiltreDeleteInsertSuppression,
                                                aFormuleRC_DecalageIndicEnAmont, aCompterCachedEntre, aIndex);
            // Parentheses keep the target's formula whole: if B is "x+y", then [A]*[B] must give
            // A*(x+y) and not A*x+y.
            if (cibleReport && cibleReport->IsCalcule(false)) sql = "(" + sql + ")";
            return sql;
          }
          return cibleReport
                     ? ReferenceRelative(*cibleReport, aFormuleRC_DecalageIndicEnAmont, aCompterCachedEntre, aIndex)
                     : std::string();
        }();
        const std::string reference = "[" + nom + "]";
        const std::size_t position = TrouverSansCasse(formule, reference, ouvrant);
        if (position == std::string::npos) break;
        formule.replace(position, reference.size(), expression);
        // Resumes after the inserted text, so brackets that belong to the target's SQL are not
        // taken for field references.
        ouvrant = position + expression.size();
      }
      if (isTableur) {
        // Done once no field reference is left to search. The finished formula is also stored on
        // the field with SetValeurTexte, so calling this method for a spreadsheet field changes
        // the field as well as returning a text.
        formule = Demasquer(formule, kOuvrant, kFermant);
        SetValeurTexte("=" + formule);
        if (connexion) {
          // The formula travels as an SQL text constant: a literal of the connection's dialect.
          resultat = QuoteTextLiteral(connexion->SyntaxeSQL(),
                                      IsBackslashEscapeEngine(connexion->CoucheDBExpress(), connexion->Pilote()),
                                      "=" + formule);
        } else {
          resultat = "=" + formule;
        }
      } else {
        resultat = formule;
      }
    }
  } else if (modele && modele->IsChargement() && zrChampSource()) {
    resultat = zrChampSource()->FormuleSQL(false, aIsFiltreDeleteInsertSuppression, aFormuleRC_DecalageIndicEnAmont,
                                           aCompterCachedEntre, aIndex);
  } else if (auto* source = dynamic_cast<TzrChampBI*>(zrChampSource())) {
    // The model field behind the BI field is asked directly. Without one, the BI field's own
    // formula serves, provided the database calculates it.
    if (source->zrChampSource() && !dynamic_cast<TzrChampBI*>(source->zrChampSource())) {
      resultat = source->zrChampSource()->FormuleSQL(false, aIsFiltreDeleteInsertSuppression,
                                                     aFormuleRC_DecalageIndicEnAmont, aCompterCachedEntre, aIndex);
    } else if (source->CalculType() != cBDD) {
      throw ExceptionDetail(Msg(strrs_ChampTransformeInterditModSsChargement, GetNom()));
    } else {
      resultat = source->FormuleSQL(false, aIsFiltreDeleteInsertSuppression, aFormuleRC_DecalageIndicEnAmont,
                                    aCompterCachedEntre, aIndex);
    }
  } else if (zrChampSource()) {
    resultat = zrChampSource()->FormuleSQL(false, aIsFiltreDeleteInsertSuppression, aFormuleRC_DecalageIndicEnAmont,
                                           aCompterCachedEntre, aIndex);
  }
  // Applied before the aggregation, which therefore covers the product: the aggregate is taken of
  // coefficient*(expression).
  if (GetIsAfficherCoeff()) resultat = GetCoefficient() + "*(" + resultat + ")";
  // Internal fields are not aggregated here. A calculated field is aggregated as a whole only with
  // afFormule; with afChamp its references already carry their aggregates.
  if (aIsAvecAgregation && CalculType() != cInterne && (!isCalcule || AgregationFormule() == afFormule)) {
    resultat = ClassAjouterAgregation(resultat, Agregation(), false);
  }
  return resultat;
}

std::string TzrChampReport::ReferenceRelative(const TzrChampReport& aCible, int aDecalage,
                                              const TCompterCachedEntre& aCompterCachedEntre, int aIndex) const {
  TzrReport* report = Report();
  auto* liste = dynamic_cast<TzrChampReportList*>(List());
  // Without a report or a report field list there is no position to measure, and the reference is
  // empty.
  if (!report || !liste) return {};
  TzrChampReportList& indicateurs = report->zrChampIndicateurList();
  const bool isIndicateurJauge = report->EtatType() == etJauge && indicateurs.IndexOf(&aCible) >= 0;
  int distance = 0;
  if (!isIndicateurJauge) {
    distance = liste->Ecart(this, &aCible, true);
  } else if (Fonction != fSeuilCouleur) {
    distance = liste->Ecart(this, &aCible, false);
  } else {
    // Counts as if the checked indicators stood just before the fields of this list. With 3
    // checked indicators, the target at index 1 and this field at index 2, the distance is 1 - 3 -
    // 2 = -4.
    distance = indicateurs.IndexCheckedOf(&aCible) - indicateurs.CountChecked() - liste->IndexCheckedVisibleOf(this);
  }
  // Scaled before the hidden positions are counted, because the callback needs the real end
  // position, aIndex + distance.
  distance *= aDecalage;
  if (report->GetIsPositionIndicateurAmontActif() && aCompterCachedEntre) {
    const int caches = aCompterCachedEntre(aIndex, aIndex + distance);
    // Hidden positions between the two cells are taken out, which brings the distance nearer to
    // zero: with one hidden, -3 becomes -2 and 3 becomes 2.
    distance = distance < 1 ? distance + caches : distance - caches;
  }
  enum { Aucun, Colonne, Ligne } sens = Aucun;
  switch (report->EtatType()) {
    case etTableau:
      // The offset runs across columns for a row field and down rows for a column field. For the
      // other fields of a table it follows the alignment of the indicators.
      if (Fonction == fLigne) {
        sens = Colonne;
      } else if (Fonction == fColonne) {
        sens = Ligne;
      } else {
        sens = report->AlignementIndicateurTableau == alColonne ? Colonne : Ligne;
      }
      break;
    case etListing: sens = Colonne; break;
    case etCellule: sens = report->AlignementIndicateurCellule == alColonne ? Colonne : Ligne; break;
    case etJauge: sens = Ligne; break;
    default: break;
  }
  // The remaining report types have no direction set, so no reference can be written.
  if (sens == Aucun) return {};
  const std::string d = std::to_string(distance);
  // Excel receives a relative reference such as RC[-2] or R[-2]C. Its brackets leave here masked,
  // because MasquerCrochets takes the first "[" of the whole formula and would otherwise hit this
  // one; FormuleSQL unmasks them. Other spreadsheets receive an OFFSET from the current cell, with
  // ";" between arguments.
  if (GetTypeTableur() == tExcel) {
    return sens == Colonne ? "RC" + std::string(kOuvrant) + d + std::string(kFermant)
                           : "R" + std::string(kOuvrant) + d + std::string(kFermant) + "C";
  }
  return sens == Colonne ? "OFFSET(INDIRECT(ADDRESS(ROW();COLUMN();4));0;" + d + ")"
                         : "OFFSET(INDIRECT(ADDRESS(ROW();COLUMN();4));" + d + ";0)";
}

// ---------------------------------------------------------------------------------------------
// Symbols

void TzrChampReport::GenererTexteFormuleSymbole() {
  // Writes a formula with three outcomes: first threshold met, second met, or neither. The result
  // is stored as text; its bracketed reference and its zones are resolved later, when the formula
  // is read by FormuleSQL or GetTexteFormuleInterprete.
  if (!IsSymbole || !zrChampSymbole) return;
  const TzrReport* report = Report();
  const TzrConnexion* connexion = report ? report->GetConnexion() : nullptr;
  const TCalculType place = CalculSymboleType();
  const TTableurType tableur = GetTypeTableur();
  TSyntaxeSQL delimiteurs;
  // In a spreadsheet texts, dates and booleans all go between double quotes. In a query the
  // delimiters are those of the connection.
  if (place == cTableur) {
    delimiteurs.DelimTexteG = delimiteurs.DelimTexteD = "\"";
    delimiteurs.DelimDateG = delimiteurs.DelimDateD = "\"";
    delimiteurs.DelimBoolG = delimiteurs.DelimBoolD = "\"";
  } else if (connexion) {
    delimiteurs = connexion->SyntaxeSQL();
  }
  // The closing delimiter is doubled inside the text so that it does not end the literal early.
  const auto texte = [&](std::string_view aValeur) {
    return delimiteurs.DelimTexteG +
           RemplacerTout(std::string(aValeur), delimiteurs.DelimTexteD, delimiteurs.DelimTexteD + delimiteurs.DelimTexteD) +
           delimiteurs.DelimTexteD;
  };
  // An internal symbol gets a fixed text, and its thresholds are not written into the formula.
  if (place == cInterne) {
    StockerTexteFormule(texte("_"));
    return;
  }
  const bool isBDD = place == cBDD;
  const std::string separateur = isBDD ? "" : (tableur == tExcel ? "," : ";");
  const std::string r = "[" + zrChampSymbole->GetNom() + "]";
  const auto valeur = [&](const std::string& aValeur) -> std::string {
    // A threshold holding a zone stays as it is. Its value is formatted when the zone is replaced,
    // so delimiters added now would come twice.
    if (ClassIsFormulePossedeName(aValeur)) return aValeur;
    if (isBDD && connexion) {
      return FormaterValeur(connexion->SyntaxeSQL(), connexion->CoucheDBExpress(), connexion->Pilote(), aValeur,
                            GetTypeChampRetour(), opEgal, Agregation(), false, true, false, false);
    }
    switch (GetTypeChampRetour()) {
      case ftzrTexte: return texte(aValeur);
      case ftzrBooleen: return delimiteurs.DelimBoolG + aValeur + delimiteurs.DelimBoolD;
      case ftzrNumerique: return delimiteurs.DelimNumG + aValeur + delimiteurs.DelimNumD;
      default: return delimiteurs.DelimDateG + aValeur + delimiteurs.DelimDateD;
    }
  };
  // Simple operators give "reference operator value". The "between" operators have no sign of
  // their own: they leave the pointer null and are written below.
  const auto condition = [&](const TzrAlerte& aSeuil) -> std::string {
    const char* operateur = nullptr;
    switch (aSeuil.Operateur) {
      case opaEgalA: operateur = " = "; break;
      case opaDifferentDe: operateur = " <> "; break;
      case opaSuperieurA: operateur = " > "; break;
      case opaSuperieurOuEgalA: operateur = " >= "; break;
      case opaInferieurA: operateur = " < "; break;
      case opaInferieurOuEgalA: operateur = " <= "; break;
      case opaComprisEntre:
      case opaNonComprisEntre: break;
    }
    if (operateur) return r + operateur + valeur(aSeuil.Valeur1);
    // Both bounds are included. For bounds a and b on field S the database gets [S] BETWEEN a AND
    // b, and Excel gets AND([S] >= a, [S] <= b). The "not between" case puts NOT( ) around the
    // same text, so it excludes both bounds.
    const std::string entre = isBDD ? r + " BETWEEN " + valeur(aSeuil.Valeur1) + " AND " + valeur(aSeuil.Valeur2)
                                    : "AND(" + r + " >= " + valeur(aSeuil.Valeur1) + (tableur == tExcel ? ", " : "; ") +
                                          r + " <= " + valeur(aSeuil.Valeur2) + ")";
    return aSeuil.Operateur == opaNonComprisEntre ? "NOT(" + entre + ")" : entre;
  };
  // Indexed by symbol, then by state: 0 for the first threshold, 1 for the second, 2 for neither.
  // The order of the rows must follow the values of Symbole.
  static constexpr std::string_view kGlyphes[3][3] = {
      {"J", "L", "K"}, {"\xc3\xa6", "\xc3\xa8", "\xc3\xa2"}, {"\xc3\x85", "\xc3\x82", "\xc3\x83"}};
  const auto glyphe = [&](int aEtat) {
    if (Symbole == sFeu && aEtat == 1 && tableur == tExcel) return texte("\xcb\x9c");
    return texte(kGlyphes[Symbole][aEtat]);
  };
  std::string formule;
  // The first threshold is tested first in both forms, so it wins when a value meets the two of
  // them.
  if (isBDD) {
    formule = "CASE WHEN " + condition(Symbole1()) + " THEN " + glyphe(0) + " WHEN " + condition(Symbole2()) +
              " THEN " + glyphe(1) + " ELSE " + glyphe(2) + "END";
  } else {
    formule = "If(" + condition(Symbole1()) + separateur + glyphe(0) + separateur + "If(" + condition(Symbole2()) +
              separateur + glyphe(1) + separateur + glyphe(2) + "))";
  }
  StockerTexteFormule(formule);
}

// ---------------------------------------------------------------------------------------------
// Dependencies

void TzrChampReport::RemplirNomChampUtilised(std::vector<std::string>& aNomChampList) const {
  // Names are added to what the list already holds, and a field used twice appears twice.
  for (std::string& nom : References(GetTexteFormule(), CalculType() == cTableur))
    aNomChampList.push_back(std::move(nom));
}

namespace {
// Compares by field pointer through IndexOf; the order of first insertion is kept.
void AjouterUneFois(TzrChampList& aListe, TzrChamp* aChamp) {
  if (aListe.IndexOf(aChamp) < 0) aListe.Add(aChamp);
}

// Walks the formula references of aChamp within its list, each field once.
template <typename F>
bool ParcourirReferences(const TzrChampReport& aChamp, std::set<const TzrChampReport*>& aVus, F&& aTest) {
  // The set of visited fields ends the walk on circular formulas and avoids repeated work. The
  // starting field is not tested itself, unless a circular reference leads back to it.
  if (!aVus.insert(&aChamp).second) return false;
  // A field with a source takes its expression from that source, so its formula is not walked.
  if (aChamp.zrChampSource()) return false;
  const auto* liste = dynamic_cast<const TzrChampReportList*>(aChamp.List());
  if (!liste) return false;
  for (const std::string& nom : References(aChamp.GetTexteFormule(), aChamp.CalculType() == cTableur)) {
    TzrChampReport* cible = liste->GetByNom(nom);
    // Names of model or BI fields are not in this list; they are passed over and the walk goes on.
    if (!cible) continue;
    // The target is tested before its own references, and the first success ends the whole walk.
    if (aTest(*cible)) return true;
    if (ParcourirReferences(*cible, aVus, aTest)) return true;
  }
  return false;
}
}  // namespace

bool TzrChampReport::IsUtilise(const TzrChampReport* aChampReport, bool aIsRemplacerParChampSource) const {
  const TzrReport* report = Report();
  std::set<const TzrChampReport*> vus;
  return ParcourirReferences(*this, vus, [&](const TzrChampReport& aCible) {
    // When a BI field has the same name, the reference is held to mean that field, so it does not
    // count as a use of the report field.
    if (aIsRemplacerParChampSource && report && report->zrChampBIList().GetByNom(aCible.GetNom(), true, true)) {
      return false;
    }
    return &aCible == aChampReport;
  });
}

bool TzrChampReport::IsUtiliseCacherElement1Ligne() const {
  const auto test = [](const TzrChampReport& c) {
    return c.GetIsCacherElement1() && c.DifferenceVariation.IsReferenceLigne;
  };
  // The field itself is tested apart, since the walk starts with the fields it refers to.
  if (test(*this)) return true;
  std::set<const TzrChampReport*> vus;
  return ParcourirReferences(*this, vus, test);
}

bool TzrChampReport::IsUtiliseCacherElement1Colonne() const {
  const auto test = [](const TzrChampReport& c) {
    return c.GetIsCacherElement1() && c.DifferenceVariation.IsReferenceColonne;
  };
  // As for rows, the field's own setting comes first and the walk covers the fields it uses.
  if (test(*this)) return true;
  std::set<const TzrChampReport*> vus;
  return ParcourirReferences(*this, vus, test);
}

void TzrChampReport::RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsExclureAgreged,
                                               bool aIsPourTable) const {
  // Holds the fields open on the current path. It is shared by the whole recursion and starts
  // empty for each call from outside.
  std::set<const TzrChampReport*> enCours;
  RemplirSourcesRecursif(aChampList, aIsExclureAgreged, aIsPourTable, enCours);
}

void TzrChampReport::RemplirSourcesRecursif(TzrChampList& aChampList, bool aIsExclureAgreged, bool aIsPourTable,
                                            std::set<const TzrChampReport*>& aEnCours) const {
  // A field with a BI source adds the model field behind it, or lets the BI field add its own
  // sources when the database calculates it. The formula below is read only for a field without a
  // source.
  if (auto* source = dynamic_cast<TzrChampBI*>(zrChampSource())) {
    if (source->zrChampSource() && !dynamic_cast<TzrChampBI*>(source->zrChampSource())) {
      AjouterUneFois(aChampList, source->zrChampSource());
    } else if (IsCalculeParProgramme(source->CalculType())) {
      throw ExceptionDetail(Msg(strrs_ChampTransformeInterditModSsChargement, source->GetNom()));
    } else {
      source->RemplirChampSourceUtilise(aChampList, aIsExclureAgreged, aIsPourTable);
    }
    return;
  }
  if (zrChampSource()) {
    AjouterUneFois(aChampList, zrChampSource());
    return;
  }
  // A field met again on the way down refers to itself through others.
  if (!aEnCours.insert(this).second) {
    throw ExceptionDetail(Msg(strrs_ChpRecursif, GetNom(), GetNom()));
  }
  const TzrReport* report = Report();
  TzrModele* modele = report ? report->zrModele() : nullptr;
  const auto* liste = dynamic_cast<const TzrChampReportList*>(List());
  for (const std::string& nom : References(GetTexteFormule(), CalculType() == cTableur)) {
    TzrChamp* cible = nullptr;
    // The order of the lookups decides which field a name means: model field by table and name,
    // then BI field, then report field, then gauge indicator for a colour threshold. A name found
    // in none of them throws.
    if (nom.find(").(") != std::string::npos) {
      cible = modele ? modele->GetChampByNomTableNomChamp(nom) : nullptr;
    }
    if (!cible && report) cible = const_cast<TzrReport*>(report)->zrChampBIList().GetByNom(nom, true, true);
    if (!cible && liste) {
      for (std::size_t i = 0; i < liste->Count() && !cible; ++i) {
        TzrChampReport* champ = liste->GetItem(i);
        // The field itself and group fields are passed over, so a formula using its own field's
        // name does not resolve to itself here.
        if (champ != this && !champ->GetIsGroupe() && champ->GetNom() == nom) cible = champ;
      }
    }
    if (!cible && Fonction == fSeuilCouleur && report) {
      cible = const_cast<TzrReport*>(report)->zrChampIndicateurList().GetByNom(nom);
    }
    if (!cible) throw ExceptionDetail(Msg(strrs_ErrChampIntrouvableDansChampCalcule, GetNom(), nom));
    if (auto* champReport = dynamic_cast<TzrChampReport*>(cible)) {
      // Checked before going down, so the message names both the field and the target that leads
      // back to it. The second test catches a target already open further up the path.
      if (champReport->IsUtilise(this, true) || aEnCours.count(champReport)) {
        throw ExceptionDetail(Msg(strrs_ChpRecursif, GetNom(), champReport->GetNom()));
      }
      champReport->RemplirSourcesRecursif(aChampList, aIsExclureAgreged, aIsPourTable, aEnCours);
    } else if (auto* bi = dynamic_cast<TzrChampBI*>(cible)) {
      // A BI field adds the model field behind it if it has one, itself if it is a source field,
      // or its own sources if the database calculates it. One calculated by program is refused.
      if (bi->zrChampSource() && !dynamic_cast<TzrChampBI*>(bi->zrChampSource())) {
        AjouterUneFois(aChampList, bi->zrChampSource());
      } else if (bi->IsChampSource()) {
        AjouterUneFois(aChampList, bi);
      } else if (bi->CalculType() == cBDD) {
        bi->RemplirChampSourceUtilise(aChampList, aIsExclureAgreged, aIsPourTable);
      } else {
        throw ExceptionDetail(Msg(strrs_ChampTransformeInterditModSsChargement, bi->GetNom()));
      }
    } else {
      AjouterUneFois(aChampList, cible);
    }
  }
  // Removed on the way back so that two branches may share a field. If A uses B and C, and both
  // use D, then D is entered twice without being taken for a circular reference.
  aEnCours.erase(this);
}

// ---------------------------------------------------------------------------------------------
// Conversion and duplication

std::string TzrChampReport::ClassConvertirFormule(TzrChampReport* aChamp, const std::string& aFormule,
                                                  bool aIsDestLibelle) {
  // Marks of its own, so that Demasquer at the end restores the brackets masked here and leaves
  // those of kOuvrant alone.
  static constexpr std::string_view kOuvrant2 = "$#Ouvrant2#$";
  static constexpr std::string_view kFermant2 = "$#Fermant2#$";
  // Converts each reference between name and label: aIsDestLibelle true means the text holds names
  // and receives labels, false the reverse. A null field, or one with a source, gets its formula
  // back unchanged.
  if (!aChamp || aChamp->zrChampSource()) return aFormule;
  TzrReport* report = aChamp->Report();
  TzrModele* modele = report ? report->zrModele() : nullptr;
  const TzrLangue* langue = report ? report->GetzrLangue() : nullptr;
  auto* liste = dynamic_cast<TzrChampReportList*>(aChamp->List());
  const bool isTableur = aChamp->CalculType() == cTableur;
  std::string formule = aFormule;
  for (std::size_t ouvrant = CrochetHorsChaine(formule, 0); ouvrant != std::string::npos;
       ouvrant = CrochetHorsChaine(formule, ouvrant)) {
    if (isTableur && ouvrant > 0 && IsPrefixeCellule(formule[ouvrant - 1])) {
      MasquerCrochets(formule, kOuvrant2, kFermant2);
      continue;
    }
    const std::size_t fermant = formule.find(']', ouvrant);
    if (fermant == std::string::npos) break;
    const std::string nom = formule.substr(ouvrant + 1, fermant - ouvrant - 1);
    std::string remplacement;
    TzrChamp* cible = nullptr;
    bool isColonne = false;
    if (!IsCalculeParProgramme(aChamp->CalculType()) && report) {
      if (nom.find(").(") != std::string::npos && modele) {
        // The lookup uses the form the text is in now, so it searches by name when labels are
        // wanted and by label when names are wanted.
        cible = aIsDestLibelle ? modele->GetChampByNomTableNomChamp(nom)
                               : modele->GetChampByNomTableLibelleChamp(nom, langue != nullptr, langue);
        isColonne = cible != nullptr;
      } else {
        TzrChampBIList& bi = report->zrChampBIList();
        if (aIsDestLibelle) {
          cible = bi.GetByNom(nom, true, true);
        } else {
          // Labels are compared in the report's language, and the first BI field with that label
          // is taken.
          for (std::size_t i = 0; i < bi.Count() && !cible; ++i) {
            if (bi.GetItem(i)->GetLibelle(langue) == nom) cible = bi.GetItem(i);
          }
        }
      }
    }
    if (!cible && liste) cible = aIsDestLibelle ? liste->GetByNom(nom) : liste->GetByLibelle(nom);
    // Indicators are searched by label only, when a colour threshold formula is turned back into
    // names.
    if (!cible && report && aChamp->Fonction == fSeuilCouleur && !aIsDestLibelle) {
      cible = report->zrChampIndicateurList().GetByLibelle(nom);
    }
    if (!cible) {
      // An unknown reference is reported but does not stop the conversion. It stays in the formula
      // as written, and the search resumes after its closing bracket.
      TzrReport::ClassMessageErreur(IsCalculeParProgramme(aChamp->CalculType())
                                        ? Msg(strrs_ChpIntrouvableDansReport, nom)
                                        : Msg(strrs_ChpIntrouvableDansModele, nom, modele ? modele->GetNom() : ""),
                                    "", false);
      ouvrant = fermant + 1;
      continue;
    }
    if (auto* champReport = dynamic_cast<TzrChampReport*>(cible)) VerifierPlaces(*aChamp, *champReport);
    // A field found by table and name must keep its table in the result, so the reference is
    // rebuilt with the table's alias.
    if (isColonne) {
      const TzrTable* table = cible->GetTable();
      const std::string alias = table ? table->Alias() : std::string();
      remplacement = ReferenceColonne(alias, aIsDestLibelle ? cible->GetLibelle(langue) : cible->GetNom());
    } else if (auto* champReport = dynamic_cast<TzrChampReport*>(cible)) {
      remplacement = "[" + (aIsDestLibelle ? champReport->GetLibelle() : champReport->GetNom()) + "]";
    } else {
      remplacement = "[" + (aIsDestLibelle ? cible->GetLibelle(langue) : cible->GetNom()) + "]";
    }
    formule.replace(ouvrant, fermant - ouvrant + 1, remplacement);
    // ouvrant still points at the start of the replaced reference, so adding the new length moves
    // just past it and the converted text is not converted again.
    ouvrant += remplacement.size();
  }
  return Demasquer(formule, kOuvrant2, kFermant2);
}

// The formula text and every text of the transformation wizard, rewritten by aRemplacer.
void TzrChampReport::RemplacerDansFormules(const std::function<std::string(const std::string&)>& aRemplacer) {
  // aRemplacer is called once for the formula and once for each wizard text, so it must accept
  // texts that hold no placeholder. A field without a wizard stops after the formula.
  StockerTexteFormule(aRemplacer(GetTexteFormule()));
  if (TzrAssistantTransfo* assistant = zrAssistantTransfo()) {
    for (std::size_t i = 0; i < assistant->zrSiAlorsList().Count(); ++i) {
      TzrSiAlors* paire = assistant->zrSiAlorsList().GetItem(i);
      paire->Si = aRemplacer(paire->Si);
      paire->Alors = aRemplacer(paire->Alors);
    }
    assistant->Sinon = aRemplacer(assistant->Sinon);
  }
}

void TzrChampReport::Dupliquer_RemplacerZoneParValeur(const std::string& aOldZone, const std::string& aNewValeur) {
  const TzrReport* report = Report();
  const TzrConnexion* connexion = nullptr;
  if (report) {
    connexion = report->GetConnexion();
    // In a multi-report the source field belongs to a report of its own, and literals have to
    // follow that report's connection.
    if (report->IsMultiReport() && zrChampSource()) {
      if (const auto* sousReport = dynamic_cast<const TzrReport*>(zrChampSource()->Owner())) {
        connexion = sousReport->GetConnexion();
      }
    }
  }
  const bool isTableur = CalculType() == cTableur;
  const bool isBDD = !isTableur && CalculType() == cBDD;
  // The value is written as a literal of the place it goes to, never raw.
  const auto ecrire = [&](TypeZone aType) -> std::string {
    if (aType == TypeZone::Autre) {
      // An untyped zone gives no quoting to rely on, so its value has to be a number in all
      // places. A number for the database becomes the connection's literal; elsewhere it is
      // written as given.
      if (!IsNombre(aNewValeur)) ErreurNombre(aNewValeur, aOldZone);
      return isBDD ? Litteral(connexion, aNewValeur, ftzrNumerique) : aNewValeur;
    }
    const TCalculType place = isTableur ? cTableur : isBDD ? cBDD : CalculType();
    if (aType == TypeZone::Num) return ValeurPourCalcul(connexion, aNewValeur, aType, place, false, true, aOldZone);
    // Outside the database, texts and dates alike are written between double quotes, without the
    // conversion functions that ValeurPourCalcul adds.
    if (place == cInterne || place == cTableur || place == cAucun) return EntreGuillemets(aNewValeur);
    return ValeurPourCalcul(connexion, aNewValeur, aType, place, false, true, aOldZone);
  };
  const auto remplacer = [&](const std::string& aTexte) {
    std::string texte = aTexte;
    // Each form is completed with the zone and the closing brace, so the zone must match in full,
    // without blanks around it: replacing B2 leaves B20 alone. In a spreadsheet field,
    // [P]*{Name:B2} with the value 5 becomes [P]*5.
    const std::pair<const char*, TypeZone> formes[] = {{"{Name:", TypeZone::Autre},
                                                       {"{Name(Text):", TypeZone::Texte},
                                                       {"{Name(Date):", TypeZone::Date},
                                                       {"{Name(DateTime):", TypeZone::DateTime},
                                                       {"{Name(Time):", TypeZone::Time}};
    for (const auto& [forme, type] : formes) {
      const std::string motif = std::string(forme) + aOldZone + "}";
      // Looked for first because writing the value can throw. A text is refused for an untyped
      // zone only if the formula really holds one.
      if (TrouverSansCasse(texte, motif) == std::string::npos) continue;
      texte = RemplacerToutSansCasse(texte, motif, ecrire(type));
    }
    return texte;
  };
  RemplacerDansFormules(remplacer);
}

void TzrChampReport::Dupliquer_RemplacerZoneParZone(const std::string& aOldZone, const std::string& aNewZone) {
  const auto remplacer = [&](const std::string& aTexte) {
    std::string texte = aTexte;
    // The form is written back with the new zone, so the type is kept: {Name(Date):B2} moved to C4
    // becomes {Name(Date):C4}. The match ignores case, and the prefix comes out in the spelling
    // listed here. No connection is needed, as no value is written.
    for (const char* forme : {"{Name:", "{Name(Text):", "{Name(Date):", "{Name(DateTime):", "{Name(Time):"}) {
      texte = RemplacerToutSansCasse(texte, std::string(forme) + aOldZone + "}", std::string(forme) + aNewZone + "}");
    }
    return texte;
  };
  RemplacerDansFormules(remplacer);
}

}  // namespace vantelo
