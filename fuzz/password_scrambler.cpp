// Unscrambling must refuse any text cleanly, and any (valid UTF-8) password must read back
// from its scrambled form.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Exception.h"
#include "core/PasswordScrambler.h"
#include "core/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);
  try {
    (void)vantelo::DecrypterMotDePasse(texte);
  } catch (const vantelo::ExceptionDetail&) {}
  const std::string valide = vantelo::SanitizeUtf8(texte);
  if (vantelo::DecrypterMotDePasse(vantelo::CrypterMotDePasse(valide)) != valide) std::abort();
  return 0;
}
