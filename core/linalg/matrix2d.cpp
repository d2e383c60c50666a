/*
 * Dense matrix operations on Matrix2D, where rows and cols declare the shape and data holds the
 * entries row by row. Most operations first pass their operands through validate, then work on a
 * copy or on a fresh zero matrix and report shape, size or singularity problems as errors instead
 * of results. Add, subtract and the Hadamard product share one entry-wise helper. Multiply bounds
 * the product size with check_derived_size before allocating, and solve goes through inverse and
 * multiply. Near-zero magnitudes are judged against absolute thresholds that differ from one
 * operation to another.
 */
#include "core/linalg/matrix2d.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/support/number_format.h"

namespace norva::core {

namespace {

bool same_shape(const Matrix2D& a, const Matrix2D& b) {
  return a.rows == b.rows && a.cols == b.cols;
}

EngineError shape_error(std::string_view what, const Matrix2D& a, const Matrix2D& b) {
  return make_error(ErrorKind::DimensionMismatch,
                    fmt::format("{} için boyutlar eşit olmalı: ({},{}) vs ({},{})", what, a.rows,
                                a.cols, b.rows, b.cols));
}

// Validates both operands, then requires equal shapes and combines entry by entry.
template <class Combine>
Result<Matrix2D> elementwise(const Matrix2D& a, const Matrix2D& b, std::string_view what,
                             Combine combine) {
  if (Status s = validate(a); !s) return std::move(s).error();
  if (Status s = validate(b); !s) return std::move(s).error();
  if (!same_shape(a, b)) return shape_error(what, a, b);
  // Copying a keeps its rows and cols, so only the entries need overwriting.
  Matrix2D c = a;
  for (std::size_t i = 0; i < a.rows; ++i) {
    for (std::size_t j = 0; j < a.cols; ++j) c.data[i][j] = combine(a.data[i][j], b.data[i][j]);
  }
  return c;
}

}  // namespace

// Requires both sizes nonzero and data to match them exactly, so later loops may index data[i][j]
// for every i < rows and j < cols. The row number in the last message is zero-based.
Status validate(const Matrix2D& a) {
  if (a.rows == 0 || a.cols == 0) {
    return make_error(ErrorKind::InvalidParameter,
                      "Matris satır ve sütun boyutları 0'dan büyük olmalıdır");
  }
  if (a.data.size() != a.rows) {
    return make_error(ErrorKind::DimensionMismatch,
                      fmt::format("Beklenen satır sayısı: {}, gerçek: {}", a.rows, a.data.size()));
  }
  for (std::size_t i = 0; i < a.rows; ++i) {
    if (a.data[i].size() != a.cols) {
      return make_error(ErrorKind::DimensionMismatch,
                        fmt::format("{} numaralı satırın sütun sayısı {} (beklenen {})", i,
                                    a.data[i].size(), a.cols));
    }
  }
  return ok_status();
}

// Tests rows·cols against kMaxDerivedEntries by dividing the limit by cols rather than
// multiplying, which could overflow size_t. With a limit of 100, a 10×11 result fails because 10 >
// 100/11 = 9. A zero cols always passes.
Status check_derived_size(std::size_t rows, std::size_t cols) {
  if (cols != 0 && rows > kMaxDerivedEntries / cols) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Sonuç matrisi çok büyük ({}x{}); en fazla {} eleman "
                                  "desteklenir",
                                  rows, cols, kMaxDerivedEntries));
  }
  return ok_status();
}

// Entries are value-initialised to 0.0. No validation is done, so zero sizes give an empty matrix.
Matrix2D zero_matrix(std::size_t rows, std::size_t cols) {
  return Matrix2D{rows, cols, std::vector<std::vector<double>>(rows, std::vector<double>(cols))};
}

Matrix2D identity(std::size_t n) {
  Matrix2D m = zero_matrix(n, n);
  for (std::size_t i = 0; i < n; ++i) m.data[i][i] = 1.0;
  return m;
}

Result<Matrix2D> add(const Matrix2D& a, const Matrix2D& b) {
  return elementwise(a, b, "Toplama", [](double x, double y) { return x + y; });
}

Result<Matrix2D> subtract(const Matrix2D& a, const Matrix2D& b) {
  return elementwise(a, b, "Çıkarma", [](double x, double y) { return x - y; });
}

Result<Matrix2D> hadamard_multiply(const Matrix2D& a, const Matrix2D& b) {
  return elementwise(a, b, "Hadamard çarpımı (A ∘ B)", [](double x, double y) { return x * y; });
}

// Not built on the entry-wise helper because it must be able to stop part-way. The first divisor
// of magnitude below 1e-15 ends the call, and its position is reported one-based.
Result<Matrix2D> hadamard_divide(const Matrix2D& a, const Matrix2D& b) {
  if (Status s = validate(a); !s) return std::move(s).error();
  if (Status s = validate(b); !s) return std::move(s).error();
  if (!same_shape(a, b)) return shape_error("Eleman bazlı bölme (A ⊘ B)", a, b);
  Matrix2D c = a;
  for (std::size_t i = 0; i < a.rows; ++i) {
    for (std::size_t j = 0; j < a.cols; ++j) {
      if (std::abs(b.data[i][j]) < 1e-15) {
        return make_error(ErrorKind::DivisionByZero,
                          fmt::format("B[{},{}] elemanı sıfır olduğu için eleman bazlı bölme "
                                      "yapılamaz",
                                      i + 1, j + 1));
      }
      c.data[i][j] = a.data[i][j] / b.data[i][j];
    }
  }
  return c;
}

Result<Matrix2D> multiply(const Matrix2D& a, const Matrix2D& b) {
  if (Status s = validate(a); !s) return std::move(s).error();
  if (Status s = validate(b); !s) return std::move(s).error();
  if (a.cols != b.rows) {
    return make_error(
        ErrorKind::DimensionMismatch,
        fmt::format("Çarpma için A.sütun == B.satır olmalı: {} != {}", a.cols, b.rows));
  }
  // The size check comes before zero_matrix allocates the result.
  if (Status s = check_derived_size(a.rows, b.cols); !s) return std::move(s).error();
  Matrix2D c = zero_matrix(a.rows, b.cols);
  for (std::size_t i = 0; i < a.rows; ++i) {
    std::vector<double>& out = c.data[i];
    // The i-k-j order runs along a row of b and a row of c together, and a negligible a entry
    // skips that whole row of b.
    for (std::size_t k = 0; k < a.cols; ++k) {
      const double factor = a.data[i][k];
      if (!(std::abs(factor) > 1e-15)) continue;  // NaN is skipped too
      const std::vector<double>& row = b.data[k];
      for (std::size_t j = 0; j < b.cols; ++j) out[j] += factor * row[j];
    }
  }
  return c;
}

Result<Matrix2D> scale(const Matrix2D& a, double factor) {
  if (Status s = validate(a); !s) return std::move(s).error();
  Matrix2D c = a;
  for (auto& row : c.data) {
    for (double& x : row) x *= factor;
  }
  return c;
}

Result<Matrix2D> transpose(const Matrix2D& a) {
  if (Status s = validate(a); !s) return std::move(s).error();
  Matrix2D t = zero_matrix(a.cols, a.rows);
  for (std::size_t i = 0; i < a.rows; ++i) {
    for (std::size_t j = 0; j < a.cols; ++j) t.data[j][i] = a.data[i][j];
  }
  return t;
}

Result<double> trace(const Matrix2D& a) {
  if (Status s = validate(a); !s) return std::move(s).error();
  if (a.rows != a.cols) {
    return make_error(ErrorKind::DimensionMismatch,
                      "İz (Trace) yalnızca kare matrislerde hesaplanabilir");
  }
  double sum = 0.0;
  for (std::size_t i = 0; i < a.rows; ++i) sum += a.data[i][i];
  return sum;
}

// Largest column sum of magnitudes; norm_inf below takes the largest row sum. For [[1,−2],[3,4]]
// the column sums are 4 and 6, so this gives 6, while the row sums 3 and 7 give norm_inf 7.
Result<double> norm_1(const Matrix2D& a) {
  if (Status s = validate(a); !s) return std::move(s).error();
  double best = 0.0;
  for (std::size_t j = 0; j < a.cols; ++j) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rows; ++i) sum += std::abs(a.data[i][j]);
    if (sum > best) best = sum;
  }
  return best;
}

Result<double> norm_inf(const Matrix2D& a) {
  if (Status s = validate(a); !s) return std::move(s).error();
  double best = 0.0;
  for (const auto& row : a.data) {
    double sum = 0.0;
    for (double x : row) sum += std::abs(x);
    if (sum > best) best = sum;
  }
  return best;
}

Result<double> norm_frobenius(const Matrix2D& a) {
  if (Status s = validate(a); !s) return std::move(s).error();
  double sum = 0.0;
  for (const auto& row : a.data) {
    for (double x : row) sum += x * x;
  }
  return std::sqrt(sum);
}

// Gauss–Jordan reduction to reduced row echelon form. lead is the first column still free for a
// pivot, and each row takes at most one pivot.
Result<Matrix2D> rref(const Matrix2D& a) {
  if (Status s = validate(a); !s) return std::move(s).error();
  Matrix2D m = a;
  std::size_t lead = 0;
  for (std::size_t i = 0; i < m.rows && lead < m.cols; ++i) {
    // The first acceptable entry is the pivot, not the largest.
    std::size_t j = i;
    std::size_t k = lead;
    // Searches column k downward from row i for a magnitude of at least 1e-12. At the bottom it
    // restarts at row i in the next column. Running out of columns means no usable pivot is left,
    // and the matrix is returned as reduced so far.
    while (!(std::abs(m.data[j][k]) >= 1e-12)) {
      if (++j == m.rows) {
        j = i;
        if (++k == m.cols) return m;
      }
    }
    lead = k + 1;
    std::swap(m.data[i], m.data[j]);
    const double d = m.data[i][k];
    if (std::abs(d) > 1e-15) {
      for (double& x : m.data[i]) x /= d;
    }
    for (std::size_t r = 0; r < m.rows; ++r) {
      if (r == i) continue;
      const double f = m.data[r][k];
      for (std::size_t c = 0; c < m.cols; ++c) {
        m.data[r][c] -= f * m.data[i][c];
        // Residues below 1e-14 are set to exact zero, so rounding leftovers print as 0.
        if (std::abs(m.data[r][c]) < 1e-14) m.data[r][c] = 0.0;
      }
    }
  }
  return m;
}

Result<Matrix2D> inverse(const Matrix2D& a) {
  if (Status s = validate(a); !s) return std::move(s).error();
  if (a.rows != a.cols) {
    return make_error(ErrorKind::DimensionMismatch,
                      "Ters matris (Inverse) yalnızca kare matrisler için hesaplanabilir");
  }
  const std::size_t n = a.rows;
  std::vector<std::vector<double>> aug(n, std::vector<double>(2 * n));
  for (std::size_t i = 0; i < n; ++i) {
    std::copy(a.data[i].begin(), a.data[i].end(), aug[i].begin());
    aug[i][n + i] = 1.0;
  }
  for (std::size_t j = 0; j < n; ++j) {
    std::size_t pivot = j;
    double largest = std::abs(aug[j][j]);
    for (std::size_t r = j + 1; r < n; ++r) {
      if (std::abs(aug[r][j]) > largest) {
        largest = std::abs(aug[r][j]);
        pivot = r;
      }
    }
    // The absolute 1e-12 test also refuses a NaN column, since the comparison is negated.
    if (!(largest >= 1e-12)) {
      return make_error(ErrorKind::Singular, "Matris tekildir (determinant ~ 0), tersi alınamaz.");
    }
    std::swap(aug[j], aug[pivot]);
    const double d = aug[j][j];
    for (double& x : aug[j]) x /= d;
    for (std::size_t l = 0; l < n; ++l) {
      if (l == j) continue;
      const double f = aug[l][j];
      // Rows whose entry is already negligible are left untouched.
      if (!(std::abs(f) > 1e-15)) continue;
      for (std::size_t c = 0; c < 2 * n; ++c) aug[l][c] -= f * aug[j][c];
    }
  }
  Matrix2D inv = zero_matrix(n, n);
  for (std::size_t i = 0; i < n; ++i) {
    std::copy(aug[i].begin() + static_cast<std::ptrdiff_t>(n), aug[i].end(), inv.data[i].begin());
  }
  return inv;
}

// Solves A·X = B, or Aᵀ·X = B when transposed, for every column of b at once by forming the
// inverse. Singularity is therefore reported by inverse under its own 1e-12 pivot test.
Result<Matrix2D> solve(const Matrix2D& a, const Matrix2D& b, bool transposed) {
  if (Status s = validate(a); !s) return std::move(s).error();
  if (Status s = validate(b); !s) return std::move(s).error();
  // transpose can fail only in validation, which a has just passed, so dereferencing its result
  // here is sound.
  Matrix2D m = transposed ? *transpose(a) : a;
  if (m.rows != m.cols) {
    return make_error(ErrorKind::DimensionMismatch, "Katsayı matrisi kare olmalıdır");
  }
  if (m.rows != b.rows) {
    return make_error(ErrorKind::DimensionMismatch,
                      fmt::format("Satır sayıları uyuşmuyor: {} vs {}", m.rows, b.rows));
  }
  Result<Matrix2D> inv = inverse(m);
  if (!inv) return std::move(inv).error();
  return multiply(*inv, b);
}

// Compares each entry above the diagonal with its mirror under an absolute tolerance. The operand
// is not validated first.
bool is_symmetric_within(const Matrix2D& a, double tolerance) {
  for (std::size_t j = 0; j < a.rows; ++j) {
    for (std::size_t k = j + 1; k < a.cols; ++k) {
      if (std::abs(a.data[j][k] - a.data[k][j]) > tolerance) return false;
    }
  }
  return true;
}

// Rows are joined by a LaTeX row break and a newline, and entries by " & ". An entry within 1e-9
// of an integer prints with no decimals, so 2.0000000001 gives "2", while 0.5 goes through
// format_fixed(x, 4).
std::string latex_bmatrix(const Matrix2D& a) {
  std::string body;
  for (std::size_t i = 0; i < a.data.size(); ++i) {
    if (i > 0) body += " \\\\\n";
    for (std::size_t j = 0; j < a.data[i].size(); ++j) {
      if (j > 0) body += " & ";
      const double x = a.data[i][j];
      const double whole = round_half_away(x);
      body += std::abs(x - whole) < 1e-9 ? fmt::format("{:.0f}", whole) : format_fixed(x, 4);
    }
  }
  return "\\begin{bmatrix}\n" + body + "\n\\end{bmatrix}";
}

}  // namespace norva::core
