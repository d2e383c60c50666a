/*
 * Tests for the tree-walking evaluator and the VariableMap it reads names from. Names are bound
 * through the map, with lookups folded to lower case. evaluate_expr then walks a parsed or
 * hand-built tree: a bound name is used first, and a known constant is used when the name is
 * unbound. Table-driven cases pin down the operator results, and the error cases fix which error
 * is reported first. evaluate_at binds one name over a parsed expression and leaves every other
 * name to the same lookup.
 */
#include "core/parser/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/parser/parser.h"
#include "core/support/unicode.h"

namespace norva::core {
namespace {

// Bound to the name "nan" in the tables below, so that NaN can be written into expression text.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kPi = 3.141592653589793;

// Records a non-fatal failure when the text does not parse, then returns a default
// ParsedExpression. The caller keeps running, and its own expectations report the mismatch.
ParsedExpression parsed(const std::string& text) {
  Result<ParsedExpression> result = parse_expression(text);
  EXPECT_TRUE(result.ok()) << text << ": " << (result ? "" : result.error().display());
  return result ? std::move(result).value() : ParsedExpression{};
}

// "X" and "x" fold to one key, so the second set replaces the first. Capital and small theta also
// fold together, which leaves two entries: x and θ.
TEST(VariableMap, NamesAreCaseInsensitiveAndRebindingReplaces) {
  VariableMap map;
  map.set("X", 1.0);
  map.set("x", 2.0);
  map.set("\u0398", 3.0);  // capital theta
  ASSERT_EQ(map.size(), 2u);
  ASSERT_NE(map.find("x"), nullptr);
  EXPECT_EQ(*map.find("X"), 2.0);
  EXPECT_EQ(*map.find("\u03B8"), 3.0);
  // Keys are stored in their lower-cased form, so "X" was kept as "x".
  EXPECT_EQ(map.begin()->first, "x");
  EXPECT_EQ(map.find("y"), nullptr);
  // Full Unicode lower-casing: the Kelvin sign becomes a plain k (not where the system's
  // one-to-one mapping stands in for ICU).
  if (!has_full_case_mapping()) return;
  // Under full mapping this key folds to "k" and can be found under that name.
  map.set("\u212A", 4.0);
  ASSERT_NE(map.find("k"), nullptr);
  EXPECT_EQ(*map.find("k"), 4.0);
}

TEST(EvaluateExpr, BindingsAreCaseInsensitive) {
  // Both X and x read the one binding: 2^2 + 2 = 6.
  const Result<double> value = evaluate_expr(parsed("X^2 + x").root, VariableMap{{"x", 2.0}});
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(*value, 6.0);
}

TEST(EvaluateExpr, BindingWinsOverConstantAndUnboundFallsBackToIt) {
  // The parser folds pi, so these nodes are built by hand as another module would.
  const Expr pi_node = variable("PI");
  // "PI" is unbound here, so it folds to "pi" and falls back to the constant.
  EXPECT_EQ(*evaluate_expr(pi_node, VariableMap{}), kPi);
  EXPECT_EQ(*evaluate_expr(pi_node, VariableMap{{"pi", 3.0}}), 3.0);
  // The Kelvin sign lower-cases to k only with full case mapping.
  if (has_full_case_mapping()) {
    // The name folds to "kb", which resolves to the constant 1.380649e-23.
    EXPECT_EQ(*evaluate_expr(variable("\u212Ab"), VariableMap{}), 1.380649e-23);
  }
  // "G_Earth" folds to "g_earth", which resolves to 9.80665.
  EXPECT_EQ(*evaluate_expr(variable("G_Earth"), VariableMap{}), 9.80665);
}

TEST(EvaluateExpr, PositiveSignIsTheIdentity) {
  // Pos returns its operand unchanged: +(-5) = -5.
  const Expr tree = unary(UnaryOperator::Pos, unary(UnaryOperator::Neg, variable("x")));
  EXPECT_EQ(*evaluate_expr(tree, VariableMap{{"x", 5.0}}), -5.0);
}

// The name passed to evaluate_at is folded as well, so "X" binds an x in the expression and vice
// versa.
TEST(EvaluateAt, BindsTheLowerCasedName) {
  EXPECT_EQ(*evaluate_at(parsed("X^2"), "x", 2.0), 4.0);
  EXPECT_EQ(*evaluate_at(parsed("x^2"), "X", 3.0), 9.0);
  EXPECT_EQ(*evaluate_at(parsed("\u03B8 + 1"), "\u0398", 1.0), 2.0);
  // Only the one name is bound; constants still resolve.
  EXPECT_EQ(*evaluate_at(parsed("t"), "t", 0.5), 0.5);
  // y is not the bound name and is no constant either, so evaluation fails on it.
  const Result<double> unbound = evaluate_at(parsed("x + y"), "x", 1.0);
  ASSERT_FALSE(unbound.ok());
  EXPECT_EQ(unbound.error().display(), "Geçersiz Parametre Girdisi: Tanımlanmamış değişken: 'y'");
}

struct OperatorCase {
  std::string input;
  double expected;  // NaN means: the value is NaN
};

class OperatorValue : public testing::TestWithParam<OperatorCase> {};

// Both "nan" and "x" are bound for every row; NaN is compared with isnan, because EXPECT_EQ never
// holds for NaN.
TEST_P(OperatorValue, Matches) {
  const Result<double> value =
      evaluate_expr(parsed(GetParam().input).root, VariableMap{{"nan", kNaN}, {"x", 2.0}});
  ASSERT_TRUE(value.ok()) << GetParam().input << ": " << value.error().display();
  if (std::isnan(GetParam().expected)) {
    EXPECT_TRUE(std::isnan(*value)) << GetParam().input;
  } else {
    EXPECT_EQ(*value, GetParam().expected) << GetParam().input;
  }
}

// % keeps the dividend's sign, so -7 % 3 = -1 and 7 % -3 = 1. 1/1e-15 still divides, while 1/1e-16
// is an error below. The exponent 1/3 + 2/3 sums to exactly 1.0, so (-8)^1 = -8 is allowed. 0^-1
// yields infinity rather than an error.
INSTANTIATE_TEST_SUITE_P(Table, OperatorValue,
                         testing::Values(OperatorCase{"7 % 3", 1.0}, OperatorCase{"-7 % 3", -1.0},
                                         OperatorCase{"7.5 % 2", 1.5}, OperatorCase{"7 % -3", 1.0},
                                         OperatorCase{"1/1e-15", 1.0 / 1e-15},
                                         OperatorCase{"10^400", INFINITY}, OperatorCase{"0^0", 1.0},
                                         OperatorCase{"nan^0", 1.0}, OperatorCase{"1^nan", 1.0},
                                         OperatorCase{"(-8)^(1/3 + 2/3)", -8.0},
                                         OperatorCase{"0^-1", INFINITY},
                                         // A NaN divisor passes the zero test and gives NaN.
                                         OperatorCase{"1/nan", kNaN}, OperatorCase{"1 % nan", kNaN},
                                         OperatorCase{"nan + 1", kNaN},
                                         OperatorCase{"x^3 - x*x*x", 0.0}));

struct ErrorCase {
  std::string input;
  std::string display;
};

class EvaluationError : public testing::TestWithParam<ErrorCase> {};

// Every row must fail, and the display text must match the first error met in evaluation order.
TEST_P(EvaluationError, FirstErrorWins) {
  const Result<double> value =
      evaluate_expr(parsed(GetParam().input).root, VariableMap{{"x", 2.0}, {"nan", kNaN}});
  ASSERT_FALSE(value.ok()) << GetParam().input;
  EXPECT_EQ(value.error().display(), GetParam().display) << GetParam().input;
}

const std::string kUndefinedY = "Geçersiz Parametre Girdisi: Tanımlanmamış değişken: 'y'";
// The message keeps the name exactly as it was written ('Z'), not its folded form.
const std::string kUndefinedZ = "Geçersiz Parametre Girdisi: Tanımlanmamış değişken: 'Z'";
const std::string kDivision =
    "Sıfıra Bölme veya Tanımsız Değer Hatası: Sıfıra bölme hatası tespit edildi";
const std::string kRemainder =
    "Sıfıra Bölme veya Tanımsız Değer Hatası: Mod alma işleminde bölen sıfır olamaz";

// A divisor of 1e-16 counts as zero, as does -0. A negative base with a non-integer exponent is an
// error, and its text prints the base without parentheses and the exponent in full. nan^2 fails
// here, while nan^0 gives 1 in the value table. Because arguments go first, sqrt(1, y) reports y
// rather than the count, and foo(1) + y reports the unknown function before reaching y.
INSTANTIATE_TEST_SUITE_P(
    Table, EvaluationError,
    testing::Values(
        ErrorCase{"1/1e-16", kDivision}, ErrorCase{"x/0", kDivision},
        ErrorCase{"5 % 1e-16", kRemainder}, ErrorCase{"x % -0", kRemainder},
        ErrorCase{"(-8)^(1/3)",
                  "Tanım Kümesi Hatası: Geçersiz üs alma işlemi: -8^0.3333333333333333"},
        ErrorCase{"nan^2", "Tanım Kümesi Hatası: Geçersiz üs alma işlemi: NaN^2"},
        ErrorCase{"y", kUndefinedY},
        // Left before right; an error on the left stops before the right is looked at.
        ErrorCase{"y + 1/0", kUndefinedY}, ErrorCase{"1/0 + y", kDivision},
        ErrorCase{"Z * y", kUndefinedZ}, ErrorCase{"(1 % 0)^y", kRemainder},
        ErrorCase{"-y", kUndefinedY},
        // Arguments are evaluated, left to right, before the name or count is examined.
        ErrorCase{"foo(y)", kUndefinedY}, ErrorCase{"foo(1, 1/0, y)", kDivision},
        ErrorCase{"sqrt(1, y)", kUndefinedY},
        ErrorCase{"sqrt(-1) + y",
                  "Tanım Kümesi Hatası: Karekök negatif "
                  "olamaz: sqrt(-1)"},
        ErrorCase{"foo(1) + y",
                  "Matematiksel İfade Ayrıştırma Hatası: Desteklenmeyen fonksiyon çağrısı: 'foo'"},
        ErrorCase{"sin(1, 2) / 0",
                  "Matematiksel İfade Ayrıştırma Hatası: 'sin' fonksiyonu 1 "
                  "parametre bekler, 2 sağlandı"}));

}  // namespace
}  // namespace norva::core
