/*
 * Differentiates a parsed formula of several variables at a point given as a list of named values.
 * PointFunction compiles the formula once and evaluates it with one entry moved, and
 * central_difference applies the five-point rule through it. calculate_partial_derivative takes
 * one component per listed entry, then picks the target's component. It adds the symbolic text,
 * the norm and, when the direction fits, the directional derivative, and writes the summary.
 */
#include "core/calculus/partial_derivative.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "core/calculus/symbolic.h"
#include "core/parser/compiled_expression.h"
#include "core/parser/parser.h"
#include "core/support/number_format.h"
#include "core/support/unicode.h"

namespace norva::core {

namespace {

// Folds only A–Z. Other bytes must match exactly, and strings of different length never match.
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// The formula at the requested point, compiled once with one slot per listed variable. A
// name listed twice reads its later slot, as a later binding replaces an earlier one, and
// moving either entry moves the slot that is read. Each evaluation costs the same whatever
// the number of variables.
class PointFunction {
 public:
  PointFunction(const Expr& f, const std::vector<VariablePoint>& points) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < points.size(); ++i) {
      names.push_back(points[i].name);
      values_.push_back(points[i].value);
      // Keyed by the fully lower-cased name, so a later entry with the same name in any case
      // replaces the earlier slot.
      last_slot_[to_lower_full(points[i].name)] = i;
    }
    for (const VariablePoint& point : points) {
      // Each entry is redirected to the slot its name finally reads, so moving a duplicate entry
      // moves the value f actually sees.
      read_slot_.push_back(last_slot_[to_lower_full(point.name)]);
    }
    program_ = compile(f, names);
  }

  bool binds(std::string_view name) const { return last_slot_.contains(to_lower_full(name)); }

  // f with entry `entry` moved to `value` and every other variable at the point.
  Result<double> moved(std::size_t entry, double value) {
    // The slot is changed in place and restored after evaluation, so the next call again starts
    // from the point. This is why moved is not const and why calls must not overlap.
    double& slot = values_[read_slot_[entry]];
    const double kept = slot;
    slot = value;
    Result<double> result = program_.evaluate(values_);
    slot = kept;
    return result;
  }

 private:
  CompiledExpression program_;
  std::vector<double> values_;
  std::unordered_map<std::string, std::size_t> last_slot_;
  std::vector<std::size_t> read_slot_;
};

// (8 f(v+h) - f(v+2h) - 8 f(v-h) + f(v-2h)) / (12h) along one entry, sampled in that order.
Result<double> central_difference(PointFunction& f, std::size_t entry, double v, double h) {
  std::array<double, 4> values{};
  // Sample order is fixed at +2h, +h, −h, −2h, so the first failing evaluation reported is the
  // same each time.
  const std::array<double, 4> shifts{2 * h, h, -h, -2 * h};
  for (std::size_t i = 0; i < shifts.size(); ++i) {
    Result<double> value = f.moved(entry, v + shifts[i]);
    if (!value) return std::move(value).error();
    values[i] = *value;
  }
  const auto& [p2, p1, m1, m2] = values;
  return (8 * p1 - p2 - 8 * m1 + m2) / (12 * h);
}

double norm(const std::vector<double>& v) {
  double sum = 0.0;
  for (double x : v) sum += x * x;
  return std::sqrt(sum);
}

}  // namespace

Result<PartialDerivativeResponse> calculate_partial_derivative(
    const PartialDerivativeRequest& request) {
  Result<ParsedExpression> parsed = parse_expression(request.expression);
  if (!parsed) return std::move(parsed).error();
  // The step is the requested value, or 1e-4, limited to [1e-8, 0.1].
  const double h = std::min(0.1, std::max(1e-8, request.step_size.value_or(1e-4)));
  PointFunction f(parsed->root, request.variables);

  // The target is trimmed before lookup, while response.target_var and the summary keep it as
  // sent.
  const std::string_view target = trim_white_space(request.target_var);
  if (!f.binds(target)) {
    return make_error(
        ErrorKind::InvalidParameter,
        fmt::format("Hedef değişken '{}' değişken listesinde bulunamadı", request.target_var));
  }

  PartialDerivativeResponse response;
  response.target_var = request.target_var;
  std::vector<double> components;
  for (std::size_t i = 0; i < request.variables.size(); ++i) {
    const VariablePoint& point = request.variables[i];
    // Duplicate entries each get a component computed on the same slot, so they repeat the same
    // value and both count in the norm.
    Result<double> component = central_difference(f, i, point.value, h);
    if (!component) return std::move(component).error();
    response.gradient.push_back({point.name, *component});
    components.push_back(*component);
  }
  const auto target_entry = std::ranges::find_if(response.gradient, [&](const GradientEntry& g) {
    return equal_ignoring_ascii_case(g.name, target);
  });
  // Matching here folds ASCII only, while binds folds fully. When no name matches this way, the
  // reported value is 0.
  response.value = target_entry != response.gradient.end() ? target_entry->value : 0.0;
  response.symbolic_partial = derivative_text(*parsed, target, 1);
  response.gradient_norm = norm(components);

  // A direction is used only when it has one component per entry and a norm above 1e-12; otherwise
  // both optional fields stay empty. Example: direction (3, 4) has length 5 and unit (0.6, 0.8),
  // and with gradient (1, 2) it gives 0.6 + 1.6 = 2.2.
  if (request.direction && request.direction->size() == components.size()) {
    const double length = norm(*request.direction);
    if (length > 1e-12) {
      std::vector<double> unit;
      double directional = 0.0;
      for (std::size_t i = 0; i < components.size(); ++i) {
        unit.push_back((*request.direction)[i] / length);
        directional += components[i] * unit.back();
      }
      response.unit_direction = std::move(unit);
      response.directional_derivative = directional;
    }
  }

  std::string gradient_text;
  for (const GradientEntry& g : response.gradient) {
    if (!gradient_text.empty()) gradient_text += ", ";
    gradient_text += fmt::format("∂f/∂{} = {}", g.name, format_fixed(g.value, 4));
  }
  // The summary carries the directional derivative only when one was computed.
  if (response.directional_derivative) {
    response.summary =
        fmt::format("∂f/∂{} = {} | ∇f = [{}] | Yönlü Türev D_u f = {}", request.target_var,
                    format_fixed(response.value, 6), gradient_text,
                    format_fixed(*response.directional_derivative, 6));
  } else {
    response.summary = fmt::format("∂f/∂{} = {}. Gradyan Vektörü ∇f = [{}]", request.target_var,
                                   format_fixed(response.value, 6), gradient_text);
  }
  return response;
}

}  // namespace norva::core
