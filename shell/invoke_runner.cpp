/*
 * Turns the words after invoke into one command call and runs it against a CommandTable.
 * parse_invoke_arguments checks the word count and that the optional second word is a JSON object;
 * the span overload of run_invoke parses first and only reaches the table when no UsageError came
 * back, so a malformed command line writes nothing to `out`.
 */
#include "shell/invoke_runner.h"

#include <optional>
#include <ostream>

#include "app/command_table.h"
#include "app/json/bounded_parse.h"
#include "shell/exit_codes.h"

namespace norva::shell {

std::variant<InvokeCall, UsageError> parse_invoke_arguments(std::span<const std::string> args) {
  if (args.empty()) return UsageError{"invoke: komut adı eksik"};
  if (args.size() > 2)
    return UsageError{"invoke: fazla argüman (KOMUT [ARGÜMANLAR_JSON] bekleniyor)"};

  InvokeCall call{args[0], nlohmann::json::object()};
  if (args.size() == 2) {
    std::string error;
    std::optional<nlohmann::json> parsed = app::json::parse_bounded_json(args[1], error);
    if (!parsed) return UsageError{"invoke: argümanlar geçerli bir JSON değil: " + error};
    call.args = std::move(*parsed);
    // Valid JSON that is not an object, such as [1,2] or 5, is refused here; with no second word
    // the call keeps the empty object set above.
    if (!call.args.is_object()) {
      return UsageError{"invoke: argümanlar bir JSON nesnesi olmalı ({\"ad\": değer, ...})"};
    }
  }
  return call;
}

int run_invoke(const InvokeCall& call, std::ostream& out, app::CommandTable& table) {
  const app::CommandReply reply = table.invoke(call.command, call.args);
  out << reply.text() << '\n' << std::flush;
  return reply.ok ? kExitSuccess : kExitRejected;
}

int run_invoke(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               app::CommandTable& table) {
  auto parsed = parse_invoke_arguments(args);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    err << usage->message << '\n';
    return kExitUsage;
  }
  return run_invoke(std::get<InvokeCall>(parsed), out, table);
}

}  // namespace norva::shell
