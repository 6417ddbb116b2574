/*
 * Each call from a client arrives with a face pointer, and the code here follows it to the wrapper
 * behind it, then to the class record and the engine object. Two process-wide tables support this:
 * the vtables that mark a pointer as one of the library's own, and the creators matched by the
 * address of a class record. RegisterClasses must have run for a class before its faces pass as
 * arguments. Each table has its own mutex, apart from the automation lock that guards engine
 * objects. Exceptions thrown while a member runs become result codes with error information
 * through Call::Failed.
 */
#include "automation/server/Server.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <new>
#include <vector>

#include "core/Component.h"
#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo::automation {

namespace {

// The vtables of every class of every library registered in the process: what tells a face of
// ours from any other interface pointer.
struct Registry {
  std::mutex lock;
  std::vector<const void*> vtables;  // sorted
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// The binary search depends on the order RegisterClasses restores. The lock covers the whole
// search because another library loading meanwhile may reallocate the vector.
bool isOurs(const void* vtable) {
  Registry& known = registry();
  std::lock_guard guard(known.lock);
  return std::binary_search(known.vtables.begin(), known.vtables.end(), vtable);
}

struct Creators {
  std::mutex lock;
  std::vector<std::pair<const ClassRecord*, Creator>> entries;
};

Creators& creators() {
  static Creators instance;
  return instance;
}

HRESULT fail(const Wrapper& wrapper, HRESULT code, const std::string& message) {
  const ClassRecord& record = wrapper.Record();
  VtaSetErrorInfoUtf8(record.defaultIid, record.progId, message.c_str(), 0);
  return code;
}

}  // namespace

void RegisterClasses(const ClassRecord* const* records, std::size_t count) {
  Registry& known = registry();
  std::lock_guard guard(known.lock);
  // Each library adds to the same list, so the sort runs again over the whole of it, under the
  // same lock, and isOurs never searches an unsorted list.
  for (std::size_t index = 0; index < count; ++index) known.vtables.push_back(records[index]->vtable);
  std::sort(known.vtables.begin(), known.vtables.end());
}

// Does not look for an earlier entry: a second creator for the same record lands behind the first,
// and FindCreator keeps giving the first.
void RegisterCreator(const ClassRecord& record, Creator creator) {
  Creators& known = creators();
  std::lock_guard guard(known.lock);
  known.entries.emplace_back(&record, creator);
}

Creator ReplaceCreator(const ClassRecord& record, Creator creator) {
  Creators& known = creators();
  std::lock_guard guard(known.lock);
  for (auto& [entry, existing] : known.entries) {
    if (entry == &record) return std::exchange(existing, creator);
  }
  // With no former creator the result is null. Putting that null back later leaves an entry
  // holding null, which FindCreator reports just like a missing one.
  known.entries.emplace_back(&record, creator);
  return nullptr;
}

Creator FindCreator(const ClassRecord& record) {
  Creators& known = creators();
  std::lock_guard guard(known.lock);
  for (const auto& [entry, creator] : known.entries) {
    if (entry == &record) return creator;
  }
  return nullptr;
}

EngineHandle::EngineHandle(void* object, const TzrComponent* lifeline) : FObject(object) {
  // Without a lifeline the token stays null, and Get then gives the object without any check.
  if (object != nullptr && lifeline != nullptr) FAlive = lifeline->AliveToken();
}

EngineHandle EngineHandle::Unwatched(void* object) {
  EngineHandle handle;
  handle.FObject = object;
  return handle;
}

void* EngineHandle::Get() const {
  if (FAlive && !FAlive->load(std::memory_order_acquire)) return nullptr;
  return FObject;
}

// The face points back at this very object, so a wrapper must keep its address; the deleted copy
// operations ensure that. The count starts at 1, the reference a Ref adopts.
Wrapper::Wrapper(const ClassRecord& record, EngineHandle engine)
    : FFace{record.vtable, this}, FRecord(&record), FEngine(std::move(engine)) {
  VtaObjectCreated();
}

Wrapper::~Wrapper() {
  VtaObjectDestroyed();
}

uint32_t Wrapper::Release() {
  // fetch_sub gives the count before the subtraction, so a former 1 leaves 0. Acquire-release
  // order makes the other threads' earlier writes visible to the one that deletes.
  const uint32_t left = FReferences.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) {
    // The engine objects a wrapper refers to are not thread-safe: the last release of an object
    // shared with a worker runs under the automation lock like any member.
    VtaAutomationLock();
    delete this;
    VtaAutomationUnlock();
  }
  // A local copy, still readable once the wrapper is deleted.
  return left;
}

void* Wrapper::LiveEngine() const {
  void* engine = FEngine.Get();
  if (engine == nullptr) throw HResultError(RPC_E_DISCONNECTED, Msg(strrs_ObjetAutomationDeconnecte, FRecord->name));
  return engine;
}

Wrapper* Wrapper::FromFace(const void* face) {
  if (face == nullptr) return nullptr;
  const Face* candidate = static_cast<const Face*>(face);
  // A COM interface pointer begins with its vtable pointer, so that field can be read from a
  // foreign object too. The wrapper field exists only in our faces and is read after this check.
  if (!isOurs(candidate->lpVtbl)) return nullptr;
  return candidate->wrapper;
}

// Must be called from inside a catch block, since it rethrows the current exception to sort it.
// HResultError and bad_alloc derive from std::exception, so their handlers have to come before
// that one.
HRESULT Call::Failed() const noexcept {
  try {
    throw;
  } catch (const HResultError& error) {
    return fail(*FWrapper, error.Code(), error.what());
  } catch (const Exception& error) {
    return fail(*FWrapper, E_UNEXPECTED, error.Message());
  } catch (const std::bad_alloc&) {
    return fail(*FWrapper, E_OUTOFMEMORY, "out of memory");
  } catch (const std::exception& error) {
    return fail(*FWrapper, E_UNEXPECTED, error.what());
  } catch (...) {
    return fail(*FWrapper, E_UNEXPECTED, "unknown failure");
  }
}

HRESULT Call::NotBuilt() const noexcept {
  try {
    return fail(*FWrapper, E_NOTIMPL, Msg(strrs_ObjetAutomationNonDisponible, FWrapper->Record().progId));
  } catch (...) {
    return E_NOTIMPL;
  }
}

HRESULT QueryInterface(void* self, const IID* iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (iid == nullptr) return E_INVALIDARG;
  Wrapper& wrapper = *static_cast<Face*>(self)->wrapper;
  const ClassRecord& record = wrapper.Record();
  bool answered = VtaIsEqualGUID(iid, &IID_IUnknown) || VtaIsEqualGUID(iid, &IID_IDispatch);
  for (std::size_t index = 0; !answered && index < record.answeredCount; ++index) {
    answered = VtaIsEqualGUID(iid, record.answered[index]) != 0;
  }
  if (!answered) return E_NOINTERFACE;
  wrapper.AddRef();
  *object = self;
  return S_OK;
}

uint32_t AddRef(void* self) {
  return static_cast<Face*>(self)->wrapper->AddRef();
}

uint32_t Release(void* self) {
  return static_cast<Face*>(self)->wrapper->Release();
}

HRESULT GetTypeInfoCount(void*, uint32_t* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;  // the JSON description is the library's type information
  return S_OK;
}

HRESULT GetTypeInfo(void*, uint32_t, LCID, void** typeInfo) {
  if (typeInfo == nullptr) return E_POINTER;
  *typeInfo = nullptr;
  // GetTypeInfoCount reports 0, so no index is valid.
  return DISP_E_BADINDEX;
}

HRESULT GetIDsOfNames(void* self, const IID*, OLECHAR** names, uint32_t count, LCID, DISPID* dispids) {
  return VtaDispatchGetIDsOfNames(static_cast<Face*>(self)->wrapper->Record().dispatch, names, count, dispids);
}

void* EngineOfArgument(const void* argument, const IID& declared, const char* declaredName, const char* parameter,
                       bool nullAccepted) {
  if (argument == nullptr) {
    if (nullAccepted) return nullptr;
    throw HResultError(E_INVALIDARG, Msg(strrs_ArgumentAutomationNul, parameter));
  }
  const Wrapper* wrapper = Wrapper::FromFace(argument);
  if (wrapper != nullptr) {
    const ClassRecord& record = wrapper->Record();
    // The level found here also selects the engine type in engineAs, so the two must keep the same
    // order.
    for (std::size_t level = 0; level < record.passableAsCount; ++level) {
      if (VtaIsEqualGUID(record.passableAs[level], &declared)) {
        wrapper->LiveEngine();  // an argument over a freed object is refused as disconnected
        return record.engineAs(*wrapper, level);
      }
    }
  }
  throw HResultError(E_INVALIDARG, Msg(strrs_ArgumentAutomationInvalide, parameter, declaredName));
}

std::string TextOf(BSTR text) {
  if (text == nullptr) return {};
  // ASCII narrows straight into the result.
  const uint32_t units = VtaSysStringLen(text);
  std::string narrow(units, '\0');
  uint32_t i = 0;
  for (; i < units && text[i] < 0x80; ++i) narrow[i] = static_cast<char>(text[i]);
  // An odd byte length leaves half a unit that the unit count omits: 3 bytes give 1 unit. Such a
  // text takes the full conversion below, so that its last byte is not dropped.
  if (i == units && VtaSysStringByteLen(text) % 2 == 0) return narrow;
  char* utf8 = nullptr;
  std::size_t length = 0;
  if (FAILED(VtaBstrToUtf8(text, &utf8, &length))) throw std::bad_alloc();
  std::string result(utf8, length);
  VtaUtf8Free(utf8);
  return result;
}

BSTR NewBstr(std::string_view text) {
  BSTR result = nullptr;
  // An empty view may carry a null data pointer, so a real empty literal stands in for it.
  if (FAILED(VtaBstrFromUtf8(text.empty() ? "" : text.data(), text.size(), &result))) throw std::bad_alloc();
  return result;
}

}  // namespace vantelo::automation
