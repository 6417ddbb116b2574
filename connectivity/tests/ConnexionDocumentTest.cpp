/*
 * Checks how a connection is written to its XML document and read back. Most tests fill a
 * connection inside a temporary project, save it, then load the result into a second connection
 * object, so that what they compare has passed through the document and not through memory. Other
 * tests put a document in place by hand, or pass it as a transfer stream, before calling the load.
 * A document that is absent makes the load return false, while one that cannot be read makes it
 * throw and must leave the target connection untouched. Several tests change process-wide state
 * such as the umask, the file-size limit or an environment variable, and put it back before they
 * end.
 */
#include "connectivity/ConnexionDocument.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "connectivity/Connexion.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Codec.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/PasswordScrambler.h"
#include "core/TextCipher.h"
#include "core/TextEncoding.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;
using testing::ScopedProduit;
using testing::ScopedScriptedUI;
using testing::TestProjet;

// Built from a path fixed at compile time, so the tests find their data whatever the working
// directory is.
const fs::path kDonnees = fs::path(VANTELO_SOURCE_DIR) / "connectivity" / "tests" / "data";

// Reads in binary mode so that comparisons are byte for byte. A file that cannot be opened gives
// an empty string instead of an error.
std::string Lire(const fs::path& aChemin) {
  std::ifstream flux(aChemin, std::ios::binary);
  std::stringstream texte;
  texte << flux.rdbuf();
  return texte.str();
}

// Creates the folders above the file first, because the stream would not create them. The
// temporary stream is closed at the end of its statement, so the text is on disk before the caller
// goes on to load it.
void Ecrire(const fs::path& aChemin, const std::string& aTexte) {
  fs::create_directories(aChemin.parent_path());
  std::ofstream(aChemin, std::ios::binary) << aTexte;
}

// The two stored password forms differ on every save (random salt and first block).
std::string SansMotsDePasse(const std::string& aDocument) {
  // Compiled once and kept. The character class stops at a comma, a tag or a quote, so only the
  // value goes: "Password=abc,SQLDialect=1" becomes "Password=*,SQLDialect=1" and the entries
  // after it are still compared.
  static const std::regex motDePasse("Password=[^,<\"]*");
  return std::regex_replace(aDocument, motDePasse, "Password=*");
}

// A connection of every kind of content the document holds.
TzrConnexion* ConnexionComplete(TestProjet& aProjet) {
  TzrConnexion* conn = aProjet.Ajouter("Ventes", "Firebird");
  // The line break is held as the literal text "#13+#10". The accent and the characters "&", "<"
  // and ">" make the save encode and escape, so a slip in either shows up when the text is read
  // back.
  conn->Description = "Base des ventes#13+#10deuxième ligne & <balises>";
  conn->IsVisible = true;
  // Sets the pending owner only; it becomes the current owner when a save succeeds.
  conn->SetProprietaireModifie("Marie");
  conn->SetParametreCommaText("HostName=srv,Database=/data/ventes.fdb,User_Name=sysdba,Password=s3cret,SQLDialect=1");
  conn->IsIB = true;
  // The properties window ticks this option for a new connection, so false is the value that would
  // expose a load falling back on defaults.
  conn->IsOpenDansThread = false;
  conn->IsListeTableRefreshAuto = false;
  conn->CasseType = castMajuscule;
  TSyntaxeSQL syntaxe;
  // Starts from the Firebird defaults, then changes two fields, so the stored syntax differs from
  // what the layer name alone would give.
  SyntaxeSQLParDefaut("Firebird", "", false, syntaxe);
  syntaxe.SeparateurBiblioAS400 = "/";
  syntaxe.ParametreFinRequete = "ROWS 10";
  conn->SetSyntaxeSQL(syntaxe);
  // The quotes keep the second entry whole: its value contains blanks, which would otherwise
  // separate items.
  conn->VariableList.SetCommaText("Annee=2024,\"Societe=Le Grand Magasin\"");
  conn->AjouterNomTable("VENTES");
  conn->AjouterNomTable("CLIENTS");
  return conn;
}

// Asks for a load from the connection's own file. The fields not set here keep their defaults, so
// the document comes from disk and not from a stream.
TChargementInfo InfoFichier(const TzrConnexion& aConn, const std::string& aNom) {
  TChargementInfo info;
  info.Fichier = aConn.GetFichierConnexion();
  info.Nom = aNom;
  return info;
}

// ---- Saving -----------------------------------------------------------------------------------

TEST(ConnexionDocument, SavedDocumentMatchesTheExpectedFile) {
  TestProjet projet;
  ScopedScriptedUI ui;
  TzrConnexion* conn = ConnexionComplete(projet);
  ASSERT_TRUE(conn->Sauver());
  const std::string ecrit = Lire(conn->GetFichierConnexion());
  // Only the saved text is masked here, so the expected file must itself hold "Password=*"
  // wherever a password form stands.
  EXPECT_EQ(SansMotsDePasse(ecrit), Lire(kDonnees / "attendu" / "Ventes.inf"));
  // Searched in the unmasked text, since masking would hide a password written in clear.
  EXPECT_EQ(ecrit.find("s3cret"), std::string::npos);
  EXPECT_EQ(conn->Proprietaire(), "Marie");  // the pending owner takes effect with the save
  EXPECT_TRUE(ui->dialogues.empty());
}

// The document holds the database password: created for its owner only; a document that exists
// keeps the mode its installation gave it.
TEST(ConnexionDocument, NewDocumentIsPrivateAndAnExistingOneKeepsItsMode) {
  TestProjet projet;
  ScopedScriptedUI ui;
  // With this mask a file created in the ordinary way with 0666 would get 0644, so the 0600 found
  // below can only come from the save asking for it.
  const mode_t masque = ::umask(022);
  TzrConnexion* conn = ConnexionComplete(projet);
  ASSERT_TRUE(conn->Sauver());
  EXPECT_EQ(fs::status(conn->GetFichierConnexion()).permissions() & fs::perms::all, fs::perms(0600));
  // 0640 is neither the private mode of a new document nor what the mask would give by default, so
  // finding it again after the second save proves that the mode was carried over.
  fs::permissions(conn->GetFichierConnexion(), fs::perms(0640));
  ASSERT_TRUE(conn->Sauver());
  EXPECT_EQ(fs::status(conn->GetFichierConnexion()).permissions() & fs::perms::all, fs::perms(0640));
  ::umask(masque);
}

TEST(ConnexionDocument, SaveThenLoadGivesTheSameConnection) {
  TestProjet projet;
  TzrConnexion* conn = ConnexionComplete(projet);
  ASSERT_TRUE(conn->Sauver());

  // A separate object that is not added to the project, so each value checked below had to come
  // from the document.
  TzrConnexion relu(&projet);
  ASSERT_TRUE(relu.Charger(InfoFichier(*conn, "Ventes"), false));
  EXPECT_EQ(relu.Description, conn->Description);
  EXPECT_EQ(relu.CoucheDBExpress(), "Firebird");
  // The same entries, followed by the driver libraries the load completes.
  EXPECT_EQ(relu.GetParametreCommaText().rfind(conn->GetParametreCommaText() + ",GetDriverFunc=", 0), 0u);
  // The document holds the password only in stored forms, so this proves that the load turns one
  // back into clear text.
  EXPECT_EQ(relu.Password(), "s3cret");
  EXPECT_EQ(relu.SyntaxeSQL(), conn->SyntaxeSQL());
  EXPECT_EQ(relu.VariableList, conn->VariableList);
  EXPECT_EQ(relu.NomTableList(), conn->NomTableList());
  EXPECT_EQ(relu.CasseType, castMajuscule);
  EXPECT_TRUE(relu.IsIB);
  EXPECT_FALSE(relu.IsOpenDansThread);
  EXPECT_FALSE(relu.IsListeTableRefreshAuto);
  EXPECT_TRUE(relu.IsVisible);
  EXPECT_EQ(relu.Proprietaire(), "Marie");
  // A load fills the pending owner as well as the current one, so saving again without a change
  // keeps the same owner.
  EXPECT_EQ(relu.ProprietaireModifie(), "Marie");
  EXPECT_EQ(relu.FamilleConnectionSource(), cInterbase);
}

TEST(ConnexionDocument, FailedSaveIsReportedAndKeepsTheOwnerAndTheOldDocument) {
  TestProjet projet;
  ScopedScriptedUI ui;
  TzrConnexion* conn = ConnexionComplete(projet);
  // The pending owner is still "Marie", so this first save replaces "Admin" with "Marie". That
  // gives a known owner before the failing save.
  conn->SetProprietaire("Admin");
  ASSERT_TRUE(conn->Sauver());
  const std::string avant = Lire(conn->GetFichierConnexion());

  conn->SetProprietaireModifie("Paul");
  conn->Description = "changée";
  // The new document cannot be written whole (a file-size limit, as a full disk would do).
  struct rlimit ancienne {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &ancienne), 0);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that the save can report.
  const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = ancienne;
  // Far fewer bytes than the document needs. Only the soft limit is lowered, so the process may
  // raise it again afterwards without special rights.
  limite.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  // The result is kept and checked later, so the limit and the signal are restored before an
  // assertion can return from the test or write output under the limit.
  const bool isSauve = conn->Sauver();
  ::setrlimit(RLIMIT_FSIZE, &ancienne);
  std::signal(SIGXFSZ, ancienSignal);
  EXPECT_FALSE(isSauve);
  EXPECT_EQ(ui->dialogues.size(), 1u);
  // "Paul" was pending, but the failed save must not make it current.
  EXPECT_EQ(conn->Proprietaire(), "Marie");
  // The old text must be intact to the last byte, which rules out a save that empties the existing
  // document before the new one is complete.
  EXPECT_EQ(Lire(conn->GetFichierConnexion()), avant);
}

// ---- Loading documents of older versions -------------------------------------------------------

struct CasAncien {
  const char* fichier;
  const char* nom;
  // Receives the connection after its load and holds the checks particular to that document.
  std::function<void(const TzrConnexion&)> verifier;
};

TEST(ConnexionDocument, OlderDocumentsReadBackRight) {
  const CasAncien cas[] = {
      {"interbase.inf", "Compta",
       [](const TzrConnexion& c) {
         EXPECT_EQ(c.CoucheDBExpress(), "Firebird");
         EXPECT_EQ(c.Password(), "masterkey");
         EXPECT_EQ(c.GetMotDePasseEnClair(true), "masterkey");  // user-cipher form computed
         EXPECT_EQ(c.Parametre().Values("LibraryName"), "dbxfb.dll");
         EXPECT_FALSE(c.IsVisible);
         EXPECT_EQ(c.Proprietaire(), "Admin");
         EXPECT_EQ(c.SyntaxeSQL().SeparateurBiblioAS400, "/");
         EXPECT_EQ(c.SyntaxeSQL().DelimTexteG, "\"");
         EXPECT_EQ(c.SyntaxeSQL().DelimTableG, "");
         EXPECT_TRUE(c.IsGererErreurSource);  // missing element: the default
       }},
      {"postgresql.inf", "Stocks",
       [](const TzrConnexion& c) {
         EXPECT_EQ(c.Parametre().Values("ServerCharSet"), "UTF8");
         EXPECT_EQ(c.Password(), "");
         // No password entry: one is put right after the user name.
         EXPECT_EQ(c.Parametre().IndexOfName("Password"), c.Parametre().IndexOfName("User_Name") + 1);
         EXPECT_TRUE(c.IsUniDAC);
         EXPECT_EQ(c.Parametre().Values("FetchRows"), "25");
       }},
      {"sqlserver.inf", "Paie",
       [](const TzrConnexion& c) {
         EXPECT_EQ(c.CoucheDBExpress(), "MSSQL");
         // An entry without a value still counts as a line and keeps its place at the end of the
         // list.
         EXPECT_EQ(c.Parametre().Lignes().back(), "Failover Partner=");
         EXPECT_EQ(c.Parametre().Values("LibraryName"), "dbexpsda40.dll");
       }},
      {"luxena.inf", "Usine",
       [](const TzrConnexion& c) {
         EXPECT_EQ(c.CoucheDBExpress(), "Informix");
         EXPECT_EQ(c.Parametre().Values("HostName"), "ifx_prod");
       }},
      {"as400.inf", "Gestion",
       [](const TzrConnexion& c) {
         EXPECT_EQ(c.Parametre().Values("RoleName"), "/sysnaming/libs=BIBLI1,BIBLI2");
         EXPECT_EQ(c.Parametre().Values("Custom String"), "/trace=0");
         // The library list is what follows "libs=" in RoleName: "/sysnaming/libs=BIBLI1,BIBLI2"
         // gives "BIBLI1,BIBLI2".
         EXPECT_EQ(c.GetBibliothequeAS400(), "BIBLI1,BIBLI2");
       }},
      {"sage.inf", "Sage",
       [](const TzrConnexion& c) {
         EXPECT_TRUE(c.IsUniDAC);  // stored false, forced for Sage
         EXPECT_EQ(c.Parametre().Values("UseUnicode"), "False");
         EXPECT_FALSE(c.IsSalesdock);
       }},
      {"datawarehouse.inf", "Datawarehouse",
       [](const TzrConnexion& c) {
         EXPECT_TRUE(c.IsVisible);             // whatever the document says
         EXPECT_EQ(c.CasseType, castTelQuel);  // an unknown case rule
         EXPECT_TRUE(c.IsAliasChamp);          // an unreadable Boolean: the default
         EXPECT_FALSE(c.IsAutoCommit);
         EXPECT_TRUE(c.IsOracleGererTailleDW);   // "1"
         EXPECT_FALSE(c.IsOracleToutRecuperer);  // "0"
       }},
      {"oledb.inf", "Ado",
       [](const TzrConnexion& c) {
         EXPECT_EQ(c.Parametre().Values("Cursor"), "Client");
         EXPECT_TRUE(c.IsSalesdock);  // empty element: taken from the driver name
       }},
  };
  // A new project for each document, so nothing loaded for one case can affect the next. The trace
  // puts the file name into a failure message.
  for (const CasAncien& c : cas) {
    SCOPED_TRACE(c.fichier);
    TestProjet projet;
    std::string texte = Lire(kDonnees / "ancien" / c.fichier);
    const std::size_t marque = texte.find("{SCRAMBLE}");
    // The marker is 10 characters long, braces included. It is replaced with a scrambled password
    // computed now; documents without the marker are used as they are.
    if (marque != std::string::npos) texte.replace(marque, 10, CrypterMotDePasse("masterkey"));
    // Added so that the project gives it a file path; the old document is then written there and
    // read into another object.
    TzrConnexion* conn = projet.Ajouter(c.nom);
    Ecrire(conn->GetFichierConnexion(), texte);
    TzrConnexion relu(&projet);
    ASSERT_TRUE(relu.Charger(InfoFichier(*conn, c.nom), false));
    c.verifier(relu);
  }
}

TEST(ConnexionDocument, OlderInterbaseDocumentIsSavedUnderBothLayerElements) {
  TestProjet projet;
  TzrConnexion* conn = projet.Ajouter("Compta");
  std::string texte = Lire(kDonnees / "ancien" / "interbase.inf");
  // No search result is tested here: this document must contain the marker, since replacing at an
  // absent position would throw std::out_of_range.
  texte.replace(texte.find("{SCRAMBLE}"), 10, CrypterMotDePasse("masterkey"));
  Ecrire(conn->GetFichierConnexion(), texte);
  ASSERT_TRUE(conn->Charger(InfoFichier(*conn, "Compta"), false));
  ASSERT_TRUE(conn->Sauver());
  const std::string ecrit = Lire(conn->GetFichierConnexion());
  // The same layer is written under two names: "Interbase" in the older element and "Firebird" in
  // the newer one. Both must stay, as each element has its own vocabulary.
  EXPECT_NE(ecrit.find("<CoucheDBExpress>Interbase</CoucheDBExpress>"), std::string::npos);
  EXPECT_NE(ecrit.find("<CoucheDBExpressXE2>Firebird</CoucheDBExpressXE2>"), std::string::npos);
  EXPECT_NE(ecrit.find("dbexpint.dll"), std::string::npos);  // the older libraries, in "Parametre"
  EXPECT_EQ(ecrit.find("masterkey"), std::string::npos);
}

// ---- The "%APPDATA%" token ----------------------------------------------------------------------

TEST(ConnexionDocument, AppDataIsExpandedInMemoryOnlyEvenWithBlanksInTheFolder) {
  TestProjet projet;
  // The folder name has a blank and a comma, both of which separate items in comma text. Pasting
  // it unquoted into the parameter text would cut the database path into pieces.
  const fs::path config = projet.Dossier.Path() / "mon dossier,config";
  const char* ancien = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, because changing the variable may invalidate the pointer that getenv
  // returned. Afterwards that pointer only tells whether the variable was set.
  const std::string sauve = ancien ? ancien : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);

  TzrConnexion* conn = projet.Ajouter("Local", "Firebird");
  conn->SetParametreCommaText("\"Database=%APPDATA%/Vantelo/base.fdb\",User_Name=sysdba,Password=pw");
  ASSERT_TRUE(conn->Sauver());
  TzrConnexion relu(&projet);
  ASSERT_TRUE(relu.Charger(InfoFichier(*conn, "Local"), false));
  EXPECT_EQ(relu.Database(), config.string() + "/Vantelo/base.fdb");
  // The object being saved holds the expanded path, so the save has to put the token back;
  // otherwise the document would be tied to this user's folder.
  ASSERT_TRUE(relu.Sauver());
  const std::string ecrit = Lire(relu.GetFichierConnexion());
  EXPECT_NE(ecrit.find("%APPDATA%/Vantelo/base.fdb"), std::string::npos);
  EXPECT_EQ(ecrit.find(config.string()), std::string::npos);

  // A value the user changed is saved as it now is.
  relu.SetParametreCommaText("\"Database=/srv/base.fdb\",User_Name=sysdba,Password=pw");
  ASSERT_TRUE(relu.Sauver());
  EXPECT_EQ(Lire(relu.GetFichierConnexion()).find("%APPDATA%"), std::string::npos);

  // A variable that was unset is removed again and not set to empty, as these are different
  // states.
  if (ancien) setenv("XDG_CONFIG_HOME", sauve.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
}

// ---- Streams from the project server --------------------------------------------------------

TEST(ConnexionDocument, ReadsEveryTransferMode) {
  for (bool isUnicode : {true, false}) {
    for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
      SCOPED_TRACE(std::to_string(mode) + (isUnicode ? " utf8" : " ansi"));
      TestProjet projet;
      projet.IsUnicode = isUnicode;
      TzrConnexion* conn = ConnexionComplete(projet);
      ASSERT_TRUE(conn->Sauver());
      std::string document = Lire(conn->GetFichierConnexion());
      // The saved file is UTF-8, so the ANSI cases need the text converted before it is encoded.
      // The accented description then shows whether the load decodes with the matching character
      // set.
      if (!isUnicode) document = Utf8ToAnsi(document);
      TChargementInfo info;
      // Makes the load take its document from Stream; no file path is given in this test.
      info.IsStream = true;
      info.Nom = "Ventes";
      info.EnvoiType = mode;
      info.Stream = EncodeForTransfer(document, mode, isUnicode);
      TzrConnexion relu(&projet);
      ASSERT_TRUE(relu.Charger(std::move(info), false));
      EXPECT_EQ(relu.Description, conn->Description);
      EXPECT_EQ(relu.Password(), "s3cret");
    }
  }
}

// ---- Bad documents ----------------------------------------------------------------------------

TEST(ConnexionDocument, MissingFileReturnsFalseWithOnlyTheName) {
  TestProjet projet;
  TzrConnexion conn(&projet);
  TChargementInfo info;
  info.Fichier = (projet.Dossier.Path() / "absent.inf").string();
  info.Nom = "Absent";
  // A missing file is reported by the return value, without an exception, unlike the damaged
  // documents of the next test.
  EXPECT_FALSE(conn.Charger(info, false));
  EXPECT_EQ(conn.GetNom(), "Absent");
  EXPECT_EQ(conn.NombreReinitialisations(), 0u);
}

TEST(ConnexionDocument, UnreadableDocumentsFailNamingTheDocumentAndLoadNothing) {
  TestProjet projet;
  TzrConnexion* modele = ConnexionComplete(projet);
  ASSERT_TRUE(modele->Sauver());
  const std::string bon = Lire(modele->GetFichierConnexion());

  struct Cas {
    const char* quoi;
    // Called with the path the document should have; it prepares the file or stream and returns
    // the request for loading it.
    std::function<TChargementInfo(const fs::path&)> source;
  };
  const auto fichier = [](const std::string& aTexte) {
    // The text is captured by value because the returned function runs later, when the outer call
    // and its parameter are gone.
    return [aTexte](const fs::path& aChemin) {
      Ecrire(aChemin, aTexte);
      TChargementInfo info;
      info.Fichier = aChemin.string();
      info.Nom = "Casse";
      return info;
    };
  };
  const auto flux = [&](std::string aFlux, TEnvoiType aMode) {
    return [aFlux, aMode](const fs::path& aChemin) {
      TChargementInfo info;
      info.IsStream = true;
      // Set although the content comes from the stream, because the error message must name this
      // path.
      info.Fichier = aChemin.string();
      info.Nom = "Casse";
      info.Stream = aFlux;
      info.EnvoiType = aMode;
      return info;
    };
  };
  const std::string compresse = EncodeForTransfer(bon, eCompressed, true);
  const Cas cas[] = {
      {"malformed XML", fichier("<TzrConnexion><Description>x</TzrConnexion>")},
      {"empty file", fichier("")},
      {"another document", fichier("<TzrModele><Description>x</Description></TzrModele>")},
      {"corrupt password form", fichier(std::regex_replace(bon, std::regex("Password=[^,<]*"), "Password=@@@@"))},
      {"truncated stream", flux(compresse.substr(0, compresse.size() / 2), eCompressed)},
      {"stream not enciphered", flux(bon, eCrypted)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Starts with a known layer and description, so a load that failed halfway would show up as a
    // changed value.
    TzrConnexion conn(&projet, nullptr, "Avant", "MySQL", "");
    conn.Description = "inchangée";
    const fs::path chemin = projet.Dossier.Path() / "Casse.inf";
    try {
      // Must throw. Reaching the next line records a failure without stopping the loop, so the
      // remaining cases still run.
      conn.Charger(c.source(chemin), false);
      ADD_FAILURE() << "loaded";
    } catch (const ExceptionDetail& e) {
      EXPECT_NE(e.Message().find(chemin.string()), std::string::npos) << e.Message();
      EXPECT_FALSE(e.Detail().empty());
      // The detail describes the fault to the user and so must not quote the password.
      EXPECT_EQ(e.Detail().find("s3cret"), std::string::npos);
    }
    EXPECT_EQ(conn.Description, "inchangée");
    EXPECT_EQ(conn.CoucheDBExpress(), "MySQL");
    // Still zero, so the failure was found before the connection was reset for new content.
    EXPECT_EQ(conn.NombreReinitialisations(), 0u);
  }
}

TEST(ConnexionDocument, ServerProductTellsItsClient) {
  ScopedProduit produit(pServer);
  for (bool isCrypte : {false, true}) {
    TestProjet projet;
    TzrConnexion conn(&projet);
    const fs::path chemin = projet.Dossier.Path() / "Casse.inf";
    // The root element is left open, which makes the document unreadable.
    Ecrire(chemin, "<TzrConnexion>");
    TChargementInfo info;
    info.Fichier = chemin.string();
    info.Nom = "Casse";
    // The exception is still thrown for the server product; the messages to the client come in
    // addition.
    EXPECT_THROW(conn.Charger(info, isCrypte), ExceptionDetail);
    ASSERT_EQ(projet.MessagesServeur.size(), 2u);
    // When encrypted, the two messages are opened with different flags, false for the first and
    // true for the second, so their order matters.
    const std::string premier = isCrypte ? ClassDecrypter(projet.MessagesServeur[0], false) : projet.MessagesServeur[0];
    const std::string second = isCrypte ? ClassDecrypter(projet.MessagesServeur[1], true) : projet.MessagesServeur[1];
    EXPECT_EQ(premier, "Erreur");
    // A prefix test: the message and a tab must come first, while the detail after the tab is left
    // free.
    EXPECT_EQ(second.rfind(Msg(strrs_ProblemeLectureFichier, chemin.string()) + "\t", 0), 0u) << second;
  }
}

TEST(ConnexionDocument, UnknownLayerLoadsAsAnOtherKind) {
  TestProjet projet;
  TzrConnexion* conn = projet.Ajouter("Autre");
  // Only the layer and one parameter are present, so this also shows that a document lacking the
  // other elements loads.
  Ecrire(conn->GetFichierConnexion(),
         "<TzrConnexion><CoucheDBExpressXE2>Teradata</CoucheDBExpressXE2><ParametreUnicode>Database=x</"
         "ParametreUnicode></TzrConnexion>");
  TzrConnexion relu(&projet);
  ASSERT_TRUE(relu.Charger(InfoFichier(*conn, "Autre"), false));
  EXPECT_EQ(relu.CoucheDBExpress(), "Teradata");
  EXPECT_EQ(relu.FamilleConnectionSource(), cSQL);
  EXPECT_EQ(relu.Parametre().Values("Database"), "x");
}

// ---- Field dictionary ---------------------------------------------------------------------------

TEST(ConnexionDocument, WithoutTheModelSubsystemTheDictionaryStaysEmpty) {
  TestProjet projet;
  ScopedScriptedUI ui;
  TzrConnexion* conn = ConnexionComplete(projet);
  ASSERT_TRUE(conn->Sauver());

  // Broken on purpose: if the dictionary were parsed, this text would have to cause an error or a
  // dialogue. A successful load with an empty list shows it was left alone.
  Ecrire(conn->CheminDictionnaire(), "<TzrChampDicoList><TzrChampDico>");
  TzrConnexion relu(&projet);
  EXPECT_TRUE(relu.Charger(InfoFichier(*conn, "Ventes"), false));
  EXPECT_EQ(relu.ChampDicoList().Liste().Count(), 0u);
  EXPECT_TRUE(ui->dialogues.empty());
}

}  // namespace
}  // namespace vantelo
