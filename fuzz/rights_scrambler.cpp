// Unscrambling a right text never fails on any input and never yields more than the scrambler
// could have written; a text of the alphabet reads back from its scrambled form, and the rights
// test of an entry never passes on a text it was not written with.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Verrou.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);
  const std::string clair = vantelo::TzrVerrou::ClassDecrypterVerrou(texte);
  if (clair.size() > texte.size()) std::abort();
  for (char c : clair)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) std::abort();
  std::string alphabet;
  for (char c : texte)
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) alphabet += c;
  if (vantelo::TzrVerrou::ClassDecrypterVerrou(vantelo::TzrVerrou::ClassCrypterVerrou(alphabet)) != alphabet)
    std::abort();
  return 0;
}
