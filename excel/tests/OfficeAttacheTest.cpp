// Attaching to an office the user already runs, listening on the pipe the user's setting names.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Exception.h"
#include "core/ProjetRegistre.h"
#include "core/Registry.h"
#include "core/tests/support/TestSupport.h"
#include "excel/Office.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"

extern char** environ;

namespace vantelo::testing {
namespace {

using Horloge = std::chrono::steady_clock;

// The user's office: started here as a user would (the launcher script, a profile of its own,
// listening on a pipe) in a process group of its own, and always stopped through that group's id
// when the test ends, however it ends.
class OfficeUtilisateur {
 public:
  OfficeUtilisateur() {
    std::string modele = (std::filesystem::temp_directory_path() / "vantelo-utilisateur-XXXXXX").string();
    if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    FProfil = modele;
    FPipe = "vantelo_utilisateur_" + std::to_string(::getpid());
    std::vector<std::string> arguments = {VANTELO_OFFICE_PROGRAM "/soffice",
                                          "--headless",
                                          "--invisible",
                                          "--nologo",
                                          "--norestore",
                                          "--nodefault",
                                          "--nolockcheck",
                                          "-env:UserInstallation=" + DepuisOffice(UrlFichier(FProfil)),
                                          "--accept=pipe,name=" + FPipe + ";urp;"};
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributs, 0);
    int erreur = posix_spawn(&FPid, argv[0], &actions, &attributs, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributs);
    if (erreur != 0) FPid = 0;
  }
  ~OfficeUtilisateur() {
    Tuer();
    std::error_code ignore;
    std::filesystem::remove_all(FProfil, ignore);
    std::filesystem::remove("/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + FPipe, ignore);
  }
  OfficeUtilisateur(const OfficeUtilisateur&) = delete;
  OfficeUtilisateur& operator=(const OfficeUtilisateur&) = delete;

  // Ends the office and its helpers at once, and reaps it.
  void Tuer() {
    if (FPid > 0) {
      ::kill(-FPid, SIGCONT);
      ::kill(-FPid, SIGKILL);
      ::kill(FPid, SIGKILL);
      ::waitpid(FPid, nullptr, 0);
      FPid = -FPid;
    }
  }
  pid_t Pid() const { return FPid; }
  const std::string& Pipe() const { return FPipe; }
  const std::string& Profil() const { return FProfil; }
  bool IsVivant() const { return FPid > 0 && ::waitpid(FPid, nullptr, WNOHANG) == 0; }
  // Stops (or resumes) the whole office without ending it: it still listens, but answers nothing.
  void Suspendre(bool aIsSuspendu) const { ::kill(-FPid, aIsSuspendu ? SIGSTOP : SIGCONT); }

 private:
  pid_t FPid = 0;
  std::string FProfil;
  std::string FPipe;
};

// The user's setting naming the attach pipe, removed when the test ends.
class ReglagePipe {
 public:
  explicit ReglagePipe(const std::string& aPipe) { Definir(aPipe); }
  ~ReglagePipe() {
    if (auto cle = ClassOuvrirRegistreParametre(false, true, HKEY_CURRENT_USER); cle && cle->ValueExists("PipeOffice")) {
      cle->DeleteValue("PipeOffice");
    }
  }
  ReglagePipe(const ReglagePipe&) = delete;
  ReglagePipe& operator=(const ReglagePipe&) = delete;
  void Definir(const std::string& aPipe) {
    auto cle = ClassOuvrirRegistreParametre(false, true, HKEY_CURRENT_USER);
    ASSERT_NE(cle, nullptr);
    cle->WriteString("PipeOffice", aPipe);
  }
};

std::chrono::milliseconds Depuis(Horloge::time_point aDebut) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - aDebut);
}

// The bridge's pipe to an office that has ended: the write fails, the program goes on. (An
// unhandled SIGPIPE here ended the whole test program when the user's office was killed.)
TEST(OfficeAttache, AWriteToAnOfficeThatIsGoneFailsInsteadOfEndingTheProgram) {
  OfficeProcess::Instance();
  int extremites[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, extremites), 0);
  ::close(extremites[1]);
  errno = 0;
  EXPECT_EQ(::write(extremites[0], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  ::close(extremites[0]);
}

TEST(OfficeAttache, TheUsersOfficeOnTheSettingsPipeIsAttachedToAndNeverStopped) {
  OfficeProcess& office = OfficeProcess::Instance();
  office.Arreter();
  ReglagePipe reglage("vantelo_personne_" + std::to_string(::getpid()));

  // Nobody listens: not running, and a connection fails at once without starting an office.
  auto debut = Horloge::now();
  EXPECT_FALSE(office.IsDemarre());
  try {
    office.Desktop();
    ADD_FAILURE() << "attached to nobody";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Message().find("vantelo_personne_"), std::string::npos) << e.Message();
  }
  // At once: well before the minute a connection waits by default, however busy the machine.
  EXPECT_LT(Depuis(debut), std::chrono::seconds(30));
  EXPECT_EQ(office.Pid(), 0);
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);  // no office of ours, not even a zombie
  // A setting that would reach outside the pipe folder is refused.
  reglage.Definir("../autre");
  EXPECT_THROW(office.Desktop(), ExceptionDetail);
  EXPECT_FALSE(office.IsDemarre());

  OfficeUtilisateur utilisateur;
  ASSERT_GT(utilisateur.Pid(), 0);
  reglage.Definir(utilisateur.Pipe());
  // Its first start in a new profile restarts itself: "running" once the pipe answers (a first
  // start on a loaded machine may take minutes).
  EXPECT_TRUE(AttendreQue([&] { return office.IsDemarre() || !utilisateur.IsVivant(); }, std::chrono::seconds(120)))
      << "the user's office never answered on its pipe";
  ASSERT_TRUE(office.IsAttache());
  EXPECT_EQ(office.Pid(), 0);

  // A driver works in it: the workbook's lock names the user's profile, not one of ours.
  const std::string fichier = CreerClasseurXlsx({"Feuil1"}, "attache.xlsx");
  {
    TzrTableurXL tableur(nullptr);
    tableur.SeConnecter(false, false, fichier, 0);
    ASSERT_TRUE(tableur.Workbook().is());
    std::ifstream verrou(DossierTest() / ".~lock.attache.xlsx#");
    std::stringstream texte;
    texte << verrou.rdbuf();
    EXPECT_NE(texte.str().find(std::filesystem::path(utilisateur.Profil()).filename().string()), std::string::npos)
        << texte.str();
    // Quitting leaves the user's office running.
    tableur.FermerFichier(false, true);
  }
  EXPECT_FALSE(office.IsAttache());
  EXPECT_TRUE(utilisateur.IsVivant());

  // An office that listens but does not answer: the attempt ends at its deadline.
  utilisateur.Suspendre(true);
  debut = Horloge::now();
  try {
    office.Desktop(std::chrono::milliseconds(1500));
    ADD_FAILURE() << "attached to a stopped office";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Detail().find("no answer"), std::string::npos) << e.Detail();
  }
  // Its own deadline, not the minute of the default one.
  EXPECT_LT(Depuis(debut), std::chrono::seconds(30));
  utilisateur.Suspendre(false);
  EXPECT_TRUE(office.Desktop().is());
  EXPECT_TRUE(office.IsAttache());
  office.Arreter();
  EXPECT_TRUE(utilisateur.IsVivant());

  // The user's office ending under us is noticed; the next connection finds nobody to attach to.
  ASSERT_TRUE(office.Desktop().is());
  utilisateur.Tuer();
  EXPECT_TRUE(office.ConstaterFin());
  EXPECT_FALSE(office.IsAttache());
  EXPECT_FALSE(office.IsDemarre());
  EXPECT_EQ(office.Pid(), 0);
}


// The child program of the next test: starts an office, works in it, and ends the program with the
// office still running, leaving it to the exit handler as any client program does.
TEST(OfficeSortie, DISABLED_ProgrammeEnfant) {
  OfficeProcess& office = OfficeProcess::Instance();
  ASSERT_TRUE(office.Desktop().is());
  {
    TzrTableurXL tableur(nullptr);
    tableur.CreerNouveauClasseur("Feuil1");
    tableur.FermerFichier(false, false);
  }
  std::ofstream(std::getenv("VANTELO_FICHIER_PID_OFFICE")) << office.Pid();
  std::exit(0);
}

// A program that ends with its office running exits cleanly and stops the office on its way out.
// (The exit handler ran after the UNO runtime's statics were gone and crashed, leaving the office.)
TEST(OfficeSortie, AProgramEndingWithItsOfficeRunningExitsCleanlyAndStopsIt) {
  const std::filesystem::path fichierPid = DossierTest() / "pid-office-enfant";
  std::filesystem::remove(fichierPid);
  ::setenv("VANTELO_FICHIER_PID_OFFICE", fichierPid.c_str(), 1);
  std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                        "--gtest_filter=OfficeSortie.DISABLED_ProgrammeEnfant"};
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t enfant = 0;
  ASSERT_EQ(posix_spawn(&enfant, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::unsetenv("VANTELO_FICHIER_PID_OFFICE");
  int statut = 0;
  ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0)
      << (WIFSIGNALED(statut) ? "ended by signal " + std::to_string(WTERMSIG(statut)) : "exit status " + std::to_string(WEXITSTATUS(statut)));

  pid_t office = 0;
  std::ifstream(fichierPid) >> office;
  ASSERT_GT(office, 0);
  // Gone (or a zombie nobody has reaped yet): no office process is left working.
  auto IsEnVie = [&] {
    std::ifstream stat("/proc/" + std::to_string(office) + "/stat");
    std::string pid, nom, etat;
    return stat >> pid >> nom >> etat && etat != "Z";
  };
  // Its stop may still be under way (the terminate call, then signals after their deadlines).
  EXPECT_TRUE(AttendreQue([&] { return !IsEnVie(); })) << "the office " << office << " outlived its program";
  if (IsEnVie()) ::kill(office, SIGKILL);
}

}  // namespace
}  // namespace vantelo::testing
