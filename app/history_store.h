// HistoryStore: the newest calculation records in memory and in history.json.
//
// The queue is guarded by a read/write lock held only while it is changed or copied; file
// writes happen afterwards, ordered by a sequence number taken under that lock, so a copy
// older than the last one written (or than a deletion) is never written over it.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"

namespace norva::app {

// history.json's content: a compact array of records, oldest first ("[]" when empty).
std::string history_file_text(const std::vector<CalculationRecord>& records);

class HistoryStore {
 public:
  explicit HistoryStore(std::filesystem::path file);

  // Loads history.json; any fault leaves the history empty and the file untouched.
  void load();

  // A change made in memory that still has to reach the file.
  struct PendingWrite {
    std::uint64_t sequence = 0;
    std::vector<CalculationRecord> records;
  };

  // Numbers and stores a record, dropping the oldest beyond the capacity.
  CalculationRecord insert(std::string_view category, std::string_view input,
                           std::string_view summary, PendingWrite& pending);
  // Writes the copy unless a newer change has already reached the file. Failures are ignored.
  void write(const PendingWrite& pending);

  // Empties the history and deletes history.json; numbering continues.
  void clear();

  std::vector<CalculationRecord> snapshot() const;

 private:
  // Runs a change of the file unless a newer change has already reached it.
  template <class FileChange>
  void apply_in_order(std::uint64_t sequence, FileChange change);

  std::filesystem::path file_;

  mutable std::shared_mutex records_lock_;
  std::deque<CalculationRecord> records_;
  std::uint64_t change_sequence_ = 0;  // guarded by records_lock_

  std::atomic<std::uint64_t> next_id_{1};

  std::mutex file_lock_;
  std::uint64_t file_sequence_ = 0;  // guarded by file_lock_
};

}  // namespace norva::app
