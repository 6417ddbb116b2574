// Formatting of written result tables through the spreadsheet's range operations. Every step
// gathers the rectangles of one role into the working range of that role's format and makes one
// format call on the union: the number of calls does not grow with the table.
#include "report/engine/Formater.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "connectivity/ProjetServices.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "project/Projet.h"
#include "report/engine/Merger.h"
#include "report/engine/TableauCroise.h"

namespace vantelo {

// Turns a name into at most 30 characters taken from A-Z, 0-9 and the underscore: lower-case ASCII
// letters are raised and anything else becomes an underscore. "Ventes été" gives VENTES__T_, since
// the lead byte of each é yields one underscore and its second byte is skipped. An empty name
// stays empty, and Nommer then creates nothing.
std::string NomZoneSQL(const std::string& aNom) {
  std::string nom;
  for (char c : aNom) {
    // A character written on several bytes counts once.
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
    if (nom.size() == 30) break;
    const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    nom += ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) ? u : '_';
  }
  return nom;
}

namespace {

// ---- Failures ---------------------------------------------------------------------------------

// Re-raises the exception in flight under a step's message: an ExceptionDetail keeps its detail
// and its message follows on the next line; anything else becomes the detail.
[[noreturn]] void Relancer(TMessageKey aCle) {
  // Needs an exception in flight: outside a catch block the bare throw would end the program.
  // Nested steps stack their messages, outermost first: a standard exception raised while setting
  // a mask inside an indicator step ends as the indicator message, a line break and the mask
  // message, with the original what() text as detail. An exception of neither caught kind passes
  // through unchanged.
  try {
    throw;
  } catch (const ExceptionDetail& e) {
    throw ExceptionDetail(Msg(aCle) + "\r\n" + e.Message(), e.Detail());
  } catch (const std::exception& e) {
    throw ExceptionDetail(Msg(aCle), e.what());
  }
}

template <class F>
void Etape(TMessageKey aCle, F&& aCorps) {
  try {
    aCorps();
  } catch (...) {
    Relancer(aCle);
  }
}

// The listing's format steps: whatever the failure, the step's message with the caught one as detail.
template <class F>
void EtapeListing(TMessageKey aCle, F&& aCorps) {
  try {
    aCorps();
  } catch (const std::exception& e) {
    throw ExceptionDetail(Msg(aCle), e.what());
  }
}

// The outer wrapping of a cell or gauge field: an ExceptionDetail as a step does, anything else as
// a plain exception with both messages.
template <class F>
void EtapeChampCellule(F&& aCorps) {
  try {
    aCorps();
  } catch (const ExceptionDetail& e) {
    throw ExceptionDetail(Msg(strrs_ErrFormatCelluleReport) + "\r\n" + e.Message(), e.Detail());
  } catch (const std::exception& e) {
    throw Exception(Msg(strrs_ErrFormatCelluleReport) + "\r\n" + e.what());
  }
}

// ---- Rectangles -------------------------------------------------------------------------------

// A rectangle of table cells (from 0).
struct TRect {
  int Ligne = 0;
  int Colonne = 0;
  int Hauteur = 0;
  int Largeur = 0;
};
using TRects = std::vector<TRect>;

// Adds a rectangle, merged with the previous one when it continues it: fewer areas, same cells.
void Ajouter(TRects& aRects, const TRect& aRect) {
  // Empty and negative sizes stop here, so callers can pass computed sizes such as FHauteur - FH
  // without testing them.
  if (aRect.Hauteur <= 0 || aRect.Largeur <= 0) return;
  if (!aRects.empty()) {
    TRect& d = aRects.back();
    // Only the last rectangle is compared, so the areas shrink most when callers add in row or
    // column order: {5,0,1,4} then {6,0,1,4} become {5,0,2,4}, but stay apart if another area was
    // added between them.
    if (d.Colonne == aRect.Colonne && d.Largeur == aRect.Largeur && d.Ligne + d.Hauteur == aRect.Ligne) {
      d.Hauteur += aRect.Hauteur;
      return;
    }
    // The same sideways: {2,3,8,1} then {2,4,8,1} become {2,3,8,2}.
    if (d.Ligne == aRect.Ligne && d.Hauteur == aRect.Hauteur && d.Colonne + d.Largeur == aRect.Colonne) {
      d.Largeur += aRect.Largeur;
      return;
    }
  }
  aRects.push_back(aRect);
}

// A run of lines: first line and count.
struct TPlage {
  int Debut = 0;
  int Nombre = 0;
};
using TPlages = std::vector<TPlage>;

// The runs of consecutive indexes of a sorted list without repeats.
TPlages Plages(const std::vector<int>& aIndex) {
  // Indexes 3, 4, 7 give the runs {3,2} and {7,1}. An unsorted or repeated index would start a new
  // run and split or double the areas.
  TPlages plages;
  for (int i : aIndex) {
    if (!plages.empty() && plages.back().Debut + plages.back().Nombre == i) {
      ++plages.back().Nombre;
    } else {
      plages.push_back({i, 1});
    }
  }
  return plages;
}

// The runs of [aDebut, aDebut + aNombre) between the excluded indexes (sorted, without repeats).
TPlages Couper(int aDebut, int aNombre, const std::vector<int>& aExclus) {
  TPlages plages;
  // s is the first index not yet placed in a run or excluded. Cutting 6 lines from 2 with 4 and 7
  // excluded gives {2,2} and {5,2}; s then equals fin and no last run is added. Neighbouring
  // excluded indexes leave no empty run between them, because of the strict test against s.
  int s = aDebut;
  const int fin = aDebut + aNombre;
  for (auto it = std::lower_bound(aExclus.begin(), aExclus.end(), aDebut); it != aExclus.end() && *it < fin; ++it) {
    if (*it > s) plages.push_back({s, *it - s});
    s = *it + 1;
  }
  if (fin > s) plages.push_back({s, fin - s});
  return plages;
}

// Joins one or two index lists into a sorted list without repeats, the form that Plages, Couper,
// CompterAvant and the binary searches on hidden lines rely on.
std::vector<int> Trier(const TzrIndexList& aListe1, const TzrIndexList* aListe2 = nullptr) {
  std::vector<int> index;
  for (const TzrIndex& i : aListe1.Items()) index.push_back(i.Index);
  if (aListe2 != nullptr) {
    for (const TzrIndex& i : aListe2->Items()) index.push_back(i.Index);
  }
  std::sort(index.begin(), index.end());
  index.erase(std::unique(index.begin(), index.end()), index.end());
  return index;
}

int CompterAvant(const std::vector<int>& aTries, int aIndex) {
  return static_cast<int>(std::lower_bound(aTries.begin(), aTries.end(), aIndex) - aTries.begin());
}

// Two absent masks are equal and an absent one differs from any present one; otherwise the native
// mask decides, so two mask objects with the same native mask need only one call.
bool MasquesEgaux(const TzrMasque* a, const TzrMasque* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->MasqueNatif() == b->MasqueNatif();
}

// ---- Ranges -----------------------------------------------------------------------------------

// Where a table's regions are selected and formatted: the working range of each format (a range
// of the installed class made here when the format has none).
class Peintre {
 public:
  // The position is the spreadsheet cell of the table's cell (0, 0). Selectionner adds it, so the
  // rectangles built by the callers stay in table coordinates.
  Peintre(TzrTableur* aTableur, int aLigneHaut, int aColonneGauche)
      : FTableur(aTableur), FLigne0(aLigneHaut), FColonne0(aColonneGauche) {}

  TzrTableur* Tableur() const { return FTableur; }

  // The same format gives the same range on each call, so a selection made in one step can be used
  // again in a later one. The fallback ranges are keyed by the format's address and owned here:
  // the format must stay in place while this object lives, and the ranges go with it.
  TzrRange& RangeDe(const TzrFormatCellule& aFormat) {
    if (TzrRange* range = RangeDeTravail(aFormat)) return *range;
    std::unique_ptr<TzrRange>& propre = FPropres[&aFormat];
    if (!propre) propre = CreerRange();
    return *propre;
  }

  // Points the range at the union of the rectangles; false (range untouched) when there is none.
  bool Selectionner(TzrRange& aRange, const TRects& aRects) const {
    // True for the first rectangle alone, which starts a new selection that the later ones extend.
    // It is still true at the end when the list was empty; the range then points at its former
    // cells, so a caller that goes on to format must look at the result first.
    bool premiere = true;
    for (const TRect& r : aRects) {
      try {
        aRange.SelectionnerRange(FTableur, FLigne0 + r.Ligne, FColonne0 + r.Colonne, r.Hauteur, r.Largeur, premiere);
      } catch (...) {
        Relancer(strrs_ErrReportHorsLimite);
      }
      premiere = false;
    }
    return !premiere;
  }

  // One format call over the union of the rectangles.
  void Formater(const TzrFormatCellule& aFormat, const TRects& aRects, bool aIsAvecMasque, bool aIsAffecterFond) {
    TzrRange& range = RangeDe(aFormat);
    if (Selectionner(range, aRects))
      range.AffecterFormatALaRange(FTableur, aFormat, aIsAvecMasque, false, aIsAffecterFond);
  }

  // Names the rectangle in the workbook.
  void Nommer(const TRect& aRect, const std::string& aNom) {
    if (aRect.Hauteur <= 0 || aRect.Largeur <= 0 || aNom.empty()) return;
    // A fresh range keeps the working ranges of the formats where they are, which matters for
    // those whose last selection is read again later.
    std::unique_ptr<TzrRange> range = CreerRange();
    Selectionner(*range, {aRect});
    FTableur->CreerZone(range.get(), aNom);
  }

 private:
  TzrTableur* FTableur;
  int FLigne0;
  int FColonne0;
  std::map<const TzrFormatCellule*, std::unique_ptr<TzrRange>> FPropres;
};

void AffecterAlertes(TzrTableur* aTableur, TzrRange& aRange, const TzrChampReport& aChamp) {
  aRange.AffecterAlerte(aTableur, &aChamp.Alerte1(), &aChamp.Alerte2(), &aChamp.Alerte3());
}

void AffecterAlerte2007(TzrTableur* aTableur, TzrRange& aRange, const TzrChampReport& aChamp) {
  aRange.AffecterAlerte2007(aTableur, aChamp.Alerte2007, aChamp.Alerte2007_Detail1, aChamp.Alerte2007_Detail2,
                            aChamp.Alerte2007_Format);
}

// Keeps the order of the list. The place of a field in the result serves as its row, column or
// indicator number, so hidden fields must be left out here and not skipped later.
std::vector<TzrChampReport*> CheckedVisibles(TzrChampReportList& aListe) {
  std::vector<TzrChampReport*> champs;
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    if (aListe.GetItem(i)->GetIsCheckedVisible()) champs.push_back(aListe.GetItem(i));
  }
  return champs;
}

// Unlike CheckedVisibles this keeps checked fields that are not visible. The cell, gauge and break
// alert layouts count them, and so they take up a place.
std::vector<TzrChampReport*> Checked(TzrChampReportList& aListe) {
  std::vector<TzrChampReport*> champs;
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    if (aListe.GetItem(i)->IsChecked) champs.push_back(aListe.GetItem(i));
  }
  return champs;
}

// ---- Cross-tab --------------------------------------------------------------------------------

class FormatageCroise {
 public:
  FormatageCroise(TzrTableur* aTableur, const TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche)
      : FPeintre(aTableur, aLigneHaut, aColonneGauche),
        FTableau(aTableau),
        FReport(*aTableau.zrReport()),
        FLigne0(aLigneHaut),
        FColonne0(aColonneGauche) {
    // The geometry is read once here and shared by the steps. FH and FW are the first data row and
    // column, with a head sparkline line counted before them; FHauteur and FLargeur are the ends
    // of the data area and leave a foot sparkline line out.
    FIsFormatage = FReport.Formatage != fNePasAffecter;
    FH = aTableau.GetHauteurColonne(true);
    FW = aTableau.GetLargeurLigne(true);
    FHauteur = aTableau.GetHauteur(false);
    FLargeur = aTableau.GetLargeur(false);
    // The names cross over: the totals of the columns are rows, so FTR counts total rows, and the
    // totals of the rows are columns, counted by FTC. PositionTotalColonne and PositionTotalLigne
    // follow the same reading.
    FTR = FReport.GetTailleTotalColonne();
    FTC = FReport.GetTailleTotalLigne();
    FIsAmont = FReport.GetIsPositionIndicateurAmontActif();
    FAlignement = FReport.AlignementIndicateurTableau;
    // One when a row of column field captions stands on top; the column labels then start one row
    // lower.
    FD = GetIsDecalageLibelleColonne(FReport) ? 1 : 0;
    FIndicateurs = CheckedVisibles(FReport.zrChampIndicateurList());
    // These indexes belong to the full grid, before the hidden lines are taken out, while FHauteur
    // and FLargeur measure the table without them. Sums such as FHauteur + FLignesCachees.size()
    // return to the full grid.
    FLignesCachees = Trier(aTableau.IndexCacherLigneList());
    FColonnesCachees = Trier(aTableau.IndexCacherColonneList());
    // When elements may be hidden, the lines of one indicator are no longer evenly spaced, and
    // CellulesIndicateur must walk the grid line by line instead of stepping by the number of
    // indicators.
    FIsParcoursCache = HasCacherElement1(FReport) || FReport.HasSymboleSansSousTotal();
  }

  void Executer(bool aIsAppliquerDrillColonne, bool aIsAppliquerDrillLigne);

 private:
  // The label walk takes the table as its own; it only reads it.
  TzrTableauSimple& Table() const { return const_cast<TzrTableauSimple&>(FTableau); }
  // The indicator cells with their totals and subtotals, without labels or sparklines.
  TRect ZoneDonnees() const { return {FH, FW, FHauteur - FH, FLargeur - FW}; }

  // With the indicators upstream on that side the total lines stand in each indicator's block, as
  // the label walk lists them; otherwise they form one block at the head or foot (the foot when
  // totals have no position: the grid puts them there).
  bool IsTotauxLignesListes() const { return FAlignement == alLigne && FIsAmont; }
  bool IsTotauxColonnesListes() const { return FAlignement == alColonne && FIsAmont; }
  // The total rows (columns) as runs: the listed ones, or the block at the head or foot.
  TPlages LignesTotal() const {
    // No total rows means no run, whatever the lists hold. The listed case needs FTotalLigne, so
    // this may be called only after EtiquettesLignes.
    if (FTR <= 0) return {};
    if (IsTotauxLignesListes()) return Plages(Trier(FTotalLigne));
    // With FH 2, FHauteur 12 and two total rows, this is {2,2} at the head and {10,2} at the foot.
    return {{FReport.PositionTotalColonne == ptTete ? FH : FHauteur - FTR, FTR}};
  }
  TPlages ColonnesTotal() const {
    if (FTC <= 0) return {};
    if (IsTotauxColonnesListes()) return Plages(Trier(FTotalColonne));
    return {{FReport.PositionTotalLigne == ptTete ? FW : FLargeur - FTC, FTC}};
  }

  TRects CellulesIndicateur(int aPosition, bool aIsSansTotal) const;
  void EtiquettesLignes(bool aIsAppliquerDrillLigne);
  void EtiquettesColonnes(bool aIsAppliquerDrillColonne);
  void DrillUp(bool aIsAppliquerDrillColonne, bool aIsAppliquerDrillLigne);
  void Indicateurs();
  void Totaux();
  void FormatsIndicateursFinaux();
  void LignesLibelles();
  void Sparklines();

  Peintre FPeintre;
  const TzrTableauSimple& FTableau;
  TzrReport& FReport;
  int FLigne0;
  int FColonne0;
  bool FIsFormatage = true;
  int FH = 0;
  int FW = 0;
  int FHauteur = 0;
  int FLargeur = 0;
  int FTR = 0;
  int FTC = 0;
  int FD = 0;
  bool FIsAmont = false;
  TAlignementIndicateurType FAlignement = alColonne;
  bool FIsParcoursCache = false;
  std::vector<TzrChampReport*> FIndicateurs;
  std::vector<int> FLignesCachees;
  std::vector<int> FColonnesCachees;
  // The four lists are filled by the label walks in MergerLigne and MergerColonne, and stay empty
  // on a side that has no labels to walk.
  TzrIndexList FTotalLigne;
  TzrIndexList FSsTotalLigne;
  TzrIndexList FTotalColonne;
  TzrIndexList FSsTotalColonne;
  // Total and subtotal rows (columns), sorted: where the cells without totals are cut.
  std::vector<int> FLignesExclues;
  std::vector<int> FColonnesExclues;
  // Per indicator: its last selection left the total lines out.
  std::vector<bool> FIsDerniereSansTotal;
};

// Finds the cells of one visible indicator, by its place in FIndicateurs. Indicators run along the
// rows or the columns; they alternate line by line, or with FIsAmont each fills one block. With
// aIsSansTotal the result is cut around FLignesExclues and FColonnesExclues, so those must have
// been filled before.
TRects FormatageCroise::CellulesIndicateur(int aPosition, bool aIsSansTotal) const {
  const int n = static_cast<int>(FIndicateurs.size());
  const int p = aPosition;
  TRects cellules;
  if (n <= 1) {
    Ajouter(cellules, ZoneDonnees());
  } else if (FAlignement == alLigne && !FIsAmont) {
    if (FIsParcoursCache) {
      // The walk counts in the full grid, where the indicators alternate evenly, and subtracts the
      // hidden rows met so far. With FH 2, two indicators, row 3 hidden and FHauteur 5, indicator
      // 1 would own rows 3 and 5: row 3 is skipped and row 5 is selected as row 4.
      const int fin = FHauteur + static_cast<int>(FLignesCachees.size());
      int caches = 0;
      for (int r = FH; r < fin; ++r) {
        if (std::binary_search(FLignesCachees.begin(), FLignesCachees.end(), r)) {
          ++caches;
          continue;
        }
        // For the rows before the indicator's first one the difference is negative but smaller
        // than n in size, so the remainder is not zero and they do not match.
        if ((r - FH - p) % n == 0) Ajouter(cellules, {r - caches, FW, 1, FLargeur - FW});
      }
    } else {
      // With nothing hidden the rows are a plain step: FH 2, FHauteur 11, three indicators and
      // position 1 give rows 3, 6 and 9.
      const int nombre = (FHauteur - FH) / n;
      for (int i = 0; i < nombre; ++i) Ajouter(cellules, {FH + p + i * n, FW, 1, FLargeur - FW});
    }
  } else if (FAlignement == alLigne) {
    // The blocks have equal height in the full grid, so the hidden rows go back in before the
    // division, and each bound is then moved up by the hidden rows before it. With FH 2, FHauteur
    // 9, two indicators and row 4 hidden, h is 4: block 0 covers rows 2 to 4 and block 1, from
    // full rows 6 to 9, covers rows 5 to 8.
    const int h = (FHauteur + static_cast<int>(FLignesCachees.size()) - FH) / n;
    const int debut = FH + h * p;
    const int fin = debut + h;
    const int d = debut - CompterAvant(FLignesCachees, debut);
    const int f = fin - CompterAvant(FLignesCachees, fin);
    Ajouter(cellules, {d, FW, f - d, FLargeur - FW});
  } else if (!FIsAmont) {
    if (FIsParcoursCache) {
      // The same walk across the columns: the full-grid column decides which indicator owns it,
      // and the hidden ones passed give its place in the table.
      const int fin = FLargeur + static_cast<int>(FColonnesCachees.size());
      int caches = 0;
      for (int c = FW; c < fin; ++c) {
        if (std::binary_search(FColonnesCachees.begin(), FColonnesCachees.end(), c)) {
          ++caches;
          continue;
        }
        if ((c - FW - p) % n == 0) cellules.push_back({FH, c - caches, FHauteur - FH, 1});
      }
    } else {
      const int nombre = (FLargeur - FW) / n;
      for (int i = 0; i < nombre; ++i) cellules.push_back({FH, FW + p + i * n, FHauteur - FH, 1});
    }
    // The columns were pushed without Ajouter, so a table with no data row would leave rectangles
    // of zero height here.
    std::erase_if(cellules, [](const TRect& r) { return r.Hauteur <= 0 || r.Largeur <= 0; });
  } else {
    // Blocks of equal width, computed as for the rows above: divide in the full grid, then take
    // the hidden columns off both bounds.
    const int l = (FLargeur + static_cast<int>(FColonnesCachees.size()) - FW) / n;
    const int debut = FW + l * p;
    const int fin = debut + l;
    const int d = debut - CompterAvant(FColonnesCachees, debut);
    const int f = fin - CompterAvant(FColonnesCachees, fin);
    Ajouter(cellules, {FH, d, FHauteur - FH, f - d});
  }
  if (!aIsSansTotal) return cellules;
  // Cut every rectangle into the runs between total and subtotal lines.
  TRects coupees;
  // Rows 2 to 9 by columns 1 to 4, with total row 9 and total column 4, leave {2,1,7,3}. A
  // subtotal in the middle splits the area, and a rectangle lying wholly on excluded lines
  // disappears.
  for (const TRect& r : cellules) {
    for (const TPlage& lignes : Couper(r.Ligne, r.Hauteur, FLignesExclues)) {
      for (const TPlage& colonnes : Couper(r.Colonne, r.Largeur, FColonnesExclues)) {
        coupees.push_back({lignes.Debut, colonnes.Debut, lignes.Nombre, colonnes.Nombre});
      }
    }
  }
  return coupees;
}

// Formats the row labels, then lets MergerLigne merge them and list the total and subtotal rows.
// Totaux, LignesTotal and the cuts without totals depend on those lists, so this runs before them.
void FormatageCroise::EtiquettesLignes(bool aIsAppliquerDrillLigne) {
  TzrChampReportList& lignes = FReport.zrChampLigneList();
  const bool isLibelleIndic =
      FReport.IsAfficheLibelleIndicateur && FAlignement == alLigne && FReport.zrChampIndicateurList().GetHasChecked();
  // Indicator labels can stand among the row labels without any row field. With neither there is
  // nothing to walk, and the total lists stay empty.
  if (!lignes.GetHasChecked() && !isLibelleIndic) return;
  const std::vector<TzrChampReport*> champs = CheckedVisibles(lignes);
  if (FIsFormatage && (!champs.empty() || isLibelleIndic)) {
    Etape(strrs_ErrFormatLigneValeurReport, [&] {
      // The report's format covers the whole label area first; the active formats of single fields
      // come afterwards and win in their own column.
      FPeintre.Formater(FReport.GetFormatReport(rnpLigneValeur),
                        {{FH, 0, FHauteur - FH, FTableau.GetLargeurLigne(false)}}, FReport.IsAffecterMasque, true);
    });
  }
  // Indicator labels placed before the fields take column 0 and push the fields one column to the
  // right: field 0 is then in column 1.
  const int decalage = FReport.IsLibelleIndicateurAmontLigne() ? 1 : 0;
  for (std::size_t i = 0; i < champs.size(); ++i) {
    const TzrFormatCellule& format = champs[i]->zrFormatCellule();
    if (!format.IsActif) continue;
    Etape(strrs_ErrFormatLigneValeurChamp, [&] {
      FPeintre.Formater(format, {{FH, static_cast<int>(i) + decalage, FHauteur - FH, 1}}, FReport.IsAffecterMasque,
                        true);
    });
  }
  const bool isSparklineTete = FTableau.PositionSparklineColonne() == ptTete;
  Etape(strrs_ErrFusionLigne, [&] {
    // With a head sparkline the walk starts one row above FH, and the height passed takes in a
    // foot one, so the label of the sparkline row is merged with the rest. That row therefore
    // enters FTotalLigne and is taken out again below.
    MergerLigne(FReport, FPeintre.Tableur(), FTotalLigne, FSsTotalLigne, Table(), 0, FH - (isSparklineTete ? 1 : 0),
                FTableau.GetHauteur(true), FLigne0, FColonne0, true, aIsAppliquerDrillLigne);
  });
  if (champs.empty() || FTableau.PositionSparklineColonne() == ptAucune) return;
  // The sparkline row carries total labels: it is no total line of the indicators.
  std::vector<TzrIndex>& totaux = FTotalLigne.Items();
  // An empty list is reported to the user and the formatting goes on. Otherwise the extra entry is
  // the first one for a head sparkline and the last one for a foot; left in, it would be treated
  // as a total row and would shift the areas cut around totals.
  if (totaux.empty()) {
    MontrerInformation(isSparklineTete
                           ? "Interne : la liste des totaux des lignes est vide alors qu'elle ne devrait pas l'être"
                           : "La liste des totaux des lignes est vide alors qu'elle ne devrait pas l'être",
                       false);
  } else if (isSparklineTete) {
    totaux.erase(totaux.begin());
  } else {
    totaux.pop_back();
  }
}

// The counterpart of EtiquettesLignes for the column labels, filling FTotalColonne and
// FSsTotalColonne. The difference is FD: when the caption row is shown, the labels start at row 1
// and their height is reduced by one.
void FormatageCroise::EtiquettesColonnes(bool aIsAppliquerDrillColonne) {
  TzrChampReportList& colonnes = FReport.zrChampColonneList();
  const bool isLibelleIndic =
      FReport.IsAfficheLibelleIndicateur && FAlignement == alColonne && FReport.zrChampIndicateurList().GetHasChecked();
  if (!colonnes.GetHasChecked() && !isLibelleIndic) return;
  const std::vector<TzrChampReport*> champs = CheckedVisibles(colonnes);
  if (FIsFormatage && (!champs.empty() || isLibelleIndic)) {
    Etape(strrs_ErrFormatColonneValeurReport, [&] {
      FPeintre.Formater(FReport.GetFormatReport(rnpColonneValeur),
                        {{FD, FW, FTableau.GetHauteurColonne(false) - FD, FLargeur - FW}}, FReport.IsAffecterMasque,
                        true);
    });
  }
  const int decalage = FReport.IsLibelleIndicateurAmontColonne() ? 1 : 0;
  for (std::size_t i = 0; i < champs.size(); ++i) {
    const TzrFormatCellule& format = champs[i]->zrFormatCellule();
    if (!format.IsActif) continue;
    Etape(strrs_ErrFormatColonneValeurChamp, [&] {
      // Each field has one label row. With a caption row and no leading indicator label, field 0
      // is in row 1 and field 1 in row 2.
      FPeintre.Formater(format, {{FD + static_cast<int>(i) + decalage, FW, 1, FLargeur - FW}}, FReport.IsAffecterMasque,
                        true);
    });
  }
  const bool isSparklineTete = FTableau.PositionSparklineLigne() == ptTete;
  Etape(strrs_ErrFusionColonne, [&] {
    // The walk starts one column before FW when a head sparkline column is there, and FD tells it
    // where the label rows begin.
    MergerColonne(FReport, FPeintre.Tableur(), FTotalColonne, FSsTotalColonne, Table(), 0,
                  FW - (isSparklineTete ? 1 : 0), FTableau.GetLargeur(true), FLigne0, FColonne0, FD, true,
                  aIsAppliquerDrillColonne);
  });
  if (champs.empty() || FTableau.PositionSparklineLigne() == ptAucune) return;
  // As for the rows, the sparkline column listed by the walk is dropped so that later steps do not
  // take it for a total.
  std::vector<TzrIndex>& totaux = FTotalColonne.Items();
  if (totaux.empty()) {
    MontrerInformation("La liste des totaux des colonnes est vide alors qu'elle ne devrait pas l'être", false);
  } else if (isSparklineTete) {
    totaux.erase(totaux.begin());
  } else {
    totaux.pop_back();
  }
}

void FormatageCroise::DrillUp(bool aIsAppliquerDrillColonne, bool aIsAppliquerDrillLigne) {
  // Both are needed on each side: drill-up fields in the report and the caller's leave to apply
  // them.
  const bool isLigne = FReport.CountDrillUpLigne() > 0 && aIsAppliquerDrillLigne;
  const bool isColonne = FReport.CountDrillUpColonne() > 0 && aIsAppliquerDrillColonne;
  if (!isLigne && !isColonne) return;
  Etape(strrs_ErrFormatIndicateurValeurReport, [&] {
    // The data cells without the total rows and columns at the head or foot. The totals are taken
    // off the size wherever they are, but move the start only at the head: with FH 2, FHauteur 10
    // and one head total row, the zone is rows 3 to 9. A table made of totals alone has nothing to
    // drill.
    const TRect zone{FReport.PositionTotalColonne == ptTete ? FH + FTR : FH,
                     FReport.PositionTotalLigne == ptTete ? FW + FTC : FW, FHauteur - FH - FTR, FLargeur - FW - FTC};
    if (zone.Hauteur <= 0 || zone.Largeur <= 0) return;
    TzrRange& range = FPeintre.RangeDe(FReport.GetFormatReport(rnpIndicValeur));
    FPeintre.Selectionner(range, {zone});
    if (isLigne) range.DrillUp(true);
    if (isColonne) range.DrillUp(false);
  });
}

// Sets masks, own formats and alerts for each indicator. It runs after the report's general
// indicator format, which its own formats must cover, and before Totaux, which paints over the
// total lines.
void FormatageCroise::Indicateurs() {
  if (FIndicateurs.empty()) return;
  TzrChampReport& premier = *FIndicateurs.front();
  TRects zone;
  Ajouter(zone, ZoneDonnees());
  // The first indicator's mask goes over the whole data area in one call, so that the others need
  // one only when theirs differs.
  Etape(strrs_ErrFormatIndicateurValeurReport, [&] {
    TzrRange& range = FPeintre.RangeDe(premier.zrFormatCellule());
    if (!FPeintre.Selectionner(range, zone)) return;
    if (FReport.IsAffecterMasque && premier.zrMasque() != nullptr) {
      Etape(strrs_ErrFormatMasqueAffichage, [&] { range.AffecterMasque(FPeintre.Tableur(), *premier.zrMasque()); });
    }
  });
  FIsDerniereSansTotal.assign(FIndicateurs.size(), false);
  for (std::size_t p = 0; p < FIndicateurs.size(); ++p) {
    TzrChampReport& champ = *FIndicateurs[p];
    const TzrFormatCellule& format = champ.zrFormatCellule();
    const bool isMasqueDifferent = !MasquesEgaux(champ.zrMasque(), premier.zrMasque());
    // An indicator after the first with nothing of its own needs no call. One calculated by the
    // spreadsheet is kept all the same, because its selection is used later for the formulas. The
    // first is not skipped: its range still covers the whole area and has to be brought back to
    // its own cells.
    if (p > 0 && !format.IsActif && !isMasqueDifferent && !champ.GetIsAlerteActive() && !champ.IsAlerte2007 &&
        champ.CalculType() != cTableur) {
      continue;
    }
    Etape(strrs_ErrFormatIndicateurValeurReport, [&] {
      TzrRange& range = FPeintre.RangeDe(format);
      TzrTableur* tableur = FPeintre.Tableur();
      if (!FPeintre.Selectionner(range, CellulesIndicateur(static_cast<int>(p), false))) return;
      if (format.IsActif) range.AffecterFormatALaRange(tableur, format, false, false, true);
      // Indicators with the same mask as the first already have it from the step above.
      if (FReport.IsAffecterMasque && champ.zrMasque() != nullptr && (p == 0 || isMasqueDifferent)) {
        Etape(strrs_ErrFormatMasqueAffichage, [&] { range.AffecterMasque(tableur, *champ.zrMasque()); });
      }
      bool isSansTotal = false;
      // Records along with each new selection whether it leaves the totals out, since
      // FormatsIndicateursFinaux later decides from that whether to select again.
      const auto reselectionner = [&](bool aIsSansTotal) {
        FPeintre.Selectionner(range, CellulesIndicateur(static_cast<int>(p), aIsSansTotal));
        isSansTotal = aIsSansTotal;
      };
      if (champ.GetIsAlerteActive()) {
        Etape(strrs_ErrFormatAlerte, [&] {
          // The selection made above takes in the totals, so it changes only for alerts that leave
          // them out.
          if (!champ.IsAlerteInclureTotal) reselectionner(true);
          AffecterAlertes(tableur, range, champ);
        });
      }
      if (champ.IsAlerte2007) {
        Etape(strrs_ErrFormatAlerte, [&] {
          // The start depends on the alerts before. If they ran, the selection already follows
          // IsAlerteInclureTotal and moves only when the two settings differ: alerts without
          // totals, then 2007 alerts with them, select the totals again. If they did not run, the
          // totals are still selected and are cut out only when this alert excludes them.
          if (champ.GetIsAlerteActive()) {
            if (champ.IsAlerteInclureTotal != champ.IsAlerte2007InclureTotal) {
              reselectionner(!champ.IsAlerte2007InclureTotal);
            }
          } else if (!champ.IsAlerte2007InclureTotal) {
            reselectionner(true);
          }
          AffecterAlerte2007(tableur, range, champ);
        });
      }
      FIsDerniereSansTotal[p] = isSansTotal;
    });
  }
}

// Paints the total roles from the broad to the narrow. A row role and a column role overlap where
// they cross, so the format of each crossing comes after the two it covers; changing the order
// would leave crossings in the look of a plain total.
void FormatageCroise::Totaux() {
  if (!FIsFormatage) return;
  const TPlages lignesTotal = LignesTotal();
  const TPlages colonnesTotal = ColonnesTotal();
  const TPlages ssColonnes = Plages(Trier(FSsTotalColonne));
  const TPlages ssLignes = Plages(Trier(FSsTotalLigne));
  // No mask is set here, so the totals keep the number masks given by Indicateurs.
  const auto format = [&](TDispositionCelluleType aRole, const TRects& aRects) {
    FPeintre.Formater(FReport.GetFormatReport(aRole), aRects, false, true);
  };
  // Total rows across the data columns, total columns over the data rows.
  if (FTR > 0) {
    Etape(strrs_ErrFormatIndicateurTotColonne, [&] {
      // The runs of total rows span all the data columns, crossings included; these are painted
      // again further down.
      TRects rects;
      for (const TPlage& l : lignesTotal) Ajouter(rects, {l.Debut, FW, l.Nombre, FLargeur - FW});
      format(rnpIndicTotalColonne, rects);
    });
  }
  if (FTC > 0) {
    Etape(strrs_ErrFormatIndicateurTotLigne, [&] {
      TRects rects;
      for (const TPlage& c : colonnesTotal) Ajouter(rects, {FH, c.Debut, FHauteur - FH, c.Nombre});
      format(rnpIndicTotalLigne, rects);
    });
  }
  // Subtotal columns, and their cells on the total rows.
  if (!ssColonnes.empty()) {
    Etape(strrs_ErrFormatIndicateurSsTotLigne, [&] {
      // The subtotal columns run the full height, total rows included. The cells they share with
      // the total rows are repainted at once: total row 10 with subtotal columns 4 and 8 gives
      // {10,4,1,1} and {10,8,1,1}.
      TRects rects;
      for (const TPlage& c : ssColonnes) Ajouter(rects, {FH, c.Debut, FHauteur - FH, c.Nombre});
      format(rnpIndicSsTotalLigne, rects);
      if (FTR > 0) {
        TRects croisement;
        for (const TPlage& c : ssColonnes) {
          for (const TPlage& l : lignesTotal) croisement.push_back({l.Debut, c.Debut, l.Nombre, c.Nombre});
        }
        format(rnpIndicTotalSsTotalColonne, croisement);
      }
    });
  }
  // Subtotal rows, and their cells on the total columns.
  if (!ssLignes.empty()) {
    Etape(strrs_ErrFormatIndicateurSsTotColonne, [&] {
      // These rows pass over the total and subtotal columns painted before, which is why both
      // crossings are formatted after them.
      TRects rects;
      for (const TPlage& l : ssLignes) Ajouter(rects, {l.Debut, FW, l.Nombre, FLargeur - FW});
      format(rnpIndicSsTotalColonne, rects);
      if (FTC > 0) {
        TRects croisement;
        for (const TPlage& l : ssLignes) {
          for (const TPlage& c : colonnesTotal) Ajouter(croisement, {l.Debut, c.Debut, l.Nombre, c.Nombre});
        }
        format(rnpIndicTotalSsTotalLigne, croisement);
      }
    });
  }
  if (!ssColonnes.empty() && !ssLignes.empty()) {
    Etape(strrs_ErrFormatIndicateurSsTotCroise, [&] {
      TRects croisement;
      for (const TPlage& l : ssLignes) {
        for (const TPlage& c : ssColonnes) Ajouter(croisement, {l.Debut, c.Debut, l.Nombre, c.Nombre});
      }
      format(rnpIndicSsTotalCroise, croisement);
    });
  }
  if (FTC > 0 && FTR > 0) {
    Etape(strrs_ErrFormatIndicateurTotCroise, [&] {
      // Where total rows meet total columns both roles have been applied, the column one last;
      // this format replaces them.
      TRects croisement;
      for (const TPlage& l : lignesTotal) {
        for (const TPlage& c : colonnesTotal) Ajouter(croisement, {l.Debut, c.Debut, l.Nombre, c.Nombre});
      }
      format(rnpIndicTotalCroise, croisement);
    });
  }
}

// Puts the indicators' own formats back after Totaux and leaves each range on the cells needed
// next. The first loop deals with symbols and with alerts that exclude the totals, the second with
// formats meant to cover the totals too.
void FormatageCroise::FormatsIndicateursFinaux() {
  if (!FIsFormatage) return;
  Etape(strrs_ErrFormatIndicateurValeurReport, [&] {
    TzrTableur* tableur = FPeintre.Tableur();
    for (std::size_t p = 0; p < FIndicateurs.size(); ++p) {
      TzrChampReport& champ = *FIndicateurs[p];
      const TzrFormatCellule& format = champ.zrFormatCellule();
      TzrRange& range = FPeintre.RangeDe(format);
      // Without an active format there is nothing to put back, so such an alert alone does not
      // start the step.
      const bool isAlerteSansTotal = champ.GetIsAlerteActive() && !champ.IsAlerteInclureTotal && format.IsActif;
      if (champ.IsSymbole || isAlerteSansTotal) {
        // The own format goes back over the alert's cells, totals left out.
        if (!FIsDerniereSansTotal.empty() &&
            (!FIsDerniereSansTotal[p] || (champ.IsAlerte2007 && champ.IsAlerte2007InclureTotal))) {
          FPeintre.Selectionner(range, CellulesIndicateur(static_cast<int>(p), true));
          FIsDerniereSansTotal[p] = true;
        }
        // aIsAffecterFond is false here, unlike in the other calls for this format, so the format
        // goes back without setting the background.
        if (format.IsActif) range.AffecterFormatALaRange(tableur, format, false, false, false);
      }
      // Formulas are also needed in the total cells, so a selection that may have been cut down to
      // the plain data is widened again.
      if (champ.CalculType() == cTableur &&
          (champ.IsSymbole || (!FIsDerniereSansTotal.empty() && FIsDerniereSansTotal[p]))) {
        // The writer puts the spreadsheet's formulas into this selection.
        FPeintre.Selectionner(range, CellulesIndicateur(static_cast<int>(p), false));
        FIsDerniereSansTotal[p] = false;
      }
    }
    // A second pass, after the first has finished with all the indicators. The format covers the
    // indicator's total cells as well and so wins over the roles painted by Totaux.
    for (std::size_t p = 0; p < FIndicateurs.size(); ++p) {
      TzrChampReport& champ = *FIndicateurs[p];
      const TzrFormatCellule& format = champ.zrFormatCellule();
      if (!format.IsActif || !champ.IsFormatInclureTotal) continue;
      TzrRange& range = FPeintre.RangeDe(format);
      if (FPeintre.Selectionner(range, CellulesIndicateur(static_cast<int>(p), false))) {
        range.AffecterFormatALaRange(tableur, format, false, false, true);
      }
      FIsDerniereSansTotal[p] = false;
    }
  });
}

void FormatageCroise::LignesLibelles() {
  if (!FIsFormatage) return;
  const bool isLibelleIndicLigne = FReport.IsAfficheLibelleIndicateur && FAlignement == alLigne;
  if (FReport.IsAfficheLibelleLigne && FReport.zrChampLigneList().HasCheckedVisible()) {
    // The row above the first total or data row (a head sparkline row stays below it).
    const int ligne = FTableau.GetHauteurColonne(false) - 1;
    const int largeur = FTableau.GetLargeurLigne(false);
    Etape(strrs_ErrFormatLigneValeurReport, [&] {
      // Without a label row above the data there is no place for the captions.
      if (ligne < 0) return;
      // The column of indicator labels has no field caption and is left out, at the side where it
      // stands. For three label columns, the captions are in columns 1 and 2 with the indicators
      // upstream, 0 and 1 with them downstream, and 0 to 2 without indicator labels.
      const TRect rect = FIsAmont && isLibelleIndicLigne ? TRect{ligne, 1, 1, largeur - 1}
                                                         : TRect{ligne, 0, 1, largeur - (isLibelleIndicLigne ? 1 : 0)};
      TRects rects;
      Ajouter(rects, rect);
      FPeintre.Formater(FReport.GetFormatReport(rnpLigneLibelle), rects, true, true);
    });
  }
  if (FD == 1 && FReport.zrChampColonneList().HasCheckedVisible()) {
    Etape(strrs_ErrFormatColonneValeurReport, [&] {
      TRects rects;
      // The captions are in the top row from the first data column; the helper is given the number
      // of data columns and returns how many cells they fill.
      Ajouter(rects, {0, FW, 1, CountCelluleLibelleColonne(FReport, FLargeur - FW)});
      FPeintre.Formater(FReport.GetFormatReport(rnpColonneLibelle), rects, true, true);
    });
  }
}

void FormatageCroise::Sparklines() {
  // A position alone is not enough: row sparklines draw their points from column fields, and
  // column sparklines from row fields.
  const bool isLigne = FTableau.PositionSparklineLigne() != ptAucune && FReport.zrChampColonneList().GetHasChecked();
  const bool isColonne = FTableau.PositionSparklineColonne() != ptAucune && FReport.zrChampLigneList().GetHasChecked();
  if (!isLigne && !isColonne) return;
  Etape(strrs_ErrCreationSparkline, [&] {
    TzrTableur* tableur = FPeintre.Tableur();
    // Separate ranges for source and destination, so that both selections exist at the time of the
    // call and the working ranges of the indicators are not moved.
    std::unique_ptr<TzrRange> source = CreerRange();
    std::unique_ptr<TzrRange> destination = CreerRange();
    const auto ajouter = [&](const TRect& aSource, const TRect& aDestination, TzrSparkline& aPropriete,
                             const TRects& aFormat) {
      // An area without cells has nothing to draw, as when the columns are totals alone.
      if (aSource.Hauteur <= 0 || aSource.Largeur <= 0 || aDestination.Hauteur <= 0 || aDestination.Largeur <= 0) {
        return;
      }
      FPeintre.Selectionner(*source, {aSource});
      FPeintre.Selectionner(*destination, {aDestination});
      tableur->AjouterSparkline(source.get(), destination.get(), aPropriete);
      FPeintre.Formater(aPropriete.FormatCellule(), aFormat, false, true);
    };
    if (isLigne) {
      // The points exclude the total columns, which would dwarf the values they sum up. Head
      // totals move the start to the right; foot totals only shorten the width.
      const int gauche = FReport.PositionTotalLigne == ptTete ? FW + FTC : FW;
      // FW already counts a head sparkline column, so that column is FW - 1; a foot one is the
      // last column of the full table.
      const int colonne = FTableau.PositionSparklineLigne() == ptTete ? FW - 1 : FTableau.GetLargeur(true) - 1;
      // The sparkline cells of the data rows and of the total rows wherever they stand: every row.
      const TRect cellules{FH, colonne, FHauteur - FH, 1};
      ajouter({FH, gauche, FHauteur - FH, FLargeur - FW - FTC}, cellules, FReport.SparklineProprieteLigne(),
              {cellules});
    }
    if (isColonne) {
      // The same for the columns: the points start below head total rows and leave foot ones out,
      // while the sparkline row spans all the data columns.
      const int haut = FReport.PositionTotalColonne == ptTete ? FH + FTR : FH;
      const int ligne = FTableau.PositionSparklineColonne() == ptTete ? FH - 1 : FTableau.GetHauteur(true) - 1;
      const TRect cellules{ligne, FW, 1, FLargeur - FW};
      ajouter({haut, FW, FHauteur - FH - FTR, FLargeur - FW}, cellules, FReport.SparklineProprieteColonne(),
              {cellules});
    }
  });
}

// The order of the steps is binding. The labels come first because they fill the total lists, and
// the exclusion lists are then built from these for the cuts without totals. The broad indicator
// format comes before the indicators' own, the totals go over both, and the final formats restore
// what must win over the totals.
void FormatageCroise::Executer(bool aIsAppliquerDrillColonne, bool aIsAppliquerDrillLigne) {
  EtiquettesLignes(aIsAppliquerDrillLigne);
  EtiquettesColonnes(aIsAppliquerDrillColonne);
  FLignesExclues = Trier(FTotalLigne, &FSsTotalLigne);
  FColonnesExclues = Trier(FTotalColonne, &FSsTotalColonne);
  if (FIsFormatage) {
    Etape(strrs_ErrFormatIndicateurValeurReport, [&] {
      TRects zone;
      Ajouter(zone, ZoneDonnees());
      FPeintre.Formater(FReport.GetFormatReport(rnpIndicValeur), zone, false, true);
    });
  }
  DrillUp(aIsAppliquerDrillColonne, aIsAppliquerDrillLigne);
  Indicateurs();
  Totaux();
  FormatsIndicateursFinaux();
  LignesLibelles();
  if (FReport.HasZoneReport) {
    // The named zone is the whole table with labels, totals and sparkline lines, hence the sizes
    // that count them.
    FPeintre.Nommer({0, 0, FTableau.GetHauteur(true), FTableau.GetLargeur(true)}, NomZoneSQL(FReport.NomZoneReport));
  }
  Sparklines();
}

}  // namespace

void FormaterTableauCroise(TzrTableur* aTableur, const TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche,
                           bool aIsAppliquerDrillColonne, bool aIsAppliquerDrillLigne) {
  FormatageCroise(aTableur, aTableau, aLigneHaut, aColonneGauche)
      .Executer(aIsAppliquerDrillColonne, aIsAppliquerDrillLigne);
}

// ---- Listing ----------------------------------------------------------------------------------

void FormaterListing(TzrTableur* aTableur, const TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche) {
  TzrReport& report = *aTableau.zrReport();
  Peintre peintre(aTableur, aLigneHaut, aColonneGauche);
  const bool isFormatage = report.Formatage != fNePasAffecter;
  const std::vector<TzrChampReport*> champs = CheckedVisibles(report.zrChampListingList());
  const int largeur = static_cast<int>(champs.size());
  const int hauteur = aTableau.GetHauteur(true);
  const int h = report.IsAfficheLibelleListing ? 1 : 0;
  // Limited to the rows below the caption, so a table shorter than its expected totals gives no
  // negative data height.
  const int nbreTotal = std::min(report.CountSousTotalListing(), std::max(hauteur - h, 0));
  // The first total row. With 12 rows, a caption and three totals, the data is in rows 1 to 8 and
  // the totals in rows 9 to 11.
  const int finSansTotal = hauteur - nbreTotal;
  if (largeur == 0 || hauteur == 0) return;

  if (h == 1 && isFormatage) {
    EtapeListing(strrs_ErrFormatListingLibelle, [&] {
      peintre.Formater(report.GetFormatReport(rnpLibelleListing), {{0, 0, 1, largeur}}, report.IsAffecterMasque, true);
    });
  }
  if (isFormatage && hauteur > h) {
    EtapeListing(strrs_ErrFormatListing, [&] {
      peintre.Formater(report.GetFormatReport(rnpLigne1Listing), {{h, 0, hauteur - h, largeur}},
                       report.IsAffecterMasque, true);
    });
  }
  if (report.IsCreerZoneListing) {
    // The named zone can take in the caption row, but it stops before the totals. With no row left
    // the height is zero and Nommer creates nothing.
    const int haut = report.HasZoneNomChamp ? 0 : h;
    peintre.Nommer({haut, 0, finSansTotal - haut, largeur}, report.NomZoneListing);
  }
  if (isFormatage && nbreTotal > 0) {
    EtapeListing(strrs_ErrFormatListing, [&] {
      // The total rows keep the line format given above and take only the grid from the caption's
      // format.
      TzrRange& range = peintre.RangeDe(report.GetFormatReport(rnpLibelleListing));
      if (peintre.Selectionner(range, {{finSansTotal, 0, nbreTotal, largeur}})) range.AffecterGrilleALaRange();
    });
  }
  if (isFormatage && report.IsFormatZebre && hauteur > 2 && hauteur <= report.NbreLigneMaxFormatZebre) {
    EtapeListing(strrs_ErrFormatListingZebre, [&] {
      TRects zebre;
      // Every second row below the caption: with 7 rows and a caption, rows 2, 4 and 6. Total rows
      // count too, so a band can fall on one. The bands do not touch, and they go into one
      // selection for a single format call.
      const int nombre = (hauteur - h) / 2;
      for (int i = 0; i < nombre; ++i) zebre.push_back({h + 1 + 2 * i, 0, 1, largeur});
      peintre.Formater(report.GetFormatReport(rnpLigne2Listing), zebre, false, true);
    });
  }

  // The total kinds that have a row, in row order.
  std::vector<TAgregationType> kinds;
  for (int k = aSomme; k <= aDefaut; ++k) {
    if (report.HasSousTotalListing(static_cast<TAgregationType>(k))) kinds.push_back(static_cast<TAgregationType>(k));
  }
  const TzrMasque* masqueLignes = report.GetFormatReport(rnpLigne1Listing).zrMasque();
  // Counts the named columns and not all of them: when only columns 1 and 3 have a zone, they take
  // names 0 and 1 of the list.
  std::size_t zone = 0;
  for (int j = 0; j < largeur; ++j) {
    TzrChampReport& champ = *champs[static_cast<std::size_t>(j)];
    const TzrFormatCellule& format = champ.zrFormatCellule();
    // Without formatting the lines' format brings no mask: every column mask goes on its own.
    const bool isMasque = report.IsAffecterMasque && champ.zrMasque() != nullptr &&
                          (!isFormatage || !MasquesEgaux(champ.zrMasque(), masqueLignes));
    // The field's own format needs both the report's formatting and an active format; its alerts
    // do not depend on either.
    const bool isFormat = isFormatage && format.IsActif;
    const bool isAlerte = champ.GetIsAlerteActive();
    if ((isMasque || isFormat || isAlerte || champ.HasZoneListing) && hauteur > h) {
      TzrRange& range = peintre.RangeDe(format);
      const TRect avecTotal{h, j, hauteur - h, 1};
      const TRect sansTotal{h, j, finSansTotal - h, 1};
      // False when the table has no data row without totals; the range then keeps its former
      // selection and the caller must not format it.
      const auto selectionner = [&](bool aIsAvecTotal) {
        const TRect& r = aIsAvecTotal ? avecTotal : sansTotal;
        return r.Hauteur > 0 && peintre.Selectionner(range, {r});
      };
      selectionner(true);
      if (isMasque) {
        Etape(strrs_ErrFormatMasqueAffichage, [&] { range.AffecterMasque(aTableur, *champ.zrMasque()); });
      }
      Etape(strrs_ErrFormatAlerte, [&] {
        if (isFormat) range.AffecterFormatALaRange(aTableur, format, false, false, true);
        // Follows what is selected now, so the range is moved only when the next alert wants
        // something else. With alerts that exclude the totals and 2007 alerts that include them,
        // the selection goes to the data rows and back. The format comes first, over the totals
        // too.
        bool isAvecTotal = true;
        if (isAlerte) {
          if (!champ.IsAlerteInclureTotal) isAvecTotal = false;
          if (isAvecTotal || selectionner(false)) AffecterAlertes(aTableur, range, champ);
        }
        if (isFormatage && champ.IsAlerte2007) {
          if (champ.IsAlerte2007InclureTotal != isAvecTotal) {
            isAvecTotal = champ.IsAlerte2007InclureTotal;
            if (!selectionner(isAvecTotal)) return;
          }
          AffecterAlerte2007(aTableur, range, champ);
        }
      });
      if (champ.HasZoneListing) {
        // The report's list of names comes first; a column beyond its end falls back on the
        // field's own name. Either way the name is reduced by NomZoneSQL, and the zone holds the
        // data rows alone.
        const std::string nom =
            zone < report.NomZoneListingList.Count() ? report.NomZoneListingList[zone] : champ.NomZoneListing;
        ++zone;
        peintre.Nommer(sansTotal, NomZoneSQL(nom));
      }
    }
    if (champ.CalculType() == cTableur) {
      // The writer puts the spreadsheet's formulas into this selection: the data rows and the
      // cells of the total rows where the field has that total.
      TRects rects;
      // This comes last for the column, so that no later step for it moves the selection. With
      // data in rows 1 to 8 and totals from row 9, a field with the second total kind only gets
      // rows 1 to 8 and row 10; with the first kind, row 9 joins the data rows in one area.
      Ajouter(rects, {h, j, finSansTotal - h, 1});
      for (std::size_t k = 0; k < kinds.size() && static_cast<int>(k) < nbreTotal; ++k) {
        if (champ.GetSousTotal(kinds[k])) Ajouter(rects, {finSansTotal + static_cast<int>(k), j, 1, 1});
      }
      peintre.Selectionner(peintre.RangeDe(format), rects);
    }
  }
}

// ---- Cells and gauges -------------------------------------------------------------------------

void FormaterCellule(TzrTableur* aTableur, const TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche) {
  TzrReport& report = *aTableau.zrReport();
  Peintre peintre(aTableur, aLigneHaut, aColonneGauche);
  // Checked fields count even when not visible, so n is the step between two cells of the same
  // field.
  const std::vector<TzrChampReport*> champs = Checked(report.zrChampCelluleList());
  const int n = static_cast<int>(champs.size());
  const int hauteur = aTableau.GetHauteur(true);
  const int largeur = aTableau.GetLargeur(true);
  const bool isColonne = report.AlignementIndicateurCellule == alColonne;
  for (int i = 0; i < n; ++i) {
    TzrChampReport& champ = *champs[static_cast<std::size_t>(i)];
    EtapeChampCellule([&] {
      const TzrFormatCellule& format = champ.zrFormatCellule();
      TRects rects;
      // The fields repeat in the same order across the table: with three fields in columns and a
      // width of 6, field 1 owns columns 1 and 4. The division is inside the loop, so n is at
      // least 1 here.
      const int repetitions = (isColonne ? largeur : hauteur) / n;
      for (int k = 0; k < repetitions; ++k) {
        if (isColonne) {
          rects.push_back({0, i + k * n, hauteur, 1});
        } else {
          Ajouter(rects, {i + k * n, 0, 1, largeur});
        }
      }
      // Columns are added without the size test of Ajouter, so a table of zero height has to be
      // cleared here.
      std::erase_if(rects, [](const TRect& r) { return r.Hauteur <= 0 || r.Largeur <= 0; });
      TzrRange& range = peintre.RangeDe(format);
      if (!peintre.Selectionner(range, rects)) return;
      if (report.IsAffecterMasque && champ.zrMasque() != nullptr) {
        Etape(strrs_ErrFormatMasqueAffichage, [&] { range.AffecterMasque(aTableur, *champ.zrMasque()); });
      }
      Etape(strrs_ErrFormatAlerte, [&] {
        // The field's format is set before its alerts, over the same cells.
        if (format.IsActif) range.AffecterFormatALaRange(aTableur, format, report.IsAffecterMasque, false, true);
        if (champ.GetIsAlerteActive()) AffecterAlertes(aTableur, range, champ);
        if (report.Formatage != fNePasAffecter && champ.IsAlerte2007) AffecterAlerte2007(aTableur, range, champ);
      });
    });
  }
}

// Sets only the number masks, one cell for each checked indicator in the first column.
void FormaterJauge(TzrTableur* aTableur, const TzrTableauSimple& aTableau, int aLigneHaut, int aColonneGauche) {
  TzrReport& report = *aTableau.zrReport();
  Peintre peintre(aTableur, aLigneHaut, aColonneGauche);
  const std::vector<TzrChampReport*> indicateurs = Checked(report.zrChampIndicateurList());
  const int hauteur = aTableau.GetHauteur(true);
  // The colour thresholds follow the indicators, one row each, and keep the table's look.
  for (std::size_t i = 0; i < indicateurs.size() && static_cast<int>(i) < hauteur; ++i) {
    TzrChampReport& champ = *indicateurs[i];
    // An indicator without a mask still takes up its row, so the next one is not moved up.
    if (!report.IsAffecterMasque || champ.zrMasque() == nullptr) continue;
    EtapeChampCellule([&] {
      TzrRange& range = peintre.RangeDe(champ.zrFormatCellule());
      peintre.Selectionner(range, {{static_cast<int>(i), 0, 1, 1}});
      Etape(strrs_ErrFormatMasqueAffichage, [&] { range.AffecterMasque(aTableur, *champ.zrMasque()); });
    });
  }
}

// ---- Alert lines of a break table -------------------------------------------------------------

void FormaterAlerte(TzrTableur* aTableur, TzrReport& aReport, TzrRange* aRange,
                    TDispositionFiltreRupture aDisposition) {
  // The alerts come from the list of fields that the report type shows; a type without such a list
  // has no alert lines and ends here.
  TzrChampReportList* liste = nullptr;
  switch (aReport.EtatType()) {
    case etTableau:
    case etJauge: liste = &aReport.zrChampIndicateurList(); break;
    case etListing: liste = &aReport.zrChampListingList(); break;
    case etCellule: liste = &aReport.zrChampCelluleList(); break;
    default: return;
  }
  if (aRange == nullptr) return;
  Etape(strrs_ErrFormatAlerte, [&] {
    // The top left cell of the given range becomes cell (0, 0) for the rectangles below.
    const int ligne = aRange->GetIndexLigne();
    const int colonne = aRange->GetIndexColonne();
    // The line of the next alert. It starts from the count of lines that come before the alerts,
    // so they follow the filters and break values in the label block.
    int a = aReport.CountAfficherFiltreRuptureAlerte(false);
    TzrProjet* projet = dynamic_cast<TzrProjet*>(TrouverProjet(&aReport));
    Peintre peintre(aTableur, ligne, colonne);
    // One working range serves all the alert lines and is moved from cell to cell.
    TzrRange& range = peintre.RangeDe(aReport.GetFormatReport(rnpValeurFiltreRupture));
    for (TzrChampReport* champ : Checked(*liste)) {
      for (int numero = 1; numero <= 3; ++numero) {
        TzrAlerte& alerte = champ->Alerte(numero);
        // A skipped alert does not advance a, so the shown ones leave no gap.
        if (!alerte.IsActif || !alerte.IsAfficher) continue;
        const TRect cellule = aDisposition == dfrLibelleSurValeur ? TRect{0, a, 1, 1} : TRect{a, 0, 1, 1};
        peintre.Selectionner(range, {cellule});
        if (aReport.Formatage != fNePasAffecter)
          range.AffecterFormatALaRange(aTableur, alerte.Format(), true, true, true);
        // The text is written even when the report asks for no formatting; only the alert's look
        // depends on that setting.
        range.AffecterFormule(
            TzrTableur::ClassSyntaxerAlerte(projet, aReport.GetzrLangue(), alerte, aDisposition, champ->GetLibelle()),
            true);
        ++a;
      }
    }
  });
}

}  // namespace vantelo
