// Listing, single-cell and gauge tables of one break group, and the break and zone helpers of a
// report run.
#include "report/engine/CreerResultat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "report/definition/IndicateurBDD.h"
#include "report/engine/TableauCroise.h"

namespace vantelo {

namespace {

// Builds the tables that need no cross-table engine: a listing with its total rows, a single cell,
// and a gauge, which is handed to the cross-table builder for one product type. They share one
// rule: the rank of a checked field, in the order Coches returns, is also the place of its value
// in a record. CreerListing gets its totals either from figures gathered in memory or from the
// database through TotalBDD, then lays records and totals out as rows. The last functions compare
// the break values of two tables, collect sub-report fields and extract a zone's name.
std::vector<TzrChampReport*> Coches(TzrChampReportList& aListe) {
  std::vector<TzrChampReport*> champs;
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    if (aListe.GetItem(i)->IsChecked) champs.push_back(aListe.GetItem(i));
  }
  return champs;
}

int CountRupture(TzrReport& aReport) { return static_cast<int>(aReport.zrChampRuptureTrieeList().Count()); }

// Writes with the same machine format that CalculerStatsColonne reads with, so a total can be
// parsed again like any other value.
std::string TexteNombre(double aValeur) { return FloatToStr(aValeur, *FormatMachine()); }

// Blanks and control characters off both ends.
std::string Rogner(const std::string& aTexte) {
  // The comparison is made on unsigned bytes, so bytes above 127, as in accented UTF-8 text, are
  // not taken for control characters. A text made of blanks gives an empty string.
  std::size_t debut = 0;
  std::size_t fin = aTexte.size();
  while (debut < fin && static_cast<unsigned char>(aTexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(aTexte[fin - 1]) <= ' ') --fin;
  return aTexte.substr(debut, fin - debut);
}

// The in-memory figures of one listing column over the group's records (the total records
// excluded), gathered in one walk and shared by every total kind of the column.
struct TStatsColonne {
  // Nombre counts the values that parse as numbers, NonVides all those that are not empty. For
  // "3", "", "x" and "5", Nombre is 2, NonVides 3 and Somme 8. The extremes stay unset until a
  // number is met, so no false 0 appears.
  double Somme = 0;
  int Nombre = 0;
  std::optional<double> Maximum;
  std::optional<double> Minimum;
  int NonVides = 0;
  bool IsAvecDistincts = false;
  std::set<std::string> Distincts;
};

// The caller passes the number of records to walk, which must not exceed the size of the list.
TStatsColonne CalculerStatsColonne(const TzrEnregistrementList& aListe, int aNbreEnregistrement, int aColonne,
                                   bool aIsAvecDistincts) {
  TStatsColonne stats;
  stats.IsAvecDistincts = aIsAvecDistincts;
  const std::shared_ptr<const FormatSettings> format = FormatMachine();
  for (int k = 0; k < aNbreEnregistrement; ++k) {
    const TzrEnregistrement* e = aListe.GetItem(k);
    if (!e->HasItem(aColonne)) continue;
    const TTexteValeur texte = e->GetValeur(aColonne);
    if (texte.empty()) continue;
    ++stats.NonVides;
    if (aIsAvecDistincts) stats.Distincts.insert(texte);
    const std::optional<double> v = TryStrToFloat(texte, *format);
    // Text that is not a number has already been counted as non-empty, but stays out of the sum,
    // the average and the extremes.
    if (!v) continue;
    stats.Somme += *v;
    ++stats.Nombre;
    stats.Maximum = stats.Maximum ? std::max(*stats.Maximum, *v) : *v;
    stats.Minimum = stats.Minimum ? std::min(*stats.Minimum, *v) : *v;
  }
  return stats;
}

// Without any number, sum, average and extremes give an empty text rather than 0, while the counts
// give "0". The average divides by the numeric values alone: for 3, "x" and 5 it is 8 / 2 = 4.
std::string TotalColonne(const TStatsColonne& aStats, TAgregationType aAgregation) {
  switch (aAgregation) {
    case aSomme: return aStats.Nombre > 0 ? TexteNombre(aStats.Somme) : std::string();
    case aMoyenne: return aStats.Nombre > 0 ? TexteNombre(aStats.Somme / aStats.Nombre) : std::string();
    case aNombreDe: return TexteNombre(aStats.NonVides);
    case aNombreDeSansDoublon: return TexteNombre(static_cast<double>(aStats.Distincts.size()));
    case aMaximum: return aStats.Maximum ? TexteNombre(*aStats.Maximum) : std::string();
    case aMinimum: return aStats.Minimum ? TexteNombre(*aStats.Minimum) : std::string();
    default: return {};
  }
}

// A listing column's total asked from the database: the total record with every other column
// left free ("<all>"), the field's aggregation set to the asked kind for the query only.
std::string TotalBDD(TzrReport& aReport, const TzrEnregistrement& aTotal, int aColonne, int aNbreColonne,
                     TzrChampReport& aChamp, TAgregationType aGenre) {
  if (aReport.IsVider()) return {};
  auto copie = TzrEnregistrement::Creer(aTotal.Taille(), aTotal.zrEnregistrementList(), &aReport, true);
  // The places after the listing columns, break values among them, are copied so that the
  // calculation stays within the current group.
  for (int i = aNbreColonne; i < aTotal.Taille(); ++i) {
    if (aTotal.HasItem(i)) copie->AffecterValeur(i, aTotal.GetValeur(i));
  }
  // For the second of three columns the record reads "<all>", empty, "<all>".
  for (int j = 0; j < aNbreColonne; ++j) copie->AffecterValeur(j, j == aColonne ? std::string() : std::string(kValueAll));
  const TAgregationType ancienne = aChamp.Agregation();
  // The field is shared with the rest of the run, so its aggregation is put back on every way out,
  // including when the calculation throws. The result is computed before the destructor runs.
  struct Restaurer {
    TzrChampReport& Champ;
    TAgregationType Agregation;
    ~Restaurer() { Champ.SetAgregation(Agregation); }
  } restaurer{aChamp, ancienne};
  aChamp.SetAgregation(aGenre);
  return CalculerValeurIndicateurBDD(nullptr, *copie, aChamp);
}

}  // namespace

std::unique_ptr<TzrTableauSimple> CreerListing(TzrReport& aReport, TzrEnregistrementList& aEnregistrementList) {
  const std::vector<TzrChampReport*> colonnes = Coches(aReport.zrChampListingList());
  const int nbreColonne = static_cast<int>(colonnes.size());
  // This order is also the order of the total rows. aDefaut comes last and stands for each
  // column's own aggregation.
  static constexpr std::array<TAgregationType, 7> kOrdreTotaux{aSomme,    aMoyenne, aNombreDe, aNombreDeSansDoublon,
                                                               aMaximum, aMinimum, aDefaut};
  std::vector<TAgregationType> totaux;
  for (TAgregationType agregation : kOrdreTotaux) {
    // A total row exists as soon as one column asks for that kind; the other columns stay without
    // a value in it.
    if (std::any_of(colonnes.begin(), colonnes.end(),
                    [agregation](const TzrChampReport* c) { return c->GetSousTotal(agregation); })) {
      totaux.push_back(agregation);
    }
  }
  for (TzrChampReport* c : colonnes) {
    // Done before the totals and the rows below read the records' values.
    if (c->IsSymbole && c->CalculSymboleType() == cInterne) aEnregistrementList.CalculerSymbole(*c);
  }

  // The total records belong to the table that shows them: they live exactly as long as it.
  auto totauxListe = std::make_unique<TzrEnregistrementList>(aEnregistrementList.zrChampSelectList());
  const int nbreEnregistrement = aEnregistrementList.Count();
  std::vector<std::optional<TStatsColonne>> stats(static_cast<std::size_t>(nbreColonne));
  // A group without records gets no total row, since a total takes its size and its trailing
  // values from the first record.
  if (nbreEnregistrement > 0) {
    const TzrEnregistrement& premier = *aEnregistrementList.GetItem(0);
    for (TAgregationType agregation : totaux) {
      auto total = TzrEnregistrement::Creer(premier.Taille(), totauxListe.get(), &aReport, true);
      // These values must be in place before the loop on columns, because TotalBDD copies them
      // from this record.
      for (int i = nbreColonne; i < premier.Taille(); ++i) {
        if (premier.HasItem(i)) total->AffecterValeur(i, premier.GetValeur(i));
      }
      for (int j = 0; j < nbreColonne; ++j) {
        TzrChampReport* c = colonnes[static_cast<std::size_t>(j)];
        if (!c->GetSousTotal(agregation)) continue;
        const TAgregationType genre = agregation == aDefaut ? c->Agregation() : agregation;
        std::string valeur;
        // For such a calculated field, the total is calculated anew for the whole row instead of
        // adding up the values shown: by the database when the calculation type is cBDD, by the
        // field's own GetValeurTexte otherwise.
        if (c->IsCalcule(false) && c->IsCalculTotalBD) {
          valeur = c->CalculType() == cBDD ? TotalBDD(aReport, *total, j, nbreColonne, *c, genre)
                                           : c->GetValeurTexte(nullptr);
        } else if (genre == aNombreDeSansDoublon) {
          // Distinct counts are asked from the database rather than taken from the values of the
          // listing.
          valeur = TotalBDD(aReport, *total, j, nbreColonne, *c, genre);
        } else {
          auto& colonne = stats[static_cast<std::size_t>(j)];
          const bool isDistinct = genre == aNombreDeSansDoublon;
          // The column is walked at the first total that needs it; the following kinds reuse the
          // same figures, so asking for sum, average and maximum costs one pass.
          if (!colonne || (isDistinct && !colonne->IsAvecDistincts)) {
            colonne = CalculerStatsColonne(aEnregistrementList, nbreEnregistrement, j, isDistinct);
          }
          valeur = TotalColonne(*colonne, genre);
        }
        total->AffecterValeur(j, valeur);
      }
      totauxListe->Add(std::move(total));
    }
  }

  const int h = aReport.IsAfficheLibelleListing ? 1 : 0;
  // 10 records, 2 totals and a label row make 13 rows. Records start at row h and totals follow
  // directly.
  const int nbreLigne = nbreEnregistrement + totauxListe->Count() + h;
  auto tableau = std::make_unique<TzrTableauSimple>(&aReport, nbreLigne, nbreColonne, CountRupture(aReport), ptAucune,
                                                    ptAucune, 0, 0, aReport.IsEcrireTableauParColonne);
  if (h == 1) {
    for (int j = 0; j < nbreColonne; ++j) {
      TzrChampReport* c = colonnes[static_cast<std::size_t>(j)];
      tableau->Alimenter(0, j, c->GetLibelle(), rnpLibelleListing, nullptr, c, alColonne, false);
    }
  }
  const bool page = GetProduitType() == pPage;
  const int total = nbreEnregistrement + totauxListe->Count();
  for (int k = 0; k < total; ++k) {
    TzrEnregistrement* e =
        k < nbreEnregistrement ? aEnregistrementList.GetItem(k) : totauxListe->GetItem(k - nbreEnregistrement);
    TDispositionCelluleType role = rnpLigne1Listing;
    if (aReport.IsFormatZebre) {
      // With pPage the alternation starts at the first record whether or not there is a label row.
      // Otherwise the label row counts: with labels, record 0 has rank 1 and takes the second
      // style.
      const int rang = page ? k : k + h;
      role = rang % 2 == 0 ? rnpLigne1Listing : rnpLigne2Listing;
    }
    for (int j = 0; j < nbreColonne; ++j) {
      // A total record has no value in the columns that did not ask for that kind; the cell is
      // then created with an empty text.
      const TTexteValeur valeur = e->HasItem(j) ? e->GetValeur(j) : TTexteValeur();
      tableau->Alimenter(k + h, j, valeur, role, e, colonnes[static_cast<std::size_t>(j)], alColonne, true);
    }
  }
  for (int j = 0; j < nbreColonne; ++j) {
    TzrChampReport* c = colonnes[static_cast<std::size_t>(j)];
    // A hidden column is filled like the others and then registered as hidden, so the column
    // numbers keep matching the ranks of the fields.
    if (!c->GetIsVisible()) {
      tableau->IndexCacherColonneList().Add(j);
      c->IsMasqued = true;
    }
  }
  // Moving the list's owner does not move the records, so the pointers given to the cells above
  // stay valid. CreerReport relies on this list to recognise the records it must leave in place.
  tableau->zrEnregistrementPropreList = std::move(totauxListe);
  return tableau;
}

// Shows the first record alone, one cell per checked field: n cells side by side when aligned in
// columns, stacked otherwise. Without a record the cells still exist, with an empty text.
std::unique_ptr<TzrTableauSimple> CreerCellule(TzrReport& aReport, TzrEnregistrementList& aEnregistrementList) {
  const std::vector<TzrChampReport*> champs = Coches(aReport.zrChampCelluleList());
  const int n = static_cast<int>(champs.size());
  const bool enColonne = aReport.AlignementIndicateurCellule == alColonne;
  auto tableau = std::make_unique<TzrTableauSimple>(&aReport, enColonne ? 1 : n, enColonne ? n : 1,
                                                    CountRupture(aReport), ptAucune, ptAucune, 0, 0, false);
  TzrEnregistrement* premier = aEnregistrementList.Count() > 0 ? aEnregistrementList.GetItem(0) : nullptr;
  for (int p = 0; p < n; ++p) {
    const std::string valeur = premier != nullptr && premier->HasItem(p) ? premier->GetValeur(p).str() : std::string();
    tableau->Alimenter(enColonne ? 0 : p, enColonne ? p : 0, valeur, rnpCellule, premier,
                       champs[static_cast<std::size_t>(p)], aReport.AlignementIndicateurCellule, true);
  }
  return tableau;
}

std::unique_ptr<TzrTableauSimple> CreerJauge(TzrReport& aReport, TzrEnregistrementList& aEnregistrementList,
                                             TzrMoteursReport* aMoteurs) {
  if (GetProduitType() == pPage) {
    if (aMoteurs == nullptr) throw InternalError("les moteurs du report n'existent pas");
    return CreerTableauCroise(*aMoteurs, aEnregistrementList);
  }
  const std::vector<TzrChampReport*> indicateurs = Coches(aReport.zrChampIndicateurList());
  const std::vector<TzrChampReport*> seuils = Coches(aReport.zrChampSeuilCouleurList());
  // The row count must follow the same rule as the filling loop below: every indicator, but just
  // the visible thresholds.
  const int nbreSeuilVisible = static_cast<int>(
      std::count_if(seuils.begin(), seuils.end(), [](const TzrChampReport* c) { return c->GetIsVisible(); }));
  auto tableau = std::make_unique<TzrTableauSimple>(&aReport, static_cast<int>(indicateurs.size()) + nbreSeuilVisible,
                                                    1, CountRupture(aReport), ptAucune, ptAucune, 0, 0, false);
  TzrEnregistrement* premier = aEnregistrementList.Count() > 0 ? aEnregistrementList.GetItem(0) : nullptr;
  std::vector<TzrChampReport*> champs = indicateurs;
  champs.insert(champs.end(), seuils.begin(), seuils.end());
  int ligne = 0;
  for (std::size_t i = 0; i < champs.size(); ++i) {
    TzrChampReport* c = champs[i];
    const bool indicateur = i < indicateurs.size();
    // A hidden threshold takes no row but still has its place in the record, so i and ligne
    // diverge. With one indicator, a hidden threshold and a visible one, the visible one reads
    // place 2 and goes to row 1.
    if (!indicateur && !c->GetIsVisible()) continue;
    const int index = static_cast<int>(i);
    const std::string valeur = premier != nullptr && premier->HasItem(index) ? premier->GetValeur(index).str() : std::string();
    tableau->Alimenter(ligne++, 0, valeur, rnpCellule, premier, c, aReport.AlignementIndicateurCellule, true);
  }
  return tableau;
}

TzrChampReport* DonnerPremierChampRuptureChangeOccurence(TzrReport& aReport, const TzrTableauSimple& aTabSimple,
                                                         const TzrTableauSimple& bTabSimple) {
  TzrChampReportList& ruptures = aReport.zrChampRuptureTrieeList();
  if (ruptures.Count() == 0) return nullptr;
  // Limited to the smallest of the three counts, so that neither a table's values nor the list of
  // fields is read past its end.
  const int n = std::min({aTabSimple.GetCountRupture(), bTabSimple.GetCountRupture(), static_cast<int>(ruptures.Count())});
  for (int i = 0; i < n; ++i) {
    // The first difference wins, from the outermost break inwards: ("Nord", "2") against ("Nord",
    // "3") gives the second field. When all the values compared are equal, the first break field
    // is returned.
    if (aTabSimple.GetValeurRupture(i) != bTabSimple.GetValeurRupture(i)) {
      return ruptures.GetItem(static_cast<std::size_t>(i));
    }
  }
  return ruptures.GetItem(0);
}

void RemplirChampSousReportList(TzrReport& aReport, TzrChampBIList& aListe) {
  TzrReportList& sousReports = aReport.zrSousReportList();
  for (std::size_t i = 0; i < sousReports.Count(); ++i) sousReports.GetItem(i)->RemplirChampSelectList(aListe);
}

std::string ClassRecupererNomZone(const std::string& aZone) {
  static constexpr std::string_view kDebut = "{Name:";
  const std::size_t debut = aZone.find(kDebut);
  const std::size_t fin = aZone.find('}');
  // The first closing brace of the whole text is used, so one placed before the tag gives an empty
  // name, as does a missing tag or brace.
  if (debut == std::string::npos || fin == std::string::npos || fin < debut + 1) return {};
  // Only the opening brace is skipped here: "{Name:Nord}" gives "Name:Nord", and the loop below
  // then removes the key to leave "Nord". In "{Name: Nord}" the blank after the colon remains.
  std::string nom = Rogner(aZone.substr(debut + 1, fin - debut - 1));
  // Every "name:" goes, whatever its case; the text is not trimmed again.
  static constexpr std::string_view kCle = "name:";
  std::string resultat;
  std::size_t i = 0;
  while (i < nom.size()) {
    // The length is tested first so that the comparison does not run past the end of the text.
    if (i + kCle.size() <= nom.size() &&
        std::equal(kCle.begin(), kCle.end(), nom.begin() + static_cast<std::ptrdiff_t>(i),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; })) {
      i += kCle.size();
    } else {
      resultat += nom[i++];
    }
  }
  return resultat;
}

}  // namespace vantelo
