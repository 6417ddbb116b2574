#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/Messages.h"

namespace vantelo {
namespace {

// The keys of the core, connectivity and data-model catalogue, in table order.
constexpr TMessageKey kCoreKeys[] = {
#define VT_MSG(key, fr, en, es) key,
#include "core/MessagesCore.def"
#undef VT_MSG
};

std::size_t CountPlaceholders(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = text.find("%s"); pos != std::string_view::npos; pos = text.find("%s", pos + 2)) ++count;
  return count;
}

class MessageCatalogueTest : public ::testing::Test {
 protected:
  void TearDown() override { ActiverLangue(kLangueFrancais); }
};

// Every language is formatted with the arguments of the French text: a translation with more
// "%s" than the French would show an empty hole, one with fewer would drop an argument.
TEST_F(MessageCatalogueTest, EveryRowHasFrenchAndCompatiblePlaceholders) {
  for (TMessageKey key : kCoreKeys) {
    SCOPED_TRACE(MsgNomCle(key));
    const std::string& fr = MsgLangue(key, kLangueFrancais);
    ASSERT_FALSE(fr.empty());
    const std::size_t expected = CountPlaceholders(fr);
    EXPECT_LE(CountPlaceholders(MsgLangue(key, kLangueAnglais)), expected);
    EXPECT_EQ(CountPlaceholders(MsgLangue(key, kLangueEspagnol)), expected);
  }
}

// Texts were written with the table's own notations for line breaks, tabs and doubled quotes;
// any left unconverted would reach the user verbatim.
TEST_F(MessageCatalogueTest, NoTableNotationIsLeftInTheTexts) {
  for (TMessageKey key : kCoreKeys) {
    for (int langue = kLangueFrancais; langue <= kNombreLangues; ++langue) {
      const std::string& text = MsgLangue(key, langue);
      SCOPED_TRACE(std::string(MsgNomCle(key)) + " / " + std::to_string(langue) + ": " + text);
      EXPECT_EQ(text.find("#13"), std::string::npos);
      EXPECT_EQ(text.find("#10"), std::string::npos);
      EXPECT_EQ(text.find("#9"), std::string::npos);
      EXPECT_EQ(text.find("\"\""), std::string::npos);
    }
  }
}

TEST_F(MessageCatalogueTest, EmptyTranslationsShowTheFrenchText) {
  struct Case {
    int langue;
    TMessageKey key;
    const char* shown;
  };
  const Case cases[] = {
      // Its English column repeats the French text.
      {kLangueAnglais, strrs_PtVirgule2Necessaire, "Deux ; necessaires pour séparer les éléments de la fonction %s"},
      // Rows without a Spanish text.
      {kLangueEspagnol, strrs_SchemaInvalide, "Schéma invalide"},
      {kLangueEspagnol, strrs_FormuleNbParamIncorrect, "Nombre de paramètres incorrects"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MsgNomCle(c.key));
    ActiverLangue(c.langue);
    EXPECT_EQ(Msg(c.key), c.shown);
  }
}

TEST_F(MessageCatalogueTest, FormattingFollowsTheActiveLanguage) {
  ActiverLangue(kLangueAnglais);
  EXPECT_EQ(Msg(strrs_ChampInexistantDansTable, "CLIENT", "T1"), "Field CLIENT does not exist in table T1");
  ActiverLangue(kLangueEspagnol);
  EXPECT_EQ(Msg(strrs_ChampInexistantDansTable, "CLIENT", "T1"), "El campo CLIENT no existe en la tabla T1");
  ActiverLangue(kLangueFrancais);
  EXPECT_EQ(Msg(strrs_ChampInexistantDansTable, "CLIENT", "T1"), "Champ CLIENT inexistant dans la table T1");
}

// The row-number column is named anew after a language switch, so each language needs its own
// non-empty name.
TEST_F(MessageCatalogueTest, RowNumberColumnHasADistinctNameInEachLanguage) {
  std::set<std::string> names;
  for (int langue = kLangueFrancais; langue <= kNombreLangues; ++langue) {
    ActiverLangue(langue);
    EXPECT_FALSE(Msg(strrs_LignePatinCouffin).empty());
    names.insert(Msg(strrs_LignePatinCouffin));
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kNombreLangues));
}

TEST_F(MessageCatalogueTest, OleDbHintIsShownInEveryLanguage) {
  for (int langue = kLangueFrancais; langue <= kNombreLangues; ++langue) {
    SCOPED_TRACE(langue);
    ActiverLangue(langue);
    EXPECT_NE(Msg(strrs_HintOleDB).find("ConnectionString"), std::string::npos);
  }
}

}  // namespace
}  // namespace vantelo
