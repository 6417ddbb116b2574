// SQL-name cleaning and the scanners that look for a character outside quotes and brackets, on
// long texts (formulas and generated SQL run to tens of kilobytes).
#include <benchmark/benchmark.h>

#include <string>

#include "core/TextHelpers.h"

namespace {

using namespace vantelo;

// Repeats whole clauses until the text has at least length bytes, then adds the tail, so the
// result is longer than asked: 64 gives one clause and the tail.
std::string LongFormula(std::size_t length) {
  std::string texte;
  while (texte.size() < length)
    texte += "If([Montant HT] > 100, 'a,b' + \"x;y\", Round([Quantité] * (1 + [TVA]), 2)) + ";
  // The semicolon in "x;y" is quoted and inside parentheses, so this is the first one a scanner
  // may report, and it has to read nearly the whole text to reach it.
  texte += "1;fin";
  return texte;
}

void BM_NomSQLValide(benchmark::State& state) {
  const std::string texte = LongFormula(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(NomSQLValide(texte, 0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(texte.size()));
}
BENCHMARK(BM_NomSQLValide)->Arg(64)->Arg(64 << 10);

void BM_PosCaractereHorsChaine(benchmark::State& state) {
  const std::string texte = LongFormula(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(PosCaractereHorsChaine(texte, ';', 1, 0, 1));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(texte.size()));
}
BENCHMARK(BM_PosCaractereHorsChaine)->Arg(64 << 10);

void BM_PosCaracteresHorsChaine(benchmark::State& state) {
  const std::string texte = LongFormula(static_cast<std::size_t>(state.range(0)));
  // '|' does not occur in the text, so this search too ends at the tail's semicolon.
  for (auto _ : state) benchmark::DoNotOptimize(PosCaracteresHorsChaine(texte, ';', '|', 1, 0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(texte.size()));
}
BENCHMARK(BM_PosCaracteresHorsChaine)->Arg(64 << 10);

}  // namespace
