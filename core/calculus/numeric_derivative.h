// numeric_derivative: the m-th derivative of a one-variable formula by fixed finite
// differences. The one numerical differentiation of the engine: Taylor series, root finding
// and the graph geometry tools all read their first and second derivatives from here, so the
// sample order (which decides the reported error) and the arithmetic order are fixed.
#pragma once

#include <string_view>

#include "core/parser/expr.h"
#include "core/support/result.h"

namespace norva::core {

//   m = 0   f(b)
//   m = 1   h = 1e-5, samples b+2h, b+h, b-h, b-2h:
//           (8 f(b+h) - f(b+2h) - 8 f(b-h) + f(b-2h)) / (12 h)
//   m = 2   h = 1e-4, samples b+2h, b+h, b, b-h, b-2h:
//           (16 f(b-h) + (-30 f(b) + (16 f(b+h) - f(b+2h))) - f(b-2h)) / (12 h h)
//   m >= 3  h = 2.22e-16^(1/(m+2)) limited to [0.01, 0.08]; samples b + (j - m/2) h for
//           j = 0..m; sum of (-1)^(m-j) C(m, j) f(x_j) in order of j, over h^m
// The first failing evaluation is returned as the error.
Result<double> numeric_derivative(const ParsedExpression& f, std::string_view variable, double b,
                                  unsigned m);

}  // namespace norva::core
