// The deliverable shared library: every subsystem library linked into one.
#include "core/Constants.h"
#include "core/Journal.h"
#include "core/ModuleFenetres.h"
#include "model/objects/ServicesModele.h"
#include "report/engine/ModeleInutile.h"

namespace vantelo {
// Keeps the linker from dropping the core library when nothing else references it yet.
[[maybe_unused]] const char* VanteloSDKVersion() { return TexteVersion(); }

namespace {
// As the library loads, before any client call: the lower layers reach the model subsystem only
// through what it installs, and the Builder's load prunes the models no report of the workbook uses
// through the report engine's cleanup; running headless, the messages the library would show go to
// the journal; windows come when a display is there or the setting asks, from the module in this
// library's own folder (headless otherwise, the journal saying why). What this writes lives in
// function-local or constant-initialised storage, so no initialisation of another file can undo it,
// whichever runs first.
[[gnu::constructor]] void InstallerAuChargement() {
  InstallerServicesModele();
  InstallerNettoyageModeleInutile();
  InstallJournalAsHeadlessSink();
  ChoisirServiceFenetres(DossierObjetPartage(reinterpret_cast<const void*>(&VanteloSDKVersion)));
}
}  // namespace
}  // namespace vantelo
