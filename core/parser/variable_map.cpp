/*
 * Stores bindings in a flat vector of lower-cased names. Both set and find fold the name through
 * FoldedName before comparing, so setting the same name again, in any case, overwrites its value
 * in place.
 */
#include "core/parser/variable_map.h"

#include "core/parser/folded_name.h"

namespace norva::core {

VariableMap::VariableMap(std::initializer_list<std::pair<std::string_view, double>> bindings) {
  for (const auto& [name, value] : bindings) set(name, value);
}

void VariableMap::set(std::string_view name, double value) {
  const FoldedName folded(name);
  for (Entry& entry : entries_) {
    if (entry.first == folded.view()) {
      entry.second = value;
      return;
    }
  }
  // Only new names are appended, which keeps iteration in order of first binding.
  entries_.emplace_back(std::string(folded.view()), value);
}

const double* VariableMap::find(std::string_view name) const {
  const FoldedName folded(name);
  return find_lower_case(folded.view());
}

const double* VariableMap::find_lower_case(std::string_view lower_case_name) const {
  for (const Entry& entry : entries_) {
    if (entry.first == lower_case_name) return &entry.second;
  }
  return nullptr;
}

}  // namespace norva::core
