#pragma once
// The choice, as the library loads, between the headless service and real windows. Windows live in
// a module of their own beside the library ("libVanteloWindows.so"), loaded from the library's own
// folder only; the engine never links the window toolkit.

#include <filesystem>
#include <optional>
#include <string>

namespace vantelo {

// The setting VANTELO_FENETRES: "auto" (windows when a display is present), "on", "off".
enum class ModeFenetres { Auto, Oui, Non };

// Reads the setting's value, without regard to case; empty or unknown values read as Auto.
ModeFenetres LireModeFenetres(const char* aValeur);

// Why windows are not tried for this mode and display, or nothing when they are.
std::optional<std::string> RaisonSansFenetres(ModeFenetres aMode, bool aIsAffichage);

inline constexpr const char* kNomModuleFenetres = "libVanteloWindows.so";

// The entry point the module exports: starts the windows and installs the windowed service.
// Returns 1 on success; otherwise 0 with the reason in aRaison.
extern "C" {
using VanteloFenetresDemarrerFn = int (*)(char* aRaison, unsigned long aTaille);
}
inline constexpr const char* kPointEntreeFenetres = "VanteloFenetresDemarrer";

// Loads the module from aDossier and starts it; true when the windowed service is installed.
// Otherwise the headless service stays and the journal says why.
bool ChargerModuleFenetres(const std::filesystem::path& aDossier);

// The whole choice: the setting (environment variable VANTELO_FENETRES), the display (DISPLAY or
// WAYLAND_DISPLAY), then the module in aDossierBibliotheque. True when windows are in use. Without
// a display (and no setting), the journal says so once, with the process's first message.
bool ChoisirServiceFenetres(const std::filesystem::path& aDossierBibliotheque);

// The folder of the loaded file (library or program) that holds aAdresse; empty when unknown.
std::filesystem::path DossierObjetPartage(const void* aAdresse);

}  // namespace vantelo
