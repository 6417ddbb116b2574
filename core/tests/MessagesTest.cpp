/*
 * Exercises the message functions on a few fixed entries: filling templates, finding keys by name,
 * translating dialog captions and switching the active language.
 */
#include <gtest/gtest.h>

#include "core/Messages.h"

namespace vantelo {
namespace {

class MessagesTest : public ::testing::Test {
 protected:
  void TearDown() override { ActiverLangue(kLangueFrancais); }
};

TEST_F(MessagesTest, FormatsPlaceholdersInOrder) {
  ActiverLangue(kLangueFrancais);
  EXPECT_EQ(Msg(strrs_FichierLectureSeule, "a.txt"), "Le fichier a.txt est en lecture seule");
  ActiverLangue(kLangueAnglais);
  EXPECT_EQ(Msg(strrs_FichierLectureSeule, "a.txt"), "File a.txt is in read-only mode");
}

// The third place has no argument left and is written as nothing, giving "1-2-", while the lone
// percent sign after 100 is copied as it stands.
TEST_F(MessagesTest, TemplateArgumentsAreFilledInOrderAndMissingOnesLeaveNothing) {
  std::string_view args[] = {"1", "2"};
  EXPECT_EQ(FormatTemplate("%s-%s-%s 100%", args, 2), "1-2- 100%");
  EXPECT_EQ(FormatTemplate("%s", args, 0), "");
}

TEST_F(MessagesTest, KeysAreFoundByName) {
  TMessageKey key;
  ASSERT_TRUE(MsgCleParNom("strrs_Composant", key));
  EXPECT_EQ(key, strrs_Composant);
  EXPECT_EQ(MsgNomCle(key), "strrs_Composant");
  EXPECT_FALSE(MsgCleParNom("strrs_NExistePas", key));
}

// Captions are looked up by an English name such as "Yes", whatever language is active.
TEST_F(MessagesTest, DialogCaptionsFollowTheActiveLanguage) {
  ActiverLangue(kLangueEspagnol);
  EXPECT_EQ(DialogTexte("Yes"), "&Si");
  ActiverLangue(kLangueAnglais);
  EXPECT_EQ(DialogTexte("No"), "No");
  ActiverLangue(kLangueFrancais);
  EXPECT_EQ(DialogTexte("Warning"), "Avertissement");
}

TEST_F(MessagesTest, OutOfRangeLanguageLeavesTheActiveOne) {
  ActiverLangue(kLangueAnglais);
  // 4 and 0 lie just outside the valid numbers 1 to 3; both calls are ignored rather than falling
  // back to French.
  ActiverLangue(4);
  ActiverLangue(0);
  EXPECT_EQ(LangueActive(), kLangueAnglais);
}

}  // namespace
}  // namespace vantelo
