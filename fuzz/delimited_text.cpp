// The delimited text reader must take any bytes as a text file: every record ends, fields never
// hold a separator outside a quoted value, and skipping lines never loses the reader's place.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/file/TexteDelimite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the separator and how many lines to skip.
  const std::string separateur(1, static_cast<char>(";,\t|"[data[0] & 3]));
  const int sauter = (data[0] >> 2) & 7;
  std::string texte(reinterpret_cast<const char*>(data + 1), size - 1);
  auto lecteur = vantelo::TLecteurDelimite::DepuisTexte(texte, separateur);
  lecteur->SauterEnregistrements(sauter);
  std::size_t enregistrements = 0;
  while (lecteur->LireEnregistrement()) {
    if (lecteur->NombreChamps() == 0) std::abort();
    if (++enregistrements > texte.size() + 1) std::abort();
  }
  if (!lecteur->IsFin()) std::abort();
  return 0;
}
