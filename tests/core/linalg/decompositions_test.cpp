#include "core/linalg/decompositions.h"

#include <cmath>

#include <gtest/gtest.h>

#include "matrix_test_support.h"

namespace norva::core {
namespace {

using testing::mat;
using testing::near;
using testing::random_matrix;

Matrix2D column_of(const Matrix2D& m, std::size_t j) {
  Matrix2D c = zero_matrix(m.rows, 1);
  for (std::size_t i = 0; i < m.rows; ++i) c.data[i][0] = m.data[i][j];
  return c;
}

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

TEST(Qr, ReproducesTallMatricesWithOrthonormalColumns) {
  const Matrix2D a = random_matrix(7, 4, 11);
  const QrDecomposition f = *qr(a);
  EXPECT_TRUE(near(*multiply(f.q, f.r), a, 1e-13));
  EXPECT_TRUE(near(*multiply(*transpose(f.q), f.q), identity(4), 1e-12));
  for (std::size_t i = 1; i < 4; ++i) {
    for (std::size_t j = 0; j < i; ++j) EXPECT_EQ(f.r.data[i][j], 0.0);
  }
}

TEST(Qr, DependentColumnLeavesAZeroColumnAndWideMatricesFail) {
  const QrDecomposition f = *qr(mat({{1, 1}, {2, 2}, {3, 3}}));
  EXPECT_LE(f.r.data[1][1], 1e-12);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(f.q.data[k][1], 0.0);
  Result<QrDecomposition> wide = qr(mat({{1, 2, 3}, {4, 5, 6}}));
  ASSERT_FALSE(wide.ok());
  EXPECT_EQ(wide.error().kind, ErrorKind::DimensionMismatch);
  EXPECT_EQ(wide.error().detail, "QR Ayrışımı için satır >= sütun olmalıdır");
}

TEST(Cholesky, FactorsPositiveDefiniteMatricesFromTheLowerTriangle) {
  const Matrix2D expected = mat({{2, 0}, {1, std::sqrt(2.0)}});
  EXPECT_TRUE(near(cholesky(mat({{4, 2}, {2, 3}}))->l, expected, 1e-15));
  EXPECT_TRUE(near(cholesky(mat({{4, 99}, {2, 3}}))->l, expected, 1e-15));

  const Matrix2D g = random_matrix(5, 5, 4);
  Matrix2D spd = *multiply(*transpose(g), g);
  for (std::size_t i = 0; i < 5; ++i) spd.data[i][i] += 1.0;
  const Matrix2D l = cholesky(spd)->l;
  EXPECT_TRUE(near(*multiply(l, *transpose(l)), spd, 1e-12));

  Result<CholeskyDecomposition> indefinite = cholesky(mat({{1, 2}, {2, 1}}));
  ASSERT_FALSE(indefinite.ok());
  EXPECT_EQ(indefinite.error().kind, ErrorKind::Domain);
  EXPECT_EQ(indefinite.error().detail,
            "Matris pozitif tanımlı (positive definite) değil; Cholesky uygulanamaz.");
  EXPECT_EQ(cholesky(mat({{1, 2}})).error().detail,
            "Cholesky ayrışımı için kare matris gereklidir");
}

TEST(Eigen, SymmetricMatricesSatisfyTheEigenEquation) {
  const Matrix2D a = random_matrix(6, 6, 21, true);
  const EigenDecomposition e = *eigen(a);
  ASSERT_EQ(e.eigenvalues.size(), 6u);
  for (std::size_t j = 0; j < 6; ++j) {
    const Matrix2D v = column_of(e.eigenvectors, j);
    EXPECT_TRUE(near(*multiply(a, v), *scale(v, e.eigenvalues[j]), 1e-8)) << j;
  }
  EXPECT_TRUE(near(*multiply(*transpose(e.eigenvectors), e.eigenvectors), identity(6), 1e-10));
}

TEST(Eigen, DiagonalZeroAndComplexCases) {
  const EigenDecomposition diagonal = *eigen(mat({{2, 0}, {0, 3}}));
  EXPECT_EQ(diagonal.eigenvalues, (std::vector<double>{2, 3}));
  EXPECT_EQ(diagonal.eigenvectors, identity(2));

  const EigenDecomposition zero = *eigen(mat({{0}}));
  EXPECT_EQ(zero.eigenvalues, std::vector<double>{0});
  EXPECT_EQ(zero.eigenvectors, mat({{0}}));

  // A rotation has complex eigenvalues: 200 rounds, no error, V left as accumulated.
  Result<EigenDecomposition> rotation = eigen(mat({{0, -1}, {1, 0}}));
  ASSERT_TRUE(rotation.ok());
  EXPECT_EQ(rotation->eigenvalues.size(), 2u);

  EXPECT_EQ(eigen(mat({{1, 2}})).error().detail, "Özdeğerler için kare matris zorunludur");
}

TEST(Eigen, NonSymmetricMatricesGetTrueEigenvectors) {
  // Real distinct eigenvalues, far from symmetric: Schur vectors would fail A·v = λ·v.
  const Matrix2D cases[] = {
      mat({{2, 1}, {0, 3}}),
      mat({{4, 1, 2}, {0, 3, 1}, {1, 0, 1}}),
      mat({{1, 2, 0}, {0, 2, 3}, {0, 0, 5}}),
  };
  for (const Matrix2D& a : cases) {
    const EigenDecomposition e = *eigen(a);
    for (std::size_t j = 0; j < a.rows; ++j) {
      const Matrix2D v = column_of(e.eigenvectors, j);
      EXPECT_NEAR(*norm_frobenius(v), 1.0, 1e-12);
      EXPECT_TRUE(near(*multiply(a, v), *scale(v, e.eigenvalues[j]), 1e-8))
          << latex_bmatrix(a) << " column " << j;
    }
  }
}

TEST(Eigen, RepeatedEigenvalueOfADefectiveMatrixStaysFinite) {
  // [[1,1],[0,1]] has one eigenvector; the bounded denominator keeps the second column finite.
  const EigenDecomposition e = *eigen(mat({{1, 1}, {0, 1}}));
  for (const auto& row : e.eigenvectors.data) {
    for (double x : row) EXPECT_TRUE(std::isfinite(x));
  }
  const Matrix2D v = column_of(e.eigenvectors, 0);
  EXPECT_TRUE(near(*multiply(mat({{1, 1}, {0, 1}}), v), v, 1e-12));
}

TEST(Svd, ReconstructsTheMatrix) {
  const Matrix2D a = random_matrix(5, 3, 31);
  const SvdDecomposition f = *svd(a);
  Matrix2D sigma = zero_matrix(3, 3);
  for (std::size_t i = 0; i < 3; ++i) sigma.data[i][i] = f.singular_values[i];
  EXPECT_TRUE(near(*multiply(*multiply(f.u, sigma), f.vt), a, 1e-10));
}

TEST(Svd, WideMatrixHasAZeroSingularValue) {
  const SvdDecomposition f = *svd(mat({{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(f.u.rows, 2u);
  EXPECT_EQ(f.u.cols, 3u);
  EXPECT_EQ(f.vt.rows, 3u);
  ASSERT_EQ(f.singular_values.size(), 3u);
  double smallest = f.singular_values[0];
  for (double s : f.singular_values) smallest = std::min(smallest, s);
  EXPECT_LT(smallest, 1e-6);
}

}  // namespace
}  // namespace norva::core
