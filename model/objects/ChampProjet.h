#pragma once
// What fields need of the project above them beyond the connection's project services: the Data
// preference that keeps SQL names, the loading state, and the users whose filters and allowed
// models a field deletion cleans. The project and user classes implement these interfaces.

#include <string>
#include <vector>

#include "connectivity/ProjetServices.h"

namespace vantelo {

class TzrChamp;

// A user as a field deletion sees it.
class IUtilisateurChamps {
 public:
  virtual ~IUtilisateurChamps() = default;
  // Removes the conditions on aChamp from the user's WHERE and HAVING groups; true when any went.
  virtual bool SupprimerFiltreUtilisant(const TzrChamp* aChamp) = 0;
  // Removes aChamp from the forbidden fields of each of the user's allowed models; true when any went.
  virtual bool SupprimerChampInterdit(const TzrChamp* aChamp) = 0;
};

class IProjetChamps {
 public:
  virtual ~IProjetChamps() = default;
  // The Data preference: new fields keep their name as personalised SQL name.
  virtual bool IsNomSQLConserved() const = 0;
  // The project is loading.
  virtual bool IsEnChargement() const = 0;
  // A Data project deleting its current model.
  virtual bool IsSuppressionModeleEC() const = 0;
  // The project has a user list.
  virtual bool HasUtilisateurList() const = 0;
  virtual void ChargerUtilisateurList() = 0;
  // Saves the users document; false when it was not written (the user was told).
  virtual bool SauverUtilisateurList() = 0;
  // A field of the model aNomArbreModele changed its SQL name: the users' filters that name the
  // field follow, then the users are saved.
  virtual void RenommerChampDansFiltresUtilisateurs(const std::string& aNomArbreModele,
                                                    const std::string& aAncienNomSQL,
                                                    const std::string& aNouveauNomSQL) = 0;
  // Asks for the users file to be saved later.
  virtual void SetIsSauverUtilisateurList(bool aValeur) = 0;
  virtual std::vector<IUtilisateurChamps*> UtilisateursChamps() = 0;
};

// The field services of a project (nullptr when the project does not provide them).
inline IProjetChamps* ProjetChamps(IProjetServices* aProjet) { return dynamic_cast<IProjetChamps*>(aProjet); }

}  // namespace vantelo
