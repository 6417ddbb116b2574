// The login: its password forms, ports, hosts and its settings read and written back.

#include <gtest/gtest.h>

#include <string>

#include "core/Editeur.h"
#include "core/PasswordScrambler.h"
#include "core/Registry.h"
#include "core/TextCipher.h"
#include "core/tests/SettingsSandbox.h"
#include "project/Login.h"

namespace vantelo::testing {
namespace {

class LoginTest : public ::testing::Test {
 protected:
  static Registry Cle(RootKey aRacine = HKEY_CURRENT_USER) {
    Registry registre(aRacine);
    // Passing true creates the key when it is missing, so a bare call to Cle() is enough to make
    // an empty key.
    registre.OpenKey(CleRegistreConnexion(), true);
    return registre;
  }
  static bool ValeurExiste(const std::string& aNom, RootKey aRacine = HKEY_CURRENT_USER) {
    Registry registre(aRacine);
    // The && keeps ValueExists from running on a key that did not open; a missing key counts as a
    // missing value.
    return registre.OpenKeyReadOnly(CleRegistreConnexion()) && registre.ValueExists(aNom);
  }
  // Reads through a Registry object of its own, so a test sees what was stored and not what the
  // login still holds in memory.
  static std::string Lire(const std::string& aNom, RootKey aRacine = HKEY_CURRENT_USER) {
    Registry registre(aRacine);
    registre.OpenKeyReadOnly(CleRegistreConnexion());
    return registre.ReadString(aNom);
  }

  // Members are built from top to bottom and destroyed in reverse, so the login lives entirely
  // within the test's settings folders and product type. Keep it last.
  ScopedSettingsFolders settings;
  ScopedProduitType produit{pBuilder};
  TzrLogin login;
};

TEST_F(LoginTest, PasswordIsKeptEncipheredTwice) {
  login.SetMotDePasseViaClair("sécret");
  EXPECT_EQ(login.GetMotDePasseClair(), "sécret");
  EXPECT_EQ(login.MotDePasseCrypted().find("sécret"), std::string::npos);
  // Two decipherings are needed to get back to the plain text; one would leave the inner layer.
  EXPECT_EQ(ClassDecrypter(ClassDecrypter(login.MotDePasseCrypted(), true), true), "sécret");

  // This setter expects a text enciphered once, not the twice enciphered form that
  // MotDePasseCrypted returns.
  login.SetMotDePasseViaCrypted(ClassCrypter("autre", true));
  EXPECT_EQ(login.GetMotDePasseClair(), "autre");
}

TEST_F(LoginTest, TcpTypeCreatesTheClientWhichCarriesTheSettings) {
  login.SetHostIP("serveur");
  login.SetPort(9098);
  // Host and port are set while there is no client yet, so the login has to hand them over when it
  // creates one.
  EXPECT_EQ(login.tcpClient(), nullptr);
  struct Cas {
    TLoginType type;
    bool reseau, tcp;
  };
  // The order of the cases matters: the file share type comes first and the client is made from
  // the second case on.
  for (const Cas& c : {Cas{cReseau, true, false}, Cas{cTCPIP, false, true}, Cas{cReseauTCPIP, true, true}}) {
    login.SetTypeLogin(c.type);
    EXPECT_EQ(login.IsReseau(), c.reseau) << IdentifiantEnum(c.type);
    EXPECT_EQ(login.IsTCPIP(), c.tcp) << IdentifiantEnum(c.type);
  }
  // Created by the first TCP type, kept on the change back to a file share.
  ASSERT_NE(login.tcpClient(), nullptr);
  EXPECT_EQ(login.tcpClient()->Host(), "serveur");
  EXPECT_EQ(login.tcpClient()->Port(), 9098);
  EXPECT_EQ(login.tcpClient()->IPVersion(), 4);
  login.SetIsIPv6(true);
  login.SetHostIP("::1");
  // 70000 does not fit in 16 bits, so the client receives 70000 - 65536 = 4464.
  login.SetPort(70000);  // passed on as a 16-bit value
  EXPECT_EQ(login.tcpClient()->IPVersion(), 6);
  EXPECT_EQ(login.tcpClient()->Host(), "::1");
  EXPECT_EQ(login.tcpClient()->Port(), static_cast<std::uint16_t>(70000));
  login.SeDeconnecter();
}

TEST_F(LoginTest, DefaultPortPerProduct) {
  struct Cas {
    TProduitType produit;
    int port;
  };
  // The three messenger products share one port, and products without a port of their own give 0.
  for (const Cas& c : {Cas{pData, 9095}, Cas{pBuilder, 9098}, Cas{pViewer, 9097}, Cas{pMessenger, 9096},
                       Cas{pMessengerRun, 9096}, Cas{pMessengerRunWin, 9096}, Cas{pConsole, 9094}, Cas{pPage, 9093},
                       Cas{pIntake, 0}, Cas{pServer, 0}, Cas{pSDK, 0}, Cas{pAucun, 0}}) {
    SetProduitType(c.produit);
    EXPECT_EQ(TzrLogin::GetPortDefaut(), c.port) << IdentifiantEnum(c.produit);
  }
}

TEST_F(LoginTest, ClassIsIPCountsThreeDots) {
  struct Cas {
    const char* texte;
    bool ip;
  };
  // Just the number of dots counts, not what stands between them: "a.b.c.d" has three and passes,
  // "10.0.0.0.1" has four and fails.
  for (const Cas& c : {Cas{"10.0.0.1", true}, Cas{"10.0.1", false}, Cas{"serveur", false}, Cas{"", false},
                       Cas{"a.b.c.d", true}, Cas{"10.0.0.0.1", false}})
    EXPECT_EQ(TzrLogin::ClassIsIP(c.texte), c.ip) << c.texte;
}

TEST_F(LoginTest, LoadingRecordOfALocalFile) {
  // The record's name is the path without its folder and extension, while Fichier keeps the full
  // path.
  const TChargementInfo info = TzrLogin::RemplirChargementInfoFichier("/p/Ventes/Utilisateur.inf");
  EXPECT_FALSE(info.IsStream);
  EXPECT_EQ(info.Fichier, "/p/Ventes/Utilisateur.inf");
  EXPECT_EQ(info.Nom, "Utilisateur");
}

TEST_F(LoginTest, NothingIsReadWithoutTheKey) {
  login.SetHostIP("avant");
  // Without the key the method returns false before touching a field: the host stays "avant" and
  // the user name does not even become "Admin".
  EXPECT_FALSE(login.LireRegistre(false, true));
  EXPECT_EQ(login.HostIP(), "avant");
  EXPECT_EQ(login.NomUtilisateur(), "");
}

TEST_F(LoginTest, MissingValuesTakeTheirDefaults) {
  struct Cas {
    TProduitType produit;
    TLoginType type;
    int port;
  };
  for (const Cas& c :
       {Cas{pBuilder, cReseau, 9098}, Cas{pData, cReseau, 9095}, Cas{pViewer, cReseau, 9097}, Cas{pPage, cReseau, 9093},
        Cas{pMessenger, cReseauTCPIP, 9096}, Cas{pMessengerRun, cReseau, 9096}, Cas{pMessengerRunWin, cReseau, 9096}}) {
    SetProduitType(c.produit);
    // Makes the key but stores nothing in it, so LireRegistre succeeds and finds each value
    // missing.
    Cle();
    // A new login for each product keeps the values of the row before from passing for defaults.
    TzrLogin l;
    ASSERT_TRUE(l.LireRegistre(false, true));
    EXPECT_EQ(l.NomUtilisateur(), "Admin") << IdentifiantEnum(c.produit);
    EXPECT_EQ(l.GetMotDePasseClair(), "");
    // pMessenger is the one product here whose missing type means file share and TCP together; the
    // others fall back to the file share.
    EXPECT_EQ(l.TypeLogin(), c.type) << IdentifiantEnum(c.produit);
    EXPECT_EQ(l.Port(), c.port) << IdentifiantEnum(c.produit);
    EXPECT_FALSE(l.IsIPv6());
    EXPECT_EQ(l.HostIP(), "");
    EXPECT_EQ(l.NomProjet(), "");
  }
}

TEST_F(LoginTest, ValuesOfTheWrongKindTakeTheirDefaults) {
  // Each value below except "Projet" is stored in a form its reader does not accept: numbers for
  // texts, a text for a number, a binary for a flag, and an enumeration name that does not exist.
  Registry cle = Cle();
  cle.WriteInteger("Login", 3);
  cle.WriteInteger("MotPasse", 3);
  cle.WriteString("TypeConnexionBuilder", "cInconnu");
  cle.WriteInteger("Host", 5);
  // The text is not converted to a number, so the port is the Builder's default 9098 and not 9000.
  cle.WriteString("PortBuilder", "9000");
  cle.WriteBinary("IsIPv6", {1});
  cle.WriteString("Projet", "P");
  ASSERT_TRUE(login.LireRegistre(false, true));
  EXPECT_EQ(login.NomUtilisateur(), "Admin");
  EXPECT_EQ(login.GetMotDePasseClair(), "");
  EXPECT_EQ(login.TypeLogin(), cReseau);
  EXPECT_EQ(login.HostIP(), "");
  EXPECT_EQ(login.Port(), 9098);
  EXPECT_FALSE(login.IsIPv6());
  EXPECT_EQ(login.NomProjet(), "");  // read for a server-only login alone
}

TEST_F(LoginTest, StoredValuesAreRead) {
  Registry cle = Cle();
  cle.WriteString("Login", "marie");
  // The registry holds the password in the same twice enciphered form as the login does.
  cle.WriteString("MotPasse", ClassCrypter(ClassCrypter("mdp", true), true));
  cle.WriteString("TypeConnexion", "cReseauTCPIP");  // every product's, when the product's own is missing
  cle.WriteString("HostList", "alpha,beta");
  // The product's name is part of the value's name, here Builder because the fixture sets
  // pBuilder.
  cle.WriteInteger("PortBuilder", 9200);
  cle.WriteInteger("IsIPv6", 1);
  ASSERT_TRUE(login.LireRegistre(false, true));
  EXPECT_EQ(login.NomUtilisateur(), "marie");
  EXPECT_EQ(login.GetMotDePasseClair(), "mdp");
  EXPECT_EQ(login.TypeLogin(), cReseauTCPIP);
  EXPECT_EQ(login.HostIP(), "alpha");  // the first of the list when "Host" is empty
  EXPECT_EQ(login.Port(), 9200);
  EXPECT_TRUE(login.IsIPv6());
  // Reading a type with TCP in it creates the client, which then has the port from the registry
  // and not the default.
  ASSERT_NE(login.tcpClient(), nullptr);
  EXPECT_EQ(login.tcpClient()->Port(), 9200);

  // The general "TypeConnexion" is still stored with another type, so this shows that the
  // product's own value wins. In the same way "Host" now wins over the first entry of "HostList".
  cle.WriteString("TypeConnexionBuilder", "cTCPIP");
  cle.WriteString("Projet", "Ventes");
  cle.WriteString("Host", "gamma");
  ASSERT_TRUE(login.LireRegistre(false, true));
  EXPECT_EQ(login.TypeLogin(), cTCPIP);
  EXPECT_EQ(login.NomProjet(), "Ventes");
  EXPECT_EQ(login.HostIP(), "gamma");
}

TEST_F(LoginTest, OlderPasswordFormIsEncipheredAgain) {
  // The older form is stored under the same value name, so the login has to tell the two forms
  // apart when it reads.
  Cle().WriteString("MotPasse", CrypterMotDePasse("ancien"));
  ASSERT_TRUE(login.LireRegistre(false, true));
  EXPECT_EQ(login.GetMotDePasseClair(), "ancien");
  // In memory the password is already in the current form, enciphered twice.
  EXPECT_EQ(ClassDecrypter(ClassDecrypter(login.MotDePasseCrypted(), true), true), "ancien");
}

TEST_F(LoginTest, OlderHostValueMovesAndLeaves) {
  Registry cle = Cle();
  cle.WriteString("TypeConnexionBuilder", "cTCPIP");
  cle.WriteString("HostList", "alpha");
  // The older value is added to the end of the list, and it becomes the current host because no
  // "Host" is stored.
  cle.WriteString("AdresseIP", "10.0.0.7");
  ASSERT_TRUE(login.LireRegistre(false, true));
  EXPECT_EQ(login.HostIP(), "10.0.0.7");
  EXPECT_EQ(login.HostIPList().CommaText(), "alpha,10.0.0.7");
  // LireRegistre changes the registry too: it deletes the older value once it has taken the host
  // over.
  EXPECT_FALSE(ValeurExiste("AdresseIP"));

  // Writing back puts the host under the current names, so the next read no longer depends on the
  // deleted value.
  login.ValiderRegistre(true);
  EXPECT_EQ(Lire("HostList"), "alpha,10.0.0.7");
  EXPECT_EQ(Lire("Host"), "10.0.0.7");

  // Already in the list, and a current host is kept.
  Cle().WriteString("AdresseIP", "alpha");
  ASSERT_TRUE(login.LireRegistre(false, true));
  EXPECT_EQ(login.HostIP(), "10.0.0.7");
  EXPECT_EQ(login.HostIPList().Count(), 2u);
}

TEST_F(LoginTest, WritingBackFollowsTheLoginType) {
  login.SetNomUtilisateur("marie");
  login.SetTypeLogin(cReseau);
  login.SetHostIP("h");
  // The argument true selects the current user's root, false the local machine's; the last
  // argument of LireRegistre works alike.
  login.ValiderRegistre(true);
  EXPECT_EQ(Lire("Login"), "marie");
  EXPECT_EQ(Lire("TypeConnexionBuilder"), "cReseau");
  // The host was set to "h" but is left out, because a file share login does not use it.
  EXPECT_FALSE(ValeurExiste("Host"));
  EXPECT_FALSE(ValeurExiste("Projet"));

  // The same login goes on, so the host "h" set above is what gets written now that the type has
  // TCP.
  login.SetTypeLogin(cTCPIP);
  login.SetNomProjet("Ventes");
  login.SetPort(9300);
  login.SetIsIPv6(true);
  login.ValiderRegistre(false);
  EXPECT_EQ(Lire("Projet", HKEY_LOCAL_MACHINE), "Ventes");
  EXPECT_EQ(Lire("Host", HKEY_LOCAL_MACHINE), "h");

  TzrLogin relu;
  ASSERT_TRUE(relu.LireRegistre(false, false));
  EXPECT_EQ(relu.TypeLogin(), cTCPIP);
  EXPECT_EQ(relu.NomProjet(), "Ventes");
  EXPECT_EQ(relu.Port(), 9300);
  EXPECT_TRUE(relu.IsIPv6());
  // ValiderRegistre leaves the password out; storing it is the separate job of
  // ValiderMotPasseRegistre.
  EXPECT_FALSE(ValeurExiste("MotPasse", HKEY_LOCAL_MACHINE));
}

TEST_F(LoginTest, PasswordIsRememberedByBuilderAndViewerOnly) {
  login.SetMotDePasseViaClair("mdp");
  SetProduitType(pData);
  // For a Data product the call does nothing and raises nothing.
  login.ValiderMotPasseRegistre();
  EXPECT_FALSE(ValeurExiste("MotPasse"));

  SetProduitType(pViewer);
  login.SetTypeLogin(cTCPIP);
  login.ValiderMotPasseRegistre();
  // The text is stored as the login keeps it, so the plain password does not reach the registry.
  EXPECT_EQ(Lire("MotPasse"), login.MotDePasseCrypted());
  // The TCP flag is written along with the password, as the text "True" and not as a number.
  EXPECT_EQ(Lire("TCPIP"), "True");
  EXPECT_FALSE(ValeurExiste("MotPasse", HKEY_LOCAL_MACHINE));
}

}  // namespace
}  // namespace vantelo::testing
