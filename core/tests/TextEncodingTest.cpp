#include <gtest/gtest.h>

#include "core/TextEncoding.h"

namespace vantelo {
namespace {

TEST(TextEncodingTest, AnsiFormFollowsCodePage1252) {
  struct Case {
    const char* utf8;
    const char* ansi;
  };
  const Case cases[] = {
      {"", ""},       {"abc", "abc"}, {"é€œ", "\xE9\x80\x9C"},  // Latin-1 and the 0x80-0x9F extras of 1252
      {"Ā→x", "??x"},  // missing from the code page: the platform's default character
      {"😀", "?"},      // one character, one "?", whatever its UTF-8 length
      {"a\xC2\x80" "b", "a?b"},             // a C1 control that 1252 gives a character to
      {"a\xFF" "b\xC3", "a?b?"},            // invalid UTF-8: one "?" per byte
      {"a\xF3\xA0\x81\x81" "b", "ab"},    // a language tag is dropped
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
}

TEST(TextEncodingTest, AnsiBytesReadBackIncludingUndefinedOnes) {
  EXPECT_EQ(AnsiToUtf8("\xE9\x80"), "é€");
  // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in 1252: they stay as C1 controls.
  EXPECT_EQ(AnsiToUtf8("a\x81z"), "a\xC2\x81z");
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(one)), one) << byte;
  }
}

TEST(TextEncodingTest, Utf16LeHandlesSurrogatePairsAndDamage) {
  EXPECT_EQ(Utf8ToUtf16Le("A😀"), std::string("A\0\x3D\xD8\x00\xDE", 6));
  EXPECT_EQ(Utf16LeToUtf8(std::string("A\0\x3D\xD8\x00\xDE", 6)), "A😀");
  EXPECT_EQ(Utf16LeToUtf8(std::string("\x3D\xD8"
                                      "A\0",
                                      4)),
            "\xEF\xBF\xBD"
            "A");                                         // lone surrogate
  EXPECT_EQ(Utf16LeToUtf8(std::string("A\0B", 3)), "A");  // odd last byte
}

TEST(TextEncodingTest, InvalidUtf8BecomesReplacementCharacter) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {"ok", "ok"},
      {"a\xFFz", "a\xEF\xBF\xBDz"},
      {"\xC3", "\xEF\xBF\xBD"},                                  // truncated at the end
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong "/"
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // encoded surrogate
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},                          // a real U+FFFD stays one
      // Damage after and between long ASCII stretches, which are skipped a word at a time.
      {"0123456789abcdef\xFF"
       "0123456789",
       "0123456789abcdef\xEF\xBF\xBD"
       "0123456789"},
      {"01234567\xC3\xA9"
       "01234567\xE2\x82",
       "01234567\xC3\xA9"
       "01234567\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SanitizeUtf8(c.input), c.expected) << c.input;
    // The UTF-16 forms see the same characters.
    EXPECT_EQ(Utf16LeToUtf8(Utf8ToUtf16Le(c.input)), c.expected) << c.input;
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(c.input)), c.expected) << c.input;
  }
}

}  // namespace
}  // namespace vantelo
