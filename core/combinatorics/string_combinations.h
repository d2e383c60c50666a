// Paged enumeration of the words of a given length over a user alphabet that start with a
// prefix. The total is computed arithmetically and only the requested page is built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct StringCombinationsRequest {
  std::string alphabet;
  std::uint64_t length = 1;  // 0 counts as 1, above 12 as 12
  std::string prefix;
  std::uint64_t page = 1;        // 0 counts as 1, past the end as the last page
  std::uint64_t page_size = 10;  // clamped to 10 .. 500
};

struct StringCombinationsResponse {
  std::uint64_t total_combinations = 0;
  std::uint64_t total_pages = 0;
  std::uint64_t current_page = 0;
  std::vector<std::string> items;
  std::string summary;
};

Result<StringCombinationsResponse> generate_string_combinations(
    const StringCombinationsRequest& request);

}  // namespace norva::core
