// The command contract as TypeScript: every command of the table with its argument and
// answer types, the records and enumerations they use, and the history categories. The
// interface imports it as ui/src/api/commands.ts.
#pragma once

#include <string>

#include "app/command_registry.h"

namespace norva::tools {

std::string typescript_contract(const app::CommandRegistry& registry);

}  // namespace norva::tools
