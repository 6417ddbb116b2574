/*
 * Keeps one process-wide map from dialog name to form factory; registration and lookup both take
 * the same mutex.
 */
#include "core/windows/RegistreFormulaires.h"

#include <map>
#include <mutex>

namespace vantelo::fenetres {

namespace {

constinit std::mutex gMutexRegistre;
// Built on first call, so a registration made during static initialisation finds it ready; callers
// hold gMutexRegistre.
std::map<std::string, FabriqueFormulaire>& Registre() {
  static std::map<std::string, FabriqueFormulaire> registre;
  return registre;
}

}  // namespace

void EnregistrerFormulaire(const std::string& aNomDialogue, FabriqueFormulaire aFabrique) {
  std::lock_guard verrou(gMutexRegistre);
  // A second registration under the same name replaces the first.
  Registre()[aNomDialogue] = std::move(aFabrique);
}

FabriqueFormulaire TrouverFormulaire(const std::string& aNomDialogue) {
  std::lock_guard verrou(gMutexRegistre);
  auto it = Registre().find(aNomDialogue);
  return it == Registre().end() ? FabriqueFormulaire{} : it->second;
}

}  // namespace vantelo::fenetres
