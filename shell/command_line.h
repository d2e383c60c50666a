// The program's command line: which sub-command to run and with what options.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "shell/http_bridge.h"
#include "shell/invoke_runner.h"

namespace norva::shell {

inline constexpr std::string_view kVersionText = "Norva Calculator Studio 4.0.0";

struct ShowVersion {};
struct RunBatch {};
struct ServeOptions {
  std::uint16_t port = kDefaultServePort;
  std::filesystem::path ui_dir;
};

using ParsedCommandLine = std::variant<ShowVersion, InvokeCall, RunBatch, ServeOptions, UsageError>;

// `args` excludes the program name and must not be empty (the no-argument default is
// main's decision). `default_ui_dir` is used by serve unless --ui-dir is given.
ParsedCommandLine parse_command_line(std::span<const std::string> args,
                                     const std::filesystem::path& default_ui_dir);

// The Turkish usage summary printed after a usage error.
std::string_view usage_text();

}  // namespace norva::shell
