#pragma once
// The password policy of a project. Its items, their enciphered storage and the checks come with
// the users module; the project owns the object and has it read and write its keys of section
// "Configuration" of the settings ini.

#include "core/Component.h"

namespace vantelo {

class SettingsIni;

class TzrGestionPassword : public TzrComponent {
 public:
  explicit TzrGestionPassword(TzrComponent* aOwner) : TzrComponent(aOwner) {}
  // Reads and writes the policy's keys; the keys of the section stay in the file as they are
  // until the policy itself reads them.
  virtual void Charger(const SettingsIni&) {}
  virtual void Sauver(SettingsIni&) const {}
};

}  // namespace vantelo
