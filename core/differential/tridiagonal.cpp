/*
 * Thomas algorithm: a forward sweep eliminates the sub-diagonal, storing the modified
 * super-diagonal c' and right side d' in scratch, then back substitution fills x from the last
 * unknown up.
 */
#include "core/differential/tridiagonal.h"

#include <cmath>

namespace norva::core {
namespace {

double guarded_pivot(double pivot) {
  return std::fabs(pivot) < 1e-15 ? 1e-15 : pivot;
}

}  // namespace

void solve_tridiagonal(const TridiagonalSystem& system, std::span<const double> d,
                       std::span<double> x, std::vector<double>& scratch) {
  const std::size_t n = d.size();
  if (n == 0) return;
  // The first half of scratch holds c' and the second half holds d'. The vectors in system and x
  // need at least n entries.
  scratch.resize(2 * n);
  double* c_prime = scratch.data();
  double* d_prime = scratch.data() + n;
  const double b0 = guarded_pivot(system.diag[0]);
  c_prime[0] = system.super[0] / b0;
  d_prime[0] = d[0] / b0;
  for (std::size_t k = 1; k < n; ++k) {
    const double m = guarded_pivot(system.diag[k] - system.sub[k] * c_prime[k - 1]);
    c_prime[k] = system.super[k] / m;
    d_prime[k] = (d[k] - system.sub[k] * d_prime[k - 1]) / m;
  }
  x[n - 1] = d_prime[n - 1];
  // `k-- > 0` runs k from n-2 down to 0 without unsigned wrap-around. With n = 1 the loop does
  // nothing.
  for (std::size_t k = n - 1; k-- > 0;) x[k] = d_prime[k] - c_prime[k] * x[k + 1];
}

}  // namespace norva::core
