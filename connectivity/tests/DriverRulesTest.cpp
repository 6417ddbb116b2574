// Rules of the drivers and of the built-in databases that need no server.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "connectivity/Connection.h"
#include "connectivity/Entrepot.h"
#include "connectivity/ParametresDefaut.h"
#include "connectivity/drivers/UniDACDriver.h"
#include "connectivity/tests/DriverSupport.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/tests/SettingsSandbox.h"
#include "core/Systeme.h"

namespace vantelo::testing {
namespace {

// Points the data folder at a temporary folder for one test.
class DossierDonnees {
 public:
  // setenv changes the whole process, so two tests using this must not run at the same time in one
  // process. FDossier is constructed before this body runs, so its path can already be used here;
  // the final 1 replaces any value already set.
  DossierDonnees() { setenv("VANTELO_DATA_DIR", FDossier.Path().c_str(), 1); }
  // The body runs before FDossier is destroyed, so the variable no longer names the temporary
  // folder once that is gone. The variable is removed, not put back to an earlier value.
  ~DossierDonnees() { unsetenv("VANTELO_DATA_DIR"); }
  std::string Chemin(const std::string& aNom) const { return (FDossier / aNom).string(); }

 private:
  TempDir FDossier;
};

// Reads the data folder twice: first from a setting written through Registry, then after the hive
// file has been overwritten with text that does not parse.
TEST(BaseIntegree, DataFolderComesFromTheSettingsAndACorruptHiveIsAnError) {
  ScopedSettingsFolders dossiers;
  // With the variable still set, the answer could come from the environment and the setting would
  // go untested.
  unsetenv("VANTELO_DATA_DIR");
  const std::filesystem::path reglee = dossiers.Path() / "donnees";
  {
    // The inner block ends this object's life before the hive file is overwritten by hand below.
    Registry utilisateur(HKEY_CURRENT_USER);
    ASSERT_TRUE(utilisateur.OpenKey(CleRegistreParametre(), true));
    utilisateur.WriteString("RepertoireDonnees", reglee.string());
  }
  // The setting is stored without a final slash and the result carries one, so callers can append
  // a file name directly: ".../donnees" comes back as ".../donnees/".
  EXPECT_EQ(RepertoireDonnees(), reglee.string() + "/");
  // A damaged hive never sends the user to the default folder, other databases than the set ones.
  WriteFileText(HiveFile(HKEY_CURRENT_USER), "[a\n");
  // "[a" opens a section header that is not closed. The test demands an exception here, not a
  // fallback value.
  EXPECT_THROW(RepertoireDonnees(), ExceptionDetail);
}

// Sets the warehouse up in an empty temporary folder, checks the connection's properties, then
// queries the file through the session to confirm that the engine agrees with them.
TEST(BaseIntegree, WarehouseIsAnEmbeddedDialectOneFileWithTheBooleanDomain) {
  DossierDonnees donnees;
  TzrConnexion dw(nullptr);
  dw.InitialiserDW();
  const std::string chemin = donnees.Chemin("Datawarehouse.zrd");
  EXPECT_TRUE(std::filesystem::exists(chemin));
  EXPECT_EQ(dw.GetNom(), "Datawarehouse");
  EXPECT_EQ(dw.CoucheDBExpress(), "Firebird");
  // The database is named as host, colon, path, which is why the computer's name is joined to the
  // file's path here.
  EXPECT_EQ(dw.Database(), NomOrdinateur() + ":" + chemin);
  EXPECT_EQ(dw.User_name(), "sysdba");
  EXPECT_EQ(dw.Password(), MotDePasseMoteurParDefaut());
  EXPECT_EQ(dw.Parametre().Values("SQLDialect"), "1");
  EXPECT_EQ(dw.SyntaxeSQL().DelimTexteG, "\"");
  EXPECT_EQ(dw.SyntaxeSQL().FormatDate, "MDY");
  EXPECT_EQ(dw.SyntaxeSQL().JointureTotale, "FULL OUTER JOIN");

  // "this computer:path" opens the file with the embedded engine.
  {
    // The session and both result sets live in this block, so the results are released before the
    // connection is closed below.
    backends::Session& session = dw.zrConnectionSource()->Session();
    auto domaine = session.Query("SELECT COUNT(*) FROM RDB$FIELDS WHERE RDB$FIELD_NAME = 'ZRBOOLEAN'");
    ASSERT_TRUE(domaine->Next());
    // COUNT(*) returns a row even when nothing matches, so Next() alone would prove little; the
    // value 1 shows that the domain exists.
    EXPECT_EQ(domaine->GetInteger(0), 1);
    // Double-quoted text is a literal in the warehouse dialect.
    auto texte = session.Query("SELECT \"abc\" FROM RDB$DATABASE");
    ASSERT_TRUE(texte->Next());
    // Only the first three characters are compared, so padding that the engine may add after the
    // text does not matter.
    EXPECT_EQ(std::string(texte->GetText(0)).substr(0, 3), "abc");
  }
  dw.FermerConnexion();
  EXPECT_FALSE(dw.zrConnectionSource()->IsConnected());

  // Set up again, the file is reused as it is.
  EXPECT_FALSE(CreerBaseIntegree(chemin, false));
}

// Sets up the demonstration base, then checks it from three sides: table names, row counts and the
// column types of one table.
TEST(BaseIntegree, DemonstrationHoldsTheSalesDataSet) {
  DossierDonnees donnees;
  TzrConnexion demo(nullptr);
  // Given before the setup and checked again after it: InitialiserDemonstration must leave this
  // syntax setting as the caller put it.
  demo.SyntaxeSQL().ParametreFinRequete = "ROWS 10";
  demo.InitialiserDemonstration("Demonstration");
  EXPECT_EQ(demo.GetNom(), "Demonstration");
  EXPECT_EQ(demo.Database(), NomOrdinateur() + ":" + donnees.Chemin("Demonstration.zrd"));
  EXPECT_EQ(demo.SyntaxeSQL().ParametreFinRequete, "ROWS 10");

  const StringList& tables = demo.RafraichirNomTableList();
  // The order counts too. ORDER_LINES is expected before ORDERS although '_' comes after 'S' in
  // ASCII, so a plain byte sort of these names would fail here.
  EXPECT_EQ(tables.CommaText(), "CUSTOMERS,ORDER_LINES,ORDERS,PRODUCTS,REGIONS");
  struct Cas {
    const char* table;
    std::int64_t lignes;
  };
  for (const Cas& cas : {Cas{"REGIONS", 5}, Cas{"CUSTOMERS", 20}, Cas{"PRODUCTS", 12}, Cas{"ORDERS", 240}}) {
    auto query = demo.zrConnectionSource()->CreerQuery();
    query->SetSQL(std::string("SELECT COUNT(*) FROM ") + cas.table);
    // ASSERT leaves the test at once, so Value(0) is not read from a data set that failed to open.
    ASSERT_TRUE(TzrQuery::ClassPatienceOpenQuery(query->DataSet(), false, false, 0));
    EXPECT_EQ(query->DataSet().Value(0).AsInteger(), cas.lignes) << cas.table;
  }
  std::vector<TChampStructure> champs;
  demo.RemplirChampList("ORDERS", champs);
  // The size is asserted first because the next line indexes the third column.
  ASSERT_EQ(champs.size(), 4u);
  EXPECT_EQ(champs[2].TypeChamp, ftzrDateTime);
}

// The name becomes a file name in the data folder, as in "Demonstration" giving Demonstration.zrd.
// An empty name, a parent reference and names with a separator must therefore be refused. Each
// name gets a new connection, so one refusal cannot influence the next.
TEST(BaseIntegree, DemonstrationNameMustStayAFileName) {
  DossierDonnees donnees;
  for (const char* nom : {"", "..", "../ailleurs", "a/b"}) {
    TzrConnexion demo(nullptr);
    EXPECT_THROW(demo.InitialiserDemonstration(nom), ExceptionDetail) << nom;
  }
}

// A project reached through the project server has "/" for system folder: the built-in
// connections it sets up are not written under the file system's root.
TEST(BaseIntegree, SetUpInAProjectWithoutFolderWritesNoDocument) {
  struct ProjetSansDossier : TestProjet {
    std::string CheminKernfold() const override { return "/"; }
  };
  DossierDonnees donnees;
  // Installs the product data for the whole test, so both projects below run under the same
  // conditions.
  ScopedProduit produit(pData);
  // The process id keeps runs apart, since the last check looks at a path outside the temporary
  // folder, where a fixed name could be found from elsewhere.
  const std::string nom = "DemoSansDossier" + std::to_string(getpid());
  {
    // Control case: with an ordinary project the same call does write the .inf document. Without
    // it, the missing folder checked at the end would prove nothing.
    TestProjet projet;
    projet.Ajouter("x")->InitialiserDemonstration(nom);
    EXPECT_TRUE(std::filesystem::exists(projet.DossierModele(nom) / (nom + ".inf")));
  }
  ProjetSansDossier projet;
  TzrConnexion* demo = projet.Ajouter("x");
  demo->InitialiserDemonstration(nom);
  // The setup itself must still succeed; only the writing of the document is left out.
  EXPECT_EQ(demo->GetNom(), nom);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path("/Modele") / nom));
}

TEST(PiloteUniversel, ProvidersFollowTheAccessLayer) {
  // Three access layers have a provider of another name (Firebird, MSSQL, AS400); PostgreSQL and
  // ODBC keep their own.
  EXPECT_EQ(TzrUniDACConnection::ClassFournisseur("Firebird"), "Interbase");
  EXPECT_EQ(TzrUniDACConnection::ClassFournisseur("MSSQL"), "SQL Server");
  EXPECT_EQ(TzrUniDACConnection::ClassFournisseur("AS400"), "DB2");
  EXPECT_EQ(TzrUniDACConnection::ClassFournisseur("PostgreSQL"), "PostgreSQL");
  EXPECT_EQ(TzrUniDACConnection::ClassFournisseur("ODBC"), "ODBC");
}

// Binds each parameter list without opening anything, then reads back one provider option per row.
TEST(PiloteUniversel, BindingSetsProviderOptions) {
  struct Cas {
    std::string couche, parametres, option, valeur;
  };
  // Both Unicode character sets switch UseUnicode on. WIN1252 leaves it empty and shows up under
  // Charset instead, hence two rows with the same parameters. "Initial schema=ventes" is quoted
  // because its name holds a space, which would otherwise split the comma text.
  const Cas cas[] = {
      {"Firebird", "Database=/x.fdb,ServerCharSet=UTF8,FetchRows=500", "UseUnicode", "True"},
      {"Firebird", "Database=/x.fdb,ServerCharSet=UNICODE_FSS,FetchRows=1", "UseUnicode", "True"},
      {"Firebird", "Database=/x.fdb,ServerCharSet=WIN1252,FetchRows=1", "UseUnicode", ""},
      {"Firebird", "Database=/x.fdb,ServerCharSet=WIN1252,FetchRows=1", "Charset", "WIN1252"},
      {"PostgreSQL", "Database=d,HostName=h,\"Initial schema=ventes\",FetchRows=1", "Schema", "ventes"},
      {"ODBC", "Database=MaSource,UseUnicode=True,FetchRows=1", "UseUnicode", "True"},
  };
  for (const Cas& c : cas) {
    TzrConnexion connexion(nullptr, nullptr, "C", c.couche, "");
    StringList parametres;
    parametres.SetCommaText(c.parametres);
    // The driver receives the connection's address, so the connection is declared first and
    // outlives it.
    TzrUniDACConnection pilote(&connexion);
    pilote.AffecterConnection(parametres, c.couche);
    EXPECT_EQ(pilote.OptionsFournisseur().Values(c.option), c.valeur) << c.couche << " " << c.parametres;
  }
  // The ODBC data source goes in the server, a database in the database.
  TzrConnexion odbc(nullptr, nullptr, "C", "ODBC", "");
  TzrUniDACConnection pilote(&odbc);
  pilote.AffecterConnection(StringList{"Database=MaSource", "FetchRows=500"}, "ODBC");
  EXPECT_EQ(pilote.Serveur(), "MaSource");
  EXPECT_EQ(pilote.BaseDeDonnees(), "");
  EXPECT_EQ(pilote.FetchRows(), 500);
  // A query created by the driver takes over the fetch size bound above, 500.
  EXPECT_EQ(pilote.CreerQuery()->DataSet().FetchRows, 500);
  // Without a fetch size the binding fails.
  EXPECT_THROW(pilote.AffecterConnection(StringList{"Database=MaSource"}, "ODBC"), ExceptionDetail);
  // A fetch size that is not a number is refused just like a missing one.
  EXPECT_THROW(pilote.AffecterConnection(StringList{"Database=MaSource", "FetchRows=abc"}, "ODBC"), ExceptionDetail);
}

TEST(PiloteUniversel, ProviderWithoutDriverIsReportedWhenOpening) {
  TzrConnexion connexion(nullptr, nullptr, "C", "MSSQL", "");
  TzrUniDACConnection pilote(&connexion);
  // Binding accepts a layer that has no driver; the error is expected only from Open().
  pilote.AffecterConnection(StringList{"Database=ventes", "HostName=serveur", "FetchRows=25"}, "MSSQL");
  try {
    pilote.Open();
    // FAIL() records the failure and returns from the test without throwing, so the handler below
    // cannot swallow it.
    FAIL() << "opened";
  } catch (const ExceptionDetail& e) {
    // The message names the access layer, "MSSQL", and not the provider it maps to, "SQL Server".
    EXPECT_EQ(e.what(), Msg(strrs_FournisseurIndisponible, "MSSQL"));
  }
  EXPECT_FALSE(pilote.IsConnected());
}

TEST(PiloteUniversel, UnreachableServerAndWrongPasswordCarryTheDatabaseMessage) {
  TzrConnexion connexion(nullptr, nullptr, "C", "PostgreSQL", "");
  TzrUniDACConnection pilote(&connexion);
  // Port 1 on the local machine is expected to have no listener, so this half needs no database
  // server.
  pilote.AffecterConnection(StringList{"Database=x", "HostName=127.0.0.1", "Port=1", "FetchRows=25"}, "PostgreSQL");
  try {
    pilote.Open();
    FAIL() << "opened";
  } catch (const ExceptionDetail& e) {
    EXPECT_FALSE(e.Detail().empty());
  }
  const char* pg = std::getenv("VANTELO_TEST_PG");
  // A plain return rather than a skip: the first half has already been checked and counts as a
  // result.
  if (!pg) return;
  auto faits = backends::testing::ServerFacts("VANTELO_TEST_PG");
  pilote.AffecterConnection(
      StringList{"Database=" + faits["dbname"], "HostName=" + faits["host"], "Port=" + faits["port"],
                 "User_name=" + faits["user"], "Password=faux", "FetchRows=25"},
      "PostgreSQL");
  // The same driver object is bound again after its failed opening, now to a real server with a
  // wrong password.
  EXPECT_THROW(pilote.Open(), ExceptionDetail);
}

// Compares the whole column type text, including the spaces around it, which differ between
// engines and are part of the expected result.
TEST(TypeChampBI, ColumnTypesPerEngine) {
  struct Cas {
    std::string couche, pilote, charset;
    TChampType type;
    int taille;
    bool interpreter;
    std::string attendu;
  };
  // For MSSQL, 4000 characters still give NVARCHAR(4000) and 4001 give NVARCHAR(MAX). With
  // interpreter false the {length} marker stays in place, even for a length of 5000. The ODBC row
  // gets Firebird's syntax through its driver name alone, and the lower-case "utf8" comes out as
  // UTF8.
  const Cas cas[] = {
      {"MSSQL", "", "", ftzrTexte, 4001, true, " NVARCHAR(MAX) "},
      {"MSSQL", "", "", ftzrTexte, 4000, true, " NVARCHAR(4000) "},
      {"MSSQL", "", "", ftzrTexte, 5000, false, " NVARCHAR({length}) "},
      {"Access", "", "", ftzrTexte, 10, true, ""},
      {"ODBC", "Firebird/InterBase(r) driver", "UTF8", ftzrTexte, 20, true, " VARCHAR(20)  CHARACTER SET UTF8 "},
      {"Firebird", "", "utf8", ftzrTexte, 20, true, " VARCHAR(20)  CHARACTER SET UTF8 "},
      {"Firebird", "", "", ftzrBooleen, 0, true, " ZRBOOLEAN "},
      {"MySQL", "", "", ftzrTexte, 40, true, "NVARCHAR(40) "},
      {"MySQL", "", "", ftzrTexte, 40, false, " NVARCHAR({length}) "},
      {"PostgreSQL", "", "", ftzrTime, 0, true, "TIME "},
      {"Oracle", "", "", ftzrDate, 0, true, " DATE "},
      {"Informix", "", "", ftzrDateTime, 0, true, "datetime year to second "},
  };
  for (const Cas& c : cas) {
    TzrConnexion connexion(nullptr, nullptr, "C", c.couche, c.pilote);
    // The character set reaches the type text through the connection's parameters, so it is set
    // before GetTypeChampBI is called.
    if (!c.charset.empty()) connexion.SetParametreCommaText("ServerCharSet=" + c.charset + ",FetchRows=1");
    ChampTest champ;
    champ.taille = c.taille;
    EXPECT_EQ(connexion.GetTypeChampBI(champ, c.type, c.interpreter), c.attendu) << c.couche << " " << c.taille;
  }
  TzrConnexion pg(nullptr, nullptr, "C", "PostgreSQL", "");
  ChampTest perso;
  perso.taille = 12;
  perso.personnalise = true;
  // A type given by the field replaces the engine's own. With length 12 the marker becomes
  // CHAR(12); uninterpreted, it stays as written.
  perso.typePersonnalise = "CHAR({length})";
  EXPECT_EQ(pg.GetTypeChampBI(perso, ftzrTexte, true), " CHAR(12)");
  EXPECT_EQ(pg.GetTypeChampBI(perso, ftzrTexte, false), " CHAR({length}) ");
  perso.groupe = true;
  // A group field yields no column type, even when it carries a custom one.
  EXPECT_EQ(pg.GetTypeChampBI(perso, ftzrTexte, true), "");
}

TEST(Structure, PartnerDescriptionsAreNotAvailable) {
  // Takes the place of the user interface, so the dialog is recorded and can be inspected instead
  // of waiting for an answer.
  ScopedScriptedUI ui;
  TzrConnexion connexion(nullptr, nullptr, "C", "ODBC", "");
  connexion.MAJDescriptionSalesdock();
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_NE(ui->dialogues[0].message.find(Msg(strrs_DescriptionSalesdockIndisponible)), std::string::npos);
  // With no descriptions to consult, the table name comes back unchanged.
  EXPECT_EQ(connexion.RetrouverNomTableSalesdock("Clients"), "Clients");
}

}  // namespace
}  // namespace vantelo::testing
