/*
 * Answers JSON Lines requests. run_batch reads each line, skips blank ones and passes the rest to
 * answer_batch_line. That function checks the request's shape, invokes the command on the table
 * and wraps the reply as {"ok": ...} or {"error": ...}. Malformed lines and thrown exceptions both
 * become error answers that carry the line number.
 */
#include "shell/batch_runner.h"

#include <exception>
#include <istream>
#include <ostream>
#include <string>

#include "app/command_table.h"
#include "app/json/bounded_parse.h"
#include "app/json/decode_context.h"

namespace norva::shell {
namespace {

nlohmann::ordered_json error_answer(std::size_t line_number, std::string_view text) {
  nlohmann::ordered_json answer;
  answer["error"] = "Satır " + std::to_string(line_number) + ": " + std::string(text);
  return answer;
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

}  // namespace

nlohmann::ordered_json answer_batch_line(std::string_view line, std::size_t line_number,
                                         app::CommandTable& table) {
  std::string error;
  std::optional<nlohmann::json> parsed = app::json::parse_bounded_json(line, error);
  if (!parsed) return error_answer(line_number, "geçerli bir JSON değil: " + error);
  const nlohmann::json& request = *parsed;
  if (!request.is_object()) {
    return error_answer(line_number,
                        "istek {\"cmd\": AD, \"args\": {...}} biçiminde bir JSON nesnesi olmalı");
  }
  const auto cmd = request.find("cmd");
  if (cmd == request.end() || !cmd->is_string()) {
    return error_answer(line_number, "\"cmd\" alanı eksik ya da metin değil");
  }
  nlohmann::json args = nlohmann::json::object();
  // A missing or null args field runs the command with an empty object, and any other non-object
  // value is refused.
  if (const auto found = request.find("args"); found != request.end() && !found->is_null()) {
    if (!found->is_object()) {
      return error_answer(line_number, "\"args\" alanı bir JSON nesnesi olmalı");
    }
    args = *found;
  }

  app::CommandReply reply = table.invoke(cmd->get<std::string>(), args);
  nlohmann::ordered_json answer;
  // The reply's value goes under "ok" or "error" according to reply.ok, and it is moved out rather
  // than copied.
  answer[reply.ok ? "ok" : "error"] = std::move(reply.value);
  return answer;
}

void run_batch(std::istream& in, std::ostream& out, app::CommandTable& table) {
  std::string line;
  std::size_t line_number = 0;
  while (std::getline(in, line)) {
    // The line is counted before the blank check, so reported numbers match positions in the input
    // even after skipped lines.
    ++line_number;
    if (is_blank(line)) continue;
    nlohmann::ordered_json answer;
    try {
      answer = answer_batch_line(line, line_number, table);
    } catch (const std::exception& e) {
      // One line's fault must not leave the lines after it unanswered.
      answer = error_answer(line_number, std::string("beklenmeyen hata: ") + e.what());
    }
    out << app::json::dump_compact(answer) << '\n' << std::flush;
  }
}

}  // namespace norva::shell
