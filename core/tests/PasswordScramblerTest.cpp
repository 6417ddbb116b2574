#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/CodecKeys.h"
#include "core/Exception.h"
#include "core/PasswordScrambler.h"
#include "core/TextEncoding.h"

namespace vantelo {
namespace {

constexpr const char* kKey = "ABCDEFGHIJKLMNO";

TEST(PasswordScramblerTest, KnownScrambledForms) {
  struct Case {
    std::string password;
    int salt;
    std::string scrambled;
  };
  const Case cases[] = {
      {"", 0, "300"},
      {"", 99, "399"},
      {"Ab", 7, "307237271"},  // 65+65+7+100, 66+98+7+100
      // The 16th character uses the key's first letter again.
      {std::string(16, 'a'), 0, "300262263264265266267268269270271272273274275276262"},
      {"é", 99, "399497"},  // 65+233+99+100
      // Beyond code 710 the whole password goes to five-digit groups behind the mark.
      {"€uro", 0, "300U1608529002830028100279"},  // 65+8364+100, 66+117+100, ...
      {"a€", 0, "300U160026208530"},
      // A character outside the BMP is two code units, each its own group.
      {"\xF0\x9F\x98\x80", 5, "305U165552757003"},  // U+D83D, U+DE00
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScramblePassword(c.password, kKey, c.salt), c.scrambled) << c.password;
    EXPECT_EQ(UnscramblePassword(c.scrambled, kKey), c.password) << c.scrambled;
  }
}

TEST(PasswordScramblerTest, NarrowFormHoldsCodesUpTo710WhateverTheKeyAndSalt) {
  // The largest shift: every key letter Z and the largest salt.
  const std::string key(15, 'Z');
  struct Case {
    std::string password;
    std::string scrambled;
  };
  const Case cases[] = {
      {"\xCB\x86", "399999"},           // U+02C6 = 710: 90+710+99+100
      {"\xCB\x87", "399U1601000"},      // U+02C7 = 711 would need a fourth digit
      {"\xEF\xBF\xBF", "399U1665824"},  // U+FFFF, the largest code unit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScramblePassword(c.password, key, 99), c.scrambled) << c.scrambled;
    EXPECT_EQ(UnscramblePassword(c.scrambled, key), c.password) << c.scrambled;
  }
}

// An older reader: the three-digit algorithm with the platform's lenient number conversion.
std::string ReadAsOlderVersion(const std::string& text, std::string_view key) {
  if (text.empty()) return {};
  int base = 0;
  try {
    base = std::stoi(text.substr(0, 3));
  } catch (const std::invalid_argument&) {
    return text;
  }
  std::u16string password;
  for (std::size_t c = 1; c < text.size() / 3; ++c) {
    const int n = std::stoi(text.substr(3 * c, 3));
    password += static_cast<char16_t>((n - key[(c - 1) % 15] - base + 200) & 0xFFFF);
  }
  return Utf16ToUtf8(password);
}

TEST(PasswordScramblerTest, EveryPasswordRoundTripsAndOlderReadersNeverMisreadOne) {
  const std::string key = CleBrouillage();
  struct Case {
    std::string password;
    bool olderReadersReadIt;
  };
  const Case cases[] = {
      {"", true},      {"Pässwörd ÿ", true}, {"\xCB\x86", true},  // U+02C6, the last code of the narrow form
      {"€uro", false}, {"Prix 5€", false},   {"\xF0\x9F\x94\x91 clé", false},
      {"密码", false},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 10; ++i) {  // several salts
      const std::string scrambled = CrypterMotDePasse(c.password);
      EXPECT_EQ(DecrypterMotDePasse(scrambled), c.password) << scrambled;
      if (c.olderReadersReadIt) {
        EXPECT_EQ(ReadAsOlderVersion(scrambled, key), c.password) << scrambled;
      } else {
        EXPECT_THROW(ReadAsOlderVersion(scrambled, key), std::invalid_argument) << scrambled;
      }
    }
  }
}

TEST(PasswordScramblerTest, MalformedWideFormsFail) {
  const char* const texts[] = {
      "300U160852",     // not a whole group
      "300U160852900",  // a partial group after a whole one
      "300U16085a9",    // not digits
      "300U1699999",    // beyond the largest code unit
      "399U1600100",    // below zero
  };
  for (const char* text : texts) EXPECT_THROW(UnscramblePassword(text, kKey), ExceptionDetail) << text;
}

TEST(PasswordScramblerTest, Latin1PasswordsRoundTripWithTheInstallationKey) {
  const std::string key = CleBrouillage();
  ASSERT_EQ(key.size(), 15u);
  for (const char c : key) EXPECT_TRUE(c >= 'A' && c <= 'Z');

  std::string allLatin1;
  for (char32_t cp = 1; cp < 256; ++cp) {
    if (cp < 0x80) {
      allLatin1 += static_cast<char>(cp);
    } else {
      allLatin1 += static_cast<char>(0xC0 | (cp >> 6));
      allLatin1 += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  for (const std::string& password : {std::string(), std::string("Admin"), std::string("Pässwörd ÿ"), allLatin1}) {
    const std::string scrambled = CrypterMotDePasse(password);
    EXPECT_EQ(scrambled.size(), 3 * (1 + Utf8ToUtf16(password).size()));
    EXPECT_EQ(DecrypterMotDePasse(scrambled), password);
  }
}

TEST(PasswordScramblerTest, SaltVariesBetweenCalls) {
  std::set<std::string> forms;
  for (int i = 0; i < 20; ++i) forms.insert(CrypterMotDePasse("secret"));
  EXPECT_GT(forms.size(), 1u);
  for (const auto& form : forms) {
    const int salt = std::stoi(form.substr(0, 3));
    EXPECT_GE(salt, 300);
    EXPECT_LE(salt, 399);
  }
}

TEST(PasswordScramblerTest, TextsNotInScrambledFormAreReadAsIs) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"", ""},
      {"motdepasse", "motdepasse"},
      {"12", "12"},  // fewer than three digits: a clear password
      {"1a2345", "1a2345"},
      {"30723727", "A"},  // trailing partial group ignored
  };
  for (const auto& c : cases) EXPECT_EQ(UnscramblePassword(c.text, kKey), c.expected) << c.text;
}

TEST(PasswordScramblerTest, NonNumericGroupFails) {
  EXPECT_THROW(UnscramblePassword("307237x71", kKey), ExceptionDetail);
}

}  // namespace
}  // namespace vantelo
