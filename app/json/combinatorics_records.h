// JSON descriptions of the combinatorics and special-function commands' records.
#pragma once

#include "app/json/codec.h"
#include "core/combinatorics/counting.h"
#include "core/combinatorics/polar_vector.h"
#include "core/combinatorics/special_function_report.h"
#include "core/combinatorics/string_combinations.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(core::CombinatoricsRequest,
                  field("n", &R::n),
                  field("r", &R::r),
                  field("operation", &R::operation));

// Five keys, each spelled like the member it binds. Renaming a member changes only the pointer,
// but renaming a key changes the JSON that clients see.
NORVA_JSON_RECORD(core::CombinatoricsResponse,
                  field("result", &R::result),
                  field("result_string", &R::result_string),
                  field("formula", &R::formula),
                  field("binomial_explanation", &R::binomial_explanation),
                  field("pascal_triangle", &R::pascal_triangle));

// Seven keys, all bound with field. The key literals are static, which DecodeContext::Scope needs
// because it keeps field names as views.
NORVA_JSON_RECORD(core::SpecialFunctionRequest,
                  field("function_name", &R::function_name),
                  field("x", &R::x),
                  field("y", &R::y),
                  field("n", &R::n),
                  field("plot_from", &R::plot_from),
                  field("plot_to", &R::plot_to),
                  field("plot_samples", &R::plot_samples));

// Two keys, x and y, each spelled like its member.
NORVA_JSON_RECORD(core::SpecialFunctionPlotPoint,
                  field("x", &R::x),
                  field("y", &R::y));

// Five keys. function_name is also a key of SpecialFunctionRequest; each record binds it to its
// own member.
NORVA_JSON_RECORD(core::SpecialFunctionResponse,
                  field("function_name", &R::function_name),
                  field("value", &R::value),
                  field("description", &R::description),
                  field("report_lines", &R::report_lines),
                  field("plot", &R::plot));

// Five keys. A bad value under one of them is reported at a path built from its key literal, such
// as page_size.
NORVA_JSON_RECORD(core::StringCombinationsRequest,
                  field("alphabet", &R::alphabet),
                  field("length", &R::length),
                  field("prefix", &R::prefix),
                  field("page", &R::page),
                  field("page_size", &R::page_size));

// Five keys, all bound with field. current_page and total_pages are keys distinct from the
// request's page.
NORVA_JSON_RECORD(core::StringCombinationsResponse,
                  field("total_combinations", &R::total_combinations),
                  field("total_pages", &R::total_pages),
                  field("current_page", &R::current_page),
                  field("items", &R::items),
                  field("summary", &R::summary));

// Three keys: mode, val1 and val2, spelled exactly as the members.
NORVA_JSON_RECORD(core::PolarVectorRequest,
                  field("mode", &R::mode),
                  field("val1", &R::val1),
                  field("val2", &R::val2));

// Eleven keys, the most of any record in this file, each bound with field.
NORVA_JSON_RECORD(core::PolarVectorResponse,
                  field("x", &R::x),
                  field("y", &R::y),
                  field("r", &R::r),
                  field("theta_deg", &R::theta_deg),
                  field("theta_rad", &R::theta_rad),
                  field("unit_x", &R::unit_x),
                  field("unit_y", &R::unit_y),
                  field("quadrant", &R::quadrant),
                  field("complex_rect", &R::complex_rect),
                  field("complex_polar", &R::complex_polar),
                  field("euler_form", &R::euler_form));
// clang-format on

}  // namespace norva::app::json
