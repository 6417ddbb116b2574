// The deliverable as a client gets it: this program links libVanteloSDK.so and nothing else of
// the project, so what it sees is what the library sets up while it loads.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Dialogues.h"

namespace {

namespace fs = std::filesystem;

class Dossier {
 public:
  Dossier() {
    std::string modele = (fs::temp_directory_path() / "vantelo-sdk-XXXXXX").string();
    FChemin = ::mkdtemp(modele.data());
  }
  ~Dossier() {
    std::error_code ec;
    fs::remove_all(FChemin, ec);
  }
  const fs::path& Chemin() const { return FChemin; }

 private:
  fs::path FChemin;
};

TEST(VanteloSDK, HeadlessMessagesLandInTheJournalFromTheStart) {
  Dossier dossier;
  // Private settings and journal folders: nothing of the machine's is read or written.
  ::setenv("VANTELO_SETTINGS_USER", (dossier.Chemin() / "user").c_str(), 1);
  ::setenv("VANTELO_SETTINGS_MACHINE", (dossier.Chemin() / "machine").c_str(), 1);
  ::setenv("VANTELO_SETTINGS_USERS", (dossier.Chemin() / "users").c_str(), 1);
  ::setenv("VANTELO_JOURNAL_DIR", (dossier.Chemin() / "journal").c_str(), 1);

  // No set-up call: the library routed its headless messages to the journal as it loaded.
  vantelo::MontrerMessage("Message du SDK pour le journal", vantelo::mtInformation, vantelo::Boutons({vantelo::mbOK}));

  std::ifstream journal(dossier.Chemin() / "journal" / "Journal.txt", std::ios::binary);
  ASSERT_TRUE(journal.is_open());
  std::ostringstream texte;
  texte << journal.rdbuf();
  EXPECT_NE(texte.str().find("Message du SDK pour le journal"), std::string::npos) << texte.str();
}

// Without a display the library runs headless: the journal says so once for the process, with
// its first message, in the folder the program set, however many messages follow.
TEST(VanteloSDK, NoDisplayIsSaidOnceWithTheFirstMessage) {
  if (const char* mode = std::getenv("VANTELO_FENETRES"); (mode && *mode) || std::getenv("DISPLAY") ||
                                                            std::getenv("WAYLAND_DISPLAY"))
    GTEST_SKIP() << "a display or a windows setting: not the headless case";
  Dossier dossier;
  ::setenv("VANTELO_SETTINGS_USER", (dossier.Chemin() / "user").c_str(), 1);
  ::setenv("VANTELO_SETTINGS_MACHINE", (dossier.Chemin() / "machine").c_str(), 1);
  ::setenv("VANTELO_SETTINGS_USERS", (dossier.Chemin() / "users").c_str(), 1);
  ::setenv("VANTELO_JOURNAL_DIR", (dossier.Chemin() / "journal").c_str(), 1);

  for (int i = 1; i <= 3; ++i)
    vantelo::MontrerMessage("Message " + std::to_string(i), vantelo::mtInformation, vantelo::Boutons({vantelo::mbOK}));

  std::ifstream journal(dossier.Chemin() / "journal" / "Journal.txt", std::ios::binary);
  ASSERT_TRUE(journal.is_open());
  std::vector<std::string> lignes;
  for (std::string ligne; std::getline(journal, ligne);) lignes.push_back(ligne);
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_NE(lignes[0].find("no display"), std::string::npos) << lignes[0];
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NE(lignes[i].find("Message " + std::to_string(i)), std::string::npos) << lignes[i];
    EXPECT_EQ(lignes[i].find("no display"), std::string::npos) << lignes[i];
  }
}

}  // namespace
