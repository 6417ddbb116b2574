/*
 * Implements a hand-made counted interface: a static table of three functions that reach the count
 * through the interface pointer, so a test can watch holders come and go.
 */
#include "automation/tests/Support.h"

namespace vantelo::automation::test {

namespace {

CountedObject* self(IUnknown* face) {
  // The cast holds because face is the first member of CountedObject.
  return reinterpret_cast<CountedObject*>(face);
}

HRESULT queryInterface(IUnknown* face, const IID* iid, void** object) {
  *object = nullptr;
  if (VtaIsEqualGUID(iid, &IID_IUnknown) || (self(face)->answersDispatch && VtaIsEqualGUID(iid, &IID_IDispatch))) {
    self(face)->references.fetch_add(1);
    *object = face;
    return S_OK;
  }
  return E_NOINTERFACE;
}

uint32_t addRef(IUnknown* face) {
  return static_cast<uint32_t>(self(face)->references.fetch_add(1) + 1);
}

// Nothing is deleted at 0, so tests can still read the count.
uint32_t release(IUnknown* face) {
  return static_cast<uint32_t>(self(face)->references.fetch_sub(1) - 1);
}

constexpr IUnknownVtbl kVtbl = {queryInterface, addRef, release};

}  // namespace

CountedObject::CountedObject() : face{&kVtbl} {}

}  // namespace vantelo::automation::test
