// vantelo-regsvr: registers or unregisters a server library in the settings store by calling its
// entry point, for installers and for programs that start it without a shell.
//
//   vantelo-regsvr [-u] [-s] [--user | --machine] LIBRARY
//
// -u unregisters; -s says nothing; --user or --machine chooses the hive (by default a process not
// run as root registers for its user, root for the machine). The exit status is the outcome:
// 0 done, 2 wrong arguments, 3 the library cannot be loaded, 4 it has no such entry point,
// 5 the entry point failed.

#include "automation/AutomationRuntime.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int Usage() {
  std::fputs("usage: vantelo-regsvr [-u] [-s] [--user | --machine] LIBRARY\n", stderr);
  return 2;
}

// The description the entry point left in the error information, or "".
std::string LastError() {
  VtaErrorInfo info{};
  std::string text;
  if (VtaGetErrorInfo(&info) == S_OK && info.description != nullptr) {
    char* utf8 = nullptr;
    size_t length = 0;
    if (VtaBstrToUtf8(info.description, &utf8, &length) == S_OK) {
      text.assign(utf8, length);
      VtaUtf8Free(utf8);
    }
  }
  VtaErrorInfoFree(&info);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  bool unregister = false;
  bool silent = false;
  const char* mode = nullptr;
  const char* path = nullptr;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument(argv[index]);
    if (argument == "-u") {
      unregister = true;
    } else if (argument == "-s") {
      silent = true;
    } else if (argument == "--user" || argument == "--machine") {
      if (mode != nullptr) return Usage();
      mode = argument == "--user" ? "user" : "machine";
    } else if (!argument.empty() && argument.front() != '-' && path == nullptr) {
      path = argv[index];
    } else {
      return Usage();
    }
  }
  if (path == nullptr) return Usage();
  // The library reads the hive it writes to from the environment.
  if (mode != nullptr) setenv("VANTELO_REGISTRATION_MODE", mode, 1);
  else unsetenv("VANTELO_REGISTRATION_MODE");

  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    if (!silent) std::fprintf(stderr, "%s cannot be loaded: %s\n", path, reason ? reason : "unknown reason");
    return 3;
  }
  auto function = reinterpret_cast<HRESULT (*)()>(dlsym(library, entry));
  if (function == nullptr) {
    if (!silent) std::fprintf(stderr, "%s has no %s entry point.\n", path, entry);
    return 4;
  }
  VtaClearErrorInfo();
  const HRESULT result = function();
  if (FAILED(result)) {
    if (!silent) {
      const std::string reason = LastError();
      std::fprintf(stderr, "%s in %s failed (0x%08X)%s%s\n", entry, path, static_cast<unsigned>(result),
                   reason.empty() ? "." : ": ", reason.c_str());
    }
    return 5;
  }
  if (!silent) std::printf("%s in %s succeeded.\n", entry, path);
  return 0;
}
