// `invoke COMMAND [ARGS_JSON]`: one command call from the command line, answered with one
// line on stdout (the result JSON, or the rejection text as a JSON string).
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace norva::app {
class CommandTable;
}

namespace norva::shell {

struct InvokeCall {
  std::string command;
  nlohmann::json args = nlohmann::json::object();
};

// A malformed command line; `message` goes to stderr and the program exits with kExitUsage.
struct UsageError {
  std::string message;
};

// `args` are the words after "invoke". ARGS_JSON must be a JSON object (default {}).
std::variant<InvokeCall, UsageError> parse_invoke_arguments(std::span<const std::string> args);

// Writes exactly one line to `out`; returns kExitSuccess or kExitRejected.
int run_invoke(const InvokeCall& call, std::ostream& out, app::CommandTable& table);

// Parse and run: a usage error is written to `err` and gives kExitUsage, `out` stays empty.
int run_invoke(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               app::CommandTable& table);

}  // namespace norva::shell
