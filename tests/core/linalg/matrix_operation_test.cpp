/*
 * Drives matrix_operation through its keyword table and checks, for each operation, the message,
 * whether a matrix or a scalar comes back, and the error for bad input. The with helper packs A,
 * an optional B and an optional scalar into one request. A second group checks the all_props
 * keyword and matrix_properties directly; there the input's shape decides which optional fields
 * are filled. Expected values are hand-worked on 2×2 matrices.
 */
#include "core/linalg/matrix_operation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "matrix_test_support.h"

namespace norva::core {
namespace {

using testing::mat;

// B and the scalar default to absent, so single-matrix operations read as with(a).
MatrixOpRequest with(Matrix2D a, std::optional<Matrix2D> b = std::nullopt,
                     std::optional<double> scalar = std::nullopt) {
  return MatrixOpRequest{std::move(a), std::move(b), scalar};
}

TEST(MatrixOperation, KeywordsSelectOperationsAndMessages) {
  const Matrix2D a = mat({{1, 2}, {3, 4}});
  const Matrix2D b = mat({{1, 0}, {0, 2}});
  // scalar is set only for operations that answer with a number; those must return no matrix, and
  // all others must return one.
  struct Case {
    const char* op;
    MatrixOpRequest request;
    const char* message;
    std::optional<double> scalar;
  };
  // With A = [[1,2],[3,4]]: det = 1·4 − 2·3 = −2, trace = 5, column sums 4 and 6 give norm_1 = 6,
  // row sums 3 and 7 give norm_inf = 7, and 1+4+9+16 = 30 gives the Frobenius norm √30 ≈ 5.477226.
  // "ADD" shows keywords match regardless of case, and the bare scale case shows the factor
  // defaults to 1.
  const Case cases[] = {
      {"ADD", with(a, b), "A + B toplandı", std::nullopt},
      {"subtract", with(a, b), "A - B çıkarıldı", std::nullopt},
      {"multiply", with(a, b), "A × B çarpıldı", std::nullopt},
      {"hadamard_mul", with(a, b), "A ∘ B eleman-elemana çarpım", std::nullopt},
      {"solve_ax_b", with(a, b), "AX = B matris denklemi çözüldü", std::nullopt},
      {"solve_atx_b", with(a, b), "A^T X = B matris denklemi çözüldü", std::nullopt},
      {"scale", with(a), "1.00 × A skaler çarpım", std::nullopt},
      {"scale", with(a, std::nullopt, 2.5), "2.50 × A skaler çarpım", std::nullopt},
      {"unary_minus", with(a), "-A negatif matris", std::nullopt},
      {"transpose", with(a), "A^T devriği alındı", std::nullopt},
      {"inverse", with(a), "A^{-1} ters matris hesaplandı", std::nullopt},
      {"rref", with(a), "RREF(A) indirgenmiş satır basamaklı form", std::nullopt},
      {"determinant", with(a), "det(A) = -2.000000", -2.0},
      {"trace", with(a), "İz(A) = 5.000000", 5.0},
      {"rank", with(a), "rank(A) = 2", 2.0},
      {"norm_1", with(a), "||A||_1 = 6.000000", 6.0},
      {"norm_inf", with(a), "||A||_∞ = 7.000000", 7.0},
      {"norm_f", with(a), "||A||_F = 5.477226", std::sqrt(30.0)},
  };
  for (const Case& c : cases) {
    Result<MatrixOpResponse> out = matrix_operation(c.op, c.request);
    ASSERT_TRUE(out.ok()) << c.op << ": " << out.error().display();
    EXPECT_EQ(out->message, c.message) << c.op;
    EXPECT_EQ(out->result_matrix.has_value(), !c.scalar.has_value()) << c.op;
    if (c.scalar) {
      EXPECT_NEAR(*out->scalar_result, *c.scalar, 1e-12) << c.op;
    }
    EXPECT_FALSE(out->properties.has_value());
  }
  // [[1,2],[3,4]] + [[1,0],[0,2]] = [[2,2],[3,6]].
  EXPECT_EQ(*matrix_operation("add", with(a, b))->result_matrix, mat({{2, 2}, {3, 6}}));
}

TEST(MatrixOperation, ConditionOfASingularMatrixIsInfinite) {
  // A singular 1×1 zero matrix gives an infinite condition number, not an error.
  Result<MatrixOpResponse> out = matrix_operation("cond", with(mat({{0}})));
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out->message, "κ_2(A) = inf");
  EXPECT_TRUE(std::isinf(*out->scalar_result));
}

TEST(MatrixOperation, MissingBIsReportedBeforeAIsValidated) {
  // A zero-row A would fail validation, yet each case gets the missing-B message, so the B check
  // runs first.
  const Matrix2D malformed{0, 0, {}};
  struct Case {
    const char* op;
    const char* detail;
  };
  for (const Case c :
       {Case{"add", "B matrisi gereklidir"}, Case{"hadamard_div", "B matrisi gereklidir"},
        Case{"solve_ax_b", "B sağ taraf matrisi gereklidir"},
        Case{"solve_atx_b", "B sağ taraf matrisi gereklidir"}}) {
    Result<MatrixOpResponse> out = matrix_operation(c.op, with(malformed));
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().kind, ErrorKind::InvalidParameter);
    EXPECT_EQ(out.error().detail, c.detail);
  }
  Result<MatrixOpResponse> unknown = matrix_operation("Kronecker", with(mat({{1}})));
  EXPECT_EQ(unknown.error().detail, "Desteklenmeyen matris işlemi: 'Kronecker'");
  // Operations without B ignore a malformed B.
  EXPECT_TRUE(matrix_operation("transpose", with(mat({{1}}), Matrix2D{})).ok());
}

TEST(MatrixProperties, SquareSymmetricPositiveDefinite) {
  // For [[4,2],[2,3]]: trace 7, det 12 − 4 = 8, inverse (1/8)[[3,−2],[−2,4]], eigenvalues (7 ±
  // √17)/2, both positive, so the 2-norm is the larger and the condition number their ratio.
  Result<MatrixOpResponse> out = matrix_operation("all_props", with(mat({{4, 2}, {2, 3}})));
  ASSERT_TRUE(out.ok());
  const MatrixProperties& p = *out->properties;
  EXPECT_TRUE(p.is_square && p.is_symmetric && p.is_spd);
  EXPECT_EQ(p.trace, 7.0);
  EXPECT_NEAR(*p.determinant, 8.0, 1e-14);
  EXPECT_EQ(p.rank, 2u);
  EXPECT_EQ(p.rref, identity(2));
  EXPECT_TRUE(testing::near(*p.inverse, mat({{0.375, -0.25}, {-0.25, 0.5}}), 1e-15));
  EXPECT_NEAR(p.norm_2, (7 + std::sqrt(17.0)) / 2, 1e-12);
  EXPECT_NEAR(*p.condition_number, (7 + std::sqrt(17.0)) / (7 - std::sqrt(17.0)), 1e-10);
  // all_props also fills the generic fields: RREF as result matrix, determinant as scalar.
  EXPECT_EQ(out->result_matrix, p.rref);
  EXPECT_EQ(out->scalar_result, p.determinant);
  EXPECT_EQ(out->message, "Tüm matris özellikleri ve normları hesaplandı");
}

TEST(MatrixProperties, NonSquareSingularAndIndefinite) {
  // On a 2×3 matrix the square-only fields stay empty while rank is still computed.
  const MatrixProperties wide = *matrix_properties(mat({{1, 2, 3}, {4, 5, 6}}));
  EXPECT_FALSE(wide.is_square || wide.is_symmetric || wide.is_spd);
  EXPECT_FALSE(wide.trace || wide.determinant || wide.inverse);
  EXPECT_EQ(wide.rank, 2u);
  EXPECT_FALSE(matrix_operation("all_props", with(mat({{1, 2, 3}})))->scalar_result);

  // Unlike the cond keyword, which reports infinity, the properties leave inverse and condition
  // number empty for a singular matrix.
  const MatrixProperties zero = *matrix_properties(mat({{0}}));
  EXPECT_FALSE(zero.inverse);
  EXPECT_FALSE(zero.condition_number);

  // Eigenvalues 3 and −1: symmetric but not positive definite.
  const MatrixProperties indefinite = *matrix_properties(mat({{1, 2}, {2, 1}}));
  EXPECT_TRUE(indefinite.is_symmetric);
  EXPECT_FALSE(indefinite.is_spd);
}

}  // namespace
}  // namespace norva::core
