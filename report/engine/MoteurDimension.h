#pragma once
// The cross-tab engine: one dimension engine per axis (rows, columns), each the root of its axis'
// group tree. A group is one member of one dimension field with the records carrying it, its
// members of the next field and one subtotal record per aggregation kind. The engines build the
// trees from the report's sorted records (or from fixed member trees), compute subtotals, cross
// subtotals and grand totals, apply podiums, sorts by indicator, percentages and running
// operations, number the places of their axis and write labels and aggregated values into the
// result grid.

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Constants.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/Report.h"

namespace vantelo {

class TzrComptageDistinct;
class TzrGroupe;
class TzrIndexList;
class TzrMoteurDimension;
class TzrNoeudFixerV4;
class TzrTableauSimple;

// Whether two member texts are the same: they are short, so compared here rather than through a
// call (the engines compare them by the million).
inline bool IsTexteEgal(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k] != b[k]) return false;
  }
  return true;
}
struct TTexteEgal {
  bool operator()(std::string_view a, std::string_view b) const noexcept { return IsTexteEgal(a, b); }
};

// Groups in order; owning (a group's children) or only referring (work lists).
class TzrGroupeList {
 public:
  explicit TzrGroupeList(bool aIsProprietaire) : FIsProprietaire(aIsProprietaire) {}
  TzrGroupeList(const TzrGroupeList&) = delete;
  TzrGroupeList& operator=(const TzrGroupeList&) = delete;
  ~TzrGroupeList() { Vider(); }

  int Count() const { return static_cast<int>(FItems.size()); }
  TzrGroupe* GetItem(int aIndex) const { return FItems[static_cast<std::size_t>(aIndex)]; }
  TzrGroupe* Last() const { return FItems.back(); }
  bool IsEmpty() const { return FItems.empty(); }
  void Add(TzrGroupe* aGroupe) {
    Modifier();
    FItems.push_back(aGroupe);
  }
  void Insert(int aIndex, TzrGroupe* aGroupe) {
    Modifier();
    FItems.insert(FItems.begin() + aIndex, aGroupe);
  }
  // Makes room for that many groups in all.
  void Prevoir(std::size_t aNombre) { FItems.reserve(aNombre); }
  // Removes (and frees, when owning) the group at that index.
  void Supprimer(int aIndex);
  // Frees the groups when owning; empties the list.
  void Vider();
  // The first group with that occurrence (exact comparison), nullptr when none.
  TzrGroupe* GetByOccurence(std::string_view aOccurence) const;
  // A stable sort by a three-way comparison.
  void Trier(const std::function<int(const TzrGroupe&, const TzrGroupe&)>& aComparer);
  std::vector<TzrGroupe*>::const_iterator begin() const { return FItems.begin(); }
  std::vector<TzrGroupe*>::const_iterator end() const { return FItems.end(); }

 private:
  // An engine has hundreds of thousands of groups, each with a list: the small fields come last.
  std::vector<TzrGroupe*> FItems;
  // The first group of each occurrence, built once the list is searched often (placing the cross
  // subtotals looks every row member up once per column member); dropped by every change. Held
  // apart: an engine has hundreds of thousands of group lists, few of them ever searched.
  // Each occurrence's first index in the list.
  mutable std::unique_ptr<std::unordered_map<std::string_view, int, std::hash<std::string_view>, TTexteEgal>> FIndexOccurence;
  // With the index, in a list whose occurrences are all different: the index after the last group
  // found, tried first (placing the subtotals asks a list for its members in their order).
  mutable int FSuivant = -1;
  // Searches without the index, counted up to the one that builds it.
  mutable std::uint8_t FRecherches = 0;
  bool FIsProprietaire;
  void Modifier() {
    FRecherches = 0;
    FIndexOccurence.reset();
    FSuivant = -1;
  }
};

// The records of a group (not owned): while its engine builds its groups, a group's records are a
// run of its parent's, so the group only sees that run instead of copying it; the group's own list
// is made on the first change. Any change to any list of an engine first gives every group of the
// engine its own list (TzrMoteurDimension::DetacherVues), so a view never outlives what it sees.
class TzrEnregistrementsGroupe {
 public:
  using const_iterator = TzrEnregistrement* const*;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;
  const_iterator begin() const { return FIsVue ? FDebut : FPropre.data(); }
  const_iterator end() const { return begin() + size(); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  std::size_t size() const { return FIsVue ? FTaille : FPropre.size(); }
  bool empty() const { return size() == 0; }
  TzrEnregistrement* front() const { return *begin(); }
  TzrEnregistrement* operator[](std::size_t aIndex) const { return begin()[aIndex]; }
  operator TzrEnregistrementVue() const { return {begin(), size()}; }
  // The same records in the same order.
  bool IsEgal(const std::vector<TzrEnregistrement*>& aAutre) const {
    return size() == aAutre.size() && std::equal(begin(), end(), aAutre.begin());
  }
  bool IsVue() const { return FIsVue; }

 private:
  friend class TzrGroupe;
  friend class TzrMoteurDimension;
  // Sees aTaille records from aDebut, which must not change while seen.
  void Voir(const_iterator aDebut, std::size_t aTaille) {
    FPropre = std::vector<TzrEnregistrement*>();
    FDebut = aDebut;
    FTaille = static_cast<std::uint32_t>(aTaille);
    FIsVue = true;
  }
  // The group's own list, made from the view first.
  void Detacher() {
    if (!FIsVue) return;
    FPropre.assign(FDebut, FDebut + FTaille);
    FIsVue = false;
    FDebut = nullptr;
    FTaille = 0;
  }
  std::vector<TzrEnregistrement*>& Propre() {
    Detacher();
    return FPropre;
  }
  std::vector<TzrEnregistrement*> FPropre;
  const_iterator FDebut = nullptr;
  // A run of a record list, whose count is an int.
  std::uint32_t FTaille = 0;
  bool FIsVue = false;
};

// The slot of a subtotal kind (aSomme .. aDefaut) in the per-kind arrays.
inline std::size_t IndexAgregation(TAgregationType aAgregation) { return static_cast<std::size_t>(aAgregation) - 1; }

// A group's subtotal records by kind (not owned). Nearly every group has one kind only (the
// default subtotal) and an engine has hundreds of thousands of groups: that kind lies in place,
// the others, when any, in a block of their own.
class TSousTotauxGroupe {
 public:
  TzrEnregistrement* Get(std::size_t aIndex) const {
    if (FAutres != nullptr) return (*FAutres)[aIndex];
    return aIndex == FIndex ? FPremier : nullptr;
  }
  void Set(std::size_t aIndex, TzrEnregistrement* aEnregistrement) {
    if (FAutres == nullptr) {
      if (aIndex == FIndex || FPremier == nullptr) {
        FIndex = static_cast<std::uint8_t>(aIndex);
        FPremier = aEnregistrement;
        return;
      }
      if (aEnregistrement == nullptr) return;
      FAutres = std::make_unique<std::array<TzrEnregistrement*, kNombreSousTotal>>();
      FAutres->fill(nullptr);
      (*FAutres)[FIndex] = FPremier;
    }
    (*FAutres)[aIndex] = aEnregistrement;
  }
  void Vider() {
    FAutres.reset();
    FPremier = nullptr;
    FIndex = 0;
  }

 private:
  TzrEnregistrement* FPremier = nullptr;
  std::unique_ptr<std::array<TzrEnregistrement*, kNombreSousTotal>> FAutres;
  std::uint8_t FIndex = 0;
};

// Sorts groups by the value of their sort field's indicator in their default subtotal record.
void TrierGroupesSuivantIndicateur(TzrGroupeList& aListe, const TzrChampReport& aChamp);

// What the engines of one run share while it lasts (none of it owned here): owned by the run, not
// by the report, so that a report definition carries nothing of a run and two runs never meet.
struct TzrContexteRun {
  // Every record of a run split by break groups: a placeholder record made for one group is
  // copied there too. nullptr when the run does not split.
  TzrEnregistrementList* GlobaleEnregistrementList = nullptr;
  // Owns the subtotal and total records of the grid being built.
  TzrEnregistrementList* EnregistrementSousTotauxList = nullptr;
  TzrMoteurDimension* MoteurLigne = nullptr;
  TzrMoteurDimension* MoteurColonne = nullptr;
  // The engine whose axis orders the records first, and the other one (nullptr: each engine
  // orders by its own axis first).
  TzrMoteurDimension* MoteurEC = nullptr;
  TzrMoteurDimension* SecondMoteur = nullptr;
};

class TzrGroupe {
 public:
  TzrGroupe(TzrReport* aReport, TzrMoteurDimension* aMoteur, int aNiveau, std::string aOccurence,
            TzrGroupe* aGroupeParent);
  virtual ~TzrGroupe();
  TzrGroupe(const TzrGroupe&) = delete;
  TzrGroupe& operator=(const TzrGroupe&) = delete;

  const std::string& Occurence() const { return FOccurence; }
  int Niveau() const { return FNiveau; }
  TzrMoteurDimension* Moteur() const { return FMoteur; }
  TzrGroupe* GroupeParent() const { return FzrGroupeParent; }
  TzrReport* zrReport() const { return FzrReport; }
  // The records of the group's whole subtree (not owned).
  const TzrEnregistrementsGroupe& zrEnregistrementList() const { return FzrEnregistrementList; }
  const TzrGroupeList& zrGroupeList() const { return FzrGroupeList; }
  TzrEnregistrement* SousTotal(TAgregationType aAgregation) const { return FzrSousTotalArray.Get(IndexAgregation(aAgregation)); }
  int PlaceLigneMin = 0;
  int PlaceLigneMax = 0;
  int PlaceColonneMin = 0;
  int PlaceColonneMax = 0;
  int Tag = 0;

  // ---- Levels ----
  // The field of a level (row fields then column fields along each engine's path).
  TzrChampReport* GetChampDimension(int aNiveau) const;
  TzrChampReport* ChampNiveau() const { return GetChampDimension(FNiveau); }
  // The value position of a level's field in the records.
  int PositionNiveau(int aNiveau) const;
  bool IsNiveauAxe() const;
  bool IsDernierNiveauAxe() const;
  bool IsAuDelaAxe() const { return !IsNiveauAxe(); }

  // ---- Tree ----
  void CreerSousGroupes(const TzrNoeudFixerV4* aNoeud);
  void AjouterEnregistrement(TzrEnregistrement* aEnregistrement);
  // Appends a record to this group's own list only (building a level).
  void AjouterEnregistrementLocal(TzrEnregistrement* aEnregistrement);
  // Appends the records aDebut to aFin (excluded) of a list to this group's own list only.
  void AffecterEnregistrementsLocaux(TzrEnregistrementVue aEnregistrements, std::size_t aDebut, std::size_t aFin);
  std::string DonnerOccurence(int aNiveau, const TzrEnregistrement& aEnregistrement) const;
  void TrierListeGroupe();
  virtual void TrierSuivantIndicateur();
  // The path of occurrences from the root, each preceded by " . ".
  std::string Debug() const;

  // ---- Subtotals ----
  virtual void AlimenterSousTotalArray(TzrChampReport* aChpIndic, bool aIsForcerCalcul,
                                       TzrIndexList* aIndexCacherSousTotalLigneList,
                                       TzrIndexList* aIndexCacherSousTotalColonneList);
  void CalculerSousTotal(TAgregationType aAgregation, TzrChampReport* aChpIndic, bool aIsForcerCalcul,
                         bool aIsRecursif, TzrIndexList* aIndexCacherSousTotalLigneList,
                         TzrIndexList* aIndexCacherSousTotalColonneList);
  bool IsSousTotalAffiche(TAgregationType aAgregation) const;
  void CalculerSousTotalCroise(TzrChampReport* aChpLigne, TzrChampReport* aChpColonne, TAgregationType aAgregation,
                               TzrGroupeList& aGroupeList);

  // ---- Podium ----
  bool AppliquerPodium();

  // ---- Operations ----
  TzrGroupe* DonnerGroupePrecedent(int aNiveauReference, const TzrEnregistrement& aEnregistrement, bool aIsTravers);
  bool IsCumulApplique(const TOperationIndicateur& aOperation) const;
  bool IsCalculerOperation(const TzrChampReport& aIndicateur) const;
  bool IsFiltrerDupliqued(const TzrChampReport& aIndicateur) const;
  void RepartirSousTotaux(TAgregationType aAgregation, std::vector<TzrEnregistrement*>& aTraitList,
                          std::vector<TzrEnregistrement*>& aRefList);
  void OpererGroupe(TzrChampReport& aIndic, const TOperationIndicateur& aOperation, bool aIsLeLongDesLignes,
                    TzrChampReport* aChampReference);

  // ---- Aggregation ----
  void Calculer(TzrEnregistrement& aEnregistrement, const std::vector<TzrChampReport*>& aChampIndicateurList,
                const TzrGroupeList& aGroupeList, TzrEnregistrementVue aDetailEnregistrementList,
                bool aIsMoyenneUtiliseGroupe, TzrChampReport* aChpIndic, TAgregationType aAgreg, bool aIsAAfficher,
                bool aIsVerifierSousTotalFait, bool aIsForcerCalcul, bool aIsGererCumul,
                bool aIsGererVariationDifference, bool aIsCalculSousTotalCroise,
                TzrIndexList* aIndexCacherSousTotalLigneList, TzrIndexList* aIndexCacherSousTotalColonneList);

  // ---- Layout ----
  int CountValeur(int aCountIndic) const;
  int DonnerPlace(int aPlace, TzrIndexList* aIndexTotalLigneList, TzrIndexList* aIndexTotalColonneList);
  void AffecterPlaceTotal(int aPlace, TAgregationType aAgregation);
  void AffecterPlaceSousTotal(int aPlace, TAgregationType aAgregation, const TzrChampReport* aChamp);
  int DonnerPlaceSousTotal(const TzrChampReport* aChamp, TAgregationType aAgregation) const;
  int PlacerValeur(TzrTableauSimple& aTableau, int aNbreIndicateur, int aPlaceCurseur, int aDecalageLibelleColonne,
                   int aDecalageIndicateurAmont);
  virtual void PlacerValeurSousTotaux(TzrTableauSimple& aTableau, TzrChampReport* aIndicateur, int aIndexIndicateur,
                                      int aDecalageHauteur, int aDecalageLargeur);
  virtual void AddPremierEnregistrementList(TzrIndexList& aIndexList, const TzrChampReport* aChpDimension,
                                            int aCountIndicateur, int aIndexIndic, int aDecalage);

 protected:
  friend class TzrMoteurDimension;
  friend class TzrGroupeList;

  struct TCalculContexte;
  void CalculerIndicateur(TCalculContexte& aContexte, TzrChampReport& aIndicateur, int aPosition);
  std::string DonnerValeurBDD(TCalculContexte& aContexte, TzrChampReport& aIndicateur);
  void CalculerFormuleIndicateur(TzrEnregistrement& aEnregistrement, const std::vector<TzrChampReport*>& aChampIndicateurList,
                                 TzrChampReport& aIndicateur, int aPosition);
  void VerifierEnfants(TCalculContexte& aContexte);
  void CalculerCumulSousTotal(TCalculContexte& aContexte, int aPosition);
  void CalculerDifferenceSousTotal(TCalculContexte& aContexte, TzrChampReport& aIndicateur, int aPosition);
  void AppliquerRegleCacher(TCalculContexte& aContexte, TzrChampReport& aIndicateur);
  // Inserts the members of a fixed order that have no data, when the field shows them.
  void CompleterOrdreFixe(TzrChampReport* aChamp);
  // The ancestors' occurrences and the break values of a subtotal record.
  void RemplirValeursSousTotal(TzrEnregistrement& aEnregistrement) const;
  // Forgets removed records in this group and its ancestors.
  void RetirerDesListes(const std::unordered_set<const TzrEnregistrement*>& aRetires);
  void FusionnerEnregistrements(std::unordered_set<const TzrEnregistrement*>& aLiberes,
                                std::vector<TzrEnregistrement*>& aLiberer);
  int IndexDimension(const TzrChampReport* aChamp) const;
  int NiveauReference(const TOperationIndicateur& aOperation) const;
  void PlacerLibelleSousTotaux(TzrTableauSimple& aTableau, int aNbreIndicateur, int& aCurseur,
                               int aDecalageLibelleColonne, int aDecalageIndicateurAmont, TPositionTotalType aPosition);
  void EcrireSousTotaux(TzrTableauSimple& aTableau, TzrEnregistrement& aEnregistrement, TDispositionCelluleType aNature,
                        TzrChampReport* aIndicateur, int aIndexIndicateur, int aDecalageHauteur, int aDecalageLargeur);

  // The sum and count of one indicator's values over the group's records, kept for one pass of
  // subtotals (a parent combines its children's instead of reading the records again where the
  // result is the same: whole numbers whose sums stay exact in a double, in any order).
  struct TPartiel {
    int Position = -1;
    double Somme = 0;
    long long Nombre = 0;
    double SommeAbsolue = 0;
    bool IsEntier = true;
    // Every value written with at most kDecimalesFixes decimals: their exact sum in units of
    // 10^-kDecimalesFixes (amounts with cents add up exactly, in any order).
    long long SommeFixe = 0;
    bool IsFixe = true;
    // Adds a value (aFixe: its exact units, when it has few enough decimals) counted aNombre times.
    void Ajouter(double aValeur, double aNombre, const std::optional<long long>& aFixe) {
      Somme += aValeur;
      Nombre += static_cast<long long>(aNombre);
      SommeAbsolue += aValeur < 0 ? -aValeur : aValeur;
      if (!(aValeur == std::trunc(aValeur))) IsEntier = false;
      if (!aFixe || __builtin_add_overflow(SommeFixe, *aFixe, &SommeFixe)) IsFixe = false;
    }
    // Adds another group's partial.
    void Combiner(const TPartiel& aAutre) {
      Somme += aAutre.Somme;
      Nombre += aAutre.Nombre;
      SommeAbsolue += aAutre.SommeAbsolue;
      IsEntier = IsEntier && aAutre.IsEntier;
      if (!aAutre.IsFixe || __builtin_add_overflow(SommeFixe, aAutre.SommeFixe, &SommeFixe)) IsFixe = false;
    }
    // Whether the sum is exact whatever the order of the additions: whole numbers whose sum stays
    // below 2^53, or values of few decimals (then Somme is set from the exact units).
    bool IsExact();
  };
  // The partial of a value position in the current pass; nullopt outside a pass or when a record
  // lacks the value. A position marked kPositionPonderee sums each cell's sum and count of values
  // of an averaged indicator (where its records carry them) instead of the shown values.
  std::optional<TPartiel> Partiel(int aPosition);
  static constexpr int kPositionPonderee = 1 << 30;
  std::vector<TPartiel> FPartiels;
  unsigned FGenerationPartiels = 0;
  // The group's row in its engine's table of partials (TzrMoteurDimension::FTablePartiels), valid
  // in the pass FGenerationTable only.
  int FIndexTable = -1;
  unsigned FGenerationTable = 0;

  // While the engine builds its groups: where the group's records start in the engine's records
  // (a group made from a run of them), kSansDebut otherwise.
  static constexpr std::size_t kSansDebut = static_cast<std::size_t>(-1);
  std::size_t FDebutDansMoteur = kSansDebut;

  std::string FOccurence;
  TzrMoteurDimension* FMoteur;
  TzrEnregistrementsGroupe FzrEnregistrementList;
  // The group's own list, every view of its engine given its own list first.
  std::vector<TzrEnregistrement*>& EnregistrementsModifiables();
  TzrGroupeList FzrGroupeList{true};
  TSousTotauxGroupe FzrSousTotalArray;
  TzrGroupe* FzrGroupeParent;
  TzrReport* FzrReport;
  // Side by side at the end, where they take one word.
  int FNiveau;
  bool FIsVider;
};

class TzrMoteurDimension : public TzrGroupe {
 public:
  TzrMoteurDimension(TzrReport* aReport, TzrContexteRun& aContexte, TMoteurType aType,
                     std::vector<TzrChampReport*> aChpSelectList);
  ~TzrMoteurDimension() override;

  TMoteurType Type() const { return FType; }
  TzrContexteRun& Contexte() const { return *FContexte; }
  int CountDimensionLigne = 0;
  int CountDimensionColonne = 0;
  int CountDimensionLigneVisible = 0;
  int CountDimensionColonneVisible = 0;
  // Fields in order (not owned): the row fields then the column fields; the indicators; the breaks.
  std::vector<TzrChampReport*>& zrChampDimensionList() { return FzrChampDimensionList; }
  const std::vector<TzrChampReport*>& zrChampDimensionList() const { return FzrChampDimensionList; }
  std::vector<TzrChampReport*>& zrChampIndicateurList() { return FzrChampIndicateurList; }
  const std::vector<TzrChampReport*>& zrChampIndicateurList() const { return FzrChampIndicateurList; }
  std::vector<TzrChampReport*>& zrChampRuptureList() { return FzrChampRuptureList; }
  const std::vector<TzrChampReport*>& zrChampRuptureList() const { return FzrChampRuptureList; }
  const std::vector<TzrChampReport*>& zrChampSelectList() const { return FzrChampSelectList; }
  TzrEnregistrement* TotalCroise(TAgregationType aAgregation) const {
    return FzrTotalCroiseArray[IndexAgregation(aAgregation)];
  }
  const std::vector<TzrEnregistrement*>& SousTotalCroiseList(TAgregationType aAgregation) const {
    return FzrSousTotalCroiseListArray[IndexAgregation(aAgregation)];
  }

  // The report's result record list, shared by both engines (not owned).
  TzrEnregistrementList* zrEnregistrementListe() const { return FzrResultat; }
  void SetzrEnregistrementList(TzrEnregistrementList* aListe);
  bool IsVide() const { return FType == mLigne ? CountDimensionLigne == 0 : CountDimensionColonne == 0; }
  int CountAxe() const { return FType == mLigne ? CountDimensionLigne : CountDimensionColonne; }
  int CountDimension() const { return CountDimensionLigne + CountDimensionColonne; }
  TzrMoteurDimension* GetAutreMoteur() const;
  int GetTailleEnregistrement() const;
  bool IsTotalAffiche(TAgregationType aAgregation) const;
  bool IsTotalCroiseAffiche(TAgregationType aAgregation) const;

  // ---- Run ----
  void ViderGroupe();
  void Demarrer(bool aIsAvecPodium, TzrIndexList* aIndexCacherSousTotalLigneList,
                TzrIndexList* aIndexCacherSousTotalColonneList);
  void AlimenterSousTotalArray(TzrChampReport* aChpIndic, bool aIsForcerCalcul,
                               TzrIndexList* aIndexCacherSousTotalLigneList,
                               TzrIndexList* aIndexCacherSousTotalColonneList) override;
  void CalculerTotalCroise(TAgregationType aAgreg, TzrChampReport* aChpIndic, bool aIsForcerCalcul,
                           TzrIndexList* aIndexCacherSousTotalLigneList, TzrIndexList* aIndexCacherSousTotalColonneList);
  void TrierSuivantIndicateur() override;
  void CalculerSousTotauxCroises(bool aIsJusteDefaut, TzrChampReport* aForcerLigne, TzrChampReport* aForcerColonne);
  void ConvertirPourcent(TzrIndexList* aIndexCacherSousTotalLigneList, TzrIndexList* aIndexCacherSousTotalColonneList);
  void RecupererEnregistrementRefList(TAgregationType aIndicAgregation, std::vector<TzrEnregistrement*>& aTraitList,
                                      std::vector<TzrEnregistrement*>& aRefList);
  void Operer(TzrChampReport& aIndic, const TOperationIndicateur& aOperation);

  // ---- Layout ----
  void DonnerPlaceEnregistrement(TzrIndexList* aIndexTotalLigneList, TzrIndexList* aIndexTotalColonneList);
  void PlacerTotal(int aPlace, TAgregationType aAgregation, TzrIndexList* aIndexTotalLigneList,
                   TzrIndexList* aIndexTotalColonneList);
  void PlacerSousTotal(int aPlace, TAgregationType aAgregation, TzrIndexList* aIndexTotalLigneList,
                       TzrIndexList* aIndexTotalColonneList, const TzrChampReport* aChamp);
  void PlacerValeurDimension(TzrTableauSimple& aTableau, int aNbreIndicateur, int aPlaceCurseurInitiale,
                             int aDecalageLibelleColonne, int aDecalageIndicateurAmont, bool aIsAjouterSparklineEnTete,
                             bool aIsAjouterSparklineEnPied);
  int PlacerValeurDimensionTotal(TzrTableauSimple& aTableau, int aNbreIndicateur, int aPlaceCurseur,
                                 int aDecalageLibelleColonne, int aDecalageIndicateurAmont);
  void PlacerValeurSousTotaux(TzrTableauSimple& aTableau, TzrChampReport* aIndicateur, int aIndexIndicateur,
                              int aDecalageHauteur, int aDecalageLargeur) override;
  void AddPremierEnregistrementList(TzrIndexList& aIndexList, const TzrChampReport* aChpDimension,
                                    int aCountIndicateur, int aIndexIndic, int aDecalage) override;

  // Gives every group of both engines its own list of records (see TzrEnregistrementsGroupe).
  void DetacherVues();
  // Removes records from the report's result list and from this engine's records, and frees them.
  void SupprimerEnregistrements(const std::vector<TzrEnregistrement*>& aEnregistrements);
  // A new record of the full size owned by the report's subtotal record list.
  TzrEnregistrement* CreerEnregistrementSousTotal();
  // The report's record order on the current and second engines' axes.
  int ComparerEnregistrementDimension(const TzrEnregistrement& a, const TzrEnregistrement& b) const;
  // The distinct counts of an indicator for the engines' lifetime, read with one query and shared
  // by both engines; nullptr where the report's rows cannot give them.
  TzrComptageDistinct* ComptageDistinct(TzrChampReport& aIndicateur);
  // Gives the distinct counts of an indicator read otherwise (pairs already in memory), in place of
  // the query.
  void DonnerComptageDistinct(const TzrChampReport& aIndicateur, std::unique_ptr<TzrComptageDistinct> aComptage);
  // Whether the distinct counts of the indicator are known already (read or given).
  bool HasComptageDistinct(const TzrChampReport& aIndicateur) const;
  // Keeps the distinct counts of records whose member values a podium rewrites or merges.
  void RetenirComptages(const std::vector<TzrEnregistrement*>& aEnregistrements);
  void FusionnerComptages(const TzrEnregistrement& aGarde, const std::vector<TzrEnregistrement*>& aSequence);

 private:
  friend class TzrGroupe;
  void CreerGroupes();
  void TrierEnregistrementsDimension();
  void PlacerLibelleSparkline(TzrTableauSimple& aTableau, int aCurseur, int aDecalageLibelleColonne);
  void PlacerValeurSousTotauxGroupes(TzrTableauSimple& aTableau, TzrChampReport* aIndicateur, int aIndexIndicateur,
                                     int aDecalageHauteur, int aDecalageLargeur);
  void OublierTotaux();

  TMoteurType FType;
  TzrContexteRun* FContexte;
  // Whether a group of this engine sees a run of another list.
  bool FIsVues = false;
  void DetacherVuesMoteur();
  std::vector<TzrChampReport*> FzrChampSelectList;
  std::vector<TzrChampReport*> FzrChampDimensionList;
  std::array<std::vector<TzrEnregistrement*>, kNombreSousTotal> FzrSousTotalCroiseListArray;
  std::array<TzrEnregistrement*, kNombreSousTotal> FzrTotalCroiseArray{};
  std::vector<TzrChampReport*> FzrChampIndicateurList;
  std::vector<TzrChampReport*> FzrChampRuptureList;
  TzrEnregistrementList* FzrResultat = nullptr;
  // By indicator; a null entry: the pairs could not be read, the database is asked per record.
  std::map<const TzrChampReport*, std::unique_ptr<TzrComptageDistinct>> FComptagesDistincts;
  void OublierEnregistrementsComptages();
  // The ranks of each dimension value among its field's distinct values (by dimension index),
  // kept by the engine that ordered the report's records for the other engine, which orders the
  // same records next; valid for that list of records only.
  // Each record's value is named by an identifier of its exact text (in the records' order) and
  // each identifier has its rank.
  struct TRangsDimension {
    // The list ranked, with its mark and count then (TzrEnregistrementList::Etat): the ranks hold
    // for that list while both stay.
    const TzrEnregistrementList* Liste = nullptr;
    std::uint64_t Etat = 0;
    int Nombre = 0;
    bool IsPour(const TzrEnregistrementList* aListe) const {
      return aListe != nullptr && aListe == Liste && aListe->Etat() == Etat && aListe->Count() == Nombre;
    }
    std::vector<std::vector<int>> Identifiants;
    std::vector<std::vector<int>> RangDistinct;
    std::vector<int> NombreRangs;
    // The exact text of each identifier, end to end: a group is named without reading its first
    // record again, which lies anywhere in memory once the records were ordered by another axis.
    struct TTextes {
      std::string Caracteres;
      std::vector<std::size_t> Fins;
      std::string_view Texte(int aIdentifiant) const {
        const auto k = static_cast<std::size_t>(aIdentifiant);
        const std::size_t debut = k == 0 ? 0 : Fins[k - 1];
        return std::string_view(Caracteres).substr(debut, Fins[k] - debut);
      }
    };
    std::vector<TTextes> Textes;
  };
  std::unique_ptr<TRangsDimension> FRangs;
  // The pass of subtotals under way (0: none) and the value positions its groups asked partials
  // for; the records and their values do not change during a pass.
  unsigned FPassePartiels = 0;
  unsigned FCompteurPassesPartiels = 0;
  std::vector<int> FPositionsPartiels;
  // The pass for which the table of partials was made (0: not yet).
  unsigned FPasseTable = 0;
  // The partials of every group of the engine at once, for one pass: a row per group (its
  // FIndexTable), a column per position of FPositionsTable; an entry whose Position is -1 is not
  // known there (a record lacks the value, or its sum depends on the order of the additions), and
  // the group then works it out by itself as before. The records are read once, in the order they
  // lie in memory where they were permuted since they were read, each into its last-level group;
  // every other group adds its children's rows, exact sums being the same in any order.
  std::vector<TPartiel> FTablePartiels;
  std::vector<int> FPositionsTable;
  // Makes the table for the current pass, with the positions asked so far (aPosition among them)
  // and those of the summed, averaged and counted indicators. Leaves it empty when the last-level
  // groups do not hold the engine's records as consecutive runs.
  void PreparerTablePartiels(int aPosition);
  // What the row engine's pass read of each record, for the column engine's pass that follows it
  // over the same records with the same values (the engines' passes of one run come in pairs, row
  // then column, nothing writing the records' values in between): a row per record, in the row
  // engine's order of them, a column per position of FPositionsLus. The column engine then reads
  // this dense copy in place of the records, and lets it go.
  // One value in 8 bytes: its state in the low 2 bits, then (kLuFixe) its count in 12 bits and
  // its units of 10^-4 in the 50 bits above, signed.
  // kLuAbsent: the record lacks the value; kLuSansPoids: the value counts for nothing; kLuFixe:
  // the value is Fixe() units counted Nombre() times; kLuAutre: read the record itself.
  struct TLu {
    std::int64_t Bits = 0;
    std::uint8_t Etat() const { return static_cast<std::uint8_t>(Bits & 3); }
    long long Nombre() const { return (Bits >> 2) & 0xFFF; }
    long long Fixe() const { return Bits >> 14; }
    // False when the value does not fit: it is then kLuAutre.
    bool SetFixe(long long aFixe, long long aNombre) {
      constexpr long long kLimite = 1LL << 49;
      if (aFixe >= kLimite || aFixe < -kLimite || aNombre < 1 || aNombre > 0xFFF) return false;
      Bits = static_cast<std::int64_t>(static_cast<std::uint64_t>(aFixe) << 14) | (aNombre << 2) | kLuFixe;
      return true;
    }
    void SetEtat(std::uint8_t aEtat) { Bits = aEtat; }
  };
  static constexpr std::uint8_t kLuAbsent = 0;
  static constexpr std::uint8_t kLuSansPoids = 1;
  static constexpr std::uint8_t kLuFixe = 2;
  static constexpr std::uint8_t kLuAutre = 3;
  std::vector<TLu> FLus;
  std::vector<int> FPositionsLus;
  // The pass that read them.
  unsigned FPasseLus = 0;
  void OublierLus() {
    std::vector<TLu>().swap(FLus);
    FPositionsLus.clear();
    FPasseLus = 0;
  }
  // The place of the cells' sums for a partial's position marked kPositionPonderee, -1 otherwise.
  int PlaceSommePartiel(int aPositionPartiel) const;
  // The groups of a level (-1: the last-level groups), in order; a group with no children above
  // that level counts as one of them.
  std::vector<TzrGroupe*> GroupesDuNiveau(int aNiveau) const;
  // When the groups hold the engine's records as consecutive runs, in order, and the report's
  // records were permuted since they were read: the group of each record (by its place in the
  // engine's records) and the places of the records in the order they were read.
  bool SuitesEnOrdreMemoire(const std::vector<TzrGroupe*>& aGroupes, std::vector<int>& aGroupeDe,
                            std::vector<int>& aVisite) const;
  // While the places are given: the records of the last groups of the axis get theirs afterwards,
  // in the order they lie in memory.
  bool FIsPlacesDifferees = false;
  // While the groups are built: the identifiers of the exact texts at a value position of a
  // group's records (a run of the engine's records), nullptr when unknown.
  bool FIsIdentifiantsValides = false;
  const int* IdentifiantsGroupe(const TzrGroupe& aGroupe, int aPosition) const;
  // With them, the exact text of an identifier at that position.
  std::string_view TexteIdentifiant(int aPosition, int aIdentifiant) const {
    return FRangs->Textes[static_cast<std::size_t>(aPosition)].Texte(aIdentifiant);
  }
  friend class TPassePartiels;
};

// Orders of sibling groups (negative, 0 or positive) for the stable group sorts.
// The line place, then the column place, of each group's first record; a group without records
// after one with records.
int ComparerGroupePlace(const TzrGroupe& a, const TzrGroupe& b);
// Restores an order saved in Tag.
int ComparerGroupeTag(const TzrGroupe& a, const TzrGroupe& b);
// The column paths (occurrences from the first column level down), letters A to Z without case.
int ComparerGroupeChemin(const TzrGroupe& a, const TzrGroupe& b);
// The podium's other-members group last; then the value of the field's sort indicator in each
// group's default subtotal, in the field's direction (0 for a field not sorted by an indicator).
int ComparerGroupeIndicateur(const TzrGroupe& a, const TzrGroupe& b, const TzrChampReport& aChamp);
// The podium indicator's value in each group's default subtotal: largest first for the top.
int ComparerGroupePodium(const TzrGroupe& a, const TzrGroupe& b, const TPodium& aPodium);
// The level field's comparison of the two members.
int ComparerGroupeOccurence(const TzrGroupe& a, const TzrGroupe& b, const TzrChampReport& aChamp);

}  // namespace vantelo
