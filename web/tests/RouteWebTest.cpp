// A web reporting end to end: a drop-down report and a cross-tab filtered by it, saved to files
// and read back, the cross-tab bound to its page, its drop-down value read, its result computed
// on the demonstration database and on SQLite, and its merged label runs recorded by the web
// ranges. The expected grid comes from the database's own SQL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Registry.h"
#include "core/tests/support/TestSupport.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Table.h"
#include "project/Login.h"
#include "project/tests/support/ServeurTest.h"
#include "report/engine/ZonesReport.h"
#include "web/TableurWeb.h"
#include "web/tests/WebFixture.h"

namespace vantelo::testing {
namespace {

// Checks the whole path from saved reporting to computed grid by comparing the grid with SQL run
// on the same connection. The fixture's state is a current target: Cibler picks a project's
// connection and model, and the table, column and query helpers then work on those two pointers.
// The order of calls matters: the connection is opened on a database, Modeliser fills the BI
// fields, CreerEtRelire builds and reloads the reporting from them, and Parcourir computes it and
// checks it. The server test runs Cibler and Modeliser again, so that the same helpers act on the
// client's project.
class RouteWebTest : public WebFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because Cibler needs its project. The web classes are registered
    // for tWeb so that the spreadsheet and ranges created in Parcourir pass its casts to
    // TzrTableurWeb and TzrRangeWeb.
    WebFixture::SetUp();
    DefinirClassesTableur(tWeb, std::make_shared<TzrTableurWebClass>(), std::make_shared<TzrRangeWebClass>(),
                          std::make_shared<TzrMasqueWebClass>());
    Cibler(*projet);
  }
  void TearDown() override {
    // Connections are closed while the projects they were taken from still exist. The client goes
    // before the login, whose raw pointer it was given, and the server goes last.
    for (TzrConnexion* c : connexions) c->FermerConnexion();
    client.reset();
    login.reset();
    serveur.reset();
    WebFixture::TearDown();
    DefinirClassesTableur(tExcel, nullptr, nullptr, std::make_shared<TzrMasqueClass>());
    // The environment belongs to the process, so a value left here would reach the tests that run
    // next.
    unsetenv("VANTELO_DATA_DIR");
  }

  // Makes the project's connection and model the ones the helpers below work on.
  void Cibler(TzrProjetWeb& aProjet) {
    connexion = aProjet.zrConnSourceList().GetByNom("Demonstration");
    // The cast gives null if the node found under that path is not a TzrModele.
    modele = dynamic_cast<TzrModele*>(aProjet.zrConnSourceList().GetModeleByNomArbre("Demonstration/Ventes"));
    connexions.push_back(connexion);
  }

  // Adds the table to the current model's list and returns it so that columns can be attached.
  // Nothing here deletes it.
  TzrTable* Table(const std::string& aNom, const std::string& aAlias) {
    auto* table = new TzrTable(modele, modele->zrTableList(), aNom);
    table->SetAlias(aAlias);
    modele->zrTableList()->Add(table);
    return table;
  }
  static TzrChamp* Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType) {
    // Text columns get 60 as last argument and the other types 0, so PRODUCT_NAME gets 60 and
    // QUANTITY gets 0.
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 60 : 0);
    aTable->zrChampList().Add(champ);
    return champ;
  }
  // Exposes a column to reports through the model's BI list. Reports are built on these objects,
  // not on the columns themselves.
  TzrChampBI* ChampBI(TzrChamp* aColonne) {
    auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), aColonne, nullptr);
    modele->zrChampBIList().Add(bi);
    return bi;
  }
  // The model: products joined to their order lines.
  void Modeliser() {
    // A second call, after Cibler has moved to another project, builds the same model there and
    // overwrites the bi fields, which then point into the new model.
    TzrTable* produits = Table("PRODUCTS", "P");
    TzrTable* lignes = Table("ORDER_LINES", "L");
    TzrChamp* produitId = Colonne(produits, "PRODUCT_ID", ftzrNumerique);
    biNom = ChampBI(Colonne(produits, "PRODUCT_NAME", ftzrTexte));
    categorie = Colonne(produits, "CATEGORY", ftzrTexte);
    biCategorie = ChampBI(categorie);
    // The two PRODUCT_ID columns get no BI field, since they serve the join and no report shows
    // them.
    TzrChamp* ligneProduit = Colonne(lignes, "PRODUCT_ID", ftzrNumerique);
    biQuantite = ChampBI(Colonne(lignes, "QUANTITY", ftzrNumerique));
    // The sum matches the SUM(L.QUANTITY) of the expected query in Parcourir.
    biQuantite->SetAgregation(aSomme);
    auto* jointure = new TzrJointure(modele, produitId, ligneProduit, nullptr, nullptr, tjSimple, oEgal, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);
  }
  static void CreerBaseSQLite(const std::filesystem::path& aFichier) {
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::SQLite;
    spec.database = aFichier.string();
    std::unique_ptr<backends::Session> session = backends::OpenSession(spec);
    // Product 1 has two order lines, so its quantity must be summed: 5 + 2 = 7. "Bureau" should
    // then give Papier 4, Stylo bleu 7 and Stylo rouge 1, while Café, of the other category, must
    // be filtered out.
    for (const char* sql :
         {"CREATE TABLE PRODUCTS (PRODUCT_ID INTEGER, PRODUCT_NAME VARCHAR(60), CATEGORY VARCHAR(40))",
            "CREATE TABLE ORDER_LINES (PRODUCT_ID INTEGER, QUANTITY INTEGER)",
            "INSERT INTO PRODUCTS VALUES (1, 'Stylo bleu', 'Bureau'), (2, 'Stylo rouge', 'Bureau'), "
            "(3, 'Papier', 'Bureau'), (4, 'Café', 'Cuisine')",
            "INSERT INTO ORDER_LINES VALUES (1, 5), (2, 1), (3, 4), (1, 2), (4, 7)"}) {
      session->Prepare(sql)->Execute();
    }
    // Rows still in an open transaction would be lost when the session closes at the end of this
    // method, before the project's connection reads the file.
    if (session->InTransaction()) session->Commit();
  }
  // Points the current connection at the file. Cibler must have run, and the connection is
  // reinitialised last, once the driver, syntax and parameters are all set.
  void ConnecterSQLite(const std::filesystem::path& aFichier) {
    connexion->SetCoucheDBExpress("SQLite");
    connexion->SetPilote("");
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut("SQLite", "", false, syntaxe);
    connexion->SetSyntaxeSQL(syntaxe);
    connexion->IsUniDAC = true;
    StringList parametres;
    parametres.SetValue("Database", aFichier.string());
    parametres.SetValue("FetchRows", "100");
    connexion->SetParametreCommaText(parametres.CommaText());
    connexion->ReInitialiserConnection(false, true);
  }

  // The reporting "Tableau de bord": a drop-down "Categorie" and a cross-tab "Ventes" of the
  // quantities by category and product, filtered on the drop-down's category. Saved, then the
  // project's reportings are read back from the files.
  void CreerEtRelire() {
    TzrReporting& reporting = Reporting("Tableau de bord");
    TzrPage& page = Page(reporting, "Accueil");
    Report(page, "Categorie", etComboBox, 1, 1);
    TzrReport& ventes = Report(page, "Ventes", etTableau, 2, 1);
    // The order of this list gives the grid's columns: category in 0, product in 1, and the
    // quantity after them in 2, as Parcourir reads them.
    for (auto [bi, fonction] : {std::pair{biCategorie, fLigne}, std::pair{biNom, fLigne}}) {
      TzrChampReportList& liste = ventes.GetChampReportList(fonction);
      auto* champ = new TzrChampReport(&ventes, &liste, bi);
      champ->Fonction = fonction;
      // Ascending order lines the rows up with the ORDER BY of the expected query, which is
      // compared row by row.
      champ->SetTri(tCroissant);
      liste.Add(champ);
    }
    TzrChampReportList& indicateurs = ventes.GetChampReportList(fIndicateur);
    auto* quantite = new TzrChampReport(&ventes, &indicateurs, biQuantite);
    quantite->Fonction = fIndicateur;
    quantite->SetAgregation(aSomme);
    indicateurs.Add(quantite);
    // Both totals are set with false, and Parcourir counts on a grid with no total row: its height
    // below the headings must equal the number of products.
    ventes.SetTotalLigne(aSomme, false);
    ventes.SetTotalColonne(aSomme, false);
    auto* filtre = new TzrFiltreReport(&ventes);
    ventes.GetzrFiltreWhere()->AjouterEnfant(filtre);
    filtre->SetChoix(cListe);
    filtre->SetzrChamp(biCategorie);
    filtre->SetOperateur(opEgal);
    // The link to the drop-down is by name, so this text must equal the name given to that report
    // above.
    filtre->Liste1 = "Categorie";
    // A value that is no category of the test data. Parcourir later expects the chosen category in
    // its place, which shows that the drop-down's value replaced the stored one.
    filtre->Valeur1().SetCommaText("ancienne");
    {
      // The same call is repeated in Parcourir after the reload. Finding one filter here first
      // tells a badly built filter from one lost in the files.
      std::vector<TzrFiltreReport*> avant;
      ventes.RemplirFiltreComboList(true, avant, true, false, false);
      ASSERT_EQ(avant.size(), 1u);
    }
    reporting.Sauver(nullptr);
    projet->ChargerReportingList({});
    // A failed ASSERT leaves this helper but not the test that called it, which goes on to
    // Parcourir; that method looks the reporting up again by name and checks it for null.
    ASSERT_EQ(projet->zrReportingList().GetByNom("Tableau de bord")->ErreurChargement(), "");
  }

  // The rows of a query through the project's connection, each value as text.
  std::vector<std::vector<std::string>> Lire(const std::string& aSQL, int aColonnes) {
    // Goes through the current connection, so after Cibler on the client it reads the client's. A
    // query without rows gives an empty vector.
    auto query = connexion->zrConnectionSource()->CreerQuery();
    query->SetSQL(aSQL);
    TDataSet& donnees = query->DataSet();
    TzrQuery::ClassPatienceOpenQuery(donnees, true, false, 0);
    std::vector<std::vector<std::string>> lignes;
    for (; !donnees.Eof(); donnees.Next()) {
      std::vector<std::string> ligne;
      for (int i = 0; i < aColonnes; ++i) ligne.push_back(donnees.AsString(i));
      lignes.push_back(ligne);
    }
    return lignes;
  }
  // Reads a number as the grid may write it: spaces are dropped and a comma becomes the decimal
  // point, so "1 234,5" is read as 1234.5. Commas are not taken as thousands separators, and text
  // that starts with no number gives 0.
  static double Nombre(std::string aTexte) {
    std::string texte;
    for (char c : aTexte) {
      if (c == ',') texte += '.';
      else if (c != ' ') texte += c;
    }
    return std::strtod(texte.c_str(), nullptr);
  }

  // Runs the road for the category chosen in the drop-down and checks the grid and its merges.
  void Parcourir(TzrProjetWeb& aProjet, const std::string& aCategorie) {
    TzrReporting* reporting = aProjet.zrReportingList().GetByNom("Tableau de bord");
    ASSERT_NE(reporting, nullptr);
    ASSERT_TRUE(reporting->IsLoaded());
    TzrReportList liste;
    reporting->RemplirReportList(liste);
    TzrReport* combo = nullptr;
    TzrReport* ventes = nullptr;
    // Reports are found by name because the reload rebuilt them from the files; no pointer from
    // CreerEtRelire is used here.
    for (std::size_t i = 0; i < liste.Count(); ++i) {
      auto* r = dynamic_cast<TzrReport*>(liste.GetItem(i));
      if (r->Nom() == "Categorie") combo = r;
      if (r->Nom() == "Ventes") ventes = r;
    }
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(ventes, nullptr);
    // Cleared first so that exactly one value is selected, standing for the user's choice on the
    // page.
    combo->ValeurSelectionned.Clear();
    combo->ValeurSelectionned.Add(aCategorie);

    std::unique_ptr<TzrTableur> pilote = CreerTableur(ventes);
    // A cast to a reference throws if the factory returned another kind of spreadsheet, and so
    // fails the test.
    auto& tableur = dynamic_cast<TzrTableurWeb&>(*pilote);
    tableur.SeConnecter(false, false, "", 0);
    // Must come before the report is computed: the filter is expected to hold the drop-down's
    // category from here on.
    RecupererValeur(*ventes, tableur);
    std::vector<TzrFiltreReport*> filtres;
    ventes->RemplirFiltreComboList(true, filtres, true, false, false);
    ASSERT_EQ(filtres.size(), 1u) << ventes->Commentaire(1, 1, 1, 1, std::string(), false, false, false);
    EXPECT_EQ(filtres[0]->Valeur1().CommaText(), aCategorie);
    // A run stopped half-way leaves its merges in a role's range; this run must not carry them.
    auto* reste = dynamic_cast<TzrRangeWeb*>(
        RangeDeTravail(ventes->GetFormatReport(static_cast<TDispositionCelluleType>(0))));
    ASSERT_NE(reste, nullptr);
    // The planted merge lies at 40 to 41, well outside the three-row "Bureau" grid. If it leaked
    // into the result, it would show up as an extra entry in the list of merges below.
    reste->FusionList().Add(std::make_unique<TzrFusion>(40, 40, 41, 41));
    TzrResultatReport resultat = CreerReportWeb(*ventes, tableur);
    tableur.SeDeconnecter();

    // The inner join leaves out products without order lines, like the model's tjSimple join.
    const auto attendu = Lire("SELECT P.PRODUCT_NAME, SUM(L.QUANTITY) FROM PRODUCTS P JOIN ORDER_LINES L ON "
                              "L.PRODUCT_ID = P.PRODUCT_ID WHERE P.CATEGORY = '" +
                                  aCategorie + "' GROUP BY P.PRODUCT_NAME ORDER BY P.PRODUCT_NAME",
                              2);
    // With a single product the category would cover one row, and there would be no run of labels
    // to merge.
    ASSERT_GE(attendu.size(), 2u);
    ASSERT_EQ(resultat.Tableaux.size(), 1u);
    const TzrTableauSimple& grille = *resultat.Tableaux[0];
    // Heading height, used as the index of the first data row.
    const int haut = grille.GetHauteurColonne(false);
    ASSERT_EQ(grille.GetHauteur(true) - haut, static_cast<int>(attendu.size()));
    for (std::size_t i = 0; i < attendu.size(); ++i) {
      const int ligne = haut + static_cast<int>(i);
      SCOPED_TRACE(attendu[i][0]);
      // The category is expected in every row, including those the merge covers, because merging
      // must not blank the values beneath.
      EXPECT_EQ(grille.GetCellule(ligne, 0)->Valeur, aCategorie);
      EXPECT_EQ(grille.GetCellule(ligne, 1)->Valeur, attendu[i][0]);
      // Compared as numbers, since the grid and the database may format the same quantity
      // differently.
      EXPECT_DOUBLE_EQ(Nombre(grille.GetCellule(ligne, 2)->Valeur), Nombre(attendu[i][1]));
    }
    // The one run of equal labels: the category over every product row.
    ASSERT_NE(grille.zrFusionList(), nullptr);
    std::vector<std::vector<int>> fusions;
    for (std::size_t i = 0; i < grille.zrFusionList()->Count(); ++i) {
      const TzrFusion& f = *grille.zrFusionList()->GetItem(i);
      fusions.push_back({f.PremiereLigne, f.PremiereColonne, f.DerniereLigne, f.DerniereColonne});
    }
    // For the three "Bureau" products under a heading one row high, this is {1, 0, 3, 0}: rows 1
    // to 3 of column 0. Product names are distinct after the GROUP BY, so column 1 adds no merge.
    EXPECT_EQ(fusions, (std::vector<std::vector<int>>{{haut, 0, haut + static_cast<int>(attendu.size()) - 1, 0}}));
    // The ranges were emptied for the next table.
    for (std::size_t role = 0; role < NombreIdentifiants<TDispositionCelluleType>(); ++role) {
      auto* range = dynamic_cast<TzrRangeWeb*>(
          RangeDeTravail(ventes->GetFormatReport(static_cast<TDispositionCelluleType>(role))));
      ASSERT_NE(range, nullptr);
      EXPECT_EQ(range->FusionList().Count(), 0u);
    }
  }

  // Connections picked by Cibler that TearDown still has to close. An entry must be removed before
  // its project is destroyed.
  std::vector<TzrConnexion*> connexions;
  // This pointer and the model are set by Cibler, the BI fields by Modeliser. They follow the
  // latest target and own nothing.
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
  TzrChamp* categorie = nullptr;
  TzrChampBI* biCategorie = nullptr;
  TzrChampBI* biNom = nullptr;
  TzrChampBI* biQuantite = nullptr;
  // Holds the SQLite file. Declared before the login, server and client, so it is destroyed after
  // them.
  TempDir donnees;
  std::unique_ptr<TzrLogin> login;
  std::unique_ptr<ServeurTest> serveur;
  std::unique_ptr<TzrProjetWeb> client;
};

TEST_F(RouteWebTest, FromFilesOnSQLite) {
  CreerBaseSQLite(donnees.Path() / "ventes.db");
  ConnecterSQLite(donnees.Path() / "ventes.db");
  Modeliser();
  CreerEtRelire();
  Parcourir(*projet, "Bureau");
}

TEST_F(RouteWebTest, FromFilesOnTheDemonstrationDatabase) {
  OuvrirBaseDemonstration(*connexion, donnees.Path());
  Modeliser();
  CreerEtRelire();
  // Takes a category from the data itself, so the test need not know the database's contents. An
  // aggregate without GROUP BY returns exactly one row. The category must still have at least two
  // products with order lines, or Parcourir stops.
  const auto categories = Lire("SELECT MIN(CATEGORY) FROM PRODUCTS", 1);
  ASSERT_EQ(categories.size(), 1u);
  Parcourir(*projet, categories[0][0]);
}

TEST_F(RouteWebTest, ThroughTheServerInEveryTransferMode) {
  CreerBaseSQLite(donnees.Path() / "ventes.db");
  ConnecterSQLite(donnees.Path() / "ventes.db");
  Modeliser();
  // Up to here the work is done on the fixture's own project, which writes the reporting to the
  // files the server will deliver.
  CreerEtRelire();

  for (const bool isSecurise : {false, true}) {
    SCOPED_TRACE(isSecurise ? "secured" : "compatible");
    // Without test certificates the secured pass is skipped, not failed.
    if (isSecurise && !CertificatsTest::Instance().Ok) continue;
    if (client) {
      // On the second pass the old client's connection is closed and taken off the list before the
      // client goes; otherwise TearDown would use a pointer into a destroyed project. The fixture
      // project's own connection stays first in the list.
      connexions.back()->FermerConnexion();
      connexions.pop_back();
      client.reset();
    }
    login = std::make_unique<TzrLogin>();
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    // The settings are written before the server and the client's project are created, and again
    // on each pass because the compatible mode changes.
    machine.WriteInteger("ServeurDelaiLecture", testing::kDelaiLectureTestMs);
    machine.WriteInteger("ServeurDelaiConnexion", 2000);
    machine.WriteInteger("ServeurModeCompatible", isSecurise ? 0 : 1);
    machine.WriteString("ServeurFichierCA", CertificatsTest::Instance().CA);
    // The old server is destroyed first: a plain assignment would build the new one while the old
    // one was still running.
    serveur.reset();
    serveur = std::make_unique<ServeurTest>(dossiers.Path(), isSecurise);
    ASSERT_TRUE(serveur->Ok());
    // The project, user and password accepted here must match those given to the login and the
    // client below.
    serveur->Logins = {"Ventes/Admin/mdp"};
    login->SetTypeLogin(cTCPIP);
    login->SetHostIP("127.0.0.1");
    login->SetPort(serveur->Port());
    login->SetNomUtilisateur("Admin");
    login->SetMotDePasseViaClair("mdp");
    // The client's project: the same users and models, its reportings read through the server.
    client = std::make_unique<TzrProjetWeb>(nullptr, login.get(), nullptr, "Ventes", "");
    Equiper(*client);
    Cibler(*client);
    // The client has its own connection and model, so both are set up again; the database file
    // already exists and is shared.
    ConnecterSQLite(donnees.Path() / "ventes.db");
    Modeliser();
    for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
      SCOPED_TRACE(std::string(IdentifiantEnum(mode)));
      serveur->Mode = mode;
      // The command list keeps growing across modes, so the check compares it with its size just
      // before this load.
      const std::size_t avant = serveur->Commandes().size();
      // Reloading for each mode makes the reporting travel again, and Parcourir then works on what
      // that mode delivered.
      client->ChargerReportingList({});
      // The reporting came through the server, not from the shared folder.
      EXPECT_GT(serveur->Commandes().size(), avant);
      Parcourir(*client, "Bureau");
    }
  }
}

}  // namespace
}  // namespace vantelo::testing
