/*
 * These tests drive SettingsIni through real files in a temporary folder: raw bytes go to disk, an
 * object is built over the path, and the result is checked through its getters or against the
 * bytes left on disk. Changes stay in the object until UpdateFile, so that call comes before the
 * file is examined. Re-reads use a second object, which can only see what reached the disk. The
 * two helpers work in binary mode so that line ends and byte order marks compare exactly.
 */
#include "core/SettingsIni.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "core/Exception.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

using testing::TempDir;

// A path that cannot be opened gives an empty string, which then shows up as a mismatch in the
// caller's comparison.
std::string Lire(const std::filesystem::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
}

void Ecrire(const std::filesystem::path& chemin, const std::string& octets) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before SettingsIni opens it.
  std::ofstream(chemin, std::ios::binary) << octets;
}

TEST(SettingsIni, ReadsSectionsAndKeysWithoutRegardToCaseAndUnquotesOnce) {
  TempDir dir;
  Ecrire(dir / "a.ini",
         "; comment\n[Parametre]\nNom = Ventes "
         "\nIsUnicode=1\nQuote=\"\"deux\"\"\nVide=\n\n[Sauvegarde]\nNbSauvegarde=x7\n");
  SettingsIni ini(dir / "a.ini");
  EXPECT_TRUE(ini.SectionExists("PARAMETRE"));
  EXPECT_EQ(ini.ReadString("parametre", "nom", "?"), "Ventes");
  // Only the outer pair of quotes goes: the doubled quotes around deux become single ones.
  EXPECT_EQ(ini.ReadString("Parametre", "Quote", "?"), "\"deux\"");
  // A key that is present with nothing after "=" reads as empty, while an absent key gives the
  // default.
  EXPECT_EQ(ini.ReadString("Parametre", "Vide", "?"), "");
  EXPECT_EQ(ini.ReadString("Parametre", "Absent", "?"), "?");
  EXPECT_TRUE(ini.ReadBool("Parametre", "IsUnicode", false));
  // A value of the wrong kind reads as the default.
  EXPECT_EQ(ini.ReadInteger("Sauvegarde", "NbSauvegarde", 5), 5);
  const auto valeurs = ini.ReadSectionValues("Parametre");
  // Nom, IsUnicode, Quote and Vide, in file order: a key without a value still counts.
  ASSERT_EQ(valeurs.size(), 4u);
  EXPECT_EQ(valeurs[0].first, "Nom");
  EXPECT_EQ(valeurs[3].first, "Vide");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Parametre", "Sauvegarde"}));
}

TEST(SettingsIni, IntegerAndBooleanForms) {
  TempDir dir;
  struct Cas {
    std::string texte;
    int entier;
    bool booleen;
  } cas[] = {{"12", 12, true},   {" -3 ", -3, true}, {"0", 0, false},   {"0x1F", 31, true},
             {"True", -1, true}, {"", -1, true},     {"1.5", -1, true}, {"99999999999", -1, true}};
  // The defaults -1 and true mark what could not be read: "1.5" and the overflowing number return
  // both, while "0x1F" is read as 31.
  for (const Cas& c : cas) {
    Ecrire(dir / "n.ini", "[S]\nK=" + c.texte + "\n");
    SettingsIni ini(dir / "n.ini");
    EXPECT_EQ(ini.ReadInteger("S", "K", -1), c.entier) << c.texte;
    EXPECT_EQ(ini.ReadBool("S", "K", true), c.booleen) << c.texte;
  }
}

TEST(SettingsIni, WritingKeepsOtherContentAndOrder) {
  TempDir dir;
  Ecrire(dir / "a.ini",
         "; garde\r\n[Parametre]\r\nNom=Ventes\r\nAutre=x\r\n\r\n[Attribut]\r\nItem1=LOGIN\r\nItem2=Pays\r\n");
  SettingsIni ini(dir / "a.ini");
  ini.WriteString("PARAMETRE", "nom", "Achats");
  ini.WriteBool("Parametre", "IsUnicode", true);
  ini.WriteBool("Nouvelle", "Flag", false);
  // The blank line that stood before [Attribut] stays and ends up separating [Parametre] from
  // [Nouvelle].
  EXPECT_TRUE(ini.EraseSection("attribut"));
  ini.UpdateFile();
  EXPECT_EQ(Lire(dir / "a.ini"),
            "; garde\r\n[Parametre]\r\nNom=Achats\r\nAutre=x\r\nIsUnicode=1\r\n\r\n[Nouvelle]\r\nFlag=0\r\n");
  SettingsIni relu(dir / "a.ini");
  EXPECT_EQ(relu.ReadString("Parametre", "Nom", ""), "Achats");
  EXPECT_FALSE(relu.SectionExists("Attribut"));
  EXPECT_TRUE(relu.DeleteKey("Parametre", "AUTRE"));
  EXPECT_FALSE(relu.ValueExists("Parametre", "Autre"));
}

TEST(SettingsIni, ValuesThatWouldChangeOnReadingAreQuoted) {
  TempDir dir;
  SettingsIni ini(dir / "q.ini");
  EXPECT_FALSE(ini.FichierExiste());
  for (const std::string valeur : {" blanc ", "\"cite\"", "a=b", ""}) {
    ini.WriteString("S", "K", valeur);
    ini.UpdateFile();
    EXPECT_EQ(SettingsIni(dir / "q.ini").ReadString("S", "K", "?"), valeur);
  }
}

TEST(SettingsIni, WrittenBackInTheEncodingRead) {
  TempDir dir;
  struct Cas {
    const char* nom;
    // A std::string with an explicit length, because the UTF-16 bytes contain zeros that would end
    // a C string.
    std::string octets;
    SettingsIni::Encodage encodage;
    std::string attendu;  // the file after Nom=Été is written
  } cas[] = {
      {"utf8", "[P]\nX=\xC3\xA9\n", SettingsIni::Encodage::Utf8, "[P]\nX=\xC3\xA9\nNom=\xC3\x89t\xC3\xA9\n"},
      {"bom", "\xEF\xBB\xBF[P]\n", SettingsIni::Encodage::Utf8Bom, "\xEF\xBB\xBF[P]\nNom=\xC3\x89t\xC3\xA9\n"},
      {"ansi", "[P]\nX=\xE9\n", SettingsIni::Encodage::Ansi, "[P]\nX=\xE9\nNom=\xC9t\xE9\n"},
      {"utf16", std::string("\xFF\xFE[\0P\0]\0\n\0", 10), SettingsIni::Encodage::Utf16LE,
       std::string("\xFF\xFE[\0P\0]\0\n\0N\0o\0m\0=\0\xC9\0t\0\xE9\0\n\0", 26)},
  };
  for (const Cas& c : cas) {
    Ecrire(dir / c.nom, c.octets);
    SettingsIni ini(dir / c.nom);
    EXPECT_EQ(ini.GetEncodage(), c.encodage) << c.nom;
    // The value is passed as UTF-8 whatever the file's encoding; in the ansi case É reaches the
    // disk as the single byte C9.
    ini.WriteString("P", "Nom", "\xC3\x89t\xC3\xA9");
    ini.UpdateFile();
    EXPECT_EQ(Lire(dir / c.nom), c.attendu) << c.nom;
    EXPECT_EQ(SettingsIni(dir / c.nom).ReadString("p", "nom", ""), "\xC3\x89t\xC3\xA9") << c.nom;
  }
}

TEST(SettingsIni, AFailedReplaceLeavesNoTemporaryFileAndRaises) {
  TempDir dir;
  // A folder where the file should be: the rename fails even for root.
  const auto fichier = dir / "a.ini";
  std::filesystem::create_directories(fichier / "x");
  SettingsIni ini(fichier);
  ini.WriteString("P", "Nom", "B");
  EXPECT_THROW(ini.UpdateFile(), ExceptionDetail);
  EXPECT_TRUE(std::filesystem::is_directory(fichier / "x"));
  // The one entry left is the folder a.ini itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
}  // namespace vantelo
