// Every command of the command table on arbitrary JSON, through the same reader and
// envelope the bridges use: the input is read as JSON, then given to each command as its
// whole argument object and as each of its named arguments. Commands are taken from the
// table itself, so commands added later are fuzzed without changes here.
//
// The data folder is a fresh temporary one (never the user's), and commands with effects
// outside it (starting programs, updates) are left out.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "app/command_table.h"
#include "app/json/bounded_parse.h"

namespace {

using norva::app::AppState;
using norva::app::CommandTable;

bool acts_outside_the_data_folder(std::string_view command) {
  for (std::string_view marker : {"open_", "update", "download", "install", "restart"}) {
    if (command.find(marker) != std::string_view::npos) return true;
  }
  return false;
}

struct Harness {
  std::filesystem::path folder;
  std::unique_ptr<AppState> state;
  std::unique_ptr<CommandTable> table;
  std::vector<std::pair<std::string, std::vector<std::string>>> commands;

  Harness() {
    std::string pattern = (std::filesystem::temp_directory_path() / "norva-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    state = std::make_unique<AppState>(folder);
    // A file manager that never starts, should a command ever try one.
    table = std::make_unique<CommandTable>(
        *state, norva::app::CommandTableOptions{
                    1, [](const std::string&) { return std::optional<std::string>("fuzzing"); }});
    for (const std::string& name : table->names()) {
      if (!acts_outside_the_data_folder(name)) {
        commands.emplace_back(name, table->argument_names(name));
      }
    }
  }
  ~Harness() {
    table.reset();
    state.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

Harness& harness() {
  static Harness instance;
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  harness();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::optional<nlohmann::json> value = norva::app::json::parse_bounded_json(
      std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!value) return 0;
  Harness& h = harness();
  for (const auto& [command, arguments] : h.commands) {
    if (value->is_object()) (void)h.table->invoke(command, *value).text();
    for (const std::string& argument : arguments) {
      (void)h.table->invoke(command, nlohmann::json{{argument, *value}}).text();
    }
  }
  return 0;
}
