/*
 * Lists one page of the words made of a prefix followed by a fixed number of letters from a user
 * alphabet, without building the other pages. Each word is addressed by an index. The count is k
 * raised to the number of free positions, the page selects a range of indices, and word_at writes
 * each index as base-k digits over the letter list.
 */
#include "core/combinatorics/string_combinations.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "core/support/unicode.h"

namespace norva::core {

namespace {

constexpr std::uint64_t kLongest = 12;
constexpr std::uint64_t kSmallestPage = 10;
constexpr std::uint64_t kLargestPage = 500;

// The letters in order, runs of equal neighbours merged into one.
std::vector<std::string> letters_of(std::string_view alphabet) {
  // std::unique removes only equal neighbours, so "aab" yields a and b, while "aba" keeps three
  // letters.
  std::u32string code_points = decode_utf8(alphabet);
  code_points.erase(std::unique(code_points.begin(), code_points.end()), code_points.end());
  std::vector<std::string> letters;
  letters.reserve(code_points.size());
  for (const char32_t c : code_points) letters.push_back(encode_utf8(c));
  return letters;
}

// base^exponent by repeated squaring; nullopt when it exceeds 64 bits. The base is only
// squared while bits remain, so an overflow there means the result overflows too.
std::optional<std::uint64_t> checked_power(std::uint64_t base, std::uint64_t exponent) {
  // Callers pass a base of at least 1, which keeps the divisions defined; for example, 2^12
  // returns 4096 and 10^20 returns nullopt.
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t result = 1;
  while (exponent > 0) {
    if (exponent & 1) {
      if (result > kMax / base) return std::nullopt;
      result *= base;
    }
    exponent >>= 1;
    if (exponent > 0) {
      if (base > kMax / base) return std::nullopt;
      base *= base;
    }
  }
  return result;
}

// prefix followed by `index` written in base k with exactly `free` digits, most
// significant first.
std::string word_at(std::uint64_t index, const std::string& prefix,
                    const std::vector<std::string>& letters, std::uint64_t free) {
  // Digits are filled from the last one back. With letters a and b and free = 3, index 5 is 101 in
  // base 2 and gives prefix + "bab". With free = 0, the prefix alone is the only word.
  std::vector<std::size_t> digits(free);
  for (std::uint64_t i = free; i-- > 0;) {
    digits[i] = index % letters.size();
    index /= letters.size();
  }
  std::string word = prefix;
  for (const std::size_t d : digits) word += letters[d];
  return word;
}

}  // namespace

Result<StringCombinationsResponse> generate_string_combinations(
    const StringCombinationsRequest& request) {
  const std::vector<std::string> letters = letters_of(request.alphabet);
  const std::uint64_t k = letters.size();
  if (k == 0) {
    return make_error(ErrorKind::InvalidParameter, "Alfabe en az 1 karakter içermelidir");
  }
  const std::uint64_t length = std::clamp<std::uint64_t>(request.length, 1, kLongest);
  // The prefix is counted in code points, like the letters, and is prepended as given without
  // being checked against the alphabet.
  const std::uint64_t prefix_length = decode_utf8(request.prefix).size();
  if (prefix_length > length) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Ön ek uzunluğu ({}) toplam uzunluktan ({}) büyük olamaz",
                                  prefix_length, length));
  }
  const std::uint64_t free = length - prefix_length;
  const std::optional<std::uint64_t> total = checked_power(k, free);
  if (!total) {
    return make_error(ErrorKind::InvalidParameter, "Kombinasyon sayısı 64-bit sınırını aşıyor");
  }

  const std::uint64_t page_size =
      std::clamp<std::uint64_t>(request.page_size, kSmallestPage, kLargestPage);
  StringCombinationsResponse response;
  response.total_combinations = *total;
  // Ceiling division: 25 words in pages of 10 make 3 pages.
  response.total_pages = *total / page_size + (*total % page_size != 0 ? 1 : 0);
  // The total is at least 1 because k ≥ 1, so total_pages is at least 1 and the clamped page never
  // reaches 0.
  response.current_page = std::min(std::max<std::uint64_t>(request.page, 1), response.total_pages);

  const std::uint64_t first = page_size * (response.current_page - 1);
  // The last page may hold fewer words: with 25 words in pages of 10, page 3 starts at index 20
  // and lists 5.
  const std::uint64_t count = std::min(page_size, *total - first);
  response.items.reserve(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    response.items.push_back(word_at(first + i, request.prefix, letters, free));
  }
  response.summary =
      fmt::format("Alfabe ({} harf), Uzunluk {}, Ön ek '{}' -> Toplam {} dizilim (Sayfa {}/{})", k,
                  length, request.prefix, *total, response.current_page, response.total_pages);
  return response;
}

}  // namespace norva::core
