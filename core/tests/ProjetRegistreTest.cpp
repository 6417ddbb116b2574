#include "core/ProjetRegistre.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/tests/SettingsSandbox.h"

namespace vantelo {
namespace {

using testing::ScopedProduitType;
using testing::ScopedSettingsFolders;
using testing::WriteFileText;

constexpr const char* kParametre = "Software\\Meridane\\Vantelo5\\Parametre";

class ProjetRegistreTest : public ::testing::Test {
 protected:
  void TearDown() override { SetRunsInBackground(false); }
  ScopedSettingsFolders folders;
  ScopedProduitType produit{pBuilder};
};

TEST_F(ProjetRegistreTest, DefaultHiveFollowsTheProductType) {
  const std::tuple<TProduitType, bool, RootKey> cases[] = {
      {pAucun, false, HKEY_CURRENT_USER},         {pBuilder, false, HKEY_CURRENT_USER},
      {pData, true, HKEY_CURRENT_USER},           {pConsole, false, HKEY_USERS},
      {pIntake, false, HKEY_LOCAL_MACHINE},       {pIntakeWin, false, HKEY_LOCAL_MACHINE},
      {pMessengerRun, false, HKEY_LOCAL_MACHINE}, {pMessengerRunWin, false, HKEY_LOCAL_MACHINE},
      {pMessenger, false, HKEY_CURRENT_USER},     {pMessenger, true, HKEY_LOCAL_MACHINE},
  };
  for (const auto& [type, background, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    SetProduitType(type);
    SetRunsInBackground(background);
    EXPECT_EQ(ClassGetRootKeyParDefaut(), expected);
  }
}

TEST_F(ProjetRegistreTest, ReadingNeverCreatesTheKeyWritingDoes) {
  EXPECT_EQ(ClassOuvrirRegistreParametre(true, false, HKEY_CURRENT_USER), nullptr);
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
  EXPECT_EQ(console->CurrentPath(), std::string(".DEFAULT\\") + kParametre);
}

TEST_F(ProjetRegistreTest, UnusableHiveGivesNoAccessorRatherThanAnError) {
  WriteFileText(HiveFile(HKEY_CURRENT_USER), "not a hive\n");
  EXPECT_EQ(ClassOuvrirRegistreParametre(true, false, HKEY_CURRENT_USER), nullptr);
  EXPECT_EQ(ClassOuvrirRegistreParametre(true, true, HKEY_CURRENT_USER), nullptr);
  EXPECT_EQ(testing::ReadFileText(HiveFile(HKEY_CURRENT_USER)), "not a hive\n");
}

}  // namespace
}  // namespace vantelo
