/*
 * Builds display text for a sum: {"x", "-2", "3"} is first joined as "x + -2 + 3" and then becomes
 * "x - 2 + 3".
 */
#include "core/support/term_text.h"

namespace norva::core {

std::string join_terms(std::span<const std::string> terms) {
  std::string text;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (i > 0) text += " + ";
    text += terms[i];
  }
  for (std::size_t at = text.find("+ -"); at != std::string::npos; at = text.find("+ -", at)) {
    text.replace(at, 3, "- ");
    at += 2;
  }
  return text;
}

}  // namespace norva::core
