/*
 * Compiles the user's right-hand sides once against a fixed list of variable names. The call
 * operators in the header fill a value array in that same order before each evaluation.
 */
#include "core/differential/ode_equations.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/support/unicode.h"

namespace norva::core {

SingleEquation::SingleEquation(const Expr& f, const std::string& t_name,
                               const std::string& y_name) {
  // The order matches the array the call operator builds: t three times, then s[0] twice.
  const std::string names[] = {t_name, "t", "x", y_name, "y"};
  program_ = compile(f, names);
}

EquationSystem::EquationSystem(std::span<const Expr* const> equations, const std::string& t_name,
                               std::span<const std::string> names) {
  std::vector<std::string> slot_names;
  const auto bind = [&](std::string name, int source) {
    slot_names.push_back(to_lower_full(name));
    slot_sources_.push_back(source);
  };
  bind(t_name, -1);
  bind("t", -1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    bind(names[i], static_cast<int>(i));
    bind(fmt::format("y{}", i + 1), static_cast<int>(i));
  }
  const char* const aliases[] = {"x", "y", "z"};
  // The aliases are checked only after every explicit name is bound, so a component actually named
  // x keeps that name.
  for (std::size_t i = 0; i < std::size(aliases) && i < names.size(); ++i) {
    if (std::find(slot_names.begin(), slot_names.end(), aliases[i]) == slot_names.end()) {
      bind(aliases[i], static_cast<int>(i));
    }
  }
  slots_.resize(slot_names.size());
  programs_.reserve(equations.size());
  for (const Expr* equation : equations) programs_.push_back(compile(*equation, slot_names));
}

}  // namespace norva::core
