// JSON descriptions of the calculator's request and answer.
#pragma once

#include "app/json/codec.h"
#include "core/calculator/calculator.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(core::EvaluateExpressionRequest,
                  field("expression", &R::expression),
                  defaulted("angle_mode", &R::angle_mode),
                  field("ans", &R::ans),
                  field("pre_ans", &R::pre_ans));

// Every answer member is declared with field(), so decoding an answer back requires all six. The
// answer also echoes the angle_mode used.
NORVA_JSON_RECORD(core::EvaluateExpressionResponse,
                  field("result", &R::result),
                  field("formatted", &R::formatted),
                  field("fraction", &R::fraction),
                  field("scientific", &R::scientific),
                  field("engineering", &R::engineering),
                  field("angle_mode", &R::angle_mode));

// The batch request pairs the list of expressions with one angle_mode shared by all. When absent
// or null, angle_mode keeps the struct's initial value.
NORVA_JSON_RECORD(core::EvaluateValuesRequest,
                  field("expressions", &R::expressions),
                  defaulted("angle_mode", &R::angle_mode));

// Each expression gets one entry. Being field() members, each must be present when decoding unless
// its type is std::optional.
NORVA_JSON_RECORD(core::EvaluatedValue,
                  field("value", &R::value),
                  field("error", &R::error),
                  field("error_column", &R::error_column));

NORVA_JSON_RECORD(core::EvaluateValuesResponse,
                  field("values", &R::values));
// clang-format on

}  // namespace norva::app::json
