// Every command group's registration, called once when the command table is built. A new
// group adds its register function here and one line to register_all_commands.
#pragma once

#include <string>

#include "app/command_registry.h"

namespace norva::app {

void register_system_commands(CommandRegistry& registry, std::string file_manager_program);
void register_calculator_commands(CommandRegistry& registry);
void register_combinatorics_commands(CommandRegistry& registry);
void register_graph_commands(CommandRegistry& registry);

void register_all_commands(CommandRegistry& registry, const CommandTableOptions& options);

}  // namespace norva::app
