// Creation by class: a ProgID or CLSID found in the settings store, the server library loaded, its
// factory asked for a new object.

#include "automation/runtime/RuntimeInterne.h"
#include "core/Registry.h"

#include <dlfcn.h>

#include <exception>
#include <optional>
#include <string>

namespace {

using vantelo::HKEY_CURRENT_USER;
using vantelo::HKEY_LOCAL_MACHINE;
using vantelo::Registry;
using vantelo::RegistryDataType;

using GetClassObjectFunction = HRESULT (*)(const CLSID*, const IID*, void**);

// A failure of creation: its result and the message the error information carries.
struct Failure {
  HRESULT code;
  std::string message;
};

HRESULT Fail(const Failure& failure) {
  VtaSetErrorInfoUtf8(nullptr, "VanteloAutomation", failure.message.c_str(), 0);
  return failure.code;
}

// The default value of a key under the classes of the current user, then of the machine; none when
// neither holds it. A hive that cannot be read raises (its ExceptionDetail names the file).
std::optional<std::string> ClassesValue(const std::string& path) {
  for (const auto root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    Registry registry(root);
    if (registry.OpenKeyReadOnly("\\Software\\Classes\\" + path) &&
        registry.GetDataType("") == RegistryDataType::Text) {
      return registry.ReadString("");
    }
  }
  return std::nullopt;
}

std::string GuidText(const GUID& guid) {
  char text[39];
  VtaGuidToText(&guid, text);
  return text;
}


}  // namespace

extern "C" {

HRESULT VtaCLSIDFromProgID(const char* progId, CLSID* clsid) {
  if (clsid == nullptr) return E_POINTER;
  *clsid = GUID_NULL;
  if (progId == nullptr || *progId == '\0' || std::string(progId).find('\\') != std::string::npos) {
    return Fail({CO_E_CLASSSTRING, std::string("Invalid class name \"") + (progId ? progId : "") + "\"."});
  }
  try {
    const std::optional<std::string> text = ClassesValue(std::string(progId) + "\\Clsid");
    if (!text) {
      return Fail({CO_E_CLASSSTRING, std::string("The class \"") + progId + "\" is not registered."});
    }
    if (VtaGuidFromText(text->c_str(), clsid) != S_OK) {
      return Fail({CO_E_CLASSSTRING,
                   std::string("The class \"") + progId + "\" is registered with an invalid CLSID \"" + *text + "\"."});
    }
    return S_OK;
  } catch (const std::exception& error) {
    return Fail({E_FAIL, std::string("The class \"") + progId + "\" cannot be looked up: " + std::string(error.what())});
  }
}

HRESULT VtaCoCreateInstance(const CLSID* clsid, const IID* iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (clsid == nullptr || iid == nullptr) return E_INVALIDARG;
  const std::string clsidText = GuidText(*clsid);
  std::optional<std::string> path;
  try {
    path = ClassesValue("CLSID\\" + clsidText + "\\InprocServer32");
  } catch (const std::exception& error) {
    return Fail({E_FAIL, "The class " + clsidText + " cannot be looked up: " + std::string(error.what())});
  }
  if (!path || path->empty()) {
    return Fail({REGDB_E_CLASSNOTREG, "The class " + clsidText + " has no registered library."});
  }
  // Loaded once and kept: objects and factories of the library may outlive any one creation.
  // The loader's own count makes a second load of the same file cost nothing.
  void* library = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    return Fail({CO_E_DLLNOTFOUND, "The library \"" + *path + "\" of the class " + clsidText +
                                       " cannot be loaded: " + (reason ? reason : "unknown reason")});
  }
  auto getClassObject = reinterpret_cast<GetClassObjectFunction>(dlsym(library, "DllGetClassObject"));
  if (getClassObject == nullptr) {
    return Fail({CO_E_ERRORINDLL, "The library \"" + *path + "\" has no DllGetClassObject entry point."});
  }
  IClassFactory* factory = nullptr;
  HRESULT result = getClassObject(clsid, &IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (FAILED(result) || factory == nullptr) {
    return Fail({FAILED(result) ? result : E_UNEXPECTED,
                 "The library \"" + *path + "\" does not serve the class " + clsidText + "."});
  }
  result = factory->lpVtbl->CreateInstance(factory, nullptr, iid, object);
  factory->lpVtbl->Release(factory);
  // The factory's failure keeps the error information it set.
  return result;
}

HRESULT VtaCreateObject(const char* progId, const IID* iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  CLSID clsid;
  const HRESULT found = VtaCLSIDFromProgID(progId, &clsid);
  if (FAILED(found)) return found;
  const HRESULT created = VtaCoCreateInstance(&clsid, iid, object);
  if (created == REGDB_E_CLASSNOTREG) {
    return Fail({created, std::string("The class \"") + progId + "\" has no registered library."});
  }
  return created;
}

}  // extern "C"
