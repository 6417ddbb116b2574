// The deliverable shared library: every subsystem library linked into one.
#include "core/Constants.h"

namespace vantelo {
// Keeps the linker from dropping the core library when nothing else references it yet.
[[maybe_unused]] const char* VanteloSDKVersion() { return TexteVersion(); }
}  // namespace vantelo
