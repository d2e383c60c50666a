/*
 * Lower-cases a name once, without allocating when it is short ASCII, so view() serves lookups
 * directly.
 */
#include "core/parser/folded_name.h"

#include "core/support/unicode.h"

namespace norva::core {

FoldedName::FoldedName(std::string_view name) {
  bool ascii = name.size() <= buffer_.size();
  for (std::size_t i = 0; ascii && i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    // A byte of 0x80 or above ends the ASCII path; the partly filled buffer is then ignored
    // because inline_ stays false.
    if (c >= 0x80) {
      ascii = false;
    } else {
      buffer_[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    }
  }
  if (ascii) {
    inline_ = true;
    size_ = name.size();
  } else {
    folded_ = to_lower_full(name);
  }
}

}  // namespace norva::core
