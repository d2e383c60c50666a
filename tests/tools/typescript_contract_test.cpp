// The TypeScript contract: what a request may leave out, what an answer may carry as null,
// and that each command's arguments, answer and history category are published.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/command_registry.h"
#include "tools/command_contract/typescript_contract.h"

namespace sample {

// Sample types covering each shape the generator translates: an enum, optionals, defaulted fields,
// a pair, a fixed array, a vector of optionals and nested records.
enum class Scheme { Fast, Exact };

struct Point {
  double x = 0;
  std::optional<double> y;
};

struct Request {
  std::string expression;
  std::optional<double> start;
  int steps = 10;
  Scheme scheme = Scheme::Fast;
  // A pair becomes a two-element tuple, [string, number].
  std::pair<std::string, double> named;
};

struct Response {
  double value = 0;
  std::optional<double> maybe;
  std::vector<std::optional<double>> samples;
  // A fixed-size array becomes a tuple of its length, [number, number].
  std::array<double, 2> pair{};
  Point where;
  std::vector<Point> path;
};

}  // namespace sample

namespace other {
// A second record whose short name is also Point, used to check that the generator refuses two
// types sharing one name.
struct Point {
  int x = 0;
};
}  // namespace other

namespace norva::app::json {
// clang-format off
NORVA_JSON_ENUM(sample::Scheme, {sample::Scheme::Fast, "fast"}, {sample::Scheme::Exact, "exact"});
// Each record lists its JSON field names and members so the registry can describe them;
// "defaulted" marks fields a request may leave out without them being nullable.
NORVA_JSON_RECORD(sample::Point,
                  field("x", &R::x),
                  field("y", &R::y));
NORVA_JSON_RECORD(sample::Request,
                  field("expression", &R::expression),
                  field("start", &R::start),
                  defaulted("steps", &R::steps),
                  defaulted("scheme", &R::scheme),
                  field("named", &R::named));
NORVA_JSON_RECORD(sample::Response,
                  field("value", &R::value),
                  field("maybe", &R::maybe),
                  field("samples", &R::samples),
                  field("pair", &R::pair),
                  field("where", &R::where),
                  field("path", &R::path));
NORVA_JSON_RECORD(other::Point,
                  field("x", &R::x));
// clang-format on
}  // namespace norva::app::json

namespace norva::tools {
namespace {

// Three commands covering the argument forms: two named arguments with the second optional, one
// argument with a history category, and no arguments at all.
std::string contract_of_sample_table() {
  app::CommandRegistry registry;
  registry.add("solve", {"req", "point"},
               [](const sample::Request&, const std::optional<sample::Point>&) {
                 return sample::Response{};
               });
  // Only this command records history, so it alone appears in HISTORY_CATEGORIES, under its
  // category's text.
  registry.add("recorded", {"req"}, [](const sample::Request&) { return std::string(); })
      .records_history(
          app::HistoryCategory::Calculator,
          [](const sample::Request&, const std::string&) { return app::HistoryEntry{}; });
  registry.add("ping", [] {});
  return typescript_contract(registry);
}

TEST(TypeScriptContract, RequestsMayLeaveOutOptionalAndDefaultedFieldsOnly) {
  const std::string ts = contract_of_sample_table();
  // In a request, an optional field is written "start?: number | null", while a defaulted one is
  // "steps?: number", optional but not nullable; "named" has neither marking and stays required.
  EXPECT_NE(ts.find("export interface Request {\n"
                    "  expression: string;\n"
                    "  start?: number | null;\n"
                    "  steps?: number;\n"
                    "  scheme?: Scheme;\n"
                    "  named: [string, number];\n"
                    "}\n"),
            std::string::npos)
      << ts;
  // An enum becomes a union of its JSON texts.
  EXPECT_NE(ts.find("export type Scheme =\n  | \"fast\"\n  | \"exact\";\n"), std::string::npos);
}

TEST(TypeScriptContract, AnswersCarryEveryFieldAndOnlyOptionalsMayBeNull) {
  const std::string ts = contract_of_sample_table();
  // In an answer every field is required and only the optional ones may be null; a vector of
  // optionals is parenthesised so that [] applies to the whole union.
  EXPECT_NE(ts.find("export interface Response {\n"
                    "  value: number;\n"
                    "  maybe: number | null;\n"
                    "  samples: (number | null)[];\n"
                    "  pair: [number, number];\n"
                    "  where: Point;\n"
                    "  path: Point[];\n"
                    "}\n"),
            std::string::npos)
      << ts;
  // Point is both read (an argument) and written (inside the answer): a request may leave
  // out its optional field.
  EXPECT_NE(ts.find("export interface Point {\n  x: number;\n  y?: number | null;\n}\n"),
            std::string::npos)
      << ts;
}

TEST(TypeScriptContract, ListsEveryCommandWithItsArgumentsAnswerAndCategory) {
  const std::string ts = contract_of_sample_table();
  // The optional second argument becomes "point?: Point | null".
  EXPECT_NE(
      ts.find("  solve: { args: { req: Request; point?: Point | null }; result: Response };\n"),
      std::string::npos)
      << ts;
  EXPECT_NE(ts.find("  recorded: { args: { req: Request }; result: string };\n"),
            std::string::npos);
  // A command with no arguments takes NoArguments, and one that returns nothing answers null.
  EXPECT_NE(ts.find("  ping: { args: NoArguments; result: null };\n"), std::string::npos);
  // COMMAND_NAMES is sorted by name, so "ping" comes first although it was registered last.
  EXPECT_NE(ts.find("export const COMMAND_NAMES: readonly CommandName[] = [\n"
                    "  \"ping\",\n  \"recorded\",\n  \"solve\",\n];\n"),
            std::string::npos)
      << ts;
  EXPECT_NE(ts.find("export const HISTORY_CATEGORIES = {\n"
                    "  recorded: \"Hesap Makinesi\",\n} as const;\n"),
            std::string::npos)
      << ts;
}

TEST(TypeScriptContract, RefusesTwoTypesThatWouldShareOneName) {
  app::CommandRegistry registry;
  // Each command is valid alone; typescript_contract throws logic_error only because the two Point
  // records would both be named Point in one contract.
  registry.add("a", {"req"}, [](const sample::Point& p) { return p; });
  registry.add("b", {"req"}, [](const other::Point& p) { return p; });
  EXPECT_THROW(typescript_contract(registry), std::logic_error);
}

}  // namespace
}  // namespace norva::tools
