/*
 * Builds, copies and tears down the WHERE and HAVING trees of an owner, and works out which tables
 * and joins a query needs. The constructors share one routine that makes both roots, while cloning
 * builds an ordinary owner first and then swaps its fresh roots for copies. The join computation
 * is static and touches no owner: it collects the tables the fields read, starts from the
 * available tables and the joins between them, and prunes inward. Formula owners add a lookup that
 * goes through their model to its project.
 */
#include "model/filter/OwnerFiltre.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "connectivity/ProjetServices.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {

namespace {

constexpr const char* kNomRacine = "Racine";

// The tables whose columns aChamp reads: its own table for a source column, the tables of the
// source columns it uses for a calculated field.
void AjouterTablesDuChamp(const TzrChamp* aChamp, std::vector<TzrTable*>& aTables) {
  // Null and already listed tables are skipped, so the result keeps the order of first encounter.
  auto ajouter = [&aTables](TzrTable* table) {
    if (table && std::find(aTables.begin(), aTables.end(), table) == aTables.end()) aTables.push_back(table);
  };
  if (TzrTable* table = aChamp->GetTable()) {
    ajouter(table);
    return;
  }
  if (const auto* champBI = dynamic_cast<const TzrChampBI*>(aChamp)) {
    TzrChampList sources;
    champBI->RemplirChampSourceUtilise(sources, true, true);
    for (std::size_t i = 0; i < sources.Count(); ++i) ajouter(sources.GetItem(i)->GetTable());
  }
}

}  // namespace

TzrOwnerFiltre::TzrOwnerFiltre(TzrComponent* aOwner) : TzrPermission(aOwner) { CreerGroupes(); }

TzrOwnerFiltre::TzrOwnerFiltre(TzrComponent* aOwner, TzrList* aList) : TzrPermission(aOwner, aList) { CreerGroupes(); }

TzrOwnerFiltre::TzrOwnerFiltre(TzrComponent* aOwner, TzrList* aList, std::string aNom)
    : TzrPermission(aOwner, aList, std::move(aNom)) {
  CreerGroupes();
}

// The groups are owned components: the owner's destruction frees whatever is left of them.
TzrOwnerFiltre::~TzrOwnerFiltre() = default;

void TzrOwnerFiltre::CreerGroupes() {
  FzrFiltreWhere = new TzrFiltreGroupe(this, nullptr, kNomRacine);
  FzrFiltreHaving = new TzrFiltreGroupe(this, nullptr, kNomRacine);
}

// The object made is a plain TzrOwnerFiltre even when called on a derived one; a derived class
// overrides this to keep its type and can reuse CopierDans.
TzrComponent* TzrOwnerFiltre::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  auto* copie = new TzrOwnerFiltre(aNouvelOwner, List(), aNom);
  copie->TzrComponent::SetzrTraductionListCommaText(GetzrTraductionListCommaText());
  CopierDans(*copie);
  return copie;
}

void TzrOwnerFiltre::CopierDans(TzrOwnerFiltre& aCopie) const {
  aCopie.IsTenirComptePrecedent = IsTenirComptePrecedent;
  aCopie.IndexDsParent = IndexDsParent;
  // This points to a group the object doesn't own, so the copy must not share it.
  aCopie.zrFiltreParentEC = nullptr;
  // The copy owns its trees, as a new owner does, so that its filters find the copy.
  auto remplacer = [&aCopie](TzrFiltreGroupe*& aCible, const TzrFiltreGroupe* aSource) {
    // The new tree is cloned before the old root is deleted: if Clone throws, the copy still holds
    // its previous root. A null source leaves a null root.
    TzrFiltreGroupe* ancien = aCible;
    aCible = aSource ? dynamic_cast<TzrFiltreGroupe*>(aSource->Clone(&aCopie)) : nullptr;
    if (ancien) delete ancien;
  };
  remplacer(aCopie.FzrFiltreWhere, FzrFiltreWhere);
  remplacer(aCopie.FzrFiltreHaving, FzrFiltreHaving);
}

// Each field is nulled before its tree goes, so no code running meanwhile can reach a dying root
// through it. The base call comes last because it may end this object.
void TzrOwnerFiltre::Liberer() {
  if (FzrFiltreWhere) std::exchange(FzrFiltreWhere, nullptr)->Liberer();
  if (FzrFiltreHaving) std::exchange(FzrFiltreHaving, nullptr)->Liberer();
  TzrPermission::Liberer();
}

void TzrOwnerFiltre::Supprimer() {
  if (FzrFiltreWhere) std::exchange(FzrFiltreWhere, nullptr)->Supprimer();
  if (FzrFiltreHaving) std::exchange(FzrFiltreHaving, nullptr)->Supprimer();
  TzrPermission::Supprimer();
}

// A value-list fill calls this hook, then looks for the first sub-query with IsUtile set; this
// version leaves those flags as they were.
void TzrOwnerFiltre::MarquerRequeteUtile(const TzrChampBIList* /*aChpSelectList*/) {}

void TzrOwnerFiltre::ClassRemplirListeJointureIntelligente(const TzrModele* aModele,
                                                           const TzrTableList& aTableDispoList,
                                                           const TzrChampList& aChpSourceList,
                                                           TzrJointureList& aJointureUtiliseeList,
                                                           TzrTableList* aTableUtiliseeList) {
  TzrTableList tableTemporaire;
  TzrTableList& utilisees = aTableUtiliseeList ? *aTableUtiliseeList : tableTemporaire;

  std::vector<TzrTable*> besoins;
  for (std::size_t i = 0; i < aChpSourceList.Count(); ++i) AjouterTablesDuChamp(aChpSourceList.GetItem(i), besoins);
  for (TzrTable* table : besoins)
    if (!utilisees.Contient(table)) utilisees.Add(table);
  // A single table needs no join, so the join list stays untouched. With no table needed the count
  // is 0 and pruning still runs.
  if (utilisees.Count() == 1) return;

  utilisees.Clear();
  for (std::size_t i = 0; i < aTableDispoList.Count(); ++i) utilisees.Add(aTableDispoList.GetItem(i));
  if (const TzrJointureList* jointures = aModele ? aModele->zrJointureList() : nullptr) {
    for (std::size_t i = 0; i < jointures->Count(); ++i) {
      TzrJointure* jointure = jointures->GetItem(i);
      const TzrTable* table1 = jointure->RetrouverTable1();
      const TzrTable* table2 = jointure->RetrouverTable2();
      if (table1 && table2 && aTableDispoList.Contient(table1) && aTableDispoList.Contient(table2))
        aJointureUtiliseeList.Add(jointure);
    }
  }

  // Dead ends go, repeatedly: a table no field needs and with fewer than two neighbours leaves
  // with the joins that reach it. What remains are the needed tables and the paths and cycles
  // between them.
  for (bool isRetire = true; isRetire;) {
    // One pass may not be enough. With joins A-B, B-C, C-D, needed tables A and B, and list order
    // A, B, D, C, the first pass meets C while it has two neighbours and removes only D; the
    // second removes C.
    isRetire = false;
    // Walking backwards keeps the indexes still to visit valid after Delete.
    for (std::size_t i = utilisees.Count(); i-- > 0;) {
      TzrTable* table = utilisees.GetItem(i);
      if (std::find(besoins.begin(), besoins.end(), table) != besoins.end()) continue;
      std::vector<const TzrTable*> voisins;
      for (std::size_t j = 0; j < aJointureUtiliseeList.Count(); ++j) {
        const TzrJointure* jointure = aJointureUtiliseeList.GetItem(j);
        const TzrTable* voisin = nullptr;
        if (jointure->RetrouverTable1() == table) voisin = jointure->RetrouverTable2();
        else if (jointure->RetrouverTable2() == table) voisin = jointure->RetrouverTable1();
        // Neighbours are counted once each, so two joins to the same table don't save a dead end.
        if (voisin && std::find(voisins.begin(), voisins.end(), voisin) == voisins.end()) voisins.push_back(voisin);
      }
      if (voisins.size() >= 2) continue;
      for (std::size_t j = aJointureUtiliseeList.Count(); j-- > 0;) {
        const TzrJointure* jointure = aJointureUtiliseeList.GetItem(j);
        if (jointure->RetrouverTable1() == table || jointure->RetrouverTable2() == table)
          aJointureUtiliseeList.Delete(j);
      }
      utilisees.Delete(i);
      isRetire = true;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// TzrOwnerFormule

std::optional<CorrespondenceTable> TzrOwnerFormule::GetTableCorres(std::string_view aNom) const {
  const TzrModele* modele = GetModele();
  // A null project and one that doesn't implement the interface both give nullptr here.
  auto* projet = modele ? dynamic_cast<IProjetTablesCorres*>(modele->Projet()) : nullptr;
  if (!projet) return std::nullopt;
  return projet->GetTableCorres(aNom);
}

}  // namespace vantelo
