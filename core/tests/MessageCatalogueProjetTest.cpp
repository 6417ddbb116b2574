/*
 * Checks the message catalogue expanded from core/MessagesProjet.def, both as raw text and through
 * the functions that serve it. The raw checks walk kRows for missing texts, unequal argument
 * counts, stray percent signs and bare line feeds. The lookup checks compare what MsgCleParNom,
 * MsgLangue and Msg return with those rows or with fixed wording. The active language outlives a
 * single test, so the fixture puts French back after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "core/Messages.h"

namespace vantelo {
namespace {

// The columns of textes are French, English and Spanish, in the argument order of VT_MSG. They
// count from 0 while the language constants count from 1.
struct CatalogueRow {
  TMessageKey key;
  std::string_view name;
  std::string_view textes[kNombreLangues];
};

// Each VT_MSG line of the included table becomes one row, and #key turns the key's identifier into
// the name used for lookups and failure messages.
constexpr CatalogueRow kRows[] = {
#define VT_MSG(key, fr, en, es) {key, #key, {fr, en, es}},
#include "core/MessagesProjet.def"
#undef VT_MSG
};

// Templates whose English wording leaves out an argument that the French one shows: the callers
// still pass every argument, the surplus is simply not written.
constexpr std::string_view kEnglishWithFewerArguments[] = {""};

constexpr const char* kLanguageNames[] = {"French", "English", "Spanish"};

// The search resumes two characters on, just past the marker found, so "%s%s" counts as two.
std::size_t CountPlaceholders(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = text.find("%s"); pos != std::string_view::npos; pos = text.find("%s", pos + 2)) {
    ++count;
  }
  return count;
}

bool EnglishMayHaveFewerArguments(std::string_view name) {
  return std::find(std::begin(kEnglishWithFewerArguments), std::end(kEnglishWithFewerArguments), name) !=
         std::end(kEnglishWithFewerArguments);
}

class MessageCatalogueProjetTest : public ::testing::Test {
 protected:
  // Runs even when an assertion has ended the test early, so a language left active cannot change
  // the results of later tests.
  void TearDown() override { ActiverLangue(kLangueFrancais); }
};

TEST_F(MessageCatalogueProjetTest, EveryKeyHasATextInEachLanguage) {
  for (const CatalogueRow& row : kRows) {
    for (int langue = 0; langue < kNombreLangues; ++langue) {
      EXPECT_FALSE(row.textes[langue].empty()) << row.name << " has no " << kLanguageNames[langue] << " text";
    }
  }
}

TEST_F(MessageCatalogueProjetTest, TranslationsTakeTheArgumentsOfTheFrenchTemplate) {
  for (const CatalogueRow& row : kRows) {
    SCOPED_TRACE(std::string(row.name));
    const std::size_t french = CountPlaceholders(row.textes[0]);
    const std::size_t english = CountPlaceholders(row.textes[1]);
    if (EnglishMayHaveFewerArguments(row.name)) {
      // Strictly fewer, so a name whose English text has caught up with the French fails here
      // until it is taken off the list.
      EXPECT_LT(english, french);
    } else {
      EXPECT_EQ(english, french);
    }
    // Spanish has no exemption: its count must equal the French one in every row.
    EXPECT_EQ(CountPlaceholders(row.textes[2]), french);
  }
}

TEST_F(MessageCatalogueProjetTest, TextsKeepTheStoredConventions) {
  for (const CatalogueRow& row : kRows) {
    for (int langue = 0; langue < kNombreLangues; ++langue) {
      const std::string_view text = row.textes[langue];
      SCOPED_TRACE(std::string(row.name) + " (" + kLanguageNames[langue] + ")");
      // Only "%s" is filled in; any other "%" would be shown as it stands and lose its argument.
      for (std::size_t pos = text.find('%'); pos != std::string_view::npos; pos = text.find('%', pos + 1)) {
        // A percent sign at the very end leaves a one-character piece, which fails the comparison
        // as well.
        EXPECT_EQ(text.substr(pos, 2), "%s");
      }
      // Line breaks are stored as carriage return and line feed.
      for (std::size_t pos = text.find('\n'); pos != std::string_view::npos; pos = text.find('\n', pos + 1)) {
        // The test on pos comes first so that a text starting with a line feed fails instead of
        // reading before its beginning.
        EXPECT_TRUE(pos > 0 && text[pos - 1] == '\r');
      }
    }
  }
}

TEST_F(MessageCatalogueProjetTest, EveryRowIsServedUnderItsKey) {
  for (const CatalogueRow& row : kRows) {
    SCOPED_TRACE(std::string(row.name));
    TMessageKey found;
    // The assertion ends the test when the name is unknown, because found has no initial value to
    // compare.
    ASSERT_TRUE(MsgCleParNom(row.name, found));
    EXPECT_EQ(found, row.key);
    for (int langue = kLangueFrancais; langue <= kNombreLangues; ++langue) {
      // The language number less one is the column: French, number 1, reads textes[0].
      EXPECT_EQ(MsgLangue(row.key, langue), row.textes[langue - 1]);
    }
  }
}

// Texts that other code matches, composes or names files with, so their exact wording matters.
TEST_F(MessageCatalogueProjetTest, TextsOtherCodeReliesOn) {
  struct Case {
    TMessageKey key;
    int langue;
    std::string_view expected;
  };
  const Case cases[] = {
      {strrs_VVContinuer, kLangueFrancais, "Voulez-vous continuer ?"},
      {strrs_Backup, kLangueFrancais, "Backup"},
      {strrs_Backup, kLangueAnglais, "Backup"},
      {strrs_Backup, kLangueEspagnol, "Copia de seguridad"},
      {strrs_Aucun, kLangueEspagnol, "Ninguno"},
      {strrs_ImpEcrireCellule, kLangueFrancais,
       " Impossible d'écrire dans la cellule. Vérifiez que vous n'êtes pas dans un TCD."},
      {strrs_ReportingPage, kLangueFrancais, "Reporting : %s, Page : %s\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MsgLangue(c.key, c.langue), c.expected) << MsgNomCle(c.key) << " in language " << c.langue;
  }
}

TEST_F(MessageCatalogueProjetTest, TemplatesFillTheirArgumentsInTheActiveLanguage) {
  ActiverLangue(kLangueEspagnol);
  // Numbers and strings can be mixed as arguments: 3 and 4 fill the first two places and give
  // "3x4".
  EXPECT_EQ(Msg(strrs_ReportImpacte, 3, 4, "Feuil1"), "El informe 3x4 de la hoja Feuil1 está afectado.");
  ActiverLangue(kLangueAnglais);
  // Every language takes the arguments in the order of the French text.
  EXPECT_EQ(Msg(strrs_VVRemplacerModeleReporting, "Ventes", "Clients", "Commercial"),
            "In reporting \"Ventes\", model \"Clients\" of folder \"Commercial\" does not exist. Do you want to "
            "replace it?");
  ActiverLangue(kLangueFrancais);
  EXPECT_EQ(Msg(strrs_VVRemplacerModeleReporting, "Ventes", "Clients", "Commercial"),
            "Dans le reporting \"Ventes\", le modèle \"Clients\" du dossier \"Commercial\" n'existe pas. "
            "Voulez-vous le remplacer ?");
}

}  // namespace
}  // namespace vantelo
