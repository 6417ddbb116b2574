// Deciphering must refuse any text cleanly in both forms, and the Unicode form must give back
// any (valid UTF-8) text it enciphered.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Exception.h"
#include "core/TextCipher.h"
#include "core/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);
  for (const bool isUnicode : {true, false}) {
    try {
      (void)vantelo::ClassDecrypter(texte, isUnicode);
    } catch (const vantelo::ExceptionDetail&) {}
  }
  const std::string valide = vantelo::SanitizeUtf8(texte);
  if (vantelo::ClassDecrypter(vantelo::ClassCrypter(valide, true), true) != valide) std::abort();
  return 0;
}
