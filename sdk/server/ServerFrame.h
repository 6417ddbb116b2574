#pragma once
// The library as an automation server: one class factory per class, the four entry points that a
// client's runtime and the registration program call, registration into the settings store.

#include "automation/server/Server.h"

#include <span>
#include <string>

namespace vantelo::automation {

// The class records of the library's factories, in the order they are registered.
std::span<const ClassRecord* const> FactoryClasses();

// A new object of a class of the library, counted and initialised as a client's creation makes it.
// A failure of its construction or initialisation is shown (the "Erreur VOZ" box) and raised as
// an HResultError E_UNEXPECTED with the message.
Ref CreateServerObject(const ClassRecord& record);

// The registration target: the hive whose "Software\Classes" receives the keys. The environment
// variable VANTELO_REGISTRATION_MODE ("user" or "machine") asks for one; otherwise a process not
// run as root registers for its user, root for the machine.
enum class RegistrationMode { User, Machine };
RegistrationMode CurrentRegistrationMode();

// The text shown when a creation fails: the message, with a "." appended when the message is not
// empty and its last character comes after "." in character order.
std::string CreationFailureText(const std::string& message);

}  // namespace vantelo::automation

extern "C" {
HRESULT DllGetClassObject(const CLSID* clsid, const IID* iid, void** object);
HRESULT DllCanUnloadNow(void);
HRESULT DllRegisterServer(void);
HRESULT DllUnregisterServer(void);
}
