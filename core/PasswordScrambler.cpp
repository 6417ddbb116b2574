#include "core/PasswordScrambler.h"

#include <random>

#include "core/CodecKeys.h"
#include "core/Exception.h"
#include "core/TextEncoding.h"

namespace vantelo {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of three digits starting at `pos`, or -1 when they are not all digits.
int ThreeDigits(std::u16string_view units, std::size_t pos) {
  int value = 0;
  for (std::size_t i = pos; i < pos + 3; ++i) {
    if (!IsDigit(units[i])) return -1;
    value = value * 10 + (units[i] - u'0');
  }
  return value;
}

int KeyCode(std::string_view key, std::size_t index) {
  return static_cast<unsigned char>(key[index % key.size()]);
}

}  // namespace

std::string ScramblePassword(std::string_view password, std::string_view key, int salt) {
  std::string out = std::to_string(salt + 300);
  const std::u16string units = Utf8ToUtf16(password);
  for (std::size_t i = 0; i < units.size(); ++i) {
    out += std::to_string(KeyCode(key, i) + units[i] + salt + 100);
  }
  return out;
}

std::string UnscramblePassword(std::string_view text, std::string_view key) {
  if (text.empty()) return {};
  const std::u16string units = Utf8ToUtf16(text);
  const int base = units.size() >= 3 ? ThreeDigits(units, 0) : -1;
  if (base < 0) return std::string(text);

  std::u16string password;
  const std::size_t groups = units.size() / 3;
  for (std::size_t group = 1; group < groups; ++group) {
    const int value = ThreeDigits(units, 3 * group);
    if (value < 0) {
      // The group itself is not quoted: it is part of a reversible form of a password.
      throw ExceptionDetail("Invalid scrambled password",
                            "group " + std::to_string(group) + " is not a number");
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

std::string DecrypterMotDePasse(const std::string& aTexte) {
  return UnscramblePassword(aTexte, CleBrouillage());
}

}  // namespace vantelo
