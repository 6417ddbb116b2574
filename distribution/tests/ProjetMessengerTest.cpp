// The messenger project: its options document, the scan of its distribution folder, its whole
// load, folder names, moves between folders, and the list's projects that take part in scheduled
// distribution.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/PasswordScrambler.h"
#include "core/ProduitType.h"
#include "distribution/tests/MessengerFixture.h"
#include "project/Login.h"

namespace vantelo::testing {
namespace {

namespace fs = std::filesystem;

using ProjetMessengerTest = MessengerFixture;

// Writes the options document directly, replacing any earlier one, so the reader meets exactly the
// elements a case names, including ones the product would not write.
void EcrireOptions(const TzrProjetMessenger& aProjet, const std::string& aEnfants) {
  WriteFileText(aProjet.FichierOptionDiffusion(),
                "<?xml version=\"1.0\"?><TzrProjetMessenger Version=\"1\">" + aEnfants + "</TzrProjetMessenger>");
}

// The default body sets one flag, stored as -1 for true, which lets the scan test prove that the
// content was read and not just the file name.
void EcrireDiffusion(const std::string& aFichier, const std::string& aEnfants = "<IsCSV>-1</IsCSV>") {
  WriteFileText(aFichier, "<?xml version=\"1.0\"?><TzrDiffusion>" + aEnfants + "</TzrDiffusion>");
}

// The fixture creates the folder but no Diffusion.inf, so loading must succeed with nothing to
// read. The port is 0 here, whereas a document that merely lacks PortSMTP gives 25, as the options
// reader test shows.
TEST_F(ProjetMessengerTest, DefaultsWithoutAnOptionsDocument) {
  projet->ChargerOption();
  EXPECT_EQ(projet->ServeurSMTP, "");
  EXPECT_EQ(projet->Port, 0);
  EXPECT_EQ(projet->AccesCenter, aAucun);
  EXPECT_EQ(projet->PortFTPCenter, 21);
  EXPECT_EQ(projet->TransfertTypeFTPCenter, ftASCII);
  EXPECT_FALSE(projet->IsDiffuser);
  EXPECT_FALSE(projet->IsSupprimerDansCorbeille());
  EXPECT_EQ(projet->CheminDiffusion(), projet->GetCheminKernfold() + "Diffusion/");
  EXPECT_EQ(projet->FichierOptionDiffusion(), projet->GetCheminKernfold() + "Diffusion/Diffusion.inf");
  EXPECT_EQ(projet->GetUtilisateurChargement(), Utilisateur("Admin"));
}

// Each case goes through three steps: one project writes, pugixml inspects the file, and a second
// project reads it back. Comparing whole lists of element names checks order, presence and absence
// at once.
TEST_F(ProjetMessengerTest, OptionsAreWrittenInOrderWithThePortalBlockOfItsAccess) {
  struct Cas {
    TAccesCenterType acces;
    std::vector<std::string> portail;
  } cas[] = {
      {aAucun, {}},
      {aReseau, {"AccesCenter", "DossierReseauCenter"}},
      {aFTP,
       {"AccesCenter", "ServeurFTPCenter", "PortFTPCenter", "TransfertTypeFTPCenter", "UserFTPCenter",
        "MotDePasseFTPCenter", "MotDePasseFTPCenterUnicode", "DossierFTPCenter"}},
  };
  for (const Cas& c : cas) {
    // Every portal field is filled in whatever the access type, so an element missing from the
    // file was left out because of AccesCenter and not because its field was empty.
    TzrProjetMessenger ecrit(nullptr, nullptr, nullptr, "Ventes", projet->GetCheminKernfold());
    ecrit.ServeurSMTP = "smtp.example.org";
    ecrit.Utilisateur = "envoi";
    ecrit.Expediteur = "rapports@example.org";
    // The password holds a two-byte UTF-8 character, so both stored forms have to carry text
    // beyond ASCII.
    ecrit.MotDePasseSMTP = "m\xC3\xB4t";
    ecrit.IsAuthentification = true;
    ecrit.Port = 587;
    ecrit.IsTLS = true;
    ecrit.AccesCenter = c.acces;
    ecrit.ServeurFTPCenter = "portail.example.org";
    ecrit.PortFTPCenter = 2121;
    ecrit.TransfertTypeFTPCenter = ftBinary;
    ecrit.UserFTPCenter = "p";
    ecrit.MotDePasseFTPCenter = "pp";
    ecrit.DossierFTPCenter = "/www";
    ecrit.DossierReseauCenter = "/mnt/portail";
    ASSERT_TRUE(ecrit.SauverOption());

    const pugi::xml_document document = Document(ecrit.FichierOptionDiffusion());
    const pugi::xml_node racine = document.document_element();
    EXPECT_STREQ(racine.name(), "TzrProjetMessenger");
    EXPECT_STREQ(racine.attribute("Version").value(), TexteVersion());
    // Element names do not all follow the fields: Port is stored as PortSMTP, and MotDePasseSMTP
    // is stored twice, as MotDePasse and MotDePasseUnicode.
    std::vector<std::string> attendus = {"ServeurSMTP", "Utilisateur",        "Expediteur", "MotDePasse",
                                         "MotDePasseUnicode", "IsAuthentification", "PortSMTP", "IsTLS"};
    attendus.insert(attendus.end(), c.portail.begin(), c.portail.end());
    EXPECT_EQ(Enfants(racine), attendus);
    // Both forms must decode to the same text, since the reader accepts either one. The search of
    // the raw file further down checks that the password does not also stand there in clear.
    EXPECT_EQ(DecrypterMotDePasse(racine.child_value("MotDePasse")), "m\xC3\xB4t");
    EXPECT_EQ(TzrUtilisateur::ClassDecrypter(racine.child_value("MotDePasseUnicode"), true), "m\xC3\xB4t");
    EXPECT_STREQ(racine.child_value("IsTLS"), "-1");
    EXPECT_EQ(ReadFileText(ecrit.FichierOptionDiffusion()).find("m\xC3\xB4t"), std::string::npos);
    // A document holding a password is readable by its owner only.
    EXPECT_EQ(fs::status(ecrit.FichierOptionDiffusion()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    // A fresh object does the reading, so a value that was never written comes back as its default
    // and not as what the writer still holds in memory.
    TzrProjetMessenger lu(nullptr, nullptr, nullptr, "Ventes", projet->GetCheminKernfold());
    lu.ChargerOption();
    EXPECT_EQ(lu.ServeurSMTP, "smtp.example.org");
    EXPECT_EQ(lu.Utilisateur, "envoi");
    EXPECT_EQ(lu.Expediteur, "rapports@example.org");
    EXPECT_EQ(lu.MotDePasseSMTP, "m\xC3\xB4t");
    EXPECT_TRUE(lu.IsAuthentification);
    EXPECT_EQ(lu.Port, 587);
    EXPECT_TRUE(lu.IsTLS);
    EXPECT_EQ(lu.AccesCenter, c.acces);
    // Fields of the unused portal types fall back to their defaults. With aReseau the port set to
    // 2121 is not written, so it reads back as 21; with aFTP it reads back as 2121.
    const bool ftp = c.acces == aFTP;
    EXPECT_EQ(lu.ServeurFTPCenter, ftp ? "portail.example.org" : "");
    EXPECT_EQ(lu.PortFTPCenter, ftp ? 2121 : 21);
    EXPECT_EQ(lu.TransfertTypeFTPCenter, ftp ? ftBinary : ftASCII);
    EXPECT_EQ(lu.MotDePasseFTPCenter, ftp ? "pp" : "");
    EXPECT_EQ(lu.DossierFTPCenter, ftp ? "/www" : "");
    EXPECT_EQ(lu.DossierReseauCenter, c.acces == aReseau ? "/mnt/portail" : "");
    // The next case writes to the same path, so it must start without this document.
    fs::remove(ecrit.FichierOptionDiffusion());
  }
}

// Covers how the reader settles competing or unreadable elements. A LoginExpediteur that names a
// user with an address wins over Expediteur, matched without regard to case; MotDePasseUnicode
// wins over MotDePasse; an undecodable password, a port that is not a number and an unknown access
// type give "", 25 and aAucun.
TEST_F(ProjetMessengerTest, TheOptionsReaderTakesEitherPasswordFormAndTheSendersLogin) {
  // Jean must exist but have no address, which is a different case from "Parti", who is not a user
  // at all.
  Utilisateur("Jean")->Email = "";
  struct Cas {
    std::string elements;
    std::string expediteur;
    std::string motDePasse;
    int port;
    TAccesCenterType acces;
  } cas[] = {
      {"<Expediteur>x@example.org</Expediteur><LoginExpediteur>paul</LoginExpediteur>", "Paul@example.org", "", 25,
       aAucun},
      {"<Expediteur>x@example.org</Expediteur><LoginExpediteur>Parti</LoginExpediteur>", "x@example.org", "", 25,
       aAucun},
      // A sender's login without an address keeps the stored sender.
      {"<Expediteur>x@example.org</Expediteur><LoginExpediteur>Jean</LoginExpediteur>", "x@example.org", "", 25,
       aAucun},
      {"<MotDePasse>" + CrypterMotDePasse("vieux") + "</MotDePasse><PortSMTP>465</PortSMTP>", "", "vieux", 465,
       aAucun},
      {"<MotDePasse>" + CrypterMotDePasse("vieux") + "</MotDePasse><MotDePasseUnicode>" +
           TzrUtilisateur::ClassCrypter("neuf", true) + "</MotDePasseUnicode><AccesCenter>aReseau</AccesCenter>",
       "", "neuf", 25, aReseau},
      {"<MotDePasseUnicode>illisible</MotDePasseUnicode><PortSMTP>vingt-cinq</PortSMTP><AccesCenter>aNuage"
       "</AccesCenter>",
       "", "", 25, aAucun},
  };
  // One project is reloaded for every case, so each load must also clear what the one before left.
  // The fourth case sets the port to 465 and the fifth, with no PortSMTP, expects 25; the fifth
  // sets "neuf" and aReseau and the last expects "" and aAucun.
  for (const Cas& c : cas) {
    EcrireOptions(*projet, c.elements);
    TzrProjetMessenger& p = *projet;
    p.ChargerOption();
    SCOPED_TRACE(c.elements);
    EXPECT_EQ(p.Expediteur, c.expediteur);
    EXPECT_EQ(p.MotDePasseSMTP, c.motDePasse);
    EXPECT_EQ(p.Port, c.port);
    EXPECT_EQ(p.AccesCenter, c.acces);
  }
  // The older sender element is not written back; elements of a newer version are.
  EcrireOptions(*projet, "<LoginExpediteur>Paul</LoginExpediteur><Signature>S</Signature>");
  projet->ChargerOption();
  ASSERT_TRUE(projet->SauverOption());
  const pugi::xml_document document = Document(projet->FichierOptionDiffusion());
  // The login has been resolved to an address during the load, so the address is what gets saved,
  // under Expediteur. Signature is unknown to the reader but must survive the round trip.
  EXPECT_FALSE(document.document_element().child("LoginExpediteur"));
  EXPECT_STREQ(document.document_element().child_value("Expediteur"), "Paul@example.org");
  EXPECT_STREQ(document.document_element().child_value("Signature"), "S");
}

// The scan covers the top level and the folders directly below it, with different rules for the
// extension: ".dff" must be in lower case at the top, while either case is taken inside a folder.
// A folder's own ".inf" gives its owner and visibility.
TEST_F(ProjetMessengerTest, TheFolderScanLoadsTopLevelAndFolderDocuments) {
  const std::string racine = projet->CheminDiffusion();
  EcrireDiffusion(racine + "Haut.dff");
  EcrireDiffusion(racine + "MAJUSCULES.DFF");  // not loaded at the top level
  EcrireDiffusion(racine + "Autre.dff.bak");
  EcrireDiffusion(racine + "Compta/Bilan.dff");
  EcrireDiffusion(racine + "Compta/CRIS.DFF");  // loaded inside a folder
  WriteFileText(racine + "Compta/Compta.inf",
                "<TzrDossier><Proprietaire>Marie</Proprietaire><IsVisible>-1</IsVisible></TzrDossier>");
  EcrireDiffusion(racine + "SansInf/Libre.dff");
  // The options document lies in the scanned folder too, so the counts below also show that it is
  // not taken for a distribution.
  EcrireOptions(*projet, "<ServeurSMTP>smtp</ServeurSMTP>");

  projet->ChargerDiffusionList({});
  std::vector<std::string> noms;
  for (std::size_t i = 0; i < projet->zrDiffusionList().Count(); ++i) {
    const TzrDiffusion* d = projet->zrDiffusionList().GetItem(i);
    // Folder and name are joined so that a document filed under the wrong folder fails the
    // comparison. A top-level document has an empty folder name, as in "|Haut".
    noms.push_back(d->NomDossier() + "|" + d->GetNom());
    EXPECT_TRUE(d->IsCSV());
  }
  // Directory order is not defined, so the names are sorted before comparison. "|Haut" comes last
  // because '|' sorts after the letters in ASCII.
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"Compta|Bilan", "Compta|CRIS", "SansInf|Libre", "|Haut"}));
  ASSERT_EQ(projet->zrDossierList().Count(), 2u);
  const TzrDossierBase* compta = projet->zrDossierList().GetByNom("Compta");
  const TzrDossierBase* sansInf = projet->zrDossierList().GetByNom("SansInf");
  ASSERT_TRUE(compta && sansInf);
  EXPECT_EQ(compta->Proprietaire(), "Marie");
  EXPECT_TRUE(compta->IsVisible);
  // SansInf has no ".inf" document, so its owner falls back to the administrator.
  EXPECT_EQ(sansInf->Proprietaire(), "Admin");

  // Loading again replaces what was loaded.
  projet->ChargerDiffusionList({});
  EXPECT_EQ(projet->zrDiffusionList().Count(), 4u);
  EXPECT_EQ(projet->zrDossierList().Count(), 2u);

  // A document whose extension is in capitals is saved in place.
  TzrDiffusion* cris = projet->zrDiffusionList().GetByNomEtDossier("Compta/CRIS");
  ASSERT_NE(cris, nullptr);
  cris->SetSujetEmail("modifié");
  ASSERT_TRUE(cris->Sauver());
  // The saved file must keep the name it was found under. Writing "CRIS.dff" beside it on a
  // case-sensitive file system would leave two documents for one distribution.
  EXPECT_NE(ReadFileText(racine + "Compta/CRIS.DFF").find("modifié"), std::string::npos);
  EXPECT_FALSE(fs::exists(racine + "Compta/CRIS.dff"));

  // Changing a folder's owner must reach each distribution in it and mark it modified, so that the
  // change gets saved. The comparisons below work both ways: Bilan and CRIS must change, and Libre
  // and Haut must not.
  projet->RepercuterChangerProprietaire("Compta", "Paul");
  for (std::size_t i = 0; i < projet->zrDiffusionList().Count(); ++i) {
    const TzrDiffusion* d = projet->zrDiffusionList().GetItem(i);
    EXPECT_EQ(d->Proprietaire() == "Paul", d->NomDossier() == "Compta") << d->GetNom();
    EXPECT_EQ(d->IsModified, d->NomDossier() == "Compta") << d->GetNom();
  }
}

// A missing folder is an ordinary first start and is repaired, while a document that cannot be
// parsed is an error that must reach the caller.
TEST_F(ProjetMessengerTest, AMissingDistributionFolderIsCreatedAndABrokenDocumentStopsTheScan) {
  fs::remove_all(projet->CheminDiffusion());
  projet->ChargerDiffusionList({});
  EXPECT_TRUE(fs::is_directory(projet->CheminDiffusion()));
  const std::string casse = projet->CheminDiffusion() + "Casse.dff";
  WriteFileText(casse, "<TzrDiffusion>");
  // The exception is caught by hand because its text matters: it must contain the full path, so
  // that a user can find the broken document among many.
  try {
    projet->ChargerDiffusionList({});
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find(casse), std::string::npos);
  }
  // The broken distribution goes first, so that the exceptions expected below can only come from
  // the options document. Both entry points, the project's and the list's, must report it.
  fs::remove(casse);
  EcrireOptions(*projet, "<ServeurSMTP>");
  EXPECT_THROW(projet->ChargerOption(), ExceptionDetail);
  EXPECT_THROW(projet->zrDiffusionList().ChargerOption(*projet), ExceptionDetail);
}

// Users are written by the fixture's project and read by a second one, which then loads the rest.
// The user list has to be loaded before ChargerTout, because recipients and the sender's login are
// looked up in it by name.
TEST_F(ProjetMessengerTest, TheWholeLoadReadsUsersDistributionsAndOptions) {
  ScopedProduitType messenger{pMessenger};
  ASSERT_TRUE(projet->SauverUtilisateurList());
  // The three stored recipients reduce to one. "marie" matches Marie whatever the case, "Parti"
  // matches nobody and is reported, and "MARIE" is the same user again and is dropped.
  EcrireDiffusion(projet->CheminDiffusion() + "Equipe.dff",
                  "<IsMail>-1</IsMail><DestinataireList><Destinataire>marie</Destinataire>"
                  "<Destinataire>Parti</Destinataire><Destinataire>MARIE</Destinataire></DestinataireList>");
  EcrireOptions(*projet, "<ServeurSMTP>smtp.example.org</ServeurSMTP><LoginExpediteur>Marie</LoginExpediteur>");

  TzrProjetMessenger charge(nullptr, nullptr, nullptr, "Ventes", projet->GetCheminKernfold());
  ASSERT_TRUE(charge.ChargerUtilisateurList(false, false));
  std::vector<std::string> messages;
  charge.ChargerTout(nullptr, false, false, "", false,
                     [&messages](TzrComponent*, const std::string& aTexte) { messages.push_back(aTexte); }, false);
  EXPECT_TRUE(IsMasqueAffichageCharge());
  ASSERT_EQ(charge.zrDiffusionList().Count(), 1u);
  const TzrDiffusion* equipe = charge.zrDiffusionList().GetItem(0);
  ASSERT_EQ(equipe->zrDestinataireList().Count(), 1u);
  // Compares pointers, not names: the recipient must be the user object of the loading project and
  // not a copy.
  EXPECT_EQ(equipe->zrDestinataireList().GetItem(0), charge.zrUtilisateurList()->GetByNom("Marie"));
  // The list in memory no longer matches the file, which still names three recipients, so the
  // distribution counts as modified straight after loading.
  EXPECT_TRUE(equipe->IsModified);
  EXPECT_EQ(messages, (std::vector<std::string>{Msg(strrs_UtilisateurIntrouvable, "Equipe", "Parti")}));
  EXPECT_EQ(charge.ServeurSMTP, "smtp.example.org");
  EXPECT_EQ(charge.Expediteur, "Marie@example.org");
  // Emptying keeps the files.
  charge.Vider();
  EXPECT_EQ(charge.zrDiffusionList().Count(), 0u);
  EXPECT_TRUE(fs::exists(charge.CheminDiffusion() + "Equipe.dff"));
}

// A refused name must raise exactly one dialogue, and an accepted one none. Existing names are
// compared without regard to case, so "COMPTA" collides with Compta.
TEST_F(ProjetMessengerTest, FolderNamesMustBeValidNewAndNotBlank) {
  projet->zrDossierList().Add(new TzrDossier(projet.get(), &projet->zrDossierList(), "Compta", "Admin"));
  TzrDossierBase* compta = projet->zrDossierList().GetItem(0);
  struct Cas {
    const char* nom;
    // The folder being renamed is left out of the comparison, so it may keep its own name or
    // change only its case; "COMPTA" is refused with nullptr here and accepted with compta.
    const TzrDossierBase* exclu;
    bool attendu;
    // An empty message on a refused case means that the text is not checked, only that one
    // dialogue appeared.
    std::string message;
  } cas[] = {
      {"Ventes", nullptr, true, ""},
      {"COMPTA", nullptr, false, Msg(strrs_DossierExistChanger)},
      {"COMPTA", compta, true, ""},
      {"   ", nullptr, false, Msg(strrs_NomPasVide)},
      {"", nullptr, false, Msg(strrs_NomPasVide)},
      {"a/b", nullptr, false, ""},
      {"..", nullptr, false, ""},
  };
  for (const Cas& c : cas) {
    // Dialogues pile up in the fixture, so they are cleared to make the count apply to this name
    // alone.
    ui->dialogues.clear();
    EXPECT_EQ(projet->IsNomDossierValide(c.nom, c.exclu), c.attendu) << c.nom;
    if (c.attendu) {
      EXPECT_TRUE(ui->dialogues.empty()) << c.nom;
    } else {
      ASSERT_EQ(ui->dialogues.size(), 1u) << c.nom;
      if (!c.message.empty()) {
        EXPECT_EQ(ui->dialogues[0].message, c.message) << c.nom;
      }
    }
  }
}

// The arguments after the login are the name, the source folder and the target folder, with "" for
// the top level. The text put in CheminSource identifies each document: "haut" is the first one
// moved and "nouveau" the second, so the checks show which content ended up where and not merely
// that a file exists.
TEST_F(ProjetMessengerTest, MovingADistributionNeverOverwritesAndKeepsTheSourceUntilCopied) {
  TzrLogin reseau;
  reseau.SetTypeLogin(cReseau);
  const std::string racine = projet->CheminDiffusion();
  EcrireDiffusion(racine + "Bilan.dff", "<CheminSource>haut</CheminSource>");
  // The move does not create its target folder, as the "Absent" case shows, so Compta has to exist
  // beforehand.
  fs::create_directories(racine + "Compta");

  projet->DeplacerDiffusion(&reseau, "Bilan", "", "Compta");
  EXPECT_FALSE(fs::exists(racine + "Bilan.dff"));
  EXPECT_NE(ReadFileText(racine + "Compta/Bilan.dff").find("haut"), std::string::npos);

  // A document of that name in the target folder: refused, both kept.
  EcrireDiffusion(racine + "Bilan.dff", "<CheminSource>nouveau</CheminSource>");
  EXPECT_THROW(projet->DeplacerDiffusion(&reseau, "Bilan", "", "Compta"), ExceptionDetail);
  EXPECT_NE(ReadFileText(racine + "Compta/Bilan.dff").find("haut"), std::string::npos);
  EXPECT_NE(ReadFileText(racine + "Bilan.dff").find("nouveau"), std::string::npos);

  // A copy that fails (no such folder) keeps the source.
  EXPECT_THROW(projet->DeplacerDiffusion(&reseau, "Bilan", "", "Absent"), ExceptionDetail);
  // The source is still there after the failed copy, which holds only if it is deleted after the
  // copy has succeeded. Deleting first would lose the document.
  EXPECT_TRUE(fs::exists(racine + "Bilan.dff"));
  // Names that leave the distribution folder are refused.
  EXPECT_THROW(projet->DeplacerDiffusion(&reseau, "Bilan", "", ".."), ExceptionDetail);
  EXPECT_THROW(projet->DeplacerDiffusion(&reseau, "../Bilan", "", "Compta"), ExceptionDetail);
  // This is where a move to ".." would have put the document, one level above the distribution
  // folder.
  EXPECT_FALSE(fs::exists(projet->GetCheminKernfold() + "Bilan.dff"));

  // A server login moves nothing.
  TzrLogin serveur;
  // Under this login the call returns without an exception even though "Autre" does not exist,
  // where the network login throws for a missing folder.
  serveur.SetTypeLogin(cTCPIP);
  projet->DeplacerDiffusion(&serveur, "Bilan", "", "Autre");
  EXPECT_TRUE(fs::exists(racine + "Bilan.dff"));
}

// The log entry must name the project as well as the error, and it carries a rule of at least 55
// underscores.
TEST_F(ProjetMessengerTest, TheRunLogReceivesErrorMessages) {
  projet->EcrireErreurDansLog("Diffusion X introuvable");
  const std::string texte = ReadFileText(projet->FichierLogMessenger(false, ""));
  EXPECT_NE(texte.find("Diffusion X introuvable"), std::string::npos);
  EXPECT_NE(texte.find(projet->NomAvecKernfold()), std::string::npos);
  EXPECT_NE(texte.find(std::string(55, '_')), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The project list

class ProjetMessengerListTest : public ProjetFixture {
 protected:
  // No project is built here, only the class is chosen, so that the projects a list creates while
  // loading are messenger projects.
  void SetUp() override {
    ProjetFixture::SetUp();
    SetClasseProjet(&ConstruireProjet<TzrProjetMessenger>);
  }
};

// Follows the flag from the stored value into the list, through the check list box, and back to
// the store.
TEST_F(ProjetMessengerListTest, ProjectsTakingPartInScheduledDistributionGoThroughTheSettingsStore) {
  EcrireConnexion("CheminKernfoldList", "A=/P/A/,B=/P/B/,C=/P/C/");
  // The value holds project paths, not names, in an order unlike the list's and with one path that
  // matches no project. Flags are matched by path: A and C are set, B is not, and the unknown path
  // is ignored.
  EcrireConnexion(NomValeurDiffuser(), "/P/C/,/P/Inconnu/,/P/A/");
  TzrProjetMessengerList liste;
  liste.Charger(nullptr, true, HKEY_CURRENT_USER);
  ASSERT_EQ(liste.Count(), 3u);
  // The qualified call uses the base list's GetItem, so the cast tests the real type of the object
  // that was created.
  EXPECT_NE(dynamic_cast<TzrProjetMessenger*>(liste.TzrProjetList::GetItem(0)), nullptr);
  EXPECT_TRUE(liste.GetItem(0)->IsDiffuser);
  EXPECT_FALSE(liste.GetItem(1)->IsDiffuser);
  EXPECT_TRUE(liste.GetItem(2)->IsDiffuser);
  EXPECT_EQ(liste.CountDiffuser(), 2);
  // GetDiffuser counts only the projects taking part: index 1 is C, which is item 2 of the list.
  // An index past the last one gives nullptr.
  EXPECT_EQ(liste.GetDiffuser(0), liste.GetItem(0));
  EXPECT_EQ(liste.GetDiffuser(1), liste.GetItem(2));
  EXPECT_EQ(liste.GetDiffuser(2), nullptr);

  ComboBoxModel boite;
  // An entry left from an earlier fill must be gone afterwards, which the count of 3 proves.
  boite.AddItem("ancien");
  int reductions = 0;
  boite.OnReduire = [&reductions] { ++reductions; };
  liste.RemplirCheckListBox_Diffuser(boite);
  ASSERT_EQ(boite.Count(), 3u);
  // The box is asked to collapse once it is filled.
  EXPECT_TRUE(boite.IsReduit());
  EXPECT_EQ(reductions, 1);
  EXPECT_EQ(boite.GetItem(1).Text, liste.GetItem(1)->NomAvecKernfold());
  // Each entry carries its project as data, so a tick can be traced back to the project without
  // relying on the text.
  EXPECT_EQ(boite.GetItem(1).Data, liste.GetItem(1));
  EXPECT_TRUE(boite.IsChecked(0));
  EXPECT_FALSE(boite.IsChecked(1));
  EXPECT_TRUE(boite.IsChecked(2));

  liste.GetItem(0)->IsDiffuser = false;
  liste.GetItem(1)->IsDiffuser = true;
  liste.Enregistrer();
  // The value is rebuilt from the flags in list order: with A switched off and B on, it becomes B
  // then C. The unknown path read earlier is not written back.
  EXPECT_EQ(LireConnexion(NomValeurDiffuser()), "/P/B/,/P/C/");
  // A second list reads the store again, so the result cannot come from flags still held in
  // memory.
  TzrProjetMessengerList relue;
  relue.Charger(nullptr, true, HKEY_CURRENT_USER);
  EXPECT_EQ(relue.CountDiffuser(), 2);
  EXPECT_FALSE(relue.GetItem(0)->IsDiffuser);
}

// The value is never written here, which differs from an empty one; loading must treat its absence
// as nobody taking part.
TEST_F(ProjetMessengerListTest, WithoutTheValueNoProjectTakesPart) {
  EcrireConnexion("CheminKernfoldList", "A=/P/A/");
  TzrProjetMessengerList liste;
  liste.Charger(nullptr, true, HKEY_CURRENT_USER);
  ASSERT_EQ(liste.Count(), 1u);
  EXPECT_EQ(liste.CountDiffuser(), 0);
}

TEST_F(ProjetMessengerListTest, ErrorMessagesGoToTheRunLogOfEveryProjectTakingPart) {
  const std::string a = Kernfold("A");
  const std::string b = Kernfold("B");
  // Both folders exist, so the absence of a log in A is due to its flag and not to a folder that
  // could not be written to.
  fs::create_directories(a);
  fs::create_directories(b);
  EcrireConnexion("CheminKernfoldList", "A=" + a + ",B=" + b);
  EcrireConnexion(NomValeurDiffuser(), b);
  TzrProjetMessengerList liste;
  liste.Charger(nullptr, true, HKEY_CURRENT_USER);
  // Only B is flagged, so B alone receives the message although both projects are in the list.
  liste.EcrireErreurDansLog("Panne", nullptr);
  EXPECT_FALSE(fs::exists(a + "LogMessenger.txt"));
  EXPECT_NE(ReadFileText(b + "LogMessenger.txt").find("Panne"), std::string::npos);
}

}  // namespace
}  // namespace vantelo::testing

namespace vantelo::testing {
namespace {

// The project is created and used through the base type, as general code does, so the checks pass
// only if the messenger's own overrides are reached by virtual calls. The cast pointer serves just
// to look at the distribution list, which the base type does not offer.
TEST_F(ProjetMessengerListTest, TheProcessWideClassMakesMessengerProjectsWhoseOverridesRun) {
  const std::string kernfold = Kernfold("M");
  std::filesystem::create_directories(kernfold + "Diffusion");
  WriteFileText(kernfold + "Diffusion/Une.dff", "<TzrDiffusion/>");
  std::unique_ptr<TzrProjet> projet(CreerProjet(nullptr, nullptr, nullptr, "M", kernfold));
  auto* messenger = dynamic_cast<TzrProjetMessenger*>(projet.get());
  ASSERT_NE(messenger, nullptr);
  EXPECT_FALSE(projet->IsSupprimerDansCorbeille());
  // The administrator must exist before the load, since he is the user it runs as.
  projet->AjouterAdmin();
  EXPECT_EQ(projet->GetUtilisateurChargement(), projet->zrUtilisateurList()->GetItem(0));
  // The product type is set for the rest of the test and put in place before ChargerTout, as in
  // the whole-load test above.
  ScopedProduitType produitMessenger{pMessenger};
  projet->ChargerTout(nullptr, false, false, "", false, {}, false);
  EXPECT_EQ(messenger->zrDiffusionList().Count(), 1u);
  projet->Vider();
  EXPECT_EQ(messenger->zrDiffusionList().Count(), 0u);
}

}  // namespace
}  // namespace vantelo::testing
