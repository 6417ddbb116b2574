#include "core/Processus.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "core/Fichiers.h"
#include "core/UserInteraction.h"

extern char** environ;

namespace vantelo {
namespace {

using Horloge = std::chrono::steady_clock;

// Owns the spawn attributes and file actions for the length of one start.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributs;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributs);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributs);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Reads what the pipe holds now. fin is set at the end of the output (or on a read error); a
// non-blocking pipe with nothing in it returns false so callers that only drain can stop.
bool Lire(int fd, ProcessResult& resultat, std::size_t maximum, bool& fin) {
  char tampon[65536];
  const ssize_t n = ::read(fd, tampon, sizeof tampon);
  if (n > 0) {
    const std::size_t place = maximum - std::min(maximum, resultat.output.size());
    const auto lus = static_cast<std::size_t>(n);
    resultat.output.append(tampon, std::min(place, lus));
    if (lus > place) resultat.truncated = true;
    return true;
  }
  if (n < 0 && errno == EINTR) return true;
  if (n < 0 && errno == EAGAIN) return false;
  fin = true;
  return false;
}

int Statut(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

bool EgalSansCasse(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    auto bas = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return bas(x) == bas(y);
  });
}

// The text of a /proc file; empty when the process is gone, even halfway through the read (the
// kernel then answers ESRCH, which a stream would raise as an exception).
std::string LireFichierProc(const std::string& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string texte;
  char tampon[4096];
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n > 0) {
      texte.append(tampon, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) texte.clear();
    break;
  }
  ::close(fd);
  return texte;
}

// The real user id from /proc/<pid>/status; -1 when it cannot be read.
uid_t UidProcessus(const std::string& dossier) {
  const std::string status = LireFichierProc(dossier + "/status");
  const std::size_t pos = status.find("\nUid:");
  if (pos == std::string::npos) return static_cast<uid_t>(-1);
  char* fin = nullptr;
  const unsigned long uid = std::strtoul(status.c_str() + pos + 5, &fin, 10);
  return fin == status.c_str() + pos + 5 ? static_cast<uid_t>(-1) : static_cast<uid_t>(uid);
}

// Kills the process through a descriptor taken before looking at it again, so that a process id
// freed and reused by another program since the listing is never hit.
bool Arreter(const ProcessEntry& processus, std::string_view nom) {
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, processus.pid, 0));
  if (pidfd < 0) return false;
  const std::optional<ProcessEntry> encore = LireProcessus(processus.pid);
  const bool arrete = encore && encore->uid == ::getuid() && EgalSansCasse(NomFichierSansExtension(encore->nom), nom) &&
                      ::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0) == 0;
  ::close(pidfd);
  return arrete;
}

}  // namespace

ProcessResult RunProcess(const ProcessOptions& options) {
  ProcessResult resultat;
  if (options.arguments.empty()) {
    resultat.error = std::strerror(EINVAL);
    return resultat;
  }
  int tube[2] = {-1, -1};
  if (options.captureOutput && ::pipe2(tube, O_CLOEXEC) != 0) {
    resultat.error = std::strerror(errno);
    return resultat;
  }
  pid_t pid = 0;
  int rc;
  {
    SpawnSetup setup;
    if (options.captureOutput) {
      posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
      posix_spawn_file_actions_adddup2(&setup.actions, tube[1], STDOUT_FILENO);
      if (options.captureErrors)
        posix_spawn_file_actions_adddup2(&setup.actions, tube[1], STDERR_FILENO);
      else
        posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    // Its own process group, so a time-out also ends what the child started.
    if (options.timeoutMs >= 0) {
      flags |= POSIX_SPAWN_SETPGROUP;
      posix_spawnattr_setpgroup(&setup.attributs, 0);
    }
    posix_spawnattr_setflags(&setup.attributs, flags);
    sigset_t signaux;
    sigemptyset(&signaux);
    posix_spawnattr_setsigmask(&setup.attributs, &signaux);
    sigfillset(&signaux);
    posix_spawnattr_setsigdefault(&setup.attributs, &signaux);

    std::vector<char*> argv;
    for (const std::string& argument : options.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const bool chercher = options.searchPath && options.arguments[0].find('/') == std::string::npos;
    rc = chercher ? posix_spawnp(&pid, argv[0], &setup.actions, &setup.attributs, argv.data(), environ)
                  : posix_spawn(&pid, argv[0], &setup.actions, &setup.attributs, argv.data(), environ);
  }
  if (tube[1] >= 0) ::close(tube[1]);
  if (rc != 0) {
    if (tube[0] >= 0) ::close(tube[0]);
    resultat.error = std::strerror(rc);
    return resultat;
  }
  resultat.started = true;

  const auto limite = Horloge::now() + std::chrono::milliseconds(std::max(options.timeoutMs, 0));
  auto restant = [&] {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(limite - Horloge::now()).count());
  };
  bool finSortie = !options.captureOutput;
  bool termine = false;
  int status = 0;
  while (!termine) {
    if (!finSortie) {
      const int attente = options.timeoutMs < 0 ? 100 : std::clamp(restant(), 0, 100);
      pollfd p{tube[0], POLLIN, 0};
      if (::poll(&p, 1, attente) > 0) Lire(tube[0], resultat, options.maxOutput, finSortie);
    } else if (options.timeoutMs < 0 && !options.pendantAttente) {
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
      termine = true;
      break;
    } else if (options.timeoutMs < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } else {
      // The output is closed but the child goes on: look at it now and then until the time-out.
      std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp(restant(), 0, 10)));
    }
    if (options.pendantAttente) options.pendantAttente();
    const pid_t fini = ::waitpid(pid, &status, WNOHANG);
    if (fini == pid || (fini < 0 && errno == ECHILD)) {
      termine = true;
    } else if (options.timeoutMs >= 0 && restant() <= 0) {
      ::kill(-pid, SIGKILL);
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
      resultat.timedOut = true;
      break;
    }
  }
  if (!resultat.timedOut) resultat.exitCode = Statut(status);
  if (tube[0] >= 0) {
    // What the child wrote just before it ended; a grandchild may keep the pipe open, so only
    // what is already there is taken.
    ::fcntl(tube[0], F_SETFL, ::fcntl(tube[0], F_GETFL) | O_NONBLOCK);
    while (!finSortie && Lire(tube[0], resultat, options.maxOutput, finSortie)) {}
    ::close(tube[0]);
  }
  return resultat;
}

std::vector<std::string> SplitCommandLine(std::string_view ligne) {
  std::vector<std::string> arguments;
  auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t i = 0;
  const std::size_t n = ligne.size();
  while (i < n) {
    while (i < n && blanc(ligne[i])) ++i;
    if (i >= n) break;
    std::string argument;
    bool guillemets = false;
    while (i < n && (guillemets || !blanc(ligne[i]))) {
      const char c = ligne[i];
      if (c == '\\') {
        std::size_t k = 0;
        while (i < n && ligne[i] == '\\') {
          ++k;
          ++i;
        }
        if (i < n && ligne[i] == '"') {
          argument.append(k / 2, '\\');
          if (k % 2 == 1) {
            argument.push_back('"');
            ++i;
          }
        } else {
          argument.append(k, '\\');
        }
      } else if (c == '"') {
        if (guillemets && i + 1 < n && ligne[i + 1] == '"') {
          argument.push_back('"');
          i += 2;
        } else {
          guillemets = !guillemets;
          ++i;
        }
      } else {
        argument.push_back(c);
        ++i;
      }
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

ConsoleRun ExecuterCommandeConsole(const std::vector<std::string>& aArguments, std::string& aSortie, int aDelaiMs) {
  aSortie.clear();
  ProcessOptions options;
  options.arguments = aArguments;
  options.captureOutput = true;
  options.timeoutMs = aDelaiMs;
  options.maxOutput = kSortieConsoleMax;
  ProcessResult resultat = RunProcess(options);
  if (resultat.started) aSortie += resultat.output;
  return {resultat.started, resultat.timedOut, resultat.truncated, resultat.exitCode};
}

ConsoleRun ExecuterCommandeConsole(const std::string& aCommande, std::string& aSortie) {
  return ExecuterCommandeConsole(SplitCommandLine(aCommande), aSortie, kDelaiConsoleMs);
}

bool ExecuterEtAttendre(const std::string& aFichier, const std::string& aParametres) {
  if (aFichier.empty()) return false;
  ProcessOptions options;
  struct stat st {};
  const bool chemin = aFichier.find('/') != std::string::npos;
  const bool executable =
      ::stat(aFichier.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(aFichier.c_str(), X_OK) == 0;
  if (executable || !chemin) {
    // A program: run it with its own arguments. A bare name is looked up on PATH only, never in
    // the current folder, where anyone could have left a program of that name.
    options.arguments.push_back(aFichier);
    for (std::string& argument : SplitCommandLine(aParametres)) options.arguments.push_back(std::move(argument));
  } else {
    // A document: the desktop's opener picks the program.
    if (::stat(aFichier.c_str(), &st) != 0) return false;
    options.arguments = {"xdg-open", aFichier};
  }
  // A windowed host keeps its windows painted during the wait.
  std::shared_ptr<UserInteraction> service = GetUserInteraction();
  if (service->IsInteractif()) options.pendantAttente = [service] { service->TraiterEvenements(); };
  return RunProcess(options).started;
}

std::optional<ProcessEntry> LireProcessus(pid_t aPid) {
  const std::string dossier = "/proc/" + std::to_string(aPid);
  const std::string stat = LireFichierProc(dossier + "/stat");
  const std::size_t parenthese = stat.rfind(')');
  if (parenthese == std::string::npos) return std::nullopt;  // gone meanwhile
  if (parenthese + 2 < stat.size() && stat[parenthese + 2] == 'Z') return std::nullopt;
  ProcessEntry processus;
  processus.pid = aPid;
  processus.uid = UidProcessus(dossier);
  char cible[4096];
  const ssize_t n = ::readlink((dossier + "/exe").c_str(), cible, sizeof cible - 1);
  if (n > 0) {
    std::string exe(cible, static_cast<std::size_t>(n));
    constexpr std::string_view kSupprime = " (deleted)";
    if (exe.ends_with(kSupprime)) exe.resize(exe.size() - kSupprime.size());
    processus.nom = ExtraireNomFichier(exe);
  } else {
    const std::string ligne = LireFichierProc(dossier + "/cmdline");
    const std::string premier = ligne.substr(0, ligne.find('\0'));
    if (!premier.empty()) {
      processus.nom = ExtraireNomFichier(premier);
    } else {
      const std::size_t ouvre = stat.find('(');
      if (ouvre != std::string::npos) processus.nom = stat.substr(ouvre + 1, parenthese - ouvre - 1);
    }
  }
  return processus;
}

std::vector<ProcessEntry> ListProcesses() {
  std::vector<ProcessEntry> liste;
  DIR* proc = ::opendir("/proc");
  if (!proc) return liste;
  while (dirent* entree = ::readdir(proc)) {
    char* fin = nullptr;
    const long pid = std::strtol(entree->d_name, &fin, 10);
    if (pid <= 0 || *fin != '\0') continue;
    if (auto processus = LireProcessus(static_cast<pid_t>(pid))) liste.push_back(std::move(*processus));
  }
  ::closedir(proc);
  return liste;
}

int CompterProcessus(std::string_view aNom, int aDelai) {
  if (aDelai > 0) std::this_thread::sleep_for(std::chrono::milliseconds(aDelai));
  int nombre = 0;
  for (const ProcessEntry& processus : ListProcesses()) {
    if (EgalSansCasse(NomFichierSansExtension(processus.nom), aNom)) ++nombre;
  }
  return nombre;
}

bool ChercherProcessus(std::string_view aNom, bool aIsTuer) {
  bool trouve = false;
  for (const ProcessEntry& processus : ListProcesses()) {
    if (!EgalSansCasse(NomFichierSansExtension(processus.nom), aNom)) continue;
    trouve = true;
    if (!aIsTuer) return true;
    // Only our own user's processes: even with the rights to, stopping another session's program
    // is never this call's business.
    if (processus.uid != ::getuid()) continue;
    if (Arreter(processus, aNom)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      return true;
    }
  }
  return trouve;
}

}  // namespace vantelo
