/*
 * A compiled formula evaluated at one point. The constructor lays out a slot vector with the fixed
 * bindings first and the free names after, then compiles the expression against that same name
 * order. evaluate writes the point into every free slot and runs the program on the slots.
 */
#include "core/graph/curve_function.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace norva::core {

CurveFunction::CurveFunction(const Expr& expr, const VariableMap& fixed,
                             std::span<const std::string> free_names) {
  std::vector<std::string> names;
  names.reserve(fixed.size() + free_names.size());
  // Names and slot values are pushed together, so slot k always holds the value of names[k].
  for (const auto& [name, value] : fixed) {
    names.push_back(name);
    slots_.push_back(value);
  }
  first_free_ = names.size();
  names.insert(names.end(), free_names.begin(), free_names.end());
  // Free slots start at 0; evaluate overwrites them before every run.
  slots_.resize(names.size(), 0.0);
  program_ = compile(expr, names);
}

CurveFunction::CurveFunction(const Expr& expr, std::string_view free_name)
    : CurveFunction(expr, VariableMap{}, std::array{std::string(free_name)}) {}

Result<double> CurveFunction::evaluate(double t) const {
  // Every free name gets the same t, so a curve built with two free names sees both equal to t.
  std::fill(slots_.begin() + static_cast<std::ptrdiff_t>(first_free_), slots_.end(), t);
  return program_.evaluate(slots_);
}

// Unlike finite, this keeps infinite and NaN results.
std::optional<double> CurveFunction::available(double t) const {
  const Result<double> value = evaluate(t);
  if (!value) return std::nullopt;
  return *value;
}

std::optional<double> CurveFunction::finite(double t) const {
  const Result<double> value = evaluate(t);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return *value;
}

}  // namespace norva::core
