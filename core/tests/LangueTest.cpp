/*
 * Checks how InitialiserLangue chooses the language of messages, and what readers of the catalogue
 * get before, during and after that choice. The tests write a Langue value into a sandboxed
 * settings hive, set locale variables, then compare IndexLangue, LangueActive and the text
 * returned by Msg or DialogTexte. A stored value takes precedence over the locale, and the locale
 * counts when nothing is stored. Language, index and catalogue are shared by the whole process, so
 * the fixture resets them after each test. Several tests destroy the catalogue first, to cover a
 * program whose first act is to read a message.
 */
#include "core/Langue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/tests/SettingsSandbox.h"

namespace vantelo {
namespace {

using testing::ScopedProduitType;
using testing::ScopedSettingsFolders;
using testing::WriteFileText;

constexpr const char* kParametre = "Software\\Meridane\\Vantelo5\\Parametre";

// The locale variables, emptied for the test and put back after it.
class ScopedLocale {
 public:
  // Unsetting the variables keeps the machine's own locale from deciding the results. Values are
  // copied first, as unsetenv may invalidate what getenv returned.
  ScopedLocale() {
    for (std::size_t i = 0; i < std::size(kNoms); ++i) {
      if (const char* valeur = std::getenv(kNoms[i])) FAnciennes[i] = valeur;
      unsetenv(kNoms[i]);
    }
  }
  ~ScopedLocale() {
    for (std::size_t i = 0; i < std::size(kNoms); ++i) {
      if (FAnciennes[i]) setenv(kNoms[i], FAnciennes[i]->c_str(), 1);
      else unsetenv(kNoms[i]);
    }
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
  // nullptr unsets the variable.
  static void Set(const char* aNom, const char* aValeur) {
    if (aValeur) setenv(aNom, aValeur, 1);
    else unsetenv(aNom);
  }

 private:
  static constexpr const char* kNoms[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // An empty optional means the variable was unset, which differs from set but empty; the
  // destructor needs that difference.
  std::optional<std::string> FAnciennes[std::size(kNoms)];
};

// Gives each test an emptied locale, its own settings folders and the pBuilder product. TearDown
// runs before these members are destroyed, so the reset still happens inside the sandbox.
class LangueTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // A test may have destroyed the catalogue, so it is created again before French and index 0
    // are put back for the next test.
    CreerModuleLangue();
    ActiverLangue(kLangueFrancais);
    SetIndexLangue(0);
  }

  // Creates the key if needed and lets the callback fill it; an empty callback leaves a key
  // without values. It returns void because ASSERT_TRUE requires that, and a failure there leaves
  // this helper, not the calling test.
  static void Ecrire(const std::function<void(Registry&)>& write, RootKey root = HKEY_CURRENT_USER,
                     const std::string& cle = kParametre) {
    Registry registry(root);
    ASSERT_TRUE(registry.OpenKey(cle, true));
    write(registry);
  }

  ScopedLocale locale;
  ScopedSettingsFolders folders;
  ScopedProduitType produit{pBuilder};
};

TEST_F(LangueTest, LanguageComesFromTheParameterKey) {
  struct Case {
    const char* name;
    std::function<void(Registry&)> setup;  // null: no parameter key at all
    // Differs from langueApres except in the rows that keep the language, so a call that did
    // nothing would be noticed.
    int langueAvant;
    int index;
    int langueApres;
  };
  // Two outcomes are easy to confuse. Text that is not a number, such as "2x", gives index 1 and
  // French, while a readable number outside 1 to 3, such as "4", is kept as the index and leaves
  // the language alone. The "integer 3" row writes "langue" in lower case to check that value
  // names ignore case.
  const std::vector<Case> cases = {
      {"no key", nullptr, kLangueAnglais, 1, kLangueFrancais},
      {"no value", [](Registry&) {}, kLangueAnglais, 1, kLangueFrancais},
      {"integer 2", [](Registry& r) { r.WriteInteger("Langue", 2); }, kLangueFrancais, 2, kLangueAnglais},
      {"integer 3", [](Registry& r) { r.WriteInteger("langue", 3); }, kLangueFrancais, 3, kLangueEspagnol},
      {"integer 1", [](Registry& r) { r.WriteInteger("Langue", 1); }, kLangueEspagnol, 1, kLangueFrancais},
      {"text 2", [](Registry& r) { r.WriteString("Langue", "2"); }, kLangueFrancais, 2, kLangueAnglais},
      {"text with blanks", [](Registry& r) { r.WriteString("Langue", " 3"); }, kLangueFrancais, 3, kLangueEspagnol},
      {"text not a number", [](Registry& r) { r.WriteString("Langue", "Anglais"); }, kLangueAnglais, 1,
       kLangueFrancais},
      {"text with trailing letters", [](Registry& r) { r.WriteString("Langue", "2x"); }, kLangueAnglais, 1,
       kLangueFrancais},
      {"empty text", [](Registry& r) { r.WriteString("Langue", ""); }, kLangueAnglais, 1, kLangueFrancais},
      {"binary", [](Registry& r) { r.WriteBinary("Langue", {2}); }, kLangueAnglais, 1, kLangueFrancais},
      {"list", [](Registry& r) { r.WriteMultiString("Langue", {"2"}); }, kLangueAnglais, 1, kLangueFrancais},
      {"integer 4 keeps the language", [](Registry& r) { r.WriteInteger("Langue", 4); }, kLangueAnglais, 4,
       kLangueAnglais},
      {"integer 0 keeps the language", [](Registry& r) { r.WriteInteger("Langue", 0); }, kLangueAnglais, 0,
       kLangueAnglais},
      {"negative keeps the language", [](Registry& r) { r.WriteInteger("Langue", -2); }, kLangueEspagnol, -2,
       kLangueEspagnol},
      {"text 4 keeps the language", [](Registry& r) { r.WriteString("Langue", "4"); }, kLangueAnglais, 4,
       kLangueAnglais},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous row stored; without this, the "no key" state would depend on the
    // order of the rows.
    Registry(HKEY_CURRENT_USER).DeleteKey(kParametre);
    if (c.setup) Ecrire(c.setup);
    ActiverLangue(c.langueAvant);
    InitialiserLangue();
    EXPECT_EQ(IndexLangue(), c.index);
    EXPECT_EQ(LangueActive(), c.langueApres);
  }
}

TEST_F(LangueTest, WithNothingStoredTheLocaleDecides) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int langue;
  };
  // LC_ALL outranks LC_MESSAGES, which outranks LANG, and an empty variable counts as unset. The
  // language code must match as a whole: "en" and "en_GB.UTF-8" give English, but "english" is
  // unknown and gives French, like "de_DE.UTF-8".
  const std::vector<Case> cases = {
      {nullptr, nullptr, nullptr, kLangueFrancais},
      {nullptr, nullptr, "en_GB.UTF-8", kLangueAnglais},
      {nullptr, nullptr, "es_ES.UTF-8", kLangueEspagnol},
      {nullptr, nullptr, "fr_CA.UTF-8", kLangueFrancais},
      {nullptr, nullptr, "en", kLangueAnglais},
      {nullptr, nullptr, "es_MX@euro", kLangueEspagnol},
      {nullptr, nullptr, "de_DE.UTF-8", kLangueFrancais},
      // The locales of servers and containers that set none: English, the language of their messages.
      {nullptr, nullptr, "C.UTF-8", kLangueAnglais},
      {nullptr, nullptr, "C.utf8", kLangueAnglais},
      {nullptr, nullptr, "C", kLangueAnglais},
      {nullptr, nullptr, "POSIX", kLangueAnglais},
      {nullptr, nullptr, "english", kLangueFrancais},
      {nullptr, "es_ES.UTF-8", "en_US.UTF-8", kLangueEspagnol},
      {nullptr, "", "en_US.UTF-8", kLangueAnglais},
      {"en_US.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", kLangueAnglais},
      {"C", nullptr, "fr_FR.UTF-8", kLangueAnglais},
      {"POSIX", nullptr, "es_ES.UTF-8", kLangueAnglais},
  };
  // Runs the table twice, because a key that exists without a Langue value must leave the choice
  // to the locale just as a missing key does.
  for (const bool avecCle : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(avecCle ? "empty key, " : "no key, ") + (c.lcAll ? c.lcAll : "-") + " " +
                   (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
      Registry(HKEY_CURRENT_USER).DeleteKey(kParametre);
      if (avecCle) Ecrire([](Registry&) {});
      ScopedLocale::Set("LC_ALL", c.lcAll);
      ScopedLocale::Set("LC_MESSAGES", c.lcMessages);
      ScopedLocale::Set("LANG", c.lang);
      // Starts from a language other than the expected one, so the result must come from
      // InitialiserLangue: Spanish when English is expected, otherwise English.
      ActiverLangue(c.langue == kLangueAnglais ? kLangueEspagnol : kLangueAnglais);
      InitialiserLangue();
      // The index uses the same numbers as the language constants, so a locale choice reads like a
      // stored one: 1 French, 2 English, 3 Spanish.
      EXPECT_EQ(IndexLangue(), c.langue);
      EXPECT_EQ(LangueActive(), c.langue);
    }
  }
}

TEST_F(LangueTest, AStoredChoiceWinsOverTheLocale) {
  ScopedLocale::Set("LANG", "C.UTF-8");
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 3); });
  InitialiserLangue();
  EXPECT_EQ(LangueActive(), kLangueEspagnol);
  // LANG now says English and LC_ALL Spanish, so French can come from nothing but the stored 1.
  ScopedLocale::Set("LANG", "en_US.UTF-8");
  ScopedLocale::Set("LC_ALL", "es_ES.UTF-8");
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 1); });
  InitialiserLangue();
  EXPECT_EQ(LangueActive(), kLangueFrancais);
  // A stored value that cannot be read as a number is still a choice: French, not the locale's.
  Ecrire([](Registry& r) { r.WriteString("Langue", "Anglais"); });
  // Spanish is both in force and named by LC_ALL, so the French result below can come from
  // neither.
  ActiverLangue(kLangueEspagnol);
  InitialiserLangue();
  EXPECT_EQ(LangueActive(), kLangueFrancais);
  // Out of range: the language in force stays, whatever the locale says.
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 7); });
  // LC_ALL still names Spanish; staying in English shows that the locale was not consulted.
  ActiverLangue(kLangueAnglais);
  InitialiserLangue();
  EXPECT_EQ(LangueActive(), kLangueAnglais);
}

TEST_F(LangueTest, FirstStartIsFrenchWhenTheIndexIsOutOfRange) {
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 4); });
  // With the catalogue destroyed there is no language in force to keep, so index 4 ends in French,
  // unlike the same value in the table test above.
  DetruireModuleLangue();
  InitialiserLangue();
  EXPECT_EQ(IndexLangue(), 4);
  EXPECT_EQ(LangueActive(), kLangueFrancais);
  EXPECT_EQ(Msg(strrs_ConsoleAdministration), "Console d'administration");
}

// A program that reads a message before any application object started (InitialiserLangue) gets
// the text of the language the settings name, else the locale's: never an empty text.
TEST_F(LangueTest, TheFirstMessageReadInitialisesTheCatalogue) {
  struct Case {
    const char* name;
    std::function<void(Registry&)> setup;  // null: nothing stored
    const char* lang;
    std::string attendu;
  };
  const std::vector<Case> cases = {
      {"stored English", [](Registry& r) { r.WriteInteger("Langue", 2); }, "fr_FR.UTF-8", "Administration console"},
      {"stored Spanish", [](Registry& r) { r.WriteString("Langue", "3"); }, "C.UTF-8", "Consola de administración"},
      {"locale French", nullptr, "fr_FR.UTF-8", "Console d'administration"},
      {"locale C", nullptr, "C.UTF-8", "Administration console"},
      {"stored out of range", [](Registry& r) { r.WriteInteger("Langue", 9); }, "en_GB.UTF-8",
       "Console d'administration"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Registry(HKEY_CURRENT_USER).DeleteKey(kParametre);
    if (c.setup) Ecrire(c.setup);
    ScopedLocale::Set("LANG", c.lang);
    // Destroying the catalogue makes the next read build it. InitialiserLangue is not called here;
    // Msg itself must trigger the choice.
    DetruireModuleLangue();
    EXPECT_EQ(Msg(strrs_ConsoleAdministration), c.attendu);
    EXPECT_TRUE(IsModuleLangueCree());
    // Formatted messages and dialog captions too.
    DetruireModuleLangue();
    EXPECT_FALSE(Msg(strrs_FichierLectureSeule, "a.txt").empty());
    DetruireModuleLangue();
    // Derives the expected caption from the expected title, so the table needs no extra column.
    EXPECT_EQ(DialogTexte("Cancel"), c.attendu == "Administration console" ? "Cancel"
                                     : c.attendu == "Consola de administración" ? "Cancelar"
                                                                                : "Annuler");
  }
}

TEST_F(LangueTest, TheFirstMessagesOfSeveralThreadsAreAllInTheStoredLanguage) {
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 2); });
  // The locale contradicts the stored English, so a thread served before the setting was read
  // would probably show French and be counted.
  ScopedLocale::Set("LANG", "fr_FR.UTF-8");
  DetruireModuleLangue();
  // Threads count mismatches in an atomic, and the total is checked after they have joined.
  std::atomic<int> faux{0};
  std::vector<std::thread> lecteurs;
  for (int t = 0; t < 8; ++t)
    lecteurs.emplace_back([&] {
      if (Msg(strrs_ConsoleAdministration) != "Administration console") ++faux;
    });
  for (std::thread& lecteur : lecteurs) lecteur.join();
  EXPECT_EQ(faux.load(), 0);
}

// A message read inside the settings store itself (a corrupt hive) before any language was chosen
// must neither hang nor come out empty.
TEST_F(LangueTest, AMessageOfTheSettingsStoreBeforeAnyLanguageIsNotEmpty) {
  ScopedLocale::Set("LANG", "en_US.UTF-8");
  // The section header has no closing bracket, which makes the hive unreadable. Building the error
  // message then needs a language, whose setting lies in this same hive.
  WriteFileText(HiveFile(HKEY_CURRENT_USER), "[Software\n");
  DetruireModuleLangue();
  try {
    // Both the constructor and the open stay inside the try, so the test does not depend on which
    // of them reads the hive.
    Registry registre(HKEY_CURRENT_USER);
    registre.OpenKeyReadOnly(kParametre);
    FAIL() << "a corrupt hive was read";
  } catch (const ExceptionDetail& e) {
    EXPECT_FALSE(e.Message().empty());
  }
}

TEST_F(LangueTest, CorruptOrUnreadableSettingsGiveFrench) {
  // English is put in force first so that falling back to French shows as a change, not as a
  // language left over.
  ActiverLangue(kLangueAnglais);
  WriteFileText(HiveFile(HKEY_CURRENT_USER), "[Software\n");
  EXPECT_NO_THROW(InitialiserLangue());
  EXPECT_EQ(IndexLangue(), 1);
  EXPECT_EQ(LangueActive(), kLangueFrancais);

  std::filesystem::remove(HiveFile(HKEY_CURRENT_USER));
  // A directory in place of the file makes reading fail even for root, whom permission bits would
  // not stop.
  std::filesystem::create_directories(HiveFile(HKEY_CURRENT_USER));  // cannot be read as a file
  ActiverLangue(kLangueAnglais);
  EXPECT_NO_THROW(InitialiserLangue());
  EXPECT_EQ(LangueActive(), kLangueFrancais);
}

TEST_F(LangueTest, EachProductReadsItsOwnHive) {
  // The two hives hold different languages, so the result shows which one was read: pIntake takes
  // the local machine's English, pData the current user's Spanish.
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 2); }, HKEY_LOCAL_MACHINE);
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 3); }, HKEY_CURRENT_USER);
  SetProduitType(pIntake);
  InitialiserLangue();
  EXPECT_EQ(LangueActive(), kLangueAnglais);
  SetProduitType(pData);
  InitialiserLangue();
  EXPECT_EQ(LangueActive(), kLangueEspagnol);
}

TEST_F(LangueTest, ConsoleFallsBackToTheCurrentUser) {
  SetProduitType(pConsole);
  // Nothing under the hive of all users: the same key is read from the current user's hive.
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 2); }, HKEY_CURRENT_USER, std::string(".DEFAULT\\") + kParametre);
  InitialiserLangue();
  EXPECT_EQ(LangueActive(), kLangueAnglais);

  // The current user's hive still holds 2, so getting Spanish shows that the hive of all users
  // wins once it has a value.
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 3); }, HKEY_USERS, std::string(".DEFAULT\\") + kParametre);
  InitialiserLangue();
  EXPECT_EQ(LangueActive(), kLangueEspagnol);
}

TEST_F(LangueTest, EmptySpanishTextShowsTheFrenchOne) {
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 3); });
  InitialiserLangue();
  // The Spanish entry for this message is empty, so the French text takes its place. The dialog
  // caption below confirms that Spanish really is the active language.
  EXPECT_EQ(Msg(strrs_SchemaInvalide), "Schéma invalide");
  EXPECT_EQ(DialogTexte("Cancel"), "Cancelar");
}

TEST_F(LangueTest, SameLanguageAgainDoesNotRefreshTheTexts) {
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 2); });
  InitialiserLangue();
  // Keeps the address of the catalogue's own string. The same address after the second call, with
  // the content still readable, shows that the texts were not rebuilt.
  const std::string* texte = &Msg(strrs_ConsoleAdministration);
  InitialiserLangue();
  EXPECT_EQ(&Msg(strrs_ConsoleAdministration), texte);
  EXPECT_EQ(*texte, "Administration console");
}

TEST_F(LangueTest, ReadersSeeWholeLanguagesWhileItChanges) {
  // MsgLangue takes the language as an argument, so both reference texts can be fetched before the
  // switching starts.
  const std::string francais = MsgLangue(strrs_ConsoleAdministration, kLangueFrancais);
  const std::string anglais = MsgLangue(strrs_ConsoleAdministration, kLangueAnglais);
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        // Copies the text, so the comparisons work on one value even if the language changes in
        // between. Either language is accepted; a mixed or empty text is not.
        const std::string texte = Msg(strrs_ConsoleAdministration);
        const std::string message = Msg(strrs_FichierLectureSeule, "a");
        if ((texte != francais && texte != anglais) || message.empty()) ++torn;
      }
    });
  }
  // Even rounds store French and odd ones English, so every round after the first forces a real
  // switch while the readers run.
  for (int i = 0; i < 40; ++i) {
    Ecrire([i](Registry& r) { r.WriteInteger("Langue", i % 2 ? kLangueAnglais : kLangueFrancais); });
    InitialiserLangue();
    // This check must not end the test early: destroying threads that have not been joined would
    // terminate the process.
    EXPECT_EQ(LangueActive(), i % 2 ? kLangueAnglais : kLangueFrancais);
  }
  // The readers loop until they see this flag, so it must be set before the joins or these would
  // never return.
  stop = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(torn.load(), 0);
}

}  // namespace
}  // namespace vantelo
