// Record information for records made only of text fields: the record is an array of BSTRs.

#include "automation/runtime/RuntimeInterne.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Implements IRecordInfo for records laid out as a plain array of BSTRs, one slot per field name.
// VtaCreateTextRecordInfo builds the object with one reference, owned by the caller, and calls
// then arrive through kTextRecordVtbl, where self() turns the interface pointer back into the
// object. The field count fixes the size of a record, so a record must be cleared, copied and
// destroyed with the description it was created from. Only the reference count changes after
// creation.
struct TextRecordInfo {
  IRecordInfo face;  // first, so that the interface pointer is the object's address
  std::atomic<uint32_t> references{1};
  GUID guid;
  std::u16string name;
  std::vector<std::u16string> fields;
};

TextRecordInfo* self(IRecordInfo* face) {
  return reinterpret_cast<TextRecordInfo*>(face);
}

HRESULT queryInterface(IRecordInfo* face, const IID* iid, void** object) {
  if (object == nullptr) {
    return E_POINTER;
  }
  *object = nullptr;
  if (iid == nullptr) {
    return E_POINTER;
  }
  if (!VtaIsEqualGUID(iid, &IID_IUnknown) && !VtaIsEqualGUID(iid, &IID_IRecordInfo)) {
    return E_NOINTERFACE;
  }
  // The caller receives its own reference and must release it.
  face->lpVtbl->AddRef(face);
  *object = face;
  return S_OK;
}

uint32_t addRef(IRecordInfo* face) {
  return self(face)->references.fetch_add(1, std::memory_order_relaxed) + 1;
}

uint32_t release(IRecordInfo* face) {
  // Release ordering publishes this thread's use of the object, and acquire lets the thread that
  // drops the last reference see the others' work before it deletes.
  const uint32_t left = self(face)->references.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) {
    delete self(face);
  }
  return left;
}

HRESULT recordClear(IRecordInfo* face, void* record) {
  if (record == nullptr) {
    return E_POINTER;
  }
  auto* fields = static_cast<BSTR*>(record);
  for (std::size_t i = 0; i < self(face)->fields.size(); ++i) {
    VtaSysFreeString(fields[i]);
    // A cleared slot is null, so clearing or destroying the record again frees nothing twice.
    fields[i] = nullptr;
  }
  return S_OK;
}

void* recordCreate(IRecordInfo* face) {
  const std::size_t count = self(face)->fields.size();
  // Zeroed memory makes the slots null BSTRs, which recordClear and recordCopy rely on. A record
  // without fields still asks for one slot, so that a null result means out of memory.
  return std::calloc(count == 0 ? 1 : count, sizeof(BSTR));
}

HRESULT recordDestroy(IRecordInfo* face, void* record) {
  if (record != nullptr) {
    recordClear(face, record);
    std::free(record);
  }
  return S_OK;
}

HRESULT recordCopy(IRecordInfo* face, const void* source, void* target) {
  if (source == nullptr || target == nullptr) {
    return E_POINTER;
  }
  if (source == target) {
    return S_OK;
  }
  const std::size_t count = self(face)->fields.size();
  const auto* from = static_cast<const BSTR*>(source);
  // Copies first, so that a failure leaves the target as it was.
  std::vector<BSTR> copies(count, nullptr);
  for (std::size_t i = 0; i < count; ++i) {
    if (from[i] != nullptr) {
      // Copied by byte length, so embedded zeros and an odd last byte survive.
      copies[i] = VtaSysAllocStringByteLen(reinterpret_cast<const char*>(from[i]),
                                           VtaSysStringByteLen(from[i]));
      if (copies[i] == nullptr) {
        for (BSTR copy : copies) VtaSysFreeString(copy);
        return E_OUTOFMEMORY;
      }
    }
  }
  // The target's old texts are freed here, so its slots must already hold null or valid BSTRs; raw
  // memory will not do.
  recordClear(face, target);
  auto* to = static_cast<BSTR*>(target);
  for (std::size_t i = 0; i < count; ++i) {
    to[i] = copies[i];
  }
  return S_OK;
}

HRESULT getGuid(IRecordInfo* face, GUID* guid) {
  if (guid == nullptr) return E_POINTER;
  *guid = self(face)->guid;
  return S_OK;
}

HRESULT getSize(IRecordInfo* face, uint32_t* size) {
  if (size == nullptr) return E_POINTER;
  *size = static_cast<uint32_t>(self(face)->fields.size() * sizeof(BSTR));
  return S_OK;
}

HRESULT getName(IRecordInfo* face, BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  try {
    *name = vantelo::automation::newBstr(self(face)->name);
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT getFieldCount(IRecordInfo* face, uint32_t* count) {
  if (count == nullptr) return E_POINTER;
  *count = static_cast<uint32_t>(self(face)->fields.size());
  return S_OK;
}

HRESULT getFieldName(IRecordInfo* face, uint32_t index, BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  if (index >= self(face)->fields.size()) return DISP_E_BADINDEX;
  try {
    *name = vantelo::automation::newBstr(self(face)->fields[index]);
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

// The entries are positional and must keep the order of the members in IRecordInfoVtbl.
constexpr IRecordInfoVtbl kTextRecordVtbl = {queryInterface, addRef,        release,
                                             recordCreate,   recordDestroy, recordClear,
                                             recordCopy,     getGuid,       getSize,
                                             getName,        getFieldCount, getFieldName};

}  // namespace

extern "C" HRESULT VtaCreateTextRecordInfo(const GUID* guid, const char* name, uint32_t fieldCount,
                                           const char* const* fieldNames, IRecordInfo** result) {
  if (result == nullptr) {
    return E_POINTER;
  }
  *result = nullptr;
  if (guid == nullptr || name == nullptr || (fieldCount != 0 && fieldNames == nullptr)) {
    return E_POINTER;
  }
  try {
    auto info = new TextRecordInfo{{&kTextRecordVtbl}, {1}, *guid, vantelo::automation::utf8ToUtf16(name), {}};
    // Until the guard lets go, a null field name or a failed allocation deletes the half-built
    // object, and *result stays null.
    std::unique_ptr<TextRecordInfo> guard(info);
    for (uint32_t i = 0; i < fieldCount; ++i) {
      if (fieldNames[i] == nullptr) {
        return E_POINTER;
      }
      info->fields.push_back(vantelo::automation::utf8ToUtf16(fieldNames[i]));
    }
    *result = &guard.release()->face;
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}
