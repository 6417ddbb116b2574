#include "project/ProjetConnexionProp.h"

#include "project/Projet.h"
#include "project/ProjetEdition.h"

namespace vantelo {

IProjetServices& TzrProjetConnexionProp::Services() { return FProjet; }

TzrComponent* TzrProjetConnexionProp::OwnerConnexion() { return &FProjet; }

TzrConnexionList& TzrProjetConnexionProp::zrConnSourceList() { return FProjet.zrConnSourceList(); }

bool TzrProjetConnexionProp::IsNouveauNomConnexionAutorise(const std::string& aNom, const std::string& aChemin) {
  if (auto* data = dynamic_cast<TzrProjetData*>(&FProjet)) return data->IsNouveauNomConnexionAutorise(aNom, aChemin);
  return true;
}

std::optional<std::string> TzrProjetConnexionProp::ChoisirProprietaire(const std::string& /*aProprietaire*/) {
  return std::nullopt;
}

}  // namespace vantelo
