// A cross-tab end to end over the demonstration database: the turnover by region and category
// from the database, laid out by the engines, checked against the database's own totals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/FormatSettings.h"
#include "core/tests/support/TestSupport.h"
#include "report/engine/tests/TableauCroiseFixture.h"

namespace vantelo::testing {
namespace {

// Two tests read grouped rows from the demonstration database, rewrite each row as a record text,
// run the records through Grille and compare cells of the resulting tableau with separate
// aggregate queries. Lire does the reading for both the records and the expected figures, so both
// sides use the same number format. The database must be opened before Lire, the fields placed
// before Grille, and tableau read only after Grille has built it. The first test shares these
// joins among its queries, so its records and its checks cover the same order lines.
const char* const kJointures =
    " FROM ORDER_LINES l JOIN ORDERS o ON o.ORDER_ID = l.ORDER_ID JOIN CUSTOMERS c ON c.CUSTOMER_ID = o.CUSTOMER_ID"
    " JOIN REGIONS r ON r.REGION_ID = c.REGION_ID JOIN PRODUCTS p ON p.PRODUCT_ID = l.PRODUCT_ID";

class TableauCroiseDemonstrationTest : public TableauCroiseFixture {
 public:
  // The rows of a query, each value as text (numbers in the regional format).
  std::vector<std::vector<std::string>> Lire(const std::string& aSQL, const std::vector<bool>& aIsNombre) {
    auto query = connexion->zrConnectionSource()->CreerQuery();
    query->SetSQL(aSQL);
    TDataSet& donnees = query->DataSet();
    TzrQuery::ClassPatienceOpenQuery(donnees, true, false, 0);
    std::vector<std::vector<std::string>> lignesLues;
    for (; !donnees.Eof(); donnees.Next()) {
      std::vector<std::string> ligne;
      // The flags also set how many columns are read, so a query needs one flag per selected
      // column.
      for (std::size_t i = 0; i < aIsNombre.size(); ++i) {
        const std::string texte = donnees.AsString(static_cast<int>(i));
        // A numeric column with empty text becomes 0, because strtod finds no digits.
        ligne.push_back(aIsNombre[i] ? FloatToStr(std::strtod(texte.c_str(), nullptr), *FormatMachine()) : texte);
      }
      lignesLues.push_back(ligne);
    }
    return lignesLues;
  }
  // Text that is no number gives -1e300, so comparing it with a real figure fails the check
  // instead of throwing.
  static double Nombre(const std::string& aTexte) { return TryStrToFloat(aTexte, *FormatMachine()).value_or(-1e300); }

  TempDir dossier;
};

TEST_F(TableauCroiseDemonstrationTest, VentesParRegionEtCategorie) {
  OuvrirBaseDemonstration(*connexion, dossier.Path());

  // Selection numbers row fields, then column fields, then indicators, so the SELECT below must
  // return region, category, turnover and average in that order.
  Dimension("REGION", fLigne);
  Dimension("CATEGORY", fColonne);
  Indicateur("CA", aSomme);
  Indicateur("QTE_MOYENNE", aMoyenne);
  // With aDefaut each indicator is totalled by its own aggregation: a sum for CA, an average for
  // QTE_MOYENNE.
  report->SetTotalLigne(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  std::vector<std::string> enregistrements;
  for (const auto& ligne : Lire(std::string("SELECT r.REGION_NAME, p.CATEGORY, SUM(l.QUANTITY * l.UNIT_PRICE), "
                                            "AVG(CAST(l.QUANTITY AS DOUBLE PRECISION))") +
                                    kJointures + " GROUP BY r.REGION_NAME, p.CATEGORY ORDER BY 1, 2",
                                {false, false, true, true})) {
    std::string texte;
    // The quotes keep a decimal comma inside its value: North, Food and 1,5 become
    // "North","Food","1,5", which would otherwise split into four values.
    for (const std::string& v : ligne) texte += (texte.empty() ? "\"" : ",\"") + v + "\"";
    enregistrements.push_back(texte);
  }
  ASSERT_GT(enregistrements.size(), 4u);
  const std::vector<std::string> grille = Grille(enregistrements);
  ASSERT_GT(grille.size(), 2u);

  // Each region's total column holds the database's turnover of the region; the last line the
  // turnover of each category and the grand total; averages are over the region-category records.
  const int derniereColonne = tableau->GetLargeur(true) - 2;
  std::map<std::string, int> lignesRegion;
  // Maps each region label to its grid line, leaving out the first line and the final total line.
  for (int i = 1; i < tableau->GetHauteur(true) - 1; ++i) lignesRegion[tableau->GetCellule(i, 0)->Valeur] = i;
  for (const auto& ligne : Lire(std::string("SELECT r.REGION_NAME, SUM(l.QUANTITY * l.UNIT_PRICE)") + kJointures +
                                    " GROUP BY r.REGION_NAME",
                                {false, true})) {
    ASSERT_TRUE(lignesRegion.count(ligne[0])) << ligne[0];
    EXPECT_NEAR(Nombre(tableau->GetCellule(lignesRegion[ligne[0]], derniereColonne)->Valeur), Nombre(ligne[1]), 1e-6)
        << ligne[0];
  }
  const auto total = Lire(std::string("SELECT SUM(l.QUANTITY * l.UNIT_PRICE)") + kJointures, {true});
  const int derniereLigne = tableau->GetHauteur(true) - 1;
  EXPECT_NEAR(Nombre(tableau->GetCellule(derniereLigne, derniereColonne)->Valeur), Nombre(total[0][0]), 1e-6);
  // The engine only sees one average per region and category, so the expected total is an average
  // of averages. Averages of 2 over ten order lines and 4 over one give 3, not 24/11.
  const auto moyenne = Lire(std::string("SELECT AVG(q) FROM (SELECT AVG(CAST(l.QUANTITY AS DOUBLE PRECISION)) AS q") +
                                kJointures + " GROUP BY r.REGION_NAME, p.CATEGORY) x",
                            {true});
  // The two total columns come last, turnover then average, hence the + 1.
  EXPECT_NEAR(Nombre(tableau->GetCellule(derniereLigne, derniereColonne + 1)->Valeur), Nombre(moyenne[0][0]), 1e-9);
}

// A distinct count cannot be added up from its members: its total is asked from the database.
TEST_F(TableauCroiseDemonstrationTest, ComptageSansDoublonDemandeALaBase) {
  OuvrirBaseDemonstration(*connexion, dossier.Path());
  TzrChampReport* categorie = Placer(biCategorie, fLigne);
  categorie->SetTri(tCroissant);
  TzrChampReport* quantites = Placer(biQuantite, fIndicateur);
  quantites->SetAgregation(aNombreDeSansDoublon);
  report->SetTotalColonne(aDefaut, true);
  std::vector<std::string> enregistrements;
  for (const auto& ligne : Lire("SELECT P.CATEGORY, COUNT(DISTINCT L.QUANTITY) FROM PRODUCTS P JOIN ORDER_LINES L "
                                "ON L.PRODUCT_ID = P.PRODUCT_ID GROUP BY P.CATEGORY ORDER BY 1",
                                {false, true})) {
    enregistrements.push_back("\"" + ligne[0] + "\",\"" + ligne[1] + "\"");
  }
  // With a single category the total would equal the sum of the members, and the last check could
  // not hold.
  ASSERT_GT(enregistrements.size(), 1u);
  const std::vector<std::string> grille = Grille(enregistrements);
  const auto total = Lire("SELECT COUNT(DISTINCT L.QUANTITY) FROM PRODUCTS P JOIN ORDER_LINES L "
                          "ON L.PRODUCT_ID = P.PRODUCT_ID",
                          {true});
  double somme = 0;
  for (int i = 0; i + 1 < tableau->GetHauteur(true); ++i) somme += Nombre(tableau->GetCellule(i, 1)->Valeur);
  const double totalGrille = Nombre(tableau->GetCellule(tableau->GetHauteur(true) - 1, 1)->Valeur);
  EXPECT_NEAR(totalGrille, Nombre(total[0][0]), 1e-9) << ::testing::PrintToString(grille);
  // Shows that the total was not added up from the members. Quantities {1, 2} and {2, 3} count 2
  // each, 4 in sum, but only 3 are distinct; the check needs at least one quantity shared between
  // categories.
  EXPECT_LT(totalGrille, somme);
}

}  // namespace
}  // namespace vantelo::testing
