#include "core/tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <thread>

#include "core/Messages.h"

namespace vantelo::testing {

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "vantelo-test-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  FPath = templ;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(FPath, ec);
}

bool AttendreQue(const std::function<bool()>& aCondition, std::chrono::milliseconds aLimite) {
  const auto limite = std::chrono::steady_clock::now() + aLimite;
  for (;;) {
    if (aCondition()) return true;
    if (std::chrono::steady_clock::now() >= limite) return aCondition();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

MessageAnswer ScriptedUserInteraction::MontrerDialogue(const MessageRequest& request) {
  dialogues.push_back(request);
  std::size_t rang = dialogues.size() - 1;
  if (rang < reponses.size()) return reponses[rang];
  MessageAnswer answer;
  answer.resultat = request.reponseHeadless ? *request.reponseHeadless : ResultatParDefaut(request.boutons);
  answer.caseCochee = request.caseCochee;
  return answer;
}

void ScriptedUserInteraction::MontrerInformation(const std::string& message) { informations.push_back(message); }

std::optional<std::string> ScriptedUserInteraction::SaisirTexte(const InputRequest& request) {
  demandesSaisie.push_back(request);
  std::size_t rang = demandesSaisie.size() - 1;
  if (rang < saisies.size()) return saisies[rang];
  return std::nullopt;
}

void ScriptedUserInteraction::AfficherPatience(const std::string& texte) {
  patience.push_back(texte);
  patienceVisible = true;
}

void ScriptedUserInteraction::ChangerTextePatience(const std::string& texte) { patience.push_back(texte); }

void ScriptedUserInteraction::MasquerPatience() { patienceVisible = false; }

TModalResult ScriptedUserInteraction::MontrerControleur(DialogController& controleur) {
  controleurs.push_back(controleur.NomDialogue());
  std::size_t rang = controleurs.size() - 1;
  if (rang < actionsControleur.size() && actionsControleur[rang]) return actionsControleur[rang](controleur);
  return controleur.ReponseHeadless();
}

std::optional<std::string> ScriptedUserInteraction::ProchainFichier(const FileDialogRequest& request) {
  demandesFichier.push_back(request);
  std::size_t rang = demandesFichier.size() - 1;
  if (rang < fichiers.size()) return fichiers[rang];
  return std::nullopt;
}

std::optional<std::string> ScriptedUserInteraction::OuvrirFichier(const FileDialogRequest& request) {
  return ProchainFichier(request);
}

std::optional<std::string> ScriptedUserInteraction::EnregistrerFichier(const FileDialogRequest& request) {
  return ProchainFichier(request);
}

void ScriptedUserInteraction::AfficherAttente(const std::string& aAction, std::function<void()> aAnnuler) {
  attentes.push_back(aAction);
  attenteVisible = true;
  annulerAttente = std::move(aAnnuler);
}

void ScriptedUserInteraction::TraiterEvenements() {
  ++evenementsTraites;
  if (surEvenements) surEvenements();
}

void ScriptedUserInteraction::DebuterOccupation() {
  ++occupation;
  occupationMax = std::max(occupationMax, occupation);
}

ScopedScriptedUI::ScopedScriptedUI() : FService(std::make_shared<ScriptedUserInteraction>()) {
  FPrevious = SetUserInteraction(FService);
}

ScopedScriptedUI::~ScopedScriptedUI() { SetUserInteraction(FPrevious); }

namespace {

TempDir& SettingsDir() {
  static TempDir dir;
  return dir;
}

// Every test process gets private settings hives, a private journal folder and the translation
// module in French, so that no test reads or writes the real user's settings or journal.
class VanteloTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    const auto& root = SettingsDir().Path();
    std::filesystem::create_directories(root / "user");
    std::filesystem::create_directories(root / "machine");
    std::filesystem::create_directories(root / "users");
    setenv("VANTELO_SETTINGS_USER", (root / "user").c_str(), 1);
    setenv("VANTELO_SETTINGS_MACHINE", (root / "machine").c_str(), 1);
    setenv("VANTELO_SETTINGS_USERS", (root / "users").c_str(), 1);
    // Journal lines written without a folder stay in the test's own folder too.
    setenv("VANTELO_JOURNAL_DIR", (root / "journal").c_str(), 1);
    CreerModuleLangue();
  }
};

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new VanteloTestEnvironment);

}  // namespace

std::filesystem::path SettingsRoot() { return SettingsDir().Path(); }

}  // namespace vantelo::testing

// The embedded database engine's threads keep their thread-local blocks where the leak checker's
// tracer cannot always read them (it then crashes, depending on memory layout); scanning
// thread-local storage is not needed to find our own leaks.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

// Libraries below ours keep process-lifetime blocks that they never free: the database clients and
// ODBC drivers (ICU tables, engine globals, Kerberos and dlerror thread-local buffers, the dynamic
// loader's dependency lists of the libraries they open) and GLib under the .xls reader's
// compound-file library. Only those are excused from the leak check. Weak: a test program with
// suppressions of its own lists these too.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libicuuc.so\nleak:libfbclient.so\nleak:libEngine12.so\nleak:libpq.so\nleak:libmariadb.so\n"
         "leak:libkrb5support.so\nleak:libgssapi_krb5.so\nleak:psqlodbcw.so\nleak:libmaodbc.so\n"
         "leak:libsqlite3odbc\nleak:libodbc.so\nleak:_dlerror_run\nleak:_dl_map_object_deps\n"
         "leak:libglib-2.0.so\n";
}
