/*
 * Turns a password into decimal digits and back by adding a key letter, a salt and 100 to each
 * UTF-16 code unit. The salt travels in the first group, so the key is all that reading needs
 * besides the text. ScramblePassword picks one width for the whole password, and
 * UnscramblePassword recognises the wide form by its mark before reading any group. The key
 * letters repeat when the password is longer than the key.
 */
#include "core/PasswordScrambler.h"

#include <algorithm>
#include <random>

#include "core/CodecKeys.h"
#include "core/Exception.h"
#include "core/TextEncoding.h"

namespace vantelo {
namespace {

constexpr const char* kFormeInvalide = "Invalid scrambled password";
constexpr std::size_t kNarrowGroup = 3;
// 65535 + 'Z' + 99 + 100 still fits in five digits.
constexpr std::size_t kWideGroup = 5;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of `width` digits starting at `pos`, or -1 when they are not all digits.
int Digits(std::u16string_view units, std::size_t pos, std::size_t width) {
  int value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    if (!IsDigit(units[i])) return -1;
    value = value * 10 + (units[i] - u'0');
  }
  return value;
}

// The index counts code units from 0 and must be the same in both directions. The key must not be
// empty, because the remainder is taken by its length.
int KeyCode(std::string_view key, std::size_t index) { return static_cast<unsigned char>(key[index % key.size()]); }

bool HasWideFormMark(std::u16string_view units) {
  // The length test comes first because the comparison below reads three units past the salt group
  // without checking bounds.
  if (units.size() < kNarrowGroup + kWideFormMark.size()) return false;
  return std::equal(kWideFormMark.begin(), kWideFormMark.end(), units.begin() + kNarrowGroup);
}

std::string UnscrambleWide(std::u16string_view units, std::string_view key, int base) {
  const std::u16string_view groups = units.substr(kNarrowGroup + kWideFormMark.size());
  if (groups.size() % kWideGroup != 0) {
    throw ExceptionDetail(kFormeInvalide, "the wide form does not end on a whole group");
  }
  std::u16string password;
  password.reserve(groups.size() / kWideGroup);
  for (std::size_t group = 0; group < groups.size() / kWideGroup; ++group) {
    const int value = Digits(groups, kWideGroup * group, kWideGroup);
    // The base is the salt plus 300 and writing added the salt plus 100, hence the 200 given back.
    const int code = value - KeyCode(key, group) - base + 200;
    // The test on value is needed besides the one on code: with base 0 and key letter "A", a
    // failed read of -1 would give -1 - 65 - 0 + 200 = 134, a plausible code unit.
    if (value < 0 || code < 0 || code > 0xFFFF) {
      // The group itself is not quoted: it is part of a reversible form of a password.
      throw ExceptionDetail(kFormeInvalide, "wide group " + std::to_string(group + 1) + " is not a code unit");
    }
    password += static_cast<char16_t>(code);
  }
  return Utf16ToUtf8(password);
}

std::string ZeroPadded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

}  // namespace

std::string ScramblePassword(std::string_view password, std::string_view key, int salt) {
  std::string out = std::to_string(salt + 300);
  const std::u16string units = Utf8ToUtf16(password);
  // At the limit, 710 + 90 ("Z") + 99 + 100 = 999, the last value of three digits.
  const bool narrow = std::all_of(units.begin(), units.end(), [](char16_t u) { return u <= kMaxCodeNarrowForm; });
  if (!narrow) out += kWideFormMark;
  for (std::size_t i = 0; i < units.size(); ++i) {
    // With key letter "A" (65) and salt 7, "b" (98) gives 270 after the prefix 307; reading gives
    // 270 - 65 - 307 + 200 = 98. The smallest sum, 0 + 65 + 0 + 100 = 165, already has three
    // digits, so the narrow form needs no padding.
    const int value = KeyCode(key, i) + units[i] + salt + 100;
    out += narrow ? std::to_string(value) : ZeroPadded(value, kWideGroup);
  }
  return out;
}

std::string UnscramblePassword(std::string_view text, std::string_view key) {
  if (text.empty()) return {};
  const std::u16string units = Utf8ToUtf16(text);
  const int base = units.size() >= kNarrowGroup ? Digits(units, 0, kNarrowGroup) : -1;
  if (base < 0) return std::string(text);
  // Must come before the narrow loop, which would reject the mark as a group that is not a number.
  if (HasWideFormMark(units)) return UnscrambleWide(units, key, base);

  std::u16string password;
  const std::size_t groups = units.size() / kNarrowGroup;
  // Group 0 is the salt, so password groups start at 1 and take key letter group - 1.
  for (std::size_t group = 1; group < groups; ++group) {
    const int value = Digits(units, kNarrowGroup * group, kNarrowGroup);
    if (value < 0) {
      throw ExceptionDetail(kFormeInvalide, "group " + std::to_string(group) + " is not a number");
    }
    password += static_cast<char16_t>((value - KeyCode(key, group - 1) - base + 200) & 0xFFFF);
  }
  return Utf16ToUtf8(password);
}

std::string CrypterMotDePasse(const std::string& aMotDePasse) {
  std::random_device source;
  std::uniform_int_distribution<int> salt(0, 99);
  return ScramblePassword(aMotDePasse, CleBrouillage(), salt(source));
}

std::string DecrypterMotDePasse(const std::string& aTexte) { return UnscramblePassword(aTexte, CleBrouillage()); }

}  // namespace vantelo
