#pragma once
// A project as the connection-properties window sees it: its connection list, the owner of its
// connections, the name check of the Data edition and the change-owner window.

#include <optional>
#include <string>

#include "connectivity/ConnexionProp.h"

namespace vantelo {

class TzrProjet;

class TzrProjetConnexionProp : public IProjetConnexionProp {
 public:
  explicit TzrProjetConnexionProp(TzrProjet& aProjet) : FProjet(aProjet) {}

  IProjetServices& Services() override;
  TzrComponent* OwnerConnexion() override;
  TzrConnexionList& zrConnSourceList() override;
  // The Data project's check; the other editions have no model folders to protect here.
  bool IsNouveauNomConnexionAutorise(const std::string& aNom, const std::string& aChemin) override;
  // The change-owner window over the project's users and groups (headless: Cancel, the owner
  // stays).
  std::optional<std::string> ChoisirProprietaire(const std::string& aProprietaire) override;

 private:
  TzrProjet& FProjet;
};

}  // namespace vantelo
