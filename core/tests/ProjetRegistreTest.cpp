/*
 * Checks how the product type and the program arguments together choose a registry hive, and how
 * the functions that open settings keys treat reading and writing. Product type and arguments are
 * shared program state, so the tests set them before asking for a root or opening a key. The
 * openers return an accessor or null, and the tests then inspect its root, path and read-only
 * state. The hive files lie in folders supplied by the fixture.
 */
#include "core/ProjetRegistre.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/Exception.h"
#include "core/Systeme.h"
#include "core/tests/SettingsSandbox.h"

namespace vantelo {
namespace {

using testing::ScopedProduitType;
using testing::ScopedSettingsFolders;
using testing::WriteFileText;

constexpr const char* kParametre = "Software\\Meridane\\Vantelo5\\Parametre";

class ProjetRegistreTest : public ::testing::Test {
 protected:
  // Arguments outlive a test unless cleared: a leftover "/run" would turn a later pMessenger case
  // into a runner.
  void TearDown() override { SetParametresProgramme({}); }
  ScopedSettingsFolders folders;
  ScopedProduitType produit{pBuilder};
};

TEST_F(ProjetRegistreTest, DefaultHiveFollowsTheProductTypeAndTheRunnerArguments) {
  // For pMessenger, an argument equal to "/run" or "/icon" selects the machine hive at either
  // position and in either case. The match is on the whole argument, so "/iconx" stays with the
  // user hive. pBuilder and pData keep the user hive despite a switch.
  const std::tuple<TProduitType, std::vector<std::string>, RootKey> cases[] = {
      {pAucun, {}, HKEY_CURRENT_USER},
      {pBuilder, {"/run"}, HKEY_CURRENT_USER},
      {pData, {"/icon"}, HKEY_CURRENT_USER},
      {pConsole, {}, HKEY_USERS},
      {pIntake, {}, HKEY_LOCAL_MACHINE},
      {pIntakeWin, {}, HKEY_LOCAL_MACHINE},
      {pMessengerRun, {}, HKEY_LOCAL_MACHINE},
      {pMessengerRunWin, {}, HKEY_LOCAL_MACHINE},
      {pMessenger, {}, HKEY_CURRENT_USER},
      {pMessenger, {"Classeur.xlsx"}, HKEY_CURRENT_USER},
      {pMessenger, {"x", "/RUN"}, HKEY_LOCAL_MACHINE},
      {pMessenger, {"/Icon"}, HKEY_LOCAL_MACHINE},
      {pMessenger, {"/iconx"}, HKEY_CURRENT_USER},
  };
  for (const auto& [type, arguments, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    SetProduitType(type);
    SetParametresProgramme(arguments);
    EXPECT_EQ(ClassGetRootKeyParDefaut(), expected);
  }
}

TEST_F(ProjetRegistreTest, RunnerTests) {
  // The two flags are separate answers: pMessenger without a switch gives false for both, while
  // pBuilder with "/icon" counts as a background task.
  const std::tuple<TProduitType, std::vector<std::string>, bool, bool> cases[] = {
      {pMessengerRunWin, {}, true, false}, {pMessengerRun, {}, false, true}, {pMessenger, {"/run"}, true, false},
      {pBuilder, {"/icon"}, false, true},  {pMessenger, {}, false, false},
  };
  for (const auto& [type, arguments, runWin, tacheFond] : cases) {
    SetProduitType(type);
    SetParametresProgramme(arguments);
    EXPECT_EQ(ClassGetIsRunWin(), runWin);
    EXPECT_EQ(ClassGetIsTacheFond(), tacheFond);
  }
}

TEST_F(ProjetRegistreTest, ConnectionAndUpdateKeysAreOpenedReadOnlyAndNeverCreatedWhenReading) {
  for (auto ouvrir : {&ClassOuvrirRegistreConnexion, &ClassOuvrirRegistreMiseaJour}) {
    EXPECT_EQ(ouvrir(true, false, HKEY_CURRENT_USER), nullptr);
    auto writer = ouvrir(true, true, HKEY_CURRENT_USER);
    ASSERT_NE(writer, nullptr);
    writer->WriteString("X", "1");
    auto reader = ouvrir(true, false, HKEY_CURRENT_USER);
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->IsReadOnly());
  }
  // The loop has created both keys, so these read-only opens return an accessor that can be
  // dereferenced.
  EXPECT_EQ(ClassOuvrirRegistreConnexion(true, false, HKEY_CURRENT_USER)->CurrentPath(),
            "Software\\Meridane\\Vantelo5\\Connexion");
  EXPECT_EQ(ClassOuvrirRegistreMiseaJour(true, false, HKEY_CURRENT_USER)->CurrentPath(),
            "Software\\Meridane\\Vantelo5\\MiseaJour");
}

TEST_F(ProjetRegistreTest, ReadingNeverCreatesTheKeyWritingDoes) {
  EXPECT_EQ(ClassOuvrirRegistreParametre(true, false, HKEY_CURRENT_USER), nullptr);
  // A null result alone would not show that the read left no empty key behind.
  EXPECT_FALSE(Registry().KeyExists(kParametre));

  auto writer = ClassOuvrirRegistreParametre(true, true, HKEY_CURRENT_USER);
  ASSERT_NE(writer, nullptr);
  EXPECT_FALSE(writer->IsReadOnly());
  writer->WriteInteger("Langue", 2);

  auto reader = ClassOuvrirRegistreParametre(true, false, HKEY_CURRENT_USER);
  ASSERT_NE(reader, nullptr);
  EXPECT_TRUE(reader->IsReadOnly());
  EXPECT_EQ(reader->CurrentPath(), kParametre);
  EXPECT_EQ(reader->ReadInteger("Langue"), 2);
  EXPECT_THROW(reader->WriteInteger("Langue", 3), ExceptionDetail);
}

TEST_F(ProjetRegistreTest, RootIsTheDefaultOrTheGivenOne) {
  SetProduitType(pIntake);
  // With true as first argument the given root is ignored: pIntake leads to the machine hive
  // although the user hive is passed.
  auto machine = ClassOuvrirRegistreParametre(true, true, HKEY_CURRENT_USER);
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine->GetRootKey(), HKEY_LOCAL_MACHINE);

  auto user = ClassOuvrirRegistreParametre(false, true, HKEY_CURRENT_USER);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->GetRootKey(), HKEY_CURRENT_USER);

  SetProduitType(pConsole);
  auto console = ClassOuvrirRegistreParametre(true, true, HKEY_CURRENT_USER);
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(console->GetRootKey(), HKEY_USERS);
  // Under HKEY_USERS the path gains the ".DEFAULT" prefix, which the other roots do not have.
  EXPECT_EQ(console->CurrentPath(), std::string(".DEFAULT\\") + kParametre);
}

TEST_F(ProjetRegistreTest, UnusableHiveGivesNoAccessorRatherThanAnError) {
  WriteFileText(HiveFile(HKEY_CURRENT_USER), "not a hive\n");
  // Registry itself throws on such a file; these openers turn that into null, even when asked to
  // write.
  EXPECT_EQ(ClassOuvrirRegistreParametre(true, false, HKEY_CURRENT_USER), nullptr);
  EXPECT_EQ(ClassOuvrirRegistreParametre(true, true, HKEY_CURRENT_USER), nullptr);
  EXPECT_EQ(testing::ReadFileText(HiveFile(HKEY_CURRENT_USER)), "not a hive\n");
}

}  // namespace
}  // namespace vantelo
