// The project's documents through the project server, over real loopback sockets, secured and
// compatible: the users document read and written back (whole and partial) in every transfer
// mode with the server's rights check, the languages and the user attribute names.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "project/Login.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "project/tests/support/ServeurTest.h"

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
    machine.WriteInteger("ServeurDelaiLecture", testing::kDelaiLectureTestMs);
    machine.WriteInteger("ServeurDelaiConnexion", 2000);
    machine.WriteInteger("ServeurModeCompatible", IsSecurise() ? 0 : 1);
    machine.WriteString("ServeurFichierCA", testing::CertificatsTest::Instance().CA);
    serveur = std::make_unique<ServeurTest>(dossiers.Path(), IsSecurise());
    ASSERT_TRUE(serveur->Ok());
    // No list of logins: the server checks them against its users document.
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

  // Marie writes in English, sees only the north, and may use Compta/Ventes in the folder
  // Commercial without its field SECRET: written into the server's users document.
  void PreparerMarie() {
    TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
    local.ChargerLangue();
    TzrDossierDiffuse* commercial = ObjetsModele(local);
    ASSERT_TRUE(local.ChargerUtilisateurList(false, false));
    TzrUtilisateur* marie = local.zrUtilisateurList()->GetByNom("marie");
    ASSERT_NE(marie, nullptr);
    marie->SetzrLangueParDefaut(local.zrLangueList().GetById("EN"));
    const std::string filtre = "<TzrFiltreList><TzrFiltreGroupe Nom=\"Racine\"/><TzrFiltreUtilisateur>"
                               "<GroupeParent>Racine</GroupeParent><zrChamp>REGION</zrChamp>"
                               "<Valeur1>Nord</Valeur1><zrModele>Compta/Ventes</zrModele>"
                               "</TzrFiltreUtilisateur></TzrFiltreList>";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(filtre.c_str()));
    TzrFiltreGroupe* racine = TzrFiltreList::ClassCharger(marie, document.first_child(), {});
    if (marie->zrFiltreWhere()) marie->zrFiltreWhere()->Liberer();
    marie->SetzrFiltreWhere(racine);
    TzrModele* ventes = commercial->zrModeleList().GetItem(0);
    marie->AutoriserModele(commercial, ventes);
    marie->InterdireChamp(ventes->zrChampBIList().GetByNomSQL("SECRET", false, false), commercial, ventes);
    ASSERT_TRUE(local.SauverUtilisateurList());
  }

  // The connection Compta with the model Ventes (fields REGION and SECRET) in memory, as a load
  // would give them, and the folder Commercial holding the model.
  static TzrDossierDiffuse* ObjetsModele(TzrProjet& aProjet) {
    auto* compta = new TzrConnexion(&aProjet, &aProjet.zrConnSourceList(), "Compta", "ODBC", "");
    aProjet.zrConnSourceList().Add(compta);
    auto* ventes = new TzrModele(compta, &ModeleListDe(*compta), "Ventes");
    ModeleListDe(*compta).Add(ventes);
    auto* table = new TzrTable(ventes, ventes->zrTableList(), "VENTES");
    ventes->zrTableList()->Add(table);
    for (const char* nom : {"REGION", "SECRET"}) {
      auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, ftzrTexte, 10);
      table->zrChampList().Add(colonne);
      ventes->zrChampBIList().Add(new TzrChampBI(ventes, &ventes->zrChampBIList(), colonne, nullptr));
    }
    auto* commercial = new TzrDossierDiffuse(&aProjet, "Commercial");
    commercial->SetList(aProjet.zrDossierDiffuseList());
    aProjet.zrDossierDiffuseList()->Add(commercial);
    commercial->AjouterModele(ventes, false);
    return commercial;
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

  // An older server says so and leaves the languages; a silent one leaves them too. The older
  // server's reply is not all the client waits for: both are cases of a server gone quiet.
  {
    const testing::DelaiLectureSilence delai(true, &c->login);
    serveur->ProchainePanne = Panne::MessageInconnuBrut;
    c->projet->ChargerLangue();
    EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_DevezMAJServer, NomServeur())});
    EXPECT_EQ(c->projet->zrLangueList().Count(), 2u);
  }
  {
    const testing::DelaiLectureSilence delai;
    serveur->ProchainePanne = Panne::Silence;
    auto silence = NouveauClient("marie");
    silence->projet->ChargerLangue();
    EXPECT_EQ(silence->projet->zrLangueList().Count(), 0u);
  }
  serveur->ProchainePanne = Panne::ProjetInconnu;
  EXPECT_THROW(NouveauClient("marie")->projet->ChargerLangue(), ExceptionDetail);
}

TEST_P(FichiersServeurTest, LoginsAreCheckedAgainstTheServersUsersDocument) {
  if (!IsSecurise()) GTEST_SKIP() << "compatible mode proves no login";
  auto c = NouveauClient("marie");
  EXPECT_TRUE(c->projet->GetIsUnicodePropriete());
  auto faux = NouveauClient("marie");
  faux->login.SetMotDePasseViaClair("faux");
  EXPECT_THROW(faux->projet->GetIsUnicodePropriete(), ExceptionDetail);
  auto inconnu = NouveauClient("paul");
  EXPECT_THROW(inconnu->projet->GetIsUnicodePropriete(), ExceptionDetail);
}

// The one-user load of the allowed models through the server, for each reply: only a recognised
// project and user give entries; every failure is shown, none raised, and leaves no entry.
TEST_P(FichiersServeurTest, AllowedModelsOfOneUserFromTheServer) {
  PreparerMarie();
  struct Cas {
    Panne panne;
    TEnvoiType mode;
    std::string message;  // empty: the entries come
  };
  const std::vector<Cas> cas = {
      {Panne::Aucune, eNormal, ""},
      {Panne::Aucune, eCrypted, ""},
      {Panne::Aucune, eCompressed, ""},
      {Panne::Aucune, eCryptedCompressed, ""},
      {Panne::ProjetInconnu, eNormal, Msg(strrs_ProjetInconnu, "Ventes")},
      {Panne::UserInconnu, eNormal, Msg(strrs_UtilisateurInconnu) + " : marie"},
      {Panne::MessageInconnuBrut, eNormal, Msg(strrs_MessageInconnu, "MessageInconnu")},
      {Panne::Silence, eNormal, Msg(strrs_ServeurRepondPas, NomServeur())},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.message.empty() ? std::string(IdentifiantEnum(k.mode)) : k.message);
    serveur->Mode = k.mode;
    const testing::DelaiLectureSilence delai(k.panne == Panne::Silence);
    auto c = NouveauClient("marie");
    ObjetsModele(*c->projet);
    auto* marie = new TzrUtilisateur(c->projet.get(), c->projet->zrUtilisateurList(), nullptr, "marie", false, "", "");
    c->projet->zrUtilisateurList()->Add(marie);
    ASSERT_TRUE(c->projet->GetIsUnicodePropriete());  // the login is proved before the fault
    serveur->ProchainePanne = k.panne;
    marie->ChargerDossierEtChampInterdit("", false, false, true);
    if (k.message.empty()) {
      EXPECT_TRUE(Messages().empty());
      ASSERT_EQ(marie->zrModeleAutoriseList().Count(), 1u);
      const TzrModeleAutorise* entree = marie->zrModeleAutoriseList().GetItem(0);
      EXPECT_EQ(entree->NomDossierDiffuse(), "Commercial");
      ASSERT_NE(entree->zrModele(), nullptr);
      EXPECT_EQ(entree->zrModele()->NomArbre(), "Compta/Ventes");
      ASSERT_EQ(entree->zrChampInterditList().Count(), 1u);
      EXPECT_EQ(entree->zrChampInterditList().GetItem(0)->GetNomSQL(), "SECRET");
    } else {
      EXPECT_EQ(Messages(), std::vector<std::string>{k.message});
      EXPECT_EQ(marie->zrModeleAutoriseList().Count(), 0u);
    }
  }
  // In secured mode a client asks only for the user it proved.
  if (IsSecurise()) {
    auto c = NouveauClient("marie");
    ObjetsModele(*c->projet);
    auto* admin = new TzrUtilisateur(c->projet.get(), c->projet->zrUtilisateurList(), nullptr, "Admin", false, "", "");
    c->projet->zrUtilisateurList()->Add(admin);
    admin->ChargerDossierEtChampInterdit("", false, false, true);
    EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_UtilisateurInconnu) + " : Admin"});
  }
  auto commandes = serveur->Commandes();
  EXPECT_GE(std::count(commandes.begin(), commandes.end(), "ChargerDossierEtChampInterditProjet_CC"), 8);
}

// A user's language and filters read again from the users document, through the server and
// from the file; a document that does not parse raises, a missing one changes nothing.
TEST_P(FichiersServeurTest, UsersLanguageAndFiltersReadAgain) {
  PreparerMarie();
  auto c = NouveauClient("marie");
  c->projet->ChargerLangue();
  auto* marie = new TzrUtilisateur(c->projet.get(), c->projet->zrUtilisateurList(), nullptr, "marie", false, "", "");
  c->projet->zrUtilisateurList()->Add(marie);
  marie->ChargerLangue();
  ASSERT_NE(marie->zrLangueParDefaut(), nullptr);
  EXPECT_EQ(marie->zrLangueParDefaut()->Id(), "EN");
  marie->ChargerFiltre();
  ASSERT_EQ(marie->zrFiltreWhere()->zrFiltreList()->Count(), 1u);
  const auto* filtre = dynamic_cast<TzrFiltreUtilisateur*>(marie->zrFiltreWhere()->zrFiltreList()->GetItem(0));
  ASSERT_NE(filtre, nullptr);
  EXPECT_EQ(filtre->NomChamp(), "REGION");

  // The same from the file, without a server.
  TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
  local.ChargerLangue();
  auto* locale = new TzrUtilisateur(&local, local.zrUtilisateurList(), nullptr, "marie", false, "", "");
  local.zrUtilisateurList()->Add(locale);
  locale->ChargerLangue();
  ASSERT_NE(locale->zrLangueParDefaut(), nullptr);
  locale->ChargerFiltre();
  EXPECT_EQ(locale->zrFiltreWhere()->zrFiltreList()->Count(), 1u);
  // A name that differs in case is another user: no language, no filter.
  locale->SetNom("Marie");
  locale->ChargerLangue();
  EXPECT_EQ(locale->zrLangueParDefaut(), nullptr);
  locale->ChargerFiltre();
  EXPECT_EQ(locale->zrFiltreWhere()->zrFiltreList()->Count(), 0u);
  locale->SetNom("marie");

  WriteFileText(kernfold + "Utilisateur.inf", "<TzrUtilisateurList><TzrUtilisateur Nom=\"marie\">");
  for (auto lire : {&TzrUtilisateur::ChargerLangue, &TzrUtilisateur::ChargerFiltre}) {
    try {
      (locale->*lire)();
      ADD_FAILURE() << "no error";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), Msg(strrs_ProblemeLectureFichier, kernfold + "Utilisateur.inf"));
    }
  }
  std::filesystem::remove(kernfold + "Utilisateur.inf");
  locale->ChargerFiltre();
  locale->ChargerLangue();
  EXPECT_EQ(locale->zrLangueParDefaut(), nullptr);
}

// A Builder load for one user through the server: the user's allowed model with its forbidden
// field, its language, and the row filters of the group above it, as the server's document holds
// them.
TEST_P(FichiersServeurTest, OneUserLoadThroughTheServerGivesTheUserItsGroupsFilters) {
  {
    // The server's project: the model's documents, the folder, and marie moved under a group
    // whose row filter keeps the north.
    TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
    TzrDossierDiffuse* commercial = ObjetsModele(local);
    TzrConnexion* compta = local.zrConnSourceList().GetByNom("Compta");
    ASSERT_TRUE(compta->Sauver());
    TzrModele* ventes = commercial->zrModeleList().GetItem(0);
    ASSERT_TRUE(ventes->SauverDocument());
    ASSERT_TRUE(local.SauverDossierDiffuseList());
  }
  PreparerMarie();
  {
    TzrProjetData local(nullptr, nullptr, nullptr, "Ventes", kernfold);
    local.ChargerTout(nullptr, false, false, "", false, {}, false);
    TzrUtilisateurList& liste = *local.zrUtilisateurList();
    TzrUtilisateur* nord = local.CreerUtilisateur(true, "Nord", "", "", impCSV, liste.GetByNom("Admin"));
    TzrUtilisateur* marie = liste.GetByNom("marie");
    // marie's own filter goes to the group; marie keeps none of her own.
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("TzrUtilisateur");
    marie->zrFiltreWhere()->Sauver(element);
    TzrFiltreGroupe* racine = TzrFiltreList::ClassCharger(nord, element.child("TzrFiltreList"), {});
    nord->zrFiltreWhere()->Liberer();
    nord->SetzrFiltreWhere(racine);
    marie->zrFiltreWhere()->Vider();
    marie->SetzrUtilisateurParent(nord);
    liste.Remove(marie);
    liste.Add(marie);
    ASSERT_TRUE(local.SauverUtilisateurList());
    local.zrConnSourceList().FermerConnexionList();
  }
  SetProduitType(pBuilder);
  TzrLogin login;
  login.SetTypeLogin(cTCPIP);
  login.SetHostIP("127.0.0.1");
  login.SetPort(serveur->Port());
  login.SetNomUtilisateur("marie");
  login.SetMotDePasseViaClair("mdp");
  TzrProjetBuilder projet(nullptr, &login, nullptr, "Ventes", "");
  projet.ChargerPropriete();
  ASSERT_TRUE(projet.ChargerUtilisateurList(true, false));
  projet.SetzrUtilisateur(projet.zrUtilisateurList()->GetByNom("marie"));
  ASSERT_NE(projet.GetzrUtilisateur(), nullptr);
  projet.ChargerTout(nullptr, true, false, "", false, {}, false);
  EXPECT_TRUE(Messages().empty());
  TzrUtilisateur* marie = projet.GetzrUtilisateur();
  ASSERT_NE(marie, nullptr);
  EXPECT_EQ(projet.zrUtilisateurList(), nullptr);
  EXPECT_EQ(marie->NomUtilisateurParent, "Nord");
  ASSERT_EQ(marie->zrModeleAutoriseList().Count(), 1u);
  ASSERT_EQ(marie->zrModeleAutoriseList().GetItem(0)->zrChampInterditList().Count(), 1u);
  ASSERT_NE(marie->zrLangueParDefaut(), nullptr);
  EXPECT_EQ(marie->zrLangueParDefaut()->Id(), "EN");
  // The group's filter, merged in: the user filters of marie's tree name the field REGION.
  std::vector<TzrFiltreGeneral*> noeuds;
  marie->zrFiltreWhere()->GetzrFiltreRecursifList(noeuds, false, true);
  std::vector<std::string> champs;
  for (TzrFiltreGeneral* noeud : noeuds)
    if (auto* filtre = dynamic_cast<TzrFiltreUtilisateur*>(noeud)) champs.push_back(filtre->NomChamp());
  EXPECT_EQ(champs, std::vector<std::string>{"REGION"});
}

INSTANTIATE_TEST_SUITE_P(Modes, FichiersServeurTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Securise" : "Compatible"; });

}  // namespace
}  // namespace vantelo
