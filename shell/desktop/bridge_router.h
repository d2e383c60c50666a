// Routes one bridge message from the page to a command of the command table or to a
// platform operation, and delivers the answer (and any events) through a sink. Knows
// nothing of the window toolkit: the host passes message texts in and runs the sink's
// scripts in the page.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace norva::app {
class CommandTable;
}

namespace norva::desktop {

// Where answers go. Both may be called from any thread, `settle` at most once per call.
struct BridgeSink {
  std::function<void(unsigned long long id, bool ok, std::string value_json)> settle;
  std::function<void(unsigned long long id, std::string event_json)> event;
};

// One platform-operation call. `answer` settles it (ok: result value; else the rejection
// text); `emit` sends a progress event. Both are safe from any thread; answering twice is
// ignored.
struct PlatformCall {
  nlohmann::json args;
  std::function<void(bool ok, nlohmann::json value)> answer;
  std::function<void(nlohmann::json event)> emit;
};
using PlatformOperation = std::function<void(PlatformCall)>;

class BridgeRouter {
 public:
  BridgeRouter(app::CommandTable& table, BridgeSink sink);

  // Platform operations take precedence over commands of the same name.
  void add_platform_operation(std::string name, PlatformOperation operation);

  // `message` is the page's JSON {id, name, args}. Commands run on the shared pool; platform
  // operations start on the calling (UI) thread. A message without a usable id is dropped:
  // there is no promise to settle.
  void dispatch(std::string_view message);

 private:
  app::CommandTable& table_;
  BridgeSink sink_;
  std::map<std::string, PlatformOperation, std::less<>> platform_;
};

}  // namespace norva::desktop
