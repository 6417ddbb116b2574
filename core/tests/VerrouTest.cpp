// The rights scrambler: chunking, round trip over its alphabet, what other characters become,
// and texts it never writes.

#include "core/Verrou.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantelo {
namespace {

// Fifty letters, 26 plus 24, the length of a full chunk.
const std::string kCle = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwx";

TEST(VerrouTest, ChunksOfFiftyCharactersJoinedByABar) {
  struct Cas {
    std::size_t longueur;
    std::string forme;  // lengths of the pieces between "|"
  };
  // Each piece is one character longer than the text it carries: 101 characters split into 50, 50
  // and 1, giving 51, 51 and 2. An empty text gives no piece at all.
  const std::vector<Cas> cas = {{0, ""}, {1, "2"}, {50, "51"}, {51, "51|2"}, {100, "51|51"}, {101, "51|51|2"}};
  for (const Cas& c : cas) {
    const std::string texte(c.longueur, 'q');
    const std::string crypte = TzrVerrou::ClassCrypterVerrou(texte);
    std::string forme;
    std::size_t debut = 0;
    while (debut < crypte.size()) {
      std::size_t fin = crypte.find('|', debut);
      // The last piece has no bar after it and ends with the text; the next start then lies past
      // the end and stops the loop.
      if (fin == std::string::npos) fin = crypte.size();
      if (!forme.empty()) forme += '|';
      forme += std::to_string(fin - debut);
      debut = fin + 1;
    }
    EXPECT_EQ(forme, c.forme) << c.longueur;
    EXPECT_EQ(TzrVerrou::ClassDecrypterVerrou(crypte), texte) << c.longueur;
  }
}

TEST(VerrouTest, EveryOffsetRoundTripsAndCharactersOutsideTheAlphabetBecomeZ) {
  const std::string alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
  // The offset is passed only when scrambling, so unscrambling has to find it in the text itself.
  // The 36 characters therefore become 37.
  for (int decalage = 0; decalage <= 30; ++decalage) {
    const std::string crypte = TzrVerrou::CrypterAvecCle(alphabet, kCle, decalage);
    EXPECT_EQ(crypte.size(), alphabet.size() + 1);
    EXPECT_EQ(TzrVerrou::DecrypterAvecCle(crypte, kCle), alphabet) << decalage;
  }
  struct Cas {
    const char* texte;
    const char* attendu;
  };
  // The last literal is split in two because a hexadecimal escape would otherwise take the "b" as
  // another digit.
  const std::vector<Cas> cas = {
      {"trueventes-nord 2builder", "trueventesznordz2builder"},
      {"true\xC3\x89quipebuilder", "truezquipebuilder"},  // one code point, one "z"
      {"ABC", "zzz"},
      {"a\xFF" "b", "azb"},  // a stray byte counts as one character
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TzrVerrou::DecrypterAvecCle(TzrVerrou::CrypterAvecCle(c.texte, kCle, 7), kCle), c.attendu) << c.texte;
}

TEST(VerrouTest, TheSameTextScramblesDifferentlyAndAnyTextUnscramblesWithoutFailing) {
  std::vector<std::string> cryptes;
  for (int i = 0; i < 20; ++i) cryptes.push_back(TzrVerrou::ClassCrypterVerrou("truecomptabuilder"));
  bool different = false;
  for (const std::string& c : cryptes) {
    // Two runs may agree by chance, so one result out of twenty that differs from the first is
    // enough.
    different = different || c != cryptes.front();
    EXPECT_EQ(TzrVerrou::ClassDecrypterVerrou(c), "truecomptabuilder");
  }
  EXPECT_TRUE(different);
  // Texts the scrambler never writes.
  EXPECT_EQ(TzrVerrou::DecrypterAvecCle(std::string(52, 'a'), kCle), "");
  // A piece holds at most 51 characters. One that is too long empties the whole result, even
  // though "ab" has a possible length.
  EXPECT_EQ(TzrVerrou::DecrypterAvecCle("ab|" + std::string(60, 'c'), kCle), "");
  EXPECT_EQ(TzrVerrou::DecrypterAvecCle("||", kCle), "");
  EXPECT_EQ(TzrVerrou::DecrypterAvecCle("\xC3\x89", kCle), "");
  // Two characters have the length of a one-character piece, so one comes out; which one is left
  // open.
  EXPECT_EQ(TzrVerrou::DecrypterAvecCle("#!", kCle).size(), 1u);
}

}  // namespace
}  // namespace vantelo
