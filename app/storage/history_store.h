// HistoryStore: the newest calculation records in memory and in history.json.
//
// Several processes may share the data folder (the running program and command-line
// runs), so every change happens under an advisory lock on history.lock: history.json is
// read again, the record numbered after both the largest number in it and the last one
// this process issued, and the file rewritten before the lock is released. Within the process one
// mutex orders the changes; readers only take the lock guarding the in-memory copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_logger.h"
#include "app/app_state.h"
#include "core/support/result.h"

namespace norva::app {

// Stored inputs and summaries keep this many Unicode characters, then "…".
inline constexpr std::size_t kHistoryTextLimit = 10000;

// history.json's content: a compact array of records, oldest first ("[]" when empty).
std::string history_file_text(const std::vector<CalculationRecord>& records);

// `text` cut to its first `limit` characters (never inside a UTF-8 sequence), followed by
// "…" when anything was cut.
std::string shortened_history_text(std::string_view text, std::size_t limit = kHistoryTextLimit);

class HistoryStore {
 public:
  HistoryStore(std::filesystem::path file, std::filesystem::path lock_file, AppLogger& logger);

  // Loads history.json. An undecodable file is moved aside as a dated backup (with a WARN
  // line) and the history starts empty; a missing or unreadable one is left alone.
  void load();

  // Numbers, stores and writes one record; logs it. A failed write is logged as a WARN
  // line and does not affect the stored record.
  CalculationRecord append(std::string_view category, std::string_view input,
                           std::string_view summary);

  // Empties the history and deletes history.json; numbering continues. Fails when the file
  // exists and cannot be deleted (the records in memory are cleared all the same).
  core::Status clear();

  std::vector<CalculationRecord> snapshot() const;

 private:
  enum class FileRead { Records, Missing, Unreadable };
  // history.json's records; an undecodable file is moved aside and reads as missing.
  FileRead read_file(std::vector<CalculationRecord>& records);
  void replace_records(std::vector<CalculationRecord> records);

  std::filesystem::path file_;
  std::filesystem::path lock_file_;
  AppLogger& logger_;

  std::mutex change_lock_;     // orders load, append and clear within the process
  std::uint64_t next_id_ = 1;  // guarded by change_lock_
  // False after a write or delete failed: the file then lags behind memory, which stays
  // the base of the next change. Guarded by change_lock_.
  bool file_in_sync_ = true;

  mutable std::shared_mutex records_lock_;
  std::deque<CalculationRecord> records_;
};

}  // namespace norva::app
