// The directory over TLS against the throwaway slapd of scripts/start-services.sh: the password
// check, the account listings, the e-mail refresh, the settings and the escaping of names.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/tests/SettingsSandbox.h"
#include "core/tests/support/TestSupport.h"
#include "project/Annuaire.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"

namespace vantelo {
namespace {

// Runs the directory code against a live server and checks the three ways it answers: a boolean
// with messages to the scripted UI for a password check, an ExceptionDetail for a listing that
// fails, and rows and notes for one that succeeds. The calls under test take no connection
// settings, so the fixture stores them with Ecrire() and a test that varies them must write again
// before calling. Ajouter() gives users a stored password, "local", that differs from the
// directory's, which shows which of the two was consulted. Tests without the fixture cover the
// settings and the escaping with no server, and the last one repeats the password check through a
// saved project.
class AnnuaireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VT_EXIGER_SERVEUR("VANTELO_TEST_LDAP");
    faits = backends::testing::ServerFacts("VANTELO_TEST_LDAP");
    // Stored before any test body runs, so a test that changes nothing works over the "uri"
    // address with the account and authority file of the facts.
    Parametres(faits["uri"]).Ecrire();
    liste.IsActiveDirectory = true;
    liste.NomDomaine = "vantelo.test";
  }

  // Only builds the settings; nothing takes effect until the caller runs Ecrire(), which lets a
  // test alter single fields first.
  ParametresAnnuaire Parametres(const std::string& aServeur) {
    ParametresAnnuaire p;
    p.Serveur = aServeur;
    // The accounts of the services' script, apart from any the benchmark adds beside them.
    p.Base = "ou=Comptes," + faits["base"];
    p.Compte = faits["admin"];
    p.MotDePasse = faits["password"];
    p.FichierCA = faits["ca"];
    p.Delai = 5;
    return p;
  }

  TzrUtilisateur* Ajouter(const std::string& aNom, bool aIsAnnuaire, const std::string& aEmail = {}) {
    auto* u = new TzrUtilisateur(&owner, &liste, nullptr, aNom, false, "local", aEmail);
    u->IsFromActiveDirectory = aIsAnnuaire;
    liste.Add(u);
    return u;
  }

  // Declared first, so the settings folders are in place before the other members are built and
  // are given up only after them.
  testing::ScopedSettingsFolders settings;
  std::map<std::string, std::string> faits;
  // Declared before the list, and therefore destroyed after it; the users made by Ajouter() name
  // both.
  TzrComponent owner{nullptr};
  TzrUtilisateurList liste;
};

// The stored password is "local" in every row, so "local" and the directory's password give
// opposite results depending on which check ran. A bind needs both the directory switched on and
// an imported user; with either one false the stored password decides and nothing is reported.
TEST_F(AnnuaireTest, PasswordCheckBindsDirectoryUsersOnly) {
  const std::string bon = faits["password"];
  struct Cas {
    const char* nom;
    bool annuaireActif;
    bool importe;
    std::string motDePasse;
    bool attendu;
    std::size_t messages;
  };
  const std::vector<Cas> cas = {
      {"alice", false, true, "local", true, 0},   // directory off: the stored password
      {"alice", false, true, bon, false, 0},
      {"alice", true, false, "local", true, 0},   // not imported: the stored password
      {"alice", true, false, bon, false, 0},
      {"alice", true, true, "", false, 0},        // never an anonymous bind
      {"alice", true, true, "local", false, 1},   // wrong password: reported
      {"alice", true, true, bon, true, 0},
      {"ALICE", true, true, bon, true, 0},        // the directory ignores letter case
      {"inconnu", true, true, bon, false, 1},
      {"ali*", true, true, bon, false, 1},        // the name is a value, never a pattern
      {"alice)(sAMAccountName=*", true, true, bon, false, 1},
  };
  TzrAuthentification authentification(nullptr);
  for (const Cas& c : cas) {
    testing::ScopedScriptedUI ui;
    // The user is made afresh for each row because the name and the imported flag belong to the
    // user, while the directory switch is passed to the call.
    TzrUtilisateur* u = Ajouter(c.nom, c.importe);
    EXPECT_EQ(authentification.IsPasswordValide(u, c.motDePasse, c.annuaireActif, "vantelo.test", false), c.attendu)
        << c.nom << " " << c.annuaireActif << c.importe << " [" << c.motDePasse.size() << "]";
    // Tells a refused bind from a refusal without one: the empty password and the stored-password
    // mismatches give false with 0 messages, a failed bind gives false with 1.
    EXPECT_EQ(ui->informations.size(), c.messages) << c.nom;
    // The fixture's reading account uses this same password, so the search would also catch that
    // account's password in a message.
    for (const std::string& m : ui->informations) EXPECT_EQ(m.find(bon), std::string::npos) << "password in a message";
    // Released before the next row, since seven of the rows add a user with the very same name.
    u->Liberer();
  }
}

TEST_F(AnnuaireTest, EveryConnectionIsSecuredAndChecked) {
  const std::string bon = faits["password"];
  // Keeps the colon with the port, so it can be appended straight to a host: an address ending in
  // ":3890" gives ":3890". This needs an address with an explicit port, as the last colon would
  // otherwise be the one after the scheme.
  const std::string portClair = faits["uri"].substr(faits["uri"].rfind(':'));
  const std::string portTls = faits["uris"].substr(faits["uris"].rfind(':'));
  struct Cas {
    std::string serveur;
    std::string fichierCA;
    bool attendu;
    const char* raison;
  };
  // The first two rows show that each port works with its own scheme. The next two swap scheme and
  // port, and the two after them keep a working address but change the authority file, so each
  // refusal has a single cause.
  const std::vector<Cas> cas = {
      {faits["uri"], faits["ca"], true, "StartTLS"},
      {faits["uris"], faits["ca"], true, "TLS from the start"},
      {"ldaps://127.0.0.1" + portClair, faits["ca"], false, "no TLS on that port"},
      {"ldap://127.0.0.1" + portTls, faits["ca"], false, "StartTLS inside TLS"},
      {faits["uris"], "/etc/ssl/certs/ca-certificates.crt", false, "certificate of an unknown authority"},
      {faits["uri"], "/etc/ssl/certs/ca-certificates.crt", false, "the same over StartTLS"},
      {"ldaps://127.0.0.1:1", faits["ca"], false, "nobody listening"},
      {"ldapi:///", faits["ca"], false, "not a network address"},
      {"http://127.0.0.1" + portTls, faits["ca"], false, "not a directory address"},
  };
  TzrAuthentification authentification(nullptr);
  // One user serves all rows, because only the stored settings change between them.
  TzrUtilisateur* alice = Ajouter("alice", true);
  for (const Cas& c : cas) {
    ParametresAnnuaire p = Parametres(c.serveur);
    p.FichierCA = c.fichierCA;
    p.Delai = 2;
    // Must come before both calls below, which find the server, the authority file and the delay
    // in the stored settings.
    p.Ecrire();
    testing::ScopedScriptedUI ui;
    EXPECT_EQ(authentification.IsPasswordValide(alice, bon, true, "vantelo.test", false), c.attendu) << c.raison;
    // Fatal, because the block below reads informations[0], which does not exist if nothing was
    // reported.
    ASSERT_EQ(ui->informations.size(), c.attendu ? 0u : 1u) << c.raison;
    if (!c.attendu) {
      EXPECT_NE(ui->informations[0].find("Annuaire "), std::string::npos) << ui->informations[0];
    }
    // The listing fails the same way, to the caller.
    TListItems items;
    // The listing signs in with the account from the settings, not with alice's password, so this
    // covers a second path to the server. The empty callback shows that progress notes are
    // optional.
    if (c.attendu) {
      EXPECT_NO_THROW(liste.GetListFromActiveDirectoryLDAP(items, {})) << c.raison;
    } else {
      EXPECT_THROW(liste.GetListFromActiveDirectoryLDAP(items, {}), ExceptionDetail) << c.raison;
    }
  }
}

// The directory's certificate names 127.0.0.1 only: reached as localhost, over TLS from the start
// or through StartTLS, the refusal says that the certificate does not match the server's name.
TEST_F(AnnuaireTest, CertificateNamingAnotherHostIsSaidSo) {
  const std::string bon = faits["password"];
  const std::string portClair = faits["uri"].substr(faits["uri"].rfind(':'));
  const std::string portTls = faits["uris"].substr(faits["uris"].rfind(':'));
  TzrAuthentification authentification(nullptr);
  TzrUtilisateur* alice = Ajouter("alice", true);
  // Both elements are std::string, so the braced list is an initializer_list that lives as long as
  // the loop and the reference stays valid.
  for (const std::string& serveur : {"ldaps://localhost" + portTls, "ldap://localhost" + portClair}) {
    ParametresAnnuaire p = Parametres(serveur);
    p.Delai = 2;
    p.Ecrire();
    testing::ScopedScriptedUI ui;
    EXPECT_FALSE(authentification.IsPasswordValide(alice, bon, true, "vantelo.test", false)) << serveur;
    ASSERT_EQ(ui->informations.size(), 1u) << serveur;
    EXPECT_NE(ui->informations[0].find(Msg(strrs_CertificatAutreNom, "localhost")), std::string::npos)
        << ui->informations[0];
    TListItems items;
    try {
      liste.GetListFromActiveDirectoryLDAP(items, {});
      // Reached only if the listing did not throw. The try block replaces EXPECT_THROW because the
      // message has to be examined as well.
      ADD_FAILURE() << serveur;
    } catch (const ExceptionDetail& e) {
      EXPECT_NE(e.Message().find(Msg(strrs_CertificatAutreNom, "localhost")), std::string::npos) << e.Message();
    }
  }
  // A server that does not answer at all is not taken for one.
  ParametresAnnuaire p = Parametres("ldaps://localhost:1");
  p.Delai = 2;
  p.Ecrire();
  // A new scripted UI, so the count of one message starts from zero after the loop.
  testing::ScopedScriptedUI ui;
  EXPECT_FALSE(authentification.IsPasswordValide(alice, bon, true, "vantelo.test", false));
  ASSERT_EQ(ui->informations.size(), 1u);
  EXPECT_EQ(ui->informations[0].find(Msg(strrs_CertificatAutreNom, "localhost")), std::string::npos);
}

TEST_F(AnnuaireTest, WithoutAccountSettingsListingsFailAndBindsUseTheDomainName) {
  // Address, base and authority file stay valid; the missing account is the only thing that can
  // make the listings fail.
  ParametresAnnuaire p = Parametres(faits["uris"]);
  p.Compte.clear();
  p.MotDePasse.clear();
  p.Ecrire();
  TListItems items;
  EXPECT_THROW(liste.GetListFromActiveDirectoryLDAP(items, {}), ExceptionDetail);
  EXPECT_THROW(liste.RetrouverEmailActiveDirectory(liste, {}), ExceptionDetail);
  // The bind goes as "alice@vantelo.test", a name this directory does not know (a domain
  // controller does): refused and reported.
  testing::ScopedScriptedUI ui;
  TzrAuthentification authentification(nullptr);
  EXPECT_FALSE(authentification.IsPasswordValide(Ajouter("alice", true), faits["password"], true, "vantelo.test", false));
  EXPECT_EQ(ui->informations.size(), 1u);
}

TEST_F(AnnuaireTest, LdapListingKeepsTheDirectoryOrderAndSkipsNamelessRows) {
  Ajouter("alice", true);  // already a user: listed again
  TListItems items;
  // A row present beforehand, and checked, shows that the listing appends to what the caller
  // passes instead of clearing it.
  items.push_back(TListItem{"déjà là", {""}, true});
  std::vector<std::string> notes;
  liste.GetListFromActiveDirectory(items, [&](TzrUtilisateurList* aSender, const std::string& aTexte) {
    EXPECT_EQ(aSender, &liste);
    notes.push_back(aTexte);
  });
  std::vector<std::string> noms, mails;
  for (const TListItem& item : items) {
    noms.push_back(item.Caption);
    // Fatal, since the next line reads the only sub-item, the mail address, which is an empty
    // string for an entry without one, as for carole.
    ASSERT_EQ(item.SubItems.size(), 1u);
    mails.push_back(item.SubItems[0]);
    // The row put in beforehand is the only one allowed to be checked.
    if (&item != &items.front()) {
      EXPECT_FALSE(item.Checked);
    }
  }
  // The names are compared unsorted on purpose: the order is part of what is tested. "Bruno" and
  // "bruno" are two entries with different addresses and must not be merged.
  EXPECT_EQ(noms, (std::vector<std::string>{"déjà là", "alice", "Bruno", "bruno", "carole", "denis", "emma", "fabien"}));
  EXPECT_EQ(mails, (std::vector<std::string>{"", "alice@vantelo.test", "bruno@vantelo.test",
                                             "bruno.minuscule@vantelo.test", "", "denis@vantelo.test",
                                             "emma@vantelo.test", "fabien@vantelo.test"}));
  // One note for each of the seven rows added; the row already there gets none.
  ASSERT_EQ(notes.size(), 7u);
  EXPECT_EQ(notes[0], Msg(strrs_ImportUtilisateur, "alice"));
}

TEST_F(AnnuaireTest, WinNTListingLeavesOutKnownDisabledAndLockedAccounts) {
  // This flag alone sends the same GetListFromActiveDirectory() call down the other listing, which
  // filters accounts and gives no mail addresses.
  liste.IsWinNT = true;
  Ajouter("Bruno", true);
  Ajouter("CAROLE", false);
  TListItems items;
  std::vector<std::string> notes;
  liste.GetListFromActiveDirectory(items, [&](TzrUtilisateurList*, const std::string& aTexte) { notes.push_back(aTexte); });
  std::vector<std::string> noms;
  for (const TListItem& item : items) {
    noms.push_back(item.Caption);
    EXPECT_EQ(item.SubItems, std::vector<std::string>{""}) << item.Caption;
    EXPECT_FALSE(item.Checked);
  }
  // Sorted because this listing's order is not part of the test. Of the seven names in the LDAP
  // listing, Bruno is left out as known, and denis, emma and fabien are left out as well.
  std::sort(noms.begin(), noms.end());
  // "Bruno" is a user already; "bruno" differs in case and "carole" from "CAROLE": both listed.
  EXPECT_EQ(noms, (std::vector<std::string>{"alice", "bruno", "carole"}));
  // Two connection notes, then one for each of the three rows listed.
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0], Msg(strrs_ConnexionDomaine));
  EXPECT_EQ(notes[1], Msg(strrs_ConnecteDomaine));
}

TEST_F(AnnuaireTest, EmailRefreshChangesOnlyKnownUsersWithAnAddress) {
  // Differs from the directory's "alice" in letter case: the refresh matches names regardless of
  // case, unlike the WinNT listing's test for known users.
  TzrUtilisateur* alice = Ajouter("ALICE", true, "ancienne@ailleurs.test");
  TzrUtilisateur* carole = Ajouter("carole", true, "carole@ailleurs.test");
  TzrUtilisateur* zoe = Ajouter("zoe", false, "zoe@ailleurs.test");
  std::vector<std::string> notes;
  liste.RetrouverEmailActiveDirectory(liste, [&](TzrUtilisateurList*, const std::string& aTexte) { notes.push_back(aTexte); });
  EXPECT_EQ(alice->Email, "alice@vantelo.test");
  EXPECT_EQ(carole->Email, "carole@ailleurs.test");  // no address in the directory
  EXPECT_EQ(zoe->Email, "zoe@ailleurs.test");        // not in the directory
  // The two connection notes must stay first, so only the notes about users are sorted. Carole has
  // one although her address is kept: the note marks a user found, not an address changed.
  std::sort(notes.begin() + 2, notes.end());
  EXPECT_EQ(notes, (std::vector<std::string>{Msg(strrs_ConnexionDomaine), Msg(strrs_ConnecteDomaine),
                                             Msg(strrs_ImportEmailUtilisateur, "ALICE"),
                                             Msg(strrs_ImportEmailUtilisateur, "carole")}));
}

TEST(AnnuaireParametres, DefaultsFromTheDomainAndPasswordStoredEnciphered) {
  testing::ScopedSettingsFolders settings;
  // Nothing is stored yet in the sandbox, so server and base are both derived from the domain, one
  // DC part for each label.
  ParametresAnnuaire p = ParametresAnnuaire::Lire("corp.exemple.test");
  EXPECT_EQ(p.Serveur, "ldaps://corp.exemple.test");
  EXPECT_EQ(p.Base, "DC=corp,DC=exemple,DC=test");
  EXPECT_EQ(p.Delai, 10);
  // Without a domain or stored settings there is nothing to derive a server from. The check has to
  // run before Ecrire() below.
  EXPECT_THROW(ParametresAnnuaire::Lire(""), ExceptionDetail);

  p.Compte = "lecteur@corp.exemple.test";
  p.MotDePasse = "s3cret-lecteur";
  p.Ecrire();
  // Reads the raw stored value, bypassing ParametresAnnuaire, which would give the password back
  // in clear.
  Registry registre(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(registre.OpenKeyReadOnly(CleRegistreParametre()));
  const std::string stocke = registre.ReadString("AnnuaireMotDePasse");
  EXPECT_FALSE(stocke.empty());
  EXPECT_EQ(stocke.find("s3cret"), std::string::npos);
  // Another domain is named, yet the stored password comes back deciphered.
  EXPECT_EQ(ParametresAnnuaire::Lire("autre.test").MotDePasse, "s3cret-lecteur");
}

TEST(AnnuaireEchappement, FilterAndDnValues) {
  struct Cas {
    std::string valeur, filtre, dn;
  };
  // The two escapings differ: a filter turns *, parentheses, backslash and NUL into hexadecimal
  // pairs, whereas a DN puts a backslash before its separators and only hexadecimal-escapes NUL.
  // In a DN a space or # matters by position, so " #lead" has its space escaped but not the #,
  // which is no longer first. The NUL row gives the length 5, as a plain literal would stop after
  // "nul".
  const std::vector<Cas> cas = {
      {"alice", "alice", "alice"},
      {"a*b", "a\\2ab", "a*b"},
      {"x)(uid=*", "x\\29\\28uid=\\2a", "x)(uid\\=*"},
      {"back\\slash", "back\\5cslash", "back\\\\slash"},
      {std::string("nul\0z", 5), "nul\\00z", "nul\\00z"},
      {"a,b+c;d<e>f\"g", "a,b+c;d<e>f\"g", "a\\,b\\+c\\;d\\<e\\>f\\\"g"},
      {" #lead", " #lead", "\\ #lead"},
      {"#x", "#x", "\\#x"},
      {"trail ", "trail ", "trail\\ "},
      {"Éloïse", "Éloïse", "Éloïse"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(EchapperFiltre(c.valeur), c.filtre) << c.valeur;
    EXPECT_EQ(EchapperDn(c.valeur), c.dn) << c.valeur;
  }
  EXPECT_EQ(BaseDepuisDomaine("vantelo.test"), "DC=vantelo,DC=test");
  // Splits into "a,b", "", "c" and "": the empty labels are dropped, and the comma is escaped so
  // that it cannot start a new DN part.
  EXPECT_EQ(BaseDepuisDomaine("a,b..c."), "DC=a\\,b,DC=c");
}

// The project server's login proof: a user imported from the directory, while the users document
// turns directory login on, proves his password by a bind; the others by their stored password.
TEST_F(AnnuaireTest, ServerLoginProofBindsDirectoryUsers) {
  CreerModuleLangue();
  ActiverLangue(kLangueFrancais);
  testing::ScopedProduitType produit{pData};
  testing::TempDir dossier;
  const std::string kernfold = (dossier.Path() / "Ventes").string() + "/";
  std::filesystem::create_directories(kernfold);
  {
    // The inner block ends this project before the second one opens the same folder, so the logins
    // depend on what was saved.
    TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", kernfold);
    projet.zrUtilisateurList()->IsActiveDirectory = true;
    projet.zrUtilisateurList()->NomDomaine = "vantelo.test";
    TzrUtilisateur* admin = projet.AjouterAdmin();
    TzrUtilisateur* alice = projet.CreerUtilisateur(false, "alice", "local", "", impCSV, admin);
    ASSERT_NE(alice, nullptr);
    // Set after creation but before the save, so the flag must survive in the users document; bob
    // keeps the default and serves as the contrast.
    alice->IsFromActiveDirectory = true;
    ASSERT_NE(projet.CreerUtilisateur(false, "bob", "local", "", impCSV, admin), nullptr);
    ASSERT_TRUE(projet.SauverUtilisateurList());
  }
  const std::string bon = faits["password"];
  struct Cas {
    const char* nom;
    std::string motDePasse;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {"alice", bon, true},     {"alice", "local", false}, {"alice", "", false},
      {"bob", "local", true},   {"bob", bon, false},       {"inconnu", bon, false},
  };
  // The test loads no users into this project itself. The fixture's own list plays no part here
  // either.
  TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", kernfold);
  for (const Cas& c : cas) {
    testing::ScopedScriptedUI ui;
    EXPECT_EQ(VerifierLoginServeur(projet, c.nom, c.motDePasse), c.attendu) << c.nom << " [" << c.motDePasse.size() << "]";
    for (const std::string& m : ui->informations) EXPECT_EQ(m.find(bon), std::string::npos) << "password in a message";
  }
}

}  // namespace
}  // namespace vantelo
