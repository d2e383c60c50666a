/*
 * Tests calculate_combinatorics. It takes n, an optional r and an operation name in any letter
 * case, and returns the count as a double. With the count come its full decimal string, a formula
 * text, an explanatory text and the rows of Pascal's triangle. Each test sends a request through
 * one of two helpers: count expects success and failure expects an error. The tests check exact
 * small values and huge values to a relative tolerance. They also check refusals of overflowing
 * counts, which are Domain errors, and of bad parameters, which are InvalidParameter errors.
 */
#include "core/combinatorics/counting.h"

#include <cmath>

#include <gtest/gtest.h>

namespace norva::core {
namespace {

// gtest evaluates the streamed error text only when the check fails, so error() is read only on an
// actual failure.
CombinatoricsResponse count(std::uint64_t n, std::optional<std::uint64_t> r,
                            std::string operation) {
  auto response = calculate_combinatorics({n, r, std::move(operation)});
  EXPECT_TRUE(response.ok()) << response.error().display();
  return std::move(response).value();
}

// If the call unexpectedly succeeds, a default EngineError is returned, so the caller's comparison
// of kind and detail fails.
EngineError failure(std::uint64_t n, std::optional<std::uint64_t> r, std::string operation) {
  auto response = calculate_combinatorics({n, r, std::move(operation)});
  EXPECT_FALSE(response.ok());
  return response ? EngineError{} : response.error();
}

// Worked values: 5! = 120, P(5, 2) = 5·4 = 20 and C(5, 2) = 10. The binomial term pairs C(5, 2)
// with x^(5-2)·y^2, the 3rd term of the expansion.
TEST(Combinatorics, AnswersEachOperationWithItsTexts) {
  const CombinatoricsResponse f = count(5, std::nullopt, "FACTORIAL");
  EXPECT_EQ(f.result, 120);
  EXPECT_EQ(f.result_string, "120");
  EXPECT_EQ(f.formula, "5! = 120");
  EXPECT_EQ(f.binomial_explanation,
            "5 farklı nesnenin doğrusal sıralanış (permütasyon) sayısı 120 adettir.");

  const CombinatoricsResponse p = count(5, 2, "permutation");
  EXPECT_EQ(p.result, 20);
  EXPECT_EQ(p.formula, "P(5, 2) = 20");
  EXPECT_EQ(p.binomial_explanation,
            "P(5, 2) = 20 (Sıralı seçim) | C(5, 2) = 10 (Sırasız seçim, Binom terimi: "
            "10·x^3·y^2)");

  const CombinatoricsResponse c = count(5, 2, "pascal");
  EXPECT_EQ(c.result, 10);
  EXPECT_EQ(c.formula, "C(5, 2) = 10");
  EXPECT_EQ(c.binomial_explanation, "(x + y)^5 açılımındaki 3. terim: 10·x^3·y^2 | P(5, 2) = 20");
  // combination and pascal give identical formula and explanatory texts.
  const CombinatoricsResponse same = count(5, 2, "combination");
  EXPECT_EQ(same.formula, c.formula);
  EXPECT_EQ(same.binomial_explanation, c.binomial_explanation);

  // The Catalan number C_5 is C(10, 5)/6 = 252/6 = 42.
  const CombinatoricsResponse k = count(5, std::nullopt, "catalan");
  EXPECT_EQ(k.result, 42);
  EXPECT_EQ(k.formula, "C_5 = 42");
  EXPECT_EQ(k.binomial_explanation,
            "Catalan sayısı C_5 = C(2n, n) / (n + 1) = 42 (Dengeli parantez ve ikili ağaç "
            "sayısı)");
}

TEST(Combinatorics, EdgeValues) {
  EXPECT_EQ(count(0, std::nullopt, "factorial").result, 1);
  EXPECT_EQ(count(1, std::nullopt, "factorial").result, 1);
  // 170! ≈ 7.26e306 is the largest factorial the double range holds, and its string is written out
  // in full.
  const CombinatoricsResponse big = count(170, std::nullopt, "factorial");
  EXPECT_NEAR(big.result / 7.257415615307994e306, 1.0, 1e-12);
  EXPECT_EQ(big.result_string.size(), 307u);                   // every digit, no exponent
  // With r absent, combination counts C(7, 0) = 1.
  EXPECT_EQ(count(7, std::nullopt, "combination").result, 1);  // C(n, 0)
  EXPECT_EQ(count(0, std::nullopt, "catalan").result, 1);
  EXPECT_NEAR(count(35, std::nullopt, "catalan").result / 3116285494907301262.0, 1.0, 1e-13);
  EXPECT_EQ(count(52, 5, "combination").result, 2598960);
  EXPECT_EQ(count(30, 15, "combination").result, 155117520);
}

// Huge arguments answer at once; a count beyond the double range is refused, not given as
// infinity.
TEST(Combinatorics, HugeArgumentsAnswerAtOnceAndOverflowIsRefused) {
  // With n = 10^18, C(n, n) = 1 and P(n, 1) = n come back at once. P(max, 0) is the empty product
  // 1.
  const std::uint64_t n = 1'000'000'000'000'000'000;
  EXPECT_EQ(count(n, n, "combination").result, 1);
  EXPECT_EQ(count(n, 1, "permutation").result, 1e18);
  const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(count(max, 0, "permutation").result, 1);
  const struct {
    std::uint64_t n, r;
    const char* operation;
    const char* call;
  } overflows[] = {
      {n, n, "permutation", "P(1000000000000000000, 1000000000000000000)"},
      {n, n / 2, "combination", "C(1000000000000000000, 500000000000000000)"},
      {max, max, "permutation", "P(18446744073709551615, 18446744073709551615)"},
      {1000, 500, "permutation", "P(1000, 500)"},
      {1100, 550, "pascal", "C(1100, 550)"},
  };
  // Each overflow is a Domain error whose detail begins with the call written with its actual
  // numbers.
  for (const auto& c : overflows) {
    EXPECT_EQ(failure(c.n, c.r, c.operation),
              make_error(ErrorKind::Domain,
                         std::string(c.call) +
                             " değeri sayı aralığını aşıyor (taşma): en büyük sayı yaklaşık 1.8 × "
                             "10³⁰⁸"))
        << c.call;
  }
  // C(2000, 200) is finite though P(2000, 200) is not: the aside about P says so.
  const CombinatoricsResponse finite = count(2000, 200, "combination");
  EXPECT_NEAR(finite.result / 6.8639459652898084e280, 1.0, 1e-12);
  EXPECT_TRUE(
      finite.binomial_explanation.ends_with("| P(2000, 200) > 1.8 × 10³⁰⁸ (sayı aralığını aşıyor)"))
      << finite.binomial_explanation;
}

TEST(Combinatorics, RefusesWithTheTexts) {
  const struct {
    std::uint64_t n;
    std::optional<std::uint64_t> r;
    const char* operation;
    const char* detail;
  } cases[] = {
      {171, std::nullopt, "factorial", "n! için n <= 170 olmalıdır (64-bit float sınırı)"},
      {5, std::nullopt, "permutation", "Permütasyon için r parametresi zorunludur"},
      {5, 6, "permutation", "P(n, r) için r <= n olmalıdır"},
      {5, 6, "combination", "C(n, r) için r <= n olmalıdır"},
      {5, 6, "pascal", "C(n, r) için r <= n olmalıdır"},
      {36, std::nullopt, "catalan", "Catalan sayısı için n <= 35 olmalıdır"},
      {5, 2, "Binom", "Desteklenmeyen kombinatorik işlem: 'Binom'"},
  };
  // Every parameter refusal is InvalidParameter with a fixed detail. 171 is one past the factorial
  // limit, 36 is one past the Catalan limit, r > n is refused, permutation requires r, and an
  // unknown operation name is echoed back.
  for (const auto& c : cases) {
    const EngineError error = failure(c.n, c.r, c.operation);
    EXPECT_EQ(error.kind, ErrorKind::InvalidParameter) << c.operation;
    EXPECT_EQ(error.detail, c.detail) << c.operation;
  }
}

// The triangle has rows 0 to n, capped at row 15. n = 3 gives 4 rows, while n = 20 stops at 16
// rows, where row 15 holds C(15, 7) = 6435.
TEST(Combinatorics, PascalRowsStopAtFifteen) {
  const auto small = count(3, std::nullopt, "factorial").pascal_triangle;
  const std::vector<std::vector<std::uint64_t>> expected = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}};
  EXPECT_EQ(small, expected);
  const auto rows = count(20, 3, "combination").pascal_triangle;
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[15].size(), 16u);
  EXPECT_EQ(rows[15][7], 6435u);
}

}  // namespace
}  // namespace norva::core
