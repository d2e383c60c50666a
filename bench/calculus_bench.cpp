// The calculus commands' engine operations on their heaviest valid requests: every figure is
// one whole command's computation (parsing, sampling, symbolic texts, all result texts).
#include <benchmark/benchmark.h>

#include "core/calculus/hessian.h"
#include "core/calculus/multivariable_taylor.h"
#include "core/calculus/partial_derivative.h"
#include "core/calculus/single_derivative.h"
#include "core/calculus/symbolic.h"
#include "core/calculus/taylor_series.h"
#include "core/parser/jet_evaluator.h"
#include "core/parser/parser.h"

namespace {

using namespace norva::core;

// A long formula whose derivatives grow quickly: products, quotients, powers and calls.
constexpr const char* kLongFormula =
    "sin(x)*exp(-x^2/4) + ln(x^2 + 1)*cos(3*x) - sqrt(x^2 + 2)/(1 + x^4) + x^x + "
    "tan(x/3)*atan(x) + 2^x*cosh(x/5) - x^3*log10(x + 4) + (x + 1)^5/(x^2 + 3)";

template <class Run>
void run_command(benchmark::State& state, Run run) {
  for (auto _ : state) {
    auto result = run();
    if (!result) {
      state.SkipWithError(result.error().display().c_str());
      return;
    }
    benchmark::DoNotOptimize(result);
  }
}

void BM_SingleDerivative(benchmark::State& state) {
  SingleDerivativeRequest request;
  request.expression = kLongFormula;
  request.variable = std::string("x");
  request.x0 = 0.7;
  request.order = 4;
  request.accuracy_order = 6;
  run_command(state, [&] { return calculate_single_derivative(request); });
}

std::vector<VariablePoint> six_variables() {
  return {{"a", 0.3}, {"b", -0.2}, {"c", 0.5}, {"d", 1.1}, {"e2", -0.7}, {"f", 0.9}};
}

constexpr const char* kSixVariableFormula =
    "a^2*b + sin(c*d) - exp(e2*f) + a*b*c*d*e2*f + ln(1 + a^2 + b^2) + cos(a + f)^2 + "
    "sqrt(c^2 + d^2 + 1) * atan(b - e2)";

void BM_PartialDerivative(benchmark::State& state) {
  PartialDerivativeRequest request;
  request.expression = kSixVariableFormula;
  request.target_var = std::string("c");
  request.variables = six_variables();
  request.direction = std::vector<double>{1, 2, 3, 4, 5, 6};
  run_command(state, [&] { return calculate_partial_derivative(request); });
}

void BM_Hessian(benchmark::State& state) {
  HessianRequest request;
  request.expression = kSixVariableFormula;
  request.variables = six_variables();
  run_command(state, [&] { return calculate_hessian(request); });
}

void BM_TaylorSeries(benchmark::State& state) {
  TaylorRequest request;
  request.expression = "sin(x)*exp(x/3) + 1/(2 + cos(x))";
  request.variable = std::string("x");
  request.center = 0.5;
  request.degree = kMaxTaylorDegree;
  request.num_points = 1000;
  run_command(state, [&] { return calculate_taylor_series(request); });
}

// 24 operators and calls: the first half of the long formula and one more product.
constexpr const char* kTwentyFourOperators =
    "sin(x)*exp(-x^2/4) + ln(x^2 + 1)*cos(3*x) - sqrt(x^2 + 2)/(1 + x^4) + tan(x/3)*atan(x)";

// The Taylor command at degree 20: every derivative at the centre from one jet of degree 20,
// the Lagrange bound from 26 jets of degree 21, plus the symbolic texts of orders 1 to 4,
// which are most of the cost on long formulas.
void run_taylor_degree_20(benchmark::State& state, const char* formula) {
  TaylorRequest request;
  request.expression = formula;
  request.variable = std::string("x");
  request.center = 0.7;
  request.degree = kMaxTaylorDegree;
  run_command(state, [&] { return calculate_taylor_series(request); });
}

void BM_TaylorSeriesTwentyFourOperators(benchmark::State& state) {
  run_taylor_degree_20(state, kTwentyFourOperators);
}

// The symbolic texts of orders 0 to 4 alone, the part of the Taylor command that grows
// fastest with the formula.
void BM_DerivativeTextsTwentyFourOperators(benchmark::State& state) {
  const Result<ParsedExpression> parsed = parse_expression(kTwentyFourOperators);
  for (auto _ : state) {
    std::vector<std::string> texts = derivative_texts(*parsed, "x", 4);
    benchmark::DoNotOptimize(texts);
  }
}

void BM_TaylorSeriesLongFormula(benchmark::State& state) {
  run_taylor_degree_20(state, kLongFormula);
}

// One jet of degree 20 of the long formula: the derivatives alone.
void BM_TaylorJetLongFormula(benchmark::State& state) {
  const Result<ParsedExpression> parsed = parse_expression(kLongFormula);
  for (auto _ : state) {
    Result<Jet> jet = taylor_jet(*parsed, "x", 0.7, kMaxTaylorDegree);
    benchmark::DoNotOptimize(jet);
  }
}

void BM_MultivariableTaylor(benchmark::State& state) {
  MultivariableTaylorRequest request;
  request.expression = "exp(x)*sin(y) + ln(1 + x^2 + y^2)*cos(x*y) + sqrt(x^2 + y^2 + 1)";
  request.var_x = std::string("x");
  request.var_y = std::string("y");
  request.center_x = 0.4;
  request.center_y = -0.3;
  request.degree = 3;
  run_command(state, [&] { return calculate_multivariable_taylor(request); });
}

BENCHMARK(BM_SingleDerivative)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartialDerivative)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hessian)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaylorSeries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaylorSeriesTwentyFourOperators)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DerivativeTextsTwentyFourOperators)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaylorSeriesLongFormula)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaylorJetLongFormula)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MultivariableTaylor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
