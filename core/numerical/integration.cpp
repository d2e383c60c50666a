/*
 * Parses the integrand once and evaluates it on [a, b] by four composite rules: trapezoid, Simpson
 * 1/3, Simpson 3/8 and five-point Gauss–Legendre. All four always run, so the response can list
 * each value with its difference from the Gauss value. The requested method is looked up only
 * after that, and only the chosen rule's value must be finite. The requested interval count is
 * clamped to [6, 100000], with 200 as the default. Simpson counts are rounded up to a multiple of
 * 2 or 3, and Gauss uses about one five-node panel per ten intervals, with at most 500 panels.
 */
#include "core/numerical/integration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/parser/univariate_function.h"
#include "core/support/keyword_table.h"
#include "core/support/number_format.h"

namespace norva::core {

namespace {

// `intervals` is the count actually used: the rounded-up count for Simpson, or the number of
// evaluation points for Gauss.
struct RuleValue {
  double value = 0.0;
  std::uint64_t intervals = 0;
  std::optional<double> non_finite_at;  // the first sample where the integrand is not finite
};

// A weighted sum of samples that remembers the first non-finite one.
struct Samples {
  double sum = 0.0;
  std::optional<double> non_finite_at;

  // Only the first non-finite sample is recorded, but it is still summed, so a NaN or infinity
  // carries into the rule's value.
  void add(double weight, double x, double fx) {
    if (!non_finite_at && !std::isfinite(fx)) non_finite_at = x;
    sum += weight * fx;
  }
};

// Evaluation points are a + i·h, so the rounding of each node does not accumulate.
template <class Weight>
Result<Samples> weighted_sum(const UnivariateFunction& f, double a, double b, std::uint64_t n,
                             double ends_factor, Weight weight) {
  const double h = (b - a) / static_cast<double>(n);
  Result<double> fa = f(a);
  if (!fa) return std::move(fa).error();
  Result<double> fb = f(b);
  if (!fb) return std::move(fb).error();
  Samples s;
  // Both end points are added with weight 1 and then scaled by ends_factor: 0.5 for the trapezoid
  // rule, 1 for both Simpson rules.
  s.add(1.0, a, *fa);
  s.add(1.0, b, *fb);
  s.sum *= ends_factor;
  // Interior nodes i = 1 … n−1 take weight(i); the end points are not sampled again here.
  for (std::uint64_t i = 1; i < n; ++i) {
    const double x = a + static_cast<double>(i) * h;
    Result<double> fi = f(x);
    if (!fi) return std::move(fi).error();
    s.add(weight(i), x, *fi);
  }
  return s;
}

Result<RuleValue> trapezoid(const UnivariateFunction& f, double a, double b, std::uint64_t n) {
  const double h = (b - a) / static_cast<double>(n);
  Result<Samples> s = weighted_sum(f, a, b, n, 0.5, [](std::uint64_t) { return 1.0; });
  if (!s) return std::move(s).error();
  return RuleValue{h * s->sum, n, s->non_finite_at};
}

Result<RuleValue> simpson13(const UnivariateFunction& f, double a, double b, std::uint64_t n) {
  // The count is rounded up to an even number, so n = 201 uses 202 intervals.
  const std::uint64_t m = n % 2 == 0 ? n : n + 1;
  const double h = (b - a) / static_cast<double>(m);
  Result<Samples> s =
      weighted_sum(f, a, b, m, 1.0, [](std::uint64_t i) { return i % 2 == 1 ? 4.0 : 2.0; });
  if (!s) return std::move(s).error();
  return RuleValue{h / 3 * s->sum, m, s->non_finite_at};
}

Result<RuleValue> simpson38(const UnivariateFunction& f, double a, double b, std::uint64_t n) {
  // The count is rounded up to a multiple of 3, so the default 200 uses 201 intervals.
  const std::uint64_t k = n % 3 == 0 ? n : n + (3 - n % 3);
  const double h = (b - a) / static_cast<double>(k);
  Result<Samples> s =
      weighted_sum(f, a, b, k, 1.0, [](std::uint64_t i) { return i % 3 == 0 ? 2.0 : 3.0; });
  if (!s) return std::move(s).error();
  return RuleValue{h * 3 * 0.125 * s->sum, k, s->non_finite_at};
}

// Nodes t on [−1, 1] with their weights, symmetric about 0.
constexpr std::array<std::pair<double, double>, 5> kGaussNodes = {{
    {-0.906179845938664, 0.2369268850561891},
    {-0.5384693101056831, 0.4786286704993665},
    {0.0, 0.5688888888888889},
    {0.5384693101056831, 0.4786286704993665},
    {0.906179845938664, 0.2369268850561891},
}};

Result<RuleValue> gauss(const UnivariateFunction& f, double a, double b, std::uint64_t n) {
  // Ten or more intervals give n/10 panels, capped at 500, so 200 gives 20 panels and 100000 gives
  // 500; 6 to 9 intervals give 1 panel.
  const std::uint64_t panels = n > 9 ? std::min<std::uint64_t>(n / 10, 500) : 1;
  const double d = (b - a) / static_cast<double>(panels);
  const double e = d / 2;
  double total = 0.0;
  std::optional<double> non_finite_at;
  for (std::uint64_t i = 0; i < panels; ++i) {
    const double centre = a + static_cast<double>(i) * d + e;
    Samples panel;
    for (const auto& [t, w] : kGaussNodes) {
      // Node t ∈ [−1, 1] maps to centre + t·e inside the panel, and e, the half-width, scales the
      // panel's weighted sum.
      const double x = centre + t * e;
      Result<double> v = f(x);
      if (!v) return std::move(v).error();
      panel.add(w, x, *v);
    }
    if (!non_finite_at) non_finite_at = panel.non_finite_at;
    total += e * panel.sum;
  }
  // This counts evaluation points (20 panels give 100), which the summary labels "nokta".
  return RuleValue{total, 5 * panels, non_finite_at};
}

struct RequestedRule {
  std::string_view display;
  // comparison_index indexes the `values` array in integrate and selects the summary format.
  std::size_t comparison_index;  // where the rule sits in the comparison list
};

// The comparison lists Gauss first, then Simpson 1/3, Simpson 3/8 and the trapezoid.
// Any other keyword is refused.
constexpr std::array<Keyword<RequestedRule>, 4> kRules{{
    {"gauss", {"5-Noktalı Gauss-Legendre Kuadratürü", 0}},
    {"simpson13", {"Simpson 1/3 Kuralı", 1}},
    {"simpson38", {"Simpson 3/8 Kuralı", 2}},
    {"trapezoid", {"Yamuk (Trapezoidal) Kuralı", 3}},
}};

std::string summary_for(std::size_t index, const RuleValue& r, double a, double b) {
  const std::string limits = fmt::format("∫ [{}, {}]", format_fixed(a, 2), format_fixed(b, 2));
  switch (index) {
    case 0:
      // Gauss is printed to 10 decimals and the other rules to 8.
      return fmt::format("Gauss-Legendre ({} nokta) ile {} = {}", r.intervals, limits,
                         format_fixed(r.value, 10));
    case 1:
      return fmt::format("Simpson 1/3 ({} aralık) ile {} = {}", r.intervals, limits,
                         format_fixed(r.value, 8));
    case 2:
      return fmt::format("Simpson 3/8 ({} aralık) ile {} = {}", r.intervals, limits,
                         format_fixed(r.value, 8));
    default:
      return fmt::format("Yamuk kuralı ({} aralık) ile {} = {}", r.intervals, limits,
                         format_fixed(r.value, 8));
  }
}

// A rule whose value is not finite has no answer to give; the text names where the integrand
// is not finite (an end point, or a sample inside), or the overflow of the sum.
EngineError non_finite_result(std::string_view rule, const RuleValue& r, double a, double b,
                              std::string_view variable) {
  // This text remains when no sample was non-finite, meaning the finite samples overflowed in the
  // sum.
  std::string where = "toplam sonlu değil (taşma)";
  if (r.non_finite_at) {
    const double x = *r.non_finite_at;
    const std::string point = fmt::format("{} = {}", variable, format_plain(x));
    // An exact comparison is valid because weighted_sum samples a and b themselves; Gauss nodes
    // are interior points, so they fall to the last branch.
    if (x == a) {
      where = fmt::format("integrand alt sınırda ({}) sonlu değil", point);
    } else if (x == b) {
      where = fmt::format("integrand üst sınırda ({}) sonlu değil", point);
    } else {
      where = fmt::format("integrand {} noktasında sonlu değil", point);
    }
  }
  return make_error(ErrorKind::Domain, fmt::format("{}: {}; integral hesaplanamadı", rule, where));
}

}  // namespace

Result<IntegrationResponse> integrate(const IntegrationRequest& request) {
  Result<UnivariateFunction> f = UnivariateFunction::parse(request.expression, request.variable);
  if (!f) return std::move(f).error();
  // A count outside [6, 100000] is clamped, so 3 becomes 6 and 10⁶ becomes 100000.
  const std::uint64_t n =
      request.intervals ? std::clamp<std::uint64_t>(*request.intervals, 6, 100000) : 200;
  const double a = request.a;
  const double b = request.b;
  // Equal bounds answer 0 without any evaluation, and the method is echoed without being looked
  // up.
  if (a == b) {
    return IntegrationResponse{
        0.0, request.method, 0, {}, "İntegral sınırları eşit (a = b); sonuç 0."};
  }
  // The bounds must be finite before any step h = (b − a)/n is formed.
  if (!std::isfinite(a) || !std::isfinite(b)) {
    return make_error(ErrorKind::InvalidParameter, "İntegral sınırları sonlu sayılar olmalıdır");
  }

  // Each rule stops at the first evaluation error from f and returns it.
  Result<RuleValue> t = trapezoid(*f, a, b, n);
  if (!t) return std::move(t).error();
  Result<RuleValue> s13 = simpson13(*f, a, b, n);
  if (!s13) return std::move(s13).error();
  Result<RuleValue> s38 = simpson38(*f, a, b, n);
  if (!s38) return std::move(s38).error();
  Result<RuleValue> g = gauss(*f, a, b, n);
  if (!g) return std::move(g).error();

  // This order (Gauss, Simpson 1/3, Simpson 3/8, trapezoid) must match comparison_index in kRules
  // and the names below.
  const std::array<RuleValue, 4> values = {*g, *s13, *s38, *t};
  constexpr std::array<std::string_view, 4> kComparisonNames = {
      "5-Noktalı Kompozit Gauss-Legendre", "Simpson 1/3 Kuralı", "Simpson 3/8 Kuralı",
      "Yamuk (Trapezoidal) Kuralı"};
  const std::optional<RequestedRule> rule = find_keyword<RequestedRule>(kRules, request.method);
  if (!rule) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Desteklenmeyen integral yöntemi: '{}'. ('trapezoid', "
                                  "'simpson13', 'simpson38', 'gauss' seçin)",
                                  request.method));
  }
  IntegrationResponse out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Each difference is measured against the Gauss value, so Gauss's own row reads 0.
    const double diff = i == 0 ? 0.0 : std::abs(values[i].value - g->value);
    out.comparison.push_back(
        {std::string(kComparisonNames[i]), values[i].value, values[i].intervals, diff});
  }
  const RuleValue& chosen = values[rule->comparison_index];
  // Only the chosen rule must be finite; the comparison rows may still hold non-finite values, but
  // this error replaces the whole response.
  if (!std::isfinite(chosen.value)) {
    return non_finite_result(rule->display, chosen, a, b, f->variable());
  }
  out.value = chosen.value;
  out.method = std::string(rule->display);
  out.intervals_used = chosen.intervals;
  out.summary = summary_for(rule->comparison_index, chosen, a, b);
  return out;
}

}  // namespace norva::core
