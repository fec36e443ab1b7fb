#pragma once
// One running game per data folder: the lock file "tolvane.lock" in it is held
// (flock) for the life of the process, so two games never write the same saves
// or share a temp file. The system drops the lock when the process ends,
// however it ends.

#include <string>

namespace tolvane_app {

class DataFolderLock {
 public:
  static constexpr const char* FileName = "tolvane.lock";

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Empty on success, else the reason, naming the folder.
  std::string Acquire(const std::string& folder);

 private:
  int fd_ = -1;
};

}  // namespace tolvane_app
