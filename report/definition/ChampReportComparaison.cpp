// The order of the members of a report field, and the tests that tell the report whether the
// field's alerts, symbol or podium read a sheet zone.

#include <optional>

#include "core/Editeur.h"
#include "core/FormatSettings.h"
#include "report/definition/ChampReport.h"

namespace vantelo {

namespace {

// Compares byte by byte, so case counts ("Z" comes before "a"), and reduces the result to -1, 0 or
// 1.
int ComparerTextes(const std::string& a, const std::string& b) {
  const int resultat = a.compare(b);
  return resultat < 0 ? -1 : resultat > 0 ? 1 : 0;
}

// Gives nullopt when the text cannot be read as the type. Comparer then orders the pair as texts,
// or puts an empty value first.
std::optional<double> Convertir(const std::string& aTexte, TChampType aType, const FormatSettings& aReglages) {
  switch (aType) {
    case ftzrNumerique: return TryStrToFloat(aTexte, aReglages);
    case ftzrDateTime: return TryStrToDateTime(aTexte, aReglages);
    case ftzrDate: return TryStrToDate(aTexte, aReglages);
    case ftzrTime: return TryStrToTime(aTexte, aReglages);
    default: return std::nullopt;
  }
}

// ClassCompareValeur; aReglages null: the machine's settings, read only when a value converts.
int Comparer(const std::string& aValeur1, const std::string& aValeur2, TChampType aChampType, bool aIsDecroissant,
             const FormatSettings* aReglages) {
  // kValueAll goes first in both directions. For a descending sort CompareValeur swaps the two
  // items and passes aIsDecroissant as true, so the sign is turned back here: an Item1 equal to
  // kValueAll arrives as aValeur2 and still gives -1.
  const bool tout1 = aValeur1 == kValueAll;
  const bool tout2 = aValeur2 == kValueAll;
  if (tout1 && tout2) return 0;
  if (tout1) return aIsDecroissant ? 1 : -1;
  if (tout2) return aIsDecroissant ? -1 : 1;
  if (aChampType == ftzrTexte || aChampType == ftzrBooleen) return ComparerTextes(aValeur1, aValeur2);
  if (aValeur1.empty() && aValeur2.empty()) return 0;
  // Declared outside the test because aReglages points into this object until both conversions are
  // done.
  std::shared_ptr<const FormatSettings> machine;
  if (aReglages == nullptr) {
    machine = FormatMachine();
    aReglages = machine.get();
  }
  const std::optional<double> converti1 = aValeur1.empty() ? std::nullopt : Convertir(aValeur1, aChampType, *aReglages);
  const std::optional<double> converti2 = aValeur2.empty() ? std::nullopt : Convertir(aValeur2, aChampType, *aReglages);
  const bool isNombre1 = converti1.has_value();
  const bool isNombre2 = converti2.has_value();
  const double nombre1 = converti1.value_or(0);
  const double nombre2 = converti2.value_or(0);
  // An empty value comes before one that converts. If either side does not convert, the pair is
  // ordered as texts and the zeros from value_or are not used. As numbers, "9" and "10" give -1;
  // as texts they would give 1.
  if (aValeur1.empty() && isNombre2) return -1;
  if (aValeur2.empty() && isNombre1) return 1;
  if (!isNombre1 || !isNombre2) return ComparerTextes(aValeur1, aValeur2);
  return nombre1 < nombre2 ? -1 : nombre1 > nombre2 ? 1 : 0;
}

bool SeuilAvecZone(const TzrAlerte& aSeuil) {
  // The second value counts for the "between" operators alone; a zone left there under another
  // operator is ignored.
  return TzrChampReport::ClassIsFormulePossedeName(aSeuil.Valeur1) ||
         (IsOperateurAlerteEntre(aSeuil.Operateur) && TzrChampReport::ClassIsFormulePossedeName(aSeuil.Valeur2));
}

}  // namespace

int TzrChampReport::ClassCompareValeur(const std::string& aValeur1, const std::string& aValeur2, TChampType aChampType,
                                       bool aIsDecroissant) {
  return Comparer(aValeur1, aValeur2, aChampType, aIsDecroissant, nullptr);
}

int TzrChampReport::ClassCompareValeur(const std::string& aValeur1, const std::string& aValeur2, TChampType aChampType,
                                       bool aIsDecroissant, const FormatSettings& aReglages) {
  return Comparer(aValeur1, aValeur2, aChampType, aIsDecroissant, &aReglages);
}

int TzrChampReport::CompareValeur(const std::string& Item1, const std::string& Item2) const {
  // Tested before the sort order, so the podium's "other" member stays last for ascending,
  // descending, fixed and unsorted fields alike.
  if (IsPodium && Podium.IsAutre) {
    const bool autre1 = Item1 == Podium.LibelleAutre;
    const bool autre2 = Item2 == Podium.LibelleAutre;
    if (autre1 && !autre2) return 1;
    if (autre2 && !autre1) return -1;
  }
  switch (Tri()) {
    case tCroissant: return ClassCompareValeur(Item1, Item2, TypeChamp(), false);
    // The items are swapped to reverse the order; the flag tells Comparer about the swap so that
    // it can keep kValueAll first.
    case tDecroissant: return ClassCompareValeur(Item2, Item1, TypeChamp(), true);
    case tFixeSansAjout:
    case tFixeAjoutDebut:
    case tFixeAjoutFin: {
      int position1 = PositionFixer(Item1);
      int position2 = PositionFixer(Item2);
      // A negative position marks a member outside the fixed order. Two such members are ordered
      // as texts. With tFixeSansAjout and tFixeAjoutDebut a single one comes before the listed
      // members, since -1 is less than position 0.
      if (position1 < 0 && position2 < 0) return ComparerTextes(Item1, Item2);
      if (Tri() == tFixeAjoutFin) {
        // Members outside the fixed order come after the listed ones.
        if (position1 < 0) return 1;
        if (position2 < 0) return -1;
      }
      return position1 < position2 ? -1 : position1 > position2 ? 1 : 0;
    }
    case tAucun: return 0;
  }
  return 0;
}

bool TzrChampReport::IsAlerteWebAvecZone() const {
  // Alerts are numbered from 1 and the first inactive one ends the search: if alert 2 is off,
  // alert 3 is not looked at.
  for (int numero = 1; numero <= 3; ++numero) {
    const TzrAlerte& alerte = Alerte(numero);
    if (!alerte.IsActif) return false;
    if (SeuilAvecZone(alerte)) return true;
  }
  return false;
}

bool TzrChampReport::IsSymboleBuilderAvecZone() const {
  // IsSymbole must be tested first, because CalculSymboleType throws on a field that is not a
  // symbol.
  if (!IsSymbole || CalculSymboleType() != cInterne) return false;
  return SeuilAvecZone(Symbole1()) || SeuilAvecZone(Symbole2());
}

bool TzrChampReport::IsPodiumAvecZone() const {
  return IsChecked && IsPodium && ClassIsFormulePossedeName(Podium.Valeur);
}

namespace {
template <typename F>
bool Un(const TzrChampReportList& aListe, F&& aTest) {
  // Stops at the first field that passes the test; an empty list gives false.
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    if (aTest(*aListe.GetItem(i))) return true;
  }
  return false;
}
}  // namespace

bool TzrChampReportList::HasCalculeAvecZone() const {
  return Un(*this, [](const TzrChampReport& c) { return c.IsCalculeAvecZone(); });
}
bool TzrChampReportList::HasPodiumAvecZone() const {
  return Un(*this, [](const TzrChampReport& c) { return c.IsPodiumAvecZone(); });
}
bool TzrChampReportList::HasSymboleBuilderAvecZone() const {
  return Un(*this, [](const TzrChampReport& c) { return c.IsSymboleBuilderAvecZone(); });
}
bool TzrChampReportList::HasAlerteWebAvecZone() const {
  return Un(*this, [](const TzrChampReport& c) { return c.IsAlerteWebAvecZone(); });
}

}  // namespace vantelo
