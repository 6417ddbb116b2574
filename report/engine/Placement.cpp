// Axis layout: numbering the places of members, subtotal and total lines, and writing the labels
// and the aggregated values into the result grid.
#include <algorithm>

#include "core/Messages.h"
#include "report/engine/MoteurDimension.h"
#include "report/engine/TableauSimple.h"

namespace vantelo {

// Turns the group trees of the row and column engines into grid coordinates and then fills the
// grid. DonnerPlaceEnregistrement walks one axis depth first, handing out consecutive places to
// totals, subtotals and last-level groups; for each total or subtotal line it also calls the other
// engine, so a record at a crossing gets one coordinate from each axis. Both axes therefore have
// to be numbered before PlacerValeurSousTotaux reads the places. The label methods do not read
// them: they repeat the same walk with a cursor that moves by the number of indicators, so order
// and display conditions must stay equal in both walks.
int TzrGroupe::CountValeur(int aCountIndic) const {
  if (!IsNiveauAxe()) return 0;
  if (IsDernierNiveauAxe()) return aCountIndic;
  int somme = 0;
  for (const TzrGroupe* enfant : FzrGroupeList) somme += enfant->CountValeur(aCountIndic);
  // The engine is itself the root group, and this test tells it from ordinary groups, which add
  // their own subtotal lines. With 2 indicators, three last-level children and one subtotal kind,
  // a group counts 3 * 2 + 2 * 1 = 8.
  if (FMoteur != this) {
    const TzrChampReport* champ = ChampNiveau();
    if (champ != nullptr) somme += aCountIndic * champ->GetCountSousTotal();
    return somme;
  }
  // An axis with nothing on it still takes one line or column, so the root never reports zero
  // before the totals are added.
  if (somme == 0) somme = 1;
  const TzrMoteurDimension& moteur = *FMoteur;
  if (!moteur.IsVide()) {
    // The settings are named crosswise: the total lines lying on the row axis are governed by the
    // TotalColonne settings, those on the column axis by TotalLigne. The same crossing returns in
    // the numbering and in the labels.
    somme += aCountIndic * (moteur.Type() == mLigne ? FzrReport->GetCountTotalColonne() : FzrReport->GetCountTotalLigne());
  }
  return somme;
}

namespace {

// Writes one coordinate and leaves the other untouched, which lets the two engines complete the
// same record in separate passes.
void FixerPlace(TzrEnregistrement& aEnregistrement, TMoteurType aAxe, int aPlace) {
  if (aAxe == mLigne) {
    aEnregistrement.PlaceLigne = aPlace;
  } else {
    aEnregistrement.PlaceColonne = aPlace;
  }
}

}  // namespace

// Numbers the whole axis from 0. A place stands for one line whatever the number of indicators;
// the multiplication by indicators comes later, in EcrireSousTotaux. With two totals at the head,
// they take places 0 and 1 and the first group starts at 2.
void TzrMoteurDimension::DonnerPlaceEnregistrement(TzrIndexList* aIndexTotalLigneList,
                                                   TzrIndexList* aIndexTotalColonneList) {
  if (IsVide()) return;
  TzrMoteurDimension* autre = GetAutreMoteur();
  int n = 0;
  // Called once before the groups and once after them; the position test lets only one of the two
  // calls number anything, so the totals are never counted twice.
  auto totaux = [&](TPositionTotalType aPosition) {
    const bool colonne = FType == mColonne;
    // Totals without a position go to the foot, where the grid keeps their room.
    const TPositionTotalType position = colonne ? FzrReport->PositionTotalLigne : FzrReport->PositionTotalColonne;
    if ((position == ptAucune ? ptPied : position) != aPosition) return;
    for (int k = aSomme; k <= aDefaut; ++k) {
      const auto agregation = static_cast<TAgregationType>(k);
      if (!(colonne ? FzrReport->GetTotalLigne(agregation) : FzrReport->GetTotalColonne(agregation))) continue;
      // The other engine's records that lie on this total line need its place as their second
      // coordinate, and only this walk knows that number.
      if (autre != nullptr) autre->PlacerTotal(n, agregation, aIndexTotalLigneList, aIndexTotalColonneList);
      ++n;
    }
  };
  totaux(ptTete);
  (FType == mLigne ? PlaceLigneMin : PlaceColonneMin) = n;
  // Once ordered by column, a column's records lie far apart in memory: when the last groups of
  // the axis hold the records as runs, each record gets its group's place afterwards, in the
  // order the records lie in memory.
  const std::vector<TzrGroupe*> derniers = CountAxe() > 0 ? GroupesDuNiveau(CountAxe() - 1) : std::vector<TzrGroupe*>();
  std::vector<int> groupeDe;
  std::vector<int> visite;
  // Deferring relies on each last group keeping the very place of its records as its maximum.
  // Groups above the last level store p - 1 instead, so one such group in the list rules the
  // shortcut out.
  const bool differees = !derniers.empty() &&
                         std::all_of(derniers.begin(), derniers.end(), [](const TzrGroupe* g) { return g->IsDernierNiveauAxe(); }) &&
                         SuitesEnOrdreMemoire(derniers, groupeDe, visite);
  // Tells TzrGroupe::DonnerPlace to number the groups but leave their records alone. The flag is
  // cleared on both the normal and the exception path, otherwise a later walk would silently skip
  // its records.
  FIsPlacesDifferees = differees;
  try {
    for (TzrGroupe* groupe : FzrGroupeList) n = groupe->DonnerPlace(n, aIndexTotalLigneList, aIndexTotalColonneList);
  } catch (...) {
    FIsPlacesDifferees = false;
    throw;
  }
  FIsPlacesDifferees = false;
  if (differees) {
    const bool ligne = FType == mLigne;
    const TzrEnregistrementVue liste = FzrEnregistrementList;
    // visite gives the order in which to touch the records, and groupeDe, indexed by record
    // position and not by visiting rank, gives the group of each one. The groups must already be
    // numbered here, as their maximum is read.
    for (std::size_t j = 0; j < visite.size(); ++j) {
      const std::size_t p = static_cast<std::size_t>(visite[j]);
      const TzrGroupe& groupe = *derniers[static_cast<std::size_t>(groupeDe[p])];
      // A last group of the axis keeps its records' place as its maximum.
      FixerPlace(*liste[p], FType, ligne ? groupe.PlaceLigneMax : groupe.PlaceColonneMax);
    }
  }
  (FType == mLigne ? PlaceLigneMax : PlaceColonneMax) = n;
  // Runs after the maximum is stored, so the minimum and maximum of the axis frame the groups
  // alone: the minimum is the first place after the head totals, the maximum the one just past the
  // last group.
  totaux(ptPied);
}

// Called on the engine opposite to the one being numbered, so aPlace belongs to the other axis.
// That is why a column engine feeds the list of total lines and a row engine the list of total
// columns.
void TzrMoteurDimension::PlacerTotal(int aPlace, TAgregationType aAgregation, TzrIndexList* aIndexTotalLigneList,
                                     TzrIndexList* aIndexTotalColonneList) {
  if (!IsVide()) {
    for (TzrGroupe* groupe : FzrGroupeList) groupe->AffecterPlaceTotal(aPlace, aAgregation);
  }
  TzrIndexList* liste = FType == mColonne ? aIndexTotalLigneList : aIndexTotalColonneList;
  if (liste != nullptr) liste->Add(aPlace);
  if (TzrEnregistrement* total = TotalCroise(aAgregation)) FixerPlace(*total, FType == mLigne ? mColonne : mLigne, aPlace);
}

// Gives the records of this subtree their coordinate on the calling axis, the opposite of the
// group's own. The descent ends at the last level of the axis: deeper groups also depend on fields
// of the other axis and so do not belong to a grand total line.
void TzrGroupe::AffecterPlaceTotal(int aPlace, TAgregationType aAgregation) {
  const TMoteurType axeAppelant = FMoteur->Type() == mLigne ? mColonne : mLigne;
  if (TzrEnregistrement* e = SousTotal(aAgregation); e != nullptr && IsSousTotalAffiche(aAgregation)) {
    FixerPlace(*e, axeAppelant, aPlace);
  }
  if (IsDernierNiveauAxe()) return;
  for (TzrGroupe* enfant : FzrGroupeList) enfant->AffecterPlaceTotal(aPlace, aAgregation);
}

// Counterpart of PlacerTotal for one subtotal line of the other axis. The index is listed even
// when this engine is empty, because the line exists on the grid all the same.
void TzrMoteurDimension::PlacerSousTotal(int aPlace, TAgregationType aAgregation, TzrIndexList* aIndexTotalLigneList,
                                         TzrIndexList* aIndexTotalColonneList, const TzrChampReport* aChamp) {
  TzrIndexList* liste = FType == mColonne ? aIndexTotalLigneList : aIndexTotalColonneList;
  if (liste != nullptr) liste->Add(aPlace);
  if (IsVide()) return;
  for (TzrGroupe* groupe : FzrGroupeList) groupe->AffecterPlaceSousTotal(aPlace, aAgregation, aChamp);
}

// Descends in two stages: through all children while still on this engine's axis, then along a
// single path below it, choosing at each level the child that matches the field's current text.
// The calling walk has set those texts, so the path leads to the group whose subtotal is being
// numbered.
void TzrGroupe::AffecterPlaceSousTotal(int aPlace, TAgregationType aAgregation, const TzrChampReport* aChamp) {
  if (ChampNiveau() == aChamp) {
    if (TzrEnregistrement* e = SousTotal(aAgregation)) {
      FixerPlace(*e, FMoteur->Type() == mLigne ? mColonne : mLigne, aPlace);
    }
    return;
  }
  if (FzrGroupeList.IsEmpty()) return;
  if (FNiveau + 1 < FMoteur->CountAxe()) {
    for (TzrGroupe* enfant : FzrGroupeList) enfant->AffecterPlaceSousTotal(aPlace, aAgregation, aChamp);
    return;
  }
  TzrChampReport* suivant = GetChampDimension(FNiveau + 1);
  if (suivant == nullptr) return;
  // The current combination of values may have no data under this group; the lookup then finds
  // nothing and no record is placed.
  if (TzrGroupe* enfant = FzrGroupeList.GetByOccurence(suivant->GetValeurTexte(nullptr))) {
    enfant->AffecterPlaceSousTotal(aPlace, aAgregation, aChamp);
  }
}

// Finds the row place of a subtotal of aChamp below this group, using the same two stages as
// AffecterPlaceSousTotal. It depends on the current texts of the fields, and returns -1 when no
// path or no record exists.
int TzrGroupe::DonnerPlaceSousTotal(const TzrChampReport* aChamp, TAgregationType aAgregation) const {
  TzrChampReport* suivant = GetChampDimension(FNiveau + 1);
  if (suivant == nullptr || FzrGroupeList.IsEmpty()) return -1;
  if (suivant == aChamp) {
    const TzrGroupe* enfant = FzrGroupeList.GetByOccurence(suivant->GetValeurTexte(nullptr));
    if (enfant == nullptr || enfant->SousTotal(aAgregation) == nullptr) return -1;
    return enfant->SousTotal(aAgregation)->PlaceLigne;
  }
  if (FNiveau + 1 >= FMoteur->CountAxe()) {
    const TzrGroupe* enfant = FzrGroupeList.GetByOccurence(suivant->GetValeurTexte(nullptr));
    return enfant != nullptr ? enfant->DonnerPlaceSousTotal(aChamp, aAgregation) : -1;
  }
  // On the axis itself the first child that yields a place is enough, and the remaining ones are
  // not searched.
  for (const TzrGroupe* enfant : FzrGroupeList) {
    const int place = enfant->DonnerPlaceSousTotal(aChamp, aAgregation);
    if (place != -1) return place;
  }
  return -1;
}

// Numbers this subtree from aPlace and returns the next free place. Starting at 4 with one head
// subtotal and three last-level children, the subtotal takes 4, the minimum is 5, the children
// take 5, 6 and 7, the maximum is 7 and 8 is returned.
int TzrGroupe::DonnerPlace(int aPlace, TzrIndexList* aIndexTotalLigneList, TzrIndexList* aIndexTotalColonneList) {
  TzrChampReport* champ = ChampNiveau();
  const TMoteurType axe = FMoteur->Type();
  TzrMoteurDimension* autre = FMoteur->GetAutreMoteur();
  // Must come before any subtotal is placed: the other engine finds its groups through this text.
  // Children change only the fields of deeper levels, so it still holds when the foot subtotals
  // are numbered.
  if (champ != nullptr) champ->SetValeurTexte(FOccurence);
  int p = aPlace;
  auto sousTotaux = [&](TPositionTotalType aPosition) {
    if (!IsNiveauAxe() || IsDernierNiveauAxe() || champ == nullptr || champ->PositionSousTotal != aPosition) return;
    for (int k = aSomme; k <= aDefaut; ++k) {
      const auto agregation = static_cast<TAgregationType>(k);
      if (TzrEnregistrement* e = SousTotal(agregation); e != nullptr && IsSousTotalAffiche(agregation)) {
        FixerPlace(*e, axe, p);
      }
      // The place is used up as soon as the field asks for this kind, even if this group has no
      // such record. CountValeur and the subtotal labels count the same way, so a test on the
      // record here would shift everything after it.
      if (champ->GetSousTotal(agregation)) {
        if (autre != nullptr) autre->PlacerSousTotal(p, agregation, aIndexTotalLigneList, aIndexTotalColonneList, champ);
        ++p;
      }
    }
  };
  sousTotaux(ptTete);
  (axe == mLigne ? PlaceLigneMin : PlaceColonneMin) = p;
  // Children below the last axis level hand p back unchanged, so all of them share the place of
  // the last-level group that holds them.
  for (TzrGroupe* enfant : FzrGroupeList) p = enfant->DonnerPlace(p, aIndexTotalLigneList, aIndexTotalColonneList);
  const bool dernier = IsDernierNiveauAxe();
  (axe == mLigne ? PlaceLigneMax : PlaceColonneMax) = dernier || !IsNiveauAxe() ? p : p - 1;
  // Skipped when the engine has postponed the records; it then writes the same place from the
  // group's maximum once the walk is over.
  if (dernier && !FMoteur->FIsPlacesDifferees) {
    // The records of a column lie far apart once ordered by column: ask for them ahead.
    const TzrEnregistrementVue liste = FzrEnregistrementList;
    for (std::size_t i = 0; i < liste.size(); ++i) {
      // Asks for the record 16 steps ahead with intent to write; the bound test keeps the index
      // inside the list, so the final 16 turns ask for nothing.
      if (i + 16 < liste.size()) __builtin_prefetch(liste[i + 16], 1);
      FixerPlace(*liste[i], axe, p);
    }
  }
  if (dernier || !IsNiveauAxe()) {
    // These subtotal records sit on the line of the group itself, so they take p before it
    // advances and use no place of their own.
    for (int k = aSomme; k <= aDefaut; ++k) {
      const auto agregation = static_cast<TAgregationType>(k);
      // Most kinds have no subtotal record: the cheap test first.
      if (TzrEnregistrement* e = SousTotal(agregation); e != nullptr && IsSousTotalAffiche(agregation)) {
        FixerPlace(*e, axe, p);
      }
    }
    if (dernier) ++p;
  }
  sousTotaux(ptPied);
  return p;
}

// ---- Labels ----

void TzrMoteurDimension::PlacerLibelleSparkline(TzrTableauSimple& aTableau, int aCurseur, int aDecalageLibelleColonne) {
  const std::string texte = Msg(strrs_Sparklines);
  if (FType == mLigne) {
    for (int c = 0; c < CountDimensionLigne; ++c) {
      aTableau.Alimenter(aCurseur, c, texte, rnpLigneTotal, nullptr, nullptr, FzrReport->AlignementIndicateurTableau, true);
    }
  } else {
    for (int c = 0; c < CountDimensionColonne; ++c) {
      aTableau.Alimenter(aDecalageLibelleColonne + c, aCurseur, texte, rnpColonneTotal, nullptr, nullptr,
                         FzrReport->AlignementIndicateurTableau, true);
    }
  }
}

// Follows the order of DonnerPlaceEnregistrement: head totals, groups, foot totals, with a total
// lacking a position sent to the foot here too. The cursor counts grid cells, so each place
// advances it by aNbreIndicateur.
void TzrMoteurDimension::PlacerValeurDimension(TzrTableauSimple& aTableau, int aNbreIndicateur, int aPlaceCurseurInitiale,
                                               int aDecalageLibelleColonne, int aDecalageIndicateurAmont,
                                               bool aIsAjouterSparklineEnTete, bool aIsAjouterSparklineEnPied) {
  if (IsVide()) return;
  int curseur = aPlaceCurseurInitiale;
  const TPositionTotalType sparkline =
      FType == mLigne ? FzrReport->SparklinePositionColonne : FzrReport->SparklinePositionLigne;
  // The head label goes one step before the starting cursor and does not move it, so the caller
  // has to leave that line or column free.
  if (aIsAjouterSparklineEnTete && sparkline == ptTete) PlacerLibelleSparkline(aTableau, curseur - 1, aDecalageLibelleColonne);
  const TPositionTotalType position = FType == mLigne ? FzrReport->PositionTotalColonne : FzrReport->PositionTotalLigne;
  const TPositionTotalType totaux = position == ptAucune ? ptPied : position;
  if (totaux == ptTete) {
    curseur = PlacerValeurDimensionTotal(aTableau, aNbreIndicateur, curseur, aDecalageLibelleColonne, aDecalageIndicateurAmont);
  }
  for (TzrGroupe* groupe : FzrGroupeList) {
    curseur = groupe->PlacerValeur(aTableau, aNbreIndicateur, curseur, aDecalageLibelleColonne, aDecalageIndicateurAmont);
  }
  if (totaux == ptPied) {
    curseur = PlacerValeurDimensionTotal(aTableau, aNbreIndicateur, curseur, aDecalageLibelleColonne, aDecalageIndicateurAmont);
  }
  if (aIsAjouterSparklineEnPied && sparkline == ptPied) PlacerLibelleSparkline(aTableau, curseur, aDecalageLibelleColonne);
}

// Writes one label per total kind and indicator and returns the cursor after them. With 2
// indicators and 3 active kinds it moves by 6.
int TzrMoteurDimension::PlacerValeurDimensionTotal(TzrTableauSimple& aTableau, int aNbreIndicateur, int aPlaceCurseur,
                                                   int aDecalageLibelleColonne, int aDecalageIndicateurAmont) {
  int curseur = aPlaceCurseur;
  const TAlignementIndicateurType alignement = FzrReport->AlignementIndicateurTableau;
  // The dimension list holds the row fields first, then the column fields, hence the start at
  // CountDimensionLigne for the column axis.
  const int debut = FType == mLigne ? 0 : CountDimensionLigne;
  const int nombre = CountAxe();
  int dernier = nombre - 1;
  // The label fills the levels from 0 up to the first visible one, so it appears even when the
  // outer levels are hidden. If level 0 is hidden and level 1 visible, both receive it; if none is
  // visible, all levels do.
  for (int i = 0; i < nombre; ++i) {
    if (FzrChampDimensionList[static_cast<std::size_t>(debut + i)]->GetIsVisible()) {
      dernier = i;
      break;
    }
  }
  for (int k = aSomme; k <= aDefaut; ++k) {
    const auto agregation = static_cast<TAgregationType>(k);
    if (!(FType == mLigne ? FzrReport->GetTotalColonne(agregation) : FzrReport->GetTotalLigne(agregation))) continue;
    const std::string libelle = FzrReport->NomTotalI18N(agregation);
    for (int n = 0; n < aNbreIndicateur; ++n) {
      for (int i = 0; i <= dernier; ++i) {
        if (FType == mLigne) {
          aTableau.Alimenter(curseur, aDecalageIndicateurAmont + i, libelle, rnpLigneTotal, nullptr, nullptr, alignement, true);
        } else {
          aTableau.Alimenter(aDecalageLibelleColonne + i + aDecalageIndicateurAmont, curseur, libelle, rnpColonneTotal,
                             nullptr, nullptr, alignement, true);
        }
      }
      ++curseur;
    }
  }
  return curseur;
}

// Advances the caller's cursor by aNbreIndicateur for each kind the field asks for, whether or not
// the group has a record, to match the places consumed in DonnerPlace.
void TzrGroupe::PlacerLibelleSousTotaux(TzrTableauSimple& aTableau, int aNbreIndicateur, int& aCurseur,
                                        int aDecalageLibelleColonne, int aDecalageIndicateurAmont,
                                        TPositionTotalType aPosition) {
  TzrChampReport* champ = ChampNiveau();
  if (IsDernierNiveauAxe() || champ == nullptr || champ->PositionSousTotal != aPosition) return;
  const bool ligne = FMoteur->Type() == mLigne;
  for (int k = aSomme; k <= aDefaut; ++k) {
    const auto agregation = static_cast<TAgregationType>(k);
    if (!champ->GetSousTotal(agregation)) continue;
    const std::string libelle = FzrReport->NomSousTotalI18N(agregation, FOccurence);
    for (int n = 0; n < aNbreIndicateur; ++n) {
      if (ligne) {
        aTableau.Alimenter(aCurseur, FNiveau + aDecalageIndicateurAmont, libelle, rnpLigneSsTotal, nullptr, champ,
                           FzrReport->AlignementIndicateurTableau, true);
      } else {
        aTableau.Alimenter(FNiveau + aDecalageLibelleColonne + aDecalageIndicateurAmont, aCurseur, libelle,
                           rnpColonneSsTotal, nullptr, champ, FzrReport->AlignementIndicateurTableau, true);
      }
      ++aCurseur;
    }
  }
}

// Writes the labels of this subtree and returns the cursor after it. A last-level group repeats
// its label once per indicator and does not descend, as deeper groups belong to no level of this
// axis.
int TzrGroupe::PlacerValeur(TzrTableauSimple& aTableau, int aNbreIndicateur, int aPlaceCurseur,
                            int aDecalageLibelleColonne, int aDecalageIndicateurAmont) {
  int curseur = aPlaceCurseur;
  const bool ligne = FMoteur->Type() == mLigne;
  TzrChampReport* champ = ChampNiveau();
  auto ecrire = [&](int aPlace) {
    if (ligne) {
      aTableau.Alimenter(aPlace, FNiveau + aDecalageIndicateurAmont, FOccurence, rnpLigneValeur, nullptr, champ,
                         FzrReport->AlignementIndicateurTableau, true);
    } else {
      aTableau.Alimenter(FNiveau + aDecalageLibelleColonne + aDecalageIndicateurAmont, aPlace, FOccurence,
                         rnpColonneValeur, nullptr, champ, FzrReport->AlignementIndicateurTableau, true);
    }
  };
  PlacerLibelleSousTotaux(aTableau, aNbreIndicateur, curseur, aDecalageLibelleColonne, aDecalageIndicateurAmont, ptTete);
  if (IsDernierNiveauAxe()) {
    for (int n = 0; n < aNbreIndicateur; ++n) ecrire(curseur + n);
    curseur += aNbreIndicateur;
  } else {
    const int debut = curseur;
    for (TzrGroupe* enfant : FzrGroupeList) {
      curseur = enfant->PlacerValeur(aTableau, aNbreIndicateur, curseur, aDecalageLibelleColonne, aDecalageIndicateurAmont);
    }
    // The group's label can only be written once the children have shown how far they reach. It
    // covers their subtotal lines too, but not its own: two last-level children with 2 indicators
    // from cursor 3 give labels at 3 to 6.
    for (int place = debut; place < curseur; ++place) ecrire(place);
  }
  PlacerLibelleSousTotaux(aTableau, aNbreIndicateur, curseur, aDecalageLibelleColonne, aDecalageIndicateurAmont, ptPied);
  return curseur;
}

// ---- Values ----

void TzrGroupe::EcrireSousTotaux(TzrTableauSimple& aTableau, TzrEnregistrement& aEnregistrement,
                                 TDispositionCelluleType aNature, TzrChampReport* aIndicateur, int aIndexIndicateur,
                                 int aDecalageHauteur, int aDecalageLargeur) {
  const int d = FMoteur->CountDimension();
  const int hauteur = aTableau.GetHauteurColonne(true);
  const int largeur = aTableau.GetLargeurLigne(true);
  const TAlignementIndicateurType alignement = FzrReport->AlignementIndicateurTableau;
  // A subtotal line that was given no place on the grid has no cell to fill.
  auto ecrire = [&](int aLigne, int aColonne, int aPosition, TzrChampReport* aChamp) {
    // Cells outside the grid are dropped silently, as are positions the record does not hold.
    if (aLigne < 0 || aColonne < 0 || aLigne >= aTableau.GetHauteur(true) || aColonne >= aTableau.GetLargeur(true)) return;
    if (!aEnregistrement.HasItem(aPosition)) return;
    // The value is only queued here; PlacerDifferes puts it in its cell at the end of the engine's
    // walk.
    aTableau.AlimenterDiffere(aLigne, aColonne, aEnregistrement.GetValeur(aPosition), aNature, &aEnregistrement, aChamp,
                              alignement, true);
  };
  // A negative coordinate means that one of the axes gave the record no place, and a single one is
  // enough to leave it out.
  if (aEnregistrement.PlaceLigne < 0 || aEnregistrement.PlaceColonne < 0) return;
  // With a given indicator each place is one cell, and the two offsets shift the whole block. In
  // the other branch the offsets are not used and all visible indicators share the grid.
  if (aIndicateur != nullptr) {
    ecrire(aDecalageHauteur + hauteur + aEnregistrement.PlaceLigne, aDecalageLargeur + largeur + aEnregistrement.PlaceColonne,
           d + aIndexIndicateur, aIndicateur);
    return;
  }
  // Two counters run side by side: i finds the value in the record, where hidden indicators keep
  // their position, while j counts visible ones and finds the cell. Using one for both would shift
  // the values after a hidden indicator.
  int j = 0;
  const auto& indicateurs = FMoteur->zrChampIndicateurList();
  for (std::size_t i = 0; i < indicateurs.size(); ++i) {
    TzrChampReport* indicateur = indicateurs[i];
    if (!indicateur->GetIsVisible()) continue;
    const int ligne = hauteur + aEnregistrement.PlaceLigne * aTableau.CountIndicateurEnLigneVisible + (alignement == alLigne ? j : 0);
    const int colonne =
        largeur + aEnregistrement.PlaceColonne * aTableau.CountIndicateurEnColonneVisible + (alignement == alColonne ? j : 0);
    ecrire(ligne, colonne, d + static_cast<int>(i), indicateur);
    ++j;
  }
}

// Visits every group of the subtree, including those below the last axis level, whose records are
// the crossings with the other axis. The cell nature depends only on the depth of the group, so it
// is chosen once for all aggregation kinds.
void TzrGroupe::PlacerValeurSousTotaux(TzrTableauSimple& aTableau, TzrChampReport* aIndicateur, int aIndexIndicateur,
                                       int aDecalageHauteur, int aDecalageLargeur) {
  for (TzrGroupe* enfant : FzrGroupeList) {
    enfant->PlacerValeurSousTotaux(aTableau, aIndicateur, aIndexIndicateur, aDecalageHauteur, aDecalageLargeur);
  }
  const bool ligne = FMoteur->Type() == mLigne;
  TDispositionCelluleType nature;
  if (!IsNiveauAxe()) {
    nature = ligne ? rnpIndicSsTotalLigne : rnpIndicSsTotalColonne;
  } else if (IsDernierNiveauAxe()) {
    nature = ligne ? rnpIndicTotalLigne : rnpIndicTotalColonne;
  } else {
    nature = ligne ? rnpIndicTotalSsTotalLigne : rnpIndicTotalSsTotalColonne;
  }
  for (int k = aSomme; k <= aDefaut; ++k) {
    const auto agregation = static_cast<TAgregationType>(k);
    TzrEnregistrement* e = SousTotal(agregation);
    if (e == nullptr || !IsSousTotalAffiche(agregation)) continue;
    EcrireSousTotaux(aTableau, *e, nature, aIndicateur, aIndexIndicateur, aDecalageHauteur, aDecalageLargeur);
  }
}

void TzrMoteurDimension::PlacerValeurSousTotaux(TzrTableauSimple& aTableau, TzrChampReport* aIndicateur,
                                                int aIndexIndicateur, int aDecalageHauteur, int aDecalageLargeur) {
  // The walk queues its values (EcrireSousTotaux): all of them are placed before it returns.
  try {
    PlacerValeurSousTotauxGroupes(aTableau, aIndicateur, aIndexIndicateur, aDecalageHauteur, aDecalageLargeur);
  } catch (...) {
    // Values queued before the failure are still placed, so none stays waiting in the grid for a
    // later, unrelated call; the exception then goes on to the caller.
    aTableau.PlacerDifferes();
    throw;
  }
  aTableau.PlacerDifferes();
}

void TzrMoteurDimension::PlacerValeurSousTotauxGroupes(TzrTableauSimple& aTableau, TzrChampReport* aIndicateur,
                                                       int aIndexIndicateur, int aDecalageHauteur,
                                                       int aDecalageLargeur) {
  for (TzrGroupe* groupe : FzrGroupeList) {
    groupe->PlacerValeurSousTotaux(aTableau, aIndicateur, aIndexIndicateur, aDecalageHauteur, aDecalageLargeur);
  }
  for (int k = aSomme; k <= aDefaut; ++k) {
    // Kind k is kept in slot k - 1, so the first kind must not be 0: the conversion to an unsigned
    // index would turn -1 into a huge number.
    for (TzrEnregistrement* e : FzrSousTotalCroiseListArray[static_cast<std::size_t>(k - 1)]) {
      if (!e->IsSousTotalCroiseAfficher) continue;
      EcrireSousTotaux(aTableau, *e, rnpIndicSsTotalCroise, aIndicateur, aIndexIndicateur, aDecalageHauteur, aDecalageLargeur);
    }
  }
  // Only the row engine goes on to the grand totals at the crossing of both axes; the column
  // engine's pass ends here.
  if (FType != mLigne) return;
  for (int k = aSomme; k <= aDefaut; ++k) {
    const auto agregation = static_cast<TAgregationType>(k);
    TzrEnregistrement* e = TotalCroise(agregation);
    if (e == nullptr || !IsTotalCroiseAffiche(agregation)) continue;
    EcrireSousTotaux(aTableau, *e, rnpIndicTotalCroise, aIndicateur, aIndexIndicateur, aDecalageHauteur, aDecalageLargeur);
  }
}

// Collects the grid index of the first record of each group at the level of aChpDimension. A null
// field means the level has been reached, and only the first child is followed from there.
void TzrGroupe::AddPremierEnregistrementList(TzrIndexList& aIndexList, const TzrChampReport* aChpDimension,
                                             int aCountIndicateur, int aIndexIndic, int aDecalage) {
  if (IsDernierNiveauAxe()) {
    if (!FzrEnregistrementList.empty()) {
      const TzrEnregistrement& premier = *FzrEnregistrementList.front();
      const int place = FMoteur->Type() == mLigne ? premier.PlaceLigne : premier.PlaceColonne;
      // The places must have been numbered beforehand. With place 3, 2 indicators, indicator index
      // 1 and an offset of 4, the index is 1 + 2 * 3 + 4 = 11.
      aIndexList.Add(aIndexIndic + aCountIndicateur * place + aDecalage);
    }
    return;
  }
  if (FzrGroupeList.IsEmpty()) return;
  // Passing null downwards stops the search for the level and limits this group to one index at
  // most. If its first branch ends without records nothing is added, since the next children are
  // not tried.
  if (aChpDimension == nullptr || aChpDimension == ChampNiveau()) {
    FzrGroupeList.GetItem(0)->AddPremierEnregistrementList(aIndexList, nullptr, aCountIndicateur, aIndexIndic, aDecalage);
    return;
  }
  for (TzrGroupe* enfant : FzrGroupeList) {
    enfant->AddPremierEnregistrementList(aIndexList, aChpDimension, aCountIndicateur, aIndexIndic, aDecalage);
  }
}

// Without a field, the whole axis gives at most one index, taken from its first group; with one,
// every top group is searched for that level.
void TzrMoteurDimension::AddPremierEnregistrementList(TzrIndexList& aIndexList, const TzrChampReport* aChpDimension,
                                                      int aCountIndicateur, int aIndexIndic, int aDecalage) {
  if (FzrGroupeList.IsEmpty()) return;
  if (aChpDimension != nullptr) {
    for (TzrGroupe* groupe : FzrGroupeList) {
      groupe->AddPremierEnregistrementList(aIndexList, aChpDimension, aCountIndicateur, aIndexIndic, aDecalage);
    }
    return;
  }
  FzrGroupeList.GetItem(0)->AddPremierEnregistrementList(aIndexList, nullptr, aCountIndicateur, aIndexIndic, aDecalage);
}

}  // namespace vantelo
