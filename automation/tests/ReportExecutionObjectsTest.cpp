// The report object's execution members and the result objects, early-bound: runs of the
// demonstration model into result grids, record lists and records; grids, places and indexes at
// their edges; shared ownership of a run's grids; the asynchronous members and their protocol.

#include "automation/classes/Asynchrone.h"
#include "automation/classes/ReportClasses.h"
#include "automation/classes/ResultClasses.h"
#include "automation/tests/ClientObjects.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/tests/support/TestSupport.h"
#include "report/definition/GenerateurEnregistrement.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/CreerReport.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/Tableur.h"
#include "web/TableurWeb.h"
#include "model/objects/Jointure.h"
#include "model/objects/Masque.h"
#include "model/objects/Table.h"
#include "model/sql/Requete.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace vantelo::automation::vantelo_classes {
namespace {

namespace client = ::VanteloClient;

// A report over a SQLite copy of the demonstration tables with known rows.
class ReportExecution : public testing::ReportFixture {
 protected:
  // The trailing slash is added by hand because the path text comes without one. Journal() later
  // reads Journal.txt from this same temporary directory, so a test sees only its own entries.
  void SetUp() override {
    ReportFixture::SetUp();
    setenv("VANTELO_JOURNAL_DIR", (dossier.Path().string() + "/").c_str(), 1);
    biQuantite->SetQualification(qIndicateur);
    biCategorie->SetQualification(qDimension);
  }
  void TearDown() override {
    // Workers must finish before anything else goes: one still running may be using the report,
    // the connection or the journal directory that the following steps take away.
    WaitForWorkers();
    // Tests that never called OuvrirSQLite have no connection to close here, hence the flag.
    if (ouverte) connexion->FermerConnexion();
    unsetenv("VANTELO_JOURNAL_DIR");
    MemorySpreadsheetApplication::Instance().Reset();
    ReportFixture::TearDown();
  }
  // The one description of the test database. OuvrirSQLite fills this file and points the report's
  // connection at it, and Lignes() reads it, so expected and actual answers come from the same
  // rows.
  backends::ConnectionSpec Base() const {
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::SQLite;
    spec.database = (dossier.Path() / "ventes.db").string();
    return spec;
  }
  // The database's own answer to a query, one "a|b|..." text per row, sorted.
  std::vector<std::string> Lignes(const std::string& aSQL) const {
    // A session of its own, apart from the report's connection, so an expected answer neither
    // needs the report to be connected nor changes whether it is.
    std::unique_ptr<backends::Session> session = backends::OpenSession(Base());
    std::unique_ptr<backends::ResultSet> lignes = session->Query(aSQL);
    std::vector<std::string> resultat;
    while (lignes->Next()) {
      std::string ligne;
      // The bar goes before each column but the first, so a row of the values x and y becomes
      // "x|y".
      for (std::size_t i = 0; i < lignes->ColumnCount(); ++i) ligne += (i ? "|" : "") + std::string(lignes->GetText(i));
      resultat.push_back(ligne);
    }
    // SQL promises no row order without ORDER BY; sorting lets two answers be compared whatever
    // order the database returned them in.
    std::sort(resultat.begin(), resultat.end());
    return resultat;
  }
  // The demonstration rows, and the further statements a test needs.
  void OuvrirSQLite(const std::vector<std::string>& aAutres = {}) {
    // Works in two stages: a raw session creates and fills the file, then the report's own
    // connection is configured and opened on it. The inner block ends the raw session before the
    // second stage starts.
    const backends::ConnectionSpec spec = Base();
    {
      std::unique_ptr<backends::Session> session = backends::OpenSession(spec);
      for (const char* sql : {"CREATE TABLE PRODUCTS (PRODUCT_ID INTEGER, CATEGORY VARCHAR(40))",
                              "CREATE TABLE ORDER_LINES (PRODUCT_ID INTEGER, QUANTITY DOUBLE PRECISION, "
                              "UNIT_PRICE DOUBLE PRECISION)",
                              "INSERT INTO PRODUCTS VALUES (1, 'Bois'), (2, 'Papier')",
                              "INSERT INTO ORDER_LINES VALUES (1, 5, 2), (2, 1, 3), (2, 4, 3)"}) {
        session->Prepare(sql)->Execute();
      }
      for (const std::string& sql : aAutres) session->Prepare(sql)->Execute();
      // Rows left in an open transaction would be invisible to the report's connection, so they
      // are committed before the session goes out of scope.
      if (session->InTransaction()) session->Commit();
    }
    Dialecte("SQLite", "");
    connexion->IsUniDAC = true;
    StringList parametres;
    parametres.SetValue("Database", spec.database);
    parametres.SetValue("FetchRows", "100");
    connexion->SetParametreCommaText(parametres.CommaText());
    connexion->ReInitialiserConnection(false, true);
    // Set last, so that TearDown does not try to close a connection that failed to open.
    ouverte = true;
  }
  void CroiseParCategorie() {
    // The smallest crosstab: one row per category and the summed quantity beside it. Both fields
    // are placed by hand in each test that needs them, since SetUp only qualifies them.
    Placer(biCategorie, fLigne)->SetAgregation(aAucune);
    Placer(biQuantite, fIndicateur)->SetAgregation(aSomme);
  }
  client::Report Report() { return clientOf<client::Report>(ReportObject(report)); }
  std::string Journal() {
    // A journal that was never written reads as an empty text: the stream fails to open and
    // nothing is copied, without an exception.
    std::ifstream in(dossier.Path() / "Journal.txt");
    std::stringstream texte;
    texte << in.rdbuf();
    return texte.str();
  }
  // Polls every millisecond with no time limit. The caller must not hold the automation lock,
  // because the worker needs it to run and the loop would then never end.
  static void Attendre(const std::function<bool()>& isOccupe) {
    while (isOccupe()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  testing::TempDir dossier;
  bool ouverte = false;
};

// The values of a grid, row by row, read through the object.
std::vector<std::vector<std::string>> Valeurs(const client::CellArray& grille) {
  // Only rows below CountRow are read, so a sparkline row at the foot, which that count leaves
  // out, does not appear. A grid without columns gives one empty vector per row.
  std::vector<std::vector<std::string>> valeurs;
  for (int ligne = 0; ligne < grille.get_CountRow(); ++ligne) {
    valeurs.emplace_back();
    for (int colonne = 0; colonne < grille.get_CountColumn(); ++colonne) {
      valeurs.back().push_back(grille.get_CellValue(ligne, colonne));
    }
  }
  return valeurs;
}

// With no break field placed, the whole run lands in a single grid, and that grid carries no break
// value.
TEST_F(ReportExecution, CreateReportGivesTheGridsOfTheRunAndTheirRecords) {
  OuvrirSQLite();
  CroiseParCategorie();
  client::BreakingCellArray resultat = Report().CreateReport();
  ASSERT_EQ(resultat.get_CountBreaking(), 1);
  client::CellArray grille = resultat.get_CellArray(0);
  EXPECT_EQ(grille.get_CountBreaking(), 0);
  EXPECT_TRUE(grille.get_MergeList().get() == nullptr);  // no merges outside the web spreadsheet
  // The quantities of the inserted rows: Bois 5, Papier 1 + 4.
  const auto valeurs = Valeurs(grille);
  // Rows are found by their label, not their position, so heading or total rows around them do not
  // matter. Both flags start false, so a category missing from the grid fails the test too.
  bool bois = false, papier = false;
  for (const auto& ligne : valeurs) {
    if (ligne.size() >= 2 && ligne[0] == "Bois") bois = ligne[1] == "5";
    if (ligne.size() >= 2 && ligne[0] == "Papier") papier = ligne[1] == "5";
  }
  EXPECT_TRUE(bois && papier) << ::testing::PrintToString(valeurs);

  // A value cell keeps its record: the query's values, one per selected field.
  for (int ligne = 0; ligne < grille.get_CountRow(); ++ligne) {
    if (grille.get_CellValue(ligne, 0) != "Papier") continue;
    // Asserted first because a place without a record hands out a null object, on which the calls
    // below could not be made.
    ASSERT_FALSE(grille.get_IsCellRecordNull(ligne, 1));
    client::Record_ enregistrement = grille.get_CellRecord(ligne, 1);
    EXPECT_EQ(enregistrement.get_CountValue(), grille.get_CellRecordCountValue(ligne, 1));
    EXPECT_EQ(grille.get_Cell(ligne, 1).get_Value(), "5");
    // The grid's direct members and the cell object are two routes to the same data and must
    // agree; the value, the field identifier and the record size are each compared.
    EXPECT_EQ(grille.get_CellFieldUniqueID(ligne, 1), grille.get_Cell(ligne, 1).get_FieldUniqueID());
  }
}

TEST_F(ReportExecution, BreakGroupsGiveOneGridEachWithTheirBreakValue) {
  OuvrirSQLite();
  CroiseParCategorie();
  // The category stays on the rows and is placed again as a break, so the run splits into one grid
  // for Bois and one for Papier, each with a single break value.
  Placer(biCategorie, fRupture)->TypeRupture = rLigne;
  client::BreakingCellArray resultat = Report().CreateReport();
  ASSERT_EQ(resultat.get_CountBreaking(), 2);
  std::vector<std::string> ruptures;
  for (int i = 0; i < 2; ++i) {
    client::CellArray grille = resultat.get_CellArray(i);
    ASSERT_EQ(grille.get_CountBreaking(), 1);
    ruptures.push_back(grille.get_BreakingValue(0));
    // With one break value the only valid index is 0; -1 and 1 are its nearest neighbours on
    // either side and must be refused.
    for (int index : {-1, 1}) EXPECT_NE(codeOf([&] { grille.get_BreakingValue(index); }), S_OK) << index;
  }
  // The comparison covers order as well: the grids come in category order, Bois before Papier.
  EXPECT_EQ(ruptures, (std::vector<std::string>{"Bois", "Papier"}));
  for (int index : {-1, 2}) EXPECT_NE(codeOf([&] { resultat.get_CellArray(index); }), S_OK) << index;
}

TEST_F(ReportExecution, GridsAreFreedOnceWhateverIsAskedAndHeld) {
  OuvrirSQLite();
  CroiseParCategorie();
  Placer(biCategorie, fRupture)->TypeRupture = rLigne;
  // Never asked: the array frees both grids.
  { client::BreakingCellArray resultat = Report().CreateReport(); }
  // Asked twice, and a cell, a record and a grid held past the array.
  client::CellArray grille;
  // Declared outside the block so that they outlive both the array and the grid they come from.
  client::Cell cellule;
  client::Record_ enregistrement;
  {
    client::BreakingCellArray resultat = Report().CreateReport();
    client::CellArray premiere = resultat.get_CellArray(0);
    grille = resultat.get_CellArray(0);
    // The break below leaves only the column loop; the test on cellule in this condition is what
    // stops the row loop once a cell with a record is found.
    for (int ligne = 0; ligne < grille.get_CountRow() && !cellule.get(); ++ligne) {
      for (int colonne = 0; colonne < grille.get_CountColumn(); ++colonne) {
        if (!grille.get_IsCellRecordNull(ligne, colonne)) {
          cellule = grille.get_Cell(ligne, colonne);
          enregistrement = grille.get_CellRecord(ligne, colonne);
          break;
        }
      }
    }
  }
  // Guards the rest: had the search found no cell with a record, the checks below would be calling
  // members of null objects.
  ASSERT_TRUE(cellule.get() != nullptr);
  // Drops the last grid reference the test holds. From here the cell and the record must
  // themselves keep alive what they read, or the next lines would touch freed memory.
  grille = client::CellArray();
  EXPECT_FALSE(cellule.get_Value().empty());
  EXPECT_GT(enregistrement.get_CountValue(), 0);
  EXPECT_EQ(cellule.get_record().get_Value(0), enregistrement.get_Value(0));
}

TEST_F(ReportExecution, ExecuteFailureIsAnErrorAndTheConnectionIsRestored) {
  testing::InstallerClasseurMemoire();
  MemorySpreadsheetApplication::Instance().CreateWorkbook("Ventes.xlsx", {"Feuil1"});
  // No database behind the model: the refresh fails.
  CroiseParCategorie();
  client::Report r = Report();
  // Runs the failure once from a closed connection and once from an open one. A failed Execute
  // must leave the connection as it found it, so the expected state afterwards is simply the
  // starting one.
  for (bool connecte : {false, true}) {
    if (connecte) r.Connect();
    std::string message;
    EXPECT_NE(codeOf([&] { r.Execute(false); }, &message), S_OK) << connecte;
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(r.get_IsConnected(), connecte);
  }
  // The second round leaves the connection open on purpose, so it is closed here.
  r.Disconnect();
}

TEST_F(ReportExecution, SQLTextOfAReportWithoutModelIsEmptyAndOfOneQueryIsTheQuery) {
  testing::InstallerClasseurMemoire();
  MemorySpreadsheetApplication::Instance().CreateWorkbook("Ventes.xlsx", {"Feuil1"});
  CroiseParCategorie();
  client::Report r = Report();
  const std::string sql = r.get_SQLText();
  EXPECT_NE(sql.find("SELECT"), std::string::npos) << sql;
  EXPECT_NE(sql.find("CATEGORY"), std::string::npos) << sql;
  // The line of 107 underscores closes each block of a multi-query text. Its absence shows that a
  // model with a single query gives the bare query, with no name and no separator.
  EXPECT_EQ(sql.find(std::string(107, '_')), std::string::npos);
  EXPECT_FALSE(r.get_IsConnected());
  // Without a model there is no query to build, and the member answers with an empty text where
  // running the report would be an error.
  report->SetzrModele(nullptr);
  EXPECT_EQ(r.get_SQLText(), "");
}

// The blocks of a multi-query text: each "name CR LF CR LF sql CR LF <107 underscores> CR LF";
// nothing may be left over.
std::vector<std::pair<std::string, std::string>> Blocs(const std::string& aTexte) {
  // The separator includes the line break before the underscores, so the SQL comes out without a
  // trailing CR LF. For example, "A", a blank line, "SELECT 1" and the closing line give the pair
  // ("A", "SELECT 1").
  const std::string separateur = "\r\n" + std::string(107, '_') + "\r\n";
  std::vector<std::pair<std::string, std::string>> blocs;
  std::size_t debut = 0;
  while (debut < aTexte.size()) {
    const std::size_t fin = aTexte.find(separateur, debut);
    // Text left after the last separator is reported and ends the loop; the blocks read so far are
    // still returned, so the caller can show them.
    if (fin == std::string::npos) {
      ADD_FAILURE() << "a block without its closing line: " << aTexte.substr(debut);
      break;
    }
    const std::string bloc = aTexte.substr(debut, fin - debut);
    // The first blank line ends the name, so the SQL itself may contain blank lines. The name must
    // fit on one line: a CR or LF inside it is a malformed block.
    const std::size_t nom = bloc.find("\r\n\r\n");
    if (nom == std::string::npos || bloc.substr(0, nom).find_first_of("\r\n") != std::string::npos) {
      ADD_FAILURE() << "a block without its name line: " << bloc;
      break;
    }
    // The 4 skips the CR LF CR LF between the name and the SQL.
    blocs.emplace_back(bloc.substr(0, nom), bloc.substr(nom + 4));
    debut = fin + separateur.size();
  }
  return blocs;
}

// Reads a number as a grid or the database prints it: "1 234,5" becomes 1234.5. An empty text
// counts as 0, which is how a category missing from one of the two answers reads; any other text
// that is not a number makes std::stod throw.
double Nombre(const std::string& aTexte) {
  std::string texte;
  for (char c : aTexte) {
    if (c == ',') texte += '.';
    else if (c != ' ') texte += c;
  }
  return texte.empty() ? 0 : std::stod(texte);
}

// A model of two fact tables over the products, one sub-query each, and a third sub-query over a
// table no report field needs: the text holds one block per useful sub-query, each of which the
// database runs to the answer of the same question written by hand on the base tables; the grid
// joins both answers.
TEST_F(ReportExecution, SQLTextOfSubQueriesHoldsOneBlockPerUsefulSubQuery) {
  // Verre has stock but no order line, so it appears in only one of the two answers. Product 1 has
  // two stock rows, so its stock must be summed: 7 + 3 = 10.
  OuvrirSQLite({"CREATE TABLE STOCKS (PRODUCT_ID INTEGER, STOCK DOUBLE PRECISION)",
                "CREATE TABLE REGIONS (REGION_ID INTEGER, REGION_NAME VARCHAR(40))",
                "INSERT INTO PRODUCTS VALUES (3, 'Verre')",
                "INSERT INTO STOCKS VALUES (1, 7), (1, 3), (2, 11), (3, 2)",
                "INSERT INTO REGIONS VALUES (1, 'Nord')"});
  TzrTable* stocks = Table("STOCKS", "S");
  TzrChamp* stockProduit = Colonne(stocks, "PRODUCT_ID", ftzrNumerique);
  TzrChamp* stock = Colonne(stocks, "STOCK", ftzrNumerique);
  TzrTable* regions = Table("REGIONS", "R");
  Colonne(regions, "REGION_ID", ftzrNumerique);
  Colonne(regions, "REGION_NAME", ftzrTexte);
  // This join is the path from a stock row to its category. Like the other objects made with new
  // here, it is handed to the model's list and not deleted by the test.
  auto* jointure = new TzrJointure(modele, produits->zrChampList().GetByNom("PRODUCT_ID", false, true), stockProduit,
                                   nullptr, nullptr, tjSimple, oEgal, 0);
  jointure->SetList(modele->zrJointureList());
  modele->zrJointureList()->Add(jointure);
  auto* biStock = new TzrChampBI(modele, &modele->zrChampBIList(), stock, nullptr);
  modele->zrChampBIList().Add(biStock);
  biStock->SetQualification(qIndicateur);
  TzrRequeteList& requetes = *modele->zrRequeteList();
  // PRODUCTS belongs to the first two sub-queries, so either can supply the category, while the
  // fact table decides which one an indicator needs. REGIONS is joined to nothing and supplies no
  // placed field, so its sub-query must never give a block.
  for (const auto& [nom, tables] : std::vector<std::pair<std::string, std::vector<TzrTable*>>>{
           {"Commandes", {produits, lignes}}, {"Stocks", {produits, stocks}}, {"Régions", {regions}}}) {
    auto* requete = new TzrRequete(modele, &requetes, nom);
    for (TzrTable* table : tables) requete->zrTableList().Add(table);
    requetes.Add(requete);
  }
  // The block format is expected only of a multi-query model; without this the parsing below would
  // mean nothing.
  ASSERT_TRUE(modele->GetIsMultiRequete());
  testing::InstallerClasseurMemoire();
  MemorySpreadsheetApplication::Instance().CreateWorkbook("Ventes.xlsx", {"Feuil1"});

  const std::string commandes =
      "SELECT P.CATEGORY, SUM(L.QUANTITY) FROM PRODUCTS P JOIN ORDER_LINES L ON L.PRODUCT_ID = P.PRODUCT_ID "
      "GROUP BY P.CATEGORY";
  const std::string parStock =
      "SELECT P.CATEGORY, SUM(S.STOCK) FROM PRODUCTS P JOIN STOCKS S ON S.PRODUCT_ID = P.PRODUCT_ID "
      "GROUP BY P.CATEGORY";
  struct Cas {
    std::vector<TzrChampBI*> indicateurs;
    std::vector<std::pair<std::string, std::string>> blocs;  // name, the hand-written question
  };
  // The indicators alone decide which sub-queries are useful. Blocks are expected in the order the
  // sub-queries were added to the model.
  const Cas cas[] = {
      {{biQuantite, biStock}, {{"Commandes", commandes}, {"Stocks", parStock}}},
      {{biQuantite}, {{"Commandes", commandes}}},
      {{biStock}, {{"Stocks", parStock}}},
  };
  Placer(biCategorie, fLigne)->SetAgregation(aAucune);
  client::Report r = Report();
  for (const Cas& c : cas) {
    TzrChampReportList& indicateurs = report->GetChampReportList(fIndicateur);
    // Removes the previous case's indicators; otherwise they would add up and keep a sub-query
    // useful that this case expects to be left out. The category, placed once before the loop,
    // stays.
    indicateurs.Vider(true);
    for (TzrChampBI* bi : c.indicateurs) Placer(bi, fIndicateur)->SetAgregation(aSomme);
    const std::string texte = r.get_SQLText();
    SCOPED_TRACE(texte);
    EXPECT_FALSE(r.get_IsConnected());
    const auto blocs = Blocs(texte);
    // Asserted, since the loop below indexes both lists with the same counter.
    ASSERT_EQ(blocs.size(), c.blocs.size());
    for (std::size_t i = 0; i < blocs.size(); ++i) {
      EXPECT_EQ(blocs[i].first, c.blocs[i].first);
      // Compares what the two queries return, not their wording, so the generated SQL may be
      // phrased in any way that gives the same rows.
      EXPECT_EQ(Lignes(blocs[i].second), Lignes(c.blocs[i].second)) << blocs[i].second;
    }
  }

  // The grid of the run: every category either question answers, with both answers.
  std::map<std::string, std::pair<double, double>> attendu;
  // The flag says which half of the pair a query fills: false for quantities, true for stocks.
  for (const auto& [sql, second] : {std::pair{commandes, false}, std::pair{parStock, true}}) {
    for (const std::string& ligne : Lignes(sql)) {
      const std::size_t barre = ligne.find('|');
      // A category seen for the first time starts at (0, 0), and a query that lacks it leaves its
      // half at 0. The result is Bois (5, 10), Papier (5, 11) and Verre (0, 2).
      auto& valeurs = attendu[ligne.substr(0, barre)];
      (second ? valeurs.second : valeurs.first) = Nombre(ligne.substr(barre + 1));
    }
  }
  // The last case left only the stock indicator, so both are placed again, quantity first, to
  // match columns 1 and 2 read below.
  report->GetChampReportList(fIndicateur).Vider(true);
  for (TzrChampBI* bi : {biQuantite, biStock}) Placer(bi, fIndicateur)->SetAgregation(aSomme);
  // The array is a temporary that dies at the end of this statement; the grid stays usable because
  // it is owned jointly.
  client::CellArray grille = r.CreateReport().get_CellArray(0);
  std::map<std::string, std::pair<double, double>> lu;
  for (int ligne = 0; ligne < grille.get_CountRow(); ++ligne) {
    // Keeps value rows that have a category. The null check is needed as well, because an empty
    // place also reports cdRowValue.
    if (grille.get_CellDisposition(ligne, 0) != cdRowValue || grille.get_IsCellNull(ligne, 0)) continue;
    lu[grille.get_CellValue(ligne, 0)] = {Nombre(grille.get_CellValue(ligne, 1)), Nombre(grille.get_CellValue(ligne, 2))};
  }
  // Comparing whole maps catches a missing or an extra category as well as a wrong number.
  EXPECT_EQ(lu, attendu) << ::testing::PrintToString(Valeurs(grille));
}

TEST_F(ReportExecution, RecordListsAndRecordsWithTheirIndexes) {
  OuvrirSQLite();
  Placer(biCategorie, fListing);
  Placer(biQuantite, fListing);
  report->SetEtatType(etListing);
  client::RecordList liste = Report().GetRecordList();
  // The listing does not sum the quantities: the three records are Bois 5, Papier 1 and Papier 4.
  ASSERT_EQ(liste.get_Count(), 3);
  EXPECT_EQ(liste.get_RecordCountValue(), liste.get_ByIndex(0).get_CountValue());
  // Valid record indexes are 0 to 2, so -1 and 3 are the first ones outside, for the record and
  // for a value read through the list.
  for (int index : {-1, 3}) {
    EXPECT_NE(codeOf([&] { liste.get_ByIndex(index); }), S_OK) << index;
    EXPECT_NE(codeOf([&] { liste.get_RecordValue(index, 0); }), S_OK) << index;
  }
  const int valeurs = liste.get_RecordCountValue();
  for (int index : {-1, valeurs}) EXPECT_NE(codeOf([&] { liste.get_RecordValue(0, index); }), S_OK) << index;

  struct Case {
    std::string texte;
    int count;  // -1: refused
  };
  client::Report r = Report();
  // A comma separates values unless it stands inside quotes, so "x,y",z gives two values. A quote
  // left open, or text right after a closing quote, is refused as a whole.
  for (const Case& c : {Case{"a,b,c", 3}, Case{"\"x,y\",z", 2}, Case{"\"ouvert", -1}, Case{"\"a\"b", -1}}) {
    if (c.count < 0) {
      EXPECT_NE(codeOf([&] { r.NewRecord(c.texte); }), S_OK) << c.texte;
      continue;
    }
    client::Record_ enregistrement = r.NewRecord(c.texte);
    EXPECT_EQ(enregistrement.get_CountValue(), c.count) << c.texte;
    for (int index : {-1, c.count}) EXPECT_NE(codeOf([&] { enregistrement.get_Value(index); }), S_OK);
  }
  // The enclosing quotes are removed and the comma inside them is kept.
  EXPECT_EQ(r.NewRecord("\"x,y\",z").get_Value(0), "x,y");
}

TEST_F(ReportExecution, EmptyPlacesReadEmptyAndPlacesOutsideTheGridFail) {
  // Sparkline row at the foot: counted out of CountRow, still readable at row CountRow.
  auto tableau = std::make_unique<TzrTableauSimple>(report, 3, 2, 1, ptAucune, ptPied, 1, 1, false);
  // The only filled place, at row 2 and column 1, and it has no record.
  tableau->SetCellule(2, 1, std::make_unique<TzrCellule>("spark", rnpLigneValeur, nullptr, ftzrTexte, nullptr));
  tableau->SetValeurRupture(0, "Bois");
  // The grid object takes ownership of tableau, which is null after the move and must not be used
  // again.
  client::CellArray grille = clientOf<client::CellArray>(CellArrayObject(std::move(tableau), *report));
  EXPECT_EQ(grille.get_CountRow(), 2);
  EXPECT_EQ(grille.get_CountColumn(), 2);
  EXPECT_EQ(grille.get_CellValue(2, 1), "spark");
  EXPECT_EQ(grille.get_Cell(2, 1).get_Value(), "spark");
  // An empty place.
  EXPECT_TRUE(grille.get_IsCellNull(0, 0));
  EXPECT_EQ(grille.get_CellValue(0, 0), "");
  EXPECT_TRUE(grille.get_Cell(0, 0).get() == nullptr);
  // An empty place reads as a row value, so the disposition alone does not tell whether a cell
  // exists; get_IsCellNull does.
  EXPECT_EQ(grille.get_CellDisposition(0, 0), cdRowValue);
  EXPECT_TRUE(grille.get_IsCellRecordNull(0, 0));
  EXPECT_EQ(grille.get_CellRecordCountValue(0, 0), 0);
  // With no record there is nothing to index, and the read gives an empty text where an index
  // outside an existing record would fail.
  EXPECT_EQ(grille.get_CellRecordValue(0, 0, 0), "");
  EXPECT_EQ(grille.get_CellFieldUniqueID(0, 0), "");
  EXPECT_FALSE(grille.get_IsCellAlert1Enabled(0, 0));
  EXPECT_TRUE(grille.get_CellRecord(0, 0).get() == nullptr);
  // Outside, counted with the sparkline row.
  struct Place {
    int ligne, colonne;
  };
  // Each place is one step outside on a single side. Row 2 is not among them because the sparkline
  // row makes it valid, so 3 is the first row refused.
  for (Place p : {Place{-1, 0}, Place{0, -1}, Place{3, 0}, Place{0, 2}}) {
    std::string message;
    EXPECT_NE(codeOf([&] { grille.get_CellValue(p.ligne, p.colonne); }, &message), S_OK);
    // The message has to name the row that was asked for, so that a client can tell which call
    // went wrong.
    EXPECT_NE(message.find(std::to_string(p.ligne)), std::string::npos) << message;
    EXPECT_NE(codeOf([&] { grille.get_IsCellNull(p.ligne, p.colonne); }), S_OK);
    EXPECT_NE(codeOf([&] { grille.get_Cell(p.ligne, p.colonne); }), S_OK);
  }
  EXPECT_EQ(grille.get_BreakingValue(0), "Bois");
}

TEST_F(ReportExecution, MergeListsExistInTheWebModeAndTakeUncheckedBounds) {
  // Must come before the grid is built: its merge list is expected only in web mode, and ordinary
  // runs give a null one.
  SetTypeTableur(tWeb);
  auto tableau = std::make_unique<TzrTableauSimple>(report, 2, 2, 0, ptAucune, ptAucune, 1, 1, false);
  ASSERT_NE(tableau->zrFusionList(), nullptr);
  // The third argument is the one read back below as the last row, 1.
  tableau->zrFusionList()->Add(std::make_unique<TzrFusion>(0, 0, 1, 0));
  client::CellArray grille = clientOf<client::CellArray>(CellArrayObject(std::move(tableau), *report));
  client::MergeList fusions = grille.get_MergeList();
  grille = client::CellArray();  // the merge list keeps its grid
  ASSERT_EQ(fusions.get_Count(), 1);
  EXPECT_EQ(fusions.get_LastRowByIndex(0), 1);
  for (int index : {-1, 1}) EXPECT_NE(codeOf([&] { fusions.get_ByIndex(index); }), S_OK);
  client::Merge fusion = fusions.get_ByIndex(0);
  fusion.put_LastRow(-3);  // before the first row: stored as given
  // The change made through the merge object shows in the list, so both refer to the same merge
  // and not to copies.
  EXPECT_EQ(fusions.get_LastRowByIndex(0), -3);
  EXPECT_EQ(fusion.get_FirstColumn(), 0);
}

TEST_F(ReportExecution, WebModeReportHeldByNoPageFailsAndStaysDisconnected) {
  OuvrirSQLite();
  SetTypeTableur(tWeb);
  DefinirClassesTableur(tWeb, std::make_shared<TzrTableurWebClass>(), std::make_shared<TzrRangeWebClass>(),
                        std::make_shared<TzrMasqueWebClass>());
  CroiseParCategorie();
  client::Report r = Report();
  std::string message;
  EXPECT_NE(codeOf([&] { r.CreateReport(); }, &message), S_OK);
  EXPECT_NE(message.find("page"), std::string::npos) << message;
  // A run that fails must not leave a connection open that was closed before it.
  EXPECT_FALSE(r.get_IsConnected());
  // The checks above are EXPECTs, so this call is reached even when one of them fails.
  DefinirClassesTableur(tExcel, nullptr, nullptr, std::make_shared<TzrMasqueClass>());
}

TEST_F(ReportExecution, ReportMembersOverTheWorkbook) {
  testing::InstallerClasseurMemoire();
  MemorySpreadsheetApplication::Instance().CreateWorkbook("Ventes.xlsx", {"Feuil1"});
  client::Report r = Report();
  EXPECT_FALSE(r.get_HasReportSelected());
  // Reading values from the workbook needs no database, so the connection must still be closed
  // afterwards.
  r.GetValueFromWorkbook();
  EXPECT_FALSE(r.get_IsConnected());
  EXPECT_FALSE(r.IsUseCondition("Aucune"));
  EXPECT_FALSE(r.GetTimestamp().empty());
}

TEST_F(ReportExecution, MasterDetailMembersOutsideAWebProject) {
  client::Report r = Report();
  // A null report is accepted here and simply gives false, unlike the null record and null grid
  // array further down, which give E_INVALIDARG.
  EXPECT_FALSE(r.get_IsDetailOf(client::Report()));
  report->IsDetail = true;
  EXPECT_FALSE(r.get_IsDetailOf(Report()));  // no web page holds it
  client::Record_ enregistrement = r.NewRecord("Bois");
  r.ZoomMasterDetail(enregistrement);  // not a master: nothing
  // The same call with the same record did nothing a moment ago; the master flag alone turns it
  // into an error.
  report->IsMaitre = true;
  std::string message;
  EXPECT_NE(codeOf([&] { r.ZoomMasterDetail(enregistrement); }, &message), S_OK);
  EXPECT_NE(message.find("Rapport"), std::string::npos) << message;
  EXPECT_EQ(codeOf([&] { r.ZoomMasterDetail(client::Record_()); }), E_INVALIDARG);
  EXPECT_EQ(codeOf([&] { r.GetFilterBreakingAlertTab(client::CellArray()); }), E_INVALIDARG);
}

TEST_F(ReportExecution, ReportListLookups) {
  auto* sous = new TzrReport(report);
  sous->SetNom("Ventes");
  sous->PositionLigne = 2;
  sous->PositionColonne = 3;
  sous->SetEtatType(etZoneChamp);
  sous->IsConditionZoneChampVisibleStocke = false;
  report->zrSousReportList().Add(sous);
  // Taken before the second sub-report is added, and it counts 2 afterwards: the object reads the
  // report's live list, not a snapshot.
  client::ReportList liste = Report().get_SubReportList();
  ASSERT_EQ(liste.get_Count(), 1);
  EXPECT_FALSE(liste.get_HasFieldAreaConditionVisible());  // a hidden field zone only
  auto* pivot = new TzrReport(report);
  pivot->SetNom("Pivot");
  pivot->SetEtatType(etTableau);
  report->zrSousReportList().Add(pivot);
  ASSERT_EQ(liste.get_Count(), 2);
  EXPECT_EQ(liste.get_ByName("Ventes").get_name(), "Ventes");
  // Names are matched with their case. A lookup by name or by place that finds nothing gives a
  // null object, whereas an index out of range is an error.
  EXPECT_TRUE(liste.get_ByName("ventes").get() == nullptr);
  EXPECT_EQ(liste.get_ByRowAndColumn(2, 3).get_name(), "Ventes");
  // Row comes first: the sub-report lies at row 2, column 3, so the swapped pair finds nothing.
  EXPECT_TRUE(liste.get_ByRowAndColumn(3, 2).get() == nullptr);
  EXPECT_EQ(liste.get_NameByIndex(1), "Pivot");
  EXPECT_EQ(liste.get_TypeByIndex(1), ConvertirEtatTypeToReportType(etTableau));
  // Adding the pivot, which is not a field zone, is enough to turn the answer from false to true.
  EXPECT_TRUE(liste.get_HasFieldAreaConditionVisible());
  for (int index : {-1, 2}) EXPECT_NE(codeOf([&] { liste.get_NameByIndex(index); }), S_OK);
}

// ---- Asynchronous calls ----

TEST_F(ReportExecution, AsyncProtocolBusyErrorMessageAndTheKeptResult) {
  OuvrirSQLite();
  CroiseParCategorie();
  client::Report r = Report();
  EXPECT_FALSE(r.get_IsCreateReportAsyncBusy());
  EXPECT_TRUE(r.get_ResultCreateReportAsync().get() == nullptr);

  // Holding the automation lock keeps the worker from running: busy reads true right after the
  // start, the polls answer meanwhile, and a second start is refused.
  VtaAutomationLock();
  // This thread can go on calling members while it holds the lock, because the lock is recursive;
  // only the worker has to wait.
  r.CreateReportAsync();
  EXPECT_TRUE(r.get_IsCreateReportAsyncBusy());
  EXPECT_FALSE(r.get_IsCreateReportAsyncError());
  std::string refus;
  // The refusal is E_PENDING with a message naming the operation. It leaves the first run
  // untouched, which then completes normally.
  EXPECT_EQ(codeOf([&] { r.CreateReportAsync(); }, &refus), E_PENDING);
  EXPECT_EQ(refus, Msg(strrs_AppelAsynchroneEnCours, "CreateReportAsync"));
  VtaAutomationUnlock();
  // Polling starts only after the unlock, since the worker cannot finish before it. The error flag
  // and the result are read once busy is false.
  Attendre([&] { return r.get_IsCreateReportAsyncBusy(); });
  ASSERT_FALSE(r.get_IsCreateReportAsyncError()) << r.get_CreateReportAsyncErrorMessage();
  client::BreakingCellArray premier = r.get_ResultCreateReportAsync();
  ASSERT_TRUE(premier.get() != nullptr);
  EXPECT_EQ(premier.get(), r.get_ResultCreateReportAsync().get());  // the same object each read
  EXPECT_EQ(premier.get_CountBreaking(), 1);

  // A failing run: the error and its message, in the journal too; the earlier result stays.
  report->SetzrModele(nullptr);
  // The expected message comes from the synchronous call on the same broken report, so the test
  // fixes no wording and checks that both routes report the same text.
  std::string attendu;
  EXPECT_NE(codeOf([&] { r.CreateReport(); }, &attendu), S_OK);
  r.CreateReportAsync();
  Attendre([&] { return r.get_IsCreateReportAsyncBusy(); });
  EXPECT_TRUE(r.get_IsCreateReportAsyncError());
  EXPECT_EQ(r.get_CreateReportAsyncErrorMessage(), attendu);
  EXPECT_NE(Journal().find(attendu), std::string::npos);
  EXPECT_EQ(r.get_ResultCreateReportAsync().get(), premier.get());

  // Success again clears the error and the message, and replaces the result.
  report->SetzrModele(modele);
  r.CreateReportAsync();
  Attendre([&] { return r.get_IsCreateReportAsyncBusy(); });
  EXPECT_FALSE(r.get_IsCreateReportAsyncError());
  EXPECT_EQ(r.get_CreateReportAsyncErrorMessage(), "");
  // Comparing addresses is meaningful because premier is still held, so the new result cannot have
  // been given the old one's address.
  EXPECT_NE(r.get_ResultCreateReportAsync().get(), premier.get());
  EXPECT_EQ(premier.get_CountBreaking(), 1);  // the replaced result lives while held
}

TEST_F(ReportExecution, AsyncRecordListAndAReleaseDuringTheRun) {
  OuvrirSQLite();
  Placer(biCategorie, fListing);
  report->SetEtatType(etListing);
  {
    client::Report r = Report();
    r.GetRecordListAsync();
    Attendre([&] { return r.get_IsGetRecordListAsyncBusy(); });
    ASSERT_FALSE(r.get_IsGetRecordListAsyncError()) << r.get_GetRecordListAsyncErrorMessage();
    // Only the category is listed here, so Papier's two order lines give one record.
    EXPECT_EQ(r.get_ResultGetRecordListAsync().get_Count(), 2);  // one record per category
    EXPECT_EQ(r.get_ResultGetRecordListAsync().get(), r.get_ResultGetRecordListAsync().get());
  }
  // The object released while its worker waits: the worker's reference keeps it until the end.
  VtaAutomationLock();
  {
    client::Report r = Report();
    r.GetRecordListAsync();
    r.CreateReportAsync();  // the other operation runs beside it
  }
  // No worker can finish while this thread holds the lock, so the count cannot have dropped to
  // zero although the client object is already gone.
  EXPECT_GE(RunningWorkers(), 1);
  VtaAutomationUnlock();
  // Must follow the unlock, or it would wait for workers that are themselves waiting for this
  // thread.
  WaitForWorkers();
  EXPECT_EQ(RunningWorkers(), 0);
}

TEST_F(ReportExecution, CallsFromTwoThreadsWhileWorkersRun) {
  OuvrirSQLite();
  CroiseParCategorie();
  client::Report r = Report();
  client::Report s = Report();  // made here: objects are made under a member's lock, as a client gets them
  // The lambda uses s by reference, so the thread has to be joined before s goes out of scope.
  std::thread autre([&] {
    // Each thread polls only its own object, but both objects work on the same report and
    // connection, so the runs depend on the automation lock to keep them apart.
    for (int i = 0; i < 3; ++i) {
      s.CreateReportAsync();
      Attendre([&] { return s.get_IsCreateReportAsyncBusy(); });
      EXPECT_FALSE(s.get_IsCreateReportAsyncError()) << s.get_CreateReportAsyncErrorMessage();
    }
  });
  for (int i = 0; i < 3; ++i) {
    r.CreateReportAsync();
    while (r.get_IsCreateReportAsyncBusy()) EXPECT_EQ(r.get_Title(), "");  // members wait, polls do not
    EXPECT_FALSE(r.get_IsCreateReportAsyncError()) << r.get_CreateReportAsyncErrorMessage();
  }
  autre.join();
}

}  // namespace
}  // namespace vantelo::automation::vantelo_classes
