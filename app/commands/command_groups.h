// Every command group's registration, called once when the command table is built. A new
// group adds its register function here and one line to register_all_commands.
#pragma once

#include <string>

#include "app/command_registry.h"
#include "app/command_table.h"

namespace norva::app {

void register_system_commands(CommandRegistry& registry, FolderOpener open_folder);
void register_calculator_commands(CommandRegistry& registry);
void register_derivative_commands(CommandRegistry& registry);
void register_taylor_commands(CommandRegistry& registry);
void register_numerical_commands(CommandRegistry& registry);
void register_matrix_commands(CommandRegistry& registry);
void register_system_solver_commands(CommandRegistry& registry);
void register_differential_commands(CommandRegistry& registry);
void register_combinatorics_commands(CommandRegistry& registry);
void register_graph_commands(CommandRegistry& registry);

void register_all_commands(CommandRegistry& registry, const CommandTableOptions& options);

}  // namespace norva::app
