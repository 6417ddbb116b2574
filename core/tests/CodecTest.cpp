/*
 * Checks Base64, zlib compression and the enciphered transfer forms, from the plain encoding up to
 * the combined modes. Round trips show that each decoder undoes its encoder, and expected texts
 * written out catch a mistake that both would share. Damaged, truncated and oversized inputs must
 * be refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Base64.h"
#include "core/Codec.h"
#include "core/Exception.h"
#include "core/TextEncoding.h"

namespace vantelo {
namespace {

std::string LongText() {
  std::string text;
  // 7919 and 10007 have no common factor, so the 5000 numbers all differ and the text is not one
  // repeated line.
  for (int i = 0; i < 5000; ++i) text += "ligne " + std::to_string(i * 7919 % 10007) + " été\n";
  return text;
}

std::string WithoutLineBreaks(std::string text) {
  std::erase(text, '\r');
  std::erase(text, '\n');
  return text;
}

TEST(Base64Test, EncodesAndDecodesStandardForm) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // The last entry covers '+', '/' and a zero byte; its explicit length of 3 keeps that byte,
  // where a C string would stop.
  const Case cases[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xFB\xFF\0", 3), "+/8A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeBase64(c.bytes), c.text);
    EXPECT_EQ(DecodeBase64(c.text), c.bytes) << c.text;
  }
  EXPECT_EQ(DecodeBase64(" Zm9v\r\nYg \t"), "foob");  // blanks and breaks anywhere
  EXPECT_EQ(DecodeBase64("Zm9vYg"), "foob");          // filling left out
}

TEST(Base64Test, RefusesTextsThatAreNotBase64) {
  for (const char* text : {"Zm9v!", "Z", "Zm9vY", "Zg==Zg==", "=Zg=", "Zm9vé"}) {
    // 99 is beyond the end of these texts, so the check below passes only if the decoder stored a
    // position.
    std::size_t position = 99;
    EXPECT_FALSE(DecodeBase64(text, &position).has_value()) << text;
    EXPECT_LE(position, std::string(text).size()) << text;
  }
}

TEST(Base64Test, BreaksLinesAfterEveryFullLine) {
  // 55 to 57 bytes make exactly one 76-character line, which still gets its CR LF.
  struct Case {
    std::size_t bytes;
    std::string expectedTail;
    std::size_t breaks;
  };
  // 54 bytes encode to 72 characters and get no break; 58 encode to 80, a full line with its break
  // and then 4 unbroken characters.
  const Case cases[] = {{54, "4", 0}, {56, "=\r\n", 1}, {57, "4\r\n", 1}, {58, "==", 1}, {114, "4\r\n", 2}};
  for (const auto& c : cases) {
    const std::string text = EncodeBase64(std::string(c.bytes, 'x'), 76);
    EXPECT_TRUE(text.ends_with(c.expectedTail)) << c.bytes;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(c.breaks)) << c.bytes;
    EXPECT_EQ(DecodeBase64(text), std::string(c.bytes, 'x'));
  }
}

TEST(Base64Test, LinesAreTheUnbrokenTextCutEveryLineLength) {
  std::string bytes;
  for (int i = 0; i < 400; ++i) bytes += static_cast<char>(i * 37 % 251);
  // Lengths 1, 5 and 7 put breaks inside a group of four characters.
  for (const std::size_t lineLength : {1u, 4u, 5u, 7u, 76u}) {
    for (const std::size_t size : {0u, 1u, 2u, 3u, 56u, 57u, 58u, 170u, 400u}) {
      const std::string_view part = std::string_view(bytes).substr(0, size);
      const std::string flat = EncodeBase64(part);
      std::string expected;
      for (std::size_t i = 0; i < flat.size(); i += lineLength) {
        expected += flat.substr(i, lineLength);
        // 4 characters cut every 4 end with a break; cut every 5 they get none.
        if (i + lineLength <= flat.size()) expected += "\r\n";
      }
      EXPECT_EQ(EncodeBase64(part, lineLength), expected) << lineLength << " " << size;
    }
  }
}

TEST(Base64Test, BlanksBetweenAnyTwoCharactersAreSkipped) {
  const std::string bytes = "Rapport trimestriel";
  const std::string text = EncodeBase64(bytes);
  // The 19 bytes encode with a final "==", so the blanks also land before, between and after the
  // filling.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    std::string spaced = text;
    spaced.insert(at, " \r\n");
    EXPECT_EQ(DecodeBase64(spaced), bytes) << spaced;
  }
}

TEST(CodecTest, CompressedTextIsZlibInBase64) {
  // Level, window and header as any standard zlib writer with default settings.
  EXPECT_EQ(CompresserTexte("hello"), "eJzLSM3JyQcABiwCFQ==");
  EXPECT_EQ(DecompresserTexte("eJzLSM3JyQcABiwCFQ=="), "hello");
}

TEST(CodecTest, TextsSurviveCompression) {
  const std::string texts[] = {"", "a", "Données été à Noël", "漢字 и кириллица 😀", LongText()};
  for (const auto& text : texts) {
    const std::string compressed = CompresserTexte(text);
    EXPECT_EQ(DecompresserTexte(compressed), text);
    // Without the cast, a signed char would pass this test for every byte.
    EXPECT_TRUE(
        std::all_of(compressed.begin(), compressed.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  }
}

TEST(CodecTest, LongCompressedTextBreaksEvery76CharactersAndReadsWithoutBreaks) {
  std::string random;
  unsigned state = 12345;
  // The fixed seed and unsigned wrap-around give the same bytes on each run. Such irregular bytes
  // hardly shrink, so the result spans many lines.
  for (int i = 0; i < 2000; ++i) random += static_cast<char>((state = state * 1103515245 + 12345) >> 16);
  const std::string compressed = CompresserTexte(random);
  ASSERT_GT(compressed.size(), 76u);

  std::size_t start = 0;
  while (start < compressed.size()) {
    const std::size_t end = compressed.find("\r\n", start);
    if (end == std::string::npos) {
      EXPECT_LT(compressed.size() - start, 76u);  // only the last line may be short and unbroken
      break;
    }
    EXPECT_EQ(end - start, 76u);
    start = end + 2;
  }
  EXPECT_EQ(InflateFromText(WithoutLineBreaks(compressed)), random);
}

TEST(CodecTest, CorruptCompressedTextsFailClearly) {
  std::string flipped = CompresserTexte(LongText());
  // Index 40 lies in the first line of 76, so one Base64 letter replaces another: the text still
  // decodes and the damage is left for zlib to find.
  flipped[40] = flipped[40] == 'A' ? 'B' : 'A';
  const std::string full = CompresserTexte(LongText());
  // In the last entry, 400 is a multiple of 4 and the breaks are already gone, so the cut text is
  // still whole Base64 and just its zlib data is incomplete.
  const std::string cases[] = {
      "",                                      // no data at all
      "jamais compressé",                      // not Base64
      "bm90IHpsaWI=",                          // Base64, not zlib
      flipped,                                 // damaged deflate data or check
      WithoutLineBreaks(full).substr(0, 400),  // zlib data cut short
  };
  for (const auto& text : cases) {
    try {
      DecompresserTexte(text);
      ADD_FAILURE() << "accepted: " << text.substr(0, 40);
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), "Invalid compressed data");
      EXPECT_FALSE(e.Detail().empty());
    }
  }
}

TEST(CodecTest, InflatedSizeIsBounded) {
  // A megabyte of zeros shrinks below 2000 characters, so the length of the text says little about
  // the inflated size and the limit must apply to the output.
  const std::string bomb = DeflateToText(std::string(1 << 20, '\0'));
  EXPECT_LT(bomb.size(), 2000u);
  EXPECT_THROW(InflateFromText(bomb, 1 << 19), ExceptionDetail);
  EXPECT_THROW(InflateFromText(bomb, (1 << 20) - 1), ExceptionDetail);    // one byte short
  EXPECT_EQ(InflateFromText(bomb, 1 << 20), std::string(1 << 20, '\0'));  // exactly the limit
}

TEST(CodecTest, CompressedMarkIsLowerCaseC) {
  EXPECT_TRUE(IsTexteCompresse("cABC"));
  EXPECT_FALSE(IsTexteCompresse("CABC"));
  EXPECT_FALSE(IsTexteCompresse(""));
}

TEST(CodecTest, StreamsKeepTheirEncoding) {
  const std::string utf8 = "<Nom>Été €</Nom>";
  const std::string ansi = Utf8ToAnsi(utf8);
  EXPECT_EQ(DecompresserFlux(CompresserFlux(utf8, true), true), utf8);
  EXPECT_EQ(DecompresserFlux(CompresserFlux(ansi, false), false), ansi);
  // The last argument follows the text, true for the UTF-8 one and false for the ANSI one, while
  // the loop varies the other flag on its own.
  for (const bool unicode : {true, false}) {
    EXPECT_EQ(DecrypterFlux(CrypterFlux(utf8, unicode, true), unicode, true), utf8);
    EXPECT_EQ(DecrypterFlux(CrypterFlux(ansi, unicode, false), unicode, false), ansi);
  }
}

TEST(CodecTest, TransferModesRoundTripInTheirOrder) {
  const std::string document = "<?xml version=\"1.0\"?><TzrUtilisateurList Nom=\"Gérard 😀\"/>\n" + LongText();
  for (const auto mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
    const std::string sent = EncodeForTransfer(document, mode, true);
    EXPECT_EQ(DecodeFromTransfer(sent, mode, true), document) << mode;
    // An encoder that did nothing would pass the round trip; this catches it in the other three
    // modes and requires eNormal to leave the text alone.
    EXPECT_EQ(sent == document, mode == eNormal) << mode;
  }
  // Compressed then enciphered: deciphering alone gives the compressed text.
  const std::string both = EncodeForTransfer(document, eCryptedCompressed, true);
  EXPECT_EQ(InflateFromText(DecrypterFlux(both, true, true)), document);
  EXPECT_LT(both.size(), EncodeForTransfer(document, eCrypted, true).size());
}

TEST(CodecTest, TransferDecodingOfGarbageFails) {
  EXPECT_THROW(DecodeFromTransfer("not a cipher", eCrypted, true), ExceptionDetail);
  EXPECT_THROW(DecodeFromTransfer("<xml/>", eCompressed, true), ExceptionDetail);
  // The cipher is valid here but holds an uncompressed "x", so it is the inflating step that must
  // fail.
  EXPECT_THROW(DecodeFromTransfer(EncodeForTransfer("x", eCrypted, true), eCryptedCompressed, true), ExceptionDetail);
}

}  // namespace
}  // namespace vantelo
