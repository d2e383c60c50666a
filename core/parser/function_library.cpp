#include "core/parser/function_library.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/support/number_format.h"

namespace norva::core {

namespace {

constexpr double kHalfPi = 1.5707963267948966;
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
  return !(std::fabs(std::cos(x)) < 1e-12);
}
bool off_sin_zero(double x) {
  return !(std::fabs(std::sin(x)) < 1e-12);
}
bool in_unit_interval(double x) {
  return std::fabs(x) <= 1.0;
}
bool positive(double x) {
  return x > 0.0;
}

// ---- Factorial, permutations, combinations -----------------------------------------------

bool is_factorial_argument(double x) {
  return x >= 0.0 && std::fabs(round_half_away(x) - x) <= 1e-9;
}

bool accepts_factorial(double x) {
  return is_factorial_argument(x) && round_half_away(x) <= 170.0;
}

EngineError reject_factorial(double x) {
  if (!is_factorial_argument(x)) {
    return domain("Faktöriyel negatif veya kesirli olamaz: fact(" + plain(x) + ")");
  }
  return make_error(ErrorKind::InvalidParameter,
                    "Faktöriyel taşmasını önlemek için n <= 170 olmalıdır.");
}

double factorial(double x) {
  const int n = static_cast<int>(round_half_away(x));
  double product = 1.0;
  for (int i = 2; i <= n; ++i) product *= static_cast<double>(i);
  return product;
}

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
    if (i == std::numeric_limits<std::int64_t>::max()) break;
  }
  return product;
}

Result<double> combinations(double a, double b) {
  const std::int64_t n = saturating_to_int64(round_half_away(a));
  const std::int64_t r = saturating_to_int64(round_half_away(b));
  if (n < r || n < 0 || r < 0) {
    return domain("nCr(" + std::to_string(n) + ", " + std::to_string(r) +
                  ") için 0 <= r <= n olmalıdır");
  }
  const std::int64_t k = std::min(r, n - r);
  if (k < 1) return 1.0;
  double accumulator = 1.0;
  // Each step multiplies by (n - k + i) / i >= 1, so an infinite accumulator stays
  // infinite; stopping there bounds the loop without changing the result.
  for (std::int64_t i = 1; i <= k && !std::isinf(accumulator); ++i) {
    accumulator = accumulator * static_cast<double>(n - k + i) / static_cast<double>(i);
  }
  return round_half_away(accumulator);
}

Result<double> logarithm_to_base(double a, double b) {
  if (a <= 0.0 || b <= 0.0 || std::fabs(b - 1.0) < 1e-14) {
    return domain("log(x, b) için x > 0, b > 0 ve b != 1 olmalıdır: log(" + plain(a) + ", " +
                  plain(b) + ")");
  }
  return std::log(a) / std::log(b);
}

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
Expr one_over_argument(const Expr& u) {
  return one_over(u);
}
// 1 / sqrt(1 - u^2), the derivative of asin and, negated, of acos.
Expr inverse_sine_factor(const Expr& u) {
  return one_over(apply("sqrt", op(BinaryOperator::Sub, number(1), squared(u))));
}

// ---- The table -----------------------------------------------------------------------

using Names = std::array<std::string_view, 2>;
using Value = double (*)(double);
using Check = bool (*)(double);
using Reject = EngineError (*)(double);
using Rule = Expr (*)(const Expr&);
using Value2 = Result<double> (*)(double, double);

constexpr FunctionEntry unchecked(Names names, Value value, Rule rule = nullptr) {
  return {names, Arity::One, value, nullptr, nullptr, nullptr, "", rule};
}
constexpr FunctionEntry checked(Names names, Value value, Check accepts, Reject reject,
                                Rule rule = nullptr) {
  return {names, Arity::One, value, accepts, reject, nullptr, "", rule};
}
constexpr FunctionEntry two_arguments(Names names, Value2 value, std::string_view count_error) {
  return {names, Arity::Two, nullptr, nullptr, nullptr, value, count_error, nullptr};
}

// One entry per function; an alias shares everything with its name, the derivative rule
// included.
// clang-format off
constexpr FunctionEntry kFunctions[] = {
    unchecked({"sin"}, [](double x) { return std::sin(x); },
              [](const Expr& u) { return apply("cos", u); }),
    unchecked({"cos"}, [](double x) { return std::cos(x); },
              [](const Expr& u) { return negated(apply("sin", u)); }),
    checked({"tan"}, [](double x) { return std::tan(x); }, off_cos_zero,
            [](double x) { return domain("tan(" + plain(x) + ") asimptot / tanımsız değer"); },
            [](const Expr& u) { return one_over(squared(apply("cos", u))); }),
    checked({"cot"}, [](double x) { return 1.0 / std::tan(x); }, off_sin_zero,
            [](double x) { return domain("cot(" + plain(x) + ") asimptot / tanımsız değer"); },
            [](const Expr& u) { return negated(one_over(squared(apply("sin", u)))); }),
    checked({"sec"}, [](double x) { return 1.0 / std::cos(x); }, off_cos_zero,
            [](double x) { return domain("sec(" + plain(x) + ") tanımsız"); }),
    checked({"csc"}, [](double x) { return 1.0 / std::sin(x); }, off_sin_zero,
            [](double x) { return domain("csc(" + plain(x) + ") tanımsız"); }),
    checked({"asin", "arcsin"}, [](double x) { return std::asin(x); }, in_unit_interval,
            [](double x) {
              return domain("asin(" + plain(x) + ") için girdi [-1, 1] aralığında olmalıdır");
            },
            inverse_sine_factor),
    checked({"acos", "arccos"}, [](double x) { return std::acos(x); }, in_unit_interval,
            [](double x) {
              return domain("acos(" + plain(x) + ") için girdi [-1, 1] aralığında olmalıdır");
            },
            [](const Expr& u) { return negated(inverse_sine_factor(u)); }),
    unchecked({"atan", "arctan"}, [](double x) { return std::atan(x); },
              [](const Expr& u) {
                return one_over(op(BinaryOperator::Add, number(1), squared(u)));
              }),
    unchecked({"acot", "arccot"}, [](double x) { return kHalfPi - std::atan(x); }),
    two_arguments({"atan2"}, [](double a, double b) -> Result<double> { return std::atan2(a, b); },
                  "atan2 2 parametre bekler"),
    unchecked({"sinh"}, [](double x) { return std::sinh(x); },
              [](const Expr& u) { return apply("cosh", u); }),
    unchecked({"cosh"}, [](double x) { return std::cosh(x); },
              [](const Expr& u) { return apply("sinh", u); }),
    unchecked({"tanh"}, [](double x) { return std::tanh(x); },
              [](const Expr& u) {
                return op(BinaryOperator::Sub, number(1), squared(apply("tanh", u)));
              }),
    unchecked({"asinh", "arcsinh"}, [](double x) { return std::asinh(x); }),
    checked({"acosh", "arccosh"}, [](double x) { return std::acosh(x); },
            [](double x) { return x >= 1.0; },
            [](double x) {
              return domain("acosh(" + plain(x) + ") için girdi >= 1 olmalıdır");
            }),
    checked({"atanh", "arctanh"}, [](double x) { return 0.5 * std::log1p(2.0 * x / (1.0 - x)); },
            [](double x) { return std::fabs(x) < 1.0; },
            [](double x) {
              return domain("atanh(" + plain(x) +
                            ") için girdi (-1, 1) açık aralığında olmalıdır");
            }),
    unchecked({"exp"}, [](double x) { return std::exp(x); },
              [](const Expr& u) { return apply("exp", u); }),
    checked({"ln"}, [](double x) { return std::log(x); }, positive,
            [](double x) {
              return domain("Logaritma argümanı pozitif olmalıdır: ln(" + plain(x) + ")");
            },
            one_over_argument),
    // log(x) is the natural logarithm; log(x, b) takes a base.
    {{"log"}, Arity::OneOrTwo, [](double x) { return std::log(x); }, positive,
     [](double x) {
       return domain("Logaritma argümanı pozitif olmalıdır: log(" + plain(x) + ")");
     },
     logarithm_to_base, "log fonksiyonu 1 veya 2 parametre bekler: log(x) veya log(x, taban)",
     one_over_argument},
    checked({"log10"}, [](double x) { return std::log10(x); }, positive,
            [](double x) {
              return domain("log10 argümanı pozitif olmalıdır: log10(" + plain(x) + ")");
            },
            [](const Expr& u) { return one_over(op(BinaryOperator::Mul, u, number(kLnTen))); }),
    checked({"log2"}, [](double x) { return std::log2(x); }, positive,
            [](double x) {
              return domain("log2 argümanı pozitif olmalıdır: log2(" + plain(x) + ")");
            }),
    checked({"sqrt"}, [](double x) { return std::sqrt(x); }, [](double x) { return x >= 0.0; },
            [](double x) { return domain("Karekök negatif olamaz: sqrt(" + plain(x) + ")"); },
            [](const Expr& u) {
              return one_over(op(BinaryOperator::Mul, number(2), apply("sqrt", u)));
            }),
    unchecked({"cbrt"}, [](double x) { return std::cbrt(x); }),
    unchecked({"abs"}, [](double x) { return std::fabs(x); }),
    checked({"fact", "factorial"}, factorial, accepts_factorial, reject_factorial),
    two_arguments({"npr"}, permutations, "nPr(n, r) 2 parametre bekler"),
    two_arguments({"ncr", "comb"}, combinations, "nCr(n, r) 2 parametre bekler"),
    // Unlike the ^ operator, pow returns a NaN power instead of reporting it.
    two_arguments({"pow"}, [](double a, double b) -> Result<double> { return std::pow(a, b); },
                  "pow(x, y) 2 parametre bekler"),
    two_arguments({"mod"}, remainder, "mod(a, b) 2 parametre bekler"),
    unchecked({"floor"}, [](double x) { return std::floor(x); }),
    unchecked({"ceil"}, [](double x) { return std::ceil(x); }),
    unchecked({"round"}, round_half_away),
    // +1 or -1 with the sign bit of x, so -0 gives -1.
    unchecked({"sign", "signum"},
              [](double x) { return std::isnan(x) ? x : std::copysign(1.0, x); }),
};
// clang-format on

}  // namespace

const FunctionEntry* find_function(std::string_view lower_case_name) {
  if (lower_case_name.empty()) return nullptr;
  for (const FunctionEntry& function : kFunctions) {
    if (function.names[0] == lower_case_name || function.names[1] == lower_case_name) {
      return &function;
    }
  }
  return nullptr;
}

Result<double> apply_function(const FunctionEntry* function, std::string_view typed_name,
                              std::size_t count, double first, double second) {
  if (function == nullptr) {
    return parse("Desteklenmeyen fonksiyon çağrısı: '" + std::string(typed_name) + "'");
  }
  if (count == 1 && function->is_unary()) {
    if (function->accepts != nullptr && !function->accepts(first)) return function->reject(first);
    return function->value(first);
  }
  if (count == 2 && function->arity != Arity::One) return function->value2(first, second);
  if (function->arity == Arity::One) {
    std::string detail = "'";
    detail.append(typed_name).append("' fonksiyonu 1 parametre bekler, ");
    return parse(detail + std::to_string(count) + " sağlandı");
  }
  return parse(std::string(function->count_error));
}

}  // namespace norva::core
