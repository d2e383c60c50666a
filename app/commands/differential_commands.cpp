// The differential equation solvers: every success lands in the history.
#include <fmt/format.h>

#include "app/commands/command_groups.h"
#include "app/json/differential_records.h"

namespace norva::app {

// Each solver is registered under its command name and reads its request from the argument named
// "req". The attached lambda turns a successful request and response into the history entry.
void register_differential_commands(CommandRegistry& registry) {
  using namespace core;
  registry.add("solve_single_ode", {"req"}, solve_single_ode)
      .records_history([](const OdeSingleRequest& request, const OdeSingleResponse& response) {
        // The single-equation entry keeps the expression exactly as the caller sent it, beside the
        // solver's summary.
        return HistoryEntry{HistoryCategory::SingleOde, request.expression, response.summary};
      });
  registry.add("solve_system_ode", {"req"}, solve_system_ode)
      .records_history([](const OdeSystemRequest&, const OdeSystemResponse& response) {
        // A system has no single expression to show, so the input text is built from the number of
        // variable names in the response: three names give a text starting with 3.
        return HistoryEntry{HistoryCategory::SystemOde,
                            fmt::format("{} değişkenli sistem", response.var_names.size()),
                            response.summary};
      });
  registry.add("solve_pde_heat", {"req"}, solve_pde_heat)
      .records_history([](const PdeHeatRequest& request, const PdeHeatResponse& response) {
        return HistoryEntry{HistoryCategory::Heat, request.initial_profile, response.summary};
      });
  registry.add("solve_pde_wave", {"req"}, solve_pde_wave)
      .records_history([](const PdeWaveRequest& request, const PdeWaveResponse& response) {
        return HistoryEntry{HistoryCategory::Wave, request.initial_pos, response.summary};
      });
  registry.add("solve_pde_reaction_diffusion", {"req"}, solve_pde_reaction_diffusion)
      .records_history([](const PdeReactionDiffusionRequest& request,
                          const PdeReactionDiffusionResponse& response) {
        // Both reaction terms share one input text. For example, expr_f "u-v" and expr_g "u*v"
        // give "F=u-v, G=u*v".
        return HistoryEntry{HistoryCategory::ReactionDiffusion,
                            fmt::format("F={}, G={}", request.expr_f, request.expr_g),
                            response.summary};
      });
}

}  // namespace norva::app
