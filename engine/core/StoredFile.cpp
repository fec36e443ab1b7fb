/*
 * Replaces whole files, through a writer installed with SetWriter when there is one, otherwise
 * through a temporary sibling that is renamed over the target.
 */
#include "engine/core/StoredFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"

namespace engine {

namespace {
StoredFile::Writer& Installed() {
  static StoredFile::Writer writer;
  return writer;
}

bool WriteFlushed(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  // A failure here is not reported by itself; it shows up when the open below fails.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  // One write may take fewer bytes than asked: of 10 bytes, a first write of 6 leaves 4 to send
  // from offset 6.
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  if (fd >= 0) {
    // The flush comes before the rename, so the final name does not point at contents still
    // waiting to reach the disk.
    if (::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
  }
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    Debug::LogError("cannot replace " + path + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
  }
  return ok;
}
}  // namespace

void StoredFile::SetWriter(Writer writer) { Installed() = std::move(writer); }

bool StoredFile::Replace(const std::string& path, std::string_view bytes) {
  if (Installed()) return Installed()(path, bytes);
  return WriteFlushed(path, bytes);
}

}  // namespace engine
