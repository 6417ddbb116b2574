/*
 * Converts bytes to Base64 text and back through one alphabet string and a reverse table built
 * from it at compile time. Encoding computes the final size first, writes the characters without
 * breaks, then shifts the lines apart in the same buffer. Decoding takes clean groups of four at
 * once and falls back to one character at a time around blanks, filling and an incomplete end.
 */
#include "core/Base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace vantelo {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries outside the alphabet stay at -1, which is how the decoder tells a foreign character from
// a value of 0 to 63.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  for (auto& entry : table) entry = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Going through unsigned char stops bytes above 127 from being sign-extended and spoiling the
// other bits of the group; Sextet does it to keep its index from going negative.
std::uint32_t Byte(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

int Sextet(std::string_view text, std::size_t i) { return kDecode[static_cast<unsigned char>(text[i])]; }

}  // namespace

std::string EncodeBase64(std::string_view bytes, std::size_t lineLength) {
  // Documents run to megabytes: the text is written in place into its final size, never
  // appended character by character.
  const std::size_t encodedSize = (bytes.size() + 2) / 3 * 4;
  // Counts full lines only. For 100 bytes and a length of 76, the text takes 136 characters,
  // giving one full line, a rest of 60 and a buffer of 138.
  const std::size_t lines = lineLength != 0 ? encodedSize / lineLength : 0;
  std::string out(encodedSize + 2 * lines, '\0');
  char* dst = out.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Three bytes make 24 bits, cut into four sextets: "Man" is 0x4D616E, giving 19, 22, 5 and 46,
    // hence "TWFu".
    const std::uint32_t group = (Byte(bytes, i) << 16) | (Byte(bytes, i + 1) << 8) | Byte(bytes, i + 2);
    dst[0] = kAlphabet[(group >> 18) & 63];
    dst[1] = kAlphabet[(group >> 12) & 63];
    dst[2] = kAlphabet[(group >> 6) & 63];
    dst[3] = kAlphabet[group & 63];
    dst += 4;
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing bytes count as zero bits: "M" alone gives 19 and 16, hence "TQ==".
    std::uint32_t group = Byte(bytes, i) << 16;
    if (rest == 2) group |= Byte(bytes, i + 1) << 8;
    dst[0] = kAlphabet[(group >> 18) & 63];
    dst[1] = kAlphabet[(group >> 12) & 63];
    dst[2] = rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    dst[3] = '=';
  }
  // Spread the lines out from the last one back (the short last line first), so that no line
  // overwrites one that has yet to move.
  if (lines != 0 && encodedSize % lineLength != 0) {
    std::memmove(out.data() + lines * (lineLength + 2), out.data() + lines * lineLength, encodedSize % lineLength);
  }
  for (std::size_t line = lines; line-- > 0;) {
    char* target = out.data() + line * (lineLength + 2);
    std::memmove(target, out.data() + line * lineLength, lineLength);
    target[lineLength] = '\r';
    target[lineLength + 1] = '\n';
  }
  return out;
}

std::optional<std::string> DecodeBase64(std::string_view text, std::size_t* errorPosition) {
  // Enough room for any input: three bytes per four characters, plus three for an incomplete
  // group. The real size is set at the end.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  char* dst = out.data();
  std::uint32_t group = 0;
  int count = 0;
  bool filling = false;
  auto fail = [&](std::size_t pos) -> std::optional<std::string> {
    if (errorPosition) *errorPosition = pos;
    return std::nullopt;
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Whole groups of four alphabet characters, the bulk of any text, go at once.
    if (count == 0 && pos + 4 <= text.size()) {
      const int a = Sextet(text, pos), b = Sextet(text, pos + 1), c = Sextet(text, pos + 2), d = Sextet(text, pos + 3);
      // A -1 in any of the four makes the combined value negative, so one test covers them all;
      // the group then goes through the slow path, which finds the exact position.
      if ((a | b | c | d) >= 0 && !filling) {
        const auto whole = static_cast<std::uint32_t>((a << 18) | (b << 12) | (c << 6) | d);
        dst[0] = static_cast<char>(whole >> 16);
        dst[1] = static_cast<char>(whole >> 8);
        dst[2] = static_cast<char>(whole);
        dst += 3;
        pos += 4;
        continue;
      }
    }
    const char ch = text[pos];
    if (IsSkipped(ch)) {
      ++pos;
      continue;
    }
    if (ch == '=') {
      // Filling may only complete a group that already holds two or three characters.
      if (count < 2 && !filling) return fail(pos);
      filling = true;
      ++pos;
      continue;
    }
    const int value = Sextet(text, pos);
    // Once filling has begun only blanks and further "=" are accepted.
    if (value < 0 || filling) return fail(pos);
    group = (group << 6) | static_cast<std::uint32_t>(value);
    if (++count == 4) {
      dst[0] = static_cast<char>(group >> 16);
      dst[1] = static_cast<char>(group >> 8);
      dst[2] = static_cast<char>(group);
      dst += 3;
      group = 0;
      count = 0;
    }
    ++pos;
  }
  if (count == 1) return fail(text.size());
  // Two characters carry 12 bits, so the low 4 are dropped to leave one byte; three carry 18,
  // giving two bytes and 2 dropped bits.
  if (count == 2) *dst++ = static_cast<char>(group >> 4);
  if (count == 3) {
    *dst++ = static_cast<char>(group >> 10);
    *dst++ = static_cast<char>(group >> 2);
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return out;
}

}  // namespace vantelo
