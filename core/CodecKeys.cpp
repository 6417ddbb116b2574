#include "core/CodecKeys.h"

namespace vantelo {
namespace {

// Defaults shipped with the product. Changing one makes every text protected with the old value
// unreadable, so they are overridden per installation, never edited here.
constexpr CleDES kCleChiffrementParDefaut = {0x5E, 0x2B, 0xC7, 0x91, 0x3A, 0xF4, 0x68, 0xD0};
constexpr const char* kCleBrouillageParDefaut = "QZKMWTRBHXNVLPJ";

}  // namespace

CleDES CleChiffrementDES() {
  // To come with the settings store: the binary value "CleChiffrement" (8 bytes) under the
  // machine hive's "Software\Meridane\Vantelo5\Parametre", when present and 8 bytes long.
  return kCleChiffrementParDefaut;
}

std::string CleBrouillage() {
  // To come with the settings store: the text value "CleBrouillage" under the machine hive's
  // "Software\Meridane\Vantelo5\Parametre", when present and made of 15 letters A to Z.
  return kCleBrouillageParDefaut;
}

}  // namespace vantelo
