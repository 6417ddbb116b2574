#pragma once
// The server side of the automation layer: the wrapper every automation object is, the record of
// its class, what it holds of its engine object, and the rules every member follows. The
// generated thunks of a library (its vtables) use these; hand-written classes derive from the
// generated base classes and implement their members with native types.
//
// One wrapper has one face: a single interface pointer serves every interface its class lists (a
// derived interface's vtable begins with its bases' slots), so the pointer is the object's
// identity. Every member runs under the process-wide automation lock, so calls from any thread
// (client threads, worker threads) are serialised.

#include "automation/AutomationRuntime.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vantelo {
class TzrComponent;
}

namespace vantelo::automation {

class Wrapper;

// What every generated vtable's object pointer points at: the vtable, then the wrapper behind it.
struct Face {
  const void* lpVtbl;
  Wrapper* wrapper;
};

// The constant description of one automation class, generated from the schema.
struct ClassRecord {
  const char* name;         // the coclass: "Report"
  const char* progId;       // "Vantelo.Report"
  const IID* defaultIid;    // the default interface: the IID of the error information
  const IID* const* answered;  // what QueryInterface answers besides IUnknown and IDispatch
  std::size_t answeredCount;
  const IID* const* passableAs;  // the default interface and its bases: the declared types an
  std::size_t passableAsCount;   // argument of this class may be passed as
  const VtaDispatchTable* dispatch;  // late binding over the default interface
  const void* vtable;
  // The engine object of a wrapper of this class as the engine type of one of passableAs (same
  // index); null when the wrapper holds none.
  void* (*engineAs)(const Wrapper& wrapper, std::size_t level);
  // Why a class without hand-written members refuses them; null for a built class.
  const char* notBuilt;
  const CLSID* clsid;
  const char* description;  // the class's help string: what registration writes for it
};

// A failure with its own result code: the engine's failure of a nested system or automation call,
// a refused argument, an engine object that is gone.
class HResultError : public std::runtime_error {
 public:
  HResultError(HRESULT code, const std::string& message) : std::runtime_error(message), FCode(code) {}
  HRESULT Code() const { return FCode; }

 private:
  HRESULT FCode;
};

// What a wrapper holds of its engine object. A component is watched through its alive token, an
// object that is no component through its owner's; an object the layer made is shared with every
// wrapper over it. Get gives null once the object (or its owner) has been freed.
class EngineHandle {
 public:
  EngineHandle() = default;
  // An engine object watched through the component that frees it (itself, or its owner).
  EngineHandle(void* object, const TzrComponent* lifeline);
  // An engine object the layer made and shares with every wrapper over it.
  explicit EngineHandle(std::shared_ptr<void> owned) : FObject(owned.get()), FOwned(std::move(owned)) {}
  // An engine object that outlives every wrapper (process-wide objects, tests).
  static EngineHandle Unwatched(void* object);

  void* Get() const;
  // Whether an object was given at all (null was handed over when not).
  bool IsSet() const { return FObject != nullptr; }

 private:
  void* FObject = nullptr;
  std::shared_ptr<void> FOwned;
  std::shared_ptr<const std::atomic<bool>> FAlive;
};

// The automation object: one face, a reference count, the engine object. Destroyed at the last
// release; destroying it releases only its own references.
class Wrapper {
 public:
  Wrapper(const ClassRecord& record, EngineHandle engine);
  virtual ~Wrapper();
  Wrapper(const Wrapper&) = delete;
  Wrapper& operator=(const Wrapper&) = delete;

  const ClassRecord& Record() const { return *FRecord; }
  const EngineHandle& Handle() const { return FEngine; }
  // The face handed to clients, with no reference added.
  void* FacePointer() { return &FFace; }

  uint32_t AddRef() { return FReferences.fetch_add(1, std::memory_order_relaxed) + 1; }
  uint32_t Release();

  // The engine object; HResultError RPC_E_DISCONNECTED naming the class when it is gone (freed by
  // Delete or by its owner) or was never given.
  void* LiveEngine() const;
  // Points the wrapper at another engine object: for an object whose engine object is replaced by
  // one of its own members (a model moved to another connection). Other wrappers are untouched.
  void Rebind(EngineHandle engine) { FEngine = std::move(engine); }

  // The wrapper behind a face of this library, or null for a pointer that is not ours.
  static Wrapper* FromFace(const void* face);

 private:
  Face FFace;
  const ClassRecord* FRecord;
  std::atomic<uint32_t> FReferences{1};
  EngineHandle FEngine;
};

// One counted reference to a wrapper: what members that return objects give back.
class Ref {
 public:
  Ref() = default;
  // Takes over the reference the wrapper was created with.
  explicit Ref(Wrapper* adopted) : FWrapper(adopted) {}
  Ref(Ref&& other) noexcept : FWrapper(std::exchange(other.FWrapper, nullptr)) {}
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      Reset();
      FWrapper = std::exchange(other.FWrapper, nullptr);
    }
    return *this;
  }
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  ~Ref() { Reset(); }

  Wrapper* Get() const { return FWrapper; }
  Wrapper* operator->() const { return FWrapper; }
  explicit operator bool() const { return FWrapper != nullptr; }
  // The face with the reference, for an out parameter; null for an empty Ref.
  void* ReleaseFace() { return FWrapper ? std::exchange(FWrapper, nullptr)->FacePointer() : nullptr; }
  void Reset() {
    if (FWrapper) std::exchange(FWrapper, nullptr)->Release();
  }

 private:
  Wrapper* FWrapper = nullptr;
};

// A new wrapper of a hand-written class over an engine object.
template <typename Class, typename... Arguments>
Ref Make(EngineHandle engine, Arguments&&... arguments) {
  return Ref(new Class(std::move(engine), std::forward<Arguments>(arguments)...));
}

// The state of one member call: holds the automation lock for the call and turns exceptions into
// error results with the thread's error information (rule of every member).
class Call {
 public:
  explicit Call(const void* self) : FWrapper(static_cast<const Face*>(self)->wrapper) { VtaAutomationLock(); }
  // A call without the lock: the plain reads of what a worker thread publishes, which must answer
  // while the worker holds the lock.
  enum UnlockedTag { kUnlocked };
  Call(const void* self, UnlockedTag) : FWrapper(static_cast<const Face*>(self)->wrapper), FLocked(false) {}
  ~Call() {
    if (FLocked) VtaAutomationUnlock();
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  Wrapper& Object() const { return *FWrapper; }
  // The result of the exception being handled: its own code for HResultError, E_UNEXPECTED for
  // any other; the error information holds its message, the class's ProgID and default IID.
  HRESULT Failed() const noexcept;
  // E_NOTIMPL for a member of a class not built yet, with the class's message.
  HRESULT NotBuilt() const noexcept;

 private:
  Wrapper* FWrapper;
  bool FLocked = true;
};

// Makes a library's classes known, so that their faces are accepted as arguments. The generated
// source of each library calls it when it is loaded.
void RegisterClasses(const ClassRecord* const* records, std::size_t count);

// How a client's creation request makes an object of a built class: the hand-written classes that
// a client may create register it as the library loads. A class not built is created as a plain
// wrapper that refuses its members; a built class without a creator is made by the library only.
using Creator = Ref (*)();
void RegisterCreator(const ClassRecord& record, Creator creator);
// The creator registered for a class; null for none.
Creator FindCreator(const ClassRecord& record);
// Puts another creator in place of a class's own and gives the former one back (null for none):
// how a test makes a class's start-up fail.
Creator ReplaceCreator(const ClassRecord& record, Creator creator);

// The conversion of an enumeration of the library to the engine's or back: a fixed table, and the
// value every other one maps to.
template <typename From, typename To, std::size_t Size>
struct Conversion {
  std::pair<From, To> pairs[Size];
  To otherwise;

  constexpr To operator()(From value) const {
    for (const auto& [from, to] : pairs) {
      if (from == value) return to;
    }
    return otherwise;
  }
};

// Holds the automation lock for a scope: what work on engine objects outside a member (a worker
// thread's run) takes, so that it never overlaps a member called meanwhile.
class AutomationLock {
 public:
  AutomationLock() { VtaAutomationLock(); }
  ~AutomationLock() { VtaAutomationUnlock(); }
  AutomationLock(const AutomationLock&) = delete;
  AutomationLock& operator=(const AutomationLock&) = delete;
};

// Members shared by every vtable (the IUnknown and IDispatch slots).
HRESULT QueryInterface(void* self, const IID* iid, void** object);
uint32_t AddRef(void* self);
uint32_t Release(void* self);
HRESULT GetTypeInfoCount(void* self, uint32_t* count);
HRESULT GetTypeInfo(void* self, uint32_t index, LCID locale, void** typeInfo);
HRESULT GetIDsOfNames(void* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);
// Inline, so that each vtable's Invoke slot reaches the runtime's late binding in one call.
inline HRESULT Invoke(void* self, DISPID member, const IID*, LCID, uint16_t flags, DISPPARAMS* params,
                      VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
  return VtaDispatchInvoke(static_cast<Face*>(self)->wrapper->Record().dispatch, self, member, flags, params, result,
                           exception, argumentError);
}

// Rule of objects passed in: the engine object behind an argument declared as `declared`. The
// argument must be a face of this library whose class may be passed as that interface (a
// derived-interface object passes, its engine object taken as the declared type's); anything
// else is refused with E_INVALIDARG naming the parameter. Null gives null when the member
// accepts it, and is refused otherwise.
void* EngineOfArgument(const void* argument, const IID& declared, const char* declaredName, const char* parameter,
                       bool nullAccepted);

// Texts and flags across the boundary: a null BSTR is the empty text; true is -1, any non-zero
// value reads as true.
std::string TextOf(BSTR text);
BSTR NewBstr(std::string_view text);
inline bool BoolOf(VARIANT_BOOL value) { return value != 0; }
inline VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace vantelo::automation
