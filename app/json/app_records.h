// JSON descriptions of the application's own records: the settings, the history entry and
// the system commands' answers. Every field of the settings and the history entry is
// required when decoding.
#pragma once

#include "app/app_info.h"
#include "app/app_state.h"
#include "app/json/codec.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(AppConfig,
                  field("auto_update_on_startup", &R::auto_update_on_startup),
                  field("theme", &R::theme),
                  field("precision", &R::precision),
                  field("angle_unit", &R::angle_unit),
                  field("last_active_tab", &R::last_active_tab),
                  field("hardware_acceleration", &R::hardware_acceleration));

NORVA_JSON_RECORD(CalculationRecord,
                  field("id", &R::id),
                  field("category", &R::category),
                  field("input", &R::input),
                  field("summary", &R::summary),
                  field("timestamp_ms", &R::timestamp_ms));

NORVA_JSON_RECORD(AppInfo,
                  field("name", &R::name),
                  field("version", &R::version),
                  field("author", &R::author),
                  field("os", &R::os),
                  field("arch", &R::arch));

NORVA_JSON_RECORD(DiagnosticsReport,
                  field("app_name", &R::app_name),
                  field("app_version", &R::app_version),
                  field("os", &R::os),
                  field("arch", &R::arch),
                  field("log_dir", &R::log_dir),
                  field("history_count", &R::history_count),
                  field("config", &R::config),
                  field("recent_logs", &R::recent_logs),
                  field("generated_at_ms", &R::generated_at_ms));
// clang-format on

}  // namespace norva::app::json
