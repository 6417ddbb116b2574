// Indicator values computed by the demonstration database at one record's member values.
#include "connectivity/tests/support/BaseDemonstration.h"
#include "report/definition/IndicateurBDD.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "connectivity/Connection.h"
#include "core/Exception.h"
#include "core/tests/support/TestSupport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

// Computes one indicator for one category. The row field sits at place 0 and the indicator at
// place 1, the layout that Valeur() gives its record.
class IndicateurBDD : public ReportFixture {
 public:
  void SetUp() override {
    ReportFixture::SetUp();
    OuvrirBaseDemonstration(*connexion, dossier.Path());
    ligne = Placer(biCategorie, fLigne);
    ligne->SetAgregation(aAucune);
    // No record list is generated here, so the place is set by hand. It must equal the index at
    // which Valeur() stores the member.
    ligne->PlaceDansRequete = 0;
  }
  void TearDown() override {
    connexion->FermerConnexion();
    ReportFixture::TearDown();
    unsetenv("VANTELO_DATA_DIR");
  }
  TzrChampReport* Indicateur(TzrChampBI* aChampBI, TAgregationType aAgregation) {
    TzrChampReport* champ = Placer(aChampBI, fIndicateur);
    champ->SetAgregation(aAgregation);
    champ->PlaceDansRequete = 1;
    return champ;
  }
  // Builds a two-place record with only the member filled in, then has the database compute the
  // indicator for that member.
  std::string Valeur(const std::string& aMembre, TzrChampReport& aIndicateur) {
    TzrEnregistrement enregistrement(2, nullptr, report, true);
    enregistrement.AffecterValeur(0, aMembre);
    return CalculerValeurIndicateurBDD(&projet, enregistrement, aIndicateur);
  }
  // One number the database computes, written with the test's French settings.
  std::string Direct(const std::string& aTexte) {
    TzrConnection& pilote = *connexion->zrConnectionSource();
    if (!pilote.IsConnected()) pilote.Open();
    auto query = pilote.CreerQuery();
    query->SetSQL(aTexte);
    query->DataSet().Open();
    // Only the first column of the first row is read. Formatting with the machine settings gives
    // the same decimal separator as the computed value, so both compare as text.
    return FloatToStr(query->DataSet().Value(0).AsDouble(), *FormatMachine());
  }

  TempDir dossier;
  ScopedProduit produit{pBuilder};
  TzrChampReport* ligne = nullptr;
};

TEST_F(IndicateurBDD, MemberValuesSelectTheRowsAsFilterValues) {
  TzrChampReport* quantiteChamp = Indicateur(biQuantite, aSomme);
  const std::string sql = "SELECT SUM(L.QUANTITY) FROM PRODUCTS P JOIN ORDER_LINES L ON P.PRODUCT_ID = L.PRODUCT_ID";
  struct Cas {
    std::string membre;
    std::string attendu;
  };
  // "<all>" adds no condition, so its expected value is the query without a WHERE. The member x'
  // OR '1'='1 must match no category and give an empty text; read as SQL it would select every row
  // and give the total.
  const Cas cas[] = {
      {"Food", Direct(sql + " WHERE P.CATEGORY = 'Food'")},
      {"<all>", Direct(sql)},
      // No row: the aggregate is null, the value empty; quotes and backslashes stay values.
      {"L'été\\2024", ""},
      {"x' OR '1'='1", ""},
      {"", ""},
  };
  // The current report is static state, so it is noted here and compared after all the
  // computations.
  TzrReport* courant = TzrReport::ClassReportEC();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.membre);
    EXPECT_EQ(Valeur(c.membre, *quantiteChamp), c.attendu);
  }
  EXPECT_EQ(TzrReport::ClassReportEC(), courant) << "a computation leaves the current report as it found it";
}

TEST_F(IndicateurBDD, DecimalsInTheRegionalSettings) {
  TzrChampBIList& champs = modele->zrChampBIList();
  TzrChamp* prix = lignes->zrChampList().GetByNom("UNIT_PRICE", false, false);
  // The column is used to build a new model field below, so the test stops here if it is not
  // found.
  ASSERT_NE(prix, nullptr);
  auto* biPrix = new TzrChampBI(modele, &champs, prix, nullptr);
  champs.Add(biPrix);
  TzrChampReport* prixChamp = Indicateur(biPrix, aSomme);
  const std::string attendu =
      Direct("SELECT SUM(L.UNIT_PRICE) FROM PRODUCTS P JOIN ORDER_LINES L ON P.PRODUCT_ID = L.PRODUCT_ID "
             "WHERE P.CATEGORY = 'Food'");
  // A total without decimals would pass whatever the separator, so the reference itself must
  // contain a comma.
  EXPECT_NE(attendu.find(','), std::string::npos) << attendu;
  EXPECT_EQ(Valeur("Food", *prixChamp), attendu);
}

TEST_F(IndicateurBDD, AFailingQueryIsAnErrorNotABlank) {
  TzrChampReport* division = Formule("Division", "1/0", fIndicateur);
  division->SetAgregation(aSomme);
  // Formule() is used here in place of Indicateur(), so the aggregation and the place are set by
  // hand.
  division->PlaceDansRequete = 1;
  try {
    Valeur("Food", *division);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    // The message must name the failing field, and the detail must not be empty.
    EXPECT_NE(std::string(e.what()).find("Division"), std::string::npos) << e.what();
    EXPECT_FALSE(e.Detail().empty());
  }
}

}  // namespace
}  // namespace vantelo::testing
