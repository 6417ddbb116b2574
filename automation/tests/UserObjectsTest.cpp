// The user, allowed-model, distributed-folder and language objects over a Data project on disk:
// the rights of the administrator and of other users, passwords checked with the wait after a
// wrong one (outside the automation lock), users added under a supervisor, allowed models given
// and taken back across folders, the folders' saves merged into the stored users document (read
// back with pugixml), and the languages.

#include "automation/classes/FilterClasses.h"
#include "automation/classes/ModelClasses.h"
#include "automation/classes/ProjectClasses.h"
#include "automation/classes/UserClasses.h"
#include "automation/tests/ClientObjects.h"
#include "connectivity/Connexion.h"
#include "core/FichierTexte.h"
#include "core/tests/support/TestSupport.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "project/DossierDiffuse.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vantelo::automation::vantelo_classes {
namespace {

namespace client = ::VanteloClient;

// Builds a fresh project for each test: one connection "Base" with the models Ventes and Achats, a
// field Region on Ventes, and three users. The raw pointers are handed to the project's lists and
// never deleted here. Tests use them to look at the engine's side of what was done through the
// client objects, and the other way round.
class UserObjects : public testing::ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
    projet->zrDossierDiffuseList()->SetzrProjetOwner(projet.get());
    connexion = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Base", "ODBC", "");
    projet->zrConnSourceList().Add(connexion);
    ventes = Modele("Ventes");
    achats = Modele("Achats");
    region = new TzrChampBI(ventes, &ventes->zrChampBIList(), "Region", ftzrTexte, "1", 0, cBDD);
    ventes->zrChampBIList().Add(region);
    // The order fixes the list positions: Admin 0, Marie 1, Paul 2. Tests that add users read the
    // new ones from index 3 on.
    admin = Ajouter("Admin", "secret");
    marie = Ajouter("Marie", "motdepasse");
    paul = Ajouter("Paul", "");
  }
  // The delay hook is taken off first, so a later test cannot run one installed here. The project
  // goes before the base fixture tears down, in the reverse order of SetUp.
  void TearDown() override {
    SetPasswordDelay(nullptr);
    projet.reset();
    ProjetFixture::TearDown();
  }
  // Models hang from the connection, not from the project, which is why a stored right names
  // Ventes as "Base/Ventes".
  TzrModele* Modele(const std::string& aNom) {
    auto* m = new TzrModele(connexion, &connexion->zrModeleList(), aNom);
    connexion->zrModeleList().Add(m);
    return m;
  }
  // Puts the user straight into the engine's list. The automation AddNew, which places users under
  // a supervisor and hands down its allowed models, plays no part in this.
  TzrUtilisateur* Ajouter(const std::string& aNom, const std::string& aPassword) {
    auto* u = new TzrUtilisateur(projet.get(), projet->zrUtilisateurList(), nullptr, aNom, false, aPassword, "");
    projet->zrUtilisateurList()->Add(u);
    return u;
  }
  // These helpers make a client object over an engine object on request. Tests call them again
  // freely, since the state lives in the engine object and not in the client one.
  client::User User(TzrUtilisateur* u) { return clientOf<client::User>(UserObject(u)); }
  client::UserList Users() { return clientOf<client::UserList>(UserListObject(*projet)); }
  client::DistributedDirectoryList Folders() {
    return clientOf<client::DistributedDirectoryList>(DistributedDirectoryListObject(*projet));
  }
  client::Model Model(TzrModele* m) { return clientOf<client::Model>(ModelObject(m)); }
  client::LanguageList Languages() { return clientOf<client::LanguageList>(LanguageListObject(*projet)); }
  // The stored users document.
  pugi::xml_document Stored() {
    // Loaded from disk again at each call, so a test sees what the last save wrote and not the
    // project in memory. A failed load is reported but does not stop the test, which then goes on
    // with a document where lookups find nothing.
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(projet->CheminUtilisateur().c_str()));
    return document;
  }
  // Accepts the name as an attribute or as a child element of the user. With no match it returns a
  // null node, which tests as false, so callers can use the result directly in EXPECT_TRUE or
  // EXPECT_FALSE.
  static pugi::xml_node Element(const pugi::xml_document& document, const std::string& name) {
    for (pugi::xml_node user : document.document_element().children("TzrUtilisateur")) {
      if (user.attribute("Nom").as_string() == name || user.child_value("Nom") == name) return user;
    }
    return {};
  }

  std::unique_ptr<TzrProjetData> projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* ventes = nullptr;
  TzrModele* achats = nullptr;
  TzrChampBI* region = nullptr;
  TzrUtilisateur *admin = nullptr, *marie = nullptr, *paul = nullptr;
};

// Ties one right's client getter and setter to the engine's value for the same right, so a loop
// can write through the client and read back from both sides. The name serves the failure
// messages.
struct Right {
  const char* name;
  std::function<bool(client::User&)> get;
  std::function<void(client::User&, bool)> put;
  TDroitUtilisateur engine;
};

// The vector is rebuilt at each call but in the same order. The alternating pattern of the rights
// test depends on that: Builder gets false, Viewer true, Messenger false, and so on through the
// ten entries.
std::vector<Right> rights() {
  return {
      {"Builder", [](client::User& u) { return u.get_IsBuilderAuthorized(); },
       [](client::User& u, bool v) { u.put_IsBuilderAuthorized(v); }, TDroitUtilisateur::Builder},
      {"Viewer", [](client::User& u) { return u.get_IsViewerAuthorized(); },
       [](client::User& u, bool v) { u.put_IsViewerAuthorized(v); }, TDroitUtilisateur::Viewer},
      {"Messenger", [](client::User& u) { return u.get_IsMessengerAuthorized(); },
       [](client::User& u, bool v) { u.put_IsMessengerAuthorized(v); }, TDroitUtilisateur::Messenger},
      {"ModelManagement", [](client::User& u) { return u.get_IsModelManagementAuthorized(); },
       [](client::User& u, bool v) { u.put_IsModelManagementAuthorized(v); }, TDroitUtilisateur::GestionModele},
      {"UserManagement", [](client::User& u) { return u.get_IsUserManagementAuthorized(); },
       [](client::User& u, bool v) { u.put_IsUserManagementAuthorized(v); }, TDroitUtilisateur::GestionUtilisateur},
      {"PasswordRules", [](client::User& u) { return u.get_IsPasswordRulesAuthorized(); },
       [](client::User& u, bool v) { u.put_IsPasswordRulesAuthorized(v); }, TDroitUtilisateur::GestionPassword},
      {"Data", [](client::User& u) { return u.get_IsDataAuthorized(); },
       [](client::User& u, bool v) { u.put_IsDataAuthorized(v); }, TDroitUtilisateur::Data},
      {"Page", [](client::User& u) { return u.get_IsPageAuthorized(); },
       [](client::User& u, bool v) { u.put_IsPageAuthorized(v); }, TDroitUtilisateur::Page},
      {"Center", [](client::User& u) { return u.get_IsCenterAuthorized(); },
       [](client::User& u, bool v) { u.put_IsCenterAuthorized(v); }, TDroitUtilisateur::Center},
      {"ViewerAnalysis", [](client::User& u) { return u.get_IsViewerAnalysisAuthorized(); },
       [](client::User& u, bool v) { u.put_IsViewerAnalysisAuthorized(v); }, TDroitUtilisateur::ConstructionViewer},
  };
}

TEST_F(UserObjects, RightsOfTheAdministratorAndOfOthers) {
  // Differs from "Admin" by case alone. The two checks of get_IsAdmin below show that being the
  // administrator takes the exact spelling.
  TzrUtilisateur* minuscule = Ajouter("admin", "");
  client::User administrator = User(admin);
  client::User lower = User(minuscule);
  EXPECT_TRUE(administrator.get_IsAdmin());
  EXPECT_FALSE(lower.get_IsAdmin());
  bool value = false;
  for (const Right& right : rights()) {
    // Taking a right from the administrator is accepted without an error but has no effect: the
    // getter still answers true.
    right.put(administrator, false);
    EXPECT_TRUE(right.get(administrator)) << right.name;
    // Alternating values: each right is stored on its own.
    right.put(lower, value);
    value = !value;
  }
  value = false;
  // A second pass, after all the writes, so a setter that also changed a neighbour's right is
  // caught. Checking right after each write would miss it.
  for (const Right& right : rights()) {
    EXPECT_EQ(right.get(lower), value) << right.name;
    // The engine is asked as well: a getter and setter that shared the same wrong right would
    // agree with each other.
    EXPECT_EQ(minuscule->GetDroit(right.engine), value) << right.name;
    value = !value;
  }
  // Renaming keeps the rights: they are stored for the name.
  lower.put_name("Nouveau");
  // The login attribute has to follow the name, or the two would identify different users.
  EXPECT_EQ(minuscule->GetNom(), "Nouveau");
  EXPECT_EQ(minuscule->AttributList.Values("LOGIN"), "Nouveau");
  value = false;
  for (const Right& right : rights()) {
    EXPECT_EQ(right.get(lower), value) << right.name;
    value = !value;
  }
  // The list's administrator is found by name without regard to case.
  admin->SetNom("Patron");
  // With Admin now called Patron, the lower-case user is the one left to match. The list's search
  // thus returns a user for whom get_IsAdmin answered false above.
  minuscule->SetNom("admin");
  EXPECT_EQ(Users().get_Admin().get_name(), "admin");
}

void recordedDelay(std::chrono::milliseconds delay);
// The hook receives nothing but the duration, so what it sees goes into globals. This vector is
// touched by the thread that checks the password, not by the helper thread, and needs no lock.
std::vector<std::chrono::milliseconds> gDelays;
// Set back to false before each wrong password, so that a true left by an earlier case cannot pass
// for a later one.
std::atomic<bool> gLockTakenDuringDelay{false};

// Takes the place of the real wait: the duration is noted and not slept, so four refusals do not
// cost the test 4 x 2000 ms = 8 s. It returns once the helper thread has had the lock.
void recordedDelay(std::chrono::milliseconds delay) {
  gDelays.push_back(delay);
  // Another thread gets the automation lock while the wait runs.
  std::atomic<bool> taken{false};
  // A second thread is needed to prove the point, since a lock that the same thread may enter
  // again would let this thread through even while held.
  std::thread other([&] {
    VtaAutomationLock();
    taken = true;
    VtaAutomationUnlock();
  });
  // Bounded only to report a lock held through the wait (the thread would then never get it).
  gLockTakenDuringDelay = ::vantelo::testing::AttendreQue([&] { return taken.load(); }, std::chrono::seconds(60));
  // The thread writes to the local taken by reference, so it must have ended before this function
  // returns.
  other.join();
}

TEST_F(UserObjects, APasswordIsCheckedExactlyAndAWrongOneWaitsOutsideTheLock) {
  gDelays.clear();
  SetPasswordDelay(&recordedDelay);
  client::User user = User(marie);
  EXPECT_TRUE(user.CheckPassword("motdepasse"));
  // A right password must not wait at all: the hook has not been called.
  EXPECT_TRUE(gDelays.empty());
  struct Case {
    const char* given;
  };
  // The four cases differ from the password by case, by a missing last letter, by having no text
  // and by a trailing blank. Folding case, comparing a prefix or trimming would each let one of
  // them through.
  for (const char* wrong : {"MOTDEPASSE", "motdepass", "", "motdepasse "}) {
    gLockTakenDuringDelay = false;
    EXPECT_FALSE(user.CheckPassword(wrong)) << wrong;
    EXPECT_TRUE(gLockTakenDuringDelay) << wrong;
  }
  // One wait per refusal, and the same length for the fourth as for the first: repeated failures
  // do not make it grow.
  EXPECT_EQ(gDelays, std::vector<std::chrono::milliseconds>(4, std::chrono::milliseconds(2000)));
  // A new password replaces the old one; the list's test agrees (no directory login here).
  user.put_Password("nouveau");
  EXPECT_TRUE(user.CheckPassword("nouveau"));
  // The recorded delays were compared before this point, so a wait caused by the list's own test
  // would not upset the count.
  EXPECT_TRUE(Users().IsPasswordValid(user, "nouveau"));
  EXPECT_FALSE(Users().IsPasswordValid(user, "motdepasse"));
}

// An allowed model is an entry of the user that pairs a model with a folder. The test follows how
// entries are added, narrowed by forbidden fields and removed, by model or one at a time.
TEST_F(UserObjects, AllowedModelsGivenOnceAndTakenBackAcrossFolders) {
  client::DistributedDirectoryList folders = Folders();
  client::DistributedDirectory commercial = folders.AddNew("Commercial");
  client::DistributedDirectory finance = folders.AddNew("Finance");
  client::User user = User(paul);
  // Model and folder together make the entry unique. The repeat adds nothing and the count stays
  // 1, while Ventes through Finance is a new entry. With Achats the list holds three:
  // Commercial/Ventes, Finance/Ventes, Finance/Achats.
  user.AddModel(Model(ventes), commercial);
  user.AddModel(Model(ventes), commercial);
  EXPECT_EQ(user.get_AuthorizedModelList().get_Count(), 1);
  // The model need not be in the folder.
  user.AddModel(Model(ventes), finance);
  user.AddModel(Model(achats), finance);
  ASSERT_EQ(paul->zrModeleAutoriseList().Count(), 3u);
  // Entries keep the order in which they were given, so index 0 is Ventes through Commercial.
  client::AuthorizedModel entry = user.get_AuthorizedModelList().get_ByIndex(0);
  EXPECT_EQ(entry.get_Model().get_name(), "Ventes");
  EXPECT_EQ(entry.get_DistributedDirectory().get_name(), "Commercial");
  // Forbidden fields: once each; including one that is not there does nothing.
  client::FieldBI field = clientOf<client::FieldBI>(Make<FieldBI>(EngineHandle(region, region)));
  entry.ExcludeField(field);
  entry.ExcludeField(field);
  EXPECT_EQ(entry.get_ExcludedFieldList().get_Count(), 1);
  entry.IncludeField(field);
  entry.IncludeField(field);
  // Read from the engine's entry and not from the client one, which proves the client object works
  // on the user's own list and not on a copy.
  EXPECT_EQ(paul->zrModeleAutoriseList().GetItem(0)->zrChampInterditList().Count(), 0u);
  // Every entry of the model goes, whatever its folder.
  user.ExcludeModel(Model(ventes));
  // Two of the three entries were for Ventes. ExcludeModel takes no folder, so both go and Achats
  // through Finance remains.
  ASSERT_EQ(paul->zrModeleAutoriseList().Count(), 1u);
  EXPECT_EQ(paul->zrModeleAutoriseList().GetItem(0)->zrModele(), achats);
  // An empty client object arrives as no model at all and is refused before anything changes: one
  // entry is still there for the index checks below.
  EXPECT_EQ(codeOf([&] { user.AddModel(client::Model(), commercial); }), E_INVALIDARG);
  EXPECT_EQ(codeOf([&] { user.ExcludeModel(client::Model()); }), E_INVALIDARG);
  // Index 1 equals the count, so it is the first position past the end.
  EXPECT_EQ(codeOf([&] { user.get_AuthorizedModelList().get_ByIndex(1); }), E_UNEXPECTED);
  user.get_AuthorizedModelList().get_ByIndex(0).Delete();
  EXPECT_EQ(paul->zrModeleAutoriseList().Count(), 0u);
}

// Covers the three ways AddNew finds a supervisor: the one given, the list's administrator when
// none is given, and a refusal when there is neither.
TEST_F(UserObjects, NewUsersGoUnderTheirSupervisorWithItsAllowedModels) {
  auto* folder = new TzrDossierDiffuse(projet.get(), "Commercial");
  folder->SetList(projet->zrDossierDiffuseList());
  projet->zrDossierDiffuseList()->Add(folder);
  // Admin and Marie get different models on purpose: the model found on a new user tells whose
  // entries were copied to it.
  admin->zrModeleAutoriseList().Ajouter(new TzrModeleAutorise(admin, folder, ventes));
  marie->zrModeleAutoriseList().Ajouter(new TzrModeleAutorise(marie, folder, achats));
  client::UserList users = Users();
  // No supervisor is given, so Luc goes under the administrator and gets Ventes. Zoe names Marie
  // and gets Achats.
  users.AddNew("Luc", client::User(), "pw", "luc@example.com");
  users.AddNew("Zoe", User(marie), "", "");
  ASSERT_EQ(users.get_Count(), 5);
  // The fixture's three users hold indexes 0 to 2 and new users are appended, so Luc is at 3 and
  // Zoe at 4.
  TzrUtilisateur* luc = projet->zrUtilisateurList()->GetItem(3);
  TzrUtilisateur* zoe = projet->zrUtilisateurList()->GetItem(4);
  EXPECT_EQ(luc->zrUtilisateurParent(), admin);
  EXPECT_EQ(luc->MotDePasseClair(), "pw");
  EXPECT_EQ(luc->Email, "luc@example.com");
  ASSERT_EQ(luc->zrModeleAutoriseList().Count(), 1u);
  EXPECT_EQ(luc->zrModeleAutoriseList().GetItem(0)->zrModele(), ventes);
  EXPECT_EQ(zoe->zrUtilisateurParent(), marie);
  EXPECT_EQ(zoe->zrModeleAutoriseList().GetItem(0)->zrModele(), achats);
  // Names are looked up without regard to case, so "ZOE" finds Zoe. An unknown name gives an empty
  // object and no error, unlike a bad index below.
  EXPECT_EQ(users.get_ByName("ZOE").get_ancestor().get_name(), "Marie");
  EXPECT_FALSE(static_cast<bool>(users.get_ByName("Inconnu")));
  EXPECT_FALSE(static_cast<bool>(User(admin).get_ancestor()));
  // With five users the valid indexes are 0 to 4, so these are the nearest bad values on both
  // sides. The message repeats the index asked for, as in "(5)".
  for (int index : {-1, 5}) {
    std::string message;
    EXPECT_EQ(codeOf([&] { users.get_ByIndex(index); }, &message), E_UNEXPECTED);
    EXPECT_EQ(message, "Index de liste hors limites (" + std::to_string(index) + ")");
  }

  // Saved: the document holds the new users, read back by a reference reader.
  users.Save();
  pugi::xml_document stored = Stored();
  EXPECT_TRUE(Element(stored, "Luc")) << projet->CheminUtilisateur();
  EXPECT_TRUE(Element(stored, "Zoe"));

  // A list of recipients has no project: new users go in it, saving is refused.
  TzrUtilisateurList recipients;
  client::UserList recipientList = clientOf<client::UserList>(RecipientListObject(recipients, *projet));
  std::string message;
  // The list is still empty, so it has no administrator to fall back on and a user without a
  // supervisor cannot be placed. The next call names Paul and succeeds. The count of 1 after it
  // shows that the refused user was not left behind.
  EXPECT_EQ(codeOf([&] { recipientList.AddNew("Seul", client::User(), "", ""); }, &message), E_UNEXPECTED);
  EXPECT_EQ(message, Msg(strrs_ListeUtilisateurVide));
  recipientList.AddNew("Invite", User(paul), "", "");
  EXPECT_EQ(recipientList.get_Count(), 1);
  EXPECT_EQ(codeOf([&] { recipientList.Save(); }), E_UNEXPECTED);
  EXPECT_EQ(codeOf([&] { recipientList.IsPasswordValid(User(paul), ""); }), E_UNEXPECTED);
  // This list is a local of the test and not one of the project's, so the test empties it itself.
  recipients.Vider(true);
}

TEST_F(UserObjects, UserMembersAndTheirFiltersSavedWithTheUsersDocument) {
  client::User user = User(marie);
  user.put_email("marie@example.com");
  user.put_IsGroup(true);
  user.put_IsFromActiveDirectory(true);
  EXPECT_EQ(marie->Email, "marie@example.com");
  EXPECT_TRUE(marie->IsGroupe && marie->IsFromActiveDirectory);
  user.get_Attributs().SetValue("REGION", "Sud");
  EXPECT_EQ(marie->AttributList.Values("REGION"), "Sud");
  // The identifier returned is the user's own, whatever the member's name suggests.
  EXPECT_EQ(user.get_AdminGuid(), marie->Guid);
  // Having no default language is an ordinary state, answered with an empty object. Putting an
  // empty object below brings the user back to it.
  EXPECT_FALSE(static_cast<bool>(user.get_DefaultLanguage()));
  client::Language french = Languages().AddNew("FR", "Français");
  user.put_DefaultLanguage(french);
  EXPECT_EQ(user.get_DefaultLanguage().get_id(), "FR");
  user.put_DefaultLanguage(client::Language());
  EXPECT_FALSE(static_cast<bool>(user.get_DefaultLanguage()));

  // A condition made from a user is a plain filter, not a report's. Code that handles both can
  // tell them apart by get_IsFilterReport.
  client::Filter condition = user.get_FilterGroupWhere().AddFilter();
  EXPECT_FALSE(condition.get_IsFilterReport());
  condition.get_Value1().Add("Sud");
  // The second group is there before any condition has been added to it.
  EXPECT_TRUE(static_cast<bool>(user.get_FilterGroupHaving()));
  Users().Save();
  pugi::xml_document stored = Stored();
  pugi::xml_node element = Element(stored, "Marie");
  ASSERT_TRUE(element);
  // Searches all levels below the user and matches the start of the element's name, so the test
  // does not depend on how deep the filter is stored. A null node would mean that the save had
  // dropped it.
  EXPECT_NE(element.find_node([](pugi::xml_node n) { return std::string(n.name()).find("TzrFiltreUtilisateur") == 0; }),
            pugi::xml_node());

  // Deleting a group takes its members along.
  paul->SetzrUtilisateurParent(marie);
  user.Delete();
  EXPECT_EQ(projet->zrUtilisateurList()->Count(), 1u);
  // The client object outlives the user it stood for. Its calls must then answer with this code
  // and not reach into the deleted user.
  EXPECT_EQ(codeOf([&] { user.get_name(); }), RPC_E_DISCONNECTED);
}

// A folder's models are copied as entries to the users, so the folder and the users change
// together in memory. On disk the two are saved apart: saving the folders updates the allowed
// models in the users document and leaves its other content alone.
TEST_F(UserObjects, FolderModelsReachEveryUserAndTheSaveMergesRightsOnly) {
  client::DistributedDirectoryList folders = Folders();
  client::DistributedDirectory commercial = folders.AddNew("Commercial");
  client::DistributedDirectory finance = folders.AddNew("Finance");
  // The users who exist at this point receive an entry each, though none of them is named in the
  // call.
  commercial.AddModel(Model(ventes));
  for (TzrUtilisateur* u : {admin, marie, paul}) {
    ASSERT_EQ(u->zrModeleAutoriseList().Count(), 1u) << u->GetNom();
    EXPECT_EQ(u->zrModeleAutoriseList().GetItem(0)->zrModele(), ventes);
  }
  commercial.AddModel(Model(ventes));  // already there: nothing changes
  EXPECT_EQ(paul->zrModeleAutoriseList().Count(), 1u);
  EXPECT_EQ(commercial.get_CountModel(), 1);
  EXPECT_EQ(commercial.get_ModelList().get_ByIndex(0).get_name(), "Ventes");
  finance.AddModel(Model(ventes));
  finance.AddModel(Model(achats));
  // One entry through Commercial and two through Finance. Ventes counts twice because it comes
  // from two folders.
  EXPECT_EQ(paul->zrModeleAutoriseList().Count(), 3u);
  // Removing takes exactly the three entries of that folder and model.
  finance.RemoveModel(Model(achats));
  for (TzrUtilisateur* u : {admin, marie, paul}) EXPECT_EQ(u->zrModeleAutoriseList().Count(), 2u) << u->GetNom();

  // The users document as stored before: Marie and Paul without allowed models.
  Users().Save();
  // Changes the folder save must not write: an e-mail, and a user added since.
  marie->Email = "nouvelle@example.com";
  // This user exists in memory but not in the stored document. The save must not add him, since it
  // merges into what is stored and does not write out the current list.
  Ajouter("Tard", "");
  finance.AddModel(Model(achats));
  // Writes two documents: the folders' own, and the users document with the allowed models merged
  // in. Both are read back below.
  folders.Save();
  pugi::xml_document stored = Stored();
  pugi::xml_node storedMarie = Element(stored, "Marie");
  ASSERT_TRUE(storedMarie);
  std::set<std::string> models;
  for (pugi::xml_node entry : storedMarie.child("TzrModeleAutoriseList").children("TzrModeleAutorise")) {
    // Builds keys of the form "folder:connection/model". A set makes the comparison independent of
    // the order in which the entries were stored.
    models.insert(std::string(entry.attribute("Dossier").as_string()) + ":" + entry.attribute("Modele").as_string());
  }
  // Finance with Achats was given after the users were saved, so its presence shows that the
  // folder save wrote it.
  EXPECT_EQ(models, (std::set<std::string>{"Commercial:Base/Ventes", "Finance:Base/Ventes", "Finance:Base/Achats"}));
  // The changed e-mail must stay out of the file. A missing element and an empty one both read as
  // an empty text here, so either form passes.
  EXPECT_STREQ(storedMarie.child_value("Mail"), "");
  EXPECT_FALSE(Element(stored, "Tard"));
  pugi::xml_document folderDocument;
  ASSERT_TRUE(folderDocument.load_file(projet->CheminGestionModele().c_str()));
  EXPECT_EQ(std::distance(folderDocument.document_element().children("TzrDossierDiffuse").begin(),
                          folderDocument.document_element().children("TzrDossierDiffuse").end()),
            2);

  // Deleting a folder takes the entries given through it; the other folder's stay.
  finance.Delete();
  // The users go from three entries to one: Finance had given Ventes and Achats, Commercial had
  // given Ventes. Ventes survives because entries are removed by folder, not by model.
  EXPECT_EQ(folders.get_Count(), 1);
  for (TzrUtilisateur* u : {admin, marie, paul}) {
    ASSERT_EQ(u->zrModeleAutoriseList().Count(), 1u) << u->GetNom();
    EXPECT_EQ(u->zrModeleAutoriseList().GetItem(0)->zrDossierDiffuse()->GetNom(), "Commercial");
  }
  EXPECT_EQ(codeOf([&] { finance.get_name(); }), RPC_E_DISCONNECTED);
  EXPECT_EQ(codeOf([&] { commercial.AddModel(client::Model()); }), E_INVALIDARG);
}

TEST_F(UserObjects, FolderLookupsAndTranslations) {
  client::DistributedDirectoryList folders = Folders();
  client::DistributedDirectory commercial = folders.AddNew("Commercial");
  EXPECT_EQ(folders.get_ByName("Commercial").get_name(), "Commercial");
  // Folder names are matched with their case, unlike user names, where "ZOE" finds Zoe.
  EXPECT_FALSE(static_cast<bool>(folders.get_ByName("commercial")));
  EXPECT_EQ(codeOf([&] { folders.get_ByIndex(1); }), E_UNEXPECTED);
  // The new name is also that of a model, which causes no conflict. The engine's folder changes at
  // once, without a save.
  commercial.put_name("Ventes");
  EXPECT_EQ(projet->zrDossierDiffuseList()->GetItem(0)->GetNom(), "Ventes");
  commercial.put_Translation("EN", "Sales");
  EXPECT_EQ(commercial.get_Translation("EN"), "Sales");
  commercial.put_Translation("EN", "");
  EXPECT_EQ(commercial.get_Translation("EN"), "");
  // A kept but empty translation would read back just the same, so the engine's list is asked too:
  // a negative index means the entry is gone.
  EXPECT_LT(projet->zrDossierDiffuseList()->GetItem(0)->zrTraductionList().IndexOfName("EN"), 0);
}

// What is added through the project's lists must show up in the engine's own lists, and what is
// set in the engine must show through the client: neither side works on a copy.
TEST_F(UserObjects, TheProjectHandsOutItsListsOverItsOwnObjects) {
  client::Project project = clientOf<client::Project>(ProjectObject(nullptr, projet.get()));
  EXPECT_EQ(project.get_ConnectionList().get_Count(), 1);
  EXPECT_EQ(project.get_ConnectionList().get_ByIndex(0).get_name(), "Base");
  // A project may have no such connection, which gives an empty object. Once an existing
  // connection is named, that same connection is handed out with get_IsDW true.
  EXPECT_FALSE(static_cast<bool>(project.get_DW()));
  projet->SetzrConnDW(connexion);
  EXPECT_TRUE(project.get_DW().get_IsDW());
  EXPECT_EQ(project.get_UserList().get_Count(), 3);
  EXPECT_EQ(project.get_UserList().get_Admin().get_name(), "Admin");
  project.get_DistributedDirectoryList().AddNew("Commercial");
  EXPECT_EQ(projet->zrDossierDiffuseList()->Count(), 1u);
  project.get_LanguageList().AddNew("EN", "English");
  EXPECT_NE(projet->zrLangueList().GetById("EN"), nullptr);
  EXPECT_TRUE(static_cast<bool>(project.get_I18nEntity(static_cast<I18nType>(1))));
}

TEST_F(UserObjects, LanguagesAcceptARepeatedIdentifierAndFindTheFirst) {
  client::LanguageList languages = Languages();
  // The count is taken first so that the test holds whatever languages a new project starts with.
  // The two additions then sit at indexes before and before + 1.
  const int before = languages.get_Count();
  client::Language first = languages.AddNew("EN", "English");
  client::Language second = languages.AddNew("EN", "Anglais");
  EXPECT_EQ(languages.get_Count(), before + 2);
  // Both languages have the identifier "EN", so a search by identifier reaches the earlier one and
  // the second must be reached by its index. Case counts: "en" finds nothing.
  EXPECT_EQ(languages.get_ByID("EN").get_name(), "English");
  EXPECT_FALSE(static_cast<bool>(languages.get_ByID("en")));
  // The client object stays tied to its own entry. Had it looked itself up by identifier again,
  // the new name would have landed on the first language.
  second.put_name("Inglés");
  EXPECT_EQ(languages.get_ByIndex(before + 1).get_name(), "Inglés");
  EXPECT_EQ(languages.get_ByIndex(before + 1).get_id(), "EN");
  for (int index : {-1, before + 2}) EXPECT_EQ(codeOf([&] { languages.get_ByIndex(index); }), E_UNEXPECTED);
  // A translatable text of the project is handed out as an object of no members.
  client::I18nEntity entity =
      clientOf<client::I18nEntity>(I18nEntityObject(projet->GetInternationalisation(static_cast<TI18NType>(0))));
  EXPECT_TRUE(static_cast<bool>(entity));
}

}  // namespace
}  // namespace vantelo::automation::vantelo_classes
