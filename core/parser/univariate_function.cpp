/*
 * Wraps a parsed expression as a function of one real value. The first constructor compiles with
 * the single variable name; the second compiles against a slot list of fixed values followed by
 * the point names, and each call writes x into every point slot before evaluating. available turns
 * errors into nullopt, and finite also drops infinite and NaN results.
 */
#include "core/parser/univariate_function.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/parser/parser.h"
#include "core/support/equation_text.h"

namespace norva::core {

UnivariateFunction::UnivariateFunction(ParsedExpression parsed, std::string_view variable)
    : parsed_(std::move(parsed)),
      variable_(variable),
      compiled_(compile(parsed_.root, variable_)) {}

UnivariateFunction::UnivariateFunction(ParsedExpression parsed, const VariableMap& fixed,
                                       std::span<const std::string> point_names)
    : parsed_(std::move(parsed)), variable_(point_names.back()) {
  std::vector<std::string> names;
  names.reserve(fixed.size() + point_names.size());
  for (const auto& [name, value] : fixed) {
    names.push_back(name);
    slots_.push_back(value);
  }
  // Slots follow the order of the names given to compile: fixed values first, then one slot per
  // point name, each later set to x.
  first_point_slot_ = names.size();
  names.insert(names.end(), point_names.begin(), point_names.end());
  slots_.resize(names.size(), 0.0);
  compiled_ = compile(parsed_.root, names);
}

Result<UnivariateFunction> UnivariateFunction::parse(std::string_view text,
                                                     std::string_view variable) {
  Result<ParsedExpression> parsed = parse_expression(text);
  if (!parsed) return std::move(parsed).error();
  return UnivariateFunction(std::move(*parsed), variable_or_x(variable));
}

Result<double> UnivariateFunction::operator()(double x) const {
  // slots_ is empty only after the single-variable constructor, since the other always adds at
  // least one point slot.
  if (slots_.empty()) return compiled_.evaluate(x);
  std::fill(slots_.begin() + static_cast<std::ptrdiff_t>(first_point_slot_), slots_.end(), x);
  return compiled_.evaluate(slots_);
}

std::optional<double> UnivariateFunction::available(double x) const {
  const Result<double> value = (*this)(x);
  if (!value) return std::nullopt;
  return *value;
}

std::optional<double> UnivariateFunction::finite(double x) const {
  const Result<double> value = (*this)(x);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return *value;
}

}  // namespace norva::core
