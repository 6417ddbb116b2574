// The windows module: loaded by the library from its own folder when windows are wanted. It makes
// the application object when the host has none, registers the forms of every windows target and
// installs the windowed user-interaction service.

#include <dlfcn.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "core/ModuleFenetres.h"
#include "core/UserInteraction.h"
#include "core/windows/ServiceQt.h"


namespace {

using vantelo::fenetres::QtUserInteraction;

// What the module made. The module stays loaded for the life of the process; at its end the
// windows are freed, but the application object is left to the process: the toolkit's own
// process-wide objects, made after it, are already gone by then and its destructor would use them.
struct Etat {
  std::unique_ptr<QApplication> application;
  std::weak_ptr<QtUserInteraction> service;
  ~Etat() {
    if (auto s = service.lock()) s->LibererFenetres();
    static_cast<void>(application.release());
  }
};
Etat& EtatModule() {
  static Etat etat;
  return etat;
}

std::string Variable(const char* aNom) {
  const char* valeur = std::getenv(aNom);
  return valeur ? valeur : "";
}

// Asks the display server itself, through its client library, whether it answers: the toolkit
// ends the process when it cannot reach the display it was told to use.
std::optional<std::string> SondeAffichage(const std::string& aPlateforme) {
  if (aPlateforme == "xcb") {
    void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb) return "the X client library is missing";
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
    auto erreur = reinterpret_cast<HasError>(::dlsym(xcb, "xcb_connection_has_error"));
    auto deconnecter = reinterpret_cast<Disconnect>(::dlsym(xcb, "xcb_disconnect"));
    std::optional<std::string> raison;
    if (!connect || !erreur || !deconnecter) {
      raison = "the X client library is unusable";
    } else {
      void* connexion = connect(nullptr, nullptr);
      if (erreur(connexion)) raison = "the X display \"" + Variable("DISPLAY") + "\" does not answer";
      deconnecter(connexion);
    }
    ::dlclose(xcb);
    return raison;
  }
  if (aPlateforme == "wayland") {
    void* wl = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!wl) return "the Wayland client library is missing";
    using Connect = void* (*)(const char*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(::dlsym(wl, "wl_display_connect"));
    auto deconnecter = reinterpret_cast<Disconnect>(::dlsym(wl, "wl_display_disconnect"));
    std::optional<std::string> raison;
    void* affichage = connect ? connect(nullptr) : nullptr;
    if (!affichage) raison = "the Wayland display does not answer";
    else deconnecter(affichage);
    ::dlclose(wl);
    return raison;
  }
  return std::nullopt;
}

// Why the toolkit cannot start here, or nothing.
std::optional<std::string> RaisonPlateforme() {
  std::string plateforme = Variable("QT_QPA_PLATFORM");
  plateforme = plateforme.substr(0, plateforme.find_first_of(";:"));
  if (plateforme.empty()) plateforme = Variable("DISPLAY").empty() ? "wayland" : "xcb";
  const QString greffon = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libq" +
                          QString::fromStdString(plateforme) + ".so";
  if (!QFileInfo::exists(greffon)) return "no platform plugin \"" + plateforme + "\"";
  return SondeAffichage(plateforme);
}

void Copier(const std::string& aTexte, char* aRaison, unsigned long aTaille) {
  if (!aRaison || aTaille == 0) return;
  std::strncpy(aRaison, aTexte.c_str(), aTaille - 1);
  aRaison[aTaille - 1] = '\0';
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int VanteloFenetresDemarrer(char* aRaison, unsigned long aTaille) {
  try {
    Etat& etat = EtatModule();
    if (QCoreApplication* existante = QCoreApplication::instance()) {
      if (!qobject_cast<QApplication*>(existante)) {
        Copier("the host's application object is not a widget application", aRaison, aTaille);
        return 0;
      }
      if (QThread::currentThread() != existante->thread()) {
        Copier("the library is loaded on another thread than the host's windows", aRaison, aTaille);
        return 0;
      }
    } else {
      if (auto raison = RaisonPlateforme()) {
        Copier(*raison, aRaison, aTaille);
        return 0;
      }
      static int argc = 1;
      static char nom[] = "Vantelo";
      static char* argv[] = {nom, nullptr};
      etat.application = std::make_unique<QApplication>(argc, argv);
    }
    auto service = std::make_shared<QtUserInteraction>();
    etat.service = service;
    vantelo::SetUserInteraction(service);
    return 1;
  } catch (const std::exception& e) {
    Copier(e.what(), aRaison, aTaille);
    return 0;
  }
}
