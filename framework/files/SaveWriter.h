#pragma once
// Replaces files off the main thread without weakening what a save promises.
//
// Put() writes the new bytes, with their path and a checked trailer, as a
// pending copy (in a memory-backed folder, so that no step waits for the
// disk's journal, or else beside the file) before it returns, so a kill -9
// after it returns finds the whole new bytes there. A writer thread then writes "<path>.flush.temp", flushes it and
// renames it over the file, so a power cut leaves the old or the new file, and
// drops the pending copy. A pending copy left by a killed process is finished
// by Settle() on the next read; one cut by a power failure fails its checksum
// and is dropped. Saves of one file keep their order; a save queued behind a
// newer one of the same file is skipped. A child process forked while the
// thread runs gets a writer of its own: the parent's queue stays the parent's,
// and the child's first save starts the child's thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace GameFramework::Tools {

class SaveWriter {
 public:
  using Bytes = std::vector<uint8_t>;
  SaveWriter();
  // Drains every queued save before the thread ends.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Throws std::filesystem::filesystem_error when the pending copy cannot be
  // written (the old file is then left as it is).
  void Put(const std::string& path, const void* data, size_t size);
  // The newest bytes queued for the file and not yet on it.
  std::optional<std::shared_ptr<const Bytes>> Queued(const std::string& path) const;
  // Waits until the file (or every file) holds its newest save.
  void Flush(const std::string& path);
  void Flush();
  // Finishes a save a killed process left pending, when there is one.
  void Settle(const std::string& path);
  // Failures the thread met since the last call: "path: what".
  std::vector<std::string> TakeFailures();

  // Where the pending copy of path lies: a memory-backed folder of this user
  // when there is one, else "<path>.pending.temp".
  static std::string PendingName(const std::string& path);
  // A pending copy's bytes: the data, the path it belongs to, a checked trailer.
  static Bytes PendingRecord(const std::string& path, const void* data, size_t size);
  // Writes bytes to path through "<path>.flush.temp", flushed, then renamed.
  static void WriteThrough(const std::string& path, const void* data, size_t size);

 private:
  struct Job {
    std::shared_ptr<const Bytes> bytes;
    uint64_t gen = 0;
    bool queued = false;  // in order_, not yet taken by the thread
  };
  static const std::string& ShmFolder();
  void Run();
  void StartThread();  // with the lock held
  static void BeforeFork();
  static void AfterForkParent();
  static void AfterForkChild();

  mutable std::mutex mutex_;
  // Replaced in a forked child: the parent's thread may be waiting on them.
  std::unique_ptr<std::condition_variable> wake_ = std::make_unique<std::condition_variable>();
  std::unique_ptr<std::condition_variable> idle_ = std::make_unique<std::condition_variable>();
  std::unordered_map<std::string, Job> jobs_;  // files with a save not yet on them
  std::deque<std::string> order_;
  std::vector<std::string> failures_;
  std::unordered_set<std::string> settleFailed_;  // tried once this run; kept for the next start
  uint64_t nextGen_ = 1;
  bool stop_ = false;
  std::thread* thread_ = nullptr;  // started by the first save
};

}  // namespace GameFramework::Tools
