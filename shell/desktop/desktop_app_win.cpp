// The program started without arguments on Windows. The desktop window needs a web view
// this build cannot link, so the interface opens in the user's default browser instead: the
// HTTP bridge on 127.0.0.1 (the interface compiled into the program, the run's access token
// in the address) until Ctrl+C or the console window is closed. A later start hands over to
// the running one, which opens the same address again.
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include <cstdlib>
#include <iostream>

#include "app/app_state.h"
#include "app/command_table.h"
#include "shell/desktop/crash_handler.h"
#include "shell/desktop/desktop_app.h"
#include "shell/desktop/embedded_page_source.h"
#include "shell/desktop/instance_role.h"
#include "shell/desktop/single_instance.h"
#include "shell/http_bridge.h"
#include "shell/platform/process_arguments.h"
#include "shell/platform/stop_request.h"
#include "shell/platform/utf16.h"

namespace norva::desktop {

namespace {

// Packages could be checked and installed only with an Ed25519 verifier and an HTTPS client;
// neither library has a Windows build among the system packages this program is built from.
constexpr const char* kNoUpdaterReason =
    "Güncelleme denetimi bu Windows yapısında yok: paket imzalarını doğrulayan Ed25519 "
    "kitaplığı ve HTTPS istemcisi içinde değil. Arayüz her denetimde \"güncelleme yok\" "
    "yanıtı alır; yeni sürüm elle indirilmelidir.";

bool open_in_browser(const std::string& url) {
  const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
      nullptr, L"open", shell::platform::widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;  // values up to 32 are errors
}

}  // namespace

const char* const kShellFailurePrefix = "Norva Calculator Studio tarayıcı kabuğu çalışma hatası: ";

int run_desktop(const DesktopOptions& /*options*/) {
  install_crash_handler();
  if (!shell::platform::install_stop_request_handlers()) {
    report_shell_failure("durdurma işleyicisi kurulamadı");
    return 1;
  }
  const std::filesystem::path data_dir = app::resolve_data_dir(shell::platform::read_environment);
  SingleInstance single_instance(instance_socket_path(shell::platform::read_environment, data_dir));
  app::AppState state(data_dir);
  app::CommandTable table(state);

  // A later start ends here, after its start line reached the shared log.
  if (!go_on_as_first_instance(single_instance, state)) return 0;
  state.log(app::LogLevel::Warn, "Updater", kNoUpdaterReason);

  // The program travels alone: no interface folder, the pages compiled into it.
  shell::HttpBridge bridge(table, std::filesystem::path(), embedded_page_source());
  core::Status started = bridge.start(shell::kDefaultServePort);
  if (!started) started = bridge.start(0);  // the usual port is taken: any free one
  if (!started) {
    report_shell_failure(started.error().display());
    return 1;
  }
  const std::string url = bridge.url();
  std::cout << url << std::endl;
  std::cerr << "Arayüz varsayılan tarayıcıda açılıyor. Durdurmak için Ctrl+C ya da bu "
               "pencereyi kapatın.\n";
  if (!open_in_browser(url)) {
    std::cerr << "Tarayıcı açılamadı; yukarıdaki adresi tarayıcıda açın.\n";
  }
  single_instance.listen([url] { open_in_browser(url); });

  shell::platform::wait_for_stop_request();
  bridge.stop();
  shell::platform::stop_completed();
  return 0;
}

}  // namespace norva::desktop
