// The password policy, the user's password forms and history, its element of the users document
// (reading with its fallbacks, the three save modes), the moves of the group tree, and the allowed
// models and distributed folders along the tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/FormatSettings.h"
#include "core/PasswordScrambler.h"
#include "core/SettingsIni.h"
#include "core/TextCipher.h"
#include "core/TreeModel.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "project/DossierDiffuse.h"
#include "project/GestionPassword.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::WriteFileText;

// A date the code took from the clock lies between the clock read before and after the call that
// took it (give or take the digits a stored date keeps), however long a loaded machine takes.
void ExpectEntre(double aDate, double aAvant, double aApres) {
  // Dates are doubles counted in days, so one millisecond is 1 / 86400 / 1000 of a day. The margin
  // covers digits lost when a date is stored as text and read back.
  constexpr double kMarge = 1.0 / 86400 / 1000;
  EXPECT_GE(aDate, aAvant - kMarge);
  EXPECT_LE(aDate, aApres + kMarge);
}

// Gives each test a fresh project whose user list is filled by hand. Ajouter makes an entry
// directly, Lire makes one from XML and Ecrire turns one back into XML, so a round trip is Ecrire,
// then Lire on its text. TearDown drops the project while the parsed documents are still alive.
class UtilisateurTest : public testing::ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", Kernfold("Ventes"));
  }
  void TearDown() override {
    // The project goes first, while what the base fixture set up for it still stands.
    projet.reset();
    ProjetFixture::TearDown();
  }
  TzrUtilisateurList& Liste() { return *projet->zrUtilisateurList(); }
  // The new entry goes to the end of the list whatever its parent. Tests that depend on the order
  // of the tree therefore add a group first and then its members, depth first.
  TzrUtilisateur* Ajouter(const std::string& aNom, TzrUtilisateur* aParent = nullptr, bool aIsGroupe = false,
                          const std::string& aPassword = "") {
    auto* u = new TzrUtilisateur(projet.get(), &Liste(), aParent, aNom, aIsGroupe, aPassword, "");
    Liste().Add(u);
    return u;
  }
  TzrGestionPassword& Politique() { return projet->zrGestionPassword(); }
  // Reads one element under a fresh entry appended to the list.
  TzrUtilisateur* Lire(const std::string& aXml, bool aIsVersionne = true, bool aIsJusteLesNoms = false) {
    documents.push_back(std::make_unique<pugi::xml_document>());
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns a pointer.
    EXPECT_TRUE(documents.back()->load_string(aXml.c_str()));
    auto* u = new TzrUtilisateur(projet.get());
    // The entry knows its list before it is read but joins it only at Add below, so while it is
    // being read the list holds just the entries that came before it.
    u->SetList(&Liste());
    try {
      u->Charger(documents.back()->document_element(), aIsJusteLesNoms, aIsVersionne);
    } catch (...) {
      // Nothing else holds the entry before Add, so a failed read has to release it here. The
      // exception then goes on to the test that expects it, and the list is left as it was.
      u->Liberer();
      throw;
    }
    Liste().Add(u);
    return u;
  }
  static std::string Ecrire(const TzrUtilisateur& u, pugi::xml_document& d, bool aModeles = false,
                            bool aProprietes = false) {
    // An element already in the document is written over in place, which is how the partial saves
    // are tested against existing content. An empty document gets a new TzrUtilisateur element.
    // With both flags false the save is a full one.
    pugi::xml_node e = d.document_element() ? d.document_element() : d.append_child("TzrUtilisateur");
    u.Sauver(e, aModeles, aProprietes);
    std::ostringstream flux;
    d.save(flux, "", pugi::format_raw);
    return flux.str();
  }

  std::unique_ptr<TzrProjetData> projet;
  // pugi nodes are handles into their document and dangle once it is destroyed. Each parsed
  // document is therefore kept until the test ends, whatever an entry may still hold of its
  // element.
  std::vector<std::unique_ptr<pugi::xml_document>> documents;
};

// ---------------------------------------------------------------------------------------------
// Policy

TEST_F(UtilisateurTest, PolicyDefaultsStorageAndReceivedText) {
  TzrGestionPassword& p = Politique();
  // The getters answer with defaults before anything is loaded; IsCharged is what tells a policy
  // that was read from one that was not.
  EXPECT_FALSE(p.IsCharged());
  EXPECT_FALSE(p.GetIsActifClair());
  EXPECT_EQ(p.GetCountPasswordHistoriqueClair(), 5);
  EXPECT_EQ(p.GetDureeClair(), 30);
  EXPECT_EQ(p.GetCountCaractereMinimumClair(), 8);
  EXPECT_EQ(p.GetCountCaractereDifferentClair(), 3);
  EXPECT_EQ(p.GetCountTentativeClair(), 21);
  EXPECT_EQ(p.GetDureeBlocageClair(), 60);
  // Every item is kept enciphered only.
  for (std::size_t i = 0; i < 12; ++i) EXPECT_NE(p.ItemCrypte(i).find('='), std::string::npos);

  // A settings file without "Configuration" gives every default.
  const std::string fichier = Kernfold("Ventes") + "Intake.ini";
  WriteFileText(fichier, "[Parametre]\nNom=Ventes\n");
  // A value that differs from the default, so that reading 8 below proves the load resets missing
  // items and does not leave the 3 in memory.
  p.SetCountCaractereMinimumClair(3);
  p.Charger(SettingsIni(fichier));
  EXPECT_TRUE(p.IsCharged());
  EXPECT_EQ(p.GetCountCaractereMinimumClair(), 8);

  // Written and read back through the file.
  p.SetIsActifClair(true);
  p.SetIsBloquerUserClair(true);
  p.SetCountTentativeClair(4);
  {
    SettingsIni ini(fichier);
    // Sauver fills the ini object and UpdateFile puts it on disk. Both must be done before the
    // path is opened again below.
    p.Sauver(ini);
    ini.UpdateFile();
  }
  // A second policy object, without a project: whatever it answers came through the file and not
  // from the values still held by p.
  TzrGestionPassword relue(nullptr);
  relue.Charger(SettingsIni(fichier));
  EXPECT_TRUE(relue.IsBloquerUserActif());
  EXPECT_FALSE(relue.IsExpireActif());
  EXPECT_EQ(relue.GetCountTentativeClair(), 4);

  // A received text: items found whatever their section, the others at their default.
  TzrGestionPassword recue(nullptr);
  // Item7 is the minimum length, here an enciphered 12. Autre is no policy item and does not
  // disturb the load, and since the text has no item for the active flag, that one falls back to
  // false.
  recue.ChargerTexte("[Configuration]\r\nItem7=" + ClassCrypter("12", false) + "\r\nAutre=1\r\n");
  EXPECT_EQ(recue.GetCountCaractereMinimumClair(), 12);
  EXPECT_FALSE(recue.GetIsActifClair());
  EXPECT_TRUE(recue.IsCharged());
}

// Loading accepts values it cannot interpret; the error comes from the getter that needs them. The
// three bad items are a text that is no boolean, a number that is not whole and a text that does
// not decipher. Three getters throw, while the duration, absent from the file, still gives its
// default of 30.
TEST_F(UtilisateurTest, PolicyItemsThatDoNotReadRaiseWhenRead) {
  const std::string fichier = Kernfold("Ventes") + "Intake.ini";
  WriteFileText(fichier, "[Configuration]\nItem1=" + ClassCrypter("peut-être", false) + "\nItem3=" +
                             ClassCrypter("5.5", false) + "\nItem4=AAAA\n");
  TzrGestionPassword& p = Politique();
  p.Charger(SettingsIni(fichier));
  EXPECT_THROW(p.GetIsActifClair(), ExceptionDetail);
  EXPECT_THROW(p.GetCountPasswordHistoriqueClair(), ExceptionDetail);
  EXPECT_THROW(p.GetIsExpireClair(), ExceptionDetail);
  EXPECT_EQ(p.GetDureeClair(), 30);
}

TEST_F(UtilisateurTest, PasswordChecksInTheirOrder) {
  TzrUtilisateur* u = Ajouter("Marie", nullptr, false, "Actuel1");
  TzrGestionPassword& p = Politique();
  // Starts with a stale text, so that the empty message expected after the first check proves a
  // successful check clears it.
  std::string message = "ancien";
  // Policy off: anything goes.
  EXPECT_TRUE(p.IsMotDePasseValide(*u, "", true, message));
  EXPECT_EQ(message, "");

  p.SetIsActifClair(true);
  p.SetIsHistoriserPasswordClair(true);
  p.SetIsCaractereMinimumClair(true);
  p.SetIsCaractereDifferentClair(true);
  // The history option must be on before these changes, since with the policy off a change files
  // nothing. Each change files the outgoing password: first Actuel1, then Premier1, which leaves
  // Second22 as the current one.
  u->ChangerMotDePasse("Premier1");
  u->ChangerMotDePasse("Second22");
  ASSERT_EQ(u->MotDePasseHistoriqueClair(), StringList({"Actuel1", "Premier1"}));

  // One password tried against the policy. expire switches the policy's expiry option for that
  // row, verifierHistorique is the caller's own request for the history check, and message is an
  // index into the list of texts built in the loop.
  struct Cas {
    const char* mdp;
    bool verifierHistorique;
    bool expire;
    bool attendu;
    int message;  // 0 none, 1 history, 2 length, 3 kinds
  };
  // The limits are the defaults, 8 characters and 3 kinds. Each refusal is meant to come from one
  // check: aB3 has three kinds but only 3 characters, while abcdefgh has its 8 characters but a
  // single kind. Premier1 in other case has 8 characters and three kinds, so it passes as soon as
  // the history is not consulted.
  const std::vector<Cas> cas = {
      {"pREMIER1", true, true, false, 1},    // a previous one in other case
      {"Second22", true, true, false, 1},    // the current one, exactly
      {"sECOND22", true, true, true, 0},     // the current one in other case, not in history
      {"pREMIER1", true, false, true, 0},    // no expiry: no history check
      {"pREMIER1", false, true, true, 0},    // not asked
      {"aB3", true, true, false, 2},         // too short
      {"abcDEF12", true, true, true, 0},     // three kinds
      {"abcdéfgh", true, true, false, 3},    // two kinds: lower-case and other
      {"abcdefgh", true, true, false, 3},
  };
  for (const Cas& c : cas) {
    // message is not reset between rows. The row for sECOND22 follows a refusal, so its empty text
    // also shows that a pass wipes the previous reason.
    p.SetIsExpireClair(c.expire);
    EXPECT_EQ(p.IsMotDePasseValide(*u, c.mdp, c.verifierHistorique, message), c.attendu) << c.mdp;
    const std::vector<std::string> messages = {"", Msg(strrs_MotDePasseDansHistorique), Msg(strrs_MotDePasseTropCourt),
                                               Msg(strrs_MotDePassePassAssezTypeCaractereDifferent)};
    EXPECT_EQ(message, messages[static_cast<std::size_t>(c.message)]) << c.mdp;
  }
  EXPECT_EQ(TzrGestionPassword::CountTypeCaractere("abcDEF12"), 3);
  EXPECT_EQ(TzrGestionPassword::CountTypeCaractere("abcdéfgh"), 2);
}

TEST_F(UtilisateurTest, PasswordChangesKeepTheHistoryTrimmed) {
  TzrUtilisateur* u = Ajouter("Marie", nullptr, false, "p0");
  TzrGestionPassword& p = Politique();
  // Policy off: history untouched, the date set.
  const double avant = Now();
  u->ChangerMotDePasse("p1");
  const double apres = Now();
  EXPECT_EQ(u->MotDePasseHistoriqueClair().Count(), 0u);
  EXPECT_EQ(u->MotDePasseClair(), "p1");
  // The date of the password is set even with the policy off; only the filing in the history
  // depends on the policy.
  ExpectEntre(u->GetDateGenerationMotDePasseClair(), avant, apres);

  p.SetIsActifClair(true);
  p.SetIsHistoriserPasswordClair(true);
  // Six changes file p1 to p6 in turn; p0 was replaced while the policy was off and is not among
  // them. The default count of 5 includes the current password, so four old ones stay and p1 and
  // p2 have dropped out.
  for (int i = 2; i <= 7; ++i) u->ChangerMotDePasse("p" + std::to_string(i));
  // Count 5: the four before the current one, oldest first, in both lists.
  EXPECT_EQ(u->MotDePasseHistoriqueClair(), StringList({"p3", "p4", "p5", "p6"}));
  ASSERT_EQ(u->MotDePasseHistoriqueCrypte().Count(), 4u);
  // The enciphered and the clear history run in parallel: index i must stand for the same password
  // in both. They are compared after deciphering, because enciphering the same text twice gives
  // different results.
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(ClassDecrypter(u->MotDePasseHistoriqueCrypte()[i], true), u->MotDePasseHistoriqueClair()[i]);
  EXPECT_EQ(u->MotDePasseClair(), "p7");

  // History off: both lists emptied.
  p.SetIsHistoriserPasswordClair(false);
  // The outgoing p7 is not filed either: a change made with the option off leaves both lists
  // empty, including what earlier changes had put there.
  u->ChangerMotDePasse("p8");
  EXPECT_EQ(u->MotDePasseHistoriqueClair().Count(), 0u);
  EXPECT_EQ(u->MotDePasseHistoriqueCrypte().Count(), 0u);
}

// Bloquer sets the flag, puts the failure count back to 0 and sets the end of the lock to now plus
// the given minutes. Debloquer lowers the flag only: the count of 2 and the end date are still
// there afterwards.
TEST_F(UtilisateurTest, LockAndUnlock) {
  TzrUtilisateur* u = Ajouter("Marie");
  EXPECT_FALSE(u->GetIsBloqueClair());
  u->SetCountTentativeClair(7);
  const double avant = Now();
  u->Bloquer(15);
  const double apres = Now();
  EXPECT_TRUE(u->GetIsBloqueClair());
  EXPECT_EQ(u->GetCountTentativeClair(), 0);
  const double fin = u->GetDateBlocageFiniClair();
  // Minutes become days through 24 * 60 = 1440, so 15 minutes add about 0.0104 to the date.
  ExpectEntre(fin, avant + 15.0 / (24 * 60), apres + 15.0 / (24 * 60));
  u->SetCountTentativeClair(2);
  u->Debloquer();
  EXPECT_FALSE(u->GetIsBloqueClair());
  EXPECT_EQ(u->GetCountTentativeClair(), 2);
  EXPECT_EQ(u->GetDateBlocageFiniClair(), fin);
}

// VerifierLoginServeur works from what is on disk, so the policy has to be in the settings file
// and the user in the users document before the first login. The entry marie in memory serves only
// to produce that document; the results are read back from the file.
TEST_F(UtilisateurTest, ServerLoginCountsFailuresAndLocks) {
  TzrUtilisateur* marie = Ajouter("Marie", nullptr, false, "bon");
  Politique().SetIsActifClair(true);
  Politique().SetIsBloquerUserClair(true);
  Politique().SetCountTentativeClair(3);
  Politique().SetDureeBlocageClair(30);
  // The project's folder must exist before the settings file and the users document can be written
  // into it.
  std::filesystem::create_directories(projet->GetCheminKernfold());
  {
    SettingsIni ini(projet->FichierIniIntake());
    Politique().Sauver(ini);
    ini.UpdateFile();
  }
  // Writes a document with Marie as its single entry, taken from memory. Calling it again replaces
  // what the logins have stored since, counter and lock included.
  auto ecrireDocument = [&] {
    pugi::xml_document d;
    pugi::xml_node racine = d.append_child("TzrUtilisateurList");
    marie->Sauver(racine.append_child("TzrUtilisateur"), false, false);
    ASSERT_TRUE(d.save_file(projet->CheminUtilisateur().c_str()));
  };
  ecrireDocument();
  // Reads the stored entry back as a new one in the list, then gives it a name of its own so that
  // rereads do not share the stored name. With Marie alone in the list the first reread becomes
  // Relu2 and the next Relu3.
  auto relire = [&] {
    pugi::xml_document d;
    d.load_file(projet->CheminUtilisateur().c_str());
    TzrUtilisateur* u = Lire(std::string([&] {
      std::ostringstream f;
      d.document_element().first_child().print(f, "", pugi::format_raw);
      return f.str();
    }()));
    u->SetNom("Relu" + std::to_string(Liste().Count()));
    return u;
  };

  // The name is matched whatever its letter case: marie opens the entry stored as Marie.
  EXPECT_TRUE(VerifierLoginServeur(*projet, "marie", "bon"));
  EXPECT_FALSE(VerifierLoginServeur(*projet, "Marie", "mauvais"));
  EXPECT_FALSE(VerifierLoginServeur(*projet, "Marie", "mauvais"));
  // Two failures stay under the limit of 3, so they are only counted in the document. The next one
  // reaches the limit and locks the account for the policy's 30 minutes.
  EXPECT_EQ(relire()->GetCountTentativeClair(), 2);
  const double avant = Now();
  EXPECT_FALSE(VerifierLoginServeur(*projet, "Marie", "mauvais"));
  const double apres = Now();
  const TzrUtilisateur* bloque = relire();
  EXPECT_TRUE(bloque->GetIsBloqueClair());
  ExpectEntre(bloque->GetDateBlocageFiniClair(), avant + 30.0 / (24 * 60), apres + 30.0 / (24 * 60));
  // Refused while locked, even with the right password.
  EXPECT_FALSE(VerifierLoginServeur(*projet, "Marie", "bon"));
  EXPECT_FALSE(VerifierLoginServeur(*projet, "Inconnu", "bon"));

  // Once the lock has ended the right password passes and the count starts again.
  marie->Bloquer(0);
  // Puts the end of the lock one hour back, 1/24 of a day, while the flag raised by Bloquer stays
  // up. The stored entry is then a locked one whose time is over, and the test need not wait.
  marie->SetDateBlocageFiniClair(Now() - 1.0 / 24);
  ecrireDocument();
  EXPECT_TRUE(VerifierLoginServeur(*projet, "Marie", "bon"));
  // The successful login also lowers the lock flag in the stored document, so the entry does not
  // stay marked as locked.
  EXPECT_FALSE(relire()->GetIsBloqueClair());
}

// The same text enciphers differently each time, so stored forms can only be compared after
// deciphering. A text that is not a valid enciphered form throws and is not taken for an empty
// value.
TEST_F(UtilisateurTest, CipherForms) {
  const std::string a = TzrUtilisateur::ClassCrypter("sécret", true);
  const std::string b = TzrUtilisateur::ClassCrypter("sécret", true);
  EXPECT_NE(a, b);
  EXPECT_EQ(TzrUtilisateur::ClassDecrypter(a, true), "sécret");
  EXPECT_EQ(TzrUtilisateur::ClassDecrypter(b, true), "sécret");
  EXPECT_EQ(TzrUtilisateur::ClassCrypter("", false).size(), 24u);
  EXPECT_THROW(TzrUtilisateur::ClassDecrypter("AAAA", true), ExceptionDetail);
}

// ---------------------------------------------------------------------------------------------
// The element of the users document

TEST_F(UtilisateurTest, FullElementRoundTrip) {
  // The language must be in the project's list before the reread, which looks it up there: the
  // test expects the very same object back, not a copy.
  auto* fr = new TzrLangue(projet.get(), &projet->zrLangueList(), "FR", "Français");
  projet->zrLangueList().Add(fr);
  // All three options are on because they decide what is produced. The change of password fills
  // the history only when it is kept, and the elements T1 to T3 are written only while accounts
  // can lock.
  Politique().SetIsActifClair(true);
  Politique().SetIsBloquerUserClair(true);
  Politique().SetIsHistoriserPasswordClair(true);
  // The group comes before its member in the list, as a parent is looked up among the entries
  // already there when the member is read.
  TzrUtilisateur* groupe = Ajouter("Compta", nullptr, true);
  TzrUtilisateur* u = Ajouter("Marie", groupe, false, "m0");
  u->ChangerMotDePasse("m1");
  u->Email = "marie@exemple.fr";
  u->Guid = TzrUtilisateur::ClassCreerGUID();
  u->IsFromActiveDirectory = true;
  u->SetzrLangueParDefaut(fr);
  u->AttributList.SetValue("Region", "Nord");
  u->SetIsData(true);
  u->SetIsBuilder(false);
  u->Bloquer(10);
  // Must come after Bloquer, which puts the count back to 0; in the other order the 3 expected
  // after the reread would be lost.
  u->SetCountTentativeClair(3);
  u->zrFiltreWhere()->AjouterEnfant(new TzrFiltreGroupe(u, nullptr, "Sous"));

  pugi::xml_document d;
  const std::string texte = Ecrire(*u, d);
  // The LOGIN attribute is held in memory but kept out of the document. On reading it is rebuilt
  // from the entry's name, as the check on the reread entry shows.
  EXPECT_EQ(texte.find("LOGIN"), std::string::npos);
  for (const char* e : {"IsActiveDirectory", "MotDePasse", "MotDePasseUnicode", "Guid", "AttributList", "Historique",
                        "Generation", "UtilisateurParent", "IsGroupe", "Mail", "LangueParDefaut", "IsData",
                        "IsConstructionViewer", "TzrModeleAutoriseList", "TzrFiltreList", "TzrFiltreHaving", "T1",
                        "T2", "T3"})
    EXPECT_TRUE(d.document_element().child(e)) << e;
  // Old passwords are stored as child elements numbered from H0, so the single filed password, m0,
  // is the first one.
  EXPECT_STREQ(d.document_element().child("Historique").first_child().name(), "H0");

  u->SetNom("Marie2");  // free the name for the reread entry
  TzrUtilisateur* relu = Lire(texte);
  EXPECT_EQ(relu->GetNom(), "Marie");
  EXPECT_EQ(relu->MotDePasseClair(), "m1");
  EXPECT_EQ(relu->MotDePasseHistoriqueClair(), StringList({"m0"}));
  EXPECT_EQ(relu->Email, "marie@exemple.fr");
  EXPECT_EQ(relu->Guid, u->Guid);
  EXPECT_TRUE(relu->IsFromActiveDirectory);
  EXPECT_EQ(relu->zrUtilisateurParent(), groupe);
  EXPECT_EQ(relu->zrLangueParDefaut(), fr);
  EXPECT_EQ(relu->AttributList.Values("LOGIN"), "Marie");
  EXPECT_EQ(relu->AttributList.Values("Region"), "Nord");
  EXPECT_TRUE(relu->GetIsData());
  EXPECT_FALSE(relu->GetIsBuilder());
  EXPECT_TRUE(relu->GetIsBloqueClair());
  EXPECT_EQ(relu->GetCountTentativeClair(), 3);
  // The date loses digits in its text form, so it is compared within a millionth of a day, about
  // 0.09 second.
  EXPECT_NEAR(relu->GetDateGenerationMotDePasseClair(), u->GetDateGenerationMotDePasseClair(), 1e-6);
  // The groups are written by themselves under the entry's element, and read back as its own.
  EXPECT_TRUE(d.document_element().child("TzrFiltreList").find_child_by_attribute("Nom", "Sous"));
  EXPECT_NE(relu->zrFiltreWhere(), u->zrFiltreWhere());
  EXPECT_TRUE(relu->zrFiltreWhere()->IsGroupeWhere());

  // Lockout off: the counters are not written.
  Politique().SetIsBloquerUserClair(false);
  pugi::xml_document sans;
  Ecrire(*relu, sans);
  EXPECT_FALSE(sans.document_element().child("T1"));
}

TEST_F(UtilisateurTest, ReadingFallbacks) {
  // Legacy password only, no rights, unversioned: the defaults; versioned: nothing.
  const std::string ancien = "<TzrUtilisateur Nom='Paul'><MotDePasse>" + CrypterMotDePasse("vieux") +
                             "</MotDePasse><IsGroupe>0</IsGroupe><Guid>AAAA</Guid></TzrUtilisateur>";
  const double avant = Now();
  TzrUtilisateur* paul = Lire(ancien, false);
  const double apres = Now();
  // Without MotDePasseUnicode the older MotDePasse element is read, and the entry then also holds
  // the password in its current enciphered form.
  EXPECT_EQ(paul->MotDePasseClair(), "vieux");
  EXPECT_FALSE(paul->MotDePasseCrypte().empty());
  // A Guid that does not decipher is dropped without an error, whereas a broken history entry
  // makes the whole read throw, as the end of this test shows.
  EXPECT_EQ(paul->Guid, "");
  // One value per right, indexed by the number of the right and not by its place in
  // DroitsUtilisateur(). These apply to an unversioned element that says nothing of rights.
  const std::vector<bool> defauts = {false, true, true, true, false, true, false, false, false, false};
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    EXPECT_EQ(paul->GetDroit(info.droit), defauts[static_cast<std::size_t>(info.droit)]) << info.element;
  EXPECT_FALSE(paul->GetIsBloqueClair());
  EXPECT_EQ(paul->GetCountTentativeClair(), 0);
  // A missing end of lock is taken as the moment of reading, while a missing password date becomes
  // 0. The clock is therefore read on both sides of the call to Lire.
  ExpectEntre(paul->GetDateBlocageFiniClair(), avant, apres);
  EXPECT_EQ(paul->GetDateGenerationMotDePasseClair(), 0);
  EXPECT_TRUE(ui->dialogues.empty());
  // Written while accounts lock, those defaults go enciphered, as stored values do.
  Politique().SetIsActifClair(true);
  Politique().SetIsBloquerUserClair(true);
  pugi::xml_document ecrit;
  Ecrire(*paul, ecrit);
  const pugi::xml_node element = ecrit.document_element();
  // T1 is the failure count, T2 the lock flag and T3 the end of the lock. Each must decipher,
  // which a default written as plain text would not.
  EXPECT_EQ(TzrUtilisateur::ClassDecrypter(element.child_value("T1"), false), "0");
  EXPECT_EQ(TzrUtilisateur::ClassDecrypter(element.child_value("T2"), false), "False");
  EXPECT_FALSE(TzrUtilisateur::ClassDecrypter(element.child_value("T3"), false).empty());
  EXPECT_FALSE(TzrUtilisateur::ClassDecrypter(element.child_value("Generation"), false).empty());
  EXPECT_EQ(paul->GetCountTentativeClair(), 0);
  // The policy is switched off again so that the reads below happen under the same conditions as
  // the first one.
  Politique().SetIsBloquerUserClair(false);
  Politique().SetIsActifClair(false);

  // In a versioned element a missing right means it is not granted, so Jean has none of them. The
  // entry named Admin below has them all although its element is just as bare.
  TzrUtilisateur* jean = Lire("<TzrUtilisateur Nom='Jean'><IsGroupe>True</IsGroupe></TzrUtilisateur>", true);
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur()) EXPECT_FALSE(jean->GetDroit(info.droit));
  EXPECT_TRUE(jean->IsGroupe);
  TzrUtilisateur* admin = Lire("<TzrUtilisateur Nom='Admin'><IsGroupe>False</IsGroupe></TzrUtilisateur>", true);
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur()) EXPECT_TRUE(admin->GetDroit(info.droit));

  // No name, no group flag: told, and the fallbacks.
  TzrUtilisateur* anonyme = Lire("<TzrUtilisateur><IsGroupe>peut-être</IsGroupe></TzrUtilisateur>");
  EXPECT_EQ(anonyme->GetNom(), Msg(strrs_UtilisateurAnonyme));
  EXPECT_FALSE(anonyme->IsGroupe);
  // Neither problem stops the read: the missing name is told first, then the unreadable group
  // flag, and the entry is still usable with its fallbacks. The count of 2 also shows that the
  // earlier reads opened no dialogue.
  ASSERT_EQ(ui->dialogues.size(), 2u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ImpLireNomUtilisateur));
  EXPECT_EQ(ui->dialogues[1].message, Msg(strrs_ImpLireIsGroupeUtilisateur));

  // A parent not among the entries before (the lookup is case-sensitive).
  try {
    // Jean is already in the list from above, so the lower-case first letter alone makes the
    // lookup fail. Unlike the name in a server login, a parent's name must match exactly.
    Lire("<TzrUtilisateur Nom='Luc'><UtilisateurParent>jean</UtilisateurParent><IsGroupe>0</IsGroupe></TzrUtilisateur>");
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_UtilisateurParentIntrouvable, "jean", "Luc"));
  }
  // A history entry that does not decipher is the cipher's error.
  EXPECT_THROW(Lire("<TzrUtilisateur Nom='Eve'><Historique><H0>xx</H0></Historique></TzrUtilisateur>"),
               ExceptionDetail);
}

TEST_F(UtilisateurTest, SaveModesAndUnknownElements) {
  TzrUtilisateur* u = Lire(
      "<TzrUtilisateur Nom='Marie'><IsGroupe>False</IsGroupe><Mail>a@b.fr</Mail><IsData>xyz</IsData>"
      "<Futur a='1'><x/></Futur></TzrUtilisateur>");
  // A full save keeps what the reader did not know.
  pugi::xml_document complet;
  Ecrire(*u, complet);
  EXPECT_TRUE(complet.document_element().child("Futur").child("x"));
  // The value xyz is no boolean, yet it goes back out as it came in: a full save does not replace
  // it with false.
  EXPECT_STREQ(complet.document_element().child_value("IsData"), "xyz");

  // Properties only: other children stay, the six properties are updated in place or appended.
  pugi::xml_document d;
  // The element starts with another name and its own IsData, so the checks can tell what a
  // properties save replaces from what it leaves. Nom and Mail take Marie's values, while IsData
  // keeps its text because it is not one of the six.
  d.load_string("<TzrUtilisateur Nom='Ancien'><Mail>x@y.fr</Mail><IsData>garde</IsData></TzrUtilisateur>");
  u->Email = "nouveau@b.fr";
  Ecrire(*u, d, false, true);
  const pugi::xml_node e = d.document_element();
  EXPECT_STREQ(e.attribute("Nom").value(), "Marie");
  EXPECT_STREQ(e.child_value("Mail"), "nouveau@b.fr");
  EXPECT_STREQ(e.child_value("IsData"), "garde");
  EXPECT_TRUE(e.child("MotDePasseUnicode"));
  // A user without a default language is written with the word Aucune, not with an empty or
  // missing element.
  EXPECT_STREQ(e.child_value("LangueParDefaut"), "Aucune");
  EXPECT_FALSE(e.child("Historique"));

  // Allowed models only.
  pugi::xml_document m;
  m.load_string("<TzrUtilisateur Nom='Autre'><Mail>x@y.fr</Mail><TzrModeleAutoriseList><X/></TzrModeleAutoriseList></TzrUtilisateur>");
  Ecrire(*u, m, true, false);
  // In this mode even the name of the element is left alone. Only the list of models is replaced,
  // here by Marie's empty one, which is why the child X disappears.
  EXPECT_STREQ(m.document_element().attribute("Nom").value(), "Autre");
  EXPECT_STREQ(m.document_element().child_value("Mail"), "x@y.fr");
  EXPECT_FALSE(m.document_element().child("TzrModeleAutoriseList").child("X"));
}

// Changing the name must not disturb the rights, whether set here, as IsData and IsViewer are, or
// left at the default of a new entry, as IsBuilder is. The LOGIN attribute has to follow the new
// name.
TEST_F(UtilisateurTest, RenameKeepsRightsAndLogin) {
  TzrUtilisateur* u = Ajouter("Ventes-Nord 2");
  u->SetIsData(true);
  u->SetIsViewer(false);
  u->SetNom("Équipe");
  EXPECT_TRUE(u->GetIsData());
  EXPECT_FALSE(u->GetIsViewer());
  EXPECT_TRUE(u->GetIsBuilder());
  EXPECT_EQ(u->AttributList.Values("LOGIN"), "Équipe");
}

// ---------------------------------------------------------------------------------------------
// The group tree

TEST_F(UtilisateurTest, MoveRecursifBringsTheSubtree) {
  // depuis and vers are positions in the flat list before the move: Admin 0, G 1, g1 2, g11 3, g2
  // 4, X 5, Y 6. Moving 1 to 6 takes G and its three descendants behind Y. Moving 5 to 1 puts X,
  // which has no descendants, just before G.
  struct Cas {
    int depuis, vers, resultat;
    std::vector<std::string> ordre;
  };
  // Admin, G (g1 (g11), g2), X, Y
  const std::vector<Cas> cas = {
      {1, 6, 0, {"Admin", "X", "Y", "G", "g1", "g11", "g2"}},
      {5, 1, 0, {"Admin", "X", "G", "g1", "g11", "g2", "Y"}},
  };
  for (const Cas& c : cas) {
    // The move reorders the list in place, so each row rebuilds it; otherwise the positions of the
    // second row would point at other entries.
    Liste().Vider(false);
    TzrUtilisateur* admin = Ajouter("Admin");
    (void)admin;
    TzrUtilisateur* g = Ajouter("G", nullptr, true);
    TzrUtilisateur* g1 = Ajouter("g1", g, true);
    Ajouter("g11", g1);
    Ajouter("g2", g);
    Ajouter("X");
    Ajouter("Y");
    Liste().MoveRecursif(c.depuis, c.vers);
    std::vector<std::string> ordre;
    for (std::size_t i = 0; i < Liste().Count(); ++i) ordre.push_back(Liste().GetItem(i)->GetNom());
    EXPECT_EQ(ordre, c.ordre) << c.depuis << "->" << c.vers;
  }
  // Moving up a group returns the entries brought along.
  Liste().Vider(false);
  Ajouter("Admin");
  Ajouter("X");
  TzrUtilisateur* g = Ajouter("G", nullptr, true);
  TzrUtilisateur* g1 = Ajouter("g1", g, true);
  Ajouter("g11", g1);
  Ajouter("g2", g);
  // G moves from position 2 to 1 and g1, g11 and g2 follow it. The result is 3 because G itself is
  // not counted.
  EXPECT_EQ(Liste().MoveRecursif(2, 1), 3);
  std::vector<std::string> ordre;
  for (std::size_t i = 0; i < Liste().Count(); ++i) ordre.push_back(Liste().GetItem(i)->GetNom());
  EXPECT_EQ(ordre, (std::vector<std::string>{"Admin", "G", "g1", "g11", "g2", "X"}));
}

// Builds the chain A, B, C, each node under the previous one, and expects a parent before its
// children once flattened. Children are owned by their parent's Liste, so the root is the only
// node released by hand; the users stay in the project's list.
TEST_F(UtilisateurTest, CompositeFlattensInPreOrder) {
  TzrUtilisateur* a = Ajouter("A");
  TzrUtilisateur* b = Ajouter("B");
  TzrUtilisateur* c = Ajouter("C");
  auto* racine = new TzrComposite<TzrUtilisateur>(a, nullptr);
  racine->Liste.push_back(std::make_unique<TzrComposite<TzrUtilisateur>>(b, racine));
  racine->Liste[0]->Liste.push_back(std::make_unique<TzrComposite<TzrUtilisateur>>(c, racine->Liste[0].get()));
  std::vector<TzrUtilisateur*> plat;
  for (auto* n : racine->MettreAPlat()) plat.push_back(n->zrComposant);
  EXPECT_EQ(plat, (std::vector<TzrUtilisateur*>{a, b, c}));
  racine->Liberer();
}

// ---------------------------------------------------------------------------------------------
// Allowed models and distributed folders

class ModeleAutoriseTest : public UtilisateurTest {
 protected:
  void SetUp() override {
    UtilisateurTest::SetUp();
    projet->zrDossierDiffuseList()->SetzrProjetOwner(projet.get());
    // The names matter: the XML in the tests below points to a model by its path, Base/Ventes,
    // made of the connection and the model.
    connexion = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Base", "ODBC", "");
    projet->zrConnSourceList().Add(connexion);
    ventes = Modele("Ventes");
    achats = Modele("Achats");
    region = new TzrChampBI(ventes, &ventes->zrChampBIList(), "Region", ftzrTexte, "1", 0, cBDD);
    ventes->zrChampBIList().Add(region);
    d1 = Dossier("Commercial");
    d2 = Dossier("Finance");
    // Marie belongs to the group Compta and Paul has no parent, so a grant that travels down the
    // tree shows on Marie while Paul stays the control.
    admin = Ajouter("Admin");
    groupe = Ajouter("Compta", nullptr, true);
    membre = Ajouter("Marie", groupe);
    seul = Ajouter("Paul");
  }
  TzrModele* Modele(const std::string& aNom) {
    auto* m = new TzrModele(connexion, &connexion->zrModeleList(), aNom);
    connexion->zrModeleList().Add(m);
    return m;
  }
  TzrDossierDiffuse* Dossier(const std::string& aNom) {
    auto* d = new TzrDossierDiffuse(projet.get(), aNom);
    d->SetList(projet->zrDossierDiffuseList());
    projet->zrDossierDiffuseList()->Add(d);
    return d;
  }
  // Plain pointers to objects held by the project's lists. A test that takes one out of its list
  // has to release it itself, as is done with d1 after RetirerDossier.
  TzrConnexion* connexion = nullptr;
  TzrModele* ventes = nullptr;
  TzrModele* achats = nullptr;
  TzrChampBI* region = nullptr;
  TzrDossierDiffuse* d1 = nullptr;
  TzrDossierDiffuse* d2 = nullptr;
  TzrUtilisateur *admin = nullptr, *groupe = nullptr, *membre = nullptr, *seul = nullptr;
};

TEST_F(ModeleAutoriseTest, GrantsAlongTheTree) {
  // Putting a model in a folder gives the administrator an entry for it at once; Paul gets
  // nothing.
  d1->AjouterModele(ventes, false);
  EXPECT_NE(admin->zrModeleAutoriseList().ModeleAutorise(d1, ventes), nullptr);
  EXPECT_EQ(seul->zrModeleAutoriseList().Count(), 0u);
  d1->AjouterModele(ventes, true);  // already there: nobody gains an entry
  EXPECT_EQ(seul->zrModeleAutoriseList().Count(), 0u);

  groupe->AutoriserModele(d1, ventes);
  EXPECT_NE(membre->zrModeleAutoriseList().ModeleAutorise(d1, ventes), nullptr);
  // Forbidding a field on the group reaches the members; allowing it again stays on the group.
  groupe->InterdireChamp(region, d1, ventes);
  EXPECT_EQ(membre->zrModeleAutoriseList().ModeleAutorise(d1, ventes)->zrChampInterditList().Count(), 1u);
  groupe->AutoriserChamp(region, d1, ventes);
  EXPECT_EQ(groupe->zrModeleAutoriseList().ModeleAutorise(d1, ventes)->zrChampInterditList().Count(), 0u);
  EXPECT_EQ(membre->zrModeleAutoriseList().ModeleAutorise(d1, ventes)->zrChampInterditList().Count(), 1u);

  // Moving keeps the forbidden fields.
  projet->zrDossierDiffuseList()->DeplacerModele(d1, d2, ventes);
  // The move turns each entry for the first folder into one for the second, and the field
  // forbidden to Marie goes with it. Removing the model and granting it afresh would lose that
  // restriction.
  ASSERT_NE(membre->zrModeleAutoriseList().ModeleAutorise(d2, ventes), nullptr);
  EXPECT_EQ(membre->zrModeleAutoriseList().ModeleAutorise(d2, ventes)->zrChampInterditList().Count(), 1u);
  EXPECT_TRUE(d2->zrModeleList().IndexOf(ventes) >= 0);

  // A field deleted leaves the forbidden lists.
  EXPECT_TRUE(membre->SupprimerChampInterdit(region));
  EXPECT_EQ(membre->zrModeleAutoriseList().ModeleAutorise(d2, ventes)->zrChampInterditList().Count(), 0u);

  // InterdireModele on a group without the entry leaves the members alone.
  TzrModeleAutorise* propre = groupe->zrModeleAutoriseList().ModeleAutorise(d2, ventes);
  // Releases the group's entry directly, without going through InterdireModele, so that the group
  // lacks the entry while Marie still has hers.
  propre->Liberer();
  groupe->InterdireModele(d2, ventes);
  EXPECT_NE(membre->zrModeleAutoriseList().ModeleAutorise(d2, ventes), nullptr);

  // Offered in two folders, counted once.
  d1->AjouterModele(ventes, false);
  EXPECT_EQ(admin->CountModele(), 1);
  // RetirerDossier takes the folder out of the project's list and removes the users' entries that
  // name it, but does not destroy it. That is why d1 is still valid below and is released at the
  // end.
  projet->zrDossierDiffuseList()->RetirerDossier(d1);
  EXPECT_EQ(admin->zrModeleAutoriseList().ModeleAutorise(d1, ventes), nullptr);
  EXPECT_EQ(projet->zrDossierDiffuseList()->IndexOf(d1), -1);
  d1->Liberer();
}

TEST_F(ModeleAutoriseTest, AMemberCreatedAfterTheGroupsGrantReceivesIt) {
  groupe->AutoriserModele(d1, ventes);
  groupe->InterdireChamp(region, d1, ventes);
  // The grants are copied from the parent when the user is created, forbidden fields included, so
  // the group must have received them beforehand.
  TzrUtilisateur* nouveau = projet->CreerUtilisateur(false, "Claire", "", "", impCSV, groupe);
  ASSERT_NE(nouveau, nullptr);
  TzrModeleAutorise* entree = nouveau->zrModeleAutoriseList().ModeleAutorise(d1, ventes);
  ASSERT_NE(entree, nullptr);
  EXPECT_EQ(nouveau->zrModeleAutoriseList().Count(), 1u);
  EXPECT_EQ(entree->zrChampInterditList().Count(), 1u);
  // The copy is the member's own: withdrawing it leaves the group's entry.
  nouveau->InterdireModele(d1, ventes);
  EXPECT_EQ(nouveau->zrModeleAutoriseList().Count(), 0u);
  EXPECT_NE(groupe->zrModeleAutoriseList().ModeleAutorise(d1, ventes), nullptr);
  // A user without parent starts without models.
  EXPECT_EQ(projet->CreerUtilisateur(false, "Seul", "", "", impCSV, nullptr)->zrModeleAutoriseList().Count(), 0u);
}

TEST_F(ModeleAutoriseTest, ListReadingBindsOrDrops) {
  groupe->AutoriserModele(d1, ventes);
  groupe->InterdireChamp(region, d1, ventes);
  pugi::xml_document d;
  pugi::xml_node racine = d.append_child("TzrUtilisateur");
  // The group's saved list serves as a valid starting document; the lines below add to it one
  // entry and one field that cannot be resolved.
  groupe->zrModeleAutoriseList().Sauver(racine);
  // An entry naming a folder that does not exist, and a field that does not.
  pugi::xml_node liste = racine.child("TzrModeleAutoriseList");
  pugi::xml_node orpheline = liste.append_child("TzrModeleAutorise");
  orpheline.append_attribute("Dossier") = "Disparu";
  orpheline.append_attribute("Modele") = "Base/Ventes";
  // The first child is still the group's valid entry, as the orphan was appended after it. That
  // entry now forbids one real field and one unknown field.
  liste.first_child().child("ChampInterditList").append_child("zrChamp").append_attribute("Nom") = "INCONNU";

  TzrModeleAutoriseList& l = seul->zrModeleAutoriseList();
  // With true the entries are kept by name and nothing is looked up: the orphan stays, and even
  // the valid entry has no model object yet.
  l.Charger(seul, liste, true);
  ASSERT_EQ(l.Count(), 2u);
  EXPECT_EQ(l.GetItem(1)->NomDossierDiffuse(), "Disparu");
  EXPECT_EQ(l.GetItem(0)->zrModele(), nullptr);
  // With false the names are resolved and the earlier content is replaced. The entry with the
  // missing folder is dropped, and so is the unknown field, but the valid entry keeps its known
  // forbidden field.
  l.Charger(seul, liste, false);
  ASSERT_EQ(l.Count(), 1u);
  EXPECT_EQ(l.GetItem(0)->zrDossierDiffuse(), d1);
  EXPECT_EQ(l.GetItem(0)->zrModele(), ventes);
  ASSERT_EQ(l.GetItem(0)->zrChampInterditList().Count(), 1u);
  EXPECT_EQ(l.GetItem(0)->zrChampInterditList().GetItem(0), region);

  // A folder that no longer holds the model is cleaned away.
  d1->zrModeleList().Remove(ventes);
  // The cleaning goes through the users of the project and not just one list: Paul's entry and the
  // group's both name the folder that lost the model, and both go.
  projet->zrUtilisateurList()->NettoyerModeleAutoriseList();
  EXPECT_EQ(l.Count(), 0u);
  EXPECT_EQ(groupe->zrModeleAutoriseList().Count(), 0u);
}

TEST_F(ModeleAutoriseTest, FolderElementAndTranslations) {
  d1->AjouterModele(ventes, false);
  d1->zrTraductionList().SetValue("EN", "Sales");
  pugi::xml_document d;
  d1->Sauver(d.append_child("TzrProjetData"));
  // This folder is not put in the project's list, so it does not clash with the original
  // Commercial, and the test releases it at the end.
  auto* relu = new TzrDossierDiffuse(projet.get());
  relu->Charger(d.document_element().child("TzrDossierDiffuse"));
  EXPECT_EQ(relu->GetNom(), "Commercial");
  ASSERT_EQ(relu->zrModeleList().Count(), 1u);
  EXPECT_EQ(relu->zrModeleList().GetItem(0), ventes);
  EXPECT_EQ(relu->GetModeleByNomArbre(ventes->NomArbre()), ventes);
  EXPECT_EQ(relu->zrTraductionList().Values("EN"), "Sales");

  pugi::xml_document t;
  t.load_string("<D><Traduction><Langue Id='None' Valeur='Ventes'/></Traduction></D>");
  relu->ChargerTraduction(t.document_element());
  // Loading translations replaces the list, so EN is gone, and the language code None is turned
  // into Aucune.
  EXPECT_EQ(relu->zrTraductionList(), StringList({"Aucune=Ventes"}));
  relu->Liberer();
}

TEST_F(ModeleAutoriseTest, OneUserLoadFromTheFile) {
  // The users document names a folder the project does not have.
  const std::string xml =
      "<TzrUtilisateurList Version='1'><TzrUtilisateur Nom='Paul'><TzrModeleAutoriseList>"
      "<TzrModeleAutorise Dossier='Disparu' Modele='Base/Ventes'><ChampInterditList><zrChamp Nom='" +
      region->GetNomSQL() + "'/></ChampInterditList></TzrModeleAutorise></TzrModeleAutoriseList></TzrUtilisateur>"
      "</TzrUtilisateurList>";
  // The one-user load takes its data from the project's file, not from the node parsed below, so
  // the same XML is needed in both places.
  WriteFileText(projet->CheminUtilisateur(), xml);
  pugi::xml_document d;
  d.load_string(xml.c_str());
  const pugi::xml_node liste = d.document_element().first_child().child("TzrModeleAutoriseList");
  // A full load drops the entry; a load by names keeps it for the one-user load.
  seul->zrModeleAutoriseList().Charger(seul, liste, false);
  EXPECT_EQ(seul->zrModeleAutoriseList().Count(), 0u);
  seul->zrModeleAutoriseList().Charger(seul, liste, true);
  // Needs the names kept by the load just above. It creates the folder Disparu in the project,
  // binds the entry to it and restores the forbidden field, whereas a full load would already have
  // dropped the entry.
  seul->ChargerDossierEtChampInterdit("Paul", false, false, true);
  TzrDossierDiffuse* cree = projet->zrDossierDiffuseList()->GetByNom("Disparu");
  ASSERT_NE(cree, nullptr);
  ASSERT_EQ(seul->zrModeleAutoriseList().Count(), 1u);
  EXPECT_EQ(seul->zrModeleAutoriseList().GetItem(0)->zrDossierDiffuse(), cree);
  EXPECT_EQ(seul->zrModeleAutoriseList().GetItem(0)->zrChampInterditList().Count(), 1u);

  // A document that does not parse raises with the file named.
  WriteFileText(projet->CheminUtilisateur(), "<TzrUtilisateurList>");
  // The root element just written is not closed, so the parse fails. The error must name the file,
  // as the caller gave only a user's name.
  try {
    seul->ChargerDossierEtChampInterdit("Paul", false, false, true);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ProblemeLectureFichier, projet->CheminUtilisateur()));
  }
}

TEST_F(ModeleAutoriseTest, TreeOfAllowedModels) {
  d1->AjouterModele(ventes, false);
  d2->AjouterModele(achats, false);
  groupe->AutoriserModele(d1, ventes);
  // Withdraws the copy Marie received through the group, while the group keeps its own. The model
  // therefore still appears in her tree, but unchecked.
  membre->InterdireModele(d1, ventes);
  projet->SetzrUtilisateur(admin);
  HtmlTreeView tv("tvModeleUtilisateur");
  // A member sees what its group holds, checked when it holds it itself.
  membre->RemplirTreeViewModeleAutorise(tv, true);
  // Finance is absent because the group holds nothing in it; only what the group has can appear
  // for its member.
  ASSERT_EQ(tv.Count(), 1u);
  EXPECT_EQ(tv.TopItem(0)->Data, d1);
  ASSERT_EQ(tv.TopItem(0)->Count(), 1u);
  EXPECT_EQ(tv.TopItem(0)->Item(0)->Data, ventes);
  EXPECT_EQ(tv.TopItem(0)->Item(0)->Check(), CheckState::Unchecked);
  // The administrator sees everything checked.
  admin->RemplirTreeViewModeleAutorise(tv, false);
  // The same tree is filled a second time and holds 2 folders, not 3, so filling it starts by
  // removing what the previous user's view had left.
  ASSERT_EQ(tv.Count(), 2u);
  EXPECT_EQ(tv.TopItem(0)->Item(0)->Check(), CheckState::Checked);

  TreeView source("tvSource");
  admin->RemplirtvChampSource(source);
  EXPECT_EQ(source.Count(), 2u);
}

}  // namespace
}  // namespace vantelo
