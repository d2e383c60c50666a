// The keywords a user types to pick a method, scheme, boundary or tool: matched after full
// lower-casing (so "RK4" and "Rk4" pick rk4) against one table per service. Each service
// states in its table what an unknown keyword does: fall back to a default, or be refused.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/support/unicode.h"

namespace norva::core {

template <class T>
struct Keyword {
  std::string_view text;  // lower-case
  T value;
};

// The value of the row whose text equals `typed` after full lower-casing, in place; null
// when none.
template <class T>
const T* find_keyword_row(std::span<const Keyword<T>> table, std::string_view typed) {
  const std::string lower = to_lower_full(typed);
  for (const Keyword<T>& row : table) {
    if (row.text == lower) return &row.value;
  }
  return nullptr;
}

// The same, as a copy; nullopt when none.
template <class T>
std::optional<T> find_keyword(std::span<const Keyword<T>> table, std::string_view typed) {
  const T* value = find_keyword_row(table, typed);
  if (!value) return std::nullopt;
  return *value;
}

// The same, with `fallback` for a keyword the table does not know.
template <class T>
T keyword_or(std::span<const Keyword<T>> table, std::string_view typed, T fallback) {
  return find_keyword(table, typed).value_or(fallback);
}

}  // namespace norva::core
