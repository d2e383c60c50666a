// Round trip of one call on a kept-alive HTTP connection, as the interface pages make
// them: evaluate_expression through the bridge, on a throw-away data folder.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/app_state.h"
#include "app/command_table.h"
#include "shell/http_bridge.h"

namespace {

// The data folder lies under NORVA_BENCH_DIR when set (default: the system temp folder):
// each recorded calculation syncs history.json to disk, which costs what the disk costs.
void kept_alive_calls(benchmark::State& state, const char* command, const std::string& body) {
  const char* base = std::getenv("NORVA_BENCH_DIR");
  std::string folder =
      ((base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
       "norva-bench-XXXXXX")
          .string();
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  {
    norva::app::AppState app(folder);
    norva::app::CommandTable table(app);
    norva::shell::HttpBridge bridge(table, "");
    if (!bridge.start(0)) throw std::runtime_error("the bridge did not start");

    httplib::Client client("127.0.0.1", bridge.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as browsers do
    const httplib::Headers headers{{std::string(norva::shell::kTokenHeader), bridge.token()}};
    const std::string path = std::string("/api/invoke/") + command;
    for (auto _ : state) {
      const auto res = client.Post(path.c_str(), headers, body, "application/json");
      if (!res || res->status != 200) state.SkipWithError("call failed");
    }
  }
  std::filesystem::remove_all(folder);
}

// A calculation: answered, recorded in the history (written and synced), returned.
void BM_KeptAliveEvaluate(benchmark::State& state) {
  kept_alive_calls(state, "evaluate_expression",
                   R"({"req":{"expression":"sin(30)+2^10","angle_mode":"degree"}})");
}

// A call that records nothing: the bridge's own round trip.
void BM_KeptAliveAppInfo(benchmark::State& state) {
  kept_alive_calls(state, "get_app_info", "{}");
}

}  // namespace

BENCHMARK(BM_KeptAliveEvaluate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeptAliveAppInfo)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
