#include "platform/ReportLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The log written last stays open for appends (reports come dozens per start):
// each report is then one stat, to see the file is still the one open, and one
// O_APPEND write of whole lines.
struct OpenLog {
  std::string file;
  int fd = -1;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = -1;  // the size after our last write; -1: not known
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    size = -1;
  }
};

std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}

OpenLog& Log() {
  static OpenLog log;
  return log;
}

bool EndsInLineFeed(const std::string& file, off_t size) {
  if (size <= 0) return true;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return true;
  char last = '\n';
  const bool read = ::pread(fd, &last, 1, size - 1) == 1;
  ::close(fd);
  return !read || last == '\n';
}

bool WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void ReadInto(const std::string& file, std::vector<std::string>& out) {
  std::ifstream in(file, std::ios::binary);
  for (std::string l; std::getline(in, l);) {
    if (l.empty()) continue;
    auto parsed = nlohmann::json::parse(l, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) out.push_back(l);
  }
}

}  // namespace

bool ReportLog::Append(const std::string& file, const std::string& line) {
  std::lock_guard<std::mutex> lock(LogMutex());
  OpenLog& log = Log();
  if (log.file != file) log.Close();
  struct stat st {};
  const bool there = ::stat(file.c_str(), &st) == 0;
  // Moved, removed or replaced since the last report: the next one goes to the file now at that path.
  if (log.fd >= 0 && (!there || st.st_dev != log.dev || st.st_ino != log.ino)) log.Close();
  off_t size = there ? st.st_size : 0;
  if (there && static_cast<std::uintmax_t>(size) + line.size() + 1 > kMaxBytes) {
    log.Close();
    const std::string older = OlderGeneration(file);
    // A log that cannot move on starts again rather than grow.
    if (::rename(file.c_str(), older.c_str()) != 0) ::unlink(file.c_str());
    size = 0;
  }
  if (log.fd < 0) {
    log.file = file;
    log.fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
    if (log.fd < 0) return false;
    struct stat opened {};
    if (::fstat(log.fd, &opened) != 0) {
      log.Close();
      return false;
    }
    log.dev = opened.st_dev;
    log.ino = opened.st_ino;
    size = opened.st_size;
  }
  // A line cut by a kill (or written by someone else) is closed first.
  const bool cut = size != log.size && !EndsInLineFeed(file, size);
  std::string text;
  text.reserve(line.size() + 2);
  if (cut) text += '\n';
  text += line;
  text += '\n';
  if (!WriteAll(log.fd, text)) {
    log.Close();
    return false;
  }
  log.size = size + static_cast<off_t>(text.size());
  return true;
}

std::vector<std::string> ReportLog::Read(const std::string& file, bool olderToo) {
  std::vector<std::string> out;
  if (olderToo) ReadInto(OlderGeneration(file), out);
  ReadInto(file, out);
  return out;
}

}  // namespace platform
