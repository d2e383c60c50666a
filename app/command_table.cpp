/*
 * Dispatches named calls to registered commands, either inline or on one of two thread pools. Impl
 * owns the registry, filled once at construction, and both pools; every path ends in run_command,
 * so a call always yields a reply. invoke blocks on a future until the pooled task answers, while
 * invoke_async hands the reply to a callback. The destructor joins both pools, so queued work
 * finishes before AppState may go away.
 */
#include "app/command_table.h"

#include <algorithm>
#include <future>
#include <thread>

#include <fmt/format.h>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "app/command_registry.h"
#include "app/commands/command_groups.h"
#include "app/json/decode_context.h"

namespace norva::app {

std::string CommandReply::text() const {
  return json::dump_compact(value);
}

namespace {

// With 0 requested, a single-core machine, or hardware_concurrency reporting 0, still gets 2
// threads; any nonzero request is taken as is.
unsigned pool_size(unsigned requested) {
  if (requested != 0) return requested;
  return std::max(2u, std::thread::hardware_concurrency());
}

CommandReply unknown_command(std::string_view name) {
  return rejection(fmt::format("unknown command `{}`", name));
}

}  // namespace

struct CommandTable::Impl {
  // Registration runs inside the constructor, so a duplicate name's std::logic_error aborts
  // building the table.
  Impl(AppState& state, const CommandTableOptions& options)
      : state(state), computations(pool_size(options.worker_threads)), quick(kQuickLaneThreads) {
    register_all_commands(registry, options);
  }

  asio::thread_pool& lane_of(const CommandEntry& entry) {
    return entry.quick ? quick : computations;
  }

  AppState& state;
  CommandRegistry registry;
  // Two lanes: a computation at its limit takes up to a second, and a queue shared with the
  // calculator and the history would keep those waiting behind every running computation.
  asio::thread_pool computations;
  asio::thread_pool quick;
};

CommandTable::CommandTable(AppState& state, unsigned worker_threads)
    : CommandTable(state, CommandTableOptions{worker_threads, {}}) {}

CommandTable::CommandTable(AppState& state, CommandTableOptions options)
    : impl_(std::make_unique<Impl>(state, options)) {}

// join lets queued and running tasks finish, which they need because they use impl_->state and the
// registry.
CommandTable::~CommandTable() {
  impl_->computations.join();
  impl_->quick.join();
}

bool CommandTable::contains(std::string_view name) const {
  return impl_->registry.find(name) != nullptr;
}

std::vector<std::string> CommandTable::names() const {
  return impl_->registry.names();
}

std::vector<std::string> CommandTable::argument_names(std::string_view name) const {
  const CommandEntry* entry = impl_->registry.find(name);
  return entry == nullptr ? std::vector<std::string>{} : entry->argument_names;
}

// An unknown name is answered without touching either pool.
CommandReply CommandTable::invoke(std::string_view name, const nlohmann::json& args) {
  const CommandEntry* entry = impl_->registry.find(name);
  if (entry == nullptr) return unknown_command(name);
  if (entry->answered_on_caller) return run_command(*entry, impl_->state, args);
  // The task shares the promise so it never touches one the caller has already destroyed.
  auto answer = std::make_shared<std::promise<CommandReply>>();
  std::future<CommandReply> future = answer->get_future();
  // `args` is captured by reference because this call waits on future.get() until the task has
  // used it.
  asio::post(impl_->lane_of(*entry), [answer, entry, &args, this] {
    answer->set_value(run_command(*entry, impl_->state, args));
  });
  return future.get();
}

// Unlike invoke, this returns before the work is done, so `args` and `done` are moved into the
// task rather than referenced.
void CommandTable::invoke_async(std::string name, nlohmann::json args,
                                std::function<void(CommandReply)> done) {
  const auto deliver = [](const std::function<void(CommandReply)>& callback, CommandReply reply) {
    try {
      callback(std::move(reply));
    } catch (...) {
      // The caller's callback failing must not take a pool thread down with it.
    }
  };
  const CommandEntry* entry = impl_->registry.find(name);
  // For an unknown name, or a command answered on the caller, `done` runs on the calling thread
  // before this call returns.
  if (entry == nullptr) return deliver(done, unknown_command(name));
  if (entry->answered_on_caller) return deliver(done, run_command(*entry, impl_->state, args));
  asio::post(impl_->lane_of(*entry),
             [entry, args = std::move(args), done = std::move(done), deliver, this] {
               deliver(done, run_command(*entry, impl_->state, args));
             });
}

}  // namespace norva::app
