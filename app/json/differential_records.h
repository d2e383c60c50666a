// JSON descriptions of the differential equation solvers' requests and answers.
#pragma once

#include "app/json/codec.h"
#include "core/differential/ode_single.h"
#include "core/differential/ode_system.h"
#include "core/differential/pde_heat.h"
#include "core/differential/pde_reaction_diffusion.h"
#include "core/differential/pde_wave.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(core::OdeSingleRequest,
                  field("expression", &R::expression),
                  field("var_t", &R::var_t),
                  field("var_y", &R::var_y),
                  field("t0", &R::t0),
                  field("y0", &R::y0),
                  field("t_end", &R::t_end),
                  field("step_size", &R::step_size),
                  field("method", &R::method));

// Three keys, t, y and dydx, each spelled like its member.
NORVA_JSON_RECORD(core::OdePoint,
                  field("t", &R::t),
                  field("y", &R::y),
                  field("dydx", &R::dydx));

// Three keys. elapsed_ms is also a key of OdeSystemResponse, so keep the two spellings in step.
NORVA_JSON_RECORD(core::OdeSingleResponse,
                  field("points", &R::points),
                  field("summary", &R::summary),
                  field("elapsed_ms", &R::elapsed_ms));

// Sixteen keys, all with field. The pair keys expr_f, expr_g, var_x, var_y, x0 and y0 sit beside
// the list keys equations, var_names and initial_values in one record.
NORVA_JSON_RECORD(core::OdeSystemRequest,
                  field("expr_f", &R::expr_f),
                  field("expr_g", &R::expr_g),
                  field("var_t", &R::var_t),
                  field("var_x", &R::var_x),
                  field("var_y", &R::var_y),
                  field("t0", &R::t0),
                  field("x0", &R::x0),
                  field("y0", &R::y0),
                  field("t_end", &R::t_end),
                  field("step_size", &R::step_size),
                  field("equations", &R::equations),
                  field("var_names", &R::var_names),
                  field("initial_values", &R::initial_values),
                  field("method", &R::method),
                  field("phase_x_idx", &R::phase_x_idx),
                  field("phase_y_idx", &R::phase_y_idx));

// Three keys: t, x and y.
NORVA_JSON_RECORD(core::TrajectoryPoint,
                  field("t", &R::t),
                  field("x", &R::x),
                  field("y", &R::y));

// Four keys: x, y, dx and dy.
NORVA_JSON_RECORD(core::PhaseArrow,
                  field("x", &R::x),
                  field("y", &R::y),
                  field("dx", &R::dx),
                  field("dy", &R::dy));

// Six keys. var_names also appears in OdeSystemRequest, and each record binds it to its own
// member.
NORVA_JSON_RECORD(core::OdeSystemResponse,
                  field("trajectory", &R::trajectory),
                  field("vector_field", &R::vector_field),
                  field("var_names", &R::var_names),
                  field("multi_trajectory", &R::multi_trajectory),
                  field("summary", &R::summary),
                  field("elapsed_ms", &R::elapsed_ms));

// Ten keys. The first six use field, while method, boundary_type, bc_left and bc_right use
// defaulted.
NORVA_JSON_RECORD(core::PdeHeatRequest,
                  field("initial_profile", &R::initial_profile),
                  field("alpha", &R::alpha),
                  field("length", &R::length),
                  field("nx", &R::nx),
                  field("t_max", &R::t_max),
                  field("nt", &R::nt),
                  defaulted("method", &R::method),
                  defaulted("boundary_type", &R::boundary_type),
                  defaulted("bc_left", &R::bc_left),
                  defaulted("bc_right", &R::bc_right));

// Seven keys. x_coords, time_snaps, substeps_used and summary are spelled the same as in the wave
// and reaction-diffusion responses.
NORVA_JSON_RECORD(core::PdeHeatResponse,
                  field("x_coords", &R::x_coords),
                  field("time_snaps", &R::time_snaps),
                  field("profiles", &R::profiles),
                  field("r_value", &R::r_value),
                  field("substeps_used", &R::substeps_used),
                  field("is_unconditionally_stable", &R::is_unconditionally_stable),
                  field("summary", &R::summary));

// Ten keys. boundary_type, bc_left and bc_right use defaulted as in PdeHeatRequest, but this
// record has no method key.
NORVA_JSON_RECORD(core::PdeWaveRequest,
                  field("initial_pos", &R::initial_pos),
                  field("initial_vel", &R::initial_vel),
                  field("wave_speed", &R::wave_speed),
                  field("length", &R::length),
                  field("t_max", &R::t_max),
                  field("nx", &R::nx),
                  field("nt", &R::nt),
                  defaulted("boundary_type", &R::boundary_type),
                  defaulted("bc_left", &R::bc_left),
                  defaulted("bc_right", &R::bc_right));

// Six keys. cfl takes the place that the heat response gives to r_value.
NORVA_JSON_RECORD(core::PdeWaveResponse,
                  field("x_coords", &R::x_coords),
                  field("time_snaps", &R::time_snaps),
                  field("profiles", &R::profiles),
                  field("cfl", &R::cfl),
                  field("substeps_used", &R::substeps_used),
                  field("summary", &R::summary));

// Eleven keys, of which boundary_type is the only one using defaulted. It sits between dv and
// length; the other ten use field.
NORVA_JSON_RECORD(core::PdeReactionDiffusionRequest,
                  field("expr_f", &R::expr_f),
                  field("expr_g", &R::expr_g),
                  field("init_u", &R::init_u),
                  field("init_v", &R::init_v),
                  field("du", &R::du),
                  field("dv", &R::dv),
                  defaulted("boundary_type", &R::boundary_type),
                  field("length", &R::length),
                  field("t_max", &R::t_max),
                  field("nx", &R::nx),
                  field("nt", &R::nt));

// Seven keys. u_profiles and v_profiles appear where the heat and wave responses have a single
// profiles key.
NORVA_JSON_RECORD(core::PdeReactionDiffusionResponse,
                  field("x_coords", &R::x_coords),
                  field("time_snaps", &R::time_snaps),
                  field("u_profiles", &R::u_profiles),
                  field("v_profiles", &R::v_profiles),
                  field("cfl", &R::cfl),
                  field("substeps_used", &R::substeps_used),
                  field("summary", &R::summary));
// clang-format on

}  // namespace norva::app::json
