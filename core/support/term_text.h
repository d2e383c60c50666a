// Sums of terms as display text: joined with " + ", then every "+ -" becomes "- " so that
// a negative term reads as a subtraction.
#pragma once

#include <span>
#include <string>

namespace norva::core {

// "" for no terms.
std::string join_terms(std::span<const std::string> terms);

}  // namespace norva::core
