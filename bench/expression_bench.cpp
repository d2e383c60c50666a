// Evaluation speed of compiled formulas, against muparser's bytecode and the same formulas
// written as C++. Each iteration evaluates one formula at the same 1024 points.
//
// At the end the program prints, per formula, our time over muparser's, and their
// geometric mean.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "core/parser/compiled_expression.h"
#include "core/parser/parser.h"

namespace {

// Each iteration evaluates one formula at kPoints points, and SetItemsProcessed multiplies the
// iteration count by the same number, so the reported rate is points per second. The five
// constants are the values of y, a, b, c and k in all three runners.
constexpr int kPoints = 1024;
constexpr double kY = 1.7, kA = 0.8, kB = -1.3, kC = 2.1, kK = 0.35;

// One formula spelled three ways. `native` is a plain function pointer, so its lambdas capture
// nothing and read kY, kA, kB, kC and kK directly.
struct Formula {
  const char* ours;
  const char* muparser;  // same mathematics: muparser's log is base 10, so ln is spelled out
  double (*native)(double x);
};

// The benchmark argument from DenseRange(0, 5) indexes this array, so its six entries match the
// arguments 0 to 5.
const std::array<Formula, 6> kFormulas{{
    {"x^2 + 3*x - 5", "x^2 + 3*x - 5", [](double x) { return x * x + 3 * x - 5; }},
    {"sin(x)*exp(-x^2/4)", "sin(x)*exp(-(x^2)/4)",
     [](double x) { return std::sin(x) * std::exp(-(x * x) / 4); }},
    {"sqrt(x^2 + y^2)", "sqrt(x^2 + y^2)", [](double x) { return std::sqrt(x * x + kY * kY); }},
    {"(x+1)*(x-1)/(x^2+1)", "(x+1)*(x-1)/(x^2+1)",
     [](double x) { return (x + 1) * (x - 1) / (x * x + 1); }},
    {"log(x+2) + cos(3*x)^2", "ln(x+2) + cos(3*x)^2",
     [](double x) {
       const double c = std::cos(3 * x);
       return std::log(x + 2) + c * c;
     }},
    {"a*x^3 + b*x^2 + c*x + k", "a*x^3 + b*x^2 + c*x + k",
     [](double x) { return kA * std::pow(x, 3) + kB * x * x + kC * x + kK; }},
}};

// Built once, on the first call, by the static initializer. x runs from 0.05 up to 0.05 +
// 3*1023/1024 ≈ 3.047, and i = 512 gives 1.55. Every point is positive, so ln(x+2) and log(x+2)
// stay defined.
const std::vector<double>& points() {
  static const std::vector<double> xs = [] {
    std::vector<double> values(kPoints);
    for (int i = 0; i < kPoints; ++i) values[i] = 0.05 + 3.0 * i / kPoints;
    return values;
  }();
  return xs;
}

void BM_Norva(benchmark::State& state) {
  const Formula& formula = kFormulas[state.range(0)];
  // Parsing and compiling happen before the timed loop, so only evaluation is measured.
  const auto parsed = norva::core::parse_expression(formula.ours);
  if (!parsed) {
    state.SkipWithError(parsed.error().display().c_str());
    return;
  }
  // The order of these names fixes the slot positions: slots[0] is x, and slots[1..5] hold y, a,
  // b, c and k in the same order.
  const std::vector<std::string> names = {"x", "y", "a", "b", "c", "k"};
  const norva::core::CompiledExpression program = norva::core::compile(parsed->root, names);
  std::array<double, 6> slots{0.0, kY, kA, kB, kC, kK};
  for (auto _ : state) {
    double sum = 0.0;
    for (const double x : points()) {
      slots[0] = x;
      const auto value = program.evaluate(slots);
      // A failed evaluation adds 0, so the loop does the same work for every point.
      sum += value ? *value : 0.0;
    }
    // Using the sum stops the compiler from dropping the evaluations whose results would otherwise
    // go unused.
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_MuParser(benchmark::State& state) {
  const Formula& formula = kFormulas[state.range(0)];
  // muparser binds each variable by its address, so these locals must outlive every Eval.
  // Assigning x before each Eval is how a new point reaches it.
  double x = 0.0, y = kY, a = kA, b = kB, c = kC, k = kK;
  mu::Parser parser;
  try {
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.DefineVar("a", &a);
    parser.DefineVar("b", &b);
    parser.DefineVar("c", &c);
    parser.DefineVar("k", &k);
    parser.SetExpr(formula.muparser);
    parser.Eval();  // the first evaluation parses and switches to bytecode
  } catch (const mu::Parser::exception_type& error) {
    state.SkipWithError(error.GetMsg().c_str());
    return;
  }
  for (auto _ : state) {
    double sum = 0.0;
    for (const double point : points()) {
      x = point;
      sum += parser.Eval();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_Native(benchmark::State& state) {
  const Formula& formula = kFormulas[state.range(0)];
  for (auto _ : state) {
    double sum = 0.0;
    for (const double x : points()) {
      // Marking each value as used keeps every call observed, so the compiler cannot fold or drop
      // the calls of the whole loop.
      double value = formula.native(x);
      benchmark::DoNotOptimize(value);
      sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

// Each registration runs once per argument 0 to 5, under names such as BM_Norva/3. print_ratios
// looks results up by these names.
BENCHMARK(BM_Norva)->DenseRange(0, 5);
BENCHMARK(BM_MuParser)->DenseRange(0, 5);
BENCHMARK(BM_Native)->DenseRange(0, 5);

// Per formula, the CPU-time ratio of BM_Norva over BM_MuParser, then their geometric mean.
void print_ratios(const norva::bench::CpuTimeReporter& reporter) {
  // The geometric mean is the exponential of the mean of the logarithms. For example, ratios 0.5
  // and 2 give logarithms of about -0.693 and 0.693, a mean of 0, and a result of exp(0) = 1.
  double log_sum = 0.0;
  int formulas = 0;
  for (int i = 0; i < static_cast<int>(kFormulas.size()); ++i) {
    const double ratio =
        norva::bench::print_ratio(reporter, "BM_Norva/" + std::to_string(i),
                                  "BM_MuParser/" + std::to_string(i), 3, kFormulas[i].ours);
    // A ratio that is not positive has no logarithm, so it is left out and not counted in
    // `formulas`.
    if (ratio <= 0.0) continue;
    log_sum += std::log(ratio);
    ++formulas;
  }
  if (formulas > 0) {
    std::printf("geometric mean of BM_Norva / BM_MuParser over %d formulas = %.3f\n", formulas,
                std::exp(log_sum / formulas));
  }
}

}  // namespace

int main(int argc, char** argv) {
  return norva::bench::run_and_print_ratios(argc, argv, print_ratios);
}
