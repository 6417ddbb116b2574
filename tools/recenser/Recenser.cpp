// Recenser: registers or unregisters the kit's server libraries, for installers.
//
//   Recenser /recenser      registers libVanteloSDK.so (then libVanteloSDKs.so when present)
//   Recenser /derecenser    unregisters them
//
// The libraries are looked for beside the program, then in ../lib. The hive is the current
// user's unless the program runs as root (the machine's); VANTELO_REGISTRATION_MODE = user or
// machine chooses. Exit status: 0 every registration succeeded, 1 one failed or no library was
// found, 2 an unknown parameter.

#include <string>
#include <vector>

#include "tools/recenser/Recensement.h"

int main(int argc, char** argv) { return vantelo::DemarrerRecenser(std::vector<std::string>(argv + 1, argv + argc)); }
