#include "net/download/DownloadFile.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/BackgroundJobs.h"
#include "engine/core/FrameLoop.h"
#include "framework/files/FileManager.h"

namespace GameFramework {

namespace fs = std::filesystem;

struct DownloadFile::State {
  std::FILE* file = nullptr;  // the writer's own
  std::string error;          // guarded by the writer's lock
  std::size_t queued = 0;     // jobs not done yet, guarded by the writer's lock
  const void* writer = nullptr;  // whose queue it is on
  bool finished = false;          // main thread: Finish's work is done
  bool moved = false;             // main thread: and the file is in place
  std::atomic<bool> dropped{false};  // closed by its owner: Finish moves nothing
};

namespace {

struct Job {
  enum Kind { kOpen, kWrite, kFlush, kClose } kind;
  std::shared_ptr<DownloadFile::State> state;
  std::string path;
  std::vector<std::uint8_t> bytes;
  std::shared_ptr<const std::vector<std::uint8_t>> chunk;  // written in place of bytes
  std::size_t Size() const { return chunk ? chunk->size() : bytes.size(); }
  const std::uint8_t* Data() const { return chunk ? chunk->data() : bytes.data(); }
};

// Past this many bytes waiting, a write waits for the disk (a disk slower
// than the network must not fill the memory).
constexpr std::size_t kMostQueuedBytes = 64u << 20;
// Written chunks' buffers kept for the next ones, up to this many bytes: a
// fresh buffer costs the frame a page fault for every 4 KiB it copies.
constexpr std::size_t kMostSpareBytes = 16u << 20;
constexpr std::size_t kBufferStep = 256u << 10;

class Writer {
 public:
  static Writer& Get() {
    static Writer* writer = Make();
    // A forked child has no writer thread: it gets a writer of its own that
    // writes at once, and never touches the parent's lock.
    if (writer->pid_ != ::getpid()) writer = Make(true);
    return *writer;
  }

  void Post(Job job) {
    if (inline_) {
      Run(job);
      std::lock_guard lock(mutex_);
      --job.state->queued;
      return;
    }
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return queuedBytes_ < kMostQueuedBytes; });
    queuedBytes_ += job.Size();
    jobs_.push_back(std::move(job));
    if (!thread_) thread_ = new std::thread([this] { Loop(); });
    wake_.notify_one();
  }

  // A buffer for size bytes, from the ones written already when one is large enough.
  std::vector<std::uint8_t> Take(std::size_t size) {
    std::vector<std::uint8_t> buffer;
    {
      std::lock_guard lock(mutex_);
      auto it = std::find_if(spare_.begin(), spare_.end(), [&](auto& b) { return b.capacity() >= size; });
      if (it != spare_.end()) {
        buffer = std::move(*it);
        spareBytes_ -= buffer.capacity();
        spare_.erase(it);
      }
    }
    buffer.clear();
    // Rounded up, so that the next chunks of other sizes find it large enough.
    buffer.reserve((size + kBufferStep - 1) / kBufferStep * kBufferStep);
    return buffer;
  }

  void Count(DownloadFile::State& s) {
    std::lock_guard lock(mutex_);
    if (!s.writer) s.writer = this;
    ++s.queued;
  }

  void WaitFor(DownloadFile::State& s) {
    // A file a parent process queued is none of a forked child's waiting.
    if (s.writer != this) return;
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return s.queued == 0; });
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return jobs_.empty() && !running_; });
  }

  // After WaitFor: the file is the caller's alone.
  void SyncAndClose(DownloadFile::State& s, const std::string& path) {
    std::string error;
    if (s.file && (std::fflush(s.file) != 0 || ::fsync(::fileno(s.file)) != 0))
      error = "cannot write " + path + ": " + std::strerror(errno);
    if (s.file && std::fclose(s.file) != 0 && error.empty()) error = "cannot write " + path + ": " + std::strerror(errno);
    s.file = nullptr;
    std::lock_guard lock(mutex_);
    if (s.error.empty()) s.error = std::move(error);
  }

  std::string ErrorOf(const DownloadFile::State& s) {
    std::lock_guard lock(mutex_);
    return s.error;
  }

 private:
  static Writer* Make(bool inlineWrites = false) {
    auto* w = new Writer();  // lives to the end of the process
    w->inline_ = inlineWrites;
    // A test's reset waits for the files on their way.
    engine::FrameLoop::Instance().AddResetHandler([w] {
      if (w->pid_ == ::getpid()) w->WaitIdle();
    });
    return w;
  }

  void Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return !jobs_.empty(); });
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      running_ = true;
      lock.unlock();
      Run(job);
      const std::size_t size = job.Size();
      job.chunk.reset();  // its last owner may be this thread: freed here, off the lock and the frame
      lock.lock();
      running_ = false;
      queuedBytes_ -= size;
      --job.state->queued;
      if (job.bytes.capacity() > 0 && spareBytes_ + job.bytes.capacity() <= kMostSpareBytes) {
        spareBytes_ += job.bytes.capacity();
        spare_.push_back(std::move(job.bytes));
      }
      done_.notify_all();
    }
  }

  // Off the lock, except to note an error.
  void Run(Job& job) {
    DownloadFile::State& s = *job.state;
    auto fail = [&](const std::string& what) {
      std::lock_guard lock(mutex_);
      if (s.error.empty()) s.error = what + job.path + ": " + std::strerror(errno);
    };
    switch (job.kind) {
      case Job::kOpen: {
        std::error_code ec;
        const fs::path target(job.path);
        // Every transfer starts from byte 0: a leftover file goes.
        fs::remove(target, ec);
        if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
        s.file = std::fopen(job.path.c_str(), "wb");
        if (!s.file) fail("cannot open ");
        break;
      }
      case Job::kWrite:
        if (s.file && std::fwrite(job.Data(), 1, job.Size(), s.file) != job.Size()) {
          fail("cannot write ");
          std::fclose(s.file);
          s.file = nullptr;
        }
        break;
      case Job::kFlush:
        if (s.file && std::fflush(s.file) != 0) fail("cannot write ");
        break;
      case Job::kClose:
        if (s.file && std::fclose(s.file) != 0) fail("cannot write ");
        s.file = nullptr;
        break;
    }
  }

  const pid_t pid_ = ::getpid();
  bool inline_ = false;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Job> jobs_;
  std::size_t queuedBytes_ = 0;
  std::vector<std::vector<std::uint8_t>> spare_;
  std::size_t spareBytes_ = 0;
  bool running_ = false;
  std::thread* thread_ = nullptr;
};

void Queue(const std::shared_ptr<DownloadFile::State>& s, Job::Kind kind, const std::string& path,
           std::vector<std::uint8_t> bytes = {}, std::shared_ptr<const std::vector<std::uint8_t>> chunk = {}) {
  Writer& w = Writer::Get();
  w.Count(*s);
  w.Post(Job{kind, s, path, std::move(bytes), std::move(chunk)});
}

}  // namespace

std::shared_ptr<DownloadFile> DownloadFile::Open(const std::string& path) {
  std::shared_ptr<DownloadFile> f(new DownloadFile(path));
  f->state_ = std::make_shared<State>();
  Queue(f->state_, Job::kOpen, path);
  return f;
}

DownloadFile::~DownloadFile() {
  if (!closed_) Queue(state_, Job::kClose, path_);
}

void DownloadFile::Write(const std::uint8_t* data, std::size_t size) {
  if (closed_ || size == 0) return;
  std::vector<std::uint8_t> bytes = Writer::Get().Take(size);
  bytes.assign(data, data + size);
  Queue(state_, Job::kWrite, path_, std::move(bytes));
}

void DownloadFile::Write(std::shared_ptr<const std::vector<std::uint8_t>> chunk) {
  if (closed_ || !chunk || chunk->empty()) return;
  Queue(state_, Job::kWrite, path_, {}, std::move(chunk));
}

void DownloadFile::Flush() {
  if (!closed_) Queue(state_, Job::kFlush, path_);
}

std::string DownloadFile::Close() {
  state_->dropped = true;
  if (!closed_) {
    closed_ = true;
    Queue(state_, Job::kClose, path_);
  }
  Writer::Get().WaitFor(*state_);
  return Writer::Get().ErrorOf(*state_);
}

void DownloadFile::Finish(const std::string& target) {
  if (closed_) return;
  closed_ = true;
  // A worker waits for the chunks, puts the file on the disk (fsync) and
  // moves it into place: the frame never waits for the disk.
  auto& files = Tools::FileManager::Instance();
  engine::BackgroundJobs::Instance().Run<bool>(
      [state = state_, path = path_, target, &files] {
        Writer& w = Writer::Get();
        w.WaitFor(*state);
        w.SyncAndClose(*state, path);
        return !state->dropped && w.ErrorOf(*state).empty() && files.MoveIntoPlace(path, target);
      },
      [state = state_](bool moved) {
        state->finished = true;
        state->moved = moved;
      });
}

bool DownloadFile::Done() const { return state_->finished; }

bool DownloadFile::Moved() const { return state_->moved; }

std::string DownloadFile::Error() const { return Writer::Get().ErrorOf(*state_); }

void DownloadFile::WaitIdle() { Writer::Get().WaitIdle(); }

}  // namespace GameFramework
