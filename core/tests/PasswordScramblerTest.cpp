#include <gtest/gtest.h>

#include <set>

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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScramblePassword(c.password, kKey, c.salt), c.scrambled) << c.password;
    EXPECT_EQ(UnscramblePassword(c.scrambled, kKey), c.password) << c.scrambled;
  }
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
      {"12", "12"},       // fewer than three digits: a clear password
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
