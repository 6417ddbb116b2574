/*
 * Gives field code a set of free functions for asking things of models and tables, and for
 * removing what still refers to a field. Nearly all are thin forwards that accept a null model or
 * table and answer with false, an empty string or nullptr, so callers need no test of their own;
 * InterpreterChampDansFormule is the exception. The removal functions go through the model's
 * filters, joins and virtual links. No state is kept here.
 */
#include "model/objects/ChampLiens.h"

#include "connectivity/ProjetServices.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo::liens {

// Gives nullptr for a null component or one of another class. The result is modifiable even though
// the argument is const, so constness is no promise to the caller.
TzrModele* CommeModele(const TzrComponent* aComponent) {
  return dynamic_cast<TzrModele*>(const_cast<TzrComponent*>(aComponent));
}

TzrTable* CommeTable(const TzrComponent* aComponent) {
  return dynamic_cast<TzrTable*>(const_cast<TzrComponent*>(aComponent));
}

void MarquerModifie(TzrModele* aModele, bool aIsAvecRAZChargement) {
  if (aModele) aModele->SetIsModified(aIsAvecRAZChargement);
}

bool IsLight(const TzrModele* aModele) { return aModele && aModele->IsLight(); }

bool IsConsolidation(const TzrModele* aModele) { return aModele && aModele->IsModeleConso(); }

bool IsChargement(const TzrModele* aModele) { return aModele && aModele->IsChargement(); }

std::string NomArbre(const TzrModele* aModele) { return aModele ? aModele->NomArbre() : std::string(); }

TzrChampBIList* ChampBIList(TzrModele* aModele) { return aModele ? &aModele->zrChampBIList() : nullptr; }

TzrConnexion* Connexion(const TzrModele* aModele) { return aModele ? aModele->Connexion() : nullptr; }

// The const is cast away to call GetAliasSQL, so a const model here is not guaranteed to stay
// untouched by the call.
std::string AliasSQLModele(const TzrModele* aModele) {
  return aModele ? const_cast<TzrModele*>(aModele)->GetAliasSQL() : std::string();
}

std::string NomTableSQLModele(const TzrModele* aModele) {
  return aModele ? const_cast<TzrModele*>(aModele)->NomTableSQL(true) : std::string();
}

void OublierChampDeleteInsert(TzrModele* aModele, const TzrChampBI* aChamp) {
  // The pointer is cleared only when it designates this very field; another field chosen for the
  // role is kept.
  if (aModele && aModele->zrChampDeleteInsert() == aChamp) aModele->SetzrChampDeleteInsert(nullptr);
}

bool SupprimerFiltreUtilisant(TzrModele* aModele, const TzrChamp* aChamp) {
  if (!aModele) return false;
  bool isSupprime = false;
  // The |= operator evaluates its right side every time, so the having group is processed even
  // when the where group already removed something. A short-circuit || would skip it.
  if (TzrFiltreGroupe* where = aModele->zrFiltreWhere()) isSupprime |= where->SupprimerFiltreUtilisant(aChamp);
  if (TzrFiltreGroupe* having = aModele->zrFiltreHaving()) isSupprime |= having->SupprimerFiltreUtilisant(aChamp);
  return isSupprime;
}

namespace {
void SupprimerDansListe(TzrJointureList* aListe, const TzrChamp* aChamp) {
  if (!aListe) return;
  // Goes backwards so that a removal does not shift the items still to visit. The index is checked
  // again because one deletion may take out several joins: from 5 items, if deleting item 4 leaves
  // 3, index 3 is skipped and 2 is next.
  for (std::size_t i = aListe->Count(); i-- > 0;) {
    if (i >= aListe->Count()) continue;
    TzrJointure* jointure = aListe->GetItem(i);
    // A join goes as soon as either of its two sides is the field.
    if (jointure->zrChamp1() == aChamp || jointure->zrChamp2() == aChamp) jointure->Supprimer();
  }
}
}  // namespace

void SupprimerJointuresSur(TzrModele* aModele, const TzrChamp* aChamp) {
  if (!aModele) return;
  // Virtual links are held in a separate list of the same type, so both must be swept.
  SupprimerDansListe(aModele->zrJointureList(), aChamp);
  SupprimerDansListe(aModele->zrLienVirtuelList(), aChamp);
}

TzrTable* TableParAlias(TzrModele* aModele, const std::string& aAlias) {
  if (!aModele || !aModele->zrTableList()) return nullptr;
  TzrTableList& tables = *aModele->zrTableList();
  for (std::size_t i = 0; i < tables.Count(); ++i) {
    // The first table with that alias is returned, and nullptr when none has it.
    if (tables.GetItem(i)->Alias() == aAlias) return tables.GetItem(i);
  }
  return nullptr;
}

std::string InterpreterChampDansFormule(TzrModele* aModele, const TzrComponent* aOwnerFormule,
                                        const std::string& aFormule, bool aIsFiltreDeleteInsertSuppression,
                                        int aFormuleRC_DecalageIndicEnAmont,
                                        const std::function<int(int, int)>& aCompterCachedEntre, int aIndex) {
  // The model is used without a null test, so the caller must supply one.
  return aModele->InterpreterChampDansFormule(aOwnerFormule, aFormule, aIsFiltreDeleteInsertSuppression,
                                              aFormuleRC_DecalageIndicEnAmont, aCompterCachedEntre, aIndex);
}

TzrChamp* ChampParTableEtNom(TzrModele* aModele, const std::string& aAlias, const std::string& aNom) {
  TzrTable* table = TableParAlias(aModele, aAlias);
  if (!table) return nullptr;
  TzrChampList& champs = table->zrChampList();
  // The plain name is tried first, so a column whose name equals the whole text takes precedence
  // over a description match.
  if (TzrChamp* champ = champs.GetByNom(aNom, false, true)) return champ;
  // References written with the column's description: "name : description".
  return champs.GetByNomDescriptionBDD(aNom);
}

const TzrOptionRegionale* OptionRegionale(const TzrModele* aModele) {
  return aModele ? aModele->GetOptionRegionale() : nullptr;
}

bool IsProprioOuAdmin(const TzrModele* aModele) {
  if (!aModele) return false;
  IProjetServices* projet = TrouverProjet(aModele);
  // Without a project the question is still put to the model, with a null user.
  return aModele->IsProprioOuAdminAvecUtilisant(projet ? projet->zrUtilisateur() : nullptr);
}

TzrModele* ModeleDeTable(const TzrTable* aTable) { return aTable ? aTable->Modele() : nullptr; }
// An empty result can mean either a null table or a table whose alias is empty.
std::string Alias(const TzrTable* aTable) { return aTable ? aTable->Alias() : std::string(); }
std::string NomSQLTable(const TzrTable* aTable) { return aTable ? aTable->GetNomSQL() : std::string(); }
std::string AliasSQLTable(const TzrTable* aTable) { return aTable ? aTable->GetAliasSQL() : std::string(); }
// Points to the table's own list, not a copy, so changes made through it reach the table and it
// must not outlive it.
TzrChampList* ChampList(TzrTable* aTable) { return aTable ? &aTable->zrChampList() : nullptr; }

}  // namespace vantelo::liens
