// The library's server frame: its class factories, the entry points and the registration keys.

#include "sdk/server/ServerFrame.h"

#include "automation/generated/VanteloServer.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/Registry.h"
#include "core/UserInteraction.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>

namespace vantelo::automation {

namespace {

using namespace vantelo_classes;

// The factories' order: the order they are registered, and unregistered, in.
constexpr std::array<const ClassRecord*, 72> kFactoryOrder = {
    &kCellFormatClass, &kAlertClass, &kPreferenceBuilderClass, &kFieldListClass, &kTableClass,
    &kTextListClass, &kFieldBIClass, &kFieldConsoClass, &kFieldClass, &kFieldBIListClass,
    &kFilterListClass, &kFilterGroupClass, &kFilterReportClass, &kFilterGeneralClass, &kFilterClass,
    &kJoinClass, &kJoinListClass, &kTableListClass, &kQueryClass, &kQueryListClass,
    &kVirtualLinkClass, &kVirtualLinkListClass, &kConsoModelClass, &kExcelModelClass, &kTextModelClass,
    &kModelClass, &kModelListClass, &kConnectionClass, &kConnectionListClass, &kDistributedDirectoryClass,
    &kDistributedDirectoryListClass, &kI18nEntityClass, &kLanguageClass, &kLanguageListClass,
    &kAuthorizedModelClass, &kAuthorizedModelListClass, &kUserClass, &kUserListClass, &kDiffusionClass,
    &kDiffusionListClass, &kIfThenClass, &kIfThenListClass, &kTransfoWizardClass, &kFieldReportClass,
    &kRecord_Class, &kCellClass, &kMergeClass, &kMergeListClass, &kCellArrayClass,
    &kBreakingCellArrayClass, &kFieldReportListClass, &kRecordListClass, &kReportListClass, &kReportClass,
    &kSizeClass, &kSizeListClass, &kPageClass, &kPageListClass, &kReportingClass, &kReportingListClass,
    &kProjectWebClass, &kProjectMessengerClass, &kProjectClass, &kProjectBuilderClass, &kProjectListClass,
    &kApplicationBuilderClass, &kPreferenceDataClass, &kApplicationDataClass, &kApplicationIntakeClass,
    &kApplicationMessengerClass, &kApplicationWebClass, &kETLClass};

// The type library's identity, as registration writes it.
constexpr std::string_view kLibraryDescription = "Vantelo COM";
// Serves twice: as the last part of the type library's key and as every class's Version value.
// Unregister builds its key from it too, so a library with a new value leaves the keys registered
// under "9.0" in place.
constexpr std::string_view kLibraryVersion = "9.0";
// The platform key under a type library's locale, naming the file that holds it.
constexpr std::string_view kLibraryPlatform = sizeof(void*) == 8 ? "linux64" : "linux32";

// Locks that clients hold through LockServer. It guards no other data, so relaxed ordering is
// enough; DllCanUnloadNow reads it beside the count of live objects.
constinit std::atomic<int> serverLocks{0};

// ---- Class factories ----------------------------------------------------------------------

struct Factory {
  // Must stay the first member: a Factory pointer is handed out as an IClassFactory pointer, and
  // callers find the function table at offset zero.
  const IClassFactoryVtbl* lpVtbl;
  const ClassRecord* record;
};

// Both accepted interfaces are the factory itself, and no reference is taken because factories are
// not counted. The answer is cleared before the iid is looked at, so a refusal leaves null behind.
HRESULT FactoryQueryInterface(IClassFactory* self, const IID* iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (iid == nullptr) return E_INVALIDARG;
  if (VtaIsEqualGUID(iid, &IID_IUnknown) || VtaIsEqualGUID(iid, &IID_IClassFactory)) {
    *object = self;
    return S_OK;
  }
  return E_NOINTERFACE;
}

// The factories live as long as the library: their references are not counted.
uint32_t FactoryAddRef(IClassFactory*) { return 2; }
uint32_t FactoryRelease(IClassFactory*) { return 1; }

// Makes the object first and asks it for the interface afterwards. When it lacks that interface,
// the creation reference is the last one: asking a report for IID_IClassFactory builds a report,
// drops it and returns E_NOINTERFACE.
HRESULT FactoryCreateInstance(IClassFactory* self, IUnknown* outer, const IID* iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (iid == nullptr) return E_INVALIDARG;
  // An aggregating client may only ask for the inner object's own IUnknown.
  if (outer != nullptr && !VtaIsEqualGUID(iid, &IID_IUnknown)) return CLASS_E_NOAGGREGATION;
  const ClassRecord& record = *reinterpret_cast<Factory*>(self)->record;
  try {
    // Declared before `created`, hence destroyed after it: the object is made, queried and, on a
    // refusal, destroyed while the lock is still held.
    AutomationLock lock;
    Ref created = CreateServerObject(record);
    auto* face = static_cast<IUnknown*>(created->FacePointer());
    // The reference the object was created with goes when `created` does; the answer holds its own.
    return face->lpVtbl->QueryInterface(face, iid, object);
  } catch (const HResultError& error) {
    // Keeps the code CreateServerObject chose, E_NOTIMPL or E_UNEXPECTED; it has already filled
    // the error information. No exception may leave this function, since its callers come through
    // a C function table.
    return error.Code();
  } catch (...) {
    return E_UNEXPECTED;
  }
}

HRESULT FactoryLockServer(IClassFactory*, int lock) {
  if (lock != 0) {
    serverLocks.fetch_add(1, std::memory_order_relaxed);
  } else {
    // An unlock never locked is its caller's fault; the count stays at zero.
    int current = serverLocks.load(std::memory_order_relaxed);
    // A failed exchange reloads `current`, so the test against zero is made again on the fresh
    // value. With one lock and two unlocks at once, one takes 1 to 0 and the other then sees 0 and
    // stops; a plain subtraction would reach -1.
    while (current > 0 && !serverLocks.compare_exchange_weak(current, current - 1, std::memory_order_relaxed)) {
    }
  }
  return S_OK;
}

// Filled by position: the three IUnknown functions, then CreateInstance and LockServer, the order
// in which clients index the table.
constexpr IClassFactoryVtbl kFactoryVtbl = {FactoryQueryInterface, FactoryAddRef, FactoryRelease,
                                            FactoryCreateInstance, FactoryLockServer};

// One factory per class, in the order above.
std::array<Factory, kFactoryOrder.size()>& Factories() {
  // Built at the first call, which the language makes thread-safe for a local static. The array is
  // not resized, so factory pointers given to clients keep their addresses.
  static std::array<Factory, kFactoryOrder.size()> factories = [] {
    std::array<Factory, kFactoryOrder.size()> made{};
    for (std::size_t index = 0; index < kFactoryOrder.size(); ++index) {
      made[index] = Factory{&kFactoryVtbl, kFactoryOrder[index]};
    }
    return made;
  }();
  return factories;
}

// ---- Registration -------------------------------------------------------------------------

std::string GuidText(const GUID& guid) {
  // Room for the 38 characters of a braced GUID (32 digits, 4 hyphens, 2 braces) and the closing
  // zero.
  char text[39];
  VtaGuidToText(&guid, text);
  return text;
}

// The library's file as it was opened: made absolute, links kept, so that the registered path
// stays right when an upgrade replaces the file a link names.
std::string LibraryPath() {
  Dl_info info{};
  // Any address inside the library would do: dladdr answers with the file that contains it, under
  // the name the loader opened.
  if (dladdr(reinterpret_cast<const void*>(&DllRegisterServer), &info) == 0 || info.dli_fname == nullptr) {
    throw ExceptionDetail("The library's own file cannot be found.");
  }
  // A relative name is resolved against the current directory at this moment and is not
  // normalised: "./libVanteloSDK.so" opened from /opt/x becomes "/opt/x/./libVanteloSDK.so".
  return std::filesystem::absolute(info.dli_fname).string();
}

// Access to the "Software\Classes" branch of one hive, chosen once at construction. An unknown
// registration mode throws there, before a key is touched.
class ClassesKeys {
 public:
  ClassesKeys() : FRegistry(CurrentRegistrationMode() == RegistrationMode::User ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE) {}

  // Creates the key when it is missing. An empty name writes the key's default value.
  void Write(const std::string& key, std::string_view name, std::string_view value) {
    FRegistry.OpenKey("\\Software\\Classes\\" + key, true);
    FRegistry.WriteString(name, value);
    FRegistry.CloseKey();
  }
  void Delete(const std::string& key) { FRegistry.DeleteKey("\\Software\\Classes\\" + key); }
  // A key that cannot be opened counts as having no subkeys; the names are read just when the
  // opening succeeded.
  bool HasSubkeys(const std::string& key) {
    const bool has = FRegistry.OpenKeyReadOnly("\\Software\\Classes\\" + key) && !FRegistry.GetKeyNames().empty();
    FRegistry.CloseKey();
    return has;
  }

 private:
  Registry FRegistry;
};

std::string TypeLibraryKey() {
  return "TypeLib\\" + GuidText(LIBID_Vantelo) + "\\" + std::string(kLibraryVersion);
}

// Writing over an existing registration replaces its values, so registering from another folder
// moves the library's path and that of the 72 classes.
void Register() {
  ClassesKeys keys;
  const std::string path = LibraryPath();
  const std::string library = TypeLibraryKey();
  keys.Write(library, "", kLibraryDescription);
  // The "0" is the neutral locale; a 64-bit build therefore writes its file under "9.0\0\linux64".
  keys.Write(library + "\\0\\" + std::string(kLibraryPlatform), "", path);
  keys.Write(library + "\\FLAGS", "", "0");
  keys.Write(library + "\\HELPDIR", "", std::filesystem::path(path).parent_path().string());
  const std::string libraryId = GuidText(LIBID_Vantelo);
  for (const ClassRecord* record : kFactoryOrder) {
    const std::string classKey = "CLSID\\" + GuidText(*record->clsid);
    keys.Write(classKey, "", record->description);
    keys.Write(classKey + "\\InprocServer32", "", path);
    keys.Write(classKey + "\\InprocServer32", "ThreadingModel", "Apartment");
    keys.Write(record->progId, "", record->description);
    // A client looks up this entry to go from ProgID to CLSID; the ProgID key under the class
    // gives the way back.
    keys.Write(std::string(record->progId) + "\\Clsid", "", GuidText(*record->clsid));
    keys.Write(classKey + "\\ProgID", "", record->progId);
    keys.Write(classKey + "\\Version", "", kLibraryVersion);
    keys.Write(classKey + "\\TypeLib", "", libraryId);
  }
}

void Unregister() {
  ClassesKeys keys;
  // Must come before the subkey test below, or this version's own key would count as another
  // registration and keep the library's key.
  keys.Delete(TypeLibraryKey());
  const std::string libraryKey = "TypeLib\\" + GuidText(LIBID_Vantelo);
  // Another version's registration keeps the library's key.
  if (!keys.HasSubkeys(libraryKey)) keys.Delete(libraryKey);
  for (const ClassRecord* record : kFactoryOrder) {
    const std::string classKey = "CLSID\\" + GuidText(*record->clsid);
    // Subkeys go before the key that holds them, for the class and for its ProgID.
    keys.Delete(classKey + "\\TypeLib");
    keys.Delete(classKey + "\\Version");
    keys.Delete(classKey + "\\ProgID");
    keys.Delete(std::string(record->progId) + "\\Clsid");
    keys.Delete(record->progId);
    keys.Delete(classKey + "\\InprocServer32");
    keys.Delete(classKey);
  }
}

// A registration failure: its message in the journal and the error information, E_FAIL.
HRESULT RegistrationFailed(const char* what, const std::exception& error) {
  // The same text goes to the journal and to the client, for example "Registration failed: "
  // followed by the exception's message.
  const std::string message = std::string(what) + " failed: " + error.what();
  Journaliser(message);
  VtaSetErrorInfoUtf8(nullptr, "Vantelo", message.c_str(), 0);
  return E_FAIL;
}

}  // namespace

std::span<const ClassRecord* const> FactoryClasses() {
  return kFactoryOrder;
}

RegistrationMode CurrentRegistrationMode() {
  const char* asked = std::getenv("VANTELO_REGISTRATION_MODE");
  // An empty variable counts as unset. The effective user decides, so a process raised to root
  // registers for the machine.
  if (asked == nullptr || *asked == '\0') return geteuid() == 0 ? RegistrationMode::Machine : RegistrationMode::User;
  const std::string_view mode(asked);
  if (mode == "user") return RegistrationMode::User;
  if (mode == "machine") return RegistrationMode::Machine;
  // The comparison is exact, so "User" is refused as well. The entry points turn this exception
  // into E_FAIL with the message in the error information.
  throw ExceptionDetail("Unknown registration mode \"" + std::string(mode) + "\" (expected \"user\" or \"machine\").");
}

std::string CreationFailureText(const std::string& message) {
  if (!message.empty() && message.back() > '.') return message + ".";
  return message;
}

Ref CreateServerObject(const ClassRecord& record) {
  const Creator creator = FindCreator(record);
  // Three cases: a creator makes the object; without one, a record with `notBuilt` set gets a
  // wrapper over an empty engine handle; with neither, the class is refused with E_NOTIMPL and no
  // box is shown.
  if (creator == nullptr && record.notBuilt == nullptr) {
    const std::string message = std::string("Objects of the class ") + record.name + " are made by the library only.";
    VtaSetErrorInfoUtf8(record.defaultIid, record.progId, message.c_str(), 0);
    throw HResultError(E_NOTIMPL, message);
  }
  try {
    // The wrapper counts itself alive; a class's initialisation, where it has one, runs in its
    // construction.
    return creator != nullptr ? creator() : Ref(new Wrapper(record, EngineHandle()));
  } catch (const std::exception& error) {
    const std::string text = CreationFailureText(error.what());
    MessageRequest request;
    request.type = mtError;
    request.caption = "Erreur VOZ";
    request.message = text;
    request.boutons = Boutons({mbOK});
    // The box comes before the error information is set, so nothing the dialogue does can replace
    // the text left for the client.
    GetUserInteraction()->MontrerDialogue(request);
    // A headless client sees no box: the error information tells it why.
    VtaSetErrorInfoUtf8(record.defaultIid, record.progId, text.c_str(), 0);
    throw HResultError(E_UNEXPECTED, text);
  }
}

}  // namespace vantelo::automation

using namespace vantelo::automation;

extern "C" {

// Searches the factories by CLSID and lets the one found answer for the interface. An unknown
// class and an unsupported interface give different codes, and both leave null in `object`.
HRESULT DllGetClassObject(const CLSID* clsid, const IID* iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (clsid == nullptr || iid == nullptr) return E_INVALIDARG;
  for (Factory& factory : Factories()) {
    if (VtaIsEqualGUID(factory.record->clsid, clsid)) {
      return FactoryQueryInterface(reinterpret_cast<IClassFactory*>(&factory), iid, object);
    }
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT DllCanUnloadNow(void) {
  // Holding a factory alone does not keep the library loaded, as factories are not counted: a
  // client that keeps one between creations needs LockServer.
  return VtaLiveObjects() == 0 && serverLocks.load(std::memory_order_relaxed) == 0 ? S_OK : S_FALSE;
}

HRESULT DllRegisterServer(void) {
  try {
    Register();
    return S_OK;
  } catch (const std::exception& error) {
    return RegistrationFailed("Registration", error);
  }
}

// Works on the hive the current mode selects, so a library registered for the machine must be
// unregistered in machine mode; the keys in the other hive stay.
HRESULT DllUnregisterServer(void) {
  try {
    Unregister();
    return S_OK;
  } catch (const std::exception& error) {
    return RegistrationFailed("Unregistration", error);
  }
}

}  // extern "C"
