#include "core/linalg/equation_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/linalg/direct_solvers.h"
#include "core/linalg/matrix2d.h"
#include "core/parser/evaluator.h"
#include "core/parser/parser.h"
#include "core/parser/variable_map.h"
#include "core/support/equation_text.h"
#include "core/support/keyword_table.h"
#include "core/support/number_format.h"
#include "core/support/unicode.h"

namespace norva::core {

namespace {

using Vector = std::vector<double>;
using DirectSolver = Result<Vector> (*)(const DenseRows&, const Vector&);

// A linear method reads the system as A·x = b and solves it directly or iteratively;
// Newton–Raphson takes the equations as they stand.
enum class Route { Direct, Jacobi, GaussSeidel, Newton };

struct SystemMethod {
  Route route;
  DirectSolver solve = nullptr;  // for Route::Direct
};

// Any other keyword runs Newton–Raphson.
constexpr std::array<Keyword<SystemMethod>, 7> kSystemMethods{{
    {"gauss_jordan", {Route::Direct, solve_gauss_jordan}},
    {"lu", {Route::Direct, solve_by_lu}},
    {"inverse", {Route::Direct, solve_by_inverse}},
    {"qr", {Route::Direct, solve_by_qr}},
    {"cholesky", {Route::Direct, solve_by_cholesky}},
    {"jacobi", {Route::Jacobi}},
    {"gauss_seidel", {Route::GaussSeidel}},
}};

// The equations f_i (roots sought) and the variable names, bound together for evaluation.
class EquationSet {
 public:
  EquationSet(std::vector<ParsedExpression> equations, std::vector<std::string> names)
      : equations_(std::move(equations)), names_(std::move(names)) {}

  std::size_t size() const { return equations_.size(); }
  const std::vector<std::string>& names() const { return names_; }

  // Binds every variable in order (a repeated name keeps its later value).
  VariableMap bind(const Vector& x) const {
    VariableMap map;
    for (std::size_t i = 0; i < names_.size(); ++i) map.set(names_[i], x[i]);
    return map;
  }

  Result<double> evaluate(std::size_t i, const VariableMap& map) const {
    return evaluate_expr(equations_[i].root, map);
  }

 private:
  std::vector<ParsedExpression> equations_;
  std::vector<std::string> names_;
};

struct Outcome {
  Vector x;
  bool converged = false;
  std::uint64_t iterations = 0;
  std::vector<SolverStep> steps;
};

double largest_change(const Vector& next, const Vector& previous) {
  double error = 0.0;
  for (std::size_t i = 0; i < next.size(); ++i) {
    error = std::max(error, std::abs(next[i] - previous[i]));
  }
  return error;
}

bool all_finite(const Vector& x) {
  return std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
}

// An iteration whose values left the double range is refused: its last values are no estimate.
EngineError diverged(std::string_view method, std::uint64_t k) {
  return make_error(ErrorKind::Convergence,
                    fmt::format("{}: İterasyon {} anında değerler sayı aralığını aştı (yöntem "
                                "ıraksıyor); başka bir başlangıç değeri veya yöntem deneyin",
                                method, k));
}

// How far a linear reading's answer may miss: relative to the size of the terms involved.
double linear_reading_allowance(const DenseRows& a, const Vector& b, const Vector& x) {
  double scale = 1.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    double row = std::abs(b[i]);
    for (std::size_t j = 0; j < x.size(); ++j) row += std::abs(a[i][j] * x[j]);
    scale = std::max(scale, row);
  }
  return 1e-6 * scale;
}

// Whether the equations' values f_i(x) equal their linear reading A·x − b within `allowed`.
bool follows_linear_reading(const DenseRows& a, const Vector& b, const Vector& x,
                            const Vector& values, double allowed) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    double model = -b[i];
    for (std::size_t j = 0; j < x.size(); ++j) model += a[i][j] * x[j];
    if (!(std::abs(model - values[i]) <= allowed)) return false;
  }
  return true;
}

// A and b read off the equations: b_i = -f_i(0), A[i][m] the forward difference in variable
// m with step 1e-6, snapped to an integer when it is within 1e-8 of one.
Result<std::pair<DenseRows, Vector>> extract_linear_system(const EquationSet& set) {
  const std::size_t n = set.size();
  const Vector origin(n, 0.0);
  const VariableMap at_origin = set.bind(origin);
  DenseRows a(n, Vector(n, 0.0));
  Vector b(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    Result<double> f0 = set.evaluate(i, at_origin);
    if (!f0) return std::move(f0).error();
    b[i] = -*f0;
    for (std::size_t m = 0; m < n; ++m) {
      VariableMap nudged = at_origin;
      nudged.set(set.names()[m], 1e-6);
      Result<double> f1 = set.evaluate(i, nudged);
      if (!f1) return std::move(f1).error();
      const double slope = (*f1 - *f0) / 1e-6;
      const double whole = round_half_away(slope);
      a[i][m] = std::abs(slope - whole) < 1e-8 ? whole : slope;
    }
  }
  return std::pair{std::move(a), std::move(b)};
}

bool diagonally_dominant(const DenseRows& a) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    double others = 0.0;
    for (std::size_t j = 0; j < a.size(); ++j) {
      if (j != i) others += std::abs(a[i][j]);
    }
    if (!(std::abs(a[i][i]) >= others)) return false;
  }
  return true;
}

// Jacobi (in_place false) or Gauss–Seidel (in_place true) sweeps until the largest change is
// below the tolerance or the limit is reached.
Result<Outcome> iterate_linear(const DenseRows& a, const Vector& b, Vector x, bool in_place,
                               double tolerance, std::uint64_t limit) {
  const std::size_t n = a.size();
  Outcome out;
  for (std::uint64_t k = 1; k <= limit; ++k) {
    const Vector previous = x;
    Vector next = x;
    for (std::size_t i = 0; i < n; ++i) {
      if (!(std::abs(a[i][i]) >= 1e-14)) {
        return make_error(ErrorKind::DivisionByZero,
                          in_place
                              ? fmt::format("Gauss-Seidel: A[{0},{0}] köşegen elemanı sıfır "
                                            "(köşegen baskınlık sağlanamadı)",
                                            i + 1)
                              : fmt::format("Jacobi: A[{0},{0}] köşegen elemanı sıfır", i + 1));
      }
      const Vector& source = in_place ? next : previous;
      double sum = 0.0;
      for (std::size_t j = 0; j < n; ++j) {
        if (j != i) sum += a[i][j] * source[j];
      }
      next[i] = (b[i] - sum) / a[i][i];
    }
    x = std::move(next);
    if (!all_finite(x)) return diverged(in_place ? "Gauss-Seidel" : "Jacobi", k);
    const double error = largest_change(x, previous);
    out.steps.push_back({k, x, error});
    if (error < tolerance) {
      out.converged = true;
      out.iterations = k;
      break;
    }
    out.iterations = k;
  }
  out.x = std::move(x);
  return out;
}

constexpr double kJacobianStep = 1e-6;

// The Jacobian by central differences with step h in each variable.
Result<DenseRows> jacobian_at(const EquationSet& set, const Vector& x, double h) {
  const std::size_t n = set.size();
  const VariableMap here = set.bind(x);
  DenseRows jacobian(n, Vector(n, 0.0));
  for (std::size_t m = 0; m < n; ++m) {
    VariableMap plus = here;
    plus.set(set.names()[m], x[m] + h);
    VariableMap minus = here;
    minus.set(set.names()[m], x[m] - h);
    for (std::size_t i = 0; i < n; ++i) {
      Result<double> fp = set.evaluate(i, plus);
      if (!fp) return std::move(fp).error();
      Result<double> fm = set.evaluate(i, minus);
      if (!fm) return std::move(fm).error();
      jacobian[i][m] = (*fp - *fm) / (2 * h);
    }
  }
  return jacobian;
}

// A short last step says nothing about f by itself: Newton–Raphson also stops at a jump or a
// pole, where the difference Jacobian is huge and the step tiny. So its answer is a solution
// only when each residual is below the tolerance, or at most what ten such steps along the
// Jacobian would leave, and only where two difference steps agree on that Jacobian (f smooth
// there; a Jacobian that cannot be evaluated around x does not vouch for anything).
bool newton_settled(const EquationSet& set, const Vector& x, const Vector& residuals,
                    double last_step, double tolerance) {
  const auto below = [&](double r) { return r < tolerance; };
  if (std::all_of(residuals.begin(), residuals.end(), below)) return true;
  Result<DenseRows> fine = jacobian_at(set, x, kJacobianStep);
  Result<DenseRows> coarse = jacobian_at(set, x, 100 * kJacobianStep);
  if (!fine || !coarse) return false;
  double largest = 0.0;
  for (double v : x) largest = std::max(largest, std::abs(v));
  const double reach = std::max(last_step, std::numeric_limits<double>::epsilon() * largest);
  for (std::size_t i = 0; i < residuals.size(); ++i) {
    if (below(residuals[i])) continue;
    double slope = 0.0;
    double disagreement = 0.0;
    for (std::size_t m = 0; m < x.size(); ++m) {
      slope += std::abs((*fine)[i][m]);
      disagreement += std::abs((*fine)[i][m] - (*coarse)[i][m]);
    }
    const bool smooth = disagreement <= 0.1 * slope;
    if (!smooth || !(residuals[i] <= 10 * slope * reach)) return false;  // NaN fails here too
  }
  return true;
}

Result<Outcome> newton_raphson(const EquationSet& set, Vector x, double tolerance,
                               std::uint64_t limit) {
  const std::size_t n = set.size();
  Outcome out;
  for (std::uint64_t k = 1; k <= limit; ++k) {
    const VariableMap here = set.bind(x);
    Vector minus_f(n);
    for (std::size_t i = 0; i < n; ++i) {
      Result<double> f = set.evaluate(i, here);
      if (!f) return std::move(f).error();
      minus_f[i] = -*f;
    }
    Result<DenseRows> jacobian = jacobian_at(set, x, kJacobianStep);
    if (!jacobian) return std::move(jacobian).error();
    Result<Vector> delta = solve_gauss_jordan(*jacobian, minus_f);
    if (!delta) {
      return make_error(
          ErrorKind::Convergence,
          fmt::format("Newton-Raphson: İterasyon {} anında Jakobiyen matrisi tekil (singüler) "
                      "hale geldi",
                      k));
    }
    double error = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      x[i] += (*delta)[i];
      error = std::max(error, std::abs((*delta)[i]));
    }
    if (!all_finite(x)) return diverged("Newton-Raphson", k);
    out.steps.push_back({k, x, error});
    out.iterations = k;
    if (error < tolerance) {
      out.converged = true;
      break;
    }
  }
  out.x = std::move(x);
  return out;
}

}  // namespace

Result<SystemSolverResponse> solve_system(const SystemSolverRequest& request) {
  const std::size_t n = request.equations.size();
  if (n == 0) return make_error(ErrorKind::InvalidParameter, "En az 1 adet denklem girilmelidir");
  if (request.variables.size() != n) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Denklem sayısı ({}) ile değişken sayısı ({}) eşit olmalıdır", n,
                                  request.variables.size()));
  }
  if (Status s = limits::check_limit("Denklem sayısı", n, limits::kMaxSystemEquations, "denklem");
      !s) {
    return std::move(s).error();
  }
  std::vector<std::string> texts;
  texts.reserve(n);
  for (const std::string& equation : request.equations) {
    const std::string_view trimmed = trim_white_space(equation);
    if (trimmed.empty()) return make_error(ErrorKind::InvalidParameter, "Denklem boş olamaz");
    texts.push_back(equation_as_expression(trimmed));
  }
  std::vector<ParsedExpression> parsed;
  parsed.reserve(n);
  for (const std::string& text : texts) {
    Result<ParsedExpression> p = parse_expression(text);
    if (!p) return std::move(p).error();
    parsed.push_back(std::move(*p));
  }
  std::vector<std::string> names;
  names.reserve(n);
  for (const std::string& v : request.variables) names.emplace_back(trim_white_space(v));
  const EquationSet set(std::move(parsed), names);

  const Vector start = request.initial_guesses.size() == n ? request.initial_guesses : Vector(n);
  const double tolerance = request.tolerance ? std::max(*request.tolerance, 1e-14) : 1e-7;
  const std::uint64_t limit =
      request.max_iterations ? std::clamp<std::uint64_t>(*request.max_iterations, 5, 500) : 80;
  const std::string method = to_lower_full(request.method);

  SystemSolverResponse response;
  Outcome outcome;
  const SystemMethod chosen =
      keyword_or<SystemMethod>(kSystemMethods, method, SystemMethod{Route::Newton});
  if (chosen.route != Route::Newton) {
    auto system = extract_linear_system(set);
    if (!system) return std::move(system).error();
    auto& [a, b] = *system;
    response.diagonal_dominant = diagonally_dominant(a);
    if (chosen.route != Route::Direct) {
      auto r = iterate_linear(a, b, start, chosen.route == Route::GaussSeidel, tolerance, limit);
      if (!r) return std::move(r).error();
      outcome = std::move(*r);
    } else {
      Result<Vector> x = chosen.solve(a, b);
      if (!x) return std::move(x).error();
      outcome.x = std::move(*x);
      outcome.converged = true;
      outcome.iterations = 1;
      outcome.steps.push_back({1, outcome.x, 0.0});
    }
    response.extracted_matrix_a = std::move(a);
    response.extracted_vector_b = std::move(b);
  } else {
    auto r = newton_raphson(set, start, tolerance, limit);
    if (!r) return std::move(r).error();
    outcome = std::move(*r);
  }

  response.converged = outcome.converged;
  response.iterations = outcome.iterations;
  response.steps = std::move(outcome.steps);
  std::string solution_text;
  for (std::size_t i = 0; i < n; ++i) {
    response.solutions.push_back({names[i], outcome.x[i]});
    if (i > 0) solution_text += ", ";
    solution_text += fmt::format("{} = {}", names[i], format_fixed(outcome.x[i], 6));
  }
  // The values found lie outside an equation's domain: no answer to give.
  const VariableMap at_answer = set.bind(outcome.x);
  Vector values;
  for (std::size_t i = 0; i < n; ++i) {
    Result<double> f = set.evaluate(i, at_answer);
    if (!f) return std::move(f).error();
    values.push_back(*f);
    response.residuals.push_back(std::abs(*f));
  }
  const double worst = *std::max_element(response.residuals.begin(), response.residuals.end(),
                                         [](double a, double b) { return !(a >= b); });
  if (chosen.route != Route::Newton) {
    // A linear method reads the system as A·x = b. When the equations differ from that reading
    // at the values found (they are not linear) and are not met there, the answer is refused,
    // pointing to Newton–Raphson. A linear system whose iteration stopped early on a loose
    // tolerance is not that case.
    const DenseRows& a = *response.extracted_matrix_a;
    const Vector& b = *response.extracted_vector_b;
    const double allowed = linear_reading_allowance(a, b, outcome.x);
    if (!follows_linear_reading(a, b, outcome.x, values, allowed) && !(worst <= allowed)) {
      return make_error(
          ErrorKind::InvalidParameter,
          fmt::format("Denklem sistemi doğrusal değil: {} yönteminin bulduğu değerler "
                      "denklemleri sağlamıyor (en büyük artık {:.3g}). Doğrusal "
                      "olmayan sistemler için Newton-Raphson yöntemini seçin",
                      to_upper_full(method), worst));
    }
  } else if (outcome.converged) {
    if (!newton_settled(set, outcome.x, response.residuals, response.steps.back().error_norm,
                        tolerance)) {
      response.converged = false;
      response.stalled = true;
      response.summary = fmt::format(
          "{} {} adımda durdu, ancak en büyük artık {} sıfıra yakın değil; bulunan değerler bir "
          "çözüm değil. Son tahmin: [{}]",
          to_upper_full(method), response.iterations, format_exponent_fixed(worst, 2),
          solution_text);
      return response;
    }
  }
  response.summary = response.converged
                         ? fmt::format("{} yöntemi ile {} adımda çözüldü. Çözüm: [{}]",
                                       to_upper_full(method), response.iterations, solution_text)
                         : fmt::format("Maksimum iterasyona ulaşıldı ({} adım). Son tahmin: [{}]",
                                       response.iterations, solution_text);
  return response;
}

}  // namespace norva::core
