/*
 * Checks how EcrireJournal appends stamped lines to a text file, and how RepertoireJournal picks
 * the folder when the caller names none. Most tests write into a fresh temporary folder, then read
 * the bytes back and compare the leading mark, the line layout and the \r\n endings. Others lock
 * the main file to push lines into separate fallback files, name a folder that does not exist so
 * the line ends on standard error, or fork several writers onto one file. Environment variables
 * and the headless message sink belong to the whole process, so tests that change them reset them
 * before ending.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>

#include "core/Editeur.h"
#include "core/Fichiers.h"
#include "core/Journal.h"
#include "core/Registry.h"
#include "core/tests/SettingsSandbox.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that the mark and the \r\n endings reach the assertions unchanged. A file
// that cannot be opened gives an empty string, not an error.
std::string Contenu(const fs::path& fichier) {
  std::ifstream in(fichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The trailing slash lets a test append a subfolder or file name directly, as in Dossier(dir) +
// "absent/".
std::string Dossier(const testing::TempDir& dir) { return dir.Path().string() + "/"; }

// Sets (or with nullptr removes) an environment variable for the life of the object.
class ScopedEnv {
 public:
  // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
  // name is kept as a bare pointer and must outlive the object; the callers pass literals.
  ScopedEnv(const char* nom, const char* valeur) : FNom(nom) {
    if (const char* ancien = std::getenv(nom)) FAncien = ancien;
    if (valeur) {
      setenv(nom, valeur, 1);
    } else {
      unsetenv(nom);
    }
  }
  ~ScopedEnv() {
    if (FAncien) {
      setenv(FNom, FAncien->c_str(), 1);
    } else {
      unsetenv(FNom);
    }
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* FNom;
  std::optional<std::string> FAncien;
};

// Files of the folder whose names start with the given text.
std::vector<fs::path> Fichiers(const fs::path& dossier, const std::string& debut) {
  // Directory iteration has no defined order, so callers count the entries or compare them as a
  // set.
  std::vector<fs::path> liste;
  for (const auto& e : fs::directory_iterator(dossier)) {
    if (e.path().filename().string().starts_with(debut)) liste.push_back(e.path());
  }
  return liste;
}

TEST(JournalTest, LinesAreStampedAndTheMarkWrittenOnce) {
  testing::TempDir dir;
  EcrireJournal("première", "", Dossier(dir), true);
  EcrireJournal("seconde", "", Dossier(dir), true);
  const std::string texte = Contenu(dir / "Journal.txt");
  const std::string ligne = "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d, " + NomExecutable() + " : ";
  // regex_match must cover the whole text, so a second mark before "seconde" would fail the test.
  EXPECT_TRUE(std::regex_match(texte, std::regex("\xEF\xBB\xBF" + ligne + "première\r\n" + ligne + "seconde\r\n")))
      << texte;
}

TEST(JournalTest, OnlyForcedCallsWrite) {
  testing::TempDir dir;
  EcrireJournal("rien", "", Dossier(dir), false);
  // Leaves out the last argument, to check that the default does not write either.
  EcrireJournal("rien", "Autre", Dossier(dir));
  EXPECT_TRUE(fs::is_empty(dir.Path()));
  EcrireJournal("x", "Autre", Dossier(dir), true);
  EXPECT_TRUE(fs::exists(dir / "Autre.txt"));
}

TEST(JournalTest, DefaultFolderIsAWritableSetting) {
  testing::ScopedSettingsFolders hives;
  testing::TempDir dir;
  const std::string base = dir.Path().string();
  const std::string reglage = base + "/reglage";
  const std::string variable = base + "/variable";
  const std::string etat = base + "/etat";
  struct Cas {
    const char* nom;
    const char* variable;  // VANTELO_JOURNAL_DIR
    bool reglageUtilisateur;
    const char* etat;  // XDG_STATE_HOME
    std::string attendu;
  };
  // The rows follow the order of precedence: the variable, the stored setting, XDG_STATE_HOME,
  // then HOME. The first three keep the lower sources set, which shows that the higher one wins.
  const Cas cas[] = {
      {"the variable first", variable.c_str(), true, etat.c_str(), variable + "/"},
      {"then the user's setting", nullptr, true, etat.c_str(), reglage + "/"},
      {"then the XDG state folder", nullptr, false, etat.c_str(), etat + "/vantelo/"},
      {"a relative XDG value is ignored", nullptr, false, "relatif", base + "/.local/state/vantelo/"},
      {"then the home folder", nullptr, false, nullptr, base + "/.local/state/vantelo/"},
  };
  // Points HOME into the temporary folder, so the last two rows create their folders there and not
  // in the real home.
  ScopedEnv home("HOME", base.c_str());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ScopedEnv variableJournal("VANTELO_JOURNAL_DIR", c.variable);
    ScopedEnv etatXdg("XDG_STATE_HOME", c.etat);
    Registry registre(HKEY_CURRENT_USER);
    ASSERT_TRUE(registre.OpenKey(CleRegistreParametre(), true));
    if (c.reglageUtilisateur) {
      registre.WriteString("RepertoireJournal", reglage);
    } else {
      registre.DeleteValue("RepertoireJournal");
    }
    EXPECT_EQ(RepertoireJournal(), c.attendu);
    // The test creates none of these folders itself, so their existence shows that asking for the
    // path also creates it.
    EXPECT_TRUE(fs::is_directory(c.attendu));
  }
  // The created state folder is open to its owner alone, mode 0700.
  EXPECT_EQ(fs::status(base + "/.local/state/vantelo").permissions(), fs::perms::owner_all);
}

TEST(JournalTest, WithoutFolderTheLineGoesToTheJournalFolder) {
  testing::TempDir dir;
  // The temporary path may die at the end of this statement because setenv copies the value.
  ScopedEnv variable("VANTELO_JOURNAL_DIR", (dir.Path() / "journaux").c_str());
  EcrireJournal("un", "", "", true);
  EcrireJournal("deux", "", "", true);
  const std::string texte = Contenu(dir / "journaux" / "Journal.txt");
  EXPECT_TRUE(texte.starts_with("\xEF\xBB\xBF"));
  // Searching from offset 1 skips the mark at the start; a hit would mean the second call wrote
  // another one.
  EXPECT_EQ(texte.find("\xEF\xBB\xBF", 1), std::string::npos);
  EXPECT_NE(texte.find(" : un\r\n"), std::string::npos);
  EXPECT_TRUE(texte.ends_with(" : deux\r\n"));
}

TEST(JournalTest, ExclusivelyLockedFileGoesToTheFallback) {
  testing::TempDir dir;
  const fs::path principal = dir / "Journal.txt";
  const int fd = ::open(principal.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // flock belongs to the open file description, so it also blocks a separate open made by this
  // same process.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EcrireJournal("texte", "", Dossier(dir), true);
  ::close(fd);
  EXPECT_EQ(fs::file_size(principal), 0u);
  const auto secours = Fichiers(dir.Path(), "Journal_");
  // Must stop the test on failure, since secours[0] is read next.
  ASSERT_EQ(secours.size(), 1u);
  EXPECT_TRUE(std::regex_match(secours[0].filename().string(), std::regex("Journal_\\d{8}_\\d{6}\\.txt")));
  const std::string texte = Contenu(secours[0]);
  const std::string avis = Msg(strrs_ImpLireFichier, principal.string());
  EXPECT_EQ(avis, "Impossible de lire le fichier " + principal.string());
  // The fallback file holds two lines: first the notice naming the file that could not be used,
  // then the caller's text.
  const auto fin1 = texte.find("\r\n");
  ASSERT_NE(fin1, std::string::npos);
  EXPECT_TRUE(texte.starts_with("\xEF\xBB\xBF"));
  EXPECT_TRUE(texte.substr(0, fin1).ends_with(" : " + avis));
  EXPECT_TRUE(texte.ends_with(" : texte\r\n"));
}

TEST(JournalTest, EveryFailureGetsItsOwnFallbackFile) {
  testing::TempDir dir;
  const fs::path principal = dir / "Journal.txt";
  // A POSIX record lock, as other programs take them, counts as much as flock.
  const int fd = ::open(principal.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // Zero initialisation leaves l_len at 0, which locks to the end of the file however far it
  // grows, and l_pid at 0, which F_OFD_SETLK requires.
  struct flock verrou {};
  verrou.l_type = F_WRLCK;
  verrou.l_whence = SEEK_SET;
  // An ordinary F_SETLK lock would not conflict with another open in the same process; one tied to
  // the open file description does.
  ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &verrou), 0);
  for (const char* texte : {"un", "deux", "trois"}) EcrireJournal(texte, "", Dossier(dir), true);
  ::close(fd);
  EXPECT_EQ(fs::file_size(principal), 0u);
  // Within one second the names differ by a rank; no file holds two failures.
  const auto secours = Fichiers(dir.Path(), "Journal_");
  ASSERT_EQ(secours.size(), 3u);
  std::set<std::string> textes;
  for (const fs::path& fichier : secours) {
    // The rank is optional: three failures in one second give no suffix, _2 and _3, but a clock
    // tick between calls starts again without one.
    EXPECT_TRUE(std::regex_match(fichier.filename().string(), std::regex("Journal_\\d{8}_\\d{6}(_[23])?\\.txt")))
        << fichier;
    const std::string texte = Contenu(fichier);
    // Searches from the end because the notice line contains the same separator; fin + 3 skips its
    // three characters.
    const std::size_t fin = texte.rfind(" : ");
    ASSERT_NE(fin, std::string::npos);
    textes.insert(texte.substr(fin + 3));
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 2);
  }
  EXPECT_EQ(textes, (std::set<std::string>{"un\r\n", "deux\r\n", "trois\r\n"}));
}

TEST(JournalTest, ALineNoFileTakesGoesToStandardError) {
  testing::TempDir dir;
  ::testing::internal::CaptureStderr();
  // The missing folder can hold neither the main file nor a fallback, and the call must not throw
  // or create it.
  EXPECT_NO_THROW(EcrireJournal("perdu", "", Dossier(dir) + "absent/", true));
  const std::string erreur = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_empty(dir.Path()));
  EXPECT_NE(erreur.find(Msg(strrs_ImpLireFichier, Dossier(dir) + "absent/Journal.txt")), std::string::npos) << erreur;
  EXPECT_NE(erreur.find(" : perdu\r\n"), std::string::npos) << erreur;
}

TEST(JournalTest, ProcessesWritingTogetherKeepWholeLines) {
  testing::TempDir dir;
  const std::string dossier = Dossier(dir);
  // Long lines make mixing between processes visible: each text is 3001 bytes, the writer's digit
  // followed by 3000 letters.
  const std::string long_(3000, 'a');
  std::vector<pid_t> enfants;
  for (int p = 0; p < 4; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit, which skips destructors; otherwise it would remove the
    // shared temporary folder and go on running the tests.
    if (pid == 0) {
      for (int i = 0; i < 25; ++i) EcrireJournal(std::to_string(p) + long_, "", dossier, true);
      ::_exit(0);
    }
    enfants.push_back(pid);
  }
  // Every child must have finished before the file is read, or the count could fall short.
  for (pid_t pid : enfants) ::waitpid(pid, nullptr, 0);
  std::string texte = Contenu(dir / "Journal.txt");
  ASSERT_TRUE(texte.starts_with("\xEF\xBB\xBF"));
  texte.erase(0, 3);
  int lignes = 0;
  for (std::size_t debut = 0; debut < texte.size();) {
    const std::size_t fin = texte.find("\r\n", debut);
    ASSERT_NE(fin, std::string::npos);
    const std::string ligne = texte.substr(debut, fin - debut);
    const std::size_t separateur = ligne.find(" : ");
    ASSERT_NE(separateur, std::string::npos);
    const std::string texteLigne = ligne.substr(separateur + 3);
    // A torn or interleaved line breaks the length, the leading digit or the run of letters.
    EXPECT_TRUE(texteLigne.size() == long_.size() + 1 && texteLigne[0] >= '0' && texteLigne[0] <= '3' &&
                texteLigne.substr(1) == long_);
    ++lignes;
    debut = fin + 2;
  }
  // 4 processes times 25 lines; fewer would mean that one overwrote another.
  EXPECT_EQ(lignes, 100);
  // Writers competing for the file must wait their turn, not treat a short lock as a failure and
  // use a fallback.
  EXPECT_TRUE(Fichiers(dir.Path(), "Journal_").empty());
}

TEST(JournalTest, HeadlessMessagesGoToTheJournal) {
  testing::TempDir dir;
  InstallJournalAsHeadlessSink("Messages", Dossier(dir));
  HeadlessUserInteraction headless;
  headless.MontrerInformation("bonjour");
  // Clears the process-wide sink, which would otherwise keep sending later messages to this test's
  // folder.
  SetHeadlessSink({});
  EXPECT_TRUE(Contenu(dir / "Messages.txt").ends_with(" : bonjour\r\n"));
}

}  // namespace
}  // namespace vantelo
