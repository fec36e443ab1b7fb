#pragma once
// Before a file that could not be read is written over, a copy of it is kept
// beside it: "<file>.damaged", then "<file>.damaged.1" ... A kept copy is
// never written over, and a few at most are kept: the oldest holds what the
// player had when things first went wrong. Every stored file of the game
// (saves, preferences, the desktop's own files) follows this one rule.

#include <functional>
#include <string>

namespace engine {

class DamagedCopy {
 public:
  static constexpr int kMaxCopies = 4;

  enum class Result {
    Kept,    // the copy is beside the file
    NoFile,  // nothing there to keep
    Full,    // every slot holds an earlier copy, which stays
    Failed,  // the copy could not be made: the file must not be written over
  };

  // Each outcome but NoFile is logged with the file's path.
  static Result Keep(const std::string& path);
  // The path of copy n (0 is the first).
  static std::string CopyPath(const std::string& path, int n);
  // Runs before each copy: a writer that replaces files behind its callers'
  // backs puts the file's newest bytes in place first.
  static void SetBeforeCopy(std::function<void(const std::string&)> before);
};

}  // namespace engine
