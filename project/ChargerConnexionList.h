#pragma once
// The connection-list loader: reads a project's connections and their models. This is the load
// from the project folder ("Modele/<connection>/<connection>.inf" and the ".mdl" files beside
// it); the warehouse connection, the one-user filter, the load through the project server and the
// post-processing of the lists come with the project-files module.

#include <string>

#include "core/Component.h"
#include "project/Projet.h"

namespace vantelo {

class TzrChargerConnexionList {
 public:
  TzrChargerConnexionList(TzrProjet* aProjet, std::string aCompteurProjet, bool aIsChargerAvecUtilisateur,
                          bool aIsAvecAvertissementVersion, bool aIsServeurCrypte, bool aIsUnicode,
                          TGererErreurChargement aGererErreurChargement, int aTemporisationEnvoiFichier);

  // Loads the connections into the project's source list, then their models, calling
  // aLoadingModele once per model and once at the end (without names). A connection or model that
  // cannot be read goes to the load-error handler and the load goes on; without a handler the
  // error is raised. Throws ExceptionDetail for a login through the project server.
  void Executer(TzrLogin* aLogin, const TLoadingModele& aLoadingModele);

  // The root element name of a model document ("TzrModele", "TzrModeleExcel", ...), empty when
  // the file cannot be read.
  static std::string ClassNomRacine(const std::string& aFichier);

 private:
  void Signaler(TzrComponent* aSender, const std::string& aMessage);

  TzrProjet* FProjet;
  std::string FCompteurProjet;
  bool FIsChargerAvecUtilisateur;
  bool FIsAvecAvertissementVersion;
  bool FIsServeurCrypte;
  bool FIsUnicode;
  TGererErreurChargement FGererErreurChargement;
  int FTemporisationEnvoiFichier;
};

}  // namespace vantelo
