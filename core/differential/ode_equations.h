// The user's right-hand sides as OdeRightHandSide functions, compiled once and evaluated
// with the names each solver binds.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/parser/compiled_expression.h"
#include "core/parser/expr.h"
#include "core/support/result.h"

namespace norva::core {

// y' = f(t, y). The formula sees the t name, t and x as the independent value and the y
// name and y as the dependent one; names bound later win, so y always means the dependent
// value.
class SingleEquation {
 public:
  SingleEquation(const Expr& f, const std::string& t_name, const std::string& y_name);

  Status operator()(double t, std::span<const double> s, std::span<double> out) const {
    const double slots[] = {t, t, t, s[0], s[0]};
    if (program_.evaluate_to(slots, out[0])) return ok_status();
    return program_.evaluate(slots).error();
  }

 private:
  CompiledExpression program_;
};

// s' = F(t, s), one formula per component. Each formula sees the t name and t as the time,
// the i-th name and y{i} (from y1) as component i-1, and x, y, z as the first three
// components unless those names are already taken.
class EquationSystem {
 public:
  EquationSystem(std::span<const Expr* const> equations, const std::string& t_name,
                 std::span<const std::string> names);

  std::size_t size() const { return programs_.size(); }

  Status operator()(double t, std::span<const double> s, std::span<double> out) const {
    for (std::size_t slot = 0; slot < slot_sources_.size(); ++slot) {
      const int source = slot_sources_[slot];
      slots_[slot] = source < 0 ? t : s[static_cast<std::size_t>(source)];
    }
    for (std::size_t i = 0; i < programs_.size(); ++i) {
      if (!programs_[i].evaluate_to(slots_, out[i])) return programs_[i].evaluate(slots_).error();
    }
    return ok_status();
  }

 private:
  std::vector<CompiledExpression> programs_;
  std::vector<int> slot_sources_;  // per slot: -1 for the time, else the component
  mutable std::vector<double> slots_;
};

}  // namespace norva::core
