// The matrix laboratory's one-operation request: a keyword, A and, for two-operand
// operations, B or a scalar. Also the property summary of a matrix.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/linalg/matrix2d.h"
#include "core/support/result.h"

namespace norva::core {

struct MatrixProperties {
  std::size_t rows = 0;
  std::size_t cols = 0;
  bool is_square = false;
  bool is_symmetric = false;
  bool is_spd = false;
  std::optional<double> trace;
  std::optional<double> determinant;
  std::size_t rank = 0;
  double norm_1 = 0.0;
  double norm_inf = 0.0;
  double norm_frobenius = 0.0;
  double norm_2 = 0.0;
  std::optional<double> condition_number;
  Matrix2D rref;
  std::optional<Matrix2D> inverse;
  std::string latex_bmatrix;
};

Result<MatrixProperties> matrix_properties(const Matrix2D& a);

struct MatrixOpRequest {
  Matrix2D matrix_a;
  std::optional<Matrix2D> matrix_b;
  std::optional<double> scalar;
};

struct MatrixOpResponse {
  std::optional<Matrix2D> result_matrix;
  std::optional<double> scalar_result;
  std::string message;
  std::optional<MatrixProperties> properties;
};

// `op` is matched after full lower-casing; messages echo it as received.
Result<MatrixOpResponse> matrix_operation(std::string_view op, const MatrixOpRequest& request);

}  // namespace norva::core
