// Filter trees evaluated row by row, where the database does not apply them: file models, the
// conditions a query could not hold, the loading run.
//
// Value texts are read in the user's regional settings; field values come from the field's own
// accessors for the row. Conversion errors never leave a condition: they decide its result.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/StringList.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"

namespace vantelo {

namespace {

constexpr std::size_t kAucun = static_cast<std::size_t>(-1);

bool IsMarqueurVide(std::string_view aValeur) { return SameTextAscii(aValeur, kValueEmpty); }

// A conversion that does not fit, inside this file only: always caught by the condition.
struct ConversionImpossible : std::runtime_error {
  ConversionImpossible() : std::runtime_error("conversion") {}
};

template <typename T>
int Ordre(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

bool IsTypeDate(TChampType aType) { return aType == ftzrDateTime || aType == ftzrDate || aType == ftzrTime; }

// A value text read once for the field's type. A text that does not read leaves the typed value
// empty: the comparison that needs it fails only when it is reached.
struct Comparande {
  std::string texte;
  std::optional<bool> booleen;
  std::optional<double> nombre;
};

Comparande Preparer(TChampType aType, std::string aTexte, const FormatSettings& aFormat) {
  Comparande comparande;
  switch (aType) {
    case ftzrTexte: break;
    case ftzrBooleen: comparande.booleen = ParseBoolean(aTexte); break;
    case ftzrNumerique: comparande.nombre = TryStrToFloat(aTexte, aFormat); break;
    case ftzrDateTime: comparande.nombre = TryStrToDateTime(aTexte, aFormat); break;
    case ftzrDate: comparande.nombre = TryStrToDate(aTexte, aFormat); break;
    case ftzrTime: comparande.nombre = TryStrToTime(aTexte, aFormat); break;
  }
  comparande.texte = std::move(aTexte);
  return comparande;
}

// The row's value of a field, read through its accessors at most once per kind.
class ValeurLigne {
 public:
  ValeurLigne(TzrChamp& aChamp, const TzrNoLigne* aNoLigne, const FormatSettings& aFormat)
      : FChamp(aChamp), FNoLigne(aNoLigne), FFormat(aFormat), FType(aChamp.TypeChamp()) {}

  TChampType Type() const { return FType; }

  const std::string& Texte() {
    if (!FTexte) FTexte = FChamp.GetValeurTexte(FNoLigne);
    return *FTexte;
  }
  bool Booleen() {
    if (!FBooleen) FBooleen = FChamp.GetValeurBooleen(FNoLigne);
    return *FBooleen;
  }
  // The number, or the date-time of the date and time types.
  double Nombre() {
    if (!FNombre) FNombre = IsTypeDate(FType) ? FChamp.GetValeurDateTime(FNoLigne) : FChamp.GetValeurNumerique(FNoLigne);
    return *FNombre;
  }
  // The value as text in the user's settings.
  const std::string& TexteAffiche() {
    if (!FTexteAffiche) FTexteAffiche.emplace(FormerTexteAffiche());
    return *FTexteAffiche;
  }

 private:
  std::string FormerTexteAffiche() {
    switch (FType) {
      case ftzrBooleen: return Booleen() ? "-1" : "0";
      case ftzrNumerique: return FloatToStr(Nombre(), FFormat);
      case ftzrDateTime: return DateTimeToStr(Nombre(), FFormat);
      case ftzrDate: return DateToStr(Nombre(), FFormat);
      case ftzrTime: return TimeToStr(Nombre(), FFormat);
      case ftzrTexte: break;
    }
    return Texte();
  }

  TzrChamp& FChamp;
  const TzrNoLigne* FNoLigne;
  const FormatSettings& FFormat;
  TChampType FType;
  std::optional<std::string> FTexte;
  std::optional<bool> FBooleen;
  std::optional<double> FNombre;
  std::optional<std::string> FTexteAffiche;
};

// The row's value compared with a comparand of the field's type: -1, 0 or 1.
int Comparer(ValeurLigne& aLigne, const Comparande& aComparande) {
  switch (aLigne.Type()) {
    case ftzrTexte: {
      // Ordinal order of the code points: UTF-8 bytes sort the same way.
      const int ordre = aLigne.Texte().compare(aComparande.texte);
      return ordre < 0 ? -1 : (ordre > 0 ? 1 : 0);
    }
    case ftzrBooleen:
      if (!aComparande.booleen) throw ConversionImpossible();
      return Ordre(aLigne.Booleen(), *aComparande.booleen);
    case ftzrNumerique:
    case ftzrDateTime:
    case ftzrDate:
    case ftzrTime:
      if (!aComparande.nombre) throw ConversionImpossible();
      return Ordre(aLigne.Nombre(), *aComparande.nombre);
  }
  throw ConversionImpossible();
}

// The row's value of aChamp as text in the user's settings.
std::string TexteValeur(TzrChamp& aChamp, const TzrNoLigne* aNoLigne, const FormatSettings& format) {
  ValeurLigne ligne(aChamp, aNoLigne, format);
  return ligne.TexteAffiche();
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

// The relation of the operator between the row's field and one or two comparands; the patterns
// use the comparand's text as it is.
bool Relation(TFiltreOperateurType aOperateur, ValeurLigne& aLigne, const Comparande& aValeur,
              const Comparande& aValeur2) {
  switch (aOperateur) {
    case opEgal: return Comparer(aLigne, aValeur) == 0;
    case opDifferentDe: return Comparer(aLigne, aValeur) != 0;
    case opSuperieur: return Comparer(aLigne, aValeur) > 0;
    case opSuperieurEgal: return Comparer(aLigne, aValeur) >= 0;
    case opInferieur: return Comparer(aLigne, aValeur) < 0;
    case opInferieurEgal: return Comparer(aLigne, aValeur) <= 0;
    case opComprisEntre: return Comparer(aLigne, aValeur) >= 0 && Comparer(aLigne, aValeur2) <= 0;
    case opNonComprisEntre: return Comparer(aLigne, aValeur) < 0 || Comparer(aLigne, aValeur2) > 0;
    case opCommencePar: return CommencePar(aLigne.TexteAffiche(), aValeur.texte);
    case opNeCommencePasPar: return !CommencePar(aLigne.TexteAffiche(), aValeur.texte);
    case opContient: return Contient(aLigne.TexteAffiche(), aValeur.texte);
    case opNeContientPas: return !Contient(aLigne.TexteAffiche(), aValeur.texte);
    case opFinitPar: return FinitPar(aLigne.TexteAffiche(), aValeur.texte);
    case opNeFinitPasPar: return !FinitPar(aLigne.TexteAffiche(), aValeur.texte);
  }
  return false;
}

}  // namespace

// The values of a condition read once for its field's type, with what they were read from.
//
// The equality operators walk the values in list order and stop at the first that decides: an
// empty marker on a null row, or a value equal to the row's. A lookup gives the position of the
// first equal value, so the walk is replayed in one step: the null test is made where the first
// marker stands relative to the first compared value and to the equal one, which keeps even the
// outcome of accessors that fail identical.
struct PreparedComparands {
  // What the values were read from.
  std::uint64_t version = 0;
  std::string valeur2;
  TFiltreOperateurType operateur = opEgal;
  TChampType type = ftzrTexte;
  std::shared_ptr<const FormatSettings> format;

  bool isTous = false;
  // The first value and Valeur2, for the other operators.
  std::optional<Comparande> premiere;
  Comparande deuxieme;

  // Equality operators: positions in the list of the first empty marker and of the first value
  // that reads for the type (kAucun when none).
  std::size_t premierMarqueur = kAucun;
  std::size_t premiereComparee = kAucun;
  // The position of the first value equal to a text, a boolean or a number.
  std::unordered_map<std::string, std::size_t> textes;
  std::size_t indexVrai = kAucun;
  std::size_t indexFaux = kAucun;
  // Sorted by number, one entry per distinct number (-0 and 0 are one).
  std::vector<std::pair<double, std::size_t>> nombres;
  // A value reading as NaN is equal to every number.
  std::size_t indexNaN = kAucun;

  bool IsAJour(const SortedTextList& aValeur1, const std::string& aValeur2, TFiltreOperateurType aOperateur,
               TChampType aType, const FormatSettings* aFormat) const {
    return version == aValeur1.Version() && operateur == aOperateur && type == aType && format.get() == aFormat &&
           valeur2 == aValeur2;
  }

  void AjouterEgal(const Comparande& aValeur, std::size_t aIndex) {
    if (premiereComparee == kAucun) premiereComparee = aIndex;
    switch (type) {
      case ftzrTexte: textes.emplace(aValeur.texte, aIndex); break;
      case ftzrBooleen: {
        std::size_t& index = *aValeur.booleen ? indexVrai : indexFaux;
        index = std::min(index, aIndex);
        break;
      }
      default:
        if (std::isnan(*aValeur.nombre))
          indexNaN = std::min(indexNaN, aIndex);
        else
          nombres.emplace_back(*aValeur.nombre, aIndex);
        break;
    }
  }

  void TrierNombres() {
    std::sort(nombres.begin(), nombres.end());
    std::vector<std::pair<double, std::size_t>> distincts;
    for (const auto& entree : nombres) {
      if (!distincts.empty() && !(distincts.back().first < entree.first))
        distincts.back().second = std::min(distincts.back().second, entree.second);
      else
        distincts.push_back(entree);
    }
    nombres = std::move(distincts);
  }

  // The position of the first compared value equal to the row's, or kAucun.
  std::size_t IndexEgal(ValeurLigne& aLigne) const {
    switch (type) {
      case ftzrTexte: {
        const auto it = textes.find(aLigne.Texte());
        return it == textes.end() ? kAucun : it->second;
      }
      case ftzrBooleen: return aLigne.Booleen() ? indexVrai : indexFaux;
      default: {
        const double valeur = aLigne.Nombre();
        // NaN orders neither before nor after anything: the first compared value is equal to it.
        if (std::isnan(valeur)) return premiereComparee;
        const auto it = std::lower_bound(nombres.begin(), nombres.end(), valeur,
                                         [](const auto& entree, double v) { return entree.first < v; });
        const std::size_t index = it != nombres.end() && !(valeur < it->first) ? it->second : kAucun;
        return std::min(index, indexNaN);
      }
    }
  }
};

namespace {

std::shared_ptr<const PreparedComparands> PreparerValeurs(const SortedTextList& aValeur1, const std::string& aValeur2,
                                                          TFiltreOperateurType aOperateur, TChampType aType,
                                                          std::shared_ptr<const FormatSettings> aFormat) {
  auto prepare = std::make_shared<PreparedComparands>();
  prepare->version = aValeur1.Version();
  prepare->valeur2 = aValeur2;
  prepare->operateur = aOperateur;
  prepare->type = aType;
  prepare->format = std::move(aFormat);
  const FormatSettings& format = *prepare->format;
  prepare->isTous = aValeur1.IndexOf(kValueAll) >= 0;
  if (aOperateur == opEgal || aOperateur == opDifferentDe) {
    const std::vector<std::string>& valeurs = aValeur1.Lignes();
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
      const bool isMarqueur = IsMarqueurVide(valeurs[i]);
      if (isMarqueur && prepare->premierMarqueur == kAucun) prepare->premierMarqueur = i;
      // opEgal looks at a marker only for a null row; opDifferentDe also compares it as a value.
      if (isMarqueur && aOperateur == opEgal) continue;
      const Comparande valeur = Preparer(aType, valeurs[i], format);
      const bool isLue = aType == ftzrTexte || (aType == ftzrBooleen ? valeur.booleen.has_value() : valeur.nombre.has_value());
      // A value that is not of the field's type matches nothing.
      if (isLue) prepare->AjouterEgal(valeur, i);
    }
    prepare->TrierNombres();
  } else if (!aValeur1.Empty()) {
    prepare->premiere = Preparer(aType, aValeur1[0], format);
    prepare->deuxieme = Preparer(aType, aValeur2, format);
  }
  return prepare;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Groups and display-only nodes

bool TzrFiltreGroupe::ResultatFiltre(const TzrNoLigne* aNoLigne) {
  // Checked from the root, before any child can decide the row on its own.
  if (!zrGroupeParent() || IsIllisible()) {
    if (const TzrFiltreGeneral* illisible = PremierIllisible()) illisible->RefuserIllisible();
  }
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
  if (IsIllisible()) RefuserIllisible();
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
  std::shared_ptr<const FormatSettings> format = FormatMachine();
  if (!FPrepared || !FPrepared->IsAJour(FValeur1, FValeur2, FOperateur, champ.TypeChamp(), format.get()))
    FPrepared = PreparerValeurs(FValeur1, FValeur2, FOperateur, champ.TypeChamp(), format);
  const PreparedComparands& prepare = *FPrepared;
  ValeurLigne ligne(champ, aNoLigne, *format);
  try {
    switch (FOperateur) {
      case opEgal:
      case opDifferentDe: {
        const bool isEgal = FOperateur == opEgal;
        if (isEgal && prepare.isTous) return true;
        const bool siNull = isEgal ? true : IsAvecEmpty;
        const bool siEgal = isEgal;
        const bool aMarqueur = prepare.premierMarqueur != kAucun;
        bool isNullTeste = false;
        if (aMarqueur && prepare.premierMarqueur <= prepare.premiereComparee) {
          if (champ.GetIsNull(aNoLigne)) return siNull;
          isNullTeste = true;
        }
        if (prepare.premiereComparee == kAucun) return !isEgal;
        const std::size_t egal = prepare.IndexEgal(ligne);
        if (egal != kAucun && (isNullTeste || !aMarqueur || egal < prepare.premierMarqueur)) return siEgal;
        if (aMarqueur && !isNullTeste && champ.GetIsNull(aNoLigne)) return siNull;
        return egal != kAucun ? siEgal : !isEgal;
      }
      case opCommencePar:
      case opContient:
      case opFinitPar:
        if (prepare.isTous) return true;
        [[fallthrough]];
      default:
        // The other operators use the first value: without one the condition fails.
        if (!prepare.premiere) return false;
        return Relation(FOperateur, ligne, *prepare.premiere, prepare.deuxieme);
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
    // The compared texts change with the row: they are read for the field's type each time.
    const TChampType type = FzrChamp->TypeChamp();
    ValeurLigne ligne(*FzrChamp, aNoLigne, *format);
    return Relation(FOperateur, ligne, Preparer(type, t1, *format), Preparer(type, t2, *format));
  } catch (const std::exception&) {
    // Typically a null compared field, whose empty text is no number or date.
    return FOperateur == opDifferentDe || FOperateur == opNeCommencePasPar || FOperateur == opNeContientPas ||
           FOperateur == opNeFinitPasPar;
  }
}

}  // namespace vantelo
