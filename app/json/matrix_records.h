// JSON descriptions of the matrix records: Matrix2D is both the engine's matrix and its JSON
// form.
#pragma once

#include "app/json/codec.h"
#include "core/linalg/decompositions.h"
#include "core/linalg/linear_solve.h"
#include "core/linalg/matrix2d.h"
#include "core/linalg/matrix_operation.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(core::Matrix2D,
                  field("rows", &R::rows),
                  field("cols", &R::cols),
                  field("data", &R::data));

// Keys are listed in the order the shape catalog reports them, and a request may omit one only
// when its member is std::optional or its spec is defaulted, which is what may_be_absent checks.
NORVA_JSON_RECORD(core::MatrixOpRequest,
                  field("matrix_a", &R::matrix_a),
                  field("matrix_b", &R::matrix_b),
                  field("scalar", &R::scalar));

// All sixteen keys repeat their member names exactly, and decoding, encoding and the shape all
// read this one list, so renaming a key here changes the JSON on every side at once.
NORVA_JSON_RECORD(core::MatrixProperties,
                  field("rows", &R::rows),
                  field("cols", &R::cols),
                  field("is_square", &R::is_square),
                  field("is_symmetric", &R::is_symmetric),
                  field("is_spd", &R::is_spd),
                  field("trace", &R::trace),
                  field("determinant", &R::determinant),
                  field("rank", &R::rank),
                  field("norm_1", &R::norm_1),
                  field("norm_inf", &R::norm_inf),
                  field("norm_frobenius", &R::norm_frobenius),
                  field("norm_2", &R::norm_2),
                  field("condition_number", &R::condition_number),
                  field("rref", &R::rref),
                  field("inverse", &R::inverse),
                  field("latex_bmatrix", &R::latex_bmatrix));

// When reached from a command's result, this record is marked written, and its shape then lists
// every key as a field the answer carries.
NORVA_JSON_RECORD(core::MatrixOpResponse,
                  field("result_matrix", &R::result_matrix),
                  field("scalar_result", &R::scalar_result),
                  field("message", &R::message),
                  field("properties", &R::properties));

// Catalogued under its last name, "LuDecomposition", so another described type with that last name
// in a different namespace makes ShapeCatalog throw logic_error.
NORVA_JSON_RECORD(core::LuDecomposition,
                  field("l", &R::l),
                  field("u", &R::u),
                  field("p", &R::p),
                  field("det", &R::det));

NORVA_JSON_RECORD(core::QrDecomposition,
                  field("q", &R::q),
                  field("r", &R::r));

NORVA_JSON_RECORD(core::CholeskyDecomposition,
                  field("l", &R::l));

// Each member's JSON kind comes from its C++ type through shape_of: a vector becomes a List, a
// std::array a Tuple and an optional a Nullable.
NORVA_JSON_RECORD(core::EigenDecomposition,
                  field("eigenvalues", &R::eigenvalues),
                  field("eigenvectors", &R::eigenvectors),
                  field("eigenvalues_imag", &R::eigenvalues_imag));

NORVA_JSON_RECORD(core::SvdDecomposition,
                  field("u", &R::u),
                  field("singular_values", &R::singular_values),
                  field("vt", &R::vt));

NORVA_JSON_RECORD(core::LinearSolveRequest,
                  field("a", &R::a),
                  field("b", &R::b));

NORVA_JSON_RECORD(core::LinearSolveResponse,
                  field("solution", &R::solution),
                  field("residual_norm", &R::residual_norm));
// clang-format on

}  // namespace norva::app::json
