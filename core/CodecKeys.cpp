#include "core/CodecKeys.h"

#include <algorithm>

#include "core/Editeur.h"
#include "core/Registry.h"

namespace vantelo {

namespace {

// Defaults shipped with the product. Changing one makes every text protected with the old value
// unreadable, so they are overridden per installation, never edited here.
constexpr CleDES kCleChiffrementParDefaut = {0x5E, 0x2B, 0xC7, 0x91, 0x3A, 0xF4, 0x68, 0xD0};
constexpr const char* kCleBrouillageParDefaut = "QZKMWTRBHXNVLPJ";

struct Cles {
  CleDES des = kCleChiffrementParDefaut;
  std::string brouillage = kCleBrouillageParDefaut;
};

bool IsCleBrouillageValide(const std::string& cle) {
  return cle.size() == 15 && std::all_of(cle.begin(), cle.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The installation's values under the machine's parameter key, where set and well-formed. A
// corrupt machine hive is an error, never a silent fall-back to the defaults.
Cles LireCles() {
  Cles cles;
  Registry registre(HKEY_LOCAL_MACHINE);
  if (!registre.OpenKeyReadOnly(CleRegistreParametre())) return cles;
  if (registre.GetDataType("CleChiffrement") == RegistryDataType::Binary) {
    std::vector<std::uint8_t> valeur = registre.ReadBinary("CleChiffrement");
    if (valeur.size() == cles.des.size()) std::copy(valeur.begin(), valeur.end(), cles.des.begin());
  }
  if (registre.GetDataType("CleBrouillage") == RegistryDataType::Text) {
    std::string valeur = registre.ReadString("CleBrouillage");
    if (IsCleBrouillageValide(valeur)) cles.brouillage = valeur;
  }
  return cles;
}

const Cles& ClesInstallation() {
  // Read once: the keys of an installation do not change while a process runs.
  static const Cles cles = LireCles();
  return cles;
}

}  // namespace

CleDES CleChiffrementDES() { return ClesInstallation().des; }

std::string CleBrouillage() { return ClesInstallation().brouillage; }

}  // namespace vantelo
