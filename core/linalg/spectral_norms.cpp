// The matrix measures that rest on a factorisation: the determinant on LU, the 2-norm and the
// condition number on the singular values.
#include <cmath>
#include <limits>

#include "core/linalg/decompositions.h"
#include "core/linalg/matrix2d.h"

namespace norva::core {

Result<double> determinant(const Matrix2D& a) {
  if (Status s = validate_within(a, limits::kMaxDirectMatrixSize); !s) {
    return std::move(s).error();
  }
  if (a.rows != a.cols) {
    return make_error(ErrorKind::DimensionMismatch,
                      "Determinant yalnızca kare matrisler için geçerlidir");
  }
  Result<LuDecomposition> f = lu(a);
  if (!f) return std::move(f).error();
  return f->det;
}

double largest_singular_value(const std::vector<double>& singular_values) {
  double largest = 0.0;
  for (double s : singular_values) {
    if (s > largest) largest = s;
  }
  return largest;
}

double condition_from_singular_values(const std::vector<double>& singular_values) {
  double smallest = std::numeric_limits<double>::infinity();
  for (double s : singular_values) {
    if (s < smallest) smallest = s;
  }
  if (smallest <= 1e-14) return std::numeric_limits<double>::infinity();
  return largest_singular_value(singular_values) / smallest;
}

Result<double> norm_2(const Matrix2D& a) {
  Result<SvdDecomposition> f = svd(a);
  if (!f) return std::move(f).error();
  return largest_singular_value(f->singular_values);
}

Result<double> condition_number(const Matrix2D& a) {
  Result<SvdDecomposition> f = svd(a);
  if (!f) return std::move(f).error();
  return condition_from_singular_values(f->singular_values);
}

}  // namespace norva::core
