/*
 * Produces the JavaScript the desktop window runs. bridge_script installs the page-side invoke
 * function and a map of pending calls keyed by a counter id. settle_script and event_script build
 * the calls the program evaluates in the page to finish a call, or to report its progress, by that
 * id.
 */
#include "shell/desktop/bridge_api.h"

#include <string>

namespace norva::desktop {

std::string_view bridge_script() {
  // The globals are non-writable and non-configurable so page code cannot swap the bridge
  // for another one; calls are matched to their promises by a per-page counter.
  return R"js((function () {
  "use strict";
  if (window.__NORVA__) return;
  const channel = window.webkit && window.webkit.messageHandlers &&
      window.webkit.messageHandlers.norva;
  const pending = new Map();
  let nextId = 1;
  function invoke(name, args, onEvent) {
    return new Promise(function (resolve, reject) {
      if (!channel) {
        reject(new Error("Masaüstü köprüsü kullanılamıyor."));
        return;
      }
      const id = nextId++;
      pending.set(id, { resolve: resolve, reject: reject,
                        onEvent: typeof onEvent === "function" ? onEvent : null });
      channel.postMessage(JSON.stringify({ id: id, name: String(name),
                                           args: args === undefined ? {} : args }));
    });
  }
  function settle(id, ok, value) {
    const call = pending.get(id);
    if (!call) return;
    pending.delete(id);
    if (ok) call.resolve(value); else call.reject(new Error(String(value)));
  }
  function emit(id, event) {
    const call = pending.get(id);
    if (call && call.onEvent) {
      try { call.onEvent(event); } catch (e) { console.error(e); }
    }
  }
  const hidden = { writable: false, enumerable: false, configurable: false };
  Object.defineProperty(window, "__NORVA_SETTLE__", Object.assign({ value: settle }, hidden));
  Object.defineProperty(window, "__NORVA_EVENT__", Object.assign({ value: emit }, hidden));
  Object.defineProperty(window, "__NORVA__", Object.assign(
      { value: Object.freeze({ invoke: invoke, platform: "desktop" }) }, hidden));
})();
)js";
}

std::string settle_script(unsigned long long id, bool ok, std::string_view value_json) {
  // value_json is pasted in unchanged, so it must already be a JSON literal. settle ignores an id
  // that is no longer pending, so a second settle for the same call does nothing.
  return "window.__NORVA_SETTLE__(" + std::to_string(id) + "," + (ok ? "true" : "false") + "," +
         std::string(value_json) + ");";
}

std::string event_script(unsigned long long id, std::string_view event_json) {
  // emit delivers an event only while the call is pending and has an onEvent function. An
  // exception thrown by the handler is logged to the console, not passed on.
  return "window.__NORVA_EVENT__(" + std::to_string(id) + "," + std::string(event_json) + ");";
}

}  // namespace norva::desktop
