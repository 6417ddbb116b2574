#include "core/ProjetRegistre.h"

#include <atomic>
#include <exception>

#include "core/Editeur.h"

namespace vantelo {
namespace {

constinit std::atomic<bool> gRunsInBackground{false};

}  // namespace

void SetRunsInBackground(bool runsInBackground) {
  gRunsInBackground.store(runsInBackground, std::memory_order_release);
}

bool RunsInBackground() { return gRunsInBackground.load(std::memory_order_acquire); }

RootKey ClassGetRootKeyParDefaut() {
  switch (GetProduitType()) {
    case pConsole: return HKEY_USERS;
    case pIntake:
    case pIntakeWin:
    case pMessengerRun:
    case pMessengerRunWin: return HKEY_LOCAL_MACHINE;
    case pMessenger: return RunsInBackground() ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    default: return HKEY_CURRENT_USER;
  }
}

std::unique_ptr<Registry> ClassOuvrirRegistreParametre(bool aIsRootKeyParDefaut, bool aIsEcriture, RootKey aRootKey) {
  try {
    auto registry = std::make_unique<Registry>(aIsRootKeyParDefaut ? ClassGetRootKeyParDefaut() : aRootKey);
    const std::string cle = CleRegistreParametre();
    const bool ouverte = aIsEcriture ? registry->OpenKey(cle, true) : registry->OpenKeyReadOnly(cle);
    if (ouverte) return registry;
  } catch (const std::exception&) {
    // A hive that cannot be read or written is a key that cannot be opened: callers fall back.
  }
  return nullptr;
}

}  // namespace vantelo
