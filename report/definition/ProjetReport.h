#pragma once
// What a report needs of its project beyond the connection's project services: the languages, the
// logged-in user's allowed models and the total labels. The project (TzrProjet) is reached through
// an adapter of this layer, kept with the project; test projects may implement the interface
// themselves. A report without a project follows no language and may use every visible field of
// its model.

#include <optional>
#include <string>
#include <vector>

#include "connectivity/ProjetServices.h"

namespace vantelo {

class ProjetLibelles;
class TzrChamp;
class TzrDossierDiffuse;
class TzrDossierDiffuseList;
class TzrLangue;
class TzrLangueList;
class TzrModele;

class IProjetReport {
 public:
  virtual ~IProjetReport() = default;
  // The project has languages active.
  virtual bool GetIsLangueActif() const = 0;
  // The project's languages (nullptr: none).
  virtual const TzrLangueList* zrLangueList() const = 0;
  // The logged-in user's default language, or nullptr.
  virtual TzrLangue* GetLangueUtilisateur() const = 0;
  // The logged-in user's name.
  virtual std::string NomUtilisateur() const = 0;
  // The fields of aModele that the logged-in user may not use in the distributed folder aDossier;
  // none when the model is not allowed there at all.
  virtual std::optional<std::vector<const TzrChamp*>> ChampsInterdits(const TzrModele* aModele,
                                                                      const TzrDossierDiffuse* aDossier) const = 0;
  // The folder's name as messages show it.
  virtual std::string NomDossier(const TzrDossierDiffuse* aDossier) const = 0;
  // The translatable total labels, or nullptr.
  virtual const ProjetLibelles* Libelles() const = 0;
  // In the web-page product: the names of the reporting and the page holding aReport's definition.
  virtual std::string GetNomReporting() const { return {}; }
  virtual std::string GetNomPage() const { return {}; }
  // The distributed folders a report takes its model from (nullptr: none).
  virtual const TzrDossierDiffuseList* zrDossierDiffuseList() const { return nullptr; }
};

// The report services of a project: the project's own implementation when it has one, else for a
// TzrProjet its adapter (made on first use, freed with the project); nullptr for anything else.
IProjetReport* ProjetReport(IProjetServices* aProjet);

}  // namespace vantelo
