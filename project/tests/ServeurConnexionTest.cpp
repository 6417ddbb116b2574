// The project-server connection over real loopback sockets, secured (TLS and login proof) and
// compatible (plain TCP): the exchanges, the fault table in every transfer mode, and the
// server-side sending of documents.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "core/Codec.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "project/Login.h"
#include "project/tests/support/ProjetFixture.h"
#include "project/tests/support/ServeurTest.h"

namespace vantelo {
namespace {

using testing::Panne;
using testing::ProjetFixture;
using testing::ServeurTest;
using testing::WriteFileText;

// The two users differ in what the filter tests look for: in the version filtered for marie, Admin
// must vanish altogether and so must the T3 element.
constexpr const char* kUtilisateurs =
    "<TzrUtilisateurList><TzrUtilisateur Nom=\"Admin\"><Generation>1</Generation></TzrUtilisateur>"
    "<TzrUtilisateur Nom=\"marie\"><T3>x</T3></TzrUtilisateur></TzrUtilisateurList>";

// Gives the message of the Exception thrown by the action. When nothing is thrown it returns a
// text that is no real message, so a test expecting an error fails instead of matching an empty
// text. Exceptions of other kinds pass through.
std::string MessageDe(const std::function<void()>& aAction) {
  try {
    aAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "<pas d'erreur>";
}

// Runs each test once secured and once plain; the parameter is true for secured. Both ends must
// agree, so SetUp applies the same value to the server and to the client's settings.
class ServeurConnexionTest : public ProjetFixture, public ::testing::WithParamInterface<bool> {
 protected:
  bool IsSecurise() const { return GetParam(); }

  void SetUp() override {
    ProjetFixture::SetUp();
    // A skip here returns from SetUp and keeps the test body from running. TearDown still runs,
    // with a null server.
    if (IsSecurise() && !testing::CertificatsTest::Instance().Ok) GTEST_SKIP() << "openssl could not make certificates";
    std::filesystem::create_directories(dossiers / "Ventes");
    WriteFileText(dossiers / "Ventes" / "Utilisateur.inf", kUtilisateurs);
    WriteFileText(dossiers / "Ventes" / "Intake.ini", "[Parametre]\r\nNom=Ventes\r\nIsUnicode=1\r\n");
    // The client takes its delays, limits, mode and authority file from these registry values, so
    // they are written before a client exists.
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteInteger("ServeurDelaiLecture", testing::kDelaiLectureTestMs);
    machine.WriteInteger("ServeurDelaiConnexion", 2000);
    machine.WriteInteger("ServeurTailleMaxDocument", 1 << 20);
    machine.WriteInteger("ServeurModeCompatible", IsSecurise() ? 0 : 1);
    machine.WriteString("ServeurFichierCA", testing::CertificatsTest::Instance().CA);
    serveur = std::make_unique<ServeurTest>(dossiers.Path(), IsSecurise());
    ASSERT_TRUE(serveur->Ok());
    // Project, user and password joined by slashes. The defaults of NouveauClient match this
    // entry.
    serveur->Logins.insert("Ventes/marie/mdp");
  }
  void TearDown() override {
    serveur.reset();
    ProjetFixture::TearDown();
  }

  // A client login and its project, on a fresh connection.
  struct Client {
    // Declared before the project and so destroyed after it, because the project is given a
    // pointer to this login.
    TzrLogin login;
    std::unique_ptr<TzrProjetData> projet;
  };
  // Port 0 means that of the fixture's server. The connection and, when secured, the login proof
  // come with the first request and not here, so a test can still adjust the login, and a refusal
  // appears at that request.
  std::unique_ptr<Client> NouveauClient(const std::string& aMotDePasse = "mdp", const std::string& aHost = "127.0.0.1",
                                        std::uint16_t aPort = 0) {
    auto c = std::make_unique<Client>();
    c->login.SetTypeLogin(cTCPIP);
    c->login.SetHostIP(aHost);
    c->login.SetPort(aPort ? aPort : serveur->Port());
    c->login.SetNomUtilisateur("marie");
    c->login.SetMotDePasseViaClair(aMotDePasse);
    // The folder is left empty: what this project knows of Ventes has to come from the server.
    c->projet = std::make_unique<TzrProjetData>(nullptr, &c->login, nullptr, "Ventes", "");
    return c;
  }

  std::unique_ptr<ServeurTest> serveur;
};

TEST_P(ServeurConnexionTest, ExchangesInEveryTransferMode) {
  for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
    SCOPED_TRACE(IdentifiantEnum(mode));
    serveur->Mode = mode;
    auto c = NouveauClient();
    EXPECT_TRUE(c->projet->GetIsUnicodePropriete());
    EXPECT_NO_THROW(c->projet->EnvoyerInfoUser("marie"));

    // An empty name asks for the whole document. It arrives decoded, so EnvoiType is eNormal
    // whatever the server's mode, and the caller must not decode it again.
    TChargementInfo tous = c->projet->GetFichierUtilisateurList("", TDemandeUtilisateurList::Lecture);
    EXPECT_TRUE(tous.IsStream);
    EXPECT_EQ(tous.EnvoiType, eNormal);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(tous.Stream.c_str()));
    EXPECT_EQ(std::distance(document.document_element().begin(), document.document_element().end()), 2);

    TChargementInfo un = c->projet->GetFichierUtilisateurList("marie", TDemandeUtilisateurList::Lecture);
    EXPECT_NE(un.Stream.find("marie"), std::string::npos);
    EXPECT_EQ(un.Stream.find("Admin"), std::string::npos);

    TChargementInfo ini = c->projet->GetFichierIntakeIni();
    EXPECT_EQ(ini.Stream, "[Parametre]\r\nNom=Ventes\r\nIsUnicode=1\r\n");
  }
  auto commandes = serveur->Commandes();
  // One proof per connection, not per request: four modes with one client each give 4, and the
  // plain server gets none.
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "PreuveLogin"), IsSecurise() ? 4 : 0);
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "ChargerFiltre_CC"), 4);
}

TEST_P(ServeurConnexionTest, FileShareLoginsGiveTheLocalFiles) {
  TzrLogin login;
  login.SetTypeLogin(cReseauTCPIP);
  TzrProjetData projet(nullptr, &login, nullptr, "Ventes", (dossiers / "Ventes").string());
  // A file-share login yields a path instead of a stream, so IsStream decides which of Fichier and
  // Stream to read. The empty command list at the end proves that the server was not asked.
  const TChargementInfo info = projet.GetFichierUtilisateurList("", TDemandeUtilisateurList::Lecture);
  EXPECT_FALSE(info.IsStream);
  EXPECT_EQ(info.Fichier, projet.CheminUtilisateur());
  EXPECT_EQ(projet.GetFichierIntakeIni().Fichier, projet.FichierIniIntake());
  EXPECT_TRUE(serveur->Commandes().empty());
}

TEST_P(ServeurConnexionTest, FaultTable) {
  const std::string serveurNom = NomServeur();
  struct Cas {
    Panne panne;
    std::string attendu;  // part of the message
  };
  const std::vector<Cas> table = {
      {Panne::ProjetInconnu, Msg(strrs_ProjetInconnu, "Ventes")},
      {Panne::UserInconnu, Msg(strrs_UtilisateurInconnu)},
      {Panne::MessageInconnuBrut, Msg(strrs_DevezMAJServer, serveurNom)},
      {Panne::TailleNonNombre, Msg(strrs_ServeurAccedePasProjet, serveurNom, "Ventes")},
      {Panne::FluxCourt, "tronqué"},
      {Panne::TailleExcessive, "au-delà"},
      {Panne::DocumentIndecodable, Msg(strrs_MessageInconnu, "")},
  };
  // The users document and the settings ini (which names no user).
  for (const bool isIni : {false, true}) {
    for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
      serveur->Mode = mode;
      for (const Cas& cas : table) {
        if (cas.panne == Panne::DocumentIndecodable && mode == eNormal) continue;  // any bytes are a document there
        if (cas.panne == Panne::UserInconnu && isIni) continue;
        SCOPED_TRACE(std::string(isIni ? "ini " : "users ") + std::string(IdentifiantEnum(mode)) + " " + cas.attendu);
        // A new client for each case, since a fault can leave a connection in the middle of an
        // answer.
        auto c = NouveauClient();
        c->projet->GetIsUnicodePropriete();  // worked out before the fault
        // The fault strikes the next request. The Unicode question is a request itself and would
        // use it up if this line came first.
        serveur->ProchainePanne = cas.panne;
        const std::string message = MessageDe([&] {
          if (isIni) c->projet->GetFichierIntakeIni();
          else c->projet->GetFichierUtilisateurList("", TDemandeUtilisateurList::Lecture);
        });
        EXPECT_NE(message.find(cas.attendu), std::string::npos) << message;
        // Nothing exchanged reaches the message.
        EXPECT_EQ(message.find("TzrUtilisateur"), std::string::npos);
        EXPECT_EQ(message.find("mdp"), std::string::npos);
      }
    }
  }
  // Silence: the users document takes an empty reply for an older server; the others say no answer.
  {
    const testing::DelaiLectureSilence silence;
    auto c = NouveauClient();
    c->projet->GetIsUnicodePropriete();
    serveur->ProchainePanne = Panne::Silence;
    EXPECT_EQ(MessageDe([&] { c->projet->GetFichierUtilisateurList("", TDemandeUtilisateurList::Lecture); }),
              Msg(strrs_DevezMAJServer, serveurNom));
    auto d = NouveauClient();
    d->projet->GetIsUnicodePropriete();
    serveur->ProchainePanne = Panne::Silence;
    EXPECT_EQ(MessageDe([&] { d->projet->GetFichierIntakeIni(); }), Msg(strrs_ServeurRepondPas, serveurNom));
  }
  auto e = NouveauClient();
  serveur->ProchainePanne = Panne::ProjetInconnu;
  EXPECT_EQ(MessageDe([&] { e->projet->EnvoyerInfoUser("marie"); }), Msg(strrs_ProjetInconnu, "Ventes"));
}

TEST_P(ServeurConnexionTest, ServerChecksTheUserNamed) {
  auto c = NouveauClient();
  // The client is logged in as marie but names Admin. The secured server refuses a name other than
  // the one proved at login; in compatible mode no proof is sent and the call ends without an
  // error.
  const std::string message = MessageDe([&] { c->projet->EnvoyerInfoUser("Admin"); });
  if (IsSecurise()) {
    EXPECT_EQ(message, Msg(strrs_UtilisateurInconnu) + " : Admin");
    EXPECT_NE(MessageDe([&] {
                c->projet->GetFichierUtilisateurList("Admin", TDemandeUtilisateurList::Lecture);
              }).find(Msg(strrs_UtilisateurInconnu)),
              std::string::npos);
  } else {
    EXPECT_EQ(message, "<pas d'erreur>");
  }
}

TEST_P(ServeurConnexionTest, SecuredLoginRefusedOrFacingTheWrongPeer) {
  if (!IsSecurise()) GTEST_SKIP() << "secured mode only";
  // A wrong password: refused, no command sent.
  auto refuse = NouveauClient("faux");
  const std::string message = MessageDe([&] { refuse->projet->GetIsUnicodePropriete(); });
  EXPECT_NE(message.find(Msg(strrs_UtilisateurInconnu)), std::string::npos) << message;
  EXPECT_EQ(message.find("faux"), std::string::npos);
  // The proof is recorded, but not the question that triggered it: after a refusal the request is
  // not sent.
  EXPECT_EQ(serveur->Commandes(), std::vector<std::string>{"PreuveLogin"});

  // A plain server: the handshake fails, nothing is sent.
  ServeurTest plain(dossiers.Path(), false);
  ASSERT_TRUE(plain.Ok());
  auto c = NouveauClient("mdp", "127.0.0.1", plain.Port());
  EXPECT_NE(MessageDe([&] { c->projet->GetIsUnicodePropriete(); }).find("connexion sécurisée"), std::string::npos);
  // An empty list shows that the client does not fall back to plain text when the handshake fails.
  EXPECT_TRUE(plain.Commandes().empty());

  // A certificate signed by an authority we do not trust.
  Registry machine(HKEY_LOCAL_MACHINE);
  machine.OpenKey(CleRegistreParametre(), true);
  // Changes what the client trusts, not what the server presents; the next client to connect uses
  // it.
  machine.WriteString("ServeurFichierCA", testing::CertificatsTest::Instance().AutreCA);
  auto d = NouveauClient();
  EXPECT_NE(MessageDe([&] { d->projet->GetIsUnicodePropriete(); }).find("connexion sécurisée"), std::string::npos);

  // The right authority but a certificate that names another host: the name check refuses it.
  machine.WriteString("ServeurFichierCA", testing::CertificatsTest::Instance().CA);
  serveur->IsCertificatAutreNom = true;
  auto e = NouveauClient();
  // Caught by hand instead of through MessageDe, because the cause stands in Detail() while the
  // message stays general.
  try {
    e->projet->GetIsUnicodePropriete();
    ADD_FAILURE() << "a certificate for another host was accepted";
  } catch (const ExceptionDetail& erreur) {
    EXPECT_EQ(erreur.Message(), Msg(strrs_ConnexionSecuriseeImpossible, NomServeur(), "127.0.0.1"));
    EXPECT_NE(erreur.Detail().find("mismatch"), std::string::npos) << erreur.Detail();
  }
  serveur->IsCertificatAutreNom = false;
  // Still the single proof of the wrong password: the two handshakes that failed against this
  // server since then let no command through.
  EXPECT_EQ(serveur->Commandes(), std::vector<std::string>{"PreuveLogin"});
}

TEST_P(ServeurConnexionTest, OverIPv6WherePresent) {
  // The third argument makes this server listen on ::1. It has its own logins, hence the insertion
  // below.
  ServeurTest serveur6(dossiers.Path(), IsSecurise(), true);
  if (!serveur6.Ok()) GTEST_SKIP() << "no ::1 on this machine";
  serveur6.Logins.insert("Ventes/marie/mdp");
  auto c = NouveauClient("mdp", "::1", serveur6.Port());
  // Set before the first request, which is what opens the connection.
  c->login.SetIsIPv6(true);
  EXPECT_TRUE(c->projet->GetIsUnicodePropriete());
}

INSTANTIATE_TEST_SUITE_P(Modes, ServeurConnexionTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Securise" : "Compatible"; });

// ---- Server-side sending, over memory ----

class EnvoiServeurTest : public ProjetFixture {};

TEST_F(EnvoiServeurTest, SizeFormsOfATenByteDocument) {
  WriteFileText(dossiers / "dix.xml", "<a>12</a>\n");
  struct Cas {
    // These flags choose the form of the size. With tailleString it is the text 10 and a line end;
    // otherwise a big-endian number of eight bytes, or of four when crypte is true and unicode
    // false. The document is nine characters and a line break, hence 0x0a.
    bool crypte, tailleString, unicode;
    std::string entete;
  };
  // The length is given explicitly, since the first zero would otherwise end the text at once.
  const std::string huit("\0\0\0\0\0\0\0\x0a", 8);
  for (const Cas& c : {Cas{false, false, true, huit}, Cas{false, true, true, "10\r\n"}, Cas{false, false, false, huit},
                       Cas{true, false, true, huit}, Cas{true, false, false, std::string("\0\0\0\x0a", 4)},
                       Cas{true, true, false, "10\r\n"}}) {
    TransportMemoire t("");
    TzrProjet::ClassEnvoyerStreamServerXML(&t, eNormal, (dossiers / "dix.xml").string(), c.crypte, c.tailleString,
                                           false, c.unicode, true, 0, "");
    // The body is unchanged even with crypte set, because the mode is eNormal.
    EXPECT_EQ(t.Ecrit(), c.entete + "<a>12</a>\n");
  }
  // A missing file is sent empty, still coded.
  TransportMemoire vide("");
  TzrProjet::ClassEnvoyerStreamServerXML(&vide, eNormal, (dossiers / "absent.xml").string(), true, true, false, true,
                                         true, 0, "");
  EXPECT_EQ(vide.Ecrit(), "0\r\n");
}

TEST_F(EnvoiServeurTest, CodedDocumentsCompressThenEncipherAndFilter) {
  WriteFileText(dossiers / "u.xml", kUtilisateurs);
  for (TEnvoiType mode : {eCrypted, eCompressed, eCryptedCompressed}) {
    TransportMemoire t("");
    TzrProjet::ClassEnvoyerStreamServerXML(&t, mode, (dossiers / "u.xml").string(), true, true, true, true, true, 0,
                                           "marie");
    const std::string& ecrit = t.Ecrit();
    // The first line end closes the size. The coded body may contain the same two bytes, so it is
    // taken as the whole remainder.
    const std::size_t fin = ecrit.find("\r\n");
    ASSERT_NE(fin, std::string::npos);
    const std::string corps = ecrit.substr(fin + 2);
    // The size announced is that of the coded bytes, which the receiver has to read, not that of
    // the XML.
    EXPECT_EQ(std::to_string(corps.size()), ecrit.substr(0, fin));
    // Read back in the reverse order: deciphered first, then decompressed.
    const std::string document = DecodeFromTransfer(corps, mode, true);
    EXPECT_EQ(document.find("Admin"), std::string::npos) << IdentifiantEnum(mode);
    EXPECT_NE(document.find("marie"), std::string::npos);
    EXPECT_EQ(document.find("T3"), std::string::npos);
    if (mode == eCryptedCompressed) {
      // Spells out the two steps by hand, so the order is checked independently of
      // DecodeFromTransfer.
      EXPECT_EQ(DecompresserFlux(DecrypterFlux(corps, true, true), true), document);
    }
  }
}

TEST_F(EnvoiServeurTest, ProjectSendsTheModeLineWhenTheClientReadsIt) {
  WriteFileText(dossiers / "u.xml", "<a>12</a>");
  TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", dossiers.Path().string());
  TransportMemoire t("");
  // The last argument announces a client that reads the mode line, which then goes between the
  // message and the size.
  projet.SetServer(&t, eCrypted, true);
  projet.EnvoyerMessageServer("Bonjour");
  projet.EnvoyerStreamServerXML((dossiers / "u.xml").string(), false, true, false, true, 0, "");
  TransportMemoire lecture(t.Ecrit());
  LecteurCanal lecteur(lecture, 1024, 1024);
  EXPECT_EQ(lecteur.LireLigne(), "Bonjour");
  // The mode line is itself enciphered, so it is deciphered before it is compared.
  EXPECT_EQ(ClassDecrypter(lecteur.LireLigne(), true), "eCrypted");
  // The file has nine bytes; the size line counts what is sent and says 10.
  EXPECT_EQ(lecteur.LireLigne(), "10");
}

TEST_F(EnvoiServeurTest, ReaderBoundsLinesAndSizesBeforeAllocating) {
  TransportMemoire longue(std::string(100, 'x') + "\n");
  // The limits are 50 for a line and 1000 for a block. A line of 100 characters raises instead of
  // being cut.
  LecteurCanal l1(longue, 50, 1000);
  EXPECT_THROW(l1.LireLigne(), ExceptionDetail);
  TransportMemoire grande("");
  LecteurCanal l2(grande, 50, 1000);
  EXPECT_THROW(l2.LireOctets(1001), ExceptionDetail);
  TransportMemoire sansFin("abc");
  LecteurCanal l3(sansFin, 50, 1000);
  // Data that stops before a line end is an error, not a short line.
  EXPECT_THROW(l3.LireLigne(), ExceptionDetail);
  TransportMemoire silence("");
  LecteurCanal l4(silence, 50, 1000);
  // Receiving nothing gives an empty line without raising; IsDelaiDepasse() marks the difference.
  EXPECT_EQ(l4.LireLigne(), "");
  EXPECT_TRUE(l4.IsDelaiDepasse());
  TransportMemoire crlf("a\r\nb\n\r\n");
  LecteurCanal l5(crlf, 50, 1000);
  EXPECT_EQ(l5.LireLigne(), "a");
  EXPECT_EQ(l5.LireLigne(), "b");
  // A real empty line gives the same text as silence, but the delay flag stays false, so a caller
  // that gets an empty line has to look at the flag.
  EXPECT_EQ(l5.LireLigne(), "");
  EXPECT_FALSE(l5.IsDelaiDepasse());
}

}  // namespace
}  // namespace vantelo
