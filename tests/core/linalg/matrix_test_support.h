// Small builders and comparisons shared by the matrix tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>

#include "core/linalg/matrix2d.h"

namespace norva::core::testing {

// Row count comes from the number of lists and column count from the first row alone, so an empty
// list gives a 0×0 matrix.
inline Matrix2D mat(std::initializer_list<std::initializer_list<double>> rows) {
  Matrix2D m;
  for (const auto& row : rows) m.data.emplace_back(row);
  m.rows = m.data.size();
  m.cols = m.data.empty() ? 0 : m.data.front().size();
  return m;
}

// Shapes are compared first so the entry loop never reads past either matrix; writing the test as
// !(diff <= tolerance) makes a NaN in either entry count as a mismatch.
inline ::testing::AssertionResult near(const Matrix2D& actual, const Matrix2D& expected,
                                       double tolerance) {
  if (actual.rows != expected.rows || actual.cols != expected.cols) {
    return ::testing::AssertionFailure() << "shape " << actual.rows << "x" << actual.cols << " vs "
                                         << expected.rows << "x" << expected.cols;
  }
  for (std::size_t i = 0; i < actual.rows; ++i) {
    for (std::size_t j = 0; j < actual.cols; ++j) {
      if (!(std::abs(actual.data[i][j] - expected.data[i][j]) <= tolerance)) {
        return ::testing::AssertionFailure()
               << "entry (" << i << "," << j << "): " << actual.data[i][j] << " vs "
               << expected.data[i][j];
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Entries uniform in [-1, 1] from a fixed seed; `symmetric` mirrors the upper triangle.
inline Matrix2D random_matrix(std::size_t rows, std::size_t cols, unsigned seed,
                              bool symmetric = false) {
  std::mt19937 engine(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  Matrix2D m = zero_matrix(rows, cols);
  for (std::size_t i = 0; i < rows; ++i) {
    for (std::size_t j = 0; j < cols; ++j) {
      // A mirrored entry copies row j, already filled because rows are visited in order, and takes
      // no draw from the engine.
      m.data[i][j] = symmetric && j < i ? m.data[j][i] : uniform(engine);
    }
  }
  return m;
}

}  // namespace norva::core::testing
