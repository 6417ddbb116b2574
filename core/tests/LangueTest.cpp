#include "core/Langue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "core/Messages.h"
#include "core/tests/SettingsSandbox.h"

namespace vantelo {
namespace {

using testing::ScopedProduitType;
using testing::ScopedSettingsFolders;
using testing::WriteFileText;

constexpr const char* kParametre = "Software\\Meridane\\Vantelo5\\Parametre";

class LangueTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CreerModuleLangue();
    ActiverLangue(kLangueFrancais);
    SetIndexLangue(0);
  }

  static void Ecrire(const std::function<void(Registry&)>& write, RootKey root = HKEY_CURRENT_USER,
                     const std::string& cle = kParametre) {
    Registry registry(root);
    ASSERT_TRUE(registry.OpenKey(cle, true));
    write(registry);
  }

  ScopedSettingsFolders folders;
  ScopedProduitType produit{pBuilder};
};

TEST_F(LangueTest, LanguageComesFromTheParameterKey) {
  struct Case {
    const char* name;
    std::function<void(Registry&)> setup;  // null: no parameter key at all
    int langueAvant;
    int index;
    int langueApres;
  };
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
    Registry(HKEY_CURRENT_USER).DeleteKey(kParametre);
    if (c.setup) Ecrire(c.setup);
    ActiverLangue(c.langueAvant);
    InitialiserLangue();
    EXPECT_EQ(IndexLangue(), c.index);
    EXPECT_EQ(LangueActive(), c.langueApres);
  }
}

TEST_F(LangueTest, FirstStartIsFrenchWhenTheIndexIsOutOfRange) {
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 4); });
  DetruireModuleLangue();
  EXPECT_EQ(Msg(strrs_ConsoleAdministration), "") << "no text before any application object";
  InitialiserLangue();
  EXPECT_EQ(IndexLangue(), 4);
  EXPECT_EQ(LangueActive(), kLangueFrancais);
  EXPECT_EQ(Msg(strrs_ConsoleAdministration), "Console d'administration");
}

TEST_F(LangueTest, CorruptOrUnreadableSettingsGiveFrench) {
  ActiverLangue(kLangueAnglais);
  WriteFileText(HiveFile(HKEY_CURRENT_USER), "[Software\n");
  EXPECT_NO_THROW(InitialiserLangue());
  EXPECT_EQ(IndexLangue(), 1);
  EXPECT_EQ(LangueActive(), kLangueFrancais);

  std::filesystem::remove(HiveFile(HKEY_CURRENT_USER));
  std::filesystem::create_directories(HiveFile(HKEY_CURRENT_USER));  // cannot be read as a file
  ActiverLangue(kLangueAnglais);
  EXPECT_NO_THROW(InitialiserLangue());
  EXPECT_EQ(LangueActive(), kLangueFrancais);
}

TEST_F(LangueTest, EachProductReadsItsOwnHive) {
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

  Ecrire([](Registry& r) { r.WriteInteger("Langue", 3); }, HKEY_USERS, std::string(".DEFAULT\\") + kParametre);
  InitialiserLangue();
  EXPECT_EQ(LangueActive(), kLangueEspagnol);
}

TEST_F(LangueTest, EmptySpanishTextShowsTheFrenchOne) {
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 3); });
  InitialiserLangue();
  EXPECT_EQ(Msg(strrs_SchemaInvalide), "Schéma invalide");
  EXPECT_EQ(DialogTexte("Cancel"), "Cancelar");
}

TEST_F(LangueTest, SameLanguageAgainDoesNotRefreshTheTexts) {
  Ecrire([](Registry& r) { r.WriteInteger("Langue", 2); });
  InitialiserLangue();
  const std::string* texte = &Msg(strrs_ConsoleAdministration);
  InitialiserLangue();
  EXPECT_EQ(&Msg(strrs_ConsoleAdministration), texte);
  EXPECT_EQ(*texte, "Administration console");
}

TEST_F(LangueTest, ReadersSeeWholeLanguagesWhileItChanges) {
  const std::string francais = MsgLangue(strrs_ConsoleAdministration, kLangueFrancais);
  const std::string anglais = MsgLangue(strrs_ConsoleAdministration, kLangueAnglais);
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        const std::string texte = Msg(strrs_ConsoleAdministration);
        const std::string message = Msg(strrs_FichierLectureSeule, "a");
        if ((texte != francais && texte != anglais) || message.empty()) ++torn;
      }
    });
  }
  for (int i = 0; i < 40; ++i) {
    Ecrire([i](Registry& r) { r.WriteInteger("Langue", i % 2 ? kLangueAnglais : kLangueFrancais); });
    InitialiserLangue();
    EXPECT_EQ(LangueActive(), i % 2 ? kLangueAnglais : kLangueFrancais);
  }
  stop = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(torn.load(), 0);
}

}  // namespace
}  // namespace vantelo
