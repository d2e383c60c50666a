// JSON description of a point of a function of several variables, shared by every command
// that takes one.
#pragma once

#include "app/json/codec.h"
#include "core/parser/variable_point.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(core::VariablePoint,
                  field("name", &R::name),
                  field("value", &R::value));
// clang-format on

}  // namespace norva::app::json
