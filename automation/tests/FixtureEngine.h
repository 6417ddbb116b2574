#pragma once
// The engine objects the fixture library's classes expose: components, so that their wrappers
// learn when they are freed.

#include "automation/AutomationRuntime.h"
#include "core/Component.h"

#include <map>
#include <string>
#include <vector>

namespace vantelo::automation::test {

class ShapeEngine : public TzrComponent {
 public:
  explicit ShapeEngine(TzrComponent* owner, std::string name = "shape") : TzrComponent(owner, nullptr, std::move(name)) {}
  int FKind = 0;
  bool FVisible = false;
};

class Disc : public ShapeEngine {
 public:
  explicit Disc(TzrComponent* owner, std::string name = "disc") : ShapeEngine(owner, std::move(name)) { FKind = 1; }
  int32_t FRadius = 1;
  std::string FLeftMargin, FRightMargin;
};

// A list of discs it owns, with texts by name.
class Figures : public TzrComponent {
 public:
  Figures() : TzrComponent(nullptr, nullptr, "figures") {}
  std::vector<Disc*> FDiscs;
  std::map<std::string, std::string> FLabels;
  VARIANT FTag{};  // owned: cleared when replaced and when the list goes
  ~Figures() override { VtaVariantClear(&FTag); }
};

}  // namespace vantelo::automation::test
