/*
 * Finds zeros of a one-variable formula with one of four iterative methods (Newton, secant,
 * bisection, regula falsi), or by scanning an interval for every zero. find_root parses the text,
 * fills Settings from the request and dispatches through the keyword table. Each iterative method
 * records one RootStep per pass and ends in an Ending, which is_near_zero turns into convergence
 * only when the residual is small enough. single_root and summary_for then build the response. The
 * scan instead samples 500 cells, refines sign changes and touching minima, and returns every
 * distinct zero it finds.
 */
#include "core/numerical/root_finding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/calculus/numeric_derivative.h"
#include "core/parser/univariate_function.h"
#include "core/support/equation_text.h"
#include "core/support/keyword_table.h"
#include "core/support/number_format.h"

namespace norva::core {

namespace {

// Defaults for a request that omits the tolerance or the iteration limit; find_root overrides them
// with clamped request values.
struct Settings {
  double tolerance = 1e-7;
  std::uint64_t limit = 100;
};

std::string fixed(double x, int digits) {
  return format_fixed(x, digits);
}

// Step size as a percentage of |x|, shown as 0 near x = 0 instead of dividing by a vanishing
// value; a step of 0.01 at x = 2 gives 0.5.
double relative_pct(double step, double x) {
  return std::abs(x) > 1e-12 ? step / std::abs(x) * 100.0 : 0.0;
}

// "{name} ile {n} iterasyonda kök x = {x:.8} bulundu (|f(x)| = {r:.2e})"
std::string converged_summary(std::string_view name, std::uint64_t n, double x, double fx) {
  return fmt::format("{} ile {} iterasyonda kök x = {} bulundu (|f(x)| = {})", name, n, fixed(x, 8),
                     format_exponent_fixed(std::abs(fx), 2));
}

std::string unconverged_summary(std::string_view name, std::uint64_t limit, double x) {
  return fmt::format("{} {} adımda tam yakınsamadı. Yaklaşık kök x = {}", name, limit, fixed(x, 8));
}

// A stopping test met by a short step says nothing about f: a step can stall far from any
// zero, and a bracket can close on a pole. So a run counts as converged only when |f| at its
// estimate is below the tolerance, or at most what a zero within ten such steps would leave
// (the slope there times ten steps) and, for a bracket, no larger than at its ends.
bool is_near_zero(const UnivariateFunction& f, double x, double fx, double step, double tolerance,
                  double largest_allowed) {
  if (!std::isfinite(fx)) return false;
  const double size = std::abs(fx);
  if (size < tolerance) return true;
  // largest_allowed is infinite for Newton and secant; for a bracket it is the larger end
  // magnitude, so an estimate whose |f| exceeds both ends is refused.
  if (size > largest_allowed) return false;
  Result<double> slope = numeric_derivative(f.parsed(), f.variable(), x, 1);
  // Without a usable slope nothing bounds the residual, so the estimate is refused.
  if (!slope || !std::isfinite(*slope)) return false;
  // The allowance uses the last step, or a rounding-sized distance at x when the step is smaller;
  // slope 4 and step 1e-6 allow |f| up to 10 * 4 * 1e-6 = 4e-5.
  const double reach = std::max(step, std::numeric_limits<double>::epsilon() * std::abs(x));
  return size <= 10 * std::abs(*slope) * reach;
}

// How an iterative run ended: the stopping test met (after `n` steps) or the limit reached,
// and whether the estimate is a zero.
struct Ending {
  bool stopped = false;
  // The loops set this to false; it is filled in after the loop from is_near_zero.
  bool converged = false;
  std::uint64_t n = 0;
};

std::string stalled_summary(std::string_view name, std::uint64_t n, double x, double fx) {
  return fmt::format(
      "{} {} adımda durdu, ancak |f(x)| = {} sıfıra yakın değil; x = {} bir kök değil", name, n,
      format_exponent_fixed(std::abs(fx), 2), fixed(x, 8));
}

// The summary for a run that did not converge: a stall, or the method's own limit text.
std::string summary_for(std::string_view name, const Ending& e, double x, double fx,
                        std::string limit_text) {
  if (e.converged) return converged_summary(name, e.n, x, fx);
  if (e.stopped) return stalled_summary(name, e.n, x, fx);
  // The caller builds limit_text, so each method words its own message for running out of steps.
  return limit_text;
}

// Only a converged estimate is listed as a root.
RootFinderResponse single_root(double x, double fx, const Ending& e, std::uint64_t limit,
                               std::vector<RootStep> steps, std::string summary) {
  std::vector<double> roots;
  if (e.converged) roots.push_back(x);
  // iterations_count is the stopping step, or the whole limit when the loop ran out.
  return RootFinderResponse{
      x, fx, e.stopped ? e.n : limit, e.converged, std::move(steps), roots, std::move(summary)};
}

// Newton and secant have no bracket ends, so only the slope test bounds their residual.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

Result<RootFinderResponse> newton(const UnivariateFunction& f, double a, const Settings& s) {
  double x = a;
  std::vector<RootStep> steps;
  Ending end;
  double last_step = 0.0;
  for (std::uint64_t n = 1; n <= s.limit; ++n) {
    Result<double> v = f(x);
    if (!v) return std::move(v).error();
    Result<double> d = numeric_derivative(f.parsed(), f.variable(), x, 1);
    if (!d) return std::move(d).error();
    // A nearly flat tangent would divide by almost zero, so the run ends with an error instead of
    // a partial result.
    if (std::abs(*d) < 1e-14) {
      return make_error(
          ErrorKind::DivisionByZero,
          fmt::format("Newton-Raphson: f'({}) ~ 0 (sıfıra yakın türev, teğet yatay)", fixed(x, 4)));
    }
    const double x_new = x - *v / *d;
    const double step = std::abs(*v / *d);
    Result<double> f_new = f(x_new);
    // The row records f at the new point, or 0 if that evaluation fails; such a failure surfaces
    // only from the final f(x) below.
    steps.push_back({n, x_new, f_new ? *f_new : 0.0, step, relative_pct(step, x_new)});
    x = x_new;
    last_step = step;
    // The test takes f at the old x but the step to the new one; for x^2 - 2 from 1 the steps go
    // 1.5, 1.41667 and onward, until the step falls below the tolerance.
    if (std::abs(*v) < s.tolerance || step < s.tolerance) {
      end = {true, false, n};
      break;
    }
  }
  // f is evaluated again at the final estimate because the loop's f(x_new) may have failed.
  Result<double> f_root = f(x);
  if (!f_root) return std::move(f_root).error();
  end.converged = end.stopped && is_near_zero(f, x, *f_root, last_step, s.tolerance, kUnbounded);
  std::string summary = summary_for("Newton-Raphson", end, x, *f_root,
                                    unconverged_summary("Newton-Raphson", s.limit, x));
  return single_root(x, *f_root, end, s.limit, std::move(steps), std::move(summary));
}

Result<RootFinderResponse> secant(const UnivariateFunction& f, double a, std::optional<double> b,
                                  const Settings& s) {
  double x0 = a;
  // Without b, the first secant slope is taken over a gap of 0.1.
  double x1 = b ? *b : a + 0.1;
  Result<double> r0 = f(x0);
  if (!r0) return std::move(r0).error();
  Result<double> r1 = f(x1);
  if (!r1) return std::move(r1).error();
  double f0 = *r0;
  double f1 = *r1;
  double x2 = x1;
  double f2 = f1;
  double err = 0.0;
  std::vector<RootStep> steps;
  Ending end;
  for (std::uint64_t n = 1; n <= s.limit; ++n) {
    // Equal values at both points make the secant line horizontal, so the run ends with an error.
    if (std::abs(f1 - f0) < 1e-14) {
      return make_error(ErrorKind::DivisionByZero,
                        "Kesen (Secant): Payda f(x1) - f(x0) sıfıra çok yakın");
    }
    // Zero of the line through (x0, f0) and (x1, f1); for x^2 - 2 with x0 = 1 and x1 = 2, this is
    // 2 - 1 * 2 / 3 = 1.3333.
    x2 = x1 - (x1 - x0) * f1 / (f1 - f0);
    Result<double> r2 = f(x2);
    if (!r2) return std::move(r2).error();
    f2 = *r2;
    err = std::abs(x2 - x1);
    steps.push_back({n, x2, f2, err, relative_pct(err, x2)});
    // The newest two points define the next line.
    x0 = x1;
    f0 = f1;
    x1 = x2;
    f1 = f2;
    if (std::abs(f2) < s.tolerance || err < s.tolerance) {
      end = {true, false, n};
      break;
    }
  }
  end.converged = end.stopped && is_near_zero(f, x2, f2, err, s.tolerance, kUnbounded);
  std::string summary =
      summary_for("Secant", end, x2, f2, unconverged_summary("Secant", s.limit, x2));
  return single_root(x2, f2, end, s.limit, std::move(steps), std::move(summary));
}

struct Bracket {
  double f_lo = 0.0;
  double f_hi = 0.0;
};

// Evaluates both ends; a product above 0 (no sign change) fails with `prefix` before the text.
Result<Bracket> bracket(const UnivariateFunction& f, double a, double b, std::string_view prefix) {
  Result<double> fa = f(a);
  if (!fa) return std::move(fa).error();
  Result<double> fb = f(b);
  if (!fb) return std::move(fb).error();
  // A product of exactly 0 passes, so an end that is already a zero is accepted.
  if (*fa * *fb > 0) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("{}f(a) ve f(b) zıt işaretli olmalıdır. f({}) = {}, f({}) = {}",
                                  prefix, fixed(a, 4), fixed(*fa, 4), fixed(b, 4), fixed(*fb, 4)));
  }
  return Bracket{*fa, *fb};
}

Result<RootFinderResponse> bisection(const UnivariateFunction& f, double a, std::optional<double> b,
                                     const Settings& s) {
  if (!b) {
    return make_error(ErrorKind::InvalidParameter,
                      "Kiriş/Yarıya Bölme (Bisection) yöntemi için b üst sınırı zorunludur");
  }
  Result<Bracket> ends = bracket(f, a, *b, "");
  if (!ends) return std::move(ends).error();
  double lo = a;
  double hi = *b;
  double f_lo = ends->f_lo;
  // prev feeds the relative error; the first step reports 100 instead.
  double prev = a;
  double m = lo;
  double fm = f_lo;
  double half = 0.0;
  std::vector<RootStep> steps;
  Ending end;
  for (std::uint64_t n = 1; n <= s.limit; ++n) {
    m = (lo + hi) / 2;
    Result<double> r = f(m);
    if (!r) return std::move(r).error();
    fm = *r;
    // Half the width of the bracket before this split, the farthest m can lie from a root inside
    // it.
    half = std::abs(hi - lo) / 2;
    const double rel = std::abs(m) > 1e-12 && n > 1 ? std::abs((m - prev) / m) * 100 : 100.0;
    steps.push_back({n, m, fm, half, rel});
    if (std::abs(fm) < s.tolerance || half < s.tolerance) {
      end = {true, false, n};
      break;
    }
    // "<= 0" keeps a root sitting exactly at the left end inside the bracket.
    if (f_lo * fm <= 0) {
      // For x^2 - 2 on [1, 2]: m = 1.5 gives 0.25 against f_lo = -1, so hi becomes 1.5; then m =
      // 1.25 gives -0.4375, so lo becomes 1.25.
      hi = m;
    } else {
      lo = m;
      f_lo = fm;
    }
    prev = m;
  }
  // A pole crossed inside the bracket leaves |f| above both original ends, which this bound
  // refuses.
  const double ends_size = std::max(std::abs(ends->f_lo), std::abs(ends->f_hi));
  end.converged = end.stopped && is_near_zero(f, m, fm, half, s.tolerance, ends_size);
  std::string summary =
      summary_for("Bisection", end, m, fm,
                  fmt::format("Maksimum iterasyona ulaşıldı ({} adım). Yaklaşık kök x = {}",
                              s.limit, fixed(m, 8)));
  return single_root(m, fm, end, s.limit, std::move(steps), std::move(summary));
}

Result<RootFinderResponse> regula_falsi(const UnivariateFunction& f, double a,
                                        std::optional<double> b, const Settings& s) {
  if (!b) {
    return make_error(ErrorKind::InvalidParameter,
                      "Regula Falsi (Yer Değiştirme) yöntemi için b üst sınırı zorunludur");
  }
  Result<Bracket> ends = bracket(f, a, *b, "Regula Falsi için ");
  if (!ends) return std::move(ends).error();
  double lo = a;
  double hi = *b;
  double f_lo = ends->f_lo;
  double f_hi = ends->f_hi;
  double c = lo;
  double fc = f_lo;
  double c_prev = 0.0;
  double err = 0.0;
  std::vector<RootStep> steps;
  Ending end;
  for (std::uint64_t n = 1; n <= s.limit; ++n) {
    // Equal end values would make the chord horizontal and its zero undefined.
    if (std::abs(f_hi - f_lo) < 1e-15) {
      return make_error(ErrorKind::DivisionByZero, "Regula Falsi: f(b) - f(a) sıfıra çok yakın");
    }
    // Zero of the chord between (lo, f_lo) and (hi, f_hi); for x^2 - 2 on [1, 2] this is (2 * 1 +
    // 1 * 2) / 3 = 4/3.
    c = (f_hi * lo - f_lo * hi) / (f_hi - f_lo);
    Result<double> r = f(c);
    if (!r) return std::move(r).error();
    fc = *r;
    // With no earlier c, the first error is the whole width |b - a|.
    err = n == 1 ? std::abs(*b - a) : std::abs(c - c_prev);
    const double rel =
        n == 1 ? 100.0 : (std::abs(c) > 1e-12 ? std::abs(c - c_prev) / std::abs(c) * 100 : 100.0);
    steps.push_back({n, c, fc, err, rel});
    if (std::abs(fc) < s.tolerance || err < s.tolerance) {
      end = {true, false, n};
      break;
    }
    // A product of exactly 0 moves lo, but an fc of 0 has already stopped the loop above, since
    // the tolerance is at least 1e-15.
    if (fc * f_lo < 0) {
      hi = c;
      f_hi = fc;
    } else {
      lo = c;
      f_lo = fc;
    }
    c_prev = c;
  }
  const double ends_size = std::max(std::abs(ends->f_lo), std::abs(ends->f_hi));
  end.converged = end.stopped && is_near_zero(f, c, fc, err, s.tolerance, ends_size);
  std::string summary =
      summary_for("Regula Falsi", end, c, fc, unconverged_summary("Regula Falsi", s.limit, c));
  return single_root(c, fc, end, s.limit, std::move(steps), std::move(summary));
}

// A value that evaluates and is finite; anything else makes the point unusable for the scan.
std::optional<double> valid_value(const UnivariateFunction& f, double x) {
  Result<double> v = f(x);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return *v;
}

// Bisection of a bracket with a sign change, at most 60 halvings; nothing when a midpoint
// cannot be evaluated.
std::optional<double> refine(const UnivariateFunction& f, double lo, double hi, double f_lo,
                             double tolerance) {
  for (int i = 0; i < 60; ++i) {
    const double m = (lo + hi) / 2;
    const std::optional<double> fm = valid_value(f, m);
    if (!fm) return std::nullopt;
    // Returns as soon as the bracket is narrower than the tolerance or |f| at the midpoint is
    // below it.
    if (std::abs(hi - lo) < tolerance || std::abs(*fm) < tolerance) return m;
    if (f_lo * *fm <= 0) {
      hi = m;
    } else {
      lo = m;
      f_lo = *fm;
    }
  }
  // After 60 halvings the bracket is the cell width times 2^-60, so its midpoint is returned.
  return (lo + hi) / 2;
}

// Golden-section search for the smallest |f| on [lo, hi]; points that do not evaluate count
// as infinitely large.
double minimise_magnitude(const UnivariateFunction& f, double lo, double hi) {
  // The inverse golden ratio, about 0.618, lets each pass reuse one interior point and evaluate
  // only one new one.
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  const auto size = [&](double x) {
    const std::optional<double> v = valid_value(f, x);
    return v ? std::abs(*v) : std::numeric_limits<double>::infinity();
  };
  double x1 = hi - ratio * (hi - lo);
  double x2 = lo + ratio * (hi - lo);
  double f1 = size(x1);
  double f2 = size(x2);
  // Stops after 100 passes, or once the interval is only a few rounding units wide relative to lo.
  for (int i = 0; i < 100 && hi - lo > 4 * std::numeric_limits<double>::epsilon() *
                                           std::max(1.0, std::abs(lo));
       ++i) {
    if (f1 == 0) return x1;
    // The smaller |f| at x1 puts the minimum in [lo, x2], so x1 becomes the new upper interior
    // point.
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - ratio * (hi - lo);
      f1 = size(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + ratio * (hi - lo);
      f2 = size(x2);
    }
  }
  return f1 <= f2 ? x1 : x2;
}

Result<RootFinderResponse> scan(const UnivariateFunction& f, double a, std::optional<double> b_in,
                                const Settings& s) {
  // Without b the scan covers [a, a + 10].
  const double b = b_in ? *b_in : a + 10;
  if (a >= b) {
    return make_error(ErrorKind::InvalidParameter,
                      "Kök taraması için üst sınır (b) alt sınırdan (a) büyük olmalıdır");
  }
  constexpr int kCells = 500;
  // For [0, 10] this gives 500 cells of width 0.02.
  const double h = (b - a) / kCells;
  // Refined or minimised points may round slightly outside [a, b]; the guard admits them by 1e-9.
  const double guard_lo = a - 1e-9;
  const double guard_hi = b + 1e-9;
  std::vector<double> roots;
  const auto accept = [&](double c) {
    if (!std::isfinite(c) || c < guard_lo || c > guard_hi) return;
    Result<double> fc = f(c);
    // A candidate must give |f| < 0.001 whatever the tolerance, and must lie at least 1e-4 from
    // every root already kept.
    if (!fc || !(std::abs(*fc) < 0.001)) return;
    for (double r : roots) {
      if (std::abs(r - c) < 1e-4) return;
    }
    // Values within 1e-11 of zero are stored as exactly 0.
    roots.push_back(std::abs(c) < 1e-11 ? 0.0 : c);
  };
  std::vector<double> xs(kCells + 1);
  std::vector<std::optional<double>> fs(kCells + 1);
  for (int i = 0; i <= kCells; ++i) {
    xs[i] = i == 0 ? a : a + i * h;
    fs[i] = valid_value(f, xs[i]);
  }
  for (int i = 1; i <= kCells; ++i) {
    const auto& fp = fs[i - 1];
    const auto& fq = fs[i];
    // A cell with an end that cannot be evaluated is skipped.
    if (!fp || !fq) continue;
    // A left end already within the tolerance is taken as it is; each point is a left end once,
    // and the last point is checked after the loop.
    if (std::abs(*fp) <= s.tolerance) {
      accept(xs[i - 1]);
    } else if (*fp * *fq < 0 && std::abs(*fp - *fq) < 100000) {
      // A larger jump is taken for a pole, not a root.
      if (const auto c = refine(f, xs[i - 1], xs[i], *fp, s.tolerance)) accept(*c);
    }
  }
  if (fs[kCells] && std::abs(*fs[kCells]) <= s.tolerance) accept(xs[kCells]);
  // Zeros that touch the axis without crossing it ((x - 1)^2): a local minimum of |f| between
  // neighbours of the same sign, refined, counts when it reaches the tolerance.
  for (int i = 1; i < kCells; ++i) {
    const auto& left = fs[i - 1];
    const auto& mid = fs[i];
    const auto& right = fs[i + 1];
    if (!left || !mid || !right || std::abs(*mid) <= s.tolerance) continue;
    if (!(*left * *mid > 0 && *mid * *right > 0)) continue;
    const double l = std::abs(*left), m = std::abs(*mid), r = std::abs(*right);
    // Requires a local minimum of |f| across the three samples; a flat triple is skipped.
    if (m > l || m > r || (m == l && m == r)) continue;
    const double c = minimise_magnitude(f, xs[i - 1], xs[i + 1]);
    // Only a minimiser that reaches the tolerance counts, so x^2 + 1, whose smallest |f| is 1,
    // yields nothing.
    if (const auto fc = valid_value(f, c); fc && std::abs(*fc) < s.tolerance) accept(c);
  }
  std::sort(roots.begin(), roots.end());
  if (roots.empty()) {
    return make_error(ErrorKind::Convergence,
                      fmt::format("[{}, {}] aralığında hiçbir reel kök tespit edilemedi",
                                  fixed(a, 4), fixed(b, 4)));
  }
  RootFinderResponse out;
  std::string list;
  for (std::size_t k = 0; k < roots.size(); ++k) {
    Result<double> fr = f(roots[k]);
    const double value = fr ? *fr : 0.0;
    // Each root becomes one row with its residual as the error estimate; a failing evaluation
    // shows 0.
    out.steps.push_back({k + 1, roots[k], value, std::abs(value), 0.0});
    if (k > 0) list += ", ";
    list += fixed(roots[k], 6);
  }
  // The smallest root is the main result, and iterations_count holds the number of roots.
  out.root = roots.front();
  out.f_at_root = out.steps.front().f_x;
  out.iterations_count = roots.size();
  out.converged = true;
  out.summary = fmt::format("[{}, {}] aralığında toplam {} adet kök bulundu: x = [{}]", fixed(a, 2),
                            fixed(b, 2), roots.size(), list);
  out.all_roots = std::move(roots);
  return out;
}

// Every method takes the start a and the optional second point b; Newton needs no b.
using RootMethod = Result<RootFinderResponse> (*)(const UnivariateFunction&, double,
                                                  std::optional<double>, const Settings&);

// Any other keyword is refused.
constexpr std::array<Keyword<RootMethod>, 7> kRootMethods{{
    {"newton", [](const UnivariateFunction& f, double a, std::optional<double>,
                  const Settings& s) { return newton(f, a, s); }},
    {"secant", secant},
    {"bisection", bisection},
    {"regula_falsi", regula_falsi},
    {"false_position", regula_falsi},
    {"scan_all", scan},
    {"all", scan},
}};

}  // namespace

Result<RootFinderResponse> find_root(const RootFinderRequest& request) {
  Result<UnivariateFunction> f =
      UnivariateFunction::parse(equation_as_expression(request.expression), request.variable);
  if (!f) return std::move(f).error();
  Settings s;
  // A tolerance below 1e-15, including 0 or a negative one, is raised to 1e-15 so the stopping
  // tests can still be met.
  if (request.tolerance) s.tolerance = std::max(*request.tolerance, 1e-15);
  if (request.max_iterations) {
    s.limit = std::clamp<std::uint64_t>(*request.max_iterations, 5, 1000);
  }
  // An unknown method name is refused with the list of accepted keywords.
  const std::optional<RootMethod> method = find_keyword<RootMethod>(kRootMethods, request.method);
  if (!method) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Desteklenmeyen kök bulma yöntemi: '{}'. ('newton', "
                                  "'bisection', 'secant', 'regula_falsi', 'scan_all' seçin)",
                                  request.method));
  }
  // Newton's table entry drops b, so every method is called the same way.
  return (*method)(*f, request.a, request.b, s);
}

}  // namespace norva::core
