#pragma once
// The system's symmetric text cipher: DES in CBC mode, the cipher text in Base64. It protects
// stored passwords, policy items and lockout counters, and every line and document exchanged
// with the project server. The user class exposes it as its class operations.
//
// Cipher-text layout: one leading block of random content enciphered with the key, which is the
// chaining value of what follows; then each whole 8-byte block of the input, in CBC; then a final
// block holding the remaining 0 to 7 bytes, zero-padded, its last byte the number of remaining
// bytes. An empty input therefore gives 16 bytes, 24 Base64 characters.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/CodecKeys.h"

namespace vantelo {

// `aChaine` (UTF-8) enciphered with the installation's DES key: on its UTF-16LE form when
// `aIsUnicode`, else on its Windows-1252 form. The result is Base64 without line breaks and
// differs from one call to the next.
std::string ClassCrypter(const std::string& aChaine, bool aIsUnicode);

// The reverse of ClassCrypter with the same form. Throws ExceptionDetail "Invalid file format"
// for a text that is not Base64, a cipher text shorter than two blocks or a final count above 7.
std::string ClassDecrypter(const std::string& aChaine, bool aIsUnicode);

// The cipher-text bytes of `bytes` under `key`, `firstBlock` being the clear content of the
// leading block. Throws ExceptionDetail for a weak DES key.
std::string EncryptDesCbc(std::string_view bytes, const CleDES& key, const std::array<std::uint8_t, 8>& firstBlock);

// The clear bytes of a cipher text built by EncryptDesCbc; bytes after the last whole block are
// ignored. Throws ExceptionDetail "Invalid file format" as ClassDecrypter, or for a weak key.
std::string DecryptDesCbc(std::string_view cipher, const CleDES& key);

}  // namespace vantelo
