/*
 * Checks parse_expression in three ways. One parameterized table compares each parsed tree with a
 * tree built from the helper constructors. Another evaluates the parsed text with x bound to 3. A
 * third checks each refusal for its error kind, its exact detail text and the byte offset written
 * through the optional out-parameter. Each table row becomes its own TEST_P instance, so a new
 * case is just a new row.
 */
#include "core/parser/parser.h"

#include <gtest/gtest.h>

#include <string>

#include "core/parser/evaluator.h"

namespace norva::core {
namespace {

using B = BinaryOperator;

// Short builders keep the expected trees readable: n, v and neg wrap number, variable and a Neg
// unary node.
Expr n(double value) {
  return number(value);
}
Expr v(std::string name) {
  return variable(std::move(name));
}
Expr neg(Expr operand) {
  return unary(UnaryOperator::Neg, std::move(operand));
}

// These hold pi and e to full double precision, because the parser turns those names into plain
// number nodes and the expected trees must compare exactly equal to them.
const double kPi = 3.141592653589793;
const double kE = 2.718281828459045;

struct TreeCase {
  std::string input;
  Expr expected;
};

class ParsesTo : public testing::TestWithParam<TreeCase> {};

// The whole tree is compared with EXPECT_EQ, so one misplaced node fails the row. A failed parse
// prints the error's display text and stops before the tree comparison.
TEST_P(ParsesTo, ExpectedTree) {
  const Result<ParsedExpression> parsed = parse_expression(GetParam().input);
  ASSERT_TRUE(parsed.ok()) << parsed.error().display();
  EXPECT_EQ(parsed->root, GetParam().expected) << GetParam().input;
}

// "a b/c" becomes (a*b)/c: implicit multiplication sits at the level of * and /, so it groups to
// the left. "-2^-2" becomes -(2^(-2)) because a leading minus covers the whole power while the
// exponent carries its own sign; the value table below gives -0.25 for it.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ParsesTo,
    testing::Values(
        // Implicit multiplication.
        TreeCase{"2x", binary(B::Mul, n(2), v("x"))},
        TreeCase{"2(3+1)", binary(B::Mul, n(2), binary(B::Add, n(3), n(1)))},
        TreeCase{"(1+2)(3+4)",
                 binary(B::Mul, binary(B::Add, n(1), n(2)), binary(B::Add, n(3), n(4)))},
        TreeCase{"2 pi", binary(B::Mul, n(2), n(kPi))},
        TreeCase{"x y", binary(B::Mul, v("x"), v("y"))},
        TreeCase{"2x^2", binary(B::Mul, n(2), binary(B::Pow, v("x"), n(2)))},
        TreeCase{"a b/c", binary(B::Div, binary(B::Mul, v("a"), v("b")), v("c"))},
        // Calls: an identifier directly followed by '(' is always a call.
        TreeCase{"x(2)", call("x", {n(2)})}, TreeCase{"sin()", call("sin", {})},
        TreeCase{"Max(1, x; 2)", call("Max", {n(1), v("x"), n(2)})},
        TreeCase{"f (x)", call("f", {v("x")})},
        // Left associativity and precedence.
        TreeCase{"1-2-3", binary(B::Sub, binary(B::Sub, n(1), n(2)), n(3))},
        TreeCase{"8/4/2", binary(B::Div, binary(B::Div, n(8), n(4)), n(2))},
        TreeCase{"1+2*3", binary(B::Add, n(1), binary(B::Mul, n(2), n(3)))},
        TreeCase{"7 % 3", binary(B::Mod, n(7), n(3))},
        TreeCase{"2^3^2", binary(B::Pow, n(2), binary(B::Pow, n(3), n(2)))},
        // A leading minus covers the whole power after it; a minus after ^ is read as a
        // signed operand.
        TreeCase{"-x^2", neg(binary(B::Pow, v("x"), n(2)))},
        TreeCase{"-2^-2", neg(binary(B::Pow, n(2), neg(n(2))))},
        TreeCase{"2^-x^2", binary(B::Pow, n(2), neg(binary(B::Pow, v("x"), n(2))))},
        TreeCase{"2*-3^2", binary(B::Mul, n(2), neg(binary(B::Pow, n(3), n(2))))},
        TreeCase{"(-2)^2", binary(B::Pow, neg(n(2)), n(2))}, TreeCase{"--3", neg(neg(n(3)))},
        TreeCase{"+-+3", neg(n(3))}, TreeCase{"1 - -x", binary(B::Sub, n(1), neg(v("x")))},
        // Constants fold case-insensitively; other names stay as typed.
        TreeCase{"PI + Pi + \u03C0", binary(B::Add, binary(B::Add, n(kPi), n(kPi)), n(kPi))},
        TreeCase{"E", n(kE)}, TreeCase{"X", v("X")},
        TreeCase{"KB*Na", binary(B::Mul, n(1.380649e-23), n(6.02214076e+23))},
        TreeCase{"\u03B8+1", binary(B::Add, v("\u03B8"), n(1))}));

// Outer white space is dropped, including ideographic space, tab, no-break space and newline. The
// single inner spaces of "x + 1" stay in source.
TEST(ParseExpression, KeepsTheTrimmedSource) {
  const Result<ParsedExpression> parsed = parse_expression(" \u3000\tx + 1\u00A0\n");
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed->source, "x + 1");
}

struct ValueCase {
  std::string input;
  double expected;
};

class ParsesAndEvaluatesTo : public testing::TestWithParam<ValueCase> {};

// Every row binds only x = 3, so "-x^2" is -(3^2) = -9. "2X" gives 6, so the evaluator finds the x
// binding under X, even though the tree table shows the parser keeps X as typed.
TEST_P(ParsesAndEvaluatesTo, ExpectedValue) {
  const Result<ParsedExpression> parsed = parse_expression(GetParam().input);
  ASSERT_TRUE(parsed.ok()) << parsed.error().display();
  const Result<double> value = evaluate_expr(parsed->root, VariableMap{{"x", 3.0}});
  ASSERT_TRUE(value.ok()) << value.error().display();
  EXPECT_EQ(*value, GetParam().expected) << GetParam().input;
}

// "1.2.3" reads as the numbers 1.2 and .3 joined by implicit multiplication, so the row expects
// 1.2 * 0.3. "2e" is 2 times the constant e, not a number with an unfinished exponent.
INSTANTIATE_TEST_SUITE_P(Readings, ParsesAndEvaluatesTo,
                         testing::Values(ValueCase{"-2^2", -4.0}, ValueCase{"-x^2", -9.0},
                                         ValueCase{"-2^-2", -0.25}, ValueCase{"2^-2", 0.25},
                                         ValueCase{"2^-1", 0.5}, ValueCase{"2^3^2", 512.0},
                                         ValueCase{"--3", 3.0}, ValueCase{"+-+3", -3.0},
                                         ValueCase{"2 3", 6.0}, ValueCase{"7 % 3", 1.0},
                                         ValueCase{"3 \u00D7 4 \u00F7 2 \u2212 1", 5.0},
                                         ValueCase{"1.2.3", 1.2 * 0.3}, ValueCase{"2e", 2.0 * kE},
                                         ValueCase{"2X", 6.0}));

struct ErrorCase {
  std::string input;
  std::string detail;
  std::size_t stopped_at;  // byte offset where parsing stopped
};

class FailsToParse : public testing::TestWithParam<ErrorCase> {};

// stopped_at starts at 9999, so a parse that never writes the out-parameter fails the offset check
// instead of passing by chance.
TEST_P(FailsToParse, WithExactDetailAndPlace) {
  std::size_t stopped_at = 9999;
  const Result<ParsedExpression> parsed = parse_expression(GetParam().input, &stopped_at);
  ASSERT_FALSE(parsed.ok()) << GetParam().input;
  EXPECT_EQ(parsed.error().kind, ErrorKind::Parse);
  EXPECT_EQ(parsed.error().detail, GetParam().detail) << GetParam().input;
  EXPECT_EQ(stopped_at, GetParam().stopped_at) << GetParam().input;
}

// The detail strings are compared byte for byte, so they must match the parser's text exactly,
// non-ASCII letters included. kEmpty is the detail for blank input and kEnd the detail for input
// that ends too early.
const std::string kEmpty = "İfade boş olamaz, lütfen geçerli bir fonksiyon girin.";
const std::string kEnd = "Beklenmeyen girdi sonu (ifade eksik)";
// kClose is the detail for an unclosed group. "(1+2,3)" stops at the comma, offset 4, with this
// detail, because a comma cannot continue a parenthesized group outside a call. For the
// extra-token rows, the number inside the message matches the token's index ("sin(x) )" gives 4),
// while stopped_at gives its byte offset, 7.
const std::string kClose = "Kapanış parantezi ')' eksik";

// A misplaced symbol is quoted as typed; the place is the token at fault, or the end of the
// text when it ended too early (offsets count bytes, so "π" and "·" take two).
INSTANTIATE_TEST_SUITE_P(
    Table, FailsToParse,
    testing::Values(ErrorCase{"", kEmpty, 0}, ErrorCase{" \t\u3000\u00A0\n", kEmpty, 0},
                    ErrorCase{"5%", kEnd, 2}, ErrorCase{"2^", kEnd, 2}, ErrorCase{"-", kEnd, 1},
                    ErrorCase{"++", kEnd, 2}, ErrorCase{"1+", kEnd, 2}, ErrorCase{"f(", kEnd, 2},
                    ErrorCase{"  1+  ", kEnd, 4},
                    ErrorCase{"max(1,)", "Beklenmeyen sembol: ')'", 6},
                    ErrorCase{"*2", "Beklenmeyen sembol: '*'", 0},
                    ErrorCase{"2*/3", "Beklenmeyen sembol: '/'", 2},
                    ErrorCase{"2^^3", "Beklenmeyen sembol: '^'", 2},
                    ErrorCase{"%", "Beklenmeyen sembol: '%'", 0},
                    ErrorCase{"(,1)", "Beklenmeyen sembol: ','", 1},
                    ErrorCase{"f(1;;2)", "Beklenmeyen sembol: ';'", 4},
                    ErrorCase{"()", "Beklenmeyen sembol: ')'", 1},
                    ErrorCase{"2 \u00B7 \u00B7 3", "Beklenmeyen sembol: '\u00B7'", 5},
                    ErrorCase{"\u03C0+\u00F7", "Beklenmeyen sembol: '\u00F7'", 3},
                    ErrorCase{"(1+2", kClose, 4}, ErrorCase{"(1+2,3)", kClose, 4},
                    ErrorCase{"1+2)", "Beklenmeyen fazladan karakter veya belirteç konumu: 3", 3},
                    ErrorCase{"1,5", "Beklenmeyen fazladan karakter veya belirteç konumu: 1", 1},
                    ErrorCase{"sin(x) )", "Beklenmeyen fazladan karakter veya belirteç konumu: 4",
                              7},
                    ErrorCase{"SIN(1 2", "'SIN' fonksiyon çağrısında ')' veya ',' bekleniyordu", 7},
                    ErrorCase{"f(1;2", "'f' fonksiyon çağrısında ')' veya ',' bekleniyordu", 5},
                    ErrorCase{"a$b", "Tanınmayan karakter: '$'", 1},
                    ErrorCase{" \u03B1+1", "Tanınmayan karakter: '\u03B1'", 1},
                    ErrorCase{"\u03C0\u03B1", "Tanınmayan karakter: '\u03B1'", 2},
                    ErrorCase{"1+.", "Geçersiz sayı formatı: '.'", 2}));

}  // namespace
}  // namespace norva::core
