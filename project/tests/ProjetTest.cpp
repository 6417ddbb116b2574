/*
 * Exercises a project kept in one folder: the paths derived from it, the settings in Intake.ini,
 * the users document, and the full load of connections, models, tables and users. Tests typically
 * build a project over a sandbox folder, put documents there by hand or through the project
 * itself, then compare what a load gives or what a save leaves on disk. Dialog answers are
 * scripted through the shared ui object, and the current product, which changes several results,
 * is set where it matters. The load tests at the end start from a project already saved with two
 * connections.
 */
#include "project/Projet.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/SettingsIni.h"
#include "model/objects/Modele.h"
#include "project/Accueil.h"
#include "project/DossierDiffuse.h"
#include "project/Login.h"
#include "project/TableCorres.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::ReadFileText;
using testing::WriteFileText;

// The base fixture's Kernfold() gives a sandbox path without creating the folder, so each test
// decides whether the folder exists.
class ProjetTest : public ProjetFixture {
 protected:
  // The second null is the login, so these projects work on local files. Two of them may be opened
  // over the same folder to check that one reads what the other saved.
  std::unique_ptr<TzrProjetData> Projet(const std::string& aKernfold, const std::string& aNom = "Ventes") {
    return std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, aNom, aKernfold);
  }
};

// The folder is given without its final separator, yet comes back as /p/Ventes/. The paths below
// are built on that form.
TEST_F(ProjetTest, FolderLayoutAndDerivedNames) {
  auto projet = Projet("/p/Ventes");
  EXPECT_EQ(projet->GetCheminKernfold(), "/p/Ventes/");
  EXPECT_EQ(projet->CheminUtilisateur(), "/p/Ventes/Utilisateur.inf");
  EXPECT_EQ(projet->CheminGestionModele(), "/p/Ventes/GestionModele.inf");
  EXPECT_EQ(projet->FichierIniIntake(), "/p/Ventes/Intake.ini");
  EXPECT_EQ(projet->CheminModele(), "/p/Ventes/Modele/");
  EXPECT_EQ(projet->CheminCorrespondance(), "/p/Ventes/Correspondance/");
  EXPECT_EQ(projet->CheminFixer(), "/p/Ventes/Fixer/");
  EXPECT_EQ(projet->CheminReporting(), "/p/Ventes/Reporting/");
  EXPECT_EQ(projet->FichierReportingInf(), "/p/Ventes/Reporting/Reporting.inf");
  EXPECT_EQ(projet->FichierLog(true, "20260101"), "/p/Ventes/Log20260101.csv");
  EXPECT_EQ(projet->FichierLogErreur(false, ""), "/p/Ventes/LogErreur.txt");
  EXPECT_EQ(projet->CheminKernfoldParent(), "/p/");
  EXPECT_EQ(projet->NomDossierKernfold(), "Ventes");
  EXPECT_EQ(projet->NomAvecKernfold(), "Ventes : /p/Ventes/");
  // Without a name the " : " goes as well, leaving the bare folder.
  projet->SetNom("");
  EXPECT_EQ(projet->NomAvecKernfold(), "/p/Ventes/");

  const char* ancien = std::getenv("TEMP");
  setenv("TEMP", "/var/tmp/", 1);
  EXPECT_EQ(TzrProjet::CheminTemp(), "/var/tmp/Diffusion/");
  if (ancien) setenv("TEMP", ancien, 1);
  else unsetenv("TEMP");
}

TEST_F(ProjetTest, SystemFolderIsExpandedAndEndsWithTheSeparator) {
  // The variable is replaced when the project is built, so the folder read back holds the real
  // path.
  EXPECT_EQ(Projet("%APPDATA%/Ventes")->GetCheminKernfold(), RepertoireAppData() + "/Ventes/");
  EXPECT_EQ(Projet("")->GetCheminKernfold(), "/");
  EXPECT_EQ(Projet("/p/Ventes/")->GetCheminKernfold(), "/p/Ventes/");
}

// The defaults come from ChargerPropriete, not from the constructor: before the load the backup
// count is 0 and the folder empty, after it they are 5 and the parent of the project folder. A
// missing ini is no error.
TEST_F(ProjetTest, SettingsDefaultsWhenTheIniIsMissing) {
  auto projet = Projet(Kernfold("Ventes"));
  EXPECT_EQ(projet->CountSauvegarde, 0);
  EXPECT_TRUE(projet->DossierSauvegarde().empty());
  projet->ChargerPropriete();
  EXPECT_TRUE(projet->IsSauvegardeAutomatique);
  EXPECT_FALSE(projet->IsUnicode());
  EXPECT_EQ(projet->DossierSauvegarde(), projet->CheminKernfoldParent());
  EXPECT_EQ(projet->CountSauvegarde, 5);
  EXPECT_EQ(projet->AffichageModele, amArborescence);
  EXPECT_EQ(projet->DiffusionModele, dDemander);
  EXPECT_EQ(projet->DiffusionChamp, dDemander);
  EXPECT_FALSE(projet->IsGenererJournalCSV);
  EXPECT_FALSE(projet->GetIsSVN());
  EXPECT_EQ(projet->AttributList(), StringList({"LOGIN"}));
}

TEST_F(ProjetTest, ModeTextsAndValuesOfTheWrongKind) {
  // An absent key and an unknown text differ for the display mode: absent gives amArborescence,
  // but "autre" gives amListe. For the two diffusion modes both give dDemander, and case counts,
  // so "tousutilisateur" is unknown. A backup count that is not a number, "trois", falls back to
  // 5.
  struct Cas {
    std::string ini;
    TAffichageModeleType affichage;
    TDiffusionModeleChampType modele;
    TDiffusionModeleChampType champ;
    int nbSauvegarde;
  } cas[] = {
      {"[Parametre]\nModeAffichageModele=ModeListe\n", amListe, dDemander, dDemander, 5},
      {"[Parametre]\nModeAffichageModele=autre\n", amListe, dDemander, dDemander, 5},
      {"[Parametre]\nModeAffichageModele=ModeArborescence\nModeDiffusionModele=TousUtilisateur\n"
       "ModeDiffusionChamp=AucunUtilisateur\n",
       amArborescence, dTousUtilisateur, dAucunUtilisateur, 5},
      {"[Parametre]\nModeDiffusionModele=Rien\nModeDiffusionChamp=tousutilisateur\n", amArborescence, dDemander,
       dDemander, 5},
      {"[Sauvegarde]\nNbSauvegarde=trois\n", amArborescence, dDemander, dDemander, 5},
      {"[Sauvegarde]\nNbSauvegarde=3\n", amArborescence, dDemander, dDemander, 3},
  };
  for (const Cas& c : cas) {
    const std::string kernfold = Kernfold("Ventes");
    WriteFileText(kernfold + "Intake.ini", c.ini);
    auto projet = Projet(kernfold);
    projet->ChargerPropriete();
    EXPECT_EQ(projet->AffichageModele, c.affichage) << c.ini;
    EXPECT_EQ(projet->DiffusionModele, c.modele) << c.ini;
    EXPECT_EQ(projet->DiffusionChamp, c.champ) << c.ini;
    EXPECT_EQ(projet->CountSauvegarde, c.nbSauvegarde) << c.ini;
  }
}

TEST_F(ProjetTest, BackupFolderIsReadOnlyFromItsSection) {
  const std::string kernfold = Kernfold("Ventes");
  WriteFileText(kernfold + "Intake.ini", "[Sauvegarde]\nDossierSauvegarde=/sauvegardes\n");
  auto projet = Projet(kernfold);
  projet->ChargerPropriete();
  EXPECT_EQ(projet->DossierSauvegarde(), "/sauvegardes/");
  // A key present but empty counts as missing. The same project is loaded again, so the earlier
  // /sauvegardes/ must be replaced and not kept.
  WriteFileText(kernfold + "Intake.ini", "[Sauvegarde]\nDossierSauvegarde=\n");
  projet->ChargerPropriete();
  EXPECT_EQ(projet->DossierSauvegarde(), projet->CheminKernfoldParent());
}

// Saving merges into the existing ini: new keys go to the end of their section, while entries such
// as Nom and MinLongueur keep their value and place.
TEST_F(ProjetTest, SettingsRoundTripInTheirOrderKeepingOtherContent) {
  const std::string kernfold = Kernfold("Ventes");
  WriteFileText(kernfold + "Intake.ini",
                "[Parametre]\nNom=Ventes\nIsUnicode=1\n[Attribut]\nItem1=LOGIN\nItem2=Pays\nItem3=Region\n"
                "[Configuration]\nIsSVN=1\nIsGenererJournalRequete=1\nMinLongueur=8\n");
  auto projet = Projet(kernfold);
  projet->ChargerPropriete();
  EXPECT_TRUE(projet->IsUnicode());
  EXPECT_TRUE(projet->GetIsSVN());
  EXPECT_TRUE(projet->IsGenererJournalRequete);
  EXPECT_EQ(projet->AttributList(), StringList({"LOGIN", "Pays", "Region"}));
  // Index 1 is Pays, so LOGIN and Region remain. The save leaves out index 0 and numbers the rest
  // by list position, which gives the single line Item2=Region in a section moved to the end of
  // the file.
  projet->AttributList().Delete(1);
  projet->DiffusionChamp = dTousUtilisateur;
  projet->AffichageModele = amListe;
  projet->IsAutoriserPostCenter = true;
  projet->EnregistrerPropriete();
  // The password policy's twelve enciphered items follow the keys read, in their order.
  std::string ecrit = ReadFileText(kernfold + "Intake.ini");
  for (int item = 1; item <= 12; ++item) {
    // The leading line break and the equals sign make the search exact: Item1 does not match
    // Item10.
    const std::string cle = "\nItem" + std::to_string(item) + "=";
    // Starting at [Configuration] finds the policy's Item2 first. The Item2 of [Attribut] comes
    // later in the file and must survive for the comparison.
    const std::size_t debut = ecrit.find(cle, ecrit.find("[Configuration]"));
    ASSERT_NE(debut, std::string::npos) << cle;
    // Erases from the break before the key up to, but not including, the next one, so exactly one
    // line goes.
    ecrit.erase(debut, ecrit.find('\n', debut + 1) - debut);
  }
  EXPECT_EQ(ecrit,
            "[Parametre]\nNom=Ventes\nIsUnicode=1\nModeAffichageModele=ModeListe\nModeDiffusionModele=Demander\n"
            "ModeDiffusionChamp=TousUtilisateur\n[Configuration]\nIsSVN=1\nIsGenererJournalRequete=1\n"
            "MinLongueur=8\nIsGenererJournalCSV=0\nIsAutoriserPostCenter=1\n\n[Sauvegarde]\n"
            "IsSauvegardeAutomatique=1\nDossierSauvegarde=" +
                projet->CheminKernfoldParent() + "\nNbSauvegarde=5\n\n[Attribut]\nItem2=Region\n");
  // IsUnicode is read once: a later change of the file does not reach the loaded project.
  WriteFileText(kernfold + "Intake.ini", "[Parametre]\nIsUnicode=0\n");
  projet->ChargerPropriete();
  EXPECT_TRUE(projet->IsUnicode());
  EXPECT_EQ(TzrProjetReadOnly::ClassRetrouverNom(kernfold + "Intake.ini"), "");
  EXPECT_EQ(TzrProjetReadOnly::ClassRetrouverNom(kernfold + "absent.ini"), "");
}

// VerifierChargeable stores its verdict in Chargeable and does not throw. A folder that does not
// exist is inaccessible; one that exists but is empty is corrupt.
TEST_F(ProjetTest, LoadableState) {
  auto inaccessible = Projet(Kernfold("absent"));
  inaccessible->VerifierChargeable();
  EXPECT_EQ(inaccessible->Chargeable, rKernfoldInaccessible);
  std::filesystem::create_directories(Kernfold("vide"));
  auto corrompu = Projet(Kernfold("vide"));
  corrompu->VerifierChargeable();
  EXPECT_EQ(corrompu->Chargeable, rKernfoldCorrompu);
  auto chargeable = Projet(KernfoldChargeable("bon"));
  chargeable->VerifierChargeable();
  EXPECT_EQ(chargeable->Chargeable, rChargeable);
}

TEST_F(ProjetTest, EnregistrerNomByProductAndAnswer) {
  // An empty reponse means that the product asks nothing. Data and Intake ask before creating the
  // folder, and a no leaves the disk untouched. Console refuses and Builder accepts, both without
  // a question or a folder, so a true result does not prove that the name was written.
  struct Cas {
    TProduitType produit;
    std::optional<TModalResult> reponse;
    bool resultat;
    bool dossierCree;
  } cas[] = {
      {pData, mrYes, true, true},   {pData, mrNo, false, false}, {pIntake, mrYes, true, true},
      {pConsole, {}, false, false}, {pBuilder, {}, true, false},
  };
  int numero = 0;
  for (const Cas& c : cas) {
    SetProduitType(c.produit);
    ui->dialogues.clear();
    if (c.reponse) ui->reponses = {MessageAnswer{*c.reponse, false}};
    const std::string kernfold = Kernfold("n" + std::to_string(numero++));
    auto projet = Projet(kernfold, "Nouveau");
    EXPECT_EQ(projet->EnregistrerNom(), c.resultat);
    EXPECT_EQ(std::filesystem::exists(kernfold), c.dossierCree);
    EXPECT_EQ(ui->dialogues.size(), c.reponse ? 1u : 0u);
    if (c.dossierCree) {
      EXPECT_EQ(TzrProjetReadOnly::ClassRetrouverNom(kernfold + "Intake.ini"), "Nouveau");
    }
  }
}

TEST_F(ProjetTest, CountModeleCountsLowerCaseModelFilesOneLevelBelowTheWarehouse) {
  const std::string kernfold = Kernfold("Ventes");
  auto projet = Projet(kernfold);
  EXPECT_EQ(projet->CountModele(), 0);
  // Counted are a.mdl and b.mdl, directly in a connection's folder, and d.mdl, since the warehouse
  // folder has one more level. Left out are c.MDL for its capitals, Compta.inf for its extension,
  // e.mdl and g.mdl one level too high, h.mdl one too deep, and f.mdl under .svn.
  for (const char* fichier :
       {"Modele/Compta/a.mdl", "Modele/Compta/b.mdl", "Modele/Compta/c.MDL", "Modele/Compta/Compta.inf",
        "Modele/Datawarehouse/Ventes/d.mdl", "Modele/Datawarehouse/e.mdl", "Modele/.svn/f.mdl", "Modele/g.mdl",
        "Modele/Compta/sous/h.mdl"})
    WriteFileText(kernfold + fichier, "x");
  EXPECT_EQ(projet->CountModele(), 3);
}

TEST_F(ProjetTest, CreatedUsersTakeTheirRightsFromTheirParent) {
  auto projet = Projet(Kernfold("Ventes"));
  TzrUtilisateur* admin = projet->AjouterAdmin();
  EXPECT_TRUE(admin->IsAdmin());
  // The administrator holds every right whatever is stored.
  EXPECT_TRUE(admin->GetIsData() && admin->GetIsGestionPassword() && admin->GetIsPage());

  // An empty name is replaced by a default that depends on the first argument, and that default
  // also fills the LOGIN attribute.
  TzrUtilisateur* groupe = projet->CreerUtilisateur(true, "", "", "", impCSV, admin);
  ASSERT_NE(groupe, nullptr);
  EXPECT_EQ(groupe->GetNom(), "GroupeUtilisateur");
  EXPECT_EQ(groupe->AttributList.Values("LOGIN"), "GroupeUtilisateur");
  // The administrator answers yes for Data, yet the group does not receive it: what is held by
  // being administrator does not pass to a child wholesale.
  EXPECT_FALSE(groupe->GetIsData());
  EXPECT_TRUE(groupe->GetIsBuilder() && groupe->GetIsPage() && groupe->GetIsCenter());
  EXPECT_FALSE(groupe->GetIsGestionUtilisateur());
  // Set by hand, so that the member's Data right checked below shows what is taken from the parent
  // group.
  groupe->SetIsData(true);

  TzrUtilisateur* membre = projet->CreerUtilisateur(false, "", "", "m@x.fr", impAucun, groupe);
  ASSERT_NE(membre, nullptr);
  // One dialog for two creations: impAucun opens the properties, impCSV does not.
  EXPECT_EQ(ui->controleurs, std::vector<std::string>{"TfUtilisateurProp"});
  EXPECT_EQ(membre->GetNom(), "Utilisateur");
  EXPECT_TRUE(membre->GetIsData());
  EXPECT_EQ(membre->zrUtilisateurParent(), groupe);
  TzrUtilisateurList& liste = *projet->zrUtilisateurList();
  ASSERT_EQ(liste.Count(), 3u);
  EXPECT_EQ(liste.GetItem(0), admin);
  EXPECT_EQ(liste.GetItem(1), groupe);
  EXPECT_EQ(liste.GetItem(2), membre);

  // An Active Directory import appends three capital letters to the password given, so "ab"
  // becomes five characters.
  TzrUtilisateur* importe = projet->CreerUtilisateur(false, "ad", "ab", "", impActiveDirectory, nullptr);
  EXPECT_EQ(importe->MotDePasseClair().size(), 5u);
  EXPECT_EQ(importe->MotDePasseClair().substr(0, 2), "ab");
  for (char c : importe->MotDePasseClair().substr(2)) EXPECT_TRUE(c >= 'A' && c <= 'Z');
  EXPECT_TRUE(importe->IsFromActiveDirectory);

  {
    // The product changes for this block alone. Under pPage the new user has Center but none of
    // the four rights checked next, although its parent is the administrator.
    testing::ScopedProduitType page(pPage);
    TzrUtilisateur* p = projet->CreerUtilisateur(false, "page", "", "", impCSV, admin);
    EXPECT_TRUE(p->GetIsCenter());
    EXPECT_FALSE(p->GetIsBuilder() || p->GetIsViewer() || p->GetIsData() || p->GetIsPage());
  }

  // A user created by hand and not confirmed is not created.
  ui->controleurs.clear();
  ui->actionsControleur = {[](DialogController&) { return mrCancel; }};
  EXPECT_EQ(projet->CreerUtilisateur(false, "refuse", "", "", impAucun, groupe), nullptr);
  EXPECT_EQ(liste.GetByNom("refuse"), nullptr);
}

TEST_F(ProjetTest, AdminReceivesTheInstallationsInitialPassword) {
  auto projet = Projet(Kernfold("Ventes"));
  EXPECT_EQ(projet->AjouterAdmin()->MotDePasseClair(), "");
  Cle(CleRegistreParametre(), HKEY_LOCAL_MACHINE).WriteString("MotDePasseAdmin", "Initial1");
  // The registry is read at each call, so the same project now gives the new value.
  EXPECT_EQ(projet->AjouterAdmin()->MotDePasseClair(), "Initial1");
  // A value of another type is treated like a missing one: the number 3 is not turned into text.
  Cle(CleRegistreParametre(), HKEY_LOCAL_MACHINE).WriteInteger("MotDePasseAdmin", 3);
  EXPECT_EQ(MotDePasseAdminInitial(), "");
}

TEST_F(ProjetTest, InterpreterArobaseWithoutConnectionRaisesTheListsIndexError) {
  auto projet = Projet(Kernfold("Ventes"));
  // Text without @ comes back unchanged and needs no connection. An expression reaches into the
  // empty connection list, and the std::out_of_range passes to the caller unconverted.
  EXPECT_EQ(projet->InterpreterArobase("sans arobase"), "sans arobase");
  EXPECT_THROW(projet->InterpreterArobase("@(1+1)"), std::out_of_range);
}

TEST_F(ProjetTest, UsersDocumentRoundTripForANewProject) {
  const std::string kernfold = Kernfold("Ventes");
  auto projet = Projet(kernfold);
  // A new project: no users document and no model-management document either.
  EXPECT_TRUE(projet->ChargerUtilisateurList(false, false));
  projet->AjouterAdmin()->SetMotDePasseClair("secret");
  projet->CreerUtilisateur(false, "Jean", "pw", "j@x.fr", impCSV, projet->zrUtilisateurList()->GetItem(0));
  ASSERT_TRUE(projet->SauverUtilisateurList());
  // The password must not be readable in the document, yet the second project below has to recover
  // it from there.
  EXPECT_EQ(ReadFileText(kernfold + "Utilisateur.inf").find("secret"), std::string::npos);

  auto relu = Projet(kernfold);
  ASSERT_TRUE(relu->ChargerUtilisateurList(false, false));
  ASSERT_EQ(relu->zrUtilisateurList()->Count(), 2u);
  EXPECT_EQ(relu->zrUtilisateurList()->GetItem(0)->MotDePasseClair(), "secret");
  EXPECT_EQ(relu->zrUtilisateurList()->GetItem(1)->Email, "j@x.fr");
  EXPECT_EQ(relu->zrUtilisateurList()->GetItem(1)->zrUtilisateurParent(), relu->zrUtilisateurList()->GetItem(0));
  // A document that cannot be read leaves an empty list, without raising.
  WriteFileText(kernfold + "Utilisateur.inf", "<TzrUtilisateurList><");
  // The result stays true although the two users read before are dropped.
  // IsUtilisateurListComplete is what tells this empty list from a genuine one.
  EXPECT_TRUE(relu->ChargerUtilisateurList(true, false));
  EXPECT_EQ(relu->zrUtilisateurList()->Count(), 0u);
  EXPECT_FALSE(relu->IsUtilisateurListComplete());
}

// A project over a sandbox folder with two connections and a model each.
class ChargerToutTest : public ProjetTest {
 protected:
  void SetUp() override {
    ProjetTest::SetUp();
    // The built-in warehouse database the Data product sets up goes to the sandbox.
    setenv("VANTELO_DATA_DIR", donnees.Path().c_str(), 1);
    kernfold = KernfoldChargeable("Ventes");
    for (const char* connexion : {"Compta", "Stock"}) {
      // Each connection is written by a short-lived project over the same folder. Its destruction
      // leaves the documents on disk, which the project under test has to load itself.
      TzrProjetData modele(nullptr, nullptr, nullptr, "Ventes", kernfold);
      auto* conn = new TzrConnexion(&modele, &modele.zrConnSourceList(), connexion, "ODBC", "");
      modele.zrConnSourceList().Add(conn);
      ASSERT_TRUE(conn->Sauver());
      auto* m = new TzrModele(conn, &ModeleListDe(*conn), std::string(connexion) + "1");
      ModeleListDe(*conn).Add(m);
      ASSERT_TRUE(m->SauverDocument());
    }
    WriteFileText(kernfold + "Correspondance/Pays.cor", "FR\tFrance\r\n");
    WriteFileText(kernfold + "Correspondance/Ignore.COR", "x");
    projet = Projet(kernfold);
    // The users are saved, then read again. Jean is looked up after that, because a reload
    // replaces the user objects and an earlier pointer would not belong to the new list.
    projet->AjouterAdmin();
    projet->CreerUtilisateur(false, "Jean", "", "", impCSV, projet->zrUtilisateurList()->GetItem(0));
    ASSERT_TRUE(projet->SauverUtilisateurList());
    ASSERT_TRUE(projet->ChargerUtilisateurList(true, false));
    projet->SetzrUtilisateur(projet->zrUtilisateurList()->GetByNom("Jean"));
  }
  // The project goes first, while its folders and the data folder setting still exist.
  void TearDown() override {
    projet.reset();
    unsetenv("VANTELO_DATA_DIR");
    ProjetTest::TearDown();
  }
  testing::TempDir donnees;
  std::string kernfold;
  std::unique_ptr<TzrProjetData> projet;
};

TEST_F(ChargerToutTest, AllUsersBranchLoadsConnectionsModelsTablesAndUsers) {
  TfAccueil accueil;
  std::vector<std::string> labels;
  std::vector<int> positions;
  // Keeps one label per run of equal texts, so position updates under the same text add no
  // duplicates.
  accueil.OnChange = [&] {
    if (labels.empty() || labels.back() != accueil.Label()) labels.push_back(accueil.Label());
    positions.push_back(accueil.Position());
  };
  bool enChargement = false;
  projet->ChargerTout(
      &accueil, false, true, "", false,
      [&](TzrComponent*, const std::string& m) {
        ADD_FAILURE() << m;
        enChargement = true;
      },
      true);
  EXPECT_FALSE(projet->GetIsEnChargement());
  EXPECT_FALSE(enChargement);
  // The Data product's warehouse connection comes first, made for a project without one.
  ASSERT_EQ(projet->zrConnSourceList().Count(), 3u);
  EXPECT_EQ(projet->zrConnSourceList().GetItem(0), projet->zrConnDW());
  EXPECT_EQ(projet->zrConnSourceList().GetItem(1)->GetNom(), "Compta");
  // The warehouse holds index 0 and Compta index 1, so Stock is at index 2.
  EXPECT_EQ(ModeleListDe(*projet->zrConnSourceList().GetItem(2)).GetItem(0)->GetNom(), "Stock1");
  ASSERT_EQ(projet->zrTableCorresList()->Count(), 1u);
  EXPECT_EQ(projet->zrTableCorresList()->GetItem(0)->GetNom(), "Pays");
  ASSERT_EQ(projet->zrUtilisateurList()->Count(), 2u);
  // Jean was chosen before this load; the current user must now be the object in the list in
  // place.
  EXPECT_EQ(projet->GetzrUtilisateur(), projet->zrUtilisateurList()->GetByNom("Jean"));
  EXPECT_FALSE(accueil.IsVisible());  // hidden again as it was
  EXPECT_EQ(labels.back(), Msg(strrs_ChargementUtilisateurDossierDiffuse));
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Ventes : Modèle (2/2) : Stock - Stock1.mdl"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), Msg(strrs_MAJChampDW)), labels.end());
  EXPECT_EQ(projet->CountModele(), 2);

  // Emptying must also drop the current user, which points into the list being cleared.
  projet->Vider();
  EXPECT_EQ(projet->zrConnSourceList().Count(), 0u);
  EXPECT_EQ(projet->zrUtilisateurList()->Count(), 0u);
  EXPECT_EQ(projet->GetzrUtilisateur(), nullptr);
}

TEST_F(ChargerToutTest, OneUserLoadOfBuilderAndViewerKeepsTheUserAlone) {
  for (TProduitType produitType : {pBuilder, pViewer, pData}) {
    SetProduitType(produitType);
    // Needed in each round: the Builder and Viewer loads leave the project without a user list,
    // and the next lines use one.
    projet->Vider();
    ASSERT_TRUE(projet->ChargerUtilisateurList(true, false));
    projet->SetzrUtilisateur(projet->zrUtilisateurList()->GetByNom("Jean"));
    TzrUtilisateur* jean = projet->GetzrUtilisateur();
    // With true as second argument the load serves the current user alone. Builder and Viewer take
    // Jean out of the list and drop it, so the parent survives as the name "Admin" with a null
    // pointer. Data keeps both users even so.
    projet->ChargerTout(nullptr, true, false, "1/1", false, {}, false);
    EXPECT_EQ(projet->GetzrUtilisateur(), jean);
    if (produitType == pData) {
      ASSERT_NE(projet->zrUtilisateurList(), nullptr);
      EXPECT_EQ(projet->zrUtilisateurList()->Count(), 2u);
      continue;
    }
    EXPECT_EQ(projet->zrUtilisateurList(), nullptr);
    EXPECT_EQ(jean->NomUtilisateurParent, "Admin");
    EXPECT_EQ(jean->zrUtilisateurParent(), nullptr);
    EXPECT_EQ(jean->List(), nullptr);
    EXPECT_EQ(projet->zrTableCorresList()->Count(), 0u);
  }
  // Vider frees the lone user and gives the project a list again.
  projet->Vider();
  EXPECT_EQ(projet->GetzrUtilisateur(), nullptr);
  ASSERT_NE(projet->zrUtilisateurList(), nullptr);
}

TEST_F(ChargerToutTest, UnknownModelsAreShownAndUnreadableOnesEndTheLoadResettingIsEnChargement) {
  // Well-formed XML with an unknown root is reported in one dialog and skipped, and Compta1 still
  // loads.
  WriteFileText(kernfold + "Modele/Compta/Autre.mdl", "<TzrModeleInconnu/>");
  projet->ChargerTout(nullptr, false, false, "", false, {}, false);
  EXPECT_EQ(ModeleListDe(*projet->zrConnSourceList().GetByNom("Compta")).Count(), 1u);
  EXPECT_EQ(ui->dialogues.size(), 1u);

  projet->Vider();
  // Truncated XML, by contrast, ends the whole load with an exception.
  WriteFileText(kernfold + "Modele/Compta/Casse.mdl", "<TzrModele><");
  EXPECT_THROW(projet->ChargerTout(nullptr, false, false, "", false, {}, false), ExceptionDetail);
  // The flag must fall on the error path too, or the project would look busy for good after one
  // bad file.
  EXPECT_FALSE(projet->GetIsEnChargement());

  // Through the project server: not available here, and the flag is reset as well.
  TzrLogin login;
  login.SetTypeLogin(cTCPIP);
  TzrProjetData distant(nullptr, &login, nullptr, "Ventes", kernfold);
  EXPECT_THROW(distant.ChargerTout(nullptr, false, false, "", false, {}, false), ExceptionDetail);
  EXPECT_FALSE(distant.GetIsEnChargement());
}

}  // namespace
}  // namespace vantelo
