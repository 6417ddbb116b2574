// Late binding over a table of members: names to DISPIDs, and calls whose arguments arrive as
// VARIANTs in reverse order.

#include "automation/runtime/RuntimeInterne.h"

#include <cstring>
#include <functional>
#include <memory>

namespace {

char16_t folded(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool sameName(const OLECHAR* name, const char* member) {
  std::size_t i = 0;
  for (; member[i] != '\0'; ++i) {
    if (name[i] == 0 || folded(name[i]) != folded(static_cast<char16_t>(static_cast<unsigned char>(member[i])))) {
      return false;
    }
  }
  return name[i] == 0;
}

bool answers(const VtaDispatchMember& member, uint16_t flags) {
  if ((flags & DISPATCH_PROPERTYPUT) != 0) return member.kind == DISPATCH_PROPERTYPUT;
  if ((flags & DISPATCH_METHOD) != 0 && member.kind == DISPATCH_METHOD) return true;
  return (flags & DISPATCH_PROPERTYGET) != 0 && member.kind == DISPATCH_PROPERTYGET;
}

const VtaDispatchMember* search(const VtaDispatchTable& table, DISPID dispid, uint16_t flags) {
  // Generated tables are sorted by DISPID: a binary search finds the member of a large interface
  // at once. A table in another order is still searched whole when that finds nothing.
  uint32_t low = 0;
  uint32_t high = table.count;
  while (low < high) {
    const uint32_t middle = low + (high - low) / 2;
    if (table.members[middle].dispid < dispid) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  for (uint32_t i = low; i < table.count && table.members[i].dispid == dispid; ++i) {
    if (answers(table.members[i], flags)) return &table.members[i];
  }
  for (uint32_t i = 0; i < table.count; ++i) {
    const VtaDispatchMember& member = table.members[i];
    if (member.dispid != dispid) continue;
    if ((flags & DISPATCH_PROPERTYPUT) != 0) {
      if (member.kind == DISPATCH_PROPERTYPUT) return &member;
    } else if ((flags & DISPATCH_METHOD) != 0 && member.kind == DISPATCH_METHOD) {
      return &member;
    } else if ((flags & DISPATCH_PROPERTYGET) != 0 && member.kind == DISPATCH_PROPERTYGET) {
      return &member;
    }
  }
  return nullptr;
}

// VtaVariantInit without the call: every late-bound call makes its result and arguments empty.
inline void empty(VARIANT& value) {
  std::memset(&value, 0, sizeof value);
  value.vt = VT_EMPTY;
}

// The member a thread called last: a client calls the same member over and over (a loop over a
// collection, a property read per item), and the check is cheaper than the search. The member is
// taken only while it still lies in the table given and answers the DISPID and the call's kind,
// so a table that has been replaced at the same address is searched again.
struct LastMember {
  const VtaDispatchTable* table;
  const VtaDispatchMember* member;
  DISPID dispid;
  uint16_t flags;
};
constinit __attribute__((tls_model("initial-exec"))) thread_local LastMember lastMember{};

const VtaDispatchMember* find(const VtaDispatchTable& table, DISPID dispid, uint16_t flags) {
  LastMember& last = lastMember;
  const VtaDispatchMember* member = last.member;
  if (last.table == &table && last.dispid == dispid && last.flags == flags && member >= table.members &&
      member < table.members + table.count && member->dispid == dispid && answers(*member, flags)) {
    return member;
  }
  member = search(table, dispid, flags);
  if (member != nullptr) last = LastMember{&table, member, dispid, flags};
  return member;
}

// The converted arguments of one call, cleared whatever happens. Most members take a few
// arguments: those live on the stack. An argument already of its declared kind is borrowed from
// the caller (the caller's VARIANT outlives the call) rather than copied, and not cleared here.
struct Arguments {
  static constexpr std::size_t kInline = 8;
  VARIANT inlineValues[kInline];
  std::unique_ptr<VARIANT[]> spilled;
  VARIANT* values;
  uint32_t borrowed = 0;  // one bit per argument of the first 32
  std::size_t count;

  explicit Arguments(std::size_t count) : count(count) {
    if (count > kInline) spilled = std::make_unique<VARIANT[]>(count);
    values = count > kInline ? spilled.get() : inlineValues;
    for (std::size_t i = 0; i < count; ++i) empty(values[i]);
  }
  ~Arguments() {
    for (std::size_t i = 0; i < count; ++i) {
      if (i < 32 && (borrowed & (1u << i)) != 0) continue;
      VtaVariantClear(&values[i]);
    }
  }
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;
};

// Kinds whose value a VARIANT holds by value, with nothing to own: borrowed as they are.
bool plainKind(VARTYPE kind) {
  switch (kind) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_DATE: case VT_BOOL: case VT_I1: case VT_UI1:
    case VT_UI2: case VT_UI4: case VT_I8: case VT_UI8: case VT_INT: case VT_UINT: case VT_BSTR:
      return true;
    default:
      return false;
  }
}

void fillException(EXCEPINFO* exception, HRESULT code) {
  VtaErrorInfo info{};
  VtaGetErrorInfo(&info);
  exception->wCode = 0;
  exception->scode = code;
  exception->bstrSource = info.source;
  exception->bstrDescription = info.description;
  exception->bstrHelpFile = nullptr;
  exception->dwHelpContext = info.helpContext;
  exception->pvReserved = nullptr;
  exception->pfnDeferredFillIn = nullptr;
}

}  // namespace

extern "C" {

HRESULT VtaDispatchGetIDsOfNames(const VtaDispatchTable* table, OLECHAR** names, uint32_t count,
                                 DISPID* dispids) {
  if (table == nullptr || dispids == nullptr || (count != 0 && names == nullptr)) return E_POINTER;
  if (count == 0) return E_INVALIDARG;
  HRESULT hr = S_OK;
  dispids[0] = DISPID_UNKNOWN;
  if (names[0] != nullptr) {
    for (uint32_t i = 0; i < table->count; ++i) {
      if (sameName(names[0], table->members[i].name)) {
        dispids[0] = table->members[i].dispid;
        break;
      }
    }
  }
  if (dispids[0] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  for (uint32_t i = 1; i < count; ++i) {
    dispids[i] = DISPID_UNKNOWN;
    hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT VtaDispatchInvoke(const VtaDispatchTable* table, void* self, DISPID dispid, uint16_t flags,
                          DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {
  if (table == nullptr || params == nullptr) return E_POINTER;
  if (params->cArgs != 0 && params->rgvarg == nullptr) return E_POINTER;
  if (params->cNamedArgs != 0 && params->rgdispidNamedArgs == nullptr) return E_POINTER;
  const VtaDispatchMember* member = find(*table, dispid, flags);
  if (member == nullptr) return DISP_E_MEMBERNOTFOUND;
  // A property write names its value DISPID_PROPERTYPUT; no member takes other named arguments.
  const bool namedPut = member->kind == DISPATCH_PROPERTYPUT && params->cNamedArgs == 1 &&
                        params->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
  if (params->cNamedArgs != 0 && !namedPut) return DISP_E_NONAMEDARGS;
  if (params->cArgs != member->parameterCount) return DISP_E_BADPARAMCOUNT;

  const uint32_t count = params->cArgs;
  Arguments arguments(count);
  bool outs = false;
  // rgvarg holds the arguments last first (a property write's named value, its last, at 0).
  const auto position = [&](uint32_t declared) -> uint32_t { return count - 1 - declared; };
  for (uint32_t i = 0; i < count; ++i) {
    const VARTYPE declared = member->parameters[i];
    const uint32_t at = position(i);
    VARIANT& given = params->rgvarg[at];
    HRESULT hr = S_OK;
    if ((declared & VT_BYREF) != 0) {
      // An out parameter: the caller's storage must be a reference that can take its kind.
      const VARTYPE kind = declared & ~VT_BYREF;
      if ((given.vt & VT_BYREF) == 0) {
        hr = DISP_E_TYPEMISMATCH;
      } else if (given.byref == nullptr) {
        hr = E_POINTER;
      } else if (given.vt != (VT_BYREF | VT_VARIANT) && given.vt != declared) {
        hr = DISP_E_TYPEMISMATCH;
      } else {
        arguments.values[i].vt = kind;
        outs = true;
      }
    } else if (declared == VT_VARIANT) {
      const VARIANT* source = &given;
      if (given.vt == (VT_BYREF | VT_VARIANT)) {
        if (given.pvarVal == nullptr) {
          hr = E_POINTER;
        } else {
          source = given.pvarVal;
        }
      }
      if (SUCCEEDED(hr)) hr = VtaVariantCopy(&arguments.values[i], source);
    } else if (given.vt == declared && plainKind(declared) && i < 32) {
      arguments.values[i] = given;  // borrowed: the member reads it during the call only
      arguments.borrowed |= 1u << i;
    } else {
      hr = VtaVariantChangeType(&arguments.values[i], &given, 0, declared);
    }
    if (FAILED(hr)) {
      if (argumentError != nullptr) *argumentError = at;
      return hr;
    }
  }

  // The member writes its result straight into the caller's VARIANT when nothing else is stored
  // after the call (no outs) and that VARIANT is none of the arguments; otherwise into a local
  // one moved there at the end. The caller's result is taken as empty (initialised, never
  // cleared: it may be garbage); a failed call leaves it empty.
  const std::less<const VARIANT*> before;
  const bool direct = result != nullptr && member->result != VT_EMPTY && !outs &&
                      (count == 0 || before(result, params->rgvarg) || !before(result, params->rgvarg + count));
  VARIANT local;
  VARIANT* returned = direct ? result : &local;
  empty(*returned);
  returned->vt = member->result;
  vantelo::automation::clearThreadErrorInfo();
  const HRESULT hr = member->invoke(self, arguments.values, returned);
  if (FAILED(hr)) {
    VtaVariantClear(returned);
    if (exception != nullptr) fillException(exception, hr);
    return DISP_E_EXCEPTION;
  }
  if (direct) return S_OK;
  for (uint32_t i = 0; i < count; ++i) {
    if ((member->parameters[i] & VT_BYREF) != 0) {
      const HRESULT stored = VtaVariantStoreByRef(&params->rgvarg[position(i)], &arguments.values[i]);
      if (FAILED(stored)) {
        VtaVariantClear(&local);
        if (argumentError != nullptr) *argumentError = position(i);
        return stored;
      }
    }
  }
  if (result != nullptr && member->result != VT_EMPTY) {
    *result = local;
  } else {
    VtaVariantClear(&local);
  }
  return S_OK;
}

void VtaExcepInfoClear(EXCEPINFO* exception) {
  if (exception == nullptr) return;
  VtaSysFreeString(exception->bstrSource);
  VtaSysFreeString(exception->bstrDescription);
  VtaSysFreeString(exception->bstrHelpFile);
  std::memset(exception, 0, sizeof *exception);
}

}  // extern "C"
