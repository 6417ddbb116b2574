// What models and fields ask of their project: the users and distributed folders their deletion
// and renames touch.

#include "core/Editeur.h"
#include "model/filter/FiltreUtilisateur.h"
#include "project/DossierDiffuse.h"
#include "project/Projet.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"

namespace vantelo {

// Answers what models and fields need from the project's users and distributed folders, and
// carries model and field renames into the users' filters. A project holds either a whole users
// list or one user alone, so code such as UtilisateursChamps tries the list first and falls back
// on the lone user. A rename with a list reloads it, changes each user and saves; during a load it
// skips the reload and only marks the list for saving.
bool TzrProjet::IsProjetData() const { return IsProduitData(); }

bool TzrProjet::IsNomSQLConserved() const {
  // The preference is held by TzrProjetData; a project of another type answers false.
  const auto* data = dynamic_cast<const TzrProjetData*>(this);
  return data && data->zrPreferenceData().IsNomSQLConserved;
}

void TzrProjet::ChargerUtilisateurList() {
  if (!FzrUtilisateurList) return;
  // Copied as text before the reload, which may replace the user objects; the current user is then
  // found again by this name.
  const std::string nomCourant = FzrUtilisateur ? FzrUtilisateur->GetNom() : std::string();
  ChargerUtilisateurList(false, false);
  FzrUtilisateur = FzrUtilisateurList->GetByNom(nomCourant);
}

void TzrProjet::ChargerDossierDiffuseEtUtilisateur() {
  ChargerDossierDiffuseList();
  ChargerUtilisateurList();
}

std::vector<IUtilisateurChamps*> TzrProjet::UtilisateursChamps() {
  std::vector<IUtilisateurChamps*> utilisateurs;
  if (FzrUtilisateurList) {
    for (std::size_t i = 0; i < FzrUtilisateurList->Count(); ++i)
      if (auto* u = dynamic_cast<IUtilisateurChamps*>(FzrUtilisateurList->GetItem(i))) utilisateurs.push_back(u);
  } else if (auto* u = dynamic_cast<IUtilisateurChamps*>(FzrUtilisateur)) {
    utilisateurs.push_back(u);
  }
  // Empty when there is neither list nor user, since casting a null user gives null. The pointers
  // are borrowed: do not keep them across a reload of the users.
  return utilisateurs;
}

bool TzrProjet::IsModeleDiffuse(const TzrModele* aModele) const {
  return FzrDossierDiffuseList && FzrDossierDiffuseList->HasModele(aModele);
}

bool TzrProjet::RetirerModeleDesDossiersDiffuses(const TzrModele* aModele) {
  // The folders only compare the model's address: it is neither read nor changed through it.
  return FzrDossierDiffuseList && FzrDossierDiffuseList->RetirerModeleDesDossiers(const_cast<TzrModele*>(aModele));
}

bool TzrProjet::SauverDossierDiffuse() { return SauverDossierDiffuseList(); }

void TzrProjet::SauverUtilisateurModeles() { SauverUtilisateurList(nullptr, true, false); }

void TzrProjet::SupprimerModeleAutorise(const TzrModele* aModele) {
  if (FzrUtilisateurList) {
    FzrUtilisateurList->SupprimerModeleAutorise(aModele);
    return;
  }
  if (!FzrUtilisateur) return;
  TzrModeleAutoriseList& entrees = FzrUtilisateur->zrModeleAutoriseList();
  // Walked from the end so that the indexes still to visit stay right if Liberer takes the entry
  // out of the list. With 3 entries i runs 2, 1, 0; with none, the test fails before the unsigned
  // index is used.
  for (std::size_t i = entrees.Count(); i-- > 0;)
    if (entrees.GetItem(i)->zrModele() == aModele) entrees.GetItem(i)->Liberer();
}

namespace {

// Applies aChanger to every user of the project and saves them as the renames require.
template <typename F>
void ChangerUtilisateurs(TzrProjet& aProjet, TzrUtilisateurList* aListe, TzrUtilisateur* aSeul, const F& aChanger) {
  if (!aListe) {
    // The project keeps its user alone: the users document is not this project's to write.
    if (aSeul) aChanger(*aSeul);
    return;
  }
  // Reloaded first, so that the change is applied to the users as they are stored now.
  if (!aProjet.IsEnChargement()) aProjet.ChargerUtilisateurList();
  for (std::size_t i = 0; i < aListe->Count(); ++i) aChanger(*aListe->GetItem(i));
  if (aProjet.IsEnChargement()) aProjet.SetIsSauverUtilisateurList(true);
  else aProjet.SauverUtilisateurList();
}

}  // namespace

void TzrProjet::RenommerModeleDansFiltresUtilisateurs(const std::string& aAncienNomArbre,
                                                      const std::string& aNouveauNomArbre) {
  // Without this test, an unchanged name would reload and save the users for nothing.
  if (aAncienNomArbre == aNouveauNomArbre) return;
  ChangerUtilisateurs(*this, FzrUtilisateurList.get(), FzrUtilisateur, [&](TzrUtilisateur& aUtilisateur) {
    RenommerModeleDansFiltresUtilisateur(aUtilisateur, aAncienNomArbre, aNouveauNomArbre);
  });
}

void TzrProjet::RenommerChampDansFiltresUtilisateurs(const std::string& aNomArbreModele,
                                                     const std::string& aAncienNomSQL,
                                                     const std::string& aNouveauNomSQL) {
  if (aAncienNomSQL == aNouveauNomSQL) return;
  ChangerUtilisateurs(*this, FzrUtilisateurList.get(), FzrUtilisateur, [&](TzrUtilisateur& aUtilisateur) {
    RenommerChampDansFiltresUtilisateur(aUtilisateur, aNomArbreModele, aAncienNomSQL, aNouveauNomSQL);
  });
}

}  // namespace vantelo
