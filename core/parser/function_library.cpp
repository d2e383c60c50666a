/*
 * Holds the table of built-in functions and the lookup and dispatch over it. Each entry carries a
 * numeric value, an optional domain check with its error, an Expr builder for the derivative and a
 * jet rule from jet_rules; most entries come from the unchecked, checked and two_arguments
 * helpers, and log is written out. find_function resolves an already lower-cased name to an entry.
 * apply_function then picks the one- or two-argument path from the argument count and the entry's
 * arity, and it always runs the domain check before the value. power_derivative and
 * remainder_derivative sit outside the anonymous namespace, so code beyond the pow and mod entries
 * can call them.
 */
#include "core/parser/function_library.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/support/number_format.h"

namespace norva::core {

namespace {

// π/2, used by acot as π/2 − atan(x), which keeps acot's values in (0, π) rather than atan's
// (−π/2, π/2).
constexpr double kHalfPi = 1.5707963267948966;
// ln 10 as a plain number node in log10's derivative 1/(u·ln 10); log2 instead builds an ln(2)
// call.
constexpr double kLnTen = 2.302585092994046;

EngineError domain(std::string detail) {
  return make_error(ErrorKind::Domain, std::move(detail));
}

EngineError parse(std::string detail) {
  return make_error(ErrorKind::Parse, std::move(detail));
}

std::string plain(double x) {
  return format_plain(x);
}

// ---- Checks shared by several functions --------------------------------------------------

// An asymptote of tan, sec (cos x = 0) or of cot, csc (sin x = 0). NaN passes.
bool off_cos_zero(double x) {
  // With the 1e-12 band, x = π/2 in double (cos ≈ 6.1e-17) counts as the asymptote and is
  // rejected.
  return !(std::fabs(std::cos(x)) < 1e-12);
}
bool off_sin_zero(double x) {
  return !(std::fabs(std::sin(x)) < 1e-12);
}
// NaN fails here, so asin(NaN) and acos(NaN) give a domain error, unlike tan, whose check lets NaN
// through.
bool in_unit_interval(double x) {
  return std::fabs(x) <= 1.0;
}
// Rejects 0, where std::log would give −inf, as well as negatives and NaN.
bool positive(double x) {
  return x > 0.0;
}

// ---- Factorial, permutations, combinations -----------------------------------------------

bool is_factorial_argument(double x) {
  // Allows x within 1e-9 of a non-negative integer, so 5.0000000001 counts as 5; NaN fails both
  // comparisons.
  return x >= 0.0 && std::fabs(round_half_away(x) - x) <= 1e-9;
}

// 170! ≈ 7.26e306 still fits in a double, and 171! overflows it.
bool accepts_factorial(double x) {
  return is_factorial_argument(x) && round_half_away(x) <= 170.0;
}

// Runs whenever accepts_factorial fails: negative or fractional input is a domain error, and any
// other rejected input must be above 170.
EngineError reject_factorial(double x) {
  if (!is_factorial_argument(x)) {
    return domain("Faktöriyel negatif veya kesirli olamaz: fact(" + plain(x) + ")");
  }
  return make_error(ErrorKind::InvalidParameter,
                    "Faktöriyel taşmasını önlemek için n <= 170 olmalıdır.");
}

// Relies on accepts_factorial having run, so n lies in [0, 170] and the int cast is exact; n = 0
// or 1 skips the loop and gives 1, and fact(5) = 2·3·4·5 = 120.
double factorial(double x) {
  const int n = static_cast<int>(round_half_away(x));
  double product = 1.0;
  for (int i = 2; i <= n; ++i) product *= static_cast<double>(i);
  return product;
}

// n!/(n − r)! as the product of the top r factors; nPr(5, 2) multiplies i = 4 and 5, giving 20.
Result<double> permutations(double a, double b) {
  const std::int64_t n = saturating_to_int64(round_half_away(a));
  const std::int64_t r = saturating_to_int64(round_half_away(b));
  if (!(r >= 0 && r <= n)) {
    return domain("nPr(" + std::to_string(n) + ", " + std::to_string(r) +
                  ") için 0 <= r <= n olmalıdır");
  }
  if (r == 0) return 1.0;
  double product = 1.0;
  // Every factor is at least 1, so once the product is infinite it stays infinite; the
  // early stop keeps huge n and r from running for ages without changing the result.
  for (std::int64_t i = n - r + 1; i <= n && !std::isinf(product); ++i) {
    product *= static_cast<double>(i);
    // Stops after the last factor when n is the int64 maximum, because ++i would overflow there.
    if (i == std::numeric_limits<std::int64_t>::max()) break;
  }
  return product;
}

// Uses the symmetric k = min(r, n − r). Each step leaves C(n − k + i, i), an integer in exact
// arithmetic, and the final rounding removes float drift. nCr(5, 3): k = 2, then 1·4/1 = 4, then
// 4·5/2 = 10.
Result<double> combinations(double a, double b) {
  const std::int64_t n = saturating_to_int64(round_half_away(a));
  const std::int64_t r = saturating_to_int64(round_half_away(b));
  if (n < r || n < 0 || r < 0) {
    return domain("nCr(" + std::to_string(n) + ", " + std::to_string(r) +
                  ") için 0 <= r <= n olmalıdır");
  }
  const std::int64_t k = std::min(r, n - r);
  // k < 1 means r = 0 or r = n, and both give 1.
  if (k < 1) return 1.0;
  double accumulator = 1.0;
  // Each step multiplies by (n - k + i) / i >= 1, so an infinite accumulator stays
  // infinite; stopping there bounds the loop without changing the result.
  for (std::int64_t i = 1; i <= k && !std::isinf(accumulator); ++i) {
    accumulator = accumulator * static_cast<double>(n - k + i) / static_cast<double>(i);
  }
  return round_half_away(accumulator);
}

// A base within 1e-14 of 1 is refused because ln b would be near zero in the divisor; log(8, 2) =
// ln 8 / ln 2 = 3.
Result<double> logarithm_to_base(double a, double b) {
  if (a <= 0.0 || b <= 0.0 || std::fabs(b - 1.0) < 1e-14) {
    return domain("log(x, b) için x > 0, b > 0 ve b != 1 olmalıdır: log(" + plain(a) + ", " +
                  plain(b) + ")");
  }
  return std::log(a) / std::log(b);
}

// A divisor below 1e-15 in size counts as zero. std::fmod keeps the sign of a, so mod(−7, 3) = −1.
Result<double> remainder(double a, double b) {
  if (std::fabs(b) < 1e-15) {
    return make_error(ErrorKind::DivisionByZero, "mod(a, b) bölen sıfır olamaz");
  }
  return std::fmod(a, b);
}

// ---- Derivative rules: trees in the shape the printer shows ------------------------------

Expr op(BinaryOperator o, Expr a, Expr b) {
  return binary(o, std::move(a), std::move(b));
}
Expr one_over(Expr denominator) {
  return op(BinaryOperator::Div, number(1), std::move(denominator));
}
Expr squared(Expr base) {
  return op(BinaryOperator::Pow, std::move(base), number(2));
}
Expr negated(Expr e) {
  return unary(UnaryOperator::Neg, std::move(e));
}
Expr apply(const char* name, const Expr& u) {
  return call(name, {u});
}
Expr natural_log(const Expr& u) {
  return apply("ln", u);
}
// The derivative 1/u shared by the ln entry and by one-argument log.
Expr one_over_argument(const Expr& u) {
  return one_over(u);
}
// 1 / sqrt(1 - u^2), the derivative of asin and, negated, of acos.
Expr inverse_sine_factor(const Expr& u) {
  // For u = x this builds 1 / sqrt(1 − x^2).
  return one_over(apply("sqrt", op(BinaryOperator::Sub, number(1), squared(u))));
}
// 1 / (1 + u^2), the derivative of atan and, negated, of acot.
Expr inverse_tangent_factor(const Expr& u) {
  return one_over(op(BinaryOperator::Add, number(1), squared(u)));
}
// Step functions are flat wherever they have a derivative.
Expr zero_factor(const Expr&) {
  return number(0);
}

// log(a, b) = ln a / ln b: 1 / (a·ln(b)) for a fixed base, else the quotient rule.
Expr log_base_derivative(const DerivativeArguments& g) {
  if (!g.b_varies) {
    return op(BinaryOperator::Mul, one_over(op(BinaryOperator::Mul, g.a, natural_log(g.b))),
              g.da);
  }
  Expr numerator =
      op(BinaryOperator::Sub,
         op(BinaryOperator::Mul, op(BinaryOperator::Div, g.da, g.a), natural_log(g.b)),
         op(BinaryOperator::Mul, natural_log(g.a), op(BinaryOperator::Div, g.db, g.b)));
  return op(BinaryOperator::Div, std::move(numerator), squared(natural_log(g.b)));
}

// atan2(a, b)' = (b·da - a·db) / (a^2 + b^2).
Expr atan2_derivative(const DerivativeArguments& g) {
  return op(BinaryOperator::Div,
            op(BinaryOperator::Sub, op(BinaryOperator::Mul, g.b, g.da),
               op(BinaryOperator::Mul, g.a, g.db)),
            op(BinaryOperator::Add, squared(g.a), squared(g.b)));
}

// ---- The table -----------------------------------------------------------------------

using Names = std::array<std::string_view, 2>;
using Value = double (*)(double);
using Check = bool (*)(double);
using Reject = EngineError (*)(double);
using Rule = Expr (*)(const Expr&);
using Rule2 = Expr (*)(const DerivativeArguments&);
using Value2 = Result<double> (*)(double, double);

// Leaves accepts null, so every x reaches value. count_error stays empty because apply_function
// builds the wrong-count text of one-argument entries from the typed name.
constexpr FunctionEntry unchecked(Names names, Value value, Rule rule, JetRule jet) {
  return {names, Arity::One, value, nullptr, nullptr, nullptr, "", rule, nullptr, jet, nullptr};
}
// accepts and reject must both be set, since apply_function calls reject whenever accepts returns
// false.
constexpr FunctionEntry checked(Names names, Value value, Check accepts, Reject reject, Rule rule,
                                JetRule jet) {
  return {names, Arity::One, value, accepts, reject, nullptr, "", rule, nullptr, jet, nullptr};
}
// Arity::Two makes is_unary false, so value2 must make any domain checks itself and return the
// error.
constexpr FunctionEntry two_arguments(Names names, Value2 value, std::string_view count_error,
                                      Rule2 rule, JetRule2 jet) {
  return {names, Arity::Two, nullptr, nullptr, nullptr, value, count_error, nullptr, rule,
          nullptr, jet};
}

// One entry per function; an alias shares everything with its name, the derivative and jet
// rules included.
// clang-format off
constexpr FunctionEntry kFunctions[] = {
    unchecked({"sin"}, [](double x) { return std::sin(x); },
              [](const Expr& u) { return apply("cos", u); }, jet_rules::sin),
    unchecked({"cos"}, [](double x) { return std::cos(x); },
              [](const Expr& u) { return negated(apply("sin", u)); }, jet_rules::cos),
    checked({"tan"}, [](double x) { return std::tan(x); }, off_cos_zero,
            [](double x) { return domain("tan(" + plain(x) + ") asimptot / tanımsız değer"); },
            [](const Expr& u) { return one_over(squared(apply("cos", u))); }, jet_rules::tan),
    checked({"cot"}, [](double x) { return 1.0 / std::tan(x); }, off_sin_zero,
            [](double x) { return domain("cot(" + plain(x) + ") asimptot / tanımsız değer"); },
            [](const Expr& u) { return negated(one_over(squared(apply("sin", u)))); },
            jet_rules::cot),
    checked({"sec"}, [](double x) { return 1.0 / std::cos(x); }, off_cos_zero,
            [](double x) { return domain("sec(" + plain(x) + ") tanımsız"); },
            [](const Expr& u) { return op(BinaryOperator::Mul, apply("sec", u), apply("tan", u)); },
            jet_rules::sec),
    checked({"csc"}, [](double x) { return 1.0 / std::sin(x); }, off_sin_zero,
            [](double x) { return domain("csc(" + plain(x) + ") tanımsız"); },
            [](const Expr& u) {
              // csc' = −csc u·cot u, so it is evaluated through the csc and cot entries again.
              return negated(op(BinaryOperator::Mul, apply("csc", u), apply("cot", u)));
            },
            jet_rules::csc),
    checked({"asin", "arcsin"}, [](double x) { return std::asin(x); }, in_unit_interval,
            [](double x) {
              // The interval is closed because asin(±1) = ±π/2 is defined.
              return domain("asin(" + plain(x) + ") için girdi [-1, 1] aralığında olmalıdır");
            },
            inverse_sine_factor, jet_rules::asin),
    checked({"acos", "arccos"}, [](double x) { return std::acos(x); }, in_unit_interval,
            [](double x) {
              return domain("acos(" + plain(x) + ") için girdi [-1, 1] aralığında olmalıdır");
            },
            [](const Expr& u) { return negated(inverse_sine_factor(u)); }, jet_rules::acos),
    unchecked({"atan", "arctan"}, [](double x) { return std::atan(x); }, inverse_tangent_factor,
              jet_rules::atan),
    unchecked({"acot", "arccot"}, [](double x) { return kHalfPi - std::atan(x); },
              [](const Expr& u) { return negated(inverse_tangent_factor(u)); }, jet_rules::acot),
    two_arguments({"atan2"}, [](double a, double b) -> Result<double> { return std::atan2(a, b); },
                  "atan2 2 parametre bekler", atan2_derivative, jet_rules::atan2),
    unchecked({"sinh"}, [](double x) { return std::sinh(x); },
              [](const Expr& u) { return apply("cosh", u); }, jet_rules::sinh),
    unchecked({"cosh"}, [](double x) { return std::cosh(x); },
              [](const Expr& u) { return apply("sinh", u); }, jet_rules::cosh),
    unchecked({"tanh"}, [](double x) { return std::tanh(x); },
              [](const Expr& u) {
                // tanh' = 1 − tanh(u)^2, reusing the tanh entry.
                return op(BinaryOperator::Sub, number(1), squared(apply("tanh", u)));
              },
              jet_rules::tanh),
    unchecked({"asinh", "arcsinh"}, [](double x) { return std::asinh(x); },
              [](const Expr& u) {
                // asinh' = 1/sqrt(u^2 + 1), which is defined for every u, so asinh needs no check.
                return one_over(apply("sqrt", op(BinaryOperator::Add, squared(u), number(1))));
              },
              jet_rules::asinh),
    checked({"acosh", "arccosh"}, [](double x) { return std::acosh(x); },
            [](double x) { return x >= 1.0; },
            [](double x) {
              // acosh is real only from 1 upward, and acosh(1) = 0 is allowed.
              return domain("acosh(" + plain(x) + ") için girdi >= 1 olmalıdır");
            },
            [](const Expr& u) {
              // acosh' = 1/sqrt(u^2 − 1).
              return one_over(apply("sqrt", op(BinaryOperator::Sub, squared(u), number(1))));
            },
            jet_rules::acosh),
    checked({"atanh", "arctanh"}, [](double x) { return 0.5 * std::log1p(2.0 * x / (1.0 - x)); },
            [](double x) { return std::fabs(x) < 1.0; },
            [](double x) {
              // The value is 0.5·log1p(2x/(1 − x)) = 0.5·ln((1 + x)/(1 − x)). At x = 1 it divides
              // by zero, and at x = −1 it gives log1p(−1) = −inf, so both ends are excluded.
              return domain("atanh(" + plain(x) +
                            ") için girdi (-1, 1) açık aralığında olmalıdır");
            },
            [](const Expr& u) { return one_over(op(BinaryOperator::Sub, number(1), squared(u))); },
            jet_rules::atanh),
    unchecked({"exp"}, [](double x) { return std::exp(x); },
              [](const Expr& u) { return apply("exp", u); }, jet_rules::exp),
    checked({"ln"}, [](double x) { return std::log(x); }, positive,
            [](double x) {
              // Only the ln spelling appears in this message; log has its own text.
              return domain("Logaritma argümanı pozitif olmalıdır: ln(" + plain(x) + ")");
            },
            one_over_argument, jet_rules::ln),
    // log(x) is the natural logarithm; log(x, b) takes a base.
    {{"log"}, Arity::OneOrTwo, [](double x) { return std::log(x); }, positive,
     [](double x) {
       // log is written out because it fills the slots for both counts, and Arity::OneOrTwo makes
       // one and two arguments both valid.
       return domain("Logaritma argümanı pozitif olmalıdır: log(" + plain(x) + ")");
     },
     logarithm_to_base, "log fonksiyonu 1 veya 2 parametre bekler: log(x) veya log(x, taban)",
     one_over_argument, log_base_derivative, jet_rules::ln, jet_rules::log_base},
    checked({"log10"}, [](double x) { return std::log10(x); }, positive,
            [](double x) {
              return domain("log10 argümanı pozitif olmalıdır: log10(" + plain(x) + ")");
            },
            [](const Expr& u) { return one_over(op(BinaryOperator::Mul, u, number(kLnTen))); },
            jet_rules::log10),
    checked({"log2"}, [](double x) { return std::log2(x); }, positive,
            [](double x) {
              return domain("log2 argümanı pozitif olmalıdır: log2(" + plain(x) + ")");
            },
            [](const Expr& u) {
              // 1/(u·ln 2), with ln 2 left as a call node.
              return one_over(op(BinaryOperator::Mul, u, natural_log(number(2))));
            },
            jet_rules::log2),
    checked({"sqrt"}, [](double x) { return std::sqrt(x); }, [](double x) { return x >= 0.0; },
            [](double x) { return domain("Karekök negatif olamaz: sqrt(" + plain(x) + ")"); },
            [](const Expr& u) {
              // sqrt accepts 0 even though this derivative, 1/(2·sqrt u), is infinite there.
              return one_over(op(BinaryOperator::Mul, number(2), apply("sqrt", u)));
            },
            jet_rules::sqrt),
    unchecked({"cbrt"}, [](double x) { return std::cbrt(x); },
              [](const Expr& u) {
                // cbrt' = 1/(3·cbrt(u)^2). std::cbrt takes negative input, so cbrt needs no check.
                return one_over(op(BinaryOperator::Mul, number(3), squared(apply("cbrt", u))));
              },
              jet_rules::cbrt),
    unchecked({"abs"}, [](double x) { return std::fabs(x); },
              [](const Expr& u) { return apply("sign", u); }, jet_rules::abs),
    checked({"fact", "factorial"}, factorial, accepts_factorial, reject_factorial, nullptr,
            nullptr),
    two_arguments({"npr"}, permutations, "nPr(n, r) 2 parametre bekler", nullptr, nullptr),
    two_arguments({"ncr", "comb"}, combinations, "nCr(n, r) 2 parametre bekler", nullptr, nullptr),
    // Unlike the ^ operator, pow returns a NaN power instead of reporting it.
    two_arguments({"pow"}, [](double a, double b) -> Result<double> { return std::pow(a, b); },
                  "pow(x, y) 2 parametre bekler", power_derivative, jet_rules::pow),
    two_arguments({"mod"}, remainder, "mod(a, b) 2 parametre bekler", remainder_derivative,
                  jet_rules::mod),
    unchecked({"floor"}, [](double x) { return std::floor(x); }, zero_factor, jet_rules::floor),
    unchecked({"ceil"}, [](double x) { return std::ceil(x); }, zero_factor, jet_rules::ceil),
    unchecked({"round"}, round_half_away, zero_factor, jet_rules::round),
    // +1 or -1 with the sign bit of x, so -0 gives -1.
    unchecked({"sign", "signum"},
              [](double x) { return std::isnan(x) ? x : std::copysign(1.0, x); }, zero_factor,
              jet_rules::sign),
};
// clang-format on

}  // namespace

// The shape depends on which side varies. A constant exponent is tested first, so it also covers
// the case where neither side varies. 2^x takes the second shape: (2^x·ln 2)·dx.
Expr power_derivative(const DerivativeArguments& g) {
  if (!g.b_varies) {
    // (R·(L ^ (R − 1)))·dL
    Expr lowered = op(BinaryOperator::Pow, g.a, op(BinaryOperator::Sub, g.b, number(1)));
    return op(BinaryOperator::Mul, op(BinaryOperator::Mul, g.b, std::move(lowered)), g.da);
  }
  Expr power = op(BinaryOperator::Pow, g.a, g.b);
  if (!g.a_varies) {
    // ((L ^ R)·ln(L))·dR
    return op(BinaryOperator::Mul, op(BinaryOperator::Mul, std::move(power), natural_log(g.a)),
              g.db);
  }
  // (L ^ R)·((dR·ln(L)) + ((R·dL) / L))
  return op(BinaryOperator::Mul, std::move(power),
            op(BinaryOperator::Add, op(BinaryOperator::Mul, g.db, natural_log(g.a)),
               op(BinaryOperator::Div, op(BinaryOperator::Mul, g.b, g.da), g.a)));
}

// With a fixed divisor the quotient is constant between jumps, so mod(x, 3)' is just dx.
Expr remainder_derivative(const DerivativeArguments& g) {
  if (!g.b_varies) return g.da;
  // L mod R = L - q·R with the whole quotient q = (L - mod(L, R)) / R, constant between jumps.
  Expr quotient = op(BinaryOperator::Div,
                     op(BinaryOperator::Sub, g.a, call("mod", {g.a, g.b})), g.b);
  return op(BinaryOperator::Sub, g.da, op(BinaryOperator::Mul, std::move(quotient), g.db));
}

// Scans the table in order. The empty-name test runs first so that the empty alias slot of a
// single-name entry can never match.
const FunctionEntry* find_function(std::string_view lower_case_name) {
  if (lower_case_name.empty()) return nullptr;
  for (const FunctionEntry& function : kFunctions) {
    if (function.names[0] == lower_case_name || function.names[1] == lower_case_name) {
      return &function;
    }
  }
  return nullptr;
}

// The tests run in a fixed order. One argument to a unary entry goes through accepts and then
// value; two arguments to a non-One entry go to value2; a One entry with any other count gets a
// message naming typed_name and the count, e.g. sin(1, 2) reports 2. Every other mismatch, such as
// atan2(1) or log with no argument, returns the entry's count_error.
Result<double> apply_function(const FunctionEntry* function, std::string_view typed_name,
                              std::size_t count, double first, double second) {
  if (function == nullptr) {
    return parse("Desteklenmeyen fonksiyon çağrısı: '" + std::string(typed_name) + "'");
  }
  if (count == 1 && function->is_unary()) {
    // A non-null accepts needs a non-null reject.
    if (function->accepts != nullptr && !function->accepts(first)) return function->reject(first);
    return function->value(first);
  }
  // For log this reaches logarithm_to_base with the base as second.
  if (count == 2 && function->arity != Arity::One) return function->value2(first, second);
  if (function->arity == Arity::One) {
    std::string detail = "'";
    detail.append(typed_name).append("' fonksiyonu 1 parametre bekler, ");
    return parse(detail + std::to_string(count) + " sağlandı");
  }
  return parse(std::string(function->count_error));
}

}  // namespace norva::core
