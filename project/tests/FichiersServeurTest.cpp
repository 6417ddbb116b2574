// The project's documents through the project server, over real loopback sockets, secured and
// compatible: the users document read and written back (whole and partial) in every transfer
// mode with the server's rights check, the languages and the user attribute names.

#include <gtest/gtest.h>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "project/Login.h"
#include "project/Utilisateur.h"
#include "project/tests/ProjetFixture.h"
#include "project/tests/ServeurTest.h"

namespace vantelo {
namespace {

using testing::Panne;
using testing::ProjetFixture;
using testing::ReadFileText;
using testing::ServeurTest;
using testing::WriteFileText;

class FichiersServeurTest : public ProjetFixture, public ::testing::WithParamInterface<bool> {
 protected:
  bool IsSecurise() const { return GetParam(); }

  void SetUp() override {
    ProjetFixture::SetUp();
    if (IsSecurise() && !testing::CertificatsTest::Instance().Ok) GTEST_SKIP() << "openssl could not make certificates";
    kernfold = (dossiers / "Ventes").string() + "/";
    WriteFileText(kernfold + "Intake.ini",
                  "[Parametre]\r\nNom=Ventes\r\nIsUnicode=1\r\n[Attribut]\r\nItem2=Code\r\nItem3=Service\r\n"
                  "[Langue]\r\nEN=English\r\nES=Español\r\n"
                  "[Traduction]\r\ni18nAlerte=\"\"EN=Warning {field}\",\"ES=Alerta {field}\"\"\r\n");
    {
      // The server's users document, written by the project's own writer.
      TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
      TzrUtilisateur* admin = local.AjouterAdmin();
      admin->SetMotDePasseClair("mdp");
      local.CreerUtilisateur(false, "marie", "mdp", "marie@x.fr", impCSV, admin);
      ASSERT_TRUE(local.SauverUtilisateurList());
    }
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteInteger("ServeurDelaiLecture", 2000);
    machine.WriteInteger("ServeurDelaiConnexion", 2000);
    machine.WriteInteger("ServeurModeCompatible", IsSecurise() ? 0 : 1);
    machine.WriteString("ServeurFichierCA", testing::CertificatsTest::Instance().CA);
    serveur = std::make_unique<ServeurTest>(dossiers.Path(), IsSecurise());
    ASSERT_TRUE(serveur->Ok());
    serveur->Logins.insert("Ventes/marie/mdp");
    serveur->Logins.insert("Ventes/Admin/mdp");
  }
  void TearDown() override {
    serveur.reset();
    ProjetFixture::TearDown();
  }

  struct Client {
    TzrLogin login;
    std::unique_ptr<TzrProjetData> projet;
  };
  std::unique_ptr<Client> NouveauClient(const std::string& aUtilisateur) {
    auto c = std::make_unique<Client>();
    c->login.SetTypeLogin(cTCPIP);
    c->login.SetHostIP("127.0.0.1");
    c->login.SetPort(serveur->Port());
    c->login.SetNomUtilisateur(aUtilisateur);
    c->login.SetMotDePasseViaClair("mdp");
    c->projet = std::make_unique<TzrProjetData>(nullptr, &c->login, nullptr, "Ventes", "");
    return c;
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const auto& d : ui->dialogues) messages.push_back(d.message);
    ui->dialogues.clear();
    return messages;
  }

  std::string kernfold;
  std::unique_ptr<ServeurTest> serveur;
};

TEST_P(FichiersServeurTest, UsersDocumentReadAndWrittenBackInEveryTransferMode) {
  for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
    SCOPED_TRACE(IdentifiantEnum(mode));
    serveur->Mode = mode;
    auto c = NouveauClient("Admin");
    ASSERT_TRUE(c->projet->ChargerUtilisateurList(false, false));
    ASSERT_EQ(c->projet->zrUtilisateurList()->Count(), 2u);
    TzrUtilisateur* marie = c->projet->zrUtilisateurList()->GetByNom("marie");
    EXPECT_EQ(marie->MotDePasseClair(), "mdp");

    // Whole.
    marie->Email = std::string("entier-") + std::string(IdentifiantEnum(mode)) + "@x.fr";
    EXPECT_TRUE(c->projet->SauverUtilisateurList());
    EXPECT_NE(ReadFileText(kernfold + "Utilisateur.inf").find(marie->Email), std::string::npos);
    // One user, merged into the server's document.
    marie->Email = std::string("partiel-") + std::string(IdentifiantEnum(mode)) + "@x.fr";
    EXPECT_TRUE(c->projet->SauverUtilisateurList(marie));
    const std::string stocke = ReadFileText(kernfold + "Utilisateur.inf");
    EXPECT_NE(stocke.find(marie->Email), std::string::npos);
    EXPECT_NE(stocke.find("Nom=\"Admin\""), std::string::npos);
    EXPECT_TRUE(Messages().empty());

    auto relu = NouveauClient("Admin");
    ASSERT_TRUE(relu->projet->ChargerUtilisateurList(false, false));
    EXPECT_EQ(relu->projet->zrUtilisateurList()->GetByNom("marie")->Email, marie->Email);
  }
}

TEST_P(FichiersServeurTest, WritesTheServerRefusesReturnFalse) {
  const std::string avant = ReadFileText(kernfold + "Utilisateur.inf");
  auto c = NouveauClient("marie");
  ASSERT_TRUE(c->projet->ChargerUtilisateurList(false, false));
  c->projet->zrUtilisateurList()->GetByNom("Admin")->Email = "pirate@x.fr";
  const std::string droits = Msg(strrs_ServeurPasDroitEcritureUtilisateur, NomServeur(), "Ventes");
  if (IsSecurise()) {
    // Only an administrator or a user manager writes another's element.
    EXPECT_FALSE(c->projet->SauverUtilisateurList());
    EXPECT_EQ(Messages(), std::vector<std::string>{droits});
    EXPECT_EQ(ReadFileText(kernfold + "Utilisateur.inf"), avant);
    // His own element is his.
    c->projet->zrUtilisateurList()->GetByNom("marie")->Email = "marie@y.fr";
    EXPECT_TRUE(c->projet->SauverUtilisateurList(c->projet->zrUtilisateurList()->GetByNom("marie")));
    EXPECT_NE(ReadFileText(kernfold + "Utilisateur.inf").find("marie@y.fr"), std::string::npos);
  } else {
    // Compatible mode checks nobody: such a peer writes the document.
    EXPECT_TRUE(c->projet->SauverUtilisateurList());
    EXPECT_NE(ReadFileText(kernfold + "Utilisateur.inf").find("pirate@x.fr"), std::string::npos);
  }
  serveur->ProchainePanne = Panne::ReponseInconnue;
  EXPECT_FALSE(c->projet->SauverUtilisateurList(c->projet->zrUtilisateurList()->GetByNom("marie")));
  EXPECT_EQ(Messages(), (std::vector<std::string>{droits, Msg(strrs_MessageInconnu, "Refus")}));
}

TEST_P(FichiersServeurTest, LanguagesAndAttributeNamesFromTheServer) {
  auto c = NouveauClient("marie");
  c->projet->ChargerLangue();
  ASSERT_EQ(c->projet->zrLangueList().Count(), 2u);
  EXPECT_EQ(c->projet->zrLangueList().GetItem(1)->GetNom(), "Español");
  EXPECT_EQ(c->projet->NomAlerteI18N("Sales", c->projet->zrLangueList().GetItem(0)), "Warning Sales");
  c->projet->ChargerAttributList();
  EXPECT_EQ(c->projet->AttributList().Lignes(), (std::vector<std::string>{"LOGIN", "Code", "Service"}));

  // An older server says so and leaves the languages; a silent one leaves them too.
  serveur->ProchainePanne = Panne::MessageInconnuBrut;
  c->projet->ChargerLangue();
  EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_DevezMAJServer, NomServeur())});
  EXPECT_EQ(c->projet->zrLangueList().Count(), 2u);
  serveur->ProchainePanne = Panne::Silence;
  auto silence = NouveauClient("marie");
  silence->projet->ChargerLangue();
  EXPECT_EQ(silence->projet->zrLangueList().Count(), 0u);
  serveur->ProchainePanne = Panne::ProjetInconnu;
  EXPECT_THROW(NouveauClient("marie")->projet->ChargerLangue(), ExceptionDetail);
}

INSTANTIATE_TEST_SUITE_P(Modes, FichiersServeurTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Securise" : "Compatible"; });

}  // namespace
}  // namespace vantelo
