#pragma once
// The project class's access to the product's parameter settings. The project class delegates
// its class operations of the same names to these.

#include <memory>

#include "core/Registry.h"

namespace vantelo {

// The process runs as the messenger's run window: the product type says so, or the host's command
// line holds the argument "/run" (any case).
bool ClassGetIsRunWin();
// The process runs as the messenger's background task: the product type pMessengerRun, or the
// argument "/icon" (any case).
bool ClassGetIsTacheFond();

// The default hive for the process-wide product type: HKEY_USERS for the console; the machine hive
// for the unattended products (intake, messenger runners, and the messenger when it runs as a
// background task or as the run window); the current user's otherwise.
RootKey ClassGetRootKeyParDefaut();

// An accessor opened on the product's connection key ("\Connexion"), with the same rules as the
// parameter key below.
std::unique_ptr<Registry> ClassOuvrirRegistreConnexion(bool aIsRootKeyParDefaut, bool aIsEcriture, RootKey aRootKey);
// The same on the update key ("\MiseaJour").
std::unique_ptr<Registry> ClassOuvrirRegistreMiseaJour(bool aIsRootKeyParDefaut, bool aIsEcriture, RootKey aRootKey);

// An accessor opened on the product's parameter key under the default hive (`aIsRootKeyParDefaut`)
// or under `aRootKey`, or null when the key cannot be opened. For writing (`aIsEcriture`) the key is
// created when missing; for reading it is opened read-only and never created, so that an account
// without write access to the hive still reads it. Never raises.
std::unique_ptr<Registry> ClassOuvrirRegistreParametre(bool aIsRootKeyParDefaut, bool aIsEcriture, RootKey aRootKey);

}  // namespace vantelo
