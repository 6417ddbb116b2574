// A distribution's operations: renaming its document, setters and modification, copies, the
// executable test, look-ups and the due selection of the list.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "distribution/tests/MessengerFixture.h"

namespace vantelo::testing {
namespace {

namespace fs = std::filesystem;

using DiffusionTest = MessengerFixture;

TEST_F(DiffusionTest, RenamingMovesTheDocumentAndNeverReplacesAnother) {
  TzrDiffusion& a = Nouvelle("A");
  a.SetCheminSource("a.xlsx");
  ASSERT_TRUE(a.Sauver());
  TzrDiffusion& b = Nouvelle("B");
  b.SetCheminSource("b.xlsx");
  ASSERT_TRUE(b.Sauver());
  const std::string dossier = projet->CheminDiffusion();

  // SetNom moves the document at once, without waiting for Sauver: A.dff is gone and C.dff already
  // holds the content.
  a.SetNom("C");
  EXPECT_EQ(a.GetNom(), "C");
  EXPECT_FALSE(fs::exists(dossier + "A.dff"));
  EXPECT_NE(ReadFileText(dossier + "C.dff").find("a.xlsx"), std::string::npos);

  // Taking the name of another document of the folder is refused; both documents stay.
  EXPECT_THROW(a.SetNom("B"), ExceptionDetail);
  EXPECT_EQ(a.GetNom(), "C");
  // The content is read, not just the presence of the files, since an overwritten B.dff would
  // still exist.
  EXPECT_NE(ReadFileText(dossier + "B.dff").find("b.xlsx"), std::string::npos);
  EXPECT_NE(ReadFileText(dossier + "C.dff").find("a.xlsx"), std::string::npos);

  // Names that are not one path component are refused before anything moves.
  for (const char* nom : {"../B", "x/y", "", ".", "..", "a:b"}) {
    EXPECT_THROW(a.SetNom(nom), ExceptionDetail) << nom;
    EXPECT_EQ(a.GetNom(), "C");
  }
  EXPECT_TRUE(fs::exists(dossier + "C.dff"));

  // A distribution never saved cannot take the name of a document it would overwrite at its save.
  TzrDiffusion& nouvelle = Nouvelle("Neuve");
  // Neuve has no document to move, so the refusal has to come from looking at the target name. A
  // free name is then accepted with nothing on disk to rename.
  EXPECT_THROW(nouvelle.SetNom("B"), ExceptionDetail);
  nouvelle.SetNom("Libre");
  EXPECT_EQ(nouvelle.GetNom(), "Libre");
}

TEST_F(DiffusionTest, ARenameThatFailsKeepsTheOldNameAndTheNextSaveWritesOneDocument) {
  TzrDiffusion& a = Nouvelle("A");
  ASSERT_TRUE(a.Sauver());
  const std::string tropLong(300, 'x');  // longer than a file name may be
  // Without a separator the name passes as one path component; it is its length that makes the
  // rename fail, Linux file systems commonly stopping at 255 bytes.
  EXPECT_THROW(a.SetNom(tropLong), ExceptionDetail);
  EXPECT_EQ(a.GetNom(), "A");
  a.SetCheminSource("apres.xlsx");
  ASSERT_TRUE(a.Sauver());
  std::vector<std::string> fichiers;
  for (const auto& entree : fs::directory_iterator(projet->CheminDiffusion()))
    fichiers.push_back(entree.path().filename().string());
  // Exactly one file: the failed rename left nothing behind, and the save after it went to the old
  // name.
  EXPECT_EQ(fichiers, (std::vector<std::string>{"A.dff"}));
}

TEST_F(DiffusionTest, TheFolderNameIsOnePathComponent) {
  TzrDiffusion& d = Nouvelle("D");
  d.SetNomDossier("Ventes");
  EXPECT_EQ(d.GetFichierDiffusion(), projet->CheminDiffusion() + "Ventes/D.dff");
  EXPECT_EQ(d.GetFichierDiffusion("E"), projet->CheminDiffusion() + "Ventes/E.dff");
  for (const char* nom : {"..", ".", "a/b", "..\\x"}) EXPECT_THROW(d.SetNomDossier(nom), ExceptionDetail) << nom;
  EXPECT_EQ(d.NomDossier(), "Ventes");
  // Empty is allowed for the folder, unlike for the name, and puts the document directly in the
  // distribution folder.
  d.SetNomDossier("");
  EXPECT_EQ(d.GetFichierDiffusion(), projet->CheminDiffusion() + "D.dff");
}

TEST_F(DiffusionTest, SettersMarkTheDistributionModifiedOnlyWhenTheValueChanges) {
  TzrDiffusion& d = Nouvelle("D");
  EXPECT_FALSE(d.IsModified);
  d.SetIsTableur(true);  // the default
  d.SetFichierDestination("{file}");
  d.SetPortFTP(21);
  EXPECT_FALSE(d.IsModified);
  d.SetDateMAJ(45000.25);
  EXPECT_TRUE(d.IsModified);
  // The setters only raise this flag, so it is lowered by hand before each step that must show
  // whether a change was seen.
  d.IsModified = false;
  // Dates are compared by their whole day: 45000.75 falls on day 45000 as 45000.25 does, so the
  // call is dropped and the old time stays. 45001.5 is another day and is taken with its time.
  d.SetDateMAJ(45000.75);  // the same day
  EXPECT_FALSE(d.IsModified);
  EXPECT_DOUBLE_EQ(d.DateMAJ(), 45000.25);
  d.SetDateMAJ(45001.5);
  EXPECT_DOUBLE_EQ(d.DateMAJ(), 45001.5);
  d.IsModified = false;
  d.SetProprietaire(d.Proprietaire());
  EXPECT_FALSE(d.IsModified);
  d.SetProprietaire("Marie");
  EXPECT_TRUE(d.IsModified);
  d.IsModified = false;
  d.SetCorpsEmailCommaText("a,b");
  EXPECT_TRUE(d.IsModified);
  d.IsModified = false;
  d.SetCorpsEmailCommaText("a,b");
  EXPECT_FALSE(d.IsModified);

  // A final slash is added unless one is there, so "entrant/" is not doubled and the empty folder
  // becomes "/".
  struct Cas {
    const char* valeur;
    const char* ftp;
  } cas[] = {{"", "/"}, {"entrant", "entrant/"}, {"entrant/", "entrant/"}, {"/", "/"}};
  for (const Cas& c : cas) {
    d.SetDossierFTP(c.valeur);
    EXPECT_EQ(d.DossierFTP(), c.ftp) << c.valeur;
  }
}

TEST_F(DiffusionTest, IsExecutableNeedsASourceAnOutputAChannelAndARecipient) {
  // The first case has all four conditions; each of the others takes away one. A source made of a
  // lone separator counts as no source.
  struct Cas {
    const char* source;
    bool sortie;
    bool canal;
    bool destinataire;
    bool attendu;
  } cas[] = {
      {"Ventes.xlsx", true, true, true, true},  {"", true, true, true, false},
      {"\\", true, true, true, false},          {"/", true, true, true, false},
      {"Ventes.xlsx", false, true, true, false}, {"Ventes.xlsx", true, false, true, false},
      {"Ventes.xlsx", true, true, false, false},
  };
  int n = 0;
  for (const Cas& c : cas) {
    TzrDiffusion& d = Nouvelle("X" + std::to_string(n++));
    d.SetCheminSource(c.source);
    // Spreadsheet output is on by default and has to be off here, or the case without PDF would
    // still have an output.
    d.SetIsTableur(false);
    d.SetIsPDF(c.sortie);
    d.SetIsCenter(c.canal);
    if (c.destinataire) d.zrDestinataireList().Add(Utilisateur("Paul"));
    EXPECT_EQ(d.IsExecutable(), c.attendu) << n;
  }
  TzrDiffusion& d = Nouvelle("Etapes");
  // With no channel on there is still one step, while four channels give 4 and not 5: the 1 is a
  // minimum, not a base to which channels are added.
  EXPECT_EQ(d.CountEtape(), 1);
  d.SetIsFTP(true);
  d.SetIsEmail(true);
  d.SetIsReseauLocal(true);
  d.SetIsCenter(true);
  EXPECT_EQ(d.CountEtape(), 4);
}

TEST_F(DiffusionTest, TheSourceIsFoundBesideTheDocumentUnlessItIsAPath) {
  TzrDiffusion& d = Nouvelle("D", "Compta");
  d.SetCheminSource("Ventes.xlsx");
  EXPECT_EQ(d.GetCheminCompletSource(), projet->CheminDiffusion() + "Compta/Ventes.xlsx");
  d.SetCheminSource("/data/Ventes.xlsx");
  EXPECT_EQ(d.GetCheminCompletSource(), "/data/Ventes.xlsx");
  d.SetCheminSource("C:\\data\\Ventes.xlsx");
  EXPECT_EQ(d.GetCheminCompletSource(), "C:\\data\\Ventes.xlsx");
}

TEST_F(DiffusionTest, ACopyCarriesEverySettingAndSharesTheRecipients) {
  TzrDiffusion& d = Nouvelle("Source", "Compta");
  d.SetCheminSource("s.xlsx");
  d.SetFrequenceMAJ(fMensuelle);
  d.SetDateMAJ(45000.5);
  d.SetIsEmail(true);
  d.SetSujetEmail("Sujet");
  d.SetCorpsEmailCommaText("un,deux");
  d.SetIsJoindreFichier(false);
  d.SetIsFTP(true);
  d.SetServeurFTP("h");
  d.SetPortFTP(2100);
  d.SetMotDePasseFTP("pw");
  d.SetDossierFTP("in");
  d.SetIsCenter(true);
  d.SetFichierCenter("c_{file}");
  d.SetTemporisation(9);
  d.SetProprietaire("Marie");
  d.zrDestinataireList().Add(Utilisateur("Paul"));
  std::unique_ptr<TzrDiffusion> copie(dynamic_cast<TzrDiffusion*>(d.Clone(projet.get(), "Copie")));
  ASSERT_TRUE(copie);
  EXPECT_EQ(copie->GetNom(), "Copie");
  EXPECT_EQ(copie->CheminSource(), "s.xlsx");
  EXPECT_EQ(copie->FrequenceMAJ(), fMensuelle);
  EXPECT_DOUBLE_EQ(copie->DateMAJ(), 45000.5);
  EXPECT_EQ(copie->SujetEmail(), "Sujet");
  EXPECT_EQ(copie->CorpsEmail().CommaText(), "un,deux");
  EXPECT_FALSE(copie->IsJoindreFichier());
  EXPECT_EQ(copie->ServeurFTP(), "h");
  EXPECT_EQ(copie->PortFTP(), 2100);
  EXPECT_EQ(copie->MotDePasseFTP(), "pw");
  EXPECT_EQ(copie->DossierFTP(), "in/");
  EXPECT_TRUE(copie->IsCenter());
  EXPECT_EQ(copie->FichierCenter(), "c_{file}");
  EXPECT_EQ(copie->Temporisation(), 9);
  EXPECT_EQ(copie->Proprietaire(), "Marie");
  ASSERT_EQ(copie->zrDestinataireList().Count(), 1u);
  // The pointers are compared: the copy refers to the same user object, not to a duplicate of
  // Paul.
  EXPECT_EQ(copie->zrDestinataireList().GetItem(0), Utilisateur("Paul"));
}

TEST_F(DiffusionTest, DeletingSendsTheDocumentToTheTrash) {
  TempDir donnees;
  // The trash lies under XDG_DATA_HOME, so pointing it to a temporary folder keeps the user's real
  // trash out of the test.
  VariableEnvironnement xdg("XDG_DATA_HOME", donnees.Path().string());
  TzrDiffusion& d = Nouvelle("Jetee");
  ASSERT_TRUE(d.Sauver());
  d.Supprimer();
  EXPECT_FALSE(fs::exists(projet->CheminDiffusion() + "Jetee.dff"));
  EXPECT_TRUE(fs::exists(donnees.Path() / "Trash" / "files" / "Jetee.dff"));
  EXPECT_EQ(projet->zrDiffusionList().Count(), 0u);
}

TEST_F(DiffusionTest, RecipientsAreFoundAgainByNameAfterTheUsersReload) {
  TzrDiffusion& d = Nouvelle("D");
  d.zrDestinataireList().Add(Utilisateur("Paul"));
  d.zrDestinataireList().Add(Utilisateur("Jean"));
  // The list holds pointers to users, so the names are noted while these users still exist.
  // RecupererDestinataire then looks the names up again and leaves out Jean, who is gone.
  d.EnregistrerNomDestinataire();
  Utilisateur("Jean")->Liberer();
  d.RecupererDestinataire();
  ASSERT_EQ(d.zrDestinataireList().Count(), 1u);
  EXPECT_EQ(d.zrDestinataireList().GetItem(0), Utilisateur("Paul"));
  // Marie is not among the recipients, yet can be made active; the call also makes her the
  // project's current user.
  d.ActiverDestinataire(Utilisateur("Marie"));
  EXPECT_EQ(d.DestinataireActif(), Utilisateur("Marie"));
  EXPECT_EQ(projet->GetzrUtilisateur(), Utilisateur("Marie"));
}

TEST_F(DiffusionTest, TheListFindsByNameAndFolderWithoutRegardToCase) {
  TzrDiffusion& a = Nouvelle("Hebdo");
  TzrDiffusion& b = Nouvelle("Hebdo", "Compta");
  TzrDiffusion& c = Nouvelle("Compta/Hebdo2");  // a name that looks like a folder path
  TzrDiffusionList& liste = projet->zrDiffusionList();
  // The key is read as folder and name, so "compta/HEBDO" is b and plain "hebdo" is a, which has
  // no folder. A name that itself holds a slash is still found.
  EXPECT_EQ(liste.GetByNomEtDossier("compta/HEBDO"), &b);
  EXPECT_EQ(liste.GetByNomEtDossier("hebdo"), &a);
  EXPECT_EQ(liste.GetByNomEtDossier("compta/hebdo2"), &c);
  EXPECT_EQ(liste.GetByNomEtDossier("Autre"), nullptr);
  EXPECT_EQ(liste.GetByNom("HEBDO"), &a);
  // Passing a makes the search skip it and reach b: a look-up by name alone ignores the folder.
  EXPECT_EQ(liste.GetByNom("HEBDO", &a), &b);
  EXPECT_FALSE(liste.HasModified());
  EXPECT_FALSE(liste.HasExportPDF());
  b.SetIsPDF(true);
  EXPECT_TRUE(liste.HasModified());
  EXPECT_TRUE(liste.HasExportPDF());
  EXPECT_EQ(liste.NomParDefaut(nullptr), Msg(strrs_Diffusion));
}

TEST_F(DiffusionTest, TheDueSelectionKeepsExecutableDistributionsDueToday) {
  const double lundi = EncodeDateTime({2025, 3, 3, 9, 0, 0, 0});
  const double mardi = EncodeDateTime({2025, 3, 4, 9, 0, 0, 0});
  // The selection is asked for lundi + 7, Monday 10 March 2025. HebdoLundi is 7 days from its
  // reference and due; HebdoMardi starts on Tuesday 18 February, 20 days before, and is not, so
  // the weekday decides and not the time elapsed.
  struct Cas {
    const char* nom;
    TFrequenceMAJType frequence;
    double reference;
    bool executable;
  } cas[] = {{"Quotidienne", fQuotidienne, lundi, true},   {"Manuelle", fManuelle, lundi, true},
             {"HebdoLundi", fHebdomadaire, lundi, true},   {"HebdoMardi", fHebdomadaire, mardi - 14, true},
             {"Aucune", fAucune, lundi, true},             {"NonExecutable", fQuotidienne, lundi, false}};
  for (const Cas& c : cas) {
    TzrDiffusion& d = Nouvelle(c.nom);
    d.SetFrequenceMAJ(c.frequence);
    d.SetDateMAJ(c.reference);
    d.SetCheminSource(c.executable ? "s.xlsx" : "");
    d.SetIsEmail(true);
    d.zrDestinataireList().Add(Utilisateur("Paul"));
  }
  std::vector<TzrDiffusion*> dues;
  projet->zrDiffusionList().RemplirDiffusionADiffuser(dues, lundi + 7);
  std::vector<std::string> noms;
  for (TzrDiffusion* d : dues) noms.push_back(d->GetNom());
  EXPECT_EQ(noms, (std::vector<std::string>{"Quotidienne", "Manuelle", "HebdoLundi"}));
}

}  // namespace
}  // namespace vantelo::testing
