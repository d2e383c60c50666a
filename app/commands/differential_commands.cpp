// The differential equation solvers: every success lands in the history.
#include "app/commands/command_groups.h"
#include "app/json/differential_records.h"

namespace norva::app {

void register_differential_commands(CommandRegistry& registry) {
  using namespace core;
  registry.add("solve_single_ode", {"req"}, solve_single_ode)
      .records_history([](const OdeSingleRequest& request, const OdeSingleResponse& response) {
        return HistoryEntry{kSingleOdeCategory, request.expression, response.summary};
      });
  registry.add("solve_system_ode", {"req"}, solve_system_ode)
      .records_history([](const OdeSystemRequest&, const OdeSystemResponse& response) {
        return HistoryEntry{kSystemOdeCategory, system_ode_history_input(response),
                            response.summary};
      });
  registry.add("solve_pde_heat", {"req"}, solve_pde_heat)
      .records_history([](const PdeHeatRequest& request, const PdeHeatResponse& response) {
        return HistoryEntry{kHeatCategory, request.initial_profile, response.summary};
      });
  registry.add("solve_pde_wave", {"req"}, solve_pde_wave)
      .records_history([](const PdeWaveRequest& request, const PdeWaveResponse& response) {
        return HistoryEntry{kWaveCategory, request.initial_pos, response.summary};
      });
  registry.add("solve_pde_reaction_diffusion", {"req"}, solve_pde_reaction_diffusion)
      .records_history([](const PdeReactionDiffusionRequest& request,
                          const PdeReactionDiffusionResponse& response) {
        return HistoryEntry{kReactionDiffusionCategory, reaction_diffusion_history_input(request),
                            response.summary};
      });
}

}  // namespace norva::app
