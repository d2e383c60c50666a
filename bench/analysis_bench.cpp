// Numerical methods, matrices and the JSON decoding of matrix requests; build Release for
// figures. After the table the program prints how decoding a 500×500 matrix request compares
// with nlohmann's own parse of the same text (target: at most 2).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "app/json/matrix_records.h"
#include "bench/bench_report.h"
#include "core/linalg/decompositions.h"
#include "core/linalg/equation_system.h"
#include "core/linalg/matrix_operation.h"
#include "core/numerical/integration.h"
#include "core/numerical/root_finding.h"

namespace {

using norva::core::Matrix2D;

// Fills an n×n matrix from a Mersenne Twister seeded with `seed`, uniform in [-1, 1), so each
// benchmark sees the same matrix on every run.
Matrix2D random_matrix(std::size_t n, unsigned seed, bool symmetric) {
  std::mt19937 engine(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  Matrix2D m = norva::core::zero_matrix(n, n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      // When i > j, row j was filled earlier, so data[j][i] already holds the mirror value. The
      // engine draws only for the diagonal and the upper triangle: for n = 3 that is 3 + 2 + 1 = 6
      // draws.
      m.data[i][j] = symmetric && j < i ? m.data[j][i] : uniform(engine);
    }
  }
  return m;
}

// The text of a matrix_operation request with a 500×500 A, as the interface would send it.
const std::string& matrix_request_text() {
  // The static local is built once, on first use, by the lambda. Both matrix-request benchmarks
  // share this text, and the cost of encoding it stays out of their timings.
  static const std::string text = [] {
    norva::core::MatrixOpRequest request{random_matrix(500, 3, false), std::nullopt, 2.0};
    return norva::app::json::encode_value(request).dump();
  }();
  return text;
}

void BM_ParseMatrixRequest500(benchmark::State& state) {
  const std::string& text = matrix_request_text();
  for (auto _ : state) {
    // The baseline: nlohmann's parse of the text into a json value, which is the denominator of
    // the ratio printed after the table.
    nlohmann::json parsed = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(parsed);
  }
  // Text length times iterations gives the bytes_per_second column next to the time.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseMatrixRequest500)->Unit(benchmark::kMillisecond);

void BM_DecodeMatrixRequest500(benchmark::State& state) {
  // The text is parsed once, outside the loop, so the timing covers only decode_value turning json
  // into a MatrixOpRequest. This is the numerator of the ratio.
  const nlohmann::json parsed = nlohmann::json::parse(matrix_request_text());
  for (auto _ : state) {
    // A fresh request and context each iteration, so no decoded state carries over between
    // iterations.
    norva::core::MatrixOpRequest request;
    norva::app::json::DecodeContext ctx;
    const bool ok = norva::app::json::decode_value(parsed, request, ctx);
    // A skipped run is marked as an error. CpuTimeReporter then ignores it, and print_ratio prints
    // nothing for it.
    if (!ok) state.SkipWithError("decoding failed");
    benchmark::DoNotOptimize(request);
  }
}
BENCHMARK(BM_DecodeMatrixRequest500)->Unit(benchmark::kMillisecond);

void BM_ScanSine(benchmark::State& state) {
  const norva::core::RootFinderRequest request{"sin(x)", "x",          "scan_all",  -10.0,
                                               10.0,     std::nullopt, std::nullopt};
  for (auto _ : state) {
    auto out = norva::core::find_root(request);
    // sin has seven roots in [-10, 10]: 0, ±π, ±2π and ±3π, since 3π ≈ 9.42 < 10 < 4π. Any other
    // count fails the run.
    if (!out || out->all_roots.size() != 7) state.SkipWithError("scan failed");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ScanSine)->Unit(benchmark::kMicrosecond);

void BM_GaussRule100000(benchmark::State& state) {
  // The command always computes all four rules; this is its whole cost.
  const norva::core::IntegrationRequest request{"exp(-x^2)", "x", 0.0, 1.0, 100000, "gauss"};
  for (auto _ : state) {
    auto out = norva::core::integrate(request);
    if (!out) state.SkipWithError("integration failed");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_GaussRule100000)->Unit(benchmark::kMillisecond);

void BM_AllProps50(benchmark::State& state) {
  const Matrix2D a = random_matrix(50, 5, false);
  for (auto _ : state) {
    auto out = norva::core::matrix_properties(a);
    if (!out) state.SkipWithError("all_props failed");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_AllProps50)->Unit(benchmark::kMillisecond);

void BM_EigenSymmetric30(benchmark::State& state) {
  const Matrix2D a = random_matrix(30, 7, true);
  for (auto _ : state) {
    auto out = norva::core::eigen(a);
    if (!out) state.SkipWithError("eigen failed");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_EigenSymmetric30)->Unit(benchmark::kMillisecond);

// The 200×200 targets: eigen (symmetric and general) and the SVD, each at most 0.2 s of CPU.
void BM_Eigen200(benchmark::State& state) {
  // range(0) chooses the shape: 1 makes the matrix symmetric, 0 leaves it general. Both use seed
  // 11.
  const Matrix2D a = random_matrix(200, 11, state.range(0) == 1);
  for (auto _ : state) {
    auto out = norva::core::eigen(a);
    if (!out) state.SkipWithError("eigen failed");
    benchmark::DoNotOptimize(out);
  }
}
// The symmetric case runs first, then the general one. ArgName labels them symmetric:1 and
// symmetric:0 in the table.
BENCHMARK(BM_Eigen200)->Arg(1)->Arg(0)->ArgName("symmetric")->Unit(benchmark::kMillisecond);

void BM_Svd200(benchmark::State& state) {
  const Matrix2D a = random_matrix(200, 13, false);
  for (auto _ : state) {
    auto out = norva::core::svd(a);
    if (!out) state.SkipWithError("svd failed");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_Svd200)->Unit(benchmark::kMillisecond);

void BM_NewtonSystem6(benchmark::State& state) {
  // x_i^2 + x_{i+1} = 3 around a cycle of six unknowns.
  norva::core::SystemSolverRequest request;
  request.equations = {"u^2 + v = 3", "v^2 + w = 3", "w^2 + x = 3",
                       "x^2 + y = 3", "y^2 + z = 3", "z^2 + u = 3"};
  request.variables = {"u", "v", "w", "x", "y", "z"};
  request.initial_guesses = {1, 1, 1, 1, 1, 1};
  request.method = "newton";
  for (auto _ : state) {
    auto out = norva::core::solve_system(request);
    // A result that did not converge fails the run just as an error does.
    if (!out || !out->converged) state.SkipWithError("newton failed");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_NewtonSystem6)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return norva::bench::run_and_print_ratios(
      argc, argv, [](const norva::bench::CpuTimeReporter& reporter) {
        norva::bench::print_ratio(reporter, "BM_DecodeMatrixRequest500",
                                  "BM_ParseMatrixRequest500");
      });
}
