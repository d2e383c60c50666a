/*
 * Keeps the newest calculation records in a deque and mirrors them to history.json. insert changes
 * memory under records_lock_ and fills a PendingWrite with a full copy and a sequence number,
 * which the caller then passes to write. write and clear both go through apply_in_order under
 * file_lock_, so a change numbered at or below the last one applied never touches the file. load
 * reads the file and restarts numbering past the largest stored id.
 */
#include "app/history_store.h"

#include <algorithm>
#include <system_error>

#include "app/json/app_records.h"
#include "app/storage/file_io.h"

namespace norva::app {

std::string history_file_text(const std::vector<CalculationRecord>& records) {
  return json::dump_compact(json::encode_value(records));
}

HistoryStore::HistoryStore(std::filesystem::path file) : file_(std::move(file)) {}

void HistoryStore::load() {
  std::error_code error;
  const auto status = std::filesystem::status(file_, error);
  if (error || !std::filesystem::exists(status)) return;
  const std::optional<std::string> text = read_whole_file(file_);
  if (!text) return;
  const json::Json parsed = json::Json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) return;
  std::vector<CalculationRecord> loaded;
  json::DecodeContext ctx;
  if (!json::decode_value(parsed, loaded, ctx)) return;

  // Numbering resumes after the largest id in the file, not after the record count. Stored ids 3,
  // 9 and 5 make the next id 10.
  std::uint64_t largest_id = 0;
  for (const CalculationRecord& record : loaded) largest_id = std::max(largest_id, record.id);
  // An oversized file (written by hand) still yields at most the newest records.
  const std::size_t skip = loaded.size() > kHistoryCapacity ? loaded.size() - kHistoryCapacity : 0;

  std::unique_lock lock(records_lock_);
  records_.assign(std::make_move_iterator(loaded.begin() + static_cast<long>(skip)),
                  std::make_move_iterator(loaded.end()));
  next_id_.store(largest_id + 1);
}

CalculationRecord HistoryStore::insert(std::string_view category, std::string_view input,
                                       std::string_view summary, PendingWrite& pending) {
  CalculationRecord record{next_id_.fetch_add(1), std::string(category), std::string(input),
                           std::string(summary), unix_time_ms()};
  std::unique_lock lock(records_lock_);
  while (records_.size() >= kHistoryCapacity) records_.pop_front();
  records_.push_back(record);
  // The sequence and the copy are taken under the same lock as the push, so a higher sequence
  // always carries a newer copy.
  pending.sequence = ++change_sequence_;
  pending.records.assign(records_.begin(), records_.end());
  return record;
}

template <class FileChange>
void HistoryStore::apply_in_order(std::uint64_t sequence, FileChange change) {
  std::lock_guard lock(file_lock_);
  // Equal or older sequences are dropped. If clear with sequence 5 reached the file before the
  // write with sequence 4, that write is skipped and the deleted file is not recreated with stale
  // records.
  if (sequence <= file_sequence_) return;
  file_sequence_ = sequence;
  change();
}

void HistoryStore::write(const PendingWrite& pending) {
  // The write's result is discarded, so a failed write still advances file_sequence_.
  apply_in_order(pending.sequence,
                 [&] { (void)write_file_atomically(file_, history_file_text(pending.records)); });
}

void HistoryStore::clear() {
  std::uint64_t sequence = 0;
  {
    std::unique_lock lock(records_lock_);
    records_.clear();
    sequence = ++change_sequence_;
  }
  apply_in_order(sequence, [this] {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
  });
}

std::vector<CalculationRecord> HistoryStore::snapshot() const {
  std::shared_lock lock(records_lock_);
  return {records_.begin(), records_.end()};
}

}  // namespace norva::app
