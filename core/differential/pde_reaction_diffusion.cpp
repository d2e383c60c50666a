/*
 * Solves a two-species 1D reaction–diffusion problem. It validates the request and parses F, G and
 * the two initial profiles. It clamps the grid sizes and chooses a sub-step count from the larger
 * diffusion number. A ReactionDiffusionSetup with per-sub-step ru and rv then goes to
 * run_reaction_diffusion. A ReactionTerms object is passed along that evaluates F and G over whole
 * columns of grid points at once.
 */
#include "core/differential/pde_reaction_diffusion.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/differential/pde_grid.h"
#include "core/differential/reaction_diffusion_scheme.h"
#include "core/differential/step_count.h"
#include "core/parser/compiled_expression.h"
#include "core/parser/parser.h"
#include "core/support/number_format.h"

namespace norva::core {
namespace {

// F and G with the bindings t, x, u, v, evaluated over all interior points at once; 0
// where a term cannot be evaluated.
class ReactionTerms {
 public:
  ReactionTerms(const Expr& f, const Expr& g) {
    // This name order must match the column order built in operator(): t, x, u, v.
    const std::string names[] = {"t", "x", "u", "v"};
    f_ = compile(f, names);
    g_ = compile(g, names);
  }

  void operator()(double t, std::span<const double> x, std::span<const double> u,
                  std::span<const double> v, std::span<double> f, std::span<double> g) {
    // The single time is spread into a column as long as x, so every point sees the same t; times_
    // is reused across calls.
    times_.assign(x.size(), t);
    const double* const columns[] = {times_.data(), x.data(), u.data(), v.data()};
    f_.evaluate_columns(columns, x.size(), 0.0, f.data());
    g_.evaluate_columns(columns, x.size(), 0.0, g.data());
  }

 private:
  CompiledExpression f_;
  CompiledExpression g_;
  std::vector<double> times_;
};

}  // namespace

Result<PdeReactionDiffusionResponse> solve_pde_reaction_diffusion(
    const PdeReactionDiffusionRequest& request) {
  // A diffusion coefficient of 0 is allowed, but not a negative one. Length must be positive here,
  // with no default.
  if (request.du < 0.0 || request.dv < 0.0 || request.length <= 0.0 || request.t_max <= 0.0) {
    return make_error(ErrorKind::InvalidParameter,
                      "Uzunluk (L > 0), t_max > 0 ve difüzyon katsayıları (Du, Dv >= 0) "
                      "geçerli olmalıdır");
  }
  std::vector<ParsedExpression> parsed;
  // The order is fixed: parsed[0] is F, [1] is G, [2] is the u profile and [3] the v profile, and
  // the indices below rely on it.
  for (const std::string* text :
       {&request.expr_f, &request.expr_g, &request.init_u, &request.init_v}) {
    Result<ParsedExpression> expression = parse_expression(*text);
    if (!expression) return std::move(expression).error();
    parsed.push_back(std::move(*expression));
  }

  const std::size_t n = clamp_count(request.nx, 15, 200);
  const std::size_t m = clamp_count(request.nt, 20, 10000);
  const double dx = request.length / static_cast<double>(n - 1);
  const double dt = request.t_max / static_cast<double>(m);
  const double dx2 = dx * dx;
  // Both species share one sub-step, so the larger coefficient governs. For example, Du = 1, Dv =
  // 0.05, dt = 0.01 and dx = 0.1 give r_max = 1.
  const double r_max = std::max(request.du, request.dv) * dt / dx2;
  ReactionDiffusionSetup setup;
  setup.substeps = substep_count(r_max, 0.4, 0.35);
  if (Status bound = check_total_substeps(setup.substeps, m); !bound) return bound.error();
  setup.boundary = boundary_kind(request.boundary_type);
  setup.steps = m;
  setup.dt = dt;
  // delta is one sub-step, and ru and rv are derived from it rather than from dt.
  setup.delta = dt / static_cast<double>(setup.substeps);
  setup.ru = request.du * setup.delta / dx2;
  setup.rv = request.dv * setup.delta / dx2;

  PdeReactionDiffusionResponse response;
  response.x_coords = grid_coordinates(n, dx);
  ReactionTerms reaction(parsed[0].root, parsed[1].root);
  ReactionDiffusionSnapshots snapshots = run_reaction_diffusion(
      setup, response.x_coords, sample_profile(parsed[2].root, response.x_coords),
      sample_profile(parsed[3].root, response.x_coords), reaction);
  response.time_snaps = std::move(snapshots.times);
  response.u_profiles = std::move(snapshots.u);
  response.v_profiles = std::move(snapshots.v);
  // The reported number is the full-step r_max, not the per-sub-step ru or rv.
  response.cfl = r_max;
  response.substeps_used = setup.substeps;
  response.summary = fmt::format(
      "1D Reaksiyon-Difüzyon (Turing Sistemi): r_max = {} (Alt-adım: {}x), {} nokta, {} zaman "
      "dilimi.",
      format_fixed(r_max, 4), setup.substeps, n, response.time_snaps.size());
  return response;
}

}  // namespace norva::core
