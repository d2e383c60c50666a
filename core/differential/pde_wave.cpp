/*
 * Solves u_tt = c^2 u_xx by leapfrog. solve_pde_wave parses the two initial profiles and checks
 * the parameters. It clamps the grid sizes and splits each requested step into sub-steps when the
 * Courant number passes 0.98, then packs the boundary, sub-step count, sub-step length and rho
 * into a WaveSetup. run_leapfrog starts from the sampled displacement and velocity, keeps only two
 * time levels in memory, and stores the levels the SnapshotSchedule picks, counted in sub-steps.
 */
#include "core/differential/pde_wave.h"

#include <fmt/format.h>

#include "core/differential/step_count.h"
#include "core/parser/parser.h"
#include "core/support/number_format.h"

namespace norva::core {
namespace {

struct WaveSetup {
  BoundaryKind boundary = BoundaryKind::Dirichlet;
  double bc_left = 0.0;
  double bc_right = 0.0;
  std::uint64_t total = 0;  // T = K M sub-steps
  double dt = 0.0;          // one sub-step
  double rho = 0.0;         // (c dt / dx)^2 of a sub-step
};

// Dirichlet ends. The first sub-step also uses it for periodic ends, before any neighbour mean
// exists.
void set_fixed_ends(const WaveSetup& setup, std::vector<double>& u) {
  u.front() = setup.bc_left;
  u.back() = setup.bc_right;
}

// Zero-slope ends. It reads u[1] and u[n-2], so it needs at least three points; the solver clamps
// n to at least 10.
void copy_neighbours_to_ends(std::vector<double>& u) {
  u.front() = u[1];
  u.back() = u[u.size() - 2];
}

// u0 is taken by value because it becomes the `older` level and the swaps below overwrite it.
PdeSnapshots run_leapfrog(const WaveSetup& setup, std::vector<double> u0,
                          const std::vector<double>& velocity) {
  const std::size_t n = u0.size();
  const SnapshotSchedule schedule(setup.total);
  PdeSnapshots snapshots;
  snapshots.times.reserve(schedule.capacity());
  snapshots.profiles.reserve(schedule.capacity());
  snapshots.times.push_back(0.0);
  snapshots.profiles.push_back(u0);

  // The first sub-step starts from the initial velocity (a Taylor step in time) and is
  // never stored; periodic ends take the fixed values here, the neighbours' mean later.
  const double rho = setup.rho;
  std::vector<double> u1(n);
  for (std::size_t i = 1; i + 1 < n; ++i) {
    // The factor 1/2 comes from the Taylor term dt^2/2 u_tt = (c dt)^2/2 u_xx, so rho/2 multiplies
    // the second difference. The velocity term dt v supplies the missing first-order part.
    u1[i] = u0[i] + setup.dt * velocity[i] + (rho / 2) * (u0[i + 1] - 2 * u0[i] + u0[i - 1]);
  }
  if (setup.boundary == BoundaryKind::Neumann) {
    copy_neighbours_to_ends(u1);
  } else {
    set_fixed_ends(setup, u1);
  }

  // These are references to u0 and u1, so the swaps below exchange the buffers themselves and
  // nothing is copied.
  std::vector<double>& older = u0;
  std::vector<double>& old = u1;
  std::vector<double> next(n);
  for (std::uint64_t step = 2; step <= setup.total; ++step) {
    for (std::size_t i = 1; i + 1 < n; ++i) {
      // Central second difference in time and in space: u^{k+1} = 2u^k - u^{k-1} + rho (u_{i+1} -
      // 2u_i + u_{i-1})^k.
      next[i] = 2 * old[i] - older[i] + rho * (old[i + 1] - 2 * old[i] + old[i - 1]);
    }
    switch (setup.boundary) {
      case BoundaryKind::Neumann:
        copy_neighbours_to_ends(next);
        break;
      case BoundaryKind::Periodic:
        // Both ends take the same value, the mean of the two points next to them, so the profile
        // stays closed.
        next.front() = next.back() = (next[1] + next[n - 2]) / 2;
        break;
      // Dirichlet and any other kind keep the fixed end values.
      default:
        set_fixed_ends(setup, next);
    }
    // Keep only the last two levels: older <- old <- next.
    older.swap(old);
    old.swap(next);
    // step counts sub-steps, so the stored time is step times the sub-step dt and reaches t_max at
    // the last step.
    if (schedule.stores(step)) {
      snapshots.times.push_back(static_cast<double>(step) * setup.dt);
      snapshots.profiles.push_back(old);
    }
  }
  return snapshots;
}

}  // namespace

Result<PdeWaveResponse> solve_pde_wave(const PdeWaveRequest& request) {
  Result<ParsedExpression> position = parse_expression(request.initial_pos);
  if (!position) return std::move(position).error();
  Result<ParsedExpression> velocity = parse_expression(request.initial_vel);
  if (!velocity) return std::move(velocity).error();
  const double c = request.wave_speed;
  if (c <= 0.0 || request.length <= 0.0 || request.t_max <= 0.0) {
    return make_error(ErrorKind::InvalidParameter,
                      "Dalga hızı (c), uzunluk ve t_max pozitif olmalıdır");
  }

  const std::size_t n = clamp_count(request.nx, 10, 250);
  const std::size_t m = clamp_count(request.nt, 20, 20000);
  // n points include both ends, so there are n - 1 gaps: L = 1 with n = 11 gives dx = 0.1.
  const double dx = request.length / static_cast<double>(n - 1);
  const double dt = request.t_max / static_cast<double>(m);
  const double courant = c * dt / dx;
  // For example, courant 2.0 is above 0.98, so it takes ceil(2.0 / 0.9) = 3 sub-steps, and each
  // sub-step has courant of about 0.667.
  const std::uint64_t substeps = substep_count(courant, 0.98, 0.9);
  // This rejects K * M above a million before anything is allocated or stepped. It also guarantees
  // that setup.total below fits.
  if (Status bound = check_total_substeps(substeps, m); !bound) return bound.error();

  WaveSetup setup;
  setup.boundary = boundary_kind(request.boundary_type);
  setup.bc_left = request.bc_left;
  setup.bc_right = request.bc_right;
  setup.total = substeps * m;
  // The sub-step is derived from the total count, so total * dt lands on t_max.
  setup.dt = request.t_max / static_cast<double>(setup.total);
  const double sub_courant = c * setup.dt / dx;
  setup.rho = sub_courant * sub_courant;

  PdeWaveResponse response;
  response.x_coords = grid_coordinates(n, dx);
  std::vector<double> u0 = sample_profile(position->root, response.x_coords);
  // Only Dirichlet forces the ends of the initial profile. Neumann and periodic keep the sampled
  // end values at time 0.
  if (setup.boundary == BoundaryKind::Dirichlet) set_fixed_ends(setup, u0);
  const std::vector<double> v0 = sample_profile(velocity->root, response.x_coords);
  PdeSnapshots snapshots = run_leapfrog(setup, std::move(u0), v0);
  response.time_snaps = std::move(snapshots.times);
  response.profiles = std::move(snapshots.profiles);
  // This reports the Courant number of the requested step, not of the sub-step actually used.
  response.cfl = courant;
  response.substeps_used = substeps;
  response.summary = fmt::format(
      "1D Dalga Denklemi (Leapfrog): CFL = {} (Alt-adım: {}x), {} uzamsal nokta, {} zaman adımı.",
      format_fixed(courant, 4), substeps, n, m);
  return response;
}

}  // namespace norva::core
