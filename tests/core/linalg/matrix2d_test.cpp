/*
 * Tests the Matrix2D routines: validation of declared sizes against stored data, elementwise and
 * matrix products, norms, rank, determinant, condition number, reduction, inverse, solve and LaTeX
 * output. Each failing case checks both the ErrorKind and the exact detail text. decompositions.h
 * is included so that svd's result-size limit can be checked alongside multiply.
 */
#include "core/linalg/matrix2d.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/linalg/decompositions.h"
#include "matrix_test_support.h"

namespace norva::core {
namespace {

using testing::mat;
using testing::near;

// Validation order is: zero rows or columns first, even when data is present, then the count of
// stored rows, then each row's length. The row is named from 0 in the message, so "1" is the
// second row.
TEST(MatrixValidation, ChecksSizesThenRowCountThenEachRow) {
  struct Case {
    Matrix2D m;
    ErrorKind kind;
    const char* detail;
  };
  const Case cases[] = {
      {Matrix2D{0, 2, {{1, 2}}}, ErrorKind::InvalidParameter,
       "Matris satır ve sütun boyutları 0'dan büyük olmalıdır"},
      {Matrix2D{2, 0, {}}, ErrorKind::InvalidParameter,
       "Matris satır ve sütun boyutları 0'dan büyük olmalıdır"},
      {Matrix2D{3, 2, {{1, 2}, {3, 4}}}, ErrorKind::DimensionMismatch,
       "Beklenen satır sayısı: 3, gerçek: 2"},
      {Matrix2D{2, 2, {{1, 2}, {3}}}, ErrorKind::DimensionMismatch,
       "1 numaralı satırın sütun sayısı 1 (beklenen 2)"},
  };
  for (const Case& c : cases) {
    Status s = validate(c.m);
    ASSERT_FALSE(s.ok()) << c.detail;
    EXPECT_EQ(s.error().kind, c.kind);
    EXPECT_EQ(s.error().detail, c.detail);
  }
  EXPECT_TRUE(validate(mat({{1}})).ok());
}

// 2^40 = 1099511627776 declared rows with only one stored row fail the row-count check, so the
// operations stop before working on the declared size.
TEST(MatrixValidation, HugeDeclaredSizesAreRefusedWithoutAllocating) {
  // Declared sizes that would need terabytes fail on the data they actually carry.
  const std::size_t huge = std::size_t{1} << 40;
  const Matrix2D tall{huge, 1, {{1.0}}};
  const Matrix2D wide{1, huge, {{1.0}}};
  EXPECT_EQ(inverse(tall).error().detail, "Beklenen satır sayısı: 1099511627776, gerçek: 1");
  EXPECT_EQ(transpose(wide).error().kind, ErrorKind::DimensionMismatch);
  EXPECT_EQ(multiply(mat({{1}}), wide).error().kind, ErrorKind::DimensionMismatch);
  EXPECT_EQ(rank(tall).error().kind, ErrorKind::DimensionMismatch);
}

// 4097² = 16785409 is just above the limit of 16777216 = 2^24 entries. Column × row would be
// 4097×4097 and svd's Vᵀ would be too, so both are refused, while row × column is only 1×1.
TEST(MatrixValidation, DerivedMatricesAboveTheEntryLimitAreRefused) {
  // A column times a row, or AᵀA of a wide row, would need far more memory than the inputs.
  const std::size_t n = 4097;  // n * n just above 2^24
  const Matrix2D row = zero_matrix(1, n);
  const Matrix2D column = zero_matrix(n, 1);
  const char* detail = "Sonuç matrisi çok büyük (4097x4097); en fazla 16777216 eleman desteklenir";
  EXPECT_EQ(multiply(column, row).error().detail, detail);
  EXPECT_EQ(svd(row).error().detail, detail);  // its Vᵀ would be n × n
  EXPECT_EQ(*norm_2(row), 0.0);                // the singular values alone need no such matrix
  EXPECT_EQ(multiply(row, column)->rows, 1u);  // a small product of the same inputs is fine
}

// Worked product entry: (1,2)·(5,7) = 19. Scaling 0 by −1 must give a negative zero.
TEST(MatrixOperations, ElementwiseAndProducts) {
  const Matrix2D a = mat({{1, 2}, {3, 4}});
  const Matrix2D b = mat({{5, 6}, {7, 8}});
  EXPECT_EQ(*add(a, b), mat({{6, 8}, {10, 12}}));
  EXPECT_EQ(*subtract(a, b), mat({{-4, -4}, {-4, -4}}));
  EXPECT_EQ(*multiply(a, b), mat({{19, 22}, {43, 50}}));
  EXPECT_EQ(*hadamard_multiply(a, b), mat({{5, 12}, {21, 32}}));
  EXPECT_EQ(*hadamard_divide(b, mat({{5, 3}, {7, 2}})), mat({{1, 2}, {1, 4}}));
  EXPECT_EQ(*transpose(mat({{1, 2, 3}})), mat({{1}, {2}, {3}}));
  EXPECT_EQ(*trace(a), 5.0);
  const Matrix2D negated = *scale(mat({{0, 1}}), -1.0);
  EXPECT_TRUE(std::signbit(negated.data[0][0]));
}

// The NaN and 1e-16 entries of A are skipped as negligible, so the product is 2·3 = 6 and not NaN.
TEST(MatrixOperations, MultiplySkipsNegligibleAndNaNEntriesOfA) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Matrix2D out = *multiply(mat({{nan, 1e-16, 2}}), mat({{5}, {7}, {3}}));
  EXPECT_EQ(out, mat({{6}}));
}

// Shapes appear as (rows,cols), A first and then B.
TEST(MatrixOperations, ShapeErrorsNameBothShapes) {
  const Matrix2D a = mat({{1, 2}});
  const Matrix2D b = mat({{1}, {2}});
  EXPECT_EQ(add(a, b).error().detail, "Toplama için boyutlar eşit olmalı: (1,2) vs (2,1)");
  EXPECT_EQ(subtract(a, b).error().detail, "Çıkarma için boyutlar eşit olmalı: (1,2) vs (2,1)");
  EXPECT_EQ(multiply(a, a).error().detail, "Çarpma için A.sütun == B.satır olmalı: 2 != 1");
  EXPECT_EQ(hadamard_multiply(a, b).error().detail,
            "Hadamard çarpımı (A ∘ B) için boyutlar eşit olmalı: (1,2) vs (2,1)");
  EXPECT_EQ(hadamard_divide(a, b).error().detail,
            "Eleman bazlı bölme (A ⊘ B) için boyutlar eşit olmalı: (1,2) vs (2,1)");
  EXPECT_EQ(trace(a).error().detail, "İz (Trace) yalnızca kare matrislerde hesaplanabilir");
  EXPECT_EQ(determinant(a).error().detail, "Determinant yalnızca kare matrisler için geçerlidir");
  EXPECT_EQ(inverse(a).error().detail,
            "Ters matris (Inverse) yalnızca kare matrisler için hesaplanabilir");
  // B is validated too, after A.
  EXPECT_EQ(add(mat({{1}}), Matrix2D{1, 1, {}}).error().detail,
            "Beklenen satır sayısı: 1, gerçek: 0");
}

// The zero sits at row 1, column 0, counted from 0, and the message names it B[2,1].
TEST(MatrixOperations, HadamardDivideNamesTheZeroEntryFromOne) {
  Result<Matrix2D> out = hadamard_divide(mat({{1, 1}, {1, 1}}), mat({{1, 1}, {0, 1}}));
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error().kind, ErrorKind::DivisionByZero);
  EXPECT_EQ(out.error().detail, "B[2,1] elemanı sıfır olduğu için eleman bazlı bölme yapılamaz");
}

// Column sums 4 and 6 give norm_1 = 6, and row sums 3 and 7 give norm_inf = 7. The squares sum to
// 1 + 4 + 9 + 16 = 30, and det = 4 − 6 = −2. In the 3×3 rank case the second row is twice the
// first.
TEST(MatrixMeasures, NormsRankAndDeterminant) {
  const Matrix2D a = mat({{1, -2}, {-3, 4}});
  EXPECT_EQ(*norm_1(a), 6.0);
  EXPECT_EQ(*norm_inf(a), 7.0);
  EXPECT_DOUBLE_EQ(*norm_frobenius(a), std::sqrt(30.0));
  EXPECT_NEAR(*norm_2(a), 5.4649857042190426, 1e-12);
  EXPECT_NEAR(*condition_number(a), 5.4649857042190426 / 0.36596619062625746, 1e-9);
  EXPECT_NEAR(*determinant(a), -2.0, 1e-15);
  EXPECT_EQ(*rank(a), 2u);
  EXPECT_EQ(*rank(mat({{1, 2, 3}, {2, 4, 6}, {1, 0, 1}})), 2u);
  EXPECT_EQ(*rank(mat({{0, 0, 5}, {0, 0, 1}})), 1u);
}

// The rank and condition checks below compare singular values to the largest one, not to a fixed
// cut-off.
TEST(MatrixMeasures, SpectralMeasuresAreRelativeToTheLargestSingularValue) {
  // A tiny but perfectly conditioned matrix: nothing here is below any absolute threshold.
  const Matrix2D tiny = mat({{1e-6, 0, 0}, {0, 1e-6, 0}, {0, 0, 1e-6}});
  EXPECT_NEAR(*norm_2(tiny), 1e-6, 1e-21);
  EXPECT_NEAR(*condition_number(tiny), 1.0, 1e-14);
  EXPECT_EQ(*rank(tiny), 3u);
  // Symmetric positive definite: cond = λmax / λmin in closed form.
  const double d = std::sqrt(1e-8 + 4e-6);
  // [[2,1e-3],[1e-3,2.0001]] has trace 4.0001 and eigenvalues (4.0001 ± d)/2, with d = √(0.0001² +
  // 4·0.001²).
  EXPECT_NEAR(*condition_number(mat({{2, 1e-3}, {1e-3, 2.0001}})), (4.0001 + d) / (4.0001 - d),
              1e-13);
  // Rank deficiency by rounding only counts as deficiency; cond is then infinite.
  EXPECT_EQ(*rank(mat({{1, 2}, {2, 4}})), 1u);
  // In binary, 0.3 and 0.6 are not exactly three times 0.1 and 0.2, so the small σ₂ left by
  // rounding must still be read as zero, which makes cond infinite.
  EXPECT_EQ(*condition_number(mat({{0.1, 0.3}, {0.2, 0.6}})),
            std::numeric_limits<double>::infinity());
  // Here σ₂ is about 1e-9 against σ₁ near 1, and it still counts as non-zero, so the rank is 2.
  EXPECT_EQ(*rank(mat({{1, 1e-9}, {0, 1e-9}})), 2u);
  // A wide full-rank matrix: σ₁/σ₂ of its two singular values (σ² = (91 ± √8065)/2).
  EXPECT_NEAR(*condition_number(mat({{1, 2, 3}, {4, 5, 6}})),
              std::sqrt((91 + std::sqrt(8065.0)) / (91 - std::sqrt(8065.0))), 1e-12);
}

// A 1×1 zero gives determinant 0, rank 0, an unchanged rref and an infinite cond without any
// error; only inverse refuses it, as Singular.
TEST(MatrixMeasures, ZeroOneByOneIsSingularOnlyForTheInverse) {
  const Matrix2D zero = mat({{0}});
  EXPECT_EQ(*determinant(zero), 0.0);
  EXPECT_EQ(*rank(zero), 0u);
  EXPECT_EQ(*rref(zero), zero);
  EXPECT_EQ(*condition_number(zero), std::numeric_limits<double>::infinity());
  Result<Matrix2D> inv = inverse(zero);
  ASSERT_FALSE(inv.ok());
  EXPECT_EQ(inv.error().kind, ErrorKind::Singular);
  EXPECT_EQ(inv.error().detail, "Matris tekildir (determinant ~ 0), tersi alınamaz.");
}

TEST(MatrixReduction, RrefTakesTheFirstAcceptablePivot) {
  EXPECT_EQ(*rref(mat({{0, 1}, {1, 0}})), mat({{1, 0}, {0, 1}}));
  // The pivot row is never cleaned: 1e-13 stays in front of the pivot.
  EXPECT_EQ(*rref(mat({{1e-13, 1}})), mat({{1e-13, 1}}));
  // Worked: halving row 0 gives (1,2,3), row 1 minus that gives (0,1,2), and row 0 minus twice
  // that gives (1,0,−1).
  EXPECT_TRUE(near(*rref(mat({{2, 4, 6}, {1, 3, 5}})), mat({{1, 0, -1}, {0, 1, 2}}), 1e-15));
}

TEST(MatrixReduction, InverseAndSolveSatisfyTheirEquations) {
  const Matrix2D a = testing::random_matrix(5, 5, 7);
  const Matrix2D inv = *inverse(a);
  EXPECT_TRUE(near(*multiply(a, inv), identity(5), 1e-12));
  const Matrix2D b = testing::random_matrix(5, 2, 8);
  EXPECT_TRUE(near(*multiply(a, *solve(a, b, false)), b, 1e-12));
  // With true as the third argument, solve answers Aᵀx = b, as this check against transpose(a)
  // shows.
  EXPECT_TRUE(near(*multiply(*transpose(a), *solve(a, b, true)), b, 1e-12));

  EXPECT_EQ(solve(mat({{1, 2}}), mat({{1}}), false).error().detail,
            "Katsayı matrisi kare olmalıdır");
  EXPECT_EQ(solve(mat({{1}}), mat({{1}, {2}}), false).error().detail,
            "Satır sayıları uyuşmuyor: 1 vs 2");
  EXPECT_EQ(solve(mat({{1, 2}, {2, 4}}), mat({{1}, {2}}), false).error().kind, ErrorKind::Singular);
}

TEST(MatrixLatex, FormatsWholeAndFractionalEntries) {
  // Whole values print without decimals and others with four. 2.0000000001 prints as 2 and −1e-12
  // as −0, so values this close to a whole number print in whole form.
  EXPECT_EQ(latex_bmatrix(identity(2)), "\\begin{bmatrix}\n1 & 0 \\\\\n0 & 1\n\\end{bmatrix}");
  EXPECT_EQ(latex_bmatrix(mat({{0.5, 2.0000000001, 1.0 / 3, -1e-12}})),
            "\\begin{bmatrix}\n0.5000 & 2 & 0.3333 & -0\n\\end{bmatrix}");
}

}  // namespace
}  // namespace norva::core
