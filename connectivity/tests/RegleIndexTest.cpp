/*
 * Checks the rules that compare a table's existing indexes with a model, and the SQL texts built
 * to create or drop them, using hand-written rows and no database. ComparerIndexAuModele decides
 * whether the primary key fits and which indexes to drop, ApparierIndexExistants pairs wanted
 * indexes with those already there, and the Texte functions produce the statements. Index rows
 * hold one column each, so an index on several columns spans several rows with the same name.
 */
#include <gtest/gtest.h>

#include "connectivity/drivers/RegleIndex.h"

namespace vantelo {
namespace {

using Lignes = std::vector<TColonneIndex>;
using Noms = std::vector<std::string>;
using S = TStyleComparaisonIndex;

// Model: key (ID, CODE); indexed CLIENT named IDX_CLIENT; indexed VILLE without a name; plain MONTANT.
const std::vector<TChampIndexe>& Modele() {
  // Static because the function returns a reference. VILLE is indexed but unnamed, so it cannot
  // claim an existing index by name; the expected drops of IDX_OLD depend on this.
  static const std::vector<TChampIndexe> champs = {
      {"ID", true, false, ""},    {"CODE", true, false, ""},     {"CLIENT", false, true, "IDX_CLIENT"},
      {"VILLE", false, true, ""}, {"MONTANT", false, false, ""},
  };
  return champs;
}

// The number of key columns is passed beside the model, not derived by the test. The drop list
// counts only when the comparison conforms, whereas the key name is checked in both outcomes.
struct ComparaisonCase {
  std::string nom;
  S style;
  Lignes lignes;
  int nombreCle;
  bool toutSupprimer;
  bool conforme;
  Noms supprimer;
  std::string cle;
};

// The case names hold spaces and apostrophes, so they cannot serve as test names. The tests are
// numbered instead, and this printed text is what identifies a failing case.
void PrintTo(const ComparaisonCase& c, std::ostream* os) { *os << c.nom; }

class ComparerIndexTest : public ::testing::TestWithParam<ComparaisonCase> {};

TEST_P(ComparerIndexTest, DecidesWhatToDrop) {
  const auto& c = GetParam();
  const TComparaisonIndex r = ComparerIndexAuModele(c.style, c.lignes, Modele(), c.nombreCle, c.toutSupprimer);
  EXPECT_EQ(r.IsConforme, c.conforme);
  // A refused comparison gives no usable drop list, so its content is left unchecked; the empty
  // lists in those cases are placeholders.
  if (r.IsConforme) {
    EXPECT_EQ(r.Supprimer, c.supprimer);
  }
  // The key's name is reported even when its columns do not fit: a one-column PK_T against a
  // two-column model key still yields "PK_T". It is empty when the table has no key.
  EXPECT_EQ(r.NomClePrimaire, c.cle);
}

// Five indexes in seven rows, since PK_T and IDX_DEUX have two columns each. The lower-case
// "client" tests matching without case, and AUTRE is a column the model lacks.
const Lignes kTableComplete = {
    {"PK_T", "ID", true},         {"PK_T", "CODE", true},        {"IDX_CLIENT", "client", false},
    {"IDX_OLD", "VILLE", false},  {"IDX_AUTRE", "AUTRE", false}, {"IDX_DEUX", "MONTANT", false},
    {"IDX_DEUX", "CLIENT", false}};

// On the full table, ToutSaufReclames keeps only IDX_CLIENT, claimed by the model, and the key's
// index. ColonnesDuModele also spares IDX_AUTRE, whose column is foreign to the model. Dropping
// everything overrides both reasons and spares just the key, even when its index reappears as
// "pk_t". IDX_DEUX is listed once despite its two rows. A missing key is refused in a normal
// comparison, yet an empty table conforms when everything is to be dropped. A single row "ID;CODE"
// does not count as two key columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComparerIndexTest,
    ::testing::Values(ComparaisonCase{"drop all lists each index once and never the key's index",
                                      S::ColonnesDuModele,
                                      kTableComplete,
                                      2,
                                      true,
                                      true,
                                      {"IDX_CLIENT", "IDX_OLD", "IDX_AUTRE", "IDX_DEUX"},
                                      "PK_T"},
                      ComparaisonCase{
                          "drop all of a table without indexes", S::ToutSaufReclames, {}, 2, true, true, {}, ""},
                      ComparaisonCase{"claimed index stays, unclaimed go",
                                      S::ToutSaufReclames,
                                      kTableComplete,
                                      2,
                                      false,
                                      true,
                                      {"IDX_OLD", "IDX_AUTRE", "IDX_DEUX"},
                                      "PK_T"},
                      ComparaisonCase{"oracle style leaves indexes on foreign columns",
                                      S::ColonnesDuModele,
                                      kTableComplete,
                                      2,
                                      false,
                                      true,
                                      {"IDX_OLD", "IDX_DEUX"},
                                      "PK_T"},
                      ComparaisonCase{"key column the model does not have",
                                      S::ToutSaufReclames,
                                      {{"PK_T", "ID", true}, {"PK_T", "AUTRE", true}},
                                      2,
                                      false,
                                      false,
                                      {},
                                      "PK_T"},
                      ComparaisonCase{"key of one column for a model key of two",
                                      S::ToutSaufReclames,
                                      {{"PK_T", "ID", true}},
                                      2,
                                      false,
                                      false,
                                      {},
                                      "PK_T"},
                      ComparaisonCase{"model key but no key on the table",
                                      S::ColonnesDuModele,
                                      {{"IDX_OLD", "VILLE", false}},
                                      2,
                                      false,
                                      false,
                                      {},
                                      ""},
                      ComparaisonCase{"whole-index definition of a two-column key never matches",
                                      S::ToutSaufReclames,
                                      {{"PK_T", "ID;CODE", true}},
                                      2,
                                      false,
                                      false,
                                      {},
                                      "PK_T"},
                      ComparaisonCase{"key index also listed as a plain index is not dropped",
                                      S::ToutSaufReclames,
                                      {{"PK_T", "ID", true}, {"PK_T", "CODE", true}, {"pk_t", "ID", false}},
                                      2,
                                      true,
                                      true,
                                      {},
                                      "PK_T"}));

// "client" becomes CLIENT, which fits candidates 0 and 2; the search starts from the end, so 2 is
// taken and 0 remains. "ville" takes candidate 1. PAYS, candidate 3, has no row and remains.
TEST(ApparierIndexExistantsTest, MatchesUpperCasedColumnsLastCandidateFirst) {
  const std::vector<TChampIndexe> candidats = {{"CLIENT", false, true, ""},
                                               {"VILLE", false, true, "MON_IDX"},
                                               {"CLIENT", false, true, ""},
                                               {"PAYS", false, true, ""}};
  const TAppariementIndex r = ApparierIndexExistants(
      candidats, {{"IDX_C", "client", false}, {"IDX_V", "ville", false}, {"PK", "ID", true}}, false);
  EXPECT_EQ(r.Restants, (std::vector<std::size_t>{0, 3}));
  // Only candidate 2 receives a found name. Candidate 1 was matched by IDX_V too, but already
  // carries MON_IDX.
  EXPECT_EQ(r.NomsTrouves, (std::vector<std::pair<std::size_t, std::string>>{{2, "IDX_C"}}));
  // The key row sets this flag although its column ID is not among the candidates.
  EXPECT_TRUE(r.IsClePrimaireExistante);
}

TEST(ApparierIndexExistantsTest, ExactCaseUnlessLowerCased) {
  const std::vector<TChampIndexe> candidats = {{"Client", false, true, ""}};
  // Without the flag the row's column is upper-cased to CLIENT, which differs from the candidate
  // "Client", so the candidate stays unmatched.
  EXPECT_EQ(ApparierIndexExistants(candidats, {{"I", "client", false}}, false).Restants.size(), 1u);
  // With the flag, "CLIENT" and "Client" meet in lower case and nothing remains.
  EXPECT_TRUE(ApparierIndexExistants(candidats, {{"I", "CLIENT", false}}, true).Restants.empty());
  EXPECT_FALSE(ApparierIndexExistants(candidats, {}, true).IsClePrimaireExistante);
}

TEST(TexteIndexTest, StatementsPerEngine) {
  // The table name goes in unchanged, so a library-qualified "LIB/T" keeps its slash.
  EXPECT_EQ(TexteCreerIndex("IDX_1", "LIB/T", "COL"), "CREATE INDEX IDX_1 ON LIB/T (COL)");
  // The caller supplies the clause with its opening parenthesis, and it is copied as it stands,
  // double space included. The function adds the columns, separated by a comma and a blank, and
  // the closing parenthesis.
  EXPECT_EQ(TexteAjouterClePrimaire("T", " ADD  PRIMARY KEY(", {"A", "B"}), "ALTER TABLE T ADD  PRIMARY KEY(A, B)");
  EXPECT_EQ(TexteAjouterClePrimaire("T", " ADD PRIMARY KEY(", {"A"}), "ALTER TABLE T ADD PRIMARY KEY(A)");
  EXPECT_EQ(TexteSupprimerIndex(TMoteurIndex::MySQL, "T", "I"), "ALTER TABLE T DROP INDEX I");
  EXPECT_EQ(TexteSupprimerIndex(TMoteurIndex::NomSeul, "T", "I"), "DROP INDEX I");
  EXPECT_EQ(TexteSupprimerIndex(TMoteurIndex::TableEtNom, "T", "I"), "DROP INDEX T.I");
  // With true the constraint name is left out of the statement; with false the key is dropped as a
  // named constraint.
  EXPECT_EQ(TexteSupprimerClePrimaire(true, "T", "PK"), "ALTER TABLE T DROP PRIMARY KEY");
  EXPECT_EQ(TexteSupprimerClePrimaire(false, "T", "PK"), "ALTER TABLE T DROP CONSTRAINT PK");
  EXPECT_TRUE(IsMessageClePrimaire("Cannot drop the PRIMARY KEY index"));
  EXPECT_FALSE(IsMessageClePrimaire("index in use"));
}

}  // namespace
}  // namespace vantelo
