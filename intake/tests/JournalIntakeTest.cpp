// The run log and the error log, byte for byte against golden files in both forms and both
// encodings; the set-aside of a CSV log with another header; the fall-back file; the record
// nobody could write; records of several processes.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/Messages.h"
#include "project/JournalRun.h"
#include "intake/tests/IntakeFixture.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;
using testing::DateRun;
using testing::IntakeFixture;
using testing::LireOctets;

// Drives the run's log writers on a project in a temporary folder, then reads back the files,
// dialogues and journal row they leave. The project's CSV and Unicode flags choose the form and
// encoding, so a test that depends on them sets them before the first write. The fixture's
// maintenant acts as the clock, which makes stamps and file name suffixes predictable. Other
// inputs travel through the fields of run, which keep their values between writes. Several tests
// put a directory or a foreign file where a log belongs, to force the other paths.
class JournalIntakeTest : public IntakeFixture {
 protected:
  // The two run records and the three error records of the golden files.
  void EcrireLesRecords() {
    // The golden test calls this method four times on one fixture, so the models are made on the
    // first call and reused.
    if (!editions) {
      editions = Simple("Éditions");
      Champ(editions, "VILLE");
      clients = Simple("Clients");
      clients->SetModeInsertion(iInsertUpdate);
    }
    // The previous call left the clock at 10:20:30.400 and the counters filled. Both go back to
    // their start values, or the later cases would differ from the first.
    maintenant = DateRun();
    run.FCompteurs = {};
    run.TempDepartETL = DateRun();
    // The milliseconds matter: from 10:20:30.400 to 10:21:00.000 the load lasts 29.6 seconds.
    const double debut = EncodeDateTime({2026, 12, 18, 10, 20, 30, 400});
    const double fin = EncodeDateTime({2026, 12, 18, 10, 21, 0, 0});
    run.EcrireLogDebut(projet.get());
    run.EcrireLog(projet.get(), editions, 1234, EncodeDate(2026, 12, 18), debut, fin, true);
    // Set between the two records, so that one is written with empty counters and the other with
    // filled ones.
    run.FCompteurs = {true, 1, 2, 3, 4};
    run.EcrireLog(projet.get(), clients, 10, EncodeDate(2026, 12, 18), debut, fin, false);

    maintenant = debut;
    // The text combines a separator, quotes, a line break and an accented letter, which test both
    // the CSV form and the encoding.
    run.EcrireLogErreur(projet.get(), 12, "Échec; \"x\"\r\nligne 2", editions);
    run.EcrireLogErreur(projet.get(), 0, "Sans modèle", nullptr);
    run.EcrireLogErreur(projet.get(), -1, "Début", nullptr);
  }
  TzrModele* editions = nullptr;
  TzrModele* clients = nullptr;
};

TEST_F(JournalIntakeTest, RecordsMatchTheGoldenFilesInBothFormsAndEncodings) {
  struct Cas {
    bool csv;
    bool unicode;
    const char* log;
    const char* erreur;
  };
  const Cas cas[] = {
      {false, true, "Log.txt", "LogErreur.txt"},
      {false, false, "Log_ansi.txt", "LogErreur_ansi.txt"},
      {true, true, "Log.csv", "LogErreur.csv"},
      {true, false, "Log_ansi.csv", "LogErreur_ansi.csv"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.log);
    // Both encodings of a form write to the same name, such as Log.txt, and the writers append.
    // Without this removal the second case would also contain the records of the first.
    for (const auto& entree : fs::directory_iterator(Kernfold()))
      if (entree.path().filename().string().starts_with("Log")) fs::remove(entree.path());
    projet->IsGenererJournalCSV = c.csv;
    projet->SetIsUnicode(c.unicode);
    EcrireLesRecords();
    const std::string extension = c.csv ? ".csv" : ".txt";
    EXPECT_EQ(Lire("Log" + extension), Golden(c.log));
    EXPECT_EQ(Lire("LogErreur" + extension), Golden(c.erreur));
  }
}

TEST_F(JournalIntakeTest, RegionalSeparatorsShapeDatesAndTimes) {
  SetFormatMachine(testing::FormatRegional(".", "-"));
  const TEnregistrementLog enregistrement =
      EnregistrementLog(*projet, *Simple("Ventes"), 5, EncodeDate(2026, 12, 18),
                        EncodeDateTime({2026, 12, 18, 1, 2, 3, 4}), EncodeDateTime({2026, 12, 18, 1, 2, 4, 0}), true,
                        DateRun(), {}, run.ContexteLog, testing::FormatRegional(".", "-"));
  const std::string texte = TexteEnregistrementLog(enregistrement, "");
  EXPECT_NE(texte.find("Date \t\t\t= 18.12.2026\r\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Start time \t\t= 01-02-03-004\r\n"), std::string::npos) << texte;
  // From 01:02:03.004 to 01:02:04.000 there are 996 ms, so the seconds stay at 00.
  EXPECT_NE(texte.find("Duration \t\t= 00-00-00-996\r\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("ETL_StartDateTime \t= 18.12.2026 10-20-00-000\r\n"), std::string::npos) << texte;
}

TEST_F(JournalIntakeTest, CsvFieldsStayInTheirColumn) {
  const struct {
    const char* valeur;
    const char* champ;
  } cas[] = {
      {"simple", "simple"},
      {"a;b", "\"a;b\""},
      {"dit \"non\"", "\"dit \"\"non\"\"\""},
      {"l1\r\nl2\rl3\nl4", "l1 - l2 - l3 - l4"},
      {"", ""},
  };
  // A separator or a quote puts the field in quotes, with inner quotes doubled. A line break
  // becomes " - " instead, with CR LF counted as one break, so a record keeps to one line.
  for (const auto& c : cas) EXPECT_EQ(ChampCSVLog(c.valeur), c.champ) << c.valeur;
}

TEST_F(JournalIntakeTest, CsvHeaderIsComparedWithoutRegardToCase) {
  projet->IsGenererJournalCSV = true;
  projet->SetIsUnicode(true);
  TzrModele* modele = Simple("Ventes");
  run.EcrireLog(projet.get(), modele, 1, DateRun(), DateRun(), DateRun(), true);
  std::string texte = Lire("Log.csv");
  const std::size_t finEntete = texte.find("\r\n");
  // Only the header is lowered, up to the first line end. Starting at 3 leaves alone the length of
  // a UTF-8 byte order mark.
  for (std::size_t i = 3; i < finEntete; ++i) texte[i] = static_cast<char>(std::tolower(texte[i]));
  testing::WriteFileText(Kernfold() / "Log.csv", texte);

  run.EcrireLog(projet.get(), modele, 2, DateRun(), DateRun(), DateRun(), true);
  const std::string relu = Lire("Log.csv");
  // The earlier content must survive as an exact prefix, lowered header included, which shows that
  // the file was neither rewritten nor replaced.
  EXPECT_TRUE(relu.starts_with(texte)) << "appended to the file as it was";
  EXPECT_EQ(relu.find("\r\nVersion;"), std::string::npos) << "no second header";
  for (const auto& entree : fs::directory_iterator(Kernfold()))
    EXPECT_FALSE(entree.path().filename().string().starts_with("Log_")) << "nothing set aside";
}

TEST_F(JournalIntakeTest, AnotherHeaderIsSetAsideAndNeverReplacesAFile) {
  projet->IsGenererJournalCSV = true;
  TzrModele* modele = Simple("Ventes");
  const std::string suffixe = projet->FichierLog(true, "_20261218_1000");
  // Two earlier versions of the log: the second set-aside of the same second takes "_2".
  for (const char* ancien : {"Ancien;Entete;\r\nA;B;\r\n", "Autre;\r\nC;\r\n"}) {
    // Each pass overwrites the log just created. The clock does not move between passes, so both
    // set-asides want the same name.
    testing::WriteFileText(Kernfold() / "Log.csv", ancien);
    run.EcrireLog(projet.get(), modele, 1, DateRun(), DateRun(), DateRun(), true);
    EXPECT_TRUE(Lire("Log.csv").starts_with("Version;Model;")) << ancien;
  }
  // The first set-aside must still hold its own bytes after the second one.
  EXPECT_EQ(LireOctets(suffixe), "Ancien;Entete;\r\nA;B;\r\n");
  EXPECT_EQ(LireOctets(projet->FichierLog(true, "_20261218_1000_2")), "Autre;\r\nC;\r\n");
}

TEST_F(JournalIntakeTest, AnUnopenableLogFallsBackToTheSuffixedFile) {
  projet->IsGenererJournalCSV = false;
  projet->SetIsUnicode(true);
  fs::create_directory(Kernfold() / "LogErreur.txt");  // not a file that can be appended to
  maintenant = EncodeDateTime({2026, 12, 18, 10, 20, 30, 0});
  run.EcrireLogErreur(projet.get(), 3, "Panne", nullptr);
  // The clock has not moved, so this record gets the same suffix and must be added to the same
  // fall-back file.
  run.EcrireLogErreur(projet.get(), 4, "Encore", nullptr);
  const std::string secours = LireOctets(projet->FichierLogErreur(false, "_20261218_102030"));
  const std::string ligne = Msg(strrs_ImpLireFichier, projet->FichierLogErreur(false, "")) + "\r\n";
  EXPECT_TRUE(secours.starts_with("\xEF\xBB\xBF" + ligne)) << secours;
  EXPECT_NE(secours.find("Error \t\t= Panne\r\n"), std::string::npos);
  EXPECT_NE(secours.find(ligne + "Version"), std::string::npos) << "each record names the file it missed";
  EXPECT_NE(secours.find("Error \t\t= Encore\r\n"), std::string::npos);
  EXPECT_TRUE(ui->dialogues.empty());
}

TEST_F(JournalIntakeTest, ARecordNoFileTakesIsToldInEveryProduct) {
  for (TProduitType produit : {pData, pIntake, pIntakeWin}) {
    testing::ScopedProduitType type(produit);
    ui->dialogues.clear();
    // The folder does not exist, so neither the usual file nor the suffixed one can be created.
    // Joining an empty name gives the path its closing separator.
    projet->SetCheminKernfold((dossiers.Path() / "absent" / "").string());
    run.EcrireLogErreur(projet.get(), 1, "Panne", nullptr);
    ASSERT_EQ(ui->dialogues.size(), 1u) << produit;
    // The message names the suffixed file, the last one tried.
    EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ImpLireFichier, projet->FichierLogErreur(false, "_20261218_102000")));
  }
}

TEST_F(JournalIntakeTest, StartLinesWithoutAFileGoToTheErrorLog) {
  projet->SetIsUnicode(true);
  fs::create_directory(Kernfold() / "Log.txt");
  run.EcrireLogDebut(projet.get());
  const std::string erreur = Lire("LogErreur.txt");
  EXPECT_NE(erreur.find("Row number = -1\r\n"), std::string::npos) << erreur;
  // The error record carries the message for the run log under its usual name, without a suffix.
  EXPECT_NE(erreur.find(Msg(strrs_ImpOuvrirFichier, projet->FichierLog(false, ""))), std::string::npos);
  ASSERT_EQ(ui->dialogues.size(), 1u) << "the Data product also shows it";
}

TEST_F(JournalIntakeTest, ErrorRecordMarksTheJournalRow) {
  TzrModele* modele = Simple("Ventes");
  run.tvModele.AddChild(nullptr, "x", modele)->SetCheck(CheckState::Checked);
  run.RemplirResultat();
  // The error record finds its journal row through this index, so the rows must be filled first.
  run.IndexResultat = 0;
  run.EcrireLogErreur(projet.get(), 0, "Panne", modele);
  EXPECT_EQ(run.lvResultat[0].SubItems[0], "Erreur");
  EXPECT_EQ(run.lvResultat[0].SubItems[1], "Panne");
  EXPECT_EQ(run.HintJournal(0), "Panne");
  EXPECT_EQ(run.HintJournal(1), "");
}

TEST_F(JournalIntakeTest, ProcessesNeverInterleaveRecords) {
  projet->IsGenererJournalCSV = false;
  TzrModele* modele = Simple("Ventes");
  constexpr int kProcessus = 4;
  constexpr int kRecords = 50;
  std::vector<pid_t> enfants;
  for (int p = 0; p < kProcessus; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit, so it runs neither the fixture's teardown, which would act
    // on the folder it shares with its parent, nor the remaining tests.
    if (pid == 0) {
      for (int r = 0; r < kRecords; ++r)
        run.EcrireLog(projet.get(), modele, p * 1000 + r, DateRun(), DateRun(), DateRun(), true);
      ::_exit(0);
    }
    enfants.push_back(pid);
  }
  // All the children must have ended before the log is read, or the count could miss records.
  for (pid_t pid : enfants) {
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  }
  // Every record is whole: its 21 lines and its end, one after the other.
  const std::string texte = Lire("Log.txt");
  const std::string unRecord = TexteEnregistrementLog(
      EnregistrementLog(*projet, *modele, 0, DateRun(), DateRun(), DateRun(), true, 0, {}, run.ContexteLog,
                        testing::FormatRegional()),
      FinEnregistrementLog());
  std::size_t position = 0, records = 0;
  while (position < texte.size()) {
    const std::size_t fin = texte.find(FinEnregistrementLog(), position);
    // Text left without an end mark is a cut record. Stopping here also keeps npos out of the
    // position arithmetic below.
    ASSERT_NE(fin, std::string::npos);
    const std::string record = texte.substr(position, fin - position);
    // A record broken into by another process would have a different line count or would not begin
    // with its first label.
    EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 21);
    EXPECT_TRUE(record.starts_with("Version")) << record;
    position = fin + FinEnregistrementLog().size();
    ++records;
  }
  // Four processes with 50 records each make 200, so a lost record fails here even when the others
  // are whole.
  EXPECT_EQ(records, static_cast<std::size_t>(kProcessus * kRecords));
  EXPECT_FALSE(unRecord.empty());
}

}  // namespace
}  // namespace vantelo
