/*
 * Checks and launches what the page may open: an https address or an existing absolute folder.
 * Each is validated first and then passed as the single argument to a detached program, either the
 * given one or the platform's default file manager.
 */
#include "shell/desktop/opener.h"

#include <algorithm>
#include <system_error>

#include "shell/process_launcher.h"

namespace norva::desktop {

namespace {

core::EngineError refused(std::string detail) {
  return core::make_error(core::ErrorKind::InvalidParameter, std::move(detail));
}

core::Status launch(const std::string& program, const std::string& argument) {
  const std::string chosen = program.empty() ? shell::default_file_manager_program() : program;
  if (auto failure = shell::start_detached(chosen, argument)) {
    return core::make_error(core::ErrorKind::System, "Açılamadı: " + *failure);
  }
  return core::ok_status();
}

}  // namespace

core::Status check_openable_url(std::string_view url) {
  constexpr std::string_view kHttps = "https://";
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
  const std::string_view rest = url.substr(std::min(url.size(), kHttps.size()));
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (!url.starts_with(kHttps) || !clean || host.empty() || host.starts_with('@')) {
    return refused("Yalnızca https adresleri açılabilir: " + std::string(url));
  }
  return core::ok_status();
}

core::Status check_openable_folder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!folder.is_absolute() || !std::filesystem::is_directory(folder, error)) {
    return refused("Yalnızca var olan bir klasör açılabilir: " + folder.string());
  }
  return core::ok_status();
}

core::Status open_url(std::string_view url, const std::string& program) {
  if (auto checked = check_openable_url(url); !checked) return checked;
  return launch(program, std::string(url));
}

core::Status open_folder(const std::filesystem::path& folder, const std::string& program) {
  if (auto checked = check_openable_folder(folder); !checked) return checked;
  return launch(program, folder.string());
}

}  // namespace norva::desktop
