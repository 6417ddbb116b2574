// A reporting saved on the project server, in both connection modes and every transfer mode.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/tests/SettingsSandbox.h"
#include "project/Login.h"
#include "project/tests/support/ServeurTest.h"
#include "web/tests/WebFixture.h"

namespace vantelo::testing {
namespace {

// Saves and loads reportings through a test server, once in compatible and once in secured mode,
// as the bool parameter says. SetUp writes the connection settings, starts the server on the
// fixture's folder and builds a client project that reaches it through login. The tests act on the
// client's reportings and then look at the files under projet, the server's side. The server's
// Mode and ProchainePanne steer an exchange and must be set before it.
class ReportingServeurTest : public WebFixture, public ::testing::WithParamInterface<bool> {
 protected:
  bool IsSecurise() const { return GetParam(); }

  // The skip leaves before server and client exist, and TearDown still runs then; resetting empty
  // pointers does nothing.
  void SetUp() override {
    WebFixture::SetUp();
    if (IsSecurise() && !CertificatsTest::Instance().Ok) GTEST_SKIP() << "openssl could not make certificates";
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteInteger("ServeurDelaiLecture", testing::kDelaiLectureTestMs);
    machine.WriteInteger("ServeurDelaiConnexion", 2000);
    // Must agree with the flag given to ServeurTest below: the parameter true writes 0 here and
    // starts a secured server.
    machine.WriteInteger("ServeurModeCompatible", IsSecurise() ? 0 : 1);
    machine.WriteString("ServeurFichierCA", CertificatsTest::Instance().CA);
    serveur = std::make_unique<ServeurTest>(dossiers.Path(), IsSecurise());
    ASSERT_TRUE(serveur->Ok());
    // Project, user and password in one entry; they have to match the login fields set below and
    // the project name given to the client.
    serveur->Logins = {"Ventes/Admin/mdp"};
    login.SetTypeLogin(cTCPIP);
    login.SetHostIP("127.0.0.1");
    // Known only once the server is up, so the login is filled in after it.
    login.SetPort(serveur->Port());
    login.SetNomUtilisateur("Admin");
    login.SetMotDePasseViaClair("mdp");
    // The client's project: the same users and models, reached through the server.
    client = std::make_unique<TzrProjetWeb>(nullptr, &login, nullptr, "Ventes", "");
    client->SetzrUtilisateur(client->AjouterAdmin());
    // Asked once here, so that a fault set by a test meets the reporting's own exchange.
    client->GetIsUnicodePropriete();
  }
  // Reverse order of creation: the client goes before the server it talks to, and the server
  // before the fixture whose folder it uses.
  void TearDown() override {
    client.reset();
    serveur.reset();
    WebFixture::TearDown();
  }

  // Belongs to the client project, so its save travels to the server, while the resulting file is
  // looked for under projet.
  TzrReporting& ReportingClient(const std::string& aNom) {
    auto* reporting = new TzrReporting(client.get(), &client->zrReportingList(), aNom);
    client->zrReportingList().Add(reporting);
    return *reporting;
  }

  // The client keeps being used with this login's address, so login is declared first and
  // destroyed last.
  TzrLogin login;
  std::unique_ptr<ServeurTest> serveur;
  std::unique_ptr<TzrProjetWeb> client;
};

TEST_P(ReportingServeurTest, SavedInEveryTransferMode) {
  for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
    SCOPED_TRACE(std::string(IdentifiantEnum(mode)));
    serveur->Mode = mode;
    TzrReporting& reporting = ReportingClient("Ventes\\Mensuel");
    reporting.SetIsSansEntete(true);
    // The mode's name makes the content differ on each pass, so a file left by the previous mode
    // cannot satisfy the check; the accent puts a non-ASCII character through each encoding.
    reporting.SetFeuilleStyleCSS(std::string(IdentifiantEnum(mode)) + " é");
    reporting.Sauver(&login);
    EXPECT_FALSE(reporting.IsModified);
    // The backslash of the client's name has become a folder on the server's side.
    const pugi::xml_document document = Document(projet->CheminReporting() + "Ventes/Mensuel.rep");
    EXPECT_STREQ(document.child("TzrReporting").child_value("IsSansEntete"), "True");
    EXPECT_EQ(std::string(document.child("TzrReporting").child_value("FeuilleStyleCSS")),
              std::string(IdentifiantEnum(mode)) + " é");
  }
  // The last pass is eCryptedCompressed, which has its own command name.
  EXPECT_EQ(serveur->Commandes().back(), "SauverReporting_CC");
}

TEST_P(ReportingServeurTest, RefusalsAndSilence) {
  TzrReporting& reporting = ReportingClient("Refuse");
  reporting.SetIsResponsive(true);
  // "ErreurEnregistrement": a message, the reporting stays modified.
  serveur->ProchainePanne = Panne::ErreurEnregistrement;
  // This refusal does not throw; the message box and the mark that stays are the only signs of it.
  reporting.Sauver(&login);
  EXPECT_TRUE(reporting.IsModified);
  EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_ErreurEnregistrementReporting, "Refuse")});
  EXPECT_FALSE(std::filesystem::exists(projet->CheminReporting() + "Refuse.rep"));
  // An unknown project and a silent server raise.
  serveur->ProchainePanne = Panne::ProjetInconnu;
  try {
    reporting.Sauver(&login);
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ProjetInconnu, "Ventes"));
  }
  // The mark survives the exception as well, so the change is still there to be saved.
  EXPECT_TRUE(reporting.IsModified);
}

TEST_P(ReportingServeurTest, ServerSilenceRaises) {
  TzrReporting& reporting = ReportingClient("Muet");
  // Held until the end of the test, so it covers the exchange below.
  const DelaiLectureSilence delai(true, &login);
  serveur->ProchainePanne = Panne::Silence;
  try {
    reporting.Sauver(&login);
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ServeurRepondPas, NomServeur()));
  }
}

TEST_P(ReportingServeurTest, SaveAndLoadOnTwoThreadsShareTheLoginOneExchangeAtATime) {
  // Written straight into the server's folder, so the loading thread has a document from its first
  // turn.
  WriteFileText(projet->CheminReporting() + "Lu.rep",
                "<TzrReporting><CreateurDiffusion>Admin</CreateurDiffusion></TzrReporting>");
  TzrReporting& reporting = ReportingClient("Ventes\\Mensuel");
  std::atomic<int> sauves{0};
  std::atomic<int> lus{0};
  std::thread sauver([&] {
    for (int i = 0; i < 20; ++i) {
      // An exception leaving a thread function would end the process. It is swallowed here and
      // shows as a count below 20.
      try {
        reporting.Sauver(&login);
        ++sauves;
      } catch (const std::exception&) {
      }
    }
  });
  std::thread charger([&] {
    for (int i = 0; i < 20; ++i) {
      try {
        if (!TzrProjetWeb::ClassCreerChargementInfoReporting(&login, client.get(), "", "Lu").Stream.empty()) ++lus;
      } catch (const std::exception&) {
      }
    }
  });
  // Both threads use locals by reference, so they must be joined before the counters are read and
  // the test returns.
  sauver.join();
  charger.join();
  EXPECT_EQ(sauves.load(), 20);
  EXPECT_EQ(lus.load(), 20);
  // A refused save shows a message without throwing and would still be counted in sauves, so the
  // counts alone do not prove success.
  EXPECT_TRUE(Messages().empty());
}

// GoogleTest accepts only letters, digits and underscores in these suffixes.
INSTANTIATE_TEST_SUITE_P(Modes, ReportingServeurTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& aInfo) {
                           return aInfo.param ? std::string("Securise") : std::string("Compatible");
                         });

}  // namespace
}  // namespace vantelo::testing
