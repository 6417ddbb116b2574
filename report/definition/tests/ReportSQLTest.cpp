// The report query on the demonstration database: select list, DISTINCT, GROUP BY, HAVING and
// ORDER BY by report type, written for the connection and run for real.
#include "connectivity/tests/support/BaseDemonstration.h"
#include "report/definition/ReportSQL.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "core/tests/support/TestSupport.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

// Each test opens the demonstration database on the fixture's connection, in a folder of its own.
// Requete writes the query for the fields placed so far and Lignes runs a text, so a test can
// check both the wording and the rows.
class ReportSQL : public ReportFixture {
 public:
  void SetUp() override {
    // The base set-up comes first because the next line already dereferences connexion.
    ReportFixture::SetUp();
    OuvrirBaseDemonstration(*connexion, dossier.Path());
  }
  void TearDown() override {
    connexion->FermerConnexion();
    ReportFixture::TearDown();
    // The environment belongs to the whole process, so a value left here would reach the tests
    // that run later.
    unsetenv("VANTELO_DATA_DIR");
  }
  // The sort is set to none so that the indicator asks for no ORDER BY of its own; the case with
  // summed indicators only relies on that.
  TzrChampReport* Indicateur() {
    TzrChampReport* champ = Placer(biQuantite, fIndicateur);
    champ->SetAgregation(aSomme);
    champ->SetTri(tAucun);
    return champ;
  }
  std::string Requete() {
    TzrChampBIList select;
    report->RemplirChampSelectList(select);
    return report->SQLSansChargement(nullptr, select, false, false, false, false);
  }
  // Runs the text; the rows as comma texts.
  std::vector<std::string> Lignes(const std::string& aTexte) {
    TzrConnection& pilote = *connexion->zrConnectionSource();
    // Opened only when needed, so that several calls in one test can share the connection.
    if (!pilote.IsConnected()) pilote.Open();
    auto query = pilote.CreerQuery();
    query->SetSQL(aTexte);
    TDataSet& donnees = query->DataSet();
    donnees.Open();
    std::vector<std::string> lignes;
    for (; !donnees.Eof(); donnees.Next()) {
      StringList ligne;
      for (std::size_t i = 0; i < donnees.FieldCount(); ++i) ligne.Add(donnees.AsString(i));
      lignes.push_back(ligne.CommaText());
    }
    donnees.Close();
    return lignes;
  }

  TempDir dossier;
};

TEST_F(ReportSQL, ClausesByReportShape) {
  struct Cas {
    const char* nom;
    std::function<void()> definir;
    std::vector<std::string> contient;
    std::vector<std::string> absent;
  };
  const std::vector<Cas> cas = {
      {"rows and a summed indicator",
       [&] {
         Placer(biCategorie, fLigne)->SetTri(tDecroissant);
         Indicateur();
       },
       {"SELECT \r\n", "GROUP BY ", "ORDER BY ", " DESC"},
       {"DISTINCT", "HAVING"}},
      {"summed indicators only", [&] { Indicateur(); }, {"SUM("}, {"GROUP BY", "ORDER BY"}},
      {"distinct listing", [&] {
         report->SetEtatType(etListing);
         report->IsDistinct = true;
         TzrChampReport* champ = Placer(biCategorie, fListing);
         champ->SetAgregation(aAucune);
       },
       {"SELECT DISTINCT \r\n"},
       {"GROUP BY"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // One report serves all the cases, so its fields and type are put back before each; the
    // distinct listing changes the type.
    report->Vider(false, false);
    report->SetEtatType(etTableau);
    c.definir();
    const std::string texte = Requete();
    for (const std::string& morceau : c.contient) EXPECT_NE(texte.find(morceau), std::string::npos) << texte;
    for (const std::string& morceau : c.absent) EXPECT_EQ(texte.find(morceau), std::string::npos) << texte;
    // Finding the right pieces does not prove that the text is valid SQL, so the database has to
    // accept it as well.
    EXPECT_NO_THROW(Lignes(texte)) << texte;
  }
}

TEST_F(ReportSQL, CrossTabRowsComeGroupedAndSorted) {
  TzrChampReport* categorieChamp = Placer(biCategorie, fLigne);
  categorieChamp->SetTri(tDecroissant);
  Indicateur();
  const std::vector<std::string> attendu =
      Lignes("SELECT P.CATEGORY, SUM(L.QUANTITY) FROM PRODUCTS P JOIN ORDER_LINES L ON P.PRODUCT_ID = L.PRODUCT_ID "
             "GROUP BY P.CATEGORY ORDER BY P.CATEGORY DESC");
  // Two empty results would compare equal, so the reference query must return rows for the
  // comparison below to mean anything.
  ASSERT_FALSE(attendu.empty());
  const std::string texte = Requete();
  // Vector equality is sensitive to order, so this checks the descending sort as well as the sums.
  EXPECT_EQ(Lignes(texte), attendu) << texte;
  // Places count from zero, and the category stands before the indicator in the select list.
  EXPECT_EQ(categorieChamp->PlaceDansRequete, 0);
}

TEST_F(ReportSQL, EmptySelectGivesNoQuery) {
  EXPECT_EQ(Requete(), "");
}

TEST_F(ReportSQL, PromptWithoutValueEmptiesTheReport) {
  Placer(biCategorie, fLigne);
  auto* filtre = new TzrFiltreReport(report);
  filtre->SetzrChamp(biCategorie);
  filtre->SetChoix(cInvite);
  report->GetzrFiltreWhere()->AjouterEnfant(filtre);
  EXPECT_TRUE(report->IsUtiliseAttributVideOuListeMultipleSansValeur());
  EXPECT_TRUE(report->IsVider());
  // One value is enough to make the prompt usable; the filter itself stays in the tree.
  filtre->Valeur1().Add("Tools");
  report->SetIsVider(false);
  EXPECT_FALSE(report->IsUtiliseAttributVideOuListeMultipleSansValeur());
}

}  // namespace
}  // namespace vantelo::testing
