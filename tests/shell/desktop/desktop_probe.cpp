// Drives the real desktop start-up for the window tests and reports on standard output:
//   desktop_probe bridge           calls through the page's bridge, prints "bridge JSON"
//   desktop_probe store KEY VALUE  writes localStorage, prints "stored"
//   desktop_probe load KEY         prints "loaded JSON" (the stored value or null)
//   desktop_probe wait             prints "ready", then "activated" when a later start hands
//                                  over, and ends
//   desktop_probe save PATH        saves a file through the page's bridge, answering the save
//                                  dialog with PATH as a user would; prints
//                                  "dialog SUGGESTED-NAME" and then "saved JSON"
#include <gtk/gtk.h>

#include <filesystem>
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

constexpr const char* kSaveScript = R"js(
return await window.__NORVA__.invoke("save_file", { suggested_name: "norva-calculator-grafik.png",
    mime: "image/png", data_base64: btoa("\x89PNG probe") });
)js";

void print(const std::string& line) {
  std::cout << line << std::endl;
}

// Waits for the save dialog, reports the name it suggests and chooses `path` in it.
void answer_save_dialog(const std::filesystem::path& path) {
  auto* chosen = new std::filesystem::path(path);
  g_timeout_add_full(
      G_PRIORITY_DEFAULT, 50,
      [](gpointer data) -> gboolean {
        const auto& target = *static_cast<std::filesystem::path*>(data);
        GList* windows = gtk_window_list_toplevels();
        GtkWidget* dialog = nullptr;
        for (GList* it = windows; it != nullptr; it = it->next) {
          if (GTK_IS_FILE_CHOOSER_DIALOG(it->data)) dialog = GTK_WIDGET(it->data);
        }
        g_list_free(windows);
        if (dialog == nullptr) return G_SOURCE_CONTINUE;
        char* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog));
        print(std::string("dialog ") + (name != nullptr ? name : ""));
        g_free(name);
        gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(dialog), target.c_str());
        gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), target.filename().c_str());
        // The dialog checks the chosen folder before it accepts: press again until it closes.
        g_timeout_add_full(
            G_PRIORITY_DEFAULT, 300,
            [](gpointer widget) -> gboolean {
              if (!gtk_widget_get_visible(GTK_WIDGET(widget))) return G_SOURCE_REMOVE;
              gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_ACCEPT);
              return G_SOURCE_CONTINUE;
            },
            g_object_ref(dialog), g_object_unref);
        return G_SOURCE_REMOVE;
      },
      chosen, [](gpointer data) { delete static_cast<std::filesystem::path*>(data); });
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
  } else if (mode == "save" && args.size() == 2) {
    options.probe.on_page_loaded = [path = args[1]](WindowHost& host) {
      answer_save_dialog(path);
      run_and_quit(host, kSaveScript, "saved");
    };
  } else {
    std::cerr << "usage: desktop_probe bridge | store KEY VALUE | load KEY | wait | save PATH\n";
    return 2;
  }
  return norva::desktop::run_desktop(options);
}
