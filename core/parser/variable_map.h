// VariableMap: name -> value bindings for evaluation. Names are stored and looked up in
// lower case (full Unicode lower-casing), so X and x are one variable; binding a name
// again replaces its value.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norva::core {

class VariableMap {
 public:
  using Entry = std::pair<std::string, double>;  // lower-cased name, value

  VariableMap() = default;
  VariableMap(std::initializer_list<std::pair<std::string_view, double>> bindings);

  void set(std::string_view name, double value);
  // The value bound to the name (any case), or nullptr.
  const double* find(std::string_view name) const;
  // Same, for a name that is already lower-cased.
  const double* find_lower_case(std::string_view lower_case_name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // Entries in order of first binding.
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  // Formulas bind a handful of names, so a flat list beats hashing.
  std::vector<Entry> entries_;
};

}  // namespace norva::core
