/*
 * Solves a fixed-step ODE system and collects phase-portrait data. system_definition takes the
 * general form when equations, names and initial values are all present and equal in size, or else
 * builds the planar pair. Every equation is parsed, then the time range and step count are
 * checked. An OdeSystemSetup with the method, step and two clamped phase indices goes, with an
 * EquationSystem over the parse trees, to run_ode_system. The response is then given the names,
 * elapsed time and a summary counting trajectory points and arrows.
 */
#include "core/differential/ode_system.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/differential/ode_equations.h"
#include "core/differential/ode_integration.h"
#include "core/differential/run_clock.h"
#include "core/differential/step_count.h"
#include "core/parser/parser.h"
#include "core/support/unicode.h"

namespace norva::core {
namespace {

std::string name_or_default(std::string_view typed, const char* fallback) {
  const std::string_view trimmed = trim_white_space(typed);
  return trimmed.empty() ? fallback : std::string(trimmed);
}

struct SystemDefinition {
  std::vector<std::string> equations;
  std::vector<std::string> names;
  std::vector<double> initial;
};

Result<SystemDefinition> system_definition(const OdeSystemRequest& request) {
  // If any one of the three lists is absent, the others are ignored and planar mode runs.
  if (request.equations && request.var_names && request.initial_values) {
    const std::size_t d = request.equations->size();
    // Refusing d == 0 keeps d - 1 below from wrapping around; planar mode always has d = 2.
    if (d == 0 || request.var_names->size() != d || request.initial_values->size() != d) {
      return make_error(
          ErrorKind::InvalidParameter,
          "Sistem denklem sayısı, değişken sayısı ve başlangıç değerleri eşit olmalıdır");
    }
    return SystemDefinition{*request.equations, *request.var_names, *request.initial_values};
  }
  return SystemDefinition{
      {request.expr_f, request.expr_g},
      {name_or_default(request.var_x, "x"), name_or_default(request.var_y, "y")},
      {request.x0, request.y0}};
}

}  // namespace

Result<OdeSystemResponse> solve_system_ode(const OdeSystemRequest& request) {
  const RunClock clock;
  const std::string t_name = name_or_default(request.var_t, "t");
  Result<SystemDefinition> system = system_definition(request);
  if (!system) return std::move(system).error();
  const std::size_t d = system->equations.size();

  std::vector<ParsedExpression> parsed;
  parsed.reserve(d);
  for (const std::string& text : system->equations) {
    Result<ParsedExpression> equation = parse_expression(text);
    if (!equation) return std::move(equation).error();
    parsed.push_back(std::move(*equation));
  }

  const double t0 = request.t0;
  const double h = request.step_size;
  // Unlike the single-equation solver, a step longer than the interval is accepted here.
  if (t0 >= request.t_end || h <= 0.0) {
    return make_error(ErrorKind::InvalidParameter, "Geçersiz zaman aralığı veya adım boyutu");
  }
  const std::uint64_t n = fixed_step_count(request.t_end - t0, h);
  if (n > kMaxSystemOdeSteps) {
    return make_error(
        ErrorKind::InvalidParameter,
        fmt::format("Hesaplanacak adım sayısı çok yüksek ({}), maksimum 100.000 adıma izin verilir",
                    n));
  }

  // The phase indices are clamped to the last component. For example, d = 3 with phase_x_idx = 7
  // plots component 2. For d = 1 both default to 0, so the component is plotted against itself.
  const std::uint64_t last = d - 1;
  OdeSystemSetup setup;
  setup.method = ode_method_from_keyword(to_lower_full(request.method.value_or("rk4")));
  setup.t0 = t0;
  setup.initial = std::move(system->initial);
  setup.h = h;
  setup.steps = n;
  setup.px = static_cast<std::size_t>(std::min(request.phase_x_idx.value_or(0), last));
  setup.py = static_cast<std::size_t>(std::min(request.phase_y_idx.value_or(d >= 2 ? 1 : 0), last));

  // The pointers are taken only after parsed is complete, so no later push_back can move the trees
  // they refer to.
  std::vector<const Expr*> roots;
  for (const ParsedExpression& equation : parsed) roots.push_back(&equation.root);
  EquationSystem f(roots, t_name, system->names);
  Result<OdeSystemResponse> response = run_ode_system(f, setup);
  if (!response) return response;

  response->var_names = std::move(system->names);
  response->elapsed_ms = clock.elapsed_ms();
  // The method text is lower-cased and then upper-cased, so the typed name is shown in capitals,
  // or RK4 when absent, even if an unknown name fell back to RK4.
  response->summary =
      fmt::format("{} Boyutlu ODE Sistemi ({}): {} yörünge noktası, {} faz oku oluşturuldu.", d,
                  to_upper_full(to_lower_full(request.method.value_or("rk4"))),
                  response->trajectory.size(), response->vector_field.size());
  return response;
}

}  // namespace norva::core
