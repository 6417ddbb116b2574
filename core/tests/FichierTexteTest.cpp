/*
 * Checks the text file reader and writer against real files in a temporary folder. Raw bytes go in
 * through Ecrire and come out through Contenu, both in binary mode, so the library's decoding,
 * encoding, byte order marks and line ends are compared byte for byte. Lignes drives the reader to
 * its end for the decoding tests. In memory the text is UTF-8, whatever the encoding of the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/FichierTexte.h"
#include "core/TextEncoding.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

std::string Contenu(const std::filesystem::path& fichier) {
  std::ifstream in(fichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Ecrire(const std::filesystem::path& fichier, const std::string& octets) {
  // The stream is a temporary: it is flushed and closed at the semicolon, so the file is complete
  // when the function returns.
  std::ofstream(fichier, std::ios::binary) << octets;
}

// Reads to the end and also checks the reader's contract: LireLigne succeeds as long as
// IsFinLecteur is false, and fails once the end is reached. An empty file, or one holding just a
// mark, gives no line at all.
std::vector<std::string> Lignes(const std::filesystem::path& fichier) {
  auto lecteur = OuvrirLecteurTexte(fichier.string());
  std::vector<std::string> lignes;
  std::string ligne;
  while (!IsFinLecteur(*lecteur)) {
    EXPECT_TRUE(lecteur->LireLigne(ligne));
    lignes.push_back(ligne);
  }
  EXPECT_FALSE(lecteur->LireLigne(ligne));
  return lignes;
}

TEST(FichierTexteTest, ReaderDecodesByByteOrderMark) {
  struct Cas {
    const char* nom;
    std::string octets;
    std::vector<std::string> lignes;
  };
  // Texts with embedded zero bytes need an explicit length, as a plain literal would stop at the
  // first one. Literals are split after a mark because a following "c" would be read as one more
  // hexadecimal digit.
  const Cas cas[] = {
      {"ansi", "caf\xE9\r\n\x80 et \x9C", {"café", "€ et œ"}},
      {"utf8 with mark",
       "\xEF\xBB\xBF"
       "caf\xC3\xA9\r\n\xE2\x82\xAC",
       {"café", "€"}},
      {"utf16 le",
       std::string("\xFF\xFE"
                   "c\0a\0f\0\xE9\0\n\0\x3D\xD8\x00\xDE",
                   16),
       {"café", "\xF0\x9F\x98\x80"}},
      {"utf16 be", std::string("\xFE\xFF\0c\0a\0f\0\xE9", 10), {"café"}},
      {"line ends", "a\rb\nc\r\n\r\nd", {"a", "b", "c", "", "d"}},
      {"empty", "", {}},
      {"mark only", "\xEF\xBB\xBF", {}},
  };
  testing::TempDir dir;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Ecrire(dir / "f.txt", c.octets);
    EXPECT_EQ(Lignes(dir / "f.txt"), c.lignes);
  }
}

TEST(FichierTexteTest, ReaderJoinsCharactersAndLineEndsCutByTheBuffer) {
  // Multi-byte characters and CR LF pairs straddle every 1024-byte boundary somewhere in here.
  std::string texte;
  std::vector<std::string> attendu;
  for (int i = 0; i < 700; ++i) {
    // The varying run of x shifts the cut points. With the 3-byte mark, byte 1024 of the UTF-8
    // file falls inside a "€" and byte 4096 between a CR and its LF.
    std::string ligne = std::string(static_cast<std::size_t>(i % 7), 'x') + "é€";
    attendu.push_back(ligne);
    texte += ligne + "\r\n";
  }
  testing::TempDir dir;
  Ecrire(dir / "utf8.txt", "\xEF\xBB\xBF" + texte);
  EXPECT_EQ(Lignes(dir / "utf8.txt"), attendu);
  Ecrire(dir / "ansi.txt", Utf8ToAnsi(texte));
  EXPECT_EQ(Lignes(dir / "ansi.txt"), attendu);
  // Surrogate pairs straddle the boundaries too.
  std::string utf16 = "\xFF\xFE";
  std::vector<std::string> emojis;
  for (int i = 0; i < 300; ++i) {
    // Lines take 8, 10 and 12 bytes in UTF-16, so after the 2-byte mark, byte 1024 of the file
    // falls between the two halves of a surrogate pair.
    const std::string ligne = std::string(static_cast<std::size_t>(i % 3), 'y') + "\xF0\x9F\x98\x80";
    emojis.push_back(ligne);
    utf16 += Utf8ToUtf16Le(ligne + "\r\n");
  }
  Ecrire(dir / "utf16.txt", utf16);
  EXPECT_EQ(Lignes(dir / "utf16.txt"), emojis);
  auto lecteur = OuvrirLecteurTexte((dir / "ansi.txt").string());
  // Unlike LireLigne, LireTout keeps the CR LF pairs, so the result equals the whole UTF-8 source.
  EXPECT_EQ(lecteur->LireTout(), texte);
  EXPECT_TRUE(IsFinLecteur(*lecteur));
}

// The second argument of OuvrirEcrivainTexte appends instead of replacing, the third chooses UTF-8
// over ANSI. Each writer lives in its own block, so that it is destroyed, and its text in the
// file, before the content is read back.
TEST(FichierTexteTest, WriterEncodesAndMarksOnlyNewOrEmptyFiles) {
  testing::TempDir dir;
  const auto fichier = dir / "w.txt";
  {
    auto ecrivain = OuvrirEcrivainTexte(fichier.string(), false, true);
    ecrivain->EcrireLigne("café");
  }
  {
    auto ecrivain = OuvrirEcrivainTexte(fichier.string(), true, true);
    ecrivain->EcrireLigne("thé");
  }
  EXPECT_EQ(Contenu(fichier),
            "\xEF\xBB\xBF"
            "caf\xC3\xA9\r\nth\xC3\xA9\r\n");
  {
    // Appending ANSI text to an existing file adds no mark.
    auto ecrivain = OuvrirEcrivainTexte(fichier.string(), true, false);
    // In code page 1252 "€" is byte 80 and "é" byte E9; the Chinese character has no place there
    // and becomes "?".
    ecrivain->EcrireLigne("€ é 中");
  }
  EXPECT_EQ(Contenu(fichier),
            "\xEF\xBB\xBF"
            "caf\xC3\xA9\r\nth\xC3\xA9\r\n\x80 \xE9 ?\r\n");
  {
    auto ecrivain = OuvrirEcrivainTexte(fichier.string(), false, false);
    ecrivain->Ecrire("x");
  }
  EXPECT_EQ(Contenu(fichier), "x");
  Ecrire(fichier, "");
  // An existing but empty file gets the mark even when appending, since nothing precedes it. The
  // temporary writer is destroyed at the end of the statement, before the check.
  OuvrirEcrivainTexte(fichier.string(), true, true)->Ecrire("y");
  EXPECT_EQ(Contenu(fichier), "\xEF\xBB\xBFy");
}

TEST(FichierTexteTest, WriterFlushesLongTextsWhole) {
  testing::TempDir dir;
  const std::string long_(5000, 'z');
  {
    auto ecrivain = OuvrirEcrivainTexte((dir / "l.txt").string(), false, false);
    for (int i = 0; i < 3; ++i) ecrivain->EcrireLigne(long_);
    ecrivain->Fermer();
  }
  // Each line is 5000 characters plus CR LF, so 3 x 5002 = 15006 bytes.
  EXPECT_EQ(Contenu(dir / "l.txt").size(), 3 * (long_.size() + 2));
}

TEST(FichierTexteTest, OpenFailuresRaiseWithThePath) {
  testing::TempDir dir;
  const std::string absent = (dir / "absent.txt").string();
  try {
    OuvrirLecteurTexte(absent);
    FAIL() << "no exception";
  } catch (const FileOpenError& e) {
    EXPECT_EQ(e.Chemin(), absent);
    EXPECT_EQ(e.Erreur(), ENOENT);
    EXPECT_NE(e.Message().find(absent), std::string::npos);
  }
  EXPECT_THROW(OuvrirEcrivainTexte((dir / "no" / "such.txt").string(), true, true), FileOpenError);
  EXPECT_THROW(OuvrirEcrivainTexte(dir.Path().string(), false, true), FileOpenError);
  // Opening a folder has to fail at once, not at the first read.
  EXPECT_THROW(OuvrirLecteurTexte(dir.Path().string()), FileOpenError);
}

TEST(FichierTexteTest, AnsiFilesCarryEveryByte) {
  // The five bytes code page 1252 leaves undefined included: an ANSI file read and written back
  // through the library keeps its bytes.
  std::string tous;
  for (int b = 1; b < 256; ++b) {
    if (b != '\r' && b != '\n') tous.push_back(static_cast<char>(b));
  }
  testing::TempDir dir;
  Ecrire(dir / "a.txt", tous);
  std::string texte = OuvrirLecteurTexte((dir / "a.txt").string())->LireTout();
  for (const char* indefini : {"\xC2\x81", "\xC2\x8D", "\xC2\x8F", "\xC2\x90", "\xC2\x9D"})
    EXPECT_NE(texte.find(indefini), std::string::npos) << indefini;
  // Bytes 81 to 84 follow one another in the file: the undefined 81 becomes the control character
  // U+0081, and its neighbours their usual characters.
  EXPECT_NE(texte.find("\xC2\x81‚ƒ„"), std::string::npos);
  OuvrirEcrivainTexte((dir / "b.txt").string(), false, false)->Ecrire(texte);
  EXPECT_EQ(Contenu(dir / "b.txt"), tous);
  // The lead byte C3 cut short by a blank gives one "?", the overlong pair C0 AF gives two, and
  // the valid "€" gives byte 80.
  OuvrirEcrivainTexte((dir / "c.txt").string(), false, false)->Ecrire("a\xC3 \xC0\xAF \xE2\x82\xAC");
  EXPECT_EQ(Contenu(dir / "c.txt"), "a? ?? \x80");  // cut and overlong sequences never pass as characters
}

}  // namespace
}  // namespace vantelo
