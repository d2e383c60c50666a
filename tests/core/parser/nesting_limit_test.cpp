// Deep formulas are refused before they can exhaust the stack of whoever walks them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/parser/evaluator.h"
#include "core/parser/parser.h"

namespace norva::core {
namespace {

const std::string kTooDeep = "İfade çok derin iç içe geçmiş (en fazla 256 seviye)";
const std::string kTooLong = "İfade çok uzun (en fazla 1024 ardışık işlem)";
const std::string kTooLarge =
    "İfade çok büyük (en fazla 4096 sayı, değişken, işlem ve fonksiyon çağrısı)";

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
        // A chain inside the nesting adds no level of nesting.
        NestingCase{
            "ParenthesesAroundAChain",
            [](int n) { return repeat("(", n) + repeat("x*", 300) + "x" + repeat(")", n); }}),
    [](const testing::TestParamInfo<NestingCase>& info) { return info.param.name; });

TEST(NestingLimit, PlusSignsAddNoLevel) {
  const Result<ParsedExpression> parsed = parse_expression(repeat("+", 10000) + "2");
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed->root, number(2));
}

TEST(NestingLimit, RefusesHugeInputsWithoutCrashing) {
  for (const std::string& text : {repeat("(", 200000), repeat("-", 200000) + "1",
                                  repeat("f(", 200000), std::string("2") + repeat("^2", 200000)}) {
    const Result<ParsedExpression> parsed = parse_expression(text);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().detail, kTooDeep);
  }
  const Result<ParsedExpression> chain = parse_expression(repeat("1+", 200000) + "1");
  ASSERT_FALSE(chain.ok());
  EXPECT_EQ(chain.error().detail, kTooLong);
}

// Flat chains nest nothing: long sums and products parse and evaluate; only the tree height
// (kMaxTreeHeight operators in a row) and the node count bound them.
TEST(ChainLimit, LongChainsParseUpToTheTreeHeight) {
  struct Chain {
    std::string text;
    double value;
  };
  for (const Chain& chain :
       {Chain{"1" + repeat("+1", 299), 300.0}, Chain{"x" + repeat("*x", 299), 1.0},
        Chain{"2" + repeat(" x", 1023), 2.0}, Chain{"(" + repeat("1-", 1024) + "1)", -1023.0}}) {
    const Result<ParsedExpression> parsed = parse_expression(chain.text);
    ASSERT_TRUE(parsed.ok()) << chain.text.substr(0, 20) << ": " << parsed.error().display();
    const Result<double> value = evaluate_expr(parsed->root, VariableMap{{"x", 1.0}});
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(*value, chain.value);
  }
  const Result<ParsedExpression> beyond = parse_expression("1" + repeat("+1", 1025));
  ASSERT_FALSE(beyond.ok());
  EXPECT_EQ(beyond.error().kind, ErrorKind::Parse);
  EXPECT_EQ(beyond.error().detail, kTooLong);
}

TEST(ChainLimit, NodeCountBoundsWideFormulas) {
  // Sums of short sums stay low but hold many nodes.
  const std::string group = "(1+1+1+1+1+1+1)+";  // 13 nodes and the joining +
  const Result<ParsedExpression> at_limit = parse_expression(repeat(group, 292) + "1");
  ASSERT_TRUE(at_limit.ok()) << at_limit.error().display();
  const Result<ParsedExpression> beyond = parse_expression(repeat(group, 293) + "1");
  ASSERT_FALSE(beyond.ok());
  EXPECT_EQ(beyond.error().detail, kTooLarge);
  // Arguments of one call count too.
  EXPECT_EQ(parse_expression("max(" + repeat("1,", 4095) + "1)").error().detail, kTooLarge);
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
