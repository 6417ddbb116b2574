// The dimension engine of one axis: building level 0, grand totals, cross subtotals, percentages
// and running operations, in the run order the report drives.
#include "report/engine/MoteurDimension.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "report/definition/NoeudFixer.h"
#include "report/engine/ComptageDistinct.h"
#include "report/engine/TableauSimple.h"

namespace vantelo {

// Builds one axis of a report, rows or columns, and computes what is shown on it. The two engines
// of a run reach each other through the shared run context: they work on one record list, share
// each grand total record, and keep distinct counts in the row engine when there is one. Demarrer
// sorts the records, cuts them into groups, feeds the totals, then either applies the podium and
// starts over or sorts the groups by indicator. Cross subtotals, percentages and running
// operations need those groups and totals, so they come after it. Methods that drop or reload
// records must first release what still points at them.
TzrMoteurDimension::TzrMoteurDimension(TzrReport* aReport, TzrContexteRun& aContexte, TMoteurType aType,
                                       std::vector<TzrChampReport*> aChpSelectList)
    : TzrGroupe(aReport, this, -1, std::string(), nullptr),
      FType(aType),
      FContexte(&aContexte),
      FzrChampSelectList(std::move(aChpSelectList)) {}

TzrMoteurDimension::~TzrMoteurDimension() = default;

// Null when the run has no engine for the other axis, which callers have to test. An engine that
// exists but has no dimension is a separate case, told by IsVide.
TzrMoteurDimension* TzrMoteurDimension::GetAutreMoteur() const {
  return FType == mLigne ? FContexte->MoteurColonne : FContexte->MoteurLigne;
}

// A record holds the row dimensions first, then the column dimensions, the indicators and the
// break fields. With 2 row dimensions, 1 column dimension and 2 indicators, the dimensions sit at
// 0, 1 and 2 and the indicators at 3 and 4. The position arithmetic in ConvertirPourcent and
// CalculerSousTotalCroise depends on this order.
int TzrMoteurDimension::GetTailleEnregistrement() const {
  return static_cast<int>(FzrChampDimensionList.size() + FzrChampIndicateurList.size() + FzrChampRuptureList.size());
}

// The counts live in the row engine when there is one, so both axes use the same object. A count
// is read on first request, keyed by the dimensions followed by the break fields. A null result
// from the read is stored as well, so later calls return null without reading again.
TzrComptageDistinct* TzrMoteurDimension::ComptageDistinct(TzrChampReport& aIndicateur) {
  TzrMoteurDimension* proprietaire = FContexte->MoteurLigne != nullptr ? FContexte->MoteurLigne : this;
  if (proprietaire != this) return proprietaire->ComptageDistinct(aIndicateur);
  const auto trouve = FComptagesDistincts.find(&aIndicateur);
  if (trouve != FComptagesDistincts.end()) return trouve->second.get();
  std::vector<TzrChampReport*> cles = FzrChampDimensionList;
  cles.insert(cles.end(), FzrChampRuptureList.begin(), FzrChampRuptureList.end());
  auto& comptage = FComptagesDistincts[&aIndicateur];
  comptage = TzrComptageDistinct::Lire(*FzrReport, aIndicateur, cles);
  return comptage.get();
}

// Takes ownership and replaces any count already held for this indicator, which ends pointers
// obtained earlier from ComptageDistinct.
void TzrMoteurDimension::DonnerComptageDistinct(const TzrChampReport& aIndicateur,
                                                std::unique_ptr<TzrComptageDistinct> aComptage) {
  TzrMoteurDimension* proprietaire = FContexte->MoteurLigne != nullptr ? FContexte->MoteurLigne : this;
  proprietaire->FComptagesDistincts[&aIndicateur] = std::move(aComptage);
}

// Looks without loading: unlike ComptageDistinct it does not trigger a read, and an entry stored
// as null counts as absent.
bool TzrMoteurDimension::HasComptageDistinct(const TzrChampReport& aIndicateur) const {
  const TzrMoteurDimension* proprietaire = FContexte->MoteurLigne != nullptr ? FContexte->MoteurLigne : this;
  const auto trouve = proprietaire->FComptagesDistincts.find(&aIndicateur);
  return trouve != proprietaire->FComptagesDistincts.end() && trouve->second != nullptr;
}

// Goes through ComptageDistinct, so this can cause the first read of a count. Indicators with
// another aggregation are passed over.
void TzrMoteurDimension::RetenirComptages(const std::vector<TzrEnregistrement*>& aEnregistrements) {
  for (TzrChampReport* indicateur : FzrChampIndicateurList) {
    if (indicateur->Agregation() != aNombreDeSansDoublon) continue;
    if (TzrComptageDistinct* comptage = ComptageDistinct(*indicateur)) comptage->Retenir(aEnregistrements);
  }
}

// Walks the counts already held rather than the indicator list, so merging records does not cause
// a count to be read.
void TzrMoteurDimension::FusionnerComptages(const TzrEnregistrement& aGarde,
                                            const std::vector<TzrEnregistrement*>& aSequence) {
  TzrMoteurDimension* proprietaire = FContexte->MoteurLigne != nullptr ? FContexte->MoteurLigne : this;
  for (auto& [indicateur, comptage] : proprietaire->FComptagesDistincts) {
    if (comptage) comptage->Fusionner(aGarde, aSequence);
  }
}

void TzrMoteurDimension::OublierEnregistrementsComptages() {
  TzrMoteurDimension* proprietaire = FContexte->MoteurLigne != nullptr ? FContexte->MoteurLigne : this;
  for (auto& [indicateur, comptage] : proprietaire->FComptagesDistincts) {
    if (comptage) comptage->OublierEnregistrements();
  }
}

// The counts forget the old records before the pointers change, otherwise they would keep
// referring to records of the list being left. The engine does not own aListe; a null list leaves
// it with no records.
void TzrMoteurDimension::SetzrEnregistrementList(TzrEnregistrementList* aListe) {
  OublierEnregistrementsComptages();
  FzrResultat = aListe;
  if (aListe != nullptr) {
    aListe->Pointeurs(EnregistrementsModifiables());
  } else {
    EnregistrementsModifiables().clear();
  }
}

// While FIsVues is set, the record lists of the groups may be views on the engine's own list. They
// are detached through an explicit stack, so the depth of the group tree costs no call depth, and
// the flag is lowered once the whole tree has been visited.
void TzrMoteurDimension::DetacherVuesMoteur() {
  std::vector<TzrGroupe*> pile(FzrGroupeList.begin(), FzrGroupeList.end());
  while (!pile.empty()) {
    TzrGroupe* g = pile.back();
    pile.pop_back();
    g->FzrEnregistrementList.Detacher();
    pile.insert(pile.end(), g->FzrGroupeList.begin(), g->FzrGroupeList.end());
  }
  FIsVues = false;
}

// Covers both engines, since a change to the records touches the lists of both. Call it before
// altering an engine's own record list.
void TzrMoteurDimension::DetacherVues() {
  if (FIsVues) DetacherVuesMoteur();
  if (TzrMoteurDimension* autre = GetAutreMoteur(); autre != nullptr && autre->FIsVues) autre->DetacherVuesMoteur();
}

// A total of this axis needs something to total across, hence the condition that the other axis
// has dimensions.
bool TzrMoteurDimension::IsTotalAffiche(TAgregationType aAgregation) const {
  const TzrMoteurDimension* autre = GetAutreMoteur();
  const bool autreVide = autre == nullptr || autre->IsVide();
  if (FType == mLigne) return FzrReport->GetTotalLigne(aAgregation) && !autreVide;
  return FzrReport->GetTotalColonne(aAgregation) && !autreVide;
}

// With dimensions on both axes, the grand total needs both the row and the column total option.
// With one axis only, the option of the opposite direction is enough: a row engine facing an empty
// column axis needs the column total, and an empty row engine facing filled columns needs the row
// total. Two empty axes show none.
bool TzrMoteurDimension::IsTotalCroiseAffiche(TAgregationType aAgregation) const {
  const TzrMoteurDimension* autre = GetAutreMoteur();
  const bool autreVide = autre == nullptr || autre->IsVide();
  const bool totalLigne = FzrReport->GetTotalLigne(aAgregation);
  const bool totalColonne = FzrReport->GetTotalColonne(aAgregation);
  if (FType == mLigne) {
    if (IsVide() && autreVide) return false;
    if (totalColonne && (totalLigne || autreVide)) return true;
    return totalLigne && IsVide();
  }
  return totalLigne && (totalColonne || autreVide);
}

// The record belongs to the run's subtotal list and callers keep a plain pointer, so emptying that
// list invalidates what the groups and total arrays hold. Each dimension starts at the "all" value
// and the caller overwrites those the subtotal fixes. For a subtotal on the first of 2 row
// dimensions, position 0 receives the member and position 1 stays at "all".
TzrEnregistrement* TzrMoteurDimension::CreerEnregistrementSousTotal() {
  TzrEnregistrementList* sousTotaux = FContexte->EnregistrementSousTotauxList;
  if (sousTotaux == nullptr) throw InternalError("liste des sous-totaux du report absente");
  TzrEnregistrement* e =
      sousTotaux->Add(TzrEnregistrement::Creer(GetTailleEnregistrement(), sousTotaux, FzrReport, true));
  for (std::size_t i = 0; i < FzrChampDimensionList.size(); ++i) e->AffecterValeur(static_cast<int>(i), std::string(kValueAll));
  return e;
}

// CalculerTotalCroise puts the same record in both engines' arrays, so both are cleared together;
// clearing one would leave the other pointing at a record that may be gone.
void TzrMoteurDimension::OublierTotaux() {
  FzrTotalCroiseArray.fill(nullptr);
  if (TzrMoteurDimension* autre = GetAutreMoteur()) autre->FzrTotalCroiseArray.fill(nullptr);
}

// Drops the groups and the pointers to subtotals and totals, but leaves the engine's records in
// place so that Demarrer can run again. The subtotal records themselves stay in the run's list
// until that list is emptied, which has to come after this call.
void TzrMoteurDimension::ViderGroupe() {
  FRangs.reset();
  OublierLus();
  FzrGroupeList.Vider();
  FIsVues = false;
  FzrSousTotalArray.Vider();
  for (auto& liste : FzrSousTotalCroiseListArray) liste.clear();
  OublierTotaux();
}

// The engine being run decides which axis weighs first. With 2 row dimensions and 1 column
// dimension, the column engine compares position 2, then 0 and 1, while the row engine compares 0,
// 1, then 2. An empty current engine leaves just the other axis to compare. The axis choice must
// stay the same as in TrierEnregistrementsDimension.
int TzrMoteurDimension::ComparerEnregistrementDimension(const TzrEnregistrement& a, const TzrEnregistrement& b) const {
  const TzrMoteurDimension* courant = FContexte->MoteurEC != nullptr ? FContexte->MoteurEC : this;
  const TzrMoteurDimension* second = FContexte->SecondMoteur;
  const int l = CountDimensionLigne;
  const int c = CountDimensionColonne;
  auto comparerAxe = [&](TMoteurType aType) {
    const int debut = aType == mLigne ? 0 : l;
    const int fin = aType == mLigne ? l : l + c;
    for (int i = debut; i < fin; ++i) {
      const int r = FzrChampDimensionList[static_cast<std::size_t>(i)]->CompareValeur(a.GetValeur(i), b.GetValeur(i));
      if (r != 0) return r;
    }
    return 0;
  };
  const TMoteurType autreType = courant->Type() == mLigne ? mColonne : mLigne;
  if (!courant->IsVide()) {
    const int r = comparerAxe(courant->Type());
    if (r != 0) return r;
    if (second != nullptr && !second->IsVide()) return comparerAxe(autreType);
    return 0;
  }
  return comparerAxe(autreType);
}

// Works from the users of the records down to their owner: the counts forget them, group views are
// detached, both pointer lists are filtered, and the record list lets them go last. An empty
// request returns before views are detached.
void TzrMoteurDimension::SupprimerEnregistrements(const std::vector<TzrEnregistrement*>& aEnregistrements) {
  if (aEnregistrements.empty()) return;
  {
    TzrMoteurDimension* proprietaire = FContexte->MoteurLigne != nullptr ? FContexte->MoteurLigne : this;
    for (auto& [indicateur, comptage] : proprietaire->FComptagesDistincts) {
      if (comptage) comptage->OublierEnregistrements(aEnregistrements);
    }
  }
  // A set keeps the filtering linear in the number of records, however many are removed.
  const std::unordered_set<const TzrEnregistrement*> retires(aEnregistrements.begin(), aEnregistrements.end());
  DetacherVues();
  std::vector<TzrEnregistrement*>& racine = FzrEnregistrementList.Propre();
  racine.erase(std::remove_if(racine.begin(), racine.end(), [&](const TzrEnregistrement* e) { return retires.count(e) != 0; }),
               racine.end());
  if (TzrMoteurDimension* autre = GetAutreMoteur()) {
    // The other engine's pointers are filtered when it works on the same record list; with another
    // list they cannot be concerned by this removal.
    if (autre->FzrResultat == FzrResultat) {
      auto& liste = autre->FzrEnregistrementList.Propre();
      liste.erase(std::remove_if(liste.begin(), liste.end(), [&](const TzrEnregistrement* e) { return retires.count(e) != 0; }),
                  liste.end());
    }
  }
  // Last, because the steps above still hand around or compare pointers to these records.
  if (FzrResultat != nullptr) FzrResultat->Supprimer(aEnregistrements);
}

// The report's record order (ComparerEnregistrementDimension) computed once per value: each
// dimension value is replaced by its rank among the field's distinct values, ranked with the
// field's own comparison, and the records are ordered by their ranks with a stable counting sort,
// field by field from the last. Records in the query's order are left as they are. The engine's
// own records are then the list's, in its new order.
void TzrMoteurDimension::TrierEnregistrementsDimension() {
  const TzrMoteurDimension* courant = FContexte->MoteurEC != nullptr ? FContexte->MoteurEC : this;
  const TzrMoteurDimension* second = FContexte->SecondMoteur;
  const int l = CountDimensionLigne;
  const int c = CountDimensionColonne;
  // Record positions to order by, most significant first, chosen by the same rule as
  // ComparerEnregistrementDimension. For 2 row dimensions and 1 column dimension, the row engine
  // gets 0, 1, 2 and the column engine 2, 0, 1.
  std::vector<int> positions;
  auto ajouterAxe = [&](TMoteurType aType) {
    for (int i = aType == mLigne ? 0 : l; i < (aType == mLigne ? l : l + c); ++i) positions.push_back(i);
  };
  const TMoteurType autreType = courant->Type() == mLigne ? mColonne : mLigne;
  if (!courant->IsVide()) {
    ajouterAxe(courant->Type());
    if (second != nullptr && !second->IsVide()) ajouterAxe(autreType);
  } else {
    ajouterAxe(autreType);
  }
  FRangs.reset();
  // The engine's own records are the list's from here on, and the walks below read them.
  std::vector<TzrEnregistrement*>& enregistrements = EnregistrementsModifiables();
  FzrResultat->Pointeurs(enregistrements);
  const int n = FzrResultat->Count();
  // With no field to order by, or fewer than two records, no ranks are kept. CreerGroupes then
  // finds FRangs null and compares texts instead.
  if (positions.empty() || n < 2) return;
  // The other engine ranked the same records a moment ago (both engines order the report's one
  // list): take its ranks instead of reading every value again.
  std::unique_ptr<TRangsDimension> repris;
  if (TzrMoteurDimension* autre = GetAutreMoteur(); autre != nullptr && autre->FRangs != nullptr) {
    // The ranks are moved out of the other engine, which is left without any. If they describe
    // another list or another state of it, they are dropped and the values are read again.
    repris = std::move(autre->FRangs);
    if (!repris->IsPour(FzrResultat)) repris.reset();
  }
  const std::size_t d = FzrChampDimensionList.size();
  // Each value goes through two steps: record to identifier, then identifier to rank. For the
  // texts B, A, B, with A ordered before B, the identifiers are 0, 1, 0, RangDistinct is 1, 0 and
  // NombreRangs is 2, so the records rank 1, 0, 1. Grouping needs the identifier, sorting the
  // rank.
  auto rangs = std::make_unique<TRangsDimension>();
  // Sized once here: the reading loop below keeps pointers to the inner vectors, which a later
  // resize could move.
  rangs->Identifiants.resize(d);
  rangs->RangDistinct.resize(d);
  rangs->NombreRangs.assign(d, 0);
  rangs->Textes.resize(d);
  std::vector<int> aCalculer;
  for (const int position : positions) {
    const auto p = static_cast<std::size_t>(position);
    // A field the other engine did not rank has no identifiers of the expected length and is
    // computed below. The others are taken over whole, since identifiers, ranks and texts of a
    // field make sense only together.
    if (repris != nullptr && p < repris->Identifiants.size() &&
        repris->Identifiants[p].size() == static_cast<std::size_t>(n)) {
      rangs->Identifiants[p] = std::move(repris->Identifiants[p]);
      rangs->RangDistinct[p] = std::move(repris->RangDistinct[p]);
      rangs->NombreRangs[p] = repris->NombreRangs[p];
      rangs->Textes[p] = std::move(repris->Textes[p]);
    } else {
      aCalculer.push_back(position);
    }
  }
  repris.reset();
  if (!aCalculer.empty()) {
    // One pass over the records for every field: a record's values lie side by side, so it is
    // fetched once. A value with the same bytes as the previous record's keeps its identifier
    // without reading its text. A field has few member texts: the last bytes seen with each small
    // hash of them answer most look-ups before the map of texts does (a column field's members
    // come round again and again).
    constexpr int kBitsRecents = 8;
    // Folds the two words of a value and keeps the top 8 bits, giving a slot from 0 to 255. A
    // collision does no harm: the bytes are compared before a slot is believed, and the loser is
    // looked up in the map.
    const auto recent = [](const TzrValeur::TOctets& aOctets) {
      const std::uint64_t h = (aOctets[0] * 0x9E3779B97F4A7C15ULL) ^ (aOctets[1] * 0xC2B2AE3D27D4EB4FULL);
      return static_cast<std::size_t>((h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ULL >> (64 - kBitsRecents));
    };
    struct TRecent {
      TzrValeur::TOctets Octets{};
      int Identifiant = -1;
    };
    struct TChampRang {
      int Position;
      // The keys are views of text held elsewhere, so the values must not change while this map
      // lives. The texts are copied into Textes before it goes out of scope.
      std::unordered_map<std::string_view, int, std::hash<std::string_view>, TTexteEgal> Identifiants;
      std::vector<std::string_view> Distincts;
      std::vector<int>* Identifiant;
      TzrValeur::TOctets Precedent{};
      int IdentifiantPrecedent = -1;
      std::vector<TRecent> Recents = std::vector<TRecent>(std::size_t{1} << kBitsRecents);
    };
    std::vector<TChampRang> champs;
    for (const int position : aCalculer) {
      // Filled record by record below: room only, not cleared first.
      std::vector<int>& identifiant = rangs->Identifiants[static_cast<std::size_t>(position)];
      identifiant.reserve(static_cast<std::size_t>(n));
      champs.push_back(TChampRang{position, {}, {}, &identifiant});
    }
    for (int i = 0; i < n; ++i) {
      // The record is requested 16 places ahead and its values 8 ahead, so that locating the
      // values does not itself wait for the record. The bounds keep the last records from reaching
      // past the end.
      if (i + 16 < n) TzrEnregistrement::PrechargerEnregistrement(enregistrements[static_cast<std::size_t>(i + 16)]);
      if (i + 8 < n) {
        for (const TChampRang& champ : champs) enregistrements[static_cast<std::size_t>(i + 8)]->PrechargerValeur(champ.Position);
      }
      const TzrEnregistrement& e = *enregistrements[static_cast<std::size_t>(i)];
      for (TChampRang& champ : champs) {
        const TzrValeur& valeur = e.Item(champ.Position);
        const TzrValeur::TOctets octets = valeur.Octets();
        int identifiant;
        // Equal bytes are enough to reuse an identifier, but different bytes prove nothing, as two
        // values may store the same text differently. That is why the slow path goes by text.
        if (champ.IdentifiantPrecedent >= 0 && octets == champ.Precedent) {
          identifiant = champ.IdentifiantPrecedent;
        } else if (TRecent& r = champ.Recents[recent(octets)]; r.Identifiant >= 0 && octets == r.Octets) {
          identifiant = r.Identifiant;
        } else {
          const TTexteValeur texte = valeur.Valeur();
          // The next free number is offered, and the map keeps the older one if the text is known.
          // Identifiers therefore run from 0 without gaps, in order of first appearance, and index
          // Distincts directly.
          const auto [it, nouveau] = champ.Identifiants.emplace(texte, static_cast<int>(champ.Distincts.size()));
          if (nouveau) champ.Distincts.push_back(texte);
          identifiant = it->second;
          r = TRecent{octets, identifiant};
        }
        champ.Identifiant->push_back(identifiant);
        champ.Precedent = octets;
        champ.IdentifiantPrecedent = identifiant;
      }
    }
    for (TChampRang& champ : champs) {
      const TzrChampReport& definition = *FzrChampDimensionList[static_cast<std::size_t>(champ.Position)];
      const std::vector<std::string_view>& distincts = champ.Distincts;
      TRangsDimension::TTextes& textes = rangs->Textes[static_cast<std::size_t>(champ.Position)];
      // The texts are packed end to end and Fins records where each one stops. Nord and Sud become
      // NordSud with ends 4 and 7, so text 1 runs from 4 up to 7. These copies name the groups
      // later without going back to a record.
      textes.Fins.reserve(distincts.size());
      for (const std::string_view texte : distincts) {
        textes.Caracteres.append(texte);
        textes.Fins.push_back(textes.Caracteres.size());
      }
      std::vector<int> ordre(distincts.size());
      for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(i);
      // The field's own comparison may be costly, so it is run on the distinct texts rather than
      // on the records: a million records with 12 months sort 12 texts.
      std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        return definition.CompareValeur(std::string(distincts[static_cast<std::size_t>(a)]),
                                        std::string(distincts[static_cast<std::size_t>(b)])) < 0;
      });
      std::vector<int>& rangDistinct = rangs->RangDistinct[static_cast<std::size_t>(champ.Position)];
      rangDistinct.assign(distincts.size(), 0);
      int r = 0;
      for (std::size_t t = 0; t < ordre.size(); ++t) {
        // The rank rises only where two neighbours really differ for the field. Distinct texts
        // that compare equal share a rank, as in 0, 0, 1, and the sort then keeps their records in
        // the order they came.
        if (t > 0 && definition.CompareValeur(std::string(distincts[static_cast<std::size_t>(ordre[t - 1])]),
                                              std::string(distincts[static_cast<std::size_t>(ordre[t])])) != 0) {
          ++r;
        }
        rangDistinct[static_cast<std::size_t>(ordre[t])] = r;
      }
      rangs->NombreRangs[static_cast<std::size_t>(champ.Position)] = r + 1;
    }
  }
  // The rank of record i's value for the f-th field of the order.
  auto rangDe = [&](std::size_t f, std::size_t i) {
    const auto p = static_cast<std::size_t>(positions[f]);
    return rangs->RangDistinct[p][static_cast<std::size_t>(rangs->Identifiants[p][i])];
  };
  // Each pair of neighbours is settled by the first field on which their ranks differ. Equal
  // records count as ordered, which keeps a list already in order from being permuted.
  bool trie = true;
  for (int i = 1; i < n && trie; ++i) {
    for (std::size_t f = 0; f < positions.size(); ++f) {
      const int a = rangDe(f, static_cast<std::size_t>(i - 1));
      const int b = rangDe(f, static_cast<std::size_t>(i));
      if (a != b) {
        trie = a < b;
        break;
      }
    }
  }
  if (!trie) {
    // The passes run from the last field to the first, each keeping the order of the one before:
    // the fields that already order the records (the other engine ordered them by its axis
    // first, which is this engine's last) need no pass of their own.
    auto trieDepuis = [&](std::size_t aPremier) {
      for (int i = 1; i < n; ++i) {
        for (std::size_t f = aPremier; f < positions.size(); ++f) {
          const int a = rangDe(f, static_cast<std::size_t>(i - 1));
          const int b = rangDe(f, static_cast<std::size_t>(i));
          if (a == b) continue;
          if (a > b) return false;
          break;
        }
      }
      return true;
    };
    std::size_t passes = positions.size();
    // Looks for the smallest starting field from which the records are already ordered. If the row
    // engine sorted by its 2 fields and then the column, the column engine's order is column, row,
    // row; the last two already hold, so passes becomes 1 and one pass on the column is enough. If
    // none is found, a pass is run for each field.
    for (std::size_t premier = 1; premier < positions.size(); ++premier) {
      if (trieDepuis(premier)) {
        passes = premier;
        break;
      }
    }
    std::vector<int> ordre;
    ordre.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ordre.push_back(i);
    std::vector<int> suivant(static_cast<std::size_t>(n));
    for (std::size_t f = passes; f-- > 0;) {
      // Counts are stored one slot up so that the running sum gives where each rank starts. For
      // ranks 1, 0, 1 the counts are 0, 1, 2 and the sums 0, 1, 3: rank 0 starts at slot 0 and
      // rank 1 at slot 1, so the new order is records 1, 0, 2.
      std::vector<int> debut(static_cast<std::size_t>(rangs->NombreRangs[static_cast<std::size_t>(positions[f])]) + 1, 0);
      for (int i : ordre) ++debut[static_cast<std::size_t>(rangDe(f, static_cast<std::size_t>(i))) + 1];
      for (std::size_t k = 1; k < debut.size(); ++k) debut[k] += debut[k - 1];
      // Reading the previous order front to back and filling each rank upwards makes the pass
      // stable. Without that, the order set by the less significant fields would be lost.
      for (int i : ordre) {
        suivant[static_cast<std::size_t>(debut[static_cast<std::size_t>(rangDe(f, static_cast<std::size_t>(i)))]++)] = i;
      }
      ordre.swap(suivant);
    }
    // The identifiers follow their records.
    for (std::vector<int>& identifiants : rangs->Identifiants) {
      // Fields outside the order have no identifiers to move. RangDistinct and Textes are indexed
      // by identifier, not by record, so they stay as they are.
      if (identifiants.size() != static_cast<std::size_t>(n)) continue;
      for (int i = 0; i < n; ++i) suivant[static_cast<std::size_t>(i)] = identifiants[static_cast<std::size_t>(ordre[static_cast<std::size_t>(i)])];
      identifiants.swap(suivant);
    }
    // Swapping with an empty vector gives the memory back before the permutation, which clear
    // would not do.
    std::vector<int>().swap(suivant);
    // Entry i of ordre is the former place of the record that now stands at i. The list and the
    // engine's pointers are reordered in the same call so that they keep matching the identifiers.
    FzrResultat->Permuter(std::move(ordre), enregistrements);
  }
  // Kept for grouping the records right after and for the other engine, which orders the same
  // records next.
  rangs->Liste = FzrResultat;
  // Read after the permutation, so the ranks are tied to the list as it now stands and IsPour can
  // later refuse them if it has changed.
  rangs->Etat = FzrResultat->Etat();
  rangs->Nombre = n;
  FRangs = std::move(rangs);
}

// Fixed nodes and free values make groups differently. With fixed nodes, each node gets a group in
// node order, even with no records, and a record whose value matches no node joins no group.
// Otherwise the records are sorted and each run of the same value becomes a group.
void TzrMoteurDimension::CreerGroupes() {
  const int position = FType == mLigne ? 0 : CountDimensionLigne;
  TzrChampReport* champ = FzrChampDimensionList[static_cast<std::size_t>(position)];
  const TzrNoeudFixerV4* fixe = nullptr;
  if (FzrReport->IsFixer(FType)) fixe = FType == mLigne ? FzrReport->zrFixerLigne : FzrReport->zrFixerColonne;
  if (fixe != nullptr) {
    if (FzrResultat != nullptr) FzrResultat->Pointeurs(EnregistrementsModifiables());
    for (const auto& noeud : fixe->zrNoeudFixerV4List()) {
      FzrGroupeList.Add(new TzrGroupe(FzrReport, this, 0, noeud->Texte, this));
    }
    for (TzrEnregistrement* e : FzrEnregistrementList) {
      const int index = fixe->IndexOf(e->GetValeur(position));
      if (index >= 0) FzrGroupeList.GetItem(index)->AjouterEnregistrementLocal(e);
    }
  } else {
    if (FzrResultat != nullptr) TrierEnregistrementsDimension();
    // The ordering named every value by an identifier of its exact text: runs of the same text
    // are runs of the same identifier, and only the first record of each run is read.
    FIsIdentifiantsValides = FRangs != nullptr && FRangs->IsPour(FzrResultat) &&
                             FzrEnregistrementList.size() == static_cast<std::size_t>(FRangs->Nombre);
    // The engine acts as the root group here: its records start at offset 0 of the identifiers,
    // which IdentifiantsGroupe needs before it will return them.
    FDebutDansMoteur = 0;
    const int* identifiants = IdentifiantsGroupe(*this, position);
    TzrGroupe* courant = nullptr;
    TTexteValeur valeurCourante;
    int identifiantCourant = 0;
    // Each group's records are a run of the engine's: copied once the run ends, at their size.
    std::size_t debut = 0;
    const auto fermer = [&](std::size_t aFin) {
      if (courant != nullptr) courant->AffecterEnregistrementsLocaux(FzrEnregistrementList, debut, aFin);
      debut = aFin;
    };
    // A group is closed when the next value begins. With identifiers 3, 3, 5, the first group
    // takes records 0 and 1 when index 2 is reached, and the call after the loop gives record 2 to
    // the second.
    for (std::size_t i = 0; i < FzrEnregistrementList.size(); ++i) {
      TzrEnregistrement* e = FzrEnregistrementList[i];
      if (identifiants != nullptr) {
        if (courant == nullptr || identifiants[i] != identifiantCourant) {
          fermer(i);
          courant = new TzrGroupe(FzrReport, this, 0, std::string(TexteIdentifiant(position, identifiants[i])), this);
          courant->FDebutDansMoteur = i;
          FzrGroupeList.Add(courant);
          identifiantCourant = identifiants[i];
        }
        continue;
      }
      // Without usable identifiers, for instance with a single record, the text of each record is
      // read and compared with that of the current group.
      PrechargerSuite(FzrEnregistrementList, i, position);
      const TTexteValeur valeur = e->GetValeur(position);
      if (courant == nullptr || !IsTexteEgal(valeur, valeurCourante)) {
        fermer(i);
        courant = new TzrGroupe(FzrReport, this, 0, valeur, this);
        FzrGroupeList.Add(courant);
        valeurCourante = valeur;
      }
    }
    fermer(FzrEnregistrementList.size());
    CompleterOrdreFixe(champ);
    // An axis with no records still gets one group with an empty name, so later steps find a level
    // 0.
    if (FzrGroupeList.IsEmpty()) FzrGroupeList.Add(new TzrGroupe(FzrReport, this, 0, std::string(), this));
  }
  if (FzrChampDimensionList.size() > 1) {
    for (int i = 0; i < FzrGroupeList.Count(); ++i) {
      // The fixed node of a group guides its children in turn. The index test leaves groups that
      // have no matching node with null, and so without a fixed order below.
      const TzrNoeudFixerV4* noeud = nullptr;
      if (fixe != nullptr && i < static_cast<int>(fixe->zrNoeudFixerV4List().size())) {
        noeud = fixe->zrNoeudFixerV4List()[static_cast<std::size_t>(i)].get();
      }
      FzrGroupeList.GetItem(i)->CreerSousGroupes(noeud);
    }
  }
  // The identifiers had to stay valid while the subgroups were cut, since those read them through
  // their own offset. From here on the records may move, so the offsets are no longer offered.
  FIsIdentifiantsValides = false;
  FDebutDansMoteur = kSansDebut;
  // Once both engines have their groups the ranks serve no one (an engine started again ranks
  // anew): a record list of millions would otherwise keep them to the end of the run.
  if (const TzrMoteurDimension* autre = GetAutreMoteur(); autre == nullptr || !autre->FzrGroupeList.IsEmpty()) {
    FRangs.reset();
  }
}

// Null tells the caller to read the texts instead. The length checks make sure the group's records
// fall inside the identifiers: a group starting at 40 with 10 records needs at least 50. The
// pointer looks into FRangs and is good until the ranks are replaced or dropped.
const int* TzrMoteurDimension::IdentifiantsGroupe(const TzrGroupe& aGroupe, int aPosition) const {
  if (!FIsIdentifiantsValides || FRangs == nullptr || aGroupe.FDebutDansMoteur == kSansDebut || aPosition < 0) {
    return nullptr;
  }
  const auto p = static_cast<std::size_t>(aPosition);
  if (p >= FRangs->Identifiants.size()) return nullptr;
  const std::vector<int>& identifiants = FRangs->Identifiants[p];
  if (identifiants.size() != FzrEnregistrementList.size() ||
      aGroupe.FDebutDansMoteur + aGroupe.FzrEnregistrementList.size() > identifiants.size()) {
    return nullptr;
  }
  return identifiants.data() + aGroupe.FDebutDansMoteur;
}

// Groups must exist before subtotals, and subtotals before the podium that ranks on them. When the
// podium changes something, the groups and totals are thrown away and everything is built again
// with the podium off, so the recursion goes one level deep. Sorting by indicator happens in the
// run that keeps its groups.
void TzrMoteurDimension::Demarrer(bool aIsAvecPodium, TzrIndexList* aIndexCacherSousTotalLigneList,
                                  TzrIndexList* aIndexCacherSousTotalColonneList) {
  if (IsVide()) return;
  FContexte->MoteurEC = this;
  FContexte->SecondMoteur = GetAutreMoteur();
  CreerGroupes();
  AlimenterSousTotalArray(nullptr, false, aIndexCacherSousTotalLigneList, aIndexCacherSousTotalColonneList);
  if (aIsAvecPodium && AppliquerPodium()) {
    // The podium may have renamed members: ranks kept for the other engine are stale.
    if (TzrMoteurDimension* autre = GetAutreMoteur()) autre->FRangs.reset();
    // The pointers to subtotals are dropped before the list that owns them is emptied.
    ViderGroupe();
    if (FContexte->EnregistrementSousTotauxList != nullptr) FContexte->EnregistrementSousTotauxList->Vider();
    TzrMoteurDimension* ligne = FContexte->MoteurLigne;
    // The subtotal list is shared, so emptying it took the row engine's subtotals too. When the
    // column podium caused the restart, the row engine is rebuilt first, then the context is
    // handed back to this engine because that call had made the row engine current.
    if (FType == mColonne && ligne != nullptr) {
      ligne->ViderGroupe();
      ligne->Demarrer(false, aIndexCacherSousTotalLigneList, aIndexCacherSousTotalColonneList);
      FContexte->MoteurEC = this;
      FContexte->SecondMoteur = GetAutreMoteur();
    }
    Demarrer(false, aIndexCacherSousTotalLigneList, aIndexCacherSousTotalColonneList);
  } else {
    TrierSuivantIndicateur();
  }
}

// One pass of subtotals of an engine: its groups may keep partial sums for their parents while it
// lasts (nothing changes the records or their values meanwhile), and forget them after.
class TPassePartiels {
 public:
  explicit TPassePartiels(TzrMoteurDimension& aMoteur) : FMoteur(aMoteur), FPrecedente(aMoteur.FPassePartiels) {
    FMoteur.FPassePartiels = ++FMoteur.FCompteurPassesPartiels;
    // Zero is kept out of the numbers a pass may carry, so a counter that wraps round takes one
    // more step, from 0 to 1.
    if (FMoteur.FPassePartiels == 0) FMoteur.FPassePartiels = ++FMoteur.FCompteurPassesPartiels;
    FMoteur.FPositionsPartiels.clear();
    // What an earlier pass of this engine read is not what this one reads.
    FMoteur.OublierLus();
  }
  // Puts back the earlier number instead of clearing it, so a pass opened inside another leaves
  // the outer one running.
  ~TPassePartiels() { FMoteur.FPassePartiels = FPrecedente; }
  TPassePartiels(const TPassePartiels&) = delete;
  TPassePartiels& operator=(const TPassePartiels&) = delete;

 private:
  TzrMoteurDimension& FMoteur;
  unsigned FPrecedente;
};

void TzrMoteurDimension::AlimenterSousTotalArray(TzrChampReport* aChpIndic, bool aIsForcerCalcul,
                                                 TzrIndexList* aIndexCacherSousTotalLigneList,
                                                 TzrIndexList* aIndexCacherSousTotalColonneList) {
  const TPassePartiels passe(*this);
  const TzrMoteurDimension* ligne = FContexte->MoteurLigne;
  // Both engines share the grand totals, so a forced recalculation is left to the row engine when
  // it has dimensions; otherwise the column engine would do it twice. Without forcing, the second
  // engine may pass here, as CalculerTotalCroise skips a total that exists.
  if (!IsVide() && (!aIsForcerCalcul || FType == mLigne || ligne == nullptr || ligne->IsVide())) {
    for (int k = aSomme; k <= aDefaut; ++k) {
      const auto agregation = static_cast<TAgregationType>(k);
      if (IsTotalCroiseAffiche(agregation)) {
        CalculerTotalCroise(agregation, aChpIndic, aIsForcerCalcul, aIndexCacherSousTotalLigneList,
                            aIndexCacherSousTotalColonneList);
      }
    }
  }
  if (!IsVide()) {
    TzrChampReport* champ = GetChampDimension(0);
    // A percentage podium measures its members against the grand total of its indicator, so that
    // total is needed in the default aggregation even when the report shows none.
    if (champ != nullptr && champ->IsPodium && champ->Podium.PodiumType == sPourcentage &&
        champ->Podium.Indicateur != nullptr) {
      CalculerTotalCroise(aDefaut, champ->Podium.Indicateur, aIsForcerCalcul, aIndexCacherSousTotalLigneList,
                          aIndexCacherSousTotalColonneList);
    }
  }
  for (TzrGroupe* groupe : FzrGroupeList) {
    groupe->AlimenterSousTotalArray(aChpIndic, aIsForcerCalcul, aIndexCacherSousTotalLigneList,
                                    aIndexCacherSousTotalColonneList);
  }
  // What the row engine read lasts until the column engine's pass that follows it.
  if (FType == mColonne) {
    if (TzrMoteurDimension* autre = GetAutreMoteur()) autre->OublierLus();
  }
}

void TzrMoteurDimension::CalculerTotalCroise(TAgregationType aAgreg, TzrChampReport* aChpIndic, bool aIsForcerCalcul,
                                             TzrIndexList* aIndexCacherSousTotalLigneList,
                                             TzrIndexList* aIndexCacherSousTotalColonneList) {
  // The slot is a reference into the array, so filling it stores the total. An existing total is
  // left alone unless forced, and a forced one is recomputed in the same record, which keeps the
  // pointers of both engines good.
  TzrEnregistrement*& slot = FzrTotalCroiseArray[IndexAgregation(aAgreg)];
  if (slot != nullptr && !aIsForcerCalcul) return;
  if (slot == nullptr) {
    slot = CreerEnregistrementSousTotal();
    if (TzrMoteurDimension* autre = GetAutreMoteur()) autre->FzrTotalCroiseArray[IndexAgregation(aAgreg)] = slot;
    for (TzrChampReport* rupture : FzrChampRuptureList) {
      // A break field outside the record, such as one placed at -1, is skipped rather than written
      // out of range.
      if (rupture->PlaceDansRequete >= 0 && rupture->PlaceDansRequete < slot->Taille()) {
        slot->AffecterValeur(rupture->PlaceDansRequete, rupture->GetValeurTexte(nullptr));
      }
    }
  }
  Calculer(*slot, FzrChampIndicateurList, FzrGroupeList, FzrEnregistrementList, false, aChpIndic, aAgreg,
           IsTotalCroiseAffiche(aAgreg), true, aIsForcerCalcul, aIsForcerCalcul, aIsForcerCalcul, false,
           aIndexCacherSousTotalLigneList, aIndexCacherSousTotalColonneList);
}

void TzrMoteurDimension::TrierSuivantIndicateur() {
  if (IsVide()) return;
  if (TzrChampReport* champ = GetChampDimension(0)) TrierGroupesSuivantIndicateur(FzrGroupeList, *champ);
  if (CountAxe() > 1) {
    for (TzrGroupe* groupe : FzrGroupeList) groupe->TrierSuivantIndicateur();
  }
}

// ---- Cross subtotals ----

void TzrMoteurDimension::CalculerSousTotauxCroises(bool aIsJusteDefaut, TzrChampReport* aForcerLigne,
                                                   TzrChampReport* aForcerColonne) {
  const int l = CountDimensionLigne;
  const int c = CountDimensionColonne;
  // The last level of an axis is its detail and has no subtotal, so each axis needs at least two
  // dimensions. With 3 row and 2 column dimensions, the pairs tried are rows 0 and 1 with column
  // 0.
  if (l < 2 || c < 2) return;
  for (int r = 0; r <= l - 2; ++r) {
    TzrChampReport* champLigne = FzrChampDimensionList[static_cast<std::size_t>(r)];
    for (int cc = 0; cc <= c - 2; ++cc) {
      TzrChampReport* champColonne = FzrChampDimensionList[static_cast<std::size_t>(l + cc)];
      for (int k = aIsJusteDefaut ? aDefaut : aSomme; k <= aDefaut; ++k) {
        const auto agregation = static_cast<TAgregationType>(k);
        // A field forced by the caller counts as if its subtotal were asked for; ConvertirPourcent
        // needs this for reference levels the report does not show. A null forced field matches no
        // dimension and so changes nothing.
        const bool ligneOk = champLigne->GetSousTotal(agregation) || champLigne == aForcerLigne;
        const bool colonneOk = champColonne->GetSousTotal(agregation) || champColonne == aForcerColonne;
        if (!ligneOk || !colonneOk) continue;
        TzrGroupeList travail(false);
        for (TzrGroupe* groupe : FzrGroupeList) groupe->CalculerSousTotalCroise(champLigne, champColonne, agregation, travail);
      }
    }
  }
}


// Works on groups whose column levels lie under their row levels. The descent gathers the groups
// of aChpColonne, and on the way back the group of aChpLigne merges them. Take Nord with towns A
// and B over 2023 and 2024: four groups come up, those of the same year compare equal by path, and
// two cross subtotals result, one a year.
void TzrGroupe::CalculerSousTotalCroise(TzrChampReport* aChpLigne, TzrChampReport* aChpColonne,
                                        TAgregationType aAgregation, TzrGroupeList& aGroupeList) {
  TzrChampReport* champ = ChampNiveau();
  if (champ == nullptr) return;
  champ->SetValeurTexte(FOccurence);
  if (champ == aChpColonne) {
    aGroupeList.Add(this);
  } else {
    for (TzrGroupe* enfant : FzrGroupeList) enfant->CalculerSousTotalCroise(aChpLigne, aChpColonne, aAgregation, aGroupeList);
  }
  if (champ != aChpLigne) return;
  const int l = FMoteur->CountDimensionLigne;
  const int c = FMoteur->CountDimensionColonne;
  std::vector<TzrGroupe*> collectes(aGroupeList.begin(), aGroupeList.end());
  // The tags remember the order in which the groups were gathered. Sorting by path brings equal
  // paths together, and sorting each partition by tag then restores the tree order inside it.
  for (std::size_t i = 0; i < collectes.size(); ++i) collectes[i]->Tag = static_cast<int>(i);
  auto comparerChemin = [](const TzrGroupe* a, const TzrGroupe* b) { return ComparerGroupeChemin(*a, *b); };
  std::stable_sort(collectes.begin(), collectes.end(),
                   [&](const TzrGroupe* a, const TzrGroupe* b) { return comparerChemin(a, b) < 0; });
  TzrMoteurDimension* colonne = FMoteur->Contexte().MoteurColonne;
  const bool affiche = aChpLigne->GetSousTotal(aAgregation) && aChpColonne->GetSousTotal(aAgregation);
  std::size_t debut = 0;
  while (debut < collectes.size()) {
    std::size_t fin = debut + 1;
    while (fin < collectes.size() && comparerChemin(collectes[debut], collectes[fin]) == 0) ++fin;
    std::vector<TzrGroupe*> partition(collectes.begin() + static_cast<std::ptrdiff_t>(debut),
                                      collectes.begin() + static_cast<std::ptrdiff_t>(fin));
    std::stable_sort(partition.begin(), partition.end(),
                     [](const TzrGroupe* a, const TzrGroupe* b) { return ComparerGroupeTag(*a, *b) < 0; });
    // Moved on before the null test below, as the continue would otherwise repeat the same
    // partition forever.
    debut = fin;
    // The subtotal of the partition's first group supplies the column place and column values.
    // When it has none for this aggregation, no cross subtotal is made.
    const TzrEnregistrement* modele = partition.front()->SousTotal(aAgregation);
    if (modele == nullptr) continue;
    TzrGroupeList groupes(false);
    for (TzrGroupe* g : partition) groupes.Add(g);
    TzrEnregistrement* r = FMoteur->CreerEnregistrementSousTotal();
    r->PlaceColonne = modele->PlaceColonne;
    r->PlaceLigne = colonne != nullptr ? colonne->DonnerPlaceSousTotal(champ, aAgregation) : -1;
    r->IsSousTotalCroiseAfficher = affiche;
    FMoteur->FzrSousTotalCroiseListArray[IndexAgregation(aAgregation)].push_back(r);
    // Climbs from this group to level 0 and stops at the engine, whose level is -1. Row levels
    // below this one keep the "all" value given at creation.
    for (const TzrGroupe* g = this; g != nullptr && g->FNiveau >= 0; g = g->FzrGroupeParent) {
      r->AffecterValeur(g->FNiveau, g->FOccurence);
    }
    for (int p = l; p < l + c; ++p) {
      if (modele->HasItem(p)) r->AffecterValeur(p, *modele, p);
    }
    for (TzrChampReport* rupture : FMoteur->zrChampRuptureList()) {
      if (rupture->PlaceDansRequete >= 0 && rupture->PlaceDansRequete < r->Taille()) {
        r->AffecterValeur(rupture->PlaceDansRequete, rupture->GetValeurTexte(nullptr));
      }
    }
    // For a multiple report, the detail records are those of the partition's groups put end to
    // end; otherwise the records of this row group are passed as they are.
    if (FzrReport->IsMultiReport()) {
      std::vector<TzrEnregistrement*> detail;
      for (const TzrGroupe* g : partition) detail.insert(detail.end(), g->FzrEnregistrementList.begin(), g->FzrEnregistrementList.end());
      Calculer(*r, FMoteur->zrChampIndicateurList(), groupes, detail, true, nullptr, aAgregation, affiche, false, false,
               true, true, true, nullptr, nullptr);
    } else {
      Calculer(*r, FMoteur->zrChampIndicateurList(), groupes, FzrEnregistrementList, true, nullptr, aAgregation,
               affiche, false, false, true, true, true, nullptr, nullptr);
    }
  }
  // Emptied for the next sibling: groups left here would be merged into its cross subtotals too.
  aGroupeList.Vider();
}

// ---- Percentages ----

namespace {

// The first entry is a pattern and not a candidate. Where the pattern says "all" the reference
// must say "all" too; elsewhere it must have the record's own value. With a free row and "all" in
// the column, the record Nord, 2024 finds the reference Nord, "all". The first match wins, and
// null means there is none.
TzrEnregistrement* ChercherReference(const std::vector<TzrEnregistrement*>& aRefList, const TzrEnregistrement& aEnregistrement,
                                     int aNombreDimension) {
  if (aRefList.empty()) return nullptr;
  const TzrEnregistrement& modele = *aRefList.front();
  for (std::size_t k = 1; k < aRefList.size(); ++k) {
    const TzrEnregistrement& candidat = *aRefList[k];
    bool trouve = true;
    for (int p = 0; p < aNombreDimension && trouve; ++p) {
      trouve = modele.GetValeur(p) == kValueAll ? candidat.GetValeur(p) == kValueAll
                                                : candidat.GetValeur(p) == aEnregistrement.GetValeur(p);
    }
    if (trouve) return aRefList[k];
  }
  return nullptr;
}

// Gives a fraction, not a number out of a hundred: 25 against 200 gives 0.125, written in the
// regional format. A missing reference, a text that is not a number or a zero base gives an empty
// text, so no division by zero takes place.
std::string Ratio(const std::string& aValeur, const TzrEnregistrement* aReference, int aPositionReference) {
  if (aReference == nullptr || !aReference->HasItem(aPositionReference)) return {};
  const FormatSettings& regional = *FormatMachine();
  const std::optional<double> valeur = TryStrToFloat(aValeur, regional);
  const std::optional<double> base = TryStrToFloat(aReference->GetValeur(aPositionReference), regional);
  if (!valeur || !base || *base == 0) return {};
  return FloatToStr(*valeur / *base, regional);
}

}  // namespace

// For each percentage indicator, recomputes the totals it divides by, splits totals and subtotals
// into references and the rest, then replaces the values by ratios in place. The original values
// are gone afterwards, so steps that need them have to run before.
void TzrMoteurDimension::ConvertirPourcent(TzrIndexList* aIndexCacherSousTotalLigneList,
                                           TzrIndexList* aIndexCacherSousTotalColonneList) {
  const int l = CountDimensionLigne;
  const int c = CountDimensionColonne;
  const int d = l + c;
  TzrMoteurDimension* autre = GetAutreMoteur();
  for (std::size_t indice = 0; indice < FzrChampIndicateurList.size(); ++indice) {
    TzrChampReport* p = FzrChampIndicateurList[indice];
    const TOperationIndicateur& pourcentage = p->Pourcentage;
    if (pourcentage.Mode != aPourcentage) continue;
    // The value to convert sits at q and the base is read at v, in the reference record. With 3
    // dimensions, the second indicator is at 4; if it refers to the first, v is 3, and without
    // such a reference v stays 4.
    const int q = d + static_cast<int>(indice);
    int v = q;
    if (pourcentage.IsReferenceIndicateur && pourcentage.ReferenceIndicateur != nullptr) {
      const auto it = std::find(FzrChampIndicateurList.begin(), FzrChampIndicateurList.end(), pourcentage.ReferenceIndicateur);
      if (it != FzrChampIndicateurList.end()) v = d + static_cast<int>(it - FzrChampIndicateurList.begin());
    }
    // The pattern marks with "all" the dimensions a reference must sum over, and leaves the others
    // unset. With 3 row dimensions and a reference on the first, positions 1 and 2 are marked, so
    // each record is divided by its first-level subtotal. With no row field given, b is -1 and the
    // whole row axis is marked.
    auto modele = TzrEnregistrement::Creer(GetTailleEnregistrement(), nullptr, FzrReport, true);
    if (pourcentage.IsReferenceLigne) {
      const int b = pourcentage.ReferenceLigne != nullptr ? IndexDimension(pourcentage.ReferenceLigne) : -1;
      for (int i = b + 1; i <= l - 1; ++i) modele->AffecterValeur(i, std::string(kValueAll));
    }
    if (pourcentage.IsReferenceColonne) {
      if (pourcentage.ReferenceColonne != nullptr) {
        const int b = IndexDimension(pourcentage.ReferenceColonne);
        for (int i = b + 1; i <= l + CountDimensionColonneVisible - 1 && i < d; ++i) modele->AffecterValeur(i, std::string(kValueAll));
      } else {
        for (int i = l; i < d; ++i) modele->AffecterValeur(i, std::string(kValueAll));
      }
    }
    TzrChampReport* r = pourcentage.IsReferenceIndicateur && pourcentage.ReferenceIndicateur != nullptr
                            ? pourcentage.ReferenceIndicateur
                            : p;
    // Forced, because the report may not show these subtotals or may hold them for another
    // aggregation; the bases have to exist in the default one.
    for (TzrMoteurDimension* moteur : {this, autre}) {
      if (moteur == nullptr) continue;
      for (TzrGroupe* groupe : moteur->FzrGroupeList) {
        groupe->CalculerSousTotal(aDefaut, r, true, true, aIndexCacherSousTotalLigneList, aIndexCacherSousTotalColonneList);
      }
    }
    CalculerTotalCroise(aDefaut, r, true, aIndexCacherSousTotalLigneList, aIndexCacherSousTotalColonneList);
    CalculerSousTotauxCroises(true, pourcentage.IsReferenceLigne ? pourcentage.ReferenceLigne : nullptr,
                              pourcentage.IsReferenceColonne ? pourcentage.ReferenceColonne : nullptr);
    // The pattern must stay in front, as ChercherReference and RecupererEnregistrementRefList both
    // read it there. It has no indicator value, so the last loop passes over it.
    std::vector<TzrEnregistrement*> references{modele.get()};
    std::vector<TzrEnregistrement*> aTraiter;
    for (int k = aSomme; k <= aDefaut; ++k) {
      TzrEnregistrement* total = FzrTotalCroiseArray[static_cast<std::size_t>(k - 1)];
      if (total == nullptr) continue;
      if ((k == p->Agregation() || k == aDefaut) && total->IsConformeModele(*modele, d)) {
        references.push_back(total);
      } else {
        aTraiter.push_back(total);
      }
    }
    RecupererEnregistrementRefList(p->Agregation(), aTraiter, references);
    if (autre != nullptr) autre->RecupererEnregistrementRefList(p->Agregation(), aTraiter, references);
    for (TzrEnregistrement* e : FzrEnregistrementList) {
      if (!e->HasItem(q) || e->GetValeur(q).empty()) continue;
      e->SetValeur(q, Ratio(e->GetValeur(q), ChercherReference(references, *e, d), v));
    }
    for (TzrEnregistrement* e : aTraiter) {
      if (!e->HasItem(q) || e->GetValeur(q).empty()) continue;
      e->SetValeur(q, Ratio(e->GetValeur(q), ChercherReference(references, *e, d), v));
    }
    // The references are converted last, since the two loops above still divide by their values.
    // Each one is divided by itself, which gives 1 when the base is the same indicator and not
    // zero.
    for (TzrEnregistrement* e : references) {
      if (!e->HasItem(q) || e->GetValeur(q).empty()) continue;
      e->SetValeur(q, Ratio(e->GetValeur(q), e, v));
    }
  }
}

// The caller must have put the pattern at the front of aRefList, which is read without a test for
// empty. Cross subtotals in the indicator's aggregation or the default one that fit the pattern
// become references; the others join the records to convert.
void TzrMoteurDimension::RecupererEnregistrementRefList(TAgregationType aIndicAgregation,
                                                        std::vector<TzrEnregistrement*>& aTraitList,
                                                        std::vector<TzrEnregistrement*>& aRefList) {
  for (TzrGroupe* groupe : FzrGroupeList) groupe->RepartirSousTotaux(aIndicAgregation, aTraitList, aRefList);
  const int d = CountDimension();
  for (int k = aSomme; k <= aDefaut; ++k) {
    for (TzrEnregistrement* e : FzrSousTotalCroiseListArray[static_cast<std::size_t>(k - 1)]) {
      if ((k == aIndicAgregation || k == aDefaut) && e->IsConformeModele(*aRefList.front(), d)) {
        aRefList.push_back(e);
      } else {
        aTraitList.push_back(e);
      }
    }
  }
}

// ---- Running operations ----

void TzrMoteurDimension::Operer(TzrChampReport& aIndic, const TOperationIndicateur& aOperation) {
  const TOperationIndicateur operation = aOperation;
  const TzrMoteurDimension* autre = GetAutreMoteur();
  const bool autreVide = autre == nullptr || autre->IsVide();
  // A row engine alone runs down the rows, and across the columns when there are any. A column
  // engine does the reverse: down the rows when there are rows, else across the columns. The
  // reference field is then taken from the direction chosen.
  const bool leLongDesLignes = FType == mLigne ? autreVide : !autreVide;
  TzrChampReport* reference = leLongDesLignes ? operation.ReferenceLigne : operation.ReferenceColonne;
  if (autreVide && reference == nullptr) {
    // With a single axis and no field to restart on, the records form one sequence. It is sorted
    // by displayed place in a copy, so the engine's own order, on which its groups rest, is not
    // disturbed.
    std::vector<TzrEnregistrement*> enregistrements(FzrEnregistrementList.begin(), FzrEnregistrementList.end());
    std::stable_sort(enregistrements.begin(), enregistrements.end(),
                     [&](const TzrEnregistrement* a, const TzrEnregistrement* b) {
                       return leLongDesLignes ? ComparerPlaceLigne(*a, *b) < 0 : ComparerPlaceColonne(*a, *b) < 0;
                     });
    OpererEnregistrements(enregistrements, aIndic, operation);
    return;
  }
  for (TzrGroupe* groupe : FzrGroupeList) groupe->OpererGroupe(aIndic, operation, leLongDesLignes, reference);
}

}  // namespace vantelo
