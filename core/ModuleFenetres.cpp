/*
 * Decides whether the process gets real windows or stays with the headless service.
 * ChoisirServiceFenetres reads the setting and the display, asks RaisonSansFenetres for a reason
 * to refuse, and goes on to ChargerModuleFenetres only when there is none. A refusal or a failed
 * step leaves a message and returns false instead of throwing it to the caller.
 */
#include "core/ModuleFenetres.h"

#include <dlfcn.h>

#include <cstdlib>
#include <strings.h>

#include "core/UserInteraction.h"

namespace vantelo {

namespace {

void JournaliserFenetres(const std::string& aTexte) { HeadlessUserInteraction().MontrerInformation("Windows: " + aTexte); }

// A variable set to an empty text counts as absent, so DISPLAY="" is no display.
bool Defini(const char* aNom) {
  const char* valeur = std::getenv(aNom);
  return valeur && *valeur;
}

}  // namespace

ModeFenetres LireModeFenetres(const char* aValeur) {
  if (!aValeur) return ModeFenetres::Auto;
  if (strcasecmp(aValeur, "on") == 0) return ModeFenetres::Oui;
  if (strcasecmp(aValeur, "off") == 0) return ModeFenetres::Non;
  return ModeFenetres::Auto;
}

std::optional<std::string> RaisonSansFenetres(ModeFenetres aMode, bool aIsAffichage) {
  // Oui returns before the display test, so "on" tries the module even where neither display
  // variable is set.
  switch (aMode) {
    case ModeFenetres::Non: return "switched off by VANTELO_FENETRES";
    case ModeFenetres::Oui: return std::nullopt;
    case ModeFenetres::Auto: break;
  }
  if (!aIsAffichage) return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  return std::nullopt;
}

bool ChargerModuleFenetres(const std::filesystem::path& aDossier) {
  const std::filesystem::path chemin = aDossier / kNomModuleFenetres;
  // With an empty folder the path would be the bare file name, which dlopen looks up in the
  // system's search paths. DossierObjetPartage returns an empty path on failure, and that case
  // ends here.
  if (aDossier.empty() || !aDossier.is_absolute()) {
    JournaliserFenetres("the library's folder is unknown, running headless");
    return false;
  }
  // With the error code, a folder that cannot be examined reads as a missing file instead of
  // throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) {
    JournaliserFenetres(chemin.string() + " is missing, running headless");
    return false;
  }
  // An absolute path: the loader never searches for it. The module stays for the life of the
  // process, since the service it installs is used until the end.
  void* module = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!module) {
    // dlerror clears its message when read, so it is called once and the result kept; it may be
    // null.
    const char* erreur = ::dlerror();
    JournaliserFenetres("cannot load " + chemin.string() + " (" + (erreur ? erreur : "?") + "), running headless");
    return false;
  }
  auto demarrer = reinterpret_cast<VanteloFenetresDemarrerFn>(::dlsym(module, kPointEntreeFenetres));
  if (!demarrer) {
    JournaliserFenetres(chemin.string() + " has no entry point, running headless");
    ::dlclose(module);
    return false;
  }
  // Zero-filled, so a module that gives no reason yields an empty text; the last byte is set again
  // below in case the module filled the whole buffer.
  char raison[512] = {};
  if (demarrer(raison, sizeof raison) != 1) {
    raison[sizeof raison - 1] = '\0';
    JournaliserFenetres(std::string("the windows cannot start (") + raison + "), running headless");
    return false;
  }
  return true;
}

bool ChoisirServiceFenetres(const std::filesystem::path& aDossierBibliotheque) {
  const ModeFenetres mode = LireModeFenetres(std::getenv("VANTELO_FENETRES"));
  const bool isAffichage = Defini("DISPLAY") || Defini("WAYLAND_DISPLAY");
  if (auto raison = RaisonSansFenetres(mode, isAffichage)) {
    // Auto without a display is the quiet case. The other branch is reached for "off" alone, since
    // Oui never yields a reason.
    if (mode == ModeFenetres::Auto && !isAffichage) {
      // The ordinary state of a server: said once, with the process's first message, in the
      // journal the program has set by then; a process that shows nothing writes nothing.
      AnnoncerAvantPremierMessage("Windows: " + *raison + ", running headless");
    } else {
      JournaliserFenetres(*raison + ", running headless");
    }
    return false;
  }
  return ChargerModuleFenetres(aDossierBibliotheque);
}

std::filesystem::path DossierObjetPartage(const void* aAdresse) {
  Dl_info info{};
  if (::dladdr(aAdresse, &info) == 0 || !info.dli_fname || !*info.dli_fname) return {};
  std::error_code ec;
  // Resolves symbolic links, so the folder is that of the real file and not of a link to it; it
  // also makes the path absolute, as ChargerModuleFenetres requires.
  std::filesystem::path fichier = std::filesystem::canonical(info.dli_fname, ec);
  if (ec) return {};
  return fichier.parent_path();
}

}  // namespace vantelo
