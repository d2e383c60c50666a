// JSON descriptions of the graph commands' records.
#pragma once

#include "app/json/codec.h"
#include "core/graph/graph_2d.h"
#include "core/graph/graph_3d.h"
#include "core/graph/graph_geometry.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(core::Graph2DRequest,
                  field("expressions", &R::expressions),
                  field("variable", &R::variable),
                  field("x_min", &R::x_min),
                  field("x_max", &R::x_max),
                  field("samples", &R::samples),
                  defaulted("parameters", &R::parameters));

// Four keys: is_polar and asymptotes sit beside expression and points.
NORVA_JSON_RECORD(core::GraphCurve,
                  field("expression", &R::expression),
                  field("points", &R::points),
                  field("is_polar", &R::is_polar),
                  field("asymptotes", &R::asymptotes));

// Six keys, all with field. curve_index and other_index are separate integer-named keys next to
// point_type.
NORVA_JSON_RECORD(core::CriticalPoint,
                  field("curve_index", &R::curve_index),
                  field("expression", &R::expression),
                  field("point_type", &R::point_type),
                  field("x", &R::x),
                  field("y", &R::y),
                  field("other_index", &R::other_index));

// Six keys. x_min and x_max are spelled the same as in Graph2DRequest.
NORVA_JSON_RECORD(core::Graph2DResponse,
                  field("curves", &R::curves),
                  field("critical_points", &R::critical_points),
                  field("x_min", &R::x_min),
                  field("x_max", &R::x_max),
                  field("y_min", &R::y_min),
                  field("y_max", &R::y_max));

// Eight keys, all bound with field, unlike Graph2DRequest, whose parameters key uses defaulted.
NORVA_JSON_RECORD(core::Graph3DRequest,
                  field("expression", &R::expression),
                  field("var_x", &R::var_x),
                  field("var_y", &R::var_y),
                  field("x_min", &R::x_min),
                  field("x_max", &R::x_max),
                  field("y_min", &R::y_min),
                  field("y_max", &R::y_max),
                  field("grid_size", &R::grid_size));

// Six keys. grid_size is a key of both this record and Graph3DRequest.
NORVA_JSON_RECORD(core::Graph3DResponse,
                  field("grid_size", &R::grid_size),
                  field("x_coords", &R::x_coords),
                  field("y_coords", &R::y_coords),
                  field("z_matrix", &R::z_matrix),
                  field("z_min", &R::z_min),
                  field("z_max", &R::z_max));

// Seven keys. ext_x and ext_y use defaulted; the other five use field.
NORVA_JSON_RECORD(core::GraphGeometryRequest,
                  field("tool", &R::tool),
                  field("expr1", &R::expr1),
                  field("expr2", &R::expr2),
                  defaulted("ext_x", &R::ext_x),
                  defaulted("ext_y", &R::ext_y),
                  field("x_min", &R::x_min),
                  field("x_max", &R::x_max));

// Nine keys: label, slope, intercept, equation, x1, y1, x2, y2 and distance, each spelled like its
// member.
NORVA_JSON_RECORD(core::GeometryLine,
                  field("label", &R::label),
                  field("slope", &R::slope),
                  field("intercept", &R::intercept),
                  field("equation", &R::equation),
                  field("x1", &R::x1),
                  field("y1", &R::y1),
                  field("x2", &R::x2),
                  field("y2", &R::y2),
                  field("distance", &R::distance));

// Two keys, lines and summary, both bound with field.
NORVA_JSON_RECORD(core::GraphGeometryResponse,
                  field("lines", &R::lines),
                  field("summary", &R::summary));
// clang-format on

}  // namespace norva::app::json
