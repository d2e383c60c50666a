/*
 * Runs the 1D heat or advection solver. solve_pde_heat validates, parses the initial profile,
 * clamps sizes, and resolves scheme and boundary keywords. For the explicit schemes it splits each
 * time step into K sub-steps and stores the per-sub-step number in HeatSetup. run_heat_scheme then
 * advances M steps: either one Crank–Nicolson solve per step, or K explicit sub-steps alternating
 * between two buffers. Profiles are stored per the SnapshotSchedule. setup.number must be the
 * per-sub-step value for FTCS and upwind, and the full-step r for Crank–Nicolson, before the loop
 * runs.
 */
#include "core/differential/pde_heat.h"

#include <array>

#include <fmt/format.h>

#include "core/differential/step_count.h"
#include "core/differential/tridiagonal.h"
#include "core/parser/parser.h"
#include "core/support/keyword_table.h"
#include "core/support/number_format.h"

namespace norva::core {
namespace {

// Any other keyword runs FTCS.
constexpr std::array<Keyword<HeatScheme>, 5> kHeatSchemes{{
    {"ftcs", HeatScheme::Ftcs},
    {"cn", HeatScheme::CrankNicolson},
    {"crank_nicolson", HeatScheme::CrankNicolson},
    {"upwind", HeatScheme::Upwind},
    {"advection", HeatScheme::Upwind},
}};

HeatScheme heat_scheme(std::string_view keyword) {
  return keyword_or<HeatScheme>(kHeatSchemes, keyword, HeatScheme::Ftcs);
}

const char* scheme_title(HeatScheme scheme) {
  switch (scheme) {
    case HeatScheme::Ftcs:
      return "1D Isı Denklemi (FTCS Sonlu Farklar)";
    case HeatScheme::Upwind:
      return "1D Adveksiyon (Upwind Şeması)";
    case HeatScheme::CrankNicolson:
      return "Crank-Nicolson (Koşulsuz Kararlı Thomas Algoritması)";
  }
  return "";
}

// Ends after an explicit heat sub-step: zero flux, the neighbours' mean, or the fixed
// values (every keyword but neumann and periodic).
void apply_heat_ends(const HeatSetup& setup, std::vector<double>& v) {
  const std::size_t last = v.size() - 1;
  switch (setup.boundary) {
    case BoundaryKind::Neumann:
      // Copying the neighbour makes the end difference zero, the discrete no-flux condition.
      v[0] = v[1];
      v[last] = v[last - 1];
      break;
    case BoundaryKind::Periodic:
      // Both ends take the mean of the two interior neighbours, so they stay equal. For example,
      // v[1] = 2 and v[last-1] = 4 give 3 at each end.
      v[0] = v[last] = (v[1] + v[last - 1]) / 2;
      break;
    default:
      v[0] = setup.bc_left;
      v[last] = setup.bc_right;
  }
}

void ftcs_substep(const HeatSetup& setup, const std::vector<double>& u, std::vector<double>& v) {
  const double r = setup.number;
  // Only interior points are computed here; the ends are written afterwards. With r = 0.25 and u =
  // 0, 1, 0 around i, the new value is 1 + 0.25 · (0 − 2 + 0) = 0.5.
  for (std::size_t i = 1; i + 1 < u.size(); ++i) {
    v[i] = u[i] + r * (u[i + 1] - 2 * u[i] + u[i - 1]);
  }
  apply_heat_ends(setup, v);
}

// The wrap-around closes the domain whatever the boundary keyword says.
void upwind_substep(const HeatSetup& setup, const std::vector<double>& u, std::vector<double>& v) {
  const double lambda = setup.number;
  // The backward difference takes its upstream value from the left. With lambda = 0.5, u[i-1] = 1
  // and u[i] = 0, the new value is 0.5. v[0] then copies the new last value.
  for (std::size_t i = 1; i < u.size(); ++i) v[i] = u[i] - lambda * (u[i] - u[i - 1]);
  v[0] = v[u.size() - 1];
}

class CrankNicolsonStep {
 public:
  // There are n − 2 interior unknowns; n is at least 10 after clamping. With r = 1, the diagonal
  // is 2 and the off-diagonals are −0.5. Neumann corners become 1 + r/2 = 1.5, since an end equal
  // to its neighbour folds that −r/2 coupling into the diagonal.
  CrankNicolsonStep(const HeatSetup& setup, std::size_t n) : setup_(setup) {
    const std::size_t interior = n - 2;
    const double r = setup.number;
    system_.sub.assign(interior, -r / 2);
    system_.super.assign(interior, -r / 2);
    system_.diag.assign(interior, 1 + r);
    if (setup.boundary == BoundaryKind::Neumann) {
      system_.diag.front() = 1 + r / 2;
      system_.diag.back() = 1 + r / 2;
    }
    rhs_.resize(interior);
  }

  void operator()(std::vector<double>& u) {
    const double r = setup_.number;
    const double half_r = r / 2;
    const std::size_t interior = rhs_.size();
    for (std::size_t k = 0; k < interior; ++k) {
      // rhs_[k] belongs to grid point k + 1, so its neighbours are u[k] and u[k + 2].
      rhs_[k] = half_r * u[k] + (1 - r) * u[k + 1] + half_r * u[k + 2];
    }
    const bool neumann = setup_.boundary == BoundaryKind::Neumann;
    // Every kind but Neumann, periodic included, puts the fixed values bc_left and bc_right on the
    // implicit side, moving their −r/2 terms to the right-hand side.
    if (!neumann) {
      rhs_.front() += half_r * setup_.bc_left;
      rhs_.back() += half_r * setup_.bc_right;
    }
    // Solves for the interior in place in u[1..n−2], reusing scratch_ across steps.
    solve_tridiagonal(system_, rhs_, std::span<double>(u).subspan(1, interior), scratch_);
    const std::size_t last = u.size() - 1;
    if (neumann) {
      u[0] = u[1];
      u[last] = u[last - 1];
    } else {
      u[0] = setup_.bc_left;
      u[last] = setup_.bc_right;
    }
  }

 private:
  // Only a reference is held, so the HeatSetup must outlive this object; in run_heat_scheme it is
  // the caller's setup.
  const HeatSetup& setup_;
  TridiagonalSystem system_;
  std::vector<double> rhs_;
  std::vector<double> scratch_;
};

}  // namespace

PdeSnapshots run_heat_scheme(const HeatSetup& setup, std::vector<double> u) {
  const SnapshotSchedule schedule(setup.steps);
  PdeSnapshots snapshots;
  snapshots.times.reserve(schedule.capacity());
  snapshots.profiles.reserve(schedule.capacity());
  snapshots.times.push_back(0.0);
  snapshots.profiles.push_back(u);

  std::vector<double> v(u.size());
  CrankNicolsonStep crank_nicolson(setup, u.size());
  for (std::uint64_t k = 1; k <= setup.steps; ++k) {
    if (setup.scheme == HeatScheme::CrankNicolson) {
      crank_nicolson(u);
    } else {
      // After each sub-step the buffers swap, so u always holds the newest profile. v has every
      // index written per sub-step, so no stale values carry over.
      for (std::uint64_t s = 0; s < setup.substeps; ++s) {
        if (setup.scheme == HeatScheme::Upwind) {
          upwind_substep(setup, u, v);
        } else {
          ftcs_substep(setup, u, v);
        }
        u.swap(v);
      }
    }
    // Stored times count full steps, k · dt, whatever K is.
    if (schedule.stores(k)) {
      snapshots.times.push_back(static_cast<double>(k) * setup.dt);
      snapshots.profiles.push_back(u);
    }
  }
  return snapshots;
}

Result<PdeHeatResponse> solve_pde_heat(const PdeHeatRequest& request) {
  if (request.t_max <= 0.0 || request.alpha <= 0.0) {
    return make_error(ErrorKind::InvalidParameter,
                      "t_max ve alpha parametreleri 0'dan büyük pozitif sayılar olmalıdır");
  }
  Result<ParsedExpression> profile = parse_expression(request.initial_profile);
  if (!profile) return std::move(profile).error();

  // For example, nx = 0 becomes 10 and nt = 50000 becomes 20000.
  const std::size_t n = clamp_count(request.nx, 10, 250);
  const std::size_t m = clamp_count(request.nt, 20, 20000);
  const double length = request.length <= 0.0 ? 1.0 : request.length;
  // There are n − 1 intervals, so x runs from 0 to length inclusive; length 1 with n = 11 gives dx
  // = 0.1.
  const double dx = length / static_cast<double>(n - 1);
  const double dt = request.t_max / static_cast<double>(m);

  HeatSetup setup;
  setup.scheme = heat_scheme(request.method);
  setup.boundary = boundary_kind(request.boundary_type);
  setup.bc_left = request.bc_left;
  setup.bc_right = request.bc_right;
  setup.steps = m;
  setup.dt = dt;
  const double alpha = request.alpha;
  // This full-step value is what the response reports. The explicit schemes recompute a
  // per-sub-step value below.
  double number = 0.0;  // r or the CFL number of the full step
  switch (setup.scheme) {
    case HeatScheme::Ftcs:
      number = alpha * dt / (dx * dx);
      setup.substeps = substep_count(number, 0.48, 0.45);
      break;
    case HeatScheme::Upwind:
      number = alpha * dt / dx;
      setup.substeps = substep_count(number, 0.9, 0.85);
      break;
    case HeatScheme::CrankNicolson:
      number = alpha * dt / (dx * dx);
      setup.number = number;
      break;
  }
  // The total work K · M is checked before any stepping.
  if (Status bound = check_total_substeps(setup.substeps, m); !bound) return bound.error();
  const double k = static_cast<double>(setup.substeps);
  // The per-sub-step number is the full-step one divided by K; for example, r = 2 with K = 5 gives
  // 0.4.
  if (setup.scheme == HeatScheme::Ftcs) setup.number = alpha * (dt / k) / (dx * dx);
  if (setup.scheme == HeatScheme::Upwind) setup.number = alpha * (dt / k) / dx;

  PdeHeatResponse response;
  response.x_coords = grid_coordinates(n, dx);
  std::vector<double> u = sample_profile(profile->root, response.x_coords);
  // Only Dirichlet forces the initial ends. Other kinds keep the sampled end values until the
  // first step rewrites them.
  if (setup.boundary == BoundaryKind::Dirichlet) {
    u.front() = request.bc_left;
    u.back() = request.bc_right;
  }
  PdeSnapshots snapshots = run_heat_scheme(setup, std::move(u));
  response.time_snaps = std::move(snapshots.times);
  response.profiles = std::move(snapshots.profiles);
  response.r_value = number;
  response.substeps_used = setup.substeps;
  // Only Crank–Nicolson is flagged; the explicit schemes rely on their sub-step count instead.
  response.is_unconditionally_stable = setup.scheme == HeatScheme::CrankNicolson;
  response.summary =
      fmt::format("{}: r/CFL = {} (Alt-adım: {}x), {} uzamsal nokta, {} zaman adımı.",
                  scheme_title(setup.scheme), format_fixed(number, 4), setup.substeps, n, m);
  return response;
}

}  // namespace norva::core
