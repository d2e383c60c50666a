// The differential equation solvers: every success lands in the history.
#include "app/commands/command_groups.h"
#include "app/json/differential_records.h"

namespace norva::app {

void register_differential_commands(CommandRegistry& registry) {
  using namespace core;
  registry.add("solve_single_ode", {"req"}, solve_single_ode)
      .records_history(kSingleOdeCategory,
                       [](const OdeSingleRequest& request, const OdeSingleResponse& response) {
                         return HistoryEntry{request.expression, response.summary};
                       });
  registry.add("solve_system_ode", {"req"}, solve_system_ode)
      .records_history(kSystemOdeCategory,
                       [](const OdeSystemRequest&, const OdeSystemResponse& response) {
                         return HistoryEntry{system_ode_history_input(response), response.summary};
                       });
  registry.add("solve_pde_heat", {"req"}, solve_pde_heat)
      .records_history(kHeatCategory,
                       [](const PdeHeatRequest& request, const PdeHeatResponse& response) {
                         return HistoryEntry{request.initial_profile, response.summary};
                       });
  registry.add("solve_pde_wave", {"req"}, solve_pde_wave)
      .records_history(kWaveCategory,
                       [](const PdeWaveRequest& request, const PdeWaveResponse& response) {
                         return HistoryEntry{request.initial_pos, response.summary};
                       });
  registry.add("solve_pde_reaction_diffusion", {"req"}, solve_pde_reaction_diffusion)
      .records_history(
          kReactionDiffusionCategory, [](const PdeReactionDiffusionRequest& request,
                                         const PdeReactionDiffusionResponse& response) {
            return HistoryEntry{reaction_diffusion_history_input(request), response.summary};
          });
}

}  // namespace norva::app
