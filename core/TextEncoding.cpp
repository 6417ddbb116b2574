#include "core/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "core/Exception.h"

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

// One iconv conversion descriptor for the life of a call (descriptors are not thread-safe).
class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : FHandle(iconv_open(to, from)) {
    if (FHandle == reinterpret_cast<iconv_t>(-1)) {
      throw InternalError(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~IconvHandle() { iconv_close(FHandle); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;

  // Converts the whole input; `onInvalid` is called with the input position of each sequence
  // iconv refuses and returns how many input bytes to skip, having appended its replacement.
  template <typename OnInvalid>
  std::string Convert(std::string_view input, OnInvalid onInvalid) {
    std::string out;
    out.reserve(input.size() * 2);
    char buffer[4096];
    std::size_t pos = 0;
    while (pos < input.size()) {
      char* in = const_cast<char*>(input.data() + pos);
      std::size_t inLeft = input.size() - pos;
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      const std::size_t rc = iconv(FHandle, &in, &inLeft, &dst, &dstLeft);
      const int error = errno;
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      pos = input.size() - inLeft;
      if (rc != static_cast<std::size_t>(-1)) break;
      if (error == E2BIG) continue;
      // EILSEQ, or EINVAL for a truncated sequence at the end.
      iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
      pos += onInvalid(out, pos);
    }
    return out;
  }

 private:
  iconv_t FHandle;
};

// The five values the code page leaves undefined; the platform carries them through unchanged.
bool IsUndefinedIn1252(char32_t cp) { return cp == 0x81 || cp == 0x8D || cp == 0x8F || cp == 0x90 || cp == 0x9D; }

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

std::string Utf8ToAnsi(std::string_view text) {
  // Plain ASCII is the same in both encodings: no converter to open (it costs more than the
  // conversion of a short text).
  if (AsciiRun(text, 0) == text.size()) return std::string(text);
  const std::string valid = SanitizeUtf8(text);
  IconvHandle converter("WINDOWS-1252", "UTF-8");
  return converter.Convert(valid, [&valid](std::string& out, std::size_t pos) -> std::size_t {
    std::size_t next = pos;
    const char32_t cp = NextCodePoint(valid, next);
    out += IsUndefinedIn1252(cp) ? static_cast<char>(cp) : '?';
    return next - pos;
  });
}

std::string AnsiToUtf8(std::string_view bytes) {
  if (AsciiRun(bytes, 0) == bytes.size()) return std::string(bytes);
  IconvHandle converter("UTF-8", "WINDOWS-1252");
  return converter.Convert(bytes, [bytes](std::string& out, std::size_t pos) -> std::size_t {
    AppendUtf8(out, static_cast<unsigned char>(bytes[pos]));
    return 1;
  });
}

}  // namespace vantelo
