// The users document and the logins on the project server's side, driven as a client or an
// attacker would: reads by a plain user, writes of her own element, repeated names, concurrent
// failed logins and administrator writes, announced sizes, login throttling, empty passwords and
// letter case of the name, and the modes of new private files.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include <pugixml.hpp>

#include "core/Codec.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/SettingsIni.h"
#include "core/TextCipher.h"
#include "project/GestionPassword.h"
#include "project/Login.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "project/tests/support/ServeurTest.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::ReadFileText;
using testing::ServeurTest;
using testing::WriteFileText;
namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* aNom, const std::string& aValeur) : FNom(aNom) {
    if (const char* v = getenv(aNom)) FAncien = v;
    setenv(aNom, aValeur.c_str(), 1);
  }
  ~ScopedEnv() {
    if (FAncien) setenv(FNom, FAncien->c_str(), 1);
    else unsetenv(FNom);
  }

 private:
  const char* FNom;
  std::optional<std::string> FAncien;
};

std::string MessageDe(const std::function<void()>& aAction) {
  try {
    aAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "<pas d'erreur>";
}

std::string Taille8(std::uint64_t n) {
  std::string octets(8, '\0');
  for (int i = 7; i >= 0; --i, n >>= 8) octets[static_cast<std::size_t>(i)] = static_cast<char>(n & 0xff);
  return octets;
}

pugi::xml_node Element(pugi::xml_node aRacine, const char* aNom) { return aRacine.find_child_by_attribute("Nom", aNom); }

// A row filter and an attribute of marie's, as the stored document holds them.
constexpr const char* kFiltreMarie =
    "<TzrFiltreList><TzrFiltreGroupe Nom=\"Racine\"/><TzrFiltreUtilisateur><GroupeParent>Racine</GroupeParent>"
    "<zrChamp>REGION</zrChamp><Valeur1>Nord</Valeur1><zrModele>Compta/Ventes</zrModele></TzrFiltreUtilisateur>"
    "</TzrFiltreList>";

class UtilisateurServeurTest : public ProjetFixture, public ::testing::WithParamInterface<bool> {
 protected:
  bool IsSecurise() const { return GetParam(); }

  void SetUp() override {
    ProjetFixture::SetUp();
    if (IsSecurise() && !testing::CertificatsTest::Instance().Ok) GTEST_SKIP() << "openssl could not make certificates";
    kernfold = (dossiers / "Ventes").string() + "/";
    WriteFileText(kernfold + "Intake.ini", "[Parametre]\r\nNom=Ventes\r\nIsUnicode=1\r\n");
    {
      TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
      TzrUtilisateur* admin = local.AjouterAdmin();
      admin->SetMotDePasseClair("mdp");
      TzrUtilisateur* marie = local.CreerUtilisateur(false, "marie", "mdp", "marie@x.fr", impCSV, admin);
      marie->AttributList.SetValue("Service", "Ventes");
      TzrUtilisateur* chef = local.CreerUtilisateur(false, "chef", "mdp", "chef@x.fr", impCSV, admin);
      chef->SetIsGestionUtilisateur(true);
      ASSERT_TRUE(local.SauverUtilisateurList());
    }
    // Marie's row filter, written into the stored document as is.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(Chemin().c_str()));
    pugi::xml_node marie = Element(document.document_element(), "marie");
    marie.remove_child("TzrFiltreList");
    pugi::xml_document filtre;
    ASSERT_TRUE(filtre.load_string(kFiltreMarie));
    marie.append_copy(filtre.document_element());
    ASSERT_TRUE(document.save_file(Chemin().c_str()));

    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteInteger("ServeurDelaiLecture", testing::kDelaiLectureTestMs);
    machine.WriteInteger("ServeurDelaiConnexion", 2000);
    machine.WriteInteger("ServeurModeCompatible", IsSecurise() ? 0 : 1);
    machine.WriteString("ServeurFichierCA", testing::CertificatsTest::Instance().CA);
    serveur = std::make_unique<ServeurTest>(dossiers.Path(), IsSecurise());
    ASSERT_TRUE(serveur->Ok());
  }
  void TearDown() override {
    serveur.reset();
    ProjetFixture::TearDown();
  }

  std::string Chemin() const { return kernfold + "Utilisateur.inf"; }

  struct Client {
    TzrLogin login;
    std::unique_ptr<TzrProjetData> projet;
  };
  std::unique_ptr<Client> NouveauClient(const std::string& aUtilisateur, const std::string& aMotDePasse = "mdp") {
    auto c = std::make_unique<Client>();
    c->login.SetTypeLogin(cTCPIP);
    c->login.SetHostIP("127.0.0.1");
    c->login.SetPort(serveur->Port());
    c->login.SetNomUtilisateur(aUtilisateur);
    c->login.SetMotDePasseViaClair(aMotDePasse);
    c->projet = std::make_unique<TzrProjetData>(nullptr, &c->login, nullptr, "Ventes", "");
    return c;
  }

  // Whether the stored document still proves aUtilisateur's password (the server's own check).
  bool LoginStocke(const std::string& aUtilisateur, const std::string& aMotDePasse) {
    TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
    return VerifierLoginServeur(local, aUtilisateur, aMotDePasse);
  }

  std::string kernfold;
  std::unique_ptr<ServeurTest> serveur;
};

// Only holders of the user-management right read the others' passwords; a plain user's own
// saves still work and leave the others' secrets as stored.
TEST_P(UtilisateurServeurTest, PlainUsersReadNoOtherUsersSecrets) {
  const std::string avant = ReadFileText(Chemin());
  pugi::xml_document stocke;
  ASSERT_TRUE(stocke.load_string(avant.c_str()));
  const std::string motDePasseAdmin = Element(stocke.document_element(), "Admin").child_value("MotDePasseUnicode");
  ASSERT_FALSE(motDePasseAdmin.empty());

  for (const char* lecteur : {"marie", "chef", "Admin"}) {
    SCOPED_TRACE(lecteur);
    auto c = NouveauClient(lecteur);
    const TChargementInfo info = c->projet->GetFichierUtilisateurList("", TDemandeUtilisateurList::Lecture);
    pugi::xml_document lu;
    ASSERT_TRUE(lu.load_string(info.Stream.c_str()));
    const pugi::xml_node racine = lu.document_element();
    ASSERT_EQ(std::distance(racine.begin(), racine.end()), 3);
    const bool isComplet = !IsSecurise() || std::string(lecteur) != "marie";
    for (const char* autre : {"Admin", "chef"}) {
      if (std::string(autre) == lecteur) continue;
      const pugi::xml_node element = Element(racine, autre);
      ASSERT_TRUE(element) << autre;
      EXPECT_EQ(static_cast<bool>(element.child("MotDePasseUnicode")), isComplet) << autre;
      EXPECT_EQ(static_cast<bool>(element.child("MotDePasse")), isComplet) << autre;
      EXPECT_TRUE(element.child("IsGroupe")) << "what the client shows stays";
    }
    EXPECT_NE(std::string(Element(racine, lecteur).child_value("MotDePasseUnicode")), "");
    // Through the project's own read: Admin's password deciphers only for those who may see it.
    ASSERT_TRUE(c->projet->ChargerUtilisateurList(false, false));
    EXPECT_EQ(c->projet->zrUtilisateurList()->GetByNom("Admin")->MotDePasseClair(), isComplet ? "mdp" : "");
  }

  // Marie writes her own element back: accepted, and the secrets she never saw stay as stored.
  auto marie = NouveauClient("marie");
  ASSERT_TRUE(marie->projet->ChargerUtilisateurList(false, false));
  TzrUtilisateur* elle = marie->projet->zrUtilisateurList()->GetByNom("marie");
  elle->Email = "marie@y.fr";
  EXPECT_TRUE(marie->projet->SauverUtilisateurList(elle));
  pugi::xml_document apres;
  ASSERT_TRUE(apres.load_file(Chemin().c_str()));
  EXPECT_EQ(std::string(Element(apres.document_element(), "marie").child_value("Mail")), "marie@y.fr");
  EXPECT_EQ(Element(apres.document_element(), "Admin").child_value("MotDePasseUnicode"), motDePasseAdmin);
  EXPECT_TRUE(LoginStocke("Admin", "mdp"));
  EXPECT_TRUE(LoginStocke("chef", "mdp"));
}

// A plain user's own element: she may change her mail and password, not what restricts her.
TEST_P(UtilisateurServeurTest, OwnRestrictionsCannotBeLifted) {
  if (!IsSecurise()) GTEST_SKIP() << "compatible mode checks no writer";
  const std::string avant = ReadFileText(Chemin());
  struct Cas {
    const char* cas;
    std::function<void(TzrUtilisateur&)> changement;
    bool permis;
  };
  const std::vector<Cas> table = {
      {"her row filter emptied", [](TzrUtilisateur& u) { u.zrFiltreWhere()->Vider(); }, false},
      {"her attribute changed", [](TzrUtilisateur& u) { u.AttributList.SetValue("Service", "Direction"); }, false},
      {"her attribute removed", [](TzrUtilisateur& u) { u.AttributList.SetValue("Service", ""); }, false},
      {"her mail", [](TzrUtilisateur& u) { u.Email = "m@z.fr"; }, true},
      {"her password", [](TzrUtilisateur& u) { u.SetMotDePasseClair("nouveau"); }, true},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(c.cas);
    WriteFileText(Chemin(), avant);
    auto client = NouveauClient("marie");
    ASSERT_TRUE(client->projet->ChargerUtilisateurList(false, false));
    TzrUtilisateur* elle = client->projet->zrUtilisateurList()->GetByNom("marie");
    c.changement(*elle);
    EXPECT_EQ(client->projet->SauverUtilisateurList(elle), c.permis);
    if (!c.permis) {
      EXPECT_EQ(ReadFileText(Chemin()), avant);
    }
    ui->dialogues.clear();
  }
  EXPECT_TRUE(LoginStocke("marie", "nouveau"));
}

// A received document in which a name repeats (letter case ignored) is refused, whoever sends it.
TEST_P(UtilisateurServeurTest, RepeatedNamesAreRefusedOnWriteAndOnRead) {
  const std::string avant = ReadFileText(Chemin());
  const auto doublon = [&](const char* aNom, const char* aSource) {
    pugi::xml_document d;
    d.load_string(avant.c_str());
    pugi::xml_node copie = d.document_element().append_copy(Element(d.document_element(), aSource));
    copie.attribute("Nom") = aNom;
    std::ostringstream flux;
    d.save(flux);
    return flux.str();
  };
  const std::string secondeMarie = doublon("Marie", "chef");  // holding the user-management right
  const std::string secondAdmin = doublon("admin", "marie");  // with marie's password
  for (const std::string* recu : {&secondeMarie, &secondAdmin})
    for (const char* auteur : {"Admin", "chef", "marie"})
      EXPECT_FALSE(IsEcritureUtilisateurListPermise(avant, *recu, auteur)) << auteur;

  // Over the wire, even in compatible mode and from Admin.
  auto admin = NouveauClient("Admin");
  ASSERT_TRUE(admin->projet->ChargerUtilisateurList(false, false));
  TzrUtilisateurList& liste = *admin->projet->zrUtilisateurList();
  auto* seconde = new TzrUtilisateur(admin->projet.get(), &liste, nullptr, "MARIE", false, "x", "");
  liste.Add(seconde);
  EXPECT_FALSE(admin->projet->SauverUtilisateurList());
  EXPECT_EQ(ReadFileText(Chemin()), avant);

  // A stored document with a repeated name: no login, and a read loads no one and refuses the
  // whole save that would follow.
  WriteFileText(Chemin(), secondAdmin);
  EXPECT_FALSE(LoginStocke("admin", "mdp"));
  EXPECT_FALSE(LoginStocke("marie", "mdp"));
  TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
  local.ChargerUtilisateurList(false, false);
  EXPECT_EQ(local.zrUtilisateurList()->Count(), 0u);
  EXPECT_FALSE(local.IsUtilisateurListComplete());
  EXPECT_THROW(local.SauverUtilisateurList(), ExceptionDetail);
  EXPECT_EQ(ReadFileText(Chemin()), secondAdmin);
}

// A document announced far beyond what comes: refused before it is read, the connection closed.
TEST_P(UtilisateurServeurTest, ReceivedDocumentsAreBoundedBySettings) {
  Registry machine(HKEY_LOCAL_MACHINE);
  machine.OpenKey(CleRegistreParametre(), true);
  machine.WriteInteger("ServeurTailleMaxDocumentRecu", 4096);
  const std::string avant = ReadFileText(Chemin());
  auto admin = NouveauClient("Admin");
  TzrClientTCP& client = *admin->login.tcpClient();
  (void)admin->projet->GetIsUnicodePropriete();  // connects and proves the login
  DemanderFichierUtilisateurList(client, "Ventes", "", TDemandeUtilisateurList::SauverGestionComplete, true, "S");
  client.EcrireOctets(Taille8(1u << 19));
  EXPECT_EQ(ClassDecrypter(client.Lecteur().LireLigne(), false), "ErreurEcritureUserList");
  EXPECT_EQ(client.Lecteur().LireLigne(), "");  // closed: nothing more comes
  EXPECT_FALSE(client.Lecteur().IsDelaiDepasse());
  EXPECT_EQ(ReadFileText(Chemin()), avant);
}

// Ten wrong passwords on one connection: each written to the journal without the password, the
// later ones answered after a wait, and the connection closed after the tenth, so the right
// password then comes too late.
TEST_P(UtilisateurServeurTest, FailedLoginsAreJournalledSlowedAndCut) {
  if (!IsSecurise()) GTEST_SKIP() << "compatible mode proves no login";
  testing::TempDir journal;
  ScopedEnv env("VANTELO_JOURNAL_DIR", journal.Path().string() + "/");
  auto c = NouveauClient("marie");
  TzrClientTCP& client = *c->login.tcpClient();
  client.Connecter();
  for (int i = 1; i <= TzrSessionServeur::kEchecsAvantFermeture; ++i)
    EXPECT_EQ(MessageDe([&] { client.ProuverLogin("Ventes", "marie", "faux-secret", "S"); }),
              Msg(strrs_UtilisateurInconnu) + " : marie")
        << i;
  EXPECT_NE(MessageDe([&] { client.ProuverLogin("Ventes", "marie", "mdp", "S"); }), "<pas d'erreur>");
  serveur.reset();  // every line written
  const std::string lignes = ReadFileText(journal.Path() / "Journal.txt");
  std::size_t refus = 0;
  for (std::size_t p = lignes.find("Login refusé : utilisateur marie"); p != std::string::npos;
       p = lignes.find("Login refusé : utilisateur marie", p + 1))
    ++refus;
  EXPECT_EQ(refus, 10u) << lignes;
  EXPECT_NE(lignes.find("poste 127.0.0.1"), std::string::npos) << lignes;
  EXPECT_EQ(lignes.find("faux-secret"), std::string::npos);
}

// Secured mode refuses a login against an empty stored password and says why.
TEST_P(UtilisateurServeurTest, EmptyStoredPasswordMustBeSetFirst) {
  if (!IsSecurise()) GTEST_SKIP() << "compatible mode proves no login";
  {
    TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
    ASSERT_TRUE(local.ChargerUtilisateurList(false, false));
    local.zrUtilisateurList()->GetByNom("Admin")->SetMotDePasseClair("");
    ASSERT_TRUE(local.SauverUtilisateurList());
  }
  // And an element without any password element.
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(Chemin().c_str()));
  for (const char* nom : {"MotDePasse", "MotDePasseUnicode"})
    Element(document.document_element(), "chef").remove_child(nom);
  ASSERT_TRUE(document.save_file(Chemin().c_str()));
  for (const char* nom : {"Admin", "chef"}) {
    auto c = NouveauClient(nom, "");
    EXPECT_EQ(MessageDe([&] { c->projet->GetIsUnicodePropriete(); }), Msg(strrs_MotDePasseAbsentServeur, nom));
  }
  EXPECT_TRUE(NouveauClient("marie")->projet->GetIsUnicodePropriete());
}

// The name typed in another case proves the login of the stored entry, and the session works
// as that entry: her own saves and the user checks pass under the stored spelling.
TEST_P(UtilisateurServeurTest, SessionKeepsTheStoredSpelling) {
  if (!IsSecurise()) GTEST_SKIP() << "compatible mode proves no login";
  auto c = NouveauClient("MARIE");
  EXPECT_EQ(MessageDe([&] { c->projet->EnvoyerInfoUser("marie"); }), "<pas d'erreur>");
  ASSERT_TRUE(c->projet->ChargerUtilisateurList(false, false));
  TzrUtilisateur* elle = c->projet->zrUtilisateurList()->GetByNom("marie");
  elle->Email = "casse@x.fr";
  EXPECT_TRUE(c->projet->SauverUtilisateurList(elle));
  EXPECT_NE(ReadFileText(Chemin()).find("casse@x.fr"), std::string::npos);
  // "admin" is Admin, with Admin's reading of the document.
  auto admin = NouveauClient("admin");
  const TChargementInfo info = admin->projet->GetFichierUtilisateurList("", TDemandeUtilisateurList::Lecture);
  EXPECT_NE(info.Stream.find("MotDePasseUnicode"), std::string::npos);
  EXPECT_EQ(MessageDe([&] { admin->projet->EnvoyerInfoUser("Admin"); }), "<pas d'erreur>");
}

INSTANTIATE_TEST_SUITE_P(Modes, UtilisateurServeurTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Securise" : "Compatible"; });

// ---- The server side without a connection ----

class UtilisateurServeurSansConnexionTest : public ProjetFixture {};

// Wrong logins from threads and from another process, while an administrator writes the document
// again and again: every write stays and every failure is counted.
TEST_F(UtilisateurServeurSansConnexionTest, ConcurrentFailedLoginsAndAdministratorWritesLoseNothing) {
  const std::string kernfold = (dossiers / "Ventes").string() + "/";
  {
    TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
    local.AjouterAdmin()->SetMotDePasseClair("mdp");
    local.CreerUtilisateur(false, "marie", "mdp", "", impCSV, local.zrUtilisateurList()->GetItem(0));
    local.CreerUtilisateur(false, "paul", "mdp", "", impCSV, local.zrUtilisateurList()->GetItem(0));
    TzrGestionPassword& politique = local.zrGestionPassword();
    politique.SetIsActifClair(true);
    politique.SetIsBloquerUserClair(true);
    politique.SetCountTentativeClair(100000);
    fs::create_directories(kernfold);
    SettingsIni ini(local.FichierIniIntake());
    politique.Sauver(ini);
    ini.UpdateFile();
    ASSERT_TRUE(local.SauverUtilisateurList());
  }
  const std::string chemin = kernfold + "Utilisateur.inf";
  constexpr int kFils = 4, kEchecsParFil = 15, kEchecsEnfant = 15, kEcritures = 40;
  const auto echouer = [&](int aFois) {
    int acceptes = 0;
    for (int i = 0; i < aFois; ++i) {
      TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", kernfold);
      acceptes += VerifierLoginServeur(projet, "marie", "faux") ? 1 : 0;
    }
    return acceptes;
  };
  // Another process of the machine, started before any thread.
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) ::_exit(echouer(kEchecsEnfant));

  std::atomic<int> acceptes{0};
  std::vector<std::thread> fils;
  for (int f = 0; f < kFils; ++f) fils.emplace_back([&] { acceptes += echouer(kEchecsParFil); });
  int refusees = 0;
  for (int i = 0; i < kEcritures; ++i) {
    // The administrator's client: reads the document, adds one attribute to paul, sends it back.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(ReadFileText(chemin).c_str()));
    pugi::xml_node paul = Element(document.document_element(), "paul");
    pugi::xml_node attributs = paul.child("AttributList") ? paul.child("AttributList") : paul.append_child("AttributList");
    pugi::xml_node a = attributs.append_child("Attribut");
    a.append_attribute("Nom") = ("A" + std::to_string(i)).c_str();
    a.append_attribute("Valeur") = std::to_string(i).c_str();
    std::ostringstream flux;
    document.save(flux);
    TransportMemoire transport(Taille8(flux.str().size()) + flux.str());
    LecteurCanal lecteur(transport, 4096, 1 << 22);
    const std::string admin = "Admin";
    RecevoirUtilisateurList(lecteur, transport, eNormal, true, chemin, &admin);
    refusees += ClassDecrypter(transport.Ecrit().substr(0, transport.Ecrit().find('\r')), false) == "OK" ? 0 : 1;
  }
  for (std::thread& f : fils) f.join();
  int statut = 0;
  ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  EXPECT_EQ(acceptes.load(), 0);
  EXPECT_EQ(refusees, 0);

  TzrProjetData relu(nullptr, nullptr, nullptr, "Ventes", kernfold);
  ASSERT_TRUE(relu.ChargerUtilisateurList(false, false));
  EXPECT_EQ(relu.zrUtilisateurList()->GetByNom("marie")->GetCountTentativeClair(),
            kFils * kEchecsParFil + kEchecsEnfant);
  pugi::xml_document final;
  ASSERT_TRUE(final.load_file(chemin.c_str()));
  const pugi::xml_node attributs = Element(final.document_element(), "paul").child("AttributList");
  EXPECT_EQ(std::distance(attributs.begin(), attributs.end()), kEcritures);
}

// The resident memory of this process, in bytes.
std::size_t MemoireResidente() {
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0, residente = 0;
  statm >> total >> residente;
  return residente * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Bytes given in advance; notes the resident memory each time the reader waits for more.
class TransportMesure : public TransportMemoire {
 public:
  using TransportMemoire::TransportMemoire;
  std::size_t Lire(char* aTampon, std::size_t aTaille) override {
    Maximum = std::max(Maximum, MemoireResidente());
    return TransportMemoire::Lire(aTampon, aTaille);
  }
  std::size_t Maximum = 0;
};

TEST_F(UtilisateurServeurSansConnexionTest, AnnouncedSizeCostsNoMemoryBeforeTheBytesCome) {
  constexpr std::uint64_t kAnnonce = std::uint64_t{200} << 20;
  TransportMesure transport(Taille8(kAnnonce) + "<TzrUtilis");
  LecteurCanal lecteur(transport, 4096, std::uint64_t{256} << 20);
  const std::size_t avant = MemoireResidente();
  const std::uint64_t taille = lecteur.LireTailleReseau(8);
  ASSERT_EQ(taille, kAnnonce);
  EXPECT_THROW(lecteur.LireOctets(taille), ExceptionDetail);
  EXPECT_LT(transport.Maximum, avant + (std::size_t{32} << 20));

  // What comes is still read whole, across many transport reads.
  std::string grand(3 << 20, 'x');
  for (std::size_t i = 0; i < grand.size(); i += 4099) grand[i] = static_cast<char>('a' + i % 26);
  TransportMemoire complet(Taille8(grand.size()) + grand);
  LecteurCanal l2(complet, 4096, std::uint64_t{256} << 20);
  EXPECT_EQ(l2.LireOctets(l2.LireTailleReseau(8)), grand);
}

// The server's waits grow from the fourth failure on (a wait is at least as long as asked).
TEST_F(UtilisateurServeurSansConnexionTest, LoginWaitsGrowAfterThreeFailures) {
  std::string lignes;
  for (int i = 0; i < 6; ++i)
    for (const char* champ : {"Ventes", "marie", "faux"}) lignes += ClassCrypter(champ, true) + "\r\n";
  TransportMemoire transport(lignes);
  LecteurCanal lecteur(transport, 4096, 4096);
  TzrSessionServeur session("10.0.0.9", 20);
  const auto refuser = [](const std::string&, const std::string&, const std::string&, std::string&) {
    return TResultatLogin::Refuse;
  };
  for (int i = 1; i <= 6; ++i) {
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(session.TraiterPreuveLogin(lecteur, transport, refuser));
    const auto attente = std::chrono::steady_clock::now() - debut;
    if (i > 3) {
      EXPECT_GE(attente, std::chrono::milliseconds(20 << (i - 4))) << i;
    }
  }
  EXPECT_EQ(session.Echecs(), 6);
  EXPECT_TRUE(session.Utilisateur("Ventes").empty());
}

// One entry asked for: a user manager reads it whole, anyone else without its secrets.
TEST_F(UtilisateurServeurSansConnexionTest, OneEntryReadByAManagerOrByAnotherUser) {
  const std::string kernfold = (dossiers / "Ventes").string() + "/";
  TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
  TzrUtilisateur* admin = local.AjouterAdmin();
  admin->SetMotDePasseClair("mdp");
  local.CreerUtilisateur(false, "marie", "mdp", "", impCSV, admin)->SetIsGestionModele(true);
  local.CreerUtilisateur(false, "chef", "mdp", "", impCSV, admin)->SetIsGestionUtilisateur(true);
  ASSERT_TRUE(local.SauverUtilisateurList());
  for (const std::string lecteur : {"chef", "marie", "Admin"}) {
    const std::string octets =
        PreparerStreamXML(eNormal, local.CheminUtilisateur(), false, true, false, true, true, "Admin", &lecteur);
    const std::string document = octets.substr(octets.find("\r\n") + 2);
    EXPECT_EQ(document.find("<MotDePasseUnicode>") != std::string::npos, lecteur != "marie") << lecteur;
    EXPECT_NE(document.find("Nom=\"Admin\""), std::string::npos);
    EXPECT_EQ(document.find("Nom=\"chef\""), std::string::npos);
  }
}

// New users documents and settings hives are private; an existing file keeps its mode.
TEST_F(UtilisateurServeurSansConnexionTest, NewPrivateFilesAreOwnerOnly) {
  const auto mode = [](const fs::path& aFichier) {
    struct stat st {};
    EXPECT_EQ(::stat(aFichier.c_str(), &st), 0) << aFichier;
    return st.st_mode & 0777;
  };
  const mode_t masque = ::umask(022);
  const std::string kernfold = (dossiers / "Neuf").string() + "/";
  TzrProjetData local(nullptr, nullptr, nullptr, "Neuf", kernfold);
  local.AjouterAdmin()->SetMotDePasseClair("mdp");
  ASSERT_TRUE(local.SauverUtilisateurList());
  EXPECT_EQ(mode(local.CheminUtilisateur()), 0600u);
  ::chmod(local.CheminUtilisateur().c_str(), 0640);
  ASSERT_TRUE(local.SauverUtilisateurList());
  EXPECT_EQ(mode(local.CheminUtilisateur()), 0640u);

  // Received by the server for a project that had none.
  const std::string autre = (dossiers / "Recu.inf").string();
  const std::string document = "<TzrUtilisateurList><TzrUtilisateur Nom=\"Admin\"/></TzrUtilisateurList>";
  TransportMemoire transport(Taille8(document.size()) + document);
  LecteurCanal lecteur(transport, 4096, 4096);
  RecevoirUtilisateurList(lecteur, transport, eNormal, true, autre, nullptr);
  EXPECT_EQ(mode(autre), 0600u);

  for (RootKey racine : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS}) {
    Registry registre(racine);
    registre.OpenKey(CleRegistreParametre(), true);
    registre.WriteString("Essai", "x");
    EXPECT_EQ(mode(HiveFile(racine)), 0600u) << HiveFile(racine);
  }
  ::umask(masque);
}

}  // namespace
}  // namespace vantelo
