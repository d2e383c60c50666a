// Deep formulas are refused before they can exhaust the stack of whoever walks them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/parser/evaluator.h"
#include "core/parser/parser.h"

namespace norva::core {
namespace {

const std::string kTooDeep = "İfade çok derin iç içe geçmiş (en fazla 256 seviye)";

std::string repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct NestingCase {
  std::string name;
  std::function<std::string(int)> build;  // a formula nested `levels` deep
};

class NestingLimit : public testing::TestWithParam<NestingCase> {};

TEST_P(NestingLimit, AcceptsTheLimitAndRefusesOneMore) {
  const Result<ParsedExpression> at_limit = parse_expression(GetParam().build(256));
  ASSERT_TRUE(at_limit.ok()) << at_limit.error().display();
  EXPECT_TRUE(evaluate_expr(at_limit->root, VariableMap{{"x", 1.0}}).ok());

  const Result<ParsedExpression> beyond = parse_expression(GetParam().build(257));
  ASSERT_FALSE(beyond.ok());
  EXPECT_EQ(beyond.error().kind, ErrorKind::Parse);
  EXPECT_EQ(beyond.error().detail, kTooDeep);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NestingLimit,
    testing::Values(
        NestingCase{"Parentheses", [](int n) { return repeat("(", n) + "x" + repeat(")", n); }},
        NestingCase{"MinusSigns", [](int n) { return repeat("-", n) + "x"; }},
        NestingCase{"Powers", [](int n) { return std::string("x") + repeat("^1", n); }},
        NestingCase{"Calls", [](int n) { return repeat("abs(", n) + "x" + repeat(")", n); }},
        // Each "-(" opens two levels.
        NestingCase{"Mixed",
                    [](int n) {
                      return repeat("-(", n / 2) + repeat("-", n % 2) + "x" + repeat(")", n / 2);
                    }},
        // A chain of operators builds a tree one level taller per operator.
        NestingCase{"SumChain", [](int n) { return std::string("x") + repeat("+1", n); }},
        NestingCase{"ImplicitProductChain",
                    [](int n) { return std::string("x") + repeat(" x", n); }},
        NestingCase{"ChainInsideParentheses",
                    [](int n) { return std::string("(((") + repeat("x*", n) + "x)))"; }}),
    [](const testing::TestParamInfo<NestingCase>& info) { return info.param.name; });

TEST(NestingLimit, PlusSignsAddNoLevel) {
  const Result<ParsedExpression> parsed = parse_expression(repeat("+", 10000) + "2");
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed->root, number(2));
}

TEST(NestingLimit, RefusesHugeInputsWithoutCrashing) {
  for (const std::string& text :
       {repeat("(", 200000), repeat("-", 200000) + "1", repeat("1+", 200000) + "1",
        repeat("f(", 200000), std::string("2") + repeat("^2", 200000)}) {
    const Result<ParsedExpression> parsed = parse_expression(text);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().detail, kTooDeep);
  }
}

TEST(NestingLimit, SiblingsDoNotAddUp) {
  // Many shallow groups side by side are fine: only depth counts.
  const std::string group = repeat("(", 201) + "1" + repeat(")", 201) + "+";
  const std::string groups = repeat(group, 50);
  const Result<ParsedExpression> parsed = parse_expression(std::string("f(") + groups + "1)");
  ASSERT_TRUE(parsed.ok()) << parsed.error().display();
}

}  // namespace
}  // namespace norva::core
