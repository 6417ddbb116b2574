/*
 * Exercises a registry kept in text files, one hive per root, through accessors that open a key
 * and then read or change its values. Changes go to the file at once, and an accessor parses the
 * file again when its bytes differ from what the process last read. Many tests therefore write
 * through one accessor, alter the file directly, and read back through another. Others damage the
 * file, remove write permission or fork a second writer, to check that errors are reported and
 * stored data is kept.
 */
#include "core/Registry.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "core/Exception.h"
#include "core/tests/SettingsSandbox.h"

namespace vantelo {
namespace {

using testing::ReadFileText;
using testing::ScopedSettingsFolders;
using testing::WriteFileText;

constexpr const char* kParametre = "Software\\Meridane\\Vantelo5\\Parametre";

class RegistryTest : public ::testing::Test {
 protected:
  ScopedSettingsFolders folders;

  // Changes the file's bytes without changing its meaning, as another process rewriting it would,
  // so that the next access parses it again instead of using what this process last read.
  static void Touch(RootKey root) {
    const auto file = HiveFile(root);
    // The leading semicolon makes the added line a comment to the parser. The file must already
    // end with a newline, or the text would join its last value line and corrupt it.
    WriteFileText(file, ReadFileText(file) + "; rewritten\n");
  }

  // Returns the message of an ExceptionDetail; another exception type passes through and fails the
  // test. The fallback text makes a missing error visible in the failed comparison.
  template <typename F>
  static std::string ErrorOf(F&& operation) {
    try {
      operation();
    } catch (const ExceptionDetail& error) {
      return error.Message();
    }
    return "(no error)";
  }
};

TEST_F(RegistryTest, EveryTypeSurvivesTheFile) {
  struct Case {
    const char* name;
    std::function<void(Registry&)> write;
    std::function<void(const Registry&)> check;
  };
  const std::vector<std::uint8_t> bytes = {0x00, 0xff, 0x10, 0x7f};
  // The cases share one key and mostly one value name, so they also cover changes of type, such as
  // text to integer to binary. Line breaks inside text must be escaped, otherwise "[Other]" would
  // start a new key on the next parse. An empty list and a list holding one empty text must stay
  // distinct.
  const std::vector<Case> cases = {
      {"empty text", [](Registry& r) { r.WriteString("v", ""); },
       [](const Registry& r) { EXPECT_EQ(r.ReadString("v"), ""); }},
      {"escapes", [](Registry& r) { r.WriteString("v", "a\"b\\c\r\nd\te\x01\x7f"); },
       [](const Registry& r) { EXPECT_EQ(r.ReadString("v"), "a\"b\\c\r\nd\te\x01\x7f"); }},
      {"utf-8", [](Registry& r) { r.WriteString("v", "Système € ñ"); },
       [](const Registry& r) { EXPECT_EQ(r.ReadString("v"), "Système € ñ"); }},
      {"text like a key line", [](Registry& r) { r.WriteString("v", "\n[Other]\n\"x\"=integer:1"); },
       [](const Registry& r) { EXPECT_EQ(r.ReadString("v"), "\n[Other]\n\"x\"=integer:1"); }},
      {"zero", [](Registry& r) { r.WriteInteger("v", 0); },
       [](const Registry& r) { EXPECT_EQ(r.ReadInteger("v"), 0); }},
      {"minimum", [](Registry& r) { r.WriteInteger("v", INT32_MIN); },
       [](const Registry& r) { EXPECT_EQ(r.ReadInteger("v"), INT32_MIN); }},
      {"maximum", [](Registry& r) { r.WriteInteger("v", INT32_MAX); },
       [](const Registry& r) { EXPECT_EQ(r.ReadInteger("v"), INT32_MAX); }},
      {"no bytes", [](Registry& r) { r.WriteBinary("v", {}); },
       [](const Registry& r) { EXPECT_TRUE(r.ReadBinary("v").empty()); }},
      {"bytes", [&](Registry& r) { r.WriteBinary("v", bytes); },
       [&](const Registry& r) { EXPECT_EQ(r.ReadBinary("v"), bytes); }},
      {"empty list", [](Registry& r) { r.WriteMultiString("v", {}); },
       [](const Registry& r) { EXPECT_TRUE(r.ReadMultiString("v").empty()); }},
      {"list of one empty text", [](Registry& r) { r.WriteMultiString("v", {""}); },
       [](const Registry& r) { EXPECT_EQ(r.ReadMultiString("v"), std::vector<std::string>{""}); }},
      {"list",
       [](Registry& r) {
         // The comma and quotes inside the second item look like list separators, so the file
         // format has to keep them apart from the real ones.
         r.WriteMultiString("v", {"a", "b,\"c\"", "d\ne"});
       },
       [](const Registry& r) {
         EXPECT_EQ(r.ReadMultiString("v"), (std::vector<std::string>{"a", "b,\"c\"", "d\ne"}));
       }},
      {"odd value name", [](Registry& r) { r.WriteString("\"=x\\\n", "ok"); },
       [](const Registry& r) { EXPECT_EQ(r.ReadString("\"=X\\\n"), "ok"); }},
      {"default value", [](Registry& r) { r.WriteInteger("", 7); },
       [](const Registry& r) { EXPECT_EQ(r.ReadInteger(""), 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Registry writer;
    ASSERT_TRUE(writer.OpenKey(kParametre, true));
    c.write(writer);
    // Without this the reader could be served from memory, and the file format would go untested.
    Touch(HKEY_CURRENT_USER);
    Registry reader;
    ASSERT_TRUE(reader.OpenKeyReadOnly(kParametre));
    c.check(reader);  // each case replaces "v", whatever type it held
  }
}

TEST_F(RegistryTest, TheFileIsReadableTextAndHandWrittenFilesAreRead) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kParametre, true));
  registry.WriteInteger("Langue", 2);
  registry.WriteString("Host", "serveur");
  const std::string written = ReadFileText(HiveFile(HKEY_CURRENT_USER));
  // Values are written in name order, not in order of arrival: Langue was stored first, yet Host
  // precedes it.
  EXPECT_NE(
      written.find("[Software\\Meridane\\Vantelo5\\Parametre]\n\"Host\"=text:\"serveur\"\n\"Langue\"=integer:2\n"),
      std::string::npos)
      << written;

  // Covers what the writer does not produce itself: CRLF endings, indentation, comments and
  // mixed-case hex digits. "[]" names the root key, and the escape \x41 stands for the letter A.
  WriteFileText(HiveFile(HKEY_CURRENT_USER),
                "; edited by hand\r\n"
                "[]\r\n"
                "\"AuRacine\"=integer:-3\r\n"
                "\r\n"
                "  [Software\\Meridane\\Vantelo5\\Parametre]\r\n"
                "  \"Langue\"=text:\"3\"\r\n"
                "\"Cle\"=binary:0A,ff\r\n"
                "\"Liste\"=multitext:\"a\",\"\\x41\\t\"\r\n"
                "[Software\\Vide]\r\n");
  Registry reader;
  // No key is open yet, so the name is looked up in the root key.
  EXPECT_EQ(reader.ReadInteger("AuRacine"), -3);
  ASSERT_TRUE(reader.OpenKeyReadOnly(kParametre));
  EXPECT_EQ(reader.ReadString("Langue"), "3");
  EXPECT_EQ(reader.ReadBinary("Cle"), (std::vector<std::uint8_t>{0x0a, 0xff}));
  EXPECT_EQ(reader.ReadMultiString("Liste"), (std::vector<std::string>{"a", "A\t"}));
  EXPECT_TRUE(reader.KeyExists("\\Software\\Vide"));
  // No line declares Software alone; it exists because longer paths pass through it.
  EXPECT_TRUE(reader.KeyExists("\\Software"));
}

TEST_F(RegistryTest, CorruptHiveIsReportedByNameAndNeverReplaced) {
  // The less obvious entries: 2147483648 is one above the largest 32-bit integer, "V" repeats "v"
  // because names ignore case, and the doubled backslash leaves an empty name between a and b.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"value before any key", "\"v\"=integer:1\n"},
      {"unknown line", "[a]\nv=1\n"},
      {"integer out of range", "[a]\n\"v\"=integer:2147483648\n"},
      {"integer with text", "[a]\n\"v\"=integer:12abc\n"},
      {"unterminated text", "[a]\n\"v\"=text:\"abc\n"},
      {"unknown escape", "[a]\n\"v\"=text:\"\\q\"\n"},
      {"unknown type", "[a]\n\"v\"=float:1.5\n"},
      {"odd hex", "[a]\n\"v\"=binary:0\n"},
      {"value given twice", "[a]\n\"v\"=integer:1\n\"V\"=integer:2\n"},
      {"empty key name", "[a\\\\b]\n"},
      {"unclosed key", "[a\n"},
      {"text after value", "[a]\n\"v\"=text:\"x\" y\n"},
  };
  const auto file = HiveFile(HKEY_CURRENT_USER);
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    WriteFileText(file, content);
    Registry registry;
    const std::string readError = ErrorOf([&] { registry.OpenKeyReadOnly("a"); });
    EXPECT_NE(readError.find(file.string()), std::string::npos) << readError;
    EXPECT_NE(readError.find("corrompu"), std::string::npos) << readError;
    // Creating an unrelated key would also rewrite the whole file, so it must fail too, or the
    // unparsed content would be lost.
    EXPECT_THROW(registry.OpenKey("b", true), ExceptionDetail);
    EXPECT_EQ(ReadFileText(file), content);
  }
}

TEST_F(RegistryTest, UnreadableHiveIsReportedByName) {
  std::filesystem::create_directories(HiveFile(HKEY_CURRENT_USER));  // a folder where the file should be
  Registry registry;
  // An existing but unreadable hive must raise an error; answering false would make it look like a
  // missing key.
  const std::string error = ErrorOf([&] { registry.KeyExists("a"); });
  EXPECT_NE(error.find(HiveFile(HKEY_CURRENT_USER).string()), std::string::npos) << error;
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey("Software\\Meridane", true));
  // The leading backslash restarts from the root instead of the open key. The first two names
  // match existing keys despite their case, so just Vantelo5 is created and CurrentPath shows the
  // stored spelling.
  ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\meridane\\Vantelo5", true));
  EXPECT_EQ(registry.CurrentPath(), "Software\\Meridane\\Vantelo5");
  registry.WriteString("Host", "a");
  // Replaces the value of Host without renaming it, which is why the later list holds Host once,
  // with "b" as its text.
  registry.WriteString("HOST", "b");
  registry.WriteString("Autre", "c");
  ASSERT_TRUE(registry.OpenKey("\\software", false));
  EXPECT_EQ(registry.GetKeyNames(), std::vector<std::string>{"Meridane"});
  ASSERT_TRUE(registry.OpenKeyReadOnly("\\SOFTWARE\\MERIDANE\\VANTELO5"));
  EXPECT_EQ(registry.GetValueNames(), (std::vector<std::string>{"Autre", "Host"}));
  EXPECT_EQ(registry.ReadString("host"), "b");
  EXPECT_EQ(registry.GetDataType("hOsT"), RegistryDataType::Text);
}

TEST_F(RegistryTest, MissingValuesAndWrongTypesRaiseClearErrors) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kParametre, true));
  registry.WriteString("Texte", "1");
  registry.WriteInteger("Entier", 1);
  EXPECT_EQ(registry.GetDataType("Absente"), RegistryDataType::None);
  EXPECT_FALSE(registry.ValueExists("Absente"));

  const std::string missing = ErrorOf([&] { registry.ReadString("Absente"); });
  EXPECT_EQ(missing, std::string("La valeur Absente n'existe pas dans la clé ") + kParametre);
  // Types are not converted: the text "1" is refused as an integer even though it could be parsed
  // as one.
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("Texte"); }),
            std::string("Type de donnée invalide pour la valeur Texte de la clé ") + kParametre);
  EXPECT_THROW(registry.ReadString("Entier"), ExceptionDetail);
  EXPECT_THROW(registry.ReadBinary("Entier"), ExceptionDetail);
  EXPECT_THROW(registry.ReadMultiString("Texte"), ExceptionDetail);
}

TEST_F(RegistryTest, OptionalSettingsAreNoneWhenMissingOfAnotherKindOrUnreadable) {
  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kParametre, true));
  registry.WriteString("Texte", "abc");
  registry.WriteInteger("Entier", 7);
  EXPECT_EQ(LireTexteReglage(registry, "texte"), "abc");
  EXPECT_EQ(LireEntierReglage(registry, "Entier"), 7);
  // Where Registry would throw for the wrong type, these helpers return no value, so a caller can
  // fall back to a default.
  EXPECT_EQ(LireTexteReglage(registry, "Entier"), std::nullopt);
  EXPECT_EQ(LireEntierReglage(registry, "Texte"), std::nullopt);
  EXPECT_EQ(LireTexteReglage(registry, "Absente"), std::nullopt);

  // The hive damaged after the key was opened: nothing read, and the journal says which value.
  testing::TempDir journal;
  const char* previous = std::getenv("VANTELO_JOURNAL_DIR");
  // The text is copied before setenv, which may invalidate the pointer obtained from getenv.
  const std::string saved = previous ? previous : "";
  setenv("VANTELO_JOURNAL_DIR", (journal.Path().string() + "/").c_str(), 1);
  // An unclosed key line makes the hive corrupt. The accessor is still open, so the failure arises
  // in the read itself, and the helper must log it and return nothing.
  WriteFileText(HiveFile(HKEY_CURRENT_USER), "[a\n");
  EXPECT_EQ(LireTexteReglage(registry, "Texte"), std::nullopt);
  EXPECT_EQ(LireEntierReglage(registry, "Entier"), std::nullopt);
  if (previous) {
    // An unset variable is kept apart from an empty one: it is removed again rather than set to an
    // empty text.
    setenv("VANTELO_JOURNAL_DIR", saved.c_str(), 1);
  } else {
    unsetenv("VANTELO_JOURNAL_DIR");
  }
  const std::string lines = ReadFileText(journal.Path() / "Journal.txt");
  EXPECT_NE(lines.find(std::string(kParametre) + "\\Texte : "), std::string::npos) << lines;
  EXPECT_NE(lines.find(std::string(kParametre) + "\\Entier : "), std::string::npos) << lines;
  EXPECT_NE(lines.find(HiveFile(HKEY_CURRENT_USER).string()), std::string::npos) << lines;
}

TEST_F(RegistryTest, ReadOnlyKeyRefusesEveryChange) {
  {
    Registry writer;
    // Langue is stored in Sous, not in its parent, so the later DeleteValue has no such value to
    // find. It must still throw, which shows that the read-only refusal comes before the lookup
    // that would return false.
    ASSERT_TRUE(writer.OpenKey(std::string(kParametre) + "\\Sous", true));
    writer.WriteInteger("Langue", 2);
  }
  const std::string before = ReadFileText(HiveFile(HKEY_CURRENT_USER));
  Registry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(kParametre));
  EXPECT_TRUE(registry.IsReadOnly());
  const std::string error = ErrorOf([&] { registry.WriteInteger("Langue", 3); });
  EXPECT_EQ(error, std::string("La clé ") + kParametre + " est ouverte en lecture seule");
  EXPECT_THROW(registry.WriteString("x", "y"), ExceptionDetail);
  EXPECT_THROW(registry.WriteBinary("x", {1}), ExceptionDetail);
  EXPECT_THROW(registry.WriteMultiString("x", {"y"}), ExceptionDetail);
  EXPECT_THROW(registry.DeleteValue("Langue"), ExceptionDetail);
  EXPECT_THROW(registry.DeleteKey("Sous"), ExceptionDetail);
  // Comparing the bytes also catches an operation that throws after having changed the file.
  EXPECT_EQ(ReadFileText(HiveFile(HKEY_CURRENT_USER)), before);
}

TEST_F(RegistryTest, KeysAreOpenedCreatedAndDeletedByPath) {
  Registry registry;
  EXPECT_FALSE(registry.OpenKey(kParametre, false));
  EXPECT_FALSE(registry.OpenKeyReadOnly(kParametre));
  EXPECT_FALSE(std::filesystem::exists(HiveFolder(HKEY_CURRENT_USER))) << "reads must not create the hive";

  ASSERT_TRUE(registry.OpenKey("Software\\Meridane", true));
  ASSERT_TRUE(registry.OpenKey("Vantelo5\\Parametre", true));  // relative to the open key
  EXPECT_EQ(registry.CurrentPath(), kParametre);
  registry.WriteInteger("Langue", 1);
  // An absolute path, although Parametre is open; Connexion and Profond are both created by this
  // single call.
  ASSERT_TRUE(registry.OpenKey("\\Software\\Meridane\\Vantelo5\\Connexion\\Profond", true));
  registry.WriteString("Host", "h");

  // With no key open, the following paths without a leading backslash start at the root again.
  registry.CloseKey();
  EXPECT_TRUE(registry.KeyExists("Software\\Meridane\\Vantelo5\\Connexion\\Profond\\"));
  ASSERT_TRUE(registry.OpenKey("Software\\Meridane\\Vantelo5", false));
  EXPECT_EQ(registry.GetKeyNames(), (std::vector<std::string>{"Connexion", "Parametre"}));
  // Deletes the key with its subkeys, so Profond disappears too. Repeating the call returns false
  // rather than throwing.
  EXPECT_TRUE(registry.DeleteKey("Connexion"));
  EXPECT_FALSE(registry.DeleteKey("Connexion"));
  EXPECT_FALSE(registry.KeyExists("Connexion\\Profond"));
  EXPECT_EQ(registry.GetKeyNames(), std::vector<std::string>{"Parametre"});

  ASSERT_TRUE(registry.OpenKey("Parametre", false));
  EXPECT_TRUE(registry.DeleteValue("LANGUE"));
  EXPECT_FALSE(registry.DeleteValue("Langue"));
  EXPECT_TRUE(registry.GetValueNames().empty());

  // A key deleted behind an open accessor cannot take values any more.
  Registry other;
  ASSERT_TRUE(other.DeleteKey("\\Software\\Meridane\\Vantelo5\\Parametre"));
  // The write must not silently recreate the deleted key, so it throws, while a query on the same
  // accessor merely answers false.
  EXPECT_THROW(registry.WriteInteger("Langue", 1), ExceptionDetail);
  EXPECT_FALSE(registry.ValueExists("Langue"));
}

TEST_F(RegistryTest, HivesAreSeparateAndFollowTheEnvironmentAtEachOpen) {
  for (RootKey root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS}) {
    Registry registry(root);
    ASSERT_TRUE(registry.OpenKey(kParametre, true));
    // Storing the root's own number gives the hives different contents, so a mix-up between files
    // shows in the second loop.
    registry.WriteInteger("Hive", static_cast<int>(root));
  }
  for (RootKey root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS}) {
    Registry registry(root);
    ASSERT_TRUE(registry.OpenKeyReadOnly(kParametre));
    EXPECT_EQ(registry.ReadInteger("Hive"), static_cast<int>(root));
  }
  EXPECT_EQ(HiveFile(HKEY_LOCAL_MACHINE), folders.Path() / "machine" / "settings.hive");

  // New folders take effect for accessors created afterwards, so the key written above is no
  // longer found.
  ScopedSettingsFolders elsewhere;
  Registry registry;
  EXPECT_FALSE(registry.KeyExists(kParametre));
}

TEST_F(RegistryTest, ChangesByAnotherWriterAreSeen) {
  Registry reader;
  Registry writer;
  ASSERT_TRUE(writer.OpenKey(kParametre, true));
  ASSERT_TRUE(reader.OpenKeyReadOnly(kParametre));
  // The reader was opened before this write and must see it without being reopened.
  writer.WriteInteger("Langue", 2);
  EXPECT_EQ(reader.ReadInteger("Langue"), 2);

  // Another process replaces the file.
  WriteFileText(HiveFile(HKEY_CURRENT_USER), std::string("[") + kParametre + "]\n\"Langue\"=integer:3\n");
  EXPECT_EQ(reader.ReadInteger("Langue"), 3);
  writer.WriteString("Host", "h");  // read-modify-write keeps the other process's value
  EXPECT_EQ(reader.ReadInteger("Langue"), 3);
  EXPECT_EQ(reader.ReadString("Host"), "h");
}

TEST_F(RegistryTest, FolderThatCannotBeCreatedRefusesWritingNotReading) {
  // A regular file standing where a parent folder is needed blocks creation even for root, whom
  // permission bits would not stop.
  WriteFileText(folders.Path() / "fichier", "x");
  setenv("VANTELO_SETTINGS_MACHINE", (folders.Path() / "fichier" / "machine").c_str(), 1);
  Registry registry(HKEY_LOCAL_MACHINE);
  const std::string error = ErrorOf([&] { registry.OpenKey(kParametre, true); });
  EXPECT_NE(error.find("Impossible d'écrire les paramètres dans le dossier"), std::string::npos) << error;
  // For a reader the missing folder simply means that the key does not exist, so the result is
  // false and nothing is thrown.
  EXPECT_FALSE(registry.OpenKeyReadOnly(kParametre));
}

// Runs `body` in a child process that cannot write the hive folders (an unprivileged account when
// the tests run as root); the child's exit code is the number of failed checks.
int RunWithoutWriteAccess(const std::filesystem::path& root, const std::function<int()>& body) {
  namespace fs = std::filesystem;
  // Modes 0555 and 0444 still allow listing, traversal and reading, so what the child loses is the
  // ability to change or create files.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0555) : fs::perms(0444));
  }
  fs::permissions(root, fs::perms(0555));
  const pid_t pid = fork();
  if (pid == 0) {
    // Root bypasses permission bits, so the child must give up that identity. The group is changed
    // first because after setuid it would no longer have the right to do so. Exit code 100 marks a
    // failed switch, apart from the small failure counts.
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(100);
    }
    // _exit skips destructors and exit handlers, so the child neither removes the parent's folders
    // nor continues the test run.
    _exit(body());
  }
  int status = 0;
  // The child relies on the reduced permissions, so they are restored only after it has ended.
  waitpid(pid, &status, 0);
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0755) : fs::perms(0644));
  }
  fs::permissions(root, fs::perms(0755));
  // A child ended by a signal has no exit code; 200 stands for that case and cannot be taken for
  // success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

TEST_F(RegistryTest, ReadOnlyFolderIsReadButNotWritten) {
  {
    Registry registry(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey(kParametre, true));
    registry.WriteInteger("Langue", 3);
  }
  // The other account must be able to pass through the parent folder to reach "machine".
  std::filesystem::permissions(folders.Path(), std::filesystem::perms(0755));
  const int failures = RunWithoutWriteAccess(folders.Path() / "machine", [] {
    int failed = 0;
    try {
      Registry registry(HKEY_LOCAL_MACHINE);
      if (!registry.OpenKeyReadOnly(kParametre) || registry.ReadInteger("Langue") != 3) ++failed;
    } catch (...) {
      ++failed;
    }
    // Opening for writing must throw even when nothing needs creating, since the key already
    // exists. A plain return counts as a failure, whatever its value. With the read check, the
    // total can reach 3.
    for (bool create : {true, false}) {
      try {
        Registry registry(HKEY_LOCAL_MACHINE);
        registry.OpenKey(kParametre, create);
        ++failed;  // must not be opened for writing
      } catch (const ExceptionDetail&) {}
    }
    return failed;
  });
  EXPECT_EQ(failures, 0);
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
  constexpr int kWrites = 60;
  {
    // The key is created before the fork, so both processes can open it without creation and
    // neither depends on the other starting first.
    Registry registry;
    ASSERT_TRUE(registry.OpenKey(kParametre, true));
  }
  auto writeAll = [](const std::string& prefix) {
    Registry registry;
    if (!registry.OpenKey(kParametre, false)) return 1;
    // Each write reads, changes and replaces the shared file. If two such cycles overlapped, the
    // later one would drop the value just added by the other process.
    for (int i = 0; i < kWrites; ++i) registry.WriteInteger(prefix + std::to_string(i), i);
    return 0;
  };
  const pid_t pid = fork();
  if (pid == 0) _exit(writeAll("enfant"));
  const int parentResult = writeAll("parent");
  int status = 0;
  waitpid(pid, &status, 0);
  // The exit code has meaning only after a normal exit, so this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_EQ(parentResult, 0);

  Touch(HKEY_CURRENT_USER);  // parse the file as it is on disk
  Registry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(kParametre));
  // Distinct prefixes give 60 names per process, 120 in total; one lost update would lower the
  // count.
  EXPECT_EQ(registry.GetValueNames().size(), 2u * kWrites);
  for (int i = 0; i < kWrites; ++i) {
    EXPECT_EQ(registry.ReadInteger("enfant" + std::to_string(i)), i);
    EXPECT_EQ(registry.ReadInteger("parent" + std::to_string(i)), i);
  }
}

}  // namespace
}  // namespace vantelo
