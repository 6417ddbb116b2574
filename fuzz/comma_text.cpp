// Comma text and Name=Value reading must accept any bytes and write back what it read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view texte(reinterpret_cast<const char*>(data), size);
  vantelo::StringList liste;
  liste.SetCommaText(texte);
  vantelo::StringList relue;
  relue.SetCommaText(liste.CommaText());
  if (relue.Lignes() != liste.Lignes()) std::abort();
  for (std::size_t i = 0; i < liste.Count(); ++i) (void)liste.Values(liste.Names(i));
  liste.SetText(texte);
  return 0;
}
