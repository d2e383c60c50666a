#include "tools/command_contract/typescript_contract.h"

#include <map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace norva::tools {
namespace {

using app::json::TypeShape;
using Kind = TypeShape::Kind;

std::string quoted(const std::string& text) {
  return nlohmann::json(text).dump();
}

std::string type_text(const TypeShape& shape) {
  switch (shape.kind) {
    case Kind::Boolean:
      return "boolean";
    case Kind::Integer:
    case Kind::Number:
      return "number";
    case Kind::String:
      return "string";
    case Kind::Null:
      return "null";
    case Kind::Nullable:
      return type_text(shape.items.front()) + " | null";
    case Kind::List: {
      const TypeShape& element = shape.items.front();
      const std::string inner = type_text(element);
      return (element.kind == Kind::Nullable ? "(" + inner + ")" : inner) + "[]";
    }
    case Kind::Tuple: {
      std::string text = "[";
      for (std::size_t i = 0; i < shape.items.size(); ++i) {
        if (i > 0) text += ", ";
        text += type_text(shape.items[i]);
      }
      return text + "]";
    }
    case Kind::Record:
    case Kind::Enum:
      return shape.name;
  }
  return "unknown";
}

// `name: T` or, where a request may leave the field out, `name?: T`.
std::string member_text(const app::json::FieldShape& field, bool in_request) {
  const bool absent = in_request && field.may_be_absent;
  return fmt::format("{}{}: {}", field.name, absent ? "?" : "", type_text(field.type));
}

}  // namespace

std::string typescript_contract(const app::CommandRegistry& registry) {
  app::json::ShapeCatalog catalog;
  std::map<std::string, app::json::CommandShape> commands;
  for (const std::string& name : registry.names()) {
    commands[name] = registry.find(name)->describe(catalog);
  }

  std::string out =
      "// The command contract: every command the engine answers, with its arguments and its\n"
      "// answer, the records they carry and the history categories. Generated from the command\n"
      "// table and app/json/*_records.h by tools/command_contract; do not edit. Regenerate with\n"
      "//   cmake --build build --target command_contract\n"
      "// A `number | null` is an optional value; a plain `number` in an answer that is not\n"
      "// finite (an overflow, a pole) also arrives as null, with the text fields saying so.\n";

  for (const auto& [name, shape] : catalog.enums()) {
    out += fmt::format("\nexport type {} =", name);
    for (const std::string& text : shape.texts) out += "\n  | " + quoted(text);
    out += ";\n";
  }
  for (const auto& [name, record] : catalog.records()) {
    out += fmt::format("\nexport interface {} {{\n", name);
    for (const auto& field : record.fields) out += "  " + member_text(field, record.read) + ";\n";
    out += "}\n";
  }

  out += "\n/** Arguments of a command that takes none. */\n";
  out += "export type NoArguments = Record<string, never>;\n";
  out += "\nexport interface Commands {\n";
  for (const auto& [name, shape] : commands) {
    const app::CommandEntry& entry = *registry.find(name);
    std::string args;
    for (std::size_t i = 0; i < shape.arguments.size(); ++i) {
      app::json::FieldShape argument = shape.arguments[i];
      argument.name = entry.argument_names[i];
      args += (i > 0 ? "; " : "") + member_text(argument, true);
    }
    out += fmt::format("  {}: {{ args: {}; result: {} }};\n", name,
                       args.empty() ? "NoArguments" : "{ " + args + " }", type_text(shape.result));
  }
  out += "}\n";

  out += "\nexport type CommandName = keyof Commands;\n";
  out += "export type CommandArgs<N extends CommandName> = Commands[N][\"args\"];\n";
  out += "export type CommandResult<N extends CommandName> = Commands[N][\"result\"];\n";

  out += "\nexport const COMMAND_NAMES: readonly CommandName[] = [\n";
  for (const auto& [name, shape] : commands) out += "  " + quoted(name) + ",\n";
  out += "];\n";

  out += "\n/** The category each recorded command files its history entries under. */\n";
  out += "export const HISTORY_CATEGORIES = {\n";
  for (const auto& [name, shape] : commands) {
    const std::string& category = registry.find(name)->history_category;
    if (!category.empty()) out += fmt::format("  {}: {},\n", name, quoted(category));
  }
  out += "} as const;\n";
  out +=
      "\nexport type HistoryCategory = (typeof HISTORY_CATEGORIES)[keyof typeof "
      "HISTORY_CATEGORIES];\n";
  return out;
}

}  // namespace norva::tools
