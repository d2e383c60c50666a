/*
 * Dispatches one matrix-laboratory request by its operation keyword. A static table pairs each
 * keyword with the operand it needs and a Run closure; the closure calls one linear-algebra
 * function and wraps its matrix or scalar in a MatrixOpResponse with a fixed Turkish message.
 * matrix_operation looks the keyword up, refuses unknown keywords and requests that lack B where B
 * is needed, and only then runs the closure. The closures dereference matrix_b without a check of
 * their own, so that order matters. matrix_properties builds the full summary behind "all_props"
 * and computes one set of singular values for the rank, the 2-norm and the condition number.
 */
#include "core/linalg/matrix_operation.h"

#include <cmath>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "core/linalg/decompositions.h"
#include "core/support/keyword_table.h"
#include "core/support/number_format.h"

namespace norva::core {

namespace {

// MatrixB and RightHandSide both require request.matrix_b; they differ only in the error text
// given when it is absent.
enum class Needs { Nothing, MatrixB, RightHandSide };

using Run = std::function<Result<MatrixOpResponse>(const MatrixOpRequest&)>;

// One table row: `needs` is checked by matrix_operation before `run` is ever called.
struct Operation {
  Needs needs;
  Run run;
};

// A matrix answer leaves scalar_result and properties empty.
MatrixOpResponse matrix_answer(Matrix2D m, std::string message) {
  return MatrixOpResponse{std::move(m), std::nullopt, std::move(message), std::nullopt};
}

// A scalar answer leaves result_matrix and properties empty.
MatrixOpResponse scalar_answer(double v, std::string message) {
  return MatrixOpResponse{std::nullopt, v, std::move(message), std::nullopt};
}

// An operation on A and B whose answer is a matrix with a fixed message.
Run with_b(Result<Matrix2D> (*f)(const Matrix2D&, const Matrix2D&), std::string_view message) {
  // matrix_b is dereferenced unchecked here; matrix_operation has already refused requests without
  // B for every row built by with_b.
  return [f, message](const MatrixOpRequest& r) -> Result<MatrixOpResponse> {
    Result<Matrix2D> m = f(r.matrix_a, *r.matrix_b);
    // The callee's own error, such as a size mismatch from add, reaches the caller unchanged.
    if (!m) return std::move(m).error();
    // The captured view points at a string literal in the table, so it outlives every call of the
    // closure.
    return matrix_answer(std::move(*m), std::string(message));
  };
}

Run on_a(Result<Matrix2D> (*f)(const Matrix2D&), std::string_view message) {
  return [f, message](const MatrixOpRequest& r) -> Result<MatrixOpResponse> {
    Result<Matrix2D> m = f(r.matrix_a);
    if (!m) return std::move(m).error();
    return matrix_answer(std::move(*m), std::string(message));
  };
}

Run solving(bool transposed, std::string_view message) {
  // `transposed` selects Aᵀ·X = B over A·X = B; B is the right-hand side and was required by the
  // RightHandSide row.
  return [transposed, message](const MatrixOpRequest& r) -> Result<MatrixOpResponse> {
    Result<Matrix2D> m = solve(r.matrix_a, *r.matrix_b, transposed);
    if (!m) return std::move(m).error();
    return matrix_answer(std::move(*m), std::string(message));
  };
}

// A scalar measure of A; the message shows it with six decimals after `label`.
Run measure(Result<double> (*f)(const Matrix2D&), std::string_view label) {
  return [f, label](const MatrixOpRequest& r) -> Result<MatrixOpResponse> {
    Result<double> v = f(r.matrix_a);
    if (!v) return std::move(v).error();
    // For determinant the message is "det(A) = " followed by the value fixed to six decimals.
    return scalar_answer(*v, fmt::format("{} = {}", label, format_fixed(*v, 6)));
  };
}

// Shared by "scale" and "unary_minus"; scale() does the validation.
Result<MatrixOpResponse> scaled(const MatrixOpRequest& r, double factor, std::string message) {
  Result<Matrix2D> m = scale(r.matrix_a, factor);
  if (!m) return std::move(m).error();
  return matrix_answer(std::move(*m), std::move(message));
}

// Any other keyword is refused.
const std::vector<Keyword<Operation>>& operations() {
  // The table is built once, on the first call, and reused afterwards.
  static const std::vector<Keyword<Operation>> table = {
      {"add", Needs::MatrixB, with_b(add, "A + B toplandı")},
      {"subtract", Needs::MatrixB, with_b(subtract, "A - B çıkarıldı")},
      {"multiply", Needs::MatrixB, with_b(multiply, "A × B çarpıldı")},
      {"hadamard_mul", Needs::MatrixB, with_b(hadamard_multiply, "A ∘ B eleman-elemana çarpım")},
      {"hadamard_div", Needs::MatrixB, with_b(hadamard_divide, "A ⊘ B eleman-elemana bölüm")},
      {"solve_ax_b", Needs::RightHandSide, solving(false, "AX = B matris denklemi çözüldü")},
      {"solve_atx_b", Needs::RightHandSide, solving(true, "A^T X = B matris denklemi çözüldü")},
      {"scale", Needs::Nothing,
       [](const MatrixOpRequest& r) {
         // With no scalar the factor is 1, so "scale" returns A's values unchanged.
         const double s = r.scalar.value_or(1.0);
         return scaled(r, s, format_fixed(s, 2) + " × A skaler çarpım");
       }},
      {"unary_minus", Needs::Nothing,
       [](const MatrixOpRequest& r) { return scaled(r, -1.0, "-A negatif matris"); }},
      {"transpose", Needs::Nothing, on_a(transpose, "A^T devriği alındı")},
      {"inverse", Needs::Nothing, on_a(inverse, "A^{-1} ters matris hesaplandı")},
      {"rref", Needs::Nothing, on_a(rref, "RREF(A) indirgenmiş satır basamaklı form")},
      {"determinant", Needs::Nothing, measure(determinant, "det(A)")},
      {"trace", Needs::Nothing, measure(trace, "İz(A)")},
      {"rank", Needs::Nothing,
       [](const MatrixOpRequest& r) -> Result<MatrixOpResponse> {
         Result<std::size_t> v = rank(r.matrix_a);
         if (!v) return std::move(v).error();
         // The rank is stored as a double in scalar_result, while the message prints it as an
         // integer.
         return scalar_answer(static_cast<double>(*v), fmt::format("rank(A) = {}", *v));
       }},
      {"norm_1", Needs::Nothing, measure(norm_1, "||A||_1")},
      {"norm_inf", Needs::Nothing, measure(norm_inf, "||A||_∞")},
      {"norm_f", Needs::Nothing, measure(norm_frobenius, "||A||_F")},
      {"norm_2", Needs::Nothing, measure(norm_2, "||A||_2")},
      {"cond", Needs::Nothing, measure(condition_number, "κ_2(A)")},
      {"all_props", Needs::Nothing,
       [](const MatrixOpRequest& r) -> Result<MatrixOpResponse> {
         Result<MatrixProperties> p = matrix_properties(r.matrix_a);
         if (!p) return std::move(p).error();
         // "all_props" also puts the RREF in result_matrix and the determinant in scalar_result;
         // for a non-square A the determinant is empty, so scalar_result is empty too.
         MatrixOpResponse out{p->rref, p->determinant,
                              "Tüm matris özellikleri ve normları hesaplandı", std::nullopt};
         out.properties = std::move(*p);
         return out;
       }},
  };
  return table;
}

}  // namespace

Result<MatrixProperties> matrix_properties(const Matrix2D& a) {
  // Both dimensions are capped by the spectral limit, because this summary runs an SVD, an RREF
  // and possibly an inverse.
  if (Status s = validate_within(a, limits::kMaxSpectralMatrixSize); !s) {
    return std::move(s).error();
  }
  MatrixProperties p;
  p.rows = a.rows;
  p.cols = a.cols;
  p.is_square = a.rows == a.cols;
  if (p.is_square) {
    // Symmetry is judged against an absolute tolerance of 1e-9 per mirrored pair.
    p.is_symmetric = is_symmetric_within(a, 1e-9);
    // Cholesky runs only on symmetric input, and its failure just means "not SPD"; it is not
    // reported as an error.
    p.is_spd = p.is_symmetric && cholesky(a).ok();
    p.trace = *trace(a);
    p.determinant = *determinant(a);
  }
  // One SVD serves the rank, the 2-norm and the condition number.
  Result<SpectralMeasures> spectral = spectral_measures(a);
  if (!spectral) return std::move(spectral).error();
  p.rank = spectral->rank;
  p.norm_1 = *norm_1(a);
  p.norm_inf = *norm_inf(a);
  p.norm_frobenius = *norm_frobenius(a);
  p.norm_2 = spectral->norm_2;
  // A rank-deficient A has an infinite condition number, which leaves condition_number empty.
  if (std::isfinite(spectral->condition)) p.condition_number = spectral->condition;
  Result<Matrix2D> reduced = rref(a);
  if (!reduced) return std::move(reduced).error();
  p.rref = std::move(*reduced);
  if (p.is_square) {
    // A failed inverse, as for a singular A, is dropped and leaves `inverse` empty; the summary
    // still succeeds.
    if (Result<Matrix2D> inv = inverse(a)) p.inverse = std::move(*inv);
  }
  p.latex_bmatrix = latex_bmatrix(a);
  return p;
}

Result<MatrixOpResponse> matrix_operation(std::string_view op, const MatrixOpRequest& request) {
  const Operation* operation = find_keyword_row<Operation>(operations(), op);
  if (!operation) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Desteklenmeyen matris işlemi: '{}'", op));
  }
  // This check must precede `run`, since the closures for B-using rows dereference matrix_b.
  if (operation->needs != Needs::Nothing && !request.matrix_b) {
    return make_error(ErrorKind::InvalidParameter, operation->needs == Needs::MatrixB
                                                       ? "B matrisi gereklidir"
                                                       : "B sağ taraf matrisi gereklidir");
  }
  return operation->run(request);
}

}  // namespace norva::core
