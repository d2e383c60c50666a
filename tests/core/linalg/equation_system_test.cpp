/*
 * Exercises solve_system, which takes equation strings, variable names, a method name and optional
 * starting values. It returns either a solution with per-step history, residuals and summary text,
 * or a typed error. A builder fills each SystemSolverRequest, and solved unwraps the result,
 * recording a test failure with the error's display text when the call fails. The tests cover the
 * direct linear methods, which also report the extracted A, b and diagonal dominance, and the
 * Jacobi and Gauss–Seidel iterations with their clamped limits. They also cover Newton–Raphson for
 * non-linear input and the validation and failure errors with their exact detail texts.
 */
#include "core/linalg/equation_system.h"

#include <cmath>

#include <gtest/gtest.h>

namespace norva::core {
namespace {

// Moves each argument into the request. As the tests below show, missing or wrong-length guesses
// make the run start from zeros.
SystemSolverRequest system(std::vector<std::string> equations, std::vector<std::string> variables,
                           std::string method, std::vector<double> guesses = {}) {
  SystemSolverRequest r;
  r.equations = std::move(equations);
  r.variables = std::move(variables);
  r.method = std::move(method);
  r.initial_guesses = std::move(guesses);
  return r;
}

SystemSolverResponse solved(const SystemSolverRequest& r) {
  Result<SystemSolverResponse> out = solve_system(r);
  EXPECT_TRUE(out.ok()) << r.method << ": " << (out.ok() ? "" : out.error().display());
  // On failure the EXPECT above has already recorded the error, and a default-constructed response
  // lets the caller continue with empty fields.
  return out.ok() ? std::move(out).value() : SystemSolverResponse{};
}

// The variable name " x " is trimmed to match x. Worked: adding 2x + y = 5 and x − y = 1 gives 3x
// = 6, so x = 2 and y = 1. Row 2 has |−1| = |1|, which still counts as diagonally dominant. A
// direct method records one step with error_norm 0.
TEST(EquationSystem, GaussJordanExtractsTheLinearSystem) {
  const SystemSolverResponse out =
      solved(system({"2*x + y = 5", "x - y = 1"}, {" x ", "y"}, "gauss_jordan"));
  EXPECT_TRUE(out.converged);
  EXPECT_EQ(out.iterations, 1u);
  EXPECT_EQ(out.extracted_matrix_a, (std::vector<std::vector<double>>{{2, 1}, {1, -1}}));
  EXPECT_EQ(out.extracted_vector_b, (std::vector<double>{5, 1}));
  EXPECT_EQ(out.diagonal_dominant, true);
  ASSERT_EQ(out.solutions.size(), 2u);
  EXPECT_EQ(out.solutions[0].name, "x");
  EXPECT_NEAR(out.solutions[0].value, 2.0, 1e-15);
  EXPECT_NEAR(out.solutions[1].value, 1.0, 1e-15);
  ASSERT_EQ(out.steps.size(), 1u);
  EXPECT_EQ(out.steps[0].iteration, 1u);
  EXPECT_EQ(out.steps[0].error_norm, 0.0);
  EXPECT_EQ(out.summary,
            "GAUSS_JORDAN yöntemi ile 1 adımda çözüldü. Çözüm: [x = 2.000000, y = 1.000000]");
}

TEST(EquationSystem, EveryLinearMethodSolvesASymmetricDominantSystem) {
  // 4x - y + z = 7, -x + 4y - 2z = 1, x - 2y + 5z = 14 (written partly without "=").
  const std::vector<std::string> equations = {"4*x - y + z = 7", "-x + 4*y - 2*z - 1",
                                              "x - 2*y + 5*z = 14"};
  // An equation without "=" is taken as expression = 0, so "-x + 4*y - 2*z - 1" means −x + 4y − 2z
  // = 1. Method names match regardless of case, as "LU" and "Gauss_Seidel" show. Every method must
  // converge with each residual below 1e-6.
  for (const char* method :
       {"gauss_jordan", "LU", "inverse", "qr", "cholesky", "jacobi", "Gauss_Seidel"}) {
    const SystemSolverResponse out = solved(system(equations, {"x", "y", "z"}, method));
    EXPECT_TRUE(out.converged) << method;
    for (double r : out.residuals) EXPECT_LT(r, 1e-6) << method;
    EXPECT_TRUE(out.extracted_matrix_a.has_value());
  }
  const SystemSolverResponse lu = solved(system(equations, {"x", "y", "z"}, "LU"));
  // rfind(prefix, 0) == 0 checks that the summary starts with that prefix.
  EXPECT_EQ(lu.summary.rfind("LU yöntemi ile 1 adımda çözüldü.", 0), 0u) << lu.summary;
}

// Worked first Jacobi sweep from (0,0): x = 6/4 = 1.5 and y = 7/3. Gauss–Seidel uses x = 1.5 at
// once, so y = (7 − 1.5)/3. The exact solution is x = 1, y = 2 (4 + 2 = 6, 1 + 6 = 7), and
// Gauss–Seidel must need fewer sweeps.
TEST(EquationSystem, IterativeMethodsRecordEachSweep) {
  const SystemSolverResponse out =
      solved(system({"4*x + y = 6", "x + 3*y = 7"}, {"x", "y"}, "jacobi", {0, 0}));
  EXPECT_TRUE(out.converged);
  EXPECT_GT(out.iterations, 1u);
  ASSERT_EQ(out.steps.size(), out.iterations);
  // The first Jacobi sweep uses only the starting values.
  EXPECT_EQ(out.steps[0].values, (std::vector<double>{1.5, 7.0 / 3}));
  EXPECT_LT(out.steps.back().error_norm, 1e-7);
  EXPECT_NEAR(out.solutions[0].value, 1.0, 1e-6);
  EXPECT_NEAR(out.solutions[1].value, 2.0, 1e-6);

  // Gauss–Seidel uses the new x in the same sweep.
  const SystemSolverResponse gs =
      solved(system({"4*x + y = 6", "x + 3*y = 7"}, {"x", "y"}, "gauss_seidel"));
  EXPECT_EQ(gs.steps[0].values, (std::vector<double>{1.5, (7 - 1.5) / 3}));
  EXPECT_LT(gs.iterations, out.iterations);
}

// max_iterations is clamped into [5, 500]. The Jacobi iteration matrix here is [[0,−2],[−2,0]],
// with spectral radius 2, so errors double each sweep and the run never converges. Since 2^500 is
// still within double range, the run ends at the limit instead of being refused.
TEST(EquationSystem, NonConvergingIterationReportsTheLimit) {
  SystemSolverRequest r = system({"x + 2*y = 3", "2*x + y = 3"}, {"x", "y"}, "jacobi");
  r.max_iterations = 2;  // raised to 5
  const SystemSolverResponse out = solved(r);
  EXPECT_FALSE(out.converged);
  EXPECT_EQ(out.iterations, 5u);
  EXPECT_EQ(out.steps.size(), 5u);
  EXPECT_EQ(out.summary.rfind("Maksimum iterasyona ulaşıldı (5 adım). Son tahmin: [x = ", 0), 0u)
      << out.summary;
  r.max_iterations = 10000;  // lowered to 500
  EXPECT_EQ(solved(r).iterations, 500u);
}

// A tolerance of 0 is raised to 1e-14. Starting from (1.5, 0.5), Newton must end on both x² + y² =
// 4 and xy = 1 within 1e-12. A non-linear method reports no extracted A, b or dominance.
TEST(EquationSystem, NewtonSolvesANonLinearSystem) {
  SystemSolverRequest r =
      system({"x^2 + y^2 = 4", "x*y - 1 = 0"}, {"x", "y"}, "newton", {1.5, 0.5});
  r.tolerance = 0.0;  // raised to 1e-14
  const SystemSolverResponse out = solved(r);
  EXPECT_TRUE(out.converged);
  EXPECT_FALSE(out.extracted_matrix_a || out.extracted_vector_b || out.diagonal_dominant);
  const double x = out.solutions[0].value;
  const double y = out.solutions[1].value;
  EXPECT_NEAR(x * x + y * y, 4.0, 1e-12);
  EXPECT_NEAR(x * y, 1.0, 1e-12);
  EXPECT_EQ(out.steps.back().values, (std::vector<double>{x, y}));
  EXPECT_EQ(out.summary.rfind("NEWTON yöntemi ile ", 0), 0u);
  for (double residual : out.residuals) EXPECT_LT(residual, 1e-12);
}

// A short last step is not enough: at a jump the difference Jacobian is huge and the step
// tiny, though nothing there is a zero. The smooth, badly scaled system still counts.
TEST(EquationSystem, NewtonStoppedAwayFromAZeroIsNotCalledSolved) {
  // x + sign(x) has no zero because it jumps from −1 to +1 at 0. From 1e-7 one short step meets
  // the 1e-5 tolerance, yet the residual stays near 1, so the run is marked stalled and not
  // converged.
  SystemSolverRequest jump = system({"x + sign(x) = 0"}, {"x"}, "newton", {1e-7});
  jump.tolerance = 1e-5;
  const SystemSolverResponse stalled = solved(jump);
  EXPECT_FALSE(stalled.converged);
  EXPECT_TRUE(stalled.stalled);
  EXPECT_EQ(stalled.iterations, 1u);
  EXPECT_GT(stalled.residuals[0], 0.9);
  EXPECT_EQ(
      stalled.summary.rfind("NEWTON 1 adımda durdu, ancak en büyük artık 1.00e0 sıfıra "
                            "yakın değil; bulunan değerler bir çözüm değil. Son tahmin: [x = ",
                            0),
      0u)
      << stalled.summary;

  // The factor 1e12 scales both the residual and its derivative, so Newton's step f/f′ is
  // unchanged, and the run must reach √2 to 1e-15 and count as converged.
  SystemSolverRequest steep = system({"1e12*(x^2 - 2) = 0"}, {"x"}, "newton", {1});
  steep.tolerance = 0.0;
  const SystemSolverResponse settled = solved(steep);
  EXPECT_TRUE(settled.converged) << settled.summary;
  EXPECT_FALSE(settled.stalled);
  EXPECT_NEAR(settled.solutions[0].value, std::sqrt(2.0), 1e-15);
}

// Values that leave the double range end the run with a refusal instead of ±inf "estimates".
TEST(EquationSystem, ADivergingIterationIsRefused) {
  // Here the Jacobi iteration matrix is [[0,−5],[−5,0]], so values grow about fivefold per sweep.
  // 5^500 ≈ 10^349 is far past the double range, so the run ends in a Convergence error that names
  // the iteration.
  SystemSolverRequest r = system({"x + 5*y = 3", "5*x + y = 3"}, {"x", "y"}, "jacobi", {0, 0});
  r.max_iterations = 500;
  Result<SystemSolverResponse> out = solve_system(r);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error().kind, ErrorKind::Convergence);
  EXPECT_EQ(out.error().detail.rfind("Jacobi: İterasyon ", 0), 0u) << out.error().detail;
  EXPECT_NE(out.error().detail.find("değerler sayı aralığını aştı"), std::string::npos);
}

// At (0,0) the Jacobian [[2x, 2y],[y, x]] is all zeros, so it is already singular at iteration 1.
TEST(EquationSystem, NewtonWithASingularJacobianNamesTheIteration) {
  Result<SystemSolverResponse> out =
      solve_system(system({"x^2 + y^2 = 4", "x*y - 1 = 0"}, {"x", "y"}, "newton", {0, 0}));
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error().kind, ErrorKind::Convergence);
  EXPECT_EQ(out.error().detail,
            "Newton-Raphson: İterasyon 1 anında Jakobiyen matrisi tekil (singüler) hale geldi");
}

TEST(EquationSystem, WrongLengthGuessesAreReplacedByZeros) {
  // From zeros the x^2 term has a zero derivative, so the Jacobian starts singular.
  Result<SystemSolverResponse> out =
      solve_system(system({"x^2 + y^2 = 4", "x*y - 1 = 0"}, {"x", "y"}, "newton", {1.5}));
  // Failing with Convergence, exactly like the all-zero start above, shows that the single guess
  // was dropped in favour of zeros.
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error().kind, ErrorKind::Convergence);
}

// Linear methods read the equations through their slopes, and a system whose extracted answer does
// not satisfy it is refused with InvalidParameter, with a hint to use Newton–Raphson. By Newton,
// substituting y = x − 1 gives x² + x − 4 = 0, so x = (−1 + √17)/2.
TEST(EquationSystem, ANonLinearSystemIsRefusedByLinearMethodsWithNewtonSuggested) {
  // Read through its slopes at the origin, x^2 + 3x = 4 gives x = 4/3, which does not satisfy it.
  for (const char* method : {"gauss_jordan", "lu", "qr"}) {
    Result<SystemSolverResponse> out =
        solve_system(system({"x^2 + y = 3", "x - y = 1"}, {"x", "y"}, method));
    ASSERT_FALSE(out.ok()) << method;
    EXPECT_EQ(out.error().kind, ErrorKind::InvalidParameter) << method;
    EXPECT_NE(out.error().detail.find("Newton-Raphson"), std::string::npos) << method;
  }
  // A single-variable quadratic is refused by Gauss–Jordan in the same way.
  EXPECT_FALSE(solve_system(system({"x^2 + 3*x = 4"}, {"x"}, "gauss_jordan")).ok());
  // A linear system stopped early on a loose tolerance keeps its answer: it is not "non-linear".
  SystemSolverRequest loose =
      system({"1000*x + y = 1", "x + 1000*y = 1"}, {"x", "y"}, "jacobi", {0, 0});
  // With tolerance 0.1, Jacobi may stop before reaching the exact answer, yet a linear system is
  // still accepted.
  loose.tolerance = 0.1;
  EXPECT_TRUE(solved(loose).converged);
  // The same system by Newton–Raphson is solved.
  EXPECT_NEAR(
      solved(system({"x^2 + y = 3", "x - y = 1"}, {"x", "y"}, "newton", {1, 0})).solutions[0].value,
      (-1 + std::sqrt(17.0)) / 2, 1e-8);
}

// Each diagonal entry is 1e-5, so the determinant is 1e-15. LU must call the matrix singular,
// while Gauss–Jordan and QR must solve it to x = y = z = 1e5.
TEST(EquationSystem, AbsoluteThresholdsSeparateTheDirectMethods) {
  const std::vector<std::string> tiny = {"0.00001*x = 1", "0.00001*y = 1", "0.00001*z = 1"};
  Result<SystemSolverResponse> lu = solve_system(system(tiny, {"x", "y", "z"}, "lu"));
  ASSERT_FALSE(lu.ok());
  EXPECT_EQ(lu.error().kind, ErrorKind::Singular);
  EXPECT_EQ(lu.error().detail, "LU Ayrışımı: Matris tekildir (det ≈ 0)");
  for (const char* method : {"gauss_jordan", "qr"}) {
    const SystemSolverResponse out = solved(system(tiny, {"x", "y", "z"}, method));
    EXPECT_NEAR(out.solutions[2].value, 1e5, 0.1) << method;
  }
}

// The cases follow the order of the checks: equation count, count match, blank equations, then
// each method's own failure. x + y = 1 and x + y = 2 are parallel. "x = 2" has no y, so A[2,2]
// (numbered from 1) is zero for Jacobi and Gauss–Seidel.
TEST(EquationSystem, FailuresInTheirOrder) {
  struct Case {
    SystemSolverRequest request;
    ErrorKind kind;
    const char* detail;
  };
  const Case cases[] = {
      {system({}, {}, "lu"), ErrorKind::InvalidParameter, "En az 1 adet denklem girilmelidir"},
      {system({"x = 1", "y = 2"}, {"x", "y", "z"}, "lu"), ErrorKind::InvalidParameter,
       "Denklem sayısı (2) ile değişken sayısı (3) eşit olmalıdır"},
      {system({"x = 1", "  "}, {"x", "y"}, "lu"), ErrorKind::InvalidParameter,
       "Denklem boş olamaz"},
      {system({"x + y = 1", "x + y = 2"}, {"x", "y"}, "gauss_jordan"), ErrorKind::Singular,
       "Tekil (singüler) matris — tek çözüm yok"},
      {system({"x + y = 1", "x + y = 2"}, {"x", "y"}, "inverse"), ErrorKind::Singular,
       "Matris tekildir (determinant ~ 0), tersi alınamaz."},
      {system({"x + y = 1", "x + y = 2"}, {"x", "y"}, "qr"), ErrorKind::Singular,
       "QR Çözümü: R matrisi köşegeni sıfır (tekil sistem)"},
      {system({"x + 2*y = 1", "2*x + y = 2"}, {"x", "y"}, "cholesky"), ErrorKind::Domain,
       "Matris pozitif tanımlı (positive definite) değil; Cholesky uygulanamaz."},
      {system({"x + y = 1", "x = 2"}, {"x", "y"}, "jacobi"), ErrorKind::DivisionByZero,
       "Jacobi: A[2,2] köşegen elemanı sıfır"},
      {system({"x + y = 1", "x = 2"}, {"x", "y"}, "gauss_seidel"), ErrorKind::DivisionByZero,
       "Gauss-Seidel: A[2,2] köşegen elemanı sıfır (köşegen baskınlık sağlanamadı)"},
  };
  for (const Case& c : cases) {
    Result<SystemSolverResponse> out = solve_system(c.request);
    ASSERT_FALSE(out.ok()) << c.detail;
    EXPECT_EQ(out.error().kind, c.kind) << c.detail;
    EXPECT_EQ(out.error().detail, c.detail);
  }
  // An equation that ends in an operator is reported as a Parse error.
  EXPECT_EQ(solve_system(system({"x +", "y"}, {"x", "y"}, "lu")).error().kind, ErrorKind::Parse);
}

// The limit of 20 equations applies to both the linear methods and Newton. The 4096 case shows the
// count is checked before any matrix is built, and the message prints the count with a thousands
// separator.
TEST(EquationSystem, TooManyEquationsAreRefusedBeforeTheMatrixIsBuilt) {
  const std::vector<std::string> equations(4096, "x");
  Result<SystemSolverResponse> out =
      solve_system(system(equations, std::vector<std::string>(4096, "x"), "lu"));
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error().kind, ErrorKind::InvalidParameter);
  EXPECT_EQ(out.error().detail,
            "Denklem sayısı çok büyük (4.096); en fazla 20 denklem desteklenir");
  EXPECT_EQ(solve_system(system(std::vector<std::string>(21, "x"),
                                std::vector<std::string>(21, "x"), "newton"))
                .error()
                .detail,
            "Denklem sayısı çok büyük (21); en fazla 20 denklem desteklenir");
}

}  // namespace
}  // namespace norva::core
