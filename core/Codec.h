#pragma once
// The stream codecs of documents exchanged with the project server, and the compressed text form
// of stored report definitions.
//
// A "stream" here is the byte content of a string stream: text in UTF-8 or in the ANSI code page
// (Windows-1252), as the caller's aIsUTF8 flag says. Each codec takes its input by value (the
// caller hands it over, typically with std::move) and returns a new stream.
//
// Compressed text: zlib format (default level, 15-bit window) in Base64 with a CR LF after every
// 76 characters, including after a last line of exactly 76. Plain ASCII, the same in both encodings.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/EnvoiType.h"

namespace vantelo {

// Inflating never produces more than this: documents are held whole in memory, and a few
// kilobytes of hostile zlib data could otherwise claim gigabytes.
inline constexpr std::size_t kMaxInflatedSize = std::size_t{1} << 30;

// The compressed text of `bytes`.
std::string DeflateToText(std::string_view bytes);

// The bytes of a compressed text; blanks and line breaks in it are ignored, as is anything after
// the end of the zlib data. Throws ExceptionDetail when the text is not Base64, the zlib data is
// invalid or truncated, or it inflates to more than `maxSize` bytes.
std::string InflateFromText(std::string_view text, std::size_t maxSize = kMaxInflatedSize);

// A stream holding the compressed text of the whole of `aFlux`.
std::string CompresserFlux(std::string aFlux, bool aIsUTF8);

// A stream holding the text decompressed from the compressed text in `aFlux`, in the encoding
// aIsUTF8 names (invalid UTF-8 becomes U+FFFD). Throws as InflateFromText.
std::string DecompresserFlux(std::string aFlux, bool aIsUTF8);

// The compressed text of the UTF-8 bytes of `aTexte`.
std::string CompresserTexte(const std::string& aTexte);

// The reverse of CompresserTexte. Throws as InflateFromText.
std::string DecompresserTexte(const std::string& aTexte);

// True when `aTexte` begins with a lower-case "c", the mark of a compressed report definition.
bool IsTexteCompresse(std::string_view aTexte);

// A stream holding the text of `aFlux` enciphered with the text cipher (Unicode or ANSI variant).
std::string CrypterFlux(std::string aFlux, bool aIsUnicode, bool aIsUTF8);

// The reverse of CrypterFlux: the deciphered text in the encoding aIsUTF8 names (characters the
// ANSI code page lacks become "?"). Throws as ClassDecrypter.
std::string DecrypterFlux(std::string aFlux, bool aIsUnicode, bool aIsUTF8);

// A saved document coded for sending in `mode`: compressed first when the mode asks, then
// enciphered (Unicode variant) when it asks; eNormal leaves it unchanged. `isUtf8` is the
// project's Unicode setting.
std::string EncodeForTransfer(std::string document, TEnvoiType mode, bool isUtf8);

// A received document decoded from `mode`: deciphered first, then decompressed.
std::string DecodeFromTransfer(std::string received, TEnvoiType mode, bool isUtf8);

}  // namespace vantelo
