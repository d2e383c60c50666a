/*
 * Checks generate_string_combinations, which lists every string of a requested length over an
 * alphabet after a fixed prefix, one page at a time. Requests read as {alphabet, length, prefix,
 * page, page size}. The tests cover alphabet order, how repeated letters in the alphabet are
 * treated, the clamps on page, page size and length, a last page near the 64-bit limit, and the
 * refusals with their exact texts.
 */
#include "core/combinatorics/string_combinations.h"

#include <gtest/gtest.h>

namespace norva::core {
namespace {

// Unwraps a successful response and prints the error's display text when the call fails, so each
// case reads as a single expression.
StringCombinationsResponse words(StringCombinationsRequest request) {
  auto response = generate_string_combinations(request);
  EXPECT_TRUE(response.ok()) << response.error().display();
  return std::move(response).value();
}

using Items = std::vector<std::string>;

TEST(StringCombinations, EnumeratesInAlphabetOrderAfterThePrefix) {
  // Two letters over three free positions give 2^3 = 8 strings, which fit on one page of 10.
  const StringCombinationsResponse all = words({"ab", 3, "", 1, 10});
  EXPECT_EQ(all.total_combinations, 8u);
  EXPECT_EQ(all.total_pages, 1u);
  EXPECT_EQ(all.current_page, 1u);
  EXPECT_EQ(all.items, (Items{"aaa", "aab", "aba", "abb", "baa", "bab", "bba", "bbb"}));
  EXPECT_EQ(all.summary, "Alfabe (2 harf), Uzunluk 3, Ön ek '' -> Toplam 8 dizilim (Sayfa 1/1)");

  // The prefix takes one of the three positions, which leaves 2^2 = 4 strings.
  const StringCombinationsResponse prefixed = words({"ab", 3, "x", 1, 10});
  EXPECT_EQ(prefixed.total_combinations, 4u);
  EXPECT_EQ(prefixed.items, (Items{"xaa", "xab", "xba", "xbb"}));

  // Letters are code points; only neighbouring repeats merge.
  const StringCombinationsResponse unicode = words({"çça", 2, "ş", 1, 10});
  // "çça" collapses to the two letters ç and a, and the one-letter prefix leaves one free
  // position, so there are two strings.
  EXPECT_EQ(unicode.items, (Items{"şç", "şa"}));
  EXPECT_EQ(words({"aba", 1, "", 1, 10}).items, (Items{"a", "b", "a"}));
  EXPECT_EQ(words({"aaa", 4, "", 1, 10}).items, (Items{"aaaa"}));
}

TEST(StringCombinations, ClampsPagesAndLengths) {
  // Page size 3 is raised to 10, so 1000 strings make 100 pages. Page 3 starts at index 20, which
  // written with three digits is "020".
  const StringCombinationsResponse third = words({"0123456789", 3, "", 3, 3});  // size 10
  EXPECT_EQ(third.total_pages, 100u);
  EXPECT_EQ(third.items.front(), "020");
  EXPECT_EQ(third.items.size(), 10u);

  // A page size of 1000 is cut to 500.
  EXPECT_EQ(words({"0123456789", 3, "", 1, 1000}).items.size(), 500u);
  // At 300 per page, 1000 strings make 4 pages. Page 99 falls back to page 4, which holds the last
  // 100 strings.
  const StringCombinationsResponse last = words({"0123456789", 3, "", 99, 300});
  EXPECT_EQ(last.current_page, 4u);
  EXPECT_EQ(last.items.size(), 100u);
  EXPECT_EQ(last.items.back(), "999");

  // Page 0 is raised to 1, and page 99 of a one-page result falls back to 1.
  EXPECT_EQ(words({"ab", 3, "", 0, 10}).current_page, 1u);
  EXPECT_EQ(words({"ab", 3, "", 99, 10}).current_page, 1u);
  // Length 0 is raised to 1, and length 20 is cut to 12, which gives 2^12 = 4096.
  EXPECT_EQ(words({"ab", 0, "", 1, 10}).items, (Items{"a", "b"}));
  EXPECT_EQ(words({"ab", 20, "", 1, 10}).total_combinations, 4096u);
}

TEST(StringCombinations, LastPageOfTheLargestTotal) {
  // 40^12 fits in 64 bits; the last page is reached without enumerating the others.
  const StringCombinationsResponse r =
      words({"0123456789abcdefghijklmnopqrstuvwxyzABCD", 12, "", 1'000'000'000'000'000'000, 500});
  // 40^12 = 16777216 × 10^12 lies below 2^64, and dividing it by 500 gives the page count checked
  // next.
  EXPECT_EQ(r.total_combinations, 16777216000000000000u);
  EXPECT_EQ(r.total_pages, 33554432000000000u);
  EXPECT_EQ(r.current_page, r.total_pages);
  ASSERT_EQ(r.items.size(), 500u);
  // The final string repeats the alphabet's last letter in all 12 positions.
  EXPECT_EQ(r.items.back(), "DDDDDDDDDDDD");
}

TEST(StringCombinations, RefusesWithTheTexts) {
  // The prefix is counted in code points and compared after the length clamp: 13 ç against length
  // 20 cut to 12. The last case has 41 letters, and 41^12 is about 2.26 × 10^19, which is above
  // 2^64.
  const struct {
    StringCombinationsRequest request;
    const char* detail;
  } cases[] = {
      {{"", 3, "", 1, 10}, "Alfabe en az 1 karakter içermelidir"},
      {{"ab", 2, "xyz", 1, 10}, "Ön ek uzunluğu (3) toplam uzunluktan (2) büyük olamaz"},
      {{"ab", 20, "ççççççççççççç", 1, 10},
       "Ön ek uzunluğu (13) toplam uzunluktan (12) büyük olamaz"},
      {{"0123456789abcdefghijklmnopqrstuvwxyzABCDE", 12, "", 1, 10},
       "Kombinasyon sayısı 64-bit sınırını aşıyor"},
  };
  for (const auto& c : cases) {
    const auto response = generate_string_combinations(c.request);
    ASSERT_FALSE(response.ok()) << c.detail;
    EXPECT_EQ(response.error().kind, ErrorKind::InvalidParameter);
    EXPECT_EQ(response.error().detail, c.detail);
  }
}

}  // namespace
}  // namespace norva::core
