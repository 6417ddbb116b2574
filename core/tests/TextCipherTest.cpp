#include <gtest/gtest.h>

#include <string>

#include "core/Base64.h"
#include "core/Exception.h"
#include "core/TextCipher.h"

namespace vantelo {
namespace {

// The classic DES worked example: key 133457799BBCDFF1 turns 0123456789ABCDEF into 85E813540F0AB405.
constexpr CleDES kKey = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
constexpr std::array<std::uint8_t, 8> kFirstBlock = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    out += digits[static_cast<unsigned char>(c) >> 4];
    out += digits[static_cast<unsigned char>(c) & 15];
  }
  return out;
}

TEST(TextCipherTest, DesCbcLayoutMatchesKnownVectors) {
  // Computed independently with a general-purpose DES-CBC (zero IV, no padding) over the first
  // block, the data and the final count block.
  struct Case {
    std::string clear;
    std::string cipherHex;
  };
  const Case cases[] = {
      {"", "85e813540f0ab40567ae7a2961dfa345"},
      {"Vantelo!ab", "85e813540f0ab4055d8f49092bc16ad2e22d9f61296d3880"},
      {"Block8!!", "85e813540f0ab40537fde38e82c0b4f4f48540114b1af1f4"},  // ends with a count-0 block
  };
  for (const auto& c : cases) {
    const std::string cipher = EncryptDesCbc(c.clear, kKey, kFirstBlock);
    EXPECT_EQ(Hex(cipher), c.cipherHex) << c.clear;
    EXPECT_EQ(DecryptDesCbc(cipher, kKey), c.clear) << c.clear;
  }
}

TEST(TextCipherTest, TextsRoundTripInBothVariants) {
  struct Case {
    std::string text;
    bool unicodeOnly;  // characters the ANSI code page lacks
  };
  const Case cases[] = {
      {"", false},
      {"Admin", false},
      {"12345678", false},
      {"mot de passe à Noël €", false},
      {"emoji 😀 et 漢字", true},
      {std::string(10000, 'z') + "é", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassDecrypter(ClassCrypter(c.text, true), true), c.text);
    if (!c.unicodeOnly) {
      EXPECT_EQ(ClassDecrypter(ClassCrypter(c.text, false), false), c.text);
    }
  }
  EXPECT_EQ(ClassDecrypter(ClassCrypter("😀!", false), false), "?!");
}

TEST(TextCipherTest, CipherTextIsFreshBase64OfWholeBlocks) {
  const std::string first = ClassCrypter("secret", true);
  const std::string second = ClassCrypter("secret", true);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.find_first_of("\r\n"), std::string::npos);
  // "secret" is 12 UTF-16 bytes: leading block, one whole block, final block.
  EXPECT_EQ(DecodeBase64(first)->size(), 24u);
  EXPECT_EQ(DecodeBase64(ClassCrypter("secret", false))->size(), 16u);
  EXPECT_EQ(ClassCrypter("", true).size(), 24u);
}

TEST(TextCipherTest, GarbageFailsWithInvalidFileFormat) {
  const std::string valid = EncryptDesCbc("abc", kKey, kFirstBlock);
  std::string badCount = EncryptDesCbc("abc", kKey, kFirstBlock);
  badCount[7] ^= 0x40;  // through the chaining, turns the final count 3 into 67
  const std::string cases[] = {
      "",
      "not base64 !",
      EncodeBase64("short"),
      EncodeBase64(valid.substr(0, 15)),
  };
  for (const auto& text : cases) {
    try {
      ClassDecrypter(text, true);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), "Invalid file format") << text;
    }
  }
  try {
    DecryptDesCbc(badCount, kKey);
    ADD_FAILURE() << "accepted a count above 7";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), "Invalid file format");
  }
  // Bytes after the last whole block are ignored.
  EXPECT_EQ(DecryptDesCbc(valid + "xyz", kKey), "abc");
}

TEST(TextCipherTest, WeakKeyIsRefused) {
  const CleDES weak = {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
  EXPECT_THROW(EncryptDesCbc("abc", weak, kFirstBlock), ExceptionDetail);
}

}  // namespace
}  // namespace vantelo
