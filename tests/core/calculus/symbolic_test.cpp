// Symbolic differentiation, simplification and printing through derivative_text, with the
// exact display texts the derivative screens show.
#include "core/calculus/symbolic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/parser/evaluator.h"
#include "core/parser/jet_evaluator.h"
#include "core/parser/parser.h"

namespace norva::core {
namespace {

ParsedExpression parse(const std::string& text) {
  Result<ParsedExpression> parsed = parse_expression(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return parsed ? std::move(parsed).value() : ParsedExpression{};
}

struct TextCase {
  const char* formula;
  const char* variable;
  unsigned order;
  const char* expected;
};

class DerivativeText : public testing::TestWithParam<TextCase> {};

TEST_P(DerivativeText, Matches) {
  const TextCase& c = GetParam();
  EXPECT_EQ(derivative_text(parse(c.formula), c.variable, c.order), c.expected)
      << c.formula << " d" << c.order << "/d" << c.variable;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DerivativeText,
    testing::Values(
        TextCase{"x^2", "x", 1, "2·x"}, TextCase{"x^2", "x", 0, "x^2"},
        TextCase{"2x", "x", 0, "2·x"},
        // Nested constant factors are not multiplied out.
        TextCase{"x^3", "x", 2, "3·2·x"}, TextCase{"sin(x) + x^3", "x", 1, "cos(x) + 3·x^2"},
        TextCase{"sin(x) + x^3", "x", 2, "-sin(x) + 3·2·x"},
        TextCase{"sin(x) + x^3", "x", 3, "-cos(x) + 6"}, TextCase{"sin(x) + x^3", "x", 4, "sin(x)"},
        TextCase{"ln(x)", "x", 1, "(1) / (x)"}, TextCase{"1/x", "x", 1, "(-1) / (x^2)"},
        TextCase{"sqrt(x)", "x", 1, "(1) / (2·sqrt(x))"},
        TextCase{"tan(x)", "x", 1, "(1) / ((cos(x))^2)"},
        TextCase{"atan(x)", "x", 1, "(1) / (1 + x^2)"},
        TextCase{"asin(x)", "x", 1, "(1) / (sqrt(1 - x^2))"},
        TextCase{"log10(x)", "x", 1, "(1) / (x·2.3026)"}, TextCase{"cos(x)", "x", 1, "-sin(x)"},
        TextCase{"x^x", "x", 1, "x^x·(ln(x) + (x) / (x))"}, TextCase{"2^x", "x", 1, "2^x·ln(2)"},
        TextCase{"exp(2*x)", "x", 1, "exp(2·x)·2"},
        // Every differentiable function has its rule; step functions are flat; a function
        // without a derivative stays written out.
        TextCase{"abs(x)", "x", 1, "sign(x)"}, TextCase{"pow(x, 3)", "x", 1, "3·x^2"},
        TextCase{"pow(2, x)", "x", 1, "2^x·ln(2)"}, TextCase{"sec(x)", "x", 1, "sec(x)·tan(x)"},
        TextCase{"csc(x)", "x", 1, "-csc(x)·cot(x)"},
        TextCase{"log(x, 2)", "x", 1, "(1) / (x·ln(2))"},
        TextCase{"log2(x)", "x", 1, "(1) / (x·ln(2))"},
        TextCase{"acot(x)", "x", 1, "-(1) / (1 + x^2)"},
        TextCase{"asinh(x)", "x", 1, "(1) / (sqrt(x^2 + 1))"},
        TextCase{"acosh(x)", "x", 1, "(1) / (sqrt(x^2 - 1))"},
        TextCase{"atanh(x)", "x", 1, "(1) / (1 - x^2)"},
        TextCase{"cbrt(x)", "x", 1, "(1) / (3·(cbrt(x))^2)"},
        TextCase{"floor(x) + ceil(x) + round(x) + sign(x)", "x", 1, "0"},
        TextCase{"ncr(x, 2)", "x", 1, "d/dx[ncr(x, 2)]"},
        TextCase{"fact(x^2)", "x", 2, "d/dx[d/dx[fact(x^2)]]"},
        TextCase{"ncr(5, 2) + x", "x", 1, "1"}, TextCase{"rand()", "x", 1, "0"},
        TextCase{"pi*x", "x", 1, "π"}, TextCase{"x - x", "x", 0, "0"},
        TextCase{"X^2", "x", 1, "2·X"}, TextCase{"x^2 * y + sin(y)", "x", 1, "2·x·y"},
        TextCase{"x^2 * y + sin(y)", "y", 1, "x^2 + cos(y)"},
        // The printer keeps the parentheses that carry meaning.
        TextCase{"x - (y + z)", "x", 0, "x - (y + z)"}, TextCase{"x^(y+1)", "x", 0, "x^(y + 1)"},
        TextCase{"(-2)^x", "x", 0, "(-2)^x"}, TextCase{"x^(-y)", "x", 0, "x^(-y)"},
        TextCase{"(x+1)^2", "x", 0, "(x + 1)^2"}, TextCase{"-(x - y)", "x", 0, "-(x - y)"},
        TextCase{"x % 3", "x", 0, "(x mod 3)"}, TextCase{"x % y", "x", 1, "1"},
        TextCase{"x + -2", "x", 0, "x - 2"}, TextCase{"max(1, x)", "x", 0, "max(1, x)"},
        TextCase{"x*1.23456", "x", 0, "x·1.2346"}, TextCase{"e + x", "y", 0, "e + x"},
        TextCase{"1/0", "x", 0, "(1) / (0)"}, TextCase{"exp(1000)^2", "x", 0, "(exp(1000))^2"},
        // Aliases share their function's rule.
        TextCase{"arcsin(x)", "x", 1, "(1) / (sqrt(1 - x^2))"},
        TextCase{"acos(x)", "x", 1, "-(1) / (sqrt(1 - x^2))"},
        TextCase{"sinh(x) + cosh(x)", "x", 1, "cosh(x) + sinh(x)"},
        TextCase{"tanh(x)", "x", 1, "1 - (tanh(x))^2"},
        TextCase{"cot(x)", "x", 1, "-(1) / ((sin(x))^2)"}));

// The derivative texts read back (the evaluator takes "·" as a product) and evaluate to the
// true derivative, taken from the jets, for every function with a rule.
TEST(DerivativeText, EvaluatesToTheExactDerivative) {
  const struct {
    const char* formula;
    double tolerance;  // relative; printed decimals such as ln 10 = 2.3026 cost digits
  } table[] = {
      {"sin(x)*cos(x) + 1/(x^2 + 1)", 1e-12},
      {"tan(x) + cot(x) + sec(x) + csc(x)", 1e-12},
      {"asin(x/2) + arccos(x/4) + atan(x) + acot(x^2)", 1e-12},
      {"atan2(x, 2) + atan2(1, x) + atan2(x^2, x)", 1e-12},
      {"sinh(x)*cosh(x) - tanh(x) + asinh(x) + atanh(x/2) + acosh(x + 2)", 1e-12},
      {"exp(x)*ln(x + 3) + log(x + 3) + log(x + 3, 2) + log(5, x + 3) + log2(x + 3)", 1e-12},
      {"sqrt(x + 3) + cbrt(x) + abs(x - 5) + abs(x)", 1e-12},
      {"pow(x + 3, 2) + pow(2, x) + pow(x + 3, x) + x^x + x^2.5", 1e-12},
      {"mod(x, 0.25) + x % 0.5 + mod(7, x + 3) + (9 % x)", 1e-12},
      {"floor(x) + ceil(x) + round(x) + sign(x) + x", 1e-12},
      {"log10(x + 3)", 1e-4},
  };
  for (const auto& c : table) {
    const ParsedExpression f = parse(c.formula);
    for (unsigned order = 1; order <= 2; ++order) {
      const std::string text = derivative_text(f, "x", order);
      const Result<ParsedExpression> derivative = parse_expression(text);
      ASSERT_TRUE(derivative.ok()) << c.formula << " order " << order << ": " << text;
      for (const double x : {0.3, 0.7, 1.2}) {
        const Result<Jet> jet = taylor_jet(f, "x", x, order);
        ASSERT_TRUE(jet.ok() && jet->degree == order) << c.formula << " at " << x;
        const double exact = jet->derivative(order);
        const Result<double> value = evaluate_at(*derivative, "x", x);
        ASSERT_TRUE(value.ok()) << text << " at " << x << ": " << value.error().display();
        EXPECT_NEAR(*value, exact, c.tolerance * std::max(1.0, std::fabs(exact)))
            << c.formula << " order " << order << " at " << x << ": " << text;
      }
    }
  }
}

TEST(DifferentiateRules, CallWithoutArgumentsAndUnknownVariablesGiveZero) {
  EXPECT_EQ(differentiate(call("rand", {}), "x"), number(0));
  EXPECT_EQ(differentiate(variable("Y"), "x"), number(0));
  EXPECT_EQ(differentiate(variable("Y"), "y"), number(1));
  EXPECT_EQ(differentiate(unary(UnaryOperator::Pos, variable("x")), "X"), number(1));
}

TEST(DifferentiateRules, BuildsTheProductAndPowerShapesUnsimplified) {
  const Expr x = variable("x");
  // (dL·R) + (L·dR)
  EXPECT_EQ(differentiate(binary(BinaryOperator::Mul, x, number(3)), "x"),
            binary(BinaryOperator::Add, binary(BinaryOperator::Mul, number(1), number(3)),
                   binary(BinaryOperator::Mul, x, number(0))));
  // (R·(L ^ (R − 1)))·dL
  EXPECT_EQ(differentiate(binary(BinaryOperator::Pow, x, number(3)), "x"),
            binary(BinaryOperator::Mul,
                   binary(BinaryOperator::Mul, number(3),
                          binary(BinaryOperator::Pow, x,
                                 binary(BinaryOperator::Sub, number(3), number(1)))),
                   number(1)));
}

TEST(Simplify, FollowsTheRuleOrderOfEachOperator) {
  const Expr x = variable("x");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Division by a zero number is kept; 0 / anything is 0.
  EXPECT_EQ(expr_to_text(simplify(binary(BinaryOperator::Div, number(0), number(0)))), "0");
  EXPECT_EQ(simplify(binary(BinaryOperator::Div, x, number(0))),
            binary(BinaryOperator::Div, x, number(0)));
  // Any power to 0 is 1; numbers fold even to inf.
  EXPECT_EQ(simplify(binary(BinaryOperator::Pow, x, number(0))), number(1));
  EXPECT_EQ(expr_to_text(simplify(binary(BinaryOperator::Pow, number(10), number(400)))), "inf");
  EXPECT_EQ(expr_to_text(simplify(binary(BinaryOperator::Sub, number(0), number(1e308 * 10)))),
            "-inf");
  // Negation of 0 gives -0, which prints with its sign; a double negation cancels.
  EXPECT_EQ(expr_to_text(simplify(unary(UnaryOperator::Neg, number(0)))), "-0");
  EXPECT_EQ(simplify(unary(UnaryOperator::Neg, unary(UnaryOperator::Neg, x))), x);
  // 0 - R is -R; -1 factors become negations; x/x is not reduced.
  EXPECT_EQ(simplify(binary(BinaryOperator::Sub, number(0), x)), unary(UnaryOperator::Neg, x));
  EXPECT_EQ(simplify(binary(BinaryOperator::Mul, x, number(-1))), unary(UnaryOperator::Neg, x));
  EXPECT_EQ(expr_to_text(simplify(binary(BinaryOperator::Div, x, x))), "(x) / (x)");
  // NaN never equals itself, so NaN - NaN folds as numbers rather than to 0 by equality.
  EXPECT_EQ(
      expr_to_text(simplify(binary(BinaryOperator::Sub, binary(BinaryOperator::Mul, x, number(nan)),
                                   binary(BinaryOperator::Mul, x, number(nan))))),
      "x·NaN - x·NaN");
  // Calls are never evaluated.
  EXPECT_EQ(expr_to_text(simplify(call("sin", {number(0)}))), "sin(0)");
}

TEST(ContainsVariable, IgnoresCaseAndLooksInsideCalls) {
  const ParsedExpression f = parse("sin(2*Y) + 3");
  EXPECT_TRUE(contains_variable(f.root, "y"));
  EXPECT_FALSE(contains_variable(f.root, "x"));
}

TEST(DerivativeText, OrdersBeyondTheSizeBoundShowTheUnwrittenNotation) {
  // Each order multiplies the terms of a product of 40 factors by 40: the second order is
  // still written out, the fourth would need billions of nodes.
  std::string product = "(x+1)";
  for (int i = 2; i <= 40; ++i) product += "*(x+" + std::to_string(i) + ")";
  const std::vector<std::string> texts = derivative_texts(parse(product), "x", 4);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_NE(texts[1].find("(x + 40)"), std::string::npos);
  EXPECT_EQ(texts[3], "f^(3)(x)");
  EXPECT_EQ(texts[4], "f^(4)(x)");
  EXPECT_EQ(derivative_text(parse(product), "x", 4), "f^(4)(x)");
}

TEST(DerivativeText, TextsOfAllOrdersMatchOneByOne) {
  const ParsedExpression f = parse("x^x + tan(x)*exp(2*x)");
  const std::vector<std::string> texts = derivative_texts(f, "x", 4);
  for (unsigned order = 0; order <= 4; ++order) {
    EXPECT_EQ(texts[order], derivative_text(f, "x", order)) << order;
  }
}

TEST(DerivativeText, EachOrderIsTheSimplifiedDerivativeOfThePreviousOne) {
  // The chain written out with the public steps: order k is simplify(d(order k - 1)), shown
  // after one more simplify pass. The formulas leave double negations, zero factors and
  // repeated terms for the passes to fold.
  for (const char* formula :
       {"0 - -sin(x)", "-(-x)*-(-x) - -x + +x - (0 - x)*(-1)*(x - x)",
        "-1*(-1*sin(x)) - (0 - (0 - cos(x)))*3", "x/(x - x) + (0*x)/x - 2^x*x^2",
        "sin(x)*exp(-x^2/4) + ln(x^2 + 1)*cos(3*x) - sqrt(x^2 + 2)/(1 + x^4)",
        "log(x, 2) + atan2(x, 1) + mod(x, 3) + ncr(x, 2) + asin(x/2)*cbrt(x)"}) {
    const ParsedExpression f = parse(formula);
    const std::vector<std::string> texts = derivative_texts(f, "x", 4);
    ASSERT_EQ(texts.size(), 5u) << formula;
    Expr order = simplify(f.root);
    for (unsigned k = 0; k <= 4; ++k) {
      if (k > 0) order = simplify(differentiate(order, "x"));
      EXPECT_EQ(texts[k], expr_to_text(simplify(order))) << formula << ", order " << k;
    }
  }
  EXPECT_EQ(derivative_texts(parse("0 - -sin(x)"), "x", 2),
            (std::vector<std::string>{"sin(x)", "cos(x)", "-sin(x)"}));
}

TEST(DerivativeText, LeavesItsInputUnchanged) {
  const ParsedExpression f = parse("x^3 + sin(x)");
  const Expr before = f.root;
  (void)derivative_text(f, "x", 3);
  EXPECT_EQ(f.root, before);
}

}  // namespace
}  // namespace norva::core
