/*
 * Holds the recipients as references into the owning project's user list and carries them across a
 * reload of those users by name. EnregistrerNomDestinataire has to run while the old users still
 * exist, RecupererDestinataire once the new ones are loaded.
 */
#include "distribution/DestinataireOwner.h"

#include "project/Projet.h"

namespace vantelo {

TzrDestinataireOwner::TzrDestinataireOwner(TzrComponent* aOwner) : TzrPermission(aOwner) {}

TzrDestinataireOwner::TzrDestinataireOwner(TzrComponent* aOwner, TzrList* aList, const std::string& aNom)
    : TzrPermission(aOwner, aList, aNom) {}

TzrDestinataireOwner::~TzrDestinataireOwner() { FzrDestinataireList.Clear(); }

TzrProjet* TzrDestinataireOwner::Projet() const { return dynamic_cast<TzrProjet*>(Owner()); }

void TzrDestinataireOwner::EnregistrerNomDestinataire() {
  FNomDestinataireList.Clear();
  for (TzrComponent* destinataire : FzrDestinataireList.Items()) FNomDestinataireList.Add(destinataire->GetNom());
}

void TzrDestinataireOwner::RecupererDestinataire() {
  FzrDestinataireList.Clear();
  TzrProjet* projet = Projet();
  // Without a project as owner every name is skipped and the recipient list ends empty.
  TzrUtilisateurList* utilisateurs = projet ? projet->zrUtilisateurList() : nullptr;
  for (std::size_t i = 0; i < FNomDestinataireList.Count(); ++i) {
    TzrUtilisateur* utilisateur = utilisateurs ? utilisateurs->GetByNom(FNomDestinataireList[i]) : nullptr;
    if (utilisateur) FzrDestinataireList.Add(utilisateur);
  }
}

}  // namespace vantelo
