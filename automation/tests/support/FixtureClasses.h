#pragma once
// The hand-written classes of the fixture library, as a library's own classes implement the
// generated base classes: shared by the C++ tests and the fixture objects the Python tests load.

#include "FixtureServer.h"
#include "core/Exception.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace vantelo::automation::test {

using namespace vantelo::automation::fixture_classes;

class Shape final : public ShapeBase {
 public:
  using ShapeBase::ShapeBase;
  ShapeKind get_Kind() override { return static_cast<ShapeKind>(engine()->FKind); }
  void put_Kind(ShapeKind value) override { engine()->FKind = value; }
  double Area(double, bool) override { return 0; }
  DATE get_Created() override { return 45000.5; }
  bool Describe(std::string& detail) override {
    detail = "shape " + engine()->GetNom();
    return true;
  }
};

// Calls made inside a member at the same time: the automation lock keeps it at one.
inline std::atomic<int> inside{0};
inline std::atomic<int> overlaps{0};

class Circle final : public CircleBase {
 public:
  using CircleBase::CircleBase;
  std::string get_Name() override { return engine()->GetNom(); }
  void put_Name(const std::string& value) override {
    if (value == "fail") throw ExceptionDetail("Nom refusé", "détail technique");
    if (value == "code") throw HResultError(static_cast<HRESULT>(0x800A03ECu), "erreur de l'appel imbriqué");
    engine()->SetNom(value);
  }
  ShapeKind get_Kind() override { return static_cast<ShapeKind>(engine()->FKind); }
  void put_Kind(ShapeKind value) override { engine()->FKind = value; }
  bool get_Visible() override {
    // Long enough for another thread to come in if nothing kept it out.
    if (inside.fetch_add(1) != 0) ++overlaps;
    std::this_thread::yield();
    inside.fetch_sub(1);
    return engine()->FVisible;
  }
  void put_Visible(bool value) override { engine()->FVisible = value; }
  double Area(double scale, bool rounded) override {
    const double area = 3.0 * engine()->FRadius * engine()->FRadius * scale;
    return rounded ? static_cast<double>(static_cast<long long>(area + 0.5)) : area;
  }
  DATE get_Created() override { return 45000.5; }
  bool Describe(std::string& detail) override {
    if (engine()->FRadius < 0) throw Exception("Rayon négatif");
    detail = "circle " + engine()->GetNom();
    return engine()->FRadius > 0;
  }
  MarginsValue get_Margins() override { return {engine()->FLeftMargin, engine()->FRightMargin}; }
  void put_Margins(const MarginsValue& value) override {
    engine()->FLeftMargin = value.Left;
    engine()->FRightMargin = value.Right;
  }
  // A wrapper over the same engine object holds it the way this one does.
  Ref Twin() override { return Make<Circle>(Handle()); }
  bool SameAs(Disc* other) override { return other == engine(); }
  void put_Password(const std::string&) override {}
  Ref Grow(int32_t by, ShapeEngine* around) override {
    // The layer's own object, shared by every wrapper over it.
    auto grown = std::make_shared<Disc>(nullptr, around->GetNom() + "+" + std::to_string(by));
    grown->FRadius = engine()->FRadius + by;
    return Make<Circle>(EngineHandle(std::shared_ptr<void>(grown, grown.get())));
  }
};

// The figures of a list: discs it owns, reached by index or name; labels by identifier.
class ShapeList final : public ShapeListBase {
 public:
  using ShapeListBase::ShapeListBase;
  int32_t get_Count() override { return static_cast<int32_t>(engine()->FDiscs.size()); }
  Ref get_ByIndex(int32_t index) override {
    if (index < 0 || index >= get_Count()) throw Exception("Index de liste hors limites (" + std::to_string(index) + ")");
    Disc* disc = engine()->FDiscs[static_cast<std::size_t>(index)];
    return Make<Circle>(EngineHandle(disc, disc));
  }
  Ref get_ByName(const std::string& name) override {
    for (Disc* disc : engine()->FDiscs) {
      if (disc->GetNom() == name) return Make<Circle>(EngineHandle(disc, disc));
    }
    return Ref();
  }
  std::string get_Label(const std::string& id) override { return engine()->FLabels[id]; }
  void put_Label(const std::string& id, const std::string& value) override { engine()->FLabels[id] = value; }
  double get_Cell(int32_t row, int32_t column) override { return row * 10.0 + column; }
  VARIANT get_Tag() override {
    VARIANT copy;
    VtaVariantInit(&copy);
    if (FAILED(VtaVariantCopy(&copy, &engine()->FTag))) throw std::bad_alloc();
    return copy;
  }
  void put_Tag(const VARIANT& value) override {
    VARIANT copy;
    VtaVariantInit(&copy);
    const HRESULT hr = VtaVariantCopy(&copy, &value);
    if (FAILED(hr)) throw HResultError(hr, "valeur refusée");
    VtaVariantClear(&engine()->FTag);
    engine()->FTag = copy;
  }
  Ref Add(const std::string& name, int32_t radius) override {
    Disc* disc = new Disc(engine(), name);
    disc->FRadius = radius;
    engine()->FDiscs.push_back(disc);
    return Make<Circle>(EngineHandle(disc, disc));
  }
};

}  // namespace vantelo::automation::test
