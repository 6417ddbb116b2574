// The run of a distribution against the office: the workbook opened, closed and reopened for each
// recipient, exported per format into the destination folder, each file read back from outside
// the driver (the zip signature, the CSV text, pdftotext).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "distribution/ExecuterDiffusion.h"
#include "distribution/tests/MessengerFixture.h"
#include "distribution/tests/ServeursLivraison.h"
#include "excel/Office.h"
#include "excel/TableurXL.h"
#include "report/engine/Tableur.h"

namespace vantelo::testing {
namespace {

namespace fs = std::filesystem;

// Runs whole distributions through the spreadsheet driver and checks what comes out: files in a
// destination folder, or messages caught by a local mail server. The fixture gives each test its
// own temporary folders and a source workbook; the test then creates users and a distribution on
// the fixture's project and runs it, either through the execution window, which keeps the outcome
// in its lines, or by calling Executer directly, which returns a message or throws. The office
// process is shared by the tests, so it is stopped once, after the last of them, and not in the
// fixture.
class EnvironnementOffice : public ::testing::Environment {
 public:
  void TearDown() override { OfficeProcess::Instance().Arreter(); }
};
// The variable exists only to make the registration happen during static initialisation, before
// the tests start. GoogleTest takes ownership of the environment, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementOffice);

// A file that is missing or cannot be opened gives an empty string rather than an error, so the
// content checks below fail on an absent file as well as on a wrong one.
std::string LireTexte(const fs::path& aFichier) {
  std::ifstream f(aFichier, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The final "-" makes pdftotext write to its standard output, which is read here through the pipe.
// If the pipe cannot be opened or the tool prints nothing, the result is empty and the caller's
// search for a word fails.
std::string TextePDF(const fs::path& aFichier) {
  const std::string commande = "pdftotext -q '" + aFichier.string() + "' -";
  // A stream from popen must be closed with pclose, which also waits for the child process. The
  // unique_ptr does not call it on a null pointer.
  std::unique_ptr<FILE, int (*)(FILE*)> flux(::popen(commande.c_str(), "r"), &::pclose);
  std::string texte;
  char tampon[4096];
  while (flux && std::fgets(tampon, sizeof tampon, flux.get())) texte += tampon;
  return texte;
}

class ExecutionOffice : public MessengerFixture {
 protected:
  void SetUp() override {
    MessengerFixture::SetUp();
    // The spreadsheet classes are set before CreerTableur is called below, since that call names
    // no class itself.
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    fs::create_directories(dossier / "temp");
    fs::create_directories(dossier / "sorties");
    ServeursLivraison::Instance();
    // TEMP points inside the test's own folder, so that the mail test can look into temp/Diffusion
    // and find only what its own run left there.
    temp = std::make_unique<VariableEnvironnement>("TEMP", (dossier / "temp").string());
    source = (dossier / "Ventes.xlsx").string();
    // The source workbook, made by the office itself.
    std::unique_ptr<TzrTableur> tableur = CreerTableur(nullptr);
    tableur->SeConnecter(false, true, "", 0);
    tableur->CreerNouveauClasseur("Ventes");
    // "Chiffre" is the word that the tests look for in the CSV and PDF exports; changing it here
    // means changing it there.
    tableur->GetFeuilleEC()->GetRange("A1")->AffecterFormule("Chiffre", false);
    tableur->GetFeuilleEC()->GetRange("B1")->AffecterFormule("1234", false);
    tableur->SauverClasseur(source, eTableur);
    tableur->FermerFichier(false, false);
  }
  // The TEMP override is dropped first, while the folder it points to still exists: dossier is a
  // member and goes only with the fixture itself.
  void TearDown() override {
    temp.reset();
    MessengerFixture::TearDown();
  }

  TempDir dossier;
  std::unique_ptr<VariableEnvironnement> temp;
  std::string source;
};

// The recipients are a group and its two members, yet the window must show a single line, because
// lines stand for distributions and not for recipients. The group itself gets no file, as the
// check on Ventes_Commercial.xlsx shows.
TEST_F(ExecutionOffice, ChaqueDestinataireRecoitSesFichiers) {
  TzrUtilisateur* admin = Utilisateur("Admin");
  projet->SetzrUtilisateur(admin);
  TzrUtilisateur* groupe = projet->CreerUtilisateur(true, "Commercial", "", "", impCSV, admin);
  TzrUtilisateur* luc = projet->CreerUtilisateur(false, "Luc", "", "", impCSV, groupe);
  TzrUtilisateur* anne = projet->CreerUtilisateur(false, "Anne", "", "", impCSV, groupe);
  TzrDiffusion& diffusion = Nouvelle("Mensuel");
  diffusion.SetCheminSource(source);
  diffusion.SetIsReseauLocal(true);
  diffusion.SetDossierDestination((dossier / "sorties").string());
  // With the source Ventes.xlsx and the user Luc this gives Ventes_Luc, to which each format adds
  // its own extension.
  diffusion.SetFichierDestination("{file}_{user}");
  diffusion.SetIsTableur(true);
  diffusion.SetIsPDF(true);
  diffusion.SetIsCSV(true);
  for (TzrUtilisateur* u : {groupe, luc, anne}) diffusion.zrDestinataireList().Add(u);

  TfExecuterDiffusion& fenetre = TfExecuterDiffusion::Instance();
  fenetre.PreparerDiffusions(projet.get(), {&diffusion});
  fenetre.LancerDiffusions();
  ASSERT_EQ(fenetre.Lignes().size(), 1u);
  EXPECT_EQ(fenetre.Lignes()[0].Etat, Msg(strrs_Termine)) << fenetre.Lignes()[0].Erreur;

  for (const char* nom : {"Luc", "Anne"}) {
    const fs::path base = dossier / "sorties" / (std::string("Ventes_") + nom);
    EXPECT_EQ(LireTexte(base.string() + ".xlsx").substr(0, 2), "PK") << nom;
    EXPECT_NE(LireTexte(base.string() + ".csv").find("Chiffre"), std::string::npos) << nom;
    const std::string pdf = TextePDF(base.string() + ".pdf");
    // The failure text adds the extracted text and whether the file exists, which tells a missing
    // export from a PDF whose text could not be read.
    EXPECT_NE(pdf.find("Chiffre"), std::string::npos) << nom << " [" << pdf << "] " << fs::exists(base.string() + ".pdf");
  }
  EXPECT_FALSE(fs::exists(dossier / "sorties" / "Ventes_Commercial.xlsx"));
  // Whatever recipients were served in between, the run must hand the project back with the
  // current user it started with.
  EXPECT_EQ(projet->GetzrUtilisateur(), admin);
}

}  // namespace
}  // namespace vantelo::testing

namespace vantelo::testing {
namespace {

// With e-mail the workbook is closed for the send and reopened on the mailed copy, from which the
// second recipient of the same refresh is served.
TEST_F(ExecutionOffice, CourrielAvecPieceJointeEtReouverture) {
  auto& serveurs = ServeursLivraison::Instance();
  ASSERT_TRUE(serveurs.Ok()) << serveurs.Erreur();
  ServeursLivraison::Reglages();
  projet->Expediteur = "rapports@example.org";
  projet->ServeurSMTP = "127.0.0.1";
  projet->Port = serveurs.Port("smtp_simple");
  TzrUtilisateur* admin = Utilisateur("Admin");
  TzrUtilisateur* groupe = projet->CreerUtilisateur(true, "Commercial", "", "", impCSV, admin);
  TzrUtilisateur* luc = projet->CreerUtilisateur(false, "Luc", "", "", impCSV, groupe);
  TzrUtilisateur* anne = projet->CreerUtilisateur(false, "Anne", "", "", impCSV, groupe);
  luc->Email = "luc@example.org";
  anne->Email = "anne@example.org";
  TzrDiffusion& diffusion = Nouvelle("Mensuel");
  diffusion.SetCheminSource(source);
  diffusion.SetIsEmail(true);
  diffusion.SetSujetEmail("Ventes de {user}");
  diffusion.SetFichierDestination("{file}_{user}");
  diffusion.SetIsTableur(true);
  for (TzrUtilisateur* u : {luc, anne}) diffusion.zrDestinataireList().Add(u);
  // The mail servers are a shared instance that may already hold messages from another test, so
  // only those recorded after this count are examined.
  const std::size_t avant = serveurs.Compte();
  std::string message;
  EXPECT_TRUE(diffusion.Executer(message)) << message;
  const auto recus = serveurs.Enregistrements(avant);
  ASSERT_EQ(recus.size(), 2u);
  const std::vector<std::string> pieces = {"Ventes_Luc.xlsx", "Ventes_Anne.xlsx"};
  for (std::size_t i = 0; i < 2; ++i) {
    // Messages are numbered from 1: with 3 already recorded, the two of this run are 4 and 5. They
    // are expected in the order in which the recipients were added.
    const auto lu = LireMessageEmail(serveurs.Message(avant + i + 1));
    // Calling rfind from position 0 and expecting 0 tests for a prefix. The bar closes the file
    // name, so a longer name that merely begins the same way does not match.
    EXPECT_EQ(Valeur(lu, "attachment").rfind(pieces[i] + "|", 0), 0u) << Valeur(lu, "attachment");
  }
  // The temporary copies are gone once the run ends.
  EXPECT_TRUE(fs::is_empty(dossier / "temp" / "Diffusion"));
}

}  // namespace
}  // namespace vantelo::testing

namespace vantelo::testing {
namespace {

// A source whose name asks for the binary workbook: the office cannot write that format. The
// workbook export fails, the CSV that follows is still written, and the run ends on one failure row.
TEST_F(ExecutionOffice, FormatQueLOfficeNeSaitPasEcrireUneLigneEnErreur) {
  // Only the name changes: the content is still the xlsx written by the fixture.
  const fs::path binaire = dossier / "Ventes.xlsb";
  fs::copy_file(source, binaire);
  TzrUtilisateur* admin = Utilisateur("Admin");
  projet->SetzrUtilisateur(admin);
  TzrUtilisateur* luc = projet->CreerUtilisateur(false, "Luc", "", "", impCSV, admin);
  TzrDiffusion& diffusion = Nouvelle("Binaire");
  diffusion.SetCheminSource(binaire.string());
  diffusion.SetIsReseauLocal(true);
  diffusion.SetDossierDestination((dossier / "sorties").string());
  diffusion.SetFichierDestination("{file}_{user}");
  diffusion.SetIsTableur(true);
  diffusion.SetIsCSV(true);
  diffusion.zrDestinataireList().Add(luc);

  TfExecuterDiffusion& fenetre = TfExecuterDiffusion::Instance();
  fenetre.PreparerDiffusions(projet.get(), {&diffusion});
  // A failed export does not throw out of this call; it has to be read from the line's state and
  // error text.
  fenetre.LancerDiffusions();
  ASSERT_EQ(fenetre.Lignes().size(), 1u);
  EXPECT_EQ(fenetre.Lignes()[0].Etat, Msg(strrs_Erreur));
  EXPECT_NE(fenetre.Lignes()[0].Erreur.find(Msg(strrs_FormatEnregistrementIndisponible, "50")), std::string::npos)
      << fenetre.Lignes()[0].Erreur;
  EXPECT_FALSE(fs::exists(dossier / "sorties" / "Ventes_Luc.xlsb"));
  EXPECT_NE(LireTexte(dossier / "sorties" / "Ventes_Luc.csv").find("Chiffre"), std::string::npos);
  EXPECT_EQ(projet->GetzrUtilisateur(), admin);
}

// An alert cell that holds no report, or lies on a sheet the workbook lacks: the first withholds the
// delivery with the office's own reason, the second fails the run; neither delivers anything.
TEST_F(ExecutionOffice, CelluleAlerteAbsente) {
  // isLevee tells how the expected text arrives: by an exception when true, by the message
  // argument of Executer when false.
  struct Cas {
    const char* feuille;
    const char* cellule;
    bool isLevee;
    std::string attendu;
  };
  // C9 is empty because the fixture fills only A1 and B1 of the sheet "Ventes".
  const std::vector<Cas> cas = {
      {"Ventes", "C9", false, Msg(strrs_CelluleAlertePasCommentaireReport)},
      {"Inconnue", "B2", true, Msg(strrs_FeuilleIntrouvable, "Inconnue")},
  };
  TzrUtilisateur* admin = Utilisateur("Admin");
  projet->SetzrUtilisateur(admin);
  TzrUtilisateur* luc = projet->CreerUtilisateur(false, "Luc", "", "", impCSV, admin);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.feuille);
    TzrDiffusion& diffusion = Nouvelle(std::string("Alerte ") + c.feuille);
    diffusion.SetCheminSource(source);
    diffusion.SetIsReseauLocal(true);
    diffusion.SetDossierDestination((dossier / "sorties").string());
    diffusion.SetFichierDestination("{file}_{user}");
    diffusion.SetIsTableur(true);
    diffusion.SetHasAlerte(true);
    diffusion.SetFeuilleAlerte(c.feuille);
    diffusion.SetCelluleAlerte(c.cellule);
    diffusion.zrDestinataireList().Add(luc);
    std::string message;
    if (c.isLevee) {
      try {
        diffusion.Executer(message);
        // Reached only if Executer returned normally. An exception of another type is not caught
        // here and fails the test through GoogleTest.
        ADD_FAILURE() << "no failure";
      } catch (const ExceptionDetail& e) {
        EXPECT_EQ(e.Message(), c.attendu);
      }
    } else {
      // A withheld delivery still counts as a successful run: the result is true and the message
      // carries the reason.
      EXPECT_TRUE(diffusion.Executer(message));
      EXPECT_EQ(message, c.attendu);
    }
    EXPECT_FALSE(fs::exists(dossier / "sorties" / "Ventes_Luc.xlsx"));
    // This holds for the throwing case too, so the current user must be put back even when the run
    // is cut short.
    EXPECT_EQ(projet->GetzrUtilisateur(), admin);
  }
}

}  // namespace
}  // namespace vantelo::testing
