// Reading history.json and the log of a test's data folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "test_support.h"

namespace norva::app::testing {

// The ids of the records in a history file, in file order.
inline std::vector<std::uint64_t> ids_in_file(const std::filesystem::path& file) {
  std::vector<std::uint64_t> ids;
  for (const nlohmann::json& record : nlohmann::json::parse(read_file(file))) {
    ids.push_back(record["id"]);
  }
  return ids;
}

inline std::vector<std::uint64_t> one_to(std::uint64_t last) {
  std::vector<std::uint64_t> ids;
  for (std::uint64_t id = 1; id <= last; ++id) ids.push_back(id);
  return ids;
}

inline std::string log_of(const TempFolder& temp) {
  return read_file(temp / "logs" / "norva-calculator.log");
}

}  // namespace norva::app::testing
