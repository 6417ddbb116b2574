/*
 * Turns documents into text fit for transfer or storage, and back. Compression runs zlib over the
 * bytes and writes the result as Base64 lines; reading undoes the two steps in reverse and reports
 * bad input as an ExceptionDetail. Encryption is left to the text cipher, with conversions around
 * it for ANSI documents. The transfer functions combine both according to the mode, and the
 * receiver must use the same mode and encoding flag as the sender.
 */
#include "core/Codec.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "core/Base64.h"
#include "core/Exception.h"
#include "core/TextCipher.h"
#include "core/TextEncoding.h"

namespace vantelo {
namespace {

constexpr std::size_t kLineLength = 76;
// A positive value selects the zlib format, with its header and checksum, for both directions;
// changing it on one side only could make existing texts unreadable.
constexpr int kWindowBits = 15;
constexpr const char* kDonneesInvalides = "Invalid compressed data";

// zlib counts in 32-bit units; larger buffers go through in slices of this size.
constexpr std::size_t kSlice = std::numeric_limits<uInt>::max() / 2;

// Ends a zlib stream whatever happens to the call that uses it.
template <int (*End)(z_stream*)>
struct StreamGuard {
  // The guard is created only after a successful initialisation, so End always receives a valid
  // stream, including when an exception leaves the function.
  z_stream* stream;
  ~StreamGuard() { End(stream); }
};

// zlib writes straight into the result, which grows by doubling when an estimate falls short:
// a bounce buffer would copy every byte once more.
void Grow(std::string& out, std::size_t used, std::size_t limit) {
  if (used < out.size()) return;
  out.resize(std::min(limit, std::max<std::size_t>(out.size() * 2, 65536)));
}

std::string Deflate(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw InternalError("zlib deflate initialisation failed");
  }
  StreamGuard<deflateEnd> guard{&stream};
  // The bound is computed for one slice at most, because uLong may have only 32 bits; larger
  // inputs rely on Grow for the rest.
  std::string out(deflateBound(&stream, static_cast<uLong>(std::min(bytes.size(), kSlice))), '\0');
  std::size_t produced = 0;
  std::size_t consumed = 0;
  int rc = Z_OK;
  do {
    const std::size_t slice = std::min(kSlice, bytes.size() - consumed);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + consumed));
    stream.avail_in = static_cast<uInt>(slice);
    // Only the slice that reaches the end of the input asks zlib to finish. Empty input finishes
    // at once and still yields a valid stream.
    const int flush = consumed + slice == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
    do {
      Grow(out, produced, std::numeric_limits<std::size_t>::max());
      const std::size_t room = std::min(kSlice, out.size() - produced);
      stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
      stream.avail_out = static_cast<uInt>(room);
      // The inner loop repeats while the output room is used up. Room left over means that zlib
      // has taken the whole slice, so next_in can move on to the next one.
      rc = deflate(&stream, flush);
      if (rc == Z_STREAM_ERROR) throw InternalError("zlib deflate failed");
      produced += room - stream.avail_out;
    } while (stream.avail_out == 0);
    consumed += slice;
  } while (rc != Z_STREAM_END);
  out.resize(produced);
  return out;
}

std::string Inflate(std::string_view data, std::size_t maxSize) {
  z_stream stream{};
  if (inflateInit2(&stream, kWindowBits) != Z_OK) throw InternalError("zlib inflate initialisation failed");
  StreamGuard<inflateEnd> guard{&stream};
  // Documents compress about fourfold; one byte over the limit is room enough to see it passed.
  const std::size_t limit = maxSize == std::numeric_limits<std::size_t>::max() ? maxSize : maxSize + 1;
  std::string out(std::min(limit, std::max<std::size_t>(data.size() * 4, 65536)), '\0');
  std::size_t produced = 0;
  std::size_t consumed = 0;
  for (;;) {
    // New input is given only once zlib has used the previous slice; a full output buffer can
    // leave some of it waiting.
    if (stream.avail_in == 0 && consumed < data.size()) {
      const std::size_t slice = std::min(kSlice, data.size() - consumed);
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + consumed));
      stream.avail_in = static_cast<uInt>(slice);
      consumed += slice;
    }
    Grow(out, produced, limit);
    const std::size_t room = std::min(kSlice, out.size() - produced);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
    stream.avail_out = static_cast<uInt>(room);
    const int rc = inflate(&stream, Z_NO_FLUSH);
    const std::size_t written = room - stream.avail_out;
    produced += written;
    // Checked after every call, so a small text that expands enormously stops just past the limit
    // instead of filling memory. Exactly maxSize bytes are still accepted.
    if (produced > maxSize) {
      throw ExceptionDetail(kDonneesInvalides, "the data inflates to more than " + std::to_string(maxSize) + " bytes");
    }
    if (rc == Z_STREAM_END) {
      out.resize(produced);
      return out;
    }
    if (rc == Z_NEED_DICT) throw ExceptionDetail(kDonneesInvalides, "zlib: preset dictionary required");
    // zlib does not always set a message, so the general text for the code takes its place.
    if (rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) {
      throw ExceptionDetail(kDonneesInvalides, std::string("zlib: ") + (stream.msg ? stream.msg : zError(rc)));
    }
    // No progress possible: every input byte was used and the stream has not ended.
    if (rc == Z_BUF_ERROR || (written == 0 && stream.avail_in == 0 && consumed == data.size())) {
      throw ExceptionDetail(kDonneesInvalides, "zlib: unexpected end of data");
    }
  }
}

}  // namespace

std::string DeflateToText(std::string_view bytes) { return EncodeBase64(Deflate(bytes), kLineLength); }

// Both failures, bad Base64 and bad compressed data, carry the same main message; only the detail
// tells them apart.
std::string InflateFromText(std::string_view text, std::size_t maxSize) {
  std::size_t position = 0;
  const auto data = DecodeBase64(text, &position);
  if (!data) {
    throw ExceptionDetail(kDonneesInvalides, "not a Base64 text (position " + std::to_string(position) + ")");
  }
  return Inflate(*data, maxSize);
}

std::string CompresserFlux(std::string aFlux, bool /*aIsUTF8*/) {
  // The compressed text is ASCII, identical in both encodings.
  return DeflateToText(aFlux);
}

// With aIsUTF8 the result is cleaned of invalid sequences; otherwise the bytes are returned
// exactly as they were compressed.
std::string DecompresserFlux(std::string aFlux, bool aIsUTF8) {
  std::string bytes = InflateFromText(aFlux);
  return aIsUTF8 ? SanitizeUtf8(bytes) : bytes;
}

std::string CompresserTexte(const std::string& aTexte) { return DeflateToText(aTexte); }

std::string DecompresserTexte(const std::string& aTexte) { return SanitizeUtf8(InflateFromText(aTexte)); }

bool IsTexteCompresse(std::string_view aTexte) { return !aTexte.empty() && aTexte.front() == 'c'; }

// The cipher works on UTF-8, so an ANSI document is converted first and DecrypterFlux converts it
// back after decryption.
std::string CrypterFlux(std::string aFlux, bool aIsUnicode, bool aIsUTF8) {
  // Invalid UTF-8 needs no cleaning first: the cipher's own conversion replaces it just the same.
  return ClassCrypter(aIsUTF8 ? aFlux : AnsiToUtf8(aFlux), aIsUnicode);
}

std::string DecrypterFlux(std::string aFlux, bool aIsUnicode, bool aIsUTF8) {
  const std::string text = ClassDecrypter(aFlux, aIsUnicode);
  return aIsUTF8 ? text : Utf8ToAnsi(text);
}

// Compression comes first and encryption is applied to its text. That text is ASCII, so the ANSI
// conversion inside CrypterFlux leaves it unchanged. A mode that asks for neither returns the
// document as it is.
std::string EncodeForTransfer(std::string document, TEnvoiType mode, bool isUtf8) {
  if (mode == eCompressed || mode == eCryptedCompressed) document = CompresserFlux(std::move(document), isUtf8);
  if (mode == eCrypted || mode == eCryptedCompressed) document = CrypterFlux(std::move(document), true, isUtf8);
  return document;
}

// The steps run in the opposite order: the compressed text appears only once the encryption has
// been removed.
std::string DecodeFromTransfer(std::string received, TEnvoiType mode, bool isUtf8) {
  if (mode == eCrypted || mode == eCryptedCompressed) received = DecrypterFlux(std::move(received), true, isUtf8);
  if (mode == eCompressed || mode == eCryptedCompressed) received = DecompresserFlux(std::move(received), isUtf8);
  return received;
}

}  // namespace vantelo
