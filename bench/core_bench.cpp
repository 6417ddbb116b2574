// Comma-text parse and write, and look-up by name in large lists.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Component.h"
#include "core/StringList.h"

namespace {

using namespace vantelo;

StringList MakeList(std::size_t n) {
  StringList liste;
  // The comma, spaces and double quotes inside each item are what comma text must escape, so both
  // directions do more than split on commas.
  for (std::size_t i = 0; i < n; ++i) liste.Add("Nom=Valeur numero " + std::to_string(i) + ", avec \"quotes\"");
  return liste;
}

void BM_CommaTextWrite(benchmark::State& state) {
  StringList liste = MakeList(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(liste.CommaText());
  // Counts strings, not passes, so rates for 100 and 10000 items compare directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CommaTextWrite)->Arg(100)->Arg(10000);

void BM_CommaTextParse(benchmark::State& state) {
  const std::string texte = MakeList(static_cast<std::size_t>(state.range(0))).CommaText();
  // Reused across passes: from the second on, the parse starts with a filled list.
  StringList liste;
  for (auto _ : state) {
    liste.SetCommaText(texte);
    benchmark::DoNotOptimize(liste.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CommaTextParse)->Arg(100)->Arg(10000);

struct Fixture {
  std::unique_ptr<TzrComponent> owner = std::make_unique<TzrComponent>(nullptr);
  TzrList liste;
  explicit Fixture(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) liste.Add(new TzrComponent(owner.get(), &liste, "Item" + std::to_string(i)));
  }
  // Runs before the members are destroyed, so the list is emptied while the items' owner still
  // exists.
  ~Fixture() { liste.Vider(false); }
};

void BM_GetByNom(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  Fixture f(n);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.liste.GetByNom("ITEM" + std::to_string(i)));
    // 7919 shares no factor with 10 or 10000, so every index comes up once before any repeats: for
    // 10000, 0, 7919, 5838, 3757.
    i = (i + 7919) % n;
  }
}
BENCHMARK(BM_GetByNom)->Arg(10)->Arg(10000);

void BM_NouveauNom(benchmark::State& state) {
  Fixture f(static_cast<std::size_t>(state.range(0)));
  // With 1000, Item0 to Item999 are already present.
  for (auto _ : state) benchmark::DoNotOptimize(f.liste.NouveauNom(nullptr, "Item", true));
}
BENCHMARK(BM_NouveauNom)->Arg(1000);

}  // namespace
