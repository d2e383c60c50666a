// Counting: n!, P(n, r), C(n, r) and Catalan numbers in 64-bit floats, each with its formula
// and explanation texts, plus the first rows of Pascal's triangle in exact integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct CombinatoricsRequest {
  std::uint64_t n = 0;
  std::optional<std::uint64_t> r;
  std::string operation;  // "factorial", "permutation", "combination", "pascal", "catalan"
};

struct CombinatoricsResponse {
  double result = 0.0;
  std::string result_string;
  std::string formula;
  std::string binomial_explanation;
  std::vector<std::vector<std::uint64_t>> pascal_triangle;  // rows 0 .. min(n, 15)
};

Result<CombinatoricsResponse> calculate_combinatorics(const CombinatoricsRequest& request);

// Rows 0 .. last of Pascal's triangle; entries saturate at the largest 64-bit value.
std::vector<std::vector<std::uint64_t>> pascal_rows(std::uint64_t last);

// The products below run in floating point in increasing order of their factors. Once a
// running value is +inf it stays +inf (every further factor is at least 1), so the loops
// stop there: huge n and r answer at once.
double factorial_value(std::uint64_t n);
double permutation_value(std::uint64_t n, std::uint64_t r);  // needs r <= n
double combination_value(std::uint64_t n, std::uint64_t r);  // needs r <= n; rounded
double catalan_value(std::uint64_t n);                       // unrounded recurrence

}  // namespace norva::core
