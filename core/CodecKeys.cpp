#include "core/CodecKeys.h"

#include <algorithm>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"

namespace vantelo {

namespace {

// Defaults shipped with the product. Changing one makes every text protected with the old value
// unreadable, so they are overridden per installation, never edited here.
constexpr CleDES kCleChiffrementParDefaut = {0x5E, 0x2B, 0xC7, 0x91, 0x3A, 0xF4, 0x68, 0xD0};
constexpr const char* kCleBrouillageParDefaut = "QZKMWTRBHXNVLPJ";
constexpr const char* kCleVerrouParDefaut = "hqmvbztkrwpxdalgoycesnjfuihdqbvmkztxwrplaegycsnjof";

struct Cles {
  CleDES des = kCleChiffrementParDefaut;
  std::string brouillage = kCleBrouillageParDefaut;
  std::string verrou = kCleVerrouParDefaut;
};

bool IsCleBrouillageValide(const std::string& cle) {
  return cle.size() == 15 && std::all_of(cle.begin(), cle.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool IsCleVerrouValide(const std::string& cle) {
  return cle.size() == 50 && std::all_of(cle.begin(), cle.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The installation's values under the machine's parameter key where set. A corrupt machine hive
// or a value set but malformed is an error, never a silent fall-back to the defaults: texts
// protected under the default would not read on installations that set their own key.
Cles LireCles() {
  Cles cles;
  Registry registre(HKEY_LOCAL_MACHINE);
  if (!registre.OpenKeyReadOnly(CleRegistreParametre())) return cles;
  const auto malForme = [](const char* aValeur, const char* aAttendu) {
    return ExceptionDetail(Msg(strrs_CleInstallationMalFormee, aValeur, CleRegistreParametre()), aAttendu);
  };
  if (registre.ValueExists("CleChiffrement")) {
    constexpr const char* kAttendu = "8 octets (valeur binaire)";
    if (registre.GetDataType("CleChiffrement") != RegistryDataType::Binary) throw malForme("CleChiffrement", kAttendu);
    std::vector<std::uint8_t> valeur = registre.ReadBinary("CleChiffrement");
    if (valeur.size() != cles.des.size()) throw malForme("CleChiffrement", kAttendu);
    std::copy(valeur.begin(), valeur.end(), cles.des.begin());
  }
  if (registre.ValueExists("CleBrouillage")) {
    constexpr const char* kAttendu = "15 lettres majuscules de A à Z (valeur texte)";
    if (registre.GetDataType("CleBrouillage") != RegistryDataType::Text) throw malForme("CleBrouillage", kAttendu);
    std::string valeur = registre.ReadString("CleBrouillage");
    if (!IsCleBrouillageValide(valeur)) throw malForme("CleBrouillage", kAttendu);
    cles.brouillage = valeur;
  }
  if (registre.ValueExists("CleVerrou")) {
    constexpr const char* kAttendu = "50 lettres minuscules de a à z (valeur texte)";
    if (registre.GetDataType("CleVerrou") != RegistryDataType::Text) throw malForme("CleVerrou", kAttendu);
    std::string valeur = registre.ReadString("CleVerrou");
    if (!IsCleVerrouValide(valeur)) throw malForme("CleVerrou", kAttendu);
    cles.verrou = valeur;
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

std::string CleVerrou() { return ClesInstallation().verrou; }

}  // namespace vantelo
