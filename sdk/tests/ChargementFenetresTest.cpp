// Loads the library as a host does and checks which user-interaction service it chose:
//   beside  the module lies beside the library and the setting asks for windows: the module is
//           loaded (offscreen platform);
//   absent  the library is copied alone into an empty folder: headless, the journal says the
//           module is missing;
//   off     the setting switches windows off: the module is never loaded.
#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

int Echec(const std::string& aTexte) {
  std::fprintf(stderr, "FAILED: %s\n", aTexte.c_str());
  return 1;
}

std::string Lire(const fs::path& aFichier) {
  std::ifstream in(aFichier, std::ios::binary);
  std::ostringstream texte;
  texte << in.rdbuf();
  return texte.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Echec("usage: test_sdk_fenetres beside|absent|off <library> <module>");
  const std::string cas = argv[1];
  fs::path bibliotheque = argv[2];
  const fs::path module = argv[3];

  char modele[] = "/tmp/vantelo-sdk-XXXXXX";
  if (!::mkdtemp(modele)) return Echec("mkdtemp");
  const fs::path dossier = modele;
  ::setenv("VANTELO_JOURNAL_DIR", (dossier / "journal").c_str(), 1);
  ::setenv("VANTELO_SETTINGS_USER", (dossier / "user").c_str(), 1);
  ::setenv("VANTELO_SETTINGS_MACHINE", (dossier / "machine").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("QT_NO_GLIB", "1", 1);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("VANTELO_FENETRES", cas == "off" ? "off" : "on", 1);
  if (cas == "absent") {
    const fs::path copie = dossier / "lib" / bibliotheque.filename();
    fs::create_directories(copie.parent_path());
    fs::copy_file(bibliotheque, copie);
    bibliotheque = copie;
  }

  void* sdk = ::dlopen(bibliotheque.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!sdk) return Echec(std::string("cannot load the library: ") + ::dlerror());
  void* charge = ::dlopen(fs::canonical(module).c_str(), RTLD_NOW | RTLD_NOLOAD);
  const std::string journal = Lire(dossier / "journal" / "Journal.txt");
  int resultat = 0;
  if (cas == "beside") {
    if (!charge) resultat = Echec("the windows module was not loaded; journal: " + journal);
  } else {
    if (charge) resultat = Echec("the windows module was loaded");
    const std::string attendu = cas == "absent" ? "is missing, running headless" : "switched off";
    if (journal.find(attendu) == std::string::npos) resultat = Echec("journal lacks \"" + attendu + "\": " + journal);
  }
  std::error_code ec;
  fs::remove_all(dossier, ec);
  if (resultat == 0) std::printf("%s: ok\n", cas.c_str());
  return resultat;
}

// GLib, the toolkit and fontconfig keep a few blocks for the life of the process; they are not ours
// to free. The library's
// own blocks are checked here too: what it sets as it loads lives in function-local statics whose
// destructors run at exit, before the leak check.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libglib-2.0.so\nleak:libQt6\nleak:libfontconfig\n";
}
