/*
 * Keeps the calculation history both in memory, capped at the newest kHistoryCapacity records, and
 * in a JSON file that other processes may change too. Each change takes change_lock_ and then
 * tries the file lock; an append re-reads the file, adds its record and writes the list back
 * atomically, while clear deletes the file. file_in_sync_ tracks whether the file still matches
 * memory, and while it does not, appends start from memory.
 */
#include "app/storage/history_store.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "app/json/app_records.h"
#include "app/json/bounded_parse.h"
#include "app/storage/file_io.h"
#include "app/storage/file_lock.h"

namespace norva::app {
namespace {

bool is_utf8_continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::uint64_t largest_id(const std::vector<CalculationRecord>& records) {
  std::uint64_t largest = 0;
  for (const CalculationRecord& record : records) largest = std::max(largest, record.id);
  return largest;
}

}  // namespace

std::string history_file_text(const std::vector<CalculationRecord>& records) {
  return json::dump_compact(json::encode_value(records));
}

// Counts characters by skipping UTF-8 continuation bytes, so the cut falls on a character
// boundary: with limit 3, "abcd" gives "abc…" and "abc" comes back whole.
std::string shortened_history_text(std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_utf8_continuation(text[i])) continue;
    if (characters++ == limit) return std::string(text.substr(0, i)) + "…";
  }
  return std::string(text);
}

HistoryStore::HistoryStore(std::filesystem::path file, std::filesystem::path lock_file,
                           AppLogger& logger)
    : file_(std::move(file)), lock_file_(std::move(lock_file)), logger_(logger) {}

// The records are emptied first, so any outcome but Records leaves them empty. An undecodable file
// is renamed to a backup and reported Missing so the next append writes a fresh file, and a failed
// rename reports Unreadable, which stops appends from overwriting it.
HistoryStore::FileRead HistoryStore::read_file(std::vector<CalculationRecord>& records) {
  records.clear();
  std::error_code error;
  const auto status = std::filesystem::status(file_, error);
  if (error || !std::filesystem::exists(status)) return FileRead::Missing;
  const std::optional<std::string> text = read_whole_file(file_);
  if (!text) return FileRead::Unreadable;
  std::string parse_error;
  const std::optional<json::Json> parsed = json::parse_bounded_json(*text, parse_error);
  json::DecodeContext ctx;
  if (parsed && json::decode_value(*parsed, records, ctx)) return FileRead::Records;
  records.clear();

  // Keep the undecodable file for the user instead of letting the next append overwrite it.
  std::filesystem::path backup = file_.parent_path();
  backup /= fmt::format("history.corrupted.{}.bak", unix_time_secs());
  std::filesystem::rename(file_, backup, error);
  if (error) {
    logger_.log(
        LogLevel::Warn, "AppState",
        fmt::format("Geçmiş dosyası çözümlenemedi ve kenara alınamadı: {}", error.message()));
    return FileRead::Unreadable;
  }
  logger_.log(LogLevel::Warn, "AppState",
              fmt::format("Geçmiş dosyası çözümlenemedi; {} olarak saklandı.", backup.string()));
  return FileRead::Missing;
}

// With a capacity of 100 and 130 records, skip is 30 and the newest 100 are kept; only the
// assignment runs under the exclusive lock.
void HistoryStore::replace_records(std::vector<CalculationRecord> records) {
  // An oversized file (written by hand) still yields at most the newest records.
  const std::size_t skip =
      records.size() > kHistoryCapacity ? records.size() - kHistoryCapacity : 0;
  std::unique_lock lock(records_lock_);
  records_.assign(std::make_move_iterator(records.begin() + static_cast<long>(skip)),
                  std::make_move_iterator(records.end()));
}

void HistoryStore::load() {
  const std::lock_guard change(change_lock_);
  const std::optional<FileLock> lock = FileLock::acquire(lock_file_);
  std::vector<CalculationRecord> loaded;
  // Only Unreadable marks the file out of sync, and with no records next_id_ starts at 1.
  file_in_sync_ = read_file(loaded) != FileRead::Unreadable;
  next_id_ = largest_id(loaded) + 1;
  replace_records(std::move(loaded));
}

CalculationRecord HistoryStore::append(std::string_view category, std::string_view input,
                                       std::string_view summary) {
  const std::lock_guard change(change_lock_);
  const std::optional<FileLock> lock = FileLock::acquire(lock_file_);

  // Another process may have appended or cleared since this one last looked.
  std::vector<CalculationRecord> records;
  const FileRead read = read_file(records);
  // When memory had diverged, the file's records are set aside even if they were read, and memory
  // becomes the base.
  if (!file_in_sync_ || read == FileRead::Unreadable) records = snapshot();

  // The max keeps ids rising after another process cleared the file: with next_id_ at 8 and an
  // empty file, the new id is 8, not 1.
  const std::uint64_t id = std::max(next_id_, largest_id(records) + 1);
  next_id_ = id + 1;

  CalculationRecord record{id, std::string(category), shortened_history_text(input),
                           shortened_history_text(summary), unix_time_ms()};
  // Drops just enough of the oldest records for the list to be back at capacity after the push:
  // 100 records with a capacity of 100 lose one.
  if (records.size() >= kHistoryCapacity) {
    records.erase(records.begin(),
                  records.begin() + static_cast<long>(records.size() - kHistoryCapacity + 1));
  }
  records.push_back(record);

  logger_.log(LogLevel::Info, category,
              fmt::format("Hesaplama yapıldı [ID: {}]: {}", record.id, record.input));
  // An unreadable file is left untouched; memory still gets the record, and the next append starts
  // from memory.
  if (read == FileRead::Unreadable) {
    logger_.log(LogLevel::Warn, "AppState", "Geçmiş dosyası okunamadığı için üzerine yazılmadı.");
    file_in_sync_ = false;
  } else if (const std::optional<WriteFailure> failure =
                 write_file_atomically(file_, history_file_text(records))) {
    logger_.log(LogLevel::Warn, "AppState",
                fmt::format("Geçmiş dosyası yazılamadı: {}", failure->message));
    file_in_sync_ = false;
  } else {
    file_in_sync_ = true;
  }
  replace_records(std::move(records));
  return record;
}

core::Status HistoryStore::clear() {
  const std::lock_guard change(change_lock_);
  const std::optional<FileLock> lock = FileLock::acquire(lock_file_);
  replace_records({});
  std::error_code error;
  // Removing a file that does not exist is not an error, so clearing with no file succeeds and
  // leaves the file in sync.
  std::filesystem::remove(file_, error);
  file_in_sync_ = !error;
  if (error) {
    return core::make_error(core::ErrorKind::System,
                            fmt::format("Geçmiş dosyası silinemedi: {}", error.message()));
  }
  return core::ok_status();
}

std::vector<CalculationRecord> HistoryStore::snapshot() const {
  std::shared_lock lock(records_lock_);
  return {records_.begin(), records_.end()};
}

}  // namespace norva::app
