// Graph studio answers: the studio re-evaluates on every pan and zoom, so these should stay
// well under one frame budget of interaction (tens of milliseconds).
#include <benchmark/benchmark.h>

#include "core/graph/graph_2d.h"
#include "core/graph/graph_3d.h"
#include "core/graph/graph_geometry.h"

namespace {

using namespace norva::core;

// Three Cartesian curves at 2500 samples, analysis and intersections included.
void BM_Graph2D_ThreeCurves(benchmark::State& state) {
  const Graph2DRequest request{
      {"sin(x)*exp(-x^2/20)", "x^3/50 - x", "cos(2*x) + 0.5"}, "x", -10, 10, 2500, {}};
  for (auto _ : state) {
    auto response = generate_2d_graph(request);
    if (!response) state.SkipWithError(response.error().display().c_str());
    benchmark::DoNotOptimize(response);
  }
}

void BM_Graph3D_80x80(benchmark::State& state) {
  const Graph3DRequest request{"sin(x)*cos(y)*exp(-(x^2 + y^2)/20)", "x", "y", -5, 5, -5, 5, 80};
  for (auto _ : state) {
    auto response = generate_3d_graph(request);
    if (!response) state.SkipWithError(response.error().display().c_str());
    benchmark::DoNotOptimize(response);
  }
}

void BM_CommonTangent(benchmark::State& state) {
  const GraphGeometryRequest request{"common_tangent", "x^2", "-(x-3)^2 - 1", 0, 0, -5, 5};
  for (auto _ : state) {
    auto response = compute_graph_geometry(request);
    if (!response) state.SkipWithError(response.error().display().c_str());
    benchmark::DoNotOptimize(response);
  }
}

BENCHMARK(BM_Graph2D_ThreeCurves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Graph3D_80x80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommonTangent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
