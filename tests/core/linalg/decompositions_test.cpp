/*
 * Checks the LU, QR, Cholesky, eigen and SVD routines in two ways: by rebuilding each input from
 * its returned factors, and by comparing small hand-worked cases with exact expected factors and
 * error texts. Random inputs come from random_matrix with fixed seeds, so every run sees the same
 * matrices. mat builds literal matrices, and near compares them entry by entry within a tolerance.
 * The helper satisfies_eigen_equation rebuilds complex eigenvectors from the paired-column layout
 * that eigen returns, so both real and complex eigenpairs can be checked against A·v = λ·v.
 */
#include "core/linalg/decompositions.h"

#include <cmath>

#include <gtest/gtest.h>

#include "matrix_test_support.h"

namespace norva::core {
namespace {

using testing::mat;
using testing::near;
using testing::random_matrix;

// Copies column j of m into an m.rows × 1 matrix so that a single eigenvector can be compared with
// near; j must be below m.cols.
Matrix2D column_of(const Matrix2D& m, std::size_t j) {
  Matrix2D c = zero_matrix(m.rows, 1);
  for (std::size_t i = 0; i < m.rows; ++i) c.data[i][0] = m.data[i][j];
  return c;
}

// For each seed the test checks P·A = L·U within 1e-13, a diagonal of exact ones on L and exact
// zeros below U's diagonal. It also checks |L[i][j]| ≤ 1, which holds when each pivot is the
// largest remaining entry of its column.
TEST(Lu, FactorsRandomMatricesWithPivoting) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const Matrix2D a = random_matrix(6, 6, seed);
    const LuDecomposition f = *lu(a);
    EXPECT_TRUE(near(*multiply(f.p, a), *multiply(f.l, f.u), 1e-13)) << seed;
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(f.l.data[i][i], 1.0);
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_EQ(f.u.data[i][j], 0.0);
        EXPECT_LE(std::abs(f.l.data[i][j]), 1.0);  // partial pivoting bounds the multipliers
      }
    }
  }
}

// In the swap case the row exchange alone factors the matrix: P equals A, L and U are the
// identity, and one swap gives det −1. In the singular case the pivot 2 comes from row 1, so the
// multiplier is 1/2 and U[1][1] = 4 − 0.5·4 = 0. det must be a negative zero, as the swap's −1
// times the zero product gives.
TEST(Lu, DocumentedSmallCases) {
  const LuDecomposition swap = *lu(mat({{0, 1}, {1, 0}}));
  EXPECT_EQ(swap.p, mat({{0, 1}, {1, 0}}));
  EXPECT_EQ(swap.l, identity(2));
  EXPECT_EQ(swap.u, identity(2));
  EXPECT_EQ(swap.det, -1.0);

  const LuDecomposition singular = *lu(mat({{1, 2}, {2, 4}}));
  EXPECT_EQ(singular.l, mat({{1, 0}, {0.5, 1}}));
  EXPECT_EQ(singular.u, mat({{2, 4}, {0, 0}}));
  EXPECT_EQ(singular.det, 0.0);
  EXPECT_TRUE(std::signbit(singular.det));

  EXPECT_EQ(lu(mat({{1, 2}})).error().detail, "LU Ayrışımı için kare matris gereklidir");
}

// A 7×4 input gives the reduced form: QᵀQ = I₄ shows that Q has four orthonormal columns, and R is
// 4×4 with exact zeros below its diagonal.
TEST(Qr, ReproducesTallMatricesWithOrthonormalColumns) {
  const Matrix2D a = random_matrix(7, 4, 11);
  const QrDecomposition f = *qr(a);
  EXPECT_TRUE(near(*multiply(f.q, f.r), a, 1e-13));
  EXPECT_TRUE(near(*multiply(*transpose(f.q), f.q), identity(4), 1e-12));
  for (std::size_t i = 1; i < 4; ++i) {
    for (std::size_t j = 0; j < i; ++j) EXPECT_EQ(f.r.data[i][j], 0.0);
  }
}

TEST(Qr, StaysOrthonormalForIllConditionedAndRankDeficientInput) {
  Matrix2D hilbert = zero_matrix(8, 8);
  for (std::size_t i = 0; i < 8; ++i) {
    for (std::size_t j = 0; j < 8; ++j) hilbert.data[i][j] = 1.0 / static_cast<double>(i + j + 1);
  }
  const Matrix2D dependent = mat({{1, 1}, {2, 2}, {3, 3}});
  for (const Matrix2D& a : {hilbert, dependent}) {
    const QrDecomposition f = *qr(a);
    EXPECT_TRUE(near(*multiply(f.q, f.r), a, 1e-14));
    EXPECT_TRUE(near(*multiply(*transpose(f.q), f.q), identity(a.cols), 1e-14));
    for (std::size_t i = 0; i < a.cols; ++i) EXPECT_GE(f.r.data[i][i], 0.0);
  }
  // The deficiency shows on R's diagonal, not as a zero column of Q.
  EXPECT_LE(qr(dependent)->r.data[1][1], 1e-14);
  // For full rank the non-negative diagonal makes Q unique: the Gram–Schmidt Q of a 2×2.
  EXPECT_TRUE(near(qr(mat({{3, 1}, {4, 2}}))->q, mat({{0.6, -0.8}, {0.8, 0.6}}), 1e-15));

  // A 2×3 input has more columns than rows, so it is refused as DimensionMismatch before any
  // factoring.
  Result<QrDecomposition> wide = qr(mat({{1, 2, 3}, {4, 5, 6}}));
  ASSERT_FALSE(wide.ok());
  EXPECT_EQ(wide.error().kind, ErrorKind::DimensionMismatch);
  EXPECT_EQ(wide.error().detail, "QR Ayrışımı için satır >= sütun olmalıdır");
}

// Both calls expect the same L, so only the lower triangle is read and the 99 above the diagonal
// is ignored. Worked: L[0][0] = √4 = 2, L[1][0] = 2/2 = 1, L[1][1] = √(3 − 1²) = √2.
TEST(Cholesky, FactorsPositiveDefiniteMatricesFromTheLowerTriangle) {
  const Matrix2D expected = mat({{2, 0}, {1, std::sqrt(2.0)}});
  EXPECT_TRUE(near(cholesky(mat({{4, 2}, {2, 3}}))->l, expected, 1e-15));
  EXPECT_TRUE(near(cholesky(mat({{4, 99}, {2, 3}}))->l, expected, 1e-15));

  const Matrix2D g = random_matrix(5, 5, 4);
  // GᵀG is symmetric positive semidefinite, and adding 1 to its diagonal lifts every eigenvalue to
  // at least 1, so spd is positive definite.
  Matrix2D spd = *multiply(*transpose(g), g);
  for (std::size_t i = 0; i < 5; ++i) spd.data[i][i] += 1.0;
  const Matrix2D l = cholesky(spd)->l;
  EXPECT_TRUE(near(*multiply(l, *transpose(l)), spd, 1e-12));

  // [[1,2],[2,1]] has eigenvalues 3 and −1, so it is indefinite and is refused with Domain rather
  // than a factor.
  Result<CholeskyDecomposition> indefinite = cholesky(mat({{1, 2}, {2, 1}}));
  ASSERT_FALSE(indefinite.ok());
  EXPECT_EQ(indefinite.error().kind, ErrorKind::Domain);
  EXPECT_EQ(indefinite.error().detail,
            "Matris pozitif tanımlı (positive definite) değil; Cholesky uygulanamaz.");
  EXPECT_EQ(cholesky(mat({{1, 2}})).error().detail,
            "Cholesky ayrışımı için kare matris gereklidir");
}

// A·(x + iy) = (re + i·im)(x + iy) for eigenpair j, where a complex pair keeps x in column j
// and y in column j + 1 (negated for the conjugate at j + 1).
::testing::AssertionResult satisfies_eigen_equation(const Matrix2D& a, const EigenDecomposition& e,
                                                    std::size_t j, double tolerance) {
  const std::size_t n = a.rows;
  std::vector<double> x(n), y(n, 0.0);
  // im > 0 marks the first column of a complex pair and im < 0 the second. Reading j + 1 or j − 1
  // therefore relies on pairs being stored next to each other in that order.
  const double im = e.eigenvalues_imag[j];
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = e.eigenvectors.data[i][j];
    if (im > 0) y[i] = e.eigenvectors.data[i][j + 1];
    // For the conjugate eigenvalue, x comes from the pair's first column and y is the negated
    // second column, so the vector checked is x − i·(column j).
    if (im < 0) {
      x[i] = e.eigenvectors.data[i][j - 1];
      y[i] = -e.eigenvectors.data[i][j];
    }
  }
  const double re = e.eigenvalues[j];
  for (std::size_t i = 0; i < n; ++i) {
    double ax = 0, ay = 0;
    for (std::size_t k = 0; k < n; ++k) {
      ax += a.data[i][k] * x[k];
      ay += a.data[i][k] * y[k];
    }
    // These are the real and imaginary parts of A(x+iy) − (re + i·im)(x+iy). A row fails when the
    // modulus of this complex residual exceeds the tolerance.
    const double rx = ax - (re * x[i] - im * y[i]);
    const double ry = ay - (re * y[i] + im * x[i]);
    if (std::hypot(rx, ry) > tolerance) {
      return ::testing::AssertionFailure()
             << "pair " << j << " row " << i << " residual " << std::hypot(rx, ry);
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Eigen, KnownDecompositions) {
  const double s = std::sqrt(0.5);
  struct Case {
    Matrix2D a;
    std::vector<double> re, im;
    Matrix2D vectors;
  };
  const Case cases[] = {
      // Symmetric with eigenvalues ±1: descending modulus, then the positive one first.
      {mat({{0, 1}, {1, 0}}), {1, -1}, {0, 0}, mat({{s, s}, {s, -s}})},
      // A rotation: i and −i, the eigenvector (1, −i)/√2 of i as real and imaginary columns.
      {mat({{0, -1}, {1, 0}}), {0, 0}, {1, -1}, mat({{s, 0}, {0, -s}})},
      // Triangular input keeps its diagonal order.
      {mat({{2, 0}, {0, 3}}), {2, 3}, {0, 0}, identity(2)},
      {mat({{2, 1}, {0, 3}}), {2, 3}, {0, 0}, mat({{1, s}, {0, s}})},
      {mat({{3, 0}, {1, 2}}), {3, 2}, {0, 0}, mat({{s, 0}, {s, 1}})},
      // General input: 5 before 2; the largest entry of each vector is positive.
      {mat({{4, 1}, {2, 3}}),
       {5, 2},
       {0, 0},
       mat({{s, -1 / std::sqrt(5.0)}, {s, 2 / std::sqrt(5.0)}})},
      {mat({{0}}), {0}, {0}, mat({{1}})},
  };
  // Each case compares the eigenvalues, their imaginary parts and the whole eigenvector matrix
  // within 1e-14. For [[4,1],[2,3]] the eigenvalue 2 has the vector (−1,2)/√5, whose largest entry
  // 2/√5 is positive. latex_bmatrix only labels failures.
  for (const Case& c : cases) {
    const EigenDecomposition e = *eigen(c.a);
    ASSERT_EQ(e.eigenvalues.size(), c.re.size()) << latex_bmatrix(c.a);
    for (std::size_t j = 0; j < c.re.size(); ++j) {
      EXPECT_NEAR(e.eigenvalues[j], c.re[j], 1e-14) << latex_bmatrix(c.a) << " " << j;
      EXPECT_NEAR(e.eigenvalues_imag[j], c.im[j], 1e-14) << latex_bmatrix(c.a) << " " << j;
    }
    EXPECT_TRUE(near(e.eigenvectors, c.vectors, 1e-14)) << latex_bmatrix(c.a);
  }
}

// Seeds 21–23 run both symmetric and non-symmetric. Every column must satisfy the eigen equation
// to 1e-13, and |λ| must not increase, with 1e-12 relative slack for equal moduli such as the two
// members of a complex pair.
TEST(Eigen, RandomMatricesSatisfyTheEigenEquationInDescendingModulus) {
  for (bool symmetric : {true, false}) {
    for (unsigned seed : {21u, 22u, 23u}) {
      const Matrix2D a = random_matrix(7, 7, seed, symmetric);
      const EigenDecomposition e = *eigen(a);
      ASSERT_EQ(e.eigenvalues_imag.size(), 7u);
      for (std::size_t j = 0; j < 7; ++j) {
        EXPECT_TRUE(satisfies_eigen_equation(a, e, j, 1e-13)) << seed;
        if (j > 0) {
          EXPECT_LE(std::hypot(e.eigenvalues[j], e.eigenvalues_imag[j]),
                    std::hypot(e.eigenvalues[j - 1], e.eigenvalues_imag[j - 1]) * (1 + 1e-12));
        }
      }
      // Only a symmetric input is required to have orthonormal eigenvectors.
      if (symmetric) {
        EXPECT_TRUE(
            near(*multiply(*transpose(e.eigenvectors), e.eigenvectors), identity(7), 1e-14));
      }
    }
  }
  // Some of the non-symmetric seeds must exercise complex pairs, or the test proves less.
  bool any_complex = false;
  for (unsigned seed : {21u, 22u, 23u}) {
    for (double im : eigen(random_matrix(7, 7, seed))->eigenvalues_imag) any_complex |= im != 0;
  }
  EXPECT_TRUE(any_complex);
}

// Each NaN or infinite entry is refused with Domain, by eigen and by svd alike.
TEST(Eigen, RefusesNonSquareAndNonFiniteInput) {
  EXPECT_EQ(eigen(mat({{1, 2}})).error().detail, "Özdeğerler için kare matris zorunludur");
  for (double bad : {NAN, INFINITY}) {
    Result<EigenDecomposition> e = eigen(mat({{1, bad}, {0, 1}}));
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().kind, ErrorKind::Domain);
    EXPECT_EQ(svd(mat({{bad}})).error().kind, ErrorKind::Domain);
  }
}

// [[1,1],[0,1]] has the double eigenvalue 1 but only the eigenvector direction (1,0). Both
// eigenvalues must be exact, every vector entry finite, and column 0 equal to (1,0).
TEST(Eigen, DefectiveMatrixStaysFinite) {
  const EigenDecomposition e = *eigen(mat({{1, 1}, {0, 1}}));
  EXPECT_EQ(e.eigenvalues, (std::vector<double>{1, 1}));
  for (const auto& row : e.eigenvectors.data) {
    for (double x : row) EXPECT_TRUE(std::isfinite(x));
  }
  EXPECT_TRUE(near(column_of(e.eigenvectors, 0), mat({{1}, {0}}), 1e-15));
}

// U·Σ·Vᵀ = A is checked with Σ built here as the n×n diagonal of the singular values. This means U
// has n orthonormal columns and Vᵀ is n×n orthogonal.
TEST(Svd, ReconstructsWithOrthonormalFactorsAndDescendingValues) {
  for (const Matrix2D& a : {random_matrix(5, 3, 31), random_matrix(4, 4, 32)}) {
    const SvdDecomposition f = *svd(a);
    const std::size_t n = a.cols;
    Matrix2D sigma = zero_matrix(n, n);
    for (std::size_t i = 0; i < n; ++i) sigma.data[i][i] = f.singular_values[i];
    EXPECT_TRUE(near(*multiply(*multiply(f.u, sigma), f.vt), a, 1e-14));
    EXPECT_TRUE(near(*multiply(*transpose(f.u), f.u), identity(n), 1e-14));
    EXPECT_TRUE(near(*multiply(f.vt, *transpose(f.vt)), identity(n), 1e-14));
    for (std::size_t i = 1; i < n; ++i) {
      EXPECT_GE(f.singular_values[i - 1], f.singular_values[i]);
    }
  }
}

TEST(Svd, TinyAndWideMatrices) {
  // σ of 1e-6·I is 1e-6 three times, not lost under an absolute threshold.
  const SvdDecomposition tiny = *svd(mat({{1e-6, 0, 0}, {0, 1e-6, 0}, {0, 0, 1e-6}}));
  for (double sigma : tiny.singular_values) EXPECT_NEAR(sigma, 1e-6, 1e-21);

  // For the 2×3 input, AAᵀ = [[14,32],[32,77]] has trace 91 and determinant 54, so σ² = (91 ±
  // √(91² − 4·54))/2 = (91 ± √8065)/2. A third σ of exactly 0 pads the list to three, and U's
  // third column is zero.
  const SvdDecomposition f = *svd(mat({{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(f.u.rows, 2u);
  EXPECT_EQ(f.u.cols, 3u);
  EXPECT_EQ(f.vt.rows, 3u);
  const double root = std::sqrt(8065.0);
  ASSERT_EQ(f.singular_values.size(), 3u);
  EXPECT_NEAR(f.singular_values[0], std::sqrt((91 + root) / 2), 1e-14);
  EXPECT_NEAR(f.singular_values[1], std::sqrt((91 - root) / 2), 1e-14);
  EXPECT_EQ(f.singular_values[2], 0.0);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(f.u.data[i][2], 0.0);
}

}  // namespace
}  // namespace norva::core
