// The matrix measures that rest on a factorisation: the determinant on LU; the rank, the
// 2-norm and the condition number on the singular values.
#include <cmath>
#include <limits>

#include "core/linalg/decompositions.h"
#include "core/linalg/matrix2d.h"

namespace norva::core {

Result<double> determinant(const Matrix2D& a) {
  // The shape is validated first, then squareness is required; the determinant itself comes from
  // the LU factorisation.
  if (Status s = validate(a); !s) return std::move(s).error();
  if (a.rows != a.cols) {
    return make_error(ErrorKind::DimensionMismatch,
                      "Determinant yalnızca kare matrisler için geçerlidir");
  }
  Result<LuDecomposition> f = lu(a);
  if (!f) return std::move(f).error();
  return f->det;
}

Result<SpectralMeasures> spectral_measures(const Matrix2D& a) {
  Result<std::vector<double>> s = singular_values(a);
  if (!s) return std::move(s).error();
  SpectralMeasures out;
  // The largest singular value comes first, and validation guarantees at least one value.
  out.norm_2 = s->front();
  const double tolerance = rank_tolerance(a.rows, a.cols, out.norm_2);
  for (double sigma : *s) {
    // Example: a 3 × 3 matrix with σ = {5, 2, 1e-20} gives a tolerance of about 3.3e-15, so the
    // rank is 2.
    if (sigma > tolerance) ++out.rank;
  }
  // A rank-deficient matrix gets an infinite condition number; otherwise it is σmax / σmin over
  // the min(rows, cols) values.
  out.condition =
      out.rank < s->size() ? std::numeric_limits<double>::infinity() : out.norm_2 / s->back();
  return out;
}

Result<std::size_t> rank(const Matrix2D& a) {
  // rank, norm_2 and condition_number each compute a fresh set of singular values;
  // matrix_properties calls spectral_measures once to share them.
  Result<SpectralMeasures> m = spectral_measures(a);
  if (!m) return std::move(m).error();
  return m->rank;
}

Result<double> norm_2(const Matrix2D& a) {
  Result<SpectralMeasures> m = spectral_measures(a);
  if (!m) return std::move(m).error();
  return m->norm_2;
}

Result<double> condition_number(const Matrix2D& a) {
  Result<SpectralMeasures> m = spectral_measures(a);
  if (!m) return std::move(m).error();
  return m->condition;
}

}  // namespace norva::core
