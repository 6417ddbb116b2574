// The deliverable shared library: every subsystem library linked into one.
#include "core/Constants.h"
#include "core/Journal.h"
#include "model/ServicesModele.h"

namespace vantelo {
// Keeps the linker from dropping the core library when nothing else references it yet.
[[maybe_unused]] const char* VanteloSDKVersion() { return TexteVersion(); }

namespace {
// As the library loads, before any client call: the lower layers reach the model subsystem only
// through what it installs, and, running headless, the messages the library would show go to the
// journal. What this writes lives in function-local or constant-initialised storage, so no
// initialisation of another file can undo it, whichever runs first.
[[gnu::constructor]] void InstallerAuChargement() {
  InstallerServicesModele();
  InstallJournalAsHeadlessSink();
}
}  // namespace
}  // namespace vantelo
