/*
 * Joins two record lists on the keys of the report's links. Each list is sorted and cut into runs
 * of equal keys, the two series of runs are walked together, and TFusion builds new records from
 * each pairing. The join types then drop rows, the duplicate marks that named dropped rows are
 * redirected, and the keys are spread over the rows kept. The comparisons read their field lists
 * from the report and the key spreading reads positions stored in the links, so both must be set
 * before those steps run.
 */
#include "report/definition/FusionMultiReport.h"

#include <algorithm>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "model/objects/Jointure.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

using TRun = std::vector<TzrEnregistrement*>;

// Links of another class than TzrJointure are left out. Without a join the result is empty, all
// records then compare equal, and each non-empty list forms a single run.
std::vector<TzrJointure*> Liens(const TzrReport& aReport) {
  std::vector<TzrJointure*> liens;
  if (const TzrLienVirtuelList* liste = aReport.zrLienVirtuelList()) {
    for (std::size_t i = 0; i < liste->Count(); ++i)
      if (auto* lien = dynamic_cast<TzrJointure*>(liste->GetItem(i))) liens.push_back(lien);
  }
  return liens;
}

// A null field gives -1 without a search; callers read a negative position as absent.
int Position(const TzrChampReportList& aListe, const TzrChamp* aChamp) {
  return aChamp == nullptr ? -1 : aListe.IndexOf(aChamp);
}

// The same search in the merged field list, where a field present twice gives its first position.
int Position(const std::vector<TzrChampReport*>& aListe, const TzrChamp* aChamp) {
  if (aChamp == nullptr) return -1;
  const auto it = std::find(aListe.begin(), aListe.end(), aChamp);
  return it == aListe.end() ? -1 : static_cast<int>(it - aListe.begin());
}

// The link's position in a field list: its first field's, else its second's.
int PositionLien(const TzrChampReportList& aListe, const TzrJointure& aLien) {
  const int p = Position(aListe, aLien.zrChamp1());
  return p >= 0 ? p : Position(aListe, aLien.zrChamp2());
}

bool IsValeurReelle(const std::string& aValeur) { return !aValeur.empty() && aValeur != kValueEmpty; }

// Compares two link keys by the sort rule of the link's first field. Real values are compared
// with "<Empty>" read as empty; two keys without a real value are compared as they are written,
// so that an empty key and "<Empty>" stay apart.
int ComparerCle(const std::string& aValeur1, const std::string& aValeur2, const TzrJointure& aLien) {
  // A first field that is not a TzrChampBI sorts ascending, and a link without a first field
  // compares its keys as texts.
  const auto* champ = dynamic_cast<const TzrChampBI*>(aLien.zrChamp1());
  const TChampType type = aLien.zrChamp1() ? aLien.zrChamp1()->GetTypeChampRetour() : ftzrTexte;
  const bool isDecroissant = champ != nullptr && champ->Tri() == tDecroissant;
  if (IsValeurReelle(aValeur1) || IsValeurReelle(aValeur2)) {
    const std::string v1 = aValeur1 == kValueEmpty ? std::string() : aValeur1;
    const std::string v2 = aValeur2 == kValueEmpty ? std::string() : aValeur2;
    return ComparerRegleR(v1, v2, type, isDecroissant);
  }
  return ComparerRegleR(aValeur1, aValeur2, type, isDecroissant);
}

// r1 and r2 of the list laid out on list 1 (aIsCroise false), or r1 of list 1 and r2 of list 2.
int ComparerEnregistrementLien(const TzrEnregistrement& r1, const TzrEnregistrement& r2,
                               const std::vector<TzrJointure*>& aLiens, const TzrReport& aReport, bool aIsCroise) {
  // Links count in list order: the first one whose keys differ decides, and the next ones separate
  // records that are still equal.
  for (const TzrJointure* lien : aLiens) {
    const int p1 = PositionLien(*aReport.zrMultiReport_ChpList1, *lien);
    const int p2 = PositionLien(*aReport.zrMultiReport_ChpList2, *lien);
    // A link that does not reach both field lists says nothing about this merge, for instance one
    // leading to a sub-report that is merged later.
    if (p1 < 0 || p2 < 0) continue;
    const int c = ComparerCle(r1.GetValeur(p1), r2.GetValeur(aIsCroise ? p2 : p1), *lien);
    if (c != 0) return c;
  }
  return 0;
}

// The list must already be sorted by the same comparison, since a record is compared with its
// predecessor alone: keys 1, 1, 2 give the runs {1, 1} and {2}. The runs point at records that
// stay aListe's, so the list must outlive them.
std::vector<TRun> GrouperEnregistrements(const TzrEnregistrementList& aListe, const std::vector<TzrJointure*>& aLiens,
                                         const TzrReport& aReport) {
  std::vector<TRun> runs;
  for (int i = 0; i < aListe.Count(); ++i) {
    TzrEnregistrement* enregistrement = aListe.GetItem(i);
    if (runs.empty() ||
        ComparerEnregistrementLien(*aListe.GetItem(i - 1), *enregistrement, aLiens, aReport, false) != 0)
      runs.emplace_back();
    runs.back().push_back(enregistrement);
  }
  return runs;
}

// Carries every link's key to the other side of the link until nothing changes, so that chains
// of links share one key across all the sub-reports they connect.
void PropagerLiens(TzrEnregistrement& aEnregistrement, const std::vector<TzrJointure*>& aLiens) {
  // A value is written only where the field was empty, so the passes come to an end. With the
  // links B-C then A-B and only A filled, the first pass fills B, the second fills C and the third
  // changes nothing.
  for (bool isChange = true; isChange;) {
    isChange = false;
    for (const TzrJointure* lien : aLiens) {
      const int i1 = lien->Tag_Index1, i2 = lien->Tag_Index2;
      if (i1 < 0 || i2 < 0) continue;
      if (aEnregistrement.GetValeur(i1).empty() && !aEnregistrement.GetValeur(i2).empty()) {
        aEnregistrement.AffecterValeur(i1, aEnregistrement, i2);
        isChange = true;
      }
      if (!aEnregistrement.GetValeur(i1).empty() && aEnregistrement.GetValeur(i2).empty()) {
        aEnregistrement.AffecterValeur(i2, aEnregistrement, i1);
        isChange = true;
      }
    }
  }
}

// The join types decide on the exact texts of both link fields; the first link that rejects
// decides.
bool IsEnregistrementRejete(const TzrEnregistrement& aEnregistrement, const std::vector<TzrChampReport*>& aChamps,
                            const std::vector<TzrJointure*>& aLiens) {
  // Must run before the final PropagerLiens: once the empty side of an unmatched row is filled
  // from the other, both texts are equal and the row can no longer be told from a matched one.
  for (const TzrJointure* lien : aLiens) {
    const int p1 = Position(aChamps, lien->zrChamp1()), p2 = Position(aChamps, lien->zrChamp2());
    if (p1 < 0 || p2 < 0) continue;
    const TTexteValeur x = aEnregistrement.GetValeur(p1);
    const TTexteValeur y = aEnregistrement.GetValeur(p2);
    // With x = "5" and y empty, tjGauche and tjTotale keep the row while tjSimple and tjDroite
    // reject it. Two empty keys are equal texts and pass every type.
    switch (lien->TypeJointure()) {
      case tjSimple:
        if (x != y) return true;
        break;
      case tjGauche:
        if (x != y && !y.empty()) return true;
        break;
      case tjDroite:
        if (x != y && !x.empty()) return true;
        break;
      case tjTotale: break;
    }
  }
  return false;
}

// A combined row may be rejected while rows repeating its values are kept (keys that compare
// equal but differ as texts): the first kept row repeating a side of a rejected row becomes that
// side's first occurrence, and the later ones point at it, so that no value names a freed record
// and every value is still counted once.
void RedirigerOriginaux(TzrEnregistrementList& aListe, std::vector<TzrEnregistrement*> aRejetes, int aTailleA) {
  if (aRejetes.empty()) return;
  std::sort(aRejetes.begin(), aRejetes.end());
  // The key pairs the rejected row with a side, because one row can be the original of both its
  // list 1 values and its list 2 values, and the two sides may find different replacements.
  std::map<std::pair<TzrEnregistrement*, bool>, TzrEnregistrement*> remplacants;
  for (int i = 0; i < aListe.Count(); ++i) {
    TzrEnregistrement& r = *aListe.GetItem(i);
    for (int k = 0; k < r.Taille(); ++k) {
      TzrEnregistrement* original = r.GetzrEnregistrementOriginal(k);
      if (!r.GetIsDupliqued(k) || !std::binary_search(aRejetes.begin(), aRejetes.end(), original)) continue;
      const auto cle = std::make_pair(original, k < aTailleA);
      const auto [it, isPremier] = remplacants.try_emplace(cle, &r);
      // The second test covers the further fields of the replacement row itself. If a rejected row
      // was the original of rows 4 and 7, all the fields of that side in row 4 lose their mark,
      // and those of row 7 point at row 4.
      if (isPremier || it->second == &r) {
        r.SetIsDupliqued(k, false);
        r.SetzrEnregistrementOriginal(k, nullptr);
      } else {
        r.SetzrEnregistrementOriginal(k, it->second);
      }
    }
  }
}

// Builds the merged records in the order of the calls and holds them in Sortie until the join
// types have been applied. Columns below FTailleA come from list 1, the rest from list 2. It keeps
// references, so the result list, fields, report and links must outlive it.
class TFusion {
 public:
  TFusion(TzrEnregistrementList& aResultat, std::vector<TzrChampReport*>& aChamps, int aTailleA, TzrReport& aReport,
          const std::vector<TzrJointure*>& aLiens)
      : FResultat(aResultat), FChamps(aChamps), FTailleA(aTailleA), FReport(aReport), FLiens(aLiens) {}

  std::vector<std::unique_ptr<TzrEnregistrement>> Sortie;

  // A null run means that the other one found no partner; at least one must be given. Rows built
  // from a single run leave the other side's columns unassigned, which is how the join types
  // recognise them.
  void AjouterGroupes(const TRun* aRun, const TRun* bRun) {
    if (aRun && !bRun) {
      for (const TzrEnregistrement* a : *aRun) CopierA(Nouveau(), *a);
    } else if (bRun && !aRun) {
      for (const TzrEnregistrement* b : *bRun) CopierB(Nouveau(), *b);
    } else if (FReport.IsMultiReportFusionnerDetail) {
      const std::size_t debut = Sortie.size();
      const std::size_t nb = bRun->size();
      // Rows of this group follow one another from debut, so the pair (p, q) sits at debut + p *
      // nb + q: with nb = 3, the pair (1, 2) is at debut + 5. Sortie holds owning pointers, so a
      // record keeps its address while the vector grows.
      const auto combine = [&](std::size_t p, std::size_t q) { return Sortie[debut + p * nb + q].get(); };
      for (std::size_t p = 0; p < aRun->size(); ++p) {
        for (std::size_t q = 0; q < nb; ++q) {
          TzrEnregistrement& r = Nouveau();
          CopierA(r, *(*aRun)[p]);
          CopierB(r, *(*bRun)[q]);
          // A run of 2 against a run of 3 gives 6 rows, yet list 1 values must count twice and
          // list 2 values three times. The list 1 side is first seen at (p, 0) and the list 2 side
          // at (0, q); both rows are already built when they are named here.
          if (q > 0) Dupliquer(r, 0, FTailleA, combine(p, 0));
          if (p > 0) Dupliquer(r, FTailleA, static_cast<int>(FChamps.size()), combine(0, q));
        }
      }
    } else {
      for (const TzrEnregistrement* a : *aRun) {
        TzrEnregistrement& r = Nouveau();
        CopierA(r, *a);
        // Matched rows kept side by side hold one key each. Spreading it at once makes both link
        // fields equal, otherwise tjSimple would reject the row as unmatched.
        PropagerLiens(r, FLiens);
      }
      for (const TzrEnregistrement* b : *bRun) {
        TzrEnregistrement& r = Nouveau();
        CopierB(r, *b);
        PropagerLiens(r, FLiens);
      }
    }
  }

 private:
  TzrEnregistrement& Nouveau() {
    Sortie.push_back(
        TzrEnregistrement::Creer(static_cast<int>(FChamps.size()), &FResultat, &FReport, true));
    return *Sortie.back();
  }
  void CopierA(TzrEnregistrement& r, const TzrEnregistrement& a) {
    for (int k = 0; k < FTailleA; ++k) r.AffecterValeur(k, a, k);
  }
  void CopierB(TzrEnregistrement& r, const TzrEnregistrement& b) {
    // Column 0 of a list 2 record lands at FTailleA in the merged record.
    const int tailleB = static_cast<int>(FChamps.size()) - FTailleA;
    for (int k = 0; k < tailleB; ++k) r.AffecterValeur(FTailleA + k, b, k);
  }
  void Dupliquer(TzrEnregistrement& r, int aDebut, int aFin, TzrEnregistrement* aOriginal) {
    for (int k = aDebut; k < aFin; ++k) {
      r.SetIsDupliqued(k, true);
      r.SetzrEnregistrementOriginal(k, aOriginal);
      if (FChamps[k]) FChamps[k]->HasDuplicata = true;
    }
  }

  TzrEnregistrementList& FResultat;
  std::vector<TzrChampReport*>& FChamps;
  int FTailleA;
  TzrReport& FReport;
  const std::vector<TzrJointure*>& FLiens;
};

}  // namespace

std::unique_ptr<TzrEnregistrementList> TzrFusionMultiReport::ClassFusionner(TzrEnregistrementList& aList,
                                                                           TzrEnregistrementList& bList,
                                                                           TzrChampReportList& aChpList,
                                                                           TzrChampReportList& bChpList,
                                                                           TzrReport& aReport) {
  std::vector<TzrChampReport*> champs;
  for (std::size_t i = 0; i < aChpList.Count(); ++i) champs.push_back(aChpList.GetItem(i));
  for (std::size_t i = 0; i < bChpList.Count(); ++i) champs.push_back(bChpList.GetItem(i));
  auto resultat = std::make_unique<TzrEnregistrementList>(champs);
  const std::vector<TzrJointure*> liens = Liens(aReport);
  // PropagerLiens reads these positions, so they are set before the first group is added.
  for (TzrJointure* lien : liens) {
    lien->Tag_Index1 = Position(champs, lien->zrChamp1());
    lien->Tag_Index2 = Position(champs, lien->zrChamp2());
  }

  // Each list is sorted and cut into runs with itself as list 1.
  aReport.zrMultiReport_ChpList1 = &aChpList;
  aReport.zrMultiReport_ChpList2 = &bChpList;
  // The comparison looks up the report's two field lists at each call, so exchanging them below
  // makes the same function read bList's columns.
  const auto comparer = [&](const TzrEnregistrement& r1, const TzrEnregistrement& r2) {
    return ComparerEnregistrementLien(r1, r2, liens, aReport, false);
  };
  aList.Trier(comparer);
  const std::vector<TRun> aRuns = GrouperEnregistrements(aList, liens, aReport);
  aReport.zrMultiReport_ChpList1 = &bChpList;
  aReport.zrMultiReport_ChpList2 = &aChpList;
  bList.Trier(comparer);
  const std::vector<TRun> bRuns = GrouperEnregistrements(bList, liens, aReport);
  // Put back before the runs are compared across the lists, where the first record is read by list
  // 1 and the second by list 2.
  aReport.zrMultiReport_ChpList1 = &aChpList;
  aReport.zrMultiReport_ChpList2 = &bChpList;

  TFusion fusion(*resultat, champs, static_cast<int>(aChpList.Count()), aReport, liens);
  std::size_t i = 0, j = 0;
  // Both series follow the same order, so the smaller run cannot meet a partner further on and
  // goes out alone. Runs 1, 3 against 2, 3 give 1 alone, 2 alone, then the pair 3.
  while (i < aRuns.size() || j < bRuns.size()) {
    if (j >= bRuns.size()) {
      fusion.AjouterGroupes(&aRuns[i++], nullptr);
    } else if (i >= aRuns.size()) {
      fusion.AjouterGroupes(nullptr, &bRuns[j++]);
    } else {
      const int c = ComparerEnregistrementLien(*aRuns[i].front(), *bRuns[j].front(), liens, aReport, true);
      if (c == 0) fusion.AjouterGroupes(&aRuns[i++], &bRuns[j++]);
      else if (c < 0) fusion.AjouterGroupes(&aRuns[i++], nullptr);
      else fusion.AjouterGroupes(nullptr, &bRuns[j++]);
    }
  }
  std::vector<TzrEnregistrement*> rejetes;
  for (std::unique_ptr<TzrEnregistrement>& enregistrement : fusion.Sortie) {
    if (IsEnregistrementRejete(*enregistrement, champs, liens)) rejetes.push_back(enregistrement.get());
    else resultat->Add(std::move(enregistrement));
  }
  RedirigerOriginaux(*resultat, rejetes, static_cast<int>(aChpList.Count()));
  // The rejected records are freed here, after the values that named them have been redirected.
  // The accepted ones have already moved to the result.
  fusion.Sortie.clear();
  for (int k = 0; k < resultat->Count(); ++k) PropagerLiens(*resultat->GetItem(k), liens);
  return resultat;
}

}  // namespace vantelo
