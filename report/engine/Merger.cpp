// The label walk of a written cross-tab (merged labels, drill-up groups, total label blocks and the
// table lines of subtotals and totals), one body for both axes.
#include "report/engine/Merger.h"

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "report/definition/ChampReport.h"

namespace vantelo {

namespace {

// What tells the row walk from the column walk.
struct TAxeMerge {
  TzrReport& Report;
  TzrTableur* Tableur;
  TzrIndexList& IndexTotal;
  TzrIndexList& IndexSsTotal;
  TzrTableauSimple& Tableau;
  bool IsLigne;
  int Ligne0;
  int Colonne0;
  // Table row of the first column-label level (the column walk only).
  int DecalageLibelle;
  bool IsMergerPourDeVrai;
  bool IsAppliquerDrill;
  // Derived once per call.
  TzrChampReportList* Champs = nullptr;
  int F = 0;
  bool IsAmont = false;
  bool IsLibelleIndicateurDeLAxe = false;
  TPositionTotalType Sparkline = ptAucune;
};

TzrRange& RangeRole(TzrReport& aReport, TDispositionCelluleType aRole) {
  TzrRange* range = RangeDeTravail(aReport.GetFormatReport(aRole));
  if (!range) throw ExceptionDetail(Msg(strrs_AucuneClasseTableur, "TzrRange"));
  return *range;
}

bool IsDrill(const TAxeMerge& aAxe, int aNiveau) {
  if (aNiveau < 0) return false;
  const TzrChampReport* champ = aAxe.Champs->GetCheckedVisible(aNiveau);
  return champ && champ->IsDrillUpDown;
}

TzrCellule* Cellule(const TAxeMerge& aAxe, int aNiveau, int aPosition) {
  return aAxe.IsLigne ? aAxe.Tableau.GetCellule(aPosition, aNiveau)
                      : aAxe.Tableau.GetCellule(aAxe.DecalageLibelle + aNiveau, aPosition);
}

// Points the range at the run [aDebut, aDebut + aLongueur) along the axis, aProfondeur label levels
// deep from level aNiveau.
void Selectionner(const TAxeMerge& aAxe, TzrRange& aRange, int aNiveau, int aDebut, int aLongueur, int aProfondeur) {
  if (aAxe.IsLigne) {
    aRange.SelectionnerRange(aAxe.Tableur, aAxe.Ligne0 + aDebut, aAxe.Colonne0 + aNiveau, aLongueur, aProfondeur, true);
  } else {
    aRange.SelectionnerRange(aAxe.Tableur, aAxe.Ligne0 + aAxe.DecalageLibelle + aNiveau, aAxe.Colonne0 + aDebut,
                             aProfondeur, aLongueur, true);
  }
}

// Whether the label level lies inside the table on the walked axis.
bool IsNiveauDansTableau(const TAxeMerge& aAxe, int aNiveau) {
  return aAxe.IsLigne ? aNiveau < aAxe.Tableau.GetLargeur(true)
                      : aAxe.DecalageLibelle + aNiveau < aAxe.Tableau.GetHauteur(true);
}

void Marcher(const TAxeMerge& aAxe, int k, int aDebut, int aFin);

// A run of member labels: merged, grouped for drill-up, and walked one level further in.
void RunLibelle(const TAxeMerge& aAxe, TDispositionCelluleType aRole, int k, int s, int r) {
  const int n = r - s + 1;
  const int F = aAxe.F;
  if (!(aAxe.IsAmont || k < F)) return;
  TzrRange* range = nullptr;
  if (aAxe.IsMergerPourDeVrai && aAxe.Report.IsFusion && n > 1) {
    range = &RangeRole(aAxe.Report, aRole);
    Selectionner(aAxe, *range, k, s, n, 1);
    range->Merger(aAxe.Tableur);
  }
  if (k > F - 1) return;
  // With the indicator labels in front, the table's label level k shows field k - 1.
  const bool isDrill = (aAxe.IsMergerPourDeVrai && !aAxe.IsAmont && IsDrill(aAxe, k) && k < F - 1) ||
                       (aAxe.IsAmont && k > 0 && IsDrill(aAxe, k - 1) && k - 1 < F - 1);
  if (isDrill) {
    if (!range) {
      range = &RangeRole(aAxe.Report, aRole);
      Selectionner(aAxe, *range, k, s, n, 1);
    }
    if (aAxe.IsAppliquerDrill) range->DrillUp(aAxe.IsLigne);
  }
  if ((aAxe.IsAmont || k < F - 1) && (n > 1 || IsDrill(aAxe, k))) Marcher(aAxe, k + 1, s, r + 1);
}

// A run of subtotal or total labels: one merged, formatted block across the inner levels.
void RunTotal(const TAxeMerge& aAxe, TDispositionCelluleType aRole, int k, int s, int r) {
  if (!aAxe.IsMergerPourDeVrai) return;
  TzrReport& report = aAxe.Report;
  const int n = r - s + 1;
  const int F = aAxe.F;
  const int profondeur =
      aAxe.IsLibelleIndicateurDeLAxe && (report.GetIsPositionIndicateurAmontActif() || F == 0) ? F - k + 1 : F - k;
  TzrRange& range = RangeRole(report, aRole);
  if (profondeur >= 1) {
    Selectionner(aAxe, range, k, s, n, profondeur);
    if (report.IsFusion) range.Merger(aAxe.Tableur);
  }
  // The indicator-label level belongs to the block too.
  if (aAxe.IsLibelleIndicateurDeLAxe) Selectionner(aAxe, range, k, s, n, F - k + 1);
  // The web page formats its total labels itself.
  if ((report.Formatage == fAffecter || report.Formatage == fAffecterUneFois) && GetTypeTableur() != tWeb &&
      (profondeur >= 1 || aAxe.IsLibelleIndicateurDeLAxe)) {
    range.AffecterFormatALaRange(aAxe.Tableur, report.GetFormatReport(aRole), report.IsAffecterMasque, false, true);
  }
}

void Ajouter(TzrIndexList& aListe, int s, int r) {
  for (int i = s; i <= r; ++i) aListe.Add(i);
}

void Marcher(const TAxeMerge& aAxe, int k, int aDebut, int aFin) {
  const bool l = aAxe.IsLigne;
  bool isRunSurCellule = false;
  int s = aDebut;
  for (int r = aDebut; r < aFin; ++r) {
    TzrCellule* cellule = Cellule(aAxe, k, r);
    if (r + 1 < aFin) {
      TzrCellule* suivante = Cellule(aAxe, k, r + 1);
      if (cellule && suivante && cellule->Emplacement == suivante->Emplacement && cellule->Valeur == suivante->Valeur) {
        continue;
      }
    }
    if (cellule) {
      isRunSurCellule = true;
      const TDispositionCelluleType role = cellule->Emplacement;
      if (role == (l ? rnpLigneValeur : rnpColonneValeur)) {
        RunLibelle(aAxe, role, k, s, r);
      } else if (role == (l ? rnpLigneSsTotal : rnpColonneSsTotal)) {
        RunTotal(aAxe, role, k, s, r);
        Ajouter(aAxe.IndexSsTotal, s, r);
      } else if (role == (l ? rnpLigneTotal : rnpColonneTotal)) {
        RunTotal(aAxe, role, k, s, r);
        Ajouter(aAxe.IndexTotal, s, r);
      } else if (l ? (role == rnpIndicSsTotalColonne || role == rnpIndicSsTotalCroise ||
                      role == rnpIndicTotalSsTotalLigne)
                   : (role == rnpIndicSsTotalLigne || role == rnpIndicSsTotalCroise ||
                      role == rnpIndicTotalSsTotalColonne)) {
        Ajouter(aAxe.IndexSsTotal, s, r);
      } else if (l ? (role == rnpIndicTotalColonne || role == rnpIndicTotalSsTotalColonne ||
                      role == rnpIndicTotalCroise)
                   : (role == rnpIndicTotalLigne || role == rnpIndicTotalSsTotalLigne || role == rnpIndicTotalCroise)) {
        Ajouter(aAxe.IndexTotal, s, r);
      }
    }
    s = r + 1;
  }
  // The sparkline level in front of the labels has no run of its own: the labels follow it.
  if (!isRunSurCellule && aAxe.Sparkline == ptTete && aDebut < aFin && IsNiveauDansTableau(aAxe, k + 1)) {
    Marcher(aAxe, k + 1, aDebut, aFin);
  }
}

}  // namespace

void MergerLigne(TzrReport& aReport, TzrTableur* aTableur, TzrIndexList& aIndexTotalLigne,
                 TzrIndexList& aIndexSsTotalLigne, TzrTableauSimple& aTableauSimple, int aIndexChamp, int aLigneDebut,
                 int aLigneFin, int aLigne0, int aColonne0, bool aIsMergerPourDeVrai, bool aIsAppliquerDrillLigne) {
  TAxeMerge axe{aReport,   aTableur, aIndexTotalLigne,    aIndexSsTotalLigne,    aTableauSimple, true, aLigne0,
                aColonne0, 0,        aIsMergerPourDeVrai, aIsAppliquerDrillLigne};
  axe.Champs = &aReport.zrChampLigneList();
  axe.F = axe.Champs->CountCheckedVisible();
  axe.IsAmont = aReport.IsLibelleIndicateurAmontLigne();
  axe.IsLibelleIndicateurDeLAxe = aReport.IsAfficheLibelleIndicateur && aReport.AlignementIndicateurTableau == alLigne;
  axe.Sparkline = aReport.SparklinePositionLigne;
  Marcher(axe, aIndexChamp, aLigneDebut, aLigneFin);
}

void MergerColonne(TzrReport& aReport, TzrTableur* aTableur, TzrIndexList& aIndexTotalColonne,
                   TzrIndexList& aIndexSsTotalColonne, TzrTableauSimple& aTableauSimple, int aIndexChamp,
                   int aColonneDebut, int aColonneFin, int aLigne0, int aColonne0, int aDecalageLibelle,
                   bool aIsMergerPourDeVrai, bool aIsAppliquerDrillColonne) {
  TAxeMerge axe{aReport, aTableur,  aIndexTotalColonne, aIndexSsTotalColonne, aTableauSimple,          false,
                aLigne0, aColonne0, aDecalageLibelle,   aIsMergerPourDeVrai,  aIsAppliquerDrillColonne};
  axe.Champs = &aReport.zrChampColonneList();
  axe.F = axe.Champs->CountCheckedVisible();
  axe.IsAmont = aReport.IsLibelleIndicateurAmontColonne();
  axe.IsLibelleIndicateurDeLAxe =
      aReport.IsAfficheLibelleIndicateur && aReport.AlignementIndicateurTableau == alColonne;
  axe.Sparkline = aReport.SparklinePositionColonne;
  Marcher(axe, aIndexChamp, aColonneDebut, aColonneFin);
}

}  // namespace vantelo
