// FoldedName: the lower-cased form of a name for table and binding lookups.
//
// Lookups happen inside evaluation loops, so short ASCII names are folded into an inline
// buffer without allocating; any other name goes through full Unicode lower-casing.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace norva::core {

class FoldedName {
 public:
  explicit FoldedName(std::string_view name);
  FoldedName(const FoldedName&) = delete;
  FoldedName& operator=(const FoldedName&) = delete;

  std::string_view view() const {
    return inline_ ? std::string_view(buffer_.data(), size_) : std::string_view(folded_);
  }

 private:
  std::array<char, 32> buffer_;
  std::size_t size_ = 0;
  bool inline_ = false;
  std::string folded_;
};

}  // namespace norva::core
