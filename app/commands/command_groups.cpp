/*
 * Calls each group's registration in a fixed order; only the system group receives the options'
 * folder opener. A name registered twice throws std::logic_error and stops the table's
 * construction.
 */
#include "app/commands/command_groups.h"

namespace norva::app {

void register_all_commands(CommandRegistry& registry, const CommandTableOptions& options) {
  register_calculator_commands(registry);
  register_system_commands(registry, options.open_folder);
  register_derivative_commands(registry);
  register_taylor_commands(registry);
  register_numerical_commands(registry);
  register_matrix_commands(registry);
  register_system_solver_commands(registry);
  register_differential_commands(registry);
  register_combinatorics_commands(registry);
  register_graph_commands(registry);
}

}  // namespace norva::app
