#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "core/Processus.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;

// Processes of the group that are not zombies.
int MembresVivants(pid_t groupe) {
  int nombre = 0;
  for (const auto& e : fs::directory_iterator("/proc")) {
    std::ifstream in(e.path() / "stat");
    std::string stat;
    if (!std::getline(in, stat)) continue;
    const std::size_t fin = stat.rfind(')');
    if (fin == std::string::npos) continue;
    std::istringstream champs(stat.substr(fin + 2));
    char etat = 0;
    long parent = 0, pgrp = 0;
    champs >> etat >> parent >> pgrp;
    if (pgrp == groupe && etat != 'Z') ++nombre;
  }
  return nombre;
}

// Until the group's last member has gone: the kill reaches each when the system next runs it.
bool GroupeFini(pid_t groupe) {
  return testing::AttendreQue([&] { return MembresVivants(groupe) == 0; }, std::chrono::seconds(60));
}

// Until a child of this process (any, or aPid) has ended, leaving it unreaped: a killed child is
// not gone the moment its signal is sent.
bool EnfantFini(idtype_t aType, id_t aPid) {
  return testing::AttendreQue(
      [&] {
        siginfo_t info{};
        return ::waitid(aType, aPid, &info, WEXITED | WNOWAIT | WNOHANG) == 0 && info.si_pid != 0;
      },
      std::chrono::seconds(60));
}

TEST(ProcessusTest, CommandLinesSplitLikeWindowsPrograms) {
  const std::pair<std::string, std::vector<std::string>> cas[] = {
      {"a b\tc", {"a", "b", "c"}},
      {"  TortoiseProc \"/command:update /path:\"\"C:\\a b\"\"\" ",
       {"TortoiseProc", "/command:update /path:\"C:\\a b\""}},
      {R"(x "" y)", {"x", "", "y"}},
      {R"(a\\b "c\"d" e\\\"f g\\"h i")", {R"(a\\b)", "c\"d", "e\\\"f", "g\\h i"}},
      {"", {}},
  };
  for (const auto& [ligne, attendu] : cas) EXPECT_EQ(SplitCommandLine(ligne), attendu) << ligne;
}

TEST(ProcessusTest, ConsoleCommandReturnsItsOutput) {
  std::string sortie = "ancien";
  ExecuterCommandeConsole("/bin/sh -c \"echo un; echo deux; echo erreur >&2\"", sortie);
  EXPECT_EQ(sortie, "un\ndeux\n");
  ExecuterCommandeConsole("echo 'quoted; $(not a shell)'", sortie);
  EXPECT_EQ(sortie, "'quoted; $(not a shell)'\n");
  ExecuterCommandeConsole("/nonexistent/program", sortie);
  EXPECT_EQ(sortie, "");
}

TEST(ProcessusTest, RunReportsStatusAndStartFailures) {
  struct Cas {
    std::vector<std::string> arguments;
    bool started;
    int exitCode;
  };
  const Cas cas[] = {
      {{"/bin/true"}, true, 0},
      {{"/bin/false"}, true, 1},
      {{"false"}, true, 1},
      {{"/bin/sh", "-c", "exit 7"}, true, 7},
      {{"/nonexistent/program"}, false, -1},
      {{"no-such-program-on-path"}, false, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.arguments[0]);
    ProcessOptions options;
    options.arguments = c.arguments;
    options.captureOutput = true;
    const ProcessResult r = RunProcess(options);
    EXPECT_EQ(r.started, c.started);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.error.empty(), c.started);
  }
}

TEST(ProcessusTest, ErrorsAreCapturedOnlyWhenAsked) {
  for (bool erreurs : {false, true}) {
    ProcessOptions options;
    options.arguments = {"/bin/sh", "-c", "echo sortie; echo erreur >&2"};
    options.captureOutput = true;
    options.captureErrors = erreurs;
    const ProcessResult r = RunProcess(options);
    EXPECT_EQ(r.output, erreurs ? "sortie\nerreur\n" : "sortie\n");
  }
}

TEST(ProcessusTest, TimeOutKillsTheChildAndKeepsWhatItPrinted) {
  ProcessOptions options;
  // The child prints at once and would run for ten minutes: the time-out, a few seconds, is
  // surely what ends it, after its first line however slowly it starts.
  options.arguments = {"/bin/sh", "-c", "echo $$; sleep 600; echo apres"};
  options.captureOutput = true;
  options.timeoutMs = 3000;
  const ProcessResult r = RunProcess(options);
  EXPECT_TRUE(r.started);
  EXPECT_TRUE(r.timedOut);
  ASSERT_TRUE(r.output.ends_with("\n"));
  const pid_t groupe = std::stoi(r.output);
  // The whole group went, the shell's "sleep" with it (its remains may wait a moment to be reaped).
  EXPECT_EQ(r.output, std::to_string(groupe) + "\n");
  EXPECT_TRUE(GroupeFini(groupe));
}

TEST(ProcessusTest, OutputIsCappedWithoutBlockingTheChildAndTheCutIsReported) {
  struct Cas {
    int octets;
    bool truncated;
  };
  for (const Cas& c : {Cas{300000, true}, Cas{1000, false}, Cas{999, false}}) {
    SCOPED_TRACE(c.octets);
    ProcessOptions options;
    options.arguments = {"/bin/sh", "-c", "head -c " + std::to_string(c.octets) + " /dev/zero; echo fin >&2"};
    options.captureOutput = true;
    options.maxOutput = 1000;
    options.timeoutMs = 20000;
    const ProcessResult r = RunProcess(options);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output.size(), std::min<std::size_t>(1000, c.octets));
    EXPECT_EQ(r.truncated, c.truncated);
  }
}

TEST(ProcessusTest, ConsoleRunSaysWhetherTheOutputIsWhole) {
  std::string sortie;
  ConsoleRun run = ExecuterCommandeConsole("/bin/sh -c \"echo un\"", sortie);
  EXPECT_TRUE(run.IsComplete());
  EXPECT_EQ(run.exitCode, 0);

  // More than the 1 MiB kept: the start is there and the cut is said.
  run = ExecuterCommandeConsole("/bin/sh -c \"head -c 1100000 /dev/zero\"", sortie);
  EXPECT_TRUE(run.started && run.truncated && !run.timedOut);
  EXPECT_FALSE(run.IsComplete());
  EXPECT_EQ(sortie.size(), kSortieConsoleMax);

  // A command still running at its time-out is killed, with everything it started.
  run = ExecuterCommandeConsole({"/bin/sh", "-c", "echo $$; sleep 600 & sleep 600"}, sortie, 3000);
  EXPECT_TRUE(run.started && run.timedOut);
  EXPECT_FALSE(run.IsComplete());
  ASSERT_FALSE(sortie.empty());
  const pid_t groupe = std::stoi(sortie);
  EXPECT_TRUE(GroupeFini(groupe));

  run = ExecuterCommandeConsole("/nonexistent/program", sortie);
  EXPECT_FALSE(run.started);
  EXPECT_FALSE(run.IsComplete());
}

TEST(ProcessusTest, ABackgroundProgramHoldingTheOutputDoesNotHoldTheCaller) {
  // The command ends at once but leaves a program that keeps the output pipe open: the call
  // returns with what was printed while that program still runs, instead of waiting for it.
  std::string sortie;
  const ConsoleRun run = ExecuterCommandeConsole({"/bin/sh", "-c", "sleep 30 & echo $!"}, sortie, 60000);
  EXPECT_TRUE(run.IsComplete());
  ASSERT_FALSE(sortie.empty());
  const pid_t arriere = std::stoi(sortie);
  EXPECT_EQ(::kill(arriere, 0), 0);
  ::kill(arriere, SIGKILL);
}

TEST(ProcessusTest, ExecuteAndWait) {
  testing::TempDir dir;
  const fs::path marque = dir / "marque";
  EXPECT_TRUE(ExecuterEtAttendre("/bin/sh", "-c \"echo fait > '" + marque.string() + "'\""));
  EXPECT_TRUE(fs::exists(marque));  // the call waited for the end
  EXPECT_TRUE(ExecuterEtAttendre("true", ""));
  EXPECT_FALSE(ExecuterEtAttendre((dir / "absent.xlsx").string(), ""));
  EXPECT_FALSE(ExecuterEtAttendre("no-such-program-on-path", ""));
  EXPECT_FALSE(ExecuterEtAttendre("", ""));
}

// A copy of sleep under a name no other process has, so the tests count and stop only their own.
class ProcessusNommeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FNom = "vtsleep" + std::to_string(::getpid()) + "x" + std::to_string(std::random_device{}());
    FProgramme = FDir / (FNom + ".bin");
    fs::copy_file("/bin/sleep", FProgramme);
    fs::permissions(FProgramme, fs::perms::owner_all);
  }
  void TearDown() override {
    for (pid_t pid : FEnfants) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  // Starts the copy, as another user when `uid` is given (which takes root).
  pid_t Lancer(std::optional<uid_t> uid = std::nullopt) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (uid && (::setgid(*uid) != 0 || ::setuid(*uid) != 0)) ::_exit(126);
      ::execl(FProgramme.c_str(), FProgramme.c_str(), "30", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    FEnfants.push_back(pid);
    // Wait until the child runs the copied program rather than the forked test.
    EXPECT_TRUE(testing::AttendreQue([&] {
      std::error_code ec;
      return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec) == FProgramme;
    })) << "the child never ran " << FProgramme;
    return pid;
  }
  testing::TempDir FDir;
  std::string FNom;
  fs::path FProgramme;
  std::vector<pid_t> FEnfants;
};

TEST_F(ProcessusNommeTest, StoppingLeavesOtherUsersProcessesAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "starting a process as another user takes root";
  fs::permissions(FDir.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(FProgramme, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  constexpr uid_t kAutre = 65534;
  const pid_t autre = Lancer(kAutre);  // started first, so usually listed first
  const pid_t notre = Lancer();
  ASSERT_EQ(CompterProcessus(FNom), 2);
  const auto entree = LireProcessus(autre);
  ASSERT_TRUE(entree.has_value());
  EXPECT_EQ(entree->uid, kAutre);

  EXPECT_TRUE(ChercherProcessus(FNom, true));
  EXPECT_TRUE(EnfantFini(P_PID, static_cast<id_t>(notre)));
  EXPECT_TRUE(LireProcessus(autre).has_value());
  EXPECT_FALSE(LireProcessus(notre).has_value());  // a zombie until reaped
  // Only the other user's copy runs now: it is reported, and still left alone.
  EXPECT_TRUE(ChercherProcessus(FNom, true));
  EXPECT_TRUE(LireProcessus(autre).has_value());
}

TEST_F(ProcessusNommeTest, CountFindAndStopByName) {
  std::string majuscules = FNom;
  for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(CompterProcessus(FNom), 0);
  EXPECT_FALSE(ChercherProcessus(FNom, false));
  const pid_t premier = Lancer();
  Lancer();
  EXPECT_EQ(CompterProcessus(majuscules), 2);
  EXPECT_EQ(CompterProcessus(FNom + ".bin"), 0);  // the name is compared without its extension
  bool liste = false;
  for (const ProcessEntry& p : ListProcesses()) liste = liste || (p.pid == premier && p.nom == FNom + ".bin");
  EXPECT_TRUE(liste);

  EXPECT_TRUE(ChercherProcessus(majuscules, false));
  EXPECT_EQ(CompterProcessus(FNom), 2);
  EXPECT_TRUE(ChercherProcessus(FNom, true));
  // The stopped child is a zombie until reaped; zombies are not counted.
  EXPECT_TRUE(EnfantFini(P_ALL, 0));
  EXPECT_EQ(CompterProcessus(FNom), 1);
}

}  // namespace
}  // namespace vantelo
