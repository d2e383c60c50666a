/*
 * Replaces a program file without ever leaving a half-written one at its path. The new contents go
 * into a hidden temporary file in the same folder, which gets the old file's permission bits and
 * is flushed to disk before being renamed over the resolved target. The folder is then synced so
 * the rename itself lasts. Every failure before the rename deletes the temporary file and returns
 * a System error naming the path and the errno text.
 */
#include "shell/desktop/updater/executable_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace norva::desktop {

namespace {

// The message joins a fixed prefix, the path and the system's text for `error`.
core::EngineError failure(const std::string& what, int error) {
  return core::make_error(core::ErrorKind::System, "Güncelleme kurulamadı: " + what + ": " +
                                                       std::generic_category().message(error));
}

// write may take only part of the buffer, so it loops until everything is written. EINTR is
// retried. A zero-byte write counts as failure so the loop cannot spin forever.
bool write_all(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

core::Status replace_executable(const std::filesystem::path& target, std::string_view contents) {
  std::error_code error;
  // Resolving links means the rename replaces the real file rather than the link. A missing target
  // fails here.
  const std::filesystem::path file = std::filesystem::canonical(target, error);
  if (error) return failure(target.string(), error.value());
  struct stat current {};
  if (::stat(file.c_str(), &current) != 0) return failure(file.string(), errno);
  // Directories, devices and pipes are refused with EINVAL.
  if (!S_ISREG(current.st_mode)) return failure(file.string(), EINVAL);

  // For /opt/app/norva the pattern becomes /opt/app/.norva.update-XXXXXX. mkostemp rewrites the
  // six X's in place, so the name is kept in a mutable string. Staying in the same folder keeps
  // the rename on one filesystem.
  std::string temporary_name = file.filename().string();
  temporary_name.insert(0, 1, '.');
  temporary_name.append(".update-XXXXXX");
  std::string temporary = (file.parent_path() / temporary_name).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return failure(file.parent_path().string(), errno);
  const auto abandon = [&](int saved) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return failure(temporary, saved);
  };
  // A write returning 0 leaves errno unset, so EIO is reported then.
  if (!write_all(fd, contents)) return abandon(errno != 0 ? errno : EIO);
  // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
  if (::fchmod(fd, current.st_mode & 07777) != 0) return abandon(errno);
  // Data must reach the disk before the rename, or a crash could leave the new name pointing at
  // empty blocks.
  if (::fsync(fd) != 0) return abandon(errno);
  // fd is already closed here, so this path cannot use abandon, which would close it again.
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(temporary.c_str());
    return failure(temporary, saved);
  }
  // On failure the old file is untouched and only the temporary is removed.
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temporary.c_str());
    return failure(file.string(), saved);
  }
  // Make the rename itself durable.
  if (const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return core::ok_status();
}

}  // namespace norva::desktop
