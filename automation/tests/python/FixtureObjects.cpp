// The fixture library's objects for the Python tests: a shared library whose C entry points hand
// out new objects, as a class factory would.

#include "automation/tests/support/FixtureClasses.h"

#include <memory>

#define FIXTURE_EXPORT extern "C" __attribute__((visibility("default")))

using namespace vantelo::automation;
using namespace vantelo::automation::test;

// A new list of figures with the given discs ("name:radius" separated by ","); the list is the
// object's own, freed with its last wrapper.
FIXTURE_EXPORT void* FixtureCreateShapeList() {
  auto figures = std::make_shared<Figures>();
  return Make<ShapeList>(EngineHandle(std::shared_ptr<void>(figures, figures.get()))).ReleaseFace();
}

// An object of a class not built yet.
FIXTURE_EXPORT void* FixtureCreateSquare() {
  return fixture_classes::MakeNotBuilt(*fixture_classes::FindClass("Square")).ReleaseFace();
}

// The number of wrappers alive, to tell that the Python objects release theirs.
FIXTURE_EXPORT uint32_t FixtureLiveObjects() {
  return VtaLiveObjects();
}
