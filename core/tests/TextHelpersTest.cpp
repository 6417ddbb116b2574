/*
 * Mostly table-driven tests of the text helpers: UTF-8 cutting, SQL names and refusals, searches
 * by position, versions, numbers, dates and aggregation labels. Results that depend on the
 * machine's formats are checked under a ScopedMachineSettings guard, and refusals that open a
 * dialogue under a scripted UI that records it. Dates are converted to numbers and back under
 * different settings to show that the stored form does not depend on them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/Component.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/TextHelpers.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

// Installs machine settings for one test and puts the previous ones back.
class ScopedMachineSettings {
 public:
  // SetFormatMachine installs the new settings and returns the previous ones, so a single call
  // both saves and replaces.
  explicit ScopedMachineSettings(FormatSettings settings) : FPrevious(SetFormatMachine(std::move(settings))) {}
  ~ScopedMachineSettings() { SetFormatMachine(*FPrevious); }

 private:
  std::shared_ptr<const FormatSettings> FPrevious;
};

FormatSettings MachinePoint() {
  FormatSettings s;  // month first, "." decimal
  s.ShortDateFormat = "mm/dd/yyyy";
  return s;
}

TEST(Utf8, CountsAndCutsByCodePoint) {
  // Three characters in five bytes, since each é takes two.
  EXPECT_EQ(Utf8Length("été"), 3u);
  EXPECT_EQ(Utf8Length("a\xFF"
                       "b"),
            3u);  // a stray byte counts as one
  EXPECT_EQ(Utf8Left("élan", 2), "él");
  EXPECT_EQ(Utf8Left("ab", 5), "ab");
}

TEST(IsMotReserveSQL, ComparesExactly) {
  // Case and a trailing blank both count, so "select" and "SELECT " are not recognised.
  const std::pair<const char*, bool> cases[] = {
      {"SELECT", true}, {"select", false}, {"END-EXEC", true}, {"UNNAMED", true},  {"ABSOLUTE", true},
      {"TOP", false},   {"LIMIT", false},  {"", false},        {"SELECT ", false},
  };
  for (const auto& [mot, attendu] : cases) EXPECT_EQ(IsMotReserveSQL(mot), attendu) << mot;
}

TEST(NomSQLValide, UpperCasesAndReplacesByCharacter) {
  struct Case {
    const char* texte;
    int longueur;
    const char* attendu;
  };
  // A length of 0 means no limit and a negative one gives an empty name. The length counts
  // characters, and é becomes one underscore although it takes two bytes: "élan" cut to 2 is "_L".
  const Case cases[] = {
      {"Chiffre d'affaires 2024", 0, "CHIFFRE_D_AFFAIRES_2024"},
      {"Montant", 3, "MON"},
      {"été", 0, "_T_"},
      {"élan", 2, "_L"},
      {"a-b.c", 10, "A_B_C"},
      {"Montant", -1, ""},
      {"", 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NomSQLValide(c.texte, c.longueur), c.attendu) << c.texte;
}

TEST(IsSQLInterdit, RefusesDestructiveSequencesOutsideQuotedNames) {
  struct Case {
    const char* sql;
    const char* sequence;  // the refused one, or null
  };
  // Words match without regard to case and across any run of blanks or line breaks. There is no
  // check for a word start, so MYDROP TABLE is refused too. Text between double quotes is skipped,
  // but a quote that is not closed hides nothing.
  const Case cases[] = {
      {"SELECT * FROM T", nullptr},
      {"Drop Table X", "drop table"},
      {"DROP     TABLE X", "drop table"},
      {"DROP\r\n\tTABLE X", "drop table"},
      {"drop database base", "drop database"},
      {"SELECT MYDROP TABLE FROM T", "drop table"},
      {"SELECT \"drop table\" FROM T", nullptr},
      {"SELECT \"drop table\", DROP TABLE", "drop table"},
      {"SELECT \"drop table FROM T", "drop table"},
  };
  for (const auto& c : cases) {
    // Created anew for each statement, so the dialogue count starts from zero.
    testing::ScopedScriptedUI ui;
    EXPECT_EQ(IsSQLInterdit(c.sql), c.sequence != nullptr) << c.sql;
    if (c.sequence == nullptr) {
      EXPECT_TRUE(ui->dialogues.empty()) << c.sql;
      continue;
    }
    // An ASSERT, because the next line indexes the first dialogue and must not run on an empty
    // list.
    ASSERT_EQ(ui->dialogues.size(), 1u) << c.sql;
    const MessageRequest& dialogue = ui->dialogues[0];
    EXPECT_EQ(dialogue.message, std::string("Séquence \"") + c.sequence + "\" interdite");
    EXPECT_EQ(dialogue.type, mtInformation);
    EXPECT_EQ(dialogue.boutons, Boutons({mbOK}));
    EXPECT_NE(dialogue.caption.find(TexteVersion()), std::string::npos);
  }
}

TEST(PosCaractereHorsChaine, SkipsQuotesBracketsAndOtherDepths) {
  struct Case {
    const char* texte;
    char caractere;
    // Positions start at 1 and -1 means not found. The depth must match exactly: in "A(B,C),D" the
    // comma at 4 is at depth 1 and the one at 7 at depth 0.
    int occurrence, profondeur, debut, attendu;
  };
  const Case cases[] = {
      {"A(B,C),D", ',', 1, 0, 1, 7}, {"A(B,C),D", ',', 1, 1, 1, 4},
      {"A(B,C),D", ')', 1, 1, 1, 6},  // the parenthesis closing the first one
      {"f(a,b,c)", ',', 2, 1, 1, 6}, {"f(a,b,c)", ',', 3, 1, 1, -1},
      {"'a,b',c", ',', 1, 0, 1, 6},  {"\"a,b\",c", ',', 1, 0, 1, 6},
      {"[a,b],c", ',', 1, 0, 1, 6},  {"\"it's\",x", ',', 1, 0, 1, 7},  // a single quote inside double quotes
      {"a,b,c", ',', 1, 0, 3, 4},    {"(a,b)", ',', 1, 0, 2, 3},       // depth counts from the start position
      {"a,b", ',', 1, 0, 4, -1},     {"a'b", '\'', 1, 0, 1, 2},        // a searched quote does not open a string
      {"x[y]", '[', 1, 0, 1, 2},     {"x[y]z]", ']', 2, 0, 1, 6},      // a found "]" stays inside the name
      {"", ',', 1, 0, 1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PosCaractereHorsChaine(c.texte, c.caractere, c.occurrence, c.profondeur, c.debut), c.attendu)
        << c.texte << " " << c.caractere << " #" << c.occurrence;
  }
}

TEST(PosCaracteresHorsChaine, FindsEitherCharacter) {
  struct Case {
    const char* texte;
    char c1, c2;
    int occurrence, profondeur, attendu;
  };
  // Both characters share one occurrence count: in "a+b-c" the second hit is the "-" at 4.
  const Case cases[] = {
      {"a+b-c", '+', '-', 2, 0, 4},     {"(a+b)-c", '+', '-', 1, 0, 6}, {"(a+b)-c", '+', '-', 1, 1, 3},
      {"\"a+b\"-c", '+', '-', 1, 0, 6}, {"'a+b'-c", '+', '-', 1, 0, 3},  // single quotes have no effect here
      {"[a+b]-c", '+', '-', 1, 0, 6},   {"[a]]", ']', ']', 1, 0, 3},     // the closing bracket is examined
      {"a\"b", '"', '"', 1, 0, 2},      {"abc", '+', '-', 1, 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PosCaracteresHorsChaine(c.texte, c.c1, c.c2, c.occurrence, c.profondeur), c.attendu) << c.texte;
  }
}

TEST(MotAPosition, WordAroundThePosition) {
  struct Case {
    const char* texte;
    int position;
    const char* attendu;
  };
  // From the d of "abc12def" the digits before it are left out, but from the 1 the letters on both
  // sides are taken. In "aéb" the é fills bytes 2 and 3, and position 3 returns it whole. Position
  // 0 and a position past the end give an empty word.
  const Case cases[] = {
      {"abc12def", 6, "def"}, {"abc12def", 4, "abc12def"},
      {"a + b", 3, "+"},      {"x_y z", 2, "x_y"},
      {"x_y z", 5, "z"},      {"abc", 0, ""},
      {"abc", 4, ""},         {"aéb", 3, "é"},
  };
  for (const auto& c : cases) EXPECT_EQ(MotAPosition(c.texte, c.position), c.attendu) << c.texte << c.position;
}

// Line breaks and tabs are removed with nothing in their place, so a, b and c join; the ordinary
// blank stays.
TEST(TextHelpers, SupprimerRetourLigne) { EXPECT_EQ(SupprimerRetourLigne("a\r\nb\tc d"), "abc d"); }

TEST(DecouperTexte, KeepsEmptyPiecesAndTheLastOne) {
  struct Case {
    char separateur;
    const char* texte;
    StringList attendu;
  };
  // The number of pieces is the number of separators plus one, so an empty text still gives one
  // empty piece.
  const Case cases[] = {
      {'.', "9.0.1", {"9", "0", "1"}},
      {';', "", {""}},
      {';', "a;", {"a", ""}},
      {';', ";;", {"", "", ""}},
  };
  for (const auto& c : cases) {
    // The initial item must be gone afterwards: the function replaces the list's content.
    StringList liste{"reste"};
    DecouperTexte(c.separateur, c.texte, liste);
    EXPECT_EQ(liste, c.attendu) << c.texte;
  }
}

TEST(TextHelpers, IndexOfExactAndModelNames) {
  const StringList liste{"a", "B", "b"};
  EXPECT_EQ(IndexOfExact(liste, "b"), 2);
  EXPECT_EQ(IndexOfExact(liste, "A"), -1);
  EXPECT_EQ(NomModeleDepuisNomArbre("conn/modele"), "modele");
  EXPECT_EQ(NomModeleDepuisNomArbre("conn/dossier/modele"), "modele");
  EXPECT_EQ(NomModeleDepuisNomArbre("modele"), "modele");
  // With one or two slashes the last part is returned; with three the name comes back unchanged.
  EXPECT_EQ(NomModeleDepuisNomArbre("a/b/c/d"), "a/b/c/d");
}

TEST(ComparerVersion, PartByPartAsIntegers) {
  struct Case {
    const char* v1;
    const char* v2;
    bool sansBuild;
    int attendu;
  };
  const Case cases[] = {
      {"9.0.1", "9.0", false, 1}, {"9.0.1.5", "9.0.1.7", true, 0}, {"9.0.1.5", "9.0.1.7", false, -1},
      {"9.10", "9.9", false, 1},  {"1", "1.0.0.0", false, 0},      {"9.0.1.x", "9.0.1", true, 0},
      {"8.9.9.9", "9", true, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ComparerVersion(c.v1, c.v2, c.sansBuild), c.attendu) << c.v1 << " " << c.v2;
  EXPECT_THROW(ComparerVersion("9.x", "9.0", false), ExceptionDetail);
  EXPECT_THROW(ComparerVersion("", "9.0", false), ExceptionDetail);
}

TEST(StrToInt, SignsBlanksAndRange) {
  EXPECT_EQ(TryStrToInt(" -12 "), -12);
  EXPECT_EQ(TryStrToInt("+7"), 7);
  // Written as a subtraction because 2147483648 does not fit in an int, even with a minus sign
  // before it.
  EXPECT_EQ(TryStrToInt("-2147483648"), -2147483647 - 1);
  EXPECT_FALSE(TryStrToInt("2147483648"));
  EXPECT_FALSE(TryStrToInt("1.0"));
  EXPECT_FALSE(TryStrToInt("-"));
}

TEST(TexteEnReel, AcceptsEitherSeparatorWhateverTheMachine) {
  {
    // The inner block ends this guard, restoring the earlier settings before the second guard is
    // installed.
    ScopedMachineSettings machine(FormatFixe());
    EXPECT_DOUBLE_EQ(TexteEnReel("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(TexteEnReel("1,5"), 1.5);
    EXPECT_EQ(SeparateurDecimal(), ",");
    EXPECT_EQ(FormatDateCourt(), "dd/MM/yyyy");
    // Either separator may mark the decimals, but a text holding both is refused.
    EXPECT_THROW(TexteEnReel("1.234,5"), ExceptionDetail);
  }
  ScopedMachineSettings machine(MachinePoint());
  EXPECT_DOUBLE_EQ(TexteEnReel("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(TexteEnReel("-2.25"), -2.25);
  try {
    TexteEnReel("abc");
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), "'abc' n'est pas une valeur en virgule flottante correcte");
  }
}

TEST(ConvertirValeursDateEnNombre, StoresDatesAsFixedNumbers) {
  ScopedMachineSettings machine(FormatFixe());
  const auto nombres =
      ConvertirValeursDateEnNombre(StringList{"<all>", "01/01/2025 12:00", "01/01/2025 12:00", "", "{date}"});
  ASSERT_TRUE(nombres);
  // 1 January 2025 is day 45658 and noon adds a half. The result is sorted and without duplicates;
  // the empty value, <all> and {date} pass through unchanged.
  EXPECT_EQ(*nombres, (StringList{"", "45658,5", "<all>", "{date}"}));
  // One unreadable value makes the whole conversion fail, with no partial list, whereas an empty
  // list succeeds and stays empty.
  EXPECT_FALSE(ConvertirValeursDateEnNombre(StringList{"01/01/2025", "abc"}));
  EXPECT_EQ(ConvertirValeursDateEnNombre(StringList{}), StringList{});
}

TEST(ConvertirValeursDateEnNombre, ReadsTheMachinesDateOrder) {
  ScopedMachineSettings machine(MachinePoint());
  // Month first, this is 2 January; read day first it would be 1 February, 45689.
  EXPECT_EQ(ConvertirValeursDateEnNombre(StringList{"01/02/2025"}), (StringList{"45659"}));
}

TEST(ConvertirValeursNombreEnDate, WritesWithTheMachinesSettings) {
  ScopedMachineSettings machine(FormatFixe());
  const StringList valeurs{"45658,5", "<Empty>", "45658,5"};
  EXPECT_EQ(ConvertirValeursNombreEnDate(valeurs, ftzrDateTime), (StringList{"01/01/2025 12:00:00", "<Empty>"}));
  EXPECT_EQ(ConvertirValeursNombreEnDate(valeurs, ftzrDate), (StringList{"01/01/2025", "<Empty>"}));
  // For a type that is not a date the number is dropped and only the marker <Empty> remains.
  EXPECT_EQ(ConvertirValeursNombreEnDate(valeurs, ftzrTexte), (StringList{"<Empty>"}));
  // Stored numbers use a comma, so a point is refused, and 1E30 is beyond the range of dates.
  // Either one leaves no result at all.
  EXPECT_FALSE(ConvertirValeursNombreEnDate(StringList{"45658.5"}, ftzrDate));
  EXPECT_FALSE(ConvertirValeursNombreEnDate(StringList{"1E30"}, ftzrDate));
  EXPECT_EQ(ConvertirValeursNombreEnDate(StringList{"x"}, ftzrNumerique), StringList{});
}

TEST(ConvertirValeurs, DatesSurviveAChangeOfMachineSettings) {
  // Declared outside the block so that the numbers outlive the first guard and are written under
  // the second.
  std::optional<StringList> nombres;
  {
    ScopedMachineSettings machine(FormatFixe());
    nombres = ConvertirValeursDateEnNombre(StringList{"31/12/2024 18:30"});
  }
  ASSERT_TRUE(nombres);
  ScopedMachineSettings machine(MachinePoint());
  EXPECT_EQ(ConvertirValeursNombreEnDate(*nombres, ftzrDateTime), (StringList{"12/31/2024 18:30:00"}));
}

// A project reduced to its translatable labels.
class Libelles : public ProjetLibelles {
 public:
  Libelles() {
    Ajouter(i18nSomme, "Somme", "EN=Sum");
    // The translation contains a blank, so it is quoted as comma text requires to remain one item.
    Ajouter(i18nNombreDeSsDoublon, "Nombre distinct", "\"EN=Distinct count\"");
    Ajouter(i18nTotal, "Total", "");
  }
  const TzrComponent* GetInternationalisation(TI18NType aMotCle) const override {
    const auto it = FLibelles.find(aMotCle);
    // Null stands for a label the project lacks; the aMoyenne row expects an empty text from it.
    return it == FLibelles.end() ? nullptr : it->second;
  }
  TzrComponent racine{nullptr};

 private:
  void Ajouter(TI18NType motCle, const char* nom, const char* traductions) {
    FLibelles[motCle] = new TzrComponent(&racine, nullptr, nom, traductions);
  }
  std::map<TI18NType, TzrComponent*> FLibelles;
};

TEST(LibelleTotal, TakesTheProjectLabelOfTheAggregation) {
  Libelles projet;
  // Its name EN is the key used in the translations above.
  TzrLangue anglais(&projet.racine, nullptr, "EN", "Anglais");
  struct Case {
    TAgregationType agregation;
    const TzrLangue* langue;
    const char* attendu;
  };
  // A null language or a missing translation falls back to the label's own name, while a missing
  // label gives an empty text.
  const Case cases[] = {
      {aSomme, &anglais, "Sum"},    {aSomme, nullptr, "Somme"}, {aNombreDeSansDoublon, &anglais, "Distinct count"},
      {aDefaut, &anglais, "Total"},  // no translation: the name
      {aMoyenne, &anglais, ""},      // the project has no such label
      {aAucune, &anglais, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LibelleTotal(c.agregation, &projet, c.langue), c.attendu) << IdentifiantEnum(c.agregation);
    EXPECT_EQ(LibelleSousTotal(c.agregation, &projet, c.langue), c.attendu) << IdentifiantEnum(c.agregation);
  }
  // Without a project: the labels a new project starts with.
  EXPECT_EQ(LibelleTotal(aSomme, nullptr, &anglais), Msg(strrs_Somme) + " {field}");
  EXPECT_EQ(LibelleSousTotal(aDefaut, nullptr, nullptr), Msg(strrs_Total) + " {field}");
  EXPECT_EQ(LibelleTotal(aAucune, nullptr, nullptr), "");
}

}  // namespace
}  // namespace vantelo
