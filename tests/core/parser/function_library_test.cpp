// The built-in functions through parse + evaluate_expr: values, argument counts, domain
// checks and their exact texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/parser/evaluator.h"
#include "core/parser/function_library.h"
#include "core/parser/parser.h"

namespace norva::core {
namespace {

// Bound as "nan" in evaluate_text so the NaN rows can be written as text.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// nan is bound to NaN so the NaN rules can be exercised from text.
Result<double> evaluate_text(const std::string& text) {
  const Result<ParsedExpression> parsed = parse_expression(text);
  // A parse failure is returned as is, so rows such as the count errors carry the parser's kind
  // and text.
  if (!parsed) return parsed.error();
  // "big" is 1e300, which is past the factorial limit and far past any integer range.
  return evaluate_expr(parsed->root, VariableMap{{"nan", kNaN}, {"big", 1e300}});
}

struct ValueCase {
  std::string input;
  double expected;  // NaN means: the value is NaN
};

class FunctionValue : public testing::TestWithParam<ValueCase> {};

// EXPECT_DOUBLE_EQ allows a few ulps, so library rounding in sin(pi/2) and the like still passes.
// NaN rows compare with isnan.
TEST_P(FunctionValue, Matches) {
  const Result<double> value = evaluate_text(GetParam().input);
  ASSERT_TRUE(value.ok()) << GetParam().input << ": " << value.error().display();
  if (std::isnan(GetParam().expected)) {
    EXPECT_TRUE(std::isnan(*value)) << GetParam().input << " gave " << *value;
  } else {
    EXPECT_DOUBLE_EQ(*value, GetParam().expected) << GetParam().input;
  }
}

// Near-integers are accepted: factorial(4.0000000001) = 24. nPr takes n = 5.4 as 5. For npr(1e19,
// 1), n is clamped to the largest 64-bit integer. acot(0) = pi/2 and arccot(-1) = 3pi/4, so acot's
// range is (0, pi). pow(-8, 1/3) yields NaN, whereas the ^ operator reports an error. round(-2.5)
// rounds away from zero to -3. sign follows the sign bit, so sign(-0) = -1.
INSTANTIATE_TEST_SUITE_P(
    Table, FunctionValue,
    testing::Values(
        ValueCase{"sin(pi/2)", 1.0}, ValueCase{"cos(pi)", -1.0}, ValueCase{"sec(0)", 1.0},
        ValueCase{"tan(pi/4)", 1.0}, ValueCase{"cot(pi/4)", 1.0}, ValueCase{"csc(pi/2)", 1.0},
        ValueCase{"arcsin(1)", 1.5707963267948966}, ValueCase{"acos(-1)", 3.141592653589793},
        ValueCase{"arctan(1)", 0.7853981633974483}, ValueCase{"acot(0)", 1.5707963267948966},
        ValueCase{"arccot(-1)", 2.356194490192345},
        // The first argument is the ordinate.
        ValueCase{"atan2(1, 0)", 1.5707963267948966}, ValueCase{"atan2(0, -1)", 3.141592653589793},
        ValueCase{"sinh(0)+cosh(0)+tanh(0)", 1.0}, ValueCase{"arcsinh(0)", 0.0},
        ValueCase{"acosh(1)", 0.0}, ValueCase{"arctanh(0.5)", 0.5493061443340548},
        ValueCase{"exp(0)", 1.0}, ValueCase{"exp(1000)", kInf}, ValueCase{"log(e)", 1.0},
        ValueCase{"ln(e^2)", 2.0}, ValueCase{"log(8, 2)", 3.0}, ValueCase{"log10(1000)", 3.0},
        ValueCase{"log2(8)", 3.0}, ValueCase{"sqrt(16)", 4.0}, ValueCase{"SQRT(4)", 2.0},
        ValueCase{"cbrt(-8)", -2.0}, ValueCase{"abs(-2.5)", 2.5}, ValueCase{"fact(0)", 1.0},
        ValueCase{"fact(1)", 1.0}, ValueCase{"fact(5)", 120.0},
        ValueCase{"factorial(4.0000000001)", 24.0}, ValueCase{"fact(170)", 7.257415615307994e306},
        ValueCase{"npr(5, 2)", 20.0}, ValueCase{"nPr(5.4, 2)", 20.0}, ValueCase{"npr(5, 0)", 1.0},
        ValueCase{"npr(big, 0)", 1.0}, ValueCase{"npr(1e19, 1)", 9223372036854775807.0},
        ValueCase{"ncr(5, 2)", 10.0}, ValueCase{"comb(5, 2)", 10.0},
        ValueCase{"nCr(52, 5)", 2598960.0}, ValueCase{"ncr(5, 5)", 1.0},
        // Huge counts overflow to infinity instead of looping for ages.
        ValueCase{"npr(1e18, 1e18)", kInf}, ValueCase{"ncr(1e18, 5e17)", kInf},
        ValueCase{"pow(2, 10)", 1024.0}, ValueCase{"pow(-8, 1/3)", kNaN},
        ValueCase{"mod(-7, 3)", -1.0}, ValueCase{"mod(7.5, 2)", 1.5},
        ValueCase{"floor(-1.5)", -2.0}, ValueCase{"ceil(-1.5)", -1.0}, ValueCase{"round(2.5)", 3.0},
        ValueCase{"round(-2.5)", -3.0}, ValueCase{"sign(0)", 1.0}, ValueCase{"sign(-0)", -1.0},
        ValueCase{"signum(-3)", -1.0},
        // Unchecked functions pass NaN through; "if" checks let NaN pass.
        ValueCase{"sign(nan)", kNaN}, ValueCase{"sin(nan)", kNaN}, ValueCase{"tan(nan)", kNaN},
        ValueCase{"cot(nan)", kNaN}, ValueCase{"log(nan, 2)", kNaN}, ValueCase{"mod(nan, 2)", kNaN},
        ValueCase{"pow(nan, 2)", kNaN}));

// abs(-0) must give +0, not -0, which compare equal, so the sign bit is tested directly.
TEST(FunctionValue, AbsClearsTheSignBit) {
  const Result<double> value = evaluate_text("abs(-0)");
  ASSERT_TRUE(value.ok());
  EXPECT_FALSE(std::signbit(*value));
}

struct ErrorCase {
  std::string input;
  ErrorKind kind;
  std::string detail;
};

class FunctionError : public testing::TestWithParam<ErrorCase> {};

// Kind and detail are checked separately, not the combined display text used in the evaluator
// tests.
TEST_P(FunctionError, ExactKindAndText) {
  const Result<double> value = evaluate_text(GetParam().input);
  ASSERT_FALSE(value.ok()) << GetParam().input << " gave " << *value;
  EXPECT_EQ(value.error().kind, GetParam().kind) << GetParam().input;
  EXPECT_EQ(value.error().detail, GetParam().detail) << GetParam().input;
}

constexpr ErrorKind kDomain = ErrorKind::Domain;
constexpr ErrorKind kParse = ErrorKind::Parse;

// Domain texts name the canonical lower-case function, so ARCCOS prints as acos and comb as nCr.
// Arguments are printed after the conversion the check uses: -0.6 shows as -1 and -1e300 clamps to
// the smallest 64-bit integer. -1e-7 prints in fixed notation, NaN as "NaN" and an infinite
// argument as "-inf". The factorial limit is reported as InvalidParameter rather than Domain. mod
// by zero is DivisionByZero.
INSTANTIATE_TEST_SUITE_P(
    Domains, FunctionError,
    testing::Values(
        ErrorCase{"tan(pi/2)", kDomain, "tan(1.5707963267948966) asimptot / tanımsız değer"},
        ErrorCase{"cot(0)", kDomain, "cot(0) asimptot / tanımsız değer"},
        ErrorCase{"sec(pi/2)", kDomain, "sec(1.5707963267948966) tanımsız"},
        ErrorCase{"csc(0)", kDomain, "csc(0) tanımsız"},
        ErrorCase{"asin(2)", kDomain, "asin(2) için girdi [-1, 1] aralığında olmalıdır"},
        ErrorCase{"ARCCOS(-1.5)", kDomain, "acos(-1.5) için girdi [-1, 1] aralığında olmalıdır"},
        ErrorCase{"acosh(0.5)", kDomain, "acosh(0.5) için girdi >= 1 olmalıdır"},
        ErrorCase{"atanh(1)", kDomain, "atanh(1) için girdi (-1, 1) açık aralığında olmalıdır"},
        ErrorCase{"ln(0)", kDomain, "Logaritma argümanı pozitif olmalıdır: ln(0)"},
        ErrorCase{"LOG(-1)", kDomain, "Logaritma argümanı pozitif olmalıdır: log(-1)"},
        ErrorCase{"log10(0)", kDomain, "log10 argümanı pozitif olmalıdır: log10(0)"},
        ErrorCase{"log2(-2)", kDomain, "log2 argümanı pozitif olmalıdır: log2(-2)"},
        ErrorCase{"log(8, 1)", kDomain,
                  "log(x, b) için x > 0, b > 0 ve b != 1 olmalıdır: log(8, 1)"},
        ErrorCase{"log(-8, 0.5)", kDomain,
                  "log(x, b) için x > 0, b > 0 ve b != 1 olmalıdır: log(-8, 0.5)"},
        ErrorCase{"sqrt(-4)", kDomain, "Karekök negatif olamaz: sqrt(-4)"},
        ErrorCase{"sqrt(-1e-7)", kDomain, "Karekök negatif olamaz: sqrt(-0.0000001)"},
        ErrorCase{"fact(2.5)", kDomain, "Faktöriyel negatif veya kesirli olamaz: fact(2.5)"},
        ErrorCase{"fact(-1)", kDomain, "Faktöriyel negatif veya kesirli olamaz: fact(-1)"},
        ErrorCase{"fact(171)", ErrorKind::InvalidParameter,
                  "Faktöriyel taşmasını önlemek için n <= 170 olmalıdır."},
        ErrorCase{"factorial(big)", ErrorKind::InvalidParameter,
                  "Faktöriyel taşmasını önlemek için n <= 170 olmalıdır."},
        ErrorCase{"ncr(2, 5)", kDomain, "nCr(2, 5) için 0 <= r <= n olmalıdır"},
        ErrorCase{"comb(5, -0.6)", kDomain, "nCr(5, -1) için 0 <= r <= n olmalıdır"},
        ErrorCase{"npr(2, 5)", kDomain, "nPr(2, 5) için 0 <= r <= n olmalıdır"},
        ErrorCase{"npr(-1e300, 2)", kDomain,
                  "nPr(-9223372036854775808, 2) için 0 <= r <= n olmalıdır"},
        ErrorCase{"mod(1, 0)", ErrorKind::DivisionByZero, "mod(a, b) bölen sıfır olamaz"},
        // "unless" checks fail for NaN.
        ErrorCase{"asin(nan)", kDomain, "asin(NaN) için girdi [-1, 1] aralığında olmalıdır"},
        ErrorCase{"sqrt(nan)", kDomain, "Karekök negatif olamaz: sqrt(NaN)"},
        ErrorCase{"ln(nan)", kDomain, "Logaritma argümanı pozitif olmalıdır: ln(NaN)"},
        ErrorCase{"atanh(nan)", kDomain, "atanh(NaN) için girdi (-1, 1) açık aralığında olmalıdır"},
        ErrorCase{"fact(nan)", kDomain, "Faktöriyel negatif veya kesirli olamaz: fact(NaN)"},
        ErrorCase{"sqrt(-exp(1000))", kDomain, "Karekök negatif olamaz: sqrt(-inf)"}));

// Fixed-count functions echo the name as written ('SQRT', 'Fact') in their count error, while log,
// atan2, nPr, nCr, pow and mod use texts of their own. An unknown name is reported as a parse
// error, with its spelling kept.
INSTANTIATE_TEST_SUITE_P(
    Counts, FunctionError,
    testing::Values(
        ErrorCase{"SQRT(4, 1)", kParse, "'SQRT' fonksiyonu 1 parametre bekler, 2 sağlandı"},
        ErrorCase{"sin()", kParse, "'sin' fonksiyonu 1 parametre bekler, 0 sağlandı"},
        ErrorCase{"Fact(1,2,3)", kParse, "'Fact' fonksiyonu 1 parametre bekler, 3 sağlandı"},
        ErrorCase{"log(1, 2, 3)", kParse,
                  "log fonksiyonu 1 veya 2 parametre bekler: log(x) veya log(x, taban)"},
        ErrorCase{"log()", kParse,
                  "log fonksiyonu 1 veya 2 parametre bekler: log(x) veya log(x, taban)"},
        ErrorCase{"atan2(1)", kParse, "atan2 2 parametre bekler"},
        ErrorCase{"npr(1)", kParse, "nPr(n, r) 2 parametre bekler"},
        ErrorCase{"comb(1, 2, 3)", kParse, "nCr(n, r) 2 parametre bekler"},
        ErrorCase{"pow(2)", kParse, "pow(x, y) 2 parametre bekler"},
        ErrorCase{"MOD()", kParse, "mod(a, b) 2 parametre bekler"},
        ErrorCase{"foo(1)", kParse, "Desteklenmeyen fonksiyon çağrısı: 'foo'"},
        ErrorCase{"Foo()", kParse, "Desteklenmeyen fonksiyon çağrısı: 'Foo'"},
        // Capital Turkish İ lower-cases to i + combining dot, so this is no known name.
        ErrorCase{"S\u0130N(1)", kParse, "Desteklenmeyen fonksiyon çağrısı: 'S\u0130N'"}));

// The table itself: aliases are the same entry, and no entry answers to an empty name
// (entries without an alias keep an empty second name).
TEST(FunctionTable, AliasesShareTheirEntryAndEmptyNamesFindNothing) {
  // Each pair is a primary name and an alias that must resolve to the very same table entry,
  // compared by pointer.
  const std::pair<const char*, const char*> aliases[] = {
      {"asin", "arcsin"},   {"acos", "arccos"},   {"atan", "arctan"},   {"acot", "arccot"},
      {"asinh", "arcsinh"}, {"acosh", "arccosh"}, {"atanh", "arctanh"}, {"fact", "factorial"},
      {"ncr", "comb"},      {"sign", "signum"}};
  for (const auto& [name, alias] : aliases) {
    ASSERT_NE(find_function(name), nullptr) << name;
    EXPECT_EQ(find_function(name), find_function(alias)) << alias;
  }
  // Entries with no alias hold an empty second name, and that empty name must not match a lookup
  // for "".
  EXPECT_EQ(find_function(""), nullptr);
  EXPECT_EQ(find_function("SIN"), nullptr);  // callers fold the case first
  // A call node with an empty name goes through the same lookup and ends in the unknown-function
  // error.
  const Result<double> unnamed = evaluate_expr(call("", {number(1)}), VariableMap{});
  ASSERT_FALSE(unnamed.ok());
  EXPECT_EQ(unnamed.error().detail, "Desteklenmeyen fonksiyon çağrısı: ''");
}

}  // namespace
}  // namespace norva::core
