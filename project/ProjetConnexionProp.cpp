/*
 * Presents one project to the connection-properties window: services, connection owner and
 * connection list all come from the referenced project, which must outlive this object, and a new
 * connection name is checked only when that project is a TzrProjetData.
 */
#include "project/ProjetConnexionProp.h"

#include "core/UserInteraction.h"

#include "project/Projet.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"
#include "project/UtilisateurDialogues.h"

namespace vantelo {

IProjetServices& TzrProjetConnexionProp::Services() { return FProjet; }

TzrComponent* TzrProjetConnexionProp::OwnerConnexion() { return &FProjet; }

TzrConnexionList& TzrProjetConnexionProp::zrConnSourceList() { return FProjet.zrConnSourceList(); }

bool TzrProjetConnexionProp::IsNouveauNomConnexionAutorise(const std::string& aNom, const std::string& aChemin) {
  if (auto* data = dynamic_cast<TzrProjetData*>(&FProjet)) return data->IsNouveauNomConnexionAutorise(aNom, aChemin);
  return true;
}

// An absent value means the window was not confirmed, while an empty string is a real choice, so
// the caller must test the optional before using its text.
std::optional<std::string> TzrProjetConnexionProp::ChoisirProprietaire(const std::string& /*aProprietaire*/) {
  TfChangerProprietaire dialogue;
  dialogue.RemplirTreeViewUtilisateur(&FProjet);
  if (GetUserInteraction()->MontrerControleur(dialogue) != mrOk) return std::nullopt;
  // No entry chosen ("All", or nothing selected): everyone.
  const TzrUtilisateur* choisi = dialogue.GetUtilisateurSelectionne();
  return choisi ? choisi->GetNom() : std::string();
}

}  // namespace vantelo
