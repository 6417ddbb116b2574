// One report run from records to result tables: field preparation, the record-list generator,
// break groups, the builder of the report type per group and the zero fill.
#include "report/engine/CreerReport.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <set>
#include <utility>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "report/definition/GenerateurEnregistrement.h"
#include "report/definition/IndicateurBDD.h"
#include "report/definition/ReportSQL.h"
#include "report/engine/ComptageDistinct.h"
#include "report/engine/CreerResultat.h"
#include "report/engine/TableauCroise.h"

namespace vantelo {

namespace {

// Turns a report into finished tables. CreerReport prepares the fields, has the generator produce
// the global record list and, for the types IsTypeCroise accepts, builds engines that refer to
// that list and writes distinct counts into its records. Construire then makes one table from the
// whole list, or one per break group after a sort, each group's records going back to the global
// list afterwards. Zero filling waits until the tables exist. Freeing the records comes last, once
// the cells' raw pointers to them have been cleared.
bool IsTypeCroise(TReportType aType) {
  return aType == etTableau || aType == etCamembert || aType == etGraphique || aType == etJauge;
}

// Re-raises the exception in flight with a prefix line: an ExceptionDetail keeps its detail.
[[noreturn]] void Reprefixer(TMessageKey aPrefixe) {
  // Must be called from inside a catch block: the bare throw needs an exception in flight,
  // otherwise the program terminates. Exceptions matching neither handler leave with no prefix.
  try {
    throw;
  } catch (const ExceptionDetail& e) {
    throw ExceptionDetail(Msg(aPrefixe) + "\r\n" + e.Message(), e.Detail());
  } catch (const std::exception& e) {
    throw Exception(Msg(aPrefixe) + "\r\n" + e.what());
  }
}

// Picks the builder by report type and prefixes its failures with a message for that kind of
// table. No case needs a break, since each one either returns or ends in Reprefixer, which never
// returns. Other types give a null table, so callers must test the pointer.
std::unique_ptr<TzrTableauSimple> Construire(TzrReport& aReport, TzrEnregistrementList& aListe,
                                             TzrMoteursReport* aMoteurs) {
  switch (aReport.EtatType()) {
    case etTableau:
    case etCamembert:
    case etGraphique:
      try {
        if (aMoteurs == nullptr) throw InternalError("les moteurs du report n'existent pas");
        return CreerTableauCroise(*aMoteurs, aListe);
      } catch (...) {
        Reprefixer(strrs_ErrCreationTableauCroise);
      }
    case etListing:
      try {
        return CreerListing(aReport, aListe);
      } catch (...) {
        Reprefixer(strrs_ErrCreationListing);
      }
    case etCellule:
      try {
        return CreerCellule(aReport, aListe);
      } catch (...) {
        Reprefixer(strrs_ErrCreationCellule);
      }
    case etJauge:
      try {
        return CreerJauge(aReport, aListe, aMoteurs);
      } catch (...) {
        Reprefixer(strrs_ErrCreationTableauCroise);
      }
    default:
      return nullptr;
  }
}

// The list returned must be the one whose checked fields the table of this type lays out, because
// RemplirZero derives row and column positions from the rank of the fields in it.
TzrChampReportList& ListeZero(TzrReport& aReport) {
  switch (aReport.EtatType()) {
    case etListing: return aReport.zrChampListingList();
    case etCellule: return aReport.zrChampCelluleList();
    case etZoneChamp:
    case etComboBox:
    case etListe: return aReport.zrChampConditionList();
    default: return aReport.zrChampIndicateurList();
  }
}

void RemplirZeroCellule(TzrReport& aReport, TzrTableauSimple& aTableau, int aLigne, int aColonne,
                        TzrChampReport* aChamp) {
  try {
    const TzrCellule* cellule = aTableau.GetCellule(aLigne, aColonne);
    // A cell that already shows text is left alone. An empty one keeps its record when "0" is
    // written, so the link from cell to record survives; a missing cell is filled with a null
    // record.
    if (cellule != nullptr && !cellule->Valeur.empty()) return;
    TzrEnregistrement* enregistrement = cellule != nullptr ? cellule->zrEnregistrement : nullptr;
    aTableau.Alimenter(aLigne, aColonne, "0", rnpIndicValeur, enregistrement, aChamp,
                       aReport.AlignementIndicateurTableau, true);
  } catch (const std::exception& e) {
    // A failure on one cell is reported and swallowed here, so the remaining cells still get their
    // zero.
    MontrerInformation(e.what(), false);
  }
}

// Writes "0" into the empty cells of the zero-showing fields' rows (or columns).
void RemplirZero(TzrReport& aReport, TzrTableauSimple& aTableau) {
  std::vector<TzrChampReport*> champs;
  TzrChampReportList& liste = ListeZero(aReport);
  for (std::size_t i = 0; i < liste.Count(); ++i) {
    // Fields that do not show zeros are collected too: they occupy positions on the axis, and
    // leaving them out would shift the rank of the others.
    if (liste.GetItem(i)->IsChecked) champs.push_back(liste.GetItem(i));
  }
  const int a = static_cast<int>(champs.size());
  // Also protects the divisions and modulos by a further down.
  if (a == 0) return;
  const TReportType type = aReport.EtatType();
  // Decides whether an indicator occupies columns or rows. Listings always use columns, cross
  // tables and charts follow the table alignment, single cells follow their own alignment, and the
  // remaining types use rows.
  const bool enColonne = type == etListing ||
                         ((type == etTableau || type == etGraphique) && aReport.AlignementIndicateurTableau == alColonne) ||
                         (type == etCellule && aReport.AlignementIndicateurCellule == alColonne);
  const int hauteurLibelle = aTableau.GetHauteurColonne(true);
  const int largeurLibelle = aTableau.GetLargeurLigne(true);
  const int hauteur = aTableau.GetHauteur(false);
  const int largeur = aTableau.GetLargeur(false);
  // Along the walked axis: label size, size, and the hidden entries; across it the filled span.
  const int libelle = enColonne ? largeurLibelle : hauteurLibelle;
  const int taille = enColonne ? largeur : hauteur;
  const int debutTravers = enColonne ? hauteurLibelle : largeurLibelle;
  const int finTravers = enColonne ? hauteur : largeur;
  TzrIndexList& caches = enColonne ? aTableau.IndexCacherColonneList() : aTableau.IndexCacherLigneList();
  auto remplir = [&](int aPosition, TzrChampReport* aChamp) {
    for (int t = debutTravers; t < finTravers; ++t) {
      if (enColonne) {
        RemplirZeroCellule(aReport, aTableau, t, aPosition, aChamp);
      } else {
        RemplirZeroCellule(aReport, aTableau, aPosition, t, aChamp);
      }
    }
  };
  // With hidden entries, the position in the table no longer equals the position in the indicator
  // cycle, so this case needs the walk that skips them instead of the direct arithmetic of the
  // last branch.
  const bool cacheCroise = (type == etTableau || type == etGraphique) &&
                           (HasCacherElement1(aReport) || aReport.HasSymboleSansSousTotal());
  if (aReport.GetIsPositionIndicateurAmontActif()) {
    // Here the entries of one indicator are contiguous, and b is the length of its block, hidden
    // entries included. With a label size of 1, a size of 7, nothing hidden and 2 fields, b is (7
    // + 0 - 1) / 2 = 3. A zero b would break the division below, hence the early return.
    const int b = (taille + caches.Count() - libelle) / a;
    if (b <= 0) return;
    int n = 0;
    for (int r = libelle; r < taille + caches.Count(); ++r) {
      if (caches.Has(r)) {
        ++n;
        continue;
      }
      // With b = 3 and a label size of 1, r = 1 to 3 gives field 0 and r = 4 to 6 gives field 1. A
      // remainder of the division could give a rank past the last field, which the test on a
      // excludes. r counts hidden entries, so n, the number already passed, is taken off to get
      // the position to fill.
      const int rang = (r - libelle) / b;
      if (rang < a && champs[static_cast<std::size_t>(rang)]->IsAfficherZero) remplir(r - n, champs[static_cast<std::size_t>(rang)]);
    }
  } else if (cacheCroise) {
    int n = 0;
    for (int r = libelle; r < taille + caches.Count(); ++r) {
      if (caches.Has(r)) {
        ++n;
        continue;
      }
      for (int i = 0; i < a; ++i) {
        // Indicators alternate here: with 2 fields and a label size of 1, field 0 owns r = 1, 3, 5
        // and field 1 owns r = 2, 4, 6. The cycle is counted over hidden entries as well, and r -
        // n is again the position without them.
        if (champs[static_cast<std::size_t>(i)]->IsAfficherZero && (r - libelle - i) % a == 0) {
          remplir(r - n, champs[static_cast<std::size_t>(i)]);
        }
      }
    }
  } else {
    for (int i = 0; i < a; ++i) {
      if (!champs[static_cast<std::size_t>(i)]->IsAfficherZero) continue;
      // Same alternation without hidden entries, so positions are computed directly: a size of 7,
      // a label size of 1 and 2 fields give d = 0 to 2, hence 1, 3, 5 for field 0 and 2, 4, 6 for
      // field 1.
      for (int d = 0; d < (taille - libelle) / a; ++d) remplir(libelle + a * d + i, champs[static_cast<std::size_t>(i)]);
    }
  }
}

bool HasAfficherZero(TzrReport& aReport) {
  TzrChampReportList& liste = ListeZero(aReport);
  for (std::size_t i = 0; i < liste.Count(); ++i) {
    if (liste.GetItem(i)->IsChecked && liste.GetItem(i)->IsAfficherZero) return true;
  }
  return false;
}

// Clears what the run left on the fields and ends its engines, whichever way it ends.
class NettoyageRun {
 public:
  explicit NettoyageRun(TzrChampReportList& aSelection) : FSelection(aSelection) {}
  ~NettoyageRun() {
    FSelection.DetruireFormule();
    Moteurs.reset();
  }
  NettoyageRun(const NettoyageRun&) = delete;
  NettoyageRun& operator=(const NettoyageRun&) = delete;

  std::unique_ptr<TzrMoteursReport> Moteurs;

 private:
  TzrChampReportList& FSelection;
};

// Writes each cell's distinct count of the indicators the report's query left to the engine;
// asked from the database cell by cell when the pairs cannot be read.
void CompterCellules(TzrMoteurDimension& aMoteur, TzrEnregistrementList& aCellules, TzrChampReportList& aSelection,
                     const std::vector<const TzrChampBI*>& aIndicateurs) {
  for (std::size_t k = 0; k < aSelection.Count(); ++k) {
    TzrChampReport& indicateur = *aSelection.GetItem(k);
    // Indicators that the report's query did count already have their value in the records and
    // must not be overwritten.
    if (std::find(aIndicateurs.begin(), aIndicateurs.end(), &indicateur) == aIndicateurs.end()) continue;
    const int place = indicateur.PlaceDansRequete;
    // One count object serves all the cells of the indicator. When it is null, every cell costs
    // its own database calculation.
    TzrComptageDistinct* comptage = aMoteur.ComptageDistinct(indicateur);
    for (int i = 0; i < aCellules.Count(); ++i) {
      TzrEnregistrement& cellule = *aCellules.GetItem(i);
      if (place < 0 || !cellule.HasItem(place)) continue;
      cellule.AffecterValeur(place, comptage != nullptr ? std::to_string(comptage->CompterCellule(cellule))
                                                        : CalculerValeurIndicateurBDD(nullptr, cellule, indicateur));
    }
  }
}

}  // namespace

TzrResultatReport CreerReport(TzrReport& aReport, bool aIsSupprimerObjet) {
  TzrResultatReport resultat;
  PreparerFixer(aReport);
  MajOperateurSymbole(aReport);
  if (IsTypeCroise(aReport.EtatType())) CalculerDimensionDuplicante(aReport);

  TzrChampReportList selection;
  aReport.RemplirChampSelectList(selection);
  // Declared after the result and the selection, so it is destroyed before them: the formulas are
  // cleared while the selection still exists, and the engines go before the global list their
  // context points at.
  NettoyageRun nettoyage(selection);

  // The cells' distinct counts come from the engine's query of the pairs, which it reads for the
  // subtotals anyway: the report's query does not count them.
  std::vector<const TzrChampBI*> comptesEnMemoire;
  // Lives until the function returns, so it spans the parallel readings, the report's query and
  // the distinct counts written afterwards.
  std::optional<TzrComptageDistinct::TConnexionTenue> connexionTenue;
  if (IsTypeCroise(aReport.EtatType())) connexionTenue.emplace(aReport, selection);
  // Where the pairs cost a call each, they are read on a thread of their own meanwhile (their
  // query written before the report's, which leaves the counts out); the thread is waited for on
  // every way out.
  std::vector<std::unique_ptr<TzrComptageDistinct::TLectureParallele>> lectures;
  if (IsTypeCroise(aReport.EtatType())) {
    for (std::size_t i = 0; i < selection.Count(); ++i) {
      TzrChampReport& champ = *selection.GetItem(i);
      // Parallel readings concern just the indicators that count distinct values. A reading that
      // did not start is dropped.
      if (champ.Fonction != fIndicateur || champ.Agregation() != aNombreDeSansDoublon) continue;
      auto lecture = std::make_unique<TzrComptageDistinct::TLectureParallele>(aReport, champ, ChampsMembres(aReport));
      if (lecture->IsLancee()) lectures.push_back(std::move(lecture));
    }
  }
  {
    // The scope must cover the generator's query and nothing more. The list of indicators left out
    // of that query is copied before the object goes, since CompterCellules needs it later.
    std::optional<ScopedComptageDistinctEnMemoire> enMemoire;
    if (IsTypeCroise(aReport.EtatType())) enMemoire.emplace(TzrComptageDistinct::CellulesEnMemoire(aReport, selection));
    resultat.GlobaleEnregistrementList = TzrGenerateurEnregistrementList::ClassGenererEnregistrementList(aReport, true);
    if (enMemoire) comptesEnMemoire = enMemoire->Remplaces();
  }
  TzrEnregistrementList& globale = *resultat.GlobaleEnregistrementList;
  // A cancelled run leaves before any engine or table is made; the guards declared above still do
  // their cleaning.
  if (TzrReport::ClassGetIsAnnuled()) return resultat;

  if (selection.HasCalculByVantelo()) selection.CreerFormule();
  TzrReport::ClassDeclencherExecuter(&aReport, Msg(strrs_CreationReport));

  if (IsTypeCroise(aReport.EtatType())) {
    try {
      nettoyage.Moteurs = std::make_unique<TzrMoteursReport>(aReport, globale.zrChampSelectList());
      // A raw pointer: the list must stay at this address for as long as the engines exist. It
      // does, because the result owns it and only its contents are moved around below.
      nettoyage.Moteurs->Contexte().GlobaleEnregistrementList = &globale;
    } catch (...) {
      Reprefixer(strrs_ErrCreationMoteur);
    }
  }
  if (nettoyage.Moteurs) {
    TzrMoteurDimension& ligne = nettoyage.Moteurs->Ligne();
    // The members are the row dimension fields followed by the break fields. The comparison with
    // the reading's keys is ordered, so the same fields in another order do not match.
    std::vector<TzrChampReport*> cles = ligne.zrChampDimensionList();
    cles.insert(cles.end(), ligne.zrChampRuptureList().begin(), ligne.zrChampRuptureList().end());
    for (const auto& lecture : lectures) {
      std::unique_ptr<TzrComptageDistinct> comptage = lecture->Attendre();
      // Pairs over other members than the engine's are of no use to it: it reads its own.
      if (lecture->Cles() == cles) ligne.DonnerComptageDistinct(lecture->Indicateur(), std::move(comptage));
    }
  }
  lectures.clear();
  if (!comptesEnMemoire.empty()) {
    // The query left these counts out, so without engines the cells would stay without a value;
    // the run stops instead.
    if (!nettoyage.Moteurs) throw ExceptionDetail(Msg(strrs_ErrCreationMoteur));
    CompterCellules(nettoyage.Moteurs->Ligne(), globale, selection, comptesEnMemoire);
  }

  // Must run before each Construire, so that a table's subtotals go to a list of its own. The
  // lists are held by pointer, so the address given to the context stays valid when the vector
  // grows.
  auto nouvelleSousTotaux = [&]() {
    resultat.SousTotauxLists.push_back(std::make_unique<TzrEnregistrementList>(globale.zrChampSelectList()));
    if (nettoyage.Moteurs) nettoyage.Moteurs->Contexte().EnregistrementSousTotauxList = resultat.SousTotauxLists.back().get();
  };

  TzrChampReportList& ruptures = aReport.zrChampRuptureTrieeList();
  if (ruptures.Count() == 0) {
    nouvelleSousTotaux();
    resultat.Tableaux.push_back(Construire(aReport, globale, nettoyage.Moteurs.get()));
  } else {
    try {
      // Brings records with equal break values together; the grouping below only compares
      // neighbours and would split a group whose records were scattered.
      globale.Trier([&aReport](const TzrEnregistrement& a, const TzrEnregistrement& b) {
        return ComparerEnregistrementRupture(a, b, aReport);
      });
    } catch (const std::exception& e) {
      throw ExceptionDetail(Msg(strrs_ErrTriGlobaleEnregistrementList), e.what());
    }
    // Each group's list owns its records while its table is built (the podium may free some);
    // the surviving records then go back to the global list in order, and the list keeps only the
    // records the builder added (placeholders the cells point at), for as long as the result.
    std::vector<std::unique_ptr<TzrEnregistrement>> tous;
    while (globale.Count() > 0) tous.push_back(globale.Extraire(globale.Count() - 1));
    // Records were taken from the end of the list, so this restores the sorted order.
    std::reverse(tous.begin(), tous.end());
    std::vector<std::pair<std::size_t, std::size_t>> groupes;
    for (std::size_t k = 0; k < tous.size(); ++k) {
      // Groups are half-open ranges: break values A, A, B give (0, 2) and (2, 3). The test for an
      // empty list comes first, so record k - 1 is not read when k is 0.
      if (groupes.empty() || ComparerEnregistrementRupture(*tous[k - 1], *tous[k], aReport) != 0) {
        groupes.emplace_back(k, k);
      }
      groupes.back().second = k + 1;
    }
    // Without records one empty group remains, so the run still builds one table, with empty break
    // values.
    if (groupes.empty()) groupes.emplace_back(0, 0);
    const int horsRupture = aReport.GetCountChampHorsRupture();
    for (const auto& [debut, fin] : groupes) {
      auto possedee = std::make_unique<TzrEnregistrementList>(globale.zrChampSelectList());
      TzrEnregistrementList& liste = *possedee;
      std::set<const TzrEnregistrement*> originaux;
      for (std::size_t k = debut; k < fin; ++k) {
        // The address must be noted before the move, which leaves the pointer in tous null. Rendre
        // uses these addresses to tell the group's own records from those the builder added.
        originaux.insert(tous[k].get());
        liste.Add(std::move(tous[k]));
      }
      // Done in a destructor so that the records also return to the global list when the builder
      // throws.
      struct Rendre {
        TzrEnregistrementList& Liste;
        TzrEnregistrementList& Globale;
        std::set<const TzrEnregistrement*>& Originaux;
        ~Rendre() {
          std::vector<std::unique_ptr<TzrEnregistrement>> tous;
          while (Liste.Count() > 0) tous.push_back(Liste.Extraire(Liste.Count() - 1));
          std::reverse(tous.begin(), tous.end());
          std::vector<std::unique_ptr<TzrEnregistrement>> gardes;
          for (auto& e : tous) {
            if (Originaux.count(e.get()) != 0) {
              Globale.Add(std::move(e));
            } else {
              gardes.push_back(std::move(e));
            }
          }
          for (auto& e : gardes) Liste.Add(std::move(e));
        }
      };
      if (aReport.EtatType() == etListing) {
        std::vector<TzrChampBI*> tri;
        aReport.zrChampListingList().GetChampTriList(tri);
        if (!tri.empty()) {
          TzrChampReportList triees;
          for (TzrChampBI* c : tri) triees.Add(c);
          // The report points at a local list during the sort. Effacer is declared after that list
          // and so runs before it is destroyed, even if the sort throws.
          aReport.zrChampTrieeListingList = &triees;
          struct Effacer {
            TzrReport& R;
            ~Effacer() { R.zrChampTrieeListingList = nullptr; }
          } effacer{aReport};
          liste.Trier([&aReport](const TzrEnregistrement& a, const TzrEnregistrement& b) {
            return ComparerEnregistrementListing(a, b, aReport);
          });
        }
      }
      const TzrEnregistrement* premier = liste.Count() > 0 ? liste.GetItem(0) : nullptr;
      for (std::size_t i = 0; i < ruptures.Count(); ++i) {
        // Break values sit in a record after the fields outside the breaks: with 4 such fields,
        // the second break is at place 5. Any record of the group would do, since they share these
        // values.
        const int place = horsRupture + static_cast<int>(i);
        ruptures.GetItem(i)->SetValeurTexteDirecte(premier != nullptr ? premier->GetValeur(place).str() : std::string());
      }
      nouvelleSousTotaux();
      std::unique_ptr<TzrTableauSimple> tableau;
      {
        // The inner scope makes the records go back as soon as the table is built, while the table
        // itself, declared outside, survives it.
        Rendre rendre{liste, globale, originaux};
        tableau = Construire(aReport, liste, nettoyage.Moteurs.get());
      }
      if (tableau) {
        for (std::size_t i = 0; i < ruptures.Count(); ++i) {
          std::string valeur = premier != nullptr ? premier->GetValeur(horsRupture + static_cast<int>(i)).str() : std::string();
          // An empty break value is stored under a visible marker, for groups with an empty value
          // and for the group without records alike.
          tableau->SetValeurRupture(static_cast<int>(i), valeur.empty() ? std::string("_Empty_") : valeur);
        }
      }
      resultat.Tableaux.push_back(std::move(tableau));
      resultat.SousTotauxLists.push_back(std::move(possedee));
    }
  }

  if (HasAfficherZero(aReport)) {
    for (const auto& tableau : resultat.Tableaux) {
      if (tableau) RemplirZero(aReport, *tableau);
    }
  }

  if (aIsSupprimerObjet) {
    // The records go: no cell may keep a way to them (a table's own records stay).
    for (const auto& tableau : resultat.Tableaux) {
      if (!tableau) continue;
      for (int i = 0; i < tableau->GetHauteur(true); ++i) {
        for (int j = 0; j < tableau->GetLargeur(true); ++j) {
          TzrCellule* cellule = tableau->GetCellule(i, j);
          if (cellule == nullptr || cellule->zrEnregistrement == nullptr) continue;
          // Records owned by the table's own list, such as the total rows of a listing, live as
          // long as the table, so their cells may keep the pointer.
          if (tableau->zrEnregistrementPropreList &&
              cellule->zrEnregistrement->zrEnregistrementList() == tableau->zrEnregistrementPropreList.get()) {
            continue;
          }
          cellule->zrEnregistrement = nullptr;
        }
      }
    }
    // The engines' context points at the global list and at the last subtotals list, so the
    // engines go first.
    nettoyage.Moteurs.reset();
    resultat.SousTotauxLists.clear();
    resultat.GlobaleEnregistrementList.reset();
  }
  return resultat;
}

}  // namespace vantelo
