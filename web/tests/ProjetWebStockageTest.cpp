// A web project's storage: listings, loads, moves, renames and deletions of reportings and
// reporting folders, and the portal settings, on files and through the project server.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/Codec.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/tests/SettingsSandbox.h"
#include "project/Accueil.h"
#include "project/Dossier.h"
#include "project/Login.h"
#include "project/tests/support/ServeurTest.h"
#include "web/tests/WebFixture.h"

namespace vantelo::testing {
namespace {

namespace fs = std::filesystem;

// A directory gives its entries in no fixed order, so the names are sorted before they are
// compared.
std::vector<std::string> Tries(const StringList& aListe) {
  std::vector<std::string> noms;
  for (std::size_t i = 0; i < aListe.Count(); ++i) noms.push_back(aListe[i]);
  std::sort(noms.begin(), noms.end());
  return noms;
}

// The trash of the test process, in a folder of its own.
class CorbeilleTemporaire {
 public:
  CorbeilleTemporaire() {
    // The old value is copied at once, as the pointer from getenv may not outlive the setenv
    // below. The optional keeps a variable that was not set apart from one set to an empty text.
    if (const char* ancien = std::getenv("XDG_DATA_HOME")) FAncien = ancien;
    setenv("XDG_DATA_HOME", FDossier.Path().c_str(), 1);
  }
  // The variable is restored in the body, which runs before the members are destroyed, so it does
  // not point at a temporary folder already gone.
  ~CorbeilleTemporaire() {
    if (FAncien)
      setenv("XDG_DATA_HOME", FAncien->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }

 private:
  TempDir FDossier;
  std::optional<std::string> FAncien;
};

class StockageFichiersTest : public WebFixture {
 protected:
  // Plain concatenation: CheminReporting has to end with its separator.
  std::string Chemin(const std::string& aRelatif) const { return projet->CheminReporting() + aRelatif; }
  // Makes the folders on the way too, so a test can name Ventes/C.rep without preparing Ventes
  // first.
  void Creer(const std::string& aRelatif, const std::string& aTexte = "<TzrReporting/>") {
    fs::create_directories(fs::path(Chemin(aRelatif)).parent_path());
    WriteFileText(Chemin(aRelatif), aTexte);
  }
};

TEST_F(StockageFichiersTest, ListingTakesTopLevelRepExactlyAndFolderRepInAnyCase) {
  for (const char* f : {"A.rep", "B.REP", "notes.txt", "Ventes/C.rep", "Ventes/D.REP", "Ventes/e.txt", "a:b.rep",
                        "x\\y.rep", "Mal:nomme/F.rep"})
    Creer(f);
  StringList reportings;
  // A null login makes the class methods work on the files of the given path; the server tests
  // further down pass their login instead.
  TzrProjetWeb::ClassGetNomReportingList(reportings, nullptr, projet->GetCheminKernfold(), projet->GetNom());
  // B.REP is left out at the top level while Ventes/D.REP is kept. Reportings in a folder carry
  // its name before a backslash, and F falls out with its folder, whose name has a colon.
  EXPECT_EQ(Tries(reportings), (std::vector<std::string>{"A", "Ventes\\C", "Ventes\\D"}));
  StringList dossiers;
  TzrProjetWeb::ClassGetNomDossierList(dossiers, nullptr, projet->GetCheminKernfold(), projet->GetNom());
  // Names no reporting or folder may have are left out.
  EXPECT_EQ(Tries(dossiers), std::vector<std::string>{"Ventes"});
  // A folder found as "D.REP" loads from that file.
  EXPECT_EQ(TzrProjetWeb::ClassCreerChargementInfoReporting(nullptr, projet.get(), "Ventes", "D").Fichier,
            Chemin("Ventes/D.REP"));
}

TEST_F(StockageFichiersTest, MissingReportingFolderIsCreatedAndListsNothing) {
  fs::remove_all(projet->CheminReporting());
  StringList reportings;
  TzrProjetWeb::ClassGetNomReportingList(reportings, nullptr, projet->GetCheminKernfold(), projet->GetNom());
  EXPECT_EQ(reportings.Count(), 0u);
  EXPECT_TRUE(fs::is_directory(projet->CheminReporting()));
  StringList dossiers;
  // Removed once more, because the listing above has just created it and this one has to meet the
  // missing folder too.
  fs::remove_all(projet->CheminReporting());
  TzrProjetWeb::ClassGetNomDossierList(dossiers, nullptr, projet->GetCheminKernfold(), projet->GetNom());
  EXPECT_EQ(dossiers.Count(), 0u);
}

// The move takes the name, then the source folder, then the target folder, with an empty text for
// the top level. The texts ancien and autre tell the two documents apart, so the test sees which
// one a file holds and not just that it exists.
TEST_F(StockageFichiersTest, MoveAndRenameNeverReplaceAReporting) {
  Creer("Mensuel.rep", "<TzrReporting>ancien</TzrReporting>");
  // Moving without version control leaves only the new file.
  TzrProjetWeb::ClassDeplacerReporting(nullptr, projet.get(), "Mensuel", "", "Ventes");
  EXPECT_FALSE(fs::exists(Chemin("Mensuel.rep")));
  EXPECT_TRUE(fs::exists(Chemin("Ventes/Mensuel.rep")));
  // Onto a reporting of that name: refused, both kept.
  Creer("Mensuel.rep", "<TzrReporting>autre</TzrReporting>");
  EXPECT_THROW(TzrProjetWeb::ClassDeplacerReporting(nullptr, projet.get(), "Mensuel", "", "Ventes"), ExceptionDetail);
  EXPECT_TRUE(fs::exists(Chemin("Mensuel.rep")));
  // The content shows that the refused move did not write over the target.
  EXPECT_EQ(Document(Chemin("Ventes/Mensuel.rep")).child("TzrReporting").text().as_string(), std::string("ancien"));
  // A failed copy keeps the old file and leaves nothing at the target, the failure naming the file:
  // a missing source, a target folder that is a file.
  try {
    // The exceptions are caught by hand because the test compares the message, and EXPECT_THROW
    // looks at the type only.
    TzrProjetWeb::ClassDeplacerReporting(nullptr, projet.get(), "Absent", "", "Ventes");
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ProblemeLectureFichier, Chemin("Absent.rep")));
  }
  EXPECT_FALSE(fs::exists(Chemin("Ventes/Absent.rep")));
  // A plain file in the place of the target folder, so Plat/Mensuel.rep cannot be created on any
  // user's rights.
  Creer("Plat", "pas un dossier");
  try {
    TzrProjetWeb::ClassDeplacerReporting(nullptr, projet.get(), "Mensuel", "", "Plat");
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_EcritureFichierImpossible, Chemin("Plat/Mensuel.rep")));
  }
  EXPECT_EQ(Document(Chemin("Mensuel.rep")).child("TzrReporting").text().as_string(), std::string("autre"));
  // The copy that a move makes is the document byte for byte, and no temporary stays behind.
  const std::string texte = "<TzrReporting>\n  <IsResponsive>True</IsResponsive>\n</TzrReporting>\n";
  Creer("Copie.rep", texte);
  TzrProjetWeb::ClassDeplacerReporting(nullptr, projet.get(), "Copie", "", "Archives");
  // Opened as binary so that no line end is converted and the comparison is byte for byte.
  std::ifstream copie(Chemin("Archives/Copie.rep"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copie), std::istreambuf_iterator<char>()), texte);
  // Exactly one entry: a temporary left by the copy would make two.
  EXPECT_EQ(std::distance(fs::directory_iterator(Chemin("Archives")), fs::directory_iterator()), 1);
  // Rename onto an existing name: refused, both kept.
  Creer("Annuel.rep");
  EXPECT_THROW(TzrProjetWeb::ClassRenommerReporting(nullptr, projet.get(), "", "Mensuel", "Annuel"), ExceptionDetail);
  EXPECT_TRUE(fs::exists(Chemin("Mensuel.rep")));
  // Mensuel still exists after the refusal, so the same rename to a free name goes through.
  TzrProjetWeb::ClassRenommerReporting(nullptr, projet.get(), "", "Mensuel", "Trimestriel");
  EXPECT_FALSE(fs::exists(Chemin("Mensuel.rep")));
  EXPECT_TRUE(fs::exists(Chemin("Trimestriel.rep")));
  // Names that are no file names never reach a path.
  EXPECT_THROW(TzrProjetWeb::ClassRenommerReporting(nullptr, projet.get(), "", "Annuel", "../x"), ExceptionDetail);
  EXPECT_THROW(TzrProjetWeb::ClassDeplacerReporting(nullptr, projet.get(), "Annuel", "", ".."), ExceptionDetail);
  EXPECT_TRUE(fs::exists(Chemin("Annuel.rep")));
}

TEST_F(StockageFichiersTest, DeleteAndFolderOperations) {
  // Set up before the first deletion, so that what the test deletes goes to a temporary trash and
  // not to the user's own.
  CorbeilleTemporaire corbeille;
  Creer("Ventes/Mensuel.rep");
  Creer("Ventes/Ventes.inf", "<TzrDossier/>");
  TzrProjetWeb::ClassSupprimerReporting(nullptr, projet.get(), "Ventes", "Mensuel");
  EXPECT_FALSE(fs::exists(Chemin("Ventes/Mensuel.rep")));
  // A folder's description bears the folder's name, so the rename has two steps: Ventes becomes
  // Achats, and Ventes.inf inside it becomes Achats.inf. Without the second the description would
  // no longer be found under its folder.
  EXPECT_TRUE(TzrProjetWeb::ClassRenommerDossier(nullptr, projet.get(), projet->CheminReporting(), "Ventes", "Achats"));
  EXPECT_TRUE(fs::exists(Chemin("Achats/Achats.inf")));
  EXPECT_TRUE(TzrProjetWeb::ClassSupprimerDossier(nullptr, projet.get(), projet->CheminReporting(), "Achats"));
  EXPECT_FALSE(fs::exists(Chemin("Achats")));
}

TEST_F(StockageFichiersTest, ReportingListLoadsFoldersAndReportings) {
  TzrReporting& a = Reporting("A");
  a.SetIsResponsive(true);
  a.Sauver(nullptr);
  // The prefix before the backslash is the folder. After loading the two are apart: the name is C
  // and NomDossier is Ventes.
  TzrReporting& c = Reporting("Ventes\\C");
  c.SetProprietaire("Paul");
  c.Sauver(nullptr);
  TzrDossier dossier(projet.get(), nullptr, "Ventes", "Paul");
  ASSERT_TRUE(dossier.Sauver(nullptr, projet->CheminReporting()));
  // The element is not closed, so the description does not parse. For a folder this is shown and
  // the load goes on.
  Creer("Casse/Casse.inf", "<TzrDossier>");
  projet->ChargerReportingList({});
  ASSERT_EQ(projet->zrReportingList().Count(), 2u);
  TzrReporting* lu = projet->zrReportingList().GetByNom("A");
  ASSERT_NE(lu, nullptr);
  EXPECT_TRUE(lu->IsResponsive());
  EXPECT_TRUE(lu->IsLoaded());
  TzrReporting* dansDossier = projet->zrReportingList().GetByNom("C");
  ASSERT_NE(dansDossier, nullptr);
  EXPECT_EQ(dansDossier->NomDossier, "Ventes");
  EXPECT_EQ(dansDossier->Proprietaire(), "Paul");
  // Both folders are there; the one whose description does not parse was shown and skipped.
  EXPECT_EQ(projet->zrDossierList().Count(), 2u);
  const TzrDossierBase* ventes = static_cast<const TzrDossierBase*>(projet->zrDossierList().GetByNom("Ventes"));
  ASSERT_NE(ventes, nullptr);
  EXPECT_EQ(ventes->Proprietaire(), "Paul");
  // A reporting that fails to load stops the load.
  Creer("Z.rep", "<TzrReporting>");
  // The same kind of broken text in a reporting ends the whole load with an exception, unlike that
  // of a folder.
  EXPECT_THROW(projet->ChargerReportingList({}), ExceptionDetail);
}

TEST_F(StockageFichiersTest, WholeLoadLooksTheCurrentUserUpAgain) {
  ScopedProduitType page{pPage};
  // The users go to disk because the projects made in the loop are new objects that read
  // everything from there.
  ASSERT_TRUE(projet->SauverUtilisateurList());
  TzrReporting& prive = Reporting("Prive");
  // Paul owns the reporting, so he alone of the three cases gets its content.
  prive.SetProprietaire("Paul");
  Page(prive, "P");
  prive.Sauver(nullptr);
  struct Cas {
    const char* utilisateur;  // nullptr: none
    bool isCharge;
  };
  for (const Cas& c : {Cas{"Paul", true}, Cas{"Marie", false}, Cas{nullptr, false}}) {
    // A null pointer cannot be shown as text, hence the replacement name for the case without a
    // user.
    SCOPED_TRACE(c.utilisateur ? c.utilisateur : "(none)");
    TzrProjetWeb charge(nullptr, nullptr, nullptr, "Ventes", projet->GetCheminKernfold());
    ASSERT_TRUE(charge.ChargerUtilisateurList(false, false));
    // This object belongs to the user list as it is before the whole load. The load has to find
    // the user again by name, so the checks afterwards go by GetzrUtilisateur and do not touch
    // this pointer.
    TzrUtilisateur* avant = c.utilisateur ? charge.zrUtilisateurList()->GetByNom(c.utilisateur) : nullptr;
    charge.SetzrUtilisateur(avant);
    TfAccueil accueil;
    std::vector<std::string> libelles;
    accueil.OnChange = [&] {
      // Labels that repeat in a row are kept once, since OnChange also fires for changes that
      // leave the label as it is.
      if (libelles.empty() || libelles.back() != accueil.Label()) libelles.push_back(accueil.Label());
    };
    charge.ChargerTout(&accueil, false, true, "", false, {}, false);
    EXPECT_FALSE(accueil.IsVisible());
    EXPECT_NE(std::find(libelles.begin(), libelles.end(), Msg(strrs_ChargementReporting)), libelles.end());
    // Outside a whole load the reporting load has no splash window to label.
    libelles.clear();
    charge.ChargerReportingList({});
    EXPECT_TRUE(libelles.empty());
    if (c.utilisateur) {
      ASSERT_NE(charge.GetzrUtilisateur(), nullptr);
      EXPECT_EQ(charge.GetzrUtilisateur()->GetNom(), c.utilisateur);
    } else {
      EXPECT_EQ(charge.GetzrUtilisateur(), nullptr);
    }
    // A reporting the user may not read stays in the list, unloaded and without pages, so its name
    // is known but its content is not.
    ASSERT_EQ(charge.zrReportingList().Count(), 1u);
    EXPECT_EQ(charge.zrReportingList().GetItem(0)->IsLoaded(), c.isCharge);
    EXPECT_EQ(charge.zrReportingList().GetItem(0)->zrPageList().Count(), c.isCharge ? 1u : 0u);
  }
}

TEST_F(StockageFichiersTest, PortalSettingsRoundTrip) {
  projet->ChargerParamCenter();
  EXPECT_EQ(projet->AdresseCenter, "");
  projet->AdresseCenter = "https://portail.example.org";
  projet->CheminCenter = "/ventes";
  ASSERT_TRUE(projet->SauverReportingInf());
  const pugi::xml_document document = Document(projet->FichierReportingInf());
  EXPECT_STREQ(document.child("TzrProjetWeb").child_value("UrlCenter"), "https://portail.example.org");
  // Both values are cleared first, so what is found after the load can only come from the file.
  projet->AdresseCenter.clear();
  projet->CheminCenter.clear();
  projet->ChargerParamCenter();
  EXPECT_EQ(projet->AdresseCenter, "https://portail.example.org");
  EXPECT_EQ(projet->CheminCenter, "/ventes");
  // Empty elements leave the values; a document that does not parse raises.
  WriteFileText(projet->FichierReportingInf(), "<TzrProjetWeb><UrlCenter/></TzrProjetWeb>");
  projet->ChargerParamCenter();
  EXPECT_EQ(projet->AdresseCenter, "https://portail.example.org");
  WriteFileText(projet->FichierReportingInf(), "<TzrProjetWeb>");
  EXPECT_THROW(projet->ChargerParamCenter(), ExceptionDetail);
}

// ---------------------------------------------------------------------------------------------
// Through the project server

class StockageServeurTest : public WebFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter of the suite: true for secured mode, false for compatible mode.
  bool IsSecurise() const { return GetParam(); }

  void SetUp() override {
    WebFixture::SetUp();
    // Skipping ends SetUp here. TearDown runs all the same, with client and server still null,
    // which reset accepts.
    if (IsSecurise() && !CertificatsTest::Instance().Ok) GTEST_SKIP() << "openssl could not make certificates";
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    // The settings are written before the server and the client are made. The read delay, in
    // milliseconds, bounds how long a test waits for a silent server.
    machine.WriteInteger("ServeurDelaiLecture", testing::kDelaiLectureTestMs);
    machine.WriteInteger("ServeurDelaiConnexion", 2000);
    machine.WriteInteger("ServeurModeCompatible", IsSecurise() ? 0 : 1);
    machine.WriteString("ServeurFichierCA", CertificatsTest::Instance().CA);
    // The server works on the folder of the fixture's own project, so files written through projet
    // are what it serves, and its changes can be checked on disk.
    serveur = std::make_unique<ServeurTest>(dossiers.Path(), IsSecurise());
    ASSERT_TRUE(serveur->Ok());
    // Project, user and password in one text. They have to match the client's project name and the
    // login below.
    serveur->Logins = {"Ventes/Admin/mdp"};
    login.SetTypeLogin(cTCPIP);
    login.SetHostIP("127.0.0.1");
    login.SetPort(serveur->Port());
    login.SetNomUtilisateur("Admin");
    login.SetMotDePasseViaClair("mdp");
    // The client has no path of its own: all it learns of the project comes through the login.
    client = std::make_unique<TzrProjetWeb>(nullptr, &login, nullptr, "Ventes", "");
    client->SetzrUtilisateur(client->AjouterAdmin());
    // C.rep and the folder Ventes name Paul, so the client has to know him as a user.
    client->CreerUtilisateur(false, "Paul", "", "", impCSV, client->GetzrUtilisateur());
    client->GetIsUnicodePropriete();
  }
  void TearDown() override {
    // The client goes first because it uses the login and the server; the base class comes last,
    // as its project and folders serve both.
    client.reset();
    serveur.reset();
    WebFixture::TearDown();
  }
  std::string Chemin(const std::string& aRelatif) const { return projet->CheminReporting() + aRelatif; }
  // Compatible mode reads no reply to a change: an exchange that does read one shows that the
  // server has dealt with the commands before it.
  void Synchroniser() {
    StringList noms;
    TzrProjetWeb::ClassGetNomDossierList(noms, &login, "", "Ventes");
  }
  void Creer(const std::string& aRelatif, const std::string& aTexte) {
    fs::create_directories(fs::path(Chemin(aRelatif)).parent_path());
    WriteFileText(Chemin(aRelatif), aTexte);
  }

  // Declared before the client, so it is destroyed after it: the client keeps the address of this
  // object.
  TzrLogin login;
  std::unique_ptr<ServeurTest> serveur;
  std::unique_ptr<TzrProjetWeb> client;
};

TEST_P(StockageServeurTest, ReportingsLoadThroughTheServerInEveryTransferMode) {
  Creer("A.rep", "<TzrReporting><CreateurDiffusion>Admin</CreateurDiffusion><IsResponsive>True</IsResponsive>"
                 "<TzrPageList><TzrPage Nom=\"P\"><NombreLigne>1</NombreLigne><NombreColonne>12</NombreColonne>"
                 "</TzrPage></TzrPageList></TzrReporting>");
  Creer("Ventes/C.rep", "<TzrReporting><CreateurDiffusion>Paul</CreateurDiffusion></TzrReporting>");
  Creer("Ventes/Ventes.inf", "<TzrDossier><Proprietaire>Paul</Proprietaire><IsVisible>True</IsVisible></TzrDossier>");
  // An empty description still counts as a folder, which makes the two folders expected below.
  Creer("Vide/Vide.inf", "");
  for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
    SCOPED_TRACE(std::string(IdentifiantEnum(mode)));
    serveur->Mode = mode;
    // The same client loads in each round. The count stays at two because a load replaces the
    // lists and does not add to them.
    client->ChargerReportingList({});
    ASSERT_EQ(client->zrReportingList().Count(), 2u);
    TzrReporting* a = client->zrReportingList().GetByNom("A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsResponsive());
    EXPECT_EQ(a->zrPageList().Count(), 1u);
    EXPECT_EQ(client->zrReportingList().GetByNom("C")->NomDossier, "Ventes");
    ASSERT_EQ(client->zrDossierList().Count(), 2u);
    EXPECT_EQ(static_cast<const TzrDossierBase*>(client->zrDossierList().GetByNom("Ventes"))->Proprietaire(), "Paul");
  }
}

TEST_P(StockageServeurTest, RefusedOrSilentUserCheckLeavesTheReportingUnloaded) {
  Creer("A.rep", "<TzrReporting><CreateurDiffusion>Admin</CreateurDiffusion></TzrReporting>");
  struct Cas {
    Panne panne;
    std::string message;
  };
  for (const Cas& c : {Cas{Panne::UserInconnu, Msg(strrs_UtilisateurInconnu) + " : Admin"},
                       Cas{Panne::UtilisateurMuet, Msg(strrs_ServeurRepondPas, NomServeur())},
                       Cas{Panne::ReponseInconnue, Msg(strrs_MessageInconnu, "Peut-etre")}}) {
    SCOPED_TRACE(c.message);
    // Its first argument is true only where the server says nothing. The object lives to the end
    // of the round.
    const DelaiLectureSilence delai(c.panne == Panne::UtilisateurMuet, &login);
    // Cleared so that Messages holds this round's boxes alone.
    ui->dialogues.clear();
    serveur->ProchainePanne = c.panne;
    // A separate object that is not added to the list, so its failed load leaves the client's own
    // reportings as they are.
    TzrReporting reporting(client.get(), &client->zrReportingList(), "A");
    reporting.Charger(TzrProjetWeb::ClassCreerChargementInfoReporting(&login, client.get(), "", "A"), {},
                      client->GetzrUtilisateur());
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_FALSE(reporting.IsLoaded());
    EXPECT_EQ(reporting.ErreurChargement(), c.message);
    // It can never be written over the server's copy.
    EXPECT_THROW(reporting.Sauver(&login), ExceptionDetail);
    // A folder's load meets the same check: the box, no stream, the reason recorded.
    ui->dialogues.clear();
    // A failure applies to one exchange, so it is set again for the folder's load.
    serveur->ProchainePanne = c.panne;
    const TChargementInfo dossier = TzrProjetWeb::ClassCreerChargementInfoDossier(&login, client.get(), "Ventes");
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(dossier.Stream.empty());
    EXPECT_EQ(dossier.Erreur, c.message);
    // Ends the connection, so that a late or half-read reply does not reach the next round.
    login.SeDeconnecter();
  }
}

TEST_P(StockageServeurTest, AFolderCountThatIsNoIntegerCountsAsNothing) {
  Creer("Ventes/Ventes.inf", "<TzrDossier><Proprietaire>Paul</Proprietaire></TzrDossier>");
  serveur->ProchainePanne = Panne::TailleNonNombre;
  const TChargementInfo info = TzrProjetWeb::ClassCreerChargementInfoDossier(&login, client.get(), "Ventes");
  // IsStream says the answer came through the server, even with nothing in it, so empty here is a
  // result and not an error: IsStreamVide is set and Erreur stays empty.
  EXPECT_TRUE(info.IsStream);
  EXPECT_TRUE(info.Stream.empty());
  EXPECT_TRUE(info.IsStreamVide);
  EXPECT_TRUE(info.Erreur.empty());
  // The exchange ended cleanly: the next one on the login reads the folder's description.
  const TChargementInfo suivant = TzrProjetWeb::ClassCreerChargementInfoDossier(&login, client.get(), "Ventes");
  // The login was not disconnected in between. Bytes left over from the first exchange would spoil
  // this one.
  EXPECT_NE(suivant.Stream.find("Paul"), std::string::npos);
}

TEST_P(StockageServeurTest, BadRepliesToALoad) {
  Creer("A.rep", "<TzrReporting/>");
  struct Cas {
    Panne panne;
    std::string message;
  };
  // For a reporting, a count that is no integer raises an exception, whereas for a folder the same
  // failure reads as an empty description.
  for (const Cas& c : {Cas{Panne::TailleNonNombre, Msg(strrs_ServeurAccedePasProjet, NomServeur(), "Ventes")},
                       Cas{Panne::ProjetInconnu, Msg(strrs_ProjetInconnu, "Ventes")},
                       Cas{Panne::Silence, Msg(strrs_ServeurRepondPas, NomServeur())}}) {
    SCOPED_TRACE(c.message);
    const DelaiLectureSilence delai(c.panne == Panne::Silence, &login);
    serveur->ProchainePanne = c.panne;
    try {
      TzrProjetWeb::ClassCreerChargementInfoReporting(&login, client.get(), "", "A");
      FAIL() << "no exception";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    login.SeDeconnecter();
  }
  // A short stream and a count above the bound raise too.
  for (Panne panne : {Panne::FluxCourt, Panne::TailleExcessive}) {
    // Both failures spoil the exchange halfway, so the login is disconnected before the next one.
    serveur->ProchainePanne = panne;
    EXPECT_THROW(TzrProjetWeb::ClassCreerChargementInfoReporting(&login, client.get(), "", "A"), ExceptionDetail);
    login.SeDeconnecter();
  }
  // A reporting the server holds nothing of reads as empty.
  const TChargementInfo vide = TzrProjetWeb::ClassCreerChargementInfoReporting(&login, client.get(), "", "Absent");
  // No exception and no message: a name unknown to the server gives the same result as an empty
  // document.
  EXPECT_TRUE(vide.IsStreamVide);
}

TEST_P(StockageServeurTest, LoadsOnTwoThreadsShareTheLoginOneExchangeAtATime) {
  Creer("A.rep", "<TzrReporting><CreateurDiffusion>Admin</CreateurDiffusion><IsSansEntete>True</IsSansEntete>"
                 "</TzrReporting>");
  // Both threads add to the counter, hence the atomic.
  std::atomic<int> reussis{0};
  const auto charger = [&] {
    for (int i = 0; i < 20; ++i) {
      // An exception leaving a thread's function would end the whole process. Swallowed here, it
      // shows as a count below the expected one.
      try {
        TChargementInfo info = TzrProjetWeb::ClassCreerChargementInfoReporting(&login, client.get(), "", "A");
        if (!info.Stream.empty()) ++reussis;
      } catch (const std::exception&) {
      }
    }
  };
  std::thread premier(charger);
  std::thread second(charger);
  premier.join();
  second.join();
  // Two threads with twenty loads each. If the exchanges mixed on the shared connection, some
  // replies would be unreadable and the sum would fall short of 40.
  EXPECT_EQ(reussis.load(), 40);
}

TEST_P(StockageServeurTest, NamesFromTheServerMustBeFileNames) {
  // The listing is one text separated by commas, with quotes around the last entry. Its third name
  // climbs out of the folder and its fourth has a colon, so two of the four remain.
  serveur->ListeImposee = "A,Ventes\\C,..\\x,\"Ventes\\a:b\"";
  StringList noms;
  TzrProjetWeb::ClassGetNomReportingList(noms, &login, "", "Ventes");
  EXPECT_EQ(Tries(noms), (std::vector<std::string>{"A", "Ventes\\C"}));
  // Names given to a load are checked before anything is sent.
  const std::size_t commandes = serveur->Commandes().size();
  for (const auto& [dossier, nom] : {std::pair<std::string, std::string>{"..", "x"}, {"Ventes", "a/b"},
                                     {"", "..\\x"}}) {
    EXPECT_THROW(TzrProjetWeb::ClassCreerChargementInfoReporting(&login, client.get(), dossier, nom), ExceptionDetail);
  }
  for (const char* dossier : {"..", "a/b", "..\\x"})
    EXPECT_THROW(TzrProjetWeb::ClassCreerChargementInfoDossier(&login, client.get(), dossier), ExceptionDetail);
  EXPECT_EQ(serveur->Commandes().size(), commandes);
}

TEST_P(StockageServeurTest, ChangesThroughTheServer) {
  Creer("Mensuel.rep", "<TzrReporting/>");
  Creer("Ventes/Ventes.inf", "<TzrDossier/>");
  TzrProjetWeb::ClassDeplacerReporting(&login, client.get(), "Mensuel", "", "Ventes");
  // Each change is followed by an exchange with a reply before the disk is looked at. Without it
  // the check could run in compatible mode before the server has made the change.
  Synchroniser();
  EXPECT_TRUE(fs::exists(Chemin("Ventes/Mensuel.rep")));
  TzrProjetWeb::ClassRenommerReporting(&login, client.get(), "Ventes", "Mensuel", "Annuel");
  Synchroniser();
  EXPECT_TRUE(fs::exists(Chemin("Ventes/Annuel.rep")));
  TzrProjetWeb::ClassSupprimerReporting(&login, client.get(), "Ventes", "Annuel");
  Synchroniser();
  EXPECT_FALSE(fs::exists(Chemin("Ventes/Annuel.rep")));
  // The path is empty because the server knows where its project lies.
  EXPECT_TRUE(TzrProjetWeb::ClassRenommerDossier(&login, client.get(), "", "Ventes", "Achats"));
  Synchroniser();
  EXPECT_TRUE(fs::exists(Chemin("Achats/Achats.inf")));
  EXPECT_TRUE(TzrProjetWeb::ClassSupprimerDossier(&login, client.get(), "", "Achats"));
  Synchroniser();
  EXPECT_FALSE(fs::exists(Chemin("Achats")));
  // A refusal: raised in secured mode; compatible mode reads no reply, so it goes unnoticed.
  Creer("Autre.rep", "<TzrReporting/>");
  serveur->ProchainePanne = Panne::Refus;
  if (IsSecurise())
    EXPECT_THROW(TzrProjetWeb::ClassSupprimerReporting(&login, client.get(), "", "Autre"), ExceptionDetail);
  else
    EXPECT_NO_THROW(TzrProjetWeb::ClassSupprimerReporting(&login, client.get(), "", "Autre"));
  Synchroniser();
  // The refusal holds in both modes: the file is still there, even where the client was told
  // nothing.
  EXPECT_TRUE(fs::exists(Chemin("Autre.rep")));
}

TEST_P(StockageServeurTest, PortalSettingsThroughTheServer) {
  // None on the server: ours are sent first.
  client->AdresseCenter = "https://portail.example.org";
  // The server has no settings file yet, so this load writes one with the client's address before
  // it reads.
  client->ChargerParamCenter();
  Synchroniser();
  EXPECT_TRUE(fs::exists(projet->FichierReportingInf()));
  EXPECT_STREQ(Document(projet->FichierReportingInf()).child("TzrProjetWeb").child_value("UrlCenter"),
               "https://portail.example.org");
  client->AdresseCenter = "https://autre.example.org";
  client->CheminCenter = "/c";
  // A second address, different from the first, so that the loads below show the saved one and not
  // the one sent at the start.
  client->SauverReportingInf();
  Synchroniser();
  client->AdresseCenter.clear();
  for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
    serveur->Mode = mode;
    // Cleared in each round, or a mode that delivers nothing would pass with the address of the
    // round before.
    client->AdresseCenter.clear();
    client->ChargerParamCenter();
    EXPECT_EQ(client->AdresseCenter, "https://autre.example.org");
  }
  // An older server, an unknown project, a silent one.
  struct Cas {
    Panne panne;
    std::string message;
  };
  // A bare unknown-message reply is taken as the sign of an older server, so the user is asked to
  // update it and does not see the raw answer.
  for (const Cas& c : {Cas{Panne::MessageInconnuBrut, Msg(strrs_DevezMAJServer, NomServeur())},
                       Cas{Panne::ProjetInconnu, Msg(strrs_ProjetInconnu, "Ventes")},
                       Cas{Panne::Silence, Msg(strrs_ServeurRepondPas, NomServeur())}}) {
    const DelaiLectureSilence delai(c.panne == Panne::Silence, &login);
    serveur->ProchainePanne = c.panne;
    try {
      client->ChargerParamCenter();
      FAIL() << "no exception";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    login.SeDeconnecter();
  }
  // A document of the empty size for its mode leaves the settings unchanged.
  WriteFileText(projet->FichierReportingInf(), "");
  // An empty document is not zero bytes in every mode: it arrives as 24 when encrypted, 12 when
  // compressed and 56 when both. Whether it is empty therefore depends on the mode, and a test on
  // size zero would try to read the last three.
  for (const auto& [mode, taille] : std::vector<std::pair<TEnvoiType, std::size_t>>{
           {eNormal, 0}, {eCrypted, 24}, {eCompressed, 12}, {eCryptedCompressed, 56}}) {
    SCOPED_TRACE(std::string(IdentifiantEnum(mode)));
    serveur->Mode = mode;
    const TChargementInfo info = client->CreerChargementInfoReportingInf();
    EXPECT_EQ(info.Stream.size(), taille);
    EXPECT_TRUE(info.IsStreamVide);
    client->ChargerParamCenter();
    // The address is still that of the loads above, since an empty document sets nothing.
    EXPECT_EQ(client->AdresseCenter, "https://autre.example.org");
  }
}

// Runs each test of the suite twice. The function gives the readable end of the test's name, as in
// Modes/StockageServeurTest.BadRepliesToALoad/Compatible, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Modes, StockageServeurTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& aInfo) {
                           return aInfo.param ? std::string("Securise") : std::string("Compatible");
                         });

}  // namespace
}  // namespace vantelo::testing
