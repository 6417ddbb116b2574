/*
 * Exercises the backups a project makes of its own folder and its work under Subversion, on real
 * folders in a temporary directory. The first tests run SauvegarderSource or PreparerChargement
 * and look at which sibling folders exist afterwards. The later ones create a repository with two
 * working copies through the svn programs, which must be installed, and let one project receive
 * what the other commits. Questions and commit messages are answered by the fixture's ui, whose
 * queued answers have to be set before the call that uses them.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Processus.h"
#include "core/SettingsIni.h"
#include "project/Projet.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;
using testing::ProjetFixture;
using testing::ReadFileText;
using testing::TempDir;
using testing::WriteFileText;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* aNom, const std::string& aValeur) : FNom(aNom) {
    // The value is copied before setenv, since the pointer from getenv may no longer be valid
    // after it.
    if (const char* v = getenv(aNom)) FAncien = v;
    setenv(aNom, aValeur.c_str(), 1);
  }
  // A variable that did not exist before is removed, not set to empty. Nested objects undo their
  // changes in reverse order.
  ~ScopedEnv() {
    if (FAncien)
      setenv(FNom, FAncien->c_str(), 1);
    else
      unsetenv(FNom);
  }

 private:
  // Kept as a pointer, so the name must outlive the object, as a string literal does.
  const char* FNom;
  std::optional<std::string> FAncien;
};

// Sorted because directory_iterator gives no fixed order. A missing folder makes it throw, so a
// caller unsure of the folder tests for it first.
std::vector<std::string> SousDossiers(const fs::path& aDossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(aDossier))
    if (e.is_directory()) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

void Svn(std::vector<std::string> aArguments) {
  aArguments.insert(aArguments.begin(), "svn");
  aArguments.push_back("--non-interactive");
  ProcessOptions o;
  o.arguments = aArguments;
  o.captureOutput = true;
  o.captureErrors = true;
  const ProcessResult r = RunProcess(o);
  // The program name was put in front, so index 1 is the svn command. A failure here ends this
  // function alone; the calling test goes on.
  ASSERT_TRUE(r.started && r.exitCode == 0) << aArguments[1] << ": " << r.output;
}

class ProjetSauvegardeTest : public ProjetFixture {
 protected:
  std::unique_ptr<TzrProjetData> Projet(const std::string& aKernfold, const std::string& aNom = "Ventes") {
    return std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, aNom, aKernfold);
  }
  // The commit messages the next input boxes answer.
  void Messages(std::vector<std::optional<std::string>> aMessages) {
    // An empty optional cancels its input box. The boxes use up the answers in order, whichever
    // project opens them.
    ui->demandesSaisie.clear();
    ui->saisies = std::move(aMessages);
  }
  // A project folder with a [Sauvegarde] section keeping aCount backups.
  std::string KernfoldAvecSauvegarde(int aCount) {
    // The presence of the section also keeps SauvegarderSource from asking its question, so the
    // file has to be on disk before that call.
    const std::string k = Kernfold("Ventes");
    fs::create_directories(k);
    SettingsIni ini(k + "Intake.ini");
    ini.WriteInteger("Sauvegarde", "NbSauvegarde", aCount);
    ini.UpdateFile();
    return k;
  }
};

TEST_F(ProjetSauvegardeTest, BackupNameAndRecognition) {
  auto projet = Projet(Kernfold("Ventes"));
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024. With tm_isdst at -1,
  // mktime works out summer time itself, and the name shows 09h05 whatever the time zone of the
  // machine.
  t.tm_year = 124;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_isdst = -1;
  projet->SetDossierSauvegarde("/sauvegardes");
  EXPECT_EQ(projet->NomDossierBackup(std::mktime(&t)), "/sauvegardes/Ventes Backup 2024-03-07 09h05m00");

  struct Cas {
    int langue;
    const char* nom;
    bool attendu;
  };
  // A backup's name needs the project's name, a space and the active language's word for a backup.
  // What follows is not checked, so "Ventes Backup notes" counts. French and English share the
  // word, Spanish has another.
  for (const Cas& c : std::vector<Cas>{{kLangueFrancais, "Ventes Backup 2024-03-07 09h05m00", true},
                                       {kLangueAnglais, "Ventes Backup 2024-03-07 09h05m00", true},
                                       {kLangueFrancais, "Ventes Backup notes", true},
                                       {kLangueFrancais, "Achats Backup 2024-03-07 09h05m00", false},
                                       {kLangueFrancais, "VentesBackup 2024-03-07 09h05m00", false},
                                       {kLangueEspagnol, "Ventes Backup 2024-03-07 09h05m00", false},
                                       {kLangueEspagnol, "Ventes Copia de seguridad 1", true}}) {
    ActiverLangue(c.langue);
    EXPECT_EQ(projet->IsDossierBackup(c.nom), c.attendu) << c.nom << " " << c.langue;
  }
  // The language outlives the test, so it is put back for those that follow.
  ActiverLangue(kLangueFrancais);
}

TEST_F(ProjetSauvegardeTest, BackupCopiesDefinitionFilesOnly) {
  const std::string k = KernfoldAvecSauvegarde(5);
  WriteFileText(fs::path(k) / "Modele" / "Ventes" / "Ventes.MDL", "m");
  WriteFileText(fs::path(k) / "Modele" / "Ventes" / "Ventes.inf", "i");
  WriteFileText(fs::path(k) / "Correspondance" / "Pays.cor", "c");
  WriteFileText(fs::path(k) / "notes.txt", "t");
  auto projet = Projet(k);
  projet->SauvegarderSource();
  const auto backups = SousDossiers(dossiers.Path());
  // "Ventes" is a prefix of the backup's name and sorts before it, so index 1 is the backup.
  ASSERT_EQ(backups.size(), 2u);  // the project and its backup
  const fs::path b = dossiers.Path() / backups[1];
  EXPECT_TRUE(projet->IsDossierBackup(backups[1]));
  EXPECT_EQ(ReadFileText(b / "Modele" / "Ventes" / "Ventes.MDL"), "m");
  EXPECT_TRUE(fs::exists(b / "Modele" / "Ventes" / "Ventes.inf"));
  EXPECT_TRUE(fs::exists(b / "Correspondance" / "Pays.cor"));
  EXPECT_TRUE(fs::exists(b / "Intake.ini"));
  EXPECT_FALSE(fs::exists(b / "notes.txt"));
}

TEST_F(ProjetSauvegardeTest, PruningKeepsTheNewestExactBackupsOnly) {
  struct Cas {
    int langue;
    // Number of backups to keep, the new one included: 2 leaves the new one and 2022, 1 leaves the
    // new one alone, and 5 prunes nothing because there are just four.
    int count;
    std::vector<std::string> restants;  // besides "Ventes" and the new backup
  };
  const std::vector<std::string> anciens = {"Ventes Backup 2020-01-01 00h00m00", "Ventes Backup 2021-01-01 00h00m00",
                                            "Ventes Backup 2022-01-01 00h00m00"};
  // Pruning wants the exact date form up to the end of the name and the same project, so these
  // three stay. It is stricter than IsDossierBackup, which accepts "Ventes Backup notes".
  const std::vector<std::string> voisins = {"Ventes Backup notes", "Ventes Backup 2019-01-01 00h00m00 copie",
                                            "Achats Backup 2018-01-01 00h00m00"};
  for (const Cas& c : std::vector<Cas>{
           {kLangueFrancais, 2, {"Ventes Backup 2022-01-01 00h00m00"}},
           {kLangueFrancais, 1, {}},
           {kLangueFrancais, 5, anciens},
           {kLangueEspagnol, 1, anciens},  // backups not recognised in Spanish: none pruned
       }) {
    fs::remove_all(dossiers.Path());
    const std::string k = KernfoldAvecSauvegarde(c.count);
    WriteFileText(fs::path(k) / "a.mdl", "x");
    for (const auto& n : anciens) fs::create_directories(dossiers.Path() / n);
    for (const auto& n : voisins) WriteFileText(dossiers.Path() / n / "garde.mdl", "g");
    ActiverLangue(c.langue);
    auto projet = Projet(k);
    projet->SauvegarderSource();
    ActiverLangue(kLangueFrancais);
    std::vector<std::string> attendus = c.restants;
    attendus.insert(attendus.end(), voisins.begin(), voisins.end());
    attendus.push_back("Ventes");
    std::vector<std::string> reste;
    // A new folder that holds a.mdl adds 1 and one without it adds 100, so a total of 1 means
    // exactly one new backup, with the file copied.
    int nouveaux = 0;
    for (const auto& n : SousDossiers(dossiers.Path())) {
      const bool connu = n == "Ventes" || std::find(anciens.begin(), anciens.end(), n) != anciens.end() ||
                         std::find(voisins.begin(), voisins.end(), n) != voisins.end();
      if (connu)
        reste.push_back(n);
      else
        nouveaux += fs::exists(dossiers.Path() / n / "a.mdl") ? 1 : 100;
    }
    EXPECT_EQ(nouveaux, 1);
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(reste, attendus) << "count " << c.count << " langue " << c.langue;
  }
}

TEST_F(ProjetSauvegardeTest, QuestionWithoutSectionAndAnswerStored) {
  const std::string k = Kernfold("Ventes");
  WriteFileText(fs::path(k) / "a.mdl", "x");
  auto projet = Projet(k);
  // There is no Intake.ini yet, so the section is missing and the question is asked.
  ui->reponses = {{mrNo, false}};
  projet->SauvegarderSource();
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_NE(ui->dialogues[0].message.find("Sauvegarde automatique"), std::string::npos);
  EXPECT_FALSE(projet->IsSauvegardeAutomatique);
  EXPECT_EQ(SousDossiers(dossiers.Path()).size(), 1u);
  // The default passed is true, so false can only come from the stored answer.
  EXPECT_FALSE(SettingsIni(k + "Intake.ini").ReadBool("Sauvegarde", "IsSauvegardeAutomatique", true));
  projet->SauvegarderSource();  // the section now exists: no second question
  EXPECT_EQ(ui->dialogues.size(), 1u);
}

TEST_F(ProjetSauvegardeTest, LoadingRunBacksUpLoadableProjectsOnly) {
  struct Cas {
    const char* nom;
    bool dossier;
    bool utilisateurs;
    TKernfoldChargeableType attendu;
  };
  for (const Cas& c : std::vector<Cas>{{"Absent", false, false, rKernfoldInaccessible},
                                       {"Corrompu", true, false, rKernfoldCorrompu},
                                       {"Ventes", true, true, rChargeable}}) {
    const std::string k = c.utilisateurs ? KernfoldChargeable(c.nom) : Kernfold(c.nom);
    if (c.dossier) {
      // The corrupt project gets the same settings and file as the loadable one, so its lack of a
      // backup is due to its state.
      SettingsIni ini(k + "Intake.ini");
      ini.WriteInteger("Sauvegarde", "NbSauvegarde", 3);
      ini.UpdateFile();
      WriteFileText(fs::path(k) / "a.mdl", "x");
    }
    auto projet = Projet(k, c.nom);
    EXPECT_EQ(projet->PreparerChargement(), c.attendu == rChargeable) << c.nom;
    EXPECT_EQ(projet->Chargeable, c.attendu) << c.nom;
    std::size_t backups = 0;
    if (fs::exists(dossiers.Path()))
      for (const auto& n : SousDossiers(dossiers.Path())) backups += projet->IsDossierBackup(n) ? 1 : 0;
    EXPECT_EQ(backups, c.attendu == rChargeable ? 1u : 0u) << c.nom;
    if (c.attendu == rChargeable) {
      EXPECT_EQ(projet->CountSauvegarde, 3);  // the settings were read first
      ASSERT_NE(projet->zrUtilisateurList(), nullptr);
    }
  }
}

// A repository with two working copies of it: "Ventes" (the project) and "Autre".
class ProjetSVNTest : public ProjetSauvegardeTest {
 protected:
  void SetUp() override {
    ProjetSauvegardeTest::SetUp();
    ProcessOptions o;
    o.arguments = {"svnadmin", "create", (dossiers.Path() / "depot").string()};
    ASSERT_EQ(RunProcess(o).exitCode, 0);
    url = "file://" + (dossiers.Path() / "depot").string();
    Svn({"checkout", url, Kernfold("Ventes")});
    Svn({"checkout", url, Kernfold("Autre")});
    projet = Projet(Kernfold("Ventes"));
    projet->SetIsSVN(true);
    autre = Projet(Kernfold("Autre"), "Autre");
    autre->SetIsSVN(true);
  }
  // A text conflict on "Modele/a.mdl" in "Ventes".
  void Conflit() {
    // Revision 1 holds "base" and revision 2 "theirs". The uncommitted "mine" changes the same
    // line, so the update that brings revision 2 cannot merge, and svn leaves a.mdl.mine beside
    // the file. SVNUpdate returns true all the same. Of the two messages, projet uses the first
    // and autre the second.
    WriteFileText(fs::path(Kernfold("Ventes")) / "Modele" / "a.mdl", "base\n");
    ASSERT_TRUE(projet->SVNAdd(Kernfold("Ventes") + "Modele/"));
    Messages({"base", "theirs"});
    ASSERT_TRUE(projet->SVNCommit());
    ASSERT_TRUE(autre->SVNUpdate());
    WriteFileText(fs::path(Kernfold("Autre")) / "Modele" / "a.mdl", "theirs\n");
    ASSERT_TRUE(autre->SVNCommit());
    WriteFileText(fs::path(Kernfold("Ventes")) / "Modele" / "a.mdl", "mine\n");
    ASSERT_TRUE(projet->SVNUpdate());
    ASSERT_TRUE(fs::exists(fs::path(Kernfold("Ventes")) / "Modele" / "a.mdl.mine"));
  }
  void FusionParProgramme(const std::string& aProgramme) {
    SettingsIni ini(projet->FichierIniIntake());
    ini.WriteString("SVN", "ProgrammeFusion", aProgramme);
    ini.UpdateFile();
  }
  std::string url;
  std::unique_ptr<TzrProjetData> projet;
  std::unique_ptr<TzrProjetData> autre;
};

TEST_F(ProjetSVNTest, CommitUpdateLogAndBlame) {
  WriteFileText(fs::path(Kernfold("Ventes")) / "Intake.ini", "[Parametre]\n");
  ASSERT_TRUE(projet->SVNAdd(Kernfold("Ventes") + "Intake.ini"));
  Messages({std::nullopt});
  EXPECT_FALSE(projet->SVNCommit());  // cancelled: nothing committed
  Messages({"premier envoi"});
  ASSERT_TRUE(projet->SVNCommit());
  ASSERT_TRUE(autre->SVNUpdate());
  EXPECT_TRUE(fs::exists(fs::path(Kernfold("Autre")) / "Intake.ini"));
  ui->informations.clear();
  ASSERT_TRUE(projet->SVNLog(Kernfold("Ventes") + "Intake.ini"));
  ASSERT_TRUE(projet->SVNBlame(Kernfold("Ventes") + "Intake.ini"));
  ASSERT_EQ(ui->informations.size(), 2u);
  EXPECT_NE(ui->informations[0].find("premier envoi"), std::string::npos);
  EXPECT_NE(ui->informations[1].find("[Parametre]"), std::string::npos);
}

TEST_F(ProjetSVNTest, FailingOrMissingSvn) {
  TempDir journal;
  ScopedEnv env("VANTELO_JOURNAL_DIR", journal.Path().string() + "/");
  auto horsDepot = Projet(KernfoldChargeable("Libre"), "Libre");
  EXPECT_TRUE(horsDepot->SVNUpdate());  // started; svn's refusal goes to the journal
  EXPECT_NE(ReadFileText(journal.Path() / "Journal.txt").find("svn update"), std::string::npos);
  {
    // PATH is reduced to a folder without svn, so the program cannot be started, and that is what
    // gives false. The old value returns at the end of the block.
    ScopedEnv path("PATH", journal.Path().string());
    EXPECT_FALSE(projet->SVNUpdate());
    EXPECT_FALSE(projet->SVNRevert());
  }
}

TEST_F(ProjetSVNTest, ConflictAnswers) {
  Conflit();
  const fs::path mine = fs::path(Kernfold("Ventes")) / "Modele" / "a.mdl.mine";
  struct Cas {
    // The standard commands "true" and "false" play the merge editor: they exit with 0 and 1 and
    // leave the file alone. Exit code 0 counts as resolved; 1 brings the question back, and the
    // second reply answers it.
    const char* programme;                  // merge program setting
    std::vector<TModalResult> reponses;     // answers given in order
    bool exception;                         // the load is stopped
    bool mineRestante;                      // the conflict is still there
    std::size_t questions;
  };
  for (const Cas& c : std::vector<Cas>{
           {"", {mrCancel}, true, true, 1},           // Exit
           {"", {}, true, true, 1},                   // nobody answers: Exit, never waits
           {"false", {mrYes, mrCancel}, true, true, 2},  // editor left it unresolved: asked again
           {"true", {mrYes}, false, false, 1},        // editor resolved it
       }) {
    // Makes a resolved conflict again: the revert drops the local state, the update to revision 1
    // restores "base", and a new "mine" clashes with revision 2 as in Conflit.
    if (!fs::exists(mine)) {
      Svn({"revert", "-R", Kernfold("Ventes")});
      Svn({"update", "-r", "1", Kernfold("Ventes")});
      WriteFileText(fs::path(Kernfold("Ventes")) / "Modele" / "a.mdl", "mine\n");
      ASSERT_TRUE(projet->SVNUpdate());
      ASSERT_TRUE(fs::exists(mine));
    }
    FusionParProgramme(c.programme);
    ui->dialogues.clear();
    ui->reponses.clear();
    for (TModalResult r : c.reponses) ui->reponses.push_back({r, false});
    bool leve = false;
    try {
      projet->ResoudreConflitSVN();
    } catch (const ExceptionDetail& e) {
      leve = true;
      EXPECT_NE(e.Detail().find("a.mdl"), std::string::npos);
    }
    EXPECT_EQ(leve, c.exception) << c.programme;
    EXPECT_EQ(fs::exists(mine), c.mineRestante) << c.programme;
    ASSERT_EQ(ui->dialogues.size(), c.questions) << c.programme;
    // The Yes button is offered when a merge program is set and left out when there is none.
    EXPECT_EQ(Contient(ui->dialogues[0].boutons, mbYes), std::string(c.programme) != "");
  }
  // Global revert.
  Svn({"update", "-r", "1", Kernfold("Ventes")});
  WriteFileText(fs::path(Kernfold("Ventes")) / "Modele" / "a.mdl", "mine\n");
  ASSERT_TRUE(projet->SVNUpdate());
  ASSERT_TRUE(fs::exists(mine));
  ui->dialogues.clear();
  // No gives up the local changes: a.mdl.mine disappears and the load is not stopped.
  ui->reponses = {{mrNo, false}};
  EXPECT_NO_THROW(projet->ResoudreConflitSVN());
  EXPECT_FALSE(fs::exists(mine));
}

TEST_F(ProjetSVNTest, RenameAndDeleteWithAndWithoutVersionControl) {
  for (bool svn : {true, false}) {
    const std::string k = svn ? Kernfold("Ventes") : KernfoldChargeable("Libre");
    auto p = svn ? nullptr : Projet(k, "Libre");
    TzrProjet* cible = svn ? projet.get() : p.get();
    const std::string racine = k + "Modele/";
    // The .inf file bears its folder's name, so renaming the folder has to rename this file too,
    // to Achats.inf.
    WriteFileText(fs::path(racine) / "Ventes" / "Ventes.inf", "<d/>");
    WriteFileText(fs::path(racine) / "Ventes" / "a.mdl", "m");
    if (svn) {
      ASSERT_TRUE(projet->SVNAdd(racine));
      Messages({"dossiers"});
      ASSERT_TRUE(projet->SVNCommit());
    }
    // A new name with a separator is refused, and so is "..", which would be the project folder
    // itself. Both calls come before the valid rename, whose success shows that the refusals left
    // "Ventes" in place.
    EXPECT_FALSE(TzrProjet::ClassRenommerDossier(nullptr, cible, racine, "Ventes", "a/b"));
    EXPECT_FALSE(TzrProjet::ClassRenommerDossier(nullptr, cible, racine, "..", "Achats"));
    ASSERT_TRUE(TzrProjet::ClassRenommerDossier(nullptr, cible, racine, "Ventes", "Achats")) << svn;
    EXPECT_FALSE(fs::exists(fs::path(racine) / "Ventes"));
    EXPECT_TRUE(fs::exists(fs::path(racine) / "Achats" / "Achats.inf"));
    EXPECT_TRUE(fs::exists(fs::path(racine) / "Achats" / "a.mdl"));
    if (svn) {
      // Under Subversion the rename stays in the working copy until this commit. The other copy
      // gets the new folder and loses the old one when it updates.
      Messages({"renommage"});
      ASSERT_TRUE(projet->SVNCommit());
      ASSERT_TRUE(autre->SVNUpdate());
      EXPECT_TRUE(fs::exists(fs::path(Kernfold("Autre")) / "Modele" / "Achats" / "Achats.inf"));
      EXPECT_FALSE(fs::exists(fs::path(Kernfold("Autre")) / "Modele" / "Ventes"));
    }
    // racine ends in "Modele/", so ".." would mean the whole project folder, which is why k is
    // checked next.
    EXPECT_FALSE(TzrProjet::ClassSupprimerDossier(nullptr, cible, racine, ".."));
    EXPECT_TRUE(fs::exists(k));
    ASSERT_TRUE(TzrProjet::ClassSupprimerDossier(nullptr, cible, racine, "Achats")) << svn;
    EXPECT_FALSE(fs::exists(fs::path(racine) / "Achats"));
    if (svn) {
      Messages({"suppression"});
      ASSERT_TRUE(projet->SVNCommit());
      ASSERT_TRUE(autre->SVNUpdate());
      EXPECT_FALSE(fs::exists(fs::path(Kernfold("Autre")) / "Modele" / "Achats"));
    }
  }
}

}  // namespace
}  // namespace vantelo
