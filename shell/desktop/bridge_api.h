// The interface's one entry into the program inside the desktop window.
//
//   window.__NORVA__.invoke(name, args = {}, onEvent) -> Promise
//
// resolves with the command's result record (parsed JSON) or rejects with an Error whose
// message is the rejection text. `name` is any command of the command table
// (evaluate_expression, get_app_info, ...) or one of the platform operations below;
// `onEvent`, when given, receives the operation's progress events as objects.
// `window.__NORVA__.platform` is "desktop" (the HTTP bridge of `serve` has no such global).
//
// Platform operations (arguments -> result):
//   window_minimize            {}           -> null
//   window_toggle_maximize     {}           -> true when the window is maximised afterwards
//   window_is_maximized        {}           -> boolean
//   window_close               {}           -> null (the program ends)
//   window_start_drag          {}           -> null; call from a mousedown on the title bar
//   opener_open_url            {url}        -> null; https addresses only
//   opener_open_path           {path}       -> null; an existing folder, absolute path
//   updater_check              {}           -> {available, current_version, version, notes,
//                                               pub_date}
//   updater_download_and_install {}         -> null once installed; events, in order:
//                                 {event:"Started", data:{content_length: number|null}}
//                                 {event:"Progress", data:{chunk_length: number}} (repeated)
//                                 {event:"Finished"}
//   save_file                  {suggested_name, mime, data_base64}
//                                           -> the saved file's path, or null when the user
//                                              cancels the save dialog; a plain file name,
//                                              "type/subtype" mime, base64 of up to 64 MiB
//   process_restart            {}           -> never resolves: the program starts anew
//   process_exit               {code?}      -> never resolves: the program ends
#pragma once

#include <array>
#include <string_view>

namespace norva::desktop {

inline constexpr std::string_view kBridgeGlobal = "__NORVA__";
// The script-message channel the page posts calls on.
inline constexpr std::string_view kBridgeChannel = "norva";

// The script installed in every page before its own scripts run. It defines the global
// above and the two functions the program answers through.
std::string_view bridge_script();

// JavaScript that settles call `id`: `value_json` is the result (ok) or the rejection text as
// a JSON string.
std::string settle_script(unsigned long long id, bool ok, std::string_view value_json);
// JavaScript that hands one event object (JSON) to call `id`'s onEvent.
std::string event_script(unsigned long long id, std::string_view event_json);

}  // namespace norva::desktop
