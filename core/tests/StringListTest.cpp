/*
 * These tests fix the text forms of StringList: comma text, name=value lines and text with line
 * breaks. Comma text has two parameterized suites, one for forms that hold in both directions and
 * one for looser input that is only read. The remaining tests build small lists and check them
 * after each change.
 */
#include <gtest/gtest.h>

#include "core/StringList.h"

namespace vantelo {
namespace {

struct CommaCase {
  std::vector<std::string> items;
  std::string texte;
};

class CommaTextWrite : public ::testing::TestWithParam<CommaCase> {};

TEST_P(CommaTextWrite, WritesAndReadsBack) {
  StringList liste;
  for (const auto& item : GetParam().items) liste.Add(item);
  EXPECT_EQ(liste.CommaText(), GetParam().texte);
  StringList relu;
  // Reading starts from the expected text, not from what liste produced, so a writing error does
  // not affect this half.
  relu.SetCommaText(GetParam().texte);
  EXPECT_EQ(relu.Lignes(), GetParam().items);
}

// An empty list writes nothing, while a list of one empty item writes a pair of quotes, which
// keeps the two apart. Between other items an empty one needs no quotes, as in "a,,b".
INSTANTIATE_TEST_SUITE_P(Cases, CommaTextWrite,
                         ::testing::Values(CommaCase{{}, ""}, CommaCase{{""}, "\"\""}, CommaCase{{"a", "b"}, "a,b"},
                                           CommaCase{{"a b", "c"}, "\"a b\",c"}, CommaCase{{"x,y"}, "\"x,y\""},
                                           CommaCase{{"say \"hi\""}, "\"say \"\"hi\"\"\""},
                                           CommaCase{{"a", "", "b"}, "a,,b"}, CommaCase{{"tab\there"}, "\"tab\there\""},
                                           CommaCase{{"Nom=Anglais", "Id=EN"}, "Nom=Anglais,Id=EN"},
                                           CommaCase{{"é,ü"}, "\"é,ü\""}));

struct ReadCase {
  std::string texte;
  std::vector<std::string> items;
};

class CommaTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CommaTextRead, FollowsTheReadingRules) {
  StringList liste;
  liste.SetCommaText(GetParam().texte);
  EXPECT_EQ(liste.Lignes(), GetParam().items);
}

// In the malformed case the doubled quote after a stands for one quote character, and the text
// then ends with the string still open, giving a".
INSTANTIATE_TEST_SUITE_P(Cases, CommaTextRead,
                         ::testing::Values(ReadCase{"a b", {"a", "b"}},         // unquoted blanks separate
                                           ReadCase{"a,", {"a", ""}},           // trailing comma adds an item
                                           ReadCase{",", {"", ""}},             //
                                           ReadCase{"  a , b  ", {"a", "b"}},   // blanks around items skipped
                                           ReadCase{"\"ab\"cd", {"ab", "cd"}},  // text after a closing quote
                                           ReadCase{"\"unterminated", {"unterminated"}},
                                           ReadCase{"\"a\"\"", {"a\""}},  // malformed: no crash
                                           ReadCase{"\"\"", {""}}));

TEST(StringList, NameValueLookUpIgnoresAsciiCaseAndEmptyValueRemoves) {
  StringList liste;
  liste.SetValue("EN", "Sales");
  liste.SetValue("es", "Ventas");
  EXPECT_EQ(liste.Values("en"), "Sales");
  EXPECT_EQ(liste.IndexOfName("ES"), 1);
  liste.SetValue("En", "Revenue");
  EXPECT_EQ(liste.Count(), 2u);
  // The match ignores case, but the whole line is replaced, so the name takes the spelling of the
  // last call.
  EXPECT_EQ(liste[0], "En=Revenue");
  liste.SetValue("EN", "");
  EXPECT_EQ(liste.Count(), 1u);
  EXPECT_EQ(liste.Values("missing"), "");
  // An empty value for an absent name adds no line.
  liste.SetValue("missing", "");
  EXPECT_EQ(liste.Count(), 1u);
}

TEST(StringList, ValuesMayHoldEqualSigns) {
  StringList liste;
  // The first "=" divides name from value; later ones belong to the value.
  liste.SetCommaText("\"a=b=c\"");
  EXPECT_EQ(liste.Names(0), "a");
  EXPECT_EQ(liste.ValueFromIndex(0), "b=c");
}

TEST(StringList, TextUsesCrLfAndReadsAnyLineBreak) {
  StringList liste{"un", "deux"};
  EXPECT_EQ(liste.Text(), "un\r\ndeux\r\n");
  // "\r\n" counts as one break, and the break at the end does not add a fifth, empty line.
  liste.SetText("a\r\nb\nc\rd\r\n");
  EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"a", "b", "c", "d"}));
  liste.SetText("\r\n\r\n");
  EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"", ""}));
}

TEST(StringList, OutOfRangeAccessThrows) {
  StringList liste;
  EXPECT_THROW(liste[0], std::out_of_range);
  EXPECT_THROW(liste.Delete(0), std::out_of_range);
}

}  // namespace
}  // namespace vantelo
