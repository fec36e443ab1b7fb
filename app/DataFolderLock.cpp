/*
 * Takes an exclusive flock without waiting and keeps the descriptor in fd_, since closing it would
 * give the lock up. The holder writes its process id into the file, and a start that is refused
 * reads it back for its message.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tolvane_app {

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string DataFolderLock::Acquire(const std::string& folder) {
  const std::string path = folder + "/" + FileName;
  // Opened without O_TRUNC, because the file may still hold the id of a running holder.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return "the data folder " + folder + " is not writable (" + std::strerror(errno) + ")";
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once: pread and close may change errno.
    const int err = errno;
    char pid[32] = {};
    ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
    ::close(fd);
    std::string who = n > 0 ? std::string(pid, static_cast<size_t>(n)) : std::string();
    while (!who.empty() && (who.back() == '\n' || who.back() == ' ')) who.pop_back();
    if (err == EWOULDBLOCK)
      return "the data folder " + folder + " is in use by another running game" +
             (who.empty() ? std::string() : " (process " + who + ")") + "; lock file " + path;
    return "cannot lock " + path + " (" + std::strerror(err) + ")";
  }
  // The holder's process id, for the message a second start shows.
  const std::string me = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, me.data(), me.size(), 0) != static_cast<ssize_t>(me.size())) {
    const int err = errno;
    ::close(fd);
    return "the data folder " + folder + " is not writable (" + std::strerror(err) + ")";
  }
  // Kept only after lock and id are both in place; the failure paths close fd themselves.
  fd_ = fd;
  return {};
}

}  // namespace tolvane_app
