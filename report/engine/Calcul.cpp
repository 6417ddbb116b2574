// Indicator values of subtotal, cross-subtotal and grand-total records: in-memory aggregation from
// detail records or child groups, values asked from the database, formulas evaluated after
// aggregation, running totals, differences and variations of subtotals.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "model/formula/FormuleContexte.h"
#include "report/definition/IndicateurBDD.h"
#include "report/engine/ComptageDistinct.h"
#include "report/engine/MoteurDimension.h"
#include "report/engine/TableauSimple.h"

namespace vantelo {

namespace {

std::optional<double> Nombre(const std::string& aTexte) {
  if (aTexte.empty()) return std::nullopt;
  return TryStrToFloat(aTexte, *FormatMachine());
}

std::string TexteNombre(double aValeur) { return FloatToStr(aValeur, *FormatMachine()); }

TTexteValeur ValeurSousTotal(const TzrGroupe& aGroupe, TAgregationType aAgregation, int aIndex) {
  const TzrEnregistrement* e = aGroupe.SousTotal(aAgregation);
  if (e == nullptr || !e->HasItem(aIndex)) return {};
  return e->GetValeur(aIndex);
}

// Partial sums keep values of at most this many decimals as exact whole counts of their unit.
constexpr int kDecimalesFixes = 4;
constexpr long long kUniteFixe = 10000;
// Whole parts of at most 14 digits: a value times 10^4 stays far below 2^63.
constexpr int kChiffresEntiersFixes = 14;

// A subtotal's number written into its record through a buffer of the stack: a pass writes one
// per group and value, hundreds of thousands of them.
void EcrireNombre(TzrEnregistrement& aEnregistrement, int aPosition, double aValeur) {
  const std::shared_ptr<const FormatSettings> regional = FormatMachine();
  char tampon[kNumberCharsMax + 16];
  const std::string_view texte = FloatToChars(aValeur, *regional, tampon);
  if (texte.empty()) {
    aEnregistrement.AffecterValeur(aPosition, FloatToStr(aValeur, *regional));
  } else {
    aEnregistrement.AffecterValeur(aPosition, texte);
  }
}

// A partial's sum: written from its exact units where it has them (the same text as from the
// double, without its digits).
template <class TPartiel>
void EcrireSomme(TzrEnregistrement& aEnregistrement, int aPosition, const TPartiel& aPartiel) {
  if (aPartiel.IsFixe) {
    const std::shared_ptr<const FormatSettings> regional = FormatMachine();
    char tampon[kNumberCharsMax + 16];
    const std::string_view texte = ScaledToChars(aPartiel.SommeFixe, kDecimalesFixes, *regional, tampon);
    if (!texte.empty()) {
      aEnregistrement.AffecterValeur(aPosition, texte);
      return;
    }
  }
  EcrireNombre(aEnregistrement, aPosition, aPartiel.Somme);
}

// A number written plainly (an optional minus sign, digits, the regional decimal separator and at
// most kDecimalesFixes digits) as an exact count of 10^-kDecimalesFixes; nullopt for any other
// writing (exponent, more decimals, too many digits, thousands separators), which the caller
// reads as a double instead.
std::optional<long long> LireFixe(std::string_view aTexte, std::string_view aSeparateur) {
  std::size_t i = 0;
  const bool negatif = !aTexte.empty() && aTexte[0] == '-';
  if (negatif) ++i;
  long long entier = 0;
  int chiffres = 0;
  while (i < aTexte.size() && aTexte[i] >= '0' && aTexte[i] <= '9') {
    if (++chiffres > kChiffresEntiersFixes) return std::nullopt;
    entier = entier * 10 + (aTexte[i] - '0');
    ++i;
  }
  long long fraction = 0;
  int decimales = 0;
  if (i < aTexte.size()) {
    if (aSeparateur.size() == 1 ? aTexte[i] != aSeparateur[0]
                                : aSeparateur.empty() || aTexte.compare(i, aSeparateur.size(), aSeparateur) != 0) {
      return std::nullopt;
    }
    i += aSeparateur.size();
    while (i < aTexte.size() && aTexte[i] >= '0' && aTexte[i] <= '9') {
      if (++decimales > kDecimalesFixes) return std::nullopt;
      fraction = fraction * 10 + (aTexte[i] - '0');
      ++i;
    }
    if (i != aTexte.size() || decimales == 0) return std::nullopt;
  }
  if (chiffres == 0) return std::nullopt;
  for (int d = decimales; d < kDecimalesFixes; ++d) fraction *= 10;
  const long long valeur = entier * kUniteFixe + fraction;
  return negatif ? -valeur : valeur;
}

// A detail record's share of an indicator's partial: for an averaged indicator, the cell's sum
// and count of values where the report query gave them (aPlaceSomme, the count after it), else the
// shown value counted once. aFixe receives the exact value in units of 10^-kDecimalesFixes when
// the text is written with few enough decimals.
bool LirePoids(const TzrEnregistrement& aEnregistrement, int aPosition, int aPlaceSomme, const FormatSettings& aRegional,
               double& aSomme, double& aNombre, std::optional<long long>& aFixe) {
  TTexteValeur texte;
  aNombre = 1;
  if (aPlaceSomme >= 0 && aEnregistrement.HasItem(aPlaceSomme) && aEnregistrement.HasItem(aPlaceSomme + 1)) {
    const TTexteValeur nombre = aEnregistrement.GetValeur(aPlaceSomme + 1);
    if (nombre.empty()) return false;
    // A count is nearly always written as plain digits: read as TryStrToFloat reads them.
    long long entier = 0;
    std::size_t i = 0;
    while (i < nombre.size() && i < 15 && nombre[i] >= '0' && nombre[i] <= '9') entier = entier * 10 + (nombre[i++] - '0');
    if (i == nombre.size()) {
      if (entier <= 0) return false;
      aNombre = static_cast<double>(entier);
    } else {
      const std::optional<double> n = TryStrToFloat(nombre, aRegional);
      if (!n || !(*n > 0)) return false;
      aNombre = *n;
    }
    texte = aEnregistrement.GetValeur(aPlaceSomme);
  } else {
    if (!aEnregistrement.HasItem(aPosition)) return false;
    texte = aEnregistrement.GetValeur(aPosition);
  }
  if (texte.empty()) return false;
  aFixe = LireFixe(texte, aRegional.DecimalSeparator);
  if (aFixe) {
    aSomme = static_cast<double>(*aFixe) / static_cast<double>(kUniteFixe);
    return true;
  }
  const std::optional<double> v = TryStrToFloat(texte, aRegional);
  if (!v) return false;
  aSomme = *v;
  return true;
}

// The average of the values beneath the records: their sum over their count.
void CalculerMoyennePonderee(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aDetail, int aIndex,
                             int aPlaceSomme) {
  const std::shared_ptr<const FormatSettings> regional = FormatMachine();
  double somme = 0;
  double nombre = 0;
  for (const TzrEnregistrement* e : aDetail) {
    double s = 0;
    double n = 0;
    std::optional<long long> fixe;
    if (!LirePoids(*e, aIndex, aPlaceSomme, *regional, s, n, fixe)) continue;
    somme += s;
    nombre += n;
  }
  aEnregistrement.AffecterValeur(aIndex, nombre > 0 ? TexteNombre(somme / nombre) : std::string());
}

// The child-group average of a weighted indicator: the values beneath every child whose subtotal
// has a value, their sum over their count.
void CalculerMoyenneGroupesPonderee(TzrEnregistrement& aEnregistrement, const TzrGroupeList& aGroupes, int aIndex,
                                    TAgregationType aAgregation, int aPlaceSomme) {
  const std::shared_ptr<const FormatSettings> regional = FormatMachine();
  double somme = 0;
  double nombre = 0;
  for (const TzrGroupe* g : aGroupes) {
    if (!Nombre(ValeurSousTotal(*g, aAgregation, aIndex))) continue;
    for (const TzrEnregistrement* e : g->zrEnregistrementList()) {
      double s = 0;
      double n = 0;
      std::optional<long long> fixe;
      if (!LirePoids(*e, aIndex, aPlaceSomme, *regional, s, n, fixe)) continue;
      somme += s;
      nombre += n;
    }
  }
  aEnregistrement.AffecterValeur(aIndex, nombre > 0 ? TexteNombre(somme / nombre) : std::string());
}

// Child-group sum or count: written unless every child's value is missing.
void CalculerSommeGroupes(TzrEnregistrement& aEnregistrement, const TzrGroupeList& aGroupes, int aIndex,
                          TAgregationType aAgregation) {
  double somme = 0;
  int manquants = 0;
  for (const TzrGroupe* g : aGroupes) {
    if (const std::optional<double> v = Nombre(ValeurSousTotal(*g, aAgregation, aIndex))) {
      somme += *v;
    } else {
      ++manquants;
    }
  }
  aEnregistrement.AffecterValeur(aIndex, manquants < aGroupes.Count() ? TexteNombre(somme) : std::string());
}

// Child-group average weighted by each child's count of usable values.
void CalculerMoyenneGroupes(TzrEnregistrement& aEnregistrement, const TzrGroupeList& aGroupes, int aIndex,
                            TAgregationType aAgregation) {
  double somme = 0;
  double poids = 0;
  for (const TzrGroupe* g : aGroupes) {
    const std::optional<double> v = Nombre(ValeurSousTotal(*g, aAgregation, aIndex));
    if (!v) continue;
    int w = 0;
    for (const TzrEnregistrement* e : g->zrEnregistrementList()) {
      if (e->HasItem(aIndex) && Nombre(e->GetValeur(aIndex))) ++w;
    }
    somme += *v * w;
    poids += w;
  }
  aEnregistrement.AffecterValeur(aIndex, poids != 0 ? TexteNombre(somme / poids) : std::string());
}

void CalculerExtremumGroupes(TzrEnregistrement& aEnregistrement, const TzrGroupeList& aGroupes, int aIndex,
                             TAgregationType aAgregation, TChampType aType, bool aIsMaximum) {
  if (aGroupes.IsEmpty()) return;
  if (aType == ftzrTexte || aType == ftzrBooleen) {
    std::string resultat = ValeurSousTotal(*aGroupes.GetItem(0), aAgregation, aIndex);
    for (int i = 1; i < aGroupes.Count(); ++i) {
      const std::string& valeur = ValeurSousTotal(*aGroupes.GetItem(i), aAgregation, aIndex);
      if (aIsMaximum ? valeur > resultat : valeur < resultat) resultat = valeur;
    }
    aEnregistrement.AffecterValeur(aIndex, resultat);
    return;
  }
  std::optional<double> resultat;
  for (const TzrGroupe* g : aGroupes) {
    const std::optional<double> v = LireValeurTypee(ValeurSousTotal(*g, aAgregation, aIndex), aType);
    if (!v) continue;
    if (!resultat || (aIsMaximum ? *v >= *resultat : *v <= *resultat)) resultat = v;
  }
  if (resultat) aEnregistrement.AffecterValeur(aIndex, EcrireValeurTypee(*resultat, aType));
}

}  // namespace

struct TzrGroupe::TCalculContexte {
  TzrEnregistrement& Enregistrement;
  const std::vector<TzrChampReport*>& Indicateurs;
  const TzrGroupeList& Groupes;
  TzrEnregistrementVue Detail;
  bool IsMoyenneUtiliseGroupe;
  TzrChampReport* ChpIndic;
  TAgregationType Agreg;
  bool IsAAfficher;
  bool IsVerifierSousTotalFait;
  bool IsForcerCalcul;
  bool IsGererCumul;
  bool IsGererVariationDifference;
  bool IsCalculSousTotalCroise;
  TzrIndexList* CacherLigne;
  TzrIndexList* CacherColonne;
  bool IsEnfantsVerifies = false;
};

namespace {

bool IsCalculeApresAgregation(const TzrChampReport& aIndicateur) {
  const bool symboleInterne = aIndicateur.IsSymbole && aIndicateur.CalculSymboleType() == cInterne;
  return !symboleInterne && aIndicateur.IsFormulePossible() && aIndicateur.IsCalculTotalBD;
}

}  // namespace

void TzrGroupe::Calculer(TzrEnregistrement& aEnregistrement, const std::vector<TzrChampReport*>& aChampIndicateurList,
                         const TzrGroupeList& aGroupeList,
                         TzrEnregistrementVue aDetailEnregistrementList, bool aIsMoyenneUtiliseGroupe,
                         TzrChampReport* aChpIndic, TAgregationType aAgreg, bool aIsAAfficher,
                         bool aIsVerifierSousTotalFait, bool aIsForcerCalcul, bool aIsGererCumul,
                         bool aIsGererVariationDifference, bool aIsCalculSousTotalCroise,
                         TzrIndexList* aIndexCacherSousTotalLigneList, TzrIndexList* aIndexCacherSousTotalColonneList) {
  TCalculContexte contexte{aEnregistrement,
                           aChampIndicateurList,
                           aGroupeList,
                           aDetailEnregistrementList,
                           aIsMoyenneUtiliseGroupe,
                           aChpIndic,
                           aAgreg,
                           aIsAAfficher,
                           aIsVerifierSousTotalFait,
                           aIsForcerCalcul,
                           aIsGererCumul,
                           aIsGererVariationDifference,
                           aIsCalculSousTotalCroise,
                           aIndexCacherSousTotalLigneList,
                           aIndexCacherSousTotalColonneList};
  const int d = FMoteur->CountDimension();
  for (std::size_t i = 0; i < aChampIndicateurList.size(); ++i) {
    TzrChampReport* indicateur = aChampIndicateurList[i];
    if (aChpIndic != nullptr && indicateur != aChpIndic) continue;
    if (IsCalculeApresAgregation(*indicateur)) continue;
    CalculerIndicateur(contexte, *indicateur, d + static_cast<int>(i));
  }
  for (std::size_t i = 0; i < aChampIndicateurList.size(); ++i) {
    TzrChampReport* indicateur = aChampIndicateurList[i];
    if (aChpIndic != nullptr && indicateur != aChpIndic) continue;
    if (!IsCalculeApresAgregation(*indicateur)) continue;
    CalculerFormuleIndicateur(aEnregistrement, aChampIndicateurList, *indicateur, d + static_cast<int>(i));
  }
}

void TzrGroupe::CalculerFormuleIndicateur(TzrEnregistrement& aEnregistrement,
                                          const std::vector<TzrChampReport*>& aChampIndicateurList,
                                          TzrChampReport& aIndicateur, int aPosition) {
  const int d = FMoteur->CountDimension();
  for (std::size_t i = 0; i < aChampIndicateurList.size(); ++i) {
    TzrChampReport* indicateur = aChampIndicateurList[i];
    if (indicateur->IsFormulePossible()) continue;
    const int position = d + static_cast<int>(i);
    const TTexteValeur valeur = aEnregistrement.HasItem(position) ? aEnregistrement.GetValeur(position) : TTexteValeur();
    // Evaluated row by row, a field over a model field reads its value through its sources: the
    // aggregated value goes down the whole chain.
    for (TzrChamp* champ = indicateur; champ != nullptr;) {
      champ->SetValeurTexte(valeur);
      auto* bi = dynamic_cast<TzrChampBI*>(champ);
      champ = bi != nullptr ? bi->zrChampSource() : nullptr;
    }
  }
  if (FzrReport != nullptr) FzrReport->zrChampIndicateurList().AffecterNoLigne(-1);
  // The record list's generation frees the parsed formulas once the rows are read.
  if (aIndicateur.Formule() == nullptr) aIndicateur.CreerFormule();
  TzrNoLigne ligne;
  ligne.Incrementer();
  std::string valeur;
  if (!aIndicateur.GetIsNull(&ligne)) {
    switch (aIndicateur.GetTypeChampRetour()) {
      case ftzrBooleen: valeur = aIndicateur.GetValeurBooleen(&ligne) ? "-1" : "0"; break;
      case ftzrNumerique: valeur = TexteNombre(aIndicateur.GetValeurNumerique(&ligne)); break;
      case ftzrDateTime:
      case ftzrDate:
      case ftzrTime:
        valeur = EcrireValeurTypee(aIndicateur.GetValeurDateTime(&ligne), aIndicateur.GetTypeChampRetour());
        break;
      default: valeur = aIndicateur.GetValeurTexte(&ligne); break;
    }
  }
  aEnregistrement.AffecterValeur(aPosition, valeur);
}

void TzrGroupe::VerifierEnfants(TCalculContexte& aContexte) {
  if (!aContexte.IsVerifierSousTotalFait || aContexte.IsEnfantsVerifies) return;
  aContexte.IsEnfantsVerifies = true;
  for (TzrGroupe* enfant : aContexte.Groupes) {
    enfant->CalculerSousTotal(aContexte.Agreg, aContexte.ChpIndic, aContexte.IsForcerCalcul, false,
                              aContexte.CacherLigne, aContexte.CacherColonne);
  }
}

std::string TzrGroupe::DonnerValeurBDD(TCalculContexte& aContexte, TzrChampReport& aIndicateur) {
  if (FIsVider) return {};
  if (&aIndicateur != aContexte.ChpIndic && !aIndicateur.IsUsedTriSurIndicateur() &&
      aIndicateur.Pourcentage.Mode != aPourcentage && !aContexte.IsAAfficher) {
    return {};
  }
  if (aContexte.Detail.size() == 1 && aContexte.Groupes.IsEmpty()) {
    const TzrEnregistrement& seul = *aContexte.Detail.front();
    const int position = aIndicateur.PlaceDansRequete;
    return seul.HasItem(position) ? seul.GetValeur(position).str() : std::string();
  }
  // A distinct count over the cells beneath the record, from the pairs read once for the run (pairs
  // given in memory need no connection).
  if (FzrReport->GetConnexion() == nullptr &&
      !(aIndicateur.Agregation() == aNombreDeSansDoublon && FMoteur->HasComptageDistinct(aIndicateur))) {
    throw ExceptionDetail("Calcul impossible car aucune connexion n'est définie");
  }
  if (aIndicateur.Agregation() == aNombreDeSansDoublon) {
    if (TzrComptageDistinct* comptage = FMoteur->ComptageDistinct(aIndicateur)) {
      std::vector<TzrEnregistrementVue> candidats;
      for (const TzrGroupe* g : aContexte.Groupes) candidats.push_back(g->zrEnregistrementList());
      if (candidats.empty()) candidats.push_back(aContexte.Detail);
      if (const std::optional<std::size_t> nombre =
              comptage->Compter(aContexte.Enregistrement, candidats, FMoteur->CountDimension(),
                                FMoteur->zrEnregistrementList())) {
        return std::to_string(*nombre);
      }
    }
  }
  return CalculerValeurIndicateurBDD(nullptr, aContexte.Enregistrement, aIndicateur);
}

void TzrGroupe::AppliquerRegleCacher(TCalculContexte& aContexte, TzrChampReport& aIndicateur) {
  (void)aIndicateur;
  TzrChampReport* indic = aContexte.ChpIndic;
  if (indic == nullptr || !indic->GetIsCacherElement1()) return;
  const TAlignementIndicateurType alignement = FzrReport->AlignementIndicateurTableau;
  if (alignement == alColonne && indic->DifferenceVariation.IsReferenceColonne) {
    if (aContexte.CacherColonne != nullptr) aContexte.CacherColonne->Add(aContexte.Enregistrement.PlaceColonne, indic);
  } else if (alignement == alLigne && indic->DifferenceVariation.IsReferenceLigne) {
    if (aContexte.CacherLigne != nullptr) aContexte.CacherLigne->Add(aContexte.Enregistrement.PlaceLigne, indic);
  }
}

void TzrGroupe::CalculerDifferenceSousTotal(TCalculContexte& aContexte, TzrChampReport& aIndicateur, int aPosition) {
  TzrEnregistrement& e = aContexte.Enregistrement;
  const TOperationIndicateur& operation = aIndicateur.DifferenceVariation;
  const bool ligne = FMoteur->Type() == mLigne;
  const bool travers = ligne ? operation.IsReferenceLigne : operation.IsReferenceColonne;
  auto vider = [&] {
    e.SetValeur(aPosition, std::string());
    AppliquerRegleCacher(aContexte, aIndicateur);
  };
  TzrGroupe* precedent = nullptr;
  if (FzrGroupeParent == nullptr || !IsCalculerOperation(aIndicateur) ||
      (precedent = DonnerGroupePrecedent(NiveauReference(operation), e, travers)) == nullptr) {
    vider();
  } else {
    const TzrEnregistrement* ep = precedent->SousTotal(aContexte.Agreg);
    const std::string texteCourant = e.GetValeurBis(aPosition);
    const std::string textePrecedent = ep != nullptr && ep->HasItem(aPosition) ? ep->GetValeurBis(aPosition).str() : std::string();
    const std::optional<double> courant = Nombre(texteCourant);
    const std::optional<double> prec = Nombre(textePrecedent);
    if (operation.Mode == aDifference) {
      if (!courant && !prec) {
        e.SetValeur(aPosition, std::string());
        MontrerInformation(e.Debug() + "\r\n" + e.DebugBis() + "\r\n" + (ep != nullptr ? ep->Debug() + "\r\n" + ep->DebugBis() : std::string()),
                           false);
      } else {
        e.SetValeur(aPosition, TexteNombre(courant.value_or(0) - prec.value_or(0)));
      }
    } else if (courant && prec && *prec != 0) {
      e.SetValeur(aPosition, TexteNombre((*courant - *prec) / std::fabs(*prec)));
    } else {
      e.SetValeur(aPosition, std::string());
    }
  }
  VerifierEnfants(aContexte);
}

void TzrGroupe::CalculerCumulSousTotal(TCalculContexte& aContexte, int aPosition) {
  TzrEnregistrement& e = aContexte.Enregistrement;
  const bool ligne = FMoteur->Type() == mLigne;
  if (aContexte.Groupes.IsEmpty()) {
    std::vector<TzrEnregistrement*> detail(aContexte.Detail.begin(), aContexte.Detail.end());
    std::stable_sort(detail.begin(), detail.end(), [&](const TzrEnregistrement* a, const TzrEnregistrement* b) {
      return ligne ? ComparerPlaceColonne(*a, *b) < 0 : ComparerPlaceLigne(*a, *b) < 0;
    });
    for (auto it = detail.rbegin(); it != detail.rend(); ++it) {
      if (!(*it)->HasItem(aPosition)) continue;
      const TTexteValeur valeur = (*it)->GetValeur(aPosition);
      if (Nombre(valeur)) {
        e.SetValeur(aPosition, valeur);
        return;
      }
    }
    return;
  }
  std::vector<TzrGroupe*> enfants(aContexte.Groupes.begin(), aContexte.Groupes.end());
  std::stable_sort(enfants.begin(), enfants.end(),
                   [](const TzrGroupe* a, const TzrGroupe* b) { return ComparerGroupePlace(*a, *b) < 0; });
  for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) {
    const std::string& valeur = ValeurSousTotal(**it, aDefaut, aPosition);
    if (Nombre(valeur)) {
      e.SetValeur(aPosition, valeur);
      return;
    }
  }
}

std::optional<TzrGroupe::TPartiel> TzrGroupe::Partiel(int aPosition) {
  TzrMoteurDimension& moteur = *FMoteur;
  if (moteur.FPassePartiels == 0) return std::nullopt;
  if (FGenerationPartiels != moteur.FPassePartiels) {
    FPartiels.clear();
    FGenerationPartiels = moteur.FPassePartiels;
  }
  for (const TPartiel& p : FPartiels) {
    if (p.Position == aPosition) return p;
  }
  std::vector<int>& voulues = moteur.FPositionsPartiels;
  if (std::find(voulues.begin(), voulues.end(), aPosition) == voulues.end()) voulues.push_back(aPosition);
  if (moteur.FPasseTable != moteur.FPassePartiels) moteur.PreparerTablePartiels(aPosition);
  if (FGenerationTable == moteur.FPassePartiels && FIndexTable >= 0) {
    const std::vector<int>& colonnes = moteur.FPositionsTable;
    const auto colonne = std::find(colonnes.begin(), colonnes.end(), aPosition);
    if (colonne != colonnes.end()) {
      const TPartiel& p = moteur.FTablePartiels[static_cast<std::size_t>(FIndexTable) * colonnes.size() +
                                                static_cast<std::size_t>(colonne - colonnes.begin())];
      if (p.Position == aPosition) return p;
    }
  }
  // Every position the pass wants is worked out at once: the records are read once for all.
  std::vector<int> aLire;
  std::size_t enfantsTaille = 0;
  for (const TzrGroupe* enfant : FzrGroupeList) enfantsTaille += enfant->FzrEnregistrementList.size();
  const bool partition = !FzrGroupeList.IsEmpty() && enfantsTaille == FzrEnregistrementList.size();
  for (const int position : std::vector<int>(voulues)) {
    if (std::any_of(FPartiels.begin(), FPartiels.end(), [&](const TPartiel& p) { return p.Position == position; })) {
      continue;
    }
    bool combine = partition;
    TPartiel total;
    total.Position = position;
    for (std::size_t i = 0; combine && i < static_cast<std::size_t>(FzrGroupeList.Count()); ++i) {
      const std::optional<TPartiel> p = FzrGroupeList.GetItem(static_cast<int>(i))->Partiel(position);
      if (!p) {
        combine = false;
        break;
      }
      total.Combiner(*p);
      if (!total.IsEntier && !total.IsFixe) combine = false;
    }
    if (combine && total.IsExact()) {
      FPartiels.push_back(total);
    } else {
      aLire.push_back(position);
    }
  }
  if (!aLire.empty()) {
    // The same reading and the same order of additions as the aggregation over the records.
    const std::shared_ptr<const FormatSettings> regional = FormatMachine();
    std::vector<TPartiel> lus(aLire.size());
    std::vector<char> complets(aLire.size(), 1);
    for (std::size_t k = 0; k < aLire.size(); ++k) lus[k].Position = aLire[k];
    const TzrEnregistrementVue liste = FzrEnregistrementList;
    std::vector<int> placesSomme(aLire.size());
    for (std::size_t k = 0; k < aLire.size(); ++k) placesSomme[k] = moteur.PlaceSommePartiel(aLire[k]);
    for (std::size_t i = 0; i < liste.size(); ++i) {
      PrechargerSuite(liste, i, aLire.front() & ~kPositionPonderee);
      const TzrEnregistrement& e = *liste[i];
      for (std::size_t k = 0; k < aLire.size(); ++k) {
        const int position = aLire[k] & ~kPositionPonderee;
        if (!e.HasItem(position)) {
          complets[k] = 0;
          continue;
        }
        double v = 0;
        double n = 0;
        std::optional<long long> fixe;
        if (LirePoids(e, position, placesSomme[k], *regional, v, n, fixe)) lus[k].Ajouter(v, n, fixe);
      }
    }
    for (std::size_t k = 0; k < aLire.size(); ++k) {
      if (!complets[k]) continue;
      // An exact sum replaces the one added in the records' order (the same for whole numbers).
      if (!lus[k].IsExact()) {
        lus[k].IsEntier = false;
        lus[k].IsFixe = false;
      }
      FPartiels.push_back(lus[k]);
    }
  }
  for (const TPartiel& p : FPartiels) {
    if (p.Position == aPosition) return p;
  }
  return std::nullopt;
}

bool TzrGroupe::TPartiel::TerminerLigne() {
  static_assert(kUniteFixe == 10000, "AjouterFixe counts in units of 10^-4");
  if (Position == kLignePerdue) return false;
  const double fixe = static_cast<double>(SommeFixe / kUniteFixe) +
                      static_cast<double>(SommeFixe % kUniteFixe) / static_cast<double>(kUniteFixe);
  // Without other values, IsExact takes the sum from the units; with others, the sum is exact
  // only where every value is whole, and so are then both parts.
  Somme = IsFixe ? fixe : Somme + fixe;
  return true;
}

bool TzrGroupe::TPartiel::IsExact() {
  // Below 2^53 every whole number and every sum of them is exact in a double, whatever the order.
  constexpr double kExact = 9007199254740992.0;
  if (IsEntier && SommeAbsolue < kExact) return true;
  if (!IsFixe) return false;
  Somme = static_cast<double>(SommeFixe / kUniteFixe) +
          static_cast<double>(SommeFixe % kUniteFixe) / static_cast<double>(kUniteFixe);
  return true;
}

int TzrMoteurDimension::PlaceSommePartiel(int aPositionPartiel) const {
  if ((aPositionPartiel & kPositionPonderee) == 0) return -1;
  const int i = (aPositionPartiel & ~kPositionPonderee) - CountDimension();
  if (i < 0 || i >= static_cast<int>(FzrChampIndicateurList.size())) return -1;
  return FzrChampIndicateurList[static_cast<std::size_t>(i)]->PlaceSommeMoyenne;
}

bool TzrMoteurDimension::SuitesEnOrdreMemoire(const std::vector<TzrGroupe*>& aGroupes, std::vector<int>& aGroupeDe,
                                              std::vector<int>& aVisite) const {
  if (FzrResultat == nullptr) return false;
  const std::vector<int>& avant = FzrResultat->OrdreAvantPermutation();
  const TzrEnregistrementVue liste = FzrEnregistrementList;
  const std::size_t n = liste.size();
  if (avant.empty() || avant.size() > n || static_cast<std::size_t>(FzrResultat->Count()) != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (FzrResultat->GetItem(static_cast<int>(i)) != liste[i]) return false;
  }
  aGroupeDe.assign(n, -1);
  std::size_t debut = 0;
  for (std::size_t f = 0; f < aGroupes.size(); ++f) {
    const TzrEnregistrementVue sienne = aGroupes[f]->FzrEnregistrementList;
    if (debut + sienne.size() > n) return false;
    for (std::size_t i = 0; i < sienne.size(); ++i) {
      if (sienne[i] != liste[debut + i]) return false;
      aGroupeDe[debut + i] = static_cast<int>(f);
    }
    debut += sienne.size();
  }
  if (debut != n) return false;
  aVisite.resize(n);
  for (std::size_t k = 0; k < avant.size(); ++k) aVisite[static_cast<std::size_t>(avant[k])] = static_cast<int>(k);
  for (std::size_t k = avant.size(); k < n; ++k) aVisite[k] = static_cast<int>(k);
  return true;
}

std::vector<TzrGroupe*> TzrMoteurDimension::GroupesDuNiveau(int aNiveau) const {
  std::vector<TzrGroupe*> groupes;
  std::vector<TzrGroupe*> pile(FzrGroupeList.begin(), FzrGroupeList.end());
  std::reverse(pile.begin(), pile.end());
  while (!pile.empty()) {
    TzrGroupe* g = pile.back();
    pile.pop_back();
    if (g->FzrGroupeList.IsEmpty() || (aNiveau >= 0 && g->FNiveau >= aNiveau)) {
      groupes.push_back(g);
    } else {
      for (int i = g->FzrGroupeList.Count(); i-- > 0;) pile.push_back(g->FzrGroupeList.GetItem(i));
    }
  }
  return groupes;
}

void TzrMoteurDimension::PreparerTablePartiels(int aPosition) {
  FPasseTable = FPassePartiels;
  FTablePartiels.clear();
  FPositionsTable.clear();
  if (FzrGroupeList.IsEmpty()) return;
  const TzrEnregistrementVue liste = FzrEnregistrementList;
  const std::size_t n = liste.size();
  // The groups, each before its children (the engine first), depth first, so that the
  // last-level groups come in the order of the tree; each group's row is its place in that order.
  // What the rest of the work needs of a group is noted here, at its one visit: a pass of
  // hundreds of thousands of groups otherwise waits on memory for each of them again and again.
  std::vector<TzrGroupe*> feuilles;
  std::vector<std::size_t> rangFeuille;
  std::vector<int> parent;
  std::vector<std::size_t> taille;
  std::vector<char> isFeuille;
  std::vector<std::pair<TzrGroupe*, int>> pile{{this, -1}};
  while (!pile.empty()) {
    const auto [g, sonParent] = pile.back();
    pile.pop_back();
    const std::size_t rang = parent.size();
    const int enfants = g->FzrGroupeList.Count();
    const bool feuille = enfants == 0 && g != this;
    if (feuille) {
      feuilles.push_back(g);
      rangFeuille.push_back(rang);
    }
    parent.push_back(sonParent);
    taille.push_back(g->FzrEnregistrementList.size());
    isFeuille.push_back(feuille ? 1 : 0);
    g->FIndexTable = static_cast<int>(rang);
    g->FGenerationTable = FPassePartiels;
    for (int i = enfants; i-- > 0;) pile.emplace_back(g->FzrGroupeList.GetItem(i), static_cast<int>(rang));
  }
  const std::size_t nombreGroupes = parent.size();
  // The last-level groups, in order, must hold the engine's records as consecutive runs. When
  // the records lie in memory in the engine's order, the runs are read one after the other and
  // need no record-to-group map.
  std::vector<int> feuilleDe;
  std::vector<int> visite;
  const bool permutes = SuitesEnOrdreMemoire(feuilles, feuilleDe, visite);
  if (!permutes) {
    std::size_t debut = 0;
    for (const TzrGroupe* feuille : feuilles) {
      const TzrEnregistrementVue sienne = feuille->FzrEnregistrementList;
      if (debut + sienne.size() > n) return;
      for (std::size_t i = 0; i < sienne.size(); ++i) {
        if (sienne[i] != liste[debut + i]) return;
      }
      debut += sienne.size();
    }
    if (debut != n) return;
  }
  // The positions asked so far in this pass and those of the summed, averaged and counted
  // indicators (a count's subtotal sums the cells' counts).
  std::vector<int> positions = FPositionsPartiels;
  if (std::find(positions.begin(), positions.end(), aPosition) == positions.end()) positions.push_back(aPosition);
  const int d = CountDimension();
  for (std::size_t i = 0; i < FzrChampIndicateurList.size(); ++i) {
    const TAgregationType a = FzrChampIndicateurList[i]->Agregation();
    int position = d + static_cast<int>(i);
    if (a == aMoyenne && FzrChampIndicateurList[i]->PlaceSommeMoyenne >= 0) position |= kPositionPonderee;
    if ((a == aSomme || a == aMoyenne || a == aNombreDe) &&
        std::find(positions.begin(), positions.end(), position) == positions.end()) {
      positions.push_back(position);
    }
  }
  const std::size_t nombrePositions = positions.size();
  std::vector<int> placesSomme(nombrePositions);
  for (std::size_t k = 0; k < nombrePositions; ++k) placesSomme[k] = PlaceSommePartiel(positions[k]);

  // What the row engine read just before, when it read these records in the order they had
  // before this engine's ordering: aLus[j] is then record j of that order, this engine's record
  // visite[j].
  TzrMoteurDimension* autre = GetAutreMoteur();
  std::vector<std::size_t> colonneLue(nombrePositions);
  bool parLus = false;
  if (FType == mColonne && autre != nullptr && permutes && autre->FPasseLus != 0 &&
      autre->FPasseLus == autre->FPasseTable && autre->FLus.size() == n * autre->FPositionsLus.size()) {
    const TzrEnregistrementVue siennes = autre->FzrEnregistrementList;
    parLus = siennes.size() == n;
    for (std::size_t k = 0; parLus && k < nombrePositions; ++k) {
      const auto it = std::find(autre->FPositionsLus.begin(), autre->FPositionsLus.end(), positions[k]);
      if (it == autre->FPositionsLus.end()) parLus = false;
      else colonneLue[k] = static_cast<std::size_t>(it - autre->FPositionsLus.begin());
    }
    for (std::size_t j = 0; parLus && j < n; ++j) parLus = siennes[j] == liste[static_cast<std::size_t>(visite[j])];
  }
  std::vector<TLu> lus;
  if (parLus) {
    lus.swap(autre->FLus);
  }
  const std::size_t largeurLue = parLus ? autre->FPositionsLus.size() : nombrePositions;
  if (autre != nullptr) autre->OublierLus();
  // The row engine keeps what it reads for the column engine, when that one has groups to make.
  const bool garderLus = FType == mLigne && autre != nullptr && !autre->IsVide();
  OublierLus();
  if (garderLus) lus.assign(n * nombrePositions, TLu());

  // The last-level groups' sums first, straight into their rows of the table.
  FTablePartiels.assign(nombreGroupes * nombrePositions, TPartiel());
  FPositionsTable = positions;
  std::vector<char> complets(feuilles.size() * nombrePositions, 1);
  const std::shared_ptr<const FormatSettings> regional = FormatMachine();
  const int premiere = positions.front() & ~kPositionPonderee;
  // One value of one record into its group's sum (aCase: the group's leaf and the position); what
  // was read into aLu when it is kept.
  const auto lire = [&](const TzrEnregistrement& e, std::size_t k, TPartiel& aCumul, std::size_t aCase, TLu* aLu) {
    const int position = positions[k] & ~kPositionPonderee;
    if (!e.HasItem(position)) {
      complets[aCase] = 0;
      if (aLu != nullptr) aLu->SetEtat(kLuAbsent);
      return;
    }
    double v = 0;
    double nombre = 0;
    std::optional<long long> fixe;
    if (!LirePoids(e, position, placesSomme[k], *regional, v, nombre, fixe)) {
      if (aLu != nullptr) aLu->SetEtat(kLuSansPoids);
      return;
    }
    if (fixe) {
      aCumul.AjouterFixe(*fixe, static_cast<long long>(nombre));
    } else {
      aCumul.Ajouter(v, nombre, fixe);
    }
    if (aLu == nullptr) return;
    // The count as the partial counts it.
    if (!(fixe && nombre >= 1 && nombre < 4096 && aLu->SetFixe(*fixe, static_cast<long long>(nombre)))) {
      aLu->SetEtat(kLuAutre);
    }
  };
  // One record of the engine (its place p) into the row of its group (its leaf f).
  const auto lireEnregistrement = [&](std::size_t p, std::size_t f) {
    TPartiel* ligne = &FTablePartiels[rangFeuille[f] * nombrePositions];
    const std::size_t cases = f * nombrePositions;
    const TzrEnregistrement& e = *liste[p];
    TLu* ligneGardee = garderLus ? &lus[p * nombrePositions] : nullptr;
    for (std::size_t k = 0; k < nombrePositions; ++k) {
      lire(e, k, ligne[k], cases + k, ligneGardee != nullptr ? ligneGardee + k : nullptr);
    }
  };
  if (!permutes) {
    // The runs one after the other, as the records lie.
    std::size_t p = 0;
    for (std::size_t f = 0; f < feuilles.size(); ++f) {
      const std::size_t fin = p + taille[rangFeuille[f]];
      for (; p < fin; ++p) {
        if (p + 16 < n) TzrEnregistrement::PrechargerEnregistrement(liste[p + 16]);
        if (p + 8 < n) liste[p + 8]->PrechargerValeur(premiere);
        lireEnregistrement(p, f);
      }
    }
  }
  for (std::size_t j = 0; permutes && j < n; ++j) {
    const std::size_t p = static_cast<std::size_t>(visite[j]);
    const std::size_t f = static_cast<std::size_t>(feuilleDe[p]);
    if (parLus) {
      // The dense copy in its order; the groups' sums, smaller, out of order: fetched ahead.
      if (j + 16 < n) __builtin_prefetch(&feuilleDe[static_cast<std::size_t>(visite[j + 16])]);
      if (j + 8 < n) {
        __builtin_prefetch(&FTablePartiels[rangFeuille[static_cast<std::size_t>(
                                               feuilleDe[static_cast<std::size_t>(visite[j + 8])])] *
                                           nombrePositions]);
      }
      TPartiel* ligne = &FTablePartiels[rangFeuille[f] * nombrePositions];
      const std::size_t cases = f * nombrePositions;
      const TLu* ligneLue = &lus[j * largeurLue];
      for (std::size_t k = 0; k < nombrePositions; ++k) {
        const TLu& lu = ligneLue[colonneLue[k]];
        switch (lu.Etat()) {
          case kLuAbsent: complets[cases + k] = 0; break;
          case kLuSansPoids: break;
          case kLuFixe: ligne[k].AjouterFixe(lu.Fixe(), lu.Nombre()); break;
          default: lire(*liste[p], k, ligne[k], cases + k, nullptr); break;
        }
      }
      continue;
    }
    if (j + 16 < n) TzrEnregistrement::PrechargerEnregistrement(liste[static_cast<std::size_t>(visite[j + 16])]);
    if (j + 8 < n) liste[static_cast<std::size_t>(visite[j + 8])]->PrechargerValeur(premiere);
    lireEnregistrement(p, f);
  }
  if (garderLus) {
    FLus.swap(lus);
    FPositionsLus = positions;
    FPasseLus = FPassePartiels;
  }
  // Children before their parents; each parent adds its children's rows in their order, listed
  // as they are met (the last child first).
  std::vector<std::size_t> tailleEnfants(nombreGroupes, 0);
  std::vector<int> premierEnfant(nombreGroupes, -1);
  std::vector<int> suivant(nombreGroupes, -1);
  std::size_t f = feuilles.size();
  for (std::size_t i = nombreGroupes; i-- > 0;) {
    TPartiel* ligne = &FTablePartiels[i * nombrePositions];
    if (isFeuille[i]) {
      --f;
      for (std::size_t k = 0; k < nombrePositions; ++k) {
        TPartiel& c = ligne[k];
        // Only sums that do not depend on the order of the additions.
        c.Position = c.TerminerLigne() && complets[f * nombrePositions + k] && c.IsExact() ? positions[k] : -1;
      }
    } else {
      const bool partition = premierEnfant[i] >= 0 && tailleEnfants[i] == taille[i];
      for (std::size_t k = 0; k < nombrePositions; ++k) {
        TPartiel total;
        total.Position = positions[k];
        bool combine = partition;
        for (int enfant = premierEnfant[i]; combine && enfant >= 0; enfant = suivant[static_cast<std::size_t>(enfant)]) {
          const TPartiel& p = FTablePartiels[static_cast<std::size_t>(enfant) * nombrePositions + k];
          if (p.Position < 0) {
            combine = false;
            break;
          }
          total.Combiner(p);
          if (!total.IsEntier && !total.IsFixe) combine = false;
        }
        if (combine && total.IsExact()) {
          ligne[k] = total;
        } else {
          ligne[k].Position = -1;
        }
      }
    }
    if (parent[i] >= 0) {
      const auto p = static_cast<std::size_t>(parent[i]);
      tailleEnfants[p] += taille[i];
      suivant[i] = premierEnfant[p];
      premierEnfant[p] = static_cast<int>(i);
    }
  }
}

void TzrGroupe::CalculerIndicateur(TCalculContexte& aContexte, TzrChampReport& aIndicateur, int aPosition) {
  TzrEnregistrement& e = aContexte.Enregistrement;
  if (!e.HasItem(aPosition)) return;
  const TAgregationType k = aContexte.Agreg;
  const TAgregationType a = aIndicateur.Agregation();
  const TOperationIndicateurType modeDifference = aIndicateur.DifferenceVariation.Mode;
  const bool difference =
      (modeDifference == aDifference || modeDifference == aVariation) && aContexte.IsGererVariationDifference;
  const bool cumul = aIndicateur.Cumul.Mode == aCumul && aContexte.IsGererCumul;

  if (aIndicateur.IsSymbole && aIndicateur.CalculSymboleType() == cInterne) {
    e.CalculerSymbole(aIndicateur);
    return;
  }
  if (aIndicateur.CalculType() == cTableur) {
    e.AffecterValeur(aPosition, aIndicateur.IsCalculTotalBD ? aIndicateur.GetValeurTexte(nullptr) : "=SUM(RC[-1])");
    return;
  }
  if (a == aNombreDeSansDoublon && (k == aNombreDeSansDoublon || k == aDefaut) && !difference && !cumul) {
    e.AffecterValeur(aPosition, DonnerValeurBDD(aContexte, aIndicateur));
    return;
  }
  if (k == aNombreDeSansDoublon && !difference && !cumul) {
    aIndicateur.SetAgregation(aNombreDeSansDoublon);
    try {
      e.AffecterValeur(aPosition, DonnerValeurBDD(aContexte, aIndicateur));
    } catch (...) {
      aIndicateur.SetAgregation(a);
      throw;
    }
    aIndicateur.SetAgregation(a);
    return;
  }
  if (aIndicateur.IsCalcule(false) && aIndicateur.IsCalculTotalBD && !difference) {
    e.AffecterValeur(aPosition, DonnerValeurBDD(aContexte, aIndicateur));
    return;
  }
  if (difference && !(IsCalculerOperation(aIndicateur) && cumul && IsCumulApplique(aIndicateur.Cumul))) {
    CalculerDifferenceSousTotal(aContexte, aIndicateur, aPosition);
    return;
  }

  const TChampType type = aIndicateur.TypeChamp();
  const TChampType typeRetour = aIndicateur.GetTypeChampRetour();
  const bool dup = FzrReport->IsMultiReport() && aContexte.IsCalculSousTotalCroise && aIndicateur.HasDuplicata;
  const bool filtrer = IsFiltrerDupliqued(aIndicateur);
  const TzrEnregistrementVue detail = aContexte.Detail;
  // Whether the records are the group's own, whose partials a pass keeps.
  const bool detailDuGroupe = detail.data() == FzrEnregistrementList.begin() && detail.size() == FzrEnregistrementList.size();
  const TzrGroupeList& groupes = aContexte.Groupes;

  if (k == aSomme || (k == aNombreDe && a == aNombreDe) || (k == aDefaut && (a == aSomme || a == aNombreDe)) ||
      (a == aNombreDeSansDoublon && (k == aNombreDeSansDoublon || k == aDefaut) && aIndicateur.Cumul.Mode == aCumul)) {
    VerifierEnfants(aContexte);
    if (cumul && IsCumulApplique(aIndicateur.Cumul)) {
      CalculerCumulSousTotal(aContexte, aPosition);
    } else if (dup) {
      ClassCalculerSomme(e, detail, aPosition, type, true);
    } else if (!groupes.IsEmpty()) {
      // Only where the children hold every record of the group between them (members left out of
      // a fixed order are in no child, and not in the children's sums).
      const auto partition = [&] {
        std::size_t taille = 0;
        for (const TzrGroupe* enfant : FzrGroupeList) taille += enfant->FzrEnregistrementList.size();
        return taille == FzrEnregistrementList.size();
      };
      const std::optional<TPartiel> p = !filtrer && detailDuGroupe && &groupes == &FzrGroupeList && partition()
                                            ? Partiel(aPosition)
                                            : std::nullopt;
      if (filtrer) {
        ClassCalculerSomme(e, detail, aPosition, type, true);
      } else if (p && (p->IsEntier || p->IsFixe)) {
        // An exact sum of the records is what the children's sums add up to.
        if (p->Nombre > 0) {
          EcrireSomme(e, aPosition, *p);
        } else {
          e.AffecterValeur(aPosition, std::string());
        }
      } else {
        CalculerSommeGroupes(e, groupes, aPosition, k);
      }
    } else if (const std::optional<TPartiel> p = detailDuGroupe && !filtrer ? Partiel(aPosition) : std::nullopt) {
      if (p->Nombre > 0) {
        EcrireSomme(e, aPosition, *p);
      } else {
        e.AffecterValeur(aPosition, std::string());
      }
    } else {
      ClassCalculerSomme(e, detail, aPosition, type, filtrer);
    }
    (void)typeRetour;
  } else if (k == aNombreDe) {
    VerifierEnfants(aContexte);
    if (dup || (!groupes.IsEmpty() && filtrer)) {
      ClassCalculerNombreDe(e, detail, aPosition, type, true);
    } else if (!groupes.IsEmpty()) {
      CalculerSommeGroupes(e, groupes, aPosition, k);
    } else {
      ClassCalculerNombreDe(e, detail, aPosition, type, filtrer);
    }
  } else if (k == aMoyenne || (k == aDefaut && a == aMoyenne)) {
    // An averaged indicator whose records carry each cell's sum and count of values.
    const int placeSomme = a == aMoyenne ? aIndicateur.PlaceSommeMoyenne : -1;
    if (dup || (aContexte.IsMoyenneUtiliseGroupe && filtrer)) {
      ClassCalculerMoyenne(e, detail, aPosition, type, true);
    } else if (aContexte.IsMoyenneUtiliseGroupe) {
      if (placeSomme >= 0) {
        CalculerMoyenneGroupesPonderee(e, groupes, aPosition, k, placeSomme);
      } else {
        CalculerMoyenneGroupes(e, groupes, aPosition, k);
      }
    } else if (const std::optional<TPartiel> p =
                   detailDuGroupe && !filtrer
                       ? Partiel(placeSomme >= 0 ? (aPosition | kPositionPonderee) : aPosition)
                       : std::nullopt) {
      // The average of the group's records, whatever its children: sum over count of the values.
      if (p->Nombre > 0) {
        EcrireNombre(e, aPosition, p->Somme / static_cast<double>(p->Nombre));
      } else {
        e.AffecterValeur(aPosition, std::string());
      }
    } else if (placeSomme >= 0 && !filtrer) {
      CalculerMoyennePonderee(e, detail, aPosition, placeSomme);
    } else {
      ClassCalculerMoyenne(e, detail, aPosition, type, filtrer);
    }
  } else if (k == aMaximum || (k == aDefaut && a == aMaximum) || k == aMinimum || (k == aDefaut && a == aMinimum)) {
    const bool maximum = k == aMaximum || (k == aDefaut && a == aMaximum);
    VerifierEnfants(aContexte);
    if (dup || (!groupes.IsEmpty() && filtrer) || groupes.IsEmpty()) {
      if (maximum) {
        ClassCalculerMaximum(e, detail, aPosition, type);
      } else {
        ClassCalculerMinimum(e, detail, aPosition, type);
      }
    } else {
      CalculerExtremumGroupes(e, groupes, aPosition, k, type, maximum);
    }
  }
}

}  // namespace vantelo
