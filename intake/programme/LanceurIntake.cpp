// vantelo-intake: the loading runner. Runs the models of one project named on the command line,
// or the due models of the projects marked for loading runs.
//
//   vantelo-intake [--project NAME [--model TREE]...] [--silent] [MODEL]
//   vantelo-intake /Project:NAME [/Model:A|B] | /Silent | MODEL
//   vantelo-intake --help | --version
//
// Standard error: one line per model at its end (status, rows, duration), the failures of the
// lookups and, on a terminal and not silent, a progress line. Exit status: 0 every model ran
// without error; 1 a model ended in error; 2 usage; 3 project or model not found, project folder
// inaccessible or corrupt, warehouse unreachable; 4 another run holds the project; 128 + the
// signal (130, 143) after SIGINT or SIGTERM, once the run's end steps ran (a second signal ends
// at once).

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/Langue.h"
#include "core/Messages.h"
#include "core/Systeme.h"
#include "core/UserInteraction.h"
#include "intake/LancementIntake.h"
#include "project/Login.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"

namespace {

using namespace vantelo;

constexpr const char* kUsage =
    "usage: vantelo-intake [--project NAME [--model TREE]...] [--silent] [MODEL]\n"
    "       vantelo-intake /Project:NAME [/Model:A|B] | /Silent | MODEL\n"
    "       vantelo-intake --help | --version\n"
    "\n"
    "Runs the models of the project NAME (all its due models, or the models named by their tree\n"
    "name), or, without a project, the due models of each project marked for loading runs (with\n"
    "one marked project, MODEL names the one model to run).\n"
    "\n"
    "  --project NAME   the project, by its name (as /Project:NAME)\n"
    "  --model TREE     a model of that project by its tree name, repeatable (as /Model:A|B)\n"
    "  --silent         no progress line and no splash (as /Silent first)\n"
    "  --help           this text\n"
    "  --version        the version\n"
    "\n"
    "Exit status: 0 every model ran without error, 1 a model ended in error, 2 usage, 3 project\n"
    "or model not found, project folder inaccessible or corrupt, warehouse unreachable, 4 another\n"
    "run holds the project, 130 or 143 stopped by SIGINT or SIGTERM.\n";

int Usage(const std::string& aRaison) {
  std::fprintf(stderr, "vantelo-intake: %s\n%s", aRaison.c_str(), kUsage);
  return 2;
}

bool CommencePar(std::string_view aTexte, std::string_view aPrefixe) {
  if (aTexte.size() < aPrefixe.size()) return false;
  for (std::size_t i = 0; i < aPrefixe.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(aTexte[i])) != std::tolower(static_cast<unsigned char>(aPrefixe[i])))
      return false;
  return true;
}

struct LigneCommande {
  TParametresLancement parametres;
  bool silencieux = false;
  bool aide = false;
  bool version = false;
};

// The runner's options and the older forms, which stay as they were: "/Project:" and "/Model:"
// anywhere (the first argument with the prefix), "/Silent" first, the first argument as the one
// model. Returns the usage complaint, or "" when the line is good.
std::string Analyser(const std::vector<std::string>& aArguments, LigneCommande& aLigne) {
  std::optional<std::string> projet;
  std::vector<std::string> modeles;
  bool modeleDonne = false;
  std::vector<std::string> positionnels;
  for (std::size_t i = 0; i < aArguments.size(); ++i) {
    const std::string& argument = aArguments[i];
    std::string nom = argument;
    std::optional<std::string> valeur;
    if (argument.rfind("--", 0) == 0) {
      if (const auto egal = argument.find('='); egal != std::string::npos) {
        nom = argument.substr(0, egal);
        valeur = argument.substr(egal + 1);
      }
    } else {
      positionnels.push_back(argument);
      continue;
    }
    const auto valeurSuivante = [&]() -> std::optional<std::string> {
      if (valeur) return valeur;
      if (i + 1 < aArguments.size()) return aArguments[++i];
      return std::nullopt;
    };
    if (nom == "--help") {
      aLigne.aide = true;
    } else if (nom == "--version") {
      aLigne.version = true;
    } else if (nom == "--silent") {
      aLigne.silencieux = true;
    } else if (nom == "--project") {
      const auto v = valeurSuivante();
      if (!v || v->empty()) return "--project names no project";
      if (projet) return "--project is given twice";
      projet = *v;
    } else if (nom == "--model") {
      const auto v = valeurSuivante();
      if (!v || v->empty()) return "--model names no model";
      modeles.push_back(*v);
      modeleDonne = true;
    } else {
      return "unknown option " + argument;
    }
  }

  // The older forms, found as the Part's reader finds them: the first argument with the prefix.
  SetParametresProgramme(positionnels);
  TParametresLancement anciens = TParametresLancement::ClassLireLigneCommande();
  if (anciens.Projet) {
    if (anciens.Projet->empty()) return "/Project: names no project";
    if (projet) return "the project is given twice (--project and /Project:)";
    projet = anciens.Projet;
  }
  if (anciens.Modeles) {
    if (modeleDonne) return "the models are given twice (--model and /Model:)";
    modeles = *anciens.Modeles;
    modeleDonne = true;
  }
  if (modeleDonne && !projet) return "models are named without a project";
  aLigne.parametres.Projet = projet;
  if (modeleDonne) aLigne.parametres.Modeles = modeles;
  aLigne.parametres.PremierArgument = anciens.PremierArgument;
  if (!positionnels.empty() && CommencePar(positionnels.front(), "/Silent") && positionnels.front().size() == 7)
    aLigne.silencieux = true;
  return {};
}

// What the runner tells on standard error; the progress line only on a terminal and not silent.
class RapportConsole : public IRapportLancement, public IObservateurIntake {
 public:
  explicit RapportConsole(bool aIsProgression) : FIsProgression(aIsProgression) {}

  void Message(const std::string& aTexte) override {
    Effacer();
    std::fprintf(stderr, "%s\n", aTexte.c_str());
  }
  void FinModele(const TzrProjetData& aProjet, const TLigneJournal& aLigne) override {
    Effacer();
    const auto colonne = [&aLigne](std::size_t i) -> std::string {
      if (i >= aLigne.SubItems.size()) return {};
      std::string texte = aLigne.SubItems[i];
      while (!texte.empty() && texte.front() == ' ') texte.erase(texte.begin());
      return texte;
    };
    std::string ligne = aProjet.GetNom() + " / " + aLigne.Caption + " : " + colonne(0);
    if (!colonne(3).empty()) ligne += ", " + colonne(3);
    if (!colonne(2).empty()) ligne += ", " + colonne(2);
    const std::string erreur = colonne(1);
    if (colonne(0) == Msg(strrs_Erreur) && !erreur.empty()) {
      std::string uneLigne = erreur;
      for (char& c : uneLigne)
        if (c == '\r' || c == '\n') c = ' ';
      ligne += " : " + uneLigne;
    }
    std::fprintf(stderr, "%s\n", ligne.c_str());
  }
  IObservateurIntake* Observateur() override { return FIsProgression ? this : nullptr; }

  void Changement(const TfIntakeWin& aRun, TZoneIntake aZone) override {
    if (aZone != TZoneIntake::Libelles && aZone != TZoneIntake::Barres) return;
    const auto maintenant = std::chrono::steady_clock::now();
    if (maintenant - FDernier < std::chrono::milliseconds(200)) return;
    FDernier = maintenant;
    std::string texte = aRun.labGeneral;
    if (!aRun.labModele.empty()) texte += "  " + aRun.labModele;
    if (!aRun.labTempEcoule.empty()) texte += "  " + aRun.labTempEcoule;
    if (texte.size() > 150) texte.resize(150);
    std::fprintf(stderr, "\r\033[K%s", texte.c_str());
    FLigneOuverte = true;
  }

 private:
  void Effacer() {
    if (FLigneOuverte) std::fputs("\r\033[K", stderr);
    FLigneOuverte = false;
  }
  bool FIsProgression;
  bool FLigneOuverte = false;
  std::chrono::steady_clock::time_point FDernier{};
};

// Signals: a thread of its own waits for them (they are blocked in every other thread). The first
// asks the run to stop; the second ends the process at once, the engines rolling back what was
// not committed.
std::atomic<int> gSignal{0};

}  // namespace

int main(int argc, char** argv) {
  sigset_t signaux;
  sigemptyset(&signaux);
  sigaddset(&signaux, SIGINT);
  sigaddset(&signaux, SIGTERM);
  sigaddset(&signaux, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &signaux, nullptr);

  LigneCommande ligne;
  const std::string plainte = Analyser(std::vector<std::string>(argv + 1, argv + argc), ligne);
  if (!plainte.empty()) return Usage(plainte);
  if (ligne.aide) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (ligne.version) {
    std::printf("vantelo-intake %s\n", TexteVersion());
    return 0;
  }

  // The runner edition: publisher, product type (its settings are the machine's), language,
  // project class, its login.
  InitialiserEditeur();
  SetProduitType(pSDK);
  SetProduitType(pIntakeWin);
  InitialiserLangue();
  SetClasseProjet(&ConstruireProjet<TzrProjetData>);
  TzrLogin login;
  if (!login.LireRegistre(false, true)) login.LireRegistre(false, false);
  // A silent run asks nobody anything.
  if (ligne.silencieux) SetUserInteraction(std::make_shared<HeadlessUserInteraction>());

  RapportConsole rapport(!ligne.silencieux && ::isatty(STDERR_FILENO));
  TLancementIntake lancement(&login, ligne.silencieux, ligne.parametres, &rapport);

  std::thread attente([&lancement, signaux] {
    for (;;) {
      int signal = 0;
      if (sigwait(&signaux, &signal) != 0) continue;
      if (signal == SIGUSR1) return;
      int attendu = 0;
      if (!gSignal.compare_exchange_strong(attendu, signal)) ::_exit(128 + signal);
      const char* nom = signal == SIGINT ? "SIGINT" : "SIGTERM";
      // Told from this thread: the run's thread may be deep in a statement.
      const std::string texte = "\n" + Msg(strrs_ChargementInterrompu, nom) + "\n";
      [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, texte.data(), texte.size());
      lancement.DemanderArret();
    }
  });

  const TResultatLancement resultat = lancement.LancerIntakeWin();
  pthread_kill(attente.native_handle(), SIGUSR1);
  attente.join();
  if (const int signal = gSignal.load(); signal != 0) return 128 + signal;
  return resultat.CodeSortie();
}
