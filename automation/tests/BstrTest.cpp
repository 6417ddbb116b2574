// BSTR memory shape and the UTF-8/UTF-16 conversions of the boundary.

#include "automation/tests/Support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using vantelo::automation::test::textOf;

namespace {

// Three UTF-16 units make 6 bytes, and the prefix counts bytes without the terminator. It sits in
// the 4 bytes just before the first character; memcpy reads it without aliasing trouble.
TEST(Bstr, LengthInBytesPrecedesTheNullTerminatedText) {
  BSTR text = VtaSysAllocString(u"abc");
  ASSERT_NE(text, nullptr);
  uint32_t prefix = 0;
  std::memcpy(&prefix, reinterpret_cast<const char*>(text) - 4, 4);
  EXPECT_EQ(prefix, 6u);
  EXPECT_EQ(VtaSysStringLen(text), 3u);
  EXPECT_EQ(VtaSysStringByteLen(text), 6u);
  EXPECT_EQ(text[3], u'\0');
  VtaSysFreeString(text);
}

TEST(Bstr, NullIsTheEmptyText) {
  EXPECT_EQ(VtaSysStringLen(nullptr), 0u);
  EXPECT_EQ(VtaSysStringByteLen(nullptr), 0u);
  VtaSysFreeString(nullptr);
  char* utf8 = nullptr;
  // Starts at a wrong value so that the check for 0 proves the conversion wrote it.
  size_t length = 99;
  ASSERT_EQ(VtaBstrToUtf8(nullptr, &utf8, &length), S_OK);
  EXPECT_STREQ(utf8, "");
  EXPECT_EQ(length, 0u);
  VtaUtf8Free(utf8);
  // A null source gives a null BSTR, not an allocated empty one.
  EXPECT_EQ(VtaSysAllocString(nullptr), nullptr);
}

TEST(Bstr, EmbeddedNullsAndOddByteLengthsAreKept) {
  // The explicit length carries the text past the inner NUL, where a scan for the terminator would
  // stop after one character.
  BSTR text = VtaSysAllocStringLen(u"a\0b", 3);
  EXPECT_EQ(VtaSysStringLen(text), 3u);
  EXPECT_EQ(textOf(text), std::u16string(u"a\0b", 3));
  VtaSysFreeString(text);

  BSTR odd = VtaSysAllocStringByteLen("abc", 3);
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(VtaSysStringByteLen(odd), 3u);
  // The unit count rounds down: 3 bytes hold 1 whole unit, and only the byte length shows the
  // remainder.
  EXPECT_EQ(VtaSysStringLen(odd), 1u);
  // The odd byte is no whole character: it reads as one replacement character.
  char* utf8 = nullptr;
  ASSERT_EQ(VtaBstrToUtf8(odd, &utf8, nullptr), S_OK);
  EXPECT_STREQ(utf8, "\xE6\x89\xA1\xEF\xBF\xBD");  // U+6261 ("ab" little-endian), then U+FFFD
  VtaUtf8Free(utf8);
  VtaSysFreeString(odd);

  // A null source with a length allocates that many zero units, to be filled in afterwards.
  BSTR zeroed = VtaSysAllocStringLen(nullptr, 2);
  EXPECT_EQ(textOf(zeroed), std::u16string(2, u'\0'));
  VtaSysFreeString(zeroed);
}

// 0x80000000 units need 0x100000000 bytes, one more than a 32-bit length can hold, and would wrap
// to 0. 0xFFFFFFFF bytes fit the prefix itself, but adding the prefix and terminator passes 32
// bits.
TEST(Bstr, SizesPastTheLengthWordAreRefused) {
  EXPECT_EQ(VtaSysAllocStringLen(nullptr, 0x80000000u), nullptr);
  EXPECT_EQ(VtaSysAllocStringByteLen(nullptr, 0xFFFFFFFFu), nullptr);
}

// The UTF-8 side is measured with strlen, so a text with an embedded NUL cannot be a case here.
struct RoundTrip {
  const char* utf8;
  std::u16string utf16;
};

// Valid texts convert both ways unchanged; the UTF-16 side is written out unit by unit.
TEST(Bstr, ValidTextsRoundTrip) {
  const RoundTrip cases[] = {
      {"", u""},
      {"Vantelo", u"Vantelo"},
      {"\xC3\xA9t\xC3\xA9", {0x00E9, u't', 0x00E9}},
      {"\xE2\x82\xAC 5", {0x20AC, u' ', u'5'}},
      {"\xEF\xBF\xBF", {0xFFFF}},
      {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},            // U+1F600, a surrogate pair
      {"\xF0\x90\x80\x80", {0xD800, 0xDC00}},            // U+10000, the first pair
      {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},            // U+10FFFF, the last
      {"a\xF0\x9F\x98\x80z", {u'a', 0xD83D, 0xDE00, u'z'}},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.utf8);
    BSTR text = nullptr;
    ASSERT_EQ(VtaBstrFromUtf8(c.utf8, std::strlen(c.utf8), &text), S_OK);
    EXPECT_EQ(textOf(text), c.utf16);
    char* back = nullptr;
    size_t length = 0;
    ASSERT_EQ(VtaBstrToUtf8(text, &back, &length), S_OK);
    EXPECT_STREQ(back, c.utf8);
    // The string comparison stops at the first NUL; the length check catches extra bytes after it.
    EXPECT_EQ(length, std::strlen(c.utf8));
    VtaUtf8Free(back);
    VtaSysFreeString(text);
  }
}

// Each unpaired unit gives one three-byte U+FFFD. A high surrogate without its partner uses up
// only itself, so the unit after it is examined afresh and may still begin a valid pair.
TEST(Bstr, LoneSurrogatesBecomeReplacementCharacters) {
  const struct {
    std::u16string utf16;
    const char* utf8;
  } cases[] = {
      {{0xD800}, "\xEF\xBF\xBD"},
      {{0xDC00}, "\xEF\xBF\xBD"},
      {{0xDC00, 0xD800}, "\xEF\xBF\xBD\xEF\xBF\xBD"},           // reversed pair
      {{u'a', 0xD83D, u'b'}, "a\xEF\xBF\xBD" "b"},
      {{0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},  // high, then a whole pair
  };
  for (const auto& c : cases) {
    BSTR text = VtaSysAllocStringLen(c.utf16.data(), static_cast<uint32_t>(c.utf16.size()));
    char* utf8 = nullptr;
    ASSERT_EQ(VtaBstrToUtf8(text, &utf8, nullptr), S_OK);
    EXPECT_STREQ(utf8, c.utf8);
    VtaUtf8Free(utf8);
    VtaSysFreeString(text);
  }
}

// The number of replacements matters as much as their presence. E2 82 is a valid start cut short
// and gives one, while in E0 80 80 the second byte can never follow E0, so each byte gives its
// own. The literal holding FF is split before the b because a hex escape would otherwise take the
// b as another digit.
TEST(Bstr, InvalidUtf8BecomesReplacementCharacters) {
  const char16_t r = 0xFFFD;
  const struct {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"\x80", {r}},                                  // stray continuation byte
      {"\xC0\x80", {r, r}},                           // overlong form of NUL
      {"\xC1\xBF", {r, r}},                           // overlong
      {"\xE0\x80\x80", {r, r, r}},                    // overlong three-byte form
      {"\xED\xA0\x80", {r, r, r}},                    // an encoded surrogate
      {"\xF4\x90\x80\x80", {r, r, r, r}},             // past U+10FFFF
      {"\xF5\x80", {r, r}},                           // no lead byte past F4
      {"\xE2\x82", {r}},                              // truncated: one for the valid prefix
      {"\xE2\x82x", {r, u'x'}},                       // interrupted
      {"\xF0\x9F\x98", {r}},
      {"a\xFF" "b", {u'a', r, u'b'}},
      {std::string("\0z", 2), {u'\0', u'z'}},         // an embedded NUL is a character
  };
  for (const auto& c : cases) {
    BSTR text = nullptr;
    ASSERT_EQ(VtaBstrFromUtf8(c.utf8.data(), c.utf8.size(), &text), S_OK);
    // The failure message gives the size, since the input may hold invalid bytes or a NUL.
    EXPECT_EQ(textOf(text), c.utf16) << "input of " << c.utf8.size() << " bytes";
    VtaSysFreeString(text);
  }
}

// A null source is refused only when its size is not 0, and the refusal leaves the output null. A
// missing output pointer is refused even for a null BSTR, which is otherwise a valid input.
TEST(Bstr, NullPointersAreRefused) {
  BSTR text = nullptr;
  EXPECT_EQ(VtaBstrFromUtf8("x", 1, nullptr), E_POINTER);
  EXPECT_EQ(VtaBstrFromUtf8(nullptr, 3, &text), E_POINTER);
  EXPECT_EQ(text, nullptr);
  ASSERT_EQ(VtaBstrFromUtf8(nullptr, 0, &text), S_OK);
  EXPECT_EQ(VtaSysStringLen(text), 0u);
  VtaSysFreeString(text);
  EXPECT_EQ(VtaBstrToUtf8(nullptr, nullptr, nullptr), E_POINTER);
}

}  // namespace

// C linkage keeps the name unmangled, so that it links with a function compiled as C.
extern "C" int automation_c_client_check(void);

TEST(RuntimeHeader, ServesACClient) {
  EXPECT_EQ(automation_c_client_check(), 0);
}
