#pragma once
// Conversions between the engine's UTF-8 texts and the two foreign forms that stored texts and
// ciphers use: UTF-16 (little-endian bytes on the wire) and the Windows "ANSI" code page 1252.
// None of them fails: what cannot be represented becomes a replacement character.

#include <string>
#include <string_view>

namespace vantelo {

// The text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

// UTF-16 code units of a UTF-8 text; invalid sequences give U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// UTF-8 of UTF-16 code units; an unpaired surrogate gives U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

// The UTF-16LE bytes of a UTF-8 text (two bytes per code unit, no terminator, no byte-order mark).
std::string Utf8ToUtf16Le(std::string_view text);

// The UTF-8 text of UTF-16LE bytes; an odd last byte is ignored.
std::string Utf16LeToUtf8(std::string_view bytes);

// Windows-1252 bytes of a UTF-8 text; a character the code page lacks becomes "?", as the
// platform's default character.
std::string Utf8ToAnsi(std::string_view text);

// The UTF-8 text of Windows-1252 bytes; the five bytes the code page leaves undefined give the
// C1 control characters of the same value, as on the platform.
std::string AnsiToUtf8(std::string_view bytes);

}  // namespace vantelo
