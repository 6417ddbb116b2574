/*
 * Turns a list of records into one cross table in memory. Two engines, one for rows and one for
 * columns, share a context and a subtotal list owned by TzrMoteursReport, and they give each
 * record a row place and a column place. CreerTableauCroise then fills empty places if needed,
 * runs cumuls, differences and variations, settles subtotals and percentages, and only afterwards
 * sizes the grid and writes labels and values. Hiding comes last, because every grid index is
 * computed on the full grid. The other functions settle fixed orders, symbols and repeated
 * dimensions on the report's fields.
 */
#include "report/engine/TableauCroise.h"

#include <algorithm>
#include <functional>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/ProduitType.h"
#include "core/Editeur.h"

namespace vantelo {

namespace {

// Keeps the list's order. An indicator's index in this result, not in the report's full list,
// gives its slot in a record.
std::vector<TzrChampReport*> Coches(TzrChampReportList& aListe) {
  std::vector<TzrChampReport*> champs;
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    TzrChampReport* champ = aListe.GetItem(i);
    if (champ->IsChecked) champs.push_back(champ);
  }
  return champs;
}

// Both engines receive the same description: row fields first, then column fields. With 2 row
// fields, column field 0 therefore sits at index 2 in either engine.
void Remplir(TzrMoteurDimension& aMoteur, TzrReport& aReport) {
  const std::vector<TzrChampReport*> lignes = Coches(aReport.zrChampLigneList());
  const std::vector<TzrChampReport*> colonnes = Coches(aReport.zrChampColonneList());
  auto& dimensions = aMoteur.zrChampDimensionList();
  dimensions = lignes;
  dimensions.insert(dimensions.end(), colonnes.begin(), colonnes.end());
  aMoteur.CountDimensionLigne = static_cast<int>(lignes.size());
  aMoteur.CountDimensionColonne = static_cast<int>(colonnes.size());
  // Visible fields are counted apart, because an invisible field still holds its slot in the
  // records.
  aMoteur.CountDimensionLigneVisible =
      static_cast<int>(std::count_if(lignes.begin(), lignes.end(), [](auto* c) { return c->GetIsVisible(); }));
  aMoteur.CountDimensionColonneVisible =
      static_cast<int>(std::count_if(colonnes.begin(), colonnes.end(), [](auto* c) { return c->GetIsVisible(); }));
  // Invisible indicators stay in, since others may be computed from them and record slots count
  // them.
  aMoteur.zrChampIndicateurList() = Coches(aReport.zrChampIndicateurList());
  TzrChampReportList& ruptures = aReport.zrChampRuptureTrieeList();
  aMoteur.zrChampRuptureList().clear();
  // The sorted breaks are taken as they come, with no test of IsChecked.
  for (std::size_t i = 0; i < ruptures.Count(); ++i) aMoteur.zrChampRuptureList().push_back(ruptures.GetItem(i));
}

}  // namespace

// The order is row fields, column fields, then breaks in their sorted order.
std::vector<TzrChampReport*> ChampsMembres(TzrReport& aReport) {
  std::vector<TzrChampReport*> champs = Coches(aReport.zrChampLigneList());
  const std::vector<TzrChampReport*> colonnes = Coches(aReport.zrChampColonneList());
  champs.insert(champs.end(), colonnes.begin(), colonnes.end());
  TzrChampReportList& ruptures = aReport.zrChampRuptureTrieeList();
  for (std::size_t i = 0; i < ruptures.Count(); ++i) champs.push_back(ruptures.GetItem(i));
  return champs;
}

namespace {

// The order to place the detail values in: the records' order before the engines last permuted
// them (usually the order they were read, one after the other in memory, so the walk does not
// wait on memory for each record), then any record added since. That order gives the same grid
// as the list's own only when no two records share a place (the last one written would differ):
// otherwise, and when the earlier order is unknown, the list's order.
std::vector<int> OrdrePlacement(const TzrEnregistrementList& aListe, int aLignes, int aColonnes) {
  const int n = aListe.Count();
  std::vector<int> visite;
  // The fallback may run after visite is partly filled, so it sets both the size and every entry
  // again.
  auto ordreListe = [&] {
    visite.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) visite[static_cast<std::size_t>(i)] = i;
    return visite;
  };
  const std::vector<int>& avant = aListe.OrdreAvantPermutation();
  // Negative counts are raised to 0 before the conversion, which would otherwise turn them into
  // huge unsigned numbers.
  const std::size_t places = static_cast<std::size_t>(std::max(aLignes, 0)) * static_cast<std::size_t>(std::max(aColonnes, 0));
  // The check of shared places takes a mark per place: not for a grid far sparser than its records.
  if (avant.empty() || avant.size() > static_cast<std::size_t>(n) || places == 0 ||
      places > 64 * static_cast<std::size_t>(n)) {
    // At 64 places per record, 1000 records accept the check up to 64000 places; one more and the
    // list's order is used.
    return ordreListe();
  }
  visite.resize(avant.size());
  // Inverts the permutation: avant[k] is the earlier position of the record now at k. With avant =
  // {2, 0, 1}, visite becomes {1, 2, 0}, so the record now at 1 is visited first.
  for (std::size_t k = 0; k < avant.size(); ++k) visite[static_cast<std::size_t>(avant[k])] = static_cast<int>(k);
  // Records added since the permutation have no earlier position and follow in list order.
  for (int i = static_cast<int>(avant.size()); i < n; ++i) visite.push_back(i);
  std::vector<char> occupe(places, 0);
  for (std::size_t j = 0; j < visite.size(); ++j) {
    // Only a hint to the processor; leaving it out would change the speed, not the result.
    if (j + 16 < visite.size()) TzrEnregistrement::PrechargerEnregistrement(aListe.GetItem(visite[j + 16]));
    const TzrEnregistrement& e = *aListe.GetItem(visite[j]);
    // A record without a place stays in the visit but cannot share a cell, so it needs no mark.
    if (e.PlaceLigne < 0 || e.PlaceColonne < 0) continue;
    // A place outside the given grid has no mark to test, so the check cannot conclude and the
    // list's order is kept.
    if (e.PlaceLigne >= aLignes || e.PlaceColonne >= aColonnes) return ordreListe();
    char& marque = occupe[static_cast<std::size_t>(e.PlaceLigne) * static_cast<std::size_t>(aColonnes) +
                          static_cast<std::size_t>(e.PlaceColonne)];
    if (marque != 0) return ordreListe();
    marque = 1;
  }
  return visite;
}

}  // namespace

// The engines are built on the context before it knows them. The body fills both and then links
// them into it, so neither engine may be started before the constructor has ended.
TzrMoteursReport::TzrMoteursReport(TzrReport& aReport, std::vector<TzrChampReport*> aChpSelectList)
    : FReport(aReport),
      FSousTotaux(std::make_unique<TzrEnregistrementList>(aChpSelectList)),
      FLigne(std::make_unique<TzrMoteurDimension>(&aReport, FContexte, mLigne, aChpSelectList)),
      FColonne(std::make_unique<TzrMoteurDimension>(&aReport, FContexte, mColonne, aChpSelectList)) {
  Remplir(*FLigne, aReport);
  Remplir(*FColonne, aReport);
  // Plain pointers into the owned engines and subtotal list, valid as long as this object lives.
  FContexte.MoteurLigne = FLigne.get();
  FContexte.MoteurColonne = FColonne.get();
  FContexte.EnregistrementSousTotauxList = FSousTotaux.get();
}

// Empties the groups while both engines, the context and the subtotal list are all still alive.
TzrMoteursReport::~TzrMoteursReport() {
  FLigne->ViderGroupe();
  FColonne->ViderGroupe();
}

// Adds one record for each detail place that has none and returns whether it added any. On 3 rows
// by 4 columns whose last row is a total, 5 records in distinct detail places leave 2 * 4 - 5 = 3
// to create. The engines must have given the places beforehand, and the caller must ask for them
// again afterwards, since the groups are sorted anew.
bool CreerEnregistrementVide(TzrMoteursReport& aMoteurs, TzrEnregistrementList& aEnregistrementList,
                             TzrIndexList* aIndexTotalLigneList, TzrIndexList* aIndexTotalColonneList) {
  TzrReport& report = aMoteurs.Report();
  TzrMoteurDimension& ligne = aMoteurs.Ligne();
  TzrMoteurDimension& colonne = aMoteurs.Colonne();
  const int r = ligne.CountValeur(1);
  const int c = colonne.CountValeur(1);
  std::vector<char> totalLigne(static_cast<std::size_t>(r), 0);
  std::vector<char> totalColonne(static_cast<std::size_t>(c), 0);
  auto marquer = [](TzrIndexList* aListe, std::vector<char>& aMarques) {
    // A null list means that no total is known in that direction.
    if (aListe == nullptr) return;
    for (const TzrIndex& e : aListe->Items()) {
      // A bad index stops the run instead of writing outside the marks, and the index goes along
      // as the detail.
      if (e.Index < 0 || e.Index >= static_cast<int>(aMarques.size())) {
        throw ExceptionDetail("Erreur : l'index est en dehors du tableau", std::to_string(e.Index));
      }
      aMarques[static_cast<std::size_t>(e.Index)] = 1;
    }
  };
  marquer(aIndexTotalLigneList, totalLigne);
  marquer(aIndexTotalColonneList, totalColonne);
  // One mark per place, row after row: with 4 columns, row 2 and column 1 is mark 2 * 4 + 1 = 9.
  std::vector<char> occupe(static_cast<std::size_t>(r) * static_cast<std::size_t>(c), 0);
  for (int i = 0; i < aEnregistrementList.Count(); ++i) {
    const TzrEnregistrement* e = aEnregistrementList.GetItem(i);
    if (e->PlaceLigne >= 0 && e->PlaceLigne < r && e->PlaceColonne >= 0 && e->PlaceColonne < c) {
      occupe[static_cast<std::size_t>(e->PlaceLigne) * static_cast<std::size_t>(c) + static_cast<std::size_t>(e->PlaceColonne)] = 1;
    }
  }
  // Both counts can come from the row engine, because the two engines are filled with the same
  // ones.
  const int l = ligne.CountDimensionLigne;
  const int cc = ligne.CountDimensionColonne;
  const int taille = ligne.GetTailleEnregistrement();
  // Taken before anything is added, so break values are copied from a record that was really
  // there; null when the list is empty.
  const TzrEnregistrement* premier = aEnregistrementList.Count() > 0 ? aEnregistrementList.GetItem(0) : nullptr;
  bool ajoute = false;
  for (int i = 0; i < r; ++i) {
    // Total rows and total columns get their figures from the subtotals, so no record is made for
    // them.
    if (totalLigne[static_cast<std::size_t>(i)]) continue;
    for (int j = 0; j < c; ++j) {
      if (totalColonne[static_cast<std::size_t>(j)] ||
          occupe[static_cast<std::size_t>(i) * static_cast<std::size_t>(c) + static_cast<std::size_t>(j)]) {
        continue;
      }
      auto nouveau = TzrEnregistrement::Creer(taille, &aEnregistrementList, &report, true);
      // Both places are set before DonnerOccurence is called, because it is given the record to
      // find the member for that place.
      nouveau->PlaceLigne = i;
      nouveau->PlaceColonne = j;
      for (int n = 0; n < l; ++n) nouveau->AffecterValeur(n, ligne.DonnerOccurence(n, *nouveau));
      // Column members follow the l row members, in the order Remplir gave the fields.
      for (int n = 0; n < cc; ++n) nouveau->AffecterValeur(l + n, colonne.DonnerOccurence(n, *nouveau));
      for (TzrChampReport* rupture : ligne.zrChampRuptureList()) {
        const int p = rupture->PlaceDansRequete;
        // A break whose place lies outside the record has no slot to fill.
        if (p < 0 || p >= taille) continue;
        // Records of one table share their break values, so the first record supplies them;
        // without one the text "_Empty_" is stored.
        nouveau->AffecterValeur(p, premier != nullptr && premier->HasItem(p) ? premier->GetValeur(p).str() : std::string("_Empty_"));
      }
      // Add takes the record over; the pointer it returns serves the engines below.
      TzrEnregistrement* e = aEnregistrementList.Add(std::move(nouveau));
      TzrEnregistrementList* globale = aMoteurs.Contexte().GlobaleEnregistrementList;
      // The global list gets a copy of its own, unless it is this very list, which already holds
      // the record.
      if (globale != nullptr && globale != &aEnregistrementList) globale->Add(e->Clone(globale));
      // Both engines must hold the new record in their groups, or the later placing would pass it
      // by.
      ligne.AjouterEnregistrement(e);
      colonne.AjouterEnregistrement(e);
      ajoute = true;
    }
  }
  if (ajoute) {
    // Sorting waits until all records are in, and the order by indicator is applied after the
    // order by member. Nothing added means nothing to sort.
    ligne.TrierListeGroupe();
    colonne.TrierListeGroupe();
    ligne.TrierSuivantIndicateur();
    colonne.TrierSuivantIndicateur();
  }
  return ajoute;
}

// Returns how many cells the column field labels take. Three visible fields get 3 cells when the
// table is 5 wide, but share a single cell when it is 2 wide.
int CountCelluleLibelleColonne(TzrReport& aReport, int aLargeur) {
  const int v = aReport.zrChampColonneList().CountCheckedVisible();
  if (!aReport.IsAfficheLibelleColonne || v == 0) return 0;
  return aLargeur < v ? 1 : v;
}

bool HasPodium(TzrReport& aReport) {
  for (TzrChampReportList* liste : {&aReport.zrChampLigneList(), &aReport.zrChampColonneList()}) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      const TzrChampReport* champ = liste->GetItem(i);
      // An unchecked field does not count, even with its podium set.
      if (champ->IsChecked && champ->IsPodium) return true;
    }
  }
  return false;
}

namespace {

bool IsTriFixe(TTriType aTri) { return aTri == tFixeSansAjout || aTri == tFixeAjoutDebut || aTri == tFixeAjoutFin; }

void PreparerListe(TzrChampReportList& aListe) {
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    TzrChampReport* champ = aListe.GetItem(i);
    // An unchecked field, or one with another kind of order, has nothing to prepare.
    if (champ->IsChecked && IsTriFixe(champ->Tri())) champ->PreparerFixer();
  }
}

}  // namespace

void PreparerFixer(TzrReport& aReport) {
  switch (aReport.EtatType()) {
    case etTableau:
    case etCamembert:
    case etGraphique:
      // These states lay members out on rows and columns; the next group takes its members from
      // the condition list instead.
      PreparerListe(aReport.zrChampLigneList());
      PreparerListe(aReport.zrChampColonneList());
      break;
    case etZoneChamp:
    case etComboBox:
    case etListe: PreparerListe(aReport.zrChampConditionList()); break;
    // Other states prepare only their breaks, below.
    default: break;
  }
  PreparerListe(aReport.zrChampRuptureList());
  if (aReport.IsMultiReport()) {
    // Each sub-report picks its own lists from its own state, and goes down in turn if it has
    // sub-reports.
    for (std::size_t i = 0; i < aReport.zrSousReportList().Count(); ++i) PreparerFixer(*aReport.zrSousReportList().GetItem(i));
  }
}

// Brings each checked symbol into line with the field it shows: its operations, its hidden first
// element and its kind of calculation, and then its formula text. A symbol whose field was not
// found stops everything with an exception that names the field.
void MajOperateurSymbole(TzrReport& aReport) {
  for (TzrChampReportList* liste : {&aReport.zrChampIndicateurList(), &aReport.zrChampListingList(),
                                    &aReport.zrChampCelluleList()}) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      TzrChampReport* symbole = liste->GetItem(i);
      if (!symbole->IsChecked || !symbole->IsSymbole) continue;
      if (symbole->zrChampSymbole == nullptr) {
        std::string message = Msg(strrs_ChpIntrouvableDansReport);
        const std::size_t p = message.find("%s");
        // If the message has no "%s", it is used as it stands.
        if (p != std::string::npos) message.replace(p, 2, symbole->NomChampSymbole);
        throw ExceptionDetail(message);
      }
      // The shown field is held by a base type; only report fields carry these settings, so
      // another kind leaves the symbol's own untouched.
      if (auto* montre = dynamic_cast<TzrChampReport*>(symbole->zrChampSymbole)) {
        symbole->Cumul = montre->Cumul;
        symbole->DifferenceVariation = montre->DifferenceVariation;
        symbole->SetIsCacherElement1(montre->GetIsCacherElement1());
      }
      const TCalculType calcul = symbole->zrChampSymbole->CalculType();
      // An internal calculation is passed on unless the symbol is already calculated by the
      // spreadsheet, whereas a spreadsheet calculation is always passed on.
      if (calcul == cInterne && symbole->CalculType() != cInterne && symbole->CalculType() != cTableur) {
        symbole->SetCalculType(cInterne);
      } else if (calcul == cTableur) {
        symbole->SetCalculType(cTableur);
      }
      // Comes last, once the copied settings and the calculation type are final.
      symbole->GenererTexteFormuleSymbole();
    }
  }
}

// Lists, for each checked indicator of a multi-report, the checked dimensions whose source belongs
// to another owner than the indicator's own source. An indicator from one table crossed with a
// dimension from another gets that dimension in its list.
void CalculerDimensionDuplicante(TzrReport& aReport) {
  switch (aReport.EtatType()) {
    case etTableau:
    case etCamembert:
    case etGraphique:
    case etJauge: break;
    default: return;
  }
  TzrChampReportList& indicateurs = aReport.zrChampIndicateurList();
  // Unchecked indicators are reset too, and before the multi-report test, so a report that is no
  // longer multiple loses its old marks.
  for (std::size_t i = 0; i < indicateurs.Count(); ++i) indicateurs.GetItem(i)->HasDuplicata = false;
  if (!aReport.IsMultiReport()) return;
  for (std::size_t i = 0; i < indicateurs.Count(); ++i) {
    TzrChampReport* indicateur = indicateurs.GetItem(i);
    if (!indicateur->IsChecked) continue;
    // The list is created at the first need and reused afterwards, so it has to be emptied before
    // it is filled.
    TzrChampReportList& duplicantes = indicateur->zrDimensionDuplicanteList() != nullptr
                                          ? *indicateur->zrDimensionDuplicanteList()
                                          : indicateur->CreerDimensionDuplicanteList();
    duplicantes.Clear();
    // Without a source there is no owner to compare, and the list stays empty.
    if (indicateur->zrChampSource() == nullptr) continue;
    for (TzrChampReportList* liste : {&aReport.zrChampLigneList(), &aReport.zrChampColonneList()}) {
      for (std::size_t j = 0; j < liste->Count(); ++j) {
        TzrChampReport* dimension = liste->GetItem(j);
        if (!dimension->IsChecked || dimension->zrChampSource() == nullptr) continue;
        // A dimension of the indicator's own table does not repeat its values.
        if (dimension->zrChampSource()->Owner() == indicateur->zrChampSource()->Owner()) continue;
        duplicantes.Add(dimension);
      }
    }
  }
}

bool GetIsDecalageLibelleColonne(TzrReport& aReport) {
  // One visible column field is enough when column labels are shown, but row labels need two
  // visible row fields: a single row field with its label gives no shift of its own.
  return (aReport.IsAfficheLibelleColonne && aReport.zrChampColonneList().CountCheckedVisible() > 0) ||
         (aReport.IsAfficheLibelleLigne && aReport.zrChampLigneList().CountCheckedVisible() > 1);
}

bool HasCacherElement1(TzrReport& aReport) {
  TzrChampReportList& indicateurs = aReport.zrChampIndicateurList();
  for (std::size_t i = 0; i < indicateurs.Count(); ++i) {
    // Looks at unchecked indicators too; callers use the answer only to decide whether a closer
    // look is worthwhile.
    if (indicateurs.GetItem(i)->GetIsCacherElement1()) return true;
  }
  return false;
}

namespace {

// True only for modes that make an engine run an operation. Other cumul modes do not count here,
// though they do when empty records are considered.
bool IsOperation(const TzrChampReport& aIndicateur) {
  const TOperationIndicateurType difference = aIndicateur.DifferenceVariation.Mode;
  return aIndicateur.Cumul.Mode == aCumul || difference == aDifference || difference == aVariation;
}

bool IsDifferenceOuVariation(const TzrChampReport& aIndicateur) {
  return aIndicateur.DifferenceVariation.Mode == aDifference || aIndicateur.DifferenceVariation.Mode == aVariation;
}

// Counts, for this table, the first elements hidden by differences and variations on each
// reference level: in the reference field's Tag, or in the engine's when the operation names no
// field.
void CompterPremiersElementsCaches(const std::vector<TzrChampReport*>& aIndicateurs, TzrMoteurDimension& aLigne,
                                   TzrMoteurDimension& aColonne) {
  aLigne.Tag = 0;
  aColonne.Tag = 0;
  // Resetting through the row engine covers the column fields as well, because both engines list
  // the same fields.
  for (TzrChampReport* dimension : aLigne.zrChampDimensionList()) dimension->Tag = 0;
  for (TzrChampReport* indicateur : aIndicateurs) {
    if (!indicateur->GetIsCacherElement1()) continue;
    const TOperationIndicateur& operation = indicateur->DifferenceVariation;
    if (operation.IsReferenceLigne) {
      if (operation.ReferenceLigne != nullptr) {
        ++operation.ReferenceLigne->Tag;
      } else {
        ++aLigne.Tag;
      }
    }
    // Not an else: an operation can refer to both directions, and it then counts once in each.
    if (operation.IsReferenceColonne) {
      if (operation.ReferenceColonne != nullptr) {
        ++operation.ReferenceColonne->Tag;
      } else {
        ++aColonne.Tag;
      }
    }
  }
}

// The engine an operation runs on, by its reference direction.
void OpererSelonReference(TzrMoteursReport& aMoteurs, TzrChampReport& aIndicateur, const TOperationIndicateur& aOperation) {
  TzrMoteurDimension& ligne = aMoteurs.Ligne();
  TzrMoteurDimension& colonne = aMoteurs.Colonne();
  // The directions cross: a row reference runs on the column engine and a column reference on the
  // row engine. If the engine wanted has no dimension, the other one does the work.
  if (aOperation.IsReferenceLigne) (colonne.IsVide() ? ligne : colonne).Operer(aIndicateur, aOperation);
  if (aOperation.IsReferenceColonne) (ligne.IsVide() ? colonne : ligne).Operer(aIndicateur, aOperation);
}

}  // namespace

// Changes the list it is given: places are overwritten and empty records may be added. The engines
// are emptied first, so the same pair can serve one table after another.
std::unique_ptr<TzrTableauSimple> CreerTableauCroise(TzrMoteursReport& aMoteurs, TzrEnregistrementList& aEnregistrementList) {
  TzrReport& report = aMoteurs.Report();
  TzrContexteRun& contexte = aMoteurs.Contexte();
  TzrMoteurDimension& ligne = aMoteurs.Ligne();
  TzrMoteurDimension& colonne = aMoteurs.Colonne();
  ligne.ViderGroupe();
  colonne.ViderGroupe();
  const std::vector<TzrChampReport*> indicateurs = Coches(report.zrChampIndicateurList());
  // Cleared for each table, so that nothing marked for the previous one carries over.
  for (TzrChampReport* indicateur : indicateurs) indicateur->InitialiserIsUsedTriSurIndicateur();
  // Records take their places from the engines; one that no group holds (a member left out by a
  // fixed tree) keeps no place and is not shown.
  const int placeLigne = ligne.IsVide() ? 0 : -1;
  // A direction without dimensions has the single place 0; otherwise -1 stands until an engine
  // gives a place.
  const int placeColonne = colonne.IsVide() ? 0 : -1;
  for (int i = 0; i < aEnregistrementList.Count(); ++i) {
    // A hint that the record 16 places ahead will soon be written to.
    if (i + 16 < aEnregistrementList.Count()) __builtin_prefetch(aEnregistrementList.GetItem(i + 16), 1);
    TzrEnregistrement* e = aEnregistrementList.GetItem(i);
    e->PlaceLigne = placeLigne;
    e->PlaceColonne = placeColonne;
  }
  ligne.SetzrEnregistrementList(&aEnregistrementList);
  colonne.SetzrEnregistrementList(&aEnregistrementList);

  // These two lists follow the engines through all the steps below and gather subtotals to hide as
  // engine places. They become grid rows and columns only once the layout is known.
  TzrIndexList cacherSousTotalLigne;
  TzrIndexList cacherSousTotalColonne;
  ligne.Demarrer(true, &cacherSousTotalLigne, &cacherSousTotalColonne);
  colonne.Demarrer(true, &cacherSousTotalLigne, &cacherSousTotalColonne);

  bool vides = false;
  {
    // The total places are needed only to keep empty records out of them, so the lists end with
    // this block.
    TzrIndexList totalLigne;
    TzrIndexList totalColonne;
    ligne.DonnerPlaceEnregistrement(&totalLigne, &totalColonne);
    colonne.DonnerPlaceEnregistrement(&totalLigne, &totalColonne);
    // Wider than IsOperation: any cumul mode other than aValeur asks for a full grid, even one for
    // which no engine operation is run below.
    const bool operations = std::any_of(indicateurs.begin(), indicateurs.end(), [](const TzrChampReport* c) {
      return c->Cumul.Mode != aValeur || c->DifferenceVariation.Mode == aDifference ||
             c->DifferenceVariation.Mode == aVariation;
    });
    // With both engines empty there is just one place and no gap to fill.
    if ((GetProduitType() == pPage || operations) && !(ligne.IsVide() && colonne.IsVide())) {
      vides = CreerEnregistrementVide(aMoteurs, aEnregistrementList, &totalLigne, &totalColonne);
    }
  }
  contexte.MoteurEC = &ligne;
  contexte.SecondMoteur = &colonne;

  for (TzrChampReport* indicateur : indicateurs) {
    if (!IsOperation(*indicateur)) continue;
    // The order is fixed: difference, then cumul, then variation. An indicator may carry a cumul
    // together with either of the others, and moving a line would change the values the next
    // operation starts from.
    if (indicateur->DifferenceVariation.Mode == aDifference) OpererSelonReference(aMoteurs, *indicateur, indicateur->DifferenceVariation);
    if (indicateur->Cumul.Mode == aCumul) OpererSelonReference(aMoteurs, *indicateur, indicateur->Cumul);
    if (indicateur->DifferenceVariation.Mode == aVariation) OpererSelonReference(aMoteurs, *indicateur, indicateur->DifferenceVariation);
    // The detail values of this indicator have just changed, so its subtotals are fed again in
    // both engines before the next indicator is handled.
    ligne.AlimenterSousTotalArray(indicateur, true, &cacherSousTotalLigne, &cacherSousTotalColonne);
    colonne.AlimenterSousTotalArray(indicateur, true, &cacherSousTotalLigne, &cacherSousTotalColonne);
  }
  if (vides) {
    // Added records concern every indicator, including those without an operation, which the loop
    // above passed over.
    for (TzrChampReport* indicateur : indicateurs) {
      ligne.AlimenterSousTotalArray(indicateur, true, &cacherSousTotalLigne, &cacherSousTotalColonne);
      colonne.AlimenterSousTotalArray(indicateur, true, &cacherSousTotalLigne, &cacherSousTotalColonne);
    }
    // The added records caused a new sort, so places given earlier may be out of date. Totals were
    // already collected, hence the null lists.
    ligne.DonnerPlaceEnregistrement(nullptr, nullptr);
    colonne.DonnerPlaceEnregistrement(nullptr, nullptr);
  }
  ligne.CalculerSousTotauxCroises(false, nullptr, nullptr);
  // Percentages wait until the plain and crossed subtotals are final.
  ligne.ConvertirPourcent(&cacherSousTotalLigne, &cacherSousTotalColonne);
  for (TzrChampReport* indicateur : indicateurs) {
    if (indicateur->IsSymbole && indicateur->CalculSymboleType() == cInterne) {
      // Symbols come after every change to the values they illustrate, and are computed on details
      // and subtotals alike.
      aEnregistrementList.CalculerSymbole(*indicateur);
      if (contexte.EnregistrementSousTotauxList != nullptr) contexte.EnregistrementSousTotauxList->CalculerSymbole(*indicateur);
    }
  }

  // Geometry.
  const TAlignementIndicateurType alignement = report.AlignementIndicateurTableau;
  // Two numberings run side by side from here: the position among visible indicators gives the
  // grid row or column, while the index among all checked ones gives the slot in a record.
  std::vector<TzrChampReport*> visibles;
  for (TzrChampReport* indicateur : indicateurs) {
    if (indicateur->GetIsVisible()) visibles.push_back(indicateur);
  }
  const int nbreVisibles = static_cast<int>(visibles.size());
  const int nbreIndicateurs = static_cast<int>(indicateurs.size());
  // Indicators placed before the members: the whole grid repeats once per visible indicator.
  const bool amont = report.GetIsPositionIndicateurAmontActif();
  const bool amontLigne = report.IsLibelleIndicateurAmontLigne();
  const bool amontColonne = report.IsLibelleIndicateurAmontColonne();
  // Rows taken by one row place. With 2 visible indicators aligned on rows, each member fills 2
  // grid rows and kC stays 1.
  const int kR = alignement == alLigne ? nbreVisibles : 1;
  const int kC = alignement == alColonne ? nbreVisibles : 1;
  CompterPremiersElementsCaches(indicateurs, ligne, colonne);
  const int decalage = GetIsDecalageLibelleColonne(report) ? 1 : 0;
  const int nbreColonnes = static_cast<int>(colonne.CountDimensionColonne);
  const int nbreLignes = static_cast<int>(ligne.CountDimensionLigne);
  // Header rows above the values. A shift of 1, two column fields, no sparkline at the head and
  // indicator labels on columns give 1 + 2 + 0 + 1 = 4. Invisible fields are counted here and
  // taken out at the very end.
  const int h = decalage + nbreColonnes + (report.SparklinePositionColonne == ptTete ? 1 : 0) +
                (alignement == alColonne && report.IsAfficheLibelleIndicateur ? 1 : 0);
  const int w = nbreLignes + (report.SparklinePositionLigne == ptTete ? 1 : 0) +
                (alignement == alLigne && report.IsAfficheLibelleIndicateur ? 1 : 0);
  // Size of the body, with the repetition by indicator already included.
  const int d = ligne.CountValeur(kR);
  const int e = colonne.CountValeur(kC);
  auto tableau = std::make_unique<TzrTableauSimple>(
      &report, h + d + (report.SparklinePositionColonne == ptPied ? 1 : 0),
      w + e + (report.SparklinePositionLigne == ptPied ? 1 : 0), static_cast<int>(report.zrChampRuptureTrieeList().Count()),
      report.SparklinePositionLigne, report.SparklinePositionColonne, w, h, report.IsEcrireTableauParColonne);
  tableau->CountIndicateurEnLigneVisible = kR;
  // The total counts include invisible indicators, unlike the visible counts beside them.
  tableau->CountIndicateurEnLigneTotal = alignement == alLigne ? nbreIndicateurs : 1;
  tableau->CountIndicateurEnColonneVisible = kC;
  tableau->CountIndicateurEnColonneTotal = alignement == alColonne ? nbreIndicateurs : 1;

  // Members. Upstream, block b (one per visible indicator) starts at these offsets from H and W.
  std::vector<int> decalageLigneBloc(static_cast<std::size_t>(nbreVisibles), 0);
  std::vector<int> decalageColonneBloc(static_cast<std::size_t>(nbreVisibles), 0);
  if (amont) {
    const int etendueLigne = ligne.CountValeur(1);
    const int etendueColonne = colonne.CountValeur(1);
    // At least one of kR and kC is 1, so the product is the number of blocks along the aligned
    // direction.
    const int nbreBlocs = kR * kC;
    int decalageLigne = 0;
    int decalageColonne = 0;
    for (int bloc = 0; bloc < nbreBlocs; ++bloc) {
      // With 3 visible indicators on columns and 4 places per block, the column offsets are 0, 4
      // and 8 while the row offsets stay 0.
      decalageLigneBloc[static_cast<std::size_t>(bloc)] = decalageLigne;
      decalageColonneBloc[static_cast<std::size_t>(bloc)] = decalageColonne;
      const bool premier = bloc == 0;
      const bool dernier = bloc == nbreBlocs - 1;
      ligne.PlacerValeurDimension(*tableau, 1, h + decalageLigne, decalage, amontLigne ? 1 : 0, premier, dernier);
      colonne.PlacerValeurDimension(*tableau, 1, w + decalageColonne, decalage, amontColonne ? 1 : 0, premier, dernier);
      // Blocks move along one direction only, and the members of the other are placed again at the
      // same spot.
      if (alignement == alColonne) {
        decalageColonne += etendueColonne;
      } else {
        decalageLigne += etendueLigne;
      }
    }
  } else {
    // Here one call does the whole direction, with kR or kC telling the engine how many cells each
    // member takes.
    ligne.PlacerValeurDimension(*tableau, kR, h, decalage, 0, true, true);
    colonne.PlacerValeurDimension(*tableau, kC, w, decalage, 0, true, true);
  }

  // Field labels.
  if (report.IsAfficheLibelleLigne) {
    for (int n = 0; n < nbreLignes; ++n) {
      TzrChampReport* champ = ligne.zrChampDimensionList()[static_cast<std::size_t>(n)];
      if (champ->GetIsVisible() && h > 0) {
        // The label goes on the last header row. Its column counts invisible fields too, so labels
        // stay above their members until those columns are removed.
        tableau->Alimenter(h - 1, n + (amontLigne ? 1 : 0), champ->GetLibelle(), rnpLigneLibelle, nullptr, champ,
                           alignement, true);
      }
    }
  }
  if (report.IsAfficheLibelleColonne && report.zrChampColonneList().CountCheckedVisible() > 0) {
    std::vector<TzrChampReport*> colonnesVisibles;
    for (int n = 0; n < nbreColonnes; ++n) {
      // Column fields start after the row fields in the list both engines share.
      TzrChampReport* champ = colonne.zrChampDimensionList()[static_cast<std::size_t>(nbreLignes + n)];
      if (champ->GetIsVisible()) colonnesVisibles.push_back(champ);
    }
    const int largeur = tableau->GetLargeur(true) - w;
    // One cell means either a single visible field or too little room: "Region" and "Year" then
    // become "Region - Year".
    if (CountCelluleLibelleColonne(report, largeur) == 1) {
      std::string texte;
      for (const TzrChampReport* champ : colonnesVisibles) texte += (texte.empty() ? "" : " - ") + champ->GetLibelle();
      if (nbreVisibles > 0 && w < tableau->GetLargeur(true)) {
        tableau->Alimenter(0, w, texte, rnpColonneLibelle, nullptr, nullptr, alignement, true);
      }
    } else {
      for (std::size_t n = 0; n < colonnesVisibles.size(); ++n) {
        // Labels fill neighbouring columns of the first row, one per visible field, and do not
        // stand above particular members.
        const int colonneGrille = w + static_cast<int>(n);
        if (colonneGrille < tableau->GetLargeur(true)) {
          tableau->Alimenter(0, colonneGrille, colonnesVisibles[n]->GetLibelle(), rnpColonneLibelle, nullptr,
                             colonnesVisibles[n], alignement, true);
        }
      }
    }
  }
  // Indicator labels.
  if (report.IsAfficheLibelleIndicateur && nbreVisibles > 0) {
    // The same code serves both directions: every choice below depends on this flag, and any
    // alignment but alColonne is handled as rows.
    const bool enColonne = alignement == alColonne;
    const bool avecChampAxe = enColonne ? report.zrChampColonneList().CountCheckedVisible() > 0
                                        : report.zrChampLigneList().CountCheckedVisible() > 0;
    // The directions cross here: a total over a row occupies a column, so labels set on columns
    // follow the row totals.
    const int nbreTotaux = enColonne ? report.GetCountTotalLigne() : report.GetCountTotalColonne();
    const TPositionTotalType positionTotal = enColonne ? report.PositionTotalLigne : report.PositionTotalColonne;
    // Totals switched on without a position are laid out at the foot.
    const TPositionTotalType position = positionTotal == ptAucune ? ptPied : positionTotal;
    auto estTotal = [&](TAgregationType aAgregation) {
      return enColonne ? report.GetTotalLigne(aAgregation) : report.GetTotalColonne(aAgregation);
    };
    // fixe is the coordinate shared by all labels, and curseur moves along the other one.
    int fixe = 0;
    int curseur = 0;
    auto ecrire = [&](const std::string& aTexte, TDispositionCelluleType aNature, TzrChampReport* aChamp) {
      if (enColonne) {
        if (fixe >= 0 && curseur < tableau->GetLargeur(true)) tableau->Alimenter(fixe, curseur, aTexte, aNature, nullptr, aChamp, alignement, true);
      } else if (fixe >= 0 && curseur < tableau->GetHauteur(true)) {
        tableau->Alimenter(curseur, fixe, aTexte, aNature, nullptr, aChamp, alignement, true);
      }
      // The cursor moves even when the cell was outside the table, so later labels keep their
      // places.
      ++curseur;
    };
    const TDispositionCelluleType natureTotal = enColonne ? rnpColonneTotal : rnpLigneTotal;
    const TDispositionCelluleType natureValeur = enColonne ? rnpColonneValeur : rnpLigneValeur;
    if (amont) {
      // One block per visible indicator: its total names, then its label over every member.
      const bool avecChampCoche = enColonne ? report.zrChampColonneList().GetHasChecked()
                                            : report.zrChampLigneList().GetHasChecked();
      // Places in one block, totals included.
      const int etendue = enColonne ? colonne.CountValeur(1) : ligne.CountValeur(1);
      fixe = enColonne ? decalage : 0;
      auto totaux = [&](TPositionTotalType aPosition, TzrChampReport* aIndicateur) {
        // With no checked field in this direction the block has no separate total to name.
        if (position != aPosition || !avecChampCoche) return;
        // Walks the aggregation values by number, so aSomme to aDefaut must stay one unbroken
        // range, in the order used for the totals.
        for (int k = aSomme; k <= aDefaut; ++k) {
          const auto agregation = static_cast<TAgregationType>(k);
          if (estTotal(agregation)) ecrire(report.NomTotalI18N(agregation), natureTotal, aIndicateur);
        }
      };
      for (int b = 0; b < nbreVisibles; ++b) {
        TzrChampReport* indicateur = visibles[static_cast<std::size_t>(b)];
        // Each block starts from its own offset, not from where the previous labels ended.
        curseur = enColonne ? w + decalageColonneBloc[static_cast<std::size_t>(b)]
                            : h + decalageLigneBloc[static_cast<std::size_t>(b)];
        totaux(ptTete, indicateur);
        // A block of 6 places with 2 totals leaves 4 members to label.
        for (int i = 0; i < etendue - nbreTotaux; ++i) ecrire(indicateur->GetLibelle(), natureValeur, indicateur);
        totaux(ptPied, indicateur);
      }
    } else {
      // The last header row or column, or the one before it when a sparkline takes the last: with
      // h at 4, row 3 or row 2.
      fixe = enColonne ? h - 1 - (report.SparklinePositionColonne == ptTete ? 1 : 0)
                       : w - 1 - (report.SparklinePositionLigne == ptTete ? 1 : 0);
      curseur = enColonne ? w : h;
      auto totaux = [&](TPositionTotalType aPosition) {
        if (position != aPosition || nbreTotaux == 0) return;
        for (int k = aSomme; k <= aDefaut; ++k) {
          const auto agregation = static_cast<TAgregationType>(k);
          if (!estTotal(agregation)) continue;
          for (TzrChampReport* indicateur : visibles) {
            // Without a visible field in this direction no member heading names the total, so the
            // text joins the total's name and the indicator's label.
            ecrire(avecChampAxe ? indicateur->GetLibelle() : report.NomSousTotalI18N(agregation, indicateur->GetLibelle()),
                   natureTotal, indicateur);
          }
        }
      };
      totaux(ptTete);
      // For 3 members, 1 total and 2 visible indicators, e is 8, and 8 - 1 * 2 = 6 cells remain
      // for the members.
      const int membres = (enColonne ? e : d) - nbreTotaux * nbreVisibles;
      for (int i = 0; i < membres; ++i) {
        // Labels alternate within each member, as the values do: A, B, A, B and so on.
        TzrChampReport* indicateur = visibles[static_cast<std::size_t>(i % nbreVisibles)];
        ecrire(indicateur->GetLibelle(), natureValeur, indicateur);
      }
      totaux(ptPied);
    }
  }

  // Indicator values.
  const int dimensions = ligne.CountDimension();
  // Silently passes over a cell outside the grid or a slot the record does not have. Indicator
  // slots follow the dimensions, so with 3 dimensions the second checked indicator is in slot 4.
  auto ecrireValeur = [&](TzrEnregistrement* aEnregistrement, int aLigne, int aColonne, int aPosition,
                          TzrChampReport* aIndicateur) {
    if (aLigne >= tableau->GetHauteur(true) || aColonne >= tableau->GetLargeur(true)) return;
    if (!aEnregistrement->HasItem(aPosition)) return;
    tableau->Alimenter(aLigne, aColonne, aEnregistrement->GetValeur(aPosition), rnpIndicValeur, aEnregistrement,
                       aIndicateur, alignement, true);
  };
  // Placing the detail values walks every record: ask for the record 16 places ahead, and for
  // the value and the grid place of the one 8 places ahead, whose own fields are there by then.
  // Returns that record when it has a place.
  constexpr int kAvance = 8;
  // Sized for one indicator, because places are counted in members; the repetition by indicator is
  // applied when the cell is worked out.
  const std::vector<int> visite = OrdrePlacement(aEnregistrementList, ligne.CountValeur(1), colonne.CountValeur(1));
  const int nombreVisites = static_cast<int>(visite.size());
  auto enregistrementVisite = [&](int aIndex) { return aEnregistrementList.GetItem(visite[static_cast<std::size_t>(aIndex)]); };
  auto prechargerAvance = [&](int aIndex, int aPosition) -> const TzrEnregistrement* {
    if (aIndex + 2 * kAvance < nombreVisites) TzrEnregistrement::PrechargerEnregistrement(enregistrementVisite(aIndex + 2 * kAvance));
    if (aIndex + kAvance >= nombreVisites) return nullptr;
    const TzrEnregistrement* avance = enregistrementVisite(aIndex + kAvance);
    avance->PrechargerValeur(aPosition);
    // A negative place has no cell to ask for ahead of time.
    return avance->PlaceLigne >= 0 && avance->PlaceColonne >= 0 ? avance : nullptr;
  };
  if (amont) {
    int b = 0;
    // f counts all checked indicators and b only the visible ones. If the first is invisible, the
    // second reads record slot f = 1 but fills block b = 0.
    for (std::size_t f = 0; f < indicateurs.size(); ++f) {
      TzrChampReport* indicateur = indicateurs[f];
      if (!indicateur->GetIsVisible()) continue;
      const int decalageLigne = decalageLigneBloc[static_cast<std::size_t>(b)];
      const int decalageColonne = decalageColonneBloc[static_cast<std::size_t>(b)];
      ++b;
      for (int i = 0; i < nombreVisites; ++i) {
        if (const TzrEnregistrement* avance = prechargerAvance(i, dimensions + static_cast<int>(f))) {
          // Must use the same arithmetic as the write below, or the wrong cell would be fetched
          // ahead.
          tableau->PrechargerPlace(avance->PlaceLigne + h + decalageLigne, w + decalageColonne + avance->PlaceColonne);
        }
        TzrEnregistrement* enregistrement = enregistrementVisite(i);
        if (enregistrement->PlaceLigne < 0 || enregistrement->PlaceColonne < 0) continue;
        ecrireValeur(enregistrement, enregistrement->PlaceLigne + h + decalageLigne,
                     w + decalageColonne + enregistrement->PlaceColonne, dimensions + static_cast<int>(f), indicateur);
      }
      // Subtotals go into the same block as the details, found by the same two offsets.
      ligne.PlacerValeurSousTotaux(*tableau, indicateur, static_cast<int>(f), decalageLigne, decalageColonne);
      colonne.PlacerValeurSousTotaux(*tableau, indicateur, static_cast<int>(f), decalageLigne, decalageColonne);
    }
  } else {
    for (int i = 0; i < nombreVisites; ++i) {
      if (const TzrEnregistrement* avance = prechargerAvance(i, dimensions)) {
        int j = 0;
        for (std::size_t f = 0; f < indicateurs.size(); ++f) {
          if (!indicateurs[f]->GetIsVisible()) continue;
          tableau->PrechargerPlace(h + kR * avance->PlaceLigne + (alignement == alLigne ? j : 0),
                                   w + kC * avance->PlaceColonne + (alignement == alColonne ? j : 0));
          ++j;
        }
      }
      TzrEnregistrement* enregistrement = enregistrementVisite(i);
      if (enregistrement->PlaceLigne < 0 || enregistrement->PlaceColonne < 0) continue;
      int j = 0;
      for (std::size_t f = 0; f < indicateurs.size(); ++f) {
        TzrChampReport* indicateur = indicateurs[f];
        if (!indicateur->GetIsVisible()) continue;
        // With h at 3, two rows per member and a row place of 4, the second visible indicator
        // lands on row 3 + 2 * 4 + 1 = 12.
        const int ligneGrille = h + kR * enregistrement->PlaceLigne + (alignement == alLigne ? j : 0);
        const int colonneGrille = w + kC * enregistrement->PlaceColonne + (alignement == alColonne ? j : 0);
        ++j;
        ecrireValeur(enregistrement, ligneGrille, colonneGrille, dimensions + static_cast<int>(f), indicateur);
      }
    }
    // With members first, one call places the subtotals of all indicators, hence the null
    // indicator and the zero offsets.
    ligne.PlacerValeurSousTotaux(*tableau, nullptr, 0, 0, 0);
    colonne.PlacerValeurSousTotaux(*tableau, nullptr, 0, 0, 0);
  }

  // First elements hidden by differences and variations.
  if (HasCacherElement1(report)) {
    for (std::size_t p = 0; p < visibles.size(); ++p) {
      TzrChampReport* indicateur = visibles[p];
      const int bloc = static_cast<int>(p);
      // A first element can be hidden for one indicator only in the direction the indicators are
      // laid out on; across it, the row or column belongs to all of them.
      if (alignement == alColonne && indicateur->IsUtiliseCacherElement1Colonne()) {
        if (amont) {
          // In a block the places follow one another, so the step is 1 from the block's start. In
          // the other layout the step is kC, starting at the indicator's own position.
          colonne.AddPremierEnregistrementList(tableau->IndexCacherColonneList(), indicateur->DifferenceVariation.ReferenceColonne,
                                               1, 0, w + decalageColonneBloc[static_cast<std::size_t>(bloc)]);
        } else {
          colonne.AddPremierEnregistrementList(tableau->IndexCacherColonneList(), indicateur->DifferenceVariation.ReferenceColonne,
                                               kC, bloc, w);
        }
      } else if (alignement == alLigne && indicateur->IsUtiliseCacherElement1Ligne()) {
        if (amont) {
          ligne.AddPremierEnregistrementList(tableau->IndexCacherLigneList(), indicateur->DifferenceVariation.ReferenceLigne,
                                             1, 0, h + decalageLigneBloc[static_cast<std::size_t>(bloc)]);
        } else {
          ligne.AddPremierEnregistrementList(tableau->IndexCacherLigneList(), indicateur->DifferenceVariation.ReferenceLigne,
                                             kR, bloc, h);
        }
      }
    }
  }
  // Hidden subtotals. An entry names an engine place and its indicator; the grid row or column
  // depends on the indicator's visible position. Upstream, that position picks the block.
  cacherSousTotalLigne.SupprimerDoublon();
  // The lists went through several engine calls, so the same entry may have been added more than
  // once.
  cacherSousTotalColonne.SupprimerDoublon();
  // Rows of one block, header excluded. The test avoids a division by zero when no indicator is
  // visible.
  const int blocHauteur =
      nbreVisibles > 0 ? (tableau->GetHauteur(false) - tableau->GetHauteurColonne(true)) / nbreVisibles : 0;
  const int blocLargeur =
      nbreVisibles > 0 ? (tableau->GetLargeur(false) - tableau->GetLargeurLigne(true)) / nbreVisibles : 0;
  auto ligneCachee = [&](int aIndex, int aPosition) {
    // For indicators on rows, with h at 3, engine place 2 and visible position 1: blocks of 5 rows
    // give 5 * 1 + 2 + 3 = 10, whereas two interleaved indicators give 2 * 2 + 1 + 3 = 8.
    return amont && alignement == alLigne ? blocHauteur * aPosition + aIndex + h : kR * aIndex + aPosition + h;
  };
  auto colonneCachee = [&](int aIndex, int aPosition) {
    return amont && alignement == alColonne ? blocLargeur * aPosition + aIndex + w : kC * aIndex + aPosition + w;
  };
  auto positionVisible = [&](const TzrChampReport* aIndicateur) {
    const auto it = std::find(visibles.begin(), visibles.end(), aIndicateur);
    // -1 marks an indicator that is not visible, and callers must test for it before computing a
    // row or column.
    return it == visibles.end() ? -1 : static_cast<int>(it - visibles.begin());
  };
  // An invisible indicator has no row or column of its own: its entries hide nothing by themselves.
  for (const TzrIndex& entree : cacherSousTotalLigne.Items()) {
    const int p = positionVisible(entree.zrIndicateur);
    if (p >= 0) tableau->IndexCacherLigneList().Add(ligneCachee(entree.Index, p));
  }
  for (const TzrIndex& entree : cacherSousTotalColonne.Items()) {
    const int p = positionVisible(entree.zrIndicateur);
    if (p >= 0) tableau->IndexCacherColonneList().Add(colonneCachee(entree.Index, p));
  }
  // A symbol hides what the indicator it shows hides; an indicator built on differences or
  // variations that hide their first element hides their subtotal entries too.
  for (TzrChampReport* indicateur : ligne.zrChampIndicateurList()) {
    const int r = positionVisible(indicateur);
    if (r < 0) continue;
    // Decides which indicators' entries also apply to this one; they are then added at this
    // indicator's own position.
    std::function<bool(const TzrChampReport*)> source;
    if (indicateur->IsSymbole) {
      if (indicateur->zrChampSymbole == nullptr) continue;
      const TzrChampBI* montre = indicateur->zrChampSymbole;
      // Captures the pointer by value, so the test does not depend on a variable that ends with
      // this block.
      source = [montre](const TzrChampReport* aAutre) { return aAutre == montre; };
    } else if (!IsDifferenceOuVariation(*indicateur) &&
               ((alignement == alLigne && indicateur->IsUtiliseCacherElement1Ligne()) ||
                (alignement == alColonne && indicateur->IsUtiliseCacherElement1Colonne()))) {
      // An indicator does not take over its own entries, since the two loops above have already
      // added them.
      source = [indicateur](const TzrChampReport* aAutre) {
        return aAutre != nullptr && aAutre != indicateur && IsDifferenceOuVariation(*aAutre) &&
               indicateur->IsUtilise(aAutre, false);
      };
    } else {
      // Any other indicator hides just its own entries, which are done.
      continue;
    }
    for (const TzrIndex& entree : cacherSousTotalLigne.Items()) {
      if (source(entree.zrIndicateur)) tableau->IndexCacherLigneList().Add(ligneCachee(entree.Index, r));
    }
    for (const TzrIndex& entree : cacherSousTotalColonne.Items()) {
      if (source(entree.zrIndicateur)) tableau->IndexCacherColonneList().Add(colonneCachee(entree.Index, r));
    }
  }
  if (tableau->IndexCacherLigneList().Count() > 0 || tableau->IndexCacherColonneList().Count() > 0) {
    // Runs after all values are written, because every index in these lists refers to the full
    // grid.
    tableau->CacherElement(tableau->IndexCacherLigneList(), tableau->IndexCacherColonneList());
  }
  // Invisible dimension fields take their label column or row away.
  TzrIndexList lignesInvisibles;
  // The elements hidden so far lie in the body, from h and w onwards, so the header indexes
  // gathered below are still valid.
  TzrIndexList colonnesInvisibles;
  for (int n = 0; n < nbreLignes; ++n) {
    if (ligne.zrChampDimensionList()[static_cast<std::size_t>(n)]->GetIsVisible()) continue;
    // The index is that of the grid before any of these columns goes. All are hidden in one call,
    // so no index has to allow for the ones before it.
    colonnesInvisibles.Add(n + (amontLigne ? 1 : 0));
    // The table's record of its header width must follow, or the first value column would be
    // looked for too far to the right.
    tableau->DecrementerLargeurLigne();
  }
  for (int n = 0; n < nbreColonnes; ++n) {
    if (colonne.zrChampDimensionList()[static_cast<std::size_t>(nbreLignes + n)]->GetIsVisible()) continue;
    // With a shift of 1 and no indicator label in front, the second column field is on row 1 + 1 =
    // 2.
    lignesInvisibles.Add(decalage + n + (amontColonne ? 1 : 0));
    tableau->DecrementerHauteurColonne();
  }
  if (lignesInvisibles.Count() > 0 || colonnesInvisibles.Count() > 0) {
    tableau->CacherElement(lignesInvisibles, colonnesInvisibles);
    // The stored body indexes were taken with the full header. With 2 header rows gone, row 10
    // becomes row 8.
    for (TzrIndex& entree : tableau->IndexCacherLigneList().Items()) entree.Index -= lignesInvisibles.Count();
    for (TzrIndex& entree : tableau->IndexCacherColonneList().Items()) entree.Index -= colonnesInvisibles.Count();
  }
  return tableau;
}

}  // namespace vantelo
