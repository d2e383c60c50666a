/*
 * Prepares the generated context on a thread with a stack of kContextStackBytes.
 * create_generated_context runs make_generated_context on a new pthread and joins it. If building
 * threw, it prints the failure and exits with 101. make_generated_context sets the web data
 * folder, counts the embedded assets and requires index.html to inflate.
 */
#include "shell/desktop/generated_context.h"

#include <pthread.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "shell/desktop/crash_handler.h"
#include "shell/desktop/embedded_assets.h"

namespace norva::desktop {

namespace {

// Exit code of a program whose start-up panicked.
constexpr int kContextPanicExitCode = 101;

struct ContextJob {
  std::filesystem::path data_dir;
  std::optional<GeneratedContext> context;
  std::string failure;
};

// Exceptions cannot cross the thread boundary, so they are caught here and left as text in the job
// for the joining thread.
void* build_context(void* data) {
  auto* job = static_cast<ContextJob*>(data);
  try {
    job->context = make_generated_context(job->data_dir);
  } catch (const std::exception& e) {
    job->failure = e.what();
  } catch (...) {
    job->failure = "bilinmeyen hata";
  }
  return nullptr;
}

}  // namespace

GeneratedContext make_generated_context(const std::filesystem::path& data_dir) {
  GeneratedContext context;
  context.window.web_data_dir = data_dir / "webview";
  context.asset_count = embedded_asset_table().size();
  if (!load_asset("/index.html")) {
    throw std::runtime_error("gömülü arayüzde okunabilir bir index.html yok");
  }
  return context;
}

GeneratedContext create_generated_context(const std::filesystem::path& data_dir) {
  // The job lives on this stack and stays valid because the thread is joined before it is read.
  ContextJob job{data_dir, std::nullopt, {}};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextStackBytes);
  pthread_t thread{};
  const int created = pthread_create(&thread, &attributes, build_context, &job);
  pthread_attr_destroy(&attributes);
  // The thread could not be created: fatal_error reports a panic line and aborts.
  if (created != 0) fatal_error("unable to create thread with 8MiB stack");
  pthread_join(thread, nullptr);
  if (!job.context) {
    std::cerr << "norva-calculator: oluşturulan uygulama bağlamı hazırlanırken çöktü: "
              << job.failure << '\n';
    // Ends the process with the start-up panic code, 101, without returning a context.
    std::exit(kContextPanicExitCode);
  }
  return std::move(*job.context);
}

}  // namespace norva::desktop
