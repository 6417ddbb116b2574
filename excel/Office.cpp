#include "excel/Office.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/XConnection.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/uri.hxx>

#include "core/Exception.h"
#include "core/Journal.h"
#include "core/ProjetRegistre.h"
#include "core/Registry.h"

extern char** environ;

namespace vantelo {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// The office program: that of the installation the library was built against, unless the
// environment names another installation's program folder (VANTELO_OFFICE_PROGRAM).
std::string ProgrammeOffice() {
  const char* dossier = std::getenv("VANTELO_OFFICE_PROGRAM");
  return std::string(dossier && *dossier ? dossier : VANTELO_OFFICE_PROGRAM) + "/soffice.bin";
}
// A first start in a new profile writes the profile and asks to be started again with this code.
constexpr int kCodeRedemarrage = 81;
constexpr auto kDelaiArret = std::chrono::seconds(5);

// The local UNO runtime, bootstrapped once per process: the office API's types must be known to it
// before it starts, or the first call that needs them crashes.
Reference<css::uno::XComponentContext> ContexteLocal() {
  static const Reference<css::uno::XComponentContext> contexte = [] {
    ::setenv("URE_MORE_TYPES", "file://" VANTELO_OFFICE_PROGRAM "/types/offapi.rdb", 1);
    return cppu::defaultBootstrap_InitialComponentContext();
  }();
  return contexte;
}

std::string NomPipe() {
  static std::atomic<unsigned> compteur{0};
  std::random_device aleatoire;
  return "vantelo_" + std::to_string(::getpid()) + "_" + std::to_string(compteur.fetch_add(1)) + "_" +
         std::to_string(aleatoire());
}

// Waits up to aDelai for the child to end; its exit status, or none when it still runs.
std::optional<int> AttendreFin(pid_t aPid, std::chrono::milliseconds aDelai) {
  auto fin = std::chrono::steady_clock::now() + aDelai;
  for (;;) {
    int statut = 0;
    pid_t r = ::waitpid(aPid, &statut, WNOHANG);
    if (r == aPid) return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    if (r < 0 && errno != EINTR) return -1;  // not our child any more
    if (std::chrono::steady_clock::now() >= fin) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

pid_t Lancer(const std::string& aProfil, const std::string& aPipe) {
  const std::string programme = ProgrammeOffice();
  std::vector<std::string> arguments = {programme,
                                        "--headless",
                                        "--invisible",
                                        "--nologo",
                                        "--norestore",
                                        "--nodefault",
                                        "--nolockcheck",
                                        "-env:UserInstallation=" + DepuisOffice(UrlFichier(aProfil)),
                                        "--accept=pipe,name=" + aPipe + ";urp;StarOffice.ComponentContext"};
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::string journal = aProfil + "/office.log";
  posix_spawn_file_actions_addopen(&actions, 1, journal.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attributs;
  posix_spawnattr_init(&attributs);
  // A group of its own, so that stopping it reaches the helpers it starts.
  posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributs, 0);
  pid_t pid = 0;
  int erreur = posix_spawn(&pid, programme.c_str(), &actions, &attributs, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributs);
  if (erreur != 0) {
    throw ExceptionDetail("Cannot start the office", programme + ": " + std::strerror(erreur));
  }
  return pid;
}

// The user's setting naming the pipe of an office to attach to, and how long an attach attempt
// made only to learn whether that office runs may take.
constexpr const char* kValeurPipe = "PipeOffice";
constexpr auto kDelaiSonde = std::chrono::seconds(5);

// The pipe of the user's office named by the setting, empty when none. The name becomes part of a
// socket file's path and of a connection string: only letters, digits, '_', '-' and '.'.
std::string PipeAttache() {
  auto cle = ClassOuvrirRegistreParametre(false, false, HKEY_CURRENT_USER);
  if (!cle) return {};
  std::string pipe = LireTexteReglage(*cle, kValeurPipe).value_or("");
  for (unsigned char c : pipe) {
    if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.')) {
      throw ExceptionDetail("Cannot attach to the office",
                            "the setting " + std::string(kValeurPipe) +
                                " may hold only letters, digits, '_', '-' and '.'");
    }
  }
  return pipe;
}

// Ends the bridges to offices: their threads are joined here rather than left to notice the end
// of the office on their own, possibly while the process is exiting.
void DisposerPonts() {
  try {
    Reference<css::bridge::XBridgeFactory2> fabrique = css::bridge::BridgeFactory::create(ContexteLocal());
    const auto ponts = fabrique->getExistingBridges();
    for (const auto& pont : ponts) {
      Reference<css::lang::XComponent> composant(pont, UNO_QUERY);
      if (composant.is()) composant->dispose();
    }
  } catch (const css::uno::Exception&) {
  }
}

}  // namespace

rtl::OUString VersOffice(const std::string& aTexte) {
  return rtl::OUString(aTexte.data(), static_cast<sal_Int32>(aTexte.size()), RTL_TEXTENCODING_UTF8);
}

std::string DepuisOffice(const rtl::OUString& aTexte) {
  rtl::OString utf8 = rtl::OUStringToOString(aTexte, RTL_TEXTENCODING_UTF8);
  return std::string(utf8.getStr(), static_cast<std::size_t>(utf8.getLength()));
}

rtl::OUString UrlFichier(const std::string& aFichier) {
  std::string absolu = std::filesystem::absolute(aFichier).lexically_normal().string();
  // Every byte outside the unreserved set and "/" is escaped, so that "#", "%" or "?" in a file
  // name cannot change the URL's meaning.
  std::string url = "file://";
  static const char* kHex = "0123456789ABCDEF";
  for (unsigned char c : absolu) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return VersOffice(url);
}

OfficeProcess& OfficeProcess::Instance() {
  // Never destroyed while the UNO runtime may still run; the office is stopped at exit instead.
  static OfficeProcess* instance = [] {
    // The bridge writes to the office's pipe from its own threads; an office that ends (or a
    // user's office that is closed) would otherwise kill this process with SIGPIPE on the next
    // write instead of letting the write fail. Only the default action is replaced: a handler
    // the host program installed stays.
    struct sigaction actuelle {};
    if (::sigaction(SIGPIPE, nullptr, &actuelle) == 0 && actuelle.sa_handler == SIG_DFL &&
        !(actuelle.sa_flags & SA_SIGINFO)) {
      ::signal(SIGPIPE, SIG_IGN);
    }
    return new OfficeProcess();
  }();
  return *instance;
}

OfficeProcess::~OfficeProcess() = default;

void OfficeProcess::InscrireArretALaSortie() {
  // Exit handlers and the destructors of statics run in the reverse order of their registration.
  // The UNO runtime's statics (among them the factory that holds the proxies' method tables) are
  // made with the first bridge and its first proxy, so the handler is registered only now, once:
  // it then runs while they still stand. Registered earlier, it ran after them and the desktop's
  // proxy called into freed tables.
  static std::once_flag inscrit;
  std::call_once(inscrit, [] { std::atexit([] { OfficeProcess::Instance().AbandonnerALaSortie(); }); });
}

Reference<css::frame::XDesktop2> OfficeProcess::Desktop(std::chrono::milliseconds aDelai) {
  std::lock_guard lock(FMutex);
  if (FIsAttache && !IsVivantVerrouille()) QuitterAttacheVerrouille();
  if (FIsAttache) return FDesktop;
  if (FPid != 0 && !IsVivantVerrouille()) ArreterVerrouille(false);
  if (FPid == 0) {
    // A user's office named by the setting is attached to; ours is started only without one.
    if (std::string pipe = PipeAttache(); !pipe.empty()) {
      AttacherVerrouille(pipe, aDelai);
    } else {
      DemarrerVerrouille(aDelai);
    }
  }
  return FDesktop;
}

Reference<css::uno::XComponentContext> OfficeProcess::Contexte() {
  Desktop();
  std::lock_guard lock(FMutex);
  return FContexte;
}

bool OfficeProcess::IsDemarre() {
  std::lock_guard lock(FMutex);
  if (FIsAttache && !IsVivantVerrouille()) QuitterAttacheVerrouille();
  if (FIsAttache) return true;
  if (FPid != 0) return IsVivantVerrouille();
  std::string pipe;
  try {
    pipe = PipeAttache();
  } catch (const ExceptionDetail&) {
    return false;  // the connection itself reports the bad setting
  }
  if (pipe.empty()) return false;
  try {
    AttacherVerrouille(pipe, kDelaiSonde);
    return true;
  } catch (const ExceptionDetail&) {
    return false;
  }
}

bool OfficeProcess::IsAttache() {
  std::lock_guard lock(FMutex);
  return FIsAttache;
}

pid_t OfficeProcess::Pid() {
  std::lock_guard lock(FMutex);
  return FPid;
}

std::uint64_t OfficeProcess::Generation() {
  std::lock_guard lock(FMutex);
  return FGeneration;
}

std::string OfficeProcess::VersionOffice() {
  std::lock_guard lock(FMutex);
  return FVersion;
}

void OfficeProcess::Arreter() {
  std::lock_guard lock(FMutex);
  ArreterVerrouille(true);
}

bool OfficeProcess::ConstaterFin() {
  std::lock_guard lock(FMutex);
  if (FIsAttache) {
    if (IsVivantVerrouille()) return false;
    QuitterAttacheVerrouille();
    return true;
  }
  if (FPid == 0) return true;
  if (IsVivantVerrouille()) {
    // The bridge may learn of the end before the process can be reaped: ask the office itself.
    try {
      if (FContexte.is() && FContexte->getServiceManager().is()) return false;
    } catch (const css::uno::RuntimeException&) {
    }
  }
  ArreterVerrouille(false);
  return true;
}

void OfficeProcess::AbandonnerALaSortie() {
  // Exit handlers run before the UNO runtime's own statics are destroyed: the office is stopped
  // and its bridge ended while the runtime still stands.
  std::lock_guard lock(FMutex);
  ArreterVerrouille(true);
}

bool OfficeProcess::IsVivantVerrouille() {
  if (FIsAttache) {
    // No process of ours to look at: ask the office itself.
    try {
      return FContexte.is() && FContexte->getServiceManager().is();
    } catch (const css::uno::RuntimeException&) {
      return false;
    }
  }
  if (FPid == 0) return false;
  int statut = 0;
  pid_t r = ::waitpid(FPid, &statut, WNOHANG);
  if (r == FPid || (r < 0 && errno == ECHILD)) {
    // Reaped here: nothing left to wait for at the stop.
    FPid = -FPid;
    return false;
  }
  return true;
}

void OfficeProcess::Echec(const std::string& aEtape, const css::uno::Exception& aErreur, bool aIsExecution) {
  std::string detail = DepuisOffice(aErreur.Message);
  if (aIsExecution && ConstaterFin()) {
    throw ExceptionDetail(aEtape + ": " + kOfficeTermine, detail);
  }
  throw ExceptionDetail(aEtape, detail);
}

void OfficeProcess::AttacherVerrouille(const std::string& aPipe, std::chrono::milliseconds aDelai) {
  const std::string echec = "Cannot attach to the office on the pipe " + aPipe;
  Reference<css::uno::XComponentContext> local = ContexteLocal();
  if (!local.is()) throw ExceptionDetail(echec, "the UNO runtime did not start");
  const auto debut = std::chrono::steady_clock::now();
  Reference<css::connection::XConnection> connexion;
  Reference<css::bridge::XBridge> pont;
  try {
    // No listener: the connector fails at once. A listener that does not answer (a stopped or hung
    // office) would hold the first call forever: it runs aside, and at the deadline the connection
    // is closed under it, which ends the call.
    connexion = css::connection::Connector::create(local)->connect(VersOffice("pipe,name=" + aPipe));
    if (!connexion.is()) throw ExceptionDetail(echec, "no connection");
    pont = css::bridge::BridgeFactory::create(local)->createBridge("", "urp", connexion, nullptr);
    if (!pont.is()) throw ExceptionDetail(echec, "no bridge");
    // The waiting side never blocks past the deadline: the call's thread is left to end on its own.
    auto promesse = std::make_shared<std::promise<Reference<css::uno::XInterface>>>();
    std::future<Reference<css::uno::XInterface>> instance = promesse->get_future();
    std::thread([pont, promesse] {
      try {
        promesse->set_value(pont->getInstance("StarOffice.ComponentContext"));
      } catch (...) {
        promesse->set_exception(std::current_exception());
      }
    }).detach();
    if (instance.wait_for(aDelai) != std::future_status::ready) {
      try {
        connexion->close();
      } catch (const css::uno::Exception&) {
      }
      Reference<css::lang::XComponent> composant(pont, UNO_QUERY);
      if (composant.is()) composant->dispose();
      // Closing the connection ends the call; waited for a little, so that no call outlives it.
      instance.wait_for(kDelaiArret);
      throw ExceptionDetail(echec, "no answer within " + std::to_string(aDelai.count()) + " ms");
    }
    FContexte.set(instance.get(), UNO_QUERY);
    if (!FContexte.is()) throw ExceptionDetail(echec, "the office gave no component context");
    FDesktop = css::frame::Desktop::create(FContexte);
    if (!FDesktop.is()) throw ExceptionDetail(echec, "the office gave no desktop");
    InscrireArretALaSortie();
  } catch (const css::uno::Exception& e) {
    FDesktop.clear();
    FContexte.clear();
    if (pont.is()) {
      Reference<css::lang::XComponent> composant(pont, UNO_QUERY);
      if (composant.is()) composant->dispose();
    }
    throw ExceptionDetail(echec, DepuisOffice(e.Message));
  } catch (...) {
    FDesktop.clear();
    FContexte.clear();
    if (pont.is()) {
      Reference<css::lang::XComponent> composant(pont, UNO_QUERY);
      if (composant.is()) composant->dispose();
    }
    throw;
  }
  FIsAttache = true;
  ++FGeneration;
  LireVersionVerrouille();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut);
  Journaliser("Office attached (" + FVersion + ", pipe " + aPipe + ") in " + std::to_string(ms.count()) + " ms");
}

void OfficeProcess::QuitterAttacheVerrouille() {
  // The user's office keeps running: only our side of the connection ends.
  FDesktop.clear();
  FContexte.clear();
  DisposerPonts();
  FIsAttache = false;
}

void OfficeProcess::LireVersionVerrouille() {
  // The product and version, for the connection log.
  try {
    auto fournisseur = css::configuration::theDefaultProvider::get(FContexte);
    css::beans::PropertyValue chemin;
    chemin.Name = "nodepath";
    chemin.Value <<= rtl::OUString("/org.openoffice.Setup/Product");
    css::uno::Sequence<css::uno::Any> arguments = Suite(std::vector{css::uno::Any(chemin)});
    Reference<css::container::XNameAccess> produit(
        fournisseur->createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess", arguments),
        UNO_QUERY);
    if (produit.is()) {
      rtl::OUString nom, version;
      produit->getByName("ooName") >>= nom;
      produit->getByName("ooSetupVersionAboutBox") >>= version;
      FVersion = DepuisOffice(nom) + " " + DepuisOffice(version);
    }
  } catch (const css::uno::Exception&) {
    FVersion.clear();
  }
}

void OfficeProcess::DemarrerVerrouille(std::chrono::milliseconds aDelai) {
  if (::access(ProgrammeOffice().c_str(), X_OK) != 0) {
    throw ExceptionDetail("The office is not installed: install the packages libreoffice-calc and libreoffice-dev",
                          ProgrammeOffice() + ": " + std::strerror(errno));
  }
  Reference<css::uno::XComponentContext> local = ContexteLocal();
  if (!local.is()) throw ExceptionDetail("Cannot start the office", "the UNO runtime did not start");

  std::string modele = (std::filesystem::temp_directory_path() / "vantelo-office-XXXXXX").string();
  if (!::mkdtemp(modele.data())) {
    throw ExceptionDetail("Cannot start the office", modele + ": " + std::strerror(errno));
  }
  FProfil = modele;
  FPipe = NomPipe();
  const auto debut = std::chrono::steady_clock::now();
  const auto fin = debut + aDelai;
  try {
    FPid = Lancer(FProfil, FPipe);
    Reference<css::bridge::XUnoUrlResolver> resolveur = css::bridge::UnoUrlResolver::create(local);
    const rtl::OUString url = VersOffice("uno:pipe,name=" + FPipe + ";urp;StarOffice.ComponentContext");
    Reference<css::uno::XInterface> distant;
    while (!distant.is()) {
      try {
        distant = resolveur->resolve(url);
      } catch (const css::connection::NoConnectException&) {
        int statut = 0;
        pid_t r = ::waitpid(FPid, &statut, WNOHANG);
        if (r == FPid) {
          // The first start in a fresh profile ends itself once the profile is written.
          if (WIFEXITED(statut) && WEXITSTATUS(statut) == kCodeRedemarrage) {
            FPid = Lancer(FProfil, FPipe);
            continue;
          }
          FPid = 0;
          throw ExceptionDetail("Cannot start the office", "the office process ended during its start");
        }
        if (std::chrono::steady_clock::now() >= fin) {
          throw ExceptionDetail("Cannot start the office",
                                "no answer within " + std::to_string(aDelai.count()) + " ms");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    FContexte.set(distant, UNO_QUERY_THROW);
    FDesktop = css::frame::Desktop::create(FContexte);
    if (!FDesktop.is()) throw ExceptionDetail("Cannot start the office", "the office gave no desktop");
    InscrireArretALaSortie();
    ++FGeneration;
    LireVersionVerrouille();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut);
    Journaliser("Office started (" + FVersion + ", process " + std::to_string(FPid) + ") in " +
                std::to_string(ms.count()) + " ms");
  } catch (const css::uno::Exception& e) {
    ArreterVerrouille(false);
    throw ExceptionDetail("Cannot start the office", DepuisOffice(e.Message));
  } catch (...) {
    ArreterVerrouille(false);
    throw;
  }
}

void OfficeProcess::ArreterVerrouille(bool aIsTerminer) {
  if (FIsAttache) {
    QuitterAttacheVerrouille();
    return;
  }
  if (aIsTerminer && FPid > 0 && FDesktop.is()) {
    try {
      FDesktop->terminate();
    } catch (const css::uno::Exception&) {
      // A dead or disposed bridge: the signals below see to the process.
    }
  }
  FDesktop.clear();
  FContexte.clear();
  if (FPid != 0) DisposerPonts();
  if (FPid > 0) {
    pid_t pid = FPid;
    if (!AttendreFin(pid, aIsTerminer ? std::chrono::milliseconds(kDelaiArret) : std::chrono::milliseconds(0))) {
      ::kill(-pid, SIGTERM);
      ::kill(pid, SIGTERM);
      if (!AttendreFin(pid, kDelaiArret)) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        AttendreFin(pid, std::chrono::seconds(30));
      }
    }
    // Whatever the waiting saw, nothing of the office's process group is left running.
    if (::kill(-pid, 0) == 0) {
      ::kill(-pid, SIGKILL);
      for (int i = 0; i < 100 && ::kill(-pid, 0) == 0; ++i) {
        ::waitpid(pid, nullptr, WNOHANG);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
  }
  FPid = 0;
  std::error_code ignore;
  if (!FProfil.empty()) {
    std::filesystem::remove_all(FProfil, ignore);
    FProfil.clear();
  }
  // An office that did not end by itself leaves its pipe's socket file behind.
  if (!FPipe.empty()) {
    std::filesystem::remove("/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + FPipe, ignore);
    FPipe.clear();
  }
}

}  // namespace vantelo
