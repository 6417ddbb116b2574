// Filter trees evaluated row by row, where the database does not apply them: file models, the
// conditions a query could not hold, the loading run.
//
// Value texts are read in the user's regional settings; field values come from the field's own
// accessors for the row. Conversion errors never leave a condition: they decide its result.

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/StringList.h"
#include "model/Champ.h"
#include "model/Filtre.h"

namespace vantelo {

namespace {

bool IsMarqueurVide(std::string_view aValeur) { return SameTextAscii(aValeur, kValueEmpty); }

// A conversion that does not fit, inside this file only: always caught by the condition.
struct ConversionImpossible : std::runtime_error {
  ConversionImpossible() : std::runtime_error("conversion") {}
};

template <typename T>
int Ordre(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The row's value of aChamp compared with aTexte read as aChamp's type: -1, 0 or 1.
int ComparerAvecTexte(TzrChamp& aChamp, const TzrNoLigne* aNoLigne, const std::string& aTexte,
                      const FormatSettings& format) {
  switch (aChamp.TypeChamp()) {
    case ftzrTexte: {
      // Ordinal order of the code points: UTF-8 bytes sort the same way.
      const int ordre = aChamp.GetValeurTexte(aNoLigne).compare(aTexte);
      return ordre < 0 ? -1 : (ordre > 0 ? 1 : 0);
    }
    case ftzrBooleen: {
      const std::optional<bool> valeur = ParseBoolean(aTexte);
      if (!valeur) throw ConversionImpossible();
      return Ordre(aChamp.GetValeurBooleen(aNoLigne), *valeur);
    }
    case ftzrNumerique: {
      const std::optional<double> valeur = TryStrToFloat(aTexte, format);
      if (!valeur) throw ConversionImpossible();
      return Ordre(aChamp.GetValeurNumerique(aNoLigne), *valeur);
    }
    case ftzrDateTime:
    case ftzrDate:
    case ftzrTime: {
      const TChampType type = aChamp.TypeChamp();
      const std::optional<double> valeur = type == ftzrDateTime ? TryStrToDateTime(aTexte, format)
                                           : type == ftzrDate   ? TryStrToDate(aTexte, format)
                                                                : TryStrToTime(aTexte, format);
      if (!valeur) throw ConversionImpossible();
      return Ordre(aChamp.GetValeurDateTime(aNoLigne), *valeur);
    }
  }
  throw ConversionImpossible();
}

// The row's value of aChamp as text in the user's settings.
std::string TexteValeur(TzrChamp& aChamp, const TzrNoLigne* aNoLigne, const FormatSettings& format) {
  switch (aChamp.TypeChamp()) {
    case ftzrTexte: return aChamp.GetValeurTexte(aNoLigne);
    case ftzrBooleen: return aChamp.GetValeurBooleen(aNoLigne) ? "-1" : "0";
    case ftzrNumerique: return FloatToStr(aChamp.GetValeurNumerique(aNoLigne), format);
    case ftzrDateTime: return DateTimeToStr(aChamp.GetValeurDateTime(aNoLigne), format);
    case ftzrDate: return DateToStr(aChamp.GetValeurDateTime(aNoLigne), format);
    case ftzrTime: return TimeToStr(aChamp.GetValeurDateTime(aNoLigne), format);
  }
  return {};
}

// The empty text is found nowhere.
bool CommencePar(const std::string& aTexte, const std::string& aDebut) {
  return !aDebut.empty() && aTexte.compare(0, aDebut.size(), aDebut) == 0;
}
bool Contient(const std::string& aTexte, const std::string& aPartie) {
  return !aPartie.empty() && aTexte.find(aPartie) != std::string::npos;
}
bool FinitPar(const std::string& aTexte, const std::string& aFin) {
  return !aFin.empty() && aTexte.size() >= aFin.size() &&
         aTexte.compare(aTexte.size() - aFin.size(), aFin.size(), aFin) == 0;
}

// The relation of the operator between the row's field and one or two comparands.
bool Relation(TFiltreOperateurType aOperateur, TzrChamp& aChamp, const TzrNoLigne* aNoLigne, const std::string& aValeur,
              const std::string& aValeur2, const FormatSettings& aFormat) {
  switch (aOperateur) {
    case opEgal: return ComparerAvecTexte(aChamp, aNoLigne, aValeur, aFormat) == 0;
    case opDifferentDe: return ComparerAvecTexte(aChamp, aNoLigne, aValeur, aFormat) != 0;
    case opSuperieur: return ComparerAvecTexte(aChamp, aNoLigne, aValeur, aFormat) > 0;
    case opSuperieurEgal: return ComparerAvecTexte(aChamp, aNoLigne, aValeur, aFormat) >= 0;
    case opInferieur: return ComparerAvecTexte(aChamp, aNoLigne, aValeur, aFormat) < 0;
    case opInferieurEgal: return ComparerAvecTexte(aChamp, aNoLigne, aValeur, aFormat) <= 0;
    case opComprisEntre:
      return ComparerAvecTexte(aChamp, aNoLigne, aValeur, aFormat) >= 0 &&
             ComparerAvecTexte(aChamp, aNoLigne, aValeur2, aFormat) <= 0;
    case opNonComprisEntre:
      return ComparerAvecTexte(aChamp, aNoLigne, aValeur, aFormat) < 0 ||
             ComparerAvecTexte(aChamp, aNoLigne, aValeur2, aFormat) > 0;
    case opCommencePar: return CommencePar(TexteValeur(aChamp, aNoLigne, aFormat), aValeur);
    case opNeCommencePasPar: return !CommencePar(TexteValeur(aChamp, aNoLigne, aFormat), aValeur);
    case opContient: return Contient(TexteValeur(aChamp, aNoLigne, aFormat), aValeur);
    case opNeContientPas: return !Contient(TexteValeur(aChamp, aNoLigne, aFormat), aValeur);
    case opFinitPar: return FinitPar(TexteValeur(aChamp, aNoLigne, aFormat), aValeur);
    case opNeFinitPasPar: return !FinitPar(TexteValeur(aChamp, aNoLigne, aFormat), aValeur);
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Groups and display-only nodes

bool TzrFiltreGroupe::ResultatFiltre(const TzrNoLigne* aNoLigne) {
  if (!GetIsActif()) return true;
  const bool isEt = OperateurLogique() == opEt;
  bool resultat = isEt;
  const TzrFiltreList& enfants = *zrFiltreList();
  for (std::size_t i = 0; i < enfants.Count(); ++i) {
    TzrFiltreGeneral* enfant = enfants.GetItem(i);
    if (!enfant->GetIsActif() || dynamic_cast<TzrFiltreAffiche*>(enfant)) continue;
    const bool valeur = enfant->ResultatFiltre(aNoLigne);
    if (isEt && !valeur) {
      resultat = false;
      break;
    }
    if (!isEt && valeur) {
      resultat = true;
      break;
    }
  }
  return IsNot() ? !resultat : resultat;
}

bool TzrFiltreAffiche::ResultatFiltre(const TzrNoLigne* /*aNoLigne*/) {
  throw ExceptionDetail("Appel de la méthode TzrFiltreAffiche.ResultatFiltre interdit");
}

// ---------------------------------------------------------------------------------------------
// Conditions

bool TzrFiltre::ResultatFiltre(const TzrNoLigne* aNoLigne) {
  // The query has already applied it.
  if (IsBonPourSQL(nullptr)) return true;
  return EvaluerCondition(aNoLigne);
}

bool TzrFiltre::EvaluerCondition(const TzrNoLigne* aNoLigne) {
  // A hand-written SQL text cannot be evaluated here: no row passes it.
  if (!IsTexteAutomatique) return false;
  const bool resultat = FChoix == cChamp ? ComparerChamps(aNoLigne) : ComparerValeurs(aNoLigne);
  return IsNot() ? !resultat : resultat;
}

bool TzrFiltre::ComparerValeurs(const TzrNoLigne* aNoLigne) const {
  if (!FzrChamp) return false;
  TzrChamp& champ = *FzrChamp;
  // One snapshot of the user's settings for the whole row.
  const std::shared_ptr<const FormatSettings> format = FormatMachine();
  const bool isTous = FValeur1.IndexOf(kValueAll) >= 0;
  try {
    switch (FOperateur) {
      case opEgal:
        if (isTous) return true;
        for (const std::string& valeur : FValeur1.Lignes()) {
          if (IsMarqueurVide(valeur)) {
            if (champ.GetIsNull(aNoLigne)) return true;
            continue;
          }
          try {
            if (ComparerAvecTexte(champ, aNoLigne, valeur, *format) == 0) return true;
          } catch (const ConversionImpossible&) {
            // A value that is not of the field's type matches nothing.
          }
        }
        return false;
      case opDifferentDe:
        for (const std::string& valeur : FValeur1.Lignes()) {
          if (IsMarqueurVide(valeur) && champ.GetIsNull(aNoLigne)) return IsAvecEmpty;
          try {
            if (ComparerAvecTexte(champ, aNoLigne, valeur, *format) == 0) return false;
          } catch (const ConversionImpossible&) {}
        }
        return true;
      case opCommencePar:
      case opContient:
      case opFinitPar:
        if (isTous) return true;
        [[fallthrough]];
      default:
        // The other operators use the first value: without one the condition fails.
        if (FValeur1.Empty()) return false;
        return Relation(FOperateur, champ, aNoLigne, FValeur1[0], FValeur2, *format);
    }
  } catch (const std::exception&) {
    return false;
  }
}

bool TzrFiltre::ComparerChamps(const TzrNoLigne* aNoLigne) const {
  const std::shared_ptr<const FormatSettings> format = FormatMachine();
  const auto texteCompare = [aNoLigne, &format](TzrChamp* aCompare) -> std::string {
    if (!aCompare) return {};
    try {
      return aCompare->GetIsNull(aNoLigne) ? std::string() : TexteValeur(*aCompare, aNoLigne, *format);
    } catch (const std::exception&) {
      return {};
    }
  };
  const std::string t1 = texteCompare(zrChampDest1);
  const std::string t2 = IsOperateurComprisEntre(FOperateur) ? texteCompare(zrChampDest2) : std::string();
  try {
    if (!FzrChamp) throw ConversionImpossible();
    return Relation(FOperateur, *FzrChamp, aNoLigne, t1, t2, *format);
  } catch (const std::exception&) {
    // Typically a null compared field, whose empty text is no number or date.
    return FOperateur == opDifferentDe || FOperateur == opNeCommencePasPar || FOperateur == opNeContientPas ||
           FOperateur == opNeFinitPasPar;
  }
}

}  // namespace vantelo
