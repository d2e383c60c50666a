#include "core/parser/function_library.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "core/support/number_format.h"

namespace norva::core {

namespace {

struct NamedFunction {
  std::string_view name;
  FunctionCode code;
};

constexpr std::array<NamedFunction, 44> kFunctions{{
    {"sin", FunctionCode::Sin},     {"cos", FunctionCode::Cos},
    {"tan", FunctionCode::Tan},     {"cot", FunctionCode::Cot},
    {"sec", FunctionCode::Sec},     {"csc", FunctionCode::Csc},
    {"asin", FunctionCode::Asin},   {"arcsin", FunctionCode::Asin},
    {"acos", FunctionCode::Acos},   {"arccos", FunctionCode::Acos},
    {"atan", FunctionCode::Atan},   {"arctan", FunctionCode::Atan},
    {"acot", FunctionCode::Acot},   {"arccot", FunctionCode::Acot},
    {"atan2", FunctionCode::Atan2}, {"sinh", FunctionCode::Sinh},
    {"cosh", FunctionCode::Cosh},   {"tanh", FunctionCode::Tanh},
    {"asinh", FunctionCode::Asinh}, {"arcsinh", FunctionCode::Asinh},
    {"acosh", FunctionCode::Acosh}, {"arccosh", FunctionCode::Acosh},
    {"atanh", FunctionCode::Atanh}, {"arctanh", FunctionCode::Atanh},
    {"exp", FunctionCode::Exp},     {"ln", FunctionCode::Ln},
    {"log", FunctionCode::Log},     {"log10", FunctionCode::Log10},
    {"log2", FunctionCode::Log2},   {"sqrt", FunctionCode::Sqrt},
    {"cbrt", FunctionCode::Cbrt},   {"abs", FunctionCode::Abs},
    {"fact", FunctionCode::Fact},   {"factorial", FunctionCode::Fact},
    {"npr", FunctionCode::Npr},     {"ncr", FunctionCode::Ncr},
    {"comb", FunctionCode::Ncr},    {"pow", FunctionCode::Pow},
    {"mod", FunctionCode::Mod},     {"floor", FunctionCode::Floor},
    {"ceil", FunctionCode::Ceil},   {"round", FunctionCode::Round},
    {"sign", FunctionCode::Sign},   {"signum", FunctionCode::Sign},
}};

constexpr double kHalfPi = 1.5707963267948966;

EngineError domain(std::string detail) {
  return make_error(ErrorKind::Domain, std::move(detail));
}

EngineError parse(std::string detail) {
  return make_error(ErrorKind::Parse, std::move(detail));
}

std::string plain(double x) {
  return format_plain(x);
}

Result<double> factorial(double x) {
  const double rounded = round_half_away(x);
  if (!(x >= 0.0 && std::fabs(rounded - x) <= 1e-9)) {
    return domain("Faktöriyel negatif veya kesirli olamaz: fact(" + plain(x) + ")");
  }
  if (rounded > 170.0) {
    return make_error(ErrorKind::InvalidParameter,
                      "Faktöriyel taşmasını önlemek için n <= 170 olmalıdır.");
  }
  const int n = static_cast<int>(rounded);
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

bool takes_one_argument(FunctionCode code) {
  switch (code) {
    case FunctionCode::Atan2:
    case FunctionCode::Log:
    case FunctionCode::Npr:
    case FunctionCode::Ncr:
    case FunctionCode::Pow:
    case FunctionCode::Mod:
    case FunctionCode::Unknown:
      return false;
    default:
      return true;
  }
}

Result<double> apply_unary(FunctionCode code, double x) {
  switch (code) {
    case FunctionCode::Sin:
      return std::sin(x);
    case FunctionCode::Cos:
      return std::cos(x);
    case FunctionCode::Tan:
      if (std::fabs(std::cos(x)) < 1e-12) {
        return domain("tan(" + plain(x) + ") asimptot / tanımsız değer");
      }
      return std::tan(x);
    case FunctionCode::Cot:
      if (std::fabs(std::sin(x)) < 1e-12) {
        return domain("cot(" + plain(x) + ") asimptot / tanımsız değer");
      }
      return 1.0 / std::tan(x);
    case FunctionCode::Sec:
      if (std::fabs(std::cos(x)) < 1e-12) return domain("sec(" + plain(x) + ") tanımsız");
      return 1.0 / std::cos(x);
    case FunctionCode::Csc:
      if (std::fabs(std::sin(x)) < 1e-12) return domain("csc(" + plain(x) + ") tanımsız");
      return 1.0 / std::sin(x);
    case FunctionCode::Asin:
      if (!(std::fabs(x) <= 1.0)) {
        return domain("asin(" + plain(x) + ") için girdi [-1, 1] aralığında olmalıdır");
      }
      return std::asin(x);
    case FunctionCode::Acos:
      if (!(std::fabs(x) <= 1.0)) {
        return domain("acos(" + plain(x) + ") için girdi [-1, 1] aralığında olmalıdır");
      }
      return std::acos(x);
    case FunctionCode::Atan:
      return std::atan(x);
    case FunctionCode::Acot:
      return kHalfPi - std::atan(x);
    case FunctionCode::Sinh:
      return std::sinh(x);
    case FunctionCode::Cosh:
      return std::cosh(x);
    case FunctionCode::Tanh:
      return std::tanh(x);
    case FunctionCode::Asinh:
      return std::asinh(x);
    case FunctionCode::Acosh:
      if (!(x >= 1.0)) return domain("acosh(" + plain(x) + ") için girdi >= 1 olmalıdır");
      return std::acosh(x);
    case FunctionCode::Atanh:
      if (!(std::fabs(x) < 1.0)) {
        return domain("atanh(" + plain(x) + ") için girdi (-1, 1) açık aralığında olmalıdır");
      }
      return 0.5 * std::log1p(2.0 * x / (1.0 - x));
    case FunctionCode::Exp:
      return std::exp(x);
    case FunctionCode::Ln:
      if (!(x > 0.0)) return domain("Logaritma argümanı pozitif olmalıdır: ln(" + plain(x) + ")");
      return std::log(x);
    case FunctionCode::Log:
      if (!(x > 0.0)) return domain("Logaritma argümanı pozitif olmalıdır: log(" + plain(x) + ")");
      return std::log(x);
    case FunctionCode::Log10:
      if (!(x > 0.0)) return domain("log10 argümanı pozitif olmalıdır: log10(" + plain(x) + ")");
      return std::log10(x);
    case FunctionCode::Log2:
      if (!(x > 0.0)) return domain("log2 argümanı pozitif olmalıdır: log2(" + plain(x) + ")");
      return std::log2(x);
    case FunctionCode::Sqrt:
      if (!(x >= 0.0)) return domain("Karekök negatif olamaz: sqrt(" + plain(x) + ")");
      return std::sqrt(x);
    case FunctionCode::Cbrt:
      return std::cbrt(x);
    case FunctionCode::Abs:
      return std::fabs(x);
    case FunctionCode::Fact:
      return factorial(x);
    case FunctionCode::Floor:
      return std::floor(x);
    case FunctionCode::Ceil:
      return std::ceil(x);
    case FunctionCode::Round:
      return round_half_away(x);
    case FunctionCode::Sign:
      return std::isnan(x) ? x : std::copysign(1.0, x);
    default:
      return std::numeric_limits<double>::quiet_NaN();  // not reached: two-argument codes
  }
}

}  // namespace

FunctionCode lookup_function(std::string_view lower_case_name) {
  for (const NamedFunction& function : kFunctions) {
    if (function.name == lower_case_name) return function.code;
  }
  return FunctionCode::Unknown;
}

Result<double> apply_function(FunctionCode code, std::string_view typed_name, std::size_t count,
                              double first, double second) {
  if (takes_one_argument(code)) {
    if (count != 1) {
      std::string detail = "'";
      detail.append(typed_name).append("' fonksiyonu 1 parametre bekler, ");
      return parse(detail + std::to_string(count) + " sağlandı");
    }
    return apply_unary(code, first);
  }
  switch (code) {
    case FunctionCode::Atan2:
      if (count != 2) return parse("atan2 2 parametre bekler");
      return std::atan2(first, second);
    case FunctionCode::Log:
      if (count == 1) return apply_unary(code, first);
      if (count != 2) {
        return parse("log fonksiyonu 1 veya 2 parametre bekler: log(x) veya log(x, taban)");
      }
      if (first <= 0.0 || second <= 0.0 || std::fabs(second - 1.0) < 1e-14) {
        return domain("log(x, b) için x > 0, b > 0 ve b != 1 olmalıdır: log(" + plain(first) +
                      ", " + plain(second) + ")");
      }
      return std::log(first) / std::log(second);
    case FunctionCode::Npr:
      if (count != 2) return parse("nPr(n, r) 2 parametre bekler");
      return permutations(first, second);
    case FunctionCode::Ncr:
      if (count != 2) return parse("nCr(n, r) 2 parametre bekler");
      return combinations(first, second);
    case FunctionCode::Pow:
      if (count != 2) return parse("pow(x, y) 2 parametre bekler");
      return std::pow(first, second);
    case FunctionCode::Mod:
      if (count != 2) return parse("mod(a, b) 2 parametre bekler");
      if (std::fabs(second) < 1e-15) {
        return make_error(ErrorKind::DivisionByZero, "mod(a, b) bölen sıfır olamaz");
      }
      return std::fmod(first, second);
    default:
      return parse("Desteklenmeyen fonksiyon çağrısı: '" + std::string(typed_name) + "'");
  }
}

}  // namespace norva::core
