// The Taylor polynomial of a one-variable formula about a centre, up to degree 20: the
// polynomial in five text forms, one row per term, samples of f and the polynomial for
// plotting and the error at a test point with the Lagrange remainder bound.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

inline constexpr std::uint32_t kMaxTaylorDegree = 20;

struct TaylorRequest {
  std::string expression;
  std::string variable;  // trimmed; "x" when blank
  double center = 0.0;
  std::uint32_t degree = 0;
  std::optional<double> range_min;          // centre - 4
  std::optional<double> range_max;          // centre + 4
  std::optional<std::uint64_t> num_points;  // intervals, 20..1000; 140
  std::optional<double> test_x;             // centre + 0.5
};

struct TaylorTerm {
  unsigned order = 0;
  double derivative_value = 0.0;  // snapped to 0 or an integer when very close
  double factorial = 1.0;
  double coefficient = 0.0;
  std::string coefficient_fraction;
  std::string symbolic_deriv;
  std::string term_display;
};

struct TaylorPlotPoint {
  double x = 0.0;
  std::optional<double> f_x;  // none where f is undefined or not finite
  std::optional<double> p_n;
  std::optional<double> error;
};

struct TaylorStepError {
  unsigned order = 0;
  double approx_val = 0.0;
  double abs_error = 0.0;
  double rel_error_pct = 0.0;
};

struct TaylorTestEvaluation {
  double test_x = 0.0;
  double exact_val = 0.0;
  double approx_val = 0.0;
  double abs_error = 0.0;
  double rel_error_pct = 0.0;
  double lagrange_bound = 0.0;
  std::vector<TaylorStepError> step_errors;
};

struct TaylorResponse {
  std::string polynomial_plain;
  std::string polynomial_formatted;
  std::string polynomial_fraction;
  std::string polynomial_factorial;
  std::string polynomial_latex;
  std::vector<TaylorTerm> terms;
  std::vector<TaylorPlotPoint> plot_points;
  std::string lagrange_summary;
  std::optional<TaylorTestEvaluation> test_evaluation;  // none when f(test_x) fails
};

Result<TaylorResponse> calculate_taylor_series(const TaylorRequest& request);

}  // namespace norva::core
