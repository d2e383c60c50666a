/*
 * Answers one counting request, either a factorial, a permutation, a combination or a Catalan
 * number, as a double with display texts. Pascal's triangle up to row 15 is attached to every
 * successful answer. count maps the operation keyword, checks n and r and builds the response
 * through answer. The value helpers compute in floating point and stop multiplying once the
 * product is infinite. Infinite P and C values are refused as overflow, while factorial and
 * Catalan requests have their n capped before computing.
 */
#include "core/combinatorics/counting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/support/engine_error.h"
#include "core/support/keyword_table.h"
#include "core/support/number_format.h"

namespace norva::core {

namespace {

// The triangle in each response stops at this row.
constexpr std::uint64_t kLastPascalRow = 15;
constexpr std::uint64_t kLargestFactorial = 170;  // 171! is beyond the 64-bit float range
constexpr std::uint64_t kLargestCatalan = 35;

std::string whole(double value) {
  return format_fixed(value, 0);
}

// P(n, r) and C(n, r) together: the explanation of either quotes both.
struct Selection {
  std::uint64_t n = 0;
  std::uint64_t r = 0;
  double permutations = 0.0;
  double combinations = 0.0;
};

// Both values are always computed, since either explanation quotes the other.
Selection select(std::uint64_t n, std::uint64_t r) {
  return {n, r, permutation_value(n, r), combination_value(n, r)};
}

// For n = 5 and r = 2 the text quotes P = 20 and C = 10, with the binomial term 10·x^3·y^2.
std::string permutation_explanation(const Selection& s) {
  return fmt::format(
      "P({0}, {1}) = {2} (Sıralı seçim) | C({0}, {1}) = {3} (Sırasız seçim, Binom terimi: "
      "{3}·x^{4}·y^{1})",
      s.n, s.r, whole(s.permutations), whole(s.combinations), s.n - s.r);
}

// C(n, r) can be finite while P(n, r) is not (C(2000, 200)); the aside then says so instead
// of quoting infinity.
std::string combination_explanation(const Selection& s) {
  const std::string permutations =
      std::isinf(s.permutations) ? fmt::format("> {} (sayı aralığını aşıyor)", kLargestNumberText)
                                 : "= " + whole(s.permutations);
  // The term number is r + 1, counting the y⁰ term as the first.
  return fmt::format("(x + y)^{0} açılımındaki {1}. terim: {2}·x^{3}·y^{4} | P({0}, {4}) {5}", s.n,
                     s.r + 1, whole(s.combinations), s.n - s.r, s.r, permutations);
}

// result_string is the value printed with zero decimals.
CombinatoricsResponse answer(double value, std::string formula, std::string explanation) {
  CombinatoricsResponse response;
  response.result = value;
  response.result_string = whole(value);
  response.formula = std::move(formula);
  response.binomial_explanation = std::move(explanation);
  return response;
}

enum class Counting { Factorial, Permutation, Combination, Catalan };

// Any other keyword is refused; "pascal" answers as the combination (the triangle comes
// with every answer).
constexpr std::array<Keyword<Counting>, 5> kCountings{{
    {"factorial", Counting::Factorial},
    {"permutation", Counting::Permutation},
    {"combination", Counting::Combination},
    {"pascal", Counting::Combination},
    {"catalan", Counting::Catalan},
}};

Result<CombinatoricsResponse> count(const CombinatoricsRequest& request) {
  // An operation missing from the keyword table is refused before n is looked at.
  const std::optional<Counting> operation = find_keyword<Counting>(kCountings, request.operation);
  if (!operation) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Desteklenmeyen kombinatorik işlem: '{}'", request.operation));
  }
  const std::uint64_t n = request.n;
  if (*operation == Counting::Factorial) {
    if (n > kLargestFactorial) {
      return make_error(ErrorKind::InvalidParameter,
                        "n! için n <= 170 olmalıdır (64-bit float sınırı)");
    }
    const double value = factorial_value(n);
    return answer(value, fmt::format("{}! = {}", n, whole(value)),
                  fmt::format("{} farklı nesnenin doğrusal sıralanış (permütasyon) sayısı {} "
                              "adettir.",
                              n, whole(value)));
  }
  if (*operation == Counting::Permutation) {
    if (!request.r) {
      return make_error(ErrorKind::InvalidParameter, "Permütasyon için r parametresi zorunludur");
    }
    // r <= n is checked first, since permutation_value multiplies from n - r + 1 up.
    if (*request.r > n) {
      return make_error(ErrorKind::InvalidParameter, "P(n, r) için r <= n olmalıdır");
    }
    const Selection s = select(n, *request.r);
    // P(n, r) beyond the double range comes back infinite and is refused.
    if (std::isinf(s.permutations)) return overflow_error(fmt::format("P({}, {})", n, s.r));
    return answer(s.permutations, fmt::format("P({}, {}) = {}", n, s.r, whole(s.permutations)),
                  permutation_explanation(s));
  }
  if (*operation == Counting::Combination) {
    // Without r the combination is C(n, 0) = 1.
    const std::uint64_t r = request.r.value_or(0);
    if (r > n) return make_error(ErrorKind::InvalidParameter, "C(n, r) için r <= n olmalıdır");
    const Selection s = select(n, r);
    // Only C itself is checked here; an infinite P is only mentioned in the explanation.
    if (std::isinf(s.combinations)) return overflow_error(fmt::format("C({}, {})", n, r));
    return answer(s.combinations, fmt::format("C({}, {}) = {}", n, r, whole(s.combinations)),
                  combination_explanation(s));
  }
  // Counting::Catalan
  if (n > kLargestCatalan) {
    return make_error(ErrorKind::InvalidParameter, "Catalan sayısı için n <= 35 olmalıdır");
  }
  const double value = catalan_value(n);
  return answer(value, fmt::format("C_{} = {}", n, whole(value)),
                fmt::format("Catalan sayısı C_{} = C(2n, n) / (n + 1) = {} (Dengeli parantez ve "
                            "ikili ağaç sayısı)",
                            n, whole(value)));
}

}  // namespace

std::vector<std::vector<std::uint64_t>> pascal_rows(std::uint64_t last) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::vector<std::vector<std::uint64_t>> rows;
  // reserve keeps rows from reallocating, so above stays valid while the new row is filled.
  rows.reserve(last + 1);
  rows.push_back({1});
  for (std::uint64_t i = 1; i <= last; ++i) {
    const std::vector<std::uint64_t>& above = rows.back();
    std::vector<std::uint64_t> row(i + 1, 1);
    for (std::uint64_t j = 1; j < i; ++j) {
      // Sums that would pass the 64-bit maximum are held at that maximum instead of wrapping. Up
      // to row 15, as used here, the largest entry is C(15, 7) = 6435.
      row[j] = above[j - 1] > kMax - above[j] ? kMax : above[j - 1] + above[j];
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

double factorial_value(std::uint64_t n) {
  double value = 1.0;
  // 0! and 1! are 1, and the loop stops once the product is infinite.
  for (std::uint64_t i = 2; i <= n && !std::isinf(value); ++i) value *= static_cast<double>(i);
  return value;
}

double permutation_value(std::uint64_t n, std::uint64_t r) {
  double value = 1.0;
  for (std::uint64_t k = 1; k <= r && !std::isinf(value); ++k) {
    // Multiplies n - r + 1 up to n: P(5, 2) = 4·5 = 20, and r = 0 gives 1.
    value *= static_cast<double>(n - r + k);
  }
  return value;
}

double combination_value(std::uint64_t n, std::uint64_t r) {
  // Works with the smaller of r and n - r, so C(1000, 998) takes two steps. After step j the value
  // is C(d + j, j) up to rounding; C(5, 3) gives q = 2 and d = 3, then 4, then 4·5/2 = 10.
  const std::uint64_t q = std::min(r, n - r);
  const std::uint64_t d = n - q;
  double value = 1.0;
  for (std::uint64_t j = 1; j <= q && !std::isinf(value); ++j) {
    value = value * static_cast<double>(d + j) / static_cast<double>(j);
  }
  // The final rounding removes drift left by the divisions.
  return round_half_away(value);
}

double catalan_value(std::uint64_t n) {
  double value = 1.0;
  for (std::uint64_t k = 0; k < n; ++k) {
    // Steps C_{k+1} = C_k·2(2k + 1)/(k + 2) from C_0 = 1, giving 1, 2 and 5 for n = 1, 2 and 3.
    value = value * 2 * static_cast<double>(2 * k + 1) / static_cast<double>(k + 2);
  }
  return value;
}

Result<CombinatoricsResponse> calculate_combinatorics(const CombinatoricsRequest& request) {
  // The triangle is built before counting and attached only when count succeeds. n = 3 gives rows
  // 0 to 3, and any n above 15 gives rows 0 to 15.
  auto triangle = pascal_rows(std::min(request.n, kLastPascalRow));
  Result<CombinatoricsResponse> response = count(request);
  if (response) response->pascal_triangle = std::move(triangle);
  return response;
}

}  // namespace norva::core
