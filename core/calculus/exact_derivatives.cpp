/*
 * Turns a jet of f at a point into checked derivatives: highest_finite_order scans the orders
 * upward and stops at the first one that is not finite, and exact_jet uses that order to return
 * either the whole jet or the error naming the first order missing.
 */
#include "core/calculus/exact_derivatives.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/parser/jet_evaluator.h"
#include "core/support/number_format.h"

namespace norva::core {

int highest_finite_order(const Jet& jet) {
  int order = -1;
  for (unsigned k = 0; k <= jet.degree; ++k) {
    // The scan stops at the first gap, so a finite order after it does not count: derivatives 1,
    // inf, 3 give 0.
    if (!std::isfinite(jet.derivative(k))) break;
    order = static_cast<int>(k);
  }
  return order;
}

std::optional<double> finite_derivative(const Jet& jet, unsigned k) {
  if (k > jet.degree) return std::nullopt;
  const double value = jet.derivative(k);
  return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

EngineError missing_derivative_error(unsigned order, std::string_view point) {
  if (order == 0) {
    return make_error(ErrorKind::Domain,
                      fmt::format("Fonksiyonun {} noktasındaki değeri sonlu değil", point));
  }
  return make_error(
      ErrorKind::Domain,
      fmt::format("{}. türev {} noktasında tanımlı değil (fonksiyon bu noktada {}. mertebeden "
                  "türevlenebilir değil veya türevi sonlu değil)",
                  order, point, order));
}

Result<Jet> exact_jet(const ParsedExpression& parsed, std::string_view variable, double x0,
                      unsigned degree) {
  Result<Jet> jet = taylor_jet(parsed, variable, x0, degree);
  if (!jet) return jet;
  const int known = highest_finite_order(*jet);
  // known + 1 is the first failing order; a non-finite value gives known = -1, so order 0 and the
  // message about the value itself.
  if (known < static_cast<int>(degree)) {
    return missing_derivative_error(static_cast<unsigned>(known + 1),
                                    fmt::format("{} = {}", variable, format_plain(x0)));
  }
  return jet;
}

}  // namespace norva::core
