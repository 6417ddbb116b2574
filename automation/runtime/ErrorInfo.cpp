// The calling thread's error information: what the last failed member said about its failure.

#include "automation/runtime/RuntimeInterne.h"

#include <new>

namespace vantelo::automation {

// True from a store until the information is taken or cleared (its texts are null otherwise).
constinit thread_local bool threadErrorInfoHeld = false;

}  // namespace vantelo::automation

namespace {

using vantelo::automation::threadErrorInfoHeld;

// One thread's stored information. It owns the two BSTRs in info, and set tells a stored record
// from an empty one.
struct ThreadErrorInfo {
  VtaErrorInfo info{};
  bool set = false;

  // Runs at thread exit, freeing texts that were not taken.
  ~ThreadErrorInfo() {
    VtaErrorInfoFree(&info);
    threadErrorInfoHeld = false;
  }
};

// The state is built on a thread's first call, which also registers its destructor for that
// thread.
ThreadErrorInfo& threadErrorInfo() {
  __attribute__((tls_model("initial-exec"))) thread_local ThreadErrorInfo state;
  return state;
}

// Both texts are allocated before the state is touched, so a failure leaves the previous
// information in place.
HRESULT store(const GUID* guid, std::u16string_view source, std::u16string_view description,
              uint32_t helpContext) {
  VtaErrorInfo fresh{};
  try {
    fresh.source = vantelo::automation::newBstr(source);
    fresh.description = vantelo::automation::newBstr(description);
  } catch (const std::bad_alloc&) {
    // If only the second allocation failed, this frees the first; the text still null is ignored.
    VtaErrorInfoFree(&fresh);
    return E_OUTOFMEMORY;
  }
  fresh.guid = guid == nullptr ? GUID_NULL : *guid;
  fresh.helpContext = helpContext;
  ThreadErrorInfo& state = threadErrorInfo();
  // The old texts must be freed before the assignment overwrites their only pointers.
  VtaErrorInfoFree(&state.info);
  state.info = fresh;
  state.set = true;
  threadErrorInfoHeld = true;
  return S_OK;
}

}  // namespace

extern "C" {

HRESULT VtaSetErrorInfo(const GUID* guid, const OLECHAR* source, const OLECHAR* description,
                        uint32_t helpContext) {
  // Null becomes an empty text, since a string view cannot be built from a null pointer.
  return store(guid, source == nullptr ? u"" : source, description == nullptr ? u"" : description,
               helpContext);
}

HRESULT VtaSetErrorInfoUtf8(const GUID* guid, const char* source, const char* description,
                            uint32_t helpContext) {
  // The conversions run before store is entered, so its own handler does not cover them.
  try {
    return store(guid, vantelo::automation::utf8ToUtf16(source == nullptr ? "" : source),
                 vantelo::automation::utf8ToUtf16(description == nullptr ? "" : description),
                 helpContext);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

// Taking the information hands both BSTRs to the caller, who must free them, and leaves the thread
// with none. With nothing stored it returns S_FALSE.
HRESULT VtaGetErrorInfo(VtaErrorInfo* info) {
  if (info == nullptr) {
    return E_POINTER;
  }
  ThreadErrorInfo& state = threadErrorInfo();
  *info = state.info;
  // Reset without freeing, because the caller's copy now holds these pointers.
  state.info = VtaErrorInfo{};
  const bool had = state.set;
  state.set = false;
  threadErrorInfoHeld = false;
  return had ? S_OK : S_FALSE;
}

void VtaClearErrorInfo(void) {
  ThreadErrorInfo& state = threadErrorInfo();
  if (!state.set && state.info.source == nullptr && state.info.description == nullptr) return;
  VtaErrorInfoFree(&state.info);
  state.set = false;
  threadErrorInfoHeld = false;
}

// Frees the texts, not the structure itself. The fields end up empty, so a second call does
// nothing.
void VtaErrorInfoFree(VtaErrorInfo* info) {
  if (info == nullptr) {
    return;
  }
  VtaSysFreeString(info->source);
  VtaSysFreeString(info->description);
  *info = VtaErrorInfo{};
}

}  // extern "C"
