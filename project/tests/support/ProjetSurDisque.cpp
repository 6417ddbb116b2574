/*
 * Sets process-wide state and prepares project folders; Kernfold only composes a path, while
 * KernfoldChargeable also writes to disk.
 */
#include "project/tests/support/ProjetSurDisque.h"

#include <stdlib.h>

#include <fstream>

#include "core/Editeur.h"
#include "core/Messages.h"
#include "project/Projet.h"
#include "project/ProjetEdition.h"

namespace vantelo::testing {

void DossiersParametres(const std::filesystem::path& aRacine) {
  // The final 1 overwrites a value already set, so a later call moves the hives to its own root.
  setenv("VANTELO_SETTINGS_USER", (aRacine / "user").c_str(), 1);
  setenv("VANTELO_SETTINGS_MACHINE", (aRacine / "machine").c_str(), 1);
  setenv("VANTELO_SETTINGS_USERS", (aRacine / "users").c_str(), 1);
}

void DemarrerProduitData() {
  CreerModuleLangue();
  ActiverLangue(kLangueFrancais);
  SetProduitType(pData);
  SetClasseProjet(&ConstruireProjet<TzrProjetData>);
}

std::string Kernfold(const std::filesystem::path& aRacine, const std::string& aNom) {
  // "/tmp/a" and "P1" give "/tmp/a/P1/"; an absolute aNom would replace aRacine.
  return (aRacine / aNom).string() + "/";
}

std::string KernfoldChargeable(const std::filesystem::path& aRacine, const std::string& aNom) {
  std::filesystem::create_directories(aRacine / aNom);
  // The temporary stream closes when this statement ends, so the document is written out before
  // the caller gets the path.
  std::ofstream(aRacine / aNom / "Utilisateur.inf", std::ios::binary | std::ios::trunc) << "<TzrUtilisateurList/>";
  return Kernfold(aRacine, aNom);
}

}  // namespace vantelo::testing
