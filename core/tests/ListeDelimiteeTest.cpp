// Delimited lists: report definitions (LF, "~", ":"), address lists (";", "'", "|") and the nested
// "*" form share one reader and one writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ListeDelimitee.h"

namespace vantelo {
namespace {

using Items = std::vector<std::string>;

// One call of JoindreDelimite: items, delimiteur and quote go in, texte is the exact result, and
// nom only labels a failure.
struct CasEcriture {
  const char* nom;
  Items items;
  char delimiteur;
  char quote;
  std::string texte;
};

// An item is quoted when it holds a blank, the delimiter or the quote itself, and a quote inside
// it is doubled. The nested item ends in a star, so its text ends in three: two for that star and
// one to close. A lone empty item becomes '' because an empty text would read back as no item at
// all.
TEST(ListeDelimitee, WritesQuotingOnlyWhatNeedsIt) {
  const CasEcriture cas[] = {
      {"plain", {"EtatType:etTableau", "Largeur:3"}, '\n', '~', "EtatType:etTableau\nLargeur:3"},
      {"blank quoted", {"Titre:Mon titre"}, '\n', '~', "~Titre:Mon titre~"},
      {"quote doubled", {"CSS:a~b"}, '\n', '~', "~CSS:a~~b~"},
      {"inner line feed", {"TitreList:a\nb"}, '\n', '~', "~TitreList:a\nb~"},
      {"empty lines stay empty", {"A:1", "", "B:2"}, '\n', '~', "A:1\n\nB:2"},
      {"one empty item", {""}, ';', '\'', "''"},
      {"visible delimiter quoted", {"a;b", "c"}, ';', '\'', "'a;b';c"},
      {"nested star", {"TzrFiltre,*x*"}, '\n', '*', "*TzrFiltre,**x***"},
  };
  for (const CasEcriture& c : cas) {
    EXPECT_EQ(JoindreDelimite(c.items, c.delimiteur, c.quote), c.texte) << c.nom;
  }
}

struct CasLecture {
  const char* nom;
  std::string texte;
  char delimiteur;
  char quote;
  Items items;
};

// Between line feeds empty stretches are skipped, while a visible delimiter counts them: "a;;b;"
// gives four items, the last one empty.
TEST(ListeDelimitee, ReadsWhatItWritesAndToleratesLooseForms) {
  const CasLecture cas[] = {
      {"empty lines carry nothing", "A:1\n\n\nB:2\n", '\n', '~', {"A:1", "B:2"}},
      {"CR before LF dropped", "A:1\r\nB:2\r\n", '\n', '~', {"A:1", "B:2"}},
      {"quoted keeps blanks and LF", "~T:a b\nc~\nX:1", '\n', '~', {"T:a b\nc", "X:1"}},
      {"doubled quote", "~a~~b~", '\n', '~', {"a~b"}},
      {"after the closing quote", "~a~b\nc", '\n', '~', {"ab", "c"}},
      {"unterminated quote runs to the end", "~abc\ndef", '\n', '~', {"abc\ndef"}},
      {"visible delimiter keeps empty items", "a;;b;", ';', '\'', {"a", "", "b", ""}},
      {"quoted empty item", "''", ';', '\'', {""}},
      {"blanks around unquoted items", " a ; b", ';', '\'', {"a", "b"}},
      {"nothing", "", '\n', '~', {}},
  };
  for (const CasLecture& c : cas) {
    EXPECT_EQ(SeparerDelimite(c.texte, c.delimiteur, c.quote), c.items) << c.nom;
  }
}

// Empty items are left out because the line feed form cannot keep them: "A:1", "", "B:2" is
// written with an empty line, which the reader drops.
TEST(ListeDelimitee, RoundTripsAnyItemsWithoutEmptyOnes) {
  const Items items = {"Titre:  lead and trail  ", "CSS:~~", "Sub:#10x\ny", "a*b", "\tTab", "x:y:z"};
  for (const TConventionListe convention : {kConventionCommentaire, kConventionAdresse, kConventionImbriquee}) {
    const std::string texte = JoindreDelimite(items, convention.Delimiteur, convention.Quote);
    EXPECT_EQ(SeparerDelimite(texte, convention.Delimiteur, convention.Quote), items) << convention.Quote;
  }
}

TEST(ListeDelimitee, KeysAreFoundWithoutRegardToCaseFirstOneWins) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  // The key ends at the first colon, so Heure keeps "12:30" whole. A line without a colon is no
  // key, whereas "Vide:" is one with an empty value.
  liste.SetTexte("Vantelo5.9.0.0\nHauteurGraphe:200\nhauteurgraphe:300\nHeure:12:30\nVide:\nSansSeparateur");
  EXPECT_EQ(liste.Valeur("HAUTEURGRAPHE"), "200");
  EXPECT_EQ(liste.Valeur("Heure"), "12:30");
  EXPECT_TRUE(liste.Has("Vide"));
  EXPECT_EQ(liste.Valeur("Vide"), "");
  EXPECT_FALSE(liste.Has("SansSeparateur"));
  EXPECT_FALSE(liste.Has("Absent"));
  liste.SetValeur("HauteurGraphe", "250");
  EXPECT_EQ(liste.Valeur("HauteurGraphe"), "250");
  // Setting an empty value takes the first entry out, which uncovers the later hauteurgraphe with
  // its 300.
  liste.SetValeur("HauteurGraphe", "");
  EXPECT_EQ(liste.Valeur("HauteurGraphe"), "300");

  ListeDelimitee adresses = InitialiserListeAdresse();
  adresses.Ecrire("Feuil 1", "A1,B2");
  adresses.Ecrire("Feuil2", "C3");
  // The blank in the first key puts quotes around the whole item, key and value together.
  EXPECT_EQ(adresses.Texte(), "'Feuil 1|A1,B2';Feuil2|C3");
  ListeDelimitee relue = InitialiserListeAdresse();
  relue.SetTexte(adresses.Texte());
  EXPECT_EQ(relue.Valeur("feuil 1"), "A1,B2");
}

}  // namespace
}  // namespace vantelo
