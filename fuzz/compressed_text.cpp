// Compressed texts and transfer decoding must refuse any bytes cleanly; Base64 of any bytes and
// the compressed form of any (valid UTF-8) text must read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Base64.h"
#include "core/Codec.h"
#include "core/Exception.h"
#include "core/TextEncoding.h"

namespace {

// Enough for any inflation of a fuzz input, small enough to stay within the fuzzer's memory.
constexpr std::size_t kFuzzInflateLimit = std::size_t{64} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the transfer mode and the encoding; the rest is the received text.
  const auto mode = static_cast<vantelo::TEnvoiType>(data[0] & 3);
  const bool isUtf8 = (data[0] & 4) != 0;
  const std::string texte(reinterpret_cast<const char*>(data + 1), size - 1);

  try {
    (void)vantelo::InflateFromText(texte, kFuzzInflateLimit);
  } catch (const vantelo::ExceptionDetail&) {}
  try {
    (void)vantelo::DecompresserTexte(texte);
  } catch (const vantelo::ExceptionDetail&) {}
  try {
    (void)vantelo::DecodeFromTransfer(texte, mode, isUtf8);
  } catch (const vantelo::ExceptionDetail&) {}

  // Any bytes, at any line length, read back from their Base64 text.
  const std::size_t lineLength = data[0] % 80;
  if (vantelo::DecodeBase64(vantelo::EncodeBase64(texte, lineLength)) != texte) std::abort();

  const std::string valide = vantelo::SanitizeUtf8(texte);
  if (vantelo::DecompresserTexte(vantelo::CompresserTexte(valide)) != valide) std::abort();
  if (isUtf8 && vantelo::DecodeFromTransfer(vantelo::EncodeForTransfer(valide, mode, true), mode, true) != valide) {
    std::abort();
  }
  return 0;
}
