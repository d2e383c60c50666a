/*
 * Helpers the 1D PDE solvers share: boundary keyword lookup with Other as the fallback, clamping
 * of requested point counts, the evenly spaced grid from 0, and sampling of an initial-profile
 * formula on that grid.
 */
#include "core/differential/pde_grid.h"

#include <algorithm>
#include <array>

#include "core/parser/compiled_expression.h"
#include "core/support/keyword_table.h"

namespace norva::core {

// Any other keyword is BoundaryKind::Other, which each solver treats as its fixed ends.
constexpr std::array<Keyword<BoundaryKind>, 3> kBoundaryKinds{{
    {"dirichlet", BoundaryKind::Dirichlet},
    {"neumann", BoundaryKind::Neumann},
    {"periodic", BoundaryKind::Periodic},
}};

BoundaryKind boundary_kind(std::string_view keyword) {
  return keyword_or<BoundaryKind>(kBoundaryKinds, keyword, BoundaryKind::Other);
}

std::size_t clamp_count(std::uint64_t requested, std::size_t lo, std::size_t hi) {
  // The clamp is done in 64 bits before narrowing, so a request like 2^40 becomes hi instead of
  // being truncated first.
  return static_cast<std::size_t>(std::clamp<std::uint64_t>(requested, lo, hi));
}

std::vector<double> grid_coordinates(std::size_t n, double dx) {
  std::vector<double> xs(n);
  // Each coordinate is i · dx rather than a running sum, so rounding does not build up along the
  // grid.
  for (std::size_t i = 0; i < n; ++i) xs[i] = static_cast<double>(i) * dx;
  return xs;
}

std::vector<double> sample_profile(const Expr& formula, const std::vector<double>& xs) {
  const CompiledExpression program = compile(formula, "x");
  std::vector<double> values(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const Result<double> value = program.evaluate(xs[i]);
    // A failed evaluation stores 0 instead of failing the whole profile; for example, 1/x starts
    // at 0 at x = 0.
    values[i] = value ? *value : 0.0;
  }
  return values;
}

}  // namespace norva::core
