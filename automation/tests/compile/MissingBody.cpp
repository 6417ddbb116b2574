// Must not compile: a hand-written class that leaves one generated member without its body stays
// abstract, and making a wrapper of it is refused by the compiler.

#include "automation/tests/support/FixtureClasses.h"

namespace vantelo::automation::test {

class IncompleteShape final : public ShapeBase {
 public:
  using ShapeBase::ShapeBase;
  ShapeKind get_Kind() override { return skSquare; }
  void put_Kind(ShapeKind) override {}
  double Area(double, bool) override { return 0; }
  DATE get_Created() override { return 0; }
  // Describe is left out.
};

Ref makeIncomplete() {
  return Make<IncompleteShape>(EngineHandle());
}

}  // namespace vantelo::automation::test
