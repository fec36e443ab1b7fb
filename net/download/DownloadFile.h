#pragma once
// A download's temporary file, written on a thread of its own so that the
// frame never waits for the disk: opening (its folder made, an older file of
// that name replaced), the chunks and their flushes are queued in order, one
// queue for every file; closing waits for what is queued. An error the writer
// meets is kept for the owner to read on the main thread.
//
// A child process made by fork() writes in the calling thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {

class DownloadFile {
 public:
  struct State;
  static std::shared_ptr<DownloadFile> Open(const std::string& path);
  ~DownloadFile();

  const std::string& Path() const { return path_; }
  void Write(const std::uint8_t* data, std::size_t size);
  // Queues the chunk itself, without a copy.
  void Write(std::shared_ptr<const std::vector<std::uint8_t>> chunk);
  void Flush();
  // Waits for the queued work and closes the file; the first error met
  // ("cannot open …" / "cannot write …"), empty when none.
  std::string Close();
  // Puts the file on the disk (fsync), closes it and moves it onto target
  // (FileManager::MoveIntoPlace) on a worker once its chunks are written,
  // without waiting (engine::BackgroundJobs): Done() tells, from the frame
  // that drains the worker's completion on, and Moved() whether it is there.
  // Not moved after an error (Close() gives it), nor once Close() was called.
  void Finish(const std::string& target);
  bool Done() const;
  bool Moved() const;
  // The first error met so far, empty when none (does not wait).
  std::string Error() const;

  // Waits until every file's queued work is done (tests, tools).
  static void WaitIdle();

 private:
  explicit DownloadFile(std::string path) : path_(std::move(path)) {}
  std::string path_;
  std::shared_ptr<State> state_;
  bool closed_ = false;
};

}  // namespace GameFramework
