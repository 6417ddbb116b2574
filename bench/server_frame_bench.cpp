// The server frame: an application object created by ProgID through the runtime (class lookup in
// the settings store, the library's factory, the edition's whole start-up, the release that frees
// it) beside the start-up's own work, the project list's load, over a list of 500 projects; and the
// registration of every key of the library into a new settings store. The library's first load
// into the process is timed apart (it happens once) and reported as a counter.

#include "automation/AutomationRuntime.h"
#include "automation/generated/VanteloAutomation.h"
#include "core/Editeur.h"
#include "project/Login.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace client = ::VanteloClient;
using vantelo::HKEY_CURRENT_USER;

constexpr int kProjets = 500;

// A settings store of the process, removed at exit.
struct Store {
  fs::path root;
  Store() {
    char pattern[] = "/tmp/vantelo-frame-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no temporary folder");
    root = pattern;
    setenv("VANTELO_SETTINGS_USERS", (root / "users").c_str(), 1);
    setenv("VANTELO_JOURNAL_DIR", (root / "journal").c_str(), 1);
    setenv("VANTELO_REGISTRATION_MODE", "user", 1);
    Use("user");
  }
  ~Store() { fs::remove_all(root); }
  void Use(const std::string& name) const {
    fs::create_directories(root / name);
    setenv("VANTELO_SETTINGS_USER", (root / name).c_str(), 1);
    setenv("VANTELO_SETTINGS_MACHINE", (root / "machine").c_str(), 1);
  }
};

Store& TheStore() {
  static Store store;
  return store;
}

template <typename Function>
Function Entry(const char* name) {
  void* library = dlopen(VANTELO_SDK, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw std::runtime_error(dlerror());
  return reinterpret_cast<Function>(dlsym(library, name));
}

IDispatch* CreateData() {
  IDispatch* object = nullptr;
  if (VtaCreateObject("Vantelo.ApplicationData", &IID_IDispatch, reinterpret_cast<void**>(&object)) != S_OK) {
    throw std::runtime_error("Vantelo.ApplicationData was not created");
  }
  return object;
}

// The library registered and the list of 500 projects saved, once; the first creation (the
// library's load) timed on the way.
double Prepared() {
  static const double firstLoad = [] {
    TheStore().Use("user");
    if (Entry<HRESULT (*)()>("DllRegisterServer")() != S_OK) throw std::runtime_error("registration failed");
    const auto start = std::chrono::steady_clock::now();
    client::ApplicationData application(CreateData());
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    client::ProjectList list = application.get_ProjectList();
    for (int index = 0; index < kProjets; ++index) {
      client::Project project = list.AddNew();
      project.put_name("Projet " + std::to_string(index));
      project.put_KernfoldPath((TheStore().root / "projets" / std::to_string(index)).string());
    }
    list.Save();
    return milliseconds;
  }();
  return firstLoad;
}

// The anchor: what the Data edition's start-up loads, the project list, alone.
void ProjectListLoad(benchmark::State& state) {
  Prepared();
  TheStore().Use("user");
  vantelo::SetProduitType(vantelo::pData);
  vantelo::SetClasseProjet(&vantelo::ConstruireProjet<vantelo::TzrProjetData>);
  for (auto _ : state) {
    vantelo::TzrLogin login;
    vantelo::TzrProjetList list;
    benchmark::DoNotOptimize(list.Charger(&login, true, HKEY_CURRENT_USER));
    if (list.Count() != kProjets) state.SkipWithError("the list is not whole");
  }
}

// The same list loaded by an ApplicationData object created by ProgID, then released.
void CreateByProgId(benchmark::State& state) {
  state.counters["first_load_ms"] = Prepared();
  TheStore().Use("user");
  for (auto _ : state) {
    IDispatch* object = CreateData();
    object->lpVtbl->Release(object);
  }
}

// Every key of the library written into a new settings store.
void RegisterAllKeys(benchmark::State& state) {
  Prepared();
  auto registerServer = Entry<HRESULT (*)()>("DllRegisterServer");
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TheStore().Use("register-" + std::to_string(round++));
    state.ResumeTiming();
    if (registerServer() != S_OK) state.SkipWithError("registration failed");
  }
  TheStore().Use("user");
}

BENCHMARK(ProjectListLoad)->Name("project_list_load_500")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CreateByProgId)->Name("application_data_by_progid_500")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RegisterAllKeys)->Name("register_all_keys")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
