#include "core/ProjetRegistre.h"

#include <exception>
#include <string>

#include "core/Editeur.h"
#include "core/Systeme.h"

namespace vantelo {
namespace {

std::unique_ptr<Registry> Ouvrir(const std::string& aCle, bool aIsRootKeyParDefaut, bool aIsEcriture,
                                 RootKey aRootKey) {
  try {
    auto registry = std::make_unique<Registry>(aIsRootKeyParDefaut ? ClassGetRootKeyParDefaut() : aRootKey);
    const bool ouverte = aIsEcriture ? registry->OpenKey(aCle, true) : registry->OpenKeyReadOnly(aCle);
    if (ouverte) return registry;
  } catch (const std::exception&) {
    // A hive that cannot be read or written is a key that cannot be opened: callers fall back.
  }
  return nullptr;
}

}  // namespace

bool ClassGetIsRunWin() { return GetProduitType() == pMessengerRunWin || IsParametrePresent("/run"); }

bool ClassGetIsTacheFond() { return GetProduitType() == pMessengerRun || IsParametrePresent("/icon"); }

RootKey ClassGetRootKeyParDefaut() {
  switch (GetProduitType()) {
    case pConsole: return HKEY_USERS;
    case pIntake:
    case pIntakeWin:
    case pMessengerRun:
    case pMessengerRunWin: return HKEY_LOCAL_MACHINE;
    case pMessenger: return ClassGetIsTacheFond() || ClassGetIsRunWin() ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    default: return HKEY_CURRENT_USER;
  }
}

std::unique_ptr<Registry> ClassOuvrirRegistreParametre(bool aIsRootKeyParDefaut, bool aIsEcriture, RootKey aRootKey) {
  return Ouvrir(CleRegistreParametre(), aIsRootKeyParDefaut, aIsEcriture, aRootKey);
}

// Read-only when not writing: the unattended products read the machine hive, which their account
// may not be allowed to write.
std::unique_ptr<Registry> ClassOuvrirRegistreConnexion(bool aIsRootKeyParDefaut, bool aIsEcriture, RootKey aRootKey) {
  return Ouvrir(CleRegistreConnexion(), aIsRootKeyParDefaut, aIsEcriture, aRootKey);
}

std::unique_ptr<Registry> ClassOuvrirRegistreMiseaJour(bool aIsRootKeyParDefaut, bool aIsEcriture, RootKey aRootKey) {
  return Ouvrir(CleRegistreMiseAJour(), aIsRootKeyParDefaut, aIsEcriture, aRootKey);
}

}  // namespace vantelo
