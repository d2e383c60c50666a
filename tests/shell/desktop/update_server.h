// A local update server on 127.0.0.1 for the updater tests: serves a manifest, a package
// and a truncated copy of it; and the pieces to fill them.
#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace norva::desktop::testing {

// A package big enough to arrive in several chunks.
inline std::string make_package() {
  std::string package = "#!new program\n";
  for (int i = 0; package.size() < 300'000; ++i) package += std::to_string(i * 7919) + ",";
  return package;
}

class UpdateServer {
 public:
  UpdateServer() {
    server_.Get("/latest.json", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      response.set_content(manifest_, "application/json");
    });
    server_.Get("/package", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      response.set_content(package_, "application/octet-stream");
    });
    // Announces more bytes than it sends, then drops the connection.
    server_.Get("/truncated", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      const std::string half = package_.substr(0, package_.size() / 2);
      response.set_content_provider(
          package_.size(), "application/octet-stream",
          [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset < half.size()) sink.write(half.data() + offset, half.size() - offset);
            return offset < half.size();
          });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop() that comes before the loop runs is lost, and the join below would never end.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~UpdateServer() {
    server_.stop();
    thread_.join();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  void set(std::string manifest, std::string package) {
    std::lock_guard lock(mutex_);
    manifest_ = std::move(manifest);
    package_ = std::move(package);
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::string manifest_;
  std::string package_;
};

inline std::string manifest(const std::string& version, const std::string& url,
                            const std::string& signature) {
  return nlohmann::json{{"version", version},
                        {"notes", "Yeni özellikler"},
                        {"pub_date", "2026-12-01T10:00:00Z"},
                        {"platforms", {{"linux-x86_64", {{"url", url}, {"signature", signature}}}}}}
      .dump();
}

}  // namespace norva::desktop::testing
