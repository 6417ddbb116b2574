// The group tree of one axis: building the levels, member order, subtotal records, podium and the
// group side of the running operations.
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "report/definition/NoeudFixer.h"
#include "report/engine/MoteurDimension.h"
#include "report/engine/TableauSimple.h"

namespace vantelo {

// ---- TzrGroupeList ----

void TzrGroupeList::Supprimer(int aIndex) {
  // Modifier runs ahead of the change, here as in Vider and Trier, because the lookup that
  // GetByOccurence builds holds member positions and views of their texts; both go stale once
  // members move or are deleted.
  Modifier();
  TzrGroupe* groupe = FItems[static_cast<std::size_t>(aIndex)];
  FItems.erase(FItems.begin() + aIndex);
  // The group is taken out of the list before it is deleted. A list that does not own its members
  // just forgets the pointer and leaves the group alive.
  if (FIsProprietaire) delete groupe;
}

void TzrGroupeList::Vider() {
  Modifier();
  if (FIsProprietaire) {
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it) delete *it;
  }
  FItems.clear();
}

// Finds the first member with the given text, or nullptr. Short lists, and long ones searched
// seldom, are scanned; a list of more than 32 members gets a hash index on its ninth counted
// search. Although const, a call can change the search counter, the index and the cursor FSuivant.
TzrGroupe* TzrGroupeList::GetByOccurence(std::string_view aOccurence) const {
  if (FIndexOccurence == nullptr && FItems.size() > 32 && ++FRecherches > 8) {
    FIndexOccurence = std::make_unique<std::unordered_map<std::string_view, int, std::hash<std::string_view>, TTexteEgal>>();
    bool doublon = false;
    for (std::size_t k = 0; k < FItems.size(); ++k) {
      // emplace refuses a text already present, so the index keeps the lowest position, which is
      // also what the plain scan below returns.
      if (!FIndexOccurence->emplace(FItems[k]->Occurence(), static_cast<int>(k)).second) doublon = true;
    }
    // FSuivant is the position expected for the next search, useful when texts are asked in list
    // order. With duplicate texts it is set to -1, which turns the shortcut off: it could
    // otherwise return a later twin instead of the first one.
    FSuivant = doublon ? -1 : 0;
  }
  if (FIndexOccurence != nullptr) {
    if (FSuivant >= 0) {
      const auto suivant = static_cast<std::size_t>(FSuivant);
      if (suivant < FItems.size() && IsTexteEgal(FItems[suivant]->Occurence(), aOccurence)) {
        ++FSuivant;
        return FItems[suivant];
      }
      // The member found last, asked again: each subtotal of a row looks its member up under
      // every column member, so the same one comes several times before the next.
      if (suivant > 0 && suivant - 1 < FItems.size() && IsTexteEgal(FItems[suivant - 1]->Occurence(), aOccurence)) {
        return FItems[suivant - 1];
      }
    }
    const auto it = FIndexOccurence->find(aOccurence);
    if (it == FIndexOccurence->end()) return nullptr;
    // The cursor follows the hit even after a jump: a member found at position 5 sets it to 6, so
    // the next search tries 6, then 5, before hashing again.
    if (FSuivant >= 0) FSuivant = it->second + 1;
    return FItems[static_cast<std::size_t>(it->second)];
  }
  for (TzrGroupe* groupe : FItems) {
    if (IsTexteEgal(groupe->Occurence(), aOccurence)) return groupe;
  }
  return nullptr;
}

// The sort is stable: members that compare equal keep their present order, so an earlier sort
// still decides between ties.
void TzrGroupeList::Trier(const std::function<int(const TzrGroupe&, const TzrGroupe&)>& aComparer) {
  Modifier();
  std::stable_sort(FItems.begin(), FItems.end(),
                   [&](const TzrGroupe* a, const TzrGroupe* b) { return aComparer(*a, *b) < 0; });
}

// ---- TzrGroupe ----

TzrGroupe::TzrGroupe(TzrReport* aReport, TzrMoteurDimension* aMoteur, int aNiveau, std::string aOccurence,
                     TzrGroupe* aGroupeParent)
    : FOccurence(std::move(aOccurence)),
      FMoteur(aMoteur),
      FzrGroupeParent(aGroupeParent),
      FzrReport(aReport),
      FNiveau(aNiveau),
      FIsVider(aReport != nullptr && aReport->IsVider()) {}

TzrGroupe::~TzrGroupe() = default;

// Level numbers follow the axis of the engine, while the dimension list follows query positions,
// hence the detour through PositionNiveau. A level outside the list gives nullptr, which callers
// use to detect that nothing lies below.
TzrChampReport* TzrGroupe::GetChampDimension(int aNiveau) const {
  const int position = PositionNiveau(aNiveau);
  const auto& dimensions = FMoteur->zrChampDimensionList();
  if (position < 0 || position >= static_cast<int>(dimensions.size())) return nullptr;
  return dimensions[static_cast<std::size_t>(position)];
}

// Turns a tree level into a query position, where line dimensions come before column dimensions. A
// line engine has both in the same order. A column engine starts with its columns: with 2 line and
// 3 column dimensions, level 1 gives position 3 and level 3 gives position 0. Level -1 would give
// position 1 there, so a caller must not take the result as a sign of the root.
int TzrGroupe::PositionNiveau(int aNiveau) const {
  if (FMoteur->Type() == mLigne) return aNiveau;
  const int c = FMoteur->CountDimensionColonne;
  return aNiveau < c ? aNiveau + FMoteur->CountDimensionLigne : aNiveau - c;
}

// Levels from CountAxe() on belong to the dimensions of the crossing axis, which hang below the
// last level of the engine's own axis.
bool TzrGroupe::IsNiveauAxe() const { return FNiveau < FMoteur->CountAxe(); }
bool TzrGroupe::IsDernierNiveauAxe() const { return FNiveau == FMoteur->CountAxe() - 1; }

std::string TzrGroupe::Debug() const {
  std::string chemin = FzrGroupeParent != nullptr ? FzrGroupeParent->Debug() : std::string();
  return chemin + " . " + FOccurence;
}

namespace {

bool IsTriFixe(TTriType aTri) { return aTri == tFixeSansAjout || aTri == tFixeAjoutDebut || aTri == tFixeAjoutFin; }

// Groups made from runs of records with the same text at a position, in list order. With the
// records' identifiers of their exact texts at that position (aTexte gives an identifier's text),
// runs of the same text are runs of the same identifier and no record is read; aPrevoir is told
// the number of groups first.
// Each group sees its run once the run ends.
template <typename FTexte, typename FPrevoir, typename FNouveau>
void GrouperParSequence(TzrEnregistrementVue aEnregistrements, int aPosition, const int* aIdentifiants,
                        FTexte&& aTexte, FPrevoir&& aPrevoir, FNouveau&& aNouveau) {
  // Groups follow runs, not distinct texts: A, A, B, A gives three groups. The records must
  // therefore already be ordered by this position for a text to end up in one group.
  TzrGroupe* courant = nullptr;
  std::size_t debut = 0;
  // Hands the run from debut up to, but not including, aFin to the group opened for it, then
  // starts the next run there. On the first record no group is open yet, so nothing is handed
  // over.
  const auto fermer = [&](std::size_t aFin) {
    if (courant != nullptr) courant->AffecterEnregistrementsLocaux(aEnregistrements, debut, aFin);
    debut = aFin;
  };
  const std::size_t n = aEnregistrements.size();
  if (aIdentifiants != nullptr) {
    // Counts the runs before creating a group: identifiers 4, 4, 7, 4 give 3, and an empty list
    // gives 0.
    std::size_t suites = n > 0 ? 1 : 0;
    for (std::size_t i = 1; i < n; ++i) suites += aIdentifiants[i] != aIdentifiants[i - 1] ? 1 : 0;
    aPrevoir(suites);
    for (std::size_t i = 0; i < n; ++i) {
      if (i == 0 || aIdentifiants[i] != aIdentifiants[i - 1]) {
        fermer(i);
        courant = aNouveau(aTexte(aIdentifiants[i]), i);
      }
    }
    fermer(n);
    return;
  }
  TTexteValeur valeurCourante;
  for (std::size_t i = 0; i < aEnregistrements.size(); ++i) {
    PrechargerSuite(aEnregistrements, i, aPosition);
    TzrEnregistrement* e = aEnregistrements[i];
    const TTexteValeur valeur = e->GetValeur(aPosition);
    // The null test makes the first record open a group even when its text equals the initial
    // valeurCourante.
    if (courant == nullptr || !IsTexteEgal(valeur, valeurCourante)) {
      fermer(i);
      courant = aNouveau(valeur, i);
      valeurCourante = valeur;
    }
  }
  // No change of text follows the last run, so it has to be closed here.
  fermer(aEnregistrements.size());
}

}  // namespace

// Adds the record to this group alone, whereas AjouterEnregistrement also passes it down to the
// subgroups.
void TzrGroupe::AjouterEnregistrementLocal(TzrEnregistrement* aEnregistrement) {
  EnregistrementsModifiables().push_back(aEnregistrement);
}

void TzrGroupe::AffecterEnregistrementsLocaux(TzrEnregistrementVue aEnregistrements, std::size_t aDebut,
                                              std::size_t aFin) {
  const auto debut = aEnregistrements.begin() + static_cast<std::ptrdiff_t>(aDebut);
  // An empty group can just look at the run inside the caller's list, with no copy. The engine
  // itself is excluded, as is a group that already has records, since one view cannot join two
  // runs; those append a copy.
  if (FzrEnregistrementList.empty() && this != FMoteur) {
    // A run of the list the caller walks, which stays as it is until the next change of a list.
    FzrEnregistrementList.Voir(aEnregistrements.data() + aDebut, aFin - aDebut);
    // Tells EnregistrementsModifiables that views exist and must be detached before a list is
    // changed.
    FMoteur->FIsVues = true;
    return;
  }
  std::vector<TzrEnregistrement*>& liste = EnregistrementsModifiables();
  liste.insert(liste.end(), debut, debut + static_cast<std::ptrdiff_t>(aFin - aDebut));
}

// The way to get a record list for changing it. Views point into the storage of other groups'
// lists, which an insertion or removal could move or reorder, so they are detached across the
// engine before the list is handed out.
std::vector<TzrEnregistrement*>& TzrGroupe::EnregistrementsModifiables() {
  if (FMoteur != nullptr && FMoteur->FIsVues) FMoteur->DetacherVuesMoteur();
  return FzrEnregistrementList.Propre();
}

// For a field in a fixed order that also shows members without values, adds the fixed values that
// no record brought. These groups have no records.
void TzrGroupe::CompleterOrdreFixe(TzrChampReport* aChamp) {
  if (aChamp == nullptr || !IsTriFixe(aChamp->Tri()) || !aChamp->IsAfficherElementSansValeur()) return;
  const StringList& valeurs = aChamp->ValeurFixer();
  for (std::size_t i = 0; i < valeurs.Count(); ++i) {
    if (FzrGroupeList.GetByOccurence(valeurs[i]) != nullptr) continue;
    // The missing value goes to its own rank in the fixed order, capped at the end of the list.
    // With fixed values N, S, E and groups N, E, the value S has rank 1 and lands between them.
    const int index = std::min(static_cast<int>(i), FzrGroupeList.Count());
    FzrGroupeList.Insert(index, new TzrGroupe(FzrReport, FMoteur, FNiveau + 1, valeurs[i], this));
  }
}

// Builds the children of this group for the next dimension, then recurses. The children come
// either from a fixed tree or from the runs of the group's records. The group list must be empty
// at the start, because the fixed case uses a node's index as the group's index.
void TzrGroupe::CreerSousGroupes(const TzrNoeudFixerV4* aNoeud) {
  const int n = FNiveau;
  const int d = FMoteur->CountDimension();
  TzrChampReport* champ = GetChampDimension(n + 1);
  if (champ == nullptr) return;
  const int p = PositionNiveau(n + 1);
  TzrMoteurDimension* autre = FMoteur->GetAutreMoteur();
  const TMoteurType typeAutre = FMoteur->Type() == mLigne ? mColonne : mLigne;
  // Chooses the fixed tree for the next level. Inside the engine's own axis the node received from
  // the parent goes on. At the last axis level the next dimension belongs to the crossing axis, so
  // its tree starts from its root; deeper down the received node is already part of that tree. A
  // null node means grouping by records.
  const TzrNoeudFixerV4* noeud = nullptr;
  if (IsNiveauAxe() && !IsDernierNiveauAxe() && FzrReport->IsFixer(FMoteur->Type())) {
    noeud = aNoeud;
  } else if (!IsNiveauAxe() || IsDernierNiveauAxe()) {
    if (FzrReport->IsFixer(typeAutre)) {
      noeud = IsDernierNiveauAxe() ? (FMoteur->Type() == mColonne ? FzrReport->zrFixerLigne : FzrReport->zrFixerColonne)
                                   : aNoeud;
    }
  }
  if (noeud != nullptr) {
    for (const auto& enfant : noeud->zrNoeudFixerV4List()) {
      FzrGroupeList.Add(new TzrGroupe(FzrReport, FMoteur, n + 1, enfant->Texte, this));
    }
    if (!FzrGroupeList.IsEmpty()) {
      for (TzrEnregistrement* e : FzrEnregistrementList) {
        // A record whose text is not among the child nodes goes into no subgroup, though it stays
        // in this group's own list.
        const int index = noeud->IndexOf(e->GetValeur(p));
        if (index >= 0) FzrGroupeList.GetItem(index)->AjouterEnregistrementLocal(e);
      }
    }
  } else {
    GrouperParSequence(FzrEnregistrementList, p, FMoteur->IdentifiantsGroupe(*this, p),
                       [&](int aIdentifiant) { return FMoteur->TexteIdentifiant(p, aIdentifiant); },
                       [&](std::size_t aNombre) { FzrGroupeList.Prevoir(aNombre); },
                       [&](std::string_view aValeur, std::size_t aIndex) {
                         auto* groupe = new TzrGroupe(FzrReport, FMoteur, n + 1, std::string(aValeur), this);
                         // Where the group's place in the engine's list is known, a child starts
                         // at that place plus its run's index: a parent starting at 40 with a run
                         // at index 3 gives 43. Groups of a fixed tree get no start, as their
                         // records need not be contiguous.
                         if (FDebutDansMoteur != kSansDebut) groupe->FDebutDansMoteur = FDebutDansMoteur + aIndex;
                         FzrGroupeList.Add(groupe);
                         return groupe;
                       });
    CompleterOrdreFixe(champ);
    // A group without records still gets one child with an empty text, so the levels below can be
    // built.
    if (FzrGroupeList.IsEmpty()) FzrGroupeList.Add(new TzrGroupe(FzrReport, FMoteur, n + 1, std::string(), this));
  }
  const bool autreAxe = autre != nullptr && !autre->IsVide();
  // The children just made are at level n + 1, and d - 1 is the last level. When the other axis
  // has dimensions the tree stops one level sooner: with d = 4, groups go down to level 2 instead
  // of 3.
  if (n >= d - 2 || (n == d - 3 && autreAxe)) return;
  for (int i = 0; i < FzrGroupeList.Count(); ++i) {
    const TzrNoeudFixerV4* noeudEnfant = nullptr;
    if (noeud != nullptr && i < static_cast<int>(noeud->zrNoeudFixerV4List().size())) {
      // Child groups were added in node order, so the same index pairs each group with its node.
      noeudEnfant = noeud->zrNoeudFixerV4List()[static_cast<std::size_t>(i)].get();
    }
    FzrGroupeList.GetItem(i)->CreerSousGroupes(noeudEnfant);
  }
}

// Inserts one record into an existing tree, level by level, creating the groups it lacks. The
// record joins this group's list first, and stays there even if the position for the next level is
// outside the record.
void TzrGroupe::AjouterEnregistrement(TzrEnregistrement* aEnregistrement) {
  EnregistrementsModifiables().push_back(aEnregistrement);
  const int n = FNiveau;
  const int l = FMoteur->CountDimensionLigne;
  const int c = FMoteur->CountDimensionColonne;
  const int d = l + c;
  // Gives the position of the next level, the same result as PositionNiveau(n + 1). In a column
  // engine, the last column level (n == c - 1) is followed by the first line dimension, at
  // position 0.
  int p;
  if (FMoteur->Type() == mLigne) {
    p = n + 1;
  } else if (n < c - 1) {
    p = n + l + 1;
  } else if (n == c - 1) {
    p = 0;
  } else {
    p = n - c + 1;
  }
  if (p < 0 || p >= aEnregistrement->Taille()) return;
  if (n < d - 2) {
    const TTexteValeur valeur = aEnregistrement->GetValeur(p);
    TzrGroupe* enfant = FzrGroupeList.GetByOccurence(valeur);
    if (enfant == nullptr) {
      enfant = new TzrGroupe(FzrReport, FMoteur, n + 1, valeur, this);
      FzrGroupeList.Add(enfant);
    }
    // Recursion creates groups down to level d - 2 at the deepest; the branch below deals with a
    // group already at that depth or beyond.
    enfant->AjouterEnregistrement(aEnregistrement);
  } else if (!FzrGroupeList.IsEmpty() && l > 0 && c > 0) {
    // Here the record gets a group of its own without a lookup, so two records with the same text
    // give two groups. This happens just when both axes have dimensions and the group already has
    // subgroups.
    auto* enfant = new TzrGroupe(FzrReport, FMoteur, n + 1, aEnregistrement->GetValeur(p), this);
    FzrGroupeList.Add(enfant);
    enfant->EnregistrementsModifiables().push_back(aEnregistrement);
  }
}

// Finds the member a record falls under at a given level by its place in the table rather than by
// its text: the child whose inclusive place range holds the record is followed down to aNiveau.
// Places must have been assigned beforehand, and aNiveau must be below this group's level. An
// empty text means that no range matched.
std::string TzrGroupe::DonnerOccurence(int aNiveau, const TzrEnregistrement& aEnregistrement) const {
  const bool ligne = FMoteur->Type() == mLigne;
  const int place = ligne ? aEnregistrement.PlaceLigne : aEnregistrement.PlaceColonne;
  for (const TzrGroupe* enfant : FzrGroupeList) {
    const int min = ligne ? enfant->PlaceLigneMin : enfant->PlaceColonneMin;
    const int max = ligne ? enfant->PlaceLigneMax : enfant->PlaceColonneMax;
    if (min <= place && place <= max) {
      if (aNiveau == FNiveau + 1) return enfant->FOccurence;
      return enfant->DonnerOccurence(aNiveau, aEnregistrement);
    }
  }
  return {};
}

void TzrGroupe::TrierListeGroupe() {
  // The children are compared with the field of their own level, one below this group. Without
  // such a field their order stays as it is.
  if (TzrChampReport* champ = GetChampDimension(FNiveau + 1)) {
    FzrGroupeList.Trier([champ](const TzrGroupe& a, const TzrGroupe& b) { return ComparerGroupeOccurence(a, b, *champ); });
  }
  for (TzrGroupe* enfant : FzrGroupeList) enfant->TrierListeGroupe();
}

namespace {

// Reads the indicator from the group's aDefaut subtotal, which must have been computed before; a
// missing subtotal or item gives an empty text.
TTexteValeur ValeurDefaut(const TzrGroupe& aGroupe, const TzrChampReport& aIndicateur) {
  const TzrEnregistrement* e = aGroupe.SousTotal(aDefaut);
  if (e == nullptr || !e->HasItem(aIndicateur.PlaceDansRequete)) return {};
  return e->GetValeur(aIndicateur.PlaceDansRequete);
}

}  // namespace

void TrierGroupesSuivantIndicateur(TzrGroupeList& aListe, const TzrChampReport& aChamp) {
  // Fixed orders and fields without a sort indicator are left in their present order.
  if ((aChamp.Tri() != tCroissant && aChamp.Tri() != tDecroissant) || aChamp.IndicateurTri == nullptr) return;
  aListe.Trier([&](const TzrGroupe& a, const TzrGroupe& b) { return ComparerGroupeIndicateur(a, b, aChamp); });
}

void TzrGroupe::TrierSuivantIndicateur() {
  if (TzrChampReport* champ = GetChampDimension(FNiveau + 1)) TrierGroupesSuivantIndicateur(FzrGroupeList, *champ);
  // Recursion ends once the children are at the last axis level. With 3 axis levels, the groups of
  // level 1 sort those of level 2 and stop, so the crossing axis is not reordered here.
  if (FNiveau + 1 >= FMoteur->CountAxe() - 1) return;
  for (TzrGroupe* enfant : FzrGroupeList) enfant->TrierSuivantIndicateur();
}

// Decides by the group's depth. Below the axis, the field's own subtotal setting counts, except at
// the last dimension, which holds no subtotal. At the last axis level the engine's total setting
// decides. Higher on the axis, the field must ask for the subtotal and the report must show totals
// for that axis, unless there is no crossing axis.
bool TzrGroupe::IsSousTotalAffiche(TAgregationType aAgregation) const {
  const TzrMoteurDimension& moteur = *FMoteur;
  const bool ligne = moteur.Type() == mLigne;
  if (!IsNiveauAxe()) {
    const TzrChampReport* champ = ChampNiveau();
    return FNiveau + 1 < moteur.CountDimension() && champ != nullptr && champ->GetSousTotal(aAgregation);
  }
  if (IsDernierNiveauAxe()) return moteur.IsTotalAffiche(aAgregation);
  const TzrChampReport* champ = ChampNiveau();
  if (champ == nullptr || !champ->GetSousTotal(aAgregation)) return false;
  const TzrMoteurDimension* autre = moteur.GetAutreMoteur();
  return (ligne ? FzrReport->GetTotalLigne(aAgregation) : FzrReport->GetTotalColonne(aAgregation)) ||
         autre == nullptr || autre->IsVide();
}

// Computes the subtotals to be shown for this group and its descendants, plus aDefaut subtotals
// that may not be shown but that sorting and percentage podiums read. It has to run before
// TrierSuivantIndicateur, whose comparison relies on indicator values.
void TzrGroupe::AlimenterSousTotalArray(TzrChampReport* aChpIndic, bool aIsForcerCalcul,
                                        TzrIndexList* aIndexCacherSousTotalLigneList,
                                        TzrIndexList* aIndexCacherSousTotalColonneList) {
  for (int k = aSomme; k <= aDefaut; ++k) {
    const auto agregation = static_cast<TAgregationType>(k);
    if (IsSousTotalAffiche(agregation)) {
      CalculerSousTotal(agregation, aChpIndic, aIsForcerCalcul, false, aIndexCacherSousTotalLigneList,
                        aIndexCacherSousTotalColonneList);
    }
  }
  if (IsNiveauAxe()) {
    TzrChampReport* champ = ChampNiveau();
    if (champ != nullptr && (champ->Tri() == tCroissant || champ->Tri() == tDecroissant) &&
        champ->IndicateurTri != nullptr) {
      CalculerSousTotal(aDefaut, champ->IndicateurTri, aIsForcerCalcul, false, aIndexCacherSousTotalLigneList,
                        aIndexCacherSousTotalColonneList);
    }
    if (champ != nullptr && champ->IsPodium && champ->Podium.PodiumType == sPourcentage &&
        champ->Podium.Indicateur != nullptr) {
      CalculerSousTotal(aDefaut, champ->Podium.Indicateur, aIsForcerCalcul, false, aIndexCacherSousTotalLigneList,
                        aIndexCacherSousTotalColonneList);
    }
    // A percentage podium on the children's level needs this group's own value as its base;
    // AppliquerPodium reads it from the aDefaut subtotal.
    TzrChampReport* suivant = GetChampDimension(FNiveau + 1);
    if (!IsDernierNiveauAxe() && suivant != nullptr && suivant->IsPodium &&
        suivant->Podium.PodiumType == sPourcentage && suivant->Podium.Indicateur != nullptr) {
      CalculerSousTotal(aDefaut, suivant->Podium.Indicateur, aIsForcerCalcul, false, aIndexCacherSousTotalLigneList,
                        aIndexCacherSousTotalColonneList);
    }
  }
  for (TzrGroupe* enfant : FzrGroupeList) {
    enfant->AlimenterSousTotalArray(aChpIndic, aIsForcerCalcul, aIndexCacherSousTotalLigneList,
                                    aIndexCacherSousTotalColonneList);
  }
}

// Writes the texts that identify the subtotal: those of this group and its ancestors, at their
// query positions. Dimensions outside that path are not touched.
void TzrGroupe::RemplirValeursSousTotal(TzrEnregistrement& aEnregistrement) const {
  // The walk stops before the root, whose level is below 0: in a column engine PositionNiveau
  // would turn -1 into the position of the last line dimension.
  for (const TzrGroupe* g = this; g != nullptr && g->FNiveau >= 0; g = g->FzrGroupeParent) {
    const int position = PositionNiveau(g->FNiveau);
    if (position >= 0 && position < aEnregistrement.Taille()) aEnregistrement.AffecterValeur(position, g->FOccurence);
  }
  // Break fields have no level in the group tree, so their text comes from the field itself.
  for (TzrChampReport* rupture : FMoteur->zrChampRuptureList()) {
    const int position = rupture->PlaceDansRequete;
    if (position >= 0 && position < aEnregistrement.Taille()) {
      aEnregistrement.AffecterValeur(position, rupture->GetValeurTexte(nullptr));
    }
  }
}

// Computes one aggregation of this group, after its descendants when aIsRecursif is set. A
// subtotal that exists is kept unless the calculation is forced, in which case the same record is
// filled again and pointers to it remain valid.
void TzrGroupe::CalculerSousTotal(TAgregationType aAgregation, TzrChampReport* aChpIndic, bool aIsForcerCalcul,
                                  bool aIsRecursif, TzrIndexList* aIndexCacherSousTotalLigneList,
                                  TzrIndexList* aIndexCacherSousTotalColonneList) {
  if (aIsRecursif) {
    for (TzrGroupe* enfant : FzrGroupeList) {
      enfant->CalculerSousTotal(aAgregation, aChpIndic, aIsForcerCalcul, aIsRecursif, aIndexCacherSousTotalLigneList,
                                aIndexCacherSousTotalColonneList);
    }
  }
  TzrEnregistrement* slot = FzrSousTotalArray.Get(IndexAgregation(aAgregation));
  if (slot != nullptr && !aIsForcerCalcul) return;
  if (slot == nullptr) {
    slot = FMoteur->CreerEnregistrementSousTotal();
    FzrSousTotalArray.Set(IndexAgregation(aAgregation), slot);
  }
  RemplirValeursSousTotal(*slot);
  Calculer(*slot, FMoteur->zrChampIndicateurList(), FzrGroupeList, FzrEnregistrementList, false, aChpIndic,
           aAgregation, IsSousTotalAffiche(aAgregation), true, aIsForcerCalcul, true, aIsForcerCalcul, false,
           aIndexCacherSousTotalLigneList, aIndexCacherSousTotalColonneList);
}

// ---- Podium ----

namespace {

std::string NomChamp(const TzrChampReport& aChamp) { return aChamp.GetNom(); }

}  // namespace

// Removes the records from this group and its ancestors, since an ancestor lists the records of
// its descendants too. It compares pointers without reading the records, and must run before they
// are freed.
void TzrGroupe::RetirerDesListes(const std::unordered_set<const TzrEnregistrement*>& aRetires) {
  if (aRetires.empty()) return;
  for (TzrGroupe* g = this; g != nullptr; g = g->FzrGroupeParent) {
    auto& liste = g->EnregistrementsModifiables();
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [&](const TzrEnregistrement* e) { return aRetires.count(e) != 0; }),
                liste.end());
  }
}

// Keeps the leading children of this group according to the podium of their field, and either
// drops the rest or gathers them under one extra member. It then does the same lower down the
// axis. Returns true if a podium was applied here or below.
bool TzrGroupe::AppliquerPodium() {
  if (IsDernierNiveauAxe() || !IsNiveauAxe()) return false;
  bool isApplique = false;
  TzrChampReport* champ = GetChampDimension(FNiveau + 1);
  if (champ != nullptr && champ->IsPodium && champ->Podium.Indicateur != nullptr) {
    // A copy, because Valeur is rewritten below, from a zone or from a percentage, and the field's
    // definition must not change with the group being treated.
    TPodium podium = champ->Podium;
    TzrChampReport& indicateur = *podium.Indicateur;
    const FormatSettings& regional = *FormatMachine();
    std::unique_ptr<TzrGroupe> autre;
    if (podium.IsAutre) autre = std::make_unique<TzrGroupe>(FzrReport, FMoteur, FNiveau + 1, podium.LibelleAutre, this);
    if (champ->IsPodiumAvecZone()) {
      podium.Valeur = podium.ValeurNum;
    }
    // The ordering and the running sum both read the aDefaut subtotal, so the children that lack
    // one get it first.
    for (TzrGroupe* enfant : FzrGroupeList) {
      if (enfant->SousTotal(aDefaut) == nullptr) enfant->CalculerSousTotal(aDefaut, &indicateur, false, false, nullptr, nullptr);
    }
    FzrGroupeList.Trier([&](const TzrGroupe& a, const TzrGroupe& b) { return ComparerGroupePodium(a, b, podium); });
    if (podium.PodiumType == sPourcentage) {
      // The root takes the engine's crossed total as its base, other groups their own subtotal.
      const TzrEnregistrement* base = FNiveau < 0 ? FMoteur->TotalCroise(aDefaut) : SousTotal(aDefaut);
      std::string texteBase;
      if (base != nullptr && base->HasItem(indicateur.PlaceDansRequete)) texteBase = base->GetValeur(indicateur.PlaceDansRequete);
      if (FNiveau < 0 && (texteBase.empty() || texteBase == kValueAll)) {
        // With no usable total at the root the threshold is 0, which the running sum reaches at
        // the first member if its value is not negative.
        podium.Valeur = "0";
      } else {
        const std::optional<double> valeurBase = TryStrToFloat(texteBase, regional);
        if (!valeurBase) {
          throw ExceptionDetail("La base « " + texteBase + " » du podium en pourcentage du champ " + NomChamp(*champ) +
                                    " n'est pas un nombre",
                                texteBase);
        }
        const std::optional<double> seuil = TryStrToFloat(podium.Valeur, regional);
        if (!seuil) {
          throw ExceptionDetail("La valeur « " + podium.Valeur + " » du podium du champ " + NomChamp(*champ) +
                                    " n'est pas un nombre",
                                podium.Valeur);
        }
        // Turns the percentage into an amount: 10 percent of 2000 gives 200. It is written with
        // the same regional format that the threshold is read with below.
        podium.Valeur = FloatToStr(*seuil / 100 * *valeurBase, regional);
      }
    }
    int nombreGarde = 0;
    if (podium.PodiumType == sCount) {
      const std::optional<double> nombre = TryStrToFloat(podium.Valeur, FormatFixe());
      // A count must be a whole number: 3 passes, 2.5 raises.
      if (!nombre || *nombre != static_cast<double>(static_cast<long long>(*nombre))) {
        throw ExceptionDetail("La valeur « " + podium.Valeur + " » du podium du champ " + NomChamp(*champ) +
                                  " n'est pas un nombre entier",
                              podium.Valeur);
      }
      // The bounds make the value fit an int. A count of -5 becomes -1 here, and 0 at the final
      // max.
      nombreGarde = static_cast<int>(std::clamp(*nombre, -1.0, 2.0e9));
    } else {
      const std::optional<double> seuil = TryStrToFloat(podium.Valeur, regional);
      if (!seuil) {
        throw ExceptionDetail("La valeur « " + podium.Valeur + " » du podium du champ " + NomChamp(*champ) +
                                  " n'est pas un nombre",
                              podium.Valeur);
      }
      double somme = 0;
      for (int i = 0; i < FzrGroupeList.Count(); ++i) {
        const std::string& valeur = ValeurDefaut(*FzrGroupeList.GetItem(i), indicateur);
        if (!valeur.empty()) {
          if (const std::optional<double> v = TryStrToFloat(valeur, regional)) somme += *v;
        }
        // Members are kept until their running sum reaches the threshold, the one that crosses it
        // included. With 200 and members 120, 60, 50, 10, the sums are 120, 180, 230, so three are
        // kept.
        if (*seuil <= somme) {
          nombreGarde = i + 1;
          break;
        }
      }
    }
    nombreGarde = std::max(nombreGarde, 0);
    // The same records are held twice: the set serves to filter the lists quickly, the vector is
    // what the engine frees.
    std::unordered_set<const TzrEnregistrement*> liberes;
    std::vector<TzrEnregistrement*> aLiberer;
    const int position = PositionNiveau(FNiveau + 1);
    if (autre) {
      // The other members' records keep counting their own rows once renamed.
      std::vector<TzrEnregistrement*> renommes;
      for (int i = FzrGroupeList.Count() - 1; i >= nombreGarde; --i) {
        const auto& siens = FzrGroupeList.GetItem(i)->FzrEnregistrementList;
        renommes.insert(renommes.end(), siens.begin(), siens.end());
      }
      if (!renommes.empty()) FMoteur->RetenirComptages(renommes);
    }
    // Going from the end keeps the remaining indexes valid while groups are removed.
    for (int i = FzrGroupeList.Count() - 1; i >= nombreGarde; --i) {
      TzrGroupe* enfant = FzrGroupeList.GetItem(i);
      for (auto it = enfant->FzrEnregistrementList.rbegin(); it != enfant->FzrEnregistrementList.rend(); ++it) {
        TzrEnregistrement* e = *it;
        if (autre) {
          // The record takes the label as its text at this level, so that records which differed
          // just by this member can now have equal dimensions and be merged.
          e->AffecterValeur(position, podium.LibelleAutre);
          // A group of its own, seen by no other.
          autre->FzrEnregistrementList.Propre().push_back(e);
        } else {
          liberes.insert(e);
          aLiberer.push_back(e);
        }
      }
      FzrGroupeList.Supprimer(i);
    }
    if (autre) {
      // Members and records were both walked backwards, so one reversal restores the order. Cut
      // members C (c1, c2) and D (d1, d2) were pushed as d2, d1, c2, c1 and become c1, c2, d1, d2.
      std::reverse(autre->FzrEnregistrementList.Propre().begin(), autre->FzrEnregistrementList.Propre().end());
      TzrGroupe* groupeAutre = autre.release();
      FzrGroupeList.Add(groupeAutre);
      // Computed while the group still lists its records one by one, before the merge below
      // replaces several by one.
      groupeAutre->CalculerSousTotal(aDefaut, &indicateur, false, false, nullptr, nullptr);
      if (groupeAutre->FzrEnregistrementList.size() > 1) groupeAutre->FusionnerEnregistrements(liberes, aLiberer);
    }
    // The pointers leave the lists before the engine frees the records; in the other order the
    // lists would hold dangling pointers.
    RetirerDesListes(liberes);
    FMoteur->SupprimerEnregistrements(aLiberer);
    isApplique = true;
  }
  // Runs after the cut, so no work is spent on removed members, and lower podiums see the
  // remaining records.
  for (int i = 0; i < FzrGroupeList.Count(); ++i) {
    if (FzrGroupeList.GetItem(i)->AppliquerPodium()) isApplique = true;
  }
  return isApplique;
}

// Merges the group's records that have equal dimensions into the first of them. The others are
// added to both output lists but not freed: ancestors still list them until the caller has run
// RetirerDesListes.
void TzrGroupe::FusionnerEnregistrements(std::unordered_set<const TzrEnregistrement*>& aLiberes,
                                         std::vector<TzrEnregistrement*>& aLiberer) {
  auto& liste = EnregistrementsModifiables();
  // Brings records with equal dimensions side by side, as the scan below compares neighbours. The
  // stable sort makes the survivor the one that came first in the list.
  std::stable_sort(liste.begin(), liste.end(), [&](const TzrEnregistrement* a, const TzrEnregistrement* b) {
    return FMoteur->ComparerEnregistrementDimension(*a, *b) < 0;
  });
  std::vector<TzrEnregistrement*> gardes;
  // Stays empty, so Calculer is given records and no subgroups to work from.
  TzrGroupeList aucunGroupe(false);
  std::size_t debut = 0;
  while (debut < liste.size()) {
    std::size_t fin = debut + 1;
    while (fin < liste.size() && FMoteur->ComparerEnregistrementDimension(*liste[debut], *liste[fin]) == 0) ++fin;
    TzrEnregistrement* premier = liste[debut];
    gardes.push_back(premier);
    if (fin - debut > 1) {
      const std::vector<TzrEnregistrement*> sequence(liste.begin() + static_cast<std::ptrdiff_t>(debut),
                                                     liste.begin() + static_cast<std::ptrdiff_t>(fin));
      // The result goes into a copy because premier is itself among the records being aggregated;
      // writing into it directly would alter an input during the calculation.
      std::unique_ptr<TzrEnregistrement> clone = premier->Clone(nullptr);
      // The merged record is a shown cell: values the database gives are computed too.
      Calculer(*clone, FMoteur->zrChampIndicateurList(), aucunGroupe, sequence, false, nullptr, aDefaut, true, false,
               true, false, false, false, nullptr, nullptr);
      for (std::size_t i = debut + 1; i < fin; ++i) {
        aLiberes.insert(liste[i]);
        aLiberer.push_back(liste[i]);
      }
      for (int i = 0; i < clone->Taille(); ++i) {
        // Copies back the items that both records have, leaving the survivor's other items as they
        // were.
        if (clone->HasItem(i) && premier->HasItem(i)) premier->AffecterValeur(i, *clone, i);
      }
      FMoteur->FusionnerComptages(*premier, sequence);
      // The merged record carries the sums and counts of the averages of the records it stands for.
      const FormatSettings& regional = *FormatMachine();
      for (const TzrChampReport* indicateur : FMoteur->zrChampIndicateurList()) {
        // The sum of an average is stored at this place and its count just after it. Adding both
        // parts keeps the average exact: 30 over 2 and 10 over 3 give 40 over 5, so 8, whereas
        // averaging 15 and 3.33 would give about 9.17.
        const int place = indicateur->PlaceSommeMoyenne;
        if (place < 0 || !premier->HasItem(place) || !premier->HasItem(place + 1)) continue;
        double somme = 0;
        double nombre = 0;
        bool isValeur = false;
        for (const TzrEnregistrement* e : sequence) {
          if (!e->HasItem(place) || !e->HasItem(place + 1)) continue;
          const std::optional<double> s = TryStrToFloat(e->GetValeur(place), regional);
          const std::optional<double> n = TryStrToFloat(e->GetValeur(place + 1), regional);
          // A pair is used as a whole or not at all, so a sum is never added without its count.
          if (!s || !n) continue;
          somme += *s;
          nombre += *n;
          isValeur = true;
        }
        // With no readable pair, the sum is left empty rather than 0, and the count is 0.
        premier->AffecterValeur(place, isValeur ? FloatToStr(somme, regional) : std::string());
        premier->AffecterValeur(place + 1, FloatToStr(nombre, regional));
      }
    }
    debut = fin;
  }
  liste = std::move(gardes);
}

// ---- Operations ----

int TzrGroupe::IndexDimension(const TzrChampReport* aChamp) const {
  const auto& dimensions = FMoteur->zrChampDimensionList();
  const auto it = std::find(dimensions.begin(), dimensions.end(), aChamp);
  if (it != dimensions.end()) return static_cast<int>(it - dimensions.begin());
  return aChamp != nullptr ? aChamp->PlaceDansRequete : -1;
}

// Gives the tree level at which the operation starts again. A missing reference field means the
// level just above the axis concerned: -1 for lines, l - 1 for columns, in query positions.
int TzrGroupe::NiveauReference(const TOperationIndicateur& aOperation) const {
  const int l = FMoteur->CountDimensionLigne;
  int h;
  if (aOperation.IsReferenceLigne) {
    h = aOperation.ReferenceLigne != nullptr ? IndexDimension(aOperation.ReferenceLigne) : -1;
  } else {
    h = aOperation.ReferenceColonne != nullptr ? IndexDimension(aOperation.ReferenceColonne) : l - 1;
  }
  // Query positions become levels of a column engine. With 2 line and 3 column dimensions, a
  // column field at position 3 is level 1, and a line field at position 1 is level 4. Without a
  // field, columns give 1 - 2 = -1, the root, and lines give -1 + 3 = 2, the last column level.
  if (FMoteur->Type() == mColonne) {
    if (aOperation.IsReferenceColonne) {
      h -= l;
    } else {
      h += FMoteur->CountDimensionColonne;
    }
  }
  return h;
}

bool TzrGroupe::IsCalculerOperation(const TzrChampReport& aIndicateur) const {
  // Holds for groups strictly below the reference level; the reference group itself has nothing to
  // be compared with.
  return NiveauReference(aIndicateur.DifferenceVariation) < FNiveau;
}

// Tells whether a running total applies to this group's subtotals. The group's depth decides which
// axis the total must run along, and a reference field restricts it to that field's level and
// deeper.
bool TzrGroupe::IsCumulApplique(const TOperationIndicateur& aOperation) const {
  if (aOperation.Mode != aCumul) return false;
  const bool ligne = FMoteur->Type() == mLigne;
  const int n = FNiveau;
  const int l = FMoteur->CountDimensionLigne;
  const int c = FMoteur->CountDimensionColonne;
  if (IsDernierNiveauAxe()) {
    // The last axis level stands for the whole crossing axis, so a line group needs a total
    // running along the columns, with no reference field to interrupt it, and a column group the
    // reverse.
    return ligne ? aOperation.IsReferenceColonne && aOperation.ReferenceColonne == nullptr
                 : aOperation.IsReferenceLigne && aOperation.ReferenceLigne == nullptr;
  }
  if (IsNiveauAxe()) {
    if (ligne) {
      return aOperation.IsReferenceLigne &&
             (aOperation.ReferenceLigne == nullptr || n >= IndexDimension(aOperation.ReferenceLigne));
    }
    // Column positions start after the l line dimensions, so l is taken off to compare with a
    // level of the column engine.
    return aOperation.IsReferenceColonne &&
           (aOperation.ReferenceColonne == nullptr || n >= IndexDimension(aOperation.ReferenceColonne) - l);
  }
  if (ligne) {
    return aOperation.IsReferenceColonne &&
           (aOperation.ReferenceColonne == nullptr || n >= IndexDimension(aOperation.ReferenceColonne));
  }
  // Below its axis a column engine holds the line dimensions, from level c on: with c = 3, level 4
  // is line position 1.
  return aOperation.IsReferenceLigne &&
         (aOperation.ReferenceLigne == nullptr || n - c >= IndexDimension(aOperation.ReferenceLigne));
}

// True when the next level splits this group by a dimension that duplicates the indicator's
// values. It needs a multi-report and a source field marked as duplicated; the last dimension has
// no next level to check.
bool TzrGroupe::IsFiltrerDupliqued(const TzrChampReport& aIndicateur) const {
  if (!FzrReport->IsMultiReport()) return false;
  const auto* source = dynamic_cast<const TzrChampReport*>(aIndicateur.zrChampSource());
  if (source == nullptr || !source->HasDuplicata) return false;
  if (FNiveau >= FMoteur->CountDimension() - 1) return false;
  const TzrChampReportList* duplicantes = aIndicateur.zrDimensionDuplicanteList();
  if (duplicantes == nullptr) return false;
  const TzrChampReport* suivant = GetChampDimension(FNiveau + 1);
  return suivant != nullptr && duplicantes->IndexOf(suivant) >= 0;
}

// Finds the group that comes before this one, without going past the reference level. Returns
// nullptr at the start of the reference period, at the root, or when no counterpart exists.
TzrGroupe* TzrGroupe::DonnerGroupePrecedent(int aNiveauReference, const TzrEnregistrement& aEnregistrement,
                                            bool aIsTravers) {
  if (FzrGroupeParent == nullptr || FNiveau == aNiveauReference) return nullptr;
  if (aIsTravers && !IsNiveauAxe()) {
    TzrGroupe* precedentParent = FzrGroupeParent->DonnerGroupePrecedent(aNiveauReference, aEnregistrement, aIsTravers);
    if (precedentParent == nullptr) return nullptr;
    const int position = PositionNiveau(FNiveau);
    if (position < 0 || position >= aEnregistrement.Taille()) return nullptr;
    // Across the other axis, the previous group is the same member under the parent's predecessor,
    // not the preceding sibling: a product under 2024 is matched with that product under 2023, or
    // with nothing if it is absent there.
    return precedentParent->FzrGroupeList.GetByOccurence(aEnregistrement.GetValeur(position));
  }
  const TzrGroupeList& freres = FzrGroupeParent->FzrGroupeList;
  for (int i = 0; i < freres.Count(); ++i) {
    if (freres.GetItem(i) != this) continue;
    if (i > 0) return freres.GetItem(i - 1);
    // A first sibling continues with the last child of the parent's predecessor: January 2024
    // leads to the last month of 2023. If the reference level is the year, the parent returns
    // nullptr and the series starts afresh.
    TzrGroupe* precedentParent = FzrGroupeParent->DonnerGroupePrecedent(aNiveauReference, aEnregistrement, aIsTravers);
    if (precedentParent == nullptr || precedentParent->FzrGroupeList.IsEmpty()) return nullptr;
    return precedentParent->FzrGroupeList.Last();
  }
  return nullptr;
}

// Shares out the existing subtotals of this group and its descendants: those to be used as
// references and those to be treated. aRefList must hold a record on entry; it is the model, and
// it stays in front because others are appended.
void TzrGroupe::RepartirSousTotaux(TAgregationType aAgregation, std::vector<TzrEnregistrement*>& aTraitList,
                                   std::vector<TzrEnregistrement*>& aRefList) {
  const int d = FMoteur->CountDimension();
  for (int k = aSomme; k <= aDefaut; ++k) {
    // The slot is taken as k - 1 here, while CalculerSousTotal stores through IndexAgregation; the
    // two must agree on the index.
    TzrEnregistrement* e = FzrSousTotalArray.Get(static_cast<std::size_t>(k - 1));
    if (e == nullptr) continue;
    if ((k == aAgregation || k == aDefaut) && e->IsConformeModele(*aRefList.front(), d)) {
      aRefList.push_back(e);
    } else {
      aTraitList.push_back(e);
    }
  }
  for (TzrGroupe* enfant : FzrGroupeList) enfant->RepartirSousTotaux(aAgregation, aTraitList, aRefList);
}

// Goes down to the groups of the reference field, or to the last axis level if there is none, and
// runs the operation separately on each one's records, so nothing carries over between two such
// groups. Groups below them are not visited.
void TzrGroupe::OpererGroupe(TzrChampReport& aIndic, const TOperationIndicateur& aOperation, bool aIsLeLongDesLignes,
                             TzrChampReport* aChampReference) {
  const bool ici = aChampReference != nullptr ? ChampNiveau() == aChampReference : IsDernierNiveauAxe();
  if (ici) {
    // Works on a copy: the operation needs the records in table order, while the group's own list,
    // which may be a view of another list, must keep its order.
    std::vector<TzrEnregistrement*> enregistrements(FzrEnregistrementList.begin(), FzrEnregistrementList.end());
    std::stable_sort(enregistrements.begin(), enregistrements.end(),
                     [&](const TzrEnregistrement* a, const TzrEnregistrement* b) {
                       return aIsLeLongDesLignes ? ComparerPlaceLigne(*a, *b) < 0 : ComparerPlaceColonne(*a, *b) < 0;
                     });
    OpererEnregistrements(enregistrements, aIndic, aOperation);
    return;
  }
  for (TzrGroupe* enfant : FzrGroupeList) enfant->OpererGroupe(aIndic, aOperation, aIsLeLongDesLignes, aChampReference);
}

}  // namespace vantelo
