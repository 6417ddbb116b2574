#include "core/Constants.h"

namespace vantelo {

const char* TexteVersion() { return "9.0.1"; }

}  // namespace vantelo
