// Growth of the calculator's text preparation with input size. Each shape was quadratic
// once; linear preparation shows as a time per byte that stays flat from 1 KB to 1 MB
// (the bytes_per_second column).
#include <benchmark/benchmark.h>

#include <string>

#include "core/calculator/calculator.h"

namespace {

std::string repeated(const std::string& unit, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + unit.size());
  while (text.size() < bytes) text += unit;
  return text;
}

void run(benchmark::State& state, const std::string& unit, const char* angle_mode) {
  const std::string text = repeated(unit, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(norva::core::prepare_calculator_text(text, angle_mode));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// ")!" repeated: every factorial's operand reaches back to the start of the text.
void BM_ClosingFactorials(benchmark::State& state) {
  run(state, ")!", "radian");
}

// "sin(1)+" in degree mode: one rewritten call every seven bytes.
void BM_DegreeSines(benchmark::State& state) {
  run(state, "sin(1)+", "degree");
}

// An everyday mix of every rewrite.
void BM_MixedFormula(benchmark::State& state) {
  run(state, "asin(0.5)×3! − cos(2 mod 3)+", "gradian");
}

}  // namespace

BENCHMARK(BM_ClosingFactorials)
    ->Arg(1 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DegreeSines)
    ->Arg(1 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixedFormula)
    ->Arg(1 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
