// `batch`: JSON Lines in, JSON Lines out. Each input line {"cmd": NAME, "args": {...}} is
// answered, in input order, by one line {"ok": VALUE} or {"error": TEXT}.
#pragma once

#include <iosfwd>
#include <string_view>

#include <nlohmann/json.hpp>

namespace norva::app {
class CommandTable;
}

namespace norva::shell {

// Answers one input line; a line that is not a valid request becomes {"error": ...} naming
// `line_number` so the caller can find it.
nlohmann::ordered_json answer_batch_line(std::string_view line, std::size_t line_number,
                                         app::CommandTable& table);

// Reads until end of input; blank lines are skipped, every other line gets one answer line,
// flushed at once so a caller can talk to the program through a pipe.
void run_batch(std::istream& in, std::ostream& out, app::CommandTable& table);

}  // namespace norva::shell
