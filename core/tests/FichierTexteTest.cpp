#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/FichierTexte.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

std::string Contenu(const std::filesystem::path& fichier) {
  std::ifstream in(fichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Ecrire(const std::filesystem::path& fichier, const std::string& octets) {
  std::ofstream(fichier, std::ios::binary) << octets;
}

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
  const Cas cas[] = {
      {"ansi", "caf\xE9\r\n\x80 et \x9C", {"café", "€ et œ"}},
      {"utf8 with mark", "\xEF\xBB\xBF" "caf\xC3\xA9\r\n\xE2\x82\xAC", {"café", "€"}},
      {"utf16 le", std::string("\xFF\xFE" "c\0a\0f\0\xE9\0\n\0\x3D\xD8\x00\xDE", 16), {"café", "\xF0\x9F\x98\x80"}},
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
    std::string ligne = std::string(static_cast<std::size_t>(i % 7), 'x') + "é€";
    attendu.push_back(ligne);
    texte += ligne + "\r\n";
  }
  testing::TempDir dir;
  Ecrire(dir / "utf8.txt", "\xEF\xBB\xBF" + texte);
  EXPECT_EQ(Lignes(dir / "utf8.txt"), attendu);
  Ecrire(dir / "ansi.txt", Utf8ToWindows1252(texte));
  EXPECT_EQ(Lignes(dir / "ansi.txt"), attendu);
  auto lecteur = OuvrirLecteurTexte((dir / "ansi.txt").string());
  EXPECT_EQ(lecteur->LireTout(), texte);
  EXPECT_TRUE(IsFinLecteur(*lecteur));
}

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
  EXPECT_EQ(Contenu(fichier), "\xEF\xBB\xBF" "caf\xC3\xA9\r\nth\xC3\xA9\r\n");
  {
    // Appending ANSI text to an existing file adds no mark.
    auto ecrivain = OuvrirEcrivainTexte(fichier.string(), true, false);
    ecrivain->EcrireLigne("€ é 中");
  }
  EXPECT_EQ(Contenu(fichier), "\xEF\xBB\xBF" "caf\xC3\xA9\r\nth\xC3\xA9\r\n\x80 \xE9 ?\r\n");
  {
    auto ecrivain = OuvrirEcrivainTexte(fichier.string(), false, false);
    ecrivain->Ecrire("x");
  }
  EXPECT_EQ(Contenu(fichier), "x");
  Ecrire(fichier, "");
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
  EXPECT_THROW(OuvrirLecteurTexte(dir.Path().string()), FileOpenError);
}

TEST(FichierTexteTest, Windows1252RoundTrip) {
  std::string tous;
  for (int b = 1; b < 256; ++b) tous.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(tous)), tous);
  EXPECT_EQ(Windows1252ToUtf8("\x80\x9F\xFF"), "€Ÿÿ");
  EXPECT_EQ(Utf8ToWindows1252("a\xC3"), "a?");  // a cut sequence
}

}  // namespace
}  // namespace vantelo
