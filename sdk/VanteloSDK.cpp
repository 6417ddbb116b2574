// The deliverable shared library: every subsystem library linked into one.
#include "core/Constants.h"
#include "core/Journal.h"
#include "core/ModuleFenetres.h"
#include "model/ServicesModele.h"

namespace vantelo {
// Keeps the linker from dropping the core library when nothing else references it yet.
[[maybe_unused]] const char* VanteloSDKVersion() { return TexteVersion(); }

namespace {
// The lower layers reach the model subsystem only through what it installs, so the library does
// so as it loads, before any client call.
[[maybe_unused]] const bool gServicesInstalles = (InstallerServicesModele(), true);
// Running headless, the messages the library would show go to the journal.
[[maybe_unused]] const bool gJournalInstalle = (InstallJournalAsHeadlessSink(), true);
// Windows when a display is there or the setting asks, from the module in this library's own
// folder; headless otherwise, the journal saying why.
[[maybe_unused]] const bool gFenetresChoisies =
    (ChoisirServiceFenetres(DossierObjetPartage(reinterpret_cast<const void*>(&VanteloSDKVersion))), true);
}  // namespace
}  // namespace vantelo
