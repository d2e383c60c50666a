// VariablePoint: one coordinate of a point of a function of several variables, as requests
// list them; bind_points turns a list into evaluation bindings.
#pragma once

#include <span>
#include <string>

#include "core/parser/variable_map.h"

namespace norva::core {

struct VariablePoint {
  std::string name;  // as used in the formula; matched ignoring case
  double value = 0.0;
};

// Binds every point in order, so a later duplicate name replaces an earlier one.
inline VariableMap bind_points(std::span<const VariablePoint> points) {
  VariableMap map;
  for (const VariablePoint& point : points) map.set(point.name, point.value);
  return map;
}

}  // namespace norva::core
