#include "core/TextEncoding.h"

#include <cstdint>
#include <cstring>


namespace vantelo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `pos`, advancing it; invalid input consumes one byte and gives
// U+FFFD. Overlong forms, surrogates and values above U+10FFFF are invalid.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  if (pos + extra >= text.size()) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += extra + 1;
  return cp;
}

// Writes the UTF-8 of `cp` at `dst` and returns the position after it.
char* PutUtf8(char* dst, char32_t cp) {
  if (cp < 0x80) {
    *dst++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *dst++ = static_cast<char>(0xC0 | (cp >> 6));
    *dst++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *dst++ = static_cast<char>(0xE0 | (cp >> 12));
    *dst++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *dst++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *dst++ = static_cast<char>(0xF0 | (cp >> 18));
    *dst++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *dst++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *dst++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return dst;
}

void AppendUtf8(std::string& out, char32_t cp) {
  char buffer[4];
  out.append(buffer, static_cast<std::size_t>(PutUtf8(buffer, cp) - buffer));
}

// The number of plain ASCII bytes from `pos` on, eight at a time: documents are mostly ASCII.
std::size_t AsciiRun(std::string_view text, std::size_t pos) {
  const std::size_t start = pos;
  while (pos + 8 <= text.size()) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + pos, 8);
    if ((word & 0x8080808080808080ULL) != 0) break;
    pos += 8;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos - start;
}

// True when the one-byte step NextCodePoint took from `pos` to `next` was over an invalid byte,
// not over ASCII or a well-formed U+FFFD.
bool WasInvalid(std::string_view text, std::size_t pos, std::size_t next) {
  return next == pos + 1 && static_cast<unsigned char>(text[pos]) >= 0x80;
}

// Writes the UTF-16 code units of `cp` through `put`.
template <typename Put>
void PutUtf16(char32_t cp, Put put) {
  if (cp >= 0x10000) {
    put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
    put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
  } else {
    put(static_cast<char16_t>(cp));
  }
}

// Calls `put` with each code unit of a UTF-8 text (U+FFFD for each invalid byte); a UTF-8 text
// never has fewer bytes than UTF-16 code units.
template <typename Put>
void ForEachUtf16Unit(std::string_view text, Put put) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t ascii = AsciiRun(text, pos);
    for (std::size_t end = pos + ascii; pos < end; ++pos) put(static_cast<char16_t>(text[pos]));
    if (pos < text.size()) PutUtf16(NextCodePoint(text, pos), put);
  }
}

// The UTF-8 of UTF-16 code units read by `unitAt` (0 .. count - 1); an unpaired surrogate gives
// U+FFFD. Each code unit takes at most three bytes, a pair four.
template <typename UnitAt>
std::string Utf16UnitsToUtf8(std::size_t count, UnitAt unitAt) {
  std::string out(count * 3, '\0');
  char* dst = out.data();
  for (std::size_t i = 0; i < count; ++i) {
    const char16_t unit = unitAt(i);
    if (unit < 0x80) {
      *dst++ = static_cast<char>(unit);
    } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && unitAt(i + 1) >= 0xDC00 &&
               unitAt(i + 1) <= 0xDFFF) {
      dst = PutUtf8(dst, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      dst = PutUtf8(dst, kReplacement);
    } else {
      dst = PutUtf8(dst, unit);
    }
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return out;
}

// The code page's bytes 0x80 to 0x9F; the five it leaves undefined stand for themselves, as the
// platform's converter carries them through.
constexpr char16_t kAnsi80a9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code page's byte for a code point; -1 when it has none.
int OctetAnsi(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kAnsi80a9F[i] == cp) return 0x80 + i;
  return -1;
}

}  // namespace

std::string SanitizeUtf8(std::string_view text) {
  // Valid stretches are copied whole; only invalid bytes are rewritten.
  std::string out;
  out.reserve(text.size());
  std::size_t validFrom = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    pos += AsciiRun(text, pos);
    if (pos == text.size()) break;
    std::size_t next = pos;
    NextCodePoint(text, next);
    if (WasInvalid(text, pos, next)) {
      out.append(text.substr(validFrom, pos - validFrom));
      AppendUtf8(out, kReplacement);
      validFrom = next;
    }
    pos = next;
  }
  out.append(text.substr(validFrom));
  return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  char16_t* dst = out.data();
  ForEachUtf16Unit(text, [&dst](char16_t unit) { *dst++ = unit; });
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return out;
}

std::string Utf16ToUtf8(std::u16string_view units) {
  return Utf16UnitsToUtf8(units.size(), [units](std::size_t i) { return units[i]; });
}

std::string Utf8ToUtf16Le(std::string_view text) {
  std::string out(2 * text.size(), '\0');
  char* dst = out.data();
  ForEachUtf16Unit(text, [&dst](char16_t unit) {
    *dst++ = static_cast<char>(unit & 0xFF);
    *dst++ = static_cast<char>(unit >> 8);
  });
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return out;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  return Utf16UnitsToUtf8(bytes.size() / 2, [bytes](std::size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  });
}

// Table-driven: an iconv descriptor per call cost more than the conversion of a short text.
std::string Utf8ToAnsi(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t ascii = AsciiRun(text, pos);
    out.append(text.substr(pos, ascii));
    pos += ascii;
    if (pos == text.size()) break;
    // An invalid byte gives U+FFFD, which the code page lacks. Language tags are dropped, as the
    // platform's converter drops them.
    const char32_t cp = NextCodePoint(text, pos);
    if (cp >= 0xE0000 && cp <= 0xE007F) continue;
    const int octet = OctetAnsi(cp);
    out += octet < 0 ? '?' : static_cast<char>(octet);
  }
  return out;
}

std::string AnsiToUtf8(std::string_view bytes) {
  // Plain ASCII is the same in both encodings.
  if (AsciiRun(bytes, 0) == bytes.size()) return std::string(bytes);
  std::string out(bytes.size() * 3, '\0');
  char* dst = out.data();
  for (const char c : bytes) {
    const auto octet = static_cast<unsigned char>(c);
    if (octet < 0x80) *dst++ = c;
    else dst = PutUtf8(dst, octet < 0xA0 ? kAnsi80a9F[octet - 0x80] : octet);
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return out;
}

}  // namespace vantelo
