// The registry command group files fill: one line per command names its arguments and the
// function that does the work; the envelope around it (decoding, failure text, history,
// encoding) is written once, here.
//
//   registry.add("matrix_lu", {"matrix"}, core::matrix_lu);
//   registry.add("evaluate_expression", {"req"}, core::evaluate_expression)
//       .records_history([](const Request& req, const Response& res) {
//         return HistoryEntry{HistoryCategory::Calculator, req.expression, summary_of(res)};
//       });
//
// A handler takes the decoded arguments in the order named (optionally preceded by
// AppState&) and returns core::Result<T>, a plain T (always succeeds) or void (JSON null).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/app_state.h"
#include "app/command_table.h"
#include "app/history_categories.h"
#include "app/json/codec.h"
#include "core/support/result.h"

namespace norva::app {

// What a successful recorded command appends to the history.
struct HistoryEntry {
  HistoryCategory category;
  std::string input;
  std::string summary;
};

// A rejected call: the text becomes the JSON string answer.
CommandReply rejection(std::string_view text);

// One registered command with its envelope, ready to run on any thread.
struct CommandEntry {
  bool answered_on_caller = false;
  std::vector<std::string> argument_names;
  std::function<CommandReply(AppState&, const nlohmann::json& args)> run;
};

// Runs one call through its envelope. Nothing escapes: an unexpected exception becomes a
// System error text.
CommandReply run_command(const CommandEntry& entry, AppState& state, const nlohmann::json& args);

namespace detail {

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Params = std::tuple<A...>;
  using Return = R;
};
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(A...)> {};

template <class T>
struct Outcome {
  using Value = T;
};
template <class T>
struct Outcome<core::Result<T>> {
  using Value = T;
};
template <>
struct Outcome<void> {
  using Value = core::Unit;
};

// The decoded argument types: the parameters without a leading AppState&.
template <class Params>
struct Arguments;
template <>
struct Arguments<std::tuple<>> {
  static constexpr bool takes_state = false;
  using Types = std::tuple<>;
};
template <class First, class... Rest>
struct Arguments<std::tuple<First, Rest...>> {
  static constexpr bool takes_state = std::is_same_v<std::remove_cvref_t<First>, AppState>;
  using Types =
      std::conditional_t<takes_state, std::tuple<std::remove_cvref_t<Rest>...>,
                         std::tuple<std::remove_cvref_t<First>, std::remove_cvref_t<Rest>...>>;
};

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

}  // namespace detail

// Decodes the argument `name` of a call's `args` object into `out`, as every command's
// envelope does (a std::optional argument may be absent or null); otherwise returns the
// rejection text, which names the argument and `command`.
template <class A>
std::optional<std::string> decode_argument(const nlohmann::json& args, const std::string& name,
                                           std::string_view command, A& out) {
  json::DecodeContext ctx;
  const nlohmann::json* value = nullptr;
  if (args.is_object()) {
    if (auto it = args.find(name); it != args.end()) value = &*it;
  }
  bool decoded = false;
  if (value != nullptr) {
    decoded = json::decode_value(*value, out, ctx);
  } else if constexpr (detail::is_optional<A>) {
    decoded = true;
  } else {
    decoded = ctx.fail(fmt::format("missing required argument `{}`", name));
  }
  if (decoded) return std::nullopt;
  return fmt::format("invalid args `{}` for command `{}`: {}", name, command, ctx.message());
}

template <class Value, class ArgumentTuple>
class Command;

template <class Value, class... Args>
class Command<Value, std::tuple<Args...>> {
 public:
  using Body = std::function<core::Result<Value>(AppState&, const Args&...)>;
  using Describe = std::function<HistoryEntry(const Args&..., const Value&)>;

  Command(std::string name, std::array<std::string, sizeof...(Args)> argument_names, Body body,
          CommandEntry& entry)
      : name_(std::move(name)),
        argument_names_(std::move(argument_names)),
        body_(std::move(body)),
        entry_(entry) {}

  // After a success, appends the entry `describe` composes to the history before answering.
  Command& records_history(Describe describe) {
    describe_ = std::move(describe);
    return *this;
  }

  // Answers on the calling thread instead of the shared pool.
  Command& answered_on_caller() {
    entry_.answered_on_caller = true;
    return *this;
  }

  CommandReply run(AppState& state, const nlohmann::json& args) const {
    std::tuple<Args...> decoded{};
    if (auto rejected = decode_all(args, decoded, std::index_sequence_for<Args...>{})) {
      return *rejected;
    }
    core::Result<Value> outcome =
        std::apply([&](const Args&... arg) { return body_(state, arg...); }, decoded);
    if (!outcome) return rejection(outcome.error().display());
    if (describe_) {
      const HistoryEntry entry = std::apply(
          [&](const Args&... arg) { return describe_(arg..., outcome.value()); }, decoded);
      state.add_history(history_category_text(entry.category), entry.input, entry.summary);
    }
    return CommandReply{true, json::encode_value(outcome.value())};
  }

 private:
  template <std::size_t... I>
  std::optional<CommandReply> decode_all(const nlohmann::json& args, std::tuple<Args...>& out,
                                         std::index_sequence<I...>) const {
    std::optional<CommandReply> rejected;
    (void)((rejected = decode_one(args, argument_names_[I], std::get<I>(out)), !rejected) && ...);
    return rejected;
  }

  template <class A>
  std::optional<CommandReply> decode_one(const nlohmann::json& args, const std::string& arg,
                                         A& out) const {
    if (auto refused = decode_argument(args, arg, name_, out)) return rejection(*refused);
    return std::nullopt;
  }

  std::string name_;
  std::array<std::string, sizeof...(Args)> argument_names_;
  Body body_;
  Describe describe_;
  CommandEntry& entry_;
};

class CommandRegistry {
 public:
  template <std::size_t N, class Handler>
  auto& add(std::string name, const char* const (&argument_names)[N], Handler handler) {
    std::array<std::string, N> names;
    for (std::size_t i = 0; i < N; ++i) names[i] = argument_names[i];
    return add_command(std::move(name), std::move(names), std::move(handler));
  }

  // A command without arguments.
  template <class Handler>
  auto& add(std::string name, Handler handler) {
    return add_command(std::move(name), std::array<std::string, 0>{}, std::move(handler));
  }

  const CommandEntry* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  template <std::size_t N, class Handler>
  auto& add_command(std::string name, std::array<std::string, N> argument_names, Handler handler) {
    using Sig = detail::Signature<std::decay_t<Handler>>;
    using Value = typename detail::Outcome<typename Sig::Return>::Value;
    using Args = detail::Arguments<typename Sig::Params>;
    using Typed = Command<Value, typename Args::Types>;
    static_assert(std::tuple_size_v<typename Args::Types> == N,
                  "one argument name per decoded handler parameter");

    auto [slot, inserted] = entries_.try_emplace(name);
    if (!inserted) throw std::logic_error("command registered twice: " + name);
    slot->second.argument_names.assign(argument_names.begin(), argument_names.end());
    auto command = std::make_shared<Typed>(
        name, std::move(argument_names),
        make_body<Value, Args>(std::move(handler), typename Args::Types{}), slot->second);
    slot->second.run = [command](AppState& state, const nlohmann::json& args) {
      return command->run(state, args);
    };
    return *command;
  }

  template <class Value, class Args, class Handler, class... A>
  static auto make_body(Handler handler, std::tuple<A...>) {
    return [handler = std::move(handler)](AppState& state, const A&... arg) -> core::Result<Value> {
      const auto call = [&]() -> decltype(auto) {
        if constexpr (Args::takes_state) {
          return handler(state, arg...);
        } else {
          (void)state;
          return handler(arg...);
        }
      };
      if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return core::Unit{};
      } else {
        return call();
      }
    };
  }

  std::map<std::string, CommandEntry, std::less<>> entries_;
};

}  // namespace norva::app
