// The run driver over a project whose warehouse is the built-in Firebird file: checks, hand-over
// to the loaders, dates, stop, pause and resume from other threads, the one-run lock, the end of
// the run and the progress texts.

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "connectivity/Connection.h"
#include "connectivity/Entrepot.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/SettingsIni.h"
#include "intake/tests/IntakeFixture.h"
#include "model/file/ModeleFichier.h"
#include "model/warehouse/ModeleConso.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;
using testing::DateRun;
using testing::IntakeFixture;

// One warehouse file for the whole test program: made once, opened by each test, removed with
// its folder when the program ends.
const std::string& DossierEntrepot() {
  static const testing::TempDir dossier;
  // The lambda runs once, on the first call, so the Firebird lock set-up is done before a test
  // receives the folder and opens the warehouse in it.
  static const std::string chemin = [] {
    testing::VerrousFirebirdPrives();
    return dossier.Path().string();
  }();
  return chemin;
}

// A loader that records what it is given and does what the test asks during a load.
class ChargeurTest : public IChargeurIntake {
 public:
  // One "loader:model" entry for each load, in call order, for example "DW:M1".
  std::vector<std::string> charges;
  // Names of the models whose load must report an error.
  std::set<std::string> enErreur;
  // Runs inside the load, on the thread of the run, so a test can pause, stop or throw in the
  // middle of a model.
  std::function<void(TfIntakeWin&, TzrModele&)> pendant;
  std::atomic<int> annulations{0};

  bool ChargerModeleDW(TfIntakeWin& aRun, TzrModele& aModele) override { return Charger(aRun, aModele, "DW"); }
  bool ExporterModeleConsoCSV(TfIntakeWin& aRun, TzrModeleConso& aModele) override {
    return Charger(aRun, aModele, "Conso");
  }
  bool ExporterModeleExcelCSV(TfIntakeWin& aRun, TzrModeleExcel& aModele) override {
    return Charger(aRun, aModele, "Excel");
  }
  bool ExporterModeleTexteCSV(TfIntakeWin& aRun, TzrModeleTexte& aModele) override {
    return Charger(aRun, aModele, "Texte");
  }
  bool ExporterModeleCSV(TfIntakeWin& aRun, TzrModele& aModele) override { return Charger(aRun, aModele, "CSV"); }
  void AnnulerTransaction(TfIntakeWin&) override { ++annulations; }

 private:
  // The entry is recorded before the hook is called, so a load that is stopped or throws still
  // shows in charges. The result is true for an error, which is the meaning the run gives to it.
  bool Charger(TfIntakeWin& aRun, TzrModele& aModele, const std::string& aType) {
    charges.push_back(aType + ":" + aModele.GetNom());
    if (pendant) pendant(aRun, aModele);
    return enErreur.count(aModele.GetNom()) > 0;
  }
};

// Drives whole runs with the recording loader in place of the real ones. The usual order is:
// SetUp, add models, set the hook or the errors, Preparer, then ExecuterETL. Some tests call
// TearDown and SetUp themselves to get a fresh project for each case.
class IntakeRunTest : public IntakeFixture {
 protected:
  void SetUp() override {
    // Set before the base SetUp and InitialiserDW, so the folder is known by the time the
    // warehouse connection is prepared.
    setenv("VANTELO_DATA_DIR", DossierEntrepot().c_str(), 1);
    IntakeFixture::SetUp();
    dw->InitialiserDW();
    projet->SetIsUnicode(true);
    // The loader and the run are members and survive a TearDown and SetUp inside a test. Records,
    // errors and hooks of the previous case have to be cleared here, so a test must set its own
    // after SetUp.
    chargeur.charges.clear();
    chargeur.enErreur.clear();
    chargeur.pendant = nullptr;
    chargeur.annulations = 0;
    run.SetChargeur(&chargeur);
    ui->reponses.clear();
    ui->dialogues.clear();
  }
  // The tree of the project's models, then the run's set-up.
  void Preparer() {
    // The tree comes first because Initialiser looks at it to decide whether a warehouse is
    // needed: with CSV models alone it opens nothing.
    run.ChargerModeleIntake(projet.get(), run.tvModele, false);
    run.Initialiser(projet.get());
  }
  void TearDown() override {
    // The project is released while the variable is still set; the folder setting goes last.
    IntakeFixture::TearDown();
    unsetenv("VANTELO_DATA_DIR");
  }
  // n plain models loaded into the warehouse, named M1..Mn, which the run takes in that order
  // (the journal list runs the tree from its last node).
  std::vector<TzrModele*> Modeles(int n) {
    std::vector<TzrModele*> modeles(static_cast<std::size_t>(n));
    // Created from the highest number down. For n = 3 the tree holds M3, M2, M1 and is run from
    // its end: M1, M2, M3. The index i - 1 still puts M1 at position 0 of the result.
    for (int i = n; i >= 1; --i) modeles[static_cast<std::size_t>(i - 1)] = Simple("M" + std::to_string(i));
    return modeles;
  }
  std::string LireIni(const std::string& aCle) const {
    // Opens the file anew at each call, so it sees what the run has written. The default
    // "<absent>" tells a missing key from an empty value.
    return SettingsIni(projet->FichierIniIntake()).ReadString("Execution", aCle, "<absent>");
  }

  ChargeurTest chargeur;
};

TEST_F(IntakeRunTest, AnEmptyListStillRunsTheEndStepsOnTheBuiltInWarehouse) {
  run.Initialiser(projet.get());
  TzrConnection* destination = dw->zrConnectionDestination();
  ASSERT_NE(destination, nullptr);
  EXPECT_TRUE(destination->IsConnected()) << "an empty tree still opens the warehouse";

  EXPECT_FALSE(run.ExecuterETL());
  // The fixture's clock does not move, so the total is exactly zero.
  EXPECT_EQ(run.labTempEcoule, "Temps total  00:00:00 000");
  EXPECT_EQ(run.sbIntakeWin[1], run.labTempEcoule);
  EXPECT_FALSE(destination->IsConnected()) << "closed at the end of the run";
  EXPECT_NE(LireIni("DateETL"), "<absent>");
  EXPECT_NE(LireIni("FinETL"), "<absent>");
  EXPECT_TRUE(run.actExecuter);
  EXPECT_FALSE(run.actPause);
  EXPECT_FALSE(run.actArreter);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_FALSE(run.panBarreGeneralVisible);
  // With no model, the log holds just the byte order mark, two rules of 55 underscores and an
  // empty line.
  EXPECT_EQ(Lire("Log.txt"), "\xEF\xBB\xBF" + std::string(55, '_') + "\r\n" + std::string(55, '_') + "\r\n\r\n");
}

TEST_F(IntakeRunTest, ModelsFailingTheChecksAreReportedAndNotLoaded) {
  TzrModele* cache = Simple("Cache");
  dynamic_cast<TzrChampBI*>(cache->zrChampBIList().GetItem(0))->SetIsVisible(false);
  // The one real field is hidden, and a group is added beside it. The group must not count as a
  // destination field, so the model is still refused.
  auto* groupe = new TzrChampBI(cache, &cache->zrChampBIList(), "Groupe", nullptr);
  cache->zrChampBIList().Add(groupe);
  // This model can be exported itself, but SurExport, which reads it as a source, must be refused
  // because its rows do not go to the warehouse.
  TzrModele* csv = Simple("Export");
  csv->SetDestinationType(iCSV);
  EnDW("SansSources", {nullptr, nullptr});
  EnDW("SurExport", {csv});
  TzrModele* bon = Simple("Bon");
  // An earlier good date, to show below that a refused model keeps it.
  cache->SetDateDernierETLOK(1.0);
  Preparer();

  EXPECT_TRUE(run.ExecuterETL());
  // The run meets Export first, as the source under SurExport, then refuses SurExport and
  // SansSources, loads Bon and refuses Cache. One refusal does not end the run, yet the result is
  // true.
  EXPECT_EQ(chargeur.charges, (std::vector<std::string>{"CSV:Export", "DW:Bon"}));
  const std::string erreurs = Lire("LogErreur.txt");
  const std::string attendues[] = {"Error \t\t= Aucun champ destination\r\n",
                                   "Error \t\t= Modèle source de la table Compta/Absent introuvable\r\n",
                                   "Error \t\t= La destination de l'export du modèle source Export n'est pas le "
                                   "Datawarehouse\r\n"};
  for (const std::string& attendue : attendues) EXPECT_NE(erreurs.find(attendue), std::string::npos) << attendue;
  // Both missing sources are reported.
  std::size_t manquantes = 0;
  for (std::size_t p = 0; (p = erreurs.find("introuvable", p)) != std::string::npos; ++p) ++manquantes;
  EXPECT_EQ(manquantes, 2u);
  const std::string log = Lire("Log.txt");
  // A refused model still gets its record, with an empty block length and 0 rows.
  EXPECT_NE(log.find("Model \t\t\t= Compta/Cache\r\nType \t\t\t= Simple model\r\nInsert mode \t\t= Delete "
                     "table/Insert\r\nLength of block \t= \r\nNumber of rows \t\t= 0\r\n"),
            std::string::npos);
  EXPECT_NE(log.find("Result \t\t\t= Erreur\r\n"), std::string::npos);
  // The last-run date moves even for a refused model; the last-good-run date does not.
  EXPECT_EQ(cache->DateDernierETL(), DateRun());
  EXPECT_EQ(cache->DateDernierETLOK(), 1.0);
  EXPECT_EQ(bon->DateDernierETLOK(), DateRun());
}

// The failing model is placed first, in the middle and last, so that neither a later success nor
// the position can hide an error. Just the failed model keeps an empty last-good date.
TEST_F(IntakeRunTest, TheRunFailsWhenAnyModelFailed) {
  const struct {
    int modeles;
    std::set<std::string> enErreur;
    bool echec;
  } cas[] = {
      {1, {"M1"}, true}, {1, {}, false}, {3, {"M1"}, true}, {3, {"M3"}, true}, {3, {}, false}, {3, {"M2"}, true},
  };
  for (const auto& c : cas) {
    TearDown();
    SetUp();
    std::vector<TzrModele*> modeles = Modeles(c.modeles);
    // After SetUp, which empties this set.
    chargeur.enErreur = c.enErreur;
    Preparer();
    EXPECT_EQ(run.ExecuterETL(), c.echec) << c.modeles << " " << c.enErreur.size();
    for (TzrModele* modele : modeles)
      EXPECT_EQ(modele->DateDernierETLOK(), c.enErreur.count(modele->GetNom()) ? 0.0 : DateRun()) << modele->GetNom();
  }
}

TEST_F(IntakeRunTest, ProgressLabelNamesTheModelAndItsRank) {
  Modeles(3);
  std::vector<std::string> libelles;
  // Reads the label during the load, as it changes with the next model.
  chargeur.pendant = [&](TfIntakeWin& aRun, TzrModele&) { libelles.push_back(aRun.labGeneral); };
  Preparer();
  run.ExecuterETL();
  EXPECT_EQ(libelles, (std::vector<std::string>{"Modèle (1/3) : M1", "Modèle (2/3) : M2", "Modèle (3/3) : M3"}));
  EXPECT_EQ(run.sbIntakeWin[0], "Modèle (3/3) : M3");
}

TEST_F(IntakeRunTest, EachModelGoesToTheLoaderOfItsDestinationAndClass) {
  // EnDW makes plain warehouse models, so the consolidation class needs its own builder. It takes
  // the destination as well, because the loader depends on both.
  const auto conso = [this](const std::string& aNom, TzrModele* aSource, TModeleDestinationType aDestination) {
    auto* modele = new TzrModeleConso(dw, &ModeleListDe(*dw), aNom);
    ModeleListDe(*dw).Add(modele);
    auto* table = new TzrTableDW(modele, modele->zrTableList(), nullptr, aSource->NomArbre(), "T0", 0, 0, 8,
                                 &aSource->zrChampBIList());
    table->SetzrModeleSource(aSource);
    modele->zrTableList()->Add(table);
    Champ(modele, "TOTAL");
    modele->SetFrequenceMAJ(fQuotidienne);
    modele->SetDestinationType(aDestination);
  };
  TzrModele* csv = Simple("Fichier");
  csv->SetDestinationType(iCSV);
  TzrModele* source = Simple("Source");
  conso("ConsoDW", source, iDW);
  conso("ConsoCSV", source, iCSV);
  Preparer();
  EXPECT_FALSE(run.ExecuterETL());
  std::vector<std::string> charges = chargeur.charges;
  // Sorted because this test is about which loader is called and not in what order.
  std::sort(charges.begin(), charges.end());
  // The class matters here for the CSV destination: ConsoCSV goes to the consolidation export,
  // while ConsoDW goes to the same warehouse loader as a simple model.
  EXPECT_EQ(charges, (std::vector<std::string>{"CSV:Fichier", "Conso:ConsoCSV", "DW:ConsoDW", "DW:Source"}));
  EXPECT_EQ(run.panConsoVisible, false);
}

TEST_F(IntakeRunTest, AStopDuringTheThirdOfFiveKeepsWhatWasDone) {
  std::vector<TzrModele*> modeles = Modeles(5);
  chargeur.pendant = [&](TfIntakeWin& aRun, TzrModele& aModele) {
    if (aModele.GetNom() != "M3") return;
    // The join makes sure the request has arrived before the load goes on, so the next check
    // cannot depend on thread timing.
    std::thread([&aRun] { aRun.DemanderArret(); }).join();  // a signal, from another thread
    EXPECT_TRUE(aRun.IsArretDemande());
  };
  Preparer();
  // A marker value: if the run wrote a total time, it would be replaced.
  run.labTempEcoule = "avant";
  // A stop is not an error, so the result stays false.
  EXPECT_FALSE(run.ExecuterETL());
  // M3 is listed because it had started; M4 and M5 are not begun.
  EXPECT_EQ(chargeur.charges, (std::vector<std::string>{"DW:M1", "DW:M2", "DW:M3"}));
  EXPECT_EQ(chargeur.annulations, 1) << "the open transaction is rolled back";
  EXPECT_EQ(run.lvResultat[2].SubItems[0], "Annulé");
  EXPECT_EQ(run.labTempEcoule, "avant") << "no total time after a stop";
  EXPECT_NE(LireIni("FinETL"), "<absent>");
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(modeles[i]->GetNom());
    EXPECT_EQ(modeles[i]->DateDernierETL(), i < 3 ? DateRun() : 0.0);
    // The stopped model did not load to its end: its last good run stays.
    EXPECT_EQ(modeles[i]->DateDernierETLOK(), i < 2 ? DateRun() : 0.0);
    // Each handled model's document is written at its end, also when the run is stopped later.
    EXPECT_EQ(fs::exists(modeles[i]->CheminModele()), i < 3);
  }
}

TEST_F(IntakeRunTest, PauseThenExecuterResumesWhereTheRunWas) {
  Modeles(2);
  std::vector<std::string> statuts;
  std::atomic<bool> enPause{false};
  struct Observateur : IObservateurIntake {
    std::function<void(const TfIntakeWin&)> faire;
    void Changement(const TfIntakeWin& aRun, TZoneIntake aZone) override {
      if (aZone == TZoneIntake::Journal) faire(aRun);
    }
  } observateur;
  observateur.faire = [&](const TfIntakeWin& aRun) {
    // The index is negative while no model is being handled, and using it as a position would read
    // outside the list.
    if (aRun.IndexResultat < 0) return;
    statuts.push_back(aRun.lvResultat[static_cast<std::size_t>(aRun.IndexResultat)].SubItems[0]);
    // Lets the other thread resume once the paused status has been announced, and not before.
    if (statuts.back() == "En Pause") enPause = true;
  };
  std::thread reprise;
  chargeur.pendant = [&](TfIntakeWin& aRun, TzrModele& aModele) {
    if (aModele.GetNom() != "M1") return;
    // Stands for the status a real loader would show, so the test can see that it comes back after
    // the pause.
    aRun.lvResultat[0].SubItems[0] = "Chargement";
    // Pause returns at once. It changes the actions: Exécuter becomes available, now with the
    // meaning of a resume.
    aRun.Pause();
    EXPECT_TRUE(aRun.actExecuter);
    EXPECT_FALSE(aRun.actPause);
    reprise = std::thread([&aRun, &enPause] {
      while (!enPause) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // While a run is paused, ExecuterETL wakes it and returns false without starting a second
      // run.
      EXPECT_FALSE(aRun.ExecuterETL()) << "a resume returns at once";
    });
    // This is where the loader waits while the run is paused. It returns after the other thread
    // has resumed it, and gives false because no stop was asked.
    EXPECT_FALSE(aRun.IsArretDemande());
  };
  run.SetObservateur(&observateur);
  Preparer();
  // Drops what the listener heard during the preparation.
  statuts.clear();
  EXPECT_FALSE(run.ExecuterETL());
  // Joined before the results are read, and before the thread object is destroyed.
  reprise.join();
  EXPECT_EQ(chargeur.charges, (std::vector<std::string>{"DW:M1", "DW:M2"}));
  ASSERT_GE(statuts.size(), 2u);
  EXPECT_EQ(statuts[0], "En Pause");
  EXPECT_EQ(statuts[1], "Chargement") << "the status before the pause comes back";
  EXPECT_EQ(chargeur.annulations, 0);
  // The listener is a local variable and the run outlives it, so it is detached before the test
  // ends.
  run.SetObservateur(nullptr);
}

TEST_F(IntakeRunTest, ArreterWhilePausedAsksThenStopsAndRollsBack) {
  const struct {
    TModalResult reponse;
    bool arret;
  } cas[] = {{mrYes, true}, {mrNo, false}};
  for (const auto& c : cas) {
    TearDown();
    SetUp();
    Modeles(2);
    // The answer is queued after SetUp, which empties the list, and is used by the question
    // Arreter asks.
    ui->reponses = {MessageAnswer{c.reponse, false}};
    std::atomic<bool> attend{false};
    std::thread arret;
    chargeur.pendant = [&](TfIntakeWin& aRun, TzrModele& aModele) {
      if (aModele.GetNom() != "M1") return;
      aRun.Pause();
      arret = std::thread([&aRun, &attend] {
        while (!attend) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        aRun.Arreter();
        // After No the run is still paused, and the loader would wait for ever unless it is
        // resumed here. After Yes the pause is over and nothing more is called.
        if (aRun.IsPause()) aRun.ExecuterETL();  // resumes when the answer was No
      });
      attend = true;
      // Waits until the other thread has settled the question: true after Yes, false after No and
      // the resume.
      EXPECT_EQ(aRun.IsArretDemande(), c.arret);
    };
    Preparer();
    run.ExecuterETL();
    arret.join();
    ASSERT_EQ(ui->dialogues.size(), 1u);
    EXPECT_EQ(ui->dialogues[0].message, "Voulez-vous annuler le traitement ?");
    EXPECT_EQ(ui->dialogues[0].boutons, Boutons({mbYes, mbNo}));
    EXPECT_EQ(chargeur.annulations, c.arret ? 1 : 0) << "a stop while paused rolls back too";
    // After Yes the run ends at M1; after No it goes on to M2.
    EXPECT_EQ(chargeur.charges.size(), c.arret ? 1u : 2u);
    if (c.arret) {
      EXPECT_EQ(run.lvResultat[0].SubItems[0], "Annulé");
    }
  }
}

TEST_F(IntakeRunTest, PauseAndArreterOutsideARunDoNothing) {
  Modeles(1);
  Preparer();
  run.Pause();
  run.Arreter();
  EXPECT_TRUE(ui->dialogues.empty());
  // A pause kept from outside a run would turn the next ExecuterETL into a resume, which returns
  // without loading anything.
  EXPECT_FALSE(run.IsPause());
  EXPECT_FALSE(run.ExecuterETL());
  EXPECT_EQ(chargeur.charges, (std::vector<std::string>{"DW:M1"})) << "Exécuter runs, it does not resume";
}

TEST_F(IntakeRunTest, TheListenerHearsTheRunAndTheActionStates) {
  Modeles(1);
  struct Observateur : IObservateurIntake {
    std::vector<std::pair<TZoneIntake, bool>> changements;  // zone, Exécuter enabled then
    void Changement(const TfIntakeWin& aRun, TZoneIntake aZone) override {
      // The state of Exécuter is copied at the moment of the notice, since it changes again later
      // in the run.
      changements.emplace_back(aZone, aRun.actExecuter.load());
    }
  } observateur;
  chargeur.pendant = [](TfIntakeWin& aRun, TzrModele&) {
    aRun.FNbLigne = 10;
    aRun.FNoLigne = 5;
    if (aRun.IsVisible()) aRun.AfficherProgression(false);
  };
  Preparer();
  // Attached after the preparation, so the first notice heard comes from the run itself.
  run.SetObservateur(&observateur);
  // With a listener attached the run counts as visible, which the loader hook checks before it
  // shows progress.
  EXPECT_TRUE(run.IsVisible());
  run.ExecuterETL();
  run.SetObservateur(nullptr);
  const auto& c = observateur.changements;
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c.front(), std::make_pair(TZoneIntake::Actions, false)) << "Exécuter is disabled first";
  EXPECT_EQ(c.back(), std::make_pair(TZoneIntake::Actions, true)) << "and enabled again at the end";
  EXPECT_NE(std::find(c.begin(), c.end(), std::make_pair(TZoneIntake::Barres, false)), c.end());
  EXPECT_EQ(run.labModele, "Insertion des données dans le Datawarehouse...(5/10)");
}

TEST_F(IntakeRunTest, ASecondRunIsRefusedInThisProcessAndInAnother) {
  Modeles(1);
  chargeur.pendant = [&](TfIntakeWin& aRun, TzrModele&) {
    // Caught inside the hook, so the refusal does not reach the first run, which carries on to its
    // end.
    try {
      aRun.ExecuterETL();
      ADD_FAILURE() << "a second run started";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), Msg(strrs_ChargementDejaEnCours));
    }
  };
  Preparer();
  run.ExecuterETL();
  chargeur.pendant = nullptr;

  // Another process runs the same project: it holds the lock of the project's run.
  int versEnfant[2], versParent[2];
  ASSERT_EQ(::pipe(versEnfant), 0);
  ASSERT_EQ(::pipe(versParent), 0);
  const std::string verrou = projet->GetCheminKernfold() + "ExecutionETL.lock";
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int fd = ::open(verrou.c_str(), O_RDWR | O_CREAT, 0666);
    // The file is opened after the fork, so the lock belongs to the child's own opening of it and
    // goes away when the child exits.
    const bool pris = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
    char octet = pris ? '1' : '0';
    [[maybe_unused]] ssize_t n = ::write(versParent[1], &octet, 1);
    // Blocks until the parent writes its byte, which keeps the lock held during the parent's
    // attempt. The child then leaves with _exit, so it runs no destructors or test code inherited
    // from the parent.
    n = ::read(versEnfant[0], &octet, 1);
    ::_exit(0);
  }
  char octet = 0;
  // Waits for the child's answer; trying earlier could find the lock still free.
  ASSERT_EQ(::read(versParent[0], &octet, 1), 1);
  ASSERT_EQ(octet, '1');
  try {
    run.ExecuterETL();
    ADD_FAILURE() << "the run started beside another process's";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ChargementProjetEnCours, projet->NomAvecKernfold()));
  }
  // A refused run must leave the actions as they were, or the user could not try again.
  EXPECT_TRUE(run.actExecuter);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_EQ(chargeur.charges.size(), 1u);
  // Releases the child. Waiting for its end afterwards guarantees that the lock is gone before the
  // last run below.
  ASSERT_EQ(::write(versEnfant[1], "x", 1), 1);
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  for (int fd : {versEnfant[0], versEnfant[1], versParent[0], versParent[1]}) ::close(fd);
  EXPECT_FALSE(run.ExecuterETL()) << "runs again once the other process ended";
  EXPECT_EQ(chargeur.charges.size(), 2u);
}

TEST_F(IntakeRunTest, AWarehouseModelWithoutWarehouseConnectionStopsInitialisation) {
  Simple("M1");
  projet->SetzrConnDW(nullptr);
  EXPECT_THROW(Preparer(), ExceptionDetail);
  // The failure is both thrown to the caller and written to the error log.
  EXPECT_NE(Lire("LogErreur.txt").find("Error \t\t= Problème de connexion au Datawarehouse\r\n"), std::string::npos);
  // Only CSV models: nothing to open.
  TfIntakeWin autre;
  autre.Horloge = run.Horloge;
  // The one model now goes to a CSV file, so the missing warehouse connection no longer matters.
  ModeleListDe(*compta).GetItem(0)->SetDestinationType(iCSV);
  autre.ChargerModeleIntake(projet.get(), autre.tvModele, false);
  EXPECT_NO_THROW(autre.Initialiser(projet.get()));
}

TEST_F(IntakeRunTest, AnExceptionOfALoaderEndsTheRunThroughItsEndSteps) {
  Modeles(2);
  chargeur.pendant = [](TfIntakeWin&, TzrModele& aModele) {
    if (aModele.GetNom() == "M1") throw ExceptionDetail("panne du chargeur");
  };
  Preparer();
  // The exception reaches the caller, but the end steps have already been carried out: the end
  // date is written, the connection closed and the actions restored. M2 is not loaded.
  EXPECT_THROW(run.ExecuterETL(), ExceptionDetail);
  EXPECT_EQ(chargeur.charges, (std::vector<std::string>{"DW:M1"}));
  EXPECT_NE(LireIni("FinETL"), "<absent>");
  EXPECT_FALSE(run.IsRunning());
  EXPECT_TRUE(run.actExecuter);
  EXPECT_FALSE(dw->zrConnectionDestination()->IsConnected());
  // Removed so that the second run can load M1 instead of throwing again.
  chargeur.pendant = nullptr;
  EXPECT_FALSE(run.ExecuterETL()) << "the lock and the process's run are released";
}

TEST_F(IntakeRunTest, ConnectionsOfACancelledOpenAreRebuiltNotClosed) {
  const struct {
    TEtatOuvertureRequeteType etat;
    bool reconstruite;
  } cas[] = {{orOuverte, false}, {orAnnuled, true}, {orTimeOut, true}};
  for (const auto& c : cas) {
    TearDown();
    SetUp();
    Modeles(1);
    Preparer();
    // Set by hand between the preparation and the run, as if a query had ended in this state.
    run.FEtatOuvertureRequete = c.etat;
    // Read just before the run, so rebuilds made while preparing are not counted.
    const std::uint64_t avant = dw->NombreReinitialisations();
    run.ExecuterETL();
    EXPECT_EQ(dw->NombreReinitialisations() > avant, c.reconstruite) << c.etat;
  }
}

TEST_F(IntakeRunTest, LoadErrorsOfTheProjectGoToTheErrorLogUnderTheirModel) {
  TzrModele* modele = Simple("M1");
  run.GererErreurChargement(modele, "Document illisible");
  const std::string erreurs = Lire("LogErreur.txt");
  EXPECT_NE(erreurs.find("Model \t\t= Compta/M1\r\n"), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("Error \t\t= Document illisible\r\n"), std::string::npos);
  // The error concerns the document and not a row, so the record has no row line.
  EXPECT_EQ(erreurs.find("Row number"), std::string::npos);

  run.AppEventException(nullptr, ExceptionDetail("Panne", "détail"));
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, "Panne");
}

TEST_F(IntakeRunTest, RecordsNameTheKindOfModelAndTheSourceOfAConsolidation) {
  TzrModele* source = Simple("Source");
  auto* conso = new TzrModeleConso(dw, &ModeleListDe(*dw), "Conso");
  ModeleListDe(*dw).Add(conso);
  auto* table = new TzrTableDW(conso, conso->zrTableList(), nullptr, source->NomArbre(), "T0", 0, 0, 8,
                               &source->zrChampBIList());
  table->SetzrModeleSource(source);
  conso->zrTableList()->Add(table);
  TzrModeleDW* entrepot = EnDW("Entrepot", {source});
  const auto type = [&](TzrModele& aModele) {
    const TEnregistrementLog enregistrement = EnregistrementLog(*projet, aModele, 0, DateRun(), DateRun(), DateRun(),
                                                                true, DateRun(), {}, run.ContexteLog,
                                                                testing::FormatRegional());
    // Position 2 of a log record holds the kind of model; position 3 of an error record, used
    // further down, holds the model's name.
    return enregistrement[2].Valeur;
  };
  EXPECT_EQ(type(*source), "Simple model");
  // A warehouse model built on sources is still "Simple model"; the consolidation class is what
  // changes the text.
  EXPECT_EQ(type(*entrepot), "Simple model");
  EXPECT_EQ(type(*conso), "Conso model");
  const auto modele = [&](TzrModele* aModele) {
    return EnregistrementLogErreur(*projet, 0, "x", aModele, DateRun(), run.ContexteLog, testing::FormatRegional())[3]
        .Valeur;
  };
  EXPECT_EQ(modele(conso), conso->NomArbre() + " (Compta/Source)");
  conso->SetNoTable(1);  // out of range: the model alone
  EXPECT_EQ(modele(conso), conso->NomArbre());
  source->SetDestinationType(iCSV);  // not loaded into the warehouse
  // Puts the table number back in range, so that the source's CSV destination is the one reason
  // left for the missing name.
  conso->SetNoTable(0);
  EXPECT_EQ(modele(conso), conso->NomArbre());
}

TEST_F(IntakeRunTest, AWarehouseThatCannotBeOpenedIsReportedWithItsCause) {
  Simple("M1");
  // The folder "absent" is not created, so the database file cannot be opened.
  dw->SetParametreCommaText("Database=" + (dossiers.Path() / "absent" / "Datawarehouse.zrd").string() +
                            ",User_Name=sysdba");
  try {
    Preparer();
    ADD_FAILURE() << "the warehouse opened";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), "Problème de connexion au Datawarehouse");
    // The message is the general one; the cause is in the detail, and the log must hold both, one
    // after the other.
    EXPECT_FALSE(e.Detail().empty());
    EXPECT_NE(Lire("LogErreur.txt").find("Error \t\t= Problème de connexion au Datawarehouse\r\n" + e.Detail()),
              std::string::npos);
  }
}

// ---------------------------------------------------------------------------------------------
// Progress

TEST(IntakeProgression, RefreshRowsFollowTheRowCount) {
  TfIntakeWin run;
  // The expected rows follow a step of the row count divided by 100, rounded down and capped at
  // 1000: 250 gives 2, 99999 gives 999 and 1000000 gives 1000. An unknown count (-1) also uses
  // 1000. With 100 rows or fewer nothing refreshes, while 101 gives a step of 1.
  const struct {
    std::int64_t nbLigne;
    std::vector<int> rafraichies;  // rows 1..2000 that refresh
    std::size_t combien;
  } cas[] = {
      {250, {2, 4, 6}, 1000},
      {1000000, {1000, 2000}, 2},
      {-1, {1000, 2000}, 2},
      {80, {}, 0},
      {100, {}, 0},
      {101, {1, 2, 3}, 2000},
      {99999, {999, 1998}, 2},
  };
  for (const auto& c : cas) {
    run.FNbLigne = c.nbLigne;
    std::vector<int> rafraichies;
    // Goes through 2000 rows whatever the row count, to show the step alone.
    for (int ligne = 1; ligne <= 2000; ++ligne) {
      run.FNoLigne = ligne;
      if (run.IsRafraichir(false)) rafraichies.push_back(ligne);
    }
    EXPECT_EQ(rafraichies.size(), c.combien) << c.nbLigne;
    // The first rows are compared one by one and the size check covers the rest; the second bound
    // avoids reading past a list that is too short.
    for (std::size_t i = 0; i < c.rafraichies.size() && i < rafraichies.size(); ++i)
      EXPECT_EQ(rafraichies[i], c.rafraichies[i]) << c.nbLigne;
  }
  run.FNbNext = 3000;
  // With true, FNbNext is tested instead of the row number. 3000 is not a multiple of the 999 left
  // by the last case, so this count does not use that step.
  EXPECT_TRUE(run.IsRafraichir(true));
  run.FNbNext = 3001;
  EXPECT_FALSE(run.IsRafraichir(true));
}

TEST(IntakeProgression, TextsAndBarsOfTheProgressDisplay) {
  // These tests have no fixture, so the language texts must be created and chosen here.
  CreerModuleLangue();
  ActiverLangue(kLangueFrancais);
  const auto precedent = SetFormatMachine(testing::FormatRegional());
  TfIntakeWin run;
  const double debut = DateRun();
  double maintenant = debut;
  run.Horloge = [&] { return maintenant; };
  run.TempDepartETL = debut;
  run.NbreModele = 4;
  // Ranks start at 1: with model 2 of 4 running, one model is finished, so the general bar starts
  // from 25 and this model can add up to 25 more.
  run.NoModele = 2;
  const double seconde = 1.0 / 86400;
  const struct {
    std::int64_t nbLigne;
    int noLigne;
    double ecoule;  // seconds since the model's rows started
    const char* restant;
    const char* modele;
    int barreModele;
    int barreGenerale;
  } cas[] = {
      // 500 of 1000 rows in 100 s: about 99.8 s more, plus the half second.
      {1000, 500, 100, "Temps restant estimé  01:40", "Insertion des données dans le Datawarehouse...(500/1000)", 50, 37},
      // 10 of 1,000,000 rows in 1 s: past one hour, hours come first (of the day, as the format gives).
      {1000000, 10, 1, "Temps restant estimé  01:15:08", "Insertion des données dans le Datawarehouse...(10/1000000)", 0, 25},
      {-1, 3000, 5, "", "Insertion des données dans le Datawarehouse...(3000)", 10, 37},
  };
  for (const auto& c : cas) {
    run.FNbLigne = c.nbLigne;
    run.FNoLigne = c.noLigne;
    // Reset for each case, since with an unknown row count the bar has no percentage to show and
    // is expected to move from 0 to 10.
    run.pbModele.Position = 0;
    run.FTempDebutInsert = debut;
    maintenant = debut + c.ecoule * seconde;
    run.AfficherProgression(false);
    // The time per row divides by the rows done plus one. For 10 of 1000000 rows in 1 s: 999990 /
    // 11 is about 90908.2 s, plus 0.5 gives 25 h 15 min 8 s, and the format drops the full day,
    // leaving 01:15:08.
    EXPECT_EQ(run.labTempRestant, c.restant) << c.nbLigne;
    EXPECT_EQ(run.labModele, c.modele);
    EXPECT_EQ(run.pbModele.Position, c.barreModele) << c.nbLigne;
    // Half of model 2 gives 25 + 50 / 4 = 37.5, cut to 37. An unknown row count is taken as half
    // done, so it gives 37 as well.
    EXPECT_EQ(run.pbGeneralXP.Position, c.barreGenerale) << c.nbLigne;
    EXPECT_EQ(run.pbGeneral7.Position, c.barreGenerale);
    EXPECT_EQ(run.labTempEcoule, "Temps écoulé" + FormatDateTime("  hh:nn:ss", c.ecoule * seconde, *FormatMachine()));
  }
  // Insert-or-update counts row steps.
  run.FNbLigne = 200;
  run.FNbNext = 50;
  run.AfficherProgression(true);
  EXPECT_EQ(run.labModele, "Traitement des enregistrements(50/200)");
  // 50 of 200 is 25 percent. The row number left at 3000 by the last case plays no part.
  EXPECT_EQ(run.pbModele.Position, 25);

  // A consolidation load of table 1 (0-based) of 4.
  run.FNbLigne = 100;
  run.FNoLigne = 50;
  run.AfficherProgressionConso(1, 4, false);
  EXPECT_EQ(run.pbModele.Position, 50);
  // Table 1 of 4 means one table is finished: 25 + 50 / 4 = 37.5, cut to 37.
  EXPECT_EQ(run.pbConso.Position, 37);
  // The consolidation's progress is then a share of the model: 25 + 37.5 / 4 is about 34.4, cut to
  // 34.
  EXPECT_EQ(run.pbGeneralXP.Position, 34);
  run.FNbLigne = -1;
  run.AfficherProgressionConso(1, 4, false);
  // With an unknown row count the table counts as half done, so the bar stays at 37, and no
  // remaining time is given.
  EXPECT_EQ(run.pbConso.Position, 37);
  EXPECT_EQ(run.labTempRestant, "");
  // The regional format is shared by the whole program, so the previous one is put back.
  SetFormatMachine(*precedent);
}

}  // namespace
}  // namespace vantelo
