// Correspondence tables: the ".cor" reader and writer, the project's listing and the formula
// language's look-up.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Exception.h"
#include "core/Messages.h"
#include "project/TableCorres.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::ReadFileText;
using testing::WriteFileText;

// Each test works on its own "Ventes" project. Tables are plain files in its Correspondance
// folder, so a test that writes Cor("X") and then builds a table named "X" has both meeting at the
// same path.
class TableCorresTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    kernfold = Kernfold("Ventes");
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", kernfold);
  }
  std::string Cor(const std::string& aNom) const { return kernfold + "Correspondance/" + aNom + ".cor"; }
  // A table of the project, read from the given file text.
  TzrTableCorres& Lue(const std::string& aTexte) {
    // The file must be on disk before Charger reads it. The returned reference is good only until
    // the list is next emptied, so callers take a new one after each Vider.
    WriteFileText(Cor("T"), aTexte);
    auto* table = new TzrTableCorres(projet.get(), projet->zrTableCorresList(), "T");
    projet->zrTableCorresList()->Add(table);
    table->Charger();
    return *table;
  }

  std::string kernfold;
  std::unique_ptr<TzrProjetData> projet;
};

TEST_F(TableCorresTest, ReadingRules) {
  struct Cas {
    const char* nom;
    std::string fichier;
    std::vector<std::string> paires;
    std::string defaut;
    std::string reecrit;  // the file Sauver writes back
  };
  // Names match without regard to case, so "a 2" takes over the slot of "A 1" and stays ahead of
  // X. Lines without a TAB all share the empty name, so "autre" replaces "seule". A pair is held
  // as name=value and cut at the first "=", which is why "a=b" with "c" comes back as "a" with
  // "b=c". Writing ends each line with CR LF and puts the default last, even when it is empty.
  const std::vector<Cas> cas = {
      {"later name replaces in place", "A\t1\r\nX\tx\r\na\t2\r\n", {"a=2", "X=x"}, "", "a\t2\r\nX\tx\r\nValeurParDefaut\t\r\n"},
      {"empty value is added, never replaces", "B\t1\r\nB\t\r\n", {"B=1", "B="}, "", "B\t1\r\nB\t\r\nValeurParDefaut\t\r\n"},
      {"default line taken out", "valeurpardefaut\t?\r\nFR\tFrance\n", {"FR=France"}, "?", "FR\tFrance\r\nValeurParDefaut\t?\r\n"},
      {"line without TAB has an empty name", "seule\r\nautre\r", {"=autre"}, "", "\tautre\r\nValeurParDefaut\t\r\n"},
      {"name holding = is cut when written again", "a=b\tc\r\n", {"a=b=c"}, "", "a\tb=c\r\nValeurParDefaut\t\r\n"},
      {"value keeps its TABs", "k\tv\tw\r\n", {"k=v\tw"}, "", "k\tv\tw\r\nValeurParDefaut\t\r\n"},
      {"empty file", "", {}, "", "ValeurParDefaut\t\r\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Every round reuses the name "T", so the table of the previous round has to leave the list
    // first.
    projet->zrTableCorresList()->Vider(false);
    TzrTableCorres& table = Lue(c.fichier);
    EXPECT_TRUE(table.IsCharged());
    EXPECT_FALSE(table.IsModified);
    EXPECT_EQ(table.Valeur.Lignes(), c.paires);
    EXPECT_EQ(table.ValeurParDefaut(), c.defaut);
    // Sauver writes although IsModified is false: the rewritten text differs from the text read in
    // nearly every row.
    table.Sauver();
    EXPECT_EQ(ReadFileText(Cor("T")), c.reecrit);
  }
}

// Values are UTF-8 in memory whatever the file holds. In a project that is not Unicode, "ç" is the
// two bytes C3 A7 in the table and the single byte E7 in the file.
TEST_F(TableCorresTest, EncodingFollowsTheProject) {
  TzrTableCorres& table = Lue("\xC9t\xE9\t\xE0 Paris\r\n");  // Windows-1252 without a mark
  EXPECT_EQ(table.Valeur.Values("Été"), "à Paris");
  table.SetValeurParDefaut("Gar\xC3\xA7on");
  EXPECT_TRUE(table.IsModified);
  table.Sauver();
  EXPECT_FALSE(table.IsModified);
  EXPECT_EQ(ReadFileText(Cor("T")), "\xC9t\xE9\t\xE0 Paris\r\nValeurParDefaut\tGar\xE7on\r\n");

  projet->SetIsUnicode(true);
  // Neither of these strings can be written in Windows-1252, so getting them back proves that the
  // file really changed encoding.
  table.Valeur.SetValue("東京", "Tōkyō");
  table.Sauver();
  EXPECT_EQ(ReadFileText(Cor("T")).substr(0, 3), "\xEF\xBB\xBF");
  // A second table, outside the list, has to take its values from the disk and not from the memory
  // of the first.
  TzrTableCorres relue(projet.get(), nullptr, "T");
  relue.Charger();
  EXPECT_EQ(relue.Valeur.Values("東京"), "Tōkyō");
  EXPECT_EQ(relue.ValeurParDefaut(), "Garçon");
}

TEST_F(TableCorresTest, MissingUnreadableAndNeverLoaded) {
  TzrTableCorres table(projet.get(), nullptr, "Absente");
  // The pair added beforehand shows that Charger clears old content even when it finds no file.
  table.Valeur.Add("x=1");
  table.Charger();  // a missing file: empty, not loaded
  EXPECT_TRUE(table.Valeur.Empty());
  EXPECT_FALSE(table.IsCharged());
  table.Valeur.Add("x=1");
  table.Sauver();  // never loaded from a file: nothing written
  EXPECT_FALSE(std::filesystem::exists(Cor("Absente")));

  std::filesystem::create_directories(Cor("Dossier"));  // exists, cannot be read as a file
  TzrTableCorres dossier(projet.get(), nullptr, "Dossier");
  try {
    dossier.Charger();
    ADD_FAILURE() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ImpOuvrirFichier, Cor("Dossier")));
    EXPECT_FALSE(e.Detail().empty());
  }
}

TEST_F(TableCorresTest, ProjectListsExactlyCorFilesAndLendsThemToFormulas) {
  WriteFileText(Cor("Ventes"), "FR\tFrance\r\nValeurParDefaut\t?\r\n");
  // Three near misses: an extension in capitals, a longer name that only contains ".cor", and a
  // directory with the right ending. None may be listed.
  WriteFileText(kernfold + "Correspondance/Achats.COR", "x");
  WriteFileText(kernfold + "Correspondance/Notes.cor.txt", "x");
  std::filesystem::create_directories(kernfold + "Correspondance/Sous.cor");
  projet->ChargerTableCorrespondanceList(false);
  ASSERT_EQ(projet->zrTableCorresList()->Count(), 1u);
  EXPECT_EQ(projet->zrTableCorresList()->GetItem(0)->GetNom(), "Ventes");
  EXPECT_FALSE(projet->zrTableCorresList()->GetItem(0)->IsCharged());

  // The formula language finds a table without regard to case and loads it on first use.
  IProjetTablesCorres& tables = *projet;
  // Looking up through the interface changes the project's own entry: the item that was only
  // listed above is loaded afterwards.
  const auto table = tables.GetTableCorres("ventes");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Valeur.Values("fr"), "France");
  EXPECT_EQ(table->ValeurParDefaut, "?");
  EXPECT_TRUE(projet->zrTableCorresList()->GetItem(0)->IsCharged());
  // A file that was not listed cannot be found by a formula either, even though Achats.COR is on
  // disk.
  EXPECT_FALSE(tables.GetTableCorres("Achats"));

  projet->ChargerTableCorrespondanceList(true);
  EXPECT_TRUE(projet->zrTableCorresList()->GetItem(0)->IsCharged());
}

TEST_F(TableCorresTest, SupprimerDeletesTheFile) {
  WriteFileText(Cor("Vieille"), "a\tb\r\n");
  projet->ChargerTableCorrespondanceList(true);
  ASSERT_EQ(projet->zrTableCorresList()->Count(), 1u);
  // The entry leaves the list during this call, so only the count and the path are looked at
  // afterwards.
  projet->zrTableCorresList()->GetItem(0)->Supprimer();
  EXPECT_EQ(projet->zrTableCorresList()->Count(), 0u);
  EXPECT_FALSE(std::filesystem::exists(Cor("Vieille")));
}

}  // namespace
}  // namespace vantelo
