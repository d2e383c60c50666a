// Equation systems typed as text; every solved system lands in the history.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/commands/command_groups.h"
#include "app/json/system_solver_records.h"
#include "core/linalg/equation_system.h"

namespace norva::app {

void register_system_solver_commands(CommandRegistry& registry) {
  registry.add("solve_equation_system", {"req"}, core::solve_system)
      .records_history(
          [](const core::SystemSolverRequest& request, const core::SystemSolverResponse& response) {
            // The input joins all equations with "; " inside brackets and appends the method. For
            // example, equations x+y=2 and x-y=0 with method gauss give "[x+y=2; x-y=0]" followed
            // by the method text.
            return HistoryEntry{
                HistoryCategory::EquationSystem,
                fmt::format("[{}] yöntem: {}", fmt::join(request.equations, "; "), request.method),
                response.summary};
          });
}

}  // namespace norva::app
