// The Linux window back end: GTK 3 and WebKitGTK 4.1.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "shell/desktop/bridge_api.h"
#include "shell/desktop/embedded_assets.h"
#include "shell/desktop/window_host.h"
#include "shell/page_security.h"

namespace norva::desktop {

namespace {

// kScheme is the custom URI scheme that WebKit routes to serve_asset. Every served asset, bridge
// message and navigation must begin with kOrigin. kStartUri is the first page loaded into the
// view.
constexpr const char* kScheme = "norva";
constexpr std::string_view kOrigin = "norva://app/";
constexpr const char* kStartUri = "norva://app/index.html";

// Wraps a callable in a heap object so its pointer can pass through a GLib idle source's gpointer
// and be freed by that source's destroy notify.
template <class F>
struct Posted {
  F task;
};

// Answers every request on the norva scheme. Only URIs under kOrigin are looked up, by their path,
// through load_asset. Any other URI, or an asset load_asset does not return, finishes with
// G_IO_ERROR_NOT_FOUND.
void serve_asset(WebKitURISchemeRequest* request, gpointer) {
  const std::string uri = webkit_uri_scheme_request_get_uri(request);
  std::optional<AssetContent> asset;
  if (uri.starts_with(kOrigin)) asset = load_asset(webkit_uri_scheme_request_get_path(request));
  if (!asset) {
    GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Bulunamadı: %s", uri.c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  const gsize size = asset->bytes.size();
  // The asset bytes are copied into GLib-allocated memory that the GBytes takes over, so the
  // stream does not depend on the local optional, which ends with this function.
  GBytes* bytes = g_bytes_new_take(g_memdup2(asset->bytes.data(), size), size);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, size);
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  const std::string mime_type(asset->mime_type);
  webkit_uri_scheme_response_set_content_type(response, mime_type.c_str());
  // Once the response carries headers of its own, WebKit reads the type from them: without a
  // Content-Type there, a stylesheet counts as a non-CSS type and is refused in strict mode.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", mime_type.c_str());
  // Every asset carries the page's content security policy and nosniff, so even a response WebKit
  // would otherwise sniff keeps the declared type.
  soup_message_headers_append(headers, "Content-Security-Policy",
                              std::string(shell::kContentSecurityPolicy).c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  // Only this function's own references are dropped here; the request has already been finished
  // with the response.
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// One top-level GTK window holding one WebKit view. initialize must succeed before open_window,
// which builds the context, view and window. run_event_loop then blocks in gtk_main until quit,
// which on_destroy calls when the window goes away.
class GtkWindowHost final : public WindowHost {
 public:
  ~GtkWindowHost() override {
    // alive_ is released first, so idle tasks still queued by post find their weak pointer expired
    // and skip their work. Destroying the window below also runs on_destroy, which clears view_
    // and window_.
    alive_.reset();
    if (window_ != nullptr) gtk_widget_destroy(window_);
    if (context_ != nullptr) g_object_unref(context_);
  }

  core::Status initialize() override {
    // Without a display, gtk_init_check returns false instead of ending the process, so the caller
    // gets an error it can report.
    if (!gtk_init_check(nullptr, nullptr)) {
      return core::make_error(
          core::ErrorKind::System,
          "ekran bulunamadı (DISPLAY veya WAYLAND_DISPLAY ile bir grafik oturumu gerekir)");
    }
    return core::ok_status();
  }

  // Call once, after initialize. on_message receives every string the page posts on the bridge
  // channel, but only while the view shows a kOrigin page.
  void open_window(const WindowConfig& config,
                   std::function<void(std::string_view)> on_message) override {
    label_ = config.label;
    on_message_ = std::move(on_message);

    // Website data lives in web_data_dir and the HTTP cache in its "cache" subfolder.
    const std::string data_dir = config.web_data_dir.string();
    const std::string cache_dir = (config.web_data_dir / "cache").string();
    WebKitWebsiteDataManager* data =
        webkit_website_data_manager_new("base-data-directory", data_dir.c_str(),
                                        "base-cache-directory", cache_dir.c_str(), nullptr);
    context_ = webkit_web_context_new_with_website_data_manager(data);
    // The context was created with the data manager, so only the local reference is dropped here.
    g_object_unref(data);
    webkit_web_context_register_uri_scheme(context_, kScheme, serve_asset, nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
    webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // The bridge script is injected into the top frame only, at document start, so it is in place
    // before the page's own scripts run.
    const std::string script(bridge_script());
    WebKitUserScript* bridge =
        webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, bridge);
    webkit_user_script_unref(bridge);
    const std::string channel(kBridgeChannel);
    webkit_user_content_manager_register_script_message_handler(content, channel.c_str());
    // Page messages arrive through the detailed "script-message-received::<channel>" signal, with
    // this host as user data.
    g_signal_connect(content, ("script-message-received::" + channel).c_str(),
                     G_CALLBACK(&GtkWindowHost::on_script_message), this);

    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                         "user-content-manager", content, nullptr));
    // The view was constructed with the content manager, so the local reference is no longer
    // needed.
    g_object_unref(content);
    WebKitSettings* settings = webkit_web_view_get_settings(view_);
    // Developer tools are turned off, and scripts cannot open windows on their own.
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    // The policy and permission handlers need no instance, so they get nullptr. The button-press
    // handler records the last press for start_drag, and the load-changed handler fires
    // on_loaded_.
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&GtkWindowHost::on_decide_policy), nullptr);
    g_signal_connect(view_, "permission-request", G_CALLBACK(&GtkWindowHost::on_permission),
                     nullptr);
    g_signal_connect(view_, "button-press-event", G_CALLBACK(&GtkWindowHost::on_button_press),
                     this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(&GtkWindowHost::on_load_changed), this);

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_set_name(window_, label_.c_str());
    gtk_window_set_title(GTK_WINDOW(window_), config.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window_), config.width, config.height);
    GdkGeometry minimum{};
    minimum.min_width = config.min_width;
    minimum.min_height = config.min_height;
    // Only a minimum size is enforced; width and height are just the starting size.
    gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &minimum, GDK_HINT_MIN_SIZE);
    gtk_window_set_decorated(GTK_WINDOW(window_), config.decorated ? TRUE : FALSE);
    gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
    // Destroying the window clears the widget pointers and ends gtk_main, so closing the window
    // returns from run_event_loop.
    g_signal_connect(window_, "destroy", G_CALLBACK(&GtkWindowHost::on_destroy), this);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    webkit_web_view_load_uri(view_, kStartUri);
    gtk_widget_show_all(window_);
  }

  void run_event_loop() override { gtk_main(); }

  void quit() override {
    // gtk_main_quit is only meaningful inside a running gtk_main. The level check makes quit
    // harmless before run_event_loop or after it has returned, for example when on_destroy runs
    // from the destructor.
    if (gtk_main_level() > 0) gtk_main_quit();
  }

  // Schedules the task for the next idle moment of the GTK main loop at default priority. The task
  // runs once, since the source returns G_SOURCE_REMOVE, and its Posted wrapper is then deleted by
  // the destroy notify. If the host has been destroyed by then, the expired weak pointer skips the
  // task.
  void post(std::function<void()> task) override {
    using Task = Posted<std::function<void()>>;
    auto* posted = new Task{[alive = std::weak_ptr<int>(alive_), task = std::move(task)] {
      if (alive.lock()) task();
    }};
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          static_cast<Task*>(data)->task();
          return G_SOURCE_REMOVE;
        },
        posted, [](gpointer data) { delete static_cast<Task*>(data); });
  }

  void run_script(const std::string& script) override {
    if (view_ == nullptr) return;
    // Fire and forget: no callback is given, so the script's result and errors are discarded. A
    // length of -1 means the text ends at its NUL.
    webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
  }

  void minimize() override {
    if (window_ != nullptr) gtk_window_iconify(GTK_WINDOW(window_));
  }

  bool toggle_maximize() override {
    if (window_ == nullptr) return false;
    // The window manager applies the change later; answer with the state asked for.
    if (gtk_window_is_maximized(GTK_WINDOW(window_))) {
      gtk_window_unmaximize(GTK_WINDOW(window_));
      return false;
    }
    gtk_window_maximize(GTK_WINDOW(window_));
    return true;
  }

  bool is_maximized() override {
    return window_ != nullptr && gtk_window_is_maximized(GTK_WINDOW(window_));
  }

  void close() override {
    if (window_ != nullptr) gtk_window_close(GTK_WINDOW(window_));
  }

  void start_drag() override {
    // The page asks after its mousedown; the toolkit needs that press, recorded below.
    if (window_ == nullptr || last_press_.button == 0) return;
    // The drag starts from the recorded press's root coordinates, truncated to whole pixels, and
    // uses its button and event time.
    gtk_window_begin_move_drag(GTK_WINDOW(window_), static_cast<gint>(last_press_.button),
                               static_cast<gint>(last_press_.x_root),
                               static_cast<gint>(last_press_.y_root), last_press_.time);
  }

  bool present(std::string_view label) override {
    // Only a matching label is presented. The window is restored if minimized, shown if hidden,
    // then raised, and true tells the caller it was handled.
    if (window_ == nullptr || label != label_) return false;
    gtk_window_deiconify(GTK_WINDOW(window_));
    gtk_widget_show(window_);
    gtk_window_present(GTK_WINDOW(window_));
    return true;
  }

  void choose_save_path(const std::string& suggested_name, const std::string& mime,
                        std::function<void(std::optional<std::filesystem::path>)> done) override {
    using Done = std::function<void(std::optional<std::filesystem::path>)>;
    // done is called at most once. It receives nullopt right away when there is no window, and
    // otherwise when the dialog is cancelled or dropped unanswered. It receives the chosen path on
    // acceptance.
    if (window_ == nullptr) return done(std::nullopt);
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        "Dosyayı Kaydet", GTK_WINDOW(window_), GTK_FILE_CHOOSER_ACTION_SAVE, "_Kaydet", "_Vazgeç");
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
    GtkFileChooser* files = GTK_FILE_CHOOSER(chooser);
    gtk_file_chooser_set_do_overwrite_confirmation(files, TRUE);
    const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    // The dialog starts in the user's Downloads folder when one is known, and in the home folder
    // otherwise.
    gtk_file_chooser_set_current_folder(files, downloads != nullptr ? downloads : g_get_home_dir());
    gtk_file_chooser_set_current_name(files, suggested_name.c_str());
    const std::string extension = std::filesystem::path(suggested_name).extension().string();
    // For "report.pdf" the extension is ".pdf", giving the label "PDF" plus the suffix text, the
    // MIME type and the pattern "*.pdf". No extension, or a bare "." as in "report.", adds only
    // the all-files filter.
    if (extension.size() > 1) {
      GtkFileFilter* same_type = gtk_file_filter_new();
      std::string label = extension.substr(1);
      for (char& c : label) c = static_cast<char>(g_ascii_toupper(c));
      gtk_file_filter_set_name(same_type, (label + " dosyaları").c_str());
      gtk_file_filter_add_mime_type(same_type, mime.c_str());
      gtk_file_filter_add_pattern(same_type, ("*" + extension).c_str());
      gtk_file_chooser_add_filter(files, same_type);  // takes the floating reference
    }
    GtkFileFilter* any = gtk_file_filter_new();
    gtk_file_filter_set_name(any, "Tüm dosyalar");
    gtk_file_filter_add_pattern(any, "*");
    gtk_file_chooser_add_filter(files, any);
    g_signal_connect_data(
        chooser, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
          std::optional<std::filesystem::path> chosen;
          if (response == GTK_RESPONSE_ACCEPT) {
            char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
            if (name != nullptr) chosen = std::filesystem::path(name);
            g_free(name);
          }
          Done& answer = *static_cast<Done*>(data);
          // std::exchange empties the stored callback before calling it. The destroy notify below
          // then finds it empty and does not answer a second time.
          if (answer) std::exchange(answer, nullptr)(std::move(chosen));
          // This releases the reference taken by gtk_file_chooser_native_new, which ends the
          // dialog. Its handler's destroy notify then frees the Done.
          g_object_unref(dialog);
        }),
        new Done(std::move(done)),
        [](gpointer data, GClosure*) {
          // A dialog that goes away unanswered still settles the page's call.
          std::unique_ptr<Done> answer(static_cast<Done*>(data));
          if (*answer) (*answer)(std::nullopt);
        },
        GConnectFlags(0));
    // Showing returns at once; the answer comes later through the "response" handler.
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
  }

  // The callback fires once, after the next finished load. A new call replaces one still pending.
  void on_page_loaded(std::function<void()> callback) override { on_loaded_ = std::move(callback); }

  void call_script_async(const std::string& body,
                         std::function<void(bool ok, std::string result)> done) override {
    using Done = std::function<void(bool, std::string)>;
    // body runs as the body of an async JavaScript function. On success the result is serialized
    // to JSON: returning 3 gives "3", and a value with no JSON form gives "null". On failure ok is
    // false, with WebKit's message or an empty string. The heap-allocated Done is freed by the
    // unique_ptr in the callback.
    webkit_web_view_call_async_javascript_function(
        view_, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          std::unique_ptr<Done> done(static_cast<Done*>(data));
          GError* error = nullptr;
          JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
              WEBKIT_WEB_VIEW(source), result, &error);
          if (value == nullptr) {
            (*done)(false, error != nullptr ? error->message : "");
            if (error != nullptr) g_error_free(error);
            return;
          }
          char* json = jsc_value_to_json(value, 0);
          (*done)(true, json != nullptr ? json : "null");
          g_free(json);
          g_object_unref(value);
        },
        new Done(std::move(done)));
  }

 private:
  // The last mouse press on the view. Button 0 means no press has been recorded yet, which
  // start_drag treats as nothing to drag from.
  struct Press {
    guint button = 0;
    gdouble x_root = 0;
    gdouble y_root = 0;
    guint32 time = 0;
  };

  static void on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result,
                                gpointer self_data) {
    auto* self = static_cast<GtkWindowHost*>(self_data);
    // Only the program's own pages may reach the bridge.
    const char* page = self->view_ != nullptr ? webkit_web_view_get_uri(self->view_) : nullptr;
    // The check uses the view's current URI, so messages posted while any other page is shown are
    // dropped.
    if (page == nullptr || !std::string_view(page).starts_with(kOrigin)) return;
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    // Only JavaScript strings are forwarded. Other values, or a missing handler, are dropped
    // without notice.
    if (!jsc_value_is_string(value) || !self->on_message_) return;
    char* text = jsc_value_to_string(value);
    self->on_message_(text);
    g_free(text);
  }

  // New-window requests are always refused. Navigations are refused unless they stay under
  // kOrigin. Other decision types, such as responses, return FALSE and keep WebKit's default
  // handling.
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // The window never leaves the embedded interface; addresses open through the opener.
    if (uri == nullptr || !std::string_view(uri).starts_with(kOrigin)) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    return FALSE;
  }

  static gboolean on_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    // Every permission request is denied.
    webkit_permission_request_deny(request);
    return TRUE;
  }

  static gboolean on_button_press(GtkWidget*, GdkEventButton* event, gpointer self_data) {
    auto* self = static_cast<GtkWindowHost*>(self_data);
    self->last_press_ = Press{event->button, event->x_root, event->y_root, event->time};
    // Returning FALSE lets the press continue to the page; the handler only records it.
    return FALSE;
  }

  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self_data) {
    auto* self = static_cast<GtkWindowHost*>(self_data);
    if (event == WEBKIT_LOAD_FINISHED && self->on_loaded_) {
      // The callback is moved out and the member explicitly cleared before the call. This keeps it
      // one-shot even though a moved-from std::function is left unspecified, and a new callback
      // registered from inside it is not erased.
      auto callback = std::move(self->on_loaded_);
      self->on_loaded_ = nullptr;
      callback();
    }
  }

  static void on_destroy(GtkWidget*, gpointer self_data) {
    auto* self = static_cast<GtkWindowHost*>(self_data);
    // The widgets are already being destroyed. Clearing the pointers turns later window calls into
    // no-ops and stops the destructor from destroying the window again.
    self->window_ = nullptr;
    self->view_ = nullptr;
    self->quit();
  }

  // Holds no meaningful value; only its lifetime matters, as the weak pointers in post's tasks
  // observe it.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::string label_;
  std::function<void(std::string_view)> on_message_;
  std::function<void()> on_loaded_;
  WebKitWebContext* context_ = nullptr;
  WebKitWebView* view_ = nullptr;
  GtkWidget* window_ = nullptr;
  Press last_press_;
};

}  // namespace

// The host is returned uninitialized; the caller must call initialize before open_window.
std::unique_ptr<WindowHost> make_window_host() {
  return std::make_unique<GtkWindowHost>();
}

}  // namespace norva::desktop
