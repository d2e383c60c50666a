// Drives the real desktop start-up for the window tests and reports on standard output:
//   desktop_probe bridge           calls through the page's bridge, prints "bridge JSON"
//   desktop_probe store KEY VALUE  writes localStorage, prints "stored"
//   desktop_probe load KEY         prints "loaded JSON" (the stored value or null)
//   desktop_probe wait             prints "ready", then "activated" when a later start hands
//                                  over, and ends
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/desktop/desktop_app.h"
#include "shell/desktop/window_host.h"

namespace {

using norva::desktop::WindowHost;

constexpr const char* kBridgeScript = R"js(
const bridge = window.__NORVA__;
const result = await bridge.invoke("evaluate_expression",
    { req: { expression: "2+3*4", angle_mode: "radian" } });
let rejected = null;
try { await bridge.invoke("no_such_command", {}); } catch (e) { rejected = e.message; }
const maximized = await bridge.invoke("window_is_maximized");
let opener = null;
try { await bridge.invoke("opener_open_url", { url: "file:///etc/passwd" }); }
catch (e) { opener = e.message; }
let evalBlocked = false;
try { eval("1"); } catch (e) { evalBlocked = true; }
const inline = document.createElement("script");
inline.textContent = "window.__inlineRan = true;";
document.head.appendChild(inline);
// Every linked stylesheet was accepted (WebKit refuses one served with a MIME type it does
// not recognise as CSS).
const links = document.querySelectorAll('link[rel="stylesheet"]').length;
const sheetsApplied = links > 0 && document.styleSheets.length === links;
return { evalBlocked, inlineRan: window.__inlineRan === true, sheetsApplied,
         href: location.href, platform: bridge.platform, result, rejected, maximized, opener,
         replaceable: (() => { try { window.__NORVA__ = null; } catch (e) {} 
                               return window.__NORVA__ !== bridge; })() };
)js";

void print(const std::string& line) {
  std::cout << line << std::endl;
}

void run_and_quit(WindowHost& host, const std::string& body, const std::string& tag) {
  host.call_script_async(body, [&host, tag](bool ok, std::string result) {
    print(ok ? tag + " " + result : "error " + result);
    host.quit();
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  norva::desktop::DesktopOptions options;
  options.argv.assign(argv, argv + argc);
  const std::string mode = args.empty() ? "" : args[0];
  if (mode == "bridge") {
    options.probe.on_page_loaded = [](WindowHost& host) {
      run_and_quit(host, kBridgeScript, "bridge");
    };
  } else if (mode == "store" && args.size() == 3) {
    const std::string body = "localStorage.setItem(" + nlohmann::json(args[1]).dump() + ", " +
                             nlohmann::json(args[2]).dump() + "); return true;";
    options.probe.on_page_loaded = [body](WindowHost& host) { run_and_quit(host, body, "stored"); };
  } else if (mode == "load" && args.size() == 2) {
    const std::string body = "return localStorage.getItem(" + nlohmann::json(args[1]).dump() + ");";
    options.probe.on_page_loaded = [body](WindowHost& host) { run_and_quit(host, body, "loaded"); };
  } else if (mode == "wait") {
    options.probe.on_page_loaded = [](WindowHost&) { print("ready"); };
    options.probe.on_activated = [](WindowHost& host) {
      print("activated");
      host.quit();
    };
  } else {
    std::cerr << "usage: desktop_probe bridge | store KEY VALUE | load KEY | wait\n";
    return 2;
  }
  return norva::desktop::run_desktop(options);
}
