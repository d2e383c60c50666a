/*
 * Registers the named platform operations on the bridge router. Each is a handler that decodes its
 * arguments and answers its PlatformCall. Window operations act at once on the WindowHost, and
 * save_file answers later from the save dialog's callback. Opener operations validate first, then
 * launch. Updater operations run on BackgroundTasks threads and answer from there, with download
 * progress emitted as events before the final answer. window, updater and background are captured
 * by reference, so they must outlive the handlers' use.
 */
#include "shell/desktop/platform_operations.h"

#include <memory>
#include <optional>
#include <string>

#include "app/command_registry.h"
#include "shell/desktop/file_save.h"
#include "shell/desktop/opener.h"
#include "shell/desktop/updater/updater.h"
#include "shell/desktop/window_host.h"

namespace norva::app::json {

// The progress events of updater_download_and_install, as the page reads them.
NORVA_JSON_ENUM(desktop::UpdateEvent::Kind, {desktop::UpdateEvent::Kind::Started, "Started"},
                {desktop::UpdateEvent::Kind::Progress, "Progress"},
                {desktop::UpdateEvent::Kind::Finished, "Finished"});

}  // namespace norva::app::json

namespace norva::desktop {

namespace {

// Success answers with null; failure answers with the error's display text.
void answer_status(const PlatformCall& call, const core::Status& status) {
  if (status) {
    call.answer(true, nullptr);
  } else {
    call.answer(false, status.error().display());
  }
}

// One argument of a platform operation, decoded as a command's would be; a missing or
// ill-typed one is answered with the same refusal text a command gives.
template <class A>
std::optional<A> argument(const PlatformCall& call, std::string_view operation,
                          const std::string& name) {
  A value{};
  if (auto refused = app::decode_argument(call.args, name, operation, value)) {
    call.answer(false, *refused);
    return std::nullopt;
  }
  return value;
}

// A Started event with a length of 1024 becomes
// {"event":"Started","data":{"content_length":1024}}, and an unknown length gives null. Progress
// carries chunk_length, and Finished carries no data.
nlohmann::json event_json(const UpdateEvent& event) {
  nlohmann::json json{{"event", app::json::encode_value(event.kind)}};
  switch (event.kind) {
    case UpdateEvent::Kind::Started:
      json["data"] = {{"content_length", event.content_length
                                             ? nlohmann::json(*event.content_length)
                                             : nlohmann::json(nullptr)}};
      break;
    case UpdateEvent::Kind::Progress:
      json["data"] = {{"chunk_length", event.chunk_length}};
      break;
    case UpdateEvent::Kind::Finished:
      break;
  }
  return json;
}

}  // namespace

BackgroundTasks::~BackgroundTasks() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    // The threads are taken out under the lock and joined outside it, so a task calling run is not
    // blocked behind the join.
    threads.swap(threads_);
  }
  for (auto& thread : threads) thread.join();
}

void BackgroundTasks::run(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  // Each task gets its own thread, kept until destruction; none is joined earlier.
  threads_.emplace_back(std::move(task));
}

void register_platform_operations(BridgeRouter& router, PlatformServices services) {
  WindowHost& window = services.window;
  router.add_platform_operation("window_minimize", [&window](PlatformCall call) {
    window.minimize();
    call.answer(true, nullptr);
  });
  router.add_platform_operation("window_toggle_maximize", [&window](PlatformCall call) {
    call.answer(true, window.toggle_maximize());
  });
  router.add_platform_operation("window_is_maximized", [&window](PlatformCall call) {
    call.answer(true, window.is_maximized());
  });
  router.add_platform_operation("window_close", [&window](PlatformCall call) {
    // The answer is issued before the window closes, since closing destroys the window and ends
    // the event loop.
    call.answer(true, nullptr);
    window.close();
  });
  router.add_platform_operation("window_start_drag", [&window](PlatformCall call) {
    window.start_drag();
    call.answer(true, nullptr);
  });

  router.add_platform_operation("save_file", [&window](PlatformCall call) {
    auto request = parse_save_request(call.args);
    if (!request) return call.answer(false, request.error().display());
    // The bytes go into a shared_ptr so the dialog callback, stored as a copyable std::function,
    // can hold them without copying the data.
    auto bytes = std::make_shared<std::string>(std::move(request->bytes));
    call.args = nullptr;  // the encoded copy is not needed while the dialog is open
    window.choose_save_path(
        request->suggested_name, request->mime,
        [call = std::move(call), bytes](std::optional<std::filesystem::path> path) {
          // Cancelling answers success with null, so the page tells a cancel from a write failure
          // by ok and the result together.
          if (!path) return call.answer(true, nullptr);
          const core::Status written = write_file_whole(*path, *bytes);
          if (!written) return call.answer(false, written.error().display());
          call.answer(true, path->string());
        });
  });

  // The opener program is copied into each handler, so the handlers do not depend on services
  // staying alive.
  const std::string opener = services.opener_program;
  router.add_platform_operation("opener_open_url", [opener](PlatformCall call) {
    const auto url = argument<std::string>(call, "opener_open_url", "url");
    if (url) answer_status(call, open_url(*url, opener));
  });
  router.add_platform_operation("opener_open_path", [opener](PlatformCall call) {
    const auto path = argument<std::string>(call, "opener_open_path", "path");
    if (path) answer_status(call, open_folder(*path, opener));
  });

  Updater& updater = services.updater;
  BackgroundTasks& background = services.background;
  router.add_platform_operation("updater_check", [&updater, &background](PlatformCall call) {
    // check waits on the network, so it runs on its own thread, which also answers the call.
    background.run([&updater, call = std::move(call)] {
      auto checked = updater.check();
      if (!checked) return call.answer(false, checked.error().display());
      call.answer(true, {{"available", checked->available},
                         {"current_version", checked->current_version},
                         {"version", checked->version},
                         {"notes", checked->notes},
                         {"pub_date", checked->pub_date}});
    });
  });
  router.add_platform_operation(
      "updater_download_and_install", [&updater, &background](PlatformCall call) {
        background.run([&updater, call = std::move(call)] {
          // Each progress event is emitted on the call before the final status answer. Capturing
          // call by reference holds because download_and_install returns before the task ends.
          answer_status(call, updater.download_and_install([&call](const UpdateEvent& event) {
            call.emit(event_json(event));
          }));
        });
      });

  router.add_platform_operation("process_restart",
                                [restart = services.request_restart](PlatformCall) { restart(); });
  router.add_platform_operation("process_exit", [exit = services.request_exit](PlatformCall call) {
    const auto code = argument<std::optional<int>>(call, "process_exit", "code");
    // An empty optional exits with code 0.
    if (code) exit(code->value_or(0));
  });
}

}  // namespace norva::desktop
