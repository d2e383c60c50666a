/*
 * Evaluates one special function chosen by keyword at x, refuses a result that is NaN or
 * overflows, and adds a fixed table of elementary and special function values at the same x.
 * calculate_special_function looks up the keyword and passes the request to evaluate_selected,
 * which returns the value, the display name and the call text. It then builds the table with
 * special_function_report. When the plot range and the sample count are all given, sample_plot
 * reruns evaluate_selected on a copy of the request at evenly spaced x. There, failed or
 * non-finite points become empty y values rather than errors.
 */
#include "core/combinatorics/special_function_report.h"

#include <array>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/combinatorics/special_functions.h"
#include "core/support/keyword_table.h"
#include "core/support/number_format.h"
#include "core/support/work_limits.h"

namespace norva::core {

namespace {

// Used where the request gives no y, both as the log_b base and as the base of the report table's
// logarithm line.
constexpr double kDefaultBase = 2.0;
constexpr std::uint32_t kDefaultDegree = 2;

// NaN and the two infinities get their own text; finite values show eight decimals.
std::string value_text(double v) {
  if (std::isnan(v)) return "Tanımsız (NaN)";
  if (std::isinf(v)) return v > 0 ? "∞" : "-∞";
  return format_fixed(v, 8);
}

// Radians with six decimals beside degrees with two; asin(1), for example, shows as 1.570796 rad
// and 90.00°.
std::string angle_text(double radians) {
  return fmt::format("{} rad ({}°)", format_fixed(radians, 6),
                     format_fixed(radians * 180 / std::numbers::pi, 2));
}

// The doubled braces print literal braces, so base 2 gives log_{2.00}.
std::string log_name(double b) {
  return fmt::format("log_{{{}}}", format_fixed(b, 2));
}

// What the selected keyword evaluates to, with its display name and argument text.
struct Selected {
  double value = 0.0;
  std::string name;
  std::string call;  // the left side of the description, e.g. "Γ(1.5000)"
};

enum class SpecialFunction { Gamma, Beta, Erf, BesselJ0, BesselJ1, Legendre, LogB };

// Any other keyword is refused.
constexpr std::array<Keyword<SpecialFunction>, 7> kSpecialFunctions{{
    {"gamma", SpecialFunction::Gamma},
    {"beta", SpecialFunction::Beta},
    {"erf", SpecialFunction::Erf},
    {"bessel_j0", SpecialFunction::BesselJ0},
    {"bessel_j1", SpecialFunction::BesselJ1},
    {"legendre", SpecialFunction::Legendre},
    {"log_b", SpecialFunction::LogB},
}};

Result<Selected> evaluate_selected(const SpecialFunctionRequest& request,
                                   SpecialFunction function) {
  const double x = request.x;
  const std::string xs = format_fixed(x, 4);
  if (function == SpecialFunction::Gamma) {
    Result<double> g = gamma_function(x);
    if (!g) return std::move(g).error();
    return Selected{*g, "Γ(x) (Gamma Fonksiyonu)", fmt::format("Γ({})", xs)};
  }
  // Each Γ goes through gamma_function first. So x, y or x + y at zero or a negative integer fails
  // with that Domain error before beta_function runs. A Γ(x + y) below 1e-15 in magnitude is then
  // refused as a zero denominator.
  if (function == SpecialFunction::Beta) {
    if (!request.y) {
      return make_error(ErrorKind::InvalidParameter,
                        "Beta fonksiyonu için y parametresi gereklidir");
    }
    const double y = *request.y;
    Result<double> gx = gamma_function(x);
    if (!gx) return std::move(gx).error();
    Result<double> gy = gamma_function(y);
    if (!gy) return std::move(gy).error();
    Result<double> gxy = gamma_function(x + y);
    if (!gxy) return std::move(gxy).error();
    if (std::fabs(*gxy) < 1e-15) {
      return make_error(ErrorKind::DivisionByZero, "Beta paydası sıfır oldu");
    }
    return Selected{beta_function(x, y), "B(x, y) (Beta Fonksiyonu)",
                    fmt::format("B({}, {})", xs, format_fixed(y, 4))};
  }
  if (function == SpecialFunction::Erf) {
    return Selected{error_function(x), "erf(x) (Hata Fonksiyonu)", fmt::format("erf({})", xs)};
  }
  if (function == SpecialFunction::BesselJ0) {
    return Selected{bessel_j0(x), "J_0(x) (0. Derece Bessel)", fmt::format("J_0({})", xs)};
  }
  if (function == SpecialFunction::BesselJ1) {
    return Selected{bessel_j1(x), "J_1(x) (1. Derece Bessel)", fmt::format("J_1({})", xs)};
  }
  if (function == SpecialFunction::Legendre) {
    // The range of x is checked before the degree, so x = 2 with any degree reports this domain
    // error.
    if (std::fabs(x) > 1) {
      return make_error(ErrorKind::Domain,
                        fmt::format("Legendre polinomları için x ∈ [-1, 1] olmalıdır, verilen: {}",
                                    format_plain(x)));
    }
    // An absent degree means 2; for example, P_2(0.5) = (3·0.25 − 1)/2 = −0.125.
    const std::uint32_t n = request.n.value_or(kDefaultDegree);
    if (Status s = limits::check_limit("Legendre derecesi", n, limits::kMaxLegendreDegree, "");
        !s) {
      return std::move(s).error();
    }
    return Selected{legendre_p(n, x), fmt::format("P_{}(x) (Legendre Polinomu)", n),
                    fmt::format("P_{}({})", n, xs)};
  }
  // SpecialFunction::LogB
  const double b = request.y.value_or(kDefaultBase);
  // A base within 1e-12 of 1 counts as 1, since the divisor log(b) would be zero or next to it.
  if (x <= 0 || b <= 0 || std::fabs(b - 1) < 1e-12) {
    return make_error(ErrorKind::Domain, "log_b(x) için x > 0, b > 0 ve b != 1 olmalıdır");
  }
  return Selected{std::log(x) / std::log(b), log_name(b) + "(x)",
                  fmt::format("{}({})", log_name(b), xs)};
}

}  // namespace

// Each label is fixed text except the logarithm line, whose label carries the base and x with two
// decimals. Functions undefined at x get a text in place of a number and stay in the table. Only
// the Gamma line can be dropped, so there are 17 lines or 16.
std::vector<std::pair<std::string, std::string>> special_function_report(double x, double base) {
  std::vector<std::pair<std::string, std::string>> lines;
  lines.reserve(17);
  lines.emplace_back("sinh(x)", value_text(std::sinh(x)));
  lines.emplace_back("cosh(x)", value_text(std::cosh(x)));
  lines.emplace_back("tanh(x)", value_text(std::tanh(x)));
  lines.emplace_back("asinh(x)", value_text(std::asinh(x)));
  lines.emplace_back("acosh(x)", x >= 1 ? value_text(std::acosh(x)) : "Tanımsız (x < 1)");
  lines.emplace_back("atanh(x)",
                     std::fabs(x) < 1 ? value_text(std::atanh(x)) : "Tanımsız (|x| >= 1)");
  lines.emplace_back("arcsin(x)",
                     std::fabs(x) <= 1 ? angle_text(std::asin(x)) : "Tanımsız (|x| > 1)");
  lines.emplace_back("arccos(x)",
                     std::fabs(x) <= 1 ? angle_text(std::acos(x)) : "Tanımsız (|x| > 1)");
  lines.emplace_back("arctan(x)", angle_text(std::atan(x)));
  lines.emplace_back("exp(x) = e^x", value_text(std::exp(x)));
  lines.emplace_back("ln(x)", x > 0 ? value_text(std::log(x)) : "Tanımsız (x <= 0)");
  lines.emplace_back("log₁₀(x)", x > 0 ? value_text(std::log10(x)) : "Tanımsız (x <= 0)");
  lines.emplace_back(fmt::format("{}({})", log_name(base), format_fixed(x, 2)),
                     x > 0 && base > 0 && std::fabs(base - 1) > 1e-12
                         ? value_text(std::log(x) / std::log(base))
                         : "Tanımsız");
  // gamma_function fails only at zero and the negative integers, so x = −2, for example, yields 16
  // lines.
  if (Result<double> g = gamma_function(x)) lines.emplace_back("Γ(x) Gamma", value_text(*g));
  lines.emplace_back("erf(x) Hata", value_text(error_function(x)));
  lines.emplace_back("J₀(x) Bessel", value_text(bessel_j0(x)));
  lines.emplace_back("J₁(x) Bessel", value_text(bessel_j1(x)));
  return lines;
}

namespace {

Result<std::vector<SpecialFunctionPlotPoint>> sample_plot(const SpecialFunctionRequest& request,
                                                          SpecialFunction function) {
  // The caller runs this only after checking that all three optionals are set.
  const double from = *request.plot_from;
  const double to = *request.plot_to;
  const std::uint32_t samples = *request.plot_samples;
  // !(to > from) also refuses equal ends, which would place every sample at the same x.
  if (!std::isfinite(from) || !std::isfinite(to) || !(to > from)) {
    return make_error(ErrorKind::InvalidParameter,
                      "Grafik aralığında bitiş başlangıçtan büyük olmalıdır");
  }
  // At least 2 samples keeps the divisor samples − 1 in the spacing below nonzero.
  if (samples < 2 || samples > kMaxSpecialFunctionPlotSamples) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Grafik nokta sayısı 2 ile {} arasında olmalıdır",
                                  kMaxSpecialFunctionPlotSamples));
  }
  std::vector<SpecialFunctionPlotPoint> points;
  points.reserve(samples);
  SpecialFunctionRequest at = request;
  for (std::uint32_t i = 0; i < samples; ++i) {
    // Both ends are sampled: from 0 to 1 with 5 samples gives x = 0, 0.25, 0.5, 0.75 and 1.
    at.x = from + (to - from) * static_cast<double>(i) / static_cast<double>(samples - 1);
    // The copy keeps y and n, so only x varies. A point where the function fails, such as Gamma at
    // a pole or Legendre outside [−1, 1], becomes a gap instead of ending the plot.
    Result<Selected> one = evaluate_selected(at, function);
    SpecialFunctionPlotPoint point{at.x, std::nullopt};
    if (one && std::isfinite(one->value)) point.y = one->value;
    points.push_back(point);
  }
  return points;
}

}  // namespace

Result<SpecialFunctionResponse> calculate_special_function(const SpecialFunctionRequest& request) {
  const std::optional<SpecialFunction> function =
      find_keyword<SpecialFunction>(kSpecialFunctions, request.function_name);
  if (!function) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Bilinmeyen özel fonksiyon: '{}'", request.function_name));
  }
  Result<Selected> selected = evaluate_selected(request, *function);
  if (!selected) return std::move(selected).error();
  // A single value that left the double range is not an answer (a plot keeps such points
  // as gaps instead).
  if (std::isnan(selected->value)) {
    return make_error(ErrorKind::Domain, fmt::format("{} tanımsız (NaN)", selected->call));
  }
  if (std::isinf(selected->value)) {
    return make_error(ErrorKind::Domain,
                      fmt::format("{} değeri sayı aralığını aşıyor (taşma): en büyük sayı "
                                  "yaklaşık 1.8 × 10³⁰⁸",
                                  selected->call));
  }
  SpecialFunctionResponse response;
  response.function_name = std::move(selected->name);
  response.value = selected->value;
  response.description = fmt::format("{} = {}", selected->call, value_text(selected->value));
  // For beta, the same y also serves as the table's logarithm base; otherwise an absent y gives
  // base 2.
  response.report_lines = special_function_report(request.x, request.y.value_or(kDefaultBase));
  // The plot is built last, so an invalid range or sample count fails the whole request even after
  // the value itself succeeded.
  if (request.plot_from && request.plot_to && request.plot_samples) {
    auto plot = sample_plot(request, *function);
    if (!plot) return std::move(plot).error();
    response.plot = std::move(*plot);
  }
  return response;
}

}  // namespace norva::core
