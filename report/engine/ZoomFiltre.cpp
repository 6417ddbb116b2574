/*
 * Turns the cells selected in a report into filters on a detail report. Each cell is traced from
 * its anchor's comment to one of the calculated tables, and from its position there to a record
 * whose dimension values become conditions. The conditions of a cell share a group, and the cells'
 * groups sit under an OR group added to the WHERE tree, with a parallel one in the HAVING tree for
 * aggregated fields. For a master's detail, the copy of the master's filters must come before the
 * drill groups are added, since it replaces the WHERE tree.
 */
#include "report/engine/ZoomFiltre.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/filter/Filtre.h"
#include "model/objects/Modele.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/TableauSimple.h"
#include "report/engine/Tableur.h"

namespace vantelo {

namespace {

// Conditions and groups of a group, display-only nodes left out.
bool IsSansFiltre(const TzrFiltreGroupe& aGroupe) {
  const TzrFiltreList& enfants = *aGroupe.zrFiltreList();
  for (std::size_t i = 0; i < enfants.Count(); ++i)
    if (!dynamic_cast<const TzrFiltreAffiche*>(enfants.GetItem(i))) return false;
  return true;
}

// A cell group without filter stands for every row: the OR group it belongs to then restricts
// nothing, so the other cells' groups are taken away (a later cell's too, since the empty group
// stays). Without this the empty group would be left out of the SQL and the drill would keep only
// the other cells' members.
void ToutesLignesSiCelluleSansFiltre(TzrFiltreGroupe& aGroupeOu) {
  const TzrFiltreList& enfants = *aGroupeOu.zrFiltreList();
  bool isToutesLignes = false;
  for (std::size_t i = 0; i < enfants.Count() && !isToutesLignes; ++i) {
    auto* groupe = dynamic_cast<TzrFiltreGroupe*>(enfants.GetItem(i));
    isToutesLignes = groupe && IsSansFiltre(*groupe);
  }
  if (!isToutesLignes) return;
  // With the groups {Region = Nord} and {}, the first is freed and the empty one stays. The walk
  // runs backwards so that a child leaving the list does not shift the ones still to be visited.
  for (std::size_t i = enfants.Count(); i-- > 0;) {
    TzrFiltreGeneral* enfant = enfants.GetItem(i);
    auto* groupe = dynamic_cast<TzrFiltreGroupe*>(enfant);
    if (!groupe || !IsSansFiltre(*groupe)) enfant->Liberer();
  }
}

TzrFiltreReportGroupe* NouveauGroupe(TzrReport& aReportDetail, TzrFiltreReportGroupe& aParent,
                                     const TzrFiltreGroupe& aRacine) {
  auto* groupe = new TzrFiltreReportGroupe(&aReportDetail, &aParent, aRacine.NouveauNomGroupe());
  aParent.AjouterEnfant(groupe);
  return groupe;
}

TzrFiltreReportGroupe& Racine(TzrReport& aReport, bool aIsWhere) {
  TzrFiltreReportGroupe* racine = aIsWhere ? aReport.GetzrFiltreWhere() : aReport.GetzrFiltreHaving();
  // Raising here lets the callers use the tree without a null test.
  if (!racine) throw ExceptionDetail("Interne : le report " + aReport.GetNom() + " n'a pas d'arbre de filtres");
  return *racine;
}

void AjouterCoches(std::vector<TzrChampReport*>& aChamps, const TzrChampReportList& aListe,
                   bool (*aIsRetenu)(const TzrChampReport&) = nullptr) {
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    TzrChampReport* champ = aListe.GetItem(i);
    if (champ && champ->IsChecked && (!aIsRetenu || aIsRetenu(*champ))) aChamps.push_back(champ);
  }
}

// A detail value of a listing: not aggregated, computed by the database or not at all.
bool IsValeurDetailListing(const TzrChampReport& aChamp) {
  return aChamp.Agregation() == aAucune && (aChamp.CalculType() == cAucun || aChamp.CalculType() == cBDD);
}

// The master fields whose values become filters, in order.
std::vector<TzrChampReport*> ChampsFiltrants(TzrReport& aReportMaitre) {
  std::vector<TzrChampReport*> champs;
  switch (aReportMaitre.EtatType()) {
    case etTableau:
    case etGraphique:
      AjouterCoches(champs, aReportMaitre.zrChampLigneList());
      AjouterCoches(champs, aReportMaitre.zrChampColonneList());
      break;
    case etListing: AjouterCoches(champs, aReportMaitre.zrChampListingList(), &IsValeurDetailListing); break;
    case etCamembert: AjouterCoches(champs, aReportMaitre.zrChampLigneList()); break;
    default: break;
  }
  // Break fields are added whatever the report type, including the types the switch leaves to
  // default.
  AjouterCoches(champs, aReportMaitre.zrChampRuptureList());
  return champs;
}

}  // namespace

// Returns the empty OR group that receives one child group per selected cell. A root that is not
// an OR simply gets it as a further child. A root A OR B becomes (A OR B) AND (drill), because A
// OR B OR (drill) would let through rows that the drill excludes.
TzrFiltreReportGroupe* ClassCreerNouveauFiltreRacine(TzrReport& aReportDetail, bool aIsWhere) {
  TzrFiltreReportGroupe* racine = &Racine(aReportDetail, aIsWhere);
  if (racine->OperateurLogique() == opOu) {
    // The drill's OR group must not join the report's own alternatives: the old root goes under a
    // new AND root.
    TzrFiltreReportGroupe* ancienne = racine;
    // The old root gives up the root name before the new root is created with it, and is named
    // again once it is part of the new tree.
    ancienne->SetNom(ancienne->NouveauNomGroupe());
    racine = new TzrFiltreReportGroupe(&aReportDetail, nullptr, std::string(kNomRacineFiltre));
    racine->AjouterEnfant(ancienne);
    ancienne->SetNom(racine->NouveauNomGroupe());
    if (aIsWhere) {
      aReportDetail.SetzrFiltreWhere(racine);
    } else {
      aReportDetail.SetzrFiltreHaving(racine);
    }
  }
  TzrFiltreReportGroupe* groupe = NouveauGroupe(aReportDetail, *racine, *racine);
  groupe->SetOperateurLogique(opOu);
  return groupe;
}

void ClassZoom_CreerFiltre(const TzrEnregistrement& aEnregistrement, TzrReport& aReportMaitre,
                           TzrReport& aReportDetail, TzrFiltreReportGroupe& aGroupeParentWhere,
                           TzrFiltreReportGroupe& aGroupeParentHaving) {
  for (TzrChampReport* champ : ChampsFiltrants(aReportMaitre)) {
    // A field that has a source is judged by it: a source that is a report field must belong to
    // aReportDetail, and any other source is accepted as it stands. A field without a source must
    // itself belong to aReportDetail.
    TzrChamp* source = champ->zrChampSource();
    auto* sourceReport = dynamic_cast<TzrChampReport*>(source);
    // Only the dimensions the detail shares: a report field must be the detail's own.
    if (sourceReport ? sourceReport->Report() != &aReportDetail : (!source && champ->Report() != &aReportDetail))
      continue;
    // A field outside the query has no value in the record: no filter rather than a wrong one.
    if (!aEnregistrement.HasItem(champ->PlaceDansRequete)) continue;
    const TTexteValeur valeur = aEnregistrement.GetValeur(champ->PlaceDansRequete);
    // A total covers all members of its dimension and brings no condition: a cell on the total of
    // Region for 2023 filters on the year alone.
    if (valeur == kValueAll) continue;

    // A condition on an aggregate cannot stand in a WHERE clause, so it goes to the HAVING group
    // with the source's aggregation.
    const bool isHaving = sourceReport && sourceReport->Agregation() != aAucune;
    TzrFiltreReportGroupe& parent = isHaving ? aGroupeParentHaving : aGroupeParentWhere;
    auto* filtre = new TzrFiltreReport(&aReportDetail);
    filtre->SetzrChamp(source ? source : champ);
    if (isHaving) filtre->SetAgregation(sourceReport->Agregation());
    filtre->Valeur1().Add(valeur.empty() ? std::string(kValueEmpty) : valeur.str());
    parent.AjouterEnfant(filtre);
  }
}

TzrTableauSimple* Zoom_RetrouverTableauSimple(TzrReport& aReport, const TzrTableauSimpleArray& aTableauSimpleArray,
                                              const std::string& aCommentaire) {
  // A single table is returned without comparing its breaks, and no table at all gives null.
  if (aTableauSimpleArray.size() < 2) return aTableauSimpleArray.empty() ? nullptr : aTableauSimpleArray[0].get();
  ListeDelimitee definition = InitialiserListeCommentaire();
  definition.SetTexte(DecompresserCommentaireReport(aCommentaire));
  StringList valeurs;
  valeurs.SetCommaText(definition.Valeur("ValeurRupture"));
  std::size_t suivante = 0;
  TzrChampReportList& ruptures = aReport.zrChampRuptureList();
  for (std::size_t i = 0; i < ruptures.Count(); ++i) {
    TzrChampReport* champ = ruptures.GetItem(i);
    if (!champ->IsChecked) continue;
    // Values are dealt out to the checked breaks in order. With "France,2023", the first checked
    // break gets France, the second 2023 and a third an empty text. This changes the break fields
    // of aReport itself.
    champ->SetValeurTexteDirecte(suivante < valeurs.Count() ? valeurs[suivante] : std::string());
    ++suivante;
  }
  // Refilled once the values are set, since the tables are compared break by break in the order of
  // this list.
  aReport.RemplirChampRuptureTrieeList();
  const TzrChampReportList& triees = aReport.zrChampRuptureTrieeList();
  for (const auto& tableau : aTableauSimpleArray) {
    // The count test also keeps GetValeurRupture within the table's own breaks. With no break in
    // the sorted list, the first table matches.
    bool isEgal = tableau->GetCountRupture() >= static_cast<int>(triees.Count());
    for (std::size_t i = 0; i < triees.Count() && isEgal; ++i)
      isEgal = tableau->GetValeurRupture(static_cast<int>(i)) == triees.GetItem(i)->ValeurTexteDirecte();
    if (isEgal) return tableau.get();
  }
  return nullptr;
}

// posX and posY are offsets from the report's anchor cell. False means that the cell designates no
// record, while a table that cannot be found raises an exception; both new groups are freed in
// either case.
bool ClassZoom_RajouterFiltreZoom_Cellule(TzrReport& aReportMaitre, TzrReport& aReportDetail, int posX, int posY,
                                          TzrFiltreReportGroupe& aFiltreRacineWhere,
                                          TzrFiltreReportGroupe& aFiltreRacineHaving,
                                          const TzrTableauSimpleArray& aTableauSimpleArray,
                                          const std::string& aTexteCommentaire) {
  // Freed again unless the cell gives a record.
  std::unique_ptr<TzrFiltreReportGroupe, void (*)(TzrFiltreReportGroupe*)> groupeWhere(
      NouveauGroupe(aReportDetail, aFiltreRacineWhere, Racine(aReportDetail, true)),
      [](TzrFiltreReportGroupe* g) { g->Liberer(); });
  std::unique_ptr<TzrFiltreReportGroupe, void (*)(TzrFiltreReportGroupe*)> groupeHaving(
      NouveauGroupe(aReportDetail, aFiltreRacineHaving, Racine(aReportDetail, false)),
      [](TzrFiltreReportGroupe* g) { g->Liberer(); });

  TzrTableauSimple* tableau = Zoom_RetrouverTableauSimple(aReportMaitre, aTableauSimpleArray, aTexteCommentaire);
  if (!tableau) throw ExceptionDetail(Msg(strrs_ImpRetrouverReportDeSelection));
  const int ligne = posY + tableau->GetHauteurColonne(true);
  const int colonne = posX + tableau->GetLargeurLigne(true);
  // Cells above or left of the table (labels, drop-downs) are no place in it.
  if (ligne < 0 || colonne < 0 || ligne >= tableau->GetHauteur(false) || colonne >= tableau->GetLargeur(false))
    return false;
  const TzrCellule* cellule = tableau->GetCellule(ligne, colonne);
  if (!cellule || !cellule->zrEnregistrement) return false;

  ClassZoom_CreerFiltre(*cellule->zrEnregistrement, aReportMaitre, aReportDetail, *groupeWhere, *groupeHaving);
  // Ownership passes to the trees before the two calls below, which may free these very groups
  // when an earlier cell left an empty one; otherwise the smart pointers would free them a second
  // time.
  groupeWhere.release();
  groupeHaving.release();
  ToutesLignesSiCelluleSansFiltre(aFiltreRacineWhere);
  ToutesLignesSiCelluleSansFiltre(aFiltreRacineHaving);
  return true;
}

bool ClassZoom_RajouterFiltreZoom(TzrTableur& aTableur, TzrReport& aReportMaitre, TzrReport& aReportDetail,
                                  const std::string& aTexteCommentaire, TzrRange& aSelection,
                                  const TzrTableauSimpleArray& aTableauSimpleArray) {
  // Both OR groups are created once, before the cells are walked, so that the cells become
  // alternatives to each other.
  TzrFiltreReportGroupe* where = ClassCreerNouveauFiltreRacine(aReportDetail, true);
  TzrFiltreReportGroupe* having = ClassCreerNouveauFiltreRacine(aReportDetail, false);
  bool resultat = false;
  std::unique_ptr<TzrRangeList> cellules = aSelection.DecouperRange();
  for (std::size_t i = 0; i < cellules->Count(); ++i) {
    TzrRange* cellule = cellules->GetItem(i);
    std::unique_ptr<TzrRange> ancre = aTableur.GetCelluleCommentaire(cellule);
    if (!ancre) continue;
    // Each break table has its own anchor: the cell's own definition finds its table.
    const std::string commentaire = ancre->GetCommentaire();
    if (!IsMemeCommentaireReport(commentaire, aTexteCommentaire)) continue;
    resultat = ClassZoom_RajouterFiltreZoom_Cellule(
        aReportMaitre, aReportDetail, cellule->GetIndexColonne() - ancre->GetIndexColonne(),
        cellule->GetIndexLigne() - ancre->GetIndexLigne(), *where, *having, aTableauSimpleArray, commentaire);
  }
  // The roots are fetched again because ClassCreerNouveauFiltreRacine may have put a new one in
  // place. The update runs even when no cell gave a filter.
  Racine(aReportDetail, true).MAJ(false);
  Racine(aReportDetail, false).MAJ(false);
  return resultat;
}

void ClassInitialiserFiltreDetail(TzrReport& aReportMaitre, TzrReport& aReportDetail) {
  TzrFiltreReportGroupe& ancienne = Racine(aReportDetail, true);
  // The copy is made and checked before the detail is touched, so a failed copy leaves its filters
  // as they were.
  auto* copie = dynamic_cast<TzrFiltreReportGroupe*>(Racine(aReportMaitre, true).Clone(&aReportDetail));
  if (!copie) throw ExceptionDetail("Interne : copie de l'arbre de filtres du report " + aReportMaitre.GetNom());
  aReportDetail.SetzrFiltreWhere(copie);
  ancienne.Vider();
  ancienne.Liberer();
  // This has to come before the loop, which writes each condition's negation into its text.
  copie->IntervertirIsNot();
  Racine(aReportDetail, false).Vider();

  const TzrModele* modele = aReportDetail.zrModele();
  const bool isRequeteUnique = modele && !modele->IsMultiRequete();
  std::vector<TzrFiltreGeneral*> filtres;
  copie->GetzrFiltreRecursifList(filtres, false, false);
  for (TzrFiltreGeneral* f : filtres) {
    auto* filtre = dynamic_cast<TzrFiltreReport*>(f);
    if (!filtre) continue;
    // The negation goes into the text, which no longer depends on the master's sheet.
    const auto figerSQL = [filtre] {
      std::string texte = filtre->SQL(nullptr, false, 0, false, nullptr, false);
      // Nothing to apply: an empty hand-written text would be no SQL at all.
      if (texte.empty()) return;
      filtre->Texte = std::move(texte);
      filtre->IsTexteAutomatique = false;
      // The text now carries the negation, so leaving the flag set would apply it twice.
      filtre->SetIsNot(false);
    };
    if (isRequeteUnique && filtre->IsActif() && filtre->IsTexteAutomatique && filtre->IsBonPourSQL(nullptr))
      figerSQL();
    switch (filtre->Choix()) {
      case cListe:
      case cInvite: filtre->SetChoix(cValeur); break;
      case cZone:
        // The text is taken before the choice changes, while the filter is still a zone filter. If
        // it was already frozen above, IsTexteAutomatique is false and the work is not repeated.
        if (filtre->IsTexteAutomatique && filtre->IsFiltreSurZoneAInterpreter()) figerSQL();
        filtre->SetChoix(cValeur);
        break;
      default: break;
    }
  }
}

}  // namespace vantelo
