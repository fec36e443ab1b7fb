#include "framework/files/SaveWriter.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace GameFramework::Tools {
namespace {

constexpr char kMagic[8] = {'\0', 'T', 'L', 'V', 'S', 'A', 'V', 'E'};
constexpr size_t kTrailer = 40;  // magic, data size, path size, data checksum, path checksum

[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
  throw fs::filesystem_error(what, fs::path(path), std::error_code(errno, std::generic_category()));
}

// Catches a cut or torn copy, not a forged one.
uint64_t Checksum(const uint8_t* p, size_t n) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  h ^= h >> 29;
  return h;
}

void PutU64(uint8_t* out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint64_t GetU64(const uint8_t* in) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(in[i]) << (8 * i);
  return v;
}

void WriteAll(int fd, const void* data, size_t size, const std::string& path) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      errno = err;
      ThrowErrno("write failed", path);
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
}

bool ReadAll(const std::string& path, std::vector<uint8_t>& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  out.resize(ok ? static_cast<size_t>(st.st_size) : 0);
  for (size_t got = 0; ok && got < out.size();) {
    ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else got += static_cast<size_t>(n);
  }
  ::close(fd);
  return ok;
}

}  // namespace

namespace {
// Every live writer, so that a fork can hand the child writers of its own.
// Never destroyed: a writer may outlive the statics at exit.
struct LiveWriters {
  std::mutex mutex;
  std::set<SaveWriter*> all;
};
LiveWriters& Live() {
  static LiveWriters& live = *new LiveWriters();
  return live;
}
}  // namespace

SaveWriter::SaveWriter() {
  [[maybe_unused]] static const bool hooked = [] {
    pthread_atfork(&BeforeFork, &AfterForkParent, &AfterForkChild);
    return true;
  }();
  auto& live = Live();
  std::lock_guard<std::mutex> lock(live.mutex);
  live.all.insert(this);
}

SaveWriter::~SaveWriter() {
  {
    auto& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    live.all.erase(this);
  }
  std::thread* thread = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    thread = std::exchange(thread_, nullptr);
  }
  wake_->notify_all();
  if (thread) {
    thread->join();
    delete thread;
  }
}

void SaveWriter::StartThread() {
  if (!thread_) thread_ = new std::thread([this] { Run(); });
}

// Every writer's lock is held across fork(), so that the child's copy of each
// writer is whole. Locks in the order the writers' own code never reverses.
void SaveWriter::BeforeFork() {
  auto& live = Live();
  live.mutex.lock();
  for (SaveWriter* w : live.all) w->mutex_.lock();
}

void SaveWriter::AfterForkParent() {
  auto& live = Live();
  for (SaveWriter* w : live.all) w->mutex_.unlock();
  live.mutex.unlock();
}

// The child has only the forking thread. What the parent queued is the
// parent's to write, so the child neither writes nor waits for it; its own
// saves start a thread of its own.
void SaveWriter::AfterForkChild() {
  auto& live = Live();
  // The parent's thread and the waits it may be in are not ours to join or free.
  struct Orphans {
    std::vector<std::thread*> threads;
    std::vector<std::unique_ptr<std::condition_variable>> waits;
  };
  static auto* orphans = new Orphans();
  for (SaveWriter* w : live.all) {
    if (w->thread_) orphans->threads.push_back(std::exchange(w->thread_, nullptr));
    orphans->waits.push_back(std::exchange(w->wake_, std::make_unique<std::condition_variable>()));
    orphans->waits.push_back(std::exchange(w->idle_, std::make_unique<std::condition_variable>()));
    w->jobs_.clear();
    w->order_.clear();
    w->mutex_.unlock();
  }
  live.mutex.unlock();
}

void SaveWriter::WriteThrough(const std::string& path, const void* data, size_t size) {
  const std::string temp = path + ".flush.temp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowErrno("cannot write", temp);
  try {
    WriteAll(fd, data, size, temp);
    if (::fsync(fd) != 0) {
      int err = errno;
      ::close(fd);
      errno = err;
      ThrowErrno("flush failed", temp);
    }
    if (::close(fd) != 0) ThrowErrno("flush failed", temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) ThrowErrno("replace failed", path);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

const std::string& SaveWriter::ShmFolder() {
  // Memory-backed: a kill leaves it, and no write there waits for the disk's journal.
  // Never destroyed: the writer drains its queue while the process's statics go at exit.
  static const std::string& folder = *new std::string([] {
    const std::string dir = "/dev/shm/tolvane-saves-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    struct stat st {};
    const bool ours = ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
                      (st.st_mode & 077) == 0 && ::access(dir.c_str(), W_OK) == 0;
    return ours ? dir + "/" : std::string();
  }());
  return folder;
}

std::string SaveWriter::PendingName(const std::string& path) {
  const std::string& shm = ShmFolder();
  if (shm.empty()) return path + ".pending.temp";
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.pending",
                static_cast<unsigned long long>(Checksum(reinterpret_cast<const uint8_t*>(path.data()), path.size())));
  return shm + name;
}

SaveWriter::Bytes SaveWriter::PendingRecord(const std::string& path, const void* data, size_t size) {
  Bytes out(size + path.size() + kTrailer);
  if (size) std::memcpy(out.data(), data, size);
  std::memcpy(out.data() + size, path.data(), path.size());
  uint8_t* t = out.data() + size + path.size();
  std::memcpy(t, kMagic, 8);
  PutU64(t + 8, size);
  PutU64(t + 16, path.size());
  PutU64(t + 24, Checksum(out.data(), size));
  PutU64(t + 32, Checksum(reinterpret_cast<const uint8_t*>(path.data()), path.size()));
  return out;
}

namespace {
// The bytes of a whole pending copy of path, or nothing.
std::optional<std::vector<uint8_t>> FromRecord(const std::string& path, std::vector<uint8_t> all) {
  if (all.size() < kTrailer) return std::nullopt;
  const uint8_t* t = all.data() + all.size() - kTrailer;
  const uint64_t size = GetU64(t + 8), pathSize = GetU64(t + 16);
  if (std::memcmp(t, kMagic, 8) != 0 || pathSize != path.size() || pathSize > all.size() - kTrailer ||
      size != all.size() - kTrailer - pathSize ||
      std::memcmp(all.data() + size, path.data(), path.size()) != 0 || GetU64(t + 24) != Checksum(all.data(), size) ||
      GetU64(t + 32) != Checksum(reinterpret_cast<const uint8_t*>(path.data()), path.size()))
    return std::nullopt;
  all.resize(size);
  return all;
}
}  // namespace

void SaveWriter::Put(const std::string& path, const void* data, size_t size) {
  auto bytes = std::make_shared<Bytes>(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
  // What would stop the thread putting it in place fails the save now.
  for (const std::string& inTheWay : {path, path + ".temp"}) {
    struct stat st {};
    if (::stat(inTheWay.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      ThrowErrno("cannot write", inTheWay);
    }
  }
  const Bytes record = PendingRecord(path, data, size);
  const std::string pending = PendingName(path);
  const std::string staged = pending + ".new";
  int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) ThrowErrno("cannot write", staged);
  WriteAll(fd, record.data(), record.size(), staged);
  if (::close(fd) != 0) ThrowErrno("write failed", staged);
  {
    // Renamed under the lock so that the thread never drops a newer pending copy.
    std::lock_guard<std::mutex> lock(mutex_);
    if (::rename(staged.c_str(), pending.c_str()) != 0) {
      int err = errno;
      ::unlink(staged.c_str());
      errno = err;
      ThrowErrno("replace failed", pending);
    }
    Job& job = jobs_[path];
    job.bytes = std::move(bytes);
    job.gen = nextGen_++;
    if (!job.queued) {
      job.queued = true;
      order_.push_back(path);
    }
    StartThread();
  }
  wake_->notify_one();
}

std::optional<std::shared_ptr<const SaveWriter::Bytes>> SaveWriter::Queued(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = jobs_.find(path);
  if (it == jobs_.end()) return std::nullopt;
  return it->second.bytes;
}

void SaveWriter::Flush(const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_->wait(lock, [&] { return !jobs_.count(path); });
}

void SaveWriter::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_->wait(lock, [&] { return jobs_.empty(); });
}

std::vector<std::string> SaveWriter::TakeFailures() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(failures_, {});
}

void SaveWriter::Settle(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (jobs_.count(path) || settleFailed_.count(path)) return;
  }
  // Where this run keeps them, and beside the file where a run without the memory folder did.
  for (const std::string& pending : {PendingName(path), path + ".pending.temp"}) {
    if (::access(pending.c_str(), F_OK) != 0) continue;
    Bytes all;
    const auto bytes = ReadAll(pending, all) ? FromRecord(path, std::move(all)) : std::nullopt;
    if (bytes) {
      try {
        WriteThrough(path, bytes->data(), bytes->size());
      } catch (const fs::filesystem_error& e) {
        std::lock_guard<std::mutex> lock(mutex_);
        failures_.push_back(path + ": " + e.what());
        settleFailed_.insert(path);
        return;  // kept for the next start
      }
    }
    ::unlink(pending.c_str());
  }
}

void SaveWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_->wait(lock, [&] { return stop_ || !order_.empty(); });
    if (order_.empty()) break;
    const std::string path = std::move(order_.front());
    order_.pop_front();
    Job& job = jobs_[path];
    job.queued = false;
    const auto bytes = job.bytes;
    const uint64_t gen = job.gen;
    lock.unlock();
    std::string failure;
    try {
      WriteThrough(path, bytes->data(), bytes->size());
    } catch (const fs::filesystem_error& e) {
      // A folder removed since the save came (our temp file gone with it) is no
      // failure: the save went with it, as it would have had it landed before.
      if (e.code() != std::errc::no_such_file_or_directory) failure = path + ": " + e.what();
    }
    lock.lock();
    const bool failed = !failure.empty();
    if (failed) failures_.push_back(std::move(failure));
    auto it = jobs_.find(path);
    if (it != jobs_.end() && it->second.gen == gen) {
      // A failed save keeps its pending copy: the next start tries it again.
      if (!failed) ::unlink(PendingName(path).c_str());
      jobs_.erase(it);
    }
    idle_->notify_all();
  }
}

}  // namespace GameFramework::Tools
