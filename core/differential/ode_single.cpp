/*
 * Solves one user-typed first-order ODE with a fixed step. It parses f, resolves the variable
 * names, validates the interval and step, and counts the steps. The count is checked against the
 * step cap and then the formula work budget before a SingleEquation over the parse tree goes to
 * integrate_single_ode. The RunClock starts before parsing, so elapsed_ms covers the whole call.
 * ode_divergence_error builds the Convergence error that names, to four decimals, the t at which a
 * solution diverged.
 */
#include "core/differential/ode_single.h"

#include <fmt/format.h>

#include "core/differential/ode_equations.h"
#include "core/differential/ode_integration.h"
#include "core/differential/run_clock.h"
#include "core/differential/step_count.h"
#include "core/parser/parser.h"
#include "core/support/number_format.h"
#include "core/support/unicode.h"
#include "core/support/work_limits.h"

namespace norva::core {

EngineError ode_divergence_error(double t) {
  return make_error(
      ErrorKind::Convergence,
      fmt::format("Diferansiyel denklem çözümü t={} noktasında ıraksadı (sonsuz değer)",
                  format_fixed(t, 4)));
}

namespace {

// Surrounding white space is trimmed, and an empty or all-blank name falls back, so "  " becomes
// "t" while " s " becomes "s".
std::string name_or_default(std::string_view typed, const char* fallback) {
  const std::string_view trimmed = trim_white_space(typed);
  return trimmed.empty() ? fallback : std::string(trimmed);
}

}  // namespace

Result<OdeSingleResponse> solve_single_ode(const OdeSingleRequest& request) {
  const RunClock clock;
  Result<ParsedExpression> parsed = parse_expression(request.expression);
  if (!parsed) return std::move(parsed).error();
  const std::string t_name = name_or_default(request.var_t, "t");
  const std::string y_name = name_or_default(request.var_y, "y");

  const double t0 = request.t0;
  const double t_end = request.t_end;
  const double h = request.step_size;
  // Equal ends are refused too, so the interval always has positive length, which the step check
  // below relies on.
  if (t0 >= t_end) {
    return make_error(ErrorKind::InvalidParameter,
                      "t_end değeri t0 başlangıç değerinden büyük olmalıdır");
  }
  // A step of zero or less would never advance t, and one longer than the whole interval is
  // refused. For example, t0 = 0 and t_end = 1 rejects h = 1.5 but accepts h = 1.
  if (h <= 0.0 || h > t_end - t0) {
    return make_error(ErrorKind::InvalidParameter, "Geçersiz adım boyutu (step_size)");
  }
  const std::uint64_t n = fixed_step_count(t_end - t0, h);
  // The cap is checked before the work budget, so an oversized run fails with its step count in
  // the message.
  if (n > kMaxSingleOdeSteps) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Hesaplanacak adım sayısı çok yüksek ({}), bellek taşmasını "
                                  "önlemek için maksimum 100.000 adıma izin verilir",
                                  n));
  }

  // The lower-cased keyword is kept for the summary too, so an unknown name such as "foo" runs RK4
  // but is shown as "FOO".
  const std::string method_keyword = to_lower_full(request.method);
  const OdeMethod method = ode_method_from_keyword(method_keyword);
  // The estimate is the tree size times (n + 1) times the evaluations per step. For example, n =
  // 1000 with RK4 counts 1001 · 4 = 4004 passes over the tree.
  if (Status s = limits::check_formula_work(node_count(parsed->root),
                                            (n + 1) * evaluations_per_step(method));
      !s) {
    return std::move(s).error();
  }
  SingleEquation f(parsed->root, t_name, y_name);
  Result<std::vector<OdePoint>> points = integrate_single_ode(f, method, t0, request.y0, h, n);
  if (!points) return std::move(points).error();

  OdeSingleResponse response;
  response.points = std::move(*points);
  response.elapsed_ms = clock.elapsed_ms();
  // The summary reads the end from the last stored point, so it shows the t that point carries,
  // not request.t_end.
  const OdePoint& last = response.points.back();
  // The step count shown is points.size() - 1. Start t is shown with 2 decimals, y0 with 4, end t
  // with 2 and end y with 6.
  response.summary =
      fmt::format("{} yöntemi ile {} adımda çözüldü. Başlangıç: y({}) = {}, Bitiş: y({}) = {}",
                  to_upper_full(method_keyword), response.points.size() - 1, format_fixed(t0, 2),
                  format_fixed(request.y0, 4), format_fixed(last.t, 2), format_fixed(last.y, 6));
  return response;
}

}  // namespace norva::core
