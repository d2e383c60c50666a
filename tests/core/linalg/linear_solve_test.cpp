/*
 * Checks solve_linear, which takes a square A and right-hand side b and returns x with the
 * residual norm, or a typed error. The cases cover a zero leading pivot, a 20×20 random system,
 * and the order of checks: data rows, squareness, b length, then singularity.
 */
#include "core/linalg/linear_solve.h"

#include <gtest/gtest.h>

#include "matrix_test_support.h"

namespace norva::core {
namespace {

using testing::mat;

// Worked first case: 2x + y = 3 and x + 3y = 5 give x = 0.8 and y = 1.4. The second case has 0 at
// A[0][0], so a row swap is needed.
TEST(LinearSolve, SolvesWithPivotingAndReportsTheResidual) {
  struct Case {
    Matrix2D a;
    std::vector<double> b;
    std::vector<double> x;
  };
  const Case cases[] = {
      {mat({{2, 1}, {1, 3}}), {3, 5}, {0.8, 1.4}},
      {mat({{0, 1}, {1, 0}}), {2, 3}, {3, 2}},
  };
  for (const Case& c : cases) {
    Result<LinearSolveResponse> out = solve_linear({c.a, c.b});
    ASSERT_TRUE(out.ok()) << out.error().display();
    ASSERT_EQ(out->solution.size(), c.x.size());
    for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(out->solution[i], c.x[i], 1e-15);
    EXPECT_LT(out->residual_norm, 1e-14);
  }
}

TEST(LinearSolve, LargerRandomSystemHasASmallResidual) {
  const Matrix2D a = testing::random_matrix(20, 20, 5);
  std::vector<double> b(20);
  for (std::size_t i = 0; i < 20; ++i) b[i] = static_cast<double>(i) - 10.0;
  Result<LinearSolveResponse> out = solve_linear({a, b});
  ASSERT_TRUE(out.ok());
  EXPECT_LT(out->residual_norm, 1e-10);
  EXPECT_GT(out->residual_norm, 0.0);  // computed from the request, not the eliminated copy
}

TEST(LinearSolve, FailuresInTheirOrder) {
  struct Case {
    LinearSolveRequest request;
    ErrorKind kind;
    const char* detail;
  };
  const char* singular = "Denklem sistemi tekil veya bağımlı (çözümsüz veya sonsuz çözüm)";
  // A 1×1 matrix holding 1e-14 is refused as singular, the same as an exactly dependent pair of
  // rows.
  const Case cases[] = {
      {{Matrix2D{2, 2, {{1, 2}}}, {1, 2}},
       ErrorKind::DimensionMismatch,
       "Beklenen satır sayısı: 2, gerçek: 1"},
      {{mat({{1, 2, 3}, {4, 5, 6}}), {}},
       ErrorKind::DimensionMismatch,
       "A matrisi kare olmalıdır (n x n)"},
      {{mat({{1, 0}, {0, 1}}), {1, 2, 3}},
       ErrorKind::DimensionMismatch,
       "b vektörü boyutu (3) ile A satır sayısı (2) eşleşmiyor"},
      {{mat({{1, 2}, {2, 4}}), {1, 2}}, ErrorKind::Singular, singular},
      {{mat({{1e-14}}), {1}}, ErrorKind::Singular, singular},
  };
  for (const Case& c : cases) {
    Result<LinearSolveResponse> out = solve_linear(c.request);
    ASSERT_FALSE(out.ok()) << c.detail;
    EXPECT_EQ(out.error().kind, c.kind);
    EXPECT_EQ(out.error().detail, c.detail);
  }
}

}  // namespace
}  // namespace norva::core
