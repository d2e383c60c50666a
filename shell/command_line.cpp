/*
 * Turns the program's arguments into one ParsedCommandLine alternative. The first argument picks
 * the sub-command, and only serve takes options, which parse_serve reads as flag and value pairs.
 * Each problem comes back as a UsageError with a Turkish message rather than an exception.
 */
#include "shell/command_line.h"

#include <charconv>

namespace norva::shell {
namespace {

std::variant<std::uint16_t, UsageError> parse_port(std::string_view text) {
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects empty text, a parse failure, trailing text such as "80x" and values above 65535. Port
  // 0 is accepted.
  if (ec != std::errc{} || end != text.data() + text.size() || value > 65535) {
    return UsageError{"serve: geçersiz port: '" + std::string(text) + "' (0-65535 bekleniyor)"};
  }
  return static_cast<std::uint16_t>(value);
}

ParsedCommandLine parse_serve(std::span<const std::string> args,
                              const std::filesystem::path& default_ui_dir) {
  ServeOptions options{kDefaultServePort, default_ui_dir};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Options may repeat, with the last value winning. Anything other than the two known flags
    // ends parsing with an error.
    if (option != "--port" && option != "--ui-dir") {
      return UsageError{"serve: bilinmeyen seçenek: '" + option + "'"};
    }
    if (i + 1 == args.size()) return UsageError{"serve: " + option + " bir değer bekliyor"};
    // The next argument is taken as the value whatever it looks like, so "--port --ui-dir" reads
    // "--ui-dir" as a port and fails.
    const std::string& value = args[++i];
    if (option == "--port") {
      auto port = parse_port(value);
      if (auto* usage = std::get_if<UsageError>(&port)) return std::move(*usage);
      options.port = std::get<std::uint16_t>(port);
    } else {
      options.ui_dir = value;
    }
  }
  return options;
}

}  // namespace

ParsedCommandLine parse_command_line(std::span<const std::string> args,
                                     const std::filesystem::path& default_ui_dir) {
  if (args.empty()) return UsageError{"komut eksik"};
  const std::string& command = args[0];
  const auto rest = args.subspan(1);
  // --version and batch are refused when anything follows them. invoke hands its remaining
  // arguments to parse_invoke_arguments and passes on that function's usage error unchanged.
  if (command == "--version") {
    if (!rest.empty()) return UsageError{"--version başka argüman almaz"};
    return ShowVersion{};
  }
  if (command == "invoke") {
    auto call = parse_invoke_arguments(rest);
    if (auto* usage = std::get_if<UsageError>(&call)) return std::move(*usage);
    return std::move(std::get<InvokeCall>(call));
  }
  if (command == "batch") {
    if (!rest.empty()) return UsageError{"batch argüman almaz; istekler standart girdiden okunur"};
    return RunBatch{};
  }
  if (command == "serve") return parse_serve(rest, default_ui_dir);
  return UsageError{"bilinmeyen komut: '" + command + "'"};
}

std::string_view usage_text() {
  return "Kullanım:\n"
         "  norva-calculator                    masaüstü penceresini açar\n"
         "  norva-calculator invoke KOMUT [ARGÜMANLAR_JSON]\n"
         "                                      tek bir komut çalıştırır; sonucu tek satır JSON "
         "olarak yazar\n"
         "  norva-calculator batch              standart girdiden {\"cmd\": ..., \"args\": {...}} "
         "satırları okur\n"
         "  norva-calculator serve [--port N] [--ui-dir KLASÖR]\n"
         "                                      arayüzü ve komutları 127.0.0.1 üzerinde sunar "
         "(varsayılan port 8470)\n"
         "  norva-calculator --version          sürümü yazar\n";
}

}  // namespace norva::shell
