// The Thomas algorithm for a tridiagonal system, unknowns numbered from 0.
#pragma once

#include <span>
#include <vector>

namespace norva::core {

struct TridiagonalSystem {
  std::vector<double> sub;    // a_k, coefficient of x_{k-1} (a_0 unused)
  std::vector<double> diag;   // b_k
  std::vector<double> super;  // c_k, coefficient of x_{k+1} (last unused)
};

// Solves for x given the right-hand side d, both of the system's size. A pivot (b_0 or a
// later b_k - a_k c'_{k-1}) of magnitude below 1e-15 is replaced by 1e-15 rather than
// dividing by (nearly) zero. `scratch` holds the sweep's coefficients between calls.
void solve_tridiagonal(const TridiagonalSystem& system, std::span<const double> d,
                       std::span<double> x, std::vector<double>& scratch);

}  // namespace norva::core
