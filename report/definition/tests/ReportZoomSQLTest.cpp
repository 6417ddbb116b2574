// The drill-through queries: the fields the zoom reaches, the exact text per dialect, and the
// detail rows they read for real on the demonstration database and on PostgreSQL.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Exception.h"
#include "core/tests/SettingsSandbox.h"
#include "core/tests/support/TestSupport.h"
#include "project/Preference.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

using backends::ConnectionSpec;
using backends::Engine;

// The report over PRODUCTS and ORDER_LINES, plus a REGIONS table no join reaches, a group over the
// category and a turnover whose formula holds its own SUM (no row value).
class ReportZoomSQL : public ReportFixture {
 public:
  // The base runs first because the model, the connection and biCategorie used here come from it.
  // REGIONS gets a table and a column but no TzrJointure, which is what makes REGION_NAME the
  // out-of-reach field in the expected lists. The model then holds, in order: CATEGORY, QUANTITY,
  // Chiffre d'affaires, Produit, REGION_NAME, Total.
  void SetUp() override {
    ReportFixture::SetUp();
    regions = Table("REGIONS", "R");
    TzrChamp* nomRegion = Colonne(regions, "REGION_NAME", ftzrTexte);
    TzrChampBIList& champs = modele->zrChampBIList();
    groupe = new TzrChampBI(modele, &champs, "Produit", nullptr);
    champs.Add(groupe);
    biCategorie->SetGroupeParent(groupe);
    biRegion = new TzrChampBI(modele, &champs, nomRegion, nullptr);
    champs.Add(biRegion);
    biTotal = new TzrChampBI(modele, &champs, "Total", ftzrNumerique, "SUM([(L).(QUANTITY)])", 0, cBDD);
    champs.Add(biTotal);
    // In SQL the field goes by TOT, which is the column name the loaded-model test expects, while
    // the field lists show its name, Total.
    biTotal->SetNomSQL("TOT");
    biTotal->SetAgregation(aSomme);
    biTotal->SetAgregationFormule(afAucune);
    // The base created the report before these three fields existed, so this call has to come
    // after the last Add.
    report->ChargerChampBI();
  }
  // The connection is closed while the report and the project are still alive; the base then
  // releases the report.
  void TearDown() override {
    connexion->FermerConnexion();
    ReportFixture::TearDown();
  }

  // The switch goes through the saved preferences, since the zoom methods take no argument for it.
  // Loading before the change keeps the other preferences as they were when Sauver writes the
  // whole set back.
  void AfficherTousChamps(bool aValeur) {
    TzrPreferenceBuilder preferences(nullptr);
    preferences.Charger();
    preferences.IsAfficherTousChampdansZoom = aValeur;
    preferences.Sauver();
  }
  // Keeps the list's order, so the comparisons below check the position of each field as well as
  // its presence.
  static std::vector<std::string> Noms(const TzrChampList& aListe) {
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < aListe.Count(); ++i) noms.push_back(aListe.GetItem(i)->GetNom());
    return noms;
  }
  // A cross-tab of the quantity by category, filtered on a category.
  void CroiserQuantiteParCategorie(const std::string& aCategorie) {
    Placer(biCategorie, fLigne);
    // The sum is set on the report's field, yet the expected zoom texts read L.QUANTITY bare: the
    // zoom has to drop this aggregation to return detail rows.
    Placer(biQuantite, fIndicateur)->SetAgregation(aSomme);
    auto* filtre = new TzrFiltreReport(report);
    filtre->SetzrChamp(biCategorie);
    filtre->Valeur1().Add(aCategorie);
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
  }

  // Declared before produit, so the settings folders are set up before the product and go away
  // after it.
  ScopedSettingsFolders reglages;
  ScopedProduit produit{pBuilder};
  TzrTable* regions = nullptr;
  TzrChampBI* groupe = nullptr;
  TzrChampBI* biRegion = nullptr;
  TzrChampBI* biTotal = nullptr;
};

// CATEGORY and QUANTITY are placed in the report, but the turnover is offered too, because its
// formula gives a value on each row. The all-fields preference adds REGION_NAME despite the
// missing join, and asking for groups adds Produit at the end.
TEST_F(ReportZoomSQL, FieldsTheZoomReaches) {
  CroiserQuantiteParCategorie("Tools");
  struct Cas {
    bool isTousChamps;
    bool isAvecGroupe;
    std::vector<std::string> attendu;
  };
  // The turnover's SUM in its own formula has no detail value: never offered.
  for (const Cas& c : {Cas{false, false, {"CATEGORY", "QUANTITY", "Chiffre d'affaires"}},
                       Cas{false, true, {"CATEGORY", "QUANTITY", "Chiffre d'affaires", "Produit"}},
                       Cas{true, false, {"CATEGORY", "QUANTITY", "Chiffre d'affaires", "REGION_NAME"}}}) {
    // Message writes a bool as a word, so a failure in the second case is traced as "falsetrue".
    SCOPED_TRACE(::testing::Message() << c.isTousChamps << c.isAvecGroupe);
    AfficherTousChamps(c.isTousChamps);
    TzrChampBIList liste;
    // The list starts with a field that none of the expected results contains, which proves that
    // the call does not leave earlier content behind.
    liste.Add(biTotal);
    report->RemplirChampBISsChargementZoomList(liste, nullptr, c.isAvecGroupe);
    EXPECT_EQ(Noms(liste), c.attendu);
  }

  // The last case of the loop saved the preference as true; left so, it could bring REGION_NAME
  // into the next list.
  AfficherTousChamps(false);
  TzrChampList sources;
  report->RemplirChampSourceSsChargementZoomList(sources, nullptr);
  EXPECT_EQ(Noms(sources), (std::vector<std::string>{"CATEGORY", "QUANTITY", "Chiffre d'affaires"}));

  // This list applies neither the join nor the row-value rule: REGION_NAME and Total are both in
  // it although the preference is off, and only the group Produit is left out.
  TzrChampBIList sansGroupe;
  report->RemplirChampBISansGroupeList(sansGroupe);
  EXPECT_EQ(Noms(sansGroupe),
            (std::vector<std::string>{"CATEGORY", "QUANTITY", "Chiffre d'affaires", "REGION_NAME", "Total"}));
}

// The same layout is read under three report types. The table takes row, indicator and break
// fields, the listing its listing field and the break, the pie chart the break alone; the active
// filter's field comes last in each. A field met twice is listed once: in the listing, the
// turnover is both a listing field and a filter, and keeps its first place.
TEST_F(ReportZoomSQL, FieldsTheZoomTicks) {
  struct Cas {
    TReportType type;
    std::vector<std::string> attendu;
  };
  for (const Cas& c : {Cas{etTableau, {"CATEGORY", "QUANTITY", "REGION_NAME", "Chiffre d'affaires"}},
                       Cas{etListing, {"Chiffre d'affaires", "REGION_NAME"}},
                       Cas{etCamembert, {"REGION_NAME", "Chiffre d'affaires"}}}) {
    SCOPED_TRACE(c.type);
    // One report serves all three cases, so the fields and filters of the previous round must go
    // before the layout is placed again.
    report->Vider(false, false);
    report->SetEtatType(c.type);
    Placer(biCategorie, fLigne);
    Placer(biQuantite, fIndicateur);
    // QUANTITY is placed a second time, unticked, as a column; the table case still expects the
    // name once, from the indicator.
    Placer(biQuantite, fColonne)->IsChecked = false;
    Placer(biChiffre, fListing);
    Placer(biRegion, fRupture);
    auto* filtre = new TzrFiltreReport(report);
    filtre->SetzrChamp(biChiffre);
    filtre->Valeur1().Add("1");
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
    auto* inactif = new TzrFiltreReport(report);
    inactif->SetzrChamp(biTotal);
    // The switched-off filter is the only mention of Total in the layout, and Total is in none of
    // the expected lists.
    inactif->SetIsActif(false);
    report->GetzrFiltreWhere()->AjouterEnfant(inactif);
    const std::unique_ptr<TzrChampBIList> liste = report->ChampUtilisePourZoomList();
    EXPECT_EQ(Noms(*liste), c.attendu);
  }
}

TEST_F(ReportZoomSQL, ExactTextPerDialect) {
  AfficherTousChamps(false);
  CroiserQuantiteParCategorie("Tools");
  // Shared start of the expected texts, up to the AND that joins the filter to the join condition.
  // Each alias is the field's SQL name plus its position in the SELECT, hence CATEGORY_0,
  // QUANTITY_1 and CA_2. The formula's [(L).(QUANTITY)] comes out as L.QUANTITY.
  const std::string select =
      "SELECT \r\n"
      "\tP.CATEGORY AS CATEGORY_0, \r\n"
      "\tL.QUANTITY AS QUANTITY_1, \r\n"
      "\tL.QUANTITY * L.UNIT_PRICE AS CA_2\r\n"
      "\r\n"
      "FROM \r\n"
      "\tPRODUCTS\tP, \r\n"
      "\tORDER_LINES\tL\r\n"
      "\r\n"
      "WHERE \r\n"
      "\t\tP.PRODUCT_ID = L.PRODUCT_ID\r\n"
      "\tAND\r\n";
  struct Cas {
    const char* couche;
    std::string attendu;
  };
  // No aggregate, no grouping, no sort: the detail rows as they are; the model's text delimiter.
  for (const Cas& c : {Cas{"Firebird", select + "\tP.CATEGORY = \"Tools\"\r\n\r\n"},
                       Cas{"PostgreSQL", select + "\tP.CATEGORY = 'Tools'\r\n\r\n"}}) {
    SCOPED_TRACE(c.couche);
    // Replaces the whole syntax of the connection, so the same report and filter give a text with
    // the new delimiters on the next call.
    Dialecte(c.couche, "");
    EXPECT_EQ(report->SQLZoomSansChargement(nullptr), c.attendu);
  }
  // A dialect with an end-of-query text gets it after a blank.
  connexion->SyntaxeSQL().ParametreFinRequete = "WITH UR";
  // The loop ended on PostgreSQL and only the end-of-query text was changed since, so the filter
  // value keeps its single quotes.
  EXPECT_EQ(report->SQLZoomSansChargement(nullptr), select + "\tP.CATEGORY = 'Tools'\r\n\r\n WITH UR");
}

TEST_F(ReportZoomSQL, LoadedModelReadsItsWarehouseTable) {
  // The loaded flag and a warehouse connection on the project go together here; the query then
  // reads a single table, so its WHERE holds the filter without any join condition.
  modele->SetIsChargement(true);
  projet.ConnDW = connexion;
  // Only the category is placed, yet five columns are expected: the zoom draws on the model's
  // fields, and not just on those of the layout. Columns taken from a source column are named
  // C..._ , so CCATEGORY_ at position 0 gets the alias CCATEGORY__0, while formula fields keep
  // their own SQL name, CA and TOT.
  Placer(biCategorie, fLigne);
  auto* filtre = new TzrFiltreReport(report);
  filtre->SetzrChamp(biCategorie);
  filtre->Valeur1().Add("Tools");
  report->GetzrFiltreWhere()->AjouterEnfant(filtre);
  // Every field, the stored total included: the warehouse holds it as a column.
  EXPECT_EQ(report->SQLZoomAvecChargement(),
            "SELECT \r\n"
            "\tSDEMONSTRAT_VENTES.CCATEGORY_ AS CCATEGORY__0, \r\n"
            "\tSDEMONSTRAT_VENTES.CQUANTITY_ AS CQUANTITY__1, \r\n"
            "\tSDEMONSTRAT_VENTES.CA AS CA_2, \r\n"
            "\tSDEMONSTRAT_VENTES.CREGION_NAME_ AS CREGION_NAME__3, \r\n"
            "\tSDEMONSTRAT_VENTES.TOT AS TOT_4\r\n"
            "\r\n"
            "FROM \r\n"
            "\tSDEMONSTRAT_VENTES\r\n"
            "\r\n"
            "WHERE \r\n"
            "\tSDEMONSTRAT_VENTES.CCATEGORY_ = \"Tools\"\r\n"
            "\r\n");
  // Puts the fixture back to an unloaded model before TearDown. EXPECT_EQ does not end the test,
  // so this runs after a mismatch too.
  modele->SetIsChargement(false);
  projet.ConnDW = nullptr;
}

// The detail rows behind one category, read from the demonstration database.
TEST_F(ReportZoomSQL, DetailRowsOfTheDemonstrationDatabase) {
  TempDir dossier;
  OuvrirBaseDemonstration(*connexion, dossier.Path());
  AfficherTousChamps(false);
  CroiserQuantiteParCategorie("Stationery");
  TzrChampList select;
  // The second argument receives the selected fields in the order of the SELECT.
  const std::string texte = report->SQLZoomSansChargement(nullptr, &select);
  EXPECT_EQ(Noms(select), (std::vector<std::string>{"CATEGORY", "QUANTITY", "Chiffre d'affaires"}));

  TzrConnection& pilote = *connexion->zrConnectionSource();
  if (!pilote.IsConnected()) pilote.Open();
  // Runs a query and returns its row count with the sum of its second column. Both queries
  // therefore need the quantity at index 1, as in the zoom's QUANTITY_1.
  const auto compter = [&](const std::string& aSQL) {
    auto query = pilote.CreerQuery();
    query->SetSQL(aSQL);
    TDataSet& donnees = query->DataSet();
    donnees.Open();
    int lignes = 0;
    double somme = 0;
    for (; !donnees.Eof(); donnees.Next()) {
      ++lignes;
      somme += std::strtod(donnees.AsString(1).c_str(), nullptr);
    }
    donnees.Close();
    return std::make_pair(lignes, somme);
  };
  // Written by hand with an explicit JOIN, as an independent reference for the generated text.
  const auto attendu = compter(
      "SELECT P.CATEGORY, L.QUANTITY FROM PRODUCTS P JOIN ORDER_LINES L ON L.PRODUCT_ID = P.PRODUCT_ID "
      "WHERE P.CATEGORY = 'Stationery'");
  // Without this check two empty results would compare equal and the test would prove nothing.
  ASSERT_GT(attendu.first, 0);
  EXPECT_EQ(compter(texte), attendu) << texte;
  // Building the query also records each source field's position in the SELECT: the quantity is
  // second, hence 1.
  EXPECT_EQ(biQuantite->zrChampSource()->PlaceDansRequete, 1);
  // The environment belongs to the whole process, so the variable is cleared for the tests that
  // follow.
  unsetenv("VANTELO_DATA_DIR");
}

TEST_F(ReportZoomSQL, DetailRowsOnPostgreSQL) {
  VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
  std::unique_ptr<backends::Session> session = backends::OpenSession(backends::testing::ServerSpec(Engine::PostgreSQL, "VANTELO_TEST_PG"));
  // The process number keeps the table names of two test runs apart. The model's tables take the
  // same names, so that the generated query reads the tables created below.
  const std::string suffixe = std::to_string(getpid());
  produits->SetNom("ZP_" + suffixe);
  lignes->SetNom("ZL_" + suffixe);
  for (const std::string& sql :
       {"CREATE TEMPORARY TABLE ZP_" + suffixe + " (PRODUCT_ID INTEGER, CATEGORY VARCHAR(40))",
        "CREATE TEMPORARY TABLE ZL_" + suffixe +
            " (PRODUCT_ID INTEGER, QUANTITY INTEGER, UNIT_PRICE DOUBLE PRECISION)",
        "INSERT INTO ZP_" + suffixe + " VALUES (1, 'Tools'), (2, 'Garden'), (3, 'l''été')",
        "INSERT INTO ZL_" + suffixe + " VALUES (1, 2, 10), (1, 3, 10), (2, 5, 1), (3, 7, 2)"})
    session->Prepare(sql)->Execute();
  // Temporary tables exist only in the session that created them, so the generated text must run
  // on this same session.
  AfficherTousChamps(false);
  Dialecte("PostgreSQL", "");
  // The apostrophe has to come out doubled in the generated literal, as in the INSERT above, or
  // the server would reject the query.
  CroiserQuantiteParCategorie("l'été");
  const std::string texte = report->SQLZoomSansChargement(nullptr);
  std::unique_ptr<backends::ResultSet> resultat;
  // A refused query is reported with the server's detail and the SQL text. FAIL leaves the test,
  // so resultat is set when the reading starts.
  try {
    resultat = session->Query(texte);
  } catch (const ExceptionDetail& e) {
    FAIL() << e.what() << "\n" << e.Detail() << "\n" << texte;
  }
  std::vector<std::string> lues;
  while (resultat->Next())
    lues.push_back(std::string(resultat->GetText(0)) + "=" + std::string(resultat->GetText(1)) + "=" +
                   std::string(resultat->GetText(2)));
  // Product 3 has one line, 7 at a price of 2, so the turnover is 7 * 2 = 14; the Tools and Garden
  // rows must be filtered out.
  EXPECT_EQ(lues, (std::vector<std::string>{"l'été=7=14"})) << texte;
}

}  // namespace
}  // namespace vantelo::testing
