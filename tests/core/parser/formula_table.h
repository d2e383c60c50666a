// The formulas on which every evaluation path (tree walk, compiled program, jets) must
// agree with the tree walk: every operator, function and constant, the checks and their
// errors, unbound names, nesting and implicit products. Variables x and Y.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/parser/parser.h"
#include "core/support/result.h"

namespace norva::core {

// A result as compared between evaluation paths: values bit for bit, except that every NaN
// is alike (which NaN comes out of an operation on two NaNs depends on operand order in the
// machine code, which C++ leaves open); errors by their display text.
inline std::string describe_result(const Result<double>& result) {
  if (!result) return "error " + result.error().display();
  if (std::isnan(*result)) return "NaN";
  return "value bits " + std::to_string(std::bit_cast<std::uint64_t>(*result));
}

// A formula of the table, parsed; a formula that does not parse fails the test.
inline ParsedExpression parsed_formula(const std::string& text) {
  Result<ParsedExpression> result = parse_expression(text);
  EXPECT_TRUE(result.ok()) << text << ": " << (result ? "" : result.error().display());
  return result ? std::move(*result) : ParsedExpression{};
}

// The values of x the paths are compared at: signed zeros, a tiny and a huge value, π/2,
// the factorial's limit, both infinities and NaN.
inline const std::vector<double> kFormulaPoints = [] {
  const double inf = std::numeric_limits<double>::infinity();
  return std::vector<double>{-2.0, -1.0, -0.0,  0.0,   1e-16, 0.5,  1.0,         1.5707963267948966,
                             2.0,  3.7,  171.0, 1e300, inf,   -inf, std::nan("")};
}();

inline constexpr const char* kEvaluatorFormulas[] = {"x^2 + 3*x - 5",
                                                     "sin(x)*exp(-x^2/4)",
                                                     "sqrt(x^2 + y^2)",
                                                     "(x+1)*(x-1)/(x^2+1)",
                                                     "log(x+2) + cos(3*x)^2",
                                                     "2*x^3 + 3*x^2 + 4*x + 5",
                                                     "-x^2",
                                                     "x^-2",
                                                     "x^3",
                                                     "x^0.5",
                                                     "2^x",
                                                     "x^y",
                                                     "(-8)^(1/3) + x",
                                                     "x % y",
                                                     "y % x",
                                                     "x / y",
                                                     "1/(x - 2)",
                                                     "x/1e-16",
                                                     "y + 1/0",
                                                     "1/0 + y",
                                                     "z + x",
                                                     "x + z",
                                                     "foo(x, 1/y)",
                                                     "foo(1/0) * z",
                                                     "sin(x, y)",
                                                     "log(x, y)",
                                                     "atan2(y, x)",
                                                     "fact(x)",
                                                     "npr(x, y)",
                                                     "ncr(y, x)",
                                                     "mod(x, y)",
                                                     "pow(x, y)",
                                                     "tan(x) + cot(x) + sec(x) + csc(x)",
                                                     "asin(x) + acos(y)",
                                                     "acosh(x) * atanh(y/8)",
                                                     "ln(x) - log10(y) + log2(x)",
                                                     "round(x) + floor(y) - ceil(x)",
                                                     "sign(x) * abs(y) + cbrt(x)",
                                                     "PI*x + E*y + kb*Na",
                                                     "2 pi x",
                                                     "--x",
                                                     "+-+y",
                                                     "3 \u00D7 x \u00F7 2 \u2212 1",
                                                     "e^x",
                                                     "x^2^y",
                                                     "sqrt(-1) + x",
                                                     "1 + 2*3 - 4/5",
                                                     "sin(pi/2) + x",
                                                     "fact(171) + x",
                                                     "sqrt(x) + sqrt(-y)",
                                                     "exp(1000) - exp(1000) + x",
                                                     "(x + 1)(y - 1)(x y)",
                                                     "(x+1) % (y-1)",
                                                     "(x+1) / (y-1)",
                                                     "x^(y-1)",
                                                     "(x+y)^2",
                                                     "-(x - y) + -(3)",
                                                     "x % 0.5 + x % 1e-16",
                                                     "x - y - 1",
                                                     "2^x^y"};

}  // namespace norva::core
