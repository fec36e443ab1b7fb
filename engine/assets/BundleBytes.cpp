/*
 * Loads the tail of a regular file, from an offset to its end, into memory taken from mmap for
 * large sizes and from the heap for small ones. The deleter travels with the pointer and remembers
 * which of the two it was, so moved bytes are still freed the right way. ReadFile fills a local
 * object and moves it out only once the last byte has arrived.
 */
#include "engine/assets/BundleBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {
constexpr std::size_t kMapFrom = 64 * 1024;
}  // namespace

BundleBytes::BundleBytes(std::vector<std::uint8_t> bytes) : vec_(std::move(bytes)) {}

void BundleBytes::Release::operator()(std::uint8_t* p) const {
  // munmap needs the length, so mapped serves as both flag and length; a real mapping is at least
  // kMapFrom bytes, so 0 can only mean heap.
  if (mapped) ::munmap(p, mapped);
  else delete[] p;
}

std::unique_ptr<std::uint8_t, BundleBytes::Release> BundleBytes::Allocate(std::size_t size) {
  if (size >= kMapFrom) {
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    // A failed mapping is no error: control falls through to the heap.
    if (p != MAP_FAILED) return {static_cast<std::uint8_t*>(p), Release{size}};
  }
  return {new std::uint8_t[size], Release{}};  // not zero-filled: the read fills it
}

bool BundleBytes::ReadFile(const std::string& path, std::uint64_t offset, BundleBytes& out, std::string& error,
                           struct stat* st) {
  // Non-blocking so that a pipe in a bundle's place cannot stall the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = "cannot open file";
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = "cannot open file";
    return false;
  }
  const auto fileSize = static_cast<std::uint64_t>(info.st_size);
  // An offset equal to the file size passes and yields an empty result.
  if (offset > fileSize) {
    ::close(fd);
    error = "offset " + std::to_string(offset) + " lies past the end of the file";
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(fileSize - offset);
  BundleBytes bytes;
  bytes.raw_ = Allocate(size);
  bytes.rawSize_ = size;
  bool ok = true;
  for (std::size_t got = 0; got < size;) {
    // A short read resumes where it stopped: offset 100 with 4096 bytes got continues at 4196.
    const ssize_t n = ::pread(fd, bytes.raw_.get() + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;  // cut short while read: never hand on bytes the read did not fill
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!ok) {
    error = "read failed";
    return false;
  }
  if (st) *st = info;
  out = std::move(bytes);
  return true;
}

}  // namespace engine
