/*
 * Checks a release manifest for a newer version and installs its package once a minisign signature
 * check passes. check() validates the current version, fetches and validates the manifest, and
 * stores the offer for this platform in pending_. download_and_install() takes that offer, or
 * calls check() first when there is none, then downloads with progress events, verifies, replaces
 * the executable and clears pending_. pending_ is the only state the two calls share, and every
 * access to it holds mutex_.
 */
#include "shell/desktop/updater/updater.h"

#include <nlohmann/json.hpp>

#include "shell/desktop/updater/executable_replace.h"
#include "shell/desktop/updater/http_download.h"
#include "shell/desktop/updater/minisign.h"
#include "shell/desktop/updater/version.h"

namespace norva::desktop {

namespace {

// Wraps failures raised here as System errors; errors from http_get, check_update_url and
// replace_executable pass through unchanged.
core::EngineError failure(std::string detail) {
  return core::make_error(core::ErrorKind::System, std::move(detail));
}

core::EngineError bad_manifest(const std::string& why) {
  return failure("Güncelleme bildirimi okunamadı: " + why);
}

// Absent keys and non-string values both give an empty string, so callers test for emptiness
// instead of handling JSON type errors.
std::string optional_text(const nlohmann::json& manifest, const char* key) {
  const auto it = manifest.find(key);
  return it != manifest.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

Updater::Updater(UpdaterConfig config) : config_(std::move(config)) {}

core::Result<UpdateCheck> Updater::check() {
  const auto current = parse_release_version(config_.current_version);
  if (!current) return failure("Geçerli sürüm numarası okunamadı: " + config_.current_version);
  // No package could verify with the placeholder key, so this reports no update without any
  // request and leaves pending_ as it is.
  if (config_.placeholder_key) return UpdateCheck{false, config_.current_version, {}, {}, {}};
  auto body = http_get(config_.endpoint, config_.max_manifest_bytes);
  if (!body) return std::move(body).error();

  // With exceptions off, malformed JSON yields a discarded value, which is not an object, so bad
  // input fails the next check instead of throwing.
  const nlohmann::json manifest = nlohmann::json::parse(*body, nullptr, false);
  if (!manifest.is_object()) return bad_manifest("JSON nesnesi değil");
  const std::string version = optional_text(manifest, "version");
  const auto offered = parse_release_version(version);
  if (!offered) return bad_manifest("geçersiz sürüm numarası '" + version + "'");

  UpdateCheck result{false, config_.current_version, {}, {}, {}};
  // An equal or older offer clears any remembered one, so download_and_install cannot install a
  // stale offer; e.g. current 4.4.0 against offered 4.4.0-rc.1 compares greater, so nothing is
  // available.
  if (*offered <= *current) {
    std::lock_guard lock(mutex_);
    pending_.reset();
    return result;
  }
  const auto platforms = manifest.find("platforms");
  if (platforms == manifest.end() || !platforms->is_object()) {
    return bad_manifest("platforms alanı yok");
  }
  const auto entry = platforms->find(config_.platform);
  if (entry == platforms->end() || !entry->is_object()) {
    return bad_manifest("bu platform için paket yok (" + config_.platform + ")");
  }
  Offer offer{version, optional_text(*entry, "url"), optional_text(*entry, "signature")};
  if (offer.url.empty() || offer.signature.empty()) {
    return bad_manifest("paket adresi veya imzası eksik (" + config_.platform + ")");
  }
  // A rejected URL returns that error before pending_ is touched.
  if (auto checked = check_update_url(offer.url); !checked) return checked.error();

  result.available = true;
  result.version = version;
  result.notes = optional_text(manifest, "notes");
  result.pub_date = optional_text(manifest, "pub_date");
  std::lock_guard lock(mutex_);
  pending_ = std::move(offer);
  return result;
}

core::Status Updater::download_and_install(
    const std::function<void(const UpdateEvent&)>& on_event) {
  // A broken built-in key must stop us before any download.
  auto key = minisign::parse_public_key_base64(config_.public_key_base64);
  if (!key) return failure("Güncelleme açık anahtarı geçersiz: " + key.error().detail);

  // Copy the offer under the lock so the download below runs without holding mutex_.
  std::optional<Offer> offer;
  {
    std::lock_guard lock(mutex_);
    offer = pending_;
  }
  if (!offer) {
    auto checked = check();
    if (!checked) return std::move(checked).error();
    std::lock_guard lock(mutex_);
    offer = pending_;
  }
  // Reached when check() found nothing newer, because that path clears pending_.
  if (!offer) return failure("Kurulacak yeni bir sürüm yok.");

  // The signature is parsed before the download, so a malformed one costs no transfer.
  auto signature = minisign::parse_signature(offer->signature);
  if (!signature) {
    return failure("Güncelleme paketinin imzası okunamadı: " + signature.error().detail);
  }
  const auto emit = [&](UpdateEvent event) {
    if (on_event) on_event(event);
  };
  DownloadCallbacks callbacks{[&](std::optional<std::uint64_t> length) {
                                emit({UpdateEvent::Kind::Started, length, 0});
                              },
                              [&](std::size_t chunk) {
                                emit({UpdateEvent::Kind::Progress, std::nullopt, chunk});
                              }};
  auto package = http_get(offer->url, config_.max_package_bytes, callbacks);
  if (!package) return std::move(package).error();
  // Finished means only that the bytes arrived; verification comes after it.
  emit({UpdateEvent::Kind::Finished, std::nullopt, 0});

  // On a bad signature nothing on disk changes and pending_ stays set.
  if (auto verified = minisign::verify(*key, *signature, *package); !verified) {
    return failure("Güncelleme paketi reddedildi, imza geçersiz (" + verified.error().detail +
                   "); mevcut sürüm korunuyor.");
  }
  if (auto installed = replace_executable(config_.executable, *package); !installed) {
    return installed;
  }
  // The offer is cleared only after a successful replace, so a failed install can be retried
  // without a new check.
  std::lock_guard lock(mutex_);
  pending_.reset();
  return core::ok_status();
}

}  // namespace norva::desktop
